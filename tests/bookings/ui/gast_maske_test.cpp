/*
 * Drives the guest mask TGast_Maske through its buttons, fields and key events, and checks what it
 * shows, what it writes to the guest file and the protocol, and which questions it asks. The
 * fixture GastMaske starts a working state on one Speicher and writes guest and apartment files.
 * It then builds the mask with a Listen_Dienst, a Saisonberechnung and a Test_Maskenumgebung that
 * all share that Speicher. Questions go to umgebung.meldungen, which answers them in order from
 * its queued antworten; an empty queue acts as No. Results are read back by widget object name and
 * as raw record copies from the file, where record 0 is the header. GastMaskeFokus adds a shown,
 * active window in input mode, and the last test repeats the input guard inside the full main
 * window TForm1.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <memory>

#include <unistd.h>

#include "app/programmlauf.h"
#include "app/ui/hauptfenster.h"
#include "bookings/saisonberechnung.h"
#include "bookings/ui/gast_maske.h"
#include "conversion/umsetzung.h"
#include "import/einleser.h"
#include "platform/drucker.h"
#include "protocol/protokoll_schreiber.h"
#include "spatax/ui/kurbeitragsrechner.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"
#include "support/qt_ausgaben.h"
#include "support/test_maskenumgebung.h"
#include "support/test_umgebung.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// The mask alone, in a stand-in for the main window, on a started working state.
class GastMaske : public ::testing::Test {
protected:
    // Runs in the constructor body, after every member is built, so speicher_ already has listen
    // and berechnung bound to it; any messages left by the start are cleared so that each test
    // counts only its own.
    GastMaske() {
        Programm_starten(speicher_);
        umgebung.meldungen.leeren();
    }

    void Maske_bauen() {
        // The mask is handed rechner_.get() once, here, so a test that needs the spa-tax
        // calculator must create rechner_ before calling this. Activation reads the guest and
        // apartment files, so every test writes them with Dateien_anlegen first.
        maske_ = std::make_unique<TGast_Maske>(speicher_, listen, fenster, berechnung, rechner_.get());
        listen.Aktivierung();
        maske_->aktivieren();
        umgebung.meldungen.leeren();
    }

    // Declared first, so it is built before and destroyed after every other member of the fixture.
    test::Testumgebung umgebung;
    Speicher speicher_;
    // listen and berechnung take speicher_ in their initialisers, which works only because
    // speicher_ is declared above them.
    Listen_Dienst listen{speicher_};
    Saisonberechnung berechnung{speicher_};
    test::Test_Maskenumgebung fenster;
    std::unique_ptr<TForm3> rechner_;
    // Declared last, so the mask is destroyed first, while rechner_, fenster, listen and
    // speicher_, which it was handed, still exist.
    std::unique_ptr<TGast_Maske> maske_;

    // Reads the input mode the mask reported to the Test_Maskenumgebung for Maske::GAST rather
    // than asking the mask; the failed-save test checks both sides.
    bool Eingabemodus() const { return fenster.Eingabemodus(Maske::GAST); }

    template <typename T = QWidget>
    T* w(const QString& name) const {
        // A missing or wrongly typed widget records a failure naming it, but the null pointer is
        // still returned to the caller.
        T* gefunden = maske_->findChild<T*>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    QLineEdit* feld(const QString& name) const { return w<QLineEdit>(name); }
    QString text(const QString& name) const {
        // A QLabel of that name takes precedence; only if there is none is the name read as a
        // QLineEdit, so one helper serves display labels and edit fields alike.
        if (auto* l = maske_->findChild<QLabel*>(name)) return l->text();
        return feld(name)->text();
    }
    void klick(const QString& name) const { w<QAbstractButton>(name)->click(); }
    // setText changes the field without key presses or focus changes; tests that need typed input
    // or the focus proposals use QTest::keyClicks and betreten instead.
    void setzen(const QString& name, const QString& wert) const { feld(name)->setText(wert); }

    // Guest file with a header and guests of the given names; apartment file with two apartments.
    void Dateien_anlegen(const QStringList& namen) {
        // Record 0 is the header, so name i becomes record i+1, built with i+1, 5000+i, the name
        // and "Vor" plus the name; {"A","B"} gives records 1 and 2 with 5000 and 5001.
        QByteArray gaeste = test::Gast_Kopf();
        for (int i = 0; i < namen.size(); ++i)
            gaeste += test::Gastsatz(static_cast<quint16>(i + 1), 5000 + i, namen[i], u"Vor"_s + namen[i]);
        test::Datei_schreiben(umgebung.host(test::Gast_Pfad()), gaeste);
        // Whg 1 carries 700 and Whg 2 carries 701; the tests pick Whg 2 as index 2 of
        // ComboBox_Kundendaten_Fewos and read 701 back, while index 0 stores apartment 0.
        test::Datei_schreiben(umgebung.host(test::Fewo_Pfad()),
                              test::Fewo_Kopf() + test::Fewosatz(1, 700, u"Haus Anker"_s, u"Whg 1"_s) +
                                  test::Fewosatz(2, 701, u"Haus Anker"_s, u"Whg 2"_s));
    }

    std::unique_ptr<KundenDaten_Typ> Gast_in_Datei(int n) {
        // Guest n starts at byte n*Satzgroesse_Gast because record 0 is the header, so the file
        // must hold n+1 records: n=1 needs 2*Satzgroesse_Gast bytes. A shorter file fails the
        // test, and the record comes back as make_unique built it.
        const QByteArray datei = test::Datei_lesen(umgebung.host(test::Gast_Pfad()));
        auto gast = std::make_unique<KundenDaten_Typ>();
        EXPECT_GE(datei.size(), (n + 1) * Satzgroesse_Gast);
        if (datei.size() >= (n + 1) * Satzgroesse_Gast)
            std::memcpy(gast.get(), datei.constData() + n * Satzgroesse_Gast, Satzgroesse_Gast);
        return gast;
    }

    QStringList Protokollzeilen() {
        QFile f(umgebung.host(Protokoll_Schreiber::Dateipfad()));
        // A missing protocol file yields an empty list, which the tests read as "nothing was
        // protocolled".
        if (!f.open(QIODevice::ReadOnly)) return {};
        // Lines end in CR LF and are read as Latin-1; removeAll drops the empty piece after the
        // last line break, so the count equals the number of lines written.
        QStringList zeilen = QString::fromLatin1(f.readAll()).split(u"\r\n"_s);
        zeilen.removeAll(QString());
        return zeilen;
    }

    // Picks entry `position` of the guest selection list and takes it with Enter.
    void Gast_waehlen(int position) {
        // Entry 0 of the list loads no guest (Escape leaves the box there), so positions from 1 on
        // address the guests in name order.
        klick(u"SB_Gast_Ausgabe"_s);
        auto* box = w<QComboBox>(u"ComboBox_Gastausgabe"_s);
        EXPECT_TRUE(w(u"Panel_ComboBox_Gastausgabe"_s)->isVisibleTo(maske_.get()));
        box->setCurrentIndex(position);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

// Converts a calendar date to the day number stored in booking fields such as Anreise and ABreise,
// so expected values compare directly with the record.
double Tag(int j, int m, int t) { return Tageszahl(QDate(j, m, t)); }

TEST_F(GastMaske, GastMitZweiBuchungenEingebenSpeichernUndImProtokollFinden) {
    // The guest file holds only its header, so the record counter shows 0.
    Dateien_anlegen({});
    Maske_bauen();
    ASSERT_EQ(text(u"Label_Akt_Rec_Gast"_s), u"0"_s);

    // Booking 1 with an apartment.
    klick(u"SB_Gast_EingModus"_s);
    ASSERT_TRUE(Eingabemodus());
    EXPECT_TRUE(fenster.rot);
    EXPECT_FALSE(feld(u"Edit_K_Name"_s)->isReadOnly());
    EXPECT_TRUE(feld(u"Ed_Key_ID"_s)->isReadOnly());
    EXPECT_TRUE(feld(u"Edit_K_Summe_Miete"_s)->isReadOnly());
    EXPECT_FALSE(w(u"Panel_Gast_Button_Ein_Ausgabe"_s)->isVisibleTo(maske_.get()));
    // Index 2 is Whg 2, which the saved booking must carry as 701.
    w<QComboBox>(u"ComboBox_Kundendaten_Fewos"_s)->setCurrentIndex(2);
    setzen(u"Edit_K_Name"_s, u"Meier"_s);
    setzen(u"Edit_K_Vorname"_s, u"Anna"_s);
    setzen(u"Edit_K_An_Reise"_s, u"01.07.2026"_s);
    setzen(u"Edit_K_Ab_Reise"_s, u"8.7.2026"_s);
    // "1.000" uses the point as a thousands separator and is stored as 1000; "8.7.2026" above
    // shows that dates without leading zeros are accepted.
    setzen(u"Edit_K_GesMiete_incl_Rabatt"_s, u"1.000"_s);
    setzen(u"Ed_AnzKurbGr_A_Erw"_s, u"2"_s);
    w<QComboBox>(u"ComboBox_Gast_Buchungsart"_s)->setCurrentIndex(1);
    klick(u"SB_Gast_Speichern"_s);

    // An empty message list afterwards proves that this save needed no confirmation.
    ASSERT_FALSE(Eingabemodus());
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty())
        << umgebung.meldungen.texte().join(u'|').toStdString();
    EXPECT_EQ(text(u"Label_Akt_Rec_Gast"_s), u"1"_s);
    EXPECT_EQ(text(u"Label_K_Fewo"_s), u"Whg 2"_s);
    // Arrival 1.7. and departure 8.7. give 8 - 1 = 7 nights.
    EXPECT_EQ(text(u"Label_Anz_Naechte"_s), u"7"_s);
    EXPECT_EQ(maske_->chronik().eintrag(1), 1) << "a saved record joins the chronicle";
    // One guest plus the non-guest entry 0 gives two entries.
    EXPECT_EQ(w<QComboBox>(u"ComboBox_Gastausgabe"_s)->count(), 2) << "the selection list was rebuilt";

    // Booking 2 without an apartment.
    klick(u"SB_K_Buchung_up"_s);
    EXPECT_EQ(text(u"Label_K_Buchung_akt_Nr"_s), u"2"_s);
    EXPECT_EQ(text(u"Edit_K_An_Reise"_s), QString()) << "an unused slot shows empty";
    klick(u"SB_Gast_EingModus"_s);
    ASSERT_TRUE(Eingabemodus());
    EXPECT_EQ(w<QComboBox>(u"ComboBox_Kundendaten_Fewos"_s)->currentIndex(), 0);
    setzen(u"Edit_K_An_Reise"_s, u"01.09.2026"_s);
    setzen(u"Edit_K_Ab_Reise"_s, u"03.09.2026"_s);
    // "12,345" has three decimals; the check below expects it cut to 12,34, not rounded to 12,35.
    setzen(u"Edit_K_Kurtaxe"_s, u"12,345"_s);
    klick(u"SB_Gast_Speichern"_s);
    // After a save the mask shows the highest used slot, here 2.
    EXPECT_EQ(text(u"Label_K_Buchung_akt_Nr"_s), u"2"_s) << "the last used slot";
    EXPECT_EQ(text(u"Label_K_Haus"_s), u" - - - -"_s);

    // The file holds one guest with both bookings at their offsets.
    EXPECT_EQ(test::Datei_lesen(umgebung.host(test::Gast_Pfad())).size(), 2 * Satzgroesse_Gast);
    const auto gast = Gast_in_Datei(1);
    EXPECT_EQ(gast->RecNr_Akt, 1);
    // A guest saved for the first time gets a key other than 0.
    EXPECT_NE(gast->Gast__Key, 0);
    EXPECT_EQ(gast->Adr.Name.text(), u"Meier"_s);
    const Mietzeit_Typ& b1 = Buchung(*gast, 1);
    EXPECT_EQ(b1.Fewo, 701);
    EXPECT_EQ(b1.Anreise, Tag(2026, 7, 1));
    EXPECT_EQ(b1.ABreise, Tag(2026, 7, 8));
    EXPECT_EQ(b1.GesMiete, 1000);
    EXPECT_EQ(b1.Anz_Erw, 2);
    EXPECT_EQ(b1.BStatus, 1);
    const Mietzeit_Typ& b2 = Buchung(*gast, 2);
    EXPECT_EQ(b2.Fewo, 0) << "no apartment picked";
    EXPECT_EQ(b2.Anreise, Tag(2026, 9, 1));
    // Compared as doubles because the stored amount is the Real48-rounded value of 12,34.
    EXPECT_DOUBLE_EQ(b2.Kurbeitr, Real48_runden(12.34)) << "money is cut to cents";
    EXPECT_EQ(b2.BStatus, 0);

    // One line per save; the second names booking 2 with its old, empty values.
    const QStringList zeilen = Protokollzeilen();
    // One line per save; the second ends with booking number 2.
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[1].endsWith(u"2"_s)) << zeilen[1].toStdString();
}

TEST_F(GastMaske, KarteikarteNurWennErlaubtMitDenAngezeigtenTexten) {
    Dateien_anlegen({});
    Maske_bauen();
    klick(u"SB_Gast_EingModus"_s);
    w<QComboBox>(u"ComboBox_Kundendaten_Fewos"_s)->setCurrentIndex(2);
    setzen(u"Edit_K_Name"_s, u"Meier"_s);
    setzen(u"Edit_K_An_Reise"_s, u"01.07.2026"_s);
    setzen(u"Edit_K_Ab_Reise"_s, u"08.07.2026"_s);
    klick(u"SB_Gast_Speichern"_s);
    ASSERT_FALSE(Eingabemodus());
    // Karteik_erlaubt is off after the start, so the button stays disabled even with a saved guest
    // shown.
    EXPECT_FALSE(w(u"SB_Gast_Karteiblatt"_s)->isEnabled()) << "cards not allowed in the settings";

    speicher_.system().Karteik_erlaubt = true;
    // The button follows the setting only after redisplay, hence Gast_anzeigen after changing it.
    maske_->Gast_anzeigen();
    ASSERT_TRUE(w(u"SB_Gast_Karteiblatt"_s)->isEnabled());
    // The serial-letter output takes the same texts the mask shows.
    const auto anzeige = maske_->Anzeigetexte();
    // Each key of the core map must match the mask's own Anzeigetexte and the single lookup
    // through Gast_Anzeigetext for the same guest, booking number and VAT rate; keys only the mask
    // has are not checked.
    const auto kern = Gast_Anzeigetexte(speicher_.gast(), maske_->Buchungsnummer(), speicher_.system().MwSt);
    for (auto it = kern.begin(); it != kern.end(); ++it) {
        EXPECT_EQ(anzeige.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(
            Gast_Anzeigetext(speicher_.gast(), maske_->Buchungsnummer(), speicher_.system().MwSt, it.key()),
            it.value())
            << it.key().toStdString();
    }
    // What the mask shows is printed, even when it is not saved.
    setzen(u"Edit_K_Name_2"_s, u"Kunz"_s);
    Aufzeichnender_Drucker drucker{600};
    // The recorder is installed only around the click and removed again, so nothing reaches the
    // local object after it goes out of scope.
    Drucker_installieren(&drucker);
    klick(u"SB_Gast_Karteiblatt"_s);
    Drucker_installieren(nullptr);

    QStringList texte;
    for (const auto& e : drucker.texte()) texte.append(e.text);
    EXPECT_TRUE(texte.contains(u"Meier"_s));
    EXPECT_TRUE(texte.contains(u"Kunz"_s));
    EXPECT_TRUE(texte.contains(u"01.07.2026"_s));
    // The apartment line joins the house and apartment names from the apartment file.
    EXPECT_TRUE(texte.contains(u"Ferienwohnung: Haus Anker - Whg 2"_s)) << texte.join(u'|').toStdString();
    EXPECT_EQ(drucker.seiten(), 1);
    // With no answer queued the preview question gets No, and it stays the only message.
    EXPECT_EQ(umgebung.meldungen.texte().size(), 1) << "only the preview question";
}

// A blank mask has no card to print: the button follows the guest shown.
TEST_F(GastMaske, KarteikarteNurBeiAngezeigtemGast) {
    speicher_.system().Karteik_erlaubt = true;
    Dateien_anlegen({u"A"_s});
    Maske_bauen();
    // Re-reads the enabled state on each call, so every check sees the current display.
    const auto frei = [this] { return w(u"SB_Gast_Karteiblatt"_s)->isEnabled(); };
    EXPECT_FALSE(frei()) << "no guest read yet";
    klick(u"SB_Gast_Rec_Anfang"_s);
    EXPECT_TRUE(frei());
    klick(u"SB_Gastmaske_Blank"_s);
    EXPECT_FALSE(frei()) << "switched-off mask";

    Aufzeichnender_Drucker drucker{600};
    Drucker_installieren(&drucker);
    // Calls the slot directly, past the disabled button, to show that the handler itself prints
    // nothing and asks nothing on a blank mask.
    maske_->SB_Gast_KarteiblattClick();
    Drucker_installieren(nullptr);
    EXPECT_TRUE(drucker.eintraege.isEmpty()) << "no empty card";
    EXPECT_TRUE(umgebung.meldungen.texte().isEmpty());

    klick(u"SB_Gastmaske_Not_Blank"_s);
    EXPECT_TRUE(frei());
    // A new record disables the card until it is saved, in input mode too.
    klick(u"SB_Gast_NewRecord"_s);
    EXPECT_FALSE(frei()) << "new record not yet saved";
    klick(u"SB_Gast_EingModus"_s);
    ASSERT_TRUE(Eingabemodus());
    EXPECT_FALSE(frei());
    setzen(u"Edit_K_Name"_s, u"Neu"_s);
    klick(u"SB_Gast_Speichern"_s);
    ASSERT_FALSE(Eingabemodus());
    EXPECT_TRUE(frei()) << "the saved guest is shown";
}

// Saving nights already let in the same apartment asks first; No keeps the input unsaved.
TEST_F(GastMaske, DoppelbuchungWirdVorDemSpeichernErfragt) {
    Dateien_anlegen({});
    Maske_bauen();
    // Each call starts a new record in Whg 2, so all bookings compete for the same apartment.
    const auto buchen = [this](const QString& name, const QString& an, const QString& ab) {
        klick(u"SB_Gast_NewRecord"_s);
        klick(u"SB_Gast_EingModus"_s);
        w<QComboBox>(u"ComboBox_Kundendaten_Fewos"_s)->setCurrentIndex(2);
        setzen(u"Edit_K_Name"_s, name);
        setzen(u"Edit_K_Vorname"_s, u"Vor"_s + name);
        setzen(u"Edit_K_An_Reise"_s, an);
        setzen(u"Edit_K_Ab_Reise"_s, ab);
        klick(u"SB_Gast_Speichern"_s);
    };
    const QString datei = umgebung.host(test::Gast_Pfad());
    buchen(u"Meier"_s, u"01.07.2026"_s, u"08.07.2026"_s);
    // Kunz arrives on Meier's departure day; the night of 8.7. is free again, so no question is
    // asked.
    buchen(u"Kunz"_s, u"08.07.2026"_s, u"12.07.2026"_s);
    ASSERT_FALSE(Eingabemodus());
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty()) << "a changeover is no double booking";
    const QByteArray vorher = test::Datei_lesen(datei);
    ASSERT_EQ(vorher.size(), 3 * Satzgroesse_Gast);

    // 5.7.–9.7. overlaps both Meier (1.7.–8.7.) and Kunz (8.7.–12.7.), yet the single question
    // names only Meier.
    buchen(u"Lutz"_s, u"05.07.2026"_s, u"09.07.2026"_s);
    EXPECT_EQ(umgebung.meldungen.texte(),
              QStringList{
                  u"Die Ferienwohnung ist vom 01.07.2026 bis 08.07.2026 schon belegt (Gast Meier  VorMeier). "
                  u"Trotzdem speichern?"_s})
        << "the first of the two overlapping bookings";
    // No answer was queued, so the question got No: input mode, the typed fields and the file stay
    // as they were.
    EXPECT_TRUE(Eingabemodus());
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"Lutz"_s);
    EXPECT_EQ(text(u"Edit_K_An_Reise"_s), u"05.07.2026"_s);
    EXPECT_EQ(test::Datei_lesen(datei), vorher);
    EXPECT_EQ(speicher_.gast().RecNr_Akt, 0) << "the working copy is the one from before";

    umgebung.meldungen.leeren();
    // One queued Yes answers the repeated question; the guest is appended as record 3.
    umgebung.meldungen.antworten = {true};
    klick(u"SB_Gast_Speichern"_s);
    EXPECT_FALSE(Eingabemodus());
    EXPECT_EQ(umgebung.meldungen.texte().size(), 1);
    EXPECT_EQ(Gast_in_Datei(3)->Adr.Name.text(), u"Lutz"_s);

    // Changing the saved booking asks again: its own stored entry is no double booking, the others are.
    umgebung.meldungen.leeren();
    klick(u"SB_Gast_EingModus"_s);
    // 10.7.–11.7. lies within Kunz's 8.7.–12.7. only; Lutz's own stored 5.7.–9.7. does not count
    // against it.
    setzen(u"Edit_K_An_Reise"_s, u"10.07.2026"_s);
    setzen(u"Edit_K_Ab_Reise"_s, u"11.07.2026"_s);
    klick(u"SB_Gast_Speichern"_s);
    ASSERT_EQ(umgebung.meldungen.texte().size(), 1);
    EXPECT_TRUE(umgebung.meldungen.texte()[0].contains(u"vom 08.07.2026 bis 12.07.2026"_s));
    umgebung.meldungen.leeren();
    w<QComboBox>(u"ComboBox_Gast_Buchungsart"_s)->setCurrentIndex(2);  // cancelled
    // With status index 2 the same overlapping dates are saved without any question.
    klick(u"SB_Gast_Speichern"_s);
    EXPECT_FALSE(Eingabemodus());
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty()) << "a cancelled booking takes no room";
}

TEST_F(GastMaske, ChronikZurueckUndVorNachAuswahl) {
    // Records 1 to 4 are A to D.
    Dateien_anlegen({u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    Maske_bauen();
    // An empty chronicle has nothing to go back to.
    EXPECT_FALSE(w(u"SB_Gast_Chronik_Back"_s)->isEnabled());
    // The selection list is sorted by name: A, B, C, D at positions 1..4.
    for (int p : {1, 2, 3}) Gast_waehlen(p);
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"C"_s);
    EXPECT_FALSE(w(u"Panel_ComboBox_Gastausgabe"_s)->isVisibleTo(maske_.get()));
    EXPECT_TRUE(w(u"SB_Gast_Chronik_Back"_s)->isEnabled());
    EXPECT_FALSE(w(u"SB_Gast_Chronik_Vor"_s)->isEnabled());

    // Back twice from C reaches A, which enables Vor again.
    klick(u"SB_Gast_Chronik_Back"_s);
    klick(u"SB_Gast_Chronik_Back"_s);
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"A"_s);
    EXPECT_TRUE(w(u"SB_Gast_Chronik_Vor"_s)->isEnabled());
    klick(u"SB_Gast_Chronik_Vor"_s);
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"B"_s);

    // D is chosen while the chronicle stands at B, yet C is kept and D follows it: Back from D
    // returns C.
    Gast_waehlen(4);
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"D"_s);
    EXPECT_EQ(maske_->chronik().eintrag(4), 4) << "D after C";
    klick(u"SB_Gast_Chronik_Back"_s);
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"C"_s);

    // Escape leaves the list on entry 0: nothing is loaded.
    klick(u"SB_Gast_Ausgabe"_s);
    auto* box = w<QComboBox>(u"ComboBox_Gastausgabe"_s);
    box->setCurrentIndex(1);
    // Escape discards the box's choice of A: C stays shown and the newest chronicle entry is still
    // 4.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"C"_s);
    EXPECT_EQ(maske_->chronik().neueste(), 4);

    // Plain browsing does not add to the chronicle.
    klick(u"SB_Gast_Rec_Anfang"_s);
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"A"_s);
    klick(u"SB_Gast_Rec_Plus"_s);
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"B"_s);
    klick(u"SB_Gast_Rec_Ende"_s);
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"D"_s);
    // One step past the last record leaves a blank mask whose counter shows 0.
    klick(u"SB_Gast_Rec_Plus"_s);
    EXPECT_EQ(text(u"Label_Akt_Rec_Gast"_s), u"0"_s) << "behind the last record the mask is blank";
    EXPECT_EQ(maske_->chronik().neueste(), 4);
}

// Slots 1 and 3 in use, slot 2 empty.
// Guests of another program, imported and converted, are shown in the mask.
TEST_F(GastMaske, ImportierteUndUmgesetzteGaesteInDerMaske) {
    Dateien_anlegen({});
    // The import reads a Windows-style path that umgebung.host maps into the test tree.
    const QString csv = umgebung.host(u"C:\\Belegwerk_Files\\Daten_Import\\Importdatei.csv"_s);
    // One data row, with its two dates in different formats and the rent with a decimal comma.
    test::Datei_schreiben(csv,
                          "Wohnung;Name;Vorname;von;bis;Miete;Status\r\n"
                          "Anker 2;Lehmann;Ute;2.8.2026;09-Aug-2026;700,00;reserviert\r\n");
    Einleser e;
    ASSERT_TRUE(e.Laden());
    // Source column i+1 is assigned to target position ziele[i], one Zuordnen per column.
    const int ziele[] = {1, 7, 8, 2, 3, 26, 4};
    for (int i = 0; i < 7; ++i) {
        e.Quelle_Pos = i + 1;
        e.Ziel_Pos = ziele[i];
        ASSERT_TRUE(e.Zuordnen());
    }
    // The apartment text "Anker 2" is mapped to 701, which the apartment file lists as Whg 2 in
    // Haus Anker.
    e.Zuweisung().Fewo.Zeilen[0] = {u"Anker 2"_s, {}, 701};
    e.Zuweisung().Fewo.Modus = Identisch;
    e.Zuweisung().Status.Modus = Identisch;
    // The import's one question is answered Yes, and Start must report that it wrote data.
    umgebung.meldungen.antworten = {true};
    ASSERT_TRUE(e.Start().geschrieben);
    umgebung.meldungen.antworten = {true};  // append to the existing guest file
    // Exactly one guest is taken over into the guest file.
    ASSERT_EQ(Gaeste_umsetzen(Standard_Quelle(), test::Gast_Pfad()).uebernommen, 1);

    // Built after the import, so activation reads the converted guest.
    Maske_bauen();
    klick(u"SB_Gast_Rec_Anfang"_s);
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"Lehmann"_s);
    EXPECT_EQ(text(u"Edit_K_Vorname"_s), u"Ute"_s);
    // Both date formats come out as dd.MM.yyyy.
    EXPECT_EQ(text(u"Edit_K_An_Reise"_s), u"02.08.2026"_s);
    EXPECT_EQ(text(u"Edit_K_Ab_Reise"_s), u"09.08.2026"_s);
    EXPECT_EQ(text(u"Label_K_Haus"_s), u"Haus Anker"_s);
    EXPECT_EQ(text(u"Label_K_Fewo"_s), u"Whg 2"_s);
    // "reserviert" arrives as status index 1.
    EXPECT_EQ(w<QComboBox>(u"ComboBox_Gast_Buchungsart"_s)->currentIndex(), 1);
}

TEST_F(GastMaske, LetzteBenutzteBuchungUndLeereZwischenbuchung) {
    Dateien_anlegen({});
    auto gast = std::make_unique<KundenDaten_Typ>();
    // Zeroed, so every slot not set below, such as slot 2, counts as empty.
    std::memset(gast.get(), 0, sizeof(KundenDaten_Typ));
    gast->RecNr_Akt = 1;
    gast->Gast__Key = 4711;
    gast->Erzeugung = 46000;
    gast->Adr.Name.setzen(u"Berg"_s);
    Buchung(*gast, 1).Anreise = Tag(2026, 5, 1);
    Buchung(*gast, 3).Anreise = Tag(2026, 8, 1);
    Buchung(*gast, 3).ABreise = Tag(2026, 8, 4);
    Buchung(*gast, 3).BStatus = 9;  // no booking state
    // The header followed by this one guest record.
    test::Datei_schreiben(umgebung.host(test::Gast_Pfad()), test::Gast_Kopf() + test::Bytes(*gast));
    Maske_bauen();
    klick(u"SB_Gast_Rec_Anfang"_s);

    // The mask opens on slot 3, the highest used one; 1.8.–4.8. gives 3 nights.
    EXPECT_EQ(text(u"Label_K_Buchung_akt_Nr"_s), u"3"_s);
    EXPECT_EQ(text(u"Label_Anz_Naechte"_s), u"3"_s);
    auto* status = w<QComboBox>(u"ComboBox_Gast_Buchungsart"_s);
    // Status 9 matches none of the 6 entries, so nothing is selected and the placeholder shows.
    EXPECT_EQ(status->currentIndex(), -1);
    EXPECT_EQ(status->placeholderText(), u"- Ungültig -"_s);
    EXPECT_EQ(status->count(), 6);

    // Down from 3 reaches empty slot 2, then slot 1 with its arrival; a further Down stays at 1.
    klick(u"SB_K_Buchung_down"_s);
    EXPECT_EQ(text(u"Label_K_Buchung_akt_Nr"_s), u"2"_s);
    EXPECT_EQ(text(u"Edit_K_An_Reise"_s), QString());
    klick(u"SB_K_Buchung_down"_s);
    EXPECT_EQ(text(u"Edit_K_An_Reise"_s), u"01.05.2026"_s);
    klick(u"SB_K_Buchung_down"_s);
    EXPECT_EQ(text(u"Label_K_Buchung_akt_Nr"_s), u"1"_s) << "no slot 0";

    // Saving booking 1 shows booking 3 afterwards; booking 3 keeps its unknown status.
    klick(u"SB_Gast_EingModus"_s);
    // Slots cannot be switched during input.
    EXPECT_FALSE(w(u"SB_K_Buchung_up"_s)->isEnabled());
    setzen(u"Edit_Kurzbemerkung"_s, u"Frühstück"_s);
    klick(u"SB_Gast_Speichern"_s);
    // After saving slot 1 the mask shows the highest used slot, 3, again.
    EXPECT_EQ(text(u"Label_K_Buchung_akt_Nr"_s), u"3"_s);
    const auto gespeichert = Gast_in_Datei(1);
    EXPECT_EQ(Buchung(*gespeichert, 1).Bemerkung.text(), u"Frühstück"_s);
    // Slot 1 is saved with status index 0 as 0, while slot 3's unknown 9 is written back
    // unchanged.
    EXPECT_EQ(Buchung(*gespeichert, 1).BStatus, 0);
    EXPECT_EQ(Buchung(*gespeichert, 3).BStatus, 9);

    // Saving booking 3 without picking a status stores 8.
    klick(u"SB_Gast_EingModus"_s);
    // Slot 3 is saved with nothing selected in the status box, and 8 is stored in place of the 9.
    klick(u"SB_Gast_Speichern"_s);
    EXPECT_EQ(Buchung(*Gast_in_Datei(1), 3).BStatus, 8);
}

// A stored computation whose surcharge the booking's amounts left out: the panel adds up and says so.
TEST_F(GastMaske, BerechnungsfeldSummiertDieGezeigtenZeilen) {
    Dateien_anlegen({});
    auto gast = std::make_unique<KundenDaten_Typ>();
    std::memset(gast.get(), 0, sizeof(KundenDaten_Typ));
    gast->RecNr_Akt = 1;
    gast->Gast__Key = 4711;
    gast->Adr.Name.setzen(u"Berg"_s);
    // A reference into gast, so the later change of Diff_1te_Nacht and the rewrite affect this
    // record.
    Mietzeit_Typ& b = Buchung(*gast, 1);
    b.Anreise = Tag(2026, 7, 1);
    b.ABreise = Tag(2026, 7, 8);
    b.Saison_1.setzen(u"Hauptsaison"_s);
    b.S_Naechte_1.setzen(u"7"_s);
    b.S_EPreis_1.setzen(u"110,00"_s);
    b.S_GesPreis_1.setzen(u"770,00"_s);
    // The computation text holds a 40,00 surcharge while the booking amount Diff_1te_Nacht stays
    // 0.
    b.Diff_1te_Nacht_Str.setzen(u"40,00"_s);
    b.Teilmiete = 770;
    b.Diff_1te_Nacht = 0;  // the surcharge was not taken into the amounts
    test::Datei_schreiben(umgebung.host(test::Gast_Pfad()), test::Gast_Kopf() + test::Bytes(*gast));
    Maske_bauen();
    klick(u"SB_Gast_Rec_Anfang"_s);

    // The panel sums its own rows, 770,00 + 40,00 = 810,00, and its caption marks the surcharge as
    // not taken over.
    EXPECT_EQ(text(u"Label_Ber_TeilMiete"_s), u"770,00"_s);
    EXPECT_EQ(text(u"Label_Diff_1te_Nacht"_s), u"40,00"_s);
    EXPECT_EQ(text(u"Label_Ber_SummeMiete"_s), u"810,00"_s);
    EXPECT_EQ(text(u"Label_Plus"_s), u"+ 1. Nacht (nicht übernommen):"_s);
    EXPECT_TRUE(w(u"Label_Plus"_s)->isVisibleTo(maske_.get()));

    // Taken over, the caption is the plain one again.
    klick(u"SB_Gast_EingModus"_s);
    // Typing 40,00 into the booking takes the surcharge over: stored as 40 and the caption turns
    // plain.
    setzen(u"Edit_K_Diff_1te_Nacht"_s, u"40,00"_s);
    klick(u"SB_Gast_Speichern"_s);
    EXPECT_EQ(Buchung(*Gast_in_Datei(1), 1).Diff_1te_Nacht, 40.0);
    EXPECT_EQ(text(u"Label_Ber_SummeMiete"_s), u"810,00"_s);
    EXPECT_EQ(text(u"Label_Plus"_s), u"+ 1. Nacht:"_s);

    // A cleared computation is not compared with the booking.
    Buchung(*gast, 1).Diff_1te_Nacht = 0;
    test::Datei_schreiben(umgebung.host(test::Gast_Pfad()), test::Gast_Kopf() + test::Bytes(*gast));
    klick(u"SB_Gast_Rec_Anfang"_s);
    ASSERT_EQ(text(u"Label_Plus"_s), u"+ 1. Nacht (nicht übernommen):"_s);
    klick(u"SB_Gast_EingModus"_s);
    // Deleting the computation clears its rows, the surcharge label shows "--,-", and no mismatch
    // is flagged.
    klick(u"SB_Gast_Berechnungen_Del"_s);
    EXPECT_EQ(text(u"Label_Diff_1te_Nacht"_s), u"--,-"_s);
    EXPECT_EQ(text(u"Label_Plus"_s), u"+ 1. Nacht:"_s);
}

TEST_F(GastMaske, AusgeschalteteMaskeNimmtNeuenGastAuf) {
    Dateien_anlegen({u"A"_s});
    Maske_bauen();
    klick(u"SB_Gast_Rec_Anfang"_s);
    ASSERT_EQ(text(u"Edit_K_Name"_s), u"A"_s);

    // Switching off empties the fields, and the key field shows 0.
    klick(u"SB_Gastmaske_Blank"_s);
    EXPECT_EQ(text(u"Edit_K_Name"_s), QString());
    EXPECT_EQ(text(u"Ed_Key_ID"_s), u"0"_s);
    klick(u"SB_Gast_EingModus"_s);
    ASSERT_TRUE(Eingabemodus());
    setzen(u"Edit_K_Name"_s, u"Neu"_s);
    // The new guest is appended as record 2, with a key other than A's 5000 and a stored key other
    // than 0.
    klick(u"SB_Gast_Speichern"_s);
    EXPECT_EQ(text(u"Label_Akt_Rec_Gast"_s), u"2"_s);
    EXPECT_NE(text(u"Ed_Key_ID"_s), u"5000"_s);
    EXPECT_NE(Gast_in_Datei(2)->Gast__Key, 0);

    // "Einschalten" brings back the record shown before switching off.
    klick(u"SB_Gastmaske_Blank"_s);
    klick(u"SB_Gastmaske_Not_Blank"_s);
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"Neu"_s);
}

TEST_F(GastMaske, AbbruchUndEingabeNurBeiAngezeigterArbeitskopie) {
    Dateien_anlegen({u"A"_s});
    Maske_bauen();
    klick(u"SB_Gast_Rec_Anfang"_s);
    const QByteArray vorher = test::Datei_lesen(umgebung.host(test::Gast_Pfad()));

    klick(u"SB_Gast_EingModus"_s);
    setzen(u"Edit_K_Name"_s, u"Anders"_s);
    // Abbruch drops the typed name and shows A again, with no file change and no protocol line.
    klick(u"SB_Gast_Abbruch"_s);
    EXPECT_FALSE(Eingabemodus());
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"A"_s);
    EXPECT_EQ(test::Datei_lesen(umgebung.host(test::Gast_Pfad())), vorher);
    EXPECT_TRUE(Protokollzeilen().isEmpty());

    // A working copy that changed behind the mask's back: no input mode.
    speicher_.gast().RecNr_Akt = 7;
    klick(u"SB_Gast_EingModus"_s);
    EXPECT_FALSE(Eingabemodus());
}

// Ctrl+S in input mode saves as "Speichern" does; outside input mode it does nothing.
TEST_F(GastMaske, StrgSSpeichertNurImEingabemodus) {
    Dateien_anlegen({u"A"_s});
    Maske_bauen();
    // The shortcut reaches only an active window, so the mask is shown and the test waits for
    // activation.
    maske_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(maske_.get()));
    klick(u"SB_Gast_Rec_Anfang"_s);
    const QByteArray vorher = test::Datei_lesen(umgebung.host(test::Gast_Pfad()));

    // Outside input mode Ctrl+S leaves both the file and the protocol untouched.
    QTest::keyClick(maske_.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Eingabemodus());
    EXPECT_EQ(test::Datei_lesen(umgebung.host(test::Gast_Pfad())), vorher);
    EXPECT_TRUE(Protokollzeilen().isEmpty());

    klick(u"SB_Gast_EingModus"_s);
    ASSERT_TRUE(Eingabemodus());
    setzen(u"Edit_K_Name"_s, u"Neuer Name"_s);
    feld(u"Edit_K_Name"_s)->setFocus();
    // The key goes to the focused name field; the save writes the record and one protocol line and
    // asks nothing.
    QTest::keyClick(feld(u"Edit_K_Name"_s), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Eingabemodus());
    EXPECT_EQ(Gast_in_Datei(1)->Adr.Name.text(), u"Neuer Name"_s);
    EXPECT_EQ(Protokollzeilen().size(), 1);
    EXPECT_TRUE(umgebung.meldungen.eintraege.empty());
}

// A save that cannot be written keeps input mode and every input, and writes no protocol line.
TEST_F(GastMaske, GescheitertesSpeichernBleibtImEingabemodus) {
    Dateien_anlegen({u"A"_s});
    Maske_bauen();
    klick(u"SB_Gast_Rec_Anfang"_s);
    const QString host = umgebung.host(test::Gast_Pfad());
    const QByteArray vorher = test::Datei_lesen(host);
    klick(u"SB_Gast_EingModus"_s);
    setzen(u"Edit_K_Name"_s, u"Neuer Name"_s);
    // A symlink to /dev/full can be opened but every write to it fails for lack of space; && stops
    // at the first failing step.
    ASSERT_TRUE(QFile::remove(host) && QFile::link(u"/dev/full"_s, host));
    klick(u"SB_Gast_Speichern"_s);

    // The failure keeps input mode in the environment and in the mask, leaves the field editable
    // and raises one error message.
    EXPECT_TRUE(Eingabemodus());
    EXPECT_TRUE(maske_->Eingabe_aktiv());
    EXPECT_EQ(text(u"Edit_K_Name"_s), u"Neuer Name"_s);
    EXPECT_FALSE(feld(u"Edit_K_Name"_s)->isReadOnly());
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_TRUE(umgebung.meldungen.eintraege[0].text.startsWith(u"Der Datensatz wurde nicht gespeichert!"_s));
    EXPECT_EQ(speicher_.gast().Adr.Name.text(), u"A"_s) << "the working copy is the one from before";
    EXPECT_TRUE(Protokollzeilen().isEmpty());

    // Once the file can be written again, the same input is saved.
    ASSERT_TRUE(QFile::remove(host));
    test::Datei_schreiben(host, vorher);
    klick(u"SB_Gast_Speichern"_s);
    EXPECT_FALSE(Eingabemodus());
    EXPECT_EQ(Gast_in_Datei(1)->Adr.Name.text(), u"Neuer Name"_s);
    EXPECT_EQ(Protokollzeilen().size(), 1);
}

// Fields entered by the keyboard in input mode: the Enter order and the proposals.
class GastMaskeFokus : public GastMaske {
protected:
    // SetUp rather than the constructor, because fatal assertions such as ASSERT_TRUE cannot be
    // used in a fixture constructor.
    void SetUp() override {
        Dateien_anlegen({u"A"_s});
        Maske_bauen();
        // Focus and Enter are delivered only to a shown, active window, so each test waits for
        // activation first.
        maske_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(maske_.get()));
        klick(u"SB_Gast_Rec_Anfang"_s);
        // Every test of this group starts in input mode on guest A.
        klick(u"SB_Gast_EingModus"_s);
        ASSERT_TRUE(Eingabemodus());
    }
    // Focus into a field and let its deferred proposal run.
    void betreten(const QString& name) {
        feld(name)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    void enter(const QString& name) {
        w(name)->setFocus(Qt::TabFocusReason);
        // processEvents lets queued focus moves finish before fokus() is read.
        QTest::keyClick(w(name), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QString fokus() const {
        // The object name of the focused widget, or empty if nothing has focus.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
};

TEST_F(GastMaskeFokus, EnterFolgtDerReihenfolgeUndUeberspringtDieAufteilung) {
    // Entering input mode puts the focus on the apartment box.
    EXPECT_EQ(fokus(), u"ComboBox_Kundendaten_Fewos"_s);
    enter(u"ComboBox_Kundendaten_Fewos"_s);
    EXPECT_EQ(fokus(), u"Edit_K_An_Reise"_s);
    // Typed commas become points, and Enter completes "1.7.2026" to 01.07.2026.
    QTest::keyClicks(feld(u"Edit_K_An_Reise"_s), u"1,7,2026"_s);
    enter(u"Edit_K_An_Reise"_s);
    EXPECT_EQ(text(u"Edit_K_An_Reise"_s), u"01.07.2026"_s) << "Enter completes the date; ',' typed as '.'";
    EXPECT_EQ(fokus(), u"Edit_K_Ab_Reise"_s);

    // A count of 0 skips the split fields and goes on to Edit_Kurzbemerkung, while 2 leads into
    // Edit_Anz_Baby.
    setzen(u"Edit_Anz_frei_Kurb"_s, u"0"_s);
    enter(u"Edit_Anz_frei_Kurb"_s);
    EXPECT_EQ(fokus(), u"Edit_Kurzbemerkung"_s);
    setzen(u"Edit_Anz_frei_Kurb"_s, u"2"_s);
    enter(u"Edit_Anz_frei_Kurb"_s);
    EXPECT_EQ(fokus(), u"Edit_Anz_Baby"_s);
    enter(u"Ed_AnzKurbGr_E"_s);
    EXPECT_EQ(fokus(), u"Ed_AnzKurbGr_F"_s);

    // Key filters: money without letters, counts digits only, dates digits and points.
    feld(u"Ed_AnzKurbGr_D"_s)->clear();
    // The count field drops the letter.
    QTest::keyClicks(feld(u"Ed_AnzKurbGr_D"_s), u"1x23"_s);
    EXPECT_EQ(text(u"Ed_AnzKurbGr_D"_s), u"123"_s);
    feld(u"Edit_K_Nebenkosten"_s)->clear();
    // Nebenkosten drops the minus and the letter, whereas Edit_K_1_Anz_Miete below keeps its
    // minus.
    QTest::keyClicks(feld(u"Edit_K_Nebenkosten"_s), u"-1a2,5"_s);
    EXPECT_EQ(text(u"Edit_K_Nebenkosten"_s), u"12,5"_s);
    feld(u"Edit_K_1_Anz_Miete"_s)->clear();
    QTest::keyClicks(feld(u"Edit_K_1_Anz_Miete"_s), u"-5"_s);
    EXPECT_EQ(text(u"Edit_K_1_Anz_Miete"_s), u"-5"_s);
    // Leaving normalises.
    enter(u"Edit_K_Nebenkosten"_s);
    EXPECT_EQ(text(u"Edit_K_Nebenkosten"_s), u"12,50"_s);
}

TEST_F(GastMaskeFokus, BetragsvorschlaegeBeimBetreten) {
    setzen(u"Edit_K_Teilmiete"_s, u"950,00"_s);
    setzen(u"Edit_K_Diff_1te_Nacht"_s, u"50,00"_s);
    // The proposal on entering is 950,00 + 50,00 = 1.000,00.
    betreten(u"Edit_K_Summe_Miete"_s);
    EXPECT_EQ(text(u"Edit_K_Summe_Miete"_s), u"1.000,00"_s);

    // 3 % of 1.000,00 gives 30,00, which the empty field takes without a question.
    setzen(u"Edit_K_Rabatt_Vorg"_s, u"3"_s);
    setzen(u"Edit_K_tats_Rabatt"_s, QString());
    betreten(u"Edit_K_tats_Rabatt"_s);
    EXPECT_EQ(text(u"Edit_K_tats_Rabatt"_s), u"30,00"_s) << "an empty field takes the proposal";
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());

    // A differing value asks; No keeps it.
    setzen(u"Edit_K_GesMiete_incl_Rabatt"_s, u"900,00"_s);
    betreten(u"Edit_K_GesMiete_incl_Rabatt"_s);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_TRUE(umgebung.meldungen.eintraege[0].text.contains(u">>>>>      970,00  EUR      <<<<<"_s));
    EXPECT_TRUE(umgebung.meldungen.eintraege[0].text.contains(u"->->-> Gesamtmiete incl. Rabatt <-<-<-"_s));
    EXPECT_EQ(text(u"Edit_K_GesMiete_incl_Rabatt"_s), u"900,00"_s);
    umgebung.meldungen.leeren();
    umgebung.meldungen.antworten << true;
    // Leaving and entering again re-runs the proposal, and the queued Yes takes 970,00.
    betreten(u"Edit_K_Nebenkosten"_s);  // leaves the total rent field
    betreten(u"Edit_K_GesMiete_incl_Rabatt"_s);
    EXPECT_EQ(text(u"Edit_K_GesMiete_incl_Rabatt"_s), u"970,00"_s);

    // A stored payment of 1.000,00 is the proposal 1000,00: nothing is asked.
    setzen(u"Edit_K_GesMiete_incl_Rabatt"_s, u"5.000,00"_s);
    // Proposals are compared by value, so "1.000,00" equals 1000,00 and nothing is asked.
    setzen(u"Edit_K_1_Anz_Miete"_s, u"1.000,00"_s);
    umgebung.meldungen.leeren();
    betreten(u"Edit_K_1_Anz_Miete"_s);
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty())
        << umgebung.meldungen.texte().join(u'|').toStdString();

    // Changing the discount in euro offers the matching percentage when the field is left.
    setzen(u"Edit_K_Summe_Miete"_s, u"1.000,00"_s);
    // 25,00 of 1.000,00 is 2,5 %; the first queued false declines the total-rent question met on
    // the way, and the later true accepts the percentage when the field is left.
    setzen(u"Edit_K_tats_Rabatt"_s, u"25,00"_s);
    umgebung.meldungen.antworten << false;  // GesMiete proposal on the way there
    betreten(u"Edit_K_tats_Rabatt"_s);
    umgebung.meldungen.leeren();
    umgebung.meldungen.antworten << true;
    betreten(u"Edit_K_Nebenkosten"_s);
    EXPECT_EQ(text(u"Edit_K_Rabatt_Vorg"_s), u"2,5"_s) << umgebung.meldungen.texte().join(u'|').toStdString();
}

TEST_F(GastMaskeFokus, TeilmieteOhneAbreiseWarntUndLoeschtDieBerechnung) {
    // An arrival without a departure.
    setzen(u"Edit_K_An_Reise"_s, u"01.07.2026"_s);
    setzen(u"Edit_K_Ab_Reise"_s, QString());
    // Entering Teilmiete warns and marks the departure field red (255, 0, 0) while the season and
    // partial-rent labels are cleared.
    betreten(u"Edit_K_Teilmiete"_s);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    EXPECT_TRUE(umgebung.meldungen.eintraege[0].text.contains(u"zeitlich nicht berücksichtigt!"_s));
    EXPECT_EQ(feld(u"Edit_K_Ab_Reise"_s)->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(text(u"Label_Saison_A"_s), u"- - - -"_s);
    EXPECT_EQ(text(u"Label_Ber_TeilMiete"_s), u"--,-"_s);
}

TEST_F(GastMaskeFokus, ZahlungszieleUndRechnungsnummer) {
    // Arrival far ahead: the default plan gives today + 14 for the first payment, arrival - 28 for the rest.
    setzen(u"Edit_K_An_Reise"_s, u"01.10.2026"_s);
    // Payment dates are proposed on entering each field.
    betreten(u"Edit_K_Ziel_1_Anz"_s);
    EXPECT_EQ(text(u"Edit_K_Ziel_1_Anz"_s), u"29.06.2026"_s);
    betreten(u"Edit_K_Ziel_2_Anz"_s);
    EXPECT_EQ(text(u"Edit_K_Ziel_2_Anz"_s), QString()) << "the plan sets no date";
    // The rest is due 28 days before arrival: 1.10.2026 minus 28 days is 03.09.2026.
    betreten(u"Edit_K_Ziel_Rest"_s);
    EXPECT_EQ(text(u"Edit_K_Ziel_Rest"_s), u"03.09.2026"_s);

    // The invoice prefix is set directly in the settings before the field is entered.
    speicher_.system().RechnName_Vorg.setzen(u"RE-2026-"_s);
    setzen(u"Edit_ReNr_Gast"_s, u"  "_s);
    // Blanks alone count as empty, so the field takes the prefix, with the cursor at 8, the length
    // of "RE-2026-".
    betreten(u"Edit_ReNr_Gast"_s);
    EXPECT_EQ(text(u"Edit_ReNr_Gast"_s), u"RE-2026-"_s);
    EXPECT_EQ(feld(u"Edit_ReNr_Gast"_s)->cursorPosition(), 8);
}

// The spa-tax field opens the calculator with the booking's texts and proposes its result.
TEST_F(GastMaske, KurbeitragAusDemRechner) {
    Dateien_anlegen({u"A"_s});
    // Created before Maske_bauen, because the mask receives the calculator's pointer only at
    // construction.
    rechner_ = std::make_unique<TForm3>(speicher_.system().Kurtaxe);
    Maske_bauen();
    klick(u"SB_Gast_Rec_Anfang"_s);
    klick(u"SB_Gast_EingModus"_s);
    setzen(u"Edit_K_An_Reise"_s, u"01.07.2026"_s);
    setzen(u"Edit_K_Ab_Reise"_s, u"08.07.2026"_s);
    setzen(u"Ed_AnzKurbGr_A_Erw"_s, u"2"_s);
    setzen(u"Edit_K_Kurtaxe"_s, QString());

    // Closes the calculator whenever it is open, as the user's "Close" would.
    int geoeffnet = 0;
    QString gesehen;
    QTimer waechter;
    waechter.setInterval(5);
    // The click returns only after the calculator closes, so a 5 ms timer on the same event loop
    // closes it each time it is visible.
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (!rechner_->isVisible()) return;
        ++geoeffnet;
        // Records the dates and adult count handed to the calculator.
        gesehen =
            rechner_->Datum_An + u'|' + rechner_->Datum_Ab + u'|' + QString::number(rechner_->Anzahl_GrA_Erw);
        rechner_->findChild<QAbstractButton*>(u"BitBtn_Close"_s)->click();
    });
    waechter.start();
    klick(u"SB_Kurt_Rechner"_s);  // proposal, then once more for inspection
    waechter.stop();

    // One click opens the calculator twice: once for the proposal, once to look.
    EXPECT_EQ(geoeffnet, 2);
    EXPECT_EQ(gesehen, u"01.07.2026|08.07.2026|2"_s);
    // The field takes the calculator's total text.
    EXPECT_EQ(text(u"Edit_K_Kurtaxe"_s), rechner_->GesamtKurbeitragStr);
    EXPECT_FALSE(text(u"Edit_K_Kurtaxe"_s).isEmpty());
}

// A stay in a year without a spa-tax table: the mask says so before the calculator opens and
// offers the settings; No goes on to the calculator, which names the year as well.
TEST_F(GastMaske, KurbeitragOhneTabelleBietetDieVorgabenAn) {
    Dateien_anlegen({u"A"_s});
    rechner_ = std::make_unique<TForm3>(speicher_.system().Kurtaxe);
    Maske_bauen();
    klick(u"SB_Gast_Rec_Anfang"_s);
    klick(u"SB_Gast_EingModus"_s);
    setzen(u"Edit_K_An_Reise"_s, u"01.07.2027"_s);
    setzen(u"Edit_K_Ab_Reise"_s, u"08.07.2027"_s);
    setzen(u"Ed_AnzKurbGr_A_Erw"_s, u"2"_s);
    // A typed amount that must survive the whole test.
    setzen(u"Edit_K_Kurtaxe"_s, u"12,00"_s);

    int geoeffnet = 0;
    QString hinweis;
    QTimer waechter;
    waechter.setInterval(5);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (!rechner_->isVisible()) return;
        ++geoeffnet;
        hinweis = rechner_->findChild<QLabel*>(u"Label_Kurjahr_fehlt"_s)->text();
        rechner_->findChild<QAbstractButton*>(u"BitBtn_Close"_s)->click();
    });
    waechter.start();

    // The exact question, lines separated by "\r\r\n".
    const QString frage =
        u"Für das Jahr 2027 gibt es keine Kurbeitragstabelle!\r\r\nDer Kurbeitragsrechner berechnet die "
        u"Nächte "
        u"dieses Jahres mit 0,00 EUR.\r\r\nSollen die Kurbeiträge jetzt im Bereich \"VORGABEN\" eingetragen "
        u"werden?"_s;
    // Yes opens the settings once and keeps the calculator closed.
    umgebung.meldungen.antworten << true;
    klick(u"SB_Kurt_Rechner"_s);
    EXPECT_EQ(umgebung.meldungen.texte(), QStringList{frage});
    EXPECT_EQ(fenster.vorgaben_gezeigt, 1);
    EXPECT_EQ(geoeffnet, 0) << "the calculator stays closed";
    EXPECT_EQ(text(u"Edit_K_Kurtaxe"_s), u"12,00"_s);

    umgebung.meldungen.leeren();
    // The first No skips the settings, the second declines the proposal 0,00 and keeps 12,00.
    umgebung.meldungen.antworten << false << false;  // no settings; keep 12,00 against the proposal
    klick(u"SB_Kurt_Rechner"_s);
    waechter.stop();
    ASSERT_EQ(umgebung.meldungen.texte().size(), 2);
    EXPECT_EQ(umgebung.meldungen.texte()[0], frage);
    EXPECT_TRUE(umgebung.meldungen.texte()[1].contains(u"0,00"_s))
        << umgebung.meldungen.texte()[1].toStdString();
    EXPECT_EQ(fenster.vorgaben_gezeigt, 1);
    EXPECT_EQ(geoeffnet, 2) << "proposal and a look";
    EXPECT_TRUE(hinweis.startsWith(u"Für das Jahr 2027 gibt es keine Kurbeitragstabelle!"_s));
    EXPECT_EQ(text(u"Edit_K_Kurtaxe"_s), u"12,00"_s);

    // A year with a table asks nothing.
    umgebung.meldungen.leeren();
    // 2019 has a table: no question, and the empty field takes 49,00 from the calculator.
    setzen(u"Edit_K_An_Reise"_s, u"01.07.2019"_s);
    setzen(u"Edit_K_Ab_Reise"_s, u"08.07.2019"_s);
    setzen(u"Edit_K_Kurtaxe"_s, QString());
    waechter.start();
    klick(u"SB_Kurt_Rechner"_s);
    waechter.stop();
    EXPECT_EQ(umgebung.meldungen.texte(), QStringList());
    EXPECT_EQ(text(u"Edit_K_Kurtaxe"_s), u"49,00"_s);
    EXPECT_EQ(hinweis, QString());
}

// In the main window: the tab guard while the guest mask is in input mode.
TEST_F(GastMaske, ReiterwaechterBeiEingabe) {
    Dateien_anlegen({u"A"_s});
    // The full main window with its own guest mask, reached through gastmaske().
    TForm1 hauptfenster(speicher_, listen);
    hauptfenster.Aktivierung();
    hauptfenster.reiter()->setCurrentIndex(Reiter_Gast);
    TGast_Maske* maske = hauptfenster.gastmaske();
    ASSERT_NE(maske, nullptr);
    // Searches the whole main window, where the mask's buttons live as children.
    const auto knopf = [&](const char* name) {
        hauptfenster.findChild<QAbstractButton*>(QLatin1String(name))->click();
    };
    const auto name = [&] { return hauptfenster.findChild<QLineEdit*>(u"Edit_K_Name"_s); };
    knopf("SB_Gast_Rec_Anfang");
    knopf("SB_Gast_EingModus");
    ASSERT_TRUE(hauptfenster.Eingabemodus(Maske::GAST));
    name()->setText(u"Geändert"_s);

    // No: back to display, nothing written.
    umgebung.meldungen.leeren();
    // Leaving the tab during input asks once; the empty answer queue means No, which leaves input
    // mode and writes nothing.
    hauptfenster.reiter()->setCurrentIndex(Reiter_Kalender);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_FALSE(hauptfenster.Eingabemodus(Maske::GAST));
    EXPECT_FALSE(maske->Eingabe_aktiv());
    EXPECT_EQ(Gast_in_Datei(1)->Adr.Name.text(), u"A"_s);

    // Yes: saved.
    hauptfenster.reiter()->setCurrentIndex(Reiter_Gast);
    knopf("SB_Gast_Rec_Anfang");
    knopf("SB_Gast_EingModus");
    name()->setText(u"Geändert"_s);
    umgebung.meldungen.antworten << true;
    // With a Yes queued, the switch saves before it leaves.
    hauptfenster.reiter()->setCurrentIndex(Reiter_Kalender);
    EXPECT_FALSE(hauptfenster.Eingabemodus(Maske::GAST));
    EXPECT_EQ(Gast_in_Datei(1)->Adr.Name.text(), u"Geändert"_s);

    // An activation during input keeps the guest being edited.
    hauptfenster.reiter()->setCurrentIndex(Reiter_Gast);
    knopf("SB_Gast_EingModus");
    name()->setText(u"Noch einmal"_s);
    // An activation during input does not reload: the typed name and record 1 remain.
    hauptfenster.Aktivierung();
    EXPECT_TRUE(hauptfenster.Eingabemodus(Maske::GAST));
    EXPECT_EQ(name()->text(), u"Noch einmal"_s);
    EXPECT_EQ(speicher_.gast().RecNr_Akt, 1);
    umgebung.meldungen.leeren();
    knopf("SB_Gast_Speichern");
    EXPECT_EQ(Gast_in_Datei(1)->Adr.Name.text(), u"Noch einmal"_s);
    // Still the header plus one guest: the save after activation updated record 1.
    EXPECT_EQ(test::Datei_lesen(umgebung.host(test::Gast_Pfad())).size(), 2 * Satzgroesse_Gast)
        << "no new guest";
}

}  // namespace
}  // namespace bw
