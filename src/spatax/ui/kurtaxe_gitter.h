#pragma once

// The spa-tax table of one year in a QTableWidget, shared by the settings panel and the
// calculator: 9 section rows, 11 columns, a header row with the column titles.

#include <QList>

#include "spatax/kurtaxe.h"

class QObject;
class QTableWidget;

namespace bw {

class Gitter_Delegat;

// A grid without row header or scroll bars, fixed rows of 20 pixels and fixed columns.
void Gitter_fest_einrichten(QTableWidget* gitter);

// Columns, header, fixed widths and row heights, the items (row number and narrow column are
// not editable) and a fixed size that shows the whole table without scrolling.
void Kurgitter_einrichten(QTableWidget* gitter);
void Kurgitter_schreiben(QTableWidget* gitter, const Kurtaxe_Gitter& texte);
Kurtaxe_Gitter Kurgitter_lesen(const QTableWidget* gitter);
// Draws the given cells white on red and every other cell normally.
void Kurgitter_markieren(QTableWidget* gitter, const QList<Kurzelle>& zellen);
bool Kurzelle_markiert(const QTableWidget* gitter, int zeile, int spalte);

// Cell editor of the table: date keys (at most 10) in the date columns, digits and "," in the
// rate columns.
Gitter_Delegat* Kurgitter_Delegat_anlegen(QObject* eltern);

}  // namespace bw
