#pragma once

// The statistics of an output run: the sums of the selected bookings, the statistics record
// derived from them with the settings' rates, the number and filter texts, and every text the
// statistics window shows.

#include <QMap>
#include <QString>

#include "records/records.h"
#include "selection/filter.h"
#include "selection/statistik_summen.h"

namespace bw {

class Listen;

// Adds booking slot B_Nr (1..30) of the guest record to the sums of the filter record.
void Summen_aus_gueltigen_Datensatz_aufaddieren(const KundenDaten_Typ& gast, int B_Nr,
                                                Filter_u_Summen_Rec_Typ& filter);

// ------------------------------------------------------------------ statistics record

struct Privater_Ausg_Global_Typ {
    QString Ueberschrift;  // the optional information line of the printout
};

struct Privater_Ausg_Filter_Typ {
    bool NurLetzteGastbuchung = false;
    B_Status_Rec_Typ B_Status;
    An_Ab_reise_Rec_Typ Mietz;
    Speicherinhalt_pruefen_Typ Werte;
    QString Formel;
};

struct Privater_Ausg_Stat_Typ {
    double TageProMietung = 0;
    double StatTagesmiete = 0;
    double PersProTag = 0;  // not computed
    double BereinigteMiete = 0;
    double BereinigteMiete_B = 0;
};

// Rates in per cent.
struct Privater_Ausg_Vorg_Typ {
    double Mwst_Satz_Miete = 0;
    double MwSt_Satz_Zuschlag = 0;
    double FVB_GewinnSatz = 0;
    double FVB_VorteilsSatz = 0;
    double FVB_BeitragsSatz = 0;
    double Allg_MwSt_Satz = 0;
};

// Letting-service costs; the fields ending in _B are those of the partial-rent column.
struct Privater_Ausg_Service_Typ {
    double KostenFuss = 0;
    double Netto = 0;
    double Steuern = 0;
    double GesKosten = 0;
    double Ber_PSatz = 0;
    double Netto_B = 0;
    double Steuern_B = 0;
    double GesKosten_B = 0;
    double Ber_PSatz_B = 0;
};

// Bases and amounts of the tourism contribution.
struct Privater_Ausg_FremdenVerk_Typ {
    double Zulage = 0;
    double Beitr_Zulage = 0;
    double Ges_Miete = 0;
    double Beitr_Ges_Miete = 0;
    double GesM_plus_Zul = 0;
    double Beitr_GesM_plus_Zul = 0;
    double ServiceLeistung = 0;
    double Beitr_ServiceL = 0;
    double Ges_Miete_B = 0;
    double Beitr_Ges_Miete_B = 0;
    double GesM_plus_Zul_B = 0;
    double Beitr_GesM_plus_Zul_B = 0;
};

struct Privater_Ausg_Rec_Typ {
    Privater_Ausg_Global_Typ Global;
    Privater_Ausg_Filter_Typ Filter;
    Privater_Ausg_Stat_Typ Stat;
    Privater_Ausg_Vorg_Typ Vorg;
    Statistik_SummenRec_Typ S;
    Privater_Ausg_Service_Typ Service;
    Privater_Ausg_FremdenVerk_Typ FremdenVerk;
};

// The record from the filter record and its sums, the settings, the search formula (blanks,
// CR and LF are removed) and the time stamp `zeitpunkt` (a day count).
Privater_Ausg_Rec_Typ Statistik_aufbauen(const Filter_u_Summen_Rec_Typ& filter,
                                         const System_File_Rec_Typ& vorgaben, const QString& formel,
                                         double zeitpunkt);

// Contribution on a base: minimum profit share, then advantage share, then the contribution rate.
double Fremdenverkehrsbeitrag(const Privater_Ausg_Vorg_Typ& vorg, double basis);

// Rent, extras and spa tax, which should add up to the total costs.
double Spaltensumme(const Statistik_SummenRec_Typ& s);
// The three payments, which should add up to the total costs as well.
double Zahlungssumme(const Statistik_SummenRec_Typ& s);
// Column sum and total costs differ by more than 0.0001.
bool Warnung_Spaltensumme(const Statistik_SummenRec_Typ& s);
// Total costs and payments differ by more than the tolerance (window 0.0001, printout 0.001).
bool Warnung_Zahlungen(const Statistik_SummenRec_Typ& s, double toleranz);

// ------------------------------------------------------------------ number texts

QString Stat_Geld(double wert);     // "1.234,50 €", at most 10 significant digits
QString Stat_Prozent(double wert);  // "14,88 %", 0.0001 added, at most 5 significant digits
QString Stat_Zahl(double wert);     // "1.234,50"
// Count per rental as Stat_Zahl; "0" without rentals.
QString Stat_Schnitt(quint16 anzahl, quint16 mietungen);
// "dd.mm.yyyy  -  hh:nn:ss"
QString Stat_Zeitpunkt(double zeitpunkt);

// ------------------------------------------------------------------ filter texts

// "Alle Ferienwohnungen", or house and apartment name four blanks apart.
QString Stat_Fewo_Text(const An_Ab_reise_Rec_Typ& mietz, const Listen& listen);
// Arrival, departure or both; the last of the three flags set wins.
QString Stat_Datumsart_Text(const An_Ab_reise_Rec_Typ& mietz);
// AND or OR when both dates are tested, else "nicht verwendet".
QString Stat_Verknuepfung_Text(const An_Ab_reise_Rec_Typ& mietz);
// The ticked statuses in braces, whether or not the status condition is on.
QString Stat_Status_Text(const B_Status_Rec_Typ& status);
// The active value filters joined by "; ", or "nicht verwendet ".
QString Stat_Wertefilter_Text(const Speicherinhalt_pruefen_Typ& werte);

// ------------------------------------------------------------------ the window's texts

// What the statistics window shows: the text of every value label, which warnings are
// visible and which controls are enabled, all by objectName.
struct Statistik_Anzeige {
    QMap<QString, QString> texte;
    QMap<QString, bool> sichtbar;
    QMap<QString, bool> freigegeben;
    QString formel_hinweis;  // hint of the formula label
};

Statistik_Anzeige Statistik_Anzeigetexte(const Privater_Ausg_Rec_Typ& r, const Listen& listen);

}  // namespace bw
