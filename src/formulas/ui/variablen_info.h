#pragma once

#include <QDialog>

class QTableWidget;

namespace bw {

// "Variableninformationen": number, name, type word and meaning of every variable a search
// formula can use; variables the filter dialog has conditions on are marked "   !".
class TVar_Info : public QDialog {
    Q_OBJECT
public:
    explicit TVar_Info(QWidget* parent = nullptr);

    // Shows the window modally at (X, Y).
    void Show_Suchf_Var_Info(int X, int Y);

private:
    QTableWidget* gitter_;
};

// Opens a variable information window of its own at (X, Y), modally.
void Variablen_Info_zeigen(QWidget* eltern, int X, int Y);

}  // namespace bw
