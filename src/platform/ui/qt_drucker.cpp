#include "platform/ui/qt_drucker.h"

#include <QColor>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <cmath>

#include "platform/meldungen.h"

namespace bw {

namespace {

QColor Farbe(Systemfarbe f) { return QColor(f & 0xFF, (f >> 8) & 0xFF, (f >> 16) & 0xFF); }

const QString pdf_name = QStringLiteral("PDF");

}  // namespace

Qt_Drucker::Qt_Drucker()
    : eigener_(std::make_unique<QPrinter>(QPrinter::HighResolution)), printer_(eigener_.get()) {
    const QString standard = QPrinterInfo::defaultPrinterName();
    const QStringList liste = Druckerliste();
    index_ =
        standard.isEmpty() ? static_cast<int>(liste.size()) - 1 : static_cast<int>(liste.indexOf(standard));
    if (index_ < 0) index_ = static_cast<int>(liste.size()) - 1;
    Drucker_waehlen(index_);
}

Qt_Drucker::Qt_Drucker(QPrinter* fremd) : printer_(fremd) {}

Qt_Drucker::~Qt_Drucker() {
    if (maler_.isActive()) maler_.end();
}

QStringList Qt_Drucker::Druckerliste() const {
    if (!eigener_) return {printer_->printerName().isEmpty() ? pdf_name : printer_->printerName()};
    QStringList liste = QPrinterInfo::availablePrinterNames();
    liste.removeAll(pdf_name);
    liste.append(pdf_name);
    return liste;
}

bool Qt_Drucker::ist_pdf() const { return eigener_ && index_ == Druckerliste().size() - 1; }

void Qt_Drucker::Drucker_waehlen(int index) {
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
        const auto datei = Meldungen_aktuell().datei_waehlen(pdf_verzeichnis_, QStringLiteral("*.pdf"));
        if (!datei) return false;
        printer_->setOutputFileName(*datei);
    }
    printer_->setDocName(titel);
    if (!maler_.begin(printer_)) {
        Warn_Meldung(QStringLiteral("Der Druck kann nicht beginnen:"),
                     ist_pdf()
                         ? printer_->outputFileName() + QStringLiteral(" kann nicht geschrieben werden.")
                         : printer_->printerName() + QStringLiteral(" ist nicht bereit."));
        return false;
    }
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
    maler_.setPen(Farbe(schrift_.farbe));
    maler_.drawText(QPoint(x, y + maler_.fontMetrics().ascent()), text);
}

int Qt_Drucker::Textbreite(const QString& text) const {
    return QFontMetrics(qfont(), printer_).horizontalAdvance(text);
}

int Qt_Drucker::Texthoehe(const QString&) const { return QFontMetrics(qfont(), printer_).height(); }

void Qt_Drucker::stift_anwenden() {
    maler_.setPen(QPen(Farbe(stift_.farbe), stift_.breite, Qt::SolidLine));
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
    maler_.drawPolygon(punkte.constData(), static_cast<int>(punkte.size()));
}

void Qt_Drucker::Rechteck(const QRect& r) {
    if (!maler_.isActive()) return;
    stift_anwenden();
    maler_.drawRect(r);
}

void Druckvorschau(QWidget* eltern, const std::function<void()>& drucken) {
    Drucker& bisher = Drucker_aktuell();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(bisher.ausrichtung() == Ausrichtung::Querformat ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
    QPrintPreviewDialog dialog(&printer, eltern);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) {
        Qt_Drucker vorschau(p);
        vorschau.Schrift_setzen(bisher.schrift());
        Drucker_installieren(&vorschau);
        drucken();
        Drucker_installieren(&bisher);
    });
    dialog.exec();
}

}  // namespace bw
