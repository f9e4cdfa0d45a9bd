/*
 * Tests of the platform layer: Windows-style paths mapped onto the test drive and back, composing
 * messages and recording them with queued answers, the PDF file name suggestion, day numbers and
 * the settable clock, exclusive file locks and memory figures. Testumgebung supplies the directory
 * that stands for drive C and the message recorder. Tests that change global state, the drive D
 * environment variable or the installed clock, undo it before they end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/dateidienste.h"
#include "platform/drucker.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "support/qt_ausgaben.h"
#include "support/test_umgebung.h"

namespace bw {
namespace {

TEST(Laufwerk, WindowsPfadeWerdenAufDasTestlaufwerkAbgebildet) {
    test::Testumgebung umgebung;
    const QString c = umgebung.wurzel();
    // Drive D is mapped through this environment variable; it is removed again at the end so that
    // later tests see no mapping.
    qputenv("BELEGWERK_DRIVE_D", "/daten/d");
    struct Fall {
        const char* pfad;
        QString erwartet;
    } faelle[] = {
        {"C:\\Belegwerk_Files\\Daten", c + QStringLiteral("/Belegwerk_Files/Daten")},
        {"c:\\Belegwerk_Files\\Daten\\", c + QStringLiteral("/Belegwerk_Files/Daten/")},
        {"C:\\", c + QStringLiteral("/")},
        {"D:\\Daten\\BFewoFile.bwkF2", QStringLiteral("/daten/d/Daten/BFewoFile.bwkF2")},
        {"/tmp/schon/host", QStringLiteral("/tmp/schon/host")},
        {"relativ\\pfad", QStringLiteral("relativ/pfad")},
    };
    // The drive letter is case-insensitive and a trailing backslash stays; a host path passes
    // unchanged and a relative path only has its backslashes turned into slashes.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        EXPECT_EQ(Host_Pfad(QString::fromUtf8(f.pfad)).toStdString(), f.erwartet.toStdString());
    }
    qunsetenv("BELEGWERK_DRIVE_D");
}

TEST(Laufwerk, MeldungenNennenDenHostpfadNurWennErAbweicht) {
    test::Testumgebung umgebung;
    const QString c = umgebung.wurzel();
    const struct {
        QString pfad, erwartet;
    } faelle[] = {
        {QStringLiteral("C:\\Belegwerk_Files\\Daten\\BGastFile.bwkG2"),
         QStringLiteral("C:\\Belegwerk_Files\\Daten\\BGastFile.bwkG2 (") + c +
             QStringLiteral("/Belegwerk_Files/Daten/BGastFile.bwkG2)")},
        {QStringLiteral("C:\\Belegwerk_Files\\Seriendateien\\"),
         QStringLiteral("C:\\Belegwerk_Files\\Seriendateien\\ (") + c +
             QStringLiteral("/Belegwerk_Files/Seriendateien/)")},
        {QStringLiteral("/tmp/schon/host"), QStringLiteral("/tmp/schon/host")},
        {QStringLiteral("relativ\\pfad"), QStringLiteral("relativ\\pfad (relativ/pfad)")},
        {QString(), QString()},
    };
    // Pfad_fuer_Meldung must equal the path plus Hostpfad_Zusatz: the host form in brackets is
    // added only when it differs from the path, and an empty path stays empty.
    for (const auto& f : faelle) {
        EXPECT_EQ(Pfad_fuer_Meldung(f.pfad), f.erwartet) << f.pfad.toStdString();
        EXPECT_EQ(f.pfad + Hostpfad_Zusatz(f.pfad), f.erwartet) << f.pfad.toStdString();
    }
}

TEST(Laufwerk, HostpfadUnterEinemLaufwerkWirdZurueckInWindowsFormGebracht) {
    test::Testumgebung umgebung;
    // Windows_Pfad is the reverse of the mapping; a path outside the test root comes back
    // unchanged.
    EXPECT_EQ(Windows_Pfad(umgebung.wurzel() + QStringLiteral("/Belegwerk_Files/Daten")),
              QStringLiteral("C:\\Belegwerk_Files\\Daten"));
    EXPECT_EQ(Windows_Pfad(umgebung.wurzel() + QStringLiteral("/x/")), QStringLiteral("C:\\x\\"));
    EXPECT_EQ(Windows_Pfad(QStringLiteral("/ganz/woanders")), QStringLiteral("/ganz/woanders"));
}

TEST(Meldungen, ZeilenMitCrCrLfVerbundenLeereZeilenEntfallen) {
    // Parts are joined with CR CR LF, and empty parts leave no separator behind.
    EXPECT_EQ(Meldung_zusammensetzen(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")),
              QStringLiteral("a\r\r\nb\r\r\nc"));
    EXPECT_EQ(Meldung_zusammensetzen(QStringLiteral("a"), QString(), QStringLiteral("c")),
              QStringLiteral("a\r\r\nc"));
    EXPECT_EQ(Meldung_zusammensetzen(QStringLiteral("a"), QString(), QString()), QStringLiteral("a"));
}

TEST(Meldungen, AufzeichnungUndAntwortenAusDerWarteschlange) {
    test::Testumgebung umgebung;
    // One queued answer: the first question gets yes, the second no, and all four calls are
    // recorded in order.
    umgebung.meldungen.antworten = {true};
    Info_Meldung(QStringLiteral("i"));
    Warn_Meldung(QStringLiteral("w"), QStringLiteral("2"));
    EXPECT_TRUE(Ja_Nein_Frage(QStringLiteral("f1")));
    EXPECT_FALSE(Ja_Nein_Frage(QStringLiteral("f2")));  // queue empty: No
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 4);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Info);
    EXPECT_EQ(umgebung.meldungen.eintraege[1].art, Meldungsart::Warnung);
    EXPECT_EQ(umgebung.meldungen.eintraege[1].text, QStringLiteral("w\r\r\n2"));
    EXPECT_EQ(umgebung.meldungen.eintraege[3].art, Meldungsart::Frage);
}

TEST(Drucker, PdfDateivorschlagAusDruckTitelUndDatum) {
    const QDate datum(2026, 6, 5);
    const struct {
        const char* titel;
        const char* datei;
    } faelle[] = {
        {"Karteikarte", "Karteikarte_2026-06-05.pdf"},
        {"Programm: Vermietung u. Verwaltung", "Programm_Vermietung_u_Verwaltung_2026-06-05.pdf"},
        {"  Gäste/Köln *2026*?  ", "Gäste_Köln_2026_2026-06-05.pdf"},
        {"Jahres-Statistik", "Jahres-Statistik_2026-06-05.pdf"},
        {"", "Druck_2026-06-05.pdf"},
        {"../:*", "Druck_2026-06-05.pdf"},
    };
    // The title is trimmed, separators become single underscores, other punctuation is dropped
    // while umlauts stay, and a title with nothing left falls back to "Druck"; the date is
    // appended in ISO form.
    for (const auto& f : faelle)
        EXPECT_EQ(Pdf_Dateivorschlag(QString::fromUtf8(f.titel), datum), QString::fromUtf8(f.datei))
            << f.titel;
}

TEST(Meldungen, SpeicherdialogWirdAufgezeichnetUndAusDenDateienBeantwortet) {
    test::Testumgebung umgebung;
    // The first save dialog takes the queued file and the second is answered as cancelled; each
    // call is recorded as "path|filter", and none of them counts as an open-file dialog.
    umgebung.meldungen.dateien = {QStringLiteral("/a/b.pdf")};
    EXPECT_EQ(Meldungen_aktuell().datei_speichern(QStringLiteral("/a/x.pdf"), QStringLiteral("*.pdf")),
              QStringLiteral("/a/b.pdf"));
    EXPECT_EQ(Meldungen_aktuell().datei_speichern(QStringLiteral("/a/y.pdf"), QStringLiteral("*.pdf")),
              std::nullopt);
    EXPECT_EQ(umgebung.meldungen.speicherdialoge,
              (QStringList{QStringLiteral("/a/x.pdf|*.pdf"), QStringLiteral("/a/y.pdf|*.pdf")}));
    EXPECT_TRUE(umgebung.meldungen.dateidialoge.isEmpty());
}

TEST(Uhr, TageszahlenAb30Dezember1899MitTageszeitAlsBruch) {
    // Days count from 30 December 1899, so 1 January 1900 is 2; the time is the fraction of the
    // day, 18:00 adding 0.75, and Datum_aus_Tageszahl drops the fraction, even at .999.
    EXPECT_EQ(Tageszahl(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(Tageszahl(QDate(1900, 1, 1)), 2.0);
    EXPECT_EQ(Tageszahl(QDate(2026, 6, 15)), 46188.0);
    EXPECT_DOUBLE_EQ(Tageszahl(QDateTime(QDate(2026, 6, 15), QTime(18, 0))), 46188.75);
    EXPECT_EQ(Aus_Tageszahl(46188.75), QDateTime(QDate(2026, 6, 15), QTime(18, 0)));
    EXPECT_EQ(Datum_aus_Tageszahl(46188.999), QDate(2026, 6, 15));
}

TEST(Uhr, FesteUhrLiefertDieEingestellteZeitUndRuecktWeiter) {
    // The second argument is the step per call: 1000 ms moves 3:04:05 to 3:04:06.
    // Uhr_setzen(nullptr) at the end takes the fixed clock out again.
    Feste_Uhr uhr(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), 1000);
    Uhr_setzen(&uhr);
    EXPECT_EQ(Jetzt_Zeit(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(Jetzt_Zeit(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 6)));
    EXPECT_EQ(Heute(), QDate(2026, 1, 2));
    Uhr_setzen(nullptr);
}

TEST(Dateidienste, ExklusivProbeErkenntEineGesperrteDatei) {
    test::Testumgebung umgebung;
    const QString pfad = umgebung.wurzel() + QStringLiteral("/probe.dat");
    // A missing file can't be opened; an open handle alone does not block it, but the lock does
    // until the file is closed.
    EXPECT_FALSE(Exklusiv_oeffnen_moeglich(pfad));  // missing
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    EXPECT_TRUE(Exklusiv_oeffnen_moeglich(pfad));
    ASSERT_TRUE(Exklusiv_sperren(datei));
    EXPECT_FALSE(Exklusiv_oeffnen_moeglich(pfad));
    datei.close();
    EXPECT_TRUE(Exklusiv_oeffnen_moeglich(pfad));
}

TEST(Dateidienste, SpeicherangabenKommenAusDemSystem) {
    // Only the relation is checked, as the figures come from the machine: total above zero,
    // available at most total.
    EXPECT_GT(Speicher_gesamt(), 0u);
    EXPECT_LE(Speicher_verfuegbar(), Speicher_gesamt());
}

}  // namespace
}  // namespace bw
