#pragma once

// The sorted output list that orders the records of an output run.

#include <QString>
#include <list>
#include <set>

namespace bw {

struct Ausgabe_Eintrag {
    quint16 RecNr = 0;
    quint8 BuchungsNr = 0;
    QString Text;  // at most 25 characters
    double Datum = 0;
    qint32 Ganzzahl = 0;
    double Reell = 0;
};

// Ascending list: an entry goes before the first entry whose key is >= its own, so among
// equal keys the entry inserted last comes first. A search tree over the entries finds
// that place in O(log n).
class Sortierte_Ausgabeliste {
public:
    Sortierte_Ausgabeliste();
    Sortierte_Ausgabeliste(const Sortierte_Ausgabeliste&) = delete;
    Sortierte_Ausgabeliste& operator=(const Sortierte_Ausgabeliste&) = delete;

    // Sort key 'D' date, 'I' integer, 'R' real, 'S' text (byte-wise in Windows-1252); with any
    // other key the entry goes to the end.
    void einfuegen(const Ausgabe_Eintrag& eintrag, char sortierart);
    void leeren();
    const std::list<Ausgabe_Eintrag>& eintraege() const { return liste_; }

private:
    using Position = std::list<Ausgabe_Eintrag>::iterator;
    struct Vergleich {
        const char* art;
        bool operator()(const Position& a, const Position& b) const;
    };

    std::list<Ausgabe_Eintrag> liste_;
    char art_ = 0;  // the key the tree is ordered by
    std::multiset<Position, Vergleich> baum_;
    // False once entries were inserted by different keys: the list order is then not the
    // tree's, and the place is found by walking the list.
    bool baum_gueltig_ = true;
};

}  // namespace bw
