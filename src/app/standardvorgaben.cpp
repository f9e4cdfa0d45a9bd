/*
 * Fills the settings record with the defaults of a fresh installation or a reset. After
 * zero-filling, it writes the file sets, rates, report-file names, serial-letter variable names
 * and group selections, and the spa-tax tables. Variable names come partly from fixed tables and
 * partly from numbered patterns. Groups are stored as inclusive ranges of 1-based slots and
 * expanded into per-slot flags. Each spa-tax year is expanded into three dated sections.
 * Standard_Berichtsdateien is also the fallback that replaces an invalid stored report-file name
 * at program start.
 */
#include "app/standardvorgaben.h"

#include "printing/adressen.h"
#include "storage/dateiarten.h"

#include <array>
#include <vector>

namespace bw {

using namespace Qt::StringLiterals;

namespace {

// --- serial-letter variables and groups ---

constexpr int Anzahl_Variablen = 165;
// One count sizes both the report-file names and the serial-letter groups, and
// Standardvorgaben_setzen fills both over the same indices 0..15.
constexpr int Anzahl_Gruppen = 16;

// Slots 1..89 and 146..156; the rent lines (90..105) and season rows (106..145) follow a pattern.
const std::array<QString, 89> Variablen_1_89 = {
    u"Fewo_Haus"_s,    u"Fewo_Wohn"_s,    u"Fewo_Strasse"_s, u"Fewo_StrNr"_s,    u"Fewo_PLZ"_s,
    u"Fewo_Ort"_s,     u"Fewo_ObjNr"_s,   u"Fewo_Bem"_s,     u"ReNrVorg"_s,      u"F_Anrede"_s,
    u"F_Titel"_s,      u"F_Vorname"_s,    u"F_Name"_s,       u"F_Strasse"_s,     u"F_StrNr"_s,
    u"F_Plz"_s,        u"F_Ort"_s,        u"F_Telefon"_s,    u"F_Mail"_s,        u"E_Anrede"_s,
    u"E_Titel"_s,      u"E_Vorname"_s,    u"E_Name"_s,       u"E_Strasse"_s,     u"E_StrNr"_s,
    u"E_Plz"_s,        u"E_Ort"_s,        u"E_Telefon"_s,    u"E_Mail"_s,        u"E_SteuerNr"_s,
    u"E_IBAN"_s,       u"K_Anrede"_s,     u"K_Titel"_s,      u"Brief_Anr"_s,     u"K_Vorname"_s,
    u"K_Name"_s,       u"K_Strasse"_s,    u"K_StrNr"_s,      u"K_Plz"_s,         u"K_Ort"_s,
    u"K_Telefon"_s,    u"K_Mail"_s,       u"keine_Mails"_s,  u"Zusatz_A"_s,      u"Zusatz_B"_s,
    u"VornMieter_2"_s, u"NameMieter_2"_s, u"K_Anreise"_s,    u"K_Abreise"_s,     u"K_Night"_s,
    u"K_Status"_s,     u"K_StatDat"_s,    u"BuchNr"_s,       u"Rechn_Nr"_s,      u"ReDatum"_s,
    u"MeldeNr"_s,      u"Bemerkung"_s,    u"K_GebDatum"_s,   u"A_Erw"_s,         u"A_Kind"_s,
    u"A_Erm"_s,        u"A_Gr_D"_s,       u"A_Gr_E"_s,       u"A_Gr_F"_s,        u"A_Gr_G"_s,
    u"A_Frei"_s,       u"d_Baby_frei"_s,  u"d_Kind_frei"_s,  u"d_Tagung_frei"_s, u"d_Jahresk_frei"_s,
    u"d_sonst_frei"_s, u"RabVorg"_s,      u"TeilMiete"_s,    u"Diff_1te"_s,      u"SummeMiete"_s,
    u"Rabatt"_s,       u"GesMiete"_s,     u"NebenK"_s,       u"Kurtaxe"_s,       u"GesKosten"_s,
    u"K1_Zahlung"_s,   u"K1_ZDatum"_s,    u"K1_ZEing"_s,     u"K2_Zahlung"_s,    u"K2_ZDatum"_s,
    u"K2_ZEing"_s,     u"Rest"_s,         u"Rest_Datum"_s,   u"Rest_Eing"_s,
};

// Entry i belongs to slot 146 + i, so M_Satz is slot 146 and S_netto is slot 156.
const std::array<QString, 11> Variablen_146_156 = {
    u"M_Satz"_s, u"M_brutto"_s, u"M_MwSt"_s,   u"M_netto"_s, u"Z_Satz"_s,  u"Z_brutto"_s,
    u"Z_MwSt"_s, u"Z_netto"_s,  u"S_brutto"_s, u"S_MwSt"_s,  u"S_netto"_s,
};

// Name of variable slot v (1..165); slots 157..165 have none.
QString Variablenname(int v) {
    // Slots are 1-based, so slot v is at index v - 1; callers pass v from 1.
    if (v <= 89) return Variablen_1_89[static_cast<std::size_t>(v - 1)];
    // Slots 90..105 are four rent lines of four parts each.
    if (v <= 105) {
        static const std::array<QString, 4> teil = {u"Name"_s, u"Nacht"_s, u"EPreis"_s, u"Summe"_s};
        const int i = v - 90;
        return u"Ber_%1_%2"_s.arg(i / 4 + 1).arg(teil[static_cast<std::size_t>(i % 4)]);
    }
    // Slots 106..145 are eight season rows of five parts each.
    if (v <= 145) {
        static const std::array<QString, 5> teil = {u"Name"_s, u"von"_s, u"bis"_s, u"D_1te"_s, u"Preis"_s};
        const int i = v - 106;
        // For example, v = 112 gives i = 6, so row 2 and part 1, which yields "S2_von".
        return u"S%1_%2"_s.arg(i / 5 + 1).arg(teil[static_cast<std::size_t>(i % 5)]);
    }
    // For example, v = 150 takes index 4, "Z_Satz".
    if (v <= 156) return Variablen_146_156[static_cast<std::size_t>(v - 146)];
    // Slots 157..165 get an empty name, so their variable name field stays empty after the fill.
    return {};
}

// An inclusive range of 1-based variable slots, so {35, 36} selects slots 35 and 36.
struct Bereich {
    int von;
    int bis;
};

// The default name and selected slots of one group; an empty list leaves every slot of that group
// unselected.
struct Gruppen_Vorgabe {
    QString name;
    std::vector<Bereich> auswahl;
};

// Built once on first call; entry g becomes group g of the record, in this order.
const std::array<Gruppen_Vorgabe, Anzahl_Gruppen>& Gruppen_Vorgaben() {
    static const std::array<Gruppen_Vorgabe, Anzahl_Gruppen> gruppen = {{
        {u"An- und Abreise"_s, {{2, 2}, {33, 33}, {35, 36}, {40, 41}, {48, 50}}},
        {u"Rechnungsdaten"_s,
         {{1, 2},
          {5, 6},
          {10, 40},
          {48, 50},
          {52, 55},
          {59, 60},
          {72, 82},
          {84, 85},
          {87, 88},
          {90, 101},
          {146, 156}}},
        {u"Zahlungsübersicht"_s,
         {{2, 2}, {36, 36}, {48, 50}, {54, 55}, {72, 81}, {83, 84}, {86, 87}, {89, 89}}},
        {u"Gästeliste"_s, {{2, 2}, {33, 33}, {35, 36}, {39, 41}, {48, 50}, {89, 89}}},
        {u"Umsatzsteuer-Anmeldung"_s, {{2, 2}, {35, 36}, {48, 48}, {50, 50}, {54, 54}, {146, 155}}},
        {u"Adressenliste"_s, {{32, 40}, {43, 43}}},
        {u"offene Zahlungen - Formel"_s,
         {{2, 2}, {36, 36}, {48, 49}, {54, 54}, {56, 56}, {79, 81}, {83, 84}, {86, 87}, {89, 89}}},
        {u"Gaesteverzeichnis"_s, {{1, 1}, {35, 36}, {39, 40}, {48, 50}, {59, 61}, {65, 71}, {79, 79}}},
        {u"Agentur-Abrechnungen"_s, {{2, 2}, {35, 36}, {40, 40}, {48, 49}, {72, 79}}},
        {u"freie Vorlage A"_s, {}},
        {u"freie Vorlage B"_s, {}},
        {u"freie Vorlage C"_s, {}},
        {u"freie Vorlage D"_s, {}},
        {u"freie Vorlage E"_s, {}},
        {u"freie Vorlage F"_s, {{1, 2}, {32, 105}, {146, 156}}},
        {u"freie Vorlage G"_s, {{1, 105}, {146, 156}}},
    }};
    return gruppen;
}

// --- spa-tax tables ---

constexpr int Anzahl_Kurgruppen = 7;
constexpr int Anzahl_Vorgabe_Abschnitte = 3;

// One year of the standard spa-tax tables: its year, the labels of groups A..G, and the rates.
struct Kurjahr_Vorgabe {
    int jahr;
    std::array<QString, Anzahl_Kurgruppen> gruppen;
    // Rate per section (01.01.-30.04., 01.05.-31.10., 01.11.-31.12.) and group A..G.
    std::array<std::array<double, Anzahl_Kurgruppen>, Anzahl_Vorgabe_Abschnitte> beitrag;
};

// The local strings only feed the static table on the first call; later calls return the table
// already built.
const std::array<Kurjahr_Vorgabe, 6>& Kurjahr_Vorgaben() {
    const QString erw = u"Erwachsener Normalbeitr."_s;
    const QString kind = u"Kind Normalbeitrag"_s;
    // In these tables every group labelled "====" or "----" has rate 0 in all three sections.
    const QString gl = u"===="_s;
    const QString st = u"----"_s;
    static const std::array<Kurjahr_Vorgabe, 6> jahre = {{
        {2014,
         {erw, kind, gl, gl, gl, gl, gl},
         {{{2.10, 0.40, 0, 0, 0, 0, 0}, {3.20, 0.80, 0, 0, 0, 0, 0}, {2.10, 0.40, 0, 0, 0, 0, 0}}}},
        {2015,
         {erw, kind, st, st, st, st, st},
         {{{2.10, 0.40, 0, 0, 0, 0, 0}, {3.20, 0.80, 0, 0, 0, 0, 0}, {2.10, 0.40, 0, 0, 0, 0, 0}}}},
        {2016,
         {erw, kind, gl, gl, gl, gl, gl},
         {{{2.30, 0.40, 0, 0, 0, 0, 0}, {3.50, 0.80, 0, 0, 0, 0, 0}, {2.30, 0.40, 0, 0, 0, 0, 0}}}},
        {2017,
         {erw, kind, u"Erw. ab 80% Schwerbehind."_s, st, u"Schüler, Student usw. "_s, st, st},
         {{{2.30, 0.40, 1.96, 0, 0.40, 0, 0},
           {3.50, 0.80, 2.98, 0, 0.80, 0, 0},
           {2.30, 0.40, 1.96, 0, 0.40, 0, 0}}}},
        {2018,
         {erw, u"Kind 12-18 Jahre Normalb."_s, u"Erw. (80% Schwerb.) 85%"_s, u"Kind (80% Schwerb.) 85%"_s,
          u"Student usw. Beitrag 85%"_s, u"Sozial. SGB Beitrag 50% "_s, gl},
         {{{2.30, 0.40, 1.955, 0.34, 1.955, 1.15, 0},
           {3.50, 0.80, 2.975, 0.68, 2.975, 1.75, 0},
           {2.30, 0.40, 1.955, 0.34, 1.955, 1.15, 0}}}},
        {2019,
         {erw, u"Kind 12-18 Jahre Normalb."_s, u"Erw. (80% Schwerb.) 85%"_s, u"Kind (80% Schwerb.) 85%"_s,
          u"Student usw. Beitrag 85%"_s, u"Sozial. SGB Beitrag 50% "_s, gl},
         {{{2.30, 0.40, 1.955, 0.34, 1.955, 1.15, 0},
           {3.50, 0.80, 2.975, 0.68, 2.975, 1.75, 0},
           {2.30, 0.40, 1.955, 0.34, 1.955, 1.15, 0}}}},
    }};
    return jahre;
}

}  // namespace

// Entry n is the default name of report file n and is used both here and to replace an invalid
// stored name.
const std::array<QString, Anzahl_Gruppen>& Standard_Berichtsdateien() {
    static const std::array<QString, Anzahl_Gruppen> namen = {
        u"AnAbreisedaten.csv"_s, u"Rechnungsdaten.csv"_s,         u"Zahlungesuebersicht.csv"_s,
        u"Gaesteliste.csv"_s,    u"Umsatzsteuer_Anmeldung.csv"_s, u"Adressenlisten.csv"_s,
        u"InfoDatei_7.csv"_s,    u"Gaesteverzeichnis.csv"_s,      u"AgenturAbrechnung.csv"_s,
        u"Frei_Vorlage_A.csv"_s, u"Frei_Vorlage_B.csv"_s,         u"Frei_Vorlage_C.csv"_s,
        u"Frei_Vorlage_D.csv"_s, u"Frei_Vorlage_E.csv"_s,         u"Frei_Vorlage_F.csv"_s,
        u"Frei_Vorlage_G.csv"_s,
    };
    return namen;
}

// Zero-filling first means every field not set below, such as the address-print geometry, starts
// at zero.
void Standardvorgaben_setzen(System_File_Rec_Typ& s, double jetzt) {
    Nullen(s);

    // File sets: the one in use equals stored set 1.
    const QString daten = Standard_Datenverzeichnis();
    // The set in use and stored set 1 get the same directory and time stamp, so they start
    // identical.
    Standard_Dateisatz_setzen(s.Datei, daten, jetzt);
    Standard_Dateisatz_setzen(s.DateiName_Array.Feld[0], daten, jetzt);
    Standard_Dateisatz_setzen(s.DateiName_Array.Feld[1], u"C:\\Belegwerk_Files\\Daten_Beispiele"_s, jetzt);
    Standard_Dateisatz_setzen(s.DateiName_Array.Feld[2], u"C:\\Test_Belegwerk_Files\\Daten_Beispiele"_s,
                              jetzt);
    // AktIndex counts from 1, so 1 names Feld[0], the set that equals the one in use.
    s.DateiName_Array.AktIndex = 1;

    s.Gast_KostenPlan.AnZ1_Proz = 20;
    s.Gast_KostenPlan.AnZ2_Proz = 0;
    s.Gast_KostenPlan.AnZ1_Tage = 14;
    s.Gast_KostenPlan.AnZ2_Tage = 0;
    s.Gast_KostenPlan.RestZ_Tage = 28;

    s.MwSt.MwSt_Satz_Miete = 7.0;
    s.MwSt.MwSt_Satz_Zuschlag = 19.0;
    s.VermService.Kosten_Satz = 12.5;
    s.VermService.MwSt_Satz = 19.0;
    s.FremdenVerkB.MindestGewinn_Satz = 24.0;
    s.FremdenVerkB.Vorteils_Satz = 100.0;
    s.FremdenVerkB.Beitrags_Satz = 4.59;

    // Serial letters and reports.
    auto& ser = s.Seriendat;
    ser.Datei.Pfad.setzen(Standard_Seriendateiverzeichnis());
    // Report file n gets default name n, matching group n set further down.
    for (int n = 0; n < Anzahl_Gruppen; ++n)
        ser.Datei.D[n].setzen(Standard_Berichtsdateien()[static_cast<std::size_t>(n)]);
    ser.ZeileOrga.Steuerd_Kopfzeile_ausg = true;
    // Both output forms separate fields with ";" and have empty start and end markers.
    ser.ZeileOrga.TZeichen_Anf.setzen(QString());
    ser.ZeileOrga.TF_Felder.setzen(u";"_s);
    ser.ZeileOrga.TZeichen_Ende.setzen(QString());
    ser.ZeileOrga.Edit_Anf.setzen(QString());
    ser.ZeileOrga.Edit_Felder.setzen(u";"_s);
    ser.ZeileOrga.Edit_Ende.setzen(QString());
    // Group 1 is the one selected at start.
    ser.SerVar.Akt_Ser_GrNr = 1;
    // Every one of the 165 slots is written, including the empty names of slots 157..165.
    for (int v = 1; v <= Anzahl_Variablen; ++v) ser.SerVar.VarName[v - 1].setzen(Variablenname(v));
    const auto& gruppen = Gruppen_Vorgaben();
    for (int g = 0; g < Anzahl_Gruppen; ++g) {
        auto& gr = ser.SerVar.Gr[g];
        const auto& vorgabe = gruppen[static_cast<std::size_t>(g)];
        gr.Name.setzen(vorgabe.name);
        // The loop includes both ends, so {48, 50} sets Var[47], Var[48] and Var[49].
        for (const Bereich& b : vorgabe.auswahl)
            for (int v = b.von; v <= b.bis; ++v) gr.Var[v - 1] = true;
    }

    // Spa tax: 2014..2019 in year records 1..6, 2018 shown.
    s.Kurtaxe.AktJahrIndex = 5;
    const auto& jahre = Kurjahr_Vorgaben();
    for (std::size_t j = 0; j < jahre.size(); ++j) {
        const Kurjahr_Vorgabe& vorgabe = jahre[j];
        // Year j of the table goes to Jahresdaten[j], so the six years fill records 0..5 of the
        // array.
        auto& jahr = s.Kurtaxe.Jahresdaten[j];
        const QString jahr_text = QString::number(vorgabe.jahr);
        jahr.Jahr.setzen(jahr_text);
        for (int g = 0; g < Anzahl_Kurgruppen; ++g)
            jahr.GruppenInfo[g].setzen(vorgabe.gruppen[static_cast<std::size_t>(g)]);
        static const std::array<std::array<QString, 2>, Anzahl_Vorgabe_Abschnitte> zeiten = {{
            {u"01.01."_s, u"30.04."_s},
            {u"01.05."_s, u"31.10."_s},
            {u"01.11."_s, u"31.12."_s},
        }};
        for (int r = 0; r < Anzahl_Vorgabe_Abschnitte; ++r) {
            auto& abschnitt = jahr.Abschnitt[r];
            // Each section date joins the fixed day and month with the year, so "01.05." and
            // "2018" give "01.05.2018".
            abschnitt.Datum_Von.setzen(zeiten[static_cast<std::size_t>(r)][0] + jahr_text);
            abschnitt.Datum_Bis.setzen(zeiten[static_cast<std::size_t>(r)][1] + jahr_text);
            for (int g = 0; g < Anzahl_Kurgruppen; ++g)
                abschnitt.Beitrag[g] =
                    vorgabe.beitrag[static_cast<std::size_t>(r)][static_cast<std::size_t>(g)];
        }
    }

    // Sets the default invoice-name text.
    s.RechnName_Vorg.setzen(u"Lunt-2019 Test-"_s);

    // Printer settings are both loaded and saved by default; the program start sets loading again
    // regardless.
    s.Drucker_Einst.laden = true;
    s.Drucker_Einst.speichern = true;
    s.Karteik_erlaubt = false;

    s.Gast_ZusatzFeld.Name_1.setzen(u"Zusatz A"_s);
    s.Gast_ZusatzFeld.Name_2.setzen(u"Zusatz B"_s);
    s.Gast_ZusatzFeld.Zulassen_1 = false;
    s.Gast_ZusatzFeld.Zulassen_2 = false;
}

QString Fenstertitel() {
    return u"Ferienwohnungen - Vermietung - Verwaltung"_s + u"  (c) Belegwerk-Team"_s +
           u"  <>  Vers. 5.6.06 (Beta) "_s;
}

}  // namespace bw
