/*
 * Tests the text helpers for German-style numbers: cleaning blanks, dashes and dots, checking
 * amounts, percentages and truth words, rounding to the 6-byte real format, and converting between
 * text and numbers with comma decimals and thousands dots. Most checkers take the text by
 * reference, rewrite it when it passes and leave it unchanged when it fails, so each case compares
 * both the result and the text afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

TEST(Textreinigung, BlanksStricheUndPunkte) {
    // Only spaces count as blanks: the tab survives both removing and trimming, and trimming a
    // text of spaces alone gives a null string.
    EXPECT_EQ(Ohne_Blanks(u" 1 2 \t3 "_s), u"12\t3"_s);
    EXPECT_EQ(Blanks_trimmen(u"  \ta b  "_s), u"\ta b"_s);
    EXPECT_EQ(Blanks_trimmen(u"   "_s), QString());
    EXPECT_EQ(Ohne_Striche(u"DE-12_34-5"_s), u"DE12345"_s);
    EXPECT_EQ(Ohne_Punkte(u"1.234.567,8"_s), u"1234567,8"_s);
    EXPECT_TRUE(Nur_Blanks(u"   "_s));
    EXPECT_FALSE(Nur_Blanks(QString()));
    EXPECT_FALSE(Nur_Blanks(u" a "_s));
    EXPECT_FALSE(Nur_Blanks(u"\t"_s));
}

struct Zahlpruefung {
    const char16_t* eingabe;
    bool reell, positiv, ganz, natuerlich;
    const char16_t* danach;  // text after Is_Reelle_Zahl
};

TEST(Zahlpruefung, ReelleGanzeUndNatuerlicheZahlen) {
    // Thousands dots are refused here, and spaces inside the number are dropped. A leading comma
    // gains a 0 after the sign. A plus before a minus counts as negative, while a minus before a
    // plus or two minuses fail.
    const Zahlpruefung faelle[] = {
        {u"1.234,5", false, false, false, false, u"1.234,5"},
        {u"12 , 5", true, true, false, false, u"12,5"},
        {u",5", true, true, false, false, u"0,5"},
        {u"-,5", true, false, false, false, u"-0,5"},
        {u"+,5", true, true, false, false, u"+0,5"},
        {u"1,2,3", false, false, false, false, u"1,2,3"},
        {u"+", false, false, false, false, u"+"},
        {u"", false, false, false, false, u""},
        {u",", false, false, false, false, u","},
        {u"+-5", true, false, true, false, u"+-5"},
        {u"-+5", false, false, false, false, u"-+5"},
        {u"--5", false, false, false, false, u"--5"},
        {u" 4 2 ", true, true, true, true, u"42"},
        {u"+7", true, true, true, true, u"+7"},
        {u"-7", true, false, true, false, u"-7"},
        {u"5,", true, true, false, false, u"5,"},
        {u"1e5", false, false, false, false, u"1e5"},
        {u"\u0661\u0662", false, false, false, false, u"\u0661\u0662"},  // digits of another script
    };
    for (const auto& f : faelle) {
        const QString eingabe = QString::fromUtf16(f.eingabe);
        SCOPED_TRACE(eingabe.toStdString());
        QString text = eingabe;
        EXPECT_EQ(Is_Reelle_Zahl(text), f.reell);
        EXPECT_EQ(text, QString::fromUtf16(f.danach));
        text = eingabe;
        EXPECT_EQ(Is_Reelle_Zahl_positiv(text), f.positiv);
        text = eingabe;
        EXPECT_EQ(Is_Ganze_Zahl(text), f.ganz);
        text = eingabe;
        EXPECT_EQ(Is_Natuerlich_Zahl(text), f.natuerlich);
    }
}

struct Normalisierung {
    const char16_t* eingabe;
    bool ok;
    const char16_t* danach;
};

TEST(Zahlpruefung, BetragPruefen) {
    // Betrag_pruefen drops thousands dots and writes exactly two decimals, cutting rather than
    // rounding, so -2,999 becomes -2,99. Unlike Is_Reelle_Zahl, it accepts -+5, as -5,00.
    const Normalisierung faelle[] = {
        {u"1.234,5", true, u"1234,50"}, {u"3", true, u"3,00"},
        {u"-2,999", true, u"-2,99"},    {u"abc", false, u"abc"},
        {u",5", true, u"0,50"},         {u"-,5", true, u"-0,50"},
        {u" 1 2 ", true, u"12,00"},     {u"7,", true, u"7,00"},
        {u"--5", false, u"--5"},        {u"-", false, u"-"},
        {u"-+5", true, u"-5,00"},       {u"1,2,3", false, u"1,2,3"},
    };
    for (const auto& f : faelle) {
        QString text = QString::fromUtf16(f.eingabe);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Betrag_pruefen(text), f.ok);
        EXPECT_EQ(text, QString::fromUtf16(f.danach));
    }
}

TEST(Zahlpruefung, ProzentPruefen) {
    // Percentages must not be negative. They keep their own decimals up to four, cutting the rest
    // (12,345678 gives 12,3456), and gain no trailing zeros.
    const Normalisierung faelle[] = {
        {u"12,345678", true, u"12,3456"}, {u"-5", false, u"-5"},   {u"1.000", true, u"1000"},
        {u"7,5", true, u"7,5"},           {u",25", true, u"0,25"}, {u"x", false, u"x"},
    };
    for (const auto& f : faelle) {
        QString text = QString::fromUtf16(f.eingabe);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Prozent_pruefen(text), f.ok);
        EXPECT_EQ(text, QString::fromUtf16(f.danach));
    }
}

TEST(Real48, RundetAufVierzigBinaerstellen) {
    // The result keeps fewer mantissa bits, so 2.3 moves away from the nearest double, by the same
    // amount for either sign.
    EXPECT_EQ(Real48_runden(2.3), 2.2999999999992724);
    EXPECT_EQ(Real48_runden(-2.3), -2.2999999999992724);
    // Round to nearest: cutting the mantissa would give 0.09999999999990905.
    EXPECT_EQ(Real48_runden(0.1), 0.10000000000002274);
    // Values that fit exactly, up to the integer 1099511627775, come back unchanged. A value too
    // small for the format becomes 0, and infinity stays infinite.
    for (double genau : {0.0, 12.5, -19.0, 1099511627775.0, 0.25}) EXPECT_EQ(Real48_runden(genau), genau);
    EXPECT_EQ(Real48_runden(1e-40), 0.0);
    EXPECT_TRUE(std::isinf(Real48_runden(INFINITY)));
}

// Text_als_Zahl returns the Real48-rounded value: 2,3 gives the same double as Real48_runden(2.3).
// Any text that fails as a real number gives 0, and so do thousands dots and values too large for
// the format. Betrag_als_Zahl is the one that accepts thousands dots.
TEST(Zahlwert, TextAlsZahl) {
    const struct {
        const char16_t* text;
        double wert;
    } faelle[] = {
        {u"2,3", 2.2999999999992724},
        {u" 12 , 5 ", 12.5},
        {u",5", 0.5},
        {u"-,5", -0.5},
        {u"+-5", -5.0},
        {u"5,", 5.0},
        {u"abc", 0.0},
        {u"1.234,5", 0.0},
        {u"", 0.0},
        {u"1000000000000000000000000000000000000000", 0.0},  // beyond a 6-byte real
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.text).toStdString());
        EXPECT_EQ(Text_als_Zahl(QString::fromUtf16(f.text)), f.wert);
    }
    EXPECT_EQ(Betrag_als_Zahl(u"1.234,5"_s), 1234.5);
    EXPECT_EQ(Betrag_als_Zahl(u"-1.000,25"_s), -1000.25);
}

TEST(Zahlwert, TextAlsGanzzahl) {
    // A decimal comma, a letter or a value above the int range gives 0, while +-3 reads as -3.
    EXPECT_EQ(Text_als_Ganzzahl(u" 42 "_s), 42);
    EXPECT_EQ(Text_als_Ganzzahl(u"-7"_s), -7);
    EXPECT_EQ(Text_als_Ganzzahl(u"+-3"_s), -3);
    EXPECT_EQ(Text_als_Ganzzahl(u"1,5"_s), 0);
    EXPECT_EQ(Text_als_Ganzzahl(u"x1"_s), 0);
    EXPECT_EQ(Text_als_Ganzzahl(u"2147483647"_s), 2147483647);
    EXPECT_EQ(Text_als_Ganzzahl(u"99999999999"_s), 0);
}

TEST(Wahrheitswert, WoerterUndErgebnis) {
    // Spaces are removed and case is ignored. W, t and 1 read as true; f and 0 read as false. On
    // failure the text stays stripped and upper-cased, as ja turning into JA shows.
    const Normalisierung faelle[] = {
        {u" wahr ", true, u"true"},  {u"W", true, u"true"},         {u"t r u e", true, u"true"},
        {u"1", true, u"true"},       {u"t", true, u"true"},         {u"0", true, u"false"},
        {u"Falsch", true, u"false"}, {u"f", true, u"false"},        {u"FALSE", true, u"false"},
        {u"ja", false, u"JA"},       {u" n e i n", false, u"NEIN"}, {u"2", false, u"2"},
    };
    for (const auto& f : faelle) {
        QString text = QString::fromUtf16(f.eingabe);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Wahrheitswert_lesen(text), f.ok);
        EXPECT_EQ(text, QString::fromUtf16(f.danach));
    }
    EXPECT_TRUE(Ist_wahr(u"true"_s));
    EXPECT_FALSE(Ist_wahr(u"TRUE"_s));
    EXPECT_FALSE(Ist_wahr(u" true"_s));
}

TEST(Zahlformat, ZahlFormatieren) {
    // Mode '<' drops trailing zeros up to the given number of decimals, while mode '=' always
    // writes that many. Halves round away from zero: -2.5 gives -3 and 0.125 gives 0,13. A
    // negative result that rounds to zero loses its sign, and a negative count acts as 0.
    const struct {
        char16_t modus;
        int stellen;
        double wert;
        const char16_t* text;
    } faelle[] = {
        {u'<', 4, 2.5, u"2,5"},
        {u'<', 4, 3, u"3"},
        {u'=', 2, 1234567.891, u"1.234.567,89"},
        {u'=', 2, -1234.5, u"-1.234,50"},
        {u'=', 2, 0, u"0,00"},
        {u'<', 4, 0, u"0"},
        {u'<', 2, 100, u"100"},
        {u'=', 0, 999.5, u"1.000"},
        {u'=', 0, -2.5, u"-3"},
        {u'=', 2, 0.125, u"0,13"},
        {u'=', 2, 999.995, u"1.000,00"},
        // Rounded at 15 significant digits first: 1.005 is 1.00499999999999989... in binary.
        {u'=', 2, 1.005, u"1,01"},
        {u'<', 4, 2.12345, u"2,1235"},
        {u'=', 2, -0.001, u"0,00"},
        {u'<', 4, 0.00005, u"0,0001"},
        {u'=', 3, 123456789012.3456, u"123.456.789.012,346"},
        {u'=', 2, 1e15, u"1.000.000.000.000.000,00"},
        {u'=', 20, 1.0 / 3, u"0,3333333333333"},  // at most 13 decimals
        {u'=', -1, 7.4, u"7"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << char(f.modus) << ' ' << f.stellen << ' ' << f.wert);
        EXPECT_EQ(Zahl_formatieren(QChar(f.modus), f.stellen, f.wert), QString::fromUtf16(f.text));
    }
}

TEST(Zahlformat, BetragProzentUndZahlText) {
    // Zahl_Text(2, 4, x) writes at least two and at most four decimals, so 1.23456 gives 1,2346,
    // and the Real48 error of 2,3 vanishes in 2,30.
    EXPECT_EQ(Betrag_Text(1234.5), u"1.234,50"_s);
    EXPECT_EQ(Betrag_Text(Betrag_als_Zahl(u"1.234,56"_s)), u"1.234,56"_s);
    EXPECT_EQ(Prozent_Text(7), u"7"_s);
    EXPECT_EQ(Prozent_Text(12.5), u"12,5"_s);
    EXPECT_EQ(Prozent_Text(12.34567), u"12,3457"_s);
    EXPECT_EQ(Zahl_Text(2, 4, 5), u"5,00"_s);
    EXPECT_EQ(Zahl_Text(2, 4, 2.3), u"2,30"_s);
    EXPECT_EQ(Zahl_Text(2, 4, Text_als_Zahl(u"2,3"_s)), u"2,30"_s);
    EXPECT_EQ(Zahl_Text(2, 4, 1.23456), u"1,2346"_s);
    EXPECT_EQ(Zahl_Text(2, 4, 1234), u"1.234,00"_s);
}

TEST(Zahlformat, Tausenderpunkte) {
    EXPECT_EQ(Tausenderpunkte(1234567), u"1.234.567"_s);
    EXPECT_EQ(Tausenderpunkte(999), u"999"_s);
    EXPECT_EQ(Tausenderpunkte(1000), u"1.000"_s);
    EXPECT_EQ(Tausenderpunkte(0), u"0"_s);
    EXPECT_EQ(Tausenderpunkte(-123456), u"-123.456"_s);
}

TEST(Farbtext, HexUndNormieren) {
    // Colours are written as $ and at least six upper-case hex digits; wider values are not cut.
    EXPECT_EQ(Farbe_Hex(0xFF0000), u"$FF0000"_s);
    EXPECT_EQ(Farbe_Hex(0x80), u"$000080"_s);
    EXPECT_EQ(Farbe_Hex(0x12345678), u"$12345678"_s);

    // Normalising accepts the text with or without $ and in either case, pads it to six digits and
    // upper-cases it. Anything invalid, including nine digits or a sign, returns 0, sets ok to
    // false and leaves the text alone.
    bool ok = false;
    QString text = u"ff"_s;
    EXPECT_EQ(Farbe_Hex_normieren(text, &ok), 0xFFu);
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, u"$0000FF"_s);
    text = u"$00ff00"_s;
    EXPECT_EQ(Farbe_Hex_normieren(text, &ok), 0xFF00u);
    EXPECT_EQ(text, u"$00FF00"_s);
    for (const QString& falsch : {u"xyz"_s, u"$"_s, QString(), u"123456789"_s, u"-1"_s}) {
        text = falsch;
        EXPECT_EQ(Farbe_Hex_normieren(text, &ok), 0u);
        EXPECT_FALSE(ok) << falsch.toStdString();
        EXPECT_EQ(text, falsch);
    }
}

TEST(Steuer, NettoUndSteuerAusBrutto) {
    // The rate is a percentage already contained in the gross: 119 at 19 splits into 100 net and
    // 19 tax, and a rate of 0 keeps the whole gross as net.
    EXPECT_DOUBLE_EQ(Netto_aus_Brutto(19, 119), 100);
    EXPECT_DOUBLE_EQ(Steuer_aus_Brutto(19, 119), 19);
    EXPECT_DOUBLE_EQ(Netto_aus_Brutto(7, 53.5), 50);
    EXPECT_DOUBLE_EQ(Steuer_aus_Brutto(7, 53.5), 3.5);
    EXPECT_DOUBLE_EQ(Netto_aus_Brutto(0, 80), 80);
    EXPECT_DOUBLE_EQ(Steuer_aus_Brutto(0, 80), 0);
}

}  // namespace
}  // namespace bw
