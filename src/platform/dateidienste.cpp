/*
 * Thin POSIX and Qt wrappers for probing, locking, opening, writing and atomically replacing
 * files, for creating directories, and for reading memory figures from /proc/meminfo. Locks are
 * flock advisory locks on a descriptor, and Programmsperre keeps its descriptor open for as long
 * as it holds the lock. Before any byte is written, Regulaer_oeffnen and Datei_ersetzen use stat
 * or fstat to confirm that the target is a regular file. Failures come back as strerror text in an
 * out-parameter. Verzeichnis_sicherstellen takes a Windows-style path and passes every prefix
 * through Host_Pfad before testing or creating it.
 */
#include "platform/dateidienste.h"

#include "platform/laufwerk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bw {

bool Exklusiv_oeffnen_moeglich(const QString& host_pfad) {
    const QByteArray name = QFile::encodeName(host_pfad);
    // Without O_CREAT, a missing file or missing write permission already gives false.
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    // A fresh open creates its own open file description. Its flock therefore conflicts with a
    // lock held through any other descriptor, including one in this same process.
    const bool frei = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);  // closing releases the probe's own lock
    return frei;
}

bool Exklusiv_sperren(QFile& datei) {
    const int fd = datei.handle();
    // handle() is negative for a QFile that is not open, so false is returned without any lock
    // attempt.
    return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

Programmsperre::~Programmsperre() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool Programmsperre::sperren(const QString& host_pfad) {
    // A second call on an object that already holds a lock returns true without opening the new
    // path, even when that path is different.
    if (fd_ >= 0) return true;
    const QByteArray name = QFile::encodeName(host_pfad);
    // The file is created with mode 0644, reduced by the umask, when it does not exist yet.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // LOCK_NB makes a lock held by someone else fail at once instead of waiting for it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // fd_ is set only once the lock is held, so the destructor only ever closes a locked
    // descriptor.
    fd_ = fd;
    return true;
}

bool Datei_existiert(const QString& host_pfad) {
    const QFileInfo info(host_pfad);
    return info.exists() && !info.isDir();
}

bool Pfad_belegt(const QString& host_pfad) {
    struct stat st {};
    // lstat does not follow links, so a link whose target is missing still counts as occupied.
    return ::lstat(QFile::encodeName(host_pfad).constData(), &st) == 0;
}

QString Systemfehler_Text(int fehlernummer) { return QString::fromLocal8Bit(std::strerror(fehlernummer)); }

namespace {

QString Dateityp_Grund(mode_t modus) {
    // Checked in this order. Any other non-regular type falls through to the general text at the
    // end.
    if (S_ISFIFO(modus)) return QStringLiteral("Die Datei ist eine Pipe (FIFO), keine gewöhnliche Datei.");
    if (S_ISSOCK(modus)) return QStringLiteral("Die Datei ist ein Socket, keine gewöhnliche Datei.");
    if (S_ISDIR(modus)) return QStringLiteral("Der Pfad ist ein Verzeichnis, keine Datei.");
    if (S_ISCHR(modus) || S_ISBLK(modus))
        return QStringLiteral("Die Datei ist ein Gerät, keine gewöhnliche Datei.");
    return QStringLiteral("Die Datei ist keine gewöhnliche Datei.");
}

}  // namespace

bool Regulaere_Datei(const QString& host_pfad, QString* grund) {
    struct stat st {};
    // stat follows links, so a missing target or a link loop ends here with the system's text,
    // such as "No such file or directory".
    if (::stat(QFile::encodeName(host_pfad).constData(), &st) != 0) {
        if (grund) *grund = Systemfehler_Text(errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    if (grund) *grund = Dateityp_Grund(st.st_mode);
    return false;
}

bool Regulaer_oeffnen(QFile& datei, const QString& host_pfad, int modus, QString& grund) {
    const auto m = QIODevice::OpenMode::fromInt(modus);
    // O_NONBLOCK lets opening a FIFO that has no writer return at once instead of hanging.
    int flags = O_CLOEXEC | O_NONBLOCK;
    // ReadWrite sets both bits, so it must be tested before WriteOnly. A plain WriteOnly maps to
    // O_WRONLY, and anything without the write bit maps to O_RDONLY.
    if ((m & QIODevice::ReadWrite) == QIODevice::ReadWrite)
        flags |= O_RDWR;
    else if (m & QIODevice::WriteOnly)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    // Every write mode creates a missing file. Truncate is deliberately not passed as O_TRUNC.
    if (m & QIODevice::WriteOnly) flags |= O_CREAT;
    if (m & QIODevice::Append) flags |= O_APPEND;
    // Truncated only once the file is known to be regular.
    const QByteArray name = QFile::encodeName(host_pfad);
    const int fd = ::open(name.constData(), flags, 0644);
    if (fd < 0) {
        grund = Systemfehler_Text(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        grund = ::fstat(fd, &st) != 0 ? Systemfehler_Text(errno) : Dateityp_Grund(st.st_mode);
        ::close(fd);
        return false;
    }
    // Regular files never block; the flag is dropped so that reads and writes behave as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Append wins over Truncate: WriteOnly|Truncate empties the file, while
    // WriteOnly|Append|Truncate keeps its contents.
    if ((m & QIODevice::Truncate) && !(m & QIODevice::Append) && ::ftruncate(fd, 0) != 0) {
        grund = Systemfehler_Text(errno);
        ::close(fd);
        return false;
    }
    datei.setFileName(host_pfad);
    // Truncate has already been done, so it is masked out. AutoCloseHandle hands the descriptor to
    // the QFile once the open succeeds.
    if (!datei.open(fd, m & ~QIODevice::Truncate, QFileDevice::AutoCloseHandle)) {
        grund = datei.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

bool Verzeichnis_existiert(const QString& host_pfad) { return QFileInfo(host_pfad).isDir(); }

bool Verzeichnis_erstellen(const QString& host_pfad) { return QDir().mkdir(host_pfad); }

namespace {
bool Ist_Trenner(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }
}  // namespace

bool Verzeichnis_sicherstellen(const QString& pfad) {
    QString verzeichnis = pfad;
    // Only a path containing a '.' is cut after its last separator. For example,
    // "C:\Daten\liste.txt" becomes "C:\Daten\". A dot inside a directory name is treated the same
    // way.
    if (pfad.contains(QLatin1Char('.'))) {
        qsizetype letzter = -1;
        for (qsizetype i = pfad.size() - 1; i >= 0; --i)
            if (Ist_Trenner(pfad.at(i))) {
                letzter = i;
                break;
            }
        // If no separator is found, letzter stays -1 and the result is empty, which means a bare
        // file name needs no directory.
        verzeichnis = pfad.left(letzter + 1);
    }
    if (verzeichnis.isEmpty()) return true;
    // The trailing separator makes the loop below also visit the last level: "C:\Daten" becomes
    // "C:\Daten\".
    if (!Ist_Trenner(verzeichnis.back())) verzeichnis += QLatin1Char('\\');
    if (Verzeichnis_existiert(Host_Pfad(verzeichnis))) return true;
    for (qsizetype i = 0; i < verzeichnis.size(); ++i) {
        // A leading separator at index 0 is skipped, so the bare root is never created. For
        // "C:\Daten\Neu\", the prefixes tried are "C:\", "C:\Daten\" and "C:\Daten\Neu\", each
        // converted by Host_Pfad.
        if (!Ist_Trenner(verzeichnis.at(i)) || i == 0) continue;
        const QString stufe = Host_Pfad(verzeichnis.left(i + 1));
        if (Verzeichnis_existiert(stufe)) continue;
        if (!Verzeichnis_erstellen(stufe)) return false;
    }
    return Verzeichnis_existiert(Host_Pfad(verzeichnis));
}

Dateistand Dateistand_lesen(const QString& host_pfad) {
    struct stat st {};
    // A missing or non-regular file gives the default {-1, 0}. That equals no state of an existing
    // file, so a file that appears or vanishes counts as changed.
    if (::stat(QFile::encodeName(host_pfad).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return {static_cast<qint64>(st.st_size),
            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + static_cast<qint64>(st.st_mtim.tv_nsec)};
}

bool Datei_umbenennen(const QString& alt, const QString& neu) { return QFile::rename(alt, neu); }

bool Datei_loeschen(const QString& host_pfad) { return QFile::remove(host_pfad); }

bool Bytes_schreiben(int fd, qint64 position, const char* daten, qint64 laenge, QString& grund) {
    while (laenge > 0) {
        // pwrite does not move the file offset, so other users of the descriptor are not affected.
        const ssize_t n = ::pwrite(fd, daten, static_cast<size_t>(laenge), static_cast<off_t>(position));
        // A call interrupted by a signal is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes nothing without an error number still means the disk is full.
            grund = Systemfehler_Text(n < 0 ? errno : ENOSPC);
            return false;
        }
        // After a short write only the remainder is sent. For example, with 10 bytes of which 4
        // were written, the next call writes 6 bytes at position + 4.
        daten += n;
        position += n;
        laenge -= n;
    }
    return true;
}

bool Datei_ersetzen(const QString& host_pfad, const QByteArray& bytes, QString& grund) {
    QString ziel = host_pfad;
    struct stat st {};
    mode_t modus = 0644;
    // lstat also sees a link that leads nowhere. Regulaere_Datei then follows the link and turns
    // that case down.
    if (::lstat(QFile::encodeName(host_pfad).constData(), &st) == 0) {
        if (!Regulaere_Datei(host_pfad, &grund)) return false;
        ::stat(QFile::encodeName(host_pfad).constData(), &st);
        // The permission bits come from stat, which follows links, so they are those of the file
        // the link names. A missing file gets 0644.
        modus = st.st_mode & 07777;
        // The temporary file is placed next to the link's target, so the rename replaces that
        // target and the link itself stays in place.
        if (QFileInfo(host_pfad).isSymLink()) ziel = QFileInfo(host_pfad).canonicalFilePath();
    }
    QByteArray vorlage = QFile::encodeName(ziel) + QByteArrayLiteral(".XXXXXX");
    // mkstemp fills in the six X characters and creates a unique, new file in the same directory,
    // which lets rename replace the old file atomically.
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) {
        grund = Systemfehler_Text(errno);
        return false;
    }
    // The new file keeps the old one's permissions (a failure here only leaves the default).
    static_cast<void>(::fchmod(fd, modus));
    bool ok = Bytes_schreiben(fd, 0, bytes.constData(), bytes.size(), grund);
    // fsync brings the bytes to disk before the name is pointed at them.
    if (ok && ::fsync(fd) != 0) {
        grund = Systemfehler_Text(errno);
        ok = false;
    }
    // An error from close is taken as the reason only when nothing failed before it, so the first
    // error's text is kept.
    if (::close(fd) != 0 && ok) {
        grund = Systemfehler_Text(errno);
        ok = false;
    }
    if (ok && ::rename(vorlage.constData(), QFile::encodeName(ziel).constData()) != 0) {
        grund = Systemfehler_Text(errno);
        ok = false;
    }
    // On any failure the temporary file is removed. After a successful rename it has become the
    // file itself.
    if (!ok) ::unlink(vorlage.constData());
    return ok;
}

namespace {

// A "Name:   1234 kB" line of /proc/meminfo, in bytes.
quint64 Meminfo_Wert(const char* schluessel) {
    QFile datei(QStringLiteral("/proc/meminfo"));
    if (!datei.open(QIODevice::ReadOnly)) return 0;
    // Files of /proc report size 0, so the whole text is read at once.
    const QByteArray gesucht = QByteArray(schluessel) + ':';
    const QList<QByteArray> zeilen = datei.readAll().split('\n');
    for (const QByteArray& zeile : zeilen) {
        if (!zeile.startsWith(gesucht)) continue;
        // "MemTotal:   1024 kB" leaves "1024 kB", which is split at its single blank. The first
        // part gives 1024 kB, which is 1048576 bytes.
        const QList<QByteArray> teile = zeile.mid(gesucht.size()).simplified().split(' ');
        bool ok = false;
        const quint64 kb = teile.value(0).toULongLong(&ok);
        // The first matching line decides the result. A value that is not a number gives 0.
        return ok ? kb * 1024 : 0;
    }
    return 0;
}

}  // namespace

quint64 Speicher_gesamt() { return Meminfo_Wert("MemTotal"); }
quint64 Speicher_verfuegbar() { return Meminfo_Wert("MemAvailable"); }

QString Rechnername() { return QSysInfo::machineHostName(); }

}  // namespace bw
