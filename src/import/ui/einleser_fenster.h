#pragma once

#include <QWidget>

#include "import/einleser.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace bw {

class TForm_I;

// The main window of the import program: source, separators, the source and target tables,
// stepping, the value tables, the test display, the import and the help.
class TForm_Einleser : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Einleser(QWidget* parent = nullptr);
    ~TForm_Einleser() override;

    // Loads the start source (after the window is shown, so that a missing file is reported
    // over it).
    void Starten();
    Einleser& Kern() { return kern_; }
    TForm_I* Zuweisungsdialog() const { return zuweisung_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Datei();
    void Trennz_aendern();
    void Naechster_Satz();
    void Steuersatz();
    void Test();
    void Tabellen();
    void Start();
    void Hilfe();

    void Anzeigen();
    void Trennz_zeigen();
    void Quelle_zeichnen();
    void Ziel_zeichnen();
    void Spalten_anpassen();

    Einleser kern_;
    TForm_I* zuweisung_;
    QLabel* label_imp_datei_;
    QLabel* label_gastdatei_;
    QTableWidget* quelle_;
    QTableWidget* ziel_;
    QLineEdit* start_;
    QLineEdit* feld_;
    QLineEdit* ende_;
    QLabel* anz_felder_;
    QPushButton* trennz_knopf_;
    bool bearbeiten_ = false;
};

}  // namespace bw
