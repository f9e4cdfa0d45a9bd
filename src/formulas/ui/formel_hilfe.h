#pragma once

#include <QDialog>

namespace bw {

enum class Formelhilfe { Formelgenerator, Filterfunktionen };

// "Hilfe - Formelgenerator" and "Hilfe - Filterfunktionen": a guide for the user and the
// button "Variablen", which opens the variable information window.
class THilfe_Formel : public QDialog {
    Q_OBJECT
public:
    explicit THilfe_Formel(Formelhilfe art, QWidget* parent = nullptr);

    // Shows the window modally at (X, Y).
    void Zeigen(int X, int Y);
};

// The filter dialog's help, modally at (X, Y).
void Hilfe_Filterfunktionen_zeigen(QWidget* eltern, int X, int Y);

}  // namespace bw
