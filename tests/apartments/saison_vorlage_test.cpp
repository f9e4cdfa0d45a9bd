/*
 * Tests the season template, a grid of string rows whose row 0 is the header. The tests cover
 * replacing text in the name column of the data rows, shifting the year of the date columns, and
 * moving all data rows down or up by one. Each operation works on the template in place, and none
 * touches row 0. Mit_Kopf and Voll build a header-only and a completely filled template as
 * starting points.
 */
#include "apartments/saison_vorlage.h"
#include "apartments/vorlage_hilfen.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using Zeile = test::Vorlagenzeile;
using test::Z;

// Header only; the tests compare row 0 against it to show that operations leave the header alone.
Saisonvorlage Mit_Kopf() {
    Saisonvorlage v;
    v[0] = Z("Zeitraum", "vom", "bis zum", "Preis");
    return v;
}

// A full table: every row 1..14 holds a distinct name.
Saisonvorlage Voll() {
    // Distinct names let the shift tests check exactly where each row ended up.
    Saisonvorlage v = Mit_Kopf();
    for (int r = 1; r < Vorlage_Zeilen; ++r) v[r][0] = QStringLiteral("Saison %1").arg(r);
    return v;
}

TEST(Saisonvorlage, HauptsaisonWirdInsNaechsteJahrUebertragen) {
    Saisonvorlage v = Mit_Kopf();
    v[3] = Z("Hauptsaison 2024", "01.07.2024", "01.09.2024", "95,00");

    // Replacing the year in the names and stepping the dates by +1 carries a row into the next
    // year, while the price column stays as it was.
    Vorlage_ersetzen(v, QStringLiteral("2024"), QStringLiteral("2025"));
    Vorlage_Jahr_aendern(v, +1);

    EXPECT_EQ(v[3], Z("Hauptsaison 2025", "01.07.2025", "01.09.2025", "95,00"));
    EXPECT_EQ(v[0], Mit_Kopf()[0]);
}

TEST(Saisonvorlage, ErsetzenNurErsteFundstelleDerNamensspalteInDatenzeilen) {
    Saisonvorlage v;
    v[0] = Z("Saison 2024", "", "", "");
    v[1] = Z("2024 bis 2024", "2024", "", "2024");
    v[2] = Z("Nebensaison", "", "", "");
    v[7] = Z("saison 2024 Saison 2024", "", "", "");
    v[14] = Z("Ende Saison 2024", "", "", "");

    // Replacement works only on column 0 of rows 1..14, changes just the first occurrence and is
    // case-sensitive. With an empty replacement, "2024 bis 2024" becomes " bis 2024".
    Vorlage_ersetzen(v, QStringLiteral("Saison 2024"), QStringLiteral("S."));
    Vorlage_ersetzen(v, QStringLiteral("2024"), QString());

    EXPECT_EQ(v[0], Z("Saison 2024", "", "", "")) << "header row stays";
    EXPECT_EQ(v[1], Z(" bis 2024", "2024", "", "2024")) << "first occurrence, column 0 only";
    EXPECT_EQ(v[2], Z("Nebensaison", "", "", ""));
    EXPECT_EQ(v[7], Z("saison  S.", "", "", "")) << "case-sensitive";
    EXPECT_EQ(v[14], Z("Ende S.", "", "", "")) << "last data row is included";
}

TEST(Saisonvorlage, ErsetzenMitLeeremSuchtextTutNichts) {
    Saisonvorlage v = Voll();
    v[5][0] = QString();
    const Saisonvorlage vorher = v;
    // An empty search text changes nothing, empty cells included.
    Vorlage_ersetzen(v, QString(), QStringLiteral("X"));
    EXPECT_EQ(v, vorher);
}

TEST(Saisonvorlage, JahrAendernNurBeiZehnZeichenMitJahresziffern) {
    // Only columns 1 and 2 of data rows change, and only when a cell has exactly ten characters
    // and its last four are ASCII digits; those four are read as the year and replaced by year ±
    // 1. Short years, missing zeros, extra spaces, signs and non-ASCII digits all leave the cell
    // alone.
    struct Fall {
        const char* name;
        const char* zelle;
        int richtung;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"hoch", "01.07.2024", +1, "01.07.2025"},
        {"runter", "01.01.2025", -1, "01.01.2024"},
        {"Jahrhundertwechsel", "31.12.1999", +1, "31.12.2000"},
        {"nur die Jahresstellen zaehlen", "xx-yy-2024", +1, "xx-yy-2025"},
        {"kurzes Jahr", "01.07.24", +1, "01.07.24"},
        {"ohne fuehrende Nullen", "1.7.2024", +1, "1.7.2024"},
        {"elf Zeichen", "01.07.2024 ", +1, "01.07.2024 "},
        {"Buchstabe im Jahr", "01.07.20a4", +1, "01.07.20a4"},
        {"Vorzeichen im Jahr", "01.07.+202", +1, "01.07.+202"},
        {"Leerzeichen im Jahr", "01.07. 202", +1, "01.07. 202"},
        {"arabisch-indische Ziffern", "01.07.\u0662\u0660\u0662\u0664", +1, "01.07.\u0662\u0660\u0662\u0664"},
        {"leer", "", +1, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Saisonvorlage v;
        for (int r = 0; r < Vorlage_Zeilen; ++r)
            for (int c = 0; c < Vorlage_Spalten; ++c) v[r][c] = QString::fromUtf8(f.zelle);
        Vorlage_Jahr_aendern(v, f.richtung);
        const QString zelle = QString::fromUtf8(f.zelle);
        const QString erwartet = QString::fromUtf8(f.erwartet);
        for (int r = 0; r < Vorlage_Zeilen; ++r) {
            SCOPED_TRACE(r);
            const bool daten = r >= 1;
            EXPECT_EQ(v[r][0], zelle);
            EXPECT_EQ(v[r][1], daten ? erwartet : zelle);
            EXPECT_EQ(v[r][2], daten ? erwartet : zelle);
            EXPECT_EQ(v[r][3], zelle);
        }
    }
}

TEST(Saisonvorlage, ZeilenRunterNurMitFreierLetzterZeile) {
    // Any filled cell of row 14 blocks the shift.
    for (int c = 0; c < Vorlage_Spalten; ++c) {
        SCOPED_TRACE(c);
        Saisonvorlage v = Voll();
        v[14] = {};
        v[14][c] = QStringLiteral("x");
        const Saisonvorlage vorher = v;
        EXPECT_FALSE(Vorlage_Zeilen_runter(v));
        EXPECT_EQ(v, vorher);
    }

    Saisonvorlage v = Voll();
    v[13] = Z("Silvester", "27.12.2024", "02.01.2025", "120,00");
    v[14] = {};
    // Each data row moves one down, row 1 becomes empty and row 13 lands in row 14.
    ASSERT_TRUE(Vorlage_Zeilen_runter(v));
    EXPECT_EQ(v[0], Mit_Kopf()[0]);
    EXPECT_EQ(v[1], Zeile{});
    for (int r = 2; r <= 13; ++r) EXPECT_EQ(v[r][0], QStringLiteral("Saison %1").arg(r - 1));
    EXPECT_EQ(v[14], Z("Silvester", "27.12.2024", "02.01.2025", "120,00"));

    // Now row 14 is in use: another shift does nothing.
    const Saisonvorlage voll = v;
    EXPECT_FALSE(Vorlage_Zeilen_runter(v));
    EXPECT_EQ(v, voll);
}

TEST(Saisonvorlage, ZeilenHochNurMitFreierErsterZeile) {
    // Shifting up needs a fully empty row 1. Row 2 moves to row 1 and row 14 is left empty.
    for (int c = 0; c < Vorlage_Spalten; ++c) {
        SCOPED_TRACE(c);
        Saisonvorlage v = Voll();
        v[1] = {};
        v[1][c] = QStringLiteral("x");
        const Saisonvorlage vorher = v;
        EXPECT_FALSE(Vorlage_Zeilen_hoch(v));
        EXPECT_EQ(v, vorher);
    }

    Saisonvorlage v = Voll();
    v[1] = {};
    v[2] = Z("Vorsaison", "01.04.2024", "01.07.2024", "70,00");
    const Saisonvorlage vor_hoch = v;
    ASSERT_TRUE(Vorlage_Zeilen_hoch(v));
    EXPECT_EQ(v[0], Mit_Kopf()[0]);
    EXPECT_EQ(v[1], Z("Vorsaison", "01.04.2024", "01.07.2024", "70,00"));
    for (int r = 2; r <= 13; ++r) EXPECT_EQ(v[r][0], QStringLiteral("Saison %1").arg(r + 1));
    EXPECT_EQ(v[14], Zeile{});

    // Down undoes up.
    ASSERT_TRUE(Vorlage_Zeilen_runter(v));
    EXPECT_EQ(v, vor_hoch);
}

}  // namespace
}  // namespace bw
