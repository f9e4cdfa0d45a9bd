#pragma once

// The masks that have an input mode of their own in the main window.

namespace bw {

enum class Maske { FEWO, GAST, Vorgaben };

}  // namespace bw
