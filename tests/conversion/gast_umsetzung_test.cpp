#include "conversion/gast_umsetzung.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "support/satz_bytes.h"

namespace bw {
namespace {

// A field of the older record and where the same bytes lie in the current one.
struct Feld {
    const char* name;
    int alt;
    int neu;
    QByteArray bytes;          // as the older file holds them
    QByteArray erwartet = {};  // in the current record, when not the same bytes
};

// An older record byte by byte: every field set, every other byte (reserved bytes, the unused
// rest of every text field, the apartment's record-number part) foreign; converted, only the
// listed fields stand at their new offsets and every other byte of the current record is zero.
TEST(Gast_umsetzen, JedesFeldAnSeinemPlatzSonstNurNullen) {
    const std::vector<Feld> felder = {
        {"Anrede", 32, 40, QByteArray(1, '\2')},
        {"Titel", 33, 42, QByteArray(1, '\4')},
        {"Vorname", 34, 43, test::Text_Bytes("Hans-Joachim-Friedrich-Wilhelm")},  // all 30 characters
        {"Name", 65, 74, test::Text_Bytes("M\xFC\x81ler")},  // 0x81 has no character in Windows-1252
        {"GeburtsDat", 96, 112, test::Bytes(25000.25)},
        {"Strasse", 104, 120,
         test::Text_Bytes("Deichstra\xDF"
                          "e")},
        // A damaged length byte counts as the field's width.
        {"Nr", 135, 151,
         QByteArray("\xC8"
                    "12abc"),
         test::Text_Bytes("12abc")},
        {"PLZ", 141, 157, test::Text_Bytes("265480")},
        {"Ort", 148, 168, test::Text_Bytes("Borkum")},
        {"Mail", 179, 199, test::Text_Bytes("anna@example.org")},
        {"Telefon", 220, 240, test::Text_Bytes("04922 12345")},
        {"Rechn_Nr", 272, 384 + 8, test::Text_Bytes("RE-2019/0017")},
        {"GesMiete", 304, 384 + 88, test::Bytes(700.5)},
        {"Zuschlag", 312, 384 + 96, test::Bytes(20.25)},
        {"Kurbeitr", 320, 384 + 104, test::Bytes(31.5)},
        {"GesKosten", 328, 384 + 112, test::Bytes(752.25)},
        {"RNr_Datum", 352, 384 + 40, test::Bytes(46100.0)},
        {"Zahlung_1", 360, 384 + 160, test::Bytes(100.0)},
        {"ZahlZiel_1", 368, 384 + 168, test::Bytes(46101.0)},
        {"Eingang_1", 376, 384 + 176, test::Bytes(46102.0)},
        {"Zahlung_2", 384, 384 + 192, test::Bytes(200.0)},
        {"ZahlZiel_2", 392, 384 + 200, test::Bytes(46103.0)},
        {"Eingang_2", 400, 384 + 208, test::Bytes(46104.0)},
        {"Restzahlung", 408, 384 + 224, test::Bytes(452.25)},
        {"Ziel_Rest", 416, 384 + 232, test::Bytes(46105.0)},
        {"Eing_Rest", 424, 384 + 240, test::Bytes(46106.0)},
        {"Bemerkung", 432, 384 + 256, test::Text_Bytes("Hund \x80 und Katze")},
        {"Fewo.ID_Nr", 476, 384 + 316, test::Bytes(qint32(987654321))},
        {"Anreise", 480, 384 + 320, test::Bytes(46190.0)},
        {"ABreise", 488, 384 + 328, test::Bytes(46197.0)},
        {"BStatus", 496, 384 + 336, QByteArray(1, '\5')},
        {"AnmeldeNr", 700, 384 + 558, test::Text_Bytes("M-99")},
        {"Anz_Erw", 716, 384 + 574, QByteArray(1, '\2')},
        {"Anz_Kind", 717, 384 + 575, QByteArray(1, '\1')},
        {"Anz_Erm", 718, 384 + 576, QByteArray(1, '\3')},
        {"Anz_Gr_D", 719, 384 + 577, QByteArray(1, '\4')},
        {"Anz_Gr_E", 720, 384 + 578, QByteArray(1, '\6')},
        {"Anz_Frei", 721, 384 + 581, QByteArray(1, '\7')},
    };

    QByteArray quelle(Satzgroesse_Gast_260, '\0');
    for (int i = 0; i < quelle.size(); ++i) quelle[i] = char(0xA0 | (i % 13));
    quelle.replace(0, 24,
                   test::Bytes(quint16(5)) + QByteArray(2, '\0') + test::Bytes(qint32(4711)) +
                       test::Bytes(44000.5) + test::Bytes(44001.5));
    for (const Feld& f : felder) quelle.replace(f.alt, f.bytes.size(), f.bytes);
    auto alt = std::make_unique<KundenDaten_260_Typ>();
    std::memcpy(static_cast<void*>(alt.get()), quelle.constData(), sizeof *alt);

    auto neu = std::make_unique<KundenDaten_Typ>();
    std::memset(static_cast<void*>(neu.get()), 0x5A, sizeof *neu);
    Gast_umsetzen(*alt, 17, 123456789, 46188.4375, *neu);

    QByteArray golden(Satzgroesse_Gast, '\0');
    golden.replace(0, 2, test::Bytes(quint16(17)));
    golden.replace(4, 4, test::Bytes(qint32(123456789)));
    golden.replace(8, 8, test::Bytes(46188.4375));
    golden.replace(16, 8, test::Bytes(46188.4375));
    for (const Feld& f : felder) {
        const QByteArray& b = f.erwartet.isEmpty() ? f.bytes : f.erwartet;
        golden.replace(f.neu, b.size(), b);
    }
    const QByteArray geschrieben(reinterpret_cast<const char*>(neu.get()), sizeof *neu);
    for (int i = 0; i < golden.size(); ++i)
        if (geschrieben[i] != golden[i]) {
            ADD_FAILURE() << "first differing byte at offset " << i;
            break;
        }
}

// The features by which a guest of the target is the same guest hold for an older guest and its
// conversion alike, also for a damaged length byte, a negative zero or a NaN date; each feature
// on its own tells two guests apart, in equality and in order.
TEST(Gast_umsetzen, MerkmaleWieNachDerUmsetzung) {
    auto alt = std::make_unique<KundenDaten_260_Typ>();
    auto neu = std::make_unique<KundenDaten_Typ>();
    const auto umgesetzt = [&] {
        Gast_umsetzen(*alt, 3, 99, 46000, *neu);
        return Merkmale(*neu);
    };
    Nullen(*alt);
    alt->Name.setzen(QStringLiteral("Müller"));
    alt->Vorname.setzen(QStringLiteral("Anna"));
    alt->GeburtsDat = 22000;
    alt->Anreise = 46190;
    alt->Fewo.ID_Nr = 100;
    alt->Fewo.Potent_RecNr = 7;
    const Gast_Merkmale basis = Merkmale(*alt);
    EXPECT_EQ(basis, umgesetzt());
    EXPECT_EQ(basis.name, QByteArray("M\xFCller"));

    alt->Name.Laenge = 200;
    std::memset(alt->Name.Zeichen + 6, 'x', sizeof alt->Name.Zeichen - 6);
    alt->GeburtsDat = -0.0;
    alt->Anreise = std::nan("");
    EXPECT_EQ(Merkmale(*alt), umgesetzt());
    EXPECT_EQ(Merkmale(*alt).name.size(), 30);
    neu->Adr.GeburtsDat = 0.0;
    EXPECT_EQ(Merkmale(*neu).geburt, Merkmale(*alt).geburt);

    const std::vector<std::pair<const char*, std::function<void(Gast_Merkmale&)>>> aenderungen = {
        {"Name", [](Gast_Merkmale& m) { m.name += 'x'; }},
        {"Vorname", [](Gast_Merkmale& m) { m.vorname = "Anne"; }},
        {"Geburt", [](Gast_Merkmale& m) { ++m.geburt; }},
        {"Anreise", [](Gast_Merkmale& m) { ++m.anreise; }},
        {"Fewo", [](Gast_Merkmale& m) { ++m.fewo; }},
    };
    for (const auto& [name, aendern] : aenderungen) {
        SCOPED_TRACE(name);
        Gast_Merkmale anders = basis;
        aendern(anders);
        EXPECT_FALSE(anders == basis);
        EXPECT_NE(anders < basis, basis < anders);
    }
}

}  // namespace
}  // namespace bw
