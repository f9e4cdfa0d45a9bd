#pragma once

// The file-system side of the fuzz targets that work on files: a temporary drive C: with
// recorded messages (every question answered No) and a clock that moves on 1 ms at every
// reading, whole-file reads and writes that stop the run when they fail, and a full disk for
// the length of one call.

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>
#include <cstddef>
#include <cstdint>

#include "fuzz_hilfen.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"

namespace bw::fuzz {

inline QDateTime Startzeit() { return QDateTime(QDate(2026, 6, 15), QTime(10, 30, 0)); }

struct Laufwerk {
    QTemporaryDir laufwerk;
    Aufzeichnende_Meldungen meldungen;
    Feste_Uhr uhr{Startzeit(), 1};
    QString pfad() const { return laufwerk.path(); }
    // Before each input: no messages of earlier inputs, the clock back at the start.
    void neu_beginnen() {
        meldungen.leeren();
        uhr.stellen(Startzeit());
    }
};

// Made once, in LLVMFuzzerInitialize: drive C:, messages and clock installed.
inline Laufwerk& Laufwerk_einrichten() {
    static Laufwerk l;
    if (!l.laufwerk.isValid()) Verletzt("temporary drive", l.laufwerk.errorString(), __FILE__, __LINE__);
    qputenv("BELEGWERK_DRIVE_C", QFile::encodeName(l.laufwerk.path()));
    Meldungen_setzen(&l.meldungen);
    Uhr_setzen(&l.uhr);
    return l;
}

inline QByteArray Datei_lesen(const QString& host) {
    QFile f(host);
    if (!f.open(QIODevice::ReadOnly)) Verletzt("file readable", host, __FILE__, __LINE__);
    return f.readAll();
}

inline void Datei_schreiben(const QString& host, const QByteArray& bytes) {
    QFile f(host);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        Verletzt("file writable", host, __FILE__, __LINE__);
}

// Whether an input asks for a full disk, and a number of bytes from it (0..255): taken from the
// sum of all bytes, so that a change of any byte can switch it while the file keeps its size.
inline int Vollwahl(const std::uint8_t* daten, std::size_t groesse) {
    unsigned summe = 0;
    for (std::size_t i = 0; i < groesse; ++i) summe += daten[i];
    return summe & 1 ? static_cast<int>((summe >> 1) & 0xFF) : -1;
}

// Runs `f` while no file may grow beyond `grenze` bytes, as on a full disk (-1: no limit).
template <typename F>
auto Mit_Groessengrenze(qint64 grenze, F&& f) {
    rlimit vorher{};
    getrlimit(RLIMIT_FSIZE, &vorher);
    // The fuzzer's own handler would end the run at the first write past the limit.
    const auto signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
    if (grenze >= 0) {
        rlimit neu = vorher;
        neu.rlim_cur = static_cast<rlim_t>(grenze);
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    auto ergebnis = f();
    if (grenze >= 0) setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal_vorher);
    return ergebnis;
}

}  // namespace bw::fuzz
