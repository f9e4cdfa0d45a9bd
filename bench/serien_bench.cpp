// The data-file run of the serial-letter output over the example guest file: every booking
// through the filter, group 1 with all its variables written as lines, as a ratio to one
// plain read of the same guest file.

#include <benchmark/benchmark.h>

#include "app/standardvorgaben.h"
#include "bench_hilfen.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "selection/serienlauf.h"
#include "storage/listen_dienst.h"

namespace {

using namespace bench;

void Datendatei_alle_Buchungen(benchmark::State& state) {
    // The example drive first: the lists below are built from its files.
    if (!Beispiellaufwerk::get().ok) state.SkipWithError("example data could not be written");
    bw::Speicher s;
    bw::Standardvorgaben_setzen(s.system(), bw::Jetzt());
    Dateisatz_setzen(s);
    bw::Listen_Dienst listen(s);
    listen.Aktivierung();
    bw::Aufzeichnende_Meldungen meldungen;
    // Overwriting the file of the previous round is answered with Yes.
    for (int i = 0; i < 1000; ++i) meldungen.antworten.append(true);
    bw::Meldungen_setzen(&meldungen);

    bw::Serienlauf_Auftrag auftrag;
    auftrag.art = {bw::Ausgabeziel::AusgDatei, bw::Grundmenge::alle_DSaetze, bw::Speicherart::File_neu};
    auftrag.gruppe = 1;
    auftrag.jahr = 2026;
    auftrag.filter = bw::Anfangsfilter(bw::Jetzt());
    auftrag.filter.Sort.Art = bw::Sortierart::keine;
    int zeilen = 0;
    Mit_Lesevergleich(state, [&] {
        const bw::Serienlauf_Ergebnis e = bw::Serienlauf(s, auftrag, {});
        if (!e.ok) {
            const QString grund =
                QStringLiteral("data file not written: ") + meldungen.texte().join(QLatin1Char('|'));
            state.SkipWithError(grund.toStdString().c_str());
        }
        zeilen = e.ausgegeben;
    });
    bw::Meldungen_setzen(nullptr);
    state.counters["Zeilen"] = zeilen;
}
BENCHMARK(Datendatei_alle_Buchungen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
