/*
 * Tests for Kurtaxe_Panel, the settings panel that shows one year record of the Kurtaxe tables in
 * a 9 × 11 grid. The panel starts in display mode and browses the year records; "ändern" switches
 * it to input mode, and OK or Undo switches it back. The fixture records every value passed to the
 * input-mode callback, so the tests can check that it is called only on these switches. Stored
 * values are checked directly in s->Kurtaxe.Jahresdaten, whose zero-based index is one below the
 * one-based AktJahrIndex: index 5 is Jahresdaten[4].
 */
#include "spatax/ui/kurtaxe_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/standardvorgaben.h"
#include "spatax/ui/kurtaxe_gitter.h"
#include "support/qt_ausgaben.h"
#include "support/test_umgebung.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// The panel on the standard settings (year record 5 = 2018 shown); every call of the input-mode
// callback is recorded.
class KurtaxePanel : public ::testing::Test {
protected:
    KurtaxePanel() : s(std::make_unique<System_File_Rec_Typ>()) {
        Standardvorgaben_setzen(*s, 46188.4375);
        // The callback gets true on entering input mode and false on leaving it; browsing years
        // never calls it.
        panel = std::make_unique<Kurtaxe_Panel>(
            *s, [this](bool an) { eingabemodus.push_back(an); }, nullptr);
    }

    template <typename T>
    T* kind(const QString& name) {
        T* w = panel->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QToolButton* knopf(const QString& name) { return kind<QToolButton>(name); }
    QLineEdit* feld(const QString& name) { return kind<QLineEdit>(name); }
    QTableWidget* gitter() { return kind<QTableWidget>(u"StringGrid_KurtaxenArray"_s); }
    QString zelle(int r, int c) { return gitter()->item(r, c)->text(); }
    void klick(const QString& name) { QTest::mouseClick(knopf(name), Qt::LeftButton); }

    // Display and input mode are opposite on every control checked here: fields, grid, Undo and OK
    // are enabled only while editing, and "ändern" and the year buttons only while displaying.
    void erwarte_anzeigemodus(bool anzeige) {
        EXPECT_EQ(feld(u"Edit_Vorg_KurBeitrJahr"_s)->isEnabled(), !anzeige);
        EXPECT_EQ(gitter()->isEnabled(), !anzeige);
        EXPECT_EQ(feld(u"ED_Info_Kurbeitr_Gr_C"_s)->isEnabled(), !anzeige);
        EXPECT_EQ(knopf(u"SB_Kurtaxe_aendern"_s)->isEnabled(), anzeige);
        EXPECT_EQ(knopf(u"SB_Kurtaxe_Undo"_s)->isEnabled(), !anzeige);
        EXPECT_EQ(knopf(u"SB_Kurtaxe_OK"_s)->isEnabled(), !anzeige);
        EXPECT_EQ(knopf(u"SB_KurJahr_Up"_s)->isEnabled(), anzeige);
        EXPECT_EQ(panel->Aenderungsmodus(), !anzeige);
    }

    test::Testumgebung umgebung;
    std::unique_ptr<System_File_Rec_Typ> s;
    std::vector<bool> eingabemodus;
    std::unique_ptr<Kurtaxe_Panel> panel;
};

TEST_F(KurtaxePanel, ZeigtDenGespeichertenJahrgangImAnzeigemodus) {
    EXPECT_EQ(panel->title(), u"Kurbeiträge - Gästebeiträge: "_s);
    EXPECT_EQ(kind<QLabel>(u"Label_Vorg_KurBeitrJahr"_s)->text(), u"Beitragsjahr:"_s);
    EXPECT_EQ(feld(u"Edit_Vorg_KurBeitrJahr"_s)->toolTip(),
              u"Achtung! Es wird in der Liste immer dieses Jahr verwendet"_s);
    EXPECT_EQ(knopf(u"SB_Kurtaxe_aendern"_s)->text(), u"ändern"_s);
    EXPECT_EQ(knopf(u"SB_Kurtaxe_Undo"_s)->text(), u"Undo"_s);
    EXPECT_EQ(knopf(u"SB_Kurtaxe_OK"_s)->text(), u"OK"_s);
    erwarte_anzeigemodus(true);

    EXPECT_EQ(gitter()->rowCount(), 9);
    EXPECT_EQ(gitter()->columnCount(), 11);
    EXPECT_EQ(feld(u"Edit_Vorg_KurBeitrJahr"_s)->text(), u"2018"_s);
    EXPECT_EQ(zelle(0, 0), u"1"_s);
    EXPECT_EQ(zelle(0, 1), u"01.01.2018"_s);
    EXPECT_EQ(zelle(2, 2), u"31.12.2018"_s);
    EXPECT_EQ(zelle(1, 6), u"2,975"_s);
    EXPECT_EQ(zelle(1, 10), u"0,00"_s);
    EXPECT_EQ(zelle(3, 4), QString());
    EXPECT_EQ(feld(u"ED_Info_Kurbeitr_Gr_B"_s)->text(), u"Kind 12-18 Jahre Normalb."_s);

    // The year buttons wrap around through the ten records.
    klick(u"SB_KurJahr_Up"_s);
    EXPECT_EQ(s->Kurtaxe.AktJahrIndex, 6);
    EXPECT_EQ(feld(u"Edit_Vorg_KurBeitrJahr"_s)->text(), u"2019"_s);
    // Six Down clicks from 6 go 5, 4, 3, 2, 1 and then wrap to 10, an unused record whose cells
    // are all empty.
    for (int i = 0; i < 6; ++i) klick(u"SB_KurJahr_Down"_s);
    EXPECT_EQ(s->Kurtaxe.AktJahrIndex, 10);
    EXPECT_EQ(feld(u"Edit_Vorg_KurBeitrJahr"_s)->text(), QString());
    EXPECT_EQ(zelle(0, 1), QString());
    EXPECT_EQ(zelle(0, 4), QString());
    klick(u"SB_KurJahr_Up"_s);
    EXPECT_EQ(feld(u"Edit_Vorg_KurBeitrJahr"_s)->text(), u"2014"_s);
    EXPECT_TRUE(eingabemodus.empty());
}

TEST_F(KurtaxePanel, AendernOkUndUndoSchaltenDenEingabemodus) {
    klick(u"SB_Kurtaxe_aendern"_s);
    EXPECT_EQ(eingabemodus, std::vector<bool>{true});
    erwarte_anzeigemodus(false);
    EXPECT_EQ(feld(u"Edit_Vorg_KurBeitrJahr"_s)->text(), u"2018"_s) << "a valid year stays";

    // German and dotted notation are both accepted here: "2,3" as an amount, "1.5" as a day and
    // month without a year.
    gitter()->item(0, 4)->setText(u"2,3"_s);
    gitter()->item(1, 1)->setText(u"1.5"_s);
    feld(u"ED_Info_Kurbeitr_Gr_G"_s)->setText(u"Gruppe G neu"_s);
    klick(u"SB_Kurtaxe_OK"_s);
    EXPECT_EQ(eingabemodus, (std::vector<bool>{true, false}));
    erwarte_anzeigemodus(true);
    const Kurtaxe_Jahresdaten_Typ& satz = s->Kurtaxe.Jahresdaten[4];
    // The stored amount is not exactly 2.3, so the test compares against the double that the store
    // produces.
    EXPECT_EQ(satz.Abschnitt[0].Beitrag[0], 2.2999999999992724);
    // A date without a year is completed with the record's year, 2018.
    EXPECT_EQ(satz.Abschnitt[1].Datum_Von.text(), u"01.05.2018"_s);
    EXPECT_EQ(satz.GruppenInfo[6].text(), u"Gruppe G neu"_s);
    EXPECT_EQ(zelle(0, 4), u"2,30"_s);
    EXPECT_EQ(zelle(1, 1), u"01.05.2018"_s);

    klick(u"SB_Kurtaxe_aendern"_s);
    gitter()->item(0, 4)->setText(u"9"_s);
    feld(u"ED_Info_Kurbeitr_Gr_G"_s)->setText(u"verworfen"_s);
    // Undo refills the grid from the stored record, so the second edit never reaches it.
    klick(u"SB_Kurtaxe_Undo"_s);
    EXPECT_EQ(eingabemodus, (std::vector<bool>{true, false, true, false}));
    erwarte_anzeigemodus(true);
    EXPECT_EQ(zelle(0, 4), u"2,30"_s);
    EXPECT_EQ(feld(u"ED_Info_Kurbeitr_Gr_G"_s)->text(), u"Gruppe G neu"_s);
    EXPECT_EQ(satz.Abschnitt[0].Beitrag[0], 2.2999999999992724);
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
}

TEST_F(KurtaxePanel, FehlerzellenRotUndDieEingabeBleibtOffen) {
    klick(u"SB_Kurtaxe_aendern"_s);
    gitter()->item(0, 5)->setText(u"1,2,3"_s);
    gitter()->item(2, 2)->setText(u"31.02"_s);
    gitter()->item(1, 1)->setText(u"1.5.19"_s);
    klick(u"SB_Kurtaxe_OK"_s);

    // Red marks only the cells that fail to parse: an amount with two commas and 31 February.
    EXPECT_TRUE(Kurzelle_markiert(gitter(), 0, 5));
    EXPECT_TRUE(Kurzelle_markiert(gitter(), 2, 2));
    EXPECT_FALSE(Kurzelle_markiert(gitter(), 0, 4));
    EXPECT_FALSE(Kurzelle_markiert(gitter(), 1, 1));
    // Valid cells are rewritten even though OK failed as a whole.
    EXPECT_EQ(zelle(1, 1), u"01.05.2018"_s) << "valid dates are rewritten into the table year";
    EXPECT_EQ(eingabemodus, std::vector<bool>{true}) << "input mode stays on while the table is open";
    erwarte_anzeigemodus(false);
    // The record keeps its old amount because nothing is stored while any cell is marked.
    EXPECT_EQ(s->Kurtaxe.Jahresdaten[4].Abschnitt[0].Beitrag[1], 0.40);

    // Corrected, the table is stored and the marks disappear.
    gitter()->item(0, 5)->setText(u"0,5"_s);
    gitter()->item(2, 2)->setText(u"31.12"_s);
    klick(u"SB_Kurtaxe_OK"_s);
    EXPECT_EQ(eingabemodus, (std::vector<bool>{true, false}));
    erwarte_anzeigemodus(true);
    EXPECT_FALSE(Kurzelle_markiert(gitter(), 0, 5));
    // Stored through the same rounding that the store applies, so equality holds.
    EXPECT_EQ(s->Kurtaxe.Jahresdaten[4].Abschnitt[0].Beitrag[1], Real48_runden(0.5));
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
}

TEST_F(KurtaxePanel, NeuesJahrBrauchtJahrUndVollstaendigeTabelle) {
    // Two Up clicks from 5 reach 7, that is Jahresdaten[6].
    for (int i = 0; i < 2; ++i) klick(u"SB_KurJahr_Up"_s);  // record 7, unused
    klick(u"SB_Kurtaxe_aendern"_s);
    QLineEdit* jahr = feld(u"Edit_Vorg_KurBeitrJahr"_s);
    EXPECT_EQ(jahr->text(), QString());

    gitter()->item(0, 1)->setText(u"1.1"_s);
    gitter()->item(0, 2)->setText(u"30.7"_s);
    gitter()->item(1, 1)->setText(u"1.8"_s);
    gitter()->item(1, 2)->setText(u"31.12"_s);
    gitter()->item(0, 4)->setText(u"2"_s);
    klick(u"SB_Kurtaxe_OK"_s);
    ASSERT_EQ(
        umgebung.meldungen.texte(),
        QStringList{
            u"Die Jahreseingabe ist für die Tabelle zwingend notwendig!\r\n\rBitte geben Sie zuerst das Jahr ein!"_s});
    // Without a year the date is left as typed, since there is no year to complete it with.
    EXPECT_EQ(zelle(0, 1), u"1.1"_s);

    // The year edit takes digits only; Enter with four digits moves to the first start date.
    QTest::keyClicks(jahr, u"20x21"_s);
    EXPECT_EQ(jahr->text(), u"2021"_s);
    gitter()->setCurrentCell(4, 7);
    QTest::keyClick(jahr, Qt::Key_Return);
    EXPECT_EQ(gitter()->currentRow(), 0);
    EXPECT_EQ(gitter()->currentColumn(), 1);

    umgebung.meldungen.leeren();
    // The sections 1.1–30.7 and 1.8–31.12 leave 31 July uncovered, and the table is rejected as
    // faulty.
    klick(u"SB_Kurtaxe_OK"_s);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_TRUE(umgebung.meldungen.eintraege[0].text.startsWith(u"Die Tabelle ist Fehlerhaft!"_s));
    EXPECT_EQ(eingabemodus, std::vector<bool>{true});
    // A rejected table leaves the record empty, year included.
    EXPECT_TRUE(s->Kurtaxe.Jahresdaten[6].Jahr.leer());

    // Starting the second section on 31.07 closes the gap, and the table is stored.
    gitter()->item(1, 1)->setText(u"31.07."_s);
    klick(u"SB_Kurtaxe_OK"_s);
    EXPECT_EQ(eingabemodus, (std::vector<bool>{true, false}));
    const Kurtaxe_Jahresdaten_Typ& satz = s->Kurtaxe.Jahresdaten[6];
    EXPECT_EQ(satz.Jahr.text(), u"2021"_s);
    EXPECT_EQ(satz.Abschnitt[1].Datum_Von.text(), u"31.07.2021"_s);
    EXPECT_EQ(satz.Abschnitt[0].Beitrag[0], 2.0);
    // Amounts left empty in a used row are stored as 0,00, while unused rows stay empty.
    EXPECT_EQ(zelle(1, 4), u"0,00"_s);
    EXPECT_EQ(zelle(2, 4), QString());
}

TEST_F(KurtaxePanel, ZellenTastenUndEnterWeiterschaltung) {
    // Enter closes the cell editor once, through the grid: Qt reports no editor it does not know.
    const test::Qt_Ausgaben qt;
    klick(u"SB_Kurtaxe_aendern"_s);
    QTableWidget* g = gitter();
    const struct {
        int spalte;
        const char16_t* getippt;
        const char16_t* zelle;
        int weiter_zeile;
        int weiter_spalte;
    } faelle[] = {
        {1, u"1,2a", u"1.2", 0, 2},
        {4, u"1a,5-", u"1,5", 0, 5},
        {10, u"0.7", u"07", 1, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spalte);
        g->setCurrentCell(0, f.spalte);
        g->editItem(g->item(0, f.spalte));
        auto* editor = g->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->clear();
        QTest::keyClicks(editor, QString::fromUtf16(f.getippt));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(zelle(0, f.spalte), QString::fromUtf16(f.zelle));
        EXPECT_EQ(g->currentRow(), f.weiter_zeile);
        EXPECT_EQ(g->currentColumn(), f.weiter_spalte);
        // Deletes the closed editor, so the next findChild cannot return it instead of the new
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(qt.mit(u"does not belong to this view"_s), QStringList());
    // The last row continues with the first.
    g->setCurrentCell(8, 10);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentRow(), 0);
    EXPECT_EQ(g->currentColumn(), 1);
    // Columns 0 and 3 are not editable, which is why Enter skips from the last column to column 1.
    EXPECT_FALSE(g->item(0, 0)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(g->item(0, 3)->flags().testFlag(Qt::ItemIsEditable));
}

}  // namespace
}  // namespace bw
