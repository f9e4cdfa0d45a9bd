/*
 * Implements the Drucker interface with QPainter on a QPrinter, and builds the print preview from
 * it. A Qt_Drucker either owns its printer and chooses among the system printers, with "PDF" last,
 * or draws on a printer handed in by the preview. Dokument_beginnen opens the painter, first
 * asking for a file name for PDF. Drawing calls do nothing until then, and Dokument_beenden or
 * Dokument_abbrechen closes it. Printer choice and setup are refused while a document is open.
 * Druckvorschau installs a preview Qt_Drucker as the current printer while the printout draws,
 * then puts the previous one back.
 */
#include "platform/ui/qt_drucker.h"

#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/meldungen.h"
#include "platform/uhr.h"

namespace bw {

namespace {

void Farbfeld_zeigen(QPushButton* knopf, const QColor& farbe) {
    knopf->setStyleSheet(QStringLiteral("background-color: %1;").arg(farbe.name()));
}

const QString pdf_name = QStringLiteral("PDF");

}  // namespace

// Bytes run low to high as red, green, blue; example 0x0000FF80 gives red 0x80, green 0xFF, blue
// 0.
QColor Qt_Farbe(Systemfarbe f) { return QColor(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF); }

// Alpha is dropped, so the top byte is always 0.
Systemfarbe Systemwert(const QColor& c) {
    return static_cast<Systemfarbe>(c.red()) | (static_cast<Systemfarbe>(c.green()) << 8) |
           (static_cast<Systemfarbe>(c.blue()) << 16);
}

Qt_Drucker::Qt_Drucker()
    : eigener_(std::make_unique<QPrinter>(QPrinter::HighResolution)), printer_(eigener_.get()) {
    const QString standard = QPrinterInfo::defaultPrinterName();
    const QStringList liste = Druckerliste();
    // With no default printer the last entry, "PDF", is taken; a default missing from the list
    // also falls back to it below.
    index_ =
        standard.isEmpty() ? static_cast<int>(liste.size()) - 1 : static_cast<int>(liste.indexOf(standard));
    if (index_ < 0) index_ = static_cast<int>(liste.size()) - 1;
    // Sets the owned printer's output format and name to match index_.
    Drucker_waehlen(index_);
}

// Without eigener_ the printer cannot be switched, ist_pdf is false so no file is asked for, and
// index_ stays 0.
Qt_Drucker::Qt_Drucker(QPrinter* fremd) : printer_(fremd) {}

Qt_Drucker::~Qt_Drucker() {
    // A document still open is finished with end rather than aborted.
    if (maler_.isActive()) maler_.end();
}

QStringList Qt_Drucker::Druckerliste() const {
    // A foreign printer lists only itself, shown as "PDF" when it has no printer name.
    if (!eigener_) return {printer_->printerName().isEmpty() ? pdf_name : printer_->printerName()};
    QStringList liste = QPrinterInfo::availablePrinterNames();
    // A system printer called "PDF" is removed so the entry appears once and last, where ist_pdf
    // looks for it.
    liste.removeAll(pdf_name);
    liste.append(pdf_name);
    return liste;
}

bool Qt_Drucker::ist_pdf() const { return eigener_ && index_ == Druckerliste().size() - 1; }

void Qt_Drucker::Drucker_waehlen(int index) {
    // Ignored for a foreign printer or while a document is open; an out-of-range index keeps the
    // previous choice.
    if (!eigener_ || maler_.isActive()) return;
    const QStringList liste = Druckerliste();
    if (index < 0 || index >= liste.size()) return;
    index_ = index;
    if (ist_pdf()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(liste[index]);
    }
}

Ausrichtung Qt_Drucker::ausrichtung() const {
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? Ausrichtung::Querformat
                                                                          : Ausrichtung::Hochformat;
}

void Qt_Drucker::Ausrichtung_setzen(Ausrichtung a) {
    printer_->setPageOrientation(a == Ausrichtung::Querformat ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
}

QSize Qt_Drucker::Seitengroesse() const {
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).size();
}

QSize Qt_Drucker::Druckbereich_mm() const {
    const QRectF mm = printer_->pageLayout().paintRect(QPageLayout::Millimeter);
    return {static_cast<int>(mm.width()), static_cast<int>(mm.height())};
}

int Qt_Drucker::Aufloesung_x() const { return printer_->logicalDpiX(); }

int Qt_Drucker::Aufloesung_y() const { return printer_->logicalDpiY(); }

bool Qt_Drucker::Dokument_beginnen(const QString& titel) {
    if (maler_.isActive()) return false;
    if (ist_pdf()) {
        // A new file is the usual case: a save dialog with a proposed name.
        const QString verzeichnis = pdf_verzeichnis_ ? pdf_verzeichnis_() : QString();
        // With no directory source, or an empty directory, only the bare proposed name is passed.
        const QString name = Pdf_Dateivorschlag(titel, Heute());
        const auto datei = Meldungen_aktuell().datei_speichern(
            verzeichnis.isEmpty() ? name : QDir(verzeichnis).filePath(name), QStringLiteral("*.pdf"));
        // A cancelled save dialog ends the job before the painter is opened.
        if (!datei) return false;
        printer_->setOutputFileName(*datei);
    }
    printer_->setDocName(titel);
    if (!maler_.begin(printer_)) {
        // The warning names the output file for PDF and the printer otherwise.
        Warn_Meldung(QStringLiteral("Der Druck kann nicht beginnen:"),
                     ist_pdf()
                         ? printer_->outputFileName() + QStringLiteral(" kann nicht geschrieben werden.")
                         : printer_->printerName() + QStringLiteral(" ist nicht bereit."));
        return false;
    }
    // begin resets the painter's state, so the chosen font is applied afterwards.
    maler_.setFont(qfont());
    return true;
}

void Qt_Drucker::Neue_Seite() {
    if (maler_.isActive()) printer_->newPage();
}

void Qt_Drucker::Dokument_beenden() {
    if (maler_.isActive()) maler_.end();
}

void Qt_Drucker::Dokument_abbrechen() {
    if (!maler_.isActive()) return;
    printer_->abort();
    maler_.end();
}

QFont Qt_Drucker::qfont() const {
    QFont f(schrift_.name);
    // A size of 0 or less falls back to 10 points.
    f.setPointSize(schrift_.groesse > 0 ? schrift_.groesse : 10);
    f.setBold(schrift_.stil & Stil_Fett);
    f.setItalic(schrift_.stil & Stil_Kursiv);
    f.setUnderline(schrift_.stil & Stil_Unterstrichen);
    f.setStrikeOut(schrift_.stil & Stil_Durchgestrichen);
    return f;
}

void Qt_Drucker::Schrift_setzen(const Druckerschrift& s) {
    schrift_ = s;
    if (maler_.isActive()) maler_.setFont(qfont());
}

void Qt_Drucker::Text_ausgeben(int x, int y, const QString& text) {
    if (!maler_.isActive()) return;
    maler_.setPen(Qt_Farbe(schrift_.farbe));
    // y is the top of the text while drawText takes the baseline, so the font ascent is added.
    maler_.drawText(QPoint(x, y + maler_.fontMetrics().ascent()), text);
}

int Qt_Drucker::Textbreite(const QString& text) const {
    // Measured on the printer device, so widths match what Text_ausgeben draws and are available
    // without an open document.
    return QFontMetrics(qfont(), printer_).horizontalAdvance(text);
}

int Qt_Drucker::Texthoehe(const QString&) const { return QFontMetrics(qfont(), printer_).height(); }

void Qt_Drucker::stift_anwenden() {
    maler_.setPen(QPen(Qt_Farbe(stift_.farbe), stift_.breite, Qt::SolidLine));
    // Shapes are only outlined; filled areas go through Flaeche.
    maler_.setBrush(Qt::NoBrush);
}

void Qt_Drucker::Linie(int x1, int y1, int x2, int y2) {
    if (!maler_.isActive()) return;
    stift_anwenden();
    maler_.drawLine(x1, y1, x2, y2);
}

void Qt_Drucker::Linienzug(const QList<QPoint>& punkte) {
    if (!maler_.isActive()) return;
    stift_anwenden();
    // drawPolygon closes the outline from the last point back to the first.
    maler_.drawPolygon(punkte.constData(), static_cast<int>(punkte.size()));
}

void Qt_Drucker::Rechteck(const QRect& r) {
    if (!maler_.isActive()) return;
    stift_anwenden();
    maler_.drawRect(r);
}

void Qt_Drucker::Flaeche(const QRect& r, Systemfarbe farbe) {
    if (maler_.isActive()) maler_.fillRect(r, Qt_Farbe(farbe));
}

void Qt_Drucker::Text_im_Rechteck(const QRect& ausschnitt, int x, int y, const QString& text) {
    if (!maler_.isActive()) return;
    // save and restore limit the clip to this one text.
    maler_.save();
    maler_.setClipRect(ausschnitt);
    Text_ausgeben(x, y, text);
    maler_.restore();
}

bool Qt_Drucker::Einrichtung_zeigen() {
    if (maler_.isActive()) return false;
    QPrintDialog dialog(printer_, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
    if (dialog.exec() != QDialog::Accepted) return false;
    // Only the owned printer syncs index_ with the dialog's choice; a printer not in the list
    // leaves index_ unchanged.
    if (eigener_) {
        const QStringList liste = Druckerliste();
        const bool pdf = printer_->outputFormat() == QPrinter::PdfFormat;
        const auto i = pdf ? liste.size() - 1 : liste.indexOf(printer_->printerName());
        if (i >= 0) index_ = static_cast<int>(i);
    }
    return true;
}

// The system font dialog with the colour beside it, as the printer font has one.
bool Qt_Drucker::Schriftauswahl_zeigen() {
    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("Schriftauswahl"));
    dialog.setWindowTitle(QStringLiteral("Schrift"));
    auto* layout = new QVBoxLayout(&dialog);
    // Embedded as a plain child without its own buttons, so one OK/Cancel pair serves font and
    // colour together.
    auto* auswahl = new QFontDialog(qfont(), &dialog);
    auswahl->setObjectName(QStringLiteral("Schriftdialog"));
    auswahl->setWindowFlags(Qt::Widget);
    auswahl->setOptions(QFontDialog::NoButtons);
    layout->addWidget(auswahl);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Farbe:"), &dialog));
    auto* farbknopf = new QPushButton(&dialog);
    farbknopf->setObjectName(QStringLiteral("Schriftfarbe"));
    farbknopf->setFixedSize(60, 24);
    QColor farbe = Qt_Farbe(schrift_.farbe);
    Farbfeld_zeigen(farbknopf, farbe);
    // farbe is captured by reference and read after exec returns, while it is still in scope.
    QObject::connect(farbknopf, &QPushButton::clicked, &dialog, [&] {
        const QColor neu = QColorDialog::getColor(farbe, &dialog, QStringLiteral("Schriftfarbe"));
        // A cancelled colour dialog returns an invalid colour, which keeps the previous one.
        if (!neu.isValid()) return;
        farbe = neu;
        Farbfeld_zeigen(farbknopf, farbe);
    });
    zeile->addWidget(farbknopf);
    zeile->addStretch();
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    zeile->addWidget(knoepfe);
    layout->addLayout(zeile);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return false;

    const QFont f = auswahl->currentFont();
    Druckerschrift s = schrift_;
    s.name = f.family();
    // A font sized in pixels reports -1 here, so the old size is kept.
    if (f.pointSize() > 0) s.groesse = f.pointSize();
    s.farbe = Systemwert(farbe);
    s.stil = static_cast<quint8>((f.bold() ? Stil_Fett : 0) | (f.italic() ? Stil_Kursiv : 0) |
                                 (f.underline() ? Stil_Unterstrichen : 0) |
                                 (f.strikeOut() ? Stil_Durchgestrichen : 0));
    s.pitch = f.fixedPitch() ? 2 : 0;
    // Goes through Schrift_setzen so an open document takes the new font at once.
    Schrift_setzen(s);
    return true;
}

void Druckvorschau(QWidget* eltern, const std::function<void()>& drucken) {
    Drucker& bisher = Drucker_aktuell();
    QPrinter printer(QPrinter::HighResolution);
    const QString name = bisher.Druckername();
    // The preview printer copies the current printer's name and orientation; "PDF" or an empty
    // name gives PDF output.
    if (name == pdf_name || name.isEmpty())
        printer.setOutputFormat(QPrinter::PdfFormat);
    else
        printer.setPrinterName(name);
    printer.setPageOrientation(bisher.ausrichtung() == Ausrichtung::Querformat ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer, eltern);
    // Runs whenever the preview needs its pages: the printout draws through the installed printer
    // onto the preview's printer, and afterwards the previous printer is installed again.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) {
        // Built with a foreign printer, so it never asks for a PDF file.
        Qt_Drucker vorschau(p);
        vorschau.Schrift_setzen(bisher.schrift());
        Drucker_installieren(&vorschau);
        drucken();
        Drucker_installieren(&bisher);
    });
    dialog.setWindowTitle(QStringLiteral("Seitenvorschau"));
    dialog.resize(900, 800);
    dialog.exec();
}

void Drucken_mit_Vorschau(QWidget* eltern, const std::function<void()>& drucken) {
    // The recording Meldungen answers No when its queue is empty, so without a window the printout
    // runs directly.
    if (Ja_Nein_Frage(QStringLiteral("Soll vor dem Druck eine Seitenvorschau gezeigt werden?"),
                      QStringLiteral("(Aus der Vorschau heraus kann gedruckt werden.)")))
        Druckvorschau(eltern, drucken);
    else
        drucken();
}

}  // namespace bw
