#pragma once

// The file set a settings file names, read without writing a byte: the settings themselves,
// and the check of every file of the set (record sizes, header records, cut records, duplicate
// keys, bookings of apartments that do not exist, counts beyond the storage limits).

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bw {

class Speicher;

enum class Befundart {
    Schaden,       // the file is damaged or inconsistent
    Nicht_lesbar,  // the file is missing or cannot be read
    Hinweis,       // worth knowing, no fault (a file the main program makes at start)
};

struct Befund {
    Befundart art;
    QString datei;  // Windows form, as the settings hold it
    QString text;
};

// Exit codes of the command line.
enum Ausgang : int {
    Ausgang_in_Ordnung = 0,
    Ausgang_Schaden = 1,
    Ausgang_nicht_lesbar = 2,
    Ausgang_Aufruf = 3,
    Ausgang_Schreibfehler = 4,
};

// "<path (host path)>: <text>", one line per finding.
QString Befund_Zeile(const Befund& befund);
// Nicht_lesbar before Schaden; hints alone leave the set in order.
int Ausgang_aus_Befunden(const QList<Befund>& befunde);

// Sets the defaults as the main program does, then reads the settings file `pfad` (Windows
// or host form; empty for the default) into the settings of `speicher`. A file that is missing,
// unreadable or too short leaves the defaults; a stored path or name that is not valid is
// replaced by the default, as at program start. What was found comes back.
QList<Befund> Vorgaben_einlesen(Speicher& speicher, const QString& pfad);

// The change protocol the main program writes beside the system files.
QString Protokoll_Pfad();

// Every file of the set the settings of `speicher` name (Windows form), the protocol included.
QStringList Dateisatz_Dateien(const Speicher& speicher, const QString& vorgabendatei);

// Every finding of the file set the settings file `pfad` names, in file order: settings,
// apartments, guests, holidays, printer settings, change protocol.
QList<Befund> Dateisatz_pruefen(const QString& pfad);

// Whether a record file can be read at all: none when it can, else the finding (missing or
// unreadable, with the system's reason). `name` names the kind ("Gastdatei").
std::optional<Befund> Zugang_pruefen(const QString& pfad, const QString& name);

}  // namespace bw
