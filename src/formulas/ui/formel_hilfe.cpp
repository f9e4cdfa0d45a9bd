/*
 * Builds the modal help window in one of two kinds, which differ only in object name, title and
 * the help text, shown read-only in a fixed-width font. The button "Variablen" opens the variable
 * information window, and "Schließen" is the default button that accepts the dialog. Zeigen
 * positions the window and runs the modal loop. Hilfe_Filterfunktionen_zeigen creates a new window
 * of the filter kind on each call.
 */
#include "formulas/ui/formel_hilfe.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "formulas/formel_hilfetexte.h"
#include "formulas/ui/variablen_info.h"

using namespace Qt::StringLiterals;

namespace bw {

THilfe_Formel::THilfe_Formel(Formelhilfe art, QWidget* parent) : QDialog(parent) {
    const bool generator = art == Formelhilfe::Formelgenerator;
    setObjectName(generator ? u"THilfe_Formelgenerator"_s : u"THilfe_Filterfunktionen"_s);
    setWindowTitle(generator ? u"Hilfe - Formelgenerator"_s : u"Hilfe - Filterfunktionen"_s);
    setModal(true);

    auto* text = new QPlainTextEdit(this);
    text->setObjectName(u"Memo_Hilfe"_s);
    text->setReadOnly(true);
    // The tables of the text are laid out with blanks.
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setPlainText(generator ? Hilfetext_Formelgenerator() : Hilfetext_Filterfunktionen());

    auto* variablen = new QPushButton(u"Variablen"_s, this);
    variablen->setObjectName(u"BB_Variablen"_s);
    auto* schliessen = new QPushButton(u"Schließen"_s, this);
    schliessen->setObjectName(u"BB_Schliessen"_s);
    schliessen->setDefault(true);
    // x() and y() are read at the moment of the click, so the information window opens 300 pixels
    // right of and 10 below wherever this window is then.
    connect(variablen, &QPushButton::clicked, this,
            [this] { Variablen_Info_zeigen(this, x() + 300, y() + 10); });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(variablen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text, 1);
    layout->addLayout(knoepfe);

    // Wide enough for the longest line of the text.
    const QFontMetrics metrik(text->font());
    // The width is that of 100 'x' characters plus 60, capped at 1000 pixels. The height is fixed
    // at 640.
    resize(std::min(metrik.horizontalAdvance(QString(100, u'x')) + 60, 1000), 640);
}

void THilfe_Formel::Zeigen(int X, int Y) {
    move(X, Y);
    exec();
}

void Hilfe_Filterfunktionen_zeigen(QWidget* eltern, int X, int Y) {
    // The window lives on the stack and is destroyed when exec returns.
    THilfe_Formel fenster(Formelhilfe::Filterfunktionen, eltern);
    fenster.Zeigen(X, Y);
}

}  // namespace bw
