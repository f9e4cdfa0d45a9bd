#include <QApplication>

#include "import/ui/einleser_fenster.h"
#include "platform/ui/programmstart.h"
#include "platform/ui/qt_meldungen.h"

// The import program: turns a delimited text file of guests into a guest file of the older
// layout, which Umsetzer brings into Belegwerk's guest file.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bw::Programmstart_einrichten(app, bw::Programm::Einleser);
    QApplication::setApplicationName(QStringLiteral("Einleser"));
    bw::TForm_Einleser fenster;
    // The start source is loaded over the shown window, so that a missing file is reported there.
    return bw::Fenster_ausfuehren(fenster, [&fenster] { fenster.Starten(); });
}
