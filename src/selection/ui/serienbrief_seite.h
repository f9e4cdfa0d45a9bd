#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "schale/maskenumgebung.h"
#include "selection/serienlauf.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace bw {

class Listen_Dienst;
class Speicher;
class TAdrDrListe;
class TForm_SerDatAusg;

// What the tab needs from the main window: the filter of the output runs with its dialog,
// formula and sort key, and the guest mask's booking.
struct Serienbrief_Anbindung {
    Filter_u_Summen_Rec_Typ* filter = nullptr;
    std::function<bool()> filter_starten;  // the filter dialog; false when left with "Abbruch"
    std::function<Formeltest()> formeltest;
    std::function<Sortwertgeber()> sortierung;
    std::function<QString()> formeltext;
    std::function<int()> gezeigte_buchung;  // the slot the guest mask shows
};

// "= Serienbr. - Statistik - Druckausg. =": output target, base set, variable group and the
// variables to output; starts the output run.
class TSerienbrief_Seite : public QWidget, public Reiterseite {
    Q_OBJECT
public:
    TSerienbrief_Seite(Speicher& speicher, Listen_Dienst& listen, Maskenumgebung& umgebung,
                       Serienbrief_Anbindung anbindung, QWidget* eltern = nullptr);
    ~TSerienbrief_Seite() override;

    void angezeigt() override;

    // Group box, check boxes, separators and year from the settings.
    void Set_CheckBoxen_usw_Maske_Ausgabe_Serienbrief_Steuerdatenselektion();
    // The output run for the chosen target and base set.
    void Ausgabe(Speicherart art);
    SerFkt_Was_Ausg_Mengentyp Auftrag(Speicherart art) const;

    TForm_SerDatAusg* liste() const { return liste_; }
    TAdrDrListe* adressen() const { return adressen_; }

private:
    void Gruppe_zeigen(int gruppe);
    void Auswahl_uebernehmen();
    void Trenner_eingegeben(int feld);
    void Trenner_zeigen();
    void Ziel_gewechselt();
    void Kastenfarbe(QCheckBox* kasten);
    void Hilfe();
    void Statistik_zeigen();
    int Jahr() const;

    Speicher& speicher_;
    Listen_Dienst& listen_;
    Maskenumgebung& umgebung_;
    Serienbrief_Anbindung anbindung_;

    std::array<QCheckBox*, 157> kaesten_{};  // slot 1..156
    std::array<QRadioButton*, 4> ziele_{};
    QRadioButton* akt_ = nullptr;
    QRadioButton* alle_ = nullptr;
    QComboBox* gruppen_ = nullptr;
    std::array<QLineEdit*, 3> trenner_{};
    std::array<QLabel*, 3> geschrieben_{};
    QWidget* trennerbox_ = nullptr;
    QLineEdit* jahr_ = nullptr;
    QPushButton* ausgeben_ = nullptr;
    QPushButton* anhaengen_ = nullptr;
    QPushButton* filter_ausgabe_ = nullptr;
    TForm_SerDatAusg* liste_ = nullptr;
    TAdrDrListe* adressen_ = nullptr;
    bool fuellen_ = false;
};

}  // namespace bw
