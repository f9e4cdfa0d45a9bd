#pragma once

// The five file kinds of the program in one table: name, extension and record size; paths of a
// file set; header records by kind number.

#include <QByteArray>
#include <QList>
#include <QString>

#include "records/records.h"

namespace bw {

// File kinds 0..4.
enum Dateiart : int {
    Art_Fewo = 0,     // "Ferienwohnungendatei"
    Art_Gast = 1,     // "Gastdatei"
    Art_System = 2,   // "Organisationsdatei"
    Art_Ferien = 3,   // "Termin- u. Feriendatei"
    Art_Drucker = 4,  // "Druvorgabendatei"
};
constexpr int Anzahl_Dateiarten = 5;

// Record numbers are Words: a file holds at most this many records.
constexpr qint64 Hoechste_Satzanzahl = 65535;
// The guest lists show at most this many records (header included); a guest beyond could be
// written but never shown, so no new guest is stored in a file that holds as many.
constexpr qint64 Hoechste_Gastsaetze = 50001;

// Where key, record number and time stamps lie says `Satzart<T>` in storage/satzarchiv.h.
struct Dateiart_Daten {
    const char16_t* name;
    const char16_t* erweiterung;  // with the dot
    int satzgroesse;
};

inline bool Gueltige_Art(int art) { return art >= 0 && art < Anzahl_Dateiarten; }

// The row of a kind; only for valid kinds.
const Dateiart_Daten& Dateiart_Tabelle(int art);

// Directory (Windows form, as the settings hold it) and file name with extension of a kind
// in the file set in use.
QString Dateiart_Verzeichnis(const System_File_Rec_Typ& vorgaben, int art);
QString Dateiart_Dateiname(const System_File_Rec_Typ& vorgaben, int art);
// Directory, one backslash, file name.
QString Dateiart_Pfad(const System_File_Rec_Typ& vorgaben, int art);

// The data directory of a new installation.
QString Standard_Datenverzeichnis();
// The serial-letter directory of a new installation.
QString Standard_Seriendateiverzeichnis();
// The file set a new installation starts with: apartment and guest file in `daten_pfad`, the
// settings file in the system directory, the standard names, time stamps `jetzt`.
void Standard_Dateisatz_setzen(Datei_Rec_Typ& d, const QString& daten_pfad, double jetzt);

// An absolute path in Windows form ("C:\Belegwerk_Files\System") or of this host ("/..."),
// without characters a file system refuses.
bool Gueltiger_absoluter_Pfad(const QString& pfad);
// A file name without directory parts, control or forbidden characters.
bool Gueltiger_Dateiname(const QString& name);
// Replaces a stored own directory or name of the settings file that is not valid by the
// defaults, so that the settings are never written to a path taken from a damaged file.
// True when something was replaced.
bool Vorgaben_Pfad_berichtigen(System_File_Rec_Typ& vorgaben);

// A stored path or name that was not valid and what took its place.
struct Pfad_Ersetzung {
    QString alt;
    QString neu;
};
// The same rule for every stored directory and file name of the file set in use, of the three
// stored file sets (where they hold something) and the serial-letter directory: what is not a
// valid absolute path or file name is replaced by the default, so that no file is ever read or
// created outside the drive it belongs to. The own path of the settings file comes first.
QList<Pfad_Ersetzung> Gespeicherte_Pfade_berichtigen(System_File_Rec_Typ& vorgaben);

// The header record a new file of the kind starts with.
QByteArray Dateiart_Kopfsatz(int art);
// Whether the first record of a data file (apartments, guests, holidays) is a header record of
// its kind: the header key and format text where the kind has them, no year or group for the
// holiday file. Files are still accepted by their record size; a foreign header is only told.
// `satz` holds a whole record of the kind.
bool Kopfsatz_gueltig(int art, const char* satz);
// The text that says what the header record of a kind holds, for the notice.
QString Kopfsatz_Beschreibung(int art);

}  // namespace bw
