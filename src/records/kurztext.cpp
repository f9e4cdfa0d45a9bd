#include "records/kurztext.h"

namespace bw {

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes without a character keep their C1
// code point, as Windows maps them, so they survive a round trip.
constexpr char16_t Bereich_80_9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char Byte_fuer(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (Bereich_80_9F[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// Byte of the character starting at i; moves i past it.
unsigned char Naechstes_Byte(const QString& text, qsizetype& i) {
    const QChar c = text.at(i++);
    if (c.isHighSurrogate() && i < text.size() && text.at(i).isLowSurrogate()) {
        ++i;
        return '?';
    }
    if (c.isSurrogate()) return '?';
    return static_cast<unsigned char>(Byte_fuer(c.unicode()));
}

}  // namespace

int Windows1252_vergleichen(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const unsigned char x = Naechstes_Byte(a, i);
        const unsigned char y = Naechstes_Byte(b, j);
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

QByteArray Windows1252_kodieren(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) bytes.append(static_cast<char>(Naechstes_Byte(text, i)));
    return bytes;
}

QString Windows1252_dekodieren(const char* daten, qsizetype laenge) {
    QString text;
    text.resize(laenge);
    QChar* ziel = text.data();
    for (qsizetype i = 0; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(daten[i]);
        ziel[i] = (b >= 0x80 && b <= 0x9F) ? QChar(Bereich_80_9F[b - 0x80]) : QChar(static_cast<char16_t>(b));
    }
    return text;
}

}  // namespace bw
