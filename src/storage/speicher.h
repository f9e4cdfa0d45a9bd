#pragma once

// Storage layer: file kinds, paths, creation with backup, record access, keys,
// index and occupancy lists. One instance (the working state) serves the whole program.

#include <QFile>
#include <QString>
#include <array>
#include <list>
#include <memory>
#include <vector>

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

// Entry of the apartment index list (position i holds record i).
struct Fewo_ZuordnRec_Typ {
    qint32 FeWo_ID = 0;
    quint16 Fewo_RecNr = 0;
    QString HausName;  // at most 25 characters
    QString FewoName;  // at most 25 characters
};

// Entry of the guest index list (position i holds record i).
struct Gast_ZuordnRec__Typ {
    qint32 Gast_ID = 0;
    quint16 Gast_RecNr = 0;
    QString Gast_Name;     // at most 25 characters
    QString Gast_Vorname;  // at most 25 characters
};

// One booking of the occupancy list.
struct Belegung_Typ {
    quint16 RecNr_Akt = 0;
    qint32 Gast__Key = 0;
    quint8 Slot = 0;  // 1..30
    quint16 Reserve_1 = 0;
    qint32 Fewo = 0;
    double Anreise = 0;
    double ABreise = 0;
    quint8 BStatus = 0;
};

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

// Entry of the sorted output list.
struct Ausgabe_Eintrag {
    quint16 RecNr = 0;
    quint8 BuchungsNr = 0;
    QString Text;  // at most 25 characters
    double Datum = 0;
    qint32 Ganzzahl = 0;
    double Reell = 0;
};

// Ascending list: an entry goes before the first entry whose key is >= its own.
class Sortierte_Ausgabeliste {
public:
    // Sort key 'D' date, 'I' integer, 'R' real, 'S' text (byte-wise in Windows-1252).
    void einfuegen(const Ausgabe_Eintrag& eintrag, char sortierart);
    void leeren() { liste_.clear(); }
    const std::list<Ausgabe_Eintrag>& eintraege() const { return liste_; }

private:
    std::list<Ausgabe_Eintrag> liste_;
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

    // --- index and occupancy lists ---
    bool Fewo_Liste_aufbauen();
    bool Gast_Liste_aufbauen();
    const std::vector<Fewo_ZuordnRec_Typ>& Fewo_Liste() const { return fewo_liste_; }
    const std::vector<Gast_ZuordnRec__Typ>& Gast_Liste() const { return gast_liste_; }
    const std::list<Belegung_Typ>& Belegungsliste() const { return belegung_; }

    qint32 Fewo_Key_an_Position(int pos) const;
    int Fewo_Position_von_Key(qint32 key) const;
    QString Fewo_HausName_von_Key(qint32 key) const;
    QString Fewo_FewoName_von_Key(qint32 key) const;
    QString Fewo_Haus_und_FewoName_von_Key(qint32 key) const;  // house, four blanks, apartment
    Fewo_ZuordnRec_Typ Fewo_Eintrag_von_Key(qint32 key) const;
    quint16 Gast_RecNr_an_Position(int pos) const;

    // --- settings and printer files ---
    bool Vorgaben_laden();
    bool Vorgaben_speichern();
    bool Druckervorgaben_laden();
    bool Druckervorgaben_speichern();

    // --- holiday file ---
    struct Ferien_Fund {
        bool gefunden = false;
        int RecNr = 0;
    };
    Ferien_Fund Ferien_suchen(int jahr, int gruppe);
    void Ferien_laden(int jahr, int gruppe);
    bool Ferien_speichern();
    // True when the file had to be created just now.
    bool Ferien_Datei_sicherstellen();

    // --- text files (Windows-1252, CR LF) ---
    static QString Textdatei_Pfad(const QString& verzeichnis, const QString& name);
    bool Textdatei_oeffnen(const QString& verzeichnis, const QString& name);
    bool Textdatei_neu(const QString& verzeichnis, const QString& name);
    bool Zeile_schreiben(const QString& zeile);
    bool Zeile_anhaengen(const QString& zeile);
    bool Zeile_lesen(QString& zeile);
    bool Textdatei_schliessen();
    static qint64 Dateigroesse(const QString& verzeichnis, const QString& name);

    // Directory creation, level by level from the left (Windows path, may end with a file name).
    static bool Verzeichnis_sicherstellen(const QString& pfad);

private:
    // Rewrites a file that holds the working copy of its kind as its only record.
    bool Einzelsatz_ersetzen(int art);
    // implementation details are the storage layer's own
    struct Intern;
    std::unique_ptr<Haus_Fewo_DatenRec_Typ> fewo_;
    std::unique_ptr<KundenDaten_Typ> gast_;
    std::unique_ptr<System_File_Rec_Typ> system_;
    std::unique_ptr<HolyDay_DatRec_Typ> ferien_;
    std::unique_ptr<Drucker_Datei_Rec_Typ> drucker_;
    std::array<std::unique_ptr<QFile>, Anzahl_Dateiarten> handles_;
    std::vector<Fewo_ZuordnRec_Typ> fewo_liste_;
    std::vector<Gast_ZuordnRec__Typ> gast_liste_;
    std::list<Belegung_Typ> belegung_;
    std::unique_ptr<QFile> textdatei_;
};

}  // namespace bw
