/*
 * Builds the holiday header record; its times are kept inside the key.
 */
#include "records/ferien_satz.h"

namespace bw {

void Kopfsatz_bilden(HolyDay_DatRec_Typ& satz) {
    Nullen(satz);
    // The times live in DatRec_Key, so the key is what gets stamped, not the whole record.
    Zeiten_setzen(satz.DatRec_Key);
}

}  // namespace bw
