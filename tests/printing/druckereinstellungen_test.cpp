/*
 * Tests for per-section printer settings, using a recording printer installed as the global
 * printer. Druckervorgaben_Standard copies the printer's current state into every section.
 * Drucker_setzen applies one section, and Druckerstart_setzen brings back the state stored by
 * Druckerstart_merken. Calls without a printer report internal errors. Before each test the
 * fixture selects printer 1 of two, landscape, and bold Courier New 12; afterwards it uninstalls
 * the printer.
 */
#include <gtest/gtest.h>

#include "platform/drucker.h"
#include "printing/druckereinstellungen.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

class Druckereinstellungen : public ::testing::Test {
protected:
    void SetUp() override {
        drucker.Drucker_waehlen(1);
        drucker.Ausrichtung_setzen(Ausrichtung::Querformat);
        drucker.Schrift_setzen({u"Courier New"_s, 12, 0x0000FF, Stil_Fett, -50, 0, 2});
        Drucker_installieren(&drucker);
    }
    // Uninstalling drops the global pointer before the fixture's printer is destroyed.
    void TearDown() override { Drucker_installieren(nullptr); }

    test::Testumgebung umgebung;
    // The first argument is the resolution; the list holds the printer names, with index 0 "Laser"
    // and index 1 "PDF".
    Aufzeichnender_Drucker drucker{600, {u"Laser"_s, u"PDF"_s}};
    Drucker_Datei_Rec_Typ satz{};
};

TEST_F(Druckereinstellungen, StandardNimmtDenDruckerInAlleAbschnitteUndAlsStartzustand) {
    Druckervorgaben_Standard(satz);
    EXPECT_EQ(satz.Gueltig, 1);
    for (const Druckereinstellung_Typ& e : satz.Einstellung) {
        EXPECT_EQ(e.DruckerIndex, 1);
        // Landscape is stored as 1; portrait is 0, as in the first case below.
        EXPECT_EQ(e.Ausrichtung, 1);
        EXPECT_EQ(e.FontName.text(), u"Courier New"_s);
        EXPECT_EQ(e.FontSize, 12);
        // The colour 0x0000FF from SetUp is stored as the plain number 0xFF.
        EXPECT_EQ(e.FontColor, 0xFF);
        EXPECT_EQ(e.FontHeight, -50);
        EXPECT_EQ(e.FontPitch, 2);
        EXPECT_EQ(e.FontStyle, Stil_Fett);
    }
    EXPECT_EQ(Druckername_Text(satz.Einstellung[0]), u"PDF"_s);
    // The font text is the name, two blanks, the size in brackets, then the style words.
    EXPECT_EQ(Schrift_Text(satz.Einstellung[0]), u"Courier New  [ 12 ] Fett"_s);
}

TEST_F(Druckereinstellungen, AbschnittWirdAngewandtUndDerStartzustandDanachWiederhergestellt) {
    Druckervorgaben_Standard(satz);
    // Stores the printer state from SetUp so that Druckerstart_setzen can bring it back after each
    // case.
    Druckerstart_merken();
    struct Fall {
        const char* name;
        int index;
        int erwarteter_index;
        Ausrichtung erwartete_ausrichtung;
        QString anzeige;
    } faelle[] = {
        {"vorhandener Drucker", 0, 0, Ausrichtung::Hochformat, u"Laser"_s},
        {"Index 5 bei zwei Druckern", 5, 1, Ausrichtung::Querformat, u">>> keiner <<<"_s},
        {"negativer Index", -1, 1, Ausrichtung::Querformat, u">>> keiner <<<"_s},
    };
    // An index outside the two printers (5 or -1) keeps printer 1 and landscape, although the
    // section asks for portrait, and the name reads ">>> keiner <<<". The font is applied in every
    // case.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Section numbers start at 1, so Abschnitt_Liste minus 1 is its array slot.
        Druckereinstellung_Typ& e = satz.Einstellung[Abschnitt_Liste - 1];
        e.DruckerIndex = f.index;
        e.Ausrichtung = 0;
        e.FontName.setzen(u"Times"_s);
        e.FontSize = 9;
        e.FontStyle = Stil_Kursiv | Stil_Unterstrichen;
        Drucker_setzen(satz, Abschnitt_Liste);
        EXPECT_EQ(drucker.Druckerindex(), f.erwarteter_index);
        EXPECT_EQ(drucker.ausrichtung(), f.erwartete_ausrichtung);
        EXPECT_EQ(drucker.schrift().name, u"Times"_s);  // the font is applied in every case
        EXPECT_EQ(drucker.schrift().groesse, 9);
        EXPECT_EQ(Druckername_Text(e), f.anzeige);
        EXPECT_EQ(Schrift_Text(e), u"Times  [ 9 ] Schräg unterstrichen"_s);
        // Restoring after each case keeps one case's printer change from leaking into the next.
        Druckerstart_setzen();
        EXPECT_EQ(drucker.Druckerindex(), 1);
        EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::Querformat);
        EXPECT_EQ(drucker.schrift().name, u"Courier New"_s);
    }
}

TEST_F(Druckereinstellungen, ZuruecksetzenKopiertDenStartzustandInAlleAbschnitte) {
    Druckervorgaben_Standard(satz);
    for (Druckereinstellung_Typ& e : satz.Einstellung) e.DruckerIndex = 7;
    // After every section is set to index 7, resetting brings back printer 1 everywhere.
    Druckervorgaben_zuruecksetzen(satz);
    for (const Druckereinstellung_Typ& e : satz.Einstellung) EXPECT_EQ(e.DruckerIndex, 1);
}

TEST_F(Druckereinstellungen, MeldungenOhneDruckerUndHinweis) {
    Druckereinstellung_Typ e{};
    e.DruckerIndex = 3;
    // Without a printer, each of the three calls reports an internal error with its own letter (C,
    // D, E) and leaves e untouched.
    Drucker_lesen(nullptr, e);
    Drucker_setzen(nullptr, e);
    Druckerstart_setzen(nullptr);
    Abschnitt_Hinweis();
    EXPECT_EQ(e.DruckerIndex, 3);
    EXPECT_EQ(
        umgebung.meldungen.texte(),
        (QStringList{u"Intern: Fehler Pos. C ? kein Printer"_s, u"Intern: Fehler Pos. D ? kein Printer"_s,
                     u"Intern: Fehler Pos. E ? kein Printer"_s,
                     u"Die veränderten Einstellungen sind nur für diesen Abschnitt gültig!\n\r\nNach akt. "
                     u"Voreinstellungen in der Maske \"VORGABEN\" können diese Daten gespeichert  und/oder "
                     u"bei einem erneuten Programmstart geladen werden."_s}));
    e.FontName.setzen(u"Arial"_s);
    e.FontSize = 10;
    e.FontStyle = 0;
    EXPECT_EQ(Schrift_Text(e), u"Arial  [ 10 ] Standard"_s);
    // The style words always come in the same order (italic, bold, strikethrough), whatever the
    // order of the flags.
    e.FontStyle = Stil_Fett | Stil_Kursiv | Stil_Durchgestrichen;
    EXPECT_EQ(Schrift_Text(e), u"Arial  [ 10 ] Schräg Fett durchgestrichen"_s);
}

}  // namespace
}  // namespace bw
