/*
 * Attaches input rules to a QLineEdit as a child QObject that filters the field's own events.
 * Typed keys, input-method commits, the paste key, the context menu's paste entry and
 * middle-button paste all pass through filtern before anything reaches the text. filtern drops
 * control characters, characters the optional kind rejects, and characters Text_Taste_pruefen
 * refuses for the current length and limit. The limit is mirrored into the field's maxLength. The
 * textChanged connection keeps the optional remaining-length label and the blank-marking
 * background current. The constructor takes the limit from Feldlaenge of the field's objectName,
 * so the name has to be set before the filter is created.
 */
#include "text/ui/eingabefeld_filter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "text/ui/fensterfarben.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Used as maxLength while grenze_ is 0, so a limit of 0 means an unlimited field rather than an
// empty one.
constexpr int ohne_Grenze = 32767;  // QLineEdit's own maximum

// Key texts of keys such as Enter, Backspace or Tab are control characters; eventFilter leaves
// such keys to the field and the mask.
bool Hat_Steuerzeichen(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

}  // namespace

Eingabefeld_Filter::Eingabefeld_Filter(QLineEdit* feld, QChar filter, std::optional<EingabeArt_MengenTyp> art)
    : QObject(feld), feld_(feld), filter_(filter), art_(art) {
    // grenze_setzen also sets maxLength; label_ is still null at this point, so no label text is
    // written yet.
    grenze_setzen(Feldlaenge(feld->objectName()));
    // Dropped text would bypass the filter; a line of a mask is typed or pasted.
    feld->setAcceptDrops(false);
    // Installed on the field itself, so eventFilter sees the field's events before the field does
    // and can swallow them.
    feld->installEventFilter(this);
    connect(feld, &QLineEdit::textChanged, this, &Eingabefeld_Filter::geaendert);
}

Eingabefeld_Filter* Eingabefeld_Filter::von(QLineEdit* feld) {
    // Only direct children are searched, so a filter installed on a widget inside the field is not
    // found.
    return feld ? feld->findChild<Eingabefeld_Filter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Eingabefeld_Filter::grenze_setzen(int grenze) {
    // A negative limit is treated as 0, that is no limit: grenze_setzen(-5) gives grenze_ 0 and
    // maxLength 32767.
    grenze_ = std::max(grenze, 0);
    feld_->setMaxLength(grenze_ > 0 ? grenze_ : ohne_Grenze);
    if (label_) label_->setText(Restlaenge_Text(feld_->text().size(), grenze_));
}

void Eingabefeld_Filter::restlaenge_anzeigen(QLabel* label) {
    label_ = label;
    if (label_) label_->setText(Restlaenge_Text(feld_->text().size(), grenze_));
}

void Eingabefeld_Filter::leermarkierung_setzen(bool an) { leermarkierung_ = an; }

QString Eingabefeld_Filter::filtern(const QString& text) const {
    QString aus;
    // Starts from the length the field would have once the selection is replaced: with "abcdef"
    // and "cd" selected, laenge starts at 4.
    qsizetype laenge = feld_->text().size() - feld_->selectedText().size();
    for (QChar c : text) {
        // Line breaks and other control characters have no place in one line.
        if (c.category() == QChar::Other_Control) continue;
        if (art_ && !EingabeKontrolle(*art_, c)) continue;
        if (!Text_Taste_pruefen(c, laenge, grenze_, filter_)) continue;
        aus += c;
        // Only accepted characters count toward the length, so a rejected character does not use
        // up room.
        ++laenge;
    }
    return aus;
}

QColor Eingabefeld_Filter::leer_farbe() { return Fensterfarben::Feldtext; }

QColor Eingabefeld_Filter::menueleisten_farbe() {
    // The menu-bar background is used for a field whose text is not blanks only.
    return QApplication::palette("QMenuBar").color(QPalette::Active, QPalette::Window);
}

bool Eingabefeld_Filter::eventFilter(QObject* objekt, QEvent* ereignis) {
    // While the field is being destroyed it is no longer a QLineEdit; the cast then fails.
    if (objekt != feld_ || !qobject_cast<QLineEdit*>(objekt) || feld_->isReadOnly()) return false;
    switch (ereignis->type()) {
        case QEvent::KeyPress: {
            auto* taste = static_cast<QKeyEvent*>(ereignis);
            // Paste is handled here rather than by the field so the clipboard text is filtered;
            // returning true stops the field's own paste.
            if (taste->matches(QKeySequence::Paste)) {
                einfuegen(QGuiApplication::clipboard()->text());
                return true;
            }
            const QString text = taste->text();
            // Ctrl or Meta without Alt counts as a shortcut; Ctrl together with Alt still types a
            // character and is filtered.
            const bool kuerzel = (taste->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
                                 !(taste->modifiers() & Qt::AltModifier);
            // Enter, backspace, Escape, cursor keys and shortcuts go on to the field and the mask.
            if (text.isEmpty() || kuerzel || Hat_Steuerzeichen(text)) return false;
            const QString erlaubt = filtern(text);
            // Text the filter leaves unchanged goes on to the field's own key handling.
            if (erlaubt == text) return false;
            // Otherwise the filtered text is inserted here and the original key is swallowed; if
            // nothing survives, the key has no effect.
            if (!erlaubt.isEmpty()) feld_->insert(erlaubt);
            return true;
        }
        case QEvent::InputMethod: {
            auto* eingabe = static_cast<QInputMethodEvent*>(ereignis);
            // Only the committed string is filtered; the preedit text being composed is shown
            // unchanged until it is committed.
            if (!eingabe->commitString().isEmpty())
                eingabe->setCommitString(filtern(eingabe->commitString()), eingabe->replacementStart(),
                                         eingabe->replacementLength());
            return false;
        }
        case QEvent::ContextMenu:
            // The field's own menu is replaced by one whose paste entry filters; returning true
            // suppresses the default menu.
            kontextmenue(static_cast<QContextMenuEvent*>(ereignis)->globalPos());
            return true;
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection on systems that have one.
            auto* maus = static_cast<QMouseEvent*>(ereignis);
            QClipboard* ablage = QGuiApplication::clipboard();
            if (maus->button() != Qt::MiddleButton || !ablage->supportsSelection()) return false;
            // Deselecting first makes the pasted selection go in at the click position instead of
            // replacing the field's own selection.
            feld_->deselect();
            feld_->setCursorPosition(feld_->cursorPositionAt(maus->position().toPoint()));
            einfuegen(ablage->text(QClipboard::Selection));
            return true;
        }
        default:
            return false;
    }
}

void Eingabefeld_Filter::einfuegen(const QString& text) {
    // The context menu's paste action reaches this method without passing eventFilter's read-only
    // check.
    if (feld_->isReadOnly()) return;
    const QString erlaubt = filtern(text);
    if (!erlaubt.isEmpty()) feld_->insert(erlaubt);
}

void Eingabefeld_Filter::kontextmenue(const QPoint& global) {
    QMenu* menue = feld_->createStandardContextMenu();
    // The paste entry carries the field's own (translated) caption, in newer Qt also a name.
    const QString einfuegen_text = QLineEdit::tr("&Paste");
    for (QAction* aktion : menue->actions()) {
        if (aktion->objectName() != u"edit-paste"_s && !aktion->text().startsWith(einfuegen_text)) continue;
        // Only the field's connection is cut, so the entry inserts the filtered clipboard text
        // instead of the raw one.
        disconnect(aktion, &QAction::triggered, feld_, nullptr);
        connect(aktion, &QAction::triggered, this,
                [this] { einfuegen(QGuiApplication::clipboard()->text()); });
    }
    // popup does not block; the menu deletes itself when it closes.
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(global);
}

void Eingabefeld_Filter::geaendert(const QString& text) {
    // Runs on every text change, including setText from code, so the label and the colour also
    // follow texts that were loaded.
    if (label_) label_->setText(Restlaenge_Text(text.size(), grenze_));
    if (leermarkierung_) {
        QPalette palette = feld_->palette();
        // An empty text is not Nur_Blanks and therefore gets the menu-bar colour, not maroon.
        palette.setColor(QPalette::Base, Nur_Blanks(text) ? leer_farbe() : menueleisten_farbe());
        feld_->setPalette(palette);
    }
}

}  // namespace bw
