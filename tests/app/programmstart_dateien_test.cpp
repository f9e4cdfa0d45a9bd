// The start of the main program with files that are damaged, no files at all, or paths that
// lead elsewhere: every such file is kept (copied aside or never written) and named.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include <sys/stat.h>

#include "app/programmlauf.h"
#include "app/standardvorgaben.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "printing/druckereinstellungen.h"
#include "storage/datensperre.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

QByteArray Vorgabensatz(const std::function<void(System_File_Rec_Typ&)>& aendern = {}) {
    auto satz = std::make_unique<System_File_Rec_Typ>();
    Standardvorgaben_setzen(*satz, 46000);
    if (aendern) aendern(*satz);
    return Bytes(*satz);
}

QString Druckersicherung() { return u"C:\\Belegwerk_Files\\System\\BPrinterFile1.BwkBAK"_s; }

// A damaged printer file is copied aside and told; the defaults are used, and written at the
// end over the damaged file only because the copy exists.
TEST(Programmstart, BeschaedigteDruckerdateiWirdGesichertUndGemeldet) {
    auto gueltig = std::make_unique<Drucker_Datei_Rec_Typ>();
    Druckervorgaben_Standard(*gueltig);
    QByteArray ungueltig = Bytes(*gueltig);
    ungueltig[0] = 7;  // the first Word is not 1
    const struct {
        const char* fall;
        QByteArray inhalt;
        QStringList anfaenge;
    } faelle[] = {
        {"zu kurz",
         QByteArray(40, 'g'),
         {u"Die Druckerdatei ist beschädigt; es gelten die Standardeinstellungen!\r\r\n"
          u"<Datei>\r\r\nSie ist 40 statt 2336 Bytes lang.\r\nDie bisherige Datei wurde gesichert als:\r\n<Sicherung>"_s}},
        {"ungültig",
         ungueltig,
         {u"Achtung!\r\r\nDie Druckerinitialisierungsdatei ist ungültig!\r\r\nBitte Programm beenden und die "
          u"Druckerdatei löschen der umbenennen!"_s,
          u"Die Druckerdatei ist beschädigt; es gelten die Standardeinstellungen!\r\r\n<Datei>"
          u"\r\r\nSie enthält keine gültigen Druckereinstellungen.\r\nDie bisherige Datei wurde "
          u"gesichert "
          u"als:\r\n<Sicherung>"_s}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Testumgebung umgebung;
        Datei_schreiben(umgebung.host(System_Pfad()), Vorgabensatz());
        Datei_schreiben(umgebung.host(Drucker_Pfad()), f.inhalt);
        Speicher s;
        ASSERT_TRUE(Programm_starten(s));
        // Both files named as stored and where the test drive keeps them.
        QStringList erwartet;
        for (QString text : f.anfaenge)
            erwartet << text.replace(u"<Datei>"_s, Pfad_fuer_Meldung(Drucker_Pfad()))
                            .replace(u"<Sicherung>"_s, Pfad_fuer_Meldung(Druckersicherung()));
        EXPECT_EQ(umgebung.meldungen.texte(), erwartet);
        EXPECT_EQ(s.drucker().Gueltig, 1);
        EXPECT_EQ(Datei_lesen(umgebung.host(Druckersicherung())), f.inhalt);
        ASSERT_TRUE(Programm_beenden(s));
        EXPECT_EQ(Datei_lesen(umgebung.host(Drucker_Pfad())).size(), Satzgroesse_Drucker);
    }
}

// A pipe, a socket or a link loop in place of the settings or printer file hangs nothing, is
// named with the reason and is never replaced at the end.
TEST(Programmstart, KeineGewoehnlicheDateiWirdNieUeberschrieben) {
    for (int art : {Art_System, Art_Drucker}) {
        for (const char* fall : {"fifo", "schleife"}) {
            SCOPED_TRACE(std::string(fall) + (art == Art_System ? " Vorgaben" : " Drucker"));
            Testumgebung umgebung;
            Datei_schreiben(umgebung.host(System_Pfad()), Vorgabensatz());
            const QString pfad = art == Art_System ? System_Pfad() : Drucker_Pfad();
            const QByteArray host = QFile::encodeName(umgebung.host(pfad));
            QFile::remove(umgebung.host(pfad));
            if (QByteArray(fall) == "fifo")
                ASSERT_EQ(::mkfifo(host.constData(), 0644), 0);
            else
                ASSERT_TRUE(QFile::link(umgebung.host(pfad), umgebung.host(pfad)));
            Speicher s;
            s.system().Drucker_Einst.speichern = true;
            ASSERT_TRUE(Programm_starten(s));
            const QStringList t = umgebung.meldungen.texte();
            ASSERT_EQ(t.size(), 1) << t.join(u'|').toStdString();
            if (art == Art_System)
                EXPECT_TRUE(t[0].contains(u"Hinweis Standardvorgaben"_s) &&
                            t[0].endsWith(u" Die Vorgabendatei wird beim Beenden nicht überschrieben."_s))
                    << t[0].toStdString();
            else
                EXPECT_TRUE(t[0].startsWith(u"Die Druckerdatei kann nicht gelesen werden!\r\r\n"_s + pfad))
                    << t[0].toStdString();
            s.system().Drucker_Einst.speichern = true;
            umgebung.meldungen.leeren();
            EXPECT_FALSE(Programm_beenden(s));
            ASSERT_EQ(umgebung.meldungen.texte().size(), 1);
            EXPECT_TRUE(umgebung.meldungen.texte()[0].startsWith(
                u"Die Datei konnte nicht gespeichert werden!\r\r\n"_s + pfad));
            struct stat st {};
            ASSERT_EQ(::lstat(host.constData(), &st), 0);
            EXPECT_EQ(QByteArray(fall) == "fifo" ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode), true);
        }
    }
}

// A record of the right size that is no settings record is taken, but copied aside and told.
TEST(Programmstart, FremderSatzDerRichtigenGroesseWirdGesichert) {
    Testumgebung umgebung;
    const QByteArray fremd = QByteArray(Satzgroesse_System, 'x');
    Datei_schreiben(umgebung.host(System_Pfad()), fremd);
    Speicher s;
    ASSERT_TRUE(Programm_starten(s));
    const QStringList t = umgebung.meldungen.texte();
    ASSERT_GE(t.size(), 1);
    EXPECT_TRUE(t[0].startsWith(u"Die Vorgabendatei enthält keinen gültigen Vorgabensatz!"_s))
        << t[0].toStdString();
    EXPECT_TRUE(t[0].endsWith(u"Die bisherige Datei wurde gesichert als:\r\n"_s +
                              Pfad_fuer_Meldung(u"C:\\Belegwerk_Files\\System\\BSysFile.BwkBAK"_s)));
    EXPECT_EQ(Datei_lesen(umgebung.host(u"C:\\Belegwerk_Files\\System\\BSysFile.BwkBAK"_s)), fremd);
}

// Stored paths and names that lead out of their directory are replaced and named; nothing is
// created outside the drive, and a host-form own path is written where it is read again.
TEST(Programmstart, GespeichertePfadeBleibenAufIhremLaufwerk) {
    Testumgebung umgebung;
    const QString eigen = umgebung.wurzel() + u"/eigene_vorgaben"_s;
    Datei_schreiben(umgebung.host(System_Pfad()), Vorgabensatz([&](System_File_Rec_Typ& v) {
                        v.Datei.Gast_File_Name.setzen(u"..\\..\\..\\on"_s);
                        v.Datei.Fewo_File_Pfad.setzen(u"C:\\Daten\\..\\..\\raus"_s);
                        v.Seriendat.Datei.Pfad.setzen(u"C:\\Serien\\.."_s);
                        v.Seriendat.Datei.D[2].setzen(u"..\\weg.txt"_s);
                        v.Datei.Sys__File_Pfad_self.setzen(eigen);
                    }));
    Speicher s;
    ASSERT_TRUE(Programm_starten(s));
    ASSERT_EQ(umgebung.meldungen.texte().size(), 1) << umgebung.meldungen.texte().join(u'|').toStdString();
    EXPECT_EQ(umgebung.meldungen.texte()[0],
              u"In den Vorgaben gespeicherte Pfade bzw. Dateinamen sind ungültig!\r\r\nSie führen aus ihrem "
              u"Verzeichnis heraus oder enthalten unzulässige Zeichen und wurden durch die Standardwerte "
              u"ersetzt:\r\n„C:\\Daten\\..\\..\\raus“ → „C:\\Belegwerk_Files\\Daten“ ("_s +
                  umgebung.wurzel() +
                  u"/Belegwerk_Files/Daten)\r\n„..\\..\\..\\on“ → „BKundenFile“\r\n„C:\\Serien\\..“ → "
                  u"„C:\\Belegwerk_Files\\Seriendateien\\“ ("_s +
                  umgebung.wurzel() + u"/Belegwerk_Files/Seriendateien/)\r\n„..\\weg.txt“ → „"_s +
                  Standard_Berichtsdateien()[2] + u"“"_s);
    EXPECT_EQ(s.Datei_Pfad(Art_Gast), u"C:\\Belegwerk_Files\\Daten\\BKundenFile.bwkG4"_s);

    ASSERT_TRUE(Programm_beenden(s));
    EXPECT_TRUE(QFile::exists(eigen + u"/BSysFile.bwkS7"_s));
    EXPECT_FALSE(QFile::exists(eigen + u"\\BSysFile.bwkS7"_s));
    umgebung.meldungen.leeren();
    Speicher wieder;
    wieder.system().Datei.Sys__File_Pfad_self.setzen(eigen);
    wieder.system().Datei.Sys__File_Name_self.setzen(u"BSysFile"_s);
    ASSERT_TRUE(wieder.Vorgaben_laden());
    EXPECT_EQ(wieder.system().Datei.Sys__File_Pfad_self.text(), eigen);
}

// A second installation whose settings lead to the same data directory through another drive
// does not start: both meet at the lock beside the guest file.
TEST(Programmstart, ZweitesProgrammUeberEinAnderesLaufwerkStartetNicht) {
    Testumgebung umgebung;
    Programmsperre erste;
    Datensperre erste_daten;
    Speicher s1;
    ASSERT_TRUE(Programm_starten(s1, &erste, &erste_daten));

    // The second installation: its own drive C:, its data on D:, which is the first one's C:.
    QTemporaryDir zweite_installation;
    const QByteArray erstes_c = qgetenv("BELEGWERK_DRIVE_C");
    qputenv("BELEGWERK_DRIVE_D", erstes_c);
    qputenv("BELEGWERK_DRIVE_C", QFile::encodeName(zweite_installation.path()));
    Datei_schreiben(zweite_installation.path() + u"/Belegwerk_Files/System/BSysFile.bwkS7"_s,
                    Vorgabensatz([](System_File_Rec_Typ& v) {
                        v.Datei.Gast_File_Pfad.setzen(u"D:\\Belegwerk_Files\\Daten"_s);
                    }));
    umgebung.meldungen.leeren();
    Programmsperre zweite;
    Datensperre zweite_daten;
    Speicher s2;
    EXPECT_FALSE(Programm_starten(s2, &zweite, &zweite_daten));
    EXPECT_EQ(
        umgebung.meldungen.texte(),
        QStringList{u"Belegwerk läuft bereits mit diesen Dateien!\r\r\n"_s +
                    Pfad_fuer_Meldung(u"D:\\Belegwerk_Files\\Daten\\Belegwerk.lock"_s) +
                    u"\r\r\nEin zweites Programm auf denselben Dateien könnte Datensätze überschreiben; "
                    u"dieses Programm wird beendet."_s});
    qputenv("BELEGWERK_DRIVE_C", erstes_c);
    qunsetenv("BELEGWERK_DRIVE_D");
}

}  // namespace
}  // namespace bw::test
