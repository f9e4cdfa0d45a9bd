#pragma once

// Checks of the keyboard access of a window: mnemonics of its buttons and the F1 help.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QTimer>
#include <map>

namespace bw::test {

// The text a button shows: "&&" is a literal "&", a single "&" marks the mnemonic.
inline QString Sichtbarer_Text(QString text) {
    text.replace(QStringLiteral("&&"), QString(QChar(0x1)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0x1), QLatin1Char('&'));
}

// The buttons of the window itself, without those of its dialogs.
inline QList<QAbstractButton*> Knoepfe_von(QWidget* fenster) {
    QList<QAbstractButton*> knoepfe;
    for (QAbstractButton* k : fenster->findChildren<QAbstractButton*>())
        if (k->window() == fenster) knoepfe << k;
    return knoepfe;
}

// Checks buttons that can be on screen together: every mnemonic is used once; the buttons named
// in `texte` carry one and show their text (object name -> text without the mark) unchanged.
// Returns how many buttons of `texte` were among them.
inline int Mnemonics_pruefen(const QString& teil, const QList<QAbstractButton*>& knoepfe,
                             const std::map<QString, QString>& texte) {
    int gefunden = 0;
    std::map<QString, QString> belegt;  // mnemonic -> button
    for (QAbstractButton* k : knoepfe) {
        SCOPED_TRACE((teil + QStringLiteral(" / ") + k->objectName()).toStdString());
        const QString taste = QKeySequence::mnemonic(k->text()).toString().toUpper();
        if (!taste.isEmpty()) {
            const auto [eintrag, neu] = belegt.emplace(taste, k->objectName());
            EXPECT_TRUE(neu) << taste.toStdString() << " also on " << eintrag->second.toStdString();
        }
        const auto erwartet = texte.find(k->objectName());
        if (erwartet == texte.end()) continue;
        ++gefunden;
        EXPECT_FALSE(taste.isEmpty()) << k->text().toStdString();
        EXPECT_EQ(Sichtbarer_Text(k->text()), erwartet->second);
    }
    return gefunden;
}

// Shows the window, presses F1 in it and returns the object name of the modal window that
// opened (closed again at once), or an empty text when none opened.
inline QString F1_druecken(QWidget& fenster) {
    fenster.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QString geoeffnet;
    QTimer pruefer;
    QObject::connect(&pruefer, &QTimer::timeout, &pruefer, [&fenster, &geoeffnet] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == &fenster) return;
        geoeffnet = modal->objectName();
        modal->close();
    });
    pruefer.start(0);
    QTest::keyClick(&fenster, Qt::Key_F1);
    return geoeffnet;
}

}  // namespace bw::test
