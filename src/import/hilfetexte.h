#pragma once

#include <QString>

namespace bw {

// The help of the import window and of the indirect assignment dialog.
QString Einleser_Hilfetext();
QString Zuweisung_Hilfetext();

}  // namespace bw
