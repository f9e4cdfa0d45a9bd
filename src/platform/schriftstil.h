#pragma once

#include <QtGlobal>

namespace bw {

// Font styles as bits, the same bits the printer record stores and the calendar grids use.
enum Schriftstil : quint8 {
    Stil_Fett = 1,
    Stil_Kursiv = 2,
    Stil_Unterstrichen = 4,
    Stil_Durchgestrichen = 8
};

}  // namespace bw
