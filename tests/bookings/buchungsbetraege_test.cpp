/*
 * Checks the amount proposals of the booking form. The tests cover how a value becomes proposal
 * text, how fields derive from each other, when a proposal is set silently or asked about, and the
 * question texts. They also cover payment dates taken from the payment plan and the consistency
 * checks with the VAT split. Amounts go in and out as German-formatted text, so each test fills
 * fields and compares strings or decisions.
 */
#include "bookings/buchungsbetraege.h"

#include <gtest/gtest.h>

#include <QDate>

#include "platform/uhr.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

TEST(Buchungsbetraege, VorschlagsrundungHalbAufOhneTausenderpunkt) {
    const struct {
        double wert;
        const char16_t* text;
    } faelle[] = {
        {30.0, u"30,00"},
        {970.0, u"970,00"},
        {1234.5, u"1234,50"},
        {0.004, u"0,00"},
        {0.005, u"0,01"},
        {12.344, u"12,34"},
        {2.675, u"2,68"},
        {0.0, u"0,00"},
        {-0.01, u""},  // a negative proposal is
                       // empty
        // Large sums: the half cent is rounded at 15 significant digits, not lost in the binary error.
        {1234567.005, u"1234567,01"},
        {1234567.895, u"1234567,90"},
        {99999999.995, u"100000000,00"},
        {123456789012345678.0, u"123456789012346000,00"},  // beyond 15 digits the integer part is rounded
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(Vorschlag_Betrag(f.wert), QString::fromUtf16(f.text));
    }
}

// The chain of the example booking: sum 1.000,00, 3 %, default plan, total costs 1.000,00.
TEST(Buchungsbetraege, KetteDerVorschlaege) {
    Betragsfelder f;
    f.Teilmiete = u"950,00"_s;
    f.Diff_1te_Nacht = u"50,00"_s;
    // 950 + 50 = 1000, shown with a thousands dot.
    EXPECT_EQ(Summe_Miete_Text(f), u"1.000,00"_s);
    f.Summe_Miete = Summe_Miete_Text(f);
    f.Rabatt_Prozent = u"3"_s;
    // 3 % of 1000 is 30, and 1000 - 30 = 970.
    EXPECT_EQ(Rabatt_Vorschlag(f), u"30,00"_s);
    f.Rabatt_EUR = u"30,00"_s;
    EXPECT_EQ(GesMiete_Vorschlag(f), u"970,00"_s);
    EXPECT_EQ(Rabatt_Prozent_Rueckrechnung(f), QString()) << "discount and per cent agree";
    f.Rabatt_EUR = u"25,00"_s;
    // 25 of 1000 gives back 2,5 %.
    EXPECT_EQ(Rabatt_Prozent_Rueckrechnung(f), u"2,5"_s);

    f.GesMiete = u"970,00"_s;
    // 20 % of 970 is 194; the per-cent figure is passed in as a number.
    EXPECT_EQ(Anzahlung_Vorschlag(f, 20), u"194,00"_s);
    EXPECT_EQ(Anzahlung_Vorschlag(f, 0), u"0,00"_s);
    f.Zuschlag = u"20,00"_s;
    f.Kurbeitr = u"10,00"_s;
    // 970 + 20 + 10 = 1000, proposed without a thousands dot.
    EXPECT_EQ(GesKosten_Vorschlag(f), u"1000,00"_s);
    f.GesKosten = u"1.000,00"_s;
    f.Zahlung_1 = u"194,00"_s;
    f.Zahlung_2 = u"0,00"_s;
    // 1000 - 194 - 0 = 806, with the total read from its dotted form.
    EXPECT_EQ(Rest_Vorschlag(f), u"806,00"_s);

    // A discount larger than the sum proposes nothing; an empty sum takes no back-calculation.
    f.Rabatt_EUR = u"1.200,00"_s;
    EXPECT_EQ(GesMiete_Vorschlag(f), QString());
    f.Summe_Miete.clear();
    EXPECT_EQ(Rabatt_Prozent_Rueckrechnung(f), QString());
}

TEST(Buchungsbetraege, WannEinVorschlagFragt) {
    using A = Vorschlag_Aktion;
    // An empty field takes the proposal. The same value in another format, 30 against 30,00,
    // changes nothing, and a different value asks first.
    EXPECT_EQ(Betrag_Vorschlag(QString(), u"30,00"_s), A::Setzen);
    EXPECT_EQ(Betrag_Vorschlag(u"30"_s, u"30,00"_s), A::Nichts);
    EXPECT_EQ(Betrag_Vorschlag(u"31,00"_s, u"30,00"_s), A::Fragen);
    EXPECT_EQ(Betrag_Vorschlag(u"abc"_s, u"0,00"_s), A::Nichts) << "an invalid text counts as 0,00";
    EXPECT_EQ(Prozent_Vorschlag(QString()), A::Setzen);
    EXPECT_EQ(Prozent_Vorschlag(u"3"_s), A::Fragen) << "the per cent field always asks";
    // Payments: a stored 1.000,00 is the proposal 1000,00; a received payment is never changed.
    EXPECT_EQ(Zahlung_Vorschlag(QString(), u"194,00"_s, u"01.05.2026"_s), A::Setzen);
    EXPECT_EQ(Zahlung_Vorschlag(u"1.000,00"_s, u"1000,00"_s, QString()), A::Nichts);
    EXPECT_EQ(Zahlung_Vorschlag(u"100,00"_s, u"194,00"_s, u"01.05.2026"_s), A::Nichts);
    EXPECT_EQ(Zahlung_Vorschlag(u"100,00"_s, u"194,00"_s, QString()), A::Fragen);
}

TEST(Buchungsbetraege, FrageTexte) {
    EXPECT_EQ(Vorschlag_Frage(Beschriftung_GesMiete(), u"970,00"_s, u"EUR"_s),
              u"- - Eingabeposition - -\r\n\r->->-> Gesamtmiete incl. Rabatt <-<-<-\r\n\rWollen Sie den "
              u"folgenden neuen Wert\r\n\r>>>>>      970,00  EUR      <<<<<\r\n\reintragen?"_s);
    // The false flag frames the label in asterisks instead of arrows.
    EXPECT_EQ(Vorschlag_Frage(Beschriftung_Anzahlung_1(), u"194,00"_s, u"EUR"_s, false),
              u"- - Eingabeposition - -\r\n\r* Anzahlung 1 *\r\n\rWollen Sie den folgenden neuen Wert\r\n\r"
              u">>>>>      194,00  EUR      <<<<<\r\n\reintragen?"_s);
}

TEST(Buchungsbetraege, Zahlungsziele) {
    // Plan in order: AnZ1_Proz 20, AnZ2_Proz 0, AnZ1_Tage 14, AnZ2_Tage 0, RestZ_Tage 28.
    Gast_KostenPlan_Typ plan{20, 0, 14, 0, 28};
    const double jetzt = Tageszahl(QDateTime(QDate(2026, 6, 15), QTime(10, 30)));
    const QString morgen = u"16.06.2026"_s;
    // Arrival in 10 days: neither candidate fits, tomorrow is proposed; no second payment.
    double anreise = Tageszahl(QDate(2026, 6, 25));
    EXPECT_EQ(Zahlungsziel_Vorschlag(Zahlung::Anzahlung_1, anreise, jetzt, plan), morgen);
    EXPECT_EQ(Zahlungsziel_Vorschlag(Zahlung::Rest, anreise, jetzt, plan), morgen);
    EXPECT_EQ(Zahlungsziel_Vorschlag(Zahlung::Anzahlung_2, anreise, jetzt, plan), QString());
    // Arrival in 60 days: today + 14 and arrival - 28.
    anreise = Tageszahl(QDate(2026, 8, 14));
    // 15.06 + 14 days = 29.06, and 14.08 - 28 days = 17.07.
    EXPECT_EQ(Zahlungsziel_Vorschlag(Zahlung::Anzahlung_1, anreise, jetzt, plan), u"29.06.2026"_s);
    EXPECT_EQ(Zahlungsziel_Vorschlag(Zahlung::Rest, anreise, jetzt, plan), u"17.07.2026"_s);
    plan.AnZ2_Tage = 40;
    // 14.08 - 40 days = 05.07; while AnZ2_Tage was 0, no date was proposed.
    EXPECT_EQ(Zahlungsziel_Vorschlag(Zahlung::Anzahlung_2, anreise, jetzt, plan), u"05.07.2026"_s);
}

TEST(Buchungsbetraege, RechnungsnummerUndDatumspruefung) {
    EXPECT_EQ(Rechnungsnummer_Vorschlag(u"FW-2026-"_s, u"Lunt-2019 Test-"_s), u"FW-2026-"_s);
    // A text of blanks counts as missing, so the second text is proposed.
    EXPECT_EQ(Rechnungsnummer_Vorschlag(u"   "_s, u"Lunt-2019 Test-"_s), u"Lunt-2019 Test-"_s);
    // The check passes when both dates are given or neither is.
    EXPECT_EQ(Daten_vor_Teilmiete(u"01.07.2026"_s, u"08.07.2026"_s), Datumspruefung::Bestanden);
    EXPECT_EQ(Daten_vor_Teilmiete(QString(), QString()), Datumspruefung::Bestanden);
    EXPECT_EQ(Daten_vor_Teilmiete(QString(), u"08.07.2026"_s), Datumspruefung::Anreise_fehlt);
    EXPECT_EQ(Daten_vor_Teilmiete(u"01.07.2026"_s, QString()), Datumspruefung::Abreise_fehlt);
}

TEST(Buchungsbetraege, PruefungenUndMwStAufteilung) {
    Mietzeit_Typ b{};
    b.GesMiete = 970;
    b.Zuschlag = 20;
    b.Kurbeitr = 10;
    b.GesKosten = 1000;
    b.Zahlung_1 = 194;
    b.Restzahlung = 806;
    EXPECT_FALSE(Kostenaufteilung_pruefen(b).fehler);
    // 970 + 20 + 10 = 1000 matches the total costs, and payments 194 + 806 = 1000 match the given
    // total text.
    Zahlplanpruefung p = Zahlungsplan_pruefen(b, u"1.000,00"_s);
    EXPECT_TRUE(p.stimmt);
    EXPECT_EQ(p.summe, u"1.000,00"_s);
    EXPECT_EQ(p.differenz, QString());

    b.GesKosten = 1050;
    const Kostenpruefung k = Kostenaufteilung_pruefen(b);
    EXPECT_TRUE(k.fehler);
    // 1050 - 1000 = 50 of the total is not accounted for by the parts.
    EXPECT_EQ(k.text, u"50,00 €"_s);
    p = Zahlungsplan_pruefen(b, u"1.050,00"_s);
    EXPECT_FALSE(p.stimmt);
    // Payments of 1000 against a total of 1050 give -50.
    EXPECT_EQ(p.differenz, u"( Differenz = -50,00 € )"_s);

    Mietzeit_Typ m{};
    m.GesMiete = 107;
    m.Zuschlag = 119;
    // Gross 107 at 7 % is 100 net plus 7 VAT, and 119 at 19 % is 100 plus 19; the sums are 226, 26
    // and 200.
    const MwSt_Aufteilung a = MwSt_aufteilen(m, MwSt_Typ{7, 19});
    EXPECT_EQ(a.Netto_Miete, u"100,00"_s);
    EXPECT_EQ(a.MwSt_Miete, u"7,00"_s);
    EXPECT_EQ(a.Netto_Zuschlag, u"100,00"_s);
    EXPECT_EQ(a.MwSt_Zuschlag, u"19,00"_s);
    EXPECT_EQ(a.Brutto_Summe, u"226,00"_s);
    EXPECT_EQ(a.MwSt_Summe, u"26,00"_s);
    EXPECT_EQ(a.Netto_Summe, u"200,00"_s);
    EXPECT_EQ(a.Satz_Miete, u"7,00%"_s);
}

}  // namespace
}  // namespace bw
