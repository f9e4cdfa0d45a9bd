/*
 * A modal Qt dialog for editing the holiday table of one year and group held in a Ferien_Tabelle.
 * It shows a fixed grid of entries, whose last column is painted in the colour of the row's
 * palette number, and 32 palette colours, each with a swatch, a hexadecimal field and a pick
 * button. The dialog switches between display mode and input mode: Eingabe enables editing and
 * copies the palette, OK commits the open cell editor and stores the grid through the table, and
 * Cancel reloads the table and restores the palette copy. Palette edits reach the table at once,
 * grid edits only on OK. Feriengitter_Delegat paints every cell from the texts, the palette and
 * the mode, while eventFilter adds Enter handling, wheel scrolling and row dragging.
 */
#include "calendar/ui/feiertage_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <utility>

#include "calendar/ferien_tabelle.h"
#include "text/ui/enter_taste.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/gitter_delegat.h"
#include "text/ui/steuerelement.h"
#include "text/zahlen.h"
#include "ui_feiertage_dialog.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

constexpr int Zeilenhoehe = 20;
// The colour column: it shows no text and is never editable.
constexpr int Letzte_Spalte = Feriengitter_Spalten - 1;

QColor Qt_Farbe(Farbe f) { return QColor(f.rot, f.gruen, f.blau); }

// Keeps a panel in the normal window colour whatever colour the dialog takes.
void Eigene_Grundfarbe(QWidget* panel) {
    // Setting the Window role explicitly, even to its current value, makes that role the panel's
    // own. The colour Ferien_Eingabemodus_setzen later gives the dialog therefore does not
    // propagate into the panel.
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Window));
    panel->setPalette(palette);
}

// The controls of the 32 palette colours, in palette order.
std::array<QFrame*, Ferien_Farben> Farbfelder(const Ui::TForm_Feiertage_usw& ui) {
    // Index nn - 1 holds palette entry nn. The other three arrays follow the same order, which
    // Farbe_waehlen and eventFilter rely on.
    return {ui.Shape_Farbe_01, ui.Shape_Farbe_02, ui.Shape_Farbe_03, ui.Shape_Farbe_04, ui.Shape_Farbe_05,
            ui.Shape_Farbe_06, ui.Shape_Farbe_07, ui.Shape_Farbe_08, ui.Shape_Farbe_09, ui.Shape_Farbe_10,
            ui.Shape_Farbe_11, ui.Shape_Farbe_12, ui.Shape_Farbe_13, ui.Shape_Farbe_14, ui.Shape_Farbe_15,
            ui.Shape_Farbe_16, ui.Shape_Farbe_17, ui.Shape_Farbe_18, ui.Shape_Farbe_19, ui.Shape_Farbe_20,
            ui.Shape_Farbe_21, ui.Shape_Farbe_22, ui.Shape_Farbe_23, ui.Shape_Farbe_24, ui.Shape_Farbe_25,
            ui.Shape_Farbe_26, ui.Shape_Farbe_27, ui.Shape_Farbe_28, ui.Shape_Farbe_29, ui.Shape_Farbe_30,
            ui.Shape_Farbe_31, ui.Shape_Farbe_32};
}

std::array<QLineEdit*, Ferien_Farben> Farbtexte(const Ui::TForm_Feiertage_usw& ui) {
    return {ui.Ed_Farbe_01, ui.Ed_Farbe_02, ui.Ed_Farbe_03, ui.Ed_Farbe_04, ui.Ed_Farbe_05, ui.Ed_Farbe_06,
            ui.Ed_Farbe_07, ui.Ed_Farbe_08, ui.Ed_Farbe_09, ui.Ed_Farbe_10, ui.Ed_Farbe_11, ui.Ed_Farbe_12,
            ui.Ed_Farbe_13, ui.Ed_Farbe_14, ui.Ed_Farbe_15, ui.Ed_Farbe_16, ui.Ed_Farbe_17, ui.Ed_Farbe_18,
            ui.Ed_Farbe_19, ui.Ed_Farbe_20, ui.Ed_Farbe_21, ui.Ed_Farbe_22, ui.Ed_Farbe_23, ui.Ed_Farbe_24,
            ui.Ed_Farbe_25, ui.Ed_Farbe_26, ui.Ed_Farbe_27, ui.Ed_Farbe_28, ui.Ed_Farbe_29, ui.Ed_Farbe_30,
            ui.Ed_Farbe_31, ui.Ed_Farbe_32};
}

std::array<QToolButton*, Ferien_Farben> Farbknoepfe(const Ui::TForm_Feiertage_usw& ui) {
    return {ui.SB_Farbwahl_01, ui.SB_Farbwahl_02, ui.SB_Farbwahl_03, ui.SB_Farbwahl_04, ui.SB_Farbwahl_05,
            ui.SB_Farbwahl_06, ui.SB_Farbwahl_07, ui.SB_Farbwahl_08, ui.SB_Farbwahl_09, ui.SB_Farbwahl_10,
            ui.SB_Farbwahl_11, ui.SB_Farbwahl_12, ui.SB_Farbwahl_13, ui.SB_Farbwahl_14, ui.SB_Farbwahl_15,
            ui.SB_Farbwahl_16, ui.SB_Farbwahl_17, ui.SB_Farbwahl_18, ui.SB_Farbwahl_19, ui.SB_Farbwahl_20,
            ui.SB_Farbwahl_21, ui.SB_Farbwahl_22, ui.SB_Farbwahl_23, ui.SB_Farbwahl_24, ui.SB_Farbwahl_25,
            ui.SB_Farbwahl_26, ui.SB_Farbwahl_27, ui.SB_Farbwahl_28, ui.SB_Farbwahl_29, ui.SB_Farbwahl_30,
            ui.SB_Farbwahl_31, ui.SB_Farbwahl_32};
}

std::array<QLabel*, Ferien_Farben> Farbnamen(const Ui::TForm_Feiertage_usw& ui) {
    return {ui.Label_Farbe_01, ui.Label_Farbe_02, ui.Label_Farbe_03, ui.Label_Farbe_04, ui.Label_Farbe_05,
            ui.Label_Farbe_06, ui.Label_Farbe_07, ui.Label_Farbe_08, ui.Label_Farbe_09, ui.Label_Farbe_10,
            ui.Label_Farbe_11, ui.Label_Farbe_12, ui.Label_Farbe_13, ui.Label_Farbe_14, ui.Label_Farbe_15,
            ui.Label_Farbe_16, ui.Label_Farbe_17, ui.Label_Farbe_18, ui.Label_Farbe_19, ui.Label_Farbe_20,
            ui.Label_Farbe_21, ui.Label_Farbe_22, ui.Label_Farbe_23, ui.Label_Farbe_24, ui.Label_Farbe_25,
            ui.Label_Farbe_26, ui.Label_Farbe_27, ui.Label_Farbe_28, ui.Label_Farbe_29, ui.Label_Farbe_30,
            ui.Label_Farbe_31, ui.Label_Farbe_32};
}

}  // namespace

// Cell editor and painter of the grid: every paint takes its colours from the grid's texts,
// the palette and the input mode, so they survive any repaint.
class Feriengitter_Delegat : public Gitter_Delegat {
public:
    using Gitter_Delegat::Gitter_Delegat;
    // Gitter_einrichten sets both callbacks. While either is unset, the current-cell highlight or
    // the colour column's fill is skipped.
    std::function<bool()> eingabe;
    std::function<bool(const QString&, Farbe&)> zeilenfarbe;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        Gitter_Delegat::initStyleOption(option, index);
        // Selection highlighting is dropped so it never covers the colours chosen below; the
        // current cell is highlighted by hand instead.
        option->state &= ~QStyle::State_Selected;
        const int zeile = index.row();
        const int spalte = index.column();
        const QColor fenster = option->palette.color(QPalette::Base);
        QColor text = Fensterfarben::Beschriftung;
        QColor grund = fenster;
        option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (zeile == 0) {
            // Slightly smaller, so that the headings fit the fixed column widths.
            option->font.setBold(true);
            option->font.setItalic(true);
            option->font.setPointSizeF(option->font.pointSizeF() * 0.85);
            option->displayAlignment = Qt::AlignCenter;
            text = Fensterfarben::Anzeigemodus;
            grund = Fensterfarben::Leinen;
        } else if (spalte == 0) {
            option->displayAlignment = Qt::AlignCenter;
            text = Fensterfarben::Kastanie;
            grund = Fensterfarben::Leinen;
        } else if (spalte == 3) {
            option->font.setItalic(true);
            text = Fensterfarben::Blattgruen;
        } else if (spalte == 4) {
            option->displayAlignment = Qt::AlignCenter;
        } else if (spalte == Letzte_Spalte) {
            // The colour of the row's palette number, no text.
            option->text.clear();
            Farbe farbe;
            // The colour comes from the palette number in column 4. When zeilenfarbe rejects that
            // number, the cell keeps the base colour.
            if (zeilenfarbe && zeilenfarbe(index.siblingAtColumn(4).data().toString(), farbe))
                grund = Qt_Farbe(farbe);
        }
        const auto* ansicht = qobject_cast<const QAbstractItemView*>(option->widget);
        const bool aktiv = ansicht && ansicht->currentIndex() == index;
        // In input mode the current editable cell is drawn white on the input colour. The header,
        // the number column and the colour column never are.
        if (aktiv && eingabe && eingabe() && zeile > 0 && spalte > 0 && spalte < Letzte_Spalte) {
            text = Fensterfarben::Weiss;
            grund = Fensterfarben::Eingabemodus;
        }
        option->palette.setColor(QPalette::Text, text);
        option->backgroundBrush = grund;
    }
};

TForm_Feiertage_usw::TForm_Feiertage_usw(Ferien_Tabelle& tabelle, QWidget* parent)
    : QDialog(parent), tabelle_(tabelle), ui(std::make_unique<Ui::TForm_Feiertage_usw>()) {
    ui->setupUi(this);
    for (QWidget* panel : {ui->Panel_Kopf, ui->Panel_Tabelle, ui->Panel_Farben, ui->Panel_Knoepfe})
        Eigene_Grundfarbe(panel);

    // The control arrays must be filled before Ferien_Eingabemodus_setzen below enables and
    // recolours them.
    farbfelder_ = Farbfelder(*ui);
    farbtexte_ = Farbtexte(*ui);
    farbknoepfe_ = Farbknoepfe(*ui);
    for (int nn = 1; nn <= Ferien_Farben; ++nn) {
        const auto i = static_cast<std::size_t>(nn - 1);
        // The filter catches Enter in each hexadecimal field, and the lambda captures the button's
        // 1-based palette number.
        farbtexte_[i]->installEventFilter(this);
        connect(farbknoepfe_[i], &QToolButton::clicked, this, [this, nn] { Farbe_waehlen(nn); });
    }
    // Gitter_einrichten creates delegat_, which Tabelle_anzeigen and Ferien_Eingabemodus_setzen
    // both call, so it must run before them.
    Gitter_einrichten();

    connect(ui->SB_Eingabe_Daten, &QToolButton::clicked, this, &TForm_Feiertage_usw::Eingabe);
    connect(ui->SB_Eingabe_Daten_OK, &QToolButton::clicked, this, &TForm_Feiertage_usw::OK);
    connect(ui->SB_Eingabe_Daten_Cancel, &QToolButton::clicked, this, &TForm_Feiertage_usw::Cancel);
    connect(ui->SB_Close_Window, &QToolButton::clicked, this, &QDialog::accept);
    connect(ui->SB_Standard_Farben, &QToolButton::clicked, this, [this] {
        tabelle_.Standardfarben_setzen();
        Palette_anzeigen();
    });
    // Both scroll buttons change only the first shown row, which Feriengitter_oberste_Zeile
    // derives from the current one and the step.
    connect(ui->SB_Srollen_Down, &QToolButton::clicked, this,
            [this] { Oberste_Zeile_setzen(Feriengitter_oberste_Zeile(oberste_, -1)); });
    connect(ui->SB_Srollen_Up, &QToolButton::clicked, this,
            [this] { Oberste_Zeile_setzen(Feriengitter_oberste_Zeile(oberste_, +1)); });
    connect(ui->SB_Jahr_Down, &QToolButton::clicked, this, [this] { Jahr_Schritt(-1); });
    connect(ui->SB_Jahr_Up, &QToolButton::clicked, this, [this] { Jahr_Schritt(+1); });
    connect(ui->SB_Gruppe_Down, &QToolButton::clicked, this, [this] { Gruppe_Schritt(-1); });
    connect(ui->SB_Gruppe_Up, &QToolButton::clicked, this, [this] { Gruppe_Schritt(+1); });
    connect(ui->SB_StrGrd_Vorl_Speichern, &QToolButton::clicked, this,
            &TForm_Feiertage_usw::Vorlage_speichern);
    connect(ui->SB_StrGrd_Vorl_Einfuegen, &QToolButton::clicked, this,
            &TForm_Feiertage_usw::Vorlage_einfuegen);

    Tabelle_anzeigen();
    Ferien_Eingabemodus_setzen(false);
}

TForm_Feiertage_usw::~TForm_Feiertage_usw() = default;

bool TForm_Feiertage_usw::ShowModal_Feiertage_Zuweisung(int PosX, int PosY) {
    // Opens offset by 80 and 40 from the given position. The result is true only when the dialog
    // is accepted, which in this file only SB_Close_Window does.
    move(PosX + 80, PosY + 40);
    Palette_anzeigen();
    return exec() == QDialog::Accepted;
}

void TForm_Feiertage_usw::reject() {
    // Escape and the window's close request both go through reject. In input mode they are
    // ignored, so input ends only through OK or Cancel.
    if (!eingabe_) QDialog::reject();
}

void TForm_Feiertage_usw::showEvent(QShowEvent* ereignis) {
    // Every showing reloads the table and starts in display mode, whatever state the last showing
    // left.
    Tabelle_anzeigen();
    Ferien_Eingabemodus_setzen(false);
    ui->Label_MaxZeilenAnz->setText(QString::number(Ferien_Eintraege) + u' ');
    QDialog::showEvent(ereignis);
}

// ------------------------------------------------------------------ display and input mode

void TForm_Feiertage_usw::Tabelle_anzeigen() {
    // Any open cell editor is ended with false before the loaded texts replace the grid. OK,
    // Zeile_verschieben and Vorlage_speichern pass true instead, because they read the grid
    // afterwards.
    delegat_->beenden(false);
    Gitter_schreiben(tabelle_.Gitter());
    Palette_anzeigen();
    ui->Edit_Ueberschrift->setText(tabelle_.Get_Ferienkalenderb_Bezeichnung());
    ui->Edit_Ueberschrift->setCursorPosition(0);
    // Jahr_Schritt, Gruppe_Schritt and Vorlage_einfuegen read these labels back, so the labels
    // must show the current key.
    const QString jahr = QString::number(tabelle_.satz().DatRec_Key.Jahr_Ist) + u' ';
    const QString gruppe = QString::number(tabelle_.satz().DatRec_Key.Gruppe_Ist) + u' ';
    ui->Label1_Jahr->setText(jahr);
    ui->Label2_Jahr->setText(jahr);
    ui->Label1_Gruppe->setText(gruppe);
    ui->Label2_Gruppe->setText(gruppe);
}

void TForm_Feiertage_usw::Palette_anzeigen() {
    for (int nn = 1; nn <= Ferien_Farben; ++nn) {
        const auto i = static_cast<std::size_t>(nn - 1);
        const Farbe farbe = tabelle_.Palettenfarbe(nn);
        QPalette palette = farbfelder_[i]->palette();
        palette.setColor(QPalette::Window, Qt_Farbe(farbe));
        farbfelder_[i]->setPalette(palette);
        // The field shows the value in the order bgr() gives, while the swatch uses the red, green
        // and blue components.
        farbtexte_[i]->setText(Farbe_Hex(farbe.bgr()));
    }
    // The colour column depends on the palette, so the grid is repainted too.
    ui->StringGrid2->viewport()->update();
}

// The colour dialog sets a palette entry as Enter in its field does; the field shows the stored
// hexadecimal value.
void TForm_Feiertage_usw::Farbe_waehlen(int nn) {
    // This check applies on top of the pick buttons being disabled outside input mode.
    if (!eingabe_) return;
    const QString name = Farbnamen(*ui)[static_cast<std::size_t>(nn - 1)]->text().trimmed();
    QColorDialog wahl(Qt_Farbe(tabelle_.Palettenfarbe(nn)), this);
    wahl.setObjectName(u"Farbwahl"_s);
    wahl.setOption(QColorDialog::DontUseNativeDialog);
    wahl.setWindowTitle(u"Farbpalette: "_s + name);
    if (wahl.exec() != QDialog::Accepted) return;
    const QColor farbe = wahl.selectedColor();
    if (!farbe.isValid()) return;
    // The choice goes into the table at once; only palette_kopie_ lets Cancel undo it.
    tabelle_.Palettenfarbe_setzen(nn, {static_cast<quint8>(farbe.red()), static_cast<quint8>(farbe.green()),
                                       static_cast<quint8>(farbe.blue())});
    Palette_anzeigen();
}

void TForm_Feiertage_usw::Ferien_Eingabemodus_setzen(bool an) {
    eingabe_ = an;
    if (!an) delegat_->beenden(false);
    for (QToolButton* knopf : {ui->SB_Close_Window, ui->SB_Eingabe_Daten, ui->SB_Jahr_Down, ui->SB_Jahr_Up,
                               ui->SB_Gruppe_Down, ui->SB_Gruppe_Up})
        knopf->setEnabled(!an);
    for (QToolButton* knopf : {ui->SB_Standard_Farben, ui->SB_Eingabe_Daten_OK, ui->SB_Eingabe_Daten_Cancel,
                               ui->SB_StrGrd_Vorl_Speichern})
        knopf->setEnabled(an);
    for (QToolButton* knopf : farbknoepfe_) knopf->setEnabled(an);
    // Inserting a template needs both input mode and a stored template.
    ui->SB_StrGrd_Vorl_Einfuegen->setEnabled(an && ablage_.nicht_leer);

    // The heading and the hexadecimal fields look editable, with base colour and frame, only in
    // input mode. In display mode they are read-only and button-coloured.
    const QColor feldgrund =
        an ? QApplication::palette().color(QPalette::Base) : QApplication::palette().color(QPalette::Button);
    QList<QLineEdit*> felder{ui->Edit_Ueberschrift};
    for (QLineEdit* feld : farbtexte_) felder << feld;
    for (QLineEdit* feld : felder) {
        feld->setReadOnly(!an);
        feld->setFrame(an);
        Grundfarbe(feld, feldgrund);
    }

    // Outside input mode no key or click opens a cell editor. The fixed cells stay read-only
    // through their flags in either mode.
    ui->StringGrid2->setEditTriggers(an ? QAbstractItemView::AnyKeyPressed |
                                              QAbstractItemView::DoubleClicked |
                                              QAbstractItemView::EditKeyPressed
                                        : QAbstractItemView::NoEditTriggers);
    Schriftfarbe(ui->Label_Hinweis_Verschieben_1, an ? Fensterfarben::Beschriftung : Fensterfarben::Gesperrt);
    Schriftfarbe(ui->Label_Hinweis_Verschieben_2, an ? Fensterfarben::Beschriftung : Fensterfarben::Gesperrt);
    Schriftfarbe(ui->Label_Hinweis_Eingeben, an ? Fensterfarben::Anzeigemodus : Fensterfarben::Gesperrt);
    Schriftfarbe(ui->Label_Hinweis_Bestaetigen, an ? Fensterfarben::Anzeigemodus : Fensterfarben::Gesperrt);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, an ? Fensterfarben::Eingabemodus : Fensterfarben::Anzeigemodus);
    setPalette(palette);
    // The delegate reads eingabe_ while painting, so the grid must be repainted after every
    // switch.
    ui->StringGrid2->viewport()->update();
}

void TForm_Feiertage_usw::Eingabe() {
    Ferien_Eingabemodus_setzen(true);
    // The copy lets Cancel undo colour changes, which are written to the table immediately.
    palette_kopie_ = tabelle_.Palette();
}

void TForm_Feiertage_usw::OK() {
    // The open editor is committed first, so the text still being typed is part of what
    // Gitter_lesen reads.
    delegat_->beenden(true);
    // A table that could not be stored stays in the grid, still in input mode.
    if (!tabelle_.Eingabe_speichern(Gitter_lesen(), ui->Edit_Ueberschrift->text())) return;
    Tabelle_anzeigen();
    Ferien_Eingabemodus_setzen(false);
}

void TForm_Feiertage_usw::Cancel() {
    // The order matters. Leaving input mode ends the editor without committing, Tabelle_anzeigen
    // reloads the stored grid and shows the palette as edited, and only then is the copy restored
    // and shown again.
    Ferien_Eingabemodus_setzen(false);
    Tabelle_anzeigen();
    tabelle_.Palette_setzen(palette_kopie_);
    Palette_anzeigen();
}

// ------------------------------------------------------------------ grid

void TForm_Feiertage_usw::Gitter_einrichten() {
    QTableWidget* gitter = ui->StringGrid2;
    gitter->setRowCount(Feriengitter_Zeilen);
    gitter->setColumnCount(Feriengitter_Spalten);
    gitter->horizontalHeader()->hide();
    gitter->verticalHeader()->hide();
    // With no selection, the delegate marks the current cell itself, and Tab does not move between
    // cells.
    gitter->setSelectionMode(QAbstractItemView::NoSelection);
    gitter->setTabKeyNavigation(false);
    gitter->setWordWrap(false);
    gitter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gitter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gitter->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gitter->verticalHeader()->setMinimumSectionSize(Zeilenhoehe);
    gitter->verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    gitter->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const auto breiten = Feriengitter_Spaltenbreiten();
    for (int c = 0; c < Feriengitter_Spalten; ++c)
        gitter->setColumnWidth(c, breiten[static_cast<std::size_t>(c)]);
    for (int r = 0; r < Feriengitter_Zeilen; ++r) {
        for (int c = 0; c < Feriengitter_Spalten; ++c) {
            auto* zelle = new QTableWidgetItem;
            // The header row, the number column and the colour column are display-only.
            const bool fest = r == 0 || c == 0 || c == Letzte_Spalte;
            zelle->setFlags(fest ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsEditable);
            gitter->setItem(r, c, zelle);
        }
    }
    // The header row and 14 entry rows; the rows above the first shown one are hidden, so the
    // header row stays in place as the grid scrolls.
    const int rahmen = 2 * gitter->frameWidth();
    // The height fits the header row plus Feriengitter_Schritt entry rows. With the scroll bars
    // off, scrolling works only by hiding rows in Oberste_Zeile_setzen.
    gitter->setFixedSize(gitter->horizontalHeader()->length() + rahmen,
                         (Feriengitter_Schritt + 1) * Zeilenhoehe + rahmen);

    delegat_ = new Feriengitter_Delegat(gitter);
    // Columns 1 and 2 take dates of up to 10 characters, column 3 text up to the name's capacity,
    // and column 4 up to three digits. The other columns get no filter.
    delegat_->filter = [](int spalte) -> std::optional<Zellenfilter> {
        if (spalte == 1 || spalte == 2) return Zellenfilter{EingabeArt_MengenTyp::E_Datum, 10};
        if (spalte == 3)
            return Zellenfilter{EingabeArt_MengenTyp::GZ_Plus,
                                decltype(HolyDay_Ferien_Eintrag_Typ::Name)::Kapazitaet};
        if (spalte == 4) return Zellenfilter{EingabeArt_MengenTyp::NZ, 3};
        return std::nullopt;
    };
    // A typed date takes the table's year also when its cell is left without Enter.
    delegat_->vervollstaendigen = [this](int spalte, const QString& text) {
        return spalte == 1 || spalte == 2 ? Ferien_Datumszelle(text, tabelle_.satz().DatRec_Key.Jahr_Ist)
                                          : text;
    };
    delegat_->bei_enter = [this] { Gitter_Enter(); };
    delegat_->fokusrahmen = false;
    delegat_->eingabe = [this] { return eingabe_; };
    delegat_->zeilenfarbe = [this](const QString& nummer, Farbe& farbe) {
        return tabelle_.Zeilenfarbe(nummer, farbe);
    };
    gitter->setItemDelegate(delegat_);

    gitter->installEventFilter(this);
    gitter->viewport()->installEventFilter(this);
    // A changed palette number repaints its colour field.
    connect(gitter, &QTableWidget::itemChanged, gitter->viewport(), qOverload<>(&QWidget::update));
    // Moving the current cell, by keyboard as well, brings its row into the visible window. Only
    // the new row argument is used.
    connect(gitter, &QTableWidget::currentCellChanged, this,
            [this](int zeile) { Zeile_sichtbar_machen(zeile); });
}

Feriengitter TForm_Feiertage_usw::Gitter_lesen() const {
    Feriengitter gitter;
    // Every cell is read, the header row included, in the same layout that Gitter_schreiben
    // writes.
    for (int r = 0; r < Feriengitter_Zeilen; ++r)
        for (int c = 0; c < Feriengitter_Spalten; ++c)
            gitter[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                ui->StringGrid2->item(r, c)->text();
    return gitter;
}

void TForm_Feiertage_usw::Gitter_schreiben(const Feriengitter& gitter) {
    for (int r = 0; r < Feriengitter_Zeilen; ++r)
        for (int c = 0; c < Feriengitter_Spalten; ++c)
            ui->StringGrid2->item(r, c)->setText(
                gitter[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void TForm_Feiertage_usw::Datumsregel(int zeile, int spalte) {
    // Completes the date columns of entry rows with the table's year, as vervollstaendigen does
    // when a cell is left.
    if (zeile < 1 || (spalte != 1 && spalte != 2)) return;
    QTableWidgetItem* zelle = ui->StringGrid2->item(zeile, spalte);
    zelle->setText(Ferien_Datumszelle(zelle->text(), tabelle_.satz().DatRec_Key.Jahr_Ist));
}

void TForm_Feiertage_usw::Gitter_Enter() {
    QTableWidget* gitter = ui->StringGrid2;
    const int zeile = gitter->currentRow();
    const int spalte = gitter->currentColumn();
    // Enter on the header row does nothing. Otherwise the date is completed before
    // Feriengitter_Enter picks the next cell, taking the column first and then the row.
    if (zeile < 1) return;
    Datumsregel(zeile, spalte);
    const Feriengitter_Zelle nach = Feriengitter_Enter({spalte, zeile});
    gitter->setCurrentCell(nach.zeile, nach.spalte);
    gitter->viewport()->update();
}

void TForm_Feiertage_usw::Zeile_verschieben(int von, int nach) {
    QTableWidget* gitter = ui->StringGrid2;
    // The open editor is committed first, so its text moves together with its row.
    delegat_->beenden(true);
    Feriengitter texte = Gitter_lesen();
    Feriengitter_Zeile_verschieben(texte, von, nach);
    Gitter_schreiben(texte);
    // The column is clamped to the editable ones. Coming from column 0, where every drag starts,
    // the cursor lands in column 1.
    gitter->setCurrentCell(nach, std::clamp(gitter->currentColumn(), 1, Letzte_Spalte - 1));
    gitter->viewport()->update();
    Datumsregel(gitter->currentRow(), gitter->currentColumn());
}

void TForm_Feiertage_usw::Oberste_Zeile_setzen(int oberste) {
    // Row 0 is never hidden, so the header stays in place; for example, oberste 5 hides rows 1 to
    // 4. The scroll bar is reset because scrolling is done only by hiding rows.
    oberste_ = std::clamp(oberste, 1, Feriengitter_Zeilen - 1);
    for (int r = 1; r < Feriengitter_Zeilen; ++r) ui->StringGrid2->setRowHidden(r, r < oberste_);
    ui->StringGrid2->verticalScrollBar()->setValue(0);
    ui->StringGrid2->viewport()->update();
}

void TForm_Feiertage_usw::Zeile_sichtbar_machen(int zeile) {
    if (zeile < 1) return;
    // A row above the window becomes the first shown row, and a row at or past oberste_ +
    // Feriengitter_Schritt becomes the last. Example: with oberste_ 1, row 1 +
    // Feriengitter_Schritt makes row 2 the first.
    if (zeile < oberste_)
        Oberste_Zeile_setzen(zeile);
    else if (zeile >= oberste_ + Feriengitter_Schritt)
        Oberste_Zeile_setzen(zeile - Feriengitter_Schritt + 1);
    else
        ui->StringGrid2->verticalScrollBar()->setValue(0);
}

// ------------------------------------------------------------------ year, group, template

void TForm_Feiertage_usw::Jahr_Schritt(int richtung) {
    // The new year is stepped from the label's text; then the table of that year is selected and
    // shown.
    const int jahr = Ferienjahr_Schritt(ui->Label1_Jahr->text(), richtung);
    ui->Label1_Jahr->setText(QString::number(jahr) + u' ');
    ui->Label2_Jahr->setText(QString::number(jahr) + u' ');
    tabelle_.Ferientabelle_waehlen(jahr);
    Tabelle_anzeigen();
}

void TForm_Feiertage_usw::Gruppe_Schritt(int richtung) {
    const int gruppe = Feriengruppe_Schritt(ui->Label1_Gruppe->text(), richtung);
    ui->Label1_Gruppe->setText(QString::number(gruppe) + u' ');
    ui->Label2_Gruppe->setText(QString::number(gruppe) + u' ');
    // The group changes first, and the table is then selected again for the current year under the
    // new group.
    tabelle_.Setze_Ferien_Sollwerte_Gruppe(gruppe);
    tabelle_.Ferientabelle_waehlen(tabelle_.satz().DatRec_Key.Jahr_Ist);
    Tabelle_anzeigen();
}

void TForm_Feiertage_usw::Vorlage_speichern() {
    delegat_->beenden(true);
    tabelle_.Vorlage_speichern(ablage_, Gitter_lesen());
    // Saving a template makes insertion available while in input mode.
    ui->SB_StrGrd_Vorl_Einfuegen->setEnabled(eingabe_);
}

void TForm_Feiertage_usw::Vorlage_einfuegen() {
    if (!ablage_.nicht_leer) return;
    // The template goes into the year shown in the label.
    tabelle_.Vorlage_einfuegen(ablage_, ui->Label1_Jahr->text());
    Tabelle_anzeigen();
}

// ------------------------------------------------------------------ keys and mouse

bool TForm_Feiertage_usw::eventFilter(QObject* objekt, QEvent* ereignis) {
    QTableWidget* gitter = ui->StringGrid2;
    if (objekt == gitter) {
        // Enter in the grid is taken over only in input mode; in display mode it goes on to the
        // view's own handling.
        if (eingabe_ && Ist_Enter(ereignis)) {
            Gitter_Enter();
            return true;
        }
        return false;
    }
    if (objekt == gitter->viewport()) {
        switch (ereignis->type()) {
            case QEvent::Wheel: {
                // The header row stays: the wheel moves the first shown row.
                const int schritt = static_cast<QWheelEvent*>(ereignis)->angleDelta().y() > 0 ? -3 : 3;
                Oberste_Zeile_setzen(
                    std::min(oberste_ + schritt, Feriengitter_Zeilen - Feriengitter_Schritt));
                return true;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                // Input mode: a row is moved by dragging it in the number column.
                const auto* maus = static_cast<QMouseEvent*>(ereignis);
                const QPoint punkt = maus->position().toPoint();
                const int zeile = gitter->rowAt(punkt.y());
                // Clicks outside input mode, outside column 0 or on the header go on to the view.
                // zieh_von_ holds the dragged row until the button is released.
                if (!eingabe_ || gitter->columnAt(punkt.x()) != 0 || zeile < 1) return false;
                zieh_von_ = zeile;
                gitter->viewport()->setCursor(Qt::SizeVerCursor);
                return true;
            }
            case QEvent::MouseButtonRelease: {
                if (zieh_von_ == 0) return false;
                const int von = std::exchange(zieh_von_, 0);
                gitter->viewport()->unsetCursor();
                // rowAt gives -1 outside the rows, so releasing there or on the starting row moves
                // nothing. The drag still ends in every case.
                const int nach = gitter->rowAt(static_cast<QMouseEvent*>(ereignis)->position().toPoint().y());
                if (nach >= 1 && nach != von) Zeile_verschieben(von, nach);
                return true;
            }
            case QEvent::MouseMove:
                // Mouse moves are swallowed during a drag so the view does not react to them.
                return zieh_von_ != 0;
            default:
                return false;
        }
    }
    if (ereignis->type() == QEvent::KeyPress && Ist_Enter(ereignis)) {
        // Enter in a hexadecimal field sets its palette entry from the typed text. The key is
        // swallowed in display mode as well.
        const auto i = std::find(farbtexte_.begin(), farbtexte_.end(), objekt);
        if (i != farbtexte_.end()) {
            if (eingabe_) {
                tabelle_.Palettenfarbe_eintragen(static_cast<int>(i - farbtexte_.begin()) + 1, (*i)->text());
                Palette_anzeigen();
            }
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace bw
