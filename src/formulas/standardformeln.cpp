/*
 * Supplies the 25 built-in search formulas and fills the placeholders in those marked as holding
 * them. A formula names variables in braces, compares with quoted values and marks run-time values
 * with words between # signs. Platzhalter_benoetigt tells a dialog which of five inputs to ask
 * for, and Platzhalter_ersetzen turns those typed inputs into quoted dates or numbers inside the
 * formula text. A group of placeholders is replaced only when all its markers are present and its
 * inputs read as valid, so a group that fails keeps its # markers in the text.
 */
#include "formulas/standardformeln.h"

#include "platform/uhr.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Formula 12 finds bookings without an apartment by the empty apartment name: the name is
// empty exactly when the slot's key names no apartment of the list.
constexpr std::array<VorgabeFormel_Var_Typ, Anzahl_Standardformeln> standardformeln{{
    {false, u"nur komplette Adressen",
     u"Q = ( ( {K_Vorname}  # \"\" )  And  ( {K_Name}  # \"\" )  AND\r\n      ( {K_Strasse}  # \"\" )  AND  "
     u"( {K_StrNr} # \"\" )  AND\r\n      ( {K_Plz}      # \"\" )  AND  ( {K_Ort}   # \"\" )   ) "},
    {false, u"nur komplette Adressen incl. Genehmigung",
     u"Q = ( ( {K_Vorname}  # \"\" )  And  ( {K_Name}  # \"\" )  AND\r\n      ( {K_Strasse}  # \"\" )  AND  "
     u"( {K_StrNr} # \"\" )  AND\r\n      ( {K_Plz}      # \"\" )  AND  ( {K_Ort}   # \"\" )  AND\r\n      ( "
     u"{No_Mails}   = \"falsch\" )    ) "},
    {false, u"keine offenen Forderungen",
     u"Q = ( ( (  {K1_ZEing}  > \"01.01.1900\" ) OR ( {K1_Zahlung} = \"0\" ) ) AND \r\n      ( (  {K2_ZEing} "
     u" > \"01.01.1900\" ) OR ( {K2_Zahlung} = \"0\" ) ) AND \r\n      ( (  {Rest_Eing} > \"01.01.1900\" ) "
     u"OR ( {Restbetrag} = \"0\" ) ) ) "},
    {false, u"noch offene Forderungen",
     u"Q = NOT ( ( ( {K1_ZEing}  > \"01.01.1900\" ) OR ( {K1_Zahlung} = \"0\" ) ) AND \r\n          ( ( "
     u"{K2_ZEing}  > \"01.01.1900\" ) OR ( {K2_Zahlung} = \"0\" ) ) AND \r\n          ( ( {Rest_Eing} > "
     u"\"01.01.1900\" ) OR ( {Restbetrag} = \"0\" ) ) ) "},
    {false, u"noch kein Zahlungseingang vermerkt",
     u"Q = ( ( {K1_Zahlung} # \"0\" )      OR  ( {K2_Zahlung} # \"0\" )      OR  ( {Restbetrag} # \"0\" )    "
     u" ) AND \r\n    ( ( {K1_ZEing} < \"01.01.00\" ) AND ( {K2_ZEing} < \"01.01.00\" ) AND ( {Rest_Eing} < "
     u"\"01.01.00\" ) )"},
    {false, u"wenigstens ein Zahlungseingang vermerkt",
     u"Q = ( {K1_ZEing}  > \"01.01.00\" ) OR ( {K2_ZEing}  > \"01.01.00\" ) OR ( {Rest_Eing} > \"01.01.00\" "
     u")"},
    {false, u"Prüfung: keine Person im System",
     u"Q = ( ( {A_Erw}  = \"0\" ) AND ( {A_Kind} = \"0\" ) AND ( {A_Erm}  = \"0\" ) AND ( {A_Gr_D} = \"0\" ) "
     u"AND \r\n      ( {A_Gr_E} = \"0\" ) AND ( {A_Gr_F} = \"0\" ) AND ( {A_Gr_G} = \"0\" ) AND ( {A_Frei} = "
     u"\"0\" ) )"},
    {false, u"Prüfung: Zahlungen ohne Buchungen",
     u"Q = ( ( {K1_ZEing}  # \"\" ) OR ( {K2_ZEing}  # \"\" ) OR ( {Rest_Eing} # \"\" ) )  AND \r\n    ( ( "
     u"{K_Anreise} = \"\" ) OR ( {K_Abreise} = \"\" ) )"},
    {false, u"Nicht widersprochene Mailanschriften", u"Q = ( {K_Mail} IN \"@\" ) AND ( {No_Mails} = \"f\" )"},
    {false, u"Wdersprochene bzw. keine Mailanschriften",
     u"Q = NOT ( ( {K_Mail} IN \"@\" ) AND ( {No_Mails} = \"f\" ) )"},
    {false, u"Bemerkungen sind vorhanden", u"Q = ( {Bemerkung} # \"\" ) AND ( {Bemerkung} # \"keine\" )"},
    {false, u"unvollständige Daten bzg. Fewo, An- u. Abreise",
     u"Q = ( {Fewo_Wohn} = \"\" ) OR  ( {K_Anreise} = \"\" ) OR ( {K_Abreise} = \"\" )"},
    {true, u"Gäste mit wenigstens (...) Buchungsnächten", u"Q = ( {Nächte} >= #Tagesanzahl# )"},
    {true, u"Gäste mit weniger als (...) Buchungsnächten", u"Q = ( {Nächte} < #Tagesanzahl# )"},
    {true, u"Rechnungen im Monat .....",
     u"Q = ( {ReDatum} >= #ErsterMonatstag# ) AND ( {ReDatum} <= #LetzterMonatstag# )"},
    {true, u"Rechnungen im Quartal .....",
     u"Q = ( {ReDatum} >= #Quartalsanfang# ) AND ( {ReDatum} <= #QuartalsEnde# )"},
    {true, u"Rechnungen im Jahr .....", u"Q = ( {ReDatum} >= #Neujahr# ) AND ( {ReDatum} <= #Sylvester# )"},
    {true, u"Abgeschlossene Zahlungen im Monat .....",
     u"Q = ( ( {K1_ZEing} >= #ErsterMonatstag# ) OR  ( {K2_ZEing} >= #ErsterMonatstag# ) OR  ( {Rest_Eing} "
     u">= #ErsterMonatstag# ) ) AND \r\n    ( ( {K1_ZEing} <= #LetzterMonatstag# ) AND ( {K2_ZEing} <= "
     u"#LetzterMonatstag# ) AND ( {Rest_Eing} <= #LetzterMonatstag# ) ) AND \r\n    ( ( {K1_ZEing}  # \"\" ) "
     u"OR ( {K1_Zahlung} = \"0\" ) ) AND \r\n    ( ( {K2_ZEing}  # \"\" ) OR ( {K2_Zahlung} = \"0\" ) ) AND "
     u"\r\n    ( ( {Rest_Eing} # \"\" ) OR ( {Restbetrag} = \"0\" ) ) "},
    {true, u"Abgeschlossene Zahlungen im Quartal .....",
     u"Q = ( ( {K1_ZEing} >= #Quartalsanfang# ) OR  ( {K2_ZEing} >= #Quartalsanfang# ) OR  ( {Rest_Eing} >= "
     u"#Quartalsanfang# ) ) AND \r\n    ( ( {K1_ZEing} <= #QuartalsEnde# ) AND ( {K2_ZEing} <= "
     u"#QuartalsEnde# ) AND ( {Rest_Eing} <= #QuartalsEnde# ) ) AND \r\n    ( ( {K1_ZEing}  # \"\" ) OR ( "
     u"{K1_Zahlung} = \"0\" ) ) AND \r\n    ( ( {K2_ZEing}  # \"\" ) OR ( {K2_Zahlung} = \"0\" ) ) AND \r\n  "
     u"  ( ( {Rest_Eing} # \"\" ) OR ( {Restbetrag} = \"0\" ) ) "},
    {true, u"Abgeschlossene Zahlungen im Jahr .....",
     u"Q = ( ( {K1_ZEing} >= #Neujahr# ) OR  ( {K2_ZEing} >= #Neujahr# ) OR  ( {Rest_Eing} >= #Neujahr# ) ) "
     u"AND \r\n    ( ( {K1_ZEing} <= #Sylvester# ) AND ( {K2_ZEing} <= #Sylvester# ) AND ( {Rest_Eing} <= "
     u"#Sylvester# ) ) AND \r\n    ( ( {K1_ZEing}  # \"\" ) OR ( {K1_Zahlung} = \"0\" ) ) AND \r\n    ( ( "
     u"{K2_ZEing}  # \"\" ) OR ( {K2_Zahlung} = \"0\" ) ) AND \r\n    ( ( {Rest_Eing} # \"\" ) OR ( "
     u"{Restbetrag} = \"0\" ) ) "},
    {true, u"Erste Zahlungen im Monat ....",
     u"Q = ( ( ( {K1_ZEing}  >= #ErsterMonatstag# ) OR ( {K1_ZEing}  = \"\" ) ) AND \r\n      ( ( {K2_ZEing} "
     u" >= #ErsterMonatstag# ) OR ( {K2_ZEing}  = \"\" ) ) AND \r\n      ( ( {Rest_Eing} >= "
     u"#ErsterMonatstag# ) OR ( {Rest_Eing} = \"\" ) )       ) AND \r\n    ( ( ( {K1_ZEing}  <= "
     u"#LetzterMonatstag# ) AND ( {K1_ZEing}  # \"\" ) )  OR  \r\n      ( ( {K2_ZEing}  <= "
     u"#LetzterMonatstag# ) AND ( {K2_ZEing}  # \"\" ) )  OR  \r\n      ( ( {Rest_Eing} <= "
     u"#LetzterMonatstag# ) AND ( {Rest_Eing} # \"\" ) )      ) "},
    {true, u"Erste Zahlungen im Quartal ....",
     u"Q = ( ( ( {K1_ZEing}  >= #Quartalsanfang# ) OR ( {K1_ZEing}  = \"\" ) ) AND \r\n      ( ( {K2_ZEing}  "
     u">= #Quartalsanfang# ) OR ( {K2_ZEing}  = \"\" ) ) AND \r\n      ( ( {Rest_Eing} >= #Quartalsanfang# ) "
     u"OR ( {Rest_Eing} = \"\" ) )       ) AND \r\n    ( ( ( {K1_ZEing}  <= #QuartalsEnde# ) AND ( "
     u"{K1_ZEing}  # \"\" ) )  OR  \r\n      ( ( {K2_ZEing}  <= #QuartalsEnde# ) AND ( {K2_ZEing}  # \"\" ) "
     u")  OR  \r\n      ( ( {Rest_Eing} <= #QuartalsEnde# ) AND ( {Rest_Eing} # \"\" ) )      ) "},
    {true, u"Erste Zahlungen im Jahr ....",
     u"Q = ( ( ( {K1_ZEing}  >= #Neujahr# ) OR ( {K1_ZEing}  = \"\" ) ) AND \r\n      ( ( {K2_ZEing}  >= "
     u"#Neujahr# ) OR ( {K2_ZEing}  = \"\" ) ) AND \r\n      ( ( {Rest_Eing} >= #Neujahr# ) OR ( {Rest_Eing} "
     u"= \"\" ) )       ) AND \r\n    ( ( ( {K1_ZEing}  <= #Sylvester# ) AND ( {K1_ZEing}  # \"\" ) )  OR  "
     u"\r\n      ( ( {K2_ZEing}  <= #Sylvester# ) AND ( {K2_ZEing}  # \"\" ) )  OR  \r\n      ( ( "
     u"{Rest_Eing} <= #Sylvester# ) AND ( {Rest_Eing} # \"\" ) )      ) "},
    {true, u"Abgeschl. Restzahlungen im Monat .....",
     u"Q = ( ( {Rest_Eing} >= #ErsterMonatstag# )  AND  ( {Rest_Eing} <= #LetzterMonatstag# ) ) AND \r\n    "
     u"( ( {Rest_Eing}  # \"\" )   OR  ( {Restbetrag} = \"0\" ) ) "},
    {true, u"Abgeschl. Restzahlungen im Quartal .....",
     u"Q = ( ( {Rest_Eing} >= #Quartalsanfang# )  AND  ( {Rest_Eing} <= #QuartalsEnde# ) ) AND \r\n    ( ( "
     u"{Rest_Eing}  # \"\" )   OR  ( {Restbetrag} = \"0\" ) ) "},
}};

// The markers exactly as they stand in the formulas; contains and replace compare
// case-sensitively, so "#QuartalsEnde#" has to keep its capital E here and in the table.
const QString Erster_Monatstag = u"#ErsterMonatstag#"_s;
const QString Letzter_Monatstag = u"#LetzterMonatstag#"_s;
const QString Neujahr = u"#Neujahr#"_s;
const QString Sylvester = u"#Sylvester#"_s;
const QString Quartalsanfang = u"#Quartalsanfang#"_s;
const QString Quartalsende = u"#QuartalsEnde#"_s;
const QString Tagesanzahl = u"#Tagesanzahl#"_s;
// No formula in this table holds this marker; it is still checked in any formula passed to the two
// functions below.
const QString Datum_Platzhalter = u"#Datum#"_s;

// A natural number without blanks and sign; empty when the input is none.
QString Natuerliche_Zahl(const QString& eingabe) {
    QString text = eingabe;
    // The number check gets the input first; anything it rejects gives an empty result, which
    // every caller treats as no input.
    if (!Is_Natuerlich_Zahl(text)) return {};
    // A leading '+' is dropped, so "+5" becomes "5".
    if (text.startsWith(u'+')) text.remove(0, 1);
    return text;
}

// Four digits, or empty when the input is no year.
QString Jahr_vierstellig_lesen(const QString& eingabe) {
    // Missing leading digits come from the current year: "7" keeps its first three digits and
    // appends 7, "123" keeps its first digit and appends 123.
    const QString jahr = Natuerliche_Zahl(eingabe);
    // Empty input or more than four digits is no year.
    if (jahr.isEmpty() || jahr.size() > 4) return {};
    // Padding to four digits keeps the left() below within range for any year.
    const QString jetzt = QString::number(Heute().year()).rightJustified(4, u'0');
    // "00" means the current year; checked before the general rule, which would give its first two
    // digits followed by "00".
    if (jahr == u"00"_s) return jetzt;
    return jetzt.left(4 - jahr.size()) + jahr;
}

// 0..12, or -1 when the input is no month.
int Monat_lesen(const QString& eingabe) {
    // Read as a number, so leading zeros do not count ("012" is December).
    bool ok = false;
    // Empty text fails toInt, so ok is false and the result is -1; 0 passes the check together
    // with 1..12.
    const int wert = Natuerliche_Zahl(eingabe).toInt(&ok);
    return ok && wert < 13 ? wert : -1;
}

// Pads to two digits: 3 becomes "03", 12 stays "12".
QString Zweistellig(int zahl) { return QString::number(zahl).rightJustified(2, u'0'); }
// Quoting makes a filled value read like the other quoted comparison values in the formula.
QString Gequotet(const QString& text) { return u'"' + text + u'"'; }

}  // namespace

const std::array<VorgabeFormel_Var_Typ, Anzahl_Standardformeln>& Standardformeln() { return standardformeln; }

// Slots are year, month, days, quarter, date; the year is needed by any of the month, quarter or
// New Year groups. Formula 16, holding #Quartalsanfang#, gives true, false, false, true, false.
std::array<bool, 5> Platzhalter_benoetigt(const QString& formel) {
    const bool monat = formel.contains(Erster_Monatstag);
    const bool quartal = formel.contains(Quartalsanfang);
    return {monat || quartal || formel.contains(Neujahr), monat, formel.contains(Tagesanzahl), quartal,
            formel.contains(Datum_Platzhalter)};
}

bool Platzhalter_ersetzen(QString& formel, const Platzhalter_Eingaben& eingaben) {
    // All inputs are read and validated once up front; each group below only checks the results.
    const QString jahr = Jahr_vierstellig_lesen(eingaben.Jahr);
    const int monat = Monat_lesen(eingaben.Monat);
    const QString tage = Natuerliche_Zahl(eingaben.Tage);
    const QString quartal = Ohne_Blanks(eingaben.Quartal);
    // After blanks are removed the quarter must be exactly one character from '1' to '4'.
    const bool quartal_ok = quartal.size() == 1 && quartal[0] >= u'1' && quartal[0] <= u'4';
    QString datum = eingaben.Datum;
    // datum is a copy handed to the date check, and this same variable is what gets inserted in
    // the date group.
    const bool datum_ok = Is_Datum(datum);

    // The groups are independent; this becomes true as soon as any one of them is filled, while
    // others may keep their markers.
    bool ersetzt = false;
    // Both month markers, a year and a month are required; if either marker is missing the group
    // is left untouched.
    if (formel.contains(Erster_Monatstag) && formel.contains(Letzter_Monatstag) && !jahr.isEmpty() &&
        monat >= 0) {
        const QString mm = Zweistellig(monat);
        // Month 2 gives mm "02", the day count for that month and year comes from
        // Anzahl_Monattage_bestimmen, and the markers become "\"0102" + year + "\"" and that
        // count, "02" and the year, all as ddmmyyyy without separators.
        const int tage_im_monat = Anzahl_Monattage_bestimmen(monat, jahr.toInt());
        formel.replace(Erster_Monatstag, Gequotet(u"01"_s + mm + jahr));
        formel.replace(Letzter_Monatstag, Gequotet(Zweistellig(tage_im_monat) + mm + jahr));
        ersetzt = true;
    }
    // New Year's Day and Eve need only the year: "0101" and "3112" followed by it.
    if (formel.contains(Neujahr) && formel.contains(Sylvester) && !jahr.isEmpty()) {
        formel.replace(Neujahr, Gequotet(u"0101"_s + jahr));
        formel.replace(Sylvester, Gequotet(u"3112"_s + jahr));
        ersetzt = true;
    }
    if (formel.contains(Quartalsanfang) && formel.contains(Quartalsende) && !jahr.isEmpty() && quartal_ok) {
        // Day and month of the first and last day of each quarter, row q for quarter q + 1.
        static const QString grenzen[4][2] = {
            {u"0101"_s, u"3103"_s}, {u"0104"_s, u"3006"_s}, {u"0107"_s, u"3009"_s}, {u"0110"_s, u"3112"_s}};
        // quartal_ok guarantees a digit '1'..'4', so q is 0..3; "2" gives q = 1, "0104" + year and
        // "3006" + year.
        const int q = quartal[0].unicode() - u'1';
        formel.replace(Quartalsanfang, Gequotet(grenzen[q][0] + jahr));
        formel.replace(Quartalsende, Gequotet(grenzen[q][1] + jahr));
        ersetzt = true;
    }
    // The day count goes in as a quoted number, e.g. "7" becomes "\"7\"".
    if (formel.contains(Tagesanzahl) && !tage.isEmpty()) {
        formel.replace(Tagesanzahl, Gequotet(tage));
        ersetzt = true;
    }
    if (formel.contains(Datum_Platzhalter) && datum_ok) {
        formel.replace(Datum_Platzhalter, Gequotet(datum));
        ersetzt = true;
    }
    // A true result does not mean every marker was filled, only that at least one group was.
    return ersetzt;
}

}  // namespace bw
