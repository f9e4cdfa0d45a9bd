#pragma once

#include <QString>
#include <QtGlobal>

class QFile;

namespace bw {

// Thin file services over Qt and POSIX; every path here is a host path (see Host_Pfad).

// True when the existing file can be opened for reading and writing and no other handle
// holds an exclusive lock on it.
bool Exklusiv_oeffnen_moeglich(const QString& host_pfad);
// Takes an exclusive advisory lock on an open file (released when it is closed).
bool Exklusiv_sperren(QFile& datei);

bool Datei_existiert(const QString& host_pfad);
// Whether anything at all lies at the path: a file, a directory, a pipe, a dangling link.
bool Pfad_belegt(const QString& host_pfad);

// The system's own text for an error number (strerror in the user's language).
QString Systemfehler_Text(int fehlernummer);

// Whether the path names a regular file (a link to one counts). For anything else (a FIFO,
// a socket, a device, a directory, a link loop, a missing file) false with the reason for
// the user in `grund`.
bool Regulaere_Datei(const QString& host_pfad, QString* grund = nullptr);

// Opens a file for `modus` (ReadOnly, WriteOnly, ReadWrite; Append and Truncate as with QFile)
// only when it is a regular file: the open itself never blocks (a FIFO would wait for a
// writer), and what it opened is checked before a byte is read or written. A missing file is
// created when writing. False with the reason in `grund`.
bool Regulaer_oeffnen(QFile& datei, const QString& host_pfad, int modus, QString& grund);
bool Verzeichnis_existiert(const QString& host_pfad);
// Creates one directory level; its parent must exist.
bool Verzeichnis_erstellen(const QString& host_pfad);
// Creates the directory of a Windows path (a path without "." is a directory, otherwise its
// last part is a file name) level by level from the left; true when it exists afterwards.
bool Verzeichnis_sicherstellen(const QString& windows_pfad);

// Size and modification time of a file, to tell whether it changed since it was last read.
struct Dateistand {
    qint64 groesse = -1;  // -1: no such file
    qint64 zeit_ns = 0;
    friend bool operator==(const Dateistand&, const Dateistand&) = default;
};
Dateistand Dateistand_lesen(const QString& host_pfad);

bool Datei_umbenennen(const QString& alt, const QString& neu);

// Replaces the whole file by `bytes`: a temporary file in the same directory is written, synced
// and renamed over the old one only when every byte arrived, so that any failure (a full disk
// above all) leaves the old file exactly as it was. A link is followed to the file it names.
// Refuses a path that exists but is no regular file. False with the system's reason.
bool Datei_ersetzen(const QString& host_pfad, const QByteArray& bytes, QString& grund);

// Writes all `laenge` bytes at `position` of an open file descriptor (pwrite, repeated after a
// short write). False with the system's reason of the failing call.
bool Bytes_schreiben(int fd, qint64 position, const char* daten, qint64 laenge, QString& grund);

// An exclusive lock on a file (created when missing), held until the object ends; a second
// holder of the same file is refused, also in another process.
class Programmsperre {
public:
    Programmsperre() = default;
    ~Programmsperre();
    Programmsperre(const Programmsperre&) = delete;
    Programmsperre& operator=(const Programmsperre&) = delete;
    bool sperren(const QString& host_pfad);

private:
    int fd_ = -1;
};
bool Datei_loeschen(const QString& host_pfad);

// Physical memory of the machine in bytes (total and available), 0 when unknown.
quint64 Speicher_gesamt();
quint64 Speicher_verfuegbar();

QString Rechnername();

}  // namespace bw
