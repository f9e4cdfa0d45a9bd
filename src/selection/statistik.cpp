/*
 * Adds each booking of a run into the sums of the filter record and turns those sums into the
 * statistics record. That record holds service costs, Fremdenverkehrsbeitrag amounts and averages,
 * and is then rendered into the label texts of the statistics window. The order of use is one
 * Summen_aus_gueltigen_Datensatz_aufaddieren call per booking, then Statistik_aufbauen, then
 * Statistik_Anzeigetexte. The filter settings travel in the record so the window can describe
 * which bookings were counted. Money and percentage texts are limited to a number of significant
 * digits before formatting.
 */
#include "selection/statistik.h"

#include <cmath>

#include "storage/listen.h"
#include "text/anreden.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// The counters are 16-bit: the sum is taken modulo 65536, so 65535 plus 1 gives 0.
quint16 Plus(quint16 summe, qint64 wert) { return static_cast<quint16>(summe + wert); }

}  // namespace

// Adds the booking in slot B_Nr to filter.Stat_Summen; sums accumulate across calls and nothing
// here clears them.
void Summen_aus_gueltigen_Datensatz_aufaddieren(const KundenDaten_Typ& gast, int B_Nr,
                                                Filter_u_Summen_Rec_Typ& filter) {
    const Mietzeit_Typ& b = Buchung(gast, B_Nr);
    Statistik_SummenRec_Typ& s = filter.Stat_Summen;
    // Each call counts one rental; a Zuschlag above 0 also counts one surcharge.
    s.GesMietungen = Plus(s.GesMietungen, 1);
    s.Teilmiete += b.Teilmiete;
    s.Diff_1te_Nacht += b.Diff_1te_Nacht;
    s.Rabatt_Eur += b.Rabatt_EUR;
    s.Ges__Miete += b.GesMiete;
    if (b.Zuschlag > 0) s.Anz_Zuschlaege = Plus(s.Anz_Zuschlaege, 1);
    s.Zuschlag += b.Zuschlag;
    s.Kurtaxe += b.Kurbeitr;
    s.Ges_Kosten += b.GesKosten;
    s.Anzahlung__1 += b.Zahlung_1;
    s.Anzahlung_2 += b.Zahlung_2;
    s.RestZahlung += b.Restzahlung;
    // Nights from arrival to departure via Naechte, likewise kept in 16 bits.
    s.GesNaechte = Plus(s.GesNaechte, Naechte(b.Anreise, b.ABreise));

    // A payment counts as paid once its date of receipt is entered.
    (b.Eingang_1 > 0 ? s.Anz_1_bezahlt : s.Anz_1_offen) += b.Zahlung_1;
    (b.Eingang_2 > 0 ? s.Anz_2_bezahlt : s.Anz_2_offen) += b.Zahlung_2;
    (b.Eing_Rest > 0 ? s.Rest_bezahlt : s.Rest_offen) += b.Restzahlung;

    Statistik_Summe_Pers_Typ& p = s.SPers;
    // Eight person groups in the order of the counters below, so personen[i] adds to zaehler[i];
    // GSumme takes all eight, e.g. 2 adults, 1 child and 1 free give 4.
    const quint8 personen[] = {b.Anz_Erw,  b.Anz_Kind, b.Anz_Erm,  b.Anz_Gr_D,
                               b.Anz_Gr_E, b.Anz_Gr_F, b.Anz_Gr_G, b.Anz_Frei};
    quint16* zaehler[] = {&p.Gr_Erw, &p.Gr_Kind, &p.Gr_C, &p.Gr_D, &p.Gr_E, &p.Gr_F, &p.Gr_G, &p.Frei};
    for (std::size_t i = 0; i < std::size(personen); ++i) {
        *zaehler[i] = Plus(*zaehler[i], personen[i]);
        p.GSumme = Plus(p.GSumme, personen[i]);
    }
}

// ------------------------------------------------------------------ statistics record

double Fremdenverkehrsbeitrag(const Privater_Ausg_Vorg_Typ& vorg, double basis) {
    // Three percentages applied one after another: basis 10000 with rates 20, 50 and 5 gives 2000,
    // then 1000, then a contribution of 50.
    const double gewinn = basis * vorg.FVB_GewinnSatz / 100;
    const double vorteil = gewinn * vorg.FVB_VorteilsSatz / 100;
    return vorteil * vorg.FVB_BeitragsSatz / 100;
}

Privater_Ausg_Rec_Typ Statistik_aufbauen(const Filter_u_Summen_Rec_Typ& filter,
                                         const System_File_Rec_Typ& vorgaben, const QString& formel,
                                         double zeitpunkt) {
    Privater_Ausg_Rec_Typ r;
    // The sums are copied and stamped with the caller's time, which the window shows later.
    r.S = filter.Stat_Summen;
    r.S.TimeStamp = zeitpunkt;
    r.Filter.NurLetzteGastbuchung = filter.Nur_Letzte_Gastbuchung;
    r.Filter.B_Status = filter.B_Status;
    r.Filter.Mietz = filter.Mietz;
    r.Filter.Werte = filter.TestInhalt;
    // Blanks are removed from the formula; when nothing is left a fixed text says no formula was
    // used.
    r.Filter.Formel = Formel_ohne_Blanks(formel);
    if (r.Filter.Formel.isEmpty()) r.Filter.Formel = u"keine zusätzliche log. Suchformel verwendet "_s;

    Privater_Ausg_Vorg_Typ& v = r.Vorg;
    v.Mwst_Satz_Miete = vorgaben.MwSt.MwSt_Satz_Miete;
    v.MwSt_Satz_Zuschlag = vorgaben.MwSt.MwSt_Satz_Zuschlag;
    v.FVB_GewinnSatz = vorgaben.FremdenVerkB.MindestGewinn_Satz;
    v.FVB_VorteilsSatz = vorgaben.FremdenVerkB.Vorteils_Satz;
    v.FVB_BeitragsSatz = vorgaben.FremdenVerkB.Beitrags_Satz;
    v.Allg_MwSt_Satz = vorgaben.VermService.MwSt_Satz;

    // M is the total rent of all counted bookings.
    const double M = r.S.Ges__Miete;
    const double T = r.S.Teilmiete - r.S.Rabatt_Eur;  // the rent without the first-night difference

    Privater_Ausg_Service_Typ& sv = r.Service;
    sv.KostenFuss = vorgaben.VermService.Kosten_Satz;
    // Example with M 1000, cost rate 20 and general rate 19: Netto 200, Steuern 38, GesKosten 238
    // and a share of 23.8 percent of M.
    sv.Netto = sv.KostenFuss * M / 100;
    sv.Steuern = v.Allg_MwSt_Satz * sv.Netto / 100;
    sv.GesKosten = sv.Netto + sv.Steuern;
    // An M of 0 or less gives a share of 0 instead of dividing by it.
    sv.Ber_PSatz = M > 0 ? sv.GesKosten * 100 / M : 0;
    // The _B values repeat the calculation on T.
    sv.Netto_B = sv.KostenFuss * T / 100;
    sv.Steuern_B = v.Allg_MwSt_Satz * sv.Netto_B / 100;
    sv.GesKosten_B = sv.Netto_B + sv.Steuern_B;
    // The share of the partial rent is taken from the service costs of the total rent.
    sv.Ber_PSatz_B = T > 0 ? sv.GesKosten * 100 / T : 0;

    Privater_Ausg_FremdenVerk_Typ& fv = r.FremdenVerk;
    fv.Ges_Miete = M;
    fv.Ges_Miete_B = T;
    fv.Zulage = r.S.Zuschlag;
    fv.GesM_plus_Zul = M + r.S.Zuschlag;
    fv.GesM_plus_Zul_B = T + r.S.Zuschlag;
    fv.ServiceLeistung = sv.GesKosten;
    // Each basis gets its own contribution through the same three rates; the partial-rent sum adds
    // the same surcharge as the full one.
    fv.Beitr_Ges_Miete = Fremdenverkehrsbeitrag(v, M);
    fv.Beitr_Zulage = Fremdenverkehrsbeitrag(v, fv.Zulage);
    fv.Beitr_GesM_plus_Zul = Fremdenverkehrsbeitrag(v, fv.GesM_plus_Zul);
    fv.Beitr_ServiceL = Fremdenverkehrsbeitrag(v, fv.ServiceLeistung);
    fv.Beitr_Ges_Miete_B = Fremdenverkehrsbeitrag(v, T);
    fv.Beitr_GesM_plus_Zul_B = Fremdenverkehrsbeitrag(v, fv.GesM_plus_Zul_B);

    Privater_Ausg_Stat_Typ& st = r.Stat;
    // Averages fall back to 0 when there are no rentals or no nights.
    st.TageProMietung = r.S.GesMietungen > 0 ? double(r.S.GesNaechte) / r.S.GesMietungen : 0;
    st.StatTagesmiete = r.S.GesNaechte > 0 ? M / r.S.GesNaechte : 0;
    // Gross rent made net with the rent rate, minus the gross service costs: M 1070 at rate 7
    // gives 1000, and with service costs 254.66 the result is 745.34; the _B line takes T but
    // subtracts the same service costs of M.
    st.BereinigteMiete = M * 100 / (v.Mwst_Satz_Miete + 100) - sv.GesKosten;
    st.BereinigteMiete_B = T * 100 / (v.Mwst_Satz_Miete + 100) - sv.GesKosten;
    return r;
}

// The column sum is compared with Ges_Kosten, and Warnung_Spaltensumme flags a gap above 0.0001.
double Spaltensumme(const Statistik_SummenRec_Typ& s) { return s.Ges__Miete + s.Zuschlag + s.Kurtaxe; }

double Zahlungssumme(const Statistik_SummenRec_Typ& s) {
    return s.Anzahlung__1 + s.Anzahlung_2 + s.RestZahlung;
}

bool Warnung_Spaltensumme(const Statistik_SummenRec_Typ& s) {
    return std::fabs(Spaltensumme(s) - s.Ges_Kosten) > 0.0001;
}

// The payment check takes its tolerance from the caller; the window passes 0.0001.
bool Warnung_Zahlungen(const Statistik_SummenRec_Typ& s, double toleranz) {
    return std::fabs(s.Ges_Kosten - Zahlungssumme(s)) > toleranz;
}

// ------------------------------------------------------------------ number texts

namespace {

// Two decimals, rounded further where the value has more than `stellen` significant digits.
QString Begrenzt(double wert, int stellen) {
    // Zero, infinity and NaN skip the digit limit, since log10 gives no usable digit count for
    // them.
    if (wert != 0 && std::isfinite(wert)) {
        // vor counts digits before the point: 123456789.876 gives floor(8.09) + 1 = 9, so with
        // stellen 10 nach is 1 and the value is rounded to 123456789.9; 0.5 gives vor 0 and no
        // extra rounding.
        const int vor = static_cast<int>(std::floor(std::log10(std::fabs(wert)))) + 1;
        const int nach = stellen - vor;
        if (nach < 2) {
            const double faktor = std::pow(10.0, nach);
            wert = std::round(wert * faktor) / faktor;
        }
    }
    return Zahl_formatieren(u'=', 2, wert);
}

}  // namespace

QString Stat_Geld(double wert) { return Begrenzt(wert, 10) + u" €"_s; }

// The 0.0001 is added before the five-digit limit: 19 becomes 19.0001, which is then formatted
// with two decimals.
QString Stat_Prozent(double wert) { return Begrenzt(wert + 0.0001, 5) + u" %"_s; }

QString Stat_Zahl(double wert) { return Zahl_formatieren(u'=', 2, wert); }

QString Stat_Schnitt(quint16 anzahl, quint16 mietungen) {
    // No rentals gives the text 0 instead of a division by zero; otherwise 9 adults over 4 rentals
    // gives 2.25.
    return mietungen == 0 ? u"0"_s : Stat_Zahl(double(anzahl) / mietungen);
}

QString Stat_Zeitpunkt(double zeitpunkt) {
    return Datum_tt_mm_jjjj(zeitpunkt) + u"  -  "_s + Zeit_hh_nn_ss(zeitpunkt);
}

// ------------------------------------------------------------------ filter texts

QString Stat_Fewo_Text(const An_Ab_reise_Rec_Typ& mietz, const Listen& listen) {
    // Without the apartment test the text covers all apartments; otherwise it is the house and
    // apartment name the lists hold for the key.
    if (!mietz.Fewo_ID_Test) return u"Alle Ferienwohnungen"_s;
    return listen.Fewo_Haus_und_FewoName_von_Key(mietz.Fewo_ID);
}

QString Stat_Datumsart_Text(const An_Ab_reise_Rec_Typ& mietz) {
    QString text;
    // Later flags overwrite earlier ones, so the combined test wins when it is set; with no flag
    // set the text is empty.
    if (mietz.Anr_Datum_Test) text = u"Nur Anreisdatum"_s;
    if (mietz.ABr_Datum_Test) text = u"Nur Abreisdatum"_s;
    if (mietz.An_Abr_Datum_Test) text = u"An- u. Abreisdatum"_s;
    return text;
}

QString Stat_Verknuepfung_Text(const An_Ab_reise_Rec_Typ& mietz) {
    if (!mietz.An_Abr_Datum_Test) return u"nicht verwendet"_s;
    return mietz.Verkn_And ? u"AND: Beide Daten sind OK"_s : u"OR: Wenigst. ein Dat. OK"_s;
}

QString Stat_Status_Text(const B_Status_Rec_Typ& status) {
    QStringList namen;
    // Only statuses 0, 1, 2, 5, 6 and 7 are listed, each read from Test at index status + 1:
    // Test[1] and Test[3] set give the names of statuses 0 and 2 joined by a comma.
    for (int s : {0, 1, 2, 5, 6, 7})
        if (status.Test[static_cast<std::size_t>(s + 1)]) namen << Status_Name(s);
    // Braces enclose the names, or the warning when none is ticked.
    const QString text = namen.isEmpty() ? u" Warnung: Kein Element gewählt "_s : namen.join(u',');
    return u'{' + text + u'}';
}

QString Stat_Wertefilter_Text(const Speicherinhalt_pruefen_Typ& werte) {
    const std::pair<const Wertefilter_Typ*, QString> filter[] = {
        {&werte.ReNr, u"Rechnungsnummer "_s},          {&werte.AnmNr, u"Anmeldenr. "_s},
        {&werte.Fehlersuche_1, u"Fehlerprüfung 1 "_s}, {&werte.Fehlersuche_2, u"Fehlerprüfung 2 "_s},
        {&werte.Fehlersuche_3, u"Fehlerprüfung 3 "_s}, {&werte.Kurtaxe, u"Kurbeitrag "_s},
    };
    QStringList teile;
    for (const auto& [wert, name] : filter)
        if (wert->Select) teile << name + (wert->OK ? u"vorhanden "_s : u"nicht vorhanden "_s);
    return teile.isEmpty() ? u"nicht verwendet "_s : teile.join(u"; "_s);
}

// ------------------------------------------------------------------ the window's texts

Statistik_Anzeige Statistik_Anzeigetexte(const Privater_Ausg_Rec_Typ& r, const Listen& listen) {
    // Fills three maps keyed by control name: the texts, which controls are visible and which are
    // enabled.
    Statistik_Anzeige a;
    QMap<QString, QString>& t = a.texte;
    const Statistik_SummenRec_Typ& s = r.S;

    t[u"Label_Stat_Formel"_s] = r.Filter.Formel;
    a.formel_hinweis = r.Filter.Formel;

    const An_Ab_reise_Rec_Typ& m = r.Filter.Mietz;
    t[u"Label_Stat_Fewo"_s] = m.Fewo_ID_Test ? listen.Fewo_FewoName_von_Key(m.Fewo_ID) : u"Alle Wohnungen"_s;
    t[u"Label_Stat_Haus"_s] = m.Fewo_ID_Test ? listen.Fewo_HausName_von_Key(m.Fewo_ID) : QString();
    t[u"Label_Stat_Buchungen"_s] =
        r.Filter.NurLetzteGastbuchung ? u"Nur letzte Buchung"_s : u"Alle Buchungen"_s;
    t[u"Label_Stat_BStatus"_s] = Stat_Status_Text(r.Filter.B_Status);
    t[u"Label_Stat_Wertefilter"_s] = Stat_Wertefilter_Text(r.Filter.Werte);
    const QString ohne = u"nicht verwendet"_s;
    // Without a period selection all four period texts read nicht verwendet.
    t[u"Label_Stat_Datum_A"_s] = m.Select ? Datum_tt_mm_jjjj(m.Zeitr_Datum_A) : ohne;
    t[u"Label_Stat_Datum_B"_s] = m.Select ? Datum_tt_mm_jjjj(m.Zeitr_Datum_B) : ohne;
    t[u"Label_Stat_Datumsart"_s] = m.Select ? Stat_Datumsart_Text(m) : ohne;
    t[u"Label_Stat_Verknuepfung"_s] = m.Select ? Stat_Verknuepfung_Text(m) : ohne;
    // The linking label and its text are enabled only when both dates are tested.
    a.freigegeben[u"Label_Text_Verknuepfung"_s] = m.An_Abr_Datum_Test;
    a.freigegeben[u"Label_Stat_Verknuepfung"_s] = m.An_Abr_Datum_Test;

    t[u"Label_Stat_Teilmiete"_s] = Stat_Geld(s.Teilmiete);
    t[u"Label_Stat_Diff_1te_Nacht"_s] = Stat_Geld(s.Diff_1te_Nacht);
    t[u"Label_Stat_Rabatt"_s] = Stat_Geld(s.Rabatt_Eur);
    t[u"Label_Stat_GesMiete"_s] = Stat_Geld(s.Ges__Miete);
    t[u"Label_Stat_Zuschlaege"_s] = Stat_Geld(s.Zuschlag);
    t[u"Label_Stat_Kurtaxen"_s] = Stat_Geld(s.Kurtaxe);
    t[u"Label_Stat_GesKosten"_s] = Stat_Geld(s.Ges_Kosten);
    const bool summe_falsch = Warnung_Spaltensumme(s);
    // The difference and the column sum are always filled, but the four warning controls become
    // visible only when the gap exceeds 0.0001.
    t[u"Label_Stat_Warnung_Differenz"_s] = u'(' + Stat_Geld(Spaltensumme(s) - s.Ges_Kosten) + u") "_s;
    t[u"Label_Stat_Warnung_Spaltensumme"_s] = Stat_Geld(Spaltensumme(s));
    for (const QString& name : {u"Label_Text_Warnung_Summe"_s, u"Label_Stat_Warnung_Differenz"_s,
                                u"Label_Stat_Warnung_Spaltensumme"_s, u"Line_Stat_Warnung_Summe"_s})
        a.sichtbar[name] = summe_falsch;

    // The control row checks the payments against the total costs.
    t[u"Label_Stat_Zahlung_A_Forderung"_s] = Stat_Geld(s.Anzahlung__1);
    t[u"Label_Stat_Zahlung_A_Bezahlt"_s] = Stat_Geld(s.Anz_1_bezahlt);
    t[u"Label_Stat_Zahlung_A_Offen"_s] = Stat_Geld(s.Anz_1_offen);
    t[u"Label_Stat_Zahlung_B_Forderung"_s] = Stat_Geld(s.Anzahlung_2);
    t[u"Label_Stat_Zahlung_B_Bezahlt"_s] = Stat_Geld(s.Anz_2_bezahlt);
    t[u"Label_Stat_Zahlung_B_Offen"_s] = Stat_Geld(s.Anz_2_offen);
    t[u"Label_Stat_Rest_Forderung"_s] = Stat_Geld(s.RestZahlung);
    t[u"Label_Stat_Rest_Bezahlt"_s] = Stat_Geld(s.Rest_bezahlt);
    t[u"Label_Stat_Rest_Offen"_s] = Stat_Geld(s.Rest_offen);
    // The control row sums the three payment columns, each amount followed by a blank.
    t[u"Label_Stat_Kontrolle_Forderung"_s] = Stat_Geld(Zahlungssumme(s)) + u' ';
    t[u"Label_Stat_Kontrolle_Bezahlt"_s] =
        Stat_Geld(s.Anz_1_bezahlt + s.Anz_2_bezahlt + s.Rest_bezahlt) + u' ';
    t[u"Label_Stat_Kontrolle_Offen"_s] = Stat_Geld(s.Anz_1_offen + s.Anz_2_offen + s.Rest_offen) + u' ';
    // When total costs and payment claims differ by more than 0.0001, the difference label and its
    // text become visible.
    const bool zahlungen_falsch = Warnung_Zahlungen(s, 0.0001);
    t[u"Label_Stat_Warnung_Zahlungen"_s] = Stat_Geld(s.Ges_Kosten - Zahlungssumme(s));
    a.sichtbar[u"Label_Text_Warnung_Zahlungen"_s] = zahlungen_falsch;
    a.sichtbar[u"Label_Stat_Warnung_Zahlungen"_s] = zahlungen_falsch;

    const Statistik_Summe_Pers_Typ& p = s.SPers;
    const std::pair<QString, quint16> personen[] = {
        {u"Erw"_s, p.Gr_Erw}, {u"Kind"_s, p.Gr_Kind}, {u"Gr_C"_s, p.Gr_C},
        {u"Gr_D"_s, p.Gr_D},  {u"Gr_E"_s, p.Gr_E},    {u"Gr_F"_s, p.Gr_F},
        {u"Gr_G"_s, p.Gr_G},  {u"Frei"_s, p.Frei},    {u"Summe"_s, p.GSumme},
    };
    // Each person group gets its count and its average per rental, e.g. Label_Stat_Pers_Kind and
    // Label_Stat_Schnitt_Kind.
    for (const auto& [name, anzahl] : personen) {
        t[u"Label_Stat_Pers_"_s + name] = QString::number(anzahl);
        t[u"Label_Stat_Schnitt_"_s + name] = Stat_Schnitt(anzahl, s.GesMietungen);
    }

    t[u"Label_Stat_Uebernachtungen"_s] = QString::number(s.GesNaechte);
    t[u"Label_Stat_Vermietungen"_s] = QString::number(s.GesMietungen);
    t[u"Label_Stat_Naechte_pro_Vermietung"_s] = Stat_Zahl(r.Stat.TageProMietung);
    t[u"Label_Stat_Durchschnittsmiete"_s] = Stat_Geld(r.Stat.StatTagesmiete);
    t[u"Label_Stat_Anz_Zuschlaege"_s] = QString::number(s.Anz_Zuschlaege);

    const Privater_Ausg_Vorg_Typ& v = r.Vorg;
    t[u"Label_Stat_MwSt_Satz_Miete"_s] = Stat_Prozent(v.Mwst_Satz_Miete);
    t[u"Label_Stat_MwSt_Satz_Zuschlag"_s] = Stat_Prozent(v.MwSt_Satz_Zuschlag);
    // Gross amounts by column with their rate.
    const struct {
        QString spalte;
        double brutto;
        double satz;
    } spalten[] = {{u"Miete"_s, s.Ges__Miete, v.Mwst_Satz_Miete},
                   {u"Zuschlag"_s, s.Zuschlag, v.MwSt_Satz_Zuschlag},
                   {u"Teilmiete"_s, r.FremdenVerk.Ges_Miete_B, v.Mwst_Satz_Miete},
                   {u"Zuschlag_T"_s, s.Zuschlag, v.MwSt_Satz_Zuschlag}};
    // The table holds two pairs: entries 0 and 1 for the full rent with surcharge, summed under
    // Summe, and entries 2 and 3 for the partial rent with the same surcharge, summed under
    // Summe_T.
    for (std::size_t i = 0; i < std::size(spalten); i += 2) {
        const auto& miete = spalten[i];
        const auto& zuschlag = spalten[i + 1];
        const QString summe = i == 0 ? u"Summe"_s : u"Summe_T"_s;
        double netto = 0, steuern = 0;
        for (const auto* sp : {&miete, &zuschlag}) {
            // Net and tax of each column come from its gross and rate; the sum labels add both
            // columns' nets, taxes and grosses.
            const double n = Netto_aus_Brutto(sp->satz, sp->brutto);
            const double st = Steuer_aus_Brutto(sp->satz, sp->brutto);
            t[u"Label_Stat_Netto_"_s + sp->spalte] = Stat_Geld(n);
            t[u"Label_Stat_Steuern_"_s + sp->spalte] = Stat_Geld(st);
            t[u"Label_Stat_Brutto_"_s + sp->spalte] = Stat_Geld(sp->brutto);
            netto += n;
            steuern += st;
        }
        t[u"Label_Stat_Netto_"_s + summe] = Stat_Geld(netto);
        t[u"Label_Stat_Steuern_"_s + summe] = Stat_Geld(steuern);
        t[u"Label_Stat_Brutto_"_s + summe] = Stat_Geld(miete.brutto + zuschlag.brutto);
    }

    const Privater_Ausg_Service_Typ& sv = r.Service;
    const Privater_Ausg_FremdenVerk_Typ& fv = r.FremdenVerk;
    // Service figures for the full rent and, with _B, for the partial rent.
    t[u"Label_Stat_Service_Basis"_s] = Stat_Geld(fv.Ges_Miete);
    t[u"Label_Stat_Service_Basis_B"_s] = Stat_Geld(fv.Ges_Miete_B);
    t[u"Label_Stat_Service_Kostensatz"_s] = u'(' + Stat_Prozent(sv.KostenFuss) + u')';
    t[u"Label_Stat_Service_Netto"_s] = Stat_Geld(sv.Netto);
    t[u"Label_Stat_Service_Netto_B"_s] = Stat_Geld(sv.Netto_B);
    t[u"Label_Stat_Service_MwSt_Satz"_s] = u"(+"_s + Stat_Prozent(v.Allg_MwSt_Satz) + u')';
    t[u"Label_Stat_Service_Steuern"_s] = Stat_Geld(sv.Steuern);
    t[u"Label_Stat_Service_Steuern_B"_s] = Stat_Geld(sv.Steuern_B);
    t[u"Label_Stat_Service_Brutto"_s] = Stat_Geld(sv.GesKosten);
    t[u"Label_Stat_Service_Brutto_B"_s] = Stat_Geld(sv.GesKosten_B);
    t[u"Label_Stat_Service_Anteil"_s] = Stat_Prozent(sv.Ber_PSatz);
    t[u"Label_Stat_Service_Anteil_B"_s] = Stat_Prozent(sv.Ber_PSatz_B);
    t[u"Label_Stat_Service_Bereinigt"_s] = Stat_Geld(r.Stat.BereinigteMiete);
    t[u"Label_Stat_Service_Bereinigt_B"_s] = Stat_Geld(r.Stat.BereinigteMiete_B);
    t[u"Label_Stat_Service_Erklaerung"_s] = u"Bereinigte Miete = Mietumsatz - enth. MwSt ("_s +
                                            Stat_Prozent(v.Mwst_Satz_Miete) + u") - Bruttoservicekosten "_s;

    // One basis and contribution per line; Zulage_T shows the same surcharge and contribution as
    // Zulage.
    const std::tuple<QString, double, double> beitraege[] = {
        {u"GesMiete"_s, fv.Ges_Miete, fv.Beitr_Ges_Miete},
        {u"Zulage"_s, fv.Zulage, fv.Beitr_Zulage},
        {u"Summe"_s, fv.GesM_plus_Zul, fv.Beitr_GesM_plus_Zul},
        {u"Service"_s, fv.ServiceLeistung, fv.Beitr_ServiceL},
        {u"Teilmiete"_s, fv.Ges_Miete_B, fv.Beitr_Ges_Miete_B},
        {u"Zulage_T"_s, fv.Zulage, fv.Beitr_Zulage},
        {u"Summe_T"_s, fv.GesM_plus_Zul_B, fv.Beitr_GesM_plus_Zul_B},
    };
    for (const auto& [name, basis, beitrag] : beitraege) {
        t[u"Label_Stat_FVB_"_s + name] = Stat_Geld(basis);
        t[u"Label_Stat_FVB_Beitr_"_s + name] = Stat_Geld(beitrag);
    }

    // The time stamp set by Statistik_aufbauen, shown as date and time.
    t[u"Label_Stat_Timestamp"_s] = Stat_Zeitpunkt(s.TimeStamp);
    return a;
}

}  // namespace bw
