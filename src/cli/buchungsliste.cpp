/*
 * Builds the CSV booking list of a period from a file set and writes nothing back.
 * Buchungsliste_erstellen reads the settings into a local Speicher, which gives the data file
 * paths. It then loads the apartment names when the apartment file can be reached; problems there
 * only add findings. Next it walks the guest records and turns each set slot that meets the period
 * into a Zeile, which carries its sort keys beside its finished CSV text. Only a guest file that
 * cannot be reached or read ends the run, with the nicht_lesbar exit code and no CSV.
 */
#include "cli/buchungsliste.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "bookings/gast_maske_logik.h"
#include "records/records.h"
#include "storage/listen.h"
#include "storage/record_file.h"
#include "storage/speicher.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// A booking row: the sort keys (arrival, guest key, slot) are kept beside the finished CSV line,
// so sorting never has to parse the text.
struct Zeile {
    double anreise;
    qint32 gast;
    int slot;
    QString text;
};

// A code that Status_Listenposition cannot place (position below zero) gives the invalid-status
// text rather than an index into the list.
QString Status_Text(quint8 code) {
    const int position = Status_Listenposition(code);
    return position < 0 ? Status_ungueltig() : Status_Liste().at(position);
}

// Person count of a slot: the sum of all its count fields, Anz_Frei included.
int Personen(const Mietzeit_Typ& m) {
    return m.Anz_Erw + m.Anz_Kind + m.Anz_Erm + m.Anz_Gr_D + m.Anz_Gr_E + m.Anz_Gr_F + m.Anz_Gr_G +
           m.Anz_Frei;
}

// A nonzero key for which the list gives position 0 gets the unknown-apartment label carrying the
// key; key 0 goes straight to the normal label built from the entry.
Fewo_Beschriftung Wohnung(const Listen& listen, qint32 key) {
    if (key != 0 && listen.Fewo_Position_von_Key(key) == 0) return Fewo_Beschriftung_unbekannt(key);
    const Fewo_ZuordnRec_Typ e = listen.Fewo_Eintrag_von_Key(key);
    return Fewo_Beschriftung_Text(key, e.HausName, e.FewoName);
}

// Each field is quoted as needed by Csv_Feld, and the fields are joined with ';' and ended with
// LF, so the result is a complete line.
QString Csv_Zeile(const QStringList& felder) {
    QStringList zeile;
    for (const QString& f : felder) zeile.append(Csv_Feld(f));
    return zeile.join(u';') + u'\n';
}

}  // namespace

// All four values are cut to whole days first, so a time of day never moves a booking in or out.
// Example: arrival 10, departure 13, period 13..20 gives 10 <= 20 but 13 > 13 is false, so it is
// out; for period 12..12 both tests hold, so it is in.
bool Im_Zeitraum(double anreise, double abreise, double von, double bis) {
    const double an = std::trunc(anreise);
    const double ab = std::trunc(abreise);
    if (ab <= an) return an >= std::trunc(von) && an <= std::trunc(bis);
    return an <= std::trunc(bis) && ab > std::trunc(von);
}

// Fields without ';', a quote, CR or LF pass unchanged; any other field gets its quotes doubled
// and is wrapped in quotes, so a"b;c becomes "a""b;c".
QString Csv_Feld(const QString& text) {
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString feld = text;
    feld.replace(u"\""_s, u"\"\""_s);
    return u'"' + feld + u'"';
}

QString Buchungsliste_Kopf() {
    return u"Gastschlüssel;Name;Vorname;Buchung;Wohnungsschlüssel;Haus;Wohnung;Anreise;Abreise;Status;Personen;Miete"_s;
}

Buchungsliste_Ergebnis Buchungsliste_erstellen(const QString& vorgabendatei, double von, double bis) {
    Buchungsliste_Ergebnis ergebnis;
    Speicher speicher;
    ergebnis.befunde = Vorgaben_einlesen(speicher, vorgabendatei);
    ergebnis.dateisatz = Dateisatz_Dateien(speicher, vorgabendatei);

    // Apartment names where the apartment file can be read; the list goes on without them.
    Listen listen;
    const QString fewo_pfad = speicher.Datei_Pfad(Art_Fewo);
    if (auto zugang = Zugang_pruefen(fewo_pfad, Speicher::Dateiart_Name(Art_Fewo))) {
        ergebnis.befunde.append(*zugang);
    } else {
        RecordFile fewo(fewo_pfad, Satzgroesse_Fewo);
        if (!fewo.oeffnen() || !listen.Fewo_aufbauen(fewo))
            ergebnis.befunde.append({Befundart::Nicht_lesbar, fewo_pfad,
                                     u"Die Datei kann nicht gelesen werden: "_s + fewo.fehler()});
    }

    const QString gast_pfad = speicher.Datei_Pfad(Art_Gast);
    // With no reachable guest file there is nothing to list: the run returns with nicht_lesbar and
    // an empty csv.
    if (auto zugang = Zugang_pruefen(gast_pfad, Speicher::Dateiart_Name(Art_Gast))) {
        ergebnis.befunde.append(*zugang);
        ergebnis.ausgang = Ausgang_nicht_lesbar;
        return ergebnis;
    }
    RecordFile gast(gast_pfad, Satzgroesse_Gast);
    std::vector<Zeile> zeilen;
    const bool gelesen =
        gast.oeffnen() &&
        gast.saetze_durchlaufen<KundenDaten_Typ>(
            std::min(gast.anzahl(), Hoechste_Satzanzahl), [&](qint64 n, const KundenDaten_Typ& g) {
                if (n == 0) return;  // header record
                // Slots 1..30 map to Mietzeiten[0..29]; the 1-based number is what the Buchung
                // column shows.
                for (int slot = 1; slot <= 30; ++slot) {
                    const Mietzeit_Typ& m = g.Mietzeiten[slot - 1];
                    // As in the occupancy list: a slot is a booking once both dates are set.
                    if (m.Anreise == 0 || m.ABreise == 0) continue;
                    if (!Im_Zeitraum(m.Anreise, m.ABreise, von, bis)) continue;
                    const Fewo_Beschriftung w = Wohnung(listen, m.Fewo);
                    zeilen.push_back(
                        {m.Anreise, g.Gast__Key, slot,
                         Csv_Zeile({QString::number(g.Gast__Key), g.Adr.Name.text(), g.Adr.Vorname.text(),
                                    QString::number(slot), QString::number(m.Fewo), w.haus, w.fewo,
                                    Datum_tt_mm_jjjj(m.Anreise), Datum_tt_mm_jjjj(m.ABreise),
                                    Status_Text(m.BStatus), QString::number(Personen(m)),
                                    Betrag_Text(m.GesMiete)})});
                }
            });
    // On a read failure the rows gathered so far are dropped, and csv stays empty.
    if (!gelesen) {
        ergebnis.befunde.append(
            {Befundart::Nicht_lesbar, gast_pfad, u"Die Datei kann nicht gelesen werden: "_s + gast.fehler()});
        ergebnis.ausgang = Ausgang_nicht_lesbar;
        return ergebnis;
    }
    // Arrivals on the same day compare as equal here, whatever their time, so they are ordered by
    // guest key and then by slot; stable_sort keeps equal rows in reading order.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) {
        if (std::trunc(a.anreise) != std::trunc(b.anreise)) return a.anreise < b.anreise;
        if (a.gast != b.gast) return a.gast < b.gast;
        return a.slot < b.slot;
    });
    // Buchungsliste_Kopf has no line end, so the LF is added here.
    ergebnis.csv = Buchungsliste_Kopf() + u'\n';
    for (const Zeile& z : zeilen) ergebnis.csv += z.text;
    return ergebnis;
}

}  // namespace bw
