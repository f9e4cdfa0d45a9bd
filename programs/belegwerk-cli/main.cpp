// belegwerk-cli: the command line of Belegwerk, for scripts and scheduled jobs. No window:
// a question the core would ask is answered No and written to the error output.

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#include "cli/cli_meldungen.h"
#include "cli/kommandozeile.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream aus(stdout);
    QTextStream fehler(stderr);
    bw::Zeilen_Meldungen meldungen([&fehler](const QString& zeile) {
        fehler << zeile << '\n';
        fehler.flush();
    });
    bw::Meldungen_setzen(&meldungen);
    const int ausgang = bw::Kommandozeile_ausfuehren(QCoreApplication::arguments().mid(1), aus, fehler);
    bw::Meldungen_setzen(nullptr);
    return ausgang;
}
