#pragma once

// One record file with its resolved path: records of a fixed size, read into any buffer,
// written in place or appended, read through in large blocks, created with a backup.

#include <QFile>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/dateidienste.h"

namespace bw {

class RecordFile {
public:
    // The path in its Windows form, as the settings hold it and the messages show it.
    RecordFile(const QString& pfad, int satzgroesse);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    const QString& pfad() const { return pfad_; }
    const QString& host_pfad() const { return host_; }
    int satzgroesse() const { return groesse_; }
    // Why the last operation failed, for the user.
    const QString& fehler() const { return fehler_; }

    bool vorhanden() const;
    // Opens the existing file for reading and writing, or for reading when it may only be read,
    // and takes the exclusive lock by which other programs see that it is in use.
    bool oeffnen();
    bool offen() const { return datei_.isOpen(); }
    bool schliessen();

    // Whole records of the open file (0 when its size cannot be read) and whether a partial
    // record follows them.
    qint64 anzahl() const;
    bool rest_vorhanden() const;

    // Reads record n whole; typed access goes through `Satzarchiv<T>`.
    bool lesen(qint64 n, char* ziel);
    // Writes record n, n at most the record count. Appending is refused beyond the largest
    // record number, and behind a partial record unless the user lets it be set aside.
    bool schreiben(qint64 n, const char* satz);
    bool anhaengen_erlaubt();
    // Bytes behind the last whole record (a record cut short, e.g. by a crash while appending).
    qint64 rest_bytes() const;

    // Reads records 0 .. anzahl-1 in large blocks and hands each one to `satz` in order.
    bool durchlaufen(qint64 anzahl, const std::function<void(qint64 n, const char* satz)>& satz);
    // The same with every record read straight into an object of its type (record size
    // sizeof(Satz)), so that it can be used without copying it once more.
    template <typename Satz>
    bool saetze_durchlaufen(qint64 anzahl, const std::function<void(qint64 n, const Satz& satz)>& satz);

    static constexpr qint64 Blockgroesse = 1 << 20;

    Dateistand stand() const { return Dateistand_lesen(host_); }

    // Creates the file with its header record: directories first, an existing file becomes the
    // backup ".BwkBAK" (asking before an older backup is deleted); tells the user the result. When
    // the header cannot be written, nothing of the new file stays and the old one is back in its
    // place; `grund` then says why.
    static bool erstellen(const QString& pfad, const QByteArray& kopfsatz, QString* grund = nullptr);
    // Writes the header record into an empty file, so that the first record never lands on its place.
    bool kopfsatz_schreiben(const QByteArray& kopfsatz);
    // The backup name of a file: same directory and name, extension ".BwkBAK".
    static QString Sicherungspfad(const QString& pfad);
    // Copies the file beside itself as a backup: the backup name, or while that exists
    // "<name>_2.BwkBAK", "<name>_3.BwkBAK" and so on. The copy's path on success.
    static bool als_Sicherung_kopieren(const QString& pfad, QString& sicherung);

private:
    bool fehlschlag(const QString& grund);
    // Reads `bytes` at the current position; false (with the reason) when fewer arrive.
    bool block_lesen(char* ziel, qint64 bytes);
    // Copies the bytes behind the last whole record to a file beside this one and cuts them off.
    bool rest_beiseitelegen();

    QString pfad_;
    QString host_;
    int groesse_;
    QFile datei_;
    QString fehler_;
};

template <typename Satz>
bool RecordFile::saetze_durchlaufen(qint64 anzahl,
                                    const std::function<void(qint64 n, const Satz& satz)>& satz) {
    static_assert(std::is_trivially_copyable_v<Satz>);
    if (anzahl <= 0) return true;
    if (groesse_ != static_cast<int>(sizeof(Satz))) return fehlschlag(QStringLiteral("Falsche Satzgröße."));
    const qint64 je_block = std::max<qint64>(1, Blockgroesse / groesse_);
    const auto puffer = std::make_unique<Satz[]>(static_cast<std::size_t>(std::min(je_block, anzahl)));
    if (!datei_.seek(0)) return fehlschlag(datei_.errorString());
    for (qint64 n = 0; n < anzahl;) {
        const qint64 saetze = std::min(je_block, anzahl - n);
        if (!block_lesen(reinterpret_cast<char*>(puffer.get()), saetze * groesse_)) return false;
        for (qint64 i = 0; i < saetze; ++i) satz(n + i, puffer[static_cast<std::size_t>(i)]);
        n += saetze;
    }
    return true;
}

}  // namespace bw
