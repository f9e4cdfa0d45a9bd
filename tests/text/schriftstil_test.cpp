/*
 * Checks that Schriftstil_anwenden turns the old style bits and a code 0 to 7 into the expected
 * bits; code 0 clears all three.
 */
#include "text/schriftstil.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(Schriftstil, StilcodesDerKalendergitter) {
    constexpr int F = Stil_Fett, K = Stil_Kursiv, U = Stil_Unterstrichen;
    struct Fall {
        int vorher, code, nachher;
    } faelle[] = {
        {F | K | U, 0, 0}, {F | K, 1, K}, {K, 2, F | K},     {F | K | U, 3, U},
        {F, 4, K},         {K, 5, F},     {U, 6, F | K | U}, {F | U, 7, F | U},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(Schriftstil_anwenden(f.vorher, f.code), f.nachher);
    }
}

}  // namespace
}  // namespace bw
