#include <QApplication>

#include "conversion/ui/umsetzer_fenster.h"
#include "platform/ui/programmstart.h"
#include "platform/ui/qt_meldungen.h"

// The conversion program: appends the guests of an older-layout file, as the import writes it,
// to a guest file Belegwerk reads. The source file is only read.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bw::Programmstart_einrichten(app, bw::Programm::Umsetzer);
    QApplication::setApplicationName(QStringLiteral("Umsetzer"));
    bw::Umsetzer_Fenster fenster;
    return bw::Fenster_ausfuehren(fenster);
}
