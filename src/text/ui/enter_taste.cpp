/*
 * Tells a Return or keypad Enter key press apart from every other event, including key releases.
 */
#include "text/ui/enter_taste.h"

#include <QKeyEvent>

namespace bw {

bool Ist_Enter(const QEvent* ereignis) {
    if (ereignis->type() != QEvent::KeyPress) return false;
    const int taste = static_cast<const QKeyEvent*>(ereignis)->key();
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

}  // namespace bw
