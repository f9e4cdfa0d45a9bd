#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace bw {

// A help text in a modal window with a close button.
void Hilfetext_zeigen(QWidget* eltern, const QString& objektname, const QString& titel, const QString& text,
                      QSize groesse = QSize(760, 560), QPoint position = QPoint(-1, -1));

}  // namespace bw
