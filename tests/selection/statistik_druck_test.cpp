/*
 * Tests Statistik_drucken on a recording printer at 600 dpi. The fixture sets the printer to
 * landscape with Arial 10, installs it and records that state as the start state. It gives the
 * statistics section Courier New 8 on printer index 1 and builds one booking: rent 500, extras 40
 * and spa tax 10, paid as 100 plus a rest of 450. drucken() adds that booking into the start
 * filter's totals, builds the print record with a fixed time stamp and prints it. The tests then
 * find printed texts by content and check their page, font and position; the destructor uninstalls
 * the printer again.
 */
#include "selection/statistik_druck.h"

#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "app/standardvorgaben.h"
#include "platform/uhr.h"
#include "printing/druckereinstellungen.h"
#include "printing/zeilendrucker.h"
#include "storage/listen.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using Eintrag = Aufzeichnender_Drucker::Eintrag;

// On the 600 dpi recording printer in portrait the page is 4724 × 6780 pixels; with the margins
// of 10, 6, 5 and 6 mm the text area runs from x = 236 to 4606. A character of the section's
// 8-point font is 33 pixels wide and a line 66 pixels high.
constexpr int links = 236;
// Right edge of the text area, and the width of one character of the 8-point section font.
constexpr int rechts = 4606;
constexpr int zeichen = 33;
// X position of a tab stop given in millimetres from the left edge of the text area, converted to
// whole pixels at 600 dpi.
int Stopp(int mm) { return links + Pixel_ganze_mm(mm, 600); }
// Every character counts 33 pixels, so centred and right-aligned positions can be computed from
// the text length alone.
int Breite(const QString& text) { return static_cast<int>(text.size()) * zeichen; }

class Statistikdruck : public ::testing::Test {
protected:
    Statistikdruck() {
        drucker.Ausrichtung_setzen(Ausrichtung::Querformat);
        drucker.Schrift_setzen({u"Arial"_s, 10, 0, 0});
        Drucker_installieren(&drucker);
        Druckervorgaben_Standard(satz);
        // Stores the printer's current font, orientation and index as the start state that
        // printing must restore.
        Druckerstart_merken();
        // Section numbers start at 1, while the settings array starts at 0.
        Druckereinstellung_Typ& e = satz.Einstellung[Abschnitt_Statistik - 1];
        e.DruckerIndex = 1;
        e.FontName.setzen(u"Courier New"_s);
        e.FontSize = 8;

        auto gast = std::make_unique<KundenDaten_Typ>();
        Nullen(*gast);
        Mietzeit_Typ& b = Buchung(*gast, 1);
        // Rent, extras and spa tax add up to 550, which is the total that the warning cases
        // compare against.
        b.Teilmiete = 500, b.GesMiete = 500, b.Zuschlag = 40, b.Kurbeitr = 10;
        // The payment of 100 and the rest of 450 also add up to 550.
        b.Zahlung_1 = 100, b.Eingang_1 = 46000, b.Restzahlung = 450;
        b.Anreise = 46200, b.ABreise = 46207;
        gast_ = std::move(gast);
        vorgaben_ = std::make_unique<System_File_Rec_Typ>();
        Nullen(*vorgaben_);
        Standardvorgaben_setzen(*vorgaben_, 46000);
    }
    ~Statistikdruck() override { Drucker_installieren(nullptr); }

    // Prints the booking with total costs `ges_kosten`.
    void drucken(double ges_kosten, const QString& ueberschrift = {}, double restzahlung = 450,
                 const QString& formel = {}) {
        Buchung(*gast_, 1).GesKosten = ges_kosten;
        Buchung(*gast_, 1).Restzahlung = restzahlung;
        // The booking is added into a fresh start filter, so the totals come from this one
        // booking.
        Filter_u_Summen_Rec_Typ f = Anfangsfilter(46000);
        Summen_aus_gueltigen_Datensatz_aufaddieren(*gast_, 1, f);
        // The time stamp 1 June 2026, 08:15:30, reappears as the record's generation time in the
        // printout.
        Privater_Ausg_Rec_Typ r = Statistik_aufbauen(
            f, *vorgaben_, formel, Tageszahl(QDateTime(QDate(2026, 6, 1), QTime(8, 15, 30))));
        r.Global.Ueberschrift = ueberschrift;
        ASSERT_TRUE(Statistik_drucken(r, satz, listen));
    }

    // Every recorded text entry whose text equals the given string, in print order.
    QList<Eintrag> texte(const QString& text) const {
        QList<Eintrag> aus;
        for (const Eintrag& e : drucker.texte())
            if (e.text == text) aus << e;
        return aus;
    }
    // Expects exactly one match. If there is none, the failure is recorded and a default entry is
    // returned, so callers do not crash.
    Eintrag text(const QString& t) const {
        const QList<Eintrag> e = texte(t);
        EXPECT_EQ(e.size(), 1) << t.toStdString();
        return e.value(0);
    }
    // The texts of the line that begins with `anfang` at the left edge, by x.
    std::map<int, std::string> zeile(const QString& anfang) const {
        // The line is identified by the page and y position of the single entry with that text.
        // Entries on the same line are keyed by their x position.
        const Eintrag erstes = text(anfang);
        std::map<int, std::string> aus;
        for (const Eintrag& e : drucker.texte())
            if (e.seite == erstes.seite && e.punkte[0].y() == erstes.punkte[0].y())
                aus[e.punkte[0].x()] = e.text.toStdString();
        return aus;
    }

    test::Testumgebung umgebung;
    // Two printer names are given, so section index 1 selects the second one.
    Aufzeichnender_Drucker drucker{600, {u"Laser"_s, u"PDF"_s}};
    Drucker_Datei_Rec_Typ satz{};
    Listen listen;
    std::unique_ptr<KundenDaten_Typ> gast_;
    std::unique_ptr<System_File_Rec_Typ> vorgaben_;
};

TEST_F(Statistikdruck, KopfUndFussAufJederSeite) {
    // A formula of 4000 characters makes two pages; a font of 12 points prints with 8.
    satz.Einstellung[Abschnitt_Statistik - 1].FontSize = 12;
    // Worked count: 4000 characters at 132 per line need 31 lines (30 × 132 = 3960, plus 40). With
    // the caption on its own line that makes the 32 counted below.
    drucken(550, {}, 450, QString(4000, u'x'));
    int formelzeilen = 0;
    for (const Eintrag& e : drucker.texte()) {
        if (!e.text.startsWith(u"Formel:"_s) && !e.text.startsWith(u"xxx"_s)) continue;
        ++formelzeilen;
        EXPECT_EQ(e.schrift.groesse, 8);
    }
    EXPECT_EQ(formelzeilen, 32) << "the caption alone, cut at its blanks, then 132 characters a line";
    EXPECT_EQ(drucker.titel, u"Programm: Vermietung u. Verwaltung"_s);
    // The last recorded entry is the end of the print job.
    EXPECT_EQ(drucker.eintraege.last().art, Eintrag::Art::Ende);
    ASSERT_EQ(drucker.seiten(), 2);
    const QList<Eintrag> koepfe = texte(u"Statistik - Summen - Kontrollausgaben"_s);
    ASSERT_EQ(koepfe.size(), 2);
    for (int seite = 1; seite <= 2; ++seite) {
        SCOPED_TRACE(seite);
        const Eintrag& kopf = koepfe[seite - 1];
        EXPECT_EQ(kopf.seite, seite);
        EXPECT_EQ(kopf.schrift,
                  (Druckerschrift{u"Arial"_s, 14, 0x808080, Stil_Fett | Stil_Kursiv | Stil_Unterstrichen}));
        // Centred two header heights above the text area, which begins at 6 mm plus 1.5 heights.
        EXPECT_EQ(kopf.punkte[0], QPoint(links + 2185 - 37 * 58 / 2, 142 + 174 - 2 * 116));

        const Eintrag nummer = text(u"Seite "_s + QString::number(seite));
        const Eintrag stand = texte(u"Ausgabestand: 15.06.2026     Zeit: 10:30:00"_s).value(seite - 1);
        EXPECT_EQ(nummer.seite, seite);
        EXPECT_EQ(nummer.schrift, (Druckerschrift{u"Arial"_s, 8, 0x808080, 0}));
        EXPECT_EQ(stand.seite, seite);
        EXPECT_EQ(stand.punkte[0].x(), links);
        EXPECT_EQ(nummer.punkte[0].y(), stand.punkte[0].y());
    }
    const QList<Eintrag> programm = texte(u"Programm: Vermietung u. Verwaltung"_s);
    ASSERT_EQ(programm.size(), 2);
    // Right-aligned on the portrait page, though the section is set to landscape.
    EXPECT_EQ(programm[0].punkte[0].x(), rechts - 34 * 33);
}

// Each item of a line is placed at a tab stop in millimetres. Labels start at the stop, while
// amounts are right-aligned so that they end at it.
TEST_F(Statistikdruck, ZeilenAnIhrenTabstopps) {
    drucken(550, u"Saison 2026"_s);
    const Eintrag zeitpunkt =
        text(u"Generierungszeitpunkt dieses Datensatzes (Time-Stamp):   01.06.2026  -  08:15:30"_s);
    EXPECT_EQ(zeitpunkt.schrift, (Druckerschrift{u"Courier New"_s, 8, 0, 0}));
    // Centred on the stop at 87 mm: the text starts half its width to the left of it.
    EXPECT_EQ(zeitpunkt.punkte[0].x(), Stopp(87) - Breite(zeitpunkt.text) / 2);
    EXPECT_EQ(text(u"Saison 2026"_s).punkte[0].x(), Stopp(87) - Breite(u"Saison 2026"_s) / 2);

    const Eintrag titel = text(u">>>>>>>>>> Aktuelle Umsätze <-> akt. Zahlungsstände <<<<<<<<<<"_s);
    EXPECT_EQ(titel.schrift.stil, Stil_Unterstrichen);

    EXPECT_EQ(zeile(u"Berücksichtigte Ferienwohnungen:"_s),
              (std::map<int, std::string>{{links, "Berücksichtigte Ferienwohnungen:"},
                                          {Stopp(48), "Alle Ferienwohnungen"},
                                          {Stopp(108), " Buchungszeiten im Zeitraum: "},
                                          {Stopp(150), "gesamter Zeitraum"}}));
    // For example, "500,00 €" has 8 characters, so it starts at Stopp(37) − 264 to end at the 37
    // mm stop.
    EXPECT_EQ(zeile(u"Teilmiete:"_s), (std::map<int, std::string>{{links, "Teilmiete:"},
                                                                  {Stopp(37) - 8 * zeichen, "500,00 €"},
                                                                  {Stopp(50), "Gesamtmiete: "},
                                                                  {Stopp(88) - 8 * zeichen, "500,00 €"},
                                                                  {Stopp(97), "|"},
                                                                  {Stopp(105), "Zahlung A: "},
                                                                  {Stopp(145) - 8 * zeichen, "100,00 €"},
                                                                  {Stopp(165) - 8 * zeichen, "100,00 €"},
                                                                  {Stopp(185) - 6 * zeichen, "0,00 €"}}));
    // The control row sums the payments.
    EXPECT_EQ(zeile(u"Summe:"_s)[Stopp(145) - 8 * zeichen], "550,00 €");
    EXPECT_EQ(zeile(u"Gesamtmiete - Netto: "_s),
              (std::map<int, std::string>{{links, "Gesamtmiete - Netto: "},
                                          {Stopp(50) - 8 * zeichen, "467,29 €"},
                                          {Stopp(72), "Zuschläge - Netto: "},
                                          {Stopp(112) - 7 * zeichen, "33,61 €"},
                                          {Stopp(140), "Summe - Netto: "},
                                          {Stopp(185) - 8 * zeichen, "500,90 €"}}));
    // The 62,50 € in this row is 12.50 % of the 500,00 € rent.
    EXPECT_EQ(zeile(u"Vermietungen:"_s), (std::map<int, std::string>{{links, "Vermietungen:"},
                                                                     {Stopp(38) - zeichen, "1"},
                                                                     {Stopp(50), "Service Netto: "},
                                                                     {Stopp(90) - 9 * zeichen, "(12,50 %)"},
                                                                     {Stopp(110) - 7 * zeichen, "62,50 €"},
                                                                     {Stopp(128), "Mietumsatz: "},
                                                                     {Stopp(167) - 8 * zeichen, "500,00 €"},
                                                                     {Stopp(185) - 6 * zeichen, "5,51 €"}}));

    // Eight lines for remarks across the text area.
    int linien = 0;
    // Counts one-pixel lines that run across the whole text area at any height.
    for (const Eintrag& e : drucker.eintraege)
        if (e.art == Eintrag::Art::Linie && e.stift.breite == 1 &&
            e.punkte == QList<QPoint>{{links, e.punkte[0].y()}, {rechts, e.punkte[0].y()}})
            ++linien;
    EXPECT_EQ(linien, 8);
    // The printer is back in its start state.
    EXPECT_EQ(drucker.schrift(), (Druckerschrift{u"Arial"_s, 10, 0, 0}));
    // Orientation, font and printer index are restored, even though the statistics section printed
    // in portrait on printer 1.
    EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::Querformat);
    EXPECT_EQ(drucker.Druckerindex(), 0);
}

// The column-sum warning compares the total costs with rent plus extras plus spa tax. The control
// warning compares them with the payments, which are 100 plus the rest.
TEST_F(Statistikdruck, WarnzeileNurWennEtwasNichtStimmt) {
    // Rent, extras and spa tax make 550, the payments 100 and the rest.
    const struct {
        const char* name;
        double ges_kosten, restzahlung;
        const char* warnung;  // empty: no warning line
    } faelle[] = {
        {"alles stimmt", 550, 450, ""},
        {"Gesamtkosten 0,01 höher", 550.01, 450,
         ">>Warnung! Spaltensumme = 550,00 €  (-0,01 €)          >> Warnung! Gesamtkosten - Kontrollsumme = "
         "0,01 €"},
        {"nur die Spalten", 550.01, 450.01, ">>Warnung! Spaltensumme = 550,00 €  (-0,01 €)"},
        {"nur die Zahlungen", 550, 449, "          >> Warnung! Gesamtkosten - Kontrollsumme = 1,00 €"},
        {"Zahlungen innerhalb der weiteren Toleranz", 550.0005, 450,
         ">>Warnung! Spaltensumme = 550,00 €  (0,00 €)"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Clears the recorded entries so that each case looks only at its own printout.
        drucker.eintraege.clear();
        drucken(fall.ges_kosten, {}, fall.restzahlung);
        const Eintrag kontrolle = text(u"Kontrollsumme: "_s);
        QStringList warnungen;
        for (const Eintrag& e : drucker.texte())
            if (e.text.contains(u"Warnung"_s)) warnungen << e.text;
        EXPECT_EQ(warnungen.join(u'|').toStdString(), fall.warnung);
        for (const Eintrag& e : drucker.texte())
            if (e.text.contains(u"Warnung"_s)) {
                EXPECT_EQ(e.punkte[0].x(), links);
                // 66 pixels is one line of the 8-point font, so the warnings sit on the line below
                // the control row.
                EXPECT_EQ(e.punkte[0].y(), kontrolle.punkte[0].y() + 66) << "the line below the control row";
            }
    }
}

// When the print job cannot begin, Statistik_drucken returns false, prints nothing and still
// restores the printer's start font and orientation.
TEST_F(Statistikdruck, OhneDruckbeginnNichtsGedruckt) {
    drucker.beginn_scheitert = true;
    Filter_u_Summen_Rec_Typ f;
    EXPECT_FALSE(Statistik_drucken(Statistik_aufbauen(f, *vorgaben_, {}, 46000), satz, listen));
    EXPECT_TRUE(drucker.texte().isEmpty());
    EXPECT_EQ(drucker.schrift(), (Druckerschrift{u"Arial"_s, 10, 0, 0}));
    EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::Querformat);
}

}  // namespace
}  // namespace bw
