/*
 * Declares the current guest record layout: a 32-byte head, the 352-byte address and 30 booking
 * slots of 656 bytes each, 20064 bytes in all. Each struct keeps its members at their stored
 * offsets, and the BW_OFFSET checks stop the build if any field moves. Callers reach a slot
 * through Buchung with a 1-based number and the four season lines of a slot through Saisonzeile.
 * Buchung_belegt and Letzte_Buchung tell which slots carry data.
 */
#pragma once

// Guest record: address and 30 booking slots. Mietzeiten[0] is booking slot 1.

#include <QString>
#include <cstddef>

#include "records/kurztext.h"
#include "records/satz_grundlagen.h"

namespace bw {

// Two free fields of 26 bytes each (a length byte plus 25 characters), 52 bytes with no padding.
struct FreiBerdarf_Typ {
    Kurztext<25> Feld_1;
    Kurztext<25> Feld_2;
};

// 352 bytes. It starts at offset 32 of the guest record, so its Vorname at 11 lies at 43 there.
struct AnschriftenRec_Gast_Typ {
    Key_Typ_Rec Sek_Schluessel;
    quint8 Anrede;
    quint8 BriefAnrede;
    quint8 Titel;
    Kurztext<30> Vorname;
    Kurztext<30> Name;
    // Name ends at 73; seven bytes align the double GeburtsDat to 80.
    quint8 Luecke_73[7];
    double GeburtsDat;
    Kurztext<30> Strasse;
    Kurztext<5> Nr;
    // Ten characters here, against six in the older layout.
    Kurztext<10> PLZ;
    Kurztext<30> Ort;
    Kurztext<40> Mail;
    Kurztext<20> Telefon;
    Boolean Mail_unerw;
    Boolean Kontakt_unerw;
    FreiBerdarf_Typ FreiBerdarf;
    Boolean Res_Boolan_1;
    Boolean Res_Boolan_2;
    // One byte aligns the 2-byte Res_Char to 286.
    quint8 Luecke_285[1];
    Char Res_Char;
    Kurztext<30> Reserve_1;
    Kurztext<20> Reserve_2;
    Kurztext<11> Reserve_3;  // 12 bytes, always empty
};

// One booking slot of 656 bytes. Slot i starts at 384 + (i - 1) x 656 in the guest record; for
// example, slot 30 starts at 19408.
struct Mietzeit_Typ {
    quint8 Reserviert_0[8];
    Kurztext<30> Rechn_Nr;
    // Rechn_Nr fills 8..38; one byte aligns RNr_Datum to 40.
    quint8 Luecke_39[1];
    double RNr_Datum;
    quint8 Reserviert_48[8];
    double Rabatt_Prozent;
    // Buchung_belegt skips this amount, so a slot with only Teilmiete set counts as free.
    double Teilmiete;
    double Diff_1te_Nacht;
    double Rabatt_EUR;
    double GesMiete;
    double Zuschlag;
    double Kurbeitr;
    double GesKosten;
    quint8 Reserviert_120[40];
    double Zahlung_1;
    double ZahlZiel_1;
    double Eingang_1;
    quint8 Reserviert_184[8];
    double Zahlung_2;
    double ZahlZiel_2;
    double Eingang_2;
    quint8 Reserviert_216[8];
    double Restzahlung;
    double Ziel_Rest;
    double Eing_Rest;
    quint8 Reserviert_248[8];
    Kurztext<50> Bemerkung;
    quint8 Reserviert_307[5];
    quint16 Reserve_1;
    // Two bytes put the 32-bit Fewo at 316.
    quint8 Luecke_314[2];
    qint32 Fewo;  // FeWo_Key of the booked apartment, 0 = none
    double Anreise;
    double ABreise;
    quint8 BStatus;
    // BStatus sits at 336; seven bytes align StatusDatum to 344.
    quint8 Luecke_337[7];
    double StatusDatum;
    Kurztext<8> Diff_1te_Nacht_Str;
    // season lines 1..4 as shown in the mask
    Kurztext<25> Saison_1;
    // A season line is 26 + 5 + 9 + 9 = 49 bytes, and line k starts at 361 + (k - 1) x 49. Within
    // a line, the other fields follow the Saison text at +26, +31 and +40.
    Kurztext<4> S_Naechte_1;
    Kurztext<8> S_EPreis_1;
    Kurztext<8> S_GesPreis_1;
    Kurztext<25> Saison_2;
    Kurztext<4> S_Naechte_2;
    Kurztext<8> S_EPreis_2;
    Kurztext<8> S_GesPreis_2;
    Kurztext<25> Saison_3;
    Kurztext<4> S_Naechte_3;
    Kurztext<8> S_EPreis_3;
    Kurztext<8> S_GesPreis_3;
    Kurztext<25> Saison_4;
    Kurztext<4> S_Naechte_4;
    Kurztext<8> S_EPreis_4;
    Kurztext<8> S_GesPreis_4;
    quint8 Reserviert_557[1];
    // Fills 558..573, so the head counts start at 574.
    Kurztext<15> AnmeldeNr;
    quint8 Anz_Erw;
    quint8 Anz_Kind;
    quint8 Anz_Erm;
    quint8 Anz_Gr_D;
    quint8 Anz_Gr_E;
    quint8 Anz_Gr_F;
    quint8 Anz_Gr_G;
    quint8 Anz_Frei;
    quint8 Anz_davon_Kinder;
    quint8 Anz_davon_Babys;
    quint8 Anz_davon_Sonstige;
    quint8 Anz_davon_Jahresk;
    quint8 Anz_davon_Tagung;
    // The counts end at 587; three bytes align Res_Char_1 to 590.
    quint8 Reserviert_587[3];
    Char Res_Char_1;
    Char Res_Char_2;
    Char Res_Char_3;
    Char Res_Char_4;
    // Bytes 598..609, before the second tenant's names.
    quint8 Reserviert_598[12];
    Kurztext<20> Mieter2_Vorn;
    Kurztext<20> Mieter2_Name;
    // Mieter2_Name ends at 652; four bytes close the slot at 656.
    quint8 Reserviert_652[4];
};

// The head is 32 bytes: RecNr_Akt at 0, Status at 2 as one UTF-16 unit, Gast__Key at 4, Erzeugung
// at 8, Aenderung at 16 and Reserve_Key at 24. Adr follows at 32..383 and the slots from 384,
// ending at 384 + 30 x 656 = 20064.
struct KundenDaten_Typ {
    quint16 RecNr_Akt;
    Char Status;
    qint32 Gast__Key;
    double Erzeugung;
    double Aenderung;
    Key_Typ_Rec Reserve_Key;
    AnschriftenRec_Gast_Typ Adr;
    Mietzeit_Typ Mietzeiten[30];  // slot i (1..30) is Mietzeiten[i - 1]
};

// Stored size of one guest record. A member change that alters the struct size fails the
// static_assert further down.
constexpr int Satzgroesse_Gast = 20064;

// Slot addressing, 1-based as the program counts. Out-of-range numbers are a caller error.
constexpr std::size_t Buchung_Offset(int i) { return 384 + static_cast<std::size_t>(i - 1) * 656; }

// ---------------------------------------------------------------- layout proofs

static_assert(sizeof(AnschriftenRec_Gast_Typ) == 352);
// Each check compiles only if the named field lies at the stated offset. A changed member type or
// order therefore stops the build here, not when the file is read.
BW_OFFSET(AnschriftenRec_Gast_Typ, Sek_Schluessel, 0);
BW_OFFSET(AnschriftenRec_Gast_Typ, Anrede, 8);
BW_OFFSET(AnschriftenRec_Gast_Typ, BriefAnrede, 9);
BW_OFFSET(AnschriftenRec_Gast_Typ, Titel, 10);
BW_OFFSET(AnschriftenRec_Gast_Typ, Vorname, 11);
BW_OFFSET(AnschriftenRec_Gast_Typ, Name, 42);
BW_OFFSET(AnschriftenRec_Gast_Typ, Luecke_73, 73);
BW_OFFSET(AnschriftenRec_Gast_Typ, GeburtsDat, 80);
BW_OFFSET(AnschriftenRec_Gast_Typ, Strasse, 88);
BW_OFFSET(AnschriftenRec_Gast_Typ, Nr, 119);
BW_OFFSET(AnschriftenRec_Gast_Typ, PLZ, 125);
BW_OFFSET(AnschriftenRec_Gast_Typ, Ort, 136);
BW_OFFSET(AnschriftenRec_Gast_Typ, Mail, 167);
BW_OFFSET(AnschriftenRec_Gast_Typ, Telefon, 208);
BW_OFFSET(AnschriftenRec_Gast_Typ, Mail_unerw, 229);
BW_OFFSET(AnschriftenRec_Gast_Typ, Kontakt_unerw, 230);
BW_OFFSET(AnschriftenRec_Gast_Typ, FreiBerdarf.Feld_1, 231);
BW_OFFSET(AnschriftenRec_Gast_Typ, FreiBerdarf.Feld_2, 257);
BW_OFFSET(AnschriftenRec_Gast_Typ, Res_Boolan_1, 283);
BW_OFFSET(AnschriftenRec_Gast_Typ, Res_Boolan_2, 284);
BW_OFFSET(AnschriftenRec_Gast_Typ, Res_Char, 286);
BW_OFFSET(AnschriftenRec_Gast_Typ, Reserve_1, 288);
BW_OFFSET(AnschriftenRec_Gast_Typ, Reserve_2, 319);
BW_OFFSET(AnschriftenRec_Gast_Typ, Reserve_3, 340);

static_assert(sizeof(Mietzeit_Typ) == 656);
BW_OFFSET(Mietzeit_Typ, Rechn_Nr, 8);
BW_OFFSET(Mietzeit_Typ, RNr_Datum, 40);
BW_OFFSET(Mietzeit_Typ, Rabatt_Prozent, 56);
BW_OFFSET(Mietzeit_Typ, Teilmiete, 64);
BW_OFFSET(Mietzeit_Typ, Diff_1te_Nacht, 72);
BW_OFFSET(Mietzeit_Typ, Rabatt_EUR, 80);
BW_OFFSET(Mietzeit_Typ, GesMiete, 88);
BW_OFFSET(Mietzeit_Typ, Zuschlag, 96);
BW_OFFSET(Mietzeit_Typ, Kurbeitr, 104);
BW_OFFSET(Mietzeit_Typ, GesKosten, 112);
BW_OFFSET(Mietzeit_Typ, Zahlung_1, 160);
BW_OFFSET(Mietzeit_Typ, ZahlZiel_1, 168);
BW_OFFSET(Mietzeit_Typ, Eingang_1, 176);
BW_OFFSET(Mietzeit_Typ, Zahlung_2, 192);
BW_OFFSET(Mietzeit_Typ, ZahlZiel_2, 200);
BW_OFFSET(Mietzeit_Typ, Eingang_2, 208);
BW_OFFSET(Mietzeit_Typ, Restzahlung, 224);
BW_OFFSET(Mietzeit_Typ, Ziel_Rest, 232);
BW_OFFSET(Mietzeit_Typ, Eing_Rest, 240);
BW_OFFSET(Mietzeit_Typ, Bemerkung, 256);
BW_OFFSET(Mietzeit_Typ, Reserviert_307, 307);
BW_OFFSET(Mietzeit_Typ, Reserve_1, 312);
BW_OFFSET(Mietzeit_Typ, Fewo, 316);
BW_OFFSET(Mietzeit_Typ, Anreise, 320);
BW_OFFSET(Mietzeit_Typ, ABreise, 328);
BW_OFFSET(Mietzeit_Typ, BStatus, 336);
BW_OFFSET(Mietzeit_Typ, StatusDatum, 344);
BW_OFFSET(Mietzeit_Typ, Diff_1te_Nacht_Str, 352);
BW_OFFSET(Mietzeit_Typ, Saison_1, 361);
BW_OFFSET(Mietzeit_Typ, S_Naechte_1, 361 + 26);
BW_OFFSET(Mietzeit_Typ, S_EPreis_1, 361 + 31);
BW_OFFSET(Mietzeit_Typ, S_GesPreis_1, 361 + 40);
BW_OFFSET(Mietzeit_Typ, Saison_2, 361 + 49);
BW_OFFSET(Mietzeit_Typ, S_Naechte_2, 361 + 49 + 26);
BW_OFFSET(Mietzeit_Typ, S_EPreis_2, 361 + 49 + 31);
BW_OFFSET(Mietzeit_Typ, S_GesPreis_2, 361 + 49 + 40);
BW_OFFSET(Mietzeit_Typ, Saison_3, 361 + 98);
BW_OFFSET(Mietzeit_Typ, S_Naechte_3, 361 + 98 + 26);
BW_OFFSET(Mietzeit_Typ, S_EPreis_3, 361 + 98 + 31);
BW_OFFSET(Mietzeit_Typ, S_GesPreis_3, 361 + 98 + 40);
BW_OFFSET(Mietzeit_Typ, Saison_4, 361 + 147);
BW_OFFSET(Mietzeit_Typ, S_Naechte_4, 361 + 147 + 26);
BW_OFFSET(Mietzeit_Typ, S_EPreis_4, 361 + 147 + 31);
BW_OFFSET(Mietzeit_Typ, S_GesPreis_4, 361 + 147 + 40);
BW_OFFSET(Mietzeit_Typ, Reserviert_557, 557);
BW_OFFSET(Mietzeit_Typ, AnmeldeNr, 558);
BW_OFFSET(Mietzeit_Typ, Anz_Erw, 574);
BW_OFFSET(Mietzeit_Typ, Anz_Kind, 575);
BW_OFFSET(Mietzeit_Typ, Anz_Erm, 576);
BW_OFFSET(Mietzeit_Typ, Anz_Gr_D, 577);
BW_OFFSET(Mietzeit_Typ, Anz_Gr_E, 578);
BW_OFFSET(Mietzeit_Typ, Anz_Gr_F, 579);
BW_OFFSET(Mietzeit_Typ, Anz_Gr_G, 580);
BW_OFFSET(Mietzeit_Typ, Anz_Frei, 581);
BW_OFFSET(Mietzeit_Typ, Anz_davon_Kinder, 582);
BW_OFFSET(Mietzeit_Typ, Anz_davon_Babys, 583);
BW_OFFSET(Mietzeit_Typ, Anz_davon_Sonstige, 584);
BW_OFFSET(Mietzeit_Typ, Anz_davon_Jahresk, 585);
BW_OFFSET(Mietzeit_Typ, Anz_davon_Tagung, 586);
BW_OFFSET(Mietzeit_Typ, Res_Char_1, 590);
BW_OFFSET(Mietzeit_Typ, Res_Char_2, 592);
BW_OFFSET(Mietzeit_Typ, Res_Char_3, 594);
BW_OFFSET(Mietzeit_Typ, Res_Char_4, 596);
BW_OFFSET(Mietzeit_Typ, Reserviert_598, 598);
BW_OFFSET(Mietzeit_Typ, Mieter2_Vorn, 610);
BW_OFFSET(Mietzeit_Typ, Mieter2_Name, 631);
BW_OFFSET(Mietzeit_Typ, Reserviert_652, 652);

static_assert(sizeof(KundenDaten_Typ) == Satzgroesse_Gast);
BW_OFFSET(KundenDaten_Typ, RecNr_Akt, 0);
BW_OFFSET(KundenDaten_Typ, Status, 2);
BW_OFFSET(KundenDaten_Typ, Gast__Key, 4);
BW_OFFSET(KundenDaten_Typ, Erzeugung, 8);
BW_OFFSET(KundenDaten_Typ, Aenderung, 16);
BW_OFFSET(KundenDaten_Typ, Reserve_Key, 24);
BW_OFFSET(KundenDaten_Typ, Adr, 32);
BW_OFFSET(KundenDaten_Typ, Adr.Vorname, 43);
// Slot 1 at 384 and slot 30 at 384 + 29 x 656 = 19408 confirm that Buchung_Offset matches the
// array.
BW_OFFSET(KundenDaten_Typ, Mietzeiten, Buchung_Offset(1));
BW_OFFSET(KundenDaten_Typ, Mietzeiten[29], Buchung_Offset(30));

// Required for Nullen's memset and for copying a whole record byte by byte.
static_assert(Satz_tauglich<KundenDaten_Typ>);

// ---------------------------------------------------------------- operations

inline QString Formattext_Gast() { return QStringLiteral("GastFile Vers. 5.3.01"); }

// Header record: zero-filled, Erzeugung = Aenderung = now, key 1234567 and the format text.
void Kopfsatz_bilden(KundenDaten_Typ& satz);

// Both overloads assert 1..30 and return the slot by reference, so writes through the result go
// straight into the record.
Mietzeit_Typ& Buchung(KundenDaten_Typ& gast, int i);
const Mietzeit_Typ& Buchung(const KundenDaten_Typ& gast, int i);

// Season line k (1..4) of a booking slot.
struct Saisonzeile_Ref {
    // References into one slot; writing through them changes the slot itself.
    Kurztext<25>& Saison;
    Kurztext<4>& S_Naechte;
    Kurztext<8>& S_EPreis;
    Kurztext<8>& S_GesPreis;
};
// k counts 1..4 and is asserted. The result must not outlive the slot it refers to.
Saisonzeile_Ref Saisonzeile(Mietzeit_Typ& slot, int k);

// Booking slot i (1..30) is in use: always for i = 1; otherwise when a date or an amount
// other than Teilmiete is not 0. Texts do not count.
bool Buchung_belegt(const KundenDaten_Typ& gast, int i);
// Highest slot in use, at least 1.
int Letzte_Buchung(const KundenDaten_Typ& gast);

}  // namespace bw
