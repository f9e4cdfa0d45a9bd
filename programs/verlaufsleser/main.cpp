#include <QApplication>
#include <QLabel>
#include <QMainWindow>

// The protocol viewer; its display, filters and navigation join its main window.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verlaufsleser"));
    QMainWindow fenster;
    fenster.setObjectName(QStringLiteral("Form_Verlaufsleser"));
    fenster.setWindowTitle(QStringLiteral("Verlaufsleser - Änderungsprotokoll der Gastdaten"));
    auto* hinweis = new QLabel(QStringLiteral("Änderungsprotokoll der Gastdaten"), &fenster);
    hinweis->setAlignment(Qt::AlignCenter);
    fenster.setCentralWidget(hinweis);
    fenster.resize(900, 600);
    fenster.show();
    return QApplication::exec();
}
