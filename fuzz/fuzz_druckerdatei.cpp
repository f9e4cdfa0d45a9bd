// Arbitrary bytes as the printer file at the start of the main program: a record whose first
// Word is 1 is taken as it is, anything else gives the printer's own state and is kept as a copy
// beside the file before the end of the run writes the printer settings over it.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "app/programmlauf.h"
#include "fuzz_hilfen.h"
#include "fuzz_laufwerk.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "printing/druckereinstellungen.h"
#include "records/records.h"
#include "storage/speicher.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using fuzz::Zeigen;

fuzz::Laufwerk* umgebung = nullptr;

// The file's bytes, or none when it is missing.
QByteArray Lesen(const QString& host) { return QFile::exists(host) ? fuzz::Datei_lesen(host) : QByteArray(); }

}  // namespace
}  // namespace bw

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bw::umgebung = &bw::fuzz::Laufwerk_einrichten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace bw;
    const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    umgebung->neu_beginnen();
    const QString system = umgebung->pfad() + u"/Belegwerk_Files/System"_s;
    QDir(system).removeRecursively();
    QDir().mkpath(system);
    const QString host = system + u"/BPrinterFile1.bprt1"_s;
    fuzz::Datei_schreiben(host, bytes);

    auto standard = std::make_unique<Drucker_Datei_Rec_Typ>();
    Druckervorgaben_Standard(*standard);
    quint16 erstes_wort = 0;
    if (groesse >= 2) std::memcpy(&erstes_wort, daten, 2);
    const bool gueltig = groesse >= static_cast<std::size_t>(Satzgroesse_Drucker) && erstes_wort == 1;
    const bool ganz = groesse == static_cast<std::size_t>(Satzgroesse_Drucker);

    {
        Speicher s;
        if (!Programm_starten(s)) fuzz::Verletzt("start", QString(), __FILE__, __LINE__);
        const QByteArray geladen(reinterpret_cast<const char*>(&s.drucker()), Satzgroesse_Drucker);
        const QByteArray soll =
            gueltig ? bytes.left(Satzgroesse_Drucker)
                    : QByteArray(reinterpret_cast<const char*>(standard.get()), Satzgroesse_Drucker);
        BW_PRUEFEN(geladen == soll,
                   QString::number(groesse) + u" bytes, first Word "_s + QString::number(erstes_wort));
        // Everything not taken whole is kept beside the file, with exactly its bytes, and told.
        const QByteArray sicherung = Lesen(system + u"/BPrinterFile1.BwkBAK"_s);
        const bool gesichert = QFile::exists(system + u"/BPrinterFile1.BwkBAK"_s);
        BW_PRUEFEN(gesichert == !(gueltig && ganz) && (!gesichert || sicherung == bytes),
                   QString::number(groesse) + u" bytes, copy of "_s + QString::number(sicherung.size()));
        const QString texte = umgebung->meldungen.texte().join(u'|');
        BW_PRUEFEN(texte.contains(u"Die Druckerdatei ist beschädigt"_s) == gesichert, Zeigen(texte));

        s.system().Drucker_Einst.speichern = true;
        umgebung->meldungen.leeren();
        const bool beendet = Programm_beenden(s);
        BW_PRUEFEN(beendet, Zeigen(umgebung->meldungen.texte().join(u'|')));
        BW_PRUEFEN(Lesen(host) == geladen, QString::number(Lesen(host).size()));
    }
    return 0;
}
