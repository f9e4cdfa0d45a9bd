#include "storage/listen_dienst.h"

#include "platform/meldungen.h"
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

void Listen_Dienst::Befund_melden(int art) {
    const QString pfad = speicher_.Datei_Pfad(art);
    if (befund_gemeldet_.contains(pfad)) return;
    const Speicher::Dateibefund b = speicher_.Datei_befund(art);
    // The guest lookups treat a list of more than 50000 guests as empty.
    const qint64 hoechstens = art == Art_Gast ? 50001 : Hoechste_Satzanzahl;
    if (b.rest > 0) {
        befund_gemeldet_.insert(pfad);
        Info_Meldung(
            QStringLiteral("Die Datei endet mit einem unvollständigen Datensatz (%1 Bytes)!").arg(b.rest),
            pfad,
            QStringLiteral("Vor dem nächsten neuen Datensatz können diese Bytes in eine Datei daneben "
                           "verschoben werden."));
    } else if (b.saetze > hoechstens) {
        befund_gemeldet_.insert(pfad);
        Info_Meldung(
            QStringLiteral("Die Datei enthält mehr Datensätze, als die Auswahllisten zeigen können!"), pfad,
            QStringLiteral("%1 Datensätze, gezeigt werden höchstens %2.").arg(b.saetze).arg(hoechstens));
    }
}

void Listen_Dienst::Aktivierung() {
    for (int art : {Art_Fewo, Art_Gast}) {
        Melden_und_aufbauen(art);
        if (speicher_.Datei_vorhanden(art)) Befund_melden(art);
    }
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
