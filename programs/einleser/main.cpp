#include <QApplication>
#include <QTimer>

#include "import/ui/einleser_fenster.h"
#include "platform/ui/qt_meldungen.h"

// The import program: turns a delimited text file of guests into a guest file of the older
// layout, which Umsetzer brings into Belegwerk's guest file.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Einleser"));
    int ergebnis = 0;
    {
        bw::TForm_Einleser fenster;
        bw::Qt_Meldungen meldungen(&fenster);
        bw::Meldungen_setzen(&meldungen);
        fenster.show();
        // The start source is loaded over the shown window, so that a missing file is reported there.
        QTimer::singleShot(0, &fenster, [&fenster] { fenster.Starten(); });
        ergebnis = QApplication::exec();
        bw::Meldungen_setzen(nullptr);
    }
    return ergebnis;
}
