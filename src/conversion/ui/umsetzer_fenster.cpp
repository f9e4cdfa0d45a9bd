/*
 * The window of the conversion program. Its two line edits start with the default source and
 * target. Its buttons let the user choose either file in Windows form and run Gaeste_umsetzen on
 * the two texts, whose result text is then shown.
 */
#include "conversion/ui/umsetzer_fenster.h"

#include <QFileInfo>

#include "conversion/umsetzung.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "ui_umsetzer_fenster.h"

namespace bw {

Umsetzer_Fenster::Umsetzer_Fenster(QWidget* eltern)
    : QWidget(eltern), ui(std::make_unique<Ui::Form_Umsetzer>()) {
    // setupUi must run first, because every widget used below is created by it.
    ui->setupUi(this);
    ui->Edit_Quelle->setText(Standard_Quelle());
    ui->Edit_Ziel->setText(Standard_Ziel());
    connect(ui->BB_Quelle, &QPushButton::clicked, this,
            [this] { Datei_waehlen(ui->Edit_Quelle, Quelle_Filter()); });
    connect(ui->BB_Ziel, &QPushButton::clicked, this,
            [this] { Datei_waehlen(ui->Edit_Ziel, Ziel_Filter()); });
    connect(ui->BB_Umsetzen, &QPushButton::clicked, this, &Umsetzer_Fenster::Umsetzen);
    connect(ui->BB_Close, &QPushButton::clicked, this, &QWidget::close);
    // The explanation wraps: the window never gets lower than the wrapped text needs at its
    // narrowest, so the buttons keep their height.
    setMinimumHeight(heightForWidth(minimumSizeHint().width()));
}

Umsetzer_Fenster::~Umsetzer_Fenster() = default;

void Umsetzer_Fenster::Datei_waehlen(QLineEdit* feld, const QString& filter) {
    // The dialog opens in the directory of the current text, converted to host form. This also
    // works when that file does not exist.
    const QString verzeichnis = QFileInfo(Host_Pfad(feld->text())).absolutePath();
    const auto gewaehlt = Meldungen_aktuell().datei_waehlen(verzeichnis, filter);
    // A cancelled or empty choice leaves the field unchanged.
    if (gewaehlt && !gewaehlt->isEmpty()) feld->setText(Windows_Pfad(*gewaehlt));
}

void Umsetzer_Fenster::Umsetzen() {
    // Clearing first means no earlier result stays visible while the run shows its own messages.
    ui->Label_Ergebnis->clear();
    const Umsetzung_Ergebnis ergebnis = Gaeste_umsetzen(ui->Edit_Quelle->text(), ui->Edit_Ziel->text());
    ui->Label_Ergebnis->setText(ergebnis.text);
}

}  // namespace bw
