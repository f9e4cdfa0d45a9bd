/*
 * Tests that Ist_Enter is true only for a key press of Return or keypad Enter; releases, shortcut
 * overrides, other keys and non-key events give false.
 */
#include "text/ui/enter_taste.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace bw {
namespace {

TEST(EnterTaste, NurDasDrueckenVonReturnOderEnter) {
    const struct {
        const char* fall;
        QEvent::Type typ;
        int taste;
        bool enter;
    } faelle[] = {
        {"Return", QEvent::KeyPress, Qt::Key_Return, true},
        {"Enter des Ziffernblocks", QEvent::KeyPress, Qt::Key_Enter, true},
        {"Leertaste", QEvent::KeyPress, Qt::Key_Space, false},
        {"Escape", QEvent::KeyPress, Qt::Key_Escape, false},
        {"Loslassen von Return", QEvent::KeyRelease, Qt::Key_Return, false},
        {"Kurzbefehl mit Return", QEvent::ShortcutOverride, Qt::Key_Return, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const QKeyEvent ereignis(f.typ, f.taste, Qt::NoModifier);
        EXPECT_EQ(Ist_Enter(&ereignis), f.enter);
    }
    const QEvent fokus(QEvent::FocusIn);
    // A plain event that is not a key event is accepted as the argument and gives false.
    EXPECT_FALSE(Ist_Enter(&fokus));
}

}  // namespace
}  // namespace bw
