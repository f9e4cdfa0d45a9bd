/*
 * Lets the user fill in the year, month, days, quarter or date that a standard formula's
 * placeholders need, then hands back the formula with them replaced. The five fields, their labels
 * and hints are kept in parallel arrays, and offen_ marks per index which fields
 * Platzhalter_benoetigt asks for the current formula.
 * ShowModal_Get_gueltige_Standardformel_incl_ZusatzEigaben stores the formula, sets up the fields
 * and runs the modal loop. Enter moves between editable fields through the event filter, and Ok
 * accepts only when Platzhalter_ersetzen succeeds, leaving ergebnis_ for the caller.
 */
#include "formulas/ui/platzhalter_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "text/ui/enter_taste.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/steuerelement.h"
#include "ui_platzhalter_dialog.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {}  // namespace

TF_Eing::TF_Eing(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TF_Eing>()) {
    ui->setupUi(this);
    // Index i in felder_, beschriftungen_, hinweise_ and offen_ names the same field, in the order
    // year, month, days, quarter, date.
    felder_ = {ui->Edit_Jahr, ui->Edit_Monat, ui->Edit_Tage, ui->Edit_Quartal, ui->Edit_Datum};
    beschriftungen_ = {ui->Label_Jahr, ui->Label_Monat, ui->Label_Tage, ui->Label_Quartal, ui->Label_Datum};
    hinweise_ = {ui->Label_Jahr_Hinweis, ui->Label_Monat_Hinweis, ui->Label_Tage_Hinweis,
                 ui->Label_Quartal_Hinweis, ui->Label_Datum_Hinweis};
    // The filter on every field lets eventFilter turn Enter into a move to the next editable
    // field.
    for (QLineEdit* feld : felder_) feld->installEventFilter(this);
    QFont fett = ui->Label_Ueberschrift->font();
    fett.setBold(true);
    // The heading is bold at 1.3 times its font's point size.
    fett.setPointSizeF(fett.pointSizeF() * 1.3);
    ui->Label_Ueberschrift->setFont(fett);
    connect(ui->BB_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->BB_Ok, &QPushButton::clicked, this, &TF_Eing::Ok);
    setFixedSize(419, 410);
}

TF_Eing::~TF_Eing() = default;

bool TF_Eing::ShowModal_Get_gueltige_Standardformel_incl_ZusatzEigaben(
    int PosX, int PosY, QString& Formel, const VorgabeFormel_Var_Typ& VorgFormelRec) {
    // Formula, result and editable fields are set afresh on each call, so one dialog object can be
    // shown again for another formula.
    formel_ = VorgFormelRec.Formel.toString();
    ergebnis_.clear();
    ui->Label_Formel->setText(u"Formel: "_s + VorgFormelRec.Name.toString() + u' ');
    Felder_einrichten();
    move(PosX + 80, PosY + 100);
    const bool ok = exec() == QDialog::Accepted;
    Formel = ok ? ergebnis_ : QString();
    return ok;
}

// First every field read-only and grey, then the fields the formula needs editable.
void TF_Eing::Felder_einrichten() {
    // offen_ is recomputed from the formula on each showing, so no field stays open from an
    // earlier formula.
    offen_ = Platzhalter_benoetigt(formel_);
    const QColor knopf = palette().color(QPalette::Button);
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        const bool offen = offen_[i];
        felder_[i]->setReadOnly(!offen);
        felder_[i]->setFocusPolicy(offen ? Qt::StrongFocus : Qt::NoFocus);
        // Locked fields take the palette's button colour as background.
        Grundfarbe(felder_[i], offen ? Fensterfarben::Weiss : knopf);
        Schriftfarbe(felder_[i], offen ? Fensterfarben::Rot : Fensterfarben::Gesperrt);
        Schriftfarbe(beschriftungen_[i], offen ? Fensterfarben::Beschriftung : Fensterfarben::Gesperrt);
        Schriftfarbe(hinweise_[i], offen ? Fensterfarben::Gruen : Fensterfarben::Gesperrt);
    }
    Erstes_Feld_fokussieren();
}

// When no field is editable, "Ok" gets the focus so that Enter confirms at once.
void TF_Eing::Erstes_Feld_fokussieren() {
    for (std::size_t i = 0; i < felder_.size(); ++i) {
        if (offen_[i]) {
            felder_[i]->setFocus();
            felder_[i]->selectAll();
            return;
        }
    }
    ui->BB_Ok->setFocus();
}

bool TF_Eing::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (Ist_Enter(ereignis)) {
        // Enter moves on to the next editable field, after the last one to "Ok".
        for (std::size_t i = 0; i < felder_.size(); ++i) {
            if (objekt != felder_[i]) continue;
            for (std::size_t j = i + 1; j < felder_.size(); ++j) {
                if (offen_[j]) {
                    felder_[j]->setFocus();
                    felder_[j]->selectAll();
                    return true;
                }
            }
            ui->BB_Ok->setFocus();
            return true;
        }
    }
    // Enter in any object other than the five fields, and every other event, goes to QDialog's
    // handling.
    return QDialog::eventFilter(objekt, ereignis);
}

// All five texts are read, the locked ones too. The replacement runs on a copy, so formel_ stays
// unchanged for another attempt. On failure the dialog stays open with the focus back on the first
// editable field. On success ergebnis_ takes the result and the dialog is accepted.
void TF_Eing::Ok() {
    Platzhalter_Eingaben eingaben;
    eingaben.Jahr = ui->Edit_Jahr->text();
    eingaben.Monat = ui->Edit_Monat->text();
    eingaben.Tage = ui->Edit_Tage->text();
    eingaben.Quartal = ui->Edit_Quartal->text();
    eingaben.Datum = ui->Edit_Datum->text();
    QString formel = formel_;
    const bool ersetzt = Platzhalter_ersetzen(formel, eingaben);
    Erstes_Feld_fokussieren();
    if (!ersetzt) return;
    ergebnis_ = formel;
    accept();
}

}  // namespace bw
