/*
 * Checks the fixed info texts: the list of helper programs and its order, the version text, the
 * width of each guide line, the German names of the standard colours with a hex fallback, and the
 * four printer panel texts built from an Aufzeichnender_Drucker.
 */
#include "app/info_texte.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace bw {
namespace {

TEST(InfoTexte, ProgrammlisteInDerVorgegebenenFolge) {
    const QStringList liste = Programmliste();
    // Only some of the eleven lines are checked, by start or end, so padding between a name and
    // its description may change.
    ASSERT_EQ(liste.size(), 11);
    EXPECT_EQ(liste[0], u"        Hilfsprogramme:"_s);
    EXPECT_TRUE(liste[1].startsWith(u"==="_s));
    EXPECT_TRUE(liste[2].startsWith(u"Verlaufsleser"_s) && liste[2].endsWith(u"Protokollausgabe"_s));
    EXPECT_TRUE(liste[5].startsWith(u"Umsetzer"_s) && liste[5].endsWith(u"Datenkonvertierung"_s));
    EXPECT_EQ(liste[6], u"         für spezielle Upgrades"_s);
    EXPECT_TRUE(liste[8].startsWith(u"Einleser"_s) && liste[8].endsWith(u"Datenimport"_s));
    EXPECT_TRUE(liste[9].endsWith(u"aus Fremdprogrammen"_s));
    EXPECT_TRUE(liste[10].startsWith(u"___"_s));
    EXPECT_EQ(Versionstext(), u"Version: 5.6.06 (Beta) "_s);
    // The memo shows the guide line by line; a line fits the printed text area at 10 points.
    for (const QString& zeile : Nutzungsbedingungen_und_Kurzanleitung())
        EXPECT_LE(zeile.size(), 95) << zeile.toStdString();
}

// Colours are stored with red in the low byte: 0x0000FF is Rot and 0xFF0000 is Blau. Any other
// value becomes $ with eight hex digits, so 0x000001 gives $00000001 and a set high byte is kept.
TEST(InfoTexte, DeutscheFarbnamenDerStandardfarbenSonstHexText) {
    const struct {
        Systemfarbe farbe;
        const char* name;
    } faelle[] = {
        {0x000000, "Schwarz"},   {0x000080, "Kastanienbraun"}, {0x008000, "Grün"},
        {0x008080, "Olivgrün"},  {0x800000, "Marineblau"},     {0x800080, "Purpur"},
        {0x808000, "Blaugrün"},  {0x808080, "Grau"},           {0xC0C0C0, "Silber"},
        {0x0000FF, "Rot"},       {0x00FF00, "Hellgrün"},       {0x00FFFF, "Gelb"},
        {0xFF0000, "Blau"},      {0xFF00FF, "Magenta"},        {0xFFFF00, "Türkis"},
        {0xFFFFFF, "Weiß"},      {0x00123456, "$00123456"},    {0x00A0B0C0, "$00A0B0C0"},
        {0x000001, "$00000001"}, {0xFF000000, "$FF000000"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Farbname(f.farbe), QString::fromUtf8(f.name));
    }
}

TEST(InfoTexte, DruckerpanelZeigtDruckerSchriftFarbeUndGroesse) {
    Aufzeichnender_Drucker drucker(600, {u"Laser"_s, u"PDF"_s});
    // Index 1 picks the second name, PDF, which the panel must show.
    drucker.Drucker_waehlen(1);
    Druckerschrift s;
    s.name = u"Courier New"_s;
    s.groesse = 12;
    s.farbe = 0x000080;
    drucker.Schrift_setzen(s);
    Druckerinfo_Texte t = Druckerinfo(drucker);
    EXPECT_EQ(t.drucker, u"Drucker: PDF"_s);
    EXPECT_EQ(t.schrift, u"Schrift: Courier New"_s);
    EXPECT_EQ(t.farbe, u"Farbe: Kastanienbraun"_s);
    EXPECT_EQ(t.groesse, u"Size: 12"_s);

    // Without any printer there is no name to show.
    t = Druckerinfo(Aufzeichnender_Drucker(600, {}));
    EXPECT_EQ(t.drucker, u"Drucker: >>> keiner <<<"_s);
    EXPECT_EQ(t.farbe, u"Farbe: Schwarz"_s);
}

}  // namespace
}  // namespace bw
