#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "printing/zeilendrucker.h"
#include "records/drucker_satz.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace bw {

class Druckbreiten_Anzeige;
struct Druckgitter;

// "Übersicht - Druckausgabe ": the bookings of an output run as a table, one column per chosen
// variable, with the list's printer, font, orientation and page heading (printer section 1).
class TForm_SerDatAusg : public QDialog {
    Q_OBJECT
public:
    // `statistik` opens the statistics of the same run.
    TForm_SerDatAusg(Drucker_Datei_Rec_Typ& drucker, std::function<void()> statistik,
                     QWidget* eltern = nullptr);
    ~TForm_SerDatAusg() override;

    void Reset_Ausgabe_StringGrid_SerienFkt();
    // One line of the run without start and end sequence; the first after a reset is the header.
    void SerDatensatz_im_StringGridArray_ausgeben(const QString& zeile, const QString& trenner);
    // Shows the window at XL - 10, YO + 45 for the group's name; true when closed with "Close Window".
    bool ShowModal_SerDaten_Ausgabefenster_u_Init(int XL, int YO, const QString& gruppenname);

    QTableWidget* tabelle() const { return tabelle_; }
    const KopfFussZeile_Typ& kopf_fuss() const { return kf_; }
    // The table as the printout sees it.
    Druckgitter Gitter() const;
    void Spalten_anpassen();
    void Drucken();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Kopfzeile_anwenden();
    void Kopfzeile_zeigen();
    void Druckerlabels();
    void Ausrichtung_speichern();
    void Ausrichtung_zeigen(quint8 ausrichtung);
    void Tabellenschrift_aus_Abschnitt();
    void Setup();
    void Schriften();
    void Drucker_Reset();

    Drucker_Datei_Rec_Typ& drucker_;
    std::function<void()> statistik_;
    KopfFussZeile_Typ kf_;
    QString gruppenname_;
    int zeilen_ = 0;

    QTableWidget* tabelle_ = nullptr;
    Druckbreiten_Anzeige* breiten_ = nullptr;        // above the table
    Druckbreiten_Anzeige* breiten_unten_ = nullptr;  // below the table
    QLabel* gruppe_ = nullptr;
    QLabel* kopfzeile_ = nullptr;
    QCheckBox* permanent_ = nullptr;
    QFrame* panel_kopf_ = nullptr;
    QLineEdit* edit_kopf_ = nullptr;
    QRadioButton* hoch_ = nullptr;
    QRadioButton* quer_ = nullptr;
    QLabel* schrift_ = nullptr;
    QLabel* printer_ = nullptr;
};

}  // namespace bw
