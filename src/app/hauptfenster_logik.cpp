/*
 * Holds main-window rules that need no widget: the input-mode flags, the text of the start-up
 * notice and the guard's questions, and the guard itself. The guard talks to the environment and
 * to the tab page only through Maskenumgebung and Reiterseite. The file also holds the
 * message-panel line split and the file dialog that returns a directory and a base name. The texts
 * use CR CR LF line ends, which Meldungsfeld_Zeilen strips back to plain lines.
 */
#include "app/hauptfenster_logik.h"

#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "schale/maskenumgebung.h"

namespace bw {

// The flags for FEWO and GAST simply take the new value. The settings flag follows a counter
// instead. Example with the window red: two groups opened gives a count of 2; one OK gives 1,
// still red; the second OK gives 0, not red.
bool Eingabemodi::setzen(Maske maske, bool an, bool rot_sichtbar) {
    switch (maske) {
        case Maske::FEWO:
            fewo_ = an;
            return fewo_;
        case Maske::GAST:
            gast_ = an;
            return gast_;
        case Maske::Vorgaben:
            // If the window is not red, any old count is treated as stale and restarts at 0. With
            // an=false the result is then 0 and false.
            if (!rot_sichtbar) zaehler_ = 0;
            if (an) {
                ++zaehler_;
            } else if (zaehler_ > 0) {
                --zaehler_;
            }
            vorgaben_ = zaehler_ > 0;
            return vorgaben_;
    }
    // Reached only for a value outside the three enum cases.
    return false;
}

bool Eingabemodi::aktiv(Maske maske) const {
    switch (maske) {
        case Maske::FEWO:
            return fewo_;
        case Maske::GAST:
            return gast_;
        case Maske::Vorgaben:
            return vorgaben_;
    }
    return false;
}

QString Vorgabendatei_Pfad(const QString& system_verzeichnis) {
    // Joined with a fixed backslash. For example, "C:\Belegwerk_Files\System" gives
    // "C:\Belegwerk_Files\System\BSysFile.bwkS7".
    return system_verzeichnis + QStringLiteral("\\BSysFile.bwkS7");
}

QString Standardvorgaben_Hinweis(const QString& vorgabendatei_pfad) {
    return QStringLiteral(
               "    >>>>>>>>> Hinweis Standardvorgaben <<<<<<<<<\r\r\n"
               "Es konnte keine Vorgabendatei geladen werden!\r\r\n") +
           Pfad_fuer_Meldung(vorgabendatei_pfad) +
           QStringLiteral(
               "\r\r\n"
               "Sie arbeiten zur Zeit mit den Standardvorgaben. Diese können "
               "Sie bei Bedarf im Bereich \"VORGABEN\" ändern!"
               "\r\nDie Vorgabedaten werden anschließend automatisch gespeichert!\r\r\n"
               "Hinweis:   Falls es sich hier um eine neue Programmversion "
               "handelt, starten Sie bitte parallel Ihre alte Version und "
               "übernehmen Sie die aktuellen Werte einfach aus dem Bereich "
               "\"VORGABEN\"!"
               "\r\r\r\n"
               "Anmerkung:   Eventuell werden Ihre Datendateien auch nicht "
               "gefunden. Sobald Sie aber den gültigen Dateipfad bzw. den "
               "Dateinamen in der Maske "
               "\"VORGABEN\" eingetragen haben, haben Sie wieder vollen Zugriff! "
               "Dieses gilt auch für die Ferienwohnungendatei!");
}

QString Frage_Maske_nicht_gespeichert() {
    return QStringLiteral(
        "Die Dateneingaben wurden von Ihnen nicht gespeichert!\r\r\nSollen diese speichern werden?");
}

QString Frage_Vorgaben_nicht_bestaetigt() {
    return QStringLiteral(
        "Es sind in der Vorgabenmaske von Ihnen noch nicht bestätigte Änderungen vorhanden!\r\r\n"
        "Sollen diese gespeichert werden?");
}

// Returns true at once when the mask is not in input mode, without asking. A tab change offers
// only Yes and No, so Abbrechen can come only at program end. A null seite makes Yes save nothing.
bool Eingabe_verlassen(Maskenumgebung& umgebung, Maske maske, Reiterseite* seite, Waechteranlass anlass) {
    if (!umgebung.Eingabemodus(maske)) return true;
    const bool vorgaben = maske == Maske::Vorgaben;
    const QString frage = vorgaben ? Frage_Vorgaben_nicht_bestaetigt() : Frage_Maske_nicht_gespeichert();
    Antwort antwort = Antwort::Abbrechen;
    if (anlass == Waechteranlass::Programmende)
        antwort = Ja_Nein_Abbrechen_Frage(frage);
    else
        antwort = Ja_Nein_Frage(frage) ? Antwort::Ja : Antwort::Nein;
    if (antwort == Antwort::Abbrechen) return false;
    if (antwort == Antwort::Ja) {
        if (seite) seite->speichern_druecken();
        // At program end, a save that left the mask in input mode stops the exit so the input can
        // be corrected.
        if (anlass == Waechteranlass::Programmende && umgebung.Eingabemodus(maske)) return false;
    } else if (!vorgaben) {
        umgebung.Eingabemodus_setzen(maske, false);
    }
    // For the settings mask, both Yes and No end here. The loop switches the mode off once per
    // call until the environment no longer reports input mode, which clears every open group.
    if (vorgaben) {
        while (umgebung.Eingabemodus(maske)) umgebung.Eingabemodus_setzen(maske, false);
    } else if (seite) {
        seite->anzeigemodus();
    }
    return true;
}

QStringList Vorgaben_OK_Knoepfe() {
    return {QStringLiteral("SB_Dat_Dateinamen_OK"), QStringLiteral("SB_Dat_Ser_Dateinamen_OK"),
            QStringLiteral("SB_K_VermService_OK"),  QStringLiteral("SB_Kurtaxe_OK"),
            QStringLiteral("SB_K_Zahlungsplan_OK"), QStringLiteral("SB_K_MwSt_OK"),
            QStringLiteral("SB_FremdenverAbg_OK"),  QStringLiteral("SB_K_Speichername_OK"),
            QStringLiteral("SB_RechnNameVorg_OK")};
}

// For example, "a\r\r\nb\n" gives "a", "b" and an empty last line, because a trailing LF still
// splits off an empty element.
QStringList Meldungsfeld_Zeilen(const QString& text) {
    QString ohne_cr = text;
    ohne_cr.remove(QLatin1Char('\r'));
    return ohne_cr.split(QLatin1Char('\n'));
}

}  // namespace bw

#include <QFileInfo>

#include "platform/laufwerk.h"
#include "platform/meldungen.h"

namespace bw {

// A dialog result that is absent or empty (Cancel) returns false before either out-parameter is
// touched.
bool Verzeichnis_waehlen(QString& verzeichnis, QString& datei_name, const QString& erweiterung) {
    const auto gewaehlt =
        Meldungen_aktuell().datei_waehlen(Host_Pfad(verzeichnis), QStringLiteral("*") + erweiterung);
    if (!gewaehlt || gewaehlt->isEmpty()) return false;
    const QFileInfo info(*gewaehlt);
    QString dir = Windows_Pfad(info.absolutePath());
    // The separator follows the converted path: a path starting with '/' gets '/', any other gets
    // a backslash. An existing one is not doubled.
    const QChar trenner = dir.startsWith(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\');
    if (!dir.endsWith(trenner)) dir += trenner;
    verzeichnis = dir;
    const QString name = info.fileName();
    const int punkt = name.lastIndexOf(QLatin1Char('.'));
    // Only the last dot is cut off. "archiv.tar.gz" gives "archiv.tar", and a name without a dot
    // stays whole.
    datei_name = punkt >= 0 ? name.left(punkt) : name;
    return true;
}

}  // namespace bw
