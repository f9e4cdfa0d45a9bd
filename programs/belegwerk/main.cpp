/*
 * Starts the main window program: it sets up the application, installs the Qt message and printer
 * services for everyone, then builds the Speicher, Listen_Dienst, both locks and the Ablage inside
 * a block, runs the start checks and shows TForm1 until the event loop ends. On the normal path
 * the block closes first, so its objects are destroyed while drucker and meldungen are still
 * installed. Only after that are both services removed again.
 */
#include <QApplication>

#include "ablage/ablage.h"
#include "app/programmlauf.h"
#include "app/ui/hauptfenster.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/ui/programmstart.h"
#include "platform/ui/qt_drucker.h"
#include "platform/ui/qt_meldungen.h"
#include "storage/datensperre.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bw::Programmstart_einrichten(app, bw::Programm::Belegwerk);
    QApplication::setApplicationName(QStringLiteral("Belegwerk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Belegwerk"));
    bw::Qt_Meldungen meldungen;
    bw::Meldungen_setzen(&meldungen);
    bw::Qt_Drucker drucker;
    bw::Drucker_installieren(&drucker);
    int ergebnis = 0;
    {
        bw::Speicher speicher;
        bw::Listen_Dienst listen(speicher);
        bw::Programmsperre sperre;
        bw::Datensperre datensperre;
        // Open for the whole run; without it everything else still works.
        bw::Ablage ablage;
        // On a failed start the two services are removed before the objects of the block are
        // destroyed, and the program ends with 1.
        if (!bw::Programm_starten(speicher, &sperre, &datensperre, &ablage)) {
            bw::Drucker_installieren(nullptr);
            bw::Meldungen_setzen(nullptr);
            return 1;
        }
        // PDF files are proposed in the serial-letter directory of the current settings.
        drucker.Pdf_Verzeichnis_setzen(
            [&speicher] { return bw::Host_Pfad(speicher.system().Seriendat.Datei.Pfad.text()); });
        bw::TForm1 fenster(speicher, listen);
        fenster.show();
        // The exit code of the event loop is kept outside the block, because the block's objects
        // must be gone before the services are removed below.
        ergebnis = QApplication::exec();
    }
    bw::Drucker_installieren(nullptr);
    bw::Meldungen_setzen(nullptr);
    return ergebnis;
}
