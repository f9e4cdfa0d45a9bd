/*
 * Checks the rental statistics from both ends. Summen_aus_gueltigen_Datensatz_aufaddieren adds one
 * booking of a guest into the Stat_Summen of a Filter_u_Summen_Rec_Typ. Statistik_aufbauen turns
 * those sums, the settings, a formula text and a timestamp into an output record.
 * Statistik_Anzeigetexte then maps that record and the apartment list to the window's label texts,
 * visibility flags and enabled flags, each keyed by widget name. Small helpers build zeroed
 * guests, bookings and default settings, so each test sets only the fields it checks, and further
 * cases test the number formatters and filter description texts on their own.
 */
#include "selection/statistik.h"

#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "app/standardvorgaben.h"
#include "platform/uhr.h"
#include "storage/listen.h"
#include "storage/record_file.h"
#include "storage/speicher_hilfen.h"
#include "support/qt_ausgaben.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Converts a calendar date and a whole hour into the day number the records store; the time of day
// is carried as a fraction of a day.
double Tag(int j, int m, int t, int h = 0) { return Tageszahl(QDateTime(QDate(j, m, t), QTime(h, 0))); }

// Returns a guest cleared with Nullen, so every booking slot starts with zero amounts, counts and
// dates.
std::unique_ptr<KundenDaten_Typ> Gast() {
    auto g = std::make_unique<KundenDaten_Typ>();
    Nullen(*g);
    return g;
}

// Default settings as set on 15.06.2026. The service and tax texts expected below come from these
// defaults: a 12,50 % service rate, 19 % VAT on service and 7 % VAT on rent.
std::unique_ptr<System_File_Rec_Typ> Vorgaben() {
    auto v = std::make_unique<System_File_Rec_Typ>();
    Nullen(*v);
    Standardvorgaben_setzen(*v, Tag(2026, 6, 15));
    return v;
}

// The window's texts for the sums of one booking, with the default settings.
Statistik_Anzeige Anzeige(const Mietzeit_Typ& buchung, const Listen& listen = Listen()) {
    // The booking goes into slot 1 and is summed on its own. The window is then built with an
    // empty formula and a timestamp of 15.06.2026 10:00.
    auto g = Gast();
    Buchung(*g, 1) = buchung;
    Filter_u_Summen_Rec_Typ f;
    Summen_aus_gueltigen_Datensatz_aufaddieren(*g, 1, f);
    return Statistik_Anzeigetexte(Statistik_aufbauen(f, *Vorgaben(), {}, Tag(2026, 6, 15, 10)), listen);
}

// A booking with every field zeroed, including arrival, departure and receipt dates, so a receipt
// date counts as not entered.
Mietzeit_Typ Leer() {
    Mietzeit_Typ b;
    Nullen(b);
    return b;
}

TEST(Statistik, SummenUeberZweiBuchungen) {
    auto g = Gast();
    Mietzeit_Typ& a = Buchung(*g, 2);
    // Only booking a has a surcharge, so Anz_Zuschlaege counts 1 over both bookings.
    a.Teilmiete = 500, a.Diff_1te_Nacht = 20, a.Rabatt_EUR = 10, a.GesMiete = 510;
    a.Zuschlag = 30, a.Kurbeitr = 12.5, a.GesKosten = 552.5;
    a.Zahlung_1 = 100, a.Eingang_1 = Tag(2026, 3, 1);
    a.Zahlung_2 = 0, a.Eingang_2 = 0;
    a.Restzahlung = 452.5, a.Eing_Rest = 0;
    // 1 July 16:00 to 8 July 10:00 counts as 7 nights and b's 1 to 4 August as 3, giving
    // GesNaechte 10.
    a.Anreise = Tag(2026, 7, 1, 16), a.ABreise = Tag(2026, 7, 8, 10);
    a.Anz_Erw = 2, a.Anz_Kind = 1, a.Anz_Erm = 3, a.Anz_Gr_D = 4, a.Anz_Gr_E = 5, a.Anz_Gr_F = 6;
    a.Anz_Gr_G = 7, a.Anz_Frei = 8;
    a.Anz_davon_Kinder = 50;  // not a group of its own
    Mietzeit_Typ& b = Buchung(*g, 5);
    b.Teilmiete = 200, b.GesMiete = 200, b.GesKosten = 200;
    b.Zahlung_1 = 50, b.Eingang_1 = 0;
    b.Zahlung_2 = 70, b.Eingang_2 = Tag(2026, 4, 1);
    b.Restzahlung = 80, b.Eing_Rest = Tag(2026, 9, 1);
    b.Anreise = Tag(2026, 8, 1), b.ABreise = Tag(2026, 8, 4);
    b.Anz_Erw = 1;

    Filter_u_Summen_Rec_Typ f;
    Summen_aus_gueltigen_Datensatz_aufaddieren(*g, 2, f);
    Summen_aus_gueltigen_Datensatz_aufaddieren(*g, 5, f);
    const Statistik_SummenRec_Typ& s = f.Stat_Summen;
    EXPECT_EQ(s.GesMietungen, 2);
    EXPECT_EQ(s.Anz_Zuschlaege, 1);
    EXPECT_EQ(s.GesNaechte, 10);
    EXPECT_DOUBLE_EQ(s.Teilmiete, 700);
    EXPECT_DOUBLE_EQ(s.Diff_1te_Nacht, 20);
    EXPECT_DOUBLE_EQ(s.Rabatt_Eur, 10);
    EXPECT_DOUBLE_EQ(s.Ges__Miete, 710);
    EXPECT_DOUBLE_EQ(s.Zuschlag, 30);
    EXPECT_DOUBLE_EQ(s.Kurtaxe, 12.5);
    EXPECT_DOUBLE_EQ(s.Ges_Kosten, 752.5);
    EXPECT_DOUBLE_EQ(s.Anzahlung__1, 150);
    EXPECT_DOUBLE_EQ(s.Anzahlung_2, 70);
    // RestZahlung 532.5 is 452.5 + 80, summed whether or not a receipt date is set.
    EXPECT_DOUBLE_EQ(s.RestZahlung, 532.5);
    // Paid once a date of receipt is entered, open otherwise.
    EXPECT_DOUBLE_EQ(s.Anz_1_bezahlt, 100);
    // Anz_1_offen 50 is b's first payment, which has no Eingang_1; a's 100 has a date and counts
    // as paid.
    EXPECT_DOUBLE_EQ(s.Anz_1_offen, 50);
    EXPECT_DOUBLE_EQ(s.Anz_2_bezahlt, 70);
    EXPECT_DOUBLE_EQ(s.Anz_2_offen, 0);
    EXPECT_DOUBLE_EQ(s.Rest_bezahlt, 80);
    // Rest_offen 452.5 is a's remainder without Eing_Rest; b's 80 has a date and is paid.
    EXPECT_DOUBLE_EQ(s.Rest_offen, 452.5);
    // Adults 2 + 1 go into Gr_Erw and Anz_Erm feeds Gr_C. GSumme adds all eight groups including
    // Frei: 3 + 1 + 3 + 4 + 5 + 6 + 7 + 8 = 37. Anz_davon_Kinder adds nothing.
    const Statistik_Summe_Pers_Typ& p = s.SPers;
    EXPECT_EQ(
        (std::array<int, 9>{p.Gr_Erw, p.Gr_Kind, p.Gr_C, p.Gr_D, p.Gr_E, p.Gr_F, p.Gr_G, p.Frei, p.GSumme}),
        (std::array<int, 9>{3, 1, 3, 4, 5, 6, 7, 8, 37}));
}

TEST(Statistik, AnzahlungMitUndOhneEingangsdatum) {
    const struct {
        const char* name;
        double eingang;
        const char* bezahlt;
        const char* offen;
    } faelle[] = {
        {"ohne Eingang offen", 0, "0,00 €", "200,00 €"},
        {"mit Eingang bezahlt", Tag(2026, 5, 2), "200,00 €", "0,00 €"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Mietzeit_Typ b = Leer();
        b.Zahlung_1 = 200;
        b.Eingang_1 = fall.eingang;
        // The 200 € demand is the same in both cases; only Eingang_1 moves it between paid and
        // open. The control row repeats those two texts with a trailing space.
        const Statistik_Anzeige a = Anzeige(b);
        EXPECT_EQ(a.texte[u"Label_Stat_Zahlung_A_Forderung"_s], u"200,00 €"_s);
        EXPECT_EQ(a.texte[u"Label_Stat_Zahlung_A_Bezahlt"_s], QString::fromUtf8(fall.bezahlt));
        EXPECT_EQ(a.texte[u"Label_Stat_Zahlung_A_Offen"_s], QString::fromUtf8(fall.offen));
        EXPECT_EQ(a.texte[u"Label_Stat_Kontrolle_Bezahlt"_s], QString::fromUtf8(fall.bezahlt) + u' ');
        EXPECT_EQ(a.texte[u"Label_Stat_Kontrolle_Offen"_s], QString::fromUtf8(fall.offen) + u' ');
    }
}

TEST(Statistik, ZaehlerLaufenBei65536Um) {
    auto g = Gast();
    Mietzeit_Typ& b = Buchung(*g, 1);
    b.Anz_Erw = 200, b.Anz_Frei = 100, b.Zuschlag = 1;
    b.Anreise = Tag(2026, 1, 1), b.ABreise = Tag(2026, 1, 11);
    Filter_u_Summen_Rec_Typ f;
    Statistik_SummenRec_Typ& s = f.Stat_Summen;
    // The counters wrap modulo 65536. GesMietungen and Anz_Zuschlaege go 65535 + 1 → 0, GesNaechte
    // 65530 + 10 → 4, Gr_Erw 65500 + 200 → 164, and GSumme 65400 + 300 (200 adults plus 100 free)
    // → 164.
    s.GesMietungen = 65535, s.Anz_Zuschlaege = 65535, s.GesNaechte = 65530;
    s.SPers.Gr_Erw = 65500, s.SPers.Frei = 10, s.SPers.GSumme = 65400;
    Summen_aus_gueltigen_Datensatz_aufaddieren(*g, 1, f);
    EXPECT_EQ(s.GesMietungen, 0);
    EXPECT_EQ(s.Anz_Zuschlaege, 0);
    EXPECT_EQ(s.GesNaechte, 4);
    EXPECT_EQ(s.SPers.Gr_Erw, 164);
    EXPECT_EQ(s.SPers.Frei, 110);
    EXPECT_EQ(s.SPers.GSumme, 164);
    // With the rentals wrapped to 0 the averages are 0, not a division by zero.
    const Statistik_Anzeige a =
        Statistik_Anzeigetexte(Statistik_aufbauen(f, *Vorgaben(), {}, Tag(2026, 6, 15)), Listen());
    EXPECT_EQ(a.texte[u"Label_Stat_Schnitt_Erw"_s], u"0"_s);
    EXPECT_EQ(a.texte[u"Label_Stat_Naechte_pro_Vermietung"_s], u"0,00"_s);
}

TEST(Statistik, OhneBuchungLauterNullen) {
    // With an all-zero sum record, every money text must take one of three zero forms: plain, with
    // a trailing space, or in parentheses with a trailing space.
    const Statistik_Anzeige a = Statistik_Anzeigetexte(
        Statistik_aufbauen(Filter_u_Summen_Rec_Typ(), *Vorgaben(), {}, Tag(2026, 6, 15)), Listen());
    int geld = 0;
    for (auto it = a.texte.begin(); it != a.texte.end(); ++it) {
        if (!it.value().contains(u'€')) continue;
        ++geld;
        EXPECT_TRUE(it.value() == u"0,00 €"_s || it.value() == u"0,00 € "_s || it.value() == u"(0,00 €) "_s)
            << it.key().toStdString() << ": " << it.value().toStdString();
    }
    // 65 counts every text that contains a euro sign, so adding or dropping a money label changes
    // this number.
    EXPECT_EQ(geld, 65);
    // With no rentals, each per-rental average shows "0" rather than dividing by zero, and so does
    // each person total.
    for (const char* name : {"Erw", "Kind", "Gr_C", "Gr_D", "Gr_E", "Gr_F", "Gr_G", "Frei", "Summe"}) {
        EXPECT_EQ(a.texte[u"Label_Stat_Schnitt_"_s + QLatin1String(name)], u"0"_s) << name;
        EXPECT_EQ(a.texte[u"Label_Stat_Pers_"_s + QLatin1String(name)], u"0"_s) << name;
    }
    EXPECT_EQ(a.texte[u"Label_Stat_Naechte_pro_Vermietung"_s], u"0,00"_s);
    EXPECT_EQ(a.texte[u"Label_Stat_Uebernachtungen"_s], u"0"_s);
    EXPECT_EQ(a.texte[u"Label_Stat_Service_Anteil"_s], u"0,00 %"_s);
    EXPECT_EQ(a.texte[u"Label_Stat_Service_Anteil_B"_s], u"0,00 %"_s);
    // The six visibility flags are the warning widgets; all are hidden when nothing differs.
    EXPECT_EQ(a.sichtbar.size(), 6);
    for (auto it = a.sichtbar.begin(); it != a.sichtbar.end(); ++it)
        EXPECT_FALSE(it.value()) << it.key().toStdString();
    EXPECT_EQ(a.texte[u"Label_Stat_Formel"_s], u"keine zusätzliche log. Suchformel verwendet "_s);
    // The timestamp is the day number handed to Statistik_aufbauen, here midnight of 15.06.2026.
    EXPECT_EQ(a.texte[u"Label_Stat_Timestamp"_s], u"15.06.2026  -  00:00:00"_s);
}

TEST(Statistik, TausendEuroMitStandardvorgaben) {
    Mietzeit_Typ b = Leer();
    b.Teilmiete = 1000, b.GesMiete = 1000, b.GesKosten = 1000, b.Restzahlung = 1000;
    const Statistik_Anzeige a = Anzeige(b);
    // The 1000 € rent traces as follows. Service net is 12.5 % = 125, plus 19 % VAT = 23.75,
    // giving a gross of 148.75 and a share of 14.875 %, shown as 14,88 %. Rent net is 1000 / 1.07
    // = 934.58, with 65.42 VAT. The adjusted rent is 1000 − 65.42 − 148.75 = 785.83.
    const std::pair<const char*, const char*> erwartet[] = {
        {"Label_Stat_Service_Kostensatz", "(12,50 %)"},
        {"Label_Stat_Service_MwSt_Satz", "(+19,00 %)"},
        {"Label_Stat_Service_Basis", "1.000,00 €"},
        {"Label_Stat_Service_Netto", "125,00 €"},
        {"Label_Stat_Service_Steuern", "23,75 €"},
        {"Label_Stat_Service_Brutto", "148,75 €"},
        {"Label_Stat_Service_Anteil", "14,88 %"},
        {"Label_Stat_Service_Anteil_B", "14,88 %"},
        {"Label_Stat_Service_Bereinigt", "785,83 €"},
        {"Label_Stat_FVB_Beitr_GesMiete", "11,02 €"},
        {"Label_Stat_FVB_Beitr_Summe", "11,02 €"},
        {"Label_Stat_FVB_Service", "148,75 €"},
        {"Label_Stat_FVB_Beitr_Service", "1,64 €"},
        {"Label_Stat_FVB_Beitr_Zulage", "0,00 €"},
        {"Label_Stat_MwSt_Satz_Miete", "7,00 %"},
        {"Label_Stat_MwSt_Satz_Zuschlag", "19,00 %"},
        {"Label_Stat_Netto_Miete", "934,58 €"},
        {"Label_Stat_Steuern_Miete", "65,42 €"},
        {"Label_Stat_Brutto_Summe", "1.000,00 €"},
        {"Label_Stat_Netto_Summe_T", "934,58 €"},
        {"Label_Stat_Service_Erklaerung",
         "Bereinigte Miete = Mietumsatz - enth. MwSt (7,00 %) - Bruttoservicekosten "},
    };
    for (const auto& [name, text] : erwartet)
        EXPECT_EQ(a.texte[QString::fromUtf8(name)], QString::fromUtf8(text)) << name;
    // No warning shows because GesKosten, the column sum and the payments all equal 1000.
    for (auto it = a.sichtbar.begin(); it != a.sichtbar.end(); ++it)
        EXPECT_FALSE(it.value()) << it.key().toStdString();
}

// The partial-rent column: T is the partial rent less the discount; its share and its adjusted
// rent are taken from the service costs of the total rent.
TEST(Statistik, TeilmietenSpalte) {
    const struct {
        const char* name;
        double teilmiete, rabatt;
        const char* basis;
        const char* anteil;
        const char* bereinigt;
    } faelle[] = {
        {"T = 500", 520, 20, "500,00 €", "29,75 %", "318,54 €"},
        {"T = 0", 20, 20, "0,00 €", "0,00 %", "-148,75 €"},
        {"T < 0", 0, 20, "-20,00 €", "0,00 %", "-167,44 €"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Mietzeit_Typ b = Leer();
        // Worked cases for T = Teilmiete − Rabatt_EUR against gross service costs of 148.75: T =
        // 520 − 20 = 500 gives a share of 148.75 / 500 = 29.75 % and an adjusted rent of 500 /
        // 1.07 − 148.75 = 318.54. T = 0 shows a share of 0 % instead of dividing, with −148.75
        // adjusted. T = −20 gives −18.69 − 148.75 = −167.44, and the share stays 0 %.
        b.GesMiete = 1000, b.Teilmiete = fall.teilmiete, b.Rabatt_EUR = fall.rabatt;
        const Statistik_Anzeige a = Anzeige(b);
        EXPECT_EQ(a.texte[u"Label_Stat_Service_Basis_B"_s], QString::fromUtf8(fall.basis));
        EXPECT_EQ(a.texte[u"Label_Stat_Service_Anteil_B"_s], QString::fromUtf8(fall.anteil));
        EXPECT_EQ(a.texte[u"Label_Stat_Service_Bereinigt_B"_s], QString::fromUtf8(fall.bereinigt));
        EXPECT_EQ(a.texte[u"Label_Stat_FVB_Teilmiete"_s], QString::fromUtf8(fall.basis));
    }
}

// The column-sum warning compares rent, extras and spa tax with the total costs; the payments
// warning and the control row compare the three payments with the total costs.
TEST(Statistik, Warnungen) {
    const struct {
        const char* name;
        double ges_kosten, zahlung_1, restzahlung;
        bool summe, zahlungen;
        const char* differenz;
        const char* spaltensumme;
        const char* zahlungsdifferenz;
        const char* kontrollsumme;
    } faelle[] = {
        {"alles stimmt", 125, 25, 100, false, false, "(0,00 €) ", "125,00 €", "0,00 €", "125,00 € "},
        {"Gesamtkosten 0,01 höher", 125.01, 25, 100, true, true, "(-0,01 €) ", "125,00 €", "0,01 €",
         "125,00 € "},
        {"nur die Spalten", 125.01, 25, 100.01, true, false, "(-0,01 €) ", "125,00 €", "0,00 €", "125,01 € "},
        {"nur die Zahlungen", 125, 25, 99.99, false, true, "(0,00 €) ", "125,00 €", "0,01 €", "124,99 € "},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Mietzeit_Typ b = Leer();
        // The column sum is always 100 + 20 + 5 = 125. Label_Stat_Warnung_Differenz shows the
        // column sum minus GesKosten in parentheses, e.g. 125 − 125.01 = −0.01. The payments
        // difference is the gap between GesKosten and Zahlung_1 + Restzahlung, which is 0.01 in
        // both failing cases.
        b.GesMiete = 100, b.Zuschlag = 20, b.Kurbeitr = 5, b.GesKosten = fall.ges_kosten;
        b.Zahlung_1 = fall.zahlung_1, b.Restzahlung = fall.restzahlung;
        const Statistik_Anzeige a = Anzeige(b);
        for (const char* name : {"Label_Text_Warnung_Summe", "Label_Stat_Warnung_Differenz",
                                 "Label_Stat_Warnung_Spaltensumme", "Line_Stat_Warnung_Summe"})
            EXPECT_EQ(a.sichtbar.value(QString::fromUtf8(name), !fall.summe), fall.summe) << name;
        for (const char* name : {"Label_Text_Warnung_Zahlungen", "Label_Stat_Warnung_Zahlungen"})
            EXPECT_EQ(a.sichtbar.value(QString::fromUtf8(name), !fall.zahlungen), fall.zahlungen) << name;
        EXPECT_EQ(a.texte[u"Label_Stat_Warnung_Differenz"_s], QString::fromUtf8(fall.differenz));
        EXPECT_EQ(a.texte[u"Label_Stat_Warnung_Spaltensumme"_s], QString::fromUtf8(fall.spaltensumme));
        EXPECT_EQ(a.texte[u"Label_Stat_Warnung_Zahlungen"_s], QString::fromUtf8(fall.zahlungsdifferenz));
        EXPECT_EQ(a.texte[u"Label_Stat_Kontrolle_Forderung"_s], QString::fromUtf8(fall.kontrollsumme));
    }
}

TEST(Statistik, Zahlentexte) {
    const struct {
        QString text;
        const char* erwartet;
    } faelle[] = {
        {Stat_Geld(0), "0,00 €"},
        {Stat_Geld(1234567.891), "1.234.567,89 €"},
        {Stat_Geld(-0.004), "0,00 €"},
        {Stat_Geld(-1234.5), "-1.234,50 €"},
        {Stat_Geld(123456789.126), "123.456.789,10 €"},  // ten significant digits
        {Stat_Prozent(0), "0,00 %"},
        {Stat_Prozent(14.875), "14,88 %"},
        {Stat_Prozent(12.5), "12,50 %"},
        {Stat_Prozent(1234.567), "1.234,60 %"},  // five significant digits
        {Stat_Prozent(-0.004), "0,00 %"},
        {Stat_Zahl(0), "0,00"},
        {Stat_Zahl(1234.5), "1.234,50"},
        {Stat_Schnitt(5, 2), "2,50"},
        {Stat_Schnitt(5, 0), "0"},
        {Stat_Schnitt(0, 3), "0,00"},
        {Stat_Zeitpunkt(Tag(2026, 1, 2, 9) + 5.0 / 86400), "02.01.2026  -  09:00:05"},
    };
    // Amounts are rounded to their significant digits and then padded to two decimals, so
    // 123456789.126 shows as 123.456.789,10. Tiny negatives show no minus sign. Stat_Schnitt gives
    // "0" for a zero divisor but "0,00" for a zero dividend. Stat_Zeitpunkt reads seconds as
    // fractions of a day, here 5 / 86400.
    for (const auto& fall : faelle) EXPECT_EQ(fall.text, QString::fromUtf8(fall.erwartet));
}

TEST(Statistik, Filtertexte) {
    const auto status = [](std::initializer_list<int> s) {
        B_Status_Rec_Typ b;
        // Test is indexed one above the status number, so status 0 sets Test[1].
        for (int i : s) b.Test[static_cast<std::size_t>(i + 1)] = true;
        return Stat_Status_Text(b);
    };
    EXPECT_EQ(status({}), u"{ Warnung: Kein Element gewählt }"_s);
    EXPECT_EQ(status({3, 4}), u"{ Warnung: Kein Element gewählt }"_s)
        << "only the six statuses of the filter";
    // The statuses are listed in index order, not in the order they were set: {7, 0, 2} reads
    // gebucht, storniert, Sonderfall W.
    EXPECT_EQ(status({7, 0, 2}), u"{gebucht,storniert,Sonderfall W}"_s);
    EXPECT_EQ(status({0, 1, 2, 5, 6, 7}),
              u"{gebucht,reserviert,storniert,z.B. ungeklärt,Sonderfall A,Sonderfall W}"_s);

    const struct {
        const char* name;
        std::function<void(Speicherinhalt_pruefen_Typ&)> setzen;
        const char* text;
    } werte[] = {
        {"keiner", [](auto&) {}, "nicht verwendet "},
        {"nur OK ohne Select", [](auto& w) { w.ReNr.OK = true; }, "nicht verwendet "},
        {"Rechnung und Kurbeitrag",
         [](auto& w) {
             w.ReNr = {true, true};
             w.Kurtaxe = {true, false};
         },
         "Rechnungsnummer vorhanden ; Kurbeitrag nicht vorhanden "},
        {"alle",
         [](auto& w) {
             w.ReNr = w.AnmNr = w.Fehlersuche_1 = w.Fehlersuche_2 = w.Fehlersuche_3 =
                 w.Kurtaxe = {true, false};
             w.AnmNr.OK = true;
         },
         "Rechnungsnummer nicht vorhanden ; Anmeldenr. vorhanden ; Fehlerprüfung 1 nicht vorhanden ; "
         "Fehlerprüfung 2 nicht vorhanden ; Fehlerprüfung 3 nicht vorhanden ; Kurbeitrag nicht vorhanden "},
    };
    // Each brace pair sets Select, then OK. An entry is printed only with Select, and OK picks
    // "vorhanden" over "nicht vorhanden". Entries join with " ; " in a fixed order, and the text
    // ends with a space.
    for (const auto& fall : werte) {
        Speicherinhalt_pruefen_Typ w;
        fall.setzen(w);
        EXPECT_EQ(Stat_Wertefilter_Text(w), QString::fromUtf8(fall.text)) << fall.name;
    }

    const struct {
        bool an, ab, beide, und;
        const char* art;
        const char* verknuepfung;
    } daten[] = {
        {true, false, false, true, "Nur Anreisdatum", "nicht verwendet"},
        {false, true, false, false, "Nur Abreisdatum", "nicht verwendet"},
        {false, false, true, true, "An- u. Abreisdatum", "AND: Beide Daten sind OK"},
        {false, false, true, false, "An- u. Abreisdatum", "OR: Wenigst. ein Dat. OK"},
        {true, true, false, false, "Nur Abreisdatum", "nicht verwendet"},
        {true, false, true, false, "An- u. Abreisdatum", "OR: Wenigst. ein Dat. OK"},
    };
    // When flags are combined, the both-dates flag wins over the arrival flag, and the departure
    // flag also wins over the arrival flag. The AND/OR text appears only with An_Abr_Datum_Test;
    // otherwise Verkn_And is ignored.
    for (const auto& fall : daten) {
        An_Ab_reise_Rec_Typ m;
        m.Anr_Datum_Test = fall.an, m.ABr_Datum_Test = fall.ab, m.An_Abr_Datum_Test = fall.beide;
        m.Verkn_And = fall.und;
        EXPECT_EQ(Stat_Datumsart_Text(m), QString::fromUtf8(fall.art));
        EXPECT_EQ(Stat_Verknuepfung_Text(m), QString::fromUtf8(fall.verknuepfung));
    }
}

// The filter part of the window and the formula, with an apartment list of two entries.
TEST(Statistik, FiltervorgabenImFenster) {
    test::Testumgebung umgebung;
    // The apartment file holds two entries with IDs 78 and 77. They are read through RecordFile
    // into the Listen that Statistik_Anzeigetexte uses to name the apartment and house.
    test::Datei_schreiben(umgebung.host(test::Fewo_Pfad()),
                          test::Fewo_Kopf() + test::Fewosatz(1, 78, u"Haus Dünenblick"_s, u"Kranich"_s) +
                              test::Fewosatz(2, 77, u"Haus Seeblick"_s, u"Möwe"_s));
    RecordFile datei(test::Fewo_Pfad(), Satzgroesse_Fewo);
    ASSERT_TRUE(datei.oeffnen());
    Listen listen;
    ASSERT_TRUE(listen.Fewo_aufbauen(datei));

    const struct {
        const char* name;
        std::function<void(Filter_u_Summen_Rec_Typ&)> setzen;
        QStringList texte;  // Fewo, Haus, Buchungen, Datum A, Datum B, Prüfen, Verknüpfung
        bool verknuepfung;
        QString druck_fewo;
    } faelle[] = {
        {"Anfangsfilter",
         [](auto&) {},
         {u"Alle Wohnungen"_s,
          {},
          u"Alle Buchungen"_s,
          u"nicht verwendet"_s,
          u"nicht verwendet"_s,
          u"nicht verwendet"_s,
          u"nicht verwendet"_s},
         false,
         u"Alle Ferienwohnungen"_s},
        {"Wohnung und Zeitraum",
         [](auto& f) {
             f.Mietz.Fewo_ID_Test = true, f.Mietz.Fewo_ID = 77, f.Mietz.Select = true;
             f.Nur_Letzte_Gastbuchung = true;
         },
         {u"Möwe"_s, u"Haus Seeblick"_s, u"Nur letzte Buchung"_s, u"01.01.2026"_s, u"31.12.2026"_s,
          u"Nur Anreisdatum"_s, u"nicht verwendet"_s},
         false,
         u"Haus Seeblick    Möwe"_s},
        {"beide Daten, unbekannte Wohnung",
         [](auto& f) {
             f.Mietz.Fewo_ID_Test = true, f.Mietz.Fewo_ID = 99, f.Mietz.Select = true;
             f.Mietz.Anr_Datum_Test = false, f.Mietz.An_Abr_Datum_Test = true, f.Mietz.Verkn_And = true;
         },
         {{},
          {},
          u"Alle Buchungen"_s,
          u"01.01.2026"_s,
          u"31.12.2026"_s,
          u"An- u. Abreisdatum"_s,
          u"AND: Beide Daten sind OK"_s},
         true,
         {}},
    };
    const QStringList namen = {u"Label_Stat_Fewo"_s,        u"Label_Stat_Haus"_s,
                               u"Label_Stat_Buchungen"_s,   u"Label_Stat_Datum_A"_s,
                               u"Label_Stat_Datum_B"_s,     u"Label_Stat_Datumsart"_s,
                               u"Label_Stat_Verknuepfung"_s};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The start filter for 15.06.2026 covers the calendar year 01.01.2026 to 31.12.2026 with
        // only the status gebucht; each case changes it in place.
        Filter_u_Summen_Rec_Typ f = Anfangsfilter(Tag(2026, 6, 15));
        fall.setzen(f);
        const Privater_Ausg_Rec_Typ r =
            Statistik_aufbauen(f, *Vorgaben(), u" {K_Name} = \"A\"\r\n OR x"_s, 0);
        const Statistik_Anzeige a = Statistik_Anzeigetexte(r, listen);
        for (qsizetype i = 0; i < namen.size(); ++i)
            EXPECT_EQ(a.texte[namen[i]], fall.texte[i]) << namen[i].toStdString();
        // The link texts are enabled only in the case with both dates. The unknown apartment ID 99
        // leaves the apartment, house and print texts empty.
        EXPECT_EQ(a.freigegeben[u"Label_Text_Verknuepfung"_s], fall.verknuepfung);
        EXPECT_EQ(a.freigegeben[u"Label_Stat_Verknuepfung"_s], fall.verknuepfung);
        EXPECT_EQ(a.texte[u"Label_Stat_BStatus"_s], u"{gebucht}"_s);
        EXPECT_EQ(a.texte[u"Label_Stat_Wertefilter"_s], u"nicht verwendet "_s);
        EXPECT_EQ(a.texte[u"Label_Stat_Formel"_s], u"{K_Name}=\"A\"ORx"_s);
        EXPECT_EQ(a.formel_hinweis, u"{K_Name}=\"A\"ORx"_s);
        // Stat_Fewo_Text is the print form: house and apartment joined by four spaces, or "Alle
        // Ferienwohnungen" without an apartment filter.
        EXPECT_EQ(Stat_Fewo_Text(f.Mietz, listen), fall.druck_fewo);
    }
}

}  // namespace
}  // namespace bw
