/*
 * Drives the main window TForm1 the way the program runs it. Each test builds a Lauf:
 * Programm_starten prepares the working state, then the window opens on that Speicher and its
 * Listen_Dienst; closing the window ends the run and triggers the exit save. The fixture's
 * Testumgebung maps the program's drive paths to host paths and records every notice with its kind
 * and text, and queued answers in it stand for the user's replies to questions. Modal dialogs are
 * operated from a zero-delay timer, which fires inside the event loop the dialog opens.
 */
#include <gtest/gtest.h>

#include <QToolButton>

#include <QPushButton>

#include <QPlainTextEdit>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <memory>

#include "app/programmlauf.h"
#include "app/ui/hauptfenster.h"
#include "app/ui/infobox.h"
#include "app/ui/reiterleiste.h"
#include "calendar/ferien_tabelle.h"
#include "calendar/ui/feiertage_dialog.h"
#include "formulas/formel_baum.h"
#include "formulas/ui/formel_fenster.h"
#include "platform/drucker.h"
#include "platform/laufwerk.h"
#include "selection/ui/filter_dialog.h"
#include "spatax/ui/kurbeitragsrechner.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"
#include "support/tastatur_pruefung.h"
#include "support/test_umgebung.h"

namespace bw {
namespace {

// A run of the program: the working state started as main() starts it, the window on it;
// closing the window ends the run.
struct Lauf {
    // The state is started before the window exists, so the window is built on settings that are
    // already loaded. The result of Programm_starten is not checked, so a first start without any
    // files still opens the window.
    Lauf() {
        Programm_starten(speicher);
        fenster = std::make_unique<TForm1>(speicher, listen);
    }
    // Closing runs the window's close handling, including the exit save. reset then destroys the
    // window while speicher and listen still exist.
    void beenden() {
        fenster->close();
        fenster.reset();
    }
    // Declaration order matters: listen is built from speicher, so speicher must come first.
    // fenster comes last, so it is destroyed before both.
    Speicher speicher;
    Listen_Dienst listen{speicher};
    std::unique_ptr<TForm1> fenster;
};

class Hauptfenster : public ::testing::Test {
protected:
    test::Testumgebung umgebung;

    // The stored drive path of the settings file, mapped into this test's drive.
    QString Vorgabendatei() const {
        return umgebung.host(QStringLiteral("C:\\Belegwerk_Files\\System\\BSysFile.bwkS7"));
    }

    // Surname of guest record 1 in the guest file.
    QString Gast_Name_in_Datei() const {
        // The guest file starts with a header the size of one record, so guest record 1 sits at
        // offset Satzgroesse_Gast. That needs at least two records' worth of bytes. A shorter file
        // returns a placeholder, so the comparison fails with a readable value.
        const QByteArray datei = test::Datei_lesen(umgebung.host(test::Gast_Pfad()));
        if (datei.size() < 2 * Satzgroesse_Gast) return QStringLiteral("<kein Satz 1>");
        auto gast = std::make_unique<KundenDaten_Typ>();
        // Copies the raw record bytes into a heap object and reads the surname from it.
        std::memcpy(gast.get(), datei.constData() + Satzgroesse_Gast, Satzgroesse_Gast);
        return gast->Adr.Name.text();
    }

    template <typename T>
    static T Wert_bei(const QByteArray& bytes, int offset) {
        T wert{};
        std::memcpy(&wert, bytes.constData() + offset, sizeof(T));
        return wert;
    }
};

TEST_F(Hauptfenster, ErsterStartZeigtHinweiseInReihenfolgeUndLeereAuswahlboxen) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    fenster.Aktivierung();

    // Settings notice, the holiday file created at start, then the data files missing at the
    // first activation.
    const auto& e = umgebung.meldungen.eintraege;
    // Exactly four notices at first start, in this order: settings notice, holiday file created,
    // apartment file missing, guest file missing.
    ASSERT_EQ(e.size(), 4);
    EXPECT_EQ(e[0].art, Meldungsart::Info);
    EXPECT_TRUE(e[0].text.startsWith(QStringLiteral("    >>>>>>>>> Hinweis Standardvorgaben <<<<<<<<<\r\r\n"
                                                    "Es konnte keine Vorgabendatei geladen werden!\r\r\n"
                                                    "C:\\Belegwerk_Files\\System\\BSysFile.bwkS7 (") +
                                     umgebung.wurzel() +
                                     QStringLiteral("/Belegwerk_Files/System/BSysFile.bwkS7)\r\r\n")));
    EXPECT_EQ(e[1].art, Meldungsart::Info);
    EXPECT_EQ(e[1].text,
              QStringLiteral("Die Datei wurde erstellt!\r\r\n") +
                  Pfad_fuer_Meldung(QStringLiteral("C:\\Belegwerk_Files\\System\\BFerFile.bfer1")));
    // The holiday file created at start must be exactly 2 * 3392 bytes.
    EXPECT_EQ(QFileInfo(umgebung.host(QStringLiteral("C:\\Belegwerk_Files\\System\\BFerFile.bfer1"))).size(),
              2 * 3392);
    EXPECT_EQ(
        e[2].text,
        QStringLiteral("> > > Hinweis Datenverzeichnis < < <\r\n\nDie \"Ferienwohnungendatei\" wurde nicht "
                       "gefunden!\r\n\nPfad:    C:\\Belegwerk_Files\\Daten (") +
            umgebung.wurzel() +
            QStringLiteral(
                "/Belegwerk_Files/Daten)\r\nDatei:   BFewoFile.bwkF2\r\n\n"
                "Das System erstellt hier nach einer erfolgten Dateneingabe automatisch eine neue "
                "gültige Datendatei, wie es zum Beispiel bei der Erstinstallation der Fall ist.\r\n\n"
                "Falls sich die gesuchte Datei lediglich in einem anderen Verzeichnis befindet, ändern "
                "Sie im Programmabschnitt - Vorgaben - bitte den aktuellen Pfad bzw. wählen Sie eine "
                "andere Pfadgruppe (1-3)!"));
    EXPECT_TRUE(e[3].text.contains(QStringLiteral("Die \"Gastdatei\" wurde nicht gefunden!")));
    EXPECT_TRUE(e[3].text.contains(QStringLiteral("Datei:   BKundenFile.bwkG4")));

    for (const char* name : {"ComboBox_Kundendaten_Fewos", "ComboBox_Fewos_Kalender",
                             "ComboBox_Fewo_DatRecAuswahl", "ComboBox_Gastausgabe"}) {
        SCOPED_TRACE(name);
        auto* box = fenster.findChild<QComboBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr);
        // With no data files, each selection box holds only its prompt entry.
        ASSERT_EQ(box->count(), 1);
        EXPECT_EQ(box->itemText(0), QStringLiteral("  - - -   Bitte Wählen   - - -"));
    }

    // A later activation reports nothing again and keeps the boxes as they are.
    fenster.Aktivierung();
    // e is a reference to the live list, so this rechecks it after the second activation.
    EXPECT_EQ(e.size(), 4);
    EXPECT_EQ(fenster.findChild<QComboBox*>(QStringLiteral("ComboBox_Gastausgabe"))->count(), 1);
}

TEST_F(Hauptfenster, BearbeitungOeffnetDenFeiertagsdialogBeimFenster) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    fenster.move(200, 100);
    TForm_Feiertage_usw* dialog = fenster.feiertage_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    bool bedient = false;
    // Fires inside the modal loop the button click starts. That is why the dialog is visible here;
    // bedient proves the timer ran. The expected position is the window's (200, 100) moved by (80,
    // 40).
    QTimer::singleShot(0, dialog, [&] {
        bedient = true;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->pos(), QPoint(280, 140));
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label1_Jahr"))->text(), QStringLiteral("2017 "));
        dialog->findChild<QAbstractButton*>(QStringLiteral("SB_Close_Window"))->click();
    });
    auto* knopf = fenster.findChild<QAbstractButton*>(QStringLiteral("BB_Feiertage_Bearbeitung"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(test::Sichtbarer_Text(knopf->text()), QStringLiteral("Bearbeitung"));
    EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("Label_Feiertage_1"))->text(),
              QStringLiteral("Ferienzeiten - Tagungen -"));
    EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("Label_Feiertage_2"))->text(),
              QStringLiteral("Feiertage  usw. "));
    // Returns only after the timer's click has closed the dialog.
    knopf->click();
    EXPECT_TRUE(bedient);
    // The holiday table works on the run's own Speicher, not on a copy.
    EXPECT_EQ(&fenster.ferien_tabelle().speicher(), &lauf.speicher);
}

TEST_F(Hauptfenster, SechsReiterMitTitelnUndFarben) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    EXPECT_EQ(fenster.windowTitle().left(43), QStringLiteral("Ferienwohnungen - Vermietung - Verwaltung  "));
    // Only the start and end of the title are fixed; the middle is not checked.
    EXPECT_TRUE(fenster.windowTitle().endsWith(QStringLiteral("  <>  Vers. 5.6.06 (Beta) ")));
    const char* namen[] = {"TabSheet_Kalender",    "TabSheet_FEWO",     "TabSheet_Gast",
                           "TabSheet_SerienBrief", "TabSheet_Vorgaben", "TabSheet_Info"};
    const char* titel[] = {">> Kalender - Belegung <<", "=  Ferienhaus - Fewo  =",
                           ">>    Kundendaten    <<",   "= Serienbr. - Statistik - Druckausg. =",
                           "    - Vorgaben -    ",      "--  Informationen  --"};
    ASSERT_EQ(fenster.reiter()->count(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fenster.reiter()->widget(i)->objectName(), QLatin1String(namen[i]));
        EXPECT_EQ(fenster.reiter()->tabText(i), QString::fromUtf8(titel[i]));
    }
    // The window opens on the calendar tab.
    EXPECT_EQ(fenster.reiter()->currentIndex(), Reiter_Kalender);
    ASSERT_NE(fenster.kurbeitragsrechner(), nullptr);
    EXPECT_FALSE(fenster.kurbeitragsrechner()->isVisible());
    EXPECT_EQ(fenster.reiterleiste()->Farben_von(Reiter_FEWO).grund_gewaehlt, QColor(0, 0, 255));
    EXPECT_EQ(fenster.reiterleiste()->Farben_von(Reiter_Vorgaben).text, QColor(128, 128, 128));
    EXPECT_EQ(fenster.reiterleiste()->Farben_von(Reiter_Info).grund, QColor(238, 238, 238));
}

// The spa-tax calculator of the guest tab offers the settings for a year without a table.
TEST_F(Hauptfenster, KurbeitragsrechnerFuehrtZuDenVorgaben) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    fenster.Aktivierung();
    fenster.reiter()->setCurrentIndex(Reiter_Gast);
    TForm3* rechner = fenster.kurbeitragsrechner();
    // Runs inside the calculator's modal loop. Pressing the settings button ends the dialog, and
    // the call returns false.
    QTimer::singleShot(0, rechner, [rechner] {
        auto* knopf = rechner->findChild<QPushButton*>(QStringLiteral("SB_Kurjahr_Vorgaben"));
        ASSERT_NE(knopf, nullptr);
        EXPECT_TRUE(knopf->isVisible());
        knopf->click();
    });
    QString ergebnis;
    EXPECT_FALSE(rechner->ShowModal_Rechner_Kurtaxe(ergebnis, QStringLiteral("01.07.2027"),
                                                    QStringLiteral("08.07.2027"), {}, {}, {}, {}, {}, {}, {},
                                                    {}, fenster.pos()));
    // Lets pending events run before the tab is checked, so the switch to the settings tab is done
    // by then.
    QCoreApplication::processEvents();
    EXPECT_EQ(fenster.reiter()->currentIndex(), Reiter_Vorgaben);
}

TEST_F(Hauptfenster, UhrSchreibtDatumUndZeitInDieVierLabels) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    // The date and time come from the test environment's fixed clock. Only the hour and minute of
    // the time are fixed, because the seconds vary.
    EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("Label_Akt_Datum"))->text(),
              QStringLiteral("15.06.2026"));
    EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("Label_K_Akt_Datum"))->text(),
              QStringLiteral("15.06.2026 "));
    EXPECT_TRUE(fenster.findChild<QLabel*>(QStringLiteral("Label_akt_Zeit"))
                    ->text()
                    .startsWith(QStringLiteral("10:30:")));
    EXPECT_TRUE(
        fenster.findChild<QLabel*>(QStringLiteral("Label_K_Akt_Zeit"))->text().endsWith(QLatin1Char(' ')));
}

TEST_F(Hauptfenster, ReiterwaechterFragtBeiUngespeicherterMaskeUndSchaltetAufNeinAus) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    umgebung.meldungen.leeren();
    const QColor normal = fenster.palette().color(QPalette::Window);
    fenster.reiter()->setCurrentIndex(Reiter_FEWO);
    fenster.Eingabemodus_setzen(Maske::FEWO, true);
    EXPECT_TRUE(fenster.Eingabefarbe_sichtbar());

    // One queued No answer for the tab guard's question. No turns input mode off and restores the
    // window colour.
    umgebung.meldungen.antworten = {false};
    fenster.reiter()->setCurrentIndex(Reiter_Gast);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Frage);
    EXPECT_EQ(
        umgebung.meldungen.eintraege[0].text,
        QStringLiteral(
            "Die Dateneingaben wurden von Ihnen nicht gespeichert!\r\r\nSollen diese speichern werden?"));
    EXPECT_FALSE(fenster.Eingabemodus(Maske::FEWO));
    EXPECT_EQ(fenster.palette().color(QPalette::Window), normal);

    // Without input mode the guard stays silent.
    fenster.reiter()->setCurrentIndex(Reiter_Kalender);
    EXPECT_EQ(umgebung.meldungen.eintraege.size(), 1);
}

TEST_F(Hauptfenster, ReiterwechselStelltDenDruckerDerInfoseiteZurueck) {
    // A recording printer with two named printers, installed for all code that prints. It is
    // removed again only after the Lauf scope, when the window is gone.
    Aufzeichnender_Drucker drucker(600, {QStringLiteral("Laser"), QStringLiteral("PDF")});
    Drucker_installieren(&drucker);
    {
        Lauf lauf;
        TForm1& fenster = *lauf.fenster;
        fenster.reiter()->setCurrentIndex(Reiter_Info);
        // The next printer dialog picks printer 1, "PDF", and the next font dialog returns Courier
        // New 14.
        drucker.dialog_drucker = 1;
        drucker.dialog_schrift.name = QStringLiteral("Courier New");
        drucker.dialog_schrift.groesse = 14;
        fenster.findChild<QAbstractButton*>(QStringLiteral("BB_Setup"))->click();
        fenster.findChild<QAbstractButton*>(QStringLiteral("BB_Schrift"))->click();
        EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("Label_Info_Drucker"))->text(),
                  QStringLiteral("Drucker: PDF"));
        ASSERT_EQ(drucker.Druckerindex(), 1);

        // Any other tab puts the printer back into its state at program start.
        fenster.reiter()->setCurrentIndex(Reiter_Kalender);
        EXPECT_EQ(drucker.Druckerindex(), 0);
        EXPECT_EQ(drucker.schrift().name, QStringLiteral("Arial"));
        EXPECT_EQ(drucker.schrift().groesse, 10);
        fenster.reiter()->setCurrentIndex(Reiter_Info);
        EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("Label_Info_Drucker"))->text(),
                  QStringLiteral("Drucker: Laser"));
        lauf.beenden();
    }
    Drucker_installieren(nullptr);
}

TEST_F(Hauptfenster, InfoboxBeimInforeiterSchliesstAufDerReiterzeileNurNachDerAnimation) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    TAboutBox* box = fenster.infobox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    fenster.reiter()->setCurrentIndex(Reiter_Info);
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->pos(),
              fenster.findChild<QWidget*>(QStringLiteral("Panel_Info_About"))->mapToGlobal(QPoint(20, 42)));

    // The centre of the info tab's rectangle in the tab bar, where the clicks below land.
    const QPoint reiter = fenster.reiterleiste()->tabRect(Reiter_Info).center();
    ASSERT_TRUE(box->Animation_laeuft());
    // A press on the tab while the box animates does not close it. After Animation_anhalten the
    // same press does.
    QTest::mousePress(fenster.reiterleiste(), Qt::LeftButton, {}, reiter);
    EXPECT_TRUE(box->isVisible()) << "the animation is still running";
    box->Animation_anhalten();
    QTest::mousePress(fenster.reiterleiste(), Qt::LeftButton, {}, reiter);
    EXPECT_FALSE(box->isVisible());

    // An activation while the box shows only hides it.
    QTest::mouseClick(fenster.findChild<QWidget*>(QStringLiteral("Panel_Info_About")), Qt::LeftButton);
    ASSERT_TRUE(box->isVisible());
    int neu_aufgebaut = 0;
    // Counts list rebuilds, to show that the first activation below rebuilds nothing.
    QObject::connect(&lauf.listen, &Listen_Dienst::geaendert, [&] { ++neu_aufgebaut; });
    // While the box shows, an activation only hides it. The next activation runs normally and
    // rebuilds the lists.
    fenster.Aktivierung();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(neu_aufgebaut, 0);
    fenster.Aktivierung();
    EXPECT_GT(neu_aufgebaut, 0);
}

TEST_F(Hauptfenster, EingabemodusZeigtRotNurImFensterrand) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    fenster.show();
    const QColor normal = fenster.palette().color(QPalette::Window);
    fenster.reiter()->setCurrentIndex(Reiter_Vorgaben);
    fenster.findChild<QAbstractButton*>(QStringLiteral("SB_K_MwSt_aendern"))->click();
    ASSERT_TRUE(fenster.Eingabefarbe_sichtbar());

    // The pages and their groups keep their background, on every tab.
    for (const char* name :
         {"TabSheet_Vorgaben", "Inhalt_Vorgaben", "GroupBox_V_MwSt", "GroupBox_V_Berichtsdateien",
          "GroupBox_Kurtaxe", "TabSheet_FEWO", "TabSheet_Kalender", "TabSheet_Info"}) {
        SCOPED_TRACE(name);
        auto* w = fenster.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(w, nullptr);
        // Input mode must not recolour any page or group through its palette.
        EXPECT_EQ(w->palette().color(QPalette::Window), normal);
    }
    // On screen: red in the margin around the tabs, the page behind the groups as it was.
    const QImage bild = fenster.grab().toImage();
    auto* inhalt = fenster.findChild<QWidget*>(QStringLiteral("Inhalt_Vorgaben"));
    // A point 2 pixels inside the settings page, turned into window coordinates for the pixel
    // check.
    const QPoint seite = inhalt->mapTo(&fenster, QPoint(2, 2));
    // Pixels 2 from the left and 3 from the right edge, at mid height, lie in the margin around
    // the tabs.
    EXPECT_EQ(bild.pixelColor(2, bild.height() / 2), TForm1::Eingabefarbe());
    EXPECT_EQ(bild.pixelColor(bild.width() - 3, bild.height() / 2), TForm1::Eingabefarbe());
    EXPECT_EQ(bild.pixelColor(seite), normal);
}

TEST_F(Hauptfenster, VorgabenseitePasstOhneSeitlichesBlaettern) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    // The start size on a screen with room for it; the test's screen is only 800 pixels wide,
    // the window opens narrower there (the laptop screen tests check the start size itself).
    fenster.resize(1120, 740);
    fenster.show();
    fenster.reiter()->setCurrentIndex(Reiter_Vorgaben);
    // Lets layout and show events finish before the scroll bar is checked.
    QApplication::processEvents();
    auto* flaeche = fenster.findChild<QScrollArea*>(QStringLiteral("ScrollArea_Vorgaben"));
    ASSERT_NE(flaeche, nullptr);
    EXPECT_FALSE(flaeche->horizontalScrollBar()->isVisible()) << "at the window's start size";
}

TEST_F(Hauptfenster, InfoseiteZeigtDieAnleitungOhneSeitlichesBlaettern) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    // The start size on a screen with room for it (see above).
    fenster.resize(1120, 740);
    fenster.show();
    fenster.reiter()->setCurrentIndex(Reiter_Info);
    QApplication::processEvents();
    auto* memo = fenster.findChild<QPlainTextEdit*>(QStringLiteral("Memo_AGB"));
    ASSERT_NE(memo, nullptr);
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible()) << "at the window's start size";
}

TEST_F(Hauptfenster, VorgabenwaechterBestaetigtGenauDieFreigegebenenGruppen) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    umgebung.meldungen.leeren();
    const auto knopf = [&](const char* name) {
        auto* k = fenster.findChild<QAbstractButton*>(QLatin1String(name));
        EXPECT_NE(k, nullptr) << name;
        return k;
    };
    const auto feld = [&](const char* name) { return fenster.findChild<QLineEdit*>(QLatin1String(name)); };

    fenster.reiter()->setCurrentIndex(Reiter_Vorgaben);
    // Three groups into change mode, one of them undone again: two remain.
    knopf("SB_K_MwSt_aendern")->click();
    knopf("SB_K_Zahlungsplan_aendern")->click();
    knopf("SB_RechnNameVorg_aendern")->click();
    feld("Edit_Steuersatz_Miete")->setText(QStringLiteral("5"));
    feld("Edit_V_Proz_Anz_1")->setText(QStringLiteral("30"));
    feld("Edit_RechnName_Vorg")->setText(QStringLiteral("verworfen"));
    knopf("SB_RechnNameVorg_undo")->click();
    // The spa-tax panel on the same page counts as well.
    knopf("SB_Kurtaxe_aendern")->click();
    EXPECT_TRUE(fenster.Eingabefarbe_sichtbar()) << "two groups and the panel still in change mode";

    // One Yes answer saves every group still in change mode. The undone group keeps its default
    // "Lunt-2019 Test-".
    umgebung.meldungen.antworten = {true};
    fenster.reiter()->setCurrentIndex(Reiter_Info);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(
        umgebung.meldungen.eintraege[0].text,
        QStringLiteral("Es sind in der Vorgabenmaske von Ihnen noch nicht bestätigte Änderungen vorhanden!"
                       "\r\r\nSollen diese gespeichert werden?"));
    const auto& s = fenster.speicher().system();
    EXPECT_EQ(s.MwSt.MwSt_Satz_Miete, 5.0);
    EXPECT_EQ(s.Gast_KostenPlan.AnZ1_Proz, 30);
    EXPECT_EQ(s.RechnName_Vorg.text(), QStringLiteral("Lunt-2019 Test-"));
    // Yes confirms the spa-tax panel as well, which leaves its OK and undo buttons disabled.
    EXPECT_FALSE(knopf("SB_Kurtaxe_OK")->isEnabled()) << "the panel's OK was pressed";
    EXPECT_FALSE(knopf("SB_Kurtaxe_Undo")->isEnabled());
    EXPECT_FALSE(fenster.Eingabemodus(Maske::Vorgaben));
    EXPECT_FALSE(fenster.Eingabefarbe_sichtbar());

    // A changed invoice-name template left in change mode is saved on "Yes" too.
    fenster.reiter()->setCurrentIndex(Reiter_Vorgaben);
    knopf("SB_RechnNameVorg_aendern")->click();
    feld("Edit_RechnName_Vorg")->setText(QStringLiteral("Rechnung-2026-"));
    umgebung.meldungen.antworten = {true};
    fenster.reiter()->setCurrentIndex(Reiter_Info);
    // The list was not cleared, so the second question is appended after the first.
    EXPECT_EQ(umgebung.meldungen.eintraege.size(), 2);
    EXPECT_EQ(s.RechnName_Vorg.text(), QStringLiteral("Rechnung-2026-"));
    EXPECT_FALSE(knopf("SB_RechnNameVorg_OK")->isEnabled()) << "the group's OK was pressed";
    EXPECT_TRUE(knopf("SB_RechnNameVorg_aendern")->isEnabled());
    EXPECT_FALSE(fenster.Eingabemodus(Maske::Vorgaben));
}

TEST_F(Hauptfenster, EscapeStelltDenTextWiederHerDoppelklickLeertNurImEingabemodus) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    // A field added at run time on the FEWO page, which shows that Escape and double-click
    // handling also reaches fields the window did not create.
    auto* feld = new QLineEdit(QStringLiteral("Alt"), fenster.reiter()->widget(Reiter_FEWO));
    fenster.reiter()->setCurrentIndex(Reiter_FEWO);

    QFocusEvent fokus(QEvent::FocusIn, Qt::MouseFocusReason);
    // The focus-in comes before typing, and Escape returns to the text the field had then, "Alt".
    QApplication::sendEvent(feld, &fokus);
    QTest::keyClicks(feld, QStringLiteral("xyz"));
    EXPECT_EQ(feld->text(), QStringLiteral("Altxyz"));
    QTest::keyClick(feld, Qt::Key_Escape);
    EXPECT_EQ(feld->text(), QStringLiteral("Alt"));

    QTest::mouseDClick(feld, Qt::LeftButton);
    EXPECT_EQ(feld->text(), QStringLiteral("Alt")) << "display mode keeps the text";
    // Only in input mode does a double-click clear the field.
    fenster.Eingabemodus_setzen(Maske::FEWO, true);
    QTest::mouseDClick(feld, Qt::LeftButton);
    EXPECT_EQ(feld->text(), QString());
}

TEST_F(Hauptfenster, BeendenSchreibtDieVorgabendateiMitDenStandardwerten) {
    Lauf lauf;
    // The click sets Karteik_erlaubt, which shows up as 1 at offset 23821 below.
    lauf.fenster->findChild<QCheckBox*>(QStringLiteral("CB_Gast_Karteikarte_zulassen"))->click();
    const auto meldungen = umgebung.meldungen.eintraege.size();
    lauf.beenden();
    // An unchanged notice count means the exit save reported no write failure.
    EXPECT_EQ(umgebung.meldungen.eintraege.size(), meldungen) << "every file was written";

    QFile datei(Vorgabendatei());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray b = datei.readAll();
    // The settings file is one record of 23912 bytes.
    ASSERT_EQ(b.size(), 23912);
    EXPECT_EQ(Wert_bei<quint8>(b, 6792), 20);    // AnZ1_Proz
    EXPECT_EQ(Wert_bei<quint16>(b, 6796), 0);    // AnZ2_Tage
    EXPECT_EQ(Wert_bei<quint16>(b, 6798), 28);   // RestZ_Tage
    EXPECT_EQ(Wert_bei<double>(b, 6800), 7.0);   // MwSt_Satz_Miete
    EXPECT_EQ(Wert_bei<double>(b, 6808), 19.0);  // MwSt_Satz_Zuschlag
    EXPECT_EQ(Wert_bei<double>(b, 6816), 12.5);  // Kosten_Satz
    EXPECT_EQ(Wert_bei<double>(b, 6848), 4.59);  // Beitrags_Satz
    EXPECT_EQ(b.mid(23384, 16), QByteArray("\x0f"
                                           "Lunt-2019 Test-"));
    EXPECT_EQ(Wert_bei<quint8>(b, 23816), 1);  // laden
    EXPECT_EQ(Wert_bei<quint8>(b, 23817), 1);  // speichern
    EXPECT_EQ(Wert_bei<quint8>(b, 23821), 1);  // Karteik_erlaubt from the box
    // The length byte 0x18 (24) precedes the 24 characters of the data directory of the set in
    // use.
    EXPECT_EQ(b.mid(64 + 207, 25), QByteArray("\x18"
                                              "C:\\Belegwerk_Files\\Daten"));
    EXPECT_EQ(Wert_bei<quint8>(b, 736), 1);  // AktIndex

    // The printer file was written too, with its valid mark.
    QFile drucker(umgebung.host(QStringLiteral("C:\\Belegwerk_Files\\System\\BPrinterFile1.bprt1")));
    ASSERT_TRUE(drucker.open(QIODevice::ReadOnly));
    const QByteArray d = drucker.readAll();
    ASSERT_EQ(d.size(), 2336);
    // The printer file is 2336 bytes, and its first word must be 1.
    EXPECT_EQ(Wert_bei<quint16>(d, 0), 1);
}

// Closing the window while the guest mask holds unsaved input asks the tab guard's question with
// Cancel: Yes saves through the mask and closes only when the save succeeded, No discards the
// input, Cancel keeps the program open. The exit save runs only when the window closes.
TEST_F(Hauptfenster, SchliessenMitUngespeicherterEingabeFragtJaNeinAbbrechen) {
    // One row per answer. speichern_scheitert makes the guest file unwritable before closing;
    // geschlossen is what close() must return; name_in_datei is the surname expected in record 1
    // afterwards.
    const struct Fall {
        const char* name;
        Antwort antwort;
        bool speichern_scheitert;
        bool geschlossen;
        QString name_in_datei;
    } faelle[] = {
        {"Ja", Antwort::Ja, false, true, QStringLiteral("Geändert")},
        {"Nein", Antwort::Nein, false, true, QStringLiteral("A")},
        {"Abbrechen", Antwort::Abbrechen, false, false, QStringLiteral("A")},
        {"Ja, Speichern scheitert", Antwort::Ja, true, false, QStringLiteral("A")},
    };
    const QString gastdatei = umgebung.host(test::Gast_Pfad());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(gastdatei);
        // Removed each time, so that its existence afterwards shows whether the exit save ran.
        QFile::remove(Vorgabendatei());
        // A header and one guest record with surname "A", so record 1 exists to edit.
        test::Datei_schreiben(gastdatei, test::Gast_Kopf() + test::Gastsatz(1, 5000, QStringLiteral("A")));
        test::Datei_schreiben(
            umgebung.host(test::Fewo_Pfad()),
            test::Fewo_Kopf() + test::Fewosatz(1, 700, QStringLiteral("Haus"), QStringLiteral("Whg")));
        Lauf lauf;
        TForm1& fenster = *lauf.fenster;
        fenster.show();
        fenster.Aktivierung();
        fenster.reiter()->setCurrentIndex(Reiter_Gast);
        const auto knopf = [&](const char* name) {
            fenster.findChild<QAbstractButton*>(QLatin1String(name))->click();
        };
        auto* name = fenster.findChild<QLineEdit*>(QStringLiteral("Edit_K_Name"));
        knopf("SB_Gast_Rec_Anfang");
        knopf("SB_Gast_EingModus");
        ASSERT_TRUE(fenster.Eingabemodus(Maske::GAST));
        name->setText(QStringLiteral("Geändert"));
        if (f.speichern_scheitert) {
            // Writes to /dev/full fail, so saving through the mask fails while the window stays
            // open.
            ASSERT_TRUE(QFile::remove(gastdatei) && QFile::link(QStringLiteral("/dev/full"), gastdatei));
        }

        umgebung.meldungen.leeren();
        // The answer for a question that offers Cancel as well as Yes and No.
        umgebung.meldungen.antworten_mit_abbruch = {f.antwort};
        EXPECT_EQ(fenster.close(), f.geschlossen);
        const auto& e = umgebung.meldungen.eintraege;
        ASSERT_GE(e.size(), 1);
        EXPECT_EQ(e[0].art, Meldungsart::Frage);
        EXPECT_EQ(e[0].text, QStringLiteral("Die Dateneingaben wurden von Ihnen nicht gespeichert!\r\r\n"
                                            "Sollen diese speichern werden?"));
        // A window kept open stays visible.
        EXPECT_EQ(fenster.isVisible(), !f.geschlossen);
        // The settings file is written by the exit save only.
        EXPECT_EQ(QFileInfo::exists(Vorgabendatei()), f.geschlossen);
        if (f.geschlossen) {
            EXPECT_EQ(e.size(), 1);
            EXPECT_FALSE(fenster.Eingabemodus(Maske::GAST));
        } else {
            // The input stays for another try.
            EXPECT_TRUE(fenster.Eingabemodus(Maske::GAST));
            EXPECT_EQ(name->text(), QStringLiteral("Geändert"));
            EXPECT_FALSE(name->isReadOnly());
        }
        if (f.speichern_scheitert) {
            ASSERT_EQ(e.size(), 2);
            EXPECT_EQ(e[1].art, Meldungsart::Warnung);
            EXPECT_TRUE(
                e[1].text.startsWith(QStringLiteral("Der Datensatz wurde nicht gespeichert!\r\r\n"
                                                    "C:\\Belegwerk_Files\\Daten\\BKundenFile.bwkG4")));
            // Once the file can be written again, closing saves the same input.
            ASSERT_TRUE(QFile::remove(gastdatei));
            // Restores a writable guest file, so a second Yes can save the same input.
            test::Datei_schreiben(gastdatei,
                                  test::Gast_Kopf() + test::Gastsatz(1, 5000, QStringLiteral("A")));
            umgebung.meldungen.antworten_mit_abbruch = {Antwort::Ja};
            EXPECT_TRUE(fenster.close());
            EXPECT_TRUE(QFileInfo::exists(Vorgabendatei()));
            EXPECT_EQ(Gast_Name_in_Datei(), QStringLiteral("Geändert"));
        } else {
            EXPECT_EQ(Gast_Name_in_Datei(), f.name_in_datei);
        }
    }
}

TEST_F(Hauptfenster, ZweiterStartLaedtDieVorgabenOhneHinweisUndBehaeltKarteikartenWahl) {
    {
        Lauf erster;
        erster.fenster->findChild<QCheckBox*>(QStringLiteral("CB_Gast_Karteikarte_zulassen"))->click();
        // Changed directly in the state before the exit save writes it, to check the value
        // survives into the second run.
        erster.speicher.system().MwSt.MwSt_Satz_Miete = 5.5;
        erster.beenden();
    }
    umgebung.meldungen.leeren();
    Lauf lauf;
    TForm1& zweiter = *lauf.fenster;
    // The second start finds the settings file, so it gives no notice at all.
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
    EXPECT_EQ(zweiter.speicher().system().MwSt.MwSt_Satz_Miete, 5.5);
    EXPECT_TRUE(zweiter.findChild<QCheckBox*>(QStringLiteral("CB_Gast_Karteikarte_zulassen"))->isChecked());
    // The load-printer-settings box is expected checked in the second run.
    EXPECT_TRUE(zweiter.findChild<QCheckBox*>(QStringLiteral("CB_Load_Druckereinstellungen"))->isChecked());
}

TEST_F(Hauptfenster, AuswahlboxenFolgenDemListendienst) {
    Lauf lauf;
    lauf.fenster->Aktivierung();
    // Clears the working copy, so the new apartment record holds only the two names set next.
    lauf.speicher.Arbeitskopie_leeren(Art_Fewo);
    lauf.speicher.fewo().Fewo.HausName.setzen(QStringLiteral("Haus Anker"));
    lauf.speicher.fewo().Fewo.FewoName.setzen(QStringLiteral("Whg 2"));
    ASSERT_TRUE(lauf.speicher.Satz_speichern(Art_Fewo));
    // Rebuilding the list updates every box that follows the service. Each box gets a second
    // entry: the house and apartment name, joined by two spaces.
    lauf.listen.Fewo_Liste_neu();
    for (const char* name :
         {"ComboBox_Fewos_Kalender", "ComboBox_Kundendaten_Fewos", "ComboBox_Fewo_DatRecAuswahl"}) {
        SCOPED_TRACE(name);
        auto* box = lauf.fenster->findChild<QComboBox*>(QLatin1String(name));
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(1), QStringLiteral("Haus Anker  Whg 2"));
    }
}

TEST_F(Hauptfenster, MeldungsfeldZeigtUndSchliesst) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    fenster.show();
    // Shows the message panel at (40, 50) with a yellow title bar and black text.
    fenster.Meldung_zeigen(40, 50, Farbe{255, 255, 0}, QStringLiteral("Titel"), Farbe{0, 0, 0},
                           QStringLiteral("Zeile 1\r\nZeile 2"));
    auto* feld = fenster.findChild<QWidget*>(QStringLiteral("Panel_Meldung"));
    auto* schatten = fenster.findChild<QWidget*>(QStringLiteral("Panel_Meldung_Schatten"));
    ASSERT_TRUE(feld && schatten);
    EXPECT_TRUE(feld->isVisible());
    EXPECT_EQ(feld->pos(), QPoint(40, 50));
    // The shadow is the panel's rectangle moved 7 pixels right and 7 down.
    EXPECT_EQ(schatten->geometry(), feld->geometry().translated(7, 7));
    EXPECT_EQ(fenster.findChild<QLabel*>(QStringLiteral("Label_Meldung_Text"))->text(),
              QStringLiteral("Zeile 1\nZeile 2"));
    // Readable whatever colours are asked for: the text on a light ground, the title bar coloured.
    auto* text = fenster.findChild<QLabel*>(QStringLiteral("Label_Meldung_Text"));
    auto* titel = fenster.findChild<QLabel*>(QStringLiteral("Label_Meldung_Titel"));
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // The panel ground stays light whatever colour is asked for, so the text stays readable.
    EXPECT_EQ(feld->palette().color(QPalette::Window), QColor(255, 251, 240));
    EXPECT_EQ(titel->palette().color(QPalette::Window), QColor(255, 255, 0));
    fenster.Meldung_zeigen(40, 50, Farbe{0, 128, 0}, QStringLiteral("Titel"), Farbe{0, 128, 0},
                           QStringLiteral("x"));
    // When the title bar and its text are asked in the same green, the title text turns white. The
    // message text keeps the green on its light ground.
    EXPECT_EQ(titel->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    fenster.Meldung_schliessen();
    EXPECT_FALSE(feld->isVisible());
    EXPECT_FALSE(schatten->isVisible());
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// The filter dialog of the run hands its formula to the editor and builds what comes back.
TEST_F(Hauptfenster, FilterdialogMitFormeleditor) {
    Lauf lauf;
    TForm1& fenster = *lauf.fenster;
    TForm_Filter* dialog = fenster.filterdialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(fenster.formeleditor(), nullptr);
    // Fires inside the formula editor's modal loop, which opens when SB_Formel_Editor is clicked.
    // Pressing BB_Uebernehmen ends that loop with the typed formula.
    QTimer::singleShot(0, fenster.formeleditor(), [&] {
        auto* memo = fenster.formeleditor()->findChild<QPlainTextEdit*>(QStringLiteral("Memo_Formel"));
        memo->setPlainText(QStringLiteral("Q = ( {K_Name} = \"Meier\" )"));
        fenster.formeleditor()->findChild<QPushButton*>(QStringLiteral("BB_Uebernehmen"))->click();
    });
    dialog->findChild<QToolButton*>(QStringLiteral("SB_Formel_Editor"))->click();
    EXPECT_EQ(dialog->formel().text, QStringLiteral("Q = ( {K_Name} = \"Meier\" )"));
    // Start_Suche builds the formula taken over from the editor into the window's search formula.
    EXPECT_TRUE(dialog->Start_Suche());
    EXPECT_TRUE(fenster.suchformel().gebaut());
}

}  // namespace
}  // namespace bw
