/*
 * Declares the settings record as one flat 23912-byte struct built from nested structs, each
 * pinned to its stored offsets by the checks below. It holds the file set in use plus nine stored
 * sets, the payment plan and tax rates, serial-letter variables and groups, ten years of spa-tax
 * tables, address-label geometry and a few switches. Gap members named Luecke align doubles and
 * 16-bit fields wherever texts of odd length end. Because of them, the whole record can be read
 * and written as one byte copy. Kopfsatz_bilden produces a zeroed header record whose Vers_Nr
 * carries Formattext_System.
 */
#pragma once

// Settings record: file sets, rates, serial letters, spa-tax tables, label geometry and
// switches.

#include <QString>

#include "records/kurztext.h"
#include "records/satz_grundlagen.h"

namespace bw {

// One file set: directories without trailing backslash, names without extension.
struct Datei_Rec_Typ {
    double Fewo_TimeStamp;
    double Gast_TimeStamp;
    double Sys__TimeStamp;
    // Each path field is 183 bytes (a length byte plus 182 characters), and the three together end
    // at 573.
    Kurztext<182> Fewo_File_Pfad;
    Kurztext<182> Gast_File_Pfad;
    Kurztext<182> Sys__File_Pfad_self;
    // Three names of 31 bytes each fill 573..665.
    Kurztext<30> Fewo_File_Name;
    Kurztext<30> Gast_File_Name;
    Kurztext<30> Sys__File_Name_self;
    // Pads the set to 672, a multiple of 8, so each array element keeps its doubles aligned.
    quint8 Luecke_666[6];
};

struct DateiName_Array_Typ {
    quint8 AktIndex;  // 1..3, the stored set in use
    // Seven bytes align Feld to 8, since Datei_Rec_Typ contains doubles.
    quint8 Luecke_1[7];
    // 8 + 9 x 672 = 6056 bytes in all.
    Datei_Rec_Typ Feld[9];  // set n (1..9) is Feld[n - 1]; 4..9 reserved
};

// Two percentages and three day counts make 8 bytes with no padding.
struct Gast_KostenPlan_Typ {
    quint8 AnZ1_Proz;
    quint8 AnZ2_Proz;
    quint16 AnZ1_Tage;
    quint16 AnZ2_Tage;
    quint16 RestZ_Tage;
};

struct MwSt_Typ {
    double MwSt_Satz_Miete;
    double MwSt_Satz_Zuschlag;
};

struct VermService_Typ {
    double Kosten_Satz;
    double MwSt_Satz;
};

struct FremdenVerkB_Typ {
    double MindestGewinn_Satz;
    double Vorteils_Satz;
    double Beitrags_Satz;
};

// Serial-letter and report settings.
struct Seriendat_Datei_Typ {
    // 256 bytes, after which the 16 names of 41 bytes each end the struct at 912.
    Kurztext<255> Pfad;
    Kurztext<40> D[16];  // file name n (1..16) is D[n - 1]
};

struct Seriendat_ZeileOrga_Typ {
    // One Boolean and six 9-byte texts: 1 + 6 x 9 = 55 bytes, with no padding, since every member
    // has alignment 1.
    Boolean Steuerd_Kopfzeile_ausg;
    Kurztext<8> TZeichen_Anf;
    Kurztext<8> TF_Felder;
    Kurztext<8> TZeichen_Ende;
    Kurztext<8> Edit_Anf;
    Kurztext<8> Edit_Felder;
    Kurztext<8> Edit_Ende;
};

struct Seriendat_Gruppe_Typ {
    Kurztext<40> Name;
    // Name takes 41 bytes, so a group is 41 + 165 = 206 bytes.
    Boolean Var[165];  // variable v (1..165) is Var[v - 1]
};

struct Seriendat_SerVar_Typ {
    quint8 Akt_Ser_GrNr;
    // Starts at 1, right after the one-byte index. Its 165 x 19 bytes end at 3136, where Gr
    // begins, and 16 x 206 more bytes give 6432.
    Kurztext<18> VarName[165];    // name v (1..165) is VarName[v - 1]
    Seriendat_Gruppe_Typ Gr[16];  // group g (1..16) is Gr[g - 1]
};

// 912 + 55 + 6432 = 7399 bytes with alignment 1. Placed at 6856 in the settings record, it ends at
// 14255, which is why a one-byte gap follows there.
struct Seriendateien_Vorg_Rec_Typ {
    Seriendat_Datei_Typ Datei;
    Seriendat_ZeileOrga_Typ ZeileOrga;
    Seriendat_SerVar_Typ SerVar;
};

// Spa-tax tables for up to ten years.
struct Kurtaxe_Abschnitt_Typ {
    Kurztext<10> Datum_Von;
    Kurztext<10> Datum_Bis;
    // The two dates end at 22; two bytes align Beitrag to 24, and its seven doubles end the
    // section at 80.
    quint8 Luecke_22[2];
    double Beitrag[7];  // group A..G
};

struct Kurtaxe_Jahresdaten_Typ {
    Kurztext<4> Jahr;  // empty = not used
    Kurztext<25> GruppenInfo[7];
    // Jahr (5 bytes) and seven 26-byte infos end at 187. Five bytes align Abschnitt to 192, and
    // nine sections of 80 bytes bring the year to 912.
    quint8 Luecke_187[5];
    Kurtaxe_Abschnitt_Typ Abschnitt[9];
};

struct Kurtaxe_Vorgabe_Array_Typ {
    quint8 AktJahrIndex;  // 1..10
    // Aligns the year array to 8; the struct is 8 + 10 x 912 = 9128 bytes.
    quint8 Luecke_1[7];
    Kurtaxe_Jahresdaten_Typ Jahresdaten[10];  // year record n (1..10) is Jahresdaten[n - 1]
};

// Label and envelope geometry.
struct Adr_Strs_Typ {
    // The four texts take 81, 51, 61 and 61 bytes, 254 in all.
    Kurztext<80> Absender;
    Kurztext<50> KopfZeile;
    Kurztext<60> Statt_Plz_plus_Ort;
    Kurztext<60> Statt_Strasse_plus_Nr;
};

struct Adr_Brief_Typ {
    double R_L;
    double R_O;
};

struct Adr_Etik_Typ {
    double R_L;
    double Steg_Hor;
    double R_O;
    double R_R;
    double Steg_Vert;
    double R_U;
    double Delta_X;
    double Delta_Y;
    quint16 Anz_Horizontal;
    quint16 Anz_Vertikal;
    quint16 Etikett_StartNr;
    // Eight doubles fill 0..63 and the three counts 64..69; two bytes round the struct to 72.
    quint8 Luecke_70[2];
};

struct Adr_Schrift_Typ {
    quint16 Zeile_1_Abs_Size;
    quint16 Zeile_2_Kopf_Size;
    quint16 Zeile_3_Anr_Size;
    quint16 Zeile_4_Name_Size;
    quint16 Zeile_5_Strasse_Size;
    quint16 Zeile_6_Ort_Size;
    quint16 ZeilenFaktor;
};

struct Adr_Zeile_Typ {
    quint16 Zeile_1_Reserve;
    quint16 Zeile_2_Reserve;
    quint16 Zeile_3_Reserve;
    quint16 Zeile_4_Reserve;
    quint16 Zeile_5_Reserve;
    quint16 Zeile_6_Reserve;
    quint16 Reserve;
};

struct Adr_Schalter_Typ {
    Boolean CBox_Zeile1_Absende;
    Boolean CBox_Zeile2_Einschr;
    Boolean CBox_Zeile3_Anrede;
    Boolean CBox_Art_NormAnrede;
    Boolean CBox_Art_Adressenanrede;
    Boolean CBox_Was_Z3_Plus_Titel;
    Boolean CBox_Zeile_4_VornameName;
    Boolean CBox_was_Titel_plus_Z4;
    Boolean CBox_Zeile5_StrasseNr;
    Boolean CBox_Zeile6_PlzOrt;
    // The member name contains ß, and the offset check below spells it the same way, so both must
    // be renamed together.
    Boolean CBox_Statt_Straße_Nr;
    Boolean CBox_Statt_Plz_Ort;
    Boolean RB_mehrere_Adr_ausg;
    Boolean Tmp1;
    Boolean Tmp2;
};

struct Adr__MassAngaben_Rec_Typ {
    Adr_Strs_Typ Strs;
    // Strs ends at 254; two bytes align Brief to 256.
    quint8 Luecke_254[2];
    Adr_Brief_Typ Brief;
    Adr_Etik_Typ Etik;
    Adr_Schrift_Typ Schrift;
    Adr_Zeile_Typ Zeile;
    Adr_Schalter_Typ Schalter;
    // Schalter ends at 387; five bytes round the struct to 392, a multiple of 8.
    quint8 Luecke_387[5];
};

struct Vorg_FormAdressen_Typ {
    Boolean gueltig;
    // Seven bytes align Vorg, which contains doubles, to 8, for 400 bytes in all.
    quint8 Luecke_1[7];
    Adr__MassAngaben_Rec_Typ Vorg;
};

struct Drucker_Einst_Typ {
    Boolean laden;      // load the printer file at start
    Boolean speichern;  // save it at exit
    Boolean Reserve_1_Boolean;
    Boolean Reserve_2_Boolean;
    Boolean Reserve_3_Boolean;
};

struct Gast_ZusatzFeld_Typ {
    Kurztext<15> Name_1;
    Kurztext<15> Name_2;
    // Two 16-byte names come first, so the switches sit at 32 and 33, 34 bytes in all.
    Boolean Zulassen_1;
    Boolean Zulassen_2;
};

struct Reserve_Typ {
    qint32 Res_01;
    qint32 Res_02;
    quint16 Res_03;
    quint16 Res_04;
    // Res_04 ends at 12; four bytes align Res_05 to 16.
    quint8 Luecke_12[4];
    double Res_05;
    double Res_06;
    Boolean Res_07;
    Boolean Res_08;
    quint8 Res_09;
    quint8 Res_10;
    // Res_10 sits at 35; four bytes align Res_11 to 40, and the struct ends at 56.
    quint8 Luecke_36[4];
    double Res_11;
    double Res_12;
};

struct System_File_Rec_Typ {
    // One UTF-16 unit at 0, then RecNrAkt at 2 and Vers_Nr (36 bytes) at 4..39, so Erzeugung lands
    // on 40.
    Char Status;
    quint16 RecNrAkt;
    // Receives Formattext_System in the header record; that text has 30 characters, so it fits.
    Kurztext<35> Vers_Nr;
    double Erzeugung;
    double Aenderung;
    Key_Typ_Rec Prophylakt_Key;
    Datei_Rec_Typ Datei;  // the file set in use
    // Starts at 736, after the 672 bytes of the set in use, which begin at 64.
    DateiName_Array_Typ DateiName_Array;
    Gast_KostenPlan_Typ Gast_KostenPlan;
    MwSt_Typ MwSt;
    VermService_Typ VermService;
    FremdenVerkB_Typ FremdenVerkB;
    Seriendateien_Vorg_Rec_Typ Seriendat;
    // Seriendat ends at 14255; this byte aligns Kurtaxe to 14256.
    quint8 Luecke_14255[1];
    Kurtaxe_Vorgabe_Array_Typ Kurtaxe;
    Kurztext<30> RechnName_Vorg;
    // RechnName_Vorg ends at 23415; this byte aligns Vorg_FormAdressen to 23416.
    quint8 Luecke_23415[1];
    Vorg_FormAdressen_Typ Vorg_FormAdressen;
    // Starts at 23816 with five switch bytes, so Karteik_erlaubt sits at 23821 and Gast_ZusatzFeld
    // at 23822.
    Drucker_Einst_Typ Drucker_Einst;
    Boolean Karteik_erlaubt;
    Gast_ZusatzFeld_Typ Gast_ZusatzFeld;
    // 23856 + 56 = 23912, the record size.
    Reserve_Typ Reserve;
};

// Stored size of one settings record, which the static_assert on the struct below checks.
constexpr int Satzgroesse_System = 23912;

// ---------------------------------------------------------------- layout proofs

static_assert(sizeof(Datei_Rec_Typ) == 672);
// When a member is added or resized, the offsets after it must be updated together, both here and
// in every enclosing struct.
BW_OFFSET(Datei_Rec_Typ, Gast_TimeStamp, 8);
BW_OFFSET(Datei_Rec_Typ, Sys__TimeStamp, 16);
BW_OFFSET(Datei_Rec_Typ, Fewo_File_Pfad, 24);
BW_OFFSET(Datei_Rec_Typ, Gast_File_Pfad, 207);
BW_OFFSET(Datei_Rec_Typ, Sys__File_Pfad_self, 390);
BW_OFFSET(Datei_Rec_Typ, Fewo_File_Name, 573);
BW_OFFSET(Datei_Rec_Typ, Gast_File_Name, 604);
BW_OFFSET(Datei_Rec_Typ, Sys__File_Name_self, 635);
BW_OFFSET(Datei_Rec_Typ, Luecke_666, 666);

static_assert(sizeof(DateiName_Array_Typ) == 6056);
BW_OFFSET(DateiName_Array_Typ, Feld, 8);
BW_OFFSET(DateiName_Array_Typ, Feld[8], 8 + 8 * 672);

static_assert(sizeof(Gast_KostenPlan_Typ) == 8);
BW_OFFSET(Gast_KostenPlan_Typ, AnZ2_Proz, 1);
BW_OFFSET(Gast_KostenPlan_Typ, AnZ1_Tage, 2);
BW_OFFSET(Gast_KostenPlan_Typ, AnZ2_Tage, 4);
BW_OFFSET(Gast_KostenPlan_Typ, RestZ_Tage, 6);
static_assert(sizeof(MwSt_Typ) == 16 && sizeof(VermService_Typ) == 16 && sizeof(FremdenVerkB_Typ) == 24);
BW_OFFSET(FremdenVerkB_Typ, Vorteils_Satz, 8);
BW_OFFSET(FremdenVerkB_Typ, Beitrags_Satz, 16);

static_assert(sizeof(Seriendat_Datei_Typ) == 912);
BW_OFFSET(Seriendat_Datei_Typ, D, 256);
BW_OFFSET(Seriendat_Datei_Typ, D[15], 256 + 15 * 41);
static_assert(sizeof(Seriendat_ZeileOrga_Typ) == 55);
BW_OFFSET(Seriendat_ZeileOrga_Typ, TZeichen_Anf, 1);
BW_OFFSET(Seriendat_ZeileOrga_Typ, TF_Felder, 10);
BW_OFFSET(Seriendat_ZeileOrga_Typ, TZeichen_Ende, 19);
BW_OFFSET(Seriendat_ZeileOrga_Typ, Edit_Anf, 28);
BW_OFFSET(Seriendat_ZeileOrga_Typ, Edit_Felder, 37);
BW_OFFSET(Seriendat_ZeileOrga_Typ, Edit_Ende, 46);
static_assert(sizeof(Seriendat_Gruppe_Typ) == 206);
BW_OFFSET(Seriendat_Gruppe_Typ, Var, 41);
static_assert(sizeof(Seriendat_SerVar_Typ) == 6432);
BW_OFFSET(Seriendat_SerVar_Typ, VarName, 1);
BW_OFFSET(Seriendat_SerVar_Typ, VarName[164], 1 + 164 * 19);
BW_OFFSET(Seriendat_SerVar_Typ, Gr, 3136);
BW_OFFSET(Seriendat_SerVar_Typ, Gr[15], 3136 + 15 * 206);
static_assert(sizeof(Seriendateien_Vorg_Rec_Typ) == 7399);
BW_OFFSET(Seriendateien_Vorg_Rec_Typ, ZeileOrga, 912);
BW_OFFSET(Seriendateien_Vorg_Rec_Typ, SerVar, 967);

static_assert(sizeof(Kurtaxe_Abschnitt_Typ) == 80);
BW_OFFSET(Kurtaxe_Abschnitt_Typ, Datum_Bis, 11);
BW_OFFSET(Kurtaxe_Abschnitt_Typ, Beitrag, 24);
BW_OFFSET(Kurtaxe_Abschnitt_Typ, Beitrag[6], 72);
static_assert(sizeof(Kurtaxe_Jahresdaten_Typ) == 912);
BW_OFFSET(Kurtaxe_Jahresdaten_Typ, GruppenInfo, 5);
BW_OFFSET(Kurtaxe_Jahresdaten_Typ, GruppenInfo[6], 5 + 6 * 26);
BW_OFFSET(Kurtaxe_Jahresdaten_Typ, Luecke_187, 187);
BW_OFFSET(Kurtaxe_Jahresdaten_Typ, Abschnitt, 192);
BW_OFFSET(Kurtaxe_Jahresdaten_Typ, Abschnitt[8], 192 + 8 * 80);
static_assert(sizeof(Kurtaxe_Vorgabe_Array_Typ) == 9128);
BW_OFFSET(Kurtaxe_Vorgabe_Array_Typ, Jahresdaten, 8);
BW_OFFSET(Kurtaxe_Vorgabe_Array_Typ, Jahresdaten[9], 8 + 9 * 912);

static_assert(sizeof(Adr_Strs_Typ) == 254);
BW_OFFSET(Adr_Strs_Typ, KopfZeile, 81);
BW_OFFSET(Adr_Strs_Typ, Statt_Plz_plus_Ort, 132);
BW_OFFSET(Adr_Strs_Typ, Statt_Strasse_plus_Nr, 193);
BW_OFFSET(Adr_Etik_Typ, Steg_Hor, 8);
BW_OFFSET(Adr_Etik_Typ, R_O, 16);
BW_OFFSET(Adr_Etik_Typ, R_R, 24);
BW_OFFSET(Adr_Etik_Typ, Steg_Vert, 32);
BW_OFFSET(Adr_Etik_Typ, R_U, 40);
BW_OFFSET(Adr_Etik_Typ, Delta_X, 48);
BW_OFFSET(Adr_Etik_Typ, Delta_Y, 56);
BW_OFFSET(Adr_Etik_Typ, Anz_Horizontal, 64);
BW_OFFSET(Adr_Etik_Typ, Anz_Vertikal, 66);
BW_OFFSET(Adr_Etik_Typ, Etikett_StartNr, 68);
static_assert(sizeof(Adr_Etik_Typ) == 72);
static_assert(sizeof(Adr_Schrift_Typ) == 14 && sizeof(Adr_Zeile_Typ) == 14 && sizeof(Adr_Schalter_Typ) == 15);
BW_OFFSET(Adr_Schalter_Typ, CBox_Statt_Straße_Nr, 10);
BW_OFFSET(Adr_Schalter_Typ, Tmp2, 14);
static_assert(sizeof(Adr__MassAngaben_Rec_Typ) == 392);
BW_OFFSET(Adr__MassAngaben_Rec_Typ, Brief, 256);
BW_OFFSET(Adr__MassAngaben_Rec_Typ, Etik, 272);
BW_OFFSET(Adr__MassAngaben_Rec_Typ, Schrift, 344);
BW_OFFSET(Adr__MassAngaben_Rec_Typ, Schrift.ZeilenFaktor, 356);
BW_OFFSET(Adr__MassAngaben_Rec_Typ, Zeile, 358);
BW_OFFSET(Adr__MassAngaben_Rec_Typ, Schalter, 372);
BW_OFFSET(Adr__MassAngaben_Rec_Typ, Luecke_387, 387);
static_assert(sizeof(Vorg_FormAdressen_Typ) == 400);
BW_OFFSET(Vorg_FormAdressen_Typ, Vorg, 8);

static_assert(sizeof(Drucker_Einst_Typ) == 5 && sizeof(Gast_ZusatzFeld_Typ) == 34);
BW_OFFSET(Gast_ZusatzFeld_Typ, Name_2, 16);
BW_OFFSET(Gast_ZusatzFeld_Typ, Zulassen_1, 32);
BW_OFFSET(Gast_ZusatzFeld_Typ, Zulassen_2, 33);

static_assert(sizeof(Reserve_Typ) == 56);
BW_OFFSET(Reserve_Typ, Res_02, 4);
BW_OFFSET(Reserve_Typ, Res_03, 8);
BW_OFFSET(Reserve_Typ, Res_04, 10);
BW_OFFSET(Reserve_Typ, Res_05, 16);
BW_OFFSET(Reserve_Typ, Res_06, 24);
BW_OFFSET(Reserve_Typ, Res_07, 32);
BW_OFFSET(Reserve_Typ, Res_08, 33);
BW_OFFSET(Reserve_Typ, Res_09, 34);
BW_OFFSET(Reserve_Typ, Res_10, 35);
BW_OFFSET(Reserve_Typ, Res_11, 40);
BW_OFFSET(Reserve_Typ, Res_12, 48);

static_assert(sizeof(System_File_Rec_Typ) == Satzgroesse_System);
BW_OFFSET(System_File_Rec_Typ, RecNrAkt, 2);
BW_OFFSET(System_File_Rec_Typ, Vers_Nr, 4);
BW_OFFSET(System_File_Rec_Typ, Erzeugung, 40);
BW_OFFSET(System_File_Rec_Typ, Aenderung, 48);
BW_OFFSET(System_File_Rec_Typ, Prophylakt_Key, 56);
BW_OFFSET(System_File_Rec_Typ, Datei, 64);
BW_OFFSET(System_File_Rec_Typ, DateiName_Array, 736);
BW_OFFSET(System_File_Rec_Typ, Gast_KostenPlan, 6792);
BW_OFFSET(System_File_Rec_Typ, MwSt, 6800);
BW_OFFSET(System_File_Rec_Typ, VermService, 6816);
BW_OFFSET(System_File_Rec_Typ, FremdenVerkB, 6832);
BW_OFFSET(System_File_Rec_Typ, Seriendat, 6856);
BW_OFFSET(System_File_Rec_Typ, Luecke_14255, 14255);
BW_OFFSET(System_File_Rec_Typ, Kurtaxe, 14256);
BW_OFFSET(System_File_Rec_Typ, RechnName_Vorg, 23384);
BW_OFFSET(System_File_Rec_Typ, Luecke_23415, 23415);
BW_OFFSET(System_File_Rec_Typ, Vorg_FormAdressen, 23416);
BW_OFFSET(System_File_Rec_Typ, Drucker_Einst, 23816);
BW_OFFSET(System_File_Rec_Typ, Karteik_erlaubt, 23821);
BW_OFFSET(System_File_Rec_Typ, Gast_ZusatzFeld, 23822);
BW_OFFSET(System_File_Rec_Typ, Reserve, 23856);

// Lets Nullen and byte-wise reads and writes work on the whole settings record.
static_assert(Satz_tauglich<System_File_Rec_Typ>);

// ---------------------------------------------------------------- operations

inline QString Formattext_System() { return QStringLiteral("SysFile ab Vers. 5.5.08 (Beta)"); }

// Header record: zero-filled, Erzeugung = Aenderung = now and the format text.
void Kopfsatz_bilden(System_File_Rec_Typ& satz);

}  // namespace bw
