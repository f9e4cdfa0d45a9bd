#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "calendar/kalender.h"
#include "schale/maskenumgebung.h"

class QLineEdit;
class QTableWidget;

namespace Ui {
class TKalender_Seite;
}

namespace bw {

class Ferien_Tabelle;
class Listen_Dienst;
class Saisonberechnung;
class Speicher;

// Item data of a day cell: its arrival and departure marks (Tagesmarken of the occupancy grid).
inline constexpr int Tagesmarken_Rolle = Qt::UserRole + 1;

// The calendar tab: twelve month grids with their week numbers in four modes (plain, occupancy,
// seasons, holidays), the legends, the year and apartment controls, the night counter and the
// information panels of a clicked day. The grids show the state of the last drawing whatever
// repaints the window.
class TKalender_Seite : public QWidget, public Reiterseite {
    Q_OBJECT
public:
    TKalender_Seite(Speicher& speicher, Listen_Dienst& listen, Maskenumgebung& umgebung,
                    Saisonberechnung& berechnung, Ferien_Tabelle& ferien, QWidget* eltern = nullptr);
    ~TKalender_Seite() override;

    // Shows booking `buchung` of the guest working copy in the guest mask (a click in mode 1).
    void Gast_zeigen_setzen(std::function<void(int buchung)> zeigen) { gast_zeigen_ = std::move(zeigen); }

    // Today's date and the time, as the main window's clock gives them.
    void Uhr_zeigen(const QString& datum, const QString& zeit);

    void Kalender_zeichnen();
    void Kalender_zuruecksetzen();
    void Kalendermodus_setzen(Kalendermodus modus);
    Kalendermodus modus() const { return modus_; }
    int jahr() const { return jahr_; }
    const Belegungstage& belegung() const { return belegung_; }

    // Tab page of the main window.
    void aktivieren() override;
    void angezeigt() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Monate_anlegen();
    void Tag_geklickt(int monat, int zeile, int spalte);
    void Jahr_setzen(int jahr);
    void Fewos_fuellen();
    void Fewo_gewaehlt(int index);
    void Fewo_Knoepfe();
    void Naechte_zeigen();
    void Datum_bestaetigen(QLineEdit* feld);
    void Belegungslegende_zeigen();
    void Saisonlegende_zeigen();
    void Ferienlegende_zeigen(int seite);
    void Bild_malen(QWidget* flaeche);

    Speicher& speicher_;
    Listen_Dienst& listen_;
    Maskenumgebung& umgebung_;
    Saisonberechnung& berechnung_;
    Ferien_Tabelle& ferien_;
    std::unique_ptr<Ui::TKalender_Seite> ui;
    std::function<void(int)> gast_zeigen_;

    std::array<QTableWidget*, 12> monate_{};
    std::array<QTableWidget*, 12> wochen_{};
    Belegungstage belegung_;
    int jahr_ = 0;
    Kalendermodus modus_ = Kalendermodus::Kalender;
    bool klick_ende_ = false;  // the next day click fills the end date
    int seite_ = 0;            // page of the holiday legend
};

}  // namespace bw
