// Benchmarks of the storage layer on a guest file of realistic size. Each figure that reads
// the guest file is also given as a ratio to one plain read of the same file in the same run
// (counter "zu_Lesen"), so machines and disks of different speed compare.
//
// Size: BELEGWERK_BENCH_GAESTE guests (default 10000) with 30 bookings each, 40 apartments;
// or the files of BELEGWERK_BENCH_LAUFWERK (see below).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/programmlauf.h"
#include "app/ui/hauptfenster.h"
#include "bench_hilfen.h"
#include "platform/meldungen.h"
#include "schale/auswahltexte.h"
#include "selection/ausgabeliste.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"

namespace {

using namespace bench;

void Klartext_Lesen(benchmark::State& state) {
    Mit_Lesevergleich(state, [] { Klartext_lesen(Beispiellaufwerk::get().gast_host); });
}
BENCHMARK(Klartext_Lesen)->UseManualTime()->Unit(benchmark::kMillisecond);

void Gast_Liste_aufbauen(benchmark::State& state) {
    bw::Speicher s;
    Dateisatz_setzen(s);
    Mit_Lesevergleich(state, [&] { benchmark::DoNotOptimize(s.Gast_Liste_aufbauen()); });
    state.counters["Belegungen"] = static_cast<double>(s.listen().Belegungsliste().size());
}
BENCHMARK(Gast_Liste_aufbauen)->UseManualTime()->Unit(benchmark::kMillisecond);

// A new key on a file not read before: the key field of every record, read in blocks.
void Neuer_Schluessel_ohne_Liste(benchmark::State& state) {
    Mit_Lesevergleich(state, [] {
        bw::Speicher s;
        Dateisatz_setzen(s);
        benchmark::DoNotOptimize(s.Neuer_Schluessel(bw::Art_Gast));
    });
}
BENCHMARK(Neuer_Schluessel_ohne_Liste)->UseManualTime()->Unit(benchmark::kMillisecond);

// A new key after the list build: the keys of the build serve while the file is unchanged.
void Neuer_Schluessel_nach_Liste(benchmark::State& state) {
    bw::Speicher s;
    Dateisatz_setzen(s);
    s.Gast_Liste_aufbauen();
    Mit_Lesevergleich(state, [&] { benchmark::DoNotOptimize(s.Neuer_Schluessel(bw::Art_Gast)); });
}
BENCHMARK(Neuer_Schluessel_nach_Liste)->UseManualTime()->Unit(benchmark::kMicrosecond);

void Satz_speichern_ueberschreiben(benchmark::State& state) {
    bw::Speicher s;
    Dateisatz_setzen(s);
    s.Satz_lesen(bw::Art_Gast, 250);
    Mit_Lesevergleich(state, [&] { benchmark::DoNotOptimize(s.Satz_speichern(bw::Art_Gast)); });
}
BENCHMARK(Satz_speichern_ueberschreiben)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Saving a guest as the guest mask does: the record, then the guest and occupancy lists anew.
void Gast_speichern_und_Listen(benchmark::State& state) {
    bw::Speicher s;
    Dateisatz_setzen(s);
    s.Satz_lesen(bw::Art_Gast, 1);
    Mit_Lesevergleich(state, [&] {
        benchmark::DoNotOptimize(s.Satz_speichern(bw::Art_Gast));
        benchmark::DoNotOptimize(s.Gast_Liste_aufbauen());
    });
}
BENCHMARK(Gast_speichern_und_Listen)->UseManualTime()->Unit(benchmark::kMillisecond);

// Start of the program up to the texts of the selection boxes: settings, printer file,
// both lists and the box entries.
void Programmstart(benchmark::State& state) {
    Mit_Lesevergleich(state, [] {
        bw::Speicher s;
        bw::Listen_Dienst listen(s);
        bw::Programm_starten(s);
        Dateisatz_setzen(s);
        listen.Aktivierung();
        benchmark::DoNotOptimize(bw::Gast_Auswahl_Texte(s.listen().Gast_Liste()));
        benchmark::DoNotOptimize(bw::Fewo_Auswahl_Texte(s.listen().Fewo_Liste()));
    });
}
BENCHMARK(Programmstart)->UseManualTime()->Unit(benchmark::kMillisecond);

// Start of the program up to a usable window: the working state started, the main window
// built, shown and activated (lists, boxes and masks filled), on the offscreen platform.
void Programmstart_Fenster(benchmark::State& state) {
    Mit_Lesevergleich(state, [] {
        bw::Speicher s;
        bw::Listen_Dienst listen(s);
        bw::Programm_starten(s);
        Dateisatz_setzen(s);
        bw::TForm1 fenster(s, listen);
        fenster.show();
        fenster.Aktivierung();
        QCoreApplication::processEvents();
    });
}
BENCHMARK(Programmstart_Fenster)->UseManualTime()->Unit(benchmark::kMillisecond);

// The example data of the run: how long writing them took (once, before the benchmarks).
void Beispieldaten_schreiben(benchmark::State& state) {
    Beispiellaufwerk& l = Beispiellaufwerk::get();
    for (auto _ : state) state.SetIterationTime(l.erzeugung_s);
    state.counters["Gaeste"] = qEnvironmentVariableIsSet("BELEGWERK_BENCH_GAESTE")
                                   ? qEnvironmentVariableIntValue("BELEGWERK_BENCH_GAESTE")
                                   : 10000;
}
BENCHMARK(Beispieldaten_schreiben)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The sorted output list with n entries of repeating dates.
void Ausgabeliste_einfuegen(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        bw::Sortierte_Ausgabeliste liste;
        for (int i = 0; i < n; ++i)
            liste.einfuegen({static_cast<quint16>(i), 1, {}, 46000.0 + (i * 7919) % 365, 0, 0}, 'D');
        benchmark::DoNotOptimize(liste.eintraege().size());
    }
}
BENCHMARK(Ausgabeliste_einfuegen)->Arg(16000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The start-up benchmark builds the main window; no screen is needed for that.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
