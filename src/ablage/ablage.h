#pragma once

// The store for what the record files have no room for: settings of features (the issuer of
// invoices …), values per booking (registration data …) and per apartment (beds …) in one
// database file beside the settings file. The record files stay the only place of everything
// they hold; the store never keeps a copy of a record's field. Rows name guests by guest key and
// booking slot and apartments by apartment key, never by record number.
//
// Every change runs in one transaction: it is written whole or not at all. Every operation
// gives its outcome as a value; the store never talks to the user.

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace bw {

// The file name of the store in the system directory of the file set in use.
inline QString Ablage_Dateiname() { return QStringLiteral("Belegwerk.db"); }

// The schema version this program writes; a database of a higher one is refused untouched.
int Ablage_Schemaversion();

// Longest text of a group, kind or key name, and of a value.
constexpr qsizetype Ablage_Namenslaenge = 64;
constexpr qsizetype Ablage_Wertlaenge = 4000;

// Done, or why not: `grund` is empty when it worked; a failed opening or change names the
// database's host path in `pfad`.
struct Ablage_Ergebnis {
    QString grund;
    QString pfad;
    bool ok() const { return grund.isEmpty(); }
};

// A value read, or why it could not be read.
template <class T>
struct Ablage_Antwort {
    T wert{};
    QString grund;
    bool ok() const { return grund.isEmpty(); }
};

// A booking: the guest's key and the slot (1..30) in the guest record.
struct Buchungsbezug {
    qint32 gast_schluessel = 0;
    int buchung = 0;
    friend bool operator==(const Buchungsbezug&, const Buchungsbezug&) = default;
};

// Rows that refer to a guest or an apartment the record files no longer hold.
struct Verwaiste_Eintraege {
    std::vector<Buchungsbezug> buchungen;  // sorted by guest key, then slot
    std::vector<qint32> wohnungen;         // sorted
    bool leer() const { return buchungen.empty() && wohnungen.empty(); }
};

// Values to write under one group or kind: a key with a text sets it, a key without one
// removes it.
using Ablage_Aenderungen = QMap<QString, std::optional<QString>>;

struct Ablage_Bereich;

class Ablage {
public:
    Ablage();
    ~Ablage();
    Ablage(const Ablage&) = delete;
    Ablage& operator=(const Ablage&) = delete;

    // Opens the database at a host path, creating it when nothing lies there, and brings its
    // schema to this program's version, one migration at a time. Refused, with the reason and
    // the database closed: a directory or other non-file at the path, a directory that cannot
    // be written, a file that is not a database or fails the database's quick check, a schema
    // newer than this program knows (that file is not changed), a migration that fails (the
    // file keeps the last version reached). An open database is closed first.
    Ablage_Ergebnis oeffnen(const QString& host_pfad);
    void schliessen();
    bool offen() const { return !verbindung_.isEmpty(); }
    // The host path of the open database, empty when none is open.
    const QString& pfad() const { return pfad_; }

    // Settings of a group ("Rechnung") by key.
    Ablage_Antwort<std::optional<QString>> einstellung(const QString& gruppe,
                                                       const QString& schluessel) const;
    Ablage_Antwort<QMap<QString, QString>> einstellungen(const QString& gruppe) const;
    Ablage_Ergebnis einstellungen_aendern(const QString& gruppe, const Ablage_Aenderungen& aenderungen);

    // Values of one kind ("Meldeschein") of a booking.
    Ablage_Antwort<QMap<QString, QString>> buchungswerte(const Buchungsbezug& buchung,
                                                         const QString& art) const;
    Ablage_Ergebnis buchungswerte_aendern(const Buchungsbezug& buchung, const QString& art,
                                          const Ablage_Aenderungen& aenderungen);
    // Removes a booking with all its values (after the user decided so).
    Ablage_Ergebnis buchung_entfernen(const Buchungsbezug& buchung);

    // Values of one kind ("Ausstattung") of an apartment.
    Ablage_Antwort<QMap<QString, QString>> wohnungswerte(qint32 fewo_schluessel, const QString& art) const;
    Ablage_Ergebnis wohnungswerte_aendern(qint32 fewo_schluessel, const QString& art,
                                          const Ablage_Aenderungen& aenderungen);
    Ablage_Ergebnis wohnung_entfernen(qint32 fewo_schluessel);

    // The bookings whose guest and the apartments whose key is not among the keys the record
    // files hold. Nothing is removed: what to do with them is the user's decision.
    Ablage_Antwort<Verwaiste_Eintraege> verwaiste(const QSet<qint32>& gast_schluessel,
                                                  const QSet<qint32>& fewo_schluessel) const;

private:
    using Bereich = Ablage_Bereich;
    Ablage_Antwort<QMap<QString, QString>> werte_lesen(const Bereich& bereich, const QList<qint32>& bezug,
                                                       const QString& art) const;
    Ablage_Ergebnis werte_aendern(const Bereich& bereich, const QList<qint32>& bezug, const QString& art,
                                  const Ablage_Aenderungen& aenderungen);
    Ablage_Ergebnis bezug_entfernen(const Bereich& bereich, const QList<qint32>& bezug);
    Ablage_Ergebnis mit_pfad(Ablage_Ergebnis e) const;

    QString verbindung_;  // name of the Qt connection, empty when closed
    QString pfad_;
};

}  // namespace bw
