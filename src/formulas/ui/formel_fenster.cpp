/*
 * Runs the formula editor dialog as a Qt front end over the Formel_Editor object editor_, which
 * holds the formula text, cursor, edit mode, colour, messages and the set of enabled elements.
 * Most user actions make one round trip: Memo_lesen copies the memo's text and cursor into the
 * editor, an editor method acts, and Anzeigen writes the editor's state back to the memo, labels
 * and variable grid. The memo uses LF line breaks while the editor keeps CR LF, so text and cursor
 * positions are converted at each crossing. Key presses are filtered and handed to the editor,
 * which decides whether the memo may take them; the dialog ends through Uebernehmen or
 * Nicht_uebernehmen, leaving its answer in ergebnis_.
 */
#include "formulas/ui/formel_fenster.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include "formulas/formel_variablen.h"
#include "formulas/standardformeln.h"
#include "formulas/ui/formel_hilfe.h"
#include "formulas/ui/platzhalter_dialog.h"
#include "formulas/ui/variablen_info.h"
#include "text/ui/rollflaeche.h"
#include "text/ui/tastenkuerzel.h"
#include "ui_formel_fenster.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// With 59 variables, 8 columns give 8 rows of 64 cells; the last 5 stay empty.
constexpr int Gitterspalten = 8;

// Maps the editor's colour to RGB; any value without a case shows black.
QColor Memo_Farbe(Memofarbe farbe) {
    switch (farbe) {
        case Memofarbe::navy:
            return {0, 0, 128};
        case Memofarbe::kastanie:
            return {128, 0, 0};
        case Memofarbe::oliv:
            return {128, 128, 0};
        case Memofarbe::gruen:
            return {0, 128, 0};
        case Memofarbe::rot:
            return {255, 0, 0};
        default:
            return {0, 0, 0};
    }
}

// The memo shows line breaks as paragraphs; the formula keeps them as CR LF.
QString Als_Formel(const QString& memo) {
    QString text = memo;
    // Each LF becomes CR LF, so "a\nb" becomes "a\r\nb".
    return text.replace(u'\n', u"\r\n"_s);
}

QString Als_Memo(const QString& formel) {
    QString text = formel;
    // CR LF is handled before lone CR, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
    return text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
}

// A formula position as memo position and back.
int Memo_Position(const QString& formel, qsizetype pos) {
    pos = std::clamp<qsizetype>(pos, 0, formel.size());
    // Each CR LF before the position counts one unit less in the memo: in "ab\r\ncd" position 5
    // (the 'd') gives 4, the 'd' of "ab\ncd".
    return static_cast<int>(pos - QStringView(formel).left(pos).count(u"\r\n"_s));
}

qsizetype Formel_Position(const QString& memo, int pos) {
    const qsizetype p = std::clamp<qsizetype>(pos, 0, memo.size());
    // The reverse: each LF before the memo position adds one, so 4 in "ab\ncd" gives 5.
    return p + QStringView(memo).left(p).count(u'\n');
}

}  // namespace

TForm_Formel::TForm_Formel(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm_Formel>()), platzhalter_(new TF_Eing(this)) {
    // Must run before anything below, which reaches the widgets through ui.
    ui->setupUi(this);

    QFont memo_schrift(u"Courier New"_s, 15, QFont::Bold);
    memo_schrift.setStyleHint(QFont::TypeWriter);
    ui->Memo_Formel->setFont(memo_schrift);
    // Key presses arrive at the memo itself, mouse clicks at its viewport, so both get the filter.
    ui->Memo_Formel->installEventFilter(this);
    ui->Memo_Formel->viewport()->installEventFilter(this);

    QFont ueberschrift = ui->Label_Ueberschrift->font();
    ueberschrift.setBold(true);
    ueberschrift.setPointSizeF(ueberschrift.pointSizeF() * 1.3);
    ui->Label_Ueberschrift->setFont(ueberschrift);

    // The element labels in the order of Formel_Element; blue while they may come next.
    elemente_ = {ui->Label_Klammer_auf,
                 ui->Label_Klammer_zu,
                 ui->Label_Not,
                 ui->Label_And,
                 ui->Label_Or,
                 ui->Label_Ende,
                 ui->Label_Groesser,
                 ui->Label_Kleiner,
                 ui->Label_Gleich,
                 ui->Label_Ungleich,
                 ui->Label_Groesser_gleich,
                 ui->Label_Kleiner_gleich,
                 ui->Label_In,
                 ui->Label_Aa,
                 ui->Label_Ni,
                 ui->Label_Wert_Anfang,
                 ui->Label_Wert_Ende};
    // Each label's index in elemente_ is cast to Formel_Element and tested in Freigaben, so this
    // list has to follow the enum exactly.
    QFont element_schrift = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    element_schrift.setBold(true);
    for (QLabel* label : elemente_) {
        label->setFont(element_schrift);
        label->setStyleSheet(u"QLabel { color: blue; } QLabel:disabled { color: silver; }"_s);
        label->setToolTip(u"Doppelklick fügt das Element ein"_s);
        // The filter is what turns a double-click on a label into an inserted element.
        label->installEventFilter(this);
    }

    // The variable grid, row by row in table order.
    QTableWidget* gitter = ui->Grid_Variablen;
    gitter->setStyleSheet(u"QTableWidget { color: blue; } QTableWidget:disabled { color: silver; }"_s);
    const int zeilen = (max__Index + Gitterspalten - 1) / Gitterspalten;
    gitter->setRowCount(zeilen);
    // Every column gets the width of the widest "{Name}" plus a margin, so all names fit in equal
    // cells.
    int breite = 0;
    for (const Formel_Variable& v : Formel_Variablen())
        breite = std::max(breite, gitter->fontMetrics().horizontalAdvance(u'{' + v.Name.toString() + u'}'));
    breite += 14;
    const int hoehe = gitter->fontMetrics().height() + 6;
    for (int spalte = 0; spalte < Gitterspalten; ++spalte) gitter->setColumnWidth(spalte, breite);
    for (int zeile = 0; zeile < zeilen; ++zeile) gitter->setRowHeight(zeile, hoehe);
    // Cell i sits at row i / 8, column i % 8, so variable 22 (index 21) is at row 2, column 5.
    for (int i = 0; i < zeilen * Gitterspalten; ++i) {
        const QString text =
            i < max__Index ? u'{' + Formel_Variablen()[static_cast<std::size_t>(i)].Name.toString() + u'}'
                           : QString();
        auto* zelle = new QTableWidgetItem(text);
        // Empty cells past the last variable cannot be selected or edited.
        if (text.isEmpty()) zelle->setFlags(Qt::NoItemFlags);
        gitter->setItem(i / Gitterspalten, i % Gitterspalten, zelle);
    }
    // The grid is sized exactly to its cells and frame, so it never scrolls.
    gitter->setFixedSize(breite * Gitterspalten + 2 * gitter->frameWidth(),
                         hoehe * zeilen + 2 * gitter->frameWidth());
    connect(gitter, &QTableWidget::currentCellChanged, this, [this](int zeile, int spalte) {
        // Row -1 or column -1 means no current cell; otherwise the cell is stored as its 1-based
        // variable number, row 2 column 5 giving 22.
        if (zeile >= 0 && spalte >= 0)
            editor_.Sys.Maus_Index_Click = static_cast<quint16>(zeile * Gitterspalten + spalte + 1);
    });
    connect(gitter, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int spalte) {
        // The memo is read first so the editor inserts into what is on screen; the editor decides
        // whether the number is inserted, and focus returns to the memo only when it was.
        Memo_lesen();
        if (editor_.Variable_einfuegen(zeile * Gitterspalten + spalte + 1)) ui->Memo_Formel->setFocus();
        Anzeigen();
    });

    // The "keine" entry takes combo index 0, so index i is standard formula i.
    ui->CB_Standardformeln->addItem(Standardformel_keine);
    for (const VorgabeFormel_Var_Typ& f : Standardformeln())
        ui->CB_Standardformeln->addItem(f.Name.toString());
    connect(ui->CB_Standardformeln, &QComboBox::activated, this, &TForm_Formel::Standardformel_gewaehlt);

    // Wraps an editor member function in the read, act, show round trip and returns focus to the
    // memo afterwards.
    const auto knopf = [this](QAbstractButton* k, void (Formel_Editor::*aktion)()) {
        connect(k, &QAbstractButton::clicked, this, [this, aktion] {
            Memo_lesen();
            (editor_.*aktion)();
            Anzeigen();
            ui->Memo_Formel->setFocus();
        });
    };
    knopf(ui->BB_Neueingabe, &Formel_Editor::Neueingabe);
    knopf(ui->BB_Formel_aendern, &Formel_Editor::Formel_aendern);
    knopf(ui->BB_Frei_editieren, &Formel_Editor::Frei_editieren);
    // Test and undo make the same round trip but leave focus where it is.
    connect(ui->BB_Formeltest, &QPushButton::clicked, this, [this] {
        Memo_lesen();
        editor_.Formeltest();
        Anzeigen();
    });
    connect(ui->SB_Undo_Zurueck, &QToolButton::clicked, this, [this] {
        Memo_lesen();
        editor_.Undo_zurueck();
        Anzeigen();
    });
    connect(ui->SB_Undo_Vor, &QToolButton::clicked, this, [this] {
        Memo_lesen();
        editor_.Undo_vor();
        Anzeigen();
    });
    connect(ui->BB_Uebernehmen, &QPushButton::clicked, this, &TForm_Formel::Uebernehmen);
    connect(ui->BB_Nicht_uebernehmen, &QPushButton::clicked, this, &TForm_Formel::Nicht_uebernehmen);
    connect(ui->BB_Hilfe, &QPushButton::clicked, this, [this] {
        THilfe_Formel hilfe(Formelhilfe::Formelgenerator, this);
        hilfe.Zeigen(x() + 30, y() + 20);
    });
    F1_fuer_Hilfe(ui->BB_Hilfe);
    connect(ui->BB_Variablen_Info, &QPushButton::clicked, this,
            [this] { Variablen_Info_zeigen(this, x() + 550, y() + 10); });

    // Shows the initial editor state before the dialog is placed in its scroll area and sized.
    Anzeigen();
    // The editor scrolls on a low screen; its heading stays in sight above, its buttons and
    // the hint below.
    In_Rollflaeche_legen(this, 1, 2);
    Fenstergroesse_setzen(this);
}

TForm_Formel::~TForm_Formel() = default;

Formel_Ergebnis TForm_Formel::ShowModal_LogFormelWindow_u_Make_u_Get_Formel(
    int Xl, int YO, const QString& Formel, const Textsuch_Optionen& optionen) {
    // The options are kept so a rejected dialog still returns the caller's options.
    optionen_ = optionen;
    ui->CB_Blank->setChecked(optionen.Blanks_nicht_beachten);
    ui->CB_GrKl->setChecked(optionen.Gross_Klein_nicht_beachten);
    ui->CB_Mu->setChecked(optionen.Minus_u_Underl_nicht_beachten);
    // An empty Formel leaves editor_.Text and Cursor as they stand; a given one is loaded with the
    // cursor at its end.
    if (!Formel.isEmpty()) {
        editor_.Text = Formel;
        editor_.Cursor = Formel.size();
    }
    // Reset to not taken, so closing the window without a button returns false and the options
    // passed in.
    ergebnis_ = {false, {}, optionen_};
    Anzeigen();
    // Negative coordinates are clamped to 0.
    move(std::max(Xl, 0), std::max(YO, 0));
    // Blocks until accept or reject; Uebernehmen or Nicht_uebernehmen fill ergebnis_ before that.
    exec();
    return ergebnis_;
}

bool TForm_Formel::event(QEvent* ereignis) {
    // Every activation waits for a button to choose how to edit.
    if (ereignis->type() == QEvent::WindowActivate) editor_.Aktivieren();
    return QDialog::event(ereignis);
}

bool TForm_Formel::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == ui->Memo_Formel && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Mode 1 is free editing, in which the memo may take commands the guided mode blocks.
        const bool frei = editor_.Sys.EdMod_Kein0_Frei1_Gefuehrt2 == 1;
        QChar zeichen;
        switch (taste->key()) {
            case Qt::Key_Backspace:
                zeichen = QChar(Taste_Rueck);
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                zeichen = QChar(Taste_Zeilenende);
                break;
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Home:
            case Qt::Key_End:
                zeichen = QChar(Taste_Navigation);
                break;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Escape:
                // These keys reach the memo or dialog untouched, without the editor seeing them.
                return false;
            default:
                // Copying and selecting change nothing; other commands only in free editing.
                if (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                    return !(frei || taste->key() == Qt::Key_C || taste->key() == Qt::Key_A);
                // Keys with no text or a control character are blocked except in free editing.
                if (taste->text().isEmpty() || taste->text()[0].unicode() < 0x20) return !frei;
                zeichen = taste->text()[0];
                break;
        }
        bool verbraucht = true;
        // True from the editor means the memo never sees the key.
        Tastendruck(zeichen, &verbraucht);
        return verbraucht;
    }
    if (objekt == ui->Memo_Formel->viewport() && ereignis->type() == QEvent::MouseButtonRelease &&
        editor_.Sys.EdMod_Kein0_Frei1_Gefuehrt2 == 2) {
        // A click during guided input continues at the clicked place.
        Memo_lesen();
        editor_.Formel_aendern();
        Anzeigen();
        return false;
    }
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        for (std::size_t i = 0; i < elemente_.size(); ++i) {
            if (objekt != elemente_[i]) continue;
            Memo_lesen();
            // The label's index becomes the element; returning true keeps the label from acting on
            // the double-click itself.
            editor_.Element_doppelklick(static_cast<Formel_Element>(i));
            Anzeigen();
            ui->Memo_Formel->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TForm_Formel::Tastendruck(QChar taste, bool* verbraucht) {
    Memo_lesen();
    const Tastenwirkung wirkung = editor_.Taste(taste);
    *verbraucht = wirkung != Tastenwirkung::weitergeben;
    // The memo handles the key itself once the filter returns false, so the memo is not rewritten
    // from editor state here.
    if (wirkung == Tastenwirkung::weitergeben) {
        // The memo takes the key; only the labels change.
        ui->Label_Fehler->setText(editor_.Fehlertext);
        ui->Label_Erwartet->setText(editor_.Erwartet);
        return;
    }
    Anzeigen();
}

void TForm_Formel::Memo_lesen() {
    const QString memo = ui->Memo_Formel->toPlainText();
    editor_.Text = Als_Formel(memo);
    // The memo cursor is converted to a CR LF position before the editor uses it.
    editor_.Cursor = Formel_Position(memo, ui->Memo_Formel->textCursor().position());
}

void TForm_Formel::Anzeigen() {
    QPlainTextEdit* memo = ui->Memo_Formel;
    const QString text = Als_Memo(editor_.Text);
    // setPlainText resets the cursor and clears the memo's undo history, so it runs only when the
    // text really changed.
    if (memo->toPlainText() != text) memo->setPlainText(text);
    QTextCursor cursor = memo->textCursor();
    // The min keeps the cursor inside the memo text if the editor's position lies past its end.
    cursor.setPosition(std::min(Memo_Position(editor_.Text, editor_.Cursor), static_cast<int>(text.size())));
    memo->setTextCursor(cursor);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, Memo_Farbe(editor_.Farbe));
    memo->setPalette(palette);

    ui->Label_Fehler->setText(editor_.Fehlertext);
    // Messages starting with "Fehler" show red, all others green.
    const bool fehler = editor_.Fehlertext.startsWith(u"Fehler"_s);
    ui->Label_Fehler->setStyleSheet(fehler ? u"color: red;"_s : u"color: green;"_s);
    ui->Label_Erwartet->setText(editor_.Erwartet);
    // Bit i of Freigaben enables label i; the grid uses the bit of Formel_Element::Variablen.
    for (std::size_t i = 0; i < elemente_.size(); ++i) elemente_[i]->setEnabled(editor_.Freigaben.test(i));
    ui->Grid_Variablen->setEnabled(
        editor_.Freigaben.test(static_cast<std::size_t>(Formel_Element::Variablen)));
}

void TForm_Formel::Standardformel_gewaehlt(int index) {
    QString text;
    // Index 0 ("keine") and anything out of range leave text empty, which is passed on to the
    // editor as it is.
    if (index >= 1 && index <= Anzahl_Standardformeln) {
        const VorgabeFormel_Var_Typ& formel = Standardformeln()[static_cast<std::size_t>(index - 1)];
        // Formulas with placeholders go through the input dialog, which fills text; the others are
        // taken as they stand.
        if (formel.Var_enthalten)
            platzhalter_->ShowModal_Get_gueltige_Standardformel_incl_ZusatzEigaben(x(), y(), text, formel);
        else
            text = formel.Formel.toString();
    }
    editor_.Standardformel_setzen(text);
    Anzeigen();
}

Textsuch_Optionen TForm_Formel::Optionen_lesen() const {
    // Order is blanks, case, minus and underline, as in the checkboxes set on opening.
    return {ui->CB_Blank->isChecked(), ui->CB_GrKl->isChecked(), ui->CB_Mu->isChecked()};
}

void TForm_Formel::Uebernehmen() {
    // The checkboxes are read first so every outcome below carries their state.
    optionen_ = Optionen_lesen();
    Memo_lesen();
    const Uebernahme uebernahme = editor_.Formel_uebernehmen();
    Anzeigen();
    // Only uebernommen returns the text; offen keeps the dialog open for more editing.
    switch (uebernahme) {
        case Uebernahme::uebernommen:
            ergebnis_ = {true, editor_.Text, optionen_};
            accept();
            break;
        case Uebernahme::nicht_uebernommen:
            ergebnis_ = {false, {}, optionen_};
            reject();
            break;
        case Uebernahme::offen:
            ui->Memo_Formel->setFocus();
            break;
    }
}

void TForm_Formel::Nicht_uebernehmen() {
    // Carries the options from the opening call or the last Uebernehmen, not the current checkbox
    // state.
    ergebnis_ = {false, {}, optionen_};
    reject();
}

}  // namespace bw
