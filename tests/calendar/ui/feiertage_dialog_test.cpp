/*
 * Tests the holiday-table dialog against a real table file. The fixture starts the table, which
 * writes the default table as record 1, and then shows the dialog on it. Tests press the dialog's
 * buttons, type into its grid through real key events, and read the widgets back. They then
 * compare the painted pixels, the working table and the raw records in the file. Input mode is
 * entered with SB_Eingabe_Daten and left with OK or Cancel. Every edit, palette change and
 * template action is checked inside that cycle.
 */
#include "calendar/ui/feiertage_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstring>
#include <memory>
#include <optional>

#include "calendar/ferien_tabelle.h"
#include "storage/speicher.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Passed through umgebung.host to get the file the test environment actually uses; it is also the
// path the dialog quotes in its save warning.
const QString Pfad = u"C:\\Belegwerk_Files\\System\\BFerFile.bfer1"_s;

// The dialog alone on a started holiday table: the file holds the default table as record 1.
class FeiertageDialog : public ::testing::Test {
protected:
    // The table must be started before the dialog is built, because the dialog reads it. Clearing
    // the messages afterwards means each test counts only the messages it causes.
    FeiertageDialog() {
        tabelle.Programmstart();
        umgebung.meldungen.leeren();
        dialog = std::make_unique<TForm_Feiertage_usw>(tabelle);
        dialog->show();
    }

    // Looks up a child widget by object name. A missing widget is recorded as a non-fatal failure
    // that names the widget, and the null pointer is returned as is.
    template <typename T = QWidget>
    T* w(const QString& name) const {
        T* gefunden = dialog->findChild<T*>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    void klick(const QString& name) const { w<QAbstractButton>(name)->click(); }
    bool frei(const QString& name) const { return w(name)->isEnabled(); }
    QString text(const QString& name) const { return w<QLabel>(name)->text(); }
    QLineEdit* feld(const QString& name) const { return w<QLineEdit>(name); }
    QTableWidget* gitter() const { return w<QTableWidget>(u"StringGrid2"_s); }
    QString Zelle(int zeile, int spalte) const { return gitter()->item(zeile, spalte)->text(); }

    // Types into a cell as a user does (the first key opens the editor) and presses Enter.
    void Tippen(int zeile, int spalte, const QString& tasten) {
        // The cell is made current first, so the opening key edits that cell and not the
        // previously current one.
        QTableWidget* g = gitter();
        g->setCurrentCell(zeile, spalte);
        QTest::keyClick(g, tasten.at(0).toLatin1());
        QLineEdit* editor = Zelleneditor();
        // ASSERT in a void helper only leaves the helper; the calling test carries on with its
        // next line.
        ASSERT_NE(editor, nullptr) << zeile << "/" << spalte;
        QTest::keyClicks(editor, tasten.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // Hidden line edits can remain in the viewport, so only a visible one counts as the open
    // editor.
    QLineEdit* Zelleneditor() const {
        for (QLineEdit* editor : gitter()->viewport()->findChildren<QLineEdit*>())
            if (!editor->isHidden()) return editor;
        return nullptr;
    }
    // The colour the grid shows in a cell, beside its centred text.
    QColor Zellenfarbe(int zeile, int spalte) const {
        // The viewport is grabbed fresh on each call, so the result reflects the current paint
        // state and not cached item data.
        const QImage bild = gitter()->viewport()->grab().toImage();
        // The offset of (3, 3) samples just inside the cell's top-left corner instead of on its
        // border.
        return bild.pixelColor(gitter()->visualRect(gitter()->model()->index(zeile, spalte)).topLeft() +
                               QPoint(3, 3));
    }
    // Shapes show their colour as the Window role of their own palette.
    QColor Grund(const QString& name) const { return w(name)->palette().color(QPalette::Window); }
    void Palettentext(int nn, const QString& text) {
        // The field number is zero-padded to two digits, so 5 becomes Ed_Farbe_05 and 32 becomes
        // Ed_Farbe_32.
        QLineEdit* f = feld(u"Ed_Farbe_%1"_s.arg(nn, 2, 10, QLatin1Char('0')));
        f->setText(text);
        // Enter commits the text; the dialog validates it only then.
        QTest::keyClick(f, Qt::Key_Return);
    }
    QString Palettenfeld(int nn) const {
        return feld(u"Ed_Farbe_%1"_s.arg(nn, 2, 10, QLatin1Char('0')))->text();
    }

    // Reads record n straight from the file rather than through the table, so it checks what was
    // really written.
    std::unique_ptr<HolyDay_DatRec_Typ> Satz(int n) const {
        QFile f(umgebung.host(Pfad));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Record n starts at byte n * Satzgroesse_Ferien. A file with too few records yields a
        // short slice, and the record is then left default-constructed.
        const QByteArray bytes = f.readAll().mid(n * Satzgroesse_Ferien, Satzgroesse_Ferien);
        auto satz = std::make_unique<HolyDay_DatRec_Typ>();
        EXPECT_EQ(bytes.size(), Satzgroesse_Ferien) << "record " << n;
        if (bytes.size() == Satzgroesse_Ferien) std::memcpy(satz.get(), bytes.constData(), sizeof *satz);
        return satz;
    }

    // Members are built in declaration order, so the environment exists before speicher and
    // tabelle and outlives them. tabelle needs speicher to be declared above it, and the dialog,
    // declared last, is destroyed first.
    test::Testumgebung umgebung;
    Speicher speicher;
    Ferien_Tabelle tabelle{speicher};
    std::unique_ptr<TForm_Feiertage_usw> dialog;
};

// Checks the display state right after opening: labels, grid layout, the palette in text and
// colour, painted cells and which buttons are enabled.
TEST_F(FeiertageDialog, AnzeigeDerVorgabetabelle) {
    EXPECT_EQ(dialog->windowTitle(), u"Feiertage - Ferien usw."_s);
    EXPECT_EQ(text(u"Label_Ueberschrift"_s),
              u"> > >   Tagungen - Ferien - Feiertage <-> Konfiguration   < < <"_s);
    for (const char* name : {"Label1_Jahr", "Label2_Jahr"}) EXPECT_EQ(text(QLatin1String(name)), u"2017 "_s);
    for (const char* name : {"Label1_Gruppe", "Label2_Gruppe"}) EXPECT_EQ(text(QLatin1String(name)), u"1 "_s);
    EXPECT_EQ(text(u"Label_MaxZeilenAnz"_s), u"26 "_s);
    EXPECT_EQ(feld(u"Edit_Ueberschrift"_s)->text(), u">> Ferien NRW - Veranstaltungen << "_s);
    EXPECT_EQ(w<QToolButton>(u"SB_StrGrd_Vorl_Speichern"_s)->toolTip(),
              u"Aktuelle Tabelle zum späteren Einfügen in eine Tabelle speichern"_s);
    EXPECT_EQ(w<QToolButton>(u"SB_StrGrd_Vorl_Einfuegen"_s)->toolTip(),
              u"Gespeicherte Tabelle unten Einfügen!"_s);
    EXPECT_EQ(text(u"Label_Farbe_32"_s), u"Überlappung"_s);

    // Header row, a used row and an empty one.
    EXPECT_EQ(gitter()->rowCount(), 27);
    EXPECT_EQ(gitter()->columnCount(), 6);
    const char* kopf[] = {"Nr.", "Datum Anf.", "Datum Ende", "Bezeichnung", "Pal.", "-"};
    const int breiten[] = {30, 80, 80, 220, 34, 30};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(Zelle(0, c), QLatin1String(kopf[c]));
        EXPECT_EQ(gitter()->columnWidth(c), breiten[c]);
    }
    // Row 4 holds default entry 4. Column 4 is its palette number, which drives the colour in
    // column 5.
    EXPECT_EQ(Zelle(4, 0), u"4"_s);
    EXPECT_EQ(Zelle(4, 1), u"05.06.2017"_s);
    EXPECT_EQ(Zelle(4, 3), u"Pfingstferien NRW"_s);
    EXPECT_EQ(Zelle(4, 4), u"15"_s);
    EXPECT_EQ(Zelle(16, 0), QString());

    // Palette: shape colour and hexadecimal text of each number.
    EXPECT_EQ(Palettenfeld(23), u"$D400FF"_s);
    EXPECT_EQ(Palettenfeld(32), u"$CCCCCC"_s);
    EXPECT_EQ(Grund(u"Shape_Farbe_05"_s), QColor(0, 0, 255));
    EXPECT_EQ(Grund(u"Shape_Farbe_32"_s), QColor(204, 204, 204));

    // Painted from the state, also after a repaint: header, number column, colour column.
    EXPECT_EQ(Zellenfarbe(0, 2), QColor(238, 238, 224));
    EXPECT_EQ(Zellenfarbe(4, 0), QColor(238, 238, 224));
    EXPECT_EQ(Zellenfarbe(4, 5), QColor(0, 255, 0));
    EXPECT_TRUE(Zelle(4, 5).isEmpty());
    // Row 16 is not on screen at first; scrolling brings it into view, so its empty colour cell
    // can be sampled.
    klick(u"SB_Srollen_Up"_s);
    EXPECT_EQ(Zellenfarbe(16, 5), gitter()->palette().color(QPalette::Base)) << "an unused row";

    // Display state: green, read-only fields, only display buttons.
    EXPECT_FALSE(dialog->EingModAn());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_TRUE(feld(u"Edit_Ueberschrift"_s)->isReadOnly());
    EXPECT_TRUE(feld(u"Ed_Farbe_01"_s)->isReadOnly());
    EXPECT_EQ(w(u"Label_Hinweis_Eingeben"_s)->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    for (const char* name : {"SB_Close_Window", "SB_Eingabe_Daten", "SB_Jahr_Down", "SB_Jahr_Up",
                             "SB_Gruppe_Down", "SB_Gruppe_Up"})
        EXPECT_TRUE(frei(QLatin1String(name))) << name;
    for (const char* name : {"SB_Standard_Farben", "SB_Eingabe_Daten_OK", "SB_Eingabe_Daten_Cancel",
                             "SB_StrGrd_Vorl_Speichern", "SB_StrGrd_Vorl_Einfuegen"})
        EXPECT_FALSE(frei(QLatin1String(name))) << name;
    // In display state the grid takes no edits at all. Input mode is the only way to change cells.
    EXPECT_EQ(gitter()->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Fills row 16 through the editor and saves with OK, then checks the grid, the heading and record
// 1 in the file.
TEST_F(FeiertageDialog, EingabeZeileBearbeitenUndOKSpeichert) {
    klick(u"SB_Eingabe_Daten"_s);
    ASSERT_TRUE(dialog->EingModAn());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_FALSE(feld(u"Edit_Ueberschrift"_s)->isReadOnly());
    EXPECT_FALSE(frei(u"SB_Close_Window"_s));
    EXPECT_FALSE(frei(u"SB_Jahr_Up"_s));
    EXPECT_TRUE(frei(u"SB_Eingabe_Daten_OK"_s));
    EXPECT_FALSE(frei(u"SB_StrGrd_Vorl_Einfuegen"_s)) << "the template is empty";
    EXPECT_EQ(w(u"Label_Hinweis_Eingeben"_s)->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    // A partial date such as 3.10 is completed with the table's year, giving 03.10.2017, and Enter
    // moves on to the end-date column.
    Tippen(16, 1, u"3.10"_s);
    EXPECT_EQ(Zelle(16, 1), u"03.10.2017"_s);
    EXPECT_EQ(gitter()->currentColumn(), 2);
    Tippen(16, 2, u"05.10.2019"_s);
    EXPECT_EQ(Zelle(16, 2), u"05.10.2017"_s) << "the table's year";
    Tippen(16, 3, u"Herbstmarkt"_s);
    // Enter in the palette column, the last editable one, moves to column 1 of the next row.
    Tippen(16, 4, u"5"_s);
    EXPECT_EQ(gitter()->currentRow(), 17);
    EXPECT_EQ(gitter()->currentColumn(), 1);
    EXPECT_EQ(Zellenfarbe(16, 5), QColor(0, 0, 255)) << "palette 5";
    EXPECT_EQ(Zellenfarbe(17, 1), QColor(255, 0, 0)) << "the active cell";
    // 31.02 is not a date, so the cell is emptied instead of being corrected.
    Tippen(17, 1, u"31.02"_s);
    EXPECT_EQ(Zelle(17, 1), QString());
    // The surrounding spaces are trimmed on save. The field then shows the stored text with one
    // trailing space, as the other labels do.
    feld(u"Edit_Ueberschrift"_s)->setText(u"  Ferien und Märkte  "_s);

    klick(u"SB_Eingabe_Daten_OK"_s);
    EXPECT_FALSE(dialog->EingModAn());
    EXPECT_TRUE(umgebung.meldungen.texte().isEmpty());
    EXPECT_EQ(Zelle(16, 0), u"16"_s);
    EXPECT_EQ(feld(u"Edit_Ueberschrift"_s)->text(), u"Ferien und Märkte "_s);

    const auto satz = Satz(1);
    EXPECT_EQ(satz->DatRec_Key.Jahr_Ist, 2017);
    EXPECT_EQ(satz->DatRec_Key.Ueberschrift.text(), u"Ferien und Märkte"_s);
    // OK stamps a change time later than the creation time of the default record.
    EXPECT_GT(satz->DatRec_Key.Aenderung, satz->DatRec_Key.Erzeugung);
    EXPECT_EQ(satz->FerienArray[16].AnfDatum.text(), u"03.10.2017"_s);
    EXPECT_EQ(satz->FerienArray[16].EndDatum.text(), u"05.10.2017"_s);
    EXPECT_EQ(satz->FerienArray[16].Name.text(), u"Herbstmarkt"_s);
    EXPECT_EQ(satz->FerienArray[16].FarbeNr, 5);
    EXPECT_EQ(satz->FerienArray[4].Name.text(), u"Pfingstferien NRW"_s);
    // Day of year is 1-based and FerienJahresTage is 0-based; 4 October lies inside 3–5 October,
    // so its first entry names row 16.
    const int tag = QDate(2017, 10, 4).dayOfYear();
    EXPECT_EQ(satz->FerienJahresTage[tag - 1].Nr[0], 16);
    EXPECT_EQ(tabelle.Get_akt_TagFarbe_fuer_FerienJahresKalender(tag, true), (Farbe{0, 0, 255}));
}

// A palette edit takes effect in the working table at once. Cancel restores both the palette and
// the grid rows edited since input mode began.
TEST_F(FeiertageDialog, CancelStelltDiePaletteWiederHer) {
    klick(u"SB_Eingabe_Daten"_s);
    // Lower-case hex without a leading $ is accepted and shown normalised as $00FF00.
    Palettentext(5, u"00ff00"_s);
    EXPECT_EQ(Palettenfeld(5), u"$00FF00"_s);
    EXPECT_EQ(Grund(u"Shape_Farbe_05"_s), QColor(0, 255, 0));
    EXPECT_EQ(tabelle.Palettenfarbe(5), (Farbe{0, 255, 0})) << "at once in the working table";

    // Text that is not hex produces exactly one warning and leaves the stored entry unchanged.
    Palettentext(6, u"kein Hex"_s);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    EXPECT_EQ(Palettenfeld(6), u"$CC0000"_s) << "the entry stays";

    Tippen(1, 3, u"Anders"_s);
    klick(u"SB_Eingabe_Daten_Cancel"_s);
    EXPECT_FALSE(dialog->EingModAn());
    EXPECT_EQ(Palettenfeld(5), u"$FF0000"_s);
    EXPECT_EQ(tabelle.Palettenfarbe(5), (Farbe{0, 0, 255}));
    EXPECT_EQ(Zelle(1, 3), u"Weihnachtferien NRW"_s);

    // A year without a table: every palette entry 0, so cream; "Standardfarben" in input mode.
    klick(u"SB_Jahr_Up"_s);
    EXPECT_EQ(feld(u"Edit_Ueberschrift"_s)->text(), u"- - Noch kein Eintrag - - "_s);
    EXPECT_EQ(Palettenfeld(5), u"$F0FBFF"_s);
    EXPECT_EQ(Grund(u"Shape_Farbe_32"_s), QColor(255, 251, 240));
    // Outside input mode the button does nothing. Inside it, the defaults are loaded, so entry 5
    // becomes $FF0000, until Cancel reverts them.
    klick(u"SB_Standard_Farben"_s);
    EXPECT_EQ(Palettenfeld(5), u"$F0FBFF"_s) << "only in input mode";
    klick(u"SB_Eingabe_Daten"_s);
    klick(u"SB_Standard_Farben"_s);
    EXPECT_EQ(Palettenfeld(5), u"$FF0000"_s);
    klick(u"SB_Eingabe_Daten_Cancel"_s);
    EXPECT_EQ(Palettenfeld(5), u"$F0FBFF"_s);
}

// Each Farbwahl button opens a modal QColorDialog. Only input mode enables the buttons, and Cancel
// undoes the chosen colours along with everything else.
TEST_F(FeiertageDialog, FarbwahlSetztDenPaletteneintragUndCancelNimmtIhnZurueck) {
    const auto knopf = [this](int nn) {
        return w<QToolButton>(u"SB_Farbwahl_%1"_s.arg(nn, 2, 10, QLatin1Char('0')));
    };
    for (int nn : {1, 16, 17, 32}) EXPECT_FALSE(knopf(nn)->isEnabled()) << "display mode " << nn;
    klick(u"SB_Eingabe_Daten"_s);
    for (int nn : {1, 16, 17, 32}) EXPECT_TRUE(knopf(nn)->isEnabled()) << "input mode " << nn;

    // The dialog starts at the entry's colour; the chosen colour is stored and shown as BGR.
    QString titel;
    QColor anfang;
    // click() blocks in the colour dialog's own event loop. The zero-delay timer therefore fires
    // inside that loop, and it finds the dialog as the active modal widget.
    const auto waehlen = [&](int nn, std::optional<QColor> farbe) {
        // farbe is copied into the timer lambda, while titel and anfang are captured by reference.
        // They are filled in before click() returns.
        QTimer::singleShot(0, dialog.get(), [&, farbe] {
            auto* wahl = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(wahl, nullptr);
            EXPECT_EQ(wahl->objectName(), u"Farbwahl"_s);
            titel = wahl->windowTitle();
            anfang = wahl->currentColor();
            if (farbe) {
                wahl->setCurrentColor(*farbe);
                wahl->accept();
            } else {
                wahl->reject();
            }
        });
        knopf(nn)->click();
    };
    waehlen(5, QColor(0, 128, 0));
    // The dialog starts at entry 5's colour; $FF0000 read as BGR is blue.
    EXPECT_EQ(anfang, QColor(0, 0, 255)) << "entry 5 is $FF0000";
    EXPECT_EQ(titel, u"Farbpalette: 05"_s);
    EXPECT_EQ(Palettenfeld(5), u"$008000"_s);
    EXPECT_EQ(Grund(u"Shape_Farbe_05"_s), QColor(0, 128, 0));
    // The working record stores the chosen colour as the integer 0x008000. For this green, RGB and
    // BGR give the same value.
    EXPECT_EQ(tabelle.satz().Akt_Farbpalette[5], 0x008000);

    waehlen(32, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(titel, u"Farbpalette: Überlappung"_s);
    // QColor(0x12, 0x34, 0x56) is shown reversed as $563412. Entry 32 is titled Überlappung
    // instead of by its number, and it sets the overlap colour.
    EXPECT_EQ(Palettenfeld(32), u"$563412"_s);
    EXPECT_EQ(tabelle.Get_Ueberlappungsfarbe(), (Farbe{0x12, 0x34, 0x56}));

    waehlen(6, std::nullopt);
    EXPECT_EQ(Palettenfeld(6), u"$CC0000"_s) << "a cancelled choice keeps the entry";

    klick(u"SB_Eingabe_Daten_Cancel"_s);
    EXPECT_EQ(Palettenfeld(5), u"$FF0000"_s);
    // After Cancel, entry 32 and the overlap colour agree again on the previous value.
    EXPECT_EQ(tabelle.Palettenfarbe(32), tabelle.Get_Ueberlappungsfarbe());
    EXPECT_NE(tabelle.Get_Ueberlappungsfarbe(), (Farbe{0x12, 0x34, 0x56}));
    EXPECT_TRUE(umgebung.meldungen.eintraege.empty());
}

// Makes the OK write fail. The dialog must then stay in input mode, keep the user's entries, warn
// once and leave the loaded table untouched.
TEST_F(FeiertageDialog, GescheitertesSpeichernBleibtImEingabemodusMitDerEingabe) {
    // The stored table's bytes are snapshotted first, so the test can show that a failed save
    // changes none of them.
    const QByteArray vorher =
        QByteArray(reinterpret_cast<const char*>(&speicher.ferien()), Satzgroesse_Ferien);
    klick(u"SB_Eingabe_Daten"_s);
    Tippen(16, 1, u"01.12.2017"_s);
    Tippen(16, 3, u"Adventsmarkt"_s);
    const QString host = umgebung.host(Pfad);
    ASSERT_TRUE(QFile::remove(host));
    // Writes to /dev/full fail with no space left, so the link turns the table file into one that
    // cannot be written.
    ASSERT_TRUE(QFile::link(u"/dev/full"_s, host));

    klick(u"SB_Eingabe_Daten_OK"_s);
    EXPECT_TRUE(dialog->EingModAn());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_TRUE(frei(u"SB_Eingabe_Daten_OK"_s));
    EXPECT_EQ(Zelle(16, 1), u"01.12.2017"_s);
    EXPECT_EQ(Zelle(16, 3), u"Adventsmarkt"_s);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    // The warning begins with a fixed sentence, the line breaks \r\r\n and then the table's path.
    EXPECT_TRUE(umgebung.meldungen.eintraege[0].text.startsWith(
        u"Der Datensatz wurde nicht gespeichert!\r\r\n"_s + Pfad));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&speicher.ferien()), Satzgroesse_Ferien), vorher)
        << "the calendar keeps the table it showed";

    // Not closed in input mode.
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    klick(u"SB_Eingabe_Daten_Cancel"_s);
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
}

// Year and group buttons each select their own table. A year without a table starts empty, and
// saving it adds a new record to the file.
TEST_F(FeiertageDialog, JahrUndGruppeWaehlenTabellen) {
    klick(u"SB_Jahr_Up"_s);
    EXPECT_EQ(text(u"Label1_Jahr"_s), u"2018 "_s);
    EXPECT_EQ(Zelle(1, 3), QString());
    klick(u"SB_Eingabe_Daten"_s);
    Tippen(1, 3, u"Osterferien 2018"_s);
    klick(u"SB_Eingabe_Daten_OK"_s);
    // In this file record 2 follows the default record 1, so the 2018 table was appended rather
    // than written over record 1.
    EXPECT_EQ(Satz(2)->FerienArray[1].Name.text(), u"Osterferien 2018"_s) << "appended";

    klick(u"SB_Gruppe_Up"_s);
    EXPECT_EQ(text(u"Label2_Gruppe"_s), u"2 "_s);
    EXPECT_EQ(tabelle.Get_Ferien_Sollwerte_Gruppe(), 2);
    EXPECT_EQ(Zelle(1, 3), QString());
    // The second Down has no effect, because the group does not go below 1.
    for (int i = 0; i < 2; ++i) klick(u"SB_Gruppe_Down"_s);
    EXPECT_EQ(text(u"Label1_Gruppe"_s), u"1 "_s) << "not below 1";
    EXPECT_EQ(Zelle(1, 3), u"Osterferien 2018"_s);
    klick(u"SB_Jahr_Down"_s);
    EXPECT_EQ(Zelle(1, 3), u"Weihnachtferien NRW"_s);
    EXPECT_EQ(tabelle.satz().DatRec_Key.Jahr_Ist, 2017);
}

// The template copies the current table. It is filled and inserted only in input mode, and the
// insert shows up in the file only after OK.
TEST_F(FeiertageDialog, VorlageTraegtEineTabelleInsNaechsteJahr) {
    klick(u"SB_Eingabe_Daten"_s);
    klick(u"SB_StrGrd_Vorl_Speichern"_s);
    EXPECT_TRUE(dialog->ClipBoard().nicht_leer);
    EXPECT_TRUE(frei(u"SB_StrGrd_Vorl_Einfuegen"_s));
    klick(u"SB_Eingabe_Daten_Cancel"_s);
    // Leaving input mode disables the insert button, but the template itself remains, as its later
    // insert into 2018 shows.
    EXPECT_FALSE(frei(u"SB_StrGrd_Vorl_Einfuegen"_s));

    klick(u"SB_Jahr_Up"_s);
    klick(u"SB_Eingabe_Daten"_s);
    klick(u"SB_StrGrd_Vorl_Einfuegen"_s);
    // The inserted periods take the target table's year, 2018.
    EXPECT_EQ(Zelle(5, 1), u"17.07.2018"_s);
    EXPECT_EQ(Zelle(5, 3), u"Sommerferien NRW"_s);
    EXPECT_EQ(feld(u"Edit_Ueberschrift"_s)->text(), u">> Ferien NRW - Veranstaltungen << "_s);
    // Inserting alone writes nothing; the file still holds just the two records from start-up.
    EXPECT_EQ(QFileInfo(umgebung.host(Pfad)).size(), 2 * Satzgroesse_Ferien) << "stored only by OK";
    klick(u"SB_Eingabe_Daten_OK"_s);
    EXPECT_EQ(Satz(2)->FerienArray[5].EndDatum.text(), u"29.08.2018"_s);
}

// Rows are moved by a right-button drag in the number column. The drag does nothing in display
// mode.
TEST_F(FeiertageDialog, ZeileInDerNummernspalteVerschieben) {
    const auto ziehen = [&](int von, int nach) {
        QWidget* feld = gitter()->viewport();
        const auto mitte = [&](int zeile) {
            return gitter()->visualRect(gitter()->model()->index(zeile, 0)).center();
        };
        QTest::mousePress(feld, Qt::RightButton, {}, mitte(von));
        QTest::mouseMove(feld, mitte(nach));
        QTest::mouseRelease(feld, Qt::RightButton, {}, mitte(nach));
    };
    ziehen(4, 2);
    EXPECT_EQ(Zelle(2, 3), u"Wheinachtsferien NRW"_s) << "only in input mode";

    klick(u"SB_Eingabe_Daten"_s);
    gitter()->setCurrentCell(7, 1);
    // The cell text is changed without Enter, so the date rule has not run yet. The move applies
    // it.
    gitter()->item(2, 1)->setText(u"1.2"_s);  // typed, Enter not yet pressed
    // Dragging row 2 to row 5 shifts rows 3 to 5 up by one, so Osterferien moves from 3 to 2 and
    // Sommerferien from 5 to 4.
    ziehen(2, 5);
    EXPECT_EQ(Zelle(2, 3), u"Osterferien NRW"_s);
    EXPECT_EQ(Zelle(4, 3), u"Sommerferien NRW"_s);
    EXPECT_EQ(Zelle(5, 3), u"Wheinachtsferien NRW"_s);
    EXPECT_EQ(Zelle(5, 0), u"2"_s) << "the row moves whole";
    EXPECT_EQ(Zelle(5, 1), u"01.02.2017"_s) << "the date rule for the moved cell";
    EXPECT_EQ(gitter()->currentRow(), 5);
    ziehen(5, 2);
    EXPECT_EQ(Zelle(2, 3), u"Wheinachtsferien NRW"_s);
}

// Scroll buttons move the first shown data row between 1 and 15, hiding the rows above it but
// never the header row.
TEST_F(FeiertageDialog, RollenHaeltDieKopfzeile) {
    EXPECT_EQ(dialog->Oberste_Zeile(), 1);
    klick(u"SB_Srollen_Up"_s);
    EXPECT_EQ(dialog->Oberste_Zeile(), 15);
    EXPECT_TRUE(gitter()->isRowHidden(14));
    EXPECT_FALSE(gitter()->isRowHidden(15));
    // 15 is the limit, so a second Up stays there.
    klick(u"SB_Srollen_Up"_s);
    EXPECT_EQ(dialog->Oberste_Zeile(), 15);
    klick(u"SB_Srollen_Down"_s);
    EXPECT_EQ(dialog->Oberste_Zeile(), 1);

    // Enter below the last shown row scrolls by one row; the header row stays on top.
    klick(u"SB_Eingabe_Daten"_s);
    // Enter in the last editable column of row 14 moves to row 15, which is off screen. The grid
    // then scrolls by one row and the top becomes 2.
    Tippen(14, 4, u"3"_s);
    EXPECT_EQ(gitter()->currentRow(), 15);
    EXPECT_EQ(dialog->Oberste_Zeile(), 2);
    EXPECT_EQ(gitter()->visualRect(gitter()->model()->index(0, 1)).top(), 0);
    // Row 2 directly follows the header, because row 1 is hidden.
    EXPECT_EQ(gitter()->visualRect(gitter()->model()->index(2, 1)).top(), gitter()->rowHeight(0));
}

// ShowModal_Feiertage_Zuweisung runs a modal loop. It returns true when left through
// SB_Close_Window and false when rejected, as Escape does.
TEST_F(FeiertageDialog, ModalAnDerHauptfensterpositionUndNurImAnzeigezustandZuSchliessen) {
    dialog->hide();
    bool bedient = false;
    // The modal loop blocks the call, so the checks and the button clicks are queued to run inside
    // it.
    QTimer::singleShot(0, dialog.get(), [&] {
        bedient = true;
        EXPECT_TRUE(dialog->isVisible());
        // Called with (100, 50), the dialog appears at (180, 90).
        EXPECT_EQ(dialog->pos(), QPoint(180, 90));
        klick(u"SB_Eingabe_Daten"_s);
        dialog->reject();  // Escape
        EXPECT_TRUE(dialog->isVisible());
        klick(u"SB_Eingabe_Daten_Cancel"_s);
        klick(u"SB_Close_Window"_s);
    });
    EXPECT_TRUE(dialog->ShowModal_Feiertage_Zuweisung(100, 50));
    EXPECT_TRUE(bedient);

    // Rejecting in display state ends the loop with false.
    QTimer::singleShot(0, dialog.get(), [&] { dialog->reject(); });
    EXPECT_FALSE(dialog->ShowModal_Feiertage_Zuweisung(100, 50));
}

}  // namespace
}  // namespace bw
