/*
 * Drives the TForm_Formel formula editor with simulated mouse clicks, double clicks and key
 * presses, then checks its labels, enabled states, colours and returned Formel_Ergebnis.
 * ShowModal_LogFormelWindow_u_Make_u_Get_Formel blocks in a modal event loop. Each test's steps
 * are therefore queued with Im_Dialog before the call, and they run inside that loop. Dialogs
 * opened from the editor (placeholder input, help, variable information) are handled the same way:
 * their steps are queued before the action that opens them. The fixture keeps one editor for the
 * whole test, so a second Oeffnen sees the state the first left behind.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "formulas/ui/formel_fenster.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Runs `schritte` inside the next modal dialog, once it is shown.
void Im_Dialog(std::function<void(QWidget*)> schritte) {
    // A zero-delay single shot fires on the next pass of the event loop. The next loop to run is
    // the modal loop started after this call, so Im_Dialog must come before the action that opens
    // the dialog.
    QTimer::singleShot(0, qApp, [schritte] {
        QWidget* dialog = QApplication::activeModalWidget();
        // ASSERT_NE inside the lambda only returns from the lambda; the steps are skipped and the
        // dialog stays open.
        ASSERT_NE(dialog, nullptr);
        schritte(dialog);
    });
}

template <typename T>
T* Kind(QWidget* fenster, const char16_t* name) {
    // findChild searches all descendants by objectName. A missing child is reported as a non-fatal
    // failure, and null is still returned.
    T* kind = fenster->findChild<T*>(QString::fromUtf16(name));
    EXPECT_NE(kind, nullptr) << QString::fromUtf16(name).toStdString();
    return kind;
}

// Today is 15.06.2026.
class Formelfenster : public testing::Test {
protected:
    void Klick(const char16_t* name) {
        // Looking up a QAbstractButton covers both push buttons and tool buttons.
        QTest::mouseClick(Kind<QAbstractButton>(&fenster, name), Qt::LeftButton);
    }
    void Doppelklick(const char16_t* label) {
        // The editor's labels act as buttons on a double click.
        QTest::mouseDClick(Kind<QLabel>(&fenster, label), Qt::LeftButton);
    }
    // A double click on the grid cell of variable `nr` (1..59).
    void Variable(int nr) {
        QTableWidget* gitter = Kind<QTableWidget>(&fenster, u"Grid_Variablen");
        // The grid has 8 columns; variable 14 lies in row 1, column 5.
        const QRect zelle = gitter->visualItemRect(gitter->item((nr - 1) / 8, (nr - 1) % 8));
        // A real double click begins with a press, which the grid needs to know the cell.
        QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, zelle.center());
        QTest::mouseDClick(gitter->viewport(), Qt::LeftButton, {}, zelle.center());
    }
    // keyClicks sends one key event per character, so the editor's own key handling applies. In
    // the undo test, "({k_or" grows into "( {K_Ort} ".
    void Tippen(const QString& text) { QTest::keyClicks(memo(), text); }
    QPlainTextEdit* memo() { return Kind<QPlainTextEdit>(&fenster, u"Memo_Formel"); }
    QString Memotext() { return memo()->toPlainText(); }
    QString Label(const char16_t* name) { return Kind<QLabel>(&fenster, name)->text(); }
    // Frei means the widget is enabled.
    bool Frei(const char16_t* name) { return Kind<QWidget>(&fenster, name)->isEnabled(); }

    // Opens the editor; `schritte` run inside it once it is active.
    Formel_Ergebnis Oeffnen(std::function<void()> schritte, const QString& formel = {},
                            const Textsuch_Optionen& optionen = {}) {
        Im_Dialog([this, schritte](QWidget* dialog) {
            // The active modal widget must be this editor and not some other dialog.
            EXPECT_EQ(dialog, &fenster);
            // The activation sets the editor idle; wait for it before choosing a mode.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
            schritte();
            // Rejecting a still-open editor ends its modal loop, so the call below always returns,
            // even when the steps failed.
            if (fenster.isVisible()) fenster.reject();
        });
        return fenster.ShowModal_LogFormelWindow_u_Make_u_Get_Formel(100, 80, formel, optionen);
    }

    test::Testumgebung umgebung;
    // Created once per test and reused by each Oeffnen, so text and options carry over between
    // calls.
    TForm_Formel fenster;
};

TEST_F(Formelfenster, FormelAusKlicksBestehtDiePruefung) {
    const Formel_Ergebnis e = Oeffnen([this] {
        EXPECT_EQ(fenster.windowTitle(), u"Logische Suchformel"_s);
        EXPECT_EQ(Label(u"Label_Ueberschrift"),
                  u">  >    >      Zusätzliche logische Suchformel      <    <  <"_s);
        Klick(u"BB_Neueingabe");
        EXPECT_EQ(Memotext(), u"Q = "_s);
        EXPECT_EQ(Label(u"Label_Erwartet"), u"Erwartet:  Klammer auf bzw. NOT"_s);
        // The variable grid stays disabled until an opening bracket is expected to be followed by
        // a variable.
        EXPECT_FALSE(Frei(u"Grid_Variablen"));
        Doppelklick(u"Label_Klammer_auf");
        EXPECT_TRUE(Frei(u"Grid_Variablen"));
        Variable(14);  // K_Mail
        EXPECT_TRUE(Frei(u"Label_In"));
        Doppelklick(u"Label_In");
        Doppelklick(u"Label_Wert_Anfang");
        Tippen(u"@"_s);
        Doppelklick(u"Label_Wert_Ende");
        Doppelklick(u"Label_Klammer_zu");
        Doppelklick(u"Label_And");
        Doppelklick(u"Label_Klammer_auf");
        Variable(15);  // No_Mails: yes/no has "=" and "#" only
        EXPECT_FALSE(Frei(u"Label_Groesser"));
        EXPECT_FALSE(Frei(u"Label_In"));
        Doppelklick(u"Label_Groesser");  // disabled: nothing happens
        Doppelklick(u"Label_Gleich");
        EXPECT_EQ(Label(u"Label_Erwartet"), u"Erwartet:  Werteingabe"_s);
        Doppelklick(u"Label_Wert_Anfang");
        Tippen(u"f"_s);
        Doppelklick(u"Label_Wert_Ende");
        Doppelklick(u"Label_Klammer_zu");
        Doppelklick(u"Label_Ende");
        EXPECT_EQ(Memotext(), u"Q = ( {K_Mail} IN \"@\" ) AND ( {No_Mails} = \"f\" ) "_s);
        // After Label_Ende the formula is complete, so AND is no longer offered.
        EXPECT_FALSE(Frei(u"Label_And"));

        Klick(u"BB_Formeltest");
        EXPECT_EQ(Label(u"Label_Fehler"), u"Keinen Fehler gefunden!"_s);
        EXPECT_EQ(memo()->palette().color(QPalette::Text), QColor(0, 128, 0));
        Kind<QCheckBox>(&fenster, u"CB_Mu")->setChecked(true);
        Klick(u"BB_Uebernehmen");
    });
    EXPECT_TRUE(e.uebernommen);
    // The returned formula spells the boolean value "false", while the memo holds "f".
    EXPECT_EQ(e.Formel, u"Q = ( {K_Mail} IN \"@\" ) AND ( {No_Mails} = \"false\" ) "_s);
    // Ticking CB_Mu turns all three options on; the order of options is shown by the next two
    // tests.
    EXPECT_EQ(e.Optionen, (Textsuch_Optionen{true, true, true}));

    // The editor keeps its text for the next call.
    const Formel_Ergebnis wieder = Oeffnen([this] {
        EXPECT_EQ(Memotext(), u"Q = ( {K_Mail} IN \"@\" ) AND ( {No_Mails} = \"false\" ) "_s);
        Klick(u"BB_Nicht_uebernehmen");
    });
    EXPECT_FALSE(wieder.uebernommen);
    // A rejected editor returns an empty formula even though the memo still holds text.
    EXPECT_EQ(wieder.Formel, QString());
}

TEST_F(Formelfenster, UndoGehtSchrittweiseZurueck) {
    Oeffnen([this] {
        Klick(u"BB_Neueingabe");
        Tippen(u"({k_or"_s);
        EXPECT_EQ(Memotext(), u"Q = ( {K_Ort} "_s);
        Tippen(u"="_s);
        EXPECT_EQ(Memotext(), u"Q = ( {K_Ort} = "_s);

        // Each keystroke is one undo step, and the completed "K_Ort} " counts as a single step.
        // Going back also restores the expected-token label and the enabled relations.
        Klick(u"SB_Undo_Zurueck");
        EXPECT_EQ(Memotext(), u"Q = ( {K_Ort} "_s);
        EXPECT_EQ(Label(u"Label_Erwartet"), u"Erwartet:  Relation"_s);
        EXPECT_TRUE(Frei(u"Label_In"));
        Klick(u"SB_Undo_Zurueck");
        Klick(u"SB_Undo_Zurueck");
        // Two more steps back undo the completion and then the "_".
        EXPECT_EQ(Memotext(), u"Q = ( {k"_s);
        Klick(u"SB_Undo_Vor");
        EXPECT_EQ(Memotext(), u"Q = ( {k_"_s);
        Klick(u"SB_Undo_Vor");
        Klick(u"SB_Undo_Vor");
        EXPECT_EQ(Memotext(), u"Q = ( {K_Ort} = "_s);
        Klick(u"SB_Undo_Vor");  // nothing after the newest entry
        EXPECT_EQ(Memotext(), u"Q = ( {K_Ort} = "_s);
    });
}

TEST_F(Formelfenster, FehlerWirdGezeigtUndLeereFormelNichtUebernommen) {
    const Formel_Ergebnis e = Oeffnen(
        [this] {
            EXPECT_EQ(Memotext(), u"Q = ( {K_Name} = \"x\" ) )"_s);
            Tippen(u"abc"_s);  // ignored until a mode is chosen
            EXPECT_EQ(Memotext(), u"Q = ( {K_Name} = \"x\" ) )"_s);
            Klick(u"BB_Uebernehmen");
            EXPECT_TRUE(fenster.isVisible());
            EXPECT_EQ(Label(u"Label_Fehler"), u"Fehler: Zu viele geschlossene Klammern!"_s);
            // Position 23 lies just before the surplus closing bracket, where the checker reports
            // the error.
            EXPECT_EQ(memo()->textCursor().position(), 23);
            EXPECT_EQ(memo()->palette().color(QPalette::Text), QColor(255, 0, 0));

            Klick(u"BB_Frei_editieren");
            memo()->selectAll();
            // Selecting everything and typing replaces the formula with the bare "Q = ", which
            // holds no condition.
            Tippen(u"Q = "_s);
            Kind<QCheckBox>(&fenster, u"CB_Blank")->setChecked(false);
            Klick(u"BB_Uebernehmen");
        },
        u"Q = ( {K_Name} = \"x\" ) )"_s);
    EXPECT_FALSE(e.uebernommen);
    EXPECT_EQ(e.Formel, QString());
    // The options are returned even though the formula was not taken. Unticking CB_Blank clears
    // the first flag, and CB_Mu was never ticked here.
    EXPECT_EQ(e.Optionen, (Textsuch_Optionen{false, true, false}));
}

TEST_F(Formelfenster, StandardformelMitPlatzhaltern) {
    Oeffnen([this] {
        QComboBox* liste = Kind<QComboBox>(&fenster, u"CB_Standardformeln");
        // Entry 0 means no formula, so entry n is formula n from Standardformeln, 25 in all.
        EXPECT_EQ(liste->count(), 26);
        EXPECT_EQ(liste->itemText(0), u"    > > >  keine  < < < "_s);
        EXPECT_EQ(liste->itemText(15), u"Rechnungen im Monat ....."_s);
        // Formula 9 has no placeholders, so it goes into the memo without an input dialog.
        emit liste->activated(9);
        EXPECT_EQ(Memotext(), u"Q = ( {K_Mail} IN \"@\" ) AND ( {No_Mails} = \"f\" )"_s);

        Im_Dialog([](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), u"TF_Eing"_s);
            EXPECT_EQ(Kind<QLabel>(dialog, u"Label_Formel")->text(), u"Formel: Rechnungen im Monat ..... "_s);
            QLineEdit* jahr = Kind<QLineEdit>(dialog, u"Edit_Jahr");
            QLineEdit* monat = Kind<QLineEdit>(dialog, u"Edit_Monat");
            // Only the fields formula 15 needs (year and month) are editable.
            EXPECT_FALSE(jahr->isReadOnly());
            EXPECT_FALSE(monat->isReadOnly());
            EXPECT_TRUE(Kind<QLineEdit>(dialog, u"Edit_Tage")->isReadOnly());
            EXPECT_TRUE(Kind<QLineEdit>(dialog, u"Edit_Quartal")->isReadOnly());
            jahr->setText(u"24"_s);
            monat->setText(u"13"_s);
            QTest::mouseClick(Kind<QPushButton>(dialog, u"BB_Ok"), Qt::LeftButton);
            EXPECT_TRUE(dialog->isVisible());  // an invalid month keeps it open
            monat->setText(u"2"_s);
            QTest::mouseClick(Kind<QPushButton>(dialog, u"BB_Ok"), Qt::LeftButton);
        });
        // setCurrentIndex alone does not emit activated, so the index is set first and the signal
        // is emitted by hand.
        liste->setCurrentIndex(15);
        emit liste->activated(15);
        EXPECT_EQ(Memotext(), u"Q = ( {ReDatum} >= \"01022024\" ) AND ( {ReDatum} <= \"29022024\" )"_s);
        // The formula's text is drawn in olive, not in the green or red used by the check.
        EXPECT_EQ(memo()->palette().color(QPalette::Text), QColor(128, 128, 0));

        // A cancelled dialog empties the memo; undo brings the formulas back.
        Im_Dialog([](QWidget* dialog) {
            QTest::mouseClick(Kind<QPushButton>(dialog, u"BB_Cancel"), Qt::LeftButton);
        });
        // Formula 13 asks for days; the cancelled input leaves the memo empty, and that empty memo
        // becomes a new undo step.
        emit liste->activated(13);
        EXPECT_EQ(Memotext(), QString());
        Klick(u"SB_Undo_Zurueck");
        EXPECT_EQ(Memotext(), u"Q = ( {K_Mail} IN \"@\" ) AND ( {No_Mails} = \"f\" )"_s);
        Klick(u"SB_Undo_Vor");
        EXPECT_EQ(Memotext(), u"Q = ( {ReDatum} >= \"01022024\" ) AND ( {ReDatum} <= \"29022024\" )"_s);

        // A formula over several lines keeps its line breaks.
        emit liste->activated(1);
        Klick(u"BB_Formeltest");
        EXPECT_EQ(Label(u"Label_Fehler"), u"Keinen Fehler gefunden!"_s);
        // Formula 1's two CRLF breaks show as three text blocks, and the check still passes.
        EXPECT_EQ(memo()->document()->blockCount(), 3);
    });
}

TEST_F(Formelfenster, HilfeUndVariablenInformation) {
    Oeffnen([this] {
        Im_Dialog([](QWidget* hilfe) {
            EXPECT_EQ(hilfe->windowTitle(), u"Hilfe - Formelgenerator"_s);
            // This handler is queued before BB_Variablen is clicked, because the click blocks in
            // the information dialog's own modal loop.
            Im_Dialog([](QWidget* info) {
                EXPECT_EQ(info->windowTitle(), u"Variableninformationen"_s);
                QTableWidget* gitter = Kind<QTableWidget>(info, u"Grid_Variablen_Info");
                // One row per editor variable, 59 in all. Row 14 is variable 15, the yes/no field
                // No_Mails.
                EXPECT_EQ(gitter->rowCount(), 59);
                EXPECT_EQ(gitter->horizontalHeaderItem(3)->text(), u"Bedeutung"_s);
                EXPECT_EQ(gitter->item(0, 1)->text(), u"{Fewo_Haus}   !"_s);
                EXPECT_EQ(gitter->item(14, 2)->text(), u"w/f (boolesch) "_s);
                EXPECT_EQ(gitter->item(58, 3)->text(), u"Datum Zahlungseingang Restzahlung"_s);
                // Accepting each dialog ends its loop, so the click that opened it can return.
                static_cast<QDialog*>(info)->accept();
            });
            QTest::mouseClick(Kind<QPushButton>(hilfe, u"BB_Variablen"), Qt::LeftButton);
            static_cast<QDialog*>(hilfe)->accept();
        });
        Klick(u"BB_Hilfe");
    });
}

}  // namespace
}  // namespace bw
