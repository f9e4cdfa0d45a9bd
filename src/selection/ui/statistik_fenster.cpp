/*
 * Shows the statistics of an output run in a fixed-size modal dialog and prints them. Init builds
 * the statistics record from the filter's sums, the settings, the formula text and the current
 * time. It then applies the display texts, visibility and enabled states, whose keys address child
 * widgets through Kind. Printing and Setup both work on the statistics section of the printer
 * record. The free function at the end builds a dialog for a single modal showing.
 */
#include "selection/ui/statistik_fenster.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "platform/ui/qt_drucker.h"
#include "printing/druckereinstellungen.h"
#include "records/drucker_satz.h"
#include "selection/statistik_druck.h"
#include "text/ui/steuerelement.h"
#include "ui_statistik_fenster.h"

namespace bw {

TStatistik::TStatistik(const Filter_u_Summen_Rec_Typ& filter, const System_File_Rec_Typ& vorgaben,
                       Drucker_Datei_Rec_Typ& drucker, const Listen& listen, const QString& formel,
                       QWidget* eltern)
    : QDialog(eltern),
      filter_(filter),
      vorgaben_(vorgaben),
      drucker_(drucker),
      listen_(listen),
      formel_(formel),
      ui(std::make_unique<Ui::TStatistik>()) {
    ui->setupUi(this);
    // No close box: the window is left through its own button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(1079, 676);
    setModal(true);
    connect(ui->SB_Stat_Write_in_Print_Queue, &QToolButton::clicked, this,
            &TStatistik::SB_Stat_Write_in_Print_QueueClick);
    connect(ui->SB_Stat_Setup, &QToolButton::clicked, this, &TStatistik::SB_Stat_SetupClick);
    connect(ui->BB_Stat_Close, &QPushButton::clicked, this, &QDialog::accept);
}

TStatistik::~TStatistik() = default;

// Offsets the window from the caller's position and refills it before exec, so it never shows old
// figures.
bool TStatistik::ShowModal_Statistik_u_Init(int XL, int YO) {
    move(XL + 25, YO + 20);
    Init();
    return exec() == QDialog::Accepted;
}

void TStatistik::Init() {
    // Rebuilt on each Init, so every showing reflects the filter's current sums.
    statistik_ = Statistik_aufbauen(filter_, vorgaben_, formel_, Jetzt());
    const Statistik_Anzeige anzeige = Statistik_Anzeigetexte(statistik_, listen_);
    for (auto it = anzeige.texte.begin(); it != anzeige.texte.end(); ++it)
        Kind<QLabel>(this, it.key())->setText(it.value());
    for (auto it = anzeige.sichtbar.begin(); it != anzeige.sichtbar.end(); ++it)
        Kind<QWidget>(this, it.key())->setVisible(it.value());
    for (auto it = anzeige.freigegeben.begin(); it != anzeige.freigegeben.end(); ++it)
        Kind<QWidget>(this, it.key())->setEnabled(it.value());
    ui->Label_Stat_Formel->setToolTip(anzeige.formel_hinweis);
    Drucker_zeigen();
    ui->SB_Stat_Write_in_Print_Queue->setEnabled(true);
}

void TStatistik::Drucker_zeigen() {
    // Sections are numbered from 1, while the array is indexed from 0.
    ui->Label_Stat_Drucker->setText(Druckername_Text(drucker_.Einstellung[Abschnitt_Statistik - 1]));
}

void TStatistik::SB_Stat_Write_in_Print_QueueClick() {
    // Cancelling the question leaves the heading empty; printing still follows.
    statistik_.Global.Ueberschrift = Meldungen_aktuell()
                                         .eingabe(Informationszeile_Titel(), Informationszeile_Frage(), {})
                                         .value_or(QString());
    // The preview shows the section's printer; the printout applies the section itself.
    Drucker_setzen(drucker_, Abschnitt_Statistik);
    Drucken_mit_Vorschau(this, [this] { Statistik_drucken(statistik_, drucker_, listen_); });
    Druckerstart_setzen();
}

void TStatistik::SB_Stat_SetupClick() {
    Drucker_setzen(drucker_, Abschnitt_Statistik);
    Drucker& d = Drucker_aktuell();
    // A cancelled setup changes nothing. Otherwise the chosen printer index and orientation go
    // into the section, and the label is refreshed.
    if (!d.Einrichtung_zeigen()) return;
    Druckereinstellung_Typ& e = drucker_.Einstellung[Abschnitt_Statistik - 1];
    e.DruckerIndex = d.Druckerindex();
    e.Ausrichtung = static_cast<quint8>(d.ausrichtung());
    Abschnitt_Hinweis();
    Drucker_zeigen();
}

bool ShowModal_Statistik_u_Init(int XL, int YO, const Filter_u_Summen_Rec_Typ& filter,
                                const System_File_Rec_Typ& vorgaben, Drucker_Datei_Rec_Typ& drucker,
                                const Listen& listen, const QString& formel, QWidget* eltern) {
    // The dialog lives only for this call, so the references it holds need to outlive only the
    // modal loop.
    TStatistik fenster(filter, vorgaben, drucker, listen, formel, eltern);
    return fenster.ShowModal_Statistik_u_Init(XL, YO);
}

}  // namespace bw
