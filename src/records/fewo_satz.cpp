/*
 * Builds the apartment header record and maps the 1-based year and price-group numbers onto the
 * 0-based arrays.
 */
#include "records/fewo_satz.h"

namespace bw {

void Kopfsatz_bilden(Haus_Fewo_DatenRec_Typ& satz) {
    Nullen(satz);
    Zeiten_setzen(satz);
    // Written after Nullen, because zeroing later would clear the header key.
    satz.FeWo_Key = Kopfsatz_Schluessel;
    // The header keeps the format text in the owner's SteuerNr field.
    satz.Eigentuemer.SteuerNr.setzen(Formattext_Fewo());
}

Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& Jahrsatz(Haus_Fewo_DatenRec_Typ& fewo, int j) {
    // For example, j = 1 gives JahrArray[0] and j = 21 gives JahrArray[20].
    Q_ASSERT(j >= 1 && j <= 21);
    return fewo.PreisGruppe.JahrArray[j - 1];
}

const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& Jahrsatz(const Haus_Fewo_DatenRec_Typ& fewo, int j) {
    Q_ASSERT(j >= 1 && j <= 21);
    return fewo.PreisGruppe.JahrArray[j - 1];
}

PGr_Zeile_Typ& Preisgruppe(Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& jahr, int g) {
    Q_ASSERT(g >= 1 && g <= 15);
    return jahr.PGr[g - 1];
}

const PGr_Zeile_Typ& Preisgruppe(const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& jahr, int g) {
    Q_ASSERT(g >= 1 && g <= 15);
    return jahr.PGr[g - 1];
}

}  // namespace bw
