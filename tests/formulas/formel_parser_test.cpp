/*
 * Checks Formel_pruefen, the check of a whole formula, and Formel_pruefen_bis, the check up to a
 * cursor, on texts written with markers. Lesen strips "§" and "^" from a literal and records where
 * they stood, so expected positions and cursors are written inline; Zeigen makes line breaks
 * visible in traces. Both checks take the text by reference and may rewrite values into a normal
 * form, so cases compare the text afterwards too. Results carry ok, the state, the count of open
 * parentheses, a position, the type letter and the message; later tests push lengths past
 * Formel_Maximallaenge.
 */
#include <gtest/gtest.h>

#include "formulas/formel_parser.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using Z = WasPruefen_Typ;

// A formula written with markers: "§" where a position is expected, "^" for a cursor.
struct Markiert {
    QString text;
    // -1 means the marker does not occur.
    qsizetype position = -1;
    qsizetype cursor = -1;
};

// Positions count in the text without markers: in "Q = §" the "§" stands at 4.
Markiert Lesen(const char16_t* mit_markern) {
    Markiert m;
    for (QChar c : QString::fromUtf16(mit_markern)) {
        if (c == u'§')
            m.position = m.text.size();
        else if (c == u'^')
            m.cursor = m.text.size();
        else
            m.text += c;
    }
    return m;
}

std::string Zeigen(const QString& text) {
    // HTML escaping is applied first, then CR and LF are shown as \r and \n so a multi-line
    // formula prints on one trace line.
    return text.toHtmlEscaped().replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s).toStdString();
}

// Today is 15.06.2026.
class Formelpruefung : public testing::Test {
protected:
    test::Testumgebung umgebung;
};

// Every formula must pass with state Nichts, no open parenthesis and the no-error message; the
// text must then equal the normal form, or stay as it was when that is null.
TEST_F(Formelpruefung, BeispielformelnBestehen) {
    const struct {
        const char16_t* formel;
        const char16_t* normiert;  // null: unchanged
    } faelle[] = {
        {u"Q = ( {K_Mail} IN \"@\" ) AND ( {No_Mails} = \"f\" )",
         u"Q = ( {K_Mail} IN \"@\" ) AND ( {No_Mails} = \"false\" )"},
        {u"Q = NOT ( ( {K_Mail} IN \"@\" ) AND ( {No_Mails} = \"false\" ) )", nullptr},
        {u"Q = ( {K1_ZEing}  > \"01.01.00\" ) OR ( {K2_ZEing}  > \"01.01.00\" ) OR ( {Rest_Eing} > "
         u"\"01.01.00\" )",
         u"Q = ( {K1_ZEing}  > \"01.01.2000\" ) OR ( {K2_ZEing}  > \"01.01.2000\" ) OR ( {Rest_Eing} > "
         u"\"01.01.2000\" )"},
        // Relations and operators in any case, several lines, a value spanning lines.
        {u"Q = ( {K_Mail} in \"@\" )\r\n  oR ( {K_Name} aa \"M\" ) aNd ( {Bemerkung} ni \"a\r\nb\" )",
         nullptr},
        // Parentheses group freely; blanks inside a text value belong to it.
        {u"Q = ( ( ( {K_Ort} = \"Bad Zwischenahn\" ) ) OR NOT ( {BuchNr} # \"1\" ) )", nullptr},
        // Without a head the check starts at the first character.
        {u"( {K_Name} # \"\" )", nullptr},
    };
    for (const auto& f : faelle) {
        QString text = QString::fromUtf16(f.formel);
        SCOPED_TRACE(Zeigen(text));
        const Formel_Pruefung e = Formel_pruefen(text);
        EXPECT_TRUE(e.ok);
        EXPECT_EQ(e.Zustand, Z::Nichts);
        EXPECT_EQ(e.KlammerZaehler, 0);
        EXPECT_EQ(e.Meldung, u"Keinen Fehler gefunden!"_s);
        EXPECT_EQ(text, QString::fromUtf16(f.normiert ? f.normiert : f.formel));
    }
}

// Each error reports the state in which parsing stopped, the count at that point and where the
// faulty element starts. A surplus ")" drops the count to -1; a missing relation is reported at
// the value's quote; a value opened and not closed is reported at its quote.
TEST_F(Formelpruefung, FehlerMitZustandZaehlerUndPosition) {
    const struct {
        const char16_t* formel;  // "§" marks the error position
        Z zustand;
        int zaehler;
        const char16_t* meldung;
    } faelle[] = {
        {u"§", Z::Kl_Auf_Erwartet, 0, u"Fehler: Klammer auf erwartet!"},
        {u"Q = §", Z::Kl_Auf_Erwartet, 0, u"Fehler: Klammer auf erwartet!"},
        {u"Q = §{K_Name} = \"x\"", Z::Kl_Auf_Erwartet, 0, u"Fehler: Klammer auf erwartet!"},
        {u"Q = ( {K_Name} = \"x\" ) AND §", Z::Kl_Auf_Erwartet, 0, u"Fehler: Klammer auf erwartet!"},
        {u"Q = ( {K_Name} = \"x\" ) or\r\n  §", Z::Kl_Auf_Erwartet, 0, u"Fehler: Klammer auf erwartet!"},
        {u"Q = §not ( {K_Name} = \"x\" )", Z::Kl_Auf_Erwartet, 0, u"Fehler: Klammer auf erwartet!"},
        {u"Q = §NOT {K_Name} = \"x\" )", Z::Kl_Auf_Erwartet, 0, u"Fehler: Klammer auf erwartet!"},
        {u"Q = §(( {K_Name} = \"x\" ))", Z::Kl_Auf_Erwartet, 0, u"Fehler: Klammer auf erwartet!"},
        {u"Q = §(\t{K_Name} = \"x\" )", Z::Kl_Auf_Erwartet, 0, u"Fehler: Klammer auf erwartet!"},
        // The first "=" ends the head, even when it is meant as the relation.
        {u"Q ( {K_Name} = §\"x\" )", Z::Kl_Auf_Erwartet, 0, u"Fehler: Klammer auf erwartet!"},
        {u"Q = ( §not ( {K_Name} = \"x\" ) )", Z::Var_Erwartet, 1,
         u"Fehler: Klammer auf bzw. gültige Variable erwartet!"},
        {u"Q = ( §{k_name} = \"x\" )", Z::Var_Erwartet, 1,
         u"Fehler: Klammer auf bzw. gültige Variable erwartet!"},
        {u"Q = ( ( §{Unbekannt} = \"x\" )", Z::Var_Erwartet, 2,
         u"Fehler: Klammer auf bzw. gültige Variable erwartet!"},
        {u"Q = ( §K_Name = \"x\" )", Z::Var_Erwartet, 1,
         u"Fehler: Klammer auf bzw. gültige Variable erwartet!"},
        {u"Q = ( §", Z::Var_Erwartet, 1, u"Fehler: Klammer auf bzw. gültige Variable erwartet!"},
        {u"Q = ( {K_Name} §== \"x\" )", Z::Relation_Erw, 1, u"Fehler: Gültige Relation erwartet!"},
        {u"Q = ( {K_Name} §<> \"x\" )", Z::Relation_Erw, 1, u"Fehler: Gültige Relation erwartet!"},
        {u"Q = ( {K_Name} §\"x\" )", Z::Relation_Erw, 1, u"Fehler: Gültige Relation erwartet!"},
        {u"Q = ( {K_Anreise} > §\"1.13.24\" )", Z::Wert_Erwartet, 1,
         u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {K_Anreise} > §\"\" )", Z::Wert_Erwartet, 1, u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {T_Miete} = §\"1.5\" )", Z::Wert_Erwartet, 1, u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {A_Erw} = §\"1,5\" )", Z::Wert_Erwartet, 1, u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {A_Erw} = §\"\" )", Z::Wert_Erwartet, 1, u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {No_Mails} = §\"vielleicht\" )", Z::Wert_Erwartet, 1,
         u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {K_Name} = §\"x\") )", Z::Wert_Erwartet, 1, u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {K_Name} = §\"x\"\r\n)", Z::Wert_Erwartet, 1, u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {K_Name} =§\r\n\"x\" )", Z::Wert_Erwartet, 1, u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {K_Name} = §x )", Z::Wert_Erwartet, 1, u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {K_Name} = §\"x )", Z::Wert_Erwartet, 1, u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {K_Name} = §", Z::Wert_Erwartet, 1, u"Fehler: Gültigen Wertbereich erwartet!"},
        {u"Q = ( {K_Name} = \"x\" ) §)", Z::Kl_Zu_Erwartet, -1, u"Fehler: Zu viele geschlossene Klammern!"},
        {u"Q = ( ( {K_Name} = \"x\" ) ) §) ) AND ( {K_Ort} = \"y\" )", Z::Kl_Zu_Erwartet, -1,
         u"Fehler: Zu viele geschlossene Klammern!"},
        {u"Q = ( ( {K_Name} = \"x\" ) §", Z::Kl_Zu_Erwartet, 1, u"Fehler: \"Klammer zu\" erwartet!"},
        {u"Q = ( {K_Name} = \"x\" §AND ( {K_Ort} = \"y\" )", Z::Kl_Zu_Erwartet, 1,
         u"Fehler: \"Klammer zu\" erwartet!"},
        {u"Q = ( {K_Name} = \"x\" §)) ", Z::Kl_Zu_Erwartet, 1, u"Fehler: \"Klammer zu\" erwartet!"},
        {u"Q = ( {K_Name} = \"x\" ) §xyz", Z::Oper_Erwartet, 0, u"Fehler: Log. Operator erwartet!"},
        {u"Q = ( {K_Name} = \"x\" ) §( {K_Ort} = \"y\" )", Z::Oper_Erwartet, 0,
         u"Fehler: Log. Operator erwartet!"},
        {u"Q = ( ( {K_Name} = \"x\" ) §xyz )", Z::Oper_Erwartet, 1,
         u"Fehler: \"Klammer zu\" oder Log. Operator erwartet!"},
        {u"Q = ( ( {K_Name} = \"x\" ) §ANDOR ( {K_Ort} = \"y\" ) )", Z::Oper_Erwartet, 1,
         u"Fehler: \"Klammer zu\" oder Log. Operator erwartet!"},
    };
    for (const auto& f : faelle) {
        const Markiert m = Lesen(f.formel);
        SCOPED_TRACE(Zeigen(m.text));
        QString text = m.text;
        const Formel_Pruefung e = Formel_pruefen(text);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.Zustand, f.zustand);
        EXPECT_EQ(e.KlammerZaehler, f.zaehler);
        EXPECT_EQ(e.Position, m.position);
        EXPECT_EQ(e.Meldung, QString::fromUtf16(f.meldung));
        // A failing check leaves these texts unchanged.
        EXPECT_EQ(text, m.text);
    }
}

// Values are rewritten to a normal form and later positions shift by the change. "1.3.24" becomes
// "01.03.2024", 4 longer; blanks before a non-text value shrink to one. In the last row "=     \"1
// 0\"" loses four blanks and one inside the value, so the "§" marks where the failing value stands
// after the shift, and the values before it stay normalised.
TEST_F(Formelpruefung, WerteWerdenNormiertUndVerschiebenPositionen) {
    const struct {
        const char16_t* formel;
        const char16_t* normiert;  // "§": the error position, none when the check passes
    } faelle[] = {
        {u"Q = ( {K_Anreise} = \"1.3.24\" )", u"Q = ( {K_Anreise} = \"01.03.2024\" )"},
        {u"Q = ( {K_Anreise} >=    \"1.3.24\" )", u"Q = ( {K_Anreise} >= \"01.03.2024\" )"},
        {u"Q = ( {K_Anreise} = \"010324\" )", u"Q = ( {K_Anreise} = \"01.03.2024\" )"},
        {u"Q = ( {K_Anreise} = \"01.03.2024\" )", u"Q = ( {K_Anreise} = \"01.03.2024\" )"},
        {u"Q = ( {K_Anreise} = \"\" )", u"Q = ( {K_Anreise} = \"30.12.1899\" )"},
        {u"Q = ( {K_Anreise} # \"\" )", u"Q = ( {K_Anreise} # \"30.12.1899\" )"},
        {u"Q = ( {K_Anreise} < \"00\" )", u"Q = ( {K_Anreise} < \"15.06.2026\" )"},
        {u"Q = ( {K_Anreise} < \"ZeroDate\" )", u"Q = ( {K_Anreise} < \"30.12.1899\" )"},
        {u"Q = ( {T_Miete} > \",5\" )", u"Q = ( {T_Miete} > \"0,5\" )"},
        {u"Q = ( {T_Miete} > \"-,5\" )", u"Q = ( {T_Miete} > \"-0,5\" )"},
        {u"Q = ( {T_Miete} > \" 1 234,5 \" )", u"Q = ( {T_Miete} > \"1234,5\" )"},
        {u"Q = ( {A_Erw} = \" 1 2 \" )", u"Q = ( {A_Erw} = \"12\" )"},
        {u"Q = ( {A_Erw} =   \"+3\" )", u"Q = ( {A_Erw} =   \"+3\" )"},
        {u"Q = ( {No_Mails} = \"wahr\" )", u"Q = ( {No_Mails} = \"true\" )"},
        {u"Q = ( {No_Mails} = \" W \" )", u"Q = ( {No_Mails} = \"true\" )"},
        {u"Q = ( {No_Mails} # \"0\" )", u"Q = ( {No_Mails} # \"false\" )"},
        {u"Q = ( {No_Mails} = \"Falsch\" )", u"Q = ( {No_Mails} = \"false\" )"},
        // A text value keeps its blanks and those before it.
        {u"Q = ( {K_Name} =    \" a b \" )", u"Q = ( {K_Name} =    \" a b \" )"},
        // The shift moves every later position; values read before a failure stay normalised.
        {u"Q = ( {K_Anreise} = \"1.3.24\" ) xyz", u"Q = ( {K_Anreise} = \"01.03.2024\" ) §xyz"},
        {u"Q = ( {A_Erw} =     \"1 0\" ) AND ( {No_Mails} = \"w\" ) AND ( {T_Miete} = \"1.5\" )",
         u"Q = ( {A_Erw} = \"10\" ) AND ( {No_Mails} = \"true\" ) AND ( {T_Miete} = §\"1.5\" )"},
    };
    for (const auto& f : faelle) {
        QString text = QString::fromUtf16(f.formel);
        SCOPED_TRACE(Zeigen(text));
        const Markiert erwartet = Lesen(f.normiert);
        const Formel_Pruefung e = Formel_pruefen(text);
        EXPECT_EQ(text, erwartet.text);
        // The check must pass exactly when the expected text has no "§".
        EXPECT_EQ(e.ok, erwartet.position < 0);
        if (!e.ok) {
            EXPECT_EQ(e.Position, erwartet.position);
        }
        // A normalised text is its own normal form.
        QString nochmal = text;
        EXPECT_EQ(Formel_pruefen(nochmal).ok, e.ok);
        // The second check must change nothing more.
        EXPECT_EQ(nochmal, text);
    }
}

// Formel_pruefen_bis stops at the cursor and reports the element expected there, the state, the
// count and the type letter of the last variable. Position is where input continues: the cursor
// itself at the end, otherwise the start of the element that reaches over it, as "NOT" for "NO^T".
// Only values before the cursor are normalised: in the last row "1 0" becomes "10" while "w" after
// the cursor stays as typed.
TEST_F(Formelpruefung, TeilpruefungMeldetDasErwarteteElement) {
    const struct {
        const char16_t* formel;    // "^" the cursor, "§" the position to continue at
        const char16_t* normiert;  // null: the text stays as it is
        Z zustand;
        int zaehler;
        QChar typ;
    } faelle[] = {
        // Cursor at the end of the text: the element expected next.
        {u"Q = §^", nullptr, Z::Kl_Auf_Erwartet, 0, QChar()},
        {u"§^", nullptr, Z::Kl_Auf_Erwartet, 0, QChar()},
        {u"Q = ( §^", nullptr, Z::Var_Erwartet, 1, QChar()},
        {u"Q = NOT ( ( §^", nullptr, Z::Var_Erwartet, 2, QChar()},
        {u"Q = ( {K_Anreise} §^", nullptr, Z::Relation_Erw, 1, u'D'},
        {u"Q = ( {No_Mails} = §^", nullptr, Z::Wert_Erwartet, 1, u'B'},
        {u"Q = ( {K_Name} = \"x\" §^", nullptr, Z::Kl_Zu_Erwartet, 1, u'S'},
        {u"Q = ( {K_Name} = \"x\" ) §^", nullptr, Z::Oper_Erwartet, 0, u'S'},
        {u"Q = ( ( {K_Name} = \"x\" ) §^", nullptr, Z::Oper_Erwartet, 1, u'S'},
        {u"Q = ( {K_Name} = \"x\" ) AND §^", nullptr, Z::Kl_Auf_Erwartet, 0, u'S'},
        // Cursor inside the text: the element that reaches beyond it.
        {u"Q = ( §{K_Na^me} = \"x\" )", nullptr, Z::Var_Erwartet, 1, QChar()},
        {u"Q = §NO^T ( {K_Name} = \"x\" )", nullptr, Z::Kl_Auf_Erwartet, 0, QChar()},
        {u"Q = ( §NOT^ ( {K_Name} = \"x\" ) )", nullptr, Z::Var_Erwartet, 1, QChar()},
        {u"Q = ( {K_Name} ^ §= \"x\" )", nullptr, Z::Relation_Erw, 1, u'S'},
        {u"Q = ( {K_Name} = §\"Me^yer\" )", nullptr, Z::Wert_Erwartet, 1, u'S'},
        {u"Q = ( {K_Anreise} = ^§\"1.3.24\" )", nullptr, Z::Wert_Erwartet, 1, u'D'},
        {u"Q = ( ( ( {K_Name} = \"x\" ^ §) )", nullptr, Z::Kl_Zu_Erwartet, 3, u'S'},
        {u"Q = ( ( {K_Name} = \"x\" ) ^ §) )", nullptr, Z::Oper_Erwartet, 1, u'S'},
        {u"Q = ( {K_Name} = \"x\" )^ §AND ( {K_Ort} = \"y\" )", nullptr, Z::Oper_Erwartet, 0, u'S'},
        // Values before the cursor are normalised, and the position follows.
        {u"Q = ( {K_Anreise} = \"1.3.24\" ) ^", u"Q = ( {K_Anreise} = \"01.03.2024\" ) §", Z::Oper_Erwartet,
         0, u'D'},
        {u"Q = ( {A_Erw} =   \"1 0\" ) OR ^ ( {No_Mails} = \"w\" )",
         u"Q = ( {A_Erw} = \"10\" ) OR  §( {No_Mails} = \"w\" )", Z::Kl_Auf_Erwartet, 0, u'I'},
    };
    for (const auto& f : faelle) {
        const Markiert m = Lesen(f.formel);
        SCOPED_TRACE(Zeigen(m.text) + " cursor " + std::to_string(m.cursor));
        const Markiert erwartet = f.normiert ? Lesen(f.normiert) : m;
        QString text = m.text;
        // The cursor index comes from the "^" in the literal.
        const Formel_Pruefung e = Formel_pruefen_bis(text, m.cursor);
        EXPECT_TRUE(e.ok);
        EXPECT_EQ(e.Zustand, f.zustand);
        EXPECT_EQ(e.KlammerZaehler, f.zaehler);
        EXPECT_EQ(e.Position, erwartet.position);
        EXPECT_EQ(e.Typ, f.typ);
        EXPECT_EQ(text, erwartet.text);
    }
}

// An error before the cursor is still reported, with the message that Zustand_Meldung gives for
// the state and count.
TEST_F(Formelpruefung, TeilpruefungMeldetFehlerVorDemCursor) {
    const struct {
        const char16_t* formel;
        Z zustand;
    } faelle[] = {
        {u"Q = ( §{K_Nmae} = \"x\" ) ^", Z::Var_Erwartet},
        {u"Q = ( {K_Name} = \"x\" ) §) ^", Z::Kl_Zu_Erwartet},
        {u"Q = ( {K_Name} = \"x\" ) §xyz ^", Z::Oper_Erwartet},
        {u"Q = ( {A_Erw} = §\"x\" ) ^", Z::Wert_Erwartet},
    };
    for (const auto& f : faelle) {
        const Markiert m = Lesen(f.formel);
        SCOPED_TRACE(Zeigen(m.text));
        QString text = m.text;
        const Formel_Pruefung e = Formel_pruefen_bis(text, m.cursor);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.Zustand, f.zustand);
        EXPECT_EQ(e.Position, m.position);
        EXPECT_EQ(e.Meldung, Zustand_Meldung(f.zustand, e.KlammerZaehler));
    }
}

// ---------------------------------------------------------------- length and hostile texts

TEST_F(Formelpruefung, TiefeKlammernBisZurLaengengrenze) {
    // 1000 levels give 4 + 2000 + 15 + 2000 = 4019 characters, within the limit, so depth alone
    // must not fail the check.
    const int tiefe = 1000;
    QString text = u"Q = "_s + u"( "_s.repeated(tiefe) + u"{K_Name} = \"x\" "_s + u") "_s.repeated(tiefe);
    ASSERT_LE(text.size(), Formel_Maximallaenge);
    EXPECT_TRUE(Formel_pruefen(text).ok);

    QString offen =
        u"Q = "_s + u"( "_s.repeated(tiefe) + u"{K_Name} = \"x\" "_s + u") "_s.repeated(tiefe - 1);
    const Formel_Pruefung e = Formel_pruefen(offen);
    EXPECT_EQ(e.Zustand, Z::Kl_Zu_Erwartet);
    EXPECT_EQ(e.KlammerZaehler, 1);
    // With one ")" missing, the check runs to the end of the text and stops there with one group
    // open.
    EXPECT_EQ(e.Position, offen.size());
}

// The lambda builds a formula of exactly `laenge` characters by padding the last text value with
// "x". A date term grows by 4 when normalised, so the limit applies to the normalised text:
// Formel_Maximallaenge - 4 still passes and - 3 fails. Both failing texts end up
// Formel_Maximallaenge + 1 characters long.
TEST_F(Formelpruefung, ZuLangeFormelScheitertMitMeldung) {
    // A formula of `laenge` characters whose first comparison is `erster`, filled up with
    // further text comparisons.
    const auto formel = [](const QString& erster, qsizetype laenge) {
        QString text =
            u"Q = "_s + erster + u"( {K_Name} = \"x\" ) OR "_s.repeated(150) + u"( {K_Name} = \""_s;
        // The 3 covers the closing quote, the blank and the ")" appended after the padding.
        return text + QString(laenge - text.size() - 3, u'x') + u"\" )"_s;
    };
    const QString text_term = u"( {K_Name} = \"x\" ) OR "_s;
    const QString datum_term = u"( {K_Anreise} = \"1.1.24\" ) OR "_s;  // grows by 4
    const struct {
        QString text;
        bool ok;
    } faelle[] = {
        {formel(text_term, Formel_Maximallaenge), true},
        {formel(text_term, Formel_Maximallaenge + 1), false},
        {formel(datum_term, Formel_Maximallaenge - 4), true},
        {formel(datum_term, Formel_Maximallaenge - 3), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.size());
        QString text = f.text;
        const Formel_Pruefung e = Formel_pruefen(text);
        EXPECT_EQ(e.ok, f.ok);
        EXPECT_EQ(e.zu_lang, !f.ok);
        if (f.ok) continue;
        EXPECT_EQ(e.Position, Formel_Maximallaenge);
        EXPECT_EQ(e.Meldung, u"Fehler: Die Formel ist länger als 4096 Zeichen!"_s);
        EXPECT_EQ(text.size(), Formel_Maximallaenge + 1);
    }
}

// The length error takes precedence over an earlier syntax error in the message, while Zustand and
// KlammerZaehler still come from that syntax error.
TEST_F(Formelpruefung, LaengeWirdVorSyntaxfehlernGemeldet) {
    // `fehler` early in the text, filled up with comparisons to `laenge` characters.
    const auto formel = [](const QString& fehler, qsizetype laenge) {
        QString text =
            u"Q = "_s + fehler + u"( {K_Name} = \"x\" ) OR "_s.repeated(150) + u"( {K_Name} = \""_s;
        return text + QString(laenge - text.size() - 3, u'x') + u"\" )"_s;
    };
    const struct {
        const char* name;
        QString fehler;
        Z zustand;
        int zaehler;
    } faelle[] = {
        {"ohne Relation", u"( {K_Name} \"x\" ) OR "_s, Z::Relation_Erw, 1},
        {"falscher Wert", u"( {K_Anreise} = \"x\" ) OR "_s, Z::Wert_Erwartet, 1},
        {"ohne Operator", u"( {K_Name} = \"x\" ) "_s, Z::Oper_Erwartet, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QString passt = formel(f.fehler, Formel_Maximallaenge);
        // At exactly the limit the same text reports the syntax error itself.
        const Formel_Pruefung kurz = Formel_pruefen(passt);
        EXPECT_FALSE(kurz.zu_lang);
        EXPECT_EQ(kurz.Zustand, f.zustand);
        EXPECT_EQ(kurz.Meldung, Zustand_Meldung(f.zustand, f.zaehler));

        QString lang = formel(f.fehler, Formel_Maximallaenge + 1);
        const Formel_Pruefung e = Formel_pruefen(lang);
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.zu_lang);
        EXPECT_EQ(e.Meldung, u"Fehler: Die Formel ist länger als 4096 Zeichen!"_s);
        EXPECT_EQ(e.Position, Formel_Maximallaenge);
        EXPECT_EQ(e.Zustand, f.zustand);
        EXPECT_EQ(e.KlammerZaehler, f.zaehler);
    }
}

// Texts of 100000 characters must end with the length message and the state of the syntax. The
// partial check to the end then finds the syntax fault: 23 is the first surplus ")", count -1; 4
// is the first tab, which is not taken as a blank; 17 is where the control characters start in
// place of a value; 15 is the second {K_Name} where a relation is expected.
TEST_F(Formelpruefung, HunderttausendZeichenEndenMitZustandsmeldung) {
    const qsizetype n = 100000;
    QString steuerzeichen;
    // The code units cycle through 0 to 31, so the text holds control characters only.
    for (qsizetype i = 0; i < n; ++i) steuerzeichen += QChar(char16_t(i % 32));
    const struct {
        const char* name;
        QString text;
        Z zustand;
        int zaehler;
        qsizetype position;
    } faelle[] = {
        {"Klammern", u"Q = "_s + u"( "_s.repeated(n / 2), Z::Var_Erwartet, int(n / 2), n + 4},
        {"Klammern zu", u"Q = ( {K_Name} = \"x\" "_s + u") "_s.repeated(n / 2), Z::Kl_Zu_Erwartet, -1, 23},
        {"Tabulatoren", u"Q = "_s + QString(n, u'\t'), Z::Kl_Auf_Erwartet, 0, 4},
        {"Steuerzeichen", u"Q = ( {K_Name} = "_s + steuerzeichen, Z::Wert_Erwartet, 1, 17},
        {"Variablen", u"Q = ( "_s + u"{K_Name} "_s.repeated(n / 9), Z::Relation_Erw, 1, 15},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The full check reports the length first, with the state of the syntax.
        QString text = f.text;
        const Formel_Pruefung e = Formel_pruefen(text);
        EXPECT_FALSE(e.ok);
        EXPECT_TRUE(e.zu_lang);
        EXPECT_EQ(e.Zustand, f.zustand);
        EXPECT_EQ(e.KlammerZaehler, f.zaehler);
        EXPECT_EQ(e.Position, Formel_Maximallaenge);
        EXPECT_EQ(e.Meldung, Meldung_zu_lang());
        // The partial check to the end finds the syntax fault itself.
        if (f.zustand == Z::Var_Erwartet) continue;  // merely open at the end: below
        QString bis = f.text;
        const Formel_Pruefung t = Formel_pruefen_bis(bis, bis.size());
        EXPECT_FALSE(t.ok);
        EXPECT_EQ(t.Zustand, f.zustand);
        EXPECT_EQ(t.KlammerZaehler, f.zaehler);
        EXPECT_EQ(t.Position, f.position);
        EXPECT_EQ(t.Meldung, Zustand_Meldung(f.zustand, f.zaehler));
    }

    // The partial check walks the same texts to the end.
    QString klammern = faelle[0].text;
    // The partial check runs through all 50000 opening parentheses without failing.
    const Formel_Pruefung teil = Formel_pruefen_bis(klammern, klammern.size());
    EXPECT_TRUE(teil.ok);
    EXPECT_EQ(teil.Zustand, Z::Var_Erwartet);
    EXPECT_EQ(teil.KlammerZaehler, int(n / 2));

    // Correct in form, but far too long.
    QString lang =
        u"Q = "_s + u"( {K_Anreise} = \"1.1.24\" ) OR "_s.repeated(3500) + u"( {K_Name} = \"x\" )"_s;
    const Formel_Pruefung e = Formel_pruefen(lang);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.zu_lang);
    EXPECT_TRUE(
        lang.startsWith(u"Q = ( {K_Anreise} = \"01.01.2024\" ) OR ( {K_Anreise} = \"01.01.2024\" )"_s));
}

}  // namespace
}  // namespace bw
