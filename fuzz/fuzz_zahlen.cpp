// Number, money, percentage, colour and boolean texts of arbitrary input, the number formats
// read back, and the key filters and length limits of edit fields.

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "fuzz_hilfen.h"
#include "text/eingabe.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using fuzz::Zahl;
using fuzz::Zeigen;

// The largest magnitude the 6-byte real range allows: a 40-bit mantissa of all ones (2 - 2^-39) at
// exponent 126. The range checks below compare against it.
const double real48_max = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);
// The smallest non-zero magnitude. Real48_pruefen accepts only results that are 0 or at least this
// large.
const double real48_min = std::ldexp(1.0, -128);

// Only the ASCII digits count; other Unicode digits are treated like any other character.
bool Ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Serves as the plain reference the library's removal helpers are compared against. It drops every
// occurrence, not just leading or trailing ones.
QString Ohne(const QString& text, QChar zeichen) {
    QString aus;
    for (QChar c : text)
        if (c != zeichen) aus += c;
    return aus;
}

// The form every number check accepts: "+", then "-", each at most once and in that order,
// then digits with at most one ",", at least one digit.
bool Ist_Zahlform(const QString& t) {
    // Examples: "+-,5" is accepted (one digit, one comma), and so is "5,". "-+5" fails because the
    // "+" after "-" reaches the else branch. "" and "," fail for want of a digit.
    qsizetype i = 0;
    if (i < t.size() && t[i] == u'+') ++i;
    if (i < t.size() && t[i] == u'-') ++i;
    int ziffern = 0;
    int kommas = 0;
    for (; i < t.size(); ++i) {
        if (Ziffer(t[i]))
            ++ziffern;
        else if (t[i] == u',')
            ++kommas;
        else
            return false;
    }
    return ziffern > 0 && kommas <= 1;
}

// A number form with "0" before a comma that directly follows the signs.
QString Null_vor_Komma(const QString& t) {
    // The loop skips any run of signs. Callers pass only texts that Ist_Zahlform accepts, where
    // the run is at most "+-". Example: "-,5" becomes "-0,5", while "5,3" stays unchanged.
    qsizetype i = 0;
    while (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    QString aus = t;
    if (i < t.size() && t[i] == u',') aus.insert(i, u'0');
    return aus;
}

// A number text in the C form: digits, "-" and the comma as ".", nothing else.
std::string C_Form(const QString& t) {
    // "+" and every other character are dropped, because strtod needs no plus sign. Example:
    // "+1,5" becomes "1.5".
    std::string s;
    for (QChar c : t) {
        if (Ziffer(c) || c == u'-')
            s += char(c.unicode());
        else if (c == u',')
            s += '.';
    }
    return s;
}

// The value of a number text, correctly rounded (the C locale is in force: nothing here
// sets another one).
double C_Wert(const QString& t) { return std::strtod(C_Form(t).c_str(), nullptr); }
// Read with the wider range of long double, where a text rounded up beyond the largest
// double still has a value.
long double Langer_Wert(const QString& t) { return std::strtold(C_Form(t).c_str(), nullptr); }

// Thousands points every three digits from the right of the whole part, none at the front.
bool Punkte_richtig(const QString& ganz) {
    // Every group after the first must have exactly three digits, and a group may never be longer.
    // So "1.234.567" and "012" pass, but "1234" needs a point, and "01.234" fails on its leading
    // zero.
    if (ganz.isEmpty()) return false;
    const QStringList gruppen = ganz.split(u'.');
    for (qsizetype i = 0; i < gruppen.size(); ++i) {
        const QString& g = gruppen[i];
        if (g.isEmpty() || g.size() > 3 || (i > 0 && g.size() != 3)) return false;
        for (QChar c : g)
            if (!Ziffer(c)) return false;
    }
    return gruppen.size() == 1 || gruppen[0][0] != u'0';
}

// "-"?, whole part with thousands points, optional "," and decimals; returns the decimals or
// -1 when the text has another form.
qsizetype Dezimalen_in_Format(const QString& text) {
    // Only one leading "-" is stripped, and a "+" fails in Punkte_richtig. Examples: "-1.234,50"
    // gives 2, "1.234" gives 0, and "1," gives -1 because its comma has no decimals after it.
    QString t = text;
    if (t.startsWith(u'-')) t.remove(0, 1);
    const qsizetype komma = t.indexOf(u',');
    const QString ganz = komma < 0 ? t : t.left(komma);
    const QString bruch = komma < 0 ? QString() : t.mid(komma + 1);
    if (!Punkte_richtig(ganz)) return -1;
    for (QChar c : bruch)
        if (!Ziffer(c)) return -1;
    if (komma >= 0 && bruch.isEmpty()) return -1;
    return bruch.size();
}

// Signs, points and commas are ignored. So "-0,00" counts as zeros only, which is how
// Format_pruefen catches a negative zero.
bool Nur_Nullen(const QString& text) {
    for (QChar c : text)
        if (Ziffer(c) && c != u'0') return false;
    return true;
}

// "Blanks" here are the space character alone. Each helper must match the reference removal done
// by Ohne.
void Reinigung_pruefen(const QString& text) {
    const QString ohne = Ohne_Blanks(text);
    BW_PRUEFEN(ohne == Ohne(text, u' '), Zeigen(text) + u" -> "_s + Zeigen(ohne));
    const QString getrimmt = Blanks_trimmen(text);
    // The trimmed text must be a piece of the input, start and end without a space, and keep all
    // the non-space characters.
    BW_PRUEFEN(!getrimmt.startsWith(u' ') && !getrimmt.endsWith(u' ') && text.contains(getrimmt) &&
                   Ohne(getrimmt, u' ') == ohne,
               Zeigen(text) + u" -> "_s + Zeigen(getrimmt));
    // An empty text is not "only blanks"; it needs at least one character, all of them spaces.
    BW_PRUEFEN(Nur_Blanks(text) == (!text.isEmpty() && ohne.isEmpty()), Zeigen(text));
    BW_PRUEFEN(Ohne_Striche(text) == Ohne(Ohne(text, u'-'), u'_'), Zeigen(text));
    BW_PRUEFEN(Ohne_Punkte(text) == Ohne(text, u'.'), Zeigen(text));
}

// The four number checks: blanks removed and written back, "0" before a leading comma;
// a text accepted once is accepted again unchanged.
void Zahlpruefungen(const QString& eingabe) {
    // Spaces are removed even from rejected texts. The "0" is inserted only when the form is
    // accepted.
    const QString ohne = Ohne(eingabe, u' ');
    const bool form = Ist_Zahlform(ohne);
    const QString erwartet = form ? Null_vor_Komma(ohne) : ohne;
    // Each check is listed with its expected verdict. "Positive" excludes "-", "whole" excludes
    // ",", and "natural" excludes both; "+" is allowed in all four.
    const struct {
        const char* name;
        bool (*pruefung)(QString&);
        bool gilt;
    } pruefungen[] = {
        {"Is_Reelle_Zahl", Is_Reelle_Zahl, form},
        {"Is_Reelle_Zahl_positiv", Is_Reelle_Zahl_positiv, form && !ohne.contains(u'-')},
        {"Is_Ganze_Zahl", Is_Ganze_Zahl, form && !ohne.contains(u',')},
        {"Is_Natuerlich_Zahl", Is_Natuerlich_Zahl, form && !ohne.contains(u',') && !ohne.contains(u'-')},
    };
    // Each check gets its own copy of the input, because the checks rewrite the text in place.
    for (const auto& p : pruefungen) {
        QString text = eingabe;
        const bool ok = p.pruefung(text);
        BW_PRUEFEN(ok == p.gilt && text == erwartet, QString::fromLatin1(p.name) + u' ' + Zeigen(eingabe) +
                                                         u" -> "_s + Zeigen(text) +
                                                         (ok ? u" ok"_s : u" not ok"_s));
        if (!ok) continue;
        // A text the check has already rewritten must pass again without further change.
        QString nochmal = text;
        BW_PRUEFEN(p.pruefung(nochmal) && nochmal == text,
                   QString::fromLatin1(p.name) + u' ' + Zeigen(text) + u" -> "_s + Zeigen(nochmal));
    }
}

// Money: points removed, two decimals cut, sign kept; the text stays as it was on failure.
void Betrag_pruefen_fuzz(const QString& eingabe) {
    // Points are removed anywhere, then one leading "-" is set aside before spaces go. Example:
    // "-1.234,567" leaves rest "1234,567", which is valid, and the expected result is "-1234,56".
    const QString ohne_punkte = Ohne(eingabe, u'.');
    const bool minus = ohne_punkte.startsWith(u'-');
    const QString rest = Ohne(minus ? ohne_punkte.mid(1) : ohne_punkte, u' ');
    const bool gilt = Ist_Zahlform(rest) && !rest.contains(u'-');

    QString text = eingabe;
    const bool ok = Betrag_pruefen(text);
    BW_PRUEFEN(ok == gilt, Zeigen(eingabe) + u" -> "_s + Zeigen(text));
    if (!ok) {
        BW_PRUEFEN(text == eingabe, Zeigen(eingabe) + u" -> "_s + Zeigen(text));
        return;
    }
    // When both signs are present, the result keeps only "-". Example: "-+5" has a rest of "+5"
    // and is expected to become "-5,00".
    const bool plus = rest.startsWith(u'+');
    const QString ziffern = plus ? rest.mid(1) : rest;
    const qsizetype komma = ziffern.indexOf(u',');
    QString ganz = komma < 0 ? ziffern : ziffern.left(komma);
    const QString bruch = komma < 0 ? QString() : ziffern.mid(komma + 1);
    // A text starting at the comma, such as ",5", gets a whole part of "0", giving "0,50".
    if (ganz.isEmpty()) ganz = u"0"_s;
    const QString vorzeichen = minus ? u"-"_s : (plus ? u"+"_s : QString());
    // Decimals are padded with zeros and then cut to two: "5" gives "50", "567" gives "56", and an
    // empty part gives "00".
    const QString erwartet = vorzeichen + ganz + u',' + (bruch + u"00"_s).left(2);
    BW_PRUEFEN(text == erwartet,
               Zeigen(eingabe) + u" -> "_s + Zeigen(text) + u" expected "_s + Zeigen(erwartet));
    QString nochmal = text;
    BW_PRUEFEN(Betrag_pruefen(nochmal) && nochmal == text, Zeigen(text) + u" -> "_s + Zeigen(nochmal));

    // Cut, not rounded: the value moves towards zero by less than a cent.
    const double voll = C_Wert((minus ? u"-"_s : QString()) + ganz + u',' + bruch);
    const double gekuerzt = C_Wert(text);
    // The value comparison runs only for finite amounts below 1e12. The relative term allows for
    // the rounding strtod does on large values.
    if (std::isfinite(voll) && std::fabs(voll) < 1e12)
        BW_PRUEFEN(std::fabs(gekuerzt) <= std::fabs(voll) &&
                       std::fabs(voll - gekuerzt) < 0.01 + 1e-12 * std::fabs(voll),
                   Zeigen(eingabe) + u" -> "_s + Zeigen(text));
}

// Percentages: points removed, no sign but "+", at most four decimals.
void Prozent_pruefen_fuzz(const QString& eingabe) {
    // Any "-" rejects the text, while "+" stays allowed by Ist_Zahlform.
    const QString ohne = Ohne(Ohne(eingabe, u'.'), u' ');
    const bool gilt = Ist_Zahlform(ohne) && !ohne.contains(u'-');
    QString text = eingabe;
    const bool ok = Prozent_pruefen(text);
    BW_PRUEFEN(ok == gilt, Zeigen(eingabe) + u" -> "_s + Zeigen(text));
    if (!ok) {
        BW_PRUEFEN(text == eingabe, Zeigen(eingabe) + u" -> "_s + Zeigen(text));
        return;
    }
    QString erwartet = Null_vor_Komma(ohne);
    const qsizetype komma = erwartet.indexOf(u',');
    // Cutting at comma + 5 keeps the comma and four decimals: "12,345678" becomes "12,3456".
    // Unlike money, nothing is padded, so "12," stays as it is.
    if (komma >= 0) erwartet.truncate(komma + 5);
    BW_PRUEFEN(text == erwartet,
               Zeigen(eingabe) + u" -> "_s + Zeigen(text) + u" expected "_s + Zeigen(erwartet));
    QString nochmal = text;
    BW_PRUEFEN(Prozent_pruefen(nochmal) && nochmal == text, Zeigen(text) + u" -> "_s + Zeigen(nochmal));
}

// Values of number texts: 0 for anything but a number, else the value to the precision and
// within the range of a 6-byte real.
void Zahlwerte_pruefen(const QString& eingabe) {
    const QString ohne = Ohne(eingabe, u' ');
    const double wert = Text_als_Zahl(eingabe);
    // This holds for every input: any result is exactly representable with 40 significant bits and
    // lies within range.
    BW_PRUEFEN(Real48_runden(wert) == wert && std::fabs(wert) <= real48_max,
               Zeigen(eingabe) + u" -> "_s + Zahl(wert));
    if (!Ist_Zahlform(ohne)) {
        BW_PRUEFEN(wert == 0, Zeigen(eingabe) + u" -> "_s + Zahl(wert));
    } else {
        const double genau = C_Wert(ohne);
        // The comparison with strtod runs only well inside the range, away from both edges where
        // rounding could go either way. The tolerance of 2^-40 relative is half a unit of a 40-bit
        // mantissa.
        if (std::isfinite(genau) && std::fabs(genau) <= real48_max * (1 - std::ldexp(1.0, -38)) &&
            std::fabs(genau) >= 2 * real48_min)
            BW_PRUEFEN(std::fabs(wert - genau) <= std::fabs(genau) * std::ldexp(1.0, -40),
                       Zeigen(eingabe) + u" -> "_s + Zahl(wert) + u" exact "_s + Zahl(genau));
        // Values clearly beyond the largest magnitude, or below half the smallest, must read as 0
        // rather than infinity or a tiny number. Values between these bands and the window above
        // are not checked.
        if (std::fabs(genau) > real48_max * (1 + std::ldexp(1.0, -38)) || std::fabs(genau) < real48_min / 2)
            BW_PRUEFEN(wert == 0, Zeigen(eingabe) + u" -> "_s + Zahl(wert));
    }
    // The money reading differs from the plain number reading only by ignoring thousands points.
    BW_PRUEFEN(Betrag_als_Zahl(eingabe) == Text_als_Zahl(Ohne(eingabe, u'.')), Zeigen(eingabe));

    // Whole numbers within 32 bits, 0 for anything else.
    const int ganz = Text_als_Ganzzahl(eingabe);
    qint64 erwartet = 0;
    if (Ist_Zahlform(ohne) && !ohne.contains(u',')) {
        qint64 betrag = 0;
        for (QChar c : ohne) {
            // Signs are skipped here; the sign is applied after the loop.
            if (!Ziffer(c)) continue;
            betrag = betrag * 10 + (c.unicode() - u'0');
            // Accumulation stops once the value passes 2^32, so a long run of digits cannot
            // overflow qint64. Any such value is already outside int and ends as 0. Example:
            // "-2147483648" stays, while "2147483648" gives 0.
            if (betrag > (qint64(1) << 32)) break;
        }
        erwartet = ohne.contains(u'-') ? -betrag : betrag;
        if (erwartet < std::numeric_limits<int>::min() || erwartet > std::numeric_limits<int>::max())
            erwartet = 0;
    }
    BW_PRUEFEN(ganz == erwartet, Zeigen(eingabe) + u" -> "_s + QString::number(ganz));
}

// Rounding to a 6-byte real: 40 significant bits, nearest, tiny magnitudes to 0.
void Real48_pruefen(double x) {
    const double r = Real48_runden(x);
    // Infinities must come back unchanged, and NaN must stay NaN.
    if (!std::isfinite(x)) {
        BW_PRUEFEN(std::isnan(x) ? std::isnan(r) : r == x, Zahl(x) + u" -> "_s + Zahl(r));
        return;
    }
    if (!std::isfinite(r)) {
        // Only rounding up at the very top of the double range leaves it.
        BW_PRUEFEN(std::fabs(x) > std::ldexp(1.0, 1023), Zahl(x) + u" -> "_s + Zahl(r));
        return;
    }
    // No result is a non-zero value below the smallest magnitude.
    BW_PRUEFEN(r == 0 || std::fabs(r) >= real48_min, Zahl(x) + u" -> "_s + Zahl(r));
    BW_PRUEFEN(Real48_runden(r) == r, Zahl(x) + u" -> "_s + Zahl(r));
    if (r != 0) {
        int e = 0;
        // frexp gives a mantissa in [0.5, 1). If m * 2^40 is whole, r has at most 40 significant
        // bits.
        const double m = std::frexp(r, &e);
        BW_PRUEFEN(std::ldexp(m, 40) == std::trunc(std::ldexp(m, 40)), Zahl(r));
        BW_PRUEFEN((r < 0) == (x < 0), Zahl(x) + u" -> "_s + Zahl(r));
    }
    if (x != 0) {
        int e = 0;
        std::frexp(x, &e);
        // With x = m * 2^e, the last of 40 bits is worth 2^(e-40), so nearest rounding errs by at
        // most half of that, 2^(e-41). Example: for x = 1, e = 1 and the bound is 2^-40. The only
        // other accepted case is a tiny x flushed to 0.
        BW_PRUEFEN(std::fabs(r - x) <= std::ldexp(1.0, e - 41) || (r == 0 && std::fabs(x) < real48_min),
                   Zahl(x) + u" -> "_s + Zahl(r));
    }
}

// Number formats: thousands points, decimal comma, the decimals asked for, no "-0";
// the text reads back to the value within half a unit of its last decimal.
void Format_pruefen(QChar modus, int stellen, double wert) {
    // Formatting runs before the finiteness test, so infinities and NaN still pass through
    // Zahl_formatieren. Only the shape of their result goes unchecked.
    const QString text = Zahl_formatieren(modus, stellen, wert);
    if (!std::isfinite(wert)) return;
    // The caller passes -1 to 15 decimals. Values outside 0..13 are expected to behave as clamped:
    // -1 as 0, and 15 as 13.
    const int s = std::clamp(stellen, 0, 13);
    const qsizetype dezimalen = Dezimalen_in_Format(text);
    const QString zeigen =
        QString(modus) + u' ' + QString::number(stellen) + u' ' + Zahl(wert) + u" -> "_s + Zeigen(text);
    BW_PRUEFEN(dezimalen >= 0, zeigen);
    // Mode "<" allows up to s decimals with no trailing zero. Every other mode needs exactly s
    // decimals.
    if (modus == u'<')
        BW_PRUEFEN(dezimalen <= s && !(dezimalen > 0 && text.endsWith(u'0')), zeigen);
    else
        BW_PRUEFEN(dezimalen == s, zeigen);
    BW_PRUEFEN(!(text.startsWith(u'-') && Nur_Nullen(text)), zeigen);
    // Points are removed before reading back. The long double range keeps a text rounded up beyond
    // the largest double finite.
    const long double gelesen = Langer_Wert(Ohne(text, u'.'));
    BW_PRUEFEN(std::fabs(gelesen - wert) <= 0.5L * std::pow(10.0L, -s) + 1e-14L * std::fabs(wert), zeigen);
}

// Money texts: two decimals, accepted by the money check, read back within half a cent
// (and the precision of a 6-byte real).
void Betragstext_pruefen(double wert) {
    const QString text = Betrag_Text(wert);
    if (!std::isfinite(wert)) return;
    BW_PRUEFEN(Dezimalen_in_Format(text) == 2, Zahl(wert) + u" -> "_s + Zeigen(text));
    QString geprueft = text;
    // The money check must accept the text and change it only by removing points, as in "1.234,50"
    // to "1234,50".
    BW_PRUEFEN(Betrag_pruefen(geprueft) && geprueft == Ohne(text, u'.'),
               Zahl(wert) + u" -> "_s + Zeigen(text) + u" -> "_s + Zeigen(geprueft));
    // The read-back is checked only below 1e9, where the 6-byte precision still leaves room for
    // half a cent.
    if (std::fabs(wert) < 1e9) {
        const double gelesen = Betrag_als_Zahl(text);
        BW_PRUEFEN(std::fabs(gelesen - wert) <= 0.005 + 2e-12 * std::fabs(wert),
                   Zahl(wert) + u" -> "_s + Zeigen(text) + u" -> "_s + Zahl(gelesen));
    }
    const QString prozent = Prozent_Text(wert);
    BW_PRUEFEN(Dezimalen_in_Format(prozent) >= 0 && Dezimalen_in_Format(prozent) <= 4,
               Zahl(wert) + u" -> "_s + Zeigen(prozent));
    // Only non-negative percentages are checked again, because the percentage check rejects any
    // "-".
    if (wert >= 0) {
        QString p = prozent;
        BW_PRUEFEN(Prozent_pruefen(p) && p == Ohne(prozent, u'.'), Zahl(wert) + u" -> "_s + Zeigen(prozent));
    }
}

// The text must begin with the "<" format for max decimals. It must have exactly one comma even
// when that format has none, and at least min decimals.
void Zahl_Text_pruefen(int min, int max, double wert) {
    if (!std::isfinite(wert)) return;
    const QString text = Zahl_Text(min, max, wert);
    const qsizetype komma = text.indexOf(u',');
    BW_PRUEFEN(
        komma >= 0 && text.count(u',') == 1 && text.size() - komma - 1 >= min &&
            text.startsWith(Zahl_formatieren(u'<', max, wert)),
        QString::number(min) + u' ' + QString::number(max) + u' ' + Zahl(wert) + u" -> "_s + Zeigen(text));
}

// Every qint64 is covered, including negatives, whose "-" Dezimalen_in_Format strips. Example:
// 1234567 must group as "1.234.567".
void Tausender_pruefen(qint64 zahl) {
    const QString text = Tausenderpunkte(zahl);
    BW_PRUEFEN(Dezimalen_in_Format(text) == 0 && Ohne(text, u'.') == QString::number(zahl),
               QString::number(zahl) + u" -> "_s + Zeigen(text));
}

// Hexadecimal digits are ASCII only, in either case.
bool Hexziffer(QChar c) { return Ziffer(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

void Farben_pruefen(const QString& eingabe, quint32 farbe) {
    const QString hex = Farbe_Hex(farbe);
    // The output must be "$" followed by at least six upper-case hex digits that read back to the
    // colour.
    bool gross = hex.startsWith(u'$') && hex.size() >= 7;
    for (QChar c : hex.mid(1)) gross = gross && (Ziffer(c) || (c >= u'A' && c <= u'F'));
    BW_PRUEFEN(gross && hex.mid(1).toUInt(nullptr, 16) == farbe, QString::number(farbe) + u" -> "_s + hex);

    // Spaces are removed and one leading "$" is dropped. The input is valid with 1 to 8 hex digits
    // of either case.
    QString ziffern = Ohne(eingabe, u' ');
    if (ziffern.startsWith(u'$')) ziffern.remove(0, 1);
    bool gilt = !ziffern.isEmpty() && ziffern.size() <= 8;
    for (QChar c : ziffern) gilt = gilt && Hexziffer(c);
    QString text = eingabe;
    // The flag starts at the opposite of the expected outcome, so a call that never sets it fails
    // the check.
    bool ok = !gilt;
    const quint32 wert = Farbe_Hex_normieren(text, &ok);
    BW_PRUEFEN(ok == gilt, Zeigen(eingabe));
    if (!ok) {
        BW_PRUEFEN(wert == 0 && text == eingabe, Zeigen(eingabe) + u" -> "_s + Zeigen(text));
        return;
    }
    // On success, the text is rewritten to the same form that Farbe_Hex produces for the value.
    BW_PRUEFEN(wert == ziffern.toUInt(nullptr, 16) && text == Farbe_Hex(wert),
               Zeigen(eingabe) + u" -> "_s + Zeigen(text));
    QString nochmal = text;
    BW_PRUEFEN(Farbe_Hex_normieren(nochmal) == wert && nochmal == text,
               Zeigen(text) + u" -> "_s + Zeigen(nochmal));
}

void Wahrheitswert_pruefen(const QString& eingabe) {
    // Words are compared after removing spaces and upper-casing. Example: " wahr " gives "WAHR",
    // which is true and becomes "true".
    const QString gross = Ohne(eingabe, u' ').toUpper();
    const bool wahr = QStringList{u"W"_s, u"WAHR"_s, u"TRUE"_s, u"T"_s, u"1"_s}.contains(gross);
    const bool falsch = QStringList{u"F"_s, u"FALSCH"_s, u"FALSE"_s, u"0"_s}.contains(gross);
    QString text = eingabe;
    const bool ok = Wahrheitswert_lesen(text);
    // An unrecognised word is expected back upper-cased without spaces, as "ja" becomes "JA", with
    // ok false.
    BW_PRUEFEN(ok == (wahr || falsch) && text == (wahr     ? u"true"_s
                                                  : falsch ? u"false"_s
                                                           : gross),
               Zeigen(eingabe) + u" -> "_s + Zeigen(text));
    // Ist_wahr accepts only the exact text "true"; "TRUE" or " true" count as false.
    BW_PRUEFEN(Ist_wahr(text) == wahr && Ist_wahr(eingabe) == (eingabe == u"true"_s), Zeigen(eingabe));
}

void Steuer_pruefen(double satz, double brutto) {
    // Only rates from 0 to 100 and gross amounts below 1e12 are tried.
    if (!std::isfinite(satz) || !std::isfinite(brutto) || satz < 0 || satz > 100 || std::fabs(brutto) > 1e12)
        return;
    const double netto = Netto_aus_Brutto(satz, brutto);
    const double steuer = Steuer_aus_Brutto(satz, brutto);
    // Net plus tax must give back the gross amount. The 1e-300 term keeps the bound from being
    // exactly zero when the gross is 0.
    BW_PRUEFEN(std::fabs(netto + steuer - brutto) <= 1e-12 * std::fabs(brutto) + 1e-300,
               Zahl(satz) + u' ' + Zahl(brutto) + u" -> "_s + Zahl(netto) + u" + "_s + Zahl(steuer));
}

// Key filters of number fields, and text typed into a field with a length limit.
void Tasten_pruefen(const QString& eingabe, int grenze, QChar filter) {
    // This simulates typing into a natural-number field: accepted keys are appended, and Backspace
    // drops the last character.
    QString feld;
    for (QChar c : eingabe) {
        QChar taste = c;
        if (EingabeKontrolle(EingabeArt_MengenTyp::NZ, taste)) {
            if (taste == QChar(Taste_Backspace))
                feld.chop(1);
            else
                feld += taste;
        }
        // The NZ filter may refuse a key but never rewrites it.
        BW_PRUEFEN(taste == c, Zeigen(QString(c)));
    }
    // A field that takes natural numbers holds one or nothing.
    QString zahl = feld;
    BW_PRUEFEN(feld.isEmpty() || Is_Natuerlich_Zahl(zahl), Zeigen(eingabe) + u" -> "_s + Zeigen(feld));

    // Kinds without a case in the switch below, GZ_Plus among them, are expected to let every key
    // through.
    const EingabeArt_MengenTyp arten[] = {EingabeArt_MengenTyp::GZ,         EingabeArt_MengenTyp::GZ_Plus,
                                          EingabeArt_MengenTyp::RZ,         EingabeArt_MengenTyp::RZ_Plus,
                                          EingabeArt_MengenTyp::RZ_Positiv, EingabeArt_MengenTyp::Up_Case,
                                          EingabeArt_MengenTyp::Low_Case};
    for (QChar c : eingabe) {
        for (auto art : arten) {
            QChar taste = c;
            const bool durch = EingabeKontrolle(art, taste);
            // Digits and Backspace pass every number filter.
            const bool zahlzeichen = Ziffer(c) || c == QChar(Taste_Backspace);
            bool erwartet = true;
            switch (art) {
                case EingabeArt_MengenTyp::GZ:
                    erwartet = zahlzeichen || c == u'+' || c == u'-';
                    break;
                case EingabeArt_MengenTyp::RZ:
                    erwartet = zahlzeichen || c == u'+' || c == u'-' || c == u',';
                    break;
                case EingabeArt_MengenTyp::RZ_Plus:
                    erwartet = zahlzeichen || c == u'+' || c == u',';
                    break;
                case EingabeArt_MengenTyp::RZ_Positiv:
                    erwartet = zahlzeichen || c == u',';
                    break;
                default:
                    break;
            }
            BW_PRUEFEN(durch == erwartet, QString::number(int(art)) + u' ' + Zeigen(QString(c)));
            // Up_Case and Low_Case may change a key's case but nothing else. Every other kind must
            // leave the key as typed.
            if (art == EingabeArt_MengenTyp::Up_Case)
                BW_PRUEFEN(!(taste >= u'a' && taste <= u'z') && taste.toLower() == c.toLower(),
                           Zeigen(QString(c)) + u" -> "_s + Zeigen(QString(taste)));
            else if (art == EingabeArt_MengenTyp::Low_Case)
                BW_PRUEFEN(!(taste >= u'A' && taste <= u'Z') && taste.toLower() == c.toLower(),
                           Zeigen(QString(c)) + u" -> "_s + Zeigen(QString(taste)));
            else
                BW_PRUEFEN(taste == c, Zeigen(QString(c)) + u" -> "_s + Zeigen(QString(taste)));
        }
    }

    // Typing never fills a field beyond its limit; the filters keep what they promise.
    QString text;
    // The second simulation hands Text_Taste_pruefen the current length, the limit and the filter.
    // Refused keys are skipped, and an accepted Enter adds nothing.
    for (QChar c : eingabe) {
        QChar taste = c;
        if (!Text_Taste_pruefen(taste, text.size(), grenze, filter)) continue;
        if (taste == QChar(Taste_Backspace))
            text.chop(1);
        else if (taste != QChar(Taste_Enter))
            text += taste;
        // A limit of 0 or below means no limit; the caller passes -1 to 10.
        BW_PRUEFEN(grenze <= 0 || text.size() <= grenze, QString::number(grenze) + u' ' + Zeigen(text));
    }
    for (QChar c : text) {
        if (c == QChar(Taste_Enter) || c == QChar(Taste_Backspace)) continue;
        // Filter "T" bans these five characters, "N" allows digits only, and "U" bans lower-case
        // ASCII letters. "X" is not checked.
        if (filter == u'T') BW_PRUEFEN(!u";^°~|"_s.contains(c), Zeigen(text));
        if (filter == u'N') BW_PRUEFEN(Ziffer(c), Zeigen(text));
        if (filter == u'U') BW_PRUEFEN(!(c >= u'a' && c <= u'z'), Zeigen(text));
    }
}

}  // namespace
}  // namespace bw

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace bw;
    // One text built from the whole input feeds all the text checks.
    const QString text = fuzz::Text_aus(daten, groesse);
    Reinigung_pruefen(text);
    Zahlpruefungen(text);
    Betrag_pruefen_fuzz(text);
    Prozent_pruefen_fuzz(text);
    Zahlwerte_pruefen(text);
    // The first four bytes are also used as a colour value.
    Farben_pruefen(text, fuzz::Roh<quint32>(daten, groesse, 0));
    Wahrheitswert_pruefen(text);

    // The value of the text and the bytes read raw as numbers.
    const double roh = fuzz::Roh<double>(daten, groesse, 0);
    // The same first eight bytes are also read as a whole number, for cents and thousands points.
    const auto ganz = fuzz::Roh<qint64>(daten, groesse, 0);
    // Whole cents and the half cents between them.
    const double halbe_cents = static_cast<double>(ganz % 200000000000LL) / 200.0;
    // Byte 8 chooses the format mode, the decimals and the field options. It is 0 when the input
    // has eight bytes or fewer.
    const std::uint8_t wahl = groesse > 8 ? daten[8] : 0;
    // The remainder lies within ±2e11, so halbe_cents falls in ±1e9 in steps of 0.005; for
    // example, 201 gives 1.005. Both signs are passed to cover negative amounts either way.
    for (double wert : {Text_als_Zahl(text), Betrag_als_Zahl(text), roh, halbe_cents, -halbe_cents}) {
        Real48_pruefen(wert);
        Betragstext_pruefen(wert);
        // Bit 0 chooses the mode, and (wahl >> 1) % 17 - 1 gives -1 to 15 decimals, so clamping is
        // tried at both ends. Example: 35 gives "<" and -1.
        Format_pruefen(wahl & 1 ? u'<' : u'=', (wahl >> 1) % 17 - 1, wert);
        // This gives a minimum of 0 to 4 decimals and a maximum of 0 to 14.
        Zahl_Text_pruefen(wahl % 5, (wahl >> 3) % 15, wert);
    }
    // The bytes from offset 8 give a second raw double for rounding.
    Real48_pruefen(fuzz::Roh<double>(daten, groesse, 8));
    Tausender_pruefen(ganz);
    // The rate is a whole percentage from 0 to 100.
    Steuer_pruefen(static_cast<double>(wahl % 101), halbe_cents);
    // The limit is -1 to 10, and wahl % 4 picks one of the filters T, N, U or X.
    Tasten_pruefen(text, (wahl % 12) - 1, QChar(u"TNUX"[wahl % 4]));
    return 0;
}
