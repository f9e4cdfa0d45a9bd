#pragma once

// Start and end of a run of the main program, without windows: the settings and printer
// files are read at start and written at the end.

#include <QString>

namespace bw {

class Ablage;
class Datensperre;
class Programmsperre;
class Speicher;

// Clears the whole working state and sets the default settings.
void Vorgaben_zuruecksetzen(Speicher& speicher);

// Defaults, then the settings file (or the notice that the defaults are used; a damaged file is
// copied aside first, a pipe or other non-file in its place is never written), the check of every
// stored path, then the printer settings (a damaged printer file is copied aside as well). With a
// lock: false, after telling the user, when another program holds the files of this
// installation; with a data lock the same for the directory of the guest file in use. With a
// store, its database in the system directory is opened last; one that cannot be opened is
// shown once as a warning with path and reason, and the run goes on without it.
bool Programm_starten(Speicher& speicher, Programmsperre* sperre = nullptr,
                      Datensperre* datensperre = nullptr, Ablage* ablage = nullptr);

// The database of the store in the system directory of the file set in use (Windows form).
QString Ablage_Pfad(const Speicher& speicher);

// Writes the settings file as at the end of a run (the options as 0 or 1, the format text of
// this version), also whenever settings are confirmed. A failure is shown with path and reason.
bool Vorgaben_schreiben(Speicher& speicher);

// Writes the settings file and, when the user wants it, the printer file. A file that cannot
// be written is shown with its path and the reason. True when every file was written.
bool Programm_beenden(Speicher& speicher);

}  // namespace bw
