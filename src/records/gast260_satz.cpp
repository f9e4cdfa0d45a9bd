/*
 * Turns an older-layout guest record into the file's header record using the shared record
 * helpers.
 */
#include "records/gast260_satz.h"

namespace bw {

void Kopfsatz_bilden(KundenDaten_260_Typ& satz) {
    Nullen(satz);
    Zeiten_setzen(satz);
    satz.Gast__Key = Kopfsatz_Schluessel;
    satz.Vorname.setzen(Formattext_Gast_260());
}

}  // namespace bw
