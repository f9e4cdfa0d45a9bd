#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

#include "text/eingabe.h"

class QLineEdit;

namespace bw {

// Key filter of the cell editor of one column.
struct Zellenfilter {
    EingabeArt_MengenTyp art;
    int grenze = 0;  // most characters; 0: no limit
};

// Cell editor of a grid: a frameless line editor with the key filter of its column. A cell that
// was typed in is completed when the editor commits. Enter commits the cell, closes the editor
// and calls bei_enter.
class Gitter_Delegat : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The filter of a column's editor; a column without one takes every key.
    std::function<std::optional<Zellenfilter>(int spalte)> filter;
    // Completes the text of a cell that was typed in, when the editor commits it.
    std::function<QString(int spalte, const QString& text)> vervollstaendigen;
    std::function<void()> bei_enter;
    // Off: the current cell is drawn without a focus frame.
    bool fokusrahmen = true;

    // The open editor, or nullptr.
    QLineEdit* editor() const;
    // Ends an open editor, taking its text or dropping it.
    void beenden(bool uebernehmen);

    QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    mutable QPointer<QLineEdit> editor_;
};

}  // namespace bw
