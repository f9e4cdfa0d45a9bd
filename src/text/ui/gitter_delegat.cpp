/*
 * Supplies a frameless line editor for each cell, filtered by its column, and ends it on Enter or
 * through beenden. editor_ tracks the one open editor, so beenden can commit or drop it from
 * outside; destroyEditor clears the pointer. setModelData lets vervollstaendigen rewrite only text
 * the user actually typed.
 */
#include "text/ui/gitter_delegat.h"

#include <QLineEdit>

#include "text/ui/eingabefeld_filter.h"
#include "text/ui/enter_taste.h"

namespace bw {

QWidget* Gitter_Delegat::createEditor(QWidget* eltern, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const {
    auto* editor = new QLineEdit(eltern);
    editor->setFrame(false);
    // The cell filter has no text filter (QChar()) and only the column's kind; a grenze of 0 keeps
    // whatever limit the filter's constructor set.
    if (const std::optional<Zellenfilter> f = filter ? filter(index.column()) : std::nullopt) {
        auto* zellenfilter = new Eingabefeld_Filter(editor, QChar(), f->art);
        if (f->grenze > 0) zellenfilter->grenze_setzen(f->grenze);
    }
    // editor_ is mutable because createEditor is const; being a QPointer, it also clears itself if
    // the editor is deleted another way.
    editor_ = editor;
    return editor;
}

void Gitter_Delegat::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    const auto* zeile = qobject_cast<const QLineEdit*>(editor);
    if (!zeile) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    QString text = zeile->text();
    // isModified is set only by user edits, so a cell that was merely opened writes its model text
    // back unchanged.
    if (vervollstaendigen && zeile->isModified()) text = vervollstaendigen(index.column(), text);
    model->setData(index, text, Qt::EditRole);
}

void Gitter_Delegat::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (editor == editor_) editor_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

QLineEdit* Gitter_Delegat::editor() const { return editor_; }

void Gitter_Delegat::beenden(bool uebernehmen) {
    QLineEdit* editor = editor_;
    if (!editor) return;
    if (uebernehmen) emit commitData(editor);
    emit closeEditor(editor,
                     uebernehmen ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
}

void Gitter_Delegat::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Clearing State_HasFocus removes the focus frame from the current cell.
    if (!fokusrahmen) option->state &= ~QStyle::State_HasFocus;
}

bool Gitter_Delegat::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* editor = qobject_cast<QLineEdit*>(objekt);
    // Handled before the base filter so bei_enter runs right after the commit; returning true
    // keeps the key from reaching the base filter and the view.
    if (editor && Ist_Enter(ereignis)) {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (bei_enter) bei_enter();
        return true;
    }
    return QStyledItemDelegate::eventFilter(objekt, ereignis);
}

}  // namespace bw
