#pragma once

#include <QChar>
#include <QString>

// German date texts "dd.mm.yyyy" and day counts since 30.12.1899 (fraction = time of day).
// Only the whole part of a day count matters unless a routine says otherwise.

namespace bw {

// Completes a typed date ("1505", "1.2.3", "15.5", "00" for today, "ZeroDate" for day 0)
// to "dd.mm.yyyy"; an invalid text is emptied and the result is false. Today comes from the clock.
bool Is_Datum(QString& text);
// Day count of a date text accepted by Is_Datum; 0 and not ok otherwise.
double Datum_als_Zahl(const QString& text, bool* ok = nullptr);

QString Datum_tt_mm_jjjj(double tage);  // 0 gives "30.12.1899"; empty for a count without a date
QString Datum_oder_leer(double tage);   // empty unless the count is above 0

// Date-time of "dd.mm.yyyy" and "hh:nn:ss" or "hh:nn" (either may be empty, not both);
// 0 and not ok for a text that cannot be read.
double Datum_Zeit_lesen(const QString& datum, const QString& zeit, bool* ok = nullptr);

struct Datumsteile {
    QString tag;    // two characters
    QString monat;  // two characters
    QString jahr;   // four characters
    int tag_zahl = 0;
    int monat_zahl = 0;
    int jahr_zahl = 0;
};
Datumsteile Datum_zerlegen(double tage);
// The parts of a date text after Is_Datum; empty parts and not ok when it is rejected.
Datumsteile Datum_Teile(const QString& text, bool* ok = nullptr);

QString Zeit_hh_nn_ss(double zeitpunkt);

QString Jahr_Text(double tage);
int Jahr_Zahl(double tage);
// Years 1..3000 as four digits; "?.?.?" and not ok otherwise.
QString Jahr_vierstellig(int jahr, bool* ok = nullptr);
// A text of digits as year, also beyond 3000 (0 for any other text or a number beyond int);
// ok when it is 1..3000.
int Jahr_lesen(const QString& text, bool* ok = nullptr);
// Four characters forming a natural number.
bool Jahr_pruefen(const QString& text);

bool Ist_Schaltjahr(int jahr);
int Anzahl_Monattage_bestimmen(int monat, int jahr);  // 0 for a month outside 1..12
// 0 = Monday .. 6 = Sunday; 255 for a month outside 1..12 or a year outside 1..3000.
int Wochentag_Monatserster(int monat, int jahr);
QString Wochentag_Name(double tage);  // "Montag" .. "Sonntag"; empty without a date

// Whole days between two dates in either order: Trunc(later) - Trunc(earlier).
qint64 Naechte(double datum_1, double datum_2);
// Naechte of two date texts as a number, "?" unless both pass Is_Datum.
QString Naechte_Text(const QString& text_1, const QString& text_2);

// 'N': 01.01. of the year, 'S': 31.12. of the year; 0 for other kinds.
double Jahresgrenze(QChar art, int jahr);

}  // namespace bw
