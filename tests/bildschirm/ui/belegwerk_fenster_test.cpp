/*
 * Opens each window and dialog of the main program in turn and checks, through the shared
 * screen-check helpers, that it fits a laptop screen. A parameterised fixture starts the program
 * against a Speicher with a recording printer installed, and builds the main window lazily. Each
 * Fensterfall names a case and holds a function that opens one window, either by showing a tab of
 * the main window or by running a dialog through Modal. The case name serves both as the test name
 * and as the name handed to the check helpers.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <memory>

#include "apartments/ui/fewo_maske.h"
#include "apartments/ui/hilfe_fewopreise.h"
#include "apartments/ui/saison_vorlagen_dialog.h"
#include "app/programmlauf.h"
#include "app/ui/hauptfenster.h"
#include "app/ui/infobox.h"
#include "calendar/ui/feiertage_dialog.h"
#include "formulas/standardformeln.h"
#include "formulas/ui/formel_fenster.h"
#include "formulas/ui/formel_hilfe.h"
#include "formulas/ui/platzhalter_dialog.h"
#include "formulas/ui/variablen_info.h"
#include "platform/drucker.h"
#include "printing/druckereinstellungen.h"
#include "printing/ui/adr_druck_dialog.h"
#include "printing/ui/adr_liste.h"
#include "selection/filter.h"
#include "selection/ui/filter_dialog.h"
#include "selection/ui/serien_liste.h"
#include "selection/ui/serienbrief_seite.h"
#include "selection/ui/statistik_fenster.h"
#include "spatax/ui/hilfe_kurbeitrag.h"
#include "spatax/ui/kurbeitragsrechner.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"
#include "support/bildschirm_pruefung.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Declared ahead so the fixture can name it as its parameter type; name() is defined below, once
// the struct is complete.
struct Fensterfall;

class Bildschirm_Belegwerk : public ::testing::TestWithParam<Fensterfall> {
public:
    // Installs the recording printer, remembers the printer start state and starts the program on
    // speicher. It then clears the messages from start-up, so each case begins with an empty
    // message log.
    Bildschirm_Belegwerk() {
        Drucker_installieren(&drucker);
        Druckerstart_merken();
        Programm_starten(speicher);
        umgebung.meldungen.leeren();
    }
    ~Bildschirm_Belegwerk() override {
        // The main window is destroyed before the printer is uninstalled, reversing the order in
        // which they were set up.
        haupt_.reset();
        Drucker_installieren(nullptr);
    }

    // Built on first call only, so cases that never touch the main window do not create it. It is
    // reset in the destructor body, so it goes before the speicher and listen it was given.
    TForm1& haupt() {
        if (!haupt_) haupt_ = std::make_unique<TForm1>(speicher, listen);
        return *haupt_;
    }

    void Zeigen(QWidget* fenster) { test::Zeigen_und_pruefen(fenster, name()); }
    void Modal(const std::function<void()>& oeffnen) { test::Modal_pruefen(oeffnen, name()); }

    QString name() const;

    // Members are constructed in declaration order, so listen is built after the speicher it is
    // given.
    test::Testumgebung umgebung;
    Aufzeichnender_Drucker drucker{600, {u"Laser"_s, u"PDF"_s}};
    Speicher speicher;
    Listen_Dienst listen{speicher};

private:
    std::unique_ptr<TForm1> haupt_;
};

struct Fensterfall {
    const char* name;
    std::function<void(Bildschirm_Belegwerk&)> oeffnen;
};

// Lets GoogleTest print a parameter by its case name in failure messages.
void PrintTo(const Fensterfall& fall, std::ostream* aus) { *aus << fall.name; }

QString Bildschirm_Belegwerk::name() const { return QString::fromLatin1(GetParam().name); }

// The main window with one of its tabs: it opens as wide as its pages need, 1120 pixels,
// and lower than that only where the screen is; no page then needs scrolling sideways.
std::function<void(Bildschirm_Belegwerk&)> Reiter_zeigen(int reiter) {
    return [reiter](Bildschirm_Belegwerk& t) {
        TForm1& fenster = t.haupt();
        fenster.reiter()->setCurrentIndex(reiter);
        fenster.show();
        // Delivers posted events so pending layout and resize work is done before the size is
        // read.
        QCoreApplication::sendPostedEvents();
        // Expected width 1120 and the usable screen area's height.
        EXPECT_EQ(fenster.size(), QSize(1120, test::Nutzflaeche.height()));
        // Only visible scroll areas on the current tab are checked for a horizontal scrollbar.
        for (QAbstractScrollArea* rolle :
             fenster.reiter()->currentWidget()->findChildren<QAbstractScrollArea*>())
            if (rolle->isVisible()) {
                EXPECT_FALSE(rolle->horizontalScrollBar()->isVisible()) << rolle->objectName().toStdString();
            }
        // The check uses the window's actual size.
        test::Fenster_pruefen(&fenster, t.name(), fenster.size());
    };
}

// Most cases hand the opening call to Modal, which receives a function that runs the dialog.
const Fensterfall Faelle[] = {
    {"Hauptfenster_Kalender", Reiter_zeigen(Reiter_Kalender)},
    {"Hauptfenster_Fewo", Reiter_zeigen(Reiter_FEWO)},
    {"Hauptfenster_Gast", Reiter_zeigen(Reiter_Gast)},
    {"Hauptfenster_Serienbrief", Reiter_zeigen(Reiter_SerienBrief)},
    {"Hauptfenster_Vorgaben", Reiter_zeigen(Reiter_Vorgaben)},
    {"Hauptfenster_Info", Reiter_zeigen(Reiter_Info)},
    {"Infobox", [](Bildschirm_Belegwerk& t) { t.Modal([&] { t.haupt().infobox()->exec(); }); }},
    {"Kurbeitragsrechner",
     [](Bildschirm_Belegwerk& t) {
         t.Modal([&] {
             QString ergebnis;
             // Sample dates and amounts fill the calculator's fields with text of realistic width.
             t.haupt().kurbeitragsrechner()->ShowModal_Rechner_Kurtaxe(
                 ergebnis, u"28.12.2018"_s, u"03.01.2019"_s, u"12,50"_s, u"2"_s, u"1"_s, u"0"_s, u"0"_s,
                 u"0"_s, u"0"_s, u"0"_s, QPoint(0, 0));
         });
     }},
    {"Hilfe_Kurbeitrag",
     [](Bildschirm_Belegwerk& t) {
         t.Modal([&] {
             t.haupt().kurbeitragsrechner()->hilfe()->ShowModal_Help_Kurbeitrag(QPoint(0, 0),
                                                                                t.speicher.system().Kurtaxe);
         });
     }},
    {"Feiertage",
     [](Bildschirm_Belegwerk& t) {
         t.Modal([&] { t.haupt().feiertage_dialog()->ShowModal_Feiertage_Zuweisung(0, 0); });
     }},
    {"Filter",
     [](Bildschirm_Belegwerk& t) {
         t.Modal([&] { t.haupt().filterdialog()->ShowModal_Window_Filterbedingungen_Festlegen(0, 0); });
     }},
    {"Formeleditor",
     [](Bildschirm_Belegwerk& t) {
         t.Modal([&] {
             t.haupt().formeleditor()->ShowModal_LogFormelWindow_u_Make_u_Get_Formel(0, 0, QString(), {});
         });
     }},
    {"Hilfe_Formelgenerator",
     [](Bildschirm_Belegwerk& t) {
         THilfe_Formel hilfe(Formelhilfe::Formelgenerator);
         t.Modal([&] { hilfe.Zeigen(0, 0); });
     }},
    {"Hilfe_Filterfunktionen",
     [](Bildschirm_Belegwerk& t) { t.Modal([&] { Hilfe_Filterfunktionen_zeigen(nullptr, 0, 0); }); }},
    {"Platzhalter",
     [](Bildschirm_Belegwerk& t) {
         TF_Eing dialog;
         QString formel;
         // The first standard formula with all its placeholders.
         const auto& formeln = Standardformeln();
         // Picks the first standard formula whose Var_enthalten is set; an ASSERT failure inside
         // this lambda ends only this case.
         const auto eintrag = std::find_if(formeln.begin(), formeln.end(),
                                           [](const VorgabeFormel_Var_Typ& f) { return f.Var_enthalten; });
         ASSERT_NE(eintrag, formeln.end());
         t.Modal([&] {
             dialog.ShowModal_Get_gueltige_Standardformel_incl_ZusatzEigaben(0, 0, formel, *eintrag);
         });
     }},
    {"Variablen", [](Bildschirm_Belegwerk& t) { t.Modal([&] { Variablen_Info_zeigen(nullptr, 0, 0); }); }},
    {"Saisonvorlagen",
     [](Bildschirm_Belegwerk& t) {
         // The apartment form is looked up among the main window's children.
         auto* maske = t.haupt().findChild<TFewo_Maske*>();
         ASSERT_NE(maske, nullptr);
         t.Modal([&] { maske->vorlagen_dialog()->Oeffnen(true, QPoint(0, 0)); });
     }},
    {"Hilfe_Fewopreise",
     [](Bildschirm_Belegwerk& t) {
         auto* maske = t.haupt().findChild<TFewo_Maske*>();
         ASSERT_NE(maske, nullptr);
         // This help window is shown directly, not through Modal, and checked at its own size.
         maske->hilfe()->Zeigen(QPoint(0, 0));
         test::Fenster_pruefen(maske->hilfe(), t.name(), maske->hilfe()->size());
     }},
    {"Adressenliste",
     [](Bildschirm_Belegwerk& t) {
         t.Modal([&] { t.haupt().serienbrief()->adressen()->ShowModal_AdrDr_List(0, 0); });
     }},
    {"Adressdruck",
     [](Bildschirm_Belegwerk& t) {
         t.Modal([&] {
             t.haupt().serienbrief()->adressen()->Adr_Druck().ShowModal_AdrDruck_Vorgaben(
                 t.speicher.system().Vorg_FormAdressen, 0, 0);
         });
     }},
    {"Druckausgabe",
     [](Bildschirm_Belegwerk& t) {
         TForm_SerDatAusg* liste = t.haupt().serienbrief()->liste();
         // The grid is cleared, then given a header and 30 rows with long names, so the output
         // window opens on a filled list.
         liste->Reset_Ausgabe_StringGrid_SerienFkt();
         liste->SerDatensatz_im_StringGridArray_ausgeben(u"Name;Vorname;Anreise;Abreise;Fewo"_s, u";"_s);
         for (int i = 0; i < 30; ++i)
             liste->SerDatensatz_im_StringGridArray_ausgeben(
                 u"Meier-Lüdenscheid %1;Anna;01.07.2026;15.07.2026;Haus Anker  Whg 1"_s.arg(i), u";"_s);
         t.Modal([&] { liste->ShowModal_SerDaten_Ausgabefenster_u_Init(0, 0, u"Gäste 2026"_s); });
     }},
    {"Statistik",
     [](Bildschirm_Belegwerk& t) {
         // The printer record is declared before fenster, so it is destroyed after the statistics
         // window that receives it.
         auto satz = std::make_unique<Drucker_Datei_Rec_Typ>();
         Druckervorgaben_Standard(*satz);
         const Filter_u_Summen_Rec_Typ filter = Anfangsfilter(46188);
         TStatistik fenster(filter, t.speicher.system(), *satz, t.speicher.listen(), u"{K_Name} = \"A\""_s);
         t.Modal([&] { fenster.ShowModal_Statistik_u_Init(0, 0); });
     }},
};

// Runs the case's opening function against this fixture.
TEST_P(Bildschirm_Belegwerk, FensterPasstAufEinenLaptopbildschirm) { GetParam().oeffnen(*this); }

// Each case becomes a test named by its name field; these names use only letters and underscores,
// as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Fenster, Bildschirm_Belegwerk, ::testing::ValuesIn(Faelle),
                         [](const ::testing::TestParamInfo<Fensterfall>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace bw
