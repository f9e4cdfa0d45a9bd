#pragma once

// Rules of the main window that need no widget: input modes, texts of the start-up
// notice and the tab guard, the entries of the selection boxes, the message panel lines.

#include <QString>
#include <QStringList>

#include "schale/maske.h"

namespace bw {

class Maskenumgebung;
class Reiterseite;

// The three input-mode flags; the settings flag follows a nesting counter because several
// settings groups can be in change mode at once.
class Eingabemodi {
public:
    // Switches a mask's mode; `rot_sichtbar` tells whether the window shows the input
    // colour right now. Returns whether the window is to be painted red afterwards.
    bool setzen(Maske maske, bool an, bool rot_sichtbar);
    bool aktiv(Maske maske) const;
    int Vorgaben_Zaehler() const { return zaehler_; }

private:
    bool fewo_ = false;
    bool gast_ = false;
    bool vorgaben_ = false;
    int zaehler_ = 0;
};

// Path of the settings file named in the start-up notice.
QString Vorgabendatei_Pfad(const QString& system_verzeichnis);
// The notice shown when no settings file could be read at start.
QString Standardvorgaben_Hinweis(const QString& vorgabendatei_pfad);

// Questions of the tab guard.
QString Frage_Maske_nicht_gespeichert();
QString Frage_Vorgaben_nicht_bestaetigt();

// The guard of a mask left in input mode, at a tab change or at the end of the program: it asks
// the mask's question of the tab guard; Yes presses the page's save, No ends the input mode (the
// settings' count down to zero); then the page returns to display mode. A tab change asks Yes/No
// and always goes on (true). The end of the program asks Yes/No/Cancel and stops (false) on
// Cancel, or when the save left the mask in input mode: its input stays for another try.
enum class Waechteranlass { Reiterwechsel, Programmende };
bool Eingabe_verlassen(Maskenumgebung& umgebung, Maske maske, Reiterseite* seite, Waechteranlass anlass);

// OK buttons of the settings groups, in the order the tab guard presses them.
QStringList Vorgaben_OK_Knoepfe();

// Lines of the message panel: split at LF, CR dropped.
QStringList Meldungsfeld_Zeilen(const QString& text);

}  // namespace bw

namespace bw {

// File dialog in `verzeichnis` for "*" + extension; on OK the directory becomes the chosen
// file's directory with a trailing backslash and the name the file name without extension.
// Returns false (both unchanged) on Cancel.
bool Verzeichnis_waehlen(QString& verzeichnis, QString& datei_name, const QString& erweiterung);

}  // namespace bw
