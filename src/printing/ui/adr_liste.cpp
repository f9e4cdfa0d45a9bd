/*
 * Implements the address-list dialog, which shares one working record, AdrDruckRec_GL, with its
 * settings dialog. Before an address output, the caller zeroes the counters and resets the grid,
 * then appends one row per guest. Each appended row also goes into adressen_, and
 * Adresszeile_bilden counts the guest's empty address parts in the record's counters. When the
 * dialog is shown, it fills the labels from the record and the printer of the address section. The
 * print buttons send adressen_ to that printer, and "Druckgestaltung" saves and redisplays any
 * settings the settings dialog confirms.
 */
#include "printing/ui/adr_liste.h"

#include <QHeaderView>
#include <QTableWidget>

#include "platform/ui/qt_drucker.h"
#include "printing/druckereinstellungen.h"
#include "printing/ui/adr_druck_dialog.h"
#include "storage/speicher.h"
#include "ui_adr_liste.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Pixel widths of the five grid columns: number, salutations, name, street, town. Reset indexes
// entries 0 to 4, so the array must keep five entries.
constexpr int Spaltenbreiten[] = {40, 280, 230, 230, 230};

}  // namespace

TAdrDrListe::TAdrDrListe(Speicher& speicher, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      speicher_(speicher),
      ui(std::make_unique<Ui::TAdrDrListe>()) {
    ui->setupUi(this);
    // Runs before the settings dialog is created, because that dialog is handed a reference to
    // this record.
    Init__Globalen_Record_AdrDruckRec_GL();
    // Created with this dialog as its Qt parent, so it is deleted together with the list and the
    // raw pointer needs no delete.
    adr_druck_ = new TAdr_Druck(speicher_.drucker(), AdrDruckRec_GL, this);

    QTableWidget* gitter = ui->StrGrid_Adressen;
    gitter->verticalHeader()->hide();
    // Row height is the font's line height plus 6 pixels of padding.
    gitter->verticalHeader()->setDefaultSectionSize(gitter->fontMetrics().height() + 6);
    gitter->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Reset_Adressenausgabe_StringGrid_u_usw();

    connect(ui->BitBtn_Drucken, &QPushButton::clicked, this, [this] { Drucken(false); });
    connect(ui->BitBtn_Testdruck, &QPushButton::clicked, this, [this] { Drucken(true); });
    connect(ui->BitBtn_Druckgestaltung, &QPushButton::clicked, this, &TAdrDrListe::Druckgestaltung);
    connect(ui->BitBtn_Close, &QPushButton::clicked, this, &QDialog::accept);
}

TAdrDrListe::~TAdrDrListe() = default;

void TAdrDrListe::Init__Globalen_Record_AdrDruckRec_GL() { Init_Adressen_Druck_Record(AdrDruckRec_GL); }

void TAdrDrListe::Init_Fehlerzaehler_Rec_in_AdrDruckRec__GL() { AdrDruckRec_GL.Fehler = {}; }

// The header row alone; the grid's header is row 0, the addresses are rows 1 and on.
void TAdrDrListe::Reset_Adressenausgabe_StringGrid_u_usw() {
    // Cleared together with the grid so that grid row r and element r of adressen_ stay in step.
    adressen_.clear();
    QTableWidget* gitter = ui->StrGrid_Adressen;
    gitter->setRowCount(0);
    gitter->setColumnCount(5);
    gitter->setHorizontalHeaderLabels({u"Nr."_s, u"Normale Anrede | Titel | Anrede für Adresse"_s,
                                       u"Vorname Name"_s, u"Straße  Nr."_s, u"Plz  Ort"_s});
    for (int c = 0; c < 5; ++c) gitter->setColumnWidth(c, Spaltenbreiten[c]);
}

bool TAdrDrListe::Neue_Adresse_im_StrGrid_Adressen_in_AdrDrListe_speichern(const KundenDaten_Typ& gast) {
    // The counters are passed by reference; counting the empty address parts happens inside
    // Adresszeile_bilden.
    const Adresszeile z = Adresszeile_bilden(gast, AdrDruckRec_GL.Fehler);
    adressen_.push_back(z);
    QTableWidget* gitter = ui->StrGrid_Adressen;
    const int r = gitter->rowCount();
    gitter->insertRow(r);
    // The shown number is 1-based: the first appended row (r = 0) displays "1".
    const QString zellen[] = {QString::number(r + 1), z.anreden, z.name, z.strasse, z.ort};
    for (int c = 0; c < 5; ++c) gitter->setItem(r, c, new QTableWidgetItem(zellen[c]));
    gitter->item(r, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return true;
}

bool TAdrDrListe::ShowModal_AdrDr_List(int XL, int YO) {
    // Offsets from the caller's coordinates, so the list opens slightly below and right of it.
    move(XL + 40, YO + 60);
    // Refreshed on every opening, because the counters and settings change between address
    // outputs.
    Informationen_zeigen();
    ui->BitBtn_Close->setFocus();
    return exec() == QDialog::Accepted;
}

void TAdrDrListe::Informationen_zeigen() {
    const Adr_Strs_Typ& t = AdrDruckRec_GL.AdrAng.Strs;
    ui->Label_Liste_Absender->setText(t.Absender.text());
    ui->Label_Liste_Kopfzeile->setText(t.KopfZeile.text());
    // Einstellung is indexed from 0, while the section constants count from 1.
    const Druckereinstellung_Typ& e = speicher_.drucker().Einstellung[Abschnitt_Adressen - 1];
    ui->Label_Liste_Drucker->setText(Druckername_Text(e));
    ui->Label_Liste_Schrift->setText(Schrift_Text(e));
    QPalette farbe = ui->Label_Liste_Farbe->palette();
    // The stored colour number is converted to a Qt colour and painted as the swatch's background.
    farbe.setColor(QPalette::Window, Qt_Farbe(static_cast<Systemfarbe>(e.FontColor)));
    ui->Label_Liste_Farbe->setPalette(farbe);

    const Fehler_Anzahl_Rec_Typ& f = AdrDruckRec_GL.Fehler;
    const std::pair<QLabel*, int> zaehler[] = {
        {ui->Label_Fehler_Anrede_normal, f.Anrede_normal},
        {ui->Label_Fehler_Titel, f.Titel},
        {ui->Label_Fehler_Anr_Adresse, f.Anr_Adresse},
        {ui->Label_Fehler_Vorname, f.Vorname},
        {ui->Label_Fehler_Name, f.Name},
        {ui->Label_Fehler_Strasse, f.Strasse},
        {ui->Label_Fehler_Nr, f.Nr},
        {ui->Label_Fehler_Plz, f.Plz},
        {ui->Label_Fehler_Ort, f.Ort},
    };
    for (const auto& [label, wert] : zaehler) label->setText(QString::number(wert));
}

// Selects the address section's printer first, then prints adressen_ with or without label frames
// inside the preview, and calls Druckerstart_setzen afterwards.
void TAdrDrListe::Drucken(bool testdruck) {
    Drucker_setzen(speicher_.drucker(), Abschnitt_Adressen);
    Drucken_mit_Vorschau(this, [this, testdruck] {
        if (testdruck)
            TestDruck_Adressenfelder_mit_Etikettenrahmen(AnrTitel_Trenner(), adressen_, AdrDruckRec_GL);
        else
            Adressenlabel_Drucken_ohne_Etikettenrahmen(AnrTitel_Trenner(), adressen_, AdrDruckRec_GL);
    });
    Druckerstart_setzen();
}

// Confirmed settings go to the settings file at once, so that they survive a restart.
void TAdrDrListe::Druckgestaltung() {
    // When the settings dialog is not confirmed, the function returns here: nothing is saved and
    // the labels stay as they are.
    if (!adr_druck_->ShowModal_AdrDruck_Vorgaben(speicher_.system().Vorg_FormAdressen, x(), y())) return;
    // A failed save is only reported; the labels below are refreshed either way.
    if (!speicher_.Vorgaben_speichern()) Speicherfehler_melden(speicher_, Art_System);
    Informationen_zeigen();
}

}  // namespace bw
