/*
 * Reads the apartment and guest files in blocks into index lists and collects every filled booking
 * slot of each guest record into the occupancy list. The index lists are then sorted by name while
 * position 0, the first record, keeps its place. Fields are copied out of the raw record bytes by
 * their offsets in the record types. Key lookups scan the apartment list from the end, and every
 * lookup treats position 0 as no entry.
 */
#include "storage/listen.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "records/records.h"
#include "storage/dateiarten.h"
#include "storage/record_file.h"

namespace bw {

namespace {

// A stored name field longer than 25 characters is cut to 25.
template <typename Text>
QString Gekuerzt_aus(const char* satz, std::size_t offset) {
    // One byte is one character in Windows-1252: only the first 25 are decoded.
    const auto laenge = static_cast<quint8>(satz[offset]);
    // The smallest of the stored length byte, the field's capacity without its length byte, and
    // 25. A length byte of 40 in a 31-byte field gives min(40, 30, 25) = 25; a length byte of 12
    // gives 12.
    const int n = std::min<int>({laenge, static_cast<int>(sizeof(Text)) - 1, 25});
    return Windows1252_dekodieren(satz + offset + 1, n);
}

template <typename T>
T Wert_aus(const char* satz, std::size_t offset) {
    T wert;
    // memcpy reads a field at any offset, aligned or not, without breaking aliasing rules.
    std::memcpy(&wert, satz + offset, sizeof wert);
    return wert;
}

// Ascending quicksort over positions 1..n-1 with a middle pivot, as the lists have always
// been sorted; keys and entries are swapped together. The smaller part is sorted by
// recursion and the larger one in the loop, which keeps the stack shallow without
// changing the result.
template <typename Eintrag>
void Quicksort(std::vector<QString>& keys, std::vector<Eintrag>& liste, qsizetype l, qsizetype r) {
    while (l < r) {
        qsizetype i = l;
        qsizetype j = r;
        const QString pivot = keys[static_cast<std::size_t>((l + r) / 2)];
        do {
            while (QString::compare(keys[static_cast<std::size_t>(i)], pivot, Qt::CaseSensitive) < 0) ++i;
            while (QString::compare(pivot, keys[static_cast<std::size_t>(j)], Qt::CaseSensitive) < 0) --j;
            // Equal keys are swapped too and both indices move on, so a run of equal names cannot
            // stop the scan.
            if (i <= j) {
                std::swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(j)]);
                std::swap(liste[static_cast<std::size_t>(i)], liste[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j) Quicksort(keys, liste, l, j);
            l = i;
        } else {
            if (i < r) Quicksort(keys, liste, i, r);
            r = j;
        }
    }
}

template <typename Eintrag, typename Schluessel_Fn>
void Liste_sortieren(std::vector<Eintrag>& liste, Schluessel_Fn schluessel) {
    // With fewer than three entries, at most position 1 lies in the sorted range, so nothing can
    // move.
    if (liste.size() < 3) return;
    // Each key is built once, not on every comparison. Keys are swapped together with their
    // entries, so the two vectors stay aligned.
    std::vector<QString> keys;
    keys.reserve(liste.size());
    for (const auto& e : liste) keys.push_back(schluessel(e));
    // Starting at 1 keeps entry 0 in place; r is the last index.
    Quicksort(keys, liste, 1, static_cast<qsizetype>(liste.size()) - 1);
}

}  // namespace

void Listen::leeren() {
    fewo_.clear();
    gast_.clear();
    belegung_.clear();
}

bool Listen::Fewo_aufbauen(RecordFile& datei) {
    fewo_.clear();
    // Record numbers are 16-bit, so a longer file is read only up to that count.
    const qint64 anzahl = std::min(datei.anzahl(), Hoechste_Satzanzahl);
    // Sized first so the callback fills entry n directly; until sorting, entry n holds record n.
    fewo_.resize(static_cast<std::size_t>(anzahl));
    const bool ok = datei.durchlaufen(anzahl, [&](qint64 n, const char* satz) {
        Fewo_ZuordnRec_Typ& e = fewo_[static_cast<std::size_t>(n)];
        e.FeWo_ID = Wert_aus<qint32>(satz, offsetof(Haus_Fewo_DatenRec_Typ, FeWo_Key));
        e.Fewo_RecNr = static_cast<quint16>(n);
        e.HausName = Gekuerzt_aus<decltype(AnschriftenRec_Nur_Fewo_Typ::HausName)>(
            satz, offsetof(Haus_Fewo_DatenRec_Typ, Fewo.HausName));
        e.FewoName = Gekuerzt_aus<decltype(AnschriftenRec_Nur_Fewo_Typ::FewoName)>(
            satz, offsetof(Haus_Fewo_DatenRec_Typ, Fewo.FewoName));
    });
    if (!ok) {
        fewo_.clear();
        return false;
    }
    // The key is the house name followed directly by the apartment name, e.g. "Ahorn" and "1" give
    // "Ahorn1", compared case-sensitively.
    Liste_sortieren(fewo_, [](const Fewo_ZuordnRec_Typ& e) { return e.HausName + e.FewoName; });
    return true;
}

bool Listen::Gast_aufbauen(RecordFile& datei, std::vector<qint32>& schluessel) {
    // The occupancy list comes from the same records, so it is dropped and rebuilt together with
    // the guest list.
    belegung_.clear();
    gast_.clear();
    const qint64 anzahl = std::min(datei.anzahl(), Hoechste_Satzanzahl);
    gast_.resize(static_cast<std::size_t>(anzahl));
    // Room for every slot at once: no copying while the list grows, and pages that stay
    // unused are never touched.
    belegung_.reserve(static_cast<std::size_t>(anzahl) * 30);
    // The schluessel array stays in record order: entry n is the key of record n, even after gast_
    // is sorted.
    schluessel.assign(static_cast<std::size_t>(anzahl), 0);
    const bool ok = datei.durchlaufen(anzahl, [&](qint64 n, const char* satz) {
        const auto key = Wert_aus<qint32>(satz, offsetof(KundenDaten_Typ, Gast__Key));
        // Occupancy entries carry the record number stored in the record, while index entries
        // carry the position n it was read from.
        const auto recnr = Wert_aus<quint16>(satz, offsetof(KundenDaten_Typ, RecNr_Akt));
        schluessel[static_cast<std::size_t>(n)] = key;
        Gast_ZuordnRec__Typ& e = gast_[static_cast<std::size_t>(n)];
        e.Gast_ID = key;
        e.Gast_RecNr = static_cast<quint16>(n);
        e.Gast_Name =
            Gekuerzt_aus<decltype(AnschriftenRec_Gast_Typ::Name)>(satz, offsetof(KundenDaten_Typ, Adr.Name));
        e.Gast_Vorname = Gekuerzt_aus<decltype(AnschriftenRec_Gast_Typ::Vorname)>(
            satz, offsetof(KundenDaten_Typ, Adr.Vorname));
        for (int i = 1; i <= 30; ++i) {
            const char* m = satz + Buchung_Offset(i);
            const auto an = Wert_aus<double>(m, offsetof(Mietzeit_Typ, Anreise));
            const auto ab = Wert_aus<double>(m, offsetof(Mietzeit_Typ, ABreise));
            // A slot with arrival or departure 0 counts as empty and adds no entry, so one guest's
            // bookings follow in ascending slot order with gaps.
            if (an == 0 || ab == 0) continue;
            Belegung_Typ b;
            b.RecNr_Akt = recnr;
            b.Gast__Key = key;
            b.Slot = static_cast<quint8>(i);
            b.Reserve_1 = Wert_aus<quint16>(m, offsetof(Mietzeit_Typ, Reserve_1));
            b.Fewo = Wert_aus<qint32>(m, offsetof(Mietzeit_Typ, Fewo));
            b.Anreise = an;
            b.ABreise = ab;
            b.BStatus = Wert_aus<quint8>(m, offsetof(Mietzeit_Typ, BStatus));
            belegung_.push_back(b);
        }
    });
    // All three are emptied so the caller never sees keys or bookings from a read that broke off.
    if (!ok) {
        gast_.clear();
        belegung_.clear();
        schluessel.clear();
        return false;
    }
    // Sorted by surname alone: first names do not take part, and the quicksort gives guests with
    // equal surnames no guaranteed order.
    Liste_sortieren(gast_, [](const Gast_ZuordnRec__Typ& e) { return e.Gast_Name; });
    return true;
}

qint32 Listen::Fewo_Key_an_Position(int pos) const {
    if (pos <= 0 || pos >= static_cast<int>(fewo_.size())) return 0;
    return fewo_[static_cast<std::size_t>(pos)].FeWo_ID;
}

int Listen::Fewo_Position_von_Key(qint32 key) const {
    // Scans downward, so with a duplicate key the highest position wins. It stops at 1, so
    // position 0 never matches.
    for (int pos = static_cast<int>(fewo_.size()) - 1; pos >= 1; --pos)
        if (fewo_[static_cast<std::size_t>(pos)].FeWo_ID == key) return pos;
    return 0;
}

Fewo_ZuordnRec_Typ Listen::Fewo_Eintrag_von_Key(qint32 key) const {
    const int pos = Fewo_Position_von_Key(key);
    // An unknown key gives a default entry: ID 0 and empty names.
    return pos > 0 ? fewo_[static_cast<std::size_t>(pos)] : Fewo_ZuordnRec_Typ{};
}

QString Listen::Fewo_HausName_von_Key(qint32 key) const { return Fewo_Eintrag_von_Key(key).HausName; }

QString Listen::Fewo_FewoName_von_Key(qint32 key) const { return Fewo_Eintrag_von_Key(key).FewoName; }

QString Listen::Fewo_Haus_und_FewoName_von_Key(qint32 key) const {
    const int pos = Fewo_Position_von_Key(key);
    // An unknown key gives an empty text rather than four lone blanks.
    if (pos == 0) return {};
    const Fewo_ZuordnRec_Typ& e = fewo_[static_cast<std::size_t>(pos)];
    return e.HausName + QStringLiteral("    ") + e.FewoName;
}

quint16 Listen::Gast_RecNr_an_Position(int pos) const {
    const auto groesse = static_cast<qsizetype>(gast_.size());
    // The size minus the header entry counts the guests. A list of 50002 entries gives 50001 >
    // 50000, so every position returns 0.
    if (groesse - 1 > 50000) return 0;
    if (pos <= 0 || pos >= groesse) return 0;
    return gast_[static_cast<std::size_t>(pos)].Gast_RecNr;
}

}  // namespace bw
