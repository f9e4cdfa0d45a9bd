/*
 * Runs search formulas and sort-value providers over a small guest file through
 * Gaeste_durchlaufen. The fixture writes four guest records to the test host path, registers the
 * file set and activates the lists, then takes the start filter for the current time; Lauf
 * collects the names of the guests the loop visits, in visit order. Suchformel_aufbauen builds a
 * formula text into Suchformel, and Formeltest_von gives no test while no formula is built.
 */
#include "formulas/formel_filter.h"

#include <gtest/gtest.h>

#include <memory>

#include "formulas/formel_variablen.h"
#include "platform/uhr.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"
#include "support/qt_ausgaben.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Four guests; Berg and Dorn want no mails.
class FormelImFilter : public ::testing::Test {
protected:
    FormelImFilter() {
        QByteArray datei = test::Gast_Kopf();
        quint16 recnr = 1;
        for (const char* name : {"Dorn", "Adler", "Cramer", "Berg"}) {
            auto g = std::make_unique<KundenDaten_Typ>();
            // The whole record is zeroed before the few fields the tests read are set, so every
            // other field starts at zero.
            std::memset(g.get(), 0, sizeof(KundenDaten_Typ));
            g->RecNr_Akt = recnr;
            g->Gast__Key = 100 + recnr;
            g->Erzeugung = 46000;
            g->Adr.Name.setzen(QString::fromUtf8(name));
            g->Adr.Mail.setzen(u"post@%1.de"_s.arg(QString::fromUtf8(name)));
            // Berg and Dorn get the no-mail flag, which No_Mails reads.
            g->Adr.Mail_unerw = name[0] == 'B' || name[0] == 'D';
            datei += test::Bytes(*g);
            ++recnr;
        }
        test::Datei_schreiben(umgebung.host(test::Gast_Pfad()), datei);
        test::Dateisatz_setzen(speicher);
        listen.Aktivierung();
        // The start filter is built for the current time, so the loop sees all four guests when no
        // formula is set.
        filter = Anfangsfilter(Jetzt());
    }

    // An empty Sortwertgeber leaves the visit order to the filter.
    QStringList Lauf(const Formeltest& formel, const Sortwertgeber& auswahl = {}) {
        QStringList aus;
        Gaeste_durchlaufen(speicher, filter, formel, auswahl,
                           [&](const KundenDaten_Typ& g, int) { aus << g.Adr.Name.text(); });
        return aus;
    }

    test::Testumgebung umgebung;
    Speicher speicher;
    Listen_Dienst listen{speicher};
    Filter_u_Summen_Rec_Typ filter;
    Suchformel formel;
};

TEST_F(FormelImFilter, FormelWaehltUndSortwertOrdnet) {
    EXPECT_FALSE(Formeltest_von(formel, speicher.listen())) << "no formula built: no test";
    ASSERT_TRUE(
        Suchformel_aufbauen(formel, u"Q = ( {K_Mail} IN \"@\" ) AND ( {No_Mails} = \"false\" )"_s, {}));
    EXPECT_EQ(Lauf(Formeltest_von(formel, speicher.listen())), (QStringList{u"Adler"_s, u"Cramer"_s}));

    // Sorted by the yes/no variable: "false" before "true", name order within (reversed by the
    // insertion rule for equal keys).
    filter.Sort.Art = Sortierart::ComboBox_Auswahl;
    // The sort provider needs the variable number; a positive result shows the name was found.
    const int no_mails = Variablen_Nr(u"No_Mails");
    ASSERT_GT(no_mails, 0);
    EXPECT_EQ(Lauf({}, Sortwertgeber_von(no_mails, speicher.listen())),
              (QStringList{u"Cramer"_s, u"Adler"_s, u"Dorn"_s, u"Berg"_s}));
    // Sorted by a text variable with the sort options.
    EXPECT_EQ(Lauf({}, Sortwertgeber_von(Variablen_Nr(u"K_Name"), speicher.listen())),
              (QStringList{u"Adler"_s, u"Berg"_s, u"Cramer"_s, u"Dorn"_s}));
}

TEST_F(FormelImFilter, UngueltigeFormelHaeltDieSucheAn) {
    umgebung.meldungen.leeren();
    // An incomplete formula fails to build, raises exactly one warning and leaves no test.
    EXPECT_FALSE(Suchformel_aufbauen(formel, u"Q = ( {K_Mail} IN "_s, {}));
    ASSERT_EQ(umgebung.meldungen.eintraege.size(), 1);
    EXPECT_EQ(umgebung.meldungen.eintraege[0].art, Meldungsart::Warnung);
    EXPECT_FALSE(Formeltest_von(formel, speicher.listen()));
}

TEST_F(FormelImFilter, LeereFormelHebtDieVorigeAuf) {
    const QStringList alle = Lauf({});
    ASSERT_EQ(alle.size(), 4);
    // Each empty form is tried right after a working formula, so the run proves the empty text
    // removes that formula instead of leaving it active.
    for (const QString& leer : {QString(), u"Q = "_s, u"  Q =\r\n "_s}) {
        SCOPED_TRACE(leer.toStdString());
        ASSERT_TRUE(Suchformel_aufbauen(formel, u"Q = ( {No_Mails} = \"true\" )"_s, {}));
        ASSERT_EQ(Lauf(Formeltest_von(formel, speicher.listen())), (QStringList{u"Berg"_s, u"Dorn"_s}));
        umgebung.meldungen.leeren();
        EXPECT_TRUE(Suchformel_aufbauen(formel, leer, {}));
        EXPECT_TRUE(umgebung.meldungen.eintraege.empty());
        EXPECT_FALSE(Formeltest_von(formel, speicher.listen()));
        EXPECT_EQ(Lauf(Formeltest_von(formel, speicher.listen())), alle);
    }
}

}  // namespace
}  // namespace bw
