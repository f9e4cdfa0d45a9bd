#include "storage/schluessel.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "records/satz_grundlagen.h"

namespace bw {

void Belegte_Schluessel::setzen(std::vector<qint32> schluessel) {
    schluessel_ = std::move(schluessel);
    sortiert_ = false;
}

void Belegte_Schluessel::sortieren() const {
    if (sortiert_) return;
    std::sort(schluessel_.begin(), schluessel_.end());
    sortiert_ = true;
}

bool Belegte_Schluessel::frei(qint32 key) const {
    if (key == 0) return false;
    sortieren();
    return !std::binary_search(schluessel_.begin(), schluessel_.end(), key);
}

void Belegte_Schluessel::eintragen(qint32 key) {
    if (!sortiert_) {
        schluessel_.push_back(key);
        return;
    }
    schluessel_.insert(std::lower_bound(schluessel_.begin(), schluessel_.end(), key), key);
}

void Belegte_Schluessel::austragen(qint32 key) {
    if (!sortiert_) {
        const auto it = std::find(schluessel_.begin(), schluessel_.end(), key);
        if (it != schluessel_.end()) schluessel_.erase(it);
        return;
    }
    const auto it = std::lower_bound(schluessel_.begin(), schluessel_.end(), key);
    if (it != schluessel_.end() && *it == key) schluessel_.erase(it);
}

std::optional<std::vector<qint32>> Freie_Schluessel(double jetzt, qsizetype anzahl,
                                                    const Belegte_Schluessel& belegt, qsizetype versuche) {
    if (anzahl <= 0) return std::vector<qint32>{};
    // Every key in use and every key of the batch itself may lie on the way once, and the
    // formula repeats itself every 8.64 seconds.
    if (versuche < 0) versuche = 2 * anzahl + belegt.anzahl() + Schluessel_Versuche;
    // The clock's reading k milliseconds later: whole days plus milliseconds of the day, computed
    // as the clock computes it, so that a key here is the very key a reading would give.
    constexpr qint64 ms_pro_Tag = 86400000;
    double tag = std::floor(jetzt);
    qint64 ms = std::llround((jetzt - tag) * static_cast<double>(ms_pro_Tag));
    std::vector<qint32> neu;
    neu.reserve(static_cast<std::size_t>(anzahl));
    std::unordered_set<qint32> vergeben;
    vergeben.reserve(static_cast<std::size_t>(anzahl));
    for (qsizetype schritt = 0; schritt < versuche; ++schritt, ++ms) {
        if (ms >= ms_pro_Tag) {
            tag += 1;
            ms -= ms_pro_Tag;
        }
        const qint32 key =
            Schluessel_aus_Zeit(tag + static_cast<double>(ms) / static_cast<double>(ms_pro_Tag));
        if (!belegt.frei(key) || !vergeben.insert(key).second) continue;
        neu.push_back(key);
        if (static_cast<qsizetype>(neu.size()) == anzahl) return neu;
    }
    return std::nullopt;
}

}  // namespace bw
