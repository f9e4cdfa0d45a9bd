/*
 * Builds the settings group for the spa-tax table of one year record and switches it between
 * display mode and change mode. The widgets edit texts only: the record in tabelle_ changes only
 * through Kurtaxe_OK when "OK" succeeds, or through Kurjahr_Schritt when paging years. "ändern"
 * turns on the panel's change mode and the settings input mode. "Undo" and a successful "OK" turn
 * both off and reload the shown record from tabelle_. An unsuccessful "OK" stays in change mode.
 * Enter is caught by the event filter and the delegate, and moves the focus from the year field
 * into the grid and from cell to cell.
 */
#include "spatax/ui/kurtaxe_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "spatax/ui/kurtaxe_gitter.h"
#include "text/ui/eingabefeld_filter.h"
#include "text/ui/enter_taste.h"
#include "text/ui/gitter_delegat.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

constexpr int Gruppentext_Laenge = 25;

QToolButton* Knopf(QWidget* eltern, const QString& name, const QString& text) {
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(name);
    knopf->setText(text);
    knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
    knopf->setMinimumWidth(64);
    return knopf;
}

QToolButton* Pfeil(QWidget* eltern, const QString& name, Qt::ArrowType richtung) {
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(name);
    knopf->setArrowType(richtung);
    return knopf;
}

}  // namespace

Kurtaxe_Panel::Kurtaxe_Panel(System_File_Rec_Typ& vorgaben, std::function<void(bool)> eingabemodus_setzen,
                             QWidget* parent)
    : QGroupBox(u"Kurbeiträge - Gästebeiträge: "_s, parent),
      tabelle_(vorgaben.Kurtaxe),
      eingabemodus_setzen_(std::move(eingabemodus_setzen)) {
    setObjectName(u"GroupBox_Kurtaxe"_s);

    label_jahr_ = new QLabel(u"Beitragsjahr:"_s, this);
    label_jahr_->setObjectName(u"Label_Vorg_KurBeitrJahr"_s);
    jahr_ = new QLineEdit(this);
    jahr_->setObjectName(u"Edit_Vorg_KurBeitrJahr"_s);
    const QString hinweis = u"Achtung! Es wird in der Liste immer dieses Jahr verwendet"_s;
    jahr_->setToolTip(hinweis);
    label_jahr_->setToolTip(hinweis);
    label_jahr_->setBuddy(jahr_);
    // The filter admits only the 'N' input kind with a limit of 4 characters, and setMaxLength
    // enforces the same 4 characters for pasted text.
    new Eingabefeld_Filter(jahr_, u'N');
    Eingabefeld_Filter::von(jahr_)->grenze_setzen(4);
    jahr_->setMaxLength(4);
    // The field is wide enough for five digits plus a margin.
    jahr_->setFixedWidth(jahr_->fontMetrics().horizontalAdvance(u"00000"_s) + 16);
    // The filter catches Enter in the year field, and only while in change mode.
    jahr_->installEventFilter(this);
    jahr_runter_ = Pfeil(this, u"SB_KurJahr_Down"_s, Qt::LeftArrow);
    jahr_hoch_ = Pfeil(this, u"SB_KurJahr_Up"_s, Qt::RightArrow);
    knopf_aendern_ = Knopf(this, u"SB_Kurtaxe_aendern"_s, u"ändern"_s);
    knopf_undo_ = Knopf(this, u"SB_Kurtaxe_Undo"_s, u"Undo"_s);
    knopf_ok_ = Knopf(this, u"SB_Kurtaxe_OK"_s, u"OK"_s);

    gitter_ = new QTableWidget(this);
    gitter_->setObjectName(u"StringGrid_KurtaxenArray"_s);
    Kurgitter_einrichten(gitter_);
    // The grid is the delegate's parent. Enter while a cell is being edited reaches Gitter_Enter
    // through bei_enter, because the grid's own event filter does not see keys that go to the
    // editor.
    delegat_ = Kurgitter_Delegat_anlegen(gitter_);
    delegat_->bei_enter = [this] { Gitter_Enter(); };
    gitter_->setItemDelegate(delegat_);
    gitter_->installEventFilter(this);

    label_gruppen_ = new QLabel(u"Beitragsgruppen:"_s, this);
    label_gruppen_->setObjectName(u"Label_Info_Kurbeitr_Gruppen"_s);
    auto* gruppen_layout = new QGridLayout;
    gruppen_layout->setContentsMargins(0, 0, 0, 0);
    gruppen_layout->setVerticalSpacing(4);
    gruppen_layout->addWidget(label_gruppen_, 0, 0, 1, 2);
    for (int g = 0; g < Kur_Gruppen; ++g) {
        const QString b = Kurgruppe_Buchstabe(g);
        auto* label = new QLabel(b + u':', this);
        label->setObjectName(u"Label_Info_Kurbeitr_Gr_"_s + b);
        auto* feld = new QLineEdit(this);
        feld->setObjectName(u"ED_Info_Kurbeitr_Gr_"_s + b);
        feld->setMaxLength(Gruppentext_Laenge);
        feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(u"Erw. ab 80% Schwerbehind.M"_s) + 12);
        label->setBuddy(feld);
        gruppen_layout->addWidget(label, g + 1, 0);
        gruppen_layout->addWidget(feld, g + 1, 1);
        gruppen_labels_[static_cast<std::size_t>(g)] = label;
        gruppen_[static_cast<std::size_t>(g)] = feld;
    }
    // The stretch row after the last group pushes the labels and fields to the top.
    gruppen_layout->setRowStretch(Kur_Gruppen + 1, 1);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(label_jahr_);
    kopf->addWidget(jahr_);
    kopf->addWidget(jahr_runter_);
    kopf->addWidget(jahr_hoch_);
    kopf->addStretch(1);
    kopf->addWidget(knopf_aendern_);
    kopf->addWidget(knopf_undo_);
    kopf->addWidget(knopf_ok_);

    auto* tabelle = new QHBoxLayout;
    tabelle->addWidget(gitter_, 0, Qt::AlignTop);
    tabelle->addSpacing(8);
    tabelle->addLayout(gruppen_layout, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addLayout(tabelle);

    connect(knopf_aendern_, &QToolButton::clicked, this, &Kurtaxe_Panel::Aendern);
    connect(knopf_undo_, &QToolButton::clicked, this, &Kurtaxe_Panel::Undo);
    connect(knopf_ok_, &QToolButton::clicked, this, &Kurtaxe_Panel::OK);
    connect(jahr_runter_, &QToolButton::clicked, this, [this] { Jahr_blaettern(-1); });
    connect(jahr_hoch_, &QToolButton::clicked, this, [this] { Jahr_blaettern(+1); });

    // The panel starts in display mode with the current year record shown.
    anzeigen();
}

QAbstractButton* Kurtaxe_Panel::OK_Knopf() const { return knopf_ok_; }

void Kurtaxe_Panel::anzeigen() {
    // Any open cell editor is closed without taking its text, so stale input cannot be committed
    // later.
    delegat_->beenden(false);
    Tabelle_zeigen();
    Modus_setzen(false);
}

void Kurtaxe_Panel::Tabelle_zeigen() {
    // The shown record is the one whose number Kurjahr_Nr gives. Paging changes that number, so
    // the year field, grid and group texts always come from the same record.
    const Kurtaxe_Jahresdaten_Typ& satz = Kurjahr(tabelle_, Kurjahr_Nr(tabelle_));
    jahr_->setText(satz.Jahr.text());
    Kurgitter_schreiben(gitter_, Kurtaxe_Gitter_fuellen(satz));
    // Marks from an earlier failed "OK" are cleared whenever a record is shown.
    Kurgitter_markieren(gitter_, {});
    const Kur_Gruppentexte texte = Kurtaxe_Gruppentexte(satz);
    for (int g = 0; g < Kur_Gruppen; ++g)
        gruppen_[static_cast<std::size_t>(g)]->setText(texte[static_cast<std::size_t>(g)]);
}

void Kurtaxe_Panel::Modus_setzen(bool aendern) {
    // Leaving change mode drops an open editor first. Otherwise its text could still be committed
    // into the display grid.
    if (!aendern) delegat_->beenden(false);
    aendern_ = aendern;
    for (QWidget* w : {static_cast<QWidget*>(label_jahr_), static_cast<QWidget*>(jahr_),
                       static_cast<QWidget*>(gitter_), static_cast<QWidget*>(label_gruppen_)})
        w->setEnabled(aendern);
    for (int g = 0; g < Kur_Gruppen; ++g) {
        gruppen_labels_[static_cast<std::size_t>(g)]->setEnabled(aendern);
        gruppen_[static_cast<std::size_t>(g)]->setEnabled(aendern);
    }
    gitter_->setEditTriggers(aendern
                                 ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                       QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                 : QAbstractItemView::NoEditTriggers);
    // Another year is chosen in display mode only, so the shown record is the one being edited.
    jahr_runter_->setEnabled(!aendern);
    jahr_hoch_->setEnabled(!aendern);
    knopf_aendern_->setEnabled(!aendern);
    knopf_undo_->setEnabled(aendern);
    knopf_ok_->setEnabled(aendern);
}

// ------------------------------------------------------------------ buttons

void Kurtaxe_Panel::Aendern() {
    // The settings input mode is switched on before the panel's own mode, mirroring the order used
    // when it is switched off.
    if (eingabemodus_setzen_) eingabemodus_setzen_(true);
    Modus_setzen(true);
    // An unusable year text is cleared and focused, so the first Enter can only move on once a
    // valid year is typed.
    if (!Kurjahr_Text_gueltig(jahr_->text())) {
        jahr_->clear();
        jahr_->setFocus();
    }
}

void Kurtaxe_Panel::Undo() {
    // Both the open editor and all edits in the grid are dropped, because Tabelle_zeigen reloads
    // the stored record.
    delegat_->beenden(false);
    if (eingabemodus_setzen_) eingabemodus_setzen_(false);
    Tabelle_zeigen();
    Modus_setzen(false);
}

void Kurtaxe_Panel::OK() {
    // The open editor is committed first, so the text being typed is in the grid before it is
    // read.
    delegat_->beenden(true);
    Kur_Gruppentexte gruppen;
    for (int g = 0; g < Kur_Gruppen; ++g)
        gruppen[static_cast<std::size_t>(g)] = gruppen_[static_cast<std::size_t>(g)]->text();
    Kurtaxe_Gitter texte = Kurgitter_lesen(gitter_);
    // Old marks are cleared before the check, so after a failed check only the current faulty
    // cells are marked.
    Kurgitter_markieren(gitter_, {});

    // Kurtaxe_OK receives the grid texts by non-const reference and may change them. Writing them
    // back right away shows those texts in every outcome, including failures.
    const Kurtaxe_OK_Ergebnis ergebnis = Kurtaxe_OK(tabelle_, jahr_->text(), texte, gruppen);
    Kurgitter_schreiben(gitter_, texte);
    // Only Gespeichert falls through to leave change mode. Every other status returns, leaving the
    // panel and the settings input mode open.
    switch (ergebnis.status) {
        case Kurtaxe_Pruefung::Jahr_fehlt:
            jahr_->setFocus();
            return;
        case Kurtaxe_Pruefung::Zellen_fehlerhaft:
            Kurgitter_markieren(gitter_, ergebnis.fehlerzellen);
            return;
        case Kurtaxe_Pruefung::Unvollstaendig:
            // The table stays open for correction, and so does the settings input mode.
            return;
        case Kurtaxe_Pruefung::Gespeichert:
            break;
    }
    if (eingabemodus_setzen_) eingabemodus_setzen_(false);
    Tabelle_zeigen();
    Modus_setzen(false);
}

void Kurtaxe_Panel::Jahr_blaettern(int richtung) {
    // Paging moves the current record inside tabelle_ itself. The buttons are disabled in change
    // mode, so unsaved edits are never replaced by another year.
    Kurjahr_Schritt(tabelle_, richtung);
    Tabelle_zeigen();
}

// ------------------------------------------------------------------ keys

void Kurtaxe_Panel::Gitter_Enter() {
    // With no current cell, Enter starts at row 0 in the from column. Otherwise Kurgitter_Enter
    // picks the next cell from the current row and column.
    const Kurzelle nach = gitter_->currentRow() < 0
                              ? Kurzelle{0, Kurspalte_Von}
                              : Kurgitter_Enter({gitter_->currentRow(), gitter_->currentColumn()});
    gitter_->setCurrentCell(nach.zeile, nach.spalte);
}

bool Kurtaxe_Panel::eventFilter(QObject* objekt, QEvent* ereignis) {
    // In display mode, Enter passes through unchanged.
    if (aendern_ && Ist_Enter(ereignis)) {
        if (objekt == jahr_) {
            if (Kurjahr_Text_gueltig(jahr_->text())) {
                gitter_->setCurrentCell(0, Kurspalte_Von);
                gitter_->setFocus();
            }
            // Enter in the year field is consumed even when the year is invalid, so it goes no
            // further and the focus stays in the field.
            return true;
        }
        if (objekt == gitter_) {
            Gitter_Enter();
            return true;
        }
    }
    return QGroupBox::eventFilter(objekt, ereignis);
}

}  // namespace bw
