#include <QApplication>
#include <QLabel>
#include <QMainWindow>

// The CSV import; source, assignment and writing join its main window.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Einleser"));
    QMainWindow fenster;
    fenster.setObjectName(QStringLiteral("Form_Einleser"));
    fenster.setWindowTitle(QStringLiteral("Einleser - Import von Gastdaten"));
    auto* hinweis = new QLabel(QStringLiteral("Import von Gastdaten aus einer CSV-Datei"), &fenster);
    hinweis->setAlignment(Qt::AlignCenter);
    fenster.setCentralWidget(hinweis);
    fenster.resize(900, 600);
    fenster.show();
    return QApplication::exec();
}
