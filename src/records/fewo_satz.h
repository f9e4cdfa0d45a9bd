/*
 * Pins the apartment record to a fixed 29624-byte layout: each struct mirrors the bytes as stored,
 * and the layout proofs below check sizes and field offsets at compile time. Most gaps are spelled
 * out as Luecke_N or Reserviert_N fields, where N is the byte offset inside the enclosing struct.
 * Kurztext<N> takes N + 1 bytes, as the offsets show. Jahrsatz_Offset and Preisgruppe_Offset turn
 * the 1-based numbers into byte offsets, and the asserts tie them to the real members, so the
 * offsets and the accessors in fewo_satz.cpp agree.
 */
#pragma once

// Apartment record: addresses, details, spa-office data and the season prices of up to
// 21 years. JahrArray[0] is year record 1.

#include <QString>
#include <cstddef>

#include "records/kurztext.h"
#include "records/satz_grundlagen.h"

namespace bw {

// Invoice numbering settings: Vorg_Name fills bytes 0..35, so the Boolean sits at 36 and Luecke_37
// moves akt_lfd_ReNr to 38.
struct ReNr_Vorg_Typ {
    Kurztext<35> Vorg_Name;
    Boolean Autom_RechnNr_generieren;
    quint8 Luecke_37[1];
    qint16 akt_lfd_ReNr;
    Boolean Reserve_B1;
    quint8 Luecke_41[1];
    qint16 Reserve_Sm1;
    // Pads from 44 so the double Reserve_R1 starts at 48.
    quint8 Luecke_44[4];
    double Reserve_R1;
    quint16 Reserve_W1;
    // Rounds the struct up to 64 bytes.
    quint8 Luecke_58[6];
};

// Two 8-byte keys come first (the B key starts at 8), then one-byte counts and flags from 16 to
// 28.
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
    // Pads from 29 so Reserve_1 starts at 32.
    quint8 Luecke_29[3];
    qint32 Reserve_1;
    quint16 Reserve_2;
    quint8 Reserve_3;
    quint8 Luecke_39[1];
};

// Address of the apartment itself: Reserve4 ends at 327 and Reserve5 fills that byte, so Reserve6
// lands on 328 with no named gap, giving 336 bytes.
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

// Person address used for both Firma and Eigentuemer; its size of 309 is odd, so its alignment is
// 1, which lets it sit at the odd offset 781 in the record.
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

// Spa-office contact data: the texts end at 281, Res_Byte and Res_Boolean_1 take 281 and 282, and
// Luecke_283 moves Res_Integer_1 to 284.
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
    // Kurztext<25> takes bytes 0..25; the following six bytes bring the doubles to 32.
    Kurztext<25> Zeitraum;
    quint8 Reserviert_26[6];
    double Vom;    // first night
    double Bis;    // end day, exclusive
    double Preis;  // per night
    double Delta;  // surcharge on the first night of a stay
    // Pads the row to 88 bytes, the stride that Preisgruppe_Offset multiplies by.
    quint8 Reserviert_64[24];
};

// One year of season prices: a 24-byte head, then 15 rows of 88 bytes, so 24 + 15 * 88 = 1344.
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

// Holds 21 year records after an 8-byte head: 8 + 21 * 1344 = 28232.
struct Fewo_Saison_Preise_Jahre_Array_Rec_Typ {
    quint16 Akt_PGr_Jahr;
    quint8 Akt_PGr_Index;  // 1..21
    // Pads so JahrArray starts at 8, which is the 8 in Jahrsatz_Offset.
    quint8 Luecke_3[5];
    Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ JahrArray[21];  // year record j (1..21) is JahrArray[j - 1]
};

// The apartment record as stored; the proofs below hold its size to Satzgroesse_Fewo.
struct Haus_Fewo_DatenRec_Typ {
    Boolean Reserve1;
    quint8 Reserve2;
    quint16 Reserve3;
    Char Status;
    quint16 RecNrAkt;
    // In the header record, Kopfsatz_bilden sets this to Kopfsatz_Schluessel.
    qint32 FeWo_Key;
    // Pads from 12 so Erzeugung starts at 16.
    quint8 Luecke_12[4];
    double Erzeugung;
    double Aenderung;
    ReNr_Vorg_Typ ReNr_Vorg;
    Fewodetails_Typ Details;
    AnschriftenRec_Nur_Fewo_Typ Fewo;
    AnschriftenRec_Fewo_Typ Firma;
    // Starts at 781, right after the 309-byte Firma at 472.
    AnschriftenRec_Fewo_Typ Eigentuemer;
    // Eigentuemer ends at 1090; these two bytes move Kurverwaltung to 1092, a 4-byte boundary.
    quint8 Luecke_1090[2];
    Kurverwaltung_Typ Kurverwaltung;
    // Starts at 1092 + 292 = 1384; its year records begin 8 bytes later, which gives
    // Jahrsatz_Offset its 1384 + 8.
    Fewo_Saison_Preise_Jahre_Array_Rec_Typ PreisGruppe;
    // Takes bytes 29616..29623 and so closes the record at its full size.
    quint8 Test_am_RecEnde[8];
};

// Must equal sizeof(Haus_Fewo_DatenRec_Typ), so any field change that shifts bytes stops the build
// instead of changing the layout.
constexpr int Satzgroesse_Fewo = 29624;

// Year and price-group addressing, 1-based as the program counts. Out-of-range numbers are a
// caller error.
constexpr std::size_t Jahrsatz_Offset(int j) { return 1384 + 8 + static_cast<std::size_t>(j - 1) * 1344; }
// Jahrsatz_Offset counts from the start of the whole record (j = 2 gives 1384 + 8 + 1344 = 2736),
// while this counts from the start of a year record (g = 2 gives 24 + 88 = 112).
constexpr std::size_t Preisgruppe_Offset(int g) { return 24 + static_cast<std::size_t>(g - 1) * 88; }

// ---------------------------------------------------------------- layout proofs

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
// Row 15 must sit at 24 + 14 * 88 = 1256, so the offset function and the member agree at both
// ends.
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
// 781 + 205 = 986; checked because Kopfsatz_bilden writes the format text here.
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Eigentuemer.SteuerNr, 986);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Luecke_1090, 1090);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Kurverwaltung, 1092);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, PreisGruppe, 1384);
BW_OFFSET(Haus_Fewo_DatenRec_Typ, PreisGruppe.JahrArray[0], Jahrsatz_Offset(1));
// Year 1 is at 1392 and year 21 at 1392 + 20 * 1344 = 28272, so the stride holds across the whole
// array.
BW_OFFSET(Haus_Fewo_DatenRec_Typ, PreisGruppe.JahrArray[20], Jahrsatz_Offset(21));
// 28272 + 1344 = 29616, so the tail follows the last year record directly.
BW_OFFSET(Haus_Fewo_DatenRec_Typ, Test_am_RecEnde, 29616);

static_assert(Satz_tauglich<Haus_Fewo_DatenRec_Typ>);

// ---------------------------------------------------------------- operations

inline QString Formattext_Fewo() { return QStringLiteral("FewoFile Vers. 5.1.1"); }

// Header record: zero-filled, Erzeugung = Aenderung = now, key 1234567 and the format text.
void Kopfsatz_bilden(Haus_Fewo_DatenRec_Typ& satz);

// Jahrsatz(fewo, 3) returns PreisGruppe.JahrArray[2] and Preisgruppe(jahr, 1) returns PGr[0]; the
// const overloads do the same for read-only records.
Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& Jahrsatz(Haus_Fewo_DatenRec_Typ& fewo, int j);
const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& Jahrsatz(const Haus_Fewo_DatenRec_Typ& fewo, int j);
PGr_Zeile_Typ& Preisgruppe(Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& jahr, int g);
const PGr_Zeile_Typ& Preisgruppe(const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& jahr, int g);

}  // namespace bw
