/*
 * Builds the printer header record, zeroing it first so that the times set afterwards are kept.
 */
#include "records/drucker_satz.h"

namespace bw {

void Kopfsatz_bilden(Drucker_Datei_Rec_Typ& satz) {
    Nullen(satz);
    Zeiten_setzen(satz);
}

}  // namespace bw
