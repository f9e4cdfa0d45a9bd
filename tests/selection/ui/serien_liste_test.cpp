/*
 * Checks the series-data list window: strings split at a separator become a table whose first
 * column is numbered, the header text follows the shown group unless it is marked permanent,
 * printing uses the orientation stored for the list section, and the setup button stores printer
 * and orientation per section. The fixture installs a recording printer, selects its printer 1,
 * remembers that as the start state and fills default printer settings before it builds the
 * window. The window gets a callback that counts statistics requests, and the destructor removes
 * the printer again. Zeigen drives each modal session by queuing the test's actions ahead of the
 * modal loop and closing the window at their end.
 */
#include "selection/ui/serien_liste.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "platform/drucker.h"
#include "printing/druckereinstellungen.h"
#include "printing/gitterdruck.h"
#include "support/qt_ausgaben.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

class SerienListe : public ::testing::Test {
protected:
    // The printer must be installed before printer 1 is chosen and remembered, because the print
    // and setup tests expect the window to return to exactly this start state afterwards.
    SerienListe() {
        Drucker_installieren(&drucker);
        drucker.Drucker_waehlen(1);
        Druckerstart_merken();
        Druckervorgaben_Standard(*satz);
        // The callback only counts, so the last test can prove that SB_Statistik reaches it
        // exactly once.
        fenster = std::make_unique<TForm_SerDatAusg>(*satz, [this] { ++statistik; });
    }
    // The destructor body runs before the members are destroyed, so the global printer hook is
    // cleared while the recording printer still exists.
    ~SerienListe() override { Drucker_installieren(nullptr); }

    // A cell that was never filled gives an empty string instead of a null dereference, so a short
    // data row compares as empty at its missing columns.
    QString zelle(int z, int s) const {
        const QTableWidgetItem* item = fenster->tabelle()->item(z, s);
        return item ? item->text() : QString();
    }
    // Looks a child up by object name; a missing widget fails the test without aborting it and
    // then yields nullptr.
    template <typename T = QWidget>
    T* w(const QString& name) const {
        T* gefunden = fenster->findChild<T*>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    // Opens the window modally and runs `tun` inside, then closes it.
    bool Zeigen(const QString& gruppe, const std::function<void()>& tun = {}) {
        // The zero-delay timer can only fire once the modal loop started on the next statement is
        // running, and its final SB_Close click ends that loop so ShowModal returns.
        QTimer::singleShot(0, fenster.get(), [this, tun] {
            if (tun) tun();
            w<QPushButton>(u"SB_Close"_s)->click();
        });
        return fenster->ShowModal_SerDaten_Ausgabefenster_u_Init(100, 100, gruppe);
    }

    test::Testumgebung umgebung;
    // The printer names are index-based: the setup test picks dialog printer 0 and then expects
    // the label "Laser".
    Aufzeichnender_Drucker drucker{600, {u"Laser"_s, u"PDF"_s}};
    std::unique_ptr<Drucker_Datei_Rec_Typ> satz = std::make_unique<Drucker_Datei_Rec_Typ>();
    std::unique_ptr<TForm_SerDatAusg> fenster;
    // Incremented by the statistics callback given to the window.
    int statistik = 0;
};

// Each fed line is one row: the first line becomes the header with "Nr." put in front, and the
// later lines are numbered from 1, so two fields give three columns.
TEST_F(SerienListe, ZeilenWerdenAmTrennerZerlegtUndNummeriert) {
    // "Schulz;" has an empty second field, so its last cell is an empty string rather than a
    // shorter row.
    for (const QString& z : {u"K_Name;K_Ort"_s, u"Meyer;Kiel"_s, u"Schulz;"_s})
        fenster->SerDatensatz_im_StringGridArray_ausgeben(z, u";"_s);
    QTableWidget* t = fenster->tabelle();
    ASSERT_EQ(t->rowCount(), 3);
    ASSERT_EQ(t->columnCount(), 3);
    EXPECT_EQ((QStringList{zelle(0, 0), zelle(0, 1), zelle(0, 2)}),
              (QStringList{u"Nr."_s, u"K_Name"_s, u"K_Ort"_s}));
    EXPECT_EQ((QStringList{zelle(1, 0), zelle(1, 1), zelle(1, 2)}),
              (QStringList{u"1"_s, u"Meyer"_s, u"Kiel"_s}));
    EXPECT_EQ((QStringList{zelle(2, 0), zelle(2, 1), zelle(2, 2)}),
              (QStringList{u"2"_s, u"Schulz"_s, QString()}));

    // A second run starts again at "Nr.".
    fenster->Reset_Ausgabe_StringGrid_SerienFkt();
    // A line without the separator is a single field, so after the reset the table is rebuilt with
    // two columns: the number and that field.
    fenster->SerDatensatz_im_StringGridArray_ausgeben(u"ohne Trenner"_s, u";"_s);
    fenster->SerDatensatz_im_StringGridArray_ausgeben(u"Wert"_s, u";"_s);
    EXPECT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->columnCount(), 2);
    EXPECT_EQ(zelle(0, 0), u"Nr."_s);
    EXPECT_EQ(zelle(1, 0), u"1"_s);
}

// Without the permanent box, each opening derives the header as "Ausgabe: " followed by the group
// name passed to Zeigen.
TEST_F(SerienListe, KopfzeileAutomatischAusserPermanent) {
    EXPECT_TRUE(Zeigen(u"Zahlungsübersicht"_s));
    EXPECT_EQ(fenster->kopf_fuss().Kopf.KopfText, u"Ausgabe: Zahlungsübersicht"_s);
    EXPECT_EQ(w<QLabel>(u"Label_Kopfzeile"_s)->text(), u"Ausgabe: Zahlungsübersicht"_s);

    EXPECT_TRUE(Zeigen(u"Gästeliste"_s, [this] {
        // The steps follow the dialog: open the header editor, type, take the text over, and then
        // make it permanent.
        w<QPushButton>(u"SB_Ueberschrift"_s)->click();
        w<QLineEdit>(u"Edit_Kopfzeile"_s)->setText(u"Meine Liste"_s);
        w<QPushButton>(u"SB_Kopf_Uebernehmen"_s)->click();
        w<QCheckBox>(u"CB_Kopfzeile_permanent"_s)->setChecked(true);
    }));
    EXPECT_EQ(fenster->kopf_fuss().Kopf.KopfText, u"Meine Liste"_s);
    // A different group would normally replace the header; the permanent box keeps the typed text.
    EXPECT_TRUE(Zeigen(u"Adressenliste"_s));
    EXPECT_EQ(fenster->kopf_fuss().Kopf.KopfText, u"Meine Liste"_s) << "kept while permanent";
    // The reset both clears the permanent box and brings back the automatic text for the current
    // group.
    EXPECT_TRUE(Zeigen(u"Adressenliste"_s, [this] { w<QPushButton>(u"SB_Kopf_Reset"_s)->click(); }));
    EXPECT_FALSE(w<QCheckBox>(u"CB_Kopfzeile_permanent"_s)->isChecked());
    EXPECT_EQ(fenster->kopf_fuss().Kopf.KopfText, u"Ausgabe: Adressenliste"_s);
}

// Landscape is chosen in the window but only written into the list section of the settings record
// when the window is left, and printing then uses it.
TEST_F(SerienListe, DruckImGewaehltenFormatMitKopfUndSeitenfuss) {
    fenster->SerDatensatz_im_StringGridArray_ausgeben(u"K_Name;K_Ort"_s, u";"_s);
    fenster->SerDatensatz_im_StringGridArray_ausgeben(u"Meyer;Kiel"_s, u";"_s);
    Zeigen(u"Gästeliste"_s, [this] { w<QRadioButton>(u"RB_Querformat"_s)->setChecked(true); });
    // The stored orientation uses 1 for landscape, which the setup test confirms with
    // Ausrichtung::Querformat.
    EXPECT_EQ(satz->Einstellung[Abschnitt_Liste - 1].Ausrichtung, 1) << "stored when leaving";
    fenster->Drucken();

    QStringList texte;
    // Only the texts are collected here; positions are checked on the header entry below.
    for (const auto& e : drucker.texte()) texte << e.text;
    EXPECT_TRUE(texte.contains(u"Ausgabe: Gästeliste"_s));
    EXPECT_TRUE(texte.contains(u"Seite 1"_s));
    EXPECT_TRUE(texte.contains(u"Meyer"_s));
    EXPECT_TRUE(texte.contains(u"Nr."_s));
    EXPECT_EQ(drucker.titel, u"Programm: Vermietung u. Verwaltung"_s);
    // Landscape while printing: the header stands in the wider text area's middle.
    const auto kopf = std::find_if(drucker.eintraege.begin(), drucker.eintraege.end(),
                                   [](const auto& e) { return e.text == u"Ausgabe: Gästeliste"_s; });
    // The iterator is dereferenced without an end check, so the header text must have been
    // printed, as the contains check above already requires.
    EXPECT_GT(kopf->punkte[0].x(), 2500) << "portrait would centre it near 1858";
    EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::Hochformat) << "the start state again";
}

// The setup dialog's result goes into the list section only, and the printer itself returns to its
// remembered start state.
TEST_F(SerienListe, SetupSpeichertDruckerUndAusrichtungImAbschnitt) {
    // The recording printer's dialog is scripted to answer with printer 0 in landscape.
    drucker.dialog_drucker = 0;
    drucker.dialog_ausrichtung = Ausrichtung::Querformat;
    Zeigen(u"Gästeliste"_s, [this] { w<QPushButton>(u"SB_Setup"_s)->click(); });
    const Druckereinstellung_Typ& e = satz->Einstellung[Abschnitt_Liste - 1];
    EXPECT_EQ(e.DruckerIndex, 0);
    EXPECT_EQ(e.Ausrichtung, 1);
    EXPECT_EQ(w<QLabel>(u"Label_Akt_Printer"_s)->text(), u"Laser"_s);
    // Confirming the dialog shows a message that the changed settings are meant for this section.
    EXPECT_TRUE(umgebung.meldungen.texte().first().startsWith(u"Die veränderten Einstellungen"_s));
    EXPECT_EQ(drucker.Druckerindex(), 1) << "the start state again";

    // A cancelled dialog must leave the stored index alone, so it is set to 1 first to make any
    // overwrite visible.
    drucker.dialog_bestaetigt = false;
    satz->Einstellung[Abschnitt_Liste - 1].DruckerIndex = 1;
    Zeigen(u"Gästeliste"_s, [this] { w<QPushButton>(u"SB_Setup"_s)->click(); });
    EXPECT_EQ(satz->Einstellung[Abschnitt_Liste - 1].DruckerIndex, 1) << "cancelled: unchanged";

    // The statistics button only fires the callback given at construction.
    Zeigen(u"Gästeliste"_s, [this] { w<QPushButton>(u"SB_Statistik"_s)->click(); });
    EXPECT_EQ(statistik, 1);
}

}  // namespace
}  // namespace bw
