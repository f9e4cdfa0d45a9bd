/*
 * Tests the main window's logic apart from any real window: the counting of input modes per mask,
 * the guard Eingabe_verlassen that asks before input mode is left, the notice text for missing
 * settings, the splitting of message text into lines, and the choice of a data directory. The
 * guard is driven through a Test_Maskenumgebung, whose input mode and red state are read
 * afterwards, and a Testseite that records what the guard pressed. The answers to its question
 * come from the queues of the Testumgebung's messages, set before each call.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "app/hauptfenster_logik.h"
#include "platform/laufwerk.h"
#include "schale/maskenumgebung.h"
#include "storage/speicher.h"
#include "support/test_maskenumgebung.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// The Vorgaben mask counts switch-ons. Traced: on from not red gives 1 and red, on again gives 2,
// the first off leaves 1 and red, the second off leaves 0 and not red.
TEST(Eingabemodi, VorgabenZaehlerBleibtAnBisGleichVieleAusschaltungen) {
    Eingabemodi modi;
    bool rot = false;
    rot = modi.setzen(Maske::Vorgaben, true, rot);
    EXPECT_TRUE(rot);
    rot = modi.setzen(Maske::Vorgaben, true, rot);
    EXPECT_EQ(modi.Vorgaben_Zaehler(), 2);
    rot = modi.setzen(Maske::Vorgaben, false, rot);
    EXPECT_TRUE(rot) << "one group still in change mode";
    rot = modi.setzen(Maske::Vorgaben, false, rot);
    EXPECT_FALSE(rot);
    EXPECT_FALSE(modi.aktiv(Maske::Vorgaben));
}

// The third call passes red as false, as after another mask reset the window, so the count starts
// again at 1 and a single off ends the red state.
TEST(Eingabemodi, ZaehlerBeginntNeuWennDasFensterNichtRotIst) {
    Eingabemodi modi;
    modi.setzen(Maske::Vorgaben, true, false);
    modi.setzen(Maske::Vorgaben, true, true);
    // Another mask painted the window back meanwhile: the counter restarts.
    EXPECT_TRUE(modi.setzen(Maske::Vorgaben, true, false));
    EXPECT_EQ(modi.Vorgaben_Zaehler(), 1);
    EXPECT_FALSE(modi.setzen(Maske::Vorgaben, false, true));
}

// FEWO and GAST have no counter: switching FEWO off returns not red although GAST stays active, so
// the returned state follows the switched mask alone.
TEST(Eingabemodi, FewoUndGastFlagsDirekt) {
    Eingabemodi modi;
    EXPECT_TRUE(modi.setzen(Maske::FEWO, true, false));
    EXPECT_TRUE(modi.setzen(Maske::GAST, true, true));
    EXPECT_FALSE(modi.setzen(Maske::FEWO, false, true));
    EXPECT_TRUE(modi.aktiv(Maske::GAST));
}

// A page whose save ends the input mode, or fails: the record stays in input mode, and of two
// settings groups one is confirmed. It notes what the guard pressed.
struct Testseite : Reiterseite {
    Testseite(Maskenumgebung& u, Maske m, bool g) : umgebung(u), maske(m), gelingt(g) {}
    // On success it switches off until the mask reports no input mode, which takes two calls for
    // Vorgaben with two groups. On failure only Vorgaben is switched off once, leaving one group,
    // and other masks keep their input mode.
    void speichern_druecken() override {
        gedrueckt << QStringLiteral("speichern");
        if (gelingt) {
            while (umgebung.Eingabemodus(maske)) umgebung.Eingabemodus_setzen(maske, false);
        } else if (maske == Maske::Vorgaben) {
            umgebung.Eingabemodus_setzen(maske, false);
        }
    }
    void anzeigemodus() override { gedrueckt << QStringLiteral("anzeigen"); }

    Maskenumgebung& umgebung;
    Maske maske;
    bool gelingt;
    QStringList gedrueckt;
};

TEST(Eingabe_verlassen, AntwortUndSpeichererfolgEntscheidenUeberDasWeitergehen) {
    const QString gast_frage = QStringLiteral(
        "Die Dateneingaben wurden von Ihnen nicht gespeichert!\r\r\nSollen diese speichern werden?");
    const QString vorgaben_frage = QStringLiteral(
        "Es sind in der Vorgabenmaske von Ihnen noch nicht bestätigte Änderungen vorhanden!"
        "\r\r\nSollen diese gespeichert werden?");
    const auto ende = Waechteranlass::Programmende;
    const auto wechsel = Waechteranlass::Reiterwechsel;
    // weiter is the expected return of the guard, eingabe_danach the expected input mode and red
    // state afterwards, gedrueckt the presses in order. The table shows that a failed save stops
    // the program end but not a tab change, and that the Vorgaben mask is never put into display
    // mode.
    const struct Fall {
        const char* name;
        Waechteranlass anlass;
        Maske maske;
        Antwort antwort;
        bool gelingt;
        bool weiter;
        bool eingabe_danach;
        QStringList gedrueckt;
    } faelle[] = {
        {"Ende, Ja, gespeichert",
         ende,
         Maske::GAST,
         Antwort::Ja,
         true,
         true,
         false,
         {u"speichern"_s, u"anzeigen"_s}},
        {"Ende, Ja, Speichern scheitert",
         ende,
         Maske::GAST,
         Antwort::Ja,
         false,
         false,
         true,
         {u"speichern"_s}},
        {"Ende, Nein", ende, Maske::FEWO, Antwort::Nein, true, true, false, {u"anzeigen"_s}},
        {"Ende, Abbrechen", ende, Maske::GAST, Antwort::Abbrechen, true, false, true, {}},
        {"Wechsel, Ja, Speichern scheitert",
         wechsel,
         Maske::GAST,
         Antwort::Ja,
         false,
         true,
         true,
         {u"speichern"_s, u"anzeigen"_s}},
        {"Wechsel, Nein", wechsel, Maske::FEWO, Antwort::Nein, true, true, false, {u"anzeigen"_s}},
        {"Vorgaben, Ende, Ja, eine Gruppe bleibt",
         ende,
         Maske::Vorgaben,
         Antwort::Ja,
         false,
         false,
         true,
         {u"speichern"_s}},
        {"Vorgaben, Ende, Ja, alle bestaetigt",
         ende,
         Maske::Vorgaben,
         Antwort::Ja,
         true,
         true,
         false,
         {u"speichern"_s}},
        {"Vorgaben, Ende, Nein", ende, Maske::Vorgaben, Antwort::Nein, true, true, false, {}},
        {"Vorgaben, Wechsel, Ja, eine Gruppe bleibt",
         wechsel,
         Maske::Vorgaben,
         Antwort::Ja,
         false,
         true,
         false,
         {u"speichern"_s}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::Testumgebung umgebung;
        test::Test_Maskenumgebung fenster;
        // Two settings groups in change mode.
        fenster.Eingabemodus_setzen(f.maske, true);
        fenster.Eingabemodus_setzen(f.maske, true);
        Testseite seite(fenster, f.maske, f.gelingt);
        // A program end is answered from the three-way Ja, Nein, Abbrechen queue, a tab change
        // from the yes or no queue, so each case feeds the queue its question reads.
        if (f.anlass == ende)
            umgebung.meldungen.antworten_mit_abbruch = {f.antwort};
        else
            umgebung.meldungen.antworten = {f.antwort == Antwort::Ja};

        EXPECT_EQ(Eingabe_verlassen(fenster, f.maske, &seite, f.anlass), f.weiter);
        EXPECT_EQ(fenster.Eingabemodus(f.maske), f.eingabe_danach);
        EXPECT_EQ(fenster.rot, f.eingabe_danach);
        EXPECT_EQ(seite.gedrueckt, f.gedrueckt);
        // Exactly one question per case; the Vorgaben mask has its own text, every other mask
        // shares one.
        ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
        EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Frage);
        EXPECT_EQ(umgebung.meldungen.eintraege[0].text,
                  f.maske == Maske::Vorgaben ? vorgaben_frage : gast_frage);
    }

    // Without input mode nothing is asked.
    test::Testumgebung umgebung;
    test::Test_Maskenumgebung fenster;
    Testseite seite(fenster, Maske::GAST, true);
    EXPECT_TRUE(Eingabe_verlassen(fenster, Maske::GAST, &seite, ende));
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
    EXPECT_TRUE(seite.gedrueckt.isEmpty());
}

// The path is shown as given, then the host path in parentheses; the checks keep the mixed
// separators \r\r\n, \r\n and \r\r\r\n exactly as they appear.
TEST(Standardvorgaben_Hinweis, TextMitPfadUndAllenTrennfolgen) {
    const QString text =
        Standardvorgaben_Hinweis(Vorgabendatei_Pfad(QStringLiteral("C:\\Belegwerk_Files\\System")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("    >>>>>>>>> Hinweis Standardvorgaben <<<<<<<<<\r\r\n"
                                               "Es konnte keine Vorgabendatei geladen werden!\r\r\n"
                                               "C:\\Belegwerk_Files\\System\\BSysFile.bwkS7 (") +
                                Host_Pfad(QStringLiteral("C:\\Belegwerk_Files\\System\\BSysFile.bwkS7")) +
                                QStringLiteral(")\r\r\nSie arbeiten")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("ändern!\r\nDie Vorgabedaten werden anschließend automatisch "
                                     "gespeichert!\r\r\nHinweis:   Falls")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bereich \"VORGABEN\"!\r\r\r\nAnmerkung:   Eventuell")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Dieses gilt auch für die Ferienwohnungendatei!")));
}

// Lines split at each LF and every CR is dropped: "a\n\rb\r\nc" gives a, b, c with no empty line.
TEST(Meldungsfeld, ZeilenAnLfGetrenntCrEntfaellt) {
    EXPECT_EQ(Meldungsfeld_Zeilen(QStringLiteral("a\n\rb\r\nc")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST(Verzeichnis_waehlen, UebernimmtVerzeichnisUndNamenOhneErweiterung) {
    test::Testumgebung umgebung;
    QDir().mkpath(umgebung.wurzel() + QStringLiteral("/Daten"));
    QString verzeichnis = QStringLiteral("C:\\Belegwerk_Files\\Daten");
    QString name = QStringLiteral("BKundenFile");

    // A cancelled dialog returns false and leaves the directory untouched; the dialog was opened
    // at the host form of that directory with the extension as filter.
    umgebung.meldungen.dateien = {std::nullopt};
    EXPECT_FALSE(Verzeichnis_waehlen(verzeichnis, name, QStringLiteral(".bwkG4")));
    EXPECT_EQ(verzeichnis, QStringLiteral("C:\\Belegwerk_Files\\Daten"));
    EXPECT_EQ(umgebung.meldungen.dateidialoge.value(0),
              umgebung.wurzel() + QStringLiteral("/Belegwerk_Files/Daten|*.bwkG4"));

    // A chosen file maps back to the drive form with a closing backslash, and only the last
    // extension is cut: Kunden.alt.bwkG4 gives Kunden.alt.
    umgebung.meldungen.dateien = {umgebung.wurzel() + QStringLiteral("/Daten/Kunden.alt.bwkG4")};
    EXPECT_TRUE(Verzeichnis_waehlen(verzeichnis, name, QStringLiteral(".bwkG4")));
    EXPECT_EQ(verzeichnis, QStringLiteral("C:\\Daten\\"));
    EXPECT_EQ(name, QStringLiteral("Kunden.alt"));
}

}  // namespace
}  // namespace bw
