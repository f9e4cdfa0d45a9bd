#include "app/programmlauf.h"

#include "printing/druckereinstellungen.h"

#include "ablage/ablage.h"
#include "app/hauptfenster_logik.h"
#include "app/standardvorgaben.h"
#include "app/vorgaben_logik.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "spatax/kurtaxe.h"
#include "storage/datensperre.h"
#include "storage/record_file.h"
#include "storage/speicher.h"

namespace bw {

namespace {

void Zweites_Programm_melden(const QString& sperrdatei) {
    Warn_Meldung(QStringLiteral("Belegwerk läuft bereits mit diesen Dateien!"), Pfad_fuer_Meldung(sperrdatei),
                 QStringLiteral("Ein zweites Programm auf denselben Dateien könnte Datensätze "
                                "überschreiben; dieses Programm wird beendet."));
}

bool Gespeichert_oder_gemeldet(Speicher& speicher, int art, bool gespeichert) {
    if (!gespeichert)
        Warn_Meldung(QStringLiteral("Die Datei konnte nicht gespeichert werden!"),
                     Pfad_fuer_Meldung(speicher.Datei_Pfad(art)), speicher.Fehlertext());
    return gespeichert;
}

QString Sicherungshinweis(bool gesichert, const QString& sicherung) {
    return gesichert
               ? QStringLiteral("Die bisherige Datei wurde gesichert als:\r\n") + Pfad_fuer_Meldung(sicherung)
               : QStringLiteral(
                     "Die bisherige Datei konnte nicht gesichert werden; sie wird beim Beenden "
                     "nicht überschrieben.");
}

// Something other than a regular file in a file's place is never written: it stays protected
// for the whole run.
QString Keine_Datei_Grund() {
    return QStringLiteral(
        "An der Stelle der Datei liegt keine gewöhnliche Datei; sie wird nicht überschrieben.");
}

// What lies at a file's place at start: anything at all, a regular file (else the reason), its size.
struct Dateizustand {
    bool belegt = false;
    bool regulaer = false;
    QString grund;
    qint64 groesse = -1;
    bool keine_datei() const { return belegt && !regulaer; }
};

Dateizustand Dateizustand_lesen(const QString& host) {
    Dateizustand z;
    z.belegt = Pfad_belegt(host);
    z.regulaer = Regulaere_Datei(host, &z.grund);
    z.groesse = Dateistand_lesen(host).groesse;
    return z;
}

// A stored own path of the settings file, the other stored paths and the names of the report
// files: what is not valid is replaced by the default, and the user is told which.
void Gespeicherte_Pfade_pruefen(Speicher& speicher) {
    System_File_Rec_Typ& s = speicher.system();
    const QString eigener_pfad =
        s.Datei.Sys__File_Pfad_self.text() + QStringLiteral("\\") + s.Datei.Sys__File_Name_self.text();
    if (Vorgaben_Pfad_berichtigen(s))
        Info_Meldung(QStringLiteral("Der in den Vorgaben gespeicherte Pfad der Vorgabendatei ist ungültig:"),
                     Pfad_fuer_Meldung(eigener_pfad),
                     QStringLiteral("Die Vorgaben werden stattdessen in %1 gespeichert.")
                         .arg(Pfad_fuer_Meldung(speicher.Datei_Pfad(Art_System))));
    QList<Pfad_Ersetzung> ersetzt = Gespeicherte_Pfade_berichtigen(s);
    for (int n = 0; n < Anzahl_Berichtsdateien; ++n) {
        Kurztext<40>& name = s.Seriendat.Datei.D[n];
        if (name.text().isEmpty() || Gueltiger_Dateiname(name.text())) continue;
        const QString neu = Standard_Berichtsdateien()[static_cast<std::size_t>(n)];
        ersetzt.append({name.text(), neu});
        name.setzen(neu);
    }
    if (ersetzt.isEmpty()) return;
    QString liste;
    for (const Pfad_Ersetzung& e : ersetzt)
        liste += QStringLiteral("\r\n„%1“ → „%2“").arg(e.alt, e.neu) + Hostpfad_Zusatz(e.neu);
    Info_Meldung(QStringLiteral("In den Vorgaben gespeicherte Pfade bzw. Dateinamen sind ungültig!"),
                 QStringLiteral("Sie führen aus ihrem Verzeichnis heraus oder enthalten unzulässige Zeichen "
                                "und wurden durch die Standardwerte ersetzt:") +
                     liste);
}

// The printer file: a damaged one is copied aside (or protected when that fails) and told; the
// printer's own state is used. A record whose first Word is not 1 is told as before.
void Druckerdatei_laden(Speicher& speicher) {
    const QString pfad = speicher.Datei_Pfad(Art_Drucker);
    const Dateizustand z = Dateizustand_lesen(Host_Pfad(pfad));
    const qint64 groesse = z.groesse;
    const bool geladen = z.regulaer && speicher.Druckervorgaben_laden();
    // Without a readable printer file every section starts with the printer's own state.
    if (!geladen) Druckervorgaben_Standard(speicher.drucker());
    if (z.keine_datei()) {
        speicher.Datei_schuetzen(Art_Drucker, Keine_Datei_Grund());
        Info_Meldung(QStringLiteral("Die Druckerdatei kann nicht gelesen werden!"), Pfad_fuer_Meldung(pfad),
                     z.grund + QStringLiteral("\r\nEs gelten die Standardeinstellungen; die Datei wird beim "
                                              "Beenden nicht überschrieben."));
        return;
    }
    if (groesse < 0 || (geladen && groesse == Satzgroesse_Drucker)) return;
    QString sicherung;
    const bool gesichert = RecordFile::als_Sicherung_kopieren(pfad, sicherung);
    if (!gesichert)
        speicher.Datei_schuetzen(Art_Drucker, QStringLiteral("Die bisherige Druckerdatei konnte nicht "
                                                             "gesichert werden und bleibt unverändert."));
    const QString befund =
        groesse == Satzgroesse_Drucker
            ? QStringLiteral("Sie enthält keine gültigen Druckereinstellungen.")
            : QStringLiteral("Sie ist %1 statt %2 Bytes lang.").arg(groesse).arg(Satzgroesse_Drucker);
    Info_Meldung(QStringLiteral("Die Druckerdatei ist beschädigt; es gelten die Standardeinstellungen!"),
                 Pfad_fuer_Meldung(pfad),
                 befund + QStringLiteral("\r\n") + Sicherungshinweis(gesichert, sicherung));
}

// Everything that does not need the store runs without it: a failure is only told.
void Ablage_oeffnen(const Speicher& speicher, Ablage& ablage) {
    const QString pfad = Ablage_Pfad(speicher);
    Verzeichnis_sicherstellen(pfad);
    const Ablage_Ergebnis e = ablage.oeffnen(Host_Pfad(pfad));
    if (e.ok()) return;
    Warn_Meldung(
        QStringLiteral("Die Datenbank kann nicht geöffnet werden!"), Pfad_fuer_Meldung(pfad),
        e.grund + QStringLiteral("\r\nBelegwerk arbeitet ohne sie weiter; alles, was die Satzdateien "
                                 "halten, bleibt nutzbar."));
}

}  // namespace

void Vorgaben_zuruecksetzen(Speicher& speicher) {
    speicher.Alles_leeren();
    Standardvorgaben_setzen(speicher.system(), Jetzt());
}

QString Ablage_Pfad(const Speicher& speicher) {
    return speicher.Datei_Verzeichnis(Art_System) + QStringLiteral("\\") + Ablage_Dateiname();
}

bool Programm_starten(Speicher& speicher, Programmsperre* sperre, Datensperre* datensperre, Ablage* ablage) {
    Vorgaben_zuruecksetzen(speicher);
    if (sperre) {
        // One program at a time on the files of an installation.
        const QString pfad = speicher.Datei_Verzeichnis(Art_System) + QStringLiteral("\\Belegwerk.lock");
        if (!Verzeichnis_sicherstellen(pfad) || !sperre->sperren(Host_Pfad(pfad))) {
            Zweites_Programm_melden(pfad);
            return false;
        }
    }
    const QString vorgabendatei = Vorgabendatei_Pfad(speicher.system().Datei.Sys__File_Pfad_self.text());
    // The file read, whatever own path the record it holds may name.
    const QString gelesen_aus = speicher.Datei_Pfad(Art_System);
    const Dateizustand z = Dateizustand_lesen(Host_Pfad(gelesen_aus));
    const qint64 groesse = z.groesse;
    const bool geladen = z.regulaer && speicher.Vorgaben_laden();
    // A record that carries another format text than a settings file's is still taken (a file
    // is accepted by its size), but kept as a copy first.
    const QString formattext = speicher.system().Vers_Nr.text();
    const bool fremd = geladen && !formattext.isEmpty() && !formattext.startsWith(QStringLiteral("SysFile"));

    // A settings file that is not one whole record is kept as a copy before anything is written;
    // a pipe, socket or link loop in its place is never written.
    QString sicherung;
    bool gesichert = true;
    if (z.keine_datei()) {
        speicher.Datei_schuetzen(Art_System, Keine_Datei_Grund());
    } else if (groesse >= 0 && (!geladen || groesse != Satzgroesse_System || fremd)) {
        gesichert = RecordFile::als_Sicherung_kopieren(gelesen_aus, sicherung);
        if (!gesichert) speicher.Vorgabendatei_schuetzen();
    }
    if (!geladen) {
        QString hinweis = Standardvorgaben_Hinweis(vorgabendatei);
        // The standard spa-tax tables end years ago: the current year has to be entered.
        const QString kurjahr = Programmstart_Hinweis_Kurjahr(speicher.system().Kurtaxe, Heute().year());
        if (!kurjahr.isEmpty()) hinweis += QStringLiteral("\r\r\r\n") + kurjahr;
        if (z.keine_datei())
            hinweis += QStringLiteral("\r\r\n") + z.grund +
                       QStringLiteral(" Die Vorgabendatei wird beim Beenden nicht überschrieben.");
        else if (groesse >= 0)
            hinweis += QStringLiteral("\r\r\n") + Sicherungshinweis(gesichert, sicherung);
        Info_Meldung(hinweis);
    } else if (groesse > Satzgroesse_System) {
        Info_Meldung(QStringLiteral("Die Vorgabendatei ist länger als ein Vorgabensatz (%1 statt %2 Bytes)!")
                         .arg(groesse)
                         .arg(Satzgroesse_System),
                     Pfad_fuer_Meldung(vorgabendatei),
                     QStringLiteral("Beim Beenden wird nur der erste Satz gespeichert.\r\n") +
                         Sicherungshinweis(gesichert, sicherung));
    } else if (fremd) {
        Info_Meldung(QStringLiteral("Die Vorgabendatei enthält keinen gültigen Vorgabensatz!"),
                     Pfad_fuer_Meldung(vorgabendatei),
                     QStringLiteral("Ihr Satz trägt nicht den Formattext „%1“; seine Werte werden dennoch "
                                    "übernommen, bitte prüfen Sie die Vorgaben.\r\n")
                             .arg(Formattext_System()) +
                         Sicherungshinweis(gesichert, sicherung));
    }
    // The settings are written back to their own stored path at exit; a damaged one is replaced,
    // as is every other stored path that leads out of its directory.
    Gespeicherte_Pfade_pruefen(speicher);
    // One program at a time on the same data files, however it reaches them.
    if (datensperre) {
        if (!datensperre->sperren(speicher.Datei_Pfad(Art_Gast))) {
            Zweites_Programm_melden(Datensperre::Pfad(speicher.Datei_Pfad(Art_Gast)));
            return false;
        }
        speicher.Datensperre_setzen(datensperre);
    }
    // The printer settings are read at every start; the option only decides about writing them.
    speicher.system().Drucker_Einst.laden = true;
    Druckerdatei_laden(speicher);
    Druckerstart_merken();
    if (ablage) Ablage_oeffnen(speicher, *ablage);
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
