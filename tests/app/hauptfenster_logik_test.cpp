#include <gtest/gtest.h>

#include <QDir>

#include "app/hauptfenster_logik.h"
#include "storage/speicher.h"
#include "support/test_umgebung.h"

namespace bw {
namespace {

TEST(Eingabemodi, VorgabenZaehlerBleibtAnBisGleichVieleAusschaltungen) {
    Eingabemodi modi;
    bool rot = false;
    rot = modi.setzen(Maske::Vorgaben, true, rot);
    EXPECT_TRUE(rot);
    rot = modi.setzen(Maske::Vorgaben, true, rot);
    EXPECT_EQ(modi.Vorgaben_Zaehler(), 2);
    rot = modi.setzen(Maske::Vorgaben, false, rot);
    EXPECT_TRUE(rot) << "one group still in change mode";
    rot = modi.setzen(Maske::Vorgaben, false, rot);
    EXPECT_FALSE(rot);
    EXPECT_FALSE(modi.aktiv(Maske::Vorgaben));
}

TEST(Eingabemodi, ZaehlerBeginntNeuWennDasFensterNichtRotIst) {
    Eingabemodi modi;
    modi.setzen(Maske::Vorgaben, true, false);
    modi.setzen(Maske::Vorgaben, true, true);
    // Another mask painted the window back meanwhile: the counter restarts.
    EXPECT_TRUE(modi.setzen(Maske::Vorgaben, true, false));
    EXPECT_EQ(modi.Vorgaben_Zaehler(), 1);
    EXPECT_FALSE(modi.setzen(Maske::Vorgaben, false, true));
}

TEST(Eingabemodi, FewoUndGastFlagsDirekt) {
    Eingabemodi modi;
    EXPECT_TRUE(modi.setzen(Maske::FEWO, true, false));
    EXPECT_TRUE(modi.setzen(Maske::GAST, true, true));
    EXPECT_FALSE(modi.setzen(Maske::FEWO, false, true));
    EXPECT_TRUE(modi.aktiv(Maske::GAST));
}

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
    EXPECT_EQ(texte[2].size(), 52);

    std::vector<Gast_ZuordnRec__Typ> gaeste(2);
    gaeste[1].Gast_Name = QStringLiteral("Meier");
    gaeste[1].Gast_Vorname = QStringLiteral("Anna");
    EXPECT_EQ(Gast_Auswahl_Texte(gaeste), (QStringList{Bitte_Waehlen_Text(), QStringLiteral("Meier  Anna")}));
    EXPECT_EQ(Gast_Auswahl_Texte({}), QStringList{Bitte_Waehlen_Text()});
}

TEST(Standardvorgaben_Hinweis, TextMitPfadUndAllenTrennfolgen) {
    const QString text =
        Standardvorgaben_Hinweis(Vorgabendatei_Pfad(QStringLiteral("C:\\Belegwerk_Files\\System")));
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("    >>>>>>>>> Hinweis Standardvorgaben <<<<<<<<<\r\r\n"
                                       "Es konnte keine Vorgabendatei geladen werden!\r\r\n"
                                       "C:\\Belegwerk_Files\\System\\BSysFile.bwkS7\r\r\nSie arbeiten")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("ändern!\r\nDie Vorgabedaten werden anschließend automatisch "
                                     "gespeichert!\r\r\nHinweis:   Falls")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bereich \"VORGABEN\"!\r\r\r\nAnmerkung:   Eventuell")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Dieses gilt auch für die Ferienwohnungendatei!")));
}

TEST(Meldungsfeld, ZeilenAnLfGetrenntCrEntfaellt) {
    EXPECT_EQ(Meldungsfeld_Zeilen(QStringLiteral("a\n\rb\r\nc")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(Verzeichnis_waehlen, UebernimmtVerzeichnisUndNamenOhneErweiterung) {
    test::Testumgebung umgebung;
    QDir().mkpath(umgebung.wurzel() + QStringLiteral("/Daten"));
    QString verzeichnis = QStringLiteral("C:\\Belegwerk_Files\\Daten");
    QString name = QStringLiteral("BKundenFile");

    umgebung.meldungen.dateien = {std::nullopt};
    EXPECT_FALSE(Verzeichnis_waehlen(verzeichnis, name, QStringLiteral(".bwkG4")));
    EXPECT_EQ(verzeichnis, QStringLiteral("C:\\Belegwerk_Files\\Daten"));
    EXPECT_EQ(umgebung.meldungen.dateidialoge.value(0),
              umgebung.wurzel() + QStringLiteral("/Belegwerk_Files/Daten|*.bwkG4"));

    umgebung.meldungen.dateien = {umgebung.wurzel() + QStringLiteral("/Daten/Kunden.alt.bwkG4")};
    EXPECT_TRUE(Verzeichnis_waehlen(verzeichnis, name, QStringLiteral(".bwkG4")));
    EXPECT_EQ(verzeichnis, QStringLiteral("C:\\Daten\\"));
    EXPECT_EQ(name, QStringLiteral("Kunden.alt"));
}

}  // namespace
}  // namespace bw
