#pragma once

#include <QKeySequence>
#include <functional>

class QAbstractButton;
class QWidget;

namespace bw {

// The key presses the button: only while the button is visible and enabled in the active window,
// so a button of a hidden panel or tab, or of a window under a modal dialog, does not react.
void Taste_fuer_Knopf(QAbstractButton* knopf, const QKeySequence& taste);

// F1 presses the help button of its window.
void F1_fuer_Hilfe(QAbstractButton* hilfeknopf);

// F1 runs `hilfe` while `traeger` is visible in the active window.
void F1_fuer_Hilfe(QWidget* traeger, std::function<void()> hilfe);

// Ctrl+S presses the "Speichern" button of an input mask; that button is shown only in input mode.
void Strg_S_fuer_Speichern(QAbstractButton* speichern);

}  // namespace bw
