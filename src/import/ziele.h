#pragma once

// The 38 targets of an import: their labels and how an element's text is stored in the guest
// record of the older layout.

#include <QString>

#include "import/wertumsetzung.h"
#include "records/gast260_satz.h"

namespace bw {

// Stores the converted text in the target's field; true when a count, money or date text
// that holds something could not be read (0 is stored then), or when a text kept a control
// character in its stored part (a blank is stored in its place).
using Ziel_Setzer = bool (*)(KundenDaten_260_Typ& satz, const QString& text,
                             const Array_indirekte_Zuweisung_Typ& zuweisung);

struct Einleseziel {
    QString Bezeichnung;
    Ziel_Setzer setzen;
};

// Targets 1..38; the label of a number outside them is empty.
QString Ziel_Bezeichnung(int nr);
// The number of targets, found by asking for labels 1, 2, … until one has none.
int Zielanzahl();
bool Ziel_setzen(KundenDaten_260_Typ& satz, int nr, const QString& text,
                 const Array_indirekte_Zuweisung_Typ& zuweisung);

}  // namespace bw
