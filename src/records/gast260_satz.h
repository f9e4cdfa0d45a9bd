/*
 * Declares the older guest layout as one flat struct whose members sit at their stored byte
 * offsets, so a record is read or written as a plain byte copy. The address fields come first,
 * then the amounts, dates and counts of a single booking. Reserved byte runs fill every unnamed
 * stretch up to the record size. The offset checks below pin each named field. Kopfsatz_bilden
 * turns a record into the header record that carries Formattext_Gast_260.
 */
#pragma once

// Guest record of the older layout (version 2.6.0) that the import writes: the address and
// one booking, 14192 bytes per record. Only the fields the import fills are named; every
// other byte stays zero.

#include <QString>
#include <cstddef>

#include "records/kurztext.h"
#include "records/satz_grundlagen.h"

namespace bw {

struct KundenDaten_260_Typ {
    quint16 RecNr_Akt;
    // Two padding bytes put the 32-bit Gast__Key at offset 4.
    quint8 Luecke_2[2];
    qint32 Gast__Key;
    double Erzeugung;
    double Aenderung;
    // Eight reserved bytes keep Anrede at 32, after the two doubles at 8 and 16.
    quint8 Reserviert_24[8];
    quint8 Anrede;
    quint8 Titel;
    Kurztext<30> Vorname;
    Kurztext<30> Name;
    double GeburtsDat;
    Kurztext<30> Strasse;
    Kurztext<5> Nr;
    // Holds 6 characters (7 bytes, 141..147), where the current layout holds 10; setzen cuts a
    // longer postal code to its first 6 characters.
    Kurztext<6> PLZ;
    Kurztext<30> Ort;
    Kurztext<40> Mail;
    Kurztext<20> Telefon;
    // Telefon ends at 241; these 31 bytes fill up to 272, where the booking part starts.
    quint8 Reserviert_241[31];
    // the booking, offsets 272 .. 735
    Kurztext<20> Rechn_Nr;
    // Rechn_Nr ends at 293; these 11 bytes align GesMiete to 304.
    quint8 Reserviert_293[11];
    double GesMiete;
    double Zuschlag;
    double Kurbeitr;
    double GesKosten;
    // Bytes 336..351, between GesKosten and RNr_Datum.
    quint8 Reserviert_336[16];
    double RNr_Datum;
    double Zahlung_1;
    double ZahlZiel_1;
    double Eingang_1;
    double Zahlung_2;
    double ZahlZiel_2;
    double Eingang_2;
    double Restzahlung;
    double Ziel_Rest;
    double Eing_Rest;
    Kurztext<35> Bemerkung;
    // Bemerkung ends at 468; four bytes bring Fewo to 472, so Fewo.ID_Nr lies at 476.
    quint8 Reserviert_468[4];
    Key_Typ_Rec Fewo;  // ID_Nr = the apartment ID, Potent_RecNr written 0
    double Anreise;
    double ABreise;
    quint8 BStatus;
    // Bytes 497..699, between BStatus and AnmeldeNr.
    quint8 Reserviert_497[203];
    Kurztext<15> AnmeldeNr;
    quint8 Anz_Erw;
    quint8 Anz_Kind;
    quint8 Anz_Erm;
    quint8 Anz_Gr_D;
    quint8 Anz_Gr_E;
    quint8 Anz_Frei;
    // Runs from 722 to the end of the record: 722 + 13470 = 14192.
    quint8 Reserviert_722[13470];
};

// Stored size of one record in this layout; the static_assert below ties the struct to it.
constexpr int Satzgroesse_Gast_260 = 14192;

static_assert(sizeof(KundenDaten_260_Typ) == Satzgroesse_Gast_260);
static_assert(Satz_tauglich<KundenDaten_260_Typ>);
BW_OFFSET(KundenDaten_260_Typ, RecNr_Akt, 0);
BW_OFFSET(KundenDaten_260_Typ, Gast__Key, 4);
BW_OFFSET(KundenDaten_260_Typ, Erzeugung, 8);
BW_OFFSET(KundenDaten_260_Typ, Aenderung, 16);
BW_OFFSET(KundenDaten_260_Typ, Anrede, 32);
BW_OFFSET(KundenDaten_260_Typ, Titel, 33);
BW_OFFSET(KundenDaten_260_Typ, Vorname, 34);
BW_OFFSET(KundenDaten_260_Typ, Name, 65);
BW_OFFSET(KundenDaten_260_Typ, GeburtsDat, 96);
BW_OFFSET(KundenDaten_260_Typ, Strasse, 104);
BW_OFFSET(KundenDaten_260_Typ, Nr, 135);
BW_OFFSET(KundenDaten_260_Typ, PLZ, 141);
BW_OFFSET(KundenDaten_260_Typ, Ort, 148);
BW_OFFSET(KundenDaten_260_Typ, Mail, 179);
BW_OFFSET(KundenDaten_260_Typ, Telefon, 220);
BW_OFFSET(KundenDaten_260_Typ, Rechn_Nr, 272);
BW_OFFSET(KundenDaten_260_Typ, GesMiete, 304);
BW_OFFSET(KundenDaten_260_Typ, Zuschlag, 312);
BW_OFFSET(KundenDaten_260_Typ, Kurbeitr, 320);
BW_OFFSET(KundenDaten_260_Typ, GesKosten, 328);
BW_OFFSET(KundenDaten_260_Typ, RNr_Datum, 352);
BW_OFFSET(KundenDaten_260_Typ, Zahlung_1, 360);
BW_OFFSET(KundenDaten_260_Typ, ZahlZiel_1, 368);
BW_OFFSET(KundenDaten_260_Typ, Eingang_1, 376);
BW_OFFSET(KundenDaten_260_Typ, Zahlung_2, 384);
BW_OFFSET(KundenDaten_260_Typ, ZahlZiel_2, 392);
BW_OFFSET(KundenDaten_260_Typ, Eingang_2, 400);
BW_OFFSET(KundenDaten_260_Typ, Restzahlung, 408);
BW_OFFSET(KundenDaten_260_Typ, Ziel_Rest, 416);
BW_OFFSET(KundenDaten_260_Typ, Eing_Rest, 424);
BW_OFFSET(KundenDaten_260_Typ, Bemerkung, 432);
BW_OFFSET(KundenDaten_260_Typ, Fewo, 472);
BW_OFFSET(KundenDaten_260_Typ, Fewo.ID_Nr, 476);
BW_OFFSET(KundenDaten_260_Typ, Anreise, 480);
BW_OFFSET(KundenDaten_260_Typ, ABreise, 488);
BW_OFFSET(KundenDaten_260_Typ, BStatus, 496);
BW_OFFSET(KundenDaten_260_Typ, AnmeldeNr, 700);
BW_OFFSET(KundenDaten_260_Typ, Anz_Erw, 716);
BW_OFFSET(KundenDaten_260_Typ, Anz_Kind, 717);
BW_OFFSET(KundenDaten_260_Typ, Anz_Erm, 718);
BW_OFFSET(KundenDaten_260_Typ, Anz_Gr_D, 719);
BW_OFFSET(KundenDaten_260_Typ, Anz_Gr_E, 720);
BW_OFFSET(KundenDaten_260_Typ, Anz_Frei, 721);
BW_OFFSET(KundenDaten_260_Typ, Reserviert_722, 722);

// The text has 23 characters, so the 30-character Vorname of the header record holds all of it.
inline QString Formattext_Gast_260() { return QStringLiteral("GastFile ab Vers. 2.6.0"); }

// Header record: zero-filled, Erzeugung = Aenderung = now, key 1234567, the format text in
// the place of Vorname.
void Kopfsatz_bilden(KundenDaten_260_Typ& satz);

}  // namespace bw
