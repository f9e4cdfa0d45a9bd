/*
 * Tests for the Kurbeitragsrechner dialog, built on the standard tables. Each test opens the
 * dialog modally through ShowModal_Rechner_Kurtaxe and drives it from a zero-delay timer, because
 * the call only returns once the modal loop ends. The tests check the labels and grids the dialog
 * fills, the result string written back through the first argument, and the year index it leaves
 * in the shared Kurtaxe record. The message list of the test environment shows whether the dialog
 * raised a notice.
 */
#include "spatax/ui/kurbeitragsrechner.h"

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
#include <memory>

#include "app/standardvorgaben.h"
#include "spatax/ui/hilfe_kurbeitrag.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// The calculator on the standard tables (2014..2019 in records 1..6); today is 15.06.2026.
class Kurbeitragsrechner : public ::testing::Test {
protected:
    // A fresh record per test, so year-index changes made by one test never reach another; the
    // dialog is built on its Kurtaxe part, which is why tests can read s->Kurtaxe.AktJahrIndex
    // after closing.
    Kurbeitragsrechner() : s(std::make_unique<System_File_Rec_Typ>()) {
        Standardvorgaben_setzen(*s, 46188.4375);
        dialog = std::make_unique<TForm3>(s->Kurtaxe);
    }

    template <typename T>
    T* kind(const QString& name) {
        // A missing child records a failure that names it, so a renamed widget shows up by name.
        T* w = dialog->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString label(const QString& name) { return kind<QLabel>(name)->text(); }
    QLineEdit* feld(const QString& name) { return kind<QLineEdit>(name); }
    void klick(const QString& name) { QTest::mouseClick(kind<QAbstractButton>(name), Qt::LeftButton); }
    // Reads every column of one overview row; rows without a section still have items, and row 2
    // in the first test yields 11 empty strings.
    QStringList uebersicht(int zeile) {
        auto* g = kind<QTableWidget>(u"StringGrid_Uebersicht"_s);
        QStringList z;
        for (int c = 0; c < g->columnCount(); ++c) z << g->item(zeile, c)->text();
        return z;
    }

    // Opens the calculator with the texts of the guest mask and lets `bedienen` work it from
    // inside the modal loop, then closes it with "Close".
    bool Oeffnen(const QString& an, const QString& ab, const QStringList& anzahlen,
                 std::function<void()> bedienen, const QString& gespeichert = QString()) {
        // Set inside the timer callback; if the callback never ran, the modal loop ended some
        // other way and the test fails here rather than passing silently.
        bool bedient = false;
        // A zero-delay single shot fires only once control reaches an event loop, here the
        // dialog's own modal loop, so the dialog is already visible when the callback starts.
        QTimer::singleShot(0, dialog.get(), [&] {
            bedient = true;
            EXPECT_TRUE(dialog->isVisible());
            bedienen();
            klick(u"BitBtn_Close"_s);
        });
        // QStringList::value returns an empty string past the end, so a shorter list leaves the
        // remaining group counts empty.
        const bool ok = dialog->ShowModal_Rechner_Kurtaxe(
            ergebnis, an, ab, gespeichert, anzahlen.value(0), anzahlen.value(1), anzahlen.value(2),
            anzahlen.value(3), anzahlen.value(4), anzahlen.value(5), anzahlen.value(6), QPoint(100, 50));
        EXPECT_TRUE(bedient);
        EXPECT_FALSE(dialog->isVisible());
        return ok;
    }

    test::Testumgebung umgebung;
    std::unique_ptr<System_File_Rec_Typ> s;
    std::unique_ptr<TForm3> dialog;
    QString ergebnis;
};

TEST_F(Kurbeitragsrechner, ZeigtTeilstreckenUndGibtDasErgebnisBeimSchliessenZurueck) {
    // The third count "x" is not a number and ends up as 0 in field C, and the empty second count
    // is handled the same way.
    const bool ok = Oeffnen(u"28.12.2018"_s, u"3.1.19"_s, {u"2"_s, u""_s, u"x"_s}, [&] {
        EXPECT_EQ(dialog->windowTitle(), u"Kurbeitragsrechner"_s);
        // The position passed in is (100, 50); the dialog is expected at (180, 90).
        EXPECT_EQ(dialog->pos(), QPoint(180, 90));
        EXPECT_EQ(feld(u"Edit_ANreise"_s)->text(), u"28.12.2018"_s);
        EXPECT_EQ(feld(u"Edit_ABreise"_s)->text(), u"03.01.2019"_s);
        EXPECT_EQ(label(u"Label_Naechte"_s), u"6"_s);
        EXPECT_EQ(feld(u"Edit_Anz_Gr_A"_s)->text(), u"2"_s);
        EXPECT_EQ(feld(u"Edit_Anz_Gr_C"_s)->text(), u"0"_s);
        EXPECT_EQ(label(u"Label_Akt_KurlistenJahr"_s), u"2018"_s);
        EXPECT_EQ(label(u"Label_GruppenInfo"_s), u"Gruppeninformation ( 2018 ) "_s);
        EXPECT_EQ(label(u"Label_GruppenInfo_A"_s), u"-A-     Erwachsener Normalbeitr."_s);
        EXPECT_EQ(label(u"Label_GruppenInfo_G"_s), u"-G-     ===="_s);
        EXPECT_EQ(kind<QTableWidget>(u"StringGrid_KurtaxenRechner"_s)->item(2, 6)->text(), u"1,955"_s);
        // Six nights split at the year end: 4 nights in 2018 give 18,40 for 2 persons, that is
        // 2,30 per person and night, and 2 nights in 2019 give 9,20, together 27,60.
        EXPECT_EQ(uebersicht(0), (QStringList{u"3"_s, u"2018"_s, u"4"_s, u"18,40"_s, u"0,00"_s, u"0,00"_s,
                                              u"0,00"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s, u"18,40"_s}));
        EXPECT_EQ(uebersicht(1).mid(0, 4), (QStringList{u"1"_s, u"2019"_s, u"2"_s, u"9,20"_s}));
        EXPECT_EQ(uebersicht(2), QStringList(11, QString()));
        EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"27,60 EUR"_s);
        EXPECT_EQ(label(u"Label_AktGespKurtaxe"_s), u"0,00 EUR"_s);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(ergebnis, u"27,60"_s);
    EXPECT_EQ(dialog->GesamtKurbeitragStr, u"27,60"_s);
    EXPECT_EQ(dialog->Anzahl_GrA_Erw, 2);
    // Record 5 holds 2018, the year of arrival, and the dialog leaves that record selected after
    // closing.
    EXPECT_EQ(s->Kurtaxe.AktJahrIndex, 5);
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
}

TEST_F(Kurbeitragsrechner, EscapeSchliesstOhneErgebnis) {
    // Preset so the test can prove that Escape leaves the caller's result untouched.
    ergebnis = u"12,50"_s;
    QTimer::singleShot(0, dialog.get(), [&] {
        EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"27,60 EUR"_s);
        // The Escape key is sent to a line edit, so the dialog must handle it even while an input
        // field has focus.
        QTest::keyClick(feld(u"Edit_Anz_Gr_A"_s), Qt::Key_Escape);
        // Leave the modal loop in any case; the answer then shows the fault.
        if (dialog->isVisible()) dialog->done(QDialog::Accepted);
    });
    const bool ok = dialog->ShowModal_Rechner_Kurtaxe(ergebnis, u"28.12.2018"_s, u"3.1.19"_s, u"12,50"_s,
                                                      u"2"_s, {}, {}, {}, {}, {}, {}, QPoint(100, 50));
    // The fallback closes with Accepted, so a true return here means Escape did not close the
    // dialog.
    EXPECT_FALSE(ok);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ergebnis, u"12,50"_s);
}

TEST_F(Kurbeitragsrechner, PersonenknoepfeDatumseingabeUndJahrRechnenNeu) {
    Oeffnen(u"28.04.2019"_s, u"03.05.2019"_s, {u"1"_s}, [&] {
        // 13,90 for one person; one more person in group A doubles it to 27,80.
        EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"13,90 EUR"_s);
        klick(u"SB_Anz_Gr_A_Up"_s);
        EXPECT_EQ(feld(u"Edit_Anz_Gr_A"_s)->text(), u"2"_s);
        EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"27,80 EUR"_s);
        klick(u"SB_Anz_Gr_C_Down"_s);
        EXPECT_EQ(feld(u"Edit_Anz_Gr_C"_s)->text(), u"0"_s);
        klick(u"SB_Anz_Gr_G_Up"_s);  // group G has no rate in 2019
        klick(u"SB_Anz_Gr_F_Up"_s);  // 1.15 × 3 + 1.75 × 2
        // The two group clicks add 6,95, so 27,80 becomes 34,75.
        EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"34,75 EUR"_s);

        // A typed count counts after Enter.
        QLineEdit* b = feld(u"Edit_Anz_Gr_B"_s);
        b->clear();
        QTest::keyClicks(b, u"2x"_s);
        QTest::keyClick(b, Qt::Key_Return);
        // The typed "x" is dropped and only the digit remains; two persons in group B add 5,60,
        // giving 40,35.
        EXPECT_EQ(b->text(), u"2"_s);
        EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"40,35 EUR"_s);

        // Enter in the dates completes them; Enter in the departure computes.
        QLineEdit* an = feld(u"Edit_ANreise"_s);
        QLineEdit* ab = feld(u"Edit_ABreise"_s);
        an->clear();
        QTest::keyClicks(an, u"1,5,19"_s);
        QTest::keyClick(an, Qt::Key_Return);
        // Commas in the typed date act as separators, and the short year is expanded to four
        // digits.
        EXPECT_EQ(an->text(), u"01.05.2019"_s);
        EXPECT_EQ(label(u"Label_Naechte"_s), u"2"_s);
        EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"40,35 EUR"_s)
            << "arrival alone does not compute";
        ab->clear();
        QTest::keyClicks(ab, u"2.5.19"_s);
        QTest::keyClick(ab, Qt::Key_Return);
        EXPECT_EQ(ab->text(), u"02.05.2019"_s);
        EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"10,35 EUR"_s);  // 2×3.50 + 2×0.80 + 1.75

        // The year buttons show another table and wrap around.
        klick(u"SB_KurlistenJahr_Up"_s);
        // Index 7 is an empty record, so the year label goes blank.
        EXPECT_EQ(label(u"Label_Akt_KurlistenJahr"_s), QString());
        EXPECT_EQ(s->Kurtaxe.AktJahrIndex, 7);
        for (int i = 0; i < 4; ++i) klick(u"SB_KurlistenJahr_Up"_s);
        // Four more clicks go 7, 8, 9, 10 and then wrap to 1.
        EXPECT_EQ(s->Kurtaxe.AktJahrIndex, 1);
        EXPECT_EQ(label(u"Label_Akt_KurlistenJahr"_s), u"2014"_s);
        EXPECT_EQ(label(u"Label_GruppenInfo_C"_s), u"-C-     ===="_s);
    });
    EXPECT_EQ(ergebnis, u"10,35"_s);
}

TEST_F(Kurbeitragsrechner, UngueltigeDatenHeuteUndMorgenUndMeldung) {
    Oeffnen(
        u"31.02.2019"_s, u"03.03.2019"_s, {u"2"_s},
        [&] {
            // An impossible arrival date makes the dialog fall back to today and tomorrow.
            EXPECT_EQ(feld(u"Edit_ANreise"_s)->text(), u"15.06.2026"_s);
            EXPECT_EQ(feld(u"Edit_ABreise"_s)->text(), u"16.06.2026"_s);
            // After that fallback the year shown is record 1, and the test expects the same index
            // after closing.
            EXPECT_EQ(label(u"Label_Akt_KurlistenJahr"_s), u"2014"_s);
            EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"0,00 EUR"_s);
            // The saved amount passed as the last argument is shown on its own, apart from the
            // computed amount.
            EXPECT_EQ(label(u"Label_AktGespKurtaxe"_s), u"12,00 EUR"_s);
            EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());

            QLineEdit* an = feld(u"Edit_ANreise"_s);
            an->clear();
            QTest::keyClicks(an, u"31.02"_s);
            QTest::keyClick(an, Qt::Key_Return);
            // A date that cannot exist is cleared instead of being kept or corrected, and the
            // night count shows "?".
            EXPECT_EQ(an->text(), QString());
            EXPECT_EQ(label(u"Label_Naechte"_s), u"?"_s);
            klick(u"SB_Beitragsrechner_Rechnen"_s);
            EXPECT_EQ(umgebung.meldungen.texte(),
                      QStringList{u"Bitte erst Anreise- und Abreisedaten eingeben!"_s});
            EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"0,00 EUR"_s);
        },
        u"12,00"_s);
    // The result is the computed 0,00, not the saved 12,00 passed in.
    EXPECT_EQ(ergebnis, u"0,00"_s);
    EXPECT_EQ(s->Kurtaxe.AktJahrIndex, 1);
}

TEST_F(Kurbeitragsrechner, NeunteTeilstreckeWirdAngezeigt) {
    Oeffnen(u"01.01.2014"_s, u"01.01.2018"_s, {u"1"_s}, [&] {
        // Row index 8 is the last row of the overview, so a four-year stay fills all nine rows.
        EXPECT_EQ(uebersicht(8).mid(0, 4), (QStringList{u"3"_s, u"2016"_s, u"61"_s, u"140,30"_s}));
        // Amounts of a thousand or more carry a dot as the thousands separator.
        EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"3.000,40 EUR"_s);
    });
    EXPECT_EQ(ergebnis, u"3.000,40"_s);
}

TEST_F(Kurbeitragsrechner, HilfeBlaettertAufEigenerKopie) {
    Oeffnen(u"01.05.2019"_s, u"05.05.2019"_s, {}, [&] {
        bool hilfe_bedient = false;
        // This timer is queued while the calculator's callback is still running, so it fires
        // inside the help dialog's own modal loop, which the help-button click below opens and
        // which blocks until accept.
        QTimer::singleShot(0, dialog.get(), [&] {
            hilfe_bedient = true;
            THelpKurb* hilfe = dialog->hilfe();
            EXPECT_TRUE(hilfe->isVisible());
            auto* text = hilfe->findChild<QPlainTextEdit*>(u"Memo_Help_Kurbeitrag"_s);
            EXPECT_TRUE(text->isReadOnly());
            EXPECT_TRUE(text->toPlainText().contains(u"      Zuordnungen für das aktuelles Jahr : 2019"_s));
            EXPECT_TRUE(text->toPlainText().contains(u"      Gruppe F   =>   Sozial. SGB Beitrag 50% \n"_s));
            // The help starts on index 6 (2019); Up goes to 7, whose year is empty.
            QTest::mouseClick(hilfe->findChild<QToolButton*>(u"SB_Help_Jahr_Up"_s), Qt::LeftButton);
            EXPECT_TRUE(text->toPlainText().contains(u"      Zuordnungen für das aktuelles Jahr : \n"_s));
            for (int i = 0; i < 6; ++i)
                QTest::mouseClick(hilfe->findChild<QToolButton*>(u"SB_Help_Jahr_Down"_s), Qt::LeftButton);
            // Six Down clicks go from 7 to 1.
            EXPECT_EQ(hilfe->JahresIndex(), 1);
            EXPECT_TRUE(text->toPlainText().contains(u"      Gruppe C   =>   ====\n"_s));
            hilfe->accept();
        });
        klick(u"BitBtn_Help"_s);
        EXPECT_TRUE(hilfe_bedient);
        // Browsing in the help moved only its own index; the calculator's record still points at
        // 6.
        EXPECT_EQ(s->Kurtaxe.AktJahrIndex, 6);
    });
}

// A stay in a year without a table: the calculator says so instead of showing 0,00 silently,
// and offers the settings once the main window has bound them.
TEST_F(Kurbeitragsrechner, JahrOhneTabelleWirdGenanntUndDieVorgabenAngeboten) {
    const QString hinweis =
        u"Für das Jahr 2027 gibt es keine Kurbeitragstabelle! Die Nächte dieses Jahres werden mit 0,00 EUR "
        u"berechnet."_s;
    Oeffnen(u"01.07.2027"_s, u"08.07.2027"_s, {u"2"_s}, [&] {
        EXPECT_EQ(label(u"Label_Kurjahr_fehlt"_s), hinweis);
        EXPECT_TRUE(kind<QLabel>(u"Label_Kurjahr_fehlt"_s)->isVisible());
        // No settings callback is bound yet, so the button stays hidden.
        EXPECT_FALSE(kind<QPushButton>(u"SB_Kurjahr_Vorgaben"_s)->isVisible()) << "nothing to go to";
        EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"0,00 EUR"_s);

        // Dates moved into a year with a table: the notice goes.
        feld(u"Edit_ANreise"_s)->setText(u"01.07.2019"_s);
        QTest::keyClick(feld(u"Edit_ANreise"_s), Qt::Key_Return);
        feld(u"Edit_ABreise"_s)->setText(u"08.07.2019"_s);
        QTest::keyClick(feld(u"Edit_ABreise"_s), Qt::Key_Return);
        EXPECT_FALSE(kind<QLabel>(u"Label_Kurjahr_fehlt"_s)->isVisible());
        EXPECT_EQ(label(u"Label_Akt_Berechnete_Kurtaxe"_s), u"49,00 EUR"_s);
    });

    int vorgaben = 0;
    // Bound from here on; the callback checks that the dialog is already hidden when it runs.
    dialog->Vorgaben_anbinden([&] {
        EXPECT_FALSE(dialog->isVisible()) << "the calculator is closed first";
        ++vorgaben;
    });
    // A stay across the year end into the missing year.
    EXPECT_TRUE(Oeffnen(u"28.12.2019"_s, u"03.01.2020"_s, {u"1"_s}, [&] {
        EXPECT_EQ(label(u"Label_Kurjahr_fehlt"_s),
                  u"Für das Jahr 2020 gibt es keine Kurbeitragstabelle! Die Nächte dieses Jahres werden mit "
                  u"0,00 EUR berechnet."_s);
        EXPECT_TRUE(kind<QPushButton>(u"SB_Kurjahr_Vorgaben"_s)->isVisible());
    }));
    EXPECT_EQ(vorgaben, 0) << "Close does not go to the settings";

    // Clicking the settings button ends the modal loop, so this callback needs no Close click.
    QTimer::singleShot(0, dialog.get(), [&] {
        EXPECT_TRUE(dialog->isVisible());
        klick(u"SB_Kurjahr_Vorgaben"_s);
    });
    ergebnis = u"unverändert"_s;
    const bool ok = dialog->ShowModal_Rechner_Kurtaxe(ergebnis, u"01.07.2027"_s, u"08.07.2027"_s, QString(),
                                                      u"2"_s, {}, {}, {}, {}, {}, {}, QPoint(100, 50));
    EXPECT_FALSE(ok) << "the result is not confirmed";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(vorgaben, 1);
}

}  // namespace
}  // namespace bw
