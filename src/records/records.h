#pragma once

// Byte layouts of the record files. Every struct is the file format and the working copy at
// once: members lie at the stored offsets (natural alignment, explicit gaps), so reading and
// writing a record is a copy of its bytes and foreign reserved bytes survive unchanged.
// Arrays are 0-based: Mietzeiten[0] is booking slot 1, JahrArray[0] year record 1.

#include <QString>
#include <QtGlobal>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "records/kurztext.h"

namespace bw {

static_assert(std::endian::native == std::endian::little, "the record files are little-endian");

// Stored Boolean: one byte, 0 or 1. Any other byte of a foreign file reads as true.
struct Boolean {
    quint8 Wert;

    constexpr operator bool() const noexcept { return Wert != 0; }
    constexpr Boolean& operator=(bool b) noexcept {
        Wert = b ? 1 : 0;
        return *this;
    }
};
static_assert(sizeof(Boolean) == 1);

using Char = char16_t;  // one UTF-16 code unit, 0 when empty

// ---------------------------------------------------------------- shared pieces

struct Key_Typ_Rec {
    quint16 Potent_RecNr;
    quint8 Luecke_2[2];
    qint32 ID_Nr;
};

// ---------------------------------------------------------------- guest record

struct FreiBerdarf_Typ {
    Kurztext<25> Feld_1;
    Kurztext<25> Feld_2;
};

struct AnschriftenRec_Gast_Typ {
    Key_Typ_Rec Sek_Schluessel;
    quint8 Anrede;
    quint8 BriefAnrede;
    quint8 Titel;
    Kurztext<30> Vorname;
    Kurztext<30> Name;
    quint8 Luecke_73[7];
    double GeburtsDat;
    Kurztext<30> Strasse;
    Kurztext<5> Nr;
    Kurztext<10> PLZ;
    Kurztext<30> Ort;
    Kurztext<40> Mail;
    Kurztext<20> Telefon;
    Boolean Mail_unerw;
    Boolean Kontakt_unerw;
    FreiBerdarf_Typ FreiBerdarf;
    Boolean Res_Boolan_1;
    Boolean Res_Boolan_2;
    quint8 Luecke_285[1];
    Char Res_Char;
    Kurztext<30> Reserve_1;
    Kurztext<20> Reserve_2;
    Kurztext<11> Reserve_3;  // 12 bytes, always empty
};

struct Mietzeit_Typ {
    quint8 Reserviert_0[8];
    Kurztext<30> Rechn_Nr;
    quint8 Luecke_39[1];
    double RNr_Datum;
    quint8 Reserviert_48[8];
    double Rabatt_Prozent;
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
    quint8 Luecke_314[2];
    qint32 Fewo;  // FeWo_Key of the booked apartment, 0 = none
    double Anreise;
    double ABreise;
    quint8 BStatus;
    quint8 Luecke_337[7];
    double StatusDatum;
    Kurztext<8> Diff_1te_Nacht_Str;
    // season lines 1..4 as shown in the mask
    Kurztext<25> Saison_1;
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
    quint8 Reserviert_587[3];
    Char Res_Char_1;
    Char Res_Char_2;
    Char Res_Char_3;
    Char Res_Char_4;
    quint8 Reserviert_598[12];
    Kurztext<20> Mieter2_Vorn;
    Kurztext<20> Mieter2_Name;
    quint8 Reserviert_652[4];
};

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

// ---------------------------------------------------------------- apartment record

struct ReNr_Vorg_Typ {
    Kurztext<35> Vorg_Name;
    Boolean Autom_RechnNr_generieren;
    quint8 Luecke_37[1];
    qint16 akt_lfd_ReNr;
    Boolean Reserve_B1;
    quint8 Luecke_41[1];
    qint16 Reserve_Sm1;
    quint8 Luecke_44[4];
    double Reserve_R1;
    quint16 Reserve_W1;
    quint8 Luecke_58[6];
};

struct Fewodetails_Typ {
    Key_Typ_Rec Beschreibungstext_ID_A;
    Key_Typ_Rec Beschreibungstext_ID_B;
    quint8 Lageschluessel_A;
    quint8 Lageschluessel_B;
    quint8 Anz_Sterne;
    quint8 Max_Personen;
    quint8 Erwachs_Betten;
    quint8 Kinderbett;
    quint8 SchlaffCouche;
    quint8 Größe_in_qm;
    Boolean Hund_erlaubt;
    Boolean KinderbettZustellbar;
    Boolean Kueche;
    Boolean Terrasse;
    Boolean Balkon;
    quint8 Luecke_29[3];
    qint32 Reserve_1;
    quint16 Reserve_2;
    quint8 Reserve_3;
    quint8 Luecke_39[1];
};

struct AnschriftenRec_Nur_Fewo_Typ {
    Kurztext<35> HausName;
    Kurztext<35> FewoName;
    Kurztext<30> Strasse;
    Kurztext<5> Nr;
    Kurztext<10> PLZ;
    Kurztext<30> Ort;
    Kurztext<20> Objekt_Nr;
    Kurztext<50> Bemerkung;
    Kurztext<40> Reserve1;
    Kurztext<30> Reserve2;
    Kurztext<20> Reserve3;
    Kurztext<10> Reserve4;
    quint8 Reserve5;
    double Reserve6;
};

struct AnschriftenRec_Fewo_Typ {
    quint8 Anrede;
    quint8 Titel;
    Kurztext<30> Vorname;
    Kurztext<30> Name;
    Kurztext<30> Strasse;
    Kurztext<5> Nr;
    Kurztext<10> PLZ;
    Kurztext<30> Ort;
    Kurztext<40> Mail;
    Kurztext<20> Telefon;
    Kurztext<30> SteuerNr;
    Kurztext<30> IBAN;
    Kurztext<30> Reserve1;
    Kurztext<10> Reserve2;
};

struct Kurverwaltung_Typ {
    Kurztext<20> Unterk_Nr;
    Kurztext<20> Debitor_Nr;
    Kurztext<20> VeranlagungsNr;
    Kurztext<20> Sachb_Name;
    Kurztext<20> Telefon;
    Kurztext<20> Fax;
    Kurztext<30> Strasse_Nr;
    Kurztext<40> Plz_Ort;
    Kurztext<40> Mail;
    Kurztext<20> Reserve_1;
    Kurztext<20> Reserve_2;
    quint8 Res_Byte;
    Boolean Res_Boolean_1;
    quint8 Luecke_283[1];
    qint32 Res_Integer_1;
    quint16 Res_Word;
    Char Res_Char;
};

// One season row (price group) of a year.
struct PGr_Zeile_Typ {
    Kurztext<25> Zeitraum;
    quint8 Reserviert_26[6];
    double Vom;    // first night
    double Bis;    // end day, exclusive
    double Preis;  // per night
    double Delta;  // surcharge on the first night of a stay
    quint8 Reserviert_64[24];
};

struct Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ {
    quint16 Jahr;
    Boolean Reserve_B1;
    quint8 Luecke_3[1];
    qint16 Reserve_Sm1;
    quint8 Luecke_6[2];
    double Reserve_Real;
    quint16 Reserve_Word;
    quint8 Luecke_18[6];
    PGr_Zeile_Typ PGr[15];  // row g (1..15) is PGr[g - 1]
};

struct Fewo_Saison_Preise_Jahre_Array_Rec_Typ {
    quint16 Akt_PGr_Jahr;
    quint8 Akt_PGr_Index;  // 1..21
    quint8 Luecke_3[5];
    Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ JahrArray[21];  // year record j (1..21) is JahrArray[j - 1]
};

struct Haus_Fewo_DatenRec_Typ {
    Boolean Reserve1;
    quint8 Reserve2;
    quint16 Reserve3;
    Char Status;
    quint16 RecNrAkt;
    qint32 FeWo_Key;
    quint8 Luecke_12[4];
    double Erzeugung;
    double Aenderung;
    ReNr_Vorg_Typ ReNr_Vorg;
    Fewodetails_Typ Details;
    AnschriftenRec_Nur_Fewo_Typ Fewo;
    AnschriftenRec_Fewo_Typ Firma;
    AnschriftenRec_Fewo_Typ Eigentuemer;
    quint8 Luecke_1090[2];
    Kurverwaltung_Typ Kurverwaltung;
    Fewo_Saison_Preise_Jahre_Array_Rec_Typ PreisGruppe;
    quint8 Test_am_RecEnde[8];
};

// ---------------------------------------------------------------- settings record

// One file set: directories without trailing backslash, names without extension.
struct Datei_Rec_Typ {
    double Fewo_TimeStamp;
    double Gast_TimeStamp;
    double Sys__TimeStamp;
    Kurztext<182> Fewo_File_Pfad;
    Kurztext<182> Gast_File_Pfad;
    Kurztext<182> Sys__File_Pfad_self;
    Kurztext<30> Fewo_File_Name;
    Kurztext<30> Gast_File_Name;
    Kurztext<30> Sys__File_Name_self;
    quint8 Luecke_666[6];
};

struct DateiName_Array_Typ {
    quint8 AktIndex;  // 1..3, the stored set in use
    quint8 Luecke_1[7];
    Datei_Rec_Typ Feld[9];  // set n (1..9) is Feld[n - 1]; 4..9 reserved
};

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
    Kurztext<255> Pfad;
    Kurztext<40> D[16];  // file name n (1..16) is D[n - 1]
};

struct Seriendat_ZeileOrga_Typ {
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
    Boolean Var[165];  // variable v (1..165) is Var[v - 1]
};

struct Seriendat_SerVar_Typ {
    quint8 Akt_Ser_GrNr;
    Kurztext<18> VarName[165];    // name v (1..165) is VarName[v - 1]
    Seriendat_Gruppe_Typ Gr[16];  // group g (1..16) is Gr[g - 1]
};

struct Seriendateien_Vorg_Rec_Typ {
    Seriendat_Datei_Typ Datei;
    Seriendat_ZeileOrga_Typ ZeileOrga;
    Seriendat_SerVar_Typ SerVar;
};

// Spa-tax tables for up to ten years.
struct Kurtaxe_Abschnitt_Typ {
    Kurztext<10> Datum_Von;
    Kurztext<10> Datum_Bis;
    quint8 Luecke_22[2];
    double Beitrag[7];  // group A..G
};

struct Kurtaxe_Jahresdaten_Typ {
    Kurztext<4> Jahr;  // empty = not used
    Kurztext<25> GruppenInfo[7];
    quint8 Luecke_187[5];
    Kurtaxe_Abschnitt_Typ Abschnitt[9];
};

struct Kurtaxe_Vorgabe_Array_Typ {
    quint8 AktJahrIndex;  // 1..10
    quint8 Luecke_1[7];
    Kurtaxe_Jahresdaten_Typ Jahresdaten[10];  // year record n (1..10) is Jahresdaten[n - 1]
};

// Label and envelope geometry.
struct Adr_Strs_Typ {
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
    Boolean CBox_Statt_Straße_Nr;
    Boolean CBox_Statt_Plz_Ort;
    Boolean RB_mehrere_Adr_ausg;
    Boolean Tmp1;
    Boolean Tmp2;
};

struct Adr__MassAngaben_Rec_Typ {
    Adr_Strs_Typ Strs;
    quint8 Luecke_254[2];
    Adr_Brief_Typ Brief;
    Adr_Etik_Typ Etik;
    Adr_Schrift_Typ Schrift;
    Adr_Zeile_Typ Zeile;
    Adr_Schalter_Typ Schalter;
    quint8 Luecke_387[5];
};

struct Vorg_FormAdressen_Typ {
    Boolean gueltig;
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
    Boolean Zulassen_1;
    Boolean Zulassen_2;
};

struct Reserve_Typ {
    qint32 Res_01;
    qint32 Res_02;
    quint16 Res_03;
    quint16 Res_04;
    quint8 Luecke_12[4];
    double Res_05;
    double Res_06;
    Boolean Res_07;
    Boolean Res_08;
    quint8 Res_09;
    quint8 Res_10;
    quint8 Luecke_36[4];
    double Res_11;
    double Res_12;
};

struct System_File_Rec_Typ {
    Char Status;
    quint16 RecNrAkt;
    Kurztext<35> Vers_Nr;
    double Erzeugung;
    double Aenderung;
    Key_Typ_Rec Prophylakt_Key;
    Datei_Rec_Typ Datei;  // the file set in use
    DateiName_Array_Typ DateiName_Array;
    Gast_KostenPlan_Typ Gast_KostenPlan;
    MwSt_Typ MwSt;
    VermService_Typ VermService;
    FremdenVerkB_Typ FremdenVerkB;
    Seriendateien_Vorg_Rec_Typ Seriendat;
    quint8 Luecke_14255[1];
    Kurtaxe_Vorgabe_Array_Typ Kurtaxe;
    Kurztext<30> RechnName_Vorg;
    quint8 Luecke_23415[1];
    Vorg_FormAdressen_Typ Vorg_FormAdressen;
    Drucker_Einst_Typ Drucker_Einst;
    Boolean Karteik_erlaubt;
    Gast_ZusatzFeld_Typ Gast_ZusatzFeld;
    Reserve_Typ Reserve;
};

// ---------------------------------------------------------------- holiday record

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

// ---------------------------------------------------------------- printer record

// Printer and font settings of one printing section.
struct Druckereinstellung_Typ {
    qint32 DruckerIndex;  // index in the list of installed printers
    quint8 Ausrichtung;   // 0 portrait, 1 landscape
    quint8 Luecke_5[3];
    qint32 FontColor;
    qint32 FontHeight;  // device units
    Kurztext<255> FontName;
    qint32 FontOrientation;  // tenths of a degree
    quint8 FontPitch;        // 0 default, 1 variable, 2 fixed
    quint8 Luecke_277[3];
    qint32 FontSize;   // points
    quint8 FontStyle;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    quint8 Luecke_285[3];
};

struct Drucker_Datei_Rec_Typ {
    quint16 Gueltig;  // 1 when the record holds settings
    quint8 Luecke_2[6];
    double Erzeugung;
    double Aenderung;
    quint16 RecNrAkt;
    quint8 Luecke_26[2];
    Druckereinstellung_Typ Einstellung[8];  // section s (1..8) is Einstellung[s - 1]
    quint8 Luecke_2332[4];
};

// ---------------------------------------------------------------- record sizes

constexpr int Satzgroesse_Fewo = 29624;
constexpr int Satzgroesse_Gast = 20064;
constexpr int Satzgroesse_System = 23912;
constexpr int Satzgroesse_Ferien = 3392;
constexpr int Satzgroesse_Drucker = 2336;

constexpr qint32 Kopfsatz_Schluessel = 1234567;
inline QString Formattext_Fewo() { return QStringLiteral("FewoFile Vers. 5.1.1"); }
inline QString Formattext_Gast() { return QStringLiteral("GastFile Vers. 5.3.01"); }
inline QString Formattext_System() { return QStringLiteral("SysFile ab Vers. 5.5.08 (Beta)"); }

// ---------------------------------------------------------------- operations

// Fills a record with zero bytes.
template <typename T>
void Nullen(T& satz) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(static_cast<void*>(&satz), 0, sizeof(T));
}

// Header records: zero-filled, Erzeugung = Aenderung = now, key 1234567 and the format text
// (apartment, guest, settings); holiday and printer header: zero-filled with both times now.
void Kopfsatz_bilden(Haus_Fewo_DatenRec_Typ& satz);
void Kopfsatz_bilden(KundenDaten_Typ& satz);
void Kopfsatz_bilden(System_File_Rec_Typ& satz);
void Kopfsatz_bilden(HolyDay_DatRec_Typ& satz);
void Kopfsatz_bilden(Drucker_Datei_Rec_Typ& satz);

// Slot addressing, 1-based as the program counts. Out-of-range numbers are a caller error.
constexpr std::size_t Buchung_Offset(int i) { return 384 + static_cast<std::size_t>(i - 1) * 656; }
constexpr std::size_t Jahrsatz_Offset(int j) { return 1384 + 8 + static_cast<std::size_t>(j - 1) * 1344; }
constexpr std::size_t Preisgruppe_Offset(int g) { return 24 + static_cast<std::size_t>(g - 1) * 88; }

Mietzeit_Typ& Buchung(KundenDaten_Typ& gast, int i);
const Mietzeit_Typ& Buchung(const KundenDaten_Typ& gast, int i);
Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& Jahrsatz(Haus_Fewo_DatenRec_Typ& fewo, int j);
const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& Jahrsatz(const Haus_Fewo_DatenRec_Typ& fewo, int j);
PGr_Zeile_Typ& Preisgruppe(Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& jahr, int g);
const PGr_Zeile_Typ& Preisgruppe(const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& jahr, int g);

// Season line k (1..4) of a booking slot.
struct Saisonzeile_Ref {
    Kurztext<25>& Saison;
    Kurztext<4>& S_Naechte;
    Kurztext<8>& S_EPreis;
    Kurztext<8>& S_GesPreis;
};
Saisonzeile_Ref Saisonzeile(Mietzeit_Typ& slot, int k);

// Booking slot i (1..30) is in use: always for i = 1; otherwise when a date or an amount
// other than Teilmiete is not 0. Texts do not count.
bool Buchung_belegt(const KundenDaten_Typ& gast, int i);
// Highest slot in use, at least 1.
int Letzte_Buchung(const KundenDaten_Typ& gast);

// ---------------------------------------------------------------- layout proofs

#define BW_OFFSET(T, feld, wert) static_assert(offsetof(T, feld) == (wert), #T "::" #feld)

template <typename T>
constexpr bool Satz_tauglich = std::is_standard_layout_v<T>&& std::is_trivially_copyable_v<T>&&
    std::is_trivially_default_constructible_v<T>;

static_assert(sizeof(Kurztext<30>) == 31 && alignof(Kurztext<30>) == 1);

static_assert(sizeof(Key_Typ_Rec) == 8);
BW_OFFSET(Key_Typ_Rec, ID_Nr, 4);

static_assert(sizeof(AnschriftenRec_Gast_Typ) == 352);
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
BW_OFFSET(KundenDaten_Typ, Mietzeiten, Buchung_Offset(1));
BW_OFFSET(KundenDaten_Typ, Mietzeiten[29], Buchung_Offset(30));

static_assert(sizeof(ReNr_Vorg_Typ) == 64);
BW_OFFSET(ReNr_Vorg_Typ, Autom_RechnNr_generieren, 36);
BW_OFFSET(ReNr_Vorg_Typ, akt_lfd_ReNr, 38);
BW_OFFSET(ReNr_Vorg_Typ, Reserve_B1, 40);
BW_OFFSET(ReNr_Vorg_Typ, Reserve_Sm1, 42);
BW_OFFSET(ReNr_Vorg_Typ, Reserve_R1, 48);
BW_OFFSET(ReNr_Vorg_Typ, Reserve_W1, 56);

static_assert(sizeof(Fewodetails_Typ) == 40);
BW_OFFSET(Fewodetails_Typ, Beschreibungstext_ID_B, 8);
BW_OFFSET(Fewodetails_Typ, Lageschluessel_A, 16);
BW_OFFSET(Fewodetails_Typ, Größe_in_qm, 23);
BW_OFFSET(Fewodetails_Typ, Hund_erlaubt, 24);
BW_OFFSET(Fewodetails_Typ, Balkon, 28);
BW_OFFSET(Fewodetails_Typ, Reserve_1, 32);
BW_OFFSET(Fewodetails_Typ, Reserve_2, 36);
BW_OFFSET(Fewodetails_Typ, Reserve_3, 38);

static_assert(sizeof(AnschriftenRec_Nur_Fewo_Typ) == 336);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, FewoName, 36);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, Strasse, 72);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, Nr, 103);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, PLZ, 109);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, Ort, 120);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, Objekt_Nr, 151);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, Bemerkung, 172);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, Reserve1, 223);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, Reserve2, 264);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, Reserve3, 295);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, Reserve4, 316);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, Reserve5, 327);
BW_OFFSET(AnschriftenRec_Nur_Fewo_Typ, Reserve6, 328);

static_assert(sizeof(AnschriftenRec_Fewo_Typ) == 309);
BW_OFFSET(AnschriftenRec_Fewo_Typ, Titel, 1);
BW_OFFSET(AnschriftenRec_Fewo_Typ, Vorname, 2);
BW_OFFSET(AnschriftenRec_Fewo_Typ, Name, 33);
BW_OFFSET(AnschriftenRec_Fewo_Typ, Strasse, 64);
BW_OFFSET(AnschriftenRec_Fewo_Typ, Nr, 95);
BW_OFFSET(AnschriftenRec_Fewo_Typ, PLZ, 101);
BW_OFFSET(AnschriftenRec_Fewo_Typ, Ort, 112);
BW_OFFSET(AnschriftenRec_Fewo_Typ, Mail, 143);
BW_OFFSET(AnschriftenRec_Fewo_Typ, Telefon, 184);
BW_OFFSET(AnschriftenRec_Fewo_Typ, SteuerNr, 205);
BW_OFFSET(AnschriftenRec_Fewo_Typ, IBAN, 236);
BW_OFFSET(AnschriftenRec_Fewo_Typ, Reserve1, 267);
BW_OFFSET(AnschriftenRec_Fewo_Typ, Reserve2, 298);

static_assert(sizeof(Kurverwaltung_Typ) == 292);
BW_OFFSET(Kurverwaltung_Typ, Debitor_Nr, 21);
BW_OFFSET(Kurverwaltung_Typ, VeranlagungsNr, 42);
BW_OFFSET(Kurverwaltung_Typ, Sachb_Name, 63);
BW_OFFSET(Kurverwaltung_Typ, Telefon, 84);
BW_OFFSET(Kurverwaltung_Typ, Fax, 105);
BW_OFFSET(Kurverwaltung_Typ, Strasse_Nr, 126);
BW_OFFSET(Kurverwaltung_Typ, Plz_Ort, 157);
BW_OFFSET(Kurverwaltung_Typ, Mail, 198);
BW_OFFSET(Kurverwaltung_Typ, Reserve_1, 239);
BW_OFFSET(Kurverwaltung_Typ, Reserve_2, 260);
BW_OFFSET(Kurverwaltung_Typ, Res_Byte, 281);
BW_OFFSET(Kurverwaltung_Typ, Res_Boolean_1, 282);
BW_OFFSET(Kurverwaltung_Typ, Res_Integer_1, 284);
BW_OFFSET(Kurverwaltung_Typ, Res_Word, 288);
BW_OFFSET(Kurverwaltung_Typ, Res_Char, 290);

static_assert(sizeof(PGr_Zeile_Typ) == 88);
BW_OFFSET(PGr_Zeile_Typ, Vom, 32);
BW_OFFSET(PGr_Zeile_Typ, Bis, 40);
BW_OFFSET(PGr_Zeile_Typ, Preis, 48);
BW_OFFSET(PGr_Zeile_Typ, Delta, 56);
BW_OFFSET(PGr_Zeile_Typ, Reserviert_64, 64);

static_assert(sizeof(Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ) == 1344);
BW_OFFSET(Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ, Reserve_B1, 2);
BW_OFFSET(Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ, Reserve_Sm1, 4);
BW_OFFSET(Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ, Reserve_Real, 8);
BW_OFFSET(Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ, Reserve_Word, 16);
BW_OFFSET(Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ, PGr, Preisgruppe_Offset(1));
BW_OFFSET(Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ, PGr[14], Preisgruppe_Offset(15));

static_assert(sizeof(Fewo_Saison_Preise_Jahre_Array_Rec_Typ) == 28232);
BW_OFFSET(Fewo_Saison_Preise_Jahre_Array_Rec_Typ, Akt_PGr_Index, 2);
BW_OFFSET(Fewo_Saison_Preise_Jahre_Array_Rec_Typ, JahrArray, 8);

static_assert(sizeof(Haus_Fewo_DatenRec_Typ) == Satzgroesse_Fewo);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Reserve2, 1);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Reserve3, 2);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Status, 4);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, RecNrAkt, 6);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, FeWo_Key, 8);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Erzeugung, 16);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Aenderung, 24);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, ReNr_Vorg, 32);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Details, 96);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Fewo, 136);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Firma, 472);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Eigentuemer, 781);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Eigentuemer.SteuerNr, 986);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Luecke_1090, 1090);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Kurverwaltung, 1092);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, PreisGruppe, 1384);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, PreisGruppe.JahrArray[0], Jahrsatz_Offset(1));
BW_OFFSET(Haus_Fewo_DatenRec_Typ, PreisGruppe.JahrArray[20], Jahrsatz_Offset(21));
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Test_am_RecEnde, 29616);

static_assert(sizeof(Datei_Rec_Typ) == 672);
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

static_assert(sizeof(Druckereinstellung_Typ) == 288);
BW_OFFSET(Druckereinstellung_Typ, Ausrichtung, 4);
BW_OFFSET(Druckereinstellung_Typ, FontColor, 8);
BW_OFFSET(Druckereinstellung_Typ, FontHeight, 12);
BW_OFFSET(Druckereinstellung_Typ, FontName, 16);
BW_OFFSET(Druckereinstellung_Typ, FontOrientation, 272);
BW_OFFSET(Druckereinstellung_Typ, FontPitch, 276);
BW_OFFSET(Druckereinstellung_Typ, FontSize, 280);
BW_OFFSET(Druckereinstellung_Typ, FontStyle, 284);
static_assert(sizeof(Drucker_Datei_Rec_Typ) == Satzgroesse_Drucker);
BW_OFFSET(Drucker_Datei_Rec_Typ, Erzeugung, 8);
BW_OFFSET(Drucker_Datei_Rec_Typ, Aenderung, 16);
BW_OFFSET(Drucker_Datei_Rec_Typ, RecNrAkt, 24);
BW_OFFSET(Drucker_Datei_Rec_Typ, Einstellung, 28);
BW_OFFSET(Drucker_Datei_Rec_Typ, Einstellung[7], 28 + 7 * 288);
BW_OFFSET(Drucker_Datei_Rec_Typ, Luecke_2332, 2332);

static_assert(Satz_tauglich<KundenDaten_Typ> && Satz_tauglich<Haus_Fewo_DatenRec_Typ> &&
              Satz_tauglich<System_File_Rec_Typ> && Satz_tauglich<HolyDay_DatRec_Typ> &&
              Satz_tauglich<Drucker_Datei_Rec_Typ>);

#undef BW_OFFSET

}  // namespace bw
