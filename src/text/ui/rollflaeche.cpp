#include "text/ui/rollflaeche.h"

#include <QBoxLayout>
#include <QScreen>
#include <QScrollBar>

namespace bw {

namespace {

// A title bar and borders as the usual window managers draw them.
constexpr int Titelleiste = 30;
constexpr int Rahmen = 4;

}  // namespace

Rollflaeche::Rollflaeche(QWidget* seite, QWidget* eltern) : QScrollArea(eltern) {
    setObjectName(seite->objectName() + QStringLiteral("_Rolle"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(seite);
}

QSize Rollflaeche::sizeHint() const {
    if (!widget()) return QScrollArea::sizeHint();
    const int rand = 2 * frameWidth();
    // Room for the scroll bars: where the screen cuts one side, the bar for it does not
    // cut the other side as well.
    const QSize balken(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(rand, rand) + balken;
}

Rollflaeche* In_Rollflaeche_legen(QWidget* fenster, int fest_oben, int fest_unten) {
    auto* aussen = qobject_cast<QBoxLayout*>(fenster->layout());
    Q_ASSERT(aussen);
    auto* seite = new QWidget;
    seite->setObjectName(fenster->objectName() + QStringLiteral("_Seite"));
    auto* innen = new QBoxLayout(aussen->direction(), seite);
    innen->setContentsMargins(0, 0, 0, 0);
    innen->setSpacing(aussen->spacing());
    const int verschoben = aussen->count() - fest_oben - fest_unten;
    for (int i = 0; i < verschoben; ++i) {
        const int dehnung = aussen->stretch(fest_oben);
        QLayoutItem* eintrag = aussen->takeAt(fest_oben);
        if (QWidget* w = eintrag->widget()) {
            const Qt::Alignment ausrichtung = eintrag->alignment();
            delete eintrag;
            innen->addWidget(w, dehnung, ausrichtung);
        } else if (QLayout* l = eintrag->layout()) {
            innen->addLayout(l, dehnung);
        } else {
            innen->addItem(eintrag);
        }
    }
    auto* rolle = new Rollflaeche(seite, fenster);
    aussen->insertWidget(fest_oben, rolle, 1);
    // A window of fixed size becomes resizable, so that it can be smaller than its page.
    if (aussen->sizeConstraint() == QLayout::SetFixedSize) {
        aussen->setSizeConstraint(QLayout::SetDefaultConstraint);
        fenster->setMinimumSize(0, 0);
        fenster->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    return rolle;
}

QSize Fensterplatz(const QWidget* fenster) {
    const QScreen* schirm = fenster->screen();
    if (!schirm) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return schirm->availableGeometry().size() - QSize(2 * Rahmen, Titelleiste + Rahmen);
}

void Fenstergroesse_setzen(QWidget* fenster, QSize wunsch) {
    fenster->ensurePolished();
    // The pages may have changed since the window's layout asked them.
    for (Rollflaeche* rolle : fenster->findChildren<Rollflaeche*>()) rolle->updateGeometry();
    if (!wunsch.isValid()) wunsch = fenster->sizeHint();
    fenster->resize(wunsch.expandedTo(fenster->minimumSizeHint()).boundedTo(Fensterplatz(fenster)));
}

}  // namespace bw
