/*
 * Writes or reads the text of one QTableWidget cell, creating an item if the cell has none. It
 * then folds the style code into the cell's current font flags and sets the colours and centred
 * alignment.
 */
#include "text/ui/gitterzelle.h"

#include <QTableWidget>

#include "text/schriftstil.h"

namespace bw {

void Gitterzelle_zeichnen(QTableWidget* gitter, int spalte, int zeile, QString& text, bool zuruecklesen,
                          int stilcode, const QColor& textfarbe, const QColor& grundfarbe) {
    QTableWidgetItem* zelle = gitter->item(zeile, spalte);
    if (!zelle) {
        zelle = new QTableWidgetItem;
        gitter->setItem(zeile, spalte, zelle);
    }
    if (zuruecklesen)
        text = zelle->text();
    else
        zelle->setText(text);

    // The current font flags are packed into a Stil_ bitmask so Schriftstil_anwenden works
    // relative to what the cell already shows; the result is unpacked back into the font.
    QFont schrift = zelle->font();
    int stil = (schrift.bold() ? Stil_Fett : 0) | (schrift.italic() ? Stil_Kursiv : 0) |
               (schrift.underline() ? Stil_Unterstrichen : 0) |
               (schrift.strikeOut() ? Stil_Durchgestrichen : 0);
    stil = Schriftstil_anwenden(stil, stilcode);
    schrift.setBold(stil & Stil_Fett);
    schrift.setItalic(stil & Stil_Kursiv);
    schrift.setUnderline(stil & Stil_Unterstrichen);
    schrift.setStrikeOut(stil & Stil_Durchgestrichen);
    zelle->setFont(schrift);
    zelle->setForeground(textfarbe);
    zelle->setBackground(grundfarbe);
    zelle->setTextAlignment(Qt::AlignCenter);
}

}  // namespace bw
