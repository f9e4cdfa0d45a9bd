#include "text/ui/auswahlliste.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include "text/ui/enter_taste.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/steuerelement.h"

namespace bw {

Auswahlliste::Auswahlliste(QComboBox* box, QWidget* panel, std::function<void()> uebernehmen)
    : QObject(box), box_(box), panel_(panel), uebernehmen_(std::move(uebernehmen)) {
    box_->setMaxVisibleItems(20);
    Schriftfarbe(box_, Fensterfarben::Feldtext);
    box_->installEventFilter(this);
    // Closing the drop-down list takes the selection (also when nothing new was chosen).
    liste_ = box_->view()->window();
    liste_->installEventFilter(this);
    panel_->hide();
}

void Auswahlliste::Uebernehmen() {
    if (!panel_->isHidden()) uebernehmen_();
}

bool Auswahlliste::eventFilter(QObject* objekt, QEvent* ereignis) {
    // While the box is being destroyed it is no combo box any more and is left alone.
    if (objekt == box_) {
        if (!qobject_cast<QComboBox*>(objekt)) return false;
        if (ereignis->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            if (taste == Qt::Key_Escape) box_->setCurrentIndex(0);
            if (taste == Qt::Key_Escape || Ist_Enter(ereignis)) {
                Uebernehmen();
                return true;
            }
        } else if (ereignis->type() == QEvent::FocusOut && !panel_->isHidden()) {
            // Its own drop-down list and another window do not count as leaving the list.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
            if (grund == Qt::PopupFocusReason || grund == Qt::ActiveWindowFocusReason) return false;
            box_->setCurrentIndex(0);
            Uebernehmen();
        }
        return false;
    }
    // The list has already taken the chosen entry when its window closes.
    if (objekt == liste_ && ereignis->type() == QEvent::Hide)
        QTimer::singleShot(0, this, &Auswahlliste::Uebernehmen);
    return false;
}

}  // namespace bw
