/*
 * Checks that the conversion program's window, shown in a fresh test environment, fits the screen
 * under the name Umsetzer.
 */
#include <gtest/gtest.h>

#include "conversion/ui/umsetzer_fenster.h"
#include "support/bildschirm_pruefung.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

TEST(Bildschirm_Umsetzer, FensterPasst) {
    Testumgebung umgebung;
    Umsetzer_Fenster fenster;
    Zeigen_und_pruefen(&fenster, u"Umsetzer"_s);
}

}  // namespace
}  // namespace bw::test
