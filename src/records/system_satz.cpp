/*
 * Builds the settings header record; unlike the guest header, it sets no key, only Vers_Nr.
 */
#include "records/system_satz.h"

namespace bw {

void Kopfsatz_bilden(System_File_Rec_Typ& satz) {
    Nullen(satz);
    Zeiten_setzen(satz);
    satz.Vers_Nr.setzen(Formattext_System());
}

}  // namespace bw
