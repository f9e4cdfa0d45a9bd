// What the storage layer does when a file is full, empty, damaged or no file at all: nothing
// stored is lost or changed, and the user learns the file and the system's reason.

#include <gtest/gtest.h>

#include <QFile>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "calendar/ferien_datei.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "storage/datensperre.h"
#include "storage/listen_dienst.h"
#include "storage/speicher_hilfen.h"
#include "support/groessengrenze.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

QByteArray Ferien_Kopf() {
    auto f = std::make_unique<HolyDay_DatRec_Typ>();
    Kopfsatz_bilden(*f);
    return Bytes(*f);
}

void Leere_Datei(const QString& host) { Datei_schreiben(host, QByteArray()); }

// A new guest in the working copy, ready to be appended.
void Neuer_Gast(Speicher& s, const QString& name) {
    s.Arbeitskopie_leeren(Art_Gast);
    s.gast().Adr.Name.setzen(name);
}

// ------------------------------------------------------------------ full disk

// Settings and printer files are replaced whole or not at all: a write that fails part-way
// (the record is smaller than any write buffer) leaves the old bytes and says why.
TEST_F(SpeicherTest, VolleFestplatteLaesstVorgabenUndDruckerdateiUnveraendert) {
    for (int art : {Art_System, Art_Drucker}) {
        SCOPED_TRACE(art);
        const QByteArray alt = QByteArray(Speicher::Satzgroesse(art), 'a');
        Datei_schreiben(host(s.Datei_Pfad(art)), alt);
        bool ok = true;
        {
            Groessengrenze grenze(100);
            ok = art == Art_System ? s.Vorgaben_speichern() : s.Druckervorgaben_speichern();
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(Datei_lesen(host(s.Datei_Pfad(art))), alt);
        EXPECT_EQ(s.Fehlertext(), Systemfehler_Text(EFBIG));
        // No temporary file is left beside it.
        EXPECT_EQ(QDir(QFileInfo(host(s.Datei_Pfad(art))).absolutePath()).entryList(QDir::Files).size(), 1)
            << QDir(QFileInfo(host(s.Datei_Pfad(art))).absolutePath())
                   .entryList(QDir::Files)
                   .join(u' ')
                   .toStdString();
        QFile::remove(host(s.Datei_Pfad(art)));
    }
}

// A guest that does not fit leaves no torn tail: the file is cut back to its old size, the
// reason is the system's, the working copy is as before, and the next save appends cleanly.
TEST_F(SpeicherTest, GescheitertesAnhaengenHinterlaesstKeinenRest) {
    const QByteArray vorher = Gast_Kopf() + Gastsatz(1, 11, u"Alt"_s);
    Datei_schreiben(host(Gast_Pfad()), vorher);
    Neuer_Gast(s, u"Neu"_s);
    const QByteArray kopie = Bytes(s.gast());
    {
        Groessengrenze grenze(static_cast<rlim_t>(vorher.size() + 1000));
        EXPECT_FALSE(s.Satz_speichern(Art_Gast));
    }
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad())), vorher);
    EXPECT_EQ(s.Fehlertext(), Systemfehler_Text(EFBIG));
    EXPECT_EQ(Bytes(s.gast()), kopie);

    ASSERT_TRUE(s.Satz_speichern(Art_Gast));
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad())).size(), 3 * Satzgroesse_Gast);
    EXPECT_EQ(s.gast().RecNr_Akt, 2);
}

// A holiday table that does not fit is not appended half.
TEST_F(SpeicherTest, GescheiterteFerientabelleHinterlaesstKeinenRest) {
    const QByteArray vorher = Ferien_Kopf();
    Datei_schreiben(host(Ferien_Pfad()), vorher);
    Ferien_laden(s, 2027, 1);
    {
        Groessengrenze grenze(static_cast<rlim_t>(vorher.size() + 10));
        EXPECT_FALSE(Ferien_speichern(s));
    }
    EXPECT_EQ(Datei_lesen(host(Ferien_Pfad())), vorher);
    EXPECT_EQ(s.Fehlertext(), Systemfehler_Text(EFBIG));
}

// A new file whose header cannot be written leaves nothing behind, and the old file stays.
TEST_F(SpeicherTest, ErstellenAufVollerFestplatteBehaeltDieAlteDatei) {
    const QByteArray alt = "alte Bytes";
    Datei_schreiben(host(Fewo_Pfad()), alt);
    umgebung.meldungen.antworten = {false};
    bool ok = true;
    {
        Groessengrenze grenze(100);
        ok = s.Datei_erstellen(Art_Fewo);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(Datei_lesen(host(Fewo_Pfad())), alt);
    EXPECT_FALSE(QFile::exists(host(u"C:\\Belegwerk_Files\\Daten\\BFewoFile.BwkBAK"_s)));
    EXPECT_EQ(s.Fehlertext(), Systemfehler_Text(EFBIG));
}

// ------------------------------------------------------------------ empty files

// An empty data file gets its header first, as a missing one does: the first record is
// record 1, and the list and the holiday lookup find it.
TEST_F(SpeicherTest, LeereDateiBekommtZuerstDenKopfsatz) {
    Leere_Datei(host(Gast_Pfad()));
    Neuer_Gast(s, u"Erster"_s);
    ASSERT_TRUE(s.Satz_speichern(Art_Gast)) << s.Fehlertext().toStdString();
    EXPECT_EQ(s.gast().RecNr_Akt, 1);
    QByteArray datei = Datei_lesen(host(Gast_Pfad()));
    ASSERT_EQ(datei.size(), 2 * Satzgroesse_Gast);
    EXPECT_TRUE(Kopfsatz_gueltig(Art_Gast, datei.constData()));
    EXPECT_EQ(texte(), QStringList{u"Die Datei wurde erstellt!\r\r\n"_s + Pfad_fuer_Meldung(Gast_Pfad())});

    Leere_Datei(host(Fewo_Pfad()));
    s.Arbeitskopie_leeren(Art_Fewo);
    ASSERT_TRUE(s.Satz_speichern(Art_Fewo));
    datei = Datei_lesen(host(Fewo_Pfad()));
    ASSERT_EQ(datei.size(), 2 * Satzgroesse_Fewo);
    EXPECT_TRUE(Kopfsatz_gueltig(Art_Fewo, datei.constData()));

    // A holiday table saved into an empty file is found again, and saved again in place.
    Leere_Datei(host(Ferien_Pfad()));
    Ferien_laden(s, 2027, 2);
    s.ferien().FerienArray[1].Name.setzen(u"Sommer"_s);
    ASSERT_TRUE(Ferien_speichern(s));
    EXPECT_EQ(Ferien_suchen(s, 2027, 2).RecNr, 1);
    ASSERT_TRUE(Ferien_speichern(s));
    EXPECT_EQ(Datei_lesen(host(Ferien_Pfad())).size(), 2 * Satzgroesse_Ferien);
}

// ------------------------------------------------------------------ no regular file

// A pipe in place of a data file is never opened for reading or writing (that would wait for
// a writer forever); the reason names it.
TEST_F(SpeicherTest, PipeStattDateiWirdNichtGeoeffnet) {
    QDir().mkpath(host(Daten_Verzeichnis()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(host(Gast_Pfad())).constData(), 0644), 0);
    EXPECT_FALSE(s.Satz_lesen(Art_Gast, 1));
    EXPECT_EQ(s.Anzahl_Saetze(Art_Gast), 0);
    Neuer_Gast(s, u"Neu"_s);
    EXPECT_FALSE(s.Satz_speichern(Art_Gast));
    EXPECT_TRUE(s.Fehlertext().contains(u"FIFO"_s)) << s.Fehlertext().toStdString();

    Listen_Dienst listen(s);
    umgebung.meldungen.leeren();
    listen.Aktivierung();
    listen.Aktivierung();
    ASSERT_EQ(texte().size(), 2) << texte().join(u'|').toStdString();  // the missing apartment file, the pipe
    EXPECT_TRUE(texte()[1].startsWith(u"Die Datei kann nicht gelesen werden!\r\r\n"_s +
                                      Pfad_fuer_Meldung(Gast_Pfad())));
}

// ------------------------------------------------------------------ findings at activation

// A header record that is not one, a record cut short and more guests than the lists show are
// each told once per run, together; a damaged holiday file is copied aside first.
TEST_F(SpeicherTest, BefundeAllerDatendateienWerdenGemeinsamGemeldet) {
    Datei_schreiben(host(Fewo_Pfad()), Fewosatz(0, 5, u"kein"_s, u"Kopf"_s));
    {
        QFile gaeste(host(Gast_Pfad()));
        ASSERT_TRUE(gaeste.open(QIODevice::WriteOnly));
        ASSERT_EQ(gaeste.write(Gast_Kopf()), Satzgroesse_Gast);
        ASSERT_TRUE(gaeste.resize(qint64(50002) * Satzgroesse_Gast + 7));
    }
    const QByteArray ferien = Ferien_Kopf() + QByteArray(20, 'f');
    Datei_schreiben(host(Ferien_Pfad()), ferien);

    Listen_Dienst listen(s);
    listen.Aktivierung();
    listen.Aktivierung();
    const QStringList t = texte();
    ASSERT_EQ(t.size(), 4) << t.join(u'|').toStdString();
    EXPECT_EQ(t[0],
              u"Der erste Datensatz der Datei ist kein gültiger Kopfsatz!\r\r\n"_s +
                  Pfad_fuer_Meldung(Fewo_Pfad()) +
                  u"\r\r\nErwartet wird Schlüssel 1234567 und „FewoFile Vers. 5.1.1“. Die Datei ist "
                  u"beschädigt oder gehört nicht zu Belegwerk; bitte prüfen Sie den Pfad in den Vorgaben, "
                  u"bevor Sie Daten eingeben."_s);
    EXPECT_TRUE(t[1].startsWith(u"Die Datei endet mit einem unvollständigen Datensatz (7 Bytes)!\r\r\n"_s +
                                Pfad_fuer_Meldung(Gast_Pfad())));
    EXPECT_EQ(t[2], u"Die Datei enthält mehr Datensätze, als die Auswahllisten zeigen können!\r\r\n"_s +
                        Pfad_fuer_Meldung(Gast_Pfad()) +
                        u"\r\r\n50002 Datensätze, gezeigt werden höchstens 50001."_s);
    EXPECT_EQ(t[3], u"Die Datei endet mit einem unvollständigen Datensatz (20 Bytes)!\r\r\n"_s +
                        Pfad_fuer_Meldung(Ferien_Pfad()) +
                        u"\r\r\nVor dem nächsten neuen Datensatz können diese Bytes in eine Datei daneben "
                        u"verschoben werden.\r\nDie bisherige Datei wurde gesichert als:\r\n"
                        u"C:\\Belegwerk_Files\\System\\BFerFile.BwkBAK ("_s +
                        umgebung.wurzel() + u"/Belegwerk_Files/System/BFerFile.BwkBAK)"_s);
    EXPECT_EQ(Datei_lesen(host(u"C:\\Belegwerk_Files\\System\\BFerFile.BwkBAK"_s)), ferien);
}

// The lists end at 50001 records: a new guest beyond is refused with the reason, the file
// stays as it is; a known guest is still saved in place.
TEST_F(SpeicherTest, KeinNeuerGastUeberDerListengrenze) {
    {
        QFile gaeste(host(Gast_Pfad()));
        QDir().mkpath(host(Daten_Verzeichnis()));
        ASSERT_TRUE(gaeste.open(QIODevice::WriteOnly));
        ASSERT_EQ(gaeste.write(Gast_Kopf() + Gastsatz(1, 11, u"Erster"_s)), 2 * Satzgroesse_Gast);
        ASSERT_TRUE(gaeste.resize(Hoechste_Gastsaetze * Satzgroesse_Gast));
    }
    Neuer_Gast(s, u"Zuviel"_s);
    EXPECT_FALSE(s.Satz_speichern(Art_Gast));
    EXPECT_TRUE(s.Fehlertext().startsWith(u"Die Gastdatei enthält bereits 50001 Datensätze"_s));
    EXPECT_EQ(QFileInfo(host(Gast_Pfad())).size(), Hoechste_Gastsaetze * Satzgroesse_Gast);

    ASSERT_TRUE(s.Satz_lesen(Art_Gast, 1));
    s.gast().Adr.Vorname.setzen(u"Anna"_s);
    EXPECT_TRUE(s.Satz_speichern(Art_Gast));
}

// ------------------------------------------------------------------ the data lock

// Two programs meet at the lock beside the guest file, also when they reach the directory
// through different drives; a file set changed to another directory takes that one's lock.
TEST_F(SpeicherTest, DatensperreGiltFuerDasVerzeichnisWieAuchImmerErreicht) {
    qputenv("BELEGWERK_DRIVE_D", umgebung.wurzel().toLocal8Bit());
    Datensperre erstes;
    ASSERT_TRUE(erstes.sperren(Gast_Pfad()));
    EXPECT_EQ(erstes.pfad(), u"C:\\Belegwerk_Files\\Daten\\Belegwerk.lock"_s);
    Datensperre zweites;
    EXPECT_FALSE(zweites.sperren(u"D:\\Belegwerk_Files\\Daten\\BKundenFile.bwkG4"_s));

    // The main program's saves check the lock of the guest file in use.
    Datensperre eigene;
    s.Datensperre_setzen(&eigene);
    Dateisatz_setzen(s, u"D:\\Belegwerk_Files\\Daten"_s);
    Neuer_Gast(s, u"Neu"_s);
    EXPECT_FALSE(s.Satz_speichern(Art_Gast));
    EXPECT_EQ(s.Fehlertext(), u"Die Gastdatei wird von einem anderen Programm benutzt (Sperrdatei "_s +
                                  Pfad_fuer_Meldung(u"D:\\Belegwerk_Files\\Daten\\Belegwerk.lock"_s) +
                                  u")."_s);
    EXPECT_FALSE(QFile::exists(host(Gast_Pfad())));
    Dateisatz_setzen(s, u"C:\\Anderswo"_s);
    EXPECT_TRUE(s.Satz_speichern(Art_Gast));
    EXPECT_EQ(eigene.pfad(), u"C:\\Anderswo\\Belegwerk.lock"_s);
    qunsetenv("BELEGWERK_DRIVE_D");
}

// ------------------------------------------------------------------ stored paths

TEST(Gespeicherte_Pfade, JederPfadUndNameNachDerselbenRegel) {
    const struct {
        QString pfad;
        QString name;
        bool gueltig;
    } faelle[] = {
        {u"C:\\Belegwerk_Files\\Daten"_s, u"BKundenFile"_s, true},
        {u"/srv/belegwerk"_s, u"Gaeste.2026"_s, true},
        {u"C:\\Daten\\..\\..\\x"_s, u"BKundenFile"_s, false},
        {u"Daten"_s, u"BKundenFile"_s, false},
        {u"C:\\Da\tten"_s, u"BKundenFile"_s, false},
        {u"C:\\Belegwerk_Files\\Daten"_s, u"..\\..\\..\\on"_s, false},
        {u"C:\\Belegwerk_Files\\Daten"_s, u".."_s, false},
        {u"C:\\Belegwerk_Files\\Daten"_s, u"a/b"_s, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString() + " / " + f.name.toStdString());
        auto v = std::make_unique<System_File_Rec_Typ>();
        Standard_Dateisatz_setzen(v->Datei, Standard_Datenverzeichnis(), 1);
        v->Seriendat.Datei.Pfad.setzen(f.pfad);
        v->Datei.Gast_File_Pfad.setzen(f.pfad);
        v->Datei.Fewo_File_Name.setzen(f.name);
        // A stored set that holds nothing stays empty.
        const QList<Pfad_Ersetzung> e = Gespeicherte_Pfade_berichtigen(*v);
        const bool pfad_gueltig = Gueltiger_absoluter_Pfad(f.pfad);
        EXPECT_EQ(e.size(), (pfad_gueltig ? 0 : 2) + (Gueltiger_Dateiname(f.name) ? 0 : 1));
        EXPECT_EQ(e.isEmpty(), f.gueltig);
        if (!pfad_gueltig) {
            EXPECT_EQ(v->Datei.Gast_File_Pfad.text(), Standard_Datenverzeichnis());
            EXPECT_EQ(v->Seriendat.Datei.Pfad.text(), Standard_Seriendateiverzeichnis());
        }
        if (!Gueltiger_Dateiname(f.name)) {
            EXPECT_EQ(v->Datei.Fewo_File_Name.text(), u"BFewoFile"_s);
        }
        EXPECT_TRUE(v->DateiName_Array.Feld[0].Gast_File_Pfad.text().isEmpty());
    }
}

}  // namespace
}  // namespace bw::test
