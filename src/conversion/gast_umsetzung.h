#pragma once

// One guest of the older layout as a guest record of the current layout.

#include <QtGlobal>

#include "records/gast260_satz.h"
#include "records/gast_satz.h"

namespace bw {

// The current record of an older guest: the address and the one booking (as booking slot 1)
// field by field, texts as their stored Windows-1252 bytes, the apartment's ID as the
// booking's apartment key; every other byte is zero. `recnr` is the record's place in its new
// file, `key` its new key, `jetzt` its Erzeugung and Aenderung.
void Gast_umsetzen(const KundenDaten_260_Typ& alt, quint16 recnr, qint32 key, double jetzt,
                   KundenDaten_Typ& neu);

}  // namespace bw
