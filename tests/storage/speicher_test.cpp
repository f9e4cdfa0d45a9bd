/*
 * Checks how Speicher builds file paths, creates files with a backup, and reads and writes
 * fixed-size records by position. Each file holds a header as record 0, so a file with n guests
 * has n + 1 records. Other tests cover new keys against the keys already in a file, the settings
 * and printer files, and the holiday tables. Each test writes raw bytes through the fixture's
 * helpers, acts through Speicher, and then compares the file bytes and the recorded messages.
 * Questions get their answers from umgebung.meldungen.antworten, in order.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <cstring>

#include "calendar/ferien_datei.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// The success text is followed by the path as Pfad_fuer_Meldung formats it.
const QString Erstellt = u"Die Datei wurde erstellt!\r\r\n"_s;

// The failure warning wraps the formatted path of the file that could not be made.
QString Nicht_erstellt(const QString& pfad) {
    return u"Die Datei konnte nicht erstellt!\r\r\n"_s + Pfad_fuer_Meldung(pfad) +
           u"\r\n\r\r\nPrüfen Sie Laufwerkname, Berechtigung usw."_s;
}

// ------------------------------------------------------------------ paths

TEST(Dateipfad, BackslashNurWennNoetig) {
    // The environment exists before any Speicher below is built, as in the fixture.
    Testumgebung umgebung;
    struct Fall {
        const char* name;
        QString verzeichnis;
        QString pfad;
    };
    // A separator is added only when the directory lacks one. "C:\\" gives "C:\\BKundenFile.bwkG4"
    // with one backslash, and an empty directory leaves the bare file name.
    const Fall faelle[] = {
        {"ohne Backslash", u"C:\\Daten"_s, u"C:\\Daten\\BKundenFile.bwkG4"_s},
        {"mit Backslash", u"C:\\Daten\\"_s, u"C:\\Daten\\BKundenFile.bwkG4"_s},
        {"Laufwerkswurzel", u"C:\\"_s, u"C:\\BKundenFile.bwkG4"_s},
        {"leer", QString(), u"BKundenFile.bwkG4"_s},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh Speicher for each case, so no path from an earlier case carries over.
        Speicher s;
        Dateisatz_setzen(s, f.verzeichnis);
        EXPECT_EQ(s.Datei_Pfad(Art_Gast), f.pfad);
    }
    Speicher s;
    Dateisatz_setzen(s);
    EXPECT_EQ(s.Datei_Pfad(Art_Fewo), Fewo_Pfad());
    EXPECT_EQ(s.Datei_Pfad(Art_System), System_Pfad());
    EXPECT_EQ(s.Datei_Pfad(Art_Ferien), Ferien_Pfad());
    EXPECT_EQ(s.Datei_Pfad(Art_Drucker), Drucker_Pfad());
    EXPECT_EQ(Speicher::Dateiart_Name(Art_Ferien), u"Termin- u. Feriendatei"_s);
}

// ------------------------------------------------------------------ creation and backup

TEST_F(SpeicherTest, ErstellenLegtVerzeichnisseAnUndSchreibtKopfsatz) {
    // None of the three levels exists yet; creation has to make all of them.
    Dateisatz_setzen(s, u"C:\\Eins\\Zwei\\Drei"_s);
    ASSERT_TRUE(s.Datei_erstellen(Art_Fewo));
    const QByteArray datei = Datei_lesen(host(u"C:\\Eins\\Zwei\\Drei\\BFewoFile.bwkF2"_s));
    // A new file holds exactly one record, the header.
    ASSERT_EQ(datei.size(), Satzgroesse_Fewo);
    Haus_Fewo_DatenRec_Typ kopf;
    // The file bytes are the record's memory layout, so a raw copy can be read field by field.
    std::memcpy(&kopf, datei.constData(), sizeof kopf);
    EXPECT_EQ(kopf.FeWo_Key, 1234567);
    EXPECT_EQ(kopf.Eigentuemer.SteuerNr.text(), u"FewoFile Vers. 5.1.1"_s);
    EXPECT_EQ(texte(), QStringList{Erstellt + Pfad_fuer_Meldung(u"C:\\Eins\\Zwei\\Drei\\BFewoFile.bwkF2"_s)});
}

TEST_F(SpeicherTest, ErstellenScheitertAnEinerEbeneDieEineDateiIst) {
    // A plain file where the top directory should be makes every save fail that first has to
    // create its file, the holiday file included.
    Datei_schreiben(host(u"C:\\Belegwerk_Files"_s), "keine Ebene");
    EXPECT_FALSE(s.Datei_erstellen(Art_Gast));
    EXPECT_EQ(texte(), QStringList{Nicht_erstellt(Gast_Pfad())});
    EXPECT_FALSE(s.Satz_speichern(Art_Gast));
    EXPECT_FALSE(s.Vorgaben_speichern());
    EXPECT_FALSE(s.Druckervorgaben_speichern());
    EXPECT_FALSE(Ferien_speichern(s));
}

TEST_F(SpeicherTest, AlteDateiWirdZurSicherung) {
    // Three bytes are no valid record; the old file is still moved to the .BwkBAK backup, not
    // overwritten.
    Datei_schreiben(host(Gast_Pfad()), "alt");
    ASSERT_TRUE(s.Datei_erstellen(Art_Gast));
    EXPECT_EQ(Datei_lesen(host(u"C:\\Belegwerk_Files\\Daten\\BKundenFile.BwkBAK"_s)), "alt");
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad())).size(), Satzgroesse_Gast);
    EXPECT_EQ(texte(),
              QStringList{Erstellt + Pfad_fuer_Meldung(Gast_Pfad())});  // no question without an old backup
}

// When a backup already exists, a single Yes/No question decides whether it may be deleted.
TEST_F(SpeicherTest, SicherungVorhandenFragtEinmal) {
    const QString sicherung = u"C:\\Belegwerk_Files\\Daten\\BKundenFile.BwkBAK"_s;
    const QString frage = Pfad_fuer_Meldung(sicherung) + u"\r\r\nDie Datei existiert!\r\nLöschen??"_s;

    // No: both files stay as they are and the failure is reported.
    Datei_schreiben(host(Gast_Pfad()), "aktuell");
    Datei_schreiben(host(sicherung), "sicherung");
    // The queued answers are used by the questions in order; false is No.
    umgebung.meldungen.antworten = {false};
    EXPECT_FALSE(s.Datei_erstellen(Art_Gast));
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad())), "aktuell");
    EXPECT_EQ(Datei_lesen(host(sicherung)), "sicherung");
    // Exactly the question and then the failure warning, nothing more.
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 2);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Frage);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].text, frage);
    EXPECT_EQ(umgebung.meldungen.eintraege[1].art, Meldungsart::Warnung);
    EXPECT_EQ(umgebung.meldungen.eintraege[1].text, Nicht_erstellt(Gast_Pfad()));

    // Yes: the old backup goes, the file becomes the backup, a new file is written.
    umgebung.meldungen.leeren();
    umgebung.meldungen.antworten = {true};
    EXPECT_TRUE(s.Datei_erstellen(Art_Gast));
    EXPECT_EQ(Datei_lesen(host(sicherung)), "aktuell");
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad())).size(), Satzgroesse_Gast);
    EXPECT_EQ(texte(), (QStringList{frage, Erstellt + Pfad_fuer_Meldung(Gast_Pfad())}));
}

// ------------------------------------------------------------------ saving and reading

TEST_F(SpeicherTest, NeuerGastWirdAngehaengtUndDannAnOrtUndStelleGespeichert) {
    // The first save creates the file with its header.
    s.gast().Adr.Name.setzen(u"Meier"_s);
    // The file does not exist yet: the save creates it with its header and then appends the
    // record.
    ASSERT_TRUE(s.Satz_speichern(Art_Gast));
    EXPECT_EQ(texte(), QStringList{Erstellt + Pfad_fuer_Meldung(Gast_Pfad())});

    QByteArray datei = Datei_lesen(host(Gast_Pfad()));
    // Header plus one guest.
    ASSERT_EQ(datei.size(), 2 * Satzgroesse_Gast);
    KundenDaten_Typ kopf;
    std::memcpy(&kopf, datei.constData(), sizeof kopf);
    EXPECT_EQ(kopf.Gast__Key, 1234567);

    const KundenDaten_Typ& g = s.gast();
    // Record 0 is the header, so the first guest is number 1.
    EXPECT_EQ(g.RecNr_Akt, 1);
    // The new key is neither the header's key nor 0.
    EXPECT_NE(g.Gast__Key, 1234567);
    EXPECT_NE(g.Gast__Key, 0);
    EXPECT_NE(g.Erzeugung, 0);
    // On append both stamps get the same moment.
    EXPECT_EQ(g.Erzeugung, g.Aenderung);
    EXPECT_EQ(datei.mid(Satzgroesse_Gast), Bytes(g));
    // The save leaves the file closed again.
    EXPECT_FALSE(s.Datei_offen(Art_Gast));

    // Saving again overwrites record 1 and changes only Aenderung and the edited field.
    const KundenDaten_Typ vorher = g;
    s.gast().Adr.Ort.setzen(u"Norden"_s);
    ASSERT_TRUE(s.Satz_speichern(Art_Gast));
    datei = Datei_lesen(host(Gast_Pfad()));
    ASSERT_EQ(datei.size(), 2 * Satzgroesse_Gast);
    // The header stays byte for byte.
    EXPECT_EQ(datei.left(Satzgroesse_Gast), Bytes(kopf));
    KundenDaten_Typ nachher;
    std::memcpy(&nachher, datei.constData() + Satzgroesse_Gast, sizeof nachher);
    EXPECT_GT(nachher.Aenderung, vorher.Aenderung);
    EXPECT_EQ(nachher.Adr.Ort.text(), u"Norden"_s);
    // After masking the two expected changes, the rest must be unchanged.
    nachher.Aenderung = vorher.Aenderung;
    nachher.Adr.Ort = vorher.Adr.Ort;
    EXPECT_EQ(Bytes(nachher), Bytes(vorher));

    // A second new guest goes behind the first.
    Nullen(s.gast());
    ASSERT_TRUE(s.Satz_speichern(Art_Gast));
    EXPECT_EQ(s.gast().RecNr_Akt, 2);
    EXPECT_NE(s.gast().Gast__Key, vorher.Gast__Key);
    // The count includes the header: header + 2 guests = 3.
    EXPECT_EQ(s.Anzahl_Saetze(Art_Gast), 3);
}

TEST_F(SpeicherTest, LesenHinterDemEndeScheitertUndLeertDieKopie) {
    Datei_schreiben(host(Gast_Pfad()), Gast_Kopf() + Gastsatz(1, 4711, u"Meier"_s));
    ASSERT_TRUE(s.Satz_lesen(Art_Gast, 1));
    EXPECT_EQ(s.gast().Adr.Name.text(), u"Meier"_s);
    EXPECT_FALSE(s.Datei_offen(Art_Gast));

    // Reading past the last record fails and leaves the working copy all zero.
    EXPECT_FALSE(s.Satz_lesen(Art_Gast, 2));
    EXPECT_EQ(Bytes(s.gast()), QByteArray(Satzgroesse_Gast, 0));
    // A negative number fails too.
    EXPECT_FALSE(s.Satz_lesen(Art_Gast, -1));

    ASSERT_TRUE(s.Letzten_Satz_lesen(Art_Gast));
    EXPECT_EQ(s.gast().Gast__Key, 4711);
}

TEST_F(SpeicherTest, LesenOhneDateiScheitert) {
    // A non-zero key shows that the failed read clears the copy.
    s.gast().Gast__Key = 5;
    EXPECT_FALSE(s.Satz_lesen(Art_Gast, 0));
    EXPECT_EQ(s.gast().Gast__Key, 0);
    // The same holds for the holiday-home file.
    EXPECT_FALSE(s.Letzten_Satz_lesen(Art_Fewo));
    // A missing file counts as 0 records.
    EXPECT_EQ(s.Anzahl_Saetze(Art_Gast), 0);
}

TEST_F(SpeicherTest, UnvollstaendigerLetzterSatz) {
    // 100 trailing bytes are less than one record, so only header and guest 1 are counted: 2.
    const QByteArray rest(100, '\x7E');
    const QByteArray inhalt = Gast_Kopf() + Gastsatz(1, 4711, u"Meier"_s) + rest;
    Datei_schreiben(host(Gast_Pfad()), inhalt);

    EXPECT_EQ(s.Anzahl_Saetze(Art_Gast), 2);
    ASSERT_TRUE(s.Letzten_Satz_lesen(Art_Gast));
    EXPECT_EQ(s.gast().Adr.Name.text(), u"Meier"_s);

    // Overwriting a whole record is allowed; the trailing bytes stay.
    s.gast().Adr.Name.setzen(u"Meyer"_s);
    // Record 1 is rewritten where it lies; the file size does not change.
    ASSERT_TRUE(s.Satz_speichern(Art_Gast));
    QByteArray datei = Datei_lesen(host(Gast_Pfad()));
    ASSERT_EQ(datei.size(), inhalt.size());
    EXPECT_EQ(datei.right(100), rest);
    EXPECT_EQ(datei.mid(Satzgroesse_Gast, Satzgroesse_Gast), Bytes(s.gast()));

    // Appending asks first; without Yes nothing changes and nothing is appended.
    umgebung.meldungen.leeren();
    // The cleared copy counts as new, so this save must append behind the cut-off bytes.
    s.Arbeitskopie_leeren(Art_Gast);
    s.gast().Adr.Name.setzen(u"Neu"_s);
    const QByteArray kopie = Bytes(s.gast());
    // leeren left no answer queued, and the question counts as No.
    EXPECT_FALSE(s.Satz_speichern(Art_Gast));
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad())), datei);
    // The failed save does not stamp the working copy.
    EXPECT_EQ(Bytes(s.gast()), kopie);
    EXPECT_FALSE(QFileInfo::exists(host(Gast_Pfad() + u".rest"_s)));
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Frage);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].text,
              Pfad_fuer_Meldung(Gast_Pfad()) +
                  u"\r\r\nDie Datei endet mit einem unvollständigen Datensatz (100 Bytes)!\r\r\n"
                  u"Sollen diese Bytes in eine Datei daneben (Endung \".rest\") verschoben werden, "
                  u"damit der neue Datensatz angehängt werden kann?"_s);

    // Yes: the bytes go to a file beside it, the new record follows the whole ones.
    umgebung.meldungen.antworten = {true};
    // The 100 bytes move to the .rest file and the new record goes right behind the two whole
    // records: 3 records in all.
    ASSERT_TRUE(s.Satz_speichern(Art_Gast));
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad() + u".rest"_s)), rest);
    const QByteArray neu = Datei_lesen(host(Gast_Pfad()));
    ASSERT_EQ(neu.size(), 3 * Satzgroesse_Gast);
    EXPECT_EQ(neu.left(2 * Satzgroesse_Gast), datei.left(2 * Satzgroesse_Gast));
    EXPECT_EQ(neu.mid(2 * Satzgroesse_Gast), Bytes(s.gast()));
    // The new number is the position after the whole records; the moved bytes are not counted.
    EXPECT_EQ(s.gast().RecNr_Akt, 2);
    EXPECT_EQ(umgebung.meldungen.texte().last(),
              u"Die unvollständigen Bytes am Dateiende wurden beiseitegelegt:\r\r\n"_s +
                  Pfad_fuer_Meldung(Gast_Pfad() + u".rest"_s));

    // A later rest does not overwrite the first one.
    Datei_schreiben(host(Gast_Pfad()), neu + QByteArray(7, 'x'));
    umgebung.meldungen.antworten = {true};
    s.Arbeitskopie_leeren(Art_Gast);
    ASSERT_TRUE(s.Satz_speichern(Art_Gast));
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad() + u".rest"_s)), rest);
    // Because ".rest" already exists, the second rest goes to ".2.rest".
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad() + u".2.rest"_s)), QByteArray(7, 'x'));
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad())).size(), 4 * Satzgroesse_Gast);
}

// A record whose stored number is not its position is saved where it was read from.
TEST_F(SpeicherTest, BeschaedigteSatznummerUeberschreibtKeinenAnderenSatz) {
    // a and b lie where their numbers say; c and d carry wrong numbers.
    const QByteArray a = Gastsatz(1, 11, u"Anna"_s);
    const QByteArray b = Gastsatz(2, 22, u"Bert"_s);
    const QByteArray c = Gastsatz(1, 33, u"Carl"_s);  // says 1, lies at 3
    const QByteArray d = Gastsatz(0, 44, u"Dora"_s);  // says 0 with a creation time, lies at 4
    const QByteArray inhalt = Gast_Kopf() + a + b + c + d;
    const struct {
        const char* fall;
        int position;
    } faelle[] = {{"Nummer eines anderen Satzes", 3}, {"Nummer 0 mit Erzeugungszeit", 4}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The file is rewritten for each case, since the previous case changed it.
        Datei_schreiben(host(Gast_Pfad()), inhalt);
        // Reading goes by position, not by the stored number.
        ASSERT_TRUE(s.Satz_lesen(Art_Gast, f.position));
        s.gast().Adr.Ort.setzen(u"Kiel"_s);
        ASSERT_TRUE(s.Satz_speichern(Art_Gast));
        const QByteArray datei = Datei_lesen(host(Gast_Pfad()));
        ASSERT_EQ(datei.size(), inhalt.size()) << "nothing appended";
        // Every other record, the header included, must still hold its old bytes.
        for (int n = 0; n <= 4; ++n) {
            if (n == f.position) continue;
            EXPECT_EQ(datei.mid(n * Satzgroesse_Gast, Satzgroesse_Gast),
                      inhalt.mid(n * Satzgroesse_Gast, Satzgroesse_Gast))
                << "record " << n;
        }
        // After the save the copy holds its real position as its number.
        EXPECT_EQ(s.gast().RecNr_Akt, f.position) << "the stored number is corrected";
        EXPECT_EQ(datei.mid(f.position * Satzgroesse_Gast, Satzgroesse_Gast), Bytes(s.gast()));
    }
}

TEST_F(SpeicherTest, SatzNummerHinterDemEndeWirdNichtGeschrieben) {
    Datei_schreiben(host(Gast_Pfad()), Gast_Kopf());
    // Number 5 with a creation stamp marks an existing record, but the file holds only the header,
    // so nothing is written.
    s.gast().RecNr_Akt = 5;
    s.gast().Erzeugung = 46000;
    EXPECT_FALSE(s.Satz_speichern(Art_Gast));
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad())).size(), Satzgroesse_Gast);
    // A refused save does not stamp Aenderung.
    EXPECT_EQ(s.gast().Aenderung, 0);  // the copy is as it was
}

TEST_F(SpeicherTest, HoechstensSatznummer65535) {
    // A sparse file of 65534 printer records takes no real space.
    const QString pfad = host(Drucker_Pfad());
    // Resized to 65534 records, record 0 included, so the new record is appended as number 65534
    // and the count becomes 65535.
    Datei_schreiben(pfad, QByteArray());
    // The byte count is formed in qint64 so it does not overflow int.
    ASSERT_TRUE(QFile(pfad).resize(qint64(65534) * Satzgroesse_Drucker));
    ASSERT_TRUE(s.Satz_speichern(Art_Drucker));
    EXPECT_EQ(s.drucker().RecNrAkt, 65534);
    EXPECT_EQ(s.Anzahl_Saetze(Art_Drucker), 65535);

    // A further new record would be number 65535; it is refused, the size stays and Erzeugung
    // stays 0.
    Nullen(s.drucker());
    EXPECT_FALSE(s.Satz_speichern(Art_Drucker));
    EXPECT_EQ(QFileInfo(pfad).size(), qint64(65535) * Satzgroesse_Drucker);
    EXPECT_EQ(s.drucker().Erzeugung, 0);
}

TEST_F(SpeicherTest, OffenSolangeDerEigeneHandleOffenIst) {
    // Datei_offen reports Speicher's own handle only: an existing file that it has not opened
    // counts as not open.
    EXPECT_FALSE(s.Datei_offen(Art_Gast));
    Datei_schreiben(host(Gast_Pfad()), Gast_Kopf());
    EXPECT_FALSE(s.Datei_offen(Art_Gast));
    ASSERT_TRUE(s.Datei_oeffnen(Art_Gast));
    EXPECT_TRUE(s.Datei_offen(Art_Gast));
    // While Speicher holds the file, no other exclusive open succeeds.
    EXPECT_FALSE(Exklusiv_oeffnen_moeglich(host(Gast_Pfad())));
    EXPECT_TRUE(s.Datei_schliessen(Art_Gast));
    EXPECT_FALSE(s.Datei_offen(Art_Gast));
}

// ------------------------------------------------------------------ keys

// A record file that another program holds locked is neither read nor written.
TEST_F(SpeicherTest, GesperrteDateiWirdNichtAngefasst) {
    const QByteArray inhalt = Gast_Kopf() + Gastsatz(1, 11, u"Anna"_s);
    Datei_schreiben(host(Gast_Pfad()), inhalt);
    {
        // The lock lasts until the end of this block.
        Programmsperre anderes_programm;
        ASSERT_TRUE(anderes_programm.sperren(host(Gast_Pfad())));
        EXPECT_FALSE(s.Satz_lesen(Art_Gast, 1));
        // Fehlertext gives the reason for the last failure.
        EXPECT_EQ(s.Fehlertext(), u"Die Datei wird von einem anderen Programm benutzt."_s);
        s.Arbeitskopie_leeren(Art_Gast);
        EXPECT_FALSE(s.Satz_speichern(Art_Gast));
        EXPECT_EQ(Datei_lesen(host(Gast_Pfad())), inhalt);
    }
    // With the lock released the same read succeeds.
    EXPECT_TRUE(s.Satz_lesen(Art_Gast, 1));
}

TEST_F(SpeicherTest, NeuerSchluesselWeichtVergebenenAus) {
    Datei_schreiben(host(Gast_Pfad()), Gast_Kopf());
    const QDateTime zeit(QDate(2026, 6, 15), QTime(11, 12, 13, 14));
    // The clock is fixed, so the key comes from a known moment.
    umgebung.uhr.stellen(zeit);
    ASSERT_TRUE(s.Neuer_Schluessel(Art_Gast));
    const qint32 erster = s.gast().Gast__Key;
    // Keys lie between 0 and 999999999.
    EXPECT_GE(erster, 0);
    EXPECT_LE(erster, 999999999);

    // With that key in the file, the same moment gives another key.
    Datei_schreiben(host(Gast_Pfad()), Gast_Kopf() + Gastsatz(1, erster, u"A"_s));
    umgebung.uhr.stellen(zeit);
    ASSERT_TRUE(s.Neuer_Schluessel(Art_Gast));
    EXPECT_NE(s.gast().Gast__Key, erster);
    EXPECT_NE(s.gast().Gast__Key, 1234567);
}

// The keys read with the list serve new keys only while the file is the one they came from;
// the program's own saves keep them up to date.
TEST_F(SpeicherTest, SchluesselbestandNurFuerDieUnveraenderteDatei) {
    const QDateTime zeit(QDate(2026, 6, 15), QTime(11, 12, 13, 14));
    Datei_schreiben(host(Gast_Pfad()), Gast_Kopf() + Gastsatz(1, 11, u"A"_s));
    // Building the list also reads the file's keys into the stock used for new keys.
    ASSERT_TRUE(s.Gast_Liste_aufbauen());

    // Two new guests at the same moment: the second must not get the first one's key.
    umgebung.uhr.stellen(zeit);
    s.Arbeitskopie_leeren(Art_Gast);
    // The save appends with a new key and enters it into the stock, so the next save at the same
    // moment cannot take it again.
    ASSERT_TRUE(s.Satz_speichern(Art_Gast));
    const qint32 erster = s.gast().Gast__Key;
    umgebung.uhr.stellen(zeit);
    s.Arbeitskopie_leeren(Art_Gast);
    ASSERT_TRUE(s.Satz_speichern(Art_Gast));
    EXPECT_NE(s.gast().Gast__Key, erster);
    // Header is 0 and Anna is 1, so the first new guest is record 2.
    EXPECT_EQ(s.Schluessel_suchen(Art_Gast, erster).RecNr, 2);

    // Another program writes the next free key into record 1 without changing the size.
    umgebung.uhr.stellen(zeit);
    // Neuer_Schluessel only sets the key in the working copy; the file is not written.
    ASSERT_TRUE(s.Neuer_Schluessel(Art_Gast));
    const qint32 frei = s.gast().Gast__Key;
    QByteArray inhalt = Datei_lesen(host(Gast_Pfad()));
    const QByteArray fremd = Gastsatz(1, frei, u"A"_s);
    // Same length, so the file size does not reveal the change; only the modification time, set 60
    // seconds ahead, does.
    inhalt.replace(Satzgroesse_Gast, Satzgroesse_Gast, fremd);
    Datei_schreiben(host(Gast_Pfad()), inhalt);
    QFile datei(host(Gast_Pfad()));
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        datei.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    datei.close();

    umgebung.uhr.stellen(zeit);
    // The changed file must be read again, so the key now in record 1 is not handed out a second
    // time.
    ASSERT_TRUE(s.Neuer_Schluessel(Art_Gast));
    EXPECT_NE(s.gast().Gast__Key, frei);
    EXPECT_EQ(s.Schluessel_suchen(Art_Gast, frei).RecNr, 1);
}

TEST_F(SpeicherTest, SchluesselNullWirdNieVergeben) {
    // 10:30:00.000 is 0.4375 of a day; the formula gives 0 there.
    Datei_schreiben(host(Fewo_Pfad()), Fewo_Kopf());
    umgebung.uhr.stellen(QDateTime(QDate(2026, 6, 15), QTime(10, 30)));
    // The key that the formula gives at this moment is skipped.
    ASSERT_TRUE(s.Neuer_Schluessel(Art_Fewo));
    EXPECT_NE(s.fewo().FeWo_Key, 0);
}

TEST_F(SpeicherTest, NeuerSchluesselOhneLesbareDateiScheitert) {
    // Without a file no key can be checked, so none is made; ok false tells a read failure apart
    // from a key that was not found.
    EXPECT_FALSE(s.Neuer_Schluessel(Art_Gast));
    const Schluessel_Suche e = s.Schluessel_suchen(Art_Gast, 1);
    EXPECT_FALSE(e.ok);
}

TEST_F(SpeicherTest, SchluesselSuchenUndLadenPerSchluessel) {
    Datei_schreiben(host(Fewo_Pfad()), Fewo_Kopf() + Fewosatz(1, 111, u"Haus A"_s, u"1"_s) +
                                           Fewosatz(2, 222, u"Haus mit einem sehr langen Namen"_s, u"2"_s));
    // ok means the file was read and gefunden that the key is in it.
    Schluessel_Suche e = s.Schluessel_suchen(Art_Fewo, 222);
    EXPECT_TRUE(e.ok && e.gefunden);
    EXPECT_EQ(e.RecNr, 2);
    // The search includes the header, whose key is found at record 0.
    e = s.Schluessel_suchen(Art_Fewo, 1234567);
    EXPECT_TRUE(e.gefunden);
    EXPECT_EQ(e.RecNr, 0);
    e = s.Schluessel_suchen(Art_Fewo, 333);
    EXPECT_TRUE(e.ok);
    EXPECT_FALSE(e.gefunden);

    ASSERT_TRUE(s.Satz_laden_per_Schluessel(Art_Fewo, 222));
    EXPECT_EQ(s.fewo().RecNrAkt, 2);
    EXPECT_EQ(s.Akt_geladen_Fewo.Key, 222);
    EXPECT_EQ(s.Akt_geladen_Fewo.RecNr, 2);
    // Only the first 25 characters of the house name are kept here.
    EXPECT_EQ(s.Akt_geladen_Fewo.HausName, u"Haus mit einem sehr lange"_s);
    EXPECT_FALSE(s.Datei_offen(Art_Fewo));

    EXPECT_FALSE(s.Satz_laden_per_Schluessel(Art_Fewo, 333));
    EXPECT_EQ(s.fewo().FeWo_Key, 222);  // a key not found leaves the copy

    // Key 0 loads nothing and the copy stays as it was.
    s.Fewo_laden_per_Schluessel(0);
    EXPECT_EQ(s.fewo().FeWo_Key, 222);
    s.Fewo_laden_per_Schluessel(111);
    EXPECT_EQ(s.fewo().FeWo_Key, 111);
    EXPECT_EQ(s.Akt_geladen_Fewo.RecNr, 1);
}

// ------------------------------------------------------------------ settings and printer files

TEST_F(SpeicherTest, VorgabenLadenBehaeltBerichtsnamenElfUndZwoelf) {
    // A copy of the current settings, so the file carries the same paths.
    auto datei = std::make_unique<System_File_Rec_Typ>();
    *datei = s.system();
    // All 16 entries in the file are named after their position.
    for (int n = 0; n < 16; ++n) datei->Seriendat.Datei.D[n].setzen(u"Datei_%1.csv"_s.arg(n + 1));
    datei->MwSt.MwSt_Satz_Miete = 7;
    Datei_schreiben(host(System_Pfad()), Bytes(*datei));

    // Entries 10 and 11 keep the names in memory; every other field comes from the file.
    s.system().Seriendat.Datei.D[10].setzen(u"Eigene_11.csv"_s);
    s.system().Seriendat.Datei.D[11].setzen(u"Eigene_12.csv"_s);
    ASSERT_TRUE(s.Vorgaben_laden());
    EXPECT_EQ(s.system().MwSt.MwSt_Satz_Miete, 7);
    EXPECT_EQ(s.system().Seriendat.Datei.D[9].text(), u"Datei_10.csv"_s);
    EXPECT_EQ(s.system().Seriendat.Datei.D[10].text(), u"Eigene_11.csv"_s);
    EXPECT_EQ(s.system().Seriendat.Datei.D[11].text(), u"Eigene_12.csv"_s);
    EXPECT_EQ(s.system().Seriendat.Datei.D[12].text(), u"Datei_13.csv"_s);
    EXPECT_FALSE(s.Datei_offen(Art_System));
}

TEST_F(SpeicherTest, VorgabenLadenOhneVollstaendigenSatzAendertNichts) {
    // A value the file does not hold, to see that it is not overwritten.
    s.system().MwSt.MwSt_Satz_Miete = 19;
    EXPECT_FALSE(s.Vorgaben_laden());  // no file
    // 100 bytes are less than one settings record, so nothing is loaded and the paths stay as
    // well.
    Datei_schreiben(host(System_Pfad()), QByteArray(100, '\1'));
    EXPECT_FALSE(s.Vorgaben_laden());
    EXPECT_EQ(s.system().MwSt.MwSt_Satz_Miete, 19);
    EXPECT_EQ(s.system().Datei.Gast_File_Name.text(), u"BKundenFile"_s);
}

TEST_F(SpeicherTest, VorgabenSpeichernSchreibtGenauEinenSatz) {
    // A longer file with loose bytes; the save leaves exactly one record.
    Datei_schreiben(host(System_Pfad()), QByteArray(3 * Satzgroesse_System + 5, '\x11'));
    s.system().Status = u'x';
    // Fields deep in the record and in its reserve are written too.
    s.system().Kurtaxe.Jahresdaten[9].Abschnitt[8].Beitrag[6] = 1.955;
    s.system().Reserve.Res_12 = 12;
    ASSERT_TRUE(s.Vorgaben_speichern());
    EXPECT_EQ(Datei_lesen(host(System_Pfad())), Bytes(s.system()));

    // The directory is made when it is missing.
    Dateisatz_setzen(s);
    s.system().Datei.Sys__File_Pfad_self.setzen(u"C:\\Neu\\System"_s);
    ASSERT_TRUE(s.Vorgaben_speichern());
    EXPECT_EQ(Datei_lesen(host(u"C:\\Neu\\System\\BSysFile.bwkS7"_s)), Bytes(s.system()));
}

TEST_F(SpeicherTest, DruckerdateiMitUngueltigerMarkeWirdAbgelehnt) {
    auto satz = std::make_unique<Drucker_Datei_Rec_Typ>();
    // Gueltig 2 is refused with a warning; 1 below is accepted.
    satz->Gueltig = 2;
    satz->Einstellung[2].FontName.setzen(u"Arial"_s);
    Datei_schreiben(host(Drucker_Pfad()), Bytes(*satz));
    s.drucker().Einstellung[2].FontSize = 10;
    EXPECT_FALSE(s.Druckervorgaben_laden());
    EXPECT_EQ(texte(), QStringList{u"Achtung!\r\r\nDie Druckerinitialisierungsdatei ist ungültig!\r\r\n"
                                   u"Bitte Programm beenden und die Druckerdatei löschen der umbenennen!"_s});
    // The refused file changes nothing: FontSize stays and the font name is not taken over.
    EXPECT_EQ(s.drucker().Einstellung[2].FontSize, 10);
    EXPECT_TRUE(s.drucker().Einstellung[2].FontName.leer());

    satz->Gueltig = 1;
    Datei_schreiben(host(Drucker_Pfad()), Bytes(*satz));
    ASSERT_TRUE(s.Druckervorgaben_laden());
    EXPECT_EQ(s.drucker().Einstellung[2].FontName.text(), u"Arial"_s);
}

TEST_F(SpeicherTest, DruckervorgabenSpeichern) {
    // A missing file fails without a message, unlike an invalid one.
    EXPECT_FALSE(s.Druckervorgaben_laden());  // no file, no message
    EXPECT_TRUE(texte().isEmpty());
    s.drucker().Gueltig = 1;
    s.drucker().Einstellung[7].FontStyle = 3;
    ASSERT_TRUE(s.Druckervorgaben_speichern());
    EXPECT_EQ(Datei_lesen(host(Drucker_Pfad())), Bytes(s.drucker()));
}

// ------------------------------------------------------------------ holiday file

TEST_F(SpeicherTest, FerienDateiSuchenSpeichernAnhaengen) {
    // The first call creates the file and returns true; the second finds it and returns false. The
    // file then holds only the header.
    EXPECT_TRUE(Ferien_Datei_sicherstellen(s));
    EXPECT_FALSE(Ferien_Datei_sicherstellen(s));
    ASSERT_EQ(Datei_lesen(host(Ferien_Pfad())).size(), Satzgroesse_Ferien);

    // An absent table gives the record number where it will be appended, and a copy holding year,
    // group and a placeholder caption with Erzeugung 0.
    EXPECT_EQ(Ferien_laden(s, 2026, 2).RecNr, 1) << "where it will be appended";
    EXPECT_EQ(s.ferien().DatRec_Key.Jahr_Ist, 2026);
    EXPECT_EQ(s.ferien().DatRec_Key.Gruppe_Ist, 2);
    EXPECT_EQ(s.ferien().DatRec_Key.Ueberschrift.text(), u"- - Noch kein Eintrag - -"_s);
    EXPECT_EQ(s.ferien().DatRec_Key.Erzeugung, 0);

    s.ferien().FerienArray[1].Name.setzen(u"Sommerferien"_s);
    // A new table gets Erzeugung; Aenderung stays 0.
    ASSERT_TRUE(Ferien_speichern(s));
    EXPECT_NE(s.ferien().DatRec_Key.Erzeugung, 0);
    EXPECT_EQ(s.ferien().DatRec_Key.Aenderung, 0);

    Ferien_laden(s, 2026, 1);
    s.ferien().FerienArray[1].Name.setzen(u"Gruppe eins"_s);
    // Group 1 is appended as record 2: header + 2 tables.
    ASSERT_TRUE(Ferien_speichern(s));
    EXPECT_EQ(Datei_lesen(host(Ferien_Pfad())).size(), 3 * Satzgroesse_Ferien);

    Ferien_Fund f = Ferien_suchen(s, 2026, 2);
    EXPECT_TRUE(f.gefunden);
    EXPECT_EQ(f.RecNr, 1);
    f = Ferien_suchen(s, 2026, 1);
    EXPECT_EQ(f.RecNr, 2);
    f = Ferien_suchen(s, 2027, 1);
    EXPECT_FALSE(f.gefunden);
    // When not found, RecNr is where the table would be appended: 3.
    EXPECT_EQ(f.RecNr, 3);
    // The header has year 0 and group 0 and is still not matched.
    f = Ferien_suchen(s, 0, 0);  // the header record is no table
    EXPECT_FALSE(f.gefunden);

    // Saving an existing table overwrites it in place and sets Aenderung.
    const Ferien_Fund geladen = Ferien_laden(s, 2026, 2);
    EXPECT_TRUE(geladen.gefunden);
    EXPECT_EQ(geladen.RecNr, 1);
    EXPECT_EQ(s.ferien().FerienArray[1].Name.text(), u"Sommerferien"_s);
    s.ferien().FerienArray[2].Name.setzen(u"Herbstferien"_s);
    ASSERT_TRUE(Ferien_speichern(s));
    const QByteArray datei = Datei_lesen(host(Ferien_Pfad()));
    ASSERT_EQ(datei.size(), 3 * Satzgroesse_Ferien);
    HolyDay_DatRec_Typ gelesen;
    std::memcpy(&gelesen, datei.constData() + Satzgroesse_Ferien, sizeof gelesen);
    EXPECT_EQ(gelesen.FerienArray[2].Name.text(), u"Herbstferien"_s);
    EXPECT_NE(gelesen.DatRec_Key.Aenderung, 0);
    EXPECT_FALSE(s.Datei_offen(Art_Ferien));
}

TEST_F(SpeicherTest, FerienSpeichernOhneDateiLegtErstDenKopfsatzAn) {
    // Without the file a load gives an all-zero table, year 0 and group 0.
    s.ferien().FerienArray[3].Name.setzen(u"alt"_s);
    const Ferien_Fund geladen = Ferien_laden(s, 2030, 3);
    EXPECT_FALSE(geladen.gefunden);
    // The whole record is zero and no message appears.
    EXPECT_EQ(Bytes(s.ferien()), QByteArray(Satzgroesse_Ferien, '\0'));
    EXPECT_TRUE(texte().isEmpty());

    s.ferien().DatRec_Key.Jahr_Ist = 2030;
    s.ferien().DatRec_Key.Gruppe_Ist = 3;
    // The save creates the file with its header first, then appends the table as record 1.
    ASSERT_TRUE(Ferien_speichern(s));
    const QByteArray datei = Datei_lesen(host(Ferien_Pfad()));
    ASSERT_EQ(datei.size(), 2 * Satzgroesse_Ferien);
    HolyDay_DatRec_Typ kopf;
    std::memcpy(&kopf, datei.constData(), sizeof kopf);
    // The header holds year 0, and its stamps are equal.
    EXPECT_EQ(kopf.DatRec_Key.Jahr_Ist, 0);
    EXPECT_EQ(kopf.DatRec_Key.Erzeugung, kopf.DatRec_Key.Aenderung);
    EXPECT_TRUE(Ferien_suchen(s, 2030, 3).gefunden);
}

}  // namespace
}  // namespace bw::test
