#pragma once

// Holiday record: the holiday periods of one year and group, their colours and the day map.

#include "records/kurztext.h"
#include "records/satz_grundlagen.h"

namespace bw {

struct HolyDay_DatRec_Key_Typ {
    double Erzeugung;
    double Aenderung;
    qint8 Gruppe_Ist;  // 1..3, 0 in the header record
    quint8 Luecke_17[1];
    quint16 Jahr_Ist;
    Kurztext<35> Ueberschrift;
    quint8 Reserve_A[10];
    quint16 Reserve_B;
    quint8 Luecke_68[4];
};

struct HolyDay_Ferien_Eintrag_Typ {
    Kurztext<40> Name;
    qint8 FarbeNr;  // palette number 1..32
    Kurztext<10> AnfDatum;
    Kurztext<10> EndDatum;
};

// Periods covering one day: entry numbers 1..26 in Nr[0..2], how many of them are used.
struct HolyDay_Tag_Typ {
    quint8 Nr[3];
    quint8 Anzahl;
};

struct HolyDay_DatRec_Typ {
    HolyDay_DatRec_Key_Typ DatRec_Key;
    HolyDay_Ferien_Eintrag_Typ FerienArray[27];  // rows 1..26; entry 0 stays zero
    qint32 Akt_Farbpalette[33];                  // 0x00BBGGRR, numbers 0..32
    HolyDay_Tag_Typ FerienJahresTage[365];       // day d (1..365) is FerienJahresTage[d - 1]
};

constexpr int Satzgroesse_Ferien = 3392;

// ---------------------------------------------------------------- layout proofs

static_assert(sizeof(HolyDay_DatRec_Key_Typ) == 72);
BW_OFFSET(HolyDay_DatRec_Key_Typ, Aenderung, 8);
BW_OFFSET(HolyDay_DatRec_Key_Typ, Gruppe_Ist, 16);
BW_OFFSET(HolyDay_DatRec_Key_Typ, Jahr_Ist, 18);
BW_OFFSET(HolyDay_DatRec_Key_Typ, Ueberschrift, 20);
BW_OFFSET(HolyDay_DatRec_Key_Typ, Reserve_A, 56);
BW_OFFSET(HolyDay_DatRec_Key_Typ, Reserve_B, 66);
static_assert(sizeof(HolyDay_Ferien_Eintrag_Typ) == 64);
BW_OFFSET(HolyDay_Ferien_Eintrag_Typ, FarbeNr, 41);
BW_OFFSET(HolyDay_Ferien_Eintrag_Typ, AnfDatum, 42);
BW_OFFSET(HolyDay_Ferien_Eintrag_Typ, EndDatum, 53);
static_assert(sizeof(HolyDay_Tag_Typ) == 4);
static_assert(sizeof(HolyDay_DatRec_Typ) == Satzgroesse_Ferien);
BW_OFFSET(HolyDay_DatRec_Typ, FerienArray, 72);
BW_OFFSET(HolyDay_DatRec_Typ, Akt_Farbpalette, 1800);
BW_OFFSET(HolyDay_DatRec_Typ, FerienJahresTage, 1932);

static_assert(Satz_tauglich<HolyDay_DatRec_Typ>);

// ---------------------------------------------------------------- operations

// Header record: zero-filled with both times now.
void Kopfsatz_bilden(HolyDay_DatRec_Typ& satz);

}  // namespace bw
