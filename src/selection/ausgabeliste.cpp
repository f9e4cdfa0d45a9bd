#include "selection/ausgabeliste.h"

#include <utility>

#include "records/kurztext.h"

namespace bw {

namespace {

// -1, 0 or 1; -1 for an unknown key, which keeps every entry behind the others.
int Vergleichen(const Ausgabe_Eintrag& a, const Ausgabe_Eintrag& b, char art) {
    auto drei = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (art) {
        case 'D':
            return drei(a.Datum, b.Datum);
        case 'I':
            return drei(a.Ganzzahl, b.Ganzzahl);
        case 'R':
            return drei(a.Reell, b.Reell);
        case 'S':
            return Windows1252_vergleichen(a.Text, b.Text);
        default:
            return -1;
    }
}

bool Bekannte_Art(char art) { return art == 'D' || art == 'I' || art == 'R' || art == 'S'; }

}  // namespace

bool Sortierte_Ausgabeliste::Vergleich::operator()(const Position& a, const Position& b) const {
    return Vergleichen(*a, *b, *art) < 0;
}

Sortierte_Ausgabeliste::Sortierte_Ausgabeliste() : baum_(Vergleich{&art_}) {}

void Sortierte_Ausgabeliste::leeren() {
    baum_.clear();
    liste_.clear();
    art_ = 0;
    baum_gueltig_ = true;
}

void Sortierte_Ausgabeliste::einfuegen(const Ausgabe_Eintrag& eintrag, char sortierart) {
    Ausgabe_Eintrag neu = eintrag;
    neu.Text = neu.Text.left(25);

    if (!Bekannte_Art(sortierart)) {
        // Nothing compares as greater or equal: the entry goes to the end.
        liste_.push_back(std::move(neu));
        if (baum_gueltig_ && !baum_.empty()) baum_gueltig_ = false;
        return;
    }
    if (liste_.empty()) {
        baum_.clear();
        art_ = sortierart;
        baum_gueltig_ = true;
    } else if (sortierart != art_) {
        baum_gueltig_ = false;
    }

    if (!baum_gueltig_) {
        auto it = liste_.begin();
        while (it != liste_.end() && Vergleichen(*it, neu, sortierart) < 0) ++it;
        liste_.insert(it, std::move(neu));
        return;
    }
    // The first entry whose key is not below the new one; the new entry goes before it.
    liste_.push_back(std::move(neu));
    const Position position = std::prev(liste_.end());
    const auto vor = baum_.lower_bound(position);
    if (vor != baum_.end()) liste_.splice(*vor, liste_, position);
    baum_.insert(vor, position);
}

}  // namespace bw
