#pragma once

// What a tab page and the main window offer each other, without knowing each other's class:
// the main window calls a page at activation, on showing and for the tab guard; a page asks
// the main window for input modes, its position and the message panel.

#include <QPoint>
#include <QString>

#include "schale/maske.h"
#include "text/farbe.h"

namespace bw {

class Reiterseite {
public:
    virtual ~Reiterseite() = default;
    // At every activation of the main window (clear and refill).
    virtual void aktivieren() {}
    // The tab was selected.
    virtual void angezeigt() {}
    // Tab guard: the user wants the unsaved input stored.
    virtual void speichern_druecken() {}
    // Tab guard: back to display mode.
    virtual void anzeigemodus() {}
};

class Maskenumgebung {
public:
    virtual ~Maskenumgebung() = default;
    virtual void Eingabemodus_setzen(Maske maske, bool an) = 0;
    virtual bool Eingabemodus(Maske maske) const = 0;
    // Top left corner of the main window, where dialogs and help windows are placed.
    virtual QPoint Fensterposition() const = 0;
    virtual void Meldung_zeigen(int links, int oben, Farbe grund, const QString& titel, Farbe textfarbe,
                                const QString& text) = 0;
    virtual void Meldung_schliessen() = 0;
    // Brings the settings tab to the front, e.g. to enter a missing spa-tax table. It happens
    // after the event being handled, so that a dialog or question open now closes first.
    virtual void Vorgaben_zeigen() = 0;
};

}  // namespace bw
