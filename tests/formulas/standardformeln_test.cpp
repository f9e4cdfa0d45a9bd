/*
 * Checks the predefined search formulas from Standardformeln. For every formula, it checks that
 * Platzhalter_ersetzen reports placeholders exactly when Var_enthalten says so, and that the
 * replaced text passes Formel_pruefen and builds a Suchformel. Some formulas are then run through
 * Datensatz_Formelauswertung against guest records built in memory and a Listen object. The
 * remaining tests cover which inputs the placeholder replacement accepts and rejects, and which
 * input fields Platzhalter_benoetigt asks for. Platzhalter_ersetzen edits the text in place, so a
 * copy is taken before each call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "formulas/formel_baum.h"
#include "formulas/formel_parser.h"
#include "formulas/standardformeln.h"
#include "records/gast_satz.h"
#include "storage/listen.h"
#include "storage/record_file.h"
#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Today is 15.06.2026.
class Standardformel : public testing::Test {
protected:
    // A new test environment is made for each test; the apartment test writes its file through
    // umgebung.host.
    test::Testumgebung umgebung;
};

// Maps a 1-based formula number to a 0-based index, so nr 1 reads element 0; callers keep nr
// within 1..Anzahl_Standardformeln.
const VorgabeFormel_Var_Typ& Formel_Nr(int nr) { return Standardformeln()[static_cast<std::size_t>(nr - 1)]; }

TEST_F(Standardformel, JedeFormelBestehtDiePruefung) {
    // These inputs are valid for every placeholder kind, so any formula with placeholders must
    // report a replacement.
    Platzhalter_Eingaben eingaben;
    eingaben.Jahr = u"24"_s;
    eingaben.Monat = u"2"_s;
    eingaben.Tage = u"7"_s;
    eingaben.Quartal = u"3"_s;
    for (int nr = 1; nr <= Anzahl_Standardformeln; ++nr) {
        const VorgabeFormel_Var_Typ& f = Formel_Nr(nr);
        SCOPED_TRACE(f.Name.toString().toStdString());
        QString text = f.Formel.toString();
        // The return value of Platzhalter_ersetzen must match the formula's own Var_enthalten
        // flag.
        EXPECT_EQ(Platzhalter_ersetzen(text, eingaben), f.Var_enthalten);
        const Formel_Pruefung e = Formel_pruefen(text);
        // On failure, prints the checker's message and the position it points at.
        EXPECT_TRUE(e.ok) << e.Meldung.toStdString() << " at " << e.Position;
        Suchformel baum;
        EXPECT_TRUE(baum.Init_akt_Formel__fuer_diesen_Suchvorgang(text, {}));
    }
    EXPECT_EQ(Formel_Nr(1).Name, u"nur komplette Adressen");
    EXPECT_EQ(Formel_Nr(13).Name, u"Gäste mit wenigstens (...) Buchungsnächten");
    EXPECT_EQ(Formel_Nr(25).Name, u"Abgeschl. Restzahlungen im Quartal .....");
    // Formula 1 spans three lines, which means exactly two CRLF breaks.
    EXPECT_EQ(Formel_Nr(1).Formel.count(u"\r\n"), 2);
}

// A guest with one booking in slot 1: mail address, objection to mails, apartment key.
std::unique_ptr<KundenDaten_Typ> Gast(const QString& mail, bool einspruch, qint32 fewo = 0) {
    // Nullen clears the whole record first, so every field except the mail data and booking slot 1
    // holds its zeroed value.
    auto gast = std::make_unique<KundenDaten_Typ>();
    Nullen(*gast);
    gast->Adr.Mail.setzen(mail);
    gast->Adr.Mail_unerw = einspruch;
    Buchung(*gast, 1).Fewo = fewo;
    // Arrival and departure are both set, departure after arrival; a later test zeroes the
    // departure to reach a different branch of formula 12.
    Buchung(*gast, 1).Anreise = 46200;
    Buchung(*gast, 1).ABreise = 46207;
    return gast;
}

// Formulas 9 and 10 are compiled once and evaluated on the same guests, and they must disagree in
// every case. Only a nonempty address with "@" and no objection counts as allowed.
TEST_F(Standardformel, MailformelnSindGenauGegenteilig) {
    const Listen listen;
    Suchformel erlaubt;
    Suchformel verboten;
    ASSERT_TRUE(erlaubt.Init_akt_Formel__fuer_diesen_Suchvorgang(Formel_Nr(9).Formel.toString(), {}));
    ASSERT_TRUE(verboten.Init_akt_Formel__fuer_diesen_Suchvorgang(Formel_Nr(10).Formel.toString(), {}));
    const struct {
        const char16_t* mail;
        bool einspruch;
        bool erlaubt;
    } faelle[] = {
        {u"anna@example.de", false, true},
        {u"anna@example.de", true, false},
        {u"", false, false},
        {u"keine Adresse", true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.mail).toStdString());
        const auto gast = Gast(QString::fromUtf16(f.mail), f.einspruch);
        // The argument 1 selects booking slot 1, the only slot Gast fills.
        EXPECT_EQ(erlaubt.Datensatz_Formelauswertung(*gast, 1, listen), f.erlaubt);
        EXPECT_EQ(verboten.Datensatz_Formelauswertung(*gast, 1, listen), !f.erlaubt);
    }
}

TEST_F(Standardformel, UnvollstaendigeDatenFindenBuchungOhneFerienwohnung) {
    // Writes an apartment file whose single record has key 77. Keys 0 and 78 are then absent from
    // the list.
    test::Datei_schreiben(umgebung.host(test::Fewo_Pfad()),
                          test::Fewo_Kopf() + test::Fewosatz(1, 77, u"Haus Seeblick"_s, u"Möwe"_s));
    RecordFile datei(test::Fewo_Pfad(), Satzgroesse_Fewo);
    ASSERT_TRUE(datei.oeffnen());
    Listen listen;
    ASSERT_TRUE(listen.Fewo_aufbauen(datei));
    // The file is closed before any evaluation, which shows that formula 12 reads only the Listen
    // built from it.
    datei.schliessen();

    Suchformel f;
    ASSERT_TRUE(f.Init_akt_Formel__fuer_diesen_Suchvorgang(Formel_Nr(12).Formel.toString(), {}));
    // Formula 12 reports no hit only for a known apartment with a departure set. A zero key, an
    // unknown key or a zero departure each count as incomplete.
    EXPECT_FALSE(f.Datensatz_Formelauswertung(*Gast(u"a@b"_s, false, 77), 1, listen));
    EXPECT_TRUE(f.Datensatz_Formelauswertung(*Gast(u"a@b"_s, false, 0), 1, listen));
    EXPECT_TRUE(f.Datensatz_Formelauswertung(*Gast(u"a@b"_s, false, 78), 1, listen));  // no longer listed
    auto ohne_abreise = Gast(u"a@b"_s, false, 77);
    Buchung(*ohne_abreise, 1).ABreise = 0;
    EXPECT_TRUE(f.Datensatz_Formelauswertung(*ohne_abreise, 1, listen));
}

TEST_F(Standardformel, PlatzhalterWerdenErsetzt) {
    const struct {
        int nr;
        Platzhalter_Eingaben eingaben;
        // Worked cases: year "24" with month 2 gives 01.02.2024 to 29.02.2024, because 2024 is a
        // leap year. Year "00" means the current year, 2026. Year "5" becomes 2025, and "987"
        // becomes 2987. Spaces inside the month are dropped. A month of 13, an empty month, a
        // five-digit year or a non-digit is rejected. Quarter 3 spans 01.07 to 30.09. Days must be
        // a whole, non-negative number.
        const char16_t* ergebnis;  // null: nothing replaced
    } faelle[] = {
        {15,
         {u"24"_s, u"2"_s, {}, {}, u"00"_s},
         u"Q = ( {ReDatum} >= \"01022024\" ) AND ( {ReDatum} <= \"29022024\" )"},
        {15,
         {u"00"_s, u"12"_s, {}, {}, u"00"_s},
         u"Q = ( {ReDatum} >= \"01122026\" ) AND ( {ReDatum} <= \"31122026\" )"},
        {15,
         {u"5"_s, u" 0 4 "_s, {}, {}, u"00"_s},
         u"Q = ( {ReDatum} >= \"01042025\" ) AND ( {ReDatum} <= \"30042025\" )"},
        {15,
         {u"987"_s, u"2"_s, {}, {}, u"00"_s},
         u"Q = ( {ReDatum} >= \"01022987\" ) AND ( {ReDatum} <= \"28022987\" )"},
        {15,
         {u"24"_s, u"012"_s, {}, {}, u"00"_s},
         u"Q = ( {ReDatum} >= \"01122024\" ) AND ( {ReDatum} <= \"31122024\" )"},
        {15,
         {u"24"_s, u"0003"_s, {}, {}, u"00"_s},
         u"Q = ( {ReDatum} >= \"01032024\" ) AND ( {ReDatum} <= \"31032024\" )"},
        {15, {u"24"_s, u"013"_s, {}, {}, u"00"_s}, nullptr},
        {15, {u"24"_s, u"99999999999"_s, {}, {}, u"00"_s}, nullptr},
        {15, {u"24"_s, u"13"_s, {}, {}, u"00"_s}, nullptr},
        {15, {u"24"_s, u""_s, {}, {}, u"00"_s}, nullptr},
        {15, {u"12345"_s, u"2"_s, {}, {}, u"00"_s}, nullptr},
        {15, {u"2x"_s, u"2"_s, {}, {}, u"00"_s}, nullptr},
        {17,
         {u"1999"_s, {}, {}, {}, u"00"_s},
         u"Q = ( {ReDatum} >= \"01011999\" ) AND ( {ReDatum} <= \"31121999\" )"},
        {16,
         {u"00"_s, {}, {}, u"3"_s, u"00"_s},
         u"Q = ( {ReDatum} >= \"01072026\" ) AND ( {ReDatum} <= \"30092026\" )"},
        {16,
         {u"00"_s, {}, {}, u"4"_s, u"00"_s},
         u"Q = ( {ReDatum} >= \"01102026\" ) AND ( {ReDatum} <= \"31122026\" )"},
        {16, {u"00"_s, {}, {}, u"5"_s, u"00"_s}, nullptr},
        {16, {u"00"_s, {}, {}, u"12"_s, u"00"_s}, nullptr},
        {13, {u"00"_s, {}, u"7"_s, {}, u"00"_s}, u"Q = ( {Nächte} >= \"7\" )"},
        {14, {u"00"_s, {}, u" 1 4"_s, {}, u"00"_s}, u"Q = ( {Nächte} < \"14\" )"},
        {13, {u"00"_s, {}, u"7,5"_s, {}, u"00"_s}, nullptr},
        {13, {u"00"_s, {}, u"-7"_s, {}, u"00"_s}, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.nr);
        QString text = Formel_Nr(f.nr).Formel.toString();
        const QString vorher = text;
        // True is expected exactly when the case has a result.
        EXPECT_EQ(Platzhalter_ersetzen(text, f.eingaben), f.ergebnis != nullptr);
        // A rejected input leaves the text untouched.
        EXPECT_EQ(text, f.ergebnis ? QString::fromUtf16(f.ergebnis) : vorher);
    }

    // Every occurrence is replaced, and the date placeholder takes a checked date.
    QString mehrfach = Formel_Nr(18).Formel.toString();
    EXPECT_TRUE(Platzhalter_ersetzen(mehrfach, {u"26"_s, u"6"_s, {}, {}, u"00"_s}));
    EXPECT_EQ(mehrfach.count(u"\"01062026\""_s), 3);
    EXPECT_EQ(mehrfach.count(u"\"30062026\""_s), 3);
    EXPECT_FALSE(mehrfach.contains(u"#"_s + u"Letzter"_s));
    QString datum = u"Q = ( {K_Anreise} = #Datum# )"_s;
    // A partial date "1.3." is completed with the current year and zero-padded to dd.mm.yyyy.
    EXPECT_TRUE(Platzhalter_ersetzen(datum, {u"00"_s, {}, {}, {}, u"1.3."_s}));
    EXPECT_EQ(datum, u"Q = ( {K_Anreise} = \"01.03.2026\" )"_s);
    QString heute = u"Q = ( {K_Anreise} = #Datum# )"_s;
    // Empty inputs make #Datum# take today's date.
    EXPECT_TRUE(Platzhalter_ersetzen(heute, {}));
    EXPECT_EQ(heute, u"Q = ( {K_Anreise} = \"15.06.2026\" )"_s);
    QString ungueltig = u"Q = ( {K_Anreise} = #Datum# )"_s;
    // 31 February is not a calendar date, so nothing is replaced.
    EXPECT_FALSE(Platzhalter_ersetzen(ungueltig, {u"00"_s, {}, {}, {}, u"31.2."_s}));
}

TEST_F(Standardformel, BenoetigteEingabefelder) {
    using Felder = std::array<bool, 5>;  // year, month, days, quarter, date
    // Formula 15 (month) needs year and month; formula 16 (quarter) needs year and quarter;
    // formula 17 needs the year only.
    EXPECT_EQ(Platzhalter_benoetigt(Formel_Nr(15).Formel.toString()),
              (Felder{true, true, false, false, false}));
    EXPECT_EQ(Platzhalter_benoetigt(Formel_Nr(16).Formel.toString()),
              (Felder{true, false, false, true, false}));
    EXPECT_EQ(Platzhalter_benoetigt(Formel_Nr(17).Formel.toString()),
              (Felder{true, false, false, false, false}));
    EXPECT_EQ(Platzhalter_benoetigt(Formel_Nr(13).Formel.toString()),
              (Felder{false, false, true, false, false}));
    EXPECT_EQ(Platzhalter_benoetigt(u"#Datum#"_s), (Felder{false, false, false, false, true}));
    EXPECT_EQ(Platzhalter_benoetigt(Formel_Nr(9).Formel.toString()), Felder{});
    // For every formula, at least one field is needed exactly when Var_enthalten is set.
    for (int nr = 1; nr <= Anzahl_Standardformeln; ++nr) {
        const Felder felder = Platzhalter_benoetigt(Formel_Nr(nr).Formel.toString());
        EXPECT_EQ(felder != Felder{}, Formel_Nr(nr).Var_enthalten) << nr;
    }
}

}  // namespace
}  // namespace bw
