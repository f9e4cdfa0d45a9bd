/*
 * Table-driven tests of the conversions used when importing: Ziffernfilter takes the first run of
 * allowed characters from a text, and Anzahl_umsetzen, Betrag_umsetzen and Datum_umsetzen each
 * return a value with an unlesbar flag. Empty text gives 0 without the flag, while text that can't
 * be read gives 0 with it. Dates are compared as day numbers from Tageszahl, 0 standing for no
 * date, and short years depend on the clock Testumgebung sets. The last test checks the defaults
 * of the indirect assignment tables and how suchen matches in each mode.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "import/wertumsetzung.h"
#include "platform/uhr.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

TEST(Ziffernfilter, ErsterLaufErlaubterZeichen) {
    struct Fall {
        QString text;
        QStringView erlaubt;
        bool mit_Punkten;
        QString ergebnis;
    };
    // Here a minus counts only directly before a digit, so "--5" and "-" give nothing; the
    // thousands dot of "1.234,50" is dropped, and the run ends at the first character outside the
    // set, as "12-15" gives "12".
    const Fall faelle[] = {
        {u"1.234,50 EUR"_s, Erlaubt_Betrag, false, u"1234,50"_s},
        {u"ca. 12-15 Personen"_s, Erlaubt_Ganzzahl, false, u"12"_s},
        {u"--5"_s, Erlaubt_Ganzzahl, false, QString()},
        {u"-"_s, Erlaubt_Ganzzahl, false, QString()},
        {u"-7 Grad"_s, Erlaubt_Ganzzahl, false, u"-7"_s},
        {u"05.03.2019"_s, Erlaubt_Datumsteil, true, u"05"_s},
        {u"abc"_s, Erlaubt_Ganzzahl, false, QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(Ziffernfilter(f.text, f.erlaubt, f.mit_Punkten), f.ergebnis);
    }
}

TEST(Wertumsetzung, Anzahlen) {
    struct Fall {
        QString text;
        int wert;
        bool unlesbar;
    };
    // Counts from 0 to 255 are readable; 256, a negative sign and "1.000" are unreadable, while
    // "3-4" takes its first number, 3.
    const Fall faelle[] = {
        {u"2 Erw."_s, 2, false}, {u"0"_s, 0, false},   {u"255"_s, 255, false}, {u"1.000"_s, 0, true},
        {u"256"_s, 0, true},     {u"-2"_s, 0, true},   {u"keine"_s, 0, true},  {QString(), 0, false},
        {u"   "_s, 0, false},    {u"3-4"_s, 3, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        const auto u = Anzahl_umsetzen(f.text);
        EXPECT_EQ(u.wert, f.wert);
        EXPECT_EQ(u.unlesbar, f.unlesbar);
    }
}

TEST(Wertumsetzung, Betraege) {
    struct Fall {
        QString text;
        double wert;
        bool unlesbar;
    };
    // A leading "€ " is skipped and ",5" reads as 0.5; two commas, a lone sign or a lone comma
    // make the text unreadable.
    const Fall faelle[] = {
        {u"1.234,50 EUR"_s, 1234.5, false},
        {u"-12,5"_s, -12.5, false},
        {u"12-15"_s, 12.0, false},
        {u"€ 99"_s, 99.0, false},
        {u",5"_s, 0.5, false},
        {u"1,2,3"_s, 0.0, true},
        {u"-"_s, 0.0, true},
        {u","_s, 0.0, true},
        {u"gratis"_s, 0.0, true},
        {QString(), 0.0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        const auto u = Betrag_umsetzen(f.text);
        EXPECT_DOUBLE_EQ(u.wert, f.wert);
        EXPECT_EQ(u.unlesbar, f.unlesbar);
    }
}

TEST(Wertumsetzung, Daten) {
    test::Testumgebung umgebung;  // today is 15.06.2026: short years take the leading digits of 2026
    struct Fall {
        QString text;
        QDate datum;  // invalid: 0
        bool unlesbar;
    };
    // Short years are filled with the leading digits of 2026: "19" becomes 2019 and "3" becomes
    // 2023. Impossible days such as 31 February are unreadable, as is the ISO order.
    const Fall faelle[] = {
        {u"05.03.2019"_s, QDate(2019, 3, 5), false},
        {u"5. März 2019"_s, QDate(2019, 3, 5), false},
        {u"05-Mar-2019"_s, QDate(2019, 3, 5), false},
        {u"1 Dez 2020"_s, QDate(2020, 12, 1), false},
        {u"24.12.19"_s, QDate(2019, 12, 24), false},
        {u"1.2.3"_s, QDate(2023, 2, 1), false},
        {u"29.02.2024"_s, QDate(2024, 2, 29), false},
        {u"31.02.2019"_s, QDate(), true},
        {u"5.Monat.2019"_s, QDate(), true},      // no month: no digits and no name
        {u"05.03."_s, QDate(), true},            // no year
        {u"05.03.2019 14:30"_s, QDate(), true},  // the time runs into the year
        {u"2019-03-05"_s, QDate(), true},
        {u"unbekannt"_s, QDate(), true},
        {QString(), QDate(), false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        const auto u = Datum_umsetzen(f.text);
        // An invalid expected date stands for the day number 0.0.
        EXPECT_EQ(u.wert, f.datum.isValid() ? Tageszahl(f.datum) : 0.0);
        EXPECT_EQ(u.unlesbar, f.unlesbar);
    }
}

TEST(IndirekteZuweisung, VorgabenUndVergleichsarten) {
    Array_indirekte_Zuweisung_Typ t = Indirekte_Zuweisung_Vorgabe();
    // Until a mode is set nothing matches.
    EXPECT_EQ(t.Status.suchen(u"reserviert"_s), 0);
    EXPECT_EQ(t.Anrede.Zeilen[6].Ziel, u"Herrn u. Frau"_s);
    EXPECT_EQ(t.Titel.Zeilen[4].Wert, 5);
    EXPECT_TRUE(t.Fewo.Zeilen[0].Quelle.isEmpty());

    // With Am_Anfang a row matches at the start of the text, so "Storniert " with its trailing
    // blank still gives row 2's value.
    t.Status.Modus = Am_Anfang;
    EXPECT_EQ(t.Status.suchen(u"reserviert"_s), 1);
    EXPECT_EQ(t.Status.suchen(u"Storniert "_s), 2);
    EXPECT_EQ(t.Status.suchen(u"UNGEKLÄRT"_s), 0);  // only a..z are compared without case
    EXPECT_EQ(t.Status.suchen(u"ungeklärt"_s), 5);
    // "gebucht" is 0 anyway: a non-matching row and a match of row 1 both give 0.
    t.Status.Zeilen[0].Wert = 9;
    for (const QString& s : {u"gebucht"_s, u"Gebucht "_s, u"GEBUCHT (fest)"_s})
        EXPECT_EQ(t.Status.suchen(s), 9) << s.toStdString();
    // "vorgebucht" does not start with the row text; Im_Begriff finds it inside, and Identisch
    // ignores blanks and a..z case but not the extra "!".
    EXPECT_EQ(t.Status.suchen(u"vorgebucht"_s), 0);
    t.Status.Modus = Im_Begriff;
    EXPECT_EQ(t.Status.suchen(u"vorgebucht"_s), 9);
    t.Status.Modus = Identisch;
    EXPECT_EQ(t.Status.suchen(u"Ge Bucht"_s), 9);
    EXPECT_EQ(t.Status.suchen(u"gebucht!"_s), 0);

    // The last matching row wins; an empty row matches only in mode 1, and only an empty text.
    t.Fewo.Zeilen[0] = {u"Haus"_s, {}, 1};
    t.Fewo.Zeilen[1] = {u"HausSonne"_s, {}, 2};
    t.Fewo.Modus = Im_Begriff;
    // Blanks are ignored here too: "Haus Sonne" contains both "Haus" and "HausSonne", and the
    // later row gives 2.
    EXPECT_EQ(t.Fewo.suchen(u"Haus Sonne"_s), 2);
    EXPECT_EQ(t.Fewo.suchen(u"Haus Meer"_s), 1);
    EXPECT_EQ(t.Fewo.suchen(QString()), 0);
    // An empty row 19 with value 77 matches the empty text once the mode is Identisch.
    t.Fewo.Zeilen[19] = {{}, {}, 77};
    t.Fewo.Modus = Identisch;
    EXPECT_EQ(t.Fewo.suchen(QString()), 77);
}

}  // namespace
}  // namespace bw
