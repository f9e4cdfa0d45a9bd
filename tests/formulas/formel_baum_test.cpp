/*
 * Tests the search-formula engine for guest records: the variable table and its name lookup, the
 * value each variable reads from a guest and booking slot, text, number, date and yes/no
 * comparisons, the right-to-left joining of chains, and the node tree a checked formula is built
 * into. A fixture writes a two-apartment file, builds the apartment list from it and fills one
 * guest. Each test then either reads values directly through Variablenwert and Werte_vergleichen,
 * or compiles a formula with Init_akt_Formel__fuer_diesen_Suchvorgang and evaluates it for one
 * slot with Datensatz_Formelauswertung.
 */
#include <gtest/gtest.h>

#include <memory>

#include "formulas/formel_baum.h"
#include "formulas/formel_variablen.h"
#include "records/gast_satz.h"
#include "storage/listen.h"
#include "storage/record_file.h"
#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

QString Als_Text(const MultiTyp_Datenrec& w) {
    switch (w.Typ.unicode()) {
        case u'D':
            return QString::number(w.W_Dat, 'g', 17);
        case u'I':
            return QString::number(w.W_Int);
        case u'R':
            return QString::number(w.W_Real, 'g', 17);
        case u'B':
            return w.W_Bool ? u"true"_s : u"false"_s;
        default:
            return w.W_Str;
    }
}

// A guest with a value in every field a variable reads, booked in slot 3 into apartment 77;
// slot 5 is booked into an apartment the list does not know. Today is 15.06.2026.
class Formelauswertung : public testing::Test {
protected:
    // The apartment file gets a header and two records with keys 78 and 77. Slot 3 (key 77)
    // therefore finds the second entry, and slot 5 (key 99) finds none.
    Formelauswertung() : gast(std::make_unique<KundenDaten_Typ>()) {
        QByteArray fewo = test::Fewo_Kopf();
        fewo += test::Fewosatz(1, 78, u"Haus Dünenblick"_s, u"Kranich"_s);
        fewo += test::Fewosatz(2, 77, u"Haus Seeblick"_s, u"Möwe"_s);
        // The file is written at the host path before RecordFile opens it. The list is built while
        // the file is open and the file is closed afterwards, so the tests reach apartments only
        // through listen.
        test::Datei_schreiben(umgebung.host(test::Fewo_Pfad()), fewo);
        RecordFile datei(test::Fewo_Pfad(), Satzgroesse_Fewo);
        EXPECT_TRUE(datei.oeffnen());
        EXPECT_TRUE(listen.Fewo_aufbauen(datei));
        datei.schliessen();

        // Nullen runs first, and every field not set below keeps the value it leaves. The tests
        // expect K2_ZEing and Rest_Eing as 0, and slot 1 with apartment key 0.
        Nullen(*gast);
        AnschriftenRec_Gast_Typ& a = gast->Adr;
        // Anrede 2, Titel 1 and BriefAnrede 10 are list indices; the tests expect them to read as
        // Frau, Dr. and Sozietät.
        a.Anrede = 2;
        a.Titel = 1;
        a.BriefAnrede = 10;
        a.Vorname.setzen(u"Anna"_s);
        a.Name.setzen(u"Müller"_s);
        a.GeburtsDat = 30000;
        a.Strasse.setzen(u"Hauptstraße"_s);
        a.Nr.setzen(u"12a"_s);
        a.PLZ.setzen(u"26160"_s);
        a.Ort.setzen(u"Bad Zwischenahn"_s);
        a.Telefon.setzen(u"04403 123"_s);
        a.Mail.setzen(u"anna@example.de"_s);
        a.Mail_unerw = true;
        a.FreiBerdarf.Feld_1.setzen(u"Zusatz eins"_s);
        a.FreiBerdarf.Feld_2.setzen(u"Zusatz zwei"_s);

        // Slot 3 gets a value in every booking field a variable reads, and the amounts are stored
        // as given, not derived from each other.
        Mietzeit_Typ& m = Buchung(*gast, 3);
        m.Fewo = 77;
        m.Mieter2_Vorn.setzen(u"Bernd"_s);
        m.Mieter2_Name.setzen(u"Meier"_s);
        // Arrival and departure carry day fractions (.5 and .25). A comparison with = against a
        // bare date therefore fails, while >= that date and < the next day hold. The 6.75 days
        // between them are expected to read as 7 nights.
        m.Anreise = 46200.5;
        m.ABreise = 46207.25;
        m.BStatus = 2;
        m.StatusDatum = 46190;
        m.Rechn_Nr.setzen(u"R-2026-17"_s);
        m.RNr_Datum = 46195;
        m.AnmeldeNr.setzen(u"KB 4711"_s);
        m.Bemerkung.setzen(u"Hund"_s);
        // The two arrays pair up by position: the i-th count goes into the i-th field. So Anz_Erw
        // gets 2 and Anz_davon_Sonstige gets 13, matching variables 30 to 42.
        const quint8 anzahlen[] = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        quint8* felder[] = {&m.Anz_Erw,           &m.Anz_Kind,         &m.Anz_Erm,
                            &m.Anz_Gr_D,          &m.Anz_Gr_E,         &m.Anz_Gr_F,
                            &m.Anz_Gr_G,          &m.Anz_Frei,         &m.Anz_davon_Babys,
                            &m.Anz_davon_Kinder,  &m.Anz_davon_Tagung, &m.Anz_davon_Jahresk,
                            &m.Anz_davon_Sonstige};
        for (std::size_t i = 0; i < std::size(felder); ++i) *felder[i] = anzahlen[i];
        m.Rabatt_Prozent = 5.5;
        m.Teilmiete = 700.25;
        m.Diff_1te_Nacht = 30;
        m.Rabatt_EUR = 38.5;
        m.GesMiete = 691.75;
        m.Zuschlag = 20;
        m.Kurbeitr = 14.7;
        m.GesKosten = 726.45;
        m.Zahlung_1 = 200;
        m.ZahlZiel_1 = 46100;
        m.Eingang_1 = 46101;
        m.Zahlung_2 = 300;
        m.ZahlZiel_2 = 46150;
        m.Restzahlung = 226.45;
        m.Ziel_Rest = 46190;

        // Slot 5 points at an apartment key the list lacks, so its apartment texts read as empty
        // rather than failing.
        Buchung(*gast, 5).Fewo = 99;
        Buchung(*gast, 5).Anreise = 46300;
    }

    // Compiles the formula into a fresh Suchformel and evaluates it on one slot. A failed compile
    // is reported, but evaluation still runs and then gives false, as
    // BaumWirdNurAusGepruefterFormelGebaut shows for an unbuilt formula.
    bool Auswerten(const QString& formel, int slot, const Textsuch_Optionen& optionen = {}) {
        Suchformel f;
        EXPECT_TRUE(f.Init_akt_Formel__fuer_diesen_Suchvorgang(formel, optionen)) << formel.toStdString();
        return f.Datensatz_Formelauswertung(*gast, slot, listen);
    }

    test::Testumgebung umgebung;
    Listen listen;
    std::unique_ptr<KundenDaten_Typ> gast;
};

// Walks every variable against slot 3. Each must have the listed name and type letter, be found
// again by that name, and read a value of the same type whose text form matches.
TEST_F(Formelauswertung, JedeVariableLiestIhrFeld) {
    const struct {
        int nr;
        const char16_t* name;
        char16_t typ;
        const char16_t* wert;
    } faelle[] = {
        {1, u"Fewo_Haus", 'S', u"Haus Seeblick"},
        {2, u"Fewo_Wohn", 'S', u"Möwe"},
        {3, u"K_Anrede", 'S', u"Frau"},
        {4, u"K_Titel", 'S', u"Dr."},
        {5, u"Brief_Anr", 'S', u"Sozietät"},
        {6, u"K_Vorname", 'S', u"Anna"},
        {7, u"K_Name", 'S', u"Müller"},
        {8, u"K_GebDatum", 'D', u"30000"},
        {9, u"K_Strasse", 'S', u"Hauptstraße"},
        {10, u"K_StrNr", 'S', u"12a"},
        {11, u"K_Plz", 'S', u"26160"},
        {12, u"K_Ort", 'S', u"Bad Zwischenahn"},
        {13, u"K_Telefon", 'S', u"04403 123"},
        {14, u"K_Mail", 'S', u"anna@example.de"},
        {15, u"No_Mails", 'B', u"true"},
        {16, u"Zusatz_A", 'S', u"Zusatz eins"},
        {17, u"Zusatz_B", 'S', u"Zusatz zwei"},
        {18, u"Vorn_M2", 'S', u"Bernd"},
        {19, u"Name_M2", 'S', u"Meier"},
        {20, u"K_Anreise", 'D', u"46200.5"},
        {21, u"K_Abreise", 'D', u"46207.25"},
        {22, u"Nächte", 'I', u"7"},
        {23, u"K_Status", 'S', u"storniert"},
        {24, u"St_Aender", 'D', u"46190"},
        {25, u"BuchNr", 'I', u"3"},
        {26, u"Rechn_Nr", 'S', u"R-2026-17"},
        {27, u"ReDatum", 'D', u"46195"},
        {28, u"MeldeNr", 'S', u"KB 4711"},
        {29, u"Bemerkung", 'S', u"Hund"},
        {30, u"A_Erw", 'I', u"2"},
        {31, u"A_Kind", 'I', u"1"},
        {32, u"A_Erm", 'I', u"3"},
        {33, u"A_Gr_D", 'I', u"4"},
        {34, u"A_Gr_E", 'I', u"5"},
        {35, u"A_Gr_F", 'I', u"6"},
        {36, u"A_Gr_G", 'I', u"7"},
        {37, u"A_Frei", 'I', u"8"},
        {38, u"d_Baby", 'I', u"9"},
        {39, u"d_Kind", 'I', u"10"},
        {40, u"d_Tagung", 'I', u"11"},
        {41, u"d_Jahresk", 'I', u"12"},
        {42, u"d_Sonstige", 'I', u"13"},
        {43, u"Rab_Vorg", 'R', u"5.5"},
        {44, u"T_Miete", 'R', u"700.25"},
        {45, u"Diff_1te", 'R', u"30"},
        {46, u"Rabatt", 'R', u"38.5"},
        {47, u"GesMiete", 'R', u"691.75"},
        {48, u"NebenK", 'R', u"20"},
        {49, u"Kurtaxe", 'R', u"14.699999999999999"},
        {50, u"GesKosten", 'R', u"726.45000000000005"},
        {51, u"K1_Zahlung", 'R', u"200"},
        {52, u"K1_ZDatum", 'D', u"46100"},
        {53, u"K1_ZEing", 'D', u"46101"},
        {54, u"K2_Zahlung", 'R', u"300"},
        {55, u"K2_ZDatum", 'D', u"46150"},
        {56, u"K2_ZEing", 'D', u"0"},
        {57, u"Restbetrag", 'R', u"226.44999999999999"},
        {58, u"Rest_Datum", 'D', u"46190"},
        {59, u"Rest_Eing", 'D', u"0"},
    };
    // Stops at once if the table and max__Index differ in size, so a variable without a row here
    // cannot go untested.
    ASSERT_EQ(std::size(faelle), std::size_t(max__Index));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nr);
        const FName_u_FTyp_Rec v = Variable_Name_u_Typ(f.nr);
        EXPECT_EQ(v.FName, QString::fromUtf16(f.name));
        EXPECT_EQ(v.Typ, QChar(f.typ));
        EXPECT_EQ(Variablen_Nr(v.FName), f.nr);
        // K2_ZEing and Rest_Eing read 0 because the fixture never sets them.
        const MultiTyp_Datenrec w = Variablenwert(f.nr, *gast, 3, listen);
        EXPECT_EQ(w.Typ, QChar(f.typ));
        EXPECT_EQ(Als_Text(w), QString::fromUtf16(f.wert));
    }
}

// Table entries are indexed from 0, so entry 14 is variable 15 (No_Mails) and entry 25 is variable
// 26 (Rechn_Nr). Summing Filtermaske counts the marked entries.
TEST_F(Formelauswertung, VariablentabelleUndNamenssuche) {
    const auto& tabelle = Formel_Variablen();
    EXPECT_EQ(tabelle[14].Typwort, u"w/f (boolesch) ");
    EXPECT_EQ(tabelle[24].Typwort, u"Text");  // BuchNr: shown as text, compared as a number
    EXPECT_EQ(tabelle[25].Bedeutung, u"akt. Rechnungsnummer ");
    int markiert = 0;
    for (const Formel_Variable& v : tabelle) markiert += v.Filtermaske;
    EXPECT_EQ(markiert, 6);  // Fewo_Haus, Fewo_Wohn, K_Anreise, K_Abreise, K_Status, BuchNr

    // Name lookup ignores the case of a-z only and needs the whole name; the exact variant also
    // respects case. Numbers 0 and 60, just outside 1 to 59, give an empty name and type.
    EXPECT_EQ(Variablen_Nr(u"k_name"), 7);
    EXPECT_EQ(Variablen_Nr(u"NäCHTE"), 22);
    EXPECT_EQ(Variablen_Nr(u"NÄCHTE"), 0);  // only a-z count as letters with a case
    EXPECT_EQ(Variablen_Nr(u"K_Nam"), 0);
    EXPECT_EQ(Variablen_Nr_genau(u"k_name"), 0);
    EXPECT_EQ(Variable_Name_u_Typ(0).FName, QString());
    EXPECT_EQ(Variable_Name_u_Typ(60).Typ, QChar());
}

// Each row sets the three list indices and joins the three texts with a vertical bar. Index 0
// gives empty text, and 7, 20 and 12 still give text. One past those, or 255, gives -?- instead of
// failing.
TEST_F(Formelauswertung, ListentexteUndFremdeSchluessel) {
    const struct {
        quint8 anrede, titel, brief;
        const char16_t* texte;  // salutation|title|letter salutation
    } faelle[] = {
        {0, 0, 0, u"||"},
        {7, 20, 12, u"Eheleute|Pastor|Gemeinschaftspraxis"},
        {8, 21, 13, u"-?-|-?-|-?-"},
        {255, 255, 255, u"-?-|-?-|-?-"},
    };
    for (const auto& f : faelle) {
        gast->Adr.Anrede = f.anrede;
        gast->Adr.Titel = f.titel;
        gast->Adr.BriefAnrede = f.brief;
        const QString texte = Variablenwert(3, *gast, 1, listen).W_Str + u'|' +
                              Variablenwert(4, *gast, 1, listen).W_Str + u'|' +
                              Variablenwert(5, *gast, 1, listen).W_Str;
        EXPECT_EQ(texte, QString::fromUtf16(f.texte));
    }
    // An apartment key the list does not know, and no apartment at all.
    EXPECT_EQ(Variablenwert(1, *gast, 5, listen).W_Str, QString());
    EXPECT_EQ(Variablenwert(2, *gast, 1, listen).W_Str, QString());
    // An unused slot gives its zeros; slots out of range an empty value.
    EXPECT_EQ(Variablenwert(44, *gast, 30, listen).W_Real, 0.0);
    // Status 0 of the unused slot 30 reads as gebucht, so valid slots run up to 30.
    EXPECT_EQ(Variablenwert(23, *gast, 30, listen).W_Str, u"gebucht"_s);
    EXPECT_EQ(Variablenwert(44, *gast, 31, listen).Typ, QChar());
    EXPECT_EQ(Variablenwert(44, *gast, 0, listen).Typ, QChar());
}

// ---------------------------------------------------------------- evaluation

// Chains in a short form: T and F are comparisons that hold or fail on slot 1.
QString Kette(const QString& kurz) {
    // Other words pass through with one blank before them. For example, "T AND F" becomes Q = (
    // {BuchNr} = "1" ) AND ( {BuchNr} = "2" ).
    QString formel = u"Q ="_s;
    for (const QString& teil : kurz.split(u' ')) {
        if (teil == u"T"_s)
            formel += u" ( {BuchNr} = \"1\" )"_s;
        else if (teil == u"F"_s)
            formel += u" ( {BuchNr} = \"2\" )"_s;
        else
            formel += u' ' + teil;
    }
    return formel;
}

// A chain of AND and OR has no precedence: each operator takes everything to its right as one
// operand. For example, F OR F OR F AND T is F OR (F OR (F AND T)), which is false, and T AND F OR
// T is T AND (F OR T), which is true. Brackets and NOT settle a group first.
TEST_F(Formelauswertung, KettenWerdenVonRechtsVerknuepft) {
    const struct {
        const char16_t* kette;
        bool ergebnis;
    } faelle[] = {
        {u"T", true},
        {u"F", false},
        {u"F AND F OR T", false},  // F AND (F OR T); with AND first it would hold
        {u"F AND T OR T", false},
        {u"T OR T AND F", true},  // T OR (T AND F); from the left it would fail
        {u"T AND F OR T", true},
        {u"F OR T AND F", false},
        {u"F AND T OR T AND T", false},
        {u"T OR F AND F OR F", true},
        {u"F OR F OR F AND T", false},
        {u"( F AND T ) OR T", true},
        {u"( T OR T ) AND F", false},
        {u"NOT ( F ) AND T", true},  // the negated group is negated before it is combined
        {u"NOT ( T OR T ) AND T", false},
        {u"NOT ( T ) OR F AND T", false},
        {u"T AND NOT ( F ) AND NOT ( T )", false},
        {u"NOT ( NOT ( T ) )", true},
        {u"( ( ( T ) ) ) AND ( F OR ( T ) )", true},
    };
    for (const auto& f : faelle) {
        const QString formel = Kette(QString::fromUtf16(f.kette));
        SCOPED_TRACE(formel.toStdString());
        EXPECT_EQ(Auswerten(formel, 1), f.ergebnis);
    }
}

TEST_F(Formelauswertung, VergleicheAufDerBuchung) {
    // The default options ignore blanks and a-z case, as the müller and badzwischenahn rows show.
    // With all three options false, both are respected. With all three true, R2026_17 also matches
    // R-2026-17, which the defaults do not allow.
    const Textsuch_Optionen alles_beachten{false, false, false};
    const Textsuch_Optionen striche{true, true, true};
    const struct {
        const char16_t* vergleich;
        bool ergebnis;
        // Rows name slot and options only where they differ, defaulting to slot 3 with default
        // options.
        int slot = 3;
        Textsuch_Optionen optionen = {};
    } faelle[] = {
        // Text options: blanks and the case of a-z, but not of umlauts.
        {u"{K_Name} = \"müller\"", true},
        {u"{K_Name} = \"MÜLLER\"", false},
        {u"{K_Name} = \"müller\"", false, 3, alles_beachten},
        {u"{K_Ort} = \"badzwischenahn\"", true},
        {u"{K_Ort} = \"badzwischenahn\"", false, 3, alles_beachten},
        {u"{Rechn_Nr} = \"R2026_17\"", false},
        {u"{Rechn_Nr} = \"R2026_17\"", true, 3, striche},
        {u"{K_Status} = \"STORNIERT\"", true},
        {u"{K_Status} = \"STORNIERT\"", false, 3, alles_beachten},
        {u"{K_Status} = \"storniert\"", true, 3, alles_beachten},
        // Text relations; the empty value occurs nowhere.
        {u"{K_Mail} IN \"@\"", true},
        {u"{K_Mail} in \"\"", false},
        {u"{K_Mail} AA \"\"", false},
        {u"{K_Mail} NI \"\"", true},
        {u"{K_Mail} aa \"ANNA\"", true},
        {u"{K_Mail} NI \"@\"", false},
        {u"{K_Name} < \"N\"", true},
        {u"{K_Name} > \"MÜLLER\"", true},  // "MüLLER": 'ü' comes after 'Ü'
        {u"{Vorn_M2} # \"bernd\"", false},
        // Number and date variables have no text relations.
        {u"{A_Erw} IN \"2\"", false},
        {u"{A_Erw} NI \"5\"", false},
        {u"{K_Anreise} AA \"01.01.2026\"", false},
        {u"{T_Miete} IN \"7\"", false},
        // Whole and real numbers; reals are equal within 0.000001.
        {u"{Nächte} >= \"7\"", true},
        {u"{Nächte} > \"7\"", false},
        {u"{A_Gr_G} <= \"+7\"", true},
        {u"{T_Miete} = \"700,2500001\"", true},
        {u"{T_Miete} # \"700,2500001\"", false},
        {u"{T_Miete} = \"700,251\"", false},
        {u"{T_Miete} < \"700,251\"", true},
        {u"{Kurtaxe} = \"14,7\"", true},
        // Dates as stored, the time of day included; unset dates are date 0.
        {u"{K_Anreise} = \"27.06.2026\"", false},
        {u"{K_Anreise} >= \"27.06.2026\"", true},
        {u"{K_Anreise} < \"28.06.2026\"", true},
        {u"{K_Abreise} = \"04.07.2026\"", false},
        {u"{K2_ZEing} = \"30.12.1899\"", true},
        {u"{K2_ZEing} = \"\"", true},
        {u"{K2_ZEing} > \"01.01.1900\"", false},
        {u"{K1_ZEing} > \"01.01.1900\"", true},
        // Yes/no: only equal and not equal.
        {u"{No_Mails} = \"w\"", true},
        {u"{No_Mails} # \"f\"", true},
        {u"{No_Mails} > \"f\"", false},
        // The slot number, and apartments by key.
        {u"{BuchNr} = \"3\"", true},
        {u"{BuchNr} = \"1\"", false},
        {u"{BuchNr} = \"1\"", true, 1},
        {u"{Fewo_Haus} = \"Haus Seeblick\"", true},
        {u"{Fewo_Haus} NI \"x\"", true, 5},
        {u"{Fewo_Wohn} = \"\"", true, 1},
        {u"{Fewo_Wohn} = \"\"", false},
    };
    for (const auto& f : faelle) {
        // Each row becomes one bracketed comparison, so the formula's result is that comparison
        // alone.
        const QString formel = u"Q = ( "_s + QString::fromUtf16(f.vergleich) + u" )"_s;
        SCOPED_TRACE(formel.toStdString() + " slot " + std::to_string(f.slot));
        EXPECT_EQ(Auswerten(formel, f.slot, f.optionen), f.ergebnis);
    }
}

// Werte_vergleichen is called directly, without text options, on two values of one type. The wert
// helper fills every field from one number, so only the type letter decides which field is
// compared.
TEST_F(Formelauswertung, VergleichstabelleJeTyp) {
    const auto wert = [](char16_t typ, double zahl, const QString& text = {}) {
        MultiTyp_Datenrec w;
        w.Typ = QChar(typ);
        w.W_Dat = zahl;
        w.W_Real = zahl;
        w.W_Int = static_cast<qint32>(zahl);
        w.W_Bool = zahl != 0;
        w.W_Str = text;
        return w;
    };
    // IN holds when the value contains the second, AA when it starts with it and NI when it does
    // not contain it. They answer yes only for text: "Abc" IN "b" holds, but "Abc" AA "b" does
    // not. "==" gives no in every row.
    const char16_t* relationen[] = {u"=", u"#", u"<", u"<=", u">", u">=", u"IN", u"AA", u"NI", u"<>", u"=="};
    const struct {
        char16_t typ;
        double v, k;
        const char16_t* erwartet;  // one letter per relation above: j yes, n no
    } faelle[] = {
        {'D', 46000, 46001, u"njjjnnnnnjn"}, {'D', 46001, 46001, u"jnnjnjnnnjn"},
        {'I', 5, 3, u"njnnjjnnnnn"},         {'R', 1.0, 1.0000005, u"jnjjnnnnnjn"},
        {'R', 1.0, 1.00001, u"njjjnnnnnjn"}, {'B', 1, 1, u"jnnnnnnnnnn"},
        {'B', 0, 1, u"njnnnnnnnnn"},
    };
    // For R, = uses the tolerance but < does not. Against 1.0000005 the gap is 5e-7, under
    // 0.000001, so = and < both hold; against 1.00001 the gap of 1e-5 makes = fail. B answers only
    // = and #.
    for (const auto& f : faelle) {
        for (std::size_t r = 0; r < std::size(relationen); ++r) {
            SCOPED_TRACE(QString(QChar(f.typ)).toStdString() + " " +
                         QString::fromUtf16(relationen[r]).toStdString());
            EXPECT_EQ(Werte_vergleichen(wert(f.typ, f.v), wert(f.typ, f.k), relationen[r]),
                      f.erwartet[r] == u'j');
        }
    }
    // Texts by UTF-16 code units, without locale rules.
    const struct {
        const char16_t* v;
        const char16_t* k;
        const char16_t* erwartet;
    } texte[] = {
        {u"Abc", u"Abc", u"jnnjnjjjnjn"},     {u"Abc", u"b", u"njjjnnjnnjn"},
        {u"Zebra", u"Äpfel", u"njjjnnnnjjn"}, {u"abc", u"B", u"njnnjjnnjnn"},
        {u"", u"", u"jnnjnjnnjjn"},
    };
    // Text order here is by raw code units and respects case. 'Z' (U+005A) sorts before 'Ä'
    // (U+00C4), so Zebra < Äpfel, and 'a' (U+0061) sorts after 'B' (U+0042), so abc > B. Two empty
    // texts are equal, yet neither contains or starts with the other.
    for (const auto& t : texte) {
        for (std::size_t r = 0; r < std::size(relationen); ++r) {
            SCOPED_TRACE(QString::fromUtf16(t.v).toStdString() + " " +
                         QString::fromUtf16(relationen[r]).toStdString());
            EXPECT_EQ(Werte_vergleichen(wert('S', 0, QString::fromUtf16(t.v)),
                                        wert('S', 0, QString::fromUtf16(t.k)), relationen[r]),
                      t.erwartet[r] == u'j');
        }
    }
}

// One Suchformel is reused; each rejected formula leaves it unbuilt, and an unbuilt formula
// evaluates to false. The rejected formulas are: empty text, nothing after Q =, an unquoted value,
// a surplus closing bracket and an unknown variable.
TEST_F(Formelauswertung, BaumWirdNurAusGepruefterFormelGebaut) {
    Suchformel f;
    const char16_t* falsch[] = {u"", u"Q = ", u"Q = ( {K_Name} = x )", u"Q = ( {K_Name} = \"x\" ) )",
                                u"Q = ( {Unbekannt} = \"x\" )"};
    for (const char16_t* formel : falsch) {
        EXPECT_FALSE(f.Init_akt_Formel__fuer_diesen_Suchvorgang(QString::fromUtf16(formel), {}));
        EXPECT_FALSE(f.gebaut());
        EXPECT_FALSE(f.Datensatz_Formelauswertung(*gast, 3, listen));
    }
    // A text over the length limit is refused as well.
    const QString lang = u"Q = "_s + u"( {BuchNr} = \"3\" ) OR "_s.repeated(300) + u"( {BuchNr} = \"3\" )"_s;
    // 300 repetitions of a 22-character clause make the text over 6600 characters long. The
    // formula fails even though each clause is valid.
    EXPECT_FALSE(f.Init_akt_Formel__fuer_diesen_Suchvorgang(lang, {}));

    // Values are normalised on the way: a short date and a yes/no word.
    Buchung(*gast, 3).Eingang_1 = 46054;  // 01.02.2026
    // 010226 is read as the short date 01.02.2026 and WAHR as yes. Both comparisons therefore hold
    // against Eingang_1 46054 and No_Mails true.
    ASSERT_TRUE(f.Init_akt_Formel__fuer_diesen_Suchvorgang(
        u"Q = ( {K1_ZEing} = \"010226\" ) AND ( {No_Mails} = \"WAHR\" )"_s, {}));
    EXPECT_TRUE(f.Datensatz_Formelauswertung(*gast, 3, listen));
    // Optionen gives back the options passed to the compile, here the defaults.
    EXPECT_EQ(f.Optionen(), Textsuch_Optionen{});
}

TEST_F(Formelauswertung, BaumGestaltUndTiefeKlammern) {
    Suchformel f;
    ASSERT_TRUE(f.Init_akt_Formel__fuer_diesen_Suchvorgang(
        u"Q = NOT ( ( {K_Name} = \"x\" ) AND ( {A_Erw} > \"1\" ) ) OR ( {BuchNr} = \"3\" )"_s, {}));
    // Nodes are stored in formula order: 0 is the root, 1 the NOT group, 2 and 3 the K_Name and
    // A_Erw comparisons inside it, and 4 the BuchNr comparison. LogOperator holds the operator
    // after a node, 1 for AND and 2 for OR. Element_Nr is the variable number, and K_Name sits two
    // brackets deep, hence Ebene 2.
    const std::vector<T_SNode>& k = f.Knoten();
    ASSERT_EQ(k.size(), 5u);
    // root -> [NOT-group, BuchNr]; the NOT group -> [K_Name, A_Erw]
    EXPECT_EQ(k[0].Up, 1);
    EXPECT_TRUE(k[1].Daten.Negation);
    EXPECT_EQ(k[1].Down, 0);
    EXPECT_EQ(k[1].Daten.LogOperator, 2);
    EXPECT_EQ(k[1].Up, 2);
    EXPECT_EQ(k[2].Daten.Klammer.Element_Nr, 7);
    EXPECT_EQ(k[2].Daten.LogOperator, 1);
    EXPECT_EQ(k[2].Daten.Ebene, 2);
    EXPECT_EQ(k[3].Back, 2);
    EXPECT_EQ(k[3].Daten.Klammer.Relation, u">"_s);
    EXPECT_EQ(k[3].Daten.Klammer.Vergl_Werte.W_Int, 1);
    EXPECT_EQ(k[4].Back, 1);
    EXPECT_EQ(k[4].Daten.Klammer.Element_Nr, 25);
    // The whole formula holds through BuchNr 3. The result stored in node 1 is the group's value
    // before NOT: false, because K_Name is not x.
    EXPECT_TRUE(f.Datensatz_Formelauswertung(*gast, 3, listen));
    EXPECT_FALSE(k[1].Daten.Klammer.Ergebnis);  // K_Name fails, so the AND group does

    // 1000 levels, evaluated without running deep.
    const int tiefe = 1000;
    // Builds tiefe opening brackets, one comparison and tiefe closing brackets. The compile must
    // accept 1000 levels and yield tiefe+1 nodes.
    const auto tief = [&](const QString& name) {
        return u"Q = "_s + u"( "_s.repeated(tiefe) + u"{K_Name} = \""_s + name + u"\" "_s +
               u") "_s.repeated(tiefe);
    };
    ASSERT_TRUE(f.Init_akt_Formel__fuer_diesen_Suchvorgang(tief(u"Müller"_s), {}));
    EXPECT_EQ(f.Knoten().size(), std::size_t(tiefe + 1));
    EXPECT_TRUE(f.Datensatz_Formelauswertung(*gast, 3, listen));
    ASSERT_TRUE(f.Init_akt_Formel__fuer_diesen_Suchvorgang(tief(u"Meier"_s), {}));
    // Same depth with a name that does not match, so the single comparison's failure must carry up
    // through every level as false.
    EXPECT_FALSE(f.Datensatz_Formelauswertung(*gast, 3, listen));
}

}  // namespace
}  // namespace bw
