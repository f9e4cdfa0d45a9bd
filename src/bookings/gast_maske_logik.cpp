/*
 * Binds the mask's widget names to the guest record and its booking slots, and builds every text
 * the guest mask shows. Felder_bauen lists each editable field with a reader and a writer,
 * Gast_Felder keeps that list once, and Gast_Feld_von finds entries by name. Gast_Anzeigetexte
 * combines the readers with the computed rent sum, nights, computation panel and VAT split.
 * Further functions decide the Enter order through the mask, map status list positions to codes,
 * keep a ring of visited guests for back and forward, and find a booking of the same apartment
 * whose nights overlap a new one.
 */
#include "bookings/gast_maske_logik.h"

#include <QHash>
#include <cmath>

#include "bookings/buchungsbetraege.h"
#include "text/anreden.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

using Satz = KundenDaten_Typ;

// The texts of a field kind.
QString Zahl_anzeigen(Gast_Feldart art, double wert) {
    switch (art) {
        case Gast_Feldart::Datum:
            return Datum_oder_leer(wert);
        case Gast_Feldart::Betrag:
        case Gast_Feldart::Zahlung:
            return Betrag_Text(wert);
        case Gast_Feldart::Prozent:
            return Prozent_Text(wert);
        default:
            return QString::number(wert);
    }
}

double Zahl_lesen(Gast_Feldart art, const QString& text) {
    // Unreadable and empty texts both become 0, because normalising turns an invalid text into an
    // empty one.
    const QString normiert = Feld_normieren(art, text);
    if (normiert.isEmpty()) return 0;
    if (art == Gast_Feldart::Datum) return Datum_als_Zahl(normiert);
    return Betrag_als_Zahl(normiert);
}

// A short text of the guest record or of the booking slot; `zugriff(satz, b)` gives the field.
template <typename Zugriff>
Gast_Feld Textfeld(const QString& name, Zugriff zugriff) {
    return {name, Gast_Feldart::Text, [zugriff](const Satz& s, int b) { return zugriff(s, b).text(); },
            [zugriff](Satz& s, int b, const QString& text) {
                auto& feld = zugriff(s, b);
                // Bytes behind the text of a foreign file survive a save without change.
                if (feld.text() != text) feld.setzen(text);
            }};
}

// A number shown in the kind's format; a text that still shows the stored value keeps it as
// it is (a stored 12.345 is shown 12,35 and must not become 12,35 by a save).
template <typename Zugriff>
Gast_Feld Zahlfeld(const QString& name, Gast_Feldart art, Zugriff zugriff) {
    return {name, art, [zugriff, art](const Satz& s, int b) { return Zahl_anzeigen(art, zugriff(s, b)); },
            [zugriff, art](Satz& s, int b, const QString& text) {
                auto& feld = zugriff(s, b);
                if (Zahl_anzeigen(art, feld) == text) return;
                // A changed text that cannot be read stores 0.
                feld = Zahl_lesen(art, text);
            }};
}

template <typename Zugriff>
Gast_Feld Anzahlfeld(const QString& name, Zugriff zugriff) {
    // Counts are written on every save without comparing first, and a text that Anzahl_lesen
    // rejects stores 0.
    return {name, Gast_Feldart::Anzahl,
            [zugriff](const Satz& s, int b) { return QString::number(zugriff(s, b)); },
            [zugriff](Satz& s, int b, const QString& text) { zugriff(s, b) = Anzahl_lesen(text); }};
}

// Accessor for a field of the address part; the slot number is ignored. The generic parameter and
// the auto& return let one accessor serve the const record of a reader and the writable record of
// a writer. The writer therefore changes the record itself.
#define BW_ADR(feld) \
    [](auto& s, int) -> auto& { return s.Adr.feld; }
// Accessor for a field of booking slot b, reached through Buchung.
#define BW_BU(feld) \
    [](auto& s, int b) -> auto& { return Buchung(s, b).feld; }

// The names are the widgets' object names and the keys of Gast_Feld_von. Edit_K_Summe_Miete has no
// entry: it is computed for display and never stored through this table.
std::vector<Gast_Feld> Felder_bauen() {
    using A = Gast_Feldart;
    return {
        Textfeld(u"Edit_K_Name"_s, BW_ADR(Name)),
        Textfeld(u"Edit_K_Vorname"_s, BW_ADR(Vorname)),
        Zahlfeld(u"Edit_K_GebDatum"_s, A::Datum, BW_ADR(GeburtsDat)),
        Textfeld(u"Edit_K_Strasse"_s, BW_ADR(Strasse)),
        Textfeld(u"Edit_K_StrNr"_s, BW_ADR(Nr)),
        Textfeld(u"Edit_K_Plz"_s, BW_ADR(PLZ)),
        Textfeld(u"Edit_K_Ort"_s, BW_ADR(Ort)),
        Textfeld(u"Edit_K_Telefon"_s, BW_ADR(Telefon)),
        Textfeld(u"Edit_K_Mail"_s, BW_ADR(Mail)),
        Textfeld(u"Edit_K_FreeFeld_1"_s, BW_ADR(FreiBerdarf.Feld_1)),
        Textfeld(u"Edit_K_FreeFeld_2"_s, BW_ADR(FreiBerdarf.Feld_2)),
        Textfeld(u"Edit_K_Vorn_2"_s, BW_BU(Mieter2_Vorn)),
        Textfeld(u"Edit_K_Name_2"_s, BW_BU(Mieter2_Name)),
        Zahlfeld(u"Edit_K_An_Reise"_s, A::Datum, BW_BU(Anreise)),
        Zahlfeld(u"Edit_K_Ab_Reise"_s, A::Datum, BW_BU(ABreise)),
        Zahlfeld(u"Edit_K_Statusdatum"_s, A::Datum, BW_BU(StatusDatum)),
        Textfeld(u"Edit_ReNr_Gast"_s, BW_BU(Rechn_Nr)),
        Zahlfeld(u"Edit_ReNr_Datum_Gast"_s, A::Datum, BW_BU(RNr_Datum)),
        Textfeld(u"Edit_AnmeldeNr"_s, BW_BU(AnmeldeNr)),
        Anzahlfeld(u"Ed_AnzKurbGr_A_Erw"_s, BW_BU(Anz_Erw)),
        Anzahlfeld(u"Ed_AnzKurbGr_B_Kind"_s, BW_BU(Anz_Kind)),
        Anzahlfeld(u"Ed_AnzKurbGr_C_Erm"_s, BW_BU(Anz_Erm)),
        Anzahlfeld(u"Ed_AnzKurbGr_D"_s, BW_BU(Anz_Gr_D)),
        Anzahlfeld(u"Ed_AnzKurbGr_E"_s, BW_BU(Anz_Gr_E)),
        Anzahlfeld(u"Ed_AnzKurbGr_F"_s, BW_BU(Anz_Gr_F)),
        Anzahlfeld(u"Ed_AnzKurbGr_G"_s, BW_BU(Anz_Gr_G)),
        Anzahlfeld(u"Edit_Anz_frei_Kurb"_s, BW_BU(Anz_Frei)),
        Anzahlfeld(u"Edit_Anz_Baby"_s, BW_BU(Anz_davon_Babys)),
        Anzahlfeld(u"Edit_Anz_Kind"_s, BW_BU(Anz_davon_Kinder)),
        Anzahlfeld(u"Edit_Anz_Tagung"_s, BW_BU(Anz_davon_Tagung)),
        Anzahlfeld(u"Edit_Anz_Jahreskarte"_s, BW_BU(Anz_davon_Jahresk)),
        Anzahlfeld(u"Edit_Anz_Sonstige"_s, BW_BU(Anz_davon_Sonstige)),
        Textfeld(u"Edit_Kurzbemerkung"_s, BW_BU(Bemerkung)),
        Zahlfeld(u"Edit_K_Rabatt_Vorg"_s, A::Prozent, BW_BU(Rabatt_Prozent)),
        Zahlfeld(u"Edit_K_Teilmiete"_s, A::Betrag, BW_BU(Teilmiete)),
        Zahlfeld(u"Edit_K_Diff_1te_Nacht"_s, A::Betrag, BW_BU(Diff_1te_Nacht)),
        Zahlfeld(u"Edit_K_tats_Rabatt"_s, A::Betrag, BW_BU(Rabatt_EUR)),
        Zahlfeld(u"Edit_K_GesMiete_incl_Rabatt"_s, A::Betrag, BW_BU(GesMiete)),
        Zahlfeld(u"Edit_K_Nebenkosten"_s, A::Betrag, BW_BU(Zuschlag)),
        Zahlfeld(u"Edit_K_Kurtaxe"_s, A::Betrag, BW_BU(Kurbeitr)),
        Zahlfeld(u"Edit_K_Gesamtkosten"_s, A::Betrag, BW_BU(GesKosten)),
        Zahlfeld(u"Edit_K_1_Anz_Miete"_s, A::Zahlung, BW_BU(Zahlung_1)),
        Zahlfeld(u"Edit_K_2_Anz_Miete"_s, A::Zahlung, BW_BU(Zahlung_2)),
        Zahlfeld(u"Edit_K_Rest_Miete"_s, A::Betrag, BW_BU(Restzahlung)),
        Zahlfeld(u"Edit_K_Ziel_1_Anz"_s, A::Datum, BW_BU(ZahlZiel_1)),
        Zahlfeld(u"Edit_K_Ziel_2_Anz"_s, A::Datum, BW_BU(ZahlZiel_2)),
        Zahlfeld(u"Edit_K_Ziel_Rest"_s, A::Datum, BW_BU(Ziel_Rest)),
        Zahlfeld(u"Edit_K_OK_1_Anz"_s, A::Datum, BW_BU(Eingang_1)),
        Zahlfeld(u"Edit_K_OK_2_Anz"_s, A::Datum, BW_BU(Eingang_2)),
        Zahlfeld(u"Edit_K_OK_Rest"_s, A::Datum, BW_BU(Eing_Rest)),
    };
}

#undef BW_ADR
#undef BW_BU

// The panel labels of season line k (1..4): name, nights, price per night, section sum.
std::array<QString, 4> Zeilen_Labels(int k) {
    const QChar x = QChar(u'A' + (k - 1));
    return {u"Label_Saison_"_s + x, u"Label_Naechte_"_s + x, u"Label_E_Preis_"_s + x, u"Label_Preis_"_s + x};
}

const QStringList& Folge() {
    // The main Enter order of the mask. The head-count groups C to G are not in it;
    // Gast_naechstes_Feld handles them separately.
    static const QStringList folge = {
        u"ComboBox_Kundendaten_Fewos"_s,
        u"Edit_K_An_Reise"_s,
        u"Edit_K_Ab_Reise"_s,
        u"ComboBox_Gast_Buchungsart"_s,
        u"Edit_K_Statusdatum"_s,
        u"ComboBox_Anr_K"_s,
        u"ComboBox_Titel_K"_s,
        u"CB_Anr_Anschr_K"_s,
        u"Edit_K_Name"_s,
        u"Edit_K_Vorname"_s,
        u"Edit_K_GebDatum"_s,
        u"Edit_K_Strasse"_s,
        u"Edit_K_StrNr"_s,
        u"Edit_K_Plz"_s,
        u"Edit_K_Ort"_s,
        u"Edit_K_Telefon"_s,
        u"Edit_K_Mail"_s,
        u"Edit_K_FreeFeld_1"_s,
        u"Edit_K_FreeFeld_2"_s,
        u"Edit_K_Name_2"_s,
        u"Edit_K_Vorn_2"_s,
        u"Edit_ReNr_Gast"_s,
        u"Edit_ReNr_Datum_Gast"_s,
        u"Edit_AnmeldeNr"_s,
        u"Ed_AnzKurbGr_A_Erw"_s,
        u"Ed_AnzKurbGr_B_Kind"_s,
        u"Edit_Anz_frei_Kurb"_s,
        u"Edit_Anz_Baby"_s,
        u"Edit_Anz_Kind"_s,
        u"Edit_Anz_Tagung"_s,
        u"Edit_Anz_Jahreskarte"_s,
        u"Edit_Anz_Sonstige"_s,
        u"Edit_Kurzbemerkung"_s,
        u"Edit_K_Rabatt_Vorg"_s,
        u"Edit_K_Teilmiete"_s,
        u"Edit_K_Diff_1te_Nacht"_s,
        u"Edit_K_Summe_Miete"_s,
        u"Edit_K_tats_Rabatt"_s,
        u"Edit_K_GesMiete_incl_Rabatt"_s,
        u"Edit_K_Nebenkosten"_s,
        u"Edit_K_Kurtaxe"_s,
        u"Edit_K_Gesamtkosten"_s,
        u"Edit_K_1_Anz_Miete"_s,
        u"Edit_K_2_Anz_Miete"_s,
        u"Edit_K_Rest_Miete"_s,
        u"Edit_K_Ziel_1_Anz"_s,
        u"Edit_K_Ziel_2_Anz"_s,
        u"Edit_K_Ziel_Rest"_s,
        u"Edit_K_OK_1_Anz"_s,
        u"Edit_K_OK_2_Anz"_s,
        u"Edit_K_OK_Rest"_s,
    };
    return folge;
}

}  // namespace

// ------------------------------------------------------------------ fields

const std::vector<Gast_Feld>& Gast_Felder() {
    // The list is built once on first use and never changed afterwards, so the pointers that
    // Gast_Feld_von keeps into it stay valid.
    static const std::vector<Gast_Feld> felder = Felder_bauen();
    return felder;
}

const Gast_Feld* Gast_Feld_von(const QString& name) {
    // An unknown name gives nullptr; with a duplicate name the last entry would win, since insert
    // replaces.
    static const QHash<QString, const Gast_Feld*> nach_name = [] {
        QHash<QString, const Gast_Feld*> aus;
        for (const Gast_Feld& f : Gast_Felder()) aus.insert(f.name, &f);
        return aus;
    }();
    return nach_name.value(name, nullptr);
}

QString Feld_normieren(Gast_Feldart art, const QString& text) {
    // Empty stays empty for every kind, and a text that fails its kind's check becomes empty, so a
    // caller cannot tell an invalid text from a cleared one. The check functions receive the copy
    // t, which is what gets returned.
    QString t = text;
    switch (art) {
        case Gast_Feldart::Datum:
            if (t.isEmpty()) return t;
            return Is_Datum(t) ? t : QString();
        case Gast_Feldart::Betrag:
        case Gast_Feldart::Zahlung:
            if (t.isEmpty()) return t;
            return Betrag_pruefen(t) ? t : QString();
        case Gast_Feldart::Prozent:
            if (t.isEmpty()) return t;
            return Prozent_pruefen(t) ? t : QString();
        default:
            return t;
    }
}

QString Gast_Zeitstempel_Text(double zeitpunkt) {
    if (zeitpunkt == 0) return {};  // a record not saved yet
    return Datum_tt_mm_jjjj(zeitpunkt) + u"  <>  "_s + Zeit_hh_nn_ss(zeitpunkt);
}

// ------------------------------------------------------------------ status

namespace {
// List position i shows code Status_Codes[i]. The six positions 0 to 5 hold codes 0, 1, 2, 5, 6
// and 7, so codes 3 and 4 have no position.
constexpr std::array<quint8, 6> Status_Codes{0, 1, 2, 5, 6, 7};
}

QStringList Status_Liste() {
    QStringList liste;
    for (quint8 code : Status_Codes) liste << Status_Name(code);
    return liste;
}

int Status_Listenposition(int code) {
    for (std::size_t i = 0; i < Status_Codes.size(); ++i)
        if (Status_Codes[i] == code) return static_cast<int>(i);
    return -1;
}

quint8 Status_Code(int position) {
    // A position outside the list, including -1, gives code 8.
    if (position < 0 || position >= static_cast<int>(Status_Codes.size())) return 8;
    return Status_Codes[static_cast<std::size_t>(position)];
}

QString Status_ungueltig() { return u"- Ungültig -"_s; }

// ------------------------------------------------------------------ apartment labels

Fewo_Beschriftung Fewo_Beschriftung_Text(qint32 key, const QString& haus, const QString& fewo) {
    // Key 0 shows dashes in both labels, whatever texts were passed.
    if (key == 0) return {u" - - - -"_s, u" - - - -"_s};
    return {haus, fewo};
}

Fewo_Beschriftung Fewo_Beschriftung_unbekannt(qint32 key) {
    return {u"?"_s, u"Ferienwohnung Nr. %1 nicht gefunden"_s.arg(key)};
}

// ------------------------------------------------------------------ computation panel

Berechnungsanzeige Gespeicherte_Berechnung(const Mietzeit_Typ& buchung) {
    Berechnungsanzeige anzeige;
    Mietzeit_Typ b = buchung;  // Saisonzeile hands out writable references only
    qint64 naechte = 0;
    double teilmiete = 0;
    // Nights are added from the line texts and the partial rent from the section sums as shown,
    // not from the booking's numeric fields.
    for (int k = 1; k <= 4; ++k) {
        const Saisonzeile_Ref zeile = Saisonzeile(b, k);
        const auto labels = Zeilen_Labels(k);
        anzeige[labels[0]] = zeile.Saison.text();
        anzeige[labels[1]] = zeile.S_Naechte.text();
        anzeige[labels[2]] = zeile.S_EPreis.text();
        anzeige[labels[3]] = zeile.S_GesPreis.text();
        naechte += Text_als_Ganzzahl(zeile.S_Naechte.text().trimmed());
        teilmiete += Betrag_als_Zahl(zeile.S_GesPreis.text());
    }
    anzeige[u"Label_Naechte_Ges"_s] = QString::number(naechte);
    anzeige[u"Label_Ber_TeilMiete"_s] = Mietbetrag_Text(teilmiete);
    QString diff = buchung.Diff_1te_Nacht_Str.text();
    // A booking whose first season line is filled but whose first-night text is empty shows
    // "0,00", and Berechnung_speichern would store that text back.
    if (diff.isEmpty() && !buchung.Saison_1.text().isEmpty()) diff = u"0,00"_s;
    anzeige[u"Label_Diff_1te_Nacht"_s] = diff;
    // The sum adds exactly the lines shown; a surcharge the booking's amounts do not carry says so.
    const double zuschlag = Betrag_als_Zahl(diff);
    anzeige[u"Label_Ber_SummeMiete"_s] = Mietbetrag_Text(teilmiete + zuschlag);
    // Example: the line shows "15,00" but the booking's Diff_1te_Nacht is 0. The gap exceeds half
    // a cent, so the label reads "+ 1. Nacht (nicht übernommen):".
    const bool uebernommen = diff.isEmpty() || std::fabs(zuschlag - buchung.Diff_1te_Nacht) < 0.005;
    anzeige[u"Label_Plus"_s] = diff.isEmpty() ? QString() : Plus_Beschriftung(uebernommen);
    return anzeige;
}

QString Plus_Beschriftung(bool uebernommen) {
    return uebernommen ? u"+ 1. Nacht:"_s : u"+ 1. Nacht (nicht übernommen):"_s;
}

bool Plus_sichtbar(const Berechnungsanzeige& anzeige) {
    return !anzeige.value(u"Label_Diff_1te_Nacht"_s).isEmpty();
}

void Berechnung_speichern(Mietzeit_Typ& buchung, const Berechnungsanzeige& anzeige) {
    for (int k = 1; k <= 4; ++k) {
        const Saisonzeile_Ref zeile = Saisonzeile(buchung, k);
        const auto labels = Zeilen_Labels(k);
        // A label missing from anzeige gives an empty text and clears that part of the line.
        zeile.Saison.setzen(anzeige.value(labels[0]));
        zeile.S_Naechte.setzen(anzeige.value(labels[1]));
        zeile.S_EPreis.setzen(anzeige.value(labels[2]));
        zeile.S_GesPreis.setzen(anzeige.value(labels[3]));
    }
    buchung.Diff_1te_Nacht_Str.setzen(anzeige.value(u"Label_Diff_1te_Nacht"_s));
}

// ------------------------------------------------------------------ input mode and Enter

bool Gast_Eingabe_erlaubt(const QString& satz_text, const QString& id_text, const KundenDaten_Typ& gast) {
    // Input is allowed only when Zeigt_Zahl accepts both the record-number text against RecNr_Akt
    // and the id text against Gast__Key.
    return Zeigt_Zahl(satz_text, gast.RecNr_Akt) && Zeigt_Zahl(id_text, gast.Gast__Key);
}

QStringList Gast_Folgefelder() {
    // Every field that Enter can reach: the main order followed by the groups C to G.
    QStringList felder = Folge();
    felder << u"Ed_AnzKurbGr_C_Erm"_s << u"Ed_AnzKurbGr_D"_s << u"Ed_AnzKurbGr_E"_s << u"Ed_AnzKurbGr_F"_s
           << u"Ed_AnzKurbGr_G"_s;
    return felder;
}

QString Gast_naechstes_Feld(const QString& name, const Gast_Folgezustand& zustand) {
    // The groups C to G lie outside the main order and lead back into it.
    static const QHash<QString, QString> gruppen = {
        {u"Ed_AnzKurbGr_C_Erm"_s, u"Ed_AnzKurbGr_D"_s}, {u"Ed_AnzKurbGr_D"_s, u"Ed_AnzKurbGr_E"_s},
        {u"Ed_AnzKurbGr_E"_s, u"Ed_AnzKurbGr_F"_s},     {u"Ed_AnzKurbGr_F"_s, u"Ed_AnzKurbGr_G"_s},
        {u"Ed_AnzKurbGr_G"_s, u"Edit_Anz_frei_Kurb"_s},
    };
    // Groups C to G form a chain that rejoins the main order at Edit_Anz_frei_Kurb.
    if (gruppen.contains(name)) return gruppen.value(name);
    if (name == u"Edit_Anz_frei_Kurb"_s) {
        // When zustand.befreite is neither empty nor exactly "0", the breakdown fields follow;
        // "00" is not "0" and also leads there.
        const bool aufteilen = !zustand.befreite.isEmpty() && zustand.befreite != u"0"_s;
        return aufteilen ? u"Edit_Anz_Baby"_s : u"Edit_Kurzbemerkung"_s;
    }
    const QStringList& folge = Folge();
    qsizetype i = folge.indexOf(name);
    // A name outside the main order and the groups gets no successor, and neither does the last
    // field.
    if (i < 0) return {};
    for (++i; i < folge.size(); ++i) {
        const QString& naechstes = folge[i];
        // Free fields that are not enabled are skipped. For example, from Edit_K_Mail with only
        // the second one enabled, Enter goes to Edit_K_FreeFeld_2.
        if (naechstes == u"Edit_K_FreeFeld_1"_s && !zustand.frei_1) continue;
        if (naechstes == u"Edit_K_FreeFeld_2"_s && !zustand.frei_2) continue;
        return naechstes;
    }
    return {};
}

qint32 Fewo_Key_speichern(int position, const std::function<qint32(int)>& key_an_position) {
    // A position of 0 or below stores key 0 without calling key_an_position.
    if (position <= 0) return 0;
    return key_an_position(position);
}

quint8 Anzahl_lesen(const QString& text) {
    // At most three digits and a value of at most 255 fit the byte. "256", "1000" and "12a" all
    // give 0, and an empty text gives 0 on either branch.
    if (!Nur_Ziffern(text) || text.size() > 3) return 0;
    const int wert = text.toInt();
    return wert <= 255 ? static_cast<quint8>(wert) : 0;
}

// ------------------------------------------------------------------ chronicle

void Gast_Chronik::hinzufuegen(int k) {
    // Slots 1 to Groesse hold keys and 0 marks an unused slot, while aktuell_ 0 means nothing has
    // been added yet. A key equal to the current entry is not added again.
    if (k == ring_[static_cast<std::size_t>(aktuell_)]) return;
    // neueste_ cycles 1, 2, …, Groesse, 1: it starts at 1 from 0 and wraps from Groesse to 1,
    // overwriting the oldest entry. The new key goes after the newest entry, even when the user
    // has gone back.
    neueste_ = neueste_ % Groesse + 1;
    ring_[static_cast<std::size_t>(neueste_)] = static_cast<quint16>(k);
    aktuell_ = neueste_;
}

std::optional<int> Gast_Chronik::gehen(int ziel) {
    // An empty slot leaves the position unchanged. ziel must lie in 1..Groesse.
    if (ring_[static_cast<std::size_t>(ziel)] == 0) return std::nullopt;
    aktuell_ = ziel;
    return ring_[static_cast<std::size_t>(ziel)];
}

std::optional<int> Gast_Chronik::zurueck() {
    if (aktuell_ == 0) return std::nullopt;
    // Going back wraps from slot 1 to Groesse. It stops before reaching the newest slot again,
    // which would complete a full round.
    const int ziel = aktuell_ == 1 ? Groesse : aktuell_ - 1;
    if (ziel == neueste_) return std::nullopt;
    return gehen(ziel);
}

std::optional<int> Gast_Chronik::vor() {
    if (aktuell_ == 0) return std::nullopt;
    const int ziel = aktuell_ % Groesse + 1;
    // Forward stops at the newest entry, because the slot after it holds the oldest entry or is
    // empty.
    if (ziel == neueste_ % Groesse + 1) return std::nullopt;
    return gehen(ziel);
}

QMap<QString, QString> Gast_Anzeigetexte(const KundenDaten_Typ& gast, int b, const MwSt_Typ& saetze) {
    QMap<QString, QString> t;
    const Mietzeit_Typ& buchung = Buchung(gast, b);
    t[u"Label_K_Buchung_akt_Nr"_s] = QString::number(b);
    // Every table field is read first, then the texts derived from them are added.
    for (const Gast_Feld& f : Gast_Felder()) t[f.name] = f.lesen(gast, b);
    // The braces fill Betragsfelder in its member order, Rabatt_Prozent first, so this list must
    // follow the struct's declaration. The sum field itself is still empty at this point.
    t[u"Edit_K_Summe_Miete"_s] = Summe_Miete_Text(
        {t[u"Edit_K_Rabatt_Vorg"_s], t[u"Edit_K_Teilmiete"_s], t[u"Edit_K_Diff_1te_Nacht"_s],
         t[u"Edit_K_Summe_Miete"_s], t[u"Edit_K_tats_Rabatt"_s], t[u"Edit_K_GesMiete_incl_Rabatt"_s],
         t[u"Edit_K_Nebenkosten"_s], t[u"Edit_K_Kurtaxe"_s], t[u"Edit_K_Gesamtkosten"_s],
         t[u"Edit_K_1_Anz_Miete"_s], t[u"Edit_K_2_Anz_Miete"_s], t[u"Edit_K_Rest_Miete"_s]});
    t[u"Label_Anz_Naechte"_s] = Naechte_Text(t[u"Edit_K_An_Reise"_s], t[u"Edit_K_Ab_Reise"_s]);
    // The computation panel and the VAT split work on the stored booking, not on the texts read
    // above.
    const Berechnungsanzeige berechnung = Gespeicherte_Berechnung(buchung);
    for (auto it = berechnung.begin(); it != berechnung.end(); ++it) t[it.key()] = it.value();
    const MwSt_Aufteilung m = MwSt_aufteilen(buchung, saetze);
    t[u"Label_Brutto_Miete"_s] = m.Brutto_Miete;
    t[u"Label_MwSt_Miete"_s] = m.MwSt_Miete;
    t[u"Label_Netto_Miete"_s] = m.Netto_Miete;
    t[u"Label_Brutto_Zuschlag"_s] = m.Brutto_Zuschlag;
    t[u"Label_MwSt_Zuschlag"_s] = m.MwSt_Zuschlag;
    t[u"Label_Netto_Zuschlag"_s] = m.Netto_Zuschlag;
    t[u"Label_Brutto_Summe"_s] = m.Brutto_Summe;
    t[u"Label_MwSt_Summe"_s] = m.MwSt_Summe;
    t[u"Label_Netto_Summe"_s] = m.Netto_Summe;
    t[u"Label_MwStSatz_Miete"_s] = m.Satz_Miete;
    t[u"Label_MwStSatz_Zuschl"_s] = m.Satz_Zuschlag;
    return t;
}

QString Gast_Anzeigetext(const KundenDaten_Typ& gast, int b, const MwSt_Typ& saetze, const QString& name) {
    // Texts that need no other field are answered directly; everything else builds all texts and
    // picks one. An unknown name gives an empty text.
    if (name == u"Label_K_Buchung_akt_Nr"_s) return QString::number(b);
    if (name == u"Label_Anz_Naechte"_s)
        return Naechte_Text(Gast_Feld_von(u"Edit_K_An_Reise"_s)->lesen(gast, b),
                            Gast_Feld_von(u"Edit_K_Ab_Reise"_s)->lesen(gast, b));
    // The rent sum, the computation and the tax lines are built from several fields.
    if (name != u"Edit_K_Summe_Miete"_s)
        if (const Gast_Feld* f = Gast_Feld_von(name)) return f->lesen(gast, b);
    return Gast_Anzeigetexte(gast, b, saetze).value(name);
}

// ------------------------------------------------------------------ double bookings

namespace {

struct Naechtespanne {
    qint64 von = 0;  // arrival day
    qint64 bis = 0;  // departure day, the first day not slept
};

std::optional<Naechtespanne> Belegte_Naechte(const Belegung_Typ& b) {
    // A booking without an apartment or with status 2 occupies no night. Reversed dates are
    // swapped, day counts are cut to whole days, and arrival equal to departure occupies none.
    if (b.Fewo == 0 || b.BStatus == 2) return std::nullopt;
    auto a = static_cast<qint64>(b.Anreise);
    auto e = static_cast<qint64>(b.ABreise);
    if (e < a) std::swap(a, e);
    if (a == e) return std::nullopt;
    return Naechtespanne{a, e};
}

}  // namespace

std::optional<Belegung_Typ> Ueberschneidende_Buchung(const Belegung_Typ& neu,
                                                     const std::vector<Belegung_Typ>& liste) {
    const std::optional<Naechtespanne> n = Belegte_Naechte(neu);
    if (!n) return std::nullopt;
    for (const Belegung_Typ& b : liste) {
        if (b.Fewo != neu.Fewo) continue;
        // The booking being saved is skipped by record number and slot. A record number of 0 never
        // matches itself, so every entry of the same apartment is compared.
        if (neu.RecNr_Akt != 0 && b.RecNr_Akt == neu.RecNr_Akt && b.Slot == neu.Slot) continue;
        const std::optional<Naechtespanne> m = Belegte_Naechte(b);
        // Nights are half-open ranges: 10–15 and 15–20 do not overlap, while 10–15 and 14–16 do.
        // The first overlapping entry in list order is returned.
        if (m && m->von < n->bis && n->von < m->bis) return b;
    }
    return std::nullopt;
}

QString Doppelbuchung_Frage(const Belegung_Typ& andere, const std::vector<Gast_ZuordnRec__Typ>& gaeste) {
    QString gast;
    // The search starts at index 1; a guest who is not found leaves an empty name in the
    // parentheses.
    for (std::size_t i = 1; i < gaeste.size(); ++i) {
        if (gaeste[i].Gast_ID != andere.Gast__Key) continue;
        gast = (gaeste[i].Gast_Name + u"  "_s + gaeste[i].Gast_Vorname).trimmed();
        break;
    }
    // The dates are ordered as in Belegte_Naechte, so reversed stored dates still read from
    // earlier to later.
    const double von = std::min(andere.Anreise, andere.ABreise);
    const double bis = std::max(andere.Anreise, andere.ABreise);
    return u"Die Ferienwohnung ist vom "_s + Datum_tt_mm_jjjj(von) + u" bis "_s + Datum_tt_mm_jjjj(bis) +
           u" schon belegt (Gast "_s + gast + u"). Trotzdem speichern?"_s;
}

}  // namespace bw
