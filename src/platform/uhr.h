#pragma once

#include <QDateTime>

namespace bw {

// Source of "now"; injectable so that keys, time stamps and "today" are reproducible.
class Uhr {
public:
    virtual ~Uhr() = default;
    virtual QDateTime jetzt() = 0;
};

// The clock in use; the system clock (local time) until another one is installed.
Uhr& Uhr_aktuell();
void Uhr_setzen(Uhr* uhr);

QDateTime Jetzt_Zeit();
// Now as a day count since 30.12.1899, the fraction being the time of day.
double Jetzt();
QDate Heute();

// Day counts since 30.12.1899 00:00 with the time of day as fraction.
double Tageszahl(const QDateTime& zeit);
double Tageszahl(const QDate& datum);
QDateTime Aus_Tageszahl(double tage);
QDate Datum_aus_Tageszahl(double tage);

// A clock that stands still, or moves on by a fixed step at every reading.
class Feste_Uhr : public Uhr {
public:
    explicit Feste_Uhr(QDateTime start, qint64 schritt_ms = 0) : zeit_(std::move(start)), schritt_ms_(schritt_ms) {}
    QDateTime jetzt() override;
    void stellen(const QDateTime& zeit) { zeit_ = zeit; }

private:
    QDateTime zeit_;
    qint64 schritt_ms_;
};

}  // namespace bw
