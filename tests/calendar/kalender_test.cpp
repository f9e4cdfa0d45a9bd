/*
 * Exercises the calendar view's helpers. These cover placing days in a month grid, the week-number
 * column, and building one apartment's day states from a booking list with arrival and departure
 * marks. They also cover choosing white or black day numbers by contrast, the season, booking and
 * holiday legend texts, and the helpers for clicks, tenant info and counting nights. Most tests
 * are table-driven: each case states its input and the expected result, and the loop checks them
 * in turn.
 */
#include "calendar/kalender.h"

#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "bookings/saisonberechnung.h"
#include "platform/uhr.h"
#include "records/records.h"
#include "storage/listen.h"
#include "support/qt_ausgaben.h"
#include "text/anreden.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Tag converts a date to the day number that booking dates and clicked days use.
double Tag(int j, int m, int t) { return Tageszahl(QDate(j, m, t)); }

TEST(Kalender, MonatsgitterUndJahreAusserhalbDesBereichs) {
    // March 2026 begins on a Sunday.
    EXPECT_EQ(Kalendertag(3, 2026, 1, 6), 1);
    EXPECT_EQ(Kalendertag(3, 2026, 1, 5), 0);
    EXPECT_EQ(Kalendertag(3, 2026, 6, 1), 31);
    EXPECT_EQ(Kalendertag(3, 2026, 6, 2), 0);
    EXPECT_EQ(Kalenderzelle(3, 2026, 31).zeile, 6);
    EXPECT_EQ(Kalenderzelle(3, 2026, 31).spalte, 1);
    // Years 0, 3001 and 65535 give an empty grid with 0 in every cell.
    for (int jahr : {0, 3001, 65535}) {
        SCOPED_TRACE(jahr);
        for (int z = 1; z <= 6; ++z)
            for (int s = 0; s < 7; ++s) EXPECT_EQ(Kalendertag(1, jahr, z, s), 0);
    }
}

TEST(Kalender, Wochennummern) {
    const struct {
        int jahr, monat;
        std::array<const char16_t*, 7> zeilen;
    } faelle[] = {
        // 1 January 2021 a Friday: the first row is the last week of 2020.
        {2021, 1, {u"KW", u"#", u"1", u"2", u"3", u"4", u""}},
        {2021, 2, {u"KW", u"5", u"6", u"7", u"8", u"", u""}},
        // 1 January 2024 a Monday; 30 and 31 December are counted on as week 53.
        {2024, 1, {u"KW", u"1", u"2", u"3", u"4", u"5", u""}},
        {2024, 12, {u"KW", u"48", u"49", u"50", u"51", u"52", u"53"}},
        // 1 January 2026 a Thursday: still week 1.
        {2026, 1, {u"KW", u"1", u"2", u"3", u"4", u"5", u""}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.jahr * 100 + f.monat);
        // Row 0 of each month's column is "KW". "#" marks a week that belongs to the previous
        // year, and an empty string marks an unused grid row.
        const Wochenspalte spalte = Wochennummern(f.jahr)[static_cast<std::size_t>(f.monat - 1)];
        for (int z = 0; z < 7; ++z)
            EXPECT_EQ(spalte[static_cast<std::size_t>(z)], QString::fromUtf16(f.zeilen[z]));
    }
}

// Occupancy list entries of apartment 7 unless said otherwise.
Belegung_Typ Buchung_von(quint16 recnr, double an, double ab, quint8 status = 0, qint32 fewo = 7) {
    // The guest key is 1000 + the record number, so the tests can check which booking a day refers
    // to, as 1002 for booking 2.
    Belegung_Typ b;
    b.RecNr_Akt = recnr;
    b.Gast__Key = 1000 + recnr;
    b.Slot = 1;
    b.Fewo = fewo;
    b.Anreise = an;
    b.ABreise = ab;
    b.BStatus = status;
    return b;
}

TEST(Belegungstage, MarkenDerTage) {
    struct Fall {
        const char* name;
        std::vector<Belegung_Typ> liste;
        int monat;
        std::vector<std::pair<int, int>> tage;  // day, expected status
    };
    // Expected states: free days 3, arrival 4, departure 9, and booked nights take the booking's
    // BStatus. Nights of two bookings give 8. A cancellation (2) does not replace a booking's
    // nights and marks its own departure 11. Order in the list does not matter, reversed dates are
    // swapped, and bookings of other apartments or with arrival equal to departure are ignored.
    const Fall faelle[] = {
        {"Aufenthalt 10.-15. März",
         {Buchung_von(1, Tag(2026, 3, 10), Tag(2026, 3, 15), 1)},
         3,
         {{9, 3}, {10, 4}, {11, 1}, {14, 1}, {15, 9}, {16, 3}}},
        {"Wechsel 1.-5. und 5.-9.",
         {Buchung_von(1, Tag(2026, 5, 1), Tag(2026, 5, 5)), Buchung_von(2, Tag(2026, 5, 5), Tag(2026, 5, 9))},
         5,
         {{1, 4}, {4, 0}, {5, 4}, {6, 0}, {9, 9}}},
        {"Überschneidung 1.-5. und 3.-7.",
         {Buchung_von(1, Tag(2026, 5, 1), Tag(2026, 5, 5)), Buchung_von(2, Tag(2026, 5, 3), Tag(2026, 5, 7))},
         5,
         {{2, 0}, {3, 8}, {4, 8}, {5, 8}, {6, 0}, {7, 9}}},
        {"Storno über Buchung",
         {Buchung_von(1, Tag(2026, 6, 1), Tag(2026, 6, 10)),
          Buchung_von(2, Tag(2026, 6, 5), Tag(2026, 6, 15), 2)},
         6,
         {{5, 0}, {9, 0}, {10, 9}, {11, 2}, {14, 2}, {15, 11}}},
        {"Buchung ersetzt Storno",
         {Buchung_von(2, Tag(2026, 6, 5), Tag(2026, 6, 15), 2),
          Buchung_von(1, Tag(2026, 6, 1), Tag(2026, 6, 10))},
         6,
         {{5, 0}, {10, 9}, {11, 2}}},
        {"über den Jahresanfang",
         {Buchung_von(1, Tag(2025, 12, 20), Tag(2026, 1, 5))},
         1,
         {{1, 0}, {4, 0}, {5, 9}, {6, 3}}},
        {"über das ganze Jahr",
         {Buchung_von(1, Tag(2025, 12, 20), Tag(2027, 1, 10), 5)},
         12,
         {{1, 5}, {31, 5}}},
        {"vertauschte Daten",
         {Buchung_von(1, Tag(2026, 3, 15), Tag(2026, 3, 10))},
         3,
         {{10, 4}, {12, 0}, {15, 9}}},
        {"Anreise gleich Abreise und andere Wohnung",
         {Buchung_von(1, Tag(2026, 3, 10), Tag(2026, 3, 10)),
          Buchung_von(2, Tag(2026, 3, 1), Tag(2026, 3, 20), 0, 8)},
         3,
         {{10, 3}, {5, 3}}},
        {"außerhalb des Jahres", {Buchung_von(1, Tag(2027, 3, 1), Tag(2027, 3, 5))}, 3, {{1, 3}, {2, 3}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Belegungstage b;
        // Only bookings of apartment 7 in the year 2026 are taken.
        b.Belegung_aufbauen(7, 2026, f.liste);
        for (const auto& [tag, status] : f.tage)
            EXPECT_EQ(b.zelle(f.monat, tag).Tagesstatus, status) << "Tag " << tag;
    }
}

TEST(Belegungstage, BezuegeBeiWechselUndDoppelbelegung) {
    Belegungstage b;
    b.Belegung_aufbauen(
        7, 2026,
        {Buchung_von(1, Tag(2026, 5, 1), Tag(2026, 5, 5)), Buchung_von(2, Tag(2026, 5, 5), Tag(2026, 5, 9)),
         Buchung_von(3, Tag(2026, 5, 8), Tag(2026, 5, 12))});
    EXPECT_EQ(b.jahr(), 2026);
    // On a turnover day Ref_1 holds the departing booking and Ref_2 the arriving one, with its
    // guest key.
    EXPECT_EQ(b.zelle(5, 5).Ref_1.RecNr, 1);
    EXPECT_EQ(b.zelle(5, 5).Ref_2.RecNr, 2);
    EXPECT_EQ(b.zelle(5, 5).Ref_2.Key, 1002);
    EXPECT_EQ(b.zelle(5, 8).Tagesstatus, 8);
    EXPECT_EQ(b.zelle(5, 8).Ref_1.RecNr, 2);
    EXPECT_EQ(b.zelle(5, 8).Ref_2.RecNr, 3);
    EXPECT_EQ(b.zelle(5, 20).Ref_1.RecNr, 0);

    // Key or year 0: every day free.
    b.Belegung_aufbauen(0, 2026, {Buchung_von(1, Tag(2026, 5, 1), Tag(2026, 5, 5), 0, 0)});
    EXPECT_EQ(b.zelle(5, 2).Tagesstatus, 3);
    EXPECT_EQ(b.jahr(), 0);
}

TEST(Belegungstage, AnreiseUndAbreiseMarken) {
    Belegungstage b;
    b.Belegung_aufbauen(
        7, 2026,
        {Buchung_von(1, Tag(2026, 5, 1), Tag(2026, 5, 5)), Buchung_von(2, Tag(2026, 5, 5), Tag(2026, 5, 9)),
         Buchung_von(3, Tag(2026, 5, 8), Tag(2026, 5, 12)), Buchung_von(4, Tag(2026, 6, 1), Tag(2026, 6, 10)),
         Buchung_von(5, Tag(2026, 6, 5), Tag(2026, 6, 15), 2),
         Buchung_von(6, Tag(2026, 7, 10), Tag(2026, 7, 15), 2),
         Buchung_von(7, Tag(2026, 7, 15), Tag(2026, 7, 20))});
    const struct {
        int monat, tag, marken;
        const char* was;
    } faelle[] = {
        {5, 1, Anreise_Marke, "Anreise"},
        {5, 3, Keine_Marke, "gebuchte Nacht"},
        {5, 5, Anreise_Marke | Abreise_Marke, "Wechsel"},
        {5, 8, Keine_Marke, "Doppelbelegung"},
        {5, 12, Abreise_Marke, "Abreise"},
        {5, 20, Keine_Marke, "frei"},
        {6, 10, Abreise_Marke, "Abreise auf stornierter Nacht"},
        {6, 15, Abreise_Marke, "stornierte Abreise"},
        {7, 10, Anreise_Marke, "stornierte Anreise"},
        {7, 15, Anreise_Marke, "Anreise auf stornierter Abreise: kein Wechsel"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Tagesmarken(b.zelle(f.monat, f.tag)), f.marken)
            << f.was << " " << f.tag << "." << f.monat << ". Status "
            << int(b.zelle(f.monat, f.tag).Tagesstatus);
}

TEST(Kalender, TageszahlenWeissOderSchwarzNachKontrast) {
    // Relative luminance as in sRGB, with channels linearised first. Grey 128 gives 0.2159, and
    // pure green scales that by its weight of 0.7152.
    EXPECT_DOUBLE_EQ(Relative_Leuchtdichte({0, 0, 0}), 0.0);
    EXPECT_DOUBLE_EQ(Relative_Leuchtdichte({255, 255, 255}), 1.0);
    EXPECT_NEAR(Relative_Leuchtdichte({128, 128, 128}), 0.2159, 1e-4);
    EXPECT_NEAR(Relative_Leuchtdichte({0, 128, 0}), 0.7152 * 0.2159, 1e-4);

    const Farbe weiss{255, 255, 255}, schwarz{0, 0, 0};
    const struct {
        Farbe grund;
        Farbe zahl;
        const char* was;
    } faelle[] = {
        {Saisonfarbe(2), weiss, "Saison 2 dunkelgrün"},
        {Saisonfarbe(4), schwarz, "Saison 4 oliv (Kontrast 5,0 zu 4,2)"},
        {Saisonfarbe(5), weiss, "Saison 5 kastanienbraun"},
        {Saisonfarbe(8), weiss, "Saison 8 lila"},
        {Saisonfarbe(1), schwarz, "Saison 1 gelb"},
        {Saisonfarbe(3), schwarz, "Saison 3 himmelblau"},
        {Saisonfarbe(10), schwarz, "Saison 10 hellgrün"},
        {Saisonfarbe(0), schwarz, "ohne Saison rot (Kontrast 5,3 zu 4,0)"},
        {Kalender_Grundfarbe(), schwarz, "creme"},
        {Heute_Farbe(), weiss, "heute blau"},
        {Farbe::aus_bgr(0xFF0000), weiss, "Ferien $FF0000 blau"},
        {Farbe::aus_bgr(0x800000), weiss, "Ferien $800000 marineblau"},
        {Farbe::aus_bgr(0x00FFFF), schwarz, "Ferien $00FFFF gelb"},
        {Status_Farbe(4), schwarz, "Anreise grau"},
        {Status_Farbe(2), schwarz, "storniert rosa"},
        {{117, 117, 117}, weiss, "mittelgrau knapp unter der Schwelle"},
        {{118, 118, 118}, schwarz, "mittelgrau knapp über der Schwelle"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Tageszahl_Farbe(f.grund), f.zahl) << f.was;
}

TEST(Kalender, SaisonfarbenUndLegenden) {
    EXPECT_EQ(Saisonfarbe(1), (Farbe{255, 255, 0}));
    EXPECT_EQ(Saisonfarbe(10), (Farbe{0, 255, 0}));
    // Season numbers outside 1 to 10 give red.
    for (int rot : {0, -1, 11, 30}) EXPECT_EQ(Saisonfarbe(rot), (Farbe{255, 0, 0})) << rot;

    const auto belegung = Belegungslegende();
    EXPECT_EQ(belegung[0].text, u"frei"_s);
    EXPECT_EQ(belegung[3].text, u"gebucht"_s);
    EXPECT_EQ(belegung[9].text, u"- - - - -"_s);

    auto karte = std::make_unique<Jahres_Saisonzeiten_Typ>();
    // A named, enabled slot shows its name. An enabled slot without a name shows "- - - -". A
    // disabled slot and slots left unset show "- - - - - -".
    karte->Slot(1) = {u"Hauptsaison"_s, 110, 0, 1, 1, true};
    karte->Slot(2) = {QString(), 80, 0, 1, 2, true};
    karte->Slot(3) = {u"Vorjahr"_s, 70, 0, 1, 3, false};
    const auto saison = Saisonlegende(*karte);
    EXPECT_EQ(saison[0].text, u"Hauptsaison"_s);
    EXPECT_EQ(saison[1].text, u"- - - -"_s);
    EXPECT_EQ(saison[2].text, u"- - - - - -"_s);
    EXPECT_EQ(saison[9].text, u"- - - - - -"_s);

    // Longer names are cut and get "...": "Beachvolleyball-Turnier 1/3" keeps 20 characters. An
    // empty name gives the dash placeholder.
    EXPECT_EQ(Ferienlegende_Name(u"Sommerferien NRW 1"_s), u"Sommerferien NRW 1..."_s);
    EXPECT_EQ(Ferienlegende_Name(u"Sommerferien NRW "_s), u"Sommerferien NRW "_s);
    EXPECT_EQ(Ferienlegende_Name(u"Beachvolleyball-Turnier 1/3"_s), u"Beachvolleyball-Turn..."_s);
    EXPECT_EQ(Ferienlegende_Name(QString()), u"- - - - -"_s);
    // Page 1 of the holiday legend covers rows 11 to 20.
    EXPECT_EQ(Ferienlegende_Ausgabe(1), u"Ausgabe: Zeilen 11 - 20"_s);
}

TEST(Kalender, TagesklickKurzinfoUndNachtzaehler) {
    EXPECT_EQ(Geklickter_Tag(u"5"_s, 3, 2026), Tag(2026, 3, 5));
    // Only a day number in the clicked cell gives a date; an empty cell or a weekday heading gives
    // none.
    EXPECT_FALSE(Geklickter_Tag(QString(), 3, 2026));
    EXPECT_FALSE(Geklickter_Tag(u"Mo"_s, 3, 2026));

    auto gast = std::make_unique<KundenDaten_Typ>();
    std::memset(gast.get(), 0, sizeof(KundenDaten_Typ));
    gast->Adr.Anrede = 1;
    gast->Adr.Vorname.setzen(u"Anna"_s);
    gast->Adr.Name.setzen(u"Meier"_s);
    gast->Adr.Ort.setzen(u"Hamburg"_s);
    // Booking 2 has state 2, so the info text for booking number 2 ends its line with
    // "[Storniert]".
    Buchung(*gast, 2).BStatus = 2;
    EXPECT_EQ(Mieter_Kurzinfo(*gast, u"7"_s, u"2"_s, u"01.07.2026"_s, u"08.07.2026"_s),
              u"Herr \r\nAnna  Meier\r\nHamburg\r\n\nNächte: 7,    Buchungsnr.: 2  [Storniert]\r\n"
              u"{ 01.07.2026 <=> 08.07.2026 }"_s);
    // Booking number 0 produces the text "Interner Fehler" right after the number.
    EXPECT_TRUE(Mieter_Kurzinfo(*gast, u"?"_s, u"0"_s, {}, {}).contains(u"Buchungsnr.: 0Interner Fehler"_s));
    EXPECT_EQ(Paneltext(u"a"_s, QString(), u"c"_s), u"a\r\nc"_s);

    // 1.1.2026 to 31.12.2027 is 365 + 364 = 729 nights, and the first day is named as a Thursday.
    // A missing second date gives "?" for the nights and for that day's name.
    const Nachtzaehler n = Naechte_zaehlen(u"01.01.2026"_s, u"31.12.2027"_s);
    EXPECT_EQ(n.naechte, u"729"_s);
    EXPECT_EQ(n.tag_1, u"Donnerstag"_s);
    const Nachtzaehler leer = Naechte_zaehlen(u"01.01.2026"_s, QString());
    EXPECT_EQ(leer.naechte, u"?"_s);
    EXPECT_EQ(leer.tag_2, u"?"_s);

    // Stepping back from year 0 wraps to 65535.
    EXPECT_EQ(Kalenderjahr_Schritt(0, -1), 65535);
    EXPECT_EQ(Kalenderjahr_Schritt(2026, 1), 2027);
}

}  // namespace
}  // namespace bw
