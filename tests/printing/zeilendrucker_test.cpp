/*
 * Checks the line printer against the recording printer at 600 dpi: millimetre-to-pixel rounding,
 * the standard page and tab codes, column pieces at tab stops, wrapping, page breaks, header and
 * footer, frames, paragraphs, rules, the packed position, and the stop on a text area too narrow
 * for one character. The fixture resets the global print parameter record and starts a job. rec
 * refers to that same global record, so whatever the print calls change in it can be read
 * directly. Expected pixel values are derived from the page geometry given in the comments.
 */
#include <gtest/gtest.h>

#include "platform/drucker.h"
#include "printing/zeilendrucker.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using Art = Aufzeichnender_Drucker::Eintrag::Art;
// Splits a line into pieces: the first goes to the left edge and each further piece to the next
// tab stop.
const QChar BS = Spaltentrenner;

// At 600 dpi on the recording printer the standard page has the text area
// (591, 472) .. (4486, 6424); a 10 pt character is 41 x 83 pixels, an 8 pt one 33 x 66.
class Zeilendrucker : public ::testing::Test {
protected:
    void SetUp() override {
        Drucker_installieren(&drucker);
        // Resetting the global record keeps the footer, tabs and position of a previous test out
        // of this one.
        Druck_Param() = {};
        ASSERT_TRUE(Druckbeginn());
    }
    void TearDown() override { Drucker_installieren(nullptr); }

    // Only the printed strings, in the order they were recorded.
    QStringList Texte() const {
        QStringList liste;
        for (const auto& e : drucker.texte()) liste.append(e.text);
        return liste;
    }

    test::Testumgebung umgebung;
    Aufzeichnender_Drucker drucker{600};
    // Bound to the global record, which SetUp resets before each test.
    DruckParameter_Rec& rec = Druck_Param();
};

TEST(Einheiten, UmrechnungMitDerAufloesungRundetHalbeZurGeradenZahl) {
    struct Fall {
        double mm;
        int r;
        int px;
    } faelle[] = {
        {0.381, 300, 4},  {0.635, 300, 8},  {0.889, 300, 10},  {1.143, 300, 14},  {25.4, 300, 300},
        {0.1905, 600, 4}, {0.3175, 600, 8}, {0.4445, 600, 10}, {0.5715, 600, 14}, {25.4, 600, 600},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.mm << " mm bei " << f.r);
        // At 300 dpi, 0.381 mm is 4.5 pixels and rounds to 4, and 0.635 mm is 7.5 and rounds to 8;
        // 0.889 and 1.143 mm give 10.5 and 13.5, which round to 10 and 14; at 600 dpi half the
        // lengths give the same pixels.
        EXPECT_EQ(Pixel_mm(f.mm, f.r), f.px);
    }
    struct Zehntel {
        int t;
        int r;
        int px;
    } zehntel[] = {{250, 300, 295}, {250, 600, 591}, {5, 600, 12}, {5, 300, 6}, {20, 600, 47}, {0, 600, 0}};
    for (const auto& f : zehntel) {
        SCOPED_TRACE(testing::Message() << f.t << " Zehntel bei " << f.r);
        // 250 tenths are 25 mm, 295.3 pixels at 300 dpi; 5 tenths at 600 dpi are 11.8 pixels,
        // rounded to 12.
        EXPECT_EQ(Pixel_zehntelmm(f.t, f.r), f.px);
    }
    // 10 mm at 300 dpi are 118.1 pixels.
    EXPECT_EQ(Pixel_ganze_mm(10, 300), 118);
    EXPECT_EQ(Runden(2.5), 2);
    EXPECT_EQ(Runden(3.5), 4);
}

TEST(Einheiten, StandardseiteUndTabcodesBeiBeidenAufloesungen) {
    struct Fall {
        int r;
        Rectangle_Typ log;
        QString code;
        QChar art;
        int position;
    } faelle[] = {
        {600, {591, 472, 4486, 6424}, QStringLiteral("L005"), u'L', 709},
        {600, {591, 472, 4486, 6424}, QStringLiteral("R175"), u'R', 4725},
        {600, {591, 472, 4486, 6424}, QStringLiteral("M100"), u'M', 2953},
        {300, {295, 236, 2242, 3211}, QStringLiteral("L005"), u'L', 354},
        {300, {295, 236, 2242, 3211}, QStringLiteral("R175"), u'R', 2362},
        {300, {295, 236, 2242, 3211}, QStringLiteral("Rxy"), u'R', 295},  // no number: 0 mm
        {300, {295, 236, 2242, 3211}, QString(), u'L', 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.code.toStdString() << " bei " << f.r);
        Aufzeichnender_Drucker d(f.r);
        Drucker_installieren(&d);
        DruckParameter_Rec rec;
        Druckseite_Standard(rec);
        // X999 fills the first stop, so the tested code lands in Tab[1].
        Tabs_setzen(rec, {QStringLiteral("X999"), f.code});
        // At 600 dpi the left edge is 25 mm = 591 pixels and the top 20 mm = 472; at 300 dpi they
        // are 295 and 236.
        EXPECT_EQ(rec.Dr_F.Log.XL, f.log.XL);
        EXPECT_EQ(rec.Dr_F.Log.YO, f.log.YO);
        EXPECT_EQ(rec.Dr_F.Log.XR, f.log.XR);
        EXPECT_EQ(rec.Dr_F.Log.YU, f.log.YU);
        // A code's number is millimetres from the left edge: L005 is 591 + 118 = 709, R175 is 591
        // + 4134 = 4725 and M100 is 591 + 2362 = 2953.
        EXPECT_EQ(rec.Tab[1].Art, f.art);
        EXPECT_EQ(rec.Tab[1].Position, f.position);
        // Stops that were never set stay at position 0.
        EXPECT_EQ(rec.Tab[9].Position, 0);
        Drucker_installieren(nullptr);
    }
}

TEST_F(Zeilendrucker, StueckeStehenAnIhrenTabstopps) {
    const QStringList tabs = {u"R175"_s, u"L050"_s, u"M100"_s};
    struct Fall {
        const char* name;
        QString zeile;
        QStringList tabs;
        QList<QPoint> orte;
        QStringList texte;
    } faelle[] = {
        {"links und rechtsbuendig", u"A"_s + BS + u"B"_s, tabs, {{591, 472}, {4684, 472}}, {u"A"_s, u"B"_s}},
        {"leeres Mittelstueck",
         u"A"_s + BS + BS + u"C"_s,
         {u"L005"_s, u"L050"_s},
         {{591, 472}, {1772, 472}},
         {u"A"_s, u"C"_s}},
        {"zentriert",
         u"A"_s + BS + u"MMM"_s,
         {u"M100"_s},
         {{591, 472}, {2953 - 61, 472}},
         {u"A"_s, u"MMM"_s}},
        {"Stopp links vom laufenden x",
         u"A"_s + BS + u"B"_s + BS + u"C"_s,
         tabs,
         {{591, 472}, {4684, 472}, {4684, 472}},
         {u"A"_s, u"B"_s, u"C"_s}},
        {"ungesetzter Stopp steht bei 0",
         u"A"_s + BS + u"B"_s + BS + u"C"_s,
         {u"L005"_s},
         {{591, 472}, {709, 472}, {709, 472}},
         {u"A"_s, u"B"_s, u"C"_s}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Druckseite_Standard(rec);
        Tabs_setzen(rec, f.tabs);
        drucker.eintraege.clear();
        ASSERT_TRUE(Zeile_drucken(rec, u' ', f.zeile));
        const auto texte = drucker.texte();
        ASSERT_EQ(texte.size(), f.texte.size());
        for (qsizetype i = 0; i < texte.size(); ++i) {
            EXPECT_EQ(texte[i].text, f.texte[i]);
            // B is one 41-pixel character right-aligned at R175, so it starts at 4725 − 41 = 4684;
            // the empty middle piece uses L005, so C takes L050 at 1772; "MMM" is 123 wide and
            // starts 61 left of M100; in the last two cases C's stop lies left of where B ends,
            // and C is expected at B's x.
            EXPECT_EQ(texte[i].punkte[0], f.orte[i]);
        }
        // Each line advances the position by one 83-pixel line and returns x to the left edge.
        EXPECT_EQ(rec.Dr_F.Pos.YO, 472 + 83);
        EXPECT_EQ(rec.Dr_F.Pos.XL, 591);
    }
}

TEST_F(Zeilendrucker, UmbruchAmLetztenBlankSonstVorDemErstenZeichenDasNichtPasst) {
    // 95 characters of 41 pixels fill the text area of 3895 pixels exactly.
    struct Fall {
        const char* name;
        QString text;
        QStringList zeilen;
    } faelle[] = {
        {"ohne Blank", QString(100, u'x'), {QString(95, u'x'), QString(5, u'x')}},
        {"am Blank", QString(90, u'a') + u' ' + QString(10, u'b'), {QString(90, u'a'), QString(10, u'b')}},
        {"passt genau", QString(95, u'x'), {QString(95, u'x')}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Druckseite_Standard(rec);
        drucker.eintraege.clear();
        ASSERT_TRUE(Zeile_drucken(rec, u' ', f.text));
        // The 101 characters of "am Blank" break at the blank, which is printed on neither line.
        EXPECT_EQ(Texte(), f.zeilen);
        const auto texte = drucker.texte();
        // Each wrapped line starts at the left edge, one 83-pixel line below the previous one.
        for (qsizetype i = 0; i < texte.size(); ++i)
            EXPECT_EQ(texte[i].punkte[0], QPoint(591, 472 + 83 * int(i)));
    }
}

TEST_F(Zeilendrucker, SeitenumbruchNachDerLetztenZeileDieUeberDemUnterenRandEndet) {
    // A line starting at y moves the position to y + 83; a new page begins once it passes 6424 - 83.
    for (int i = 1; i <= 72; ++i) ASSERT_TRUE(Zeile_drucken(rec, u' ', QString::number(i)));
    const auto texte = drucker.texte();
    ASSERT_EQ(texte.size(), 72);
    EXPECT_EQ(texte[70].seite, 1);
    EXPECT_EQ(texte[70].punkte[0], QPoint(591, 472 + 70 * 83));
    EXPECT_EQ(texte[71].seite, 2);
    EXPECT_EQ(texte[71].punkte[0], QPoint(591, 472));
    Druckende();
    EXPECT_FALSE(drucker.druckt());
    // Ending the job leaves both pages in the recording.
    EXPECT_EQ(drucker.seiten(), 2);
}

TEST_F(Zeilendrucker, FusszeileZaehltDieSeitennummerUndKopfzeileStehtUeberDemText) {
    Fusszeile_setzen(rec, true, u'M', 1, {}, QStringLiteral("Seite "), QStringLiteral("Belegwerk"));
    rec.KF_Zeile.Kopf = {true,      false, QStringLiteral("Liste"), u'R', QStringLiteral("Arial"), 0,
                         Stil_Fett, 12};
    // At 71 lines per page, 150 lines fill two pages and eight lines of a third.
    for (int i = 1; i <= 150; ++i) ASSERT_TRUE(Zeile_drucken(rec, u' ', QStringLiteral("Zeile")));
    QStringList fuss;
    for (const auto& e : drucker.texte()) {
        if (e.text == QStringLiteral("Zeile")) {
            EXPECT_EQ(e.schrift.groesse, 10);  // the body font comes back after footer and header
            continue;
        }
        // Every text except the body lines is collected as page, text, x, y and size.
        fuss.append(QString::number(e.seite) + u'|' + e.text + u'|' + QString::number(e.punkte[0].x()) +
                    u'|' + QString::number(e.punkte[0].y()) + u'|' + QString::number(e.schrift.groesse));
    }
    // Footer at 6424 + 47; the line of 35 "_" is 66 high; "Seite n" (231 wide) is centred at
    // 591 + Round(1947.5) - Round(115.5); "Belegwerk" ends at the right edge; the header lies
    // two of its lines (2 x 100) above the text area.
    const QStringList erwartet = {
        u"1|"_s + QString(35, u'_') + u"|591|6471|8"_s,
        u"1|Seite 1|2423|6537|8"_s,
        u"1|Belegwerk|4189|6537|8"_s,
        u"1|Liste|4236|272|12"_s,
        u"2|"_s + QString(35, u'_') + u"|591|6471|8"_s,
        u"2|Seite 2|2423|6537|8"_s,
        u"2|Belegwerk|4189|6537|8"_s,
        u"2|Liste|4236|272|12"_s,
        u"3|"_s + QString(35, u'_') + u"|591|6471|8"_s,
        u"3|Seite 3|2423|6537|8"_s,
        u"3|Belegwerk|4189|6537|8"_s,
        u"3|Liste|4236|272|12"_s,
    };
    // "Seite n" is 7 × 33 = 231 wide, and "Belegwerk" is 9 × 33 = 297 wide, so it starts at 4486 −
    // 297 = 4189; the header's y is 472 − 200 = 272.
    EXPECT_EQ(fuss, erwartet);
    // After three pages the counter holds the number the next page would get.
    EXPECT_EQ(rec.KF_Zeile.Fuss.PageNr, 4);
    Druckende();
    // Ending the job switches the footer off again.
    EXPECT_FALSE(Druck_Param().KF_Zeile.Fuss.vorhanden);
}

TEST_F(Zeilendrucker, RahmenDerModiAmSeitenanfang) {
    // Mode 'D' draws its frames only for a line that starts at the top of the page.
    ASSERT_TRUE(Zeile_drucken(rec, u'D', QStringLiteral("x")));
    ASSERT_TRUE(Zeile_drucken(rec, u'D', QStringLiteral("y")));  // not at the top: no frame
    QList<QList<QPoint>> zuege;
    QList<int> breiten;
    for (const auto& e : drucker.eintraege) {
        if (e.art != Art::Linienzug) continue;
        zuege.append(e.punkte);
        breiten.append(e.stift.breite);
    }
    // Max is (0, 0, 4722, 6778); the text frame lies 47 pixels outside the text area.
    const QList<QList<QPoint>> erwartet = {
        {{0, 0}, {4719, 0}, {4719, 6775}, {0, 6775}},
        {{20, 20}, {4700, 20}, {4700, 6756}, {20, 6756}},
        {{40, 40}, {4681, 40}, {4681, 6737}, {40, 6737}},
        {{544, 425}, {4532, 425}, {4532, 6470}, {544, 6470}},
    };
    // Each frame's right and bottom edges lie its inset plus its pen width inside the maximum:
    // 4722 − 3 = 4719, 4722 − 20 − 2 = 4700, 4722 − 40 − 1 = 4681; the text frame runs from 591 −
    // 47 = 544 to 4486 + 47 − 1 = 4532.
    EXPECT_EQ(zuege, erwartet);
    EXPECT_EQ(breiten, (QList<int>{3, 2, 1, 1}));
    // The pen is back at width 1 after the frames.
    EXPECT_EQ(drucker.stift().breite, 1);
}

TEST_F(Zeilendrucker, AbsaetzeWerdenAusZeilenZusammengesetzt) {
    struct Fall {
        const char* name;
        QStringList zeilen;
        QStringList gedruckt;
        int zeilenzahl;
    } faelle[] = {
        {"Wort und Blank, dann Punkt",
         {u"Erste Zeile "_s, u"zweite Zeile.  "_s},
         {u"Erste Zeile zweite Zeile."_s},
         1},
        {"zwei Punkte enden nicht", {u"Ende.."_s, u"weiter!"_s}, {u"Ende..weiter!"_s}, 1},
        {"Leerzeile endet, Rest bleibt", {u"Satz:"_s, u"   "_s, u"ohne Ende"_s}, {u"Satz:"_s}, 2},
        {"i. endet nicht", {u"Abs. i."_s, u"Ende."_s}, {u"Abs. i.Ende."_s}, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Druckseite_Standard(rec);
        drucker.eintraege.clear();
        // The given lines are joined into paragraphs, and each finished paragraph is printed as
        // one wrapped line.
        ASSERT_TRUE(Text_drucken(rec, f.zeilen));
        EXPECT_EQ(Texte(), f.gedruckt);
        // In the blank-line case the position moves by two lines, for "Satz:" and the empty line,
        // while "ohne Ende" has no ending and is not printed.
        EXPECT_EQ(rec.Dr_F.Pos.YO, 472 + 83 * f.zeilenzahl);
    }
}

TEST_F(Zeilendrucker, LinienUndTrennlinien) {
    rec.Dr_F.Pos.YO = 1000;
    Trennlinie(rec, 2, 100);
    QList<QList<QPoint>> linien;
    for (const auto& e : drucker.eintraege)
        if (e.art == Art::Linie) linien.append(e.punkte);
    // inset 10 mm = 236 pixels, 0.5 mm = 12 pixels apart
    EXPECT_EQ(linien, (QList<QList<QPoint>>{{{827, 1000}, {4250, 1000}}, {{827, 1012}, {4250, 1012}}}));
    // After the two rules the position is at the inset left edge and on the lower rule.
    EXPECT_EQ(rec.Dr_F.Pos.XL, 827);
    EXPECT_EQ(rec.Dr_F.Pos.YU, 1012);
    drucker.eintraege.clear();
    Linie_ziehen(rec, 100, 200, 100, 900, 4, 3, 10);
    // Three entries are recorded; the third is the line, moved to x 120 and drawn with width 4,
    // and the pen returns to width 1 afterwards.
    ASSERT_EQ(drucker.eintraege.size(), 3);
    EXPECT_EQ(drucker.eintraege[2].punkte, (QList<QPoint>{{120, 200}, {120, 900}}));
    EXPECT_EQ(drucker.eintraege[2].stift.breite, 4);
    EXPECT_EQ(drucker.stift().breite, 1);
}

TEST_F(Zeilendrucker, PositionWirdInZweiSechzehnBitHaelftenGepackt) {
    // y goes into the upper 16 bits and x into the lower; reading packs the current x, here 4000,
    // with the unchanged y.
    Position_setzen(rec, (1234u << 16) | 567u);
    EXPECT_EQ(rec.Dr_F.Pos.XL, 567);
    EXPECT_EQ(rec.Dr_F.Pos.YO, 1234);
    rec.Dr_F.Pos.XL = 4000;
    EXPECT_EQ(Position_lesen(rec), (1234u << 16) | 4000u);
}

TEST_F(Zeilendrucker, TextbereichOhnePlatzFuerEinZeichenBeendetDenDruckMitWarnung) {
    Fusszeile_setzen(rec, false, u'M', 1, {}, u"Seite "_s, {});
    Druckseite_einrichten(rec, 1000, 20, 150, 995, 200);  // text area narrower than one character
    // The line is refused, nothing is printed, the job ends with an abort entry, the footer is
    // switched off and one message gives the reason.
    EXPECT_FALSE(Zeile_drucken(rec, u' ', u"Text"_s));
    EXPECT_TRUE(drucker.texte().isEmpty());
    EXPECT_FALSE(drucker.druckt());
    EXPECT_EQ(drucker.eintraege.last().art, Art::Abbruch);
    EXPECT_FALSE(rec.KF_Zeile.Fuss.vorhanden);
    EXPECT_EQ(
        umgebung.meldungen.texte(),
        QStringList{u"Der Druck wurde abgebrochen:\r\r\nDer Textbereich der Seite ist zu schmal für ein "
                    u"einziges Zeichen."_s});
    // An empty line still fits.
    EXPECT_TRUE(Zeile_drucken(rec, u' ', QString()));
}

}  // namespace
}  // namespace bw
