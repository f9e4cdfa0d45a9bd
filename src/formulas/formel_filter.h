#pragma once

// The search formula in the booking filter: the formula test and the sort key of
// "Sortierungsauswahl" for the walk through the guest file, and the text options as the filter
// dialog shows them.

#include "formulas/formel_baum.h"
#include "selection/filter.h"

namespace bw {

class Listen;

Textsuch_Optionen Textsuch_Optionen_von(const Formel_Textoptionen& optionen);
Formel_Textoptionen Formel_Textoptionen_von(const Textsuch_Optionen& optionen);

// Evaluates the built formula for each slot; an empty test (no formula) when none is built.
Formeltest Formeltest_von(Suchformel& formel, const Listen& listen);

// The value of variable `nr` (1..59) as the sort key of its type; a yes/no variable sorts
// "false" before "true".
Sortwertgeber Sortwertgeber_von(int nr, const Listen& listen);

// Builds the formula for a search; a text that cannot be built is reported to the user and
// stops the search (the search never runs on part of a formula). An empty text (or the head
// alone) drops the formula built before.
bool Suchformel_aufbauen(Suchformel& formel, const QString& text, const Formel_Textoptionen& optionen);

}  // namespace bw
