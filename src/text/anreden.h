#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

#include "text/farbe.h"

// Salutations, letter salutations and titles, stored as their entry numbers, and the
// booking status codes with their names and calendar colours.

namespace bw {

// The text of an entry and true; the empty text and false for a number not in the list.
// Entry 0 of every list is the empty text.
QString Anrede_Text(int nummer, bool* ok = nullptr);
QString BriefAnrede_Text(int nummer, bool* ok = nullptr);
QString Titel_Text(int nummer, bool* ok = nullptr);

// The entries 0, 1, 2, ... of a list; the index of an item is the number to store.
QStringList Anrede_Liste();
QStringList BriefAnrede_Liste();
QStringList Titel_Liste();

struct Statusfarbe {
    QStringView name;
    Farbe farbe;
};

// Booking status codes 0..11.
inline constexpr std::array<Statusfarbe, 12> Statusfarben{{
    {u"gebucht", {255, 255, 0}},
    {u"reserviert", {0, 255, 255}},
    {u"storniert", {255, 119, 221}},
    {u"frei", {255, 251, 240}},
    {u"Anreise", {192, 192, 192}},
    {u"z.B. ungeklärt", {0, 255, 0}},
    {u"Sonderfall A", {255, 223, 170}},
    {u"Sonderfall W", {255, 191, 85}},
    {u"Warnung!", {255, 0, 0}},
    {u"Abreise", {192, 192, 192}},
    {u"Anreise", {192, 192, 192}},
    {u"Abreise", {192, 192, 192}},
}};

// Colour of any code outside the table.
inline constexpr Farbe Statusfarbe_unbekannt{16, 16, 16};

Farbe Status_Farbe(int code);
QString Status_Name(int code);  // empty for a code outside the table

}  // namespace bw
