#include "text/textdatei.h"

#include <gtest/gtest.h>

#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// Each object is a file of its own: two files written in turn keep their own lines.
TEST(Textdatei, MehrereDateienZugleich) {
    Testumgebung umgebung;
    Textdatei a;
    Textdatei b;
    ASSERT_TRUE(a.neu(u"C:\\Serien"_s, u"a.csv"_s));
    ASSERT_TRUE(b.neu(u"C:\\Serien\\"_s, u"b.csv"_s));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(a.Zeile_schreiben(u"a%1"_s.arg(i)));
        ASSERT_TRUE(b.Zeile_schreiben(u"b%1;Ä"_s.arg(i)));
    }
    EXPECT_TRUE(a.schliessen());
    EXPECT_TRUE(b.schliessen());
    EXPECT_EQ(Datei_lesen(umgebung.host(u"C:\\Serien\\a.csv"_s)), QByteArray("a0\r\na1\r\na2\r\n"));
    EXPECT_EQ(Datei_lesen(umgebung.host(u"C:\\Serien\\b.csv"_s)),
              QByteArray("b0;\xC4\r\nb1;\xC4\r\nb2;\xC4\r\n"));

    Textdatei leser;
    ASSERT_TRUE(leser.lesen_oeffnen(umgebung.host(u"C:\\Serien\\b.csv"_s)));
    QString zeile;
    ASSERT_TRUE(leser.Zeile_lesen(zeile));
    EXPECT_EQ(zeile, u"b0;Ä"_s);
    EXPECT_FALSE(leser.Zeile_schreiben(u"x"_s)) << "opened for reading only";
    EXPECT_FALSE(Textdatei().lesen_oeffnen(umgebung.host(u"C:\\Serien\\fehlt.csv"_s)));
}

}  // namespace
}  // namespace bw::test
