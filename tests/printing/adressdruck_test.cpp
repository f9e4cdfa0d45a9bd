#include "printing/adressdruck.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "platform/drucker.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using Art = Aufzeichnender_Drucker::Eintrag::Art;

// At 600 dpi the recording printer's page is 4724 x 6780 pixels. With the default geometry a
// label is 1480 x 772 pixels; margins left 142, top 189, gaps 59 across and 24 down; the text
// starts 118 right of and 71 below the label's corner. Line heights: 7 pt 58, 9 pt 75, 10 pt 83.
class Adressdruck : public ::testing::Test {
protected:
    Adressdruck() {
        Drucker_installieren(&drucker);
        Init_Adressen_Druck_Record(rec);
        Druckerschrift s;
        s.name = u"Courier"_s;
        s.farbe = 0x0000FF;
        s.groesse = 12;
        s.stil = Stil_Unterstrichen;
        drucker.Schrift_setzen(s);
    }
    ~Adressdruck() override { Drucker_installieren(nullptr); }

    static Adressenliste Liste(int anzahl) {
        Adressenliste liste;
        for (int i = 1; i <= anzahl; ++i)
            liste.push_back(
                {u"Herr | Dr. | Herrn"_s, u"Hans  Nr"_s + QString::number(i), u"Weg  1"_s, u"12345  Kiel"_s});
        return liste;
    }

    // The page and position of the name line of each address.
    struct Fundort {
        int seite;
        QPoint punkt;
    };
    std::map<int, Fundort> Namen() const {
        std::map<int, Fundort> aus;
        for (const auto& e : drucker.texte())
            if (e.text.startsWith(u"Hans  Nr"_s)) aus[e.text.mid(8).toInt()] = {e.seite, e.punkte.value(0)};
        return aus;
    }
    QList<Aufzeichnender_Drucker::Eintrag> Rahmen(int seite) const {
        QList<Aufzeichnender_Drucker::Eintrag> aus;
        for (const auto& e : drucker.eintraege)
            if (e.art == Art::Linienzug && e.seite == seite) aus.append(e);
        return aus;
    }

    test::Testumgebung umgebung;
    Aufzeichnender_Drucker drucker{600};
    Adressen_Druck_Rec_Typ rec;
};

TEST_F(Adressdruck, EtikettenQuerDannAbwaertsSeiteFuerSeiteAbStartnummer) {
    struct Fall {
        const char* name;
        int start, adressen, seiten;
        // address -> page, label (1-based on its page)
        std::vector<std::array<int, 3>> orte;
    } faelle[] = {
        {"ab Etikett 5", 5, 24, 2, {{1, 1, 5}, {2, 1, 6}, {3, 1, 7}, {20, 1, 24}, {21, 2, 1}, {24, 2, 4}}},
        {"volle Seite", 1, 24, 1, {{1, 1, 1}, {3, 1, 3}, {4, 1, 4}, {24, 1, 24}}},
        {"zehn", 1, 10, 1, {{10, 1, 10}}},
        {"ab Etikett 4", 4, 2, 1, {{1, 1, 4}, {2, 1, 5}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        drucker.eintraege.clear();
        rec.AdrAng.Etik.Etikett_StartNr = static_cast<quint16>(f.start);
        ASSERT_TRUE(Adressenlabel_Drucken_ohne_Etikettenrahmen(AnrTitel_Trenner(), Liste(f.adressen), rec));
        EXPECT_EQ(drucker.seiten(), f.seiten);
        EXPECT_EQ(drucker.eintraege.first().art, Art::Beginn);
        EXPECT_EQ(drucker.eintraege.last().art, Art::Ende);
        const auto namen = Namen();
        EXPECT_EQ(namen.size(), static_cast<std::size_t>(f.adressen));
        for (const auto& [adresse, seite, etikett] : f.orte) {
            SCOPED_TRACE(adresse);
            ASSERT_TRUE(namen.count(adresse));
            const int spalte = (etikett - 1) % 3, zeile = (etikett - 1) / 3;
            EXPECT_EQ(namen.at(adresse).seite, seite);
            // Sender (58 x 1.1 -> 64), header (75 x 1.1 = 82.5 -> 82), salutation (83 x 1.1 -> 91).
            EXPECT_EQ(namen.at(adresse).punkt,
                      QPoint(142 + spalte * (1480 + 59) + 118, 189 + zeile * (772 + 24) + 71 + 64 + 82 + 91));
        }
    }
}

TEST_F(Adressdruck, ZeilenMitSchriftDesDruckersGroesseUndStilJeZeile) {
    ASSERT_TRUE(Adressenlabel_Drucken_ohne_Etikettenrahmen(AnrTitel_Trenner(), Liste(1), rec));
    const auto texte = drucker.texte();
    ASSERT_EQ(texte.size(), 6);
    struct Soll {
        QString text;
        int y, groesse;
        quint8 stil;
    } soll[] = {
        {u"Absendername, Straße 123, Plz Ort"_s, 260, 7, 0},
        {u"Einschreiben"_s, 324, 9, Stil_Kursiv},
        {u"Herrn Dr. "_s, 406, 10, 0},
        {u"Hans  Nr1"_s, 497, 10, 0},
        {u"Weg  1"_s, 588, 10, 0},
        {u"12345  Kiel"_s, 679, 10, Stil_Fett},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texte[i].text, soll[i].text);
        EXPECT_EQ(texte[i].punkte.value(0), QPoint(260, soll[i].y));
        EXPECT_EQ(texte[i].schrift.groesse, soll[i].groesse);
        EXPECT_EQ(texte[i].schrift.stil, soll[i].stil);
        EXPECT_EQ(texte[i].schrift.name, u"Courier"_s);
        EXPECT_EQ(texte[i].schrift.farbe, 0x0000FFu);
    }
    // The printer gets its font back.
    EXPECT_EQ(drucker.schrift().groesse, 12);
    EXPECT_EQ(drucker.schrift().stil, Stil_Unterstrichen);

    // Line 2 on with an empty text takes no room: line 3 moves up to where line 2 was.
    drucker.eintraege.clear();
    rec.AdrAng.Strs.KopfZeile.setzen(QString());
    rec.AdrAng.Schrift.ZeilenFaktor = 200;
    ASSERT_TRUE(Adressenlabel_Drucken_ohne_Etikettenrahmen(AnrTitel_Trenner(), Liste(1), rec));
    const auto ohne = drucker.texte();
    ASSERT_EQ(ohne.size(), 5);
    EXPECT_EQ(ohne[1].text, u"Herrn Dr. "_s);
    EXPECT_EQ(ohne[1].punkte.value(0).y(), 260 + 2 * 58);
    EXPECT_EQ(ohne[2].punkte.value(0).y(), 260 + 2 * 58 + 2 * 83);
}

TEST_F(Adressdruck, BriefmodusJedeAdresseAufEigenerSeiteAmStartpunkt) {
    rec.AdrAng.Schalter.RB_mehrere_Adr_ausg = false;
    rec.AdrAng.Schalter.CBox_Zeile1_Absende = false;
    ASSERT_TRUE(Adressenlabel_Drucken_ohne_Etikettenrahmen(AnrTitel_Trenner(), Liste(3), rec));
    EXPECT_EQ(drucker.seiten(), 3);
    EXPECT_TRUE(Rahmen(1).isEmpty());
    // 25.1 mm and 45.1 mm at 600 dpi, no text distance.
    for (int seite = 1; seite <= 3; ++seite) {
        SCOPED_TRACE(seite);
        QList<Aufzeichnender_Drucker::Eintrag> texte;
        for (const auto& e : drucker.texte())
            if (e.seite == seite) texte.append(e);
        ASSERT_EQ(texte.size(), 5);
        EXPECT_EQ(texte[0].text, u"Einschreiben"_s);
        EXPECT_EQ(texte[0].punkte.value(0), QPoint(593, 1065));
        EXPECT_EQ(texte[2].text, u"Hans  Nr"_s + QString::number(seite));
    }

    // The test print of envelopes: page frame and the one "label" from the start point.
    drucker.eintraege.clear();
    ASSERT_TRUE(TestDruck_Adressenfelder_mit_Etikettenrahmen(AnrTitel_Trenner(), Liste(2), rec));
    EXPECT_EQ(drucker.seiten(), 2);
    const auto rahmen = Rahmen(2);
    ASSERT_EQ(rahmen.size(), 2);
    EXPECT_EQ(rahmen[1].punkte.value(0), QPoint(593, 1065));
    EXPECT_EQ(rahmen[1].punkte.value(2), QPoint(4723, 6779));
}

TEST_F(Adressdruck, EinEtikettJeGastNurWennGewaehlt) {
    // Rows as an output run over bookings hands them over: guest 11 has three bookings.
    Adressenliste liste = Liste(6);
    const qint32 keys[] = {11, 12, 11, 0, 13, 11};
    for (std::size_t i = 0; i < liste.size(); ++i) liste[i].gast_key = keys[i];
    const auto nummern = [](const Adressenliste& l) {
        std::vector<QString> aus;
        for (const Adresszeile& z : l) aus.push_back(z.name.mid(8));
        return aus;
    };
    EXPECT_EQ(nummern(Etikettenadressen(liste, false)),
              (std::vector<QString>{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    EXPECT_EQ(nummern(Etikettenadressen(liste, true)), (std::vector<QString>{u"1"_s, u"2"_s, u"4"_s, u"5"_s}))
        << "first row of each guest, rows without a key kept";

    EXPECT_FALSE(Ein_Etikett_je_Gast(rec.AdrAng.Schalter)) << "default off";
    const struct {
        bool mehrere, ein_je_gast;
        std::size_t namen;
        int seiten;
    } faelle[] = {{true, false, 6, 1}, {true, true, 4, 1}, {false, false, 6, 6}, {false, true, 4, 4}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.mehrere * 10 + f.ein_je_gast);
        drucker.eintraege.clear();
        rec.AdrAng.Schalter.RB_mehrere_Adr_ausg = f.mehrere;
        Ein_Etikett_je_Gast_setzen(rec.AdrAng.Schalter, f.ein_je_gast);
        ASSERT_TRUE(Adressenlabel_Drucken_ohne_Etikettenrahmen(AnrTitel_Trenner(), liste, rec));
        EXPECT_EQ(Namen().size(), f.namen);
        EXPECT_EQ(drucker.seiten(), f.seiten);
        drucker.eintraege.clear();
        ASSERT_TRUE(TestDruck_Adressenfelder_mit_Etikettenrahmen(AnrTitel_Trenner(), liste, rec));
        EXPECT_EQ(Namen().size(), f.namen) << "test print";
    }
    // The switch is the byte the settings record reserves for it; nothing else moves.
    Adr__MassAngaben_Rec_Typ v{};
    Ein_Etikett_je_Gast_setzen(v.Schalter, true);
    const auto* bytes = reinterpret_cast<const quint8*>(&v);
    for (std::size_t i = 0; i < sizeof v; ++i) EXPECT_EQ(bytes[i], i == 385 ? 1 : 0) << i;
}

TEST_F(Adressdruck, TestdruckZeichnetSeitenUndEtikettenrahmen) {
    rec.AdrAng.Etik.Etikett_StartNr = 23;
    ASSERT_TRUE(TestDruck_Adressenfelder_mit_Etikettenrahmen(AnrTitel_Trenner(), Liste(3), rec));
    ASSERT_EQ(drucker.seiten(), 2);
    for (int seite = 1; seite <= 2; ++seite) {
        SCOPED_TRACE(seite);
        const auto rahmen = Rahmen(seite);
        ASSERT_EQ(rahmen.size(), 1 + 24);
        EXPECT_EQ(rahmen[0].punkte, (QList<QPoint>{{0, 0}, {4723, 0}, {4723, 6779}, {0, 6779}}));
        for (const auto& r : rahmen) {
            EXPECT_EQ(r.stift, (Druckerstift{1, 0}));
            ASSERT_EQ(r.punkte.size(), 4);
        }
        // Label 2 of the page: one label and one gap to the right.
        EXPECT_EQ(
            rahmen[2].punkte,
            (QList<QPoint>{{1681, 189}, {1681 + 1479, 189}, {1681 + 1479, 189 + 771}, {1681, 189 + 771}}));
    }
    // The pen the printer had stays.
    EXPECT_EQ(drucker.stift(), Druckerstift{});

    // The real printout draws no frame at all.
    drucker.eintraege.clear();
    ASSERT_TRUE(Adressenlabel_Drucken_ohne_Etikettenrahmen(AnrTitel_Trenner(), Liste(3), rec));
    EXPECT_TRUE(Rahmen(1).isEmpty());
    EXPECT_EQ(Namen().at(1).punkt.x(), 142 + 1480 + 59 + 118);
}

TEST_F(Adressdruck, OhneEtikettenOderAuftragWirdNichtsGedruckt) {
    // A job that cannot start (a cancelled file dialog) prints nothing and says nothing more.
    drucker.beginn_scheitert = true;
    EXPECT_FALSE(Adressenlabel_Drucken_ohne_Etikettenrahmen(AnrTitel_Trenner(), Liste(2), rec));
    EXPECT_TRUE(drucker.eintraege.isEmpty());
    EXPECT_TRUE(umgebung.meldungen.eintraege.isEmpty());

    // Counts of 0 from an old settings file: no job and a warning instead of an endless loop.
    rec.AdrAng.Etik.Anz_Vertikal = 0;
    EXPECT_FALSE(TestDruck_Adressenfelder_mit_Etikettenrahmen(AnrTitel_Trenner(), Liste(2), rec));
    EXPECT_TRUE(drucker.eintraege.isEmpty());
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);

    // Start number 0 from such a file begins with the first label and skips no address.
    rec.AdrAng.Etik.Anz_Vertikal = 8;
    rec.AdrAng.Etik.Etikett_StartNr = 0;
    ASSERT_TRUE(Adressenlabel_Drucken_ohne_Etikettenrahmen(AnrTitel_Trenner(), Liste(2), rec));
    ASSERT_EQ(Namen().size(), 2u);
    EXPECT_EQ(Namen().at(1).punkt.x(), 142 + 118);
}

}  // namespace
}  // namespace bw
