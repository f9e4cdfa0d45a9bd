/*
 * Reads up to three counts from the command line and points the store's apartment and guest file
 * settings at the data directory and file names. It then writes the data and reports the result.
 * An argument that is not a number converts to 0, and counts not given keep the defaults of
 * Beispielumfang.
 */
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "beispieldaten.h"
#include "storage/speicher.h"

// Writes example apartment and guest files into the standard data directory
// (C:\Belegwerk_Files\Daten, mapped through BELEGWERK_DRIVE_C).
// Usage: Beispieldaten [apartments] [guests] [bookings per guest]
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bw::Beispielumfang umfang;
    if (args.size() > 1) umfang.fewos = args[1].toInt();
    if (args.size() > 2) umfang.gaeste = args[2].toInt();
    if (args.size() > 3) umfang.buchungen_je_gast = args[3].toInt();

    bw::Speicher speicher;
    speicher.system().Datei.Fewo_File_Pfad.setzen(QStringLiteral("C:\\Belegwerk_Files\\Daten"));
    speicher.system().Datei.Gast_File_Pfad.setzen(QStringLiteral("C:\\Belegwerk_Files\\Daten"));
    speicher.system().Datei.Fewo_File_Name.setzen(QStringLiteral("BFewoFile"));
    speicher.system().Datei.Gast_File_Name.setzen(QStringLiteral("BKundenFile"));
    if (!bw::Beispieldaten_schreiben(speicher, umfang)) {
        std::fprintf(stderr, "Beispieldaten konnten nicht geschrieben werden.\n");
        return 1;
    }
    // The message prints the requested counts, not records read back.
    std::printf("%d Ferienwohnungen und %d Gäste geschrieben.\n", umfang.fewos, umfang.gaeste);
    return 0;
}
