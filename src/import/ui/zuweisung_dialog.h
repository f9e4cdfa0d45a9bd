#pragma once

#include <QDialog>
#include <array>

#include "import/wertumsetzung.h"

class QRadioButton;
class QTableWidget;

namespace bw {

// "Indirekte Zuweisung": the four value tables in editable grids, each with its match mode.
// The dialog lives as long as the import window, so the radio buttons keep their last state.
class TForm_I : public QDialog {
    Q_OBJECT
public:
    explicit TForm_I(QWidget* parent = nullptr);

    // Fills the grids from the tables and shows the dialog; "OK" takes the grids and modes
    // into the tables, "Cancel" leaves them as they are. True for "OK".
    bool Bearbeiten(Array_indirekte_Zuweisung_Typ& tabellen);

private:
    struct Tabelle {
        Zuweisungsart art;
        QTableWidget* gitter = nullptr;
        std::array<QRadioButton*, 3> modus{};
    };
    void Fuellen(const Array_indirekte_Zuweisung_Typ& tabellen);
    void Uebernehmen(Array_indirekte_Zuweisung_Typ& tabellen) const;

    std::array<Tabelle, 4> tabellen_;
};

}  // namespace bw
