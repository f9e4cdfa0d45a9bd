/*
 * Shows the rows of a test run in a dialog: a header label naming the source file, a table view
 * over a model that holds the moved-in rows, and a close button that accepts the dialog. The model
 * answers only display text and a text colour, so the view asks for each cell's text as it paints
 * it. Column widths are measured once in the constructor from that same model, by scanning rows
 * until a column reaches the cap.
 */
#include "import/ui/testausgabe_fenster.h"
#include "text/ui/fensterfarben.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// The rows as a model: a view over 100,000 lines stays quick where one item per cell would not.
class Testausgabe_Modell : public QAbstractTableModel {
public:
    Testausgabe_Modell(Testausgabe_Daten daten, QObject* eltern)
        : QAbstractTableModel(eltern), daten_(std::move(daten)) {}

    // A valid parent means a child of a cell, which this flat table never has, so it gets no rows
    // or columns.
    int rowCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() ? 0 : int(daten_.Zeilen.size());
    }
    int columnCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() ? 0 : daten_.Spalten;
    }
    QVariant data(const QModelIndex& index, int rolle) const override {
        if (!index.isValid()) return {};
        if (rolle == Qt::DisplayRole) return Text(index.row(), index.column());
        if (rolle == Qt::ForegroundRole) return Fensterfarben::Navy;
        return {};
    }
    // Rows may be shorter than `Spalten`; a missing cell reads as an empty text rather than
    // indexing past the row.
    QString Text(int zeile, int spalte) const {
        const QStringList& reihe = daten_.Zeilen[zeile];
        return spalte < reihe.size() ? reihe[spalte] : QString();
    }

private:
    Testausgabe_Daten daten_;
};

}  // namespace

TForm_TestDatei::TForm_TestDatei(const QString& quelldatei, Testausgabe_Daten daten, QWidget* parent)
    : QDialog(parent), tabelle_(new QTableView(this)) {
    setObjectName(u"Form_TestDatei"_s);
    setWindowTitle(u"Testausgabe"_s);
    auto* l = new QVBoxLayout(this);
    auto* kopf = new QLabel(u"Test  <->  "_s + quelldatei, this);
    kopf->setObjectName(u"Panel_Kopf"_s);
    kopf->setFrameShape(QFrame::StyledPanel);
    kopf->setMargin(4);
    l->addWidget(kopf);

    // Parenting the model to the view ties its lifetime, and the rows it owns, to the table.
    auto* modell = new Testausgabe_Modell(std::move(daten), tabelle_);
    tabelle_->setObjectName(u"StringGrid_Test"_s);
    tabelle_->setModel(modell);
    tabelle_->horizontalHeader()->hide();
    tabelle_->verticalHeader()->hide();
    // Row height is the font height plus 6 pixels, so rows follow the table's font instead of a
    // fixed size.
    tabelle_->verticalHeader()->setDefaultSectionSize(QFontMetrics(tabelle_->font()).height() + 6);
    // Each column as wide as its widest text, 10 to 400 pixels, plus the grid line and 10.
    const QFontMetrics fm(tabelle_->font());
    for (int s = 0; s < modell->columnCount(); ++s) {
        int breite = 10;
        // The scan stops as soon as a column reaches 400, so a long column is not measured to its
        // end. A widest text of 250 gives 261; a column whose third row is 600 wide stops there
        // and gives 411.
        for (int z = 0; z < modell->rowCount() && breite < 400; ++z)
            breite = std::max(breite, fm.horizontalAdvance(modell->Text(z, s)));
        tabelle_->setColumnWidth(s, std::min(400, breite) + 1 + 10);
    }
    l->addWidget(tabelle_);

    auto* schliessen = new QPushButton(u"Schließen"_s, this);
    schliessen->setObjectName(u"BB_Schliessen"_s);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(schliessen);
    l->addLayout(unten);
    resize(1000, 600);
}

}  // namespace bw
