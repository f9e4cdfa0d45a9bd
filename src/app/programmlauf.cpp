#include "app/programmlauf.h"

#include "printing/druckereinstellungen.h"

#include "app/hauptfenster_logik.h"
#include "app/standardvorgaben.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "storage/record_file.h"
#include "storage/speicher.h"

namespace bw {

namespace {

bool Gespeichert_oder_gemeldet(Speicher& speicher, int art, bool gespeichert) {
    if (!gespeichert)
        Warn_Meldung(QStringLiteral("Die Datei konnte nicht gespeichert werden!"), speicher.Datei_Pfad(art),
                     speicher.Fehlertext());
    return gespeichert;
}

QString Vorgabendatei_Sicherungshinweis(bool gesichert, const QString& sicherung) {
    return gesichert ? QStringLiteral("Die bisherige Datei wurde gesichert als:\r\n") + sicherung
                     : QStringLiteral(
                           "Die bisherige Datei konnte nicht gesichert werden; sie wird beim Beenden "
                           "nicht überschrieben.");
}

}  // namespace

void Vorgaben_zuruecksetzen(Speicher& speicher) {
    speicher.Alles_leeren();
    Standardvorgaben_setzen(speicher.system(), Jetzt());
}

bool Programm_starten(Speicher& speicher, Programmsperre* sperre) {
    Vorgaben_zuruecksetzen(speicher);
    if (sperre) {
        // One program at a time on the files of an installation.
        const QString pfad = speicher.Datei_Verzeichnis(Art_System) + QStringLiteral("\\Belegwerk.lock");
        if (!Verzeichnis_sicherstellen(pfad) || !sperre->sperren(Host_Pfad(pfad))) {
            Warn_Meldung(QStringLiteral("Belegwerk läuft bereits mit diesen Dateien!"), pfad,
                         QStringLiteral("Ein zweites Programm auf denselben Dateien könnte Datensätze "
                                        "überschreiben; dieses Programm wird beendet."));
            return false;
        }
    }
    const QString vorgabendatei = Vorgabendatei_Pfad(speicher.system().Datei.Sys__File_Pfad_self.text());
    const QString host = Host_Pfad(speicher.Datei_Pfad(Art_System));
    const qint64 groesse = Dateistand_lesen(host).groesse;
    const bool geladen = speicher.Vorgaben_laden();

    // A settings file that is not one whole record is kept as a copy before anything is written.
    QString sicherung;
    bool gesichert = true;
    if (groesse >= 0 && (!geladen || groesse != Satzgroesse_System)) {
        gesichert = RecordFile::als_Sicherung_kopieren(speicher.Datei_Pfad(Art_System), sicherung);
        if (!gesichert) speicher.Vorgabendatei_schuetzen();
    }
    if (!geladen) {
        QString hinweis = Standardvorgaben_Hinweis(vorgabendatei);
        if (groesse >= 0)
            hinweis += QStringLiteral("\r\r\n") + Vorgabendatei_Sicherungshinweis(gesichert, sicherung);
        Info_Meldung(hinweis);
    } else if (groesse > Satzgroesse_System) {
        Info_Meldung(QStringLiteral("Die Vorgabendatei ist länger als ein Vorgabensatz (%1 statt %2 Bytes)!")
                         .arg(groesse)
                         .arg(Satzgroesse_System),
                     vorgabendatei,
                     QStringLiteral("Beim Beenden wird nur der erste Satz gespeichert.\r\n") +
                         Vorgabendatei_Sicherungshinweis(gesichert, sicherung));
    }
    // The settings are written back to their own stored path at exit; a damaged one is replaced.
    const QString eigener_pfad = speicher.system().Datei.Sys__File_Pfad_self.text() + QStringLiteral("\\") +
                                 speicher.system().Datei.Sys__File_Name_self.text();
    if (Vorgaben_Pfad_berichtigen(speicher.system()))
        Info_Meldung(QStringLiteral("Der in den Vorgaben gespeicherte Pfad der Vorgabendatei ist ungültig:"),
                     eigener_pfad,
                     QStringLiteral("Die Vorgaben werden stattdessen in %1 gespeichert.")
                         .arg(speicher.Datei_Pfad(Art_System)));
    // The printer settings are read at every start; the option only decides about writing them.
    speicher.system().Drucker_Einst.laden = true;
    // Without a readable printer file every section starts with the printer's own state.
    if (!speicher.Druckervorgaben_laden()) Druckervorgaben_Standard(speicher.drucker());
    Druckerstart_merken();
    return true;
}

bool Vorgaben_schreiben(Speicher& speicher) {
    System_File_Rec_Typ& s = speicher.system();
    // The options are stored as 0 or 1, whatever byte a foreign file brought.
    s.Karteik_erlaubt = static_cast<bool>(s.Karteik_erlaubt);
    s.Drucker_Einst.laden = static_cast<bool>(s.Drucker_Einst.laden);
    s.Drucker_Einst.speichern = static_cast<bool>(s.Drucker_Einst.speichern);
    // The file written carries the format text of this version.
    s.Vers_Nr.setzen(Formattext_System());
    return Gespeichert_oder_gemeldet(speicher, Art_System, speicher.Vorgaben_speichern());
}

bool Programm_beenden(Speicher& speicher) {
    bool ok = Vorgaben_schreiben(speicher);
    if (speicher.system().Drucker_Einst.speichern)
        ok = Gespeichert_oder_gemeldet(speicher, Art_Drucker, speicher.Druckervorgaben_speichern()) && ok;
    // The printer leaves the program as it found it.
    Druckerstart_setzen();
    return ok;
}

}  // namespace bw
