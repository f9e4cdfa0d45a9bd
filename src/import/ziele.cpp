/*
 * Maps import target numbers 1 to 38 to a label and a setter that turns an element's text into one
 * field of a KundenDaten_260_Typ record. Each setter is a template instantiated with a member
 * pointer, so a table entry ties together a label, a kind of conversion and a field. The table is
 * built on first use. The public functions index it by a 1-based number and reject any number
 * outside it. Setters return true for unreadable text, and the lookup-based setters always return
 * false.
 */
#include "import/ziele.h"

#include <array>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace bw {

namespace {

using Satz = KundenDaten_260_Typ;
using Tabellen = Array_indirekte_Zuweisung_Typ;

// Control characters are stored as blanks; such a text counts as unreadable when one lay in
// the stored part.
template <auto Feld>
bool Als_Text(Satz& s, const QString& text, const Tabellen&) {
    // A reference to the member, so that setzen writes straight into the record.
    auto& feld = s.*Feld;
    QString sauber = text;
    // The cleaned copy goes into the record. The raw copy is only needed for the comparison below.
    const bool ersetzt = Steuerzeichen_ersetzen(sauber);
    feld.setzen(sauber);
    if (!ersetzt) return false;
    // A value-initialised field of the same type, so that any difference in its bytes comes only
    // from what setzen stored from the raw text.
    std::remove_reference_t<decltype(feld)> roh{};
    roh.setzen(text);
    // If the raw text stores the same bytes as the cleaned one, the replaced character lay outside
    // what the field keeps, and the text still counts as readable.
    return roh.bytes() != feld.bytes();
}

template <auto Feld>
bool Als_Anzahl(Satz& s, const QString& text, const Tabellen&) {
    const auto u = Anzahl_umsetzen(text);
    s.*Feld = u.wert;
    return u.unlesbar;
}

template <auto Feld>
bool Als_Betrag(Satz& s, const QString& text, const Tabellen&) {
    const auto u = Betrag_umsetzen(text);
    s.*Feld = u.wert;
    return u.unlesbar;
}

template <auto Feld>
bool Als_Datum(Satz& s, const QString& text, const Tabellen&) {
    const auto u = Datum_umsetzen(text);
    s.*Feld = u.wert;
    return u.unlesbar;
}

template <auto Feld, auto Tabelle>
bool Nachgeschlagen(Satz& s, const QString& text, const Tabellen& t) {
    // Whatever suchen returns is stored as a quint8. A lookup never reports unreadable text.
    s.*Feld = static_cast<quint8>((t.*Tabelle).suchen(text));
    return false;
}

bool Als_Fewo(Satz& s, const QString& text, const Tabellen& t) {
    // Potent_RecNr is reset to 0 before the looked-up ID_Nr is stored, so that the two values
    // always come from the same import.
    s.Fewo.Potent_RecNr = 0;
    s.Fewo.ID_Nr = t.Fewo.suchen(text);
    return false;
}

const std::array<Einleseziel, 38>& Ziele() {
    // A function-local static, so the table is built once on the first call (thread-safe since
    // C++11). An entry's position plus one is its target number: "Gast: Anreise:" is entry index
    // 1, so it is target 2.
    static const std::array<Einleseziel, 38> ziele{{
        {u"Ferienwohnung/Haus:"_s, &Als_Fewo},
        {u"Gast: Anreise:"_s, &Als_Datum<&Satz::Anreise>},
        {u"Gast: Abreise:"_s, &Als_Datum<&Satz::ABreise>},
        {u"Gast: Buchungsart:"_s, &Nachgeschlagen<&Satz::BStatus, &Tabellen::Status>},
        {u"Gast: Anrede:"_s, &Nachgeschlagen<&Satz::Anrede, &Tabellen::Anrede>},
        {u"Gast: Titel:"_s, &Nachgeschlagen<&Satz::Titel, &Tabellen::Titel>},
        {u"Gast: Nachname:"_s, &Als_Text<&Satz::Name>},
        {u"Gast: Vorname:"_s, &Als_Text<&Satz::Vorname>},
        {u"Gast: Geburtsdatum:"_s, &Als_Datum<&Satz::GeburtsDat>},
        {u"Gast: Straße:"_s, &Als_Text<&Satz::Strasse>},
        {u"Gast: Hausnummer:"_s, &Als_Text<&Satz::Nr>},
        {u"Gast: PLZ:"_s, &Als_Text<&Satz::PLZ>},
        {u"Gast: Wohnort:"_s, &Als_Text<&Satz::Ort>},
        {u"Gast: Telefon:"_s, &Als_Text<&Satz::Telefon>},
        {u"Gast: Mailadresse:"_s, &Als_Text<&Satz::Mail>},
        {u"Gast: Rechn.-Nummer:"_s, &Als_Text<&Satz::Rechn_Nr>},
        {u"Gast: Rechn.-Datum:"_s, &Als_Datum<&Satz::RNr_Datum>},
        {u"Gast: Meldenummer:"_s, &Als_Text<&Satz::AnmeldeNr>},
        {u"Gast: Anzahl Erw.:"_s, &Als_Anzahl<&Satz::Anz_Erw>},
        {u"Gast: Anzahl Kinder:"_s, &Als_Anzahl<&Satz::Anz_Kind>},
        {u"Gast: Anzahl Erm.:"_s, &Als_Anzahl<&Satz::Anz_Erm>},
        {u"Gast: Anzahl Gr. D:"_s, &Als_Anzahl<&Satz::Anz_Gr_D>},
        {u"Gast: Anzahl Gr. E:"_s, &Als_Anzahl<&Satz::Anz_Gr_E>},
        {u"Gast: Anzahl Frei:"_s, &Als_Anzahl<&Satz::Anz_Frei>},
        {u"Gast: Bemerkungen:"_s, &Als_Text<&Satz::Bemerkung>},
        {u"Gast: Gesamtmiete:"_s, &Als_Betrag<&Satz::GesMiete>},
        {u"Gast: Kurzzeitzuschlag:"_s, &Als_Betrag<&Satz::Zuschlag>},
        {u"Gast: Kurbeitrag:"_s, &Als_Betrag<&Satz::Kurbeitr>},
        {u"Gast: Gesamtkosten:"_s, &Als_Betrag<&Satz::GesKosten>},
        {u"Gast:  1. Anzahlung:"_s, &Als_Betrag<&Satz::Zahlung_1>},
        {u"Gast:  2. Anzahlung:"_s, &Als_Betrag<&Satz::Zahlung_2>},
        {u"Gast:  Restzahlung:"_s, &Als_Betrag<&Satz::Restzahlung>},
        {u"Gast:  1. Zahlungsziel:"_s, &Als_Datum<&Satz::ZahlZiel_1>},
        {u"Gast:  2. Zahlungsziel:"_s, &Als_Datum<&Satz::ZahlZiel_2>},
        {u"Gast:  Restzahlungsziel:"_s, &Als_Datum<&Satz::Ziel_Rest>},
        {u"Gast: 1. Zahlungseingang:"_s, &Als_Datum<&Satz::Eingang_1>},
        {u"Gast: 2. Zahlungseingang:"_s, &Als_Datum<&Satz::Eingang_2>},
        {u"Gast: Restzahlungseingang:"_s, &Als_Datum<&Satz::Eing_Rest>},
    }};
    return ziele;
}

}  // namespace

QString Ziel_Bezeichnung(int nr) {
    // Numbers start at 1, so 0 and 39 both give an empty label.
    if (nr < 1 || nr > int(Ziele().size())) return {};
    return Ziele()[std::size_t(nr - 1)].Bezeichnung;
}

// Counts up until the first empty label. Every one of the 38 labels is non-empty, so this returns
// 38.
int Zielanzahl() {
    int n = 0;
    while (!Ziel_Bezeichnung(n + 1).isEmpty()) ++n;
    return n;
}

bool Ziel_setzen(KundenDaten_260_Typ& satz, int nr, const QString& text,
                 const Array_indirekte_Zuweisung_Typ& zuweisung) {
    // A number outside 1..38 leaves the record unchanged and reports the text as readable.
    if (nr < 1 || nr > int(Ziele().size())) return false;
    return Ziele()[std::size_t(nr - 1)].setzen(satz, text, zuweisung);
}

}  // namespace bw
