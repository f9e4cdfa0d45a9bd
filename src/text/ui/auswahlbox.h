#pragma once

#include <QStringList>

class QComboBox;

namespace bw {

// Replaces the entries of a selection box without announcing the change and selects the
// given entry, entry 0 when it is out of range.
void Auswahlbox_fuellen(QComboBox* box, const QStringList& texte, int auswahl);

}  // namespace bw
