/*
 * Implements the header-record builder and the 1-based slot helpers of the guest record.
 * Letzte_Buchung scans the slots from the top down using Buchung_belegt.
 */
#include "records/gast_satz.h"

namespace bw {

void Kopfsatz_bilden(KundenDaten_Typ& satz) {
    Nullen(satz);
    Zeiten_setzen(satz);
    satz.Gast__Key = Kopfsatz_Schluessel;
    satz.Adr.Vorname.setzen(Formattext_Gast());
}

Mietzeit_Typ& Buchung(KundenDaten_Typ& gast, int i) {
    Q_ASSERT(i >= 1 && i <= 30);
    return gast.Mietzeiten[i - 1];
}

const Mietzeit_Typ& Buchung(const KundenDaten_Typ& gast, int i) {
    Q_ASSERT(i >= 1 && i <= 30);
    return gast.Mietzeiten[i - 1];
}

// The result holds references into s, so it stays valid only as long as s does.
Saisonzeile_Ref Saisonzeile(Mietzeit_Typ& s, int k) {
    Q_ASSERT(k >= 1 && k <= 4);
    switch (k) {
        case 1:
            return {s.Saison_1, s.S_Naechte_1, s.S_EPreis_1, s.S_GesPreis_1};
        case 2:
            return {s.Saison_2, s.S_Naechte_2, s.S_EPreis_2, s.S_GesPreis_2};
        case 3:
            return {s.Saison_3, s.S_Naechte_3, s.S_EPreis_3, s.S_GesPreis_3};
        default:
            return {s.Saison_4, s.S_Naechte_4, s.S_EPreis_4, s.S_GesPreis_4};
    }
}

bool Buchung_belegt(const KundenDaten_Typ& gast, int i) {
    // Slot 1 is tested before the range check, so it counts as in use even when all of its fields
    // are zero.
    if (i == 1) return true;
    if (i < 1 || i > 30) return false;
    const Mietzeit_Typ& m = gast.Mietzeiten[i - 1];
    // Teilmiete and the texts do not count.
    for (double wert : {m.Anreise, m.ABreise, m.Rabatt_Prozent, m.Diff_1te_Nacht, m.Rabatt_EUR, m.GesMiete,
                        m.Zahlung_1, m.Zahlung_2, m.Restzahlung, m.Zuschlag, m.Kurbeitr, m.GesKosten})
        if (wert != 0) return true;
    return false;
}

int Letzte_Buchung(const KundenDaten_Typ& gast) {
    // Stops above 1 because slot 1 is always in use. If only slot 5 has a date, the loop checks
    // slots 30 down to 6 and then returns 5.
    for (int i = 30; i > 1; --i)
        if (Buchung_belegt(gast, i)) return i;
    return 1;
}

}  // namespace bw
