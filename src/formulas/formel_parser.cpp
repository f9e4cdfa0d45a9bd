/*
 * Checks and normalises search-formula text. Pruefen runs one Pruefer over the text, which walks
 * the elements in a fixed cycle: openers, variable, relation, value, closers, then end or
 * operator. The walk uses Token_lesen and Wert_lesen and keeps a parenthesis counter and the last
 * variable type. With a cursor, the walk stops with success at the first element reaching past it.
 * Rewritten values are collected in a side buffer and joined to the untouched rest only when the
 * text is read back. The exported readers and helpers below the Pruefer are shared with the
 * formula tree.
 */
#include "formulas/formel_parser.h"

#include "formulas/formel_variablen.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Only blank, CR and LF separate elements; a tab is part of a token.
bool Trenner(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

// The check as a walk over the original text. Normalised values go into `aus_`, together with
// the original text between them, so that rewriting a value costs no more than its length;
// `versatz_` is the shift of every later position.
class Pruefer {
public:
    // Holds a reference to the source, which must stay unchanged until text() has been read;
    // Pruefen reads text() before it overwrites the same string.
    Pruefer(const QString& quelle, std::optional<qsizetype> cursor) : quelle_(quelle), cursor_(cursor) {}

    Formel_Pruefung pruefen();
    QString text() const {
        // kopiert_ stays 0 until a value is rewritten, so an unchanged text comes back as the
        // source itself.
        if (kopiert_ == 0) return quelle_;
        QString t = aus_;
        t += QStringView(quelle_).mid(kopiert_);
        return t;
    }

private:
    bool Halt(const Formel_Token& t) const {
        // A token ends behind the cursor; the end of the text counts as such, so that a cursor
        // at the end reports the element expected there.
        return cursor_ && (t.Ende > *cursor_ || (t.leer() && t.Anfang >= quelle_.size()));
    }
    Formel_Pruefung Erfolg(WasPruefen_Typ zustand, qsizetype pos);
    Formel_Pruefung Fehler(WasPruefen_Typ zustand, qsizetype pos);
    // Maps a source position into the rewritten text by adding the shift of all values rewritten
    // so far.
    qsizetype Neu(qsizetype pos) const { return pos + versatz_; }
    void Wert_ersetzen(qsizetype nach_relation, qsizetype wert_ende, const QString& inhalt);

    const QString& quelle_;
    std::optional<qsizetype> cursor_;
    QString aus_;
    qsizetype kopiert_ = 0;
    qsizetype versatz_ = 0;
    int zaehler_ = 0;
    QChar typ_;
};

Formel_Pruefung Pruefer::Erfolg(WasPruefen_Typ zustand, qsizetype pos) {
    // With no parenthesis open, nothing but an operator or the end can follow, so the expected
    // element is reported as an operator.
    if (zustand == WasPruefen_Typ::Kl_Zu_Erwartet && zaehler_ == 0) zustand = WasPruefen_Typ::Oper_Erwartet;
    Formel_Pruefung e;
    e.ok = true;
    e.Zustand = zustand;
    e.KlammerZaehler = zaehler_;
    e.Position = Neu(pos);
    e.Typ = typ_;
    e.Meldung = Meldung_kein_Fehler;
    return e;
}

Formel_Pruefung Pruefer::Fehler(WasPruefen_Typ zustand, qsizetype pos) {
    Formel_Pruefung e;
    e.Zustand = zustand;
    e.KlammerZaehler = zaehler_;
    e.Position = Neu(pos);
    e.Typ = typ_;
    // ok stays false; the message depends on the counter, so a negative counter reads as too many
    // closing parentheses.
    e.Meldung = Zustand_Meldung(zustand, zaehler_);
    return e;
}

// The text up to and including the character behind the relation, the value, and the rest
// from behind the old value: blanks between relation and value shrink to one.
void Pruefer::Wert_ersetzen(qsizetype nach_relation, qsizetype wert_ende, const QString& inhalt) {
    aus_ += QStringView(quelle_).mid(kopiert_, nach_relation + 1 - kopiert_);
    aus_ += u'"';
    aus_ += inhalt;
    aus_ += u'"';
    kopiert_ = wert_ende;
    // Example: relation ending at 20, blanks to 22, value `""` at 23..25 rewritten to a
    // 10-character date. aus_ then holds 21 characters plus 12, kopiert_ is 25, and the shift
    // becomes 8.
    versatz_ = aus_.size() - kopiert_;
}

Formel_Pruefung Pruefer::pruefen() {
    const QStringView text = quelle_;
    // Without any "=" the head ends at 0 and the whole text is read as terms.
    qsizetype pos = Formel_Kopfende(text);
    using Z = WasPruefen_Typ;

    // Each round reads at least the variable token, so the loop ends with the text.
    for (;;) {
        // Openers: "(" or "NOT (", at least one.
        int auf = 0;
        for (;;) {
            const Formel_Token t = Token_lesen(text, pos);
            if (Halt(t)) return Erfolg(auf > 0 ? Z::Var_Erwartet : Z::Kl_Auf_Erwartet, t.Anfang);
            Formel_Token klammer = t;
            // "NOT" is compared as written, so only capitals count, unlike relations and
            // operators. It must be followed by a "(" token.
            if (t.Text == u"NOT"_s) {
                klammer = Token_lesen(text, t.Ende);
                if (Halt(klammer)) return Erfolg(auf > 0 ? Z::Var_Erwartet : Z::Kl_Auf_Erwartet, t.Anfang);
            }
            // The loop ends without advancing pos, so this token is read again below as the
            // variable. A NOT without "(" after earlier openers therefore fails there as a
            // variable.
            if (klammer.Text != u"("_s) {
                if (auf == 0) return Fehler(Z::Kl_Auf_Erwartet, t.Anfang);
                break;
            }
            ++zaehler_;
            ++auf;
            pos = klammer.Ende;
        }

        // Variable.
        const Formel_Token var = Token_lesen(text, pos);
        if (Halt(var)) return Erfolg(Z::Var_Erwartet, var.Anfang);
        const qsizetype n = var.Text.size();
        // Only a single token "{Name}" with an exact name can be a variable; 0 is taken as no
        // variable.
        const int nr = n >= 2 && var.Text.startsWith(u'{') && var.Text.endsWith(u'}')
                           ? Variablen_Nr_genau(var.Text.mid(1, n - 2))
                           : 0;
        if (nr == 0) return Fehler(Z::Var_Erwartet, var.Anfang);
        // The type is kept for normalising the value and is reported in every later result.
        typ_ = Variable_Name_u_Typ(nr).Typ;
        pos = var.Ende;

        // Relation.
        const Formel_Token rel = Token_lesen(text, pos);
        if (Halt(rel)) return Erfolg(Z::Relation_Erw, rel.Anfang);
        // Returns the relation in capitals, so "in" passes as "IN".
        const QString relation = Relation_lesen(rel.Text);
        if (relation.isEmpty()) return Fehler(Z::Relation_Erw, rel.Anfang);
        pos = rel.Ende;

        // Value, normalised and written back when its form changes.
        const Formel_Token wert = Wert_lesen(text, pos);
        if (Halt(wert)) return Erfolg(Z::Wert_Erwartet, wert.Anfang);
        const std::optional<QString> inhalt = Wert_normieren(wert.Text, typ_, relation);
        if (!inhalt) return Fehler(Z::Wert_Erwartet, wert.Anfang);
        // Only a changed value is rewritten; the content is compared without its quotes.
        if (*inhalt != wert.Text.mid(1, wert.Text.size() - 2)) Wert_ersetzen(rel.Ende, wert.Ende, *inhalt);
        pos = wert.Ende;

        // Closers: at least one ")", never more than were opened.
        int zu = 0;
        for (;;) {
            const Formel_Token t = Token_lesen(text, pos);
            if (Halt(t)) return Erfolg(zu > 0 ? Z::Oper_Erwartet : Z::Kl_Zu_Erwartet, t.Anfang);
            if (t.Text != u")"_s) {
                if (zu == 0) return Fehler(Z::Kl_Zu_Erwartet, t.Anfang);
                break;
            }
            --zaehler_;
            // A counter below zero fails at this ")" with the "too many" message.
            if (zaehler_ < 0) return Fehler(Z::Kl_Zu_Erwartet, t.Anfang);
            ++zu;
            pos = t.Ende;
        }

        // The end, or AND / OR and the next term.
        const Formel_Token op = Token_lesen(text, pos);
        if (Halt(op)) return Erfolg(Z::Oper_Erwartet, op.Anfang);
        if (op.leer()) {
            // The end of the text with parentheses still open fails at the end position.
            if (zaehler_ > 0) return Fehler(Z::Kl_Zu_Erwartet, op.Anfang);
            break;
        }
        if (!Ist_Operator_Token(op.Text)) return Fehler(Z::Oper_Erwartet, op.Anfang);
        pos = op.Ende;
    }

    Formel_Pruefung e = Erfolg(Z::Nichts, text.size());
    // Full success reports position 0, not the end of the text.
    e.Position = 0;
    return e;
}

Formel_Pruefung Pruefen(QString& formel, std::optional<qsizetype> cursor) {
    Pruefer pruefer(formel, cursor);
    Formel_Pruefung e = pruefer.pruefen();
    formel = pruefer.text();
    // The length is reported before any other fault; the state stays that of the syntax.
    if (!cursor && formel.size() > Formel_Maximallaenge) {
        e.ok = false;
        e.zu_lang = true;
        e.Position = Formel_Maximallaenge;
        e.Meldung = Meldung_zu_lang();
    }
    return e;
}

}  // namespace

Formel_Pruefung Formel_pruefen(QString& formel) { return Pruefen(formel, std::nullopt); }

Formel_Pruefung Formel_pruefen_bis(QString& formel, qsizetype cursor) {
    // A negative cursor is treated as 0, so the check stops at the first element behind the head.
    return Pruefen(formel, std::max<qsizetype>(cursor, 0));
}

QString Zustand_Meldung(WasPruefen_Typ zustand, int klammer_zaehler) {
    switch (zustand) {
        case WasPruefen_Typ::Nichts:
            return Meldung_kein_Fehler;
        case WasPruefen_Typ::Kl_Auf_Erwartet:
            return u"Fehler: Klammer auf erwartet!"_s;
        case WasPruefen_Typ::Var_Erwartet:
            return u"Fehler: Klammer auf bzw. gültige Variable erwartet!"_s;
        case WasPruefen_Typ::Relation_Erw:
            return u"Fehler: Gültige Relation erwartet!"_s;
        case WasPruefen_Typ::Wert_Erwartet:
            return u"Fehler: Gültigen Wertbereich erwartet!"_s;
        case WasPruefen_Typ::Kl_Zu_Erwartet:
            return klammer_zaehler < 0 ? u"Fehler: Zu viele geschlossene Klammern!"_s
                                       : u"Fehler: \"Klammer zu\" erwartet!"_s;
        case WasPruefen_Typ::Oper_Erwartet:
            return klammer_zaehler != 0 ? u"Fehler: \"Klammer zu\" oder Log. Operator erwartet!"_s
                                        : u"Fehler: Log. Operator erwartet!"_s;
        // The element states (Ist_...) have no message.
        default:
            return {};
    }
}

QString Meldung_zu_lang() {
    return u"Fehler: Die Formel ist länger als %1 Zeichen!"_s.arg(Formel_Maximallaenge);
}

// indexOf gives -1 when there is no "=", so the head ends at 0.
qsizetype Formel_Kopfende(QStringView formel) { return formel.indexOf(u'=') + 1; }

Formel_Token Token_lesen(QStringView formel, qsizetype pos) {
    const qsizetype n = formel.size();
    // At or past the end, the result is an empty token with Anfang equal to Ende equal to the
    // length, which the checker reads as the end of the text.
    pos = std::clamp<qsizetype>(pos, 0, n);
    while (pos < n && Trenner(formel[pos])) ++pos;
    qsizetype ende = pos;
    while (ende < n && !Trenner(formel[ende])) ++ende;
    return {pos, ende, formel.mid(pos, ende - pos)};
}

Formel_Token Wert_lesen(QStringView formel, qsizetype pos) {
    const qsizetype n = formel.size();
    pos = std::clamp<qsizetype>(pos, 0, n);
    while (pos < n && formel[pos] == u' ') ++pos;
    // No opening quote gives an empty token at pos; this counts as no value.
    if (pos >= n || formel[pos] != u'"') return {pos, pos, {}};
    const qsizetype zu = formel.indexOf(u'"', pos + 1);
    // An unclosed quote takes the rest of the text. That token does not end with a quote, so
    // Wert_normieren rejects it.
    if (zu < 0) return {pos, n, formel.mid(pos)};
    const qsizetype ende = zu + 1;
    // A character glued to the closing quote makes the value invalid.
    const qsizetype laenge = ende < n && formel[ende] != u' ' ? ende + 1 - pos : ende - pos;
    return {pos, ende, formel.mid(pos, laenge)};
}

QString Ascii_gross(QStringView text) {
    QString aus = text.toString();
    // Only ASCII letters change; umlauts stay as they are.
    for (QChar& c : aus)
        if (c >= u'a' && c <= u'z') c = QChar(char16_t(c.unicode() - 32));
    return aus;
}

QString Relation_lesen(QStringView token) {
    static const QString relationen[] = {u"<"_s, u"<="_s, u"="_s,  u">"_s, u">="_s,
                                         u"#"_s, u"IN"_s, u"AA"_s, u"NI"_s};
    // Tokens longer than two characters cannot be a relation; the comparison is on the whole
    // token, so the order of the list does not matter.
    if (token.size() > 2) return {};
    const QString gross = Ascii_gross(token);
    for (const QString& r : relationen)
        if (gross == r) return r;
    return {};
}

bool Ist_Operator_Token(QStringView token, int* operator_nr) {
    // Longer tokens cannot be AND or OR and are rejected before any copy is made.
    if (token.size() > 3) return false;
    const QString gross = Ascii_gross(token);
    const int nr = gross == u"AND"_s ? 1 : gross == u"OR"_s ? 2 : 0;
    if (operator_nr) *operator_nr = nr;
    return nr != 0;
}

std::optional<QString> Wert_normieren(QStringView wert, QChar typ, QStringView relation) {
    if (wert.size() < 2 || !wert.startsWith(u'"') || !wert.endsWith(u'"')) return std::nullopt;
    QString inhalt = wert.mid(1, wert.size() - 2).toString();
    switch (typ.unicode()) {
        case u'D':
            if (inhalt.isEmpty()) {
                // The empty date is date 0, meaningful only for equal and not equal.
                if (relation == u"="_s || relation == u"#"_s) return u"30.12.1899"_s;
                return std::nullopt;
            }
            // The date is validated here and returned as typed.
            if (!Is_Datum(inhalt)) return std::nullopt;
            return inhalt;
        case u'I':
            if (!Is_Ganze_Zahl(inhalt)) return std::nullopt;
            return inhalt;
        case u'R':
            if (!Is_Reelle_Zahl(inhalt)) return std::nullopt;
            return inhalt;
        case u'B':
            // Accepted when Wahrheitswert_lesen reads a value; the content is kept as typed.
            if (!Wahrheitswert_lesen(inhalt)) return std::nullopt;
            return inhalt;
        case u'S':
            // Text accepts any content, including an empty one.
            return inhalt;
        default:
            // Any other type code is rejected, including the empty one left before a variable has
            // been read.
            return std::nullopt;
    }
}

}  // namespace bw
