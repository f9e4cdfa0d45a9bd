/*
 * Shows the import core in a window: the chosen source and guest file, the current line's elements
 * as a five-column table, the separator edits, the target table and the buttons that step, test,
 * edit the indirect tables and start the import. The window holds the core (kern_) and after each
 * action that changes it redraws everything through Anzeigen, which reads the paths, separators,
 * elements, selections and assignments back from the core. Clicks in the two tables only set the
 * core's selected element or target and call its assignment methods. Long reads get a progress
 * dialog that is created on the first report and removed when the read ends.
 */
#include "import/ui/einleser_fenster.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "import/hilfetexte.h"
#include "import/ui/testausgabe_fenster.h"
#include "import/ui/zuweisung_dialog.h"
#include "import/ziele.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/hilfefenster.h"
#include "text/ui/rollflaeche.h"
#include "text/ui/tastenkuerzel.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

QPushButton* Knopf(const QString& text, const QString& name, QWidget* eltern) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    return k;
}

// The selected cell: white bold text on red, centred; any other cell plain.
void Zelle_gestalten(QTableWidgetItem* item, bool gewaehlt) {
    // The font is copied, changed and set back, because the item's font is returned by value and
    // changing the copy alone would leave the item as it was.
    QFont schrift = item->font();
    schrift.setBold(gewaehlt);
    item->setFont(schrift);
    item->setData(Qt::BackgroundRole, gewaehlt ? QVariant(Fensterfarben::Rot) : QVariant());
    item->setData(Qt::ForegroundRole, gewaehlt ? QVariant(Fensterfarben::Weiss) : QVariant());
    item->setTextAlignment(gewaehlt ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
}

// The table is for display and clicking only: no headers, no selection and no editing, so a cell's
// look comes from Zelle_gestalten alone. The row height is the font height plus 8 pixels.
QTableWidget* Gitter(const QString& name, QWidget* eltern) {
    auto* g = new QTableWidget(eltern);
    g->setObjectName(name);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 8);
    return g;
}

// A long read of the source as a progress dialog over the window, from its first report
// until it ends; "Abbrechen" asks the read to stop.
class Fortschritt_Dialog final : public Lesefortschritt {
public:
    Fortschritt_Dialog(QWidget* eltern, QString text) : eltern_(eltern), text_(std::move(text)) {}

    // The dialog is only created on the first report, so a read that never reports shows no
    // dialog. processEvents lets the new dialog be painted before the read goes on.
    bool melden(qint64 gelesen, qint64 gesamt) override {
        if (!dialog_) {
            dialog_ = std::make_unique<QProgressDialog>(text_, u"Abbrechen"_s, 0, Schritte, eltern_);
            dialog_->setObjectName(u"Fortschritt_Einlesen"_s);
            dialog_->setWindowTitle(u"Datenimport"_s);
            dialog_->setWindowModality(Qt::WindowModal);
            dialog_->setAutoReset(false);
            dialog_->setAutoClose(false);
            dialog_->setMinimumWidth(360);
            dialog_->setMinimumDuration(0);
            dialog_->setValue(0);
            dialog_->show();
            QCoreApplication::processEvents();
        }
        // A modal progress dialog handles its events (the cancel button) while it is set.
        dialog_->setValue(gesamt > 0 ? int(std::min(gelesen, gesamt) * Schritte / gesamt) : 0);
        // Returning false is how the cancel button reaches the reader and asks it to stop.
        return !dialog_->wasCanceled();
    }
    // Resetting deletes the dialog, so it is gone before any message about the read appears. If
    // beendet is never called, the unique_ptr still removes the dialog when this object is
    // destroyed.
    void beendet() override { dialog_.reset(); }

private:
    static constexpr int Schritte = 1000;

    QWidget* eltern_;
    QString text_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace

// kern_ is not in the initialiser list and is built by its default constructor, so no source is
// loaded until Starten or the file button.
TForm_Einleser::TForm_Einleser(QWidget* parent)
    : QWidget(parent),
      zuweisung_(new TForm_I(this)),
      label_imp_datei_(new QLabel(this)),
      label_gastdatei_(new QLabel(this)),
      quelle_(Gitter(u"StringGrid_Quelle"_s, this)),
      ziel_(Gitter(u"StringGrid_Ziel"_s, this)),
      start_(new QLineEdit(this)),
      feld_(new QLineEdit(this)),
      ende_(new QLineEdit(this)),
      anz_felder_(new QLabel(this)),
      trennz_knopf_(Knopf(u"&Ändern"_s, u"BB_Trennz_aendern"_s, this)) {
    setObjectName(u"Form_Einleser"_s);
    setWindowTitle(u"Datenimport   Vers. 1.2.3"_s);
    auto* haupt = new QVBoxLayout(this);

    // Files.
    auto* dateien = new QGridLayout;
    auto* datei = Knopf(u"&Datei "_s, u"SB_Directory"_s, this);
    datei->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    dateien->addWidget(datei, 0, 0, 2, 1);
    dateien->addWidget(new QLabel(u"Importdatei:"_s, this), 0, 1);
    dateien->addWidget(new QLabel(u"Gastdatei:"_s, this), 1, 1);
    label_imp_datei_->setObjectName(u"Label_Imp_Datei"_s);
    label_gastdatei_->setObjectName(u"Label_GastDatei"_s);
    for (QLabel* l : {label_imp_datei_, label_gastdatei_}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    dateien->addWidget(label_imp_datei_, 0, 2);
    dateien->addWidget(label_gastdatei_, 1, 2);
    dateien->setColumnStretch(2, 1);
    haupt->addLayout(dateien);

    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte, 1);
    auto* links = new QVBoxLayout;
    mitte->addLayout(links, 3);

    auto* quellbox =
        new QGroupBox(u"Elemente der Exportdatei:  Bezeichner einzeln durch Doppelklick zuordnen! "_s, this);
    auto* ql = new QVBoxLayout(quellbox);
    quelle_->setColumnCount(Einleser::Elemente_je_Zeile);
    ql->addWidget(quelle_);
    links->addWidget(quellbox, 1);

    // Separators, stepping and the test display.
    auto* trennbox = new QGroupBox(u"Trennzeichen"_s, this);
    auto* tl = new QGridLayout(trennbox);
    const std::pair<QLineEdit*, std::pair<QString, QString>> edits[] = {
        {start_, {u"Edit_StartSeq"_s, u"Starsequenz: "_s}},
        {feld_, {u"Edit_Feld_Tr"_s, u"Feldtrenner: "_s}},
        {ende_, {u"Edit_EndSeq"_s, u"Endsequenz: "_s}},
    };
    int spalte = 0;
    for (const auto& [edit, namen] : edits) {
        edit->setObjectName(namen.first);
        // The edits take up to 40 characters so that a sequence can be typed in the "#" notation;
        // the core limits each taken sequence to 8 characters.
        edit->setMaxLength(40);
        edit->setFixedWidth(90);
        tl->addWidget(new QLabel(namen.second, trennbox), 0, spalte++);
        tl->addWidget(edit, 0, spalte++);
    }
    tl->addWidget(trennz_knopf_, 0, spalte++);
    tl->setColumnStretch(spalte, 1);
    anz_felder_->setObjectName(u"Label_Anz_Felder"_s);
    auto* satz_zurueck = Knopf(QString(), u"BB_Ausg_Steuer_Satz"_s, trennbox);
    satz_zurueck->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    satz_zurueck->setToolTip(u"Zurück zur Überschriftenzeile"_s);
    auto* satz_vor = Knopf(QString(), u"BB_Ausg_naechter_Satz"_s, trennbox);
    satz_vor->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    satz_vor->setToolTip(u"Nächster Datensatz"_s);
    auto* test = Knopf(u"&Test"_s, u"BB_Quelle_Testausg"_s, trennbox);
    auto* zeile2 = new QHBoxLayout;
    zeile2->addWidget(new QLabel(u"Anzahl Elemente:"_s, trennbox));
    zeile2->addWidget(anz_felder_);
    zeile2->addSpacing(20);
    zeile2->addWidget(satz_zurueck);
    zeile2->addWidget(satz_vor);
    zeile2->addSpacing(20);
    zeile2->addWidget(test);
    zeile2->addStretch();
    // The second row spans every column of the first: after the loop the button sits in column 6
    // and spalte is 7, the stretch column, so the span is 8 columns.
    tl->addLayout(zeile2, 1, 0, 1, spalte + 1);
    links->addWidget(trennbox);

    auto* zielbox = new QGroupBox(u"Zuordnungstabelle: (erst ein Element anklicken) "_s, this);
    auto* zl = new QVBoxLayout(zielbox);
    ziel_->setColumnCount(3);
    // One row per target; row z shows target z + 1, because target numbers start at 1 and 0 means
    // none.
    ziel_->setRowCount(Zielanzahl());
    ziel_->setColumnWidth(0, 180);
    ziel_->setColumnWidth(1, 40);
    ziel_->setColumnWidth(2, 140);
    // The minimum width is the three column widths plus the vertical scroll bar and both frame
    // edges, so that all three columns fit without a horizontal scroll bar.
    ziel_->setMinimumWidth(180 + 40 + 140 + ziel_->verticalScrollBar()->sizeHint().width() +
                           2 * ziel_->frameWidth());
    zl->addWidget(ziel_);
    mitte->addWidget(zielbox, 0);

    auto* unten = new QHBoxLayout;
    auto* tabellen = Knopf(u"&indirekte Zuordnung"_s, u"BB_Tabellen_Fewo"_s, this);
    auto* starten = Knopf(u"&Start"_s, u"BB_Start"_s, this);
    starten->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    auto* hilfe = Knopf(u"&Hilfe"_s, u"BB_Hilfe"_s, this);
    hilfe->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    unten->addWidget(tabellen);
    unten->addStretch();
    unten->addWidget(starten);
    unten->addWidget(hilfe);
    haupt->addLayout(unten);

    connect(datei, &QPushButton::clicked, this, &TForm_Einleser::Datei);
    connect(trennz_knopf_, &QPushButton::clicked, this, &TForm_Einleser::Trennz_aendern);
    connect(satz_vor, &QPushButton::clicked, this, &TForm_Einleser::Naechster_Satz);
    connect(satz_zurueck, &QPushButton::clicked, this, &TForm_Einleser::Steuersatz);
    connect(test, &QPushButton::clicked, this, &TForm_Einleser::Test);
    connect(tabellen, &QPushButton::clicked, this, &TForm_Einleser::Tabellen);
    connect(starten, &QPushButton::clicked, this, &TForm_Einleser::Start);
    connect(hilfe, &QPushButton::clicked, this, &TForm_Einleser::Hilfe);
    F1_fuer_Hilfe(hilfe);
    connect(quelle_, &QTableWidget::cellClicked, this, [this](int zeile, int spalte) {
        // The cell is turned into an element number, for example row 1, column 2 gives 1 * 5 + 2 +
        // 1 = 8. Cells past the line's last element can be selected too; Zuordnen refuses them.
        kern_.Quelle_Pos = Einleser::Element_an(zeile, spalte);
        Quelle_zeichnen();
    });
    connect(quelle_, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int spalte) {
        kern_.Quelle_Pos = Einleser::Element_an(zeile, spalte);
        // The assignment needs a target selected first, since Zuordnen does nothing without one;
        // only the target table is redrawn because only it shows assignments.
        kern_.Zuordnen();
        Ziel_zeichnen();
    });
    connect(ziel_, &QTableWidget::cellClicked, this, [this](int zeile, int) {
        kern_.Ziel_Pos = zeile + 1;
        Ziel_zeichnen();
    });
    connect(ziel_, &QTableWidget::cellDoubleClicked, this, [this](int zeile, int) {
        kern_.Ziel_Pos = zeile + 1;
        // A double click selects the row's target and removes its assignment in one step.
        kern_.Zuordnung_loeschen();
        Ziel_zeichnen();
    });
    // The filter catches the source table's resizes so that its five columns share the new width.
    quelle_->installEventFilter(this);
    Anzeigen();
    Fenstergroesse_setzen(this, QSize(1120, 760));
}

TForm_Einleser::~TForm_Einleser() = default;

// Loads the source set before the window is shown. Laden reports any failure itself, and Anzeigen
// then shows either the heading line or empty tables.
void TForm_Einleser::Starten() {
    kern_.Laden();
    Anzeigen();
}

void TForm_Einleser::closeEvent(QCloseEvent* e) {
    // Closes the source file when the window closes, so the file is not kept open by a hidden
    // window.
    kern_.Schliessen();
    QWidget::closeEvent(e);
}

bool TForm_Einleser::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == quelle_ && e->type() == QEvent::Resize) Spalten_anpassen();
    return QWidget::eventFilter(objekt, e);
}

void TForm_Einleser::Spalten_anpassen() {
    // Each column gets a fifth of the width less 30 pixels, at least 40; for example 530 pixels
    // give (530 - 30) / 5 = 100 each, and 200 pixels give 34, raised to 40.
    const int breite = std::max(40, (quelle_->width() - 30) / Einleser::Elemente_je_Zeile);
    for (int s = 0; s < Einleser::Elemente_je_Zeile; ++s) quelle_->setColumnWidth(s, breite);
}

void TForm_Einleser::Anzeigen() {
    label_imp_datei_->setText(kern_.Quelldatei());
    label_gastdatei_->setText(kern_.Gastdatei());
    Trennz_zeigen();
    Quelle_zeichnen();
    Ziel_zeichnen();
}

void TForm_Einleser::Trennz_zeigen() {
    // Code_Anzeige shows a single control character as "#" and its code, so that a tab separator
    // reads "#9" and taking the edit back gives the same sequence.
    start_->setText(Code_Anzeige(kern_.Trennz().Start));
    feld_->setText(Code_Anzeige(kern_.Trennz().Feld));
    ende_->setText(Code_Anzeige(kern_.Trennz().Stopp));
    trennz_knopf_->setText(bearbeiten_ ? u"&Übernehmen"_s : u"&Ändern"_s);
    // Outside edit mode the edits are read-only, without frame and in the button colour, so they
    // read as plain text; in edit mode they are white and framed.
    for (QLineEdit* e : {start_, feld_, ende_}) {
        e->setReadOnly(!bearbeiten_);
        e->setFrame(bearbeiten_);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, bearbeiten_ ? Fensterfarben::Weiss : palette().color(QPalette::Button));
        e->setPalette(p);
    }
}

void TForm_Einleser::Quelle_zeichnen() {
    // The row count follows the current line; for example 12 elements give (12 + 4) / 5 = 3 rows.
    // Each redraw creates new items, and setItem deletes the item it replaces.
    quelle_->setRowCount(kern_.Quellzeilen());
    for (int z = 0; z < quelle_->rowCount(); ++z)
        for (int s = 0; s < Einleser::Elemente_je_Zeile; ++s) {
            const int n = Einleser::Element_an(z, s);
            auto* item = new QTableWidgetItem(kern_.Element(n));
            Zelle_gestalten(item, n == kern_.Quelle_Pos);
            quelle_->setItem(z, s, item);
        }
    anz_felder_->setText(QString::number(kern_.Elemente().size()));
}

void TForm_Einleser::Ziel_zeichnen() {
    for (int z = 0; z < ziel_->rowCount(); ++z) {
        const int nr = z + 1;
        const QString texte[] = {Ziel_Bezeichnung(nr), u"<<"_s, kern_.Zielwert(nr)};
        for (int s = 0; s < 3; ++s) {
            auto* item = new QTableWidgetItem(texte[s]);
            // Only the name column of the selected target is highlighted; the middle column is a
            // fixed "<<" and the right column shows the assigned element's text in the current
            // line.
            Zelle_gestalten(item, s == 0 && nr == kern_.Ziel_Pos);
            ziel_->setItem(z, s, item);
        }
    }
}

void TForm_Einleser::Datei() {
    if (kern_.Datei_waehlen()) {
        // A newly chosen source leaves edit mode, so the edits show the separators recognised in
        // its heading line instead of half-typed ones.
        bearbeiten_ = false;
        Anzeigen();
    }
}

void TForm_Einleser::Trennz_aendern() {
    // The first press only switches the edits to editing; the second hands the typed text to the
    // core, and the redraw then shows the sequences as the core stored them.
    if (bearbeiten_) kern_.Trennzeichen_uebernehmen(start_->text(), feld_->text(), ende_->text());
    bearbeiten_ = !bearbeiten_;
    Anzeigen();
}

void TForm_Einleser::Naechster_Satz() {
    // At the end of the source nothing changes, so nothing is redrawn.
    if (kern_.Naechster_Satz()) Anzeigen();
}

void TForm_Einleser::Steuersatz() {
    kern_.Steuersatz();
    Anzeigen();
}

void TForm_Einleser::Test() {
    // The progress object lives on the stack for the whole read, so the core's reports always
    // reach a live object.
    Fortschritt_Dialog fortschritt(this, u"Die Importdatei wird für die Testausgabe gelesen …"_s);
    Testausgabe_Daten daten = kern_.Testausgabe_lesen(&fortschritt);
    // A stopped read returns no rows, so the test window is only opened for a read that ran to its
    // end.
    if (!daten.abgebrochen) {
        TForm_TestDatei fenster(kern_.Quelldatei(), std::move(daten), this);
        fenster.exec();
    }
    // The core reads the source again from its heading line after the test, so the window is
    // redrawn to show that line.
    Anzeigen();
}

// The dialog gets the core's table object by reference, so what it keeps there is what the import
// uses.
void TForm_Einleser::Tabellen() { zuweisung_->Bearbeiten(kern_.Zuweisung()); }

void TForm_Einleser::Start() {
    Fortschritt_Dialog fortschritt(this, u"Die Gäste werden importiert …"_s);
    // The result is not used here: the core asks its questions and shows the result message
    // itself, and afterwards it is back on the heading line, which Anzeigen shows.
    kern_.Start(&fortschritt);
    Anzeigen();
}

void TForm_Einleser::Hilfe() {
    Hilfetext_zeigen(this, u"Hilfe_Einleser"_s, u"Hilfe - Datenimport"_s, Einleser_Hilfetext(),
                     QSize(760, 560));
}

}  // namespace bw
