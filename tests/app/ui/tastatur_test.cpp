/*
 * Checks keyboard access of several windows: the Alt+letter mnemonics of their buttons and the
 * help that F1 opens. Each window is built with what it needs, and its buttons are gathered with
 * test::Knoepfe_von. test::Mnemonics_pruefen compares those buttons with a map from object name to
 * the text the button must still show. It returns a count that each test compares with the number
 * of map entries. The main window needs a storage started with Programm_starten and a list service
 * before it can be built.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTabWidget>
#include <map>
#include <memory>

#include "app/programmlauf.h"
#include "app/ui/hauptfenster.h"
#include "conversion/ui/umsetzer_fenster.h"
#include "formulas/ui/formel_fenster.h"
#include "records/records.h"
#include "spatax/ui/kurbeitragsrechner.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "support/tastatur_pruefung.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Buttons of the main window's tabs that answer to Alt and a letter, with the text they show.
const std::map<QString, QString> hauptfenster_knoepfe = {
    // Calendar, apartment, guest, serial-letter, settings and information tabs of the main window.
    {u"BB_Kalender_Normal"_s, u"Kalender"_s},
    {u"BB_Belegungszeiten"_s, u"Belegung"_s},
    {u"BB_Saisonzeiten"_s, u"Saisonzeiten"_s},
    {u"SB_Refresh_Screen"_s, u"Refresh"_s},
    {u"SB_Fewo_EingModus"_s, u"Eingabe"_s},
    {u"SB_Fewo_Maske_Blank"_s, u"Leere Maske"_s},
    {u"SB_Fewo_Ausgabe"_s, u"Datenausgabe / Suchen"_s},
    {u"SB_Fewo_NewRecord"_s, u"Neuer Datensatz"_s},
    {u"SB_Fewo_Speichern"_s, u"Speichern"_s},
    {u"SB_Fewo_Abbruch"_s, u"Abbruch"_s},
    {u"BitBtn1"_s, u"Hilfe"_s},
    {u"SB_Fewo_Vorl_Speichern"_s, u"Neue Tabelle erstellen:  akt. Tabelle speichern =>"_s},
    {u"SB_Fewo_Vorl_in_Fewo_Eintragen"_s, u"einfügen =>"_s},
    {u"SB_Gast_EingModus"_s, u"Dateneingabe"_s},
    {u"SB_Gast_Ausgabe"_s, u"Datenausgabe / Suchen"_s},
    {u"SB_Gast_NewRecord"_s, u"Neuer Datensatz"_s},
    {u"SB_Gast_Speichern"_s, u"Speichern"_s},
    {u"SB_Gast_Abbruch"_s, u"Abbruch"_s},
    {u"SB_Gast_Berechnungen_neu"_s, u"Neu berechnen"_s},
    {u"SB_Gast_Berechnungen_Del"_s, u"Berechn. löschen"_s},
    {u"SB_Kurt_Rechner"_s, u"Rechner"_s},
    {u"SB_Gast_Karteiblatt"_s, u"Karteikarte drucken"_s},
    {u"SB_Ser_Ausgeben"_s, u"ausgeben"_s},
    {u"SB_Ser_Anhaengen"_s, u"anhängen"_s},
    {u"SB_Ser_Filter_Ausgabe"_s, u"Filter + Datenausgabe"_s},
    {u"SB_Ser_Hilfe"_s, u"Hilfe"_s},
    {u"SB_Verz_1"_s, u"Verz.1"_s},
    {u"SB_Verz_2"_s, u"Verz.2"_s},
    {u"SB_Verz_3"_s, u"Verz.3"_s},
    {u"SB_Dateibrowser"_s, u"Dateibrowser"_s},
    {u"BB_Reset_Druckereinstellungen"_s, u"Standarddrucker"_s},
    {u"BB_Feiertage_Bearbeitung"_s, u"Bearbeitung"_s},
    {u"BitBtn_VorgabenReset"_s, u"Vorgaben zurücksetzen"_s},
    {u"BB_Druckausgabe"_s, u"Druckausgabe"_s},
    {u"BB_Schrift"_s, u"Schrift"_s},
    {u"BB_Setup"_s, u"Setup"_s},
};

// Gives every test its own test::Testumgebung, built before the test body runs and destroyed after
// it.
class Tastatur : public ::testing::Test {
protected:
    test::Testumgebung umgebung;
};

TEST_F(Tastatur, MnemonicsSindJeReiterEindeutigUndLassenDieTexteStehen) {
    Speicher speicher;
    Listen_Dienst listen{speicher};
    Programm_starten(speicher);
    TForm1 fenster(speicher, listen);
    // Only the tab shown takes Alt keys: each tab is checked with what lies outside the tabs.
    auto* reiter = fenster.findChild<QTabWidget*>(u"PageControl1"_s);
    // ASSERT ends the test here if the tab widget is missing, since every later step uses it.
    ASSERT_NE(reiter, nullptr);
    const QList<QAbstractButton*> alle = test::Knoepfe_von(&fenster);
    // Buttons outside PageControl1 stay reachable whichever tab is shown, so they join the set of
    // every tab.
    QList<QAbstractButton*> aussen;
    for (QAbstractButton* k : alle)
        if (!reiter->isAncestorOf(k)) aussen << k;
    int gefunden = 0;
    for (int i = 0; i < reiter->count(); ++i) {
        // Each pass starts from a copy of the outside buttons and adds only the buttons under tab
        // i. A mnemonic clash is therefore looked for only among the buttons the user can reach at
        // the same time.
        QList<QAbstractButton*> knoepfe = aussen;
        for (QAbstractButton* k : alle)
            if (reiter->widget(i)->isAncestorOf(k)) knoepfe << k;
        // The tab's object name labels any failure, and the counts of matched map entries are
        // summed over all tabs.
        gefunden += test::Mnemonics_pruefen(reiter->widget(i)->objectName(), knoepfe, hauptfenster_knoepfe);
    }
    // The tab passes together must match as many buttons as the map lists.
    EXPECT_EQ(gefunden, static_cast<int>(hauptfenster_knoepfe.size()));
    fenster.close();
}

TEST_F(Tastatur, MnemonicsDesUmsetzers) {
    const std::map<QString, QString> texte = {
        {u"BB_Quelle"_s, u"Datei "_s},
        {u"BB_Ziel"_s, u"Datei "_s},
        {u"BB_Umsetzen"_s, u"Umsetzen"_s},
        {u"BB_Close"_s, u"Close"_s},
    };
    Umsetzer_Fenster fenster;
    // The two file buttons show the same text, trailing space included, and all four entries must
    // match.
    EXPECT_EQ(test::Mnemonics_pruefen(u"Umsetzer"_s, test::Knoepfe_von(&fenster), texte), 4);
}

TEST_F(Tastatur, MnemonicsDesFormelfenstersUndDesKurbeitragsrechners) {
    TForm_Formel formel;
    const std::map<QString, QString> formeltexte = {
        {u"BB_Variablen_Info"_s, u"Variablen - Info"_s},
        {u"BB_Neueingabe"_s, u"Neueingabe"_s},
        {u"BB_Formel_aendern"_s, u"Formel ändern"_s},
        {u"BB_Frei_editieren"_s, u"Frei editieren"_s},
        {u"BB_Formeltest"_s, u"  Formeltest"_s},
        {u"BB_Hilfe"_s, u"Hilfe"_s},
        {u"BB_Nicht_uebernehmen"_s, u"Formel nicht übernehmen"_s},
        {u"BB_Uebernehmen"_s, u" Formel übernehmen"_s},
    };
    // Some texts begin with spaces, and the buttons must keep those spaces unchanged by the
    // mnemonic.
    EXPECT_EQ(test::Mnemonics_pruefen(u"Formel"_s, test::Knoepfe_von(&formel), formeltexte), 8);

    // The rate table is declared before the calculator, so it is destroyed only after the window
    // built from it.
    auto kurtaxe = std::make_unique<Kurtaxe_Vorgabe_Array_Typ>();
    TForm3 rechner(*kurtaxe);
    const std::map<QString, QString> rechnertexte = {
        {u"SB_Beitragsrechner_Rechnen"_s, u"Neu berechnen!"_s},
        {u"BitBtn_Help"_s, u"Help"_s},
        {u"BitBtn_Close"_s, u"Close"_s},
    };
    EXPECT_EQ(test::Mnemonics_pruefen(u"Kurbeitragsrechner"_s, test::Knoepfe_von(&rechner), rechnertexte), 3);
}

TEST_F(Tastatur, F1OeffnetDieHilfeDesFensters) {
    {
        // Each dialog sits in its own block, so it is destroyed before the next window is built.
        TForm_Formel formel;
        // The returned name is the help F1 opened on the window. It is empty when no help opened.
        EXPECT_EQ(test::F1_druecken(formel), u"THilfe_Formelgenerator"_s);
    }
    {
        auto kurtaxe = std::make_unique<Kurtaxe_Vorgabe_Array_Typ>();
        TForm3 rechner(*kurtaxe);
        EXPECT_EQ(test::F1_druecken(rechner), u"THelpKurb"_s);
    }

    // The main window: the help of the tab shown, nothing on a tab without one.
    Speicher speicher;
    Listen_Dienst listen{speicher};
    Programm_starten(speicher);
    TForm1 fenster(speicher, listen);
    auto* reiter = fenster.findChild<QTabWidget*>(u"PageControl1"_s);
    ASSERT_NE(reiter, nullptr);
    // The calendar tab is the one shown after start, and it has no help.
    EXPECT_EQ(test::F1_druecken(fenster), QString()) << "calendar tab";
    // Index 3 is the serial-letter tab, as the expected help name shows.
    reiter->setCurrentIndex(3);
    EXPECT_EQ(test::F1_druecken(fenster), u"Hilfe_Serienbrief"_s);
    fenster.close();
}

}  // namespace
}  // namespace bw
