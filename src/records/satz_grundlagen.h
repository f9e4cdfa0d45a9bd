#pragma once

// Building blocks of every record layout. Every record struct is the file format and the
// working copy at once: members lie at the stored offsets (natural alignment, explicit gaps),
// so reading and writing a record is a copy of its bytes and foreign reserved bytes survive
// unchanged. Arrays are 0-based: element 0 is entry 1 as the program counts.

#include <QString>
#include <QtGlobal>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "platform/uhr.h"
#include "records/kurztext.h"

namespace bw {

static_assert(std::endian::native == std::endian::little, "the record files are little-endian");

// Stored Boolean: one byte, 0 or 1. Any other byte of a foreign file reads as true.
struct Boolean {
    quint8 Wert;

    constexpr operator bool() const noexcept { return Wert != 0; }
    constexpr Boolean& operator=(bool b) noexcept {
        Wert = b ? 1 : 0;
        return *this;
    }
};
static_assert(sizeof(Boolean) == 1);

using Char = char16_t;  // one UTF-16 code unit, 0 when empty

struct Key_Typ_Rec {
    quint16 Potent_RecNr;
    quint8 Luecke_2[2];
    qint32 ID_Nr;
};

constexpr qint32 Kopfsatz_Schluessel = 1234567;

// The key a record gets at the time t (day count with the time of day as fraction): the
// fraction of fraction(t) x 10000, times 10^9. It runs through 0 .. 999 999 999 every
// 8.64 seconds; one millisecond moves it by about 115 741.
inline qint32 Schluessel_aus_Zeit(double t) {
    const double tag = t - std::trunc(t);
    const double x = tag * 10000.0;
    return static_cast<qint32>(std::trunc((x - std::trunc(x)) * 1000000000.0));
}

// Fills a record with zero bytes.
template <typename T>
void Nullen(T& satz) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(static_cast<void*>(&satz), 0, sizeof(T));
}

// Sets Erzeugung and Aenderung of a record (or of its key part) to now.
template <typename T>
void Zeiten_setzen(T& satz) {
    const double jetzt = Jetzt();
    satz.Erzeugung = jetzt;
    satz.Aenderung = jetzt;
}

// ---------------------------------------------------------------- layout proofs

// Every record header checks the sizes and offsets of its structs with these.
#define BW_OFFSET(T, feld, wert) static_assert(offsetof(T, feld) == (wert), #T "::" #feld)

template <typename T>
constexpr bool Satz_tauglich = std::is_standard_layout_v<T>&& std::is_trivially_copyable_v<T>&&
    std::is_trivially_default_constructible_v<T>;

static_assert(sizeof(Kurztext<30>) == 31 && alignof(Kurztext<30>) == 1);

static_assert(sizeof(Key_Typ_Rec) == 8);
BW_OFFSET(Key_Typ_Rec, ID_Nr, 4);

}  // namespace bw
