#pragma once

// The texts of a guest's record card, built from the guest record and the texts the guest mask
// displays (unsaved edits included); the line printer lays them out.

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

#include "records/records.h"

namespace bw {

// objectName of a control of the guest mask -> the text it shows.
using Maskentexte = QMap<QString, QString>;

// One printed line: the tab codes of its block and its pieces, piece k at stop k.
struct Kartenzeile {
    QStringList stops;
    QStringList teile;
};

struct Karteikarte_Texte {
    QString aenderungen;                 // "Erstspeicherung: … Letzte Änderung: …"
    std::vector<Kartenzeile> anschrift;  // five lines of four pieces
    QString ferienwohnung;               // "Ferienwohnung: house - apartment"
    std::vector<Kartenzeile> buchung;    // five lines of seven pieces
    QString personen;
    QString rechnung;
    QString bemerkung;
    std::vector<Kartenzeile> zahlungen;   // header and three payments
    std::vector<Kartenzeile> abschnitte;  // header, A, first night, B, C, D, sum
    QString zahlungsnotiz;                // empty when the payment plan adds up
    QString kostennotiz;                  // empty when the cost split is right
};

// `rot_kontrollsumme`: the mask shows the control sum in red.
Karteikarte_Texte Karteikarte_bilden(const KundenDaten_Typ& gast, int buchung, const QString& haus,
                                     const QString& fewo, const Maskentexte& texte, bool rot_kontrollsumme);

// Prints the card on the current printer in portrait (the orientation is restored afterwards):
// a framed text area on the upper part of the page, the rest left for handwritten notes. False
// when the job does not start.
bool Karteikarte_drucken(const Karteikarte_Texte& karte);

// "Anrede / Titel/Briefanrede" as the card writes it.
QString Karten_Anrede(const KundenDaten_Typ& gast);

}  // namespace bw
