#pragma once

// The index lists of apartments and guests, the occupancy list of all bookings, their
// sorting and lookups.

#include <QString>
#include <vector>

namespace bw {

class RecordFile;

// Entry of the apartment index list (position i holds record i before sorting).
struct Fewo_ZuordnRec_Typ {
    qint32 FeWo_ID = 0;
    quint16 Fewo_RecNr = 0;
    QString HausName;  // at most 25 characters
    QString FewoName;  // at most 25 characters
};

// Entry of the guest index list.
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

class Listen {
public:
    // Read the whole open file into the list and sort it; the guest list also fills the
    // occupancy list and hands out the key of every record. On a read error the lists are empty.
    bool Fewo_aufbauen(RecordFile& datei);
    bool Gast_aufbauen(RecordFile& datei, std::vector<qint32>& schluessel);
    void leeren();
    void Fewo_leeren() { fewo_.clear(); }
    void Gast_leeren() {
        gast_.clear();
        belegung_.clear();
    }

    const std::vector<Fewo_ZuordnRec_Typ>& Fewo_Liste() const { return fewo_; }
    const std::vector<Gast_ZuordnRec__Typ>& Gast_Liste() const { return gast_; }
    // Bookings in file order, slots ascending within a record.
    const std::vector<Belegung_Typ>& Belegungsliste() const { return belegung_; }

    // Apartment lookups; position 0 and positions past the end give 0 or empty texts.
    qint32 Fewo_Key_an_Position(int pos) const;
    // The last position holding the key, 0 if none.
    int Fewo_Position_von_Key(qint32 key) const;
    QString Fewo_HausName_von_Key(qint32 key) const;
    QString Fewo_FewoName_von_Key(qint32 key) const;
    QString Fewo_Haus_und_FewoName_von_Key(qint32 key) const;  // house, four blanks, apartment
    Fewo_ZuordnRec_Typ Fewo_Eintrag_von_Key(qint32 key) const;
    // 0 for position 0, past the end, or a list of more than 50000 guests.
    quint16 Gast_RecNr_an_Position(int pos) const;

private:
    std::vector<Fewo_ZuordnRec_Typ> fewo_;
    std::vector<Gast_ZuordnRec__Typ> gast_;
    std::vector<Belegung_Typ> belegung_;
};

}  // namespace bw
