#pragma once

// The line printer: millimetre page areas, tab stops from short codes, word wrap, page breaks,
// frames, a page header and a line footer with page numbers, rules and text blocks. It draws on
// the current printer (Drucker_aktuell) in printer pixels.

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>

#include "platform/drucker.h"

namespace bw {

// ---------------------------------------------------------------- units

// Round to the nearest integer, halves to the even one.
int Runden(double x);
// Lengths to printer pixels with the printer's vertical resolution r (dots per inch).
int Pixel_mm(double mm, int r);           // Round(r × mm / 25.4)
int Pixel_zehntelmm(int zehntel, int r);  // Round(r / 2.54 × (t / 100))
int Pixel_ganze_mm(int mm, int r);        // as tenths: mm × 10

// ---------------------------------------------------------------- layout record

struct Rectangle_Typ {
    int XL = 0;
    int YO = 0;
    int XR = 0;
    int YU = 0;
};

struct Druckfelder_Typ {
    int RandDelta = 0;  // gap between text area and footer
    Rectangle_Typ Max;  // the whole printable page
    Rectangle_Typ Log;  // the text area
    Rectangle_Typ Pos;  // print position (XL, YO); XR, YU: end of the last line drawn
};

struct Tabstopp_Typ {
    quint16 Position = 0;  // pixels
    QChar Art = u'L';      // 'L' left, 'R' right, 'M' centred
};

struct Kopfzeile_Typ {
    bool vorhanden = false;
    bool mit_Strich = false;
    QString KopfText;
    QChar Pos_LMR = u'L';
    QString FontName = QStringLiteral("Arial");
    Systemfarbe FontColor = 0;
    quint8 FontStyle = 0;
    int TextSize = 10;
};

struct Fusszeile_Typ {
    bool vorhanden = false;
    bool mit_Strich = false;
    QString Text_links;
    QString Text_Mitte;
    QString Text_Rechts;
    QString FontName = QStringLiteral("Arial");
    Systemfarbe FontColor = 0;
    quint8 FontStyle = 0;
    int TextSize = 8;
    int PageNr = 0;               // next page number, 0 = none
    QChar Page_NrArt_LMR = u' ';  // the text behind which the number stands
};

struct KopfFussZeile_Typ {
    Kopfzeile_Typ Kopf;
    Fusszeile_Typ Fuss;
};

struct DruckParameter_Rec {
    std::array<Tabstopp_Typ, 10> Tab;
    std::array<Tabstopp_Typ, 10> Tab_gesichert;
    Druckfelder_Typ Dr_F;
    KopfFussZeile_Typ KF_Zeile;
};

// The record of the simple text printouts.
DruckParameter_Rec& Druck_Param();

// Saves and restores the printer font around a block.
using CanvasFont_Typ = Druckerschrift;

// ---------------------------------------------------------------- job and page

// Starts the job unless it runs and lays out the standard page on the global record. False
// when the job cannot start (cancelled file dialog, output not writable).
bool Druckbeginn(const QString& titel = QStringLiteral("Programm: Vermietung u. Verwaltung"));
// Switch the global footer off and end or cancel the job.
void Druckende();
void Druckabbruch();

void Druckseite_Standard(DruckParameter_Rec& rec);
// Lengths in tenths of a millimetre; delta is the gap to the footer.
void Druckseite_einrichten(DruckParameter_Rec& rec, int links, int delta, int unten, int rechts, int oben);

// Text area for printouts with their own header and page footer; margins in whole millimetres.
void Seite_mit_Kopf_Fuss_einrichten(Druckfelder_Typ& seite, const KopfFussZeile_Typ& kf, int links, int oben,
                                    int rechts, int unten);

// The page header in its own font: centred, right-aligned or at the left edge of the text area,
// two text heights above it.
void Seitenkopf_drucken(const Rectangle_Typ& log, const Kopfzeile_Typ& kopf);
// The page footer of grid and statistics printouts, at the bottom of the text area in its own
// font; the page number counts on with each use.
void Seitenfuss_drucken(const Rectangle_Typ& log, Fusszeile_Typ& fuss);

// The grey page header of list and statistics printouts (centred, with rule, Arial 14 bold,
// italic, underlined) and their page footer (rule, "Seite " and the number from 1 in the middle,
// Arial 8).
Kopfzeile_Typ Grauer_Seitenkopf(const QString& text);
Fusszeile_Typ Grauer_Seitenfuss(const QString& links, const QString& rechts);

void Fusszeile_setzen(DruckParameter_Rec& rec, bool mit_Strich, QChar art, int nummer, const QString& links,
                      const QString& mitte, const QString& rechts);

// ---------------------------------------------------------------- tabs and position

// Stops from codes such as "L005" (left-aligned, 5 mm right of the text area's left edge) or
// "R175"; missing or empty codes give position 0 and letter 'L'.
void Tabs_setzen(DruckParameter_Rec& rec, const QStringList& codes);
void Tabs_sichern(DruckParameter_Rec& rec);
void Tabs_zurueck(DruckParameter_Rec& rec);

// x in the low 16 bits, y in the high 16 bits.
quint32 Position_lesen(const DruckParameter_Rec& rec);
void Position_setzen(DruckParameter_Rec& rec, quint32 position);

// ---------------------------------------------------------------- output

constexpr QChar Spaltentrenner = QChar(8);  // BS separates the pieces of a line

// One logical line, wrapped and broken onto new pages as needed. Mode ' ' plain, 'B' page
// border, 'T' text-area frame, 'D' both, drawn at the top of each page. False when not even one
// character fits the text area: the job is then cancelled with a warning.
bool Zeile_drucken(DruckParameter_Rec& rec, QChar modus, const QString& text);
// Lines joined into paragraphs; a paragraph ends at an empty line or a line ending in '.', ':'
// or '!' (but not "..", ".i" or "i.").
bool Text_drucken(DruckParameter_Rec& rec, const QStringList& zeilen);

// count parallel lines, moved down (horizontal lines) or right by spacing pixels.
void Linie_ziehen(DruckParameter_Rec& rec, int x1, int y1, int x2, int y2, int breite, int anzahl,
                  int abstand);
// count rules across the text area at the print position, inset in tenths of a millimetre.
void Trennlinie(DruckParameter_Rec& rec, int anzahl, int einzug);
// count nested rectangles, 20 pixels apart, the pen one narrower each time.
void Rahmen_zeichnen(const Rectangle_Typ& r, int anzahl, Systemfarbe farbe, int einzug, int breite);

// ---------------------------------------------------------------- fonts

void Schrift_Groesse_setzen(int punkte);
void Schrift_Farbe_setzen(Systemfarbe farbe);
void Schrift_normal();
void Schrift_Stil_dazu(Schriftstil stil);
void Schrift_Stil_weg(Schriftstil stil);
CanvasFont_Typ Schrift_sichern();
void Schrift_zurueck(const CanvasFont_Typ& schrift);

}  // namespace bw
