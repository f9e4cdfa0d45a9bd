/*
 * Edits the four indirect assignment tables in one dialog, with one group box per table built from
 * the `Gitter` description: a two-column grid and three match-mode radio buttons. `Bearbeiten`
 * runs the cycle: `Fuellen` writes the tables' texts into the grids, the dialog runs modally, and
 * only on "OK" does `Uebernehmen` read grids and modes back. The conversion between table rows and
 * grid texts is left to `Zuweisung_Texte` and `Zuweisung_uebernehmen`.
 */
#include "import/ui/zuweisung_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "import/hilfetexte.h"
#include "text/ui/hilfefenster.h"
#include "text/ui/rollflaeche.h"
#include "text/ui/tastenkuerzel.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// One entry per group box: table kind, grid object name, box title, header of column 0, row count
// and the mode checked at start.
struct Gitterangabe {
    Zuweisungsart art;
    const char16_t* name;
    const char16_t* titel;
    const char16_t* kopf_0;
    int zeilen;
    // Numbered as the match modes are, so it indexes `modus` after subtracting 1.
    int start_modus;  // 1..3
};

// Read by position in the constructor, so the order here must match the order of `tabellen_` and
// hold at least as many entries. The row counts equal the sizes of the tables they show (20 for
// apartments, 10 for the rest).
const Gitterangabe Gitter[] = {
    {Zuweisungsart::Fewo, u"StringGrid_Fewo", u"Ferienwohnungen", u"Ziel: Fewo-ID", 20, Im_Begriff},
    {Zuweisungsart::Status, u"StringGrid_Status", u"Status", u"Ziel: Status", 10, Am_Anfang},
    {Zuweisungsart::Anrede, u"StringGrid_Anrede", u"Anrede", u"Ziel: Anrede", 10, Am_Anfang},
    {Zuweisungsart::Titel, u"StringGrid_Titel", u"Titel", u"Ziel: Anrede", 10, Identisch},
};

// Index m is the text of match mode m + 1.
const char16_t* const Modus_Texte[] = {u"Identisch ", u"am Anfang", u"im Begriff"};

}  // namespace

TForm_I::TForm_I(QWidget* parent) : QDialog(parent) {
    setObjectName(u"Form_I"_s);
    setWindowTitle(u"Indirekte Zuweisung"_s);
    auto* haupt = new QVBoxLayout(this);
    auto* raster = new QGridLayout;
    haupt->addLayout(raster);
    for (std::size_t i = 0; i < tabellen_.size(); ++i) {
        const Gitterangabe& g = Gitter[i];
        Tabelle& t = tabellen_[i];
        t.art = g.art;
        // The group box is the radio buttons' common parent, so Qt's auto-exclusivity makes the
        // three buttons of one table exclusive without affecting the other tables.
        auto* box = new QGroupBox(QString::fromUtf16(g.titel), this);
        auto* l = new QVBoxLayout(box);
        t.gitter = new QTableWidget(g.zeilen, 2, box);
        t.gitter->setObjectName(QString::fromUtf16(g.name));
        t.gitter->setHorizontalHeaderLabels({QString::fromUtf16(g.kopf_0), u"Quelle: Name"_s});
        if (g.art == Zuweisungsart::Fewo)
            t.gitter->setHorizontalHeaderItem(1, new QTableWidgetItem(u"Quelle: Fewo - Name"_s));
        t.gitter->verticalHeader()->setDefaultSectionSize(22);
        t.gitter->setColumnWidth(0, 120);
        t.gitter->horizontalHeader()->setStretchLastSection(true);
        t.gitter->setMinimumWidth(330);
        l->addWidget(t.gitter);
        auto* knoepfe = new QHBoxLayout;
        for (int m = 0; m < 3; ++m) {
            t.modus[std::size_t(m)] = new QRadioButton(QString::fromUtf16(Modus_Texte[m]), box);
            // `mid(11)` drops the 11 characters of "StringGrid_", so the apartment box's buttons
            // are named "Fewo_Modus_1" to "Fewo_Modus_3".
            t.modus[std::size_t(m)]->setObjectName(QString::fromUtf16(g.name).mid(11) + u"_Modus_"_s +
                                                   QString::number(m + 1));
            knoepfe->addWidget(t.modus[std::size_t(m)]);
        }
        // `start_modus` is 1..3, hence the - 1 to reach the button.
        t.modus[std::size_t(g.start_modus - 1)]->setChecked(true);
        knoepfe->addStretch();
        l->addLayout(knoepfe);
        raster->addWidget(box, 0, int(i));
    }
    auto* hinweis = new QLabel(
        u"Überprüfungshinweise:   Zwischen Groß- und Kleinschrift wird nicht unterschieden. "
        u"Leerzeichen werden grundsätzlich ignoriert. "_s,
        this);
    hinweis->setObjectName(u"Label_Hinweis"_s);
    hinweis->setWordWrap(true);
    haupt->addWidget(hinweis);

    auto* unten = new QHBoxLayout;
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"BB_OK"_s);
    auto* abbrechen = new QPushButton(u"Cancel"_s, this);
    abbrechen->setObjectName(u"BB_Cancel"_s);
    auto* hilfe = new QPushButton(u"Hilfe"_s, this);
    hilfe->setObjectName(u"BB_Hilfe"_s);
    unten->addStretch();
    unten->addWidget(ok);
    unten->addWidget(abbrechen);
    unten->addWidget(hilfe);
    haupt->addLayout(unten);
    // The four tables are wider than a laptop screen; they scroll, the hint and buttons stay.
    In_Rollflaeche_legen(this, 0, 2);
    Fenstergroesse_setzen(this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, [this] {
        Hilfetext_zeigen(this, u"Hilfe_Zuweisung"_s, u"Hilfe - Indirekte Zuweisung"_s, Zuweisung_Hilfetext(),
                         QSize(620, 420));
    });
    F1_fuer_Hilfe(hilfe);
}

// Fills at most as many rows as the grid has. The radio buttons are not set from the tables'
// modes, so the dialog shows and later writes back its own last choice.
void TForm_I::Fuellen(const Array_indirekte_Zuweisung_Typ& werte) {
    for (Tabelle& t : tabellen_) {
        const QList<Zuweisung_Zelle> zellen = Zuweisung_Texte(werte, t.art);
        for (int z = 0; z < t.gitter->rowCount() && z < zellen.size(); ++z) {
            auto* links = new QTableWidgetItem(zellen[z].Spalte_0);
            // Only the apartment IDs can be changed; the other target names are fixed.
            if (t.art != Zuweisungsart::Fewo) links->setFlags(links->flags() & ~Qt::ItemIsEditable);
            // Each call sets fresh items; `setItem` replaces the item a cell held before.
            t.gitter->setItem(z, 0, links);
            t.gitter->setItem(z, 1, new QTableWidgetItem(zellen[z].Spalte_1));
        }
    }
}

// An empty cell has no item, so its text is read as empty instead of dereferencing null.
void TForm_I::Uebernehmen(Array_indirekte_Zuweisung_Typ& werte) const {
    for (const Tabelle& t : tabellen_) {
        QList<Zuweisung_Zelle> zellen;
        for (int z = 0; z < t.gitter->rowCount(); ++z) {
            const auto text = [&](int s) {
                return t.gitter->item(z, s) ? t.gitter->item(z, s)->text() : QString();
            };
            zellen.append({text(0), text(1)});
        }
        // The last checked button wins; if none is checked, the table gets `Vergleich_offen`,
        // under which nothing matches.
        quint8 modus = Vergleich_offen;
        for (int m = 0; m < 3; ++m)
            if (t.modus[std::size_t(m)]->isChecked()) modus = quint8(m + 1);
        Zuweisung_uebernehmen(werte, t.art, zellen, modus);
    }
}

bool TForm_I::Bearbeiten(Array_indirekte_Zuweisung_Typ& werte) {
    Fuellen(werte);
    // "Cancel" or closing the window returns before anything is written, leaving the tables
    // unchanged.
    if (exec() != QDialog::Accepted) return false;
    Uebernehmen(werte);
    return true;
}

}  // namespace bw
