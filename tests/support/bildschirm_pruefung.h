#pragma once

// Checks that a window fits a laptop screen of 1366 x 768: its size and minimum, every control
// reachable and none over another, Escape closing a dialog as Cancel. The tests run on an
// offscreen screen of the room a laptop leaves beside its task bar (bildschirm_test_main.cpp).
// With the environment variable BELEGWERK_BILDSCHIRMFOTOS set, each checked window is saved
// there as <name>.png.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

namespace bw::test {

// A laptop screen of 1366 x 768 less a task bar of 40 pixels, and the frame the window manager
// puts around a window: the client area of every window must fit into what is left.
inline constexpr int Titelleiste = 30;
inline constexpr int Rahmen = 4;
inline const QSize Nutzflaeche(1366 - 2 * Rahmen, 768 - 40 - Titelleiste - Rahmen);

inline bool Passt(const QSize& groesse) {
    return groesse.width() <= Nutzflaeche.width() && groesse.height() <= Nutzflaeche.height();
}

inline QString Text(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

inline QString Beschreibung(const QWidget* w) {
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    return QStringLiteral("%1 \"%2\" (%3) \"%4\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), Text(w->size()),
             text.left(40));
}

// The controls a user reads or works: buttons, edits, lists, tables and captions with text.
inline bool Ist_Steuerelement(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().trimmed().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTableView*>(w);
}

// The viewport a widget scrolls in, or nullptr.
inline const QWidget* Rollflaeche(const QWidget* w, const QWidget* fenster) {
    for (const QWidget* k = w; k && k != fenster; k = k->parentWidget()) {
        const QWidget* e = k->parentWidget();
        if (!e) break;
        if (auto* rolle = qobject_cast<const QAbstractScrollArea*>(e->parentWidget());
            rolle && rolle->viewport() == e)
            return e;
    }
    return nullptr;
}

// Empty when `w` can be seen whole: every parent up to the window holds it, where a child of a
// scroll area's viewport counts as reachable since it can be scrolled to.
inline QString Abgeschnitten(const QWidget* w, const QWidget* fenster) {
    if (w->width() <= 0 || w->height() <= 0) return QStringLiteral("hat keine Fläche");
    QRect r = w->rect();
    for (const QWidget* k = w; k != fenster; k = k->parentWidget()) {
        const QWidget* e = k->parentWidget();
        const QRect in_e(k->mapTo(e, r.topLeft()), r.size());
        auto* rolle = qobject_cast<const QAbstractScrollArea*>(e->parentWidget());
        if (rolle && rolle->viewport() == e) {
            const bool waagrecht = in_e.left() >= 0 && in_e.right() < e->width();
            const bool senkrecht = in_e.top() >= 0 && in_e.bottom() < e->height();
            if (!waagrecht && rolle->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                return QStringLiteral("liegt waagrecht außerhalb einer Rollfläche ohne Rollbalken");
            if (!senkrecht && rolle->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                return QStringLiteral("liegt senkrecht außerhalb einer Rollfläche ohne Rollbalken");
            r = e->rect();
            continue;
        }
        if (!e->rect().contains(in_e))
            return QStringLiteral("ragt aus %1 \"%2\" (%3) heraus")
                .arg(QString::fromLatin1(e->metaObject()->className()), e->objectName(), Text(e->size()));
        r = in_e;
    }
    // Buttons and captions narrower or lower than their text need are clipped.
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)) {
        const QSize mindest = w->minimumSizeHint();
        if (w->width() < mindest.width() || w->height() < mindest.height())
            return QStringLiteral("ist kleiner als sein Text (%1)").arg(Text(mindest));
    }
    return {};
}

// Controls of the window that lie over each other on the same surface.
inline QStringList Ueberlappungen(const QList<QWidget*>& steuerelemente, const QWidget* fenster) {
    QStringList funde;
    for (qsizetype i = 0; i < steuerelemente.size(); ++i) {
        QWidget* a = steuerelemente[i];
        for (qsizetype j = i + 1; j < steuerelemente.size(); ++j) {
            QWidget* b = steuerelemente[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (Rollflaeche(a, fenster) != Rollflaeche(b, fenster)) continue;
            const QRect ra(a->mapTo(fenster, QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(fenster, QPoint(0, 0)), b->size());
            if (ra.intersects(rb)) funde << Beschreibung(a) + QStringLiteral(" über ") + Beschreibung(b);
        }
    }
    return funde;
}

inline void Steuerelemente_pruefen(QWidget* fenster, const QString& zustand) {
    SCOPED_TRACE(zustand.toStdString());
    QList<QWidget*> sichtbar;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != fenster || !Ist_Steuerelement(w)) continue;
        // Cells of a table are the table's own business.
        if (auto* rolle = qobject_cast<QAbstractItemView*>(w->parentWidget()->parentWidget());
            rolle && rolle->viewport() == w->parentWidget())
            continue;
        // The scroll buttons of a tab bar are the tab bar's own business too.
        if (qobject_cast<QTabBar*>(w->parentWidget())) continue;
        sichtbar << w;
        const QString grund = Abgeschnitten(w, fenster);
        EXPECT_TRUE(grund.isEmpty()) << Beschreibung(w).toStdString() << " " << grund.toStdString();
    }
    const QStringList ueber = Ueberlappungen(sichtbar, fenster);
    EXPECT_TRUE(ueber.isEmpty()) << ueber.join(QLatin1Char('\n')).toStdString();
}

// Escape, wherever the focus is, closes the dialog as Cancel.
inline void Escape_pruefen(QDialog* dialog) {
    QList<QWidget*> ziele{dialog};
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && w->window() == dialog && (w->focusPolicy() & Qt::TabFocus))
            ziele << w;
    for (QWidget* ziel : ziele) {
        dialog->setResult(QDialog::Accepted);
        if (!dialog->isVisible()) dialog->show();
        QTest::keyClick(ziel, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible()) << "Escape in " << Beschreibung(ziel).toStdString();
        EXPECT_EQ(dialog->result(), QDialog::Rejected) << "Escape in " << Beschreibung(ziel).toStdString();
    }
}

inline void Bildschirmfoto(QWidget* fenster, const QString& name) {
    const QString ordner = qEnvironmentVariable("BELEGWERK_BILDSCHIRMFOTOS");
    if (ordner.isEmpty()) return;
    QDir().mkpath(ordner);
    EXPECT_TRUE(fenster->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png")))
        << name.toStdString();
}

// Checks a shown window: its size as opened and its minimum fit the screen; as opened (that is
// the picture saved), at its minimum size and at the size it wants (as far as the screen
// allows) every control can be reached and none lies over another; a dialog closes on Escape.
inline void Fenster_pruefen(QWidget* fenster, const QString& name, const QSize& geoeffnet) {
    ASSERT_NE(fenster, nullptr);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(Passt(geoeffnet)) << "geöffnet mit " << Text(geoeffnet).toStdString();
    const QSize mindest = fenster->minimumSizeHint().expandedTo(fenster->minimumSize());
    EXPECT_TRUE(Passt(fenster->minimumSize()))
        << "Mindestgröße " << Text(fenster->minimumSize()).toStdString();
    EXPECT_TRUE(Passt(fenster->minimumSizeHint()))
        << "kleinste sinnvolle Größe " << Text(fenster->minimumSizeHint()).toStdString();

    Steuerelemente_pruefen(fenster, QStringLiteral("geöffnet ") + Text(fenster->size()));
    Bildschirmfoto(fenster, name);

    fenster->resize(mindest.boundedTo(Nutzflaeche));
    QCoreApplication::sendPostedEvents();
    Steuerelemente_pruefen(fenster, QStringLiteral("kleinste Größe ") + Text(fenster->size()));

    fenster->resize(fenster->sizeHint().expandedTo(mindest).boundedTo(Nutzflaeche));
    QCoreApplication::sendPostedEvents();
    Steuerelemente_pruefen(fenster, QStringLiteral("Größe ") + Text(fenster->size()));

    if (auto* dialog = qobject_cast<QDialog*>(fenster)) Escape_pruefen(dialog);
}

// Shows a window that is not modal and checks it.
inline void Zeigen_und_pruefen(QWidget* fenster, const QString& name) {
    fenster->show();
    QCoreApplication::sendPostedEvents();
    Fenster_pruefen(fenster, name, fenster->size());
}

// Runs `oeffnen`, which opens a modal window, and checks that window while it is open.
inline void Modal_pruefen(const std::function<void()>& oeffnen, const QString& name) {
    QObject kontext;
    bool geprueft = false;
    QTimer::singleShot(0, &kontext, [&] {
        QWidget* fenster = QApplication::activeModalWidget();
        ASSERT_NE(fenster, nullptr);
        geprueft = true;
        Fenster_pruefen(fenster, name, fenster->size());
        // Leave the modal loop whatever the window did with Escape.
        if (auto* dialog = qobject_cast<QDialog*>(fenster)) dialog->done(QDialog::Rejected);
        fenster->hide();
    });
    oeffnen();
    EXPECT_TRUE(geprueft) << "kein modales Fenster";
}

}  // namespace bw::test
