#pragma once

// The guests with bookings of a period as CSV: one line per booking, fields separated by ";",
// a field holding ";", a quote, CR or LF in quotes with every quote doubled; UTF-8, lines
// ending in LF.

#include <QList>
#include <QString>

#include "cli/dateisatz_pruefung.h"

namespace bw {

// Whether a booking falls in the period from day `von` to day `bis` (both included, day counts):
// one of its nights (arrival day up to the day before departure) lies in the period. So a guest
// arriving on the last day counts, one leaving on the first day does not. A booking without a
// night (departure not after arrival) counts when its arrival day lies in the period.
bool Im_Zeitraum(double anreise, double abreise, double von, double bis);

// A field as the CSV holds it.
QString Csv_Feld(const QString& text);

// The head line, without line end.
QString Buchungsliste_Kopf();

struct Buchungsliste_Ergebnis {
    int ausgang = Ausgang_in_Ordnung;  // nicht_lesbar when the guest file cannot be read
    QString csv;                       // head line and one line per booking, each ending in LF
    QList<Befund> befunde;             // of the settings and files, for the error output
    QStringList dateisatz;             // the files read from, never to be written
};

// The bookings of the period from the file set the settings file `vorgabendatei` names (empty
// for the default), in order of arrival, guest key and slot. Reads, never writes.
Buchungsliste_Ergebnis Buchungsliste_erstellen(const QString& vorgabendatei, double von, double bis);

}  // namespace bw
