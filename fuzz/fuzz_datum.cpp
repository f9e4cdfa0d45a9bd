// Date texts of arbitrary input: completion and check, day counts, parts, date-time texts,
// years and months, and dates typed through the key filter of a date field.

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_hilfen.h"
#include "platform/uhr.h"
#include "text/datum.h"
#include "text/eingabe.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using fuzz::Zahl;
using fuzz::Zeigen;

// The day count that stands for 15.06.2026 in the nights check: the nights from a date to that
// text must equal the absolute difference between the date's count and this one.
constexpr double Tag_15_06_2026 = 46188;

// Only the ten ASCII digits pass, so digits of other scripts in the fuzz input count as
// non-digits.
bool Ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Checks the shape dd.mm.yyyy only: ten characters, points at places 2 and 5, and digits at the
// other eight. The values are not checked, so 99.99.0000 passes.
bool Ist_tt_mm_jjjj(const QString& t) {
    if (t.size() != 10 || t[2] != u'.' || t[5] != u'.') return false;
    for (qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!Ziffer(t[i])) return false;
    return true;
}

// Checks the shape and also the ranges: 23:59:59 passes, while 24:00:00 and 12:60:00 fail.
bool Ist_hh_nn_ss(const QString& t) {
    if (t.size() != 8 || t[2] != u':' || t[5] != u':') return false;
    for (qsizetype i : {0, 1, 3, 4, 6, 7})
        if (!Ziffer(t[i])) return false;
    return t.left(2).toInt() < 24 && t.mid(3, 2).toInt() < 60 && t.mid(6, 2).toInt() < 60;
}

// Expects the dd.mm.yyyy shape. An impossible day such as 29.02.2023 gives an invalid QDate, which
// callers test with isValid.
QDate Als_Datum(const QString& t) { return QDate(t.mid(6).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt()); }

QString Wochentag(const QDate& d) {
    static const QString namen[] = {u"Montag"_s,  u"Dienstag"_s, u"Mittwoch"_s, u"Donnerstag"_s,
                                    u"Freitag"_s, u"Samstag"_s,  u"Sonntag"_s};
    // QDate counts Monday as 1 through Sunday as 7, hence the minus one.
    return namen[d.dayOfWeek() - 1];
}

// A typed date text and everything that reads it.
void Datumstext_pruefen(const QString& eingabe) {
    // Is_Datum takes its argument by reference and rewrites it, so it works on a copy and keeps
    // eingabe unchanged for the messages and for the readers below.
    QString text = eingabe;
    const bool ok = Is_Datum(text);
    if (!ok) {
        // A rejected text comes back empty.
        BW_PRUEFEN(text.isEmpty(), Zeigen(eingabe) + u" -> "_s + Zeigen(text));
    } else {
        // An accepted text always comes back as dd.mm.yyyy in the years 1 to 3000, whatever short
        // form was typed.
        BW_PRUEFEN(Ist_tt_mm_jjjj(text), Zeigen(eingabe) + u" -> "_s + Zeigen(text));
        const QDate datum = Als_Datum(text);
        BW_PRUEFEN(datum.isValid() && datum.year() >= 1 && datum.year() <= 3000,
                   Zeigen(eingabe) + u" -> "_s + Zeigen(text));
        // Checking the result a second time must accept it and leave it unchanged.
        QString nochmal = text;
        const bool nochmal_ok = Is_Datum(nochmal);
        BW_PRUEFEN(nochmal_ok && nochmal == text,
                   Zeigen(eingabe) + u" -> "_s + Zeigen(text) + u" -> "_s + Zeigen(nochmal));
    }

    // Each flag starts as the opposite of the expected outcome, so a reader that never sets its
    // flag fails the check.
    bool zahl_ok = !ok;
    const double tage = Datum_als_Zahl(eingabe, &zahl_ok);
    BW_PRUEFEN(zahl_ok == ok && (ok || tage == 0), Zeigen(eingabe) + u" -> "_s + Zahl(tage));
    bool teile_ok = !ok;
    const Datumsteile teile = Datum_Teile(eingabe, &teile_ok);
    BW_PRUEFEN(teile_ok == ok, Zeigen(eingabe));
    if (!ok) {
        BW_PRUEFEN(teile.tag.isEmpty() && teile.monat.isEmpty() && teile.jahr.isEmpty() &&
                       teile.tag_zahl == 0 && teile.monat_zahl == 0 && teile.jahr_zahl == 0,
                   Zeigen(eingabe));
        // Naechte_Text gives "?" when the first date does not read.
        BW_PRUEFEN(Naechte_Text(eingabe, u"15.06.2026"_s) == u"?"_s, Zeigen(eingabe));
        return;
    }

    const QDate datum = Als_Datum(text);
    // QDate's count through Tageszahl is the reference. The text, Datum_oder_leer (empty for
    // counts of zero or below) and the weekday must all agree with it.
    BW_PRUEFEN(tage == Tageszahl(datum), Zeigen(text) + u" -> "_s + Zahl(tage));
    BW_PRUEFEN(Datum_tt_mm_jjjj(tage) == text, Zeigen(text) + u" -> "_s + Zeigen(Datum_tt_mm_jjjj(tage)));
    BW_PRUEFEN(Datum_oder_leer(tage) == (tage > 0 ? text : QString()), Zeigen(text));
    BW_PRUEFEN(Wochentag_Name(tage) == Wochentag(datum), Zeigen(text) + u" "_s + Wochentag_Name(tage));
    BW_PRUEFEN(teile.tag == text.left(2) && teile.monat == text.mid(3, 2) && teile.jahr == text.mid(6) &&
                   teile.tag_zahl == datum.day() && teile.monat_zahl == datum.month() &&
                   teile.jahr_zahl == datum.year(),
               Zeigen(text) + u" -> "_s + teile.tag + u'|' + teile.monat + u'|' + teile.jahr);
    const QString naechte = Naechte_Text(eingabe, u"15.06.2026"_s);
    // Example: 16.06.2026 has a count one above Tag_15_06_2026, so "1" is expected. 14.06.2026
    // also gives "1", because llabs drops the sign.
    BW_PRUEFEN(naechte == QString::number(std::llabs(qint64(tage) - qint64(Tag_15_06_2026))),
               Zeigen(eingabe) + u" -> "_s + naechte);
    bool zeit_ok = false;
    // A date with an empty time must read as exactly the whole-day count.
    const double gelesen = Datum_Zeit_lesen(text, {}, &zeit_ok);
    BW_PRUEFEN(zeit_ok && gelesen == tage, Zeigen(text) + u" -> "_s + Zahl(gelesen));
}

// A day count from raw bytes: a date of the years 1..9999 or no text at all.
void Tageszahl_pruefen(double tage) {
    const QString text = Datum_tt_mm_jjjj(tage);
    // The fraction is dropped for the date, so 100.75 and 100.0 give the same text. NaN and the
    // infinities never have a date.
    const bool hat_datum =
        std::isfinite(tage) && std::trunc(tage) >= -693593.0 && std::trunc(tage) <= 2958465.0;
    // The text is empty exactly when the truncated count lies outside the span.
    BW_PRUEFEN(text.isEmpty() != hat_datum, Zahl(tage) + u" -> "_s + Zeigen(text));
    const Datumsteile teile = Datum_zerlegen(tage);
    if (!hat_datum) {
        BW_PRUEFEN(teile.jahr_zahl == 0 && teile.tag.isEmpty() && Wochentag_Name(tage).isEmpty() &&
                       Zeit_hh_nn_ss(tage).isEmpty() && Jahr_Text(tage).isEmpty(),
                   Zahl(tage));
        return;
    }
    BW_PRUEFEN(Ist_tt_mm_jjjj(text), Zahl(tage) + u" -> "_s + Zeigen(text));
    const QDate datum = Als_Datum(text);
    // Reading the text back must give the truncated count, which closes the round trip.
    BW_PRUEFEN(datum.isValid() && Tageszahl(datum) == std::trunc(tage), Zahl(tage) + u" -> "_s + text);
    BW_PRUEFEN(teile.tag + u'.' + teile.monat + u'.' + teile.jahr == text &&
                   teile.jahr_zahl == datum.year() && teile.monat_zahl == datum.month() &&
                   teile.tag_zahl == datum.day() && Jahr_Zahl(tage) == datum.year() &&
                   Jahr_Text(tage) == text.mid(6),
               Zahl(tage) + u" -> "_s + text);
    BW_PRUEFEN(Wochentag_Name(tage) == Wochentag(datum), Zahl(tage) + u" -> "_s + Wochentag_Name(tage));
    const QString zeit = Zeit_hh_nn_ss(tage);
    // Every count in the span must give a time text of valid shape and ranges.
    BW_PRUEFEN(Ist_hh_nn_ss(zeit), Zahl(tage) + u" -> "_s + Zeigen(zeit));
    // Is_Datum rejects years above 3000, so the texts of later years are not checked against it.
    if (datum.year() <= 3000) {
        // The program's own date texts pass its own check unchanged.
        QString nochmal = text;
        BW_PRUEFEN(Is_Datum(nochmal) && nochmal == text, Zahl(tage) + u" -> "_s + text);
        BW_PRUEFEN(Datum_als_Zahl(text) == std::trunc(tage), Zahl(tage) + u" -> "_s + text);
    }
}

// Date and time texts: a time stamp that was read writes out to texts that read back to it.
void Datum_Zeit_pruefen(const QString& datum, const QString& zeit) {
    bool ok = false;
    const double wert = Datum_Zeit_lesen(datum, zeit, &ok);
    if (!ok) {
        // A failed read must leave the value at 0.
        BW_PRUEFEN(wert == 0, Zeigen(datum) + u' ' + Zeigen(zeit) + u" -> "_s + Zahl(wert));
        return;
    }
    // Two empty texts never read successfully.
    BW_PRUEFEN(!datum.isEmpty() || !zeit.isEmpty(), Zahl(wert));
    const QString datum_text = Datum_tt_mm_jjjj(wert);
    const QString zeit_text = Zeit_hh_nn_ss(wert);
    BW_PRUEFEN(Ist_tt_mm_jjjj(datum_text) && Ist_hh_nn_ss(zeit_text),
               Zeigen(datum) + u' ' + Zeigen(zeit) + u" -> "_s + Zahl(wert));
    bool wieder_ok = false;
    // Equality is exact: the date and time texts written from a value must read back to the very
    // same double.
    const double wieder = Datum_Zeit_lesen(datum_text, zeit_text, &wieder_ok);
    BW_PRUEFEN(wieder_ok && wieder == wert, Zeigen(datum) + u' ' + Zeigen(zeit) + u" -> "_s + Zahl(wert) +
                                                u" -> "_s + datum_text + u' ' + zeit_text + u" -> "_s +
                                                Zahl(wieder));
}

// Years, months and year borders against the calendar of QDate.
void Jahre_pruefen(int jahr, int monat) {
    const bool im_bereich = jahr >= 1 && jahr <= 3000;
    // The flag starts inverted so that a call which never writes it is caught.
    bool ok = !im_bereich;
    const QString vier = Jahr_vierstellig(jahr, &ok);
    BW_PRUEFEN(ok == im_bereich, QString::number(jahr));
    // Out of range, the text is "?.?.?" instead of a year.
    BW_PRUEFEN(im_bereich ? (vier.size() == 4 && vier.toInt() == jahr) : vier == u"?.?.?"_s,
               QString::number(jahr) + u" -> "_s + vier);
    BW_PRUEFEN(Ist_Schaltjahr(jahr) == (im_bereich && QDate::isLeapYear(jahr)), QString::number(jahr));
    const bool monat_gilt = monat >= 1 && monat <= 12;
    // An invalid month gives 0 days for any year. A valid month is compared with QDate only for
    // years 1 to 3000.
    const int tage = Anzahl_Monattage_bestimmen(monat, jahr);
    if (!monat_gilt)
        BW_PRUEFEN(tage == 0, QString::number(monat));
    else if (im_bereich)
        BW_PRUEFEN(tage == QDate(jahr, monat, 1).daysInMonth(),
                   QString::number(monat) + u'/' + QString::number(jahr) + u" -> "_s + QString::number(tage));
    // The expected value is 0 for Monday through 6 for Sunday, and 255 when month or year is out
    // of range.
    const int wochentag = Wochentag_Monatserster(monat, jahr);
    BW_PRUEFEN(
        wochentag == (monat_gilt && im_bereich ? QDate(jahr, monat, 1).dayOfWeek() - 1 : 255),
        QString::number(monat) + u'/' + QString::number(jahr) + u" -> "_s + QString::number(wochentag));
    // 'N' gives the count of 1 January and 'S' that of 31 December. Any other letter, or a year
    // out of range, gives 0.
    BW_PRUEFEN(Jahresgrenze(u'N', jahr) == (im_bereich ? Tageszahl(QDate(jahr, 1, 1)) : 0.0) &&
                   Jahresgrenze(u'S', jahr) == (im_bereich ? Tageszahl(QDate(jahr, 12, 31)) : 0.0) &&
                   Jahresgrenze(u'X', jahr) == 0.0,
               QString::number(jahr));
}

// A year text: digits only, read also beyond 3000 as far as an int reaches; ok for 1..3000.
void Jahrestext_pruefen(const QString& text) {
    QString ohne_nullen = text;
    bool ziffern = !text.isEmpty();
    for (QChar c : text) ziffern = ziffern && Ziffer(c);
    while (ohne_nullen.startsWith(u'0')) ohne_nullen.remove(0, 1);
    // Eleven or more significant digits, or any non-digit, give 0. Ten digits can still exceed
    // int.
    const qint64 zahl = ziffern && ohne_nullen.size() <= 10 ? ohne_nullen.toLongLong() : 0;
    // For example, "2147483648" fits in qint64 but not in int, so 0 is expected.
    const int wert = zahl <= 2147483647 ? int(zahl) : 0;
    const bool gilt = wert >= 1 && wert <= 3000;
    bool ok = !gilt;
    const int jahr = Jahr_lesen(text, &ok);
    // Jahr_lesen must return the int value even outside 1..3000: "5000" gives 5000 with ok false.
    BW_PRUEFEN(ok == gilt && jahr == wert, Zeigen(text) + u" -> "_s + QString::number(jahr));
    // Jahr_pruefen accepts only texts of four characters.
    if (Jahr_pruefen(text)) BW_PRUEFEN(text.size() == 4, Zeigen(text));
}

// Characters typed into a date field pass its key filter; the field then holds digits and
// points only, and its text goes through the date check like any other.
void Getippt_pruefen(const QString& eingabe) {
    QString feld;
    for (QChar c : eingabe) {
        // EingabeKontrolle may rewrite the key it receives, so each key gets its own copy.
        QChar taste = c;
        const bool durch = EingabeKontrolle(EingabeArt_MengenTyp::E_Datum, taste);
        const bool erlaubt = Ziffer(c) || c == u'.' || c == u',' || c == QChar(Taste_Backspace);
        BW_PRUEFEN(durch == erlaubt, Zeigen(QString(c)));
        // Only a comma is rewritten, into a point. Every other key stays as typed.
        BW_PRUEFEN(taste == (c == u',' ? QChar(u'.') : c),
                   Zeigen(QString(c)) + u" -> "_s + Zeigen(QString(taste)));
        if (!durch) continue;
        // A backspace on an empty field changes nothing, since chop on an empty string has no
        // effect.
        if (taste == QChar(Taste_Backspace))
            feld.chop(1);
        else
            feld += taste;
    }
    for (QChar c : feld) BW_PRUEFEN(Ziffer(c) || c == u'.', Zeigen(feld));
    // Whatever the filter let through must survive the same date check as a typed text.
    Datumstext_pruefen(feld);
}

}  // namespace
}  // namespace bw

// Today is 15.06.2026 in every run, so that a finding repeats, or the day that
// BELEGWERK_FUZZ_HEUTE names (dd.mm.yyyy): the completion of dates depends on it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QDate heute(2026, 6, 15);
    const QString wahl = qEnvironmentVariable("BELEGWERK_FUZZ_HEUTE");
    if (!wahl.isEmpty()) {
        // The format is strict. An unreadable value ends the process with status 2, so no run
        // starts on an unintended day.
        heute = QDate::fromString(wahl, u"dd.MM.yyyy"_s);
        if (!heute.isValid()) {
            std::fprintf(stderr, "BELEGWERK_FUZZ_HEUTE is no date dd.mm.yyyy: %s\n", qUtf8Printable(wahl));
            std::exit(2);
        }
    }
    // The clock is static so that the object whose address Uhr_setzen receives lives for the whole
    // process.
    static bw::Feste_Uhr uhr(QDateTime(heute, QTime(10, 30, 0)));
    bw::Uhr_setzen(&uhr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace bw;
    const QString text = fuzz::Text_aus(daten, groesse);
    Datumstext_pruefen(text);

    // "date|time" reads the two parts as a date and a time text.
    const qsizetype strich = text.indexOf(u'|');
    // With a bar, the date part is also checked alone. Without one, the whole text is read once as
    // a date only and once as a time only.
    if (strich >= 0) {
        Datumstext_pruefen(text.left(strich));
        Datum_Zeit_pruefen(text.left(strich), text.mid(strich + 1));
    } else {
        Datum_Zeit_pruefen(text, {});
        Datum_Zeit_pruefen({}, text);
    }
    Jahrestext_pruefen(text);
    Getippt_pruefen(text);

    // The same bytes read raw as numbers.
    Tageszahl_pruefen(fuzz::Roh<double>(daten, groesse, 0));
    // An int32 count plus a fraction in [0, 1): for example 100 + 32768/65536 = 100.5. This hits
    // counts inside the span far more often than a raw double does.
    Tageszahl_pruefen(fuzz::Roh<qint32>(daten, groesse, 0) + fuzz::Roh<quint16>(daten, groesse, 4) / 65536.0);
    const auto jahr = fuzz::Roh<qint32>(daten, groesse, 0);
    const int monat = fuzz::Roh<qint8>(daten, groesse, 4);
    Jahre_pruefen(jahr, monat);
    // The second call folds the year into 0..3099 and the month into -1..14. For example, a month
    // byte of 0x2D gives 13 - 1 = 12. This keeps the values at and around the valid ranges.
    Jahre_pruefen(static_cast<int>(static_cast<quint32>(jahr) % 3100u), (monat & 0x0F) - 1);
    return 0;
}
