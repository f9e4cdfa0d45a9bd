#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "formulas/standardformeln.h"

class QLabel;
class QLineEdit;

namespace Ui {
class TF_Eing;
}

namespace bw {

// The borderless dialog that asks for year, month, days, quarter or date of a standard
// formula with placeholders. Only the fields the formula needs can be edited.
class TF_Eing : public QDialog {
    Q_OBJECT
public:
    explicit TF_Eing(QWidget* parent = nullptr);
    ~TF_Eing() override;

    // Shows the dialog at (PosX + 80, PosY + 100). `Formel` receives the formula with its
    // placeholders replaced, or the empty text when the dialog was cancelled; true when
    // it was replaced.
    bool ShowModal_Get_gueltige_Standardformel_incl_ZusatzEigaben(int PosX, int PosY, QString& Formel,
                                                                  const VorgabeFormel_Var_Typ& VorgFormelRec);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Felder_einrichten();
    void Erstes_Feld_fokussieren();
    void Ok();

    std::unique_ptr<Ui::TF_Eing> ui;
    std::array<QLineEdit*, 5> felder_{};
    std::array<QLabel*, 5> beschriftungen_{};
    std::array<QLabel*, 5> hinweise_{};
    std::array<bool, 5> offen_{};
    QString formel_;
    QString ergebnis_;
};

}  // namespace bw
