#pragma once

// Access to the holiday and event file: one record per year and holiday group behind the
// header record, loaded into and stored from the holiday working copy.

namespace bw {

class Speicher;

struct Ferien_Fund {
    bool gefunden = false;
    int RecNr = 0;  // of the match, else the record count
};

Ferien_Fund Ferien_suchen(Speicher& speicher, int jahr, int gruppe);
// Fills the working copy from the table of the year and group; without one it starts an
// empty table "- - Noch kein Eintrag - -" of that year and group. Without a readable file the
// working copy is all zeros (year 0, group 0), so that the next choice of a table loads again.
Ferien_Fund Ferien_laden(Speicher& speicher, int jahr, int gruppe);
// Overwrites the table of the working copy's year and group, or appends it.
bool Ferien_speichern(Speicher& speicher);
// Creates the file when it does not exist; true when it was created just now.
bool Ferien_Datei_sicherstellen(Speicher& speicher);
// Writes the working copy as record 1 of a file that holds only its header record, created
// and changed now. A failure is shown with the file and the reason.
bool Ferien_ersten_Satz_schreiben(Speicher& speicher);

}  // namespace bw
