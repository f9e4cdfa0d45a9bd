/*
 * TForm3 is the spa-tax calculator dialog. It shows the current year record's table and group
 * texts, takes arrival, departure and seven person counts, and shows the parts and total from
 * Kurbeitrag_berechnen in a nine-row overview. ShowModal_Rechner_Kurtaxe fills the fields from
 * Kurrechner_oeffnen, computes once and runs the dialog. Enter, the count buttons, the Rechnen
 * button and leaving a count field all end in Berechnen, which a re-entry guard protects.
 */
#include "spatax/ui/kurbeitragsrechner.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "spatax/ui/hilfe_kurbeitrag.h"
#include "spatax/ui/kurtaxe_gitter.h"
#include "text/datum.h"
#include "text/ui/eingabefeld_filter.h"
#include "text/ui/enter_taste.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/rollflaeche.h"
#include "text/ui/tastenkuerzel.h"
#include "ui_kurbeitragsrechner.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Room for every part a stay can have.
constexpr int Uebersicht_Zeilen = Kur_Teile;
// One width per overview column; the setup loop indexes this array by column, so its 11 entries
// must match the 11 titles of Kurbeitrag_Uebersicht_Kopf.
constexpr int Uebersicht_Breiten[] = {36, 44, 48, 58, 58, 58, 58, 58, 58, 58, 70};

}  // namespace

TForm3::TForm3(Kurtaxe_Vorgabe_Array_Typ& tabelle, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      tabelle_(tabelle),
      ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
    GesamtKurbeitragStr = u"0,00"_s;

    for (QLineEdit* datum : {ui->Edit_ANreise, ui->Edit_ABreise}) {
        new Eingabefeld_Filter(datum, QChar(), EingabeArt_MengenTyp::E_Datum);
        // Dates are limited to 10 characters, the length of dd.mm.yyyy; the event filter catches
        // Enter on both fields.
        Eingabefeld_Filter::von(datum)->grenze_setzen(10);
        datum->installEventFilter(this);
    }
    anzahl_ = {ui->Edit_Anz_Gr_A, ui->Edit_Anz_Gr_B, ui->Edit_Anz_Gr_C, ui->Edit_Anz_Gr_D,
               ui->Edit_Anz_Gr_E, ui->Edit_Anz_Gr_F, ui->Edit_Anz_Gr_G};
    const std::array<QToolButton*, Kur_Gruppen> runter = {
        ui->SB_Anz_Gr_A_Down, ui->SB_Anz_Gr_B_Down, ui->SB_Anz_Gr_C_Down, ui->SB_Anz_Gr_D_Down,
        ui->SB_Anz_Gr_E_Down, ui->SB_Anz_Gr_F_Down, ui->SB_Anz_Gr_G_Down};
    const std::array<QToolButton*, Kur_Gruppen> hoch = {
        ui->SB_Anz_Gr_A_Up, ui->SB_Anz_Gr_B_Up, ui->SB_Anz_Gr_C_Up, ui->SB_Anz_Gr_D_Up,
        ui->SB_Anz_Gr_E_Up, ui->SB_Anz_Gr_F_Up, ui->SB_Anz_Gr_G_Up};
    for (int g = 0; g < Kur_Gruppen; ++g) {
        QLineEdit* anzahl = anzahl_[static_cast<std::size_t>(g)];
        // Enter and focus-out on count fields go through eventFilter, and the stepping buttons go
        // through Anzahl_Schritt.
        new Eingabefeld_Filter(anzahl, u'N');
        anzahl->setAlignment(Qt::AlignRight);
        anzahl->installEventFilter(this);
        connect(runter[static_cast<std::size_t>(g)], &QToolButton::clicked, this,
                [this, g] { Anzahl_Schritt(g, -1); });
        connect(hoch[static_cast<std::size_t>(g)], &QToolButton::clicked, this,
                [this, g] { Anzahl_Schritt(g, +1); });
    }

    QTableWidget* gitter = ui->StringGrid_KurtaxenRechner;
    Kurgitter_einrichten(gitter);
    // Here the year table is for display only: with no selection and no focus, Tab skips it.
    gitter->setSelectionMode(QAbstractItemView::NoSelection);
    gitter->setFocusPolicy(Qt::NoFocus);
    Uebersicht_einrichten();

    // One help dialog lives as long as this window and gets a fresh copy of tabelle_ each time it
    // opens.
    hilfe_ = new THelpKurb(this);

    connect(ui->SB_KurlistenJahr_Down, &QToolButton::clicked, this, [this] { Jahr_blaettern(-1); });
    connect(ui->SB_KurlistenJahr_Up, &QToolButton::clicked, this, [this] { Jahr_blaettern(+1); });
    connect(ui->SB_Beitragsrechner_Rechnen, &QToolButton::clicked, this, &TForm3::Berechnen);
    connect(ui->BitBtn_Close, &QPushButton::clicked, this, &TForm3::Schliessen);
    // Leaving for the settings closes the dialog as accepted with zu_vorgaben_ set;
    // ShowModal_Rechner_Kurtaxe calls vorgaben_zeigen_ once exec() has returned.
    connect(ui->SB_Kurjahr_Vorgaben, &QPushButton::clicked, this, [this] {
        zu_vorgaben_ = true;
        QDialog::accept();
    });
    QPalette warnung = ui->Label_Kurjahr_fehlt->palette();
    warnung.setColor(QPalette::WindowText, Fensterfarben::Warnrot);
    ui->Label_Kurjahr_fehlt->setPalette(warnung);
    connect(ui->BitBtn_Help, &QPushButton::clicked, this,
            [this] { hilfe_->ShowModal_Help_Kurbeitrag(pos() + QPoint(40, 40), tabelle_); });
    F1_fuer_Hilfe(ui->BitBtn_Help);

    Jahr_zeigen();
    Kurjahre_pruefen();
    // The tables scroll on a low screen; the missing-year notice, the results and the buttons
    // stay in sight below them.
    In_Rollflaeche_legen(this, 0, 2);
    Fenstergroesse_setzen(this);
}

TForm3::~TForm3() = default;

void TForm3::Uebersicht_einrichten() {
    QTableWidget* gitter = ui->StringGrid_Uebersicht;
    const QStringList kopf = Kurbeitrag_Uebersicht_Kopf();
    gitter->setRowCount(Uebersicht_Zeilen);
    gitter->setColumnCount(static_cast<int>(kopf.size()));
    gitter->setHorizontalHeaderLabels(kopf);
    Gitter_fest_einrichten(gitter);
    for (int c = 0; c < gitter->columnCount(); ++c) {
        gitter->setColumnWidth(c, Uebersicht_Breiten[c]);
        if (QTableWidgetItem* titel = gitter->horizontalHeaderItem(c))
            titel->setTextAlignment(c == 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int r = 0; r < Uebersicht_Zeilen; ++r) {
        for (int c = 0; c < gitter->columnCount(); ++c) {
            auto* zelle = new QTableWidgetItem;
            // Items are created once, enabled but neither editable nor selectable, so Berechnen
            // can write into item(r, c) without null checks.
            zelle->setFlags(Qt::ItemIsEnabled);
            zelle->setTextAlignment(c == 1 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            gitter->setItem(r, c, zelle);
        }
    }
    const int rahmen = 2 * gitter->frameWidth();
    // The width is the header length plus both frame sides, and the height is the header plus all
    // nine rows, so every cell shows without scroll bars.
    gitter->setFixedSize(
        gitter->horizontalHeader()->length() + rahmen,
        gitter->horizontalHeader()->sizeHint().height() + gitter->verticalHeader()->length() + rahmen);
}

// ------------------------------------------------------------------ opening and closing

bool TForm3::ShowModal_Rechner_Kurtaxe(QString& KurBeitrag, const QString& An_Reise, const QString& Ab_Reise,
                                       const QString& akt_Kurtaxe, const QString& Anz_Erw,
                                       const QString& Anz_Kind, const QString& Anz_C, const QString& Anz_D,
                                       const QString& Anz_E, const QString& Anz_F, const QString& Anz_G,
                                       const QPoint& position) {
    // Kurrechner_oeffnen also sets AktJahrIndex to the arrival's year, so the Jahr_zeigen below
    // shows that year's table.
    const Kurrechner_Start start = Kurrechner_oeffnen(tabelle_, An_Reise, Ab_Reise, akt_Kurtaxe,
                                                      {Anz_Erw, Anz_Kind, Anz_C, Anz_D, Anz_E, Anz_F, Anz_G});
    Datum_An = start.anreise;
    Datum_Ab = start.abreise;
    zZ_gesp_Kurtaxe = start.gespeichert;
    Anzahl_GrA_Erw = start.anzahl[0];
    Anzahl_GrB_Kind = start.anzahl[1];
    Anzahl_GrC_Erm = start.anzahl[2];
    Anzahl_GrD = start.anzahl[3];
    Anzahl_GrE = start.anzahl[4];
    Anzahl_GrF = start.anzahl[5];
    Anzahl_GrG = start.anzahl[6];

    ui->Edit_ANreise->setText(Datum_An);
    ui->Edit_ABreise->setText(Datum_Ab);
    for (int g = 0; g < Kur_Gruppen; ++g)
        anzahl_[static_cast<std::size_t>(g)]->setText(
            QString::number(start.anzahl[static_cast<std::size_t>(g)]));
    ui->Label_AktGespKurtaxe->setText(zZ_gesp_Kurtaxe + u" EUR"_s);
    Jahr_zeigen();
    Naechte_zeigen();
    // Computes right away, so the overview and total match the given stay before anything is
    // typed.
    if (!ui->Edit_ANreise->text().isEmpty() && !ui->Edit_ABreise->text().isEmpty()) Berechnen();

    // The group texts of the year shown set the width the window wants.
    Fenstergroesse_setzen(this);
    move(position + QPoint(80, 40));
    ui->Edit_ANreise->setFocus();
    zu_vorgaben_ = false;
    // A rejected dialog leaves KurBeitrag unchanged. An accepted one, by Close or by the settings
    // button, hands over the last total, and the result is true only for Close.
    if (exec() != QDialog::Accepted) return false;
    KurBeitrag = GesamtKurbeitragStr;
    if (zu_vorgaben_ && vorgaben_zeigen_) vorgaben_zeigen_();
    return !zu_vorgaben_;
}

void TForm3::Schliessen() { QDialog::accept(); }

// ------------------------------------------------------------------ year table

void TForm3::Jahr_zeigen() {
    // This is the record named by AktJahrIndex, or record 1 when that index is out of range.
    const Kurtaxe_Jahresdaten_Typ& satz = Kurjahr(tabelle_, Kurjahr_Nr(tabelle_));
    ui->Label_Akt_KurlistenJahr->setText(satz.Jahr.text());
    Kurgitter_schreiben(ui->StringGrid_KurtaxenRechner, Kurtaxe_Gitter_fuellen(satz));
    ui->Label_GruppenInfo->setText(Kurgruppe_Ueberschrift(satz));
    QLabel* const gruppen[Kur_Gruppen] = {
        ui->Label_GruppenInfo_A, ui->Label_GruppenInfo_B, ui->Label_GruppenInfo_C, ui->Label_GruppenInfo_D,
        ui->Label_GruppenInfo_E, ui->Label_GruppenInfo_F, ui->Label_GruppenInfo_G};
    for (int g = 0; g < Kur_Gruppen; ++g) gruppen[g]->setText(Kurgruppe_Zeile(satz, g));
}

void TForm3::Jahr_blaettern(int richtung) {
    // Steps AktJahrIndex of tabelle_ with wrap-around and redraws. The computation is unaffected
    // because it searches all records.
    Kurjahr_Schritt(tabelle_, richtung);
    Jahr_zeigen();
}

// ------------------------------------------------------------------ computing

void TForm3::Naechte_zeigen() {
    // The night count and the missing-year notice are refreshed together, since both depend only
    // on the two date texts.
    ui->Label_Naechte->setText(Naechte_Text(ui->Edit_ANreise->text(), ui->Edit_ABreise->text()));
    Kurjahre_pruefen();
}

void TForm3::Kurjahre_pruefen() {
    const QList<int> fehlen =
        Kurjahre_ohne_Tabelle(tabelle_, ui->Edit_ANreise->text(), ui->Edit_ABreise->text());
    ui->Label_Kurjahr_fehlt->setText(Hinweis_Kurjahre_fehlen(fehlen));
    ui->Label_Kurjahr_fehlt->setVisible(!fehlen.isEmpty());
    // The settings button appears only when a year lacks a table and a vorgaben_zeigen_ handler is
    // set.
    ui->SB_Kurjahr_Vorgaben->setVisible(!fehlen.isEmpty() && vorgaben_zeigen_);
}

void TForm3::Berechnen() {
    // The message about missing dates takes the focus; that must not start another computation.
    if (rechnet_) return;
    rechnet_ = true;
    // The notice is updated first, so it matches the dates being priced.
    Naechte_zeigen();
    Kur_Anzahlen anzahlen;
    for (int g = 0; g < Kur_Gruppen; ++g)
        anzahlen[static_cast<std::size_t>(g)] = anzahl_[static_cast<std::size_t>(g)]->text();
    const Kurbeitrag_Ergebnis ergebnis =
        Kurbeitrag_berechnen(tabelle_, ui->Edit_ANreise->text(), ui->Edit_ABreise->text(), anzahlen);
    GesamtKurbeitragStr = ergebnis.GesamtKurbeitragStr;
    ui->Label_Akt_Berechnete_Kurtaxe->setText(GesamtKurbeitragStr + u" EUR"_s);

    QTableWidget* uebersicht = ui->StringGrid_Uebersicht;
    // Rows beyond the parts get an empty list, for which value(c) yields empty texts, so rows left
    // from an earlier, longer result are cleared.
    for (int r = 0; r < uebersicht->rowCount(); ++r) {
        const QStringList zeile = r < ergebnis.teile.size()
                                      ? Kurbeitrag_Uebersichtszeile(tabelle_, ergebnis.teile[r])
                                      : QStringList();
        for (int c = 0; c < uebersicht->columnCount(); ++c) uebersicht->item(r, c)->setText(zeile.value(c));
    }
    rechnet_ = false;
}

void TForm3::Anzahl_Schritt(int gruppe, int richtung) {
    QLineEdit* feld = anzahl_[static_cast<std::size_t>(gruppe)];
    // The stepped count is written back first, since Berechnen reads the field texts.
    feld->setText(QString::number(Kuranzahl_Schritt(feld->text(), richtung)));
    Berechnen();
}

void TForm3::Datum_bestaetigen(QLineEdit* feld) {
    QString datum = feld->text();
    // The return value is ignored: the field shows whatever text Is_Datum leaves, and an invalid
    // date is reported once Kurbeitrag_berechnen runs.
    Is_Datum(datum);
    feld->setText(datum);
    Naechte_zeigen();
}

// ------------------------------------------------------------------ keys and focus

bool TForm3::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Enter on the arrival confirms it and moves to the departure without computing; Enter on the
    // departure confirms and computes. Returning true swallows the key.
    if (objekt == ui->Edit_ANreise && Ist_Enter(ereignis)) {
        Datum_bestaetigen(ui->Edit_ANreise);
        ui->Edit_ABreise->setFocus();
        return true;
    }
    if (objekt == ui->Edit_ABreise && Ist_Enter(ereignis)) {
        Datum_bestaetigen(ui->Edit_ABreise);
        Berechnen();
        return true;
    }
    const auto* feld = qobject_cast<QLineEdit*>(objekt);
    if (feld && std::find(anzahl_.begin(), anzahl_.end(), feld) != anzahl_.end()) {
        if (Ist_Enter(ereignis)) {
            Berechnen();
            return true;
        }
        // Leaving a count field recomputes, and isVisible() keeps focus changes while the dialog
        // is hidden from starting a computation.
        if (ereignis->type() == QEvent::FocusOut) {
            // A message box or another window taking the focus is no leaving of the field.
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
            if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason && isVisible())
                Berechnen();
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace bw
