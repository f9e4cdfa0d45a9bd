/*
 * Prints the address list on the current printer through one label routine. Letters and envelopes
 * become a layout of one label per page built by Briefgeometrie, so both public entry points and
 * Brief_usw_Drucken end in Etiketten_drucken. That routine filters the rows and asks Etikettenplan
 * for the label rectangles. It starts a document when none is running, draws the optional frames
 * and the lines from Etikettzeilen, and restores the saved font at the end.
 */
#include "printing/adressdruck.h"

#include <QList>
#include <QPoint>
#include <QSet>

#include "platform/drucker.h"
#include "platform/meldungen.h"
#include "printing/zeilendrucker.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// A closed line through the corners, black, solid, width 1; the pen is restored afterwards.
void Rahmen(Drucker& d, int x1, int y1, int x2, int y2) {
    const Druckerstift alt = d.stift();
    d.Stift_setzen({1, 0});
    // Right and bottom corners are pulled in by one pixel, so a frame given the full page width
    // and height still lies on the page.
    d.Linienzug({QPoint(x1, y1), QPoint(x2 - 1, y1), QPoint(x2 - 1, y2 - 1), QPoint(x1, y2 - 1)});
    d.Stift_setzen(alt);
}

// The lines of one address from the text start downwards; an empty line takes no room.
void Adresse_drucken(Drucker& d, const Adr__MassAngaben_Rec_Typ& v, const QString& trenner,
                     const Adresszeile& zeile, int x, int y) {
    for (const Etikettzeile& z : Etikettzeilen(v, zeile, trenner)) {
        Schrift_Groesse_setzen(z.punkte);
        Schrift_normal();
        if (z.kursiv) Schrift_Stil_dazu(Stil_Kursiv);
        if (z.fett) Schrift_Stil_dazu(Stil_Fett);
        d.Text_ausgeben(x, y, z.text);
        // Each line moves down by its own height scaled by the line factor in percent: with the
        // default 110 and a text 40 pixels high, the next line starts 44 pixels lower.
        y += Runden(v.Schrift.ZeilenFaktor / 100.0 * d.Texthoehe(z.text));
    }
}

bool Etiketten_drucken(bool rahmen, const QString& trenner, const Adressenliste& alle,
                       const Adr__MassAngaben_Rec_Typ& v) {
    const Adressenliste adressen = Etikettenadressen(alle, Ein_Etikett_je_Gast(v.Schalter));
    Drucker& d = Drucker_aktuell();
    const int dpi = d.Aufloesung_y();
    const QSize seite = d.Seitengroesse();
    const std::vector<Etikettenplatz> plan =
        Etikettenplan(v.Etik, dpi, seite.width(), seite.height(), static_cast<int>(adressen.size()));
    // Only counts of 0 across or down give an empty plan; zero addresses still give one page of
    // blank labels, and that page is printed.
    if (plan.empty()) {
        Warn_Meldung(u"Es gibt keine Etiketten: die Anzahl quer oder abwärts ist 0!"_s,
                     u"Bitte in der Druckgestaltung ändern."_s);
        return false;
    }
    const CanvasFont_Typ schrift = Schrift_sichern();
    // A job already running is reused; when starting a new one fails, nothing has changed yet, so
    // the saved font needs no restoring.
    if (!d.druckt() && !d.Dokument_beginnen(u"Programm: Vermietung u. Verwaltung"_s)) return false;
    // The text offset inside each label, converted with the printer's vertical resolution like the
    // whole plan.
    const int dx = Pixel_mm(v.Etik.Delta_X, dpi), dy = Pixel_mm(v.Etik.Delta_Y, dpi);
    int seite_nr = -1;
    for (const Etikettenplatz& e : plan) {
        // The plan is ordered by page, so a page break is issued only when the page number changes
        // and never before the first page.
        if (e.seite != seite_nr) {
            if (seite_nr >= 0) d.Neue_Seite();
            seite_nr = e.seite;
            if (rahmen) Rahmen(d, 0, 0, seite.width(), seite.height());
        }
        if (rahmen) Rahmen(d, e.x, e.y, e.x + e.breite, e.y + e.hoehe);
        // Labels before the start number carry row numbers of 0 or less, and labels past the last
        // address carry larger ones; both stay blank apart from their frame.
        if (e.zeile >= 1 && e.zeile <= static_cast<int>(adressen.size()))
            Adresse_drucken(d, v, trenner, adressen[static_cast<std::size_t>(e.zeile - 1)], e.x + dx,
                            e.y + dy);
    }
    d.Dokument_beenden();
    Schrift_zurueck(schrift);
    return true;
}

}  // namespace

// Keeps the first occurrence of each nonzero key: keys 5, 0, 5, 7, 0 give 5, 0, 7, 0.
Adressenliste Etikettenadressen(const Adressenliste& liste, bool ein_je_gast) {
    if (!ein_je_gast) return liste;
    Adressenliste aus;
    QSet<qint32> gesehen;
    for (const Adresszeile& z : liste) {
        if (z.gast_key != 0) {
            if (gesehen.contains(z.gast_key)) continue;
            gesehen.insert(z.gast_key);
        }
        aus.push_back(z);
    }
    return aus;
}

void Init_Adressen_Druck_Record(Adressen_Druck_Rec_Typ& AdressenRec) {
    AdressenRec.Fehler = {};
    Adressen_Standardwerte(AdressenRec.AdrAng);
}

bool Adressenlabel_Drucken_ohne_Etikettenrahmen(const QString& AnrTitel_Trenner,
                                                const Adressenliste& StrGrid_Adr,
                                                const Adressen_Druck_Rec_Typ& AdrDruckRec) {
    // With the multi-address switch off, the one-per-sheet path is taken instead of the label
    // layout.
    if (!AdrDruckRec.AdrAng.Schalter.RB_mehrere_Adr_ausg)
        return Brief_usw_Drucken(false, AnrTitel_Trenner, StrGrid_Adr, AdrDruckRec);
    return Etiketten_drucken(false, AnrTitel_Trenner, StrGrid_Adr, AdrDruckRec.AdrAng);
}

bool TestDruck_Adressenfelder_mit_Etikettenrahmen(const QString& AnrTitel_Trenner,
                                                  const Adressenliste& StrGrid_Adr,
                                                  const Adressen_Druck_Rec_Typ& AdrDruckRec) {
    if (!AdrDruckRec.AdrAng.Schalter.RB_mehrere_Adr_ausg)
        return Brief_usw_Drucken(true, AnrTitel_Trenner, StrGrid_Adr, AdrDruckRec);
    return Etiketten_drucken(true, AnrTitel_Trenner, StrGrid_Adr, AdrDruckRec.AdrAng);
}

bool Brief_usw_Drucken(bool TestDruck, const QString& AnrTitel_Trenner, const Adressenliste& StrGrid_Adr,
                       const Adressen_Druck_Rec_Typ& AdrDruckRec) {
    // A copy, so the caller's label geometry stays untouched; switches, font sizes and texts carry
    // over, including one label per guest.
    Adr__MassAngaben_Rec_Typ v = AdrDruckRec.AdrAng;
    // Briefgeometrie zeroes the text offset, so the first line starts exactly at the envelope
    // start point.
    v.Etik = Briefgeometrie(v);
    return Etiketten_drucken(TestDruck, AnrTitel_Trenner, StrGrid_Adr, v);
}

}  // namespace bw
