/*
 * A modal dialog that holds a season template and shows it cell by cell in a fixed-size table. The
 * constructor creates one item per cell before the first Gitter_zeigen, which needs every item to
 * exist. Each button calls a free template function on vorlage_ and then redraws the whole grid.
 * The template lives in the dialog, so it survives between openings; Oeffnen switches between save
 * mode and insert mode through the enabled state of Cancel.
 */
#include "apartments/ui/saison_vorlagen_dialog.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include "ui_saison_vorlagen_dialog.h"

namespace bw {

namespace {
// Pixel widths, one per column. With fewer initialisers the remaining columns would get width 0;
// with more, the array would not compile.
constexpr int Spaltenbreiten[Vorlage_Spalten] = {163, 90, 90, 58};
// Used as both minimum and default row height, so rows with the smaller font cannot shrink below
// it.
constexpr int Zeilenhoehe = 20;
}  // namespace

// CustomizeWindowHint together with only WindowTitleHint gives a title bar without the window's
// close button. Closing is therefore left to the dialog's own buttons.
TForm_SaisVorg::TForm_SaisVorg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TForm_SaisVorg>()) {
    ui->setupUi(this);

    QTableWidget* gitter = ui->StrGrid;
    gitter->setRowCount(Vorlage_Zeilen);
    gitter->setColumnCount(Vorlage_Spalten);
    for (int spalte = 0; spalte < Vorlage_Spalten; ++spalte)
        gitter->setColumnWidth(spalte, Spaltenbreiten[spalte]);
    gitter->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gitter->verticalHeader()->setMinimumSectionSize(Zeilenhoehe);
    gitter->verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    gitter->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // The column widths are fixed; one point smaller type lets usual names and prices up to
    // 9.999,99 fit. A cell that is still too narrow shows its full text as a tooltip.
    QFont schrift = gitter->font();
    // Fonts at 8 pt or below stay as they are. For example, 9 pt becomes 8 pt, while 8 pt is kept.
    if (schrift.pointSizeF() > 8) schrift.setPointSizeF(schrift.pointSizeF() - 1);
    gitter->setFont(schrift);

    // Row 0 holds the column titles as texts; it is tinted like a header but is an ordinary row.
    QFont kopfschrift = schrift;
    kopfschrift.setBold(true);
    for (int zeile = 0; zeile < Vorlage_Zeilen; ++zeile) {
        for (int spalte = 0; spalte < Vorlage_Spalten; ++spalte) {
            auto* zelle = new QTableWidgetItem;
            // Enabled only, neither selectable nor editable: the grid changes only through the
            // buttons.
            zelle->setFlags(Qt::ItemIsEnabled);
            if (spalte == 3) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (zeile == 0) {
                zelle->setBackground(gitter->palette().button());
                zelle->setFont(kopfschrift);
            }
            gitter->setItem(zeile, spalte, zelle);
        }
    }
    // The whole table is visible without scrolling.
    const int rahmen = 2 * gitter->frameWidth();
    gitter->setFixedSize(gitter->horizontalHeader()->length() + rahmen,
                         gitter->verticalHeader()->length() + rahmen);

    connect(ui->BB_Ersetzen, &QPushButton::clicked, this, &TForm_SaisVorg::Ersetzen);
    connect(ui->SB_Jahr_Up, &QToolButton::clicked, this, [this] { Jahr_aendern(+1); });
    connect(ui->SB_Jahr_Down, &QToolButton::clicked, this, [this] { Jahr_aendern(-1); });
    connect(ui->SB_Pos_Down, &QToolButton::clicked, this, [this] { Zeilen_schieben(true); });
    connect(ui->SB_Pos_Up, &QToolButton::clicked, this, [this] { Zeilen_schieben(false); });
    connect(ui->BB_OK_Close, &QPushButton::clicked, this, &TForm_SaisVorg::accept);
    connect(ui->BB_Cancel, &QPushButton::clicked, this, &TForm_SaisVorg::reject);

    Gitter_zeigen();
}

TForm_SaisVorg::~TForm_SaisVorg() = default;

void TForm_SaisVorg::Vorlage_setzen(const Saisonvorlage& vorlage) {
    vorlage_ = vorlage;
    Gitter_zeigen();
}

// Edits made through the buttons change vorlage_ directly. After a Cancel in insert mode they stay
// in the template, and only the caller's use of the result is skipped.
bool TForm_SaisVorg::Oeffnen(bool einfuegen, const QPoint& hauptfenster_pos) {
    ui->BB_Cancel->setEnabled(einfuegen);
    Gitter_zeigen();
    move(hauptfenster_pos + QPoint(80, 120));
    return exec() == QDialog::Accepted;
}

// QDialog also routes the Escape key to reject. In save mode the early return keeps the dialog
// open.
void TForm_SaisVorg::reject() {
    if (!ui->BB_Cancel->isEnabled()) return;
    QDialog::reject();
}

// Row 0 is filled from the template too, so the column titles come from the template data. The
// tooltip repeats the text for cells too narrow to show it.
void TForm_SaisVorg::Gitter_zeigen() {
    for (int zeile = 0; zeile < Vorlage_Zeilen; ++zeile)
        for (int spalte = 0; spalte < Vorlage_Spalten; ++spalte) {
            QTableWidgetItem* zelle = ui->StrGrid->item(zeile, spalte);
            zelle->setText(vorlage_[zeile][spalte]);
            zelle->setToolTip(vorlage_[zeile][spalte]);
        }
}

void TForm_SaisVorg::Ersetzen() {
    Vorlage_ersetzen(vorlage_, ui->Edit_suchen->text(), ui->Edit_ersetzen->text());
    Gitter_zeigen();
}

void TForm_SaisVorg::Jahr_aendern(int richtung) {
    Vorlage_Jahr_aendern(vorlage_, richtung);
    Gitter_zeigen();
}

void TForm_SaisVorg::Zeilen_schieben(bool runter) {
    // The grid is redrawn only when the shift function reports a change.
    if (runter ? Vorlage_Zeilen_runter(vorlage_) : Vorlage_Zeilen_hoch(vorlage_)) Gitter_zeigen();
}

}  // namespace bw
