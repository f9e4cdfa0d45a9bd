/*
 * Tests how the storage fixture `s` builds its in-memory guest, occupancy and apartment lists from
 * data files, and how its text-file routines write and read lines. Each test first puts bytes on
 * disk through the fixture helpers. It then calls a build or text method on `s` and checks the
 * resulting lists, the lookups by position and key, the messages the environment collected, or the
 * bytes in the file. In both the guest and apartment lists, position 0 holds the header record's
 * entry and the real records follow from position 1. A failed build leaves both lists empty and
 * produces one notice per missing file.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <algorithm>
#include <cstring>
#include <memory>

#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// Starts at index 1 because position 0 holds the header record's entry, not a guest.
QStringList Gastnamen(const Speicher& s) {
    QStringList namen;
    for (std::size_t i = 1; i < s.listen().Gast_Liste().size(); ++i)
        namen << s.listen().Gast_Liste()[i].Gast_Name;
    return namen;
}

// ------------------------------------------------------------------ guest list and occupancy

TEST_F(SpeicherTest, GastlisteNurMitKopfsatz) {
    // A file holding only its header is a valid, empty data file: the build succeeds with no
    // notice, and the file is not left open afterwards.
    Datei_schreiben(host(Gast_Pfad()), Gast_Kopf());
    ASSERT_TRUE(s.Gast_Liste_aufbauen());
    ASSERT_EQ(s.listen().Gast_Liste().size(), 1u);
    EXPECT_EQ(s.listen().Gast_Liste()[0].Gast_ID, 1234567);
    EXPECT_TRUE(s.listen().Belegungsliste().empty());
    // Position 1 lies past the single header entry, so the record-number lookup gives 0 instead of
    // failing.
    EXPECT_EQ(s.listen().Gast_RecNr_an_Position(1), 0);
    EXPECT_FALSE(s.Datei_offen(Art_Gast));
    EXPECT_TRUE(texte().isEmpty());
}

// Names are ordered by plain code-unit comparison, not by locale: upper case comes before lower
// case and umlauts come after 'z', so "Zander" precedes "meier", which precedes "Ärger".
TEST_F(SpeicherTest, GastlisteOrdinalSortiert) {
    QByteArray inhalt = Gast_Kopf();
    const QStringList namen = {u"meier"_s, u"Ärger"_s, u"Zander"_s, u"Meier"_s, u"Müller"_s, u"Abel"_s};
    // Record i+1 gets key 100+i, so each sorted entry can be traced back to the name it was
    // written with; for example, record 6 ("Abel") has key 105.
    for (int i = 0; i < namen.size(); ++i) inhalt += Gastsatz(quint16(i + 1), 100 + i, namen[i], u"V"_s);
    Datei_schreiben(host(Gast_Pfad()), inhalt);

    ASSERT_TRUE(s.Gast_Liste_aufbauen());
    EXPECT_EQ(Gastnamen(s),
              (QStringList{u"Abel"_s, u"Meier"_s, u"Müller"_s, u"Zander"_s, u"meier"_s, u"Ärger"_s}));
    EXPECT_EQ(s.listen().Gast_Liste()[0].Gast_ID, 1234567);  // position 0 stays
    // Entries move whole: record number and key belong to the name.
    for (std::size_t i = 1; i < s.listen().Gast_Liste().size(); ++i) {
        const Gast_ZuordnRec__Typ& e = s.listen().Gast_Liste()[i];
        EXPECT_EQ(namen[e.Gast_RecNr - 1], e.Gast_Name);
        EXPECT_EQ(e.Gast_ID, 100 + e.Gast_RecNr - 1);
        EXPECT_EQ(e.Gast_Vorname, u"V"_s);
    }
    EXPECT_EQ(s.listen().Gast_RecNr_an_Position(1), 6);  // Abel
    // Position 7 is one past the six guests and position 0 is the header entry; both give 0.
    EXPECT_EQ(s.listen().Gast_RecNr_an_Position(7), 0);
    EXPECT_EQ(s.listen().Gast_RecNr_an_Position(0), 0);
}

// The fixed seed makes the 700 names repeatable, and many of them repeat. Equal names cannot be
// told apart in the name list, so a stable sort of the inputs is the only correct order, and the
// record-number check below catches any entry that was lost or doubled.
TEST_F(SpeicherTest, QuicksortOrdnetWieStabilesSortierenDerSchluessel) {
    QRandomGenerator zufall(20260615);
    const QStringList silben = {u"Be"_s, u"be"_s, u"Ma"_s, u"Ü"_s, u"ri"_s, u"Zo"_s, u"a"_s, u""_s};
    QByteArray inhalt = Gast_Kopf();
    QStringList namen;
    for (int i = 1; i <= 700; ++i) {
        QString name;
        // Gives 0 to 3 syllables, and one syllable is empty, so empty names occur as well.
        const int teile = zufall.bounded(0, 4);
        for (int t = 0; t < teile; ++t) name += silben[zufall.bounded(silben.size())];
        namen << name.left(25);
        inhalt += Gastsatz(quint16(i), i, name);
    }
    Datei_schreiben(host(Gast_Pfad()), inhalt);
    ASSERT_TRUE(s.Gast_Liste_aufbauen());

    QStringList erwartet = namen;
    std::stable_sort(erwartet.begin(), erwartet.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
    EXPECT_EQ(Gastnamen(s), erwartet);
    // Every record appears exactly once.
    std::vector<int> nummern;
    for (std::size_t i = 1; i < s.listen().Gast_Liste().size(); ++i)
        nummern.push_back(s.listen().Gast_Liste()[i].Gast_RecNr);
    // Once sorted, the numbers must run exactly from 1 to 700, each appearing once.
    std::sort(nummern.begin(), nummern.end());
    for (int i = 0; i < 700; ++i) ASSERT_EQ(nummern[std::size_t(i)], i + 1);
}

TEST_F(SpeicherTest, BelegungslisteAusAllenBuchungenMitBeidenDaten) {
    // Guest record 1 has slots 1, 2 and 30 filled; guest record 2 has slot 5 only.
    auto g = std::make_unique<KundenDaten_Typ>();
    g->RecNr_Akt = 1;
    g->Gast__Key = 4711;
    g->Adr.Name.setzen(u"Meier"_s);
    Mietzeit_Typ& b1 = Buchung(*g, 1);
    b1.Anreise = 46190;
    b1.ABreise = 46197;
    b1.Fewo = 222;
    b1.BStatus = 3;
    b1.Reserve_1 = 9;
    Buchung(*g, 2).Anreise = 46300;  // no departure: no booking
    Mietzeit_Typ& b30 = Buchung(*g, 30);
    b30.Anreise = 46400;
    b30.ABreise = 46402;
    b30.Fewo = 111;
    auto h = std::make_unique<KundenDaten_Typ>();
    h->RecNr_Akt = 2;
    h->Gast__Key = 815;
    Buchung(*h, 5).Anreise = 46500;
    Buchung(*h, 5).ABreise = 46501;
    // The guests follow the header directly, so they are records 1 and 2 of the file.
    Datei_schreiben(host(Gast_Pfad()), Gast_Kopf() + Bytes(*g) + Bytes(*h));

    ASSERT_TRUE(s.Gast_Liste_aufbauen());
    // The entries come in file order and, within a guest, by slot.
    const std::vector<Belegung_Typ> liste(s.listen().Belegungsliste().begin(),
                                          s.listen().Belegungsliste().end());
    // The count is three, not four, because slot 2 has an arrival without a departure and is left
    // out.
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].RecNr_Akt, 1);
    EXPECT_EQ(liste[0].Gast__Key, 4711);
    EXPECT_EQ(liste[0].Slot, 1);
    EXPECT_EQ(liste[0].Fewo, 222);
    EXPECT_EQ(liste[0].Anreise, 46190);
    EXPECT_EQ(liste[0].ABreise, 46197);
    EXPECT_EQ(liste[0].BStatus, 3);
    EXPECT_EQ(liste[0].Reserve_1, 9);
    EXPECT_EQ(liste[1].Slot, 30);
    EXPECT_EQ(liste[1].Fewo, 111);
    EXPECT_EQ(liste[2].RecNr_Akt, 2);
    EXPECT_EQ(liste[2].Gast__Key, 815);
    EXPECT_EQ(liste[2].Slot, 5);

    ASSERT_TRUE(s.Satz_lesen(Art_Gast, 1));
    // Slot 30 is the highest filled slot of record 1; afterwards Buchungsanzahl holds 30 as well.
    EXPECT_EQ(s.Letzte_Buchung_bestimmen(), 30);
    EXPECT_EQ(s.Buchungsanzahl, 30);

    // A rebuild starts from scratch.
    ASSERT_TRUE(s.Gast_Liste_aufbauen());
    // The count is still three after a second build, so the old entries were dropped rather than
    // added to.
    EXPECT_EQ(s.listen().Belegungsliste().size(), 3u);
}

// The file is read in blocks of about a megabyte: records on both sides of a block border.
TEST_F(SpeicherTest, ListenUeberBlockgrenzenHinweg) {
    QByteArray inhalt = Gast_Kopf();
    // At the 20064 bytes per guest record that the archive test reports, the header plus 130
    // guests come to 2,628,384 bytes, which crosses two megabyte borders.
    constexpr int Anzahl = 130;
    for (int n = 1; n <= Anzahl; ++n) {
        auto g = std::make_unique<KundenDaten_Typ>();
        // Starts from the plain guest bytes for record n and then adds one booking. The copy needs
        // Gastsatz to produce exactly sizeof(KundenDaten_Typ) bytes.
        std::memcpy(g.get(), Gastsatz(static_cast<quint16>(n), 1000 + n, u"G%1"_s.arg(1000 + n)).constData(),
                    sizeof(KundenDaten_Typ));
        // The slot 1 + n % 30 cycles through the slots: for example, n=29 uses slot 30 and n=30
        // uses slot 1.
        Buchung(*g, 1 + n % 30).Anreise = 46000 + n;
        Buchung(*g, 1 + n % 30).ABreise = 46001 + n;
        inhalt += Bytes(*g);
    }
    Datei_schreiben(host(Gast_Pfad()), inhalt);
    ASSERT_TRUE(s.Gast_Liste_aufbauen());
    ASSERT_EQ(s.listen().Gast_Liste().size(), Anzahl + 1u);
    const auto& belegung = s.listen().Belegungsliste();
    ASSERT_EQ(belegung.size(), static_cast<std::size_t>(Anzahl));
    for (int n = 1; n <= Anzahl; ++n) {
        SCOPED_TRACE(n);
        // All names are "G" plus four digits, so ordinal name order is key order, and position n
        // holds key 1000+n.
        EXPECT_EQ(s.listen().Gast_Liste()[static_cast<std::size_t>(n)].Gast_ID,
                  1000 + n);  // names sort as keys
        EXPECT_EQ(s.listen().Gast_RecNr_an_Position(n), n);
        // There is one booking per guest, in file order, so booking n-1 belongs to guest n.
        const Belegung_Typ& b = belegung[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(b.Gast__Key, 1000 + n);
        EXPECT_EQ(b.Slot, 1 + n % 30);
        EXPECT_EQ(b.Anreise, 46000 + n);
    }
}

// The build succeeds first, so the failure below can be seen to empty lists that held entries.
TEST_F(SpeicherTest, FehlendeDateiGibtHinweisUndLeereListen) {
    Datei_schreiben(host(Gast_Pfad()), Gast_Kopf() + Gastsatz(1, 1, u"A"_s));
    ASSERT_TRUE(s.Gast_Liste_aufbauen());
    umgebung.meldungen.leeren();

    // Moves the file set to a directory that has no guest file.
    Dateisatz_setzen(s, u"C:\\Anderswo\\"_s);
    EXPECT_FALSE(s.Gast_Liste_aufbauen());
    EXPECT_TRUE(s.listen().Gast_Liste().empty());
    EXPECT_TRUE(s.listen().Belegungsliste().empty());
    EXPECT_FALSE(s.Datei_vorhanden(Art_Gast));  // the notice does not create the file
    // The notice shows the stored path and then, in brackets, where that path lies on the host.
    const QString hinweis =
        u"> > > Hinweis Datenverzeichnis < < <\r\n\n"
        u"Die \"Gastdatei\" wurde nicht gefunden!\r\n\n"
        u"Pfad:    C:\\Anderswo\\ ("_s +
        umgebung.wurzel() +
        u"/Anderswo/)\r\n"
        u"Datei:   BKundenFile.bwkG4\r\n\n"
        u"Das System erstellt hier nach einer erfolgten Dateneingabe automatisch eine neue gültige "
        u"Datendatei, wie es zum Beispiel bei der Erstinstallation der Fall ist.\r\n\n"
        u"Falls sich die gesuchte Datei lediglich in einem anderen Verzeichnis befindet, ändern Sie im "
        u"Programmabschnitt - Vorgaben - bitte den aktuellen Pfad bzw. wählen Sie eine andere Pfadgruppe (1-3)!"_s;
    // Exactly one message, of kind Info: a missing file is a notice, not an error.
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Info);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].text, hinweis);

    umgebung.meldungen.leeren();
    // The apartment file is missing from the same directory and gets its own notice, naming its
    // own file.
    EXPECT_FALSE(s.Fewo_Liste_aufbauen());
    ASSERT_EQ(texte().size(), 1);
    EXPECT_TRUE(texte()[0].contains(u"Die \"Ferienwohnungendatei\" wurde nicht gefunden!"_s));
    EXPECT_TRUE(texte()[0].contains(u"Datei:   BFewoFile.bwkF2\r\n\n"_s));
}

// ------------------------------------------------------------------ apartment list and lookups

TEST_F(SpeicherTest, FewolisteNachHausUndFewoNameZusammen) {
    // Key 22 is given to two records, so the lookups meet a duplicate key.
    Datei_schreiben(host(Fewo_Pfad()), Fewo_Kopf() + Fewosatz(1, 11, u"A"_s, u"BZ"_s) +
                                           Fewosatz(2, 22, u"AB"_s, u"C"_s) +
                                           Fewosatz(3, 33, u"Haus Seeblick am Strande 12"_s, u"Oben"_s) +
                                           Fewosatz(4, 22, u"AA"_s, u"doppelt"_s));
    ASSERT_TRUE(s.Fewo_Liste_aufbauen());
    const auto& l = s.listen().Fewo_Liste();
    // The header entry plus four apartments.
    ASSERT_EQ(l.size(), 5u);
    // "AA"+"doppelt" < "AB"+"C" = "ABC" < "A"+"BZ" = "ABZ" < "Haus..."
    EXPECT_EQ(l[1].FewoName, u"doppelt"_s);
    EXPECT_EQ(l[2].HausName, u"AB"_s);
    EXPECT_EQ(l[3].HausName, u"A"_s);
    EXPECT_EQ(l[4].HausName, u"Haus Seeblick am Strande "_s);  // cut to 25
    EXPECT_EQ(l[4].Fewo_RecNr, 3);

    struct Fall {
        int pos;
        qint32 key;
    };
    // Position 1 is "AA"/"doppelt" with key 22 and position 3 is "A"/"BZ" with key 11; positions
    // -1, 0 (header) and 5 (past the end) give 0.
    for (const Fall f : {Fall{-1, 0}, Fall{0, 0}, Fall{1, 22}, Fall{3, 11}, Fall{4, 33}, Fall{5, 0}}) {
        SCOPED_TRACE(f.pos);
        EXPECT_EQ(s.listen().Fewo_Key_an_Position(f.pos), f.key);
    }
    EXPECT_EQ(s.listen().Fewo_Position_von_Key(22), 2);  // the last position holding the key
    // The header's key is not reported as a position either; it gives 0, as an unknown key does.
    EXPECT_EQ(s.listen().Fewo_Position_von_Key(1234567), 0);
    EXPECT_EQ(s.listen().Fewo_Position_von_Key(99), 0);
    // Key 22 appears twice, and the name comes from position 2, the same entry that
    // Fewo_Position_von_Key picks.
    EXPECT_EQ(s.listen().Fewo_HausName_von_Key(22), u"AB"_s);
    EXPECT_EQ(s.listen().Fewo_FewoName_von_Key(11), u"BZ"_s);
    EXPECT_EQ(s.listen().Fewo_Haus_und_FewoName_von_Key(11), u"A    BZ"_s);
    // An unknown key gives a null string here, and an entry with key 0 and no names below.
    EXPECT_EQ(s.listen().Fewo_Haus_und_FewoName_von_Key(99), QString());
    EXPECT_EQ(s.listen().Fewo_Eintrag_von_Key(22).Fewo_RecNr, 2);
    const Fewo_ZuordnRec_Typ leer = s.listen().Fewo_Eintrag_von_Key(99);
    EXPECT_EQ(leer.FeWo_ID, 0);
    EXPECT_TRUE(leer.HausName.isEmpty());
}

// ------------------------------------------------------------------ text files

TEST_F(SpeicherTest, TextdateiWindows1252MitCrLf) {
    // The directory has a trailing backslash; the path is joined without doubling it, and the
    // directory is created on the way.
    const QString verzeichnis = u"C:\\Belegwerk_Files\\Seriendateien\\"_s;
    EXPECT_EQ(Speicher::Textdatei_Pfad(verzeichnis, u"a.csv"_s),
              u"C:\\Belegwerk_Files\\Seriendateien\\a.csv"_s);
    EXPECT_TRUE(QFileInfo(host(verzeichnis)).isDir());  // made on the way
    // -1 marks a file that does not exist, unlike the size 0 of an empty file below.
    EXPECT_EQ(Speicher::Dateigroesse(verzeichnis, u"a.csv"_s), -1);

    ASSERT_TRUE(s.Textdatei_neu(verzeichnis, u"a.csv"_s));
    // Lines are written as Windows-1252 with CR LF endings; characters the code page lacks, here Ł
    // and ź, are written as '?'.
    ASSERT_TRUE(s.Zeile_schreiben(u"Grüße;€;Łódź"_s));
    // An empty string writes an empty line, that is, just CR LF.
    ASSERT_TRUE(s.Zeile_schreiben(QString()));
    ASSERT_TRUE(s.Textdatei_schliessen());
    const QByteArray erwartet(
        "Gr\xFC\xDF"
        "e;\x80;?\xF3"
        "d?\r\n\r\n");
    EXPECT_EQ(Datei_lesen(host(verzeichnis + u"a.csv"_s)), erwartet);
    EXPECT_EQ(Speicher::Dateigroesse(verzeichnis, u"a.csv"_s), erwartet.size());

    // Opening keeps the content; appending goes to the end.
    ASSERT_TRUE(s.Textdatei_oeffnen(verzeichnis, u"a.csv"_s));
    ASSERT_TRUE(s.Zeile_anhaengen(u"Ende"_s));
    ASSERT_TRUE(s.Textdatei_schliessen());
    EXPECT_EQ(Datei_lesen(host(verzeichnis + u"a.csv"_s)), erwartet + "Ende\r\n");

    ASSERT_TRUE(s.Textdatei_oeffnen(verzeichnis, u"a.csv"_s));
    QString zeile;
    QStringList gelesen;
    while (s.Zeile_lesen(zeile)) gelesen << zeile;
    EXPECT_EQ(gelesen, (QStringList{u"Grüße;€;?ód?"_s, QString(), u"Ende"_s}));
    EXPECT_TRUE(s.Textdatei_schliessen());
    // A second close fails, and after it no line can be written because no file is open.
    EXPECT_FALSE(s.Textdatei_schliessen());
    EXPECT_FALSE(s.Zeile_schreiben(u"x"_s));

    // A new file replaces the old one; opening a missing file creates it empty.
    ASSERT_TRUE(s.Textdatei_neu(verzeichnis, u"a.csv"_s));
    ASSERT_TRUE(s.Textdatei_schliessen());
    EXPECT_EQ(Speicher::Dateigroesse(verzeichnis, u"a.csv"_s), 0);
    // The directory C:\Neu does not exist yet and is created along with the file.
    ASSERT_TRUE(s.Textdatei_oeffnen(u"C:\\Neu"_s, u"b.txt"_s));
    ASSERT_TRUE(s.Textdatei_schliessen());
    EXPECT_EQ(Speicher::Dateigroesse(u"C:\\Neu"_s, u"b.txt"_s), 0);
}

}  // namespace
}  // namespace bw::test
