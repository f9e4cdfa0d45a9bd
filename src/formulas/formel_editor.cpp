/*
 * Runs the guided formula editor as a state machine: only keys fitting the next expected element
 * are taken, the element is inserted at the caret, and the state advances. Taste routes each key
 * by mode: 0 none, 1 free, 2 guided. In guided mode Gefuehrte_Taste makes the edit and
 * Variablentaste completes variable names, and each accepted key saves the text in a fifteen-entry
 * undo ring. Zustand_setzen derives the enabled element buttons and the expected-element line from
 * the state, variable type and open bracket count. The checks recover that state from existing
 * text.
 */
#include "formulas/formel_editor.h"

#include "formulas/formel_variablen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

using Z = WasPruefen_Typ;
using E = Formel_Element;

// The ring's slots are numbered 1..15 and stored at index-1; Akt_Index 0 means nothing has been
// saved yet. Davor and Danach wrap around: Danach(15) is 1, Davor(1) is 15, and 0 acts as either
// end.
constexpr int Ringgroesse = 15;

int Davor(int index) { return index <= 1 ? Ringgroesse : index - 1; }
int Danach(int index) { return index >= Ringgroesse ? 1 : index + 1; }

const QString Keine_Anzeige = u"= = = ="_s;
const QString Kopf = u"Q = "_s;
const QString Erwartet_kuerzer = u"Erwartet:  höchstens %1 Zeichen"_s.arg(Formel_Maximallaenge);

bool Trenner(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

QChar Gross(QChar c) { return c >= u'a' && c <= u'z' ? QChar(char16_t(c.unicode() - 32)) : c; }

void Setzen(Element_Freigaben& f, std::initializer_list<E> elemente) {
    for (E e : elemente) f.set(static_cast<std::size_t>(e));
}

}  // namespace

// ---------------------------------------------------------------- undo ring

void Undo_Rec::sichern(const QString& text, WasPruefen_Typ was, int zaehler) {
    // A text equal to the current entry takes no new slot. Otherwise the next slot is overwritten,
    // so after fifteen saves the oldest entry is lost.
    const QString bisher = Akt_Index > 0 ? Formel[static_cast<std::size_t>(Akt_Index - 1)].Formel : QString();
    if (text == bisher) return;
    Akt_Index = Danach(Akt_Index);
    Formel[static_cast<std::size_t>(Akt_Index - 1)] = {text, was, static_cast<qint16>(zaehler)};
}

std::optional<Formel_Rec> Undo_Rec::zurueck() {
    const int index = Davor(Akt_Index);
    const Formel_Rec& eintrag = Formel[static_cast<std::size_t>(index - 1)];
    // An empty slot marks the unused part of the ring. Stepping onto it fails and leaves Akt_Index
    // unchanged, here and in vor.
    if (eintrag.Formel.isEmpty()) return std::nullopt;
    Akt_Index = index;
    return eintrag;
}

std::optional<Formel_Rec> Undo_Rec::vor() {
    const int index = Danach(Akt_Index);
    const Formel_Rec& eintrag = Formel[static_cast<std::size_t>(index - 1)];
    if (eintrag.Formel.isEmpty()) return std::nullopt;
    Akt_Index = index;
    return eintrag;
}

// ---------------------------------------------------------------- states

Element_Freigaben Freigaben_fuer(WasPruefen_Typ zustand, QChar typ, int klammer_zaehler) {
    // States without a case here, such as Ist_Variable and Ist_Entertaste, enable no element, so
    // only typed keys can continue.
    Element_Freigaben f;
    switch (zustand) {
        case Z::Kl_Auf_Erwartet:
            Setzen(f, {E::Klammer_auf, E::Not});
            break;
        case Z::Var_Erwartet:
            Setzen(f, {E::Variablen, E::Klammer_auf, E::Not});
            break;
        case Z::Relation_Erw:
            Setzen(f, {E::Gleich, E::Ungleich});
            // Booleans get only = and #, and text also gets IN, AA and NI, the relations
            // Werte_vergleichen can decide for them.
            if (typ != u'B') Setzen(f, {E::Groesser, E::Kleiner, E::Groesser_gleich, E::Kleiner_gleich});
            if (typ == u'S') Setzen(f, {E::In, E::Aa, E::Ni});
            break;
        case Z::Wert_Erwartet:
            Setzen(f, {E::Wert_Anfang});
            break;
        case Z::Ist_Wert:
            Setzen(f, {E::Wert_Ende});
            break;
        case Z::Kl_Zu_Erwartet:
            Setzen(f, {E::Klammer_zu});
            break;
        case Z::Oper_Erwartet:
            Setzen(f, {E::And, E::Or, E::Ende});
            if (klammer_zaehler > 0) Setzen(f, {E::Klammer_zu});
            break;
        default:
            break;
    }
    return f;
}

// States without a text give nothing, and Zustand_setzen then leaves the previous line as it was.
std::optional<QString> Erwartet_Text(WasPruefen_Typ zustand, QChar typ, int klammer_zaehler) {
    switch (zustand) {
        case Z::Nichts:
            return u"nichts"_s;
        case Z::Kl_Auf_Erwartet:
            return u"Klammer auf bzw. NOT"_s;
        case Z::Var_Erwartet:
            return klammer_zaehler > 0 ? u"Klammer auf bzw. NOT oder Variable"_s : u"Variable"_s;
        case Z::Relation_Erw:
            return u"Relation"_s;
        case Z::Wert_Erwartet: {
            const QString name = Typname(typ);
            return name.isEmpty() ? u"Werteingabe"_s : u"Werteingabe  ["_s + name + u']';
        }
        case Z::Kl_Zu_Erwartet:
            return u"Klammer zu"_s;
        case Z::Oper_Erwartet:
            return klammer_zaehler > 0 ? u"Klammer zu oder Verknüpfung"_s : u"Ende oder Verknüpfung"_s;
        default:
            return std::nullopt;
    }
}

// Gives the key Gefuehrte_Taste accepts for the element, so a double-click runs the same path as
// typing. A and N each serve two elements. Only one of each pair is enabled in any state, and that
// state decides which element is meant.
QChar Element_Taste(Formel_Element element) {
    switch (element) {
        case E::Klammer_auf:
            return u'(';
        case E::Klammer_zu:
            return u')';
        case E::Not:
            return u'N';
        case E::And:
            return u'A';
        case E::Or:
            return u'O';
        case E::Ende:
            return Taste_Zeilenende;
        case E::Groesser:
            return u'>';
        case E::Kleiner:
            return u'<';
        case E::Gleich:
            return u'=';
        case E::Ungleich:
            return u'#';
        case E::Groesser_gleich:
            return u'G';
        case E::Kleiner_gleich:
            return u'K';
        case E::In:
            return u'I';
        case E::Aa:
            return u'A';
        case E::Ni:
            return u'N';
        case E::Wert_Anfang:
        case E::Wert_Ende:
            return u'"';
        default:
            return {};
    }
}

void Formel_Editor::Zustand_setzen(WasPruefen_Typ zustand) {
    Sys.Akt_Was = zustand;
    // Nachlauf is cleared on every state change, so a name rest that must survive is set after
    // this call.
    Sys.Nachlauf.clear();
    Freigaben = Freigaben_fuer(zustand, Sys.Var_Typ, Sys.KlammerZaehler);
    if (const auto text = Erwartet_Text(zustand, Sys.Var_Typ, Sys.KlammerZaehler))
        Erwartet = u"Erwartet:  "_s + *text;
}

void Formel_Editor::Pruefung_zeigen(const Formel_Pruefung& e) {
    // The counter is clamped to the range of the qint16 field, and the caret to the text.
    Sys.KlammerZaehler = static_cast<qint16>(std::clamp(e.KlammerZaehler, -32768, 32767));
    Sys.Var_Typ = e.Typ;
    Sys.Eing_TmpStr.clear();
    Cursor = std::clamp<qsizetype>(e.Position, 0, Text.size());
    Fehlertext = e.Meldung;
    if (!e.ok) Farbe = Memofarbe::rot;
}

// ---------------------------------------------------------------- buttons

void Formel_Editor::Aktivieren() { Sys.EdMod_Kein0_Frei1_Gefuehrt2 = 0; }

void Formel_Editor::Neueingabe() {
    Sys = {};
    Text = Kopf;
    Cursor = Text.size();
    Sys.EdMod_Kein0_Frei1_Gefuehrt2 = 2;
    Farbe = Memofarbe::navy;
    Fehlertext = Meldung_kein_Fehler;
    Zustand_setzen(Z::Kl_Auf_Erwartet);
}

void Formel_Editor::Formel_aendern() {
    Sys.EdMod_Kein0_Frei1_Gefuehrt2 = 2;
    Farbe = Memofarbe::navy;
    if (Text.isEmpty()) Text = Kopf;
    // Example: a caret inside "AND" moves behind it. At the very end of the text a blank is added
    // first, so the next element is separated. The text up to the caret is then checked to recover
    // the state, type and bracket count there.
    Cursor = std::clamp<qsizetype>(Cursor, 0, Text.size());
    // Continue behind the element the caret stands in.
    if (Cursor > 0 && !Trenner(Text[Cursor - 1])) {
        while (Cursor < Text.size() && !Trenner(Text[Cursor])) ++Cursor;
        if (Cursor == Text.size()) {
            Text += u' ';
            Cursor = Text.size();
        }
    }
    const Formel_Pruefung e = Formel_pruefen_bis(Text, Cursor);
    Pruefung_zeigen(e);
    Zustand_setzen(e.Zustand);
}

// In free mode keys go straight to the text control, no element button is enabled and no guidance
// is shown. The text is saved for undo before any free change.
void Formel_Editor::Frei_editieren() {
    Fehlertext = Keine_Anzeige;
    Erwartet = Keine_Anzeige;
    Sys.EdMod_Kein0_Frei1_Gefuehrt2 = 1;
    Farbe = Memofarbe::kastanie;
    if (Text.isEmpty()) {
        Text = Kopf;
        Cursor = Text.size();
    }
    Freigaben.reset();
    Undo.sichern(Text, Sys.Akt_Was, Sys.KlammerZaehler);
}

bool Formel_Editor::Formeltest() {
    // A test ends every editing mode. Only a passing formula turns green and moves the caret to
    // its end.
    Sys.EdMod_Kein0_Frei1_Gefuehrt2 = 0;
    const Formel_Pruefung e = Formel_pruefen(Text);
    Pruefung_zeigen(e);
    if (e.ok) {
        Farbe = Memofarbe::gruen;
        Cursor = Text.size();
    }
    Zustand_setzen(e.Zustand);
    // Too long: that is what has to change first, whatever the syntax state.
    if (e.zu_lang) Erwartet = Erwartet_kuerzer;
    Freigaben.reset();
    return e.ok;
}

Uebernahme Formel_Editor::Formel_uebernehmen() {
    QString ohne = Text;
    ohne.remove(u' ');
    // Blanks are removed first, so an empty text or "Q = " alone counts as no formula at all
    // rather than a faulty one.
    if (ohne.isEmpty() || ohne == u"Q="_s) return Uebernahme::nicht_uebernommen;
    if (!Formeltest()) return Uebernahme::offen;
    return Uebernahme::uebernommen;
}

// Neither the mode nor the state changes. Only a non-empty formula is saved for undo.
void Formel_Editor::Standardformel_setzen(const QString& formel) {
    Sys.Nachlauf.clear();
    Farbe = Memofarbe::oliv;
    Text = formel;
    Cursor = Text.size();
    if (!Text.isEmpty()) Undo.sichern(Text, Sys.Akt_Was, Sys.KlammerZaehler);
    Freigaben.reset();
}

bool Formel_Editor::Undo_zurueck() {
    const std::optional<Formel_Rec> eintrag = Undo.zurueck();
    if (!eintrag) return false;
    Text = eintrag->Formel;
    Cursor = Text.size();
    Sys.KlammerZaehler = eintrag->KlammerZaehler;
    Sys.Eing_TmpStr.clear();
    Zustand_setzen(eintrag->WasTyp);
    return true;
}

bool Formel_Editor::Undo_vor() {
    const std::optional<Formel_Rec> eintrag = Undo.vor();
    if (!eintrag) return false;
    Text = eintrag->Formel;
    Cursor = Text.size();
    Sys.KlammerZaehler = eintrag->KlammerZaehler;
    Sys.Eing_TmpStr.clear();
    Zustand_setzen(eintrag->WasTyp);
    return true;
}

// ---------------------------------------------------------------- keys

Tastenwirkung Formel_Editor::Taste(QChar taste) {
    Fehlertext = Keine_Anzeige;
    Erwartet = Keine_Anzeige;
    if (taste == QChar(Taste_Rueck)) return Tastenwirkung::weitergeben;
    switch (Sys.EdMod_Kein0_Frei1_Gefuehrt2) {
        case 1:
            return Tastenwirkung::weitergeben;
        case 2:
            // In guided mode the edit is made here and the key itself is never passed on.
            // Navigation keys and keys the state rejects are dropped.
            if (taste == QChar(Taste_Navigation)) return Tastenwirkung::verwerfen;
            if (!Gefuehrte_Taste(taste)) return Tastenwirkung::verwerfen;
            // Saved after the edit, so the ring holds the text, state and bracket count as they
            // are now.
            Undo.sichern(Text, Sys.Akt_Was, Sys.KlammerZaehler);
            return Tastenwirkung::geaendert;
        default:
            return Tastenwirkung::verwerfen;
    }
}

Tastenwirkung Formel_Editor::Element_doppelklick(Formel_Element element) {
    if (!Freigaben.test(static_cast<std::size_t>(element))) return Tastenwirkung::verwerfen;
    return Taste(Element_Taste(element));
}

bool Formel_Editor::Variable_einfuegen(int nr) {
    const FName_u_FTyp_Rec v = Variable_Name_u_Typ(nr);
    // Inserts only for a number that has a name, in guided mode, where a variable is expected.
    if (v.FName.isEmpty() || Sys.EdMod_Kein0_Frei1_Gefuehrt2 != 2 || Sys.Akt_Was != Z::Var_Erwartet)
        return false;
    Cursor = std::clamp<qsizetype>(Cursor, 0, Text.size());
    Einfuegen(u'{' + v.FName + u"} "_s);
    Sys.Var_Typ = v.Typ;
    Zustand_setzen(Z::Relation_Erw);
    Undo.sichern(Text, Sys.Akt_Was, Sys.KlammerZaehler);
    return true;
}

void Formel_Editor::Einfuegen(const QString& text) {
    Text.insert(Cursor, text);
    Cursor += text.size();
}

bool Formel_Editor::Gefuehrte_Taste(QChar taste) {
    Cursor = std::clamp<qsizetype>(Cursor, 0, Text.size());
    const QChar k = Gross(taste);
    // Each helper inserts its text at the caret with a trailing blank and sets the next state.
    // schliessen writes ")" only while a bracket is open, but moves to Oper_Erwartet in any case.
    const auto oeffnen = [&](const QString& text) {
        Einfuegen(text);
        ++Sys.KlammerZaehler;
        Zustand_setzen(Z::Var_Erwartet);
        return true;
    };
    const auto schliessen = [&] {
        if (Sys.KlammerZaehler > 0) {
            Einfuegen(u") "_s);
            --Sys.KlammerZaehler;
        }
        Zustand_setzen(Z::Oper_Erwartet);
        return true;
    };
    const auto relation = [&](const QString& text) {
        Einfuegen(text);
        Zustand_setzen(Z::Wert_Erwartet);
        return true;
    };

    // A key that goes on spelling a completed name belongs to the name: already in the text.
    if (Sys.Akt_Was == Z::Relation_Erw && !Sys.Nachlauf.isEmpty()) {
        QString rest = Sys.Nachlauf;
        // Example: "AB" completed to a single name "ABCD" leaves Nachlauf "CD}". Typing c, d and }
        // then consumes it one character at a time without changing the text, and "-" matches "_".
        // Any other key drops the rest and is handled normally. The call below clears Nachlauf, so
        // the rest is stored after it.
        if (Gross(taste == u'-' ? QChar(u'_') : taste) == Gross(rest[0])) {
            Zustand_setzen(Sys.Akt_Was);
            Sys.Nachlauf = rest.mid(1);
            return true;
        }
        Sys.Nachlauf.clear();
    }

    switch (Sys.Akt_Was) {
        case Z::Kl_Auf_Erwartet:
        case Z::Var_Erwartet:
            // '8' is taken like '(', and below '9' like ')', '7' like '{' and '2' like '"'.
            if (k == u'(' || k == u'8') return oeffnen(u"( "_s);
            if (k == u'N') return oeffnen(u"NOT ( "_s);
            if (Sys.Akt_Was == Z::Var_Erwartet && (k == u'{' || k == u'7')) {
                // The position of the "{" is kept so Variablentaste can rewrite the name typed
                // after it. It is capped to fit quint16.
                Sys.akt_Tmp_Pos = static_cast<quint16>(std::min<qsizetype>(Cursor, 0xFFFF));
                Sys.Eing_TmpStr.clear();
                Einfuegen(u"{"_s);
                Zustand_setzen(Z::Ist_Variable);
                return true;
            }
            return false;
        case Z::Ist_Variable:
            return Variablentaste(taste);
        case Z::Relation_Erw:
            switch (k.unicode()) {
                case u'#':
                case u'<':
                case u'=':
                case u'>':
                    return relation(QString(k) + u' ');
                case u'G':
                    return relation(u">= "_s);
                case u'K':
                    return relation(u"<= "_s);
                case u'I':
                    return relation(u"IN "_s);
                case u'A':
                    return relation(u"AA "_s);
                case u'N':
                    return relation(u"NI "_s);
                default:
                    return false;
            }
        case Z::Wert_Erwartet:
            if (k != u'"' && k != u'2') return false;
            Einfuegen(u"\""_s);
            Zustand_setzen(Z::Ist_Wert);
            return true;
        case Z::Ist_Wert:
            // Enter closes the value like a quote, and a closing bracket must follow every value.
            if (k == u'"' || k == QChar(Taste_Zeilenende)) {
                Einfuegen(u"\" "_s);
                Zustand_setzen(Z::Kl_Zu_Erwartet);
                return true;
            }
            // Characters that would end or break the value are dropped.
            if (k == u'(' || k == u'{' || k == u'}' || k == u')' || taste.unicode() < 0x20) return false;
            Einfuegen(QString(taste));
            return true;
        case Z::Kl_Zu_Erwartet:
            if (k != u')' && k != u'9') return false;
            return schliessen();
        case Z::Oper_Erwartet:
            if (k == u'A' || k == u'O') {
                Einfuegen(k == u'A' ? u"AND "_s : u"OR "_s);
                Zustand_setzen(Z::Kl_Auf_Erwartet);
                return true;
            }
            if (k == u')' || k == u'9') return schliessen();
            // Enter with a bracket still open changes nothing. With all brackets closed it ends
            // input and disables every element.
            if (k == QChar(Taste_Zeilenende)) {
                if (Sys.KlammerZaehler > 0) {
                    Zustand_setzen(Z::Oper_Erwartet);
                } else {
                    Zustand_setzen(Z::Ist_Entertaste);
                    Freigaben.reset();
                }
                return true;
            }
            return false;
        default:
            return false;
    }
}

// A variable name typed letter by letter: the typed part is kept while several names begin
// with it, and completed when exactly one does. The user may go on typing the rest of the
// name and its "}" (see Nachlauf).
bool Formel_Editor::Variablentaste(QChar taste) {
    // "-" is taken as "_", and names match ignoring ASCII case. nr keeps the last matching number,
    // which is the only one when exactly one name matches.
    const QString kandidat = Sys.Eing_TmpStr + (taste == u'-' ? QChar(u'_') : taste);
    const QString gross = Ascii_gross(kandidat);
    int treffer = 0;
    int nr = 0;
    for (int i = 1; i <= max__Index; ++i) {
        if (Ascii_gross(Formel_Variablen()[static_cast<std::size_t>(i - 1)].Name).startsWith(gross)) {
            ++treffer;
            nr = i;
        }
    }
    if (treffer == 0) return false;
    const bool fertig = treffer == 1;
    const QString nachlauf = fertig ? Variable_Name_u_Typ(nr).FName.mid(kandidat.size()) + u'}' : QString();
    Sys.Eing_TmpStr = fertig ? Variable_Name_u_Typ(nr).FName : kandidat;

    // The typed part since the "{" is rewritten; text behind the caret stays.
    const qsizetype anfang = std::min<qsizetype>(Sys.akt_Tmp_Pos, Text.size());
    const qsizetype ende = std::max(anfang, std::min(Cursor, Text.size()));
    QString neu = u'{' + Sys.Eing_TmpStr;
    if (fertig) neu += u"} "_s;
    Text.replace(anfang, ende - anfang, neu);
    Cursor = anfang + neu.size();
    if (fertig) {
        Sys.Eing_TmpStr.clear();
        Sys.Var_Typ = Variable_Name_u_Typ(nr).Typ;
        Zustand_setzen(Z::Relation_Erw);
        // Set after Zustand_setzen, which would otherwise clear it.
        Sys.Nachlauf = nachlauf;
    }
    return true;
}

}  // namespace bw
