/*
 * Tests the `pruefen` command, which checks the file set and reports each finding as "path: text"
 * on standard output. The main table writes a fresh fixture for each case and damages one file. It
 * then expects one exact finding line (or the clean message), the case's exit code, an empty error
 * output, an unchanged drive and no use of the messages interface. Further tests cover a record
 * count above the storage limit, an empty drive, and a settings file that points the data to
 * another directory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>
#include <functional>

#include "cli/cli_dateisatz.h"
#include "cli/dateisatz_pruefung.h"
#include "cli/kommandozeile.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "support/test_umgebung.h"

namespace bw {
namespace {

using namespace Qt::StringLiterals;

// Appends raw bytes to a host file and checks that all of them were written. A failing assert ends
// only this helper, not the calling test.
void Anhaengen(const QString& host, const QByteArray& bytes) {
    QFile f(host);
    ASSERT_TRUE(f.open(QIODevice::Append));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct Schadensfall {
    const char* name;
    // Runs on the freshly written fixture before the check.
    std::function<void(const test::Testumgebung&)> beschaedigen;
    int ausgang;
    QString datei;                                           // Windows path the finding names
    // Null means a clean set is expected. The environment is passed in because some texts contain
    // a reason the platform reports.
    std::function<QString(const test::Testumgebung&)> text;  // the finding
};

TEST(Pruefen, findet_jeden_Schaden_einer_Tabelle_kleiner_Dateisaetze_ohne_etwas_zu_schreiben) {
    const Schadensfall faelle[] = {
        {"sauber", [](const test::Testumgebung&) {}, Ausgang_in_Ordnung, {}, nullptr},
        {"Gastdatei mit unvollständigem Satz",
         [](const test::Testumgebung& t) { Anhaengen(t.host(test::Gast_Pfad()), QByteArray(100, 'x')); }, 1,
         test::Gast_Pfad(),
         [](const test::Testumgebung&) {
             // The fixture guest file holds the header and three guests, 4 × 20064 = 80256 bytes,
             // so 100 extra bytes give 80356.
             return u"Die Dateilänge (80356 Bytes) ist kein Vielfaches der Satzgröße (20064 Bytes): hinter 4 "
                    "ganzen Datensätzen folgt ein unvollständiger Datensatz von 100 Bytes."_s;
         }},
        {"falscher Kopfsatz",
         [](const test::Testumgebung& t) {
             // Replaces the header with an ordinary guest record of key 5 and keeps every record
             // from the second one on.
             test::Datei_schreiben(
                 t.host(test::Gast_Pfad()),
                 test::Gastsatz(0, 5, u"Kopf"_s) + test::Gastdatei_Bytes().mid(Satzgroesse_Gast));
         },
         1, test::Gast_Pfad(),
         [](const test::Testumgebung&) {
             return u"Der erste Datensatz ist kein gültiger Kopfsatz (erwartet: Schlüssel 1234567 und "
                    u"„GastFile "
                    "Vers. 5.3.01“)."_s;
         }},
        {"doppelter Gastschlüssel",
         [](const test::Testumgebung& t) {
             // Record 4 repeats key 21 from record 1, and the finding names both record numbers.
             Anhaengen(t.host(test::Gast_Pfad()), test::Gastsatz(4, 21, u"Zweiter"_s));
         },
         1, test::Gast_Pfad(),
         [](const test::Testumgebung&) {
             return u"Der Schlüssel 21 kommt mehrfach vor: Datensätze 1 und 4."_s;
         }},
        {"Buchung einer fehlenden Ferienwohnung",
         [](const test::Testumgebung& t) {
             // Only apartments 11 and 12 exist, so slot 3's booking of apartment 99 has no match.
             Anhaengen(t.host(test::Gast_Pfad()),
                       test::Gast_mit_Buchungen(4, 24, u"Weit"_s, {},
                                                {{3, 99, QDate(2026, 7, 1), QDate(2026, 7, 3)}}));
         },
         1, test::Gast_Pfad(),
         [](const test::Testumgebung&) {
             return u"Gast 24, Buchung 3: die gebuchte Ferienwohnung 99 fehlt in der Ferienwohnungendatei."_s;
         }},
        {"Ferienwohnungsdatei mit unvollständigem Satz",
         [](const test::Testumgebung& t) { Anhaengen(t.host(test::Fewo_Pfad()), QByteArray(7, '\0')); }, 1,
         test::Fewo_Pfad(),
         [](const test::Testumgebung&) {
             // The header plus two apartments gives 3 whole records, followed by the 7 added
             // bytes.
             return u"Die Dateilänge (%1 Bytes) ist kein Vielfaches der Satzgröße (%2 Bytes): hinter 3 "
                    u"ganzen "
                    "Datensätzen folgt ein unvollständiger Datensatz von 7 Bytes."_s
                        .arg(3 * Satzgroesse_Fewo + 7)
                        .arg(Satzgroesse_Fewo);
         }},
        {"doppelter Wohnungsschlüssel",
         [](const test::Testumgebung& t) {
             // Record 3 repeats key 12 of record 2.
             Anhaengen(t.host(test::Fewo_Pfad()), test::Fewosatz(3, 12, u"Haus"_s, u"Doppelt"_s));
         },
         1, test::Fewo_Pfad(),
         [](const test::Testumgebung&) {
             return u"Der Schlüssel 12 kommt mehrfach vor: Datensätze 2 und 3."_s;
         }},
        {"fehlende Gastdatei", [](const test::Testumgebung& t) { QFile::remove(t.host(test::Gast_Pfad())); },
         Ausgang_nicht_lesbar, test::Gast_Pfad(),
         [](const test::Testumgebung&) { return u"Die „Gastdatei“ wurde nicht gefunden."_s; }},
        {"Verzeichnis statt Gastdatei",
         [](const test::Testumgebung& t) {
             QFile::remove(t.host(test::Gast_Pfad()));
             // A directory where the guest file should be is a read failure, not a content
             // finding.
             QDir().mkpath(t.host(test::Gast_Pfad()));
         },
         Ausgang_nicht_lesbar, test::Gast_Pfad(),
         [](const test::Testumgebung& t) {
             QString grund;
             // The reason comes from `Regulaere_Datei` itself, so the expected text does not
             // depend on the platform's wording.
             EXPECT_FALSE(Regulaere_Datei(t.host(test::Gast_Pfad()), &grund));
             EXPECT_FALSE(grund.isEmpty());
             return u"Die Datei kann nicht gelesen werden: "_s + grund;
         }},
        {"Ferienkopf mit Jahr",
         [](const test::Testumgebung& t) {
             auto f = std::make_unique<HolyDay_DatRec_Typ>();
             Kopfsatz_bilden(*f);
             // A header with a year is rejected, because the header must carry neither a year nor
             // a group.
             f->DatRec_Key.Jahr_Ist = 2026;
             test::Datei_schreiben(t.host(test::Ferien_Pfad()), test::Bytes(*f));
         },
         1, test::Ferien_Pfad(),
         [](const test::Testumgebung&) {
             return u"Der erste Datensatz ist kein gültiger Kopfsatz (erwartet: kein Jahr und keine Gruppe)."_s;
         }},
        {"kurze Druckerdatei",
         [](const test::Testumgebung& t) {
             // The printer file must be exactly one record long, and 10 bytes are reported against
             // `Satzgroesse_Drucker`.
             test::Datei_schreiben(t.host(test::Drucker_Pfad()), QByteArray(10, 1));
         },
         1, test::Drucker_Pfad(),
         [](const test::Testumgebung&) {
             return u"Die Datei ist 10 statt %1 Bytes lang."_s.arg(Satzgroesse_Drucker);
         }},
        {"Verzeichnis statt Protokoll",
         [](const test::Testumgebung& t) {
             // The protocol file is also checked for being a regular file.
             QFile::remove(t.host(Protokoll_Pfad()));
             QDir().mkpath(t.host(Protokoll_Pfad()));
         },
         Ausgang_nicht_lesbar, Protokoll_Pfad(),
         [](const test::Testumgebung& t) {
             QString grund;
             Regulaere_Datei(t.host(Protokoll_Pfad()), &grund);
             return u"Die Datei kann nicht gelesen werden: "_s + grund;
         }},
        {"ungültiger gespeicherter Dateiname",
         [](const test::Testumgebung& t) {
             auto s = std::make_unique<System_File_Rec_Typ>();
             QByteArray bytes = test::Vorgabensatz();
             // Starts from the fixture's settings record, so only the stored guest file name
             // differs.
             std::memcpy(s.get(), bytes.constData(), sizeof *s);
             s->Datei.Gast_File_Name.setzen(u"x/y"_s);
             test::Datei_schreiben(t.host(test::System_Pfad()), test::Bytes(*s));
         },
         1, test::System_Pfad(),
         [](const test::Testumgebung&) {
             // The finding says the invalid stored name is replaced by the default name.
             return u"Der gespeicherte Pfad bzw. Dateiname „x/y“ ist ungültig; es gilt „BKundenFile“."_s;
         }},
    };
    for (const Schadensfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A fresh environment for each case, so no damage carries over to the next.
        test::Testumgebung t;
        test::Dateisatz_anlegen(t);
        fall.beschaedigen(t);
        // The snapshot comes after the damage, so only writes by `pruefen` would show up.
        const auto vorher = test::Laufwerksinhalt(t);

        const test::Lauf lauf = test::Ausfuehren({u"pruefen"_s});

        EXPECT_EQ(lauf.ausgang, fall.ausgang);
        // Exactly one finding line is expected: the Windows path made readable by
        // `Pfad_fuer_Meldung`, ": ", and the text.
        if (fall.text)
            EXPECT_EQ(lauf.aus, Pfad_fuer_Meldung(fall.datei) + u": "_s + fall.text(t) + u'\n');
        else
            EXPECT_EQ(lauf.aus, u"Keine Fehler im Dateisatz gefunden.\n"_s);
        EXPECT_EQ(lauf.fehler, QString());
        EXPECT_EQ(test::Laufwerksinhalt(t), vorher);
        // The messages interface is never asked.
        EXPECT_TRUE(t.meldungen.eintraege.isEmpty());
    }
}

TEST(Pruefen, nennt_mehr_Saetze_als_die_Speicherschicht_verwaltet) {
    test::Testumgebung t;
    test::Dateisatz_anlegen(t);
    // Behind the header only zeros, left as a hole in the file: nothing but the count is read.
    QFile ferien(t.host(test::Ferien_Pfad()));
    // One record more than the limit: the message reports 65536 records against at most 65535.
    ASSERT_TRUE(ferien.resize(qint64(Satzgroesse_Ferien) * (Hoechste_Satzanzahl + 1)));
    const test::Lauf lauf = test::Ausfuehren({u"pruefen"_s});
    EXPECT_EQ(lauf.ausgang, Ausgang_Schaden);
    EXPECT_EQ(lauf.aus,
              Pfad_fuer_Meldung(test::Ferien_Pfad()) +
                  u": Die Datei enthält 65536 Datensätze, mehr als Belegwerk verwalten kann (höchstens "
                  "65535).\n"_s);
}

TEST(Pruefen, nennt_jede_Datei_eines_leeren_Laufwerks_und_legt_keine_an) {
    test::Testumgebung t;
    // On an empty drive, five files are reported, each as a read failure.
    const test::Lauf lauf = test::Ausfuehren({u"pruefen"_s});
    EXPECT_EQ(lauf.ausgang, Ausgang_nicht_lesbar);
    const QStringList zeilen = lauf.aus.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 5) << lauf.aus.toStdString();
    EXPECT_EQ(zeilen[0],
              Pfad_fuer_Meldung(test::System_Pfad()) +
                  u": Die „Organisationsdatei“ wurde nicht gefunden. Es gelten die Standardvorgaben."_s);
    // The fourth line names the holiday file and says it is created on the next start. The check
    // itself creates nothing, as the empty drive below shows.
    EXPECT_EQ(zeilen[3], Pfad_fuer_Meldung(test::Ferien_Pfad()) +
                             u": Die „Termin- u. Feriendatei“ wurde nicht gefunden. Belegwerk legt sie beim "
                             "nächsten Start an."_s);
    EXPECT_TRUE(test::Laufwerksinhalt(t).isEmpty());
}

TEST(Pruefen, folgt_einer_anderen_Vorgabendatei_und_ihrem_Dateisatz) {
    test::Testumgebung t;
    test::Dateisatz_anlegen(t);
    // The data lies in another directory, named by a settings file outside the system directory.
    const QString anders = u"C:\\Anderswo\\Daten"_s;
    QDir().mkpath(t.host(anders));
    for (const QString& pfad : {test::Gast_Pfad(), test::Fewo_Pfad()})
        ASSERT_TRUE(QFile::rename(t.host(pfad), t.host(anders + pfad.mid(pfad.lastIndexOf(u'\\')))));
    auto s = std::make_unique<System_File_Rec_Typ>();
    const QByteArray bytes = test::Vorgabensatz();
    std::memcpy(s.get(), bytes.constData(), sizeof *s);
    s->Datei.Gast_File_Pfad.setzen(anders);
    s->Datei.Fewo_File_Pfad.setzen(anders);
    // The alternative settings file lies at a host path in the drive root, outside the system
    // directory, and `--vorgaben` takes that path as given.
    const QString vorgaben = t.wurzel() + u"/eigene_vorgaben.bwkS7"_s;
    test::Datei_schreiben(vorgaben, test::Bytes(*s));

    // With `--vorgaben` the guest and apartment files are looked up in the directory that file
    // names, and the set is clean.
    const test::Lauf mit = test::Ausfuehren({u"pruefen"_s, u"--vorgaben"_s, vorgaben});
    EXPECT_EQ(mit.ausgang, Ausgang_in_Ordnung) << mit.aus.toStdString();

    // The main program's settings file still names the default directory, where nothing is left.
    const test::Lauf ohne = test::Ausfuehren({u"pruefen"_s});
    EXPECT_EQ(ohne.ausgang, Ausgang_nicht_lesbar);
    EXPECT_TRUE(ohne.aus.contains(Pfad_fuer_Meldung(test::Gast_Pfad()) +
                                  u": Die „Gastdatei“ wurde nicht gefunden."_s));
}

}  // namespace
}  // namespace bw
