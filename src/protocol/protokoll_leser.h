#pragma once

// Reading the change protocol back: the whole file in memory with the place of every line, and one line
// cut into the named fields of its sections (format in protokoll_format.h). Never writes.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>
#include <vector>

namespace bw {

// The sections of a line as the viewer keeps them: head, address, the six sections of the
// first booking block and its booking number ("Miet_T7").
enum class Abschnitt { Kopf, Adresse, Miet_T1, Miet_T2, Miet_T3, Miet_T4, Miet_T5, Miet_T6, Miet_T7 };
constexpr int Abschnittsanzahl = 9;

// The field names of a section, in the order the writer writes them.
const QStringList& Abschnitt_Feldnamen(Abschnitt abschnitt);
// Position of a field in its section; -1 for an unknown name.
int Feldindex(Abschnitt abschnitt, const QString& name);

// The fields of the line parsed last, as texts; missing fields are empty.
struct GastDatenSatz_Rec_Typ {
    std::array<QStringList, Abschnittsanzahl> abschnitte;

    GastDatenSatz_Rec_Typ();
    QString feld(Abschnitt abschnitt, int index) const;
    QString feld(Abschnitt abschnitt, const QString& name) const {
        return feld(abschnitt, Feldindex(abschnitt, name));
    }
};

// A line is taken only up to this many characters after its start sequence.
constexpr qsizetype Max_Zeilenlaenge = 4048;

// Fills `gast` from one line. An empty line empties every field; a line that does not begin
// with the start sequence is not parsed and leaves `gast` as it was (false).
bool Akt_Datensatz_Zerlegen_in_DatenRecGl(QStringView zeile, GastDatenSatz_Rec_Typ& gast);

struct OrgaRecDatei_Type {
    QString Path;
    QString FName;
    qint32 AktRec_Nr = 0;
    qint32 MaxSaetze = 0;
};

// The viewer holds the whole file in memory: larger files are refused.
constexpr qint64 Max_Protokollgroesse = qint64(512) * 1024 * 1024;
// From this size on the window shows the progress of a read, which the user can cancel.
constexpr qint64 Fortschritt_ab = qint64(4) * 1024 * 1024;
// Called before the first block and after every block read: bytes read and the file's size.
// False cancels the read.
using Protokoll_Lesefortschritt = std::function<bool(qint64 gelesen, qint64 gesamt)>;

class Protokoll_Leser {
public:
    Protokoll_Leser();

    // Empties the lines and the current record, sets the standard path and file name.
    void zuruecksetzen();
    // Reads the file named in `Datei` (Windows-1252) into slots 1..MaxSaetze. Only a regular
    // file is opened, and without waiting (a FIFO is refused at once). A missing file is
    // reported with the missing-file message, a file that cannot be read or is larger than
    // Max_Protokollgroesse as a warning with the path and the reason; with `hinweise` false
    // nothing is shown. A cancelled read keeps no lines and shows nothing. Unless the file was
    // read, the viewer runs with no lines.
    enum class Ergebnis { Gelesen, Fehlt, Unlesbar, Zu_gross, Abgebrochen };
    Ergebnis Lese_Datei_komplett_ins_Dynamisches_Array(bool hinweise = true,
                                                       const Protokoll_Lesefortschritt& fortschritt = {});

    // The text of a slot, decoded from the bytes in memory; slot 0 and slots outside
    // 1..MaxSaetze are the empty text.
    QString zeile(qint32 slot) const;
    // Parses a slot into `Gast`.
    void zerlegen(qint32 slot) { Akt_Datensatz_Zerlegen_in_DatenRecGl(zeile(slot), Gast); }
    QString Dateipfad() const;

    OrgaRecDatei_Type Datei;
    GastDatenSatz_Rec_Typ Gast;

private:
    // The file as read, and per line (slot - 1) where it starts and how many bytes it has
    // without its line end: loading costs little more than the read, a line is decoded
    // when it is shown or tested.
    QByteArray daten_;
    std::vector<std::pair<qsizetype, qsizetype>> zeilen_;
};

// The text of the missing-file message for a directory and file name.
QString Hinweis_ProtokollDatei_nicht_vorhanden_Text(const QString& name, const QString& verzeichnis);

}  // namespace bw
