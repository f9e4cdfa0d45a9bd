#pragma once

// The output run of the serial-letter tab: every selected booking (the one shown, or all that
// pass the filter) goes to the chosen target: a data line of the data file, a row of the list,
// the statistics sums, or the address list.

#include <QString>
#include <functional>

#include "selection/filter.h"
#include "selection/serienbrief.h"

namespace bw {

class Speicher;

// Where the bookings of a run go besides the data file.
struct Serienlauf_Empfaenger {
    std::function<void(const QString& zeile, const QString& trenner)> liste;
    std::function<void(const KundenDaten_Typ& gast, int slot)> statistik;
    std::function<void(const KundenDaten_Typ& gast)> adresse;
};

struct Serienlauf_Auftrag {
    SerFkt_Was_Ausg_Mengentyp art;
    int gruppe = 1;  // 1..16
    int jahr = 0;    // of the season variables
    // All guests: the filter with its formula and sort key.
    Filter_u_Summen_Rec_Typ filter;
    Formeltest formel;
    Sortwertgeber sortierung;
    // The shown guest: the working copy and the slot the mask shows.
    int buchung = 1;
};

struct Serienlauf_Ergebnis {
    bool ok = true;  // false: the data file was not written or the guest file not read
    int ausgegeben = 0;
};

// Runs steps from opening the data file to its closing message; the caller asks its dialogs
// before and opens the windows of the target afterwards.
Serienlauf_Ergebnis Serienlauf(Speicher& speicher, const Serienlauf_Auftrag& auftrag,
                               const Serienlauf_Empfaenger& empfaenger);

}  // namespace bw
