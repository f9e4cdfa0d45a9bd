#include <gtest/gtest.h>

#include "platform/drucker.h"
#include "printing/gitterdruck.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using Art = Aufzeichnender_Drucker::Eintrag::Art;

// 600 dpi printer, 100 dpi screen, scale 1: a screen pixel is 6 printer pixels, so a column
// of 100 is 601 pixels wide and a row of 20 is 121 high. The page is 4724 x 6780 pixels; with
// 10 mm margins the text area spans x 236 .. 4488, so seven columns fit beside each other.
class Gitterdruck : public ::testing::Test {
protected:
    void SetUp() override { Drucker_installieren(&drucker); }
    void TearDown() override { Drucker_installieren(nullptr); }

    static Druckgitter Gitter(int zeilen, int spalten) {
        Druckgitter g;
        for (int z = 0; z < zeilen; ++z) {
            QStringList zeile;
            for (int s = 0; s < spalten; ++s) zeile.append(u"%1/%2"_s.arg(z).arg(s));
            g.zellen.append(zeile);
            g.zeilenhoehen.append(20);
        }
        for (int s = 0; s < spalten; ++s) g.spaltenbreiten.append(100);
        g.schrift.groesse = 10;
        return g;
    }

    bool Drucken(const Druckgitter& g, double skala = 1.0) {
        return Gitter_drucken(g, seite, kf, {10, 10, 10, 10}, true, skala, 100);
    }

    const Aufzeichnender_Drucker::Eintrag* Zelltext(const QString& text) const {
        for (const auto& e : drucker.eintraege)
            if (e.art == Art::Text && e.text == text) return &e;
        return nullptr;
    }

    Aufzeichnender_Drucker drucker{600};
    Druckfelder_Typ seite;
    KopfFussZeile_Typ kf;
};

TEST_F(Gitterdruck, SpaltenDieNichtPassenKommenMitSpalte0AufDieNaechsteSeiteZeilenInBaendern) {
    ASSERT_TRUE(Drucken(Gitter(60, 10)));
    EXPECT_EQ(seite.Log.XL, 236);
    EXPECT_EQ(seite.Log.XR, 4488);
    const int zeilen_je_band = (seite.Log.YU - seite.Log.YO) / 121;  // 52
    ASSERT_LT(zeilen_je_band, 60);

    struct Fall {
        QString text;
        int seite;
        int x;  // left edge of the cell's text
    } faelle[] = {
        {u"0/0"_s, 1, 236 + 18},
        {u"0/6"_s, 1, 236 + 6 * 601 + 18},
        {u"0/7"_s, 2, 236 + 601 + 18},  // beside the repeated column 0
        {u"0/9"_s, 2, 236 + 3 * 601 + 18},
        {u"%1/0"_s.arg(zeilen_je_band - 1), 1, 236 + 18},
        {u"%1/0"_s.arg(zeilen_je_band), 3, 236 + 18},  // the second band
        {u"59/8"_s, 4, 236 + 2 * 601 + 18},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        const auto* e = Zelltext(f.text);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->seite, f.seite);
        EXPECT_EQ(e->punkte[0].x(), f.x);
        EXPECT_EQ(e->ausschnitt.left(), f.x);
    }
    EXPECT_EQ(drucker.seiten(), 4);
    EXPECT_EQ(drucker.eintraege.last().art, Art::Ende);

    // Column 0 of the first band stands on pages 1 and 2.
    int anzahl = 0;
    for (const auto& e : drucker.texte()) anzahl += e.text == u"3/0"_s;
    EXPECT_EQ(anzahl, 2);

    // A row: 121 high, the text 83 high centred in the cell less 6 pixels at top and bottom.
    const auto* zweite = Zelltext(u"1/0"_s);
    EXPECT_EQ(zweite->punkte[0].y(), seite.Log.YO + 121 + 6 + (109 - 83) / 2);
    EXPECT_EQ(zweite->schrift.groesse, 10);
}

TEST_F(Gitterdruck, FesteZeilenGrauGitterlinienNurMitLinienbreite) {
    Druckgitter g = Gitter(3, 2);
    g.fixfarbe = 0xC0C0C0;
    g.farbe = 0xFFFFFF;
    ASSERT_TRUE(Drucken(g));
    QList<Systemfarbe> farben;
    int rechtecke = 0;
    for (const auto& e : drucker.eintraege) {
        if (e.art == Art::Flaeche) farben.append(e.farbe);
        if (e.art == Art::Rechteck) ++rechtecke;
    }
    // Column 0 first: fixed row 0, rows 1 and 2; then column 1.
    EXPECT_EQ(farben, (QList<Systemfarbe>{0xC0C0C0, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xFFFFFF, 0xFFFFFF}));
    EXPECT_EQ(rechtecke, 1 + 6);  // the page frame and one per cell

    drucker.eintraege.clear();
    g.linienbreite = 0;
    ASSERT_TRUE(Drucken(g));
    rechtecke = 0;
    for (const auto& e : drucker.eintraege) rechtecke += e.art == Art::Rechteck;
    EXPECT_EQ(rechtecke, 1);
}

TEST_F(Gitterdruck, KopfUndSeitenfussJeSeiteMitFortlaufenderNummer) {
    kf.Kopf = {true, false, u"Übersicht"_s, u'M', u"Arial"_s, 0, 0, 10};
    kf.Fuss.vorhanden = true;
    kf.Fuss.Text_Mitte = u"Seite "_s;
    kf.Fuss.PageNr = 1;
    kf.Fuss.Page_NrArt_LMR = u'M';
    ASSERT_TRUE(Drucken(Gitter(60, 10)));
    QStringList fuesse, koepfe;
    for (const auto& e : drucker.texte()) {
        if (e.text.startsWith(u"Seite "_s)) fuesse.append(u"%1:%2"_s.arg(e.seite).arg(e.text));
        if (e.text == u"Übersicht"_s) koepfe.append(QString::number(e.seite));
    }
    EXPECT_EQ(seite.Log.YO, 236 + 83 + 42);  // the header's height and half of it
    EXPECT_EQ(fuesse, (QStringList{u"1:Seite 1"_s, u"2:Seite 2"_s, u"3:Seite 3"_s, u"4:Seite 4"_s}));
    EXPECT_EQ(koepfe, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
}

TEST_F(Gitterdruck, OhneMassstabOderAuftragKeinDruck) {
    EXPECT_FALSE(Drucken(Gitter(3, 2), 0.0));
    EXPECT_TRUE(drucker.eintraege.isEmpty());
    drucker.beginn_scheitert = true;
    EXPECT_FALSE(Drucken(Gitter(3, 2)));
    EXPECT_TRUE(drucker.texte().isEmpty());

    Druckgitter ohne_spalten = Gitter(3, 0);
    EXPECT_TRUE(Drucken(ohne_spalten));
    EXPECT_EQ(drucker.seiten(), 1);
}

TEST_F(Gitterdruck, EineZuBreiteSpalteUndEineZuHoheZeileKommenTrotzdemAufsPapier) {
    Druckgitter g = Gitter(2, 3);
    g.spaltenbreiten = {100, 900, 100};  // column 1 is wider than the text area
    g.zeilenhoehen = {20, 2000};
    ASSERT_TRUE(Drucken(g));
    for (const QString& t : {u"1/0"_s, u"1/1"_s, u"1/2"_s})
        EXPECT_NE(Zelltext(t), nullptr) << t.toStdString();
    // Two bands of: column 0; column 1 alone; column 0 with column 2.
    EXPECT_EQ(drucker.seiten(), 6);
}

}  // namespace
}  // namespace bw
