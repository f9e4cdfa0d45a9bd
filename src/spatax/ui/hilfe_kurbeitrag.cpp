/*
 * A modal help dialog that shows Kurbeitrag_Hilfetext for one year record and lets the reader page
 * through the records. ShowModal_Help_Kurbeitrag copies the table into the privately owned
 * KurBeitrArray_Privat and starts at its current record. The year buttons change only
 * JahresIndex_Tmp_Privat, through the int overload of Kurjahr_Schritt, so no AktJahrIndex moves.
 * Each step rebuilds the whole text.
 */
#include "spatax/ui/hilfe_kurbeitrag.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "spatax/kurtaxe.h"
#include "text/ui/rollflaeche.h"

using namespace Qt::StringLiterals;

namespace bw {

THelpKurb::THelpKurb(QWidget* parent)
    : QDialog(parent), KurBeitrArray_Privat(std::make_unique<Kurtaxe_Vorgabe_Array_Typ>()) {
    setObjectName(u"THelpKurb"_s);
    setWindowTitle(u"Hilfe - Kurbeitragsrechner"_s);
    setModal(true);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(u"Memo_Help_Kurbeitrag"_s);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The group lines are laid out with blanks; a fixed pitch keeps their arrows in one column.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* runter = new QToolButton(this);
    runter->setObjectName(u"SB_Help_Jahr_Down"_s);
    runter->setText(u"< Jahr"_s);
    runter->setToolTip(u"Vorheriges Jahr der Beitragstabellen"_s);
    auto* hoch = new QToolButton(this);
    hoch->setObjectName(u"SB_Help_Jahr_Up"_s);
    hoch->setText(u"Jahr >"_s);
    hoch->setToolTip(u"Nächstes Jahr der Beitragstabellen"_s);
    auto* schliessen = new QPushButton(u"Schließen"_s, this);
    schliessen->setObjectName(u"BB_Help_Schliessen"_s);

    connect(runter, &QToolButton::clicked, this, [this] { Jahr_blaettern(-1); });
    connect(hoch, &QToolButton::clicked, this, [this] { Jahr_blaettern(+1); });
    // Closing accepts, so exec() returns Accepted.
    connect(schliessen, &QPushButton::clicked, this, &THelpKurb::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(runter);
    knoepfe->addWidget(hoch);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(knoepfe);
    Fenstergroesse_setzen(this, QSize(700, 720));
}

THelpKurb::~THelpKurb() = default;

int THelpKurb::ShowModal_Help_Kurbeitrag(const QPoint& position, const Kurtaxe_Vorgabe_Array_Typ& tabelle) {
    *KurBeitrArray_Privat = tabelle;
    JahresIndex_Tmp_Privat = Kurjahr_Nr(tabelle);
    Text_zeigen();
    move(position);
    return exec();
}

void THelpKurb::Jahr_blaettern(int richtung) {
    // Wraps from 10 to 1 and back; the index stays readable through JahresIndex().
    JahresIndex_Tmp_Privat = Kurjahr_Schritt(JahresIndex_Tmp_Privat, richtung);
    Text_zeigen();
}

void THelpKurb::Text_zeigen() {
    text_->setPlainText(Kurbeitrag_Hilfetext(Kurjahr(*KurBeitrArray_Privat, JahresIndex_Tmp_Privat)));
}

}  // namespace bw
