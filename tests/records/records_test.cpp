/*
 * Checks the byte layout of the fixed-size record types kept in data files. For each type, a table
 * of fields with offsets and expected bytes becomes a golden image. That image must read as the
 * expected values and must equal a zeroed record after its fields are set, and setting the fields
 * must leave every other byte untouched. Further tests cover the length-prefixed short text with
 * its Windows-1252 encoding and byte-wise comparison, and the one-byte Boolean. They also cover
 * the header records Kopfsatz_bilden builds, one-based access to booking slots, year records and
 * price groups, and which booking fields mark a slot as used.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "records/records.h"
#include "support/satz_bytes.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// ------------------------------------------------------------------ golden layouts

template <int N>
void Setzen(Kurztext<N>& f, const QString& w) {
    // Short texts are set and read through their own text conversion, so the table can give them
    // as QString.
    f.setzen(w);
}
template <int N>
bool Gleich(const Kurztext<N>& f, const QString& w) {
    return f.text() == w;
}
// Boolean gets exact overloads, so writing true goes through its own assignment and reading
// through its bool conversion.
inline void Setzen(Boolean& f, bool w) { f = w; }
inline bool Gleich(const Boolean& f, bool w) { return bool(f) == w; }
// Numeric fallback: the value is converted to the field's type both when setting and when
// comparing, so a char16_t literal or an int fits a field of any width.
template <typename T, typename W>
void Setzen(T& f, W w) {
    f = static_cast<T>(w);
}
template <typename T, typename W>
bool Gleich(const T& f, W w) {
    return f == static_cast<T>(w);
}

// One field of a layout: where it lies, the bytes a file holds there, how the program
// sets it and whether the record reads the expected value.
template <typename T>
struct Feld {
    // The stringised field expression, used only to label failures.
    const char* name;
    int offset;
    int breite;  // the whole field; setting a text rewrites its unused rest
    // The bytes a file holds at offset, laid into the golden image.
    QByteArray bytes;
    std::function<void(T&)> setzen;
    std::function<bool(const T&)> pruefen;
};

// Width is sizeof of the member expression, which is not evaluated. The bytes come from
// test::Bytes of the value converted to the member's type, so 46188.4375 for a double member gives
// that double's eight bytes.
#define ZAHL(T, ausdruck, off, wert)                                                                     \
    Feld<T> {                                                                                            \
#ausdruck, off, int(sizeof(static_cast <T*>(nullptr)->ausdruck)),                                \
            test::Bytes(                                                                                 \
                static_cast <std::remove_reference_t <decltype(static_cast <T*>(nullptr)->ausdruck)>>(   \
                    wert)),                                                                              \
            [](T & r) { Setzen(r.ausdruck, wert); }, [](const T& r) { return Gleich(r.ausdruck, wert); } \
    }
// One byte of value 1, because writing true stores 1.
#define WAHR(T, ausdruck, off)                                                            \
    Feld<T> {                                                                             \
#ausdruck, off, 1, QByteArray(1, '\1'),                                           \
            [](T & r) { r.ausdruck = true; }, [](const T& r) { return bool(r.ausdruck); } \
    }
// The expected bytes are given raw in Windows-1252 and converted by test::Text_Bytes into the
// field's stored form; the width covers the whole text field.
#define TEXT(T, ausdruck, off, wert, roh)                                                                \
    Feld<T> {                                                                                            \
#ausdruck, off, int(sizeof(static_cast <T*>(nullptr)->ausdruck)), test::Text_Bytes(roh),         \
            [](T & r) { Setzen(r.ausdruck, wert); }, [](const T& r) { return Gleich(r.ausdruck, wert); } \
    }

template <typename T>
void Layout_pruefen(const std::vector<Feld<T>>& felder) {
    QByteArray golden(sizeof(T), '\0');
    // A zero record with each field's bytes placed at its offset; a later field overwrites an
    // earlier one that overlaps it.
    for (const auto& f : felder) golden.replace(f.offset, f.bytes.size(), f.bytes);

    // A file built byte by byte reads as the expected fields.
    auto satz = std::make_unique<T>();
    // Copying raw bytes into the object is how a record read from a file gets its content.
    std::memcpy(static_cast<void*>(satz.get()), golden.constData(), sizeof(T));
    for (const auto& f : felder) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(f.pruefen(*satz));
    }

    // Setting the fields of a zero record gives exactly the golden bytes.
    auto neu = std::make_unique<T>();
    for (const auto& f : felder) f.setzen(*neu);
    const QByteArray geschrieben(reinterpret_cast<const char*>(neu.get()), sizeof(T));
    // Only the first differing byte is reported, which keeps a shifted layout from flooding the
    // output.
    for (int i = 0; i < golden.size(); ++i)
        if (geschrieben[i] != golden[i]) {
            ADD_FAILURE() << "first differing byte at offset " << i;
            break;
        }

    // Setting fields over foreign bytes changes nothing outside those fields.
    QByteArray fremd(sizeof(T), '\0');
    // A non-zero pattern (byte 0 is 3, byte 1 is 10), so any byte the setters clear or change
    // outside a field is detected.
    for (int i = 0; i < fremd.size(); ++i) fremd[i] = char((i * 7 + 3) & 0xFF);
    auto alt = std::make_unique<T>();
    std::memcpy(static_cast<void*>(alt.get()), fremd.constData(), sizeof(T));
    for (const auto& f : felder) f.setzen(*alt);
    const QByteArray danach(reinterpret_cast<const char*>(alt.get()), sizeof(T));
    std::vector<bool> beruehrt(sizeof(T), false);
    // Each field's full width counts as touched, since setting a text also rewrites the unused
    // rest of the field.
    for (const auto& f : felder)
        for (int i = 0; i < f.breite; ++i) beruehrt[std::size_t(f.offset + i)] = true;
    for (int i = 0; i < fremd.size(); ++i)
        if (!beruehrt[std::size_t(i)] && danach[i] != fremd[i]) {
            ADD_FAILURE() << "byte " << i << " outside the set fields changed";
            break;
        }
}

TEST(Satzlayout, Gast) {
    using T = KundenDaten_Typ;
    // Booking slots start at 384 and take 656 bytes each, so slot n begins at 384 + (n - 1) * 656:
    // slot 3 at 1696 and slot 30 at 19408.
    const int b3 = 384 + 2 * 656;    // booking slot 3
    const int b30 = 384 + 29 * 656;  // booking slot 30
    // The table picks fields at the record's start, inside the address block, in slots 3 and 30,
    // and non-ASCII texts, with € stored as 0x80.
    Layout_pruefen<T>({
        ZAHL(T, RecNr_Akt, 0, 513),
        ZAHL(T, Status, 2, u'Z'),
        ZAHL(T, Gast__Key, 4, -123456789),
        ZAHL(T, Erzeugung, 8, 46188.4375),
        ZAHL(T, Aenderung, 16, 46189.5),
        ZAHL(T, Reserve_Key.ID_Nr, 28, 77),
        ZAHL(T, Adr.Anrede, 40, 2),
        ZAHL(T, Adr.Titel, 42, 3),
        TEXT(T, Adr.Vorname, 43, u"Jürgen"_s, QByteArray("J\xFCrgen")),
        TEXT(T, Adr.Name, 74, u"Meißner"_s, QByteArray("Mei\xDFner")),
        ZAHL(T, Adr.GeburtsDat, 112, 25000.0),
        TEXT(T, Adr.Strasse, 120, u"Hauptstraße"_s,
             QByteArray("Hauptstra\xDF"
                        "e")),
        TEXT(T, Adr.PLZ, 157, u"26548"_s, QByteArray("26548")),
        TEXT(T, Adr.Telefon, 240, u"0170 1234"_s, QByteArray("0170 1234")),
        WAHR(T, Adr.Mail_unerw, 261),
        TEXT(T, Adr.FreiBerdarf.Feld_2, 289, u"frei"_s, QByteArray("frei")),
        WAHR(T, Adr.Res_Boolan_2, 316),
        ZAHL(T, Adr.Res_Char, 318, u'€'),
        TEXT(T, Adr.Reserve_2, 351, u"r2"_s, QByteArray("r2")),
        TEXT(T, Mietzeiten[2].Rechn_Nr, b3 + 8, u"RE-2026/17"_s, QByteArray("RE-2026/17")),
        ZAHL(T, Mietzeiten[2].Teilmiete, b3 + 64, 512.5),
        ZAHL(T, Mietzeiten[2].GesKosten, b3 + 112, 700.25),
        ZAHL(T, Mietzeiten[2].Eing_Rest, b3 + 240, 46200.0),
        TEXT(T, Mietzeiten[2].Bemerkung, b3 + 256, u"Hund €"_s, QByteArray("Hund \x80")),
        ZAHL(T, Mietzeiten[2].Reserve_1, b3 + 312, 0xBEEF),
        ZAHL(T, Mietzeiten[2].Fewo, b3 + 316, 987654321),
        ZAHL(T, Mietzeiten[2].Anreise, b3 + 320, 46190.0),
        ZAHL(T, Mietzeiten[2].ABreise, b3 + 328, 46197.0),
        ZAHL(T, Mietzeiten[2].BStatus, b3 + 336, 4),
        ZAHL(T, Mietzeiten[2].StatusDatum, b3 + 344, 46180.0),
        TEXT(T, Mietzeiten[2].Diff_1te_Nacht_Str, b3 + 352, u"12,50"_s, QByteArray("12,50")),
        TEXT(T, Mietzeiten[2].Saison_2, b3 + 361 + 49, u"Hochsaison"_s, QByteArray("Hochsaison")),
        TEXT(T, Mietzeiten[2].S_GesPreis_4, b3 + 361 + 147 + 40, u"1.234,56"_s, QByteArray("1.234,56")),
        TEXT(T, Mietzeiten[2].AnmeldeNr, b3 + 558, u"A-1"_s, QByteArray("A-1")),
        ZAHL(T, Mietzeiten[2].Anz_Erw, b3 + 574, 2),
        ZAHL(T, Mietzeiten[2].Anz_davon_Tagung, b3 + 586, 9),
        ZAHL(T, Mietzeiten[2].Res_Char_4, b3 + 596, u'q'),
        TEXT(T, Mietzeiten[2].Mieter2_Vorn, b3 + 610, u"Eva"_s, QByteArray("Eva")),
        TEXT(T, Mietzeiten[29].Mieter2_Name, b30 + 631, u"Öztürk"_s, QByteArray("\xD6zt\xFCrk")),
    });
}

TEST(Satzlayout, Gast_260) {
    using T = KundenDaten_260_Typ;
    // The flat record type: its booking fields such as GesMiete, Fewo.ID_Nr and Anreise lie at the
    // top level, not in slots.
    Layout_pruefen<T>({
        ZAHL(T, RecNr_Akt, 0, 3),
        ZAHL(T, Gast__Key, 4, 987654321),
        ZAHL(T, Erzeugung, 8, 46188.4375),
        ZAHL(T, Aenderung, 16, 46188.4375),
        ZAHL(T, Anrede, 32, 2),
        ZAHL(T, Titel, 33, 4),
        TEXT(T, Vorname, 34, u"Jürgen"_s, QByteArray("J\xFCrgen")),
        TEXT(T, Name, 65, u"Meißner"_s, QByteArray("Mei\xDFner")),
        ZAHL(T, GeburtsDat, 96, 25000.0),
        TEXT(T, Strasse, 104, u"Deichweg"_s, QByteArray("Deichweg")),
        TEXT(T, Nr, 135, u"12a"_s, QByteArray("12a")),
        TEXT(T, PLZ, 141, u"265480"_s, QByteArray("265480")),
        TEXT(T, Ort, 148, u"Borkum"_s, QByteArray("Borkum")),
        TEXT(T, Mail, 179, u"a@b.de"_s, QByteArray("a@b.de")),
        TEXT(T, Telefon, 220, u"04922 1"_s, QByteArray("04922 1")),
        TEXT(T, Rechn_Nr, 272, u"R-17"_s, QByteArray("R-17")),
        ZAHL(T, GesMiete, 304, 700.5),
        ZAHL(T, Zuschlag, 312, 20.0),
        ZAHL(T, Kurbeitr, 320, 31.5),
        ZAHL(T, GesKosten, 328, 752.0),
        ZAHL(T, RNr_Datum, 352, 46100.0),
        ZAHL(T, Zahlung_1, 360, 100.0),
        ZAHL(T, ZahlZiel_1, 368, 46101.0),
        ZAHL(T, Eingang_1, 376, 46102.0),
        ZAHL(T, Zahlung_2, 384, 200.0),
        ZAHL(T, ZahlZiel_2, 392, 46103.0),
        ZAHL(T, Eingang_2, 400, 46104.0),
        ZAHL(T, Restzahlung, 408, 452.0),
        ZAHL(T, Ziel_Rest, 416, 46105.0),
        ZAHL(T, Eing_Rest, 424, 46106.0),
        TEXT(T, Bemerkung, 432, u"Hund €"_s, QByteArray("Hund \x80")),
        ZAHL(T, Fewo.ID_Nr, 476, 4711),
        ZAHL(T, Anreise, 480, 46190.0),
        ZAHL(T, ABreise, 488, 46197.0),
        ZAHL(T, BStatus, 496, 5),
        TEXT(T, AnmeldeNr, 700, u"M-99"_s, QByteArray("M-99")),
        ZAHL(T, Anz_Erw, 716, 2),
        ZAHL(T, Anz_Kind, 717, 1),
        ZAHL(T, Anz_Erm, 718, 3),
        ZAHL(T, Anz_Gr_D, 719, 4),
        ZAHL(T, Anz_Gr_E, 720, 5),
        ZAHL(T, Anz_Frei, 721, 6),
    });
}

TEST(Satzlayout, Ferienwohnung) {
    using T = Haus_Fewo_DatenRec_Typ;
    // Year records start at 1384 + 8 and take 1344 bytes each, so record 5 begins at 6768 and
    // record 21 at 28272.
    const int j5 = 1384 + 8 + 4 * 1344;  // year record 5
    const int j21 = 1384 + 8 + 20 * 1344;
    // Price groups start 24 bytes into a year record and take 88 bytes each: 6768 + 24 + 14 * 88 =
    // 8024.
    const int g15 = j5 + 24 + 14 * 88;  // price group 15 of year record 5
    // Test_am_RecEnde[7] at 29623 checks a byte near the record's end, so an error in any earlier
    // size shows up.
    Layout_pruefen<T>({
        WAHR(T, Reserve1, 0),
        ZAHL(T, Reserve3, 2, 0x1234),
        ZAHL(T, RecNrAkt, 6, 42),
        ZAHL(T, FeWo_Key, 8, 555666777),
        ZAHL(T, Erzeugung, 16, 46000.25),
        ZAHL(T, Aenderung, 24, 46001.75),
        TEXT(T, ReNr_Vorg.Vorg_Name, 32, u"RE-[JJJJ]-[NR]"_s, QByteArray("RE-[JJJJ]-[NR]")),
        WAHR(T, ReNr_Vorg.Autom_RechnNr_generieren, 68),
        ZAHL(T, ReNr_Vorg.akt_lfd_ReNr, 70, -17),
        ZAHL(T, ReNr_Vorg.Reserve_R1, 80, 3.5),
        ZAHL(T, Details.Max_Personen, 96 + 19, 6),
        ZAHL(T, Details.Größe_in_qm, 96 + 23, 85),
        WAHR(T, Details.Balkon, 96 + 28),
        ZAHL(T, Details.Reserve_1, 96 + 32, 99),
        TEXT(T, Fewo.HausName, 136, u"Haus Düne"_s, QByteArray("Haus D\xFCne")),
        TEXT(T, Fewo.FewoName, 172, u"Whg. 3"_s, QByteArray("Whg. 3")),
        TEXT(T, Fewo.Ort, 256, u"Norderney"_s, QByteArray("Norderney")),
        ZAHL(T, Fewo.Reserve5, 136 + 327, 5),
        ZAHL(T, Fewo.Reserve6, 136 + 328, 6.5),
        TEXT(T, Firma.Name, 472 + 33, u"Vermietung GmbH"_s, QByteArray("Vermietung GmbH")),
        TEXT(T, Firma.IBAN, 472 + 236, u"DE00 1234"_s, QByteArray("DE00 1234")),
        TEXT(T, Eigentuemer.SteuerNr, 986, u"12/345/678"_s, QByteArray("12/345/678")),
        TEXT(T, Eigentuemer.Reserve2, 781 + 298, u"x"_s, QByteArray("x")),
        TEXT(T, Kurverwaltung.Plz_Ort, 1092 + 157, u"26548 Norderney"_s, QByteArray("26548 Norderney")),
        ZAHL(T, Kurverwaltung.Res_Integer_1, 1092 + 284, -5),
        ZAHL(T, Kurverwaltung.Res_Char, 1092 + 290, u'k'),
        ZAHL(T, PreisGruppe.Akt_PGr_Jahr, 1384, 2026),
        ZAHL(T, PreisGruppe.Akt_PGr_Index, 1386, 2),
        ZAHL(T, PreisGruppe.JahrArray[4].Jahr, j5, 2029),
        ZAHL(T, PreisGruppe.JahrArray[4].Reserve_Real, j5 + 8, 1.25),
        TEXT(T, PreisGruppe.JahrArray[4].PGr[14].Zeitraum, g15, u"Weihnachten"_s, QByteArray("Weihnachten")),
        ZAHL(T, PreisGruppe.JahrArray[4].PGr[14].Vom, g15 + 32, 47112.0),
        ZAHL(T, PreisGruppe.JahrArray[4].PGr[14].Bis, g15 + 40, 47119.0),
        ZAHL(T, PreisGruppe.JahrArray[4].PGr[14].Preis, g15 + 48, 80.0),
        ZAHL(T, PreisGruppe.JahrArray[4].PGr[14].Delta, g15 + 56, 35.0),
        ZAHL(T, PreisGruppe.JahrArray[20].Jahr, j21, 2045),
        ZAHL(T, Test_am_RecEnde[7], 29623, 0x5A),
    });
}

TEST(Satzlayout, Vorgaben) {
    using T = System_File_Rec_Typ;
    // ser, kt and adr are the starts of Seriendat, Kurtaxe and the Vorg part of Vorg_FormAdressen,
    // which lies 8 bytes after the gueltig flag at 23416.
    const int ser = 6856;
    const int kt = 14256;
    const int adr = 23416 + 8;
    // The strides are: DateiName_Array entries 672 bytes from 744, D entries 41 bytes after a
    // 256-byte path, VarName 19 bytes, Gr entries 206 bytes with their flags 41 bytes in, and
    // Jahresdaten entries 912 bytes. Traced out, Var[164] of Gr[15] lies at 14254, two bytes below
    // kt.
    Layout_pruefen<T>({
        ZAHL(T, Status, 0, u'S'),
        TEXT(T, Vers_Nr, 4, u"SysFile ab Vers. 5.5.08 (Beta)"_s,
             QByteArray("SysFile ab Vers. 5.5.08 (Beta)")),
        ZAHL(T, Erzeugung, 40, 45000.5),
        ZAHL(T, Aenderung, 48, 45001.5),
        ZAHL(T, Prophylakt_Key.ID_Nr, 60, 31337),
        ZAHL(T, Datei.Sys__TimeStamp, 64 + 16, 44000.0),
        TEXT(T, Datei.Gast_File_Pfad, 64 + 207, u"C:\\Belegwerk_Files\\Daten"_s,
             QByteArray("C:\\Belegwerk_Files\\Daten")),
        TEXT(T, Datei.Sys__File_Name_self, 64 + 635, u"BSysFile"_s, QByteArray("BSysFile")),
        ZAHL(T, DateiName_Array.AktIndex, 736, 3),
        TEXT(T, DateiName_Array.Feld[2].Fewo_File_Pfad, 736 + 8 + 2 * 672 + 24, u"C:\\Test_Belegwerk_Files"_s,
             QByteArray("C:\\Test_Belegwerk_Files")),
        TEXT(T, DateiName_Array.Feld[8].Sys__File_Name_self, 736 + 8 + 8 * 672 + 635, u"neun"_s,
             QByteArray("neun")),
        ZAHL(T, Gast_KostenPlan.AnZ2_Proz, 6793, 30),
        ZAHL(T, Gast_KostenPlan.RestZ_Tage, 6798, 28),
        ZAHL(T, MwSt.MwSt_Satz_Zuschlag, 6808, 19.0),
        ZAHL(T, VermService.MwSt_Satz, 6824, 16.0),
        ZAHL(T, FremdenVerkB.Beitrags_Satz, 6848, 0.25),
        TEXT(T, Seriendat.Datei.Pfad, ser, u"C:\\Belegwerk_Files\\Seriendateien\\"_s,
             QByteArray("C:\\Belegwerk_Files\\Seriendateien\\")),
        TEXT(T, Seriendat.Datei.D[10], ser + 256 + 10 * 41, u"Frei_Vorlage_B.csv"_s,
             QByteArray("Frei_Vorlage_B.csv")),
        TEXT(T, Seriendat.Datei.D[15], ser + 256 + 15 * 41, u"Frei_Vorlage_G.csv"_s,
             QByteArray("Frei_Vorlage_G.csv")),
        WAHR(T, Seriendat.ZeileOrga.Steuerd_Kopfzeile_ausg, ser + 912),
        TEXT(T, Seriendat.ZeileOrga.TF_Felder, ser + 912 + 10, u";"_s, QByteArray(";")),
        TEXT(T, Seriendat.ZeileOrga.Edit_Ende, ser + 912 + 46, u"#13#10"_s, QByteArray("#13#10")),
        ZAHL(T, Seriendat.SerVar.Akt_Ser_GrNr, ser + 967, 16),
        TEXT(T, Seriendat.SerVar.VarName[164], ser + 967 + 1 + 164 * 19, u"Var_165"_s, QByteArray("Var_165")),
        TEXT(T, Seriendat.SerVar.Gr[15].Name, ser + 967 + 3136 + 15 * 206, u"Gruppe G"_s,
             QByteArray("Gruppe G")),
        WAHR(T, Seriendat.SerVar.Gr[15].Var[164], ser + 967 + 3136 + 15 * 206 + 41 + 164),
        WAHR(T, Seriendat.SerVar.Gr[0].Var[0], ser + 967 + 3136 + 41),
        ZAHL(T, Kurtaxe.AktJahrIndex, kt, 5),
        TEXT(T, Kurtaxe.Jahresdaten[0].Jahr, kt + 8, u"2019"_s, QByteArray("2019")),
        TEXT(T, Kurtaxe.Jahresdaten[0].GruppenInfo[6], kt + 8 + 5 + 6 * 26, u"===="_s, QByteArray("====")),
        TEXT(T, Kurtaxe.Jahresdaten[9].Abschnitt[8].Datum_Bis, kt + 8 + 9 * 912 + 192 + 8 * 80 + 11,
             u"31.12.2019"_s, QByteArray("31.12.2019")),
        ZAHL(T, Kurtaxe.Jahresdaten[9].Abschnitt[8].Beitrag[6], kt + 8 + 9 * 912 + 192 + 8 * 80 + 24 + 48,
             1.955),
        TEXT(T, RechnName_Vorg, 23384, u"Rechnung"_s, QByteArray("Rechnung")),
        WAHR(T, Vorg_FormAdressen.gueltig, 23416),
        TEXT(T, Vorg_FormAdressen.Vorg.Strs.Statt_Strasse_plus_Nr, adr + 193, u"Postfach"_s,
             QByteArray("Postfach")),
        ZAHL(T, Vorg_FormAdressen.Vorg.Brief.R_O, adr + 264, 45.5),
        ZAHL(T, Vorg_FormAdressen.Vorg.Etik.Delta_Y, adr + 272 + 56, 0.5),
        ZAHL(T, Vorg_FormAdressen.Vorg.Etik.Etikett_StartNr, adr + 272 + 68, 7),
        ZAHL(T, Vorg_FormAdressen.Vorg.Schrift.ZeilenFaktor, adr + 344 + 12, 120),
        ZAHL(T, Vorg_FormAdressen.Vorg.Zeile.Reserve, adr + 358 + 12, 9),
        WAHR(T, Vorg_FormAdressen.Vorg.Schalter.CBox_Statt_Straße_Nr, adr + 372 + 10),
        WAHR(T, Vorg_FormAdressen.Vorg.Schalter.Tmp2, adr + 372 + 14),
        WAHR(T, Drucker_Einst.laden, 23816),
        WAHR(T, Drucker_Einst.Reserve_3_Boolean, 23820),
        WAHR(T, Karteik_erlaubt, 23821),
        TEXT(T, Gast_ZusatzFeld.Name_2, 23822 + 16, u"Allergien"_s, QByteArray("Allergien")),
        WAHR(T, Gast_ZusatzFeld.Zulassen_2, 23855),
        ZAHL(T, Reserve.Res_04, 23856 + 10, 4),
        ZAHL(T, Reserve.Res_12, 23856 + 48, 12.0),
    });
}

TEST(Satzlayout, Ferien) {
    using T = HolyDay_DatRec_Typ;
    // FerienArray entries take 64 bytes from 72, Akt_Farbpalette entries 4 bytes from 1800 (entry
    // 32 at 1928), and FerienJahresTage entries 4 bytes per day from 1932.
    Layout_pruefen<T>({
        ZAHL(T, DatRec_Key.Erzeugung, 0, 46000.5),
        ZAHL(T, DatRec_Key.Aenderung, 8, 46010.5),
        ZAHL(T, DatRec_Key.Gruppe_Ist, 16, 3),
        ZAHL(T, DatRec_Key.Jahr_Ist, 18, 2026),
        TEXT(T, DatRec_Key.Ueberschrift, 20, u">> Ferien NRW <<"_s, QByteArray(">> Ferien NRW <<")),
        ZAHL(T, DatRec_Key.Reserve_B, 66, 0xABCD),
        TEXT(T, FerienArray[1].Name, 72 + 64, u"Osterferien"_s, QByteArray("Osterferien")),
        ZAHL(T, FerienArray[26].FarbeNr, 72 + 26 * 64 + 41, 32),
        TEXT(T, FerienArray[26].AnfDatum, 72 + 26 * 64 + 42, u"01.01.2026"_s, QByteArray("01.01.2026")),
        TEXT(T, FerienArray[26].EndDatum, 72 + 26 * 64 + 53, u"06.01.2026"_s, QByteArray("06.01.2026")),
        ZAHL(T, Akt_Farbpalette[0], 1800, 0xF0FBFF),
        ZAHL(T, Akt_Farbpalette[32], 1800 + 128, 0xCCCCCC),
        ZAHL(T, FerienJahresTage[0].Nr[2], 1932 + 2, 26),
        ZAHL(T, FerienJahresTage[364].Anzahl, 1932 + 364 * 4 + 3, 3),
    });
}

TEST(Satzlayout, Drucker) {
    using T = Drucker_Datei_Rec_Typ;
    // Einstellung entries take 288 bytes from 28, so entry 8 begins at 28 + 7 * 288 = 2044.
    const int s8 = 28 + 7 * 288;
    Layout_pruefen<T>({
        ZAHL(T, Gueltig, 0, 1),
        ZAHL(T, Erzeugung, 8, 46000.5),
        ZAHL(T, Aenderung, 16, 46001.5),
        ZAHL(T, RecNrAkt, 24, 0x0102),
        ZAHL(T, Einstellung[0].DruckerIndex, 28, 2),
        ZAHL(T, Einstellung[0].Ausrichtung, 32, 1),
        ZAHL(T, Einstellung[0].FontSize, 28 + 280, 11),
        ZAHL(T, Einstellung[7].FontColor, s8 + 8, 0x00FF00),
        ZAHL(T, Einstellung[7].FontHeight, s8 + 12, -15),
        TEXT(T, Einstellung[7].FontName, s8 + 16, u"DejaVu Sans"_s, QByteArray("DejaVu Sans")),
        ZAHL(T, Einstellung[7].FontOrientation, s8 + 272, 900),
        ZAHL(T, Einstellung[7].FontPitch, s8 + 276, 2),
        ZAHL(T, Einstellung[7].FontStyle, s8 + 284, 0x0B),
    });
}

// ------------------------------------------------------------------ short texts

TEST(Kurztext, SchneidetAufKapazitaetUndSetztLaengenbyte) {
    KundenDaten_Typ gast{};
    const QString name31 = u"Abcdefghijklmnopqrstuvwxyzäöüß!"_s;
    ASSERT_EQ(name31.size(), 31);
    // Adr.Name is a length byte at offset 74 (32 + 42) followed by 30 characters, so the
    // 31-character text loses its last one and the length byte reads 30.
    gast.Adr.Name.setzen(name31);
    EXPECT_EQ(gast.Adr.Name.text(), name31.left(30));
    const auto* bytes = reinterpret_cast<const unsigned char*>(&gast);
    EXPECT_EQ(bytes[32 + 42], 30);
    EXPECT_EQ(bytes[32 + 42 + 30], 0xDF);  // 'ß' is the 30th character
    EXPECT_EQ(bytes[32 + 73], 0);          // the gap behind the field stays untouched

    // A shorter text clears the rest of the field.
    gast.Adr.Name.setzen(u"Li"_s);
    EXPECT_EQ(bytes[32 + 42], 2);
    // Positions 3 to 30 after the length byte are zero again; the old bytes behind "Li" do not
    // survive.
    for (int i = 3; i <= 30; ++i) EXPECT_EQ(bytes[32 + 42 + i], 0) << i;
}

TEST(Kurztext, Windows1252) {
    struct Fall {
        const char* name;
        QString text;
        QByteArray bytes;
        QString zurueck;  // what reading the stored bytes gives
    };
    const Fall faelle[] = {
        {"Umlaute", u"ÄÖÜäöüß"_s, QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF"), u"ÄÖÜäöüß"_s},
        {"Euro und Anfuehrung", u"€ „x“ – …"_s, QByteArray("\x80 \x84x\x93 \x96 \x85"), u"€ „x“ – …"_s},
        {"Latin-1 oben", u"ÿ©°"_s, QByteArray("\xFF\xA9\xB0"), u"ÿ©°"_s},
        {"nicht darstellbar", u"Łódź"_s,
         QByteArray("?\xF3"
                    "d?"),
         u"?ód?"_s},
        {"Zeichen ausserhalb der Ebene", u"a😀b"_s, QByteArray("a?b"), u"a?b"_s},
        {"einzelnes Surrogat", QString(QChar(0xD800)) + u"x"_s, QByteArray("?x"), u"?x"_s},
        {"C1 ohne Zeichen", QString(QChar(0x81)), QByteArray("\x81"), QString(QChar(0x81))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Twenty characters leave room for every case, so no case is cut.
        Kurztext<20> t{};
        t.setzen(f.text);
        EXPECT_EQ(t.bytes(), f.bytes);
        // The length byte counts stored bytes: a character outside the code page becomes one '?',
        // even a surrogate pair.
        EXPECT_EQ(int(t.Laenge), f.bytes.size());
        EXPECT_EQ(t.text(), f.zurueck);
    }
    // Every byte 0x80..0x9F decodes to its Windows character and encodes back.
    for (int b = 0x80; b <= 0x9F; ++b) {
        const QByteArray eins(1, char(b));
        EXPECT_EQ(Windows1252_kodieren(Windows1252_dekodieren(eins)), eins) << b;
    }
    // 0x9F decodes to Ÿ and 0x8A to Š (U+0160).
    EXPECT_EQ(Windows1252_dekodieren(QByteArray("\x9F\x8A")), u"Ÿ\u0160"_s);
}

TEST(Kurztext, BeschaedigtesLaengenbyteLiestHoechstensN) {
    Kurztext<4> t{};
    // A length byte of 0xFF claims more than the capacity of 4, so reading stops at 4 characters.
    std::memcpy(&t,
                "\xFF"
                "abcd",
                5);
    EXPECT_EQ(t.text(), u"abcd"_s);
}

TEST(Kurztext, VergleichNachWindows1252Bytes) {
    // Comparison uses the encoded bytes: M (0x4D) sorts before m (0x6D) and Z (0x5A) before Ä
    // (0xC4).
    EXPECT_LT(Windows1252_vergleichen(u"Meier"_s, u"meier"_s), 0);
    EXPECT_LT(Windows1252_vergleichen(u"Zander"_s, u"Ärger"_s), 0);
    EXPECT_LT(Windows1252_vergleichen(u"€"_s, u"Ä"_s), 0);  // 0x80 < 0xC4, unlike UTF-16
    // A prefix sorts first, but the first differing byte decides before length does, so b sorts
    // after abc.
    EXPECT_LT(Windows1252_vergleichen(u"Ab"_s, u"Abc"_s), 0);
    EXPECT_GT(Windows1252_vergleichen(u"b"_s, u"abc"_s), 0);
    // Ł encodes to ?, so both sides become the same bytes and compare equal.
    EXPECT_EQ(Windows1252_vergleichen(u"Łx"_s, u"?x"_s), 0);
}

TEST(Boolean, JedesNichtNullByteIstWahrUndSchreibenGibtEins) {
    Boolean b{};
    // Any non-zero byte reads as true, while assigning stores exactly 1 or 0.
    std::memcpy(&b, "\x02", 1);
    EXPECT_TRUE(b);
    b = true;
    EXPECT_EQ(b.Wert, 1);
    b = false;
    EXPECT_EQ(b.Wert, 0);
}

// ------------------------------------------------------------------ header records and slots

TEST(Kopfsatz, FormattexteSchluesselUndZeiten) {
    test::Testumgebung umgebung;
    const auto erwartet = [](const char* roh) { return test::Text_Bytes(QByteArray(roh)); };

    auto fewo = std::make_unique<Haus_Fewo_DatenRec_Typ>();
    // Filling with 0x55 shows which bytes Kopfsatz_bilden sets and which it clears.
    std::memset(static_cast<void*>(fewo.get()), 0x55, sizeof *fewo);
    Kopfsatz_bilden(*fewo);
    const QByteArray f(reinterpret_cast<const char*>(fewo.get()), sizeof *fewo);
    EXPECT_EQ(fewo->FeWo_Key, 1234567);
    // The FeWo_Key is the same value for every type in this environment, and the version text
    // lands at offset 986, which the layout test lists as Eigentuemer.SteuerNr.
    EXPECT_EQ(f.mid(986, 21), erwartet("FewoFile Vers. 5.1.1"));
    EXPECT_NE(fewo->Erzeugung, 0);
    EXPECT_EQ(fewo->Erzeugung, fewo->Aenderung);
    // Both stamps equal the test clock's time.
    EXPECT_EQ(fewo->Erzeugung, Tageszahl(QDateTime(QDate(2026, 6, 15), QTime(10, 30))));
    // Everything else is zero.
    QByteArray rest = f;
    // Zeroes the key at 8, the stamps at 16 and the version text; the rest must then be zero, so
    // every 0x55 byte outside them was cleared.
    rest.replace(8, 4, QByteArray(4, 0))
        .replace(16, 16, QByteArray(16, 0))
        .replace(986, 21, QByteArray(21, 0));
    EXPECT_EQ(rest, QByteArray(sizeof *fewo, 0));

    auto gast = std::make_unique<KundenDaten_Typ>();
    Kopfsatz_bilden(*gast);
    const QByteArray g(reinterpret_cast<const char*>(gast.get()), sizeof *gast);
    EXPECT_EQ(gast->Gast__Key, 1234567);
    // The version text lands at offset 43, the Adr.Vorname field.
    EXPECT_EQ(g.mid(43, 22), erwartet("GastFile Vers. 5.3.01"));
    EXPECT_EQ(gast->Erzeugung, gast->Aenderung);

    auto alt = std::make_unique<KundenDaten_260_Typ>();
    std::memset(static_cast<void*>(alt.get()), 0x55, sizeof *alt);
    Kopfsatz_bilden(*alt);
    QByteArray a(reinterpret_cast<const char*>(alt.get()), sizeof *alt);
    EXPECT_EQ(alt->Gast__Key, 1234567);
    EXPECT_EQ(alt->RecNr_Akt, 0);
    EXPECT_EQ(a.mid(34, 24), erwartet("GastFile ab Vers. 2.6.0"));
    EXPECT_NE(alt->Erzeugung, 0);
    EXPECT_EQ(alt->Erzeugung, alt->Aenderung);
    // Zeroes the stamps at 8, the key at 4 and the version text at 34; nothing else is set.
    a.replace(8, 16, QByteArray(16, 0)).replace(4, 4, QByteArray(4, 0)).replace(34, 24, QByteArray(24, 0));
    EXPECT_EQ(a, QByteArray(sizeof *alt, 0));

    auto sys = std::make_unique<System_File_Rec_Typ>();
    Kopfsatz_bilden(*sys);
    const QByteArray s(reinterpret_cast<const char*>(sys.get()), sizeof *sys);
    EXPECT_EQ(s.mid(4, 31), erwartet("SysFile ab Vers. 5.5.08 (Beta)"));
    // The system record's key stays 0, and only its version text at 4 and its stamps are set.
    EXPECT_EQ(sys->Prophylakt_Key.ID_Nr, 0);
    EXPECT_EQ(sys->Erzeugung, sys->Aenderung);

    auto fer = std::make_unique<HolyDay_DatRec_Typ>();
    std::memset(static_cast<void*>(fer.get()), 0x55, sizeof *fer);
    Kopfsatz_bilden(*fer);
    EXPECT_EQ(fer->DatRec_Key.Erzeugung, fer->DatRec_Key.Aenderung);
    EXPECT_NE(fer->DatRec_Key.Erzeugung, 0);
    QByteArray h(reinterpret_cast<const char*>(fer.get()), sizeof *fer);
    // Only the two stamps in the first 16 bytes are set, so the rest of the holiday record is
    // zero.
    EXPECT_EQ(h.mid(16), QByteArray(int(sizeof *fer) - 16, 0));

    auto dru = std::make_unique<Drucker_Datei_Rec_Typ>();
    Kopfsatz_bilden(*dru);
    // Gueltig stays 0 while the stamps are set.
    EXPECT_EQ(dru->Gueltig, 0);
    EXPECT_EQ(dru->Erzeugung, dru->Aenderung);
    EXPECT_NE(dru->Erzeugung, 0);
}

TEST(Buchungsplatz, AdressierungIstEinsBasiert) {
    auto gast = std::make_unique<KundenDaten_Typ>();
    auto* roh = reinterpret_cast<char*>(gast.get());
    const double anreise = 46190.0;
    // Anreise lies 320 bytes into a slot, so a double written at slot 17's offset is read back
    // through Buchung 17, which is Mietzeiten[16].
    std::memcpy(roh + Buchung_Offset(17) + 320, &anreise, sizeof anreise);
    EXPECT_EQ(Buchung(*gast, 17).Anreise, anreise);
    EXPECT_EQ(gast->Mietzeiten[16].Anreise, anreise);

    auto fewo = std::make_unique<Haus_Fewo_DatenRec_Typ>();
    const quint16 jahr = 2031;
    // Jahrsatz and Preisgruppe also count from 1; Preis lies 48 bytes into a price group.
    std::memcpy(reinterpret_cast<char*>(fewo.get()) + Jahrsatz_Offset(7), &jahr, sizeof jahr);
    EXPECT_EQ(Jahrsatz(*fewo, 7).Jahr, jahr);
    const double preis = 95.0;
    std::memcpy(reinterpret_cast<char*>(&Jahrsatz(*fewo, 7)) + Preisgruppe_Offset(3) + 48, &preis,
                sizeof preis);
    EXPECT_EQ(Preisgruppe(Jahrsatz(*fewo, 7), 3).Preis, preis);

    // Saisonzeile 3 of booking 2 maps S_EPreis to the S_EPreis_3 field of Mietzeiten[1].
    Saisonzeile(Buchung(*gast, 2), 3).S_EPreis.setzen(u"80,00"_s);
    EXPECT_EQ(gast->Mietzeiten[1].S_EPreis_3.text(), u"80,00"_s);
}

TEST(Buchungsplatz, BelegtNachBetraegenUndDaten) {
    using Zeiger = double Mietzeit_Typ::*;
    // Each of these twelve double fields alone marks a slot as used.
    const Zeiger zaehlen[] = {
        &Mietzeit_Typ::Anreise,        &Mietzeit_Typ::ABreise,    &Mietzeit_Typ::Rabatt_Prozent,
        &Mietzeit_Typ::Diff_1te_Nacht, &Mietzeit_Typ::Rabatt_EUR, &Mietzeit_Typ::GesMiete,
        &Mietzeit_Typ::Zahlung_1,      &Mietzeit_Typ::Zahlung_2,  &Mietzeit_Typ::Restzahlung,
        &Mietzeit_Typ::Zuschlag,       &Mietzeit_Typ::Kurbeitr,   &Mietzeit_Typ::GesKosten};
    auto gast = std::make_unique<KundenDaten_Typ>();

    EXPECT_TRUE(Buchung_belegt(*gast, 1));  // slot 1 always, even when empty
    EXPECT_FALSE(Buchung_belegt(*gast, 2));
    EXPECT_EQ(Letzte_Buchung(*gast), 1);

    for (Zeiger feld : zaehlen) {
        // Clears the record before each field, so every pass tests one field in slot 7 by itself.
        Nullen(*gast);
        // A negative amount counts too, so any non-zero value marks the slot.
        Buchung(*gast, 7).*feld = -0.01;
        EXPECT_TRUE(Buchung_belegt(*gast, 7));
        EXPECT_FALSE(Buchung_belegt(*gast, 6));
        EXPECT_EQ(Letzte_Buchung(*gast), 7);
    }

    // Teilmiete, texts, persons and other dates do not count.
    Nullen(*gast);
    Mietzeit_Typ& m = Buchung(*gast, 4);
    m.Teilmiete = 500;
    m.Bemerkung.setzen(u"nur Text"_s);
    m.Rechn_Nr.setzen(u"RE-1"_s);
    m.Anz_Erw = 2;
    m.ZahlZiel_1 = 46000;
    m.Fewo = 12345;
    EXPECT_FALSE(Buchung_belegt(*gast, 4));
    EXPECT_EQ(Letzte_Buchung(*gast), 1);

    Buchung(*gast, 30).Kurbeitr = 9.6;
    Buchung(*gast, 12).GesMiete = 100;
    // Letzte_Buchung returns the highest used slot, 30, not the last one set.
    EXPECT_EQ(Letzte_Buchung(*gast), 30);
}

}  // namespace
}  // namespace bw
