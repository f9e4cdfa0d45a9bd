#pragma once

// The season template ("Zwischenablage" in the dialog): 15 rows (0 header, 1..14 data)
// of 4 text columns (name, first day, end day, price per night). It lives for the program run.

#include <QString>
#include <array>

namespace bw {

constexpr int Vorlage_Zeilen = 15;
constexpr int Vorlage_Spalten = 4;
using Saisonvorlage = std::array<std::array<QString, Vorlage_Spalten>, Vorlage_Zeilen>;

// In rows 1..14 the first occurrence of `suchen` in column 0 becomes `ersetzen`; nothing for an empty search text.
void Vorlage_ersetzen(Saisonvorlage& vorlage, const QString& suchen, const QString& ersetzen);
// Rows 1..14, columns 1 and 2: a cell of exactly 10 characters whose characters 7..10 are digits
// gets that year ± 1.
void Vorlage_Jahr_aendern(Saisonvorlage& vorlage, int richtung);
// Row shift down (only when row 14 is empty) and up (only when row 1 is empty); true when moved.
bool Vorlage_Zeilen_runter(Saisonvorlage& vorlage);
bool Vorlage_Zeilen_hoch(Saisonvorlage& vorlage);

}  // namespace bw
