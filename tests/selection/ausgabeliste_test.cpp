/*
 * Tests the sorted output list. Entries go in one at a time with a key kind: 'D' date, 'I'
 * integer, 'R' real or 'S' Windows-1252 text. They land in ascending order, and an entry whose key
 * equals earlier ones goes before them. A fixed table covers small cases and the cut of the text
 * key. A seeded random run compares the list with a linear model that inserts before the first
 * entry not smaller than the new one.
 */
#include "selection/ausgabeliste.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <random>
#include <vector>

#include "records/kurztext.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

TEST(Ausgabeliste, AufsteigendGleicheSchluesselZuletztEingefuegtZuerst) {
    struct Fall {
        const char* name;
        char art;
        std::vector<Ausgabe_Eintrag> eingaben;
        std::vector<quint16> reihenfolge;  // record numbers after inserting
    };
    // Each helper fills only the field its key kind reads and leaves the other keys zero.
    auto datum = [](quint16 nr, double d) { return Ausgabe_Eintrag{nr, 0, {}, d, 0, 0}; };
    auto ganz = [](quint16 nr, qint32 i) { return Ausgabe_Eintrag{nr, 0, {}, 0, i, 0}; };
    auto reell = [](quint16 nr, double r) { return Ausgabe_Eintrag{nr, 0, {}, 0, 0, r}; };
    auto text = [](quint16 nr, const QString& t) { return Ausgabe_Eintrag{nr, 0, t, 0, 0, 0}; };
    // In "Datum", record 3 (46200) equals record 1 and goes before it, and record 4's 0 is
    // smallest, giving 4, 2, 3, 1. With the unknown kind 'X', each entry is appended after all
    // others.
    const Fall faelle[] = {
        {"Datum", 'D', {datum(1, 46200), datum(2, 46100), datum(3, 46200), datum(4, 0)}, {4, 2, 3, 1}},
        {"Ganzzahl", 'I', {ganz(1, 5), ganz(2, -3), ganz(3, 5), ganz(4, 5), ganz(5, 7)}, {2, 4, 3, 1, 5}},
        {"Reell", 'R', {reell(1, 0.5), reell(2, 0.25), reell(3, 0.5)}, {2, 3, 1}},
        {"Text Windows-1252",
         'S',
         {text(1, u"Äpfel"_s), text(2, u"Zebra"_s), text(3, u"apfel"_s), text(4, u"€uro"_s),
          text(5, u"Zebra"_s)},
         {5, 2, 3, 4, 1}},
        {"unbekannte Art haengt an", 'X', {ganz(1, 5), ganz(2, 1)}, {1, 2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Sortierte_Ausgabeliste liste;
        for (const auto& e : f.eingaben) liste.einfuegen(e, f.art);
        std::vector<quint16> ist;
        for (const auto& e : liste.eintraege()) ist.push_back(e.RecNr);
        EXPECT_EQ(ist, f.reihenfolge);
        liste.leeren();
        EXPECT_TRUE(liste.eintraege().empty());
    }

    Sortierte_Ausgabeliste liste;
    liste.einfuegen(text(1, u"Ein Text mit mehr als fünfundzwanzig Zeichen"_s), 'S');
    // The text key is kept at 25 characters, so the long string is cut after "fün".
    EXPECT_EQ(liste.eintraege().front().Text, u"Ein Text mit mehr als fün"_s);
}

// The list against the plain walk from the first entry, over many entries with repeated keys,
// also when the sort key changes in the middle of a run.
TEST(Ausgabeliste, GleicheOrdnungWieDerLineareGang) {
    // The fixed seed makes every round repeat the same entries.
    std::mt19937 zufall(7);
    const QStringList woerter = {u"Meier"_s, u"meier"_s, u"Özdemir"_s, u"Abel"_s, u"Zander"_s, QString()};
    const char arten[] = {'D', 'I', 'R', 'S'};
    for (int runde = 0; runde < 40; ++runde) {
        SCOPED_TRACE(runde);
        Sortierte_Ausgabeliste liste;
        std::vector<Ausgabe_Eintrag> erwartet;
        // The 40 rounds cycle through the four key kinds, ten rounds each.
        const char art = arten[runde % 4];
        for (int i = 0; i < 300; ++i) {
            // Every 17th entry of the later rounds comes with another key or no known key.
            char diese = art;
            // From round 20 on, i = 16, 33, 50 and so on get a different kind. Even i such as 16
            // gets 'X', and odd i such as 33 gets the next round's kind, so kinds change within
            // one list.
            if (runde >= 20 && i % 17 == 16) diese = i % 2 ? arten[(runde + 1) % 4] : 'X';
            Ausgabe_Eintrag e{static_cast<quint16>(i),
                              0,
                              woerter[static_cast<qsizetype>(zufall() % 6)],
                              static_cast<double>(zufall() % 9),
                              static_cast<qint32>(zufall() % 9) - 4,
                              static_cast<double>(zufall() % 5) / 4};
            liste.einfuegen(e, diese);
            auto it = erwartet.begin();
            // Entries strictly smaller are skipped, so an equal key stops the walk and the new
            // entry goes before its equals. For an unknown kind everything counts as smaller, and
            // the entry goes last.
            const auto kleiner = [&](const Ausgabe_Eintrag& a) {
                switch (diese) {
                    case 'D':
                        return a.Datum < e.Datum;
                    case 'I':
                        return a.Ganzzahl < e.Ganzzahl;
                    case 'R':
                        return a.Reell < e.Reell;
                    case 'S':
                        return Windows1252_vergleichen(a.Text, e.Text) < 0;
                    default:
                        return true;
                }
            };
            while (it != erwartet.end() && kleiner(*it)) ++it;
            erwartet.insert(it, e);
        }
        std::vector<quint16> ist;
        for (const auto& e : liste.eintraege()) ist.push_back(e.RecNr);
        std::vector<quint16> soll;
        for (const auto& e : erwartet) soll.push_back(e.RecNr);
        EXPECT_EQ(ist, soll);
    }
}

}  // namespace
}  // namespace bw
