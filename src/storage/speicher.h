#pragma once

// The working state of the main program: one working copy per file kind, the identity of the
// apartment last loaded, the index and occupancy lists, and the storage operations on them.
// Files are opened for each operation and closed after it.

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/dateidienste.h"
#include "records/records.h"
#include "storage/dateiarten.h"
#include "storage/listen.h"
#include "storage/schluessel.h"
#include "text/textdatei.h"

namespace bw {

class Datensperre;
class RecordFile;

// Identity of the apartment last loaded.
struct Akt_geladen_Fewo_Typ {
    qint32 Key = 0;
    quint16 RecNr = 0;
    QString HausName;
    QString FewoName;
};

struct Schluessel_Suche {
    bool ok = false;  // the file could be read
    bool gefunden = false;
    int RecNr = 0;
};

class Speicher {
public:
    Speicher();
    ~Speicher();
    Speicher(const Speicher&) = delete;
    Speicher& operator=(const Speicher&) = delete;

    // --- working copies (live for the whole run) ---
    Haus_Fewo_DatenRec_Typ& fewo() { return *fewo_; }
    KundenDaten_Typ& gast() { return *gast_; }
    System_File_Rec_Typ& system() { return *system_; }
    const System_File_Rec_Typ& system() const { return *system_; }
    HolyDay_DatRec_Typ& ferien() { return *ferien_; }
    Drucker_Datei_Rec_Typ& drucker() { return *drucker_; }

    Akt_geladen_Fewo_Typ Akt_geladen_Fewo;
    int Buchungsanzahl = 0;  // booking count of the guest working copy
    int Saisonjahr = 0;      // current season year

    // Highest booking slot in use on the guest working copy (at least 1); also becomes Buchungsanzahl.
    int Letzte_Buchung_bestimmen();

    // Zero-fills the working copy of a kind.
    void Arbeitskopie_leeren(int art);
    // Zero-fills all working copies, closes handles, forgets the loaded apartment,
    // the booking count and the lists.
    void Alles_leeren();

    // Why the last failed read or write of a record failed, for the user.
    const QString& Fehlertext() const { return fehler_; }

    // --- names and paths (Windows form) ---
    static QString Dateiart_Name(int art);
    static int Satzgroesse(int art);
    QString Datei_Verzeichnis(int art) const;
    QString Datei_Name(int art) const;  // with extension
    QString Datei_Pfad(int art) const;

    bool Datei_vorhanden(int art) const;
    bool Datei_offen(int art) const;
    bool Datei_oeffnen(int art);
    bool Datei_schliessen(int art);
    quint16 Anzahl_Saetze(int art);

    bool Datei_erstellen(int art);
    bool Satz_lesen(int art, int n);
    bool Letzten_Satz_lesen(int art);
    bool Satz_speichern(int art);
    bool Neuer_Schluessel(int art);
    Schluessel_Suche Schluessel_suchen(int art, qint32 key);
    bool Satz_laden_per_Schluessel(int art, qint32 key);
    void Fewo_laden_per_Schluessel(qint32 key);

    // What a data file holds: whole records and the bytes behind the last one.
    struct Dateibefund {
        bool vorhanden = false;
        qint64 saetze = 0;
        qint64 rest = 0;
        // The first record is a header record of the kind (true for a file without records).
        bool kopf_gueltig = true;
        // Why an existing path could not be opened (a pipe in place of the file, say).
        QString grund;
    };
    Dateibefund Datei_befund(int art);

    // --- index and occupancy lists ---
    bool Fewo_Liste_aufbauen();
    bool Gast_Liste_aufbauen();
    const Listen& listen() const { return listen_; }

    // --- settings and printer files ---
    bool Vorgaben_laden();
    // Writes the settings file; a stored own path that is not valid is replaced by the default
    // first. Refused while the settings file is protected.
    bool Vorgaben_speichern();
    // The settings file read at start could not be copied aside: it is not overwritten.
    void Vorgabendatei_schuetzen() {
        Datei_schuetzen(Art_System,
                        QStringLiteral("Die bisherige Vorgabendatei konnte nicht gesichert werden und bleibt "
                                       "unverändert."));
    }
    // The lock of the data directory the program holds: every save of a guest first makes sure
    // it holds the lock of the directory of the guest file in use (the file set may have changed).
    void Datensperre_setzen(Datensperre* sperre) { datensperre_ = sperre; }

    // A damaged file that could not be copied aside, or a path that is no regular file, is never
    // written for the rest of the run; `grund` is what a refused write reports.
    void Datei_schuetzen(int art, const QString& grund);
    bool Datei_geschuetzt(int art) const;
    bool Druckervorgaben_laden();
    bool Druckervorgaben_speichern();

    // --- holiday file: the record of a year and group lies behind the header record ---
    struct Ferien_Fund {
        bool ok = false;  // the file could be read
        bool gefunden = false;
        int RecNr = 0;  // of the match, else the record count
    };
    Ferien_Fund Ferien_Position(int jahr, int gruppe);

    // --- the text file of the serial letters and the protocol (Windows-1252, CR LF) ---
    static QString Textdatei_Pfad(const QString& verzeichnis, const QString& name) {
        return Textdatei::Pfad(verzeichnis, name);
    }
    bool Textdatei_oeffnen(const QString& verzeichnis, const QString& name) {
        return textdatei_.oeffnen(verzeichnis, name);
    }
    bool Textdatei_neu(const QString& verzeichnis, const QString& name) {
        return textdatei_.neu(verzeichnis, name);
    }
    bool Zeile_schreiben(const QString& zeile) { return textdatei_.Zeile_schreiben(zeile); }
    bool Zeile_anhaengen(const QString& zeile) { return textdatei_.Zeile_anhaengen(zeile); }
    bool Zeile_lesen(QString& zeile) { return textdatei_.Zeile_lesen(zeile); }
    bool Textdatei_schliessen() { return textdatei_.schliessen(); }
    static qint64 Dateigroesse(const QString& verzeichnis, const QString& name) {
        return Textdatei::Dateigroesse(verzeichnis, name);
    }

private:
    // Keys of a file by record number, valid while the file keeps its size and time.
    struct Schluesselbestand {
        QString host;
        Dateistand stand;
        std::vector<qint32> nach_satz;
        // Made on first use: a list build that never hands out a key does not pay for it.
        mutable std::optional<Belegte_Schluessel> belegt;
        const Belegte_Schluessel& belegte() const;
        bool gilt_fuer(const RecordFile& datei) const;
        void setzen(const RecordFile& datei, std::vector<qint32> schluessel);
        // Record n now holds the key; the file was just written by this program.
        void eintragen(const RecordFile& datei, qint64 n, qint32 key);
        void vergessen() { host.clear(); }
    };
    class Oeffnung;
    // Where a working copy was read from: a save writes there, whatever record number the
    // copy carries (a damaged number must not overwrite another record).
    struct Herkunft {
        QString pfad;
        qint64 n = -1;
    };

    // The record file of a kind at its current path (rebound when the file set changed).
    RecordFile& Datei(int art);
    // Calls `f` with the working copy of a valid kind, typed; the named operations that take a
    // kind number pass on to the typed ones below this way.
    template <typename F>
    decltype(auto) Mit_Kopie(int art, F&& f);
    // Reads record n into the working copy of its type and remembers where it came from.
    template <typename T>
    bool Lesen_in_Kopie(RecordFile& datei, T& kopie, qint64 n);
    template <typename T>
    bool Speichern(T& kopie);
    template <typename T>
    bool Neuen_Schluessel_setzen(T& kopie);
    // The key set of a kind from the file, or from memory while the file is unchanged.
    template <typename T>
    const Schluesselbestand* Schluessel(RecordFile& datei);
    bool Ferien_speichern_intern();
    // Gives an empty file its header record before the first record is appended.
    template <typename T>
    bool Kopfsatz_sicherstellen(RecordFile& datei);
    // Rewrites a file that holds the working copy of its kind as its only record.
    template <typename T>
    bool Einzelsatz_ersetzen(const T& kopie);

    std::unique_ptr<Haus_Fewo_DatenRec_Typ> fewo_;
    std::unique_ptr<KundenDaten_Typ> gast_;
    std::unique_ptr<System_File_Rec_Typ> system_;
    std::unique_ptr<HolyDay_DatRec_Typ> ferien_;
    std::unique_ptr<Drucker_Datei_Rec_Typ> drucker_;
    std::array<std::unique_ptr<RecordFile>, Anzahl_Dateiarten> dateien_;
    std::array<Schluesselbestand, Anzahl_Dateiarten> schluessel_;
    std::array<Herkunft, Anzahl_Dateiarten> herkunft_;
    Listen listen_;
    Textdatei textdatei_;
    QString fehler_;
    std::array<QString, Anzahl_Dateiarten> schutz_;
    Datensperre* datensperre_ = nullptr;
};

}  // namespace bw

namespace bw {

// Tells the user that the working copy of a kind could not be stored: the file and the reason.
void Speicherfehler_melden(const Speicher& speicher, int art);

}  // namespace bw
