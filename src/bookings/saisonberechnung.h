#pragma once

// Pricing of a stay by seasons: the season day map of one apartment and year, the split of a
// stay into sections of one season each, and the texts of the computation panel of the guest mask.

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

#include "records/records.h"
#include "storage/speicher.h"

namespace bw {

constexpr int Saison_Slots = 30;
constexpr int Saison_Jahrestage = 426;
constexpr int Berechnungs_Abschnitte = 30;

// A season met while building the map. A slot counts as free while its price is 0.
struct Saison_PreisGr_Typ {
    QString Name;
    double PreisProNacht = 0;
    double Delta_1te_Nacht = 0;
    quint8 JahresIndexFewo = 0;  // year record 1..21 of the apartment the row came from
    qint8 PreisGrFewo = 0;       // row 1..15 inside that year
    bool imAktJahr = false;      // the row's period starts inside the map's year

    bool operator==(const Saison_PreisGr_Typ&) const = default;
};

// Season per day from 1 January of Jahr on: 0 no season, 1..30 slot, -1 two or more rows (overlap).
struct Jahres_Saisonzeiten_Typ {
    qint32 Akt_FeWo_ID = 0;  // 0 = map empty
    quint16 Jahr = 0;
    std::array<Saison_PreisGr_Typ, Saison_Slots> PreisGrArray{};  // slot i (1..30) is PreisGrArray[i - 1]
    std::array<qint8, Saison_Jahrestage> JahresTag{};             // day d (1..426) is JahresTag[d - 1]

    Saison_PreisGr_Typ& Slot(int i) { return PreisGrArray[static_cast<std::size_t>(i - 1)]; }
    const Saison_PreisGr_Typ& Slot(int i) const { return PreisGrArray[static_cast<std::size_t>(i - 1)]; }
    qint8& Tag(int d) { return JahresTag[static_cast<std::size_t>(d - 1)]; }
    qint8 Tag(int d) const { return JahresTag[static_cast<std::size_t>(d - 1)]; }

    bool operator==(const Jahres_Saisonzeiten_Typ&) const = default;
};

struct Berechn_Abschnitt_Typ {
    bool Belegt = false;
    QString Preisgr_Name;
    QString Anz_Naechte_Str;
    QString TagesPreis_Str;
    QString Summe_Preis_Str;
    quint16 Anz_Naechte = 0;
    double TagesPreis = 0;
    double Summe_Preis = 0;  // left 0; the text carries the sum
    double PreisDiff_1te_Nacht = 0;
};

struct InfoRec_Berechn_Gast_Tage_Preise_Typ {
    QString Ges_Naechte_Str;
    QString Ges_Teilmiete_Str;
    QString Diff_1te_Nacht_Str;
    QString Ges_Preis_Str;
    // numeric twins of the texts, left 0
    quint16 Ges_Naechte = 0;
    double Ges_Teilmiete = 0;
    double Akt_Diff_1te_Nacht = 0;
    double Ges_Preis = 0;
    std::array<Berechn_Abschnitt_Typ, Berechnungs_Abschnitte> Abschnitte{};  // section i is Abschnitte[i - 1]

    const Berechn_Abschnitt_Typ& Abschnitt(int i) const {
        return Abschnitte[static_cast<std::size_t>(i - 1)];
    }
};

// Texts of the computation panel: objectName of each label -> its text.
using Berechnungsanzeige = QMap<QString, QString>;
// The objectNames of the panel's labels: seasons A..D, nights A..D, prices per night A..D,
// section sums A..D, then total nights, partial rent, sum and first-night surcharge.
QStringList Berechnungs_Labels();

// Money text of the computation: thousands points, two decimals, rounded, at most 10 significant digits.
QString Mietbetrag_Text(double wert);

// Result of "Neu berechnen".
struct Neuberechnung {
    bool berechnet = false;  // false: no apartment chosen or a date is no date; the panel stays as it is
    QString anreise;         // the date texts as completed
    QString abreise;
    Berechnungsanzeige anzeige;
};

// Owns the current season day map of the program run. Building a map loads the apartment into the
// working copy of the storage layer and leaves it there.
class Saisonberechnung {
public:
    explicit Saisonberechnung(Speicher& speicher) : speicher_(speicher) {}

    const Jahres_Saisonzeiten_Typ& Karte() const { return karte_; }

    // Replaces the current map by the one of apartment `fewo_key` and `jahr`. False, with the map
    // empty, when the year is 0, the key not positive or the apartment cannot be loaded.
    bool Saisonkarte_aufbauen(qint32 fewo_key, int jahr);

    // Prices the nights from arrival to departure (exchanged when in the wrong order). Warns once
    // for every section without a price. A map built for another apartment or year is put back afterwards.
    InfoRec_Berechn_Gast_Tage_Preise_Typ Aufenthalt_berechnen(int buchung, qint32 fewo_key, double anreise,
                                                              double abreise);

    // The panel's texts: the computation for a booking number other than 0, the placeholders for 0.
    Berechnungsanzeige Berechnung_anzeigen(int buchung, qint32 fewo_key, double abreise, double anreise);

    // "Neu berechnen": apartment by its position in the apartment list (0 = nothing chosen, warned),
    // arrival and departure as typed (short forms are completed; a text that is no date stops silently).
    Neuberechnung Neu_berechnen(int buchung, int fewo_position, const QString& anreise,
                                const QString& abreise);

    // "Berechn. löschen": the placeholders.
    Berechnungsanzeige Berechnung_loeschen();

private:
    void Zeile_eintragen(int s, int r, const PGr_Zeile_Typ& zeile, qint64 start, qint64 ende,
                         bool im_akt_jahr, qint64 j1);

    Speicher& speicher_;
    Jahres_Saisonzeiten_Typ karte_;
};

}  // namespace bw
