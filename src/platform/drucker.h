#pragma once

#include <QDate>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include "platform/schriftstil.h"

namespace bw {

// Colours are system colour values: 0x00BBGGRR.
using Systemfarbe = quint32;

enum class Ausrichtung : quint8 { Hochformat = 0, Querformat = 1 };

struct Druckerschrift {
    QString name = QStringLiteral("Arial");
    int groesse = 10;  // points
    Systemfarbe farbe = 0;
    quint8 stil = 0;       // Schriftstil bits
    int hoehe = 0;         // device units as the font reports them (negative: character height)
    int orientierung = 0;  // tenths of a degree
    quint8 pitch = 0;      // 0 default, 1 variable, 2 fixed

    bool operator==(const Druckerschrift&) const = default;
};

// A solid pen.
struct Druckerstift {
    int breite = 1;
    Systemfarbe farbe = 0;

    bool operator==(const Druckerstift&) const = default;
};

// The printer device every printout draws on. Positions and lengths are printer pixels; the
// origin is the top left of the printable area. Text is placed by its top left corner.
class Drucker {
public:
    virtual ~Drucker() = default;

    // Installed printers; the last entry is always "PDF", which writes a PDF file.
    virtual QStringList Druckerliste() const = 0;
    virtual int Druckerindex() const = 0;
    // An index outside the list leaves the choice unchanged.
    virtual void Drucker_waehlen(int index) = 0;
    QString Druckername() const;

    virtual Ausrichtung ausrichtung() const = 0;
    virtual void Ausrichtung_setzen(Ausrichtung a) = 0;

    // Printable area in pixels and in whole millimetres, resolution in dots per inch.
    virtual QSize Seitengroesse() const = 0;
    virtual QSize Druckbereich_mm() const = 0;
    virtual int Aufloesung_x() const = 0;
    virtual int Aufloesung_y() const = 0;

    // Print job. Beginning fails (false) when the user cancels or the output cannot be opened.
    virtual bool Dokument_beginnen(const QString& titel) = 0;
    virtual bool druckt() const = 0;
    virtual void Neue_Seite() = 0;
    virtual void Dokument_beenden() = 0;
    virtual void Dokument_abbrechen() = 0;

    virtual Druckerschrift schrift() const = 0;
    virtual void Schrift_setzen(const Druckerschrift& s) = 0;
    virtual Druckerstift stift() const = 0;
    virtual void Stift_setzen(const Druckerstift& s) = 0;

    virtual void Text_ausgeben(int x, int y, const QString& text) = 0;
    virtual int Textbreite(const QString& text) const = 0;
    virtual int Texthoehe(const QString& text) const = 0;
    virtual void Linie(int x1, int y1, int x2, int y2) = 0;
    // Connected lines through the points; closed back to the first point.
    virtual void Linienzug(const QList<QPoint>& punkte) = 0;
    virtual void Rechteck(const QRect& r) = 0;
    // A filled rectangle without a border.
    virtual void Flaeche(const QRect& r, Systemfarbe farbe) = 0;
    // Text cut off at the edges of the rectangle.
    virtual void Text_im_Rechteck(const QRect& ausschnitt, int x, int y, const QString& text) = 0;

    // The system's printer set-up dialog: printer and orientation. True when confirmed.
    virtual bool Einrichtung_zeigen() = 0;
    // The system's font dialog on the printer font; a confirmed choice becomes the printer font.
    virtual bool Schriftauswahl_zeigen() = 0;
};

// The printer in use; until one is installed a recording one.
Drucker& Drucker_aktuell();
void Drucker_installieren(Drucker* drucker);

// Records every call and measures text with fixed metrics, so that layouts are exact in tests:
// a character is size × resolution / 144 pixels wide and a line size × resolution / 72 high.
// The page is the printable area of A4 less 5 mm on each side.
class Aufzeichnender_Drucker : public Drucker {
public:
    struct Eintrag {
        enum class Art { Text, Linie, Linienzug, Rechteck, Flaeche, Seite, Beginn, Ende, Abbruch } art;
        int seite = 0;  // 1 for the first page of the job
        QList<QPoint> punkte;
        QString text;
        Druckerschrift schrift;
        Druckerstift stift;
        QRect ausschnitt;       // clipped text: the rectangle it is cut to
        Systemfarbe farbe = 0;  // filled rectangle: its colour
    };

    explicit Aufzeichnender_Drucker(int aufloesung = 600, QStringList drucker = {QStringLiteral("PDF")});

    QStringList Druckerliste() const override { return liste_; }
    int Druckerindex() const override { return index_; }
    void Drucker_waehlen(int index) override;
    Ausrichtung ausrichtung() const override { return ausrichtung_; }
    void Ausrichtung_setzen(Ausrichtung a) override { ausrichtung_ = a; }
    QSize Seitengroesse() const override;
    QSize Druckbereich_mm() const override;
    int Aufloesung_x() const override { return aufloesung_; }
    int Aufloesung_y() const override { return aufloesung_; }
    bool Dokument_beginnen(const QString& titel) override;
    bool druckt() const override { return druckt_; }
    void Neue_Seite() override;
    void Dokument_beenden() override;
    void Dokument_abbrechen() override;
    Druckerschrift schrift() const override { return schrift_; }
    void Schrift_setzen(const Druckerschrift& s) override { schrift_ = s; }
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

    QList<Eintrag> eintraege;
    QString titel;
    bool beginn_scheitert = false;  // the next Dokument_beginnen fails, as after a cancelled dialog
    // What the set-up and font dialogs answer: confirmed or not, and the choice they make.
    bool dialog_bestaetigt = true;
    int dialog_drucker = -1;  // -1 keeps the printer
    Ausrichtung dialog_ausrichtung = Ausrichtung::Hochformat;
    Druckerschrift dialog_schrift;
    int dialoge = 0;  // dialogs opened

    // The texts drawn, in order.
    QList<Eintrag> texte() const;
    int seiten() const { return seite_; }

private:
    void aufzeichnen(Eintrag::Art art, QList<QPoint> punkte, const QString& text = {});

    int aufloesung_;
    QStringList liste_;
    int index_ = 0;
    Ausrichtung ausrichtung_ = Ausrichtung::Hochformat;
    bool druckt_ = false;
    int seite_ = 0;
    Druckerschrift schrift_;
    Druckerstift stift_;
};

// The file name proposed when a printout goes to a PDF file: "<name>_<yyyy-mm-dd>.pdf", the
// name made of the printout's title with every run of other characters than letters, digits
// and '-' as one '_' ("Druck" for a title without any).
QString Pdf_Dateivorschlag(const QString& titel, const QDate& datum);

}  // namespace bw
