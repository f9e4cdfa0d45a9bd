/*
 * Drives the filter dialog TForm_Filter through its named child widgets. The fixture writes an
 * apartment file, builds the Speicher lists and hands the dialog a filter record, the list service
 * and a Formelanbindung whose editor and build callbacks are recorders. Tests set widgets, call
 * Start_Suche and read the filter record back; the record is written only when the start succeeds,
 * and Felder_fuellen refills the widgets from it. The test clock stands at 15.06.2026, which the
 * date texts rely on. Messages are collected in umgebung.meldungen so tests can count them.
 */
#include "selection/ui/filter_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "formulas/formel_filter.h"
#include "platform/uhr.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"
#include "support/qt_ausgaben.h"
#include "support/test_umgebung.h"
#include "text/datum.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

class FilterDialog : public ::testing::Test {
protected:
    // The two apartments have IDs 700 and 701 in one house. Combo entry 0 is "all", so entry 2 is
    // ID 701.
    FilterDialog() {
        test::Datei_schreiben(umgebung.host(test::Fewo_Pfad()),
                              test::Fewo_Kopf() + test::Fewosatz(1, 700, u"Haus Anker"_s, u"Whg 1"_s) +
                                  test::Fewosatz(2, 701, u"Haus Anker"_s, u"Whg 2"_s));
        test::Dateisatz_setzen(speicher);
        speicher.Fewo_Liste_aufbauen();
        Formelanbindung anbindung;
        for (int i = 1; i <= 59; ++i) anbindung.variablen << u"Var_%1"_s.arg(i);
        // The editor stub records the formula it was opened with and returns editor_gibt; an empty
        // optional leaves the dialog without a formula.
        anbindung.editor = [this](const Suchformel_Text& alt) {
            editor_bekam = alt.text;
            return editor_gibt;
        };
        // The build stub logs each formula handed to it and answers aufbau_gelingt, so a test can
        // make a start fail at the formula step.
        anbindung.aufbauen = [this](const Suchformel_Text& f) {
            aufgebaut << f.text;
            return aufbau_gelingt;
        };
        dialog = std::make_unique<TForm_Filter>(filter, speicher.listen(), anbindung);
        // Cleared after construction so that messages raised during setup are not counted.
        umgebung.meldungen.leeren();
    }

    template <typename T = QWidget>
    T* w(const QString& name) const {
        // EXPECT_NE reports a missing widget by its object name.
        T* gefunden = dialog->findChild<T*>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    void an(const QString& name) const { w<QAbstractButton>(name)->setChecked(true); }
    // Lamp colours are read from the palette's Window role: green (0,192,0), yellow (255,255,0) or
    // red (255,0,0) in these tests.
    QColor lampe(const QString& name) const { return w(name)->palette().color(QPalette::Window); }

    test::Testumgebung umgebung;
    Speicher speicher;
    // Taken at the test clock's current time, which gives the range 01.01.2026 to 31.12.2026.
    Filter_u_Summen_Rec_Typ filter = Anfangsfilter(Jetzt());
    std::unique_ptr<TForm_Filter> dialog;
    QString editor_bekam;
    std::optional<Suchformel_Text> editor_gibt;
    QStringList aufgebaut;
    bool aufbau_gelingt = true;
};

TEST_F(FilterDialog, AnfangsfilterInDenFeldern) {
    EXPECT_EQ(dialog->windowTitle(), u"Aktuelle Filtervorgaben"_s);
    EXPECT_EQ(w<QComboBox>(u"ComboBox_Filter_Fewo"_s)->itemText(0), u"  - - alle Ferienwohnungen - -"_s);
    EXPECT_EQ(w<QComboBox>(u"ComboBox_Filter_Fewo"_s)->itemText(2), u"Haus Anker  Whg 2"_s);
    EXPECT_TRUE(w<QCheckBox>(u"CB_Status_0"_s)->isChecked());
    EXPECT_FALSE(w(u"CB_Status_0"_s)->isEnabled()) << "enabled only with the status condition";
    EXPECT_EQ(w<QLineEdit>(u"Edit_Datum_A"_s)->text(), u"01.01.2026"_s);
    EXPECT_EQ(w<QLineEdit>(u"Edit_Datum_B"_s)->text(), u"31.12.2026"_s);
    EXPECT_TRUE(w<QRadioButton>(u"RB_Sort_Name"_s)->isChecked());
    EXPECT_FALSE(w(u"ComboBox_Sort_Auswahl"_s)->isEnabled());
    EXPECT_EQ(w<QLabel>(u"Label_Formel_Hinweis"_s)->text(),
              u"Keine bzw. keine gültige Formel wurde eingegeben."_s);
    EXPECT_EQ(w<QLabel>(u"Label_Formel_Blanks"_s)->text(), u"Leerzeichen werden berücksichtigt! "_s);
    EXPECT_EQ(lampe(u"Lampe_Status"_s), QColor(0, 192, 0));
    EXPECT_EQ(lampe(u"Lampe_Buchungsauswahl"_s), QColor(0, 192, 0));
    EXPECT_TRUE(w(u"BB_Start_Suche"_s)->isEnabled());
}

TEST_F(FilterDialog, StartFuelltDenFilter) {
    w<QComboBox>(u"ComboBox_Filter_Fewo"_s)->setCurrentIndex(2);
    an(u"RB_Nur_eine_Buchung"_s);
    an(u"CB_Status_verwenden"_s);
    an(u"CB_Status_5"_s);
    w<QCheckBox>(u"CB_Status_0"_s)->setChecked(false);
    an(u"CB_Zeitraum_verwenden"_s);
    an(u"RB_An_und_Abreise"_s);
    an(u"RB_OR"_s);
    w<QLineEdit>(u"Edit_Datum_A"_s)->setText(u"1.3"_s);
    w<QLineEdit>(u"Edit_Datum_B"_s)->setText(u"31.02.2026"_s);  // no date: now
    an(u"CB_Kurtaxe"_s);
    an(u"RB_Kurtaxe_vorhanden"_s);
    an(u"CB_Fehlersuche_2"_s);
    an(u"RB_Sort_Auswahl"_s);
    EXPECT_TRUE(w(u"ComboBox_Sort_Auswahl"_s)->isEnabled());
    // Once chosen, the apartment and value filters turn their lamps red, and the single-booking
    // choice turns its lamp yellow.
    EXPECT_EQ(lampe(u"Lampe_Fewo"_s), QColor(255, 0, 0));
    EXPECT_EQ(lampe(u"Lampe_Buchungsauswahl"_s), QColor(255, 255, 0));
    EXPECT_EQ(lampe(u"Lampe_Werte"_s), QColor(255, 0, 0));

    ASSERT_TRUE(dialog->Start_Suche());
    EXPECT_TRUE(filter.Mietz.Fewo_ID_Test);
    EXPECT_EQ(filter.Mietz.Fewo_ID, 701);
    EXPECT_TRUE(filter.Nur_Letzte_Gastbuchung);
    EXPECT_TRUE(filter.B_Status.Select);
    // CB_Status_N maps to Test[N + 1], so unchecking status 0 clears Test[1] and checking status 5
    // sets Test[6].
    EXPECT_FALSE(filter.B_Status.Test[1]);
    EXPECT_TRUE(filter.B_Status.Test[6]);
    EXPECT_TRUE(filter.Mietz.Select && filter.Mietz.An_Abr_Datum_Test && !filter.Mietz.Verkn_And);
    // "1.3" is completed with the current year to 01.03.2026 at midnight. The impossible
    // 31.02.2026 falls back to the current time, checked to within one second.
    EXPECT_EQ(Datum_tt_mm_jjjj(filter.Mietz.Zeitr_Datum_A) + u' ' + Zeit_hh_nn_ss(filter.Mietz.Zeitr_Datum_A),
              u"01.03.2026 00:00:00"_s);
    EXPECT_NEAR(filter.Mietz.Zeitr_Datum_B, Jetzt(), 1.0 / 86400);
    EXPECT_TRUE(filter.TestInhalt.Kurtaxe.Select && filter.TestInhalt.Kurtaxe.OK);
    EXPECT_TRUE(filter.TestInhalt.Fehlersuche_2.Select);
    EXPECT_FALSE(filter.TestInhalt.ReNr.Select);
    EXPECT_EQ(filter.Sort.Art, Sortierart::ComboBox_Auswahl);
    EXPECT_EQ(dialog->Get_ComboBox_Sort_Auswahl_ItemIndex(), 4) << "no choice: the fourth entry";

    // Shown again, the dialog holds what was started.
    dialog->Felder_fuellen();
    EXPECT_EQ(w<QComboBox>(u"ComboBox_Filter_Fewo"_s)->currentIndex(), 2);
    EXPECT_TRUE(w<QCheckBox>(u"CB_Status_5"_s)->isChecked());
}

TEST_F(FilterDialog, DatumsknoepfeUndNormierung) {
    an(u"CB_Zeitraum_verwenden"_s);
    // SB_Jahr_Plus moves both ends of the range one year ahead, SB_Heutiger_Tag sets only B, and
    // SB_Aktuelles_Jahr sets A back to 1 January.
    w<QToolButton>(u"SB_Jahr_Plus"_s)->click();
    EXPECT_EQ(w<QLineEdit>(u"Edit_Datum_A"_s)->text(), u"01.01.2027"_s);
    EXPECT_EQ(w<QLineEdit>(u"Edit_Datum_B"_s)->text(), u"31.12.2027"_s);
    w<QToolButton>(u"SB_Heutiger_Tag"_s)->click();
    EXPECT_EQ(w<QLineEdit>(u"Edit_Datum_B"_s)->text(), u"15.06.2026"_s);
    w<QToolButton>(u"SB_Aktuelles_Jahr"_s)->click();
    EXPECT_EQ(w<QLineEdit>(u"Edit_Datum_A"_s)->text(), u"01.01.2026"_s);
    auto* a = w<QLineEdit>(u"Edit_Datum_A"_s);
    a->setText(u"3.4"_s);
    // Return normalises the typed date, completing "3.4" with the current year.
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(a->text(), u"03.04.2026"_s);
}

TEST_F(FilterDialog, FormelAusDemEditorUndIhrAufbau) {
    // With the options {true, false, true} the case label reads that case is ignored, and the
    // formula lamp turns red once a formula is set.
    editor_gibt = Suchformel_Text{u"Q = ( {K_Name} = \"Meier\" )"_s, {true, false, true}};
    w<QToolButton>(u"SB_Formel_Editor"_s)->click();
    EXPECT_EQ(w<QPlainTextEdit>(u"Memo_Formel"_s)->toPlainText(), u"Q = ( {K_Name} = \"Meier\" )"_s);
    EXPECT_EQ(w<QLabel>(u"Label_Formel_Hinweis"_s)->text(),
              u"Die nachfolgende Formel muss zusätzlich erfüllt sein!!"_s);
    EXPECT_EQ(w<QLabel>(u"Label_Formel_Gross_Klein"_s)->text(), u"Groß-/Kleinschriften werden ignoriert! "_s);
    EXPECT_EQ(lampe(u"Lampe_Formel"_s), QColor(255, 0, 0));
    // The getter drops every blank from the formula text.
    EXPECT_EQ(dialog->Get_aktuell_gueltige_logische_Suchformel_ohne_Blanks_usw(),
              u"Q=({K_Name}=\"Meier\")"_s);

    // A formula that cannot be built stops the start; the filter stays.
    aufbau_gelingt = false;
    an(u"CB_Status_verwenden"_s);
    // The failed build leaves B_Status.Select false although its checkbox is on. Both starts call
    // the build stub, which gives two logged entries.
    EXPECT_FALSE(dialog->Start_Suche());
    EXPECT_FALSE(filter.B_Status.Select);
    aufbau_gelingt = true;
    EXPECT_TRUE(dialog->Start_Suche());
    EXPECT_EQ(aufgebaut.size(), 2);

    // Leaving the editor without a formula empties it; a click into the formula explains.
    editor_gibt.reset();
    w<QToolButton>(u"SB_Formel_Editor"_s)->click();
    // The editor still receives the current formula even when it returns nothing.
    EXPECT_EQ(editor_bekam, u"Q = ( {K_Name} = \"Meier\" )"_s);
    EXPECT_TRUE(dialog->formel().text.isEmpty());
    // The next start hands on the empty formula, so that the old one no longer selects.
    EXPECT_TRUE(dialog->Start_Suche());
    // The third build call gets an empty QString.
    EXPECT_EQ(aufgebaut,
              (QStringList{u"Q = ( {K_Name} = \"Meier\" )"_s, u"Q = ( {K_Name} = \"Meier\" )"_s, QString()}));
    // A click into the formula field raises exactly one hint message that points to the formula
    // generator.
    QTest::mouseClick(w<QPlainTextEdit>(u"Memo_Formel"_s)->viewport(), Qt::LeftButton);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(
        umgebung.meldungen.eintraege[0].text,
        u">>>>>>  Hinweis   <<<<<<\r\n\r\nDie Formel kann nur in dem Formelgenerator erstellt bzw. geändert "
        u"werden!\r\n\r\n=> Schalter \"Suchformel\"\r\n\r\n"_s);
}

// With the formula of the main window: a formula taken back no longer applies to the walk.
TEST_F(FilterDialog, ZurueckgenommeneFormelGiltNichtMehr) {
    // The build callback here uses the real Suchformel_aufbauen on a shared Suchformel. gebaut()
    // and Formeltest_von then show whether the formula still takes part in the selection.
    Suchformel suchformel;
    Formelanbindung anbindung;
    anbindung.editor = [this](const Suchformel_Text&) { return editor_gibt; };
    anbindung.aufbauen = [&](const Suchformel_Text& f) {
        return Suchformel_aufbauen(suchformel, f.text, f.optionen);
    };
    TForm_Filter mit_formel(filter, speicher.listen(), anbindung);
    auto* editor = mit_formel.findChild<QToolButton*>(u"SB_Formel_Editor"_s);
    editor_gibt = Suchformel_Text{u"Q = ( {K_Ort} IN \"Köln\" )"_s, {}};
    editor->click();
    ASSERT_TRUE(mit_formel.Start_Suche());
    EXPECT_TRUE(suchformel.gebaut());
    EXPECT_TRUE(Formeltest_von(suchformel, speicher.listen()));

    editor_gibt.reset();
    editor->click();
    EXPECT_EQ(mit_formel.findChild<QLabel*>(u"Label_Formel_Hinweis"_s)->text(),
              u"Keine bzw. keine gültige Formel wurde eingegeben."_s);
    // Starting after the formula is cleared builds from an empty text, which leaves the Suchformel
    // unbuilt, and no message is shown.
    ASSERT_TRUE(mit_formel.Start_Suche());
    EXPECT_FALSE(suchformel.gebaut());
    EXPECT_FALSE(Formeltest_von(suchformel, speicher.listen()));
    EXPECT_TRUE(umgebung.meldungen.eintraege.empty());
}

TEST(FilterDialogOhneFewo, MeldungUndKeinStart) {
    test::Testumgebung umgebung;
    Speicher speicher;
    Filter_u_Summen_Rec_Typ filter = Anfangsfilter(Jetzt());
    // No apartment file is written, so the apartment list stays empty. An empty Formelanbindung is
    // enough because no formula is used.
    TForm_Filter dialog(filter, speicher.listen(), {});
    umgebung.meldungen.leeren();
    // A zero-delay single shot runs inside the modal loop. It checks the disabled start button and
    // cancels, so the modal call returns false.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_FALSE(dialog.findChild<QPushButton*>(u"BB_Start_Suche"_s)->isEnabled());
        dialog.findChild<QPushButton*>(u"BB_Abbruch"_s)->click();
    });
    EXPECT_FALSE(dialog.ShowModal_Window_Filterbedingungen_Festlegen(-20, 30));
    // The negative x of −20 is clamped to 0, and y 30 is kept.
    EXPECT_EQ(dialog.pos(), QPoint(0, 30));
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].text,
              u"Noch keine Ferienwohnung in diesem Verzeichnisbereich vorhanden  (siehe Maske Vorgaben)!"_s);
}

}  // namespace
}  // namespace bw
