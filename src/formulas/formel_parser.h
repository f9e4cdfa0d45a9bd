#pragma once

// The written form of a search formula and its check.
//
// A formula is a head ("Q =", everything up to the first "=") and terms joined by AND/OR;
// a term is one or more openers ("(" or "NOT (") around one comparison {Variable} relation
// "value" and one or more ")". Elements are separated by blanks or line breaks.
//
// The check normalises every comparison value to its canonical form and writes it back into
// the text. It reads the text token by token without recursion, so any text ends in a result:
// success, or a state with its message and the position of the offending element. A text that
// passed the full check passes again unchanged, and its formula tree builds (formel_baum.h).

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace bw {

// States of the check (0..6: what is expected next) and the elements the editor inserts.
enum class WasPruefen_Typ : quint8 {
    Nichts = 0,
    Kl_Auf_Erwartet = 1,
    Var_Erwartet = 2,
    Relation_Erw = 3,
    Wert_Erwartet = 4,
    Kl_Zu_Erwartet = 5,
    Oper_Erwartet = 6,
    Ist_Klammer_Auf = 7,
    Ist_Not = 8,
    Ist_Variable = 9,
    Ist_Relation = 10,
    Ist_Wert = 11,
    Ist_Klammer_Zu = 12,
    Ist_Operator = 13,
    Ist_Entertaste = 14,
};

// Longest formula text (after normalisation) that the check accepts.
inline constexpr qsizetype Formel_Maximallaenge = 4096;

struct Formel_Pruefung {
    bool ok = false;
    // Full check: Nichts on success, else the state that failed. Partial check: the state
    // reached at the cursor on success.
    WasPruefen_Typ Zustand = WasPruefen_Typ::Nichts;
    int KlammerZaehler = 0;
    // Failure: start of the offending element. Partial success: start of the first element
    // reaching beyond the cursor, where input continues. Positions are in the normalised text.
    qsizetype Position = 0;
    QChar Typ;  // type code of the last variable read, 0 before the first
    // The normalised text is longer than Formel_Maximallaenge. This fault comes first: the
    // position and message are the length's, the state and counter those of the syntax.
    bool zu_lang = false;
    QString Meldung;  // "Keinen Fehler gefunden!" or the message of the failure
};

inline const QString Meldung_kein_Fehler = QStringLiteral("Keinen Fehler gefunden!");

// The full check. Normalises `formel` in place (also the values read before a failure).
Formel_Pruefung Formel_pruefen(QString& formel);
// The partial check up to `cursor` (a position in `formel` as given): stops with success at
// the first element that ends behind the cursor, or at the end of the text, and reports the
// element expected there. Only values before the cursor are normalised.
Formel_Pruefung Formel_pruefen_bis(QString& formel, qsizetype cursor);

// The message of a failed state with the parenthesis counter at that moment.
QString Zustand_Meldung(WasPruefen_Typ zustand, int klammer_zaehler);
QString Meldung_zu_lang();

// ---------------------------------------------------------------- reading, shared with the tree

struct Formel_Token {
    qsizetype Anfang = 0;  // first character, behind the skipped separators
    qsizetype Ende = 0;    // position behind the element
    QStringView Text;
    bool leer() const { return Text.isEmpty(); }
};

// Position behind the head: behind the first "=", or 0 when there is none.
qsizetype Formel_Kopfende(QStringView formel);
// Skips blanks, CRs and LFs, then takes characters up to the next blank, CR, LF or the end.
Formel_Token Token_lesen(QStringView formel, qsizetype pos);
// A comparison value: skips blanks only, then the quoted text up to the closing quote (line
// breaks included). A character directly behind the closing quote that is not a blank joins
// the value (making it invalid) but not the position. Empty when no quote follows.
Formel_Token Wert_lesen(QStringView formel, qsizetype pos);

// a-z to A-Z, every other character unchanged.
QString Ascii_gross(QStringView text);
// One of the nine relations, in capitals; empty for any other token.
QString Relation_lesen(QStringView token);
bool Ist_Operator_Token(QStringView token, int* operator_nr = nullptr);  // 1 AND, 2 OR

// The normalised content of a comparison value (with its quotes) for a variable of type
// `typ` ('D', 'I', 'R', 'S', 'B') and the relation in capitals; nothing when it does not fit.
std::optional<QString> Wert_normieren(QStringView wert, QChar typ, QStringView relation);

}  // namespace bw
