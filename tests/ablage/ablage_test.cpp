#include "ablage/ablage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>

using namespace Qt::StringLiterals;

namespace bw {
namespace {

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A connection of its own on a database file, as another program would open it.
class Roh {
public:
    explicit Roh(const QString& pfad) : name_(u"Roh_%1"_s.arg(++zaehler_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name_);
        db.setDatabaseName(pfad);
        offen_ = db.open();
    }
    ~Roh() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    bool offen() const { return offen_; }
    // Runs statements in order; the first failing one's text, or empty.
    QString ausfuehren(const QStringList& anweisungen) {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        for (const QString& sql : anweisungen)
            if (!q.exec(sql)) return sql + u": "_s + q.lastError().text();
        return {};
    }
    // The first column of every row of a query, as texts joined by "|".
    QString abfragen(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        if (!q.exec(sql)) return u"Fehler: "_s + q.lastError().text();
        QStringList zeilen;
        while (q.next()) zeilen << q.value(0).toString();
        return zeilen.join(u'|');
    }

private:
    static inline int zaehler_ = 0;
    QString name_;
    bool offen_ = false;
};

class AblageTest : public ::testing::Test {
protected:
    QString pfad(const QString& name = u"Belegwerk.db"_s) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Values of every kind go in and come out again, per booking and apartment apart from each
// other, also after the database was closed; a key without a text removes its value.
TEST_F(AblageTest, WerteBleibenJeBezugGetrennt) {
    Ablage a;
    ASSERT_TRUE(a.oeffnen(pfad()).ok());
    EXPECT_TRUE(a.offen());
    EXPECT_EQ(a.pfad(), pfad());
    ASSERT_TRUE(
        a.einstellungen_aendern(u"Rechnung"_s, {{u"Name"_s, u"Anna Muster"_s}, {u"Fusszeile"_s, QString()}})
            .ok());
    ASSERT_TRUE(a.einstellungen_aendern(u"Kalender"_s, {{u"Name"_s, u"Belegung"_s}}).ok());
    const Buchungsbezug b1{4711, 1}, b2{4711, 2}, anderer{815, 1};
    ASSERT_TRUE(
        a.buchungswerte_aendern(b1, u"Meldeschein"_s, {{u"Land"_s, u"DE"_s}, {u"Personen"_s, u"2"_s}}).ok());
    ASSERT_TRUE(a.buchungswerte_aendern(b2, u"Meldeschein"_s, {{u"Land"_s, u"AT"_s}}).ok());
    ASSERT_TRUE(a.buchungswerte_aendern(anderer, u"Rechnung"_s, {{u"Nummer"_s, u"2026-17"_s}}).ok());
    ASSERT_TRUE(a.wohnungswerte_aendern(7, u"Ausstattung"_s, {{u"Betten"_s, u"4"_s}}).ok());
    // Overwritten in place, removed by a key without text; a key never set is no fault.
    ASSERT_TRUE(a.buchungswerte_aendern(b1, u"Meldeschein"_s,
                                        {{u"Land"_s, u"CH"_s}, {u"Personen"_s, {}}, {u"Nie"_s, {}}})
                    .ok());

    // A second store on another file at the same time has a connection of its own.
    Ablage zweite;
    ASSERT_TRUE(zweite.oeffnen(pfad(u"Zweite.db"_s)).ok());
    ASSERT_TRUE(zweite.einstellungen_aendern(u"Rechnung"_s, {{u"Name"_s, u"Berta"_s}}).ok());
    zweite.schliessen();
    EXPECT_FALSE(zweite.offen());

    a.schliessen();
    EXPECT_FALSE(a.offen());
    EXPECT_EQ(a.einstellungen(u"Rechnung"_s).grund, u"Die Datenbank ist nicht geöffnet."_s);
    ASSERT_TRUE(a.oeffnen(pfad()).ok());
    using Werte = QMap<QString, QString>;
    EXPECT_EQ(a.einstellungen(u"Rechnung"_s).wert,
              (Werte{{u"Fusszeile"_s, u""_s}, {u"Name"_s, u"Anna Muster"_s}}));
    EXPECT_EQ(a.einstellung(u"Kalender"_s, u"Name"_s).wert, u"Belegung"_s);
    // An empty value is there, a missing one is not.
    EXPECT_EQ(a.einstellung(u"Rechnung"_s, u"Fusszeile"_s).wert, u""_s);
    EXPECT_EQ(a.einstellung(u"Rechnung"_s, u"Steuernummer"_s).wert, std::nullopt);
    EXPECT_EQ(a.buchungswerte(b1, u"Meldeschein"_s).wert, (Werte{{u"Land"_s, u"CH"_s}}));
    EXPECT_EQ(a.buchungswerte(b2, u"Meldeschein"_s).wert, (Werte{{u"Land"_s, u"AT"_s}}));
    EXPECT_EQ(a.buchungswerte(anderer, u"Meldeschein"_s).wert, Werte{});
    EXPECT_EQ(a.buchungswerte(anderer, u"Rechnung"_s).wert, (Werte{{u"Nummer"_s, u"2026-17"_s}}));
    EXPECT_EQ(a.wohnungswerte(7, u"Ausstattung"_s).wert, (Werte{{u"Betten"_s, u"4"_s}}));
    EXPECT_EQ(a.wohnungswerte(8, u"Ausstattung"_s).wert, Werte{});
    a.schliessen();

    // What the file holds: the newest schema, the values in their tables and nothing twice.
    Roh roh(pfad());
    ASSERT_TRUE(roh.offen());
    EXPECT_EQ(roh.abfragen(u"PRAGMA user_version"_s), QString::number(Ablage_Schemaversion()));
    EXPECT_EQ(roh.abfragen(u"PRAGMA journal_mode"_s), u"wal"_s);
    EXPECT_EQ(roh.abfragen(u"SELECT gast_schluessel || '/' || buchung FROM buchungen ORDER BY 1"_s),
              u"4711/1|4711/2|815/1"_s);
    EXPECT_EQ(roh.abfragen(u"SELECT COUNT(*) FROM buchungswerte"_s), u"3"_s);
}

// A change is written whole or not at all: a fault found before writing and one the database
// reports in the middle leave every value as it was, with the reason.
TEST_F(AblageTest, AenderungGanzOderGarNicht) {
    Ablage a;
    ASSERT_TRUE(a.oeffnen(pfad()).ok());
    ASSERT_TRUE(a.einstellungen_aendern(u"Rechnung"_s, {{u"Name"_s, u"Alt"_s}}).ok());
    ASSERT_TRUE(a.buchungswerte_aendern({1, 1}, u"Meldeschein"_s, {{u"Land"_s, u"DE"_s}}).ok());
    {
        // The database refuses one key; the keys before it in the same change were written.
        Roh roh(pfad());
        ASSERT_EQ(
            roh.ausfuehren({u"CREATE TRIGGER sperre BEFORE INSERT ON einstellungen WHEN NEW.schluessel = "
                            u"'Sperre' BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END"_s,
                            u"CREATE TRIGGER sperre2 BEFORE INSERT ON buchungswerte WHEN NEW.schluessel = "
                            u"'Sperre' BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END"_s}),
            QString());
    }
    const QString lang(Ablage_Wertlaenge + 1, u'x');
    const QString langer_name(Ablage_Namenslaenge + 1, u'n');
    struct Fall {
        const char* fall;
        std::function<Ablage_Ergebnis()> aendern;
        QString grund;
    };
    const Fall faelle[] = {
        {"Wert zu lang",
         [&] {
             return a.einstellungen_aendern(u"Rechnung"_s, {{u"Name"_s, u"Neu"_s}, {u"Text"_s, lang}});
         },
         u"Der Wert zu „Text“ ist 4001 Zeichen lang; höchstens 4000 sind möglich."_s},
        {"leerer Schlüssel",
         [&] {
             return a.einstellungen_aendern(u"Rechnung"_s, {{u"Name"_s, u"Neu"_s}, {u" "_s, u"x"_s}});
         },
         u"Gruppe, Art und Schlüssel dürfen nicht leer sein."_s},
        {"leere Gruppe",
         [&] {
             return a.einstellungen_aendern(QString(), {{u"Name"_s, u"Neu"_s}});
         },
         u"Gruppe, Art und Schlüssel dürfen nicht leer sein."_s},
        {"Name zu lang",
         [&] {
             return a.buchungswerte_aendern({1, 1}, langer_name, {{u"Land"_s, u"AT"_s}});
         },
         u"Der Name „"_s + langer_name + u"“ ist länger als 64 Zeichen."_s},
        {"Buchung 0",
         [&] {
             return a.buchungswerte_aendern({1, 0}, u"Meldeschein"_s, {{u"Land"_s, u"AT"_s}});
         },
         u"Eine Buchung 0 gibt es nicht (1 bis 30)."_s},
        {"Buchung 31",
         [&] {
             return a.buchungswerte_aendern({1, 31}, u"Meldeschein"_s, {{u"Land"_s, u"AT"_s}});
         },
         u"Eine Buchung 31 gibt es nicht (1 bis 30)."_s},
        {"Datenbank lehnt ab",
         [&] {
             return a.einstellungen_aendern(u"Rechnung"_s, {{u"Name"_s, u"Neu"_s}, {u"Sperre"_s, u"x"_s}});
         },
         u"abgelehnt"_s},
        // The new booking row is taken back with the value that failed.
        {"Datenbank lehnt ab, neue Buchung",
         [&] {
             return a.buchungswerte_aendern({2, 5}, u"Meldeschein"_s,
                                            {{u"Land"_s, u"AT"_s}, {u"Sperre"_s, u"x"_s}});
         },
         u"abgelehnt"_s},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Ablage_Ergebnis e = f.aendern();
        EXPECT_FALSE(e.ok());
        EXPECT_EQ(e.grund, f.grund);
        EXPECT_EQ(e.pfad, pfad());
        EXPECT_EQ(a.einstellungen(u"Rechnung"_s).wert, (QMap<QString, QString>{{u"Name"_s, u"Alt"_s}}));
        EXPECT_EQ(a.buchungswerte({1, 1}, u"Meldeschein"_s).wert,
                  (QMap<QString, QString>{{u"Land"_s, u"DE"_s}}));
        EXPECT_EQ(a.buchungswerte({2, 5}, u"Meldeschein"_s).wert, (QMap<QString, QString>{}));
        const auto v = a.verwaiste({}, {});
        ASSERT_TRUE(v.ok());
        EXPECT_EQ(v.wert.buchungen, (std::vector<Buchungsbezug>{{1, 1}}));
    }
    // The store goes on working after each refusal.
    EXPECT_TRUE(a.einstellungen_aendern(u"Rechnung"_s, {{u"Name"_s, u"Neu"_s}}).ok());
    EXPECT_EQ(a.einstellung(u"Rechnung"_s, u"Name"_s).wert, u"Neu"_s);
}

// Rows of guests and apartments the record files no longer hold are told, not removed; only
// an explicit removal takes a booking or apartment with all its values.
TEST_F(AblageTest, VerwaisteWerdenGemeldetUndNurAufWunschEntfernt) {
    Ablage a;
    ASSERT_TRUE(a.oeffnen(pfad()).ok());
    for (const Buchungsbezug& b : {Buchungsbezug{30, 2}, Buchungsbezug{10, 1}, Buchungsbezug{20, 3},
                                   Buchungsbezug{10, 4}, Buchungsbezug{30, 1}})
        ASSERT_TRUE(
            a.buchungswerte_aendern(b, u"Meldeschein"_s, {{u"Land"_s, u"DE"_s}, {u"Nr"_s, u"1"_s}}).ok());
    for (qint32 fewo : {9, 5, 7})
        ASSERT_TRUE(a.wohnungswerte_aendern(fewo, u"Ausstattung"_s, {{u"Betten"_s, u"2"_s}}).ok());

    const auto v = a.verwaiste({20, 99}, {7});
    ASSERT_TRUE(v.ok()) << v.grund.toStdString();
    EXPECT_EQ(v.wert.buchungen, (std::vector<Buchungsbezug>{{10, 1}, {10, 4}, {30, 1}, {30, 2}}));
    EXPECT_EQ(v.wert.wohnungen, (std::vector<qint32>{5, 9}));
    EXPECT_TRUE(a.verwaiste({10, 20, 30}, {5, 7, 9}).wert.leer());
    // Telling did not remove anything.
    EXPECT_EQ(a.buchungswerte({10, 4}, u"Meldeschein"_s).wert.size(), 2);
    EXPECT_EQ(a.wohnungswerte(5, u"Ausstattung"_s).wert.size(), 1);

    // Removing one booking takes its values along (foreign keys are on) and nothing else.
    ASSERT_TRUE(a.buchung_entfernen({10, 4}).ok());
    ASSERT_TRUE(a.wohnung_entfernen(5).ok());
    EXPECT_TRUE(a.buchungswerte({10, 4}, u"Meldeschein"_s).wert.isEmpty());
    EXPECT_EQ(a.buchungswerte({10, 1}, u"Meldeschein"_s).wert.size(), 2);
    const auto danach = a.verwaiste({20}, {7});
    EXPECT_EQ(danach.wert.buchungen, (std::vector<Buchungsbezug>{{10, 1}, {30, 1}, {30, 2}}));
    EXPECT_EQ(danach.wert.wohnungen, (std::vector<qint32>{9}));
    a.schliessen();
    Roh roh(pfad());
    EXPECT_EQ(roh.abfragen(u"SELECT COUNT(*) FROM buchungswerte"_s), u"8"_s);
    EXPECT_EQ(roh.abfragen(u"SELECT COUNT(*) FROM wohnungswerte"_s), u"2"_s);
}

// The tables of version 1 as a program of that version left them, with rows.
const QStringList Version_1 = {
    u"CREATE TABLE einstellungen (gruppe VARCHAR(64) NOT NULL, schluessel VARCHAR(64) NOT NULL, "
    u"wert VARCHAR(4000) NOT NULL, PRIMARY KEY (gruppe, schluessel))"_s,
    u"CREATE TABLE buchungswerte (gast_schluessel INTEGER NOT NULL, buchung INTEGER NOT NULL, "
    u"art VARCHAR(64) NOT NULL, schluessel VARCHAR(64) NOT NULL, wert VARCHAR(4000) NOT NULL, "
    u"PRIMARY KEY (gast_schluessel, buchung, art, schluessel))"_s,
    u"INSERT INTO einstellungen VALUES ('Rechnung', 'Name', 'Anna Muster')"_s,
    u"INSERT INTO einstellungen VALUES ('Rechnung', 'Ort', 'Kiel')"_s,
    u"INSERT INTO buchungswerte VALUES (4711, 1, 'Meldeschein', 'Land', 'DE')"_s,
    u"INSERT INTO buchungswerte VALUES (4711, 1, 'Meldeschein', 'Personen', '3')"_s,
    u"INSERT INTO buchungswerte VALUES (4711, 2, 'Meldeschein', 'Land', 'NL')"_s,
    u"INSERT INTO buchungswerte VALUES (815, 30, 'Rechnung', 'Nummer', '2025-3')"_s,
    u"PRAGMA user_version = 1"_s,
};

// An old database is brought to the current schema and keeps every row.
TEST_F(AblageTest, AlteDatenbankWirdMitIhrenZeilenMigriert) {
    {
        Roh roh(pfad());
        ASSERT_EQ(roh.ausfuehren(Version_1), QString());
    }
    Ablage a;
    const Ablage_Ergebnis e = a.oeffnen(pfad());
    ASSERT_TRUE(e.ok()) << e.grund.toStdString();
    using Werte = QMap<QString, QString>;
    EXPECT_EQ(a.einstellungen(u"Rechnung"_s).wert,
              (Werte{{u"Name"_s, u"Anna Muster"_s}, {u"Ort"_s, u"Kiel"_s}}));
    EXPECT_EQ(a.buchungswerte({4711, 1}, u"Meldeschein"_s).wert,
              (Werte{{u"Land"_s, u"DE"_s}, {u"Personen"_s, u"3"_s}}));
    EXPECT_EQ(a.buchungswerte({4711, 2}, u"Meldeschein"_s).wert, (Werte{{u"Land"_s, u"NL"_s}}));
    EXPECT_EQ(a.buchungswerte({815, 30}, u"Rechnung"_s).wert, (Werte{{u"Nummer"_s, u"2025-3"_s}}));
    // The old values have their bookings now: they are told when the guest is gone, and
    // removed with them.
    EXPECT_EQ(a.verwaiste({815}, {}).wert.buchungen, (std::vector<Buchungsbezug>{{4711, 1}, {4711, 2}}));
    ASSERT_TRUE(a.buchung_entfernen({4711, 1}).ok());
    EXPECT_TRUE(a.buchungswerte({4711, 1}, u"Meldeschein"_s).wert.isEmpty());
    // The tables of the new version are there.
    ASSERT_TRUE(a.wohnungswerte_aendern(3, u"Ausstattung"_s, {{u"Betten"_s, u"5"_s}}).ok());
    a.schliessen();
    Roh roh(pfad());
    EXPECT_EQ(roh.abfragen(u"PRAGMA user_version"_s), QString::number(Ablage_Schemaversion()));
    EXPECT_EQ(roh.abfragen(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s),
              u"buchungen|buchungswerte|einstellungen|wohnungen|wohnungswerte"_s);
}

// A migration that fails is taken back whole: the file keeps version 1 and its rows.
TEST_F(AblageTest, GescheiterteMigrationLaesstDieAlteVersion) {
    {
        Roh roh(pfad());
        // Slot 0 does not exist; version 2 checks the slot.
        ASSERT_EQ(
            roh.ausfuehren(QStringList(Version_1)
                           << u"INSERT INTO buchungswerte VALUES (9, 0, 'Meldeschein', 'Land', 'DE')"_s),
            QString());
    }
    Ablage a;
    const Ablage_Ergebnis e = a.oeffnen(pfad());
    EXPECT_FALSE(a.offen());
    EXPECT_TRUE(e.grund.startsWith(
        u"Die Datenbank konnte nicht auf Version 2 gebracht werden: CHECK constraint failed"_s))
        << e.grund.toStdString();
    Roh roh(pfad());
    EXPECT_EQ(roh.abfragen(u"PRAGMA user_version"_s), u"1"_s);
    EXPECT_EQ(roh.abfragen(u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s),
              u"buchungswerte|einstellungen"_s);
    EXPECT_EQ(roh.abfragen(u"SELECT COUNT(*) FROM buchungswerte"_s), u"5"_s);
}

// A database that cannot be used is told with the reason; nothing is written into a file that
// lies there, and the store stays closed.
TEST_F(AblageTest, NichtNutzbareDatenbankWirdMitGrundGemeldet) {
    // A sound database with enough rows to span several pages, as the damaged cases' start.
    const QString gesund = pfad(u"gesund.db"_s);
    {
        Ablage a;
        ASSERT_TRUE(a.oeffnen(gesund).ok());
        Ablage_Aenderungen viele;
        for (int i = 0; i < 400; ++i)
            viele.insert(u"Schlüssel %1"_s.arg(i), u"Wert %1 mit etwas Text"_s.arg(i));
        ASSERT_TRUE(a.einstellungen_aendern(u"Gruppe"_s, viele).ok());
    }
    const QByteArray bytes = Lesen(gesund);
    ASSERT_GT(bytes.size(), 8 * 4096);
    const QString ziel = pfad(u"ziel/Belegwerk.db"_s);
    const QString ziel_verzeichnis = pfad(u"ziel"_s);

    struct Fall {
        const char* fall;
        std::function<bool()> anlegen;  // false: not possible for this user
        QString grund;                  // the reason, or its beginning when it ends with "…"
        bool datei_bleibt;              // a file lies at the path and must keep its bytes
    };
    const Fall faelle[] = {
        {"Verzeichnis an ihrer Stelle", [&] { return QDir().mkpath(ziel); },
         u"Der Pfad ist ein Verzeichnis, keine Datei."_s, false},
        {"Verzeichnis fehlt", [&] { return true; },
         u"Im Verzeichnis "_s + ziel_verzeichnis + u" kann nicht geschrieben werden: "_s + u"…"_s, false},
        {"Datei statt Verzeichnis", [&] { return Schreiben(ziel_verzeichnis, "x"); },
         u"Im Verzeichnis "_s + ziel_verzeichnis + u" kann nicht geschrieben werden: "_s + u"…"_s, false},
        // Root may write anywhere.
        {"schreibgeschütztes Verzeichnis",
         [&] {
             return ::geteuid() != 0 && QDir().mkpath(ziel_verzeichnis) && Schreiben(ziel, bytes) &&
                    QFile::setPermissions(ziel_verzeichnis, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         },
         u"Im Verzeichnis "_s + ziel_verzeichnis + u" kann nicht geschrieben werden: "_s + u"…"_s, true},
        {"keine Datenbank",
         [&] { return QDir().mkpath(ziel_verzeichnis) && Schreiben(ziel, QByteArray(9000, 'a')); },
         u"Die Datei ist keine lesbare Datenbank: file is not a database"_s, true},
        {"abgeschnitten",
         [&] { return QDir().mkpath(ziel_verzeichnis) && Schreiben(ziel, bytes.left(bytes.size() / 2)); },
         u"Die Datei ist keine lesbare Datenbank: database disk image is malformed"_s, true},
        {"zerstörte Seiten",
         [&] {
             QByteArray b = bytes;
             for (qsizetype i = 3 * 4096 - 600; i < 3 * 4096 - 10; ++i) b[i] = 0;
             return QDir().mkpath(ziel_verzeichnis) && Schreiben(ziel, b);
         },
         u"Die Datenbank ist beschädigt: …"_s, true},
        {"neuere Version",
         [&] {
             if (!QDir().mkpath(ziel_verzeichnis) || !Schreiben(ziel, bytes)) return false;
             Roh roh(ziel);
             return roh.ausfuehren({u"PRAGMA user_version = %1"_s.arg(Ablage_Schemaversion() + 1)}).isEmpty();
         },
         u"Die Datenbank hat die Version %1; dieses Programm kennt Versionen bis %2 und lässt sie unverändert."_s
             .arg(Ablage_Schemaversion() + 1)
             .arg(Ablage_Schemaversion()),
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fall);
        QFile::setPermissions(ziel_verzeichnis,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::remove(ziel_verzeichnis);
        QDir(ziel_verzeichnis).removeRecursively();
        if (!f.anlegen()) {
            std::printf("%s: für diesen Benutzer nicht prüfbar\n", f.fall);
            continue;
        }
        const QByteArray vorher = Lesen(ziel);
        Ablage a;
        const Ablage_Ergebnis e = a.oeffnen(ziel);
        EXPECT_FALSE(e.ok());
        EXPECT_EQ(e.pfad, ziel);
        EXPECT_FALSE(a.offen());
        if (f.grund.endsWith(u'…')) {
            EXPECT_TRUE(e.grund.startsWith(f.grund.chopped(1))) << e.grund.toStdString();
            EXPECT_GT(e.grund.size(), f.grund.size()) << "a reason follows";
        } else {
            EXPECT_EQ(e.grund, f.grund);
        }
        if (f.datei_bleibt) {
            EXPECT_EQ(Lesen(ziel), vorher);
            EXPECT_FALSE(QFile::exists(ziel + u"-wal"_s));
        }
        // Another database opens as before.
        Ablage andere;
        EXPECT_TRUE(andere.oeffnen(gesund).ok());
    }
    QFile::setPermissions(ziel_verzeichnis,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
}  // namespace bw
