#pragma once

// One guest of the older layout as a guest record of the current layout.

#include <QByteArray>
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

// What makes a guest of the target the same guest as one of the source: name, first name, birth
// date, and arrival and apartment key of booking 1. Texts count as their stored bytes, dates as
// their stored values (0 and -0 alike, a damaged NaN like itself). An older guest has the
// features of its conversion.
struct Gast_Merkmale {
    QByteArray name;
    QByteArray vorname;
    quint64 geburt = 0;
    quint64 anreise = 0;
    qint32 fewo = 0;

    friend bool operator==(const Gast_Merkmale&, const Gast_Merkmale&) = default;
    friend bool operator<(const Gast_Merkmale& a, const Gast_Merkmale& b);
};
Gast_Merkmale Merkmale(const KundenDaten_Typ& gast);
Gast_Merkmale Merkmale(const KundenDaten_260_Typ& alt);

}  // namespace bw
