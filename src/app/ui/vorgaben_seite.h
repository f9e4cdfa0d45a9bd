#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/vorgaben_logik.h"
#include "schale/maskenumgebung.h"

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace Ui {
class TVorgaben_Seite;
}

namespace bw {

class Kurtaxe_Panel;
class Listen_Dienst;
class Speicher;

// The settings tab: every group shows a part of the settings record and edits it with the
// buttons "ändern", "Undo" and "OK"; further the file-set buttons, the printer and record-card
// options, the resets, the information labels and the spa-tax panel.
class TVorgaben_Seite : public QWidget, public Reiterseite {
    Q_OBJECT
public:
    enum class Gruppe : int {
        Dateien,
        Berichtsdateien,
        Zahlungsplan,
        Zusatzfelder,
        MwSt,
        VermService,
        RechnName,
        Fremdenverkehr,
    };
    static constexpr int Anzahl_Gruppen = 8;

    TVorgaben_Seite(Speicher& speicher, Listen_Dienst& listen, Maskenumgebung& umgebung,
                    QWidget* eltern = nullptr);
    ~TVorgaben_Seite() override;

    // Showing the tab: every group shows the record in display mode, the check boxes follow
    // the record, the labels are refreshed.
    void angezeigt() override;
    // Tab guard: "OK" for every group in change mode, in the order the guard confirms them.
    void speichern_druecken() override;

    // The three-button protocol.
    void Gruppe_aendern(Gruppe gruppe);
    void Gruppe_Undo(Gruppe gruppe);
    void Gruppe_OK(Gruppe gruppe);
    bool Im_Aendermodus(Gruppe gruppe) const;

    // "Verz.1" .. "Verz.3".
    void Verzeichnissatz_waehlen(int n);
    // The settings reset and the printer reset, each with its question.
    void Vorgaben_Reset();
    void Drucker_Reset();

    // Called after the file set changed and the lists were rebuilt, so that the guest and
    // apartment masks show their (now empty) working copies.
    void Masken_zeigen_setzen(std::function<void()> zeigen) { masken_zeigen_ = std::move(zeigen); }
    // Opens the holiday and event dialog ("Bearbeitung").
    void Feiertage_oeffnen_setzen(std::function<void()> oeffnen) { feiertage_oeffnen_ = std::move(oeffnen); }

private:
    struct Gruppendaten {
        QToolButton* aendern = nullptr;
        QToolButton* undo = nullptr;
        QToolButton* ok = nullptr;
        QWidget* rahmen = nullptr;
        QList<QWidget*> felder;  // enabled in change mode only
        bool aendermodus = false;
    };

    Gruppendaten& daten(Gruppe gruppe) { return gruppen_[static_cast<std::size_t>(gruppe)]; }
    const Gruppendaten& daten(Gruppe gruppe) const { return gruppen_[static_cast<std::size_t>(gruppe)]; }
    void Gruppe_einrichten(Gruppe gruppe, QWidget* rahmen, QToolButton* aendern, QToolButton* undo,
                           QToolButton* ok);
    void Modus_setzen(Gruppe gruppe, bool aendern);
    void Gruppe_zeigen(Gruppe gruppe);
    void Gruppe_speichern(Gruppe gruppe);
    void Alle_Gruppen_zeigen();
    void Hinweise_zeigen();

    Dateisatz_Felder Dateisatz_lesen() const;
    void Dateisatz_schreiben(const Dateisatz_Felder& felder);
    // Stores the file set in use and loads the lists of its files.
    void Dateisatz_uebernehmen();
    void Dateibrowser();
    void Berichtsverzeichnis_waehlen();
    void Optionen_uebernehmen();
    void Eingabemodus(bool an);
    void Optionen_zeigen();
    // Confirmed settings go to the settings file at once, so that a crash loses none of them.
    void Vorgaben_sichern();

    System_File_Rec_Typ& vorgaben() const;

    Speicher& speicher_;
    Listen_Dienst& listen_;
    Maskenumgebung& umgebung_;
    std::unique_ptr<Ui::TVorgaben_Seite> ui;
    std::array<Gruppendaten, Anzahl_Gruppen> gruppen_;
    std::array<QLineEdit*, Anzahl_Berichtsdateien> berichtsnamen_{};
    std::function<void()> masken_zeigen_;
    std::function<void()> feiertage_oeffnen_;
    Kurtaxe_Panel* kurtaxe_ = nullptr;
    // While the tab guard confirms several groups the file is written once, after the last.
    bool sammeln_ = false;
    bool gesammelt_ = false;
};

}  // namespace bw
