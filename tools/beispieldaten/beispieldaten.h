#pragma once

// Writes realistic example files through the program's own storage code: apartments with
// season tables, guests with several bookings each. Used by the benchmarks and by the tool.

namespace bw {

class Speicher;

struct Beispielumfang {
    int fewos = 20;
    int gaeste = 500;
    int buchungen_je_gast = 3;
    unsigned saat = 1;
};

// Appends the apartments and guests to the files of the file set in use (creating them).
// Returns false when a record could not be stored.
bool Beispieldaten_schreiben(Speicher& speicher, const Beispielumfang& umfang);

}  // namespace bw
