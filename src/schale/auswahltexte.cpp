/*
 * Turns the apartment and guest index lists into selection box texts, with the placeholder as item
 * 0.
 */
#include "schale/auswahltexte.h"

#include "storage/listen.h"

namespace bw {

QString Bitte_Waehlen_Text() { return QStringLiteral("  - - -   Bitte Wählen   - - -"); }

QStringList Fewo_Auswahl_Texte(const std::vector<Fewo_ZuordnRec_Typ>& liste) {
    QStringList texte{Bitte_Waehlen_Text()};
    // List entry 0 is skipped, so box item i stays list entry i; an empty or one-entry list yields
    // the placeholder alone.
    for (std::size_t i = 1; i < liste.size(); ++i)
        texte.append((liste[i].HausName + QStringLiteral("  ") + liste[i].FewoName).left(52));
    return texte;
}

QStringList Gast_Auswahl_Texte(const std::vector<Gast_ZuordnRec__Typ>& liste) {
    QStringList texte{Bitte_Waehlen_Text()};
    for (std::size_t i = 1; i < liste.size(); ++i)
        texte.append((liste[i].Gast_Name + QStringLiteral("  ") + liste[i].Gast_Vorname).left(52));
    return texte;
}

}  // namespace bw
