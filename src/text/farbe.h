#pragma once

#include <QtGlobal>

namespace bw {

// A colour as red, green and blue. Stored colours use 0x00BBGGRR (red in the low byte);
// 0xRRGGBB is the usual order elsewhere.
struct Farbe {
    quint8 rot = 0;
    quint8 gruen = 0;
    quint8 blau = 0;

    constexpr quint32 bgr() const { return quint32(blau) << 16 | quint32(gruen) << 8 | rot; }
    constexpr quint32 rgb() const { return quint32(rot) << 16 | quint32(gruen) << 8 | blau; }
    static constexpr Farbe aus_bgr(quint32 wert) {
        return {quint8(wert & 0xFF), quint8(wert >> 8 & 0xFF), quint8(wert >> 16 & 0xFF)};
    }
    static constexpr Farbe aus_rgb(quint32 wert) {
        return {quint8(wert >> 16 & 0xFF), quint8(wert >> 8 & 0xFF), quint8(wert & 0xFF)};
    }
    friend constexpr bool operator==(const Farbe&, const Farbe&) = default;
};

}  // namespace bw
