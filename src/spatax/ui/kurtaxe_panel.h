#pragma once

#include <QGroupBox>
#include <array>
#include <functional>

#include "records/records.h"
#include "spatax/kurtaxe.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

class QAbstractButton;

namespace bw {

class Gitter_Delegat;

// Settings group "Kurbeiträge - Gästebeiträge: ": the spa-tax table of one year record with
// its year, the group texts, the year buttons and the three buttons "ändern", "Undo", "OK".
// The settings tab embeds it; `eingabemodus_setzen(true)` switches the settings input mode on,
// `eingabemodus_setzen(false)` switches it off once.
class Kurtaxe_Panel : public QGroupBox {
    Q_OBJECT
public:
    Kurtaxe_Panel(System_File_Rec_Typ& vorgaben, std::function<void(bool)> eingabemodus_setzen,
                  QWidget* parent = nullptr);

    // Shows the stored table of the current year record and puts the panel into display mode.
    void anzeigen();
    bool Aenderungsmodus() const { return aendern_; }
    // "OK" of the panel, for the tab guard of the page it lies on.
    QAbstractButton* OK_Knopf() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Aendern();
    void Undo();
    void OK();
    void Jahr_blaettern(int richtung);
    void Tabelle_zeigen();
    void Modus_setzen(bool aendern);
    void Gitter_Enter();

    Kurtaxe_Vorgabe_Array_Typ& tabelle_;
    std::function<void(bool)> eingabemodus_setzen_;
    bool aendern_ = false;

    QLabel* label_jahr_;
    QLineEdit* jahr_;
    QToolButton* jahr_runter_;
    QToolButton* jahr_hoch_;
    QTableWidget* gitter_;
    Gitter_Delegat* delegat_;
    QLabel* label_gruppen_;
    std::array<QLabel*, Kur_Gruppen> gruppen_labels_{};
    std::array<QLineEdit*, Kur_Gruppen> gruppen_{};
    QToolButton* knopf_aendern_;
    QToolButton* knopf_undo_;
    QToolButton* knopf_ok_;
};

}  // namespace bw
