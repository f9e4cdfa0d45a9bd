/*
 * Supplies the current time through a replaceable clock and converts between dates and day counts
 * with 30.12.1899 as day 0. Uhr_setzen installs a clock by pointer without owning it; otherwise
 * the system clock is read. Jetzt, Heute and Jetzt_Zeit all read the installed clock.
 */
#include "platform/uhr.h"

#include <cmath>

namespace bw {

namespace {

class System_Uhr : public Uhr {
public:
    QDateTime jetzt() override { return QDateTime::currentDateTime(); }
};

Uhr* g_uhr = nullptr;

const QDate& Nulltag() {
    static const QDate tag(1899, 12, 30);
    return tag;
}

constexpr double ms_pro_Tag = 86400000.0;

}  // namespace

Uhr& Uhr_aktuell() {
    static System_Uhr system;
    return g_uhr ? *g_uhr : system;
}

void Uhr_setzen(Uhr* uhr) { g_uhr = uhr; }

QDateTime Jetzt_Zeit() { return Uhr_aktuell().jetzt(); }
double Jetzt() { return Tageszahl(Jetzt_Zeit()); }
QDate Heute() { return Jetzt_Zeit().date(); }

double Tageszahl(const QDate& datum) { return static_cast<double>(Nulltag().daysTo(datum)); }

double Tageszahl(const QDateTime& zeit) {
    // Example: 31.12.1899 18:00 gives 1 + 64800000 / 86400000 = 1.75.
    return Tageszahl(zeit.date()) + zeit.time().msecsSinceStartOfDay() / ms_pro_Tag;
}

QDate Datum_aus_Tageszahl(double tage) { return Nulltag().addDays(static_cast<qint64>(std::trunc(tage))); }

QDateTime Aus_Tageszahl(double tage) {
    const double ganz = std::trunc(tage);
    qint64 ms = std::llround(std::fabs(tage - ganz) * ms_pro_Tag);
    QDate datum = Datum_aus_Tageszahl(ganz);
    // A fraction within half a millisecond of 1 rounds to a whole day, which QTime cannot hold, so
    // it becomes the next midnight.
    if (ms >= 86400000) {
        datum = datum.addDays(1);
        ms = 0;
    }
    return QDateTime(datum, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDateTime Feste_Uhr::jetzt() {
    // The value before stepping is returned, so the first reading is the start time itself.
    const QDateTime gelesen = zeit_;
    zeit_ = zeit_.addMSecs(schritt_ms_);
    return gelesen;
}

}  // namespace bw
