#pragma once

// The standard formulas of the formula editor and the date placeholders some of them hold.

#include <QString>
#include <QStringView>
#include <array>

namespace bw {

struct VorgabeFormel_Var_Typ {
    bool Var_enthalten;  // the formula holds placeholders such as #Neujahr#
    QStringView Name;
    QStringView Formel;  // lines end with CR LF
};

inline constexpr int Anzahl_Standardformeln = 25;

// The standard formulas in list order (entry i is formula i + 1).
const std::array<VorgabeFormel_Var_Typ, Anzahl_Standardformeln>& Standardformeln();

// First entry of the list: no formula.
inline const QString Standardformel_keine = QStringLiteral("    > > >  keine  < < < ");

// The five inputs of the placeholder dialog, as typed.
struct Platzhalter_Eingaben {
    QString Jahr = QStringLiteral("00");
    QString Monat;
    QString Tage;
    QString Quartal;
    QString Datum = QStringLiteral("00");
};

// Which of the five inputs (year, month, days, quarter, date) a formula needs; the first
// placeholder of each pair decides.
std::array<bool, 5> Platzhalter_benoetigt(const QString& formel);

// Replaces every placeholder of each group whose inputs are valid: first and last day of a
// month, New Year's Day and New Year's Eve, begin and end of a quarter (dates as ddmmyyyy),
// the day count, the date (dd.mm.yyyy). True when at least one group was replaced.
// Years of one to three digits take the leading digits of the current year, "00" is the
// current year.
bool Platzhalter_ersetzen(QString& formel, const Platzhalter_Eingaben& eingaben);

}  // namespace bw
