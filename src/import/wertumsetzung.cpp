/*
 * Turns loose source texts into counts, amounts, day counts and whole numbers, and carries the
 * indirect assignment tables between their stored form and the dialog's cells. Every converter
 * first narrows the text to a run of digits, with `Ziffernfilter` or `Ziffernlauf`, and then
 * parses that run. A non-empty text that fails to parse is marked unreadable and yields 0.
 * Matching a source text against a table compares `Vergleichstext` forms of both sides under the
 * table's mode through `Passt`.
 */
#include "import/wertumsetzung.h"

#include <limits>

#include "text/datum.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

bool Leer(const QString& text) { return text.trimmed().isEmpty(); }

// The value is always the type's zero; whether it counts as unreadable depends only on the text
// being non-blank.
template <typename T>
Umgesetzt<T> Unlesbar(const QString& text) {
    return {T{}, !Leer(text)};
}

// The month of the last name found in the list order, 0 without one.
int Monatsname(QStringView rest) {
    static const struct {
        QStringView name;
        int monat;
    } namen[] = {{u"Jan", 1},  {u"Feb", 2},  {u"Mär", 3},  {u"Mar", 3}, {u"Apr", 4}, {u"Mai", 5},
                 {u"May", 5},  {u"Jun", 6},  {u"Jul", 7},  {u"Aug", 8}, {u"Sep", 9}, {u"Okt", 10},
                 {u"Oct", 10}, {u"Nov", 11}, {u"Dez", 12}, {u"Dec", 12}};
    // Every list entry is tested and a later hit overwrites an earlier one, so the order of the
    // list decides when a text contains more than one name.
    int monat = 0;
    for (const auto& n : namen)
        if (rest.contains(n.name)) monat = n.monat;
    return monat;
}

// The first run of digits 0..9 of a text and the text behind it.
QString Ziffernlauf(const QString& text, QString* dahinter = nullptr) {
    const auto ziffer = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // Non-digits before the run are skipped. "ab12cd34" returns "12" with "cd34" behind it; a text
    // without digits returns empty and leaves nothing behind.
    qsizetype anfang = 0;
    while (anfang < text.size() && !ziffer(text[anfang])) ++anfang;
    qsizetype ende = anfang;
    while (ende < text.size() && ziffer(text[ende])) ++ende;
    if (dahinter) *dahinter = text.mid(ende);
    return text.mid(anfang, ende - anfang);
}

}  // namespace

QString Ziffernfilter(const QString& text, QStringView erlaubt, bool mit_Punkten) {
    const QString quelle = mit_Punkten ? text : QString(text).remove(u'.');
    QString ergebnis;
    for (const QChar c : quelle) {
        // Leading characters that are not allowed are skipped until the run starts; the first one
        // after it ends the run. "1.234,50 EUR" loses its dot, then yields "1234,50" and stops at
        // the blank.
        if (erlaubt.contains(c))
            ergebnis += c;
        else if (!ergebnis.isEmpty())
            break;
    }
    // The search starts at index 1, so a leading minus stays: "12-15" is cut at index 2 to "12",
    // while "-12" is kept whole.
    const qsizetype minus = ergebnis.indexOf(u'-', 1);
    if (minus > 0) ergebnis.truncate(minus);
    if (ergebnis == u"-"_s) ergebnis.clear();
    return ergebnis;
}

bool Steuerzeichen_ersetzen(QString& text) {
    bool ersetzt = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // The ranges 0x00..0x1F and 0x7F..0x9F are replaced in place; the text keeps its length.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            text[i] = u' ';
            ersetzt = true;
        }
    }
    return ersetzt;
}

Umgesetzt<quint8> Anzahl_umsetzen(const QString& text) {
    bool ok = false;
    const qlonglong zahl = Ziffernfilter(text, Erlaubt_Ganzzahl).toLongLong(&ok);
    // A blank text fails `toLongLong` and, through `Unlesbar`, gives 0 without being unreadable;
    // "300" parses but is out of range, so it is unreadable with 0.
    if (!ok || zahl < 0 || zahl > 255) return Unlesbar<quint8>(text);
    return {static_cast<quint8>(zahl), false};
}

Umgesetzt<double> Betrag_umsetzen(const QString& text) {
    QString zahl = Ziffernfilter(text, Erlaubt_Betrag);
    // These checks run before the comma becomes a dot, so "1,2,3", "," and "-," are rejected
    // rather than half-parsed.
    bool ok = !zahl.isEmpty() && zahl.count(u',') <= 1 && zahl != u","_s && zahl != u"-,"_s;
    const double wert = ok ? zahl.replace(u',', u'.').toDouble(&ok) : 0.0;
    if (!ok) return Unlesbar<double>(text);
    return {wert, false};
}

Umgesetzt<double> Datum_umsetzen(const QString& text) {
    // Blanks are removed first, so "3 . 5 . 99" reads like "3.5.99".
    const QString ohne_Blanks = QString(text).remove(u' ');
    QString rest;
    const QString tag = Ziffernlauf(ohne_Blanks, &rest);
    QString monat;
    // The month name is searched in everything after the day, year digits included; without a name
    // the month is the second digit run and the year the third.
    if (const int m = Monatsname(rest); m > 0) {
        monat = QString::number(m);
    } else {
        QString danach;
        monat = Ziffernlauf(rest, &danach);
        rest = danach;
    }
    // With a month name, `rest` still starts after the day, so the year is the first digit run
    // there: "3.Mär.99" gives day 3, month 3, year 99.
    const QString jahr = Ziffernlauf(rest);
    // An empty month is not checked here; the date built below is passed to `Datum_als_Zahl` as it
    // is.
    if (tag.isEmpty() || jahr.isEmpty()) return Unlesbar<double>(text);
    bool ok = false;
    const double tage = Datum_als_Zahl(tag + u'.' + monat + u'.' + jahr, &ok);
    if (!ok) return Unlesbar<double>(text);
    return {tage, false};
}

qint32 Ganzzahl_lesen(const QString& text) {
    bool ok = false;
    const qlonglong zahl = Ziffernfilter(text, Erlaubt_Ganzzahl).toLongLong(&ok);
    // A value outside the qint32 range, like an unparsable text, gives 0.
    return ok && zahl >= std::numeric_limits<qint32>::min() && zahl <= std::numeric_limits<qint32>::max()
               ? static_cast<qint32>(zahl)
               : 0;
}

QString Vergleichstext(const QString& text) {
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ') continue;
        // Only ASCII a..z are raised by 32; umlauts and other letters keep their case.
        ergebnis += (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
    }
    return ergebnis;
}

bool Passt(const QString& zeile, const QString& quelle, quint8 modus) {
    switch (modus) {
        // Under this mode an empty row matches an empty source text, since it has no emptiness
        // check.
        case Identisch:
            return zeile == quelle;
        case Am_Anfang:
            // Modes 2 and 3 demand a non-empty row, because every text starts with and contains
            // the empty text.
            return !zeile.isEmpty() && quelle.startsWith(zeile);
        case Im_Begriff:
            return !zeile.isEmpty() && quelle.contains(zeile);
        default:
            return false;
    }
}

namespace {

// Calls f with the table of a kind; T is the tables, const or not.
template <typename T, typename F>
void Mit_Tabelle(T& t, Zuweisungsart art, F&& f) {
    // The four tables have different row counts and therefore different types, so the generic
    // lambda is instantiated once for each.
    switch (art) {
        case Zuweisungsart::Fewo:
            return f(t.Fewo);
        case Zuweisungsart::Status:
            return f(t.Status);
        case Zuweisungsart::Anrede:
            return f(t.Anrede);
        case Zuweisungsart::Titel:
            return f(t.Titel);
    }
}

}  // namespace

QList<Zuweisung_Zelle> Zuweisung_Texte(const Array_indirekte_Zuweisung_Typ& t, Zuweisungsart art) {
    QList<Zuweisung_Zelle> zellen;
    Mit_Tabelle(t, art, [&](const auto& tabelle) {
        for (const Zuweisungszeile& z : tabelle.Zeilen) {
            // An apartment ID of 0 is shown as an empty cell; the other tables show the target
            // name.
            if (art == Zuweisungsart::Fewo)
                zellen.append({z.Wert != 0 ? QString::number(z.Wert) : QString(), z.Quelle});
            else
                zellen.append({z.Ziel, z.Quelle});
        }
    });
    return zellen;
}

void Zuweisung_uebernehmen(Array_indirekte_Zuweisung_Typ& t, Zuweisungsart art,
                           const QList<Zuweisung_Zelle>& zellen, quint8 modus) {
    Mit_Tabelle(t, art, [&](auto& tabelle) {
        tabelle.Modus = modus;
        // Copies only as many rows as both the cells and the table hold; later rows keep their
        // contents. `Ziel` is never written from the cells.
        for (qsizetype i = 0; i < zellen.size() && i < qsizetype(tabelle.Zeilen.size()); ++i) {
            Zuweisungszeile& z = tabelle.Zeilen[std::size_t(i)];
            z.Quelle = zellen[i].Spalte_1;
            if (art == Zuweisungsart::Fewo) z.Wert = Ganzzahl_lesen(zellen[i].Spalte_0);
        }
    });
}

Array_indirekte_Zuweisung_Typ Indirekte_Zuweisung_Vorgabe() {
    Array_indirekte_Zuweisung_Typ t;
    // Each row's source text and target name start out as the same name. Rows after the list keep
    // their default empty texts and value 0, and the apartment table and every mode keep their
    // defaults.
    const auto fuellen = [](auto& tabelle, std::initializer_list<std::pair<QString, qint32>> zeilen) {
        std::size_t i = 0;
        for (const auto& [name, wert] : zeilen) tabelle.Zeilen[i++] = {name, name, wert};
    };
    fuellen(t.Status, {{u"gebucht"_s, 0},
                       {u"reserviert"_s, 1},
                       {u"storniert"_s, 2},
                       {u"ungeklärt"_s, 5},
                       {u"Sonderfall_A"_s, 6},
                       {u"Sonderfall_W"_s, 7}});
    fuellen(t.Anrede, {{u"Herr"_s, 1},
                       {u"Frau"_s, 2},
                       {u"Firma"_s, 3},
                       {u"Familie"_s, 4},
                       {u"Herr u. Frau"_s, 5},
                       {u"Frau u. Herr"_s, 6},
                       {u"Herrn u. Frau"_s, 7}});
    fuellen(t.Titel, {{u"Dr."_s, 1},
                      {u"Dr. Dr."_s, 2},
                      {u"Dr. med"_s, 3},
                      {u"Prof."_s, 4},
                      {u"Prof .Dr."_s, 5},
                      {u"Prof. Dr. Dr."_s, 6}});
    return t;
}

}  // namespace bw
