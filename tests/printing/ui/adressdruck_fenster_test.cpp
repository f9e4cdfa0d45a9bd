/*
 * Drives the address-label settings dialog and the address list window through their named child
 * widgets, with a recording printer installed as the printer and the test environment answering
 * and collecting message boxes. The fixture fills storage with standard settings and printer
 * defaults, then builds the list, which owns the settings dialog reached through dialog(). Both
 * windows run modal loops, so each test queues its clicks with Im_Fenster before calling a
 * ShowModal method. A zero-delay timer fires only when an event loop runs, so the queued code runs
 * inside that dialog's loop and must end it with OK, Cancel or Close, or the call never returns.
 * Nested Im_Fenster calls reach a dialog opened from inside another one.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>

#include "app/standardvorgaben.h"
#include "platform/drucker.h"
#include "printing/druckereinstellungen.h"
#include "printing/ui/adr_druck_dialog.h"
#include "printing/ui/adr_liste.h"
#include "storage/speicher.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using Art = Aufzeichnender_Drucker::Eintrag::Art;

// The address list with its settings dialog on standard settings (never confirmed address
// settings) and a recording printer with two printers, "Laser" the start state.
class Adressfenster : public ::testing::Test {
protected:
    // The printer is installed before the settings and the list are built, and messages raised
    // while building are cleared, so each test checks only the messages caused by its own steps.
    Adressfenster() {
        Drucker_installieren(&drucker);
        Standardvorgaben_setzen(speicher.system(), 46188.4375);
        Druckervorgaben_Standard(speicher.drucker());
        liste = std::make_unique<TAdrDrListe>(speicher);
        umgebung.meldungen.leeren();
    }
    // The list is destroyed first, while the recording printer is still installed; removing the
    // printer afterwards leaves no global printer pointing at this fixture's member.
    ~Adressfenster() override {
        liste.reset();
        Drucker_installieren(nullptr);
    }

    TAdr_Druck& dialog() { return liste->Adr_Druck(); }
    // Looks a widget up by object name anywhere below the given window; a miss is recorded as a
    // non-fatal failure naming the widget, and the null pointer is still returned.
    template <typename T = QWidget>
    T* in(QWidget* fenster, const QString& name) {
        T* w = fenster->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QLineEdit* feld(const QString& name) { return in<QLineEdit>(&dialog(), name); }
    QString dtext(const QString& name) { return in<QLabel>(&dialog(), name)->text(); }
    QString ltext(const QString& name) { return in<QLabel>(liste.get(), name)->text(); }
    void dklick(const QString& name) { in<QAbstractButton>(&dialog(), name)->click(); }
    void lklick(const QString& name) { in<QAbstractButton>(liste.get(), name)->click(); }
    // With the default type, any kind of widget can be checked for being enabled.
    bool frei(const QString& name) { return in(&dialog(), name)->isEnabled(); }
    // Clears the field and then sends the characters as single key presses, so the field's key
    // filter and length limit act on each one as they would for a user.
    void tippen(const QString& name, const QString& tasten) {
        feld(name)->clear();
        QTest::keyClicks(feld(name), tasten);
    }
    // The base colour is the field background, which the dialog sets to mark entries: red for
    // refused values, maroon (128, 0, 0) for text made only of blanks.
    QColor grund(const QString& name) { return feld(name)->palette().color(QPalette::Base); }
    Vorg_FormAdressen_Typ& vorg() { return speicher.system().Vorg_FormAdressen; }
    // The section constant counts from one, so one is subtracted to index the settings array.
    Druckereinstellung_Typ& abschnitt() { return speicher.drucker().Einstellung[Abschnitt_Adressen - 1]; }

    // Runs `bedienen` inside the next modal loop.
    static void Im_Fenster(std::function<void()> bedienen) { QTimer::singleShot(0, std::move(bedienen)); }

    // Adds one guest through the list's own save method: the record is zeroed by Nullen, gets
    // salutation codes 1, the given first name, name and house number, and always the same street,
    // postal code and town. An empty first name or number leaves that part blank, which the list
    // counts as an empty field; equal keys mark rows of the same guest.
    void Gast(const QString& vorname, const QString& name, const QString& nr, qint32 key = 0) {
        auto gast = std::make_unique<KundenDaten_Typ>();
        Nullen(*gast);
        gast->Gast__Key = key;
        gast->Adr.Anrede = 1;
        gast->Adr.BriefAnrede = 1;
        gast->Adr.Vorname.setzen(vorname);
        gast->Adr.Name.setzen(name);
        gast->Adr.Strasse.setzen(u"Lindenallee"_s);
        gast->Adr.Nr.setzen(nr);
        gast->Adr.PLZ.setzen(u"20095"_s);
        gast->Adr.Ort.setzen(u"Hamburg"_s);
        EXPECT_TRUE(liste->Neue_Adresse_im_StrGrid_Adressen_in_AdrDrListe_speichern(*gast));
    }

    // Members are built in this order, so the environment exists before printer and storage and is
    // destroyed after them; the printer gets 600 as its resolution and the two named printers.
    test::Testumgebung umgebung;
    Aufzeichnender_Drucker drucker{600, {u"Laser"_s, u"PDF"_s}};
    Speicher speicher;
    // Created in the constructor body once storage is filled, and released in the destructor
    // before the printer is removed.
    std::unique_ptr<TAdrDrListe> liste;
};

TEST_F(Adressfenster, DialogZeigtStandardwerteUndNimmtNurGueltigeEingaben) {
    const QColor rot(Qt::red);
    bool bedient = false;
    Im_Fenster([&] {
        bedient = true;
        // The dialog opens at the offsets passed to the show call plus (190, 45): 100 + 190 and 80
        // + 45.
        EXPECT_EQ(dialog().pos(), QPoint(290, 125));
        EXPECT_EQ(feld(u"Edit_Adr_Absender"_s)->text(), u"Absendername, Straße 123, Plz Ort"_s);
        // The counter shows characters left and the limit: the 33-character default sender leaves
        // 37 of 70.
        EXPECT_EQ(dtext(u"Label_Absender_Rest"_s), u"[37/70]"_s);
        EXPECT_EQ(feld(u"Edit_Etik_R_R"_s)->text(), u"1,05"_s);
        EXPECT_EQ(feld(u"Edit_ZeilenFaktor"_s)->text(), u"110"_s);
        // 62,65 is (200 − 2 × 2.5 − 6 − 1.05) / 3 for the standard three labels across, by the
        // formula given in the next test.
        EXPECT_EQ(dtext(u"Label_Etikett_Breite"_s), u"62,65 mm"_s);
        EXPECT_EQ(dtext(u"Label_Etikett_Hoehe"_s), u"32,70 mm"_s);
        EXPECT_EQ(dtext(u"Label_Druckbereich"_s), u"[287 X 200] qmm"_s);
        EXPECT_EQ(dtext(u"Label_Ausrichtung"_s), u"Portrait"_s);
        EXPECT_EQ(dtext(u"Label_Druckername"_s), u"Laser"_s);
        EXPECT_EQ(dtext(u"Label_Schriftname"_s), u"Arial"_s);
        EXPECT_TRUE(in<QRadioButton>(&dialog(), u"RB_mehrere_Adr_ausg"_s)->isChecked());
        // Letter margins are enabled only when a single address is printed, and the replacement
        // for postal code and town only after its check box is ticked.
        EXPECT_FALSE(frei(u"Edit_Brief_R_L"_s));
        EXPECT_FALSE(frei(u"Edit_Statt_Plz_Ort"_s));

        // Keys: lengths take digits and one kind of separator, counts digits only.
        tippen(u"Edit_Etik_R_L"_s, u"7a.,5-"_s);
        // The letter and the minus are dropped and only one separator is kept.
        EXPECT_EQ(feld(u"Edit_Etik_R_L"_s)->text(), u"7,5"_s);
        tippen(u"Edit_Anz_Horizontal"_s, u"0,x"_s);
        EXPECT_EQ(feld(u"Edit_Anz_Horizontal"_s)->text(), u"0"_s);
        // These entries pass as keys but are checked on OK: 0 labels across, start number 25 and
        // the double comma are refused and keep their old values, and the line factor 50 is
        // raised.
        tippen(u"Edit_Etikett_StartNr"_s, u"25"_s);
        tippen(u"Edit_ZeilenFaktor"_s, u"50"_s);
        tippen(u"Edit_Delta_X"_s, u"1,,2"_s);
        tippen(u"Edit_Etik_R_R"_s, u"2,5"_s);
        // Text fields: any character up to the limit; blanks only show maroon.
        tippen(u"Edit_Adr_Kopfzeile"_s, QString(55, u'k'));
        // Five of the 55 characters are cut off by the 50-character limit, leaving 0.
        EXPECT_EQ(feld(u"Edit_Adr_Kopfzeile"_s)->text(), QString(50, u'k'));
        EXPECT_EQ(dtext(u"Label_Kopfzeile_Rest"_s), u"[0/50]"_s);
        tippen(u"Edit_Adr_Absender"_s, u"   "_s);
        EXPECT_EQ(grund(u"Edit_Adr_Absender"_s), QColor(128, 0, 0));
        // Three blanks count as three characters, leaving 67 of 70, even though the field is
        // marked.
        EXPECT_EQ(dtext(u"Label_Absender_Rest"_s), u"[67/70]"_s);
        tippen(u"Edit_Adr_Absender"_s, u"Ferienhof | Kiel; ^~"_s);
        // Any other characters, separators and symbols included, clear the marking.
        EXPECT_NE(grund(u"Edit_Adr_Absender"_s), QColor(128, 0, 0));
        // One of two: the normal salutation replaces the address salutation.
        dklick(u"CBox_Art_NormAnrede"_s);
        EXPECT_FALSE(in<QAbstractButton>(&dialog(), u"CBox_Art_Adressenanrede"_s)->isChecked());
        // OK closes the dialog and confirms the record even with refused fields, which just keep
        // their previous values.
        dklick(u"BitBtn_OK"_s);
    });
    ASSERT_TRUE(dialog().ShowModal_AdrDruck_Vorgaben(vorg(), 100, 80));
    // The flag shows that the queued code really ran inside the dialog's loop, so the checks above
    // were made.
    ASSERT_TRUE(bedient);
    EXPECT_FALSE(dialog().isVisible());

    // A reference into the storage record that OK has written, not a copy.
    const Adr__MassAngaben_Rec_Typ& v = vorg().Vorg;
    EXPECT_TRUE(vorg().gueltig);
    EXPECT_EQ(v.Etik.R_L, 7.5);
    EXPECT_EQ(v.Etik.R_R, 2.5);
    EXPECT_EQ(v.Strs.Absender.text(), u"Ferienhof | Kiel; ^~"_s);
    EXPECT_EQ(v.Strs.KopfZeile.text(), QString(50, u'k'));
    EXPECT_TRUE(v.Schalter.CBox_Art_NormAnrede);
    EXPECT_FALSE(v.Schalter.CBox_Art_Adressenanrede);
    // Refused: no labels across, a start beyond the sheet, a length with two commas.
    struct Abgelehnt {
        const char16_t* feld;
        double wert;
    } abgelehnt[] = {{u"Edit_Anz_Horizontal", 3}, {u"Edit_Etikett_StartNr", 1}, {u"Edit_Delta_X", 5.0}};
    EXPECT_EQ(v.Etik.Anz_Horizontal, 3);
    EXPECT_EQ(v.Etik.Etikett_StartNr, 1);
    EXPECT_EQ(v.Etik.Delta_X, 5.0);
    // Every refused field stays red after OK; the values listed with them are the old ones they
    // kept.
    for (const Abgelehnt& a : abgelehnt) EXPECT_EQ(grund(QString::fromUtf16(a.feld)), rot);
    for (const QString& gut : {u"Edit_Etik_R_L"_s, u"Edit_Etik_R_R"_s, u"Edit_ZeilenFaktor"_s})
        EXPECT_NE(grund(gut), rot) << gut.toStdString();
    // A line factor below 85 becomes 85, in the record and in the field.
    EXPECT_EQ(v.Schrift.ZeilenFaktor, 85);
    EXPECT_EQ(feld(u"Edit_ZeilenFaktor"_s)->text(), u"85"_s);
    // The list's record has the confirmed settings too.
    EXPECT_EQ(std::memcmp(&liste->AdrDruckRec_GL.AdrAng, &v, sizeof(v)), 0);
    // Neither the refusals nor the raised line factor produced a message box.
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
}

TEST_F(Adressfenster, CancelAendertNichtsUndDieAuswahlSchaltetDieFelder) {
    // A cancelled first opening leaves the record unconfirmed.
    Im_Fenster([&] { dklick(u"BitBtn_Cancel"_s); });
    // Cancel makes the show call return false and leaves the record unconfirmed.
    EXPECT_FALSE(dialog().ShowModal_AdrDruck_Vorgaben(vorg(), 0, 0));
    EXPECT_FALSE(vorg().gueltig);

    // A confirmed record in single-address mode with two labels across, copied so that Cancel can
    // later be compared against it.
    vorg().gueltig = true;
    Adressen_Standardwerte(vorg().Vorg);
    vorg().Vorg.Etik.Anz_Horizontal = 2;
    vorg().Vorg.Schalter.RB_mehrere_Adr_ausg = false;
    const Adr__MassAngaben_Rec_Typ vorher = vorg().Vorg;
    Im_Fenster([&] {
        EXPECT_EQ(feld(u"Edit_Anz_Horizontal"_s)->text(), u"2"_s);
        EXPECT_TRUE(in<QRadioButton>(&dialog(), u"RB_eine_Adr_ausg"_s)->isChecked());
        // In single-address mode the across count is disabled and the letter margins are enabled;
        // the radio button swaps both.
        EXPECT_FALSE(frei(u"Edit_Anz_Horizontal"_s));
        EXPECT_TRUE(frei(u"Edit_Brief_R_O"_s));
        dklick(u"RB_mehrere_Adr_ausg"_s);
        EXPECT_TRUE(frei(u"Edit_Anz_Horizontal"_s));
        EXPECT_FALSE(frei(u"Edit_Brief_R_O"_s));
        dklick(u"CBox_Statt_Plz_Ort"_s);
        EXPECT_TRUE(frei(u"Edit_Statt_Plz_Ort"_s));
        // The label size follows the entries: (200 - 2.5 - 6 - 1.05) / 2, then (200 - 3 x 2.5 - 7.05) / 4.
        EXPECT_EQ(dtext(u"Label_Etikett_Breite"_s), u"95,23 mm"_s);
        tippen(u"Edit_Anz_Horizontal"_s, u"4"_s);
        EXPECT_EQ(dtext(u"Label_Etikett_Breite"_s), u"46,36 mm"_s);
        dklick(u"BitBtn_Cancel"_s);
    });
    EXPECT_FALSE(dialog().ShowModal_AdrDruck_Vorgaben(vorg(), 0, 0));
    // Cancel discards every edit made in the dialog, down to the bytes of the record.
    EXPECT_EQ(std::memcmp(&vorg().Vorg, &vorher, sizeof(vorher)), 0);
    // The list keeps its own copy, taken at construction and renewed only on OK, so the 2 written
    // straight into storage never reached it.
    EXPECT_EQ(liste->AdrDruckRec_GL.AdrAng.Etik.Anz_Horizontal, 3);
}

TEST_F(Adressfenster, ResetKnoepfeUndDruckerDesAdressabschnitts) {
    auto& m = umgebung.meldungen;
    Im_Fenster([&] {
        tippen(u"Edit_Etik_R_L"_s, u"9"_s);
        // Each queued answer serves one question: No keeps the typed 9, and Yes restores the
        // standard 6,00.
        m.antworten = {false};
        dklick(u"SB_Reset"_s);
        EXPECT_EQ(feld(u"Edit_Etik_R_L"_s)->text(), u"9"_s);
        m.antworten = {true};
        dklick(u"SB_Reset"_s);
        EXPECT_EQ(feld(u"Edit_Etik_R_L"_s)->text(), u"6,00"_s);
        // Both clicks asked the same question, one entry each.
        EXPECT_EQ(m.texte(),
                  QStringList(2, u"Wollen Sie die Ausgabeparameter auf ihre Standardwerte zurücksetzen?"_s));
        m.leeren();

        // The set-up dialog chooses the second printer in landscape.
        drucker.dialog_drucker = 1;
        drucker.dialog_ausrichtung = Ausrichtung::Querformat;
        dklick(u"BitBtn_Printer_Setup"_s);
        // The choice goes only into the address section, as index 1 and orientation 1, while the
        // installed printer stays at index 0 in portrait.
        EXPECT_EQ(abschnitt().DruckerIndex, 1);
        EXPECT_EQ(abschnitt().Ausrichtung, 1);
        EXPECT_EQ(dtext(u"Label_Druckername"_s), u"PDF"_s);
        EXPECT_EQ(dtext(u"Label_Ausrichtung"_s), u"Landscape"_s);
        // Landscape swaps the printable area, and the label width becomes (287 − 2 × 2.5 − 6 −
        // 1.05) / 3 = 91.65.
        EXPECT_EQ(dtext(u"Label_Druckbereich"_s), u"[200 X 287] qmm"_s);
        EXPECT_EQ(dtext(u"Label_Etikett_Breite"_s), u"91,65 mm"_s);
        EXPECT_EQ(drucker.Druckerindex(), 0);
        EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::Hochformat);

        Druckerschrift courier;
        courier.name = u"Courier"_s;
        courier.groesse = 14;
        courier.farbe = 0x0000FF;
        // The font dialog will answer with Courier, size 14, colour 0x0000FF.
        drucker.dialog_schrift = courier;
        dklick(u"BitBtn_Schriften"_s);
        ASSERT_EQ(m.eintraege.size(), 1);
        EXPECT_EQ(m.eintraege[0].art, Meldungsart::Info);
        EXPECT_EQ(
            m.eintraege[0].text,
            u"Bitte beachten Sie!\r\r\nEs können hier nur der Schriftfont und die Schriftfarbe festgelegt "
            "werden!\r\r\nDie Schriftstyle - \"Standard\", \"Fett\" und \"Schräg\" - sind vorgegeben und "
            "können nicht geändert werden!\r\r\nEine Schriftgrößenänderung kann in der Parametermaske "
            "erfolgen!"_s);
        // Name and size are stored in the section, and the chosen printer index 1 is kept.
        EXPECT_EQ(abschnitt().FontName.text(), u"Courier"_s);
        EXPECT_EQ(abschnitt().FontSize, 14);
        EXPECT_EQ(abschnitt().DruckerIndex, 1);
        EXPECT_EQ(dtext(u"Label_Schriftname"_s), u"Courier"_s);
        // The colour label shows 0x0000FF as (255, 0, 0), so the lowest byte is read as red.
        EXPECT_EQ(in<QLabel>(&dialog(), u"Label_Schriftfarbe"_s)->palette().color(QPalette::Window),
                  QColor(255, 0, 0));
        // The installed printer's own font is not changed.
        EXPECT_EQ(drucker.schrift().name, u"Arial"_s);
        m.leeren();

        m.antworten = {true};
        dklick(u"BitBtn_Printer_Reset"_s);
        EXPECT_EQ(m.texte(), QStringList{u"Wollen Sie auf den Standarddrucker zurücksetzen?"_s});
        // Yes copies the printer's start settings into the section byte for byte, which brings
        // back Laser in portrait.
        EXPECT_EQ(std::memcmp(&abschnitt(), &Druckerstart().Start, sizeof(Druckereinstellung_Typ)), 0);
        EXPECT_EQ(dtext(u"Label_Druckername"_s), u"Laser"_s);
        EXPECT_EQ(dtext(u"Label_Ausrichtung"_s), u"Portrait"_s);
        dklick(u"BitBtn_Cancel"_s);
    });
    // The result is not needed here; the queued code ends with Cancel.
    dialog().ShowModal_AdrDruck_Vorgaben(vorg(), 0, 0);
    // One set-up dialog and one font dialog were opened.
    EXPECT_EQ(drucker.dialoge, 2);
}

TEST_F(Adressfenster, ListeZaehltLeereTeileUndZeigtDieAngaben) {
    // Counters and grid are emptied before the guests are added, so only these two rows count.
    liste->Init_Fehlerzaehler_Rec_in_AdrDruckRec__GL();
    liste->Reset_Adressenausgabe_StringGrid_u_usw();
    // No first name and no house number: each counts as one empty field below.
    Gast(QString(), u"Meier"_s, QString());
    Gast(u"Eva"_s, u"Kluge"_s, u"7"_s);

    auto* gitter = in<QTableWidget>(liste.get(), u"StrGrid_Adressen"_s);
    ASSERT_EQ(gitter->rowCount(), 2);
    ASSERT_EQ(gitter->columnCount(), 5);
    const QStringList kopf = {u"Nr."_s, u"Normale Anrede | Titel | Anrede für Adresse"_s, u"Vorname Name"_s,
                              u"Straße  Nr."_s, u"Plz  Ort"_s};
    const int breiten[] = {40, 280, 230, 230, 230};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(gitter->horizontalHeaderItem(c)->text(), kopf[c]);
        EXPECT_EQ(gitter->columnWidth(c), breiten[c]);
    }
    // The parts of a cell are joined with two blanks, so a missing part leaves the blanks behind:
    // "  Meier" and "Lindenallee  ".
    EXPECT_EQ(gitter->item(0, 0)->text(), u"1"_s);
    EXPECT_EQ(gitter->item(0, 2)->text(), u"  Meier"_s);
    EXPECT_EQ(gitter->item(0, 3)->text(), u"Lindenallee  "_s);
    EXPECT_EQ(gitter->item(1, 0)->text(), u"2"_s);
    EXPECT_EQ(gitter->item(1, 4)->text(), u"20095  Hamburg"_s);
    // The salutation cell joins its three parts with " | ", which gives two separators even
    // without a title.
    EXPECT_EQ(gitter->item(1, 1)->text().count(u" | "_s), 2);

    // The bold style set in the section shows up as "Fett" in the font line.
    abschnitt().FontStyle = Stil_Fett;
    Im_Fenster([&] {
        EXPECT_EQ(liste->pos(), QPoint(140, 140));
        EXPECT_EQ(liste->windowTitle(), u"Adressenliste"_s);
        EXPECT_EQ(ltext(u"Label_Leerfelder"_s), u"Anzahl Leerfelder  ( >> Fehler? << ):  "_s);
        EXPECT_EQ(ltext(u"Label_Vorname_Titel"_s), u"Vorname: "_s);
        EXPECT_EQ(ltext(u"Label_Fehler_Vorname"_s), u"1"_s);
        EXPECT_EQ(ltext(u"Label_Fehler_Nr"_s), u"1"_s);
        EXPECT_EQ(ltext(u"Label_Fehler_Name"_s), u"0"_s);
        // Neither guest has a title, so the title counter is 2.
        EXPECT_EQ(ltext(u"Label_Fehler_Titel"_s), u"2"_s);
        EXPECT_EQ(ltext(u"Label_Liste_Absender"_s), u"Absendername, Straße 123, Plz Ort"_s);
        EXPECT_EQ(ltext(u"Label_Liste_Kopfzeile"_s), u"Einschreiben"_s);
        EXPECT_EQ(ltext(u"Label_Liste_Drucker"_s), u"Laser"_s);
        EXPECT_EQ(ltext(u"Label_Liste_Schrift"_s), u"Arial  [ 10 ] Fett"_s);
        lklick(u"BitBtn_Close"_s);
    });
    // Close ends the list's loop with true.
    EXPECT_TRUE(liste->ShowModal_AdrDr_List(100, 80));
    // Escape closes the list as Cancel.
    Im_Fenster([&] {
        QTest::keyClick(gitter, Qt::Key_Escape);
        // Reached only if Escape did not close the list; accepting then ends the loop, so the next
        // check fails instead of the test hanging.
        if (liste->isVisible()) liste->done(QDialog::Accepted);
    });
    EXPECT_FALSE(liste->ShowModal_AdrDr_List(100, 80));
    EXPECT_FALSE(liste->isVisible());

    liste->Init_Fehlerzaehler_Rec_in_AdrDruckRec__GL();
    // Resetting empties the grid, the address list and the error counters.
    liste->Reset_Adressenausgabe_StringGrid_u_usw();
    EXPECT_EQ(gitter->rowCount(), 0);
    EXPECT_TRUE(liste->Adressen().empty());
    EXPECT_EQ(liste->AdrDruckRec_GL.Fehler.Vorname, 0);
}

TEST_F(Adressfenster, DruckenUndTestdruckMitDemDruckerDesAdressabschnitts) {
    // Labels are printed in the address section's font, not in the installed printer's.
    abschnitt().FontName.setzen(u"Courier"_s);
    abschnitt().FontSize = 8;
    Gast(u"Eva"_s, u"Kluge"_s, u"7"_s);
    Gast(u"Jan"_s, u"Ohm"_s, u"1"_s);
    Im_Fenster([&] {
        lklick(u"BitBtn_Drucken"_s);
        lklick(u"BitBtn_Testdruck"_s);
        lklick(u"BitBtn_Close"_s);
    });
    ASSERT_TRUE(liste->ShowModal_AdrDr_List(0, 0));

    // Each printout asked for the preview (answered No) and went straight to the printer.
    EXPECT_EQ(umgebung.meldungen.texte().size(), 2);
    EXPECT_TRUE(umgebung.meldungen.texte().value(0).startsWith(u"Soll vor dem Druck eine Seitenvorschau"_s));
    int auftraege = 0, rahmen = 0;
    QStringList namen;
    for (const auto& e : drucker.eintraege) {
        if (e.art == Art::Beginn) ++auftraege;
        if (e.art == Art::Linienzug) ++rahmen;
        // Two blanks join first name and name, so "  K" and "  O" pick out the two guests' name
        // lines; each gets its font name appended.
        if (e.art == Art::Text && e.text.contains(u"  K"_s)) namen << e.text + u'/' + e.schrift.name;
        if (e.art == Art::Text && e.text.contains(u"  O"_s)) namen << e.text + u'/' + e.schrift.name;
    }
    // Print and test print each start one job.
    EXPECT_EQ(auftraege, 2);
    EXPECT_EQ(rahmen, 1 + 24) << "one page with its labels in the test print";
    // Both jobs print both guests in order, each time in Courier.
    EXPECT_EQ(namen, (QStringList{u"Eva  Kluge/Courier"_s, u"Jan  Ohm/Courier"_s, u"Eva  Kluge/Courier"_s,
                                  u"Jan  Ohm/Courier"_s}));
    // The printer is back in its start state.
    EXPECT_EQ(drucker.schrift().name, u"Arial"_s);
}

TEST_F(Adressfenster, NurEinEtikettJeGastInDerDruckgestaltung) {
    // Two bookings of Eva Kluge give two rows of the list.
    Gast(u"Eva"_s, u"Kluge"_s, u"7"_s, 501);
    Gast(u"Jan"_s, u"Ohm"_s, u"1"_s, 502);
    Gast(u"Eva"_s, u"Kluge"_s, u"7"_s, 501);
    // Rows for keys 501, 502 and 501: the first and third belong to the same guest.
    EXPECT_EQ(in<QTableWidget>(liste.get(), u"StrGrid_Adressen"_s)->rowCount(), 3);
    // Clears the recording, prints once from the list and returns the name lines in print order.
    const auto drucken = [&] {
        drucker.eintraege.clear();
        QStringList namen;
        Im_Fenster([&] {
            lklick(u"BitBtn_Drucken"_s);
            lklick(u"BitBtn_Close"_s);
        });
        EXPECT_TRUE(liste->ShowModal_AdrDr_List(0, 0));
        for (const auto& e : drucker.texte())
            if (e.text == u"Eva  Kluge"_s || e.text == u"Jan  Ohm"_s) namen << e.text;
        return namen;
    };
    EXPECT_EQ(drucken(), (QStringList{u"Eva  Kluge"_s, u"Jan  Ohm"_s, u"Eva  Kluge"_s}))
        << "one label per row";

    bool aus = true;
    // The outer code runs in the list's loop; it queues the inner code and then opens the settings
    // dialog with Druckgestaltung, whose loop runs the inner code to tick the box and confirm with
    // OK.
    Im_Fenster([&] {
        Im_Fenster([&] {
            auto* box = in<QAbstractButton>(&dialog(), u"CBox_ein_Etikett_je_Gast"_s);
            EXPECT_EQ(box->text(), u"nur ein Etikett je Gast"_s);
            // Records whether the box was unticked before the click.
            aus = !box->isChecked();
            box->click();
            dklick(u"BitBtn_OK"_s);
        });
        lklick(u"BitBtn_Druckgestaltung"_s);
        lklick(u"BitBtn_Close"_s);
    });
    EXPECT_TRUE(liste->ShowModal_AdrDr_List(0, 0));
    EXPECT_TRUE(aus) << "off by default";
    EXPECT_TRUE(Ein_Etikett_je_Gast(vorg().Vorg.Schalter));
    // With the switch on, the second row for key 501 is left out.
    EXPECT_EQ(drucken(), (QStringList{u"Eva  Kluge"_s, u"Jan  Ohm"_s}));

    // Stored with the other settings and shown again.
    Speicher neu;
    // A fresh storage reads the settings file, so the switch must have been saved when OK was
    // clicked.
    Standardvorgaben_setzen(neu.system(), 46188.4375);
    ASSERT_TRUE(neu.Vorgaben_laden());
    EXPECT_TRUE(Ein_Etikett_je_Gast(neu.system().Vorg_FormAdressen.Vorg.Schalter));
    bool an = false;
    Im_Fenster([&] {
        an = in<QAbstractButton>(&dialog(), u"CBox_ein_Etikett_je_Gast"_s)->isChecked();
        dklick(u"BitBtn_Cancel"_s);
    });
    EXPECT_FALSE(dialog().ShowModal_AdrDruck_Vorgaben(vorg(), 0, 0));
    EXPECT_TRUE(an);
    // Only the two print runs asked their preview question; saving the settings raised no message.
    EXPECT_TRUE(umgebung.meldungen.texte().size() == 2) << "only the two preview questions";
}

TEST_F(Adressfenster, DruckgestaltungSpeichertDieVorgabenSofort) {
    // Opens the list at (20, 10), opens the settings dialog from it, types the header and
    // confirms; the list's header label must show the new text at once.
    const auto gestalten = [&](const QString& kopf) {
        Im_Fenster([&, kopf] {
            Im_Fenster([&, kopf] {
                // The settings dialog is placed at the list's position plus (190, 45).
                EXPECT_EQ(dialog().pos(), QPoint(liste->x() + 190, liste->y() + 45));
                tippen(u"Edit_Adr_Kopfzeile"_s, kopf);
                dklick(u"BitBtn_OK"_s);
            });
            lklick(u"BitBtn_Druckgestaltung"_s);
            EXPECT_EQ(ltext(u"Label_Liste_Kopfzeile"_s), kopf);
            lklick(u"BitBtn_Close"_s);
        });
        EXPECT_TRUE(liste->ShowModal_AdrDr_List(20, 10));
    };
    gestalten(u"Eilt"_s);
    // A successful save raises no message.
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
    Speicher neu;
    Standardvorgaben_setzen(neu.system(), 46188.4375);
    ASSERT_TRUE(neu.Vorgaben_laden());
    // The fresh storage finds the saved record confirmed, with the new header.
    EXPECT_TRUE(neu.system().Vorg_FormAdressen.gueltig);
    EXPECT_EQ(neu.system().Vorg_FormAdressen.Vorg.Strs.KopfZeile.text(), u"Eilt"_s);

    // A file that cannot be written is reported; the settings stay in the working copy.
    speicher.Vorgabendatei_schuetzen();
    gestalten(u"Per Boten"_s);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    EXPECT_TRUE(umgebung.meldungen.eintraege[0].text.startsWith(u"Der Datensatz wurde nicht gespeichert!"_s));
    // The warning names the path of the system settings file.
    EXPECT_TRUE(umgebung.meldungen.eintraege[0].text.contains(speicher.Datei_Pfad(Art_System)));
    // The new header stays in the working copy although it was not written.
    EXPECT_EQ(vorg().Vorg.Strs.KopfZeile.text(), u"Per Boten"_s);
}

}  // namespace
}  // namespace bw
