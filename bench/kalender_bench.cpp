// The year calendar in occupancy mode on the example guest file: marking the occupancy grid
// from the occupancy list of every booking and drawing the twelve month grids once, on the
// offscreen platform.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench_hilfen.h"
#include "bookings/saisonberechnung.h"
#include "calendar/ferien_tabelle.h"
#include "calendar/ui/kalender_seite.h"
#include "storage/listen_dienst.h"

namespace {

using namespace bench;

// The calendar needs no main window for drawing.
class Ohne_Fenster : public bw::Maskenumgebung {
public:
    void Eingabemodus_setzen(bw::Maske, bool) override {}
    bool Eingabemodus(bw::Maske) const override { return false; }
    QPoint Fensterposition() const override { return {}; }
    void Meldung_zeigen(int, int, bw::Farbe, const QString&, bw::Farbe, const QString&) override {}
    void Meldung_schliessen() override {}
};

void Kalender_Belegung_zeichnen(benchmark::State& state) {
    Beispiellaufwerk& l = Beispiellaufwerk::get();
    if (!l.ok) state.SkipWithError("example data could not be written");
    bw::Speicher s;
    Dateisatz_setzen(s);
    bw::Listen_Dienst listen(s);
    listen.Aktivierung();
    bw::Saisonberechnung berechnung(s);
    bw::Ferien_Tabelle ferien(s);
    Ohne_Fenster umgebung;
    bw::TKalender_Seite seite(s, listen, umgebung, berechnung, ferien);
    seite.resize(1090, 650);
    seite.show();
    s.Fewo_laden_per_Schluessel(listen.listen().Fewo_Key_an_Position(1));
    seite.Kalendermodus_setzen(bw::Kalendermodus::Belegung);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const auto beginn = Uhr::now();
        seite.Kalender_zeichnen();
        seite.repaint();
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - beginn).count());
    }
    state.counters["Belegungen"] = static_cast<double>(listen.listen().Belegungsliste().size());
}
BENCHMARK(Kalender_Belegung_zeichnen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
