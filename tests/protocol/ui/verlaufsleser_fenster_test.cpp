/*
 * Tests the protocol viewer window. Init reads the protocol file written by Protokoll_Schreiber.
 * The viewer then lets the user page through lines, jump between lines that match name,
 * creation-date and changed-field filters, and see old values in labels and edits. The fixture
 * writes three lines through the real writer, so the viewer reads exactly what the writer
 * produces, and the helpers k, text and klick reach child widgets by object name. Further tests
 * cover reporting a missing file or a FIFO once, a cancellable progress dialog for large files,
 * re-reading only changed files, and keyboard access.
 */
#include "protocol/ui/verlaufsleser_fenster.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include <sys/stat.h>

#include "platform/laufwerk.h"
#include "platform/uhr.h"
#include "protocol/protokoll_format.h"
#include "protocol/protokoll_schreiber.h"
#include "support/tastatur_pruefung.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

class Verlaufsleser : public ::testing::Test {
protected:
    // Three saves of Belegwerk: a new guest Meier, then her town, then a booking of Otto.
    void Protokoll_schreiben() {
        auto alt = std::make_unique<KundenDaten_Typ>();
        auto neu = std::make_unique<KundenDaten_Typ>();
        Protokoll_Schreiber schreiber;
        const Fewo_Namensgeber fewo = [](qint32) { return u"Seeblick"_s; };
        // Both records start empty and only the new one gets a name, so the first line logs a new
        // guest.
        neu->Adr.Name.setzen(u"Meier"_s);
        neu->Adr.Vorname.setzen(u"Anna"_s);
        schreiber.Protokoll_Vorzustand_sichern(*alt);
        ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo, 1));

        // The second line logs an existing record whose Ort goes from empty to a value; its
        // creation and change stamps are equal.
        alt->RecNr_Akt = 1;
        alt->Gast__Key = 11;
        alt->Erzeugung = Tageszahl(QDateTime(QDate(2019, 3, 1), QTime(23, 59)));
        alt->Aenderung = alt->Erzeugung;
        alt->Adr.Name.setzen(u"Meier"_s);
        *neu = *alt;
        neu->Adr.Ort.setzen(u"Kiel"_s);
        schreiber.Protokoll_Vorzustand_sichern(*alt);
        ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo, 1));

        // The third line logs another existing record with a different old name, in which only
        // booking 1 gains an arrival date.
        alt->RecNr_Akt = 2;
        alt->Gast__Key = 12;
        alt->Adr.Name.setzen(u"Otto"_s);
        *neu = *alt;
        Buchung(*neu, 1).Anreise = Tageszahl(QDate(2026, 7, 1));
        schreiber.Protokoll_Vorzustand_sichern(*alt);
        ASSERT_TRUE(schreiber.Protokoll_Zeile_anhaengen(*neu, fewo, 1));
    }
    template <typename T>
    T* k(const char* name) {
        // Finds a child by object name and records a failure naming the widget when none exists.
        T* w = fenster.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) {
        // Labels are tried first, and any other name is read as a line edit.
        if (auto* l = fenster.findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
        return k<QLineEdit>(name)->text();
    }
    // QAbstractButton covers the push buttons, check boxes and radio buttons clicked here.
    void klick(const char* name) { k<QAbstractButton>(name)->click(); }

    Testumgebung umgebung;
    Verlaufsleser_Fenster fenster;
};

TEST_F(Verlaufsleser, BlaetternUndFiltern) {
    Protokoll_schreiben();
    fenster.Init();
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
    // MaxSaetze counts the three lines written above.
    EXPECT_EQ(fenster.leser().Datei.MaxSaetze, 3);
    // Position 0 lies before the first line, so the old-name label shows only its placeholder.
    EXPECT_EQ(text("Label_ProtSatzNr"), u"0"_s);
    EXPECT_EQ(text("Label_alter_Name"), u"-- "_s);
    EXPECT_EQ(fenster.windowTitle(),
              u"Protokollausgabe - Fewo-Vermietung-Verwaltung     Vers. 3.04 (Beta)"_s);
    // The label shows the program's path form, and umgebung.host maps that path to the real file
    // the writer used.
    EXPECT_EQ(text("Label_ProtDatei_PfadName"), u"C:\\Belegwerk_Files\\System\\BProtGFile1.bpro1"_s);

    klick("BB_Vor");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"1"_s);
    EXPECT_EQ(text("Label_alter_Name"), u"Ein neuer Gastdatensatz wurde erstellt!"_s);
    EXPECT_EQ(text("Label_alter_Vorname"), u"Dieser wurde an die Gastdatei angehängt!"_s);
    EXPECT_EQ(text("Label_neuer_Gast"), u"Neuer Gast: Meier, Anna"_s);
    EXPECT_FALSE(k<QLabel>("Label_neuer_Gast")->isHidden());
    // An empty old value of a changed field is shown as this text; here it is the new record's
    // name.
    EXPECT_EQ(text("Edit_Name"), u"Dateneing.  "_s);
    EXPECT_EQ(k<QLabel>("Label_Akt_Rec_Nr")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(k<QLineEdit>("Edit_Ort")->palette().color(QPalette::Text), QColor(136, 0, 0));

    klick("BB_Letzter");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"3"_s);
    EXPECT_EQ(text("Label_Anreise"), u"Dateneing.  "_s);
    // The booking number, the old name and the creation stamp are shown with a trailing space.
    EXPECT_EQ(text("Label_Akt_BuchungsNr"), u"1 "_s);
    EXPECT_EQ(text("Label_alter_Name"), u"Otto "_s);
    EXPECT_TRUE(k<QLabel>("Label_neuer_Gast")->isHidden()) << "only with the new-record notice";
    klick("BB_Vor");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"3"_s) << "clamped at the last line";
    klick("BB_Zurueck");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"2"_s);
    EXPECT_EQ(text("Edit_Ort"), u"Dateneing.  "_s);
    EXPECT_EQ(text("Label_Dat_Erstellt"), u"01.03.2019-23:59 "_s);

    // Name filter ME: only the old name of line 2 begins with it (line 1 is new, without one).
    k<QCheckBox>("CB_Name")->click();
    EXPECT_TRUE(k<QLineEdit>("ED_Name")->isEnabled());
    QTest::keyClicks(k<QLineEdit>("ED_Name"), u"me"_s);
    // Typed letters are upper-cased in the filter field.
    EXPECT_EQ(k<QLineEdit>("ED_Name")->text(), u"ME"_s);
    // Satz 0 resets to position 0, so the hit search starts from the first line.
    klick("BitBtn_Set_Satz_0");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"0"_s);
    klick("BB_Up");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"2"_s);
    klick("BB_Up");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"2"_s) << "no later hit: the display stays";
    EXPECT_EQ(text("Edit_Ort"), u"Dateneing.  "_s) << "and shows line 2, not the last line tested";

    // A date typed short is completed; created before 01.03.2019 excludes line 2.
    k<QCheckBox>("CB_Name")->click();
    k<QCheckBox>("CB_DSatz_Erstellt")->click();
    klick("RB_erstellt_vor");
    // Created before needs one date only, so the second date field is disabled.
    EXPECT_FALSE(k<QLineEdit>("ED_Satz_erstellt_2")->isEnabled());
    auto* datum = k<QLineEdit>("ED_Satz_erstellt_1");
    QTest::keyClicks(datum, u"28x,2,2019"_s);
    QTest::keyClick(datum, Qt::Key_Return);
    // Return completes the typed text into two-digit day and month and a four-digit year.
    EXPECT_EQ(datum->text(), u"28.02.2019"_s);
    klick("BitBtn_Set_Satz_0");
    klick("BB_Up");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"0"_s) << "line 1 was created at the save in 2026";
    // Four digits are read as day and month, and the year comes from the test environment's clock.
    datum->setText(u"0103"_s);
    QTest::keyClick(datum, Qt::Key_Return);
    EXPECT_EQ(datum->text(), u"01.03.2026"_s);
    klick("BB_Up");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"2"_s);

    // Change filter AND over Ort and Anreise: no line changed both.
    k<QCheckBox>("CB_DSatz_Erstellt")->click();
    k<QCheckBox>("CB_F_Ort")->click();
    k<QCheckBox>("CB_F_AnReise")->click();
    // A checked change box is set in bold.
    EXPECT_TRUE(k<QCheckBox>("CB_F_Ort")->font().bold());
    k<QCheckBox>("CB_F_Zusatz_A")->click();  // a box without the style change, off again
    k<QCheckBox>("CB_F_Zusatz_A")->click();
    EXPECT_FALSE(k<QCheckBox>("CB_F_Zusatz_A")->font().italic());
    k<QCheckBox>("CB_F_Ort")->click();
    // Unchecking Ort sets it in italic, unlike Zusatz_A; the next click checks it again for the
    // search.
    EXPECT_TRUE(k<QCheckBox>("CB_F_Ort")->font().italic());
    k<QCheckBox>("CB_F_Ort")->click();
    klick("RB_F_Veraend_UND");
    // The label of the chosen mode turns red and the other one stays dark blue.
    EXPECT_EQ(k<QLabel>("Label_F_UND")->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(k<QLabel>("Label_F_ODER")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    klick("BitBtn_Set_Satz_0");
    klick("BB_Up");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"0"_s);
    klick("RB_F_Veraend_ODER");
    klick("BB_Up");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"2"_s);
    klick("BB_Up");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"3"_s);
    // Treffer zurück returns to the previous hit.
    klick("BB_down");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"2"_s);
}

TEST_F(Verlaufsleser, FehlendeDateiWirdNurEinmalGemeldet) {
    fenster.Init();
    fenster.Init();
    // The second Init, with the file still missing, adds no message.
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_TRUE(umgebung.meldungen.texte()[0].startsWith(u">>>   Protokolldatei Ladefehler   <<<"_s));
    EXPECT_EQ(fenster.leser().Datei.MaxSaetze, 0);
    // With no lines, even Letzter leaves the position at 0.
    klick("BB_Letzter");
    EXPECT_EQ(text("Label_ProtSatzNr"), u"0"_s);

    // Found again, then missing again: reported again.
    Protokoll_schreiben();
    fenster.Init();
    EXPECT_EQ(fenster.leser().Datei.MaxSaetze, 3);
    ASSERT_TRUE(QFile::remove(umgebung.host(Protokoll_Schreiber::Dateipfad())));
    fenster.Init();
    EXPECT_EQ(umgebung.meldungen.eintraege.size(), 2);
}

// A FIFO in place of the protocol is reported once with its reason, not at every activation
// (closing the message activates the window again); the viewer runs with no lines.
TEST_F(Verlaufsleser, FifoWirdEinmalGemeldet) {
    ASSERT_TRUE(QDir().mkpath(umgebung.host(protokoll::Dateiverzeichnis())));
    const QString host = umgebung.host(Protokoll_Schreiber::Dateipfad());
    ASSERT_EQ(::mkfifo(QFile::encodeName(host).constData(), 0644), 0);
    fenster.Init();
    fenster.Init();
    // Two Inits give exactly one message text.
    EXPECT_EQ(umgebung.meldungen.texte(),
              QStringList{u"Die Protokolldatei konnte nicht gelesen werden!\r\r\n"_s +
                          Pfad_fuer_Meldung(u"C:\\Belegwerk_Files\\System\\BProtGFile1.bpro1"_s) +
                          u"\r\r\nDie Datei ist eine Pipe (FIFO), keine gewöhnliche Datei."_s});
    EXPECT_EQ(fenster.leser().Datei.MaxSaetze, 0);
}

// A large protocol is read with a progress dialog that can cancel the read; an activation reads
// the file again only when it changed since the last read or cancelled read.
TEST_F(Verlaufsleser, GrosseDateiMitFortschrittUndAbbruch) {
    Protokoll_schreiben();
    QFile datei(umgebung.host(Protokoll_Schreiber::Dateipfad()));
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    const QByteArray drei = datei.readAll();
    QByteArray inhalt;
    while (inhalt.size() <= Fortschritt_ab) inhalt += drei;
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
    ASSERT_TRUE(datei.flush());
    // The file now holds the original three lines plus the copies, so the expected count is the
    // line feeds of both parts.
    const qint32 zeilen = qint32(drei.count('\n') + inhalt.count('\n'));

    // Whether the progress dialog is up when events are first processed; cancels it if asked.
    const auto beobachten = [this](bool abbrechen) {
        auto gesehen = std::make_shared<bool>(false);
        QTimer::singleShot(0, &fenster, [this, gesehen, abbrechen] {
            auto* dialog = fenster.findChild<QProgressDialog*>(u"Fortschritt_Lesen"_s);
            *gesehen = dialog && dialog->isVisible();
            // Clicks the first push button found in the dialog, which cancels the read.
            if (dialog && abbrechen) dialog->findChild<QPushButton*>()->click();
        });
        return gesehen;
    };
    auto gesehen = beobachten(false);
    fenster.Init();
    // Lets the timer fire if Init processed no events of its own.
    QCoreApplication::processEvents();
    EXPECT_TRUE(*gesehen);
    EXPECT_EQ(fenster.leser().Datei.MaxSaetze, zeilen);
    // The dialog is destroyed after the read, not just hidden.
    EXPECT_EQ(fenster.findChild<QProgressDialog*>(), nullptr) << "closed after the read";

    gesehen = beobachten(false);
    fenster.Init();
    QCoreApplication::processEvents();
    EXPECT_FALSE(*gesehen) << "unchanged: not read again";
    EXPECT_EQ(fenster.leser().Datei.MaxSaetze, zeilen);

    // Appending through the still-open file changes it, so the next Init reads it again.
    ASSERT_EQ(datei.write(drei), drei.size());
    ASSERT_TRUE(datei.flush());
    gesehen = beobachten(true);
    fenster.Init();
    // There is no processEvents here: the cancel has to happen while Init is reading.
    EXPECT_TRUE(*gesehen);
    // A cancelled read keeps no lines at all.
    EXPECT_EQ(fenster.leser().Datei.MaxSaetze, 0);
    EXPECT_EQ(text("Label_ProtSatzNr"), u"0"_s);

    gesehen = beobachten(false);
    fenster.Init();
    QCoreApplication::processEvents();
    EXPECT_FALSE(*gesehen) << "a cancelled file is read again only when it changes";
    EXPECT_EQ(fenster.leser().Datei.MaxSaetze, 0);
    // Neither the cancel nor the skipped reads produce a message.
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
}

// Alt keys on the scroll buttons; F1 shows the description tab.
TEST_F(Verlaufsleser, TastaturZugang) {
    const std::map<QString, QString> texte = {
        {u"BB_Erster"_s, u"|<  Erster"_s},
        {u"BB_Zurueck"_s, u"<  Zurück"_s},
        {u"BB_Vor"_s, u"Vor  >"_s},
        {u"BB_Letzter"_s, u"Letzter  >|"_s},
        {u"BitBtn_Set_Satz_0"_s, u"Satz 0"_s},
        {u"BB_down"_s, u"<  Treffer zurück"_s},
        {u"BB_Up"_s, u"Treffer vor  >"_s},
    };
    // Each of the seven listed buttons passes the Alt key check, so the count is seven.
    EXPECT_EQ(Mnemonics_pruefen(u"Verlaufsleser"_s, Knoepfe_von(&fenster), texte), 7);

    auto* reiter = fenster.findChild<QTabWidget*>();
    ASSERT_NE(reiter, nullptr);
    ASSERT_EQ(reiter->currentIndex(), 0);
    // F1 opens no dialog, which F1_druecken reports as an empty text, and instead switches to the
    // last tab, which holds the help memo.
    EXPECT_EQ(F1_druecken(fenster), QString()) << "no dialog, the tab";
    EXPECT_EQ(reiter->currentIndex(), reiter->count() - 1);
    EXPECT_NE(reiter->currentWidget()->findChild<QWidget*>(u"Memo_Hilfe"_s), nullptr);
}

}  // namespace
}  // namespace bw::test
