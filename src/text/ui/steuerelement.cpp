/*
 * Palette helpers for single controls, plus a text setter that raises a field's maxLength so a
 * stored text fits.
 */
#include "text/ui/steuerelement.h"

#include <algorithm>

#include "text/ui/eingabefeld_filter.h"

namespace bw {

void Grundfarbe(QWidget* feld, const QColor& farbe) {
    QPalette palette = feld->palette();
    palette.setColor(QPalette::Base, farbe);
    feld->setPalette(palette);
}

void Schriftfarbe(QWidget* feld, const QColor& farbe) {
    QPalette palette = feld->palette();
    palette.setColor(QPalette::Text, farbe);
    palette.setColor(QPalette::WindowText, farbe);
    palette.setColor(QPalette::ButtonText, farbe);
    feld->setPalette(palette);
}

void Feldtext_setzen(QLineEdit* feld, const QString& text) {
    const Eingabefeld_Filter* filter = Eingabefeld_Filter::von(feld);
    // The same 32767 fallback that Eingabefeld_Filter uses when there is no limit.
    const int grenze = filter && filter->grenze() > 0 ? filter->grenze() : 32767;
    // maxLength is raised to the text's length because setText cuts at maxLength: a limit of 10
    // and a 14-character text give maxLength 14.
    feld->setMaxLength(std::max(grenze, static_cast<int>(text.size())));
    feld->setText(text);
    // Cursor position 0 keeps the start of a long text in view.
    feld->setCursorPosition(0);
}

}  // namespace bw
