/*
 * Checks that Programmstart_einrichten puts German text into Qt's own dialogs, sets German number
 * formatting and gives each program a window icon of its own that becomes the application's
 * default. The fixture's TearDown removes and deletes each translator that is a direct child of
 * the application, resets the default locale to C and clears the window icon, so the next test
 * starts from an untranslated application.
 */
#include "platform/ui/programmstart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <array>

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// One Qt text: its translation context, the English source text and the German it must become.
struct Qt_Text {
    const char* kontext;
    const char* englisch;
    QString deutsch;
};

// Texts of Qt's own dialogs: message box buttons, file, font and print dialogs.
const Qt_Text qt_texte[] = {
    {"QPlatformTheme", "Cancel", u"Abbrechen"_s}, {"QPlatformTheme", "&Yes", u"&Ja"_s},
    {"QPlatformTheme", "&No", u"&Nein"_s},        {"QPlatformTheme", "Close", u"Schließen"_s},
    {"QPlatformTheme", "Help", u"Hilfe"_s},       {"QFileDialog", "Open", u"Öffnen"_s},
    {"QFontDialog", "&Size", u"&Größe"_s},        {"QPrintDialog", "Print", u"Drucken"_s},
};

// Starts a program's set-up on the test application and takes everything back afterwards.
class ProgrammstartQt : public ::testing::Test {
protected:
    void TearDown() override {
        // The set-up's translator is found as a direct child of qApp, here and in the test below.
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
        QApplication::setWindowIcon(QIcon());
    }
};

TEST_F(ProgrammstartQt, QtDialogeSprechenDeutschSolangeDieUebersetzungGeladenIst) {
    for (const Qt_Text& t : qt_texte)
        ASSERT_EQ(QCoreApplication::translate(t.kontext, t.englisch), QLatin1String(t.englisch));

    Programmstart_einrichten(*qApp, Programm::Belegwerk);

    for (const Qt_Text& t : qt_texte) {
        SCOPED_TRACE(t.englisch);
        EXPECT_EQ(QCoreApplication::translate(t.kontext, t.englisch), t.deutsch);
    }
    QMessageBox frage(QMessageBox::Question, u"Frage"_s, u"Weiter?"_s, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(frage.button(QMessageBox::Yes)->text(), u"&Ja"_s);
    EXPECT_EQ(frage.button(QMessageBox::No)->text(), u"&Nein"_s);
    QFontDialog schrift;
    QStringList beschriftungen;
    for (const QLabel* l : schrift.findChildren<QLabel*>()) beschriftungen << l->text();
    EXPECT_TRUE(beschriftungen.contains(u"&Größe"_s)) << beschriftungen.join(u" | "_s).toStdString();
    // The default locale is German: 1234.5 is written with a dot for thousands and a comma for
    // decimals.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), u"1.234,50"_s);

    // Without the translator the same texts are English again: the German comes from it.
    const auto uebersetzer = qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    // Exactly one translator is installed; once it is removed the texts are English again, and
    // TearDown still deletes it.
    ASSERT_EQ(uebersetzer.size(), 1);
    QCoreApplication::removeTranslator(uebersetzer.front());
    for (const Qt_Text& t : qt_texte)
        EXPECT_EQ(QCoreApplication::translate(t.kontext, t.englisch), QLatin1String(t.englisch));
}

TEST_F(ProgrammstartQt, JedesProgrammHatSeinEigenesFenstersymbol) {
    const std::array programme{Programm::Belegwerk, Programm::Verlaufsleser, Programm::Einleser,
                               Programm::Umsetzer};
    std::array<QImage, 4> bilder;
    for (std::size_t i = 0; i < programme.size(); ++i) {
        const QIcon symbol = Programmsymbol(programme[i]);
        ASSERT_FALSE(symbol.isNull());
        // Each icon must give pixmaps of 16, 32 and 64 pixels, and its 32-pixel image must differ
        // from those of the programs before it.
        for (int seite : {16, 32, 64}) EXPECT_EQ(symbol.pixmap(seite).size(), QSize(seite, seite));
        bilder[i] = symbol.pixmap(32).toImage();
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(bilder[i], bilder[j]) << i << " " << j;
    }

    Programmstart_einrichten(*qApp, Programm::Umsetzer);
    QWidget fenster;
    // A new widget with no icon of its own shows the application icon, here the one for Umsetzer.
    EXPECT_EQ(fenster.windowIcon().pixmap(32).toImage(), bilder[3]);
}

}  // namespace
}  // namespace bw
