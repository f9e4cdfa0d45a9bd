/*
 * Checks the default settings record byte by byte. The fixture first fills a fresh record with a
 * fill byte, then lets Standardvorgaben_setzen write the defaults at a fixed time. It reads words,
 * doubles and length-prefixed texts at fixed offsets of the raw record, the way a file holds them.
 * Each test covers one area: rates and texts, gaps that must be zero, file sets, serial-letter
 * groups, variable names and spa-tax years, so a layout change fails at a named offset. A last
 * test does the same for Adressen_Standardwerte on the address geometry record.
 */
#include "app/standardvorgaben.h"
#include "printing/adressen.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// The settings record read back as the bytes of the file.
class StandardvorgabenTest : public ::testing::Test {
protected:
    // Compared with EXPECT_EQ after a round trip through the record, so it must be exact in
    // binary. The fraction 0.4375 is 7/16, so it is.
    static constexpr double jetzt = 46188.4375;  // 15.06.2026 10:30

    void SetUp() override {
        // On the heap because the record is large: the reserve checked below ends at offset 23912.
        s_ = std::make_unique<System_File_Rec_Typ>();
        // Stale bytes everywhere: the reset must not leave any of them behind.
        std::memset(static_cast<void*>(s_.get()), 0xAB, sizeof(System_File_Rec_Typ));
        // The fill has to come first. On zeroed memory every nullbytes check would pass even if
        // the reset wrote nothing there.
        Standardvorgaben_setzen(*s_, jetzt);
        // Points into s_ and stays valid while s_ lives; reading the record through unsigned char
        // is allowed for any object.
        b_ = reinterpret_cast<const unsigned char*>(s_.get());
    }

    unsigned byte(int off) const { return b_[off]; }
    // Little-endian regardless of host: bytes 0x0E, 0x00 at 6794 give 14.
    unsigned word(int off) const { return b_[off] | (b_[off + 1] << 8); }
    double real(int off) const {
        quint64 bits = 0;
        // Walks from the highest byte down, so the byte at off ends up lowest in bits. The memcpy
        // then gives the stored little-endian double on any host.
        for (int i = 7; i >= 0; --i) bits = (bits << 8) | b_[off + i];
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // A stored text as its Windows-1252 bytes (length byte, then the characters).
    QByteArray text(int off) const {
        // The first byte is the length and the characters follow it. At 23384 the length byte 15
        // yields the 15 bytes "Lunt-2019 Test-". The field's capacity is not checked here.
        return QByteArray(reinterpret_cast<const char*>(b_ + off + 1), static_cast<qsizetype>(b_[off]));
    }
    // Turns ä, ö, ü and ß into one byte each, the same bytes Windows-1252 uses for them.
    static QByteArray ansi(const QString& s) { return s.toLatin1(); }
    // A length of zero yields true.
    bool nullbytes(int off, int len) const {
        for (int i = 0; i < len; ++i)
            if (b_[off + i] != 0) return false;
        return true;
    }

    std::unique_ptr<System_File_Rec_Typ> s_;
    const unsigned char* b_ = nullptr;
};

TEST_F(StandardvorgabenTest, RatesPaymentPlanAndTexts) {
    // The payment-plan bytes and words start at 6792. The settings file check in the window tests
    // reads 6792 as AnZ1_Proz, 6796 as AnZ2_Tage and 6798 as RestZ_Tage.
    EXPECT_EQ(byte(6792), 20u);
    EXPECT_EQ(byte(6793), 0u);
    EXPECT_EQ(word(6794), 14u);
    EXPECT_EQ(word(6796), 0u);
    EXPECT_EQ(word(6798), 28u);

    struct Satz {
        int off;
        double wert;
    };
    // Seven doubles 8 bytes apart, from 6800 to 6848. The last one ends at 6856, where the report
    // directory text begins.
    for (const Satz& c : {Satz{6800, 7.0}, Satz{6808, 19.0}, Satz{6816, 12.5}, Satz{6824, 19.0},
                          Satz{6832, 24.0}, Satz{6840, 100.0}, Satz{6848, 4.59}}) {
        SCOPED_TRACE(c.off);
        EXPECT_EQ(real(c.off), c.wert);
    }

    EXPECT_EQ(text(23384), "Lunt-2019 Test-");
    EXPECT_EQ(text(23822), "Zusatz A");
    EXPECT_EQ(text(23838), "Zusatz B");
    EXPECT_EQ(byte(23854), 0u);        // Zulassen_1
    EXPECT_EQ(byte(23855), 0u);        // Zulassen_2
    EXPECT_EQ(byte(23816), 1u);        // printer settings: load
    EXPECT_EQ(byte(23817), 1u);        // printer settings: save
    EXPECT_TRUE(nullbytes(23818, 3));  // reserved switches
    EXPECT_EQ(byte(23821), 0u);        // record cards not allowed
}

TEST_F(StandardvorgabenTest, LeavesNoStaleBytes) {
    struct Bereich {
        const char* was;
        int off;
        int len;
    };
    // Offsets follow the record layout: nine stored file sets of 672 bytes from 744, 165 variable
    // names of 19 bytes from 7824, and ten spa-tax years of 912 bytes from 14264. For example,
    // sets 4..9 start at 744+3*672=2760 and span 4032 bytes, and names 157..165 start at
    // 7824+156*19=10788 and span 171 bytes.
    const Bereich bereiche[] = {
        {"head up to the file set in use", 0, 64},
        {"gap after AktIndex", 737, 7},
        {"stored file sets 4..9", 744 + 3 * 672, 6 * 672},
        {"gap of a file set", 64 + 666, 6},
        {"variable names 157..165", 7824 + 156 * 19, 9 * 19},
        {"gap before the spa tax", 14255, 1},
        {"gap after AktJahrIndex", 14257, 7},
        {"spa-tax sections 4..9 of 2014", 14264 + 192 + 3 * 80, 6 * 80},
        {"spa-tax years 7..10", 14264 + 6 * 912, 4 * 912},
        {"address geometry (not confirmed)", 23416, 400},
        {"reserve", 23856, 56},
    };
    // Every listed range must have been overwritten with zeros, not left holding the fill byte.
    for (const Bereich& r : bereiche) {
        SCOPED_TRACE(r.was);
        EXPECT_TRUE(nullbytes(r.off, r.len));
    }
    // Unused characters behind a text: report directory, a file name, a variable name, a group text.
    const Bereich texte[] = {{"report directory", 6856, 255},
                             {"apartment directory", 64 + 24, 182},
                             {"variable name 1", 7824, 18},
                             {"spa-tax group text 2014 C", 14264 + 5 + 52, 25}};
    // Each text has capacity t.len after its length byte, and only the part past the written
    // characters must be zero. The report directory holds 33 characters, so the check covers
    // 6856+34 up to 6856+255, which is 222 bytes.
    for (const Bereich& t : texte) {
        SCOPED_TRACE(t.was);
        // A zero length would turn the tail check into a check of the whole field. The assert
        // makes sure a text was actually written there.
        ASSERT_GT(byte(t.off), 0u);
        EXPECT_TRUE(
            nullbytes(t.off + 1 + static_cast<int>(byte(t.off)), t.len - static_cast<int>(byte(t.off))));
    }
}

TEST_F(StandardvorgabenTest, FileSets) {
    struct Satz {
        const char* was;
        int off;
        QString daten;
    };
    const Satz saetze[] = {
        {"in use", 64, u"C:\\Belegwerk_Files\\Daten"_s},
        {"set 1", 744, u"C:\\Belegwerk_Files\\Daten"_s},
        {"set 2", 744 + 672, u"C:\\Belegwerk_Files\\Daten_Beispiele"_s},
        {"set 3", 744 + 2 * 672, u"C:\\Test_Belegwerk_Files\\Daten_Beispiele"_s},
    };
    // The set in use at 64 and the stored sets 1..3 share one layout: three doubles, then texts at
    // +24, +207, +390, +573, +604 and +635.
    for (const Satz& c : saetze) {
        SCOPED_TRACE(c.was);
        EXPECT_EQ(real(c.off + 0), jetzt);
        EXPECT_EQ(real(c.off + 8), jetzt);
        EXPECT_EQ(real(c.off + 16), jetzt);
        EXPECT_EQ(text(c.off + 24), ansi(c.daten));
        EXPECT_EQ(text(c.off + 207), ansi(c.daten));
        EXPECT_EQ(text(c.off + 390), "C:\\Belegwerk_Files\\System");
        EXPECT_EQ(text(c.off + 573), "BFewoFile");
        EXPECT_EQ(text(c.off + 604), "BKundenFile");
        EXPECT_EQ(text(c.off + 635), "BSysFile");
    }
    // 1 selects stored set 1, whose data directory matches the set in use.
    EXPECT_EQ(byte(736), 1u);  // AktIndex
}

// The 16 groups: name, report file and selected variable slots.
TEST_F(StandardvorgabenTest, SerialLetterGroups) {
    EXPECT_EQ(text(6856), "C:\\Belegwerk_Files\\Seriendateien\\");
    EXPECT_EQ(byte(7768), 1u);   // header line written
    EXPECT_EQ(text(7769), "");   // start sequence as written
    EXPECT_EQ(text(7778), ";");  // separator as written
    EXPECT_EQ(text(7787), "");   // end sequence as written
    EXPECT_EQ(text(7796), "");   // start sequence as typed
    EXPECT_EQ(text(7805), ";");  // separator as typed
    EXPECT_EQ(text(7814), "");   // end sequence as typed
    EXPECT_EQ(byte(7823), 1u);   // group 1 in use

    struct Gruppe {
        QString name;
        QString datei;
        int anzahl;
        QString auswahl;  // slot ranges
    };
    const Gruppe gruppen[16] = {
        {u"An- und Abreise"_s, u"AnAbreisedaten.csv"_s, 9, u"2,33,35-36,40-41,48-50"_s},
        {u"Rechnungsdaten"_s, u"Rechnungsdaten.csv"_s, 82,
         u"1-2,5-6,10-40,48-50,52-55,59-60,72-82,84-85,87-88,90-101,146-156"_s},
        {u"Zahlungsübersicht"_s, u"Zahlungesuebersicht.csv"_s, 22,
         u"2,36,48-50,54-55,72-81,83-84,86-87,89"_s},
        {u"Gästeliste"_s, u"Gaesteliste.csv"_s, 11, u"2,33,35-36,39-41,48-50,89"_s},
        {u"Umsatzsteuer-Anmeldung"_s, u"Umsatzsteuer_Anmeldung.csv"_s, 16, u"2,35-36,48,50,54,146-155"_s},
        {u"Adressenliste"_s, u"Adressenlisten.csv"_s, 10, u"32-40,43"_s},
        {u"offene Zahlungen - Formel"_s, u"InfoDatei_7.csv"_s, 14,
         u"2,36,48-49,54,56,79-81,83-84,86-87,89"_s},
        {u"Gaesteverzeichnis"_s, u"Gaesteverzeichnis.csv"_s, 19, u"1,35-36,39-40,48-50,59-61,65-71,79"_s},
        {u"Agentur-Abrechnungen"_s, u"AgenturAbrechnung.csv"_s, 14, u"2,35-36,40,48-49,72-79"_s},
        {u"freie Vorlage A"_s, u"Frei_Vorlage_A.csv"_s, 0, {}},
        {u"freie Vorlage B"_s, u"Frei_Vorlage_B.csv"_s, 0, {}},
        {u"freie Vorlage C"_s, u"Frei_Vorlage_C.csv"_s, 0, {}},
        {u"freie Vorlage D"_s, u"Frei_Vorlage_D.csv"_s, 0, {}},
        {u"freie Vorlage E"_s, u"Frei_Vorlage_E.csv"_s, 0, {}},
        {u"freie Vorlage F"_s, u"Frei_Vorlage_F.csv"_s, 87, u"1-2,32-105,146-156"_s},
        {u"freie Vorlage G"_s, u"Frei_Vorlage_G.csv"_s, 116, u"1-105,146-156"_s},
    };
    for (int g = 1; g <= 16; ++g) {
        const Gruppe& c = gruppen[g - 1];
        SCOPED_TRACE(g);
        // 6856+967 is 7823, the group-1-in-use byte. The next 3136 bytes are that byte plus 165
        // names of 19 bytes, so group 1 starts at 10959. Each group is 206 bytes: a 41-byte name,
        // then 165 one-byte slot flags.
        const int gr = 6856 + 967 + 3136 + (g - 1) * 206;
        EXPECT_EQ(text(gr), ansi(c.name));
        // The 16 file names of 41 bytes follow the 256-byte report directory field.
        EXPECT_EQ(text(6856 + 256 + (g - 1) * 41), ansi(c.datei));

        std::set<int> erwartet;
        // Expands the range list. "35-36" splits into 35 and 36 and inserts both; "2" has first
        // equal to last and inserts only 2. Group 1 gives 1+1+2+2+3 = 9 slots.
        for (const QString& teil : c.auswahl.split(u',', Qt::SkipEmptyParts)) {
            const QStringList grenzen = teil.split(u'-');
            for (int v = grenzen.first().toInt(); v <= grenzen.last().toInt(); ++v) erwartet.insert(v);
        }
        // Checks the table's own count against its ranges, so a typo in the expected data fails
        // here and not as a slot mismatch.
        ASSERT_EQ(static_cast<int>(erwartet.size()), c.anzahl);
        for (int v = 1; v <= 165; ++v) {
            // Each of the 165 slots must be 1 exactly when it is in the group's ranges, and 0
            // otherwise.
            const unsigned flag = byte(gr + 41 + v - 1);
            ASSERT_EQ(flag, erwartet.count(v) ? 1u : 0u) << "slot " << v;
        }
    }
}

TEST_F(StandardvorgabenTest, VariableNames) {
    struct Name {
        int v;
        const char* name;
    };
    const Name namen[] = {
        {1, "Fewo_Haus"},     {9, "ReNrVorg"},     {31, "E_IBAN"},
        {34, "Brief_Anr"},    {43, "keine_Mails"}, {47, "NameMieter_2"},
        {51, "K_Status"},     {58, "K_GebDatum"},  {70, "d_Jahresk_frei"},
        {89, "Rest_Eing"},    {90, "Ber_1_Name"},  {96, "Ber_2_EPreis"},
        {105, "Ber_4_Summe"}, {106, "S1_Name"},    {129, "S5_D_1te"},
        {130, "S5_Preis"},    {145, "S8_Preis"},   {146, "M_Satz"},
        {156, "S_netto"},     {157, ""},           {165, ""},
    };
    for (const Name& c : namen) {
        SCOPED_TRACE(c.v);
        // Names sit in 19-byte slots, so name 157 starts at 10788. Slots 157 and 165 stay empty.
        EXPECT_EQ(text(7824 + (c.v - 1) * 19), c.name);
    }
}

TEST_F(StandardvorgabenTest, SpaTaxYears) {
    EXPECT_EQ(byte(14256), 5u);  // AktJahrIndex

    struct Jahr {
        int j;
        const char* jahr;
        QString gruppen[7];
        double beitrag[3][7];
    };
    const QString erw = u"Erwachsener Normalbeitr."_s;
    const Jahr jahre[] = {
        {1,
         "2014",
         {erw, u"Kind Normalbeitrag"_s, u"===="_s, u"===="_s, u"===="_s, u"===="_s, u"===="_s},
         {{2.10, 0.40, 0, 0, 0, 0, 0}, {3.20, 0.80, 0, 0, 0, 0, 0}, {2.10, 0.40, 0, 0, 0, 0, 0}}},
        {2,
         "2015",
         {erw, u"Kind Normalbeitrag"_s, u"----"_s, u"----"_s, u"----"_s, u"----"_s, u"----"_s},
         {{2.10, 0.40, 0, 0, 0, 0, 0}, {3.20, 0.80, 0, 0, 0, 0, 0}, {2.10, 0.40, 0, 0, 0, 0, 0}}},
        {4,
         "2017",
         {erw, u"Kind Normalbeitrag"_s, u"Erw. ab 80% Schwerbehind."_s, u"----"_s,
          u"Schüler, Student usw. "_s, u"----"_s, u"----"_s},
         {{2.30, 0.40, 1.96, 0, 0.40, 0, 0},
          {3.50, 0.80, 2.98, 0, 0.80, 0, 0},
          {2.30, 0.40, 1.96, 0, 0.40, 0, 0}}},
        {6,
         "2019",
         {erw, u"Kind 12-18 Jahre Normalb."_s, u"Erw. (80% Schwerb.) 85%"_s, u"Kind (80% Schwerb.) 85%"_s,
          u"Student usw. Beitrag 85%"_s, u"Sozial. SGB Beitrag 50% "_s, u"===="_s},
         {{2.30, 0.40, 1.955, 0.34, 1.955, 1.15, 0},
          {3.50, 0.80, 2.975, 0.68, 2.975, 1.75, 0},
          {2.30, 0.40, 1.955, 0.34, 1.955, 1.15, 0}}},
    };
    const char* von[3] = {"01.01.", "01.05.", "01.11."};
    const char* bis[3] = {"30.04.", "31.10.", "31.12."};
    for (const Jahr& c : jahre) {
        SCOPED_TRACE(c.jahr);
        // Year j starts at 14264+(j-1)*912; j=6 gives 18824. The ten years end at 23384, where the
        // invoice-name text starts.
        const int jr = 14256 + 8 + (c.j - 1) * 912;
        EXPECT_EQ(text(jr), c.jahr);
        // Seven group texts of 26 bytes each follow the 5-byte year text.
        for (int g = 0; g < 7; ++g) EXPECT_EQ(text(jr + 5 + 26 * g), ansi(c.gruppen[g])) << "group " << g;
        for (int r = 0; r < 3; ++r) {
            // Each of the three sections is 80 bytes: the from-date text at +0, the to-date text
            // at +11, and seven doubles from +24 (24+56 = 80).
            const int ab = jr + 192 + 80 * r;
            EXPECT_EQ(text(ab), QByteArray(von[r]) + c.jahr);
            EXPECT_EQ(text(ab + 11), QByteArray(bis[r]) + c.jahr);
            for (int g = 0; g < 7; ++g)
                EXPECT_EQ(real(ab + 24 + 8 * g), c.beitrag[r][g]) << "section " << r + 1 << " group " << g;
        }
    }
    // The years between are present too; 7..10 are unused (checked as zero bytes elsewhere).
    EXPECT_EQ(text(14264 + 2 * 912), "2016");
    // Years 3 and 5 are checked only by their year text.
    EXPECT_EQ(text(14264 + 4 * 912), "2018");
}

TEST(AdressenStandardwerte, GeometryAndSwitches) {
    Adr__MassAngaben_Rec_Typ a;
    // The fill byte shows which bytes Adressen_Standardwerte leaves untouched.
    std::memset(static_cast<void*>(&a), 0xAB, sizeof a);
    Adressen_Standardwerte(a);
    const auto* b = reinterpret_cast<const unsigned char*>(&a);
    auto text = [&](int off) {
        return QByteArray(reinterpret_cast<const char*>(b + off + 1), static_cast<qsizetype>(b[off]));
    };
    // Unlike the fixture's real(), this reads the double in the host's byte order.
    auto real = [&](int off) {
        double d;
        std::memcpy(&d, b + off, sizeof d);
        return d;
    };
    auto word = [&](int off) { return static_cast<unsigned>(b[off] | (b[off + 1] << 8)); };

    EXPECT_EQ(text(0), u"Absendername, Straße 123, Plz Ort"_s.toLatin1());
    EXPECT_EQ(text(81), "Einschreiben");
    EXPECT_EQ(text(132), u"Zeile 6:   z. B. für Labelausgaben"_s.toLatin1());
    EXPECT_EQ(text(193), u"Zeile 5:   z. B. für Labelausgaben"_s.toLatin1());

    struct Laenge {
        int off;
        double mm;
    };
    for (const Laenge& c :
         {Laenge{256, 25.1}, Laenge{264, 45.1}, Laenge{272, 6.0}, Laenge{280, 2.5}, Laenge{288, 8.0},
          Laenge{296, 1.05}, Laenge{304, 1.0}, Laenge{312, 10.4}, Laenge{320, 5.0}, Laenge{328, 3.0}}) {
        SCOPED_TRACE(c.off);
        EXPECT_EQ(real(c.off), c.mm);
    }
    // Eleven little-endian words, 2 bytes apart, from 336 to 356.
    const unsigned words[] = {3, 8, 1, 0, 7, 9, 10, 10, 10, 10, 110};  // 336..356
    for (int i = 0; i < 11; ++i) EXPECT_EQ(word(336 + 2 * i), words[i]) << "offset " << 336 + 2 * i;
    // Bytes 358 to 371, between the words and the switches, must be zero.
    for (int off = 358; off < 372; ++off) EXPECT_EQ(b[off], 0u) << "offset " << off;
    const unsigned schalter[15] = {1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0};
    // Fifteen one-byte switches from 372 to 386.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(b[372 + i], schalter[i]) << "switch " << i + 1;
    // These bytes lie between fields; none may keep the fill byte.
    for (int off : {254, 255, 387, 388, 389, 390, 391}) EXPECT_EQ(b[off], 0u) << "gap " << off;
}

}  // namespace
}  // namespace bw
