#pragma once

// The spa-tax table of one year in a QTableWidget, shared by the settings panel and the
// calculator: 9 section rows, 11 columns, a header row with the column titles.

#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

#include "spatax/kurtaxe.h"

class QLineEdit;
class QTableWidget;

namespace bw {

// A grid without row header or scroll bars, fixed rows of 20 pixels and fixed columns.
void Gitter_fest_einrichten(QTableWidget* gitter);

// Columns, header, fixed widths and row heights, the items (row number and narrow column are
// not editable) and a fixed size that shows the whole table without scrolling.
void Kurgitter_einrichten(QTableWidget* gitter);
void Kurgitter_schreiben(QTableWidget* gitter, const Kurtaxe_Gitter& texte);
Kurtaxe_Gitter Kurgitter_lesen(const QTableWidget* gitter);
// Draws the given cells white on red and every other cell normally.
void Kurgitter_markieren(QTableWidget* gitter, const QList<Kurzelle>& zellen);
bool Kurzelle_markiert(const QTableWidget* gitter, int zeile, int spalte);

// Cell editor of the table: date keys in the date columns, digits and "," in the rate columns.
// Enter commits the cell and calls bei_enter.
class Kurgitter_Delegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    std::function<void()> bei_enter;
    QLineEdit* editor() const { return editor_; }
    // Ends an open editor, taking its text or dropping it.
    void beenden(bool uebernehmen);

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    mutable QPointer<QLineEdit> editor_;
};

}  // namespace bw
