#include "app/programmlauf.h"
#include "platform/drucker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>

#include "ablage/ablage.h"
#include "app/standardvorgaben.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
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
    // The standard spa-tax tables end in 2019: the notice asks for the current year's.
    EXPECT_TRUE(umgebung.meldungen.texte()[0].endsWith(
        u"Dieses gilt auch für die Ferienwohnungendatei!\r\r\r\nKurbeiträge:   Für das aktuelle Jahr 2026 "
        u"ist "
        u"noch keine Kurbeitragstabelle eingetragen (vorhanden: 2014 bis 2019). Bitte tragen Sie die "
        u"Kurbeiträge "
        u"für 2026 im Bereich \"VORGABEN\" ein, sonst berechnet der Kurbeitragsrechner 0,00 EUR!"_s))
        << umgebung.meldungen.texte()[0].toStdString();
    EXPECT_EQ(s.drucker().Gueltig, 1);

    // A foreign byte 2 in an option is written back as 1.
    s.system().Karteik_erlaubt.Wert = 2;
    s.system().Drucker_Einst.speichern.Wert = 2;
    ASSERT_TRUE(Programm_beenden(s));
    const QByteArray b = Datei_lesen(umgebung.host(System_Pfad()));
    ASSERT_EQ(b.size(), Satzgroesse_System);
    EXPECT_EQ(b.mid(offsetof(System_File_Rec_Typ, Vers_Nr), 31),
              QByteArray("\x1eSysFile ab Vers. 5.5.08 (Beta)"));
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
    EXPECT_TRUE(texte[0].startsWith(u"Die Datei konnte nicht gespeichert werden!\r\r\n"_s +
                                    Pfad_fuer_Meldung(System_Pfad()) + u"\r\r\n"_s));
    EXPECT_GT(
        texte[0].size(),
        (u"Die Datei konnte nicht gespeichert werden!\r\r\n"_s + Pfad_fuer_Meldung(System_Pfad())).size() + 3)
        << "the reason follows";
    EXPECT_TRUE(texte[1].startsWith(u"Die Datei konnte nicht gespeichert werden!\r\r\n"_s +
                                    Pfad_fuer_Meldung(Drucker_Pfad())));

    // Without the wish to keep the printer settings only the settings file is tried.
    umgebung.meldungen.leeren();
    s.system().Drucker_Einst.speichern = false;
    EXPECT_FALSE(Programm_beenden(s));
    EXPECT_EQ(umgebung.meldungen.texte().size(), 1);
}

// A settings file that is not one whole record is copied aside before the first write.
TEST(Programmlauf, BeschaedigteVorgabendateiWirdVorDemSchreibenGesichert) {
    auto satz = std::make_unique<System_File_Rec_Typ>();
    Standardvorgaben_setzen(*satz, 46000);
    satz->MwSt.MwSt_Satz_Miete = 5.5;
    const QByteArray ganz = Bytes(*satz);
    const struct {
        const char* fall;
        QByteArray inhalt;
        bool geladen;
    } faelle[] = {
        {"leer", QByteArray(), false},
        {"zu kurz", ganz.left(100), false},
        {"zu lang", ganz + QByteArray(50, 'z'), true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Testumgebung umgebung;
        Datei_schreiben(umgebung.host(System_Pfad()), f.inhalt);
        const QString sicherung = u"C:\\Belegwerk_Files\\System\\BSysFile.BwkBAK"_s;
        Speicher s;
        ASSERT_TRUE(Programm_starten(s));
        ASSERT_EQ(umgebung.meldungen.texte().size(), 1);
        const QString hinweis = umgebung.meldungen.texte()[0];
        EXPECT_TRUE(hinweis.endsWith(u"Die bisherige Datei wurde gesichert als:\r\n"_s +
                                     Pfad_fuer_Meldung(sicherung)))
            << hinweis.toStdString();
        EXPECT_EQ(hinweis.contains(u"Hinweis Standardvorgaben"_s), !f.geladen);
        EXPECT_EQ(s.system().MwSt.MwSt_Satz_Miete, f.geladen ? 5.5 : 7.0);
        ASSERT_TRUE(Programm_beenden(s));
        EXPECT_EQ(Datei_lesen(umgebung.host(sicherung)), f.inhalt);
        EXPECT_EQ(Datei_lesen(umgebung.host(System_Pfad())).size(), Satzgroesse_System);

        // The next damaged start keeps the first copy and takes the next name.
        Datei_schreiben(umgebung.host(System_Pfad()), QByteArray(3, 'k'));
        Speicher zweiter;
        ASSERT_TRUE(Programm_starten(zweiter));
        EXPECT_EQ(Datei_lesen(umgebung.host(sicherung)), f.inhalt);
        EXPECT_EQ(Datei_lesen(umgebung.host(u"C:\\Belegwerk_Files\\System\\BSysFile_2.BwkBAK"_s)),
                  QByteArray(3, 'k'));
    }
}

// The settings are written back to the path stored in them; a damaged one is never used.
TEST(Programmlauf, UngueltigerEigenerPfadWirdDurchDenStandardErsetzt) {
    const struct {
        QString pfad;
        QString name;
        bool gueltig;
    } faelle[] = {
        {u"C:\\Belegwerk_Files\\System"_s, u"BSysFile"_s, true},
        {u"D:\\Vorgaben"_s, u"Meine"_s, true},
        {u"/srv/belegwerk"_s, u"BSysFile"_s, true},
        {u"Vorgaben\\System"_s, u"BSysFile"_s, false},
        {u"..\\..\\irgendwo"_s, u"BSysFile"_s, false},
        {u"C:\\Daten\\..\\..\\x"_s, u"BSysFile"_s, false},
        {u"C:Daten"_s, u"BSysFile"_s, false},
        {u"C:\\Da\x01ten"_s, u"BSysFile"_s, false},
        {QString(), u"BSysFile"_s, false},
        {u"C:\\Belegwerk_Files\\System"_s, u"..\\BSysFile"_s, false},
        {u"C:\\Belegwerk_Files\\System"_s, QString(), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString() + " / " + f.name.toStdString());
        Testumgebung umgebung;
        auto satz = std::make_unique<System_File_Rec_Typ>();
        Standardvorgaben_setzen(*satz, 46000);
        satz->Datei.Sys__File_Pfad_self.setzen(f.pfad);
        satz->Datei.Sys__File_Name_self.setzen(f.name);
        Datei_schreiben(umgebung.host(System_Pfad()), Bytes(*satz));
        Speicher s;
        ASSERT_TRUE(Programm_starten(s));
        EXPECT_EQ(umgebung.meldungen.texte().size(), f.gueltig ? 0 : 1);
        if (f.gueltig) {
            EXPECT_EQ(s.system().Datei.Sys__File_Pfad_self.text(), f.pfad);
            EXPECT_EQ(s.system().Datei.Sys__File_Name_self.text(), f.name);
            continue;
        }
        EXPECT_TRUE(umgebung.meldungen.texte()[0].startsWith(
            u"Der in den Vorgaben gespeicherte Pfad der Vorgabendatei ist ungültig:\r\r\n"_s));
        // Changed again after the start, it is mended before the write as well.
        s.system().Datei.Sys__File_Pfad_self.setzen(f.pfad);
        s.system().Datei.Sys__File_Name_self.setzen(f.name);
        const QStringList vorher = QDir(umgebung.wurzel()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString arbeitsverzeichnis = QDir::currentPath();
        const QStringList dort = QDir(arbeitsverzeichnis).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ASSERT_TRUE(Programm_beenden(s));
        EXPECT_EQ(QDir(umgebung.wurzel()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
        EXPECT_EQ(QDir(arbeitsverzeichnis).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), dort);
        const QByteArray geschrieben = Datei_lesen(umgebung.host(System_Pfad()));
        ASSERT_EQ(geschrieben.size(), Satzgroesse_System);
        EXPECT_NE(geschrieben, Bytes(*satz)) << "written anew at the default place";
    }
}

// A second program on the files of the same installation is told and does not start.
TEST(Programmlauf, ZweitesProgrammAufDenselbenDateienStartetNicht) {
    Testumgebung umgebung;
    auto erste = std::make_unique<Programmsperre>();
    Speicher s1;
    ASSERT_TRUE(Programm_starten(s1, erste.get()));
    umgebung.meldungen.leeren();

    Programmsperre zweite;
    Speicher s2;
    EXPECT_FALSE(Programm_starten(s2, &zweite));
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    EXPECT_EQ(
        umgebung.meldungen.texte()[0],
        u"Belegwerk läuft bereits mit diesen Dateien!\r\r\nC:\\Belegwerk_Files\\System\\Belegwerk.lock ("_s +
            umgebung.wurzel() +
            u"/Belegwerk_Files/System/Belegwerk.lock)\r\r\n"
            u"Ein zweites Programm auf denselben Dateien könnte Datensätze überschreiben; dieses "
            u"Programm wird beendet."_s);

    // Once the first one has ended, the next start works.
    erste.reset();
    Programmsperre dritte;
    Speicher s3;
    EXPECT_TRUE(Programm_starten(s3, &dritte));
}

// The store opens at start beside the settings file and stays open; one that cannot be opened is
// told once with path and reason, and the start goes on as without it.
TEST(Programmlauf, AblageOeffnetBeimStartOderWirdEinmalGemeldet) {
    const QString pfad = u"C:\\Belegwerk_Files\\System\\Belegwerk.db"_s;
    {
        Testumgebung umgebung;
        Speicher s;
        Ablage ablage;
        ASSERT_TRUE(Programm_starten(s, nullptr, nullptr, &ablage));
        EXPECT_EQ(Ablage_Pfad(s), pfad);
        EXPECT_TRUE(ablage.offen());
        EXPECT_EQ(ablage.pfad(), umgebung.host(pfad));
        // Only the notice about the standard settings of a first start.
        ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
        EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Info);
        ASSERT_TRUE(ablage.einstellungen_aendern(u"Rechnung"_s, {{u"Name"_s, u"Anna"_s}}).ok());
    }
    const struct {
        const char* fall;
        std::function<bool(const QString&)> anlegen;
        QString grund;
    } faelle[] = {
        {"Verzeichnis", [](const QString& host) { return QDir().mkpath(host); },
         u"Der Pfad ist ein Verzeichnis, keine Datei."_s},
        {"keine Datenbank",
         [](const QString& host) {
             QFile f(host);
             return QDir().mkpath(QFileInfo(host).path()) && f.open(QIODevice::WriteOnly) &&
                    f.write(QByteArray(5000, 'x')) == 5000;
         },
         u"Die Datei ist keine lesbare Datenbank: file is not a database"_s},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Testumgebung umgebung;
        ASSERT_TRUE(f.anlegen(umgebung.host(pfad)));
        Speicher s;
        Ablage ablage;
        EXPECT_TRUE(Programm_starten(s, nullptr, nullptr, &ablage));
        EXPECT_FALSE(ablage.offen());
        ASSERT_EQ(umgebung.meldungen.eintraege.size(), 2);
        EXPECT_TRUE(umgebung.meldungen.texte()[0].contains(u"Hinweis Standardvorgaben"_s));
        EXPECT_EQ(umgebung.meldungen.eintraege[1].art, Meldungsart::Warnung);
        EXPECT_EQ(
            umgebung.meldungen.texte()[1],
            u"Die Datenbank kann nicht geöffnet werden!\r\r\n"_s + Pfad_fuer_Meldung(pfad) + u"\r\r\n"_s +
                f.grund +
                u"\r\nBelegwerk arbeitet ohne sie weiter; alles, was die Satzdateien halten, bleibt nutzbar."_s);
        // The rest of the start ran: the printer settings are there, and the run ends as always.
        EXPECT_EQ(s.drucker().Gueltig, 1);
        EXPECT_TRUE(Programm_beenden(s));
    }
}

}  // namespace
}  // namespace bw::test

namespace bw {
namespace {

// The printer's state at start is what every section starts with, and what the printer is put
// back to at exit.
TEST(Programmlauf, DruckerstandVomStartGiltBisZumEnde) {
    test::Testumgebung umgebung;
    Aufzeichnender_Drucker drucker(300, {QStringLiteral("Laser"), QStringLiteral("PDF")});
    Drucker_installieren(&drucker);
    {
        Speicher speicher;
        ASSERT_TRUE(Programm_starten(speicher));
        EXPECT_EQ(speicher.drucker().Gueltig, 1);
        drucker.Drucker_waehlen(1);
        drucker.Ausrichtung_setzen(Ausrichtung::Querformat);
        Programm_beenden(speicher);
    }
    EXPECT_EQ(drucker.Druckerindex(), 0);
    EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::Hochformat);
    Drucker_installieren(nullptr);
}

}  // namespace
}  // namespace bw
