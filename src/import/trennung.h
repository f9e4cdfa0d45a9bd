#pragma once

// The separators of an import source and the splitting of its lines into elements.

#include <QString>
#include <QStringList>

namespace bw {

// Start sequence, field separator and end sequence, each at most 8 characters.
struct Trennz_Typ {
    QString Start;
    QString Feld;
    QString Stopp;
};

constexpr int Trennz_Laenge = 8;

// "#" followed by decimal digits stands for the character with that Windows-1252 code (modulo
// 256); only the first "#" counts, the text around it stays. A "#" without digits stays a "#".
QString Code_Notation(const QString& eingabe);

// A sequence as its edit shows it: a single control character in the "#" notation ("#9"),
// any other text as it is, so that taking the edit back gives the same sequence.
QString Code_Anzeige(const QString& text);

// The separator of a heading line: the most frequent of the 48 candidate characters, the earlier
// one on equal counts, and the number of fields (its count + 1). False for an empty line.
// Unless quotes are off, quoted parts of the line and the quotes themselves are not counted.
struct Trennzeichen_Fund {
    QString Feld;
    int Felderanzahl = 0;
};
bool Trennzeichen_erkennen(const QString& zeile, Trennzeichen_Fund& fund, bool mit_Anfuehrung = true);

// Separators inside double quotes are recognised unless a start or end sequence is the quote.
bool Anfuehrung_beachten(const Trennz_Typ& trennz);

// The elements of a line: none when the start sequence does not begin it, the end sequence
// does not end it or occurs only at its first character; otherwise as many as the whole line has pieces (a
// trailing separator adds none, a leading one an empty first), taken from the line without its sequences.
// Unquoted elements are taken as they are; a quoted element loses its quotes and "" becomes ", and its pieces
// are counted without the sequences.
QStringList Zeile_zerlegen(const QString& zeile, const Trennz_Typ& trennz);

}  // namespace bw
