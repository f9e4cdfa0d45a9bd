#pragma once

// The lock on the files of one data directory: "Belegwerk.lock" beside the guest file. Every
// program that writes the guest file holds it while it does, so that two programs on the same
// files meet at the same lock, whatever drive mapping or settings lead them there.

#include <QString>
#include <memory>

namespace bw {

class Programmsperre;

class Datensperre {
public:
    Datensperre();
    ~Datensperre();
    Datensperre(const Datensperre&) = delete;
    Datensperre& operator=(const Datensperre&) = delete;

    // The lock file of the directory of a guest file (both in Windows form).
    static QString Pfad(const QString& gastdatei_pfad);

    // Takes the lock of the guest file's directory; one held before is released once the new one
    // is taken (a lock already held for the same directory is kept). False when another program
    // holds it or the lock file cannot be created; the lock held before then stays.
    bool sperren(const QString& gastdatei_pfad);
    void freigeben();
    bool gesperrt() const { return static_cast<bool>(sperre_); }
    // The lock file held (Windows form), empty when none.
    const QString& pfad() const { return pfad_; }

private:
    std::unique_ptr<Programmsperre> sperre_;
    QString pfad_;
    QString host_;
};

}  // namespace bw
