/*
 * Builds a modal read-only text dialog on the stack and blocks in exec until it is closed; the
 * given objectName lets the window be found while it is open.
 */
#include "text/ui/hilfefenster.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace bw {

void Hilfetext_zeigen(QWidget* eltern, const QString& objektname, const QString& titel, const QString& text,
                      QSize groesse, QPoint position) {
    QDialog fenster(eltern);
    fenster.setObjectName(objektname);
    fenster.setWindowTitle(titel);
    auto* l = new QVBoxLayout(&fenster);
    auto* feld = new QPlainTextEdit(text, &fenster);
    feld->setReadOnly(true);
    l->addWidget(feld);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, &fenster);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &fenster, &QDialog::reject);
    l->addWidget(knoepfe);
    fenster.resize(groesse);
    // A negative x leaves placement to the platform; the default QPoint(-1, -1) selects this.
    if (position.x() >= 0) fenster.move(position);
    fenster.exec();
}

}  // namespace bw
