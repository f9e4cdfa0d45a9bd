#pragma once

#include <QTemporaryDir>
#include <memory>

#include "platform/meldungen.h"
#include "platform/uhr.h"

namespace bw::test {

// A temporary drive C:, recorded messages and a clock that moves on 1 ms per reading,
// installed for the lifetime of the object.
class Testumgebung {
public:
    explicit Testumgebung(const QDateTime& jetzt = QDateTime(QDate(2026, 6, 15), QTime(10, 30, 0)));
    ~Testumgebung();

    // Host path of a Windows path on the temporary drive.
    QString host(const QString& windows_pfad) const;
    QString wurzel() const { return dir_.path(); }

    Aufzeichnende_Meldungen meldungen;
    Feste_Uhr uhr;

private:
    QTemporaryDir dir_;
    QByteArray alte_wurzel_;
    bool hatte_wurzel_;
};

}  // namespace bw::test
