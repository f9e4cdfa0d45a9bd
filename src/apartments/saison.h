#pragma once

// Season and price table of an apartment: the 21-year window, the year slot of a year,
// the year step, and showing/storing one year through the texts of the price grid.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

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

// Rows 1..15 of year slot `slot` whose dates do not belong to the slot's year: the first day lies
// in another year, the period runs past 1 January of the year after next (the computation of a
// year reads the rows of the year before, not earlier ones), or a lone end date lies outside the
// year and its following 1 January.
QList<int> Zeilen_ausserhalb_des_Jahres(const Haus_Fewo_DatenRec_Typ& fewo, int slot);

// A year slot whose rows were changed and hold rows outside its year.
struct Saisonjahr_Befund {
    int slot = 0;
    int jahr = 0;
    QList<int> zeilen;  // rows outside the year
    // When every dated row begins in one other year of the window whose rows are all empty:
    // its slot and year, where the rows can be moved; otherwise 0.
    int ziel_slot = 0;
    int ziel_jahr = 0;
};
// The slots whose rows differ from `vorher` (the table as it was when input began) and hold
// rows outside their year.
std::vector<Saisonjahr_Befund> Saisonjahre_pruefen(const Haus_Fewo_DatenRec_Typ& fewo,
                                                   const Fewo_Saison_Preise_Jahre_Array_Rec_Typ& vorher);
// The question asked before such a year is stored: with a target slot it offers to move the rows
// (Yes: move, No: store where they are, Cancel: keep editing), otherwise it asks whether to
// store them anyway (Yes: store, No: keep editing).
QString Saisonjahr_Frage(const Saisonjahr_Befund& befund);
// Moves the rows of befund.slot into befund.ziel_slot; befund.slot gets its rows of `vorher`
// back, and the shown year becomes the target year.
void Saisonzeilen_umtragen(Haus_Fewo_DatenRec_Typ& fewo, const Fewo_Saison_Preise_Jahre_Array_Rec_Typ& vorher,
                           const Saisonjahr_Befund& befund);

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
