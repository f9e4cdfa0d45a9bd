#pragma once

// The viewer's filters over one parsed protocol line (head filter and change filter) and the
// step through the lines with and without them.

#include <QString>
#include <optional>
#include <vector>

#include "protocol/protokoll_leser.h"

namespace bw {

enum class Relation_MengenTyp { Kl_gleich = 0, Gleich = 1, Gr_gleich = 2, Intervall = 3 };

struct Filter_DatumRec_Typ {
    bool pruefen = false;
    Relation_MengenTyp Relation = Relation_MengenTyp::Kl_gleich;
    double Datum_1 = 0;
    double Datum_2 = 0;
};

struct FilterRec_Typ {
    Filter_DatumRec_Typ D_Erstellt;
    Filter_DatumRec_Typ geaendert_alt;
    Filter_DatumRec_Typ geaendert_akt;
};

struct Textfilter {
    bool pruefen = false;
    QString text;
};

// The head filter as the controls set it.
struct Kopffilter {
    Textfilter Gast_ID;     // Key_ID, equal
    Textfilter GastRecNr;   // GastRec_Nr, equal
    Textfilter DateiSysNr;  // Akt_DateiSystNr, equal
    Textfilter Name;        // alter_Name, begins with
    Textfilter Vorname;     // alter_Vorname, begins with
    FilterRec_Typ Filter;
};

// One check box of the change filter: its control, caption, panel and field.
struct Aenderungsfeld {
    QString objektname;
    QString titel;
    QString gruppe;
    Abschnitt abschnitt;
    int index;
    bool stil;  // caption bold and underlined when checked, italic when not
};
// The 72 check boxes in the order they are tested.
const std::vector<Aenderungsfeld>& Aenderungsfelder();
// The panel captions in the order of the filter tab.
const QStringList& Aenderungsgruppen();

struct Aenderungsfilter {
    bool und = false;            // AND over the checked fields, else OR
    std::vector<bool> geprueft;  // by position in Aenderungsfelder(); missing = unchecked
};

// The first ten characters of a "dd.mm.yyyy-hh:mm" field, checked as a date: false when they
// are no date, else the relation of that day to the filter's dates.
bool Test_Filter_Datum(const QString& feld, const Filter_DatumRec_Typ& filter);
bool Kopf_Filtervorgaben_im_Datensatz_erfuellt(const GastDatenSatz_Rec_Typ& gast, const Kopffilter& filter);
bool Rumpf_Filtervorgaben_im_Datensatz_erfuellt(const GastDatenSatz_Rec_Typ& gast,
                                                const Aenderungsfilter& filter);
// Parses the line into `gast`, then head filter and, when it passes, change filter.
bool Filtervorgaben_im_Datensatz_erfuellt(QStringView zeile, GastDatenSatz_Rec_Typ& gast,
                                          const Kopffilter& kopf, const Aenderungsfilter& rumpf);

enum class Schritt { Erster, Letzter, Auf, Ab };
// The plain step: first is slot 1, last is MaxSaetze, up and down by one, clamped to 0..MaxSaetze.
qint32 Get_simpel_Next_or_Previous(Schritt befehl, qint32 akt, qint32 max_saetze);
// The filtered step from the current slot towards newer (Auf) or older (Ab) lines: the first
// slot whose line passes the filters, none when the search leaves 0..MaxSaetze. Parses only the
// lines it tests; `Gast` then holds the line tested last.
std::optional<qint32> Search_and_Get_Next_or_Previous(Protokoll_Leser& leser, bool auf,
                                                      const Kopffilter& kopf, const Aenderungsfilter& rumpf);

}  // namespace bw
