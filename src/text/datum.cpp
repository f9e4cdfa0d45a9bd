/*
 * Converts between German "dd.mm.yyyy" date texts, "hh:mm[:ss]" times and day counts whose
 * fraction is the time of day. Is_Datum is the central parser: it expands shorthand input, checks
 * month lengths and the year range 1..3000, and rewrites the caller's text in place. Datum_Teile
 * and Datum_als_Zahl build on that normalized form. Count-to-text and count-to-parts routines
 * first pass the count through Hat_Datum, so NaN, infinities and counts outside years 1..9999 give
 * empty results. Month lengths, weekdays, night counts and year bounds use the same 1..3000 year
 * range as the parser.
 */
#include "text/datum.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/uhr.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Day counts of 01.01.0001 and the day after 31.12.9999.
constexpr double erster_Tag = -693593.0;
constexpr double nach_letztem_Tag = 2958466.0;

// Below day 0 the time of day is subtracted (see Datum_Zeit_lesen), so counts of the first day
// reach down to just above erster_Tag - 1. For example, -693593.5 is accepted, while -693594 is
// not.
bool Hat_Datum(double tage) {
    return std::isfinite(tage) && tage > erster_Tag - 1 && tage < nach_letztem_Tag;
}

// Padding only widens: 5 gives "05", but a number longer than the width is kept whole, e.g. 12345
// stays "12345".
QString Zweistellig(int zahl) { return QString::number(zahl).rightJustified(2, u'0'); }
QString Vierstellig(int zahl) { return QString::number(zahl).rightJustified(4, u'0'); }

QString Datum_Text(const QDate& datum) {
    return Zweistellig(datum.day()) + u'.' + Zweistellig(datum.month()) + u'.' + Vierstellig(datum.year());
}

// Value of a natural-number text, -1 for any other text.
qint64 Natuerlicher_Wert(const QString& text) {
    // Is_Natuerlich_Zahl takes a non-const reference, so it works on a copy and the caller's text
    // stays as it is. A number too large for qint64 fails toLongLong and also gives -1.
    QString zahl = text;
    if (!Is_Natuerlich_Zahl(zahl)) return -1;
    bool ok = false;
    const qint64 wert = zahl.toLongLong(&ok);
    return ok ? wert : -1;
}

}  // namespace

bool Is_Datum(QString& text) {
    QString eingabe = Ohne_Blanks(text);
    // Today is read only when the input needs it: a full date converts without the clock.
    QString heute;
    // Caches today's text in heute, so the clock is read at most once per call, however often the
    // year is needed.
    const auto heute_text = [&heute]() -> const QString& {
        if (heute.isEmpty()) heute = Datum_Text(Heute());
        return heute;
    };
    if (eingabe == u"00"_s)
        eingabe = heute_text();
    else if (eingabe == u"ZeroDate"_s)
        eingabe = u"30.12.1899"_s;
    const auto jahr_jetzt = [&heute_text] { return heute_text().right(4); };

    // A dotless entry of 4 to 8 characters is read as ddmm followed by a partial year, which is
    // filled from the front of the current year. With 2024: "1505" gives "15.05.2024", "150524"
    // gives "20"+"24", "15052" gives "202"+"2" = 2022, and "15052024" keeps "2024". Shorter or
    // longer entries stay as they are and are read as a day only.
    if (!eingabe.contains(u'.')) {
        const qsizetype n = eingabe.size();
        if (n >= 4 && n <= 8) {
            eingabe =
                eingabe.left(2) + u'.' + eingabe.mid(2, 2) + u'.' + jahr_jetzt().left(8 - n) + eingabe.mid(4);
        }
    }

    // Splits at the first two dots; anything after a second dot stays in jahr. "15.5" yields day
    // "15", month "5" and an empty year, which becomes the current year.
    const qsizetype punkt_1 = eingabe.indexOf(u'.');
    const QString tag = punkt_1 < 0 ? eingabe : eingabe.left(punkt_1);
    const QString rest = punkt_1 < 0 ? QString() : eingabe.mid(punkt_1 + 1);
    const qsizetype punkt_2 = rest.indexOf(u'.');
    const QString monat = punkt_2 < 0 ? rest : rest.left(punkt_2);
    QString jahr = punkt_2 < 0 ? QString() : rest.mid(punkt_2 + 1);
    if (jahr.isEmpty()) jahr = jahr_jetzt();

    bool gueltig = !tag.isEmpty() && !monat.isEmpty();
    // A non-number gives -1 and is clamped to 0, so it fails the lower-bound checks below, like an
    // empty part.
    const qint64 t = std::max<qint64>(Natuerlicher_Wert(tag), 0);
    const qint64 m = std::max<qint64>(Natuerlicher_Wert(monat), 0);
    const qint64 j = std::max<qint64>(Natuerlicher_Wert(jahr), 0);
    if (gueltig) {
        // The leap-year test sees the year as typed, before it is completed.
        const int jahr_getippt = j <= 3000 ? int(j) : 0;
        // Ist_Schaltjahr is false for year 0, so a "00" year allows 29 February only if it
        // survives the completion check further down. For example, "1.3.00" passes here with j =
        // 0.
        gueltig = m >= 1 && m <= 12 && t >= 1 && t <= Anzahl_Monattage_bestimmen(int(m), jahr_getippt) &&
                  ((j >= 1 && j <= 3000) || jahr == u"00"_s);
    }
    if (!gueltig) {
        text.clear();
        return false;
    }

    // A year of one to three digits takes the leading digits of the current year.
    QString jahr_ziffern = jahr;
    // A leading '+' is not counted among the digits.
    if (jahr_ziffern.startsWith(u'+')) jahr_ziffern.remove(0, 1);
    // With a current year of 2034, "4" becomes "203"+"4" and "24" becomes "2024". Four or more
    // digits are rewritten from the number, so "02024" becomes "2024" and "0099" becomes "0099".
    if (jahr_ziffern.size() <= 3)
        jahr = jahr_jetzt().left(4 - jahr_ziffern.size()) + jahr_ziffern;
    else
        jahr = Vierstellig(int(j));
    // A short year checked as typed can complete to a year without 29 February ("29.2.4" in
    // the 2030s); such a day does not exist and is not accepted.
    if (!QDate(jahr.toInt(), int(m), int(t)).isValid()) {
        text.clear();
        return false;
    }
    // The result always has the fixed "dd.mm.yyyy" layout that Datum_Teile slices by position. For
    // example, "1.2.3" in the 2020s becomes "01.02.2023".
    text = Zweistellig(int(t)) + u'.' + Zweistellig(int(m)) + u'.' + jahr;
    return true;
}

// ok may be null. On rejection the result is 0, which is also the count of 30.12.1899, so callers
// must read ok to tell the two apart.
double Datum_als_Zahl(const QString& text, bool* ok) {
    bool gueltig = false;
    const Datumsteile teile = Datum_Teile(text, &gueltig);
    if (ok) *ok = gueltig;
    if (!gueltig) return 0.0;
    return Tageszahl(QDate(teile.jahr_zahl, teile.monat_zahl, teile.tag_zahl));
}

QString Datum_tt_mm_jjjj(double tage) {
    if (!Hat_Datum(tage)) return QString();
    return Datum_Text(Datum_aus_Tageszahl(tage));
}

// 0.5 (noon of day 0) is still above 0 and yields a date text; 0 and every negative count yield an
// empty text.
QString Datum_oder_leer(double tage) { return tage > 0 ? Datum_tt_mm_jjjj(tage) : QString(); }

double Datum_Zeit_lesen(const QString& datum, const QString& zeit, bool* ok) {
    if (ok) *ok = false;
    if (datum.isEmpty() && zeit.isEmpty()) return 0.0;

    // The date needs exactly four year digits, but day, month and hour may have one or two digits,
    // and seconds are optional. Both halves are optional, so the check below rejects a text in
    // which neither matched.
    static const QRegularExpression muster(
        uR"(^(?:(\d{1,2})\.(\d{1,2})\.(\d{4}))? *(?:(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?$)"_s);
    // Joining with a space lets either argument be empty; for example, "" and "8:05" trim to
    // "8:05".
    const QRegularExpressionMatch treffer = muster.match(Blanks_trimmen(datum + u' ' + zeit));
    if (!treffer.hasMatch() || (!treffer.hasCaptured(1) && !treffer.hasCaptured(4))) return 0.0;

    double tage = 0.0;
    if (treffer.hasCaptured(1)) {
        const QDate tag(treffer.captured(3).toInt(), treffer.captured(2).toInt(),
                        treffer.captured(1).toInt());
        if (!tag.isValid() || tag.year() < 1) return 0.0;
        tage = Tageszahl(tag);
    }
    double bruch = 0.0;
    if (treffer.hasCaptured(4)) {
        const QTime uhrzeit(treffer.captured(4).toInt(), treffer.captured(5).toInt(),
                            treffer.hasCaptured(6) ? treffer.captured(6).toInt() : 0);
        if (!uhrzeit.isValid()) return 0.0;
        // Milliseconds divided by a day's 86400000 give the fraction; 12:00 gives 0.5. With the
        // sign rule below, day -1 at 06:00 gives -1.25.
        bruch = uhrzeit.msecsSinceStartOfDay() / 86400000.0;
    }
    // ok is set only after both parts have been checked, so every earlier return leaves it false.
    if (ok) *ok = true;
    // Before day 0 the fraction still counts forward from the start of the day.
    return tage < 0 ? tage - bruch : tage + bruch;
}

// Outside the valid range the result is default-constructed: empty texts and zero numbers.
Datumsteile Datum_zerlegen(double tage) {
    if (!Hat_Datum(tage)) return {};
    const QDate datum = Datum_aus_Tageszahl(tage);
    return {Zweistellig(datum.day()),
            Zweistellig(datum.month()),
            Vierstellig(datum.year()),
            datum.day(),
            datum.month(),
            datum.year()};
}

Datumsteile Datum_Teile(const QString& text, bool* ok) {
    QString datum = text;
    const bool gueltig = Is_Datum(datum);
    if (ok) *ok = gueltig;
    if (!gueltig) return {};
    // Is_Datum has rewritten the copy to "dd.mm.yyyy": characters 0–1 are the day, 3–4 the month,
    // and from 6 on the four-digit year.
    const QString tag = datum.left(2);
    const QString monat = datum.mid(3, 2);
    const QString jahr = datum.mid(6);
    return {tag, monat, jahr, tag.toInt(), monat.toInt(), jahr.toInt()};
}

QString Zeit_hh_nn_ss(double zeitpunkt) {
    if (!Hat_Datum(zeitpunkt)) return QString();
    return Aus_Tageszahl(zeitpunkt).time().toString(u"hh:mm:ss"_s);
}

QString Jahr_Text(double tage) { return Datum_zerlegen(tage).jahr; }

int Jahr_Zahl(double tage) { return Datum_zerlegen(tage).jahr_zahl; }

QString Jahr_vierstellig(int jahr, bool* ok) {
    const bool gueltig = jahr >= 1 && jahr <= 3000;
    if (ok) *ok = gueltig;
    return gueltig ? Vierstellig(jahr) : u"?.?.?"_s;
}

// Only ASCII digits count. A value beyond qint64 fails toLongLong, and a value beyond int is
// refused, so both return 0. For example, "3001" returns 3001 with ok false, and "0" returns 0
// with ok false.
int Jahr_lesen(const QString& text, bool* ok) {
    bool gelesen = !text.isEmpty() &&
                   std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const qint64 jahr = gelesen ? text.toLongLong(&gelesen) : 0;
    gelesen = gelesen && jahr <= std::numeric_limits<int>::max();
    if (ok) *ok = gelesen && jahr >= 1 && jahr <= 3000;
    // A number beyond 3000 is kept, so that a step from it does not land on a valid year.
    return gelesen ? int(jahr) : 0;
}

bool Jahr_pruefen(const QString& text) {
    // Copied because Is_Natuerlich_Zahl takes a non-const reference.
    QString jahr = text;
    return text.size() == 4 && Is_Natuerlich_Zahl(jahr);
}

bool Ist_Schaltjahr(int jahr) {
    // Uses the Gregorian rule, so 1900 is not a leap year and 2000 is; years outside 1..3000 never
    // count as leap years.
    return jahr >= 1 && jahr <= 3000 && ((jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0);
}

int Anzahl_Monattage_bestimmen(int monat, int jahr) {
    switch (monat) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return Ist_Schaltjahr(jahr) ? 29 : 28;
        default:
            return 0;
    }
}

int Wochentag_Monatserster(int monat, int jahr) {
    if (monat < 1 || monat > 12 || jahr < 1 || jahr > 3000) return 255;
    // Qt numbers Monday 1 to Sunday 7; subtracting 1 gives 0..6. Wochentag_Name uses the same
    // index into its table.
    return QDate(jahr, monat, 1).dayOfWeek() - 1;
}

QString Wochentag_Name(double tage) {
    if (!Hat_Datum(tage)) return QString();
    static const QString namen[] = {u"Montag"_s,  u"Dienstag"_s, u"Mittwoch"_s, u"Donnerstag"_s,
                                    u"Freitag"_s, u"Samstag"_s,  u"Sonntag"_s};
    return namen[Datum_aus_Tageszahl(tage).dayOfWeek() - 1];
}

qint64 Naechte(double datum_1, double datum_2) {
    if (!Hat_Datum(datum_1) || !Hat_Datum(datum_2)) return 0;
    const double frueher = std::min(datum_1, datum_2);
    const double spaeter = std::max(datum_1, datum_2);
    // Only whole days count, so 45000.75 and 45001.25 are one night apart. Truncation goes toward
    // zero, so negative counts lose their fraction the same way.
    return qint64(std::trunc(spaeter)) - qint64(std::trunc(frueher));
}

QString Naechte_Text(const QString& text_1, const QString& text_2) {
    bool ok_1 = false;
    bool ok_2 = false;
    const double datum_1 = Datum_als_Zahl(text_1, &ok_1);
    const double datum_2 = Datum_als_Zahl(text_2, &ok_2);
    if (!ok_1 || !ok_2) return u"?"_s;
    return QString::number(Naechte(datum_1, datum_2));
}

double Jahresgrenze(QChar art, int jahr) {
    if (jahr < 1 || jahr > 3000) return 0.0;
    if (art == u'N') return Tageszahl(QDate(jahr, 1, 1));
    if (art == u'S') return Tageszahl(QDate(jahr, 12, 31));
    // The result 0 for other kinds is also the count of 30.12.1899.
    return 0.0;
}

}  // namespace bw
