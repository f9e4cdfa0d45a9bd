#pragma once

// Entries of the apartment and guest selection boxes, shared by every page that offers them.

#include <QString>
#include <QStringList>
#include <vector>

namespace bw {

struct Fewo_ZuordnRec_Typ;
struct Gast_ZuordnRec__Typ;

// Item 0 of every apartment and guest selection box.
QString Bitte_Waehlen_Text();

// House name, two blanks, apartment name per list position (at most 52 characters),
// item 0 "Bitte Wählen".
QStringList Fewo_Auswahl_Texte(const std::vector<Fewo_ZuordnRec_Typ>& liste);
// Surname, two blanks, first name per list position (at most 52 characters).
QStringList Gast_Auswahl_Texte(const std::vector<Gast_ZuordnRec__Typ>& liste);

}  // namespace bw
