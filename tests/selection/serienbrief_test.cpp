/*
 * Tests how header and data lines are built from the settings record and guest or apartment data,
 * how typed separators become written ones, how list lines are split, and how Seriendatei writes
 * its file. The fixture zeroes a settings record, applies the defaults for 15 June 2026 and fills
 * a guest with salutation, first name, name and town. The Serienquelle points at that guest and at
 * an empty apartment record, so each test changes the guest, the settings or the source and then
 * asks for lines or single values. The file tests run in a Testumgebung that maps Windows-style
 * paths under a host root and records every message with its queued answers. A Seriendatei is
 * opened, written line by line and closed with abschliessen, whose result tells whether the file
 * was actually written.
 */
#include "selection/serienbrief.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <memory>

#include <sys/stat.h>

#include "app/standardvorgaben.h"
#include "platform/dateidienste.h"
#include "records/kurztext.h"
#include "support/groessengrenze.h"
#include "support/qt_ausgaben.h"
#include "support/test_umgebung.h"
#include "text/anreden.h"
#include "text/datum.h"
#include "text/textdatei.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Keeps the three records on the heap and zeroes them byte by byte before anything is set, so a
// field counts as empty or false unless a test sets it.
class Serienbrief : public ::testing::Test {
protected:
    Serienbrief() {
        // The zero state matters: the expected lines below rely on an empty street and postcode
        // and on a false flag for unwanted mail.
        std::memset(static_cast<void*>(system.get()), 0, sizeof(System_File_Rec_Typ));
        // These defaults supply the settings that the first test reads back: group 6 selects ten
        // variables and the separator is a semicolon.
        Standardvorgaben_setzen(*system, Tageszahl(QDate(2026, 6, 15)));
        std::memset(static_cast<void*>(gast.get()), 0, sizeof(KundenDaten_Typ));
        std::memset(static_cast<void*>(fewo.get()), 0, sizeof(Haus_Fewo_DatenRec_Typ));
        // Salutation 1 is printed as whatever Anrede_Text(1) returns, so the expectation does not
        // depend on the salutation list.
        gast->Adr.Anrede = 1;
        gast->Adr.Vorname.setzen(u"Anna"_s);
        gast->Adr.Name.setzen(u"Müller"_s);
        gast->Adr.Ort.setzen(u"Kiel"_s);
        // The source holds raw pointers into the fixture's own records. Tests that change gast or
        // fewo therefore change what the next call reads.
        quelle.gast = gast.get();
        quelle.fewo = fewo.get();
    }

    // Shortcut to the line-building settings inside the system record; the tests change them in
    // place.
    Seriendateien_Vorg_Rec_Typ& ser() { return system->Seriendat; }
    // Selects exactly the listed 1-based variables in 1-based group g. For example, Nur(10, {35,
    // 36}) clears every flag of group 10 and then sets Var[34] and Var[35]. An empty list leaves
    // the group with nothing selected.
    void Nur(int g, std::initializer_list<int> variablen) {
        for (Boolean& b : ser().SerVar.Gr[g - 1].Var) b = false;
        for (int v : variablen) ser().SerVar.Gr[g - 1].Var[v - 1] = true;
    }

    // Declared first, so the test environment is built before the records and torn down after
    // them.
    test::Testumgebung umgebung;
    std::unique_ptr<System_File_Rec_Typ> system = std::make_unique<System_File_Rec_Typ>();
    std::unique_ptr<KundenDaten_Typ> gast = std::make_unique<KundenDaten_Typ>();
    std::unique_ptr<Haus_Fewo_DatenRec_Typ> fewo = std::make_unique<Haus_Fewo_DatenRec_Typ>();
    Serienquelle quelle;
};

// With the default selection, group 6 yields ten columns. The last column writes the guest's
// unwanted-mail flag as False or True.
TEST_F(Serienbrief, AdressengruppeMitVorgaben) {
    EXPECT_EQ(Serien_Kopfzeile(ser(), 6, true),
              u"K_Anrede;K_Titel;Brief_Anr;K_Vorname;K_Name;K_Strasse;K_StrNr;K_Plz;K_Ort;keine_Mails"_s);
    EXPECT_EQ(Serien_Datenzeile(ser(), 6, quelle, true), Anrede_Text(1) + u";;;Anna;Müller;;;;Kiel;False"_s);
    // Both changes are checked together in the following line: the flag flips to True and
    // salutation 0 prints a single blank.
    gast->Adr.Mail_unerw = true;
    gast->Adr.Anrede = 0;
    // Without a salutation the line begins with a blank; later empty values stay empty.
    EXPECT_EQ(Serien_Datenzeile(ser(), 6, quelle, true), u" ;;;Anna;Müller;;;;Kiel;True"_s);
}

// The start and end characters wrap the line only when the last argument is true, that is, when
// the line goes to the file. The field separator may be longer than one character.
TEST_F(Serienbrief, SequenzenNurInDerDateiUndMehrzeichenTrenner) {
    ser().ZeileOrga.TZeichen_Anf.setzen(u"<"_s);
    ser().ZeileOrga.TF_Felder.setzen(u"||"_s);
    ser().ZeileOrga.TZeichen_Ende.setzen(u">"_s);
    // Only variables 35 and 36 are selected here, so the line has just the first name and the name
    // joined by "||".
    Nur(10, {35, 36});
    EXPECT_EQ(Serien_Kopfzeile(ser(), 10, true), u"<K_Vorname||K_Name>"_s);
    EXPECT_EQ(Serien_Datenzeile(ser(), 10, quelle, false), u"Anna||Müller"_s);
    Nur(11, {});
    // With no variable selected, only the start and end characters are left.
    EXPECT_EQ(Serien_Datenzeile(ser(), 11, quelle, true), u"<>"_s) << "no variable selected";
    // A group number of 0 is taken as group 1.
    EXPECT_EQ(Seriengruppe(0), 1);

    // A separator typed as a code from 128 to 159 keeps its byte through the settings record.
    ser().ZeileOrga.TZeichen_Anf.setzen(QString());
    // "#150" becomes a single character, and encoding the header as Windows-1252 gives back byte
    // 0x96 between the two names.
    ser().ZeileOrga.TF_Felder.setzen(Geschriebenes_Trennzeichen(u"#150"_s));
    ser().ZeileOrga.TZeichen_Ende.setzen(QString());
    EXPECT_EQ(Windows1252_kodieren(Serien_Kopfzeile(ser(), 10, true)), QByteArray("K_Vorname\x96K_Name"));
}

// Serienvariable_Wert takes values from the apartment record, from a mask lookup callback, from
// the booking slot chosen in the source and from the season table of the year set in the source.
TEST_F(Serienbrief, WerteAusWohnungMaskeUndSaisontabelle) {
    fewo->Eigentuemer.IBAN.setzen(u"DE02 1203 0000 0000 2020 51"_s);
    fewo->Fewo.HausName.setzen(u"Haus Anker"_s);
    // The fourth table entry carries year 2026. Its season rows are found only while quelle.jahr
    // is 2026, as the final check with 2025 shows.
    Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& jahr = fewo->PreisGruppe.JahrArray[3];
    jahr.Jahr = 2026;
    // PGr[4] is season 5, read by variables 126 to 130. Its dates print as 01.07.2026 and
    // 01.09.2026, Delta 25 prints as "25,00", and price 1234.5 prints as "1.234,50" with German
    // grouping.
    PGr_Zeile_Typ& s5 = jahr.PGr[4];
    s5.Zeitraum.setzen(u"Sommer"_s);
    s5.Vom = Tageszahl(QDate(2026, 7, 1));
    s5.Bis = Tageszahl(QDate(2026, 9, 1));
    s5.Delta = 25;
    s5.Preis = 1234.5;
    quelle.jahr = 2026;
    const QMap<QString, QString> maske = {{u"Edit_K_An_Reise"_s, u"01.07.2026"_s},
                                          {u"Label_Preis_B"_s, u"160,00"_s},
                                          {u"Label_Netto_Summe"_s, u"664,45"_s}};
    // The callback captures the local map by reference, so it must not outlive this test. A name
    // that is not in the map yields an empty QString from QMap::value.
    quelle.maske = [&maske](const QString& name) { return maske.value(name); };
    // Status 1 in booking slot 3, which quelle.buchung selects; variable 51 prints it through
    // Status_Name.
    Buchung(*gast, 3).BStatus = 1;
    quelle.buchung = 3;

    const struct {
        int nr;
        QString wert;
    } faelle[] = {
        {1, u"Haus Anker"_s},   {31, u"DE02 1203 0000 0000 2020 51"_s},
        {48, u"01.07.2026"_s},  {51, Status_Name(1)},
        {97, u"160,00"_s},      {126, u"Sommer"_s},
        {127, u"01.07.2026"_s}, {128, u"01.09.2026"_s},
        {129, u"25,00"_s},      {130, u"1.234,50"_s},
        {131, QString()},       {134, QString()},  // season 6: no dates, no price
        {156, u"664,45"_s},     {157, QString()},
    };
    // Streams the variable number so that a failure names the case.
    for (const auto& f : faelle) EXPECT_EQ(Serienvariable_Wert(f.nr, quelle), f.wert) << f.nr;
    // VarName is zero-based, so index 128 names variable 129 and index 129 names variable 130.
    EXPECT_EQ(ser().SerVar.VarName[128].text(), u"S5_D_1te"_s);
    EXPECT_EQ(ser().SerVar.VarName[129].text(), u"S5_Preis"_s);
    quelle.jahr = 2025;
    EXPECT_EQ(Serienvariable_Wert(130, quelle), QString()) << "another year";
}

// Typed separator text starts with '#' followed by decimal digits for a code from 0 to 255;
// leading zeros are allowed. Anything before the '#' is dropped, and text without '#' is kept as
// typed. Codes 128 to 159 follow Windows-1252, while 160 stays U+00A0.
TEST(Serientrennzeichen, GetipptUndGeschrieben) {
    const struct {
        QString getippt;
        QString geschrieben;
        bool ok;
    } faelle[] = {
        {u";"_s, u";"_s, true},
        {u"#9"_s, u"\t"_s, true},
        {u"#59"_s, u";"_s, true},
        {u"ab"_s, u"ab"_s, true},
        {u"x#44"_s, u","_s, true},
        {u"#"_s, QString(), false},
        {u"#x"_s, QString(), false},
        {u"#256"_s, QString(), false},
        {u"#-1"_s, QString(), false},
        {u"#0059"_s, u";"_s, true},
        {u"#000"_s, QString(QChar(0)), true},
        {u"#00256"_s, QString(), false},
        {u"#1000"_s, QString(), false},
        {u"#150"_s, u"\u2013"_s, true},  // Windows-1252: the dash
        {u"#0128"_s, u"€"_s, true},
        {u"#160"_s, u"\u00A0"_s, true},
    };
    for (const auto& f : faelle) {
        // ok starts as the opposite of the expected result, so each case proves that the call sets
        // the flag both on success and on failure.
        bool ok = !f.ok;
        EXPECT_EQ(Geschriebenes_Trennzeichen(f.getippt, &ok), f.geschrieben) << f.getippt.toStdString();
        EXPECT_EQ(ok, f.ok) << f.getippt.toStdString();
    }
}

// Listenzeile_zerlegen splits only at the whole separator. A trailing empty field is dropped but a
// leading one is kept, and an empty separator returns the line unsplit.
TEST(Serienliste, ZeilenZerlegenUndKopfzeile) {
    const struct {
        QString zeile;
        QString trenner;
        QStringList felder;
    } faelle[] = {
        {u"K_Name;K_Ort"_s, u";"_s, {u"K_Name"_s, u"K_Ort"_s}},
        {u"Schulz;"_s, u";"_s, {u"Schulz"_s}},  // the empty rest gives no field
        {u";Kiel"_s, u";"_s, {QString(), u"Kiel"_s}},
        {u"ohne Trenner"_s, u";"_s, {u"ohne Trenner"_s}},
        {u"a||b|c||"_s, u"||"_s, {u"a"_s, u"b|c"_s}},  // the whole separator
        {u"a;b"_s, QString(), {u"a;b"_s}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Listenzeile_zerlegen(f.zeile, f.trenner), f.felder) << f.zeile.toStdString();

    // When the new header equals the old one and the flag is false, the header becomes "Ausgabe: "
    // plus the title. A true flag keeps the old header, and a different new header is used as it
    // is.
    EXPECT_EQ(Kopfzeile_bestimmen(u"alt"_s, u"alt"_s, false, u"Gästeliste"_s), u"Ausgabe: Gästeliste"_s);
    EXPECT_EQ(Kopfzeile_bestimmen(u"alt"_s, u"alt"_s, true, u"Gästeliste"_s), u"alt"_s);
    EXPECT_EQ(Kopfzeile_bestimmen(u"neu"_s, u"alt"_s, false, u"Gästeliste"_s), u"neu"_s);
}

// Fixture for file output. Inhalt reads the host copy of the target file and returns an empty
// array when the file cannot be opened.
class Seriendatei_Test : public ::testing::Test {
protected:
    QByteArray Inhalt() {
        QFile f(umgebung.host(u"C:\\Daten\\Neu\\liste.csv"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    test::Testumgebung umgebung;
    // The trailing backslash is part of the directory as stored; the expected messages show it
    // unchanged.
    const QString verzeichnis = u"C:\\Daten\\Neu\\"_s;
    // The file as the messages name it: its stored path and where this host keeps it.
    const QString gezeigt = u"C:\\Daten\\Neu\\liste.csv ("_s + umgebung.wurzel() + u"/Daten/Neu/liste.csv)"_s;
};

// Datenzeilen_Text uses the singular only for exactly one line; zero takes the plural. The
// appended form leaves out the header.
TEST(Seriendatei, ZeilenzahlDerErfolgsmeldung) {
    const struct {
        qint64 zeilen;
        bool angehaengt;
        QString text;
    } faelle[] = {
        {0, false, u"Kopfzeile und 0 Datenzeilen geschrieben."_s},
        {1, false, u"Kopfzeile und 1 Datenzeile geschrieben."_s},
        {4097, false, u"Kopfzeile und 4097 Datenzeilen geschrieben."_s},
        {1, true, u"1 Datenzeile angehängt."_s},
        {12, true, u"12 Datenzeilen angehängt."_s},
    };
    for (const auto& f : faelle) EXPECT_EQ(Datenzeilen_Text(f.zeilen, f.angehaengt), f.text) << f.zeilen;
}

// The first run creates the missing directory and file. It writes the header, then each line in
// Windows-1252 ending in CR LF, and reports one data line.
TEST_F(Seriendatei_Test, NeueDateiUeberschreibenNurNachJa) {
    Seriendatei d;
    ASSERT_TRUE(d.oeffnen(verzeichnis, u"liste.csv"_s, Speicherart::File_neu, u"A;B"_s));
    ASSERT_TRUE(d.schreiben(u"Müller;Kiel"_s));
    EXPECT_TRUE(d.abschliessen());
    EXPECT_EQ(Inhalt(), QByteArray("A;B\r\nM\xFCller;Kiel\r\n")) << "Windows-1252, CR LF, created directory";
    EXPECT_EQ(umgebung.meldungen.texte().last(), u"Die Datendatei wurde erstellt!\r\r\n"_s + gezeigt +
                                                     u"\r\r\nKopfzeile und 1 Datenzeile geschrieben."_s);

    umgebung.meldungen.leeren();
    // No answer is queued, and the overwrite question ends in a refusal. oeffnen then fails,
    // abschliessen reports false, a second message says nothing was written, and the old content
    // stays.
    Seriendatei nein;
    EXPECT_FALSE(nein.oeffnen(verzeichnis, u"liste.csv"_s, Speicherart::File_neu, u"X"_s));
    EXPECT_FALSE(nein.abschliessen());
    ASSERT_EQ(umgebung.meldungen.texte().size(), 2);
    EXPECT_EQ(
        umgebung.meldungen.texte()[0],
        gezeigt +
            u"\r\r\nDie obige (alte) Datei existiert.\r\r\nSoll diese überschrieben werden (Normalfall)?"_s);
    EXPECT_TRUE(umgebung.meldungen.texte()[1].startsWith(
        gezeigt + u"\r\r\nDie obige Datendatei wurde nicht geschrieben!"_s));
    EXPECT_EQ(Inhalt(), QByteArray("A;B\r\nM\xFCller;Kiel\r\n")) << "nothing written";
}

// Appending to a missing file first opens an empty file with a notice. The header is still
// written, because the expected content has it once at the top.
TEST_F(Seriendatei_Test, AnhaengenPrueftDieKopfzeile) {
    Seriendatei neu;
    ASSERT_TRUE(neu.oeffnen(verzeichnis, u"liste.csv"_s, Speicherart::File_AppEnd, u"A;B"_s));
    EXPECT_EQ(umgebung.meldungen.texte().first(),
              u"Die Datei   \"liste.csv\"   im Verzeichnis\r\r\n\"C:\\Daten\\Neu\\\" ("_s +
                  umgebung.wurzel() +
                  u"/Daten/Neu/)  ist nicht vorhanden!\r\r\nEine leere Datei wurde eröffnet!"_s);
    ASSERT_TRUE(neu.schreiben(u"1;2"_s));
    ASSERT_TRUE(neu.abschliessen());

    // A second append checks the header against the file, writes only the data lines and counts
    // just the two lines it appended.
    Seriendatei dazu;
    ASSERT_TRUE(dazu.oeffnen(verzeichnis, u"liste.csv"_s, Speicherart::File_AppEnd, u"A;B"_s));
    ASSERT_TRUE(dazu.schreiben(u"3;4"_s));
    ASSERT_TRUE(dazu.schreiben(u"5;6"_s));
    ASSERT_TRUE(dazu.abschliessen());
    EXPECT_EQ(umgebung.meldungen.texte().last(),
              u"Die Daten wurden angehängt!\r\r\n"_s + gezeigt + u"\r\r\n2 Datenzeilen angehängt."_s);
    EXPECT_EQ(Inhalt(), QByteArray("A;B\r\n1;2\r\n3;4\r\n5;6\r\n"));

    umgebung.meldungen.leeren();
    // A different header "A;C" does not match the header in the file, so the append is refused
    // with the mismatch message and the file keeps all four lines.
    Seriendatei anders;
    EXPECT_FALSE(anders.oeffnen(verzeichnis, u"liste.csv"_s, Speicherart::File_AppEnd, u"A;C"_s));
    EXPECT_EQ(umgebung.meldungen.texte().first(),
              gezeigt +
                  u"\r\r\nDer zu speichernde Datensatz passt typmäßig nicht zur aktuellen "
                  u"Datei!\r\r\nMögliche Ursachen:\rGeänderte Variablenauswahl oder falsche Datei."_s);
    EXPECT_FALSE(anders.abschliessen());
    EXPECT_EQ(Inhalt(), QByteArray("A;B\r\n1;2\r\n3;4\r\n5;6\r\n"));
}

// A plain file named C:\Daten keeps the directory from being created. Every later call then fails
// too: schreiben after a failed oeffnen returns false.
TEST_F(Seriendatei_Test, VerzeichnisDasEineDateiIstMeldetDenFehler) {
    QFile sperre(umgebung.host(u"C:\\Daten"_s));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    Seriendatei d;
    EXPECT_FALSE(d.oeffnen(verzeichnis, u"liste.csv"_s, Speicherart::File_neu, u"A"_s));
    EXPECT_FALSE(d.schreiben(u"x"_s));
    EXPECT_FALSE(d.abschliessen());
    EXPECT_TRUE(
        umgebung.meldungen.texte().last().contains(u"Die obige Datendatei wurde nicht geschrieben!"_s));
}

// A run that fails on a full disk reports the system's reason instead of a file in use, and
// leaves the file as it was: a new file replaces the old one only when it is complete, an
// append is cut back to the old end.
TEST_F(Seriendatei_Test, VollePlatteLaesstDieDateiWieSieWar) {
    // The same host path is reused by every case, so each case starts by removing what the
    // previous one left behind.
    const QString host = umgebung.host(Textdatei::Pfad(verzeichnis, u"liste.csv"_s));
    const QByteArray alt = "A;B\r\n1;2\r\n";
    struct Fall {
        const char* name;
        Speicherart art;
        QByteArray vorher;  // empty: no file
        QString stand;
    };
    const Fall faelle[] = {
        {"ersetzen", Speicherart::File_neu, alt, u"Die vorhandene Datei ist unverändert."_s},
        {"neu", Speicherart::File_neu, {}, u"Es wurde keine Datei angelegt."_s},
        {"anhaengen", Speicherart::File_AppEnd, alt,
         u"Die Datei ist unverändert, es wurde keine Zeile angehängt."_s},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(host);
        if (!f.vorher.isEmpty()) {
            QFile datei(host);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            ASSERT_EQ(datei.write(f.vorher), f.vorher.size());
        }
        umgebung.meldungen.leeren();
        // The single yes answers the overwrite question in the replace case; the other cases ask
        // nothing.
        umgebung.meldungen.antworten = {true};
        {
            // Limits the file size to 16 bytes, and writes beyond it fail with EFBIG, as the
            // expected message shows. Five lines of "3;4\r\n" add 25 bytes, which overflows in
            // every case. The five schreiben calls still succeed, and the failure surfaces in
            // abschliessen. The inner block ends the limit before the file is checked.
            test::Groessengrenze grenze(alt.size() + 6);
            Seriendatei d;
            ASSERT_TRUE(d.oeffnen(verzeichnis, u"liste.csv"_s, f.art, u"A;B"_s));
            for (int i = 0; i < 5; ++i) ASSERT_TRUE(d.schreiben(u"3;4"_s));
            EXPECT_FALSE(d.abschliessen());
        }
        EXPECT_EQ(QFile::exists(host), !f.vorher.isEmpty());
        EXPECT_EQ(Inhalt(), f.vorher);
        // QDir::Hidden also lists dot files, so a leftover hidden temporary file would show up
        // here.
        EXPECT_EQ(QDir(umgebung.host(verzeichnis)).entryList(QDir::Files | QDir::Hidden),
                  f.vorher.isEmpty() ? QStringList() : QStringList{u"liste.csv"_s})
            << "no temporary file is left";
        EXPECT_EQ(umgebung.meldungen.texte().last(),
                  gezeigt + u"\r\r\nDie obige Datendatei wurde nicht geschrieben!\r\r\n"_s +
                      Systemfehler_Text(EFBIG) + u"\r\r\n"_s + f.stand);
    }
}

// A FIFO under the file's name is neither read nor replaced: both kinds of output end at once
// with the reason, without the overwrite question or the missing-file notice.
TEST_F(Seriendatei_Test, FifoWirdNichtAngefasst) {
    // The FIFO takes the target file's own name, so both open modes meet it.
    const QString host = umgebung.host(Textdatei::Pfad(verzeichnis, u"liste.csv"_s));
    ASSERT_EQ(::mkfifo(QFile::encodeName(host).constData(), 0644), 0);
    for (const Speicherart art : {Speicherart::File_neu, Speicherart::File_AppEnd}) {
        SCOPED_TRACE(int(art));
        umgebung.meldungen.leeren();
        umgebung.meldungen.antworten = {true};
        Seriendatei d;
        EXPECT_FALSE(d.oeffnen(verzeichnis, u"liste.csv"_s, art, u"A;B"_s));
        EXPECT_FALSE(d.abschliessen());
        // Exactly one message is expected: neither the overwrite question nor the missing-file
        // notice appears.
        EXPECT_EQ(umgebung.meldungen.texte(),
                  QStringList{gezeigt + u"\r\r\nDie obige Datendatei wurde nicht geschrieben!"
                                        u"\r\r\nDie Datei ist eine Pipe (FIFO), keine gewöhnliche Datei."_s});
        struct stat st {};
        // lstat does not follow links, and the check proves that the name is still a FIFO rather
        // than a regular file that replaced it.
        EXPECT_TRUE(::lstat(QFile::encodeName(host).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }
}

}  // namespace
}  // namespace bw
