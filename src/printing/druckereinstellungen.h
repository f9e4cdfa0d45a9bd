#pragma once

// Printer settings of the printing sections: read from and applied to the printer, the
// printer's start state, and the texts that show a section's choice.

#include <QSize>
#include <QString>

#include "platform/drucker.h"
#include "records/drucker_satz.h"

namespace bw {

// Sections of the printer record.
enum Druckabschnitt : int { Abschnitt_Liste = 1, Abschnitt_Statistik = 2, Abschnitt_Adressen = 3 };

// The printer as it was at program start, and a second copy of it; never stored.
struct Druckerstart_Typ {
    Druckereinstellung_Typ Start{};
    Druckereinstellung_Typ Kopie{};
};
Druckerstart_Typ& Druckerstart();

// Reads the printer's index, orientation and font into e / applies them. Without a printer
// an internal message is shown and nothing else happens.
void Drucker_lesen(Drucker* drucker, Druckereinstellung_Typ& e);
void Drucker_setzen(Drucker* drucker, const Druckereinstellung_Typ& e);
// The same on the current printer and the section s (1..8) of the printer record.
void Drucker_lesen(Drucker_Datei_Rec_Typ& satz, int abschnitt);
void Drucker_setzen(const Drucker_Datei_Rec_Typ& satz, int abschnitt);

void Druckerstart_merken();
// Puts the printer back into its start state; after every section's printout and at exit.
void Druckerstart_setzen(Drucker* drucker);
void Druckerstart_setzen();

void Druckervorgaben_Standard(Drucker_Datei_Rec_Typ& satz);
void Druckervorgaben_zuruecksetzen(Drucker_Datei_Rec_Typ& satz);

QString Druckername_Text(const Druckereinstellung_Typ& e);
QString Schrift_Text(const Druckereinstellung_Typ& e);
void Abschnitt_Hinweis();

// Printable width and height in whole millimetres.
QSize Druckbereich_mm();

}  // namespace bw
