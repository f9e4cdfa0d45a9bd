#pragma once

#include <QHash>
#include <QMap>
#include <QWidget>
#include <memory>
#include <vector>

#include "bookings/buchungsbetraege.h"
#include "bookings/gast_maske_logik.h"
#include "schale/maskenumgebung.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class TGast_Maske;
}

namespace bw {

class Listen_Dienst;
class Protokoll_Schreiber;
class Saisonberechnung;
class Speicher;
class TForm3;

// The guest tab: one guest record with one of its 30 booking slots, display and input mode,
// browsing, the selection list, the chronicle, the amount proposals, the computation panel,
// the spa-tax calculator and saving with its protocol line.
class TGast_Maske : public QWidget, public Reiterseite {
    Q_OBJECT
public:
    // `rechner` may be null: the spa-tax field then takes no proposal.
    TGast_Maske(Speicher& speicher, Listen_Dienst& listen, Maskenumgebung& umgebung,
                Saisonberechnung& berechnung, TForm3* rechner, QWidget* eltern = nullptr);
    ~TGast_Maske() override;

    // Show current guest with booking `buchung`; 0 or less shows the last used slot.
    void Gast_anzeigen(int buchung = 0);
    int Buchungsnummer() const { return buchung_; }
    bool Eingabe_aktiv() const { return eingabe_; }
    const Gast_Chronik& chronik() const { return chronik_; }

    // objectName -> text of every named field and label as the mask displays it; a hidden label
    // shows nothing.
    QMap<QString, QString> Anzeigetexte() const;
    // Prints the record card of the shown guest and booking from the displayed texts; nothing
    // while no guest is shown.
    void SB_Gast_KarteiblattClick();

    // Today's date and the time, as the main window's clock gives them.
    void Uhr_zeigen(const QString& datum, const QString& zeit);

    // Tab page of the main window.
    void aktivieren() override;
    void angezeigt() override;
    void speichern_druecken() override;
    void anzeigemodus() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Buttons.
    void Eingabe();
    void Speichern();
    void Abbruch();
    void Neuer_Datensatz();
    void Satz_lesen_und_zeigen(int n);
    void Satz_blaettern(bool vor);
    void Letzter_Satz();
    void Auswahl_oeffnen();
    void Auswahl_uebernehmen();
    void Chronik_gehen(bool vor);
    void Maske_aus();
    void Maske_ein();
    void Buchung_blaettern(int richtung);
    void SB_Gast_Berechnungen_neuClick();
    void SB_Gast_Berechnungen_DelClick();
    // Before a spa-tax proposal: names the years of the stay without a table and offers the
    // settings; false when the user goes there.
    bool Kurtabelle_pruefen();
    void SB_Kurt_RechnerClick();

    // Showing.
    void Buchung_anzeigen(int b);
    void Berechnung_zeigen(const Berechnungsanzeige& anzeige);
    Berechnungsanzeige Berechnung_lesen() const;
    void Pruefungen_zeigen(const Mietzeit_Typ& buchung);
    void Mailfarbe();
    void Naechte_zeigen();
    void Chronikknoepfe();
    void Karteiknopf_setzen();
    void Modus_setzen(bool eingabe);
    void Boxen_fuellen();
    void Fewos_fuellen();

    // Fields in input mode.
    void Feld_betreten(QLineEdit* feld);
    void Feld_verlassen(QLineEdit* feld);
    void Feld_normieren(QLineEdit* feld);
    void Vorschlagen(QLineEdit* feld);
    void Betrag_vorschlagen(QLineEdit* feld, const QString& vorschlag, const QString& beschriftung);
    void Zahlung_vorschlagen(QLineEdit* feld, const QString& vorschlag, const QString& beschriftung,
                             QLineEdit* eingang);
    QString Teilmiete_Vorschlag();
    bool Kurbeitrag_rechnen(QString& ergebnis);
    void Rabatt_zurueckrechnen();
    Betragsfelder Betraege() const;
    Gast_Folgezustand Folgezustand() const;

    QLineEdit* Feld(const QString& name) const { return felder_.value(name); }

    Speicher& speicher_;
    Listen_Dienst& listen_;
    Maskenumgebung& umgebung_;
    Saisonberechnung& berechnung_;
    TForm3* rechner_;
    bool zu_vorgaben_ = false;  // the user left for the settings to enter a spa-tax table
    std::unique_ptr<Ui::TGast_Maske> ui;
    std::unique_ptr<Protokoll_Schreiber> protokoll_;

    QHash<QString, QLineEdit*> felder_;    // every field of Gast_Felder, by name
    QHash<QString, QWidget*> folge_;       // the controls of the Enter order
    std::vector<QComboBox*> anredeboxen_;  // salutation, letter salutation, title
    std::vector<QLabel*> anredelabels_;
    int buchung_ = 1;
    bool eingabe_ = false;
    Gast_Chronik chronik_;
    int ausgeschaltet_ = 0;  // record remembered while the mask is off
    quint64 betreten_ = 0;   // counts field entries; a deferred proposal runs only for the latest
};

}  // namespace bw
