#pragma once

// Serial-letter output: the 165 export variables of one booking, the header and data lines of
// a variable group, the written form of the separators and the data file of a run.

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "records/records.h"

namespace bw {

class Textdatei;

constexpr int Anzahl_Serienvariablen = 165;
constexpr int Anzahl_Seriengruppen = 16;

enum class Ausgabeziel : quint8 { AusgDatei = 0, nur_Statistik = 1, Liste_u_Statistik = 2, nur_Adressen = 3 };
enum class Grundmenge : quint8 { akt_DSatz = 0, alle_DSaetze = 1 };
enum class Speicherart : quint8 { File_neu = 0, File_AppEnd = 1 };

// The order of one output run.
struct SerFkt_Was_Ausg_Mengentyp {
    Ausgabeziel Ziel = Ausgabeziel::Liste_u_Statistik;
    Grundmenge GMenge = Grundmenge::alle_DSaetze;
    Speicherart StoreArt = Speicherart::File_neu;
};

// Where the values of one booking come from: the current apartment, the guest, the texts the
// guest mask shows for the booking (by objectName) and the year of the season variables.
struct Serienquelle {
    const Haus_Fewo_DatenRec_Typ* fewo = nullptr;
    const KundenDaten_Typ* gast = nullptr;
    std::function<QString(const QString& name)> maske;
    int buchung = 1;
    int jahr = 0;
};

// Value of variable nr (1..165); empty for the unused slots 157..165.
QString Serienvariable_Wert(int nr, const Serienquelle& q);

// The written form of a typed separator: the text itself, or with "#" the single character
// whose Windows-1252 code is the decimal number after the first "#" (leading zeros allowed).
// Not ok for "#" without a number from 0 to 255.
QString Geschriebenes_Trennzeichen(const QString& getippt, bool* ok = nullptr);

// The group in use for a box index: 0 counts as 1.
int Seriengruppe(int box_index);

// Header or data line of group g (1..16): the selected variables in slot order joined by the
// field separator, a blank for an empty first value; with the start and end sequence when
// `mit_sequenzen` (the data file) and without them for the list.
QString Serien_Kopfzeile(const Seriendateien_Vorg_Rec_Typ& s, int g, bool mit_sequenzen);
QString Serien_Datenzeile(const Seriendateien_Vorg_Rec_Typ& s, int g, const Serienquelle& q,
                          bool mit_sequenzen);

// The directory text (the path with one trailing "\") and the file name of group g.
QString Serien_Verzeichnis(const Seriendateien_Vorg_Rec_Typ& s);
QString Serien_Dateiname(const Seriendateien_Vorg_Rec_Typ& s, int g);

// The fields of a list line, split at every whole occurrence of the written separator; an empty
// rest after the last separator gives no field.
QStringList Listenzeile_zerlegen(const QString& zeile, const QString& trenner);

// The page heading of the list: "Ausgabe: " and the group name while the user has neither
// changed the field nor ticked "Permanent verwenden", otherwise the field's text.
QString Kopfzeile_bestimmen(const QString& feld, const QString& aktuell, bool permanent,
                            const QString& gruppenname);

// The text of the help window "Hilfe - Listen - Statistiken - Ausgaben".
QStringList Serienbrief_Hilfetext();

// The data file of one run: opened new (with the overwrite question) or for appending (with
// the header check), written line by line; a failure ends the writing and is reported once at
// the end with the system's reason. A run that fails leaves the file as it was: a new file
// replaces the old one only when it is complete, an append is cut back to the old end.
// The third line of the success message: how many data lines the run wrote ("Kopfzeile und
// 12 Datenzeilen geschrieben." for a new file, "12 Datenzeilen angehängt." when appending).
QString Datenzeilen_Text(qint64 zeilen, bool angehaengt);

class Seriendatei {
public:
    Seriendatei();
    ~Seriendatei();

    // False when the output must not go on (question answered No, header mismatch, file not
    // writable); the failure is then reported by `abschliessen`.
    bool oeffnen(const QString& verzeichnis, const QString& name, Speicherart art, const QString& kopfzeile);
    bool schreiben(const QString& zeile);
    // Closes the file and shows the success or failure message.
    bool abschliessen();
    bool fehlerfrei() const { return ok_; }
    // Data lines written by this run (the header line not counted).
    qint64 Datenzeilen() const { return zeilen_; }

private:
    bool neu_anlegen(const QString& kopfzeile, bool vorhanden);
    bool schreiben_puffer();
    void Fehlschlag();

    std::unique_ptr<Textdatei> datei_;
    QString verzeichnis_, name_;
    Speicherart art_ = Speicherart::File_neu;
    QStringList puffer_;
    bool ok_ = false;
    bool ersatz_ = false;     // written as a new file (`Textdatei::ersetzen`)
    bool vorhanden_ = false;  // a file was there before the run
    QString grund_;           // the system's reason of a failure
    QString stand_;           // what the failure left of the file
    qint64 zeilen_ = 0;
};

}  // namespace bw
