/*
 * Builds a guest's record card as plain texts and prints it with the line printer.
 * Karteikarte_bilden reads the guest record and the mask's texts by control name into
 * Karteikarte_Texte; a name missing from the map yields an empty text. Karteikarte_drucken puts
 * the printer into its start state and sets portrait. It begins the job, sets up the page record
 * with footer and frame, and lets Kartendruck print the blocks in a fixed order, separated by
 * rules. All of Kartendruck's calls share one DruckParameter_Rec. Its methods often read the print
 * position, print, and set the position back, so two texts share one line or two columns run side
 * by side.
 */
#include "printing/karteikarte.h"

#include <QDateTime>

#include "platform/uhr.h"
#include "printing/druckereinstellungen.h"
#include "printing/zeilendrucker.h"
#include "text/anreden.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Formats a stored timestamp as date, " ~ ", then time.
QString Zeitpunkt(double wert) { return Datum_tt_mm_jjjj(wert) + u" ~ "_s + Zeit_hh_nn_ss(wert); }

// Short texts of the record format: the first part with its blanks cut, then the whole.
QString Kurz_verbinden(const QString& a, int a_max, const QString& b, int max) {
    // Example: street "Lindenweg" plus two blanks is 11 characters, under 32, so adding number
    // "12" gives "Lindenweg  12". A 40-character street is cut to 32 first, which leaves 5
    // characters of the whole 37 for the number.
    return (a.left(a_max) + b).left(max);
}

bool Zahl_nicht_null(const QString& text) {
    // Empty and blank-only texts count as zero, so person groups with no entry are left off the
    // card.
    QString t = Ohne_Blanks(text);
    return !t.isEmpty() && Text_als_Ganzzahl(t) != 0;
}

// Starts with a separator before the first piece. Example: {"Name:", "Müller"} becomes separator,
// "Name:", separator, "Müller".
QString Zeile(const QStringList& teile) { return Spaltentrenner + teile.join(Spaltentrenner); }

// Lays the card out on its own page record.
class Kartendruck {
public:
    explicit Kartendruck(const Karteikarte_Texte& k) : k_(k) {}

    void drucken() {
        Stammdaten();
        Anschrift();
        Trenner();
        Buchungsdaten();
        Trenner();
        Zahlungen();
        Trenner();
        Notizen();
    }

    // Public, because Karteikarte_drucken sets up the page, footer and tabs on it before drucken
    // runs.
    DruckParameter_Rec rec;

private:
    // Converts millimetres to printer pixels with the vertical resolution; x adds the result to
    // the text area's left edge.
    int mm(double m) const { return Pixel_mm(m, Drucker_aktuell().Aufloesung_y()); }
    int x(double m) const { return rec.Dr_F.Log.XL + mm(m); }
    int y() const { return rec.Dr_F.Pos.YO; }
    void z(const QString& text, QChar modus = u'T') { Zeile_drucken(rec, modus, text); }
    void tabs(const QStringList& codes) { Tabs_setzen(rec, codes); }

    // A rule that leaves the print position where it was, so the next line follows the block.
    void Regel(double x1, int y1, double x2, int y2, int breite) {
        const quint32 p = Position_lesen(rec);
        Linie_ziehen(rec, x(x1), y1, x(x2), y2, breite, 1, 0);
        Position_setzen(rec, p);
    }

    // An empty line, then a separator rule below it.
    void Trenner() {
        z({}, u' ');
        Trennlinie(rec, 3, 50);
    }

    void Stammdaten() {
        tabs({u"L005"_s, u"R175"_s});
        const CanvasFont_Typ f = Schrift_sichern();
        Schrift_Groesse_setzen(2);
        z({});
        // Remembers the heading's line, so the change dates can be printed on the same line after
        // the heading.
        const quint32 p = Position_lesen(rec);
        Schrift_Stil_dazu(Stil_Fett);
        Schrift_Stil_dazu(Stil_Kursiv);
        Schrift_Stil_dazu(Stil_Unterstrichen);
        Schrift_Groesse_setzen(12);
        z(Zeile({u"* * Stammdaten * *"_s}));
        Schrift_zurueck(f);
        Schrift_Groesse_setzen(7);
        // Back to the heading's line: the dates go to the right-aligned stop at 175 mm in size 7,
        // beside the heading.
        Position_setzen(rec, p);
        z(Zeile({QString(), k_.aenderungen}));
        z({});
        z({});
        Schrift_zurueck(f);
    }

    void Anschrift() {
        const int oben = y();
        for (const Kartenzeile& l : k_.anschrift) {
            tabs(l.stops);
            z(Zeile(l.teile));
        }
        // Vertical rule at 90 mm between the two address columns (stops R085 and L095), as tall as
        // the printed lines.
        Regel(90, oben, 90, y(), 2);
    }

    void Buchungsdaten() {
        const CanvasFont_Typ f = Schrift_sichern();
        const quint32 p = Position_lesen(rec);
        tabs({u"L005"_s, u"R175"_s});
        Schrift_Stil_dazu(Stil_Kursiv);
        Schrift_Stil_dazu(Stil_Unterstrichen);
        z(Zeile({u"Buchungsdaten"_s}));
        z({});
        Schrift_Stil_weg(Stil_Kursiv);
        Schrift_Stil_weg(Stil_Unterstrichen);
        // The apartment text goes on the heading's line, bold, at the right stop.
        Position_setzen(rec, p);
        Schrift_Stil_dazu(Stil_Fett);
        z(Zeile({QString(), k_.ferienwohnung}));
        Schrift_zurueck(f);
        z({});

        const int oben = y();
        for (const Kartenzeile& l : k_.buchung) {
            tabs(l.stops);
            z(Zeile(l.teile));
        }
        // Rules at 60 and 120 mm separate the three label and value pairs (stops R055/L065 and
        // R115/L125).
        Regel(60, oben, 60, y(), 2);
        Regel(120, oben, 120, y(), 2);

        tabs({u"L005"_s, u"L030"_s, u"R175"_s});
        z({}, u' ');
        z(Zeile({k_.personen, QString(), k_.rechnung}));
        z(Zeile({k_.bemerkung}));
        Schrift_zurueck(f);
    }

    void Zahlungen() {
        const CanvasFont_Typ f = Schrift_sichern();
        const int a = y();
        tabs({u"L5"_s, u"L100"_s});
        Schrift_Stil_dazu(Stil_Kursiv);
        Schrift_Stil_dazu(Stil_Unterstrichen);
        z(Zeile({u"Zahlungsübersicht"_s, u"Buchungsabschnitte"_s}));
        z({});
        Schrift_zurueck(f);

        // Payments on the left and booking sections on the right both start at position b, so the
        // two tables run side by side.
        const quint32 b = Position_lesen(rec);
        const int yb = y();
        int yc = yb;
        for (size_t i = 0; i < k_.zahlungen.size(); ++i) {
            tabs(k_.zahlungen[i].stops);
            z(Zeile(k_.zahlungen[i].teile));
            // yc is the bottom of the header row and carries the rule under both headers.
            if (i == 0) yc = y();
        }
        const quint32 f_pos = Position_lesen(rec);
        const int yf = y();

        Position_setzen(rec, b);
        int yd = yb;
        for (size_t i = 0; i < k_.abschnitte.size(); ++i) {
            // yd is the top of the last section line, the sum line. The short thick rules at 384
            // mark the sums there.
            if (i + 1 == k_.abschnitte.size()) yd = y();
            tabs(k_.abschnitte[i].stops);
            z(Zeile(k_.abschnitte[i].teile));
        }
        const quint32 e_pos = Position_lesen(rec);
        const int ye = y();

        Regel(5, yc, 90, yc, 4);
        // Vertical rules just right of the right-aligned stops R50, R70 and R90 of the payment
        // table.
        for (double sx : {51.0, 71.0, 91.0}) Regel(sx, yb, sx, yf, 2);
        Regel(100, yc, 175, yc, 4);
        for (double sx : {142.0, 157.0}) Regel(sx, yb, sx, yd, 2);
        for (auto [x1, x2] : {std::pair{100.0, 125.0}, {135.0, 140.0}, {160.0, 175.0}})
            Regel(x1, yd, x2, yd, 8);

        // Continues below whichever table ended lower. Example: 4 payment lines against 7 section
        // lines ends at the sections' end position.
        Position_setzen(rec, ye < yf ? f_pos : e_pos);
        // The divider at 95 mm runs from the block heading down to that end.
        Regel(95, a, 95, y(), 2);
        Schrift_zurueck(f);
    }

    void Notizen() {
        const CanvasFont_Typ f = Schrift_sichern();
        const quint32 p = Position_lesen(rec);
        tabs({u"L05"_s, u"L25"_s, u"R175"_s});
        Schrift_Stil_dazu(Stil_Kursiv);
        Schrift_Stil_dazu(Stil_Unterstrichen);
        Schrift_Groesse_setzen(10);
        z(Zeile({u"Notizen:"_s}), u' ');
        Schrift_Stil_weg(Stil_Unterstrichen);
        // The notes go on the heading's line, in blue, size 8. They are printed only when one of
        // them is non-empty.
        Position_setzen(rec, p);
        Schrift_Farbe_setzen(0x0000FF);
        Schrift_Groesse_setzen(8);
        if (!k_.zahlungsnotiz.isEmpty() || !k_.kostennotiz.isEmpty())
            z(Zeile({QString(), k_.zahlungsnotiz, k_.kostennotiz}));
        Schrift_zurueck(f);
    }

    const Karteikarte_Texte& k_;
};

}  // namespace

bool Karteikarte_drucken(const Karteikarte_Texte& karte) {
    Drucker& d = Drucker_aktuell();
    // Starts from the printer's start state, whatever an earlier printout left set.
    Druckerstart_setzen();
    const QDateTime jetzt = Jetzt_Zeit();
    // The issue time, shown in the footer.
    const QString ausgabe =
        jetzt.date().toString(u"dd.MM.yyyy"_s) + u" ~ "_s + jetzt.time().toString(u"hh:mm:ss"_s);
    const Ausrichtung vorher = d.ausrichtung();
    d.Ausrichtung_setzen(Ausrichtung::Hochformat);
    // If the job cannot begin, the earlier orientation is set again before false is returned.
    if (!d.druckt() && !d.Dokument_beginnen(u"Karteikarte"_s)) {
        d.Ausrichtung_setzen(vorher);
        return false;
    }
    Kartendruck druck(karte);
    DruckParameter_Rec& rec = druck.rec;
    // Tabs and font are saved before the card changes them and restored after it is printed.
    Tabs_sichern(rec);
    const CanvasFont_Typ schrift = Schrift_sichern();
    Schrift_Groesse_setzen(10);
    // The footer keeps 4 mm below the text area: the text-area frame runs 2 mm below it.
    Druckseite_einrichten(rec, 200, 40, 1550, 35, 50);
    Fusszeile_setzen(rec, false, u' ', 0, u"Ausg.: "_s + ausgabe, {}, u"Belegwerk  Vers. 5.6.06 (Beta)"_s);
    // Draws the frame around the text area set up just before.
    Rahmen_zeichnen(rec.Dr_F.Log, 1, 0, 0, 6);
    druck.drucken();
    Tabs_zurueck(rec);
    Schrift_zurueck(schrift);
    // A layout too narrow for the text has already cancelled the job with its warning.
    if (d.druckt()) d.Dokument_beenden();
    d.Ausrichtung_setzen(vorher);
    return true;
}

QString Karten_Anrede(const KundenDaten_Typ& gast) {
    // Example: Anrede "Herr", title "Dr.", no letter salutation gives "Herr / Dr."; with neither
    // title nor salutation, only "Herr".
    const QString titel = Titel_Text(gast.Adr.Titel), brief = BriefAnrede_Text(gast.Adr.BriefAnrede);
    QString aus = Anrede_Text(gast.Adr.Anrede);
    if (!titel.isEmpty() || !brief.isEmpty()) aus += u" / "_s + titel;
    if (!brief.isEmpty()) aus += u"/"_s + brief;
    return aus;
}

Karteikarte_Texte Karteikarte_bilden(const KundenDaten_Typ& gast, int buchung, const QString& haus,
                                     const QString& fewo, const Maskentexte& t, bool rot_kontrollsumme) {
    const AnschriftenRec_Gast_Typ& a = gast.Adr;
    Karteikarte_Texte k;
    k.aenderungen = u"Erstspeicherung: "_s + Zeitpunkt(gast.Erzeugung) + u"    Letzte Änderung: "_s +
                    Zeitpunkt(gast.Aenderung);

    const QStringList stops_anschrift = {u"L005"_s, u"R085"_s, u"L095"_s, u"R175"_s};
    const auto anschrift = [&](QStringList teile) { k.anschrift.push_back({stops_anschrift, teile}); };
    anschrift({u"Anrede/Titel/Brief:"_s, Karten_Anrede(gast), u"Telefon:"_s, a.Telefon.text()});
    anschrift({u"Name:"_s, a.Name.text(), u"E-Mail:"_s, a.Mail.text()});
    anschrift({u"VorName:"_s, a.Vorname.text(), u"Mail-Bemerk.:"_s,
               a.Mail_unerw ? u"Mailversand ist nicht erwünscht!"_s : u"keine"_s});
    anschrift({u"Straße:"_s, Kurz_verbinden(a.Strasse.text() + u"  "_s, 32, a.Nr.text(), 37), u"Name (2):"_s,
               t.value(u"Edit_K_Name_2"_s)});
    anschrift({u"Wohnort:"_s, Kurz_verbinden(a.PLZ.text() + u"  "_s, 12, a.Ort.text(), 42), u"Vorname (2):"_s,
               t.value(u"Edit_K_Vorn_2"_s)});

    // Each step truncates the text built so far: the house name can take the text up to 52
    // characters, " - " keeps it within 55, and the apartment name fills up to 90.
    k.ferienwohnung = (u"Ferienwohnung: "_s + haus).left(52);
    k.ferienwohnung = (k.ferienwohnung + u" - "_s).left(55);
    k.ferienwohnung = (k.ferienwohnung + fewo).left(90);

    const QStringList stops_buchung = {u"L005"_s, u"R055"_s, u"L065"_s, u"R115"_s,
                                       u"L125"_s, u"R155"_s, u"R175"_s};
    const auto zeile = [&](QStringList teile) { k.buchung.push_back({stops_buchung, teile}); };
    // Only booking numbers 1 to 30 are looked up; any other gives status -1 to Status_Name.
    const int status = buchung >= 1 && buchung <= 30 ? Buchung(gast, buchung).BStatus : -1;
    zeile({u"LfdNr.:"_s, QString::number(buchung), u"Rabatt:"_s, t.value(u"Edit_K_tats_Rabatt"_s),
           u"Brutto:"_s, QString(), t.value(u"Label_Brutto_Summe"_s)});
    zeile({u"Anreise:"_s, t.value(u"Edit_K_An_Reise"_s), u"Gesamtmiete:"_s,
           t.value(u"Edit_K_GesMiete_incl_Rabatt"_s), u"MwSt:"_s, t.value(u"Label_MwStSatz_Miete"_s),
           t.value(u"Label_MwSt_Miete"_s)});
    zeile({u"Abreise:"_s, t.value(u"Edit_K_Ab_Reise"_s), u"Sonderkosten:"_s, t.value(u"Edit_K_Nebenkosten"_s),
           u"MwSt:"_s, t.value(u"Label_MwStSatz_Zuschl"_s), t.value(u"Label_MwSt_Zuschlag"_s)});
    zeile({u"Nächte:"_s, t.value(u"Label_Anz_Naechte"_s), u"Kurbeitrag:"_s, t.value(u"Edit_K_Kurtaxe"_s),
           u"Summe MwSt:"_s, QString(), t.value(u"Label_MwSt_Summe"_s)});
    zeile({u"Status:"_s, Status_Name(status), u"Gesamtkosten"_s, t.value(u"Edit_K_Gesamtkosten"_s),
           u"Netto:"_s, QString(), t.value(u"Label_Netto_Summe"_s)});

    k.personen = u"Personen:"_s;
    const std::pair<const char16_t*, const char16_t*> gruppen[] = {
        {u"   Erw.: ", u"Ed_AnzKurbGr_A_Erw"},     {u"   Kinder: ", u"Ed_AnzKurbGr_B_Kind"},
        {u"   Gruppe C: ", u"Ed_AnzKurbGr_C_Erm"}, {u"   Gruppe D: ", u"Ed_AnzKurbGr_D"},
        {u"   Gruppe E: ", u"Ed_AnzKurbGr_E"},     {u"   Gruppe F: ", u"Ed_AnzKurbGr_F"},
        {u"   Gruppe G: ", u"Ed_AnzKurbGr_G"}};
    for (const auto& [beschriftung, feld] : gruppen) {
        const QString wert = t.value(QString::fromUtf16(feld));
        // Example: Erw. "2" and Kinder "0" give "Personen:   Erw.: 2".
        if (Zahl_nicht_null(wert)) k.personen += QString::fromUtf16(beschriftung) + wert;
    }
    k.rechnung = u"Rechnung: "_s + t.value(u"Edit_ReNr_Gast"_s);
    // The invoice date follows after ";  " only when the mask shows one.
    if (!t.value(u"Edit_ReNr_Datum_Gast"_s).isEmpty())
        k.rechnung += u";  "_s + t.value(u"Edit_ReNr_Datum_Gast"_s);
    const QString bemerkung = t.value(u"Edit_Kurzbemerkung"_s);
    k.bemerkung = u"Bem.: "_s + (bemerkung.isEmpty() ? u"keine"_s : bemerkung);

    const QStringList stops_zahlung = {u"L5"_s, u"R50"_s, u"R70"_s, u"R90"_s};
    k.zahlungen = {
        {stops_zahlung, {u"Zahlung"_s, u"EUR"_s, u"Ziel"_s, u"Eingang"_s}},
        {stops_zahlung,
         {u"Zahlung A:"_s, t.value(u"Edit_K_1_Anz_Miete"_s), t.value(u"Edit_K_Ziel_1_Anz"_s),
          t.value(u"Edit_K_OK_1_Anz"_s)}},
        {stops_zahlung,
         {u"Zahlung B:"_s, t.value(u"Edit_K_2_Anz_Miete"_s), t.value(u"Edit_K_Ziel_2_Anz"_s),
          t.value(u"Edit_K_OK_2_Anz"_s)}},
        {stops_zahlung,
         {u"Restzahlung:"_s, t.value(u"Edit_K_Rest_Miete"_s), t.value(u"Edit_K_Ziel_Rest"_s),
          t.value(u"Edit_K_OK_Rest"_s)}},
    };
    const QStringList stops_saison = {u"L100"_s, u"R140"_s, u"R155"_s, u"R175"_s};
    // Builds a section line from the four labels whose names end in the letter x, for example
    // "Label_Saison_A".
    const auto abschnitt = [&](QChar x) {
        return Kartenzeile{stops_saison,
                           {t.value(u"Label_Saison_"_s + x), t.value(u"Label_Naechte_"_s + x),
                            t.value(u"Label_E_Preis_"_s + x), t.value(u"Label_Preis_"_s + x)}};
    };
    // The first-night difference is shown both as price and as sum.
    const QString diff = t.value(u"Label_Diff_1te_Nacht"_s);
    k.abschnitte = {{stops_saison, {u"Saisonzeit"_s, u"Nächte"_s, u"Preis"_s, u"Summe"_s}},
                    abschnitt(u'A'),
                    {stops_saison, {u"Differenz 1. Nacht"_s, QString(), diff, diff}},
                    abschnitt(u'B'),
                    abschnitt(u'C'),
                    abschnitt(u'D'),
                    {stops_saison,
                     {u"Summe Miete:"_s, t.value(u"Label_Naechte_Ges"_s), QString(),
                      t.value(u"Label_Ber_SummeMiete"_s)}}};

    const QString kostenfehler = t.value(u"Label_FehlerKostenAufteilung"_s);
    // The cost note is built only when the mask shows a cost-split error, prefixed by the general
    // error label.
    if (!kostenfehler.isEmpty()) k.kostennotiz = t.value(u"Label_Fehler"_s) + u"   "_s + kostenfehler;
    if (rot_kontrollsumme)
        k.zahlungsnotiz = u"Fehler-Zahlungsübers.: Kontrollsumme = "_s + t.value(u"Label_KontrSumme_A"_s) +
                          u"   "_s + t.value(u"Label_KontrSumme_B"_s);
    return k;
}

}  // namespace bw
