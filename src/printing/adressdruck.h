#pragma once

// Printing the address list on the current printer: labels across, down and page by page, or
// one address per sheet for envelopes and letters. Printer choice, font face and colour are
// whatever the printer holds when the printout starts (the caller applies the section first).

#include <QString>
#include <vector>

#include "printing/adressen.h"

namespace bw {

// The working record of the address list and of every address printout.
struct Adressen_Druck_Rec_Typ {
    Fehler_Anzahl_Rec_Typ Fehler;
    Adr__MassAngaben_Rec_Typ AdrAng;
};

// Zero counters and the default settings.
void Init_Adressen_Druck_Record(Adressen_Druck_Rec_Typ& AdressenRec);

// The rows of the address list, row 1 first.
using Adressenliste = std::vector<Adresszeile>;

// The rows a printout puts on labels: every row (one per booking the output run found), or with
// `ein_je_gast` only the first row of each guest key, in the list's order. Rows without a key
// are always kept.
Adressenliste Etikettenadressen(const Adressenliste& liste, bool ein_je_gast);

// All rows on labels, or one per sheet when "eine Adresse" is chosen. False when nothing was
// printed: no labels (a count of 0) or a job that could not start (e.g. a cancelled file dialog).
bool Adressenlabel_Drucken_ohne_Etikettenrahmen(const QString& AnrTitel_Trenner,
                                                const Adressenliste& StrGrid_Adr,
                                                const Adressen_Druck_Rec_Typ& AdrDruckRec);
// The same with a frame around every page and every label.
bool TestDruck_Adressenfelder_mit_Etikettenrahmen(const QString& AnrTitel_Trenner,
                                                  const Adressenliste& StrGrid_Adr,
                                                  const Adressen_Druck_Rec_Typ& AdrDruckRec);
// One address per sheet, its text starting at the envelope start point; frames when TestDruck.
bool Brief_usw_Drucken(bool TestDruck, const QString& AnrTitel_Trenner, const Adressenliste& StrGrid_Adr,
                       const Adressen_Druck_Rec_Typ& AdrDruckRec);

}  // namespace bw
