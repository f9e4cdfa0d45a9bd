/*
 * Builds a modal window that lists every search-formula variable from Formel_Variablen() in a
 * read-only table. Each row gives the number, the name in braces with "   !" for filter-mask
 * variables, the type word and the meaning. The constructor fills and sizes the whole table, so
 * showing the window only positions it and runs the modal loop. Variablen_Info_zeigen creates a
 * fresh window per call, which is destroyed when the loop ends.
 */
#include "formulas/ui/variablen_info.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "formulas/formel_variablen.h"
#include "text/ui/fensterfarben.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {}  // namespace

TVar_Info::TVar_Info(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(u"TVar_Info"_s);
    setWindowTitle(u"Variableninformationen"_s);
    setModal(true);

    auto* ueberschrift = new QLabel(u"*  * *  Suchformel: Verwendbare Variablen  * *  *"_s, this);
    ueberschrift->setObjectName(u"Label_Ueberschrift"_s);
    ueberschrift->setAlignment(Qt::AlignCenter);
    QFont fett = ueberschrift->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.2);
    ueberschrift->setFont(fett);
    auto* hinweis = new QLabel(
        u"Bitte beachten Sie:   Mit  !  gekennzeichnete Variablen werden auch in der Datenfiltermaske verwendet ! "_s,
        this);
    hinweis->setObjectName(u"Label_Hinweis"_s);
    hinweis->setWordWrap(true);

    // The table has one row per variable, max__Index rows in all, and four columns.
    gitter_ = new QTableWidget(max__Index, 4, this);
    gitter_->setObjectName(u"Grid_Variablen_Info"_s);
    gitter_->setHorizontalHeaderLabels({u"Nr."_s, u"Variable"_s, u"Typ"_s, u"Bedeutung"_s});
    gitter_->verticalHeader()->hide();
    // The table is for reading only: it allows no editing, no selection and no focus.
    gitter_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter_->setSelectionMode(QAbstractItemView::NoSelection);
    gitter_->setFocusPolicy(Qt::NoFocus);
    gitter_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gitter_->horizontalHeader()->setStyleSheet(
        u"QHeaderView::section { background-color: rgb(0, 128, 0); color: white; font-weight: bold; "
        u"padding: 2px; border: 1px solid white; }"_s);
    gitter_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Each row is the font height plus 6 pixels high.
    gitter_->verticalHeader()->setDefaultSectionSize(gitter_->fontMetrics().height() + 6);

    const auto& variablen = Formel_Variablen();
    for (int i = 0; i < max__Index; ++i) {
        // Formel_Variablen() is indexed from 0 to max__Index - 1, and the number shown is the
        // index plus 1, so the first variable is "1".
        const Formel_Variable& v = variablen[static_cast<std::size_t>(i)];
        const QString texte[] = {QString::number(i + 1),
                                 u'{' + v.Name.toString() + u'}' + (v.Filtermaske ? u"   !"_s : QString()),
                                 v.Typwort.toString(), v.Bedeutung.toString()};
        // Blocks of eight rows in two alternating colourings.
        const bool erste_farbe = (i / 8) % 2 == 0;
        for (int spalte = 0; spalte < 4; ++spalte) {
            auto* zelle = new QTableWidgetItem(texte[spalte]);
            zelle->setForeground(erste_farbe ? Fensterfarben::Navy : Fensterfarben::Gruen);
            zelle->setBackground(erste_farbe ? Fensterfarben::Hellblau : Fensterfarben::Honigtau);
            if (spalte == 0) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            gitter_->setItem(i, spalte, zelle);
        }
    }

    // Columns of at least 25, 160, 80 and 327 pixels, wider where a text needs it.
    const int breiten[] = {25, 160, 80, 327};
    // After sizing to contents, each column gets the larger of its content width plus 8 and its
    // minimum. A "Variable" column measured at 140 stays at 160, while one measured at 200 becomes
    // 208. summe collects the final widths.
    gitter_->resizeColumnsToContents();
    int summe = 0;
    for (int spalte = 0; spalte < 4; ++spalte) {
        gitter_->setColumnWidth(spalte, std::max(breiten[spalte], gitter_->columnWidth(spalte) + 8));
        summe += gitter_->columnWidth(spalte);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(ueberschrift);
    layout->addWidget(hinweis);
    layout->addWidget(gitter_, 1);
    // rand adds the layout margins (8 + 8), the table frame on both sides and the width of a
    // vertical scroll bar, so the four columns fit without horizontal scrolling. The window is
    // never narrower than 651 pixels and is 625 pixels high.
    const int rand = 16 + 2 * gitter_->frameWidth() + gitter_->verticalScrollBar()->sizeHint().width();
    resize(std::max(651, summe + rand), 625);
}

void TVar_Info::Show_Suchf_Var_Info(int X, int Y) {
    move(X, Y);
    exec();
}

void Variablen_Info_zeigen(QWidget* eltern, int X, int Y) {
    // A new window is made per call and destroyed when exec returns.
    TVar_Info fenster(eltern);
    fenster.Show_Suchf_Var_Info(X, Y);
}

}  // namespace bw
