// The conversion program on a file of 10,000 guests in the older layout (BELEGWERK_BENCH_GAESTE
// changes the number): all of them converted into a new guest file, as a ratio to one plain
// read of the source in the same run ("zu_Lesen") and to one plain write of as many bytes as the
// new file holds ("zu_Schreiben").

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "bench_hilfen.h"
#include "conversion/umsetzung.h"
#include "platform/meldungen.h"
#include "records/gast260_satz.h"

namespace {

using namespace bench;

// A directory of its own with the source file, written once per run.
struct Umsetzerlaufwerk {
    Umsetzerlaufwerk() {
        // The count is clamped to 1..65534, so every record number fits the quint16 RecNr_Akt;
        // e.g. 70000 becomes 65534.
        gaeste = qEnvironmentVariableIsSet("BELEGWERK_BENCH_GAESTE")
                     ? std::clamp(qEnvironmentVariableIntValue("BELEGWERK_BENCH_GAESTE"), 1, 65534)
                     : 10000;
        auto g = std::make_unique<bw::KundenDaten_260_Typ>();
        bw::Kopfsatz_bilden(*g);
        // The file starts with the head record, copied as the raw bytes of the struct.
        QByteArray inhalt(reinterpret_cast<const char*>(g.get()), sizeof *g);
        // Space is reserved for the head record plus one record per guest.
        inhalt.reserve(qsizetype(gaeste + 1) * bw::Satzgroesse_Gast_260);
        for (int i = 1; i <= gaeste; ++i) {
            // The same struct is reused for every guest, so it is reset before its fields are
            // filled.
            bw::Nullen(*g);
            g->RecNr_Akt = quint16(i);
            // Anrede cycles 1, 2, 3; BStatus below runs 0..5, Fewo.ID_Nr 1000..1039 and the stay
            // is always seven days.
            g->Anrede = quint8(1 + i % 3);
            g->Vorname.setzen(QStringLiteral("Anna-Lena"));
            g->Name.setzen(QStringLiteral("Müller-Lüdenscheidt %1").arg(i));
            g->Strasse.setzen(QStringLiteral("Strandpromenade"));
            g->Nr.setzen(QString::number(i % 200));
            g->PLZ.setzen(QStringLiteral("26757"));
            g->Ort.setzen(QStringLiteral("Borkum"));
            g->Mail.setzen(QStringLiteral("gast%1@example.org").arg(i));
            g->Telefon.setzen(QStringLiteral("04922 %1").arg(i));
            g->Rechn_Nr.setzen(QStringLiteral("RE-%1").arg(i));
            g->GesMiete = 500 + i % 700;
            g->GesKosten = g->GesMiete + 40;
            g->Fewo.ID_Nr = 1000 + i % 40;
            g->Anreise = 45000 + i % 3000;
            g->ABreise = g->Anreise + 7;
            g->BStatus = quint8(i % 6);
            g->Bemerkung.setzen(QStringLiteral("Anreise spät"));
            g->Anz_Erw = 2;
            inhalt.append(reinterpret_cast<const char*>(g.get()), sizeof *g);
        }
        quelle = dir.path() + QStringLiteral("/BKundenFile.BwG2");
        ziel = dir.path() + QStringLiteral("/Daten/BKundenFile.bwkG4");
        // The target goes into a Daten subdirectory, which must exist before the conversion writes
        // there.
        QDir().mkpath(dir.path() + QStringLiteral("/Daten"));
        QFile datei(quelle);
        // ok holds only if the file opened and the whole buffer was written and flushed.
        ok = datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.flush();
        datei.close();
        ::sync();
    }
    static Umsetzerlaufwerk& get() {
        // Built on first use and shared by every iteration, so the source is written once per run.
        static Umsetzerlaufwerk l;
        return l;
    }
    QTemporaryDir dir;
    QString quelle;
    QString ziel;
    int gaeste = 0;
    bool ok = false;
};

// One plain write of `bytes` in pieces of one current guest record, in seconds: what the target
// file alone costs.
double Klartext_schreiben(const QString& host, qint64 bytes) {
    // One current guest record of 'x' bytes is the write unit, and each write goes straight to the
    // system because the file is unbuffered.
    const QByteArray satz(bw::Satzgroesse_Gast, 'x');
    QFile::remove(host);
    const auto beginn = Uhr::now();
    QFile datei(host);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return 0;
    // Only whole records are written, so a size of 2.5 records writes 3.
    for (qint64 n = 0; n < bytes; n += satz.size())
        if (datei.write(satz) != satz.size()) return 0;
    datei.close();
    const double dauer = std::chrono::duration<double>(Uhr::now() - beginn).count();
    QFile::remove(host);
    return dauer;
}

void Umsetzung_in_neue_Gastdatei(benchmark::State& state) {
    Umsetzerlaufwerk& l = Umsetzerlaufwerk::get();
    if (!l.ok) state.SkipWithError("source file could not be written");
    bw::Aufzeichnende_Meldungen meldungen;
    bw::Meldungen_setzen(&meldungen);
    double lesen = Klartext_lesen(l.quelle);
    for (int i = 0; i < 2; ++i) lesen = std::min(lesen, Klartext_lesen(l.quelle));
    double summe = 0;
    for (auto _ : state) {
        // The old target is removed, so every round converts into a new file.
        QFile::remove(l.ziel);
        // The recorded messages of the previous round are cleared.
        meldungen.leeren();
        const auto beginn = Uhr::now();
        const bw::Umsetzung_Ergebnis e = bw::Gaeste_umsetzen(l.quelle, l.ziel);
        const double dauer = std::chrono::duration<double>(Uhr::now() - beginn).count();
        if (e.uebernommen != l.gaeste) state.SkipWithError("not every guest was converted");
        summe += dauer;
        state.SetIterationTime(dauer);
    }
    // The target size comes from the last round's file; the plain writes are measured after the
    // loop so they do not disturb the timed rounds.
    const qint64 ziel_bytes = QFile(l.ziel).size();
    // The scratch file sits next to the target, on the same disk.
    double schreiben = Klartext_schreiben(l.ziel + QStringLiteral(".roh"), ziel_bytes);
    for (int i = 0; i < 2; ++i)
        schreiben = std::min(schreiben, Klartext_schreiben(l.ziel + QStringLiteral(".roh"), ziel_bytes));
    const double mittel = summe / static_cast<double>(state.iterations());
    state.counters["Gaeste"] = l.gaeste;
    state.counters["zu_Lesen"] = mittel / lesen;
    state.counters["zu_Schreiben"] = schreiben > 0 ? mittel / schreiben : 0;
    state.counters["MB_Quelle"] = static_cast<double>(QFile(l.quelle).size()) / 1e6;
    state.counters["MB_Ziel"] = static_cast<double>(ziel_bytes) / 1e6;
    // The message sink is unset before the local recorder goes out of scope.
    bw::Meldungen_setzen(nullptr);
}
BENCHMARK(Umsetzung_in_neue_Gastdatei)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
