#include <gtest/gtest.h>

#include "import/trennung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

TEST(Trennzeichen, ErkennungNachHaeufigkeitUndReihenfolge) {
    struct Fall {
        QString zeile;
        QString feld;
        int felder;
    };
    const Fall faelle[] = {
        {u"Name;Vorname;Ort"_s, u";"_s, 3},
        {u"Name;Vorname;Ort;"_s, u";"_s, 4},
        {u"a\tb;c\td;e"_s, u"\t"_s, 3},  // as many tabs as semicolons: the tab
        {u"a,b,c;d"_s, u","_s, 3},
        {u"NameVornameOrt"_s, QString(QChar(0)), 1},         // no candidate: code 0
        {u"Preis µ"_s, u" "_s, 2},                           // the blank comes before µ
        {u"\"Name;Vorname\",\"Ort\",\"PLZ\""_s, u","_s, 3},  // quoted parts do not count
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile.toStdString());
        Trennzeichen_Fund fund;
        ASSERT_TRUE(Trennzeichen_erkennen(f.zeile, fund));
        EXPECT_EQ(fund.Feld, f.feld);
        EXPECT_EQ(fund.Felderanzahl, f.felder);
    }
    // Without quote handling the quote is the most frequent character.
    Trennzeichen_Fund fund;
    ASSERT_TRUE(Trennzeichen_erkennen(u"\"a\";\"b\""_s, fund, false));
    EXPECT_EQ(fund.Feld, u"\""_s);
    // An empty line changes nothing.
    fund = {u";"_s, 7};
    EXPECT_FALSE(Trennzeichen_erkennen(QString(), fund));
    EXPECT_EQ(fund.Felderanzahl, 7);
}

TEST(Trennzeichen, CodeNotation) {
    const std::pair<QString, QString> faelle[] = {
        {u"#9"_s, u"\t"_s},
        {u"#59"_s, u";"_s},
        {u"x#59y"_s, u"x;y"_s},
        {u"#"_s, u"#"_s},
        {u"#a"_s, u"#a"_s},
        {u"#34#34"_s, u"\"#34"_s},  // only the first
        {u"#315"_s, u";"_s},
        {u";"_s, u";"_s},
        {u"#0"_s, QString(QChar(0))},
        {u"#0059"_s, u";"_s},
        {u"#150"_s, u"\u2013"_s},  // Windows-1252 codes: the dash, the euro sign, …
        {u"#128"_s, u"€"_s},
        {u"#159"_s, u"\u0178"_s},
        {u"#406"_s, u"\u2013"_s},
        {u"#129"_s, QString(QChar(0x81))},  // … and a code without a character keeps its own
        {u"#99999999999999999999999"_s, QString(QChar(char16_t(99999999 % 256)))},
    };
    for (const auto& [ein, aus] : faelle) {
        SCOPED_TRACE(ein.toStdString());
        EXPECT_EQ(Code_Notation(ein), aus);
    }
}

TEST(Zerlegen, ElementeMitUndOhneSequenzen) {
    const Trennz_Typ semikolon{{}, u";"_s, {}};
    const Trennz_Typ anfuehrung{u"\""_s, u";"_s, u"\""_s};
    const Trennz_Typ ohne_feld{{}, {}, {}};
    const Trennz_Typ klammern{u"["_s, u";"_s, u"]"_s};
    struct Fall {
        QString zeile;
        Trennz_Typ trennz;
        QStringList elemente;
    };
    const Fall faelle[] = {
        {u"Name;Vorname;Ort"_s, semikolon, {u"Name"_s, u"Vorname"_s, u"Ort"_s}},
        {u"Name;Vorname;Ort;"_s, semikolon, {u"Name"_s, u"Vorname"_s, u"Ort"_s}},  // trailing: none
        {u";a"_s, semikolon, {QString(), u"a"_s}},                                 // leading: empty first
        {u"a;;b"_s, semikolon, {u"a"_s, QString(), u"b"_s}},
        {u" a ; b "_s, semikolon, {u" a "_s, u" b "_s}},  // no trimming
        {QString(), semikolon, {}},
        {u"a;b"_s, ohne_feld, {u"a;b"_s}},
        {u"\"a;b\""_s, anfuehrung, {u"a"_s, u"b"_s}},
        {u"a;b\""_s, anfuehrung, {}},        // no leading quote
        {u"\"a;b"_s, anfuehrung, {}},        // no end sequence
        {u"\"a\";\"b\""_s, anfuehrung, {}},  // the first end sequence is not at the end
        {u"[a;b]"_s, klammern, {u"a"_s, u"b"_s}},
        {u"[a;b];"_s, klammern, {}},
        // Quotes, unless a sequence is the quote: separators inside, "" inside, quotes removed.
        {u"\"Müller; Hans\";Borkum"_s, semikolon, {u"Müller; Hans"_s, u"Borkum"_s}},
        {u"\"Er sagte \"\"Ja\"\"\";x"_s, semikolon, {u"Er sagte \"Ja\""_s, u"x"_s}},
        {u"12\" Pizza;x"_s, semikolon, {u"12\" Pizza"_s, u"x"_s}},  // a quote inside stays
        {u"\"offen;bis zum Ende"_s, semikolon, {u"offen;bis zum Ende"_s}},
        {u"[\"a;b\";c]"_s, klammern, {u"a;b"_s, u"c"_s}},
        {u";a;b"_s, {u";"_s, u";"_s, {}}, {u"a"_s, u"b"_s, QString()}},  // counted with the start
        {u"]"_s, {{}, u";"_s, u"]"_s}, {}},                              // only the end sequence
        {u"x]"_s, {{}, u";"_s, u"]"_s}, {u"x"_s}},
        {u"[]"_s, klammern, {QString()}},  // nothing between the sequences: one empty element
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile.toStdString());
        EXPECT_EQ(Zeile_zerlegen(f.zeile, f.trennz), f.elemente);
    }
}

TEST(Zerlegen, LangeZeilenVerlierenKeineElemente) {
    QStringList teile;
    for (int i = 0; i < 400; ++i) teile.append(u"Element_"_s + QString::number(i));
    const QString zeile = teile.join(u';') + u';' + QString(70000, u'x');
    const QStringList elemente = Zeile_zerlegen(zeile, {{}, u";"_s, {}});
    ASSERT_EQ(elemente.size(), 401);
    EXPECT_EQ(elemente[399], u"Element_399"_s);
    EXPECT_EQ(elemente[400].size(), 70000);
}

}  // namespace
}  // namespace bw
