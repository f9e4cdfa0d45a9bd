/*
 * Checks the logic behind the defaults page: number texts stored into byte and word fields with
 * wrap-around, rate texts that round-trip through a 6-byte real, text fields cut to their stored
 * length, the file-set records and how a set is chosen, the page's fixed texts, and the printer
 * reset. The fixture resets a heap-allocated System_File_Rec_Typ to its standard values with a
 * fixed reset time before each test. Each test can then compare time stamps against that time.
 * Saving functions write typed texts into the record and showing functions read texts back, so
 * most tests save, show and compare.
 */
#include "app/vorgaben_logik.h"

#include <gtest/gtest.h>

#include "printing/druckereinstellungen.h"

#include <cstring>
#include <memory>

#include "app/standardvorgaben.h"
#include "text/zahlen.h"

namespace bw {
namespace {

// Passed as the time to Standardvorgaben_setzen; later tests compare time stamps against it to see
// which file sets were left untouched.
constexpr double Reset_Zeit = 46188.25;

class Vorgaben : public ::testing::Test {
protected:
    void SetUp() override { Standardvorgaben_setzen(s, Reset_Zeit); }

    // The record lives on the heap through a unique_ptr, and s is declared after it, so members
    // are initialised in that order and the reference binds to an already built object.
    std::unique_ptr<System_File_Rec_Typ> satz = std::make_unique<System_File_Rec_Typ>();
    System_File_Rec_Typ& s = *satz;
};

// Each case gives the byte and word the text stores, keeping only the low 8 or 16 bits. 300 gives
// 300-256=44; 70000 gives 70000-273*256=112 and 70000-65536=4464; -1 gives 255 and 65535. Text
// that is no number, is empty, or is 99999999999 (beyond an int) gives 0.
TEST(Vorgaben_Zahlen, GanzzahlenWerdenAufDieFeldbreiteGekuerzt) {
    const struct {
        const char* text;
        int byte;
        int word;
    } faelle[] = {
        {"300", 44, 300},     {"255", 255, 255}, {"256", 0, 256}, {"-1", 255, 65535},
        {"70000", 112, 4464}, {"abc", 0, 0},     {"", 0, 0},      {"99999999999", 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Byte_aus_Text(QString::fromLatin1(f.text)), f.byte);
        EXPECT_EQ(Word_aus_Text(QString::fromLatin1(f.text)), f.word);
    }
}

// Rates show a decimal comma, no thousands dot, no trailing zeros and no exponent, so 1e8 prints
// in full and -0.0 prints like 0.
TEST(Vorgaben_Zahlen, SatzTextIstDerKuerzesteDezimaltextMitKomma) {
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {7.0, "7"},  {12.5, "12,5"},     {4.59, "4,59"},     {0.0, "0"},
        {-0.0, "0"}, {1234.5, "1234,5"}, {0.0001, "0,0001"}, {1e8, "100000000"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(Satz_Text(f.wert), QString::fromLatin1(f.text));
    }
}

TEST(Vorgaben_Zahlen, GespeicherterSatzZeigtDenKuerzestenTextDerIhnWiederergibt) {
    // A typed rate is stored to the precision of a 6-byte real; the text shown for it is the
    // shortest one that stores the same value again.
    const struct {
        const char* getippt;
        const char* gezeigt;
    } faelle[] = {
        {"12,3", "12,3"},
        {"7", "7"},
        {"19", "19"},
        {"0,1", "0,1"},
        {"4,59", "4,59"},
        {"12,5", "12,5"},
        {"2,3", "2,3"},
        {"1.234,5", "1234,5"},
        {"3,14159265358979", "3,14159265359"},  // more digits than the 40 bits hold
        {"16,6666666666667", "16,66666666666"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        // Betrag_als_Zahl accepts a thousands dot, as "1.234,5" shows, and returns the value as
        // the 6-byte real holds it.
        const double gespeichert = Betrag_als_Zahl(QString::fromLatin1(f.getippt));
        EXPECT_EQ(Satz_Text(gespeichert), QString::fromLatin1(f.gezeigt));
        // The round trip must give the identical double, which is why the text for
        // 3,14159265358979 may drop digits the stored value no longer carries.
        EXPECT_EQ(Betrag_als_Zahl(Satz_Text(gespeichert)), gespeichert);
    }
}

// With the standard values, the VAT and service rates show their shortest text, while the minimum
// profit always shows two decimals and, once it is 1234,5, a thousands dot.
TEST_F(Vorgaben, AnzeigeformateDerSaetze) {
    EXPECT_EQ(MwSt_zeigen(s).Miete, QStringLiteral("7"));
    EXPECT_EQ(MwSt_zeigen(s).Zuschlag, QStringLiteral("19"));
    EXPECT_EQ(VermService_zeigen(s).Prozent, QStringLiteral("12,5"));
    const Fremdenverkehr_Felder f = Fremdenverkehr_zeigen(s);
    EXPECT_EQ(f.MindestGewinn, QStringLiteral("24,00"));
    EXPECT_EQ(f.Vorteil, QStringLiteral("100"));
    EXPECT_EQ(f.Beitrag, QStringLiteral("4,59"));

    // Texts in field order: minimum profit, advantage, contribution. The middle one is not a
    // number.
    Fremdenverkehr_speichern(s, {QStringLiteral("1.234,5"), QStringLiteral("x"), QStringLiteral("3,10")});
    EXPECT_EQ(s.FremdenVerkB.MindestGewinn_Satz, 1234.5);
    EXPECT_EQ(s.FremdenVerkB.Vorteils_Satz, 0) << "no number stores 0";
    EXPECT_EQ(Fremdenverkehr_zeigen(s).MindestGewinn, QStringLiteral("1.234,50"));
    EXPECT_EQ(Fremdenverkehr_zeigen(s).Beitrag, QStringLiteral("3,10"));
}

TEST_F(Vorgaben, VermietungsserviceZeigtDenEingetipptenSatzUndBehaeltSeineBytes) {
    VermService_speichern(s, {QStringLiteral("12,3"), QStringLiteral("19")});
    const double gespeichert = s.VermService.Kosten_Satz;
    // 12.3 has no exact binary form, and the 6-byte real rounds it differently from a double, so
    // the stored value is a near neighbour.
    EXPECT_NE(gespeichert, 12.3) << "stored to the precision of a 6-byte real";

    const VermService_Felder f = VermService_zeigen(s);
    EXPECT_EQ(f.Prozent, QStringLiteral("12,3"));
    EXPECT_EQ(f.MwSt, QStringLiteral("19"));
    // Confirming the shown texts stores the same bytes.
    VermService_speichern(s, f);
    // memcmp compares the bit pattern, so even a last-bit change from re-parsing the shown text
    // would fail here.
    EXPECT_EQ(std::memcmp(&s.VermService.Kosten_Satz, &gespeichert, sizeof gespeichert), 0);
}

TEST_F(Vorgaben, ZahlungsplanSpeichertMitFeldbreite) {
    // Fields in order AnZ1_Proz, AnZ2_Proz, AnZ1_Tage, AnZ2_Tage, RestZ_Tage. Per-cent fields are
    // bytes and day fields are words, so 300 becomes 44, 70000 becomes 4464 and "zwei" becomes 0,
    // as in the Byte/Word cases above.
    Zahlungsplan_speichern(s, {QStringLiteral("300"), QStringLiteral("5"), QStringLiteral("70000"),
                               QStringLiteral("7"), QStringLiteral("zwei")});
    EXPECT_EQ(s.Gast_KostenPlan.AnZ1_Proz, 44);
    EXPECT_EQ(s.Gast_KostenPlan.AnZ2_Proz, 5);
    EXPECT_EQ(s.Gast_KostenPlan.AnZ1_Tage, 4464);
    EXPECT_EQ(s.Gast_KostenPlan.AnZ2_Tage, 7);
    EXPECT_EQ(s.Gast_KostenPlan.RestZ_Tage, 0);
    // The shown text is the stored value, not the text that was typed.
    EXPECT_EQ(Zahlungsplan_zeigen(s).AnZ1_Proz, QStringLiteral("44"));
}

// A 300-character text exposes each field's limit: report path 255, report names 40 (checked at
// indices 0 and 15), invoice name 30 and first extra field name 15.
TEST_F(Vorgaben, TexteWerdenAufIhreFeldlaengeGekuerzt) {
    const QString lang(300, QLatin1Char('x'));
    Berichtsdateien_Felder b;
    b.Pfad = lang;
    b.Namen.fill(lang);
    Berichtsdateien_speichern(s, b);
    RechnName_speichern(s, lang);
    Zusatzfelder_speichern(s, {lang, QStringLiteral("Hund"), true, false});

    const Berichtsdateien_Felder zurueck = Berichtsdateien_zeigen(s);
    EXPECT_EQ(zurueck.Pfad.size(), 255);
    EXPECT_EQ(zurueck.Namen[0].size(), 40);
    EXPECT_EQ(zurueck.Namen[15].size(), 40);
    EXPECT_EQ(RechnName_zeigen(s).size(), 30);
    const Zusatzfelder_Felder z = Zusatzfelder_zeigen(s);
    EXPECT_EQ(z.Name_1.size(), 15);
    EXPECT_EQ(z.Name_2, QStringLiteral("Hund"));
    EXPECT_TRUE(z.Zulassen_1);
    EXPECT_FALSE(z.Zulassen_2);
}

// Dateisatz_Felder runs Fewo path, Gast path, Fewo name, Gast name. Saving writes s.Datei and
// copies into the set that AktIndex picks, which is 1 after the reset, so Feld[0]. A Fewo path
// that differs from the Gast path is replaced by it, while set 1 keeps its system path and names
// and set 2 keeps its path.
TEST_F(Vorgaben, DateisatzWirdWieEingetipptGespeichertUndInDenAktivenSatzKopiert) {
    Dateisatz_Felder f = Dateisatz_zeigen(s);
    f.Gast_Pfad = QStringLiteral("D:\\Daten");
    Dateisatz_speichern(s, f);

    EXPECT_EQ(s.Datei.Gast_File_Pfad.text(), QStringLiteral("D:\\Daten"));
    EXPECT_EQ(s.Datei.Fewo_File_Pfad.text(), QStringLiteral("D:\\Daten"));
    const Datei_Rec_Typ& satz1 = s.DateiName_Array.Feld[0];
    EXPECT_EQ(satz1.Gast_File_Pfad.text(), QStringLiteral("D:\\Daten"));
    EXPECT_EQ(satz1.Fewo_File_Pfad.text(), QStringLiteral("D:\\Daten"));
    EXPECT_EQ(satz1.Sys__File_Pfad_self.text(), QStringLiteral("C:\\Belegwerk_Files\\System"));
    EXPECT_EQ(satz1.Gast_File_Name.text(), QStringLiteral("BKundenFile"));
    EXPECT_EQ(s.DateiName_Array.Feld[1].Gast_File_Pfad.text(),
              QStringLiteral("C:\\Belegwerk_Files\\Daten_Beispiele"));

    // The same directory with and without a trailing backslash counts as equal.
    f = {QStringLiteral("D:\\Daten\\"), QStringLiteral("D:\\Daten"), QStringLiteral("F"),
         QStringLiteral("G")};
    // The Fewo path differs from the Gast path only by the trailing backslash, so it is kept as
    // typed instead of being replaced.
    Dateisatz_speichern(s, f);
    EXPECT_EQ(s.Datei.Fewo_File_Pfad.text(), QStringLiteral("D:\\Daten\\"));
    EXPECT_EQ(s.Datei.Fewo_File_Name.text(), QStringLiteral("F"));
    EXPECT_EQ(s.DateiName_Array.Feld[0].Fewo_File_Name.text(), QStringLiteral("F"));
}

// AktIndex counts from 1, so 3 targets Feld[2]. The fields are an empty Fewo path, a 200-character
// Gast path, a 40-character Fewo name and a Gast name.
TEST_F(Vorgaben, DateisatzGehtInDenSatzAktIndexUndKuerzt) {
    s.DateiName_Array.AktIndex = 3;
    const Datei_Rec_Typ satz1 = s.DateiName_Array.Feld[0];
    Dateisatz_speichern(s, {QString(), QString(200, QLatin1Char('p')), QString(40, QLatin1Char('f')),
                            QStringLiteral("Gast")});
    // Paths are cut to 182 characters and names to 30, the Kurztext lengths; the empty Fewo path
    // takes the cut Gast path.
    EXPECT_EQ(s.Datei.Gast_File_Pfad.text().size(), 182);
    EXPECT_EQ(s.Datei.Fewo_File_Name.text().size(), 30);
    EXPECT_EQ(s.DateiName_Array.Feld[2].Fewo_File_Pfad.text(), s.Datei.Gast_File_Pfad.text());
    EXPECT_EQ(s.DateiName_Array.Feld[2].Gast_File_Name.text(), QStringLiteral("Gast"));
    EXPECT_EQ(std::memcmp(&satz1, &s.DateiName_Array.Feld[0], sizeof satz1), 0) << "set 1 untouched";

    // A damaged index copies nowhere.
    s.DateiName_Array.AktIndex = 0;
    Dateisatz_speichern(
        s, {QStringLiteral("X:\\"), QStringLiteral("X:\\"), QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(s.Datei.Gast_File_Pfad.text(), QStringLiteral("X:\\"));
    // With AktIndex 0, s.Datei still changes but no entry of Feld receives the new path.
    for (const Datei_Rec_Typ& satz : s.DateiName_Array.Feld)
        EXPECT_NE(satz.Gast_File_Pfad.text(), QStringLiteral("X:\\"));
}

// Choosing set 2 with time 47000.5 makes it active, fills the form fields from Feld[1] and stamps
// that set's three time stamps with the given time. Set 1 keeps the reset time, and the page text
// names the new set.
TEST_F(Vorgaben, VerzeichnisknopfWaehltDenGespeichertenSatz) {
    Dateisatz_Felder f;
    ASSERT_TRUE(Dateisatz_waehlen(s, 2, 47000.5, f));
    EXPECT_EQ(s.DateiName_Array.AktIndex, 2);
    EXPECT_EQ(f.Gast_Pfad, QStringLiteral("C:\\Belegwerk_Files\\Daten_Beispiele"));
    EXPECT_EQ(f.Fewo_Pfad, QStringLiteral("C:\\Belegwerk_Files\\Daten_Beispiele"));
    EXPECT_EQ(f.Gast_Name, QStringLiteral("BKundenFile"));
    EXPECT_EQ(f.Fewo_Name, QStringLiteral("BFewoFile"));
    const Datei_Rec_Typ& satz2 = s.DateiName_Array.Feld[1];
    EXPECT_EQ(satz2.Fewo_TimeStamp, 47000.5);
    EXPECT_EQ(satz2.Gast_TimeStamp, 47000.5);
    EXPECT_EQ(satz2.Sys__TimeStamp, 47000.5);
    EXPECT_EQ(s.DateiName_Array.Feld[0].Gast_TimeStamp, Reset_Zeit);
    EXPECT_EQ(Pfadsystem_Text(s), QStringLiteral("Aktuell gültiges Dateisystem: Nr. Verz. 2"));
}

// Each of the six rounds empties one of set 3's three paths or three names through a member
// pointer. Choosing the set must then fail without side effects: AktIndex stays 1, no time stamp
// is written and the form fields keep their prior texts.
TEST_F(Vorgaben, VerzeichnissatzMitLeeremTextWirdIgnoriert) {
    using Feld = Kurztext<182> Datei_Rec_Typ::*;
    using Name = Kurztext<30> Datei_Rec_Typ::*;
    const Feld pfade[] = {&Datei_Rec_Typ::Fewo_File_Pfad, &Datei_Rec_Typ::Gast_File_Pfad,
                          &Datei_Rec_Typ::Sys__File_Pfad_self};
    const Name namen[] = {&Datei_Rec_Typ::Fewo_File_Name, &Datei_Rec_Typ::Gast_File_Name,
                          &Datei_Rec_Typ::Sys__File_Name_self};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Resetting each round ensures only the field emptied in this round is empty.
        Standardvorgaben_setzen(s, Reset_Zeit);
        Datei_Rec_Typ& satz3 = s.DateiName_Array.Feld[2];
        if (i < 3)
            (satz3.*pfade[i]).setzen(QString());
        else
            (satz3.*namen[i - 3]).setzen(QString());
        Dateisatz_Felder f{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d")};
        EXPECT_FALSE(Dateisatz_waehlen(s, 3, 47000.5, f));
        EXPECT_EQ(s.DateiName_Array.AktIndex, 1);
        EXPECT_EQ(satz3.Gast_TimeStamp, Reset_Zeit);
        EXPECT_EQ(f.Fewo_Pfad, QStringLiteral("a"));
    }
    Dateisatz_Felder f;
    EXPECT_FALSE(Dateisatz_waehlen(s, 4, 47000.5, f)) << "only sets 1..3 are offered";
}

TEST_F(Vorgaben, TexteDerSeite) {
    // The system path of the active set is joined with the system file name.
    EXPECT_EQ(Vorgabendatei_Text(s), QStringLiteral("C:\\Belegwerk_Files\\System\\BSysFile.bwkS7"));
    EXPECT_EQ(Pfadsystem_Text(s), QStringLiteral("Aktuell gültiges Dateisystem: Nr. Verz. 1"));
    EXPECT_EQ(
        Hinweis_Fewo_Pfad(),
        QStringLiteral("Hinweis Fewo_Datei: Der Fewo--Pfad wird automatisch auf den Gast-Pfad gesetzt!"));
    EXPECT_EQ(Frage_Vorgaben_zuruecksetzen(),
              QStringLiteral("Warnung!\n\r\rWollen Sie die Vorgaben wirklich auf die Standardwerte "
                             "zurücksetzen?\n\r\rIhre Vorgaben - mit Ausnahme der Ferieneinträge - werden "
                             "dann unwiderruflich gelöscht und auf den Standardwert zurückgesetzt!\r"));

    // Sizes are in bytes and shown as whole megabytes rounded down. 16*1048576+1048575 bytes is
    // just under 17 MB and shows 16; 1048575 bytes shows 0.
    const Rechner_Texte r = Rechner_Texte_bilden(QStringLiteral("buero"), 16ull * 1048576 + 1048575, 1048575);
    EXPECT_EQ(r.Name, QStringLiteral("Name:  buero"));
    EXPECT_EQ(r.Total, QStringLiteral("Total:  16 MB"));
    EXPECT_EQ(r.Avail, QStringLiteral("Avail:  0 MB"));
}

TEST(Vorgaben_Drucker, ZuruecksetzenGibtJedemAbschnittDenStartzustandDesDruckers) {
    auto d = std::make_unique<Drucker_Datei_Rec_Typ>();
    // Every byte is first set to 0x5A, so any field the reset leaves alone still reads that
    // pattern afterwards.
    std::memset(static_cast<void*>(d.get()), 0x5A, sizeof *d);
    Druckereinstellung_Typ start{};
    start.DruckerIndex = 2;
    start.FontSize = 11;
    start.FontName.setzen(QStringLiteral("Arial"));
    // Druckerstart() holds shared start state; the reset copies its Start member into each section
    // of Einstellung.
    Druckerstart().Start = start;
    Druckereinstellungen_zuruecksetzen(*d);
    EXPECT_EQ(d->Gueltig, 1);
    for (const Druckereinstellung_Typ& e : d->Einstellung) ASSERT_EQ(std::memcmp(&e, &start, sizeof e), 0);
    // RecNrAkt and the gap bytes keep the fill pattern, so the reset writes only Gueltig and the
    // settings sections.
    EXPECT_EQ(d->RecNrAkt, 0x5A5A) << "the header stays";
    EXPECT_EQ(d->Luecke_2332[0], 0x5A);
}

}  // namespace
}  // namespace bw
