/*
 * Builds the output tab: on the left the target, base set, variable group, separators and run
 * buttons; on the right 156 numbered check boxes in five panels, one per output variable slot. The
 * boxes, the group combo and the separator fields mirror the Seriendat part of the settings
 * record. Set_CheckBoxen_usw_Maske_Ausgabe_Serienbrief_Steuerdatenselektion fills them, and
 * Trenner_eingegeben and Auswahl_uebernehmen write them back. Ausgabe reads the widgets into an
 * order and prepares the base set and the address layout. It then clears the list, address and sum
 * buffers, runs Serienlauf with three receivers that feed those buffers, and opens the window for
 * the chosen target. The fuellen_ flag keeps combo refills from redrawing a group.
 */
#include "selection/ui/serienbrief_seite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "printing/ui/adr_druck_dialog.h"
#include "printing/ui/adr_liste.h"
#include "selection/statistik.h"
#include "selection/ui/serien_liste.h"
#include "selection/ui/statistik_fenster.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/hilfefenster.h"
#include "text/ui/steuerelement.h"
#include "text/ui/tastenkuerzel.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// The panels of check boxes: title and columns of slot ranges.
struct Spalte {
    // Column heading, drawn in green above the boxes. An empty title means no heading row, so the
    // first box sits in row 0.
    QString titel;
    // Inclusive slot range, where slot v becomes the box CB_SerVar_v. Together the five panels
    // cover 1 to 156 without gaps, which matches the indices of kaesten_.
    int von, bis;
};
struct Tafel {
    QString name;
    QString titel;
    std::vector<Spalte> spalten;
};

// The order matters: the constructor places the panels by index, with 0 the apartment, 1 the
// seasons, 2 the guest, 3 the rent and 4 the tax panel.
std::vector<Tafel> Tafeln() {
    return {
        {u"GroupBox_Ser_Fewo"_s,
         u"Ferienwohnung"_s,
         {{u"Ferienwohnung"_s, 1, 9}, {u"Ansprechpartner"_s, 10, 19}, {u"Besitzer"_s, 20, 31}}},
        {u"GroupBox_Ser_Saison"_s, u"Fewo - Saisonzeiten"_s, {{{}, 106, 145}}},  // laid out by season below
        {u"GroupBox_Ser_Kunde"_s, u"Kundendaten"_s, {{{}, 32, 46}, {{}, 47, 61}, {{}, 62, 76}, {{}, 77, 89}}},
        {u"GroupBox_Ser_Miete"_s, u"Mietberechnungen:"_s, {{{}, 90, 97}, {{}, 98, 105}}},
        {u"GroupBox_Ser_MwSt"_s,
         u"Mehrwertsteuerberechnungen: "_s,
         {{{}, 146, 149}, {{}, 150, 153}, {{}, 154, 156}}},
    };
}

// Makes separator characters visible. Printable characters other than space stay as they are, and
// every other character becomes [#code]. For example, a tab followed by ';' gives "[#9];", and a
// single space gives "[#32]".
QString Lesbar(const QString& geschrieben) {
    QString aus;
    for (QChar c : geschrieben) aus += c.isPrint() && c != u' ' ? QString(c) : u"[#%1]"_s.arg(c.unicode());
    return aus;
}

}  // namespace

TSerienbrief_Seite::TSerienbrief_Seite(Speicher& speicher, Listen_Dienst& listen, Maskenumgebung& umgebung,
                                       Serienbrief_Anbindung anbindung, QWidget* eltern)
    : QWidget(eltern),
      speicher_(speicher),
      listen_(listen),
      umgebung_(umgebung),
      anbindung_(std::move(anbindung)) {
    setObjectName(u"Serienbrief_Seite"_s);
    // 156 check boxes share the page with the run's choices: a slightly smaller font.
    QFont klein = font();
    // Takes 0.85 of the inherited size, so 10 pt becomes 8.5 pt. Child widgets created on the page
    // inherit this font.
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    setFont(klein);
    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(4, 4, 4, 4);

    // Left: target, base set, group, separators, buttons.
    auto* links = new QVBoxLayout;
    auto* zielbox = new QGroupBox(u"Ausgabeziel:"_s, this);
    auto* zl = new QVBoxLayout(zielbox);
    const std::array<std::pair<QString, QString>, 4> ziele = {{
        {u"RB_Ser_AusgZiel_Steuerdatei"_s, u"Datei (Tabellenkalkulation-Textverarb.-Export)"_s},
        {u"RB_Ser_AusgZiel_nurStatistik"_s, u"nur Statistikausgabe"_s},
        {u"RB_Ser_AusgZiel_Tab_u_Stat"_s, u"Listen- und Statistikausgaben"_s},
        {u"RB_Ser_AusgZiel_Adressen"_s, u"Adressen:  Etiketten - Briefanschriften - usw."_s},
    }};
    // Radio buttons in the order of the targets' codes; shown as the tab lists them.
    for (int i = 0; i < 4; ++i) {
        // Index i is the target's code. Auftrag casts the checked index to Ausgabeziel, and
        // Ziel_gewechselt treats index 0 as the file target, so this order must follow the enum.
        ziele_[static_cast<size_t>(i)] = new QRadioButton(ziele[static_cast<size_t>(i)].second, zielbox);
        ziele_[static_cast<size_t>(i)]->setObjectName(ziele[static_cast<size_t>(i)].first);
    }
    // The display order differs from the code order: file, then list and statistics, then
    // statistics only, then addresses.
    for (int i : {0, 2, 1, 3}) zl->addWidget(ziele_[static_cast<size_t>(i)]);
    // The default target is list and statistics; the base set defaults to all records below.
    ziele_[2]->setChecked(true);
    links->addWidget(zielbox);

    auto* mengenbox = new QGroupBox(u"Datengrundmenge:"_s, this);
    auto* ml = new QVBoxLayout(mengenbox);
    akt_ = new QRadioButton(u"aktueller Datensatz"_s, mengenbox);
    akt_->setObjectName(u"RB_akt_Datensatz_ausg"_s);
    alle_ = new QRadioButton(u"alle Datensätze"_s, mengenbox);
    alle_->setObjectName(u"RB_alle_Datensaetze_ausg"_s);
    alle_->setChecked(true);
    ml->addWidget(akt_);
    ml->addWidget(alle_);
    links->addWidget(mengenbox);

    links->addWidget(new QLabel(u"Vorgabenliste: aktuell Auswahl:"_s, this));
    gruppen_ = new QComboBox(this);
    gruppen_->setObjectName(u"ComboBox_Serienbr_Gruppe"_s);
    links->addWidget(gruppen_);

    auto* trenn = new QGroupBox(u"Trennzeichen:"_s, this);
    trennerbox_ = trenn;
    auto* tl = new QGridLayout(trenn);
    const std::array<std::array<QString, 3>, 3> felder = {{
        {u"Startsequenz"_s, u"Edit_Serien_Dsatz_Anf"_s, u"Label_Ser_Dsatz_Anf"_s},
        {u"Feldertrenner"_s, u"Edit_Serien_DFeld_Trenner"_s, u"Label_Ser_DFeld_Trenner"_s},
        {u"Endsequenz"_s, u"Edit_Serien_DSatz_Ende"_s, u"Label_Ser_Dsatz_Ende"_s},
    }};
    for (int i = 0; i < 3; ++i) {
        const auto& f = felder[static_cast<size_t>(i)];
        tl->addWidget(new QLabel(f[0], trenn), i, 0);
        auto* e = new QLineEdit(trenn);
        e->setObjectName(f[1]);
        // At most 8 typed characters, the size of the Kurztext<8> fields they are saved in.
        // Trenner_eingegeben also cuts the text to 8.
        e->setMaxLength(8);
        e->setFixedWidth(70);
        tl->addWidget(e, i, 1);
        auto* l = new QLabel(trenn);
        l->setObjectName(f[2]);
        l->setMinimumWidth(60);
        tl->addWidget(l, i, 2);
        trenner_[static_cast<size_t>(i)] = e;
        // trenner_ holds what the user typed, and geschrieben_ the characters actually written,
        // shown through Lesbar.
        geschrieben_[static_cast<size_t>(i)] = l;
        // Saves only when editing finishes, not on each keystroke. The captured index selects the
        // start, field or end sequence.
        connect(e, &QLineEdit::editingFinished, this, [this, i] { Trenner_eingegeben(i); });
    }
    links->addWidget(trenn);

    ausgeben_ = new QPushButton(u"&ausgeben"_s, this);
    ausgeben_->setObjectName(u"SB_Ser_Ausgeben"_s);
    anhaengen_ = new QPushButton(u"a&nhängen"_s, this);
    anhaengen_->setObjectName(u"SB_Ser_Anhaengen"_s);
    // Shown instead of the two file buttons for every target except the file. It starts a new
    // output, as ausgeben does.
    filter_ausgabe_ = new QPushButton(u"&Filter + Datenausgabe"_s, this);
    filter_ausgabe_->setObjectName(u"SB_Ser_Filter_Ausgabe"_s);
    auto* hilfe = new QPushButton(u"&Hilfe"_s, this);
    hilfe->setObjectName(u"SB_Ser_Hilfe"_s);
    for (QPushButton* k : {ausgeben_, anhaengen_, filter_ausgabe_}) {
        k->setMinimumHeight(34);
        links->addWidget(k);
    }
    links->addStretch();
    links->addWidget(hilfe);
    auto* linksfeld = new QWidget(this);
    linksfeld->setLayout(links);
    linksfeld->setFixedWidth(296);
    haupt->addWidget(linksfeld);

    // Right: the variable check boxes.
    auto* rechts = new QGridLayout;
    rechts->setSpacing(4);
    const auto tafeln = Tafeln();
    // Each box registers itself at its slot in kaesten_ and restyles on every toggle, so a click
    // turns it bold, underlined and red at once.
    const auto kasten = [this](int v, QWidget* eltern) {
        auto* k = new QCheckBox(eltern);
        k->setStyleSheet(u"QCheckBox { spacing: 3px; }"_s);
        k->setObjectName(u"CB_SerVar_%1"_s.arg(v));
        connect(k, &QCheckBox::toggled, this, [this, k] { Kastenfarbe(k); });
        kaesten_[static_cast<size_t>(v)] = k;
        return k;
    };
    std::vector<QGroupBox*> boxen;
    for (const Tafel& t : tafeln) {
        auto* box = new QGroupBox(t.titel, this);
        box->setObjectName(t.name);
        auto* g = new QGridLayout(box);
        g->setVerticalSpacing(3);
        g->setHorizontalSpacing(4);
        g->setContentsMargins(4, 2, 4, 2);
        if (t.name == u"GroupBox_Ser_Saison"_s) {
            // Lays out the 40 season slots in a grid five wide: slot v goes to row (v-106)/5 and
            // column (v-106)%5, so 112 lands in row 1, column 1. Rows 0 to 7 are full, so the year
            // row takes row 8 across all five columns.
            for (int v = 106; v <= 145; ++v) g->addWidget(kasten(v, box), (v - 106) / 5, (v - 106) % 5);
            auto* jahrzeile = new QHBoxLayout;
            jahrzeile->addWidget(new QLabel(u"Die ersten 8 von max. 14 Saisonzeiten"_s, box));
            jahrzeile->addStretch();
            jahrzeile->addWidget(new QLabel(u"Akt. Jahr:"_s, box));
            jahr_ = new QLineEdit(box);
            jahr_->setObjectName(u"Edit_Ser_Akt_Jahr"_s);
            // Read-only: angezeigt sets the year from the price group, and Jahr only reads it
            // back.
            jahr_->setReadOnly(true);
            jahr_->setFixedWidth(60);
            jahrzeile->addWidget(jahr_);
            g->addLayout(jahrzeile, 8, 0, 1, 5);
        } else {
            int spalte = 0;
            for (const Spalte& s : t.spalten) {
                int zeile = 0;
                if (!s.titel.isEmpty()) {
                    auto* l = new QLabel(s.titel, box);
                    l->setStyleSheet(u"color: rgb(0,128,0);"_s);
                    g->addWidget(l, zeile++, spalte);
                }
                // Boxes run down one column per range; a column with a title starts one row lower.
                for (int v = s.von; v <= s.bis; ++v) g->addWidget(kasten(v, box), zeile++, spalte);
                ++spalte;
            }
        }
        // The stretch below the last row keeps the boxes packed at the top when the panel is
        // taller than its content.
        g->setRowStretch(g->rowCount(), 1);
        boxen.push_back(box);
    }
    // Apartment over guest on the left; seasons, rent lines and tax lines on the right.
    rechts->addWidget(boxen[0], 0, 0);
    // The guest panel spans rows 1 and 2 on the left, beside the rent and tax panels; the indices
    // follow the order of Tafeln.
    rechts->addWidget(boxen[2], 1, 0, 2, 1);
    rechts->addWidget(boxen[1], 0, 1);
    rechts->addWidget(boxen[3], 1, 1);
    rechts->addWidget(boxen[4], 2, 1);
    haupt->addLayout(rechts, 1);

    connect(gruppen_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Clearing and refilling the combo also emits index changes. fuellen_ suppresses them so
        // that a half-filled list is never shown as a group.
        if (!fuellen_) Gruppe_zeigen(Seriengruppe(index));
    });
    // The target and base-set buttons only restyle the page and toggle visibility. Each switch
    // fires twice, once for the button turning off and once for the one turning on, with the same
    // result.
    for (QRadioButton* r : ziele_)
        connect(r, &QRadioButton::toggled, this, &TSerienbrief_Seite::Ziel_gewechselt);
    for (QRadioButton* r : {akt_, alle_})
        connect(r, &QRadioButton::toggled, this, &TSerienbrief_Seite::Ziel_gewechselt);
    connect(ausgeben_, &QPushButton::clicked, this, [this] { Ausgabe(Speicherart::File_neu); });
    connect(filter_ausgabe_, &QPushButton::clicked, this, [this] { Ausgabe(Speicherart::File_neu); });
    // Differs from ausgeben only in the storage mode handed to the run.
    connect(anhaengen_, &QPushButton::clicked, this, [this] { Ausgabe(Speicherart::File_AppEnd); });
    connect(hilfe, &QPushButton::clicked, this, &TSerienbrief_Seite::Hilfe);
    F1_fuer_Hilfe(hilfe);

    // Created once and reused by every run. The list window's statistics button opens the same
    // statistics as this page.
    liste_ = new TForm_SerDatAusg(
        speicher_.drucker(), [this] { Statistik_zeigen(); }, this);
    adressen_ = new TAdrDrListe(speicher_, this);

    // Fills the page from the settings first, then applies the visibility and colours that depend
    // on the target.
    Set_CheckBoxen_usw_Maske_Ausgabe_Serienbrief_Steuerdatenselektion();
    Ziel_gewechselt();
}

TSerienbrief_Seite::~TSerienbrief_Seite() = default;

void TSerienbrief_Seite::angezeigt() {
    // A year of 0 leaves the field empty, and Jahr then falls back to the current year.
    const quint16 jahr = speicher_.fewo().PreisGruppe.Akt_PGr_Jahr;
    jahr_->setText(jahr > 0 ? QString::number(jahr) : QString());
    // Refills on every visit, so the page follows the settings record as it is now.
    Set_CheckBoxen_usw_Maske_Ausgabe_Serienbrief_Steuerdatenselektion();
}

void TSerienbrief_Seite::Set_CheckBoxen_usw_Maske_Ausgabe_Serienbrief_Steuerdatenselektion() {
    const Seriendateien_Vorg_Rec_Typ& ser = speicher_.system().Seriendat;
    // The placeholder sits at index 0 and the groups from index 1, so for real groups the combo
    // index equals the group number.
    fuellen_ = true;
    gruppen_->clear();
    gruppen_->addItem(u" - Bitte wählen -"_s);
    for (const Seriendat_Gruppe_Typ& g : ser.SerVar.Gr) gruppen_->addItem(g.Name.text());
    // Gruppe_zeigen indexes Gr[gruppe - 1], so the number passed on must be at least 1.
    const int gruppe = Seriengruppe(ser.SerVar.Akt_Ser_GrNr);
    gruppen_->setCurrentIndex(gruppe);
    fuellen_ = false;
    // Called directly because the combo signal was suppressed during the fill.
    Trenner_zeigen();
    Gruppe_zeigen(gruppe);
}

void TSerienbrief_Seite::Gruppe_zeigen(int gruppe) {
    const Seriendateien_Vorg_Rec_Typ& ser = speicher_.system().Seriendat;
    const Seriendat_Gruppe_Typ& g = ser.SerVar.Gr[gruppe - 1];
    for (int v = 1; v <= 156; ++v) {
        QCheckBox* k = kaesten_[static_cast<size_t>(v)];
        k->setText(ser.SerVar.VarName[v - 1].text());
        // Names come from the shared VarName list; checked states come from this group only.
        k->setChecked(g.Var[v - 1]);
        // toggled fires only on a real change, so the style is set explicitly for every box.
        Kastenfarbe(k);
    }
}

// Checked boxes get bold, underlined, red text; unchecked ones get plain text in the Beschriftung
// colour. It keeps the box's own font and changes only these flags.
void TSerienbrief_Seite::Kastenfarbe(QCheckBox* kasten) {
    QFont f = kasten->font();
    const bool an = kasten->isChecked();
    f.setBold(an);
    f.setUnderline(an);
    kasten->setFont(f);
    Schriftfarbe(kasten, an ? Fensterfarben::Rot : Fensterfarben::Beschriftung);
}

void TSerienbrief_Seite::Trenner_zeigen() {
    const Seriendat_ZeileOrga_Typ& z = speicher_.system().Seriendat.ZeileOrga;
    const std::array<QString, 3> getippt = {z.Edit_Anf.text(), z.Edit_Felder.text(), z.Edit_Ende.text()};
    const std::array<QString, 3> geschrieben = {z.TZeichen_Anf.text(), z.TF_Felder.text(),
                                                z.TZeichen_Ende.text()};
    for (size_t i = 0; i < 3; ++i) {
        trenner_[i]->setText(getippt[i]);
        geschrieben_[i]->setText(Lesbar(geschrieben[i]));
    }
}

void TSerienbrief_Seite::Trenner_eingegeben(int feld) {
    Seriendat_ZeileOrga_Typ& z = speicher_.system().Seriendat.ZeileOrga;
    // Cut to 8 characters, as in the field.
    const QString getippt = trenner_[static_cast<size_t>(feld)]->text().left(8);
    bool ok = false;
    const QString geschrieben = Geschriebenes_Trennzeichen(getippt, &ok);
    // On an invalid entry nothing is saved, and Trenner_zeigen puts the last valid typed form back
    // into the edit.
    if (!ok) {
        Warn_Meldung(u"Das Trennzeichen \""_s + getippt + u"\" ist ungültig!"_s,
                     u"Nach \"#\" muss die Nummer eines Zeichens von 0 bis 255 folgen (z. B. #9 für TAB)."_s);
        Trenner_zeigen();
        return;
    }
    const std::array<Kurztext<8>*, 3> typ = {&z.Edit_Anf, &z.Edit_Felder, &z.Edit_Ende};
    const std::array<Kurztext<8>*, 3> schrift = {&z.TZeichen_Anf, &z.TF_Felder, &z.TZeichen_Ende};
    // The typed and written forms are stored as a pair, so a field and its label always come from
    // the same entry. For example, if the written form is a tab, the label shows [#9].
    typ[static_cast<size_t>(feld)]->setzen(getippt);
    schrift[static_cast<size_t>(feld)]->setzen(geschrieben);
    Trenner_zeigen();
}

void TSerienbrief_Seite::Ziel_gewechselt() {
    for (QRadioButton* r : ziele_)
        Schriftfarbe(r, r->isChecked() ? Fensterfarben::Rot : Fensterfarben::Beschriftung);
    for (QRadioButton* r : {akt_, alle_})
        Schriftfarbe(r, r->isChecked() ? Fensterfarben::Rot : Fensterfarben::Beschriftung);
    // Only the file target uses separators and new/append; every other target runs through the
    // filter button.
    const bool datei = ziele_[0]->isChecked();
    trennerbox_->setVisible(datei);
    trennerbox_->setEnabled(datei);
    ausgeben_->setVisible(datei);
    anhaengen_->setVisible(datei);
    filter_ausgabe_->setVisible(!datei);
}

SerFkt_Was_Ausg_Mengentyp TSerienbrief_Seite::Auftrag(Speicherart art) const {
    SerFkt_Was_Ausg_Mengentyp a;
    // Takes the checked button; radio exclusivity leaves at most one checked.
    for (int i = 0; i < 4; ++i)
        if (ziele_[static_cast<size_t>(i)]->isChecked()) a.Ziel = static_cast<Ausgabeziel>(i);
    a.GMenge = akt_->isChecked() ? Grundmenge::akt_DSatz : Grundmenge::alle_DSaetze;
    a.StoreArt = art;
    return a;
}

int TSerienbrief_Seite::Jahr() const {
    bool ok = false;
    const int jahr = jahr_->text().trimmed().toInt(&ok);
    // Unparsable text or a value outside 1900 to 2999, such as an empty field or 1850, falls back
    // to the current year.
    return ok && jahr >= 1900 && jahr <= 2999 ? jahr : Jetzt_Zeit().date().year();
}

// Writes the boxes into the selected group and makes it the current group, so the run and the next
// visit see the same selection.
void TSerienbrief_Seite::Auswahl_uebernehmen() {
    Seriendat_SerVar_Typ& sv = speicher_.system().Seriendat.SerVar;
    const int gruppe = Seriengruppe(gruppen_->currentIndex());
    for (int v = 1; v <= 156; ++v)
        sv.Gr[gruppe - 1].Var[v - 1] = kaesten_[static_cast<size_t>(v)]->isChecked();
    sv.Akt_Ser_GrNr = static_cast<quint8>(gruppe);
}

void TSerienbrief_Seite::Ausgabe(Speicherart art) {
    const SerFkt_Was_Ausg_Mengentyp was = Auftrag(art);
    // The binding must supply a filter; it receives the run's sums.
    Filter_u_Summen_Rec_Typ& filter = *anbindung_.filter;
    const QPoint pos = umgebung_.Fensterposition();

    // 1. The base set.
    if (was.GMenge == Grundmenge::alle_DSaetze) {
        // For all records the filter dialog runs first, and cancelling it ends the output here.
        // Without a bound dialog the existing filter is used.
        if (anbindung_.filter_starten && !anbindung_.filter_starten()) return;
    } else if (speicher_.gast().Gast__Key == 0) {
        Info_Meldung(u"Kein aktueller Kundendatensatz ausgewählt!"_s,
                     u"Bitte wählen Sie einen Kunden im Kundenabschnitt!"_s,
                     u"Die Daten wurden nicht bearbeitet!"_s);
        return;
    }
    // 2. The address layout, on a copy.
    if (was.Ziel == Ausgabeziel::nur_Adressen) {
        // The dialog edits a copy, and the settings take it only when the dialog returns true. A
        // cancel leaves the layout untouched and stops the output.
        Vorg_FormAdressen_Typ kopie = speicher_.system().Vorg_FormAdressen;
        if (!adressen_->Adr_Druck().ShowModal_AdrDruck_Vorgaben(kopie, pos.x(), pos.y())) return;
        speicher_.system().Vorg_FormAdressen = kopie;
    }
    // 3. Clear what the run fills.
    filter.Stat_Summen = {};
    adressen_->Init_Fehlerzaehler_Rec_in_AdrDruckRec__GL();
    adressen_->Reset_Adressenausgabe_StringGrid_u_usw();
    liste_->Reset_Ausgabe_StringGrid_SerienFkt();

    // 4., 5. The run with the selection as the boxes show it.
    Auswahl_uebernehmen();
    Serienlauf_Auftrag auftrag;
    auftrag.art = was;
    auftrag.gruppe = Seriengruppe(gruppen_->currentIndex());
    auftrag.jahr = Jahr();
    auftrag.filter = filter;
    if (anbindung_.formeltest) auftrag.formel = anbindung_.formeltest();
    if (anbindung_.sortierung) auftrag.sortierung = anbindung_.sortierung();
    // Without a bound guest mask, slot 1 is used.
    auftrag.buchung = anbindung_.gezeigte_buchung ? anbindung_.gezeigte_buchung() : 1;
    // The run passes each record to three receivers: list lines with their separator go to the
    // list window, sums per guest and slot go into the filter, and addresses go into the address
    // list.
    const Serienlauf_Empfaenger empfaenger{
        [this](const QString& zeile, const QString& trenner) {
            liste_->SerDatensatz_im_StringGridArray_ausgeben(zeile, trenner);
        },
        [&filter](const KundenDaten_Typ& gast, int slot) {
            Summen_aus_gueltigen_Datensatz_aufaddieren(gast, slot, filter);
        },
        [this](const KundenDaten_Typ& gast) {
            adressen_->Neue_Adresse_im_StrGrid_Adressen_in_AdrDrListe_speichern(gast);
        },
    };
    const Serienlauf_Ergebnis ergebnis = Serienlauf(speicher_, auftrag, empfaenger);
    // A failed run opens no window; for the file target nothing follows in either case.
    if (!ergebnis.ok && was.Ziel != Ausgabeziel::AusgDatei) return;

    // 6. The target's window.
    switch (was.Ziel) {
        case Ausgabeziel::AusgDatei:
            break;
        case Ausgabeziel::Liste_u_Statistik:
            // The list window gets the selected group's name along with the position.
            liste_->ShowModal_SerDaten_Ausgabefenster_u_Init(pos.x(), pos.y(), gruppen_->currentText());
            break;
        case Ausgabeziel::nur_Statistik:
            // Statistics only for the whole base set; for the current record nothing opens after
            // the run.
            if (was.GMenge == Grundmenge::alle_DSaetze) Statistik_zeigen();
            break;
        case Ausgabeziel::nur_Adressen:
            adressen_->ShowModal_AdrDr_List(pos.x(), pos.y());
            break;
    }
}

void TSerienbrief_Seite::Statistik_zeigen() {
    const QPoint pos = umgebung_.Fensterposition();
    // Shows the filter's sums from the last run; the formula text is empty when no formula is
    // bound.
    ShowModal_Statistik_u_Init(pos.x(), pos.y(), *anbindung_.filter, speicher_.system(), speicher_.drucker(),
                               listen_.listen(), anbindung_.formeltext ? anbindung_.formeltext() : QString(),
                               this);
}

void TSerienbrief_Seite::Hilfe() {
    // Opens the help window at 760 × 560, placed at the page position plus 60, 60.
    Hilfetext_zeigen(this, u"Hilfe_Serienbrief"_s, u"Hilfe - Listen - Statistiken - Ausgaben"_s,
                     Serienbrief_Hilfetext().join(u'\n'), QSize(760, 560),
                     umgebung_.Fensterposition() + QPoint(60, 60));
}

}  // namespace bw
