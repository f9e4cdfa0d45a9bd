/*
 * Parses and formats German-style numbers, with a comma for decimals and dots for thousands, and
 * also handles blanks, truth values and colour hex text. The Is_ checks normalise their text
 * argument in place: blanks are removed and a leading comma gets a 0. Parsers therefore run a
 * check first and then convert the result through C_Zahl to the C form. Parsed reals are rounded
 * to the precision and range of a 6-byte real. Zahl_formatieren rounds decimal digits half away
 * from zero and groups the whole part with dots.
 */
#include "text/zahlen.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

namespace bw {

namespace {

constexpr QChar blank = u' ';

bool Ist_Ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Largest magnitude of a 6-byte real: (2 - 2^-39) * 2^126.
const double real48_max = std::ldexp(2.0 - std::ldexp(1.0, -39), 126);

// Sign and digits of a text that passed Is_Reelle_Zahl, in the C form "-12.5".
QByteArray C_Zahl(const QString& geprueft) {
    // Any '-' makes the result negative; '+' is dropped and ',' becomes '.', so "-12," becomes
    // "-12." and then "-12.0".
    QByteArray aus;
    if (geprueft.contains(u'-')) aus += '-';
    for (QChar c : geprueft) {
        if (Ist_Ziffer(c))
            aus += char(c.unicode());
        else if (c == u',')
            aus += '.';
    }
    if (aus.endsWith('.')) aus += '0';
    return aus;
}

QString Punkte_setzen(const QString& ziffern) {
    QString aus;
    const qsizetype n = ziffern.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A dot goes before each digit whose count of following digits, itself included, is a
        // multiple of three: "1234567" gives "1.234.567".
        if (i > 0 && (n - i) % 3 == 0) aus += u'.';
        aus += ziffern[i];
    }
    return aus;
}

}  // namespace

QString Ohne_Blanks(const QString& text) {
    QString aus = text;
    aus.remove(blank);
    return aus;
}

QString Blanks_trimmen(const QString& text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text[anfang] == blank) ++anfang;
    while (ende > anfang && text[ende - 1] == blank) --ende;
    return text.mid(anfang, ende - anfang);
}

bool Nur_Blanks(const QString& text) {
    // An empty text is not blanks only.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c == blank; });
}

QString Ohne_Striche(const QString& text) {
    QString aus = text;
    aus.remove(u'-').remove(u'_');
    return aus;
}

QString Ohne_Punkte(const QString& text) {
    QString aus = text;
    aus.remove(u'.');
    return aus;
}

bool Is_Reelle_Zahl(QString& text) {
    // All blanks are removed, even between digits, so "1 000" passes as "1000". At most one '+'
    // and then one '-' are skipped, and one comma may follow. "-,5" becomes "-0,5"; a '.' makes
    // the check fail.
    text = Ohne_Blanks(text);
    QStringView rest = text;
    qsizetype vorzeichen = 0;
    if (rest.startsWith(u'+')) rest = rest.mid(1), ++vorzeichen;
    if (rest.startsWith(u'-')) rest = rest.mid(1), ++vorzeichen;
    const bool komma_vorn = rest.startsWith(u',');
    QString ziffern = rest.toString();
    const qsizetype komma = ziffern.indexOf(u',');
    if (komma >= 0) ziffern.remove(komma, 1);
    if (ziffern.isEmpty() || !Nur_Ziffern(ziffern)) return false;
    if (komma_vorn) text.insert(vorzeichen, u'0');
    return true;
}

bool Is_Reelle_Zahl_positiv(QString& text) { return Is_Reelle_Zahl(text) && !text.contains(u'-'); }

bool Is_Ganze_Zahl(QString& text) {
    // Is_Reelle_Zahl already rejects '.', so the comma decides; "5," is not a whole number.
    return Is_Reelle_Zahl(text) && !text.contains(u'.') && !text.contains(u',');
}

bool Is_Natuerlich_Zahl(QString& text) { return Is_Ganze_Zahl(text) && !text.contains(u'-'); }

bool Betrag_pruefen(QString& text) {
    // Thousands dots are dropped first. A leading '-' is taken off because Is_Reelle_Zahl_positiv
    // rejects any minus, and it is put back at the end.
    QString betrag = Ohne_Punkte(text);
    const bool minus = betrag.startsWith(u'-');
    if (minus) betrag.remove(0, 1);
    if (!Is_Reelle_Zahl_positiv(betrag)) return false;
    // "-+5" would read as no number at all; the sign "-" alone carries it.
    if (minus && betrag.startsWith(u'+')) betrag.remove(0, 1);
    const qsizetype komma = betrag.indexOf(u',');
    // Pads or cuts to exactly two decimals without rounding: "3,456" gives "3,45", "3,4" gives
    // "3,40", and "3" gives "3,00".
    if (komma >= 0)
        betrag = (betrag + u"00"_s).left(komma + 3);
    else
        betrag += u",00"_s;
    if (minus) betrag.prepend(u'-');
    text = betrag;
    return true;
}

bool Prozent_pruefen(QString& text) {
    QString prozent = Ohne_Punkte(text);
    if (!Is_Reelle_Zahl_positiv(prozent)) return false;
    const qsizetype komma = prozent.indexOf(u',');
    // Cuts to four decimals without rounding: "1,234567" gives "1,2345".
    if (komma >= 0) prozent.truncate(komma + 5);
    text = prozent;
    return true;
}

double Real48_runden(double wert) {
    // Zero, infinities and NaN are returned unchanged.
    if (!std::isfinite(wert) || wert == 0.0) return wert;
    int exponent = 0;
    const double mantisse = std::frexp(wert, &exponent);  // 0.5 <= |mantisse| < 1
    // The mantissa is rounded half away from zero to 40 binary digits: the 39 fraction bits of
    // real48_max plus the leading one.
    const double gerundet = std::ldexp(std::round(std::ldexp(mantisse, 40)), exponent - 40);
    // Magnitudes below 2^-128 are returned as 0.
    if (std::fabs(gerundet) < std::ldexp(1.0, -128)) return 0.0;
    return gerundet;
}

double Text_als_Zahl(const QString& text) {
    QString zahl = Blanks_trimmen(text);
    // Text that is not a number reads as 0, as do overflow and values beyond real48_max; there is
    // no separate error result.
    if (!Is_Reelle_Zahl(zahl)) return 0.0;
    bool ok = false;
    const double wert = QString::fromLatin1(C_Zahl(zahl)).toDouble(&ok);
    if (!ok || !std::isfinite(wert)) return 0.0;
    const double gerundet = Real48_runden(wert);
    return std::fabs(gerundet) > real48_max ? 0.0 : gerundet;
}

// Dots are removed first because Is_Reelle_Zahl rejects them.
double Betrag_als_Zahl(const QString& text) { return Text_als_Zahl(Ohne_Punkte(text)); }

int Text_als_Ganzzahl(const QString& text) {
    QString zahl = Blanks_trimmen(text);
    // Any comma gives 0, even in "5,0"; toInt failing on overflow also gives 0.
    if (!Is_Ganze_Zahl(zahl)) return 0;
    bool ok = false;
    const int wert = QString::fromLatin1(C_Zahl(zahl)).toInt(&ok);
    return ok ? wert : 0;
}

// Only the exact text "true", as Wahrheitswert_lesen writes it.
bool Ist_wahr(const QString& text) { return text == u"true"_s; }

bool Wahrheitswert_lesen(QString& text) {
    // Accepts the listed words and letters in any case and with blanks. On success text becomes
    // "true" or "false"; on failure it stays upper-cased without blanks.
    text = Ohne_Blanks(text).toUpper();
    static const QStringList wahr{u"W"_s, u"WAHR"_s, u"TRUE"_s, u"T"_s, u"1"_s};
    static const QStringList falsch{u"F"_s, u"FALSCH"_s, u"FALSE"_s, u"0"_s};
    if (wahr.contains(text)) {
        text = u"true"_s;
        return true;
    }
    if (falsch.contains(text)) {
        text = u"false"_s;
        return true;
    }
    return false;
}

QString Zahl_formatieren(QChar modus, int stellen, double wert) {
    // Decimals are clamped to 0..13, so a request for 20 gives 13.
    stellen = std::clamp(stellen, 0, 13);
    if (std::isnan(wert)) return u"NAN"_s;
    if (std::isinf(wert)) return wert > 0 ? u"INF"_s : u"-INF"_s;

    // The value as 0.ziffern * 10^vor, first to 15 significant digits.
    std::string ziffern;
    int vor = 0;
    if (wert != 0.0) {
        // d.dddddddddddddde+XX, free of the C locale's decimal point
        char puffer[40];
        // Scientific form with precision 14 yields 15 significant digits as d.dddddddddddddde±XX,
        // with '.' regardless of locale.
        const auto ende =
            std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::scientific, 14)
                .ptr;
        const std::string s(puffer, ende);
        ziffern = s.substr(0, 1) + s.substr(2, 14);
        // The point is dropped and vor is the exponent plus one: 1234.5 is 1.23450000000000e+03,
        // giving ziffern "123450000000000" and vor 4.
        vor = std::stoi(s.substr(17)) + 1;
    }
    // Then to the decimals, half away from zero.
    const int behalten = vor + stellen;
    // behalten counts the digits kept; below 0, even the first digit lies past the last decimal,
    // so the value rounds to zero.
    if (behalten < 0) {
        ziffern.clear();
    } else if (behalten < int(ziffern.size())) {
        const bool auf = ziffern[size_t(behalten)] >= '5';
        ziffern.resize(size_t(behalten));
        // The carry runs left over nines; past the first digit a new leading 1 raises vor. 9.996
        // with 2 decimals gives "10,00", and 0.006 gives "0,01".
        if (auf) {
            int i = behalten - 1;
            while (i >= 0 && ziffern[size_t(i)] == '9') ziffern[size_t(i--)] = '0';
            if (i >= 0) {
                ++ziffern[size_t(i)];
            } else {
                ziffern.insert(ziffern.begin(), '1');
                ++vor;
            }
        }
    }
    const auto ziffer = [&](int i) {
        // Positions outside the digits read as 0, which pads the whole part of large values and
        // the leading zeros of small fractions.
        return i >= 0 && i < int(ziffern.size()) ? QChar::fromLatin1(ziffern[size_t(i)]) : QChar(u'0');
    };
    QString ganz;
    for (int i = 0; i < vor; ++i) ganz += ziffer(i);
    if (ganz.isEmpty()) ganz = u"0"_s;
    QString bruch;
    for (int i = 0; i < stellen; ++i) bruch += ziffer(vor + i);

    // A result rounded to all zeros gets no minus sign: -0.001 with 2 decimals gives "0,00".
    const bool null = std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c == '0'; });
    QString aus = (wert < 0 && !null ? u"-"_s : QString()) + Punkte_setzen(ganz);
    if (stellen > 0) aus += u',' + bruch;
    // Mode '<' strips trailing decimal zeros and then a bare comma: 2.5 with 4 gives "2,5" and 3
    // gives "3". The count limit keeps the zeros of the whole part, so 10 gives "10".
    if (modus == u'<' && stellen > 0) {
        int weg = 0;
        while (weg < stellen && aus.endsWith(u'0')) aus.chop(1), ++weg;
        if (aus.endsWith(u',')) aus.chop(1);
    }
    return aus;
}

QString Zahl_Text(int min, int max, double wert) {
    // Gives at most max decimals without trailing zeros, then pads back to at least min: min 2,
    // max 4 and 1.5 give "1,50".
    QString aus = Zahl_formatieren(u'<', max, wert);
    if (!aus.contains(u',')) aus += u',';
    while (aus.size() - aus.indexOf(u',') - 1 < min) aus += u'0';
    return aus;
}

// Always two decimals: 1234.5 gives "1.234,50".
QString Betrag_Text(double wert) { return Zahl_formatieren(u'=', 2, wert); }

QString Prozent_Text(double wert) { return Zahl_formatieren(u'<', 4, wert); }

QString Tausenderpunkte(qint64 zahl) {
    // Negating in unsigned arithmetic keeps the smallest qint64 from overflowing.
    const quint64 betrag = zahl < 0 ? 0 - quint64(zahl) : quint64(zahl);
    return (zahl < 0 ? u"-"_s : QString()) + Punkte_setzen(QString::number(betrag));
}

QString Farbe_Hex(quint32 farbe) {
    // Upper-case hex after '$', padded to at least six digits: 0xFF gives "$0000FF".
    return u'$' + QString::number(farbe, 16).toUpper().rightJustified(6, u'0');
}

quint32 Farbe_Hex_normieren(QString& text, bool* ok) {
    QString hex = Ohne_Blanks(text);
    if (hex.startsWith(u'$')) hex.remove(0, 1);
    // At most eight hex digits, so the value fits a quint32; on success text is rewritten in the
    // Farbe_Hex form.
    const bool gueltig =
        !hex.isEmpty() && hex.size() <= 8 && std::all_of(hex.begin(), hex.end(), [](QChar c) {
            return Ist_Ziffer(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        });
    if (ok) *ok = gueltig;
    if (!gueltig) return 0;
    const quint32 farbe = hex.toUInt(nullptr, 16);
    text = Farbe_Hex(farbe);
    return farbe;
}

// Divides by 1 + satz/100: a rate of 19 on 119 gives 100.
double Netto_aus_Brutto(double satz, double brutto) { return brutto / ((satz + 100) / 100); }

// The tax part of the gross amount: a rate of 19 on 119 gives 19.
double Steuer_aus_Brutto(double satz, double brutto) { return satz * (brutto / ((satz + 100) / 100)) / 100; }

bool Nur_Ziffern(QStringView text) {
    // An empty text does not count as digits.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), Ist_Ziffer);
}

bool Zeigt_Zahl(const QString& text, qint64 zahl) {
    // At most 18 digits, so toLongLong cannot overflow; leading zeros still match, so "007" shows
    // 7.
    if (!Nur_Ziffern(text) || text.size() > 18) return false;
    return text.toLongLong() == zahl;
}

}  // namespace bw
