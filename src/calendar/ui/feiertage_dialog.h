#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "calendar/ferien_tabelle.h"

class QFrame;
class QLineEdit;
class QToolButton;

namespace Ui {
class TForm_Feiertage_usw;
}

namespace bw {

class Feriengitter_Delegat;

// The holiday and event dialog ("Feiertage - Ferien usw."): shows the working table of one year
// and group with its palette, edits it in input mode (red) and stores it with "OK"; year and
// group buttons choose another table in display mode (green). A template carries a table into
// another year or group. It can be closed only in display mode.
class TForm_Feiertage_usw : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Feiertage_usw(Ferien_Tabelle& tabelle, QWidget* parent = nullptr);
    ~TForm_Feiertage_usw() override;

    // Opens modally 80 pixels right of and 40 below the main window's left and top; true when
    // it was closed with "Close".
    bool ShowModal_Feiertage_Zuweisung(int PosX, int PosY);

    bool EingModAn() const { return eingabe_; }
    const ClipBoard_Typ& ClipBoard() const { return ablage_; }
    // The first data row the grid shows below its header row.
    int Oberste_Zeile() const { return oberste_; }

    // The working table into the grid, the palette, the heading and the labels.
    void Tabelle_anzeigen();
    void Ferien_Eingabemodus_setzen(bool an);

public slots:
    // Escape and the window's close request close the dialog in display mode only.
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Gitter_einrichten();
    Feriengitter Gitter_lesen() const;
    void Gitter_schreiben(const Feriengitter& gitter);
    void Palette_anzeigen();
    void Farbe_waehlen(int nn);
    void Eingabe();
    void OK();
    void Cancel();
    void Gitter_Enter();
    void Datumsregel(int zeile, int spalte);
    void Zeile_verschieben(int von, int nach);
    void Oberste_Zeile_setzen(int oberste);
    void Zeile_sichtbar_machen(int zeile);
    void Jahr_Schritt(int richtung);
    void Gruppe_Schritt(int richtung);
    void Vorlage_speichern();
    void Vorlage_einfuegen();

    Ferien_Tabelle& tabelle_;
    std::unique_ptr<Ui::TForm_Feiertage_usw> ui;
    std::array<QFrame*, Ferien_Farben> farbfelder_{};
    std::array<QLineEdit*, Ferien_Farben> farbtexte_{};
    std::array<QToolButton*, Ferien_Farben> farbknoepfe_{};
    Feriengitter_Delegat* delegat_ = nullptr;
    ClipBoard_Typ ablage_;
    Ferien_Palette palette_kopie_{};
    bool eingabe_ = false;
    int oberste_ = 1;
    int zieh_von_ = 0;  // row being moved in the number column, 0 when none
};

}  // namespace bw
