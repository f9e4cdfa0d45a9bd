#pragma once

// Rules of the guest mask that need no widget: which field shows which value of the guest
// record or of the current booking slot and how it is stored back, the status list, the Enter
// order, the chronicle of visited records, the computation panel from the stored texts and
// when input mode may start.

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "bookings/saisonberechnung.h"
#include "records/records.h"
#include "storage/listen.h"

namespace bw {

// ------------------------------------------------------------------ fields

// How a field is shown, filtered and stored.
enum class Gast_Feldart {
    Text,     // cut to the record's capacity
    Datum,    // dd.mm.yyyy, empty for 0
    Betrag,   // money, display format; stored normalised, invalid = 0
    Zahlung,  // money that may be negative (down payments)
    Prozent,  // up to four decimals
    Anzahl,   // person count 0..255
};

// One edit field of the mask and the value behind it. Booking fields work on slot `b` (1..30).
struct Gast_Feld {
    QString name;  // objectName of the edit field
    Gast_Feldart art;
    std::function<QString(const KundenDaten_Typ&, int b)> lesen;
    std::function<void(KundenDaten_Typ&, int b, const QString&)> schreiben;
};

// Every edit field that shows a record value, except the key (read-only) and the rent sum
// (computed): address, second tenant, invoice, counts, remark, amounts, dates.
const std::vector<Gast_Feld>& Gast_Felder();
const Gast_Feld* Gast_Feld_von(const QString& name);

// The text a field of this kind holds after it was left: dates completed, money and percent
// normalised; a text that is no valid value becomes empty.
QString Feld_normieren(Gast_Feldart art, const QString& text);

// "dd.mm.yyyy  <>  hh:mm:ss"; empty for 0 (a record never saved).
QString Gast_Zeitstempel_Text(double zeitpunkt);

// ------------------------------------------------------------------ status

// The six entries of the status list, in list order.
QStringList Status_Liste();
// List position of a stored code; -1 for a code that is no booking state.
int Status_Listenposition(int code);
// Stored code of a list position; 8 when nothing is selected.
quint8 Status_Code(int position);
QString Status_ungueltig();  // "- Ungültig -"

// ------------------------------------------------------------------ apartment labels

struct Fewo_Beschriftung {
    QString haus;
    QString fewo;
};
// House and apartment name of a booking's apartment; " - - - -" in both for key 0.
Fewo_Beschriftung Fewo_Beschriftung_Text(qint32 key, const QString& haus, const QString& fewo);
// For a key whose apartment cannot be found.
Fewo_Beschriftung Fewo_Beschriftung_unbekannt(qint32 key);

// ------------------------------------------------------------------ computation panel

// The panel's texts from the season lines stored with a booking: the four lines, the night
// total, the partial rent, the surcharge line and the sum of partial rent and that line (so the
// panel adds up), and the caption `Label_Plus` (empty without a surcharge line), which says when
// the booking's own first-night amount is not the surcharge shown.
Berechnungsanzeige Gespeicherte_Berechnung(const Mietzeit_Typ& buchung);
// Caption of the surcharge line: "+ 1. Nacht:", or "+ 1. Nacht (nicht übernommen):" when the
// booking's amounts do not carry the surcharge shown.
QString Plus_Beschriftung(bool uebernommen);
// `Label_Plus` is shown only beside a surcharge text.
bool Plus_sichtbar(const Berechnungsanzeige& anzeige);
// Stores the panel's four season lines and the surcharge text, cut to the record's capacities.
void Berechnung_speichern(Mietzeit_Typ& buchung, const Berechnungsanzeige& anzeige);

// ------------------------------------------------------------------ displayed texts

// objectName -> text of what the mask shows for booking b (1..30): the booking number, every
// field of the table, the rent sum, the nights, the stored computation and the value-added-tax
// lines. The mask copies them; the serial-letter output writes them, so both say the same.
QMap<QString, QString> Gast_Anzeigetexte(const KundenDaten_Typ& gast, int b, const MwSt_Typ& saetze);
// One of these texts, computing no more than it needs.
QString Gast_Anzeigetext(const KundenDaten_Typ& gast, int b, const MwSt_Typ& saetze, const QString& name);

// ------------------------------------------------------------------ input mode and Enter

// Input mode may start only while the header shows (as plain decimal numbers) the record
// number and the key of the working copy.
bool Gast_Eingabe_erlaubt(const QString& satz_text, const QString& id_text, const KundenDaten_Typ& gast);

// What the Enter order depends on.
struct Gast_Folgezustand {
    bool frei_1 = false;  // free field 1 enabled
    bool frei_2 = false;
    QString befreite;  // text of the exempt-persons field
};
// The field after `name`; empty for the last field and for names outside the order.
QString Gast_naechstes_Feld(const QString& name, const Gast_Folgezustand& zustand);
// Every control of the Enter order, each once.
QStringList Gast_Folgefelder();

// Apartment key stored with a booking: the key at the chosen list position, 0 (no apartment)
// when the list has no real selection.
qint32 Fewo_Key_speichern(int position, const std::function<qint32(int)>& key_an_position);

// Person count as stored: a decimal text 0..255, anything else 0.
quint8 Anzahl_lesen(const QString& text);

// ------------------------------------------------------------------ double bookings

// The first booking of the occupancy list that shares a night with `neu` in the same apartment,
// by the calendar's rule: cancelled bookings (status 2) and stays without a night take no room,
// reversed dates count exchanged, and a departure day that is the other's arrival day is a
// changeover. The list's own entry of the slot being saved (record and slot of `neu`) is skipped.
std::optional<Belegung_Typ> Ueberschneidende_Buchung(const Belegung_Typ& neu,
                                                     const std::vector<Belegung_Typ>& liste);
// "Die Ferienwohnung ist vom … bis … schon belegt (Gast …). Trotzdem speichern?" with the other
// booking's dates and its guest as the selection list names it ("Name  Vorname").
QString Doppelbuchung_Frage(const Belegung_Typ& andere, const std::vector<Gast_ZuordnRec__Typ>& gaeste);

// ------------------------------------------------------------------ chronicle

// Ring of the last 20 guest records reached through the selection list or saved.
class Gast_Chronik {
public:
    static constexpr int Groesse = 20;

    // Record k becomes the newest and current entry, unless it is the current one already.
    void hinzufuegen(int k);
    // Record number to load for back and forward; nothing when there is no entry to go to.
    std::optional<int> zurueck();
    std::optional<int> vor();
    bool zurueck_moeglich() const { return aktuell_ >= 2; }
    bool vor_moeglich() const { return aktuell_ < neueste_; }

    int neueste() const { return neueste_; }
    int aktuell() const { return aktuell_; }
    int eintrag(int position) const { return ring_[static_cast<std::size_t>(position)]; }

private:
    std::optional<int> gehen(int ziel);

    std::array<quint16, Groesse + 1> ring_{};  // positions 1..20; 0 = empty
    int neueste_ = 0;
    int aktuell_ = 0;
};

}  // namespace bw
