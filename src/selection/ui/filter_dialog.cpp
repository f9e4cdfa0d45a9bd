/*
 * A modal dialog for the filter conditions of an output run: which holiday flat, one or all
 * bookings per guest, booking statuses, a date period, value filters, sort order and an extra
 * search formula. Felder_fuellen copies the caller's filter record into the widgets, and
 * Start_Suche builds a new record from them and writes it back only after the formula binding
 * accepts the formula. Three static tables of pointers to members pair widgets with record fields,
 * so reading and writing walk the same pairs. Every toggle re-runs Freigaben for enabling and
 * Lampen for the coloured indicator frames. The formula lives in formel_ and changes only through
 * the editor callback.
 */
#include "selection/ui/filter_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "schale/auswahltexte.h"
#include "storage/listen.h"
#include "text/datum.h"
#include "text/ui/eingabefeld_filter.h"
#include "text/ui/enter_taste.h"
#include "text/ui/fensterfarben.h"
#include "ui_filter_dialog.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Colours an indicator frame by changing the Window role of a copy of its palette and setting that
// copy back.
void Lampe(QFrame* lampe, const QColor& farbe) {
    QPalette p = lampe->palette();
    p.setColor(QPalette::Window, farbe);
    lampe->setPalette(p);
}

// The status check boxes and the status number each one admits.
struct Statusfeld {
    // A pointer to a member of the generated Ui class, so the static table can be applied to this
    // dialog's ui through ui.get()->*box.
    QCheckBox* Ui::TForm_Filter::*box;
    int status;
};

// Statuses 3 and 4 have no box. The record's Test array is indexed by status + 1, so status 0 uses
// index 1 and status 7 uses index 8.
const Statusfeld Statusfelder[] = {
    {&Ui::TForm_Filter::CB_Status_0, 0}, {&Ui::TForm_Filter::CB_Status_1, 1},
    {&Ui::TForm_Filter::CB_Status_2, 2}, {&Ui::TForm_Filter::CB_Status_5, 5},
    {&Ui::TForm_Filter::CB_Status_6, 6}, {&Ui::TForm_Filter::CB_Status_7, 7},
};

// A value filter's check box and its "ist vorhanden" button.
struct Wertfeld {
    QCheckBox* Ui::TForm_Filter::*box;
    QRadioButton* Ui::TForm_Filter::*vorhanden;
    // Rows without a "vorhanden" button (the three Fehlersuche rows) carry nullptr there. For them
    // OK is never shown and is always stored as false.
    Wertefilter_Typ Speicherinhalt_pruefen_Typ::*wert;
};

const Wertfeld Wertfelder[] = {
    {&Ui::TForm_Filter::CB_ReNr, &Ui::TForm_Filter::RB_ReNr_vorhanden, &Speicherinhalt_pruefen_Typ::ReNr},
    {&Ui::TForm_Filter::CB_AnmNr, &Ui::TForm_Filter::RB_AnmNr_vorhanden, &Speicherinhalt_pruefen_Typ::AnmNr},
    {&Ui::TForm_Filter::CB_Kurtaxe, &Ui::TForm_Filter::RB_Kurtaxe_vorhanden,
     &Speicherinhalt_pruefen_Typ::Kurtaxe},
    {&Ui::TForm_Filter::CB_Fehlersuche_1, nullptr, &Speicherinhalt_pruefen_Typ::Fehlersuche_1},
    {&Ui::TForm_Filter::CB_Fehlersuche_2, nullptr, &Speicherinhalt_pruefen_Typ::Fehlersuche_2},
    {&Ui::TForm_Filter::CB_Fehlersuche_3, nullptr, &Speicherinhalt_pruefen_Typ::Fehlersuche_3},
};

// One radio button per sort kind. Felder_fuellen checks the button whose kind equals the record's,
// and Start_Suche takes the kind of the checked one.
struct Sortfeld {
    QRadioButton* Ui::TForm_Filter::*knopf;
    Sortierart art;
};

const Sortfeld Sortfelder[] = {
    {&Ui::TForm_Filter::RB_Sort_keine, Sortierart::keine},
    {&Ui::TForm_Filter::RB_Sort_Name, Sortierart::Name},
    {&Ui::TForm_Filter::RB_Sort_Anreise, Sortierart::AN_Reise},
    {&Ui::TForm_Filter::RB_Sort_Abreise, Sortierart::AB_Reise},
    {&Ui::TForm_Filter::RB_Sort_ReNr, Sortierart::ReNr},
    {&Ui::TForm_Filter::RB_Sort_Anmeldung, Sortierart::Anmelde_Nr},
    {&Ui::TForm_Filter::RB_Sort_Auswahl, Sortierart::ComboBox_Auswahl},
};

}  // namespace

// Widgets are set up and connected first. The fields are filled from the filter record last, and
// again on each ShowModal call.
TForm_Filter::TForm_Filter(Filter_u_Summen_Rec_Typ& filter, const Listen& listen, Formelanbindung formel,
                           QWidget* eltern)
    : QDialog(eltern),
      filter_(filter),
      listen_(listen),
      anbindung_(std::move(formel)),
      ui(std::make_unique<Ui::TForm_Filter>()) {
    ui->setupUi(this);
    // This lamp is hidden here and Lampen never colours it.
    ui->Lampe_Sortierung->hide();
    ui->ComboBox_Sort_Auswahl->addItems(anbindung_.variablen);
    ui->ComboBox_Sort_Auswahl->setCurrentIndex(-1);  // nothing chosen yet
    // Both date fields get an input filter limited to 10 characters, the length of dd.mm.yyyy.
    // This dialog also filters their events, so focus-out and Enter can normalise the date.
    for (QLineEdit* feld : {ui->Edit_Datum_A, ui->Edit_Datum_B}) {
        (new Eingabefeld_Filter(feld, QChar(), EingabeArt_MengenTyp::E_Datum))->grenze_setzen(10);
        feld->installEventFilter(this);
    }
    // Mouse presses on a QPlainTextEdit arrive at its viewport, not at the edit itself, so the
    // filter is installed there.
    ui->Memo_Formel->viewport()->installEventFilter(this);

    // Check boxes and radio buttons report through toggled. A radio switch fires it for both
    // buttons, so the refresh can run twice, with the same result.
    for (QAbstractButton* k : findChildren<QAbstractButton*>())
        if (k != ui->BB_Start_Suche && k != ui->BB_Abbruch && k != ui->SB_Formel_Editor)
            connect(k, &QAbstractButton::toggled, this, [this] {
                Freigaben();
                Lampen();
            });
    // Only the lamp depends on the flat choice; no enabling does.
    connect(ui->ComboBox_Filter_Fewo, &QComboBox::currentIndexChanged, this, &TForm_Filter::Lampen);
    // Sets the period to the whole current year, from 01.01. to 31.12.
    connect(ui->SB_Aktuelles_Jahr, &QToolButton::clicked, this, [this] {
        const QString jahr = Jahr_vierstellig(Jahr_Zahl(Jetzt()));
        ui->Edit_Datum_A->setText(u"01.01."_s + jahr);
        ui->Edit_Datum_B->setText(u"31.12."_s + jahr);
    });
    connect(ui->SB_Heutiger_Tag, &QToolButton::clicked, this, [this] {
        ui->Edit_Datum_A->setText(Datum_tt_mm_jjjj(Jetzt()));
        ui->Edit_Datum_B->setText(Datum_tt_mm_jjjj(Jetzt()));
    });
    for (const auto& [knopf, schritt] : {std::pair{ui->SB_Jahr_Plus, 1}, {ui->SB_Jahr_Minus, -1}}) {
        const int jahre = schritt;  // a structured binding cannot be captured by every compiler
        connect(knopf, &QToolButton::clicked, this, [this, jahre] {
            for (QLineEdit* feld : {ui->Edit_Datum_A, ui->Edit_Datum_B})
                feld->setText(Datum_Jahr_schieben(feld->text(), jahre));
        });
    }
    // Without an editor callback the button does nothing. When the editor returns no formula,
    // formel_ becomes empty instead of keeping the old text.
    connect(ui->SB_Formel_Editor, &QToolButton::clicked, this, [this] {
        if (!anbindung_.editor) return;
        const std::optional<Suchformel_Text> neu = anbindung_.editor(formel_);
        formel_ = neu ? *neu : Suchformel_Text{};
        Formel_zeigen();
    });
    // When Start_Suche fails, the dialog stays open and the filter record is unchanged.
    connect(ui->BB_Start_Suche, &QPushButton::clicked, this, [this] {
        if (Start_Suche()) accept();
    });
    connect(ui->BB_Abbruch, &QPushButton::clicked, this, &QDialog::reject);
    Felder_fuellen();
}

TForm_Filter::~TForm_Filter() = default;

// Refilling picks up changes made to the filter record since construction. The dialog is accepted
// only through a successful Start_Suche.
bool TForm_Filter::ShowModal_Window_Filterbedingungen_Festlegen(int Xl, int YO) {
    move(std::max(Xl, 0), std::max(YO, 0));
    Felder_fuellen();
    // With no entry beyond the first, Felder_fuellen also disables "Start Suche".
    if (listen_.Fewo_Liste().size() <= 1) Info_Meldung(Meldung_keine_Fewo());
    return exec() == QDialog::Accepted;
}

void TForm_Filter::Felder_fuellen() {
    const Filter_u_Summen_Rec_Typ& f = filter_;
    QStringList fewos = Fewo_Auswahl_Texte(listen_.Fewo_Liste());
    // Position 0 becomes "all flats", and positions 1 and up map to flat keys through
    // Fewo_Key_an_Position.
    fewos[0] = u"  - - alle Ferienwohnungen - -"_s;
    ui->ComboBox_Filter_Fewo->clear();
    ui->ComboBox_Filter_Fewo->addItems(fewos);
    int fewo = 0;
    // A Fewo_ID of 0 never matches and so selects "all". If no position matches, index 0 stays. If
    // several match, the last one wins.
    for (int i = 1; i < fewos.size(); ++i)
        if (listen_.Fewo_Key_an_Position(i) == f.Mietz.Fewo_ID && f.Mietz.Fewo_ID != 0) fewo = i;
    ui->ComboBox_Filter_Fewo->setCurrentIndex(fewo);
    ui->BB_Start_Suche->setEnabled(listen_.Fewo_Liste().size() > 1);

    (f.Nur_Letzte_Gastbuchung ? ui->RB_Nur_eine_Buchung : ui->RB_Alle_Buchungen)->setChecked(true);
    ui->CB_Status_verwenden->setChecked(f.B_Status.Select);
    for (const Statusfeld& s : Statusfelder)
        (ui.get()->*s.box)->setChecked(f.B_Status.Test[static_cast<std::size_t>(s.status + 1)]);

    ui->CB_Zeitraum_verwenden->setChecked(f.Mietz.Select);
    (f.Mietz.ABr_Datum_Test      ? ui->RB_Abreisedatum
     : f.Mietz.An_Abr_Datum_Test ? ui->RB_An_und_Abreise
                                 : ui->RB_Anreisedatum)
        ->setChecked(true);
    (f.Mietz.Verkn_And ? ui->RB_AND : ui->RB_OR)->setChecked(true);
    ui->Edit_Datum_A->setText(Datum_tt_mm_jjjj(f.Mietz.Zeitr_Datum_A));
    ui->Edit_Datum_B->setText(Datum_tt_mm_jjjj(f.Mietz.Zeitr_Datum_B));

    for (const Wertfeld& w : Wertfelder) {
        const Wertefilter_Typ& wert = f.TestInhalt.*w.wert;
        (ui.get()->*w.box)->setChecked(wert.Select);
        if (w.vorhanden) (ui.get()->*w.vorhanden)->setChecked(wert.OK);
    }
    // If no table entry matches the record's sort kind, the radio buttons keep their previous
    // state.
    for (const Sortfeld& s : Sortfelder)
        if (s.art == f.Sort.Art) (ui.get()->*s.knopf)->setChecked(true);
    ui->CB_Sort_Blanks->setChecked(f.Sort.Blanks_nicht_beachten);
    ui->CB_Sort_Gross_Klein->setChecked(f.Sort.Gross_Klein_nicht_beachten);
    ui->CB_Sort_Minus->setChecked(f.Sort.Minus_u_Underl_nicht_beachten);
    // Enabling and lamps are refreshed after all check states are set, because both read them.
    Formel_zeigen();
    Freigaben();
    Lampen();
}

// Builds a new record, so every member not set below, including any sums, gets its default value
// when filter_ is overwritten.
bool TForm_Filter::Start_Suche() {
    // Also an empty formula is handed on, so that the one of an earlier search no longer applies.
    if (anbindung_.aufbauen && !anbindung_.aufbauen(formel_)) return false;
    Filter_u_Summen_Rec_Typ f;
    // Read once, so both period readers work from the same moment.
    const double jetzt = Jetzt();
    const int fewo = ui->ComboBox_Filter_Fewo->currentIndex();
    // Index 0 means no flat restriction: the test flag is false and the ID is 0.
    f.Mietz.Fewo_ID_Test = fewo > 0;
    f.Mietz.Fewo_ID = fewo > 0 ? listen_.Fewo_Key_an_Position(fewo) : 0;
    f.Nur_Letzte_Gastbuchung = ui->RB_Nur_eine_Buchung->isChecked();
    f.B_Status.Select = ui->CB_Status_verwenden->isChecked();
    for (const Statusfeld& s : Statusfelder)
        f.B_Status.Test[static_cast<std::size_t>(s.status + 1)] = (ui.get()->*s.box)->isChecked();
    f.Mietz.Select = ui->CB_Zeitraum_verwenden->isChecked();
    f.Mietz.Anr_Datum_Test = ui->RB_Anreisedatum->isChecked();
    f.Mietz.ABr_Datum_Test = ui->RB_Abreisedatum->isChecked();
    f.Mietz.An_Abr_Datum_Test = ui->RB_An_und_Abreise->isChecked();
    f.Mietz.Verkn_And = ui->RB_AND->isChecked();
    f.Mietz.Zeitr_Datum_A = Zeitraum_A_lesen(ui->Edit_Datum_A->text(), jetzt);
    f.Mietz.Zeitr_Datum_B = Zeitraum_B_lesen(ui->Edit_Datum_B->text(), jetzt);
    for (const Wertfeld& w : Wertfelder) {
        Wertefilter_Typ& wert = f.TestInhalt.*w.wert;
        wert.Select = (ui.get()->*w.box)->isChecked();
        wert.OK = w.vorhanden && (ui.get()->*w.vorhanden)->isChecked();
    }
    for (const Sortfeld& s : Sortfelder)
        if ((ui.get()->*s.knopf)->isChecked()) f.Sort.Art = s.art;
    f.Sort.Blanks_nicht_beachten = ui->CB_Sort_Blanks->isChecked();
    f.Sort.Gross_Klein_nicht_beachten = ui->CB_Sort_Gross_Klein->isChecked();
    f.Sort.Minus_u_Underl_nicht_beachten = ui->CB_Sort_Minus->isChecked();
    // Assigned as a whole at the end, so a failed start never leaves a half-written record.
    filter_ = f;
    return true;
}

// The memo always mirrors formel_.text, which is set by Formel_zeigen.
QString TForm_Filter::Get_aktuell_gueltige_logische_Suchformel_ohne_Blanks_usw() const {
    return Formel_ohne_Blanks(ui->Memo_Formel->toPlainText());
}

// If nothing is chosen and there are at least four entries, the fourth entry (index 3) becomes the
// selection. The result is 1-based: index 3 gives 4. With fewer than four entries and no choice,
// -1 + 1 gives 0.
int TForm_Filter::Get_ComboBox_Sort_Auswahl_ItemIndex() {
    if (ui->ComboBox_Sort_Auswahl->currentIndex() < 0 && ui->ComboBox_Sort_Auswahl->count() >= 4)
        ui->ComboBox_Sort_Auswahl->setCurrentIndex(3);
    return ui->ComboBox_Sort_Auswahl->currentIndex() + 1;
}

// Formel_Optionen_Texte must give at least three texts. Lampen runs last because the formula lamp
// depends on the new text.
void TForm_Filter::Formel_zeigen() {
    ui->Memo_Formel->setPlainText(formel_.text);
    ui->Label_Formel_Hinweis->setText(formel_.text.isEmpty()
                                          ? u"Keine bzw. keine gültige Formel wurde eingegeben."_s
                                          : u"Die nachfolgende Formel muss zusätzlich erfüllt sein!!"_s);
    const auto texte = Formel_Optionen_Texte(formel_.optionen);
    ui->Label_Formel_Gross_Klein->setText(texte[0]);
    ui->Label_Formel_Blanks->setText(texte[1]);
    ui->Label_Formel_Striche->setText(texte[2]);
    Lampen();
}

// The AND/OR choice only matters when both arrival and departure are tested, so it needs both the
// period check and that radio button.
void TForm_Filter::Freigaben() {
    const bool status = ui->CB_Status_verwenden->isChecked();
    for (const Statusfeld& s : Statusfelder) (ui.get()->*s.box)->setEnabled(status);
    const bool zeit = ui->CB_Zeitraum_verwenden->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->RB_Anreisedatum, ui->RB_Abreisedatum, ui->RB_An_und_Abreise,
                                         ui->Edit_Datum_A, ui->Edit_Datum_B, ui->SB_Aktuelles_Jahr,
                                         ui->SB_Heutiger_Tag, ui->SB_Jahr_Plus, ui->SB_Jahr_Minus})
        w->setEnabled(zeit);
    ui->Panel_AND_OR->setEnabled(zeit && ui->RB_An_und_Abreise->isChecked());
    ui->ComboBox_Sort_Auswahl->setEnabled(ui->RB_Sort_Auswahl->isChecked());
}

// Red marks a restriction that is active. Green means no restriction. Yellow marks "only one
// booking".
void TForm_Filter::Lampen() {
    Lampe(ui->Lampe_Fewo, ui->ComboBox_Filter_Fewo->currentIndex() > 0 ? Fensterfarben::Lampe_rot
                                                                       : Fensterfarben::Lampe_gruen);
    Lampe(ui->Lampe_Buchungsauswahl,
          ui->RB_Nur_eine_Buchung->isChecked() ? Fensterfarben::Lampe_gelb : Fensterfarben::Lampe_gruen);
    Lampe(ui->Lampe_Status,
          ui->CB_Status_verwenden->isChecked() ? Fensterfarben::Lampe_rot : Fensterfarben::Lampe_gruen);
    Lampe(ui->Lampe_Zeitraum,
          ui->CB_Zeitraum_verwenden->isChecked() ? Fensterfarben::Lampe_rot : Fensterfarben::Lampe_gruen);
    bool werte = false;
    for (const Wertfeld& w : Wertfelder) werte = werte || (ui.get()->*w.box)->isChecked();
    Lampe(ui->Lampe_Werte, werte ? Fensterfarben::Lampe_rot : Fensterfarben::Lampe_gruen);
    Lampe(ui->Lampe_Formel, formel_.text.isEmpty() ? Fensterfarben::Lampe_gruen : Fensterfarben::Lampe_rot);
}

// Only text that Is_Datum accepts is written back. Invalid input stays as typed.
void TForm_Filter::Datum_normieren(QWidget* feld) {
    auto* edit = static_cast<QLineEdit*>(feld);
    QString text = edit->text();
    if (Is_Datum(text)) edit->setText(text);
}

bool TForm_Filter::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The formula is read-only here. A click is swallowed and the user is pointed to the editor.
    if (objekt == ui->Memo_Formel->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
        Info_Meldung(Hinweis_Formel_nur_im_Editor());
        return true;
    }
    if (objekt == ui->Edit_Datum_A || objekt == ui->Edit_Datum_B) {
        // Focus-out is normalised but still passed on, so the focus change itself goes ahead.
        if (ereignis->type() == QEvent::FocusOut) Datum_normieren(static_cast<QWidget*>(objekt));
        if (Ist_Enter(ereignis)) {
            Datum_normieren(static_cast<QWidget*>(objekt));
            if (objekt == ui->Edit_Datum_A) ui->Edit_Datum_B->setFocus();
            // Enter is consumed so it does not reach the dialog. From field A it moves the focus
            // to field B.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace bw
