#pragma once

// Conversion of source texts into counts, money and dates, and the indirect assignment
// tables that turn texts into apartment IDs, status, salutation and title numbers.

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

namespace bw {

// The first run of allowed characters of a text; "." is removed first unless `mit_Punkten`;
// the run is cut before a "-" that is not its first character, and a lone "-" gives nothing.
QString Ziffernfilter(const QString& text, QStringView erlaubt, bool mit_Punkten = false);

inline constexpr QStringView Erlaubt_Ganzzahl = u"0123456789-";
inline constexpr QStringView Erlaubt_Betrag = u"0123456789-,";
inline constexpr QStringView Erlaubt_Datumsteil = u"0123456789";

// Results of a conversion: the value, and whether a text that holds something could not be
// read (the value is 0 then). An empty or blank text gives 0 without counting as unreadable.
template <typename T>
struct Umgesetzt {
    T wert{};
    bool unlesbar = false;
};

// "2 Erw." gives 2. A count must fit its byte (0..255).
Umgesetzt<quint8> Anzahl_umsetzen(const QString& text);
// "1.234,50 EUR" gives 1234.5, "-12,5" gives -12.5, "12-15" gives 12.
Umgesetzt<double> Betrag_umsetzen(const QString& text);
// Day, month (number or name such as "Mär", "Mar", "Dez"), year; a year of one to three
// digits is completed as the main program completes a typed date. The day count, or 0.
Umgesetzt<double> Datum_umsetzen(const QString& text);
// A whole number for the apartment ID column of the dialog; an empty cell is 0.
qint32 Ganzzahl_lesen(const QString& text);
// Control characters (codes 0..31, 127 and 128..159, which the undefined bytes of
// Windows-1252 decode to) become blanks, so that no stored text carries one; true when one
// was replaced.
bool Steuerzeichen_ersetzen(QString& text);

// ---------------------------------------------------------------- indirect assignment

// How a table row's text is compared with the source text: 0 not yet set (nothing matches),
// 1 identical, 2 at the beginning, 3 contained.
enum Vergleichsart : quint8 { Vergleich_offen = 0, Identisch = 1, Am_Anfang = 2, Im_Begriff = 3 };

struct Zuweisungszeile {
    QString Quelle;   // the text as the source file has it
    QString Ziel;     // the target name (unused for apartments)
    qint32 Wert = 0;  // apartment ID, status, salutation or title number
};

template <int N>
struct Zuweisungstabelle {
    std::array<Zuweisungszeile, N> Zeilen;
    quint8 Modus = Vergleich_offen;

    // The value of the last row that matches, 0 without a match.
    qint32 suchen(const QString& text) const;
};

struct Array_indirekte_Zuweisung_Typ {
    Zuweisungstabelle<20> Fewo;
    Zuweisungstabelle<10> Status;
    Zuweisungstabelle<10> Anrede;
    Zuweisungstabelle<10> Titel;
};

// The start state: status, salutation and title rows with their names and numbers (source
// text = target name), an empty apartment table, all match modes 0.
Array_indirekte_Zuweisung_Typ Indirekte_Zuweisung_Vorgabe();

// Blanks removed, a..z in capitals; other characters stay.
QString Vergleichstext(const QString& text);
bool Passt(const QString& zeile_normiert, const QString& quelle_normiert, quint8 modus);

// The four tables as their dialog shows them: column 0 is the apartment ID in decimal (empty
// for 0) or the target name, column 1 the source text.
enum class Zuweisungsart { Fewo, Status, Anrede, Titel };
struct Zuweisung_Zelle {
    QString Spalte_0;
    QString Spalte_1;
};
QList<Zuweisung_Zelle> Zuweisung_Texte(const Array_indirekte_Zuweisung_Typ& t, Zuweisungsart art);
// "OK": the match mode, for apartments both columns (an ID that is not a number is 0), for the
// other tables only the source texts.
void Zuweisung_uebernehmen(Array_indirekte_Zuweisung_Typ& t, Zuweisungsart art,
                           const QList<Zuweisung_Zelle>& zellen, quint8 modus);

template <int N>
qint32 Zuweisungstabelle<N>::suchen(const QString& text) const {
    const QString quelle = Vergleichstext(text);
    qint32 wert = 0;
    for (const Zuweisungszeile& z : Zeilen)
        if (Passt(Vergleichstext(z.Quelle), quelle, Modus)) wert = z.Wert;
    return wert;
}

}  // namespace bw
