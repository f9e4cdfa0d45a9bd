#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

// The window tests run on an offscreen screen of 1366 x 728 pixels: what a laptop screen of
// 1366 x 768 leaves beside a task bar.
int main(int argc, char** argv) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("laptop.json"));
    QFile json(datei);
    if (!json.open(QIODevice::WriteOnly) ||
        json.write(R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 728,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 2;
    json.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(datei));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
