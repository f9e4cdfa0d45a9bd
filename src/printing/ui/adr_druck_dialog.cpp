/*
 * Dialog that edits the address printout (several addresses on labels, or one on a letter) and the
 * printer of the address section. The fields work on tmp_, a copy filled from the caller's preset
 * or from gl_. ShowModal_AdrDruck_Vorgaben writes the result back into both only when the dialog
 * is accepted. The number fields are found by objectName in zahlenfelder_ and handled in the order
 * of the Adr_Zahlenfelder table; each edit recomputes the label size shown. Each printer button
 * applies the section's settings to the current printer and shows a printer dialog. It reads the
 * settings back only on acceptance and then returns the printer to its start state.
 */
#include "printing/ui/adr_druck_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>

#include "platform/meldungen.h"
#include "platform/ui/qt_drucker.h"
#include "printing/adressvorgaben.h"
#include "printing/druckereinstellungen.h"
#include "text/ui/eingabefeld_filter.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/steuerelement.h"
#include "ui_adr_druck_dialog.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Sets both boxes of a one-of-two choice, also when a stored record has neither or both.
void Paar_setzen(QButtonGroup* gruppe, QCheckBox* a, bool an_a, QCheckBox* b, bool an_b) {
    // An exclusive Qt group refuses to uncheck its checked button and unchecks the other when one
    // is checked. Exclusivity is therefore off while both states are set.
    gruppe->setExclusive(false);
    a->setChecked(an_a);
    b->setChecked(an_b);
    // Exclusive again only when both are not checked; a record with both checked keeps both until
    // the user changes them.
    gruppe->setExclusive(!(an_a && an_b));
}

}  // namespace

TAdr_Druck::TAdr_Druck(Drucker_Datei_Rec_Typ& drucker, Adressen_Druck_Rec_Typ& AdrDruckRec_GL,
                       QWidget* parent)
    : QDialog(parent), drucker_(drucker), gl_(AdrDruckRec_GL), ui(std::make_unique<Ui::TAdr_Druck>()) {
    ui->setupUi(this);
    // Fields start from the global record; ShowModal_AdrDruck_Vorgaben fills them again from its
    // own source.
    tmp_ = gl_.AdrAng;

    // Any character, up to the field's limit; the label beside shows what is left.
    const std::pair<QLineEdit*, QLabel*> texte[] = {
        {ui->Edit_Adr_Absender, ui->Label_Absender_Rest},
        {ui->Edit_Adr_Kopfzeile, ui->Label_Kopfzeile_Rest},
        {ui->Edit_Statt_Stra_e_Nr, ui->Label_Statt_Stra_e_Nr_Rest},
        {ui->Edit_Statt_Plz_Ort, ui->Label_Statt_Plz_Ort_Rest},
    };
    for (const auto& [feld, rest] : texte) {
        auto* filter = new Eingabefeld_Filter(feld, QChar());
        filter->restlaenge_anzeigen(rest);
        filter->leermarkierung_setzen(true);
    }

    // Lengths take digits and a comma, counts and sizes digits only.
    const QList<QLineEdit*> zahlen = {
        ui->Edit_Brief_R_L,        ui->Edit_Brief_R_O,         ui->Edit_Etik_R_L,
        ui->Edit_Etik_R_R,         ui->Edit_Etik_R_O,          ui->Edit_Etik_R_U,
        ui->Edit_Steg_Hor,         ui->Edit_Steg_Vert,         ui->Edit_Delta_X,
        ui->Edit_Delta_Y,          ui->Edit_Anz_Horizontal,    ui->Edit_Anz_Vertikal,
        ui->Edit_Etikett_StartNr,  ui->Edit_Zeile_1_Abs_Size,  ui->Edit_Zeile_2_Kopf_Size,
        ui->Edit_Zeile_3_Anr_Size, ui->Edit_Zeile_4_Name_Size, ui->Edit_Zeile_5_Strasse_Size,
        ui->Edit_Zeile_6_Ort_Size, ui->Edit_ZeilenFaktor,
    };
    // Keyed by objectName, which must match the names in Adr_Zahlenfelder.
    for (QLineEdit* feld : zahlen) zahlenfelder_.insert(feld->objectName(), feld);
    for (const Adr_Zahlenfeld& f : Adr_Zahlenfelder()) {
        QLineEdit* feld = zahlenfelder_.value(f.name);
        // A table name with no control in the list ends the program at construction.
        if (!feld) qFatal("Steuerelement fehlt: %s", qPrintable(f.name));
        new Eingabefeld_Filter(
            feld, QChar(),
            f.art == Adr_Feldart::Laenge ? EingabeArt_MengenTyp::RZ_Positiv : EingabeArt_MengenTyp::NZ);
        // Each change of a number field recomputes the label size at once.
        connect(feld, &QLineEdit::textChanged, this, &TAdr_Druck::Etikettenmass_zeigen);
    }

    for (const auto& [a, b] : {std::pair{ui->CBox_Art_NormAnrede, ui->CBox_Art_Adressenanrede},
                               std::pair{ui->CBox_Was_Z3_Plus_Titel, ui->CBox_was_Titel_plus_Z4}}) {
        // A new QButtonGroup is exclusive, so only one box of each pair can be checked by the
        // user.
        auto* gruppe = new QButtonGroup(this);
        gruppe->addButton(a);
        gruppe->addButton(b);
    }

    connect(ui->RB_mehrere_Adr_ausg, &QRadioButton::toggled, this, &TAdr_Druck::Freigaben_setzen);
    connect(ui->CBox_Statt_Stra_e_Nr, &QCheckBox::toggled, this, &TAdr_Druck::Freigaben_setzen);
    connect(ui->CBox_Statt_Plz_Ort, &QCheckBox::toggled, this, &TAdr_Druck::Freigaben_setzen);
    connect(ui->SB_Reset, &QToolButton::clicked, this, &TAdr_Druck::Standardwerte);
    connect(ui->BitBtn_Printer_Reset, &QPushButton::clicked, this, &TAdr_Druck::Drucker_zuruecksetzen);
    connect(ui->BitBtn_Printer_Setup, &QPushButton::clicked, this, &TAdr_Druck::Drucker_einrichten);
    connect(ui->BitBtn_Schriften, &QPushButton::clicked, this, &TAdr_Druck::Schriften);
    connect(ui->BitBtn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->BitBtn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Felder_fuellen(tmp_);
}

TAdr_Druck::~TAdr_Druck() = default;

bool TAdr_Druck::ShowModal_AdrDruck_Vorgaben(Vorg_FormAdressen_Typ& AdrAng_Vorg, int XL, int YO) {
    // The dialog opens at a fixed offset from the given position.
    move(XL + 190, YO + 45);
    if (AdrAng_Vorg.gueltig) {
        tmp_ = AdrAng_Vorg.Vorg;
    } else {
        // Without a valid preset, gl_.AdrAng takes the standard values here, before the dialog
        // runs.
        Adressen_Standardwerte(gl_.AdrAng);
        tmp_ = gl_.AdrAng;
    }
    Felder_fuellen(tmp_);
    Druckerangaben_zeigen();
    ui->BitBtn_OK->setFocus();
    if (exec() != QDialog::Accepted) return false;

    Felder_uebernehmen(tmp_);
    // Marked valid only now: a first opening that is cancelled leaves the record as it was.
    AdrAng_Vorg.Vorg = tmp_;
    AdrAng_Vorg.gueltig = true;
    gl_.AdrAng = tmp_;
    return true;
}

// ------------------------------------------------------------------ controls

void TAdr_Druck::Felder_fuellen(const Adr__MassAngaben_Rec_Typ& v) {
    const Adr_Texte t = Adr_Texte_lesen(v);
    Feldtext_setzen(ui->Edit_Adr_Absender, t.Absender);
    Feldtext_setzen(ui->Edit_Adr_Kopfzeile, t.KopfZeile);
    Feldtext_setzen(ui->Edit_Statt_Stra_e_Nr, t.Statt_Strasse_plus_Nr);
    Feldtext_setzen(ui->Edit_Statt_Plz_Ort, t.Statt_Plz_plus_Ort);
    for (const Adr_Zahlenfeld& f : Adr_Zahlenfelder())
        zahlenfelder_.value(f.name)->setText(Adr_Feldtext(v, f.name));
    Schalter_fuellen(v.Schalter);
    Freigaben_setzen();
    Etikettenmass_zeigen();
}

void TAdr_Druck::Felder_uebernehmen(Adr__MassAngaben_Rec_Typ& v) {
    Adr_Texte_setzen(v, {ui->Edit_Adr_Absender->text(), ui->Edit_Adr_Kopfzeile->text(),
                         ui->Edit_Statt_Stra_e_Nr->text(), ui->Edit_Statt_Plz_Ort->text()});
    // In the table's order: the counts are taken before the start number is checked against them.
    for (const Adr_Zahlenfeld& f : Adr_Zahlenfelder()) {
        QLineEdit* feld = zahlenfelder_.value(f.name);
        QString text = feld->text();
        // A field whose text is not accepted turns red, and its value in v keeps what it had.
        if (!Adr_Feld_uebernehmen(v, f.name, text)) {
            Grundfarbe(feld, Fensterfarben::Rot);
            continue;
        }
        Grundfarbe(feld, QApplication::palette(feld).color(QPalette::Base));
        // The accepted text may come back changed; the field then shows that form.
        if (text != feld->text()) feld->setText(text);
    }
    Schalter_uebernehmen(v.Schalter);
}

void TAdr_Druck::Schalter_fuellen(const Adr_Schalter_Typ& s) {
    ui->CBox_Zeile1_Absende->setChecked(s.CBox_Zeile1_Absende);
    ui->CBox_Zeile2_Einschr->setChecked(s.CBox_Zeile2_Einschr);
    ui->CBox_Zeile3_Anrede->setChecked(s.CBox_Zeile3_Anrede);
    Paar_setzen(ui->CBox_Art_NormAnrede->group(), ui->CBox_Art_NormAnrede, s.CBox_Art_NormAnrede,
                ui->CBox_Art_Adressenanrede, s.CBox_Art_Adressenanrede);
    Paar_setzen(ui->CBox_Was_Z3_Plus_Titel->group(), ui->CBox_Was_Z3_Plus_Titel, s.CBox_Was_Z3_Plus_Titel,
                ui->CBox_was_Titel_plus_Z4, s.CBox_was_Titel_plus_Z4);
    ui->CBox_Zeile_4_VornameName->setChecked(s.CBox_Zeile_4_VornameName);
    ui->CBox_Zeile5_StrasseNr->setChecked(s.CBox_Zeile5_StrasseNr);
    ui->CBox_Zeile6_PlzOrt->setChecked(s.CBox_Zeile6_PlzOrt);
    ui->CBox_Statt_Stra_e_Nr->setChecked(s.CBox_Statt_Straße_Nr);
    ui->CBox_Statt_Plz_Ort->setChecked(s.CBox_Statt_Plz_Ort);
    (s.RB_mehrere_Adr_ausg ? ui->RB_mehrere_Adr_ausg : ui->RB_eine_Adr_ausg)->setChecked(true);
    // The one-label-per-guest box is derived from s by Ein_Etikett_je_Gast; the reverse happens in
    // Schalter_uebernehmen.
    ui->CBox_ein_Etikett_je_Gast->setChecked(Ein_Etikett_je_Gast(s));
}

void TAdr_Druck::Schalter_uebernehmen(Adr_Schalter_Typ& s) const {
    s.CBox_Zeile1_Absende = ui->CBox_Zeile1_Absende->isChecked();
    s.CBox_Zeile2_Einschr = ui->CBox_Zeile2_Einschr->isChecked();
    s.CBox_Zeile3_Anrede = ui->CBox_Zeile3_Anrede->isChecked();
    s.CBox_Art_NormAnrede = ui->CBox_Art_NormAnrede->isChecked();
    s.CBox_Art_Adressenanrede = ui->CBox_Art_Adressenanrede->isChecked();
    s.CBox_Was_Z3_Plus_Titel = ui->CBox_Was_Z3_Plus_Titel->isChecked();
    s.CBox_was_Titel_plus_Z4 = ui->CBox_was_Titel_plus_Z4->isChecked();
    s.CBox_Zeile_4_VornameName = ui->CBox_Zeile_4_VornameName->isChecked();
    s.CBox_Zeile5_StrasseNr = ui->CBox_Zeile5_StrasseNr->isChecked();
    s.CBox_Zeile6_PlzOrt = ui->CBox_Zeile6_PlzOrt->isChecked();
    s.CBox_Statt_Straße_Nr = ui->CBox_Statt_Stra_e_Nr->isChecked();
    s.CBox_Statt_Plz_Ort = ui->CBox_Statt_Plz_Ort->isChecked();
    s.RB_mehrere_Adr_ausg = ui->RB_mehrere_Adr_ausg->isChecked();
    Ein_Etikett_je_Gast_setzen(s, ui->CBox_ein_Etikett_je_Gast->isChecked());
}

// Labels or envelopes: only the fields of the chosen kind can be edited.
void TAdr_Druck::Freigaben_setzen() {
    const bool mehrere = ui->RB_mehrere_Adr_ausg->isChecked();
    ui->GroupBox_Etiketten->setEnabled(mehrere);
    ui->GroupBox_Brief->setEnabled(!mehrere);
    ui->Edit_Statt_Stra_e_Nr->setEnabled(ui->CBox_Statt_Stra_e_Nr->isChecked());
    ui->Edit_Statt_Plz_Ort->setEnabled(ui->CBox_Statt_Plz_Ort->isChecked());
}

// The label size from the entries as they stand; an entry that is no number counts as before.
void TAdr_Druck::Etikettenmass_zeigen() {
    // Works on a copy, so typing never changes tmp_; unparsable entries keep tmp_'s value.
    Adr__MassAngaben_Rec_Typ v = tmp_;
    for (const Adr_Zahlenfeld& f : Adr_Zahlenfelder()) {
        QString text = zahlenfelder_.value(f.name)->text();
        Adr_Feld_uebernehmen(v, f.name, text);
    }
    const Adr_Etik_Typ& e = v.Etik;
    // Uses the printable area that Druckerangaben_zeigen last read.
    ui->Label_Etikett_Breite->setText(
        Etikettenmass_Text(bereich_mm_.width(), e.Anz_Horizontal, e.Steg_Hor, e.R_L, e.R_R));
    ui->Label_Etikett_Hoehe->setText(
        Etikettenmass_Text(bereich_mm_.height(), e.Anz_Vertikal, e.Steg_Vert, e.R_O, e.R_U));
}

// ------------------------------------------------------------------ printer of the section

void TAdr_Druck::Druckerangaben_zeigen() {
    // Sections count from 1, so the address section uses index 2.
    const Druckereinstellung_Typ& e = drucker_.Einstellung[Abschnitt_Adressen - 1];
    ui->Label_Druckername->setText(Druckername_Text(e));
    ui->Label_Schriftname->setText(e.FontName.text());
    QPalette farbe = ui->Label_Schriftfarbe->palette();
    farbe.setColor(QPalette::Window, Qt_Farbe(static_cast<Systemfarbe>(e.FontColor)));
    ui->Label_Schriftfarbe->setPalette(farbe);

    // Orientation and printable area as the printer has them with the section's settings.
    Drucker_setzen(drucker_, Abschnitt_Adressen);
    ui->Label_Ausrichtung->setText(
        Ausrichtung_Text(Drucker_aktuell().ausrichtung() == Ausrichtung::Querformat));
    bereich_mm_ = Druckbereich_mm();
    ui->Label_Druckbereich->setText(Druckbereich_Text(bereich_mm_.width(), bereich_mm_.height()));
    // The printer is returned to its start state, so other printouts do not inherit the section's
    // settings.
    Druckerstart_setzen();
    Etikettenmass_zeigen();
}

void TAdr_Druck::Standardwerte() {
    if (!Ja_Nein_Frage(u"Wollen Sie die Ausgabeparameter auf ihre Standardwerte zurücksetzen?"_s)) return;
    Adr__MassAngaben_Rec_Typ standard;
    Adressen_Standardwerte(standard);
    Felder_fuellen(standard);
}

void TAdr_Druck::Drucker_zuruecksetzen() {
    if (!Ja_Nein_Frage(u"Wollen Sie auf den Standarddrucker zurücksetzen?"_s)) return;
    Druckerstart_setzen();
    // The start printer, read back, becomes the section's printer.
    Drucker_lesen(drucker_, Abschnitt_Adressen);
    Druckerangaben_zeigen();
}

void TAdr_Druck::Drucker_einrichten() {
    // The section's settings are applied first, so the setup dialog opens with them.
    Drucker_setzen(drucker_, Abschnitt_Adressen);
    // Only an accepted dialog is read back into the section.
    if (Drucker_aktuell().Einrichtung_zeigen()) Drucker_lesen(drucker_, Abschnitt_Adressen);
    Druckerstart_setzen();
    Druckerangaben_zeigen();
}

void TAdr_Druck::Schriften() {
    const QStringList hinweis = Schriften_Hinweis();
    // Schriften_Hinweis must deliver at least three texts.
    Info_Meldung(hinweis[0], hinweis[1], hinweis[2]);
    Drucker_setzen(drucker_, Abschnitt_Adressen);
    if (Drucker_aktuell().Schriftauswahl_zeigen()) Drucker_lesen(drucker_, Abschnitt_Adressen);
    Druckerstart_setzen();
    Druckerangaben_zeigen();
}

}  // namespace bw
