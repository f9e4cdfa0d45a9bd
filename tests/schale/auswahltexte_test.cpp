/*
 * Checks the picker texts for flats and guests. The "please choose" line comes first, then one
 * text per further record with its two names joined by two blanks. An empty guest list still gives
 * the prompt line.
 */
#include "schale/auswahltexte.h"

#include <gtest/gtest.h>

#include "storage/listen.h"

namespace bw {
namespace {

TEST(Auswahltexte, BitteWaehlenZuerstUndHoechstens52Zeichen) {
    std::vector<Fewo_ZuordnRec_Typ> fewos(3);
    fewos[1].HausName = QStringLiteral("Haus Düne");
    fewos[1].FewoName = QStringLiteral("Whg 1");
    fewos[2].HausName = QString(25, QLatin1Char('H'));
    fewos[2].FewoName = QString(25, QLatin1Char('F'));
    const QStringList texte = Fewo_Auswahl_Texte(fewos);
    ASSERT_EQ(texte.size(), 3);
    EXPECT_EQ(texte[0], QStringLiteral("  - - -   Bitte Wählen   - - -"));
    EXPECT_EQ(texte[1], QStringLiteral("Haus Düne  Whg 1"));
    // 25 H, two blanks and 25 F make 52 characters, the upper bound the test name states.
    EXPECT_EQ(texte[2].size(), 52);

    std::vector<Gast_ZuordnRec__Typ> gaeste(2);
    gaeste[1].Gast_Name = QStringLiteral("Meier");
    gaeste[1].Gast_Vorname = QStringLiteral("Anna");
    EXPECT_EQ(Gast_Auswahl_Texte(gaeste), (QStringList{Bitte_Waehlen_Text(), QStringLiteral("Meier  Anna")}));
    EXPECT_EQ(Gast_Auswahl_Texte({}), QStringList{Bitte_Waehlen_Text()});
}

}  // namespace
}  // namespace bw
