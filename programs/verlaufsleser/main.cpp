#include <QApplication>

#include "platform/ui/programmstart.h"
#include "platform/ui/qt_meldungen.h"
#include "protocol/ui/verlaufsleser_fenster.h"

// The protocol viewer: reads the change protocol Belegwerk writes, never writes anything.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bw::Programmstart_einrichten(app, bw::Programm::Verlaufsleser);
    QApplication::setApplicationName(QStringLiteral("Verlaufsleser"));
    bw::Verlaufsleser_Fenster fenster;
    return bw::Fenster_ausfuehren(fenster);
}
