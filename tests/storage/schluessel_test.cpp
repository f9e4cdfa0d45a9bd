#include "storage/schluessel.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <set>

#include "platform/uhr.h"
#include "records/satz_grundlagen.h"

namespace bw {
namespace {

// The key a reading of the clock gives k milliseconds after `zeit`.
qint32 Uhr_Schluessel(const QDateTime& zeit, int k) {
    return Schluessel_aus_Zeit(Tageszahl(zeit.addMSecs(k)));
}

// At 10:30:00.000 the formula gives 0; the clock's keys of the next milliseconds are partly in
// use. The batch takes the clock's keys in order and leaves out 0 and every taken key.
TEST(Freie_Schluessel, KeysDerUhrOhneNullUndOhneBelegte) {
    const QDateTime zeit(QDate(2026, 6, 15), QTime(10, 30));
    ASSERT_EQ(Uhr_Schluessel(zeit, 0), 0);
    const Belegte_Schluessel belegt(
        {Uhr_Schluessel(zeit, 4), 1234567, Uhr_Schluessel(zeit, 1), Uhr_Schluessel(zeit, 2)});
    const auto neu = Freie_Schluessel(Tageszahl(zeit), 3, belegt);
    ASSERT_TRUE(neu);
    EXPECT_EQ(*neu, (std::vector<qint32>{Uhr_Schluessel(zeit, 3), Uhr_Schluessel(zeit, 5),
                                         Uhr_Schluessel(zeit, 6)}));

    // Across midnight the day count moves on as the clock's does; midnight itself gives 0.
    const QDateTime spaet(QDate(2026, 6, 15), QTime(23, 59, 59, 998));
    ASSERT_EQ(Uhr_Schluessel(spaet, 2), 0);
    EXPECT_EQ(Freie_Schluessel(Tageszahl(spaet), 4, Belegte_Schluessel()),
              (std::vector<qint32>{Uhr_Schluessel(spaet, 0), Uhr_Schluessel(spaet, 1),
                                   Uhr_Schluessel(spaet, 3), Uhr_Schluessel(spaet, 4)}));

    EXPECT_EQ(Freie_Schluessel(Tageszahl(zeit), 0, belegt), std::vector<qint32>{});
}

// Far from the day count's origin a millisecond no longer changes it: the clock gives the same
// key several times in a row. Each key still goes to one new record only.
TEST(Freie_Schluessel, JederKeyNurEinmal) {
    const double jetzt = 1e9 + 0.3;
    const auto neu = Freie_Schluessel(jetzt, 15, Belegte_Schluessel());
    ASSERT_TRUE(neu);
    EXPECT_EQ(std::set<qint32>(neu->begin(), neu->end()).size(), 15u);
}

// When every step within the bound gives a taken key, the batch fails instead of running on.
TEST(Freie_Schluessel, GrenzeDerVersuche) {
    const QDateTime zeit(QDate(2026, 6, 15), QTime(11, 12, 13, 14));
    std::vector<qint32> vergeben;
    for (int k = 0; k < 6; ++k) vergeben.push_back(Uhr_Schluessel(zeit, k));
    const Belegte_Schluessel belegt(vergeben);
    EXPECT_FALSE(Freie_Schluessel(Tageszahl(zeit), 1, belegt, 6));
    EXPECT_EQ(Freie_Schluessel(Tageszahl(zeit), 1, belegt, 7), std::vector<qint32>{Uhr_Schluessel(zeit, 6)});
}

// Keys entered and taken out before and after the set was first sorted.
TEST(Belegte_Schluessel, EintragenUndAustragen) {
    Belegte_Schluessel b({30, 10, 20, 10});
    b.eintragen(5);
    b.austragen(30);
    EXPECT_FALSE(b.frei(5));
    EXPECT_TRUE(b.frei(30));
    EXPECT_FALSE(b.frei(0));
    b.austragen(10);  // one of the two 10s
    EXPECT_FALSE(b.frei(10));
    b.austragen(10);
    b.eintragen(25);
    b.austragen(99);
    EXPECT_TRUE(b.frei(10));
    EXPECT_FALSE(b.frei(25));
    EXPECT_FALSE(b.frei(20));
    EXPECT_EQ(b.anzahl(), 3);
}

}  // namespace
}  // namespace bw
