// The include rules of the folders under src/: the main program's folder sits on top, the shell
// below every feature. A file that breaks a rule is named with its line.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Every `#include "<ordner>/…"` of a source file below `wurzel`, as "file:line: folder".
QStringList Einbindungen(const QString& wurzel, const QStringList& ordner) {
    QStringList funde;
    static const QRegularExpression zeile(uR"(^\s*#\s*include\s+"([^/"]+)/)"_s);
    QDirIterator it(wurzel, {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            funde << pfad + u": nicht lesbar"_s;
            continue;
        }
        int nummer = 0;
        while (!datei.atEnd()) {
            ++nummer;
            const auto treffer = zeile.match(QString::fromUtf8(datei.readLine()));
            if (treffer.hasMatch() && ordner.contains(treffer.captured(1)))
                funde << u"%1:%2: %3"_s.arg(pfad).arg(nummer).arg(treffer.captured(1));
        }
    }
    return funde;
}

QStringList Unterordner(const QString& wurzel) {
    return QDir(wurzel).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(Schichten, KeinTeilsystemBindetDasHauptprogrammEin) {
    const QString src = QStringLiteral(BELEGWERK_QUELLORDNER);
    const QStringList ordner = Unterordner(src);
    ASSERT_TRUE(ordner.contains(u"app"_s) && ordner.contains(u"schale"_s)) << src.toStdString();
    // The command line is a program entry like the main program: it starts the file set as the
    // main program does and may build on it.
    for (const QString& teil : ordner) {
        if (teil == u"app"_s || teil == u"cli"_s) continue;
        EXPECT_EQ(Einbindungen(src + u'/' + teil, {u"app"_s}).join(u'\n').toStdString(), "");
    }
}

TEST(Schichten, SchaleLiegtUnterDenTeilsystemen) {
    const QString src = QStringLiteral(BELEGWERK_QUELLORDNER);
    // What the shell may build on; everything else is a feature or the main program above it.
    const QStringList erlaubt{u"schale"_s, u"storage"_s, u"text"_s, u"records"_s, u"platform"_s};
    QStringList verboten = Unterordner(src);
    for (const QString& o : erlaubt) verboten.removeAll(o);
    ASSERT_TRUE(verboten.contains(u"bookings"_s));
    EXPECT_EQ(Einbindungen(src + u"/schale"_s, verboten).join(u'\n').toStdString(), "");
}

}  // namespace
}  // namespace bw
