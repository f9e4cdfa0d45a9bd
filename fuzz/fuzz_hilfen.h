#pragma once

// Shared pieces of the fuzz targets: the input as text and as raw numbers, and the check that
// stops a run with the broken rule and the values that broke it.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bw::fuzz {

// The input as text: UTF-8, or UTF-16 (little-endian) behind a leading 0xFF byte, so that
// lone surrogates and every other code unit can be reached as well.
inline QString Text_aus(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse > 0 && daten[0] == 0xFF) {
        QString text;
        for (std::size_t i = 1; i + 1 < groesse; i += 2)
            text += QChar(static_cast<char16_t>(daten[i] | (daten[i + 1] << 8)));
        return text;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
}

// The bytes from `ab` read as a value; bytes behind the end of the input count as zero.
template <typename T>
T Roh(const std::uint8_t* daten, std::size_t groesse, std::size_t ab) {
    unsigned char bytes[sizeof(T)] = {};
    for (std::size_t i = 0; i < sizeof(T) && ab + i < groesse; ++i) bytes[i] = daten[ab + i];
    T wert;
    std::memcpy(&wert, bytes, sizeof(T));
    return wert;
}

// A text in quotes with every code unit outside printable ASCII as \uXXXX.
inline QString Zeigen(const QString& text) {
    QString aus = QStringLiteral("\"");
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\' && c != u'"')
            aus += c;
        else
            aus += QStringLiteral("\\u") + QString::number(c.unicode(), 16).rightJustified(4, u'0');
    }
    return aus + u'"';
}

inline QString Zahl(double wert) { return QString::number(wert, 'g', 17); }

[[noreturn]] inline void Verletzt(const char* regel, const QString& werte, const char* datei, int zeile) {
    std::fprintf(stderr, "\n%s:%d: rule broken: %s\n  %s\n", datei, zeile, regel, qUtf8Printable(werte));
    std::abort();
}

}  // namespace bw::fuzz

// Stops the run when the rule does not hold; `werte` (a QString) is built only then.
#define BW_PRUEFEN(regel, werte)                                                 \
    do {                                                                         \
        if (!(regel)) ::bw::fuzz::Verletzt(#regel, (werte), __FILE__, __LINE__); \
    } while (0)
