/*
 * Tab page for one apartment record: it shows the working copy held by Speicher, switches between
 * a read-only display mode and an input mode, and on saving writes the fields, list boxes and
 * season price grid back into the record. The price grid shows one season year at a time, and
 * Saisonjahr_zeigen and Saisonjahr_speichern move rows between the table widget and the record's
 * year slot Akt_PGr_Index. Entering input mode copies the whole season table into saison_vorher_.
 * Saving compares against that copy and asks about rows outside their year, while cancelling or
 * switching to display mode puts the copy back. Enter moves through the fields in
 * Fewo_Eingabefolge order and through the grid cells via the event filter.
 */
#include "apartments/ui/fewo_maske.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "apartments/fewo_maske_logik.h"
#include "apartments/ui/hilfe_fewopreise.h"
#include "apartments/ui/saison_vorlagen_dialog.h"
#include "platform/meldungen.h"
#include "schale/auswahltexte.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "text/anreden.h"
#include "text/ui/auswahlbox.h"
#include "text/ui/auswahlliste.h"
#include "text/ui/eingabefeld_filter.h"
#include "text/ui/enter_taste.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/gitter_delegat.h"
#include "text/ui/steuerelement.h"
#include "text/ui/tastenkuerzel.h"
#include "ui_fewo_maske.h"

namespace bw {

namespace {

// Used as both minimum and default section size, so rows cannot shrink below it.
constexpr int Zeilenhoehe = 20;
// Index 15, the last of the 16 grid rows.
constexpr int Zeile_verborgen = Preisgitter_Zeilen - 1;  // season row 15 is kept but not shown

// Cell editor of the price grid: date keys in columns 1 and 2, money keys in column 3; a
// typed cell is completed when it is left or Enter is pressed; Enter then moves on.
Gitter_Delegat* Preisgitter_Delegat_anlegen(QObject* eltern) {
    auto* delegat = new Gitter_Delegat(eltern);
    // Columns 0 and 4 get no filter (nullopt), so name and Delta accept any text.
    delegat->filter = [](int spalte) -> std::optional<Zellenfilter> {
        if (spalte == 1 || spalte == 2) return Zellenfilter{EingabeArt_MengenTyp::E_Datum};
        if (spalte == 3) return Zellenfilter{EingabeArt_MengenTyp::RZ_Plus};
        return std::nullopt;
    };
    // Cells of columns 0 and 4 keep their text as typed.
    delegat->vervollstaendigen = [](int spalte, const QString& text) {
        if (spalte == 1 || spalte == 2) return Datumszelle_vervollstaendigen(text);
        if (spalte == 3) return Preiszelle_vervollstaendigen(text);
        return text;
    };
    delegat->fokusrahmen = false;
    return delegat;
}

}  // namespace

TFewo_Maske::TFewo_Maske(Speicher& speicher, Listen_Dienst& listen, Maskenumgebung& umgebung, QWidget* eltern)
    : QWidget(eltern),
      speicher_(speicher),
      listen_(listen),
      umgebung_(umgebung),
      ui(std::make_unique<Ui::TFewo_Maske>()) {
    // Must run first: the lookups below find the controls by object name.
    ui->setupUi(this);

    // The field tables name their controls; they are looked up once here.
    for (const Fewo_Textfeld& f : Fewo_Textfelder()) textfelder_.push_back(Kind<QLineEdit>(this, f.name));
    // Each entry pairs a combo box, shown in input mode, with a label, shown in display mode; its
    // index matches Fewo_Listenfelder, so later loops address both with the same i.
    for (const Fewo_Listenfeld& l : Fewo_Listenfelder())
        listenfelder_.push_back({Kind<QComboBox>(this, l.box), Kind<QLabel>(this, l.label)});
    for (QLineEdit* e : textfelder_) new Eingabefeld_Filter(e, u'T');
    // The apartment's own address has no entry in the field table; its limits are the record's.
    Eingabefeld_Filter::von(ui->Edit_FW_Strasse)->grenze_setzen(30);
    Eingabefeld_Filter::von(ui->Edit_FW_StrNr)->grenze_setzen(5);
    Eingabefeld_Filter::von(ui->Edit_FW_PLZ)->grenze_setzen(10);
    Eingabefeld_Filter::von(ui->Edit_FW_Ort)->grenze_setzen(30);
    new Eingabefeld_Filter(ui->ED_FEWO_Vorg_Start_Lfd, u'N');
    ui->ED_FEWO_Vorg_Start_Lfd->setEnabled(false);
    ui->ED_FEWO_Vorg_Start_Lfd->hide();
    ui->Label_FEWO_Vorg_Start_Lfd->setEnabled(false);
    ui->Label_FEWO_Vorg_Start_Lfd->hide();

    // Enter walks through the fields in input order; Tab follows the same way.
    const QStringList folge = Fewo_Eingabefolge();
    QWidget* vorher = nullptr;
    for (const QString& name : folge) {
        auto* w = Kind<QWidget>(this, name);
        // folge_ maps names to widgets for the Fewo_naechstes_Feld lookup in eventFilter; the
        // event filter lets this object catch Enter on every field of the sequence.
        folge_.insert(name, w);
        w->installEventFilter(this);
        if (vorher) setTabOrder(vorher, w);
        vorher = w;
    }

    // Value labels look like read-only fields whatever colour the window takes.
    for (QLabel* wert : {ui->Label_Akt_Rec_FEWO, ui->Label_Fewo_ID, ui->Label_Datensatz_Fewo_Creat,
                         ui->Label_Datensatz_Fewo_Store, ui->Label_Anr_F, ui->Label_Titel_F, ui->Label_Anr_E,
                         ui->Label_Titel_E}) {
        // The palette is copied, changed and set back, since palette() returns it by value.
        QPalette palette = wert->palette();
        palette.setColor(QPalette::Window, Fensterfarben::Weiss);
        palette.setColor(QPalette::WindowText, Fensterfarben::Schwarz);
        wert->setPalette(palette);
    }

    // The labels stand where the boxes stand in input mode; equal heights keep the rows in place.
    for (const Listenfeld& l : listenfelder_) l.label->setMinimumHeight(l.box->sizeHint().height());

    // Its callback takes over the chosen record; Auswahl_uebernehmen ignores it while the
    // selection panel is hidden.
    new Auswahlliste(ui->ComboBox_Fewo_DatRecAuswahl, ui->Panel_Fewo_ComboBox_DatRec_1,
                     [this] { Auswahl_uebernehmen(); });
    // The insert-template button stays hidden until Vorlage_speichern shows it during this run.
    ui->SB_Fewo_Vorl_in_Fewo_Eintragen->hide();

    // Parented to the grid, so the grid owns and deletes the delegate.
    delegat_ = Preisgitter_Delegat_anlegen(ui->StringGrid_Preisgruppen);
    // Enter handled by the delegate and Enter caught by eventFilter both lead to the same
    // Gitter_Enter step.
    delegat_->bei_enter = [this] {
        Gitter_Enter(ui->StringGrid_Preisgruppen->currentRow(), ui->StringGrid_Preisgruppen->currentColumn());
    };
    ui->StringGrid_Preisgruppen->setItemDelegate(delegat_);
    ui->StringGrid_Preisgruppen->installEventFilter(this);

    connect(ui->SB_Fewo_EingModus, &QToolButton::clicked, this, &TFewo_Maske::Eingabe);
    connect(ui->SB_Fewo_Speichern, &QToolButton::clicked, this, &TFewo_Maske::Speichern);
    connect(ui->SB_Fewo_Abbruch, &QToolButton::clicked, this, &TFewo_Maske::Abbruch);
    connect(ui->SB_Fewo_NewRecord, &QToolButton::clicked, this, &TFewo_Maske::Neuer_Datensatz);
    connect(ui->SB_Fewo_Maske_Blank, &QToolButton::clicked, this, &TFewo_Maske::Maske_leeren);
    connect(ui->SB_Fewo_Rec_Minus, &QToolButton::clicked, this, [this] { Satz_blaettern(false); });
    connect(ui->SB_Fewo_Rec_Plus, &QToolButton::clicked, this, [this] { Satz_blaettern(true); });
    connect(ui->SB_Fewo_Ausgabe, &QToolButton::clicked, this, &TFewo_Maske::Auswahl_oeffnen);
    connect(ui->SB_Fewo_PreisGr_Down, &QToolButton::clicked, this, [this] { Jahr_blaettern(-1); });
    connect(ui->SB_Fewo_PreisGr_Up, &QToolButton::clicked, this, [this] { Jahr_blaettern(+1); });
    connect(ui->SB_Fewo_Vorl_Speichern, &QToolButton::clicked, this, &TFewo_Maske::Vorlage_speichern);
    connect(ui->SB_Fewo_Vorl_in_Fewo_Eintragen, &QToolButton::clicked, this, &TFewo_Maske::Vorlage_einfuegen);

    // Both dialogs are children of this mask and live as long as it does.
    vorlagen_ = new TForm_SaisVorg(this);
    hilfe_ = new THelp_FewoPreise(this);
    connect(ui->BitBtn1, &QToolButton::clicked, this,
            [this] { hilfe_->Zeigen(umgebung_.Fensterposition()); });
    F1_fuer_Hilfe(ui->BitBtn1);
    Strg_S_fuer_Speichern(ui->SB_Fewo_Speichern);

    // The selection box is refilled whenever the list service reports a change.
    connect(&listen_, &Listen_Dienst::geaendert, this, &TFewo_Maske::Auswahl_fuellen);

    // Gitter_einrichten must come before Fewo_anzeigen, because Gitter_schreiben skips cells
    // without an item; the boxes must be filled before Fewo_anzeigen selects their entries.
    Gitter_einrichten();
    Anredeboxen_fuellen();
    Modus_setzen(false);
    Fewo_anzeigen();
}

TFewo_Maske::~TFewo_Maske() = default;

void TFewo_Maske::Auswahl_fuellen() {
    // The entry of the currently loaded key becomes the selected one.
    Auswahlbox_fuellen(ui->ComboBox_Fewo_DatRecAuswahl, Fewo_Auswahl_Texte(listen_.listen().Fewo_Liste()),
                       listen_.listen().Fewo_Position_von_Key(speicher_.Akt_geladen_Fewo.Key));
}

// ------------------------------------------------------------------ tab page

void TFewo_Maske::aktivieren() {
    // Unsaved input outlives an activation, e.g. the one that follows closing the template dialog.
    if (umgebung_.Eingabemodus(Maske::FEWO)) return;
    // Otherwise the working copy is cleared and the page is rebuilt as at construction.
    speicher_.Arbeitskopie_leeren(Art_Fewo);
    Gitter_einrichten();
    Anredeboxen_fuellen();
    Modus_setzen(false);
    Fewo_anzeigen();
}

void TFewo_Maske::angezeigt() { Fewo_anzeigen(); }

void TFewo_Maske::speichern_druecken() { ui->SB_Fewo_Speichern->click(); }

void TFewo_Maske::anzeigemodus() {
    // The season table is restored before input mode ends, so season changes never outlive it
    // unsaved.
    Saisonjahre_zuruecknehmen();
    Modus_setzen(false);
}

// ------------------------------------------------------------------ showing

void TFewo_Maske::Fewo_anzeigen() {
    // Typed text is committed into the grid first: when the shown year has no slot,
    // Saisonjahr_anzeigen leaves the grid as read, typed cells included.
    Gitter_Editor_beenden(true);
    Haus_Fewo_DatenRec_Typ& fewo = speicher_.fewo();
    ui->Label_Akt_Rec_FEWO->setText(QString::number(fewo.RecNrAkt));
    ui->Label_Fewo_ID->setText(QString::number(fewo.FeWo_Key));
    ui->Label_Datensatz_Fewo_Creat->setText(Fewo_Zeitstempel_Text(fewo.Erzeugung));
    ui->Label_Datensatz_Fewo_Store->setText(Fewo_Zeitstempel_Text(fewo.Aenderung));
    for (std::size_t i = 0; i < textfelder_.size(); ++i)
        Feldtext_setzen(textfelder_[i], Fewo_Textfelder()[i].lesen(fewo));
    for (std::size_t i = 0; i < listenfelder_.size(); ++i) {
        const Fewo_Listenfeld& l = Fewo_Listenfelder()[i];
        const quint8 wert = l.wert(fewo);
        QComboBox* box = listenfelder_[i].box;
        box->setCurrentIndex(Listenposition_anzeigen(wert, box->count()));
        // The label shows the same stored value as text, as a title or a salutation depending on
        // the field.
        listenfelder_[i].label->setText(l.titel ? Titel_Text(wert) : Anrede_Text(wert));
    }
    Saisonjahr_zeigen();
    update();
}

void TFewo_Maske::Saisonjahr_zeigen() {
    // The grid is read first so it can be written back unchanged when the year has no slot.
    Preisgitter gitter = Gitter_lesen();
    ui->Label_Fewo_Saison_Jahr->setText(Saisonjahr_anzeigen(speicher_.fewo(), gitter));
    Gitter_schreiben(gitter);
}

void TFewo_Maske::Anredeboxen_fuellen() {
    for (std::size_t i = 0; i < listenfelder_.size(); ++i) {
        QComboBox* box = listenfelder_[i].box;
        // Keeps clear() and addItems() from emitting index-change signals while the box is
        // refilled.
        const QSignalBlocker sperre(box);
        box->clear();
        box->addItems(Fewo_Listenfelder()[i].titel ? Titel_Liste() : Anrede_Liste());
    }
}

void TFewo_Maske::Modus_setzen(bool eingabe) {
    // Leaving input mode drops an open cell edit without taking its text.
    if (!eingabe) Gitter_Editor_beenden(false);
    eingabe_ = eingabe;
    // Entering input mode hides the selection panel; leaving does not show it again.
    if (eingabe) ui->Panel_Fewo_ComboBox_DatRec_1->hide();
    ui->Panel_Fewo_Eingabe->setVisible(eingabe);
    ui->Panel_Fewo_Ausgabe->setVisible(!eingabe);
    for (const Listenfeld& l : listenfelder_) {
        l.box->setVisible(eingabe);
        l.label->setVisible(!eingabe);
    }

    const QColor grund = eingabe ? Eingabefeld_Filter::menueleisten_farbe() : Fensterfarben::Weiss;
    for (QLineEdit* e : textfelder_) {
        e->setReadOnly(!eingabe);
        Grundfarbe(e, grund);
        Eingabefeld_Filter::von(e)->leermarkierung_setzen(eingabe);
    }
    QTableWidget* gitter = ui->StringGrid_Preisgruppen;
    // In display mode NoEditTriggers makes the grid read-only.
    gitter->setEditTriggers(eingabe
                                ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                      QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                : QAbstractItemView::NoEditTriggers);
    Grundfarbe(gitter, grund);
    Grundfarbe(gitter->viewport(), grund);

    ui->SB_Fewo_Vorl_Speichern->setEnabled(eingabe);
    // Enabled only in input mode and only after a template was saved during this run.
    ui->SB_Fewo_Vorl_in_Fewo_Eintragen->setEnabled(eingabe && vorlage_gespeichert_);
}

// ------------------------------------------------------------------ buttons

void TFewo_Maske::Eingabe() {
    // Nothing changes when input is refused.
    if (!Fewo_Eingabe_erlaubt(ui->Label_Akt_Rec_FEWO->text(), ui->Label_Fewo_ID->text(), speicher_.fewo()))
        return;
    umgebung_.Eingabemodus_setzen(Maske::FEWO, true);
    // The snapshot is taken before any edit; Saisonjahre_bestaetigen compares against it, and
    // Saisonjahre_zuruecknehmen restores it.
    saison_vorher_ = std::make_unique<Fewo_Saison_Preise_Jahre_Array_Rec_Typ>(speicher_.fewo().PreisGruppe);
    Modus_setzen(true);
    ui->Edit_HausName->setFocus();
}

void TFewo_Maske::Speichern() {
    // Moving the focus also ends a grid cell being edited.
    ui->Edit_F_Vorname->setFocus();
    // Called as well, in case the focus move did not end the editor.
    Gitter_Editor_beenden(true);

    Haus_Fewo_DatenRec_Typ& fewo = speicher_.fewo();
    for (std::size_t i = 0; i < textfelder_.size(); ++i)
        Fewo_Textfelder()[i].schreiben(fewo, textfelder_[i]->text());
    for (std::size_t i = 0; i < listenfelder_.size(); ++i)
        Fewo_Listenfelder()[i].wert(fewo) = Listenposition_speichern(listenfelder_[i].box->currentIndex());
    // Only the shown year goes into its slot; other years were stored already whenever
    // Jahr_blaettern stepped away from them.
    Saisonjahr_speichern(fewo, Gitter_lesen());
    if (!Saisonjahre_bestaetigen()) {
        // The mask stays in input mode; the grid is redrawn from the working copy, which keeps any
        // moves already accepted for earlier slots.
        Saisonjahr_zeigen();
        return;
    }

    if (!speicher_.Satz_speichern(Art_Fewo)) {
        // The mask stays in input mode with everything the user typed.
        Speicherfehler_melden(speicher_, Art_Fewo);
        return;
    }
    // The snapshot is dropped only after a successful store, so a failed store can still be
    // cancelled back to it.
    Modus_setzen(false);
    saison_vorher_.reset();
    listen_.Fewo_Liste_neu();
    Fewo_anzeigen();
    // The input flag is cleared last, after the page shows the stored record.
    umgebung_.Eingabemodus_setzen(Maske::FEWO, false);
}

void TFewo_Maske::Abbruch() {
    // The editor text is dropped, and the season table is restored before Fewo_anzeigen, so the
    // shown year comes from the restored table.
    Gitter_Editor_beenden(false);
    Saisonjahre_zuruecknehmen();
    Fewo_anzeigen();
    Modus_setzen(false);
    umgebung_.Eingabemodus_setzen(Maske::FEWO, false);
}

void TFewo_Maske::Neuer_Datensatz() {
    speicher_.Arbeitskopie_leeren(Art_Fewo);
    Fewo_anzeigen();
}

void TFewo_Maske::Maske_leeren() {
    speicher_.Arbeitskopie_leeren(Art_Fewo);
    // Unlike Neuer_Datensatz, the grid is blanked as well, so a year without a slot does not keep
    // the old rows on screen.
    Gitter_schreiben(Preisgitter{});
    Fewo_anzeigen();
}

void TFewo_Maske::Satz_blaettern(bool vor) {
    const int recnr = speicher_.fewo().RecNrAkt;
    // Forward always reads the record Fewo_Satz_nachher gives; backward reads only when
    // Fewo_Satz_vorher yields a record, otherwise the current one is shown again.
    if (vor) {
        speicher_.Satz_lesen(Art_Fewo, Fewo_Satz_nachher(recnr));
    } else if (const auto vorher = Fewo_Satz_vorher(recnr)) {
        speicher_.Satz_lesen(Art_Fewo, *vorher);
    }
    Fewo_anzeigen();
}

void TFewo_Maske::Jahr_blaettern(int richtung) {
    // In display mode nothing is stored; only the shown year changes.
    if (eingabe_) {
        // The rows typed so far stay with their year in the working copy.
        Gitter_Editor_beenden(true);
        Saisonjahr_speichern(speicher_.fewo(), Gitter_lesen());
    }
    // Wraps around, e.g. slot 21 forward becomes slot 1.
    Jahr_Schritt(speicher_.fewo(), richtung);
    Saisonjahr_zeigen();
}

bool TFewo_Maske::Saisonjahre_bestaetigen() {
    // No snapshot means input mode was never entered, so there is nothing to check.
    if (!saison_vorher_) return true;
    Haus_Fewo_DatenRec_Typ& fewo = speicher_.fewo();
    for (const Saisonjahr_Befund& befund : Saisonjahre_pruefen(fewo, *saison_vorher_)) {
        const QString frage = Saisonjahr_Frage(befund);
        // Without a target slot the question is yes/no; No returns false and editing goes on.
        if (befund.ziel_slot == 0) {
            if (!Meldungen_aktuell().fragen(frage)) return false;
            continue;
        }
        switch (Meldungen_aktuell().fragen_mit_abbruch(frage)) {
            case Antwort::Ja:
                // The rows move to the target slot and the source slot gets its rows from the
                // snapshot back.
                Saisonzeilen_umtragen(fewo, *saison_vorher_, befund);
                break;
            case Antwort::Nein:
                // No stores the rows in the slot where they are.
                break;
            case Antwort::Abbrechen:
                // Cancel stops the remaining questions; moves already made for earlier slots stay
                // in the working copy.
                return false;
        }
    }
    return true;
}

void TFewo_Maske::Saisonjahre_zuruecknehmen() {
    if (!saison_vorher_) return;
    // Every year slot is restored, not just the shown one.
    speicher_.fewo().PreisGruppe = *saison_vorher_;
    saison_vorher_.reset();
}

// ------------------------------------------------------------------ selection list

void TFewo_Maske::Auswahl_oeffnen() {
    ui->Panel_Fewo_ComboBox_DatRec_1->show();
    ui->ComboBox_Fewo_DatRecAuswahl->setFocus();
}

void TFewo_Maske::Auswahl_uebernehmen() {
    // The callback can fire while the panel is hidden; then no record is loaded.
    if (ui->Panel_Fewo_ComboBox_DatRec_1->isHidden()) return;
    // The box position maps to a key through the same list Auswahl_fuellen filled the box from.
    speicher_.Fewo_laden_per_Schluessel(
        listen_.listen().Fewo_Key_an_Position(ui->ComboBox_Fewo_DatRecAuswahl->currentIndex()));
    ui->Panel_Fewo_ComboBox_DatRec_1->hide();
    Fewo_anzeigen();
}

// ------------------------------------------------------------------ season templates

void TFewo_Maske::Vorlage_speichern() {
    // The insert button stays visible for the rest of the run.
    ui->SB_Fewo_Vorl_in_Fewo_Eintragen->show();
    vorlage_gespeichert_ = true;
    Gitter_Editor_beenden(true);
    vorlagen_->Vorlage_setzen(Vorlage_aus_Preisgitter(Gitter_lesen()));
    vorlagen_->Oeffnen(false, umgebung_.Fensterposition());
    // Saving a template leaves input mode through Abbruch, so unsaved edits of the record are
    // discarded.
    Abbruch();
}

void TFewo_Maske::Vorlage_einfuegen() {
    Gitter_Editor_beenden(true);
    // When the dialog returns false the grid stays unchanged.
    if (!vorlagen_->Oeffnen(true, umgebung_.Fensterposition())) return;
    Preisgitter gitter = Gitter_lesen();
    // Only the grid texts change; the record gets them on saving or on a year step.
    Vorlage_in_Preisgitter(vorlagen_->Vorlage(), gitter);
    Gitter_schreiben(gitter);
}

// ------------------------------------------------------------------ price grid

void TFewo_Maske::Gitter_einrichten() {
    QTableWidget* gitter = ui->StringGrid_Preisgruppen;
    // 16 rows: header, 14 visible season rows, and row 15, which is hidden below.
    gitter->setRowCount(Preisgitter_Zeilen);
    gitter->setColumnCount(Preisgitter_Spalten);
    gitter->setRowHidden(Zeile_verborgen, true);
    gitter->setSelectionMode(QAbstractItemView::SingleSelection);
    gitter->setSelectionBehavior(QAbstractItemView::SelectItems);
    gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid and follows the tab order set in the constructor instead of moving
    // between cells.
    gitter->setTabKeyNavigation(false);
    gitter->setWordWrap(false);
    gitter->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gitter->verticalHeader()->setMinimumSectionSize(Zeilenhoehe);
    gitter->verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    gitter->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const auto breiten = Preisgitter_Spaltenbreiten();
    for (int c = 0; c < Preisgitter_Spalten; ++c) gitter->setColumnWidth(c, breiten[c]);

    QFont kopfschrift = gitter->font();
    kopfschrift.setBold(true);
    const QStringList kopf = Preisgitter_Kopf();
    for (int r = 0; r < Preisgitter_Zeilen; ++r) {
        for (int c = 0; c < Preisgitter_Spalten; ++c) {
            // Items are reused when they exist, since aktivieren runs this again; the texts of the
            // season rows are kept.
            QTableWidgetItem* zelle = gitter->item(r, c);
            if (!zelle) {
                zelle = new QTableWidgetItem;
                gitter->setItem(r, c, zelle);
            }
            zelle->setForeground(Fensterfarben::Gruen);
            if (r == 0) {
                zelle->setText(kopf.value(c));
                // Header cells lack ItemIsEditable, so no edit trigger opens them.
                zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                zelle->setFont(kopfschrift);
                zelle->setBackground(gitter->palette().button());
                zelle->setTextAlignment(Qt::AlignCenter);
            } else {
                zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
                // Columns 3 and 4, price and Delta, are aligned right.
                zelle->setTextAlignment(c >= 3 ? Qt::AlignRight | Qt::AlignVCenter
                                               : Qt::AlignLeft | Qt::AlignVCenter);
            }
        }
    }
    // Header row and the 14 visible season rows without scrolling.
    const int rahmen = 2 * gitter->frameWidth();
    gitter->setFixedSize(gitter->horizontalHeader()->length() + rahmen,
                         gitter->verticalHeader()->length() + rahmen);
}

Preisgitter TFewo_Maske::Gitter_lesen() const {
    // Cells without an item stay empty strings.
    Preisgitter gitter;
    for (int r = 0; r < Preisgitter_Zeilen; ++r)
        for (int c = 0; c < Preisgitter_Spalten; ++c)
            if (const QTableWidgetItem* zelle = ui->StringGrid_Preisgruppen->item(r, c))
                gitter[r][c] = zelle->text();
    return gitter;
}

void TFewo_Maske::Gitter_schreiben(const Preisgitter& gitter) {
    // Cells without an item are skipped.
    for (int r = 0; r < Preisgitter_Zeilen; ++r)
        for (int c = 0; c < Preisgitter_Spalten; ++c)
            if (QTableWidgetItem* zelle = ui->StringGrid_Preisgruppen->item(r, c))
                zelle->setText(gitter[r][c]);
}

void TFewo_Maske::Gitter_Editor_beenden(bool uebernehmen) {
    // True keeps the typed text in the cell (Speichern), false drops it (Abbruch).
    if (delegat_) delegat_->beenden(uebernehmen);
}

void TFewo_Maske::Gitter_Enter(int zeile, int spalte) {
    // Gitterzelle takes column first. Example: Enter at row 3, column 3 leads to row 4, column 0;
    // at row 14, column 3 it stays.
    const Gitterzelle nach = Preisgitter_Enter({spalte, zeile});
    ui->StringGrid_Preisgruppen->setCurrentCell(nach.zeile, nach.spalte);
}

// ------------------------------------------------------------------ keys and focus

bool TFewo_Maske::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == ui->StringGrid_Preisgruppen) {
        // In display mode Enter is left to the grid's default handling.
        if (eingabe_ && Ist_Enter(ereignis)) {
            Gitter_Enter(ui->StringGrid_Preisgruppen->currentRow(),
                         ui->StringGrid_Preisgruppen->currentColumn());
            return true;
        }
        // Other grid events pass on unchanged.
        return false;
    }
    if (eingabe_ && Ist_Enter(ereignis)) {
        auto* box = qobject_cast<QComboBox*>(objekt);
        // With the popup open, Enter is left to the box so it picks the entry.
        if (box && box->view()->isVisible()) return false;
        const QString naechstes = Fewo_naechstes_Feld(objekt->objectName());
        // When the next name has no widget in folge_, the focus stays, but Enter is still
        // consumed.
        if (QWidget* ziel = folge_.value(naechstes)) ziel->setFocus();
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace bw
