/*
 * Tests the conversion window by looking up its child widgets by object name, clicking its buttons
 * and reading back the fields, the result label and the files of the test environment. The test
 * environment answers the file dialogs and yes/no questions from prepared lists and records each
 * message and dialog, so every run is scripted in advance. Importdatei builds an older-format
 * source file: a header record followed by numbered guests. The first test covers choosing the
 * source and the target and one run. The second covers a repeated run, where every guest is
 * already present, and a run while the data directory is locked.
 */
#include "conversion/ui/umsetzer_fenster.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "platform/laufwerk.h"
#include "records/gast260_satz.h"
#include "storage/datensperre.h"
#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// Builds header plus `gaeste` guests in the older record layout. Guest i gets record number i and
// the name "Gast i", so two guests never look alike.
QByteArray Importdatei(int gaeste) {
    auto g = std::make_unique<KundenDaten_260_Typ>();
    Kopfsatz_bilden(*g);
    QByteArray inhalt = Bytes(*g);
    for (int i = 1; i <= gaeste; ++i) {
        // The header's bytes are still in `g` from Kopfsatz_bilden, so each guest starts from a
        // cleared record.
        Nullen(*g);
        g->RecNr_Akt = quint16(i);
        g->Name.setzen(u"Gast %1"_s.arg(i));
        inhalt += Bytes(*g);
    }
    return inhalt;
}

// The window starts with the import's file and the guest file of the settings, takes a chosen
// source in Windows form and shows the result of the run.
TEST(Umsetzer_Fenster, WaehltQuelleUndSetztUm) {
    Testumgebung umgebung;
    Datei_schreiben(umgebung.host(u"C:\\Import\\Alt.BwG2"_s), Importdatei(2));
    Umsetzer_Fenster fenster;
    EXPECT_EQ(fenster.objectName(), u"Form_Umsetzer"_s);
    EXPECT_EQ(fenster.windowTitle(), u"Datenkonvertierung"_s);
    auto* quelle = fenster.findChild<QLineEdit*>(u"Edit_Quelle"_s);
    auto* ziel = fenster.findChild<QLineEdit*>(u"Edit_Ziel"_s);
    auto* ergebnis = fenster.findChild<QLabel*>(u"Label_Ergebnis"_s);
    ASSERT_TRUE(quelle && ziel && ergebnis);
    // Before any choice the source field holds the import's default file in Windows form, and the
    // target field holds the settings' guest file.
    EXPECT_EQ(quelle->text(), u"C:\\Belegwerk_Files\\Daten_Import\\BKundenFile.BwG2"_s);
    EXPECT_EQ(ziel->text(), Gast_Pfad());

    // The first dialog (source) returns the host path of the prepared file. The second (target) is
    // cancelled, so the target field must keep its value.
    umgebung.meldungen.dateien = {umgebung.host(u"C:\\Import\\Alt.BwG2"_s), std::nullopt};
    fenster.findChild<QPushButton*>(u"BB_Quelle"_s)->click();
    fenster.findChild<QPushButton*>(u"BB_Ziel"_s)->click();
    // Each dialog is recorded as start directory and filter joined by "|": the import directory
    // with *.BwG2, then the data directory with *.bwkG4.
    EXPECT_EQ(umgebung.meldungen.dateidialoge,
              QStringList({umgebung.host(u"C:\\Belegwerk_Files\\Daten_Import"_s) + u"|*.BwG2"_s,
                           umgebung.host(u"C:\\Belegwerk_Files\\Daten"_s) + u"|*.bwkG4"_s}));
    // The dialog returned a host path, yet the field shows the Windows form of that path.
    EXPECT_EQ(quelle->text(), u"C:\\Import\\Alt.BwG2"_s);
    EXPECT_EQ(ziel->text(), Gast_Pfad());

    fenster.findChild<QPushButton*>(u"BB_Umsetzen"_s)->click();
    EXPECT_EQ(ergebnis->text(), u"2 Gäste wurden in die Gastdatei übernommen: "_s + Gast_Pfad());
    // Two guests plus the header record the run writes first: 3 records of the current size.
    EXPECT_EQ(QFile(umgebung.host(Gast_Pfad())).size(), 3 * Satzgroesse_Gast);
    EXPECT_EQ(umgebung.meldungen.texte().last(),
              Meldung_zusammensetzen(u"2 Gäste wurden in die Gastdatei übernommen:"_s,
                                     Pfad_fuer_Meldung(Gast_Pfad()), {}));
}

// "Umsetzen" pressed a second time finds the guests in the target and, with the default answer,
// leaves them out; while Belegwerk holds the data directory, the window shows the refusal.
TEST(Umsetzer_Fenster, ZweitesUmsetzenUndBelegwerkAufDenDateien) {
    Testumgebung umgebung;
    Datei_schreiben(umgebung.host(u"C:\\Belegwerk_Files\\Daten_Import\\BKundenFile.BwG2"_s), Importdatei(2));
    Umsetzer_Fenster fenster;
    auto* umsetzen = fenster.findChild<QPushButton*>(u"BB_Umsetzen"_s);
    auto* ergebnis = fenster.findChild<QLabel*>(u"Label_Ergebnis"_s);
    ASSERT_TRUE(umsetzen && ergebnis);
    // The first run creates the target with header and two guests; its bytes are kept to check
    // that later runs leave the file alone.
    umsetzen->click();
    const QByteArray vorher = Datei_lesen(umgebung.host(Gast_Pfad()));
    ASSERT_EQ(vorher.size(), 3 * Satzgroesse_Gast);

    umgebung.meldungen.leeren();
    // Yes to the only question, whether guests already in the target are skipped. With both
    // skipped nothing is appended, so no append question follows and exactly two entries are
    // recorded: that question and the result.
    umgebung.meldungen.antworten = {true};
    umsetzen->click();
    EXPECT_EQ(ergebnis->text(), u"Kein Gast wurde in die Gastdatei übernommen: "_s + Gast_Pfad() +
                                    u" – 2 Gäste waren bereits darin und wurden übersprungen."_s);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 2);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Frage);
    EXPECT_TRUE(umgebung.meldungen.eintraege[0].text.startsWith(
        u"Alle 2 Gäste der Quelldatei sind bereits in der Gastdatei!"_s));
    EXPECT_TRUE(Datei_lesen(umgebung.host(Gast_Pfad())) == vorher);

    Datensperre belegwerk;
    ASSERT_TRUE(belegwerk.sperren(Gast_Pfad()));
    umgebung.meldungen.leeren();
    // With the data directory locked, the run ends with the lock refusal in the label, and the
    // file keeps the bytes it had.
    umgebung.meldungen.antworten = {false, true};
    umsetzen->click();
    EXPECT_EQ(ergebnis->text(),
              u"In die Zieldatei kann nicht umgesetzt werden: Die Gastdatei wird gerade von "
              u"Belegwerk oder einem anderen Programm benutzt (Sperrdatei "_s +
                  Pfad_fuer_Meldung(u"C:\\Belegwerk_Files\\Daten\\Belegwerk.lock"_s) + u")."_s);
    EXPECT_TRUE(Datei_lesen(umgebung.host(Gast_Pfad())) == vorher);
}

}  // namespace
}  // namespace bw::test
