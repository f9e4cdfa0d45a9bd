/*
 * Drives the settings page through its buttons, fields and check boxes. It checks the stored
 * settings record, the settings file written from it, the messages shown and the red input-mode
 * state of the surrounding window. The fixture starts the program on a fresh storage, shows the
 * page in a container next to a mask environment, and counts each rebuild of the lists. Field
 * groups follow a change, undo and OK cycle: change enables a group and turns the window red, undo
 * restores the stored values, and OK stores the input and writes the file. The window leaves red
 * only when no group is left in change mode. Messages and dialog answers pass through the test
 * environment, which records them and hands back prepared answers.
 */
#include "app/ui/vorgaben_seite.h"
#include "printing/druckereinstellungen.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <cstring>
#include <functional>

#include "app/hauptfenster_logik.h"
#include "app/programmlauf.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/uhr.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"
#include "support/satz_bytes.h"
#include "support/test_maskenumgebung.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using Gruppe = TVorgaben_Seite::Gruppe;

class Vorgabenseite : public ::testing::Test {
protected:
    void SetUp() override {
        // The layout belongs to the container and lets the page fill it once the page is added.
        auto* layout = new QVBoxLayout(&behaelter);
        // The storage is started before the page is built, so the page starts from the started
        // record.
        Programm_starten(speicher);
        // Counts every geaendert signal of the list service. Tests reset the counter before the
        // step they measure.
        QObject::connect(&listen, &Listen_Dienst::geaendert, [this] { ++listen_neu; });
        // The page is a child of the container, which deletes it. The page works on the storage,
        // the list service and the mask environment.
        seite = new TVorgaben_Seite(speicher, listen, fenster, &behaelter);
        layout->addWidget(seite);
        // A fixed size and a real show give the widgets their geometry, which the text-width test
        // relies on.
        behaelter.resize(1100, 720);
        behaelter.show();
        // angezeigt fills the page from the record, as when it is shown. Tests call it again after
        // editing the record directly.
        seite->angezeigt();
        // Messages from starting up are cleared, so each test sees only the messages of its own
        // steps.
        umgebung.meldungen.leeren();
    }

    System_File_Rec_Typ& s() { return speicher.system(); }

    template <typename T = QWidget>
    T* kind(const QString& name) {
        // A missing child fails the test with its name, and null is returned.
        T* w = seite->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QLineEdit* feld(const QString& name) { return kind<QLineEdit>(name); }
    void klick(const QString& name) { QTest::mouseClick(kind<QAbstractButton>(name), Qt::LeftButton); }
    void eintippen(const QString& name, const QString& text) {
        QLineEdit* f = feld(name);
        // Selecting all first makes the typed text replace the field's content instead of adding
        // to it.
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    // The red state is the one the page reports to the mask environment while groups are in change
    // mode.
    bool rot() const { return fenster.rot; }
    // Returns all message texts recorded since the last leeren, in order.
    QStringList texte() const { return umgebung.meldungen.texte(); }

    test::Testumgebung umgebung;
    Speicher speicher;
    Listen_Dienst listen{speicher};
    int listen_neu = 0;  // announcements of rebuilt lists
    // Receives the input mode and red state that the page reports.
    test::Test_Maskenumgebung fenster;
    // Members are destroyed in reverse order. The container goes first and takes the page with it,
    // while the storage, list service and mask environment the page uses are still alive.
    QWidget behaelter;
    TVorgaben_Seite* seite = nullptr;
};

TEST_F(Vorgabenseite, DreiKnopfProtokoll) {
    QLineEdit* miete = feld(u"Edit_Steuersatz_Miete"_s);
    QLabel* beschriftung = kind<QLabel>(u"Label_Steuersatz_Miete"_s);
    // Shared check for display mode, run at the start and again after undo and after OK.
    const auto anzeigemodus = [&] {
        EXPECT_FALSE(miete->isEnabled());
        EXPECT_FALSE(beschriftung->isEnabled());
        EXPECT_TRUE(kind(u"SB_K_MwSt_aendern"_s)->isEnabled());
        EXPECT_FALSE(kind(u"SB_K_MwSt_Undo"_s)->isEnabled());
        EXPECT_FALSE(kind(u"SB_K_MwSt_OK"_s)->isEnabled());
        EXPECT_FALSE(rot());
        EXPECT_FALSE(fenster.Eingabemodus(Maske::Vorgaben));
    };
    // 7 is the start value of the rent rate, shown without decimals.
    EXPECT_EQ(miete->text(), u"7"_s);
    anzeigemodus();

    klick(u"SB_K_MwSt_aendern"_s);
    EXPECT_TRUE(miete->isEnabled());
    EXPECT_TRUE(beschriftung->isEnabled());
    EXPECT_FALSE(kind(u"SB_K_MwSt_aendern"_s)->isEnabled());
    EXPECT_TRUE(kind(u"SB_K_MwSt_OK"_s)->isEnabled());
    EXPECT_TRUE(rot());
    EXPECT_TRUE(seite->Im_Aendermodus(Gruppe::MwSt));

    eintippen(u"Edit_Steuersatz_Miete"_s, u"16"_s);
    // Undo drops the typed 16 and restores both the record and the field to the stored 7.
    klick(u"SB_K_MwSt_Undo"_s);
    EXPECT_EQ(s().MwSt.MwSt_Satz_Miete, 7.0);
    EXPECT_EQ(miete->text(), u"7"_s);
    anzeigemodus();

    klick(u"SB_K_MwSt_aendern"_s);
    // A comma is the decimal sign: 16,5 is stored as 16.5 and shown again as 16,5.
    eintippen(u"Edit_Steuersatz_Miete"_s, u"16,5"_s);
    klick(u"SB_K_MwSt_OK"_s);
    EXPECT_EQ(s().MwSt.MwSt_Satz_Miete, 16.5);
    EXPECT_EQ(miete->text(), u"16,5"_s);
    anzeigemodus();
}

TEST_F(Vorgabenseite, FensterBleibtRotBisAlleGruppenBestaetigtSind) {
    klick(u"SB_K_MwSt_aendern"_s);
    klick(u"SB_K_Zahlungsplan_aendern"_s);
    // Confirming one of two open groups leaves the window red and the input mode on.
    klick(u"SB_K_MwSt_OK"_s);
    EXPECT_TRUE(rot()) << "the payment plan is still in change mode";
    EXPECT_TRUE(fenster.Eingabemodus(Maske::Vorgaben));
    // Undo of the last open group also ends the red state, so it need not be OK.
    klick(u"SB_K_Zahlungsplan_Undo"_s);
    EXPECT_FALSE(rot());
    EXPECT_FALSE(fenster.Eingabemodus(Maske::Vorgaben));
}

TEST_F(Vorgabenseite, JedeGruppeSpeichertIhreFelder) {
    // Each case gives a group prefix, a field, the typed text, the text shown after OK and a check
    // on the stored record. Numbers outside a field's range wrap: 300 gives 44 and -1 gives 255
    // (modulo 256), and 70000 gives 4464 (modulo 65536). Text that is no number gives 0. In 1.000
    // the dot groups thousands, so it is stored as 1000 and shown with two decimals.
    const struct Fall {
        const char* gruppe;
        const char* feld;
        QString eingabe;
        QString angezeigt;
        std::function<bool(const System_File_Rec_Typ&)> gespeichert;
    } faelle[] = {
        {"SB_K_Zahlungsplan", "Edit_V_Proz_Anz_1", u"300"_s, u"44"_s,
         [](const auto& v) { return v.Gast_KostenPlan.AnZ1_Proz == 44; }},
        {"SB_K_Zahlungsplan", "Edit_V_Proz_Anz_2", u"-1"_s, u"255"_s,
         [](const auto& v) { return v.Gast_KostenPlan.AnZ2_Proz == 255; }},
        {"SB_K_Zahlungsplan", "Edit_V_Tage_Anz_1", u"70000"_s, u"4464"_s,
         [](const auto& v) { return v.Gast_KostenPlan.AnZ1_Tage == 4464; }},
        {"SB_K_Zahlungsplan", "Edit_V_Tage_Anz_2", u"9"_s, u"9"_s,
         [](const auto& v) { return v.Gast_KostenPlan.AnZ2_Tage == 9; }},
        {"SB_K_Zahlungsplan", "Edit_V_Tage_RestZ", u"drei"_s, u"0"_s,
         [](const auto& v) { return v.Gast_KostenPlan.RestZ_Tage == 0; }},
        {"SB_K_MwSt", "Edit_Steuersatz_Zuschl", u"16"_s, u"16"_s,
         [](const auto& v) { return v.MwSt.MwSt_Satz_Zuschlag == 16.0; }},
        {"SB_K_VermService", "Edit_VermService_Prozent", u"12,75"_s, u"12,75"_s,
         [](const auto& v) { return v.VermService.Kosten_Satz == 12.75; }},
        {"SB_K_VermService", "Edit_VermService_Mwst", u"7"_s, u"7"_s,
         [](const auto& v) { return v.VermService.MwSt_Satz == 7.0; }},
        {"SB_FremdenverAbg", "Edit_Frem_Verk_MGewinn", u"1.000"_s, u"1.000,00"_s,
         [](const auto& v) { return v.FremdenVerkB.MindestGewinn_Satz == 1000.0; }},
        {"SB_FremdenverAbg", "Edit_Frem_Verk_VorteislS", u"87,5"_s, u"87,5"_s,
         [](const auto& v) { return v.FremdenVerkB.Vorteils_Satz == 87.5; }},
        {"SB_FremdenverAbg", "Edit_Frem_Verk_BeitrS", u"5"_s, u"5,00"_s,
         [](const auto& v) { return v.FremdenVerkB.Beitrags_Satz == 5.0; }},
        {"SB_K_Speichername", "Edit_FreeFeld_Name_2", u"Hund mit Namen"_s, u"Hund mit Namen"_s,
         [](const auto& v) { return v.Gast_ZusatzFeld.Name_2.text() == u"Hund mit Namen"_s; }},
        {"SB_RechnNameVorg", "Edit_RechnName_Vorg", u"RE-2026-"_s, u"RE-2026-"_s,
         [](const auto& v) { return v.RechnName_Vorg.text() == u"RE-2026-"_s; }},
        {"SB_Dat_Ser_Dateinamen", "Edit_SerDat_Pfad_1", u"C:\\Berichte\\"_s, u"C:\\Berichte\\"_s,
         [](const auto& v) { return v.Seriendat.Datei.Pfad.text() == u"C:\\Berichte\\"_s; }},
        {"SB_Dat_Ser_Dateinamen", "Edit_SerDat_Name_16", u"Letzte.csv"_s, u"Letzte.csv"_s,
         [](const auto& v) { return v.Seriendat.Datei.D[15].text() == u"Letzte.csv"_s; }},
    };
    // Cases run in order on one page. Each ends in display mode, so the next case starts with no
    // group open.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        const QString gruppe = QLatin1String(f.gruppe);
        klick(gruppe + u"_aendern"_s);
        eintippen(QLatin1String(f.feld), f.eingabe);
        // The button names of two groups end in a small "undo"; OK is the same everywhere.
        klick(gruppe + u"_OK"_s);
        // The record is checked before the field, so a value that reached the field but not the
        // record fails here.
        EXPECT_TRUE(f.gespeichert(s()));
        EXPECT_EQ(feld(QLatin1String(f.feld))->text(), f.angezeigt);
        // After OK the field is disabled again, as in display mode.
        EXPECT_FALSE(feld(QLatin1String(f.feld))->isEnabled());
    }
    // After all cases no group is left open.
    EXPECT_FALSE(rot());

    // Check boxes of a group are fields of that group.
    QCheckBox* speicher1 = kind<QCheckBox>(u"CB_FreeFeld_1_aktiv"_s);
    EXPECT_EQ(speicher1->text(), u"Speicher 1 aktiv"_s);
    // In display mode the box is disabled, like the line edits of its group.
    EXPECT_FALSE(speicher1->isEnabled());
    klick(u"SB_K_Speichername_aendern"_s);
    speicher1->click();
    // This group's undo button has a lower-case name. Undo clears the box again and leaves
    // Zulassen_1 false.
    klick(u"SB_K_Speichername_undo"_s);
    EXPECT_FALSE(s().Gast_ZusatzFeld.Zulassen_1);
    EXPECT_FALSE(speicher1->isChecked());
    klick(u"SB_K_Speichername_aendern"_s);
    speicher1->click();
    klick(u"SB_K_Speichername_OK"_s);
    EXPECT_TRUE(s().Gast_ZusatzFeld.Zulassen_1);
    // Only the clicked box changes, and the second one stays off.
    EXPECT_FALSE(s().Gast_ZusatzFeld.Zulassen_2);
}

TEST_F(Vorgabenseite, DatengruppeMitGesperrtemFewoPfadUndHinweis) {
    // The note and the two extensions are fixed texts shown beside the data group.
    EXPECT_EQ(kind<QLabel>(u"Label_V_Hinweis_Fewo_Pfad"_s)->text(),
              u"Hinweis Fewo_Datei: Der Fewo--Pfad wird automatisch auf den Gast-Pfad gesetzt!"_s);
    EXPECT_EQ(kind<QLabel>(u"Label_V_GastDat_Ext"_s)->text(), u".bwkG4"_s);
    EXPECT_EQ(kind<QLabel>(u"Label_V_FewoDat_Ext"_s)->text(), u".bwkF2"_s);
    klick(u"SB_Dat_Dateinamen_aendern"_s);
    // The apartment path stays disabled even in change mode, since OK copies the guest path into
    // it, as the next test shows.
    EXPECT_FALSE(feld(u"Edit_V_FewoDat_Pfad"_s)->isEnabled());
    EXPECT_TRUE(feld(u"Edit_V_GastDat_Pfad"_s)->isEnabled());
    EXPECT_TRUE(feld(u"Edit_V_FewoDatName"_s)->isEnabled());
    // The file browser button is enabled only while the data group is in change mode.
    EXPECT_TRUE(kind(u"SB_Dateibrowser"_s)->isEnabled());
    klick(u"SB_Dat_Dateinamen_Undo"_s);
    EXPECT_FALSE(kind(u"SB_Dateibrowser"_s)->isEnabled());
    EXPECT_TRUE(kind(u"SB_Verz_2"_s)->isEnabled()) << "the file-set buttons work in display mode";
}

TEST_F(Vorgabenseite, DateisatzOkBautDieListenAusDemNeuenVerzeichnisAuf) {
    {
        // A guest file in another directory, written by the storage layer.
        Speicher anderer;
        // The copy of the page's record makes the guest path the only difference.
        anderer.system() = s();
        anderer.system().Datei.Gast_File_Pfad.setzen(u"C:\\Andere_Daten"_s);
        anderer.gast().Adr.Name.setzen(u"Muster"_s);
        anderer.gast().Adr.Vorname.setzen(u"Max"_s);
        // ASSERT ends the test if the guest record was not written, since the list check below
        // depends on it. The block destroys this second storage before the page acts.
        ASSERT_TRUE(anderer.Satz_speichern(Art_Gast));
    }
    // Lists are built once here, and then messages and the rebuild count are cleared. Only the
    // effects of the page's OK are counted.
    listen.Aktivierung();
    umgebung.meldungen.leeren();
    listen_neu = 0;

    klick(u"SB_Dat_Dateinamen_aendern"_s);
    eintippen(u"Edit_V_GastDat_Pfad"_s, u"C:\\Andere_Daten"_s);
    // Enter stores the file set but stays in change mode and loads nothing yet.
    QTest::keyClick(feld(u"Edit_V_GastDat_Pfad"_s), Qt::Key_Return);
    EXPECT_EQ(s().Datei.Gast_File_Pfad.text(), u"C:\\Andere_Daten"_s);
    EXPECT_TRUE(seite->Im_Aendermodus(Gruppe::Dateien));
    // There is no message and no rebuild yet, so nothing was read from the new directory before
    // OK.
    EXPECT_TRUE(texte().isEmpty());
    EXPECT_EQ(listen_neu, 0);

    // OK copies the guest path to the apartment path, both in the current file set and in Feld[0].
    // Feld[0] belongs to set 1, since set n is kept at Feld[n - 1].
    klick(u"SB_Dat_Dateinamen_OK"_s);
    EXPECT_EQ(s().Datei.Gast_File_Pfad.text(), u"C:\\Andere_Daten"_s);
    EXPECT_EQ(s().Datei.Fewo_File_Pfad.text(), u"C:\\Andere_Daten"_s);
    EXPECT_EQ(s().DateiName_Array.Feld[0].Gast_File_Pfad.text(), u"C:\\Andere_Daten"_s);
    EXPECT_EQ(s().DateiName_Array.Feld[0].Fewo_File_Pfad.text(), u"C:\\Andere_Daten"_s);
    EXPECT_EQ(feld(u"Edit_V_FewoDat_Pfad"_s)->text(), u"C:\\Andere_Daten"_s);
    EXPECT_FALSE(seite->Im_Aendermodus(Gruppe::Dateien));
    EXPECT_FALSE(rot());

    // The guest list now has two entries, the second read from the guest file written above.
    ASSERT_EQ(speicher.listen().Gast_Liste().size(), 2u);
    EXPECT_EQ(speicher.listen().Gast_Liste()[1].Gast_Name, u"Muster"_s);
    // Exactly one rebuild was announced, for OK and not for Enter.
    EXPECT_EQ(listen_neu, 1);
    // Only the apartment file is missing in the new directory.
    ASSERT_EQ(texte().size(), 1) << texte().join(u"\n----\n"_s).toStdString();
    EXPECT_TRUE(texte()[0].contains(u"Die \"Ferienwohnungendatei\" wurde nicht gefunden!"_s));
    EXPECT_TRUE(texte()[0].contains(u"Pfad:    C:\\Andere_Daten"_s));
}

TEST_F(Vorgabenseite, VerzeichnisknopfWechseltAufDenBeispielsatz) {
    // MwSt is opened first to show that a set button leaves a different group's change mode alone.
    klick(u"SB_K_MwSt_aendern"_s);
    // Pressing Verz 2 makes set 2 current and loads its paths.
    klick(u"SB_Verz_2"_s);

    EXPECT_EQ(s().DateiName_Array.AktIndex, 2);
    EXPECT_EQ(s().Datei.Gast_File_Pfad.text(), u"C:\\Belegwerk_Files\\Daten_Beispiele"_s);
    EXPECT_EQ(s().Datei.Fewo_File_Pfad.text(), u"C:\\Belegwerk_Files\\Daten_Beispiele"_s);
    EXPECT_EQ(feld(u"Edit_V_GastDat_Pfad"_s)->text(), u"C:\\Belegwerk_Files\\Daten_Beispiele"_s);
    EXPECT_EQ(kind<QLabel>(u"Label_Vorg_Akt_Pfadsystem"_s)->text(),
              u"Aktuell gültiges Dateisystem: Nr. Verz. 2"_s);
    // Only the current set carries a mark.
    EXPECT_TRUE(kind<QLabel>(u"Label_Verz_1_Marke"_s)->text().isEmpty());
    EXPECT_FALSE(kind<QLabel>(u"Label_Verz_2_Marke"_s)->text().isEmpty());
    // The guest timestamp of set 2 must lie within 1.0 / 24 of Tageszahl for the fixed time given
    // here.
    EXPECT_NEAR(s().DateiName_Array.Feld[1].Gast_TimeStamp,
                Tageszahl(QDateTime(QDate(2026, 6, 15), QTime(10, 30))), 1.0 / 24);
    // There are two messages: the guest file of the new set is missing, and its path is named.
    ASSERT_EQ(texte().size(), 2);
    EXPECT_TRUE(texte()[0].contains(u"Die \"Gastdatei\" wurde nicht gefunden!"_s));
    EXPECT_TRUE(texte()[1].contains(u"Pfad:    C:\\Belegwerk_Files\\Daten_Beispiele"_s));
    // The group whose change mode counts is another one; it stays in change mode.
    EXPECT_TRUE(rot());
    klick(u"SB_K_MwSt_Undo"_s);
    EXPECT_FALSE(rot());

    // A stored set with an empty text is ignored; the shown set is stored as it is.
    s().DateiName_Array.Feld[2].Sys__File_Name_self.setzen(QString());
    // The empty name makes the button for set 3 change nothing, so AktIndex stays 2.
    klick(u"SB_Verz_3"_s);
    EXPECT_EQ(s().DateiName_Array.AktIndex, 2);
    EXPECT_EQ(s().Datei.Gast_File_Pfad.text(), u"C:\\Belegwerk_Files\\Daten_Beispiele"_s);

    // In the group's own change mode the button ends it.
    klick(u"SB_Dat_Dateinamen_aendern"_s);
    // Pressed while the data group is open, the set button loads set 1 and closes the group.
    klick(u"SB_Verz_1"_s);
    EXPECT_EQ(s().Datei.Gast_File_Pfad.text(), u"C:\\Belegwerk_Files\\Daten"_s);
    EXPECT_FALSE(seite->Im_Aendermodus(Gruppe::Dateien));
    EXPECT_FALSE(rot());
}

TEST_F(Vorgabenseite, DateibrowserFuelltVerzeichnisUndName) {
    klick(u"SB_Dat_Dateinamen_aendern"_s);
    // The prepared answer is the host path of a Windows path. The page shows it as a Windows path
    // split into directory and name.
    umgebung.meldungen.dateien = {umgebung.host(u"C:\\Neu\\Gaeste.bwkG4"_s)};
    klick(u"SB_Dateibrowser"_s);
    // The directory keeps its trailing backslash, and the name loses the .bwkG4 extension.
    EXPECT_EQ(feld(u"Edit_V_GastDat_Pfad"_s)->text(), u"C:\\Neu\\"_s);
    EXPECT_EQ(feld(u"Edit_V_GastDatName"_s)->text(), u"Gaeste"_s);
    ASSERT_EQ(umgebung.meldungen.dateidialoge.size(), 1);
    // The dialog filter ends with the guest file extension.
    EXPECT_TRUE(umgebung.meldungen.dateidialoge[0].endsWith(u"|*.bwkG4"_s));

    // Cancel keeps both fields.
    klick(u"SB_Dateibrowser"_s);
    EXPECT_EQ(feld(u"Edit_V_GastDat_Pfad"_s)->text(), u"C:\\Neu\\"_s);

    // The serial-letter browser removes only the last extension, so Gaeste.2026 keeps its inner
    // dot.
    klick(u"SB_Dat_Ser_Dateinamen_aendern"_s);
    umgebung.meldungen.dateien = {umgebung.host(u"C:\\Listen\\Gaeste.2026.csv"_s)};
    klick(u"SB_Sys_Dir_SerBr_Datei"_s);
    EXPECT_EQ(feld(u"Edit_SerDat_Pfad_1"_s)->text(), u"C:\\Listen\\"_s);
    EXPECT_EQ(feld(u"Edit_SerDat_Name_1"_s)->text(), u"Gaeste.2026"_s);
    // Index 2 is the third dialog, after the guest dialog and the cancelled one.
    EXPECT_TRUE(umgebung.meldungen.dateidialoge[2].endsWith(u"|**"_s));
}

TEST_F(Vorgabenseite, VorgabenResetFragtUndSetztZurueck) {
    // Values are changed behind the page and shown with angezeigt, so the reset has something to
    // undo.
    s().MwSt.MwSt_Satz_Miete = 16;
    s().DateiName_Array.AktIndex = 2;
    seite->angezeigt();
    klick(u"SB_K_Zahlungsplan_aendern"_s);

    // The prepared answer false declines the question.
    umgebung.meldungen.antworten = {false};
    klick(u"BitBtn_VorgabenReset"_s);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Frage);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].text,
              u"Warnung!\n\r\rWollen Sie die Vorgaben wirklich auf die Standardwerte zurücksetzen?\n\r\r"
              "Ihre Vorgaben - mit Ausnahme der Ferieneinträge - werden dann unwiderruflich gelöscht und auf "
              "den Standardwert zurückgesetzt!\r"_s);
    // Declining changes nothing and leaves the open group as it was.
    EXPECT_EQ(s().MwSt.MwSt_Satz_Miete, 16.0);
    EXPECT_TRUE(rot()) << "the payment plan is still in change mode";

    umgebung.meldungen.leeren();
    umgebung.meldungen.antworten = {true};
    klick(u"BitBtn_VorgabenReset"_s);
    // Yes restores the defaults, switches to set 1 and makes the printer settings valid. It also
    // closes every open group and ends the red state.
    EXPECT_EQ(s().MwSt.MwSt_Satz_Miete, 7.0);
    EXPECT_EQ(feld(u"Edit_Steuersatz_Miete"_s)->text(), u"7"_s);
    EXPECT_EQ(s().DateiName_Array.AktIndex, 1);
    EXPECT_EQ(kind<QLabel>(u"Label_Vorg_Akt_Pfadsystem"_s)->text(),
              u"Aktuell gültiges Dateisystem: Nr. Verz. 1"_s);
    EXPECT_FALSE(seite->Im_Aendermodus(Gruppe::Zahlungsplan));
    EXPECT_FALSE(rot());
    EXPECT_FALSE(fenster.Eingabemodus(Maske::Vorgaben));
    EXPECT_EQ(speicher.drucker().Gueltig, 1);
    // The lists were built again from the default files, which do not exist here.
    ASSERT_EQ(texte().size(), 3);
    EXPECT_TRUE(texte()[1].contains(u"Die \"Gastdatei\" wurde nicht gefunden!"_s));
    EXPECT_TRUE(texte()[2].contains(u"Die \"Ferienwohnungendatei\" wurde nicht gefunden!"_s));
}

TEST_F(Vorgabenseite, DruckerResetSetztDieAbschnitteNurNachJaAufDenStartzustand) {
    Drucker_Datei_Rec_Typ& d = speicher.drucker();
    // A font size of section 3 is changed so the reset can be seen.
    d.Einstellung[3].FontSize = 12;
    umgebung.meldungen.antworten = {false};
    klick(u"BB_Reset_Druckereinstellungen"_s);
    ASSERT_EQ(texte().size(), 1);
    EXPECT_EQ(
        texte()[0],
        u"Sollen die einzelnen Druckeinstellungen und Druckfonts auf den Standarddrucker gesetzt werden?"_s);
    EXPECT_EQ(d.Einstellung[3].FontSize, 12);

    umgebung.meldungen.antworten = {true};
    klick(u"BB_Reset_Druckereinstellungen"_s);
    EXPECT_EQ(d.Einstellung[3].FontSize, Druckerstart().Start.FontSize);
    // The start value differs from 12, so the check above tells a reset from no change.
    EXPECT_NE(Druckerstart().Start.FontSize, 12);
    EXPECT_EQ(d.Gueltig, 1);
}

TEST_F(Vorgabenseite, OptionsboxenWerdenGemeinsamUebernommen) {
    QCheckBox* laden = kind<QCheckBox>(u"CB_Load_Druckereinstellungen"_s);
    QCheckBox* speichern = kind<QCheckBox>(u"CB_Save_Druckereinstellungen"_s);
    QCheckBox* karte = kind<QCheckBox>(u"CB_Gast_Karteikarte_zulassen"_s);
    EXPECT_EQ(laden->text(), u"laden"_s);
    EXPECT_EQ(speichern->text(), u"speichern"_s);
    EXPECT_EQ(karte->text(), u" zulassen"_s);

    // The record changed behind the boxes; one click copies all three.
    s().Karteik_erlaubt = true;
    s().Drucker_Einst.speichern = false;
    klick(u"CB_Load_Druckereinstellungen"_s);
    // The record takes the states the three boxes show after the click, which overwrites both
    // changes made behind them.
    EXPECT_FALSE(s().Drucker_Einst.laden);
    EXPECT_TRUE(s().Drucker_Einst.speichern);
    EXPECT_FALSE(s().Karteik_erlaubt);

    s().Drucker_Einst.laden = true;
    s().Drucker_Einst.speichern = false;
    s().Karteik_erlaubt = true;
    // angezeigt reads the options back from the record into the boxes.
    seite->angezeigt();
    EXPECT_TRUE(laden->isChecked());
    EXPECT_FALSE(speichern->isChecked());
    EXPECT_TRUE(karte->isChecked());

    // A new page shows the options of the record it starts on.
    TVorgaben_Seite neu(speicher, listen, fenster);
    EXPECT_TRUE(neu.findChild<QCheckBox*>(u"CB_Load_Druckereinstellungen"_s)->isChecked());
    EXPECT_FALSE(neu.findChild<QCheckBox*>(u"CB_Save_Druckereinstellungen"_s)->isChecked());
    EXPECT_TRUE(neu.findChild<QCheckBox*>(u"CB_Gast_Karteikarte_zulassen"_s)->isChecked());
}

// Every confirmed change reaches the settings file at once, byte for byte the working copy as
// the exit save writes it; a change that is not confirmed writes nothing.
TEST_F(Vorgabenseite, BestaetigteVorgabenStehenSofortInDerVorgabendatei) {
    // umgebung.host maps the Windows path of the settings file to the file on the host.
    const QString datei = umgebung.host(test::System_Pfad());
    QTableWidget* kurtabelle = kind<QTableWidget>(u"StringGrid_KurtaxenArray"_s);
    // Cases run in order on one page and build on each other. The complete spa-tax case only
    // changes the end date typed in the incomplete one, while its group is still open.
    const struct Fall {
        const char* name;
        std::function<void()> tun;
        std::function<bool()> im_satz;  // the change is in the working copy
        bool geschrieben;
    } faelle[] = {
        {"Gruppe mit Undo",
         [&] {
             klick(u"SB_K_MwSt_aendern"_s);
             eintippen(u"Edit_Steuersatz_Miete"_s, u"16"_s);
             klick(u"SB_K_MwSt_Undo"_s);
         },
         [&] { return s().MwSt.MwSt_Satz_Miete == 7.0; }, false},
        {"Gruppe mit OK",
         [&] {
             klick(u"SB_K_MwSt_aendern"_s);
             eintippen(u"Edit_Steuersatz_Miete"_s, u"16,5"_s);
             klick(u"SB_K_MwSt_OK"_s);
         },
         [&] { return s().MwSt.MwSt_Satz_Miete == 16.5; }, true},
        {"Kurtaxe eines neuen Jahres, unvollständig",
         [&] {
             klick(u"SB_KurJahr_Up"_s);
             klick(u"SB_KurJahr_Up"_s);
             klick(u"SB_Kurtaxe_aendern"_s);
             QTest::keyClicks(feld(u"Edit_Vorg_KurBeitrJahr"_s), u"2027"_s);
             kurtabelle->item(0, 1)->setText(u"1.1"_s);
             kurtabelle->item(0, 2)->setText(u"30.6"_s);
             kurtabelle->item(0, 4)->setText(u"2,5"_s);
             // Messages are cleared so the loop scans only those shown by OK.
             umgebung.meldungen.leeren();
             // With the first end date the year is not accepted. The record keeps the entry empty,
             // nothing is written, and the group stays open.
             klick(u"SB_Kurtaxe_OK"_s);
         },
         [&] { return s().Kurtaxe.Jahresdaten[6].Jahr.leer(); }, false},
        {"Kurtaxe eines neuen Jahres, vollständig",
         [&] {
             kurtabelle->item(0, 2)->setText(u"31.12"_s);
             klick(u"SB_Kurtaxe_OK"_s);
         },
         [&] { return s().Kurtaxe.Jahresdaten[6].Jahr.text() == u"2027"_s; }, true},
        {"Verzeichnisknopf", [&] { klick(u"SB_Verz_2"_s); },
         [&] { return s().DateiName_Array.AktIndex == 2; }, true},
        {"Datengruppe mit OK",
         [&] {
             klick(u"SB_Dat_Dateinamen_aendern"_s);
             eintippen(u"Edit_V_GastDatName"_s, u"Gaeste_2027"_s);
             klick(u"SB_Dat_Dateinamen_OK"_s);
         },
         [&] { return s().Datei.Gast_File_Name.text() == u"Gaeste_2027"_s; }, true},
        {"Karteikarte zulassen", [&] { kind<QCheckBox>(u"CB_Gast_Karteikarte_zulassen"_s)->click(); },
         [&] { return s().Karteik_erlaubt == 1; }, true},
        {"Reiterwächter bestätigt zwei Gruppen",
         [&] {
             klick(u"SB_K_Zahlungsplan_aendern"_s);
             eintippen(u"Edit_V_Proz_Anz_1"_s, u"35"_s);
             klick(u"SB_RechnNameVorg_aendern"_s);
             eintippen(u"Edit_RechnName_Vorg"_s, u"RE-2027-"_s);
             // speichern_druecken confirms both open groups at once, and a single write holds both
             // changes.
             seite->speichern_druecken();
         },
         [&] { return s().Gast_KostenPlan.AnZ1_Proz == 35 && s().RechnName_Vorg.text() == u"RE-2027-"_s; },
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The file is removed first, so its existence afterwards shows whether this case wrote it.
        QFile::remove(datei);
        f.tun();
        EXPECT_TRUE(f.im_satz());
        ASSERT_EQ(QFile::exists(datei), f.geschrieben);
        if (f.geschrieben) {
            // The file must equal the bytes of the whole working copy.
            EXPECT_EQ(test::Datei_lesen(datei), test::Bytes(s()));
        }
        // Whatever messages a case shows, none may report a failed save.
        for (const QString& text : texte())
            EXPECT_FALSE(text.startsWith(u"Die Datei konnte nicht gespeichert werden!"_s))
                << text.toStdString();
    }
    EXPECT_FALSE(rot());
}

// A settings file that cannot be written is named with the reason; the input stays in the
// fields and the working copy, and the next write takes it along.
TEST_F(Vorgabenseite, GescheitertesSchreibenNenntDateiUndGrundUndBehaeltDieEingabe) {
    const QString datei = umgebung.host(test::System_Pfad());
    // A directory at the file's path makes writing the file fail.
    ASSERT_TRUE(QDir().mkpath(datei));
    klick(u"SB_K_MwSt_aendern"_s);
    klick(u"SB_K_Zahlungsplan_aendern"_s);
    eintippen(u"Edit_Steuersatz_Miete"_s, u"16,5"_s);
    eintippen(u"Edit_V_Proz_Anz_1"_s, u"35"_s);
    // Two groups confirmed by the tab guard, one message.
    seite->speichern_druecken();

    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    // The warning has three parts separated by \r\r\n: the heading, the path as Pfad_fuer_Meldung
    // gives it, and a reason from the system.
    const QStringList teile = texte()[0].split(u"\r\r\n"_s);
    ASSERT_EQ(teile.size(), 3) << texte()[0].toStdString();
    EXPECT_EQ(teile[0], u"Die Datei konnte nicht gespeichert werden!"_s);
    EXPECT_EQ(teile[1], Pfad_fuer_Meldung(test::System_Pfad()));
    EXPECT_FALSE(teile[2].isEmpty());
    // The reason must be a real one, neither empty nor the generic unknown error.
    EXPECT_NE(teile[2], u"Unknown error"_s);
    EXPECT_TRUE(QFileInfo(datei).isDir()) << "nothing was put in its place";
    EXPECT_EQ(s().MwSt.MwSt_Satz_Miete, 16.5);
    EXPECT_EQ(s().Gast_KostenPlan.AnZ1_Proz, 35);
    EXPECT_EQ(feld(u"Edit_Steuersatz_Miete"_s)->text(), u"16,5"_s);
    EXPECT_EQ(feld(u"Edit_V_Proz_Anz_1"_s)->text(), u"35"_s);

    // Once the directory is gone, the next confirmed change can write the file.
    ASSERT_TRUE(QDir(datei).removeRecursively());
    umgebung.meldungen.leeren();
    // Clicking the box writes the settings without any message.
    kind<QCheckBox>(u"CB_Gast_Karteikarte_zulassen"_s)->click();
    EXPECT_TRUE(texte().isEmpty());
    const QByteArray b = test::Datei_lesen(datei);
    EXPECT_EQ(b, test::Bytes(s()));
    // The file has the full size of the working copy, 23912 bytes. The double at offset 6800 must
    // be the rent rate typed before the failed write, so the earlier input reached the file.
    ASSERT_EQ(b.size(), 23912);
    double miete = 0;
    std::memcpy(&miete, b.constData() + 6800, sizeof miete);
    EXPECT_EQ(miete, 16.5);
}

TEST_F(Vorgabenseite, HinweiseUndRechnerfeld) {
    // The label shows the full Windows path of the settings file.
    EXPECT_EQ(kind<QLabel>(u"Label_V_FewoDat_Pfad_u_Datei"_s)->text(),
              u"C:\\Belegwerk_Files\\System\\BSysFile.bwkS7"_s);
    // Rechnername supplies the computer name shown after the label's prefix.
    EXPECT_EQ(kind<QLabel>(u"Label_Rechner_Name"_s)->text(), u"Name:  "_s + Rechnername());
    EXPECT_TRUE(kind<QLabel>(u"Label_Rechner_Total"_s)->text().startsWith(u"Total:  "_s));
    EXPECT_TRUE(kind<QLabel>(u"Label_Rechner_Avail"_s)->text().endsWith(u" MB"_s));
}

// Width in which a line edit draws its text: inside its frame and text margins, less the two
// pixels it keeps free on either side.
int Textbreite(const QLineEdit* feld) {
    // The style option is filled as QLineEdit fills its own: widget rect, default frame width when
    // framed, and the sunken state.
    QStyleOptionFrame option;
    option.initFrom(feld);
    option.rect = feld->rect();
    option.lineWidth =
        feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, feld) : 0;
    option.state |= QStyle::State_Sunken;
    const QRect inhalt = feld->style()->subElementRect(QStyle::SE_LineEditContents, &option, feld);
    return inhalt.marginsRemoved(feld->textMargins()).width() - 2 * 2;
}

TEST_F(Vorgabenseite, BerichtsnamenStehenGanzInIhrenFeldern) {
    // Fields are numbered from 1 and names in the record from 0, so field i shows D[i - 1].
    for (int i = 1; i <= Anzahl_Berichtsdateien; ++i) {
        QLineEdit* name = feld(u"Edit_SerDat_Name_"_s + QString::number(i));
        SCOPED_TRACE(name->text().toStdString());
        ASSERT_EQ(name->text(), s().Seriendat.Datei.D[i - 1].text()) << "the standard name is shown";
        // Less than the whole width: the cursor behind the last letter fits too.
        EXPECT_LT(name->fontMetrics().horizontalAdvance(name->text()), Textbreite(name));
    }
}

TEST_F(Vorgabenseite, TabwaechterFindetAlleOkKnoepfe) {
    // Every OK button known to the tab guard must exist on the page and be disabled in display
    // mode.
    for (const QString& name : Vorgaben_OK_Knoepfe()) {
        SCOPED_TRACE(name.toStdString());
        auto* knopf = kind<QAbstractButton>(name);
        ASSERT_NE(knopf, nullptr);
        EXPECT_FALSE(knopf->isEnabled());
    }
    // The spa-tax panel counts in the settings input mode.
    klick(u"SB_Kurtaxe_aendern"_s);
    // Opening the spa-tax group turns the window red like the other groups.
    EXPECT_TRUE(rot());
    klick(u"SB_Kurtaxe_Undo"_s);
    EXPECT_FALSE(rot());
}

}  // namespace
}  // namespace bw
