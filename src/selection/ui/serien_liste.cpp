/*
 * A dialog that shows the records of a serial-data output as a read-only table and prints that
 * table with the printer settings of the list section. The caller resets the table, then feeds one
 * line per record through SerDatensatz_im_StringGridArray_ausgeben, the first line being the
 * header, and then shows the dialog modally. Each showEvent reloads the heading, orientation,
 * font, printer labels and column widths from drucker_. The printer setup, font choice and
 * printing all first store the chosen orientation in the list section and select that section with
 * Drucker_setzen, and then end with Druckerstart_setzen. Two Druckbreiten_Anzeige strips mark
 * where the printable width falls on the table for both orientations.
 */
#include "selection/ui/serien_liste.h"

#include <QCheckBox>
#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

#include "platform/drucker.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "platform/ui/qt_drucker.h"
#include "printing/druckereinstellungen.h"
#include "printing/gitterdruck.h"
#include "selection/serienbrief.h"
#include "text/ui/fensterfarben.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// The fill colour of the fixed header row and number column in the printed grid.
constexpr Systemfarbe knopfflaeche = 0xF0F0F0;
// The page margins for printing. Their left and right values are also taken off the printable
// width for the markers.
const Seitenraender listenraender{5, 10, 1, 5};

// Creates a push button with an object name and a tool tip. An empty hint gives an empty tool tip.
QPushButton* Knopf(const QString& name, const QString& text, const QString& hinweis, QWidget* eltern) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setToolTip(hinweis);
    return k;
}

// Falls back to Arial when the section has no font name, and to 9 points when the size is 0 or
// less. The style bits map onto bold, italic, underline and strike-out.
QFont Schrift_von(const Druckereinstellung_Typ& e) {
    QFont f(e.FontName.text().isEmpty() ? u"Arial"_s : e.FontName.text());
    f.setPointSize(e.FontSize > 0 ? e.FontSize : 9);
    f.setBold(e.FontStyle & Stil_Fett);
    f.setItalic(e.FontStyle & Stil_Kursiv);
    f.setUnderline(e.FontStyle & Stil_Unterstrichen);
    f.setStrikeOut(e.FontStyle & Stil_Durchgestrichen);
    return f;
}

}  // namespace

// Markers of the printable width above or below the table: the chosen orientation fuchsia,
// the other silver.
class Druckbreiten_Anzeige : public QWidget {
public:
    // Held at 10 px high. The positions are pixels from the table's left content edge.
    Druckbreiten_Anzeige(QTableWidget* tabelle, QWidget* eltern) : QWidget(eltern), tabelle_(tabelle) {
        setFixedHeight(10);
    }
    // Stores both marker positions and repaints at once.
    void setzen(int hoch_px, int quer_px, bool hochformat) {
        hoch_ = hoch_px;
        quer_ = quer_px;
        hochformat_ = hochformat;
        update();
    }
    int hoch() const { return hoch_; }
    int quer() const { return quer_; }

protected:
    // The offset is the frame width minus the horizontal scroll value, so the markers move with
    // scrolled content. For example, frame 1, scroll 100 and a position of 700 give a 6 px bar
    // starting at x = 598. The chosen orientation is drawn last, so it covers the other where they
    // overlap.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int links = tabelle_->frameWidth() - tabelle_->horizontalScrollBar()->value();
        const auto marke = [&](int x, const QColor& farbe) {
            p.fillRect(QRect(links + x - 3, 0, 6, height()), farbe);
        };
        marke(hochformat_ ? quer_ : hoch_, Fensterfarben::Silber);
        marke(hochformat_ ? hoch_ : quer_, Fensterfarben::Fuchsia);
    }

private:
    QTableWidget* tabelle_;
    int hoch_ = 0, quer_ = 0;
    bool hochformat_ = true;
};

TForm_SerDatAusg::TForm_SerDatAusg(Drucker_Datei_Rec_Typ& drucker, std::function<void()> statistik,
                                   QWidget* eltern)
    : QDialog(eltern), drucker_(drucker), statistik_(std::move(statistik)) {
    setObjectName(u"Form_SerDatAusg"_s);
    setWindowTitle(u"Übersicht - Druckausgabe "_s);
    // Left only through "Close Window".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(1060, 640);

    auto* haupt = new QVBoxLayout(this);

    // Heading and group.
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(u"Gruppe:"_s, this));
    gruppe_ = new QLabel(this);
    gruppe_->setObjectName(u"Label_Gruppe"_s);
    gruppe_->setMinimumWidth(200);
    kopf->addWidget(gruppe_);
    kopf->addSpacing(20);
    kopf->addWidget(new QLabel(u"Kopfzeile:"_s, this));
    kopfzeile_ = new QLabel(this);
    kopfzeile_->setObjectName(u"Label_Kopfzeile"_s);
    kopfzeile_->setStyleSheet(u"color: rgb(128,128,128); font-weight: bold; font-style: italic;"_s);
    kopf->addWidget(kopfzeile_, 1);
    permanent_ = new QCheckBox(u"Permanent verwenden"_s, this);
    permanent_->setObjectName(u"CB_Kopfzeile_permanent"_s);
    permanent_->setToolTip(u"Die Kopfzeilenausgabe wird nicht mehr (automatisch) verändert!"_s);
    kopf->addWidget(permanent_);
    auto* ueberschrift =
        Knopf(u"SB_Ueberschrift"_s, u"Überschrift"_s, u"Überschrift - Kopfzeile - ändern!"_s, this);
    kopf->addWidget(ueberschrift);
    haupt->addLayout(kopf);

    // The heading panel.
    panel_kopf_ = new QFrame(this);
    panel_kopf_->setObjectName(u"Panel_Kopfzeile"_s);
    panel_kopf_->setFrameShape(QFrame::StyledPanel);
    auto* pk = new QVBoxLayout(panel_kopf_);
    pk->addWidget(new QLabel(u"Überschrift - Kopfzeile - für die Druckausgabe"_s, panel_kopf_));
    edit_kopf_ = new QLineEdit(panel_kopf_);
    edit_kopf_->setObjectName(u"Edit_Kopfzeile"_s);
    pk->addWidget(edit_kopf_);
    auto* pk_knoepfe = new QHBoxLayout;
    auto* uebernehmen = Knopf(u"SB_Kopf_Uebernehmen"_s, u"Eingabe übernehmen!"_s, {}, panel_kopf_);
    auto* abbruch = Knopf(u"SB_Kopf_Abbruch"_s, u"Eingabeabbruch!"_s, {}, panel_kopf_);
    auto* reset = Knopf(u"SB_Kopf_Reset"_s, u"Reset Kopfzeile -> automatische Zuweisung"_s, {}, panel_kopf_);
    for (QPushButton* k : {uebernehmen, abbruch, reset}) pk_knoepfe->addWidget(k);
    pk_knoepfe->addStretch();
    pk->addLayout(pk_knoepfe);
    panel_kopf_->hide();
    haupt->addWidget(panel_kopf_);

    // The table with the width markers above and below.
    tabelle_ = new QTableWidget(this);
    tabelle_->setObjectName(u"StringGrid_SerDatAusg"_s);
    tabelle_->verticalHeader()->hide();
    tabelle_->horizontalHeader()->hide();
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row height is the font height plus 6 px. Tabellenschrift_aus_Abschnitt repeats this
    // after a font change.
    tabelle_->verticalHeader()->setDefaultSectionSize(QFontMetrics(tabelle_->font()).height() + 6);
    breiten_ = new Druckbreiten_Anzeige(tabelle_, this);
    breiten_->setObjectName(u"Druckbreite_oben"_s);
    breiten_unten_ = new Druckbreiten_Anzeige(tabelle_, this);
    breiten_unten_->setObjectName(u"Druckbreite_unten"_s);
    haupt->addWidget(breiten_);
    haupt->addWidget(tabelle_, 1);
    haupt->addWidget(breiten_unten_);
    // The markers' x depends on the scroll value, so both strips repaint on each scroll.
    connect(tabelle_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        breiten_->update();
        breiten_unten_->update();
    });

    // Printer, orientation, buttons.
    auto* unten = new QHBoxLayout;
    auto* druckerbox = new QGroupBox(u"Drucker"_s, this);
    auto* db = new QGridLayout(druckerbox);
    db->addWidget(new QLabel(u"Schriftfont: "_s, druckerbox), 0, 0);
    schrift_ = new QLabel(druckerbox);
    schrift_->setObjectName(u"Label_Schriftfont"_s);
    db->addWidget(schrift_, 0, 1, 1, 3);
    db->addWidget(new QLabel(u"Akt. Printer: "_s, druckerbox), 1, 0);
    printer_ = new QLabel(druckerbox);
    printer_->setObjectName(u"Label_Akt_Printer"_s);
    db->addWidget(printer_, 1, 1, 1, 3);
    hoch_ = new QRadioButton(u"Hochformat"_s, druckerbox);
    hoch_->setObjectName(u"RB_Hochformat"_s);
    quer_ = new QRadioButton(u"Querformat"_s, druckerbox);
    quer_->setObjectName(u"RB_Querformat"_s);
    // This is only a start value; showEvent sets the orientation from the list section.
    hoch_->setChecked(true);
    db->addWidget(hoch_, 2, 0);
    db->addWidget(quer_, 2, 1);
    auto* setup = Knopf(u"SB_Setup"_s, u"Setup"_s, u"Printer SetUp"_s, druckerbox);
    auto* schriften = Knopf(u"SB_Schriften"_s, u"Schriften"_s, {}, druckerbox);
    auto* drucker_reset =
        Knopf(u"SB_Printer_Reset"_s, u"Reset"_s, u"Printer - Reset -> Standarddrucker"_s, druckerbox);
    auto* anpassen = Knopf(u"SB_Tabelle_anpassen"_s, u"Anpassen"_s,
                           u"Nach einem Fontwechsel kann die Tabelle angepasst werden!"_s, druckerbox);
    db->addWidget(setup, 3, 0);
    db->addWidget(schriften, 3, 1);
    db->addWidget(drucker_reset, 3, 2);
    db->addWidget(anpassen, 3, 3);
    unten->addWidget(druckerbox, 1);

    auto* drucken = Knopf(u"SB_Drucken"_s, u"  Drucken"_s, {}, this);
    drucken->setMinimumHeight(40);
    unten->addWidget(drucken);
    auto* statbox = new QGroupBox(u"Statistikdaten"_s, this);
    auto* sb = new QVBoxLayout(statbox);
    auto* stat = Knopf(u"SB_Statistik"_s, u"   Statistik-Ausgabe"_s, {}, statbox);
    sb->addWidget(stat);
    unten->addWidget(statbox);
    auto* schliessen_box = new QVBoxLayout;
    auto* hinweis = new QLabel(u"Auch für neue Suchbedingungen! "_s, this);
    auto* schliessen = Knopf(u"SB_Close"_s, u"Close Window"_s, {}, this);
    schliessen->setMinimumHeight(40);
    schliessen_box->addWidget(hinweis);
    schliessen_box->addWidget(schliessen);
    unten->addLayout(schliessen_box);
    haupt->addLayout(unten);

    // Opens the heading editor on the heading currently in use.
    connect(ueberschrift, &QPushButton::clicked, this, [this] {
        edit_kopf_->setText(kf_.Kopf.KopfText);
        panel_kopf_->show();
        edit_kopf_->setFocus();
    });
    connect(uebernehmen, &QPushButton::clicked, this, [this] {
        Kopfzeile_anwenden();
        panel_kopf_->hide();
    });
    // Only the editor is reset; kf_.Kopf stays unchanged.
    connect(abbruch, &QPushButton::clicked, this, [this] {
        panel_kopf_->hide();
        edit_kopf_->setText(kf_.Kopf.KopfText);
    });
    connect(reset, &QPushButton::clicked, this, [this] {
        // Clears the permanent flag first, so Kopfzeile_bestimmen is called with permanent false.
        permanent_->setChecked(false);
        edit_kopf_->setText(kf_.Kopf.KopfText);
        Kopfzeile_anwenden();
        panel_kopf_->hide();
    });
    // toggled fires on every orientation change, because the two radio buttons are exclusive. The
    // bottom strip takes the top strip's widths with the new orientation, and the columns are
    // refitted.
    const auto breiten_zeigen = [this] {
        breiten_unten_->setzen(breiten_->hoch(), breiten_->quer(), hoch_->isChecked());
        Spalten_anpassen();
    };
    connect(hoch_, &QRadioButton::toggled, this, breiten_zeigen);
    connect(setup, &QPushButton::clicked, this, &TForm_SerDatAusg::Setup);
    connect(schriften, &QPushButton::clicked, this, &TForm_SerDatAusg::Schriften);
    connect(drucker_reset, &QPushButton::clicked, this, &TForm_SerDatAusg::Drucker_Reset);
    connect(anpassen, &QPushButton::clicked, this, &TForm_SerDatAusg::Spalten_anpassen);
    connect(drucken, &QPushButton::clicked, this,
            [this] { Drucken_mit_Vorschau(this, [this] { Drucken(); }); });
    connect(stat, &QPushButton::clicked, this, [this] {
        if (statistik_) statistik_();
    });
    // The only way out of the dialog: it stores the orientation in the list section and returns
    // the printer to its start state before accepting.
    connect(schliessen, &QPushButton::clicked, this, [this] {
        Ausrichtung_speichern();
        Druckerstart_setzen();
        Spalten_anpassen();
        accept();
    });

    // Starts with a grey page head from an empty text and an empty table.
    kf_.Kopf = Grauer_Seitenkopf({});
    Reset_Ausgabe_StringGrid_SerienFkt();
}

TForm_SerDatAusg::~TForm_SerDatAusg() = default;

// Clears rows and columns and restarts the row counter. The next line fed in becomes the header
// row.
void TForm_SerDatAusg::Reset_Ausgabe_StringGrid_SerienFkt() {
    zeilen_ = 0;
    tabelle_->clearContents();
    tabelle_->setRowCount(0);
    tabelle_->setColumnCount(0);
}

void TForm_SerDatAusg::SerDatensatz_im_StringGridArray_ausgeben(const QString& zeile,
                                                                const QString& trenner) {
    const QStringList felder = Listenzeile_zerlegen(zeile, trenner);
    // The column count is the number of separators plus 2: the "Nr." column and one more than the
    // separators. For example, "a;b;c" with ";" gives 4 columns. Columns only grow until the next
    // reset.
    const int spalten = static_cast<int>(trenner.isEmpty() ? 1 : zeile.count(trenner)) + 2;
    if (tabelle_->columnCount() < spalten) tabelle_->setColumnCount(spalten);
    tabelle_->setRowCount(zeilen_ + 1);
    const auto zelle = [this](int s, const QString& text) {
        auto* item = new QTableWidgetItem(text);
        // The header row and the number column are shaded grey.
        if (zeilen_ == 0 || s == 0) item->setBackground(Fensterfarben::Grau_240);
        tabelle_->setItem(zeilen_, s, item);
    };
    // The first row is labelled "Nr."; the rows after it are numbered from 1.
    zelle(0, zeilen_ == 0 ? u"Nr."_s : QString::number(zeilen_));
    for (int i = 0; i < felder.size(); ++i) zelle(i + 1, felder[i]);
    // The counter is kept to 16 bits and wraps to 0.
    zeilen_ = (zeilen_ + 1) & 0xFFFF;
}

bool TForm_SerDatAusg::ShowModal_SerDaten_Ausgabefenster_u_Init(int XL, int YO, const QString& gruppenname) {
    // Stored before exec, because showEvent reads it.
    gruppenname_ = gruppenname;
    move(XL - 10, YO + 45);
    return exec() == QDialog::Accepted;
}

// Order matters: the orientation must be set before Druckerlabels reads it, and widths are
// measured after the new font is set.
void TForm_SerDatAusg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    gruppe_->setText(gruppenname_);
    edit_kopf_->setText(kf_.Kopf.KopfText);
    Kopfzeile_anwenden();
    Ausrichtung_zeigen(drucker_.Einstellung[Abschnitt_Liste - 1].Ausrichtung);
    Tabellenschrift_aus_Abschnitt();
    Druckerlabels();
    Spalten_anpassen();
}

void TForm_SerDatAusg::Kopfzeile_anwenden() {
    // Kopfzeile_bestimmen receives the edit text, the current heading, the permanent flag and the
    // group name.
    kf_.Kopf.KopfText =
        Kopfzeile_bestimmen(edit_kopf_->text(), kf_.Kopf.KopfText, permanent_->isChecked(), gruppenname_);
    Kopfzeile_zeigen();
}

void TForm_SerDatAusg::Kopfzeile_zeigen() { kopfzeile_->setText(kf_.Kopf.KopfText); }

void TForm_SerDatAusg::Druckerlabels() {
    const Druckereinstellung_Typ& e = drucker_.Einstellung[Abschnitt_Liste - 1];
    schrift_->setText(Schrift_Text(e));
    printer_->setText(Druckername_Text(e));
    // The text area's width at scale 1, in screen pixels, for both orientations.
    const QSize mm = Drucker_aktuell().Druckbereich_mm();
    // Narrow and wide sides are taken regardless of the current orientation, giving one width for
    // each orientation.
    const int schmal = std::min(mm.width(), mm.height()), breit = std::max(mm.width(), mm.height());
    const int rand = listenraender.links + listenraender.rechts;
    // Millimetres to screen pixels. For example, 185 mm at 96 dpi is 185·96/25.4 ≈ 699.2,
    // truncated to 699.
    const auto px = [this](int m) { return static_cast<int>(m * logicalDpiX() / 25.4); };
    breiten_->setzen(px(schmal - rand), px(breit - rand), hoch_->isChecked());
    breiten_unten_->setzen(px(schmal - rand), px(breit - rand), hoch_->isChecked());
}

// The value 1 means landscape; any other value shows portrait.
void TForm_SerDatAusg::Ausrichtung_zeigen(quint8 ausrichtung) {
    (ausrichtung == 1 ? quer_ : hoch_)->setChecked(true);
}

void TForm_SerDatAusg::Ausrichtung_speichern() {
    drucker_.Einstellung[Abschnitt_Liste - 1].Ausrichtung = hoch_->isChecked() ? 0 : 1;
}

void TForm_SerDatAusg::Tabellenschrift_aus_Abschnitt() {
    tabelle_->setFont(Schrift_von(drucker_.Einstellung[Abschnitt_Liste - 1]));
    tabelle_->verticalHeader()->setDefaultSectionSize(QFontMetrics(tabelle_->font()).height() + 6);
}

// Each column gets its widest text plus the width of "AB" as padding. An empty column gets only
// the padding.
void TForm_SerDatAusg::Spalten_anpassen() {
    const QFontMetrics fm(tabelle_->font());
    const int ab = fm.horizontalAdvance(u"AB"_s);
    for (int s = 0; s < tabelle_->columnCount(); ++s) {
        int breite = 0;
        for (int z = 0; z < tabelle_->rowCount(); ++z)
            if (const QTableWidgetItem* item = tabelle_->item(z, s))
                breite = std::max(breite, fm.horizontalAdvance(item->text()));
        tabelle_->setColumnWidth(s, breite + ab);
    }
}

void TForm_SerDatAusg::Setup() {
    // The orientation is stored before Drucker_setzen, so the printer dialog opens with it.
    Ausrichtung_speichern();
    Drucker_setzen(drucker_, Abschnitt_Liste);
    Drucker& d = Drucker_aktuell();
    // Only a confirmed dialog copies the printer index and orientation back. The printer returns
    // to its start state either way.
    if (d.Einrichtung_zeigen()) {
        Druckereinstellung_Typ& e = drucker_.Einstellung[Abschnitt_Liste - 1];
        e.DruckerIndex = d.Druckerindex();
        e.Ausrichtung = d.ausrichtung() == Ausrichtung::Querformat ? 1 : 0;
        Ausrichtung_zeigen(e.Ausrichtung);
        Spalten_anpassen();
        Abschnitt_Hinweis();
        Druckerlabels();
    }
    Druckerstart_setzen();
}

void TForm_SerDatAusg::Schriften() {
    Ausrichtung_speichern();
    Drucker_setzen(drucker_, Abschnitt_Liste);
    if (Drucker_aktuell().Schriftauswahl_zeigen()) {
        // After a confirmed font choice, the section is read back from the printer, and the table
        // font and widths follow it.
        Drucker_lesen(drucker_, Abschnitt_Liste);
        Tabellenschrift_aus_Abschnitt();
        Kopfzeile_zeigen();
        Spalten_anpassen();
        Abschnitt_Hinweis();
        Druckerlabels();
    }
    Druckerstart_setzen();
}

void TForm_SerDatAusg::Drucker_Reset() {
    if (!Ja_Nein_Frage(u"Wollen Sie auf den Standarddrucker zurücksetzen?"_s)) return;
    // The printer is set to its start state before the section is read, so the section takes the
    // start printer's settings.
    Druckerstart_setzen();
    Drucker_lesen(drucker_, Abschnitt_Liste);
    Druckerlabels();
    Tabellenschrift_aus_Abschnitt();
    Spalten_anpassen();
}

// A snapshot of the table in screen units. Missing cells become empty strings. The header row and
// number column are fixed. Only bold and italic are carried into the font style.
Druckgitter TForm_SerDatAusg::Gitter() const {
    Druckgitter g;
    for (int z = 0; z < tabelle_->rowCount(); ++z) {
        QStringList zeile;
        for (int s = 0; s < tabelle_->columnCount(); ++s) {
            const QTableWidgetItem* item = tabelle_->item(z, s);
            zeile.append(item ? item->text() : QString());
        }
        g.zellen.append(zeile);
        g.zeilenhoehen.append(tabelle_->rowHeight(z));
    }
    for (int s = 0; s < tabelle_->columnCount(); ++s) g.spaltenbreiten.append(tabelle_->columnWidth(s));
    g.fixe_zeilen = 1;
    g.fixe_spalten = 1;
    g.fixfarbe = knopfflaeche;
    g.farbe = 0xFFFFFF;
    g.linienbreite = 1;
    const QFont f = tabelle_->font();
    g.schrift.name = f.family();
    g.schrift.groesse = f.pointSize() > 0 ? f.pointSize() : 9;
    g.schrift.stil = static_cast<quint8>((f.bold() ? Stil_Fett : 0) | (f.italic() ? Stil_Kursiv : 0));
    return g;
}

void TForm_SerDatAusg::Drucken() {
    Ausrichtung_speichern();
    Drucker_setzen(drucker_, Abschnitt_Liste);
    const QDateTime jetzt = Jetzt_Zeit();
    // The footer carries the time of this print run.
    kf_.Fuss = Grauer_Seitenfuss(u"Ausgabestand: "_s + jetzt.date().toString(u"dd.MM.yyyy"_s) +
                                     u"   Zeit: "_s + jetzt.time().toString(u"hh:mm:ss"_s),
                                 u"Belegwerk - Ferienwohnungen, Vermietung und Verwaltung"_s);
    Druckfelder_Typ seite;
    // Prints at scale 1.0 and passes the widget's vertical logical dpi together with the pixel
    // sizes from Gitter.
    Gitter_drucken(Gitter(), seite, kf_, listenraender, hoch_->isChecked(), 1.0, logicalDpiY());
    Druckerstart_setzen();
}

}  // namespace bw
