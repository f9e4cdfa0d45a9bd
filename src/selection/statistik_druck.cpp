/*
 * Prints the statistics record as a portrait report: the record's time stamp and optional
 * information line, then blocks for the selection criteria, turnover and payment states, VAT,
 * service costs with the tourism contribution, and a remarks area of ruled lines.
 * Statistik_drucken prepares the current printer and its font, then a Statistikdruck object writes
 * the report line by line through zeile, which tracks page breaks so each page gets its grey
 * header and footer before its first output. Every printing step returns false on failure and the
 * chain stops at the first false; the document is still ended and the printer start reset.
 */
#include "selection/statistik_druck.h"

#include "platform/uhr.h"
#include "printing/druckereinstellungen.h"
#include "printing/zeilendrucker.h"
#include "storage/listen.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

constexpr int Groesste_Schrift = 8;  // points
// Used both in the footer of every page and as the name of the print document.
const QString programm = u"Programm: Vermietung u. Verwaltung"_s;

// Joins the pieces of a line with the column separator.
QString Spalten(const QStringList& teile) { return teile.join(Spaltentrenner); }

// Prints one record in one run; it keeps references to the record and the lists, so both must
// outlive it. rec_ holds the print position and stops, kf_ the header and footer, seite_begonnen_
// whether the current page already has them.
class Statistikdruck {
public:
    // Header and footer are fixed here from a single Jetzt() call, so date and time agree and
    // every page of the run shows the same output stamp.
    Statistikdruck(const Privater_Ausg_Rec_Typ& r, const Listen& listen) : r_(r), listen_(listen) {
        kf_.Kopf = Grauer_Seitenkopf(u"Statistik - Summen - Kontrollausgaben"_s);
        const double jetzt = Jetzt();
        kf_.Fuss = Grauer_Seitenfuss(
            u"Ausgabestand: "_s + Datum_tt_mm_jjjj(jetzt) + u"     Zeit: "_s + Zeit_hh_nn_ss(jetzt),
            programm);
    }

    // Lets Statistik_drucken set up the page with header and footer before drucken is called.
    Druckfelder_Typ& seite() { return rec_.Dr_F; }
    const KopfFussZeile_Typ& kopf_fuss() const { return kf_; }

    // Time stamp line and a blank line first, the information line only when it is not empty, then
    // the five blocks; && stops at the first failed line.
    bool drucken() {
        tabs({u"M87"_s});
        if (!zeile(Spalten({{},
                            u"Generierungszeitpunkt dieses Datensatzes (Time-Stamp):   "_s +
                                Stat_Zeitpunkt(r_.S.TimeStamp)})) ||
            !zeile({}))
            return false;
        if (!r_.Global.Ueberschrift.isEmpty() && !zeile(Spalten({{}, r_.Global.Ueberschrift}))) return false;
        return Auswahlkriterien() && Umsaetze() && Steuern() && Statistik() && Bemerkungen();
    }

private:
    // Header and footer of a page are printed once, before its first output.
    void seitenanfang() {
        // Called before every output, so a second call on the same page prints nothing.
        if (seite_begonnen_) return;
        Seitenkopf_drucken(rec_.Dr_F.Log, kf_.Kopf);
        Seitenfuss_drucken(rec_.Dr_F.Log, kf_.Fuss);
        seite_begonnen_ = true;
    }

    bool zeile(const QString& text, bool unterstrichen = false) {
        seitenanfang();
        // The y position before printing; a line moves it down, so a value not above this one
        // afterwards means the printer began a new page, e.g. 500 before and 40 after.
        const int vorher = rec_.Dr_F.Pos.YO;
        // Underlining is switched on for this line only and removed even if printing failed, so
        // the style never leaks into following lines.
        if (unterstrichen) Schrift_Stil_dazu(Stil_Unterstrichen);
        const bool ok = Zeile_drucken(rec_, u' ', text);
        if (unterstrichen) Schrift_Stil_weg(Stil_Unterstrichen);
        if (!ok) return false;
        if (rec_.Dr_F.Pos.YO <= vorher) {
            // A new page: still empty when the break came after the line, else the wrapped
            // rest of the line already stands on it.
            seite_begonnen_ = false;
            // When the new page is still empty, its header waits for the next call, so a break
            // after the last line leaves no page with only a header.
            if (rec_.Dr_F.Pos.YO != rec_.Dr_F.Log.YO) seitenanfang();
        }
        return true;
    }

    void tabs(const QStringList& codes) { Tabs_setzen(rec_, codes); }

    // The rule and the title of a block at the stop "M87", the first block without a gap above.
    bool block(const QString& titel, const QStringList& stopps, bool erster = false) {
        // Back to the single stop so the rule and title are placed the same way in every block,
        // whatever stops the previous block set.
        tabs({u"M87"_s});
        if (!erster && !zeile({})) return false;
        // The leading empty piece moves the text to the stop; the title is underlined and followed
        // by a blank line.
        if (!zeile(Spalten({{}, QString(79, u'_')})) || !zeile(Spalten({{}, titel}), true) || !zeile({}))
            return false;
        // The block's own stops are set only after the title, so only the block's lines use them.
        tabs(stopps);
        return true;
    }

    // Each list becomes one line, its pieces placed at the block's stops in order; an empty list
    // gives an empty line.
    bool zeilen(const QList<QStringList>& zeilen) {
        for (const QStringList& teile : zeilen)
            if (!zeile(Spalten(teile))) return false;
        return true;
    }

    bool Auswahlkriterien() {
        const Privater_Ausg_Filter_Typ& f = r_.Filter;
        const An_Ab_reise_Rec_Typ& m = f.Mietz;
        const QString ohne = u"nicht verwendet"_s;
        // Without date selection the period and the two date fields show generic texts instead of
        // the unused dates.
        const QString zeitraum =
            m.Select ? Datum_tt_mm_jjjj(m.Zeitr_Datum_A) + u" <--> "_s + Datum_tt_mm_jjjj(m.Zeitr_Datum_B)
                     : u"gesamter Zeitraum"_s;
        return block(u">>>>>>>>>> Auswahlkriterien für diesen Datensatz! <<<<<<<<<<"_s,
                     {u"L048"_s, u"L108"_s, u"L150"_s}, true) &&
               zeilen({
                   {u"Berücksichtigte Ferienwohnungen:"_s, Stat_Fewo_Text(m, listen_),
                    u" Buchungszeiten im Zeitraum: "_s, zeitraum},
                   {u"Verwendete Buchungen: "_s,
                    f.NurLetzteGastbuchung ? u"Nur letzte Buchung des Gastes"_s
                                           : u"Alle Buchungen eines Gastes"_s,
                    u" Berücksichtigte Reisetage: "_s, m.Select ? Stat_Datumsart_Text(m) : ohne},
                   {u"Berücksichtigter Status: "_s, Stat_Status_Text(f.B_Status),
                    u" An- u. Abreisedatenverkn.:"_s, m.Select ? Stat_Verknuepfung_Text(m) : ohne},
                   {},
                   {u"Wertefilter: "_s + Stat_Wertefilter_Text(f.Werte)},
                   {u"Formel:      "_s + f.Formel},
               });
    }

    bool Umsaetze() {
        const Statistik_SummenRec_Typ& s = r_.S;
        if (!block(u">>>>>>>>>> Aktuelle Umsätze <-> akt. Zahlungsstände <<<<<<<<<<"_s,
                   {u"R037"_s, u"L050"_s, u"R088"_s, u"L097"_s, u"L105"_s, u"R145"_s, u"R165"_s, u"R185"_s}))
            return false;
        if (!zeile(Spalten({u"> Buchungen <"_s,
                            u"T-Summen:"_s,
                            {},
                            u"Summen:"_s,
                            u"|"_s,
                            u"Positionen:"_s,
                            u"Summen"_s,
                            u"bezahlt"_s,
                            u"offen"_s}),
                   true))
            return false;
        // Paid and open parts of the three payments, shown under their columns in the
        // Kontrollsumme row.
        const double bezahlt = s.Anz_1_bezahlt + s.Anz_2_bezahlt + s.Rest_bezahlt;
        const double offen = s.Anz_1_offen + s.Anz_2_offen + s.Rest_offen;
        // The control row checks the payments against the total costs.
        if (!zeilen({
                {{}, {}, {}, {}, u"|"_s},
                {u"Teilmiete:"_s, Stat_Geld(s.Teilmiete), u"Gesamtmiete: "_s, Stat_Geld(s.Ges__Miete), u"|"_s,
                 u"Zahlung A: "_s, Stat_Geld(s.Anzahlung__1), Stat_Geld(s.Anz_1_bezahlt),
                 Stat_Geld(s.Anz_1_offen)},
                {u"Diff. 1. Nacht:"_s, Stat_Geld(s.Diff_1te_Nacht), u"Zuschläge: "_s, Stat_Geld(s.Zuschlag),
                 u"|"_s, u"Zahlung B: "_s, Stat_Geld(s.Anzahlung_2), Stat_Geld(s.Anz_2_bezahlt),
                 Stat_Geld(s.Anz_2_offen)},
                {u"Rabatt:"_s, Stat_Geld(s.Rabatt_Eur), u"Kurtaxen: "_s, Stat_Geld(s.Kurtaxe), u"|"_s,
                 u"Restzahlung: "_s, Stat_Geld(s.RestZahlung), Stat_Geld(s.Rest_bezahlt),
                 Stat_Geld(s.Rest_offen)},
                {u"Summe:"_s, Stat_Geld(s.Ges__Miete), u"Gesamtkosten: "_s, Stat_Geld(s.Ges_Kosten), u"|"_s,
                 u"Kontrollsumme: "_s, Stat_Geld(Zahlungssumme(s)), Stat_Geld(bezahlt), Stat_Geld(offen)},
            }))
            return false;
        // Both warnings go into one line; when only the payment warning applies, the line starts
        // with its blanks.
        QString warnung;
        if (Warnung_Spaltensumme(s))
            warnung = u">>Warnung! Spaltensumme = "_s + Stat_Geld(Spaltensumme(s)) + u"  ("_s +
                      Stat_Geld(Spaltensumme(s) - s.Ges_Kosten) + u')';
        // With 0.001, e.g. total costs 1000.00 against payments of 999.9995 differ by 0.0005 and
        // give no warning.
        if (Warnung_Zahlungen(s, 0.001))
            warnung += u"          >> Warnung! Gesamtkosten - Kontrollsumme = "_s +
                       Stat_Geld(s.Ges_Kosten - Zahlungssumme(s));
        // No line at all when neither warning applies.
        return warnung.isEmpty() || zeile(warnung);
    }

    bool Steuern() {
        const Statistik_SummenRec_Typ& s = r_.S;
        const Privater_Ausg_Vorg_Typ& v = r_.Vorg;
        // Net and tax are derived from the gross sums with each rate; the Summe column adds the
        // rent and extras parts.
        const double m_netto = Netto_aus_Brutto(v.Mwst_Satz_Miete, s.Ges__Miete);
        const double m_steuer = Steuer_aus_Brutto(v.Mwst_Satz_Miete, s.Ges__Miete);
        const double z_netto = Netto_aus_Brutto(v.MwSt_Satz_Zuschlag, s.Zuschlag);
        const double z_steuer = Steuer_aus_Brutto(v.MwSt_Satz_Zuschlag, s.Zuschlag);
        return block(u">>>>>>>>>> Mehrwert- bzw. Umsatzsteuerberechnungen <<<<<<<<<<"_s,
                     {u"R50"_s, u"L72"_s, u"R112"_s, u"L140"_s, u"R185"_s}) &&
               zeilen({
                   {u"Aktuelle Steuersätze: "_s,
                    u"Miete: "_s + Stat_Prozent(v.Mwst_Satz_Miete),
                    {},
                    u"Zuschlag: "_s + Stat_Prozent(v.MwSt_Satz_Zuschlag)},
                   {},
                   {u"Gesamtmiete - Netto: "_s, Stat_Geld(m_netto), u"Zuschläge - Netto: "_s,
                    Stat_Geld(z_netto), u"Summe - Netto: "_s, Stat_Geld(m_netto + z_netto)},
                   {u"Gesamtmiete - MwSt: "_s, Stat_Geld(m_steuer), u"Zuschläge - MwSt: "_s,
                    Stat_Geld(z_steuer), u"Summe - MwSt: "_s, Stat_Geld(m_steuer + z_steuer)},
                   {u"Gesamtmiete - Brutto: "_s, Stat_Geld(s.Ges__Miete), u"Zuschläge - Brutto: "_s,
                    Stat_Geld(s.Zuschlag), u"Summe - Brutto: "_s, Stat_Geld(s.Ges__Miete + s.Zuschlag)},
               });
    }

    bool Statistik() {
        const Statistik_SummenRec_Typ& s = r_.S;
        const Privater_Ausg_Service_Typ& sv = r_.Service;
        const Privater_Ausg_FremdenVerk_Typ& fv = r_.FremdenVerk;
        // The rent turnover appears twice: in the statistics column and as the first base of the
        // tourism contribution.
        const QString M = Stat_Geld(s.Ges__Miete);
        // The service VAT is the difference of total service costs and net service costs; the
        // contribution columns show each base and its amount from the tourism record.
        return block(u">>>>>>>> Statistik - Servicekosten (Provision) - Beitrag <<<<<<<<"_s,
                     {u"R38"_s, u"L50"_s, u"R90"_s, u"R110"_s, u"L128"_s, u"R167"_s, u"R185"_s}) &&
               zeilen({
                   {u"Übernachtungen: "_s,
                    QString::number(s.GesNaechte),
                    u"Mietumsatz: "_s,
                    {},
                    M,
                    u"Fremdenverkehrsbeitrag: "_s,
                    {},
                    u"Beitrag:"_s},
                   {u"Vermietungen:"_s, QString::number(s.GesMietungen), u"Service Netto: "_s,
                    u'(' + Stat_Prozent(sv.KostenFuss) + u')', Stat_Geld(sv.Netto), u"Mietumsatz: "_s, M,
                    Stat_Geld(fv.Beitr_Ges_Miete)},
                   {u"Nächte/Vermiet.: "_s, Stat_Zahl(r_.Stat.TageProMietung), u"Service MwSt: "_s,
                    u'(' + Stat_Prozent(r_.Vorg.Allg_MwSt_Satz) + u')',
                    Stat_Geld(fv.ServiceLeistung - sv.Netto), u"Zuschläge: "_s, Stat_Geld(fv.Zulage),
                    Stat_Geld(fv.Beitr_Zulage)},
                   {u"Durchschn. Miete: "_s,
                    Stat_Geld(r_.Stat.StatTagesmiete),
                    u"Summe Servicekosten: "_s,
                    {},
                    Stat_Geld(fv.ServiceLeistung),
                    u"Summe: "_s,
                    Stat_Geld(fv.GesM_plus_Zul),
                    Stat_Geld(fv.Beitr_GesM_plus_Zul)},
                   {{}, {}, u"Anteil an Mietkosten: "_s, {}, Stat_Prozent(sv.Ber_PSatz)},
                   {u"Anzahl Zuschläge: "_s,
                    QString::number(s.Anz_Zuschlaege),
                    u"Ges.Miete-MwSt-Servicekosten: "_s,
                    {},
                    Stat_Geld(r_.Stat.BereinigteMiete),
                    u"Mietservice: "_s,
                    Stat_Geld(fv.ServiceLeistung),
                    Stat_Geld(fv.Beitr_ServiceL)},
               });
    }

    // Eight lines to write on, three empty lines apart.
    bool Bemerkungen() {
        // Built by hand instead of with block because the remarks keep the single stop and get
        // drawn lines instead of stops.
        tabs({u"M87"_s});
        if (!zeile({}) || !zeile(Spalten({{}, QString(79, u'_')})) ||
            !zeile(Spalten({{}, u">>>>>>>>>> Bemerkungen <<<<<<<<<<"_s}), true))
            return false;
        // The vertical resolution of the current printer converts the millimetre positions to
        // pixels.
        const int r = Drucker_aktuell().Aufloesung_y();
        for (int i = 0; i < 8; ++i) {
            for (int leer = 0; leer < 3; ++leer)
                if (!zeile({})) return false;
            // If the blank lines ended in a page break, header and footer are printed first, so
            // the line is drawn on a started page.
            seitenanfang();
            const int y = rec_.Dr_F.Pos.YO;
            // Each line runs from 10 mm to 195 mm at the current y position.
            Linie_ziehen(rec_, Pixel_ganze_mm(10, r), y, Pixel_ganze_mm(195, r), y, 1, 1, 0);
        }
        return true;
    }

    const Privater_Ausg_Rec_Typ& r_;
    const Listen& listen_;
    DruckParameter_Rec rec_;
    KopfFussZeile_Typ kf_;
    bool seite_begonnen_ = false;
};

}  // namespace

bool Statistik_drucken(const Privater_Ausg_Rec_Typ& r, const Drucker_Datei_Rec_Typ& drucker_satz,
                       const Listen& listen) {
    Drucker& d = Drucker_aktuell();
    // Configures the printer from the record for the statistics section, then forces portrait
    // whatever the record says.
    Drucker_setzen(drucker_satz, Abschnitt_Statistik);
    d.Ausrichtung_setzen(Ausrichtung::Hochformat);
    // The columns stand at fixed millimetres; a larger font than 8 points runs them into
    // each other.
    Druckerschrift schrift = d.schrift();
    // Only reduced, never enlarged; a font of 8 points or less stays as it is.
    if (schrift.groesse > Groesste_Schrift) {
        schrift.groesse = Groesste_Schrift;
        d.Schrift_setzen(schrift);
    }
    Statistikdruck druck(r, listen);
    // Header and footer must be set up before any line, since zeile prints them on each new page.
    Seite_mit_Kopf_Fuss_einrichten(druck.seite(), druck.kopf_fuss(), 10, 6, 5, 6);
    // An already open document is used as it is; otherwise a new one named after the program is
    // begun, and a failure leaves ok false so nothing is printed.
    bool ok = d.druckt() || d.Dokument_beginnen(programm);
    // A layout too narrow for the text has already cancelled the job with its warning.
    if (ok) ok = druck.drucken();
    // Runs after failures as well, ending whatever document is open.
    if (d.druckt()) d.Dokument_beenden();
    // Restores the printer start state whatever the outcome.
    Druckerstart_setzen();
    return ok;
}

// Title of the prompt for the information line that is printed under the time stamp.
QString Informationszeile_Titel() { return u"   >>> Optional: Informationszeile <<<"_s; }

// Label of the input field of that prompt.
QString Informationszeile_Frage() { return u" Drucktext: "_s; }

}  // namespace bw
