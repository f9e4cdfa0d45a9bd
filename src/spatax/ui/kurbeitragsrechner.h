#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "records/records.h"
#include "spatax/kurtaxe.h"

class QLineEdit;

namespace Ui {
class TForm3;
}

namespace bw {

class THelpKurb;

// The spa-tax calculator ("Kurbeitragsrechner"): splits a stay into parts by the sections of
// the spa-tax tables and computes the contribution of the persons per group. "Close" confirms
// the result, Escape closes it as Cancel.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(Kurtaxe_Vorgabe_Array_Typ& tabelle, QWidget* parent = nullptr);
    ~TForm3() override;

    // Opens modally 80 pixels right of and 40 below `position` with the texts of the guest mask;
    // on "Close" the result text is in KurBeitrag and the answer is true, on Escape KurBeitrag
    // stays as it is and the answer is false. When a year of the stay has no table, the dialog
    // says so and offers the settings: leaving for them answers false (the result is not meant
    // to be taken over) and calls the function of Vorgaben_anbinden.
    bool ShowModal_Rechner_Kurtaxe(QString& KurBeitrag, const QString& An_Reise, const QString& Ab_Reise,
                                   const QString& akt_Kurtaxe, const QString& Anz_Erw,
                                   const QString& Anz_Kind, const QString& Anz_C, const QString& Anz_D,
                                   const QString& Anz_E, const QString& Anz_F, const QString& Anz_G,
                                   const QPoint& position);

    THelpKurb* hilfe() const { return hilfe_; }
    // What brings the settings tab to the front; without it the dialog only names missing years.
    void Vorgaben_anbinden(std::function<void()> zeigen) { vorgaben_zeigen_ = std::move(zeigen); }

    // The values the dialog was opened with, and the last result.
    QString Datum_An;
    QString Datum_Ab;
    QString zZ_gesp_Kurtaxe;
    QString GesamtKurbeitragStr;
    int Anzahl_GrA_Erw = 0;
    int Anzahl_GrB_Kind = 0;
    int Anzahl_GrC_Erm = 0;
    int Anzahl_GrD = 0;
    int Anzahl_GrE = 0;
    int Anzahl_GrF = 0;
    int Anzahl_GrG = 0;

public slots:
    // "Neu berechnen!"
    void Berechnen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Jahr_zeigen();
    void Jahr_blaettern(int richtung);
    void Anzahl_Schritt(int gruppe, int richtung);
    void Naechte_zeigen();
    void Kurjahre_pruefen();
    void Datum_bestaetigen(QLineEdit* feld);
    void Uebersicht_einrichten();
    void Schliessen();

    Kurtaxe_Vorgabe_Array_Typ& tabelle_;
    std::unique_ptr<Ui::TForm3> ui;
    std::array<QLineEdit*, Kur_Gruppen> anzahl_{};
    THelpKurb* hilfe_;
    bool rechnet_ = false;
    std::function<void()> vorgaben_zeigen_;
    bool zu_vorgaben_ = false;  // closed to enter a missing table in the settings
};

}  // namespace bw
