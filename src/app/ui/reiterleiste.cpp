/*
 * Draws the tab row itself. tabSizeHint sizes each tab from its text plus fixed padding.
 * paintEvent fills, frames and labels each tab with the colours stored per index by Farben_setzen,
 * and falls back to a default set where no entry exists. A mouse press emits mausGedrueckt before
 * the base class handles the click.
 */
#include "app/ui/reiterleiste.h"
#include "text/ui/fensterfarben.h"

#include <QMouseEvent>
#include <QPainter>

namespace bw {

Reiterleiste::Reiterleiste(QWidget* eltern) : QTabBar(eltern) {
    setDrawBase(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
}

void Reiterleiste::Farben_setzen(int index, const Farben& farben) {
    // Grows the vector so that an index past its current end can be set directly.
    if (farben_.size() <= index) farben_.resize(index + 1);
    farben_[index] = farben;
    update();
}

QSize Reiterleiste::tabSizeHint(int index) const {
    const QFontMetrics fm(font());
    // Adds 14 pixels on each side and 7 above and below the text; a text 60 pixels wide gives a
    // tab 88 pixels wide.
    return {fm.horizontalAdvance(tabText(index)) + 28, fm.height() + 14};
}

void Reiterleiste::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i).adjusted(1, 1, -1, 0);
        const Farben f = farben_.value(i, Farben{Fensterfarben::Weiss, Fensterfarben::Grau,
                                                 Fensterfarben::Schwarz, Fensterfarben::Silber});
        const bool gewaehlt = i == currentIndex();
        p.fillRect(r, gewaehlt ? f.grund_gewaehlt : f.grund);
        p.setPen(Fensterfarben::Grau);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        QFont schrift = font();
        schrift.setBold(gewaehlt);
        p.setFont(schrift);
        p.setPen(gewaehlt ? f.text_gewaehlt : f.text);
        p.drawText(r, Qt::AlignCenter, tabText(i));
    }
}

void Reiterleiste::mousePressEvent(QMouseEvent* event) {
    // Emitted before QTabBar handles the press, so listeners run while the old tab is still
    // current.
    emit mausGedrueckt();
    QTabBar::mousePressEvent(event);
}

}  // namespace bw
