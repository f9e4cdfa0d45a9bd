/*
 * A tab page for one guest record and its bookings, working on the guest in the storage layer's
 * working copy. Display mode shows one of the 30 bookings, picked by buchung_. Input mode opens
 * the fields; entering a field queues a proposal such as the rent, discount, spa tax, payments or
 * due dates, leaving it normalizes the text, and Enter moves to the field that Gast_naechstes_Feld
 * names. Speichern writes the texts back, asks about overlapping bookings, stores and protocols
 * the record, then returns to display mode. The computation panel is filled from Saisonberechnung,
 * and eingabe_, betreten_ and zu_vorgaben_ are shared by the focus handlers and the proposals.
 */
#include "bookings/ui/gast_maske.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "apartments/fewo_maske_logik.h"
#include "bookings/buchungsbetraege.h"
#include "bookings/saisonberechnung.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "platform/ui/qt_drucker.h"
#include "printing/karteikarte.h"
#include "protocol/protokoll_schreiber.h"
#include "schale/auswahltexte.h"
#include "spatax/kurtaxe.h"
#include "spatax/ui/kurbeitragsrechner.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "text/anreden.h"
#include "text/datum.h"
#include "text/ui/auswahlbox.h"
#include "text/ui/auswahlliste.h"
#include "text/ui/eingabefeld_filter.h"
#include "text/ui/enter_taste.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/steuerelement.h"
#include "text/ui/tastenkuerzel.h"
#include "text/zahlen.h"
#include "ui_gast_maske.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Key filter and input limit of a field kind.
void Filter_anbringen(QLineEdit* feld, Gast_Feldart art) {
    // Each kind gets an Eingabefeld_Filter with its own key set; all kinds but Text also get a
    // length limit: 10 characters for dates, 16 for amounts, percentages and payments, 3 for
    // counts.
    switch (art) {
        case Gast_Feldart::Text:
            new Eingabefeld_Filter(feld, u'T');
            break;
        case Gast_Feldart::Datum:
            (new Eingabefeld_Filter(feld, QChar(), EingabeArt_MengenTyp::E_Datum))->grenze_setzen(10);
            break;
        case Gast_Feldart::Betrag:
        case Gast_Feldart::Prozent:
            (new Eingabefeld_Filter(feld, QChar(), EingabeArt_MengenTyp::RZ_Plus))->grenze_setzen(16);
            break;
        case Gast_Feldart::Zahlung:
            (new Eingabefeld_Filter(feld, QChar(), EingabeArt_MengenTyp::RZ))->grenze_setzen(16);
            break;
        case Gast_Feldart::Anzahl:
            (new Eingabefeld_Filter(feld, QChar(), EingabeArt_MengenTyp::NZ))->grenze_setzen(3);
            break;
    }
}

// The static cast is only valid for focus events, so callers pass only FocusIn and FocusOut.
// Leaving out popup and window changes keeps a field's drop-down or a question box from running a
// proposal or normalization a second time.
bool Feld_verlassen_zaehlt(const QEvent* ereignis) {
    // Its own drop-down, a dialog or another window do not count as leaving a field.
    const Qt::FocusReason grund = static_cast<const QFocusEvent*>(ereignis)->reason();
    return grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason;
}

}  // namespace

// The order matters: setupUi creates the children that the lookups by name need, and the closing
// three calls start the mask in display mode with the current guest's last booking.
TGast_Maske::TGast_Maske(Speicher& speicher, Listen_Dienst& listen, Maskenumgebung& umgebung,
                         Saisonberechnung& berechnung, TForm3* rechner, QWidget* eltern)
    : QWidget(eltern),
      speicher_(speicher),
      listen_(listen),
      umgebung_(umgebung),
      berechnung_(berechnung),
      rechner_(rechner),
      ui(std::make_unique<Ui::TGast_Maske>()),
      protokoll_(std::make_unique<Protokoll_Schreiber>()) {
    ui->setupUi(this);

    // felder_ maps each object name to its field for Feld() and for the normalization loop in
    // Speichern.
    for (const Gast_Feld& f : Gast_Felder()) {
        QLineEdit* feld = Kind<QLineEdit>(this, f.name);
        felder_.insert(f.name, feld);
        Filter_anbringen(feld, f.art);
    }
    // The remark field already has a filter from the loop above; here it is told to show its
    // remaining length in Label_Restlaenge_Bemerkung.
    Eingabefeld_Filter::von(ui->Edit_Kurzbemerkung)->restlaenge_anzeigen(ui->Label_Restlaenge_Bemerkung);
    ui->Ed_Key_ID->setReadOnly(true);
    ui->Edit_K_Summe_Miete->setReadOnly(true);
    Grundfarbe(ui->Edit_K_Summe_Miete, Fensterfarben::Feldgrund);
    Schriftfarbe(ui->Edit_K_Summe_Miete, Fensterfarben::Feldtext);

    anredeboxen_ = {ui->ComboBox_Anr_K, ui->CB_Anr_Anschr_K, ui->ComboBox_Titel_K};
    anredelabels_ = {ui->Label_Anr_K, ui->Label_Anr_Adr_K, ui->Label_Titel_K};
    // Modus_setzen swaps each combo box for its label, so every label gets the height of its box.
    for (std::size_t i = 0; i < anredeboxen_.size(); ++i)
        anredelabels_[i]->setMinimumHeight(anredeboxen_[i]->sizeHint().height());
    for (QLabel* l : {ui->Label_K_Haus, ui->Label_K_Fewo})
        l->setMinimumHeight(ui->ComboBox_Kundendaten_Fewos->sizeHint().height());

    // Enter walks through the fields in input order; Tab follows the same way.
    const Gast_Folgezustand alle{true, true, u"1"_s};
    QWidget* vorher = nullptr;
    // Installing this object as event filter on every widget in the input order is what lets
    // eventFilter see their focus changes and Enter keys.
    for (const QString& name : Gast_Folgefelder()) {
        auto* w = Kind<QWidget>(this, name);
        folge_.insert(name, w);
        w->installEventFilter(this);
    }
    // The Tab chain starts at the apartment box and follows Gast_naechstes_Feld until it returns
    // an empty name. The state used has both free fields enabled, so the chain reaches them too.
    // With fields A, B, C the loop calls setTabOrder(A, B), then setTabOrder(B, C).
    for (QString name = u"ComboBox_Kundendaten_Fewos"_s; !name.isEmpty();
         name = Gast_naechstes_Feld(name, alle)) {
        if (vorher) setTabOrder(vorher, folge_.value(name));
        vorher = folge_.value(name);
    }

    // Confirming the guest list in its panel calls Auswahl_uebernehmen.
    new Auswahlliste(ui->ComboBox_Gastausgabe, ui->Panel_ComboBox_Gastausgabe,
                     [this] { Auswahl_uebernehmen(); });

    connect(ui->SB_Gast_EingModus, &QToolButton::clicked, this, &TGast_Maske::Eingabe);
    connect(ui->SB_Gast_Speichern, &QToolButton::clicked, this, &TGast_Maske::Speichern);
    // Ctrl+S triggers the same save button.
    Strg_S_fuer_Speichern(ui->SB_Gast_Speichern);
    connect(ui->SB_Gast_Abbruch, &QToolButton::clicked, this, &TGast_Maske::Abbruch);
    connect(ui->SB_Gast_NewRecord, &QToolButton::clicked, this, &TGast_Maske::Neuer_Datensatz);
    connect(ui->SB_Gast_Rec_Anfang, &QToolButton::clicked, this, [this] { Satz_lesen_und_zeigen(1); });
    connect(ui->SB_Gast_Rec_Ende, &QToolButton::clicked, this, &TGast_Maske::Letzter_Satz);
    connect(ui->SB_Gast_Rec_Minus, &QToolButton::clicked, this, [this] { Satz_blaettern(false); });
    connect(ui->SB_Gast_Rec_Plus, &QToolButton::clicked, this, [this] { Satz_blaettern(true); });
    connect(ui->SB_Gast_Ausgabe, &QToolButton::clicked, this, &TGast_Maske::Auswahl_oeffnen);
    connect(ui->SB_Gast_Chronik_Back, &QToolButton::clicked, this, [this] { Chronik_gehen(false); });
    connect(ui->SB_Gast_Chronik_Vor, &QToolButton::clicked, this, [this] { Chronik_gehen(true); });
    connect(ui->SB_Gastmaske_Blank, &QToolButton::clicked, this, &TGast_Maske::Maske_aus);
    connect(ui->SB_Gastmaske_Not_Blank, &QToolButton::clicked, this, &TGast_Maske::Maske_ein);
    connect(ui->SB_K_Buchung_down, &QToolButton::clicked, this, [this] { Buchung_blaettern(-1); });
    connect(ui->SB_K_Buchung_up, &QToolButton::clicked, this, [this] { Buchung_blaettern(+1); });
    connect(ui->SB_Gast_Berechnungen_neu, &QToolButton::clicked, this,
            &TGast_Maske::SB_Gast_Berechnungen_neuClick);
    connect(ui->SB_Gast_Berechnungen_Del, &QToolButton::clicked, this,
            &TGast_Maske::SB_Gast_Berechnungen_DelClick);
    connect(ui->SB_Kurt_Rechner, &QToolButton::clicked, this, &TGast_Maske::SB_Kurt_RechnerClick);
    connect(ui->SB_Gast_Karteiblatt, &QToolButton::clicked, this, &TGast_Maske::SB_Gast_KarteiblattClick);
    connect(ui->CB_keine_Mails, &QCheckBox::toggled, this, &TGast_Maske::Mailfarbe);
    // The apartment chosen for a booking becomes the current apartment (invoice-number template).
    connect(ui->ComboBox_Kundendaten_Fewos, &QComboBox::currentIndexChanged, this, [this](int position) {
        // Position 0 means no apartment. The check on input mode keeps the refills that
        // Boxen_fuellen does in display mode from loading apartments.
        if (eingabe_ && position > 0)
            speicher_.Fewo_laden_per_Schluessel(listen_.listen().Fewo_Key_an_Position(position));
    });
    // A changed list refills all boxes, which keeps their positions in line with the list service.
    connect(&listen_, &Listen_Dienst::geaendert, this, &TGast_Maske::Boxen_fuellen);

    Boxen_fuellen();
    Modus_setzen(false);
    Gast_anzeigen(0);
}

TGast_Maske::~TGast_Maske() = default;

// ------------------------------------------------------------------ tab page

void TGast_Maske::aktivieren() {
    // Unsaved input outlives an activation, e.g. the one that follows closing the calculator.
    if (umgebung_.Eingabemodus(Maske::GAST)) return;
    // With no unsaved input, the mask drops back to display mode and shows the guest's last
    // booking.
    Modus_setzen(false);
    Gast_anzeigen(0);
}

void TGast_Maske::angezeigt() {
    // In input mode a refill or redisplay would overwrite the typed text, so nothing happens.
    if (eingabe_) return;
    Boxen_fuellen();
    Gast_anzeigen(0);
}

// The click goes through the connected slot, so it takes the same path as the button.
void TGast_Maske::speichern_druecken() { ui->SB_Gast_Speichern->click(); }

void TGast_Maske::anzeigemodus() {
    // Typed text is dropped by showing the working copy again. Unlike Abbruch, the environment's
    // input-mode flag is left as it is.
    if (!eingabe_) return;
    Modus_setzen(false);
    Gast_anzeigen(0);
}

void TGast_Maske::Uhr_zeigen(const QString& datum, const QString& zeit) {
    ui->Label_K_Akt_Datum->setText(datum);
    ui->Label_K_Akt_Zeit->setText(zeit);
}

void TGast_Maske::Boxen_fuellen() {
    const Listen& listen = listen_.listen();
    // A booking being edited keeps the apartment chosen for it.
    const qint32 key = eingabe_ ? listen.Fewo_Key_an_Position(ui->ComboBox_Kundendaten_Fewos->currentIndex())
                                : speicher_.Akt_geladen_Fewo.Key;
    // In input mode a key of 0 keeps position 0, "nothing chosen", so the refill does not select
    // an apartment.
    Auswahlbox_fuellen(ui->ComboBox_Kundendaten_Fewos, Fewo_Auswahl_Texte(listen.Fewo_Liste()),
                       key == 0 && eingabe_ ? 0 : listen.Fewo_Position_von_Key(key));
    Auswahlbox_fuellen(ui->ComboBox_Gastausgabe, Gast_Auswahl_Texte(listen.Gast_Liste()), 0);
    const QStringList listen_texte[] = {Anrede_Liste(), BriefAnrede_Liste(), Titel_Liste()};
    for (std::size_t i = 0; i < anredeboxen_.size(); ++i) {
        // A salutation box is refilled only when its item count differs from its list; a refill
        // keeps the current index.
        if (anredeboxen_[i]->count() == listen_texte[i].size()) continue;
        const int index = anredeboxen_[i]->currentIndex();
        Auswahlbox_fuellen(anredeboxen_[i], listen_texte[i], index);
    }
}

// ------------------------------------------------------------------ showing

void TGast_Maske::Gast_anzeigen(int buchung) {
    KundenDaten_Typ& gast = speicher_.gast();
    // Record number 0 means no record is read, so the working copy is cleared to a blank guest
    // first.
    if (gast.RecNr_Akt == 0) speicher_.Arbeitskopie_leeren(Art_Gast);
    // Every caller in this file passes 0, so the booking shown is always the one
    // Letzte_Buchung_bestimmen returns.
    if (buchung <= 0) buchung = speicher_.Letzte_Buchung_bestimmen();

    ui->Label_Akt_Rec_Gast->setText(QString::number(gast.RecNr_Akt));
    ui->Ed_Key_ID->setText(QString::number(gast.Gast__Key));
    ui->Label_Datensatz_K_Creat->setText(Gast_Zeitstempel_Text(gast.Erzeugung));
    ui->Label_Datensatz_K_Store->setText(Gast_Zeitstempel_Text(gast.Aenderung));

    const quint8 werte[] = {gast.Adr.Anrede, gast.Adr.BriefAnrede, gast.Adr.Titel};
    const QString texte[] = {Anrede_Text(gast.Adr.Anrede), BriefAnrede_Text(gast.Adr.BriefAnrede),
                             Titel_Text(gast.Adr.Titel)};
    // In each mode only one of the two is visible: the box in input mode, the label in display
    // mode.
    for (std::size_t i = 0; i < anredeboxen_.size(); ++i) {
        anredeboxen_[i]->setCurrentIndex(Listenposition_anzeigen(werte[i], anredeboxen_[i]->count()));
        anredelabels_[i]->setText(texte[i]);
    }
    ui->CB_keine_Mails->setChecked(gast.Adr.Mail_unerw);

    const Gast_ZusatzFeld_Typ& zusatz = speicher_.system().Gast_ZusatzFeld;
    ui->Label_K_FreeFeld_1->setText(zusatz.Name_1.text());
    ui->Label_K_FreeFeld_2->setText(zusatz.Name_2.text());
    // The free fields are enabled by the system settings. Folgezustand reads these states, so
    // disabled free fields take part in the Enter order that way.
    for (QWidget* w :
         {static_cast<QWidget*>(ui->Label_K_FreeFeld_1), static_cast<QWidget*>(ui->Edit_K_FreeFeld_1)})
        w->setEnabled(zusatz.Zulassen_1);
    for (QWidget* w :
         {static_cast<QWidget*>(ui->Label_K_FreeFeld_2), static_cast<QWidget*>(ui->Edit_K_FreeFeld_2)})
        w->setEnabled(zusatz.Zulassen_2);

    Buchung_anzeigen(buchung);
    Mailfarbe();
    update();
}

void TGast_Maske::Buchung_anzeigen(int b) {
    // buchung_ is set first because every later action on the mask (save, card, recompute, paging)
    // uses it as the booking index.
    buchung_ = b;
    const KundenDaten_Typ& gast = speicher_.gast();
    const Mietzeit_Typ& buchung = Buchung(gast, b);

    QComboBox* status = ui->ComboBox_Gast_Buchungsart;
    // The status list is refilled on each display. The placeholder shows Status_ungueltig()
    // whenever the combo ends up with no current item.
    Auswahlbox_fuellen(status, Status_Liste(), 0);
    status->setPlaceholderText(Status_ungueltig());
    status->setCurrentIndex(Status_Listenposition(buchung.BStatus));

    Fewo_Beschriftung fewo = Fewo_Beschriftung_Text(0, {}, {});
    if (buchung.Fewo != 0) {
        // This call changes the storage layer's current apartment as a side effect. If the key is
        // still different after loading, the load failed and the labels say the apartment is
        // unknown.
        if (speicher_.fewo().FeWo_Key != buchung.Fewo) speicher_.Fewo_laden_per_Schluessel(buchung.Fewo);
        const Haus_Fewo_DatenRec_Typ& geladen = speicher_.fewo();
        fewo = geladen.FeWo_Key == buchung.Fewo
                   ? Fewo_Beschriftung_Text(buchung.Fewo, geladen.Fewo.HausName.text(),
                                            geladen.Fewo.FewoName.text())
                   : Fewo_Beschriftung_unbekannt(buchung.Fewo);
    }
    ui->Label_K_Haus->setText(fewo.haus);
    ui->Label_K_Fewo->setText(fewo.fewo);

    const QMap<QString, QString> texte = Gast_Anzeigetexte(gast, b, speicher_.system().MwSt);
    // Each key is an object name: a line edit with that name gets the text through
    // Feldtext_setzen, and otherwise it has to be a label.
    for (auto it = texte.begin(); it != texte.end(); ++it) {
        if (auto* feld = findChild<QLineEdit*>(it.key()))
            Feldtext_setzen(feld, it.value());
        else
            Kind<QLabel>(this, it.key())->setText(it.value());
    }
    ui->Label_Akt_Rec_Gast->setText(QString::number(gast.RecNr_Akt));
    // Label_Plus follows the computation stored with the booking.
    ui->Label_Plus->setVisible(Plus_sichtbar(Gespeicherte_Berechnung(buchung)));
    Pruefungen_zeigen(buchung);
    Karteiknopf_setzen();
}

QMap<QString, QString> TGast_Maske::Anzeigetexte() const {
    QMap<QString, QString> texte;
    // The map is a snapshot of the screen for the index card. Hidden labels give an empty text, so
    // the card shows only what is visible. If a label and a line edit share a name, the label's
    // entry wins because it is written last.
    for (const QLineEdit* feld : findChildren<QLineEdit*>())
        if (!feld->objectName().isEmpty()) texte[feld->objectName()] = feld->text();
    for (const QLabel* label : findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            texte[label->objectName()] = label->isHidden() ? QString() : label->text();
    return texte;
}

// A card needs a guest read from the file; a blank mask has nothing to print.
void TGast_Maske::Karteiknopf_setzen() {
    // The card button is also disabled while the card feature is not allowed in the system
    // settings.
    ui->SB_Gast_Karteiblatt->setEnabled(speicher_.system().Karteik_erlaubt && !eingabe_ &&
                                        speicher_.gast().RecNr_Akt != 0);
}

void TGast_Maske::SB_Gast_KarteiblattClick() {
    if (speicher_.gast().RecNr_Akt == 0) return;
    const Haus_Fewo_DatenRec_Typ& fewo = speicher_.fewo();
    // House and apartment names go on the card only when the booking index is in 1..30 and the
    // loaded apartment is the one that booking refers to; otherwise they stay empty.
    const bool passt = buchung_ >= 1 && buchung_ <= 30 && fewo.FeWo_Key != 0 &&
                       fewo.FeWo_Key == Buchung(speicher_.gast(), buchung_).Fewo;
    // The colour that Pruefungen_zeigen gave the control sum is read back, so the card can mark a
    // payment plan that does not add up.
    const bool rot_summe =
        ui->Label_KontrSumme_A->palette().color(QPalette::WindowText) == Fensterfarben::Rot;
    const Karteikarte_Texte karte =
        Karteikarte_bilden(speicher_.gast(), buchung_, passt ? fewo.Fewo.HausName.text() : QString(),
                           passt ? fewo.Fewo.FewoName.text() : QString(), Anzeigetexte(), rot_summe);
    Drucken_mit_Vorschau(this, [&karte] { Karteikarte_drucken(karte); });
}

void TGast_Maske::Berechnung_zeigen(const Berechnungsanzeige& anzeige) {
    // Every key has to name a label on this mask.
    for (auto it = anzeige.begin(); it != anzeige.end(); ++it)
        Kind<QLabel>(this, it.key())->setText(it.value());
    // A fresh computation is not yet compared with the booking's amounts.
    if (!anzeige.contains(u"Label_Plus"_s)) ui->Label_Plus->setText(Plus_Beschriftung(true));
    // A map that does include Label_Plus keeps the text it brings.
    ui->Label_Plus->setVisible(Plus_sichtbar(anzeige));
}

Berechnungsanzeige TGast_Maske::Berechnung_lesen() const {
    Berechnungsanzeige anzeige;
    // This is the inverse of Berechnung_zeigen over the panel's fixed labels. Speichern uses it to
    // store the panel with the booking.
    for (const QString& name : Berechnungs_Labels()) anzeige[name] = Kind<QLabel>(this, name)->text();
    return anzeige;
}

void TGast_Maske::Pruefungen_zeigen(const Mietzeit_Typ& buchung) {
    const Kostenpruefung kosten = Kostenaufteilung_pruefen(buchung);
    ui->Label_FehlerKostenAufteilung->setText(kosten.text);
    ui->Label_Fehler->setVisible(kosten.fehler);

    // The payment plan is checked against the total-cost text as shown, not against a stored
    // amount. The plan's sum is green when it matches and red otherwise, and the difference is
    // always red.
    const Zahlplanpruefung plan = Zahlungsplan_pruefen(buchung, ui->Edit_K_Gesamtkosten->text());
    ui->Label_KontrSumme_A->setText(plan.summe);
    Schriftfarbe(ui->Label_KontrSumme_A, plan.stimmt ? Fensterfarben::Gruen : Fensterfarben::Rot);
    Schriftfarbe(ui->Label_KontrSumme_B, Fensterfarben::Rot);
    ui->Label_KontrSumme_B->setText(plan.differenz);
}

void TGast_Maske::Mailfarbe() {
    // A ticked box greys out the mail address to show that no mails are wanted.
    Schriftfarbe(ui->Edit_K_Mail,
                 ui->CB_keine_Mails->isChecked() ? Fensterfarben::Gesperrt : Fensterfarben::Feldtext);
}

void TGast_Maske::Naechte_zeigen() {
    ui->Label_Anz_Naechte->setText(Naechte_Text(ui->Edit_K_An_Reise->text(), ui->Edit_K_Ab_Reise->text()));
}

void TGast_Maske::Chronikknoepfe() {
    ui->SB_Gast_Chronik_Vor->setEnabled(chronik_.vor_moeglich());
    ui->SB_Gast_Chronik_Back->setEnabled(chronik_.zurueck_moeglich());
}

void TGast_Maske::Modus_setzen(bool eingabe) {
    // Set first, because Karteiknopf_setzen at the end reads eingabe_.
    eingabe_ = eingabe;
    // The guest selection panel is hidden in input mode; leaving input mode does not bring it
    // back.
    if (eingabe) ui->Panel_ComboBox_Gastausgabe->hide();
    for (const Gast_Feld& f : Gast_Felder()) {
        QLineEdit* feld = Feld(f.name);
        feld->setReadOnly(!eingabe);
        Grundfarbe(feld, eingabe ? Eingabefeld_Filter::menueleisten_farbe() : Fensterfarben::Feldgrund);
        const bool immer_rot =
            f.name == u"Edit_K_GesMiete_incl_Rabatt"_s || f.name == u"Edit_K_Gesamtkosten"_s;
        // In display mode only the rent incl. discount and the total cost stay red.
        Schriftfarbe(feld, eingabe || immer_rot ? Fensterfarben::Rot : Fensterfarben::Feldtext);
        // Only text fields mark themselves empty, and only in input mode.
        if (f.art == Gast_Feldart::Text) Eingabefeld_Filter::von(feld)->leermarkierung_setzen(eingabe);
    }
    ui->ComboBox_Gast_Buchungsart->setEnabled(eingabe);
    for (std::size_t i = 0; i < anredeboxen_.size(); ++i) {
        anredeboxen_[i]->setVisible(eingabe);
        anredelabels_[i]->setVisible(!eingabe);
    }
    ui->ComboBox_Kundendaten_Fewos->setVisible(eingabe);
    ui->Label_K_Haus->setVisible(!eingabe);
    ui->Label_K_Fewo->setVisible(!eingabe);
    ui->CB_keine_Mails->setEnabled(eingabe);
    ui->Panel_Gast_Button_DatenEingabe->setVisible(eingabe);
    ui->Panel_Gast_Button_Ein_Ausgabe->setVisible(!eingabe);
    // Navigation is off in input mode, so unsaved input cannot be replaced by another record or
    // booking.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->SB_Gast_Rec_Anfang, ui->SB_Gast_Rec_Ende, ui->SB_Gast_Rec_Minus, ui->SB_Gast_Rec_Plus,
             ui->SB_Gastmaske_Blank, ui->SB_Gastmaske_Not_Blank, ui->Label_Gast_Chronik,
             ui->Panel_Gast_Karteikarte, ui->SB_K_Buchung_down, ui->SB_K_Buchung_up})
        w->setEnabled(!eingabe);
    ui->SB_Gast_Berechnungen_neu->setEnabled(eingabe);
    ui->SB_Gast_Berechnungen_Del->setEnabled(eingabe);
    Karteiknopf_setzen();
    Mailfarbe();
    Chronikknoepfe();
}

// ------------------------------------------------------------------ buttons

void TGast_Maske::Eingabe() {
    // A repeated click in input mode does nothing; otherwise Gast_Eingabe_erlaubt decides from the
    // shown record number, the key text and the guest.
    if (eingabe_ ||
        !Gast_Eingabe_erlaubt(ui->Label_Akt_Rec_Gast->text(), ui->Ed_Key_ID->text(), speicher_.gast()))
        return;
    // The state before editing is kept, so that after a save the protocol line can compare it with
    // the saved record.
    protokoll_->Protokoll_Vorzustand_sichern(speicher_.gast());
    umgebung_.Eingabemodus_setzen(Maske::GAST, true);
    Modus_setzen(true);
    const qint32 key = Buchung(speicher_.gast(), buchung_).Fewo;
    const int position = key == 0 ? 0 : listen_.listen().Fewo_Position_von_Key(key);
    // The index is set only after Modus_setzen(true), so the currentIndexChanged handler, which
    // checks eingabe_, loads the booking's apartment. A booking without an apartment selects
    // position 0.
    ui->ComboBox_Kundendaten_Fewos->setCurrentIndex(position);
    ui->ComboBox_Kundendaten_Fewos->setFocus();
}

void TGast_Maske::Speichern() {
    if (!eingabe_) return;
    // Moving the focus first triggers FocusOut of the field being edited, so its normalization and
    // the discount back calculation happen. The proposal queued by entering this field runs only
    // after Speichern returns, and is skipped if input mode was left by then.
    ui->Edit_K_GesMiete_incl_Rabatt->setFocus();
    for (QLineEdit* feld : felder_) Feld_normieren(feld);

    KundenDaten_Typ& gast = speicher_.gast();
    // A full copy of the working copy, restored whenever the save is declined or fails.
    const auto vorher = std::make_unique<KundenDaten_Typ>(gast);
    const int b = buchung_;
    // Every field text is written into booking b of the working copy; after that come the panel,
    // status, apartment and salutations, which are not plain field texts.
    for (const Gast_Feld& f : Gast_Felder()) f.schreiben(gast, b, Feld(f.name)->text());
    gast.Adr.Mail_unerw = ui->CB_keine_Mails->isChecked();
    Mietzeit_Typ& buchung = Buchung(gast, b);
    Berechnung_speichern(buchung, Berechnung_lesen());
    buchung.BStatus = Status_Code(ui->ComboBox_Gast_Buchungsart->currentIndex());
    buchung.Fewo = Fewo_Key_speichern(ui->ComboBox_Kundendaten_Fewos->currentIndex(),
                                      [this](int p) { return listen_.listen().Fewo_Key_an_Position(p); });
    gast.Adr.Anrede = Listenposition_speichern(ui->ComboBox_Anr_K->currentIndex());
    gast.Adr.BriefAnrede = Listenposition_speichern(ui->CB_Anr_Anschr_K->currentIndex());
    gast.Adr.Titel = Listenposition_speichern(ui->ComboBox_Titel_K->currentIndex());

    // A booking that takes nights already let in the same apartment is saved only when confirmed;
    // No keeps input mode with the input, the working copy as before.
    const Listen& belegt = listen_.listen();
    // The edited booking is put in the shape of the occupancy list so it can be compared with the
    // other bookings.
    const Belegung_Typ neu{gast.RecNr_Akt, gast.Gast__Key,  static_cast<quint8>(b), 0,
                           buchung.Fewo,   buchung.Anreise, buchung.ABreise,        buchung.BStatus};
    if (const auto andere = Ueberschneidende_Buchung(neu, belegt.Belegungsliste());
        andere && !Ja_Nein_Frage(Doppelbuchung_Frage(*andere, belegt.Gast_Liste()))) {
        // A No restores the working copy; the mask stays in input mode with everything typed.
        gast = *vorher;
        return;
    }

    // The record as the protocol compares it: before a new record receives its number and key.
    const auto nachher = std::make_unique<KundenDaten_Typ>(gast);
    // Satz_speichern can change gast, for instance by giving a new record its number and key,
    // which is why nachher was copied before.
    if (!speicher_.Satz_speichern(Art_Gast)) {
        // The mask stays in input mode with everything the user typed; the working copy is
        // the one from before, as if nothing had been saved.
        gast = *vorher;
        Speicherfehler_melden(speicher_, Art_Gast);
        return;
    }
    // Only a change that reached the guest file is protocolled.
    const Listen& listen = listen_.listen();
    protokoll_->Protokoll_Zeile_anhaengen(
        *nachher, [&listen](qint32 key) { return listen.Fewo_FewoName_von_Key(key); },
        speicher_.system().DateiName_Array.AktIndex);

    umgebung_.Eingabemodus_setzen(Maske::GAST, false);
    Modus_setzen(false);
    // The guest list is rebuilt so the selection list and overlap checks include the saved record;
    // then the mask shows its last booking and the record goes into the history.
    listen_.Gast_Liste_neu();
    Gast_anzeigen(0);
    chronik_.hinzufuegen(speicher_.gast().RecNr_Akt);
    Chronikknoepfe();
}

void TGast_Maske::Abbruch() {
    // The typed text is dropped; the working copy was not changed, so showing it again restores
    // the mask.
    umgebung_.Eingabemodus_setzen(Maske::GAST, false);
    Modus_setzen(false);
    Gast_anzeigen(0);
}

void TGast_Maske::Neuer_Datensatz() {
    speicher_.Arbeitskopie_leeren(Art_Gast);
    Gast_anzeigen(0);
    // In display mode the combo's index-change handler does nothing, so this only resets the box.
    ui->ComboBox_Kundendaten_Fewos->setCurrentIndex(0);
}

void TGast_Maske::Satz_lesen_und_zeigen(int n) {
    // A number that cannot be read leaves a blank mask.
    if (!speicher_.Satz_lesen(Art_Gast, n)) speicher_.Arbeitskopie_leeren(Art_Gast);
    Gast_anzeigen(0);
}

void TGast_Maske::Satz_blaettern(bool vor) {
    const int n = speicher_.gast().RecNr_Akt;
    // Paging forward has no upper bound: reading past the last record fails and blanks the mask.
    // Paging back stops at record 1, so from record 1 nothing happens.
    if (vor) {
        Satz_lesen_und_zeigen(n + 1);
    } else if (n - 1 >= 1) {
        Satz_lesen_und_zeigen(n - 1);
    }
}

void TGast_Maske::Letzter_Satz() {
    // If the last record cannot be read, the mask is left blank.
    if (!speicher_.Letzten_Satz_lesen(Art_Gast)) speicher_.Arbeitskopie_leeren(Art_Gast);
    Gast_anzeigen(0);
}

void TGast_Maske::Chronik_gehen(bool vor) {
    // The history is only walked in display mode; the buttons are updated after each step.
    if (eingabe_) return;
    const std::optional<int> satz = vor ? chronik_.vor() : chronik_.zurueck();
    if (satz) Satz_lesen_und_zeigen(*satz);
    Chronikknoepfe();
}

void TGast_Maske::Maske_aus() {
    // Blanking a blank mask keeps the number remembered before, so Maske_ein brings back the last
    // record that was really shown.
    if (speicher_.gast().RecNr_Akt != 0) ausgeschaltet_ = speicher_.gast().RecNr_Akt;
    speicher_.Arbeitskopie_leeren(Art_Gast);
    Gast_anzeigen(0);
}

void TGast_Maske::Maske_ein() {
    // Maske_ein works once per blanking, because the remembered number is reset after reading.
    if (ausgeschaltet_ == 0) return;
    Satz_lesen_und_zeigen(ausgeschaltet_);
    ausgeschaltet_ = 0;
}

void TGast_Maske::Buchung_blaettern(int richtung) {
    const int b = buchung_ + richtung;
    // The booking index stays in 1..30: from booking 30 the up button does nothing, and from 1 the
    // down button does nothing.
    if (eingabe_ || b < 1 || b > 30) return;
    Buchung_anzeigen(b);
}

void TGast_Maske::SB_Gast_Berechnungen_neuClick() {
    // The apartment is given as its position in the combo box, and the dates as typed.
    const Neuberechnung neu =
        berechnung_.Neu_berechnen(buchung_, ui->ComboBox_Kundendaten_Fewos->currentIndex(),
                                  ui->Edit_K_An_Reise->text(), ui->Edit_K_Ab_Reise->text());
    // If nothing was computed, the fields and the panel stay as they are.
    if (!neu.berechnet) return;
    // The completed date texts replace the typed short forms before the nights are shown.
    ui->Edit_K_An_Reise->setText(neu.anreise);
    ui->Edit_K_Ab_Reise->setText(neu.abreise);
    Naechte_zeigen();
    Berechnung_zeigen(neu.anzeige);
}

void TGast_Maske::SB_Gast_Berechnungen_DelClick() { Berechnung_zeigen(berechnung_.Berechnung_loeschen()); }

void TGast_Maske::SB_Kurt_RechnerClick() {
    // Reset here so that only this click's steps can set it, both in Kurtabelle_pruefen and in
    // Kurbeitrag_rechnen.
    zu_vorgaben_ = false;
    if (eingabe_) {
        // Setting the focus queues a deferred proposal through Feld_betreten.
        ui->Edit_K_Kurtaxe->setFocus();
        ++betreten_;  // the proposal runs here, not deferred
        Vorschlagen(ui->Edit_K_Kurtaxe);
    }
    // If the user was sent to the settings, no second calculator opens.
    if (zu_vorgaben_) return;
    // Once more for a look at the computation; this result is not taken over.
    QString ergebnis;
    Kurbeitrag_rechnen(ergebnis);
}

bool TGast_Maske::Kurtabelle_pruefen() {
    // Without a calculator there is nothing to check.
    if (!rechner_) return true;
    const QList<int> fehlen = Kurjahre_ohne_Tabelle(speicher_.system().Kurtaxe, ui->Edit_K_An_Reise->text(),
                                                    ui->Edit_K_Ab_Reise->text());
    // Missing tables stop the proposal only when the user agrees to open the settings; No goes on
    // without them.
    if (fehlen.isEmpty() || !Ja_Nein_Frage(Frage_Kurjahre_fehlen(fehlen))) return true;
    zu_vorgaben_ = true;
    umgebung_.Vorgaben_zeigen();
    return false;
}

// ------------------------------------------------------------------ selection list

void TGast_Maske::Auswahl_oeffnen() {
    // The list cannot be opened in input mode, where picking a guest would replace the typed
    // input.
    if (eingabe_) return;
    ui->Panel_ComboBox_Gastausgabe->show();
    ui->ComboBox_Gastausgabe->setFocus();
}

void TGast_Maske::Auswahl_uebernehmen() {
    // The panel state keeps a second confirmation from reading the record again.
    if (ui->Panel_ComboBox_Gastausgabe->isHidden()) return;
    ui->Panel_ComboBox_Gastausgabe->hide();
    const int satz = listen_.listen().Gast_RecNr_an_Position(ui->ComboBox_Gastausgabe->currentIndex());
    // Position 0 or an unknown position gives record 0, which is ignored.
    if (satz == 0) return;
    chronik_.hinzufuegen(satz);
    Satz_lesen_und_zeigen(satz);
    Chronikknoepfe();
}

// ------------------------------------------------------------------ fields in input mode

Betragsfelder TGast_Maske::Betraege() const {
    // Betragsfelder is built by position, so this order has to match its members.
    return {ui->Edit_K_Rabatt_Vorg->text(),    ui->Edit_K_Teilmiete->text(),
            ui->Edit_K_Diff_1te_Nacht->text(), ui->Edit_K_Summe_Miete->text(),
            ui->Edit_K_tats_Rabatt->text(),    ui->Edit_K_GesMiete_incl_Rabatt->text(),
            ui->Edit_K_Nebenkosten->text(),    ui->Edit_K_Kurtaxe->text(),
            ui->Edit_K_Gesamtkosten->text(),   ui->Edit_K_1_Anz_Miete->text(),
            ui->Edit_K_2_Anz_Miete->text(),    ui->Edit_K_Rest_Miete->text()};
}

Gast_Folgezustand TGast_Maske::Folgezustand() const {
    // The Enter order reads these at key time: the enabled states of both free fields and the
    // count of free spa contributions.
    return {ui->Edit_K_FreeFeld_1->isEnabled(), ui->Edit_K_FreeFeld_2->isEnabled(),
            ui->Edit_Anz_frei_Kurb->text()};
}

void TGast_Maske::Feld_normieren(QLineEdit* feld) {
    const Gast_Feld* f = Gast_Feld_von(feld->objectName());
    // Unknown fields, text fields and counts are left as typed; only dates, amounts, percentages
    // and payments are normalized.
    if (!f || f->art == Gast_Feldart::Text || f->art == Gast_Feldart::Anzahl) return;
    const QString normiert = bw::Feld_normieren(f->art, feld->text());
    // The text is written only when normalizing changed it.
    if (normiert != feld->text()) feld->setText(normiert);
}

void TGast_Maske::Feld_betreten(QLineEdit* feld) {
    // The proposal runs once the focus has settled; a later entry into another field cancels it.
    const quint64 nummer = ++betreten_;
    QTimer::singleShot(0, this, [this, feld, nummer] {
        // The mode check drops proposals queued before a save or cancel left input mode.
        if (eingabe_ && nummer == betreten_) Vorschlagen(feld);
    });
}

void TGast_Maske::Feld_verlassen(QLineEdit* feld) {
    // The input colours of the active field are removed again when it loses the focus.
    Grundfarbe(feld, palette().color(QPalette::Button));
    Schriftfarbe(feld, Fensterfarben::Feldtext);
    Feld_normieren(feld);
    if (feld == ui->Edit_K_An_Reise || feld == ui->Edit_K_Ab_Reise) Naechte_zeigen();
    // The percentage is recomputed after the focus has settled, and only while still in input
    // mode.
    if (feld == ui->Edit_K_tats_Rabatt)
        QTimer::singleShot(0, this, [this] {
            if (eingabe_) Rabatt_zurueckrechnen();
        });
}

void TGast_Maske::Betrag_vorschlagen(QLineEdit* feld, const QString& vorschlag, const QString& beschriftung) {
    // Betrag_Vorschlag decides from the current text and the proposal whether to write it
    // silently, ask first or leave the field.
    switch (Betrag_Vorschlag(feld->text(), vorschlag)) {
        case Vorschlag_Aktion::Setzen:
            feld->setText(vorschlag);
            break;
        case Vorschlag_Aktion::Fragen:
            if (Ja_Nein_Frage(Vorschlag_Frage(beschriftung, vorschlag, u"EUR"_s))) feld->setText(vorschlag);
            break;
        case Vorschlag_Aktion::Nichts:
            break;
    }
}

void TGast_Maske::Zahlung_vorschlagen(QLineEdit* feld, const QString& vorschlag, const QString& beschriftung,
                                      QLineEdit* eingang) {
    // Payments also take the matching received-payment field into account.
    switch (Zahlung_Vorschlag(feld->text(), vorschlag, eingang->text())) {
        case Vorschlag_Aktion::Setzen:
            feld->setText(vorschlag);
            break;
        case Vorschlag_Aktion::Fragen:
            if (Ja_Nein_Frage(Vorschlag_Frage(beschriftung, vorschlag, u"EUR"_s, false)))
                feld->setText(vorschlag);
            break;
        case Vorschlag_Aktion::Nichts:
            break;
    }
}

QString TGast_Maske::Teilmiete_Vorschlag() {
    QLineEdit* an = ui->Edit_K_An_Reise;
    QLineEdit* ab = ui->Edit_K_Ab_Reise;
    const Datumspruefung pruefung = Daten_vor_Teilmiete(an->text(), ab->text());
    // A missing or wrong date colours that field red, warns and clears the panel. The empty
    // proposal returned then goes to Betrag_Vorschlag like any other.
    if (pruefung != Datumspruefung::Bestanden) {
        Grundfarbe(pruefung == Datumspruefung::Anreise_fehlt ? an : ab, Fensterfarben::Rot);
        Warn_Meldung(Warnung_fehlendes_Datum());
        SB_Gast_Berechnungen_DelClick();
        return {};
    }
    Naechte_zeigen();
    // The proposal is the partial rent that the new computation put in its label.
    SB_Gast_Berechnungen_neuClick();
    return ui->Label_Ber_TeilMiete->text();
}

bool TGast_Maske::Kurbeitrag_rechnen(QString& ergebnis) {
    // Without a calculator, zu_vorgaben_ stays as it was.
    if (!rechner_) return false;
    // False when the calculator was left for the settings.
    const bool bestaetigt = rechner_->ShowModal_Rechner_Kurtaxe(
        ergebnis, ui->Edit_K_An_Reise->text(), ui->Edit_K_Ab_Reise->text(), ui->Edit_K_Kurtaxe->text(),
        ui->Ed_AnzKurbGr_A_Erw->text(), ui->Ed_AnzKurbGr_B_Kind->text(), ui->Ed_AnzKurbGr_C_Erm->text(),
        ui->Ed_AnzKurbGr_D->text(), ui->Ed_AnzKurbGr_E->text(), ui->Ed_AnzKurbGr_F->text(),
        ui->Ed_AnzKurbGr_G->text(), umgebung_.Fensterposition());
    // Leaving for the settings stops SB_Kurt_RechnerClick from opening the calculator again.
    if (!bestaetigt) zu_vorgaben_ = true;
    return bestaetigt;
}

void TGast_Maske::Rabatt_zurueckrechnen() {
    const QString prozent = Rabatt_Prozent_Rueckrechnung(Betraege());
    // An empty result means no percentage can be derived from the amounts, and nothing changes.
    if (prozent.isEmpty()) return;
    QLineEdit* feld = ui->Edit_K_Rabatt_Vorg;
    // Prozent_Vorschlag decides from the field's current text whether the value is written without
    // asking.
    if (Prozent_Vorschlag(feld->text()) == Vorschlag_Aktion::Setzen ||
        Ja_Nein_Frage(Vorschlag_Frage(Beschriftung_Prozentwert(), prozent, u"%"_s)))
        feld->setText(prozent);
}

void TGast_Maske::Vorschlagen(QLineEdit* feld) {
    const Gast_KostenPlan_Typ& plan = speicher_.system().Gast_KostenPlan;
    if (feld == ui->Edit_ReNr_Gast) {
        // An invoice number is proposed only for an empty field or one holding only blanks; the
        // cursor goes to the end for typing on.
        if (feld->text().isEmpty() || Nur_Blanks(feld->text())) {
            feld->setText(Rechnungsnummer_Vorschlag(speicher_.fewo().ReNr_Vorg.Vorg_Name.text(),
                                                    speicher_.system().RechnName_Vorg.text()));
            feld->setCursorPosition(static_cast<int>(feld->text().size()));
        }
    } else if (feld == ui->Edit_K_Teilmiete) {
        Betrag_vorschlagen(feld, Teilmiete_Vorschlag(), Beschriftung_Teilmiete());
    } else if (feld == ui->Edit_K_Diff_1te_Nacht) {
        Betrag_vorschlagen(feld, ui->Label_Diff_1te_Nacht->text(), Beschriftung_Diff_1te_Nacht());
    } else if (feld == ui->Edit_K_Summe_Miete) {
        // The rent sum is written without asking.
        feld->setText(Summe_Miete_Text(Betraege()));
    } else if (feld == ui->Edit_K_tats_Rabatt) {
        Betrag_vorschlagen(feld, Rabatt_Vorschlag(Betraege()), Beschriftung_Rabatt());
    } else if (feld == ui->Edit_K_GesMiete_incl_Rabatt) {
        Betrag_vorschlagen(feld, GesMiete_Vorschlag(Betraege()), Beschriftung_GesMiete());
    } else if (feld == ui->Edit_K_Kurtaxe) {
        // When the user went to the settings for missing tables, no calculator opens.
        if (!Kurtabelle_pruefen()) return;
        QString ergebnis;
        if (Kurbeitrag_rechnen(ergebnis)) Betrag_vorschlagen(feld, ergebnis, Beschriftung_Kurbeitrag());
    } else if (feld == ui->Edit_K_Gesamtkosten) {
        Betrag_vorschlagen(feld, GesKosten_Vorschlag(Betraege()), Beschriftung_Gesamtkosten());
    } else if (feld == ui->Edit_K_1_Anz_Miete) {
        Zahlung_vorschlagen(feld, Anzahlung_Vorschlag(Betraege(), plan.AnZ1_Proz), Beschriftung_Anzahlung_1(),
                            ui->Edit_K_OK_1_Anz);
    } else if (feld == ui->Edit_K_2_Anz_Miete) {
        Zahlung_vorschlagen(feld, Anzahlung_Vorschlag(Betraege(), plan.AnZ2_Proz), Beschriftung_Anzahlung_2(),
                            ui->Edit_K_OK_2_Anz);
    } else if (feld == ui->Edit_K_Rest_Miete) {
        Zahlung_vorschlagen(feld, Rest_Vorschlag(Betraege()), Beschriftung_Restzahlung(), ui->Edit_K_OK_Rest);
    } else {
        const std::pair<QLineEdit*, Zahlung> ziele[] = {{ui->Edit_K_Ziel_1_Anz, Zahlung::Anzahlung_1},
                                                        {ui->Edit_K_Ziel_2_Anz, Zahlung::Anzahlung_2},
                                                        {ui->Edit_K_Ziel_Rest, Zahlung::Rest}};
        for (const auto& [ziel, zahlung] : ziele) {
            // Due dates are proposed only for an empty due-date field matching one of the three
            // payments.
            if (feld != ziel || !feld->text().isEmpty()) continue;
            bool ok = false;
            const double anreise = Datum_als_Zahl(ui->Edit_K_An_Reise->text(), &ok);
            // An arrival text that is no date gives no proposal.
            if (!ok) return;
            const QString datum = Zahlungsziel_Vorschlag(zahlung, anreise, Jetzt(), plan);
            // An empty result leaves the field empty.
            if (!datum.isEmpty()) feld->setText(datum);
        }
    }
}

// ------------------------------------------------------------------ keys and focus

bool TGast_Maske::eventFilter(QObject* objekt, QEvent* ereignis) {
    // In display mode nothing is intercepted.
    if (!eingabe_) return QWidget::eventFilter(objekt, ereignis);

    auto* feld = qobject_cast<QLineEdit*>(objekt);
    switch (ereignis->type()) {
        case QEvent::FocusIn:
            if (feld && Feld_verlassen_zaehlt(ereignis)) Feld_betreten(feld);
            break;
        case QEvent::FocusOut:
            if (feld && Feld_verlassen_zaehlt(ereignis)) Feld_verlassen(feld);
            break;
        case QEvent::MouseButtonPress:
            // A click into the spa-tax field that has the focus already opens the calculator too.
            if (feld == ui->Edit_K_Kurtaxe && feld->hasFocus()) Feld_betreten(feld);
            break;
        case QEvent::KeyPress:
            if (Ist_Enter(ereignis)) {
                auto* box = qobject_cast<QComboBox*>(objekt);
                // While a combo box's drop-down is open, Enter chooses the item there.
                if (box && box->view()->isVisible()) return false;
                if (feld) Feld_normieren(feld);
                const QString naechstes = Gast_naechstes_Feld(objekt->objectName(), Folgezustand());
                // TabFocusReason counts as leaving a field in Feld_verlassen_zaehlt, so the old
                // field is normalized and the new one gets its proposal. If the next name is empty
                // or unknown, the focus stays, but the key is still consumed.
                if (QWidget* ziel = folge_.value(naechstes)) ziel->setFocus(Qt::TabFocusReason);
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace bw
