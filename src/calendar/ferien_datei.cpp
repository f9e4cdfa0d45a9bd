/*
 * Reads, writes and creates the holiday file through the storage object, always on its one holiday
 * working copy. A lookup by year and group gives a record number that is the match or, when there
 * is none, the record count. Ferien_laden reads the match or starts a keyed empty table, and a
 * file just created by Ferien_Datei_sicherstellen gets its first record from
 * Ferien_ersten_Satz_schreiben.
 */
#include "calendar/ferien_datei.h"

#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "storage/record_file.h"
#include "storage/satzarchiv.h"
#include "storage/speicher.h"

namespace bw {

Ferien_Fund Ferien_suchen(Speicher& speicher, int jahr, int gruppe) {
    const Speicher::Ferien_Fund f = speicher.Ferien_Position(jahr, gruppe);
    return {f.gefunden, f.RecNr};
}

Ferien_Fund Ferien_laden(Speicher& speicher, int jahr, int gruppe) {
    HolyDay_DatRec_Typ& ferien = speicher.ferien();
    if (speicher.Datei_vorhanden(Art_Ferien)) {
        const Speicher::Ferien_Fund f = speicher.Ferien_Position(jahr, gruppe);
        // A record is read only when the lookup succeeded and found the year and group.
        if (f.ok && f.gefunden) {
            // A record that cannot be read leaves the working copy zero-filled.
            if (speicher.Satz_lesen(Art_Ferien, f.RecNr)) return {true, f.RecNr};
            return {};
        }
        // No table yet: the record number returned is the record count, and the keyed empty copy
        // lets that year and group be filled and stored.
        if (f.ok) {
            Nullen(ferien);
            ferien.DatRec_Key.Jahr_Ist = static_cast<quint16>(jahr);
            ferien.DatRec_Key.Gruppe_Ist = static_cast<qint8>(gruppe);
            ferien.DatRec_Key.Ueberschrift.setzen(QStringLiteral("- - Noch kein Eintrag - -"));
            return {false, f.RecNr};
        }
    }
    // A missing file or a failed lookup zeroes the key as well, so a later choice of a real year
    // does not match it and loads again.
    Nullen(ferien);
    return {};
}

bool Ferien_speichern(Speicher& speicher) { return speicher.Satz_speichern(Art_Ferien); }

bool Ferien_Datei_sicherstellen(Speicher& speicher) {
    if (speicher.Datei_vorhanden(Art_Ferien)) return false;
    return speicher.Datei_erstellen(Art_Ferien);
}

bool Ferien_ersten_Satz_schreiben(Speicher& speicher) {
    HolyDay_DatRec_Typ& ferien = speicher.ferien();
    Zeiten_setzen(ferien.DatRec_Key);
    RecordFile datei(speicher.Datei_Pfad(Art_Ferien), Satzgroesse_Ferien);
    // Only a file holding exactly its header record is written, so a file that already holds a
    // table record is left as it is.
    const bool ok =
        datei.oeffnen() && datei.anzahl() == 1 && Satzarchiv<HolyDay_DatRec_Typ>(datei).schreiben(1, ferien);
    datei.schliessen();
    if (!ok)
        Warn_Meldung(QStringLiteral("Der Datensatz wurde nicht gespeichert!"),
                     Pfad_fuer_Meldung(datei.pfad()), datei.fehler());
    return ok;
}

}  // namespace bw
