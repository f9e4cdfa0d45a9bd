#include "selection/serienlauf.h"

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
                datei_.abschliessen();
                return {false, 0};
            }
        } else if (a_.art.Ziel == Ausgabeziel::Liste_u_Statistik && e_.liste) {
            e_.liste(Serien_Kopfzeile(ser_, a_.gruppe, false), ser_.ZeileOrga.TF_Felder.text());
        }

        bool gelesen = true;
        if (a_.art.GMenge == Grundmenge::alle_DSaetze) {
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
            Buchung_ausgeben(gast, a_.buchung >= 1 && a_.buchung <= 30 ? a_.buchung : 1);
        }

        if (datei) return {datei_.abschliessen() && gelesen, ausgegeben_};
        return {gelesen, ausgegeben_};
    }

private:
    Serienquelle Quelle(const KundenDaten_Typ& gast, int slot) {
        const qint32 key = Buchung(gast, slot).Fewo;
        if (key != 0 && sp_.fewo().FeWo_Key != key) sp_.Fewo_laden_per_Schluessel(key);
        Serienquelle q;
        q.fewo = key != 0 && sp_.fewo().FeWo_Key == key ? &sp_.fewo() : nullptr;
        q.gast = &gast;
        q.maske = Gast_Anzeigetexte(gast, slot, sp_.system().MwSt);
        q.buchung = slot;
        q.jahr = a_.jahr;
        return q;
    }

    void Buchung_ausgeben(const KundenDaten_Typ& gast, int slot) {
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
    int ausgegeben_ = 0;
};

}  // namespace

Serienlauf_Ergebnis Serienlauf(Speicher& speicher, const Serienlauf_Auftrag& auftrag,
                               const Serienlauf_Empfaenger& empfaenger) {
    return Lauf(speicher, auftrag, empfaenger).ausfuehren();
}

}  // namespace bw
