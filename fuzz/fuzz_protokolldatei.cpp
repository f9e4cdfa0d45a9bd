// Whole protocol files from arbitrary bytes through the viewer's reader: every byte lands in
// exactly one line (the lines with their line ends give the file back), every line parses into
// the fields of its sections, the progress runs from 0 up to the file's size, a cancelled read
// keeps no lines, and a filtered search ends on a line of the file or nowhere.
//
// Input: byte 0 chooses the progress call that cancels the read (0: none) and the search
// (bit 3: with a name filter, bit 4: backwards from the end); the rest is the file.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "fuzz_hilfen.h"
#include "fuzz_laufwerk.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "protocol/protokoll_filter.h"
#include "protocol/protokoll_format.h"
#include "protocol/protokoll_leser.h"
#include "records/kurztext.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// In memory where the machine has it: a file is written for every input.
QString Vorlage() {
    const QString shm = QStringLiteral("/dev/shm");
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable()
               ? shm + QStringLiteral("/protokolldatei-XXXXXX")
               : QString();
}

struct Umgebung {
    QTemporaryDir verzeichnis = Vorlage().isEmpty() ? QTemporaryDir() : QTemporaryDir(Vorlage());
    Aufzeichnende_Meldungen meldungen;
};
Umgebung* umgebung = nullptr;

QString Zeigen(const QByteArray& bytes) { return QString::fromLatin1(bytes.left(200).toHex()); }

}  // namespace
}  // namespace bw

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace bw;
    if (!umgebung) {
        umgebung = new Umgebung;
        qputenv("BELEGWERK_DRIVE_C", QFile::encodeName(umgebung->verzeichnis.path()));
        Meldungen_setzen(&umgebung->meldungen);
    }
    // Messages of earlier inputs would pile up over millions of runs.
    umgebung->meldungen.leeren();
    const std::uint8_t wahl = groesse > 0 ? daten[0] : 0;
    const QByteArray inhalt =
        groesse > 1 ? QByteArray(reinterpret_cast<const char*>(daten + 1), qsizetype(groesse - 1))
                    : QByteArray();

    Protokoll_Leser leser;
    const QString host = Host_Pfad(leser.Dateipfad());
    QDir().mkpath(Host_Pfad(protokoll::Dateiverzeichnis()));
    fuzz::Datei_schreiben(host, inhalt);

    const int abbruch = wahl % 4;
    int aufrufe = 0;
    qint64 zuletzt = -1;
    const auto ergebnis =
        leser.Lese_Datei_komplett_ins_Dynamisches_Array(true, [&](qint64 gelesen, qint64 gesamt) {
            BW_PRUEFEN(gesamt == inhalt.size(), Zeigen(inhalt));
            BW_PRUEFEN(aufrufe == 0 ? gelesen == 0 : gelesen > zuletzt && gelesen <= gesamt, Zeigen(inhalt));
            zuletzt = gelesen;
            return ++aufrufe != abbruch;
        });
    BW_PRUEFEN(umgebung->meldungen.eintraege.isEmpty(), umgebung->meldungen.texte().join(u'|'));
    if (abbruch != 0 && aufrufe == abbruch) {
        BW_PRUEFEN(ergebnis == Protokoll_Leser::Ergebnis::Abgebrochen, Zeigen(inhalt));
        BW_PRUEFEN(leser.Datei.MaxSaetze == 0 && leser.zeile(1).isEmpty(), Zeigen(inhalt));
        return 0;
    }
    BW_PRUEFEN(ergebnis == Protokoll_Leser::Ergebnis::Gelesen, Zeigen(inhalt));
    BW_PRUEFEN(zuletzt == inhalt.size(), Zeigen(inhalt));

    // One line per LF, and one more for text after the last LF.
    const qsizetype zeilen = inhalt.count('\n') + (!inhalt.isEmpty() && !inhalt.endsWith('\n') ? 1 : 0);
    BW_PRUEFEN(leser.Datei.MaxSaetze == zeilen, Zeigen(inhalt));
    BW_PRUEFEN(leser.zeile(0).isEmpty() && leser.zeile(leser.Datei.MaxSaetze + 1).isEmpty(), Zeigen(inhalt));

    // The lines in Windows-1252 with CR LF, LF, or (at the end only) CR or nothing after them
    // are the file.
    qsizetype pos = 0;
    for (qint32 i = 1; i <= leser.Datei.MaxSaetze; ++i) {
        const QByteArray z = Windows1252_kodieren(leser.zeile(i));
        const QString wo = u"line "_s + QString::number(i) + u" of "_s + Zeigen(inhalt);
        BW_PRUEFEN(!z.contains('\n') && inhalt.mid(pos, z.size()) == z, wo);
        pos += z.size();
        if (inhalt.mid(pos, 2) == "\r\n")
            pos += 2;
        else if (pos < inhalt.size() &&
                 (inhalt[pos] == '\n' || (inhalt[pos] == '\r' && pos + 1 == inhalt.size())))
            pos += 1;
        else
            BW_PRUEFEN(pos == inhalt.size() && i == leser.Datei.MaxSaetze, wo);
    }
    BW_PRUEFEN(pos == inhalt.size(), Zeigen(inhalt));

    // Every line parses into sections of their own field counts; a field never holds a TAB.
    for (qint32 i = 1; i <= qMin<qint32>(leser.Datei.MaxSaetze, 64); ++i) {
        leser.zerlegen(i);
        for (int a = 0; a < Abschnittsanzahl; ++a) {
            const QStringList& felder = leser.Gast.abschnitte[a];
            BW_PRUEFEN(felder.size() == Abschnitt_Feldnamen(Abschnitt(a)).size(), Zeigen(inhalt));
            for (const QString& f : felder) BW_PRUEFEN(!f.contains(protokoll::FeldTrenner()), Zeigen(inhalt));
        }
    }

    // A search from either end stops on a line of the file that passes the filter, or nowhere.
    Kopffilter kopf;
    kopf.Name = {bool(wahl & 8), leser.zeile(1).mid(3, 2).toUpper()};
    const bool auf = !(wahl & 16);
    leser.Datei.AktRec_Nr = auf ? 0 : leser.Datei.MaxSaetze + 1;
    const Aenderungsfilter rumpf{false, std::vector<bool>(Aenderungsfelder().size(), false)};
    const auto treffer = Search_and_Get_Next_or_Previous(leser, auf, kopf, rumpf);
    // The fields the hit was judged by are those parsed last (a line that does not parse keeps
    // the fields of the line before it).
    if (treffer) {
        BW_PRUEFEN(*treffer >= 0 && *treffer <= leser.Datei.MaxSaetze, Zeigen(inhalt));
        BW_PRUEFEN(Kopf_Filtervorgaben_im_Datensatz_erfuellt(leser.Gast, kopf), Zeigen(inhalt));
    } else {
        // Without a filter every line passes, the empty record too.
        BW_PRUEFEN(kopf.Name.pruefen || (auf && leser.Datei.MaxSaetze == 0), Zeigen(inhalt));
    }
    return 0;
}
