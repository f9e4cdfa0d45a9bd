#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// German number, money and text checks. Decimal comma and thousands point, whatever the
// machine's locale is. "Blank" is U+0020 only.

namespace bw {

// Text cleaning.
QString Ohne_Blanks(const QString& text);
QString Blanks_trimmen(const QString& text);
bool Nur_Blanks(const QString& text);       // not empty and blanks only
QString Ohne_Striche(const QString& text);  // without "-" and "_"
QString Ohne_Punkte(const QString& text);

// A run of decimal digits without sign, blanks or other characters.
bool Nur_Ziffern(QStringView text);
// The text is such a run and its value is `zahl` (as a header label shows a record number).
bool Zeigt_Zahl(const QString& text, qint64 zahl);

// Checks. Each removes every blank and writes the blank-free text back.
// A number may lead with one "+" and then one "-", holds digits and at most one ",";
// a leading "," is completed to "0,".
bool Is_Reelle_Zahl(QString& text);
bool Is_Reelle_Zahl_positiv(QString& text);
bool Is_Ganze_Zahl(QString& text);
bool Is_Natuerlich_Zahl(QString& text);

// Money text to two decimals (cut, not rounded), points removed, sign kept: "1.234,5" -> "1234,50".
// On failure the text is left as it was.
bool Betrag_pruefen(QString& text);
// Percentage text with at most four decimals (cut), points removed, no sign.
// On failure the text is left as it was.
bool Prozent_pruefen(QString& text);

// Rounds to the 40 significant binary digits of a 6-byte real (round to nearest).
// Magnitudes below the smallest 6-byte real become 0; infinities and NaN stay as they are.
double Real48_runden(double wert);

// The value of a number text (decimal comma) kept to the precision of a 6-byte real;
// 0 for a text that is no number or lies beyond the range of a 6-byte real.
double Text_als_Zahl(const QString& text);
// As Text_als_Zahl after removing every thousands point.
double Betrag_als_Zahl(const QString& text);
// The value of a whole-number text; 0 for any other text and for values beyond 32 bits.
int Text_als_Ganzzahl(const QString& text);

// True only for the exact text "true".
bool Ist_wahr(const QString& text);
// Reads a boolean word: the text becomes "true" or "false" and the result is true; any other
// text stays upper case without blanks and the result is false.
bool Wahrheitswert_lesen(QString& text);

// Thousands points and decimal comma; rounded at 15 significant digits, then to
// min(stellen, 13) decimals (half away from zero). Mode '<' drops trailing zeros of the
// decimals and a trailing comma; any other mode keeps them.
QString Zahl_formatieren(QChar modus, int stellen, double wert);
// Zahl_formatieren('<', max, wert) with a comma and at least min decimals.
QString Zahl_Text(int min, int max, double wert);
QString Betrag_Text(double wert);   // two decimals: 1.234,50
QString Prozent_Text(double wert);  // up to four decimals: 12,5
QString Tausenderpunkte(qint64 zahl);

// "$" and at least six upper-case hexadecimal digits.
QString Farbe_Hex(quint32 farbe);
// Reads a hexadecimal text with or without "$" and writes it back as Farbe_Hex.
// Not ok (text unchanged, 0) when the text is no hexadecimal number of at most 8 digits.
quint32 Farbe_Hex_normieren(QString& text, bool* ok = nullptr);

double Netto_aus_Brutto(double satz, double brutto);
double Steuer_aus_Brutto(double satz, double brutto);

}  // namespace bw
