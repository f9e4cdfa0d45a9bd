/*
 * Tests for the date helpers. Is_Datum checks a typed date and completes it against today, which
 * comes from the test clock. Other helpers convert between date text and a day number, split dates
 * into parts and read times and years. Further helpers test leap years, month lengths and
 * weekdays, count nights and give year bounds. Tests that complete a date against today use the
 * Datumstext fixture; the others take plain day numbers. The day numbers count days so that 0 is
 * 30.12.1899.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/uhr.h"
#include "support/test_umgebung.h"
#include "text/datum.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Day numbers on that scale: 36526 is 01.01.2000, and 46188 is 15.06.2026.
constexpr double Tag_01_01_2000 = 36526;
constexpr double Tag_15_06_2026 = 46188;

// Today is 15.06.2026.
class Datumstext : public testing::Test {
protected:
    // Supplies the clock that Is_Datum, Datum_als_Zahl and Naechte_Text read as today; a test can
    // reset it through uhr.stellen.
    test::Testumgebung umgebung;
};

TEST_F(Datumstext, IsDatumErgaenztUndPrueft) {
    const struct {
        const char16_t* eingabe;
        const char16_t* ergebnis;  // empty: rejected
    } faelle[] = {
        {u"1505", u"15.05.2026"},
        {u"15052", u"15.05.2022"},
        {u"150524", u"15.05.2024"},
        {u"1505202", u"15.05.2202"},
        {u"15052024", u"15.05.2024"},
        {u"1.2.3", u"01.02.2023"},
        {u"15.5", u"15.05.2026"},
        {u"15.5.", u"15.05.2026"},
        {u"1 5 . 0 5", u"15.05.2026"},
        {u"29.2.24", u"29.02.2024"},
        {u"29.02.25", u""},
        {u"29.2.2000", u"29.02.2000"},
        {u"29.2.1900", u""},
        {u"31.4.2026", u""},
        {u"0.1.2026", u""},
        {u"1.13.2026", u""},
        {u"1.1.3001", u""},
        {u"31.12.3000", u"31.12.3000"},
        {u"1.1.00", u"01.01.2000"},
        {u"29.2.00", u""},  // the leap-year test sees the typed year 0
        {u"1.1.0", u""},
        {u"1.1.02026", u"01.01.2026"},
        {u"00", u"15.06.2026"},
        {u" 0 0 ", u"15.06.2026"},
        {u"ZeroDate", u"30.12.1899"},
        {u"15.", u""},
        {u".5.2026", u""},
        {u"123", u""},
        {u"150", u""},
        {u"", u""},
        {u"a.b.c", u""},
        {u"1,2,2026", u""},
        {u"1.2.2026.7", u""},
    };
    // Is_Datum rewrites the text in place: the completed dd.mm.yyyy on success, empty on
    // rejection. Both the return value and the text are checked. Typed year digits replace the
    // tail of the current year: "2" gives 2022, "202" gives 2202. Spaces are dropped, and "00"
    // alone means today.
    for (const auto& f : faelle) {
        QString text = QString::fromUtf16(f.eingabe);
        SCOPED_TRACE(text.toStdString());
        const QString erwartet = QString::fromUtf16(f.ergebnis);
        EXPECT_EQ(Is_Datum(text), !erwartet.isEmpty());
        EXPECT_EQ(text, erwartet);
    }
}

TEST_F(Datumstext, HeuteFolgtDerUhr) {
    // Moving the clock moves today and the year completion: "00" now gives 03.02.2031, and a typed
    // 5 becomes 2035 instead of 2025.
    umgebung.uhr.stellen(QDateTime(QDate(2031, 2, 3), QTime(23, 59)));
    QString text = u"00"_s;
    EXPECT_TRUE(Is_Datum(text));
    EXPECT_EQ(text, u"03.02.2031"_s);
    text = u"1.1.5"_s;
    EXPECT_TRUE(Is_Datum(text));
    EXPECT_EQ(text, u"01.01.2035"_s);
    // The typed year 4 is a leap year, the completed 2034 is not: no such day.
    text = u"29.2.4"_s;
    EXPECT_FALSE(Is_Datum(text));
    EXPECT_EQ(text, QString());
    bool ok = true;
    // Datum_als_Zahl applies the same leap-year rule as Is_Datum and reports the rejection with
    // 0.0 and ok false.
    EXPECT_EQ(Datum_als_Zahl(u"29.2.4"_s, &ok), 0.0);
    EXPECT_FALSE(ok);
    // Both the typed 32 and the completed 2032 are leap years, so the 29th of February passes.
    text = u"29.2.32"_s;
    EXPECT_TRUE(Is_Datum(text));
    EXPECT_EQ(text, u"29.02.2032"_s);
}

TEST_F(Datumstext, DatumAlsZahlUndTeile) {
    bool ok = false;
    // "00" completes to 2000, so the result is the day number 36526.
    EXPECT_EQ(Datum_als_Zahl(u"1.1.00"_s, &ok), Tag_01_01_2000);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Datum_als_Zahl(u"00"_s, &ok), Tag_15_06_2026);
    // ZeroDate gives 0.0 with ok true, while the invalid 31.4. just below also gives 0.0 but with
    // ok false; only ok tells them apart.
    EXPECT_EQ(Datum_als_Zahl(u"ZeroDate"_s, &ok), 0.0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Datum_als_Zahl(u"31.4.2026"_s, &ok), 0.0);
    EXPECT_FALSE(ok);

    // Datum_Teile completes the text like Is_Datum and returns zero-padded parts: "1.2.3" gives
    // 01, 02 and 2023.
    Datumsteile teile = Datum_Teile(u"1.2.3"_s, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(teile.tag, u"01"_s);
    EXPECT_EQ(teile.monat, u"02"_s);
    EXPECT_EQ(teile.jahr, u"2023"_s);
    // On failure all three parts stay empty.
    teile = Datum_Teile(u"x"_s, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(teile.tag.isEmpty() && teile.monat.isEmpty() && teile.jahr.isEmpty());
}

TEST(Datum, TageszahlAlsText) {
    EXPECT_EQ(Datum_tt_mm_jjjj(0), u"30.12.1899"_s);
    // The fraction 0.75 (18:00) is a time of day and does not change the date.
    EXPECT_EQ(Datum_tt_mm_jjjj(Tag_01_01_2000 + 0.75), u"01.01.2000"_s);
    EXPECT_EQ(Datum_tt_mm_jjjj(-1), u"29.12.1899"_s);
    // -0.5 shows as 30.12.1899 like day 0, not as the 29th: the fraction is cut toward zero, while
    // -1 is the day before.
    EXPECT_EQ(Datum_tt_mm_jjjj(-0.5), u"30.12.1899"_s);
    EXPECT_EQ(Datum_tt_mm_jjjj(2958465), u"31.12.9999"_s);
    EXPECT_EQ(Datum_tt_mm_jjjj(-693593), u"01.01.0001"_s);
    // NaN and numbers far beyond 31.12.9999 give an empty string rather than a date.
    EXPECT_EQ(Datum_tt_mm_jjjj(NAN), QString());
    EXPECT_EQ(Datum_tt_mm_jjjj(1e300), QString());
    // Datum_oder_leer treats 0 and negative day numbers as no date.
    EXPECT_EQ(Datum_oder_leer(0), QString());
    EXPECT_EQ(Datum_oder_leer(-5), QString());
    EXPECT_EQ(Datum_oder_leer(Tag_01_01_2000), u"01.01.2000"_s);

    // A time of 0.9 (about 21:36) stays on the 15th. The parts come both as padded text and as
    // numbers.
    const Datumsteile teile = Datum_zerlegen(Tag_15_06_2026 + 0.9);
    EXPECT_EQ(teile.tag, u"15"_s);
    EXPECT_EQ(teile.monat, u"06"_s);
    EXPECT_EQ(teile.jahr, u"2026"_s);
    EXPECT_EQ(teile.tag_zahl, 15);
    EXPECT_EQ(teile.monat_zahl, 6);
    EXPECT_EQ(teile.jahr_zahl, 2026);
    EXPECT_EQ(Jahr_Text(Tag_01_01_2000), u"2000"_s);
    EXPECT_EQ(Jahr_Zahl(Tag_15_06_2026), 2026);
}

TEST(Datum, DatumZeitLesen) {
    const struct {
        const char16_t* datum;
        const char16_t* zeit;
        bool ok;
        double wert;
    } faelle[] = {
        {u"15.06.2026", u"12:00", true, Tag_15_06_2026 + 0.5},
        {u"01.01.2000", u"06:00:30", true, Tag_01_01_2000 + (6 * 3600 + 30) / 86400.0},
        {u"1.1.2000", u"6:00", true, Tag_01_01_2000 + 0.25},
        {u"01.01.2000", u"", true, Tag_01_01_2000},
        {u"", u"18:00", true, 0.75},
        {u"29.12.1899", u"06:00", true, -1.25},
        {u"", u"", false, 0},
        {u"31.02.2026", u"12:00", false, 0},
        {u"01.01.2000", u"25:00", false, 0},
        {u"01.01.2000", u"12:60", false, 0},
        {u"abc", u"12:00", false, 0},
        {u"01.01.2000", u"12", false, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.datum).toStdString() + " " +
                     QString::fromUtf16(f.zeit).toStdString());
        // ok starts at the opposite of the expected value, so each case proves that
        // Datum_Zeit_lesen writes it.
        bool ok = !f.ok;
        // An empty date with a time gives the bare fraction (18:00 is 0.75). On a negative day the
        // time moves further from zero: 29.12.1899 06:00 is -1 - 0.25 = -1.25. A time without
        // minutes ("12") fails.
        EXPECT_DOUBLE_EQ(Datum_Zeit_lesen(QString::fromUtf16(f.datum), QString::fromUtf16(f.zeit), &ok),
                         f.wert);
        EXPECT_EQ(ok, f.ok);
    }
    EXPECT_EQ(Zeit_hh_nn_ss(Tag_01_01_2000 + 0.5), u"12:00:00"_s);
    EXPECT_EQ(Zeit_hh_nn_ss(Tag_01_01_2000 + (13 * 3600 + 5 * 60 + 9) / 86400.0), u"13:05:09"_s);
    // 0.999999 days is 86399.91 seconds; it shows as 23:59:59, so the seconds are cut rather than
    // rounded up to 24:00:00.
    EXPECT_EQ(Zeit_hh_nn_ss(Tag_01_01_2000 + 0.999999), u"23:59:59"_s);
}

TEST(Datum, Jahre) {
    bool ok = false;
    // Years are padded to four digits. Years outside 1..3000 give the marker "?.?.?" with ok
    // false.
    EXPECT_EQ(Jahr_vierstellig(24, &ok), u"0024"_s);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Jahr_vierstellig(3000, &ok), u"3000"_s);
    EXPECT_EQ(Jahr_vierstellig(0, &ok), u"?.?.?"_s);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Jahr_vierstellig(3001, &ok), u"?.?.?"_s);
    EXPECT_FALSE(ok);

    // A number of digits is read also beyond 3000, only 1..3000 is ok.
    const struct {
        QString text;
        int jahr;
        bool ok;
    } jahre[] = {
        {u"2026"_s, 2026, true},
        {u"0001"_s, 1, true},
        {u"3000"_s, 3000, true},
        {u"0"_s, 0, false},
        {u"3001"_s, 3001, false},
        {u"65535"_s, 65535, false},
        {u"2147483647"_s, 2147483647, false},
        {u"2147483648"_s, 0, false},
        {u"20a6"_s, 0, false},
        {QString(), 0, false},
        {u"+2026"_s, 0, false},
        {u"99999999999999999999"_s, 0, false},
    };
    // Jahr_lesen returns the read number even when ok is false (3001, 65535, int max). It returns
    // 0 when the text overflows int, holds a non-digit or a sign, or is null.
    for (const auto& j : jahre) {
        ok = !j.ok;
        EXPECT_EQ(Jahr_lesen(j.text, &ok), j.jahr) << j.text.toStdString();
        EXPECT_EQ(ok, j.ok) << j.text.toStdString();
    }

    // In the shown cases only exactly four digits pass; three or five digits, a minus or a comma
    // fail.
    EXPECT_TRUE(Jahr_pruefen(u"2026"_s));
    EXPECT_FALSE(Jahr_pruefen(u"026"_s));
    EXPECT_FALSE(Jahr_pruefen(u"20266"_s));
    EXPECT_FALSE(Jahr_pruefen(u"-202"_s));
    EXPECT_FALSE(Jahr_pruefen(u"20,6"_s));
}

TEST(Datum, SchaltjahreUndMonatslaengen) {
    for (int jahr : {2024, 2000, 2400, 4}) EXPECT_TRUE(Ist_Schaltjahr(jahr)) << jahr;
    // The test expects false for 0, -4 and 3200, years outside 1..3000, even though they are
    // divisible by 4 or 400.
    for (int jahr : {2025, 1900, 2100, 0, 3200, -4}) EXPECT_FALSE(Ist_Schaltjahr(jahr)) << jahr;

    EXPECT_EQ(Anzahl_Monattage_bestimmen(2, 2024), 29);
    EXPECT_EQ(Anzahl_Monattage_bestimmen(2, 2025), 28);
    // Year 0 is no leap year here, so February has 28 days.
    EXPECT_EQ(Anzahl_Monattage_bestimmen(2, 0), 28);
    const int laengen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int monat = 1; monat <= 12; ++monat)
        EXPECT_EQ(Anzahl_Monattage_bestimmen(monat, 2026), laengen[monat - 1]);
    // A month outside 1..12 gives 0 days rather than an error.
    EXPECT_EQ(Anzahl_Monattage_bestimmen(0, 2026), 0);
    EXPECT_EQ(Anzahl_Monattage_bestimmen(13, 2026), 0);
}

TEST(Datum, Wochentage) {
    // Index 0 is Monday: 01.01.2024 was a Monday, 01.02.2026 a Sunday (6) and 01.01.2026 a
    // Thursday (3).
    EXPECT_EQ(Wochentag_Monatserster(1, 2024), 0);
    EXPECT_EQ(Wochentag_Monatserster(2, 2026), 6);
    EXPECT_EQ(Wochentag_Monatserster(1, 2026), 3);
    // 255 marks a month outside 1..12 or a year outside 1..3000.
    EXPECT_EQ(Wochentag_Monatserster(13, 2024), 255);
    EXPECT_EQ(Wochentag_Monatserster(0, 2024), 255);
    EXPECT_EQ(Wochentag_Monatserster(1, 0), 255);
    EXPECT_EQ(Wochentag_Monatserster(1, 3001), 255);

    const char16_t* namen[] = {u"Montag",  u"Dienstag", u"Mittwoch", u"Donnerstag",
                               u"Freitag", u"Samstag",  u"Sonntag"};
    // 15.06.2026 is a Monday; adding 0.5 puts each probe at noon to show that the fraction does
    // not matter.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Wochentag_Name(Tag_15_06_2026 + i + 0.5), QString::fromUtf16(namen[i]));
    EXPECT_EQ(Wochentag_Name(Tag_01_01_2000), u"Samstag"_s);
    EXPECT_EQ(Wochentag_Name(NAN), QString());
}

TEST(Datum, Naechte) {
    const double erster = 46174;  // 01.06.2026
    const double dritter = erster + 2;
    // The order of the two dates does not matter.
    EXPECT_EQ(Naechte(dritter, erster), 2);
    EXPECT_EQ(Naechte(erster, dritter), 2);
    // From 23:00 on the 1st to 01:00 on the 3rd is only 1.08 days, yet 2 nights: the times are
    // dropped before counting.
    EXPECT_EQ(Naechte(erster + 23.0 / 24, dritter + 1.0 / 24), 2);
    EXPECT_EQ(Naechte(erster, erster + 0.9), 0);
    // A NaN date counts as 0 nights.
    EXPECT_EQ(Naechte(erster, NAN), 0);
}

TEST_F(Datumstext, NaechteTextUndJahresgrenzen) {
    // The texts are completed like Is_Datum ("26" becomes 2026). An invalid date such as 31.6. or
    // an empty one gives "?".
    EXPECT_EQ(Naechte_Text(u"3.6.26"_s, u"1.6.26"_s), u"2"_s);
    EXPECT_EQ(Naechte_Text(u"1.1.2025"_s, u"1.1.2026"_s), u"365"_s);
    EXPECT_EQ(Naechte_Text(u"1.6.26"_s, u"31.6.26"_s), u"?"_s);
    EXPECT_EQ(Naechte_Text(QString(), u"1.6.26"_s), u"?"_s);

    // 'N' gives 01.01. of the year (46188 − 165 = 46023) and 'S' gives 31.12. (46023 + 364). Other
    // letters, lowercase ones or year 0 give 0.0.
    EXPECT_EQ(Jahresgrenze(u'N', 2026), 46023.0);
    EXPECT_EQ(Jahresgrenze(u'S', 2026), 46387.0);
    EXPECT_EQ(Jahresgrenze(u'X', 2026), 0.0);
    EXPECT_EQ(Jahresgrenze(u'n', 2026), 0.0);
    EXPECT_EQ(Jahresgrenze(u'N', 0), 0.0);
}

}  // namespace
}  // namespace bw
