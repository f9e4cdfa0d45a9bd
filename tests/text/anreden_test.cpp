/*
 * Tests the fixed lists of salutations, letter salutations and titles, their lookup by number with
 * an ok flag, and the status codes' names and colours, including the RGB and BGR packing of a
 * colour.
 */
#include <gtest/gtest.h>

#include "text/anreden.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

TEST(Anreden, ListenGroessenUndEintraege) {
    const QStringList anreden = Anrede_Liste();
    EXPECT_EQ(anreden, (QStringList{QString(), u"Herr"_s, u"Frau"_s, u"Firma"_s, u"Familie"_s,
                                    u"Herr u. Frau"_s, u"Frau u. Herr"_s, u"Eheleute"_s}));

    const QStringList brief = BriefAnrede_Liste();
    ASSERT_EQ(brief.size(), 13);
    EXPECT_EQ(brief[1], u"Herrn"_s);
    EXPECT_EQ(brief[6], u"Frau u. Herrn"_s);
    EXPECT_EQ(brief[8], u"--"_s);
    EXPECT_EQ(brief[9], u"--"_s);
    EXPECT_EQ(brief[10], u"Sozietät"_s);
    EXPECT_EQ(brief[12], u"Gemeinschaftspraxis"_s);

    const QStringList titel = Titel_Liste();
    ASSERT_EQ(titel.size(), 21);
    EXPECT_EQ(titel[0], QString());
    EXPECT_EQ(titel[6], u"Prof. Dr. Dr."_s);
    EXPECT_EQ(titel[10], u"Dr.-Ing."_s);
    EXPECT_EQ(titel[13], u"Dipl.-Ing."_s);
    for (int i = 14; i <= 19; ++i) EXPECT_EQ(titel[i], u"--"_s) << i;
    EXPECT_EQ(titel[20], u"Pastor"_s);
}

// Anrede_Liste has 8 entries (0 to 7), so 8 and 9 are out of range and give an empty text with ok
// false; 0 is the empty first entry and gives ok true, so an empty text alone does not signal
// failure.
TEST(Anreden, NummerAusserhalbDerListe) {
    bool ok = true;
    EXPECT_EQ(Anrede_Text(9, &ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(Anrede_Text(8, &ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(BriefAnrede_Text(13, &ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(Titel_Text(21, &ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(Titel_Text(-1, &ok), QString());
    EXPECT_FALSE(ok);
    EXPECT_EQ(Anrede_Text(0, &ok), QString());
    EXPECT_TRUE(ok);
}

// Codes 12, -1 and 255 lie outside 0 to 11 and fall back to an empty name and the colour 16,16,16.
TEST(Statusfarben, NamenUndFarben) {
    const struct {
        int code;
        const char16_t* name;
        Farbe farbe;
    } faelle[] = {
        {0, u"gebucht", {255, 255, 0}},
        {1, u"reserviert", {0, 255, 255}},
        {2, u"storniert", {255, 119, 221}},
        {3, u"frei", {255, 251, 240}},
        {4, u"Anreise", {192, 192, 192}},
        {5, u"z.B. ungeklärt", {0, 255, 0}},
        {6, u"Sonderfall A", {255, 223, 170}},
        {7, u"Sonderfall W", {255, 191, 85}},
        {8, u"Warnung!", {255, 0, 0}},
        {9, u"Abreise", {192, 192, 192}},
        {10, u"Anreise", {192, 192, 192}},
        {11, u"Abreise", {192, 192, 192}},
        {12, u"", {16, 16, 16}},
        {-1, u"", {16, 16, 16}},
        {255, u"", {16, 16, 16}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(Status_Name(f.code), QString::fromUtf16(f.name));
        EXPECT_EQ(Status_Farbe(f.code), f.farbe);
    }
    // Status 2 is 255,119,221, packed as 0xFF77DD with red in the high byte, or as 0xDD77FF in BGR
    // order with blue high; aus_rgb and aus_bgr each unpack their form back to the same colour.
    EXPECT_EQ(Status_Farbe(2).rgb(), 0xFF77DDu);
    EXPECT_EQ(Status_Farbe(2).bgr(), 0xDD77FFu);
    EXPECT_EQ(Farbe::aus_bgr(0xDD77FF), Status_Farbe(2));
    EXPECT_EQ(Farbe::aus_rgb(0xFF77DD), Status_Farbe(2));
}

}  // namespace
}  // namespace bw
