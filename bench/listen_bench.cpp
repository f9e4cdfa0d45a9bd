#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "beispieldaten.h"
#include "platform/meldungen.h"
#include "storage/speicher.h"

namespace {

// A drive C: with example files of the given size, written once per size.
struct Beispiellaufwerk {
    explicit Beispiellaufwerk(int gaeste) {
        qputenv("BELEGWERK_DRIVE_C", QFile::encodeName(dir.path()));
        bw::Meldungen_setzen(&meldungen);
        Speicher_einrichten(speicher);
        bw::Beispielumfang umfang;
        umfang.fewos = 40;
        umfang.gaeste = gaeste;
        umfang.buchungen_je_gast = 5;
        ok = bw::Beispieldaten_schreiben(speicher, umfang);
    }
    static void Speicher_einrichten(bw::Speicher& s) {
        s.system().Datei.Fewo_File_Pfad.setzen(QStringLiteral("C:\\Daten"));
        s.system().Datei.Gast_File_Pfad.setzen(QStringLiteral("C:\\Daten"));
        s.system().Datei.Fewo_File_Name.setzen(QStringLiteral("BFewoFile"));
        s.system().Datei.Gast_File_Name.setzen(QStringLiteral("BKundenFile"));
    }
    QTemporaryDir dir;
    bw::Aufzeichnende_Meldungen meldungen;
    bw::Speicher speicher;
    bool ok = false;
};

void Gast_Liste_aufbauen(benchmark::State& state) {
    Beispiellaufwerk laufwerk(static_cast<int>(state.range(0)));
    if (!laufwerk.ok) state.SkipWithError("example data could not be written");
    for (auto _ : state) benchmark::DoNotOptimize(laufwerk.speicher.Gast_Liste_aufbauen());
    state.counters["Belegungen"] = static_cast<double>(laufwerk.speicher.listen().Belegungsliste().size());
}
BENCHMARK(Gast_Liste_aufbauen)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void Fewo_Liste_aufbauen(benchmark::State& state) {
    Beispiellaufwerk laufwerk(1);
    for (auto _ : state) benchmark::DoNotOptimize(laufwerk.speicher.Fewo_Liste_aufbauen());
}
BENCHMARK(Fewo_Liste_aufbauen)->Unit(benchmark::kMillisecond);

void Satz_speichern_ueberschreiben(benchmark::State& state) {
    Beispiellaufwerk laufwerk(500);
    laufwerk.speicher.Satz_lesen(bw::Art_Gast, 250);
    for (auto _ : state) benchmark::DoNotOptimize(laufwerk.speicher.Satz_speichern(bw::Art_Gast));
}
BENCHMARK(Satz_speichern_ueberschreiben)->Unit(benchmark::kMicrosecond);

void Neuer_Schluessel(benchmark::State& state) {
    Beispiellaufwerk laufwerk(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(laufwerk.speicher.Neuer_Schluessel(bw::Art_Gast));
}
BENCHMARK(Neuer_Schluessel)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
