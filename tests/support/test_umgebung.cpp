/*
 * Sets up and tears down the test environment: a temporary drive C reached through
 * BELEGWERK_DRIVE_C, recorded messages and a clock.
 */
#include "support/test_umgebung.h"

#include "platform/laufwerk.h"

namespace bw::test {

Testumgebung::Testumgebung(const QDateTime& jetzt)
    : uhr(jetzt, 1), alte_wurzel_(qgetenv("BELEGWERK_DRIVE_C")), hatte_wurzel_(qEnvironmentVariableIsSet("BELEGWERK_DRIVE_C")) {
    qputenv("BELEGWERK_DRIVE_C", QFile::encodeName(dir_.path()));
    Meldungen_setzen(&meldungen);
    Uhr_setzen(&uhr);
}

Testumgebung::~Testumgebung() {
    Meldungen_setzen(nullptr);
    Uhr_setzen(nullptr);
    // Restores the variable only if it was set before and unsets it otherwise, so the environment
    // ends as it was before the object.
    if (hatte_wurzel_)
        qputenv("BELEGWERK_DRIVE_C", alte_wurzel_);
    else
        qunsetenv("BELEGWERK_DRIVE_C");
}

QString Testumgebung::host(const QString& windows_pfad) const { return Host_Pfad(windows_pfad); }

}  // namespace bw::test
