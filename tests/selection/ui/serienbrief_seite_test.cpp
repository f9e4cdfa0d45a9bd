/*
 * Checks the serial-letter page: the group box with its checked variables, the field separator
 * entry, the buttons that depend on the output target, CSV output through the filter dialog,
 * refusal without a current guest, and list output with its statistics. The fixture starts the
 * program on a store, writes a guest file with two guests, activates the list service, and builds
 * an unsorted initial filter. It wires the page through a binding whose filter callback counts its
 * calls and returns filter_start, and whose shown-booking callback always returns 1. The page is
 * sized and shown, and the startup messages are cleared so each test sees only its own.
 */
#include "selection/ui/serienbrief_seite.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "app/programmlauf.h"
#include "platform/drucker.h"
#include "selection/ui/serien_liste.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"
#include "support/qt_ausgaben.h"
#include "support/test_maskenumgebung.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

class SerienbriefSeite : public ::testing::Test {
protected:
    SerienbriefSeite() {
        Programm_starten(speicher);
        QByteArray gaeste = test::Gast_Kopf() + test::Gastsatz(1, 5000, u"Adler"_s, u"Anna"_s) +
                            test::Gastsatz(2, 5001, u"Berg"_s, u"Jürgen"_s);
        // The guest file is written before the list service is activated, so the activation reads
        // these two guests.
        test::Datei_schreiben(umgebung.host(test::Gast_Pfad()), gaeste);
        listen.Aktivierung();
        filter = Anfangsfilter(46000);
        filter.Sort.Art = Sortierart::keine;
        Serienbrief_Anbindung a;
        a.filter = &filter;
        // The result is read on each call, so a test can cancel the filter dialog by clearing
        // filter_start before clicking.
        a.filter_starten = [this] {
            ++filterdialoge;
            return filter_start;
        };
        a.gezeigte_buchung = [] { return 1; };
        seite = std::make_unique<TSerienbrief_Seite>(speicher, listen, fenster, std::move(a));
        seite->resize(1108, 690);
        seite->angezeigt();
        // Messages raised while the page was built are dropped, so message counts in the tests
        // start at zero.
        umgebung.meldungen.leeren();
    }

    template <typename T = QWidget>
    T* w(const QString& name) const {
        T* gefunden = seite->findChild<T*>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    // Variable checkboxes are named by their number, 1 to 156 in these tests.
    QCheckBox* kasten(int v) const { return w<QCheckBox>(u"CB_SerVar_%1"_s.arg(v)); }
    // Reads an output file from the serial-data folder as Latin-1, splits it at CR LF and drops
    // empty pieces, so the final line break adds no extra line.
    QStringList Datei(const QString& name) const {
        QString text = QString::fromLatin1(
            test::Datei_lesen(umgebung.host(u"C:\\Belegwerk_Files\\Seriendateien\\"_s + name)));
        QStringList zeilen = text.split(u"\r\n"_s);
        zeilen.removeAll(QString());
        return zeilen;
    }

    test::Testumgebung umgebung;
    Speicher speicher;
    Listen_Dienst listen{speicher};
    test::Test_Maskenumgebung fenster;
    Filter_u_Summen_Rec_Typ filter;
    int filterdialoge = 0;
    bool filter_start = true;
    std::unique_ptr<TSerienbrief_Seite> seite;
};

// Each combo entry after the prompt is a group with its own stored set of checked variables.
TEST_F(SerienbriefSeite, GruppenZeigenIhreAuswahlUngespeicherteHakenVerfallenBeimWechsel) {
    auto* gruppen = w<QComboBox>(u"ComboBox_Serienbr_Gruppe"_s);
    // The prompt at index 0 plus sixteen group entries.
    ASSERT_EQ(gruppen->count(), 17);
    EXPECT_EQ(gruppen->itemText(0), u" - Bitte wählen -"_s);
    // The page starts on the first group, not on the prompt.
    EXPECT_EQ(gruppen->currentIndex(), 1);
    EXPECT_EQ(kasten(36)->text(), u"K_Name"_s);
    EXPECT_EQ(kasten(156)->text(), u"S_netto"_s);
    QList<int> an;
    for (int v = 1; v <= 156; ++v)
        if (kasten(v)->isChecked()) an << v;
    EXPECT_EQ(an, (QList<int>{2, 33, 35, 36, 40, 41, 48, 49, 50}));
    // Variable 36 is marked red, bold and underlined, while its neighbour 37 keeps the navy colour
    // of the other boxes.
    EXPECT_EQ(kasten(36)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(kasten(36)->font().bold() && kasten(36)->font().underline());
    EXPECT_EQ(kasten(37)->palette().color(QPalette::WindowText), QColor(0, 0, 128));

    gruppen->setCurrentIndex(6);
    EXPECT_TRUE(kasten(43)->isChecked());
    EXPECT_FALSE(kasten(48)->isChecked());
    // A tick set by hand lives only in the boxes until an output takes it over into the group, so
    // leaving the group and coming back restores the stored state.
    kasten(48)->setChecked(true);
    gruppen->setCurrentIndex(1);
    gruppen->setCurrentIndex(6);
    EXPECT_FALSE(kasten(48)->isChecked()) << "switching without an output discards the change";
}

// A "#" followed by a number stands for the character with that code, so "#9" is stored as a tab
// while the edit text keeps "#9" for display.
TEST_F(SerienbriefSeite, TrennzeichenMitNummerUndZielabhaengigeKnoepfe) {
    auto* feld = w<QLineEdit>(u"Edit_Serien_DFeld_Trenner"_s);
    feld->setText(u"#9"_s);
    emit feld->editingFinished();
    const Seriendat_ZeileOrga_Typ& z = speicher.system().Seriendat.ZeileOrga;
    EXPECT_EQ(z.TF_Felder.text(), u"\t"_s);
    EXPECT_EQ(z.Edit_Felder.text(), u"#9"_s);
    EXPECT_EQ(w<QLabel>(u"Label_Ser_DFeld_Trenner"_s)->text(), u"[#9]"_s);

    // "#x" is no number: one message is shown, the stored separators stay, and the field falls
    // back to the last accepted text.
    feld->setText(u"#x"_s);
    emit feld->editingFinished();
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(z.TF_Felder.text(), u"\t"_s) << "refused: the stored separators stay";
    EXPECT_EQ(feld->text(), u"#9"_s);

    // The default target shows the filter-and-list button and hides the file buttons and the
    // separator field, and the control-file target swaps both sets.
    EXPECT_FALSE(w(u"SB_Ser_Ausgeben"_s)->isVisibleTo(seite.get()));
    EXPECT_TRUE(w(u"SB_Ser_Filter_Ausgabe"_s)->isVisibleTo(seite.get()));
    EXPECT_FALSE(feld->isVisibleTo(seite.get()));
    w<QRadioButton>(u"RB_Ser_AusgZiel_Steuerdatei"_s)->setChecked(true);
    EXPECT_TRUE(w(u"SB_Ser_Ausgeben"_s)->isVisibleTo(seite.get()));
    EXPECT_TRUE(w(u"SB_Ser_Anhaengen"_s)->isVisibleTo(seite.get()));
    EXPECT_FALSE(w(u"SB_Ser_Filter_Ausgabe"_s)->isVisibleTo(seite.get()));
    EXPECT_TRUE(feld->isVisibleTo(seite.get()));
    EXPECT_EQ(w<QRadioButton>(u"RB_Ser_AusgZiel_Steuerdatei"_s)->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
}

// Writing the file takes the current ticks into the group's stored selection, so the unchecked
// variable 41 is false afterwards at 0-based index 40 of group record 0.
TEST_F(SerienbriefSeite, DateiausgabeUebernimmtDieAuswahlInDieGruppe) {
    w<QRadioButton>(u"RB_Ser_AusgZiel_Steuerdatei"_s)->setChecked(true);
    kasten(41)->setChecked(false);
    w<QPushButton>(u"SB_Ser_Ausgeben"_s)->click();
    // The file output runs the filter dialog exactly once before it writes.
    EXPECT_EQ(filterdialoge, 1);
    EXPECT_FALSE(speicher.system().Seriendat.SerVar.Gr[0].Var[40]) << "taken over with the output";
    // Windows-1252, CR LF; without dates the nights show "?" as in the mask.
    EXPECT_EQ(test::Datei_lesen(umgebung.host(u"C:\\Belegwerk_Files\\Seriendateien\\AnAbreisedaten.csv"_s)),
              QByteArray("Fewo_Wohn;K_Titel;K_Vorname;K_Name;K_Ort;K_Anreise;K_Abreise;K_Night\r\n"
                         " ;;Anna;Adler;;;;?\r\n"
                         " ;;J\xFCrgen;Berg;;;;?\r\n"));
    EXPECT_TRUE(umgebung.meldungen.texte().last().startsWith(u"Die Datendatei wurde erstellt!"_s));

    // Cancelling the filter ends the run before anything is written.
    filter_start = false;
    // Only messages of the appending attempt are counted.
    umgebung.meldungen.leeren();
    w<QPushButton>(u"SB_Ser_Anhaengen"_s)->click();
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
    // Header plus two guests, as written by the first run, so the cancelled append added nothing.
    EXPECT_EQ(Datei(u"AnAbreisedaten.csv"_s).size(), 3);
}

// With "current record" selected and no guest chosen, the page stops before the filter dialog and
// before any file is created.
TEST_F(SerienbriefSeite, AktuellerDatensatzOhneGastMeldetUndSchreibtNichts) {
    w<QRadioButton>(u"RB_Ser_AusgZiel_Steuerdatei"_s)->setChecked(true);
    w<QRadioButton>(u"RB_akt_Datensatz_ausg"_s)->setChecked(true);
    w<QPushButton>(u"SB_Ser_Ausgeben"_s)->click();
    EXPECT_EQ(filterdialoge, 0);
    EXPECT_EQ(umgebung.meldungen.texte(),
              QStringList{u"Kein aktueller Kundendatensatz ausgewählt!\r\r\nBitte wählen Sie einen Kunden im "
                          u"Kundenabschnitt!\r\r\nDie Daten wurden nicht bearbeitet!"_s});
    EXPECT_TRUE(Datei(u"AnAbreisedaten.csv"_s).isEmpty());
}

// The list output opens the list window modally, so the checks run in timers queued before the
// click and are carried out inside that modal loop.
TEST_F(SerienbriefSeite, ListenausgabeFuelltDieTabelleUndIhreStatistikZeigtDieSummen) {
    int zeilen = -1;
    QString zelle;
    QString vermietungen;
    QTimer::singleShot(0, seite.get(), [&] {
        QTableWidget* t = seite->liste()->tabelle();
        zeilen = t->rowCount();
        // Row 0 is the header and column 0 the number, so row 2 column 4 holds the second guest's
        // name.
        zelle = t->item(2, 4) ? t->item(2, 4)->text() : QString();
        // The list's "Statistik" opens the statistics of the same run.
        QTimer::singleShot(0, seite.get(), [&] {
            for (QWidget* f : QApplication::topLevelWidgets()) {
                if (f->objectName() != u"TStatistik"_s || !f->isVisible()) continue;
                if (auto* l = f->findChild<QLabel*>(u"Label_Stat_Vermietungen"_s)) vermietungen = l->text();
                if (auto* k = f->findChild<QPushButton*>(u"BB_Stat_Close"_s)) k->click();
            }
        });
        seite->liste()->findChild<QPushButton*>(u"SB_Statistik"_s)->click();
        // Closing the list window ends the outer modal loop and lets the click at the end of the
        // test return.
        seite->liste()->findChild<QPushButton*>(u"SB_Close"_s)->click();
    });
    w<QPushButton>(u"SB_Ser_Filter_Ausgabe"_s)->click();
    EXPECT_EQ(zeilen, 3) << "header and two bookings";
    EXPECT_EQ(zelle, u"Berg"_s);
    // The filter run summed both bookings, and the statistics label shows the same count.
    EXPECT_EQ(filter.Stat_Summen.GesMietungen, 2);
    EXPECT_EQ(vermietungen, u"2"_s);
}

}  // namespace
}  // namespace bw
