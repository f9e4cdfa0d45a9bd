#pragma once

// The formula tree of a search and its evaluation on booking slots.
//
// Every pair of parentheses opens a level; a level is a chain of nodes joined by AND/OR, each
// node holding one comparison or a sub-level, optionally negated. A chain is combined from
// the right without precedence: A AND B OR C is A AND (B OR C), A OR B AND C is A OR (B AND C).
// Every node is evaluated (no short cut).

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "formulas/formel_variablen.h"
#include "records/records.h"

namespace bw {

struct KundenDaten_Typ;
class Listen;

// Options of text (S) comparisons, applied in this order to the comparison value when the
// tree is built and to the variable's value at every comparison.
struct Textsuch_Optionen {
    bool Blanks_nicht_beachten = true;           // every blank is removed
    bool Gross_Klein_nicht_beachten = true;      // a-z become A-Z (umlauts stay)
    bool Minus_u_Underl_nicht_beachten = false;  // every "-" and "_" is removed

    bool operator==(const Textsuch_Optionen&) const = default;
};

QString Textsuchart_anwenden(QString text, const Textsuch_Optionen& optionen);

// V relation K for values of one type (the relation as written: "<", "<=", "=", ">", ">=",
// "#", "IN", "AA", "NI", letters in any case). Relations a type has no meaning for give false.
bool Werte_vergleichen(const MultiTyp_Datenrec& v, const MultiTyp_Datenrec& k, QStringView relation);

struct Klammer_Typ {
    MultiTyp_Datenrec Vergl_Werte;  // comparison value, Typ = the variable's type code
    quint16 Element_Nr = 0;         // variable number, 0 = no comparison in this node
    QString Relation;               // as written, at most two characters
    bool Ergebnis = false;          // last result of the node's sub-level
};

struct FormelRec_Typ {
    Klammer_Typ Klammer;
    bool Negation = false;
    quint8 LogOperator = 0;  // towards the next node of the level: 0 none, 1 AND, 2 OR
    int Ebene = 0;           // nesting depth at which the node was opened
};

// Links are indices into the node list, -1 for none. A sub-level's nodes come after their
// parent in the list, and a level's later nodes after its earlier ones.
struct T_SNode {
    FormelRec_Typ Daten;
    int Up = -1;    // first node of the sub-level
    int Down = -1;  // parent, on the first node of a sub-level only
    int Back = -1;
    int Next = -1;
};

class Suchformel {
public:
    // Builds the tree from a formula text with the options for its text comparisons. The text
    // is checked first (on a copy); false, and an empty tree, when it does not pass.
    bool Init_akt_Formel__fuer_diesen_Suchvorgang(const QString& formel, const Textsuch_Optionen& optionen);

    // The formula's value for booking slot `Buchungs_Nr` (1..30) of `gast`; false without a tree.
    bool Datensatz_Formelauswertung(const KundenDaten_Typ& gast, int Buchungs_Nr, const Listen& listen);

    // Drops the tree: no formula applies.
    void Leeren() {
        knoten_.clear();
        anschrift_gilt_ = false;
    }
    bool gebaut() const { return !knoten_.empty(); }
    const std::vector<T_SNode>& Knoten() const { return knoten_; }
    const Textsuch_Optionen& Optionen() const { return optionen_; }

private:
    bool Vergleich(const Klammer_Typ& k, const KundenDaten_Typ& gast, int slot, const Listen& listen);
    // The value of the chain that starts at node i.
    bool Kette(int i, const KundenDaten_Typ& gast, int slot, const Listen& listen);

    std::vector<T_SNode> knoten_;  // node 0 is the root
    Textsuch_Optionen optionen_;

    // The address variables are the same for every slot of a guest: their prepared values are
    // kept while the record's head and address stay byte for byte the same.
    std::array<char, offsetof(KundenDaten_Typ, Mietzeiten)> anschrift_{};
    bool anschrift_gilt_ = false;
    std::array<std::optional<MultiTyp_Datenrec>, max__Index + 1> anschriftwerte_;
};

}  // namespace bw
