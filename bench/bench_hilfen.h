#pragma once

// Shared by the benchmarks: the drive C: with the example files of one run, the plain read of
// the guest file, and timing a piece of work as a ratio to that read (counter "zu_Lesen").
//
// Size: BELEGWERK_BENCH_GAESTE guests (default 10000) with 30 bookings each, 40 apartments;
// or the files of BELEGWERK_BENCH_LAUFWERK.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>

#include <unistd.h>

#include "beispieldaten.h"
#include "platform/meldungen.h"
#include "storage/speicher.h"

namespace bench {

using Uhr = std::chrono::steady_clock;

inline void Dateisatz_setzen(bw::Speicher& s) {
    s.system().Datei.Fewo_File_Pfad.setzen(QStringLiteral("C:\\Belegwerk_Files\\Daten"));
    s.system().Datei.Gast_File_Pfad.setzen(QStringLiteral("C:\\Belegwerk_Files\\Daten"));
    s.system().Datei.Sys__File_Pfad_self.setzen(QStringLiteral("C:\\Belegwerk_Files\\System"));
    s.system().Datei.Fewo_File_Name.setzen(QStringLiteral("BFewoFile"));
    s.system().Datei.Gast_File_Name.setzen(QStringLiteral("BKundenFile"));
    s.system().Datei.Sys__File_Name_self.setzen(QStringLiteral("BSysFile"));
}

// A drive C: with the example files, written once per run.
struct Beispiellaufwerk {
    Beispiellaufwerk() {
        // BELEGWERK_BENCH_LAUFWERK: a drive C: that already holds example files (made with the
        // tool Beispieldaten), so that several builds are measured on the same files.
        const QString vorhanden = qEnvironmentVariable("BELEGWERK_BENCH_LAUFWERK");
        if (!vorhanden.isEmpty()) {
            qputenv("BELEGWERK_DRIVE_C", QFile::encodeName(vorhanden));
            bw::Meldungen_setzen(&meldungen);
            gast_host = vorhanden + QStringLiteral("/Belegwerk_Files/Daten/BKundenFile.bwkG4");
            ok = QFile::exists(gast_host);
            return;
        }
        qputenv("BELEGWERK_DRIVE_C", QFile::encodeName(dir.path()));
        bw::Meldungen_setzen(&meldungen);
        const int gaeste = qEnvironmentVariableIsSet("BELEGWERK_BENCH_GAESTE")
                               ? qEnvironmentVariableIntValue("BELEGWERK_BENCH_GAESTE")
                               : 10000;
        bw::Speicher s;
        Dateisatz_setzen(s);
        bw::Beispielumfang umfang;
        umfang.fewos = 40;
        umfang.gaeste = gaeste;
        umfang.buchungen_je_gast = 30;
        const auto beginn = Uhr::now();
        ok = bw::Beispieldaten_schreiben(s, umfang);
        erzeugung_s = std::chrono::duration<double>(Uhr::now() - beginn).count();
        // The files are on the disk before anything is timed.
        ::sync();
        gast_host = dir.path() + QStringLiteral("/Belegwerk_Files/Daten/BKundenFile.bwkG4");
    }
    static Beispiellaufwerk& get() {
        static Beispiellaufwerk laufwerk;
        return laufwerk;
    }
    QTemporaryDir dir;
    bw::Aufzeichnende_Meldungen meldungen;
    QString gast_host;
    double erzeugung_s = 0;
    bool ok = false;
};

// One plain read of the whole file in blocks of a megabyte, in seconds.
inline double Klartext_lesen(const QString& host) {
    const auto beginn = Uhr::now();
    QFile datei(host);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return 0;
    QByteArray puffer(1 << 20, Qt::Uninitialized);
    qint64 summe = 0;
    while (true) {
        const qint64 n = datei.read(puffer.data(), puffer.size());
        if (n <= 0) break;
        summe += n;
    }
    benchmark::DoNotOptimize(summe);
    return std::chrono::duration<double>(Uhr::now() - beginn).count();
}

// Times `arbeit` per iteration; the ratio is to the fastest of three plain reads of the guest
// file taken right before.
template <typename Arbeit>
void Mit_Lesevergleich(benchmark::State& state, Arbeit arbeit) {
    Beispiellaufwerk& l = Beispiellaufwerk::get();
    if (!l.ok) state.SkipWithError("example data could not be written");
    double lesen = Klartext_lesen(l.gast_host);
    for (int i = 0; i < 2; ++i) lesen = std::min(lesen, Klartext_lesen(l.gast_host));
    double summe = 0;
    for (auto _ : state) {
        const auto beginn = Uhr::now();
        arbeit();
        const double dauer = std::chrono::duration<double>(Uhr::now() - beginn).count();
        summe += dauer;
        state.SetIterationTime(dauer);
    }
    const double mittel = state.iterations() > 0 ? summe / static_cast<double>(state.iterations()) : 0;
    state.counters["zu_Lesen"] = lesen > 0 ? mittel / lesen : 0;
    state.counters["MB"] = static_cast<double>(QFile(l.gast_host).size()) / 1e6;
}

}  // namespace bench
