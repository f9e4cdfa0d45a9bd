/*
 * Tests Serienlauf, which walks the stored guests under a filter and sends each booking to a data
 * file or to receiver callbacks. The fixture writes a guest file with three guests and an
 * apartment file with one apartment, then activates the list service. It also sets a start filter
 * without sorting and output group 1. Serienlauf takes the storage, this job and a set of
 * receivers; its result reports success and the number of lines output. Datei() reads the
 * generated file back from the directory the test expects, using the first file name stored in the
 * settings.
 */
#include "selection/serienlauf.h"

#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "app/standardvorgaben.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"
#include "support/qt_ausgaben.h"
#include "support/test_umgebung.h"
#include "text/datum.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Day number of a calendar date, in the same form the records store.
double Tag(int j, int m, int t) { return Tageszahl(QDate(j, m, t)); }

// Three guests; Adler stays in apartment 700 ("Whg 1") for a week, Berg has two bookings.
class Serienlauf_Test : public ::testing::Test {
protected:
    // Every guest gets booking 1 from 1 to 8 July, seven nights. Berg also gets booking 2 from 1
    // to 3 August, two nights, so a run over all records yields four bookings.
    Serienlauf_Test() {
        test::Dateisatz_setzen(speicher);
        Standardvorgaben_setzen(speicher.system(), Tag(2026, 6, 15));
        QByteArray gaeste = test::Gast_Kopf();
        const char* namen[] = {"Adler", "Berg", "Cramer"};
        for (quint16 i = 0; i < 3; ++i) {
            auto g = std::make_unique<KundenDaten_Typ>();
            std::memset(static_cast<void*>(g.get()), 0, sizeof(KundenDaten_Typ));
            // Record numbers 1 to 3 and keys 100 to 102 are set so that each record is distinct
            // when stored.
            g->RecNr_Akt = i + 1;
            g->Gast__Key = 100 + i;
            g->Erzeugung = 46000;
            g->Adr.Name.setzen(QString::fromUtf8(namen[i]));
            g->Adr.Ort.setzen(u"Kiel"_s);
            // Only Adler's booking refers to apartment 700, which the apartment file names "Whg
            // 1". Apartment 0 prints a single blank as the first field.
            Buchung(*g, 1).Fewo = i == 0 ? 700 : 0;
            Buchung(*g, 1).Anreise = Tag(2026, 7, 1);
            Buchung(*g, 1).ABreise = Tag(2026, 7, 8);
            if (i == 1) {
                Buchung(*g, 2).Anreise = Tag(2026, 8, 1);
                Buchung(*g, 2).ABreise = Tag(2026, 8, 3);
            }
            // A copy of Berg is kept so that a test can load it as the current record.
            if (i == 1) berg = *g;
            gaeste += test::Bytes(*g);
        }
        test::Datei_schreiben(umgebung.host(test::Gast_Pfad()), gaeste);
        test::Datei_schreiben(umgebung.host(test::Fewo_Pfad()),
                              test::Fewo_Kopf() + test::Fewosatz(1, 700, u"Haus Anker"_s, u"Whg 1"_s));
        // Activated after both files are written.
        listen.Aktivierung();
        auftrag.filter = Anfangsfilter(Tag(2026, 6, 15));
        auftrag.filter.Sort.Art = Sortierart::keine;
        auftrag.gruppe = 1;  // apartment, title, first name, name, town, phone, arrival, departure, nights
    }

    // Reads the file as Latin-1, splits it at CR LF and drops the empty strings, including the one
    // after the final line break.
    QStringList Datei() const {
        const QByteArray inhalt = test::Datei_lesen(umgebung.host(
            u"C:\\Belegwerk_Files\\Seriendateien\\"_s + speicher.system().Seriendat.Datei.D[0].text()));
        QStringList zeilen = QString::fromLatin1(inhalt).split(u"\r\n"_s);
        zeilen.removeAll(QString());
        return zeilen;
    }

    test::Testumgebung umgebung;
    Speicher speicher;
    Listen_Dienst listen{speicher};
    KundenDaten_Typ berg{};
    Serienlauf_Auftrag auftrag;
};

// A run over all records writes the header and the four bookings in stored order; Berg appears
// once for each booking.
TEST_F(Serienlauf_Test, DateiMitAllenGefiltertenBuchungen) {
    auftrag.art = {Ausgabeziel::AusgDatei, Grundmenge::alle_DSaetze, Speicherart::File_neu};
    const Serienlauf_Ergebnis e = Serienlauf(speicher, auftrag, {});
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.ausgegeben, 4);
    EXPECT_EQ(Datei(),
              (QStringList{
                  u"Fewo_Wohn;K_Titel;K_Vorname;K_Name;K_Ort;K_Telefon;K_Anreise;K_Abreise;K_Night"_s,
                  u"Whg 1;;;Adler;Kiel;;01.07.2026;08.07.2026;7"_s,
                  u" ;;;Berg;Kiel;;01.07.2026;08.07.2026;7"_s,
                  u" ;;;Berg;Kiel;;01.08.2026;03.08.2026;2"_s,
                  u" ;;;Cramer;Kiel;;01.07.2026;08.07.2026;7"_s,
              }));
    EXPECT_EQ(
        umgebung.meldungen.texte().last(),
        u"Die Datendatei wurde erstellt!\r\r\nC:\\Belegwerk_Files\\Seriendateien\\AnAbreisedaten.csv ("_s +
            umgebung.wurzel() +
            u"/Belegwerk_Files/Seriendateien/AnAbreisedaten.csv)\r\r\nKopfzeile und 4 Datenzeilen geschrieben."_s);
}

// In current-record mode, only the booking chosen by auftrag.buchung is written. This holds even
// though the status filter below rejects every booking, so this mode does not apply the filter.
TEST_F(Serienlauf_Test, AktuellerDatensatzGibtGenauDieGezeigteBuchungAus) {
    speicher.gast() = berg;
    auftrag.buchung = 2;
    auftrag.filter.B_Status.Select = true;  // would refuse every booking
    for (bool& b : auftrag.filter.B_Status.Test) b = false;
    auftrag.art = {Ausgabeziel::AusgDatei, Grundmenge::akt_DSatz, Speicherart::File_neu};
    EXPECT_TRUE(Serienlauf(speicher, auftrag, {}).ok);
    ASSERT_EQ(Datei().size(), 2);
    EXPECT_EQ(Datei()[1], u" ;;;Berg;Kiel;;01.08.2026;03.08.2026;2"_s);
}

// The list receiver gets the header and each line together with the separator. The statistics
// receiver gets the guest and the booking slot, so Berg appears as slots 1 and 2.
TEST_F(Serienlauf_Test, ListeStatistikUndAdressenBekommenJedeBuchung) {
    QStringList liste;
    QStringList statistik;
    QStringList adressen;
    const Serienlauf_Empfaenger e{
        [&](const QString& zeile, const QString& trenner) { liste << zeile + u'|' + trenner; },
        [&](const KundenDaten_Typ& g, int slot) { statistik << g.Adr.Name.text() + QString::number(slot); },
        [&](const KundenDaten_Typ& g) { adressen << g.Adr.Name.text(); }};
    auftrag.art = {Ausgabeziel::Liste_u_Statistik, Grundmenge::alle_DSaetze, Speicherart::File_neu};
    EXPECT_TRUE(Serienlauf(speicher, auftrag, e).ok);
    ASSERT_EQ(liste.size(), 5);
    EXPECT_EQ(liste[0],
              u"Fewo_Wohn;K_Titel;K_Vorname;K_Name;K_Ort;K_Telefon;K_Anreise;K_Abreise;K_Night|;"_s);
    EXPECT_EQ(liste[1], u"Whg 1;;;Adler;Kiel;;01.07.2026;08.07.2026;7|;"_s);
    EXPECT_EQ(statistik, (QStringList{u"Adler1"_s, u"Berg1"_s, u"Berg2"_s, u"Cramer1"_s}));
    EXPECT_TRUE(adressen.isEmpty());

    liste.clear();
    statistik.clear();
    // In address-only mode the address receiver is called once per booking, so Berg appears twice.
    // Neither the list nor the statistics receiver is called, and no file or message is produced.
    auftrag.art.Ziel = Ausgabeziel::nur_Adressen;
    EXPECT_TRUE(Serienlauf(speicher, auftrag, e).ok);
    EXPECT_EQ(adressen, (QStringList{u"Adler"_s, u"Berg"_s, u"Berg"_s, u"Cramer"_s}));
    EXPECT_TRUE(liste.isEmpty() && statistik.isEmpty());
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty()) << "no data file, no message";
}

}  // namespace
}  // namespace bw
