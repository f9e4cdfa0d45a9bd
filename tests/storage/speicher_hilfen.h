/*
 * Gives the storage tests the Windows-style paths of the default file set, a fixture whose
 * Speicher already points at those directories, raw file read and write helpers, and builders that
 * turn guest and holiday-home records into their bytes. Tests map each Windows path through host()
 * into the temporary environment. They write files with Datei_schreiben and let Speicher act on
 * them. They then compare what Datei_lesen returns with Bytes() of records built here.
 */
#pragma once

// Shared pieces of the storage tests: a working state on a temporary drive C: with the
// default file set, and raw access to the files it writes.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "records/records.h"
#include "storage/speicher.h"
#include "support/satz_bytes.h"
#include "support/test_umgebung.h"

namespace bw::test {

// These are the paths Speicher is expected to build from what Dateisatz_setzen writes; the holiday
// and printer files get no name from it and lie in the system directory.
inline QString Daten_Verzeichnis() { return QStringLiteral("C:\\Belegwerk_Files\\Daten"); }
inline QString Gast_Pfad() { return QStringLiteral("C:\\Belegwerk_Files\\Daten\\BKundenFile.bwkG4"); }
inline QString Fewo_Pfad() { return QStringLiteral("C:\\Belegwerk_Files\\Daten\\BFewoFile.bwkF2"); }
inline QString System_Pfad() { return QStringLiteral("C:\\Belegwerk_Files\\System\\BSysFile.bwkS7"); }
inline QString Ferien_Pfad() { return QStringLiteral("C:\\Belegwerk_Files\\System\\BFerFile.bfer1"); }
inline QString Drucker_Pfad() { return QStringLiteral("C:\\Belegwerk_Files\\System\\BPrinterFile1.bprt1"); }

// Speicher builds every file path from these directories and base names; only the data directory
// can be chosen here, and the extensions are added by Speicher.
inline void Dateisatz_setzen(Speicher& s, const QString& daten = Daten_Verzeichnis()) {
    Datei_Rec_Typ& d = s.system().Datei;
    d.Fewo_File_Pfad.setzen(daten);
    d.Gast_File_Pfad.setzen(daten);
    d.Sys__File_Pfad_self.setzen(QStringLiteral("C:\\Belegwerk_Files\\System"));
    d.Fewo_File_Name.setzen(QStringLiteral("BFewoFile"));
    d.Gast_File_Name.setzen(QStringLiteral("BKundenFile"));
    d.Sys__File_Name_self.setzen(QStringLiteral("BSysFile"));
}

// Returns an empty array both for a missing and for an empty file.
inline QByteArray Datei_lesen(const QString& host) {
    QFile f(host);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Missing parent directories are made first; a failed ASSERT here only leaves this helper, so the
// calling test keeps running.
inline void Datei_schreiben(const QString& host, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(host).absolutePath());
    QFile f(host);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// A guest record whose stored number, key, stamps and names are set from the arguments; the result
// has the record's full size.
inline QByteArray Gastsatz(quint16 recnr, qint32 key, const QString& name, const QString& vorname = {}) {
    auto g = std::make_unique<KundenDaten_Typ>();
    g->RecNr_Akt = recnr;
    g->Gast__Key = key;
    g->Erzeugung = 46000;
    g->Aenderung = 46000;
    g->Adr.Name.setzen(name);
    g->Adr.Vorname.setzen(vorname);
    return Bytes(*g);
}

// The tests expect this header to carry key 1234567, so new keys are checked against that value.
inline QByteArray Gast_Kopf() {
    auto g = std::make_unique<KundenDaten_Typ>();
    Kopfsatz_bilden(*g);
    return Bytes(*g);
}

inline QByteArray Fewosatz(quint16 recnr, qint32 key, const QString& haus, const QString& fewo) {
    auto f = std::make_unique<Haus_Fewo_DatenRec_Typ>();
    f->RecNrAkt = recnr;
    f->FeWo_Key = key;
    f->Erzeugung = 46000;
    f->Fewo.HausName.setzen(haus);
    f->Fewo.FewoName.setzen(fewo);
    return Bytes(*f);
}

inline QByteArray Fewo_Kopf() {
    auto f = std::make_unique<Haus_Fewo_DatenRec_Typ>();
    Kopfsatz_bilden(*f);
    return Bytes(*f);
}

// Declared before s, umgebung is built first and destroyed last.
class SpeicherTest : public ::testing::Test {
protected:
    SpeicherTest() { Dateisatz_setzen(s); }

    // host maps a Windows path into the environment; texte lists the message texts shown so far.
    QString host(const QString& windows) const { return umgebung.host(windows); }
    QStringList texte() const { return umgebung.meldungen.texte(); }

    Testumgebung umgebung;
    Speicher s;
};

}  // namespace bw::test
