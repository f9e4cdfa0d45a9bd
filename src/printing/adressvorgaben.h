#pragma once

// The entry fields of the address-print settings dialog without a window: which value each
// number field shows and how an entry is checked and taken.

#include <QString>
#include <QStringList>
#include <vector>

#include "records/records.h"

namespace bw {

enum class Adr_Feldart {
    Laenge,       // millimetres, two decimals
    Anzahl,       // labels across and down: at least 1
    Startnummer,  // 1 .. the labels of one page
    Groesse,      // font size in points
    Zeilenfaktor  // percent, at least 85
};

struct Adr_Zahlenfeld {
    QString name;  // objectName of the entry field
    Adr_Feldart art;
};

// The number fields in the order they are taken (the counts before the start number).
const std::vector<Adr_Zahlenfeld>& Adr_Zahlenfelder();

// The text a field shows for the settings.
QString Adr_Feldtext(const Adr__MassAngaben_Rec_Typ& v, const QString& name);

// Checks an entry and stores its value. Invalid: false, the value stays. A line factor below
// 85 is stored as 85 and `text` becomes "85".
bool Adr_Feld_uebernehmen(Adr__MassAngaben_Rec_Typ& v, const QString& name, QString& text);

// The four texts of the dialog: sender, header, alternative street, alternative place.
struct Adr_Texte {
    QString Absender, KopfZeile, Statt_Strasse_plus_Nr, Statt_Plz_plus_Ort;
};
Adr_Texte Adr_Texte_lesen(const Adr__MassAngaben_Rec_Typ& v);
// Cut to 80, 50, 60 and 60 characters.
void Adr_Texte_setzen(Adr__MassAngaben_Rec_Typ& v, const Adr_Texte& t);

// "Landscape" or "Portrait".
QString Ausrichtung_Text(bool quer);
// "[" height " X " width "] qmm".
QString Druckbereich_Text(int breite_mm, int hoehe_mm);

// The note shown before the font dialog, as three message lines.
QStringList Schriften_Hinweis();

}  // namespace bw
