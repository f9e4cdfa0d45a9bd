#pragma once

#include <QIcon>

class QApplication;
class QTranslator;

namespace bw {

// The four desktop programs; each has its own window icon.
enum class Programm { Belegwerk, Verlaufsleser, Einleser, Umsetzer };

// Qt's own German texts (dialog buttons, file, print and font dialogs) from the translations
// directory of the Qt installation. The installed translator belongs to the application; null
// when the translation file is missing, then the dialogs stay English.
QTranslator* Qt_Texte_deutsch_laden(QApplication& app);

// The icon of a program, drawn in several sizes: a coloured square with its initial.
QIcon Programmsymbol(Programm programm);

// What every program does first: German Qt texts and number formats, name and window icon.
void Programmstart_einrichten(QApplication& app, Programm programm);

}  // namespace bw
