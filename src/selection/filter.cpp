/*
 * Selects the booking slots of guests for output runs. Buchung_pruefen tests one slot;
 * Gast__Datensatz_mit_Filterdaten_pruefen is called again and again with the same index and flag
 * to step through a guest's passing slots. Gaeste_durchlaufen reads the guest file once and hands
 * each passing slot on at once (sort keine), or stores the hits per record. It then hands them on
 * in index-list order or, after ordering them in a Sortierte_Ausgabeliste, rereads the records.
 * The remaining functions read and shift the dialog's period dates and build its texts.
 */
#include "selection/filter.h"

#include <cmath>
#include <memory>

#include "selection/ausgabeliste.h"
#include "storage/record_file.h"
#include "storage/satzarchiv.h"
#include "storage/speicher.h"
#include "text/datum.h"

using namespace Qt::StringLiterals;

namespace bw {

Filter_u_Summen_Rec_Typ Anfangsfilter(double jetzt) {
    Filter_u_Summen_Rec_Typ f;
    // Test[s + 1] admits status s, so this preselects status 0; B_Status.Select stays false, so
    // the status condition itself is off.
    f.B_Status.Test[1] = true;
    const int jahr = Jahr_Zahl(jetzt);
    // The whole year of `jetzt`, from 1 January 00:00:00 to 31 December 23:59:59, so any time on
    // the last day still lies inside.
    f.Mietz.Zeitr_Datum_A = Datum_Zeit_lesen(u"01.01."_s + Jahr_vierstellig(jahr), u"00:00:00"_s);
    f.Mietz.Zeitr_Datum_B = Datum_Zeit_lesen(u"31.12."_s + Jahr_vierstellig(jahr), u"23:59:59"_s);
    f.Mietz.Anr_Datum_Test = true;
    f.Sort.Art = Sortierart::Name;
    f.Sort.Blanks_nicht_beachten = true;
    f.Sort.Gross_Klein_nicht_beachten = true;
    return f;
}

namespace {

// Sums of doubles rarely match exactly; with a tolerance of 0.000001, 0.1 + 0.2 against 0.3 counts
// as equal, while a difference of one cent still counts.
bool Ungleich(double a, double b) { return std::fabs(a - b) > 0.000001; }

bool Im_Zeitraum(const An_Ab_reise_Rec_Typ& m, double x) {
    return m.Zeitr_Datum_A <= x && x <= m.Zeitr_Datum_B;
}

// The date tests are taken in priority order: arrival, then departure, then both. With the period
// condition on and none of them set, no slot passes.
bool Zeitraum_passt(const An_Ab_reise_Rec_Typ& m, const Mietzeit_Typ& b) {
    if (m.Anr_Datum_Test) return Im_Zeitraum(m, b.Anreise);
    if (m.ABr_Datum_Test) return Im_Zeitraum(m, b.ABreise);
    if (m.An_Abr_Datum_Test) {
        return m.Verkn_And ? Im_Zeitraum(m, b.Anreise) && Im_Zeitraum(m, b.ABreise)
                           : Im_Zeitraum(m, b.Anreise) || Im_Zeitraum(m, b.ABreise);
    }
    return false;
}

bool Werte_passen(const Speicherinhalt_pruefen_Typ& t, const Mietzeit_Typ& b) {
    // The value filters are joined by OR: with none selected every slot passes, otherwise one
    // matching selected filter suffices.
    const bool aktiv = t.ReNr.Select || t.AnmNr.Select || t.Fehlersuche_1.Select || t.Fehlersuche_2.Select ||
                       t.Fehlersuche_3.Select || t.Kurtaxe.Select;
    if (!aktiv) return true;
    // The error searches pass slots whose stored totals disagree: Teilmiete 500, Diff_1te_Nacht 20
    // and Rabatt_EUR 50 give 470, so a GesMiete of 480 passes.
    if (t.Fehlersuche_1.Select && Ungleich(b.Teilmiete + b.Diff_1te_Nacht - b.Rabatt_EUR, b.GesMiete))
        return true;
    if (t.Fehlersuche_2.Select && Ungleich(b.GesMiete + b.Zuschlag + b.Kurbeitr, b.GesKosten)) return true;
    if (t.Fehlersuche_3.Select && Ungleich(b.Zahlung_1 + b.Zahlung_2 + b.Restzahlung, b.GesKosten))
        return true;
    // OK true passes a non-empty Rechn_Nr, OK false an empty one.
    if (t.ReNr.Select && t.ReNr.OK != b.Rechn_Nr.leer()) return true;
    if (t.AnmNr.Select && t.AnmNr.OK != b.AnmeldeNr.leer()) return true;
    if (t.Kurtaxe.Select && t.Kurtaxe.OK == (b.Kurbeitr > 0)) return true;
    return false;
}

}  // namespace

bool Buchung_pruefen(const Filter_u_Summen_Rec_Typ& filter, const KundenDaten_Typ& gast, int slot,
                     const Formeltest& formel) {
    const Mietzeit_Typ& b = Buchung(gast, slot);
    if (filter.Mietz.Fewo_ID_Test && (b.Fewo == 0 || b.Fewo != filter.Mietz.Fewo_ID)) return false;
    if (filter.Mietz.Select && !Zeitraum_passt(filter.Mietz, b)) return false;
    if (filter.B_Status.Select) {
        const int s = b.BStatus;
        // Only statuses 0, 1, 2, 5, 6 and 7 can pass, which also keeps the index s + 1 between 1
        // and 8.
        const bool buchungsstatus = s == 0 || s == 1 || s == 2 || s == 5 || s == 6 || s == 7;
        if (!buchungsstatus || !filter.B_Status.Test[static_cast<std::size_t>(s + 1)]) return false;
    }
    if (!Werte_passen(filter.TestInhalt, b)) return false;
    return !formel || formel(gast, slot);
}

bool Gast__Datensatz_mit_Filterdaten_pruefen(const Filter_u_Summen_Rec_Typ& filter,
                                             const KundenDaten_Typ& gast, const Formeltest& formel,
                                             int& BuchungsIndex, bool& weitere_Daten) {
    weitere_Daten = true;
    // Only the last booking is tested, and weitere_Daten false ends the caller's loop after this
    // one call.
    if (filter.Nur_Letzte_Gastbuchung) {
        BuchungsIndex = Letzte_Buchung(gast);
        weitere_Daten = false;
        return Buchung_pruefen(filter, gast, BuchungsIndex, formel);
    }
    // Any index outside 1..29 starts the scan at slot 1; 30 and above end it.
    for (int slot = BuchungsIndex < 1 ? 1 : BuchungsIndex + 1; slot <= 30; ++slot) {
        if (!Buchung_belegt(gast, slot) || !Buchung_pruefen(filter, gast, slot, formel)) continue;
        // The caller keeps BuchungsIndex, so the next call resumes after this slot; after slot 30
        // that call starts at 31, finds nothing and resets it to 0.
        BuchungsIndex = slot;
        return true;
    }
    weitere_Daten = false;
    BuchungsIndex = 0;
    return false;
}

QString Sortiertext(const QString& text, const Sortierung_Liste_Rec_Typ& optionen) {
    QString aus = text;
    if (optionen.Blanks_nicht_beachten) aus.remove(u' ');
    // Only ASCII a to z are raised, by subtracting 32; umlauts such as ä keep their case.
    if (optionen.Gross_Klein_nicht_beachten)
        for (QChar& c : aus)
            if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    if (optionen.Minus_u_Underl_nicht_beachten) {
        aus.remove(u'-');
        aus.remove(u'_');
    }
    // Cut after the removals, so removed characters take no room: "de Vries-Ab" with all options
    // gives "DEVRIESAB".
    return aus.left(25);
}

namespace {

// The sort list entry of a slot.
Ausgabe_Eintrag Eintrag(const Filter_u_Summen_Rec_Typ& filter, const KundenDaten_Typ& gast, int recnr,
                        int slot, const Sortwertgeber& auswahl, char& art) {
    const Mietzeit_Typ& b = Buchung(gast, slot);
    Sortwert wert;
    // Arrival, departure, invoice and registration number build their own keys; any other sort
    // asks `auswahl`, and without it the key stays the default 'S' with empty text.
    switch (filter.Sort.Art) {
        case Sortierart::AN_Reise:
            wert = {'D', {}, b.Anreise};
            break;
        case Sortierart::AB_Reise:
            wert = {'D', {}, b.ABreise};
            break;
        case Sortierart::ReNr:
            wert = {'S', b.Rechn_Nr.text(), 0};
            break;
        case Sortierart::Anmelde_Nr:
            wert = {'S', b.AnmeldeNr.text(), 0};
            break;
        default:
            if (auswahl) wert = auswahl(gast, slot);
            break;
    }
    art = wert.art;
    Ausgabe_Eintrag e;
    e.RecNr = static_cast<quint16>(recnr);
    e.BuchungsNr = static_cast<quint8>(slot);
    switch (wert.art) {
        case 'D':
            e.Datum = wert.zahl;
            break;
        case 'I':
            e.Ganzzahl = static_cast<qint32>(wert.zahl);
            break;
        case 'R':
            e.Reell = wert.zahl;
            break;
        // 'S' and any unknown kind store the text; the output list puts an entry of unknown kind
        // at the end.
        default:
            e.Text = Sortiertext(wert.text, filter.Sort);
            break;
    }
    return e;
}

}  // namespace

Filterlauf_Ergebnis Gaeste_durchlaufen(Speicher& speicher, const Filter_u_Summen_Rec_Typ& filter,
                                       const Formeltest& formel, const Sortwertgeber& auswahl,
                                       const Buchungsabnehmer& abnehmer) {
    Filterlauf_Ergebnis ergebnis;
    RecordFile datei(speicher.Datei_Pfad(Art_Gast), Satzgroesse_Gast);
    // Marks the result failed with the file's error text and returns it; the count of slots
    // already handed on stays.
    const auto fehler = [&] {
        ergebnis.ok = false;
        ergebnis.fehler = datei.fehler();
        return ergebnis;
    };
    if (!datei.oeffnen()) return fehler();
    const auto& liste = speicher.listen().Gast_Liste();
    const Sortierart art = filter.Sort.Art;
    // The guests of the index list (entry 0 is the header record); with another file length
    // than the list knows, records beyond either end are passed over.
    const qint64 anzahl = std::min<qint64>(datei.anzahl(), static_cast<qint64>(liste.size()));
    // Passing slots by record, with their sort key: the output in name or key order follows
    // the index list, also in which of two equal keys comes first.
    struct Treffer {
        Ausgabe_Eintrag eintrag;
        char schluessel = 'S';
    };
    std::vector<std::vector<Treffer>> gewaehlt;
    // Hits are kept per record number, with room made only when sorting; without a sort the
    // consumer is called during the pass.
    if (art != Sortierart::keine) gewaehlt.resize(static_cast<std::size_t>(std::max<qint64>(anzahl, 0)));

    // One pass through the file in large blocks tests every slot; only the output in name or
    // key order reads single records again.
    const bool ok =
        datei.saetze_durchlaufen<KundenDaten_Typ>(anzahl, [&](qint64 recnr, const KundenDaten_Typ& gast) {
            if (recnr == 0) return;
            // Slot 0 starts the scan at slot 1. Each call yields the next passing slot, and a
            // false result has already cleared `weitere`, so the while loop ends.
            int slot = 0;
            bool weitere = true;
            while (weitere) {
                if (!Gast__Datensatz_mit_Filterdaten_pruefen(filter, gast, formel, slot, weitere)) continue;
                if (art == Sortierart::keine) {
                    abnehmer(gast, slot);
                    ++ergebnis.ausgegeben;
                    continue;
                }
                Treffer t;
                if (art == Sortierart::Name) {
                    t.eintrag.RecNr = static_cast<quint16>(recnr);
                    t.eintrag.BuchungsNr = static_cast<quint8>(slot);
                } else {
                    t.eintrag = Eintrag(filter, gast, static_cast<int>(recnr), slot, auswahl, t.schluessel);
                }
                gewaehlt[static_cast<std::size_t>(recnr)].push_back(std::move(t));
            }
        });
    if (!ok) return fehler();

    auto gast = std::make_unique<KundenDaten_Typ>();
    Satzarchiv<KundenDaten_Typ> archiv(datei);
    Sortierte_Ausgabeliste sortiert;
    for (std::size_t i = 1; art != Sortierart::keine && i < liste.size(); ++i) {
        const qint64 recnr = liste[i].Gast_RecNr;
        // Record numbers from the list that lie outside the file or have no hits are passed over.
        if (recnr < 1 || recnr >= anzahl || gewaehlt[static_cast<std::size_t>(recnr)].empty()) continue;
        const std::vector<Treffer>& treffer = gewaehlt[static_cast<std::size_t>(recnr)];
        if (art != Sortierart::Name) {
            // Inserted in index-list order; among equal keys the output list puts the entry
            // inserted later in front.
            for (const Treffer& t : treffer) sortiert.einfuegen(t.eintrag, t.schluessel);
            continue;
        }
        // By name the record is read once, and all its passing slots follow in slot order.
        if (!archiv.lesen_in(recnr, *gast)) return fehler();
        for (const Treffer& t : treffer) {
            abnehmer(*gast, t.eintrag.BuchungsNr);
            ++ergebnis.ausgegeben;
        }
    }
    for (const Ausgabe_Eintrag& e : sortiert.eintraege()) {
        if (!archiv.lesen_in(e.RecNr, *gast)) return fehler();
        abnehmer(*gast, e.BuchungsNr);
        ++ergebnis.ausgegeben;
    }
    return ergebnis;
}

// ------------------------------------------------------------------ texts of the filter dialog

namespace {

// Any text that is not a date, or that fails to parse with the given time, yields `jetzt`.
double Zeitraum_lesen(const QString& text, const QString& zeit, double jetzt) {
    QString datum = text;
    if (!Is_Datum(datum)) return jetzt;
    bool ok = false;
    const double wert = Datum_Zeit_lesen(datum, zeit, &ok);
    return ok ? wert : jetzt;
}

}  // namespace

double Zeitraum_A_lesen(const QString& text, double jetzt) {
    return Zeitraum_lesen(text, u"00:00:00"_s, jetzt);
}
double Zeitraum_B_lesen(const QString& text, double jetzt) {
    return Zeitraum_lesen(text, u"23:59:59"_s, jetzt);
}

QString Datum_Jahr_schieben(const QString& text, int jahre) {
    QString datum = text;
    if (!Is_Datum(datum)) return text;
    bool ok = false;
    const Datumsteile t = Datum_Teile(datum, &ok);
    if (!ok) return text;
    // Day and month are kept as text; only the year number moves and is written with four digits.
    return t.tag + u'.' + t.monat + u'.' + Jahr_vierstellig(t.jahr_zahl + jahre);
}

std::array<QString, 3> Formel_Optionen_Texte(const Formel_Textoptionen& o) {
    return {
        o.Gross_Klein_ignorieren ? u"Groß-/Kleinschriften werden ignoriert! "_s
                                 : u"Groß-/Kleinschriften werden berücksichtigt! "_s,
        o.Blanks_ignorieren ? u"Leerzeichen werden ignoriert! "_s : u"Leerzeichen werden berücksichtigt! "_s,
        o.Striche_ignorieren ? u"Zeichen  -  und Zeichen  _  werden ignoriert! "_s
                             : u"Zeichen  -  und Zeichen  _  werden berücksichtigt! "_s};
}

QString Formel_ohne_Blanks(const QString& formel) {
    QString aus = formel;
    aus.remove(u' ');
    aus.remove(u'\r');
    aus.remove(u'\n');
    return aus;
}

QString Meldung_keine_Fewo() {
    return u"Noch keine Ferienwohnung in diesem Verzeichnisbereich vorhanden  (siehe Maske Vorgaben)!"_s;
}

QString Hinweis_Formel_nur_im_Editor() {
    return u">>>>>>  Hinweis   <<<<<<\r\n\r\n"
           u"Die Formel kann nur in dem Formelgenerator erstellt bzw. geändert werden!\r\n\r\n"
           u"=> Schalter \"Suchformel\"\r\n\r\n"_s;
}

}  // namespace bw
