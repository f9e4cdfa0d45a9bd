/*
 * Tests the protocol writer, which compares a saved pre-state of a guest record with its new state
 * and turns the differences into one text line appended to the protocol file. Each test fills an
 * old and a new record and saves the old one with Protokoll_Vorzustand_sichern. It then builds the
 * line with Zeile_bilden or appends it with Protokoll_Zeile_anhaengen, and Zerlegen splits the
 * line into sections and fields. The checks cover the head and address sections, booking blocks,
 * and the file's byte encoding and CR LF endings. They also cover the size question and how
 * unwritable targets and a full disk are reported through the test environment's message log.
 */
#include "protocol/protokoll_schreiber.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <memory>

#include <sys/stat.h>

#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/uhr.h"
#include "protocol/protokoll_format.h"
#include "storage/speicher_hilfen.h"
#include "support/groessengrenze.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

using namespace protokoll;

// A line cut into its sections, each section into its fields (without the leading TAB).
struct Zerlegt {
    QStringList abschnitte;
    // value() gives an empty string for an index past the end, so a missing section and an empty
    // one both yield an empty list rather than a list with one empty field.
    QStringList felder(int i) const {
        const QString a = abschnitte.value(i);
        if (a.isEmpty()) return {};
        return a.mid(1).split(FeldTrenner());
    }
};

// Expects the line to open with the record start sequence, skips three characters and splits the
// rest at the section sequence, so section 0 is the head and section 1 the address block.
Zerlegt Zerlegen(const QString& zeile) {
    EXPECT_TRUE(zeile.startsWith(TextRecStartSequenz()));
    return {zeile.mid(3).split(AbschnittSequenz())};
}

class Protokoll : public ::testing::Test {
protected:
    // The new record starts as a copy of the old one, so each test changes only the fields it
    // wants logged; the fixed stamps make the formatted head fields predictable.
    Protokoll() : alt(std::make_unique<KundenDaten_Typ>()), neu(std::make_unique<KundenDaten_Typ>()) {
        alt->RecNr_Akt = 4;
        alt->Gast__Key = 4711;
        alt->Erzeugung = Tageszahl(QDateTime(QDate(2026, 1, 2), QTime(8, 5)));
        alt->Aenderung = Tageszahl(QDateTime(QDate(2026, 3, 4), QTime(17, 45)));
        alt->Adr.Name.setzen(u"Meier"_s);
        alt->Adr.Vorname.setzen(u"Anna"_s);
        *neu = *alt;
    }
    // Saves the old record as the pre-state right before building the line, because Zeile_bilden
    // compares the new record with that saved state; the 2 reappears as head field 10 and jetzt as
    // head field 9.
    QString Zeile() {
        schreiber.Protokoll_Vorzustand_sichern(*alt);
        return schreiber.Zeile_bilden(*neu, fewo_name, 2, jetzt);
    }

    Testumgebung umgebung;
    std::unique_ptr<KundenDaten_Typ> alt;
    std::unique_ptr<KundenDaten_Typ> neu;
    Protokoll_Schreiber schreiber;
    // Gives a name only for key 77 and an empty string for every other key; the booking test
    // stores 77 in the old block, so the logged old value is a readable name.
    Fewo_Namensgeber fewo_name = [](qint32 key) { return key == 77 ? u"Seeblick"_s : QString(); };
    double jetzt = Tageszahl(QDateTime(QDate(2026, 6, 15), QTime(10, 30)));
};

// Only the record number, the key and the change stamp differ, and none of them counts as a
// changed field, so no line is built.
TEST_F(Protokoll, OhneGeaendertesFeldKeineZeile) {
    neu->RecNr_Akt = 5;
    neu->Gast__Key = 1;
    neu->Aenderung += 1;
    EXPECT_EQ(Zeile(), QString());
}

TEST_F(Protokoll, KopfUndAlteWerteDerAdresse) {
    alt->Adr.Ort.setzen(QString());
    neu->Adr.Ort.setzen(u"Kiel"_s);                      // empty -> Kiel: the marker
    neu->Adr.Name.setzen(QString());                     // Meier -> empty: Meier
    neu->Adr.GeburtsDat = Tageszahl(QDate(1970, 5, 1));  // 0 -> a date: the marker
    neu->Adr.Mail_unerw = true;
    neu->Aenderung += 1;
    const Zerlegt z = Zerlegen(Zeile());
    ASSERT_EQ(z.abschnitte.size(), 2) << "Kopf and Adresse, no booking block";
    // Aenderung += 1 adds one day to the day-number stamp, so field 8 is the new change stamp one
    // day after the old one in field 7; fields 11 and 12 hold the old first name and name, while
    // 13 and 14 stay empty for an existing guest.
    EXPECT_EQ(z.felder(0),
              (QStringList{u"001"_s, u"4"_s, QString(), u"4711"_s, QString(), u"02.01.2026-08:05"_s,
                           QString(), u"04.03.2026-17:45"_s, u"05.03.2026-17:45"_s, u"15.06.2026-10:30"_s,
                           u"2"_s, u"Anna"_s, u"Meier"_s, QString(), QString()}));
    const QStringList adresse = z.felder(1);
    // The section keeps all 18 positions although only four fields changed, so a field is
    // identified by its position.
    ASSERT_EQ(adresse.size(), 18);
    EXPECT_EQ(adresse[3], u"Meier"_s);
    EXPECT_EQ(adresse[4], LeerStringMarker());
    EXPECT_EQ(adresse[8], LeerStringMarker());
    EXPECT_EQ(adresse[15], u"False"_s);
    EXPECT_EQ(adresse[0], QString()) << "unchanged fields stay empty";
}

// Reserve_4 and Reserve_5 carry the new stamp when its value differs, even within the same
// minute, where both stamps read alike.
TEST_F(Protokoll, NeueStempelNachWertVerglichen) {
    // Stamps are day numbers: one second is 1/86400 of a day, and the last case's 1/24 is one
    // hour, which also changes the shown minute stamp.
    const double sekunde = 1.0 / 86400;
    const struct {
        double erzeugung_plus, aenderung_plus;
        QString reserve_4, reserve_5;
    } faelle[] = {
        {0, 0, QString(), QString()},
        {0, 10 * sekunde, QString(), u"04.03.2026-17:45"_s},
        {5 * sekunde, 0, u"02.01.2026-08:05"_s, QString()},
        {0, 1.0 / 24, QString(), u"04.03.2026-18:45"_s},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.reserve_4.toStdString() + " / " + f.reserve_5.toStdString());
        *neu = *alt;
        neu->Adr.Ort.setzen(u"Kiel"_s);  // so that a line is written
        neu->Erzeugung = alt->Erzeugung + f.erzeugung_plus;
        neu->Aenderung = alt->Aenderung + f.aenderung_plus;
        const QStringList kopf = Zerlegen(Zeile()).felder(0);
        ASSERT_EQ(kopf.size(), 15);
        // Field 6 is Reserve_4 for the creation stamp and field 8 is Reserve_5 for the change
        // stamp.
        EXPECT_EQ(kopf[6], f.reserve_4);
        EXPECT_EQ(kopf[8], f.reserve_5);
    }
}

TEST_F(Protokoll, BuchungsbloeckeMitAltenWerten) {
    // Buchung counts slots from 1. The old block is filled first and then copied into the new
    // record, so only the fields reassigned below differ.
    Mietzeit_Typ& b2a = Buchung(*alt, 2);
    b2a.GesMiete = 1234.5;
    b2a.Rabatt_Prozent = 2.3456;
    b2a.Fewo = 77;
    b2a.BStatus = 1;
    b2a.Anz_Erw = 0;
    Buchung(*neu, 2) = b2a;
    Mietzeit_Typ& b2n = Buchung(*neu, 2);
    b2n.GesMiete = 1300;
    b2n.Rabatt_Prozent = 3;
    b2n.Fewo = 12;
    b2n.BStatus = 2;
    b2n.Anz_Erw = 2;
    Buchung(*neu, 5).S_GesPreis_3.setzen(u"99,00"_s);  // only a season line

    const Zerlegt z = Zerlegen(Zeile());
    // Kopf, Adresse, then 7 parts per booking block.
    ASSERT_EQ(z.abschnitte.size(), 2 + 7 + 7);
    EXPECT_EQ(z.abschnitte[1], QString()) << "no address field changed";
    // Each block is six field sections followed by a bare section holding the booking number, so
    // booking 2 ends at index 8 and booking 5 at index 15; unchanged bookings add no block.
    EXPECT_EQ(z.abschnitte[8], u"2"_s);
    EXPECT_EQ(z.abschnitte[15], u"5"_s);
    const QStringList t1 = z.felder(2);
    ASSERT_EQ(t1.size(), 8);
    EXPECT_EQ(t1[1], u"2,3456"_s) << "the per cent with its four decimals";
    const QStringList t2 = z.felder(3);
    ASSERT_EQ(t2.size(), 21);
    // The old GesMiete of 1234.5 is written with a dot for thousands, a comma for decimals and two
    // decimal places.
    EXPECT_EQ(t2[0], u"1.234,50"_s);
    EXPECT_EQ(t2[16], u"2,3456"_s);
    const QStringList t3 = z.felder(4);
    ASSERT_EQ(t3.size(), 7);
    // The old Fewo key 77 is logged as the name fewo_name returns, and the old BStatus 1 as its
    // status word.
    EXPECT_EQ(t3[1], u"Seeblick"_s);
    EXPECT_EQ(t3[4], u"reserviert"_s);
    EXPECT_EQ(z.abschnitte[5], QString()) << "no season line of booking 2 changed";
    EXPECT_EQ(z.felder(6).size(), 14);
    // An old Anz_Erw of 0 is written as 0, not as the marker that empty texts and zero dates get.
    EXPECT_EQ(z.felder(6)[1], u"0"_s);
    // Booking 5: only Miet_T4, its line-3 total from empty.
    for (int i : {9, 10, 11, 13, 14}) EXPECT_EQ(z.abschnitte[i], QString()) << i;
    const QStringList t4 = z.felder(12);
    ASSERT_EQ(t4.size(), 17);
    EXPECT_EQ(t4[11], LeerStringMarker());
}

TEST_F(Protokoll, NeuerGastMitEinerBuchung) {
    // Nullen clears the new record, so its key and record number are 0 and it is logged as a new
    // guest, although alt still holds a filled record.
    Nullen(*neu);
    neu->Adr.Name.setzen(u"Neu"_s);
    neu->Adr.Vorname.setzen(u"Nina"_s);
    Buchung(*neu, 1).Anreise = Tageszahl(QDate(2026, 7, 1));
    Buchung(*neu, 1).GesMiete = 500;
    const Zerlegt z = Zerlegen(Zeile());
    const QStringList kopf = z.felder(0);
    EXPECT_EQ(kopf[1], u"0"_s);
    EXPECT_EQ(kopf[3], u"0"_s);
    // The cleared record has zero stamps, so both the creation and the change stamp fields show
    // the write time jetzt.
    EXPECT_EQ(kopf[5], u"15.06.2026-10:30"_s);
    EXPECT_EQ(kopf[7], u"15.06.2026-10:30"_s);
    EXPECT_EQ(kopf.mid(11), (QStringList{QString(), QString(), u"Nina"_s, u"Neu"_s}))
        << "no old names; the new guest's first name and name in Reserve_6 and Reserve_7";
    // For a new guest the old name is the empty marker, even though the saved pre-state has a
    // name.
    EXPECT_EQ(z.felder(1)[3], LeerStringMarker());
    // The zero old GesMiete is written as 0,00, while the zero old value at position 2 of the
    // third section becomes the marker.
    EXPECT_EQ(z.felder(3)[0], u"0,00"_s);
    EXPECT_EQ(z.felder(4)[2], LeerStringMarker());
    EXPECT_EQ(z.abschnitte.last(), u"1"_s);
}

TEST_F(Protokoll, DateiWindows1252MitCrLfUndGroessenwarnung) {
    alt->Adr.Ort.setzen(u"Lübeck"_s);  // the old value is what the line keeps
    neu->Adr.Ort.setzen(u"Kiel"_s);
    schreiber.Protokoll_Vorzustand_sichern(*alt);
    ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo_name, 1));
    const QString host = umgebung.host(Protokoll_Schreiber::Dateipfad());
    QByteArray inhalt = Datei_lesen(host);
    // Lines end in CR LF and begin with the start sequence, then TAB and the first head fields,
    // 001 and the record number 4.
    ASSERT_TRUE(inhalt.endsWith("\r\n"));
    EXPECT_TRUE(inhalt.startsWith("\x1b\x02\x03\t001\t4\t"));
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());

    // At exactly the warning size nothing is asked; one byte more asks until Yes.
    inhalt = QByteArray(Warngroesse - 2, 'x') + "\r\n";
    // Replaces the file with exactly Warngroesse bytes, Warngroesse - 2 filler bytes plus CR LF,
    // which makes one line.
    Datei_schreiben(host, inhalt);
    // The size is checked before appending: this call finds exactly Warngroesse bytes and asks
    // nothing, but it leaves the file larger, so the next call asks.
    ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo_name, 1));
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
    ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo_name, 1));
    // With no queued answer the question counts as No, and the line is still appended.
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_TRUE(
        umgebung.meldungen.texte()[0].startsWith(Pfad_fuer_Meldung(Protokoll_Schreiber::Dateipfad()) +
                                                 u"\r\r\nDie obige Protokolldatei könnte zu groß werden!"_s));
    // After the queued Yes the next append asks once more, and later appends in this run ask
    // nothing.
    umgebung.meldungen.antworten = {true};
    ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo_name, 1));
    ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo_name, 1));
    EXPECT_EQ(umgebung.meldungen.eintraege.size(), 2) << "switched off for the run";
    // One filler line plus four appended lines gives five line ends.
    EXPECT_EQ(Datei_lesen(host).count("\r\n"), 1 + 4);
    EXPECT_TRUE(
        Datei_lesen(host).contains("L\xFC"
                                   "beck"));
}

// A directory or a FIFO where the protocol file should be: reported with the reason at once
// (a FIFO would make the append wait for a reader), and left as it is.
TEST_F(Protokoll, NichtSchreibbarWirdGemeldet) {
    const QString host = umgebung.host(Protokoll_Schreiber::Dateipfad());
    // Only the parent directory is made, so that mkdir or mkfifo creates the target itself.
    ASSERT_TRUE(QDir().mkpath(umgebung.host(Dateiverzeichnis())));
    struct Fall {
        const char* art;
        std::function<bool()> anlegen;
        QString grund;
    };
    const Fall faelle[] = {
        {"Verzeichnis", [&] { return QDir().mkdir(host); }, Systemfehler_Text(EISDIR)},
        {"FIFO", [&] { return ::mkfifo(QFile::encodeName(host).constData(), 0644) == 0; },
         u"Die Datei ist eine Pipe (FIFO), keine gewöhnliche Datei."_s},
    };
    neu->Adr.Ort.setzen(u"Kiel"_s);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        umgebung.meldungen.leeren();
        ASSERT_TRUE(f.anlegen());
        schreiber.Protokoll_Vorzustand_sichern(*alt);
        EXPECT_FALSE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo_name, 1));
        ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
        EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
        // The warning joins the headline, the path in message form and the reason with CR CR LF.
        EXPECT_EQ(umgebung.meldungen.texte()[0],
                  u"Die Änderung konnte nicht ins Protokoll geschrieben werden!\r\r\n"_s +
                      Pfad_fuer_Meldung(Protokoll_Schreiber::Dateipfad()) + u"\r\r\n"_s + f.grund);
        EXPECT_FALSE(QFileInfo(host).isFile());
        // Removes the directory or the FIFO, whichever this case made, so the next case finds the
        // path free.
        ASSERT_TRUE(QDir().rmdir(host) || QFile::remove(host));
    }
}

// A line that does not fit on the disk is taken back whole: the next line is not glued onto a
// torn one, and the message names the file and the system's reason.
TEST_F(Protokoll, VollePlatteLaesstKeinenZeilenrest) {
    const QString host = umgebung.host(Protokoll_Schreiber::Dateipfad());
    neu->Adr.Ort.setzen(u"Kiel"_s);
    schreiber.Protokoll_Vorzustand_sichern(*alt);
    // A first line is written without a limit, so the limit below cuts into the second line.
    ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo_name, 1));
    const QByteArray vorher = Datei_lesen(host);
    {
        // Lets the file grow by only 40 bytes until the block ends; the line does not fit, so the
        // append fails with EFBIG.
        test::Groessengrenze grenze(vorher.size() + 40);
        schreiber.Protokoll_Vorzustand_sichern(*alt);
        EXPECT_FALSE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo_name, 1));
    }
    // The bytes that did fit were removed again, so the file is exactly as before.
    EXPECT_EQ(Datei_lesen(host), vorher);
    ASSERT_EQ(umgebung.meldungen.texte().size(), 1);
    EXPECT_EQ(umgebung.meldungen.texte()[0],
              u"Die Änderung konnte nicht ins Protokoll geschrieben werden!\r\r\n"_s +
                  Pfad_fuer_Meldung(Protokoll_Schreiber::Dateipfad()) + u"\r\r\n"_s +
                  Systemfehler_Text(EFBIG));
    // With the limit gone, the same change appends normally.
    schreiber.Protokoll_Vorzustand_sichern(*alt);
    ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo_name, 1));
    const QByteArray nachher = Datei_lesen(host);
    EXPECT_TRUE(nachher.startsWith(vorher));
    // The new line starts right where the old content ends, beginning with the start sequence, so
    // no partial bytes lie between the two lines.
    EXPECT_TRUE(nachher.mid(vorher.size()).startsWith(TextRecStartSequenz().toLatin1()));
    EXPECT_EQ(nachher.count("\r\n"), 2);
}

}  // namespace
}  // namespace bw::test
