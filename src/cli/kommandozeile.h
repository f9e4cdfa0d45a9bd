#pragma once

// The sub-commands of belegwerk-cli: the arguments in, the exit code out; what a command
// prints goes to `aus`, findings and errors to `fehler`.

#include <QStringList>
#include <QTextStream>

namespace bw {

// The usage text (German), ending in a line end.
QString Kommandozeile_Hilfe();

// Runs the command the arguments (without the program name) name.
int Kommandozeile_ausfuehren(const QStringList& argumente, QTextStream& aus, QTextStream& fehler);

}  // namespace bw
