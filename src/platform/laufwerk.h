#pragma once

#include <QString>

namespace bw {

// Paths are kept in their Windows form ("C:\Belegwerk_Files\Daten") in records and on
// screen; only when a file is touched is the text mapped to a path of this host.
// "C:\" is $BELEGWERK_DRIVE_C (or the home directory), another drive X is
// $BELEGWERK_DRIVE_X (or <home>/Laufwerk_X); a path beginning with "/" stays as it is.
QString Host_Pfad(const QString& pfad);

// A path as a message names it: as stored, followed by " (" host path ")" when this host keeps
// the file elsewhere, so that the user can find it ("C:\Belegwerk_Files\Daten
// (/home/anna/Belegwerk_Files/Daten)"). An empty path stays empty.
QString Pfad_fuer_Meldung(const QString& pfad);
// Only the part in brackets, with its leading blank; empty when there is none.
QString Hostpfad_Zusatz(const QString& pfad);

}  // namespace bw

namespace bw {

// The reverse of Host_Pfad: a host path below a mapped drive root in its Windows form
// ("C:\Belegwerk_Files\Daten"); any other path is returned as it is.
QString Windows_Pfad(const QString& host_pfad);

}  // namespace bw
