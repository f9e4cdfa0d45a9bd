/*
 * Keeps extra values in an SQLite database beside the record files: settings by group and key, and
 * values per booking of a guest and per apartment, each grouped by a kind and a key. oeffnen
 * checks the directory and file, opens a Qt connection with a name of its own, checks soundness
 * and schema version, switches on the write-ahead log and runs the missing migrations; only then
 * are verbindung_ and pfad_ set. Reads and changes go through werte_lesen, werte_aendern and
 * bezug_entfernen, which an Ablage_Bereich tells which tables and columns to use. Every change
 * runs in one transaction, and failures come back as a reason text, with the file's path added by
 * mit_pfad.
 */
#include "ablage/ablage.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cerrno>

#include "platform/dateidienste.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// ---------------------------------------------------------------- schema
//
// Plain SQL that a database server understands as well: standard types, composite keys instead
// of generated ids, no conflict clauses. Migration n brings a database of version n - 1 to n; a
// published migration is never changed, a new version adds one at the end.

struct Migration {
    // The version this migration produces; the list must rise, since Einrichten runs it in order
    // and the last entry is taken as the current version.
    int version;
    // Run in order in one transaction together with the new version number, so a failing statement
    // leaves the database at the previous version.
    QStringList anweisungen;
};

const std::vector<Migration>& Migrationen() {
    // Migration 2 first fills buchungen with the distinct pairs already in buchungswerte, so that
    // every copied value finds its row under the new foreign key. SQLite cannot add a foreign key
    // to an existing table, hence the new table, the copy, the drop and the rename. An older value
    // with a booking outside 1 to 30 fails the CHECK, and the whole migration rolls back.
    static const std::vector<Migration> m = {
        {1,
         {
             u"CREATE TABLE einstellungen (gruppe VARCHAR(64) NOT NULL, schluessel VARCHAR(64) NOT NULL, "
             u"wert VARCHAR(4000) NOT NULL, PRIMARY KEY (gruppe, schluessel))"_s,
             u"CREATE TABLE buchungswerte (gast_schluessel INTEGER NOT NULL, buchung INTEGER NOT NULL, "
             u"art VARCHAR(64) NOT NULL, schluessel VARCHAR(64) NOT NULL, wert VARCHAR(4000) NOT NULL, "
             u"PRIMARY KEY (gast_schluessel, buchung, art, schluessel))"_s,
         }},
        // Each booking and apartment a value refers to has one row of its own, so that the rows
        // of a guest or apartment that is gone are found, and removed together, in one place.
        {2,
         {
             u"CREATE TABLE buchungen (gast_schluessel INTEGER NOT NULL, buchung INTEGER NOT NULL, "
             u"PRIMARY KEY (gast_schluessel, buchung), CHECK (buchung BETWEEN 1 AND 30))"_s,
             u"INSERT INTO buchungen (gast_schluessel, buchung) "
             u"SELECT DISTINCT gast_schluessel, buchung FROM buchungswerte"_s,
             u"CREATE TABLE buchungswerte_neu (gast_schluessel INTEGER NOT NULL, buchung INTEGER NOT NULL, "
             u"art VARCHAR(64) NOT NULL, schluessel VARCHAR(64) NOT NULL, wert VARCHAR(4000) NOT NULL, "
             u"PRIMARY KEY (gast_schluessel, buchung, art, schluessel), "
             u"FOREIGN KEY (gast_schluessel, buchung) REFERENCES buchungen (gast_schluessel, buchung) "
             u"ON DELETE CASCADE)"_s,
             u"INSERT INTO buchungswerte_neu (gast_schluessel, buchung, art, schluessel, wert) "
             u"SELECT gast_schluessel, buchung, art, schluessel, wert FROM buchungswerte"_s,
             u"DROP TABLE buchungswerte"_s,
             u"ALTER TABLE buchungswerte_neu RENAME TO buchungswerte"_s,
             u"CREATE TABLE wohnungen (fewo_schluessel INTEGER NOT NULL, PRIMARY KEY (fewo_schluessel))"_s,
             u"CREATE TABLE wohnungswerte (fewo_schluessel INTEGER NOT NULL, art VARCHAR(64) NOT NULL, "
             u"schluessel VARCHAR(64) NOT NULL, wert VARCHAR(4000) NOT NULL, "
             u"PRIMARY KEY (fewo_schluessel, art, schluessel), "
             u"FOREIGN KEY (fewo_schluessel) REFERENCES wohnungen (fewo_schluessel) ON DELETE CASCADE)"_s,
         }},
    };
    return m;
}

// ---------------------------------------------------------------- helpers

QString Fehlertext(const QSqlError& fehler) {
    // Never empty: oeffnen and Einrichten take an empty reason for success, so a failure without
    // text gets a fixed sentence.
    const QString text = fehler.databaseText().isEmpty() ? fehler.driverText() : fehler.databaseText();
    return text.isEmpty() ? u"Die Datenbank meldet einen Fehler ohne Text."_s : text;
}

// Prepares, binds in order and runs one statement; false with the database's reason.
bool Ausfuehren(QSqlQuery& q, const QString& sql, const QVariantList& werte, QString& grund) {
    // Callers reuse one QSqlQuery for several statements; prepare replaces the previous one.
    if (!q.prepare(sql)) {
        grund = Fehlertext(q.lastError());
        return false;
    }
    // Bound by position, so the list must follow the order of the ? marks in the text.
    for (const QVariant& w : werte) q.addBindValue(w);
    if (!q.exec()) {
        grund = Fehlertext(q.lastError());
        return false;
    }
    return true;
}

// Runs `schritte` in one transaction: committed when it returns true, otherwise rolled back.
template <class F>
Ablage_Ergebnis In_Transaktion(QSqlDatabase db, F schritte) {
    // Only the reason is set here; the path is left empty and added later by mit_pfad.
    if (!db.transaction()) return {Fehlertext(db.lastError()), {}};
    QString grund;
    if (!schritte(db, grund)) {
        // Undoes every step already done, so a half-run migration or half-applied set of changes
        // never stays.
        db.rollback();
        return {grund, {}};
    }
    if (!db.commit()) {
        grund = Fehlertext(db.lastError());
        // A failed commit is rolled back as well, so the connection is not left inside a
        // transaction.
        db.rollback();
        return {grund, {}};
    }
    return {};
}

// ---------------------------------------------------------------- SQLite only
//
// The statements that belong to SQLite alone, all here: switching foreign keys on, the write-
// ahead log, the wait for another program's write, the quick check, and the schema version kept
// in the file's header. A database server keeps the version in a table instead.

bool Verbindung_einrichten(QSqlDatabase db, QString& grund) {
    QSqlQuery q(db);
    // SQLite keeps foreign keys off on each new connection, so without this the ON DELETE CASCADE
    // used by bezug_entfernen would leave the values behind. busy_timeout lets the connection wait
    // up to 5000 ms for another program's lock before failing.
    if (!q.exec(u"PRAGMA foreign_keys = ON"_s) || !q.exec(u"PRAGMA busy_timeout = 5000"_s)) {
        grund = Fehlertext(q.lastError());
        return false;
    }
    return true;
}

bool Schnell_pruefen(QSqlDatabase db, QString& grund) {
    QSqlQuery q(db);
    // A file that is not an SQLite database already fails here, before any rows are read.
    if (!q.exec(u"PRAGMA quick_check"_s)) {
        grund = u"Die Datei ist keine lesbare Datenbank: "_s + Fehlertext(q.lastError());
        return false;
    }
    QStringList befunde;
    while (q.next()) befunde << q.value(0).toString();
    // An error while stepping through the rows counts as unreadable, like a failed exec.
    if (q.lastError().isValid()) {
        grund = u"Die Datei ist keine lesbare Datenbank: "_s + Fehlertext(q.lastError());
        return false;
    }
    if (befunde == QStringList{u"ok"_s}) return true;
    // The first findings say enough; a badly damaged file has hundreds.
    if (befunde.size() > 3) befunde = befunde.mid(0, 3) << u"…"_s;
    grund = u"Die Datenbank ist beschädigt: "_s + befunde.join(u"; "_s);
    return false;
}

// SQLite reports 0 for a file whose version was never set, so an empty new file runs every
// migration from 1.
bool Version_lesen(QSqlDatabase db, int& version, QString& grund) {
    QSqlQuery q(db);
    if (!q.exec(u"PRAGMA user_version"_s) || !q.next()) {
        grund = Fehlertext(q.lastError());
        return false;
    }
    version = q.value(0).toInt();
    return true;
}

// Inside the migration's transaction, so that the version moves with the tables. A PRAGMA takes
// no bound parameters; the number is the migration's own, never a value from outside.
bool Version_setzen(QSqlDatabase db, int version, QString& grund) {
    QSqlQuery q(db);
    if (!q.exec(u"PRAGMA user_version = %1"_s.arg(version))) {
        grund = Fehlertext(q.lastError());
        return false;
    }
    return true;
}

bool Wal_einschalten(QSqlDatabase db, QString& grund) {
    QSqlQuery q(db);
    // SQLite answers with the mode in force after the request, which stays the old one if the
    // switch is refused.
    if (!q.exec(u"PRAGMA journal_mode = WAL"_s) || !q.next()) {
        grund = Fehlertext(q.lastError());
        return false;
    }
    if (q.value(0).toString().compare(u"wal"_s, Qt::CaseInsensitive) != 0) {
        grund = u"Die Datenbank kann ihr Write-Ahead-Log nicht einschalten (Modus „%1“)."_s.arg(
            q.value(0).toString());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- opening

QString Neue_Verbindung() {
    // Qt keeps connections globally by name, so each opening gets a fresh number (1, 2, …) and two
    // Ablage objects never share a connection.
    static std::atomic<int> zaehler{0};
    return u"Belegwerk_Ablage_%1"_s.arg(++zaehler);
}

// What the file system says about the place of the database, before the database sees it.
bool Ort_pruefen(const QString& host_pfad, QString& grund) {
    const QString verzeichnis = QFileInfo(host_pfad).absolutePath();
    // The directory itself must be writable and searchable: SQLite creates its log and
    // shared-memory files beside the database in write-ahead mode.
    if (::access(QFile::encodeName(verzeichnis).constData(), W_OK | X_OK) != 0) {
        grund = u"Im Verzeichnis %1 kann nicht geschrieben werden: %2"_s.arg(verzeichnis,
                                                                             Systemfehler_Text(errno));
        return false;
    }
    // An existing entry at the path must be a regular file; Regulaere_Datei fills grund otherwise.
    if (Pfad_belegt(host_pfad) && !Regulaere_Datei(host_pfad, &grund)) return false;
    // Creates a missing file (an empty file is a new database) and tells a file that must not be
    // written with the system's reason.
    QFile datei;
    if (!Regulaer_oeffnen(datei, host_pfad, QIODevice::ReadWrite, grund)) return false;
    return true;
}

// SQLite does not enforce VARCHAR lengths, so the length limit is kept here. A name of only spaces
// counts as empty.
bool Namen_pruefen(const QStringList& namen, QString& grund) {
    for (const QString& n : namen) {
        if (n.trimmed().isEmpty()) {
            grund = u"Gruppe, Art und Schlüssel dürfen nicht leer sein."_s;
            return false;
        }
        if (n.size() > Ablage_Namenslaenge) {
            grund = u"Der Name „%1“ ist länger als %2 Zeichen."_s.arg(n).arg(Ablage_Namenslaenge);
            return false;
        }
    }
    return true;
}

}  // namespace

// With the two migrations of the list this is 2.
int Ablage_Schemaversion() { return Migrationen().back().version; }

// Where the values of a kind of row lie: the table of references (none for settings), the table
// of values, the columns that name the reference, and the column of the group or kind.
struct Ablage_Bereich {
    // Empty for settings; werte_aendern then skips the step that ensures a reference row.
    QString bezugstabelle;
    QString wertetabelle;
    // Bound in the order of the bezug list the callers pass: guest key first, then booking.
    QStringList bezugsspalten;
    QString artspalte;
};

Ablage::Ablage() = default;

// Closing here releases the connection name, so it does not linger in Qt's global list.
Ablage::~Ablage() { schliessen(); }

void Ablage::schliessen() {
    // Nothing open: calling it again, or on a fresh object, does nothing.
    if (verbindung_.isEmpty()) return;
    {
        // The handle is destroyed at the end of this block, before removeDatabase, since Qt warns
        // about a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::database(verbindung_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(verbindung_);
    verbindung_.clear();
    pfad_.clear();
}

namespace {

// Checks, migrates and sets up an opened database; the reason why not, or empty.
QString Einrichten(QSqlDatabase db) {
    QString grund;
    int version = 0;
    // Nothing is written before the file is known as a sound database of a known version.
    if (!Verbindung_einrichten(db, grund) || !Schnell_pruefen(db, grund) ||
        !Version_lesen(db, version, grund))
        return grund;
    // A newer or negative version is refused before anything is written; a file at version 3 stays
    // as it is for a program that knows 2.
    if (version > Ablage_Schemaversion() || version < 0)
        return u"Die Datenbank hat die Version %1; dieses Programm kennt Versionen bis %2 und lässt sie "
               u"unverändert."_s.arg(version)
                   .arg(Ablage_Schemaversion());
    // SQLite cannot change the journal mode inside a transaction, so this comes before the
    // migrations' transactions.
    if (!Wal_einschalten(db, grund)) return grund;
    for (const Migration& m : Migrationen()) {
        // From version 0 both migrations run, from version 1 only the second; each commits on its
        // own, so a failure in 2 keeps 1.
        if (m.version <= version) continue;
        const Ablage_Ergebnis e = In_Transaktion(db, [&m](QSqlDatabase d, QString& warum) {
            QSqlQuery q(d);
            for (const QString& sql : m.anweisungen)
                if (!Ausfuehren(q, sql, {}, warum)) return false;
            // The version is set last in the same transaction, so it only moves when all
            // statements succeeded.
            return Version_setzen(d, m.version, warum);
        });
        if (!e.ok())
            return u"Die Datenbank konnte nicht auf Version %1 gebracht werden: "_s.arg(m.version) + e.grund;
    }
    return {};
}

}  // namespace

Ablage_Ergebnis Ablage::oeffnen(const QString& host_pfad) {
    // Any earlier database is closed first, so a failed opening leaves the object closed rather
    // than on the old file.
    schliessen();
    QString grund;
    if (!Ort_pruefen(host_pfad, grund)) return {grund, host_pfad};
    const QString name = Neue_Verbindung();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        // isValid is false when the QSQLITE driver cannot be loaded.
        if (!db.isValid()) {
            grund = u"Der Datenbanktreiber QSQLITE fehlt (Paket libqt6sql6-sqlite)."_s;
        } else {
            db.setDatabaseName(host_pfad);
            // An empty result means open and set up; otherwise the connection is closed and its
            // name removed below.
            grund = db.open() ? Einrichten(db) : Fehlertext(db.lastError());
            if (!grund.isEmpty()) db.close();
        }
    }
    if (!grund.isEmpty()) {
        QSqlDatabase::removeDatabase(name);
        return {grund, host_pfad};
    }
    // Set only on success, so every other method sees a closed store after any failed opening.
    verbindung_ = name;
    pfad_ = host_pfad;
    return {};
}

// ---------------------------------------------------------------- values

namespace {

// Function-local statics: built once on first use, so the returned pointers stay valid for the
// whole run.
const Ablage_Bereich* Bereich_Einstellungen() {
    // No reference table and no reference columns: the bezug list is empty and only gruppe is
    // matched.
    static const Ablage_Bereich b{{}, u"einstellungen"_s, {}, u"gruppe"_s};
    return &b;
}
const Ablage_Bereich* Bereich_Buchungen() {
    static const Ablage_Bereich b{
        u"buchungen"_s, u"buchungswerte"_s, {u"gast_schluessel"_s, u"buchung"_s}, u"art"_s};
    return &b;
}
const Ablage_Bereich* Bereich_Wohnungen() {
    static const Ablage_Bereich b{u"wohnungen"_s, u"wohnungswerte"_s, {u"fewo_schluessel"_s}, u"art"_s};
    return &b;
}

// "a = ? AND b = ?" over column names of the code, never over values.
QString Bedingung(const QStringList& spalten) {
    QStringList teile;
    for (const QString& s : spalten) teile << s + u" = ?"_s;
    return teile.join(u" AND "_s);
}

// The keys are bound in list order, which must match the order of bezugsspalten.
QVariantList Werte(const QList<qint32>& bezug) {
    QVariantList v;
    for (qint32 k : bezug) v << QVariant(k);
    return v;
}

QString Nicht_offen() { return u"Die Datenbank ist nicht geöffnet."_s; }

bool Buchung_pruefen(const Buchungsbezug& b, QString& grund) {
    // The same range as the CHECK of migration 2, so a wrong number gets a readable reason before
    // the database refuses it.
    if (b.buchung >= 1 && b.buchung <= 30) return true;
    grund = u"Eine Buchung %1 gibt es nicht (1 bis 30)."_s.arg(b.buchung);
    return false;
}

}  // namespace

Ablage_Antwort<QMap<QString, QString>> Ablage::werte_lesen(const Bereich& bereich, const QList<qint32>& bezug,
                                                           const QString& art) const {
    if (!offen()) return {{}, Nicht_offen()};
    QSqlQuery q(QSqlDatabase::database(verbindung_, false));
    // For bookings: SELECT schluessel, wert FROM buchungswerte WHERE gast_schluessel = ? AND
    // buchung = ? AND art = ?, bound with guest key, booking and kind.
    const QString sql = u"SELECT schluessel, wert FROM %1 WHERE %2"_s.arg(
        bereich.wertetabelle, Bedingung(QStringList(bereich.bezugsspalten) << bereich.artspalte));
    QString grund;
    if (!Ausfuehren(q, sql, Werte(bezug) << art, grund)) return {{}, grund};
    // No matching rows give an empty map and no reason, not an error; the primary key makes each
    // schluessel unique.
    QMap<QString, QString> werte;
    while (q.next()) werte.insert(q.value(0).toString(), q.value(1).toString());
    // An error while stepping discards the rows read so far.
    if (q.lastError().isValid()) return {{}, Fehlertext(q.lastError())};
    return {werte, {}};
}

// An entry whose value tests false deletes that key; any other entry stores its text.
Ablage_Ergebnis Ablage::werte_aendern(const Bereich& bereich, const QList<qint32>& bezug, const QString& art,
                                      const Ablage_Aenderungen& aenderungen) {
    if (!offen()) return {Nicht_offen(), {}};
    QString grund;
    // Names and the kind are checked before anything is written.
    if (!Namen_pruefen(QStringList(aenderungen.keys()) << art, grund)) return {grund, {}};
    // All lengths are checked before the transaction starts, so one value that is too long writes
    // none of them.
    for (auto it = aenderungen.begin(); it != aenderungen.end(); ++it)
        if (it.value() && it.value()->size() > Ablage_Wertlaenge)
            return {u"Der Wert zu „%1“ ist %2 Zeichen lang; höchstens %3 sind möglich."_s.arg(it.key())
                        .arg(it.value()->size())
                        .arg(Ablage_Wertlaenge),
                    {}};
    // For bookings the four columns of the primary key: gast_schluessel, buchung, art, schluessel.
    const QStringList schluesselspalten = QStringList(bereich.bezugsspalten)
                                          << bereich.artspalte << u"schluessel"_s;
    // All entries of aenderungen are applied together or none are.
    return In_Transaktion(QSqlDatabase::database(verbindung_, false), [&](QSqlDatabase db, QString& warum) {
        QSqlQuery q(db);
        if (!bereich.bezugstabelle.isEmpty()) {
            // The row of the booking or apartment first: every value hangs on it.
            const QString bedingung = Bedingung(bereich.bezugsspalten);
            if (!Ausfuehren(q, u"SELECT COUNT(*) FROM %1 WHERE %2"_s.arg(bereich.bezugstabelle, bedingung),
                            Werte(bezug), warum))
                return false;
            if (!q.next()) {
                warum = Fehlertext(q.lastError());
                return false;
            }
            const bool vorhanden = q.value(0).toInt() > 0;
            // Releases the result, so the same query can run the INSERT that follows.
            q.finish();
            if (!vorhanden) {
                // One mark per reference column, e.g. "?, ?" for a booking; the foreign key needs
                // this row before any value is inserted.
                const QString platz = QStringList(bereich.bezugsspalten.size(), u"?"_s).join(u", "_s);
                if (!Ausfuehren(q,
                                u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
                                    bereich.bezugstabelle, bereich.bezugsspalten.join(u", "_s), platz),
                                Werte(bezug), warum))
                    return false;
            }
        }
        const QString bedingung = Bedingung(schluesselspalten);
        for (auto it = aenderungen.begin(); it != aenderungen.end(); ++it) {
            const QVariantList schluessel = Werte(bezug) << art << it.key();
            if (!it.value()) {
                // Deleting a key that is not stored matches no row and still succeeds. The
                // reference row stays even when its last value goes; only bezug_entfernen removes
                // it.
                if (!Ausfuehren(q, u"DELETE FROM %1 WHERE %2"_s.arg(bereich.wertetabelle, bedingung),
                                schluessel, warum))
                    return false;
                continue;
            }
            // A null text would be stored as NULL; the value is an empty text then.
            const QVariant wert(it.value()->isNull() ? u""_s : *it.value());
            // The schema has no conflict clauses, so the row is looked up first and then updated
            // or inserted.
            if (!Ausfuehren(q, u"SELECT COUNT(*) FROM %1 WHERE %2"_s.arg(bereich.wertetabelle, bedingung),
                            schluessel, warum))
                return false;
            if (!q.next()) {
                warum = Fehlertext(q.lastError());
                return false;
            }
            const bool vorhanden = q.value(0).toInt() > 0;
            q.finish();
            // UPDATE binds the value first, because its ? in SET comes before those of WHERE.
            const bool ok =
                vorhanden
                    ? Ausfuehren(q, u"UPDATE %1 SET wert = ? WHERE %2"_s.arg(bereich.wertetabelle, bedingung),
                                 QVariantList{wert} << schluessel, warum)
                    : Ausfuehren(q,
                                 u"INSERT INTO %1 (%2, wert) VALUES (%3)"_s.arg(
                                     bereich.wertetabelle, schluesselspalten.join(u", "_s),
                                     QStringList(schluesselspalten.size() + 1, u"?"_s).join(u", "_s)),
                                 QVariantList(schluessel) << wert, warum);
            if (!ok) return false;
        }
        return true;
    });
}

// Relies on the foreign keys switched on in Verbindung_einrichten. A reference that does not exist
// deletes nothing and succeeds.
Ablage_Ergebnis Ablage::bezug_entfernen(const Bereich& bereich, const QList<qint32>& bezug) {
    if (!offen()) return {Nicht_offen(), {}};
    return In_Transaktion(QSqlDatabase::database(verbindung_, false), [&](QSqlDatabase db, QString& warum) {
        QSqlQuery q(db);
        // The values go with their row (ON DELETE CASCADE).
        return Ausfuehren(
            q, u"DELETE FROM %1 WHERE %2"_s.arg(bereich.bezugstabelle, Bedingung(bereich.bezugsspalten)),
            Werte(bezug), warum);
    });
}

// Successes stay untouched; failures get the file's path, which is empty while nothing is open.
Ablage_Ergebnis Ablage::mit_pfad(Ablage_Ergebnis e) const {
    if (!e.ok()) e.pfad = pfad_;
    return e;
}

Ablage_Antwort<std::optional<QString>> Ablage::einstellung(const QString& gruppe,
                                                           const QString& schluessel) const {
    // The whole group is read and the key looked up in it; a read error passes on its reason.
    const auto alle = einstellungen(gruppe);
    if (!alle.ok()) return {{}, alle.grund};
    const auto it = alle.wert.constFind(schluessel);
    // nullopt tells a missing key apart from a stored empty text.
    if (it == alle.wert.cend()) return {std::nullopt, {}};
    return {*it, {}};
}

Ablage_Antwort<QMap<QString, QString>> Ablage::einstellungen(const QString& gruppe) const {
    return werte_lesen(*Bereich_Einstellungen(), {}, gruppe);
}

Ablage_Ergebnis Ablage::einstellungen_aendern(const QString& gruppe, const Ablage_Aenderungen& aenderungen) {
    return mit_pfad(werte_aendern(*Bereich_Einstellungen(), {}, gruppe, aenderungen));
}

Ablage_Antwort<QMap<QString, QString>> Ablage::buchungswerte(const Buchungsbezug& buchung,
                                                             const QString& art) const {
    QString grund;
    // A booking outside 1 to 30 (e.g. 31) gets a reason without any query.
    if (!Buchung_pruefen(buchung, grund)) return {{}, grund};
    return werte_lesen(*Bereich_Buchungen(), {buchung.gast_schluessel, buchung.buchung}, art);
}

Ablage_Ergebnis Ablage::buchungswerte_aendern(const Buchungsbezug& buchung, const QString& art,
                                              const Ablage_Aenderungen& aenderungen) {
    QString grund;
    // A refused booking number gets the path as well, like every other failure of a change.
    if (!Buchung_pruefen(buchung, grund)) return mit_pfad({grund, {}});
    return mit_pfad(
        werte_aendern(*Bereich_Buchungen(), {buchung.gast_schluessel, buchung.buchung}, art, aenderungen));
}

Ablage_Ergebnis Ablage::buchung_entfernen(const Buchungsbezug& buchung) {
    // The number is not checked here; one outside 1 to 30 matches no row and the removal succeeds.
    return mit_pfad(bezug_entfernen(*Bereich_Buchungen(), {buchung.gast_schluessel, buchung.buchung}));
}

Ablage_Antwort<QMap<QString, QString>> Ablage::wohnungswerte(qint32 fewo_schluessel,
                                                             const QString& art) const {
    return werte_lesen(*Bereich_Wohnungen(), {fewo_schluessel}, art);
}

Ablage_Ergebnis Ablage::wohnungswerte_aendern(qint32 fewo_schluessel, const QString& art,
                                              const Ablage_Aenderungen& aenderungen) {
    return mit_pfad(werte_aendern(*Bereich_Wohnungen(), {fewo_schluessel}, art, aenderungen));
}

Ablage_Ergebnis Ablage::wohnung_entfernen(qint32 fewo_schluessel) {
    return mit_pfad(bezug_entfernen(*Bereich_Wohnungen(), {fewo_schluessel}));
}

// Reports, without deleting, the bookings whose guest key and the apartments whose key is not in
// the given sets; they can be passed to buchung_entfernen and wohnung_entfernen. With rows (7,1),
// (7,2), (9,1) and guests {7}, only (9,1) is reported; empty sets report every row.
Ablage_Antwort<Verwaiste_Eintraege> Ablage::verwaiste(const QSet<qint32>& gast_schluessel,
                                                      const QSet<qint32>& fewo_schluessel) const {
    if (!offen()) return {{}, Nicht_offen()};
    QSqlQuery q(QSqlDatabase::database(verbindung_, false));
    Verwaiste_Eintraege v;
    QString grund;
    if (!Ausfuehren(q, u"SELECT gast_schluessel, buchung FROM buchungen ORDER BY gast_schluessel, buchung"_s,
                    {}, grund))
        return {{}, grund};
    while (q.next()) {
        const Buchungsbezug b{q.value(0).toInt(), q.value(1).toInt()};
        if (!gast_schluessel.contains(b.gast_schluessel)) v.buchungen.push_back(b);
    }
    // An error while stepping discards the whole answer rather than returning part of it.
    if (q.lastError().isValid()) return {{}, Fehlertext(q.lastError())};
    if (!Ausfuehren(q, u"SELECT fewo_schluessel FROM wohnungen ORDER BY fewo_schluessel"_s, {}, grund))
        return {{}, grund};
    while (q.next()) {
        const qint32 k = q.value(0).toInt();
        if (!fewo_schluessel.contains(k)) v.wohnungen.push_back(k);
    }
    if (q.lastError().isValid()) return {{}, Fehlertext(q.lastError())};
    return {v, {}};
}

}  // namespace bw
