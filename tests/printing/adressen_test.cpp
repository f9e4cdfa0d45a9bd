#include "printing/adressen.h"
#include "printing/zeilendrucker.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/qt_ausgaben.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

Adr__MassAngaben_Rec_Typ Standard() {
    Adr__MassAngaben_Rec_Typ v;
    Adressen_Standardwerte(v);
    return v;
}

TEST(Adressen, EtikettengroesseDerStandardwerte) {
    const Adr__MassAngaben_Rec_Typ v = Standard();
    EXPECT_EQ(Etikettenmass_Text(200, v.Etik.Anz_Horizontal, v.Etik.Steg_Hor, v.Etik.R_L, v.Etik.R_R),
              u"62,65 mm"_s);
    EXPECT_EQ(Etikettenmass_Text(287, v.Etik.Anz_Vertikal, v.Etik.Steg_Vert, v.Etik.R_O, v.Etik.R_U),
              u"32,70 mm"_s);
    EXPECT_EQ(Etikettenmass_Text(287, 0, 1, 8, 10.4), u"0,00 mm"_s);
    // Half to even: 2.5 px becomes 2, 3.5 px becomes 4.
    EXPECT_EQ(Pixel_mm(2.5 * 25.4 / 300, 300), 2);
    EXPECT_EQ(Pixel_mm(3.5 * 25.4 / 300, 300), 4);
    EXPECT_EQ(Pixel_mm(25.4, 600), 600);
}

// Which address goes on which label (0 = blank) of which page, for a 3 x 8 sheet.
std::vector<std::vector<int>> Seiten(int start, int adressen) {
    Adr__MassAngaben_Rec_Typ v = Standard();
    v.Etik.Etikett_StartNr = static_cast<quint16>(start);
    std::vector<std::vector<int>> seiten;
    for (const Etikettenplatz& e : Etikettenplan(v.Etik, 300, 2480, 3508, adressen)) {
        if (e.seite >= static_cast<int>(seiten.size())) seiten.emplace_back();
        seiten.back().push_back(e.zeile >= 1 && e.zeile <= adressen ? e.zeile : 0);
    }
    return seiten;
}

TEST(Adressen, EtikettenplanSeiteFuerSeite) {
    const auto zehn = Seiten(1, 10);
    ASSERT_EQ(zehn.size(), 1u);
    EXPECT_EQ(zehn[0][0], 1);
    EXPECT_EQ(zehn[0][9], 10);
    EXPECT_EQ(zehn[0][10], 0);
    EXPECT_EQ(Seiten(1, 24).size(), 1u) << "the 24th label holds the last address";
    const auto fuenfundzwanzig = Seiten(1, 25);
    ASSERT_EQ(fuenfundzwanzig.size(), 2u);
    EXPECT_EQ(fuenfundzwanzig[1][0], 25);

    // Start at label 5: labels 1..4 stay blank, address 1 is the second label of row 2.
    const auto ab_fuenf = Seiten(5, 24);
    ASSERT_EQ(ab_fuenf.size(), 2u);
    EXPECT_EQ(ab_fuenf[0][3], 0);
    EXPECT_EQ(ab_fuenf[0][4], 1);
    EXPECT_EQ(ab_fuenf[0][23], 20);
    EXPECT_EQ(ab_fuenf[1][3], 24);
    // Start 4 with three across: the whole first row stays blank.
    EXPECT_EQ(Seiten(4, 2)[0][3], 1);
    // A start number off the first sheet (an old settings file) begins with the first label.
    for (int start : {0, 25}) {
        const auto seiten = Seiten(start, 2);
        ASSERT_EQ(seiten.size(), 1u) << start;
        EXPECT_EQ(seiten[0][0], 1) << start;
    }

    // Positions: across first, then down, with the gaps between labels.
    Adr__MassAngaben_Rec_Typ v = Standard();
    const auto plan = Etikettenplan(v.Etik, 300, 2480, 3508, 3);
    EXPECT_EQ(plan[0].x, Pixel_mm(6.0, 300));
    EXPECT_EQ(plan[1].x, plan[0].x + plan[0].breite + Pixel_mm(2.5, 300));
    EXPECT_EQ(plan[3].y, plan[0].y + plan[0].hoehe + Pixel_mm(1.0, 300));
    // No labels at all: no plan, no endless loop.
    v.Etik.Anz_Horizontal = 0;
    EXPECT_TRUE(Etikettenplan(v.Etik, 300, 2480, 3508, 5).empty());
}

TEST(Adressen, BriefmodusEineAdresseJeSeite) {
    Adr__MassAngaben_Rec_Typ v = Standard();
    const Adr_Etik_Typ brief = Briefgeometrie(v);
    const auto plan = Etikettenplan(brief, 300, 2480, 3508, 3);
    ASSERT_EQ(plan.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plan[i].seite, i);
        EXPECT_EQ(plan[i].zeile, i + 1);
        EXPECT_EQ(plan[i].x, Pixel_mm(25.1, 300));
        EXPECT_EQ(plan[i].y, Pixel_mm(45.1, 300));
    }
}

TEST(Adressen, ZeilenEinesEtiketts) {
    auto gast = std::make_unique<KundenDaten_Typ>();
    std::memset(gast.get(), 0, sizeof(KundenDaten_Typ));
    gast->Adr.Anrede = 1;
    gast->Adr.BriefAnrede = 1;
    gast->Adr.Titel = 1;
    gast->Adr.Name.setzen(u"Meier"_s);
    gast->Adr.Strasse.setzen(u"Lindenallee"_s);
    gast->Adr.PLZ.setzen(u"20095"_s);
    gast->Adr.Ort.setzen(u"Hamburg"_s);
    Fehler_Anzahl_Rec_Typ fehler;
    const Adresszeile z = Adresszeile_bilden(*gast, fehler);
    EXPECT_TRUE(z.name.startsWith(u"  Meier"_s)) << "no first name: two blanks first";
    EXPECT_EQ(fehler.Vorname, 1);
    EXPECT_EQ(fehler.Nr, 1);
    EXPECT_EQ(fehler.Name, 0);
    const QStringList teile = z.anreden.split(AnrTitel_Trenner());
    ASSERT_EQ(teile.size(), 3);
    ASSERT_FALSE(teile[1].isEmpty());

    Adr__MassAngaben_Rec_Typ v = Standard();
    v.Strs.KopfZeile.setzen(QString());  // line 2 on but empty: left out
    auto zeilen = Etikettzeilen(v, z);
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0].text, u"Absendername, Straße 123, Plz Ort"_s);
    EXPECT_EQ(zeilen[0].punkte, 7);
    EXPECT_EQ(zeilen[1].text, teile[2] + u' ' + teile[1] + u' ');
    EXPECT_EQ(zeilen[4].text, u"20095  Hamburg"_s);
    EXPECT_TRUE(zeilen[4].fett);

    // Title in front of the name, alternative texts for lines 5 and 6.
    v.Schalter.CBox_Was_Z3_Plus_Titel = false;
    v.Schalter.CBox_was_Titel_plus_Z4 = true;
    v.Schalter.CBox_Statt_Straße_Nr = true;
    v.Schalter.CBox_Statt_Plz_Ort = true;
    zeilen = Etikettzeilen(v, z);
    EXPECT_TRUE(zeilen[2].text.endsWith(u"  Meier"_s));
    EXPECT_TRUE(zeilen[2].text.startsWith(teile[1] + u' '));
    EXPECT_EQ(zeilen[3].text, u"Zeile 5:   z. B. für Labelausgaben"_s);

    // A cell without separator is the normal salutation alone.
    v = Standard();
    v.Schalter.CBox_Art_NormAnrede = true;
    v.Schalter.CBox_Art_Adressenanrede = false;
    v.Schalter.CBox_Was_Z3_Plus_Titel = false;
    Adresszeile ohne = z;
    ohne.anreden = u"Familie"_s;
    EXPECT_EQ(Etikettzeilen(v, ohne)[2].text, u"Familie "_s);
}

}  // namespace
}  // namespace bw
