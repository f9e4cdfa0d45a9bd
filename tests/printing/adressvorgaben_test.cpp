/*
 * Tests for the text fields of the address print settings. Each numeric field listed by
 * Adr_Zahlenfelder is shown as text by Adr_Feldtext and read back by Adr_Feld_uebernehmen, which
 * returns whether the entry was accepted. A rejected entry leaves the stored value as it was.
 * Adr_Texte_setzen cuts free texts to the length of their field. Every test starts from a record
 * filled by Adressen_Standardwerte.
 */
#include "printing/adressvorgaben.h"

#include <gtest/gtest.h>

#include <cstring>

#include "printing/adressen.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// A fresh record with the standard values, so each case starts from the same known fields.
Adr__MassAngaben_Rec_Typ Standard() {
    Adr__MassAngaben_Rec_Typ v;
    Adressen_Standardwerte(v);
    return v;
}

TEST(Adressvorgaben, JedesFeldZeigtSeinenWertUndNimmtIhnUnveraendertZurueck) {
    const Adr__MassAngaben_Rec_Typ standard = Standard();
    // The field table has 20 entries. Lengths are shown with a comma and two decimals (right
    // margin 1,05); counts and sizes are shown as whole numbers (line factor 110).
    EXPECT_EQ(Adr_Zahlenfelder().size(), 20u);
    EXPECT_EQ(Adr_Feldtext(standard, u"Edit_Etik_R_R"_s), u"1,05"_s);
    EXPECT_EQ(Adr_Feldtext(standard, u"Edit_Brief_R_O"_s), u"45,10"_s);
    EXPECT_EQ(Adr_Feldtext(standard, u"Edit_Anz_Vertikal"_s), u"8"_s);
    EXPECT_EQ(Adr_Feldtext(standard, u"Edit_ZeilenFaktor"_s), u"110"_s);

    // Every field reads and writes its own value: a record of distinct values survives the trip.
    Adr__MassAngaben_Rec_Typ quelle = standard;
    // i gives each field its own value. Lengths become 1000+i plus ",25" and other numbers become
    // 90+i. The start number stays at 7, because it is checked against the label counts.
    int i = 0;
    for (const Adr_Zahlenfeld& f : Adr_Zahlenfelder()) {
        QString text = f.art == Adr_Feldart::Laenge        ? QString::number(1000 + i) + u",25"_s
                       : f.art == Adr_Feldart::Startnummer ? u"7"_s
                                                           : QString::number(90 + i);
        ASSERT_TRUE(Adr_Feld_uebernehmen(quelle, f.name, text)) << f.name.toStdString();
        ++i;
    }
    // No thousands points: the shown text passes the check again.
    EXPECT_EQ(Adr_Feldtext(quelle, u"Edit_Brief_R_L"_s), u"1000,25"_s);
    // The second pass feeds the texts shown for quelle into a standard record. Equal bytes mean
    // every field survived the trip; unequal bytes to the standard show that the first pass
    // changed something.
    Adr__MassAngaben_Rec_Typ ziel = standard;
    for (const Adr_Zahlenfeld& f : Adr_Zahlenfelder()) {
        QString text = Adr_Feldtext(quelle, f.name);
        ASSERT_TRUE(Adr_Feld_uebernehmen(ziel, f.name, text)) << f.name.toStdString();
    }
    EXPECT_EQ(std::memcmp(&ziel, &quelle, sizeof(ziel)), 0);
    EXPECT_NE(std::memcmp(&ziel, &standard, sizeof(ziel)), 0);
}

TEST(Adressvorgaben, UngueltigeEingabenBehaltenDenWert) {
    // Each case gives the field, the entry, whether it is accepted and the field text afterwards.
    // Rejected entries keep the standard value: a point instead of a comma, an empty entry, two
    // commas, zero across, a fraction or 70000 for a count, and start numbers 0 or 25 on a 3 x 8
    // sheet. A line factor of 50 is accepted but raised to 85.
    struct Fall {
        const char16_t* feld;
        const char16_t* eingabe;
        bool gueltig;
        const char16_t* danach;  // the field text afterwards
    } faelle[] = {
        {u"Edit_Etik_R_L", u"7,5", true, u"7,50"},      {u"Edit_Etik_R_L", u" 7 ", true, u"7,00"},
        {u"Edit_Etik_R_L", u",5", true, u"0,50"},       {u"Edit_Etik_R_L", u"7.5", false, u"6,00"},
        {u"Edit_Etik_R_L", u"", false, u"6,00"},        {u"Edit_Etik_R_L", u"1,2,3", false, u"6,00"},
        {u"Edit_Delta_Y", u"x", false, u"3,00"},        {u"Edit_Anz_Horizontal", u"4", true, u"4"},
        {u"Edit_Anz_Horizontal", u"0", false, u"3"},    {u"Edit_Anz_Vertikal", u"2,5", false, u"8"},
        {u"Edit_Anz_Vertikal", u"70000", false, u"8"},  {u"Edit_Etikett_StartNr", u"24", true, u"24"},
        {u"Edit_Etikett_StartNr", u"25", false, u"1"},  {u"Edit_Etikett_StartNr", u"0", false, u"1"},
        {u"Edit_Zeile_3_Anr_Size", u"14", true, u"14"}, {u"Edit_Zeile_3_Anr_Size", u"-2", false, u"10"},
        {u"Edit_ZeilenFaktor", u"50", true, u"85"},     {u"Edit_ZeilenFaktor", u"85", true, u"85"},
        {u"Edit_ZeilenFaktor", u"150", true, u"150"},
    };
    for (const Fall& f : faelle) {
        const QString feld = QString::fromUtf16(f.feld), eingabe = QString::fromUtf16(f.eingabe);
        SCOPED_TRACE((feld + u' ' + eingabe).toStdString());
        Adr__MassAngaben_Rec_Typ v = Standard();
        QString text = eingabe;
        // The entry is passed as a modifiable QString, which lets the call write back a corrected
        // value.
        EXPECT_EQ(Adr_Feld_uebernehmen(v, feld, text), f.gueltig);
        EXPECT_EQ(Adr_Feldtext(v, feld), QString::fromUtf16(f.danach));
        // Only the line factor rewrites the entry.
        EXPECT_EQ(text, feld == u"Edit_ZeilenFaktor"_s ? QString::fromUtf16(f.danach) : eingabe);
    }

    // The start number is checked against the counts taken before it.
    Adr__MassAngaben_Rec_Typ v = Standard();
    // Four rows of three labels give 12 labels, so 13 is too high and 12 is the last valid start.
    QString text = u"4"_s;
    ASSERT_TRUE(Adr_Feld_uebernehmen(v, u"Edit_Anz_Vertikal"_s, text));
    text = u"13"_s;
    EXPECT_FALSE(Adr_Feld_uebernehmen(v, u"Edit_Etikett_StartNr"_s, text));
    text = u"12"_s;
    EXPECT_TRUE(Adr_Feld_uebernehmen(v, u"Edit_Etikett_StartNr"_s, text));
}

TEST(Adressvorgaben, TexteWerdenAufIhreLaengeGekuerzt) {
    Adr__MassAngaben_Rec_Typ v = Standard();
    const QString lang(100, u'x');
    // Each text is 100 characters long, longer than any of the first three fields.
    Adr_Texte_setzen(v, {lang, lang, lang, u"Ort"_s});
    const Adr_Texte t = Adr_Texte_lesen(v);
    EXPECT_EQ(t.Absender.size(), 80);
    EXPECT_EQ(t.KopfZeile.size(), 50);
    EXPECT_EQ(t.Statt_Strasse_plus_Nr.size(), 60);
    EXPECT_EQ(t.Statt_Plz_plus_Ort, u"Ort"_s);
    // The second argument is shown first: 200 and 287 give "[287 X 200] qmm".
    EXPECT_EQ(Druckbereich_Text(200, 287), u"[287 X 200] qmm"_s);
}

}  // namespace
}  // namespace bw
