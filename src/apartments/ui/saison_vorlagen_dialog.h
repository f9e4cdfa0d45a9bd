#pragma once

#include <QDialog>
#include <QPoint>
#include <memory>

#include "apartments/saison_vorlage.h"

namespace Ui {
class TForm_SaisVorg;
}

namespace bw {

// The season template ("Zwischenablage"): a modal dialog that holds the template for the program
// run. It shows the template in `StrGrid` and changes it only through its buttons.
class TForm_SaisVorg : public QDialog {
    Q_OBJECT
public:
    explicit TForm_SaisVorg(QWidget* parent = nullptr);
    ~TForm_SaisVorg() override;

    void Vorlage_setzen(const Saisonvorlage& vorlage);
    Saisonvorlage Vorlage() const { return vorlage_; }

    // Opens modally in save mode (Cancel disabled) or insert mode (Cancel enabled), placed at
    // hauptfenster_pos + (80, 120). True when closed with "OK-Close".
    bool Oeffnen(bool einfuegen, const QPoint& hauptfenster_pos);

public slots:
    // Without an enabled "Cancel" (save mode) the dialog can only be left with "OK-Close".
    void reject() override;

private:
    void Gitter_zeigen();
    void Ersetzen();
    void Jahr_aendern(int richtung);
    void Zeilen_schieben(bool runter);

    std::unique_ptr<Ui::TForm_SaisVorg> ui;
    Saisonvorlage vorlage_;
};

}  // namespace bw
