#pragma once

// Season and price table of an apartment: the 21-year window, the year slot of a year,
// the year step, and showing/storing one year through the texts of the price grid.

#include <QString>
#include <QStringList>
#include <array>

#include "records/records.h"

namespace bw {

// The price grid as texts: row 0 is the header, rows 1..15 the season rows of one year
// (row 15 is not visible in the mask but is kept), columns: 0 name, 1 "vom", 2 "bis zum",
// 3 price per night, 4 first-night surcharge ("Delta").
constexpr int Preisgitter_Zeilen = 16;
constexpr int Preisgitter_Spalten = 5;
using Preisgitter = std::array<std::array<QString, Preisgitter_Spalten>, Preisgitter_Zeilen>;

// "Zeitraum", "vom", "bis zum", "Preis", "Delta".
QStringList Preisgitter_Kopf();
// Column widths of the grid in pixels.
std::array<int, Preisgitter_Spalten> Preisgitter_Spaltenbreiten();

// Fills the 21 year slots on first use (slot 1 has year 0): slot i gets the current year − 1 + (i − 1),
// Akt_PGr_Index 2 and Akt_PGr_Jahr the current year. The current year comes from the clock.
void Jahresfenster_sicherstellen(Haus_Fewo_DatenRec_Typ& fewo);
// Slot 1..21 holding the year (the last one when several do), 0 when none. When found,
// Akt_PGr_Index and Akt_PGr_Jahr are set to it.
int Jahr_Slot_suchen(Haus_Fewo_DatenRec_Typ& fewo, int jahr);
// Akt_PGr_Index ± 1 with wrap-around (0 → 21, 22 → 1); Akt_PGr_Jahr follows.
void Jahr_Schritt(Haus_Fewo_DatenRec_Typ& fewo, int richtung);

// Shows the season year Akt_PGr_Jahr: returns the label text ("- - - -" when the year has no
// slot, the grid then stays as it is) and otherwise writes rows 1..15 of the grid.
QString Saisonjahr_anzeigen(Haus_Fewo_DatenRec_Typ& fewo, Preisgitter& gitter);
// Stores rows 1..15 of the grid into slot Akt_PGr_Index (reserved bytes kept).
void Saisonjahr_speichern(Haus_Fewo_DatenRec_Typ& fewo, const Preisgitter& gitter);

// Completion of a grid cell when Enter is pressed or the cell is left:
// columns 1 and 2 become a date text "dd.mm.yyyy" or empty, column 3 a money text with two decimals or empty.
QString Datumszelle_vervollstaendigen(const QString& text);
QString Preiszelle_vervollstaendigen(const QString& text);

// Enter moves from (spalte, zeile) to the next cell: (c + 1, r) while c + 1 <= 3, else (0, r + 1);
// from the last visible row (14) it stays at (3, 14).
struct Gitterzelle {
    int spalte;
    int zeile;
};
Gitterzelle Preisgitter_Enter(Gitterzelle von);

}  // namespace bw
