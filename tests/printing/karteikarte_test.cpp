/*
 * Tests for the guest record card. Karten_Anrede joins salutation, title and letter salutation.
 * Karteikarte_bilden turns a guest, a booking number, the holiday flat names and the mask texts
 * into the card's text blocks. Karteikarte_drucken prints those blocks in portrait on the
 * installed printer and afterwards restores the printer's earlier orientation. The printing tests
 * record every drawing call and check frames, fonts and positions.
 */
#include "printing/karteikarte.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/drucker.h"
#include "printing/druckereinstellungen.h"
#include "printing/zeilendrucker.h"
#include "support/qt_ausgaben.h"
#include "support/test_umgebung.h"
#include "text/anreden.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// A guest with every byte zeroed, then salutation 1, a name and a full address. Booking 2 gets
// status 1, which the card shows as "reserviert".
std::unique_ptr<KundenDaten_Typ> Gast() {
    auto g = std::make_unique<KundenDaten_Typ>();
    std::memset(g.get(), 0, sizeof(KundenDaten_Typ));
    g->Adr.Anrede = 1;
    g->Adr.Name.setzen(u"Meier"_s);
    g->Adr.Strasse.setzen(u"Lindenallee"_s);
    g->Adr.Nr.setzen(u"12a"_s);
    g->Adr.PLZ.setzen(u"20095"_s);
    g->Adr.Ort.setzen(u"Hamburg"_s);
    Buchung(*g, 2).BStatus = 1;
    return g;
}

TEST(Karteikarte, AnredeVarianten) {
    auto g = Gast();
    const QString anrede = Anrede_Text(1);
    // Salutation only; with a letter salutation the empty title slot still yields " / /", and a
    // title fills the slot between the slashes.
    EXPECT_EQ(Karten_Anrede(*g), anrede) << "no title, no letter salutation";
    g->Adr.BriefAnrede = 1;
    EXPECT_EQ(Karten_Anrede(*g), anrede + u" / /"_s + BriefAnrede_Text(1));
    g->Adr.Titel = 1;
    EXPECT_EQ(Karten_Anrede(*g), anrede + u" / "_s + Titel_Text(1) + u'/' + BriefAnrede_Text(1));
}

TEST(Karteikarte, TexteAusDerMaske) {
    auto g = Gast();
    Maskentexte t;
    // Mask texts are keyed by field name. A count of "0" or a blank is left out of the persons
    // line, so only the adults appear.
    t[u"Ed_AnzKurbGr_A_Erw"_s] = u"2"_s;
    t[u"Ed_AnzKurbGr_B_Kind"_s] = u"0"_s;
    t[u"Ed_AnzKurbGr_C_Erm"_s] = u" "_s;
    t[u"Edit_ReNr_Gast"_s] = u"RE-2026-17"_s;
    t[u"Edit_K_An_Reise"_s] = u"01.07.2026"_s;
    t[u"Label_Anz_Naechte"_s] = u"7"_s;
    t[u"Edit_K_Name_2"_s] = u"Kunz"_s;
    t[u"Label_Diff_1te_Nacht"_s] = u"25,00"_s;
    const Karteikarte_Texte k = Karteikarte_bilden(*g, 2, u"Haus Seeblick"_s, u"Möwe"_s, t, false);

    EXPECT_EQ(k.personen, u"Personen:   Erw.: 2"_s);
    // Without an invoice date the invoice line has only the number; with a date the date follows
    // after ";  ".
    EXPECT_EQ(k.rechnung, u"Rechnung: RE-2026-17"_s) << "no invoice date";
    EXPECT_EQ(k.bemerkung, u"Bem.: keine"_s);
    EXPECT_EQ(k.ferienwohnung, u"Ferienwohnung: Haus Seeblick - Möwe"_s);
    ASSERT_EQ(k.anschrift.size(), 5u);
    EXPECT_EQ(k.anschrift[3].teile,
              (QStringList{u"Straße:"_s, u"Lindenallee  12a"_s, u"Name (2):"_s, u"Kunz"_s}));
    EXPECT_EQ(k.anschrift[2].teile[3], u"keine"_s);
    ASSERT_EQ(k.buchung.size(), 5u);
    EXPECT_EQ(k.buchung[0].teile[1], u"2"_s);
    EXPECT_EQ(k.buchung[1].teile[1], u"01.07.2026"_s);
    EXPECT_EQ(k.buchung[4].teile[1], u"reserviert"_s);
    // The status row of the booking block carries 7 tab stops.
    EXPECT_EQ(k.buchung[4].stops.size(), 7);
    EXPECT_EQ(k.abschnitte[2].teile,
              (QStringList{u"Differenz 1. Nacht"_s, QString(), u"25,00"_s, u"25,00"_s}));
    // Without error labels both note lines stay empty and only the heading is printed.
    EXPECT_TRUE(k.zahlungsnotiz.isEmpty() && k.kostennotiz.isEmpty()) << "no errors: only the heading";

    t[u"Edit_ReNr_Datum_Gast"_s] = u"02.07.2026"_s;
    t[u"Label_FehlerKostenAufteilung"_s] = u"-5,00 €"_s;
    t[u"Label_Fehler"_s] = u"Gesamtkostenfehler: "_s;
    t[u"Label_KontrSumme_A"_s] = u"100,00"_s;
    t[u"Label_KontrSumme_B"_s] = u"( Differenz = -5,00 € )"_s;
    const Karteikarte_Texte f = Karteikarte_bilden(*g, 2, {}, {}, t, true);
    EXPECT_EQ(f.rechnung, u"Rechnung: RE-2026-17;  02.07.2026"_s);
    // The cost note is the error label followed by the amount; the payment note adds the check sum
    // and the difference text.
    EXPECT_EQ(f.kostennotiz, u"Gesamtkostenfehler:    -5,00 €"_s);
    EXPECT_EQ(f.zahlungsnotiz, u"Fehler-Zahlungsübers.: Kontrollsumme = 100,00   ( Differenz = -5,00 € )"_s);
}

// The card on a 600 dpi printer: the text area runs from (472, 118) to (4639, 3117), 5 mm are
// 118 pixels, a character of 7 points is 29 pixels wide.
TEST(Karteikarte, DruckInHochformatMitRahmenBloeckenUndNotizen) {
    test::Testumgebung umgebung;
    Aufzeichnender_Drucker drucker{600};
    Drucker_installieren(&drucker);
    // The printer starts in landscape; the card prints in portrait and must switch back
    // afterwards.
    drucker.Ausrichtung_setzen(Ausrichtung::Querformat);
    Druckerstart_merken();
    auto g = Gast();
    Maskentexte t;
    t[u"Label_FehlerKostenAufteilung"_s] = u"-5,00 €"_s;
    t[u"Label_Fehler"_s] = u"Gesamtkostenfehler: "_s;
    ASSERT_TRUE(Karteikarte_drucken(Karteikarte_bilden(*g, 2, u"Haus"_s, u"Möwe"_s, t, false)));
    Drucker_installieren(nullptr);

    EXPECT_EQ(drucker.ausrichtung(), Ausrichtung::Querformat) << "landscape again afterwards";
    EXPECT_EQ(drucker.seiten(), 1);
    EXPECT_EQ(drucker.eintraege.last().art, Aufzeichnender_Drucker::Eintrag::Art::Ende);
    // The frame of pen width 6 around the portrait text area comes first.
    const auto rahmen = std::find_if(drucker.eintraege.begin(), drucker.eintraege.end(), [](const auto& e) {
        return e.art == Aufzeichnender_Drucker::Eintrag::Art::Linienzug;
    });
    ASSERT_NE(rahmen, drucker.eintraege.end());
    EXPECT_EQ(rahmen->stift.breite, 6);
    // The text area ends at 4639 and 3117. The frame corners sit 6 pixels inside (4633 and 3111),
    // so a pen of width 6 stays within the area.
    EXPECT_EQ(rahmen->punkte, (QList<QPoint>{{472, 118}, {4633, 118}, {4633, 3111}, {472, 3111}}));

    QMap<QString, Aufzeichnender_Drucker::Eintrag> texte;
    // Texts are keyed by their first word so the checks below can find them; a later text with the
    // same first word replaces an earlier one.
    for (const auto& e : drucker.texte()) texte[e.text.section(u' ', 0, 0)] = e;
    const auto& kopf = texte[u"*"_s];
    // The heading starts 5 mm (118 pixels) right of the text area's left edge.
    EXPECT_EQ(kopf.punkte[0].x(), 472 + 118);
    EXPECT_EQ(kopf.schrift.groesse, 12);
    EXPECT_EQ(kopf.schrift.stil, Stil_Fett | Stil_Kursiv | Stil_Unterstrichen);
    const auto& stand = texte[u"Erstspeicherung:"_s];
    EXPECT_EQ(stand.punkte[0].y(), kopf.punkte[0].y()) << "on the heading's line";
    // The save-date text ends 175 mm from the left edge: its start plus 29 pixels per character.
    EXPECT_EQ(stand.punkte[0].x() + stand.text.size() * 29, 472 + Pixel_mm(175, 600));
    EXPECT_TRUE(texte.contains(u"Ausg.:"_s));

    // The rules beside the blocks leave the print position below them.
    EXPECT_GT(texte[u"Buchungsdaten"_s].punkte[0].y(), texte[u"Wohnort:"_s].punkte[0].y());
    EXPECT_GT(texte[u"Zahlungsübersicht"_s].punkte[0].y(), texte[u"Bem.:"_s].punkte[0].y());
    const auto& notizen = texte[u"Notizen:"_s];
    EXPECT_EQ(notizen.punkte[0].x(), 472 + 118);
    EXPECT_GT(notizen.punkte[0].y(), texte[u"Summe"_s].punkte[0].y());
    const auto& kosten = texte[u"Gesamtkostenfehler:"_s];
    EXPECT_EQ(kosten.schrift.farbe, 0x0000FFu) << "notes in red";
    EXPECT_EQ(kosten.punkte[0].y(), notizen.punkte[0].y());
}

// The footer ("Ausg.: …" and the version) lies below every frame line, on the page.
TEST(Karteikarte, FusszeileFreiVonDenRahmen) {
    test::Testumgebung umgebung;
    Aufzeichnender_Drucker drucker{600};
    Drucker_installieren(&drucker);
    auto g = Gast();
    ASSERT_TRUE(Karteikarte_drucken(Karteikarte_bilden(*g, 2, u"Haus"_s, u"Möwe"_s, {}, false)));
    Drucker_installieren(nullptr);

    // rahmen_unten is the lowest pixel any frame reaches, taken as each point's y plus the pen
    // width.
    int rahmen_unten = 0, rahmen = 0;
    for (const auto& e : drucker.eintraege) {
        if (e.art != Aufzeichnender_Drucker::Eintrag::Art::Linienzug) continue;
        ++rahmen;
        for (const QPoint& p : e.punkte) rahmen_unten = std::max(rahmen_unten, p.y() + e.stift.breite);
    }
    EXPECT_EQ(rahmen, 2) << "the frame of the card and the frame of the text area";
    QStringList fuss;
    for (const auto& e : drucker.texte()) {
        if (!e.text.startsWith(u"Ausg.: "_s) && !e.text.startsWith(u"Belegwerk  Vers."_s)) continue;
        fuss.append(e.text);
        const int oben = e.punkte[0].y();
        EXPECT_GT(oben, rahmen_unten) << e.text.toStdString();
        // Points become pixels at 600 dpi as size * 600 / 72, so the text's top plus its height
        // must stay within the page.
        EXPECT_LE(oben + e.schrift.groesse * 600 / 72, drucker.Seitengroesse().height());
    }
    EXPECT_EQ(fuss.size(), 2);
}

}  // namespace
}  // namespace bw
