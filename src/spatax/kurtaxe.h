#pragma once

// Spa-tax tables ("Kurbeiträge") of up to ten years: showing and checking one year as a text
// grid, storing it, stepping through the years, and the spa tax of a stay split into parts
// by year and season section.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "records/records.h"

namespace bw {

constexpr int Kur_Jahre = 10;      // year records 1..10
constexpr int Kur_Abschnitte = 9;  // sections 1..9 of a year
constexpr int Kur_Gruppen = 7;     // groups A..G
constexpr int Kur_Teile = 9;       // parts of one stay

// The table of one year as texts: row r (0..8) is section r + 1; columns: 0 the row number,
// 1 first day, 2 last day, 3 narrow empty column, 4..10 the rates of groups A..G.
constexpr int Kurgitter_Spalten = 11;
constexpr int Kurspalte_Von = 1;
constexpr int Kurspalte_Bis = 2;
constexpr int Kurspalte_Leer = 3;
constexpr int Kurspalte_Beitrag = 4;  // group A; group g (0..6) is column 4 + g
using Kurtaxe_Gitter = std::array<std::array<QString, Kurgitter_Spalten>, Kur_Abschnitte>;
using Kur_Gruppentexte = std::array<QString, Kur_Gruppen>;

struct Kurzelle {
    int zeile;   // 0..8
    int spalte;  // 0..10
    friend bool operator==(const Kurzelle&, const Kurzelle&) = default;
};

// Column titles: "Nr.", "von", "bis", "", "A" .. "G".
QStringList Kurgitter_Kopf();
// Letter of group 0..6: "A" .. "G".
QString Kurgruppe_Buchstabe(int gruppe);

// Year record 1..10; an index outside 1..10 (a damaged or foreign file) counts as 1.
int Kurjahr_Nr(const Kurtaxe_Vorgabe_Array_Typ& tabelle);
Kurtaxe_Jahresdaten_Typ& Kurjahr(Kurtaxe_Vorgabe_Array_Typ& tabelle, int nr);
const Kurtaxe_Jahresdaten_Typ& Kurjahr(const Kurtaxe_Vorgabe_Array_Typ& tabelle, int nr);
// Index ± 1 with wrap-around (10 → 1, 1 → 10); the new index is stored in AktJahrIndex.
int Kurjahr_Schritt(int nr, int richtung);
void Kurjahr_Schritt(Kurtaxe_Vorgabe_Array_Typ& tabelle, int richtung);

// Rate text: two to four decimals; a rate 0 is "0,00" in a row with a start date, empty otherwise.
QString Kurbeitrag_Zelltext(double beitrag, bool hat_startdatum);
Kurtaxe_Gitter Kurtaxe_Gitter_fuellen(const Kurtaxe_Jahresdaten_Typ& jahr);
Kur_Gruppentexte Kurtaxe_Gruppentexte(const Kurtaxe_Jahresdaten_Typ& jahr);

// Enter in the table: next column; from the last column to column 1 of the next row, from the
// last row to row 1.
Kurzelle Kurgitter_Enter(Kurzelle von);

// The year text holds exactly four digits.
bool Kurjahr_Text_gueltig(const QString& jahr);
// Checks every non-empty cell: a date cell must be a valid date and is rewritten as "dd.mm."
// followed by the year (a day that does not exist in that year fails); a rate cell must be a
// number without a minus sign. Returns the failing cells (their texts are left as typed).
QList<Kurzelle> Kurtaxe_Zellen_pruefen(Kurtaxe_Gitter& gitter, const QString& jahr);
// A checked grid divides the year without gaps: a chain of rows from 01.01. to 31.12., each
// starting the day after the previous one ended. Every row must end on or after its start.
bool Kurtaxe_vollstaendig(const Kurtaxe_Gitter& gitter, int jahr);
// Stores year text and rows (dates up to 10 characters, empty rate = 0, rates to the precision
// of a 6-byte real); group texts are not touched.
void Kurtaxe_Gitter_speichern(Kurtaxe_Jahresdaten_Typ& satz, const QString& jahr,
                              const Kurtaxe_Gitter& gitter);

enum class Kurtaxe_Pruefung { Gespeichert, Jahr_fehlt, Zellen_fehlerhaft, Unvollstaendig };
struct Kurtaxe_OK_Ergebnis {
    Kurtaxe_Pruefung status = Kurtaxe_Pruefung::Gespeichert;
    QList<Kurzelle> fehlerzellen;
};

QString Meldung_Kurjahr_fehlt();

// "OK" of the table: stores the group texts in the shown year record, then checks year, cells
// and completeness (with their messages) and stores the table only when all pass. The grid
// receives the rewritten date cells.
Kurtaxe_OK_Ergebnis Kurtaxe_OK(Kurtaxe_Vorgabe_Array_Typ& tabelle, const QString& jahr,
                               Kurtaxe_Gitter& gitter, const Kur_Gruppentexte& gruppen);

// ------------------------------------------------------------------ spa tax of a stay

struct Kurbeitrag_Teilstrecke {
    int Jahr_Nr = 0;       // year record 1..10
    int Abschnitt_Nr = 0;  // section 1..9
    qint64 Naechte = 0;
    std::array<double, Kur_Gruppen> Betrag{};  // groups A..G
    double Summe = 0.0;
};

struct Kurbeitrag_Ergebnis {
    bool daten_gueltig = false;
    QList<Kurbeitrag_Teilstrecke> teile;  // at most 9
    double gesamt = 0.0;
    QString GesamtKurbeitragStr;  // money text, "0,00" without parts
};

using Kur_Anzahlen = std::array<QString, Kur_Gruppen>;

QString Meldung_Reisedaten_fehlen();

// Splits the stay from arrival to departure into parts by the sections of all year records and
// prices them with the persons per group (count texts that are no whole number count nothing).
// Invalid dates give the message and no parts.
Kurbeitrag_Ergebnis Kurbeitrag_berechnen(const Kurtaxe_Vorgabe_Array_Typ& tabelle, const QString& anreise,
                                         const QString& abreise, const Kur_Anzahlen& anzahlen);

// Overview row of one part: section number, year text, nights, amounts A..G, sum.
QStringList Kurbeitrag_Uebersichtszeile(const Kurtaxe_Vorgabe_Array_Typ& tabelle,
                                        const Kurbeitrag_Teilstrecke& teil);
QStringList Kurbeitrag_Uebersicht_Kopf();

// What the calculator shows when it opens.
struct Kurrechner_Start {
    QString anreise;
    QString abreise;
    std::array<int, Kur_Gruppen> anzahl{};
    QString gespeichert;  // the stored contribution, "0,00" when none was given
    int jahr_nr = 1;
};

// Invalid dates become today and tomorrow, counts of digits only are taken (else 0), and the
// year record is the last one holding the arrival year (else 1); it becomes AktJahrIndex.
Kurrechner_Start Kurrechner_oeffnen(Kurtaxe_Vorgabe_Array_Typ& tabelle, const QString& anreise,
                                    const QString& abreise, const QString& akt_kurtaxe,
                                    const Kur_Anzahlen& anzahlen);

// Down/up button of a count: a whole number moves by one (not below 0); other texts become 0.
int Kuranzahl_Schritt(const QString& text, int richtung);

// Group text lines of the calculator: "-A-     " + text.
QString Kurgruppe_Zeile(const Kurtaxe_Jahresdaten_Typ& jahr, int gruppe);
QString Kurgruppe_Ueberschrift(const Kurtaxe_Jahresdaten_Typ& jahr);

// ------------------------------------------------------------------ years without a table

// A year has a table when a year record carries its year text and at least one section with
// two valid dates.
bool Kurjahr_vorhanden(const Kurtaxe_Vorgabe_Array_Typ& tabelle, int jahr);
// The years of the nights from arrival to departure (the arrival's year for a stay without
// nights) that have no table, ascending; empty when a date is invalid.
QList<int> Kurjahre_ohne_Tabelle(const Kurtaxe_Vorgabe_Array_Typ& tabelle, const QString& anreise,
                                 const QString& abreise);
// The calculator's notice about such years; empty for none.
QString Hinweis_Kurjahre_fehlen(const QList<int>& jahre);
// The guest mask's question before the calculator opens: Yes goes to the settings.
QString Frage_Kurjahre_fehlen(const QList<int>& jahre);
// Paragraph of the notice at the first start when year `jahr` has no table; empty otherwise.
QString Programmstart_Hinweis_Kurjahr(const Kurtaxe_Vorgabe_Array_Typ& tabelle, int jahr);

// Text of the help window for one year record.
QString Kurbeitrag_Hilfetext(const Kurtaxe_Jahresdaten_Typ& jahr);

}  // namespace bw
