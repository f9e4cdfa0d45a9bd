#pragma once

#include <QHash>
#include <QWidget>
#include <memory>
#include <vector>

#include "apartments/saison.h"
#include "schale/maskenumgebung.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace Ui {
class TFewo_Maske;
}

namespace bw {

class Listen_Dienst;
class Speicher;
class TForm_SaisVorg;
class THelp_FewoPreise;
class Gitter_Delegat;

// The apartment tab: one apartment record with its season table of one year, display and
// input mode, browsing, the selection list, saving, and the season templates.
class TFewo_Maske : public QWidget, public Reiterseite {
    Q_OBJECT
public:
    TFewo_Maske(Speicher& speicher, Listen_Dienst& listen, Maskenumgebung& umgebung,
                QWidget* eltern = nullptr);
    ~TFewo_Maske() override;

    // Show apartment: every field from the working copy, the grid from its current season year.
    void Fewo_anzeigen();
    bool Eingabe_aktiv() const { return eingabe_; }

    TForm_SaisVorg* vorlagen_dialog() const { return vorlagen_; }
    THelp_FewoPreise* hilfe() const { return hilfe_; }

    // Tab page of the main window.
    void aktivieren() override;
    void angezeigt() override;
    void speichern_druecken() override;
    void anzeigemodus() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Eingabe();
    void Speichern();
    void Abbruch();
    void Neuer_Datensatz();
    void Maske_leeren();
    void Satz_blaettern(bool vor);
    void Auswahl_oeffnen();
    void Auswahl_uebernehmen();
    void Jahr_blaettern(int richtung);
    // Before storing: asks about changed rows filed under a year their dates do not lie in.
    // False when the user wants to keep editing.
    bool Saisonjahre_bestaetigen();
    // Gives the working copy the season tables it had when input began.
    void Saisonjahre_zuruecknehmen();
    void Vorlage_speichern();
    void Vorlage_einfuegen();

    void Modus_setzen(bool eingabe);
    void Saisonjahr_zeigen();
    void Anredeboxen_fuellen();
    void Gitter_einrichten();
    Preisgitter Gitter_lesen() const;
    void Gitter_schreiben(const Preisgitter& gitter);
    void Gitter_Editor_beenden(bool uebernehmen);
    void Gitter_Enter(int zeile, int spalte);

    // Fills the selection list from the apartment list.
    void Auswahl_fuellen();

    struct Listenfeld {
        QComboBox* box;
        QLabel* label;
    };

    Speicher& speicher_;
    Listen_Dienst& listen_;
    Maskenumgebung& umgebung_;
    std::unique_ptr<Ui::TFewo_Maske> ui;
    Gitter_Delegat* delegat_ = nullptr;
    TForm_SaisVorg* vorlagen_ = nullptr;
    THelp_FewoPreise* hilfe_ = nullptr;
    // The controls of the field tables, in their order, and the Enter chain by name.
    std::vector<QLineEdit*> textfelder_;
    std::vector<Listenfeld> listenfelder_;
    QHash<QString, QWidget*> folge_;
    bool eingabe_ = false;
    bool vorlage_gespeichert_ = false;  // for the rest of the program run
    // The season tables as they were when input began; years stepped through in input mode keep
    // their rows in the working copy until Save or Cancel.
    std::unique_ptr<Fewo_Saison_Preise_Jahre_Array_Rec_Typ> saison_vorher_;
};

}  // namespace bw
