#pragma once

#include <QColor>
#include <QMainWindow>
#include <array>
#include <memory>

#include "app/hauptfenster_logik.h"
#include "schale/maskenumgebung.h"
#include "selection/filter.h"
#include "text/ui/fensterfarben.h"

class QComboBox;
class QLabel;
class QTabWidget;
class QTimer;

namespace bw {

class Ferien_Tabelle;
class Listen_Dienst;
class Meldungsfeld;
class Reiterleiste;
class Saisonberechnung;
class TAboutBox;
class Speicher;
class TForm3;
class TForm_Feiertage_usw;
class TGast_Maske;
class TKalender_Seite;
class TSerienbrief_Seite;
class TForm_Filter;
class TForm_Formel;
class Suchformel;

// Tab indices of the main window.
enum Reiter : int {
    Reiter_Kalender = 0,
    Reiter_FEWO = 1,
    Reiter_Gast = 2,
    Reiter_SerienBrief = 3,
    Reiter_Vorgaben = 4,
    Reiter_Info = 5,
};

// The main window: six owner-drawn tabs hosting the masks, input modes with the red window,
// the tab guard, the clock, the message panel. It works on the working state that main()
// started; closing it ends the run (settings and printer files written).
class TForm1 : public QMainWindow, public Maskenumgebung {
    Q_OBJECT
public:
    TForm1(Speicher& speicher, Listen_Dienst& listen, QWidget* eltern = nullptr);
    ~TForm1() override;

    Speicher& speicher() { return speicher_; }
    QTabWidget* reiter() const { return reiter_; }
    Reiterleiste* reiterleiste() const { return leiste_; }

    // Input modes, placement and the message panel for the masks.
    void Eingabemodus_setzen(Maske maske, bool an) override;
    bool Eingabemodus(Maske maske) const override { return modi_.aktiv(maske); }
    QPoint Fensterposition() const override { return pos(); }
    void Meldung_zeigen(int links, int oben, Farbe grund, const QString& titel, Farbe textfarbe,
                        const QString& text) override;
    void Meldung_schliessen() override;
    void Vorgaben_zeigen() override;

    bool Eingabefarbe_sichtbar() const;
    static QColor Eingabefarbe() { return Fensterfarben::Eingabemodus; }

    // Reloads the lists and clears the masks; runs at every activation of the window.
    void Aktivierung();
    Meldungsfeld* meldungsfeld() const { return meldungsfeld_; }

    // The about box, shown by the information tab.
    TAboutBox* infobox() const { return infobox_; }
    // The spa-tax calculator, created at start and shown by the guest mask.
    TForm3* kurbeitragsrechner() const { return kurbeitragsrechner_; }
    TGast_Maske* gastmaske() const { return gastmaske_; }
    TKalender_Seite* kalender() const { return kalender_; }
    TSerienbrief_Seite* serienbrief() const { return serienbrief_; }
    // The holiday table of the run (the calendar reads it) and its dialog, both made at start.
    Ferien_Tabelle& ferien_tabelle() { return *ferien_tabelle_; }
    TForm_Feiertage_usw* feiertage_dialog() const { return feiertage_; }
    // The filter of the output runs, its dialog and the search formula built at its start.
    Filter_u_Summen_Rec_Typ& filter() { return filter_; }
    TForm_Filter* filterdialog() const { return filterdialog_; }
    TForm_Formel* formeleditor() const { return formeleditor_; }
    Suchformel& suchformel() { return *suchformel_; }

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Seiten_aufbauen();
    void Seite_registrieren(int reiter, Reiterseite* seite);
    void Reiterwechsel(int neu);
    void Uhr_stellen();
    void Fensterfarbe(const QColor& farbe);

    Speicher& speicher_;
    Listen_Dienst& listen_;
    Eingabemodi modi_;
    QColor farbe_gemerkt_;
    QString fokus_text_;
    int reiter_alt_ = Reiter_Kalender;
    bool in_aktivierung_ = false;
    bool beendet_ = false;
    std::array<Reiterseite*, 6> seiten_{};

    QTabWidget* reiter_ = nullptr;
    Reiterleiste* leiste_ = nullptr;
    Meldungsfeld* meldungsfeld_ = nullptr;
    TAboutBox* infobox_ = nullptr;
    TForm3* kurbeitragsrechner_ = nullptr;
    // The season day map of the run: the guest mask prices stays with it, the calendar shows it.
    std::unique_ptr<Saisonberechnung> saisonberechnung_;
    TGast_Maske* gastmaske_ = nullptr;
    std::unique_ptr<Ferien_Tabelle> ferien_tabelle_;
    TForm_Feiertage_usw* feiertage_ = nullptr;
    Filter_u_Summen_Rec_Typ filter_;
    std::unique_ptr<Suchformel> suchformel_;
    TForm_Filter* filterdialog_ = nullptr;
    TForm_Formel* formeleditor_ = nullptr;
    QTimer* uhr_ = nullptr;
    TKalender_Seite* kalender_ = nullptr;
    TSerienbrief_Seite* serienbrief_ = nullptr;
};

}  // namespace bw
