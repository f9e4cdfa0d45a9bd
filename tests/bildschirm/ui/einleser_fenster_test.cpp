/*
 * Checks that the import program's main window and its dialogs fit a laptop screen. Before each
 * test the fixture writes a small semicolon-separated import file into the test environment. The
 * test shows and starts the main window, then checks the assignment dialog on the core's
 * assignment, a test-output window of 40 rows and 12 columns, and a help text of 80 lines, each
 * under its own check name.
 */
#include <gtest/gtest.h>

#include "import/ui/einleser_fenster.h"
#include "import/ui/testausgabe_fenster.h"
#include "import/ui/zuweisung_dialog.h"
#include "storage/speicher_hilfen.h"
#include "support/bildschirm_pruefung.h"
#include "support/test_umgebung.h"
#include "text/ui/hilfefenster.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// The windows of the import program on a laptop screen.
class Bildschirm_Einleser : public ::testing::Test {
protected:
    Bildschirm_Einleser() {
        // Written in the constructor body, so after umgebung and fenster are built but before the
        // test shows and starts the window.
        Datei_schreiben(umgebung.host(u"C:\\Belegwerk_Files\\Daten_Import\\Importdatei.csv"_s),
                        "Haus;Name;Vorname;Ort;PLZ;Anreise;Status\r\n"
                        "Sonne;M\xFCller;Hans;Borkum;26757;1.5.2026;gebucht\r\n");
    }
    Testumgebung umgebung;
    TForm_Einleser fenster;
};

TEST_F(Bildschirm_Einleser, HauptfensterUndDialogePassen) {
    fenster.show();
    fenster.Starten();
    Zeigen_und_pruefen(&fenster, u"Einleser"_s);

    Modal_pruefen([&] { fenster.Zuweisungsdialog()->Bearbeiten(fenster.Kern().Zuweisung()); },
                  u"Indirekte_Zuweisung"_s);

    Testausgabe_Daten daten;
    daten.Spalten = 12;
    // Each row starts with its number, 1 to 40, followed by 11 value cells.
    for (int z = 0; z < 40; ++z) {
        QStringList zeile{QString::number(z + 1)};
        for (int s = 1; s < daten.Spalten; ++s) zeile << u"Wert %1/%2"_s.arg(z).arg(s);
        daten.Zeilen << zeile;
    }
    TForm_TestDatei test(u"C:\\Belegwerk_Files\\Daten_Import\\Importdatei.csv"_s, daten, &fenster);
    Modal_pruefen([&] { test.exec(); }, u"Testausgabe"_s);

    Modal_pruefen(
        [&] {
            Hilfetext_zeigen(&fenster, u"Hilfe_Einleser"_s, u"Hilfe - Datenimport"_s,
                             u"Zeile\n"_s.repeated(80), QSize(760, 560));
        },
        u"Hilfetext"_s);
}

}  // namespace
}  // namespace bw::test
