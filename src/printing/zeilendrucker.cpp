/*
 * Implements the line printer. It draws on D(), the current printer, and converts every length,
 * horizontal ones included, with that printer's vertical resolution. A simple job runs
 * Druckbeginn, which lays out the standard page on the static record from Druck_Param. Calls to
 * Zeile_drucken or Text_drucken then advance Dr_F.Pos and break pages, and Druckende or
 * Druckabbruch finishes the job, both switching the footer off. Frames, the line footer and the
 * header are drawn whenever the print position sits exactly at the top of the text area. The font
 * helpers change one attribute of the current printer font; the drawing helpers save and restore
 * font or pen around their work.
 */
#include "printing/zeilendrucker.h"

#include <algorithm>
#include <cmath>

#include "platform/meldungen.h"

namespace bw {

namespace {

Drucker& D() { return Drucker_aktuell(); }
int r() { return D().Aufloesung_y(); }
// Tenths of a millimetre to pixels. At 300 dpi, px10(20) = Runden(118.11 × 0.2) = Runden(23.62) =
// 24 pixels.
int px10(int zehntel) { return Pixel_zehntelmm(zehntel, r()); }

// Left edge that centres a text of width breite in log. Example: XL 100, XR 1100, breite 300 gives
// 100 + 500 − 150 = 450.
int Mitte(const Rectangle_Typ& log, int breite) {
    return log.XL + Runden((log.XR - log.XL) / 2.0) - Runden(breite / 2.0);
}

// The page number behind the text whose letter it names; each use counts the number on.
QString Mit_Nummer(const QString& text, QChar art, Fusszeile_Typ& fuss) {
    // Only the footer text whose letter matches Page_NrArt_LMR gets the number, so one footer draw
    // advances PageNr once. Example: PageNr 3, art 'M', "Seite " gives "Seite 3" and leaves PageNr
    // at 4.
    if (fuss.PageNr <= 0 || fuss.Page_NrArt_LMR != art) return text;
    return text + QString::number(fuss.PageNr++);
}

// Starts from the current printer font, so any attribute other than these four keeps its value.
Druckerschrift Schrift_aus(const QString& name, int groesse, Systemfarbe farbe, quint8 stil) {
    Druckerschrift s = D().schrift();
    s.name = name;
    s.groesse = groesse;
    s.farbe = farbe;
    s.stil = stil;
    return s;
}

// Draws below the text area at Log.YU + RandDelta, always in Arial 8 with colour 0 and no style,
// ignoring the footer's own font fields.
void Zeilenfuss_drucken(DruckParameter_Rec& rec) {
    const CanvasFont_Typ vorher = Schrift_sichern();
    D().Schrift_setzen(Schrift_aus(QStringLiteral("Arial"), 8, 0, 0));
    const Rectangle_Typ& log = rec.Dr_F.Log;
    Fusszeile_Typ& fuss = rec.KF_Zeile.Fuss;
    int y = log.YU + rec.Dr_F.RandDelta;
    int x = log.XL;
    if (fuss.mit_Strich) {
        const QString strich(35, u'_');
        D().Text_ausgeben(x, y, strich);
        y += D().Texthoehe(strich);
    }
    const QString links = Mit_Nummer(fuss.Text_links, u'L', fuss);
    if (!links.isEmpty()) D().Text_ausgeben(x, y, links);
    const QString mitte = Mit_Nummer(fuss.Text_Mitte, u'M', fuss);
    if (!mitte.isEmpty()) {
        // Taking the maximum keeps each piece from starting left of the previous piece's start,
        // even when a text is wider than the area.
        x = std::max(x, Mitte(log, D().Textbreite(mitte)));
        D().Text_ausgeben(x, y, mitte);
    }
    const QString rechts = Mit_Nummer(fuss.Text_Rechts, u'R', fuss);
    if (!rechts.isEmpty()) {
        x = std::max(x, log.XR - D().Textbreite(rechts));
        D().Text_ausgeben(x, y, rechts);
    }
    Schrift_zurueck(vorher);
}

// 'B' draws three nested rectangles around Max with pens of 3, 2 and 1 pixels. 'T' draws one
// 1-pixel frame 2 mm outside the text area, and 'D' draws both. Any other letter draws nothing.
void Seitenrahmen(const DruckParameter_Rec& rec, QChar modus) {
    if (modus == u'B' || modus == u'D') Rahmen_zeichnen(rec.Dr_F.Max, 3, 0, 0, 3);
    if (modus == u'T' || modus == u'D') {
        const int rand = px10(20);
        const Rectangle_Typ& log = rec.Dr_F.Log;
        Rahmen_zeichnen({log.XL - rand, log.YO - rand, log.XR + rand, log.YU + rand}, 1, 0, 0, 1);
    }
}

// Length of the first physical line of text and of what the cut drops (the blank at a wrap).
struct Schnitt {
    qsizetype laenge;
    qsizetype weg;
};

// If the whole text fits, it is returned as is. Otherwise the loop measures ever longer prefixes
// to find how many characters fit, then cuts at the last blank within them and drops that blank.
// Example: "ab cd" with room for 4 characters gives passt 4 and a cut {2, 1}, so the line is "ab"
// and "cd" remains. Without a blank, the cut falls hard after passt characters. {0, 0} means not
// even one character fits.
Schnitt Erste_Zeile(const QString& text, int breite) {
    if (D().Textbreite(text) <= breite) return {text.size(), 0};
    qsizetype passt = 0;
    while (passt < text.size() && D().Textbreite(text.left(passt + 1)) <= breite) ++passt;
    const qsizetype blank = text.left(passt).lastIndexOf(u' ');
    if (blank >= 0) return {blank, 1};
    return {passt, 0};
}

// Piece 0 starts at Pos.XL, and pieces 1 to 10 use tab stops 0 to 9. 'R' ends the piece at the
// stop, 'M' centres it on the stop, and anything else starts it there. Stop positions are absolute
// pixels, because Tabs_setzen adds Log.XL.
void Stuecke_drucken(const DruckParameter_Rec& rec, const QString& zeile) {
    const QStringList stuecke = zeile.split(Spaltentrenner);
    int x = rec.Dr_F.Pos.XL;
    const int y = rec.Dr_F.Pos.YO;
    for (qsizetype i = 0; i < stuecke.size(); ++i) {
        const QString& stueck = stuecke[i];
        if (i >= 1 && i <= 10) {
            const Tabstopp_Typ& tab = rec.Tab[static_cast<size_t>(i - 1)];
            int ziel = tab.Position;
            if (tab.Art == u'R')
                ziel -= D().Textbreite(stueck);
            else if (tab.Art == u'M')
                ziel -= D().Textbreite(stueck) / 2;
            // x never moves left of the previous piece's start; an empty piece still moves x to
            // its stop.
            x = std::max(x, ziel);
        }
        if (!stueck.isEmpty()) D().Text_ausgeben(x, y, stueck);
    }
}

// Max comes from the printable area in millimetres, shrunk by 2 pixels. Example at 300 dpi and 200
// mm: px10(2000) = 2362, so XR = 2360. The margins are in tenths of a millimetre.
void Seite_setzen(DruckParameter_Rec& rec, int links, int delta, int unten, int rechts, int oben) {
    const QSize mm = D().Druckbereich_mm();
    Druckfelder_Typ& f = rec.Dr_F;
    f.Max = {0, 0, px10(mm.width() * 10) - 2, px10(mm.height() * 10) - 2};
    f.Log = {px10(links), px10(oben), f.Max.XR - px10(rechts), f.Max.YU - px10(unten)};
    f.RandDelta = px10(delta);
    f.Pos = {f.Log.XL, f.Log.YO, 0, 0};
}

}  // namespace

// std::nearbyint follows the current rounding mode, which by default rounds halves to the even
// integer (25.5 → 26, 24.5 → 24).
int Runden(double x) { return static_cast<int>(std::nearbyint(x)); }

int Pixel_mm(double mm, int aufloesung) { return Runden(aufloesung * mm / 25.4); }

// Example at 300 dpi, 50 tenths (5 mm): Runden(118.11 × 0.5) = Runden(59.06) = 59.
int Pixel_zehntelmm(int zehntel, int aufloesung) { return Runden(aufloesung / 2.54 * (zehntel / 100.0)); }

int Pixel_ganze_mm(int mm, int aufloesung) { return Pixel_zehntelmm(mm * 10, aufloesung); }

// A function-local static, created on the first call. All simple printouts share it, and its tabs,
// layout and footer persist between jobs.
DruckParameter_Rec& Druck_Param() {
    static DruckParameter_Rec rec;
    return rec;
}

bool Druckbeginn(const QString& titel) {
    // A job already running is not restarted, but the standard page layout is reapplied to the
    // global record either way.
    if (!D().druckt() && !D().Dokument_beginnen(titel)) return false;
    Druckseite_Standard(Druck_Param());
    return true;
}

void Druckende() {
    // Texts empty and number 0 make vorhanden false, so a later job does not inherit this job's
    // footer.
    Fusszeile_setzen(Druck_Param(), false, u' ', 0, {}, {}, {});
    if (D().druckt()) D().Dokument_beenden();
}

void Druckabbruch() {
    Fusszeile_setzen(Druck_Param(), false, u' ', 0, {}, {}, {});
    D().Dokument_abbrechen();
}

// Margins in tenths of a millimetre. At 300 dpi, left 250 gives Log.XL = 295, and right 100 places
// Log.XR 118 pixels inside Max.XR.
void Druckseite_Standard(DruckParameter_Rec& rec) { Seite_setzen(rec, 250, 20, 150, 100, 200); }

void Druckseite_einrichten(DruckParameter_Rec& rec, int links, int delta, int unten, int rechts, int oben) {
    Seite_setzen(rec, links, delta, unten, rechts, oben);
}

// Unlike Seite_setzen, Max here is the full page size with no 2-pixel shrink, and margins are
// whole millimetres. Header and footer bands are 1.5 text heights, with half a height rounded.
// Example: h = 51 gives 51 + Runden(25.5) = 77. The footer is measured on "ABCabc".
void Seite_mit_Kopf_Fuss_einrichten(Druckfelder_Typ& seite, const KopfFussZeile_Typ& kf, int links, int oben,
                                    int rechts, int unten) {
    const QSize groesse = D().Seitengroesse();
    const CanvasFont_Typ vorher = Schrift_sichern();
    int kopf = 0;
    if (kf.Kopf.vorhanden) {
        D().Schrift_setzen(
            Schrift_aus(kf.Kopf.FontName, kf.Kopf.TextSize, kf.Kopf.FontColor, kf.Kopf.FontStyle));
        const int h = D().Texthoehe(kf.Kopf.KopfText);
        kopf = h + Runden(h / 2.0);
    }
    int fuss = 0;
    if (kf.Fuss.vorhanden) {
        D().Schrift_setzen(
            Schrift_aus(kf.Fuss.FontName, kf.Fuss.TextSize, kf.Fuss.FontColor, kf.Fuss.FontStyle));
        const int h = D().Texthoehe(QStringLiteral("ABCabc"));
        fuss = h + Runden(h / 2.0);
    }
    // The fonts were switched only for measuring; the caller's font is restored before anything is
    // drawn.
    Schrift_zurueck(vorher);
    seite.Max = {0, 0, groesse.width(), groesse.height()};
    seite.Log = {Pixel_ganze_mm(links, r()), Pixel_ganze_mm(oben, r()) + kopf,
                 groesse.width() - Pixel_ganze_mm(rechts, r()),
                 groesse.height() - Pixel_ganze_mm(unten, r()) - fuss};
    seite.RandDelta = px10(20);
    seite.Pos = {seite.Log.XL, seite.Log.YO, 0, 0};
}

void Seitenkopf_drucken(const Rectangle_Typ& log, const Kopfzeile_Typ& kopf) {
    const CanvasFont_Typ vorher = Schrift_sichern();
    D().Schrift_setzen(Schrift_aus(kopf.FontName, kopf.TextSize, kopf.FontColor, kopf.FontStyle));
    const int breite = D().Textbreite(kopf.KopfText);
    const int y = log.YO - 2 * D().Texthoehe(kopf.KopfText);
    int x = log.XL;
    if (kopf.Pos_LMR == u'M')
        x = Mitte(log, breite);
    else if (kopf.Pos_LMR == u'R')
        x = log.XR - breite;
    D().Text_ausgeben(x, y, kopf.KopfText);
    Schrift_zurueck(vorher);
}

void Seitenfuss_drucken(const Rectangle_Typ& log, Fusszeile_Typ& fuss) {
    const CanvasFont_Typ vorher = Schrift_sichern();
    D().Schrift_setzen(Schrift_aus(fuss.FontName, fuss.TextSize, fuss.FontColor, fuss.FontStyle));
    // Drawing starts at the bottom edge of the text area, in the band
    // Seite_mit_Kopf_Fuss_einrichten reserves below it.
    int y = log.YU;
    if (fuss.mit_Strich) {
        const QString strich(34, u'_');
        D().Text_ausgeben(log.XL, y, strich);
        y += D().Texthoehe(strich);
    }
    const QString links = Mit_Nummer(fuss.Text_links, u'L', fuss);
    if (!links.isEmpty()) D().Text_ausgeben(log.XL, y, links);
    const QString mitte = Mit_Nummer(fuss.Text_Mitte, u'M', fuss);
    if (!mitte.isEmpty()) D().Text_ausgeben(Mitte(log, D().Textbreite(mitte)), y, mitte);
    const QString rechts = Mit_Nummer(fuss.Text_Rechts, u'R', fuss);
    if (!rechts.isEmpty()) D().Text_ausgeben(log.XR - D().Textbreite(rechts), y, rechts);
    Schrift_zurueck(vorher);
}

Kopfzeile_Typ Grauer_Seitenkopf(const QString& text) {
    // Aggregate initialisation follows Kopfzeile_Typ's field order: vorhanden, mit_Strich,
    // KopfText, Pos_LMR, font name, colour, style, size. Reordering those fields changes what this
    // builds.
    return {true,
            true,
            text,
            u'M',
            QStringLiteral("Arial"),
            0x808080,
            Stil_Fett | Stil_Kursiv | Stil_Unterstrichen,
            14};
}

Fusszeile_Typ Grauer_Seitenfuss(const QString& links, const QString& rechts) {
    Fusszeile_Typ f;
    f.vorhanden = true;
    f.mit_Strich = true;
    f.Text_links = links;
    f.Text_Mitte = QStringLiteral("Seite ");
    f.Text_Rechts = rechts;
    // Together with 'M', the middle text reads "Seite 1", then "Seite 2" and so on, one number per
    // Seitenfuss_drucken call.
    f.PageNr = 1;
    f.Page_NrArt_LMR = u'M';
    f.FontName = QStringLiteral("Arial");
    f.FontColor = 0x808080;
    f.FontStyle = 0;
    f.TextSize = 8;
    return f;
}

// Leaves the footer's font fields untouched and only switches the texts, rule and number.
void Fusszeile_setzen(DruckParameter_Rec& rec, bool mit_Strich, QChar art, int nummer, const QString& links,
                      const QString& mitte, const QString& rechts) {
    Fusszeile_Typ& f = rec.KF_Zeile.Fuss;
    f.mit_Strich = mit_Strich;
    f.Text_links = links;
    f.Text_Mitte = mitte;
    f.Text_Rechts = rechts;
    f.PageNr = nummer;
    f.Page_NrArt_LMR = art;
    // The footer is on when any text is non-empty or the number is positive; Druckende's call with
    // empty texts and 0 switches it off.
    f.vorhanden = !links.isEmpty() || !mitte.isEmpty() || !rechts.isEmpty() || nummer > 0;
}

void Tabs_setzen(DruckParameter_Rec& rec, const QStringList& codes) {
    for (size_t i = 0; i < rec.Tab.size(); ++i) {
        Tabstopp_Typ& tab = rec.Tab[i];
        // All ten stops are reset first, so codes missing from the list leave their stops at
        // position 0 and letter 'L'.
        tab = {};
        const QString code =
            static_cast<qsizetype>(i) < codes.size() ? codes[static_cast<qsizetype>(i)] : QString();
        if (code.isEmpty()) continue;
        tab.Art = code[0];
        // A position that is no number counts as 0 mm.
        const int mm = code.mid(1).trimmed().toInt();
        // Same formula as Pixel_ganze_mm, plus the text area's left edge. Example: "R175" at 300
        // dpi gives Runden(118.11 × 17.5) = 2067 + Log.XL. The quint16 cast wraps any value above
        // 65535.
        tab.Position = static_cast<quint16>(Runden(r() / 2.54 * (mm * 10 / 100.0)) + rec.Dr_F.Log.XL);
    }
}

// Only one level of saving: a second Tabs_sichern overwrites the first copy.
void Tabs_sichern(DruckParameter_Rec& rec) { rec.Tab_gesichert = rec.Tab; }

void Tabs_zurueck(DruckParameter_Rec& rec) { rec.Tab = rec.Tab_gesichert; }

quint32 Position_lesen(const DruckParameter_Rec& rec) {
    // Each coordinate keeps its low 16 bits. Example: XL 295, YO 1000 packs to 0x03E80127, and
    // negative values do not come back unchanged.
    return (static_cast<quint32>(rec.Dr_F.Pos.YO & 0xFFFF) << 16) |
           static_cast<quint32>(rec.Dr_F.Pos.XL & 0xFFFF);
}

void Position_setzen(DruckParameter_Rec& rec, quint32 position) {
    rec.Dr_F.Pos.XL = static_cast<int>(position & 0xFFFF);
    rec.Dr_F.Pos.YO = static_cast<int>(position >> 16);
}

bool Zeile_drucken(DruckParameter_Rec& rec, QChar modus, const QString& text) {
    Druckfelder_Typ& f = rec.Dr_F;
    QString rest = text;
    // The do-while draws at least once, so an empty text still advances by one line height
    // (measured on "Abc").
    do {
        const Schnitt schnitt = Erste_Zeile(rest, f.Log.XR - f.Log.XL);
        // No characters cut and none dropped while text remains means not even one character fits
        // the area; the job is cancelled here.
        if (schnitt.laenge == 0 && schnitt.weg == 0 && !rest.isEmpty()) {
            Druckabbruch();
            Warn_Meldung(QStringLiteral("Der Druck wurde abgebrochen:"),
                         QStringLiteral("Der Textbereich der Seite ist zu schmal für ein einziges Zeichen."));
            return false;
        }
        const QString zeile = rest.left(schnitt.laenge);
        rest = rest.mid(schnitt.laenge + schnitt.weg);
        const int hoehe = D().Texthoehe(zeile.isEmpty() ? QStringLiteral("Abc") : zeile);
        // Page decorations rely on exact equality with the top of the text area, which the page
        // break below and the page setup functions produce.
        if (f.Pos.YO == f.Log.YO) {
            Seitenrahmen(rec, modus);
            if (rec.KF_Zeile.Fuss.vorhanden) Zeilenfuss_drucken(rec);
            if (rec.KF_Zeile.Kopf.vorhanden) Seitenkopf_drucken(rec.Dr_F.Log, rec.KF_Zeile.Kopf);
        }
        Stuecke_drucken(rec, zeile);
        f.Pos.XL = f.Log.XL;
        f.Pos.YO += hoehe;
        // The page breaks as soon as less than the height of an "A" remains above the bottom of
        // the text area, and the position returns to the top-left of the text area.
        if (f.Log.YU - D().Texthoehe(QStringLiteral("A")) < f.Pos.YO) {
            f.Pos.XL = f.Log.XL;
            f.Pos.YO = f.Log.YO;
            D().Neue_Seite();
        }
    } while (!rest.isEmpty());
    return true;
}

// Trailing blanks are ignored for the check but kept on lines that do not end a paragraph, so they
// separate the joined lines. Example: {"Ein Satz ", "geht weiter."} prints "Ein Satz geht weiter."
// as one paragraph. Every paragraph uses mode 'D', so each page gets both frames.
bool Text_drucken(DruckParameter_Rec& rec, const QStringList& zeilen) {
    QString sammler;
    for (QString zeile : zeilen) {
        qsizetype ende = zeile.size();
        while (ende > 0 && zeile[ende - 1] == u' ') --ende;
        bool absatz = ende == 0;
        if (!absatz) {
            const QChar letztes = zeile[ende - 1];
            const QString zwei = ende >= 2 ? zeile.mid(ende - 2, 2) : QString();
            absatz = (letztes == u'.' || letztes == u':' || letztes == u'!') &&
                     zwei != QStringLiteral("..") && zwei != QStringLiteral(".i") &&
                     zwei != QStringLiteral("i.");
        }
        if (absatz) zeile.truncate(ende);
        sammler += zeile;
        if (absatz || sammler.isEmpty()) {
            if (!Zeile_drucken(rec, u'D', sammler)) return false;
            sammler.clear();
        }
    }
    return true;
}

void Linie_ziehen(DruckParameter_Rec& rec, int x1, int y1, int x2, int y2, int breite, int anzahl,
                  int abstand) {
    const Druckerstift vorher = D().stift();
    // Only the width changes; the pen's colour is kept, and the old pen is restored after the
    // loop.
    D().Stift_setzen({breite, vorher.farbe});
    const bool waagerecht = y1 == y2;
    for (int i = 0; i < anzahl; ++i) {
        const int dx = waagerecht ? 0 : i * abstand;
        const int dy = waagerecht ? i * abstand : 0;
        D().Linie(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
        // Pos is overwritten with each line's ends, so afterwards the print position is the last
        // line's start point; with anzahl 0 it stays unchanged.
        rec.Dr_F.Pos = {x1 + dx, y1 + dy, x2 + dx, y2 + dy};
    }
    D().Stift_setzen(vorher);
}

void Trennlinie(DruckParameter_Rec& rec, int anzahl, int einzug) {
    const Druckfelder_Typ& f = rec.Dr_F;
    const int y = f.Pos.YO;
    // Spacing of 0.5 mm, which is 6 pixels at 300 dpi. Through Linie_ziehen, Pos.XL ends at the
    // inset start of the rule and Pos.YO at the last rule.
    Linie_ziehen(rec, f.Log.XL + px10(einzug), y, f.Log.XR - px10(einzug), y, 1, anzahl, px10(5));
}

void Rahmen_zeichnen(const Rectangle_Typ& r, int anzahl, Systemfarbe farbe, int einzug, int breite) {
    const Druckerstift vorher = D().stift();
    for (int i = 0; i < anzahl; ++i) {
        // Pens narrow by one per rectangle down to 1. Example: breite 3, anzahl 3 gives widths 3,
        // 2, 1 at insets einzug, einzug + 20, einzug + 40.
        const int w = std::max(1, breite - i);
        D().Stift_setzen({w, farbe});
        const int d = einzug + 20 * i;
        const int xl = r.XL + d;
        const int yo = r.YO + d;
        // The right and bottom edges are pulled in by the pen width so each rectangle stays within
        // r.
        const int xr = r.XR - d - w;
        const int yu = r.YU - d - w;
        D().Linienzug({QPoint(xl, yo), QPoint(xr, yo), QPoint(xr, yu), QPoint(xl, yu)});
    }
    D().Stift_setzen(vorher);
}

void Schrift_Groesse_setzen(int punkte) {
    Druckerschrift s = D().schrift();
    s.groesse = punkte;
    D().Schrift_setzen(s);
}

void Schrift_Farbe_setzen(Systemfarbe farbe) {
    Druckerschrift s = D().schrift();
    s.farbe = farbe;
    D().Schrift_setzen(s);
}

void Schrift_normal() {
    Druckerschrift s = D().schrift();
    s.stil = 0;
    D().Schrift_setzen(s);
}

void Schrift_Stil_dazu(Schriftstil stil) {
    Druckerschrift s = D().schrift();
    s.stil |= stil;
    D().Schrift_setzen(s);
}

void Schrift_Stil_weg(Schriftstil stil) {
    Druckerschrift s = D().schrift();
    // Clears only the given style bits and keeps the others.
    s.stil &= static_cast<quint8>(~stil);
    D().Schrift_setzen(s);
}

CanvasFont_Typ Schrift_sichern() { return D().schrift(); }

void Schrift_zurueck(const CanvasFont_Typ& schrift) { D().Schrift_setzen(schrift); }

}  // namespace bw
