#pragma once

// A template row from four texts, shared by the template tests.

#include <QString>
#include <array>

#include "apartments/saison_vorlage.h"

namespace bw::test {

using Vorlagenzeile = std::array<QString, Vorlage_Spalten>;

inline Vorlagenzeile Z(const char* name, const char* vom, const char* bis, const char* preis) {
    return {QString::fromUtf8(name), QString::fromUtf8(vom), QString::fromUtf8(bis),
            QString::fromUtf8(preis)};
}

}  // namespace bw::test
