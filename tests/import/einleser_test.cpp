/*
 * Drives the importer Einleser end to end against a test environment that maps drive-style paths
 * to host files and records messages, file dialogs and scripted Yes/No answers. A typical test
 * writes raw source bytes, loads them, assigns numbered source elements to numbered targets, may
 * step through records, then calls Start. Start asks its questions, writes fixed-size guest
 * records behind a header record and ends with a message; the tests read the guest file back byte
 * by byte. Parameterised suites cover skipped lines before Start, a write-size limit that stops
 * writing midway, sources that cannot be read, and progress reports with cancellation. All shared
 * state lives in the fixture's environment, so the answer list must be set before the call that
 * asks.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "import/einleser.h"
#include "import/ziele.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "records/gast260_satz.h"
#include "storage/speicher_hilfen.h"
#include "support/groessengrenze.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Default source path: Laden opens it when no file was chosen, so tests that write here need no
// dialog.
const QString Quelle = u"C:\\Belegwerk_Files\\Daten_Import\\Importdatei.csv"_s;
// Guest file path expected when the default source is used: it sits in the source's folder under a
// fixed name.
const QString Ziel = u"C:\\Belegwerk_Files\\Daten_Import\\BKundenFile.BwG2"_s;

class EinleserTest : public ::testing::Test {
protected:
    // Writes bytes, not text, so each test controls encoding and line ends exactly; the drive path
    // is turned into its host location first.
    void Quelle_schreiben(const QByteArray& inhalt, const QString& pfad = Quelle) {
        test::Datei_schreiben(umgebung.host(pfad), inhalt);
    }
    // Returns every record of the guest file; the count uses Satzgroesse_Gast_260 while the copy
    // uses sizeof a record, so the two must agree.
    std::vector<KundenDaten_260_Typ> Gastdatei_lesen() {
        QFile f(umgebung.host(Ziel));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // A size that is not a whole multiple of the record size fails the check; the integer
        // division below then drops the partial tail.
        EXPECT_EQ(bytes.size() % Satzgroesse_Gast_260, 0);
        std::vector<KundenDaten_260_Typ> saetze(std::size_t(bytes.size() / Satzgroesse_Gast_260));
        // An empty guest file gives no records, and the copy from an empty buffer is skipped.
        if (!saetze.empty())
            std::memcpy(static_cast<void*>(saetze.data()), bytes.constData(),
                        saetze.size() * sizeof saetze[0]);
        return saetze;
    }
    // Assigns element `element` to target `ziel`.
    void Zuordnen(Einleser& e, int element, int ziel) {
        // Zuordnen takes its operands from these two public fields, so they are set right before
        // the call; the ASSERT ends the test if the pair is refused.
        e.Quelle_Pos = element;
        e.Ziel_Pos = ziel;
        ASSERT_TRUE(e.Zuordnen());
    }

    // gtest builds a new fixture for each test, so files, scripted answers and recorded messages
    // start fresh every time.
    test::Testumgebung umgebung;
};

// Without a source file, Laden fails with exactly one warning that names the path in message form,
// and leaves nothing to show or step through.
TEST_F(EinleserTest, FehlendeQuelleWirdGemeldetUndLaesstLeereTabellen) {
    Einleser e;
    // The guest file name is known before anything is loaded.
    EXPECT_EQ(e.Gastdatei(), Ziel);
    EXPECT_FALSE(e.Laden());
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].text,
              u">>> Importdatei <<<\r\r\nDie angegebene Importdatei existiert nicht!\r\r\n"_s +
                  Pfad_fuer_Meldung(Quelle) + u"\r\r\nBitte wählen Sie eine aktuelle Importdatei!"_s);
    EXPECT_TRUE(e.Elemente().isEmpty());
    EXPECT_FALSE(e.Naechster_Satz());
}

TEST_F(EinleserTest, GewaehlteDateiUndGastdateiDaneben) {
    // The source lies outside the default import folder, so the guest path must follow the chosen
    // file, not the default.
    Quelle_schreiben("a;b\r\n", u"C:\\Export\\Gaeste.csv"_s);
    Einleser e;
    // The scripted dialog result; the recorded dialog's first '|'-separated field is its start
    // folder, expected to be the default import folder on the host.
    umgebung.meldungen.dateien = {umgebung.host(u"C:\\Export\\Gaeste.csv"_s)};
    ASSERT_TRUE(e.Datei_waehlen());
    EXPECT_EQ(umgebung.meldungen.dateidialoge.value(0).section(u'|', 0, 0),
              umgebung.host(u"C:\\Belegwerk_Files\\Daten_Import"_s));
    EXPECT_EQ(e.Quelldatei(), u"C:\\Export\\Gaeste.csv"_s);
    // Same folder as the chosen source, same fixed file name as for the default source.
    EXPECT_EQ(e.Gastdatei(), u"C:\\Export\\BKundenFile.BwG2"_s);
    // Choosing a file also loads it: element 2 of the heading "a;b" is available at once, with
    // elements counted from 1.
    EXPECT_EQ(e.Element(2), u"b"_s);
    // A file outside the drives keeps its host form.
    e.Quelle_setzen(u"/srv/export/Gaeste.csv"_s);
    EXPECT_EQ(e.Gastdatei(), u"/srv/export/BKundenFile.BwG2"_s);
    // A cancelled dialog leaves the source closed and unchanged.
    EXPECT_FALSE(e.Datei_waehlen());
    EXPECT_EQ(e.Quelldatei(), u"/srv/export/Gaeste.csv"_s);
}

TEST_F(EinleserTest, LadenBlaetternUndZuordnen) {
    // The heading has five elements; the first data line has only three, the second all five. Byte
    // 0xFC is expected back as "ü".
    Quelle_schreiben(
        "Name;Vorname;Ort;Anreise;Preis\r\nM\xFCller;Hans;Borkum\r\nMeier;Eva;Juist;1.5.2026;1.200,00\r\n");
    Einleser e;
    ASSERT_TRUE(e.Laden());
    // The field separator is found from the content; nothing was set by hand.
    EXPECT_EQ(e.Trennz().Feld, u";"_s);
    EXPECT_EQ(e.Felderanzahl(), 5);
    EXPECT_EQ(e.Elemente(), QStringList({u"Name"_s, u"Vorname"_s, u"Ort"_s, u"Anreise"_s, u"Preis"_s}));
    // 38 targets exist whatever the source holds; with nothing assigned, all of them count as not
    // assigned.
    EXPECT_EQ(Zielanzahl(), 38);
    EXPECT_EQ(e.Nicht_zugeordnet(), 38);
    EXPECT_EQ(e.Quellzeilen(), 1);
    EXPECT_EQ(Einleser::Element_an(1, 2), 8);

    // The last assignment of a target wins; a target is needed; elements beyond the line are refused.
    Zuordnen(e, 3, 7);
    // Target 7 now holds element 5; element 3 is dropped from it, not kept beside it.
    Zuordnen(e, 5, 7);
    EXPECT_EQ(e.Zuordnung(7), 5);
    // Target 0 is outside the targets counted from 1, so the assignment is refused.
    e.Ziel_Pos = 0;
    EXPECT_FALSE(e.Zuordnen());
    e.Ziel_Pos = 8;
    // Element 6 does not exist in the five-element heading; the refusal leaves target 8 at 0,
    // meaning unassigned.
    e.Quelle_Pos = 6;
    EXPECT_FALSE(e.Zuordnen());
    EXPECT_EQ(e.Zuordnung(8), 0);

    // Stepping reads the next data line; Akt_Line gives it decoded, with 0xFC shown as "ü".
    ASSERT_TRUE(e.Naechster_Satz());
    EXPECT_EQ(e.Akt_Line(), u"Müller;Hans;Borkum"_s);
    // The value of target 7 comes from the current record; a missing element yields a null string,
    // not a failure.
    EXPECT_EQ(e.Zielwert(7), QString());  // element 5 is missing in this line
    ASSERT_TRUE(e.Naechster_Satz());
    EXPECT_EQ(e.Zielwert(7), u"1.200,00"_s);
    // At the end of the file the last record stays current, so element 2 is still "Eva".
    EXPECT_FALSE(e.Naechster_Satz());  // end of file: nothing changes
    EXPECT_EQ(e.Element(2), u"Eva"_s);

    // Zuordnung_loeschen clears the target named by Ziel_Pos, so that field must be set first.
    e.Ziel_Pos = 7;
    e.Zuordnung_loeschen();
    EXPECT_EQ(e.Zuordnung(7), 0);

    // Steuersatz returns to the heading line, which makes "Name" element 1 again.
    ASSERT_TRUE(e.Steuersatz());
    EXPECT_EQ(e.Element(1), u"Name"_s);

    // New separators clear every assignment.
    Zuordnen(e, 1, 7);
    // "#59" is the numeric form that gives ";". Even with the field separator unchanged, taking
    // separators clears every assignment.
    e.Trennzeichen_uebernehmen(QString(), u"#59"_s, QString());
    EXPECT_EQ(e.Trennz().Feld, u";"_s);
    EXPECT_EQ(e.Nicht_zugeordnet(), 38);
    // Numeric codes give the quote and the tab; the stop text keeps only its first 8 characters.
    // With these separators the loaded heading yields no elements.
    e.Trennzeichen_uebernehmen(u"#34"_s, u"#9"_s, u"12345678901"_s);
    EXPECT_EQ(e.Trennz().Start, u"\""_s);
    EXPECT_EQ(e.Trennz().Feld, u"\t"_s);
    EXPECT_EQ(e.Trennz().Stopp, u"12345678"_s);
    EXPECT_TRUE(e.Elemente().isEmpty());
}

// Only one of 38 targets is assigned and no apartment row is set, so Pruefungen asks twice: Yes to
// the first question, No to the second.
TEST_F(EinleserTest, PruefungenFragenUndNeinHaeltAn) {
    Quelle_schreiben("Name\r\nA\r\n");
    Einleser e;
    ASSERT_TRUE(e.Laden());
    Zuordnen(e, 1, 7);
    // Answers are used in the order the questions come.
    umgebung.meldungen.antworten = {true, false};
    EXPECT_FALSE(e.Pruefungen());
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 2);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].text,
              u">>> Zuordnung <<<\r\r\nEs sind 37 Elemente noch nicht zugeordnet worden!\r\r\n"
              u"Wollen Sie mit dieser Konfiguration den Datenimport durchführen?"_s);
    EXPECT_EQ(
        umgebung.meldungen.eintraege[1].text,
        u">>> Ferienwohnungen <<<\r\r\nEs wurde noch keine eindeutige Ferienwohnungszuordnung eingegeben!"
        u"\r\r\nWollen Sie dennoch den Datenimport durchführen?"_s);
    // The No stops everything before a guest file is created.
    EXPECT_FALSE(QFileInfo::exists(umgebung.host(Ziel)));
    umgebung.meldungen.leeren();

    // Everything assigned and an apartment row: no question.
    for (int ziel = 1; ziel <= 38; ++ziel) Zuordnen(e, 1, ziel);
    // A nonzero Wert in any apartment row is enough to skip the apartment question.
    e.Zuweisung().Fewo.Zeilen[3].Wert = 4;
    EXPECT_TRUE(e.Pruefungen());
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
}

// Answers every question of an import with Yes.
void Alles_bejahen(test::Testumgebung& u) { u.meldungen.antworten = QList<bool>(5, true); }

TEST_F(EinleserTest, ImportSchreibtKopfsatzUndEinenGastJeZeile) {
    // Three data lines: one with every value readable except the ones counted below, one with
    // unreadable date, count and rent, and one with only two elements.
    Quelle_schreiben(
        "FeWo;Status;Anrede;Titel;Name;Vorname;Geb;PLZ;Anreise;Abreise;Erw;Miete;Bem\r\n"
        "Haus Sonne;gebucht;Frau;Dr.;M\xFCller-L\xFC"
        "denscheidt-Wolkenstein-Hohenberg;Eva;3.4.1970;265480-9;1. Mai 2026;08.05.26;2 Erw.;1.234,50 "
        "EUR;\x80 ok\r\n"
        "Meer;storniert;Herr;;Meier;Jan;;;31.02.2026;;viele;gratis\r\n"
        "Nord;reserviert\r\n");
    Einleser e;
    ASSERT_TRUE(e.Laden());
    // Element i+1 goes to target ziele[i]: for example element 5 (Name) to target 7, element 12
    // (Miete) to target 26, element 13 (Bem) to target 25.
    const int ziele[] = {1, 4, 5, 6, 7, 8, 9, 12, 2, 3, 19, 26, 25};
    for (int i = 0; i < 13; ++i) Zuordnen(e, i + 1, ziele[i]);
    auto& z = e.Zuweisung();
    // The apartment rows hold text, an unused middle part and an ID; with Im_Begriff, "Haus Sonne"
    // is expected to give ID 12 and "Meer" ID 13.
    z.Fewo.Zeilen[0] = {u"Haus"_s, {}, 11};
    z.Fewo.Zeilen[1] = {u"HausSonne"_s, {}, 12};
    z.Fewo.Zeilen[2] = {u"Meer"_s, {}, 13};
    z.Fewo.Modus = Im_Begriff;
    // With Am_Anfang, "gebucht", "reserviert" and "storniert" are expected as status 0, 1 and 2,
    // and "Frau" and "Herr" as salutation 2 and 1.
    z.Status.Modus = Am_Anfang;
    z.Anrede.Modus = Am_Anfang;
    // With Identisch, "Dr." gives title 1, while an empty title stays 0.
    z.Titel.Modus = Identisch;
    Alles_bejahen(umgebung);
    const Import_Ergebnis erg = e.Start();
    EXPECT_TRUE(erg.geschrieben);
    EXPECT_EQ(erg.Gaeste, 3);
    EXPECT_EQ(erg.unlesbar, 3);  // 31.02.2026, "viele", "gratis"

    const auto saetze = Gastdatei_lesen();
    ASSERT_EQ(saetze.size(), 4u);
    // Record 0 is the header record, with a fixed key and a fixed text in the Vorname field.
    EXPECT_EQ(saetze[0].Gast__Key, 1234567);
    EXPECT_EQ(saetze[0].Vorname.text(), u"GastFile ab Vers. 2.6.0"_s);
    // RecNr_Akt equals the record's position in the file, starting with 0 for the header.
    for (quint16 i = 0; i < 4; ++i) EXPECT_EQ(saetze[i].RecNr_Akt, i);

    const KundenDaten_260_Typ& a = saetze[1];
    EXPECT_EQ(a.Fewo.ID_Nr, 12);
    EXPECT_EQ(a.Fewo.Potent_RecNr, 0);
    EXPECT_EQ(a.BStatus, 0);
    EXPECT_EQ(a.Anrede, 2);
    EXPECT_EQ(a.Titel, 1);
    // The name is cut to 30 characters, and the stored length says 30.
    EXPECT_EQ(a.Name.text(), u"Müller-Lüdenscheidt-Wolkenstein-Hohenberg"_s.left(30));
    EXPECT_EQ(a.Name.Laenge, 30);
    // "265480-9" keeps only "265480".
    EXPECT_EQ(a.PLZ.text(), u"265480"_s);
    // Three date forms are read: "3.4.1970", "1. Mai 2026" and "08.05.26", where the two-digit
    // year 26 gives 2026.
    EXPECT_EQ(a.GeburtsDat, Tageszahl(QDate(1970, 4, 3)));
    EXPECT_EQ(a.Anreise, Tageszahl(QDate(2026, 5, 1)));
    EXPECT_EQ(a.ABreise, Tageszahl(QDate(2026, 5, 8)));
    // "2 Erw." gives 2, and "1.234,50 EUR" is read with German separators as 1234.5.
    EXPECT_EQ(a.Anz_Erw, 2);
    EXPECT_EQ(a.GesMiete, 1234.5);
    // Byte 0x80 in a text field is kept as it is, not replaced by a space.
    EXPECT_EQ(a.Bemerkung.bytes(), QByteArray("\x80 ok"));
    // A new record has equal creation and change times, and its key is derived from that time.
    EXPECT_EQ(a.Erzeugung, a.Aenderung);
    EXPECT_EQ(a.Gast__Key, Schluessel_aus_Zeit(a.Erzeugung));
    EXPECT_NE(a.Erzeugung, 0);

    const KundenDaten_260_Typ& b = saetze[2];
    EXPECT_EQ(b.Fewo.ID_Nr, 13);
    EXPECT_EQ(b.BStatus, 2);
    EXPECT_EQ(b.Anrede, 1);
    EXPECT_EQ(b.Titel, 0);
    // The unreadable date 31.02.2026, "viele" and "gratis" are stored as 0.
    EXPECT_EQ(b.Anreise, 0);
    EXPECT_EQ(b.Anz_Erw, 0);
    EXPECT_EQ(b.GesMiete, 0);

    // A short line: missing elements are empty texts, unassigned targets stay zero.
    const KundenDaten_260_Typ& c = saetze[3];
    EXPECT_EQ(c.BStatus, 1);
    EXPECT_EQ(c.Name.Laenge, 0);
    EXPECT_EQ(c.Telefon.Laenge, 0);
    // Every byte from offset 722 to the end of the record must be zero for the short line.
    const QByteArray rest(reinterpret_cast<const char*>(&c) + 722, Satzgroesse_Gast_260 - 722);
    EXPECT_EQ(rest, QByteArray(rest.size(), 0));

    // The message names the file, the lines taken and the unreadable values; the source is
    // back at its heading.
    const auto& m = umgebung.meldungen.eintraege.last();
    EXPECT_EQ(m.art, Meldungsart::Info);
    EXPECT_EQ(m.text,
              u"Die Daten wurden importiert!\r\nDie neue Gastdatei wurde im Zielverzeichnis "
              u"gespeichert.\r\r\n"_s +
                  Pfad_fuer_Meldung(Ziel) +
                  u"\r\r\nImportierte Gäste: 3\r\nÜbernommen wurden die Zeilen 2 bis 4.\r\n"
                  u"Nicht lesbare Werte (Anzahlen, Beträge und Daten als 0, Steuerzeichen in Texten als "
                  u"Leerzeichen gespeichert): 3"_s);
    // After a finished Start the source is back at its heading line.
    EXPECT_EQ(e.Element(1), u"FeWo"_s);
    EXPECT_EQ(e.Zeilennummer(), 1);
}

TEST_F(EinleserTest, ImportNachBlaetternUndNurKopfzeile) {
    Quelle_schreiben("Name\r\nA\r\nB\r\nC\r\nD\r\n");
    Einleser e;
    ASSERT_TRUE(e.Laden());
    Zuordnen(e, 1, 7);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(e.Naechster_Satz());
    Alles_bejahen(umgebung);
    e.Start();
    auto saetze = Gastdatei_lesen();
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[1].Name.text(), u"D"_s);

    // An existing guest file: No leaves it as it is.
    umgebung.meldungen.leeren();
    // The first two Yes answers get past the assignment and apartment questions; the No declines
    // deleting the existing guest file.
    umgebung.meldungen.antworten = {true, true, false};
    EXPECT_FALSE(e.Start().geschrieben);
    EXPECT_EQ(umgebung.meldungen.eintraege.last().text,
              u">>> Gastdatei <<<\r\r\nDie Gastdateidatei existiert !\r\r\nWollen Sie diese löschen ?"_s);
    EXPECT_EQ(Gastdatei_lesen().size(), 2u);

    // Only the heading: the header record alone, and the success message.
    Quelle_schreiben("Name\r\n");
    ASSERT_TRUE(e.Laden());
    Zuordnen(e, 1, 7);
    umgebung.meldungen.leeren();
    Alles_bejahen(umgebung);
    EXPECT_TRUE(e.Start().geschrieben);
    // With no data lines, only the header record is written, and it still counts as a success.
    EXPECT_EQ(Gastdatei_lesen().size(), 1u);
    EXPECT_TRUE(umgebung.meldungen.eintraege.last().text.startsWith(u"Die Daten wurden importiert!"_s));
}

// Stepping before "Start" skips lines: "Start" says so before writing, and the message names
// the lines taken.
struct Schrittfall {
    const char* name;
    // Calls to Naechster_Satz before Start.
    int schritte;
    QString frage;  // empty: no question
    // The expected sentence naming the lines taken.
    QString zeilen;
};

// gtest prints a parameter with this function, so failures show the case name instead of raw
// bytes.
void PrintTo(const Schrittfall& f, std::ostream* os) { *os << f.name; }

class ImportbeginnTest : public EinleserTest, public ::testing::WithParamInterface<Schrittfall> {};

TEST_P(ImportbeginnTest, FrageVorDemSchreibenUndZeilenImErgebnis) {
    const Schrittfall& f = GetParam();
    Quelle_schreiben("Name\r\nA\r\nB\r\nC\r\n");
    Einleser e;
    ASSERT_TRUE(e.Laden());
    // All targets and one apartment row are assigned, so the only possible question is the one
    // about skipped lines.
    for (int ziel = 1; ziel <= 38; ++ziel) Zuordnen(e, 1, ziel);
    e.Zuweisung().Fewo.Zeilen[0].Wert = 1;
    for (int i = 0; i < f.schritte; ++i) ASSERT_TRUE(e.Naechster_Satz());
    EXPECT_EQ(e.Zeilennummer(), f.schritte + 1);
    umgebung.meldungen.antworten = {true};
    const Import_Ergebnis erg = e.Start();
    ASSERT_TRUE(erg.geschrieben);
    const QStringList texte = umgebung.meldungen.texte();
    // Without skipped lines Start shows only the result message; with them, the question comes
    // first.
    ASSERT_EQ(texte.size(), f.frage.isEmpty() ? 1 : 2);
    if (!f.frage.isEmpty()) {
        EXPECT_EQ(texte[0], f.frage);
    }
    EXPECT_EQ(erg.erste_Zeile, f.schritte + 2);
    EXPECT_EQ(erg.Gaeste, 3 - f.schritte);
    EXPECT_TRUE(texte.last().contains(u"\r\r\nImportierte Gäste: "_s + QString::number(3 - f.schritte) +
                                      u"\r\n"_s + f.zeilen + u"\r\n"_s))
        << texte.last().toStdString();
    const auto saetze = Gastdatei_lesen();
    ASSERT_EQ(saetze.size(), std::size_t(4 - f.schritte));
    if (saetze.size() > 1) {
        // The first guest is the line right after the current one: one step gives "B".
        EXPECT_EQ(saetze[1].Name.text(), QString(QChar(u'A' + f.schritte)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Einleser, ImportbeginnTest,
    ::testing::Values(
        Schrittfall{"Kopfzeile", 0, {}, u"Übernommen wurden die Zeilen 2 bis 4."_s},
        Schrittfall{
            "ErsteDatenzeile", 1,
            u"Der Import beginnt mit Zeile 3; die Zeilen 2 bis 2 werden nicht übernommen. Fortfahren?"_s,
            u"Übernommen wurden die Zeilen 3 bis 4."_s},
        Schrittfall{
            "ZweiteDatenzeile", 2,
            u"Der Import beginnt mit Zeile 4; die Zeilen 2 bis 3 werden nicht übernommen. Fortfahren?"_s,
            u"Übernommen wurde die Zeile 4."_s},
        Schrittfall{
            "LetzteZeile", 3,
            u"Der Import beginnt mit Zeile 5; die Zeilen 2 bis 4 werden nicht übernommen. Fortfahren?"_s,
            u"Es wurde keine Zeile übernommen."_s}),
    [](const auto& info) { return std::string(info.param.name); });

// The guest file already holds "alt"; the begin question is answered No before any question about
// that file appears.
TEST_F(EinleserTest, NeinAufDieBeginnfrageSchreibtNichts) {
    Quelle_schreiben("Name\r\nA\r\nB\r\nC\r\nD\r\n");
    test::Datei_schreiben(umgebung.host(Ziel), "alt");
    Einleser e;
    ASSERT_TRUE(e.Laden());
    Zuordnen(e, 1, 7);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(e.Naechster_Satz());
    // Yes to the assignment and apartment questions, No to the question about where the import
    // begins.
    umgebung.meldungen.antworten = {true, true, false};
    EXPECT_FALSE(e.Start().geschrieben);
    EXPECT_EQ(umgebung.meldungen.texte().last(),
              u"Der Import beginnt mit Zeile 5; die Zeilen 2 bis 4 werden nicht übernommen. Fortfahren?"_s);
    EXPECT_EQ(test::Datei_lesen(umgebung.host(Ziel)), QByteArray("alt"));
    // The source stays where it was.
    EXPECT_EQ(e.Zeilennummer(), 4);
    EXPECT_EQ(e.Element(1), u"C"_s);
}

// An existing but empty guest file receives the header record first, and the guests follow with
// record numbers 1 and 2.
TEST_F(EinleserTest, LeereVorhandeneGastdateiBekommtZuerstDenKopfsatz) {
    Quelle_schreiben("Name\r\nA\r\nB\r\n");
    test::Datei_schreiben(umgebung.host(Ziel), QByteArray());
    Einleser e;
    ASSERT_TRUE(e.Laden());
    Zuordnen(e, 1, 7);
    Alles_bejahen(umgebung);
    ASSERT_TRUE(e.Start().geschrieben);
    const auto saetze = Gastdatei_lesen();
    ASSERT_EQ(saetze.size(), 3u);
    EXPECT_EQ(saetze[0].Gast__Key, Kopfsatz_Schluessel);
    EXPECT_EQ(saetze[0].Vorname.text(), u"GastFile ab Vers. 2.6.0"_s);
    EXPECT_EQ(saetze[1].RecNr_Akt, 1);
    EXPECT_EQ(saetze[1].Name.text(), u"A"_s);
    EXPECT_EQ(saetze[2].RecNr_Akt, 2);
}

// Four characters count as unreadable: ESC, the TAB in "Hans Peter", DEL and byte 0x81. The TAB on
// the second line falls behind the 30 kept name characters and is not counted.
TEST_F(EinleserTest, SteuerzeichenWerdenLeerzeichenUndGezaehlt) {
    // ESC, TAB, DEL, a byte without a character (0x81, a C1 code) and a TAB behind the 30
    // characters a name keeps.
    Quelle_schreiben(
        "Name;Vorname;Ort;Bem\r\n"
        "M\x1B[1m\xFCller;Hans\tPeter;Borkum\x7F;ok\x81\r\n" +
        QByteArray(30, 'x') + "\t;Eva;Juist;\x80 gut\r\n");
    Einleser e;
    ASSERT_TRUE(e.Laden());
    ASSERT_EQ(e.Trennz().Feld, u";"_s);
    Zuordnen(e, 1, 7);
    Zuordnen(e, 2, 8);
    Zuordnen(e, 3, 13);
    Zuordnen(e, 4, 25);
    Alles_bejahen(umgebung);
    const Import_Ergebnis erg = e.Start();
    ASSERT_TRUE(erg.geschrieben);
    EXPECT_EQ(erg.unlesbar, 4);
    const auto saetze = Gastdatei_lesen();
    ASSERT_EQ(saetze.size(), 3u);
    // Only the ESC byte becomes a space; "[1m" stays as text, and 0xFC becomes "ü".
    EXPECT_EQ(saetze[1].Name.text(), u"M [1müller"_s);
    EXPECT_EQ(saetze[1].Vorname.text(), u"Hans Peter"_s);
    EXPECT_EQ(saetze[1].Ort.text(), u"Borkum "_s);
    EXPECT_EQ(saetze[1].Bemerkung.bytes(), QByteArray("ok "));
    EXPECT_EQ(saetze[2].Name.bytes(), QByteArray(30, 'x'));
    EXPECT_EQ(saetze[2].Bemerkung.bytes(), QByteArray("\x80 gut"));
    EXPECT_TRUE(umgebung.meldungen.texte().last().endsWith(u"gespeichert): 4"_s));
}

// Start must refuse when the guest file's path is taken by something that is not a regular file,
// and report the path and the reason.
TEST_F(EinleserTest, NichtBeschreibbaresZielWirdGemeldet) {
    Quelle_schreiben("Name\r\nA\r\n");
    Einleser e;
    ASSERT_TRUE(e.Laden());
    // The guest file's name is taken by a directory, then by a FIFO (opened without waiting
    // for a reader).
    const QString host = umgebung.host(Ziel);
    const std::pair<std::function<void()>, QString> faelle[] = {
        {[&] { ASSERT_TRUE(QDir().mkpath(host)); }, u"Der Pfad ist ein Verzeichnis, keine Datei."_s},
        {[&] { ASSERT_EQ(::mkfifo(QFile::encodeName(host).constData(), 0600), 0); },
         u"Die Datei ist eine Pipe (FIFO), keine gewöhnliche Datei."_s},
    };
    for (const auto& [anlegen, grund] : faelle) {
        SCOPED_TRACE(grund.toStdString());
        // Removes the previous case's directory or FIFO, so each case starts from an empty path.
        QDir(host).removeRecursively();
        QFile::remove(host);
        anlegen();
        umgebung.meldungen.leeren();
        Alles_bejahen(umgebung);
        // Start must not write through the directory or wait on the FIFO.
        EXPECT_FALSE(e.Start().geschrieben);
        EXPECT_EQ(umgebung.meldungen.eintraege.last().text,
                  u">>> Gastdatei <<<\r\r\nDie Gastdatei kann nicht angelegt werden:\r\r\n"_s +
                      Pfad_fuer_Meldung(Ziel) + u"\r\r\n"_s + grund);
    }
}

// A full disk while the blocks are written: the file keeps its whole records only, and the
// message gives the true counts, the lines taken and the system's reason.
struct Schreibfehler_Fall {
    const char* name;
    // Data lines written to the source.
    int gaeste;
    qint64 grenze;  // bytes the guest file may grow to
    qint64 ganz;    // whole records left
    QString zeilen;
};

void PrintTo(const Schreibfehler_Fall& f, std::ostream* os) { *os << f.name; }

class SchreibfehlerTest : public EinleserTest, public ::testing::WithParamInterface<Schreibfehler_Fall> {};

TEST_P(SchreibfehlerTest, GastdateiBehaeltNurGanzeSaetze) {
    const Schreibfehler_Fall& f = GetParam();
    QString zeilen = u"Name\r\n"_s;
    for (int i = 0; i < f.gaeste; ++i) zeilen += u"Gast "_s + QString::number(i) + u"\r\n"_s;
    Quelle_schreiben(zeilen.toLatin1());
    Einleser e;
    ASSERT_TRUE(e.Laden());
    Zuordnen(e, 1, 7);
    Alles_bejahen(umgebung);
    Import_Ergebnis erg;
    {
        // Limits how large a file this process may write while the object lives; a write past the
        // limit fails with EFBIG, the reason the message expects.
        test::Groessengrenze grenze(rlim_t(f.grenze));
        erg = e.Start();
    }
    // The whole records include the header, so there is one guest fewer; with no whole record
    // there are 0 guests.
    const qint64 gaeste = std::max<qint64>(0, f.ganz - 1);
    EXPECT_FALSE(erg.geschrieben);
    EXPECT_EQ(erg.Gaeste, gaeste);
    // All records (guests plus header) minus the whole ones: for EinGast, 51 - 2 = 49.
    EXPECT_EQ(erg.nicht_geschrieben, f.gaeste + 1 - f.ganz);
    // The partly written record is removed: for EinGast, a limit of 2 * S + 1 bytes leaves exactly
    // 2 records.
    EXPECT_EQ(QFileInfo(umgebung.host(Ziel)).size(), f.ganz * Satzgroesse_Gast_260);
    const auto saetze = Gastdatei_lesen();
    for (std::size_t i = 1; i < saetze.size(); ++i) {
        EXPECT_EQ(saetze[i].RecNr_Akt, i);
        EXPECT_EQ(saetze[i].Name.text(), u"Gast "_s + QString::number(i - 1));
    }
    const auto& m = umgebung.meldungen.eintraege.last();
    EXPECT_EQ(m.art, Meldungsart::Warnung);
    EXPECT_EQ(m.text, u">>> Gastdatei <<<\r\r\n"_s + QString::number(f.gaeste + 1 - f.ganz) +
                          u" Datensätze konnten nicht geschrieben werden:\r\r\n"_s + Pfad_fuer_Meldung(Ziel) +
                          u"\r\r\n"_s + Systemfehler_Text(EFBIG) + u"\r\r\nImportierte Gäste: "_s +
                          QString::number(gaeste) + u"\r\n"_s + f.zeilen);
    // Even after a failed write the source is back at its heading.
    EXPECT_EQ(e.Element(1), u"Name"_s);
}

// Short alias for the record size, used to express byte limits as record counts.
constexpr qint64 S = Satzgroesse_Gast_260;
INSTANTIATE_TEST_SUITE_P(
    Einleser, SchreibfehlerTest,
    ::testing::Values(
        Schreibfehler_Fall{"KopfsatzUnvollstaendig", 100, 100, 0, u"Es wurde keine Zeile übernommen."_s},
        Schreibfehler_Fall{"NurKopfsatz", 3, S + 10, 1, u"Es wurde keine Zeile übernommen."_s},
        Schreibfehler_Fall{"EinGast", 50, 2 * S + 1, 2, u"Übernommen wurde die Zeile 2."_s},
        Schreibfehler_Fall{"MitteImErstenBlock", 50, 7 * S + 5000, 7,
                           u"Übernommen wurden die Zeilen 2 bis 7."_s},
        Schreibfehler_Fall{"AnSatzgrenze", 50, 7 * S, 7, u"Übernommen wurden die Zeilen 2 bis 7."_s},
        Schreibfehler_Fall{"ImZweitenBlock", 100, 70 * S + 1, 70,
                           u"Übernommen wurden die Zeilen 2 bis 70."_s}),
    [](const auto& info) { return std::string(info.param.name); });

// Item by item: a source that cannot be read is reported with path and reason when loaded,
// and "Start" then asks nothing and leaves the existing guest file as it is.
struct Quellfall {
    const char* name;
    // Puts the path's occupant in place: nothing, a FIFO, a directory, a self-link or an oversized
    // file.
    std::function<void(const QString& host)> anlegen;
    std::function<QString()> grund;
    // When true, the source loads normally and is closed afterwards, so only Start must see the
    // error.
    bool geladen_dann_geschlossen = false;
};

void PrintTo(const Quellfall& f, std::ostream* os) { *os << f.name; }

class UnlesbareQuelleTest : public EinleserTest, public ::testing::WithParamInterface<Quellfall> {};

TEST_P(UnlesbareQuelleTest, StartSchreibtUndLoeschtNichts) {
    const Quellfall& f = GetParam();
    const QString host = umgebung.host(Quelle);
    // Creates the source's folder so that mkfifo, mkpath and link have a parent to work in.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(host).absolutePath()));
    f.anlegen(host);
    // An existing guest file whose bytes must survive every case.
    test::Datei_schreiben(umgebung.host(Ziel), "alte Gastdatei");
    Einleser e;
    if (f.geladen_dann_geschlossen) {
        ASSERT_TRUE(e.Laden());
        e.Schliessen();
    } else {
        EXPECT_FALSE(e.Laden());
        ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
        const QString gemeldet = umgebung.meldungen.eintraege[0].text;
        // A missing file is reported with the same text as in the first test; any other reason
        // uses the "cannot be read" text.
        if (f.grund() == u"Die angegebene Importdatei existiert nicht!"_s) {
            EXPECT_EQ(gemeldet,
                      u">>> Importdatei <<<\r\r\nDie angegebene Importdatei existiert nicht!\r\r\n"_s +
                          Pfad_fuer_Meldung(Quelle) + u"\r\r\nBitte wählen Sie eine aktuelle Importdatei!"_s);
        } else {
            EXPECT_EQ(gemeldet,
                      u">>> Importdatei <<<\r\r\nDie Importdatei kann nicht gelesen werden:\r\r\n"_s +
                          Pfad_fuer_Meldung(Quelle) + u"\r\r\n"_s + f.grund());
        }
        EXPECT_TRUE(e.Elemente().isEmpty());
    }
    // The reason stays stored after Laden, also in the case where the source was loaded and then
    // closed.
    EXPECT_EQ(e.Quellfehler(), f.grund());

    umgebung.meldungen.leeren();
    Alles_bejahen(umgebung);
    const Import_Ergebnis erg = e.Start();
    EXPECT_FALSE(erg.geschrieben);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    // Exactly one warning, even with Yes answers supplied: Start asks nothing when the source is
    // unreadable.
    EXPECT_EQ(umgebung.meldungen.eintraege[0].text,
              u">>> Importdatei <<<\r\r\nOhne lesbare Importdatei wird nichts importiert:\r\r\n"_s +
                  Pfad_fuer_Meldung(Quelle) + u"\r\r\n"_s + f.grund());
    EXPECT_EQ(test::Datei_lesen(umgebung.host(Ziel)), QByteArray("alte Gastdatei"));
}

// Starts with valid lines, then truncate grows the file to the wanted size.
void Groesse_setzen(const QString& host, qint64 groesse) {
    test::Datei_schreiben(host, "Name\r\nA\r\n");
    // Sparse: the blocks are never written.
    ASSERT_EQ(::truncate(QFile::encodeName(host).constData(), off_t(groesse)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Einleser, UnlesbareQuelleTest,
    ::testing::Values(
        Quellfall{"Fehlt", [](const QString&) {},
                  [] { return u"Die angegebene Importdatei existiert nicht!"_s; }},
        Quellfall{"Fifo",
                  [](const QString& h) { ASSERT_EQ(::mkfifo(QFile::encodeName(h).constData(), 0600), 0); },
                  [] { return u"Die Datei ist eine Pipe (FIFO), keine gewöhnliche Datei."_s; }},
        Quellfall{"Verzeichnis", [](const QString& h) { ASSERT_TRUE(QDir().mkpath(h)); },
                  [] { return u"Der Pfad ist ein Verzeichnis, keine Datei."_s; }},
        Quellfall{"LinkSchleife", [](const QString& h) { ASSERT_TRUE(QFile::link(h, h)); },
                  [] { return Systemfehler_Text(ELOOP); }},
        Quellfall{"ZuGross", [](const QString& h) { Groesse_setzen(h, Einleser::Groesste_Quelle + 1); },
                  [] {
                      // One byte over the limit; the text shows the limit as 536,870,912 bytes,
                      // which is 512 * 1024 * 1024.
                      return u"Die Datei ist 536.870.913 Byte groß; eingelesen werden Dateien bis "
                             u"536.870.912 Byte (512 MB)."_s;
                  }},
        Quellfall{"Geschlossen", [](const QString& h) { test::Datei_schreiben(h, "Name\r\nA\r\n"); },
                  [] { return u"Die Importdatei ist nicht geöffnet."_s; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EinleserTest, QuelleDerGroesstenGroesseWirdGeladen) {
    // A source of exactly the limit is accepted, and loading reads only the heading at its start.
    Groesse_setzen(umgebung.host(Quelle), Einleser::Groesste_Quelle);
    Einleser e;
    ASSERT_TRUE(e.Laden());
    EXPECT_EQ(e.Element(1), u"Name"_s);
    EXPECT_TRUE(e.Quellfehler().isEmpty());
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
}

// Records the reports of a read and asks to stop at report `stopp` (0: never).
struct Fortschritt_Aufzeichnung : Lesefortschritt {
    explicit Fortschritt_Aufzeichnung(int stopp_bei, const test::Testumgebung& u)
        : stopp(stopp_bei), umgebung(u) {}
    // Each call records the bytes read and the total; returning false at report number stopp asks
    // the read to stop, and a stopp of 0 never matches because the count starts at 1.
    bool melden(qint64 gelesen, qint64 gesamt) override {
        EXPECT_EQ(beendet_nach_meldungen, -1) << "report after the end";
        berichte.push_back({gelesen, gesamt});
        return int(berichte.size()) != stopp;
    }
    // Records how many messages existed when the read ended, so a test can check that the end came
    // before the final message.
    void beendet() override {
        EXPECT_EQ(beendet_nach_meldungen, -1) << "ended twice";
        beendet_nach_meldungen = int(umgebung.meldungen.eintraege.size());
    }
    int stopp;
    // Held by reference, so the environment must outlive the recorder.
    const test::Testumgebung& umgebung;
    std::vector<std::pair<qint64, qint64>> berichte;
    int beendet_nach_meldungen = -1;  // messages recorded when the read ended
};

// A source of `laenge` bytes (at least Kopf): the heading "Name", then lines of 8 KiB.
constexpr qint64 Zeilenlaenge = 8192;
// The 6-byte heading, then full lines while they fit, then 'r' bytes without a line end. For
// example, a length of 6 + 8192 + 100 gives one full line and 100 bytes of 'r'.
QByteArray Grosse_Quelle(qint64 laenge) {
    QByteArray inhalt = "Name\r\n";
    while (inhalt.size() + Zeilenlaenge <= laenge) inhalt += QByteArray(Zeilenlaenge - 2, 'g') + "\r\n";
    if (inhalt.size() < laenge) inhalt += QByteArray(laenge - inhalt.size(), 'r');
    return inhalt;
}

TEST_F(EinleserTest, GrosseQuelleMeldetFortschrittUndLaesstSichAbbrechen) {
    Quelle_schreiben(Grosse_Quelle(5 * 1024 * 1024));
    Einleser e;
    ASSERT_TRUE(e.Laden());
    Zuordnen(e, 1, 7);
    Alles_bejahen(umgebung);
    // Asks the read to stop at its third report.
    Fortschritt_Aufzeichnung f(3, umgebung);
    const Import_Ergebnis erg = e.Start(&f);
    EXPECT_TRUE(erg.abgebrochen);
    EXPECT_FALSE(erg.geschrieben);
    ASSERT_EQ(f.berichte.size(), 3u);
    // The first report comes once the 6-byte heading has been read.
    EXPECT_EQ(f.berichte[0].first, 6);  // behind the heading
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(f.berichte[i].second, 5 * 1024 * 1024);
    // Reports are at least 256 KiB of source apart.
    for (std::size_t i = 1; i < 3; ++i) EXPECT_GE(f.berichte[i].first - f.berichte[i - 1].first, 256 * 1024);
    // The lines read before the stop are in the file, whole.
    const qint64 gaeste = (f.berichte[2].first - 6) / Zeilenlaenge;
    EXPECT_EQ(erg.Gaeste, gaeste);
    EXPECT_EQ(QFileInfo(umgebung.host(Ziel)).size(), (gaeste + 1) * Satzgroesse_Gast_260);
    // The progress ends before the message.
    const QStringList texte = umgebung.meldungen.texte();
    // The read ended while every message but the final one was recorded.
    EXPECT_EQ(f.beendet_nach_meldungen, texte.size() - 1);
    EXPECT_EQ(texte.last(), u">>> Gastdatei <<<\r\r\nDer Import wurde abgebrochen.\r\r\n"_s +
                                Pfad_fuer_Meldung(Ziel) + u"\r\r\nImportierte Gäste: "_s +
                                QString::number(gaeste) + u"\r\nÜbernommen wurden die Zeilen 2 bis "_s +
                                QString::number(gaeste + 1) + u"."_s);
    EXPECT_EQ(e.Zeilennummer(), 1);

    // Without a stop every line is taken.
    umgebung.meldungen.leeren();
    Alles_bejahen(umgebung);
    Fortschritt_Aufzeichnung ganz(0, umgebung);
    const Import_Ergebnis alle = e.Start(&ganz);
    EXPECT_TRUE(alle.geschrieben);
    // Rounds up: 5,242,874 bytes past the heading are 639 full lines plus an 8,186-byte line of
    // 'r', so 640 guests.
    EXPECT_EQ(alle.Gaeste, (5 * 1024 * 1024 - 6 + Zeilenlaenge - 1) / Zeilenlaenge);
    // 5 MiB at one report per 256 KiB or more allows at least 20 reports.
    EXPECT_GE(ganz.berichte.size(), 20u);
    EXPECT_EQ(ganz.beendet_nach_meldungen, umgebung.meldungen.eintraege.size() - 1);
}

TEST_F(EinleserTest, TestausgabeMeldetFortschrittAbDerGrenze) {
    Einleser e;
    // Up to the limit no report; one byte more reports.
    for (const qint64 groesse : {Einleser::Fortschritt_ab, Einleser::Fortschritt_ab + 1}) {
        SCOPED_TRACE(groesse);
        Quelle_schreiben(Grosse_Quelle(groesse));
        ASSERT_TRUE(e.Laden());
        Fortschritt_Aufzeichnung f(0, umgebung);
        const Testausgabe_Daten d = e.Testausgabe_lesen(&f);
        EXPECT_FALSE(d.abgebrochen);
        // One row for the heading plus one per line, where a partial last line counts: the
        // division rounds up.
        EXPECT_EQ(d.Zeilen.size(), 1 + (groesse - 6 + Zeilenlaenge - 1) / Zeilenlaenge);
        EXPECT_EQ(f.berichte.empty(), groesse == Einleser::Fortschritt_ab);
        // beendet is called only when reports were made, and Testausgabe_lesen records no message
        // before it.
        EXPECT_EQ(f.beendet_nach_meldungen, f.berichte.empty() ? -1 : 0);
    }
    // A stop gives no rows, and the source is back at its heading.
    ASSERT_TRUE(e.Naechster_Satz());
    Fortschritt_Aufzeichnung f(2, umgebung);
    const Testausgabe_Daten d = e.Testausgabe_lesen(&f);
    EXPECT_TRUE(d.abgebrochen);
    EXPECT_TRUE(d.Zeilen.isEmpty());
    EXPECT_EQ(f.berichte.size(), 2u);
    EXPECT_EQ(f.beendet_nach_meldungen, 0);
    EXPECT_EQ(e.Zeilennummer(), 1);
    EXPECT_EQ(e.Element(1), u"Name"_s);
}

TEST_F(EinleserTest, TestausgabeZeigtFelderanzahlSpalten) {
    Quelle_schreiben("a;b;c\r\n1;2;3;4;5\r\n6\r\n");
    Einleser e;
    ASSERT_TRUE(e.Laden());
    Zuordnen(e, 2, 7);
    // Taking separators clears the assignment made just before, so it is made again.
    e.Trennzeichen_uebernehmen(QString(), u";"_s, QString());
    Zuordnen(e, 2, 7);
    const Testausgabe_Daten d = e.Testausgabe_lesen();
    // Three heading elements plus one column for the line index.
    EXPECT_EQ(d.Spalten, 4);
    ASSERT_EQ(d.Zeilen.size(), 3);
    // The first column counts lines from 0, the heading included.
    EXPECT_EQ(d.Zeilen[0], QStringList({u"0"_s, u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(d.Zeilen[1], QStringList({u"1"_s, u"1"_s, u"2"_s, u"3"_s}));
    // A short line is padded with null strings up to the heading's width.
    EXPECT_EQ(d.Zeilen[2], QStringList({u"2"_s, u"6"_s, QString(), QString()}));
    // Afterwards the source is at its heading again, separators and assignment kept.
    EXPECT_EQ(e.Element(1), u"a"_s);
    EXPECT_EQ(e.Zuordnung(7), 2);
    EXPECT_TRUE(e.Naechster_Satz());
    // The source line itself keeps all five elements; only the display is cut to the heading's
    // width.
    EXPECT_EQ(e.Element(4), u"4"_s);
}

TEST_F(EinleserTest, SchwierigeQuellen) {
    Einleser e;
    // Empty: no elements, no separator; the import writes the header alone.
    Quelle_schreiben("");
    ASSERT_TRUE(e.Laden());
    EXPECT_TRUE(e.Elemente().isEmpty());
    EXPECT_TRUE(e.Trennz().Feld.isEmpty());
    EXPECT_EQ(e.Testausgabe_lesen().Zeilen.size(), 1);

    // 100,000 lines, a line of 70,000 characters and bytes that are no text in UTF-8.
    QByteArray inhalt = "Name;Ort\r\n";
    // Bytes 0x81, 0x8D and 0xFF are not valid UTF-8; they are expected back as U+0081, U+008D and
    // U+00FF.
    for (int i = 0; i < 100000; ++i) inhalt += "G" + QByteArray::number(i) + ";\x81\x8D\xFF\r\n";
    inhalt += QByteArray(70000, 'x') + ";y;z;w\r\n";
    Quelle_schreiben(inhalt);
    ASSERT_TRUE(e.Laden());
    const Testausgabe_Daten d = e.Testausgabe_lesen();
    // 100,000 data lines plus the heading and the long line.
    ASSERT_EQ(d.Zeilen.size(), 100002);
    EXPECT_EQ(d.Spalten, 3);
    EXPECT_EQ(d.Zeilen[100000], QStringList({u"100000"_s, u"G99999"_s, u"\u0081\u008D\u00FF"_s}));
    EXPECT_EQ(d.Zeilen[100001][1].size(), 70000);
    EXPECT_EQ(d.Zeilen[100001][2], u"y"_s);  // elements beyond the heading's are not shown

    // A code from 128 to 159 names the Windows-1252 character of the source, here the dash.
    Quelle_schreiben(
        "Meier\x96"
        "Berlin\x80\r\n");
    ASSERT_TRUE(e.Laden());
    // "#150" makes byte 0x96 the field separator and "#128" makes byte 0x80 the stop, so "Meier"
    // and "Berlin" are split and the 0x80 is not part of "Berlin".
    e.Trennzeichen_uebernehmen(QString(), u"#150"_s, u"#128"_s);
    EXPECT_EQ(e.Elemente(), QStringList({u"Meier"_s, u"Berlin"_s}));
}

}  // namespace
}  // namespace bw
