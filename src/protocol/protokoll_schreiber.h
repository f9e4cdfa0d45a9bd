#pragma once

// The writer of the change protocol: the guest record as it was at "Dateneingabe" is kept, and
// at every save one line with the old values of the changed fields is appended to the protocol
// file (format in protokoll_format.h).

#include <QString>
#include <functional>
#include <memory>

#include "records/records.h"

namespace bw {

// The apartment name of a key, as the apartment list gives it (empty for an unknown key).
using Fewo_Namensgeber = std::function<QString(qint32 key)>;

class Protokoll_Schreiber {
public:
    Protokoll_Schreiber();
    ~Protokoll_Schreiber();

    // The before-image: the guest record when the mask goes into input mode.
    void Protokoll_Vorzustand_sichern(const KundenDaten_Typ& gast);

    // The line for the record about to be saved (it becomes the after-image), or an empty text
    // when no address or booking field changed. `jetzt` is the time of writing.
    QString Zeile_bilden(const KundenDaten_Typ& gast, const Fewo_Namensgeber& fewo_name, int dateisatz,
                         double jetzt);

    // Builds the line and appends it to the protocol file (directory created when missing),
    // asking once per run when the file has grown past the warning size. Control characters in
    // values are written as blanks. A line that cannot be written whole is taken back and shown
    // as a warning naming the file and the reason; the save of the guest goes on regardless.
    // Only a regular file is written. False when a line was due and could not be written.
    bool Protokoll_Zeile_anhaengen(const KundenDaten_Typ& gast, const Fewo_Namensgeber& fewo_name,
                                   int dateisatz);

    static QString Dateipfad();

private:
    std::unique_ptr<KundenDaten_Typ> vorher_;
    std::unique_ptr<KundenDaten_Typ> nachher_;
    bool groessenwarnung_aus_ = false;
};

}  // namespace bw
