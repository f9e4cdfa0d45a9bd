#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "conversion/umsetzung.h"
#include "import/einleser.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

template <typename T>
T Wert_bei(const QByteArray& datei, qint64 offset) {
    T wert;
    std::memcpy(&wert, datei.constData() + offset, sizeof wert);
    return wert;
}

// A CSV of another program through the import and the conversion into the guest file that
// Belegwerk's storage layer reads.
TEST(Rundreise, CsvEinleserUmsetzerBelegwerk) {
    test::Testumgebung umgebung;
    test::Datei_schreiben(
        umgebung.host(u"C:\\Belegwerk_Files\\Daten_Import\\Importdatei.csv"_s),
        "Objekt;Stand;Nachname;Vorname;Anreise;Abreise;Miete\r\n"
        "Haus Seeblick;gebucht;\"M\xFCller, Dr.\";J\xFCrgen;05.03.2026;12-Mar-2026;1.234,50 EUR\r\n"
        "Strandhaus;storniert;Schmidt;Eva;1. Mai 2026;8. Mai 2026;-12,5\r\n");

    Einleser e;
    ASSERT_TRUE(e.Laden());
    const int ziele[] = {1, 4, 7, 8, 2, 3, 26};
    for (int i = 0; i < 7; ++i) {
        e.Quelle_Pos = i + 1;
        e.Ziel_Pos = ziele[i];
        ASSERT_TRUE(e.Zuordnen());
    }
    auto& t = e.Zuweisung();
    t.Fewo.Zeilen[0] = {u"Seeblick"_s, {}, 4711};
    t.Fewo.Zeilen[1] = {u"Strand"_s, {}, 4712};
    t.Fewo.Modus = Im_Begriff;
    t.Status.Modus = Am_Anfang;
    umgebung.meldungen.antworten = {true};  // 31 targets without an element: go on
    ASSERT_TRUE(e.Start().geschrieben);

    // The conversion appends both guests to the guest file of a new installation.
    const Umsetzung_Ergebnis u = Gaeste_umsetzen(Standard_Quelle(), Standard_Ziel());
    ASSERT_EQ(u.stand, Umsetzung_Ergebnis::Stand::Umgesetzt) << u.text.toStdString();
    EXPECT_EQ(u.uebernommen, 2);

    QFile g(umgebung.host(test::Gast_Pfad()));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QByteArray datei = g.readAll();
    ASSERT_EQ(datei.size(), 3 * Satzgroesse_Gast);
    // Guest 1 at its offsets: name, first name, booking 1 with apartment, dates, rent, status.
    const qint64 s1 = Satzgroesse_Gast;
    const qint64 b1 = s1 + qint64(Buchung_Offset(1));
    EXPECT_EQ(datei.mid(s1 + 74, 12), QByteArray("\x0BM\xFCller, Dr."));
    EXPECT_EQ(datei.mid(s1 + 43, 7), QByteArray("\x06J\xFCrgen"));
    EXPECT_EQ(Wert_bei<qint32>(datei, b1 + 316), 4711);
    EXPECT_EQ(Wert_bei<double>(datei, b1 + 320), Tageszahl(QDate(2026, 3, 5)));
    EXPECT_EQ(Wert_bei<double>(datei, b1 + 328), Tageszahl(QDate(2026, 3, 12)));
    EXPECT_EQ(Wert_bei<double>(datei, b1 + 88), 1234.5);
    EXPECT_EQ(Wert_bei<quint8>(datei, b1 + 336), 0);
    const qint64 b2 = 2 * s1 + qint64(Buchung_Offset(1));
    EXPECT_EQ(Wert_bei<quint8>(datei, b2 + 336), 2);
    EXPECT_EQ(Wert_bei<double>(datei, b2 + 88), -12.5);
    EXPECT_EQ(Wert_bei<qint32>(datei, b2 + 316), 4712);

    // Belegwerk's lists: both guests by name, their bookings in the occupancy list.
    Speicher s;
    test::Dateisatz_setzen(s);
    ASSERT_TRUE(s.Gast_Liste_aufbauen());
    const auto& gaeste = s.listen().Gast_Liste();
    ASSERT_EQ(gaeste.size(), 3u);  // the header record and the two guests
    EXPECT_EQ(gaeste[0].Gast_ID, Kopfsatz_Schluessel);
    QStringList namen;
    for (const auto& eintrag : std::vector(gaeste.begin() + 1, gaeste.end()))
        namen << eintrag.Gast_Name + u", "_s + eintrag.Gast_Vorname;
    namen.sort();
    EXPECT_EQ(namen, QStringList({u"Müller, Dr., Jürgen"_s, u"Schmidt, Eva"_s}));
    ASSERT_TRUE(s.Satz_laden_per_Schluessel(Art_Gast, gaeste[2].Gast_ID));
    EXPECT_EQ(s.gast().RecNr_Akt, gaeste[2].Gast_RecNr);
    EXPECT_EQ(s.gast().Adr.Vorname.text(), gaeste[2].Gast_Vorname);
    const auto& belegung = s.listen().Belegungsliste();
    ASSERT_EQ(belegung.size(), 2u);
    EXPECT_TRUE(std::any_of(belegung.begin(), belegung.end(), [](const Belegung_Typ& b) {
        return b.Fewo == 4712 && b.Anreise == Tageszahl(QDate(2026, 5, 1)) && b.BStatus == 2;
    }));
}

}  // namespace
}  // namespace bw
