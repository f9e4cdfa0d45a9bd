/*
 * Widget tests for the apartment mask: display and input mode, saving through the storage layer
 * into the apartment file, paging through and picking records, the season price grid with its year
 * buttons and its year check before saving, the template dialog, keyboard shortcuts and the main
 * window's tab guard. FewoMaske builds the mask alone after Programm_starten. Its helpers find
 * widgets by object name, type into grid cells the way a user does, and read records straight from
 * the file at n * Satzgroesse; apartments start at record 1. Message boxes are answered from
 * queues in umgebung.meldungen. FewoMaskeImHauptfenster places the mask inside TForm1 for the tab
 * guard test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include <unistd.h>

#include "apartments/fewo_maske_logik.h"
#include "apartments/saison.h"
#include "apartments/ui/fewo_maske.h"
#include "apartments/ui/hilfe_fewopreise.h"
#include "apartments/ui/saison_vorlagen_dialog.h"
#include "app/programmlauf.h"
#include "app/ui/hauptfenster.h"
#include "platform/laufwerk.h"
#include "platform/uhr.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "support/qt_ausgaben.h"
#include "support/test_maskenumgebung.h"
#include "support/test_umgebung.h"
#include "text/ui/eingabefeld_filter.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// The file is an array of fixed-size records, so record n starts at byte n * Satzgroesse.
constexpr int Satzgroesse = sizeof(Haus_Fewo_DatenRec_Typ);
// Start of the eight bytes read as a double, the only ones an unchanged save may rewrite.
constexpr int Aenderung_Offset = offsetof(Haus_Fewo_DatenRec_Typ, Aenderung);

// The mask alone, in a stand-in for the main window, on a started working state.
class FewoMaske : public ::testing::Test {
protected:
    // The members are built first, umgebung leading so the test clock and file host exist before
    // the store. Only then is the working state started and the mask created on it.
    FewoMaske() {
        Programm_starten(speicher_);
        maske_ = std::make_unique<TFewo_Maske>(speicher_, listen, fenster);
    }

    test::Testumgebung umgebung;
    Speicher speicher_;
    Listen_Dienst listen{speicher_};
    test::Test_Maskenumgebung fenster;
    std::unique_ptr<TFewo_Maske> maske_;

    TFewo_Maske* maske() const { return maske_.get(); }
    Speicher& speicher() { return speicher_; }
    // Input mode is asked of the host environment, not of the mask; tests check the mask's own
    // Eingabe_aktiv separately.
    bool Eingabemodus() const { return fenster.Eingabemodus(Maske::FEWO); }

    // What the main window does at its activation.
    void Aktivierung() {
        // The apartment working copy is cleared only outside input mode, so an activation during
        // input keeps the edit; the guest copy is always cleared.
        if (!Eingabemodus()) speicher_.Arbeitskopie_leeren(Art_Fewo);
        speicher_.Arbeitskopie_leeren(Art_Gast);
        listen.Aktivierung();
        maske_->aktivieren();
    }

    template <typename T = QWidget>
    T* w(const QString& name) const {
        T* gefunden = maske_->findChild<T*>(name);
        // A missing widget is reported with its name, and nullptr is returned.
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    QLineEdit* feld(const QString& name) const { return w<QLineEdit>(name); }
    QTableWidget* gitter() const { return w<QTableWidget>(u"StringGrid_Preisgruppen"_s); }
    void klick(const QString& name) const { w<QAbstractButton>(name)->click(); }
    QString text(const QString& label) const { return w<QLabel>(label)->text(); }

    // The activation the window runs when it becomes active, then the apartment tab.
    void Tab_oeffnen() {
        Aktivierung();
        maske_->angezeigt();
    }

    // Stores the working copy after `fuellen` as a new apartment through the storage layer.
    qint32 Fewo_anlegen(const QString& haus, const QString& wohnung,
                        const std::function<void(Haus_Fewo_DatenRec_Typ&)>& fuellen = {}) {
        speicher().Arbeitskopie_leeren(Art_Fewo);
        Haus_Fewo_DatenRec_Typ& f = speicher().fewo();
        f.Fewo.HausName.setzen(haus);
        f.Fewo.FewoName.setzen(wohnung);
        if (fuellen) fuellen(f);
        EXPECT_TRUE(speicher().Satz_speichern(Art_Fewo));
        return f.FeWo_Key;
    }

    QByteArray Datei() const {
        QFile datei(umgebung.host(u"C:\\Belegwerk_Files\\Daten\\BFewoFile.bwkF2"_s));
        // Yields an empty array when the file cannot be opened.
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    std::unique_ptr<Haus_Fewo_DatenRec_Typ> Satz(int n) const {
        // Zeroing before the copy means a short record reads as zeros past its end, after the size
        // check has already reported it.
        const QByteArray bytes = Datei().mid(n * Satzgroesse, Satzgroesse);
        EXPECT_EQ(bytes.size(), Satzgroesse) << "record " << n;
        auto satz = std::make_unique<Haus_Fewo_DatenRec_Typ>();
        std::memset(satz.get(), 0, Satzgroesse);
        std::memcpy(satz.get(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return satz;
    }

    // Answers the template dialog with one of its buttons once it is open.
    void Vorlagendialog_beantworten(const QString& knopf) {
        TForm_SaisVorg* dialog = maske()->vorlagen_dialog();
        auto* pruefer = new QTimer(dialog);
        QObject::connect(pruefer, &QTimer::timeout, dialog, [dialog, pruefer, knopf] {
            if (!dialog->isVisible()) return;
            pruefer->deleteLater();
            dialog->findChild<QPushButton*>(knopf)->click();
        });
        pruefer->start(0);
    }

    void Zelle(int zeile, int spalte, const QString& wert) { gitter()->item(zeile, spalte)->setText(wert); }
    QString Zelle(int zeile, int spalte) const { return gitter()->item(zeile, spalte)->text(); }

    // Types into a grid cell the way a user does: the first key opens the editor.
    void Zelle_tippen(int zeile, int spalte, const QString& tasten) {
        QTableWidget* g = gitter();
        g->setCurrentCell(zeile, spalte);
        // The first key goes to the grid, which opens the cell editor with that character;
        // toLatin1 limits it to Latin-1 keys.
        QTest::keyClick(g, tasten.at(0).toLatin1());
        QLineEdit* editor = Zelleneditor();
        ASSERT_NE(editor, nullptr);
        // The remaining keys go to the open editor.
        QTest::keyClicks(editor, tasten.mid(1));
    }
    // The open cell editor (closed ones wait hidden for their deletion).
    QLineEdit* Zelleneditor() const {
        // Closed editors linger as hidden children until deleted, so only a visible one counts.
        for (QLineEdit* editor : gitter()->viewport()->findChildren<QLineEdit*>())
            if (!editor->isHidden()) return editor;
        return nullptr;
    }
};

TEST_F(FewoMaske, LeereMaskeSpeichertNeueFewoDieSortiertInAllenDreiBoxenErscheint) {
    const qint32 key_b = Fewo_anlegen(u"Haus B"_s, u"Ost"_s);
    const qint32 key_d = Fewo_anlegen(u"Haus D"_s, u"West"_s);
    Tab_oeffnen();
    // The new apartment must appear between the two stored ones in the selection box.
    Aktivierung();  // the boxes hold every entry once, however often the window is activated

    // Display mode: read-only fields on a bright background, labels instead of boxes.
    EXPECT_EQ(text(u"Label_Akt_Rec_FEWO"_s), u"0"_s);
    EXPECT_EQ(text(u"Label_Fewo_ID"_s), u"0"_s);
    EXPECT_TRUE(feld(u"Edit_HausName"_s)->isReadOnly());
    EXPECT_EQ(feld(u"Edit_HausName"_s)->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_TRUE(w(u"ComboBox_Anr_F"_s)->isHidden());
    EXPECT_FALSE(w(u"Label_Anr_F"_s)->isHidden());
    EXPECT_TRUE(w(u"Panel_Fewo_Eingabe"_s)->isHidden());
    EXPECT_EQ(w<QComboBox>(u"ComboBox_Anr_E"_s)->count(), 8);
    EXPECT_EQ(w<QComboBox>(u"ComboBox_Titel_E"_s)->count(), 21);

    // Input mode turns the host's red marker on, unlocks the fields, swaps labels for boxes and
    // enables the template save.
    klick(u"SB_Fewo_EingModus"_s);
    ASSERT_TRUE(Eingabemodus());
    EXPECT_TRUE(fenster.rot);
    EXPECT_FALSE(feld(u"Edit_HausName"_s)->isReadOnly());
    EXPECT_EQ(feld(u"Edit_E_Kont_IBAN"_s)->palette().color(QPalette::Base),
              Eingabefeld_Filter::menueleisten_farbe());
    EXPECT_FALSE(w(u"ComboBox_Titel_E"_s)->isHidden());
    EXPECT_TRUE(w(u"Label_Titel_E"_s)->isHidden());
    EXPECT_FALSE(w(u"Panel_Fewo_Eingabe"_s)->isHidden());
    EXPECT_TRUE(w(u"Panel_Fewo_Ausgabe"_s)->isHidden());
    EXPECT_TRUE(w(u"SB_Fewo_PreisGr_Up"_s)->isEnabled()) << "the year can be chosen during input";
    EXPECT_TRUE(w(u"SB_Fewo_PreisGr_Down"_s)->isEnabled());

    QTest::keyClicks(feld(u"Edit_HausName"_s), u"Haus C"_s);
    // The '|' is filtered out, so "Mitte" is stored.
    QTest::keyClicks(feld(u"Edit_FewoName"_s), u"Mit|te"_s);
    // The field keeps only five characters, so "12345" is stored.
    QTest::keyClicks(feld(u"Edit_E_StrNr"_s), u"1234567"_s);
    w<QComboBox>(u"ComboBox_Anr_E"_s)->setCurrentIndex(2);
    w<QComboBox>(u"ComboBox_Titel_E"_s)->setCurrentIndex(-1);
    klick(u"SB_Fewo_Speichern"_s);

    EXPECT_FALSE(Eingabemodus());
    EXPECT_FALSE(fenster.rot);
    EXPECT_TRUE(feld(u"Edit_HausName"_s)->isReadOnly());
    // Record 0 plus three apartments: the new one is appended at record 3, and its RecNrAkt equals
    // that index.
    ASSERT_EQ(Datei().size(), 4 * Satzgroesse);
    const auto neu = Satz(3);
    EXPECT_EQ(neu->RecNrAkt, 3);
    EXPECT_NE(neu->FeWo_Key, 0);
    EXPECT_NE(neu->FeWo_Key, key_b);
    EXPECT_NE(neu->FeWo_Key, key_d);
    EXPECT_GT(neu->Erzeugung, 0);
    // On the first save the creation and change times are the same value.
    EXPECT_EQ(neu->Erzeugung, neu->Aenderung);
    EXPECT_EQ(neu->Fewo.HausName.text(), u"Haus C"_s);
    EXPECT_EQ(neu->Fewo.FewoName.text(), u"Mitte"_s);
    EXPECT_EQ(neu->Eigentuemer.Nr.text(), u"12345"_s);
    EXPECT_EQ(neu->Eigentuemer.Anrede, 2);
    EXPECT_EQ(neu->Eigentuemer.Titel, 255) << "no selection";
    EXPECT_EQ(text(u"Label_Akt_Rec_FEWO"_s), u"3"_s);
    EXPECT_EQ(text(u"Label_Fewo_ID"_s), QString::number(neu->FeWo_Key));
    EXPECT_EQ(text(u"Label_Anr_E"_s), u"Frau"_s);

    // Entry 0 is the placeholder; the apartments follow sorted as house and apartment name with
    // two spaces between.
    const QStringList erwartet = {u"  - - -   Bitte Wählen   - - -"_s, u"Haus B  Ost"_s, u"Haus C  Mitte"_s,
                                  u"Haus D  West"_s};
    auto* box = w<QComboBox>(u"ComboBox_Fewo_DatRecAuswahl"_s);
    QStringList eintraege;
    for (int i = 0; i < box->count(); ++i) eintraege << box->itemText(i);
    EXPECT_EQ(eintraege, erwartet);
}

// The stored record holds bytes the mask never shows: text past the end of Ort, a tax number, a
// name longer than its field in the mask, reserved bytes and a filled record end. Storing it
// unchanged through the mask must rewrite every byte as it was except the change time, which must
// grow.
TEST_F(FewoMaske, UnveraendertesSpeichernSchreibtDenSatzGleichBisAufAenderung) {
    Fewo_anlegen(u"Haus am See"_s, u"Wohnung 1"_s, [](Haus_Fewo_DatenRec_Typ& f) {
        f.Fewo.Ort.setzen(u"Plön"_s);
        f.Fewo.Ort.Zeichen[25] = 'x';  // bytes behind the text, as another installation may leave them
        f.Firma.Anrede = 1;
        f.Firma.Titel = 20;
        f.Firma.SteuerNr.setzen(u"nicht in der Maske"_s);
        f.Eigentuemer.IBAN.setzen(u"DE02 1203 0000 0000 2020 51"_s);
        f.ReNr_Vorg.Vorg_Name.setzen(u"Vorgabe-mit-mehr-als-28-Zeichen"_s);
        f.Details.Max_Personen = 4;
        f.Kurverwaltung.Telefon.setzen(u"04522 1234"_s);
        std::memset(f.Test_am_RecEnde, 0x5A, sizeof(f.Test_am_RecEnde));
        Jahresfenster_sicherstellen(f);
        Preisgitter zeilen;
        zeilen[1] = {u"Nebensaison"_s, u"01.01.2026"_s, u"01.04.2026"_s, u"80,00"_s, u"12,50"_s};
        zeilen[2] = {u"Hauptsaison"_s, u"01.07.2026"_s, u"01.09.2026"_s, u"1.234,50"_s, QString()};
        zeilen[15] = {u"Silvester"_s, u"28.12.2026"_s, u"02.01.2027"_s, u"150,00"_s, u"30,00"_s};
        Saisonjahr_speichern(f, zeilen);
        f.PreisGruppe.JahrArray[1].PGr[0].Reserviert_64[3] = 7;
    });
    const QByteArray vorher = Datei().mid(Satzgroesse, Satzgroesse);

    Tab_oeffnen();
    klick(u"SB_Fewo_Rec_Plus"_s);
    ASSERT_EQ(feld(u"Edit_HausName"_s)->text(), u"Haus am See"_s);
    EXPECT_EQ(feld(u"ED_FEWO_Vorg_ReNr"_s)->text(), u"Vorgabe-mit-mehr-als-28-Zeichen"_s);
    EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2026"_s);
    EXPECT_EQ(Zelle(2, 3), u"1.234,50"_s);
    klick(u"SB_Fewo_EingModus"_s);
    ASSERT_TRUE(Eingabemodus());
    klick(u"SB_Fewo_Speichern"_s);

    const QByteArray nachher = Datei().mid(Satzgroesse, Satzgroesse);
    ASSERT_EQ(nachher.size(), Satzgroesse);
    // The record is overwritten at its place; the file does not grow.
    EXPECT_EQ(Datei().size(), 2 * Satzgroesse) << "overwritten in place";
    for (int i = 0; i < Satzgroesse; ++i) {
        if (i >= Aenderung_Offset && i < Aenderung_Offset + 8) continue;
        ASSERT_EQ(nachher[i], vorher[i]) << "byte " << i;
    }
    double alt = 0, neu = 0;
    std::memcpy(&alt, vorher.constData() + Aenderung_Offset, 8);
    std::memcpy(&neu, nachher.constData() + Aenderung_Offset, 8);
    EXPECT_GT(neu, alt);
}

TEST_F(FewoMaske, EnterFolgtDerEingabereihenfolge) {
    const QStringList folge = {
        u"Edit_HausName"_s,    u"Edit_FewoName"_s,     u"Edit_FewoObjectNr"_s, u"Edit_FW_Strasse"_s,
        u"Edit_FW_StrNr"_s,    u"Edit_FW_PLZ"_s,       u"Edit_FW_Ort"_s,       u"ComboBox_Anr_F"_s,
        u"ComboBox_Titel_F"_s, u"Edit_F_Name"_s,       u"Edit_F_Vorname"_s,    u"Edit_F_Strasse"_s,
        u"Edit_F_StrNr"_s,     u"Edit_F_Plz"_s,        u"Edit_F_Ort"_s,        u"Edit_F_Telefon"_s,
        u"Edit_F_Mail"_s,      u"ComboBox_Anr_E"_s,    u"ComboBox_Titel_E"_s,  u"Edit_E_Name"_s,
        u"Edit_E_Vorname"_s,   u"Edit_E_Strasse"_s,    u"Edit_E_StrNr"_s,      u"Edit_E_Plz"_s,
        u"Edit_E_Ort"_s,       u"Edit_E_Telefon"_s,    u"Edit_e_SteuerNr"_s,   u"Edit_E_Mail"_s,
        u"Edit_E_Kont_IBAN"_s, u"ED_FEWO_Vorg_ReNr"_s, u"ED_FEWO_Bemerkung"_s,
    };
    // Focus only moves inside an active window, so the mask is shown and awaited first.
    maske_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(maske_.get()));
    Tab_oeffnen();
    // Entering input mode puts the focus on the first field of the order.
    klick(u"SB_Fewo_EingModus"_s);
    ASSERT_EQ(QApplication::focusWidget(), w(u"Edit_HausName"_s));

    for (qsizetype i = 0; i + 1 < folge.size(); ++i) {
        SCOPED_TRACE(folge[i].toStdString());
        QWidget* von = w(folge[i]);
        von->setFocus();
        QTest::keyClick(von, Qt::Key_Return);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), folge[i + 1]);
    }
    // The remark is the last field: Enter stays there.
    QTest::keyClick(w(u"ED_FEWO_Bemerkung"_s), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"ED_FEWO_Bemerkung"_s);
}

// A save that cannot be written keeps input mode and every input; the user sees file and reason.
TEST_F(FewoMaske, GescheitertesSpeichernBleibtImEingabemodus) {
    // Each case breaks writing in its own way: a read-only file for the stored apartment, or the
    // file replaced by a link to a device that always reports full for a new one. The warning must
    // start with the header and path and end with the reason.
    const QString pfad = u"C:\\Belegwerk_Files\\Daten\\BFewoFile.bwkF2"_s;
    const QString host = umgebung.host(pfad);
    const struct {
        const char* fall;
        bool neu;  // a new apartment instead of the stored one
        std::function<bool()> verderben;
        QString grund;
    } faelle[] = {
        // Root may write any file; the full device fails for everyone.
        {"schreibgeschützte Datei", false,
         [&] { return ::geteuid() != 0 && QFile::setPermissions(host, QFileDevice::ReadOwner); },
         u"Die Datei darf nur gelesen werden."_s},
        {"volles Gerät", true, [&] { return QFile::remove(host) && QFile::link(u"/dev/full"_s, host); },
         QString()},  // the device's own reason
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Removing the file first lets each case start from a fresh store in which record 1 is
        // "Haus A".
        QFile::remove(host);
        Fewo_anlegen(u"Haus A"_s, u"Eins"_s);
        const QByteArray vorher = Datei();
        Tab_oeffnen();
        if (!f.neu) klick(u"SB_Fewo_Rec_Plus"_s);
        ASSERT_EQ(text(u"Label_Akt_Rec_FEWO"_s), f.neu ? u"0"_s : u"1"_s);
        // When the breakage cannot be set up for this user the case is skipped with a note.
        if (!f.verderben()) {
            std::printf("%s: für diesen Benutzer nicht prüfbar\n", f.fall);
            continue;
        }
        klick(u"SB_Fewo_EingModus"_s);
        feld(u"Edit_HausName"_s)->setText(u"Neuer Name"_s);
        Zelle(1, 0, u"Sommer"_s);
        umgebung.meldungen.leeren();
        klick(u"SB_Fewo_Speichern"_s);

        EXPECT_TRUE(Eingabemodus());
        EXPECT_TRUE(fenster.rot);
        EXPECT_TRUE(maske()->Eingabe_aktiv());
        EXPECT_FALSE(feld(u"Edit_HausName"_s)->isReadOnly());
        EXPECT_EQ(feld(u"Edit_HausName"_s)->text(), u"Neuer Name"_s);
        EXPECT_EQ(Zelle(1, 0), u"Sommer"_s);
        ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
        EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
        // The text is header, line break, path, line break and then the reason.
        const QString kopf =
            u"Der Datensatz wurde nicht gespeichert!\r\r\n"_s + Pfad_fuer_Meldung(pfad) + u"\r\r\n"_s;
        const QString& text = umgebung.meldungen.eintraege[0].text;
        EXPECT_TRUE(text.startsWith(kopf)) << text.toStdString();
        if (f.grund.isEmpty())
            EXPECT_GT(text.size(), kopf.size()) << "a reason is given";
        else
            EXPECT_EQ(text.mid(kopf.size()), f.grund);
        // Write permission comes back before the next case so the file can be written again.
        QFile::setPermissions(host, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!f.neu) {
            // A failed overwrite must leave the stored file byte for byte as it was.
            EXPECT_EQ(Datei(), vorher);
        }
        // Cancelling ends input mode so the next case starts in display mode.
        klick(u"SB_Fewo_Abbruch"_s);
        EXPECT_FALSE(Eingabemodus());
    }
}

// Input mode is refused when the working copy no longer matches the record the mask shows, whether
// by record number or by key. The fields stay read-only until the mask shows the copy again.
TEST_F(FewoMaske, EingabeNurWennDieMaskeDieArbeitskopieZeigt) {
    Fewo_anlegen(u"Haus A"_s, u"Eins"_s);
    const struct {
        const char* fall;
        std::function<void(Haus_Fewo_DatenRec_Typ&)> aendern;
    } faelle[] = {
        {"anderer Satz geladen", [](Haus_Fewo_DatenRec_Typ& f) { f.RecNrAkt = 2; }},
        {"anderer Schlüssel", [](Haus_Fewo_DatenRec_Typ& f) { f.FeWo_Key += 1; }},
    };
    Tab_oeffnen();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        klick(u"SB_Fewo_Maske_Blank"_s);
        klick(u"SB_Fewo_Rec_Plus"_s);
        f.aendern(speicher().fewo());  // another part replaced the working copy
        klick(u"SB_Fewo_EingModus"_s);
        EXPECT_FALSE(Eingabemodus());
        EXPECT_FALSE(maske()->Eingabe_aktiv());
        EXPECT_TRUE(feld(u"Edit_HausName"_s)->isReadOnly());
        // Shown again, the mask matches and accepts input.
        maske()->Fewo_anzeigen();
        klick(u"SB_Fewo_EingModus"_s);
        EXPECT_TRUE(Eingabemodus());
        klick(u"SB_Fewo_Abbruch"_s);
    }
}

// The selection panel stays hidden until the output button opens it. Return loads the chosen
// apartment and hides the panel. Escape sets the box back to entry 0 and hides the panel, and the
// loaded apartment stays.
TEST_F(FewoMaske, AuswahllisteUebernimmtMitEnterUndEscapeWaehltEintragNull) {
    Fewo_anlegen(u"Haus D"_s, u"West"_s);
    const qint32 key_b = Fewo_anlegen(u"Haus B"_s, u"Ost"_s);
    Tab_oeffnen();
    auto* panel = w(u"Panel_Fewo_ComboBox_DatRec_1"_s);
    auto* box = w<QComboBox>(u"ComboBox_Fewo_DatRecAuswahl"_s);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(box->maxVisibleItems(), 20);
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(128, 0, 0));

    klick(u"SB_Fewo_Ausgabe"_s);
    EXPECT_FALSE(panel->isHidden());
    box->setCurrentIndex(1);  // sorted: Haus B first
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(feld(u"Edit_HausName"_s)->text(), u"Haus B"_s);
    EXPECT_EQ(text(u"Label_Fewo_ID"_s), QString::number(key_b));

    klick(u"SB_Fewo_Ausgabe"_s);
    box->setCurrentIndex(2);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(speicher().fewo().FeWo_Key, key_b);
    EXPECT_EQ(feld(u"Edit_HausName"_s)->text(), u"Haus B"_s);
}

// Minus from the blank mask stays blank. Plus past the last record returns to the blank mask with
// number 0.
TEST_F(FewoMaske, BlaetternVorUndZurueck) {
    Fewo_anlegen(u"Haus 1"_s, u"A"_s);
    Fewo_anlegen(u"Haus 2"_s, u"B"_s);
    Tab_oeffnen();
    const struct {
        const char* knopf;
        QString haus, satz;
    } schritte[] = {
        {"SB_Fewo_Rec_Minus", QString(), u"0"_s},   {"SB_Fewo_Rec_Plus", u"Haus 1"_s, u"1"_s},
        {"SB_Fewo_Rec_Minus", u"Haus 1"_s, u"1"_s}, {"SB_Fewo_Rec_Plus", u"Haus 2"_s, u"2"_s},
        {"SB_Fewo_Rec_Minus", u"Haus 1"_s, u"1"_s}, {"SB_Fewo_Rec_Plus", u"Haus 2"_s, u"2"_s},
        {"SB_Fewo_Rec_Plus", QString(), u"0"_s},  // past the last record: blank
    };
    int i = 0;
    for (const auto& s : schritte) {
        SCOPED_TRACE(++i);
        klick(QLatin1String(s.knopf));
        EXPECT_EQ(feld(u"Edit_HausName"_s)->text(), s.haus);
        EXPECT_EQ(text(u"Label_Akt_Rec_FEWO"_s), s.satz);
    }
}

// The grid has a header row and 15 data rows. Row 15 is hidden but still filled and stored. Data
// text is dark green.
TEST_F(FewoMaske, PreisgitterVervollstaendigtZellenUndBehaeltZeile15) {
    Fewo_anlegen(u"Haus"_s, u"Fewo"_s, [](Haus_Fewo_DatenRec_Typ& f) {
        Jahresfenster_sicherstellen(f);
        Preisgitter zeilen;
        zeilen[1] = {u"Nebensaison"_s, u"01.01.2026"_s, u"01.04.2026"_s, u"60,00"_s, QString()};
        zeilen[15] = {u"Silvester"_s, u"28.12.2026"_s, u"02.01.2027"_s, u"150,00"_s, u"30,00"_s};
        Saisonjahr_speichern(f, zeilen);
    });
    const auto alt = Satz(1);
    Tab_oeffnen();
    klick(u"SB_Fewo_Rec_Plus"_s);
    QTableWidget* g = gitter();
    EXPECT_EQ(g->rowCount(), 16);
    EXPECT_TRUE(g->isRowHidden(15));
    EXPECT_EQ(Zelle(15, 0), u"Silvester"_s);
    EXPECT_EQ(Zelle(0, 2), u"bis zum"_s);
    EXPECT_EQ(g->item(1, 0)->foreground().color(), QColor(0, 128, 0));

    // Display mode: typing does not edit.
    g->setCurrentCell(2, 0);
    QTest::keyClick(g, 'x');
    EXPECT_EQ(Zelleneditor(), nullptr);

    klick(u"SB_Fewo_EingModus"_s);
    {
        // Enter closes the cell editor once, through the grid: Qt reports no editor it does not know.
        const test::Qt_Ausgaben qt;
        // The letter is dropped and "1505" becomes 15.05 of today's year. Enter then moves from
        // column 1 to column 2.
        Zelle_tippen(2, 1, u"15x05"_s);  // the letter is no date key
        QTest::keyClick(Zelleneditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(Zelle(2, 1), u"15.05.2026"_s);
        EXPECT_EQ(g->currentRow(), 2);
        EXPECT_EQ(g->currentColumn(), 2);

        // The letter is dropped, so "80" is stored as 80,00.
        Zelle_tippen(2, 3, u"8a0"_s);
        QTest::keyClick(Zelleneditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(Zelle(2, 3), u"80,00"_s);
        EXPECT_EQ(g->currentRow(), 3) << "Enter goes from the price to column 0 of the next row";
        EXPECT_EQ(g->currentColumn(), 0);
        EXPECT_EQ(qt.mit(u"does not belong to this view"_s), QStringList());
    }

    // Leaving a typed cell completes it too; an invalid date is emptied.
    Zelle_tippen(2, 2, u"0106"_s);
    g->setCurrentCell(5, 0);
    EXPECT_EQ(Zelle(2, 2), u"01.06.2026"_s);
    Zelle_tippen(3, 1, u"3102"_s);
    g->setCurrentCell(5, 0);
    EXPECT_EQ(Zelle(3, 1), QString());

    // Enter without typing moves on; from the last visible row it stays.
    g->setCurrentCell(14, 3);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentRow(), 14);
    EXPECT_EQ(g->currentColumn(), 3);

    // Saving takes the text still in the open editor.
    Zelle_tippen(4, 0, u"Offen"_s);  // still being edited when "Speichern" is pressed
    klick(u"SB_Fewo_Speichern"_s);
    const auto neu = Satz(1);
    // The stored current index is 1-based, hence the − 1 when indexing JahrArray.
    const int slot = neu->PreisGruppe.Akt_PGr_Index;
    ASSERT_EQ(neu->PreisGruppe.JahrArray[slot - 1].Jahr, 2026);
    const auto& pgr = neu->PreisGruppe.JahrArray[slot - 1].PGr;
    EXPECT_EQ(pgr[1].Vom, Tageszahl(QDate(2026, 5, 15)));
    EXPECT_EQ(pgr[1].Bis, Tageszahl(QDate(2026, 6, 1)));
    EXPECT_EQ(pgr[1].Preis, 80.0);
    EXPECT_EQ(pgr[3].Zeitraum.text(), u"Offen"_s);
    // Row 15 is hidden in the grid but must be stored byte-identical.
    EXPECT_EQ(std::memcmp(&pgr[14], &alt->PreisGruppe.JahrArray[slot - 1].PGr[14], sizeof(PGr_Zeile_Typ)), 0)
        << "row 15 survives unchanged";
}

TEST_F(FewoMaske, JahrestastenBlaetternDurchDasJahresfenster) {
    // A stored apartment with zeroed slots shows dashes until a year button fixes the window.
    Fewo_anlegen(u"Neu"_s, u"ohne Jahre"_s);  // its 21-year window is not fixed yet
    Tab_oeffnen();
    klick(u"SB_Fewo_Rec_Plus"_s);
    EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"- - - -"_s);
    // Up fixes the window at 2026 and steps to 2027; two Downs reach 2025, and one more wraps to
    // slot 21.
    klick(u"SB_Fewo_PreisGr_Up"_s);
    EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2027"_s);
    klick(u"SB_Fewo_PreisGr_Down"_s);
    klick(u"SB_Fewo_PreisGr_Down"_s);
    EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2025"_s);
    klick(u"SB_Fewo_PreisGr_Down"_s);
    EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2045"_s) << "wraps to the last slot";
}

TEST_F(FewoMaske, JahrWirdWaehrendDerEingabeGewaehltUndAbbruchNimmtAllesZurueck) {
    Fewo_anlegen(u"Haus Alt"_s, u"Eins"_s);
    // The blank mask shows a new apartment, already on the current year 2026.
    Tab_oeffnen();  // a new apartment
    ASSERT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2026"_s);
    const QStringList z2026 = {u"Winter"_s, u"01.01.2026"_s, u"01.04.2026"_s, u"50,00"_s, u"20,00"_s};
    const QStringList z2027 = {u"Sommer"_s, u"01.06.2027"_s, u"01.09.2027"_s, u"95,00"_s, u"25,00"_s};
    const auto tippen = [&](const QStringList& zeile) {
        for (int c = 0; c < 5; ++c) Zelle(1, c, zeile[c]);
    };
    const auto gezeigt = [&] {
        QStringList zeile;
        for (int c = 0; c < 5; ++c) zeile << Zelle(1, c);
        return zeile;
    };

    // Cancel forgets the rows of every year stepped through.
    klick(u"SB_Fewo_EingModus"_s);
    tippen(z2026);
    klick(u"SB_Fewo_PreisGr_Up"_s);
    tippen(z2027);
    // Cancel drops the rows typed in every year and returns to the year shown before input.
    klick(u"SB_Fewo_Abbruch"_s);
    EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2026"_s);
    EXPECT_EQ(Zelle(1, 0), QString());
    klick(u"SB_Fewo_PreisGr_Up"_s);
    EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2027"_s);
    EXPECT_EQ(Zelle(1, 0), QString());
    klick(u"SB_Fewo_PreisGr_Down"_s);

    // Stepping keeps the rows typed in each year, a cell still being edited included.
    klick(u"SB_Fewo_EingModus"_s);
    feld(u"Edit_HausName"_s)->setText(u"Haus Neu"_s);
    tippen(z2026);
    klick(u"SB_Fewo_PreisGr_Up"_s);
    EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2027"_s);
    EXPECT_EQ(Zelle(1, 0), QString()) << "the 2027 table is still empty";
    tippen(z2027);
    // Left open in its editor and still kept across the year step.
    Zelle_tippen(2, 0, u"Herbst"_s);
    klick(u"SB_Fewo_PreisGr_Down"_s);
    EXPECT_EQ(gezeigt(), z2026);
    klick(u"SB_Fewo_PreisGr_Up"_s);
    EXPECT_EQ(gezeigt(), z2027);
    EXPECT_EQ(Zelle(2, 0), u"Herbst"_s);
    umgebung.meldungen.leeren();
    klick(u"SB_Fewo_Speichern"_s);
    EXPECT_FALSE(Eingabemodus());
    // Both tables hold only rows of their own year, so the check asks nothing.
    EXPECT_EQ(umgebung.meldungen.texte(), QStringList()) << "every row lies in its year";
    // After saving, the year that was current at the save stays shown.
    EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2027"_s);

    // Record 0, the old apartment at 1, the new one appended at 2.
    ASSERT_EQ(Datei().size(), 3 * Satzgroesse);
    const auto satz = Satz(2);
    const auto& j2026 = satz->PreisGruppe.JahrArray[1];
    const auto& j2027 = satz->PreisGruppe.JahrArray[2];
    ASSERT_EQ(j2026.Jahr, 2026);
    ASSERT_EQ(j2027.Jahr, 2027);
    EXPECT_EQ(j2026.PGr[0].Zeitraum.text(), u"Winter"_s);
    EXPECT_EQ(j2026.PGr[0].Delta, 20.0);
    EXPECT_EQ(j2027.PGr[0].Zeitraum.text(), u"Sommer"_s);
    EXPECT_EQ(j2027.PGr[0].Vom, Tageszahl(QDate(2027, 6, 1)));
    EXPECT_EQ(j2027.PGr[0].Preis, 95.0);
    EXPECT_EQ(j2027.PGr[1].Zeitraum.text(), u"Herbst"_s);
}

TEST_F(FewoMaske, ZeilenEinesAnderenJahresWerdenVorDemSpeichernNachgefragt) {
    // With all rows in 2027 and an empty 2027 table, a three-way question offers to move them;
    // rows spread over 2027 and 2028 only get a yes/no "store anyway".
    const QString umtragen =
        u"Die Saisonzeiten der Zeilen 1 und 2 liegen im Jahr 2027, stehen aber in der Tabelle für 2026!\r\r\n"
        u"Sollen sie in die Tabelle für 2027 übernommen werden?\r\r\n(Nein: in der Tabelle für 2026 "
        u"speichern, "
        u"Abbrechen: weiter bearbeiten)"_s;
    const QString trotzdem =
        u"Die Saisonzeiten der Zeilen 1 und 2 liegen nicht im Jahr 2026, stehen aber in der Tabelle für 2026!"
        u"\r\r\nSollen sie trotzdem so gespeichert werden?\r\r\n(Nein: weiter bearbeiten)"_s;
    const struct {
        const char* fall;
        bool zwei_jahre;  // the rows lie in 2027 and 2028: no one year to move them to
        Antwort antwort;
        QString frage;
        int slot;  // where the rows are stored; 0: not stored, still in input mode
    } faelle[] = {
        {"übernehmen", false, Antwort::Ja, umtragen, 3},
        {"wo sie stehen", false, Antwort::Nein, umtragen, 2},
        {"weiter bearbeiten", false, Antwort::Abbrechen, umtragen, 0},
        {"trotzdem", true, Antwort::Ja, trotzdem, 2},
        {"nicht trotzdem", true, Antwort::Nein, trotzdem, 0},
    };
    Fewo_anlegen(u"Haus Alt"_s, u"Eins"_s);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const qint64 groesse = Datei().size();
        Tab_oeffnen();  // a new apartment, 2026 shown
        klick(u"SB_Fewo_EingModus"_s);
        feld(u"Edit_HausName"_s)->setText(QString::fromUtf8(f.fall));
        const QStringList z1 = {u"Vorsaison"_s, u"01.01.2027"_s, u"01.06.2027"_s, u"60,00"_s, u"40,00"_s};
        const QStringList z2 = {u"Hauptsaison"_s, f.zwei_jahre ? u"01.06.2028"_s : u"01.06.2027"_s,
                                f.zwei_jahre ? u"01.01.2029"_s : u"01.01.2028"_s, u"90,00"_s, u"40,00"_s};
        for (int c = 0; c < 5; ++c) {
            Zelle(1, c, z1[c]);
            Zelle(2, c, z2[c]);
        }
        umgebung.meldungen.leeren();
        // The two-way question reads its answer from the boolean queue, the three-way one from
        // antworten_mit_abbruch.
        if (f.zwei_jahre)
            umgebung.meldungen.antworten << (f.antwort == Antwort::Ja);
        else
            umgebung.meldungen.antworten_mit_abbruch << f.antwort;
        klick(u"SB_Fewo_Speichern"_s);

        EXPECT_EQ(umgebung.meldungen.texte(), QStringList{f.frage});
        if (f.slot == 0) {
            EXPECT_TRUE(Eingabemodus());
            EXPECT_EQ(Datei().size(), groesse) << "nothing stored";
            EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2026"_s);
            EXPECT_EQ(Zelle(2, 0), u"Hauptsaison"_s) << "the input stays";
            klick(u"SB_Fewo_Abbruch"_s);
            continue;
        }
        EXPECT_FALSE(Eingabemodus());
        ASSERT_EQ(Datei().size(), groesse + Satzgroesse);
        // Each case's apartment is appended, so it is the record at the old file size.
        const auto satz = Satz(static_cast<int>(groesse / Satzgroesse));
        EXPECT_EQ(satz->Fewo.HausName.text(), QString::fromUtf8(f.fall));
        // The table of the year not chosen must stay empty.
        const int anderer = f.slot == 2 ? 3 : 2;
        const auto& jahr = satz->PreisGruppe.JahrArray[f.slot - 1];
        EXPECT_EQ(jahr.PGr[0].Vom, Tageszahl(QDate(2027, 1, 1)));
        EXPECT_EQ(jahr.PGr[1].Zeitraum.text(), u"Hauptsaison"_s);
        EXPECT_EQ(jahr.PGr[1].Delta, 40.0);
        EXPECT_EQ(satz->PreisGruppe.JahrArray[anderer - 1].PGr[0].Vom, 0.0) << "the other year stays empty";
        // Slot n holds year 2024 + n, so slot 3 shows 2027.
        EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), QString::number(2024 + f.slot))
            << "the year stored is shown";
    }
}

TEST_F(FewoMaske, HilfeErscheintAnDerPositionDesHauptfensters) {
    // The help appears at the main window's position.
    klick(u"BitBtn1"_s);
    EXPECT_TRUE(maske()->hilfe()->isVisible());
    EXPECT_EQ(maske()->hilfe()->pos(), fenster.Fensterposition());
}

// Ctrl+S in input mode saves as "Speichern" does, outside input mode it does nothing; F1 shows
// the help as "Hilfe" does.
TEST_F(FewoMaske, StrgSSpeichertNurImEingabemodusUndF1ZeigtDieHilfe) {
    Fewo_anlegen(u"Haus am See"_s, u"Wohnung 1"_s);
    maske_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(maske_.get()));
    Tab_oeffnen();
    klick(u"SB_Fewo_Rec_Plus"_s);
    ASSERT_EQ(feld(u"Edit_HausName"_s)->text(), u"Haus am See"_s);
    const QByteArray vorher = Datei();

    // Outside input mode Ctrl+S writes nothing.
    QTest::keyClick(maske_.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Eingabemodus());
    EXPECT_EQ(Datei(), vorher);

    klick(u"SB_Fewo_EingModus"_s);
    ASSERT_TRUE(Eingabemodus());
    feld(u"Edit_HausName"_s)->setText(u"Haus am Meer"_s);
    // In input mode Ctrl+S from a field saves like the button and ends input mode.
    QTest::keyClick(feld(u"Edit_HausName"_s), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Eingabemodus());
    EXPECT_EQ(Satz(1)->Fewo.HausName.text(), u"Haus am Meer"_s);

    ASSERT_FALSE(maske()->hilfe()->isVisible());
    QTest::keyClick(maske_.get(), Qt::Key_F1);
    EXPECT_TRUE(maske()->hilfe()->isVisible());
    EXPECT_EQ(maske()->hilfe()->pos(), fenster.Fensterposition());
}

TEST_F(FewoMaske, VorlageSpeichernUndEinfuegenUeberDenDialog) {
    Tab_oeffnen();
    // The template save button needs input mode; the insert button stays hidden until a template
    // is saved in this run and is disabled outside input mode.
    auto* einfuegen = w(u"SB_Fewo_Vorl_in_Fewo_Eintragen"_s);
    EXPECT_FALSE(w(u"SB_Fewo_Vorl_Speichern"_s)->isEnabled()) << "display mode";
    klick(u"SB_Fewo_EingModus"_s);
    EXPECT_TRUE(w(u"SB_Fewo_Vorl_Speichern"_s)->isEnabled());
    EXPECT_TRUE(einfuegen->isHidden()) << "nothing saved in this run yet";
    EXPECT_FALSE(einfuegen->isEnabled());
    const struct {
        int zeile;
        QStringList werte;
    } zeilen[] = {
        {1, {u"Nebensaison"_s, u"01.01.2026"_s, u"01.04.2026"_s, u"60,00"_s, u"5,00"_s}},
        {2, {u"Hauptsaison"_s, u"01.04.2026"_s, u"01.10.2026"_s, u"95,00"_s, u"5,00"_s}},
        {15, {u"Reihe 15"_s, u"01.12.2026"_s, u"01.01.2027"_s, u"70,00"_s, QString()}},
    };
    for (const auto& z : zeilen)
        for (int c = 0; c < 5; ++c) Zelle(z.zeile, c, z.werte[c]);
    feld(u"Edit_HausName"_s)->setText(u"ungespeichert"_s);

    // The dialog receives grid rows 0..14, columns 0..3; grid row 15 is not part of the template.
    Vorlagendialog_beantworten(u"BB_OK_Close"_s);
    klick(u"SB_Fewo_Vorl_Speichern"_s);
    const Saisonvorlage vorlage = maske()->vorlagen_dialog()->Vorlage();
    EXPECT_EQ(vorlage[0][0], u"Zeitraum"_s);
    EXPECT_EQ(vorlage[2][0], u"Hauptsaison"_s);
    EXPECT_EQ(vorlage[2][3], u"95,00"_s);
    EXPECT_EQ(vorlage[14][0], QString());
    // "Abbruch" follows: input mode ends and the input is discarded.
    EXPECT_FALSE(Eingabemodus());
    EXPECT_EQ(feld(u"Edit_HausName"_s)->text(), QString());
    EXPECT_FALSE(einfuegen->isHidden());
    EXPECT_FALSE(einfuegen->isEnabled()) << "display mode";

    klick(u"SB_Fewo_Maske_Blank"_s);
    // The blank mask empties every grid cell, header row included.
    for (int r = 0; r < Preisgitter_Zeilen; ++r)
        for (int c = 0; c < Preisgitter_Spalten; ++c) ASSERT_EQ(Zelle(r, c), QString()) << r << "/" << c;

    // Insert into a grid that holds more rows: rows 1..14, columns 0..3 become the template's.
    Aktivierung();
    klick(u"SB_Fewo_EingModus"_s);
    EXPECT_TRUE(einfuegen->isEnabled());
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 5; ++c) Zelle(r, c, u"alt %1/%2"_s.arg(r).arg(c));
    Zelle(15, 0, u"R15"_s);

    // Cancel leaves the grid as it was.
    Vorlagendialog_beantworten(u"BB_Cancel"_s);
    klick(u"SB_Fewo_Vorl_in_Fewo_Eintragen"_s);
    EXPECT_EQ(Zelle(1, 0), u"alt 1/0"_s) << "Cancel changes nothing";

    Vorlagendialog_beantworten(u"BB_OK_Close"_s);
    klick(u"SB_Fewo_Vorl_in_Fewo_Eintragen"_s);
    // OK writes rows 0..14 and columns 0..3 from the template, header included. It empties rows
    // the template has no text for and leaves column 4, row 15 and input mode alone.
    EXPECT_EQ(Zelle(0, 0), u"Zeitraum"_s);
    EXPECT_EQ(Zelle(1, 0), u"Nebensaison"_s);
    EXPECT_EQ(Zelle(2, 2), u"01.10.2026"_s);
    EXPECT_EQ(Zelle(3, 0), QString()) << "rows the template lacks are emptied";
    EXPECT_EQ(Zelle(4, 3), QString());
    EXPECT_EQ(Zelle(1, 4), u"alt 1/4"_s) << "surcharge column untouched";
    EXPECT_EQ(Zelle(4, 4), u"alt 4/4"_s);
    EXPECT_EQ(Zelle(15, 0), u"R15"_s) << "row 15 untouched";
    EXPECT_TRUE(Eingabemodus());

    // Closing the dialog activates the main window again; the input being edited stays.
    Aktivierung();
    EXPECT_TRUE(maske()->Eingabe_aktiv());
    EXPECT_EQ(Zelle(1, 0), u"Nebensaison"_s);
    klick(u"SB_Fewo_Speichern"_s);
    const auto satz = Satz(1);
    const auto& jahr = satz->PreisGruppe.JahrArray[satz->PreisGruppe.Akt_PGr_Index - 1];
    EXPECT_EQ(jahr.PGr[1].Zeitraum.text(), u"Hauptsaison"_s);
    EXPECT_EQ(jahr.PGr[1].Preis, 95.0);
    EXPECT_EQ(jahr.PGr[14].Zeitraum.text(), u"R15"_s);
}

TEST_F(FewoMaske, ZweiFewosZweiJahreUndVorlageImNaechstenJahrLiegenAnDenRichtigenOffsets) {
    Tab_oeffnen();
    ASSERT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2026"_s);

    // First apartment with its 2026 table.
    klick(u"SB_Fewo_EingModus"_s);
    feld(u"Edit_HausName"_s)->setText(u"Haus Düne"_s);
    feld(u"Edit_FewoName"_s)->setText(u"Whg 1"_s);
    const QStringList z1 = {u"Vorsaison 2026"_s, u"01.01.2026"_s, u"01.06.2026"_s, u"60,00"_s, u"10,00"_s};
    const QStringList z2 = {u"Hauptsaison 2026"_s, u"01.06.2026"_s, u"01.01.2027"_s, u"90,00"_s, u"10,00"_s};
    for (int c = 0; c < 5; ++c) {
        Zelle(1, c, z1[c]);
        Zelle(2, c, z2[c]);
    }
    klick(u"SB_Fewo_Speichern"_s);

    // Carry the table into 2027: save the template with the years moved on, step the year, insert.
    klick(u"SB_Fewo_EingModus"_s);
    TForm_SaisVorg* dialog = maske()->vorlagen_dialog();
    // Fires once when the event loop next runs. It replaces 2026 by 2027 in the names, moves the
    // template dates one year up and confirms.
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->findChild<QLineEdit*>(u"Edit_suchen"_s)->setText(u"2026"_s);
        dialog->findChild<QLineEdit*>(u"Edit_ersetzen"_s)->setText(u"2027"_s);
        dialog->findChild<QPushButton*>(u"BB_Ersetzen"_s)->click();
        dialog->findChild<QAbstractButton*>(u"SB_Jahr_Up"_s)->click();
        dialog->findChild<QPushButton*>(u"BB_OK_Close"_s)->click();
    });
    klick(u"SB_Fewo_Vorl_Speichern"_s);
    klick(u"SB_Fewo_PreisGr_Up"_s);
    EXPECT_EQ(text(u"Label_Fewo_Saison_Jahr"_s), u"2027"_s);
    klick(u"SB_Fewo_EingModus"_s);
    Vorlagendialog_beantworten(u"BB_OK_Close"_s);
    klick(u"SB_Fewo_Vorl_in_Fewo_Eintragen"_s);
    EXPECT_EQ(Zelle(2, 0), u"Hauptsaison 2027"_s);
    // Typed after the insert, since the template has no surcharge column.
    Zelle(2, 4, u"12,00"_s);
    klick(u"SB_Fewo_Speichern"_s);

    // Second apartment, sorted before the first.
    klick(u"SB_Fewo_Maske_Blank"_s);
    klick(u"SB_Fewo_EingModus"_s);
    feld(u"Edit_HausName"_s)->setText(u"Haus Anker"_s);
    feld(u"Edit_FewoName"_s)->setText(u"Whg 2"_s);
    klick(u"SB_Fewo_Speichern"_s);

    const QByteArray datei = Datei();
    ASSERT_EQ(datei.size(), 3 * Satzgroesse);
    // Reads one double straight from the file bytes at a given offset.
    const auto wert = [&](std::size_t offset) {
        double d = 0;
        std::memcpy(&d, datei.constData() + offset, sizeof d);
        return d;
    };
    const auto jahr_bei = [&](std::size_t satz, int slot) {
        quint16 j = 0;
        // Reads a slot's year as two bytes at that slot's offset in the record.
        std::memcpy(&j, datei.constData() + satz + Jahrsatz_Offset(slot), sizeof j);
        return int(j);
    };
    // The window runs 2025..2045: 2026 is slot 2, 2027 slot 3. Row g of a year at 24 + (g - 1) * 88.
    const std::size_t s1 = Satzgroesse;
    ASSERT_EQ(jahr_bei(s1, 2), 2026);
    ASSERT_EQ(jahr_bei(s1, 3), 2027);
    // Byte offset of row g of a slot within record 1. Vom sits 32 bytes in, Bis 40, price 48 and
    // surcharge 56, as the compared values show.
    const auto zeile = [&](int slot, int g) { return s1 + Jahrsatz_Offset(slot) + Preisgruppe_Offset(g); };
    // The name is stored as a leading byte followed by its characters, compared here as raw bytes.
    EXPECT_EQ(datei.mid(static_cast<int>(zeile(2, 1)), 15), QByteArray("\x0e"
                                                                       "Vorsaison 2026"));
    EXPECT_EQ(wert(zeile(2, 1) + 32), Tageszahl(QDate(2026, 1, 1)));
    EXPECT_EQ(wert(zeile(2, 2) + 40), Tageszahl(QDate(2027, 1, 1)));
    EXPECT_EQ(wert(zeile(2, 2) + 48), 90.0);
    EXPECT_EQ(datei.mid(static_cast<int>(zeile(3, 2)), 17), QByteArray("\x10"
                                                                       "Hauptsaison 2027"));
    EXPECT_EQ(wert(zeile(3, 2) + 32), Tageszahl(QDate(2027, 6, 1)));
    EXPECT_EQ(wert(zeile(3, 2) + 40), Tageszahl(QDate(2028, 1, 1)));
    EXPECT_EQ(wert(zeile(3, 2) + 48), 90.0);
    EXPECT_EQ(wert(zeile(3, 2) + 56), 12.0);
    EXPECT_EQ(wert(zeile(3, 1) + 56), 0.0) << "the template carries no surcharge";

    auto* box = w<QComboBox>(u"ComboBox_Fewo_DatRecAuswahl"_s);
    // The second apartment was appended after the first but sorts before it in the box.
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(1), u"Haus Anker  Whg 2"_s);
    EXPECT_EQ(box->itemText(2), u"Haus Düne  Whg 1"_s);
}

// The mask hosted by the main window, for the tab guard.
class FewoMaskeImHauptfenster : public ::testing::Test {
protected:
    FewoMaskeImHauptfenster() {
        Programm_starten(speicher);
        fenster = std::make_unique<TForm1>(speicher, listen);
    }

    test::Testumgebung umgebung;
    Speicher speicher;
    Listen_Dienst listen{speicher};
    std::unique_ptr<TForm1> fenster;

    // The mask is found as the main window's child, not built by the fixture.
    TFewo_Maske* maske() const { return fenster->findChild<TFewo_Maske*>(); }
    QLineEdit* feld(const QString& name) const { return fenster->findChild<QLineEdit*>(name); }
    void klick(const QString& name) const { fenster->findChild<QAbstractButton*>(name)->click(); }
    void Tab_oeffnen() {
        fenster->Aktivierung();
        fenster->reiter()->setCurrentIndex(Reiter_FEWO);
    }
    // Unlike FewoMaske::Satz this returns a zeroed record when the file cannot be opened.
    std::unique_ptr<Haus_Fewo_DatenRec_Typ> Satz(int n) const {
        QFile datei(umgebung.host(u"C:\\Belegwerk_Files\\Daten\\BFewoFile.bwkF2"_s));
        auto satz = std::make_unique<Haus_Fewo_DatenRec_Typ>();
        std::memset(satz.get(), 0, Satzgroesse);
        if (datei.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = datei.readAll().mid(n * Satzgroesse, Satzgroesse);
            std::memcpy(satz.get(), bytes.constData(), static_cast<std::size_t>(bytes.size()));
        }
        return satz;
    }
    qint64 Dateigroesse() const {
        return QFileInfo(umgebung.host(u"C:\\Belegwerk_Files\\Daten\\BFewoFile.bwkF2"_s)).size();
    }
};

// Leaving the apartment tab during input asks a question. Yes saves and ends input mode. No ends
// input mode without writing, and the tab then shows the stored record again.
TEST_F(FewoMaskeImHauptfenster, ReiterwaechterSpeichertBeiJaUndVerwirftBeiNein) {
    Tab_oeffnen();
    umgebung.meldungen.leeren();
    klick(u"SB_Fewo_EingModus"_s);
    QTest::keyClicks(feld(u"Edit_HausName"_s), u"Strandhaus"_s);

    umgebung.meldungen.antworten = {true};
    // A yes is queued, so the tab change saves; the new apartment is appended as record 1.
    fenster->reiter()->setCurrentIndex(Reiter_Gast);
    ASSERT_GE(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Frage);
    EXPECT_FALSE(fenster->Eingabemodus(Maske::FEWO));
    EXPECT_FALSE(maske()->Eingabe_aktiv());
    ASSERT_EQ(Dateigroesse(), 2 * Satzgroesse);
    EXPECT_EQ(Satz(1)->Fewo.HausName.text(), u"Strandhaus"_s);

    // No: input mode ends, nothing is written, the tab shows the stored apartment again.
    fenster->reiter()->setCurrentIndex(Reiter_FEWO);
    klick(u"SB_Fewo_EingModus"_s);
    feld(u"Edit_HausName"_s)->setText(u"Verworfen"_s);
    // A no is queued; the tab change must discard the input without writing.
    umgebung.meldungen.antworten = {false};
    fenster->reiter()->setCurrentIndex(Reiter_Kalender);
    EXPECT_FALSE(fenster->Eingabemodus(Maske::FEWO));
    EXPECT_TRUE(feld(u"Edit_HausName"_s)->isReadOnly());
    EXPECT_EQ(Satz(1)->Fewo.HausName.text(), u"Strandhaus"_s);
    fenster->reiter()->setCurrentIndex(Reiter_FEWO);
    EXPECT_EQ(feld(u"Edit_HausName"_s)->text(), u"Strandhaus"_s);
}

}  // namespace
}  // namespace bw
