#pragma once

#include <QColor>
#include <QString>

class QTableWidget;

namespace bw {

// Paints one cell of a calendar grid: writes the text (or, with `zuruecklesen`, reads the
// cell's text into `text`), applies the style code to the cell font, fills the cell with the
// background colour and centres the text on one line.
void Gitterzelle_zeichnen(QTableWidget* gitter, int spalte, int zeile, QString& text, bool zuruecklesen,
                          int stilcode, const QColor& textfarbe, const QColor& grundfarbe);

}  // namespace bw
