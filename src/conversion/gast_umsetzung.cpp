/*
 * Maps one guest of the older record layout onto the current layout and derives the features by
 * which guests are matched across both layouts. Gast_umsetzen zeroes the target, then copies
 * address and booking fields one by one into booking slot 1, with texts copied byte for byte by
 * Text_kopieren. The two Merkmale overloads read the same five features from either layout, so a
 * source guest can be compared with guests already in the target.
 */
#include "conversion/gast_umsetzung.h"

#include <bit>
#include <cstring>
#include <tuple>

namespace bw {

namespace {

// The stored bytes of a text, without decoding them: a byte the code page leaves undefined
// survives as it is. The rest of the target field stays zero.
template <int N, int M>
void Text_kopieren(const Kurztext<N>& von, Kurztext<M>& nach) {
    static_assert(M >= N, "a current field is at least as wide as the older one");
    // A stored length beyond N, as in a damaged record, is cut to N, so memcpy never reads past
    // the source array. For example, Laenge 200 in a Kurztext<30> copies 30 bytes.
    const int laenge = von.Laenge > N ? N : von.Laenge;
    nach.Laenge = static_cast<quint8>(laenge);
    std::memcpy(nach.Zeichen, von.Zeichen, static_cast<std::size_t>(laenge));
}

// Dates are compared by their bits, not as doubles. 0 is tested first: -0.0 == 0 holds, so both
// map to 0. A NaN fails that test and keeps its bits, so it equals itself, which a double
// comparison would not give.
quint64 Datumswert(double tage) { return tage == 0 ? 0 : std::bit_cast<quint64>(tage); }

}  // namespace

// Lexicographic order over the same five fields that == compares, as std::set needs.
bool operator<(const Gast_Merkmale& a, const Gast_Merkmale& b) {
    return std::tie(a.name, a.vorname, a.geburt, a.anreise, a.fewo) <
           std::tie(b.name, b.vorname, b.geburt, b.anreise, b.fewo);
}

Gast_Merkmale Merkmale(const KundenDaten_Typ& gast) {
    // The current layout is read from booking slot 1, the slot Gast_umsetzen fills.
    const Mietzeit_Typ& b = Buchung(gast, 1);
    return {gast.Adr.Name.bytes(), gast.Adr.Vorname.bytes(), Datumswert(gast.Adr.GeburtsDat),
            Datumswert(b.Anreise), b.Fewo};
}

Gast_Merkmale Merkmale(const KundenDaten_260_Typ& alt) {
    // The older record's apartment ID is used, matching what Gast_umsetzen stores as the booking's
    // apartment key.
    return {alt.Name.bytes(), alt.Vorname.bytes(), Datumswert(alt.GeburtsDat), Datumswert(alt.Anreise),
            alt.Fewo.ID_Nr};
}

void Gast_umsetzen(const KundenDaten_260_Typ& alt, quint16 recnr, qint32 key, double jetzt,
                   KundenDaten_Typ& neu) {
    // Zeroing first keeps every byte not assigned below at zero, also when `neu` still holds an
    // earlier guest.
    Nullen(neu);
    neu.RecNr_Akt = recnr;
    neu.Gast__Key = key;
    neu.Erzeugung = jetzt;
    neu.Aenderung = jetzt;

    AnschriftenRec_Gast_Typ& a = neu.Adr;
    a.Anrede = alt.Anrede;
    a.Titel = alt.Titel;
    Text_kopieren(alt.Vorname, a.Vorname);
    Text_kopieren(alt.Name, a.Name);
    a.GeburtsDat = alt.GeburtsDat;
    Text_kopieren(alt.Strasse, a.Strasse);
    Text_kopieren(alt.Nr, a.Nr);
    Text_kopieren(alt.PLZ, a.PLZ);
    Text_kopieren(alt.Ort, a.Ort);
    Text_kopieren(alt.Mail, a.Mail);
    Text_kopieren(alt.Telefon, a.Telefon);

    Mietzeit_Typ& b = Buchung(neu, 1);
    Text_kopieren(alt.Rechn_Nr, b.Rechn_Nr);
    b.RNr_Datum = alt.RNr_Datum;
    b.GesMiete = alt.GesMiete;
    b.Zuschlag = alt.Zuschlag;
    b.Kurbeitr = alt.Kurbeitr;
    b.GesKosten = alt.GesKosten;
    b.Zahlung_1 = alt.Zahlung_1;
    b.ZahlZiel_1 = alt.ZahlZiel_1;
    b.Eingang_1 = alt.Eingang_1;
    b.Zahlung_2 = alt.Zahlung_2;
    b.ZahlZiel_2 = alt.ZahlZiel_2;
    b.Eingang_2 = alt.Eingang_2;
    b.Restzahlung = alt.Restzahlung;
    b.Ziel_Rest = alt.Ziel_Rest;
    b.Eing_Rest = alt.Eing_Rest;
    Text_kopieren(alt.Bemerkung, b.Bemerkung);
    b.Fewo = alt.Fewo.ID_Nr;
    b.Anreise = alt.Anreise;
    b.ABreise = alt.ABreise;
    b.BStatus = alt.BStatus;
    Text_kopieren(alt.AnmeldeNr, b.AnmeldeNr);
    b.Anz_Erw = alt.Anz_Erw;
    b.Anz_Kind = alt.Anz_Kind;
    b.Anz_Erm = alt.Anz_Erm;
    b.Anz_Gr_D = alt.Anz_Gr_D;
    b.Anz_Gr_E = alt.Anz_Gr_E;
    b.Anz_Frei = alt.Anz_Frei;
}

}  // namespace bw
