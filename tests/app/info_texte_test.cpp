#include "app/info_texte.h"

#include <gtest/gtest.h>

#include "support/qt_ausgaben.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

TEST(InfoTexte, ProgrammlisteInDerVorgegebenenFolge) {
    const QStringList liste = Programmliste();
    ASSERT_EQ(liste.size(), 11);
    EXPECT_EQ(liste[0], u"        Hilfsprogramme:"_s);
    EXPECT_TRUE(liste[1].startsWith(u"==="_s));
    EXPECT_TRUE(liste[2].startsWith(u"Verlaufsleser"_s) && liste[2].endsWith(u"Protokollausgabe"_s));
    EXPECT_TRUE(liste[5].startsWith(u"Umsetzer"_s) && liste[5].endsWith(u"Datenkonvertierung"_s));
    EXPECT_EQ(liste[6], u"         für spezielle Upgrades"_s);
    EXPECT_TRUE(liste[8].startsWith(u"Einleser"_s) && liste[8].endsWith(u"Datenimport"_s));
    EXPECT_TRUE(liste[9].endsWith(u"aus Fremdprogrammen"_s));
    EXPECT_TRUE(liste[10].startsWith(u"___"_s));
    EXPECT_EQ(Versionstext(), u"Version: 5.6.06 (Beta) "_s);
    // The guide fits a printed line.
    for (const QString& zeile : Nutzungsbedingungen_und_Kurzanleitung())
        EXPECT_LE(zeile.size(), 100) << zeile.toStdString();
}

}  // namespace
}  // namespace bw
