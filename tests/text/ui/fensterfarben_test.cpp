#include "text/ui/fensterfarben.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

struct Fensterfarbe_Fall {
    const char* name;
    QColor farbe;
    QRgb wert;  // what the windows showed before they shared one palette
};

// Every colour with the exact value its windows have always used; a changed value here is a
// visible change somewhere.
const Fensterfarbe_Fall faelle[] = {
    {"Weiss", Fensterfarben::Weiss, 0xFFFFFF},
    {"Schwarz", Fensterfarben::Schwarz, 0x000000},
    {"Rot", Fensterfarben::Rot, 0xFF0000},
    {"Warnrot", Fensterfarben::Warnrot, 0xC00000},
    {"Dunkelrot", Fensterfarben::Dunkelrot, 0x880000},
    {"Kastanie", Fensterfarben::Kastanie, 0x800000},
    {"Fuchsia", Fensterfarben::Fuchsia, 0xFF00FF},
    {"Gelb", Fensterfarben::Gelb, 0xFFFF00},
    {"Hellgruen", Fensterfarben::Hellgruen, 0x00FF00},
    {"Lampengruen", Fensterfarben::Lampengruen, 0x00C000},
    {"Blattgruen", Fensterfarben::Blattgruen, 0x008800},
    {"Gruen", Fensterfarben::Gruen, 0x008000},
    {"Blau", Fensterfarben::Blau, 0x0000FF},
    {"Navy", Fensterfarben::Navy, 0x000080},
    {"Hellblau", Fensterfarben::Hellblau, 0xCCE8FF},
    {"Honigtau", Fensterfarben::Honigtau, 0xF6FCF0},
    {"Creme", Fensterfarben::Creme, 0xFFFBF0},
    {"Leinen", Fensterfarben::Leinen, 0xEEEEE0},
    {"Grau_240", Fensterfarben::Grau_240, 0xF0F0F0},
    {"Grau_238", Fensterfarben::Grau_238, 0xEEEEEE},
    {"Grau_221", Fensterfarben::Grau_221, 0xDDDDDD},
    {"Grau_204", Fensterfarben::Grau_204, 0xCCCCCC},
    {"Silber", Fensterfarben::Silber, 0xC0C0C0},
    {"Grau", Fensterfarben::Grau, 0x808080},
    {"Eingabemodus", Fensterfarben::Eingabemodus, 0xFF0000},
    {"Anzeigemodus", Fensterfarben::Anzeigemodus, 0x008000},
    {"Beschriftung", Fensterfarben::Beschriftung, 0x000080},
    {"Feldtext", Fensterfarben::Feldtext, 0x800000},
    {"Feldgrund", Fensterfarben::Feldgrund, 0xFFFBF0},
    {"Gesperrt", Fensterfarben::Gesperrt, 0xC0C0C0},
    {"Lampe_rot", Fensterfarben::Lampe_rot, 0xFF0000},
    {"Lampe_gelb", Fensterfarben::Lampe_gelb, 0xFFFF00},
    {"Lampe_gruen", Fensterfarben::Lampe_gruen, 0x00C000},
};

TEST(Fensterfarben, JedeFarbeBehaeltIhrenWert) {
    for (const Fensterfarbe_Fall& f : faelle) {
        EXPECT_TRUE(f.farbe.isValid()) << f.name;
        EXPECT_EQ(f.farbe, f.farbe.toRgb()) << f.name;  // held as plain RGB, not converted
        EXPECT_EQ(f.farbe.rgba(), qRgba(qRed(f.wert), qGreen(f.wert), qBlue(f.wert), 255)) << f.name;
    }
}

// The palette equals the Qt colours some windows named before, so a comparison of a shown colour
// with the palette gives the same answer as before.
TEST(Fensterfarben, GleichDenFrueherenQtFarben) {
    EXPECT_EQ(Fensterfarben::Rot, QColor(Qt::red));
    EXPECT_EQ(Fensterfarben::Blau, QColor(Qt::blue));
    EXPECT_EQ(Fensterfarben::Weiss, QColor(Qt::white));
    EXPECT_EQ(Fensterfarben::Schwarz, QColor(Qt::black));
    EXPECT_EQ(Fensterfarben::Navy, QColor(Qt::darkBlue));
    EXPECT_EQ(Fensterfarben::Grau, QColor(Qt::darkGray));
    EXPECT_EQ(Fensterfarben::Silber, QColor(Qt::lightGray));
}

}  // namespace
}  // namespace bw
