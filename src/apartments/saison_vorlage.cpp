/*
 * Edits a season template in place: renames season names, shifts the years in date cells, and
 * moves the data rows one place down or up. Every operation works only on rows 1..14, so header
 * row 0 is never touched. Each row shift refuses to move and returns false when the row it would
 * push out still holds text, so no entry is lost.
 */
#include "apartments/saison_vorlage.h"

namespace bw {

namespace {

constexpr int Erste_Datenzeile = 1;
constexpr int Letzte_Datenzeile = Vorlage_Zeilen - 1;

bool Zeile_leer(const Saisonvorlage& vorlage, int zeile) {
    for (const QString& zelle : vorlage[zeile])
        if (!zelle.isEmpty()) return false;
    return true;
}

bool Ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// "dd.mm.yyyy": a cell of exactly 10 characters whose last four are ASCII digits gets year + richtung.
void Jahr_in_Zelle_aendern(QString& zelle, int richtung) {
    // Example: "15.06.2023" with richtung +1 becomes "15.06.2024"; an empty cell or one with
    // letters in the year part stays as it is.
    if (zelle.size() != 10) return;
    const QString jahr = zelle.mid(6, 4);
    for (QChar c : jahr)
        if (!Ziffer(c)) return;
    zelle = zelle.left(6) + QString::number(jahr.toInt() + richtung);
}

}  // namespace

void Vorlage_ersetzen(Saisonvorlage& vorlage, const QString& suchen, const QString& ersetzen) {
    if (suchen.isEmpty()) return;
    for (int zeile = Erste_Datenzeile; zeile <= Letzte_Datenzeile; ++zeile) {
        QString& name = vorlage[zeile][0];
        const qsizetype pos = name.indexOf(suchen, 0, Qt::CaseSensitive);
        if (pos >= 0) name.replace(pos, suchen.size(), ersetzen);
    }
}

void Vorlage_Jahr_aendern(Saisonvorlage& vorlage, int richtung) {
    for (int zeile = Erste_Datenzeile; zeile <= Letzte_Datenzeile; ++zeile)
        for (int spalte : {1, 2}) Jahr_in_Zelle_aendern(vorlage[zeile][spalte], richtung);
}

bool Vorlage_Zeilen_runter(Saisonvorlage& vorlage) {
    if (!Zeile_leer(vorlage, Letzte_Datenzeile)) return false;
    // Rows are copied from the bottom up so that each row is read before it is overwritten.
    for (int zeile = Letzte_Datenzeile; zeile > Erste_Datenzeile; --zeile)
        vorlage[zeile] = vorlage[zeile - 1];
    vorlage[Erste_Datenzeile] = {};
    return true;
}

bool Vorlage_Zeilen_hoch(Saisonvorlage& vorlage) {
    if (!Zeile_leer(vorlage, Erste_Datenzeile)) return false;
    for (int zeile = Erste_Datenzeile; zeile < Letzte_Datenzeile; ++zeile)
        vorlage[zeile] = vorlage[zeile + 1];
    vorlage[Letzte_Datenzeile] = {};
    return true;
}

}  // namespace bw
