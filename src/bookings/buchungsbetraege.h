#pragma once

// The money chain of a booking as the guest mask proposes it: partial rent, first-night
// difference, discount in per cent and in euro, total rent, extras, spa tax, total costs and
// the payment plan; the proposal questions, the due dates, the invoice-number proposal, the
// date check before the partial rent, the VAT split and the two checks shown with a booking.
// All values come from the texts of the fields, as the user sees them.

#include <QString>

#include "records/records.h"

namespace bw {

// Proposal rounding: half up to cents, decimal comma, no grouping; a negative value gives an
// empty text.
QString Vorschlag_Betrag(double wert);

// What a proposal does to a field.
enum class Vorschlag_Aktion { Setzen, Fragen, Nichts };

// Money fields: an empty field takes the proposal; a field whose value differs asks first.
Vorschlag_Aktion Betrag_Vorschlag(const QString& feld, const QString& vorschlag);
// The percent field asks whenever it is not empty.
Vorschlag_Aktion Prozent_Vorschlag(const QString& feld);
// Payment fields: an empty field takes the proposal; a payment already received (its date
// field filled) or of the same value as the proposal stays as it is; otherwise it asks.
Vorschlag_Aktion Zahlung_Vorschlag(const QString& feld, const QString& vorschlag, const QString& eingang);

// The question before a proposal replaces a field's text; `pfeile` frames the caption with
// "->->-> " and " <-<-<-" (the payment fields ask with their caption alone).
QString Vorschlag_Frage(const QString& beschriftung, const QString& vorschlag, const QString& einheit,
                        bool pfeile = true);

// Captions of the proposals.
QString Beschriftung_Teilmiete();
QString Beschriftung_Diff_1te_Nacht();
QString Beschriftung_Rabatt();
QString Beschriftung_GesMiete();
QString Beschriftung_Kurbeitrag();
QString Beschriftung_Gesamtkosten();
QString Beschriftung_Anzahlung_1();
QString Beschriftung_Anzahlung_2();
QString Beschriftung_Restzahlung();
QString Beschriftung_Prozentwert();

// The texts of the amount fields of the mask.
struct Betragsfelder {
    QString Rabatt_Prozent;
    QString Teilmiete;
    QString Diff_1te_Nacht;
    QString Summe_Miete;
    QString Rabatt_EUR;
    QString GesMiete;
    QString Zuschlag;
    QString Kurbeitr;
    QString GesKosten;
    QString Zahlung_1;
    QString Zahlung_2;
    QString Restzahlung;
};

// Teilmiete + Diff_1te_Nacht in display format (set without question).
QString Summe_Miete_Text(const Betragsfelder& f);
QString Rabatt_Vorschlag(const Betragsfelder& f);                  // Summe x per cent / 100
QString GesMiete_Vorschlag(const Betragsfelder& f);                // Summe - discount
QString GesKosten_Vorschlag(const Betragsfelder& f);               // total rent + extras + spa tax
QString Anzahlung_Vorschlag(const Betragsfelder& f, int prozent);  // total rent x per cent
QString Rest_Vorschlag(const Betragsfelder& f);                    // total costs - both down payments
// After the discount in euro was changed: the per cent that gives it, when it differs from the
// per cent in the field by more than a cent and the sum is not 0.
QString Rabatt_Prozent_Rueckrechnung(const Betragsfelder& f);

// Due-date proposals, as a date text; empty when the plan sets no date for this payment.
// `jetzt` and `anreise` are day counts.
enum class Zahlung { Anzahlung_1, Anzahlung_2, Rest };
QString Zahlungsziel_Vorschlag(Zahlung zahlung, double anreise, double jetzt,
                               const Gast_KostenPlan_Typ& plan);

// The invoice number a blank field receives: the apartment's template, or else the settings'.
QString Rechnungsnummer_Vorschlag(const QString& fewo_vorlage, const QString& vorgaben_vorlage);

// Check of arrival and departure before the partial rent is proposed.
enum class Datumspruefung { Bestanden, Anreise_fehlt, Abreise_fehlt };
Datumspruefung Daten_vor_Teilmiete(const QString& anreise, const QString& abreise);
QString Warnung_fehlendes_Datum();

// Checks shown with a booking.
struct Kostenpruefung {
    QString text;  // the difference and " €", empty when the split is right
    bool fehler = false;
};
Kostenpruefung Kostenaufteilung_pruefen(const Mietzeit_Typ& buchung);
struct Zahlplanpruefung {
    QString summe;        // down payments and rest in display format
    bool stimmt = false;  // green; else red with the difference
    QString differenz;    // "( Differenz = … € )" or empty
};
Zahlplanpruefung Zahlungsplan_pruefen(const Mietzeit_Typ& buchung, const QString& gesamtkosten_text);

// VAT split of the stored booking (rent and extras; the spa tax carries none).
struct MwSt_Aufteilung {
    QString Brutto_Miete, MwSt_Miete, Netto_Miete;
    QString Brutto_Zuschlag, MwSt_Zuschlag, Netto_Zuschlag;
    QString Brutto_Summe, MwSt_Summe, Netto_Summe;
    QString Satz_Miete, Satz_Zuschlag;
};
MwSt_Aufteilung MwSt_aufteilen(const Mietzeit_Typ& buchung, const MwSt_Typ& saetze);

}  // namespace bw
