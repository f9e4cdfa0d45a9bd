#pragma once

// Rules of the apartment mask that need no widget: which edit field shows which text of the
// record, the list positions of the salutation and title boxes, the header texts, when input
// mode may start, the Enter order of the fields, and the exchange between price grid and
// season template.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "apartments/saison.h"
#include "apartments/saison_vorlage.h"
#include "records/records.h"

namespace bw {

// One edit field of the mask and the record text behind it.
struct Fewo_Textfeld {
    QString name;  // objectName of the edit field
    std::function<QString(const Haus_Fewo_DatenRec_Typ&)> lesen;
    // Stores the text cut to the field's capacity; an unchanged text leaves the stored bytes alone.
    std::function<void(Haus_Fewo_DatenRec_Typ&, const QString&)> schreiben;
};

// Every text field of the mask in input order (see Fewo_Eingabefolge), without the four boxes.
const std::vector<Fewo_Textfeld>& Fewo_Textfelder();

// The selection boxes of salutation and title: objectName, label of display mode, record byte.
struct Fewo_Listenfeld {
    QString box;
    QString label;
    bool titel;  // title list, otherwise salutation list
    std::function<quint8&(Haus_Fewo_DatenRec_Typ&)> wert;
};
const std::vector<Fewo_Listenfeld>& Fewo_Listenfelder();

// Box index of a stored list position: -1 (no selection) when the position has no entry.
int Listenposition_anzeigen(quint8 wert, int anzahl);
// Stored byte of a box index: 255 for no selection.
quint8 Listenposition_speichern(int index);

// "dd.mm.yyyy  <>  hh:mm".
QString Fewo_Zeitstempel_Text(double tage);

// Input mode may start only while the two header labels show exactly (as plain decimal
// numbers) the record number and the key of the working copy.
bool Fewo_Eingabe_erlaubt(const QString& satz_text, const QString& id_text,
                          const Haus_Fewo_DatenRec_Typ& fewo);

// objectNames in the order Enter walks through them in input mode.
QStringList Fewo_Eingabefolge();
// The field after `name`; empty for the last field and for names not in the order.
QString Fewo_naechstes_Feld(const QString& name);

// Record number to read for "previous" (none below record 1) and "next".
std::optional<int> Fewo_Satz_vorher(int recnr);
int Fewo_Satz_nachher(int recnr);

// Template from grid rows 0..14, columns 0..3 (header included, surcharge and row 15 not).
Saisonvorlage Vorlage_aus_Preisgitter(const Preisgitter& gitter);
// Template rows 1..14, columns 0..3 into the same grid cells, empty cells included;
// header, surcharge column and row 15 stay.
void Vorlage_in_Preisgitter(const Saisonvorlage& vorlage, Preisgitter& gitter);

}  // namespace bw
