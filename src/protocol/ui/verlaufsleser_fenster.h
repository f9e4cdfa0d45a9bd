#pragma once

// The single window of the protocol viewer: one protocol line with its navigation, the head and
// change filters, and a short guide. Reads the protocol file, never writes it.

#include <QHash>
#include <QMainWindow>

#include "platform/dateidienste.h"
#include "protocol/protokoll_filter.h"
#include "protocol/protokoll_leser.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace bw {

class Verlaufsleser_Fenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Verlaufsleser_Fenster(QWidget* eltern = nullptr);

    // Reloads the protocol when it changed, shows the empty record and takes the filters from
    // the controls. Runs whenever the window becomes active; a file above Fortschritt_ab is read
    // with a progress dialog that can cancel the read.
    void Init();
    // Shows one slot (0 = the empty record).
    void Protokolldatensatz_in_Maske_ausgeben(qint32 slot);

    const Protokoll_Leser& leser() const { return leser_; }

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Datumszeile {
        QCheckBox* box;
        QLabel* label;
        QLineEdit* datum_1;
        QLineEdit* datum_2;
        QRadioButton* vor;
        QRadioButton* am;
        QRadioButton* nach;
        QRadioButton* zwischen;
        Filter_DatumRec_Typ* filter;
    };
    struct Textzeile {
        QCheckBox* box;
        QLabel* label;
        QLineEdit* edit;
    };

    void Datei_laden();
    QWidget* Ausgabeseite_bauen();
    QWidget* Filterseite_bauen();
    QWidget* Hilfeseite_bauen();
    void Ausgabe_X(const QString& text, QWidget* control);
    void Enable_KopfdatenAusgabe_u_setze_FilterRec();
    void Setze_FilterRecord(const Datumszeile& zeile);
    void Gepruefte_Edit_DATUM_Eingabe(QLineEdit* edit);
    Kopffilter Kopffilter_aus_Maske() const;
    Aenderungsfilter Aenderungsfilter_aus_Maske() const;
    void Schritt_einfach(Schritt befehl);
    void Schritt_gefiltert(bool auf);
    void Verknuepfung_faerben();

    Protokoll_Leser leser_;
    FilterRec_Typ filter_;
    QTabWidget* reiter_ = nullptr;
    QLabel* satz_nr_ = nullptr;
    QLabel* pfad_ = nullptr;
    QLabel* neuer_gast_ = nullptr;       // who a new guest is, shown with the new-record notice
    QHash<QString, QWidget*> ausgaben_;  // control name -> label or edit
    std::vector<std::pair<QWidget*, std::pair<Abschnitt, int>>> felder_;
    std::vector<Datumszeile> datumszeilen_;
    std::vector<Textzeile> textzeilen_;
    std::vector<QCheckBox*> aenderungsboxen_;
    QRadioButton* und_ = nullptr;
    QRadioButton* oder_ = nullptr;
    QLabel* und_label_ = nullptr;
    QLabel* oder_label_ = nullptr;
    bool init_laeuft_ = false;
    bool hinweis_gezeigt_ = false;
    Dateistand geladen_;  // the file as last read (or cancelled); none after a failure
};

}  // namespace bw
