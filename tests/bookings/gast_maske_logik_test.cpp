/*
 * Tests the pure logic behind the guest mask. It covers the status list and its stored codes, the
 * Enter-key field order, text normalisation per field kind, and the field table that writes text
 * into one booking slot of a guest record and reads it back. It also covers stored computation
 * panels, the input guard, apartment key choice and timestamp text. Then come the 20-position
 * history ring, the occupancy overlap rule and the double-booking question. Every test builds its
 * own zero-filled guest record or fresh objects, so no state passes between tests.
 */
#include "bookings/gast_maske_logik.h"

#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "platform/uhr.h"
#include "support/qt_ausgaben.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Zero-fills the whole record byte by byte. The tests depend on this start: date 0 must read back
// empty, counts start at 0, untouched slots keep Teilmiete 0, and record number and key 0 make the
// blank mask.
std::unique_ptr<KundenDaten_Typ> Leerer_Gast() {
    auto gast = std::make_unique<KundenDaten_Typ>();
    std::memset(gast.get(), 0, sizeof(KundenDaten_Typ));
    return gast;
}

TEST(GastMaskeLogik, StatuslisteUndGespeicherteCodes) {
    // The list has six entries. Positions 0..5 map to the stored codes 0, 1, 2, 5, 6 and 7, so the
    // stored codes are not the list positions.
    EXPECT_EQ(Status_Liste(), (QStringList{u"gebucht"_s, u"reserviert"_s, u"storniert"_s, u"z.B. ungeklärt"_s,
                                           u"Sonderfall A"_s, u"Sonderfall W"_s}));
    // Codes 3, 4, 8 and above have no list position and map to -1.
    const struct {
        int code, position;
    } faelle[] = {{0, 0},  {1, 1},  {2, 2},  {5, 3},   {6, 4},   {7, 5},
                  {3, -1}, {4, -1}, {8, -1}, {11, -1}, {200, -1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(Status_Listenposition(f.code), f.position);
        // The round trip back to a code is only defined for codes that have a list position.
        if (f.position >= 0) {
            EXPECT_EQ(Status_Code(f.position), f.code);
        }
    }
    // Nothing selected stores 8.
    EXPECT_EQ(Status_Code(-1), 8);
    // Position 6 is one past the last entry and is treated like no selection, so it also stores 8.
    EXPECT_EQ(Status_Code(6), 8);
    EXPECT_EQ(Status_ungueltig(), u"- Ungültig -"_s);
}

TEST(GastMaskeLogik, EnterFolgeMitZusatzfeldernUndBefreiten) {
    // Neither extra field is shown and the exempt count is "0". Later cases set the first or
    // second flag to route Enter through Edit_K_FreeFeld_1 or Edit_K_FreeFeld_2.
    const Gast_Folgezustand keine{false, false, u"0"_s};
    EXPECT_EQ(Gast_naechstes_Feld(u"ComboBox_Kundendaten_Fewos"_s, keine), u"Edit_K_An_Reise"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_K_Statusdatum"_s, keine), u"ComboBox_Anr_K"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"ComboBox_Titel_K"_s, keine), u"CB_Anr_Anschr_K"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_K_Mail"_s, keine), u"Edit_K_Name_2"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_K_Mail"_s, {true, false, {}}), u"Edit_K_FreeFeld_1"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_K_Mail"_s, {false, true, {}}), u"Edit_K_FreeFeld_2"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_K_FreeFeld_1"_s, {true, false, {}}), u"Edit_K_Name_2"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_K_Name_2"_s, keine), u"Edit_K_Vorn_2"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Ed_AnzKurbGr_B_Kind"_s, keine), u"Edit_Anz_frei_Kurb"_s);

    // The groups C to G continue among themselves and lead to the exempt persons.
    EXPECT_EQ(Gast_naechstes_Feld(u"Ed_AnzKurbGr_C_Erm"_s, keine), u"Ed_AnzKurbGr_D"_s);
    // Group G is the last of C to G; it jumps to the exempt count, just as group B does.
    EXPECT_EQ(Gast_naechstes_Feld(u"Ed_AnzKurbGr_G"_s, keine), u"Edit_Anz_frei_Kurb"_s);

    // The breakdown of the exempt persons only when there are some.
    for (const char16_t* befreite : {u"0", u""}) {
        // The empty text and "0" both count as no exempt persons, so the breakdown fields are
        // skipped.
        SCOPED_TRACE(QString::fromUtf16(befreite).toStdString());
        EXPECT_EQ(Gast_naechstes_Feld(u"Edit_Anz_frei_Kurb"_s, {false, false, QString::fromUtf16(befreite)}),
                  u"Edit_Kurzbemerkung"_s);
    }
    // Any count other than these, here "2", enters the breakdown, which starts at Edit_Anz_Baby.
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_Anz_frei_Kurb"_s, {false, false, u"2"_s}), u"Edit_Anz_Baby"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_Anz_Sonstige"_s, keine), u"Edit_Kurzbemerkung"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_Kurzbemerkung"_s, keine), u"Edit_K_Rabatt_Vorg"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_K_Rest_Miete"_s, keine), u"Edit_K_Ziel_1_Anz"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_K_Ziel_Rest"_s, keine), u"Edit_K_OK_1_Anz"_s);
    EXPECT_EQ(Gast_naechstes_Feld(u"Edit_K_OK_Rest"_s, keine), QString());
    EXPECT_EQ(Gast_naechstes_Feld(u"Ed_Key_ID"_s, keine), QString());

    // Walking the whole order visits every field of the order once.
    QStringList besucht;
    // Both extra flags are set and the exempt count is "1", so every optional branch is taken. The
    // loop stops on the first empty successor.
    for (QString n = u"ComboBox_Kundendaten_Fewos"_s; !n.isEmpty();
         n = Gast_naechstes_Feld(n, {true, true, u"1"_s}))
        besucht << n;
    // The table holds the main order plus the five group fields C to G. Those are reached only
    // from each other, so the walk sees exactly five fewer fields.
    EXPECT_EQ(besucht.size(), Gast_Folgefelder().size() - 5) << "C to G lie outside the main order";
    // removeDuplicates returns how many entries it removed. A result of 0 proves that no field was
    // visited twice.
    EXPECT_EQ(besucht.removeDuplicates(), 0);
}

// Betrag cuts rather than rounds ("12,345" gives "12,34"), reads the dot as a thousands mark
// ("1.234" gives "1234,00", with no mark in the output) and empties invalid text. Zahlung keeps a
// minus sign. Prozent cuts to four decimals and rejects negatives. Datum rejects 31.02 and pads
// day and month. Text passes spaces through unchanged.
TEST(GastMaskeLogik, FelderNormieren) {
    const struct {
        Gast_Feldart art;
        const char16_t* ein;
        const char16_t* aus;
    } faelle[] = {
        {Gast_Feldart::Betrag, u"12,345", u"12,34"},
        {Gast_Feldart::Betrag, u"1.234", u"1234,00"},
        {Gast_Feldart::Betrag, u"abc", u""},
        {Gast_Feldart::Betrag, u"", u""},
        {Gast_Feldart::Zahlung, u"-50", u"-50,00"},
        {Gast_Feldart::Prozent, u"2,34567", u"2,3456"},
        {Gast_Feldart::Prozent, u"-1", u""},
        {Gast_Feldart::Datum, u"31.02.2026", u""},
        {Gast_Feldart::Datum, u"1.2.2026", u"01.02.2026"},
        {Gast_Feldart::Text, u" a ", u" a "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.ein).toStdString());
        EXPECT_EQ(Feld_normieren(f.art, QString::fromUtf16(f.ein)), QString::fromUtf16(f.aus));
    }
}

TEST(GastMaskeLogik, FeldtabelleSchreibtUndLiestBuchungUndAnschrift) {
    // Each name is resolved through Gast_Feld_von and writes into slot 3 only. No two names share
    // a target, so the unspecified QHash order does not matter.
    auto gast = Leerer_Gast();
    const QHash<QString, QString> eingaben = {
        {u"Edit_K_Name"_s, u"Meier"_s},
        {u"Edit_K_GebDatum"_s, u"3.4.1970"_s},
        {u"Edit_K_Name_2"_s, u"Ein sehr langer Zweitname"_s},
        {u"Edit_K_An_Reise"_s, u"01.07.2026"_s},
        {u"Edit_K_Teilmiete"_s, u"1.234,5"_s},
        {u"Edit_K_1_Anz_Miete"_s, u"-20"_s},
        {u"Edit_K_Rabatt_Vorg"_s, u"2,3456"_s},
        {u"Ed_AnzKurbGr_A_Erw"_s, u"2"_s},
        {u"Edit_Anz_Baby"_s, u"300"_s},
        {u"Edit_Anz_Kind"_s, u"1a"_s},
        {u"Edit_K_Nebenkosten"_s, u"x"_s},
    };
    for (auto it = eingaben.begin(); it != eingaben.end(); ++it)
        Gast_Feld_von(it.key())->schreiben(*gast, 3, it.value());

    // This reference is bound to slot 3 itself, so it also sees the later writes made through the
    // field table.
    const Mietzeit_Typ& b = Buchung(*gast, 3);
    EXPECT_EQ(gast->Adr.Name.text(), u"Meier"_s);
    EXPECT_EQ(Datum_tt_mm_jjjj(gast->Adr.GeburtsDat), u"03.04.1970"_s);
    // Edit_K_Name_2 lands in Mieter2_Name, which keeps only the first 20 characters.
    EXPECT_EQ(b.Mieter2_Name.text(), u"Ein sehr langer Zwei"_s) << "cut to the record's 20 characters";
    EXPECT_EQ(Datum_tt_mm_jjjj(b.Anreise), u"01.07.2026"_s);
    // "1.234,5" is read with the dot as thousands mark and the comma as decimal mark, giving
    // 1234.5.
    EXPECT_DOUBLE_EQ(b.Teilmiete, 1234.5);
    EXPECT_DOUBLE_EQ(b.Zahlung_1, -20);
    EXPECT_NEAR(b.Rabatt_Prozent, 2.3456, 1e-9);
    EXPECT_EQ(b.Anz_Erw, 2);
    // 300 does not fit the count field, so 0 is stored. The invalid count "1a" on the next line
    // also stores 0.
    EXPECT_EQ(b.Anz_davon_Babys, 0) << "beyond 255";
    EXPECT_EQ(b.Anz_davon_Kinder, 0);
    // The Edit_K_Nebenkosten field writes into Zuschlag.
    EXPECT_EQ(b.Zuschlag, 0) << "an invalid money text stores 0";
    EXPECT_EQ(Buchung(*gast, 1).Teilmiete, 0) << "other slots untouched";

    // Reading formats money with thousands marks and two decimals (1234.5 gives "1.234,50") and
    // percent with four decimals.
    EXPECT_EQ(Gast_Feld_von(u"Edit_K_Teilmiete"_s)->lesen(*gast, 3), u"1.234,50"_s);
    EXPECT_EQ(Gast_Feld_von(u"Edit_K_Rabatt_Vorg"_s)->lesen(*gast, 3), u"2,3456"_s);
    // A date stored as 0 reads as an empty string, while a zero amount reads as "0,00".
    EXPECT_EQ(Gast_Feld_von(u"Edit_K_Ab_Reise"_s)->lesen(*gast, 3), QString()) << "date 0 shows empty";
    EXPECT_EQ(Gast_Feld_von(u"Edit_K_Kurtaxe"_s)->lesen(*gast, 3), u"0,00"_s);

    // A value shown unchanged keeps its stored precision.
    Buchung(*gast, 3).Kurbeitr = 12.345;
    // Writing back exactly the text that lesen produced leaves 12.345 untouched. Only a different
    // text replaces the stored value.
    const Gast_Feld* kurtaxe = Gast_Feld_von(u"Edit_K_Kurtaxe"_s);
    kurtaxe->schreiben(*gast, 3, kurtaxe->lesen(*gast, 3));
    EXPECT_DOUBLE_EQ(b.Kurbeitr, 12.345);
    kurtaxe->schreiben(*gast, 3, u"12,30"_s);
    // A new text is stored rounded to the 6-byte real, so the expected value is
    // Real48_runden(12.3) and not the double 12.3.
    EXPECT_DOUBLE_EQ(b.Kurbeitr, Real48_runden(12.3)) << "kept as the 6-byte real of the file format";
}

TEST(GastMaskeLogik, BerechnungAusDenGespeichertenTexten) {
    auto gast = Leerer_Gast();
    Mietzeit_Typ& b = Buchung(*gast, 1);
    // The panel maps label names to texts. Berechnung_speichern copies those texts into the
    // booking, and Gespeicherte_Berechnung rebuilds a panel from them.
    Berechnungsanzeige panel;
    panel[u"Label_Saison_A"_s] = u"Hauptsaison mit sehr langem Namen"_s;
    panel[u"Label_Naechte_A"_s] = u"3"_s;
    panel[u"Label_E_Preis_A"_s] = u"100,00"_s;
    panel[u"Label_Preis_A"_s] = u"300,00"_s;
    panel[u"Label_Saison_B"_s] = u"Nebensaison"_s;
    panel[u"Label_Naechte_B"_s] = u"4"_s;
    panel[u"Label_E_Preis_B"_s] = u"300,00"_s;
    panel[u"Label_Preis_B"_s] = u"1.200,00"_s;
    panel[u"Label_Diff_1te_Nacht"_s] = u"25,00"_s;
    Berechnung_speichern(b, panel);
    // Diff_1te_Nacht is set after saving so that it matches the stored surcharge text of 25,00.
    b.Diff_1te_Nacht = 25;
    EXPECT_EQ(b.Saison_1.text(), u"Hauptsaison mit sehr lang"_s) << "cut to 25";
    EXPECT_EQ(b.S_GesPreis_2.text(), u"1.200,00"_s);

    Berechnungsanzeige a = Gespeicherte_Berechnung(b);
    EXPECT_EQ(a[u"Label_Saison_B"_s], u"Nebensaison"_s);
    EXPECT_EQ(a[u"Label_Preis_C"_s], QString());
    // Totals are recomputed from the stored texts: 3 + 4 = 7 nights, 300,00 + 1.200,00 = 1.500,00
    // partial rent, and 1.500,00 + 25,00 = 1.525,00 sum. Unused section C stays empty.
    EXPECT_EQ(a[u"Label_Naechte_Ges"_s], u"7"_s);
    EXPECT_EQ(a[u"Label_Ber_TeilMiete"_s], u"1.500,00"_s);
    EXPECT_EQ(a[u"Label_Ber_SummeMiete"_s], u"1.525,00"_s);
    EXPECT_EQ(a[u"Label_Diff_1te_Nacht"_s], u"25,00"_s);
    EXPECT_TRUE(Plus_sichtbar(a));

    // A computed stay without a stored surcharge text shows 0,00; an empty slot nothing.
    b.Diff_1te_Nacht_Str.setzen({});
    // With sections present but no surcharge text, the surcharge label shows "0,00". Slot 2 was
    // never saved, so every label of its panel is empty and the plus line is hidden.
    EXPECT_EQ(Gespeicherte_Berechnung(b)[u"Label_Diff_1te_Nacht"_s], u"0,00"_s);
    const Berechnungsanzeige leer = Gespeicherte_Berechnung(Buchung(*gast, 2));
    EXPECT_EQ(leer[u"Label_Diff_1te_Nacht"_s], QString());
    EXPECT_EQ(leer[u"Label_Plus"_s], QString());
    EXPECT_FALSE(Plus_sichtbar(leer));
}

// The panel's sum is partial rent plus the surcharge line it shows, whatever the booking's own
// first-night amount; the caption says when that amount is not the surcharge shown.
TEST(GastMaskeLogik, BerechnungSummeIstDieSummeDerGezeigtenZeilen) {
    struct Fall {
        const char* name;
        // The rows below show that the sum is always 730,00 plus the surcharge line as it is
        // shown. The caption says "mit" only when the booking's amount equals that shown value: 40
        // = 40, 1.040,00 read as 1040, and 0 against an empty text shown as 0,00. Otherwise it
        // says "ohne", as with 0 or 30 against 40, or 25 against no text.
        QString zuschlag_text;  // stored surcharge line
        double zuschlag;        // the booking's first-night amount
        QString diff;
        QString summe;
        QString plus;
    };
    const QString mit = u"+ 1. Nacht:"_s;
    const QString ohne = u"+ 1. Nacht (nicht übernommen):"_s;
    const Fall faelle[] = {
        {"übernommen", u"40,00"_s, 40, u"40,00"_s, u"770,00"_s, mit},
        {"nicht übernommen", u"40,00"_s, 0, u"40,00"_s, u"770,00"_s, ohne},
        {"anderer Betrag", u"40,00"_s, 30, u"40,00"_s, u"770,00"_s, ohne},
        {"Tausenderpunkt", u"1.040,00"_s, 1040, u"1.040,00"_s, u"1.770,00"_s, mit},
        {"ohne Zuschlagtext", QString(), 25, u"0,00"_s, u"730,00"_s, ohne},
        {"ohne beides", QString(), 0, u"0,00"_s, u"730,00"_s, mit},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh record for each case keeps one case's saved texts out of the next case.
        auto gast = Leerer_Gast();
        Mietzeit_Typ& b = Buchung(*gast, 1);
        Berechnungsanzeige panel;
        panel[u"Label_Saison_A"_s] = u"Vorsaison"_s;
        panel[u"Label_Naechte_A"_s] = u"5"_s;
        panel[u"Label_Preis_A"_s] = u"400,00"_s;
        panel[u"Label_Saison_B"_s] = u"Hauptsaison"_s;
        panel[u"Label_Naechte_B"_s] = u"3"_s;
        panel[u"Label_Preis_B"_s] = u"330,00"_s;
        panel[u"Label_Diff_1te_Nacht"_s] = f.zuschlag_text;
        Berechnung_speichern(b, panel);
        b.Diff_1te_Nacht = f.zuschlag;

        const Berechnungsanzeige a = Gespeicherte_Berechnung(b);
        // The partial rent is 400,00 + 330,00 from sections A and B, in every case.
        EXPECT_EQ(a[u"Label_Ber_TeilMiete"_s], u"730,00"_s);
        EXPECT_EQ(a[u"Label_Diff_1te_Nacht"_s], f.diff);
        EXPECT_EQ(a[u"Label_Ber_SummeMiete"_s], f.summe);
        EXPECT_EQ(a[u"Label_Plus"_s], f.plus);
        // Gast_Anzeigetexte, called here with a default MwSt_Typ, must give the same sum as the
        // rebuilt panel.
        EXPECT_EQ(Gast_Anzeigetexte(*gast, 1, MwSt_Typ{})[u"Label_Ber_SummeMiete"_s], f.summe)
            << "the serial letter shows what the mask shows";
    }
}

TEST(GastMaskeLogik, EingabeNurWennDieMaskeDieArbeitskopieZeigt) {
    auto gast = Leerer_Gast();
    // On the zeroed record, record number 0 and key 0 match the blank mask's texts "0" and "0".
    EXPECT_TRUE(Gast_Eingabe_erlaubt(u"0"_s, u"0"_s, *gast)) << "the blank mask";
    gast->RecNr_Akt = 5;
    gast->Gast__Key = 123456;
    EXPECT_TRUE(Gast_Eingabe_erlaubt(u"5"_s, u"123456"_s, *gast));
    // Input is refused for a trailing space, a leading plus sign, another record number and an
    // empty record text. Neither padding nor a sign is accepted where the record number and key
    // must match.
    for (const auto& [satz, id] : {std::pair{u"5 "_s, u"123456"_s},
                                   {u"5"_s, u"+123456"_s},
                                   {u"4"_s, u"123456"_s},
                                   {u""_s, u"123456"_s}})
        EXPECT_FALSE(Gast_Eingabe_erlaubt(satz, id, *gast)) << satz.toStdString() << "/" << id.toStdString();
}

TEST(GastMaskeLogik, FewoSchluesselNurBeiEchterAuswahl) {
    const auto key = [](int p) { return 1000 + p; };
    // Positions 0 and below store key 0. A real position stores whatever the lookup returns for
    // it, so position 2 gives 1000 + 2 = 1002.
    EXPECT_EQ(Fewo_Key_speichern(0, key), 0);
    EXPECT_EQ(Fewo_Key_speichern(-1, key), 0);
    EXPECT_EQ(Fewo_Key_speichern(2, key), 1002);
    // Position 0 shows a placeholder as the house text; a real position shows the given names.
    EXPECT_EQ(Fewo_Beschriftung_Text(0, u"Haus"_s, u"Whg"_s).haus, u" - - - -"_s);
    EXPECT_EQ(Fewo_Beschriftung_Text(7, u"Haus"_s, u"Whg"_s).fewo, u"Whg"_s);
}

TEST(GastMaskeLogik, ZeitstempelMitSekunden) {
    // Tageszahl carries the time of day as well as the date. The text shows the seconds, with two
    // spaces on each side of "<>", and 0 gives an empty text.
    const double t = Tageszahl(QDateTime(QDate(2026, 6, 15), QTime(10, 30, 5)));
    EXPECT_EQ(Gast_Zeitstempel_Text(t), u"15.06.2026  <>  10:30:05"_s);
    EXPECT_EQ(Gast_Zeitstempel_Text(0), QString());
}

// Records reached by the list: A=11, B=12, C=13, D=14.
TEST(GastChronik, ZurueckVorUndEinfuegenHinterDemNeuesten) {
    Gast_Chronik c;
    // An empty history can move in neither direction.
    EXPECT_FALSE(c.zurueck());
    EXPECT_FALSE(c.vor());
    // The entries go to positions 1 to 3, and the current position stays on the newest, so only
    // going back is possible.
    for (int k : {11, 12, 13}) c.hinzufuegen(k);
    EXPECT_FALSE(c.vor_moeglich());
    EXPECT_TRUE(c.zurueck_moeglich());
    EXPECT_EQ(c.zurueck(), 12);
    EXPECT_EQ(c.zurueck(), 11);
    EXPECT_FALSE(c.zurueck_moeglich());
    // Going back from position 1 wraps to position 20. That position is still empty, so the move
    // fails and the current position stays at 1.
    EXPECT_FALSE(c.zurueck()) << "position 20 is empty";
    EXPECT_TRUE(c.vor_moeglich());

    // A record chosen after moving back is added behind the newest entry, at position 4, and
    // becomes current. The entries after the current position are not dropped.
    c.hinzufuegen(14);
    EXPECT_EQ(c.neueste(), 4);
    EXPECT_EQ(c.aktuell(), 4);
    EXPECT_EQ(c.eintrag(3), 13);
    EXPECT_EQ(c.zurueck(), 13);
    EXPECT_EQ(c.vor(), 14);
    EXPECT_FALSE(c.vor());

    // The current record again is not added twice.
    c.hinzufuegen(14);
    // Adding the record that is already current adds nothing, so the newest position stays 4.
    EXPECT_EQ(c.neueste(), 4);
}

TEST(GastChronik, EinundzwanzigsteAuswahlUeberschreibtDieAelteste) {
    Gast_Chronik c;
    // Twenty entries fill positions 1 to 20, and the 21st wraps around onto position 1.
    for (int k = 1; k <= 21; ++k) c.hinzufuegen(100 + k);
    EXPECT_EQ(c.neueste(), 1);
    EXPECT_EQ(c.eintrag(1), 121);
    // Position 2 now holds the oldest entry.
    EXPECT_EQ(c.eintrag(2), 102);
    // Back from position 1 wraps to 20; forward from there ends at the newest.
    EXPECT_EQ(c.zurueck(), 120);
    EXPECT_EQ(c.vor(), 121);
    EXPECT_FALSE(c.vor());
}

// Nights of July 2026 as the occupancy list holds them: record, slot, apartment, days, status.
Belegung_Typ Juli(quint16 satz, quint8 slot, qint32 fewo, int an, int ab, quint8 status = 0) {
    // Arrival and departure are day numbers of July 2026. The key 5000 + record number lets the
    // double-booking test find the guest by key.
    Belegung_Typ b;
    b.RecNr_Akt = satz;
    b.Gast__Key = 5000 + satz;
    b.Slot = slot;
    b.Fewo = fewo;
    b.Anreise = Tageszahl(QDate(2026, 7, an));
    b.ABreise = Tageszahl(QDate(2026, 7, ab));
    b.BStatus = status;
    return b;
}

// The booking to save: record 1, slot 2, apartment 7, nights of the 10th to the 14th.
TEST(GastMaskeLogik, UeberschneidungNachDerRegelDesKalenders) {
    // The other entries are checked against this booking: apartment 7, arrival on the 10th,
    // departure on the 15th, so the nights of the 10th to the 14th.
    const Belegung_Typ neu = Juli(1, 2, 7, 10, 15);
    const struct {
        Belegung_Typ andere;
        bool belegt;
        const char* fall;
    } faelle[] = {
        {Juli(2, 1, 7, 12, 20), true, "arrival within the stay"},
        {Juli(2, 1, 7, 5, 11), true, "departure within the stay"},
        {Juli(2, 1, 7, 1, 30), true, "around the stay"},
        {Juli(2, 1, 7, 11, 12), true, "one night inside"},
        {Juli(2, 1, 7, 13, 11), true, "reversed dates count exchanged"},
        {Juli(1, 1, 7, 12, 14), true, "another slot of the same guest"},
        {Juli(2, 1, 7, 11, 13, 1), true, "a reservation takes room"},
        {Juli(2, 1, 7, 15, 20), false, "changeover on departure"},
        {Juli(2, 1, 7, 5, 10), false, "changeover on arrival"},
        {Juli(2, 1, 7, 11, 13, 2), false, "cancelled"},
        {Juli(2, 1, 8, 11, 13), false, "other apartment"},
        {Juli(2, 1, 7, 12, 12), false, "no night"},
        {Juli(1, 2, 7, 11, 13), false, "the slot's own stored entry"},
    };
    // Each case passes a one-entry list.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const auto gefunden = Ueberschneidende_Buchung(neu, {f.andere});
        // ASSERT stops the case before the returned entry is dereferenced when none was found.
        ASSERT_EQ(gefunden.has_value(), f.belegt);
        if (gefunden) {
            // The result is the conflicting list entry itself, not the new booking.
            EXPECT_EQ(gefunden->Anreise, f.andere.Anreise);
        }
    }
    // A booking that takes no room itself meets nothing; a new record (number 0) skips no entry.
    const std::vector<Belegung_Typ> liste{Juli(2, 1, 7, 1, 30)};
    EXPECT_FALSE(Ueberschneidende_Buchung(Juli(1, 2, 7, 10, 15, 2), liste));
    EXPECT_FALSE(Ueberschneidende_Buchung(Juli(1, 2, 7, 10, 10), liste));
    // Apartment 0 means no apartment, so even a fully overlapping entry does not conflict.
    EXPECT_FALSE(Ueberschneidende_Buchung(Juli(1, 2, 0, 10, 15), {Juli(2, 1, 0, 1, 30)})) << "no apartment";
    // Record number 0 is a record not yet saved, and it still finds the conflicting entry.
    EXPECT_TRUE(Ueberschneidende_Buchung(Juli(0, 2, 7, 10, 15), {Juli(2, 2, 7, 1, 30)}));
}

TEST(GastMaskeLogik, DoppelbuchungsfrageNenntDieErsteUeberschneidung) {
    // The first entry ends on the 10th, a changeover, so it does not conflict. The second (14th to
    // 18th) and the third (12th to 16th) both overlap. The second is returned because it comes
    // first in the list, even though the third arrives earlier.
    const std::vector<Belegung_Typ> liste{Juli(3, 1, 7, 1, 10), Juli(2, 4, 7, 14, 18), Juli(3, 2, 7, 12, 16)};
    const auto andere = Ueberschneidende_Buchung(Juli(1, 2, 7, 10, 15), liste);
    ASSERT_TRUE(andere);
    // Four default entries, with 1 to 3 filled below; entry 0 stays default. Each filled entry
    // carries the key 5000 + record number that Juli gives to each booking.
    std::vector<Gast_ZuordnRec__Typ> gaeste(4);
    gaeste[1] = {5001, 1, u"Meier"_s, u"Anna"_s};
    gaeste[2] = {5002, 2, u"Kunz"_s, u"Hans"_s};
    gaeste[3] = {5003, 3, u"Lutz"_s, QString()};
    // The question names the other stay's dates and the guest's surname and first name, separated
    // by two spaces.
    EXPECT_EQ(Doppelbuchung_Frage(*andere, gaeste),
              u"Die Ferienwohnung ist vom 14.07.2026 bis 18.07.2026 schon belegt (Gast Kunz  Hans). "
              u"Trotzdem speichern?"_s);
    // With an empty first name, only the surname appears in the brackets.
    EXPECT_EQ(
        Doppelbuchung_Frage(liste[2], gaeste),
        u"Die Ferienwohnung ist vom 12.07.2026 bis 16.07.2026 schon belegt (Gast Lutz). Trotzdem speichern?"_s);
}

}  // namespace
}  // namespace bw
