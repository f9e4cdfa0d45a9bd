#include "app/programmlauf.h"

#include "app/hauptfenster_logik.h"
#include "app/standardvorgaben.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "storage/speicher.h"

namespace bw {

namespace {

bool Gespeichert_oder_gemeldet(Speicher& speicher, int art, bool gespeichert) {
    if (!gespeichert)
        Warn_Meldung(QStringLiteral("Die Datei konnte nicht gespeichert werden!"), speicher.Datei_Pfad(art),
                     speicher.Fehlertext());
    return gespeichert;
}

}  // namespace

void Vorgaben_zuruecksetzen(Speicher& speicher) {
    speicher.Alles_leeren();
    Standardvorgaben_setzen(speicher.system(), Jetzt());
}

void Programm_starten(Speicher& speicher) {
    Vorgaben_zuruecksetzen(speicher);
    const QString vorgabendatei = Vorgabendatei_Pfad(speicher.system().Datei.Sys__File_Pfad_self.text());
    if (!speicher.Vorgaben_laden()) Info_Meldung(Standardvorgaben_Hinweis(vorgabendatei));
    // The printer settings are read at every start; the option only decides about writing them.
    speicher.system().Drucker_Einst.laden = true;
    if (!speicher.Druckervorgaben_laden()) {
        // Without a printer file the record starts valid and empty; the sections take the
        // printer's own state once printing reads it.
        speicher.Arbeitskopie_leeren(Art_Drucker);
        speicher.drucker().Gueltig = 1;
    }
}

bool Programm_beenden(Speicher& speicher) {
    System_File_Rec_Typ& s = speicher.system();
    // The options are stored as 0 or 1, whatever byte a foreign file brought.
    s.Karteik_erlaubt = static_cast<bool>(s.Karteik_erlaubt);
    s.Drucker_Einst.laden = static_cast<bool>(s.Drucker_Einst.laden);
    s.Drucker_Einst.speichern = static_cast<bool>(s.Drucker_Einst.speichern);
    bool ok = Gespeichert_oder_gemeldet(speicher, Art_System, speicher.Vorgaben_speichern());
    if (s.Drucker_Einst.speichern)
        ok = Gespeichert_oder_gemeldet(speicher, Art_Drucker, speicher.Druckervorgaben_speichern()) && ok;
    return ok;
}

}  // namespace bw
