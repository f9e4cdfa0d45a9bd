#pragma once

// The year calendar without widgets: the layout of the month grids, the week numbers, the
// occupancy grid built from the occupancy list, the day colours of the four modes, the legend
// texts, the tenants' short information and the night counter.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "text/farbe.h"

namespace bw {

struct Belegung_Typ;
struct Jahres_Saisonzeiten_Typ;
struct KundenDaten_Typ;

enum class Kalendermodus : int { Kalender = 0, Belegung = 1, Saison = 2, Ferien = 3 };

// ------------------------------------------------------------------ month grids

// Day shown in row `zeile` (1..6) and column `spalte` (0 = Monday .. 6) of a month grid; 0 for
// an empty cell and for every cell of a year outside 1..3000.
int Kalendertag(int monat, int jahr, int zeile, int spalte);

struct Gitterposition {
    int zeile = 0;
    int spalte = 0;
};
// Where a day of a month stands.
Gitterposition Kalenderzelle(int monat, int jahr, int tag);

// Week grid of every month: row 0 "KW", rows 1..6 the week number, "#" for a row of the last
// week of the previous year, empty below the month. December rows of the next year's week 1 show 53.
using Wochenspalte = std::array<QString, 7>;
std::array<Wochenspalte, 12> Wochennummern(int jahr);

// Weekday heads of row 0.
QString Wochentag_Kopf(int spalte);

// ------------------------------------------------------------------ occupancy grid

struct Buchungsbezug {
    quint16 RecNr = 0;  // 0: no booking
    qint32 Key = 0;
    quint8 Slot = 0;
};

struct Belegungszelle {
    quint8 Tagesstatus = 3;
    Buchungsbezug Ref_1;
    Buchungsbezug Ref_2;
};

// The days of one year of one apartment, marked from the occupancy list.
class Belegungstage {
public:
    Belegungstage() { leeren(); }

    // Every day free (status 3), no references, no year.
    void leeren();
    int jahr() const { return jahr_; }
    const Belegungszelle& zelle(int monat, int tag) const { return zellen_[monat][tag]; }

    // Marks one day: arrival and departure marks, changeovers, double bookings, cancellations.
    void Tag_markieren(int monat, int tag, int code, const Buchungsbezug& bezug);

    // The bookings of apartment `fewo` in year `jahr`; nothing for year or key 0. Stays with
    // arrival equal to departure are not drawn; reversed dates are drawn exchanged.
    void Belegung_aufbauen(qint32 fewo, int jahr, const std::vector<Belegung_Typ>& liste);

private:
    int jahr_ = 0;
    std::array<std::array<Belegungszelle, 32>, 13> zellen_{};  // [1..12][1..31]
};

// ------------------------------------------------------------------ colours

Farbe Kalender_Grundfarbe();     // cream, mode 0
Farbe Heute_Farbe();             // blue
Farbe Saisonfarbe(int eintrag);  // mode 2, by the season day map's entry

// Relative luminance of a colour (0 black .. 1 white), from its linearised sRGB components.
double Relative_Leuchtdichte(const Farbe& f);
// Day numbers are white or black, whichever stands out more from the cell's colour (the larger
// contrast ratio (L1 + 0.05) / (L2 + 0.05)), so that they stay readable on every mode's colours.
Farbe Tageszahl_Farbe(const Farbe& grund);

// Arrival and departure days share one grey; marks drawn into the cell tell them apart. A
// changeover day (a departure and an arrival, both references set) carries both marks.
enum Tagesmarke : int { Keine_Marke = 0, Anreise_Marke = 1, Abreise_Marke = 2 };
int Tagesmarken(const Belegungszelle& zelle);

// ------------------------------------------------------------------ legends

struct Legendenfeld {
    QString text;
    Farbe farbe;
};
// Ten fields for modes 1 and 2; the warning field's colour and text are separate.
std::array<Legendenfeld, 10> Belegungslegende();
std::array<Legendenfeld, 10> Saisonlegende(const Jahres_Saisonzeiten_Typ& karte);
// A holiday name for the legend: names longer than 17 characters as their first 20 and "...".
QString Ferienlegende_Name(const QString& name);
// "Ausgabe: Zeilen 11 - 20" for page 1.
QString Ferienlegende_Ausgabe(int seite);

// ------------------------------------------------------------------ day clicks

// The date of a clicked cell: its text must be digits only.
std::optional<double> Geklickter_Tag(const QString& zelltext, int monat, int jahr);

// The lines of the tenants' panel: text 1, then text 2 and text 3 when not empty, joined by CR LF.
QString Paneltext(const QString& t1, const QString& t2, const QString& t3);

// Short information on a tenant, from the guest record and the texts the guest mask shows.
QString Mieter_Kurzinfo(const KundenDaten_Typ& gast, const QString& naechte, const QString& buchung_nr,
                        const QString& anreise, const QString& abreise);
// Separator between two tenants.
QString Mieter_Trenner();

// Night counter: nights with thousands points and the two weekday names, "?" in all three when a
// field holds no date.
struct Nachtzaehler {
    QString naechte, tag_1, tag_2;
};
Nachtzaehler Naechte_zaehlen(const QString& anfang, const QString& ende);

// Year arithmetic of the year controls: a 16-bit unsigned year.
int Kalenderjahr_Schritt(int jahr, int schritt);

}  // namespace bw
