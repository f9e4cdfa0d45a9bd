/*
 * Tests the season price tables of an apartment record. The tables form a ring of 21 yearly slots
 * whose years are fixed from the test clock's year. The tests cover finding and stepping through
 * those slots, showing one year in a string grid and storing the grid back, and finding rows whose
 * dates belong to a different year before saving. The fixture zeroes a fresh heap record, so each
 * test starts with no window fixed. Most tests therefore call Jahresfenster_sicherstellen first,
 * because lookup, display and store all depend on the slot years. With today at 15.06.2026 the
 * window runs 2025..2045 and slot n holds year 2024 + n.
 */
#include "apartments/saison.h"

#include <gtest/gtest.h>

#include <QDate>
#include <cstring>
#include <memory>

#include "platform/uhr.h"
#include "support/test_umgebung.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// Converts a calendar date to the day number held in Vom and Bis, so expected values can be
// written as dates.
double Tag(int j, int m, int t) { return Tageszahl(QDate(j, m, t)); }

class SaisonTabelle : public ::testing::Test {
protected:
    // The all-zero record has no slot years and a current index of 0, which is the state of an
    // apartment whose window was never fixed.
    SaisonTabelle() { Nullen(fewo); }

    // Both numbers are 1-based: slot 2 is JahrArray[1] and row 15 is PGr[14], as the store test
    // shows.
    PGr_Zeile_Typ& Zeile(int slot, int r) { return Preisgruppe(Jahrsatz(fewo, slot), r); }

    Testumgebung umgebung;  // today 15.06.2026
    // fewo must be declared after satz, because members are initialized in declaration order and
    // the reference binds to the object satz already owns.
    std::unique_ptr<Haus_Fewo_DatenRec_Typ> satz = std::make_unique<Haus_Fewo_DatenRec_Typ>();
    Haus_Fewo_DatenRec_Typ& fewo = *satz;
};

// The grid has five columns: name, from, to, price and surcharge.
TEST(Preisgitter, KopfUndSpaltenbreiten) {
    EXPECT_EQ(Preisgitter_Kopf(),
              (QStringList{u"Zeitraum"_s, u"vom"_s, u"bis zum"_s, u"Preis"_s, u"Delta"_s}));
    EXPECT_EQ(Preisgitter_Spaltenbreiten(), (std::array<int, 5>{160, 92, 92, 80, 62}));
}

// ------------------------------------------------------------------ window, lookup, step

TEST_F(SaisonTabelle, FensterWirdBeimErstenZugriffFestgelegtUndBleibt) {
    // The first call fixes the window: slot 1 gets the year before today (2025), each later slot
    // one more year up to slot 21 = 2045, and slot 2 (2026) becomes current.
    Jahresfenster_sicherstellen(fewo);
    EXPECT_EQ(Jahrsatz(fewo, 1).Jahr, 2025);
    EXPECT_EQ(Jahrsatz(fewo, 2).Jahr, 2026);
    EXPECT_EQ(Jahrsatz(fewo, 21).Jahr, 2045);
    EXPECT_EQ(fewo.PreisGruppe.Akt_PGr_Index, 2);
    EXPECT_EQ(fewo.PreisGruppe.Akt_PGr_Jahr, 2026);

    // Years later the window stays where it was set.
    umgebung.uhr.stellen(QDateTime(QDate(2031, 1, 1), QTime(8, 0)));
    // Once the slot years are set, the call changes neither the years nor a current index set by
    // hand, even though the clock now says 2031.
    fewo.PreisGruppe.Akt_PGr_Index = 9;
    Jahresfenster_sicherstellen(fewo);
    EXPECT_EQ(Jahrsatz(fewo, 1).Jahr, 2025);
    EXPECT_EQ(fewo.PreisGruppe.Akt_PGr_Index, 9);
}

TEST_F(SaisonTabelle, SlotsucheNimmtDenLetztenTreffer) {
    Jahresfenster_sicherstellen(fewo);
    // With 2030 in both slot 6 and slot 7, the search must return 7, the last match.
    Jahrsatz(fewo, 7).Jahr = 2030;  // 2030 now in slots 6 and 7
    EXPECT_EQ(Jahr_Slot_suchen(fewo, 2030), 7);
    // A hit also makes the found slot the current one.
    EXPECT_EQ(fewo.PreisGruppe.Akt_PGr_Index, 7);
    EXPECT_EQ(fewo.PreisGruppe.Akt_PGr_Jahr, 2030);

    // A year with no slot returns 0 and leaves the current index and year as they were.
    EXPECT_EQ(Jahr_Slot_suchen(fewo, 2050), 0);
    EXPECT_EQ(fewo.PreisGruppe.Akt_PGr_Index, 7);
    EXPECT_EQ(fewo.PreisGruppe.Akt_PGr_Jahr, 2030);
}

TEST_F(SaisonTabelle, SlotsucheLegtDasFensterAn) {
    // Searching on an unfixed record fixes the window first, so 2027 lands in slot 3.
    EXPECT_EQ(Jahr_Slot_suchen(fewo, 2027), 3);
    EXPECT_EQ(Jahrsatz(fewo, 1).Jahr, 2025);
}

// A step moves the current index by the direction and wraps within 1..21, and the current year
// follows the slot: 21 + 1 gives slot 1 (2025), 1 − 1 gives slot 21 (2045).
TEST_F(SaisonTabelle, JahresschrittLaeuftUmDenRing) {
    Jahresfenster_sicherstellen(fewo);
    struct Fall {
        int von;
        int richtung;
        int index;
        int jahr;
    };
    const Fall faelle[] = {
        {2, +1, 3, 2027}, {2, -1, 1, 2025}, {21, +1, 1, 2025}, {1, -1, 21, 2045}, {20, +1, 21, 2045}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.von << " " << f.richtung);
        fewo.PreisGruppe.Akt_PGr_Index = static_cast<quint8>(f.von);
        Jahr_Schritt(fewo, f.richtung);
        EXPECT_EQ(fewo.PreisGruppe.Akt_PGr_Index, f.index);
        EXPECT_EQ(fewo.PreisGruppe.Akt_PGr_Jahr, f.jahr);
    }
}

// ------------------------------------------------------------------ show

TEST_F(SaisonTabelle, NeueWohnungZeigtStricheBisZumErstenSchritt) {
    Preisgitter gitter;
    gitter[1][0] = u"alt"_s;
    // A zeroed record has no year to show, so the result is the dash text and the grid keeps its
    // old cells.
    EXPECT_EQ(Saisonjahr_anzeigen(fewo, gitter), u"- - - -"_s);
    EXPECT_EQ(gitter[1][0], u"alt"_s);

    // The step fixes the window at slot 2 and moves to slot 3, so 2027 is shown and every data
    // cell is rewritten, including the old one.
    Jahr_Schritt(fewo, +1);
    EXPECT_EQ(Saisonjahr_anzeigen(fewo, gitter), u"2027"_s);
    EXPECT_EQ(gitter[1][0], QString());
}

TEST_F(SaisonTabelle, JahrAusserhalbDesFenstersLaesstDasGitterStehen) {
    Jahresfenster_sicherstellen(fewo);
    // 2050 has no slot in 2025..2045, so nothing is shown and the grid cells stay as they were.
    fewo.PreisGruppe.Akt_PGr_Jahr = 2050;
    Preisgitter gitter;
    gitter[15][3] = u"7,00"_s;
    EXPECT_EQ(Saisonjahr_anzeigen(fewo, gitter), u"- - - -"_s);
    EXPECT_EQ(gitter[15][3], u"7,00"_s);
}

// Grid row r shows table row r. Dates appear as dd.MM.yyyy. Amounts get two decimals, a comma and
// dot thousands separators, so 1234.56 becomes "1.234,56". A row with dates shows its price and
// surcharge even when they are zero. Without dates, zero amounts stay blank.
TEST_F(SaisonTabelle, AnzeigeDerZeilen) {
    Jahresfenster_sicherstellen(fewo);  // slot 2 = 2026, shown
    PGr_Zeile_Typ& sommer = Zeile(2, 1);
    sommer.Zeitraum.setzen(u"Sommer"_s);
    sommer.Vom = Tag(2026, 6, 1);
    sommer.Bis = Tag(2026, 7, 1);
    sommer.Preis = 80;
    Zeile(2, 2).Zeitraum.setzen(u"Nur Name"_s);
    Zeile(2, 3).Preis = 1234.56;  // no dates, no surcharge
    PGr_Zeile_Typ& ende = Zeile(2, 4);
    ende.Bis = Tag(2027, 1, 1);  // only an end day
    ende.Delta = 12.5;
    PGr_Zeile_Typ& letzte = Zeile(2, 15);
    letzte.Zeitraum.setzen(u"Zeile 15"_s);
    letzte.Vom = Tag(2026, 12, 24);
    letzte.Bis = Tag(2026, 12, 27);
    letzte.Preis = 1000000;
    letzte.Delta = 5;

    Preisgitter gitter;
    for (auto& zeile : gitter) zeile.fill(u"x"_s);
    EXPECT_EQ(Saisonjahr_anzeigen(fewo, gitter), u"2026"_s);

    using Z = std::array<QString, 5>;
    // Row 0 is the column header, which display must never overwrite.
    EXPECT_EQ(gitter[0], (Z{u"x"_s, u"x"_s, u"x"_s, u"x"_s, u"x"_s}));  // the header is not touched
    EXPECT_EQ(gitter[1], (Z{u"Sommer"_s, u"01.06.2026"_s, u"01.07.2026"_s, u"80,00"_s, u"0,00"_s}));
    EXPECT_EQ(gitter[2], (Z{u"Nur Name"_s, QString(), QString(), QString(), QString()}));
    EXPECT_EQ(gitter[3], (Z{QString(), QString(), QString(), u"1.234,56"_s, QString()}));
    EXPECT_EQ(gitter[4], (Z{QString(), QString(), u"01.01.2027"_s, u"0,00"_s, u"12,50"_s}));
    // Rows without any content become entirely empty strings, not "0,00".
    EXPECT_EQ(gitter[5], Z{});
    EXPECT_EQ(gitter[15], (Z{u"Zeile 15"_s, u"24.12.2026"_s, u"27.12.2026"_s, u"1.000.000,00"_s, u"5,00"_s}));
}

// ------------------------------------------------------------------ store

TEST_F(SaisonTabelle, AnzeigenUndSpeichernLaesstDasJahrUnveraendert) {
    // Round trip: the reserved bytes of every row get a distinct pattern, and every fourth row
    // stays empty. Storing after showing must leave the whole year byte-identical, reserved bytes
    // and the Jahr field included.
    Jahresfenster_sicherstellen(fewo);
    for (int r = 1; r <= 15; ++r) {
        PGr_Zeile_Typ& z = Zeile(2, r);
        std::memset(z.Reserviert_26, 0xA0 + r, sizeof z.Reserviert_26);
        std::memset(z.Reserviert_64, 0xB0 + r, sizeof z.Reserviert_64);
        if (r % 4 == 0) continue;  // empty rows in between
        z.Zeitraum.setzen(u"Saison Nr. %1 mit Ümläut"_s.arg(r));
        z.Vom = Tag(2026, 1, 1) + 20 * r;
        z.Bis = z.Vom + 20;
        // Passing the price through text and back yields a value the two-decimal grid text
        // reproduces exactly, so the byte comparison can hold.
        z.Preis = Betrag_als_Zahl(Betrag_Text(1234.56 * r));
        z.Delta = r == 15 ? 0 : 12.5;
    }
    const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ vorher = Jahrsatz(fewo, 2);

    Preisgitter gitter;
    Saisonjahr_anzeigen(fewo, gitter);
    // Clearing row 15 in the record before storing makes the comparison pass only if store writes
    // row 15 from grid row 15.
    Nullen(Jahrsatz(fewo, 2).PGr[14].Zeitraum);  // row 15 must come back from the grid
    Jahrsatz(fewo, 2).PGr[14].Vom = 0;
    Saisonjahr_speichern(fewo, gitter);

    EXPECT_EQ(std::memcmp(&vorher, &Jahrsatz(fewo, 2), sizeof vorher), 0);
}

TEST_F(SaisonTabelle, SpeichernLiestDieZellen) {
    Jahresfenster_sicherstellen(fewo);
    // The step makes slot 3 current. Store writes only the current slot, so slot 2 must compare
    // equal afterwards.
    Jahr_Schritt(fewo, +1);  // slot 3 = 2027
    const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ slot_2 = Jahrsatz(fewo, 2);
    // An empty grid row clears its table row, so this stale price must become 0.
    Zeile(3, 2).Preis = 99;  // overwritten by the empty grid row

    Preisgitter gitter;
    // The name is cut to the field's 25 characters. "0106" is completed with today's year 2026,
    // not the table's 2027. The impossible 31 February gives 0. Amounts use the comma as decimal
    // separator and the dot as thousands separator.
    gitter[1] = {u"Ein sehr langer Saisonname, länger als erlaubt"_s, u"0106"_s, u"31.02.2027"_s,
                 u"1.234,56"_s, u"12,5"_s};
    // Text that is no date or amount is stored as 0, while the valid end date in the same row is
    // still taken.
    gitter[3] = {u"Fehlerhaft"_s, u"x"_s, u"01.07.2027"_s, u"abc"_s, u"1,2,3"_s};
    Saisonjahr_speichern(fewo, gitter);

    const PGr_Zeile_Typ& z1 = Zeile(3, 1);
    EXPECT_EQ(z1.Zeitraum.text(), u"Ein sehr langer Saisonnam"_s);
    EXPECT_EQ(z1.Vom, Tag(2026, 6, 1));  // short form completed with the current year
    EXPECT_EQ(z1.Bis, 0);
    EXPECT_NEAR(z1.Preis, 1234.56, 1e-9);
    EXPECT_EQ(z1.Delta, 12.5);

    const PGr_Zeile_Typ& z2 = Zeile(3, 2);
    EXPECT_TRUE(z2.Zeitraum.leer());
    EXPECT_EQ(z2.Vom, 0);
    EXPECT_EQ(z2.Preis, 0);

    const PGr_Zeile_Typ& z3 = Zeile(3, 3);
    EXPECT_EQ(z3.Vom, 0);
    EXPECT_EQ(z3.Bis, Tag(2027, 7, 1));
    EXPECT_EQ(z3.Preis, 0);
    EXPECT_EQ(z3.Delta, 0);

    EXPECT_EQ(std::memcmp(&slot_2, &Jahrsatz(fewo, 2), sizeof slot_2), 0);
}

// ------------------------------------------------------------------ rows filed under another year

TEST_F(SaisonTabelle, ZeilenAusserhalbDesJahres) {
    // A row lies in its table's year when it starts in that year and ends no later than New Year
    // two years on; a row with only an end date lies in the year when that date falls in the year
    // or on the next New Year. Rows without dates never count. The result lists 1-based row
    // numbers in order.
    Jahresfenster_sicherstellen(fewo);  // slot 2 = 2026
    struct Fall {
        const char* name;
        double vom;
        double bis;
        bool ausserhalb;
    };
    const Fall faelle[] = {
        {"im Jahr", Tag(2026, 3, 1), Tag(2026, 6, 1), false},
        {"bis Neujahr", Tag(2026, 9, 1), Tag(2027, 1, 1), false},
        {"ueber den Jahreswechsel", Tag(2026, 12, 20), Tag(2027, 1, 10), false},
        {"bis Neujahr des uebernaechsten Jahres", Tag(2026, 12, 20), Tag(2028, 1, 1), false},
        {"beginnt im naechsten Jahr", Tag(2027, 1, 1), Tag(2027, 6, 1), true},
        {"beginnt im Vorjahr", Tag(2025, 12, 31), Tag(2026, 2, 1), true},
        {"reicht ins uebernaechste Jahr", Tag(2026, 12, 1), Tag(2028, 1, 2), true},
        {"nur Ende im Jahr", 0, Tag(2026, 5, 1), false},
        {"nur Ende am Neujahr danach", 0, Tag(2027, 1, 1), false},
        {"nur Ende danach", 0, Tag(2027, 1, 2), true},
        {"nur Ende davor", 0, Tag(2025, 12, 31), true},
        {"ohne Daten", 0, 0, false},
    };
    // r counts rows from 1, so each case goes into the row of its position and the expected list
    // uses the same numbers.
    int r = 0;
    QList<int> erwartet;
    for (const Fall& f : faelle) {
        ++r;
        PGr_Zeile_Typ& z = Zeile(2, r);
        z.Zeitraum.setzen(QString::fromLatin1(f.name));
        z.Vom = f.vom;
        z.Bis = f.bis;
        z.Preis = 50;
        if (f.ausserhalb) erwartet << r;
    }
    EXPECT_EQ(Zeilen_ausserhalb_des_Jahres(fewo, 2), erwartet);
    // A table without rows yields an empty list.
    EXPECT_EQ(Zeilen_ausserhalb_des_Jahres(fewo, 3), QList<int>()) << "an empty year";
}

// The check compares against the snapshot `vorher` and reports only slots changed since then. A
// finding names the rows outside the year. It also names a target slot when all of them lie in one
// year inside the window whose table is empty. Otherwise the target stays 0.
TEST_F(SaisonTabelle, PruefungNenntNurGeaenderteJahreUndEinZieljahr) {
    Jahresfenster_sicherstellen(fewo);  // 2025..2045, 2026 in slot 2, 2027 in slot 3
    // Rows already stored under a wrong year before the input are not asked about again.
    Zeile(5, 1).Vom = Tag(2020, 1, 1);
    Zeile(5, 1).Bis = Tag(2020, 2, 1);
    const Fewo_Saison_Preise_Jahre_Array_Rec_Typ vorher = fewo.PreisGruppe;
    // Unchanged since the snapshot, so the wrong rows in slot 5 raise no finding.
    EXPECT_TRUE(Saisonjahre_pruefen(fewo, vorher).empty());

    // A new apartment's 2027 seasons typed into the 2026 table (with a row holding only a name).
    Zeile(2, 1).Zeitraum.setzen(u"Vorsaison"_s);
    Zeile(2, 1).Vom = Tag(2027, 1, 1);
    Zeile(2, 1).Bis = Tag(2027, 6, 1);
    Zeile(2, 2).Zeitraum.setzen(u"Hauptsaison"_s);
    Zeile(2, 2).Vom = Tag(2027, 6, 1);
    Zeile(2, 2).Bis = Tag(2028, 1, 1);
    Zeile(2, 4).Zeitraum.setzen(u"Notiz"_s);
    // The 2028 table (slot 4), changed too, with its rows in 2028: no question.
    Zeile(4, 1).Vom = Tag(2028, 1, 1);
    Zeile(4, 1).Bis = Tag(2028, 3, 1);
    // Name-only row 4 is not reported. Row 2, ending on New Year 2028, still counts as 2027. Slot
    // 4 changed but its rows lie in 2028, so it is not reported.
    auto befunde = Saisonjahre_pruefen(fewo, vorher);
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].slot, 2);
    EXPECT_EQ(befunde[0].jahr, 2026);
    EXPECT_EQ(befunde[0].zeilen, (QList<int>{1, 2}));
    EXPECT_EQ(befunde[0].ziel_slot, 3);
    EXPECT_EQ(befunde[0].ziel_jahr, 2027);

    // A target year that holds rows is never overwritten: then only "store anyway?".
    Zeile(3, 9).Zeitraum.setzen(u"schon da"_s);
    befunde = Saisonjahre_pruefen(fewo, vorher);
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].ziel_slot, 0);
    Nullen(Zeile(3, 9).Zeitraum);

    // Rows of two other years have no one target.
    Zeile(2, 3).Vom = Tag(2029, 1, 1);
    Zeile(2, 3).Bis = Tag(2029, 2, 1);
    befunde = Saisonjahre_pruefen(fewo, vorher);
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].zeilen, (QList<int>{1, 2, 3}));
    EXPECT_EQ(befunde[0].ziel_slot, 0);

    // Nor has a year outside the window.
    Zeile(2, 3).Vom = 0;
    Zeile(2, 3).Bis = 0;
    // 2050 has no slot, so no target either.
    Zeile(2, 1).Vom = Tag(2050, 1, 1);
    Zeile(2, 1).Bis = Tag(2050, 6, 1);
    Zeile(2, 2).Vom = Tag(2050, 6, 1);
    Zeile(2, 2).Bis = Tag(2051, 1, 1);
    befunde = Saisonjahre_pruefen(fewo, vorher);
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde[0].ziel_slot, 0);
}

// With a target the question offers moving the rows, listing them as "1, 2 und 4". Without one it
// asks whether to store anyway, names the single row as "Zeile 7", and says the rows do not lie in
// the table's own year.
TEST(Saisonjahr, Fragen) {
    Saisonjahr_Befund befund;
    befund.slot = 2;
    befund.jahr = 2026;
    befund.zeilen = {1, 2, 4};
    befund.ziel_slot = 3;
    befund.ziel_jahr = 2027;
    EXPECT_EQ(Saisonjahr_Frage(befund),
              u"Die Saisonzeiten der Zeilen 1, 2 und 4 liegen im Jahr 2027, stehen aber in der Tabelle für "
              u"2026!\r\r\nSollen sie in die Tabelle für 2027 übernommen werden?\r\r\n(Nein: in der Tabelle "
              u"für 2026 speichern, Abbrechen: weiter bearbeiten)"_s);
    befund.zeilen = {7};
    befund.ziel_slot = 0;
    EXPECT_EQ(Saisonjahr_Frage(befund),
              u"Die Saisonzeiten der Zeile 7 liegen nicht im Jahr 2026, stehen aber in der Tabelle für "
              u"2026!\r\r\nSollen sie trotzdem so gespeichert werden?\r\r\n(Nein: weiter bearbeiten)"_s);
}

// Moving the rows puts the typed rows of slot 2 into slot 3 with year 2027 and makes slot 3
// current. Slot 2 gets back its snapshot from `vorher`, so row 6, cleared during input, reappears.
// A new check then finds nothing.
TEST_F(SaisonTabelle, UmtragenBringtDieZeilenInsZieljahrUndDasJahrZurueck) {
    Jahresfenster_sicherstellen(fewo);
    Zeile(2, 6).Zeitraum.setzen(u"alt 2026"_s);
    Zeile(2, 6).Vom = Tag(2026, 2, 1);
    Zeile(2, 6).Bis = Tag(2026, 3, 1);
    const Fewo_Saison_Preise_Jahre_Array_Rec_Typ vorher = fewo.PreisGruppe;
    const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ jahr_2026 = Jahrsatz(fewo, 2);

    Nullen(Zeile(2, 6));
    Zeile(2, 1).Zeitraum.setzen(u"Sommer"_s);
    Zeile(2, 1).Vom = Tag(2027, 6, 1);
    Zeile(2, 1).Bis = Tag(2027, 9, 1);
    Zeile(2, 1).Preis = 90;
    Zeile(2, 1).Delta = 15;
    const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ getippt = Jahrsatz(fewo, 2);

    const auto befunde = Saisonjahre_pruefen(fewo, vorher);
    ASSERT_EQ(befunde.size(), 1u);
    Saisonzeilen_umtragen(fewo, vorher, befunde[0]);

    EXPECT_EQ(std::memcmp(&Jahrsatz(fewo, 3).PGr, &getippt.PGr, sizeof getippt.PGr), 0);
    EXPECT_EQ(Jahrsatz(fewo, 3).Jahr, 2027);
    EXPECT_EQ(std::memcmp(&Jahrsatz(fewo, 2), &jahr_2026, sizeof jahr_2026), 0) << "2026 as before the input";
    EXPECT_EQ(fewo.PreisGruppe.Akt_PGr_Index, 3);
    EXPECT_EQ(fewo.PreisGruppe.Akt_PGr_Jahr, 2027);
    EXPECT_TRUE(Saisonjahre_pruefen(fewo, vorher).empty());
}

// ------------------------------------------------------------------ editing

TEST(Preisgitter, ZellenVervollstaendigen) {
    Testumgebung umgebung;
    struct Fall {
        QString eingabe;
        QString datum;
        QString preis;
    };
    const Fall faelle[] = {
        {u"1506"_s, u"15.06.2026"_s, u"1506,00"_s},
        {u"1.7.27"_s, u"01.07.2027"_s, u"1727,00"_s},
        {u"31.02.2026"_s, {}, u"31022026,00"_s},
        {u"80"_s, {}, u"80,00"_s},
        {u"12,345"_s, {}, u"12,34"_s},
        {u"1.234,5"_s, {}, u"1234,50"_s},
        {u",5"_s, {}, u"0,50"_s},
        {u"abc"_s, {}, {}},
        {QString(), {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe.toStdString());
        EXPECT_EQ(Datumszelle_vervollstaendigen(f.eingabe), f.datum);
        EXPECT_EQ(Preiszelle_vervollstaendigen(f.eingabe), f.preis);
    }
}

// Enter moves right through columns 0..3. From column 3 or 4 it goes to column 0 of the next row.
// Row 14 is the last row reached: (3,14) stays put and (4,14) goes back to (3,14).
TEST(Preisgitter, EnterWeg) {
    struct Fall {
        Gitterzelle von;
        Gitterzelle nach;
    };
    const Fall faelle[] = {
        {{0, 1}, {1, 1}},   {{2, 1}, {3, 1}},   {{3, 1}, {0, 2}},   {{4, 5}, {0, 6}},
        {{3, 13}, {0, 14}}, {{2, 14}, {3, 14}}, {{3, 14}, {3, 14}}, {{4, 14}, {3, 14}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.von.spalte << "," << f.von.zeile);
        const Gitterzelle nach = Preisgitter_Enter(f.von);
        EXPECT_EQ(nach.spalte, f.nach.spalte);
        EXPECT_EQ(nach.zeile, f.nach.zeile);
    }
}

}  // namespace
}  // namespace bw::test
