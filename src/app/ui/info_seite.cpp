/*
 * Builds the information tab from its designer form and keeps the about box tied to it. The
 * constructor fills the program list in a fixed-width font and makes it exactly tall enough for
 * its lines, fills the terms-and-guide memo and makes it wide enough for its longest line, and
 * wires the three buttons. Each showing of the tab, and any mouse press on the watched panels or
 * the program list, places the about box over the about panel and restarts its animation. Printing
 * pauses that animation for the preview run, and the two printer dialogs refresh the printer panel
 * only when they return true.
 */
#include "app/ui/info_seite.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "app/anleitung_druck.h"
#include "app/info_texte.h"
#include "app/ui/infobox.h"
#include "platform/drucker.h"
#include "platform/meldungen.h"
#include "platform/ui/qt_drucker.h"
#include "ui_info_seite.h"

namespace bw {

namespace {

const QString Hinweis_Maskenwechsel = QStringLiteral("Die Druckeinstellungen gelten bis zum Maskenwechsel!");

// Frame and document margin on either side of a memo's text.
int Memorand(const QPlainTextEdit* memo) {
    // The frame width and the document margin are counted once per side, and the margin is rounded
    // up so a fractional margin never clips text. For example, frame 1 and margin 4.0 give 2 * (1
    // + 4) = 10.
    return 2 * (memo->frameWidth() + static_cast<int>(std::ceil(memo->document()->documentMargin())));
}

// Line spacing times the line count, plus both margins, plus 2 pixels of slack. For example, 5
// lines at 15 px spacing with a margin sum of 10 give 75 + 10 + 2 = 87.
int Memohoehe(const QPlainTextEdit* memo, int zeilen) {
    return zeilen * memo->fontMetrics().lineSpacing() + Memorand(memo) + 2;
}

// Widest line's advance plus the margins, the scroll bar's width and 4 pixels, so the longest line
// fits even while the vertical scroll bar shows. An empty list leaves only these extras.
int Memobreite(const QPlainTextEdit* memo, const QStringList& zeilen) {
    int breite = 0;
    for (const QString& zeile : zeilen)
        breite = std::max(breite, memo->fontMetrics().horizontalAdvance(zeile));
    return breite + Memorand(memo) + memo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
}

}  // namespace

TInfo_Seite::TInfo_Seite(TAboutBox& infobox, QWidget* eltern)
    : QWidget(eltern), infobox_(infobox), ui(std::make_unique<Ui::TInfo_Seite>()) {
    ui->setupUi(this);
    // The program list is laid out in columns of blanks.
    QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Takes the point size of the tab's own font, so the fixed font is not larger or smaller than
    // the surrounding text.
    fest.setPointSize(font().pointSize());
    ui->Memo2->setFont(fest);
    const QStringList programme = Programmliste();
    ui->Memo2->setPlainText(programme.join(QLatin1Char('\n')));
    // A fixed height of exactly the line count, so the whole program list shows without scrolling.
    ui->Memo2->setFixedHeight(Memohoehe(ui->Memo2, static_cast<int>(programme.size())));
    // The guide's lines carry their own breaks; the memo is wide enough for the longest one.
    const QStringList anleitung = Nutzungsbedingungen_und_Kurzanleitung();
    ui->Memo_AGB->setPlainText(anleitung.join(QLatin1Char('\n')));
    ui->Memo_AGB->setMinimumWidth(Memobreite(ui->Memo_AGB, anleitung));
    ui->Panel_Info_AGB_Version->setText(Versionstext());

    // The filter goes on the program list's viewport rather than the memo, because a plain text
    // edit receives mouse presses on its viewport.
    for (QWidget* w :
         {static_cast<QWidget*>(ui->Panel_Info_About), static_cast<QWidget*>(ui->Panel_Info_Drucker),
          static_cast<QWidget*>(ui->Panel_Info_AGB_Version), ui->Memo2->viewport()})
        w->installEventFilter(this);

    connect(ui->BB_Druckausgabe, &QPushButton::clicked, this, &TInfo_Seite::Druckausgabe);
    connect(ui->BB_Setup, &QPushButton::clicked, this, &TInfo_Seite::Drucker_einrichten);
    connect(ui->BB_Schrift, &QPushButton::clicked, this, &TInfo_Seite::Schrift_waehlen);
    Druckerpanel_zeigen();
}

TInfo_Seite::~TInfo_Seite() = default;

void TInfo_Seite::angezeigt() {
    Druckerpanel_zeigen();
    Infobox_zeigen();
    ui->Panel_Info_AGB_Version->setText(Versionstext());
}

void TInfo_Seite::Infobox_zeigen() {
    // The box is a separate top-level dialog, so the panel's corner is mapped to screen
    // coordinates before the box is moved there.
    infobox_.zeigen(ui->Panel_Info_About->mapToGlobal(QPoint(20, 42)), Versionsnummer());
}

void TInfo_Seite::Druckerpanel_zeigen() {
    const Druckerinfo_Texte t = Druckerinfo(Drucker_aktuell());
    ui->Label_Info_Drucker->setText(t.drucker);
    ui->Label_Info_Schrift->setText(t.schrift);
    ui->Label_Info_Farbe->setText(t.farbe);
    ui->Label_Info_Size->setText(t.groesse);
}

void TInfo_Seite::Druckausgabe() {
    Infobox_zeigen();
    // The animation is stopped while printing runs and starts again from its first frame
    // afterwards.
    infobox_.Animation_anhalten();
    Drucken_mit_Vorschau(this, [] { Anleitung_drucken(); });
    infobox_.Animation_starten();
}

void TInfo_Seite::Drucker_einrichten() {
    // When the dialog returns false, neither the hint nor the panel refresh happens.
    if (!Drucker_aktuell().Einrichtung_zeigen()) return;
    Info_Meldung(Hinweis_Maskenwechsel);
    Druckerpanel_zeigen();
}

void TInfo_Seite::Schrift_waehlen() {
    if (!Drucker_aktuell().Schriftauswahl_zeigen()) return;
    Druckerpanel_zeigen();
    Info_Meldung(Hinweis_Maskenwechsel);
}

bool TInfo_Seite::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The press only triggers the box; the event is passed on unchanged to the base filter, so the
    // watched widgets still get it.
    if (ereignis->type() == QEvent::MouseButtonPress) Infobox_zeigen();
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace bw
