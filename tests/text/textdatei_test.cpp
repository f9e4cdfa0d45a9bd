#include "text/textdatei.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dateidienste.h"
#include "storage/speicher_hilfen.h"
#include "support/groessengrenze.h"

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

bool Ist_Fifo(const QString& host) {
    struct stat st {};
    return ::lstat(QFile::encodeName(host).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Every way of opening refuses what is not a regular file at once, with the reason, and leaves
// it as it was: a FIFO would make an open for reading or writing wait for the other side.
TEST(Textdatei, NurGewoehnlicheDateienWerdenGeoeffnet) {
    Testumgebung umgebung;
    const QString verzeichnis = u"C:\\Serien"_s;
    const QString fifo = umgebung.host(Textdatei::Pfad(verzeichnis, u"fifo.csv"_s));
    const QString schleife = umgebung.host(verzeichnis + u"\\schleife.csv"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(schleife, schleife));
    using Oeffnen = std::function<bool(Textdatei&, const QString&)>;
    const std::pair<const char*, Oeffnen> arten[] = {
        {"oeffnen", [&](Textdatei& d, const QString& n) { return d.oeffnen(verzeichnis, n); }},
        {"neu", [&](Textdatei& d, const QString& n) { return d.neu(verzeichnis, n); }},
        {"ersetzen", [&](Textdatei& d, const QString& n) { return d.ersetzen(verzeichnis, n); }},
        {"anhaengen_oeffnen",
         [&](Textdatei& d, const QString& n) { return d.anhaengen_oeffnen(verzeichnis, n); }},
        {"lesen_oeffnen",
         [&](Textdatei& d, const QString& n) {
             return d.lesen_oeffnen(umgebung.host(verzeichnis + u"\\"_s + n));
         }},
    };
    const std::pair<QString, QString> faelle[] = {
        {u"fifo.csv"_s, u"Die Datei ist eine Pipe (FIFO), keine gewöhnliche Datei."_s},
        {u"schleife.csv"_s, Systemfehler_Text(ELOOP)},
    };
    for (const auto& [art, oeffnen] : arten) {
        for (const auto& [name, grund] : faelle) {
            SCOPED_TRACE(std::string(art) + " " + name.toStdString());
            Textdatei d;
            EXPECT_FALSE(oeffnen(d, name));
            EXPECT_FALSE(d.offen());
            EXPECT_EQ(d.fehler(), grund);
            EXPECT_FALSE(d.Zeile_schreiben(u"x"_s));
        }
    }
    EXPECT_TRUE(Ist_Fifo(fifo));
    EXPECT_TRUE(QFileInfo(schleife).isSymLink());
    EXPECT_EQ(
        QDir(umgebung.host(verzeichnis)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
        (QStringList{u"fifo.csv"_s, u"schleife.csv"_s}));
}

// A new file takes the place of the old one only when it is closed; until then, and when the
// object ends without it, the old file stays and no temporary file is left.
TEST(Textdatei, ErsetzenGiltErstBeimSchliessen) {
    Testumgebung umgebung;
    const QString verzeichnis = u"C:\\Serien"_s;
    const QString host = umgebung.host(Textdatei::Pfad(verzeichnis, u"a.csv"_s));
    Datei_schreiben(host, "alt\r\n");
    {
        Textdatei d;
        ASSERT_TRUE(d.ersetzen(verzeichnis, u"a.csv"_s));
        ASSERT_TRUE(d.Zeile_schreiben(u"neu"_s));
        EXPECT_EQ(Datei_lesen(host), QByteArray("alt\r\n"));
    }
    EXPECT_EQ(Datei_lesen(host), QByteArray("alt\r\n"));
    EXPECT_EQ(QDir(umgebung.host(verzeichnis)).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"a.csv"_s});

    Textdatei d;
    ASSERT_TRUE(d.ersetzen(verzeichnis, u"a.csv"_s));
    ASSERT_TRUE(d.Zeilen_schreiben({u"neu"_s, u"Müller"_s}));
    EXPECT_TRUE(d.schliessen());
    EXPECT_EQ(Datei_lesen(host), QByteArray("neu\r\nM\xFCller\r\n"));
    EXPECT_EQ(QDir(umgebung.host(verzeichnis)).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"a.csv"_s});
}

class Textdatei_Anhang : public ::testing::Test {
protected:
    Textdatei_Anhang() { Datei_schreiben(host, alt); }

    Testumgebung umgebung;
    const QString verzeichnis = u"C:\\Protokoll"_s;
    const QString name = u"p.txt"_s;
    const QString host = umgebung.host(Textdatei::Pfad(verzeichnis, name));
    const QByteArray alt = "alt\r\n";
};

// A write that stops part-way (a full disk; here a size limit) is taken back: the file ends
// where it ended, and the reason is the system's.
TEST_F(Textdatei_Anhang, VollePlatteNimmtDenAnhangZurueck) {
    {
        test::Groessengrenze grenze(alt.size() + 8);
        Textdatei zeile;
        ASSERT_TRUE(zeile.oeffnen(verzeichnis, name));
        EXPECT_FALSE(zeile.Zeile_anhaengen(u"eine lange Zeile"_s));
        EXPECT_EQ(zeile.fehler(), Systemfehler_Text(EFBIG));
        EXPECT_EQ(Datei_lesen(host), alt);

        Textdatei block;
        ASSERT_TRUE(block.anhaengen_oeffnen(verzeichnis, name));
        EXPECT_FALSE(block.Zeilen_schreiben({u"eins"_s, u"zwei"_s}));
        EXPECT_EQ(block.fehler(), Systemfehler_Text(EFBIG));
        EXPECT_EQ(Datei_lesen(host), alt + "eins\r\nzw");
        EXPECT_TRUE(block.Anhang_zuruecknehmen());
        EXPECT_EQ(Datei_lesen(host), alt);
    }
    Textdatei d;
    ASSERT_TRUE(d.oeffnen(verzeichnis, name));
    EXPECT_TRUE(d.Zeile_anhaengen(u"neu"_s));
    EXPECT_EQ(Datei_lesen(host), alt + "neu\r\n");
}

// A line appended to a file that ends in a torn line starts a line of its own.
TEST_F(Textdatei_Anhang, AbgerisseneZeileWirdNichtFortgesetzt) {
    const std::pair<QByteArray, QByteArray> faelle[] = {
        {"", "neu\r\n"},
        {"alt\r\nhalb", "alt\r\nhalb\r\nneu\r\n"},
        {"alt\n", "alt\nneu\r\n"},
    };
    for (const auto& [vorher, nachher] : faelle) {
        Datei_schreiben(host, vorher);
        Textdatei d;
        ASSERT_TRUE(d.oeffnen(verzeichnis, name));
        EXPECT_TRUE(d.Zeile_anhaengen(u"neu"_s));
        EXPECT_EQ(Datei_lesen(host), nachher) << vorher.constData();
    }
}

// While it lives the file may only grow (the append-only attribute): it cannot be cut back.
class Nur_Anhaengen {
public:
    explicit Nur_Anhaengen(const QString& host) : fd_(::open(QFile::encodeName(host).constData(), O_RDONLY)) {
        int flags = 0;
        gesetzt_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 &&
                   ::ioctl(fd_, FS_IOC_SETFLAGS, &(flags |= FS_APPEND_FL)) == 0;
    }
    ~Nur_Anhaengen() {
        int flags = 0;
        if (gesetzt_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_APPEND_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    bool gesetzt() const { return gesetzt_; }

private:
    int fd_;
    bool gesetzt_ = false;
};

// When the cut back fails too, the reason says exactly what the file now holds; the next line
// still begins a line of its own.
TEST_F(Textdatei_Anhang, NichtKuerzbarerRestWirdBeschrieben) {
    Nur_Anhaengen nur_anhaengen(host);
    if (!nur_anhaengen.gesetzt()) GTEST_SKIP() << "no append-only attribute on this file system";
    {
        test::Groessengrenze grenze(alt.size() + 9);
        Textdatei d;
        ASSERT_TRUE(d.anhaengen_oeffnen(verzeichnis, name));
        EXPECT_FALSE(d.Zeilen_schreiben({u"eins"_s, u"zwei"_s, u"drei"_s}));
        EXPECT_FALSE(d.Anhang_zuruecknehmen());
        EXPECT_EQ(d.fehler(), Systemfehler_Text(EFBIG) +
                                  u"\r\r\nDie Datei konnte nicht auf ihre vorige Größe von 5 Bytes gekürzt "
                                  u"werden: "_s +
                                  Systemfehler_Text(EPERM) +
                                  u"\r\r\nAm Ende der Datei steht jetzt 1 vollständige neue Zeile und der "
                                  u"Anfang einer Zeile (3 Bytes)."_s);
        EXPECT_EQ(Datei_lesen(host), alt + "eins\r\nzwe");

        Textdatei z;
        ASSERT_TRUE(z.anhaengen_oeffnen(verzeichnis, name));
        EXPECT_FALSE(z.Zeile_anhaengen(u"lang"_s));
        EXPECT_EQ(z.fehler(), Systemfehler_Text(EFBIG)) << "nothing landed, nothing to take back";
        EXPECT_EQ(Datei_lesen(host), alt + "eins\r\nzwe");
    }
    Textdatei d;
    ASSERT_TRUE(d.anhaengen_oeffnen(verzeichnis, name));
    EXPECT_TRUE(d.Zeile_anhaengen(u"neu"_s));
    EXPECT_EQ(Datei_lesen(host), alt + "eins\r\nzwe\r\nneu\r\n");
}

}  // namespace
}  // namespace bw::test
