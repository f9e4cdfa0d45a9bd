#pragma once

// The conversion run: the guests of a file of the older layout are appended to a guest file of
// the current layout, each with a fresh key. The source is only read. Everything the user is
// told or asked goes through Meldungen_aktuell().

#include <QString>
#include <QtGlobal>

namespace bw {

struct Umsetzung_Ergebnis {
    enum class Stand {
        Umgesetzt,      // every guest of the source is in the target (appended or already there)
        Keine_Gaeste,   // the source holds only its header record; nothing written
        Abgelehnt,      // source or target unusable, or no keys; nothing written
        Abgebrochen,    // the user said No; nothing written
        Schreibfehler,  // stopped part way; `uebernommen` guests are in the target, no partial record
    };
    Stand stand = Stand::Abgelehnt;
    qint64 gaeste = 0;         // guests in the source (0 when it was refused)
    qint64 uebernommen = 0;    // guests appended to the target
    qint64 uebersprungen = 0;  // guests left out because the target already holds them
    QString text;              // one line for the window
};

// Where the import writes its file.
QString Standard_Quelle();
// The guest file of the current settings, loaded as the main program loads them; the guest
// file of a new installation when they cannot be loaded.
QString Standard_Ziel();

// File-dialog filters of source and target.
QString Quelle_Filter();
QString Ziel_Filter();

// Appends the guests of `quelle` (older layout) to `ziel` (current layout); both paths in
// Windows form or as host paths. Only regular files are opened. A missing target is created
// with its header record, an empty one gets it first; an existing one is written only after the
// user said Yes. The run holds the lock of the target's directory (Datensperre) and refuses
// when another program holds it. Guests the target already holds (Gast_Merkmale) are named
// and, unless the user says No, left out. A failed append cuts the file back to its size
// before that record.
Umsetzung_Ergebnis Gaeste_umsetzen(const QString& quelle, const QString& ziel);

// "1 Gast", "2 Gäste".
QString Gaeste_Anzahl_Text(qint64 anzahl);

}  // namespace bw
