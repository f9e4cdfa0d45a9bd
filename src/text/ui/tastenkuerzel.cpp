#include "text/ui/tastenkuerzel.h"

#include <QAbstractButton>
#include <QShortcut>
#include <utility>

namespace bw {

namespace {

// A shortcut of its widget's window; Qt leaves it inactive while that widget is hidden or disabled.
void Kuerzel(QWidget* traeger, const QKeySequence& taste, std::function<void()> aktion) {
    auto* kuerzel = new QShortcut(taste, traeger);
    kuerzel->setContext(Qt::WindowShortcut);
    QObject::connect(kuerzel, &QShortcut::activated, traeger, std::move(aktion));
}

}  // namespace

void Taste_fuer_Knopf(QAbstractButton* knopf, const QKeySequence& taste) {
    Kuerzel(knopf, taste, [knopf] {
        if (knopf->isVisible() && knopf->isEnabled()) knopf->click();
    });
}

void F1_fuer_Hilfe(QAbstractButton* hilfeknopf) { Taste_fuer_Knopf(hilfeknopf, QKeySequence(Qt::Key_F1)); }

void F1_fuer_Hilfe(QWidget* traeger, std::function<void()> hilfe) {
    Kuerzel(traeger, QKeySequence(Qt::Key_F1), std::move(hilfe));
}

void Strg_S_fuer_Speichern(QAbstractButton* speichern) {
    Taste_fuer_Knopf(speichern, QKeySequence(Qt::CTRL | Qt::Key_S));
}

}  // namespace bw
