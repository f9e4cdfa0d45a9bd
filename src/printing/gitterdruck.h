#pragma once

// A string grid printed over as many pages as it needs: columns left to right until the text
// area is full, then the remaining columns on further pages (each beginning with column 0
// again); rows in bands that fill the text area from the top.

#include <QList>
#include <QString>
#include <QStringList>

#include "printing/zeilendrucker.h"

namespace bw {

// What the printout needs of a grid on the screen; widths, heights and the font size are those
// of the screen.
struct Druckgitter {
    QList<QStringList> zellen;  // row by row
    QList<int> spaltenbreiten;  // screen pixels
    QList<int> zeilenhoehen;    // screen pixels
    int fixe_zeilen = 1;
    int fixe_spalten = 0;
    Systemfarbe farbe = 0xFFFFFF;     // cells
    Systemfarbe fixfarbe = 0xF0F0F0;  // fixed rows and columns
    int linienbreite = 1;             // 0: no grid lines
    Druckerschrift schrift;

    int zeilen() const { return static_cast<int>(zellen.size()); }
    int spalten() const { return static_cast<int>(spaltenbreiten.size()); }
};

// Margins in whole millimetres.
struct Seitenraender {
    int links = 15, oben = 15, rechts = 15, unten = 15;
};

// Prints the grid with the page header and footer of `kf` (the footer's page number counts on),
// scale 1 being the size on the screen of `bildschirm_dpi`. False when the scale is not above 0
// or the job does not start.
bool Gitter_drucken(const Druckgitter& gitter, Druckfelder_Typ& seite, KopfFussZeile_Typ& kf,
                    const Seitenraender& raender, bool hochformat, double skala, int bildschirm_dpi);

}  // namespace bw
