/*
 * Applies calendar-grid style codes to the bold and italic bits of a style value, keeping other
 * bits.
 */
#include "text/schriftstil.h"

namespace bw {

int Schriftstil_anwenden(int stil, int code) {
    switch (code) {
        case 0:
            // Code 0 clears every bit, not only bold and italic.
            return 0;
        case 1:
            return stil & ~Stil_Fett;
        case 2:
            return stil | Stil_Fett;
        case 3:
            return stil & ~(Stil_Fett | Stil_Kursiv);
        case 4:
            return (stil & ~Stil_Fett) | Stil_Kursiv;
        case 5:
            return (stil & ~Stil_Kursiv) | Stil_Fett;
        case 6:
            return stil | Stil_Fett | Stil_Kursiv;
        default:
            return stil;
    }
}

}  // namespace bw
