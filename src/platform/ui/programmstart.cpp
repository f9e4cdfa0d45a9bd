/*
 * Prepares a Qt application for German use and gives each program a generated window icon.
 * Programmstart_einrichten sets the German/Germany default locale, loads Qt's German translations
 * and sets the icon. Programmsymbol draws that icon at six sizes from a letter and a background
 * colour chosen per program.
 */
#include "platform/ui/programmstart.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>

namespace bw {

namespace {

struct Symboldaten {
    QChar buchstabe;
    QColor grund;
};

Symboldaten Symbol_von(Programm programm) {
    switch (programm) {
        case Programm::Belegwerk:
            return {QLatin1Char('B'), QColor(192, 0, 0)};
        case Programm::Verlaufsleser:
            return {QLatin1Char('V'), QColor(0, 64, 160)};
        case Programm::Einleser:
            return {QLatin1Char('E'), QColor(0, 128, 64)};
        case Programm::Umsetzer:
            return {QLatin1Char('U'), QColor(200, 110, 0)};
    }
    // Reached only for a value outside the four enumerators.
    return {QLatin1Char('?'), Qt::gray};
}

QPixmap Symbolbild(const Symboldaten& d, int seite) {
    QPixmap bild(seite, seite);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // Margin, border, corner and letter scale with the size: at 64 pixels the margin is 4, the
    // corner radius about 10.7 and the letter 44 pixels high.
    const qreal rand = seite / 16.0;
    const QRectF flaeche(rand, rand, seite - 2 * rand, seite - 2 * rand);
    maler.setPen(QPen(d.grund.darker(150), rand));
    maler.setBrush(d.grund);
    maler.drawRoundedRect(flaeche, seite / 6.0, seite / 6.0);
    QFont schrift = maler.font();
    schrift.setBold(true);
    schrift.setPixelSize(seite * 11 / 16);
    maler.setFont(schrift);
    maler.setPen(Qt::white);
    maler.drawText(flaeche, Qt::AlignCenter, QString(d.buchstabe));
    return bild;
}

}  // namespace

QTranslator* Qt_Texte_deutsch_laden(QApplication& app) {
    // Parented to the application, so on success the application owns it.
    auto* uebersetzer = new QTranslator(&app);
    if (!uebersetzer->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(uebersetzer)) {
        // A translator that failed to load or install is deleted at once, and the caller gets
        // null.
        delete uebersetzer;
        return nullptr;
    }
    return uebersetzer;
}

QIcon Programmsymbol(Programm programm) {
    const Symboldaten d = Symbol_von(programm);
    QIcon symbol;
    // QIcon picks the nearest of these pixmaps for each size at which it is shown.
    for (int seite : {16, 24, 32, 48, 64, 128}) symbol.addPixmap(Symbolbild(d, seite));
    return symbol;
}

void Programmstart_einrichten(QApplication& app, Programm programm) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Qt_Texte_deutsch_laden(app);
    QApplication::setWindowIcon(Programmsymbol(programm));
}

}  // namespace bw
