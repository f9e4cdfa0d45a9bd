#pragma once

#include <QColor>
#include <QMainWindow>
#include <QSet>
#include <array>
#include <memory>

#include "app/hauptfenster_logik.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QTabWidget;
class QTimer;

namespace bw {

class Meldungsfeld;
class Reiterleiste;
class Reiterseite;
class Speicher;
class TForm3;

// Tab indices of the main window.
enum Reiter : int {
    Reiter_Kalender = 0,
    Reiter_FEWO = 1,
    Reiter_Gast = 2,
    Reiter_SerienBrief = 3,
    Reiter_Vorgaben = 4,
    Reiter_Info = 5,
};

// The main window: six owner-drawn tabs, input modes with the red window, the tab guard,
// the clock, the message panel; start-up in the constructor, shutdown in the destructor.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* eltern = nullptr);
    ~TForm1() override;

    Speicher& speicher() { return *speicher_; }
    QTabWidget* reiter() const { return reiter_; }
    Reiterleiste* reiterleiste() const { return leiste_; }

    void Eingabemodus_setzen(Maske maske, bool an);
    bool Eingabemodus(Maske maske) const { return modi_.aktiv(maske); }
    bool Eingabefarbe_sichtbar() const;
    static QColor Eingabefarbe() { return QColor(255, 0, 0); }

    // Reloads the lists and clears the masks; runs at every activation of the window.
    void Aktivierung();
    // Resets the settings to the defaults (clearing the whole working state) and sets the caption.
    void Vorgaben_zuruecksetzen();

    void Meldung_zeigen(int links, int oben, const QColor& grund, const QString& titel,
                        const QColor& textfarbe, const QString& text);
    void Meldung_schliessen();
    Meldungsfeld* meldungsfeld() const { return meldungsfeld_; }

    // A mask registers itself for its tab (activation, tab guard, showing).
    void Seite_registrieren(int reiter, Reiterseite* seite);

    QDialog* infobox() const { return infobox_; }
    // The spa-tax calculator, created at start and shown by the guest mask.
    TForm3* kurbeitragsrechner() const { return kurbeitragsrechner_; }

    // Fills the apartment and guest selection boxes from the index lists.
    void Auswahlboxen_fuellen();

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Seiten_aufbauen();
    void Reiterwechsel(int neu);
    void Uhr_stellen();
    void Fensterfarbe(const QColor& farbe);
    void Liste_aufbauen(int art);

    std::unique_ptr<Speicher> speicher_;
    Eingabemodi modi_;
    QColor farbe_gemerkt_;
    QString fokus_text_;
    int aktuelles_jahr_ = 0;
    int reiter_alt_ = Reiter_Kalender;
    bool in_aktivierung_ = false;
    QSet<QString> gemeldete_dateien_;
    std::array<Reiterseite*, 6> seiten_{};

    QTabWidget* reiter_ = nullptr;
    Reiterleiste* leiste_ = nullptr;
    Meldungsfeld* meldungsfeld_ = nullptr;
    QDialog* infobox_ = nullptr;
    TForm3* kurbeitragsrechner_ = nullptr;
    QTimer* uhr_ = nullptr;
    QCheckBox* cb_laden_ = nullptr;
    QCheckBox* cb_speichern_ = nullptr;
    QCheckBox* cb_karteikarte_ = nullptr;
};

}  // namespace bw
