/*
 * Tests the log reader and its helpers: lines written by Protokoll_Schreiber are read back by
 * Protokoll_Leser, and zerlegen splits one record into Gast, whose fields are looked up by section
 * and field name. Lese_Datei_komplett_ins_Dynamisches_Array returns an Ergebnis, fills
 * Datei.MaxSaetze and the lines behind zeile, posts a message to the test environment unless its
 * first argument is false, and reports progress to an optional callback that can stop it. Free
 * functions split a raw line, test it against head and change filters, and step or search through
 * records. Each Leser test gets its own Testumgebung, whose host() places the reader's paths under
 * a test root.
 */
#include "protocol/protokoll_leser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <memory>
#include <tuple>
#include <vector>

#include <sys/stat.h>

#include "platform/laufwerk.h"
#include "platform/uhr.h"
#include "protocol/protokoll_filter.h"
#include "protocol/protokoll_format.h"
#include "protocol/protokoll_schreiber.h"
#include "storage/speicher_hilfen.h"
#include "support/test_umgebung.h"
#include "text/datum.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

using enum Abschnitt;

const QString Start = protokoll::TextRecStartSequenz();
const QString Esc2 = protokoll::AbschnittSequenz();

class Leser : public ::testing::Test {
protected:
    // The path the reader and the writer both use, mapped into the test environment, so tests can
    // create, resize or remove the file the reader opens.
    QString host() { return umgebung.host(Protokoll_Schreiber::Dateipfad()); }
    // The directory must exist before Datei_schreiben can create the file; the read must report
    // Gelesen, or the assertions that follow would check stale lines.
    void laden(const QByteArray& inhalt) {
        ASSERT_TRUE(QDir().mkpath(umgebung.host(protokoll::Dateiverzeichnis())));
        Datei_schreiben(host(), inhalt);
        ASSERT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(), Protokoll_Leser::Ergebnis::Gelesen);
    }

    Testumgebung umgebung;
    Protokoll_Leser leser;
};

// Saves written by the project's writer come back as the same fields.
TEST_F(Leser, ZeilenDesSchreibersWerdenZurueckgelesen) {
    auto alt = std::make_unique<KundenDaten_Typ>();
    auto neu = std::make_unique<KundenDaten_Typ>();
    Protokoll_Schreiber schreiber;
    // Only key 77 gets a name, so case 3 shows the old apartment 77 as "Seeblick" while other keys
    // stay empty.
    const Fewo_Namensgeber fewo = [](qint32 key) { return key == 77 ? u"Seeblick"_s : QString(); };

    // 1: a new guest with one booking.
    neu->Adr.Name.setzen(u"Neu"_s);
    Buchung(*neu, 1).Anreise = Tageszahl(QDate(2026, 7, 1));
    // The old state must be saved before each append, because the line holds old values of the
    // fields that differ from neu; every case below repeats this save-then-append order.
    schreiber.Protokoll_Vorzustand_sichern(*alt);
    ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo, 1));

    // 2: a changed name and town (old town with an umlaut).
    alt->RecNr_Akt = 4;
    alt->Gast__Key = 4711;
    alt->Erzeugung = Tageszahl(QDateTime(QDate(2026, 1, 2), QTime(8, 5)));
    alt->Aenderung = Tageszahl(QDateTime(QDate(2026, 3, 4), QTime(17, 45)));
    alt->Adr.Name.setzen(u"Meier"_s);
    alt->Adr.Vorname.setzen(u"Anna"_s);
    alt->Adr.Ort.setzen(u"Lübeck"_s);
    *neu = *alt;
    neu->Adr.Name.setzen(u"Mertens"_s);
    neu->Adr.Ort.setzen(u"Kiel"_s);
    schreiber.Protokoll_Vorzustand_sichern(*alt);
    ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo, 3));

    // 3: bookings 2 and 5 changed: money, apartment, a date from 0; only block 2 is shown.
    *alt = *neu;
    Buchung(*alt, 2).GesMiete = 1234.5;
    Buchung(*alt, 2).Fewo = 77;
    *neu = *alt;
    Buchung(*neu, 2).GesMiete = 1300;
    Buchung(*neu, 2).Fewo = 12;
    Buchung(*neu, 2).Anreise = Tageszahl(QDate(2026, 8, 1));
    Buchung(*neu, 5).S_GesPreis_3.setzen(u"99,00"_s);
    schreiber.Protokoll_Vorzustand_sichern(*alt);
    ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo, 3));

    // Three appends give three lines, read back as slots 1 to 3.
    ASSERT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(), Protokoll_Leser::Ergebnis::Gelesen);
    ASSERT_EQ(leser.Datei.MaxSaetze, 3);
    struct Fall {
        qint32 slot;
        Abschnitt abschnitt;
        const char* feld;
        QString wert;
    };
    // "}" stands for a changed field whose old value was empty or zero (new name in slot 1,
    // Anreise from 0 in slot 3), while unchanged fields stay empty; BuchungsAnzNr names the one
    // booking block shown: 1, none in slot 2, and 2 in slot 3, where booking 5's change is left
    // out; money comes back in German format, 1234.5 as "1.234,50".
    const Fall faelle[] = {
        {1, Kopf, "GastRec_Nr", u"0"_s},
        {1, Kopf, "Key_ID", u"0"_s},
        {1, Kopf, "Dat_Erstellt", u"15.06.2026-10:30"_s},
        {1, Adresse, "Name", u"}"_s},
        {1, Adresse, "Ort", QString()},
        {1, Miet_T3, "Anreise", u"}"_s},
        {1, Miet_T7, "BuchungsAnzNr", u"1"_s},
        {2, Kopf, "GastRec_Nr", u"4"_s},
        {2, Kopf, "Key_ID", u"4711"_s},
        {2, Kopf, "Dat_geaendert_alt", u"04.03.2026-17:45"_s},
        {2, Kopf, "Akt_DateiSystNr", u"3"_s},
        {2, Kopf, "alter_Name", u"Meier"_s},
        {2, Kopf, "alter_Vorname", u"Anna"_s},
        {2, Adresse, "Name", u"Meier"_s},
        {2, Adresse, "Ort", u"Lübeck"_s},
        {2, Adresse, "Vorname", QString()},
        {2, Miet_T7, "BuchungsAnzNr", QString()},
        {3, Adresse, "Name", QString()},
        {3, Miet_T2, "GesMiete", u"1.234,50"_s},
        {3, Miet_T3, "Fewo", u"Seeblick"_s},
        {3, Miet_T3, "Anreise", u"}"_s},
        {3, Miet_T4, "S_GesPreis_3", QString()},
        {3, Miet_T7, "BuchungsAnzNr", u"2"_s},
    };
    for (const Fall& f : faelle) {
        // zerlegen overwrites leser.Gast with the fields of one line, so each case parses its slot
        // again before looking up a field.
        leser.zerlegen(f.slot);
        EXPECT_EQ(leser.Gast.feld(f.abschnitt, QString::fromLatin1(f.feld)), f.wert)
            << f.slot << " " << f.feld;
    }
}

TEST_F(Leser, ZeilenUndZeilenenden) {
    struct Fall {
        QByteArray inhalt;
        QStringList zeilen;
    };
    // Both CRLF and LF end a line, a final line end adds no empty line, and an empty line between
    // two breaks is kept as an empty entry.
    const Fall faelle[] = {
        {"", {}},
        {"a", {u"a"_s}},
        {"a\r\n", {u"a"_s}},
        {"a\r\nb", {u"a"_s, u"b"_s}},
        {"a\n\nb\n", {u"a"_s, QString(), u"b"_s}},
        {QByteArray("\x80\x81\xFC\x00z", 5), {u"€\u0081ü"_s + QChar(0) + u"z"_s}},
    };
    for (const Fall& f : faelle) {
        laden(f.inhalt);
        QStringList zeilen;
        // Lines are numbered from 1 to MaxSaetze; zeile returns an empty string for 0 and for
        // MaxSaetze + 1 instead of failing.
        for (qint32 i = 1; i <= leser.Datei.MaxSaetze; ++i) zeilen << leser.zeile(i);
        EXPECT_EQ(zeilen, f.zeilen) << f.inhalt.toHex().constData();
        EXPECT_TRUE(leser.zeile(0).isEmpty());
        EXPECT_TRUE(leser.zeile(leser.Datei.MaxSaetze + 1).isEmpty());
    }
    // Successful reads post no message at all.
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
}

TEST_F(Leser, FehlendeOderUnlesbareDateiGibtKeineZeilen) {
    // With no file the result is Fehlt, no lines are kept and one Info message names the file
    // together with its display path and its path under the test root.
    EXPECT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(), Protokoll_Leser::Ergebnis::Fehlt);
    EXPECT_EQ(leser.Datei.MaxSaetze, 0);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Info);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].text,
              u">>>   Protokolldatei Ladefehler   <<<\r\r\nProtokolldatei:  BProtGFile1.bpro1\r\r\n"
              u"Dateipfad:        C:\\Belegwerk_Files\\System ("_s +
                  umgebung.wurzel() + u"/Belegwerk_Files/System)\r\r\nkonnte nicht gefunden werden!"_s);
    EXPECT_FALSE(QFile::exists(host())) << "the viewer never creates the file";

    // Passing false reads without posting a message, so the count stays at 1.
    EXPECT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(false), Protokoll_Leser::Ergebnis::Fehlt);
    EXPECT_EQ(umgebung.meldungen.eintraege.size(), 1);

    // A directory where the file should be cannot be read: the result is Unlesbar and the message
    // is a warning, not info.
    ASSERT_TRUE(QDir().mkpath(host()));
    EXPECT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(), Protokoll_Leser::Ergebnis::Unlesbar);
    EXPECT_EQ(leser.Datei.MaxSaetze, 0);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 2);
    EXPECT_EQ(umgebung.meldungen.eintraege[1].art, Meldungsart::Warnung);
}

// Control characters in old values (an imported name with TAB or ESC, a line break in a
// remark) are written as blanks: every field comes back where it belongs, the line stays one
// line, and the file holds no control byte but those of the format.
TEST_F(Leser, SteuerzeichenInWertenBleibenInIhremFeld) {
    auto alt = std::make_unique<KundenDaten_Typ>();
    alt->RecNr_Akt = 4;
    alt->Gast__Key = 4711;
    alt->Erzeugung = Tageszahl(QDateTime(QDate(2026, 1, 2), QTime(8, 5)));
    alt->Aenderung = alt->Erzeugung;
    alt->Adr.Vorname.setzen(u"An\tna"_s);
    alt->Adr.Name.setzen(
        u"Mei\x1b\x1b"
        u"er\x1b\x02\x03"_s);
    alt->Adr.Ort.setzen(u"L\r\nübeck\x7f"_s);
    alt->Adr.Telefon.setzen(QChar(0) + u"0431"_s);
    Buchung(*alt, 1).Bemerkung.setzen(u"a\nb}"_s);
    Buchung(*alt, 1).Rabatt_Prozent = 2.5;
    Buchung(*alt, 1).Res_Char_1 = u'\t';
    auto neu = std::make_unique<KundenDaten_Typ>(*alt);
    neu->Adr.Vorname.setzen(u"Anna"_s);
    neu->Adr.Name.setzen(u"Meier"_s);
    neu->Adr.Ort.setzen(u"Lübeck"_s);
    neu->Adr.Telefon.setzen(u"0431"_s);
    Buchung(*neu, 1).Bemerkung.setzen(u"ab"_s);
    Buchung(*neu, 1).Rabatt_Prozent = 3;
    Buchung(*neu, 1).Res_Char_1 = u'x';
    Protokoll_Schreiber schreiber;
    schreiber.Protokoll_Vorzustand_sichern(*alt);
    ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, {}, 2));

    ASSERT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(), Protokoll_Leser::Ergebnis::Gelesen);
    ASSERT_EQ(leser.Datei.MaxSaetze, 1);
    leser.zerlegen(1);
    const std::tuple<Abschnitt, const char*, QString> faelle[] = {
        {Kopf, "Key_ID", u"4711"_s},          {Kopf, "Akt_DateiSystNr", u"2"_s},
        {Kopf, "alter_Vorname", u"An na"_s},  {Kopf, "alter_Name", u"Mei  er   "_s},
        {Kopf, "Reserve_6", QString()},       {Adresse, "Vorname", u"An na"_s},
        {Adresse, "Name", u"Mei  er   "_s},   {Adresse, "Geboren", QString()},
        {Adresse, "Ort", u"L  übeck "_s},     {Adresse, "eMail", QString()},
        {Adresse, "Telefon", u" 0431"_s},     {Adresse, "Briefanrede", QString()},
        {Miet_T2, "Bemerkung", u"a b}"_s},    {Miet_T2, "Rabatt_Prozent", u"2,5"_s},
        {Miet_T6, "Mieter2_Name", QString()}, {Miet_T6, "Reserve", u" "_s},
        {Miet_T7, "BuchungsAnzNr", u"1"_s},
    };
    for (const auto& [abschnitt, feld, wert] : faelle)
        EXPECT_EQ(leser.Gast.feld(abschnitt, QString::fromLatin1(feld)), wert) << feld;

    QByteArray bytes = Datei_lesen(host());
    // The file starts with the record's three start bytes and ends with CR LF.
    ASSERT_TRUE(bytes.startsWith("\x1b\x02\x03"));
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // Drops the three start bytes and the closing CR LF (3 + 2 = 5), then the ESC ESC section
    // marks and the TAB separators; every byte left must be a printable one, that is at least 0x20
    // and not DEL, while bytes above 0x7F pass.
    bytes = bytes.mid(3, bytes.size() - 5).replace("\x1b\x1b", "").replace("\t", "");
    for (const char c : bytes) EXPECT_TRUE(uchar(c) >= 0x20 && uchar(c) != 0x7F) << int(c);
}

// A FIFO is refused at once with the reason; a file beyond the size limit is refused with its
// size (a sparse file: its bytes are never written), one of exactly the limit is read.
TEST_F(Leser, FifoUndZuGrosseDateiWerdenNichtGelesen) {
    using E = Protokoll_Leser::Ergebnis;
    ASSERT_TRUE(QDir().mkpath(umgebung.host(protokoll::Dateiverzeichnis())));
    // mkfifo creates a named pipe at the reader's path, which the reader must reject without
    // reading from it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(host()).constData(), 0644), 0);
    EXPECT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(), E::Unlesbar);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    EXPECT_EQ(umgebung.meldungen.texte()[0],
              u"Die Protokolldatei konnte nicht gelesen werden!\r\r\n"_s +
                  Pfad_fuer_Meldung(leser.Dateipfad()) +
                  u"\r\r\nDie Datei ist eine Pipe (FIFO), keine gewöhnliche Datei."_s);
    // A second refused read with messages off adds no entry.
    EXPECT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(false), E::Unlesbar);
    EXPECT_EQ(umgebung.meldungen.eintraege.size(), 1);
    ASSERT_TRUE(QFile::remove(host()));

    {
        QFile datei(host());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // Resizing an empty file makes it one byte over the limit without writing data; the
        // expected text shows the limit as 536,870,912 bytes, so the size here is 536,870,913.
        ASSERT_TRUE(datei.resize(Max_Protokollgroesse + 1));
    }
    EXPECT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(), E::Zu_gross);
    EXPECT_EQ(leser.Datei.MaxSaetze, 0);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 2);
    EXPECT_EQ(umgebung.meldungen.eintraege[1].art, Meldungsart::Warnung);
    EXPECT_EQ(umgebung.meldungen.texte()[1],
              u"Die Protokolldatei ist zu groß und wird nicht gelesen!\r\r\n"_s +
                  Pfad_fuer_Meldung(leser.Dateipfad()) +
                  u"\r\r\nGröße: 536.870.913 Bytes; gelesen werden Protokolldateien bis 536.870.912 Bytes "
                  u"(512 MB)."_s);

    // Exactly the limit passes the size check; the callback returns false on its first call, so
    // the read ends as Abgebrochen after reporting the total size, and it posts no message.
    ASSERT_TRUE(QFile::resize(host(), Max_Protokollgroesse));
    qint64 gesamt = -1;
    EXPECT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(true,
                                                              [&](qint64, qint64 g) {
                                                                  gesamt = g;
                                                                  return false;
                                                              }),
              E::Abgebrochen);
    EXPECT_EQ(gesamt, Max_Protokollgroesse);
    EXPECT_EQ(umgebung.meldungen.eintraege.size(), 2);
}

// The read reports its progress block by block up to the file's size; a callback that says
// stop ends it at once, with no lines kept and nothing shown.
TEST_F(Leser, FortschrittUndAbbruch) {
    using E = Protokoll_Leser::Ergebnis;
    // One short record line repeated past 3 MiB, so the read needs several progress steps.
    const QByteArray zeile = Start.toLatin1() + "\t001\t7\r\n";
    QByteArray inhalt;
    while (inhalt.size() < 3 * 1024 * 1024) inhalt += zeile;
    laden(inhalt);
    const qint32 zeilen = leser.Datei.MaxSaetze;
    // Every line ends in LF, so the line count equals the number of LF bytes.
    EXPECT_EQ(zeilen, inhalt.count('\n'));

    std::vector<std::pair<qint64, qint64>> aufrufe;
    EXPECT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(true,
                                                              [&](qint64 gelesen, qint64 gesamt) {
                                                                  aufrufe.emplace_back(gelesen, gesamt);
                                                                  return true;
                                                              }),
              E::Gelesen);
    EXPECT_EQ(leser.Datei.MaxSaetze, zeilen);
    // At least three calls: one at 0 before reading, one or more in between, and one at the full
    // size; every call reports the same total and the read count strictly rises.
    ASSERT_GE(aufrufe.size(), 3u);
    EXPECT_EQ(aufrufe.front().first, 0);
    EXPECT_EQ(aufrufe.back().first, inhalt.size());
    for (size_t i = 0; i < aufrufe.size(); ++i) {
        EXPECT_EQ(aufrufe[i].second, inhalt.size());
        if (i > 0) {
            EXPECT_GT(aufrufe[i].first, aufrufe[i - 1].first);
        }
    }

    int n = 0;
    // The callback says go on at its first call and stop at its second, so the read ends after two
    // calls.
    EXPECT_EQ(leser.Lese_Datei_komplett_ins_Dynamisches_Array(true, [&](qint64, qint64) { return ++n < 2; }),
              E::Abgebrochen);
    EXPECT_EQ(n, 2);
    // A stopped read leaves no lines, even those of the earlier full read, and posts no message.
    EXPECT_EQ(leser.Datei.MaxSaetze, 0);
    EXPECT_TRUE(leser.zeile(1).isEmpty());
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
}

// Damaged lines are shown with the fields they have.
TEST(Zerlegen, BeschaedigteZeilen) {
    struct Fall {
        QString zeile;
        Abschnitt abschnitt;
        const char* feld;
        QString wert;
    };
    const Fall faelle[] = {
        {Start + u"\t001\t7"_s, Kopf, "GastRec_Nr", u"7"_s},
        {Start + u"\t001\t7"_s, Kopf, "Key_ID", QString()},
        {Start + u"001\t7"_s, Kopf, "GastRec_Nr", u"7"_s},  // no leading TAB
        {Start + u"\t\t\t\t4711"_s, Kopf, "Key_ID", u"4711"_s},
        {Start + u"\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17"_s, Kopf, "Reserve_7",
         u"15"_s},
        {Start + u"\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17"_s, Adresse, "Anrede",
         QString()},
        {Start + Esc2 + u"\t\t\t\tMeier"_s, Adresse, "Name", u"Meier"_s},
        {Start + Esc2 + u"\t\t\t\tMeier"_s + Esc2 + Esc2 + Esc2 + u"\t\tSee"_s, Miet_T3, "Fewo", u"See"_s},
        {Start + Esc2 + Esc2 + Esc2 + Esc2 + Esc2 + Esc2 + Esc2 + Esc2 + u"9"_s + Esc2 + u"x"_s, Miet_T7,
         "BuchungsAnzNr", u"9"_s},
        {Start + u"\x1b"_s + Esc2 + u"\tA"_s, Adresse, "Titel", u"A"_s},  // the first ESC ESC ends Kopf
        {Start + Esc2 + u"\tA"_s + QString(5000, u'x') + Esc2 + u"\tB"_s, Miet_T1, "Rechn_Nr", QString()},
        {Start, Kopf, "Reserve_1", QString()},
        {Start.left(2), Kopf, "Reserve_1", u"alt"_s},  // not a line: the previous values stay
        {u"\t001"_s, Kopf, "Reserve_1", u"alt"_s},
        {QString(), Kopf, "Reserve_1", QString()},
    };
    for (const Fall& f : faelle) {
        GastDatenSatz_Rec_Typ gast;
        // Presetting Kopf's first field shows whether the parse resets the record or leaves it as
        // it was.
        gast.abschnitte[0][0] = u"alt"_s;
        Akt_Datensatz_Zerlegen_in_DatenRecGl(f.zeile, gast);
        EXPECT_EQ(gast.feld(f.abschnitt, QString::fromLatin1(f.feld)), f.wert) << f.zeile.toStdString();
        // Every section keeps at least one entry whatever the input, so looking fields up by
        // position never reaches an empty list.
        for (const QStringList& a : gast.abschnitte) EXPECT_GT(a.size(), 0);
    }
}

// A line with the head fields given by name.
QString Kopfzeile(std::initializer_list<std::pair<const char*, QString>> felder, const QString& rumpf = {}) {
    // Builds a head of 15 fields, sets those named through Feldindex, prefixes a TAB, closes the
    // head with Esc2 and appends the rest of the line; unnamed fields stay empty.
    QStringList kopf(15);
    for (const auto& [name, wert] : felder) kopf[Feldindex(Kopf, QString::fromLatin1(name))] = wert;
    return Start + u"\t"_s + kopf.join(u'\t') + Esc2 + rumpf;
}

QString Adresszeile(std::initializer_list<std::pair<const char*, QString>> felder) {
    // Same as Kopfzeile for the 18 address fields, without a closing section mark.
    QStringList adresse(18);
    for (const auto& [name, wert] : felder) adresse[Feldindex(Adresse, QString::fromLatin1(name))] = wert;
    return u"\t"_s + adresse.join(u'\t');
}

Filter_DatumRec_Typ Datumsfilter(Relation_MengenTyp r, const QString& d1, const QString& d2 = {}) {
    // An empty second date becomes 0, which only matters for Intervall.
    return {true, r, Datum_als_Zahl(d1), d2.isEmpty() ? 0 : Datum_als_Zahl(d2)};
}

TEST(Protokollfilter, Kopffilter) {
    Testumgebung umgebung;
    // Meier's record, against which the head filter cases below are checked.
    const QString meier = Kopfzeile({{"alter_Name", u"Meier"_s},
                                     {"alter_Vorname", u"Änne"_s},
                                     {"Key_ID", u"4711"_s},
                                     {"GastRec_Nr", u"4"_s},
                                     {"Akt_DateiSystNr", u"2"_s},
                                     {"Dat_Erstellt", u"01.03.2019-23:59"_s},
                                     {"Dat_geaendert_akt", u"15.03.2019-10:00"_s}});
    using R = Relation_MengenTyp;
    struct Fall {
        QString zeile;
        Kopffilter filter;
        bool erfuellt;
    };
    auto name = [](const QString& t) {
        Kopffilter f;
        f.Name = {true, t};
        return f;
    };
    auto erstellt = [](Filter_DatumRec_Typ d) {
        Kopffilter f;
        f.Filter.D_Erstellt = d;
        return f;
    };
    auto alt = [](Filter_DatumRec_Typ d) {
        Kopffilter f;
        f.Filter.geaendert_alt = d;
        return f;
    };
    Kopffilter key;
    key.Gast_ID = {true, u"4711"_s};
    Kopffilter key_falsch;
    key_falsch.Gast_ID = {true, u"471"_s};
    Kopffilter nr;
    nr.GastRecNr = {true, u"4"_s};
    nr.DateiSysNr = {true, u"3"_s};
    Kopffilter vorname;
    vorname.Vorname = {true, u"Ä"_s};
    Kopffilter aus;
    aus.Name = {false, u"X"_s};
    // No filter or an inactive one passes; the name filter matches from the start and ignores case
    // ("ME" fits Meier and Mertens, not Hameier), an active filter with empty text fails, the key
    // must match in full ("471" fails on 4711), all active filters must hold (record number 4 fits
    // but system number 3 does not), and date filters compare only the day, so 01.03.2019-23:59
    // passes "less or equal 01.03.2019".
    const Fall faelle[] = {
        {meier, Kopffilter{}, true},
        {meier, aus, true},
        {meier, name(u"ME"_s), true},
        {Kopfzeile({{"alter_Name", u"Mertens"_s}}), name(u"ME"_s), true},
        {Kopfzeile({{"alter_Name", u"Hameier"_s}}), name(u"ME"_s), false},
        {meier, name(QString()), false},
        {meier, vorname, true},
        {meier, key, true},
        {meier, key_falsch, false},
        {meier, nr, false},
        {meier, erstellt(Datumsfilter(R::Kl_gleich, u"01.03.2019"_s)), true},
        {meier, erstellt(Datumsfilter(R::Kl_gleich, u"28.02.2019"_s)), false},
        {meier, erstellt(Datumsfilter(R::Gleich, u"01.03.2019"_s)), true},
        {meier, erstellt(Datumsfilter(R::Gr_gleich, u"02.03.2019"_s)), false},
        {meier, erstellt(Datumsfilter(R::Gr_gleich, u"01.03.2019"_s)), true},
        {meier, erstellt(Datumsfilter(R::Intervall, u"01.03.2019"_s, u"01.03.2019"_s)), true},
        {meier, erstellt(Datumsfilter(R::Intervall, u"02.03.2019"_s, u"31.12.2019"_s)), false},
        // An empty Dat_geaendert_alt fails every date filter on it.
        {meier, alt(Datumsfilter(R::Kl_gleich, u"31.12.2999"_s)), false},
        {meier, alt(Datumsfilter(R::Gr_gleich, u"01.01.0001"_s)), false},
        {meier, alt(Datumsfilter(R::Intervall, u"01.01.0001"_s, u"31.12.2999"_s)), false},
        {Kopfzeile({{"Dat_geaendert_alt", u"}"_s}}), alt(Datumsfilter(R::Kl_gleich, u"31.12.2999"_s)), false},
    };
    for (const Fall& f : faelle) {
        GastDatenSatz_Rec_Typ gast;
        // The third and fourth arguments are the head filter and the change filter; a default one
        // accepts every line.
        EXPECT_EQ(Filtervorgaben_im_Datensatz_erfuellt(f.zeile, gast, f.filter, {}), f.erfuellt)
            << &f - faelle;
    }
}

Aenderungsfilter Geprueft(bool und, std::initializer_list<const char*> objekte) {
    // One flag per entry of Aenderungsfelder, all off; each name passed switches on the entry with
    // that objektname, and an unknown name fails the test rather than being ignored.
    Aenderungsfilter f{und, std::vector<bool>(Aenderungsfelder().size(), false)};
    for (const char* o : objekte) {
        const auto& felder = Aenderungsfelder();
        const auto it = std::find_if(felder.begin(), felder.end(), [&](const Aenderungsfeld& a) {
            return a.objektname == QLatin1String(o);
        });
        EXPECT_NE(it, felder.end()) << o;
        if (it != felder.end()) f.geprueft[size_t(it - felder.begin())] = true;
    }
    return f;
}

TEST(Protokollfilter, Aenderungsfilter) {
    // Geprueft indexes the flags by position in this list, so the count and a valid index for each
    // entry are checked first.
    ASSERT_EQ(Aenderungsfelder().size(), 72u);
    for (const Aenderungsfeld& a : Aenderungsfelder()) EXPECT_GE(a.index, 0) << a.objektname.toStdString();

    // A non-empty value counts as a change, and so does "}", a change from an empty value.
    const QString nur_ort = Kopfzeile({}, Adresszeile({{"Ort", u"Kiel"_s}}));
    const QString name_ort = Kopfzeile({}, Adresszeile({{"Ort", u"Kiel"_s}, {"Name", u"}"_s}}));
    // Sets GesMiete in Miet_T2 and Anreise as "}" in Miet_T3.
    QString buchung =
        Kopfzeile({}, Esc2 + Esc2 + u"\t1.300,00"_s + Esc2 + u"\t\t\t}"_s);  // GesMiete, Anreise
    buchung += Esc2 + QStringList(17).join(u'\t') + u"\t\t\t\t\t99"_s;       // beyond the last field of T4
    struct Fall {
        QString zeile;
        Aenderungsfilter filter;
        bool erfuellt;
    };
    // With no field checked every line passes in either mode; with und set all checked fields must
    // have changed, without it any one is enough; a value beyond a section's last field counts for
    // no field.
    const Fall faelle[] = {
        {nur_ort, Geprueft(false, {}), true},
        {nur_ort, Geprueft(true, {}), true},
        {nur_ort, Geprueft(false, {"CB_F_Name", "CB_F_Ort"}), true},
        {nur_ort, Geprueft(true, {"CB_F_Name", "CB_F_Ort"}), false},
        {name_ort, Geprueft(true, {"CB_F_Name", "CB_F_Ort"}), true},
        {nur_ort, Geprueft(false, {"CB_F_Ort", "CB_F_Name"}), true},
        {nur_ort, Geprueft(false, {"CB_F_Name"}), false},
        {buchung, Geprueft(true, {"CB_F_Ges_Miete", "CB_F_AnReise"}), true},
        {buchung, Geprueft(false, {"CB_F_ABreise"}), false},
        {buchung, Geprueft(false, {"CB_F_Saison_1", "CB_F_S_GesPreis_4"}), false},
    };
    for (const Fall& f : faelle) {
        GastDatenSatz_Rec_Typ gast;
        EXPECT_EQ(Filtervorgaben_im_Datensatz_erfuellt(f.zeile, gast, {}, f.filter), f.erfuellt)
            << &f - faelle;
    }
}

TEST(Schritte, EinfachGeklammert) {
    struct Fall {
        Schritt befehl;
        qint32 akt, max, erwartet;
    };
    // Results stay within 0 to max: Auf at max stays at max, Ab from 0 or 1 gives 0, and with max
    // 0 Erster and Letzter both give 0.
    const Fall faelle[] = {
        {Schritt::Erster, 3, 5, 1}, {Schritt::Letzter, 1, 5, 5}, {Schritt::Auf, 5, 5, 5},
        {Schritt::Auf, 0, 5, 1},    {Schritt::Ab, 0, 5, 0},      {Schritt::Ab, 1, 5, 0},
        {Schritt::Erster, 0, 0, 0}, {Schritt::Letzter, 0, 0, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Get_simpel_Next_or_Previous(f.befehl, f.akt, f.max), f.erwartet) << &f - faelle;
}

TEST_F(Leser, SuchenMitUndOhneFilter) {
    const QString z_meier = Kopfzeile({{"alter_Name", u"Meier"_s}}, Adresszeile({{"Ort", u"Kiel"_s}}));
    const QString z_otto = Kopfzeile({{"alter_Name", u"Otto"_s}}, Adresszeile({{"Name", u"Otto"_s}}));
    QByteArray inhalt;
    // Records 1 to 5 are Meier, Otto, Otto, Meier, Otto; only the Otto lines change the address
    // name, the Meier lines change only the town.
    for (const QString& z : {z_meier, z_otto, z_otto, z_meier, z_otto}) inhalt += z.toLatin1() + "\r\n";
    laden(inhalt);
    ASSERT_EQ(leser.Datei.MaxSaetze, 5);

    Kopffilter meier;
    meier.Name = {true, u"MEI"_s};
    struct Fall {
        qint32 start;
        bool auf;
        Kopffilter kopf;
        Aenderungsfilter rumpf;
        std::optional<qint32> erwartet;
    };
    // The search starts next to AktRec_Nr and goes up or down, giving the first matching record or
    // nullopt when none is left; record 0, an empty line, is reachable going down and passes when
    // no filter is set.
    const Fall faelle[] = {
        {0, true, {}, {}, 1},
        {4, true, {}, {}, 5},
        {5, true, {}, {}, std::nullopt},  // stops instead of clamping
        {1, false, {}, {}, 0},            // the empty record passes without filters
        {0, false, {}, {}, std::nullopt},
        {0, true, meier, {}, 1},
        {1, true, meier, {}, 4},
        {4, true, meier, {}, std::nullopt},
        {4, false, meier, {}, 1},
        {1, false, meier, {}, std::nullopt},  // the empty record has no name
        {0, true, {}, Geprueft(false, {"CB_F_Name"}), 2},
        {2, false, {}, Geprueft(false, {"CB_F_Name"}), std::nullopt},
    };
    for (const Fall& f : faelle) {
        // The start position is the only state the search reads from the reader besides its lines,
        // so each case sets it anew.
        leser.Datei.AktRec_Nr = f.start;
        EXPECT_EQ(Search_and_Get_Next_or_Previous(leser, f.auf, f.kopf, f.rumpf), f.erwartet) << &f - faelle;
    }
}

}  // namespace
}  // namespace bw::test
