#pragma once

// The line format of the change protocol, the one definition the writer and the protocol
// viewer share: the control sequences, the sections and, per section, its fields in order with
// where the writer takes each old value from.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "records/records.h"

namespace bw {

namespace protokoll {

// First three characters of every line: ESC STX ETX.
inline QString TextRecStartSequenz() { return QStringLiteral("\x1b\x02\x03"); }
// Between the sections of a line: ESC ESC.
inline QString AbschnittSequenz() { return QStringLiteral("\x1b\x1b"); }
// Before every field of a section.
inline QChar FeldTrenner() { return QLatin1Char('\t'); }
// The old value was an empty text or the date 0.
inline QString LeerStringMarker() { return QStringLiteral("}"); }

// A value as a line carries it: the characters the format is built from (TAB, ESC, STX, ETX,
// and CR LF at the line end) and every other control character (below 0x20, and DEL) become a
// blank, so that no value ends its field, its section or its line.
QString Feldtext(QString wert);

inline QString Dateiverzeichnis() { return QStringLiteral("C:\\Belegwerk_Files\\System"); }
inline QString Dateiname() { return QStringLiteral("BProtGFile1.bpro1"); }
// The size from which the writer warns before the next line.
constexpr qint64 Warngroesse = 256000;

// The section "Kopf": 15 fields, always written.
QStringList Kopf_Namen();

// What the writer needs besides the two records: the apartment name of a key (from the
// apartment list; empty when no entry holds the key).
struct Umfeld {
    std::function<QString(qint32 key)> fewo_name;
};

// One field of a section with a change rule: whether the old and new record differ in it,
// and the text of its old value. Fields that are always empty have neither.
template <typename Satz>
struct Feld {
    QString name;
    std::function<bool(const Satz& alt, const Satz& neu)> geaendert;
    std::function<QString(const Satz& alt, const Umfeld& umfeld)> text;
};

// The section "Adresse" (18 fields) over the address part of the guest record.
const std::vector<Feld<AnschriftenRec_Gast_Typ>>& Adressfelder();
// The six sections "Miet_T1" .. "Miet_T6" of a booking entry; the seventh part of a booking
// block is its number ("BuchungsAnzNr").
constexpr int Buchungsabschnitte = 6;
const std::vector<Feld<Mietzeit_Typ>>& Buchungsfelder(int abschnitt);  // 1..6

// "dd.mm.yyyy-hh:mm" of a day count (the date 0 is 30.12.1899-00:00).
QString Zeitstempel(double tage);

}  // namespace protokoll
}  // namespace bw
