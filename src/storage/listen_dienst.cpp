#include "storage/listen_dienst.h"

#include "storage/speicher.h"

namespace bw {

Listen_Dienst::Listen_Dienst(Speicher& speicher, QObject* eltern) : QObject(eltern), speicher_(speicher) {}

const Listen& Listen_Dienst::listen() const { return speicher_.listen(); }

bool Listen_Dienst::Melden_und_aufbauen(int art) {
    if (!speicher_.Datei_vorhanden(art)) {
        const QString pfad = speicher_.Datei_Pfad(art);
        if (gemeldet_.contains(pfad)) return false;
        gemeldet_.insert(pfad);
    }
    return art == Art_Fewo ? speicher_.Fewo_Liste_aufbauen() : speicher_.Gast_Liste_aufbauen();
}

void Listen_Dienst::Aktivierung() {
    Melden_und_aufbauen(Art_Fewo);
    Melden_und_aufbauen(Art_Gast);
    emit geaendert();
}

void Listen_Dienst::Dateisatz_gewechselt() {
    speicher_.Gast_Liste_aufbauen();
    speicher_.Fewo_Liste_aufbauen();
    emit geaendert();
}

void Listen_Dienst::Fewo_Liste_neu() {
    speicher_.Fewo_Liste_aufbauen();
    emit geaendert();
}

void Listen_Dienst::Gast_Liste_neu() {
    speicher_.Gast_Liste_aufbauen();
    emit geaendert();
}

}  // namespace bw
