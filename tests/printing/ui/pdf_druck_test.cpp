/*
 * Prints through the Qt printer to its PDF target and checks the files written: a line-printer
 * list over several pages, a save dialog that is cancelled or names an unwritable file, and
 * address labels and letters. The PDF printer is the last entry of the printer list. Each job asks
 * the test environment for a file name, which it takes from its queue, and an empty queue counts
 * as a cancelled dialog. Pages are counted in the raw PDF bytes.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/ui/qt_drucker.h"
#include "printing/adressdruck.h"
#include "printing/zeilendrucker.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Counts page objects by searching for "/Type /Page" and skipping hits followed by "s", which
// belong to the page tree node "/Type /Pages"; 11 is the length of the searched text.
int Seiten_im_Pdf(const QByteArray& pdf) {
    int seiten = 0;
    for (qsizetype i = pdf.indexOf("/Type /Page"); i >= 0; i = pdf.indexOf("/Type /Page", i + 1))
        if (pdf.mid(i + 11, 1) != "s") ++seiten;
    return seiten;
}

TEST(PdfDruck, ListeWirdAlsPdfMitDenSeitenDesZeilendruckersGeschrieben) {
    test::Testumgebung umgebung;
    Qt_Drucker drucker;
    // The save dialog is proposed in this directory.
    drucker.Pdf_Verzeichnis_setzen(umgebung.wurzel());
    ASSERT_EQ(drucker.Druckerliste().last(), u"PDF"_s);
    drucker.Drucker_waehlen(static_cast<int>(drucker.Druckerliste().size()) - 1);
    Drucker_installieren(&drucker);
    const QString datei = umgebung.wurzel() + u"/liste.pdf"_s;
    // The queued name answers the save dialog when printing starts.
    umgebung.meldungen.dateien.append(datei);

    ASSERT_TRUE(Druckbeginn());
    DruckParameter_Rec& rec = Druck_Param();
    Fusszeile_setzen(rec, true, u'R', 1, u"Belegwerk"_s, {}, u"Seite "_s);
    Tabs_setzen(rec, {u"L040"_s, u"R170"_s});
    int seiten = 1;
    for (int i = 1; i <= 120; ++i) {
        ASSERT_TRUE(Zeile_drucken(rec, u' ',
                                  u"Gast "_s + QString::number(i) + Spaltentrenner + u"Kiel"_s +
                                      Spaltentrenner + QString::number(i * 10) + u",00"_s));
        // After a page break the position is back at the top of the text area, so a match counts
        // one more page.
        if (rec.Dr_F.Pos.YO == rec.Dr_F.Log.YO) ++seiten;
    }
    Druckende();
    Drucker_installieren(nullptr);

    // 120 lines do not fit on one page.
    EXPECT_GE(seiten, 2);
    // A save dialog in the proposed directory with a name from the title and today's date.
    EXPECT_EQ(umgebung.meldungen.speicherdialoge,
              QStringList{umgebung.wurzel() + u"/Programm_Vermietung_u_Verwaltung_2026-06-15.pdf|*.pdf"_s});
    // Exactly one save dialog was offered, in the set directory with its filter after "|", and no
    // open dialog was used.
    EXPECT_TRUE(umgebung.meldungen.dateidialoge.isEmpty());
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // A break after the last line opens one more, empty page.
    EXPECT_EQ(Seiten_im_Pdf(pdf), seiten);
}

TEST(PdfDruck, AbgebrochenerDateidialogBeginntKeinenDruck) {
    test::Testumgebung umgebung;
    Qt_Drucker drucker;
    drucker.Drucker_waehlen(static_cast<int>(drucker.Druckerliste().size()) - 1);
    Drucker_installieren(&drucker);
    // Nothing is queued, so the save dialog counts as cancelled.
    EXPECT_FALSE(Druckbeginn());
    EXPECT_FALSE(drucker.druckt());
    EXPECT_TRUE(umgebung.meldungen.texte().isEmpty()) << "cancelled by the user: no message";

    // A file that cannot be written: the user is told which and why, nothing starts.
    umgebung.meldungen.dateien.append(umgebung.wurzel() + u"/fehlt/liste.pdf"_s);
    // The queued path lies in a directory that does not exist, so the file cannot be written.
    EXPECT_FALSE(Druckbeginn());
    EXPECT_FALSE(drucker.druckt());
    ASSERT_EQ(umgebung.meldungen.texte().size(), 1);
    EXPECT_EQ(umgebung.meldungen.texte()[0], u"Der Druck kann nicht beginnen:\r\r\n"_s + umgebung.wurzel() +
                                                 u"/fehlt/liste.pdf kann nicht geschrieben werden."_s);
    Drucker_installieren(nullptr);
}

// Ten addresses on one label sheet, three envelopes on three pages, each into its own file.
TEST(PdfDruck, AdressenAlsEtikettenUndAlsBriefe) {
    test::Testumgebung umgebung;
    Qt_Drucker drucker;
    drucker.Drucker_waehlen(static_cast<int>(drucker.Druckerliste().size()) - 1);
    Drucker_installieren(&drucker);
    Adressen_Druck_Rec_Typ rec;
    Init_Adressen_Druck_Record(rec);
    Adressenliste adressen;
    // Each address has salutation parts joined by " | ", a name, a street and postal code with
    // town.
    for (int i = 1; i <= 10; ++i)
        adressen.push_back({u"Herr | Dr. | Herrn"_s, u"Hans  Muster "_s + QString::number(i),
                            u"Lindenallee  "_s + QString::number(i), u"20095  Hamburg"_s});
    const QString etiketten = umgebung.wurzel() + u"/etiketten.pdf"_s;
    const QString briefe = umgebung.wurzel() + u"/briefe.pdf"_s;
    // One name per print job, used in this order.
    umgebung.meldungen.dateien = {etiketten, briefe};

    // Ten labels fit on one sheet.
    EXPECT_TRUE(TestDruck_Adressenfelder_mit_Etikettenrahmen(AnrTitel_Trenner(), adressen, rec));
    // With one address per sheet, three addresses give three pages.
    rec.AdrAng.Schalter.RB_mehrere_Adr_ausg = false;
    adressen.resize(3);
    EXPECT_TRUE(Adressenlabel_Drucken_ohne_Etikettenrahmen(AnrTitel_Trenner(), adressen, rec));
    Drucker_installieren(nullptr);

    const struct {
        QString datei;
        int seiten;
    } dateien[] = {{etiketten, 1}, {briefe, 3}};
    for (const auto& d : dateien) {
        SCOPED_TRACE(d.datei.toStdString());
        QFile f(d.datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(Seiten_im_Pdf(pdf), d.seiten);
    }
    // Neither print raised a message.
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());
}

}  // namespace
}  // namespace bw
