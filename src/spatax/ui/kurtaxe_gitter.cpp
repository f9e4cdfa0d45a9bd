/*
 * Holds the Qt side of the spa-tax table grid: building its fixed layout and items, copying texts
 * between a Kurtaxe_Gitter and the cells, marking faulty cells and creating the cell editor.
 * Kurgitter_einrichten must run first, because the other functions work on the items it creates
 * and skip any cell that has no item. Marking keeps no list of its own: the mark lives only in a
 * cell's colors and is read back from them.
 */
#include "spatax/ui/kurtaxe_gitter.h"

#include <QHeaderView>
#include <QTableWidget>

#include "text/ui/fensterfarben.h"
#include "text/ui/gitter_delegat.h"

namespace bw {

namespace {

constexpr int Zeilenhoehe = 20;
// One width per grid column, indexed by column number; Kurgitter_einrichten applies them in order
// and sizes the whole widget from their sum.
constexpr int Spaltenbreiten[Kurgitter_Spalten] = {28, 76, 76, 8, 54, 54, 54, 54, 54, 54, 54};

}  // namespace

void Gitter_fest_einrichten(QTableWidget* gitter) {
    gitter->verticalHeader()->hide();
    gitter->setWordWrap(false);
    gitter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gitter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gitter->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gitter->verticalHeader()->setMinimumSectionSize(Zeilenhoehe);
    gitter->verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    gitter->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed resize modes on both headers keep the user from dragging rows or columns, so the
    // computed fixed widget size stays exact.
    gitter->horizontalHeader()->setHighlightSections(false);
}

void Kurgitter_einrichten(QTableWidget* gitter) {
    gitter->setRowCount(Kur_Abschnitte);
    gitter->setColumnCount(Kurgitter_Spalten);
    gitter->setHorizontalHeaderLabels(Kurgitter_Kopf());
    Gitter_fest_einrichten(gitter);
    gitter->setSelectionMode(QAbstractItemView::SingleSelection);
    gitter->setSelectionBehavior(QAbstractItemView::SelectItems);
    gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter->setTabKeyNavigation(false);
    // The header minimum is taken from the narrow column's width and set before the loop below
    // applies the widths.
    gitter->horizontalHeader()->setMinimumSectionSize(Spaltenbreiten[Kurspalte_Leer]);
    for (int c = 0; c < Kurgitter_Spalten; ++c) gitter->setColumnWidth(c, Spaltenbreiten[c]);

    for (int r = 0; r < Kur_Abschnitte; ++r) {
        for (int c = 0; c < Kurgitter_Spalten; ++c) {
            auto* zelle = new QTableWidgetItem;
            // Column 0 and the narrow column only show content: they are neither selectable nor
            // editable and keep the button color, which Kurgitter_markieren also leaves alone.
            const bool fest = c == 0 || c == Kurspalte_Leer;
            zelle->setFlags(fest ? Qt::ItemIsEnabled
                                 : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            if (fest) zelle->setBackground(gitter->palette().button());
            // Columns from Kurspalte_Beitrag onward are right-aligned, column 0 is centered, and
            // the rest are left-aligned.
            zelle->setTextAlignment(c >= Kurspalte_Beitrag ? Qt::AlignRight | Qt::AlignVCenter
                                    : c == 0               ? Qt::AlignCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
            gitter->setItem(r, c, zelle);
        }
    }
    // The frame is counted on both sides. Width is the header length (the sum of the column
    // widths). Height is the header row plus all section rows. With scroll bars off, this size
    // shows every cell.
    const int rahmen = 2 * gitter->frameWidth();
    gitter->setFixedSize(
        gitter->horizontalHeader()->length() + rahmen,
        gitter->horizontalHeader()->sizeHint().height() + gitter->verticalHeader()->length() + rahmen);
}

void Kurgitter_schreiben(QTableWidget* gitter, const Kurtaxe_Gitter& texte) {
    for (int r = 0; r < Kur_Abschnitte; ++r)
        for (int c = 0; c < Kurgitter_Spalten; ++c)
            if (QTableWidgetItem* zelle = gitter->item(r, c))
                zelle->setText(texte[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

Kurtaxe_Gitter Kurgitter_lesen(const QTableWidget* gitter) {
    // Cells without an item keep the default-constructed text in the result.
    Kurtaxe_Gitter texte;
    for (int r = 0; r < Kur_Abschnitte; ++r)
        for (int c = 0; c < Kurgitter_Spalten; ++c)
            if (const QTableWidgetItem* zelle = gitter->item(r, c))
                texte[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = zelle->text();
    return texte;
}

void Kurgitter_markieren(QTableWidget* gitter, const QList<Kurzelle>& zellen) {
    for (int r = 0; r < Kur_Abschnitte; ++r) {
        for (int c = 0; c < Kurgitter_Spalten; ++c) {
            QTableWidgetItem* zelle = gitter->item(r, c);
            if (!zelle || c == 0 || c == Kurspalte_Leer) continue;
            // The list is searched once for each cell, so the cost grows with the number of cells
            // times the number of marked cells.
            if (zellen.contains(Kurzelle{r, c})) {
                zelle->setBackground(Fensterfarben::Rot);
                zelle->setForeground(Fensterfarben::Weiss);
            } else {
                // Clearing the roles, rather than setting a color, returns the cell to the grid's
                // normal drawing.
                zelle->setData(Qt::BackgroundRole, QVariant());
                zelle->setData(Qt::ForegroundRole, QVariant());
            }
        }
    }
}

bool Kurzelle_markiert(const QTableWidget* gitter, int zeile, int spalte) {
    const QTableWidgetItem* zelle = gitter->item(zeile, spalte);
    // A cell counts as marked only when both colors match those set by Kurgitter_markieren. A
    // missing item answers false.
    return zelle && zelle->background().color() == Fensterfarben::Rot &&
           zelle->foreground().color() == Fensterfarben::Weiss;
}

// ------------------------------------------------------------------ cell editor

Gitter_Delegat* Kurgitter_Delegat_anlegen(QObject* eltern) {
    // The delegate gets eltern as its QObject parent, which then owns it.
    auto* delegat = new Gitter_Delegat(eltern);
    // The filter is chosen per column each time an editor opens: the from and to columns take date
    // input limited to 10 characters, and every other editable column takes positive numbers.
    delegat->filter = [](int spalte) {
        return spalte == Kurspalte_Von || spalte == Kurspalte_Bis
                   ? Zellenfilter{EingabeArt_MengenTyp::E_Datum, 10}
                   : Zellenfilter{EingabeArt_MengenTyp::RZ_Positiv};
    };
    return delegat;
}

}  // namespace bw
