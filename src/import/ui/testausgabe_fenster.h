#pragma once

#include <QDialog>

#include "import/einleser.h"

class QTableView;

namespace bw {

// "Testausgabe": the whole source as a table, one row per line, column 0 the row number.
class TForm_TestDatei : public QDialog {
    Q_OBJECT
public:
    TForm_TestDatei(const QString& quelldatei, Testausgabe_Daten daten, QWidget* parent = nullptr);

    QTableView* Tabelle() const { return tabelle_; }

private:
    QTableView* tabelle_;
};

}  // namespace bw
