#pragma once

// Printer record: printer and font settings of the eight printing sections.

#include "records/kurztext.h"
#include "records/satz_grundlagen.h"

namespace bw {

// Printer and font settings of one printing section.
struct Druckereinstellung_Typ {
    qint32 DruckerIndex;  // index in the list of installed printers
    quint8 Ausrichtung;   // 0 portrait, 1 landscape
    quint8 Luecke_5[3];
    qint32 FontColor;
    qint32 FontHeight;  // device units
    Kurztext<255> FontName;
    qint32 FontOrientation;  // tenths of a degree
    quint8 FontPitch;        // 0 default, 1 variable, 2 fixed
    quint8 Luecke_277[3];
    qint32 FontSize;   // points
    quint8 FontStyle;  // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    quint8 Luecke_285[3];
};

struct Drucker_Datei_Rec_Typ {
    quint16 Gueltig;  // 1 when the record holds settings
    quint8 Luecke_2[6];
    double Erzeugung;
    double Aenderung;
    quint16 RecNrAkt;
    quint8 Luecke_26[2];
    Druckereinstellung_Typ Einstellung[8];  // section s (1..8) is Einstellung[s - 1]
    quint8 Luecke_2332[4];
};

constexpr int Satzgroesse_Drucker = 2336;

// ---------------------------------------------------------------- layout proofs

static_assert(sizeof(Druckereinstellung_Typ) == 288);
BW_OFFSET(Druckereinstellung_Typ, Ausrichtung, 4);
BW_OFFSET(Druckereinstellung_Typ, FontColor, 8);
BW_OFFSET(Druckereinstellung_Typ, FontHeight, 12);
BW_OFFSET(Druckereinstellung_Typ, FontName, 16);
BW_OFFSET(Druckereinstellung_Typ, FontOrientation, 272);
BW_OFFSET(Druckereinstellung_Typ, FontPitch, 276);
BW_OFFSET(Druckereinstellung_Typ, FontSize, 280);
BW_OFFSET(Druckereinstellung_Typ, FontStyle, 284);
static_assert(sizeof(Drucker_Datei_Rec_Typ) == Satzgroesse_Drucker);
BW_OFFSET(Drucker_Datei_Rec_Typ, Erzeugung, 8);
BW_OFFSET(Drucker_Datei_Rec_Typ, Aenderung, 16);
BW_OFFSET(Drucker_Datei_Rec_Typ, RecNrAkt, 24);
BW_OFFSET(Drucker_Datei_Rec_Typ, Einstellung, 28);
BW_OFFSET(Drucker_Datei_Rec_Typ, Einstellung[7], 28 + 7 * 288);
BW_OFFSET(Drucker_Datei_Rec_Typ, Luecke_2332, 2332);

static_assert(Satz_tauglich<Drucker_Datei_Rec_Typ>);

// ---------------------------------------------------------------- operations

// Header record: zero-filled with both times now.
void Kopfsatz_bilden(Drucker_Datei_Rec_Typ& satz);

}  // namespace bw
