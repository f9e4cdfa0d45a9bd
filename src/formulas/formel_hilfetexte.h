#pragma once

// The texts of the two help windows of the search formula.

#include <QString>

namespace bw {

QString Hilfetext_Formelgenerator();
QString Hilfetext_Filterfunktionen();

}  // namespace bw
