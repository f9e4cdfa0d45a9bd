#pragma once

// The booking filter of the output runs: the filter record with its initial values, the test
// of one booking slot, the scan of a guest's slots, and the walk through the guest file that
// hands every selected slot to a consumer, directly or in the order of a sort key.

#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "records/records.h"
#include "selection/statistik_summen.h"

namespace bw {

class Listen;
class Speicher;

struct B_Status_Rec_Typ {
    bool Select = false;
    std::array<bool, 13> Test{};  // Test[s + 1] admits status s; index 0 unused
};

struct An_Ab_reise_Rec_Typ {
    qint32 Fewo_ID = 0;
    bool Fewo_ID_Test = false;
    double Zeitr_Datum_A = 0;
    double Zeitr_Datum_B = 0;
    bool Select = false;
    bool Anr_Datum_Test = false;
    bool ABr_Datum_Test = false;
    bool An_Abr_Datum_Test = false;
    bool Verkn_And = false;
};

struct Wertefilter_Typ {
    bool Select = false;
    bool OK = false;  // "ist vorhanden"
};

struct Speicherinhalt_pruefen_Typ {
    Wertefilter_Typ ReNr, AnmNr, Fehlersuche_1, Fehlersuche_2, Fehlersuche_3, Kurtaxe;
};

enum class Sortierart { keine, Name, AN_Reise, AB_Reise, ReNr, Anmelde_Nr, ComboBox_Auswahl };

struct Sortierung_Liste_Rec_Typ {
    bool Blanks_nicht_beachten = false;
    bool Gross_Klein_nicht_beachten = false;
    bool Minus_u_Underl_nicht_beachten = false;
    Sortierart Art = Sortierart::keine;
};

struct Filter_u_Summen_Rec_Typ {
    bool Nur_Letzte_Gastbuchung = false;
    Statistik_SummenRec_Typ Stat_Summen;  // cleared by the output run before it walks the bookings
    B_Status_Rec_Typ B_Status;
    An_Ab_reise_Rec_Typ Mietz;
    Speicherinhalt_pruefen_Typ TestInhalt;
    Sortierung_Liste_Rec_Typ Sort;
};

// "gebucht" preselected (condition off), the current year as period on the arrival date
// (condition off), no apartment, sorted by name ignoring blanks and case.
Filter_u_Summen_Rec_Typ Anfangsfilter(double jetzt);

// The additional search formula for one slot; an empty function is no formula.
using Formeltest = std::function<bool(const KundenDaten_Typ& gast, int slot)>;

// Apartment, period, status, value filters and formula, in this order.
bool Buchung_pruefen(const Filter_u_Summen_Rec_Typ& filter, const KundenDaten_Typ& gast, int slot,
                     const Formeltest& formel);

// The scan of one guest: continues after slot `BuchungsIndex` (0 or less: from slot 1) and
// returns true with the number of the next passing slot in `BuchungsIndex`; `weitere_Daten`
// turns false when the guest is done.
bool Gast__Datensatz_mit_Filterdaten_pruefen(const Filter_u_Summen_Rec_Typ& filter,
                                             const KundenDaten_Typ& gast, const Formeltest& formel,
                                             int& BuchungsIndex, bool& weitere_Daten);

// A sort key: 'D' date, 'I' whole number, 'R' real, 'S' text.
struct Sortwert {
    char art = 'S';
    QString text;
    double zahl = 0;
};
// The key of the box "Sortierungsauswahl" for one slot.
using Sortwertgeber = std::function<Sortwert(const KundenDaten_Typ& gast, int slot)>;

// A text key after the sort options (blanks removed, capitals, "-" and "_" removed), at most
// 25 characters.
QString Sortiertext(const QString& text, const Sortierung_Liste_Rec_Typ& optionen);

// Receives each selected slot with its guest record.
using Buchungsabnehmer = std::function<void(const KundenDaten_Typ& gast, int slot)>;

struct Filterlauf_Ergebnis {
    bool ok = true;  // false: the guest file could not be read
    QString fehler;
    int ausgegeben = 0;
};

// Walks the guest file in record order (sort "keine") or in the order of the guest index list,
// and hands every passing slot to `abnehmer`, directly (no sort, by name) or after the walk in
// the order of the sort key.
Filterlauf_Ergebnis Gaeste_durchlaufen(Speicher& speicher, const Filter_u_Summen_Rec_Typ& filter,
                                       const Formeltest& formel, const Sortwertgeber& auswahl,
                                       const Buchungsabnehmer& abnehmer);

// ------------------------------------------------------------------ texts of the filter dialog

// Period field A as that date at 00:00:00 and field B at 23:59:59; a text that is no date gives
// `jetzt`.
double Zeitraum_A_lesen(const QString& text, double jetzt);
double Zeitraum_B_lesen(const QString& text, double jetzt);
// A valid date text one year later or earlier, day and month as written; other texts stay.
QString Datum_Jahr_schieben(const QString& text, int jahre);

// The three text options of the search formula.
struct Formel_Textoptionen {
    bool Gross_Klein_ignorieren = false;
    bool Blanks_ignorieren = false;
    bool Striche_ignorieren = false;
};
// The three lines the dialog shows below the formula.
std::array<QString, 3> Formel_Optionen_Texte(const Formel_Textoptionen& optionen);
// The formula text without blanks, CR and LF (the statistics window shows it).
QString Formel_ohne_Blanks(const QString& formel);

QString Meldung_keine_Fewo();
QString Hinweis_Formel_nur_im_Editor();

}  // namespace bw
