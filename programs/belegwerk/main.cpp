#include <QApplication>

#include "app/ui/hauptfenster.h"
#include "platform/ui/qt_meldungen.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Belegwerk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Belegwerk"));
    bw::Qt_Meldungen meldungen;
    bw::Meldungen_setzen(&meldungen);
    int ergebnis = 0;
    {
        bw::TForm1 fenster;
        fenster.show();
        ergebnis = QApplication::exec();
    }
    bw::Meldungen_setzen(nullptr);
    return ergebnis;
}
