/*
 * Checks the statistics window: its label texts and the two warning groups driven by the filter
 * sums, printer setup stored per section, printing with an optional information line, and modal
 * showing with its position offset. The fixture sets the printer font, installs a recording
 * printer with three printer names, fills default printer settings and remembers the start state,
 * then zeroes and fills the system defaults and creates an initial filter and an empty guest.
 * buchen adds a booking to the filter sums, and fenster builds a fresh window over the shared
 * filter, defaults, printer settings and lists, with a fixed formula text.
 */
#include "selection/ui/statistik_fenster.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "app/standardvorgaben.h"
#include "platform/drucker.h"
#include "printing/druckereinstellungen.h"
#include "storage/listen.h"
#include "support/qt_ausgaben.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

class StatistikFenster : public ::testing::Test {
protected:
    StatistikFenster() {
        // The font is set before installation, so the defaults and the remembered start state see
        // it.
        drucker.Schrift_setzen({u"Arial"_s, 10, 0, 0});
        Drucker_installieren(&drucker);
        Druckervorgaben_Standard(satz);
        Druckerstart_merken();
        vorgaben = std::make_unique<System_File_Rec_Typ>();
        Nullen(*vorgaben);
        Standardvorgaben_setzen(*vorgaben, 46000);
        filter = Anfangsfilter(46000);
        gast = std::make_unique<KundenDaten_Typ>();
        Nullen(*gast);
    }
    // Removes the global printer hook while the recording printer member still exists.
    ~StatistikFenster() override { Drucker_installieren(nullptr); }

    // Adds a booking of rent 100, extras 20, spa tax 5 with the given total costs and payments.
    void buchen(double ges_kosten, double zahlung_1, double restzahlung) {
        // Always booking 1 of the same guest; its values are added to the filter sums, so repeated
        // calls accumulate unless Stat_Summen is reset first.
        Mietzeit_Typ& b = Buchung(*gast, 1);
        // The parts add up to 100 + 20 + 5 = 125; total costs of 125 agree with them, and the
        // payments agree when 25 + 100 = 125.
        b.GesMiete = 100, b.Zuschlag = 20, b.Kurbeitr = 5, b.GesKosten = ges_kosten;
        b.Zahlung_1 = zahlung_1, b.Restzahlung = restzahlung;
        Summen_aus_gueltigen_Datensatz_aufaddieren(*gast, 1, filter);
    }

    std::unique_ptr<TStatistik> fenster() {
        return std::make_unique<TStatistik>(filter, *vorgaben, satz, listen, u"{K_Name} = \"A\""_s);
    }

    template <typename T = QWidget>
    static T* w(const TStatistik& f, const QString& name) {
        T* gefunden = f.findChild<T*>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }

    test::Testumgebung umgebung;
    Aufzeichnender_Drucker drucker{600, {u"Laser"_s, u"PDF"_s, u"Farbe"_s}};
    Drucker_Datei_Rec_Typ satz{};
    Listen listen;
    std::unique_ptr<System_File_Rec_Typ> vorgaben;
    Filter_u_Summen_Rec_Typ filter;
    std::unique_ptr<KundenDaten_Typ> gast;
};

// Case 2 books 125.01 against parts of 125, so the sum warning shows, and payments of 125 then
// also differ from the total; case 3 keeps the total at 125 but pays only 25 + 99 = 124, so only
// the payment warning shows.
TEST_F(StatistikFenster, TexteUndWarnungen) {
    const struct {
        const char* name;
        double ges_kosten, zahlung_1, restzahlung;
        bool summe, zahlungen;
    } faelle[] = {
        {"alles stimmt", 125, 25, 100, false, false},
        {"Gesamtkosten 0,01 höher", 125.01, 25, 100, true, true},
        {"nur die Zahlungen", 125, 25, 99, false, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The sums are cleared per case, so only this case's booking counts.
        filter.Stat_Summen = {};
        buchen(fall.ges_kosten, fall.zahlung_1, fall.restzahlung);
        const auto f = fenster();
        // The print button stays disabled until Init has filled the window.
        EXPECT_FALSE(w(*f, u"SB_Stat_Write_in_Print_Queue"_s)->isEnabled()) << "enabled when filled";
        // Captures Qt's own diagnostic output during Init, which must produce none.
        test::Qt_Ausgaben qt;
        f->Init();
        EXPECT_TRUE(qt.texte.isEmpty()) << qt.texte.join(u'\n').toStdString();
        EXPECT_TRUE(w(*f, u"SB_Stat_Write_in_Print_Queue"_s)->isEnabled());

        // The expected label texts come from the same text function over the window's statistics,
        // so each key names a label and its value is that label's text.
        const Statistik_Anzeige a = Statistik_Anzeigetexte(f->statistik(), listen);
        for (auto it = a.texte.begin(); it != a.texte.end(); ++it)
            EXPECT_EQ(w<QLabel>(*f, it.key())->text(), it.value()) << it.key().toStdString();
        EXPECT_EQ(w<QLabel>(*f, u"Label_Stat_GesKosten"_s)->text(), Stat_Geld(fall.ges_kosten));
        for (const char* name : {"Label_Text_Warnung_Summe", "Label_Stat_Warnung_Differenz",
                                 "Label_Stat_Warnung_Spaltensumme", "Line_Stat_Warnung_Summe"})
            EXPECT_EQ(w(*f, QString::fromUtf8(name))->isHidden(), !fall.summe) << name;
        for (const char* name : {"Label_Text_Warnung_Zahlungen", "Label_Stat_Warnung_Zahlungen"})
            EXPECT_EQ(w(*f, QString::fromUtf8(name))->isHidden(), !fall.zahlungen) << name;
        // The tooltip shows the formula with the spaces around "=" removed.
        EXPECT_EQ(w<QLabel>(*f, u"Label_Stat_Formel"_s)->toolTip(), u"{K_Name}=\"A\""_s);
        EXPECT_FALSE(w(*f, u"Label_Text_Verknuepfung"_s)->isEnabled());
        EXPECT_EQ(w<QLabel>(*f, u"Label_Stat_Drucker"_s)->text(), u"Laser"_s);
        EXPECT_EQ(w<QLabel>(*f, u"Label_Stat_Timestamp"_s)->text(), u"15.06.2026  -  10:30:00"_s);
    }
}

TEST_F(StatistikFenster, SetupSpeichertDruckerUndAusrichtungImStatistikabschnitt) {
    // A font size of 9 marks the statistics section, so the test can see that setup keeps it and
    // that the dialog opened on this section's settings.
    satz.Einstellung[Abschnitt_Statistik - 1].FontSize = 9;
    const Drucker_Datei_Rec_Typ vorher = satz;
    const struct {
        const char* name;
        bool bestaetigt;
        int index;
        quint8 ausrichtung;
        QString anzeige;
        int meldungen;
    } faelle[] = {
        {"abgebrochen", false, 0, 0, u"Laser"_s, 0},
        {"bestätigt", true, 2, 1, u"Farbe"_s, 1},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from the same settings and an empty message list.
        satz = vorher;
        umgebung.meldungen.leeren();
        drucker.dialog_bestaetigt = fall.bestaetigt;
        // The dialog answers printer 2 in landscape; only the confirmed case stores index 2 and
        // orientation 1, and the cancelled case keeps 0, 0 and "Laser".
        drucker.dialog_drucker = 2;
        drucker.dialog_ausrichtung = Ausrichtung::Querformat;
        const auto f = fenster();
        f->Init();
        w<QToolButton>(*f, u"SB_Stat_Setup"_s)->click();
        EXPECT_EQ(w(*f, u"SB_Stat_Setup"_s)->toolTip(), u"Druckerauswahl"_s);
        const Druckereinstellung_Typ& e = satz.Einstellung[Abschnitt_Statistik - 1];
        EXPECT_EQ(e.DruckerIndex, fall.index);
        EXPECT_EQ(e.Ausrichtung, fall.ausrichtung);
        EXPECT_EQ(e.FontSize, 9) << "the font stays";
        EXPECT_EQ(drucker.schrift().groesse, 9) << "the dialog opened on the section's settings";
        // The other sections keep printer index 0, so setup writes only the statistics section.
        for (int abschnitt : {1, 3, 4, 8})
            EXPECT_EQ(satz.Einstellung[abschnitt - 1].DruckerIndex, 0) << abschnitt;
        EXPECT_EQ(w<QLabel>(*f, u"Label_Stat_Drucker"_s)->text(), fall.anzeige);
        ASSERT_EQ(umgebung.meldungen.eintraege.size(), fall.meldungen);
        if (fall.meldungen) {
            EXPECT_TRUE(umgebung.meldungen.eintraege[0].text.startsWith(
                u"Die veränderten Einstellungen sind nur für diesen Abschnitt gültig!"_s));
        }
    }
}

// One booking is made so the window has sums to print.
TEST_F(StatistikFenster, DruckausgabeMitInformationszeile) {
    buchen(125, 25, 100);
    const struct {
        const char* name;
        std::optional<QString> eingabe;
        int zeilen;  // texts "Saison 2026"
    } faelle[] = {
        {"mit Informationszeile", u"Saison 2026"_s, 1},
        {"Eingabe abgebrochen", std::nullopt, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        drucker.eintraege.clear();
        umgebung.meldungen.leeren();
        // The queued input answer is the information line, and nullopt plays a cancelled input
        // box; the false answer declines the page preview.
        umgebung.meldungen.eingaben = {fall.eingabe};
        umgebung.meldungen.antworten = {false};  // no page preview
        const auto f = fenster();
        f->Init();
        w<QToolButton>(*f, u"SB_Stat_Write_in_Print_Queue"_s)->click();
        ASSERT_EQ(umgebung.meldungen.eintraege.size(), 2) << "the input box, then the preview question";
        EXPECT_EQ(umgebung.meldungen.eintraege[0].text,
                  u"   >>> Optional: Informationszeile <<<| Drucktext: |"_s);
        EXPECT_TRUE(
            umgebung.meldungen.eintraege[1].text.startsWith(u"Soll vor dem Druck eine Seitenvorschau"_s));
        int zeilen = 0, koepfe = 0;
        for (const auto& e : drucker.texte()) {
            // The information line is printed only when it was entered, while the page header
            // appears in both cases.
            zeilen += e.text == u"Saison 2026"_s;
            koepfe += e.text == u"Statistik - Summen - Kontrollausgaben"_s;
        }
        EXPECT_EQ(zeilen, fall.zeilen);
        EXPECT_GE(koepfe, 1);
        // Both cases end the print job, so a cancelled information line still prints without it.
        EXPECT_EQ(drucker.eintraege.last().art, Aufzeichnender_Drucker::Eintrag::Art::Ende);
    }
}

TEST_F(StatistikFenster, ModalMitVersatzUndOhneSchliessfeld) {
    const auto f = fenster();
    EXPECT_EQ(f->windowTitle(), u"Statistik"_s);
    EXPECT_EQ(f->size(), QSize(1079, 676));
    EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    QTimer::singleShot(0, f.get(), [&] { w<QPushButton>(*f, u"BB_Stat_Close"_s)->click(); });
    EXPECT_TRUE(f->ShowModal_Statistik_u_Init(100, 50));
    // From the requested 100, 50 the window lands at 125, 70, an offset of 25 to the right and 20
    // down.
    EXPECT_EQ(f->pos(), QPoint(125, 70));
    // No booking was made, so the part-rent sum shows zero in euros.
    EXPECT_EQ(w<QLabel>(*f, u"Label_Stat_Teilmiete"_s)->text(), u"0,00 €"_s);
}

}  // namespace
}  // namespace bw
