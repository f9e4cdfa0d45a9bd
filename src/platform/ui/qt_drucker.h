#pragma once

#include <QColor>
#include <QPainter>
#include <QPrinter>
#include <functional>
#include <memory>

#include "platform/drucker.h"

class QWidget;

namespace bw {

// A system colour value (0x00BBGGRR) as a Qt colour and back.
QColor Qt_Farbe(Systemfarbe f);
Systemfarbe Systemwert(const QColor& c);

// Draws with QPainter on a QPrinter: the printers CUPS reports and, as the last entry, "PDF",
// which asks for a file name when a job begins.
class Qt_Drucker : public Drucker {
public:
    Qt_Drucker();
    // Draws on a printer owned by someone else (the print preview); no file is asked for.
    explicit Qt_Drucker(QPrinter* fremd);
    ~Qt_Drucker() override;

    // Directory proposed in the file dialog of the "PDF" entry, fixed or asked for at each job.
    void Pdf_Verzeichnis_setzen(const QString& verzeichnis) {
        pdf_verzeichnis_ = [verzeichnis] { return verzeichnis; };
    }
    void Pdf_Verzeichnis_setzen(std::function<QString()> geber) { pdf_verzeichnis_ = std::move(geber); }

    QStringList Druckerliste() const override;
    int Druckerindex() const override { return index_; }
    void Drucker_waehlen(int index) override;
    Ausrichtung ausrichtung() const override;
    void Ausrichtung_setzen(Ausrichtung a) override;
    QSize Seitengroesse() const override;
    QSize Druckbereich_mm() const override;
    int Aufloesung_x() const override;
    int Aufloesung_y() const override;
    bool Dokument_beginnen(const QString& titel) override;
    bool druckt() const override { return maler_.isActive(); }
    void Neue_Seite() override;
    void Dokument_beenden() override;
    void Dokument_abbrechen() override;
    Druckerschrift schrift() const override { return schrift_; }
    void Schrift_setzen(const Druckerschrift& s) override;
    Druckerstift stift() const override { return stift_; }
    void Stift_setzen(const Druckerstift& s) override { stift_ = s; }
    void Text_ausgeben(int x, int y, const QString& text) override;
    int Textbreite(const QString& text) const override;
    int Texthoehe(const QString& text) const override;
    void Linie(int x1, int y1, int x2, int y2) override;
    void Linienzug(const QList<QPoint>& punkte) override;
    void Rechteck(const QRect& r) override;
    void Flaeche(const QRect& r, Systemfarbe farbe) override;
    void Text_im_Rechteck(const QRect& ausschnitt, int x, int y, const QString& text) override;
    bool Einrichtung_zeigen() override;
    bool Schriftauswahl_zeigen() override;

    QPrinter& printer() { return *printer_; }

private:
    bool ist_pdf() const;
    QFont qfont() const;
    void stift_anwenden();

    std::unique_ptr<QPrinter> eigener_;
    QPrinter* printer_;
    QPainter maler_;
    int index_ = 0;
    std::function<QString()> pdf_verzeichnis_;
    Druckerschrift schrift_;
    Druckerstift stift_;
};

// Shows the print preview of a printout on the current printer's settings; the user prints from
// there or closes the window. The printout runs against a Qt_Drucker on the preview's printer,
// installed as the current printer while it runs.
void Druckvorschau(QWidget* eltern, const std::function<void()>& drucken);
// Asks whether the page preview comes first; without it the printout goes straight to the printer.
void Drucken_mit_Vorschau(QWidget* eltern, const std::function<void()>& drucken);

}  // namespace bw
