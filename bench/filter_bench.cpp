// The walk of the booking filter through the example guest file with a search formula of five
// comparisons, as a ratio to one plain read of the same file.

#include <benchmark/benchmark.h>

#include "bench_hilfen.h"
#include "formulas/formel_filter.h"
#include "platform/uhr.h"
#include "selection/filter.h"
#include "storage/listen_dienst.h"

namespace {

using namespace bench;

void Filterlauf_mit_Formel(benchmark::State& state) {
    bw::Speicher s;
    Dateisatz_setzen(s);
    bw::Listen_Dienst listen(s);
    listen.Aktivierung();
    bw::Suchformel formel;
    // Names of the example data contain "er" often enough that a good share is selected.
    const QString text = QStringLiteral(
        "Q = ( {K_Name} IN \"er\" ) AND ( {K_Anreise} > \"01.01.1900\" ) AND ( {GesMiete} > \"100,00\" ) "
        "AND ( {No_Mails} = \"false\" ) OR ( {BuchNr} = \"1\" )");
    if (!bw::Suchformel_aufbauen(formel, text, {})) state.SkipWithError("formula not built");
    bw::Filter_u_Summen_Rec_Typ filter = bw::Anfangsfilter(bw::Jetzt());
    filter.Sort.Art = bw::Sortierart::keine;
    int ausgegeben = 0;
    Mit_Lesevergleich(state, [&] {
        ausgegeben = 0;
        bw::Gaeste_durchlaufen(s, filter, bw::Formeltest_von(formel, s.listen()), {},
                               [&](const bw::KundenDaten_Typ&, int) { ++ausgegeben; });
    });
    state.counters["Buchungen"] = ausgegeben;
}
BENCHMARK(Filterlauf_mit_Formel)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
