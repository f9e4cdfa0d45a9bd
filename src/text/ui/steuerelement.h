#pragma once

// Small helpers of the forms: named controls, field colours and texts.

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace bw {

// A named control of a fixed form; a name the form lacks is a programming error.
template <typename T>
T* Kind(const QWidget* form, const QString& name) {
    T* kind = form->findChild<T*>(name);
    if (!kind) qFatal("Steuerelement fehlt: %s", qPrintable(name));
    return kind;
}

void Grundfarbe(QWidget* feld, const QColor& farbe);
void Schriftfarbe(QWidget* feld, const QColor& farbe);

// Shows a stored text whole, even when it is longer than the field's input limit, so that a
// save keeps it; the beginning of a long text is visible.
void Feldtext_setzen(QLineEdit* feld, const QString& text);

}  // namespace bw
