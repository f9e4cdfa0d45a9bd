/*
 * Builds one apartment's season map for a year from its table of price groups, and from that map
 * splits a stay into season sections with nights, night price, section price, partial rent and
 * first-night surcharge. Neu_berechnen checks the apartment selection and the date texts, and
 * hands them on to Berechnung_anzeigen. Berechnung_anzeigen turns the record from
 * Aufenthalt_berechnen into panel texts keyed by label name. Aufenthalt_berechnen reads the shared
 * member map `karte_`; when the apartment or year differs it rebuilds the map with
 * Saisonkarte_aufbauen and puts the previous map back afterwards. Berechnung_loeschen yields the
 * placeholder panel.
 */
#include "bookings/saisonberechnung.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <optional>

#include "apartments/saison.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

constexpr int Zeilen_pro_Jahr = 15;
// Only sections 1..4 reach the panel, although Aufenthalt_berechnen fills up to
// Berechnungs_Abschnitte of them.
constexpr int Angezeigte_Abschnitte = 4;
constexpr int Kein_Tageswert = 1000;  // no day of the map carries it

// Whole day of a day count. Values no date can have (damaged records) count as day 0.
qint64 Ganzer_Tag(double tage) {
    // Otherwise truncated toward zero, so 45000.9 gives day 45000 and -3.7 gives -3.
    if (!std::isfinite(tage) || std::fabs(tage) > 1.0e8) return 0;
    return static_cast<qint64>(std::trunc(tage));
}

qint64 Neujahr(int jahr) { return Ganzer_Tag(Tageszahl(QDate(jahr, 1, 1))); }

QString Keine_Tagespreise() {
    return u"Für diesen Bereich existieren noch keine Tagespreise!\r\n\rBitte geben Sie diese für die "
           u"aktuelle Ferienwohnung ein!"_s;
}

QString Label(const char16_t* art, int abschnitt) {
    // Section 1 gets suffix 'A' and 4 gets 'D', e.g. "Label_Preis_" with 2 gives "Label_Preis_B".
    return QString::fromUtf16(art) + QChar(static_cast<char16_t>(u'A' + abschnitt - 1));
}

}  // namespace

QStringList Berechnungs_Labels() {
    QStringList namen;
    // Names come grouped by kind, each A to D, then the four total labels: 20 names in all.
    for (const char16_t* art : {u"Label_Saison_", u"Label_Naechte_", u"Label_E_Preis_", u"Label_Preis_"})
        for (int i = 1; i <= Angezeigte_Abschnitte; ++i) namen << Label(art, i);
    namen << u"Label_Naechte_Ges"_s << u"Label_Ber_TeilMiete"_s << u"Label_Ber_SummeMiete"_s
          << u"Label_Diff_1te_Nacht"_s;
    return namen;
}

QString Mietbetrag_Text(double wert) {
    const double betrag = std::fabs(wert);
    // Non-finite values and amounts below 1e8 go straight to Betrag_Text.
    if (!std::isfinite(wert) || betrag < 1.0e8) return Betrag_Text(wert);
    // Ten significant digits leave fewer than two decimals for large amounts; the missing ones are zeros.
    const int ganze_stellen = static_cast<int>(std::floor(std::log10(betrag))) + 1;
    // For 123456789.5 the log gives 9 whole digits, so one decimal is formatted and one '0'
    // appended.
    const int stellen = 10 - ganze_stellen;
    // From 1e10 on, e.g. 15000000000, stellen is -1, so the amount is rounded to tens and
    // formatted normally.
    if (stellen < 0) {
        const double faktor = std::pow(10.0, -stellen);
        return Betrag_Text(std::round(wert / faktor) * faktor);
    }
    QString text = Zahl_formatieren(u'=', stellen, wert);
    // Between 1e9 and 1e10 no decimal is formatted, so the comma and both zeros are added.
    if (stellen == 0) text += u',';
    for (int i = stellen; i < 2; ++i) text += u'0';
    return text;
}

bool Saisonberechnung::Saisonkarte_aufbauen(qint32 fewo_key, int jahr) {
    karte_ = Jahres_Saisonzeiten_Typ{};
    // On failure the map stays cleared, so its apartment and year no longer match any later
    // request.
    if (jahr < 1 || jahr > 9999 || fewo_key <= 0) return false;
    // Without the apartment's record there is no table to read; the map stays empty.
    if (!speicher_.Satz_laden_per_Schluessel(Art_Fewo, fewo_key)) return false;
    karte_.Akt_FeWo_ID = fewo_key;
    karte_.Jahr = static_cast<quint16>(jahr);

    Haus_Fewo_DatenRec_Typ& fewo = speicher_.fewo();
    const qint64 j1 = Neujahr(jahr);
    const qint64 j31 = Ganzer_Tag(Tageszahl(QDate(jahr, 12, 31)));
    // Rows of the year before may reach into this year, rows of the next year into the map's tail.
    for (int y = jahr - 1; y <= jahr + 1; ++y) {
        const int s = Jahr_Slot_suchen(fewo, y);
        // 0 means the apartment has no table for that year.
        if (s == 0) continue;
        for (int r = 1; r <= Zeilen_pro_Jahr; ++r) {
            const PGr_Zeile_Typ& zeile = Preisgruppe(Jahrsatz(fewo, s), r);
            qint64 start = Ganzer_Tag(zeile.Vom);
            const qint64 ende = Ganzer_Tag(zeile.Bis);
            bool im_akt_jahr = false;
            // A row starting before New Year is cut to start on 1 January and skipped if it ended
            // earlier; one ending exactly on 1 January has no night in the year, so imAktJahr is
            // false.
            if (j1 > start) {
                if (j1 > ende) continue;
                start = j1;
                im_akt_jahr = ende != j1;
            } else {
                im_akt_jahr = start < j31 + 1;
            }
            Zeile_eintragen(s, r, zeile, start, ende, im_akt_jahr, j1);
        }
    }
    return true;
}

void Saisonberechnung::Zeile_eintragen(int s, int r, const PGr_Zeile_Typ& zeile, qint64 start, qint64 ende,
                                       bool im_akt_jahr, qint64 j1) {
    const QString name = zeile.Zeitraum.text();
    int frei = 0;
    int passend = 0;
    // Scanning downward leaves `frei` and `passend` at the lowest fitting slot. A row matches a
    // slot by its year slot and row, or by equal name and price, so one season repeated over years
    // shares a slot.
    for (int i = Saison_Slots; i >= 1; --i) {
        const Saison_PreisGr_Typ& slot = karte_.Slot(i);
        // A night price of 0 marks a free slot.
        if (slot.PreisProNacht == 0) frei = i;
        if ((slot.JahresIndexFewo == s && slot.PreisGrFewo == r) ||
            (slot.Name == name && slot.PreisProNacht == zeile.Preis))
            passend = i;
    }
    int nr = passend;
    if (nr == 0) {
        // All slots hold a price: the row is left out and its days stay without season.
        if (frei == 0) return;
        Saison_PreisGr_Typ& slot = karte_.Slot(frei);
        slot.Name = name;
        slot.PreisProNacht = zeile.Preis;
        slot.Delta_1te_Nacht = zeile.Delta;
        slot.JahresIndexFewo = static_cast<quint8>(s);
        slot.PreisGrFewo = static_cast<qint8>(r);
        slot.imAktJahr = im_akt_jahr;
        nr = frei;
    }
    // The end day is the first day of the next period and stays unmarked.
    const qint64 erster = (start - j1) + 1;
    // A row from 10 to 15 January gives days 10..14, five nights. Days past Saison_Jahrestage are
    // cut, and a row starting past the map marks nothing.
    const qint64 letzter = std::min<qint64>(erster + (ende - start) - 1, Saison_Jahrestage);
    for (qint64 d = erster; d <= letzter; ++d) {
        qint8& tag = karte_.Tag(static_cast<int>(d));
        // A day already marked, even by the same slot, becomes -1, which Aufenthalt_berechnen
        // treats like a day without season.
        tag = tag == 0 ? static_cast<qint8>(nr) : qint8{-1};
    }
}

InfoRec_Berechn_Gast_Tage_Preise_Typ Saisonberechnung::Aufenthalt_berechnen(int /*buchung*/, qint32 fewo_key,
                                                                            double anreise, double abreise) {
    InfoRec_Berechn_Gast_Tage_Preise_Typ e;
    qint64 an = Ganzer_Tag(anreise);
    qint64 ab = Ganzer_Tag(abreise);
    if (an > ab) std::swap(an, ab);
    // The year comes from the earlier of the two dates, after the swap.
    const int jahr = Jahr_Zahl(static_cast<double>(an));  // 0 when the arrival is no date

    // The calendar keeps showing its map: a map built for this stay only is put back afterwards.
    std::optional<Jahres_Saisonzeiten_Typ> vorher;
    // The map is rebuilt only when it was made for another apartment or year; `vorher` records
    // that it must be restored.
    if (karte_.Akt_FeWo_ID != fewo_key || karte_.Jahr != jahr) {
        vorher = karte_;
        Saisonkarte_aufbauen(fewo_key, jahr);
    }

    if (jahr >= 1) {
        const qint64 erster = (an - Neujahr(jahr)) + 1;
        // Arrival 10 January and departure 13 January give days 10..12, three nights; the
        // departure day is not charged.
        const qint64 letzter = std::min<qint64>(erster + (ab - an) - 1, Saison_Jahrestage);
        int c = 0;
        int vorheriger = Kein_Tageswert;
        Berechn_Abschnitt_Typ* abschnitt = nullptr;
        for (qint64 d = erster; d <= letzter; ++d) {
            const int g = karte_.Tag(static_cast<int>(d));
            // A new section starts on the first night and whenever the day's slot changes, so day
            // values 3,3,5 give section A with 2 nights and B with 1.
            if (d == erster || g != vorheriger) {
                // Beyond 30 changes the last section is reused and its nights start again.
                c = std::min(c + 1, Berechnungs_Abschnitte);
                abschnitt = &e.Abschnitte[static_cast<std::size_t>(c - 1)];
                abschnitt->Anz_Naechte = 0;
                if (g <= 0) {
                    Warn_Meldung(Keine_Tagespreise());
                    abschnitt->Preisgr_Name = u"????"_s;
                    abschnitt->TagesPreis = 0;
                    abschnitt->PreisDiff_1te_Nacht = 0;
                } else {
                    const Saison_PreisGr_Typ& slot = karte_.Slot(g);
                    abschnitt->Preisgr_Name = slot.Name;
                    abschnitt->TagesPreis = slot.PreisProNacht;
                    abschnitt->PreisDiff_1te_Nacht = slot.Delta_1te_Nacht;
                }
                abschnitt->Belegt = true;
            }
            vorheriger = g;
            ++abschnitt->Anz_Naechte;
        }
    }

    int naechte = 0;
    double teilmiete = 0;
    // Only filled sections get texts. The totals are rewritten each pass to running sums, so a
    // stay without nights leaves them at their defaults.
    for (Berechn_Abschnitt_Typ& abschnitt : e.Abschnitte) {
        if (!abschnitt.Belegt) continue;
        const int n = abschnitt.Anz_Naechte;
        const double q = abschnitt.TagesPreis;
        abschnitt.Anz_Naechte_Str = QString::number(n);
        abschnitt.TagesPreis_Str = Mietbetrag_Text(q);
        abschnitt.Summe_Preis_Str = Mietbetrag_Text(n * q);
        naechte += n;
        teilmiete += n * q;
        e.Ges_Naechte_Str = QString::number(naechte);
        e.Ges_Teilmiete_Str = Mietbetrag_Text(teilmiete);
    }
    // The surcharge comes only from the first section's season.
    const double zuschlag = e.Abschnitt(1).PreisDiff_1te_Nacht;
    // Without rent the surcharge text stays empty and the sum shows a formatted 0.
    if (teilmiete != 0) {
        e.Diff_1te_Nacht_Str = Mietbetrag_Text(zuschlag);
        e.Ges_Preis_Str = Mietbetrag_Text(teilmiete + zuschlag);
    } else {
        e.Ges_Preis_Str = Mietbetrag_Text(0);
    }

    // Restores the calendar's map, so this computation leaves `karte_` as it found it.
    if (vorher) karte_ = *vorher;
    return e;
}

Berechnungsanzeige Saisonberechnung::Berechnung_anzeigen(int buchung, qint32 fewo_key, double abreise,
                                                         double anreise) {
    Berechnungsanzeige a;
    // Booking 0 yields the placeholder panel without touching the map.
    if (buchung == 0) {
        for (int i = 1; i <= Angezeigte_Abschnitte; ++i) {
            a[Label(u"Label_Saison_", i)] = u"- - - -"_s;
            a[Label(u"Label_Naechte_", i)] = u"*"_s;
            a[Label(u"Label_E_Preis_", i)] = u"--,-"_s;
            a[Label(u"Label_Preis_", i)] = u"--,-"_s;
        }
        a[u"Label_Naechte_Ges"_s] = u"*"_s;
        a[u"Label_Ber_TeilMiete"_s] = u"--,-"_s;
        a[u"Label_Ber_SummeMiete"_s] = u"--,-"_s;
        a[u"Label_Diff_1te_Nacht"_s] = u"--,-"_s;
        return a;
    }
    // Note the parameter order: this method takes departure before arrival, Aufenthalt_berechnen
    // the reverse.
    const InfoRec_Berechn_Gast_Tage_Preise_Typ e = Aufenthalt_berechnen(buchung, fewo_key, anreise, abreise);
    for (int i = 1; i <= Angezeigte_Abschnitte; ++i) {
        const Berechn_Abschnitt_Typ& abschnitt = e.Abschnitt(i);
        a[Label(u"Label_Saison_", i)] = abschnitt.Preisgr_Name;
        a[Label(u"Label_Naechte_", i)] = abschnitt.Anz_Naechte_Str;
        a[Label(u"Label_E_Preis_", i)] = abschnitt.TagesPreis_Str;
        a[Label(u"Label_Preis_", i)] = abschnitt.Summe_Preis_Str;
    }
    a[u"Label_Naechte_Ges"_s] = e.Ges_Naechte_Str;
    a[u"Label_Ber_TeilMiete"_s] = e.Ges_Teilmiete_Str;
    a[u"Label_Ber_SummeMiete"_s] = e.Ges_Preis_Str;
    a[u"Label_Diff_1te_Nacht"_s] = e.Diff_1te_Nacht_Str;
    return a;
}

Neuberechnung Saisonberechnung::Neu_berechnen(int buchung, int fewo_position, const QString& anreise,
                                              const QString& abreise) {
    Neuberechnung n;
    n.anreise = anreise;
    n.abreise = abreise;
    // A list without selection (-1) is treated like the entry that asks for a choice.
    if (fewo_position <= 0) {
        Warn_Meldung(
            u"     Noch keine Ferienwohnung (bzw. Haus) ausgewählt!\r\r\n     Die Mietkosten können nicht "
            u"ermittelt werden!"_s);
        return n;
    }
    QString an = anreise;
    // An invalid date returns with `berechnet` false and the texts as given; no message comes from
    // here.
    if (!Is_Datum(an)) return n;
    QString ab = abreise;
    if (!Is_Datum(ab)) return n;
    // Both dates passed Is_Datum, so the checked copies replace the given texts.
    n.anreise = an;
    n.abreise = ab;
    // The list position is turned into the apartment key before the computation.
    n.anzeige = Berechnung_anzeigen(buchung, speicher_.listen().Fewo_Key_an_Position(fewo_position),
                                    Datum_als_Zahl(ab), Datum_als_Zahl(an));
    n.berechnet = true;
    return n;
}

// Booking 0 gives the same placeholders as an unselected booking.
Berechnungsanzeige Saisonberechnung::Berechnung_loeschen() { return Berechnung_anzeigen(0, 0, 0, 0); }

}  // namespace bw
