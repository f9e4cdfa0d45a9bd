#include "app/programmlauf.h"

#include <gtest/gtest.h>

#include <QDir>

#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// Start and end of a run: what the settings file holds afterwards and what the user is told.
TEST(Programmlauf, StartOhneDateienUndEndeMitFremdenWahrheitswerten) {
    Testumgebung umgebung;
    Speicher s;
    Programm_starten(s);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_TRUE(umgebung.meldungen.texte()[0].contains(u"Hinweis Standardvorgaben"_s));
    EXPECT_EQ(s.drucker().Gueltig, 1);

    // A foreign byte 2 in an option is written back as 1.
    s.system().Karteik_erlaubt.Wert = 2;
    s.system().Drucker_Einst.speichern.Wert = 2;
    ASSERT_TRUE(Programm_beenden(s));
    const QByteArray b = Datei_lesen(umgebung.host(System_Pfad()));
    ASSERT_EQ(b.size(), Satzgroesse_System);
    EXPECT_EQ(b.at(offsetof(System_File_Rec_Typ, Karteik_erlaubt)), 1);
    EXPECT_EQ(b.at(offsetof(System_File_Rec_Typ, Drucker_Einst.speichern)), 1);
    EXPECT_EQ(Datei_lesen(umgebung.host(Drucker_Pfad())).size(), Satzgroesse_Drucker);

    // The next start reads them without a notice; "laden" is set at every start.
    umgebung.meldungen.leeren();
    Speicher zweiter;
    zweiter.system().Drucker_Einst.laden = false;
    Programm_starten(zweiter);
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
    EXPECT_TRUE(zweiter.system().Karteik_erlaubt);
    EXPECT_TRUE(zweiter.system().Drucker_Einst.laden);
}

TEST(Programmlauf, EndeZeigtJedeDateiDieNichtGeschriebenWerdenKonnte) {
    Testumgebung umgebung;
    Speicher s;
    Programm_starten(s);
    umgebung.meldungen.leeren();
    // A directory where each file should be: neither can be replaced.
    ASSERT_TRUE(QDir().mkpath(umgebung.host(System_Pfad())));
    ASSERT_TRUE(QDir().mkpath(umgebung.host(Drucker_Pfad())));

    EXPECT_FALSE(Programm_beenden(s));
    const QStringList texte = umgebung.meldungen.texte();
    ASSERT_EQ(texte.size(), 2);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    EXPECT_TRUE(texte[0].startsWith(u"Die Datei konnte nicht gespeichert werden!\r\r\n"_s + System_Pfad() +
                                    u"\r\r\n"_s));
    EXPECT_GT(texte[0].size(),
              (u"Die Datei konnte nicht gespeichert werden!\r\r\n"_s + System_Pfad()).size() + 3)
        << "the reason follows";
    EXPECT_TRUE(texte[1].startsWith(u"Die Datei konnte nicht gespeichert werden!\r\r\n"_s + Drucker_Pfad()));

    // Without the wish to keep the printer settings only the settings file is tried.
    umgebung.meldungen.leeren();
    s.system().Drucker_Einst.speichern = false;
    EXPECT_FALSE(Programm_beenden(s));
    EXPECT_EQ(umgebung.meldungen.texte().size(), 1);
}

}  // namespace
}  // namespace bw::test
