/*
 * Checks the spa tax functions: splitting a stay into parts by year record and section with rates
 * per group, the overview rows and totals per part, rejected dates, the values the calculator
 * opens with, finding the nights' years that lack a table and the texts about them, step helpers
 * for counts, years and grid cells, the grid shown for a year record, and the checks and storing
 * behind OK. The fixture fills the system defaults for a fixed day, and tabelle() exposes their
 * spa tax table, so every test starts from the standard year records described above. Helpers
 * build count arrays and grids from literals and reduce results to comparable triples of year
 * record, section and nights.
 */
#include "spatax/kurtaxe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/standardvorgaben.h"
#include "support/test_umgebung.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// The standard tables: year records 1..6 hold 2014..2019, each 01.01.–30.04., 01.05.–31.10.,
// 01.11.–31.12.; today is 15.06.2026.
class Kurtaxe : public ::testing::Test {
protected:
    // The defaults are built on the heap and filled once per test, so changes made by one test
    // never reach another.
    Kurtaxe() : s_(std::make_unique<System_File_Rec_Typ>()) { Standardvorgaben_setzen(*s_, 46188.4375); }

    Kurtaxe_Vorgabe_Array_Typ& tabelle() { return s_->Kurtaxe; }

    test::Testumgebung umgebung;
    std::unique_ptr<System_File_Rec_Typ> s_;
};

// Fills the groups from index 0 in the given order; groups not listed keep an empty text.
Kur_Anzahlen Anzahlen(std::initializer_list<const char16_t*> texte) {
    Kur_Anzahlen a;
    int g = 0;
    for (const char16_t* t : texte) a[static_cast<std::size_t>(g++)] = QString::fromUtf16(t);
    return a;
}

// A reduced part with a defaulted equality, so whole vectors can be compared with EXPECT_EQ.
struct Teil {
    int jahr_nr;
    int abschnitt_nr;
    qint64 naechte;
    friend bool operator==(const Teil&, const Teil&) = default;
};

// Copies year record, section and nights of each part in the order the calculation produced them.
std::vector<Teil> Teile(const Kurbeitrag_Ergebnis& e) {
    std::vector<Teil> aus;
    for (const Kurbeitrag_Teilstrecke& t : e.teile) aus.push_back({t.Jahr_Nr, t.Abschnitt_Nr, t.Naechte});
    return aus;
}

// Lets gtest print a Teil in failure messages instead of raw bytes.
void PrintTo(const Teil& t, std::ostream* os) {
    *os << "{" << t.jahr_nr << "," << t.abschnitt_nr << "," << t.naechte << "}";
}

// ------------------------------------------------------------------ computation

TEST_F(Kurtaxe, BerechnungZerlegtDenAufenthaltNachJahrUndAbschnitt) {
    // A short 2019 section in the unused record 7 overlaps the standard one: it wins while it
    // covers the day (last match) and ends the part on its own last day (smallest end).
    Kurtaxe_Jahresdaten_Typ& extra = tabelle().Jahresdaten[6];
    // The extra record carries only one section, with a rate for group A only.
    extra.Jahr.setzen(u"2019"_s);
    extra.Abschnitt[0].Datum_Von.setzen(u"05.03.2019"_s);
    extra.Abschnitt[0].Datum_Bis.setzen(u"10.03.2019"_s);
    extra.Abschnitt[0].Beitrag[0] = 5.0;
    // Index 6 of the rates is group G, used by the group F and G case.
    tabelle().Jahresdaten[5].Abschnitt[0].Beitrag[6] = 0.5;  // group G in early 2019

    const struct {
        const char* name;
        const char16_t* an;
        const char16_t* ab;
        Kur_Anzahlen anzahl;
        std::vector<Teil> teile;
        const char16_t* ergebnis;
    } faelle[] = {
        {"Jahreswechsel", u"28.12.2018", u"03.01.2019", Anzahlen({u"2"}), {{5, 3, 4}, {6, 1, 2}}, u"27,60"},
        {"Abschnittswechsel",
         u"28.04.2019",
         u"03.05.2019",
         Anzahlen({u"1"}),
         {{6, 1, 3}, {6, 2, 2}},
         u"13,90"},
        {"JahrOhneTabelleEndetAm31_12", u"28.12.2019", u"03.01.2020", Anzahlen({u"1"}), {{6, 3, 4}}, u"9,20"},
        {"AnreiseGleichAbreise", u"03.01.2019", u"03.01.2019", Anzahlen({u"2"}), {}, u"0,00"},
        {"AbreiseVorAnreise", u"05.01.2019", u"03.01.2019", Anzahlen({u"2"}), {}, u"0,00"},
        {"AnreiseOhneAbschnitt", u"15.06.2026", u"20.06.2026", Anzahlen({u"2"}), {}, u"0,00"},
        {"GruppenFUndGZaehlen",
         u"10.01.2019",
         u"12.01.2019",
         Anzahlen({u"", u"", u"", u"", u"", u"2", u"3"}),
         {{6, 1, 2}},
         u"7,60"},
        {"AlleGruppen2018",
         u"01.07.2018",
         u"02.07.2018",
         Anzahlen({u"1", u"1", u"1", u"1", u"1", u"1", u"1"}),
         {{5, 2, 1}},
         u"12,68"},
        {"KeineGanzeZahlZaehltNicht",
         u"10.01.2019",
         u"11.01.2019",
         Anzahlen({u"1,5", u"x", u"2"}),
         {{6, 1, 1}},
         u"3,91"},
        {"UeberlappungLetzterTrefferKuerzestesEnde",
         u"05.03.2019",
         u"15.03.2019",
         Anzahlen({u"1"}),
         {{7, 1, 6}, {6, 1, 4}},
         u"39,20"},
        {"ZuBeginnNurStandardabschnitt",
         u"28.02.2019",
         u"12.03.2019",
         Anzahlen({u"1"}),
         {{6, 1, 12}},
         u"27,60"},
        {"HoechstensNeunTeile",
         u"01.01.2014",
         u"01.01.2018",
         Anzahlen({u"1"}),
         {{1, 1, 120},
          {1, 2, 184},
          {1, 3, 61},
          {2, 1, 120},
          {2, 2, 184},
          {2, 3, 61},
          {3, 1, 121},
          {3, 2, 184},
          {3, 3, 61}},
         u"3.000,40"},
    };
    // Worked examples from the expected values: two persons over the year change pay 4 nights in
    // 2018 section 3 and 2 in 2019 section 1 at 2,30 each, 6 × 2 × 2,30 = 27,60; one person over
    // 30.04. pays 3 × 2,30 + 2 × 3,50 = 13,90; the overlap case gives 6 nights × 5,00 + 4 × 2,30 =
    // 39,20, while a stay starting before the extra section stays in the standard one, 12 × 2,30 =
    // 27,60; a four-year stay is cut after nine parts, so 2017 adds nothing.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Kurbeitrag_Ergebnis e =
            Kurbeitrag_berechnen(tabelle(), QString::fromUtf16(f.an), QString::fromUtf16(f.ab), f.anzahl);
        // Equal or reversed dates and a year without a table are no error here: they only yield no
        // parts and 0,00.
        EXPECT_TRUE(e.daten_gueltig);
        EXPECT_EQ(Teile(e), f.teile);
        EXPECT_EQ(e.GesamtKurbeitragStr, QString::fromUtf16(f.ergebnis));
    }
    // None of these cases may raise a message.
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
}

TEST_F(Kurtaxe, BetraegeUndUebersichtJeTeilstrecke) {
    const Kurbeitrag_Ergebnis e = Kurbeitrag_berechnen(tabelle(), u"28.12.2018"_s, u"03.01.2019"_s,
                                                       Anzahlen({u"2", u"1", u"", u"", u"", u"1"}));
    ASSERT_EQ(e.teile.size(), 2);
    EXPECT_EQ(Kurbeitrag_Uebersichtszeile(tabelle(), e.teile[0]),
              (QStringList{u"3"_s, u"2018"_s, u"4"_s, u"18,40"_s, u"1,60"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s,
                           u"4,60"_s, u"0,00"_s, u"24,60"_s}));
    EXPECT_EQ(Kurbeitrag_Uebersichtszeile(tabelle(), e.teile[1]),
              (QStringList{u"1"_s, u"2019"_s, u"2"_s, u"9,20"_s, u"0,80"_s, u"0,00"_s, u"0,00"_s, u"0,00"_s,
                           u"2,30"_s, u"0,00"_s, u"12,30"_s}));
    EXPECT_EQ(e.GesamtKurbeitragStr, u"36,90"_s);
    EXPECT_EQ(Kurbeitrag_Uebersicht_Kopf().size(), 11);
}

TEST_F(Kurtaxe, UngueltigeDatenMeldenUndErgebenNull) {
    // An impossible date and an empty departure are both rejected the same way.
    for (const auto& [an, ab] : {std::pair{u"31.02.2019"_s, u"03.03.2019"_s}, {u"01.03.2019"_s, QString()}}) {
        SCOPED_TRACE((an + u" / "_s + ab).toStdString());
        umgebung.meldungen.leeren();
        // Invalid dates give no parts, a zero total, and exactly one info message asking for the
        // dates.
        const Kurbeitrag_Ergebnis e = Kurbeitrag_berechnen(tabelle(), an, ab, Anzahlen({u"2"}));
        EXPECT_FALSE(e.daten_gueltig);
        EXPECT_TRUE(e.teile.isEmpty());
        EXPECT_EQ(e.GesamtKurbeitragStr, u"0,00"_s);
        ASSERT_EQ(umgebung.meldungen.texte(),
                  QStringList{u"Bitte erst Anreise- und Abreisedaten eingeben!"_s});
        EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Info);
    }
}

// ------------------------------------------------------------------ opening the calculator

TEST_F(Kurtaxe, RechnerOeffnenSetztDatenAnzahlenUndJahr) {
    // Record 8 is given the year 2018 as well, so the opening rule that the last record holding
    // the stay's year wins can be seen against record 5.
    Kurtaxe_Jahresdaten_Typ& doppelt = tabelle().Jahresdaten[7];
    doppelt.Jahr.setzen(u"2018"_s);

    const struct {
        const char* name;
        const char16_t* an;
        const char16_t* ab;
        const char16_t* an_neu;
        const char16_t* ab_neu;
        int jahr_nr;
    } faelle[] = {
        {"LetzterSatzMitDemJahr", u"28.12.2018", u"3.1.19", u"28.12.2018", u"03.01.2019", 8},
        {"Jahr2019", u"1.5.2019", u"05.05.2019", u"01.05.2019", u"05.05.2019", 6},
        {"OhneSatzSatz1", u"01.05.2030", u"05.05.2030", u"01.05.2030", u"05.05.2030", 1},
        {"UngueltigeAbreiseHeuteUndMorgen", u"01.05.2019", u"32.05.2019", u"15.06.2026", u"16.06.2026", 1},
        {"LeereAnreise", u"", u"05.05.2019", u"15.06.2026", u"16.06.2026", 1},
    };
    // AktJahrIndex is reset to 3 each time, so the assertion shows the opening wrote the chosen
    // record into it.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        tabelle().AktJahrIndex = 3;
        // "3.1.19" comes back as 03.01.2019; a year with no record falls back to record 1, and an
        // invalid or empty date is replaced by today and tomorrow with record 1.
        const Kurrechner_Start s = Kurrechner_oeffnen(tabelle(), QString::fromUtf16(f.an),
                                                      QString::fromUtf16(f.ab), QString(), Kur_Anzahlen{});
        EXPECT_EQ(s.anreise, QString::fromUtf16(f.an_neu));
        EXPECT_EQ(s.abreise, QString::fromUtf16(f.ab_neu));
        EXPECT_EQ(s.jahr_nr, f.jahr_nr);
        EXPECT_EQ(tabelle().AktJahrIndex, f.jahr_nr);
        EXPECT_EQ(s.gespeichert, u"0,00"_s);
    }

    // Only whole non-negative numbers count: "x", "", "1,5" and "-2" become 0, "007" becomes 7,
    // and the stored amount text is handed back unchanged.
    const Kurrechner_Start s = Kurrechner_oeffnen(tabelle(), u"01.05.2019"_s, u"05.05.2019"_s, u"12,50"_s,
                                                  Anzahlen({u"3", u"x", u"", u"1,5", u"007", u"-2", u"12"}));
    EXPECT_EQ(s.anzahl, (std::array<int, 7>{3, 0, 0, 0, 7, 0, 12}));
    EXPECT_EQ(s.gespeichert, u"12,50"_s);
}

// ------------------------------------------------------------------ years without a table

TEST_F(Kurtaxe, JahreOhneTabelleDesAufenthalts) {
    // Each case lists the years, in ascending order, whose nights fall in no year record with a
    // section.
    struct Fall {
        QString an;
        QString ab;
        QList<int> fehlen;
    };
    const Fall faelle[] = {
        {u"01.07.2019"_s, u"08.07.2019"_s, {}},
        {u"01.07.2027"_s, u"08.07.2027"_s, {2027}},
        {u"28.12.2019"_s, u"03.01.2020"_s, {2020}},
        {u"30.12.2019"_s, u"01.01.2020"_s, {}},  // the departure day is no night
        {u"28.12.2026"_s, u"03.01.2028"_s, {2026, 2027, 2028}},
        {u"05.05.2027"_s, u"05.05.2027"_s, {2027}},  // no nights: the arrival's year
        {u"08.07.2027"_s, u"01.07.2027"_s, {2027}},  // exchanged dates
        {u"31.12.2013"_s, u"02.01.2014"_s, {2013}},
        {QString(), u"08.07.2027"_s, {}},  // the calculator asks for dates itself
        {u"32.01.2027"_s, u"08.07.2027"_s, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE((f.an + u'-' + f.ab).toStdString());
        // Examples: 28.12.2019–03.01.2020 misses 2020 only, while 30.12.2019–01.01.2020 has no
        // night in 2020; 31.12.2013–02.01.2014 misses 2013 only, because the standard records
        // start with 2014.
        EXPECT_EQ(Kurjahre_ohne_Tabelle(tabelle(), f.an, f.ab), f.fehlen);
    }

    // A year record with the year text but without a section is no table yet.
    Kurtaxe_Jahresdaten_Typ& satz = tabelle().Jahresdaten[7];
    // A year text alone does not count, but a single dated section does, even one not in the first
    // row.
    satz.Jahr.setzen(u"2027"_s);
    EXPECT_FALSE(Kurjahr_vorhanden(tabelle(), 2027));
    satz.Abschnitt[2].Datum_Von.setzen(u"01.01.2027"_s);
    satz.Abschnitt[2].Datum_Bis.setzen(u"31.12.2027"_s);
    EXPECT_TRUE(Kurjahr_vorhanden(tabelle(), 2027));
    // The stay covers 2026, 2027 and 2028, and only 2027 now has a table.
    EXPECT_EQ(Kurjahre_ohne_Tabelle(tabelle(), u"28.12.2026"_s, u"03.01.2028"_s), (QList<int>{2026, 2028}));
}

TEST_F(Kurtaxe, TexteZuFehlendenJahren) {
    // No years give no text; one year uses the singular wording, a run of three is written "2026
    // bis 2028", and two years are joined with "und".
    EXPECT_EQ(Hinweis_Kurjahre_fehlen({}), QString());
    EXPECT_EQ(
        Hinweis_Kurjahre_fehlen({2027}),
        u"Für das Jahr 2027 gibt es keine Kurbeitragstabelle! Die Nächte dieses Jahres werden mit 0,00 EUR "
        u"berechnet."_s);
    EXPECT_EQ(
        Hinweis_Kurjahre_fehlen({2026, 2027, 2028}),
        u"Für die Jahre 2026 bis 2028 gibt es keine Kurbeitragstabelle! Die Nächte dieser Jahre werden mit "
        u"0,00 EUR berechnet."_s);
    EXPECT_EQ(Frage_Kurjahre_fehlen({2026, 2027}),
              u"Für die Jahre 2026 und 2027 gibt es keine Kurbeitragstabelle!\r\r\nDer Kurbeitragsrechner "
              u"berechnet die Nächte dieser Jahre mit 0,00 EUR.\r\r\nSollen die Kurbeiträge jetzt im Bereich "
              u"\"VORGABEN\" eingetragen werden?"_s);

    // With the standard records 2014 to 2019 and no 2026 record, the startup hint names the
    // current year and the years present.
    EXPECT_EQ(
        Programmstart_Hinweis_Kurjahr(tabelle(), 2026),
        u"Kurbeiträge:   Für das aktuelle Jahr 2026 ist noch keine Kurbeitragstabelle eingetragen "
        u"(vorhanden: 2014 bis 2019). Bitte tragen Sie die Kurbeiträge für 2026 im Bereich \"VORGABEN\" "
        u"ein, sonst berechnet der Kurbeitragsrechner 0,00 EUR!"_s);
    // A year that has a table gives no startup hint.
    EXPECT_EQ(Programmstart_Hinweis_Kurjahr(tabelle(), 2017), QString());
    // Years that are no run of three are listed one by one.
    Nullen(tabelle().Jahresdaten[3]);  // 2017
    Nullen(tabelle().Jahresdaten[4]);  // 2018
    EXPECT_TRUE(
        Programmstart_Hinweis_Kurjahr(tabelle(), 2026).contains(u"(vorhanden: 2014 bis 2016 und 2019)"_s));
    Nullen(tabelle().Jahresdaten[2]);  // 2016
    EXPECT_TRUE(
        Programmstart_Hinweis_Kurjahr(tabelle(), 2026).contains(u"(vorhanden: 2014, 2015 und 2019)"_s));
    // With all records zeroed, the hint has no list of present years, so "eingetragen" is followed
    // directly by the request.
    Nullen(tabelle());
    EXPECT_TRUE(Programmstart_Hinweis_Kurjahr(tabelle(), 2026).contains(u"eingetragen. Bitte"_s));
}

// A step changes a whole number by one and stops at 0, and any text that is no number counts as 0
// before the step.
TEST(Kuranzahl, SchrittNichtUnterNullUndNichtZahlWirdNull) {
    EXPECT_EQ(Kuranzahl_Schritt(u"2"_s, -1), 1);
    EXPECT_EQ(Kuranzahl_Schritt(u"2"_s, +1), 3);
    EXPECT_EQ(Kuranzahl_Schritt(u"0"_s, -1), 0);
    EXPECT_EQ(Kuranzahl_Schritt(u"x"_s, +1), 0);
    EXPECT_EQ(Kuranzahl_Schritt(QString(), +1), 0);
}

// ------------------------------------------------------------------ showing and stepping

TEST_F(Kurtaxe, GitterZeigtDatenUndBeitraegeMitZweiBisVierStellen) {
    // Record 5 holds 2018 in the standard tables.
    Kurtaxe_Jahresdaten_Typ& jahr = tabelle().Jahresdaten[4];  // 2018
    jahr.Abschnitt[3].Beitrag[2] = 1.23456;                    // a rate in a row without dates
    // Each of the nine rows holds the row number, from, to, an empty column and seven rates; a
    // rate is shown with at least two and at most four decimals, so 1,955 keeps three and 1.23456
    // becomes 1,2346.
    const Kurtaxe_Gitter g = Kurtaxe_Gitter_fuellen(jahr);
    EXPECT_EQ(g[0],
              (std::array<QString, 11>{u"1"_s, u"01.01.2018"_s, u"30.04.2018"_s, QString(), u"2,30"_s,
                                       u"0,40"_s, u"1,955"_s, u"0,34"_s, u"1,955"_s, u"1,15"_s, u"0,00"_s}));
    // In a row without dates only non-zero rates are shown, while a dated row writes 0,00; this
    // matches the flag of Kurbeitrag_Zelltext.
    EXPECT_EQ(g[3], (std::array<QString, 11>{u"4"_s, {}, {}, {}, {}, {}, u"1,2346"_s, {}, {}, {}, {}}));
    EXPECT_EQ(g[8][0], u"9"_s);
    EXPECT_EQ(Kurbeitrag_Zelltext(0.0, true), u"0,00"_s);
    EXPECT_EQ(Kurbeitrag_Zelltext(0.0, false), QString());
    // The stored 48-bit value of 2,30 still shows as 2,30.
    EXPECT_EQ(Kurbeitrag_Zelltext(2.2999999999992724, false), u"2,30"_s);
    EXPECT_EQ(Kurbeitrag_Zelltext(1234.5, true), u"1.234,50"_s);
}

// Year records run 1 to 10, and stepping past either end wraps to the other.
TEST(Kurjahr, SchrittMitUmlauf) {
    EXPECT_EQ(Kurjahr_Schritt(10, +1), 1);
    EXPECT_EQ(Kurjahr_Schritt(1, -1), 10);
    EXPECT_EQ(Kurjahr_Schritt(5, +1), 6);
    EXPECT_EQ(Kurjahr_Schritt(5, -1), 4);

    auto t = std::make_unique<Kurtaxe_Vorgabe_Array_Typ>();
    t->AktJahrIndex = 10;
    Kurjahr_Schritt(*t, +1);
    EXPECT_EQ(t->AktJahrIndex, 1);
    Kurjahr_Schritt(*t, -1);
    EXPECT_EQ(t->AktJahrIndex, 10);
    // An index of 0 is read as record 1, so stepping back from it wraps to 10.
    t->AktJahrIndex = 0;  // a damaged file counts as record 1
    EXPECT_EQ(Kurjahr_Nr(*t), 1);
    Kurjahr_Schritt(*t, -1);
    EXPECT_EQ(t->AktJahrIndex, 10);
}

// Enter moves to the next column; after column 10 it goes to column 1 of the next row, and after
// the last row, 8, it returns to row 0.
TEST(Kurgitter, EnterGehtSpaltenweiseUndZeilenweiseImKreis) {
    EXPECT_EQ(Kurgitter_Enter({0, 1}), (Kurzelle{0, 2}));
    EXPECT_EQ(Kurgitter_Enter({0, 2}), (Kurzelle{0, 3}));
    EXPECT_EQ(Kurgitter_Enter({4, 10}), (Kurzelle{5, 1}));
    EXPECT_EQ(Kurgitter_Enter({8, 10}), (Kurzelle{0, 1}));
}

// ------------------------------------------------------------------ checks of "OK"

Kurtaxe_Gitter Gitter(std::initializer_list<std::array<const char16_t*, 3>> zeilen) {
    // Only from, to and the first rate column of each given row are set; every other cell stays
    // empty.
    Kurtaxe_Gitter g;
    int r = 0;
    for (const auto& z : zeilen) {
        auto& zeile = g[static_cast<std::size_t>(r++)];
        zeile[Kurspalte_Von] = QString::fromUtf16(z[0]);
        zeile[Kurspalte_Bis] = QString::fromUtf16(z[1]);
        zeile[Kurspalte_Beitrag] = QString::fromUtf16(z[2]);
    }
    return g;
}

// Exactly four digits are valid; a sign, a space or a letter makes the text invalid.
TEST(Kurjahr, JahrGenauVierZiffern) {
    EXPECT_TRUE(Kurjahr_Text_gueltig(u"2021"_s));
    for (const QString& t : {u""_s, u"202"_s, u"20211"_s, u"20a1"_s, u"+202"_s, u"2 21"_s})
        EXPECT_FALSE(Kurjahr_Text_gueltig(t)) << t.toStdString();
}

TEST_F(Kurtaxe, DatumszellenWerdenInsTabellenjahrGeschriebenFehlerzellenGemeldet) {
    // The cells are rewritten into the table year: "15.03", "1503" and "1.1." get 2021, and even
    // "15.03.2020" has its year replaced.
    Kurtaxe_Gitter g = Gitter({
        {u"15.03", u"15.03.2020", u"2,3"},
        {u"1503", u"31.02.2021", u"1,2,3"},
        {u"29.02.2024", u"1.1.", u"-1"},
        {u"", u"", u"1.000,50"},
    });
    g[1][Kurspalte_Beitrag + 6] = u"abc"_s;
    const QList<Kurzelle> fehler = Kurtaxe_Zellen_pruefen(g, u"2021"_s);
    // Errors are listed row by row: the impossible 31.02. at {1, 2}, "1,2,3" at the first rate
    // column {1, 4}, "abc" at {1, 10}, 29.02. in 2021 at {2, 1}, and the negative rate at {2, 4};
    // "2,3" and "1.000,50" pass.
    EXPECT_EQ(fehler, (QList<Kurzelle>{{1, 2}, {1, 4}, {1, 10}, {2, 1}, {2, 4}}));
    EXPECT_EQ(g[0][Kurspalte_Von], u"15.03.2021"_s);
    EXPECT_EQ(g[0][Kurspalte_Bis], u"15.03.2021"_s);
    EXPECT_EQ(g[1][Kurspalte_Von], u"15.03.2021"_s);
    EXPECT_EQ(g[1][Kurspalte_Bis], u"31.02.2021"_s) << "a failing cell keeps its text";
    EXPECT_EQ(g[2][Kurspalte_Von], u"29.02.2024"_s) << "29.02. does not exist in 2021";
    EXPECT_EQ(g[2][Kurspalte_Bis], u"01.01.2021"_s);
}

// Complete means the dated rows cover 01.01. to 31.12. of the year without gap or overlap, in any
// row order, with empty rows skipped.
TEST_F(Kurtaxe, VollstaendigkeitDerAufteilung) {
    const struct {
        const char* name;
        Kurtaxe_Gitter gitter;
        bool vollstaendig;
    } faelle[] = {
        {"LueckeAm31_07", Gitter({{u"01.01.2021", u"30.07.2021", u""}, {u"01.08.2021", u"31.12.2021", u""}}),
         false},
        {"Lueckenlos", Gitter({{u"01.01.2021", u"30.07.2021", u""}, {u"31.07.2021", u"31.12.2021", u""}}),
         true},
        {"ReihenfolgeEgal",
         Gitter({{u"01.05.2021", u"31.12.2021", u""}, {}, {u"01.01.2021", u"30.04.2021", u""}}), true},
        {"EinAbschnitt", Gitter({{u"01.01.2021", u"31.12.2021", u""}}), true},
        {"NichtAb01_01", Gitter({{u"02.01.2021", u"31.12.2021", u""}}), false},
        {"NichtBis31_12", Gitter({{u"01.01.2021", u"30.12.2021", u""}}), false},
        {"Ueberlappung", Gitter({{u"01.01.2021", u"31.05.2021", u""}, {u"01.03.2021", u"31.12.2021", u""}}),
         false},
        {"EndeFehlt", Gitter({{u"01.01.2021", u"", u""}, {u"01.01.2021", u"31.12.2021", u""}}), false},
        {"EndeVorBeginn", Gitter({{u"01.01.2021", u"31.12.2021", u""}, {u"10.05.2021", u"01.05.2021", u""}}),
         false},
        {"AnderesJahr", Gitter({{u"01.01.2020", u"31.12.2020", u""}}), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // A missing end, an end before its start, or dates of another year also make the table
        // incomplete.
        EXPECT_EQ(Kurtaxe_vollstaendig(f.gitter, 2021), f.vollstaendig);
    }
}

TEST_F(Kurtaxe, OkSpeichertNurEineVollstaendigeTabelle) {
    // Record 8 holds no year, so whatever OK stores there is visible.
    tabelle().AktJahrIndex = 8;  // an unused record
    const Kur_Gruppentexte gruppen{u"Erwachsene"_s, u"Kinder"_s, u"Eine Gruppe mit sehr langem Namen"_s};

    // 31.07. is missing: the information box, nothing of the table is stored.
    Kurtaxe_Gitter g = Gitter({{u"1.1", u"30.7", u"2,3"}, {u"1.8", u"31.12.", u"3,5"}});
    // "1.1"–"30.7" and "1.8"–"31.12." leave 31.07. uncovered.
    Kurtaxe_OK_Ergebnis e = Kurtaxe_OK(tabelle(), u"2021"_s, g, gruppen);
    EXPECT_EQ(e.status, Kurtaxe_Pruefung::Unvollstaendig);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Info);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].text,
              u"Die Tabelle ist Fehlerhaft!\r\r\nDas aktuelle Beitragsjahr ist nicht vollständig aufgeteilt."
              "\r\r\nZ.B. Ungültige Übergänge wie 30.07.2015 auf 01.08.2015"_s);
    const Kurtaxe_Jahresdaten_Typ& satz = tabelle().Jahresdaten[7];
    EXPECT_TRUE(satz.Jahr.leer());
    EXPECT_TRUE(satz.Abschnitt[0].Datum_Von.leer());
    EXPECT_EQ(satz.Abschnitt[0].Beitrag[0], 0.0);
    // The group texts are taken before the checks.
    EXPECT_EQ(satz.GruppenInfo[0].text(), u"Erwachsene"_s);
    // Group names are cut to 25 characters.
    EXPECT_EQ(satz.GruppenInfo[2].text(), u"Eine Gruppe mit sehr lang"_s);

    umgebung.meldungen.leeren();
    // This time 31.07. starts the second section, so the year is complete and is stored, and the
    // empty rate of row 2 becomes 0.
    g = Gitter({{u"1.1", u"30.7", u"2,3"}, {u"31.7", u"31.12.", u""}});
    g[1][Kurspalte_Beitrag + 6] = u"0,1255"_s;
    e = Kurtaxe_OK(tabelle(), u"2021"_s, g, gruppen);
    EXPECT_EQ(e.status, Kurtaxe_Pruefung::Gespeichert);
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
    EXPECT_EQ(satz.Jahr.text(), u"2021"_s);
    EXPECT_EQ(satz.Abschnitt[0].Datum_Von.text(), u"01.01.2021"_s);
    EXPECT_EQ(satz.Abschnitt[0].Datum_Bis.text(), u"30.07.2021"_s);
    EXPECT_EQ(satz.Abschnitt[1].Datum_Von.text(), u"31.07.2021"_s);
    EXPECT_EQ(satz.Abschnitt[1].Datum_Bis.text(), u"31.12.2021"_s);
    EXPECT_TRUE(satz.Abschnitt[2].Datum_Von.leer());
    // Rates are kept to the precision of a 6-byte real.
    EXPECT_EQ(satz.Abschnitt[0].Beitrag[0], 2.2999999999992724);
    EXPECT_EQ(satz.Abschnitt[1].Beitrag[0], 0.0);
    EXPECT_EQ(satz.Abschnitt[1].Beitrag[6], Real48_runden(0.1255));
    EXPECT_NE(satz.Abschnitt[1].Beitrag[6], 0.1255);
    // Other records stay as they were.
    EXPECT_EQ(tabelle().Jahresdaten[5].Jahr.text(), u"2019"_s);
    EXPECT_EQ(tabelle().Jahresdaten[5].Abschnitt[2].Beitrag[2], 1.955);
}

// A missing year stops before any cell check, and cell errors stop before storing; in neither case
// is the target record changed.
TEST_F(Kurtaxe, OkOhneJahrOderMitFehlerzellenSpeichertNichts) {
    tabelle().AktJahrIndex = 5;
    const Kurtaxe_Jahresdaten_Typ vorher = tabelle().Jahresdaten[4];
    Kurtaxe_Gitter g = Gitter({{u"1.1", u"31.12", u"9"}});

    // "201" has three digits, so OK warns that the year is missing.
    Kurtaxe_OK_Ergebnis e = Kurtaxe_OK(tabelle(), u"201"_s, g, Kurtaxe_Gruppentexte(vorher));
    EXPECT_EQ(e.status, Kurtaxe_Pruefung::Jahr_fehlt);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    EXPECT_EQ(
        umgebung.meldungen.eintraege[0].text,
        u"Die Jahreseingabe ist für die Tabelle zwingend notwendig!\r\n\rBitte geben Sie zuerst das Jahr ein!"_s);
    // Without a valid year the grid is left as typed.
    EXPECT_EQ(g[0][Kurspalte_Von], u"1.1"_s) << "cells are checked only with a year";

    umgebung.meldungen.leeren();
    g[0][Kurspalte_Beitrag + 1] = u"1,2,3"_s;
    // With a valid year the date cells are normalised in the grid even though a rate cell fails.
    e = Kurtaxe_OK(tabelle(), u"2018"_s, g, Kurtaxe_Gruppentexte(vorher));
    EXPECT_EQ(e.status, Kurtaxe_Pruefung::Zellen_fehlerhaft);
    EXPECT_EQ(e.fehlerzellen, (QList<Kurzelle>{{0, Kurspalte_Beitrag + 1}}));
    // Faulty cells are only returned for marking, with no message.
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
    EXPECT_EQ(g[0][Kurspalte_Von], u"01.01.2018"_s);
    // Record 5 must be byte for byte as it was before both calls.
    EXPECT_EQ(std::memcmp(&vorher, &tabelle().Jahresdaten[4], sizeof vorher), 0);
}

}  // namespace
}  // namespace bw
