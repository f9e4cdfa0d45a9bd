#pragma once

// The texts of the information tab: the list of the further programs, the terms of use and
// the short guide (shown on the tab and printed by "Druckausgabe").

#include <QStringList>

namespace bw {

QStringList Programmliste();
QStringList Nutzungsbedingungen_und_Kurzanleitung();
QString Versionstext();  // "Version: 5.6.06 (Beta) "

}  // namespace bw
