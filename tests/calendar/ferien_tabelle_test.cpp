/*
 * Exercises Ferien_Tabelle, which keeps the current holiday table in the Speicher's ferien record
 * and reads or writes the holiday file. The tests cover the first start creating the file,
 * choosing a table by year and group, and the per-day index of up to three rows. They also cover
 * palette and row colours, the dialog's grid helpers, and copying a table as a template into
 * another year. The fixture binds one Ferien_Tabelle to one Speicher, so each test checks the
 * effect of a call by reading s.ferien() or the file bytes. Most tests call Programmstart first so
 * that the file and the built-in table exist.
 */
#include "calendar/ferien_tabelle.h"

#include <gtest/gtest.h>

#include <QDate>
#include <cstring>
#include <memory>

#include "calendar/ferien_datei.h"
#include "platform/laufwerk.h"
#include "platform/uhr.h"
#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// Tag gives the day number used for TDate arguments. Jahrestag gives the 1-based day of the year,
// which is the number Tagindex and the colour queries take.
double Tag(int j, int m, int t) { return Tageszahl(QDate(j, m, t)); }
int Jahrestag(int j, int m, int t) { return QDate(j, m, t).dayOfYear(); }

const Farbe Gruen{0, 255, 0};               // palette 15, $00FF00
const Farbe Ueberlappung{204, 204, 204};    // palette 32, $CCCCCC
const Farbe Eintrag_15_Farbe{255, 0, 212};  // palette 23, $D400FF

class FerienTabelle : public ::testing::Test {
protected:
    // Writes row r straight into the working record without touching the day index, so a test must
    // rebuild the index itself, as pruefen does.
    void Zeile(int r, const QString& anfang, const QString& ende, const QString& name = u"Zeile"_s,
               qint8 farbe = 1) {
        HolyDay_Ferien_Eintrag_Typ& e = s.ferien().FerienArray[r];
        e.AnfDatum.setzen(anfang);
        e.EndDatum.setzen(ende);
        e.Name.setzen(name);
        e.FarbeNr = farbe;
    }
    // A table of the year and group as the file holds it, with the index left stale.
    QByteArray Tabellensatz(int jahr, int gruppe, const QString& name) {
        // Only the key, row 1, palette slot 5 and the first day index entry are set; the record is
        // then serialised byte for byte as the file stores it.
        auto satz = std::make_unique<HolyDay_DatRec_Typ>();
        satz->DatRec_Key.Jahr_Ist = static_cast<quint16>(jahr);
        satz->DatRec_Key.Gruppe_Ist = static_cast<qint8>(gruppe);
        satz->DatRec_Key.Ueberschrift.setzen(name);
        satz->FerienArray[1].Name.setzen(name);
        satz->FerienArray[1].AnfDatum.setzen(u"01.03.%1"_s.arg(jahr));
        satz->FerienArray[1].EndDatum.setzen(u"02.03.%1"_s.arg(jahr));
        satz->FerienArray[1].FarbeNr = 5;
        // Palette values are stored as blue, green, red, so this slot reads as red, which the test
        // at 121 expects for 2 March.
        satz->Akt_Farbpalette[5] = 0x0000FF;
        // A deliberately wrong entry for day 1 (rows 9, 9, 9 and count 3). Loading must replace
        // it, so the test expects a count of 0 there.
        satz->FerienJahresTage[0] = {{9, 9, 9}, 3};
        return Bytes(*satz);
    }
    QByteArray Kopf() {
        auto kopf = std::make_unique<HolyDay_DatRec_Typ>();
        // The file begins with this header record; the table records follow at multiples of
        // Satzgroesse_Ferien.
        Kopfsatz_bilden(*kopf);
        return Bytes(*kopf);
    }
    // Converts a 1-based day of the year to the 0-based index array, so day 1 is element 0.
    const HolyDay_Tag_Typ& Tagindex(int tag) { return s.ferien().FerienJahresTage[tag - 1]; }

    Testumgebung umgebung;  // today 15.06.2026
    Speicher s;
    Ferien_Tabelle t{s};
};

// ------------------------------------------------------------------ start of the run

TEST_F(FerienTabelle, ErsterStartLegtDieDateiMitDerVorgabetabelleAn) {
    // With no file present, the start writes the header and the built-in table, reports the
    // created path once, and leaves the group at 0 and the record number at 1.
    t.Programmstart();
    EXPECT_EQ(umgebung.meldungen.texte(),
              QStringList{u"Die Datei wurde erstellt!\r\r\n"_s + Pfad_fuer_Meldung(Ferien_Pfad())});
    EXPECT_EQ(t.Get_Ferien_Sollwerte_Gruppe(), 0);
    EXPECT_EQ(t.RecNr(), 1);

    const QByteArray datei = Datei_lesen(umgebung.host(Ferien_Pfad()));
    ASSERT_EQ(datei.size(), 2 * Satzgroesse_Ferien);
    HolyDay_DatRec_Typ kopf;
    HolyDay_DatRec_Typ eins;
    // Records are raw struct images, so they are copied back with memcpy to inspect their fields.
    std::memcpy(&kopf, datei.constData(), sizeof kopf);
    std::memcpy(&eins, datei.constData() + Satzgroesse_Ferien, sizeof eins);
    EXPECT_EQ(kopf.DatRec_Key.Jahr_Ist, 0);
    EXPECT_EQ(datei.mid(Satzgroesse_Ferien), Bytes(s.ferien())) << "record 1 is the working table";
    EXPECT_EQ(eins.DatRec_Key.Jahr_Ist, 2017);
    EXPECT_EQ(eins.DatRec_Key.Gruppe_Ist, 1);
    EXPECT_EQ(eins.DatRec_Key.Ueberschrift.text(), u">> Ferien NRW - Veranstaltungen <<"_s);
    EXPECT_EQ(eins.DatRec_Key.Erzeugung, eins.DatRec_Key.Aenderung);
    // The creation time must equal the test clock's now, 15.06.2026 10:30. The tolerance of 1e-3
    // day is about 86 seconds.
    EXPECT_NEAR(eins.DatRec_Key.Erzeugung, Tageszahl(QDateTime(QDate(2026, 6, 15), QTime(10, 30))), 1e-3);
    EXPECT_EQ(eins.FerienArray[15].Name.text(), u">>>>> Test <<<<<<"_s);
    EXPECT_EQ(eins.FerienArray[16].Name.text(), QString());
    EXPECT_EQ(eins.Akt_Farbpalette[0], 0xF0FBFF);
    EXPECT_EQ(eins.Akt_Farbpalette[23], 0xD400FF);
    EXPECT_EQ(eins.FerienJahresTage[Jahrestag(2017, 7, 29) - 1].Anzahl, 3);

    // A later start finds the file and leaves it alone.
    umgebung.meldungen.leeren();
    // A second object on the same storage must find the file: no message appears and the bytes
    // stay identical.
    Ferien_Tabelle zweite(s);
    zweite.Programmstart();
    EXPECT_TRUE(umgebung.meldungen.texte().isEmpty());
    EXPECT_EQ(Datei_lesen(umgebung.host(Ferien_Pfad())), datei);
}

TEST_F(FerienTabelle, NachDemStartGiltDieEingebauteTabelleAuchWennDieDateiEineHat) {
    // The file's 2017 table for group 1 differs from the built-in one by name, so the test can
    // tell which table is in use.
    Datei_schreiben(umgebung.host(Ferien_Pfad()), Kopf() + Tabellensatz(2017, 1, u"Aus der Datei"_s));
    t.Programmstart();
    t.Setze_Ferien_Sollwerte_Gruppe(1);
    t.Ferientabelle_waehlen(2017);
    // Directly after the start, choosing 2017 still shows the built-in table's first row, not the
    // file's.
    EXPECT_EQ(t.Get_Ferien_Name(1), u"Weihnachtferien NRW"_s);

    // Another year without a table: an empty one, every colour cream.
    t.Ferientabelle_waehlen(2018);
    EXPECT_EQ(t.Get_Ferienkalenderb_Bezeichnung(), u"- - Noch kein Eintrag - - "_s);
    EXPECT_EQ(s.ferien().DatRec_Key.Jahr_Ist, 2018);
    // A year with no stored table gets record number 2, one past the last record in this
    // two-record file.
    EXPECT_EQ(t.RecNr(), 2) << "where it would be appended";
    for (int nr = 0; nr <= 33; ++nr) EXPECT_EQ(t.Palettenfarbe(nr), Ferien_Creme) << nr;
    EXPECT_EQ(t.Get_Ueberlappungsfarbe(), Ferien_Creme);
    for (int tag = 1; tag <= 365; ++tag)
        ASSERT_EQ(t.Get_akt_TagFarbe_fuer_FerienJahresKalender(tag, false), Ferien_Creme) << tag;

    // Back to 2017 the file's table is read and its stale index rebuilt.
    t.Ferientabelle_waehlen(2017);
    // Leaving the year and choosing it again reads record 1 from the file, and the stale index
    // entry from Tabellensatz is gone.
    EXPECT_EQ(t.Get_Ferien_Name(1), u"Aus der Datei"_s);
    EXPECT_EQ(t.RecNr(), 1);
    EXPECT_EQ(Tagindex(1).Anzahl, 0);
    EXPECT_EQ(t.Get_akt_TagFarbe_fuer_FerienJahresKalender(Jahrestag(2017, 3, 2), true), (Farbe{255, 0, 0}));
}

TEST_F(FerienTabelle, GruppeWirdNurAlsEinsBisDreiGemerktUndBeimWaehlenZuEins) {
    // Only 1 to 3 are kept. 258 checks that the value is not cut to 8 bits first, because 258 mod
    // 256 = 2 would otherwise pass as a valid group.
    const struct { int gesetzt, gemerkt; } faelle[] = {{-1, 0}, {0, 0}, {1, 1}, {3, 3}, {4, 0}, {256 + 2, 0}};
    for (const auto& f : faelle) {
        t.Setze_Ferien_Sollwerte_Gruppe(f.gesetzt);
        EXPECT_EQ(t.Get_Ferien_Sollwerte_Gruppe(), f.gemerkt) << f.gesetzt;
    }
    // Choosing a table while the group is 0 sets it to 1.
    t.Ferientabelle_waehlen(2020);
    EXPECT_EQ(t.Get_Ferien_Sollwerte_Gruppe(), 1);
}

TEST_F(FerienTabelle, OhneDateiWirdDieTabelleNullUndDasNaechsteWaehlenLaedtErneut) {
    t.Programmstart();
    // The file is removed after the start, so the next choice finds nothing to read.
    ASSERT_TRUE(QFile::remove(umgebung.host(Ferien_Pfad())));
    t.Setze_Ferien_Sollwerte_Gruppe(2);
    t.Ferientabelle_waehlen(2019);
    // A failed load leaves the whole working record zeroed, so every colour query falls back to
    // cream.
    EXPECT_EQ(Bytes(s.ferien()), QByteArray(Satzgroesse_Ferien, '\0'));
    EXPECT_EQ(t.Get_Ferien_KalenderFarbe(1), Ferien_Creme);

    Datei_schreiben(umgebung.host(Ferien_Pfad()), Kopf() + Tabellensatz(2019, 2, u"Gruppe B"_s));
    // The failure is not remembered: choosing the same year again reads the file written in the
    // meantime.
    t.Ferientabelle_waehlen(2019);
    EXPECT_EQ(t.Get_Ferien_Name(1), u"Gruppe B"_s);
}

// ------------------------------------------------------------------ index and queries

TEST_F(FerienTabelle, IndexDerVorgabetabelle) {
    t.Programmstart();
    const struct {
        QDate tag;
        HolyDay_Tag_Typ index;
    } faelle[] = {
        {{2017, 1, 1}, {{1, 0, 0}, 1}},   {{2017, 1, 6}, {{1, 0, 0}, 1}},   {{2017, 1, 7}, {{0, 0, 0}, 0}},
        {{2017, 6, 5}, {{4, 9, 0}, 2}},   {{2017, 6, 6}, {{9, 0, 0}, 1}},   {{2017, 7, 29}, {{5, 12, 15}, 3}},
        {{2017, 7, 30}, {{5, 12, 0}, 2}}, {{2017, 12, 31}, {{2, 0, 0}, 1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tag.toString().toStdString());
        // Each index entry is compared by its first 4 bytes: three row numbers followed by the
        // count.
        const HolyDay_Tag_Typ& ist = Tagindex(f.tag.dayOfYear());
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&ist), 4),
                  QByteArray(reinterpret_cast<const char*>(&f.index), 4));
    }
    const int tag = Jahrestag(2017, 7, 29);
    // With the overlap flag set, a day with several rows gets the overlap colour. Without it, the
    // day takes the colour of the last listed row, here row 15.
    EXPECT_EQ(t.Get_akt_TagFarbe_fuer_FerienJahresKalender(tag, true), Ueberlappung);
    EXPECT_EQ(t.Get_akt_TagFarbe_fuer_FerienJahresKalender(tag, false), Eintrag_15_Farbe);
    // A single row is not an overlap, so day 1 keeps row 1's own colour even with the flag set.
    EXPECT_EQ(t.Get_akt_TagFarbe_fuer_FerienJahresKalender(1, true), Gruen) << "one period is no overlap";
    EXPECT_EQ(t.Get_akt_TagFarbe_fuer_FerienJahresKalender(7, true), Ferien_Creme);
}

TEST_F(FerienTabelle, BeschreibungenEinesTagesInDerReihenfolgeDesIndex) {
    t.Programmstart();
    // The added half day checks that the time of day is ignored. The texts follow the index order
    // {4, 9, 0}, so row 4 comes before row 9.
    Ferien_Tagesnamen n = t.Get_Ferien_Name_mit_TDate(Tag(2017, 6, 5) + 0.5);
    EXPECT_TRUE(n.gefunden);
    EXPECT_EQ(n.NStr1,
              u"Pfingstferien NRW\n\rAnzahl der Nächte: 0   (Tage: 1)\n\r05.06.2017 <---> 05.06.2017\n\r"_s);
    EXPECT_EQ(
        n.NStr2,
        u"Pfingst-Tennisturnier\n\rAnzahl der Nächte: 4   (Tage: 5)\n\r02.06.2017 <---> 06.06.2017\n\r"_s);
    EXPECT_EQ(n.NStr3, QString());

    n = t.Get_Ferien_Name_mit_TDate(Tag(2017, 7, 29));
    EXPECT_TRUE(n.NStr1.startsWith(u"Sommerferien NRW\n\rAnzahl der Nächte: 43   (Tage: 44)"_s));
    EXPECT_TRUE(n.NStr2.startsWith(u"Beachvolleyball-Turnier 2/3\n\r"_s));
    EXPECT_TRUE(n.NStr3.startsWith(u">>>>> Test <<<<<<\n\r"_s));

    n = t.Get_Ferien_Name_mit_TDate(Tag(2017, 1, 7));
    // A day without rows reports nothing found and leaves all three texts empty.
    EXPECT_FALSE(n.gefunden);
    EXPECT_EQ(n.NStr1 + n.NStr2 + n.NStr3, QString());
}

TEST_F(FerienTabelle, IndexRandfaelle) {
    struct Fall {
        const char* fall;
        int tag;
        HolyDay_Tag_Typ index;
    };
    const auto pruefen = [&](std::initializer_list<Fall> faelle) {
        // The index is rebuilt from the rows as they stand before each set of checks.
        t.Ferien_Tagesindex_aufbauen();
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.fall);
            const HolyDay_Tag_Typ& ist = Tagindex(f.tag);
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&ist), 4),
                      QByteArray(reinterpret_cast<const char*>(&f.index), 4));
        }
    };
    // Nullen clears the palette as well, so Standardfarben_setzen refills it before any colour is
    // read.
    Nullen(s.ferien());
    s.ferien().DatRec_Key.Jahr_Ist = 2024;
    t.Standardfarben_setzen();
    Zeile(1, u"27.12.2024"_s, u"31.12.2024"_s);  // leap year: the 31st has no entry
    Zeile(2, u"10.03.2024"_s, u"05.03.2024"_s);  // reversed: as many days from the start
    Zeile(3, u"01.02.2024"_s, u"02.02.2024"_s);  // rows 3..6 all cover 1 February
    Zeile(4, u"01.02.2024"_s, u"01.02.2024"_s);
    Zeile(5, u"30.01.2024"_s, u"01.02.2024"_s);
    Zeile(6, u"01.02.2024"_s, u"03.02.2024"_s);
    Zeile(7, u"31.02.2024"_s, u"05.02.2024"_s);  // not a date: no day
    Zeile(8, u"31.12.2024"_s, u"02.01.2025"_s);  // starts on day 366
    // Row 2 covers 10 to 15 March: from the start forward for the 5-day span, plus the start day.
    // Rows 3 to 6 all reach 1 February; row 6 takes the third slot in place of row 5. Row 8 starts
    // on day 366 and marks nothing, not even day 1.
    pruefen({
        {"26.12.", Jahrestag(2024, 12, 26), {{0, 0, 0}, 0}},
        {"27.12.", Jahrestag(2024, 12, 27), {{1, 0, 0}, 1}},
        {"30.12.", Jahrestag(2024, 12, 30), {{1, 0, 0}, 1}},
        {"9.3.", Jahrestag(2024, 3, 9), {{0, 0, 0}, 0}},
        {"10.3.", Jahrestag(2024, 3, 10), {{2, 0, 0}, 1}},
        {"15.3.", Jahrestag(2024, 3, 15), {{2, 0, 0}, 1}},
        {"16.3.", Jahrestag(2024, 3, 16), {{0, 0, 0}, 0}},
        {"31.1.", Jahrestag(2024, 1, 31), {{5, 0, 0}, 1}},
        {"1.2. vierter ersetzt dritten", Jahrestag(2024, 2, 1), {{3, 4, 6}, 3}},
        {"2.2.", Jahrestag(2024, 2, 2), {{3, 6, 0}, 2}},
        {"5.2.", Jahrestag(2024, 2, 5), {{0, 0, 0}, 0}},
        {"Jahresbeginn", 1, {{0, 0, 0}, 0}},
    });
    // Day numbers outside 1 to 365, here 366 and 0, give cream rather than an index lookup.
    EXPECT_EQ(t.Get_akt_TagFarbe_fuer_FerienJahresKalender(366, false), Ferien_Creme);
    EXPECT_EQ(t.Get_akt_TagFarbe_fuer_FerienJahresKalender(0, false), Ferien_Creme);
    // 31.12.2024 is day 366, which has no index entry, so no name is found for it, while the 30th
    // is found.
    EXPECT_FALSE(t.Get_Ferien_Name_mit_TDate(Tag(2024, 12, 31)).gefunden);
    EXPECT_TRUE(t.Get_Ferien_Name_mit_TDate(Tag(2024, 12, 30)).gefunden);

    // Beyond the end of its start year a period is cut at day 365.
    for (HolyDay_Ferien_Eintrag_Typ& e : s.ferien().FerienArray) Nullen(e);
    // The record year is still 2024, but the row is indexed by its own start date. 20.12.2023 is
    // day 334 + 20 = 354, marked through 365, and 1 to 3 January get nothing.
    Zeile(1, u"20.12.2023"_s, u"03.01.2024"_s);
    pruefen({
        {"19.12.", 353, {{0, 0, 0}, 0}},
        {"20.12.", 354, {{1, 0, 0}, 1}},
        {"31.12.", 365, {{1, 0, 0}, 1}},
        {"1.1.", 1, {{0, 0, 0}, 0}},
        {"3.1.", 3, {{0, 0, 0}, 0}},
    });
}

TEST_F(FerienTabelle, FarbenDerPalettennummern) {
    t.Programmstart();
    // Slot 0 gets a value, but palette number 0 must still give cream, so numbers are read only
    // from 1 to 32.
    s.ferien().Akt_Farbpalette[0] = 0x123456;
    s.ferien().Akt_Farbpalette[7] = 0;
    s.ferien().FerienArray[1].FarbeNr = -1;  // 255 as the calendar reads it
    // Row 2 points at slot 7, which holds 0, and a zero palette value shows as cream.
    s.ferien().FerienArray[2].FarbeNr = 7;
    s.ferien().FerienArray[3].FarbeNr = 5;
    const struct {
        const char* fall;
        Farbe ist, soll;
    } faelle[] = {
        {"Nummer 0", t.Palettenfarbe(0), Ferien_Creme},
        {"Nummer 33", t.Palettenfarbe(33), Ferien_Creme},
        {"Eintrag 0", t.Palettenfarbe(7), Ferien_Creme},
        {"$FF0000 ist blau", t.Palettenfarbe(5), Farbe{0, 0, 255}},
        {"Überlappung", t.Get_Ueberlappungsfarbe(), Ueberlappung},
        {"Kalenderfarbe 0", t.Get_Ferien_KalenderFarbe(0), Ferien_Creme},
        {"Kalenderfarbe 27", t.Get_Ferien_KalenderFarbe(27), Ferien_Creme},
        {"FarbeNr -1", t.Get_Ferien_KalenderFarbe(1), Ferien_Creme},
        {"FarbeNr auf leeren Eintrag", t.Get_Ferien_KalenderFarbe(2), Ferien_Creme},
        {"FarbeNr 5", t.Get_Ferien_KalenderFarbe(3), Farbe{0, 0, 255}},
        {"Eintrag 15", t.Get_Ferien_KalenderFarbe(15), Eintrag_15_Farbe},
    };
    for (const auto& f : faelle) EXPECT_EQ(f.ist, f.soll) << f.fall;
    EXPECT_EQ(t.Get_Ferien_Name(15), u">>>>> Test <<<<<<"_s);
}

// ------------------------------------------------------------------ the dialog's grid

TEST(Feriengitter, KopfBreitenUndSchritte) {
    // Row 0 of the grid shows these headings; the widths are in the same column order.
    EXPECT_EQ(Feriengitter_Kopf(),
              (QStringList{u"Nr."_s, u"Datum Anf."_s, u"Datum Ende"_s, u"Bezeichnung"_s, u"Pal."_s, u"-"_s}));
    EXPECT_EQ(Feriengitter_Spaltenbreiten(), (std::array<int, 6>{30, 80, 80, 220, 34, 30}));

    const struct {
        Feriengitter_Zelle von, nach;
    } enter[] = {{{1, 5}, {2, 5}}, {{3, 5}, {4, 5}}, {{4, 5}, {1, 6}}, {{4, 26}, {1, 26}}, {{0, 3}, {1, 3}}};
    for (const auto& f : enter) {
        const Feriengitter_Zelle nach = Feriengitter_Enter(f.von);
        EXPECT_EQ(nach.spalte, f.nach.spalte) << f.von.spalte << "/" << f.von.zeile;
        EXPECT_EQ(nach.zeile, f.nach.zeile) << f.von.spalte << "/" << f.von.zeile;
    }

    const struct {
        int oberste, richtung, neu;
    } rollen[] = {{1, +1, 15}, {15, +1, 15}, {15, -1, 1}, {1, -1, 1}, {10, -1, 1}, {12, +1, 26}};
    for (const auto& f : rollen)
        EXPECT_EQ(Feriengitter_oberste_Zeile(f.oberste, f.richtung), f.neu) << f.oberste << " " << f.richtung;

    const struct {
        const char* label;
        int richtung, jahr, gruppe;
    } knoepfe[] = {
        {"2017 ", +1, 2018, 3}, {"2017 ", -1, 2016, 3}, {"0 ", +1, 2011, 1}, {"12345 ", -1, 2009, 3},
        {"2 ", +1, 2011, 3},    {"x", -1, 2009, 1},     {"3 ", +1, 2011, 3}, {"1 ", -1, 2009, 1},
    };
    for (const auto& f : knoepfe) {
        SCOPED_TRACE(f.label);
        EXPECT_EQ(Ferienjahr_Schritt(QString::fromUtf8(f.label), f.richtung), f.jahr);
        EXPECT_EQ(Feriengruppe_Schritt(QString::fromUtf8(f.label), f.richtung), f.gruppe);
    }
}

TEST(Feriengitter, EnterInDatumszellenSetztDasJahrDerTabelle) {
    // Ferien_Datumszelle needs the test clock to exist even though the table year is passed in.
    Testumgebung umgebung;  // today 15.06.2026
    const struct {
        QString getippt;
        int jahr;
        QString ergebnis;
    } faelle[] = {
        {u"3.10"_s, 2025, u"03.10.2025"_s},
        {u"03.10.2019"_s, 2025, u"03.10.2025"_s},
        {u"31.02"_s, 2025, QString()},
        {u"abc"_s, 2025, QString()},
        {u"1505"_s, 2017, u"15.05.2017"_s},
        {QString(), 2017, QString()},
        {u"29.02.2024"_s, 2024, u"29.02.2024"_s},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Ferien_Datumszelle(f.getippt, f.jahr), f.ergebnis) << f.getippt.toStdString();
}

TEST(Feriengitter, ZeileVerschieben) {
    Feriengitter gitter;
    for (int r = 0; r < Feriengitter_Zeilen; ++r) gitter[r][3] = QString::number(r);
    const auto reihe = [&] {
        QStringList namen;
        // Column 3 holds each row's original number, so the order of rows 0 to 7 shows every move.
        for (int r = 0; r <= 7; ++r) namen << gitter[r][3];
        return namen.join(u' ');
    };
    Feriengitter_Zeile_verschieben(gitter, 2, 5);
    // Moving row 2 to 5 pulls rows 3 to 5 up by one place.
    EXPECT_EQ(reihe(), u"0 1 3 4 5 2 6 7"_s);
    Feriengitter_Zeile_verschieben(gitter, 5, 2);
    EXPECT_EQ(reihe(), u"0 1 2 3 4 5 6 7"_s);
    // Moves onto the header row 0 or past the last row 26 leave the grid unchanged.
    Feriengitter_Zeile_verschieben(gitter, 1, 0);  // the header row stays
    Feriengitter_Zeile_verschieben(gitter, 26, 27);
    EXPECT_EQ(reihe(), u"0 1 2 3 4 5 6 7"_s);
}

TEST_F(FerienTabelle, GitterUndZurueck) {
    t.Programmstart();
    // The grid is filled from the built-in table; palette numbers are shown as text.
    Feriengitter gitter = t.Gitter();
    EXPECT_EQ(gitter[0][3], u"Bezeichnung"_s);
    EXPECT_EQ(gitter[4], (std::array<QString, 6>{u"4"_s, u"05.06.2017"_s, u"05.06.2017"_s,
                                                 u"Pfingstferien NRW"_s, u"15"_s, QString()}));
    EXPECT_EQ(gitter[16], (std::array<QString, 6>{})) << "an unused row shows neither number nor colour";

    // Row 16 tests cutting: the name is cut to 40 characters and colour 300 becomes 300 - 256 =
    // 44. Row 17 has a name only with text as its colour, which gives 0; row 18 keeps -3 and its
    // start date is cut to 10 characters.
    gitter[16] = {QString(), u"01.08.2017"_s, u"02.08.2017"_s, QString(45, u'x'), u"300"_s, QString()};
    gitter[17][3] = u"nur ein Name"_s;
    gitter[17][4] = u"abc"_s;
    gitter[18][4] = u"-3"_s;
    gitter[18][1] = u"123456789012"_s;
    // The heading is trimmed and cut to 35 characters. Get_Ferienkalenderb_Bezeichnung returns it
    // with one trailing space.
    t.Gitter_uebernehmen(gitter, u"   Eine Überschrift, die länger ist als 35 Zeichen   "_s);
    const HolyDay_DatRec_Typ& satz = s.ferien();
    EXPECT_EQ(satz.FerienArray[16].Name.text(), QString(40, u'x'));
    EXPECT_EQ(satz.FerienArray[16].FarbeNr, 44) << "300 kept in 8 bits";
    EXPECT_EQ(satz.FerienArray[17].FarbeNr, 0);
    EXPECT_EQ(satz.FerienArray[18].FarbeNr, -3);
    EXPECT_EQ(satz.FerienArray[18].AnfDatum.text(), u"1234567890"_s);
    EXPECT_EQ(satz.DatRec_Key.Ueberschrift.text(), u"Eine Überschrift, die länger ist al"_s);
    EXPECT_EQ(t.Get_Ferienkalenderb_Bezeichnung(), u"Eine Überschrift, die länger ist al "_s);

    gitter = t.Gitter();
    // Once row 17 holds a name, it shows its row number and its stored colour 0.
    EXPECT_EQ(gitter[17][0], u"17"_s);
    EXPECT_EQ(gitter[17][4], u"0"_s);
    EXPECT_EQ(gitter[18][4], u"-3"_s);
}

TEST_F(FerienTabelle, PalettentexteUndZeilenfarbe) {
    t.Programmstart();
    umgebung.meldungen.leeren();
    // Hex text is accepted with or without "$" and in any case. "ff" goes into slot 32, the
    // overlap colour, and reads as red because of the blue, green, red order.
    EXPECT_TRUE(t.Palettenfarbe_eintragen(3, u"$00ff00"_s));
    EXPECT_EQ(s.ferien().Akt_Farbpalette[3], 0x00FF00);
    EXPECT_TRUE(t.Palettenfarbe_eintragen(32, u"ff"_s));
    EXPECT_EQ(t.Get_Ueberlappungsfarbe(), (Farbe{255, 0, 0}));
    EXPECT_TRUE(umgebung.meldungen.texte().isEmpty());

    // Text that is not hex returns false, shows one warning and leaves the slot unchanged.
    EXPECT_FALSE(t.Palettenfarbe_eintragen(3, u"grün"_s));
    EXPECT_EQ(s.ferien().Akt_Farbpalette[3], 0x00FF00);
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    EXPECT_TRUE(umgebung.meldungen.eintraege[0].text.startsWith(u"Keine gültige Farbe: grün\r\r\n"_s));

    // A chosen colour is stored as blue, green, red like a typed one.
    t.Palettenfarbe_setzen(7, Farbe{0, 0, 255});
    EXPECT_EQ(s.ferien().Akt_Farbpalette[7], 0xFF0000);
    EXPECT_EQ(t.Palettenfarbe(7), (Farbe{0, 0, 255}));
    t.Palettenfarbe_setzen(32, Farbe{0x12, 0x34, 0x56});
    // {0x12, 0x34, 0x56} as red, green, blue is stored as 0x563412.
    EXPECT_EQ(s.ferien().Akt_Farbpalette[32], 0x563412);
    const qint32 vorher = s.ferien().Akt_Farbpalette[0];
    t.Palettenfarbe_setzen(0, Farbe{1, 2, 3});
    EXPECT_EQ(s.ferien().Akt_Farbpalette[0], vorher) << "numbers outside 1..32 change nothing";

    const struct {
        QString text;
        bool ok;
        Farbe farbe;
    } zeilen[] = {{u"15"_s, true, Gruen},        {u" 23 "_s, true, Eintrag_15_Farbe},
                  {u"40"_s, true, Ferien_Creme}, {u"-1"_s, true, Ferien_Creme},
                  {u"x"_s, false, Farbe{}},      {QString(), false, Farbe{}}};
    for (const auto& z : zeilen) {
        Farbe farbe;
        EXPECT_EQ(t.Zeilenfarbe(z.text, farbe), z.ok) << z.text.toStdString();
        EXPECT_EQ(farbe, z.farbe) << z.text.toStdString();
    }
}

// ------------------------------------------------------------------ template

TEST_F(FerienTabelle, VorlageAus2024WirdIn2025MitDessenJahrEingefuegt) {
    t.Programmstart();
    t.Setze_Ferien_Sollwerte_Gruppe(1);
    t.Ferientabelle_waehlen(2024);
    Feriengitter gitter = t.Gitter();
    // Row 1's start date contains a blank and row 2 has a short date and a colour that is not a
    // number, to show how saving and inserting treat them.
    gitter[1] = {QString(), u"01.05. 2024"_s, u"03.05.2024"_s, u"Maifest"_s, u"3"_s, QString()};
    gitter[2] = {QString(), u"1.6.24"_s, u"05.06.2024"_s, u"Kurz"_s, u"x"_s, QString()};
    s.ferien().Akt_Farbpalette[5] = 0x112233;
    s.ferien().DatRec_Key.Ueberschrift.setzen(u"Vorlage 2024"_s);
    ClipBoard_Typ ablage;
    // Saving copies the grid into the clipboard record: blanks are removed from the dates, the
    // unreadable colour becomes 0, and nicht_leer is set.
    t.Vorlage_speichern(ablage, gitter);
    EXPECT_TRUE(ablage.nicht_leer);
    EXPECT_EQ(ablage.FerienArray[1].AnfDatum.text(), u"01.05.2024"_s) << "blanks removed";
    EXPECT_EQ(ablage.FerienArray[2].FarbeNr, 0);

    // The file bytes are kept before inserting to show that inserting alone writes nothing.
    const QByteArray datei = Datei_lesen(umgebung.host(Ferien_Pfad()));
    t.Ferientabelle_waehlen(2025);
    const double vorher = Jetzt();
    // The year is taken from the label text "2025 ". Heading, names and palette are copied, and a
    // new creation time is set.
    t.Vorlage_einfuegen(ablage, u"2025 "_s);
    const HolyDay_DatRec_Typ& satz = s.ferien();
    EXPECT_EQ(satz.DatRec_Key.Jahr_Ist, 2025);
    EXPECT_EQ(satz.DatRec_Key.Ueberschrift.text(), u"Vorlage 2024"_s);
    EXPECT_GT(satz.DatRec_Key.Erzeugung, vorher);
    EXPECT_EQ(satz.FerienArray[1].AnfDatum.text(), u"01.05.2025"_s);
    EXPECT_EQ(satz.FerienArray[1].EndDatum.text(), u"03.05.2025"_s);
    EXPECT_EQ(satz.FerienArray[1].Name.text(), u"Maifest"_s);
    // Only a complete dd.mm.yyyy date gets the new year; "1.6.24" is copied unchanged.
    EXPECT_EQ(satz.FerienArray[2].AnfDatum.text(), u"1.6.24"_s) << "only full dates move";
    EXPECT_EQ(satz.FerienArray[2].EndDatum.text(), u"05.06.2025"_s);
    EXPECT_EQ(satz.Akt_Farbpalette[5], 0x112233);
    EXPECT_EQ(Tagindex(Jahrestag(2025, 5, 1)).Anzahl, 0) << "the index waits for OK";
    EXPECT_EQ(Datei_lesen(umgebung.host(Ferien_Pfad())), datei) << "stored only by OK";
}

}  // namespace
}  // namespace bw::test
