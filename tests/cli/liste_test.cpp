/*
 * Tests the `liste` command, which prints the bookings of a date period as semicolon-separated
 * lines, together with the argument errors, the help text and the message interface that works
 * without windows. Most tests write the fixture file set into a `Testumgebung`, take a snapshot of
 * the drive with `Laufwerksinhalt`, and run `Kommandozeile_ausfuehren` in-process through
 * `Ausfuehren`. They then compare the exit code, both output texts and the drive afterwards, which
 * shows that nothing beyond an asked-for target file was written. The last test starts the built
 * program as a separate process. `Im_Zeitraum` and `Csv_Feld` are also checked directly, each
 * against a table of cases.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "cli/buchungsliste.h"
#include "cli/cli_dateisatz.h"
#include "cli/cli_meldungen.h"
#include "cli/kommandozeile.h"
#include "platform/laufwerk.h"
#include "platform/uhr.h"
#include "support/test_umgebung.h"

namespace bw {
namespace {

using namespace Qt::StringLiterals;

// Turns a calendar date into the day number (`Tageszahl`) that bookings store and `Im_Zeitraum`
// compares, so the cases below can be written as dates.
double Tag(int j, int m, int t) { return Tageszahl(QDate(j, m, t)); }

TEST(Buchungsliste, eine_Buchung_gehoert_zum_Zeitraum_wenn_eine_ihrer_Naechte_darin_liegt) {
    // Period 10.06. to 12.06.2026, both days included.
    struct Fall {
        const char* name;
        // Day numbers; a fractional part stands for a time of day.
        double anreise, abreise;
        bool drin;
    } const faelle[] = {
        {"Abreise am ersten Tag", Tag(2026, 6, 5), Tag(2026, 6, 10), false},
        {"letzte Nacht am ersten Tag", Tag(2026, 6, 5), Tag(2026, 6, 11), true},
        {"Anreise am letzten Tag", Tag(2026, 6, 12), Tag(2026, 6, 14), true},
        {"Anreise am Tag danach", Tag(2026, 6, 13), Tag(2026, 6, 14), false},
        {"umschließt den Zeitraum", Tag(2026, 6, 1), Tag(2026, 6, 30), true},
        {"Uhrzeit im Datum zählt nicht", Tag(2026, 6, 12) + 0.75, Tag(2026, 6, 14) + 0.4, true},
        {"ohne Nacht am letzten Tag", Tag(2026, 6, 12), Tag(2026, 6, 12), true},
        {"ohne Nacht am Tag davor", Tag(2026, 6, 9), Tag(2026, 6, 9), false},
    };
    // The table gives the rule. The nights run from arrival up to the day before departure, and a
    // booking counts if one of them falls in 10 to 12 June. Arriving 5th and leaving 10th gives
    // nights 5 to 9, so it is out; leaving 11th adds the night of the 10th, so it is in. A stay
    // without a night counts by its arrival day: the 12th is in and the 9th is out.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Im_Zeitraum(f.anreise, f.abreise, Tag(2026, 6, 10), Tag(2026, 6, 12)), f.drin);
    }
}

TEST(Buchungsliste, setzt_Felder_mit_Trennzeichen_Anfuehrungszeichen_oder_Umbruch_in_Anfuehrungszeichen) {
    // A field is quoted only if it holds a semicolon, a double quote or a line break, and inner
    // quotes are doubled. A comma stays bare because the separator is the semicolon, and a null
    // string stays null.
    const std::pair<QString, QString> faelle[] = {
        {u"Meier"_s, u"Meier"_s},
        {u"Meier; Sohn"_s, u"\"Meier; Sohn\""_s},
        {u"Bert \"B\""_s, u"\"Bert \"\"B\"\"\""_s},
        {u"a\r\nb"_s, u"\"a\r\nb\""_s},
        {u"a,b"_s, u"a,b"_s},
        {QString(), QString()},
    };
    for (const auto& [text, feld] : faelle) EXPECT_EQ(Csv_Feld(text), feld) << text.toStdString();
}

TEST(Buchungsliste, listet_die_Buchungen_des_Zeitraums_nach_Anreise_und_liest_nur) {
    test::Testumgebung t;
    test::Dateisatz_anlegen(t);
    const auto vorher = test::Laufwerksinhalt(t);

    const test::Lauf juni =
        test::Ausfuehren({u"liste"_s, u"--von"_s, u"01.06.2026"_s, u"--bis"_s, u"30.06.2026"_s});
    EXPECT_EQ(juni.ausgang, Ausgang_in_Ordnung);
    EXPECT_EQ(juni.fehler, QString());
    // The expected rows are sorted by arrival (1st, 5th, 10th), not by guest. Status 1, 2 and 0
    // print as reserviert, storniert and gebucht. Personen adds adults and children (2+1=3, 3+0=3,
    // 1+0=1). Miete uses a decimal comma and a thousands dot, so 1234.5 prints as 1.234,50.
    EXPECT_EQ(
        juni.aus,
        u"Gastschlüssel;Name;Vorname;Buchung;Wohnungsschlüssel;Haus;Wohnung;Anreise;Abreise;Status;"
        u"Personen;Miete\n"
        "21;\"Meier; Sohn\";Anna;1;11;Haus Düne;Möwe;01.06.2026;08.06.2026;reserviert;3;700,50\n"
        "22;Schulz;\"Bernd \"\"Bert\"\"\";1;12;Haus Düne;Kranich;05.06.2026;09.06.2026;storniert;3;1.234,50\n"
        "21;\"Meier; Sohn\";Anna;2;11;Haus Düne;Möwe;10.06.2026;12.06.2026;gebucht;1;120,00\n"_s);

    // Departure on the first day is left out, arrival on the last day is in.
    const test::Lauf rand =
        test::Ausfuehren({u"liste"_s, u"--von"_s, u"08.06.2026"_s, u"--bis"_s, u"10.06.2026"_s});
    // In the period 8 to 10 June, Meier's first booking leaves on the 8th and drops out. Schulz
    // (5th to 9th) and Meier's second booking (arrival on the 10th) stay, so there are three lines
    // with the header.
    EXPECT_EQ(rand.ausgang, Ausgang_in_Ordnung);
    const QStringList zeilen = rand.aus.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[1].startsWith(u"22;Schulz;"_s));
    EXPECT_TRUE(zeilen[2].startsWith(u"21;\"Meier; Sohn\";Anna;2;"_s));

    // Listing changed no file and recorded nothing through the messages interface.
    EXPECT_EQ(test::Laufwerksinhalt(t), vorher);
    EXPECT_TRUE(t.meldungen.eintraege.isEmpty());
}

TEST(Buchungsliste, nennt_eine_fehlende_Wohnung_und_schreibt_nur_die_verlangte_Datei) {
    test::Testumgebung t;
    test::Dateisatz_anlegen(t);
    {
        QFile f(t.host(test::Gast_Pfad()));
        ASSERT_TRUE(f.open(QIODevice::Append));
        // Guest 24 has no first name and one booking of apartment 99, which the apartment file
        // lacks, with status 9 and the default 2 adults, 0 children and rent 0.
        f.write(test::Gast_mit_Buchungen(4, 24, u"Weit"_s, {},
                                         {{1, 99, QDate(2026, 7, 1), QDate(2026, 7, 3), 9}}));
    }
    auto vorher = test::Laufwerksinhalt(t);
    // A Windows-style path: the command gets this form, and `t.host` maps it to the real location
    // in the test.
    const QString ziel = u"C:\\Ausgabe\\juli.csv"_s;
    QDir().mkpath(t.host(u"C:\\Ausgabe"_s));
    // The directory is made by the test, not by the command, so it goes into the snapshot by hand.
    vorher.insert(t.host(u"C:\\Ausgabe"_s), {});

    const test::Lauf lauf = test::Ausfuehren(
        {u"liste"_s, u"--von"_s, u"1.7.2026"_s, u"--bis"_s, u"31.7.2026"_s, u"--datei"_s, ziel});
    EXPECT_EQ(lauf.ausgang, Ausgang_in_Ordnung);
    // With `--datei` the list goes only to the file, and standard output stays empty.
    EXPECT_EQ(lauf.aus, QString());
    const QByteArray csv = test::Datei_lesen(t.host(ziel));
    // A missing apartment gives "?" as the house and a not-found text in place of the apartment
    // name. Unknown status 9 prints as "- Ungültig -", and persons 2 and rent 0,00 come from the
    // defaults.
    EXPECT_TRUE(csv.endsWith(
        u"\n24;Weit;;1;99;?;Ferienwohnung Nr. 99 nicht gefunden;01.07.2026;03.07.2026;- Ungültig -;2;0,00\n"_s
            .toUtf8()))
        << csv.toStdString();
    auto nachher = test::Laufwerksinhalt(t);
    // Without the one written target, the drive must match the snapshot, so no other file or
    // directory appeared.
    nachher.remove(t.host(ziel));
    EXPECT_EQ(nachher, vorher);
}

TEST(Buchungsliste, meldet_fehlende_Gastdatei_falsche_Aufrufe_und_nicht_schreibbares_Ziel) {
    test::Testumgebung t;
    test::Dateisatz_anlegen(t);
    struct Fall {
        const char* name;
        QStringList argumente;
        int ausgang;
        QString fehler;  // the first line of the error output
    } const faelle[] = {
        {"ohne Zeitraum",
         {u"liste"_s, u"--von"_s, u"1.6.2026"_s},
         Ausgang_Aufruf,
         u"„liste“ braucht --von und --bis."_s},
        {"kein Datum",
         {u"liste"_s, u"--von"_s, u"32.6.2026"_s, u"--bis"_s, u"1.7.2026"_s},
         Ausgang_Aufruf,
         u"„32.6.2026“ ist kein gültiges Datum."_s},
        {"Ende vor Beginn",
         {u"liste"_s, u"--von"_s, u"2.6.2026"_s, u"--bis"_s, u"1.6.2026"_s},
         Ausgang_Aufruf,
         u"Das Ende des Zeitraums liegt vor seinem Beginn."_s},
        {"unbekannte Angabe",
         {u"liste"_s, u"--farbe"_s, u"rot"_s},
         Ausgang_Aufruf,
         u"Unbekannte Angabe „--farbe“."_s},
        {"Wert fehlt", {u"pruefen"_s, u"--vorgaben"_s}, Ausgang_Aufruf, u"Zu „--vorgaben“ fehlt der Wert."_s},
        {"unbekannter Befehl", {u"sichern"_s}, Ausgang_Aufruf, u"Unbekannter Befehl „sichern“."_s},
        {"Ziel ist ein Verzeichnis",
         {u"liste"_s, u"--von"_s, u"1.6.2026"_s, u"--bis"_s, u"2.6.2026"_s, u"--datei"_s,
          u"C:\\Belegwerk_Files"_s},
         Ausgang_Schreibfehler,
         u"Die Datei konnte nicht geschrieben werden: "_s + Pfad_fuer_Meldung(u"C:\\Belegwerk_Files"_s)},
        {"Ziel ist die Gastdatei",
         {u"liste"_s, u"--von"_s, u"1.6.2026"_s, u"--bis"_s, u"2.6.2026"_s, u"--datei"_s, test::Gast_Pfad()},
         Ausgang_Aufruf,
         u"„%1“ ist eine Datei des Dateisatzes und wird nicht überschrieben."_s.arg(test::Gast_Pfad())},
        {"Ziel ist die Vorgabendatei als Pfad dieses Rechners",
         {u"liste"_s, u"--von"_s, u"1.6.2026"_s, u"--bis"_s, u"2.6.2026"_s, u"--datei"_s,
          t.host(test::System_Pfad())},
         Ausgang_Aufruf,
         u"„%1“ ist eine Datei des Dateisatzes und wird nicht überschrieben."_s.arg(
             t.host(test::System_Pfad()))},
    };
    // The table uses `t.host` only for path strings, so the snapshot taken after it still shows
    // the untouched fixture.
    const auto vorher = test::Laufwerksinhalt(t);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const test::Lauf lauf = test::Ausfuehren(f.argumente);
        EXPECT_EQ(lauf.ausgang, f.ausgang);
        EXPECT_EQ(lauf.aus, QString());
        // A usage error's first message is followed by a line break. A write error instead gets ":
        // " and a reason; what comes after that is not checked.
        EXPECT_TRUE(lauf.fehler.startsWith(f.fehler + (f.ausgang == Ausgang_Aufruf ? u"\n"_s : u": "_s)))
            << lauf.fehler.toStdString();
    }
    // No failing call, not even the one with a directory or a set file as target, changed the
    // drive.
    EXPECT_EQ(test::Laufwerksinhalt(t), vorher);

    // The guest file is removed last, because the table above needs it to be present.
    QFile::remove(t.host(test::Gast_Pfad()));
    const test::Lauf ohne =
        test::Ausfuehren({u"liste"_s, u"--von"_s, u"1.6.2026"_s, u"--bis"_s, u"2.6.2026"_s});
    EXPECT_EQ(ohne.ausgang, Ausgang_nicht_lesbar);
    EXPECT_EQ(ohne.aus, QString());
    // A missing input file is a read failure with its own exit code, and the message starts with
    // the file's path.
    EXPECT_EQ(ohne.fehler,
              Pfad_fuer_Meldung(test::Gast_Pfad()) + u": Die „Gastdatei“ wurde nicht gefunden.\n"_s);
}

TEST(Kommandozeile, Hilfe_ohne_Angaben_auf_die_Fehlerausgabe_mit_Aufruffehler) {
    // `--hilfe` prints the help text to standard output and succeeds. A call with no arguments
    // prints the same text to the error output and ends with a usage error.
    const test::Lauf hilfe = test::Ausfuehren({u"--hilfe"_s});
    EXPECT_EQ(hilfe.ausgang, Ausgang_in_Ordnung);
    EXPECT_EQ(hilfe.aus, Kommandozeile_Hilfe());
    EXPECT_TRUE(hilfe.aus.contains(u"  pruefen [--vorgaben PFAD]\n"_s));
    const test::Lauf leer = test::Ausfuehren({});
    EXPECT_EQ(leer.ausgang, Ausgang_Aufruf);
    EXPECT_EQ(leer.aus, QString());
    EXPECT_EQ(leer.fehler, Kommandozeile_Hilfe());
}

TEST(Kommandozeile, Meldungen_ohne_Fenster_antworten_nein_und_schreiben_jede_Zeile) {
    QStringList zeilen;
    // Each line `Zeilen_Meldungen` produces goes to the callback, so the test sees everything that
    // would have been shown.
    Zeilen_Meldungen m([&](const QString& z) { zeilen.append(z); });
    m.zeigen(Meldungsart::Info, Meldung_zusammensetzen(u"Datei erstellt!"_s, u"C:\\a"_s, {}));
    m.zeigen(Meldungsart::Warnung, u"Achtung\r\nzwei"_s);
    EXPECT_FALSE(m.fragen(u"Löschen?"_s));
    EXPECT_EQ(m.fragen_mit_abbruch(u"Speichern?"_s), Antwort::Abbrechen);
    EXPECT_EQ(m.datei_waehlen(u"/tmp"_s, u"*.csv"_s), std::nullopt);
    EXPECT_EQ(m.datei_speichern(u"/tmp/a.pdf"_s, u"*.pdf"_s), std::nullopt);
    EXPECT_EQ(m.eingabe(u"Titel"_s, u"Name?"_s, u"x"_s), std::nullopt);
    // A line break inside a message becomes " / ". Every yes/no question is answered "Nein", a
    // question with cancel gets "Abbrechen", and file dialogs and input prompts return no value.
    // Each of these still writes a line.
    EXPECT_EQ(zeilen, (QStringList{u"Hinweis: Datei erstellt! / C:\\a"_s, u"Warnung: Achtung / zwei"_s,
                                   u"Frage, mit „Nein“ beantwortet: Löschen?"_s,
                                   u"Frage, mit „Abbrechen“ beantwortet: Speichern?"_s,
                                   u"Dateiauswahl abgebrochen: /tmp *.csv"_s,
                                   u"Speichern unter abgebrochen: /tmp/a.pdf *.pdf"_s,
                                   u"Eingabe abgebrochen: Titel: Name? [x]"_s}));
}

TEST(Kommandozeile, das_Programm_prueft_einen_sauberen_Dateisatz_und_liest_aus_der_Leitung_nichts) {
    test::Testumgebung t;  // its drive root is passed on in the environment
    test::Dateisatz_anlegen(t);
    const auto vorher = test::Laufwerksinhalt(t);
    QProcess p;
    // Runs the built command-line program as a child process, so the real exit code and UTF-8
    // streams are checked.
    p.setProgram(QStringLiteral(BELEGWERK_CLI_PROGRAMM));
    p.setArguments({u"pruefen"_s});
    p.start();
    // An open standard input must not matter: the program never waits for an answer.
    ASSERT_TRUE(p.waitForStarted());
    // No timeout: a program that waited on its open standard input would block here instead of
    // failing.
    ASSERT_TRUE(p.waitForFinished(-1));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), Ausgang_in_Ordnung);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), u"Keine Fehler im Dateisatz gefunden.\n"_s);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QString());

    // The process object is started again with new arguments. For the single day 10 June, only
    // Meier's second booking (arrival on the 10th) qualifies: Schulz's last night is the 8th, and
    // Meier's first booking leaves on the 8th.
    p.setArguments({u"liste"_s, u"--von"_s, u"10.6.2026"_s, u"--bis"_s, u"10.6.2026"_s});
    p.start();
    ASSERT_TRUE(p.waitForFinished(-1));
    EXPECT_EQ(p.exitCode(), Ausgang_in_Ordnung);
    EXPECT_EQ(
        QString::fromUtf8(p.readAllStandardOutput()),
        Buchungsliste_Kopf() +
            u"\n21;\"Meier; Sohn\";Anna;2;11;Haus Düne;Möwe;10.06.2026;12.06.2026;gebucht;1;120,00\n"_s);
    EXPECT_EQ(test::Laufwerksinhalt(t), vorher);
}

}  // namespace
}  // namespace bw
