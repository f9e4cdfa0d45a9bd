#include "calendar/ferien_datei.h"

#include "storage/speicher.h"

namespace bw {

Ferien_Fund Ferien_suchen(Speicher& speicher, int jahr, int gruppe) {
    const Speicher::Ferien_Fund f = speicher.Ferien_Position(jahr, gruppe);
    return {f.gefunden, f.RecNr};
}

void Ferien_laden(Speicher& speicher, int jahr, int gruppe) {
    if (speicher.Datei_vorhanden(Art_Ferien)) {
        const Speicher::Ferien_Fund f = speicher.Ferien_Position(jahr, gruppe);
        if (f.ok && f.gefunden && speicher.Satz_lesen(Art_Ferien, f.RecNr)) return;
    }
    HolyDay_DatRec_Typ& ferien = speicher.ferien();
    Nullen(ferien);
    ferien.DatRec_Key.Jahr_Ist = static_cast<quint16>(jahr);
    ferien.DatRec_Key.Gruppe_Ist = static_cast<qint8>(gruppe);
    ferien.DatRec_Key.Ueberschrift.setzen(QStringLiteral("- - Noch kein Eintrag - -"));
}

bool Ferien_speichern(Speicher& speicher) { return speicher.Satz_speichern(Art_Ferien); }

bool Ferien_Datei_sicherstellen(Speicher& speicher) {
    if (speicher.Datei_vorhanden(Art_Ferien)) return false;
    return speicher.Datei_erstellen(Art_Ferien);
}

}  // namespace bw
