/*
 * Refills a combo box under a QSignalBlocker so the change emits no signals; a null box is
 * ignored.
 */
#include "text/ui/auswahlbox.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace bw {

void Auswahlbox_fuellen(QComboBox* box, const QStringList& texte, int auswahl) {
    if (!box) return;
    const QSignalBlocker sperre(box);
    box->clear();
    box->addItems(texte);
    box->setCurrentIndex(auswahl >= 0 && auswahl < texte.size() ? auswahl : 0);
}

}  // namespace bw
