#pragma once

#include <QChar>
#include <QString>

// Key filters and length limits of edit fields.

namespace bw {

// The kind of input an edit field accepts.
enum class EingabeArt_MengenTyp : quint8 {
    E_Datum,
    NZ,
    GZ,
    GZ_Plus,
    RZ,
    RZ_Plus,
    RZ_Positiv,
    Up_Case,
    Low_Case
};

inline constexpr char16_t Taste_Backspace = 8;
inline constexpr char16_t Taste_Enter = 13;

// Filters a typed character by the field's kind; the character may be changed
// ("," to "." for dates, upper or lower case). False: the character is dropped.
bool EingabeKontrolle(EingabeArt_MengenTyp art, QChar& taste);

// Filters a character typed into a text field that holds `laenge` characters:
// dropped when the field is full (grenze 0: no limit); then filter 'T' drops ";^°~|",
// 'N' keeps digits only, 'U' turns "a".."z" to upper case. Enter and backspace always pass.
bool Text_Taste_pruefen(QChar& taste, qsizetype laenge, int grenze, QChar filter);
// As above with the limit of the named field.
bool Text_Taste_pruefen(QChar& taste, const QString& feldname, qsizetype laenge, QChar filter);

// Maximum length of the edit field with that objectName; 0 for a field without limit.
int Feldlaenge(const QString& objectName);

// "[" characters still free "/" limit "]".
QString Restlaenge_Text(qsizetype laenge, int grenze);

}  // namespace bw
