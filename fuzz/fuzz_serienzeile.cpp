// Separators as users type them ("#9", "||", "x#300") and list lines split at the written
// separator, as the serial-letter output and its list window do with arbitrary values.

#include <cstddef>
#include <cstdint>

#include "fuzz_hilfen.h"
#include "records/kurztext.h"
#include "selection/serienbrief.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace bw;
    const QString text = fuzz::Text_aus(daten, groesse);
    // "typed separator|line"
    const qsizetype strich = text.indexOf(u'|');
    const QString getippt = strich >= 0 ? text.left(strich) : text;
    const QString zeile = strich >= 0 ? text.mid(strich + 1) : text;

    bool ok = false;
    const QString geschrieben = Geschriebenes_Trennzeichen(getippt, &ok);
    if (!getippt.contains(u'#')) BW_PRUEFEN(ok && geschrieben == getippt, fuzz::Zeigen(getippt));
    if (ok && getippt.contains(u'#')) {
        // One character, whose Windows-1252 byte is the number after the first "#".
        const QString zahl = getippt.mid(getippt.indexOf(u'#') + 1);
        const QByteArray byte = Windows1252_kodieren(geschrieben);
        BW_PRUEFEN(geschrieben.size() == 1 && byte.size() == 1 &&
                       static_cast<unsigned char>(byte[0]) == zahl.toUInt() &&
                       Windows1252_dekodieren(byte) == geschrieben,
                   fuzz::Zeigen(getippt));
    }
    if (!ok) BW_PRUEFEN(geschrieben.isEmpty(), fuzz::Zeigen(getippt));

    // The fields put together again give the line, less an empty last field.
    for (const QString& trenner : {geschrieben, getippt}) {
        const QStringList felder = Listenzeile_zerlegen(zeile, trenner);
        if (trenner.isEmpty()) {
            BW_PRUEFEN(felder == QStringList{zeile}, fuzz::Zeigen(zeile));
            continue;
        }
        const QString zusammen = felder.join(trenner);
        BW_PRUEFEN(zusammen == zeile || zusammen + trenner == zeile,
                   fuzz::Zeigen(trenner) + u" "_s + fuzz::Zeigen(zeile));
        BW_PRUEFEN(felder.size() <= zeile.count(trenner) + 1, fuzz::Zeigen(zeile));
    }
    return 0;
}
