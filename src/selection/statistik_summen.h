#pragma once

// The sums the statistics collect over the bookings of an output run; they travel in the
// filter record.

#include <QtGlobal>

namespace bw {

// Person counts; 16 bits each, wrapping at 65536.
struct Statistik_Summe_Pers_Typ {
    quint16 Gr_Erw = 0;
    quint16 Gr_Kind = 0;
    quint16 Gr_C = 0;
    quint16 Gr_D = 0;
    quint16 Gr_E = 0;
    quint16 Gr_F = 0;
    quint16 Gr_G = 0;
    quint16 Frei = 0;
    quint16 GSumme = 0;  // all eight groups
};

struct Statistik_SummenRec_Typ {
    bool Select = false;
    double TimeStamp = 0;  // date-time, set when the statistics window opens
    Statistik_Summe_Pers_Typ SPers;
    double Teilmiete = 0;
    double Diff_1te_Nacht = 0;
    double Rabatt_Eur = 0;
    double Ges__Miete = 0;
    double Zuschlag = 0;
    double Kurtaxe = 0;
    double Ges_Kosten = 0;
    double Anzahlung__1 = 0;
    double Anzahlung_2 = 0;
    double RestZahlung = 0;
    double Anz_1_bezahlt = 0;
    double Anz_2_bezahlt = 0;
    double Rest_bezahlt = 0;
    double Anz_1_offen = 0;
    double Anz_2_offen = 0;
    double Rest_offen = 0;
    quint16 GesNaechte = 0;
    quint16 GesMietungen = 0;
    quint16 Anz_Zuschlaege = 0;  // bookings with extras above 0
};

}  // namespace bw
