/*
 * Drives Formel_Editor through its key entry point and checks the formula text, caret, parser
 * state, bracket count, labels and colour it ends in. Tippen feeds a short key string one
 * character at a time, mapping ⏎ to Taste_Zeilenende, so each table row reads as the keys a user
 * presses. Each case first calls Neueingabe, Aktivieren, Frei_editieren or Formel_aendern to put
 * the editor in a known mode, because Taste answers the same key differently in each mode. Further
 * tests cover the state-to-element table, double clicks on element buttons, grid insertion, the
 * whole-formula check, acceptance, undo and default formulas.
 */
#include <gtest/gtest.h>

#include "formulas/formel_editor.h"
#include "formulas/formel_variablen.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using Z = WasPruefen_Typ;
using E = Formel_Element;

// Keys in a short form: "⏎" is Enter, every other character itself.
void Tippen(Formel_Editor& editor, const QString& tasten) {
    // The result of Taste is dropped, so rows judge only the text and state left behind, never
    // which single keys were accepted.
    for (QChar c : tasten) editor.Taste(c == u'⏎' ? QChar(Taste_Zeilenende) : c);
}

// Reads one bit of the editor's Freigaben bitset, indexed by the element's enum value;
// FreigabenUndErwartetJeZustand builds its expected sets with the same mapping.
bool Frei(const Formel_Editor& editor, E e) { return editor.Freigaben.test(static_cast<std::size_t>(e)); }

// Members are constructed in declaration order, so the test environment exists before the editor
// is built and is destroyed after it.
class Formeleditor : public testing::Test {
protected:
    test::Testumgebung umgebung;
    Formel_Editor editor;
};

// Walks one complete guided entry from the head "Q = " to a finished comparison followed by AND,
// checking the labels at both ends.
TEST_F(Formeleditor, GefuehrteEingabeBautFormelAufTasten) {
    editor.Neueingabe();
    EXPECT_EQ(editor.Text, u"Q = "_s);
    EXPECT_EQ(editor.Cursor, 4);
    EXPECT_EQ(editor.Erwartet, u"Erwartet:  Klammer auf bzw. NOT"_s);
    EXPECT_EQ(editor.Fehlertext, u"Keinen Fehler gefunden!"_s);

    // N inserts NOT together with its opening parenthesis, and { starts a variable name whose
    // letters stay as typed until a single name fits.
    Tippen(editor, u"N{k"_s);
    EXPECT_EQ(editor.Text, u"Q = NOT ( {k"_s);  // typed as typed while several names fit
    Tippen(editor, u"-"_s);
    EXPECT_EQ(editor.Text, u"Q = NOT ( {k_"_s);
    Tippen(editor, u"n"_s);
    // Once "n" leaves only K_Name, the typed fragment is replaced by the full name in its own
    // case, the closing brace and a blank, and a relation is expected next.
    EXPECT_EQ(editor.Text, u"Q = NOT ( {K_Name} "_s);
    EXPECT_EQ(editor.Sys.Akt_Was, Z::Relation_Erw);
    // "=" is the relation, "2" opens the quoted value, Enter closes it, ")" closes the group and
    // "A" appends AND, which brings the state back to expecting an opener with no group open.
    Tippen(editor, u"=2Meyer⏎)A"_s);
    EXPECT_EQ(editor.Text, u"Q = NOT ( {K_Name} = \"Meyer\" ) AND "_s);
    EXPECT_EQ(editor.Cursor, editor.Text.size());
    EXPECT_EQ(editor.Sys.Akt_Was, Z::Kl_Auf_Erwartet);
    EXPECT_EQ(editor.Sys.KlammerZaehler, 0);
    // After keys have been typed, the error label shows "= = = =" rather than the no-error text
    // set by Neueingabe.
    EXPECT_EQ(editor.Fehlertext, u"= = = ="_s);
    EXPECT_EQ(editor.Erwartet, u"Erwartet:  Klammer auf bzw. NOT"_s);
}

// Every row starts from Neueingabe, so the keys act on a fresh "Q = "; zaehler is the number of
// parentheses still open after the keys.
TEST_F(Formeleditor, TastenJeZustand) {
    // Worked rows: "((n" opens two groups and NOT brings its own parenthesis, so the count is 3;
    // "({k_ort=2a⏎)))" closes once and the two extra ")" change neither text nor count, which
    // stays 0; "8" and "7" after "(" act as an opener and as the start of a variable.
    const struct {
        const char16_t* tasten;
        const char16_t* text;
        Z zustand;
        int zaehler;
    } faelle[] = {
        {u"8", u"Q = ( ", Z::Var_Erwartet, 1},
        {u"((n", u"Q = ( ( NOT ( ", Z::Var_Erwartet, 3},
        {u"x{7", u"Q = ", Z::Kl_Auf_Erwartet, 0},  // no variable before an opener
        {u"(7k_ort", u"Q = ( {K_Ort} ", Z::Relation_Erw, 1},
        {u"({k1_z", u"Q = ( {k1_z", Z::Ist_Variable, 1},
        {u"({nq", u"Q = ( {n", Z::Ist_Variable, 1},  // no name begins with "nq"
        {u"({nä", u"Q = ( {Nächte} ", Z::Relation_Erw, 1},
        {u"({k_ort#", u"Q = ( {K_Ort} # ", Z::Wert_Erwartet, 1},
        {u"({k_ortg", u"Q = ( {K_Ort} >= ", Z::Wert_Erwartet, 1},
        {u"({k_ortk", u"Q = ( {K_Ort} <= ", Z::Wert_Erwartet, 1},
        {u"({k_orti", u"Q = ( {K_Ort} IN ", Z::Wert_Erwartet, 1},
        {u"({k_orta", u"Q = ( {K_Ort} AA ", Z::Wert_Erwartet, 1},
        {u"({k_ortn", u"Q = ( {K_Ort} NI ", Z::Wert_Erwartet, 1},
        {u"({k_ortx(", u"Q = ( {K_Ort} ", Z::Relation_Erw, 1},
        // A yes/no variable takes every relation key, whatever the labels show.
        {u"({no_>", u"Q = ( {No_Mails} > ", Z::Wert_Erwartet, 1},
        // Value input: brackets and braces are dropped, Enter or the quote ends it.
        {u"({k_ort=\"B(a{d} Z)\"", u"Q = ( {K_Ort} = \"Bad Z\" ", Z::Kl_Zu_Erwartet, 1},
        {u"({k_ort=x2a2", u"Q = ( {K_Ort} = \"a2", Z::Ist_Wert, 1},
        {u"({k_ort=2a⏎9", u"Q = ( {K_Ort} = \"a\" ) ", Z::Oper_Erwartet, 0},
        // Operators and closers.
        {u"(({k_ort=2a⏎)o", u"Q = ( ( {K_Ort} = \"a\" ) OR ", Z::Kl_Auf_Erwartet, 1},
        {u"(({k_ort=2a⏎))", u"Q = ( ( {K_Ort} = \"a\" ) ) ", Z::Oper_Erwartet, 0},
        {u"({k_ort=2a⏎)))", u"Q = ( {K_Ort} = \"a\" ) ", Z::Oper_Erwartet, 0},
        {u"({k_ort=2a⏎)x", u"Q = ( {K_Ort} = \"a\" ) ", Z::Oper_Erwartet, 0},
        // Enter ends the formula only with every parenthesis closed.
        {u"(({k_ort=2a⏎)⏎", u"Q = ( ( {K_Ort} = \"a\" ) ", Z::Oper_Erwartet, 1},
        {u"({k_ort=2a⏎)⏎(a", u"Q = ( {K_Ort} = \"a\" ) ", Z::Ist_Entertaste, 0},
    };
    for (const auto& f : faelle) {
        // The key string goes into the trace so a failing expectation names its row.
        SCOPED_TRACE(QString::fromUtf16(f.tasten).toStdString());
        editor.Neueingabe();
        Tippen(editor, QString::fromUtf16(f.tasten));
        EXPECT_EQ(editor.Text, QString::fromUtf16(f.text));
        EXPECT_EQ(editor.Sys.Akt_Was, f.zustand);
        EXPECT_EQ(editor.Sys.KlammerZaehler, f.zaehler);
    }
}

// Going on typing a completed name (and its "}") keeps the name; the next element follows.
TEST_F(Formeleditor, WeitergetippterNameBleibtName) {
    // Rows type past the point where the name became unique. "k_na" already resolves to K_Name; in
    // "({k_naa" the second "a" does not continue the name, whose next letter would be "m", so it
    // is read as the AA relation key.
    const struct {
        const char16_t* tasten;
        const char16_t* text;
        Z zustand;
    } faelle[] = {
        {u"({K_Name}NI\"x\")", u"Q = ( {K_Name} NI \"x\" ) ", Z::Oper_Erwartet},
        {u"({k_name}aa2x⏎)", u"Q = ( {K_Name} AA \"x\" ) ", Z::Oper_Erwartet},
        {u"({k-nam", u"Q = ( {K_Name} ", Z::Relation_Erw},
        {u"({k_na}", u"Q = ( {K_Name} ", Z::Relation_Erw},
        {u"({k_naa", u"Q = ( {K_Name} AA ", Z::Wert_Erwartet},      // not the name: a relation
        {u"({k_n}a", u"Q = ( {K_Name} AA ", Z::Wert_Erwartet},      // the name ended with "}"
        {u"({k_name}}a", u"Q = ( {K_Name} AA ", Z::Wert_Erwartet},  // one "}" only
        {u"({K_Ort}=2a", u"Q = ( {K_Ort} = \"a", Z::Ist_Wert},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.tasten).toStdString());
        editor.Neueingabe();
        Tippen(editor, QString::fromUtf16(f.tasten));
        EXPECT_EQ(editor.Text, QString::fromUtf16(f.text));
        // The caret must sit at the text end in every row, including rows where extra name letters
        // or a "}" were swallowed.
        EXPECT_EQ(editor.Cursor, editor.Text.size());
        EXPECT_EQ(editor.Sys.Akt_Was, f.zustand);
    }

    // A letter of the name still shows what is expected.
    editor.Neueingabe();
    Tippen(editor, u"({k_na"_s);
    EXPECT_EQ(editor.Erwartet, u"Erwartet:  Relation"_s);

    // Once the caret was placed anew, a letter is read as an element again.
    editor.Neueingabe();
    Tippen(editor, u"({k_n"_s);
    // Formel_aendern parses again up to the caret and ends the run of swallowed name letters, so
    // the "a" that "({k_na" would take as part of K_Name now becomes AA.
    editor.Formel_aendern();
    Tippen(editor, u"a"_s);
    EXPECT_EQ(editor.Text, u"Q = ( {K_Name} AA "_s);
}

// For every defined variable, types its name in lower case after "({"; the result must show the
// full name in its own case and the variable's type letter.
TEST_F(Formeleditor, JedeVariableLaesstSichTippen) {
    for (const Formel_Variable& v : Formel_Variablen()) {
        const QString name = v.Name.toString();
        SCOPED_TRACE(name.toStdString());
        editor.Neueingabe();
        Tippen(editor, u"({"_s);
        for (QChar c : name) {
            // Completion can happen before the last letter, so typing stops as soon as the editor
            // leaves Ist_Variable; further letters would be read as relation keys.
            if (editor.Sys.Akt_Was != Z::Ist_Variable) break;
            editor.Taste(c.toLower());
        }
        EXPECT_EQ(editor.Sys.Akt_Was, Z::Relation_Erw);
        EXPECT_EQ(editor.Text, u"Q = ( {"_s + name + u"} "_s);
        EXPECT_EQ(editor.Sys.Var_Typ, QChar(v.Typ));
    }
}

// Calls Freigaben_fuer and Erwartet_Text directly with a state, a type letter and a bracket count,
// without an editor. With count 1 instead of 0, Var_Erwartet also names "Klammer auf bzw. NOT",
// and Oper_Erwartet with 2 open adds Klammer_zu and changes the label; type B enables two
// relations, D six and S nine.
TEST_F(Formeleditor, FreigabenUndErwartetJeZustand) {
    const struct {
        Z zustand;
        QChar typ;
        int zaehler;
        std::initializer_list<E> frei;
        const char16_t* erwartet;  // null: the label keeps its text
    } faelle[] = {
        {Z::Nichts, QChar(), 0, {}, u"nichts"},
        {Z::Kl_Auf_Erwartet, QChar(), 0, {E::Klammer_auf, E::Not}, u"Klammer auf bzw. NOT"},
        {Z::Var_Erwartet,
         QChar(),
         1,
         {E::Variablen, E::Klammer_auf, E::Not},
         u"Klammer auf bzw. NOT oder Variable"},
        {Z::Var_Erwartet, QChar(), 0, {E::Variablen, E::Klammer_auf, E::Not}, u"Variable"},
        {Z::Relation_Erw, u'B', 1, {E::Gleich, E::Ungleich}, u"Relation"},
        {Z::Relation_Erw,
         u'S',
         1,
         {E::Gleich, E::Ungleich, E::Groesser, E::Kleiner, E::Groesser_gleich, E::Kleiner_gleich, E::In,
          E::Aa, E::Ni},
         u"Relation"},
        {Z::Relation_Erw,
         u'D',
         1,
         {E::Gleich, E::Ungleich, E::Groesser, E::Kleiner, E::Groesser_gleich, E::Kleiner_gleich},
         u"Relation"},
        {Z::Wert_Erwartet, u'D', 1, {E::Wert_Anfang}, u"Werteingabe  [Datum]"},
        {Z::Wert_Erwartet, u'I', 1, {E::Wert_Anfang}, u"Werteingabe  [Ganze Zahl]"},
        {Z::Wert_Erwartet, u'R', 1, {E::Wert_Anfang}, u"Werteingabe  [Reelle Zahl]"},
        {Z::Wert_Erwartet, u'S', 1, {E::Wert_Anfang}, u"Werteingabe  [Zeichen]"},
        {Z::Wert_Erwartet, u'B', 1, {E::Wert_Anfang}, u"Werteingabe"},
        {Z::Ist_Wert, u'S', 1, {E::Wert_Ende}, nullptr},
        {Z::Kl_Zu_Erwartet, u'S', 1, {E::Klammer_zu}, u"Klammer zu"},
        {Z::Oper_Erwartet, u'S', 0, {E::And, E::Or, E::Ende}, u"Ende oder Verknüpfung"},
        {Z::Oper_Erwartet, u'S', 2, {E::And, E::Or, E::Ende, E::Klammer_zu}, u"Klammer zu oder Verknüpfung"},
        {Z::Ist_Variable, QChar(), 1, {}, nullptr},
        {Z::Ist_Entertaste, u'S', 0, {}, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.zustand));
        Element_Freigaben erwartet;
        // Builds the expected bitset from the row's list with the same enum-to-bit mapping as
        // Frei.
        for (E e : f.frei) erwartet.set(static_cast<std::size_t>(e));
        EXPECT_EQ(Freigaben_fuer(f.zustand, f.typ, f.zaehler), erwartet);
        const std::optional<QString> text = Erwartet_Text(f.zustand, f.typ, f.zaehler);
        EXPECT_EQ(text.has_value(), f.erwartet != nullptr);
        // A null expectation is compared with an empty string, so only the has_value check above
        // tells "keep the label" apart from an empty label.
        EXPECT_EQ(text.value_or(QString()), QString::fromUtf16(f.erwartet ? f.erwartet : u""));
    }

    // After a variable of type B the labels offer "=" and "#" only.
    editor.Neueingabe();
    // The label set is narrowed for type B even though the relation keys themselves are still
    // taken.
    Tippen(editor, u"({no_"_s);
    EXPECT_TRUE(Frei(editor, E::Gleich));
    EXPECT_FALSE(Frei(editor, E::Groesser));
    EXPECT_FALSE(Frei(editor, E::Kleiner));
}

// Builds a formula by element double clicks and grid insertions, typing only the value characters.
// Element_doppelklick answers verwerfen for an element not enabled in the current state and
// geaendert otherwise; Variable_einfuegen returns false unless a variable is expected. By the
// expected text, grid index 15 inserts No_Mails and 22 inserts Nächte.
TEST_F(Formeleditor, ElementeUndVariablengitter) {
    editor.Neueingabe();
    // Right after Neueingabe only an opener or NOT is enabled, so Klammer_zu is refused.
    EXPECT_EQ(editor.Element_doppelklick(E::Klammer_zu), Tastenwirkung::verwerfen);
    EXPECT_FALSE(editor.Variable_einfuegen(7));  // a variable needs an opener first
    EXPECT_EQ(editor.Element_doppelklick(E::Not), Tastenwirkung::geaendert);
    EXPECT_TRUE(editor.Variable_einfuegen(15));
    EXPECT_EQ(editor.Text, u"Q = NOT ( {No_Mails} "_s);
    EXPECT_EQ(editor.Erwartet, u"Erwartet:  Relation"_s);
    // With a relation now expected, the grid is refused again.
    EXPECT_FALSE(editor.Variable_einfuegen(7));
    for (E e : {E::Ungleich, E::Wert_Anfang})
        EXPECT_EQ(editor.Element_doppelklick(e), Tastenwirkung::geaendert);
    Tippen(editor, u"w"_s);
    for (E e : {E::Wert_Ende, E::Klammer_zu, E::Or, E::Klammer_auf})
        EXPECT_EQ(editor.Element_doppelklick(e), Tastenwirkung::geaendert);
    EXPECT_TRUE(editor.Variable_einfuegen(22));
    // Results are not checked here; the final text below shows that every step took effect.
    for (E e : {E::Groesser_gleich, E::Wert_Anfang}) editor.Element_doppelklick(e);
    Tippen(editor, u"7"_s);
    for (E e : {E::Wert_Ende, E::Klammer_zu, E::Ende}) editor.Element_doppelklick(e);
    EXPECT_EQ(editor.Text, u"Q = NOT ( {No_Mails} # \"w\" ) OR ( {Nächte} >= \"7\" ) "_s);
    // Ende leads to Ist_Entertaste, where no element is enabled any more.
    EXPECT_EQ(editor.Sys.Akt_Was, Z::Ist_Entertaste);
    EXPECT_TRUE(editor.Freigaben.none());
    // The whole-formula check writes the yes/no value "w" back into the text as "true".
    EXPECT_TRUE(editor.Formeltest());
    EXPECT_EQ(editor.Text, u"Q = NOT ( {No_Mails} # \"true\" ) OR ( {Nächte} >= \"7\" ) "_s);
}

// Aktivieren on an existing text leaves guided entry off: "(" is refused, Backspace is passed on
// to the memo and the error label shows "= = = =".
TEST_F(Formeleditor, ModiEntscheidenUeberTasten) {
    editor.Text = u"Q = ( {K_Name} = \"x\" )"_s;
    editor.Aktivieren();
    EXPECT_EQ(editor.Taste(u'('), Tastenwirkung::verwerfen);
    EXPECT_EQ(editor.Taste(QChar(Taste_Rueck)), Tastenwirkung::weitergeben);
    EXPECT_EQ(editor.Fehlertext, u"= = = ="_s);

    // Frei_editieren sets mode 1 and the kastanie colour, clears the labels and every enabled
    // element, and from then on passes every key on, even "(", navigation and Enter.
    editor.Frei_editieren();
    EXPECT_EQ(editor.Sys.EdMod_Kein0_Frei1_Gefuehrt2, 1);
    EXPECT_EQ(editor.Farbe, Memofarbe::kastanie);
    EXPECT_EQ(editor.Erwartet, u"= = = ="_s);
    EXPECT_TRUE(editor.Freigaben.none());
    for (QChar c : {QChar(u'x'), QChar(u'('), QChar(Taste_Navigation), QChar(Taste_Zeilenende)})
        EXPECT_EQ(editor.Taste(c), Tastenwirkung::weitergeben);

    // Back in guided mode a navigation key and a letter with no meaning in Kl_Auf_Erwartet are
    // refused, Backspace is passed on and "(" changes the text.
    editor.Neueingabe();
    EXPECT_EQ(editor.Taste(QChar(Taste_Navigation)), Tastenwirkung::verwerfen);
    EXPECT_EQ(editor.Taste(QChar(Taste_Rueck)), Tastenwirkung::weitergeben);
    EXPECT_EQ(editor.Taste(u'x'), Tastenwirkung::verwerfen);
    EXPECT_EQ(editor.Taste(u'('), Tastenwirkung::geaendert);

    // Free editing of an empty memo starts with the head.
    editor.Text.clear();
    editor.Frei_editieren();
    EXPECT_EQ(editor.Text, u"Q = "_s);
}

// Formel_aendern parses the text up to the caret, switches to guided mode 2 and continues from the
// state found there. A caret inside an element moves past it and the blank after it: in
// "{K_Na^me}" it goes from 11 to 15, the "=". Shortening "1.3.24" to "01.03.2024" adds 4
// characters, so the caret inside AND lands on 39, the "(" after it. On an error the caret goes to
// the error, 6 being the "{" of the misspelt name, and the colour is rot.
TEST_F(Formeleditor, FormelAendernSetztAmCursorFort) {
    const struct {
        const char16_t* text;  // "^" the caret
        const char16_t* danach;
        qsizetype cursor;
        Z zustand;
        int zaehler;
        Memofarbe farbe;
    } faelle[] = {
        {u"^", u"Q = ", 4, Z::Kl_Auf_Erwartet, 0, Memofarbe::navy},
        {u"Q = ^", u"Q = ", 4, Z::Kl_Auf_Erwartet, 0, Memofarbe::navy},
        {u"Q = ( {K_Name} = \"x\" )^", u"Q = ( {K_Name} = \"x\" ) ", 23, Z::Oper_Erwartet, 0,
         Memofarbe::navy},
        {u"Q = ( ( {K_Name} = \"x\" )^", u"Q = ( ( {K_Name} = \"x\" ) ", 25, Z::Oper_Erwartet, 1,
         Memofarbe::navy},
        // A caret inside an element moves behind it.
        {u"Q = ( {K_Na^me} = \"x\" )", u"Q = ( {K_Name} = \"x\" )", 15, Z::Relation_Erw, 1, Memofarbe::navy},
        {u"Q = ( {K_Anreise} = \"1.3.24\" ) A^ND ( {K_Name} = \"x\" )",
         u"Q = ( {K_Anreise} = \"01.03.2024\" ) AND ( {K_Name} = \"x\" )", 39, Z::Kl_Auf_Erwartet, 0,
         Memofarbe::navy},
        // An error before the caret.
        {u"Q = ( {K_Nmae} = \"x\" )^", u"Q = ( {K_Nmae} = \"x\" ) ", 6, Z::Var_Erwartet, 1, Memofarbe::rot},
    };
    for (const auto& f : faelle) {
        QString text = QString::fromUtf16(f.text);
        SCOPED_TRACE(text.toStdString());
        // The index is taken before the marker is removed, so it points at the character that
        // followed "^".
        editor.Cursor = text.indexOf(u'^');
        text.remove(u'^');
        editor.Text = text;
        editor.Aktivieren();
        editor.Formel_aendern();
        // Every case, even the one with an error, leaves the editor in guided mode 2.
        EXPECT_EQ(editor.Sys.EdMod_Kein0_Frei1_Gefuehrt2, 2);
        EXPECT_EQ(editor.Text, QString::fromUtf16(f.danach));
        EXPECT_EQ(editor.Cursor, f.cursor);
        EXPECT_EQ(editor.Sys.Akt_Was, f.zustand);
        EXPECT_EQ(editor.Sys.KlammerZaehler, f.zaehler);
        EXPECT_EQ(editor.Farbe, f.farbe);
    }

    // Input goes on where the partial check stopped.
    editor.Text = u"Q = ( {K_Name} = \"x\" )"_s;
    // With the caret at the end, guided keys continue after the partial check: "o" appends OR, "("
    // opens, "7" starts a variable, and Enter after ")" finishes.
    editor.Cursor = editor.Text.size();
    editor.Formel_aendern();
    Tippen(editor, u"o(7k_o=2B⏎)⏎"_s);
    EXPECT_EQ(editor.Text, u"Q = ( {K_Name} = \"x\" ) OR ( {K_Ort} = \"B\" ) "_s);
    EXPECT_EQ(editor.Sys.Akt_Was, Z::Ist_Entertaste);
}

// Formeltest checks the whole text without entering a mode (0). On failure it colours the text
// rot, sets the message and moves the caret to the error: 28 is the surplus ")" once "w" has been
// rewritten as "true".
TEST_F(Formeleditor, FormeltestUndUebernahme) {
    editor.Text = u"Q = ( {No_Mails} = \"w\" ) )"_s;
    EXPECT_FALSE(editor.Formeltest());
    EXPECT_EQ(editor.Farbe, Memofarbe::rot);
    EXPECT_EQ(editor.Fehlertext, u"Fehler: Zu viele geschlossene Klammern!"_s);
    EXPECT_EQ(editor.Text, u"Q = ( {No_Mails} = \"true\" ) )"_s);
    EXPECT_EQ(editor.Cursor, 28);
    EXPECT_EQ(editor.Sys.EdMod_Kein0_Frei1_Gefuehrt2, 0);
    // A formula that fails the check stays offen and is not taken over.
    EXPECT_EQ(editor.Formel_uebernehmen(), Uebernahme::offen);

    // Removing the trailing " )" leaves a valid formula, which is taken over with the gruen colour
    // and the no-error labels.
    editor.Text.chop(2);
    EXPECT_EQ(editor.Formel_uebernehmen(), Uebernahme::uebernommen);
    EXPECT_EQ(editor.Farbe, Memofarbe::gruen);
    EXPECT_EQ(editor.Fehlertext, u"Keinen Fehler gefunden!"_s);
    EXPECT_EQ(editor.Erwartet, u"Erwartet:  nichts"_s);

    // A text that holds only the head and blanks counts as empty and gives nicht_uebernommen.
    for (const char16_t* leer : {u"", u"Q = ", u" Q  =  ", u"Q="}) {
        editor.Text = QString::fromUtf16(leer);
        EXPECT_EQ(editor.Formel_uebernehmen(), Uebernahme::nicht_uebernommen);
    }
    editor.Text = u"Q =\r\n"_s;  // only blanks are ignored
    EXPECT_EQ(editor.Formel_uebernehmen(), Uebernahme::offen);
}

// 200 terms of 22 characters give 4400 characters, over the limit. The second text also lacks a
// relation in its first term, yet both must report the length, with the caret at
// Formel_Maximallaenge and acceptance left open.
TEST_F(Formeleditor, ZuLangeFormelZeigtDieLaenge) {
    const QString terme = u"( {K_Name} = \"x\" ) OR "_s.repeated(200);
    for (const QString& text : {u"Q = "_s + terme + u"( {K_Name} = \"x\" )"_s,
                                u"Q = ( {K_Name} \"x\" ) OR "_s + terme + u"( {K_Name} = \"x\" )"_s}) {
        ASSERT_GT(text.size(), Formel_Maximallaenge);
        editor.Text = text;
        EXPECT_FALSE(editor.Formeltest());
        EXPECT_EQ(editor.Fehlertext, u"Fehler: Die Formel ist länger als 4096 Zeichen!"_s);
        EXPECT_EQ(editor.Erwartet, u"Erwartet:  höchstens 4096 Zeichen"_s);
        EXPECT_EQ(editor.Farbe, Memofarbe::rot);
        EXPECT_EQ(editor.Cursor, Formel_Maximallaenge);
        EXPECT_EQ(editor.Formel_uebernehmen(), Uebernahme::offen);
    }
}

// Exercises Undo_Rec on its own: Akt_Index counts entries 1 to 15, and Formel[0] holds entry 1.
// sichern writes the next entry unless the text equals the current one; zurueck and vor step
// around the ring and give an empty result at an empty entry.
TEST_F(Formeleditor, UndoRingMitFuenfzehnEintraegen) {
    Undo_Rec ring;
    EXPECT_FALSE(ring.zurueck());
    EXPECT_FALSE(ring.vor());
    ring.sichern(u"A"_s, Z::Kl_Auf_Erwartet, 0);
    ring.sichern(u"A"_s, Z::Var_Erwartet, 1);  // the same text is not saved again
    EXPECT_EQ(ring.Akt_Index, 1);
    EXPECT_FALSE(ring.zurueck());  // entry 15 is empty
    EXPECT_EQ(ring.Akt_Index, 1);

    // Texts "2" to "15" fill entries 2 to 15 and "16" wraps into entry 1, replacing "A".
    for (int i = 2; i <= 16; ++i) ring.sichern(QString::number(i), Z::Var_Erwartet, i);
    EXPECT_EQ(ring.Akt_Index, 1);  // the 16th text went into entry 1
    EXPECT_EQ(ring.Formel[0].Formel, u"16"_s);
    // Back from entry 1 goes to entry 15, and around the ring.
    EXPECT_EQ(ring.zurueck()->Formel, u"15"_s);
    EXPECT_EQ(ring.Akt_Index, 15);
    for (int i = 14; i >= 2; --i) EXPECT_EQ(ring.zurueck()->Formel, QString::number(i));
    // Going back from entry 2 reaches entry 1, which now holds "16".
    EXPECT_EQ(ring.zurueck()->Formel, u"16"_s);
    EXPECT_EQ(ring.vor()->Formel, u"2"_s);
    // Stepping forward twice reaches entry 3, saved with count 3.
    EXPECT_EQ(ring.vor()->KlammerZaehler, 3);
}

// Every guided key saves one undo entry with text, state and count, and Undo_zurueck restores all
// three with the label and the caret at the end.
TEST_F(Formeleditor, UndoStelltTextZustandUndZaehlerWiederHer) {
    editor.Neueingabe();
    Tippen(editor, u"((7k_o"_s);
    const QString mit_variable = editor.Text;
    Tippen(editor, u"=2Oldenburg"_s);
    EXPECT_EQ(editor.Text, u"Q = ( ( {K_Ort} = \"Oldenburg"_s);

    // One step per guided key: back over the nine letters of the value.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(editor.Undo_zurueck());
    EXPECT_EQ(editor.Text, u"Q = ( ( {K_Ort} = \""_s);
    EXPECT_EQ(editor.Sys.Akt_Was, Z::Ist_Wert);
    ASSERT_TRUE(editor.Undo_zurueck());
    // Two more steps undo the opening quote and the "=", leaving the state just after the
    // variable.
    ASSERT_TRUE(editor.Undo_zurueck());
    EXPECT_EQ(editor.Text, mit_variable);
    EXPECT_EQ(editor.Sys.Akt_Was, Z::Relation_Erw);
    EXPECT_EQ(editor.Sys.KlammerZaehler, 2);
    EXPECT_EQ(editor.Erwartet, u"Erwartet:  Relation"_s);
    EXPECT_EQ(editor.Cursor, editor.Text.size());
    // Typing goes on from the restored state.
    Tippen(editor, u"a2B⏎"_s);
    EXPECT_EQ(editor.Text, u"Q = ( ( {K_Ort} AA \"B\" "_s);
    ASSERT_TRUE(editor.Undo_zurueck());
    ASSERT_TRUE(editor.Undo_vor());
    EXPECT_EQ(editor.Text, u"Q = ( ( {K_Ort} AA \"B\" "_s);
    EXPECT_EQ(editor.Sys.Akt_Was, Z::Kl_Zu_Erwartet);
}

// Standardformel_setzen replaces the text, colours it oliv, clears the enabled elements, sets mode
// 2 and saves one undo entry.
TEST_F(Formeleditor, StandardformelErsetztDenText) {
    editor.Neueingabe();
    Tippen(editor, u"("_s);
    const int vorher = editor.Undo.Akt_Index;
    editor.Standardformel_setzen(u"Q = ( {BuchNr} = \"1\" )"_s);
    EXPECT_EQ(editor.Text, u"Q = ( {BuchNr} = \"1\" )"_s);
    EXPECT_EQ(editor.Farbe, Memofarbe::oliv);
    EXPECT_TRUE(editor.Freigaben.none());
    EXPECT_EQ(editor.Sys.EdMod_Kein0_Frei1_Gefuehrt2, 2);
    EXPECT_EQ(editor.Undo.Akt_Index, vorher + 1);
    // An empty default formula replaces the text without a new entry, so one step back returns to
    // "Q = ( " from before the first default formula.
    editor.Standardformel_setzen({});
    EXPECT_EQ(editor.Text, QString());
    EXPECT_EQ(editor.Undo.Akt_Index, vorher + 1);  // the empty text is not saved
    ASSERT_TRUE(editor.Undo_zurueck());
    EXPECT_EQ(editor.Text, u"Q = ( "_s);
}

}  // namespace
}  // namespace bw
