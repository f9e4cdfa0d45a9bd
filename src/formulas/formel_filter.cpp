/*
 * Adapts a built search formula to the booking filter. The option converters copy text-search
 * flags between the formula's and the filter's structs. Formeltest_von and Sortwertgeber_von
 * return callables that the filter calls once per guest and slot. Suchformel_aufbauen builds the
 * formula for a search, or clears it when the text holds nothing behind the head.
 */
#include "formulas/formel_filter.h"

#include "formulas/formel_variablen.h"
#include "platform/meldungen.h"

using namespace Qt::StringLiterals;

namespace bw {

// A brace list fills the target's members in their declared order, so the order of the names here
// decides which option lands in which field.
Textsuch_Optionen Textsuch_Optionen_von(const Formel_Textoptionen& o) {
    return {o.Blanks_ignorieren, o.Gross_Klein_ignorieren, o.Striche_ignorieren};
}

// Same pairing in the other direction; the source members are listed in the target's member order,
// not the source's.
Formel_Textoptionen Formel_Textoptionen_von(const Textsuch_Optionen& o) {
    return {o.Gross_Klein_nicht_beachten, o.Blanks_nicht_beachten, o.Minus_u_Underl_nicht_beachten};
}

// The lambda keeps references, so the formula and the lists must outlive the returned test; the
// empty result stands for "no formula".
Formeltest Formeltest_von(Suchformel& formel, const Listen& listen) {
    if (!formel.gebaut()) return {};
    return [&formel, &listen](const KundenDaten_Typ& gast, int slot) {
        return formel.Datensatz_Formelauswertung(gast, slot, listen);
    };
}

// `nr` is captured by value and the lists by reference, so the lists must outlive the returned
// callable.
Sortwertgeber Sortwertgeber_von(int nr, const Listen& listen) {
    return [nr, &listen](const KundenDaten_Typ& gast, int slot) -> Sortwert {
        const MultiTyp_Datenrec w = Variablenwert(nr, gast, slot, listen);
        switch (w.Typ.unicode()) {
            case u'D':
                return {'D', {}, w.W_Dat};
            case u'I':
                return {'I', {}, static_cast<double>(w.W_Int)};
            case u'R':
                return {'R', {}, w.W_Real};
            case u'B':
                // Yes/no values sort as integers 0 and 1, which puts false first.
                return {'I', {}, w.W_Bool ? 1.0 : 0.0};
            default:
                return {'S', w.W_Str, 0};
        }
    };
}

bool Suchformel_aufbauen(Suchformel& formel, const QString& text, const Formel_Textoptionen& optionen) {
    // No formula (or only its head): the search runs without one, not with the one before.
    QString ohne = text;
    // All blanks and line breaks are stripped, so "Q =\r\n" becomes "Q=" and counts as the head
    // alone.
    ohne.remove(u' ').remove(u'\r').remove(u'\n');
    if (ohne.isEmpty() || ohne == u"Q="_s) {
        formel.Leeren();
        return true;
    }
    if (formel.Init_akt_Formel__fuer_diesen_Suchvorgang(text, Textsuch_Optionen_von(optionen))) return true;
    Warn_Meldung(u"Die zusätzliche Suchformel ist nicht gültig!"_s,
                 u"Bitte prüfen Sie die Formel im Suchformel-Editor; die Suche wird nicht gestartet."_s);
    return false;
}

}  // namespace bw
