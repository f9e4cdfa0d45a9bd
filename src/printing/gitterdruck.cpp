/*
 * Prints a screen grid on the current printer, scaled from screen pixels to printer pixels.
 * Gitter_drucken sets the orientation and the page with header and footer, continues a running job
 * or begins one, sizes the font, and hands the grid to Gitterdruck. Gitterdruck::drucken works in
 * bands of rows. Within a band each column starts at the top of the text area and takes rows while
 * they fit; all columns use the same row heights, so they stop at the same row. The row where the
 * last column stopped opens the next band. Pen and font are restored afterwards.
 */
#include "printing/gitterdruck.h"

#include <algorithm>

namespace bw {

namespace {

constexpr Systemfarbe dunkelgrau = 0x333333;

class Gitterdruck {
public:
    // The dpi is kept at 1 or more, so S never divides by zero.
    Gitterdruck(const Druckgitter& g, Druckfelder_Typ& seite, KopfFussZeile_Typ& kf, double skala, int dpi)
        : g_(g), seite_(seite), kf_(kf), skala_(skala), dpi_(std::max(1, dpi)) {}

    void drucken() {
        Seitenrahmen();
        // Without columns, only the first page's frame, header and footer are printed.
        if (g_.spalten() == 0) return;
        int erste = 0;
        while (erste < g_.zeilen()) {
            int naechste = erste;
            int x = seite_.Log.XL;
            for (int s = 0; s < g_.spalten(); ++s) {
                const int breite = S(g_.spaltenbreiten[s]) + 1;
                // The first column of a band is printed even when it is wider than the text area.
                // Example: three 80 mm columns on a 180 mm text area put columns 0 and 1 on one
                // page. Column 2 then goes to a new page behind a repeated column 0, since 80 + 80
                // fits.
                if (s > 0 && x + breite > seite_.Log.XR) {
                    Neue_Seite();
                    x = seite_.Log.XL;
                    // Column 0 again in front, unless the column does not even fit beside it.
                    const int breite_0 = S(g_.spaltenbreiten[0]) + 1;
                    if (x + breite_0 + breite <= seite_.Log.XR) {
                        Spalte(0, x, erste);
                        x += breite_0;
                    }
                }
                naechste = Spalte(s, x, erste);
                x += breite;
            }
            erste = naechste;
            if (erste < g_.zeilen()) Neue_Seite();
        }
    }

private:
    // Converts screen pixels to printer pixels: 100 px at 96 dpi on a 600 dpi printer at scale 1
    // gives 625.
    int S(int a) const { return Runden(a * Drucker_aktuell().Aufloesung_x() / double(dpi_) * skala_); }

    int Zeilenhoehe(int z) const {
        // Rows without a height of their own take the first row's height, or 24 when the list is
        // empty.
        return S(z < g_.zeilenhoehen.size() ? g_.zeilenhoehen[z] : g_.zeilenhoehen.value(0, 24)) + 1;
    }

    void Neue_Seite() {
        Drucker_aktuell().Neue_Seite();
        Seitenrahmen();
    }

    void Seitenrahmen() {
        Drucker& d = Drucker_aktuell();
        if (kf_.Kopf.vorhanden) Seitenkopf_drucken(seite_.Log, kf_.Kopf);
        if (kf_.Fuss.vorhanden) Seitenfuss_drucken(seite_.Log, kf_.Fuss);
        const Druckerstift vorher = d.stift();
        d.Stift_setzen({1, vorher.farbe});
        // The frame runs around the Max area, one pixel wide, in the pen's current colour; the
        // previous pen is set again afterwards.
        d.Rechteck(QRect(QPoint(seite_.Max.XL, seite_.Max.YO), QPoint(seite_.Max.XR - 1, seite_.Max.YU - 1)));
        d.Stift_setzen(vorher);
    }

    // Prints the cells of column s from row `erste` down while they fit; the first row not printed.
    int Spalte(int s, int x, int erste) {
        Drucker& d = Drucker_aktuell();
        const int breite = S(g_.spaltenbreiten[s]) + 1;
        const int rand_x = S(3);
        const int rand_y = S(1);
        int y = seite_.Log.YO;
        int z = erste;
        for (; z < g_.zeilen(); ++z) {
            const int hoehe = Zeilenhoehe(z);
            // At least one row per band, however tall.
            if (z > erste && y + hoehe > seite_.Log.YU) break;
            const QRect zelle(x, y, breite, hoehe);
            const bool fix = z < g_.fixe_zeilen || s < g_.fixe_spalten;
            d.Flaeche(zelle, fix ? g_.fixfarbe : g_.farbe);
            if (g_.linienbreite > 0) {
                // This pen stays set after the cell, so it serves the following cells until
                // Gitter_drucken restores the pen.
                d.Stift_setzen({g_.linienbreite, dunkelgrau});
                d.Rechteck(zelle);
            }
            // A row with fewer pieces than s gives an empty text, and the cell gets only its fill
            // and line.
            const QString text = g_.zellen[z].value(s);
            if (!text.isEmpty()) {
                const QRect bereich = zelle.adjusted(rand_x, rand_y, -rand_x, -rand_y);
                // Centres the text vertically. Example: in a 40-pixel area, 30-pixel text starts 5
                // pixels below the top.
                const int ty = bereich.top() + (bereich.height() - d.Texthoehe(text)) / 2;
                d.Text_im_Rechteck(bereich, bereich.left(), ty, text);
            }
            y += hoehe;
        }
        return z;
    }

    const Druckgitter& g_;
    Druckfelder_Typ& seite_;
    KopfFussZeile_Typ& kf_;
    double skala_;
    int dpi_;
};

}  // namespace

bool Gitter_drucken(const Druckgitter& gitter, Druckfelder_Typ& seite, KopfFussZeile_Typ& kf,
                    const Seitenraender& raender, bool hochformat, double skala, int bildschirm_dpi) {
    // The negated comparison also turns back NaN.
    if (!(skala > 0)) return false;
    Drucker& d = Drucker_aktuell();
    d.Ausrichtung_setzen(hochformat ? Ausrichtung::Hochformat : Ausrichtung::Querformat);
    Seite_mit_Kopf_Fuss_einrichten(seite, kf, raender.links, raender.oben, raender.rechts, raender.unten);
    // A job that is already printing is continued; otherwise a new document is begun, and failing
    // that the grid is not printed.
    if (!d.druckt() && !d.Dokument_beginnen(QStringLiteral("Programm: Vermietung u. Verwaltung")))
        return false;

    const CanvasFont_Typ schrift_vorher = Schrift_sichern();
    const Druckerstift stift_vorher = d.stift();
    Druckerschrift s = gitter.schrift;
    // The screen size is divided by dpi/100 and multiplied by the scale, with a minimum of 1.
    // Example: size 10 at 120 dpi and scale 2 gives 10 / 1.2 * 2 ≈ 16.7 before Runden.
    s.groesse = std::max(1, Runden(gitter.schrift.groesse / (std::max(1, bildschirm_dpi) / 100.0) * skala));
    d.Schrift_setzen(s);
    d.Stift_setzen({1, dunkelgrau});
    Gitterdruck(gitter, seite, kf, skala, bildschirm_dpi).drucken();
    d.Dokument_beenden();
    d.Stift_setzen(stift_vorher);
    Schrift_zurueck(schrift_vorher);
    return true;
}

}  // namespace bw
