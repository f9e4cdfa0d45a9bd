/*
 * Tests the info page widget by placing it in a shown container window, with recording message and
 * printer fakes installed, then checking its texts, where the about box appears and whether it
 * animates, what the printer and font buttons do, and printing. The two hook structs let a test
 * read widget state at the exact moment a message appears or a print document begins. SetUp
 * installs the fakes before building the page and calls angezeigt only after the window is shown;
 * TearDown removes them again. A separate test prints the guide through the real Qt printer to the
 * last entry in its printer list and checks that a PDF file was written.
 */
#include "app/ui/info_seite.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "app/anleitung_druck.h"
#include "app/info_texte.h"
#include "app/ui/infobox.h"
#include "platform/ui/qt_drucker.h"
#include "printing/zeilendrucker.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Lets a test look at the window at the moment a message is shown or a job begins.
struct Meldungen_mit_Blick : Aufzeichnende_Meldungen {
    // Runs the hook before handing on to the recording base, so the hook sees the labels exactly
    // as they are while the message is shown.
    void zeigen(Meldungsart art, const QString& text) override {
        if (beim_Zeigen) beim_Zeigen();
        Aufzeichnende_Meldungen::zeigen(art, text);
    }
    std::function<void()> beim_Zeigen;
};

struct Drucker_mit_Blick : Aufzeichnender_Drucker {
    using Aufzeichnender_Drucker::Aufzeichnender_Drucker;
    // The hook fires before the document is started, which lets a test check the about box at the
    // start of printing.
    bool Dokument_beginnen(const QString& titel) override {
        if (beim_Beginn) beim_Beginn();
        return Aufzeichnender_Drucker::Dokument_beginnen(titel);
    }
    std::function<void()> beim_Beginn;
};

class Infoseite : public ::testing::Test {
protected:
    // The fakes go in before the page is built, so the page uses them from its construction on.
    // Resetting Druck_Param clears print settings left by an earlier test.
    void SetUp() override {
        Meldungen_setzen(&meldungen);
        Drucker_installieren(&drucker);
        Druck_Param() = {};
        auto* layout = new QVBoxLayout(&behaelter);
        seite = new TInfo_Seite(box, &behaelter);
        layout->addWidget(seite);
        behaelter.resize(1100, 680);
        behaelter.show();
        // Called after show(); the first test expects the box to be visible at Infobox_Ort and
        // animating right after this.
        seite->angezeigt();
    }
    // Both global hooks point at fixture members, so they are cleared before those members are
    // destroyed.
    void TearDown() override {
        Drucker_installieren(nullptr);
        Meldungen_setzen(nullptr);
    }

    // Looks a widget up by object name. On a miss it records a failure naming the widget, but it
    // still returns the null pointer.
    template <typename T = QWidget>
    T* kind(const char* name) {
        T* w = seite->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* label) { return kind<QLabel>(label)->text(); }
    // The about box's top-left corner is expected at point (20, 42) inside Panel_Info_About, in
    // global coordinates.
    QPoint Infobox_Ort() { return kind("Panel_Info_About")->mapToGlobal(QPoint(20, 42)); }

    test::Testumgebung umgebung;
    Meldungen_mit_Blick meldungen;
    // Entry 0, "Laser", is the printer the page shows by default; dialog_drucker = 1 later picks
    // "Tinte".
    Drucker_mit_Blick drucker{600, {u"Laser"_s, u"Tinte"_s, u"PDF"_s}};
    TAboutBox box;
    QWidget behaelter;
    TInfo_Seite* seite = nullptr;
};

TEST_F(Infoseite, ZeigtProgrammeAnleitungVersionDruckerUndDieInfobox) {
    EXPECT_EQ(kind<QPlainTextEdit>("Memo2")->toPlainText(), Programmliste().join(u'\n'));
    EXPECT_EQ(kind<QPlainTextEdit>("Memo_AGB")->toPlainText(),
              Nutzungsbedingungen_und_Kurzanleitung().join(u'\n'));
    EXPECT_EQ(text("Panel_Info_AGB_Version"), u"Version: 5.6.06 (Beta) "_s);
    EXPECT_EQ(text("Label_Info_Drucker"), u"Drucker: Laser"_s);
    EXPECT_EQ(text("Label_Info_Schrift"), u"Schrift: Arial"_s);
    EXPECT_EQ(text("Label_Info_Farbe"), u"Farbe: Schwarz"_s);
    EXPECT_EQ(text("Label_Info_Size"), u"Size: 10"_s);
    for (const char* knopf : {"BB_Druckausgabe", "BB_Schrift", "BB_Setup"}) EXPECT_NE(kind(knopf), nullptr);

    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.pos(), Infobox_Ort());
    EXPECT_TRUE(box.Animation_laeuft());
    EXPECT_EQ(box.findChild<QLabel*>(u"Label_About_Version"_s)->text(), u"Version 5.6.06 (Beta) "_s);

    // A click on a panel or on the program list shows it again.
    for (const char* name : {"Panel_Info_About", "Panel_Info_Drucker", "Panel_Info_AGB_Version", "Memo2"}) {
        SCOPED_TRACE(name);
        box.hide();
        QWidget* ziel = kind(name);
        // A QPlainTextEdit takes mouse events in its viewport, so the click goes there.
        if (auto* memo = qobject_cast<QPlainTextEdit*>(ziel)) ziel = memo->viewport();
        QTest::mouseClick(ziel, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(box.pos(), Infobox_Ort());
    }
}

TEST_F(Infoseite, SetupUndSchriftMeldenDenMaskenwechselUndZeigenDenNeuenDrucker) {
    const QString hinweis = u"Die Druckeinstellungen gelten bis zum Maskenwechsel!"_s;
    Druckerschrift kursiv;
    kursiv.name = u"Courier New"_s;
    kursiv.groesse = 12;
    kursiv.farbe = 0x0000FF;
    drucker.dialog_drucker = 1;
    drucker.dialog_schrift = kursiv;
    const struct {
        const char* knopf;
        bool bestaetigt;
        const char* label;
        QString beim_Melden;  // the label while the message is shown
        QString danach;
    } faelle[] = {
        // Setup tells first and shows the printer afterwards; Schrift shows the font first.
        {"BB_Setup", true, "Label_Info_Drucker", u"Drucker: Laser"_s, u"Drucker: Tinte"_s},
        {"BB_Schrift", true, "Label_Info_Schrift", u"Schrift: Courier New"_s, u"Schrift: Courier New"_s},
        {"BB_Setup", false, "Label_Info_Drucker", QString(), u"Drucker: Laser"_s},
        {"BB_Schrift", false, "Label_Info_Farbe", QString(), u"Farbe: Schwarz"_s},
    };
    // Each case starts from printer 0 and the default font with a refreshed panel, so every label
    // starts at "Laser" or "Arial".
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.knopf << (f.bestaetigt ? " OK" : " abgebrochen"));
        drucker.Drucker_waehlen(0);
        drucker.Schrift_setzen({});
        seite->Druckerpanel_zeigen();
        meldungen.leeren();
        drucker.dialog_bestaetigt = f.bestaetigt;
        // Counting dialogs shows that exactly one dialog opens, even when it is cancelled.
        const int dialoge = drucker.dialoge;
        QString beim_Melden;
        // A cancelled dialog shows no message, so beim_Melden stays a null QString, which matches
        // QString() in the table.
        meldungen.beim_Zeigen = [&] { beim_Melden = text(f.label); };

        QTest::mouseClick(kind<QAbstractButton>(f.knopf), Qt::LeftButton);
        EXPECT_EQ(drucker.dialoge, dialoge + 1);
        EXPECT_EQ(meldungen.texte(), f.bestaetigt ? QStringList{hinweis} : QStringList{});
        EXPECT_EQ(beim_Melden, f.beim_Melden);
        EXPECT_EQ(text(f.label), f.danach);
        meldungen.beim_Zeigen = nullptr;
    }
    // The font was reset and the last case was cancelled, so the size is still 10. A confirmed
    // Schrift dialog then applies kursiv, whose stored colour 0x0000FF is expected to read "Rot",
    // with size 12.
    EXPECT_EQ(text("Label_Info_Size"), u"Size: 10"_s);
    drucker.dialog_bestaetigt = true;
    QTest::mouseClick(kind<QAbstractButton>("BB_Schrift"), Qt::LeftButton);
    EXPECT_EQ(text("Label_Info_Farbe"), u"Farbe: Rot"_s);
    EXPECT_EQ(text("Label_Info_Size"), u"Size: 12"_s);
}

TEST_F(Infoseite, DruckausgabeHaeltDieAnimationWaehrendDesDrucksAn) {
    bool box_still = false;
    // Records whether the box was visible but not animating when the document began.
    drucker.beim_Beginn = [&] { box_still = box.isVisible() && !box.Animation_laeuft(); };
    box.hide();
    // Answers the single question, about a page preview, with no.
    meldungen.antworten = {false};  // no page preview

    QTest::mouseClick(kind<QAbstractButton>("BB_Druckausgabe"), Qt::LeftButton);
    ASSERT_EQ(meldungen.eintraege.size(), 1);
    EXPECT_EQ(meldungen.eintraege[0].art, Meldungsart::Frage);
    EXPECT_EQ(drucker.titel, Anleitung_Titel());
    // After the click returns, the print job is finished.
    EXPECT_FALSE(drucker.druckt());
    EXPECT_TRUE(box_still);
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(box.Animation_laeuft());
}

TEST(AnleitungPdf, DerDruckAufDemPdfEintragSchreibtEinePdfDatei) {
    test::Testumgebung umgebung;
    Qt_Drucker drucker;
    // Picks the last entry in the printer list.
    drucker.Drucker_waehlen(static_cast<int>(drucker.Druckerliste().size()) - 1);
    Drucker_installieren(&drucker);
    Druck_Param() = {};
    const QString datei = umgebung.wurzel() + u"/anleitung.pdf"_s;
    // Queues this path as the answer to the save dialog; exactly one such dialog is expected.
    umgebung.meldungen.dateien.append(datei);

    EXPECT_TRUE(Anleitung_drucken());
    Drucker_installieren(nullptr);

    EXPECT_EQ(umgebung.meldungen.speicherdialoge.size(), 1);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}

}  // namespace
}  // namespace bw
