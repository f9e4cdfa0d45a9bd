/*
 * Builds a search formula's tree from a checked formula text and evaluates it for one booking slot
 * at a time. Init_akt_Formel__fuer_diesen_Suchvorgang reads the tokens behind the header and links
 * nodes by index. Each "(" enters or extends the current node's sub-level, each ")" climbs back to
 * the parent, and a comparison fills the current node. Datensatz_Formelauswertung runs Kette from
 * the root, which recurses into sub-levels and hands comparisons to Vergleich and
 * Werte_vergleichen. Text values on both sides pass through Textsuchart_anwenden with the same
 * options.
 */
#include "formulas/formel_baum.h"

#include <cmath>
#include <cstring>

#include "formulas/formel_parser.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

// The text is taken by value, so only this copy changes. Only ASCII a-z are raised, by subtracting
// 32: u'a' (0x61) becomes u'A' (0x41).
QString Textsuchart_anwenden(QString text, const Textsuch_Optionen& optionen) {
    if (optionen.Blanks_nicht_beachten) text.remove(u' ');
    if (optionen.Gross_Klein_nicht_beachten)
        for (QChar& c : text)
            if (c >= u'a' && c <= u'z') c = QChar(char16_t(c.unicode() - 32));
    if (optionen.Minus_u_Underl_nicht_beachten) {
        text.remove(u'-');
        text.remove(u'_');
    }
    return text;
}

namespace {

// keine stands for any relation text that is not recognised; every comparison with it gives false.
enum class Rel { keine, kleiner, kleiner_gleich, gleich, groesser, groesser_gleich, ungleich, in, aa, ni };

// By its first character and its length, as the relation was written.
Rel Relation_erkennen(QStringView r) {
    // A two-character relation is told apart by its first character alone: "<=" gives
    // kleiner_gleich, and "IN" or "in" gives in. Any other length, empty included, gives keine.
    if (r.size() == 2) {
        switch (r[0].unicode()) {
            case u'<':
                return Rel::kleiner_gleich;
            case u'>':
                return Rel::groesser_gleich;
            case u'A':
            case u'a':
                return Rel::aa;
            case u'I':
            case u'i':
                return Rel::in;
            case u'N':
            case u'n':
                return Rel::ni;
            default:
                return Rel::keine;
        }
    }
    if (r.size() == 1) {
        switch (r[0].unicode()) {
            case u'#':
                return Rel::ungleich;
            case u'<':
                return Rel::kleiner;
            case u'=':
                return Rel::gleich;
            case u'>':
                return Rel::groesser;
            default:
                return Rel::keine;
        }
    }
    return Rel::keine;
}

template <typename T>
bool Ordnung(Rel rel, const T& v, const T& k) {
    switch (rel) {
        case Rel::gleich:
            return v == k;
        case Rel::ungleich:
            return v != k;
        case Rel::kleiner:
            return v < k;
        case Rel::kleiner_gleich:
            return v <= k;
        case Rel::groesser:
            return v > k;
        case Rel::groesser_gleich:
            return v >= k;
        default:
            return false;
    }
}

// Reals closer than one millionth count as equal for = and #, so 2.0 and 2.0000005 are equal but
// 2.0 and 2.00001 are not. The ordering relations compare exactly.
constexpr double Reell_Toleranz = 0.000001;

}  // namespace

bool Werte_vergleichen(const MultiTyp_Datenrec& v, const MultiTyp_Datenrec& k, QStringView relation) {
    const Rel rel = Relation_erkennen(relation);
    // The case is chosen by K's type code, which the tree set from the variable, and V is read
    // from the member of that type. An unknown type code gives false.
    switch (k.Typ.unicode()) {
        case u'D':
            return Ordnung(rel, v.W_Dat, k.W_Dat);
        case u'I':
            return Ordnung(rel, v.W_Int, k.W_Int);
        case u'R':
            if (rel == Rel::gleich) return std::fabs(v.W_Real - k.W_Real) < Reell_Toleranz;
            if (rel == Rel::ungleich) return !(std::fabs(v.W_Real - k.W_Real) < Reell_Toleranz);
            return Ordnung(rel, v.W_Real, k.W_Real);
        case u'B':
            return rel == Rel::gleich ? v.W_Bool == k.W_Bool : rel == Rel::ungleich && v.W_Bool != k.W_Bool;
        case u'S':
            // An empty K occurs nowhere and begins nothing.
            switch (rel) {
                case Rel::in:
                    return !k.W_Str.isEmpty() && v.W_Str.contains(k.W_Str);
                case Rel::aa:
                    return !k.W_Str.isEmpty() && v.W_Str.startsWith(k.W_Str);
                case Rel::ni:
                    return k.W_Str.isEmpty() || !v.W_Str.contains(k.W_Str);
                default:
                    return Ordnung(rel, v.W_Str, k.W_Str);
            }
        default:
            return false;
    }
}

bool Suchformel::Init_akt_Formel__fuer_diesen_Suchvorgang(const QString& formel,
                                                          const Textsuch_Optionen& optionen) {
    knoten_.clear();
    anschrift_gilt_ = false;
    optionen_ = optionen;
    QString text = formel;
    if (!Formel_pruefen(text).ok) return false;

    // Node 0 is the root and never holds a comparison; the first "(" becomes its sub-level.
    // Example: ( {a} = "1" ) AND ( {b} = "2" ) puts a in node 1 and b in node 2. Node 1 gets
    // LogOperator 1 and Next 2, node 2 gets Back 1, and node 0 gets Up 1.
    std::vector<T_SNode> baum(1);
    int akt = 0;
    int ebene = 0;
    quint8 offen = 0;  // pending operator

    // The first bracket below a node creates that node's sub-level. A bracket after AND or OR
    // instead appends a node to the end of that sub-level's chain and writes the operator on its
    // predecessor. The pending operator is used up either way.
    const auto oeffnen = [&](bool negation) {
        ++ebene;
        if (baum[static_cast<std::size_t>(akt)].Up < 0) {
            T_SNode neu;
            neu.Down = akt;
            baum.push_back(neu);
            baum[static_cast<std::size_t>(akt)].Up = static_cast<int>(baum.size()) - 1;
        }
        akt = baum[static_cast<std::size_t>(akt)].Up;
        if (offen != 0) {
            while (baum[static_cast<std::size_t>(akt)].Next >= 0)
                akt = baum[static_cast<std::size_t>(akt)].Next;
            baum[static_cast<std::size_t>(akt)].Daten.LogOperator = offen;
            T_SNode neu;
            neu.Back = akt;
            baum.push_back(neu);
            const int neu_nr = static_cast<int>(baum.size()) - 1;
            baum[static_cast<std::size_t>(akt)].Next = neu_nr;
            akt = neu_nr;
        }
        baum[static_cast<std::size_t>(akt)].Daten.Ebene = ebene;
        baum[static_cast<std::size_t>(akt)].Daten.Negation = negation;
        offen = 0;
    };
    // Walks Back to the chain's first node, the only one carrying Down, and steps to the parent.
    // At the root, where Down is -1, it stays put.
    const auto schliessen = [&] {
        --ebene;
        while (baum[static_cast<std::size_t>(akt)].Back >= 0) akt = baum[static_cast<std::size_t>(akt)].Back;
        const int eltern = baum[static_cast<std::size_t>(akt)].Down;
        if (eltern >= 0) akt = eltern;
    };

    const QStringView t = text;
    qsizetype pos = Formel_Kopfende(t);
    for (;;) {
        const Formel_Token token = Token_lesen(t, pos);
        if (token.leer()) break;
        pos = token.Ende;
        int op = 0;
        // NOT is always followed by its own "(", which is skipped here so the negated bracket
        // opens only once.
        if (token.Text == u"NOT"_s) {
            pos = Token_lesen(t, pos).Ende;  // its "("
            oeffnen(true);
        } else if (token.Text == u"("_s) {
            oeffnen(false);
        } else if (token.Text == u")"_s) {
            schliessen();
        } else if (token.Text.startsWith(u'{') && token.Text.endsWith(u'}') && token.Text.size() >= 2) {
            Klammer_Typ& k = baum[static_cast<std::size_t>(akt)].Daten.Klammer;
            // An unknown name (number 0) refuses the whole formula, and the tree stays empty.
            const int nr = Variablen_Nr(token.Text.mid(1, token.Text.size() - 2));
            if (nr == 0) return false;
            const QChar typ = Variable_Name_u_Typ(nr).Typ;
            k.Element_Nr = static_cast<quint16>(nr);
            k.Vergl_Werte.Typ = typ;

            const Formel_Token rel = Token_lesen(t, pos);
            k.Relation = rel.Text.left(2).toString();
            const Formel_Token wert = Wert_lesen(t, rel.Ende);
            pos = wert.Ende;
            // The first and last characters of the value token are the quotes. A date must parse
            // or the formula is refused. Integers and reals are converted without a check, and a
            // boolean is true only for the exact text true. Text is prepared with the search
            // options so it matches variable values prepared the same way.
            QString inhalt = wert.Text.mid(1, wert.Text.size() - 2).toString();
            switch (typ.unicode()) {
                case u'D': {
                    bool ok = false;
                    k.Vergl_Werte.W_Dat = Datum_als_Zahl(inhalt, &ok);
                    if (!ok) return false;
                    break;
                }
                case u'I':
                    k.Vergl_Werte.W_Int = Text_als_Ganzzahl(inhalt);
                    break;
                case u'R':
                    k.Vergl_Werte.W_Real = Betrag_als_Zahl(inhalt);
                    break;
                case u'B':
                    k.Vergl_Werte.W_Bool = inhalt == u"true"_s;
                    break;
                default:
                    k.Vergl_Werte.W_Str = Textsuchart_anwenden(inhalt, optionen_);
                    break;
            }
        } else if (Ist_Operator_Token(token.Text, &op)) {
            offen = static_cast<quint8>(op);
        } else {
            offen = 0;
        }
    }
    knoten_ = std::move(baum);
    return true;
}

namespace {

// Variables 3..17 take their value from the guest's address alone.
bool Anschriftvariable(int nr) { return nr >= 3 && nr <= 17; }

}  // namespace

bool Suchformel::Vergleich(const Klammer_Typ& k, const KundenDaten_Typ& gast, int slot,
                           const Listen& listen) {
    if (k.Element_Nr == 0) return false;
    const auto bereiten = [&] {
        MultiTyp_Datenrec v = Variablenwert(k.Element_Nr, gast, slot, listen);
        if (v.Typ == u'S') v.W_Str = Textsuchart_anwenden(std::move(v.W_Str), optionen_);
        return v;
    };
    // Non-address values depend on the slot and are computed on every comparison. Address
    // variables are computed once per cached record, stored by number in anschriftwerte_, already
    // prepared with the text options.
    if (!Anschriftvariable(k.Element_Nr)) return Werte_vergleichen(bereiten(), k.Vergl_Werte, k.Relation);
    std::optional<MultiTyp_Datenrec>& gemerkt = anschriftwerte_[static_cast<std::size_t>(k.Element_Nr)];
    if (!gemerkt) gemerkt = bereiten();
    return Werte_vergleichen(*gemerkt, k.Vergl_Werte, k.Relation);
}

bool Suchformel::Datensatz_Formelauswertung(const KundenDaten_Typ& gast, int Buchungs_Nr,
                                            const Listen& listen) {
    if (knoten_.empty()) return false;
    // The bytes up to Mietzeiten are compared with the copy taken last time. When there is no copy
    // yet or any byte differs, a new copy is taken and every cached address value is forgotten.
    // Evaluating the slots of one guest in turn therefore prepares the address values only once.
    const char* kopf = reinterpret_cast<const char*>(&gast);
    if (!anschrift_gilt_ || std::memcmp(anschrift_.data(), kopf, anschrift_.size()) != 0) {
        std::memcpy(anschrift_.data(), kopf, anschrift_.size());
        anschrift_gilt_ = true;
        for (auto& w : anschriftwerte_) w.reset();
    }
    return Kette(0, gast, Buchungs_Nr, listen);
}

bool Suchformel::Kette(int i, const KundenDaten_Typ& gast, int slot, const Listen& listen) {
    // A chain is combined from the right (A AND B OR C is A AND (B OR C)), so it is decided as
    // soon as a node's value settles its operator; the nodes behind it cannot change it.
    while (true) {
        // A node's own value is its sub-level's result when it has one, else its comparison.
        // Ergebnis stores that result before NOT is applied.
        T_SNode& knoten = knoten_[static_cast<std::size_t>(i)];
        bool eigen = false;
        if (knoten.Up >= 0) {
            knoten.Daten.Klammer.Ergebnis = Kette(knoten.Up, gast, slot, listen);
            eigen = knoten.Daten.Klammer.Ergebnis;
        } else {
            eigen = Vergleich(knoten.Daten.Klammer, gast, slot, listen);
        }
        if (knoten.Daten.Negation) eigen = !eigen;
        // Example, A AND B OR C: if A is false, the chain returns false at once. If A is true, B
        // is evaluated; a true B returns true through its OR without reading C, and a false B
        // leaves the value of C, the last node.
        if (knoten.Next < 0 || knoten.Daten.LogOperator == 0) return eigen;
        if (knoten.Daten.LogOperator == 1 && !eigen) return false;
        if (knoten.Daten.LogOperator == 2 && eigen) return true;
        i = knoten.Next;
    }
}

}  // namespace bw
