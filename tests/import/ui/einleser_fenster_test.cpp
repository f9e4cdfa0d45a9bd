/*
 * Drives the import window through its widgets: before each test a CSV with a header line and two
 * records is written to the host path of the import file, then each test shows and starts the
 * window, clicks grids and buttons, and checks both the widget texts and the state of
 * fenster.Kern(). Modal dialogs (test output, assignment dialog, progress dialog) are handled in
 * QTimer::singleShot(0) callbacks queued before the click that opens them, because that click only
 * returns once the dialog is closed. Answers to the questions asked during an import are queued in
 * umgebung.meldungen before "Start" is clicked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "import/ui/einleser_fenster.h"
#include "import/ui/zuweisung_dialog.h"
#include "platform/laufwerk.h"
#include "storage/speicher_hilfen.h"
#include "support/tastatur_pruefung.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// umgebung is declared before fenster, so the test environment is constructed before the window
// and destroyed after it.
class EinleserFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The \xFC byte must come back as the ü of "Müller", which the record browsing checks
        // later, and the lines end in CR LF.
        test::Datei_schreiben(umgebung.host(u"C:\\Belegwerk_Files\\Daten_Import\\Importdatei.csv"_s),
                              "Haus;Name;Vorname;Ort;PLZ;Anreise;Status\r\n"
                              "Sonne;M\xFCller;Hans;Borkum;26757;1.5.2026;gebucht\r\n"
                              "Meer;Meier;Eva;Juist;26571;3.6.2026;reserviert\r\n");
    }
    // EXPECT_NE rather than ASSERT_NE because gtest's fatal assertions need a void function; a
    // missing widget is reported with its object name and the function returns null.
    template <typename T>
    T* finde(const QString& name) {
        T* w = fenster.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // The click goes to the viewport at the centre of the cell's visual rectangle; with doppelt, a
    // double click at the same point follows the single click.
    void Zelle_klicken(QTableWidget* g, int zeile, int spalte, bool doppelt = false) {
        const QPoint p = g->visualRect(g->model()->index(zeile, spalte)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        if (doppelt) QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
    }

    test::Testumgebung umgebung;
    TForm_Einleser fenster;
};

TEST_F(EinleserFensterTest, ZuordnenBlaetternUndTrennzeichen) {
    fenster.show();
    fenster.Starten();
    EXPECT_EQ(finde<QLabel>(u"Label_Imp_Datei"_s)->text(),
              u"C:\\Belegwerk_Files\\Daten_Import\\Importdatei.csv"_s);
    EXPECT_EQ(finde<QLabel>(u"Label_GastDatei"_s)->text(),
              u"C:\\Belegwerk_Files\\Daten_Import\\BKundenFile.BwG2"_s);
    auto* quelle = finde<QTableWidget>(u"StringGrid_Quelle"_s);
    auto* ziel = finde<QTableWidget>(u"StringGrid_Ziel"_s);
    EXPECT_EQ(quelle->rowCount(), 2);  // seven elements, five per row
    // With five elements per row, element n sits at row (n-1)/5, column (n-1)%5: "Status", element
    // 7, is at row 1, column 1.
    EXPECT_EQ(quelle->item(1, 1)->text(), u"Status"_s);
    // Target row 6 is "Nachname": column 1 holds the "<<" marker and column 2 the value of the
    // assigned element.
    EXPECT_EQ(ziel->rowCount(), 38);
    EXPECT_EQ(ziel->item(6, 0)->text(), u"Gast: Nachname:"_s);
    EXPECT_EQ(ziel->item(6, 1)->text(), u"<<"_s);
    EXPECT_EQ(finde<QLineEdit>(u"Edit_Feld_Tr"_s)->text(), u";"_s);
    EXPECT_TRUE(finde<QLineEdit>(u"Edit_Feld_Tr"_s)->isReadOnly());
    // The separator and the count come from the header line: six semicolons give seven fields.
    EXPECT_EQ(finde<QLabel>(u"Label_Anz_Felder"_s)->text(), u"7"_s);

    // Target "Nachname", then a double click on element 2 assigns it.
    Zelle_klicken(ziel, 6, 0);
    EXPECT_EQ(ziel->item(6, 0)->background().color(), QColor(Qt::red));
    Zelle_klicken(quelle, 0, 1, true);
    // Target row 6 is assignment 7, and source cell (0, 1) is element 0*5+1+1 = 2, "Name".
    EXPECT_EQ(fenster.Kern().Zuordnung(7), 2);
    EXPECT_EQ(ziel->item(6, 2)->text(), u"Name"_s);
    // An element that is assigned is drawn in white.
    EXPECT_EQ(quelle->item(0, 1)->foreground().color(), QColor(Qt::white));
    // The next record shows the first data line's value; the second button goes back to the header
    // line.
    QTest::mouseClick(finde<QPushButton>(u"BB_Ausg_naechter_Satz"_s), Qt::LeftButton);
    EXPECT_EQ(ziel->item(6, 2)->text(), u"Müller"_s);
    QTest::mouseClick(finde<QPushButton>(u"BB_Ausg_Steuer_Satz"_s), Qt::LeftButton);
    EXPECT_EQ(ziel->item(6, 2)->text(), u"Name"_s);

    // A double click on the target removes the assignment.
    Zelle_klicken(ziel, 6, 0, true);
    // Zero means no element is assigned, and the value column is cleared with it.
    EXPECT_EQ(fenster.Kern().Zuordnung(7), 0);
    EXPECT_EQ(ziel->item(6, 2)->text(), QString());

    // "Ändern" opens the edits, "Übernehmen" takes them in the "#" notation.
    auto* knopf = finde<QPushButton>(u"BB_Trennz_aendern"_s);
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(test::Sichtbarer_Text(knopf->text()), u"Übernehmen"_s);
    auto* feld = finde<QLineEdit>(u"Edit_Feld_Tr"_s);
    EXPECT_FALSE(feld->isReadOnly());
    feld->setText(u"#9"_s);
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(test::Sichtbarer_Text(knopf->text()), u"Ändern"_s);
    // Code_Notation turns "#9" into a tab, while the edit keeps showing "#9".
    EXPECT_EQ(fenster.Kern().Trennz().Feld, u"\t"_s);
    EXPECT_EQ(feld->text(), u"#9"_s);
    // The header line has no tab, so it is a single field and the source grid shrinks to one row.
    EXPECT_EQ(finde<QLabel>(u"Label_Anz_Felder"_s)->text(), u"1"_s);
    EXPECT_EQ(quelle->rowCount(), 1);
}

TEST_F(EinleserFensterTest, TestausgabeUndIndirekteZuordnung) {
    fenster.show();
    fenster.Starten();
    int zeilen = 0, spalten = 0;
    QString zelle;
    // The callback runs inside the modal dialog's event loop, started by the click below.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), u"Testausgabe"_s);
        auto* t = d->findChild<QTableView*>(u"StringGrid_Test"_s);
        zeilen = t->model()->rowCount();
        spalten = t->model()->columnCount();
        // Three rows are the header line and the two records; with eight columns, column index 2
        // is element 2 ("Name"), which is "Meier" in the second record.
        zelle = t->model()->index(2, 2).data().toString();
        d->accept();
    });
    QTest::mouseClick(finde<QPushButton>(u"BB_Quelle_Testausg"_s), Qt::LeftButton);
    EXPECT_EQ(zeilen, 3);
    EXPECT_EQ(spalten, 8);
    EXPECT_EQ(zelle, u"Meier"_s);
    // The test output leaves the core on the header line.
    EXPECT_EQ(fenster.Kern().Element(1), u"Haus"_s);

    // The dialog: an apartment row and the status mode, taken with "OK".
    QTimer::singleShot(0, [&] {
        auto* d = fenster.Zuweisungsdialog();
        auto* fewo = d->findChild<QTableWidget*>(u"StringGrid_Fewo"_s);
        ASSERT_NE(fewo, nullptr);
        EXPECT_EQ(fewo->horizontalHeaderItem(0)->text(), u"Ziel: Fewo-ID"_s);
        // Row 0 maps "Meer" to 42; with the mode set by Status_Modus_3, lookups in this test go by
        // containment, so "Am Meer" also gives 42.
        fewo->item(0, 0)->setText(u"42"_s);
        fewo->item(0, 1)->setText(u"Meer"_s);
        auto* status = d->findChild<QTableWidget*>(u"StringGrid_Status"_s);
        EXPECT_EQ(status->item(3, 0)->text(), u"ungeklärt"_s);
        // The status texts in column 0 are fixed and can't be edited.
        EXPECT_FALSE(status->item(3, 0)->flags() & Qt::ItemIsEditable);
        d->findChild<QRadioButton*>(u"Status_Modus_3"_s)->setChecked(true);
        QTest::mouseClick(d->findChild<QPushButton*>(u"BB_OK"_s), Qt::LeftButton);
    });
    QTest::mouseClick(finde<QPushButton>(u"BB_Tabellen_Fewo"_s), Qt::LeftButton);
    const auto& t = fenster.Kern().Zuweisung();
    EXPECT_EQ(t.Fewo.Modus, Im_Begriff);
    EXPECT_EQ(t.Fewo.suchen(u"Am Meer"_s), 42);
    EXPECT_EQ(t.Status.Modus, Im_Begriff);
    EXPECT_EQ(t.Titel.Modus, Identisch);

    // "Cancel" takes nothing.
    QTimer::singleShot(0, [&] {
        auto* d = fenster.Zuweisungsdialog();
        // The change to 7 is typed but discarded by "Cancel", so "Meer" still gives 42.
        d->findChild<QTableWidget*>(u"StringGrid_Fewo"_s)->item(0, 0)->setText(u"7"_s);
        QTest::mouseClick(d->findChild<QPushButton*>(u"BB_Cancel"_s), Qt::LeftButton);
    });
    QTest::mouseClick(finde<QPushButton>(u"BB_Tabellen_Fewo"_s), Qt::LeftButton);
    EXPECT_EQ(fenster.Kern().Zuweisung().Fewo.suchen(u"Meer"_s), 42);

    // "Start" writes the guest file.
    umgebung.meldungen.antworten = QList<bool>(3, true);
    QTest::mouseClick(finde<QPushButton>(u"BB_Start"_s), Qt::LeftButton);
    // Each record of the guest file is 14192 bytes: a header record plus one record per data line,
    // 3 * 14192 for two guests.
    EXPECT_EQ(QFileInfo(umgebung.host(u"C:\\Belegwerk_Files\\Daten_Import\\BKundenFile.BwG2"_s)).size(),
              3 * 14192);
    EXPECT_TRUE(umgebung.meldungen.eintraege.last().text.startsWith(u"Die Daten wurden importiert!"_s));
}

TEST_F(EinleserFensterTest, LangerImportZeigtFortschrittMitAbbrechen) {
    // 5 MB in lines of 8 KiB: the import reports its progress.
    QByteArray inhalt = "Name\r\n";
    while (inhalt.size() < 5 * 1024 * 1024) inhalt += QByteArray(8190, 'g') + "\r\n";
    test::Datei_schreiben(umgebung.host(u"C:\\Belegwerk_Files\\Daten_Import\\Importdatei.csv"_s), inhalt);
    fenster.show();
    fenster.Starten();
    umgebung.meldungen.antworten = QList<bool>(3, true);
    bool gesehen = false;
    // Queued before "Start", so it runs while the import is in progress; the cancel button is the
    // progress dialog's only QPushButton child.
    QTimer::singleShot(0, [&] {
        auto* dialog = fenster.findChild<QProgressDialog*>(u"Fortschritt_Einlesen"_s);
        ASSERT_NE(dialog, nullptr);
        gesehen = dialog->isVisible();
        EXPECT_EQ(dialog->labelText(), u"Die Gäste werden importiert …"_s);
        auto* abbrechen = dialog->findChild<QPushButton*>();
        ASSERT_NE(abbrechen, nullptr);
        EXPECT_EQ(abbrechen->text(), u"Abbrechen"_s);
        QTest::mouseClick(abbrechen, Qt::LeftButton);
    });
    QTest::mouseClick(finde<QPushButton>(u"BB_Start"_s), Qt::LeftButton);
    EXPECT_TRUE(gesehen);
    // The progress dialog no longer exists once the import returns.
    EXPECT_EQ(fenster.findChild<QProgressDialog*>(), nullptr);
    // Stopped at its first report: the header record alone.
    EXPECT_EQ(QFileInfo(umgebung.host(u"C:\\Belegwerk_Files\\Daten_Import\\BKundenFile.BwG2"_s)).size(),
              14192);
    // The parts of the message are joined with CR CR LF, as Meldung_zusammensetzen does; only the
    // last two lines are joined with a plain CR LF.
    EXPECT_EQ(umgebung.meldungen.eintraege.last().text,
              u">>> Gastdatei <<<\r\r\nDer Import wurde abgebrochen.\r\r\n"_s +
                  Pfad_fuer_Meldung(u"C:\\Belegwerk_Files\\Daten_Import\\BKundenFile.BwG2"_s) +
                  u"\r\r\nImportierte Gäste: 0\r\nEs wurde keine Zeile übernommen."_s);
}

// Alt keys on the buttons; F1 opens the help of the window and of the assignment dialog.
TEST_F(EinleserFensterTest, TastaturZugang) {
    const std::map<QString, QString> texte = {
        {u"SB_Directory"_s, u"Datei "_s},     {u"BB_Trennz_aendern"_s, u"Ändern"_s},
        {u"BB_Quelle_Testausg"_s, u"Test"_s}, {u"BB_Tabellen_Fewo"_s, u"indirekte Zuordnung"_s},
        {u"BB_Start"_s, u"Start"_s},          {u"BB_Hilfe"_s, u"Hilfe"_s},
    };
    // The expected count is 6, one for each entry of texte, which maps object names to the texts
    // shown on the buttons.
    EXPECT_EQ(test::Mnemonics_pruefen(u"Einleser"_s, test::Knoepfe_von(&fenster), texte), 6);
    EXPECT_EQ(test::F1_druecken(fenster), u"Hilfe_Einleser"_s);
    fenster.close();

    TForm_I zuweisung;
    // TForm_I has its own help topic, separate from the window's.
    EXPECT_EQ(test::F1_druecken(zuweisung), u"Hilfe_Zuweisung"_s);
}

}  // namespace
}  // namespace bw
