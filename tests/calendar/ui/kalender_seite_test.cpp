/*
 * Tests the calendar page on a fixed set of data. The fixture writes an apartment file with keys
 * 700 and 701 and a guest file whose 2026 bookings all use 700, then starts the program, the
 * holiday table and the list service. Tests switch the page between its calendar, occupancy,
 * holiday and season modes. They click day cells and read back cell colours, day marks, labels and
 * the message panel recorded by the test mask environment. Guest numbers that the page asks to
 * show are collected in gezeigt through the callback given to Gast_zeigen_setzen.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "app/programmlauf.h"
#include "bookings/saisonberechnung.h"
#include "calendar/ferien_tabelle.h"
#include "calendar/ui/kalender_seite.h"
#include "platform/uhr.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"
#include "support/qt_ausgaben.h"
#include "support/test_maskenumgebung.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Converts a calendar date to the day number that bookings store.
double Tag(int j, int m, int t) { return Tageszahl(QDate(j, m, t)); }

// Builds one guest record with its own record number, key 9000 + recnr and bookings in apartment
// 700. The record is zeroed first, so booking slots that are not named stay empty.
QByteArray Gast_mit_Buchungen(quint16 recnr, const QString& name,
                              const std::vector<std::tuple<int, double, double, int>>& buchungen) {
    auto g = std::make_unique<KundenDaten_Typ>();
    std::memset(g.get(), 0, sizeof(KundenDaten_Typ));
    g->RecNr_Akt = recnr;
    g->Gast__Key = 9000 + recnr;
    g->Erzeugung = 46000;
    g->Adr.Name.setzen(name);
    g->Adr.Vorname.setzen(u"Eva"_s);
    // Each tuple is (slot, arrival, departure, status). The tests show status 0 as booked and
    // status 1 as reserved.
    for (const auto& [slot, an, ab, status] : buchungen) {
        Mietzeit_Typ& b = Buchung(*g, slot);
        b.Fewo = 700;
        b.Anreise = an;
        b.ABreise = ab;
        b.BStatus = static_cast<quint8>(status);
    }
    return test::Bytes(*g);
}

class KalenderSeite : public ::testing::Test {
protected:
    KalenderSeite() {
        // The files are written before Programm_starten, so start-up reads these two apartments
        // and four guests.
        test::Datei_schreiben(umgebung.host(test::Fewo_Pfad()),
                              test::Fewo_Kopf() + test::Fewosatz(1, 700, u"Haus Anker"_s, u"Whg 1"_s) +
                                  test::Fewosatz(2, 701, u"Haus Anker"_s, u"Whg 2"_s));
        test::Datei_schreiben(
            umgebung.host(test::Gast_Pfad()),
            test::Gast_Kopf() +
                Gast_mit_Buchungen(1, u"Adler"_s, {{1, Tag(2026, 5, 1), Tag(2026, 5, 5), 0}}) +
                Gast_mit_Buchungen(
                    2, u"Berg"_s,
                    {{1, Tag(2026, 1, 2), Tag(2026, 1, 3), 0}, {2, Tag(2026, 5, 5), Tag(2026, 5, 9), 1}}) +
                Gast_mit_Buchungen(3, u"Cramer"_s, {{1, Tag(2026, 7, 1), Tag(2026, 7, 5), 0}}) +
                Gast_mit_Buchungen(4, u"Dorn"_s, {{1, Tag(2026, 7, 3), Tag(2026, 7, 7), 0}}));
        Programm_starten(speicher);
        ferien.Programmstart();
        listen.Aktivierung();
        seite = std::make_unique<TKalender_Seite>(speicher, listen, fenster, berechnung, ferien);
        seite->Gast_zeigen_setzen([this](int b) { gezeigt << b; });
        seite->aktivieren();
        // Cleared after activation, so each test sees only the messages it causes.
        umgebung.meldungen.leeren();
    }

    template <typename T = QWidget>
    T* w(const QString& name) const {
        T* gefunden = seite->findChild<T*>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    // Some fields are labels and some are line edits, so the label is tried first.
    QString text(const QString& name) const {
        if (auto* l = seite->findChild<QLabel*>(name)) return l->text();
        return w<QLineEdit>(name)->text();
    }
    QTableWidget* monat(const char* kuerzel) const {
        return w<QTableWidget>(u"StringGrid_"_s + QLatin1String(kuerzel));
    }
    // Clicks the cell of a day.
    void klicken(const char* kuerzel, int monat_nr, int tag) {
        QTableWidget* g = monat(kuerzel);
        // Kalenderzelle maps a date to its grid cell. The assertion checks that the cell really
        // shows that day's number before clicking.
        const Gitterposition p = Kalenderzelle(monat_nr, seite->jahr(), tag);
        ASSERT_EQ(g->item(p.zeile, p.spalte)->text(), QString::number(tag));
        // The signal is emitted directly rather than sending a mouse event.
        emit g->cellClicked(p.zeile, p.spalte);
    }
    QColor farbe(const char* kuerzel, int monat_nr, int tag) const {
        const Gitterposition p = Kalenderzelle(monat_nr, seite->jahr(), tag);
        return monat(kuerzel)->item(p.zeile, p.spalte)->background().color();
    }
    // The user picks an entry of the list.
    void Fewo_waehlen(int position) {
        // setCurrentIndex does not emit activated, which Qt only sends on user interaction, so the
        // signal is emitted by hand.
        auto* box = w<QComboBox>(u"ComboBox_Fewos_Kalender"_s);
        box->setCurrentIndex(position);
        emit box->activated(position);
    }

    test::Testumgebung umgebung;
    Speicher speicher;
    Listen_Dienst listen{speicher};
    Saisonberechnung berechnung{speicher};
    Ferien_Tabelle ferien{speicher};
    test::Test_Maskenumgebung fenster;
    std::unique_ptr<TKalender_Seite> seite;
    QList<int> gezeigt;
};

// Starts in plain calendar mode on 2026, with 15 June marked as today and used as the default end
// date.
TEST_F(KalenderSeite, KalenderMitHeuteUndDreiKlicksImNachtzaehler) {
    EXPECT_EQ(seite->modus(), Kalendermodus::Kalender);
    EXPECT_EQ(text(u"Edit_Jahreseingabe"_s), u"2026"_s);
    EXPECT_EQ(text(u"Label_Kal_AusgArt"_s), u"Jahreskalender"_s);
    EXPECT_EQ(farbe("Juni", 6, 15), QColor(0, 0, 255)) << "today";
    EXPECT_EQ(farbe("Juni", 6, 16), QColor(255, 251, 240));
    EXPECT_EQ(monat("Jan")->item(0, 5)->text(), u"Sa"_s);
    EXPECT_EQ(w<QTableWidget>(u"StrGrid_Wochen_Jan"_s)->item(1, 0)->text(), u"1"_s);
    EXPECT_EQ(text(u"Edit_Enddatum"_s), u"15.06.2026"_s);

    klicken("Maerz", 3, 10);
    EXPECT_EQ(text(u"Edit_Anfangsdatum"_s), u"10.03.2026"_s);
    klicken("Maerz", 3, 17);
    EXPECT_EQ(text(u"Edit_Enddatum"_s), u"17.03.2026"_s);
    EXPECT_EQ(text(u"Label_Kalender_Anz_Naechte"_s), u"7"_s);
    EXPECT_EQ(text(u"Label_Tag_Dat_1"_s), u"Dienstag"_s);
    // Enter on the current cell of a grid counts as a click.
    QTableWidget* april = monat("April");
    const Gitterposition erster = Kalenderzelle(4, 2026, 1);
    april->setCurrentCell(erster.zeile, erster.spalte);
    QTest::keyClick(april, Qt::Key_Return);
    EXPECT_EQ(text(u"Edit_Anfangsdatum"_s), u"01.04.2026"_s);
    // This third selection replaces the start and keeps the end, so the count is the 15 days from
    // 17 March to 1 April.
    EXPECT_EQ(text(u"Edit_Enddatum"_s), u"17.03.2026"_s);
    EXPECT_EQ(text(u"Label_Kalender_Anz_Naechte"_s), u"15"_s);
    EXPECT_TRUE(fenster.meldungen.startsWith(u"geschlossen"_s)) << "a click closes the message panel";

    // Another year is drawn without a today mark; a year beyond 3000 shows no day.
    w<QToolButton>(u"SB_Folgejahr"_s)->click();
    EXPECT_EQ(seite->jahr(), 2027);
    EXPECT_EQ(farbe("Juni", 6, 15), QColor(255, 251, 240));
    w<QLineEdit>(u"Edit_Jahreseingabe"_s)->setText(u"3001"_s);
    emit w<QLineEdit>(u"Edit_Jahreseingabe"_s)->editingFinished();
    EXPECT_EQ(text(u"Edit_Jahreseingabe"_s), u"?.?.?"_s);
    EXPECT_EQ(monat("Jan")->item(1, 3)->text(), QString());
    // The year is 16 bits wide: one year after 65535 is 0, again no valid year.
    w<QLineEdit>(u"Edit_Jahreseingabe"_s)->setText(u"65535"_s);
    w<QToolButton>(u"SB_Folgejahr"_s)->click();
    EXPECT_EQ(seite->jahr(), 0);
    EXPECT_EQ(text(u"Edit_Jahreseingabe"_s), u"?.?.?"_s);
    EXPECT_EQ(monat("Jan")->item(1, 3)->text(), QString());
}

// Occupancy of apartment 700. Adler's stay from 1 to 5 May meets Berg's reservation from 5 to 9
// May, and Cramer's stay from 1 to 5 July overlaps Dorn's from 3 to 7 July.
TEST_F(KalenderSeite, BelegungInStatusfarbenUndKurzinfoDerMieter) {
    w<QToolButton>(u"BB_Belegungszeiten"_s)->click();
    EXPECT_EQ(seite->modus(), Kalendermodus::Belegung);
    Fewo_waehlen(0);
    EXPECT_EQ(w<QComboBox>(u"ComboBox_Fewos_Kalender"_s)->currentIndex(), 1) << "entry 0 selects entry 1";
    EXPECT_FALSE(w(u"SB_FewosKalender_Up"_s)->isEnabled());
    // At the first apartment Up is disabled and Down is enabled.
    EXPECT_TRUE(w(u"SB_FewosKalender_Down"_s)->isEnabled());
    EXPECT_EQ(speicher.fewo().FeWo_Key, 700);

    EXPECT_EQ(farbe("Mai", 5, 1), QColor(192, 192, 192)) << "arrival";
    EXPECT_EQ(farbe("Mai", 5, 3), QColor(255, 255, 0)) << "booked";
    EXPECT_EQ(farbe("Mai", 5, 6), QColor(0, 255, 255)) << "reserved";
    EXPECT_EQ(farbe("Juli", 7, 3), QColor(255, 0, 0)) << "double booking";
    EXPECT_EQ(farbe("Mai", 5, 20), QColor(255, 251, 240)) << "free";
    EXPECT_EQ(text(u"Label_F4"_s), u"gebucht"_s);

    // The changeover day names both tenants and loads them into the guest mask.
    klicken("Mai", 5, 5);
    ASSERT_FALSE(fenster.meldungen.isEmpty());
    const QString panel = fenster.meldungen.last();
    EXPECT_TRUE(panel.startsWith(u"> > > > Mieter - Kurzinformationen < < < <|"_s)) << panel.toStdString();
    EXPECT_TRUE(panel.contains(u"Eva  Adler"_s));
    EXPECT_TRUE(panel.contains(u"\r\n------------------------------\r\n"_s));
    EXPECT_TRUE(panel.contains(u"Eva  Berg"_s));
    EXPECT_TRUE(panel.contains(u"Buchungsnr.: 2  [Reserviert]"_s));
    EXPECT_EQ(gezeigt, (QList<int>{1, 2}));
    EXPECT_EQ(speicher.gast().Adr.Name.text(), u"Berg"_s);

    klicken("Mai", 5, 20);
    EXPECT_TRUE(fenster.meldungen.last().endsWith(u"|Keine Buchung!"_s));

    // The other apartment has no bookings.
    w<QToolButton>(u"SB_FewosKalender_Down"_s)->click();
    EXPECT_EQ(speicher.fewo().FeWo_Key, 701);
    EXPECT_EQ(farbe("Mai", 5, 3), QColor(255, 251, 240));
    EXPECT_EQ(seite->modus(), Kalendermodus::Belegung);
}

// Tagesmarken_Rolle holds arrival and departure bits. 5 May carries both because one stay ends on
// the day another begins.
TEST_F(KalenderSeite, AnreiseUndAbreiseMitMarkenUndLesbarenTageszahlen) {
    w<QToolButton>(u"BB_Belegungszeiten"_s)->click();
    Fewo_waehlen(1);
    const auto marken = [this](const char* kuerzel, int monat_nr, int tag) {
        const Gitterposition p = Kalenderzelle(monat_nr, seite->jahr(), tag);
        return monat(kuerzel)->item(p.zeile, p.spalte)->data(Tagesmarken_Rolle).toInt();
    };
    const auto zahl = [this](const char* kuerzel, int monat_nr, int tag) {
        const Gitterposition p = Kalenderzelle(monat_nr, seite->jahr(), tag);
        return monat(kuerzel)->item(p.zeile, p.spalte)->foreground().color();
    };
    EXPECT_EQ(marken("Mai", 5, 1), int(Anreise_Marke));
    EXPECT_EQ(marken("Mai", 5, 5), Anreise_Marke | Abreise_Marke) << "changeover";
    EXPECT_EQ(marken("Mai", 5, 9), int(Abreise_Marke));
    EXPECT_EQ(marken("Mai", 5, 3), int(Keine_Marke));
    EXPECT_EQ(zahl("Mai", 5, 1), QColor(0, 0, 0));
    EXPECT_EQ(zahl("Juli", 7, 4), QColor(0, 0, 0)) << "on the warning red";

    // The marks are drawn: the arrival's lower right corner and the departure's upper left one
    // take the number's colour, the other corner keeps the grey.
    QTableWidget* mai = monat("Mai");
    const QImage bild = mai->viewport()->grab().toImage();
    const auto ecken = [&](int tag) {
        const Gitterposition p = Kalenderzelle(5, 2026, tag);
        const QRect r = mai->visualItemRect(mai->item(p.zeile, p.spalte));
        // The pixels are read one pixel inside the cell rectangle, at opposite corners.
        return std::pair{bild.pixelColor(r.left() + 1, r.top() + 1),
                         bild.pixelColor(r.right() - 1, r.bottom() - 1)};
    };
    const QColor grau(192, 192, 192), schwarz(0, 0, 0);
    EXPECT_EQ(ecken(1), std::pair(grau, schwarz)) << "arrival";
    EXPECT_EQ(ecken(9), std::pair(schwarz, grau)) << "departure";
    EXPECT_EQ(ecken(5), std::pair(schwarz, schwarz)) << "changeover";

    // Other modes draw no marks on those days.
    w<QToolButton>(u"BB_Kalender_Normal"_s)->click();
    EXPECT_EQ(marken("Mai", 5, 1), int(Keine_Marke));
}

// A period saved for group 1 in 2026 with palette 5 appears in holiday mode. Its days get a blue
// background and white numbers, while other days keep black numbers.
TEST_F(KalenderSeite, FerientageAufBlauMitWeissenZahlen) {
    ferien.Setze_Ferien_Sollwerte_Gruppe(1);
    ferien.Ferientabelle_waehlen(2026);
    // $FF0000 is BGR, so this is the blue checked below.
    ASSERT_TRUE(ferien.Palettenfarbe_eintragen(5, u"$FF0000"_s));
    Feriengitter gitter = ferien.Gitter();
    gitter[1][1] = u"03.08.2026"_s;
    gitter[1][2] = u"07.08.2026"_s;
    gitter[1][3] = u"Hafenfest"_s;
    gitter[1][4] = u"5"_s;
    ASSERT_TRUE(ferien.Eingabe_speichern(gitter, u"Gruppe A"_s));
    w<QToolButton>(u"BB_Kalender_Plus_Gr_1"_s)->click();
    const Gitterposition p = Kalenderzelle(8, 2026, 4);
    const QTableWidgetItem* tag = monat("Aug")->item(p.zeile, p.spalte);
    EXPECT_EQ(tag->background().color(), QColor(0, 0, 255));
    EXPECT_EQ(tag->foreground().color(), QColor(255, 255, 255));
    const Gitterposition frei = Kalenderzelle(8, 2026, 20);
    EXPECT_EQ(monat("Aug")->item(frei.zeile, frei.spalte)->foreground().color(), QColor(0, 0, 0));
}

// Season mode on apartment 700 with no season table: every day is red and the warning label shows.
TEST_F(KalenderSeite, SaisonzeitenRotOhneSaison) {
    Fewo_waehlen(1);
    w<QToolButton>(u"BB_Saisonzeiten"_s)->click();
    EXPECT_EQ(text(u"Label_Kal_AusgArt"_s), u"Preisgruppen"_s);
    EXPECT_EQ(farbe("Mai", 5, 3), QColor(255, 0, 0)) << "no season table: every day red";
    EXPECT_EQ(text(u"Label_F1"_s), u"- - - - - -"_s);
    EXPECT_EQ(text(u"Label_Warnung"_s), u"Warnung!"_s);
    // Clicks count nights in this mode too.
    klicken("Mai", 5, 3);
    klicken("Mai", 5, 6);
    EXPECT_EQ(text(u"Label_Kalender_Anz_Naechte"_s), u"3"_s);
}

// Holiday mode on the 2017 default table checks overlaps, the info panel and its paging. It then
// shows a 2026 group B table saved directly through the table.
TEST_F(KalenderSeite, FeriengruppenMitUeberlappungUndGespeicherterTabelle) {
    w<QLineEdit>(u"Edit_Jahreseingabe"_s)->setText(u"2017"_s);
    emit w<QLineEdit>(u"Edit_Jahreseingabe"_s)->editingFinished();
    w<QToolButton>(u"BB_Kalender_Plus_Gr_1"_s)->click();
    EXPECT_EQ(seite->modus(), Kalendermodus::Ferien);
    EXPECT_EQ(text(u"Label_Kal_AusgArt"_s), u"Ferien - Tagungen"_s);
    EXPECT_EQ(text(u"Label_Panel_E3_a"_s), u">> Ferien NRW - Veranstaltungen << "_s);
    EXPECT_EQ(farbe("Juli", 7, 29), QColor(204, 204, 204)) << "three periods overlap";
    w<QCheckBox>(u"CB_Anzeige_mit_Ueberlappung"_s)->click();
    // With the box clicked, an overlapped day takes the colour of its last period instead of the
    // overlap grey.
    EXPECT_EQ(farbe("Juli", 7, 29), QColor(255, 0, 212)) << "the colour of the last period";
    EXPECT_EQ(text(u"Label_K1"_s), u"Weihnachtferien NRW..."_s) << "19 characters";

    klicken("Juli", 7, 29);
    const QString panel = fenster.meldungen.last();
    EXPECT_TRUE(panel.startsWith(u">>> Ferienzeiten - Feiertage - Sonderzeiten <<<|Sommerferien NRW"_s));
    // Periods covering the clicked day are listed in table order, so Beachvolleyball comes before
    // Test.
    EXPECT_LT(panel.indexOf(u"Beachvolleyball-Turnier 2/3"_s), panel.indexOf(u">>>>> Test <<<<<<"_s));
    klicken("Maerz", 3, 1);
    EXPECT_TRUE(fenster.meldungen.last().endsWith(u"|Keine Einträge!"_s));

    w<QToolButton>(u"SB_InfoFerientage_Scroll_Up"_s)->click();
    EXPECT_EQ(text(u"Label_Info_Ferien_Ausgabe"_s), u"Ausgabe: Zeilen 11 - 20"_s);
    EXPECT_EQ(text(u"Label_K1"_s), u"Beachvolleyball-Turn..."_s);

    // A period stored for 2026, group B, colours that year once the calendar shows it.
    ferien.Setze_Ferien_Sollwerte_Gruppe(2);
    ferien.Ferientabelle_waehlen(2026);
    ferien.Standardfarben_setzen();
    Feriengitter gitter = ferien.Gitter();
    gitter[1][1] = u"03.08.2026"_s;
    gitter[1][2] = u"07.08.2026"_s;
    gitter[1][3] = u"Hafenfest"_s;
    gitter[1][4] = u"30"_s;
    ASSERT_TRUE(ferien.Eingabe_speichern(gitter, u"Gruppe B"_s));
    ferien.Setze_Ferien_Sollwerte_Gruppe(1);
    ferien.Ferientabelle_waehlen(2017);

    w<QLineEdit>(u"Edit_Jahreseingabe"_s)->setText(u"2026"_s);
    emit w<QLineEdit>(u"Edit_Jahreseingabe"_s)->editingFinished();
    w<QToolButton>(u"BB_Kalender_Plus_Gr_2"_s)->click();
    // Standard colours give palette 30 as $0000FF, which read as BGR is red. The days from 3 to 7
    // August are coloured, and 8 August is free again.
    EXPECT_EQ(farbe("Aug", 8, 3), QColor(255, 0, 0)) << "palette 30 is $0000FF";
    EXPECT_EQ(farbe("Aug", 8, 7), QColor(255, 0, 0));
    EXPECT_EQ(farbe("Aug", 8, 8), QColor(255, 251, 240));
    EXPECT_EQ(text(u"Label_K1"_s), u"Hafenfest"_s);
}

}  // namespace
}  // namespace bw
