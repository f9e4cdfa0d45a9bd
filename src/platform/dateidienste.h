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
bool Verzeichnis_existiert(const QString& host_pfad);
// Creates one directory level; its parent must exist.
bool Verzeichnis_erstellen(const QString& host_pfad);
bool Datei_umbenennen(const QString& alt, const QString& neu);
bool Datei_loeschen(const QString& host_pfad);

// Physical memory of the machine in bytes (total and available), 0 when unknown.
quint64 Speicher_gesamt();
quint64 Speicher_verfuegbar();

QString Rechnername();

}  // namespace bw
