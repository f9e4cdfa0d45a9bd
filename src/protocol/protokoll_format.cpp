/*
 * Defines, for each section of a protocol line, the ordered fields with a change test and a text
 * for the old value, and how each value is rendered as text. The templates F, F2 and Leer build
 * each Feld from member pointers and a display kind. Wert_Text picks the rendering at compile time
 * from the member's type, and Gleich picks the comparison the same way. The tables are static and
 * built once, so the returned references stay valid. The reader derives its section field names
 * from these tables, and the filter finds fields by those names.
 */
#include "protocol/protokoll_format.h"

#include <type_traits>

#include "platform/uhr.h"
#include "text/anreden.h"
#include "text/datum.h"
#include "text/zahlen.h"

namespace bw::protokoll {

namespace {

// The display kind matters only where Wert_Text switches on it: Datum and Prozent for doubles,
// Status and Fewo for integers. All other kinds fall to the type's default rendering.
enum class Art { Zahl, Betrag, Prozent, Datum, Text, JaNein, Zeichen, Fewo, Status };

QString Betrag_ohne_Blanks(double wert) { return Ohne_Blanks(Betrag_Text(wert)); }

template <typename T>
QString Wert_Text(const T& wert, Art art, const Umfeld& umfeld) {
    // The branches are chosen at compile time from the member type. Boolean and Char are tested
    // before the integral case, so they always take their own branch. Any type not matched here
    // falls to the last branch and must offer text().
    if constexpr (std::is_same_v<T, double>) {
        switch (art) {
            case Art::Datum:
                // A date of 0 is written as the empty marker instead of as a day.
                return wert == 0 ? LeerStringMarker() : Datum_tt_mm_jjjj(wert);
            case Art::Prozent:
                // As the per cent field shows it, with up to four decimals.
                return Ohne_Blanks(Prozent_Text(wert));
            default:
                // Zahl, Betrag and any other kind on a double use the amount format without
                // blanks.
                return Betrag_ohne_Blanks(wert);
        }
    } else if constexpr (std::is_same_v<T, Boolean>) {
        return wert ? QStringLiteral("True") : QStringLiteral("False");
    } else if constexpr (std::is_same_v<T, Char>) {
        return QString(QChar(wert));
    } else if constexpr (std::is_integral_v<T>) {
        if (art == Art::Status) return Status_Name(int(wert));
        if (art == Art::Fewo) {
            // Without a callback in umfeld, the apartment is written as an empty text.
            return umfeld.fewo_name ? umfeld.fewo_name(qint32(wert)) : QString();
        }
        return QString::number(qint64(wert));
    } else {
        // A stored text.
        const QString text = wert.text();
        // An empty stored text becomes the marker, so a changed field whose old text was empty
        // still has non-empty text in the line.
        return text.isEmpty() ? LeerStringMarker() : text;
    }
}

template <typename T>
bool Gleich(const T& a, const T& b) {
    // Boolean values compare by truth value. Numbers and Char compare with ==, so doubles must
    // match exactly. Texts compare by their exact text, case included.
    if constexpr (std::is_same_v<T, Boolean>)
        return bool(a) == bool(b);
    else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Char>)
        return a == b;
    else
        return a.text() == b.text();  // texts exactly
}

template <typename Satz, typename T>
Feld<Satz> F(const char* name, T Satz::*mitglied, Art art) {
    // The change test compares the member in both records; the text reads only the old record,
    // because the line carries old values.
    return {QString::fromLatin1(name),
            [mitglied](const Satz& alt, const Satz& neu) { return !Gleich(alt.*mitglied, neu.*mitglied); },
            [mitglied, art](const Satz& alt, const Umfeld& u) { return Wert_Text(alt.*mitglied, art, u); }};
}

template <typename Satz>
Feld<Satz> Leer(const char* name) {
    // Both functions stay empty. Calling an empty std::function throws std::bad_function_call, so
    // users must test them before calling.
    return {QString::fromLatin1(name), {}, {}};
}

// A field of a nested part, e.g. the free fields of the address.
template <typename Satz, typename Teil, typename T>
Feld<Satz> F2(const char* name, Teil Satz::*teil, T Teil::*mitglied, Art art) {
    // alt.*teil.*mitglied groups as (alt.*teil).*mitglied: first the nested part is taken, then
    // its member.
    return {
        QString::fromLatin1(name),
        [=](const Satz& alt, const Satz& neu) { return !Gleich(alt.*teil.*mitglied, neu.*teil.*mitglied); },
        [=](const Satz& alt, const Umfeld& u) { return Wert_Text(alt.*teil.*mitglied, art, u); }};
}

using A = AnschriftenRec_Gast_Typ;
using M = Mietzeit_Typ;

}  // namespace

// The 15 Kopf names in field order. The filter looks up Key_ID, GastRec_Nr, Akt_DateiSystNr,
// alter_Name, alter_Vorname and the three dates by these texts.
QStringList Kopf_Namen() {
    return {QStringLiteral("Reserve_1"),       QStringLiteral("GastRec_Nr"),
            QStringLiteral("Reserve_2"),       QStringLiteral("Key_ID"),
            QStringLiteral("Reserve_3"),       QStringLiteral("Dat_Erstellt"),
            QStringLiteral("Reserve_4"),       QStringLiteral("Dat_geaendert_alt"),
            QStringLiteral("Reserve_5"),       QStringLiteral("Dat_geaendert_akt"),
            QStringLiteral("Akt_DateiSystNr"), QStringLiteral("alter_Vorname"),
            QStringLiteral("alter_Name"),      QStringLiteral("Reserve_6"),
            QStringLiteral("Reserve_7")};
}

// The order here is the field order of the Adresse section. The filter finds fields by these
// names, so renaming one makes its check box see an empty field.
const std::vector<Feld<A>>& Adressfelder() {
    static const std::vector<Feld<A>> felder = {
        F("Anrede", &A::Anrede, Art::Zahl),
        F("Titel", &A::Titel, Art::Zahl),
        F("Vorname", &A::Vorname, Art::Text),
        F("Name", &A::Name, Art::Text),
        F("Geboren", &A::GeburtsDat, Art::Datum),
        F("Strasse", &A::Strasse, Art::Text),
        F("HausNr", &A::Nr, Art::Text),
        F("PLZ", &A::PLZ, Art::Text),
        F("Ort", &A::Ort, Art::Text),
        F("eMail", &A::Mail, Art::Text),
        F("Telefon", &A::Telefon, Art::Text),
        F("Briefanrede", &A::BriefAnrede, Art::Zahl),
        F("Reserve_1", &A::Reserve_1, Art::Text),
        F("Reserve_2", &A::Reserve_2, Art::Text),
        F("Reserve_3", &A::Reserve_3, Art::Text),
        F("Mail_unerw", &A::Mail_unerw, Art::JaNein),
        F2("BedarfFeld_Gast_Zusatz_A", &A::FreiBerdarf, &FreiBerdarf_Typ::Feld_1, Art::Text),
        F2("BedarfFeld_Gast_Zusatz_B", &A::FreiBerdarf, &FreiBerdarf_Typ::Feld_2, Art::Text),
    };
    return felder;
}

// The position in each table is the field's position in its section.
const std::vector<Feld<M>>& Buchungsfelder(int abschnitt) {
    // Here the name Reserve_1 carries Rabatt_Prozent, the same member that t2 writes as
    // Rabatt_Prozent.
    static const std::vector<Feld<M>> t1 = {
        F("Rechn_Nr", &M::Rechn_Nr, Art::Text),
        F("Reserve_1", &M::Rabatt_Prozent, Art::Prozent),
        Leer<M>("Reserve_2"),
        Leer<M>("Reserve_3"),
        Leer<M>("Reserve_4"),
        Leer<M>("Reserve_5"),
        Leer<M>("Reserve_6"),
        Leer<M>("Reserve_7"),
    };
    static const std::vector<Feld<M>> t2 = {
        F("GesMiete", &M::GesMiete, Art::Betrag),
        F("Zuschlag", &M::Zuschlag, Art::Betrag),
        F("Kurbeitr", &M::Kurbeitr, Art::Betrag),
        F("GesKosten", &M::GesKosten, Art::Betrag),
        Leer<M>("Reserve_1"),
        F("RNr_Datum", &M::RNr_Datum, Art::Datum),
        F("Zahlung_1", &M::Zahlung_1, Art::Betrag),
        F("ZahlZiel_1", &M::ZahlZiel_1, Art::Datum),
        F("Eingang_1", &M::Eingang_1, Art::Datum),
        F("Zahlung_2", &M::Zahlung_2, Art::Betrag),
        F("ZahlZiel_2", &M::ZahlZiel_2, Art::Datum),
        F("Eingang_2", &M::Eingang_2, Art::Datum),
        F("Restzahlung", &M::Restzahlung, Art::Betrag),
        F("Ziel_Rest", &M::Ziel_Rest, Art::Datum),
        F("Eing_Rest", &M::Eing_Rest, Art::Datum),
        F("Bemerkung", &M::Bemerkung, Art::Text),
        F("Rabatt_Prozent", &M::Rabatt_Prozent, Art::Prozent),
        F("Teilmiete", &M::Teilmiete, Art::Betrag),
        F("Diff_1te_Nacht", &M::Diff_1te_Nacht, Art::Betrag),
        Leer<M>("ReserveSumme"),
        F("Rabatt_EUR", &M::Rabatt_EUR, Art::Betrag),
    };
    static const std::vector<Feld<M>> t3 = {
        F("Reserve_1", &M::Reserve_1, Art::Zahl),
        F("Fewo", &M::Fewo, Art::Fewo),
        F("Anreise", &M::Anreise, Art::Datum),
        F("ABreise", &M::ABreise, Art::Datum),
        F("BStatus", &M::BStatus, Art::Status),
        F("StatusDatum", &M::StatusDatum, Art::Datum),
        Leer<M>("Reserve_3"),
    };
    static const std::vector<Feld<M>> t4 = {
        F("Saison_1", &M::Saison_1, Art::Text),
        F("S_Naechte_1", &M::S_Naechte_1, Art::Text),
        F("S_EPreis_1", &M::S_EPreis_1, Art::Text),
        F("S_GesPreis_1", &M::S_GesPreis_1, Art::Text),
        F("Saison_2", &M::Saison_2, Art::Text),
        F("S_Naechte_2", &M::S_Naechte_2, Art::Text),
        F("S_EPreis_2", &M::S_EPreis_2, Art::Text),
        F("S_GesPreis_2", &M::S_GesPreis_2, Art::Text),
        F("Saison_3", &M::Saison_3, Art::Text),
        F("S_Naechte_3", &M::S_Naechte_3, Art::Text),
        F("S_EPreis_3", &M::S_EPreis_3, Art::Text),
        F("S_GesPreis_3", &M::S_GesPreis_3, Art::Text),
        F("Saison_4", &M::Saison_4, Art::Text),
        F("S_Naechte_4", &M::S_Naechte_4, Art::Text),
        F("S_EPreis_4", &M::S_EPreis_4, Art::Text),
        F("S_GesPreis_4", &M::S_GesPreis_4, Art::Text),
        Leer<M>("Reserve_1"),
    };
    static const std::vector<Feld<M>> t5 = {
        F("AnmeldeNr", &M::AnmeldeNr, Art::Text),
        F("Anz_Erw", &M::Anz_Erw, Art::Zahl),
        F("Anz_Kind", &M::Anz_Kind, Art::Zahl),
        F("Anz_Erm", &M::Anz_Erm, Art::Zahl),
        F("Anz_Gr_D", &M::Anz_Gr_D, Art::Zahl),
        F("Anz_Gr_E", &M::Anz_Gr_E, Art::Zahl),
        F("Anz_Frei", &M::Anz_Frei, Art::Zahl),
        F("Anz_Gr_F", &M::Anz_Gr_F, Art::Zahl),
        F("Anz_Gr_G", &M::Anz_Gr_G, Art::Zahl),
        F("Anz_davon_Babys", &M::Anz_davon_Babys, Art::Zahl),
        F("Anz_davon_Kinder", &M::Anz_davon_Kinder, Art::Zahl),
        F("Anz_davon_Tagung", &M::Anz_davon_Tagung, Art::Zahl),
        F("Anz_davon_Jahresk", &M::Anz_davon_Jahresk, Art::Zahl),
        F("Anz_davon_Sonstige", &M::Anz_davon_Sonstige, Art::Zahl),
    };
    // In this table the name Reserve stands for Res_Char_1.
    static const std::vector<Feld<M>> t6 = {
        F("Mieter2_Vorn", &M::Mieter2_Vorn, Art::Text),
        F("Mieter2_Name", &M::Mieter2_Name, Art::Text),
        F("Reserve", &M::Res_Char_1, Art::Zeichen),
        F("Res_Char_2", &M::Res_Char_2, Art::Zeichen),
        F("Res_Char_3", &M::Res_Char_3, Art::Zeichen),
        F("Res_Char_4", &M::Res_Char_4, Art::Zeichen),
        Leer<M>("Reserve_7"),
    };
    // Any number outside 1..6 gives this empty table, so the caller gets no fields instead of an
    // error.
    static const std::vector<Feld<M>> keine;
    switch (abschnitt) {
        case 1:
            return t1;
        case 2:
            return t2;
        case 3:
            return t3;
        case 4:
            return t4;
        case 5:
            return t5;
        case 6:
            return t6;
        default:
            return keine;
    }
}

// Works on its own copy and replaces each character below 0x20, and DEL, with a blank. For a value
// a TAB b the result is "a b".
QString Feldtext(QString wert) {
    for (QChar& c : wert)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = QLatin1Char(' ');
    return wert;
}

// hh is the 24-hour clock. The filter reads only the first ten characters, which hold the day.
QString Zeitstempel(double tage) {
    const QDateTime zeit = Aus_Tageszahl(tage);
    return zeit.toString(QStringLiteral("dd.MM.yyyy-hh:mm"));
}

}  // namespace bw::protokoll
