#pragma once

// Addresses on labels and envelopes without a printer: the default settings, the rows of the
// address list with their counts of empty parts, the lines of one label, and the plan of
// which address goes on which label of which page.

#include <QString>
#include <vector>

#include "records/records.h"

namespace bw {

// "nur ein Etikett je Gast" of the label layout lives in the switch the record reserves (Tmp1);
// off by default.
inline bool Ein_Etikett_je_Gast(const Adr_Schalter_Typ& s) { return s.Tmp1; }
inline void Ein_Etikett_je_Gast_setzen(Adr_Schalter_Typ& s, bool an) { s.Tmp1 = an; }

// Writes the default texts, geometry, sizes and switches.
void Adressen_Standardwerte(Adr__MassAngaben_Rec_Typ& a);

// " | " between the three salutation parts of column 1.
QString AnrTitel_Trenner();

// Empty address parts counted by the address list.
struct Fehler_Anzahl_Rec_Typ {
    quint16 Anrede_normal = 0, Titel = 0, Anr_Adresse = 0, Name = 0, Vorname = 0, Strasse = 0, Nr = 0,
            Plz = 0, Ort = 0;
};

// One row of the address list: columns 1..4 (column 0 is the row number).
struct Adresszeile {
    QString anreden;      // normal salutation | title | address salutation
    QString name;         // first name, two blanks, name
    QString strasse;      // street, two blanks, number
    QString ort;          // postcode, two blanks, town
    qint32 gast_key = 0;  // the guest the row was built from
};
Adresszeile Adresszeile_bilden(const KundenDaten_Typ& gast, Fehler_Anzahl_Rec_Typ& fehler);

// A printed line of a label.
struct Etikettzeile {
    QString text;
    int punkte = 10;
    bool kursiv = false;
    bool fett = false;
};
// The lines 1..6 of one address as the switches choose them; lines with an empty text are left out.
// The column-1 cell is split at `trenner`; without one the whole cell is the normal salutation.
std::vector<Etikettzeile> Etikettzeilen(const Adr__MassAngaben_Rec_Typ& vorgaben, const Adresszeile& zeile,
                                        const QString& trenner = AnrTitel_Trenner());

// One label of the plan: page (0-based), its rectangle in pixels and the address row it gets
// (1.. the number of addresses; other numbers stay blank).
struct Etikettenplatz {
    int seite = 0;
    int x = 0, y = 0, breite = 0, hoehe = 0;
    int zeile = 0;
};
// Labels across first, then down, page after page, until the last label of a page holds the
// last address or lies past it. Counts of 0 give no labels at all; a start number outside the
// labels of one page (0, or more than across × down) starts at the first label.
std::vector<Etikettenplatz> Etikettenplan(const Adr_Etik_Typ& etik, int dpi, int seite_breite,
                                          int seite_hoehe, int adressen);
// The geometry of one address per sheet: only the envelope start point, one label per page.
Adr_Etik_Typ Briefgeometrie(const Adr__MassAngaben_Rec_Typ& vorgaben);

// The label size the dialog shows: (area - gaps - margins) / count with two decimals and " mm";
// "0,00 mm" for a count of 0.
QString Etikettenmass_Text(double bereich_mm, int anzahl, double steg, double rand_1, double rand_2);

}  // namespace bw
