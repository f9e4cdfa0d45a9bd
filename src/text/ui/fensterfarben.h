#pragma once

// The colours of the program's windows, each value once. A colour that carries a meaning (the
// input mode, the display mode, captions, lamps) is used under its role name; decoration uses
// the colour names. Shades that look alike but differ are kept apart on purpose: each window
// keeps exactly the colour it has always shown.

#include <QColor>

namespace bw::Fensterfarben {

// Colours by name.
inline constexpr QColor Weiss{255, 255, 255};
inline constexpr QColor Schwarz{0, 0, 0};
inline constexpr QColor Rot{255, 0, 0};
inline constexpr QColor Warnrot{192, 0, 0};
inline constexpr QColor Dunkelrot{136, 0, 0};
inline constexpr QColor Kastanie{128, 0, 0};
inline constexpr QColor Fuchsia{255, 0, 255};
inline constexpr QColor Gelb{255, 255, 0};
inline constexpr QColor Hellgruen{0, 255, 0};
inline constexpr QColor Lampengruen{0, 192, 0};
inline constexpr QColor Blattgruen{0, 136, 0};
inline constexpr QColor Gruen{0, 128, 0};
inline constexpr QColor Blau{0, 0, 255};
inline constexpr QColor Navy{0, 0, 128};
inline constexpr QColor Hellblau{204, 232, 255};
inline constexpr QColor Honigtau{246, 252, 240};
inline constexpr QColor Creme{255, 251, 240};
inline constexpr QColor Leinen{238, 238, 224};
inline constexpr QColor Grau_240{240, 240, 240};
inline constexpr QColor Grau_238{238, 238, 238};
inline constexpr QColor Grau_221{221, 221, 221};
inline constexpr QColor Grau_204{204, 204, 204};
inline constexpr QColor Silber{192, 192, 192};
inline constexpr QColor Grau{128, 128, 128};

// Roles.
// The main window and the fields of a mask while it takes input; the input captions.
inline constexpr QColor Eingabemodus = Rot;
// Captions and frames of a mask in display mode.
inline constexpr QColor Anzeigemodus = Gruen;
// Captions, headings and hints.
inline constexpr QColor Beschriftung = Navy;
// Stored texts in display mode and empty fields.
inline constexpr QColor Feldtext = Kastanie;
// Ground of fields that show stored texts.
inline constexpr QColor Feldgrund = Creme;
// Controls that are switched off.
inline constexpr QColor Gesperrt = Silber;
// The lamps of the filter dialog.
inline constexpr QColor Lampe_rot = Rot;
inline constexpr QColor Lampe_gelb = Gelb;
inline constexpr QColor Lampe_gruen = Lampengruen;

}  // namespace bw::Fensterfarben
