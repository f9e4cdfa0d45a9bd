#pragma once

// Start and end of a run of the main program, without windows: the settings and printer
// files are read at start and written at the end.

namespace bw {

class Speicher;

// Clears the whole working state and sets the default settings.
void Vorgaben_zuruecksetzen(Speicher& speicher);

// Defaults, then the settings file (or the notice that the defaults are used), then the
// printer settings.
void Programm_starten(Speicher& speicher);

// Writes the settings file and, when the user wants it, the printer file. A file that cannot
// be written is shown with its path and the reason. True when every file was written.
bool Programm_beenden(Speicher& speicher);

}  // namespace bw
