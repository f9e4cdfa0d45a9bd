/*
 * Tests the pure logic behind the apartment form, without any widgets. It covers when a record may
 * be edited, the table of text fields that moves text between the form and the fixed-size record,
 * list and timestamp conversions, paging and the Enter order, and copying season prices between
 * the price grid and a template. Each test works on its own zero-filled record or its own grid, so
 * no state is shared between tests.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <cstring>
#include <memory>

#include "apartments/fewo_maske_logik.h"
#include "platform/uhr.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Every byte of the record is set to zero, so numbers start at 0 and texts start empty, as in a
// blank record.
std::unique_ptr<Haus_Fewo_DatenRec_Typ> Leerer_Satz() {
    auto satz = std::make_unique<Haus_Fewo_DatenRec_Typ>();
    std::memset(satz.get(), 0, sizeof(Haus_Fewo_DatenRec_Typ));
    return satz;
}

TEST(FewoMaskeLogik, EingabeNurWennDieKopfzeileGenauDieArbeitskopieZeigt) {
    auto satz = Leerer_Satz();
    satz->RecNrAkt = 12;
    satz->FeWo_Key = 987654321;
    // Input is allowed only when both header texts are plain digit runs whose values equal
    // RecNrAkt and FeWo_Key. A leading zero passes, but a blank or a sign does not. The oversized
    // key ends in the right digits but does not fit in 64 bits, so it never matches.
    const struct {
        const char* fall;
        QString satz_text, id_text;
        bool erlaubt;
    } faelle[] = {
        {"gleich", u"12"_s, u"987654321"_s, true},
        {"führende Null", u"012"_s, u"987654321"_s, true},
        {"andere Satznummer", u"11"_s, u"987654321"_s, false},
        {"anderer Schlüssel", u"12"_s, u"987654320"_s, false},
        {"Blank davor", u" 12"_s, u"987654321"_s, false},
        {"Vorzeichen", u"+12"_s, u"987654321"_s, false},
        {"leer", QString(), u"987654321"_s, false},
        {"keine Zahl", u"12"_s, u"98765432x"_s, false},
        {"übergroß", u"12"_s, u"99999999999999999999987654321"_s, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(Fewo_Eingabe_erlaubt(f.satz_text, f.id_text, *satz), f.erlaubt);
    }
    // A blank record shows 0 and 0.
    EXPECT_TRUE(Fewo_Eingabe_erlaubt(u"0"_s, u"0"_s, *Leerer_Satz()));
}

TEST(FewoMaskeLogik, TextfelderSchneidenUndLassenUnveraenderteBytesStehen) {
    auto satz = Leerer_Satz();
    const auto& felder = Fewo_Textfelder();
    QSet<QString> namen;
    for (const auto& f : felder) namen.insert(f.name);
    EXPECT_EQ(namen.size(), static_cast<qsizetype>(felder.size())) << "every field once";
    // Every name in the input order except the combo boxes must have an entry in the text-field
    // table.
    for (const QString& name : Fewo_Eingabefolge())
        if (!name.startsWith(u"ComboBox"_s)) {
            EXPECT_TRUE(namen.contains(name)) << name.toStdString();
        }

    const auto feld = [&](const QString& name) -> const Fewo_Textfeld& {
        return *std::find_if(felder.begin(), felder.end(), [&](const auto& f) { return f.name == name; });
    };
    // Each field lands in its own record member.
    int i = 0;
    // Writing T1, T2, … in table order and reading them back in the same order only works if no
    // two fields share a record member.
    for (const auto& f : felder) f.schreiben(*satz, u"T%1"_s.arg(++i));
    i = 0;
    for (const auto& f : felder) EXPECT_EQ(f.lesen(*satz), u"T%1"_s.arg(++i)) << f.name.toStdString();
    EXPECT_EQ(satz->Fewo.HausName.text(), u"T1"_s);
    EXPECT_EQ(satz->Eigentuemer.IBAN.text(), feld(u"Edit_E_Kont_IBAN"_s).lesen(*satz));
    EXPECT_EQ(satz->ReNr_Vorg.Vorg_Name.text(), feld(u"ED_FEWO_Vorg_ReNr"_s).lesen(*satz));

    // Longer input is cut to the record's capacity.
    feld(u"Edit_FW_StrNr"_s).schreiben(*satz, u"123456789"_s);
    EXPECT_EQ(satz->Fewo.Nr.text(), u"12345"_s);

    // Bytes behind the stored text (a foreign file) stay when the text is written back unchanged.
    satz->Fewo.Ort.setzen(u"Bremen"_s);
    // Position 20 lies behind the six characters of "Bremen". It survives only when the same text
    // is written again; a different text replaces the whole stored value.
    satz->Fewo.Ort.Zeichen[20] = 'x';
    feld(u"Edit_FW_Ort"_s).schreiben(*satz, u"Bremen"_s);
    EXPECT_EQ(satz->Fewo.Ort.Zeichen[20], 'x');
    feld(u"Edit_FW_Ort"_s).schreiben(*satz, u"Bremerhaven"_s);
    EXPECT_EQ(satz->Fewo.Ort.text(), u"Bremerhaven"_s);
}

TEST(FewoMaskeLogik, ListenpositionenUndZeitstempel) {
    test::Testumgebung umgebung;
    // A stored index is shown only when it is below the list's count, otherwise -1. When saving,
    // -1 becomes 255 and other indices stay as they are.
    EXPECT_EQ(Listenposition_anzeigen(7, 8), 7);
    EXPECT_EQ(Listenposition_anzeigen(8, 8), -1);
    EXPECT_EQ(Listenposition_anzeigen(255, 21), -1);
    EXPECT_EQ(Listenposition_speichern(-1), 255);
    EXPECT_EQ(Listenposition_speichern(0), 0);
    EXPECT_EQ(Listenposition_speichern(20), 20);

    // Seconds are dropped (09:05:59 shows 09:05), and day number 0 is 30.12.1899 at midnight.
    EXPECT_EQ(Fewo_Zeitstempel_Text(Tageszahl(QDateTime(QDate(2026, 6, 15), QTime(9, 5, 59)))),
              u"15.06.2026  <>  09:05"_s);
    EXPECT_EQ(Fewo_Zeitstempel_Text(0), u"30.12.1899  <>  00:00"_s);
}

// Paging back from record 1 or 0 gives nothing. After the last field in the Enter order, or after
// a field outside it, no next field is given.
TEST(FewoMaskeLogik, BlaetternUndEnterFolge) {
    EXPECT_EQ(Fewo_Satz_vorher(2), 1);
    EXPECT_EQ(Fewo_Satz_vorher(1), std::nullopt);
    EXPECT_EQ(Fewo_Satz_vorher(0), std::nullopt);
    EXPECT_EQ(Fewo_Satz_nachher(0), 1);

    EXPECT_EQ(Fewo_naechstes_Feld(u"Edit_FW_Ort"_s), u"ComboBox_Anr_F"_s);
    EXPECT_EQ(Fewo_naechstes_Feld(u"ED_FEWO_Vorg_ReNr"_s), u"ED_FEWO_Bemerkung"_s);
    EXPECT_EQ(Fewo_naechstes_Feld(u"ED_FEWO_Bemerkung"_s), QString());
    EXPECT_EQ(Fewo_naechstes_Feld(u"Edit_K_Name"_s), QString());
}

TEST(FewoMaskeLogik, VorlageNimmtKopfUndVierSpaltenUndSetztNurZeilenEinsBisVierzehn) {
    Preisgitter gitter;
    for (int r = 0; r < Preisgitter_Zeilen; ++r)
        for (int c = 0; c < Preisgitter_Spalten; ++c) gitter[r][c] = u"%1/%2"_s.arg(r).arg(c);

    const Saisonvorlage vorlage = Vorlage_aus_Preisgitter(gitter);
    EXPECT_EQ(vorlage[0][0], u"0/0"_s);
    EXPECT_EQ(vorlage[14][3], u"14/3"_s);

    // Only rows 1 to 14 of columns 0 to 3 are written. Row 0, column 4 and row 15 keep their old
    // text, while empty template cells clear the grid cell.
    Saisonvorlage neu{};
    neu[0][0] = u"Kopf"_s;
    neu[1][0] = u"Nebensaison"_s;
    neu[14][3] = u"95,00"_s;
    Vorlage_in_Preisgitter(neu, gitter);
    EXPECT_EQ(gitter[0][0], u"0/0"_s) << "header stays";
    EXPECT_EQ(gitter[1][0], u"Nebensaison"_s);
    EXPECT_EQ(gitter[1][1], QString()) << "empty template cells empty the grid";
    EXPECT_EQ(gitter[14][3], u"95,00"_s);
    EXPECT_EQ(gitter[1][4], u"1/4"_s) << "surcharge stays";
    EXPECT_EQ(gitter[15][0], u"15/0"_s) << "row 15 stays";
}

}  // namespace
}  // namespace bw
