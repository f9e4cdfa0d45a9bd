#pragma once

// A stand-in for the main window that a mask is placed in: input modes as the main window
// counts them, a fixed position, and the message panel's texts recorded.

#include <QStringList>

#include "app/hauptfenster_logik.h"
#include "schale/maskenumgebung.h"

namespace bw::test {

class Test_Maskenumgebung : public Maskenumgebung {
public:
    void Eingabemodus_setzen(Maske maske, bool an) override { rot = modi.setzen(maske, an, rot); }
    bool Eingabemodus(Maske maske) const override { return modi.aktiv(maske); }
    QPoint Fensterposition() const override { return {100, 80}; }
    void Meldung_zeigen(int, int, Farbe, const QString& titel, Farbe, const QString& text) override {
        meldungen << titel + QLatin1Char('|') + text;
    }
    void Meldung_schliessen() override { meldungen << QStringLiteral("geschlossen"); }
    void Vorgaben_zeigen() override { ++vorgaben_gezeigt; }

    Eingabemodi modi;
    bool rot = false;  // the colour the main window would show
    QStringList meldungen;
    int vorgaben_gezeigt = 0;  // calls of Vorgaben_zeigen
};

}  // namespace bw::test
