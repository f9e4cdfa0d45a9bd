/*
 * Holds at most one program lock, on "Belegwerk.lock" beside the guest file. sperren swaps the
 * held lock for a new one only once the new one is taken, and freigeben drops it and clears both
 * remembered paths.
 */
#include "storage/datensperre.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/dateidienste.h"
#include "platform/laufwerk.h"

namespace bw {

Datensperre::Datensperre() = default;
Datensperre::~Datensperre() = default;

// Cuts after the last separator of either kind, so "D:\Daten\gast" gives
// "D:\Daten\Belegwerk.lock". A name with no separator gives index -1, and then just
// "Belegwerk.lock".
QString Datensperre::Pfad(const QString& gastdatei_pfad) {
    const qsizetype trenner =
        std::max(gastdatei_pfad.lastIndexOf(QLatin1Char('\\')), gastdatei_pfad.lastIndexOf(QLatin1Char('/')));
    return gastdatei_pfad.left(trenner + 1) + QStringLiteral("Belegwerk.lock");
}

bool Datensperre::sperren(const QString& gastdatei_pfad) {
    const QString pfad = Pfad(gastdatei_pfad);
    const QString host = Host_Pfad(pfad);
    // The same directory, however it is reached, is the same lock.
    const QString kanonisch = QFileInfo(host).absoluteDir().canonicalPath();
    // An empty canonical path never counts as the same directory, so a lock whose directory cannot
    // be resolved is taken anew.
    if (sperre_ && !kanonisch.isEmpty() && kanonisch == QFileInfo(host_).absoluteDir().canonicalPath())
        return true;
    if (!Verzeichnis_sicherstellen(pfad)) return false;
    auto neu = std::make_unique<Programmsperre>();
    if (!neu->sperren(host)) return false;
    // The move assignment releases the old lock only here, after the new one is held. Every
    // earlier false return leaves the old lock and paths as they were.
    sperre_ = std::move(neu);
    pfad_ = pfad;
    host_ = host;
    return true;
}

void Datensperre::freigeben() {
    sperre_.reset();
    pfad_.clear();
    host_.clear();
}

}  // namespace bw
