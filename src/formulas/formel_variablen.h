#pragma once

// The variables a search formula can name, and their values on one booking slot of a guest
// record.

#include <QChar>
#include <QString>
#include <QStringView>
#include <array>

namespace bw {

struct KundenDaten_Typ;
class Listen;

// Type codes: 'D' date, 'I' whole number, 'R' real number, 'S' text, 'B' yes/no.
struct Formel_Variable {
    QStringView Name;
    char16_t Typ;
    QStringView Typwort;  // shown in the variable information window only
    QStringView Bedeutung;
    bool Filtermaske;  // the filter dialog has conditions on the same data ("!")
};

inline constexpr int max__Index = 59;

// The 59 variables in table order: entry i is variable number i + 1.
const std::array<Formel_Variable, max__Index>& Formel_Variablen();

// Name and type by number 1..59; an empty name and type 0 for any other number.
struct FName_u_FTyp_Rec {
    QString FName;
    QChar Typ;
};
FName_u_FTyp_Rec Variable_Name_u_Typ(int nr);

// The number of a variable by name, a-z compared as capitals; 0 if there is none.
int Variablen_Nr(QStringView name);
// The number of the variable with exactly this name (as the check requires); 0 if none.
int Variablen_Nr_genau(QStringView name);

// "Datum", "Ganze Zahl", "Reelle Zahl", "Zeichen"; empty for 'B' and unknown codes.
QString Typname(QChar typ);

// A value of a variable; only the member of `Typ` is meaningful.
struct MultiTyp_Datenrec {
    QChar Typ;
    QString W_Str;
    double W_Dat = 0;  // days since 30.12.1899, 0 = no date
    double W_Real = 0;
    qint32 W_Int = 0;
    bool W_Bool = false;
};

// The value of variable `nr` (1..59) for booking slot `slot` (1..30) of `gast`; apartment
// names come from the apartment index list. An unused slot gives its stored zeros and empty
// texts; a number or slot out of range gives an empty value of type 0.
MultiTyp_Datenrec Variablenwert(int nr, const KundenDaten_Typ& gast, int slot, const Listen& listen);

}  // namespace bw
