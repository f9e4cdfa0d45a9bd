/*
 * Ties eight groups of fields on the settings tab to the live settings record. Each group uses
 * three buttons. "ändern" enables its fields and raises the input-mode count of the mask
 * environment. "Undo" reloads the fields from the record. "OK" parses the fields into the record
 * through the *_speichern functions and writes the settings file through Vorgaben_sichern.
 * Accepting the data-file group also empties the guest and apartment working copies, rebuilds the
 * lists and refreshes the other masks. speichern_druecken clicks every enabled OK button in the
 * tab guard's order and turns their writes into a single write.
 */
#include "app/ui/vorgaben_seite.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/hauptfenster_logik.h"
#include "app/programmlauf.h"
#include "app/standardvorgaben.h"
#include "platform/dateidienste.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "spatax/ui/kurtaxe_panel.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "ui_vorgaben_seite.h"

namespace bw {

namespace {

// Marker placed beside the label of the active directory set, chosen by AktIndex 1 to 3.
const QString Marke = QStringLiteral("◄");

// Width at which a line edit shows the text whole, with the cursor behind its last letter.
int Breite_fuer_Text(const QLineEdit* feld, const QString& text) {
    // Builds the same style option the field itself uses, so the style adds the frame the field
    // really draws.
    QStyleOptionFrame option;
    option.initFrom(feld);
    option.lineWidth =
        feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, feld) : 0;
    constexpr int frei = 2;  // the field keeps two pixels free on either side of its text
    const QMargins rand = feld->textMargins();
    // Content width is the text's advance, plus 1 pixel for the cursor, plus 2 free pixels on each
    // side, plus the text margins. The style then adds frame and padding around that.
    const QSize inhalt(
        feld->fontMetrics().horizontalAdvance(text) + 1 + 2 * frei + rand.left() + rand.right(),
        feld->fontMetrics().height());
    return feld->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inhalt, feld).width();
}

}  // namespace

TVorgaben_Seite::TVorgaben_Seite(Speicher& speicher, Listen_Dienst& listen, Maskenumgebung& umgebung,
                                 QWidget* eltern)
    : QWidget(eltern),
      speicher_(speicher),
      listen_(listen),
      umgebung_(umgebung),
      ui(std::make_unique<Ui::TVorgaben_Seite>()) {
    // Must run first, because every step below reaches widgets through ui.
    ui->setupUi(this);

    // Field k shows report name k, so index i of this array pairs with Namen[i] when showing and
    // storing.
    berichtsnamen_ = {
        ui->Edit_SerDat_Name_1,  ui->Edit_SerDat_Name_2,  ui->Edit_SerDat_Name_3,  ui->Edit_SerDat_Name_4,
        ui->Edit_SerDat_Name_5,  ui->Edit_SerDat_Name_6,  ui->Edit_SerDat_Name_7,  ui->Edit_SerDat_Name_8,
        ui->Edit_SerDat_Name_9,  ui->Edit_SerDat_Name_10, ui->Edit_SerDat_Name_11, ui->Edit_SerDat_Name_12,
        ui->Edit_SerDat_Name_13, ui->Edit_SerDat_Name_14, ui->Edit_SerDat_Name_15, ui->Edit_SerDat_Name_16};
    // Every report-name field is wide enough for the longest standard name and a letter more.
    const QString luft = QStringLiteral("x");
    // Measures with the first field only and gives every report-name field the widest result.
    int breite = 0;
    for (const QString& name : Standard_Berichtsdateien())
        breite = std::max(breite, Breite_fuer_Text(ui->Edit_SerDat_Name_1, name + luft));
    for (QLineEdit* feld : berichtsnamen_) feld->setMinimumWidth(breite);

    // Each group takes every child widget of its frame, except its three buttons, as a field. The
    // removals below therefore have to come after these calls.
    Gruppe_einrichten(Gruppe::Dateien, ui->GroupBox_V_Dateien, ui->SB_Dat_Dateinamen_aendern,
                      ui->SB_Dat_Dateinamen_Undo, ui->SB_Dat_Dateinamen_OK);
    Gruppe_einrichten(Gruppe::Berichtsdateien, ui->GroupBox_V_Berichtsdateien,
                      ui->SB_Dat_Ser_Dateinamen_aendern, ui->SB_Dat_Ser_Dateinamen_Undo,
                      ui->SB_Dat_Ser_Dateinamen_OK);
    Gruppe_einrichten(Gruppe::Zahlungsplan, ui->GroupBox_V_Zahlungsplan, ui->SB_K_Zahlungsplan_aendern,
                      ui->SB_K_Zahlungsplan_Undo, ui->SB_K_Zahlungsplan_OK);
    Gruppe_einrichten(Gruppe::Zusatzfelder, ui->GroupBox_V_Zusatzfelder, ui->SB_K_Speichername_aendern,
                      ui->SB_K_Speichername_undo, ui->SB_K_Speichername_OK);
    Gruppe_einrichten(Gruppe::MwSt, ui->GroupBox_V_MwSt, ui->SB_K_MwSt_aendern, ui->SB_K_MwSt_Undo,
                      ui->SB_K_MwSt_OK);
    Gruppe_einrichten(Gruppe::VermService, ui->GroupBox_V_VermService, ui->SB_K_VermService_aendern,
                      ui->SB_K_VermService_Undo, ui->SB_K_VermService_OK);
    Gruppe_einrichten(Gruppe::RechnName, ui->GroupBox_V_RechnName, ui->SB_RechnNameVorg_aendern,
                      ui->SB_RechnNameVorg_undo, ui->SB_RechnNameVorg_OK);
    Gruppe_einrichten(Gruppe::Fremdenverkehr, ui->GroupBox_V_Fremdenverkehr, ui->SB_FremdenverAbg_aendern,
                      ui->SB_FremdenverAbg_Undo, ui->SB_FremdenverAbg_OK);

    // The apartment files always lie in the guest directory; the file-set buttons work in
    // either mode.
    Gruppendaten& dateien = daten(Gruppe::Dateien);
    for (QWidget* immer : std::initializer_list<QWidget*>{ui->SB_Verz_1, ui->SB_Verz_2, ui->SB_Verz_3})
        dateien.felder.removeAll(immer);
    // The apartment path is taken out of the group and stays disabled. Dateisatz_speichern
    // replaces an apartment path that differs from the guest path anyway.
    dateien.felder.removeAll(ui->Edit_V_FewoDat_Pfad);
    ui->Edit_V_FewoDat_Pfad->setEnabled(false);

    // The number is the 1-based set index that Dateisatz_waehlen expects.
    connect(ui->SB_Verz_1, &QToolButton::clicked, this, [this] { Verzeichnissatz_waehlen(1); });
    connect(ui->SB_Verz_2, &QToolButton::clicked, this, [this] { Verzeichnissatz_waehlen(2); });
    connect(ui->SB_Verz_3, &QToolButton::clicked, this, [this] { Verzeichnissatz_waehlen(3); });
    connect(ui->SB_Dateibrowser, &QToolButton::clicked, this, &TVorgaben_Seite::Dateibrowser);
    connect(ui->SB_Sys_Dir_SerBr_Datei, &QToolButton::clicked, this,
            &TVorgaben_Seite::Berichtsverzeichnis_waehlen);
    // Enter in a data-file field stores the file set without leaving change mode.
    for (QLineEdit* feld :
         {ui->Edit_V_GastDat_Pfad, ui->Edit_V_GastDatName, ui->Edit_V_FewoDat_Pfad, ui->Edit_V_FewoDatName})
        connect(feld, &QLineEdit::returnPressed, this,
                [this] { Dateisatz_speichern(vorgaben(), Dateisatz_lesen()); });

    // The check boxes belong to no group. Each click writes all three options to the record and
    // the file at once.
    for (QCheckBox* box : {ui->CB_Load_Druckereinstellungen, ui->CB_Save_Druckereinstellungen,
                           ui->CB_Gast_Karteikarte_zulassen})
        connect(box, &QCheckBox::clicked, this, &TVorgaben_Seite::Optionen_uebernehmen);
    connect(ui->BB_Reset_Druckereinstellungen, &QPushButton::clicked, this, &TVorgaben_Seite::Drucker_Reset);
    connect(ui->BitBtn_VorgabenReset, &QPushButton::clicked, this, &TVorgaben_Seite::Vorgaben_Reset);
    // Without a callback set, the button does nothing.
    connect(ui->BB_Feiertage_Bearbeitung, &QPushButton::clicked, this, [this] {
        if (feiertage_oeffnen_) feiertage_oeffnen_();
    });

    // The panel edits the same record and reports its own change mode through Eingabemodus, so it
    // is counted like a group.
    kurtaxe_ = new Kurtaxe_Panel(
        vorgaben(), [this](bool an) { Eingabemodus(an); }, ui->Platz_Kurtaxe_Panel);
    ui->Layout_Platz_Kurtaxe_Panel->addWidget(kurtaxe_);
    // Connected after the panel's own handler: a table that passed its check left change mode.
    connect(kurtaxe_->OK_Knopf(), &QAbstractButton::clicked, this, [this] {
        // If the panel is still in change mode, its check failed and nothing is written.
        if (!kurtaxe_->Aenderungsmodus()) Vorgaben_sichern();
    });

    // Initial fill: every group shows the record with its fields disabled.
    Alle_Gruppen_zeigen();
    Optionen_zeigen();
    Hinweise_zeigen();
}

TVorgaben_Seite::~TVorgaben_Seite() = default;

// Every group reads and writes this record inside Speicher directly, so an OK changes the working
// state before the file is written.
System_File_Rec_Typ& TVorgaben_Seite::vorgaben() const { return speicher_.system(); }

// Each entry into change mode calls this with true and each exit with false. Vorgaben_Reset reads
// it back to drain whatever is left raised.
void TVorgaben_Seite::Eingabemodus(bool an) { umgebung_.Eingabemodus_setzen(Maske::Vorgaben, an); }

void TVorgaben_Seite::Vorgaben_sichern() {
    // During speichern_druecken a write is only noted, and that method writes once at the end.
    if (sammeln_) {
        gesammelt_ = true;
        return;
    }
    Vorgaben_schreiben(speicher_);
}

// ---------------------------------------------------------------- groups

void TVorgaben_Seite::Gruppe_einrichten(Gruppe gruppe, QWidget* rahmen, QToolButton* aendern,
                                        QToolButton* undo, QToolButton* ok) {
    Gruppendaten& g = daten(gruppe);
    g.aendern = aendern;
    g.undo = undo;
    g.ok = ok;
    g.rahmen = rahmen;
    // findChildren searches recursively, so labels and widgets in nested layouts of the frame are
    // enabled and disabled too.
    for (QWidget* kind : rahmen->findChildren<QWidget*>())
        if (kind != aendern && kind != undo && kind != ok) g.felder.append(kind);
    connect(aendern, &QToolButton::clicked, this, [this, gruppe] { Gruppe_aendern(gruppe); });
    connect(undo, &QToolButton::clicked, this, [this, gruppe] { Gruppe_Undo(gruppe); });
    connect(ok, &QToolButton::clicked, this, [this, gruppe] { Gruppe_OK(gruppe); });
}

void TVorgaben_Seite::Modus_setzen(Gruppe gruppe, bool aendern) {
    Gruppendaten& g = daten(gruppe);
    g.aendermodus = aendern;
    for (QWidget* feld : g.felder) feld->setEnabled(aendern);
    // "ändern" is enabled only in display mode, "Undo" and "OK" only in change mode.
    // speichern_druecken relies on this to find the groups in change mode.
    g.aendern->setEnabled(!aendern);
    g.undo->setEnabled(aendern);
    g.ok->setEnabled(aendern);
}

bool TVorgaben_Seite::Im_Aendermodus(Gruppe gruppe) const { return daten(gruppe).aendermodus; }

void TVorgaben_Seite::Gruppe_aendern(Gruppe gruppe) {
    // A second raise cannot happen through the buttons, because "ändern" is disabled once change
    // mode is on.
    Eingabemodus(true);
    Modus_setzen(gruppe, true);
}

void TVorgaben_Seite::Gruppe_Undo(Gruppe gruppe) {
    Eingabemodus(false);
    // Refills the fields from the record, which drops any typed text.
    Gruppe_zeigen(gruppe);
    Modus_setzen(gruppe, false);
}

void TVorgaben_Seite::Gruppe_OK(Gruppe gruppe) {
    Eingabemodus(false);
    // The data-file group follows its own path, which also leaves change mode and writes the file.
    if (gruppe == Gruppe::Dateien) {
        Dateisatz_uebernehmen();
        return;
    }
    // Storing first and then showing makes the fields display the value as parsed. A rate typed as
    // 19,0 comes back in its shortest form, as Satz_Text gives it.
    Gruppe_speichern(gruppe);
    Gruppe_zeigen(gruppe);
    Modus_setzen(gruppe, false);
    Vorgaben_sichern();
}

void TVorgaben_Seite::Gruppe_zeigen(Gruppe gruppe) {
    const System_File_Rec_Typ& s = vorgaben();
    switch (gruppe) {
        case Gruppe::Dateien:
            Dateisatz_schreiben(Dateisatz_zeigen(s));
            break;
        case Gruppe::Berichtsdateien: {
            const Berichtsdateien_Felder f = Berichtsdateien_zeigen(s);
            ui->Edit_SerDat_Pfad_1->setText(f.Pfad);
            // Field i gets Namen[i], the same pairing Gruppe_speichern uses when reading back.
            for (std::size_t i = 0; i < berichtsnamen_.size(); ++i) berichtsnamen_[i]->setText(f.Namen[i]);
            break;
        }
        case Gruppe::Zahlungsplan: {
            const Zahlungsplan_Felder f = Zahlungsplan_zeigen(s);
            ui->Edit_V_Proz_Anz_1->setText(f.AnZ1_Proz);
            ui->Edit_V_Proz_Anz_2->setText(f.AnZ2_Proz);
            ui->Edit_V_Tage_Anz_1->setText(f.AnZ1_Tage);
            ui->Edit_V_Tage_Anz_2->setText(f.AnZ2_Tage);
            ui->Edit_V_Tage_RestZ->setText(f.RestZ_Tage);
            break;
        }
        case Gruppe::Zusatzfelder: {
            const Zusatzfelder_Felder f = Zusatzfelder_zeigen(s);
            ui->Edit_FreeFeld_Name_1->setText(f.Name_1);
            ui->Edit_FreeFeld_Name_2->setText(f.Name_2);
            ui->CB_FreeFeld_1_aktiv->setChecked(f.Zulassen_1);
            ui->CB_FreeFeld_2_aktiv->setChecked(f.Zulassen_2);
            break;
        }
        case Gruppe::MwSt: {
            const MwSt_Felder f = MwSt_zeigen(s);
            ui->Edit_Steuersatz_Miete->setText(f.Miete);
            ui->Edit_Steuersatz_Zuschl->setText(f.Zuschlag);
            break;
        }
        case Gruppe::VermService: {
            const VermService_Felder f = VermService_zeigen(s);
            ui->Edit_VermService_Prozent->setText(f.Prozent);
            ui->Edit_VermService_Mwst->setText(f.MwSt);
            break;
        }
        case Gruppe::RechnName:
            ui->Edit_RechnName_Vorg->setText(RechnName_zeigen(s));
            break;
        case Gruppe::Fremdenverkehr: {
            const Fremdenverkehr_Felder f = Fremdenverkehr_zeigen(s);
            ui->Edit_Frem_Verk_MGewinn->setText(f.MindestGewinn);
            ui->Edit_Frem_Verk_VorteislS->setText(f.Vorteil);
            ui->Edit_Frem_Verk_BeitrS->setText(f.Beitrag);
            break;
        }
    }
    // Long texts show their beginning.
    for (QLineEdit* feld : daten(gruppe).rahmen->findChildren<QLineEdit*>()) feld->setCursorPosition(0);
}

void TVorgaben_Seite::Gruppe_speichern(Gruppe gruppe) {
    System_File_Rec_Typ& s = vorgaben();
    switch (gruppe) {
        case Gruppe::Dateien:
            Dateisatz_speichern(s, Dateisatz_lesen());
            break;
        case Gruppe::Berichtsdateien: {
            Berichtsdateien_Felder f;
            f.Pfad = ui->Edit_SerDat_Pfad_1->text();
            for (std::size_t i = 0; i < berichtsnamen_.size(); ++i) f.Namen[i] = berichtsnamen_[i]->text();
            Berichtsdateien_speichern(s, f);
            break;
        }
        case Gruppe::Zahlungsplan:
            Zahlungsplan_speichern(s, {ui->Edit_V_Proz_Anz_1->text(), ui->Edit_V_Proz_Anz_2->text(),
                                       ui->Edit_V_Tage_Anz_1->text(), ui->Edit_V_Tage_Anz_2->text(),
                                       ui->Edit_V_Tage_RestZ->text()});
            break;
        case Gruppe::Zusatzfelder:
            Zusatzfelder_speichern(
                s, {ui->Edit_FreeFeld_Name_1->text(), ui->Edit_FreeFeld_Name_2->text(),
                    ui->CB_FreeFeld_1_aktiv->isChecked(), ui->CB_FreeFeld_2_aktiv->isChecked()});
            break;
        case Gruppe::MwSt:
            MwSt_speichern(s, {ui->Edit_Steuersatz_Miete->text(), ui->Edit_Steuersatz_Zuschl->text()});
            break;
        case Gruppe::VermService:
            VermService_speichern(s,
                                  {ui->Edit_VermService_Prozent->text(), ui->Edit_VermService_Mwst->text()});
            break;
        case Gruppe::RechnName:
            RechnName_speichern(s, ui->Edit_RechnName_Vorg->text());
            break;
        case Gruppe::Fremdenverkehr:
            Fremdenverkehr_speichern(
                s, {ui->Edit_Frem_Verk_MGewinn->text(), ui->Edit_Frem_Verk_VorteislS->text(),
                    ui->Edit_Frem_Verk_BeitrS->text()});
            break;
    }
}

void TVorgaben_Seite::Alle_Gruppen_zeigen() {
    // Casts 0 to 7 to the enum, so the enumerators must stay dense from zero. Modus_setzen does
    // not lower the input-mode count, so a group left in change mode here keeps its count.
    for (int i = 0; i < Anzahl_Gruppen; ++i) {
        Gruppe_zeigen(static_cast<Gruppe>(i));
        Modus_setzen(static_cast<Gruppe>(i), false);
    }
}

void TVorgaben_Seite::Hinweise_zeigen() {
    const System_File_Rec_Typ& s = vorgaben();
    ui->Label_V_FewoDat_Pfad_u_Datei->setText(Vorgabendatei_Text(s));
    ui->Label_Vorg_Akt_Pfadsystem->setText(Pfadsystem_Text(s));
    // An AktIndex outside 1 to 3 shows no marker at all.
    const int akt = s.DateiName_Array.AktIndex;
    ui->Label_Verz_1_Marke->setText(akt == 1 ? Marke : QString());
    ui->Label_Verz_2_Marke->setText(akt == 2 ? Marke : QString());
    ui->Label_Verz_3_Marke->setText(akt == 3 ? Marke : QString());
    // Name and memory figures are read again on every refresh.
    const Rechner_Texte r = Rechner_Texte_bilden(Rechnername(), Speicher_gesamt(), Speicher_verfuegbar());
    ui->Label_Rechner_Name->setText(r.Name);
    ui->Label_Rechner_Total->setText(r.Total);
    ui->Label_Rechner_Avail->setText(r.Avail);
}

void TVorgaben_Seite::Optionen_zeigen() {
    const System_File_Rec_Typ& s = vorgaben();
    ui->CB_Gast_Karteikarte_zulassen->setChecked(s.Karteik_erlaubt);
    ui->CB_Load_Druckereinstellungen->setChecked(s.Drucker_Einst.laden);
    ui->CB_Save_Druckereinstellungen->setChecked(s.Drucker_Einst.speichern);
}

// Called when the tab is selected and by Vorgaben_Reset. Any unconfirmed edit in every group is
// discarded.
void TVorgaben_Seite::angezeigt() {
    Alle_Gruppen_zeigen();
    Optionen_zeigen();
    Hinweise_zeigen();
    kurtaxe_->anzeigen();
}

void TVorgaben_Seite::speichern_druecken() {
    // The list order does not matter: buttons are clicked in the order of the names from
    // Vorgaben_OK_Knoepfe, matched by objectName. Only enabled buttons are clicked, which means
    // only groups in change mode.
    QList<QAbstractButton*> knoepfe{kurtaxe_->OK_Knopf()};
    for (const Gruppendaten& g : gruppen_) knoepfe.append(g.ok);
    sammeln_ = true;
    gesammelt_ = false;
    for (const QString& name : Vorgaben_OK_Knoepfe())
        for (QAbstractButton* knopf : knoepfe)
            if (knopf->objectName() == name && knopf->isEnabled()) knopf->click();
    sammeln_ = false;
    // Each click ended in Vorgaben_sichern, which only set gesammelt_. If at least one group was
    // confirmed, the file is written once here.
    if (gesammelt_) Vorgaben_sichern();
}

// ---------------------------------------------------------------- data files

Dateisatz_Felder TVorgaben_Seite::Dateisatz_lesen() const {
    // The order must match Dateisatz_Felder: apartment path, guest path, apartment name, guest
    // name.
    return {ui->Edit_V_FewoDat_Pfad->text(), ui->Edit_V_GastDat_Pfad->text(), ui->Edit_V_FewoDatName->text(),
            ui->Edit_V_GastDatName->text()};
}

void TVorgaben_Seite::Dateisatz_schreiben(const Dateisatz_Felder& felder) {
    ui->Edit_V_FewoDat_Pfad->setText(felder.Fewo_Pfad);
    ui->Edit_V_GastDat_Pfad->setText(felder.Gast_Pfad);
    ui->Edit_V_FewoDatName->setText(felder.Fewo_Name);
    ui->Edit_V_GastDatName->setText(felder.Gast_Name);
}

void TVorgaben_Seite::Dateisatz_uebernehmen() {
    // The masks must not keep records of the old files.
    speicher_.Arbeitskopie_leeren(Art_Gast);
    speicher_.Arbeitskopie_leeren(Art_Fewo);

    // Stores the fields and then shows the record again, so an apartment path replaced by the
    // guest path becomes visible in the field.
    Dateisatz_speichern(vorgaben(), Dateisatz_lesen());
    Gruppe_zeigen(Gruppe::Dateien);
    Modus_setzen(Gruppe::Dateien, false);
    Hinweise_zeigen();

    // Building a list starts it empty, so a missing file leaves no entries of the old one.
    listen_.Dateisatz_gewechselt();
    // Optional. When no callback is set, the masks are not refreshed here.
    if (masken_zeigen_) masken_zeigen_();
    Vorgaben_sichern();
}

void TVorgaben_Seite::Verzeichnissatz_waehlen(int n) {
    // Only a group in change mode holds a count of the input mode; the buttons also work in
    // display mode and must not end another group's change mode then.
    if (Im_Aendermodus(Gruppe::Dateien)) Eingabemodus(false);
    // If set n is out of range or incomplete, Dateisatz_waehlen returns false. The fields then
    // stay as typed and are applied as they are.
    Dateisatz_Felder felder = Dateisatz_lesen();
    if (Dateisatz_waehlen(vorgaben(), n, Jetzt(), felder)) Dateisatz_schreiben(felder);
    // Applies the set in either case, which also puts the data-file group back into display mode.
    Dateisatz_uebernehmen();
}

void TVorgaben_Seite::Dateibrowser() {
    QString verzeichnis = ui->Edit_V_GastDat_Pfad->text();
    QString name = ui->Edit_V_GastDatName->text();
    // On cancel the fields keep their text. The chooser works on copies, which are written back
    // only on success.
    if (!Verzeichnis_waehlen(verzeichnis, name, QStringLiteral(".bwkG4"))) return;
    ui->Edit_V_GastDat_Pfad->setText(verzeichnis);
    ui->Edit_V_GastDatName->setText(name);
}

void TVorgaben_Seite::Berichtsverzeichnis_waehlen() {
    QString verzeichnis = ui->Edit_SerDat_Pfad_1->text();
    QString name = ui->Edit_SerDat_Name_1->text();
    // The pattern "*" accepts any file.
    if (!Verzeichnis_waehlen(verzeichnis, name, QStringLiteral("*"))) return;
    ui->Edit_SerDat_Pfad_1->setText(verzeichnis);
    ui->Edit_SerDat_Name_1->setText(name);
}

// ---------------------------------------------------------------- options and resets

void TVorgaben_Seite::Optionen_uebernehmen() {
    // All three boxes are stored together, whichever one was clicked.
    Optionen_speichern(vorgaben(), ui->CB_Load_Druckereinstellungen->isChecked(),
                       ui->CB_Save_Druckereinstellungen->isChecked(),
                       ui->CB_Gast_Karteikarte_zulassen->isChecked());
    Vorgaben_sichern();
}

void TVorgaben_Seite::Vorgaben_Reset() {
    // The input mode is held while the question is open and released on "No".
    Eingabemodus(true);
    if (!Ja_Nein_Frage(Frage_Vorgaben_zuruecksetzen())) {
        Eingabemodus(false);
        return;
    }
    Vorgaben_zuruecksetzen(speicher_);
    // Clearing the working state also cleared the printer record; it starts again as after a
    // start without printer file.
    Druckereinstellungen_zuruecksetzen(speicher_.drucker());
    // Reloads every group from the reset record. Dateisatz_uebernehmen then applies its file set:
    // working copies emptied, lists rebuilt, file written.
    angezeigt();
    Dateisatz_uebernehmen();
    // Every group is back in display mode, so no change mode is left to count.
    while (umgebung_.Eingabemodus(Maske::Vorgaben)) Eingabemodus(false);
}

void TVorgaben_Seite::Drucker_Reset() {
    // Only the printer record is reset. Input mode is not touched and the settings file is not
    // written.
    if (Ja_Nein_Frage(Frage_Druckereinstellungen_zuruecksetzen()))
        Druckereinstellungen_zuruecksetzen(speicher_.drucker());
}

}  // namespace bw
