/*
 * Holds the process-wide current printer and implements the recording printer used when no other
 * one is installed. Drucker_aktuell returns the installed printer or, while the installed pointer
 * is null, a function-local Aufzeichnender_Drucker with default settings. The recorder appends an
 * Eintrag for every drawing call and every job step, stamped with the current page, font and pen,
 * and answers dialogs from its public dialog_ fields. Beginning a job sets page 1, Neue_Seite
 * counts up, and ending or aborting a job clears druckt_ but keeps seite_.
 */
#include "platform/drucker.h"

#include <cmath>

namespace bw {

namespace {

// Not owned: an installed printer must outlive its installation. Installing nullptr brings back
// the recorder.
Drucker* g_drucker = nullptr;

Drucker& Standard_Drucker() {
    static Aufzeichnender_Drucker still;
    return still;
}

// 25.4 mm per inch. For example, 200 mm at 600 dpi gives 4724.4, which rounds to 4724 pixels.
int Pixel(double mm, int aufloesung) { return static_cast<int>(std::nearbyint(mm * aufloesung / 25.4)); }

}  // namespace

Drucker& Drucker_aktuell() { return g_drucker ? *g_drucker : Standard_Drucker(); }

void Drucker_installieren(Drucker* drucker) { g_drucker = drucker; }

QString Drucker::Druckername() const {
    const QStringList liste = Druckerliste();
    const int i = Druckerindex();
    // An index outside the list gives an empty name.
    return i >= 0 && i < liste.size() ? liste[i] : QString();
}

Aufzeichnender_Drucker::Aufzeichnender_Drucker(int aufloesung, QStringList drucker)
    : aufloesung_(aufloesung), liste_(std::move(drucker)) {}

void Aufzeichnender_Drucker::Drucker_waehlen(int index) {
    // Invalid indices are ignored, so the dialog's default dialog_drucker of -1 keeps the current
    // printer.
    if (index >= 0 && index < liste_.size()) index_ = index;
}

QSize Aufzeichnender_Drucker::Druckbereich_mm() const {
    // A4 is 210 × 297 mm, less 5 mm on each side. Landscape swaps width and height.
    return ausrichtung_ == Ausrichtung::Hochformat ? QSize(200, 287) : QSize(287, 200);
}

QSize Aufzeichnender_Drucker::Seitengroesse() const {
    const QSize mm = Druckbereich_mm();
    // In portrait at 600 dpi this is 4724 × 6780 pixels, since 287 mm gives 6779.5.
    return {Pixel(mm.width(), aufloesung_), Pixel(mm.height(), aufloesung_)};
}

bool Aufzeichnender_Drucker::Dokument_beginnen(const QString& t) {
    // Beginning fails while a job is already running, or once after beginn_scheitert is set. The
    // flag is cleared, so only the next attempt fails, and nothing is recorded.
    if (beginn_scheitert || druckt_) {
        beginn_scheitert = false;
        return false;
    }
    titel = t;
    druckt_ = true;
    seite_ = 1;
    aufzeichnen(Eintrag::Art::Beginn, {}, t);
    return true;
}

void Aufzeichnender_Drucker::Neue_Seite() {
    // Outside a job nothing is recorded and the page count is left as it is.
    if (!druckt_) return;
    ++seite_;
    aufzeichnen(Eintrag::Art::Seite, {});
}

void Aufzeichnender_Drucker::Dokument_beenden() {
    if (!druckt_) return;
    aufzeichnen(Eintrag::Art::Ende, {});
    druckt_ = false;
}

void Aufzeichnender_Drucker::Dokument_abbrechen() {
    if (!druckt_) return;
    aufzeichnen(Eintrag::Art::Abbruch, {});
    druckt_ = false;
}

void Aufzeichnender_Drucker::Text_ausgeben(int x, int y, const QString& text) {
    // Drawing calls do not check druckt_. Outside a job they are recorded with the page number of
    // the last job, or 0 before any job.
    aufzeichnen(Eintrag::Art::Text, {QPoint(x, y)}, text);
}

int Aufzeichnender_Drucker::Textbreite(const QString& text) const {
    // The integer division comes first: size 10 at 600 dpi gives 41 pixels per character, so "Abc"
    // is 123 pixels wide. Texthoehe gives 83 pixels for the same font.
    return static_cast<int>(text.size()) * (schrift_.groesse * aufloesung_ / 144);
}

int Aufzeichnender_Drucker::Texthoehe(const QString&) const { return schrift_.groesse * aufloesung_ / 72; }

void Aufzeichnender_Drucker::Linie(int x1, int y1, int x2, int y2) {
    aufzeichnen(Eintrag::Art::Linie, {QPoint(x1, y1), QPoint(x2, y2)});
}

void Aufzeichnender_Drucker::Linienzug(const QList<QPoint>& punkte) {
    aufzeichnen(Eintrag::Art::Linienzug, punkte);
}

void Aufzeichnender_Drucker::Rechteck(const QRect& r) {
    aufzeichnen(Eintrag::Art::Rechteck, {r.topLeft(), r.bottomRight()});
}

void Aufzeichnender_Drucker::Flaeche(const QRect& r, Systemfarbe farbe) {
    aufzeichnen(Eintrag::Art::Flaeche, {r.topLeft(), r.bottomRight()});
    // aufzeichnen leaves farbe at 0, so the colour is put on the entry just appended.
    eintraege.last().farbe = farbe;
}

void Aufzeichnender_Drucker::Text_im_Rechteck(const QRect& ausschnitt, int x, int y, const QString& text) {
    aufzeichnen(Eintrag::Art::Text, {QPoint(x, y)}, text);
    // The clipping rectangle is only recorded. Measurement ignores it.
    eintraege.last().ausschnitt = ausschnitt;
}

bool Aufzeichnender_Drucker::Einrichtung_zeigen() {
    // A dialog is counted even when the user declines it, and a declined dialog changes nothing.
    ++dialoge;
    if (!dialog_bestaetigt) return false;
    Drucker_waehlen(dialog_drucker);
    ausrichtung_ = dialog_ausrichtung;
    return true;
}

bool Aufzeichnender_Drucker::Schriftauswahl_zeigen() {
    ++dialoge;
    if (!dialog_bestaetigt) return false;
    schrift_ = dialog_schrift;
    return true;
}

QList<Aufzeichnender_Drucker::Eintrag> Aufzeichnender_Drucker::texte() const {
    QList<Eintrag> liste;
    for (const Eintrag& e : eintraege)
        if (e.art == Eintrag::Art::Text) liste.append(e);
    return liste;
}

void Aufzeichnender_Drucker::aufzeichnen(Eintrag::Art art, QList<QPoint> punkte, const QString& text) {
    // The font and pen are copied at the time of the call, so later changes do not alter earlier
    // entries.
    eintraege.append({art, seite_, std::move(punkte), text, schrift_, stift_, {}, 0});
}

QString Pdf_Dateivorschlag(const QString& titel, const QDate& datum) {
    QString name;
    for (const QChar c : titel) {
        // Characters that are not allowed only add '_' after a kept character. "Liste: Gäste"
        // gives "Liste_Gäste", and leading punctuation adds nothing.
        if (c.isLetterOrNumber() || c == u'-')
            name += c;
        else if (!name.isEmpty() && !name.endsWith(u'_'))
            name += u'_';
    }
    while (name.endsWith(u'_')) name.chop(1);
    if (name.isEmpty()) name = QStringLiteral("Druck");
    return name + u'_' + datum.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
}

}  // namespace bw
