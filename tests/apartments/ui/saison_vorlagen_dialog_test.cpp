/*
 * Tests the seasonal template dialog and the price help window by driving their real widgets with
 * QTest. Each fixture test loads a three-row template (a header row and two seasons) with
 * Vorlage_setzen. It then opens the dialog through a helper that operates it from inside its modal
 * loop and checks the returned flag and the stored Vorlage. The dialog keeps its template between
 * openings, so later openings in one test see what earlier ones saved.
 */
#include "apartments/ui/saison_vorlagen_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "apartments/ui/hilfe_fewopreise.h"
#include "apartments/vorlage_hilfen.h"

namespace bw {
namespace {

using Zeile = test::Vorlagenzeile;
using test::Z;

class SaisonVorlagenDialog : public ::testing::Test {
protected:
    TForm_SaisVorg dialog;

    // Row 0 is the header row the dialog keeps in the first grid row; rows 1 and 2 carry the 2024
    // seasons that the replace and year steps rewrite.
    SaisonVorlagenDialog() {
        Saisonvorlage v;
        v[0] = Z("Zeitraum", "vom", "bis zum", "Preis");
        v[1] = Z("Nebensaison 2024", "01.01.2024", "01.07.2024", "60,00");
        v[2] = Z("Hauptsaison 2024", "01.07.2024", "01.09.2024", "95,00");
        vorlage = v;
    }

    // Uses EXPECT rather than ASSERT, so a missing child is reported and null is returned; callers
    // that dereference at once guard with ASSERT_NE.
    template <typename T>
    T* kind(const char* name) {
        T* w = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton* knopf(const char* name) { return kind<QPushButton>(name); }
    QToolButton* pfeil(const char* name) { return kind<QToolButton>(name); }

    // Reads every column of grid row r; it relies on each cell already holding an item, which the
    // layout test confirms for cell (3,1).
    Zeile Gitterzeile(int r) {
        auto* gitter = kind<QTableWidget>("StrGrid");
        Zeile z;
        for (int c = 0; c < Vorlage_Spalten; ++c) z[c] = gitter->item(r, c)->text();
        return z;
    }

    // Opens the dialog and lets `bedienen` work it from inside the modal loop; the dialog must be
    // closed by then, otherwise it is closed with OK and the test fails.
    bool Oeffnen(bool einfuegen, std::function<void()> bedienen) {
        bool bedient = false;
        // A zero-delay timer fires only once events are processed again, here inside the modal
        // loop that dialog.Oeffnen enters, so the dialog is already visible; bedient proves the
        // callback ran before Oeffnen returned.
        QTimer::singleShot(0, &dialog, [&] {
            bedient = true;
            EXPECT_TRUE(dialog.isVisible());
            bedienen();
            if (dialog.isVisible()) {
                ADD_FAILURE() << "dialog still open";
                dialog.accept();
            }
        });
        const bool ok = dialog.Oeffnen(einfuegen, QPoint(200, 100));
        EXPECT_TRUE(bedient);
        return ok;
    }

    Saisonvorlage vorlage;
};

TEST_F(SaisonVorlagenDialog, FensterUndGitterAufbau) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Eingabeservice - Saisonzeiten "));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("TForm_SaisVorg"));
    EXPECT_TRUE(dialog.isModal());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));

    auto* gitter = kind<QTableWidget>("StrGrid");
    ASSERT_NE(gitter, nullptr);
    // 15 rows and 4 columns: the layout the template helpers and the row loops below depend on.
    EXPECT_EQ(gitter->rowCount(), 15);
    EXPECT_EQ(gitter->columnCount(), 4);
    const int breiten[] = {163, 90, 90, 58};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(gitter->columnWidth(c), breiten[c]) << c;
    // The grid is edited only through the buttons, so neither the view nor the single cells accept
    // direct edits.
    EXPECT_EQ(gitter->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(gitter->item(3, 1)->flags().testFlag(Qt::ItemIsEditable));

    struct Text {
        const char* name;
        const char* text;
    };
    const Text texte[] = {
        {"Label_Info_Kopiert", "Die Tabelle wurde zur Übernahme kopiert und kann eingefügt werden. "},
        {"Label_Info_Ersetzen",
         "In der ersten Spalte kann der Suchausdruck durch den zweiten Aus-\ndruck ersetzt werden. "},
        {"Label_Info_Jahr", "Die Jahreszahlen können unten gemeinsam verändert werden . "},
        {"Label_Ersetzen_durch", "< ersetzen durch >"},
        {"Label_Jahr", "<- Jahr ->"},
    };
    for (const Text& t : texte) {
        auto* label = kind<QLabel>(t.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(t.text)) << t.name;
    }
    const Text knoepfe[] = {
        {"BB_Ersetzen", "Ersetzen"}, {"BB_OK_Close", "OK-Close"}, {"BB_Cancel", "Cancel"}};
    for (const Text& t : knoepfe) {
        auto* k = knopf(t.name);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->text(), QString::fromUtf8(t.text));
    }
    // Only checks that each arrow button exists; pfeil reports any that is missing.
    for (const char* name : {"SB_Jahr_Down", "SB_Jahr_Up", "SB_Pos_Up", "SB_Pos_Down"}) pfeil(name);
    kind<QLineEdit>("Edit_suchen");
    kind<QLineEdit>("Edit_ersetzen");
}

TEST_F(SaisonVorlagenDialog, SpeichernBearbeitenUndMitOkSchliessen) {
    dialog.Vorlage_setzen(vorlage);

    const bool ok = Oeffnen(false, [&] {
        // Asked for (200,100), the dialog ends up at (280,220), shifted by 80 and 120.
        EXPECT_EQ(dialog.pos(), QPoint(280, 220));
        EXPECT_FALSE(knopf("BB_Cancel")->isEnabled());
        EXPECT_EQ(Gitterzeile(0), Z("Zeitraum", "vom", "bis zum", "Preis"));
        EXPECT_EQ(Gitterzeile(2), vorlage[2]);

        // Save mode can be left only with OK-Close.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // A direct reject() is refused as well, so the blocking holds for the slot itself and not
        // only for the key.
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible());

        QTest::keyClicks(kind<QLineEdit>("Edit_suchen"), QStringLiteral("2024"));
        QTest::keyClicks(kind<QLineEdit>("Edit_ersetzen"), QStringLiteral("2025"));
        // Replace acts on the first column only, turning "Hauptsaison 2024" into "Hauptsaison
        // 2025"; the year arrow then moves the dates from 2024 to 2025 and leaves the text alone.
        QTest::mouseClick(knopf("BB_Ersetzen"), Qt::LeftButton);
        QTest::mouseClick(pfeil("SB_Jahr_Up"), Qt::LeftButton);
        EXPECT_EQ(Gitterzeile(2), Z("Hauptsaison 2025", "01.07.2025", "01.09.2025", "95,00"));

        // Down inserts an empty row at row 1, pushing Nebensaison to row 2 and Hauptsaison to row
        // 3.
        QTest::mouseClick(pfeil("SB_Pos_Down"), Qt::LeftButton);
        EXPECT_EQ(Gitterzeile(1), Zeile{});
        EXPECT_EQ(Gitterzeile(3), Z("Hauptsaison 2025", "01.07.2025", "01.09.2025", "95,00"));

        // Row 1 is now empty, so up moves the rows back; a second up is blocked by "Nebensaison".
        QTest::mouseClick(pfeil("SB_Pos_Up"), Qt::LeftButton);
        QTest::mouseClick(pfeil("SB_Pos_Up"), Qt::LeftButton);
        // Two Down clicks move every date from 2025 to 2023, while the names keep the 2025 that
        // Replace wrote.
        QTest::mouseClick(pfeil("SB_Jahr_Down"), Qt::LeftButton);
        QTest::mouseClick(pfeil("SB_Jahr_Down"), Qt::LeftButton);
        EXPECT_EQ(Gitterzeile(1), Z("Nebensaison 2025", "01.01.2023", "01.07.2023", "60,00"));

        QTest::mouseClick(knopf("BB_OK_Close"), Qt::LeftButton);
    });

    EXPECT_TRUE(ok);
    // The saved template shows the same state as the grid: the first column says 2025, the dates
    // say 2023, row 0 is untouched and rows 3 onward are empty.
    const Saisonvorlage v = dialog.Vorlage();
    EXPECT_EQ(v[0], vorlage[0]);
    EXPECT_EQ(v[1], Z("Nebensaison 2025", "01.01.2023", "01.07.2023", "60,00"));
    EXPECT_EQ(v[2], Z("Hauptsaison 2025", "01.07.2023", "01.09.2023", "95,00"));
    for (int r = 3; r < Vorlage_Zeilen; ++r) EXPECT_EQ(v[r], Zeile{}) << r;
}

TEST_F(SaisonVorlagenDialog, EinfuegenZeigtGespeicherteVorlageUndCancelLiefertFalse) {
    dialog.Vorlage_setzen(vorlage);
    // An earlier save-mode opening is needed here only to show that insert mode displays the
    // stored template.
    ASSERT_TRUE(Oeffnen(false, [&] { QTest::mouseClick(knopf("BB_OK_Close"), Qt::LeftButton); }));

    // Insert mode keeps the template; Cancel is enabled and closes with false.
    const bool ok = Oeffnen(true, [&] {
        EXPECT_TRUE(knopf("BB_Cancel")->isEnabled());
        EXPECT_EQ(Gitterzeile(2), vorlage[2]);
        QTest::mouseClick(knopf("BB_Cancel"), Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
    // Cancel returns false and leaves the stored template as it was.
    EXPECT_EQ(dialog.Vorlage(), vorlage);

    // In insert mode Escape cancels as well; OK-Close after a change returns true.
    EXPECT_FALSE(Oeffnen(true, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); }));
    EXPECT_TRUE(Oeffnen(true, [&] {
        QTest::mouseClick(pfeil("SB_Jahr_Up"), Qt::LeftButton);
        QTest::mouseClick(knopf("BB_OK_Close"), Qt::LeftButton);
    }));
    // In insert mode the year step also changes only the dates: 2024 becomes 2025 while the name
    // stays "Nebensaison 2024". OK-Close stores this change.
    EXPECT_EQ(dialog.Vorlage()[1], Z("Nebensaison 2024", "01.01.2025", "01.07.2025", "60,00"));

    // A later save mode opening disables Cancel again.
    EXPECT_TRUE(Oeffnen(false, [&] {
        EXPECT_FALSE(knopf("BB_Cancel")->isEnabled());
        QTest::mouseClick(knopf("BB_OK_Close"), Qt::LeftButton);
    }));
}

TEST_F(SaisonVorlagenDialog, ErsetzenMitLeeremSuchfeldAendertNichts) {
    dialog.Vorlage_setzen(vorlage);
    ASSERT_TRUE(Oeffnen(false, [&] {
        // The search field stays empty, so Replace has nothing to match, and "X" must not appear
        // anywhere.
        QTest::keyClicks(kind<QLineEdit>("Edit_ersetzen"), QStringLiteral("X"));
        QTest::mouseClick(knopf("BB_Ersetzen"), Qt::LeftButton);
        QTest::mouseClick(knopf("BB_OK_Close"), Qt::LeftButton);
    }));
    EXPECT_EQ(dialog.Vorlage(), vorlage);
}

TEST(HilfeFewoPreise, NichtModalLesbarUndAnPosition) {
    THelp_FewoPreise hilfe;
    // Zeigen places the help at the given point unchanged, unlike the dialog, and shows it without
    // a modal loop, so the test goes on at once.
    hilfe.Zeigen(QPoint(40, 30));
    EXPECT_TRUE(hilfe.isVisible());
    EXPECT_FALSE(hilfe.isModal());
    EXPECT_EQ(hilfe.pos(), QPoint(40, 30));
    auto* text = hilfe.findChild<QPlainTextEdit*>(QStringLiteral("Memo_Hilfe"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    // Checks for fixed phrases in the help text rather than the whole text, so the test only needs
    // these key explanations to be present.
    for (const char* stichwort : {"pro Übernachtung", "Delta", "einmal zur ersten Nacht",
                                  "\"vom\"-Datum der nächsten", "akt. Tabelle speichern =>", "einfügen =>"})
        EXPECT_TRUE(text->toPlainText().contains(QString::fromUtf8(stichwort))) << stichwort;
}

}  // namespace
}  // namespace bw
