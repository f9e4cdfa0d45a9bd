#pragma once

// Keys for new records: the keys a file holds, whether a key is free, and a batch of free keys
// in the order the clock would give them.

#include <QtGlobal>
#include <optional>
#include <vector>

namespace bw {

// The keys a file holds. Sorted on first use, so that building a list that never hands out a
// key does not pay for it.
class Belegte_Schluessel {
public:
    Belegte_Schluessel() = default;
    explicit Belegte_Schluessel(std::vector<qint32> schluessel) { setzen(std::move(schluessel)); }

    void setzen(std::vector<qint32> schluessel);
    // A key may be handed out: it is not 0 (which means "none" in a booking) and not held.
    bool frei(qint32 key) const;
    void eintragen(qint32 key);
    // Takes one occurrence of the key out, when there is one.
    void austragen(qint32 key);
    qsizetype anzahl() const { return static_cast<qsizetype>(schluessel_.size()); }

private:
    void sortieren() const;

    mutable std::vector<qint32> schluessel_;
    mutable bool sortiert_ = true;
};

// Up to this many readings of the clock are tried for one new key; a clock that stands still
// could otherwise repeat a taken key for ever.
constexpr int Schluessel_Versuche = 100000;

// `anzahl` keys for new records: the keys the clock gives at jetzt, jetzt + 1 ms, jetzt + 2 ms,
// …, leaving out 0, the keys in use and keys already taken for this batch. None when they are
// not found within `versuche` steps (by default enough for every key in use to lie on the way).
std::optional<std::vector<qint32>> Freie_Schluessel(double jetzt, qsizetype anzahl,
                                                    const Belegte_Schluessel& belegt,
                                                    qsizetype versuche = -1);

}  // namespace bw
