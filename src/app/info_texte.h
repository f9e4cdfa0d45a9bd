#pragma once

// The texts of the information tab: the list of the further programs, the terms of use and
// the short guide (shown on the tab and printed by "Druckausgabe"), the version and the
// printer panel.

#include <QStringList>

#include "platform/drucker.h"

namespace bw {

QStringList Programmliste();
// Paragraphs for the line printer: a line that does not end its paragraph ends in one blank,
// so that the printout joins it to the next line as running text.
QStringList Nutzungsbedingungen_und_Kurzanleitung();
QString Versionstext();    // "Version: 5.6.06 (Beta) "
QString Versionsnummer();  // "5.6.06 (Beta) "

// The German name of a standard colour ("Schwarz", "Kastanienbraun", …), otherwise "$00BBGGRR".
QString Farbname(Systemfarbe farbe);

// The four lines of the printer panel for the printer and its font.
struct Druckerinfo_Texte {
    QString drucker;  // "Drucker: " and the printer's name
    QString schrift;  // "Schrift: " and the font's name
    QString farbe;    // "Farbe: " and the colour's name
    QString groesse;  // "Size: " and the size in points
};
Druckerinfo_Texte Druckerinfo(const Drucker& drucker);

}  // namespace bw
