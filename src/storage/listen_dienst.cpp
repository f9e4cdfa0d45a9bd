/*
 * Sits between the windows and Speicher: each entry point has Speicher rebuild one or both lists
 * and then emits geaendert once. Activation also reports problems of the apartment, guest and
 * holiday files. Two sets of paths last for the run: gemeldet_ holds missing files already passed
 * on, and befund_gemeldet_ holds paths whose findings were told.
 */
#include "storage/listen_dienst.h"

#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "storage/record_file.h"
#include "storage/speicher.h"

namespace bw {

Listen_Dienst::Listen_Dienst(Speicher& speicher, QObject* eltern) : QObject(eltern), speicher_(speicher) {}

const Listen& Listen_Dienst::listen() const { return speicher_.listen(); }

// The first time a path is missing, the rebuild still runs; later calls for that path return false
// without rebuilding, so the list keeps what it had. A present file is always rebuilt.
bool Listen_Dienst::Melden_und_aufbauen(int art) {
    if (!speicher_.Datei_vorhanden(art)) {
        const QString pfad = speicher_.Datei_Pfad(art);
        if (gemeldet_.contains(pfad)) return false;
        gemeldet_.insert(pfad);
    }
    // Any kind other than the apartment file rebuilds the guest list.
    return art == Art_Fewo ? speicher_.Fewo_Liste_aufbauen() : speicher_.Gast_Liste_aufbauen();
}

void Listen_Dienst::Befund_melden(int art) {
    const QString pfad = speicher_.Datei_Pfad(art);
    if (befund_gemeldet_.contains(pfad)) return;
    const Speicher::Dateibefund b = speicher_.Datei_befund(art);
    if (!b.vorhanden) {
        // Nothing is told when no reason is known or the path is a regular file after all.
        // Otherwise the path is marked and the file is protected from writing for the rest of the
        // run.
        if (b.grund.isEmpty() || Regulaere_Datei(Host_Pfad(pfad))) return;
        // Something else than a file lies in its place: it is named, and never written.
        befund_gemeldet_.insert(pfad);
        speicher_.Datei_schuetzen(art, b.grund);
        Info_Meldung(QStringLiteral("Die Datei kann nicht gelesen werden!"), Pfad_fuer_Meldung(pfad),
                     b.grund + QStringLiteral("\r\nBis zum Programmende wird sie nicht beschrieben."));
        return;
    }
    // Every finding is told, each once per run and path. A damaged holiday file is copied
    // aside first, as the settings file is.
    const bool beschaedigt = !b.kopf_gueltig || b.rest > 0;
    QString sicherung_hinweis;
    if (beschaedigt && art == Art_Ferien) {
        QString sicherung;
        // The copy goes beside the file with the extension .BwkBAK, or _2, _3 and so on before it
        // when that name is taken. If copying fails, the file is protected instead.
        if (RecordFile::als_Sicherung_kopieren(pfad, sicherung)) {
            sicherung_hinweis = QStringLiteral("\r\nDie bisherige Datei wurde gesichert als:\r\n") +
                                Pfad_fuer_Meldung(sicherung);
        } else {
            speicher_.Datei_schuetzen(
                art, QStringLiteral(
                         "Die beschädigte Datei konnte nicht gesichert werden und bleibt unverändert."));
            sicherung_hinweis = QStringLiteral(
                "\r\nDie bisherige Datei konnte nicht gesichert werden; sie wird bis zum Programmende "
                "nicht überschrieben.");
        }
    }
    const auto melden = [&](const QString& z1, const QString& z3) {
        Info_Meldung(z1, Pfad_fuer_Meldung(pfad),
                     befund_gemeldet_.contains(pfad) ? z3 : z3 + sicherung_hinweis);
        befund_gemeldet_.insert(pfad);
    };
    // The guest file is measured against what its lists can show, 50001 records including the
    // header. The other kinds are measured against the 65535 record numbers.
    const qint64 hoechstens = art == Art_Gast ? Hoechste_Gastsaetze : Hoechste_Satzanzahl;
    if (!b.kopf_gueltig)
        melden(QStringLiteral("Der erste Datensatz der Datei ist kein gültiger Kopfsatz!"),
               QStringLiteral("Erwartet wird %1. Die Datei ist beschädigt oder gehört nicht zu Belegwerk; "
                              "bitte prüfen Sie den Pfad in den Vorgaben, bevor Sie Daten eingeben.")
                   .arg(Kopfsatz_Beschreibung(art)));
    if (b.rest > 0)
        melden(QStringLiteral("Die Datei endet mit einem unvollständigen Datensatz (%1 Bytes)!").arg(b.rest),
               QStringLiteral("Vor dem nächsten neuen Datensatz können diese Bytes in eine Datei daneben "
                              "verschoben werden."));
    // Only the header and rest-byte messages carry the backup note; this one never does.
    if (b.saetze > hoechstens) {
        befund_gemeldet_.insert(pfad);
        Info_Meldung(
            QStringLiteral("Die Datei enthält mehr Datensätze, als die Auswahllisten zeigen können!"),
            Pfad_fuer_Meldung(pfad),
            QStringLiteral("%1 Datensätze, gezeigt werden höchstens %2.").arg(b.saetze).arg(hoechstens));
    }
}

void Listen_Dienst::Aktivierung() {
    // The apartment file comes first, then the guest file. Findings are checked only when the file
    // exists.
    for (int art : {Art_Fewo, Art_Gast}) {
        Melden_und_aufbauen(art);
        if (speicher_.Datei_vorhanden(art)) Befund_melden(art);
    }
    // The holiday file has no list, but its findings are told as well.
    if (speicher_.Datei_vorhanden(Art_Ferien)) Befund_melden(Art_Ferien);
    emit geaendert();
}

void Listen_Dienst::Dateisatz_gewechselt() {
    // The guest list is rebuilt first, then the apartment list, and a single signal follows both.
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
