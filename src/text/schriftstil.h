#pragma once

#include "platform/schriftstil.h"

namespace bw {

// Applies a style code of the calendar grids to a style set: 0 plain, 1 not bold, 2 bold added,
// 3 neither bold nor italic, 4 italic instead of bold, 5 bold instead of italic, 6 bold and
// italic added; other codes leave the style.
int Schriftstil_anwenden(int stil, int code);

}  // namespace bw
