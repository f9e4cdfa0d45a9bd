/*
 * Tests the booking filter. It covers the start filter built from a moment in time and the check
 * of one booking slot against flat, dates, status, content tests, error searches and an optional
 * formula. It also covers the scan over a guest's slots, the sort text built from a field, and a
 * full run over a guest file. The fixture writes four guest records behind a header into the test
 * environment, sets up the storage and activates the lists. Gaeste_durchlaufen then hands each
 * passing guest and slot to a callback in the chosen sort order and counts them.
 */
#include "selection/filter.h"

#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "platform/uhr.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"
#include "support/qt_ausgaben.h"
#include "support/test_umgebung.h"
#include "text/datum.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Day number of a date and hour via Tageszahl, e.g. Tag(2026, 6, 15, 10) for 15 June 2026 at
// 10:00.
double Tag(int j, int m, int t, int h = 0) { return Tageszahl(QDateTime(QDate(j, m, t), QTime(h, 0))); }

std::unique_ptr<KundenDaten_Typ> Gast() {
    auto g = std::make_unique<KundenDaten_Typ>();
    // Every field and every slot starts as zero bytes, so a test sets only the few values it
    // needs.
    std::memset(g.get(), 0, sizeof(KundenDaten_Typ));
    return g;
}

// A filter that admits everything, with the period of 2026.
Filter_u_Summen_Rec_Typ Offen() {
    // Only the year of this moment decides the period, which runs from 01.01.2026 00:00:00 to
    // 31.12.2026 23:59:59 as the next test shows.
    Filter_u_Summen_Rec_Typ f = Anfangsfilter(Tag(2026, 6, 15, 10));
    f.Sort.Art = Sortierart::keine;
    return f;
}

TEST(Filter, Anfangsfilter) {
    const Filter_u_Summen_Rec_Typ f = Anfangsfilter(Tag(2026, 6, 15, 10));
    // Status test 1 is ticked while the status selection itself stays off.
    EXPECT_TRUE(f.B_Status.Test[1]);
    EXPECT_FALSE(f.B_Status.Select);
    EXPECT_EQ(Datum_tt_mm_jjjj(f.Mietz.Zeitr_Datum_A) + u' ' + Zeit_hh_nn_ss(f.Mietz.Zeitr_Datum_A),
              u"01.01.2026 00:00:00"_s);
    EXPECT_EQ(Datum_tt_mm_jjjj(f.Mietz.Zeitr_Datum_B) + u' ' + Zeit_hh_nn_ss(f.Mietz.Zeitr_Datum_B),
              u"31.12.2026 23:59:59"_s);
    EXPECT_TRUE(f.Mietz.Anr_Datum_Test);
    EXPECT_FALSE(f.Mietz.Select);
    EXPECT_EQ(f.Sort.Art, Sortierart::Name);
    EXPECT_TRUE(f.Sort.Blanks_nicht_beachten && f.Sort.Gross_Klein_nicht_beachten);
    EXPECT_FALSE(f.Sort.Minus_u_Underl_nicht_beachten);
}

TEST(Filter, PruefungEinerBuchung) {
    auto g = Gast();
    // b is a reference into the record, so the later changes to b reach the checks further down.
    Mietzeit_Typ& b = Buchung(*g, 2);
    b.Fewo = 700;
    b.Anreise = Tag(2026, 12, 31, 16);  // on the period's last day, in the afternoon
    b.ABreise = Tag(2027, 1, 5);
    b.BStatus = 1;
    b.GesMiete = 100;
    b.Teilmiete = 100;
    // The rent, cost and payment figures are chosen so that only the second error search selects
    // this booking.
    b.GesKosten = 120;
    b.Zahlung_1 = 120;
    b.Kurbeitr = 0;

    struct Fall {
        const char* name;
        std::function<void(Filter_u_Summen_Rec_Typ&)> setzen;
        bool erwartet;
    };
    // Each case starts from the open filter and changes only what its lambda sets. With only test
    // 1 ticked, the status selection rejects this booking of status 1, and ticking test 2 admits
    // it.
    const Fall faelle[] = {
        {"alles offen", [](auto&) {}, true},
        {"andere Wohnung", [](auto& f) { f.Mietz.Fewo_ID_Test = true, f.Mietz.Fewo_ID = 701; }, false},
        {"eigene Wohnung", [](auto& f) { f.Mietz.Fewo_ID_Test = true, f.Mietz.Fewo_ID = 700; }, true},
        {"Anreise am letzten Tag", [](auto& f) { f.Mietz.Select = true; }, true},
        {"Abreise nach dem Zeitraum",
         [](auto& f) {
             f.Mietz.Select = true;
             f.Mietz.Anr_Datum_Test = false;
             f.Mietz.ABr_Datum_Test = true;
         },
         false},
        {"beide mit UND",
         [](auto& f) {
             f.Mietz.Select = true;
             f.Mietz.Anr_Datum_Test = false;
             f.Mietz.An_Abr_Datum_Test = true;
             f.Mietz.Verkn_And = true;
         },
         false},
        {"beide mit ODER",
         [](auto& f) {
             f.Mietz.Select = true;
             f.Mietz.Anr_Datum_Test = false;
             f.Mietz.An_Abr_Datum_Test = true;
         },
         true},
        {"Status gebucht", [](auto& f) { f.B_Status.Select = true; }, false},
        {"Status reserviert", [](auto& f) { f.B_Status.Select = true, f.B_Status.Test[2] = true; }, true},
        {"Status ohne Haken",
         [](auto& f) {
             f.B_Status.Select = true;
             f.B_Status.Test = {};
         },
         false},
        {"Rechnungsnummer vorhanden",
         [](auto& f) {
             // The booking has no invoice number, so asking for one to be present rejects it.
             f.TestInhalt.ReNr = {true, true};
         },
         false},
        {"keine Rechnungsnummer oder Kurbeitrag",
         [](auto& f) {
             // No invoice number passes while the tourist tax test alone fails (Kurbeitr is 0),
             // and together they pass.
             f.TestInhalt.ReNr = {true, false};
             f.TestInhalt.Kurtaxe = {true, true};
         },
         true},
        {"Kurbeitrag vorhanden",
         [](auto& f) {
             f.TestInhalt.Kurtaxe = {true, true};
         },
         false},
        {"Fehler 1 (Miete stimmt)", [](auto& f) { f.TestInhalt.Fehlersuche_1.Select = true; }, false},
        {"Fehler 2 (Kosten stimmen nicht)", [](auto& f) { f.TestInhalt.Fehlersuche_2.Select = true; }, true},
        {"Fehler 3 (Zahlungen stimmen)", [](auto& f) { f.TestInhalt.Fehlersuche_3.Select = true; }, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Filter_u_Summen_Rec_Typ f = Offen();
        fall.setzen(f);
        EXPECT_EQ(Buchung_pruefen(f, *g, 2, {}), fall.erwartet);
    }

    // The departure the day before date A does not pass.
    Filter_u_Summen_Rec_Typ f = Offen();
    f.Mietz.Select = true;
    f.Mietz.Anr_Datum_Test = false;
    f.Mietz.ABr_Datum_Test = true;
    // 23:00 on 31 Dec 2025 lies before date A, 01.01.2026 00:00:00.
    b.ABreise = Tag(2025, 12, 31, 23);
    EXPECT_FALSE(Buchung_pruefen(f, *g, 2, {}));
    // A stay from before the period into it passes with OR, not with AND.
    b.Anreise = Tag(2025, 12, 20);
    b.ABreise = Tag(2026, 1, 3);
    f.Mietz.ABr_Datum_Test = false;
    f.Mietz.An_Abr_Datum_Test = true;
    EXPECT_TRUE(Buchung_pruefen(f, *g, 2, {}));
    f.Mietz.Verkn_And = true;
    EXPECT_FALSE(Buchung_pruefen(f, *g, 2, {}));

    // The formula comes last and sees the slot.
    int gesehen = 0;
    // The open filter passes everything else, so the false result comes from the formula alone.
    // gesehen shows it was called with slot 2.
    EXPECT_FALSE(Buchung_pruefen(Offen(), *g, 2, [&](const KundenDaten_Typ&, int slot) {
        gesehen = slot;
        return false;
    }));
    EXPECT_EQ(gesehen, 2);
}

TEST(Filter, ScanDerBuchungenEinesGastes) {
    auto g = Gast();
    // Slots 1, 4 and 30 arrive on 1, 4 and 30 March, and all other slots stay zero.
    for (int slot : {1, 4, 30}) Buchung(*g, slot).Anreise = Tag(2026, 3, slot);
    Buchung(*g, 30).BStatus = 2;
    // Each call moves index on and reports through weitere whether to go on. An index is collected
    // only when the call returns true.
    const auto alle = [&](const Filter_u_Summen_Rec_Typ& f) {
        QList<int> gefunden;
        int index = 0;
        bool weitere = true;
        while (weitere)
            if (Gast__Datensatz_mit_Filterdaten_pruefen(f, *g, {}, index, weitere)) gefunden << index;
        return gefunden;
    };
    Filter_u_Summen_Rec_Typ f = Offen();
    EXPECT_EQ(alle(f), (QList<int>{1, 4, 30}));

    // Only the last booking: slot 30 is cancelled and fails, so the guest gives nothing.
    f.Nur_Letzte_Gastbuchung = true;
    f.B_Status.Select = true;
    EXPECT_EQ(alle(f), QList<int>{});
    // Test 3 admits slot 30's status 2, just as test 2 admitted status 1 above.
    f.B_Status.Test[3] = true;
    EXPECT_EQ(alle(f), QList<int>{30});
}

TEST(Filter, Sortiertexte) {
    Sortierung_Liste_Rec_Typ o;
    // With no option set, the text comes back unchanged.
    EXPECT_EQ(Sortiertext(u"re 12-a_b"_s, o), u"re 12-a_b"_s);
    o.Blanks_nicht_beachten = true;
    o.Gross_Klein_nicht_beachten = true;
    // Blanks are dropped and a to z are upper-cased, while "ä" stays as it is.
    EXPECT_EQ(Sortiertext(u"re 12-a_bä"_s, o), u"RE12-A_Bä"_s);
    o.Minus_u_Underl_nicht_beachten = true;
    // Minus and underscore are dropped as well, so "re 12-a_b" gives "RE12AB".
    EXPECT_EQ(Sortiertext(u"re 12-a_b"_s, o), u"RE12AB"_s);
    // 30 characters are cut to 25.
    EXPECT_EQ(Sortiertext(QString(30, u'x'), o).size(), 25);
}

// A guest file of four guests: the walk in record, name and sort-key order.
class Filterlauf : public ::testing::Test {
protected:
    Filterlauf() {
        // The file is the header followed by each record's bytes in table order, with record
        // numbers 1 to 4, keys 101 to 104 and one stay of three days in the given slot.
        QByteArray datei = test::Gast_Kopf();
        const struct {
            const char* name;
            int slot;
            double an;
            const char* renr;
        } gaeste[] = {{"Dorn", 1, Tag(2026, 5, 1), "R 2"},
                      {"Adler", 2, Tag(2026, 3, 1), "R1"},
                      {"Cramer", 1, Tag(2026, 5, 1), "r 3"},
                      {"Berg", 1, Tag(2026, 1, 1), ""}};
        quint16 recnr = 1;
        for (const auto& g : gaeste) {
            auto satz = Gast();
            satz->RecNr_Akt = recnr;
            satz->Gast__Key = 100 + recnr;
            satz->Erzeugung = 46000;
            satz->Adr.Name.setzen(QString::fromUtf8(g.name));
            Buchung(*satz, g.slot).Anreise = g.an;
            Buchung(*satz, g.slot).ABreise = g.an + 3;
            Buchung(*satz, g.slot).Rechn_Nr.setzen(QString::fromUtf8(g.renr));
            datei += test::Bytes(*satz);
            ++recnr;
        }
        test::Datei_schreiben(umgebung.host(test::Gast_Pfad()), datei);
        test::Dateisatz_setzen(speicher);
        listen.Aktivierung();
    }

    QStringList Lauf(Sortierart art) {
        Filter_u_Summen_Rec_Typ f = Offen();
        f.Sort.Art = art;
        QStringList aus;
        const Filterlauf_Ergebnis e =
            Gaeste_durchlaufen(speicher, f, {}, {}, [&](const KundenDaten_Typ& g, int slot) {
                aus << g.Adr.Name.text() + u'/' + QString::number(slot);
            });
        EXPECT_TRUE(e.ok) << e.fehler.toStdString();
        EXPECT_EQ(e.ausgegeben, aus.size());
        return aus;
    }

    test::Testumgebung umgebung;
    Speicher speicher;
    Listen_Dienst listen{speicher};
};

TEST_F(Filterlauf, ReihenfolgenDerAusgabe) {
    // Slot 1 always counts as used: Adler's empty first slot is handed over too.
    EXPECT_EQ(Lauf(Sortierart::keine),
              (QStringList{u"Dorn/1"_s, u"Adler/1"_s, u"Adler/2"_s, u"Cramer/1"_s, u"Berg/1"_s}));
    EXPECT_EQ(Lauf(Sortierart::Name),
              (QStringList{u"Adler/1"_s, u"Adler/2"_s, u"Berg/1"_s, u"Cramer/1"_s, u"Dorn/1"_s}));
    // Equal arrivals come out in the reverse order of their insertion (the walk meets Cramer
    // before Dorn, so Dorn comes first); the empty slot's date 0 comes first.
    EXPECT_EQ(Lauf(Sortierart::AN_Reise),
              (QStringList{u"Adler/1"_s, u"Berg/1"_s, u"Adler/2"_s, u"Dorn/1"_s, u"Cramer/1"_s}));
    // Invoice numbers without blanks and in capitals: "R1", "R2", "R3".
    EXPECT_EQ(Lauf(Sortierart::ReNr),
              (QStringList{u"Berg/1"_s, u"Adler/1"_s, u"Adler/2"_s, u"Dorn/1"_s, u"Cramer/1"_s}));
}

TEST_F(Filterlauf, OhneGastdateiEinFehler) {
    // Without the guest file, the run reports failure with a non-empty message.
    QFile::remove(umgebung.host(test::Gast_Pfad()));
    Filter_u_Summen_Rec_Typ f = Offen();
    const Filterlauf_Ergebnis e = Gaeste_durchlaufen(speicher, f, {}, {}, [](const KundenDaten_Typ&, int) {});
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.fehler.isEmpty());
}

}  // namespace
}  // namespace bw
