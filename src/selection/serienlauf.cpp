/*
 * Carries out one output run: a Lauf object binds the store, the order and the receivers, and
 * opens the data file or sends the list header. It then hands every booking of the chosen base set
 * to Buchung_ausgeben and finally closes the file. Apartments met during the walk are copied once
 * into a per-run cache, and each booking's values are read through a Serienquelle built just for
 * it.
 */
#include "selection/serienlauf.h"

#include <memory>
#include <unordered_map>

#include "bookings/gast_maske_logik.h"
#include "platform/meldungen.h"
#include "storage/speicher.h"

namespace bw {

namespace {

class Lauf {
public:
    Lauf(Speicher& speicher, const Serienlauf_Auftrag& a, const Serienlauf_Empfaenger& e)
        : sp_(speicher), a_(a), e_(e), ser_(speicher.system().Seriendat) {}

    Serienlauf_Ergebnis ausfuehren() {
        const bool datei = a_.art.Ziel == Ausgabeziel::AusgDatei;
        if (datei) {
            if (!datei_.oeffnen(Serien_Verzeichnis(ser_), Serien_Dateiname(ser_, a_.gruppe), a_.art.StoreArt,
                                Serien_Kopfzeile(ser_, a_.gruppe, true))) {
                // abschliessen is still called so that the refusal or the system's reason is
                // reported; no booking is walked.
                datei_.abschliessen();
                return {false, 0};
            }
        } else if (a_.art.Ziel == Ausgabeziel::Liste_u_Statistik && e_.liste) {
            e_.liste(Serien_Kopfzeile(ser_, a_.gruppe, false), ser_.ZeileOrga.TF_Felder.text());
        }

        bool gelesen = true;
        if (a_.art.GMenge == Grundmenge::alle_DSaetze) {
            // Each booking that passes the filter arrives with its guest and slot; a failed walk
            // is warned about, and the file is still closed with the lines written so far.
            const Filterlauf_Ergebnis r = Gaeste_durchlaufen(
                sp_, a_.filter, a_.formel, a_.sortierung,
                [this](const KundenDaten_Typ& gast, int slot) { Buchung_ausgeben(gast, slot); });
            if (!r.ok) {
                gelesen = false;
                Warn_Meldung(r.fehler);
            }
        } else {
            // A copy: loading the slot's apartment must not touch the guest shown.
            const KundenDaten_Typ gast = sp_.gast();
            // A slot outside 1..30 falls back to booking 1.
            Buchung_ausgeben(gast, a_.buchung >= 1 && a_.buchung <= 30 ? a_.buchung : 1);
        }

        // The run is ok only when the file was completed and the walk succeeded.
        if (datei) return {datei_.abschliessen() && gelesen, ausgegeben_};
        return {gelesen, ausgegeben_};
    }

private:
    // The apartments of a run are read once each: a walk meets the same few apartments in
    // thousands of bookings. The last one read stays the current apartment record.
    const Haus_Fewo_DatenRec_Typ* Fewo(qint32 key) {
        // Key 0 gives no apartment, so the apartment variables of such a booking come out empty.
        if (key == 0) return nullptr;
        auto it = fewos_.find(key);
        if (it == fewos_.end()) {
            if (sp_.fewo().FeWo_Key != key) sp_.Fewo_laden_per_Schluessel(key);
            std::unique_ptr<Haus_Fewo_DatenRec_Typ> kopie;
            // When loading did not give the wanted key, a null entry is stored, so that key is not
            // loaded again and its variables stay empty.
            if (sp_.fewo().FeWo_Key == key) kopie = std::make_unique<Haus_Fewo_DatenRec_Typ>(sp_.fewo());
            it = fewos_.emplace(key, std::move(kopie)).first;
        }
        return it->second.get();
    }

    Serienquelle Quelle(const KundenDaten_Typ& gast, int slot) {
        Serienquelle q;
        q.fewo = Fewo(Buchung(gast, slot).Fewo);
        q.gast = &gast;
        // The callback holds references to gast and the rate settings, so the source is valid only
        // while this booking is written.
        q.maske = [&gast, slot, &saetze = sp_.system().MwSt](const QString& name) {
            return Gast_Anzeigetext(gast, slot, saetze, name);
        };
        q.buchung = slot;
        q.jahr = a_.jahr;
        return q;
    }

    void Buchung_ausgeben(const KundenDaten_Typ& gast, int slot) {
        // Every booking handed over is counted, also those a failed file no longer writes.
        ++ausgegeben_;
        switch (a_.art.Ziel) {
            case Ausgabeziel::AusgDatei:
                // After a failed write the rest of the run writes nothing more.
                if (datei_.fehlerfrei())
                    datei_.schreiben(Serien_Datenzeile(ser_, a_.gruppe, Quelle(gast, slot), true));
                break;
            case Ausgabeziel::Liste_u_Statistik:
                if (e_.liste)
                    e_.liste(Serien_Datenzeile(ser_, a_.gruppe, Quelle(gast, slot), false),
                             ser_.ZeileOrga.TF_Felder.text());
                // The list row and the statistics sums receive the same booking.
                if (e_.statistik) e_.statistik(gast, slot);
                break;
            case Ausgabeziel::nur_Statistik:
                if (e_.statistik) e_.statistik(gast, slot);
                break;
            case Ausgabeziel::nur_Adressen:
                if (e_.adresse) e_.adresse(gast);
                break;
        }
    }

    Speicher& sp_;
    const Serienlauf_Auftrag& a_;
    const Serienlauf_Empfaenger& e_;
    const Seriendateien_Vorg_Rec_Typ& ser_;
    Seriendatei datei_;
    std::unordered_map<qint32, std::unique_ptr<Haus_Fewo_DatenRec_Typ>> fewos_;
    int ausgegeben_ = 0;
};

}  // namespace

Serienlauf_Ergebnis Serienlauf(Speicher& speicher, const Serienlauf_Auftrag& auftrag,
                               const Serienlauf_Empfaenger& empfaenger) {
    return Lauf(speicher, auftrag, empfaenger).ausfuehren();
}

}  // namespace bw
