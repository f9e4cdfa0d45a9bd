/*
 * Tests Saisonberechnung, which builds a day map of price slots for one apartment and year from
 * the year before, the year itself and the year after. It turns stays into up to 30 sections with
 * totals and a first-night surcharge, formats the computation panel and recomputes from mask
 * texts. The fixture writes three apartments through the storage layer s, and b works on that same
 * storage. So building a map or computing a stay can leave an apartment loaded in s.fewo(), which
 * the tests check. Warnings are collected in umgebung.meldungen; they are cleared after setup and
 * before each checked call.
 */
#include "bookings/saisonberechnung.h"

#include <gtest/gtest.h>

#include <QDate>
#include <vector>

#include "apartments/saison.h"
#include "platform/uhr.h"
#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// The warning expected once for each section that has no price.
const QString Keine_Preise =
    u"Für diesen Bereich existieren noch keine Tagespreise!\r\n\rBitte geben Sie diese für die aktuelle "
    u"Ferienwohnung ein!"_s;

// Day number of a date, for arrival and departure arguments.
double Tag(int j, int m, int t) { return Tageszahl(QDate(j, m, t)); }
// Day number inside the map of 2026.
int Kartentag(int j, int m, int t) { return static_cast<int>(QDate(2026, 1, 1).daysTo(QDate(j, m, t))) + 1; }

// One price row. nr is the row number inside that year's table, vom is the first night and bis the
// day after the last night. delta is the surcharge that a stay starting in this row adds; "Sommer"
// with delta 25 gives a surcharge of 25,00.
struct Zeile {
    int jahr;  // year of the price table holding the row
    int nr;
    QString name;
    QDate vom;
    QDate bis;
    double preis;
    double delta;
};

// Apartments written through the storage layer onto a temporary drive (today 15.06.2026,
// so the price tables cover 2025..2045).
class Saisonberechnung_Test : public SpeicherTest {
protected:
    Saisonberechnung_Test() {
        // Apartment A spans three tables and holds one row priced 0, two gaps, the overlap "Messe"
        // inside "Herbst", and a "Winter" row in 2026 with the same name and price as row 1 of
        // 2025 but a different delta.
        wohnung_a =
            Anlegen(u"Wohnung A"_s,
                    {
                        {2025, 1, u"Winter"_s, {2025, 12, 1}, {2026, 1, 5}, 50, 10},
                        {2026, 1, u"Januar"_s, {2026, 1, 5}, {2026, 2, 1}, 55, 5},
                        {2026, 2, u"Winter"_s, {2026, 2, 1}, {2026, 3, 1}, 50, 99},
                        {2026, 3, u"Nebensaison"_s, {2026, 3, 1}, {2026, 4, 1}, 0, 0},
                        {2026, 4, u"Ostern"_s, {2026, 4, 1}, {2026, 4, 15}, 90, 0},
                        // no row from 15.04. to 01.05.
                        {2026, 5, u"Mai"_s, {2026, 5, 1}, {2026, 6, 1}, 70, 30},
                        {2026, 6, u"Sommer"_s, {2026, 6, 1}, {2026, 7, 1}, 80, 25},
                        {2026, 7, u"Hochsommer"_s, {2026, 7, 1}, {2026, 9, 1}, 120, 40},
                        {2026, 8, u"Herbst"_s, {2026, 9, 1}, {2026, 11, 1}, 65, 15},
                        {2026, 9, u"Messe"_s, {2026, 10, 15}, {2026, 10, 20}, 150, 0},  // overlaps "Herbst"
                        // no row in November
                        {2026, 10, u"Advent"_s, {2026, 12, 1}, {2027, 1, 1}, 60, 20},
                        {2027, 1, u"Neujahr"_s, {2027, 1, 1}, {2027, 2, 1}, 70, 35},
                        {2027, 2, u"Februar"_s, {2027, 2, 1}, {2027, 4, 1}, 40, 0},
                    });
        // Apartment B has one row for all of 2026, ending on 01.01.2027 because the end date is
        // exclusive.
        wohnung_b = Anlegen(u"Wohnung B"_s, {{2026, 1, u"Ganzjahr"_s, {2026, 1, 1}, {2027, 1, 1}, 100, 0}});

        // One-night seasons with one-night gaps: S1..S15 (table 2025) from 01.03.2026 on,
        // T1..T15 (table 2026) from 31.03.2026 on; they fill all 30 slots, so "Extra" finds none.
        std::vector<Zeile> viele;
        for (int i = 1; i <= 15; ++i) {
            // Row i of S falls on day 2(i-1) after 01.03.2026, so S1 is 01.03. and S15 is 29.03.,
            // with a free night after each.
            const QDate s = QDate(2026, 3, 1).addDays(2 * (i - 1));
            viele.push_back({2025, i, u"S%1"_s.arg(i), s, s.addDays(1), 10.0 * i, double(i)});
            const QDate t = QDate(2026, 3, 31).addDays(2 * (i - 1));
            viele.push_back({2026, i, u"T%1"_s.arg(i), t, t.addDays(1), 200.0 + i, 0});
        }
        // "Extra" sits in the 2027 table but covers 1 and 2 May 2026. All slots are taken by then,
        // so it gets none.
        viele.push_back({2027, 1, u"Extra"_s, {2026, 5, 1}, {2026, 5, 3}, 999, 0});
        wohnung_viele = Anlegen(u"Viele"_s, viele);

        // Saving in the constructor may leave messages; clearing them makes each test see only its
        // own warnings.
        umgebung.meldungen.leeren();
    }

    qint32 Anlegen(const QString& name, const std::vector<Zeile>& zeilen) {
        // Clearing the working copy first gives each apartment a fresh record. The FeWo_Key read
        // after saving is the key the save assigned.
        s.Arbeitskopie_leeren(Art_Fewo);
        Haus_Fewo_DatenRec_Typ& f = s.fewo();
        f.Fewo.HausName.setzen(u"Haus"_s);
        f.Fewo.FewoName.setzen(name);
        for (const Zeile& z : zeilen) {
            // Jahr_Slot_suchen picks the table that holds the row's year, and Preisgruppe
            // addresses row nr in that table.
            PGr_Zeile_Typ& pgr = Preisgruppe(Jahrsatz(f, Jahr_Slot_suchen(f, z.jahr)), z.nr);
            pgr.Zeitraum.setzen(z.name);
            pgr.Vom = Tageszahl(z.vom);
            pgr.Bis = Tageszahl(z.bis);
            pgr.Preis = z.preis;
            pgr.Delta = z.delta;
        }
        EXPECT_TRUE(s.Satz_speichern(Art_Fewo));
        return f.FeWo_Key;
    }

    // Messages of any other kind get a prefix, so comparing against pure warning texts fails if
    // the kind is wrong.
    QStringList warnungen() const {
        QStringList texte;
        for (const auto& e : umgebung.meldungen.eintraege)
            texte << (e.art == Meldungsart::Warnung ? e.text : u"(keine Warnung) "_s + e.text);
        return texte;
    }

    qint32 wohnung_a = 0;
    qint32 wohnung_b = 0;
    qint32 wohnung_viele = 0;
    // b takes the fixture's storage s, so its loading is visible through s.fewo().
    Saisonberechnung b{s};
};

// ------------------------------------------------------------------ season day map

TEST_F(Saisonberechnung_Test, KarteAusDreiJahrestabellen) {
    s.Arbeitskopie_leeren(Art_Fewo);
    // Building the map loads the apartment into the cleared working copy, and it stays loaded
    // afterwards.
    ASSERT_TRUE(b.Saisonkarte_aufbauen(wohnung_a, 2026));
    EXPECT_EQ(s.fewo().FeWo_Key, wohnung_a);  // the apartment stays loaded
    const Jahres_Saisonzeiten_Typ& k = b.Karte();
    EXPECT_EQ(k.Akt_FeWo_ID, wohnung_a);
    EXPECT_EQ(k.Jahr, 2026);

    // Row 1 of the year before, clipped to 01.01.: slot 1, days 1..4.
    EXPECT_EQ(k.Slot(1), (Saison_PreisGr_Typ{u"Winter"_s, 50, 10, 1, 1, true}));
    // Day 1 of the map is 01.01.2026. "Winter" of 2025 ends before 05.01., so days 1 to 4 are slot
    // 1 and day 5 is "Januar" in slot 2.
    EXPECT_EQ(k.Tag(1), 1);
    EXPECT_EQ(k.Tag(4), 1);
    EXPECT_EQ(k.Tag(5), 2);
    // "Winter" of 2026 shares slot 1 (same name and price); its surcharge 99 is not taken.
    EXPECT_EQ(k.Tag(Kartentag(2026, 2, 10)), 1);
    // The price-0 slot of "Nebensaison" was taken over by "Ostern", for March as well.
    EXPECT_EQ(k.Slot(3), (Saison_PreisGr_Typ{u"Ostern"_s, 90, 0, 2, 4, true}));
    // "Ostern" took over the slot of the price-0 row "Nebensaison" along with its days, so March
    // days also point to slot 3.
    EXPECT_EQ(k.Tag(Kartentag(2026, 3, 10)), 3);
    // Gap, overlap, and the end day of "Messe" that belongs to "Herbst" again.
    EXPECT_EQ(k.Tag(Kartentag(2026, 4, 15)), 0);
    EXPECT_EQ(k.Tag(Kartentag(2026, 10, 14)), 7);
    EXPECT_EQ(k.Tag(Kartentag(2026, 10, 15)), -1);
    EXPECT_EQ(k.Tag(Kartentag(2026, 10, 19)), -1);
    EXPECT_EQ(k.Tag(Kartentag(2026, 10, 20)), 7);
    EXPECT_EQ(k.Tag(Kartentag(2026, 11, 1)), 0);
    // Rows of the next year's table; the map ends on 02.03.2027.
    EXPECT_EQ(k.Slot(10), (Saison_PreisGr_Typ{u"Neujahr"_s, 70, 35, 3, 1, false}));
    // 31.12. is "Advent" in slot 9. The slots follow the rows as met: 1 Winter, 2 Januar, 3
    // Ostern, 4 Mai, 5 Sommer, 6 Hochsommer, 7 Herbst, 8 Messe, 9 Advent, 10 Neujahr, 11 Februar.
    EXPECT_EQ(k.Tag(Kartentag(2026, 12, 31)), 9);
    EXPECT_EQ(k.Tag(Kartentag(2027, 1, 1)), 10);
    // The map has 365 + 31 + 28 + 2 = 426 days, so its last day is 02.03.2027, which falls in
    // "Februar" (slot 11). Slot 12 is never used.
    EXPECT_EQ(Kartentag(2027, 3, 2), Saison_Jahrestage);
    EXPECT_EQ(k.Tag(Saison_Jahrestage), 11);
    EXPECT_EQ(k.Slot(12), Saison_PreisGr_Typ{});
}

TEST_F(Saisonberechnung_Test, KarteOhneFreienSlotLaesstDieZeileWeg) {
    // S1 to S15 take slots 1 to 15 and T1 to T15 take slots 16 to 30. With no slot left for
    // "Extra", its two days stay 0.
    ASSERT_TRUE(b.Saisonkarte_aufbauen(wohnung_viele, 2026));
    const Jahres_Saisonzeiten_Typ& k = b.Karte();
    EXPECT_EQ(k.Slot(1).Name, u"S1"_s);
    EXPECT_EQ(k.Slot(16).Name, u"T1"_s);
    EXPECT_EQ(k.Slot(30).Name, u"T15"_s);
    EXPECT_EQ(k.Tag(Kartentag(2026, 5, 1)), 0);
    EXPECT_EQ(k.Tag(Kartentag(2026, 5, 2)), 0);
}

TEST_F(Saisonberechnung_Test, ZeileBisNeujahrNimmtEinenSlotOhneTage) {
    // "Ganzjahr" of 2026 ends on 01.01.2027: in the map of 2027 it is met but covers no day.
    ASSERT_TRUE(b.Saisonkarte_aufbauen(wohnung_b, 2027));
    // The row is met and gets slot 1, but every day of the 2027 map stays 0.
    EXPECT_EQ(b.Karte().Slot(1), (Saison_PreisGr_Typ{u"Ganzjahr"_s, 100, 0, 2, 1, false}));
    EXPECT_EQ(b.Karte().JahresTag, (std::array<qint8, Saison_Jahrestage>{}));
}

TEST_F(Saisonberechnung_Test, KarteBleibtLeerOhneWohnungOderJahr) {
    // A valid map is built first and apartment B is loaded, so the checks show that a failing call
    // empties the map and leaves storage untouched.
    ASSERT_TRUE(b.Saisonkarte_aufbauen(wohnung_a, 2026));
    s.Satz_laden_per_Schluessel(Art_Fewo, wohnung_b);
    struct Fall {
        const char* name;
        qint32 key;
        int jahr;
    };
    const Fall faelle[] = {{"Schlüssel 0", 0, 2026}, {"Jahr 0", wohnung_a, 0}, {"unbekannt", 4711, 2026}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(b.Saisonkarte_aufbauen(f.key, f.jahr));
        EXPECT_EQ(b.Karte(), Jahres_Saisonzeiten_Typ{});
        EXPECT_EQ(s.fewo().FeWo_Key, wohnung_b);
    }
}

// ------------------------------------------------------------------ computing a stay

struct Abschnitt_Erw {
    QString name;
    QString naechte;
    QString preis;
    QString summe;
};

struct Fall {
    const char* name;
    QDate an;
    QDate ab;
    std::vector<Abschnitt_Erw> abschnitte;
    QString naechte;
    QString teilmiete;
    QString diff;
    QString gesamt;
    int warnungen;
};

TEST_F(Saisonberechnung_Test, AufenthalteBerechnen) {
    // Name shown for a section whose nights have no price.
    const QString f0 = u"????"_s;
    const Fall faelle[] = {
        {"Juni hat 30 Nächte",
         {2026, 6, 1},
         {2026, 7, 1},
         {{u"Sommer"_s, u"30"_s, u"80,00"_s, u"2.400,00"_s}},
         u"30"_s,
         u"2.400,00"_s,
         u"25,00"_s,
         u"2.425,00"_s,
         0},
        {"Abreise vor Anreise",
         {2026, 7, 1},
         {2026, 6, 1},
         {{u"Sommer"_s, u"30"_s, u"80,00"_s, u"2.400,00"_s}},
         u"30"_s,
         u"2.400,00"_s,
         u"25,00"_s,
         u"2.425,00"_s,
         0},
        {"Saisonwechsel",
         {2026, 6, 30},
         {2026, 7, 2},
         {{u"Sommer"_s, u"1"_s, u"80,00"_s, u"80,00"_s}, {u"Hochsommer"_s, u"1"_s, u"120,00"_s, u"120,00"_s}},
         u"2"_s,
         u"200,00"_s,
         u"25,00"_s,
         u"225,00"_s,
         0},
        {"Anreise gleich Abreise", {2026, 6, 10}, {2026, 6, 10}, {}, {}, {}, {}, u"0,00"_s, 0},
        {"Jahreswechsel",
         {2026, 12, 28},
         {2027, 1, 3},
         {{u"Advent"_s, u"4"_s, u"60,00"_s, u"240,00"_s}, {u"Neujahr"_s, u"2"_s, u"70,00"_s, u"140,00"_s}},
         u"6"_s,
         u"380,00"_s,
         u"20,00"_s,
         u"400,00"_s,
         0},
        {"Vorjahreszeile",
         {2026, 1, 2},
         {2026, 1, 7},
         {{u"Winter"_s, u"3"_s, u"50,00"_s, u"150,00"_s}, {u"Januar"_s, u"2"_s, u"55,00"_s, u"110,00"_s}},
         u"5"_s,
         u"260,00"_s,
         u"10,00"_s,
         u"270,00"_s,
         0},
        {"geteilter Slot behält ersten Zuschlag",
         {2026, 2, 10},
         {2026, 2, 12},
         {{u"Winter"_s, u"2"_s, u"50,00"_s, u"100,00"_s}},
         u"2"_s,
         u"100,00"_s,
         u"10,00"_s,
         u"110,00"_s,
         0},
        {"Preis-0-Slot übernommen",
         {2026, 3, 10},
         {2026, 3, 12},
         {{u"Ostern"_s, u"2"_s, u"90,00"_s, u"180,00"_s}},
         u"2"_s,
         u"180,00"_s,
         u"0,00"_s,
         u"180,00"_s,
         0},
        {"Zuschlag nur aus Abschnitt 1",
         {2026, 4, 29},
         {2026, 5, 3},
         {{f0, u"2"_s, u"0,00"_s, u"0,00"_s}, {u"Mai"_s, u"2"_s, u"70,00"_s, u"140,00"_s}},
         u"4"_s,
         u"140,00"_s,
         u"0,00"_s,
         u"140,00"_s,
         1},
        {"Überlappung und Lücke",
         {2026, 10, 18},
         {2026, 11, 3},
         {{f0, u"2"_s, u"0,00"_s, u"0,00"_s},
          {u"Herbst"_s, u"12"_s, u"65,00"_s, u"780,00"_s},
          {f0, u"2"_s, u"0,00"_s, u"0,00"_s}},
         u"16"_s,
         u"780,00"_s,
         u"0,00"_s,
         u"780,00"_s,
         2},
        {"nur Nächte ohne Preis",
         {2026, 11, 20},
         {2026, 11, 22},
         {{f0, u"2"_s, u"0,00"_s, u"0,00"_s}},
         u"2"_s,
         u"0,00"_s,
         {},
         u"0,00"_s,
         1},
        {"über Tag 426 hinaus",
         {2026, 12, 1},
         {2027, 3, 10},
         {{u"Advent"_s, u"31"_s, u"60,00"_s, u"1.860,00"_s},
          {u"Neujahr"_s, u"31"_s, u"70,00"_s, u"2.170,00"_s},
          {u"Februar"_s, u"30"_s, u"40,00"_s, u"1.200,00"_s}},
         u"92"_s,
         u"5.230,00"_s,
         u"20,00"_s,
         u"5.250,00"_s,
         0},
    };
    // Each case computes slot 1 of apartment A and compares all 30 sections, the totals and the
    // warnings.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Messages are cleared per case so each warning count belongs to that stay alone.
        umgebung.meldungen.leeren();
        const InfoRec_Berechn_Gast_Tage_Preise_Typ e =
            b.Aufenthalt_berechnen(1, wohnung_a, Tageszahl(f.an), Tageszahl(f.ab));
        for (int i = 1; i <= Berechnungs_Abschnitte; ++i) {
            SCOPED_TRACE(i);
            const Berechn_Abschnitt_Typ& a = e.Abschnitt(i);
            // Sections beyond the expected ones must be unused and carry empty texts.
            if (i > static_cast<int>(f.abschnitte.size())) {
                EXPECT_FALSE(a.Belegt);
                EXPECT_TRUE(a.Preisgr_Name.isEmpty() && a.Anz_Naechte_Str.isEmpty());
                continue;
            }
            const Abschnitt_Erw& x = f.abschnitte[static_cast<std::size_t>(i - 1)];
            EXPECT_TRUE(a.Belegt);
            EXPECT_EQ(a.Preisgr_Name, x.name);
            EXPECT_EQ(a.Anz_Naechte_Str, x.naechte);
            EXPECT_EQ(a.TagesPreis_Str, x.preis);
            EXPECT_EQ(a.Summe_Preis_Str, x.summe);
        }
        EXPECT_EQ(e.Ges_Naechte_Str, f.naechte);
        EXPECT_EQ(e.Ges_Teilmiete_Str, f.teilmiete);
        EXPECT_EQ(e.Diff_1te_Nacht_Str, f.diff);
        EXPECT_EQ(e.Ges_Preis_Str, f.gesamt);
        // The count of expected warnings equals the number of sections without price. For example,
        // "Überlappung und Lücke" has two such sections of two nights each, the overlap of 18 and
        // 19 October and the gap of 1 and 2 November, and gets two warnings.
        EXPECT_EQ(warnungen(), QStringList(QList<QString>(f.warnungen, Keine_Preise)));
    }
}

TEST_F(Saisonberechnung_Test, MehrAlsDreissigAbschnitteLandenImLetzten) {
    // 60 nights of alternating season and gap: sections 1..29 as met, section 30 restarted at
    // every further change and holding the last gap night only.
    const InfoRec_Berechn_Gast_Tage_Preise_Typ e =
        b.Aufenthalt_berechnen(1, wohnung_viele, Tag(2026, 3, 1), Tag(2026, 4, 30));
    // Odd sections hold S1 to S15 (S15 in section 29) and even sections hold the gap nights.
    for (int i = 1; i <= 29; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e.Abschnitt(i).Preisgr_Name, i % 2 ? u"S%1"_s.arg((i + 1) / 2) : u"????"_s);
        EXPECT_EQ(e.Abschnitt(i).Anz_Naechte_Str, u"1"_s);
    }
    EXPECT_EQ(e.Abschnitt(30).Preisgr_Name, u"????"_s);
    EXPECT_EQ(e.Abschnitt(30).Anz_Naechte_Str, u"1"_s);
    // The totals cover only what the sections hold at the end. The T nights were restarted out of
    // section 30, so there are 30 nights and a partial rent of 10 + 20 + … + 150 = 1.200,00. The
    // surcharge 1,00 is S1's delta.
    EXPECT_EQ(e.Ges_Naechte_Str, u"30"_s);
    EXPECT_EQ(e.Ges_Teilmiete_Str, u"1.200,00"_s);  // S1..S15
    EXPECT_EQ(e.Diff_1te_Nacht_Str, u"1,00"_s);
    EXPECT_EQ(e.Ges_Preis_Str, u"1.201,00"_s);
    EXPECT_EQ(warnungen().size(), 30);  // one for each gap night
}

TEST_F(Saisonberechnung_Test, ZeileOhneFreienSlotGiltAlsOhnePreis) {
    const InfoRec_Berechn_Gast_Tage_Preise_Typ e =
        b.Aufenthalt_berechnen(1, wohnung_viele, Tag(2026, 5, 1), Tag(2026, 5, 3));
    EXPECT_EQ(e.Abschnitt(1).Preisgr_Name, u"????"_s);
    EXPECT_FALSE(e.Abschnitt(2).Belegt);
    EXPECT_EQ(e.Ges_Preis_Str, u"0,00"_s);
    EXPECT_EQ(warnungen(), QStringList{Keine_Preise});
}

TEST_F(Saisonberechnung_Test, FremdeWohnungLaesstDieKarteStehen) {
    // The stored map belongs to apartment B and year 2026.
    ASSERT_TRUE(b.Saisonkarte_aufbauen(wohnung_b, 2026));
    const Jahres_Saisonzeiten_Typ kalender = b.Karte();

    const InfoRec_Berechn_Gast_Tage_Preise_Typ e =
        b.Aufenthalt_berechnen(1, wohnung_a, Tag(2026, 6, 1), Tag(2026, 6, 3));
    EXPECT_EQ(e.Abschnitt(1).Preisgr_Name, u"Sommer"_s);
    EXPECT_EQ(b.Karte(), kalender);
    EXPECT_EQ(s.fewo().FeWo_Key, wohnung_a);

    // Another year of the same apartment: likewise.
    const InfoRec_Berechn_Gast_Tage_Preise_Typ f =
        b.Aufenthalt_berechnen(1, wohnung_b, Tag(2027, 6, 1), Tag(2027, 6, 3));
    // B's only row is in 2026, so the nights of 2027 have no price.
    EXPECT_EQ(f.Abschnitt(1).Preisgr_Name, u"????"_s);
    EXPECT_EQ(b.Karte(), kalender);

    // The map of the stay itself is used as it is, without loading the apartment again.
    s.Satz_laden_per_Schluessel(Art_Fewo, wohnung_a);
    const InfoRec_Berechn_Gast_Tage_Preise_Typ g =
        b.Aufenthalt_berechnen(1, wohnung_b, Tag(2026, 6, 1), Tag(2026, 6, 3));
    // B in 2026 matches the stored map, so the map is used while A stays loaded: 2 nights × 100 =
    // 200,00.
    EXPECT_EQ(g.Ges_Preis_Str, u"200,00"_s);
    EXPECT_EQ(s.fewo().FeWo_Key, wohnung_a);
}

// ------------------------------------------------------------------ computation panel

TEST_F(Saisonberechnung_Test, AnzeigeZeigtVierAbschnitteUndDieSummen) {
    // S1, gap, S2, gap, S3: five sections, the fifth only in the totals.
    const Berechnungsanzeige a = b.Berechnung_anzeigen(2, wohnung_viele, Tag(2026, 3, 6), Tag(2026, 3, 1));
    // The panel's keys come back sorted, so it must hold exactly the label names.
    EXPECT_EQ(a.keys(), [] {
        QStringList namen = Berechnungs_Labels();
        namen.sort();
        return namen;
    }());
    const Berechnungsanzeige erwartet{
        {u"Label_Saison_A"_s, u"S1"_s},          {u"Label_Saison_B"_s, u"????"_s},
        {u"Label_Saison_C"_s, u"S2"_s},          {u"Label_Saison_D"_s, u"????"_s},
        {u"Label_Naechte_A"_s, u"1"_s},          {u"Label_Naechte_B"_s, u"1"_s},
        {u"Label_Naechte_C"_s, u"1"_s},          {u"Label_Naechte_D"_s, u"1"_s},
        {u"Label_E_Preis_A"_s, u"10,00"_s},      {u"Label_E_Preis_B"_s, u"0,00"_s},
        {u"Label_E_Preis_C"_s, u"20,00"_s},      {u"Label_E_Preis_D"_s, u"0,00"_s},
        {u"Label_Preis_A"_s, u"10,00"_s},        {u"Label_Preis_B"_s, u"0,00"_s},
        {u"Label_Preis_C"_s, u"20,00"_s},        {u"Label_Preis_D"_s, u"0,00"_s},
        {u"Label_Naechte_Ges"_s, u"5"_s},        {u"Label_Ber_TeilMiete"_s, u"60,00"_s},
        {u"Label_Ber_SummeMiete"_s, u"61,00"_s}, {u"Label_Diff_1te_Nacht"_s, u"1,00"_s},
    };
    // The partial rent 60,00 includes S3 (30) from the unshown fifth section. The sum is 60 + S1's
    // delta 1 = 61,00, and the two gap sections give two warnings.
    EXPECT_EQ(a, erwartet);
    EXPECT_EQ(warnungen().size(), 2);

    // Sections not in use give empty texts.
    const Berechnungsanzeige kurz = b.Berechnung_anzeigen(2, wohnung_a, Tag(2026, 6, 3), Tag(2026, 6, 1));
    EXPECT_EQ(kurz[u"Label_Saison_A"_s], u"Sommer"_s);
    for (const QString& name :
         {u"Label_Saison_B"_s, u"Label_Naechte_B"_s, u"Label_E_Preis_D"_s, u"Label_Preis_C"_s})
        EXPECT_EQ(kurz.value(name, u"fehlt"_s), QString()) << name.toStdString();
}

TEST_F(Saisonberechnung_Test, BuchungNullZeigtPlatzhalterOhneZuRechnen) {
    Berechnungsanzeige erwartet;
    for (const QChar c : u"ABCD"_s) {
        erwartet[u"Label_Saison_"_s + c] = u"- - - -"_s;
        erwartet[u"Label_Naechte_"_s + c] = u"*"_s;
        erwartet[u"Label_E_Preis_"_s + c] = u"--,-"_s;
        erwartet[u"Label_Preis_"_s + c] = u"--,-"_s;
    }
    erwartet[u"Label_Naechte_Ges"_s] = u"*"_s;
    erwartet[u"Label_Ber_TeilMiete"_s] = u"--,-"_s;
    erwartet[u"Label_Ber_SummeMiete"_s] = u"--,-"_s;
    erwartet[u"Label_Diff_1te_Nacht"_s] = u"--,-"_s;

    // Booking number 0 gives only placeholders, the same panel as Berechnung_loeschen. No map is
    // built and no warning is raised.
    EXPECT_EQ(b.Berechnung_anzeigen(0, wohnung_a, Tag(2026, 5, 3), Tag(2026, 4, 29)), erwartet);
    EXPECT_EQ(b.Berechnung_loeschen(), erwartet);
    EXPECT_TRUE(warnungen().isEmpty());
    EXPECT_EQ(b.Karte(), Jahres_Saisonzeiten_Typ{});
}

TEST_F(Saisonberechnung_Test, NeuBerechnenAusDerMaske) {
    ASSERT_TRUE(s.Fewo_Liste_aufbauen());
    const int position = s.listen().Fewo_Position_von_Key(wohnung_a);
    // List positions start at 1; position 0 and -1 mean nothing selected.
    ASSERT_GT(position, 0);

    const QString keine_wohnung =
        u"     Noch keine Ferienwohnung (bzw. Haus) ausgewählt!\r\r\n     Die Mietkosten können nicht "
        u"ermittelt werden!"_s;
    for (const int pos : {0, -1}) {
        SCOPED_TRACE(pos);
        umgebung.meldungen.leeren();
        // Without a chosen apartment there is a warning and no computation.
        EXPECT_FALSE(b.Neu_berechnen(1, pos, u"01.06.2026"_s, u"01.07.2026"_s).berechnet);
        EXPECT_EQ(warnungen(), QStringList{keine_wohnung});
    }

    umgebung.meldungen.leeren();
    // An invalid date (31.02.) or an unreadable departure stops the computation without any
    // warning.
    EXPECT_FALSE(b.Neu_berechnen(1, position, u"31.02.2026"_s, u"01.07.2026"_s).berechnet);
    EXPECT_FALSE(b.Neu_berechnen(1, position, u"01.06.2026"_s, u"x"_s).berechnet);
    EXPECT_TRUE(warnungen().isEmpty());

    // "0106" and "1.7" are completed with the current year 2026 and come back as full dates.
    // Thirty June nights give 2.425,00, as in the June case above.
    const Neuberechnung n = b.Neu_berechnen(3, position, u"0106"_s, u"1.7"_s);
    ASSERT_TRUE(n.berechnet);
    EXPECT_EQ(n.anreise, u"01.06.2026"_s);
    EXPECT_EQ(n.abreise, u"01.07.2026"_s);
    EXPECT_EQ(n.anzeige[u"Label_Naechte_A"_s], u"30"_s);
    EXPECT_EQ(n.anzeige[u"Label_Ber_SummeMiete"_s], u"2.425,00"_s);

    // Booking number 0 gives the placeholder panel here too.
    EXPECT_EQ(b.Neu_berechnen(0, position, u"0106"_s, u"1.7"_s).anzeige, b.Berechnung_loeschen());
}

// ------------------------------------------------------------------ money texts

TEST(Mietbetrag, ZehnGueltigeStellen) {
    struct Fall {
        double wert;
        QString text;
    };
    // The value is rounded to ten significant digits and then shown with two decimals.
    // 123456789.126 keeps 1234567891, so the decimals read 10; 9876543210.5 becomes 9876543211;
    // 12345678901.4 becomes 12345678900. 0.125 rounds up to 0,13.
    const Fall faelle[] = {
        {0, u"0,00"_s},
        {2400, u"2.400,00"_s},
        {0.125, u"0,13"_s},
        {-5.5, u"-5,50"_s},
        {12345678.125, u"12.345.678,13"_s},
        {123456789.126, u"123.456.789,10"_s},
        {9876543210.5, u"9.876.543.211,00"_s},
        {12345678901.4, u"12.345.678.900,00"_s},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_EQ(Mietbetrag_Text(f.wert), f.text);
    }
}

}  // namespace
}  // namespace bw::test
