#pragma once

// The holiday working table of the run: the table of one year and holiday group (1..3) in the
// holiday working copy, its per-day index, the queries of the year calendar, the start-up
// steps, the exchange with the texts of the dialog's grid and the template that carries a
// table into another year or group.

#include <QString>
#include <QStringList>
#include <array>

#include "records/ferien_satz.h"
#include "text/farbe.h"

namespace bw {

class Speicher;

constexpr int Ferien_Eintraege = 26;  // table rows 1..26
constexpr int Ferien_Farben = 32;     // palette numbers 1..31 for periods, 32 for overlaps
constexpr int Ferien_Jahrestage = 365;

// The colour of "no colour": days without a period, palette number 0 and empty entries.
constexpr Farbe Ferien_Creme{255, 251, 240};

using Ferien_Palette = std::array<qint32, 33>;

// The grid as texts: row 0 the header, rows 1..26 the entries; columns 0 number, 1 start date,
// 2 end date, 3 name, 4 palette number, 5 the colour of that number (never a text).
constexpr int Feriengitter_Zeilen = 27;
constexpr int Feriengitter_Spalten = 6;
using Feriengitter = std::array<std::array<QString, Feriengitter_Spalten>, Feriengitter_Zeilen>;

// "Nr.", "Datum Anf.", "Datum Ende", "Bezeichnung", "Pal.", "-".
QStringList Feriengitter_Kopf();
// Column widths of the grid in pixels.
std::array<int, Feriengitter_Spalten> Feriengitter_Spaltenbreiten();

// Enter in a date cell: a date that Is_Datum accepts keeps "dd.mm." and takes the table's year;
// any other text gives the empty cell.
QString Ferien_Datumszelle(const QString& text, int jahr);

// Where Enter moves from a cell: the next column, after column 4 column 1 of the next row;
// the last row stays the last row.
struct Feriengitter_Zelle {
    int spalte;
    int zeile;
};
Feriengitter_Zelle Feriengitter_Enter(Feriengitter_Zelle von);

// Moves row `von` to row `nach` (both 1..26); the rows between move up or down by one.
void Feriengitter_Zeile_verschieben(Feriengitter& gitter, int von, int nach);

// Rows the scroll buttons move the grid by; the first data row shown after a step.
constexpr int Feriengitter_Schritt = 14;
int Feriengitter_oberste_Zeile(int oberste, int richtung);

// The year and group buttons: the number the label shows (a year of four digits, else 2010; a
// natural group number, else 0) moved by the step; the group stays within 1..3.
int Ferienjahr_Schritt(const QString& label, int richtung);
int Feriengruppe_Schritt(const QString& label, int richtung);

// The descriptions of the periods covering a day, in the order of the day's index.
struct Ferien_Tagesnamen {
    QString NStr1;
    QString NStr2;
    QString NStr3;
    bool gefunden = false;  // at least one period covers the day
};

// A template taken from the grid, kept in memory for the program run.
struct ClipBoard_Typ {
    bool nicht_leer = false;
    HolyDay_DatRec_Key_Typ DatRec_Key{};
    std::array<HolyDay_Ferien_Eintrag_Typ, 27> FerienArray{};
    Ferien_Palette Akt_Farbpalette{};
};

class Ferien_Tabelle {
public:
    explicit Ferien_Tabelle(Speicher& speicher);

    // The working table (the holiday working copy of the storage state).
    HolyDay_DatRec_Typ& satz();
    const HolyDay_DatRec_Typ& satz() const;
    int RecNr() const { return recnr_; }
    Speicher& speicher() { return speicher_; }

    // Start of the run: cleared table, standard palette, the default table as record 1 and its
    // index; a holiday file that is missing is created and gets the default table as record 1.
    void Programmstart();

    void Standardfarben_setzen();
    void Vorgabetabelle_laden();
    void Ferien_Tagesindex_aufbauen();
    Farbe Palettenfarbe(int nr) const;

    // --- used by the year calendar ---
    void Setze_Ferien_Sollwerte_Gruppe(int Gruppe);
    quint8 Get_Ferien_Sollwerte_Gruppe() const { return gruppe_; }
    // Loads the table of the year and the wanted group unless it is the working table already.
    void Ferientabelle_waehlen(int jahr);
    void Falls_Ferienarray_ungueltig_Array_laden_u_initialisieren(int jahr) { Ferientabelle_waehlen(jahr); }
    Farbe Get_Ferien_KalenderFarbe(int Feiertag_Nr) const;
    QString Get_Ferien_Name(int Feiertag_Nr) const;
    // Day of the year 1..365; with the overlap option a day of several periods takes colour 32.
    Farbe Get_akt_TagFarbe_fuer_FerienJahresKalender(int AktJahresTag, bool mitUeberlappung) const;
    Farbe Get_Ueberlappungsfarbe() const { return Palettenfarbe(Ferien_Farben); }
    QString Get_Ferienkalenderb_Bezeichnung() const;
    Ferien_Tagesnamen Get_Ferien_Name_mit_TDate(double Datum) const;

    // --- used by the dialog ---
    // Rows 1..26 of the working table as grid texts, row 0 the header.
    Feriengitter Gitter() const;
    // Takes rows 1..26 of the grid and the heading field into the working table.
    void Gitter_uebernehmen(const Feriengitter& gitter, const QString& ueberschrift);
    // "OK": the grid and heading become the table, its index is rebuilt and it is stored. When
    // it cannot be stored the user is told so and the working table stays as it was.
    bool Eingabe_speichern(const Feriengitter& gitter, const QString& ueberschrift);
    // Palette entry 1..32 from a hexadecimal text with or without "$"; another text leaves the
    // entry and tells the user.
    bool Palettenfarbe_eintragen(int nr, const QString& text);
    // Palette entry 1..32 from a chosen colour, stored like a typed one (0x00BBGGRR).
    void Palettenfarbe_setzen(int nr, const Farbe& farbe);
    Ferien_Palette Palette() const;
    void Palette_setzen(const Ferien_Palette& palette);
    // The colour field of a row: the colour of the palette number in column 4, or false when
    // that is no whole number.
    bool Zeilenfarbe(const QString& palettennummer, Farbe& farbe) const;

    // The template: heading and palette of the working table with rows 1..26 of the grid.
    void Vorlage_speichern(ClipBoard_Typ& ablage, const Feriengitter& gitter) const;
    // Puts the template into the working table (created now); its full dates take the year
    // the year label shows.
    void Vorlage_einfuegen(const ClipBoard_Typ& ablage, const QString& jahr_label);

private:
    Speicher& speicher_;
    quint8 gruppe_ = 0;  // the wanted group
    int recnr_ = 0;
};

}  // namespace bw
