#pragma once

#include <QScrollArea>
#include <QSize>

namespace bw {

// A scroll area that asks for the whole size of its page: a window opens as large as the page
// needs where the screen allows it, and scrolls the page where the screen is smaller.
class Rollflaeche : public QScrollArea {
public:
    explicit Rollflaeche(QWidget* seite, QWidget* eltern = nullptr);
    QSize sizeHint() const override;
};

// Moves the items of the window's box layout into a scroll area in their place; the first
// `fest_oben` items (a heading) stay above it and the last `fest_unten` items (a row of
// buttons, a hint) below it, always in sight.
Rollflaeche* In_Rollflaeche_legen(QWidget* fenster, int fest_oben, int fest_unten);

// The room a window has on its screen: the available area less the frame the window manager
// draws around it.
QSize Fensterplatz(const QWidget* fenster);

// Gives the window the wanted size (its size hint when none is given), as far as its screen
// has room for it.
void Fenstergroesse_setzen(QWidget* fenster, QSize wunsch = QSize());

}  // namespace bw
