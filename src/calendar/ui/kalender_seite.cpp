/*
 * The calendar tab page: it builds twelve month grids, each with its own week-number column, and
 * repaints them in one of four modes (plain calendar, occupancy, price seasons, holiday group).
 * The constructor connects the buttons to Kalendermodus_setzen, which picks the visible panels and
 * the highlighted button and then calls Kalender_zeichnen. That method loads the data for the mode
 * from belegung_, berechnung_ or ferien_, colours each day cell through a running day-of-year
 * count, and fills the matching legend. A click or Enter on a day goes to Tag_geklickt, which
 * either fills the start and end date fields in turn or shows a message panel with guest or
 * holiday details. eventFilter paints the picture panel and two legend shapes, turns Enter in a
 * grid into a day click, and checks the date fields.
 */
#include "calendar/ui/kalender_seite.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "bookings/saisonberechnung.h"
#include "calendar/ferien_tabelle.h"
#include "calendar/kalender.h"
#include "platform/uhr.h"
#include "schale/auswahltexte.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "text/anreden.h"
#include "text/datum.h"
#include "text/ui/auswahlbox.h"
#include "text/ui/eingabefeld_filter.h"
#include "text/ui/enter_taste.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/gitterzelle.h"
#include "text/ui/steuerelement.h"
#include "ui_kalender_seite.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Day columns are 20 pixels wide, every row (header included) 22 pixels high, and the single
// week-number column 26 pixels wide.
constexpr int Zellenbreite = 20;
constexpr int Zellenhoehe = 22;
constexpr int Wochenbreite = 26;

// The abbreviations are used only in the grids' object names, for example "StringGrid_Jan". The
// full names become the visible month titles. Both arrays are indexed by month minus one.
const char* const Monatskuerzel[12] = {"Jan",  "Febr", "Maerz", "April", "Mai", "Juni",
                                       "Juli", "Aug",  "Sept",  "Okt",   "Nov", "Dez"};
const char* const Monatsnamen[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                     "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// Converts the program's own colour struct into a QColor; every cell and legend colour passes
// through here.
QColor Qt_Farbe(const Farbe& f) { return QColor(f.rot, f.gruen, f.blau); }

// The ten fields of the legend below the calendar: colour areas and their texts.
std::array<QWidget*, 10> Legendenflaechen(const Ui::TKalender_Seite& ui) {
    // Array index 0 holds field 1; the legend loops count i from 1 to 10 and read element i-1.
    return {ui.Shape_F1, ui.Shape_F2, ui.Shape_F3, ui.Shape_F4, ui.Shape_F5,
            ui.Shape_F6, ui.Shape_F7, ui.Shape_F8, ui.Shape_F9, ui.Shape_F10};
}

std::array<QLabel*, 10> Legendentexte(const Ui::TKalender_Seite& ui) {
    return {ui.Label_F1, ui.Label_F2, ui.Label_F3, ui.Label_F4, ui.Label_F5,
            ui.Label_F6, ui.Label_F7, ui.Label_F8, ui.Label_F9, ui.Label_F10};
}

// The ten fields of a page of the holiday legend.
std::array<QWidget*, 10> Ferienflaechen(const Ui::TKalender_Seite& ui) {
    // One page of the holiday legend shows ten entries; Ferienlegende_zeigen picks which ten by
    // page number.
    return {ui.Shape_K1, ui.Shape_K2, ui.Shape_K3, ui.Shape_K4, ui.Shape_K5,
            ui.Shape_K6, ui.Shape_K7, ui.Shape_K8, ui.Shape_K9, ui.Shape_K10};
}

std::array<QLabel*, 10> Ferientexte(const Ui::TKalender_Seite& ui) {
    return {ui.Label_K1, ui.Label_K2, ui.Label_K3, ui.Label_K4, ui.Label_K5,
            ui.Label_K6, ui.Label_K7, ui.Label_K8, ui.Label_K9, ui.Label_K10};
}

// Builds a 7-row table: row 0 is the header, rows 1 to 6 the weeks. Its size is fixed to exactly
// fit all cells plus the frame, so it never scrolls. Example: a month grid with 7 columns of 20
// pixels gets a width of 140 plus the frame and a height of 7 × 22 = 154 plus the frame.
QTableWidget* Gitter_anlegen(QWidget* eltern, const QString& name, int spalten, int breite) {
    auto* g = new QTableWidget(7, spalten, eltern);
    g->setObjectName(name);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // A minimum of 1 keeps the small default section sizes below from being raised to the header's
    // usual minimum.
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setMinimumSectionSize(1);
    g->horizontalHeader()->setDefaultSectionSize(breite);
    g->verticalHeader()->setDefaultSectionSize(Zellenhoehe);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Cells can be neither edited nor selected; a day is chosen through cellClicked or through the
    // current cell and Enter in eventFilter.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setShowGrid(true);
    // Two digits fit a cell of 20 pixels only without padding and in a slightly smaller font.
    g->setTextElideMode(Qt::ElideNone);
    g->setWordWrap(false);
    g->setStyleSheet(u"QTableWidget::item { padding: 0px; }"_s);
    QFont schrift = g->font();
    schrift.setPointSizeF(schrift.pointSizeF() * 0.85);
    g->setFont(schrift);
    g->setFrameShape(QFrame::Box);
    // The frame width appears on both sides, so it is counted twice.
    const int rahmen = 2 * g->frameWidth();
    g->setFixedSize(spalten * breite + rahmen, 7 * Zellenhoehe + rahmen);
    return g;
}

// Shorthand for Gitterzelle_zeichnen with the flag set to false. The column comes before the row
// here, unlike QTableWidget::item.
void Zelle(QTableWidget* g, int spalte, int zeile, QString text, int stil, const QColor& schrift,
           const QColor& grund) {
    Gitterzelle_zeichnen(g, spalte, zeile, text, false, stil, schrift, grund);
}

// Arrival and departure marks of a day cell, in the colour of its day number: the arrival in the
// lower right corner (the stay begins that afternoon), the departure in the upper left corner.
void Tagesmarken_zeichnen(QPainter& p, const QRect& r, int marken, const QColor& farbe) {
    // k is the leg length of each triangle: a third of the shorter cell side, but at least 4.
    // Example: a 20 × 22 cell gives 20 / 3 = 6.
    if (marken == Keine_Marke) return;
    const int k = std::max(4, std::min(r.width(), r.height()) / 3);
    const int rechts = r.x() + r.width(), unten = r.y() + r.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    // Arrival and departure are separate bits, so one cell can carry both triangles.
    if (marken & Anreise_Marke)
        p.drawPolygon(
            QPolygon{{QPoint(rechts - k, unten), QPoint(rechts, unten - k), QPoint(rechts, unten)}});
    if (marken & Abreise_Marke)
        p.drawPolygon(QPolygon{{QPoint(r.x(), r.y()), QPoint(r.x() + k, r.y()), QPoint(r.x(), r.y() + k)}});
    p.restore();
}

// Paints a day cell as usual and then the marks its item carries.
class Tagesmarken_Delegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The standard painting comes first so the marks lie on top of the background and the number.
    // Their colour is the item's foreground brush, the same as its day number.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(p, option, index);
        Tagesmarken_zeichnen(*p, option.rect, index.data(Tagesmarken_Rolle).toInt(),
                             index.data(Qt::ForegroundRole).value<QBrush>().color());
    }
};

// Without auto-fill, a plain widget or label would not paint its Window colour, and the change
// would not show.
void Flaeche_faerben(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

// setupUi must run before Monate_anlegen, which places the month blocks into Panel_Monate. The
// event filters installed below feed eventFilter: double click, Enter and focus-out in the text
// fields, and painting of the picture panel and of two legend shapes.
TKalender_Seite::TKalender_Seite(Speicher& speicher, Listen_Dienst& listen, Maskenumgebung& umgebung,
                                 Saisonberechnung& berechnung, Ferien_Tabelle& ferien, QWidget* eltern)
    : QWidget(eltern),
      speicher_(speicher),
      listen_(listen),
      umgebung_(umgebung),
      berechnung_(berechnung),
      ferien_(ferien),
      ui(std::make_unique<Ui::TKalender_Seite>()) {
    ui->setupUi(this);
    Monate_anlegen();

    new Eingabefeld_Filter(ui->Edit_Jahreseingabe, u'N');
    Eingabefeld_Filter::von(ui->Edit_Jahreseingabe)->grenze_setzen(5);
    // Both date fields get a date filter limited to ten characters, the length of the tt.mm.jjjj
    // text that Datum_tt_mm_jjjj writes into them.
    for (QLineEdit* feld : {ui->Edit_Anfangsdatum, ui->Edit_Enddatum}) {
        (new Eingabefeld_Filter(feld, QChar(), EingabeArt_MengenTyp::E_Datum))->grenze_setzen(10);
        feld->installEventFilter(this);
    }
    ui->Edit_Jahreseingabe->installEventFilter(this);
    ui->Panel_Kalenderbild_Rahmen2->installEventFilter(this);
    ui->Shape_F2->installEventFilter(this);
    ui->Shape_F3->installEventFilter(this);

    // Each mode button first closes any message panel that Tag_geklickt may have left open.
    connect(ui->BB_Kalender_Normal, &QToolButton::clicked, this, [this] {
        umgebung_.Meldung_schliessen();
        Kalendermodus_setzen(Kalendermodus::Kalender);
    });
    connect(ui->BB_Belegungszeiten, &QToolButton::clicked, this, [this] {
        umgebung_.Meldung_schliessen();
        Kalendermodus_setzen(Kalendermodus::Belegung);
        ui->ComboBox_Fewos_Kalender->setFocus();
    });
    connect(ui->BB_Saisonzeiten, &QToolButton::clicked, this, [this] {
        umgebung_.Meldung_schliessen();
        Kalendermodus_setzen(Kalendermodus::Saison);
    });
    const std::array<QToolButton*, 3> gruppen{ui->BB_Kalender_Plus_Gr_1, ui->BB_Kalender_Plus_Gr_2,
                                              ui->BB_Kalender_Plus_Gr_3};
    // Button g (1 to 3) stores the holiday group before switching mode. Kalendermodus_setzen reads
    // that group back to highlight button 2+g, and Kalender_zeichnen loads the group's table.
    for (int g = 1; g <= 3; ++g)
        connect(gruppen[static_cast<std::size_t>(g - 1)], &QToolButton::clicked, this, [this, g] {
            umgebung_.Meldung_schliessen();
            ferien_.Setze_Ferien_Sollwerte_Gruppe(g);
            Kalendermodus_setzen(Kalendermodus::Ferien);
        });

    // The previous and next year buttons step by -1 and +1 from the typed year. Finishing an edit
    // steps by 0, which only turns the typed text into a year through Kalenderjahr_Schritt.
    connect(ui->SB_Vorjahr, &QToolButton::clicked, this,
            [this] { Jahr_setzen(Kalenderjahr_Schritt(Jahr_lesen(ui->Edit_Jahreseingabe->text()), -1)); });
    connect(ui->SB_Folgejahr, &QToolButton::clicked, this,
            [this] { Jahr_setzen(Kalenderjahr_Schritt(Jahr_lesen(ui->Edit_Jahreseingabe->text()), +1)); });
    connect(ui->Edit_Jahreseingabe, &QLineEdit::editingFinished, this,
            [this] { Jahr_setzen(Kalenderjahr_Schritt(Jahr_lesen(ui->Edit_Jahreseingabe->text()), 0)); });
    connect(ui->SB_Refresh_Screen, &QToolButton::clicked, this, &TKalender_Seite::Kalender_zeichnen);
    connect(ui->CB_Anzeige_mit_Ueberlappung, &QCheckBox::clicked, this, &TKalender_Seite::Kalender_zeichnen);

    // A choice in the list counts even when it is the entry shown already.
    connect(ui->ComboBox_Fewos_Kalender, &QComboBox::activated, this, &TKalender_Seite::Fewo_gewaehlt);
    // Up stops at index 1 and down stops at the last entry. Index 0 is never chosen directly,
    // because Fewo_gewaehlt moves it to 1.
    connect(ui->SB_FewosKalender_Up, &QToolButton::clicked, this, [this] {
        QComboBox* box = ui->ComboBox_Fewos_Kalender;
        if (box->currentIndex() > 1) Fewo_gewaehlt(box->currentIndex() - 1);
    });
    connect(ui->SB_FewosKalender_Down, &QToolButton::clicked, this, [this] {
        QComboBox* box = ui->ComboBox_Fewos_Kalender;
        if (box->currentIndex() < box->count() - 1) Fewo_gewaehlt(box->currentIndex() + 1);
    });
    // The holiday legend has pages 0 to 2, so three pages of ten cover its 26 entries. Both
    // buttons clamp the page at those bounds.
    connect(ui->SB_InfoFerientage_Scroll_Up, &QToolButton::clicked, this, [this] {
        seite_ = std::min(seite_ + 1, 2);
        Ferienlegende_zeigen(seite_);
    });
    connect(ui->SB_InfoFerientage_Scroll_Down, &QToolButton::clicked, this, [this] {
        seite_ = std::max(seite_ - 1, 0);
        Ferienlegende_zeigen(seite_);
    });
    // When the lists change, the flat selection box is filled again and the arrow buttons are
    // updated.
    connect(&listen_, &Listen_Dienst::geaendert, this, &TKalender_Seite::Fewos_fuellen);

    // The page starts in the current year and in the plain calendar mode.
    jahr_ = Jahr_Zahl(Jetzt());
    Fewos_fuellen();
    Kalender_zuruecksetzen();
}

TKalender_Seite::~TKalender_Seite() = default;

// Places twelve month blocks in a 3 × 4 raster: row m/4, column m%4. For example May (m = 4) lands
// in row 1, column 0. In each block the title sits above the day grid in column 1, and the week
// grid is to its left in column 0.
void TKalender_Seite::Monate_anlegen() {
    auto* raster = new QGridLayout(ui->Panel_Monate);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setHorizontalSpacing(14);
    raster->setVerticalSpacing(6);
    for (int m = 0; m < 12; ++m) {
        auto* block = new QWidget(ui->Panel_Monate);
        auto* layout = new QGridLayout(block);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setHorizontalSpacing(2);
        layout->setVerticalSpacing(1);
        auto* titel = new QLabel(QString::fromUtf8(Monatsnamen[m]), block);
        titel->setAlignment(Qt::AlignCenter);
        QFont schrift = titel->font();
        schrift.setBold(true);
        titel->setFont(schrift);
        const QString kuerzel = QLatin1String(Monatskuerzel[m]);
        wochen_[static_cast<std::size_t>(m)] =
            Gitter_anlegen(block, u"StrGrid_Wochen_"_s + kuerzel, 1, Wochenbreite);
        monate_[static_cast<std::size_t>(m)] =
            Gitter_anlegen(block, u"StringGrid_"_s + kuerzel, 7, Zellenbreite);
        monate_[static_cast<std::size_t>(m)]->setItemDelegate(
            new Tagesmarken_Delegat(monate_[static_cast<std::size_t>(m)]));
        layout->addWidget(titel, 0, 1);
        layout->addWidget(wochen_[static_cast<std::size_t>(m)], 1, 0);
        layout->addWidget(monate_[static_cast<std::size_t>(m)], 1, 1);
        raster->addWidget(block, m / 4, m % 4);
        QTableWidget* gitter = monate_[static_cast<std::size_t>(m)];
        // The lambda captures the zero-based m and passes the month as 1 to 12, the form
        // Tag_geklickt and eventFilter use.
        connect(gitter, &QTableWidget::cellClicked, this,
                [this, m](int zeile, int spalte) { Tag_geklickt(m + 1, zeile, spalte); });
        // The keyboard chooses a day with the arrow keys and Enter.
        gitter->installEventFilter(this);
    }
}

// ------------------------------------------------------------------ tab page

void TKalender_Seite::aktivieren() {
    // Activating the tab always returns to the current year and the plain calendar. The end date
    // becomes today, and the nights are counted again from the two fields.
    jahr_ = Jahr_Zahl(Jetzt());
    Kalender_zuruecksetzen();
    QString anfang = ui->Edit_Anfangsdatum->text();
    if (Is_Datum(anfang)) ui->Edit_Anfangsdatum->setText(anfang);
    ui->Edit_Enddatum->setText(Datum_tt_mm_jjjj(Jetzt()));
    Naechte_zeigen();
}

// Unlike aktivieren, this keeps the mode and year and only refreshes the flat list and the grids.
void TKalender_Seite::angezeigt() {
    Fewos_fuellen();
    Kalender_zeichnen();
}

void TKalender_Seite::Uhr_zeigen(const QString& datum, const QString& zeit) {
    ui->Label_Akt_Datum->setText(datum);
    ui->Label_akt_Zeit->setText(zeit);
}

// ------------------------------------------------------------------ drawing

void TKalender_Seite::Kalender_zuruecksetzen() {
    // Clears the occupancy data and rebuilds the season map with flat key 0 and year 0, so no data
    // from the previous flat or year remains; then it switches to the plain calendar.
    belegung_.leeren();
    berechnung_.Saisonkarte_aufbauen(0, 0);
    Kalendermodus_setzen(Kalendermodus::Kalender);
}

void TKalender_Seite::Kalendermodus_setzen(Kalendermodus modus) {
    modus_ = modus;
    const std::array<QToolButton*, 6> knoepfe{ui->BB_Kalender_Normal,    ui->BB_Belegungszeiten,
                                              ui->BB_Saisonzeiten,       ui->BB_Kalender_Plus_Gr_1,
                                              ui->BB_Kalender_Plus_Gr_2, ui->BB_Kalender_Plus_Gr_3};
    // The button index equals the enum value for the first three modes. In the holiday mode, group
    // g maps to index 2+g, and a group outside 1 to 3 gives -1, which highlights no button.
    // Example: group 2 → index 4 → BB_Kalender_Plus_Gr_2.
    int gewaehlt = static_cast<int>(modus);
    if (modus == Kalendermodus::Ferien) {
        const int gruppe = ferien_.Get_Ferien_Sollwerte_Gruppe();
        gewaehlt = gruppe >= 1 && gruppe <= 3 ? 2 + gruppe : -1;
    }
    for (int i = 0; i < 6; ++i) {
        QToolButton* k = knoepfe[static_cast<std::size_t>(i)];
        Schriftfarbe(k, i == gewaehlt ? Fensterfarben::Rot : Fensterfarben::Navy);
        QFont schrift = k->font();
        schrift.setBold(i == gewaehlt);
        k->setFont(schrift);
    }

    // Each mode shows its own panel pair: the plain calendar shows level 2 and the picture,
    // occupancy and seasons show the info panel and the colour legend, and holidays show level 3
    // and the holiday legend.
    ui->Panel_Kalenderbild_Rahmen2->hide();
    ui->Panel_Farben_Beleg_Saison->hide();
    ui->Panel_Farben_Ferien->hide();
    const bool fewo_modus = modus == Kalendermodus::Belegung || modus == Kalendermodus::Saison;
    ui->Panel_Kalender_Ebene_2->setVisible(modus == Kalendermodus::Kalender);
    ui->Panel_Kalenderbild_Rahmen2->setVisible(modus == Kalendermodus::Kalender);
    ui->Panel_Kalender_Info_E1->setVisible(fewo_modus);
    ui->Panel_Farben_Beleg_Saison->setVisible(fewo_modus);
    ui->Panel_Kalender_Ebene_3->setVisible(modus == Kalendermodus::Ferien);
    ui->Panel_Farben_Ferien->setVisible(modus == Kalendermodus::Ferien);
    switch (modus) {
        case Kalendermodus::Kalender:
            ui->Label_Kal_AusgArt->setText(u"Jahreskalender"_s);
            ui->Label_Text_Kalender_2->setText(u"- Jahreskalender -"_s);
            break;
        case Kalendermodus::Belegung:
            ui->Label_Kal_AusgArt->setText(u"Buchungen"_s);
            ui->Label_Text_Fewo->setText(u"Belegungen der Ferienwohnung "_s);
            ui->Label_Panel_Belegung_Preis->setText(u"Gastinformationnen <-> Mausklick im Kalender"_s);
            break;
        case Kalendermodus::Saison:
            ui->Label_Kal_AusgArt->setText(u"Preisgruppen"_s);
            ui->Label_Text_Fewo->setText(u"Preisgruppen der Ferienwohnung "_s);
            ui->Label_Panel_Belegung_Preis->setText(u"Nächteanzahl <-> Mausklick im Kalender"_s);
            break;
        case Kalendermodus::Ferien:
            ui->Label_Kal_AusgArt->setText(u"Ferien - Tagungen"_s);
            break;
    }
    // Every mode change ends with a full redraw.
    Kalender_zeichnen();
}

void TKalender_Seite::Kalender_zeichnen() {
    // Header row 0 of each month: weekday columns 0 to 4 in white, the last two columns in light
    // green, all on grey.
    for (QTableWidget* g : monate_)
        for (int s = 0; s < 7; ++s)
            Zelle(g, s, 0, Wochentag_Kopf(s), 3, s < 5 ? Fensterfarben::Weiss : Fensterfarben::Hellgruen,
                  Fensterfarben::Grau);
    ui->Edit_Jahreseingabe->setText(Jahr_vierstellig(jahr_));
    const QDateTime jetzt = Jetzt_Zeit();
    ui->Label_Akt_Datum->setText(jetzt.date().toString(u"dd.MM.yyyy"_s));
    ui->Label_akt_Zeit->setText(jetzt.time().toString(u"hh:mm:ss"_s));

    // The data for the current flat and year is built before any cell is coloured; the legend for
    // the mode is filled at the same time.
    const qint32 fewo = speicher_.fewo().FeWo_Key;
    if (modus_ == Kalendermodus::Belegung) {
        belegung_.Belegung_aufbauen(fewo, jahr_, listen_.listen().Belegungsliste());
        Belegungslegende_zeigen();
    } else if (modus_ == Kalendermodus::Saison) {
        berechnung_.Saisonkarte_aufbauen(fewo, jahr_);
        Saisonlegende_zeigen();
    } else if (modus_ == Kalendermodus::Ferien) {
        ferien_.Falls_Ferienarray_ungueltig_Array_laden_u_initialisieren(jahr_);
        Ferienlegende_zeigen(0);
    }

    const QColor knopfflaeche = palette().color(QPalette::Button);
    const bool ueberlappung = ui->CB_Anzeige_mit_Ueberlappung->isChecked();
    const Jahres_Saisonzeiten_Typ& karte = berechnung_.Karte();
    // k counts the days of the year from 1 in calendar order, because the loops run month by month
    // and row by row and skip empty cells. It indexes both the season map and the holiday table.
    // Example: 1 February is reached as k = 32.
    int k = 0;
    for (int m = 1; m <= 12; ++m) {
        QTableWidget* g = monate_[static_cast<std::size_t>(m - 1)];
        for (int zeile = 1; zeile <= 6; ++zeile) {
            for (int s = 0; s < 7; ++s) {
                const int tag = Kalendertag(m, jahr_, zeile, s);
                // Tag 0 marks a cell outside the month. It gets no text and the button colour, and
                // its marks are reset so marks from an earlier occupancy drawing do not remain.
                if (tag == 0) {
                    Zelle(g, s, zeile, QString(), 5, Fensterfarben::Kastanie, knopfflaeche);
                    g->item(zeile, s)->setData(Tagesmarken_Rolle, Keine_Marke);
                    continue;
                }
                ++k;
                Farbe grund = Kalender_Grundfarbe();
                int marken = Keine_Marke;
                switch (modus_) {
                    case Kalendermodus::Kalender:
                        break;
                    case Kalendermodus::Belegung:
                        grund = Status_Farbe(belegung_.zelle(m, tag).Tagesstatus);
                        marken = Tagesmarken(belegung_.zelle(m, tag));
                        break;
                    case Kalendermodus::Saison:
                        // Days beyond Saison_Jahrestage get the season colour for value 0.
                        grund = Saisonfarbe(k <= Saison_Jahrestage ? karte.Tag(k) : 0);
                        break;
                    case Kalendermodus::Ferien:
                        grund = ferien_.Get_akt_TagFarbe_fuer_FerienJahresKalender(k, ueberlappung);
                        break;
                }
                // The number colour is derived from the background colour so it stays readable on
                // every mode's colours.
                Zelle(g, s, zeile, QString::number(tag), 3, Qt_Farbe(Tageszahl_Farbe(grund)),
                      Qt_Farbe(grund));
                g->item(zeile, s)->setData(Tagesmarken_Rolle, marken);
            }
        }
    }

    // Today is highlighted only in the plain calendar of the current year; its cell is drawn again
    // with Heute_Farbe over the normal cell.
    if (modus_ == Kalendermodus::Kalender && jahr_ == Jahr_Zahl(Jetzt())) {
        const Datumsteile heute = Datum_zerlegen(Jetzt());
        const Gitterposition p = Kalenderzelle(heute.monat_zahl, jahr_, heute.tag_zahl);
        QTableWidget* g = monate_[static_cast<std::size_t>(heute.monat_zahl - 1)];
        QString text;
        Gitterzelle_zeichnen(g, p.spalte, p.zeile, text, true, 3, Fensterfarben::Weiss,
                             Qt_Farbe(Heute_Farbe()));
    }

    // Each week column has seven rows from Wochennummern: row 0 is drawn in the header style, rows
    // 1 to 6 in navy on light grey.
    const auto wochen = Wochennummern(jahr_);
    for (int m = 0; m < 12; ++m) {
        QTableWidget* g = wochen_[static_cast<std::size_t>(m)];
        for (int zeile = 0; zeile < 7; ++zeile)
            Zelle(g, 0, zeile, wochen[static_cast<std::size_t>(m)][static_cast<std::size_t>(zeile)], -1,
                  zeile == 0 ? Fensterfarben::Weiss : Fensterfarben::Navy,
                  zeile == 0 ? Fensterfarben::Grau : Fensterfarben::Grau_221);
    }
}

// ------------------------------------------------------------------ legends

void TKalender_Seite::Belegungslegende_zeigen() {
    // Colours the ten occupancy legend fields. Only label 10 gets a filled white background; the
    // other labels are set to the window colour without auto-fill. The warning shape takes status
    // colour 8.
    const auto felder = Belegungslegende();
    const auto flaechen = Legendenflaechen(*ui);
    const auto texte = Legendentexte(*ui);
    for (int i = 1; i <= 10; ++i) {
        const auto n = static_cast<std::size_t>(i - 1);
        const Legendenfeld& f = felder[n];
        Flaeche_faerben(flaechen[n], Qt_Farbe(f.farbe));
        QLabel* label = texte[n];
        label->setText(f.text);
        Flaeche_faerben(label, i == 10 ? Fensterfarben::Weiss : palette().color(QPalette::Window));
        label->setAutoFillBackground(i == 10);
    }
    Flaeche_faerben(ui->Shape_Warnung, Qt_Farbe(Status_Farbe(8)));
}

void TKalender_Seite::Saisonlegende_zeigen() {
    // The season legend is derived from the map built in Kalender_zeichnen. Its labels are never
    // filled, so a white background left from the occupancy legend is switched off.
    const auto felder = Saisonlegende(berechnung_.Karte());
    const auto flaechen = Legendenflaechen(*ui);
    const auto texte = Legendentexte(*ui);
    for (int i = 1; i <= 10; ++i) {
        const auto n = static_cast<std::size_t>(i - 1);
        const Legendenfeld& f = felder[n];
        Flaeche_faerben(flaechen[n], Qt_Farbe(f.farbe));
        QLabel* label = texte[n];
        label->setText(f.text);
        label->setAutoFillBackground(false);
    }
    Flaeche_faerben(ui->Shape_Warnung, Qt_Farbe(Status_Farbe(8)));
    ui->Label_Warnung->setText(u"Warnung!"_s);
}

void TKalender_Seite::Ferienlegende_zeigen(int seite) {
    // Page seite shows entries 10*seite+1 to 10*seite+10. Entries above 26 appear as dashes.
    // Example: page 2 shows 21 to 26 and four placeholders.
    const int f = 10 * seite;
    ui->Label_Info_Ferien_Max_Anz->setText(u"Max. Zeilenanzahl: 26"_s);
    ui->Label_Info_Ferien_Ausgabe->setText(Ferienlegende_Ausgabe(seite));
    // Shape_K0 shows the colour used where holidays overlap.
    Flaeche_faerben(ui->Shape_K0, Qt_Farbe(ferien_.Get_Ueberlappungsfarbe()));
    const auto flaechen = Ferienflaechen(*ui);
    const auto texte = Ferientexte(*ui);
    for (int i = 1; i <= 10; ++i) {
        const int e = f + i;
        QWidget* form = flaechen[static_cast<std::size_t>(i - 1)];
        QLabel* label = texte[static_cast<std::size_t>(i - 1)];
        if (e <= 26) {
            Flaeche_faerben(form, Qt_Farbe(ferien_.Get_Ferien_KalenderFarbe(e)));
            label->setText(Ferienlegende_Name(ferien_.Get_Ferien_Name(e)));
        } else {
            Flaeche_faerben(form, palette().color(QPalette::Window));
            label->setText(u"- - - - "_s);
        }
    }
    ui->Label_Panel_E3_a->setText(ferien_.Get_Ferienkalenderb_Bezeichnung());
}

// ------------------------------------------------------------------ controls

void TKalender_Seite::Jahr_setzen(int jahr) {
    // The year is not checked here; every caller first passes it through Kalenderjahr_Schritt.
    jahr_ = jahr;
    Kalender_zeichnen();
}

void TKalender_Seite::Fewos_fuellen() {
    const Listen& listen = listen_.listen();
    // Selects the box position of the flat currently loaded, then enables the arrow buttons to
    // match.
    Auswahlbox_fuellen(ui->ComboBox_Fewos_Kalender, Fewo_Auswahl_Texte(listen.Fewo_Liste()),
                       listen.Fewo_Position_von_Key(speicher_.Akt_geladen_Fewo.Key));
    Fewo_Knoepfe();
}

void TKalender_Seite::Fewo_Knoepfe() {
    const int index = ui->ComboBox_Fewos_Kalender->currentIndex();
    // Up is enabled only above index 1, matching the bound in the up button's handler.
    ui->SB_FewosKalender_Up->setEnabled(index > 1);
    ui->SB_FewosKalender_Down->setEnabled(index < ui->ComboBox_Fewos_Kalender->count() - 1);
}

void TKalender_Seite::Fewo_gewaehlt(int index) {
    QComboBox* box = ui->ComboBox_Fewos_Kalender;
    // Index 0 is moved to 1 when the box has a real entry. Flat key 0 loads nothing, and the
    // current mode is then drawn again for whichever flat is loaded.
    if (index == 0 && box->count() > 1) index = 1;
    box->setCurrentIndex(index);
    const qint32 key = listen_.listen().Fewo_Key_an_Position(index);
    if (key != 0) speicher_.Fewo_laden_per_Schluessel(key);
    Kalendermodus_setzen(modus_);
    Fewo_Knoepfe();
}

void TKalender_Seite::Naechte_zeigen() {
    // Counts the nights between the two date fields and shows the count and both weekday texts.
    const Nachtzaehler n = Naechte_zaehlen(ui->Edit_Anfangsdatum->text(), ui->Edit_Enddatum->text());
    ui->Label_Kalender_Anz_Naechte->setText(n.naechte);
    ui->Label_Tag_Dat_1->setText(n.tag_1);
    ui->Label_Tag_Dat_2->setText(n.tag_2);
}

void TKalender_Seite::Datum_bestaetigen(QLineEdit* feld) {
    QString text = feld->text();
    // An empty field is left alone; an invalid date is cleared, so later counting sees only valid
    // dates or nothing.
    if (text.isEmpty()) return;
    feld->setText(Is_Datum(text) ? text : QString());
}

// ------------------------------------------------------------------ day clicks

void TKalender_Seite::Tag_geklickt(int monat, int zeile, int spalte) {
    // Any open message panel is closed first. Geklickter_Tag turns the cell text into a date;
    // header and empty cells give no date and end here.
    umgebung_.Meldung_schliessen();
    const QTableWidgetItem* zelle = monate_[static_cast<std::size_t>(monat - 1)]->item(zeile, spalte);
    const std::optional<double> datum = Geklickter_Tag(zelle ? zelle->text() : QString(), monat, jahr_);
    if (!datum) return;

    switch (modus_) {
        case Kalendermodus::Kalender:
        case Kalendermodus::Saison:
            (klick_ende_ ? ui->Edit_Enddatum : ui->Edit_Anfangsdatum)->setText(Datum_tt_mm_jjjj(*datum));
            klick_ende_ = !klick_ende_;
            Naechte_zeigen();
            break;
        case Kalendermodus::Belegung: {
            // The occupancy cell is found by month and by the day of month taken from the clicked
            // date.
            const Belegungszelle& tag = belegung_.zelle(monat, Datum_zerlegen(*datum).tag_zahl);
            const auto kurzinfo = [this](const Buchungsbezug& bezug) {
                // If the guest record cannot be read, the working copy is cleared so the text does
                // not describe the previously loaded guest. A slot outside 1 to 30 falls back to
                // booking 1.
                if (!speicher_.Satz_lesen(Art_Gast, bezug.RecNr)) speicher_.Arbeitskopie_leeren(Art_Gast);
                if (gast_zeigen_) gast_zeigen_(bezug.Slot);
                const KundenDaten_Typ& gast = speicher_.gast();
                const Mietzeit_Typ& b = Buchung(gast, bezug.Slot >= 1 && bezug.Slot <= 30 ? bezug.Slot : 1);
                return Mieter_Kurzinfo(
                    gast, Naechte_Text(Datum_oder_leer(b.Anreise), Datum_oder_leer(b.ABreise)),
                    QString::number(bezug.Slot), Datum_oder_leer(b.Anreise), Datum_oder_leer(b.ABreise));
            };
            // One day can refer to two bookings, for example a departure and an arrival. The
            // second is shown below a separator, and only when the first exists.
            QString t1 = u"Keine Buchung!"_s, t2, t3;
            if (tag.Ref_1.RecNr != 0) {
                t1 = kurzinfo(tag.Ref_1);
                if (tag.Ref_2.RecNr != 0) {
                    t2 = Mieter_Trenner();
                    t3 = kurzinfo(tag.Ref_2) + u"\r\n"_s;
                }
            }
            umgebung_.Meldung_zeigen(750, 172, Farbe{0, 0, 187},
                                     u"> > > > Mieter - Kurzinformationen < < < <"_s, Farbe{0, 0, 128},
                                     Paneltext(t1, t2, t3));
            break;
        }
        case Kalendermodus::Ferien: {
            // Shows the names of the holidays and events on that date, or "Keine Einträge!" when
            // none was found.
            const auto namen = ferien_.Get_Ferien_Name_mit_TDate(*datum);
            const QString t1 = namen.gefunden ? namen.NStr1 : u"Keine Einträge!"_s;
            umgebung_.Meldung_zeigen(750, 140, Farbe{0, 128, 0},
                                     u">>> Ferienzeiten - Feiertage - Sonderzeiten <<<"_s, Farbe{0, 128, 0},
                                     namen.gefunden ? Paneltext(t1, namen.NStr2, namen.NStr3) : t1);
            break;
        }
    }
}

// ------------------------------------------------------------------ keys and painting

bool TKalender_Seite::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The picture panel's paint event is taken over fully (true), so only Bild_malen draws on it.
    if (objekt == ui->Panel_Kalenderbild_Rahmen2 && ereignis->type() == QEvent::Paint) {
        Bild_malen(ui->Panel_Kalenderbild_Rahmen2);
        return true;
    }
    // The occupancy legend shows the arrival and departure marks on their common grey.
    if ((objekt == ui->Shape_F2 || objekt == ui->Shape_F3) && ereignis->type() == QEvent::Paint &&
        modus_ == Kalendermodus::Belegung) {
        auto* form = static_cast<QWidget*>(objekt);
        QPainter p(form);
        Tagesmarken_zeichnen(p, form->rect().adjusted(1, 1, -1, -1),
                             objekt == ui->Shape_F2 ? Anreise_Marke : Abreise_Marke,
                             Qt_Farbe(Tageszahl_Farbe(Status_Farbe(4))));
        // Returns false, so the shape's own paint event still runs after the marks are drawn.
        return false;
    }
    // Enter in a month grid acts like a click on its current cell; the month is the grid's
    // position in monate_ plus one. Enter is consumed even when no cell is current.
    if (auto* gitter = qobject_cast<QTableWidget*>(objekt); gitter && Ist_Enter(ereignis)) {
        const auto monat = std::find(monate_.begin(), monate_.end(), gitter);
        if (monat != monate_.end() && gitter->currentRow() >= 0)
            Tag_geklickt(static_cast<int>(monat - monate_.begin()) + 1, gitter->currentRow(),
                         gitter->currentColumn());
        return true;
    }
    auto* feld = qobject_cast<QLineEdit*>(objekt);
    if (!feld) return QWidget::eventFilter(objekt, ereignis);
    // A double click on the year field applies the typed year. On a date field it clears the field
    // and counts the nights again.
    if (ereignis->type() == QEvent::MouseButtonDblClick) {
        if (feld == ui->Edit_Jahreseingabe) {
            Jahr_setzen(Kalenderjahr_Schritt(Jahr_lesen(feld->text()), 0));
        } else {
            feld->clear();
            Naechte_zeigen();
        }
        return true;
    }
    // For the year field every other event passes through; its Enter is handled by
    // editingFinished.
    if (feld == ui->Edit_Jahreseingabe) return QWidget::eventFilter(objekt, ereignis);
    // Enter in a date field checks the date, counts the nights again and moves the focus to the
    // other date field, so both can be typed in turn.
    if (Ist_Enter(ereignis)) {
        Datum_bestaetigen(feld);
        Naechte_zeigen();
        (feld == ui->Edit_Anfangsdatum ? ui->Edit_Enddatum : ui->Edit_Anfangsdatum)->setFocus();
        return true;
    }
    // Leaving a date field checks it as well, but the focus event still passes on.
    if (ereignis->type() == QEvent::FocusOut) {
        Datum_bestaetigen(feld);
        Naechte_zeigen();
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// A quiet seaside picture for the plain calendar: sky, sun, sea and a holiday house.
void TKalender_Seite::Bild_malen(QWidget* flaeche) {
    // The picture is drawn inside a 2-pixel margin. The sea begins at 62% of the height, the sun
    // (radius 20) sits 50 pixels left of the right edge, and three wave lines run 12 pixels apart
    // below the sea line.
    QPainter p(flaeche);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = flaeche->rect().adjusted(2, 2, -2, -2);
    QLinearGradient himmel(r.topLeft(), r.bottomLeft());
    himmel.setColorAt(0, QColor(120, 180, 235));
    himmel.setColorAt(1, QColor(220, 238, 250));
    p.fillRect(r, himmel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(r.right() - 50, r.top() + 35), 20, 20);
    const double meer = r.top() + r.height() * 0.62;
    p.setBrush(QColor(40, 110, 170));
    p.drawRect(QRectF(r.left(), meer, r.width(), r.bottom() - meer));
    p.setPen(QPen(QColor(230, 240, 250), 1.5));
    for (int i = 0; i < 3; ++i) {
        QPainterPath welle;
        const double y = meer + 10 + 12 * i;
        welle.moveTo(r.left() + 10, y);
        for (double x = r.left() + 10; x < r.right() - 10; x += 24) welle.quadTo(x + 6, y - 4, x + 12, y);
        p.drawPath(welle);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 215, 170));
    // A sand strip 45% of the width lies across the sea line. The 56 × 40 house stands 6 pixels
    // above it, with a roof 24 pixels high that overhangs each wall by 6.
    p.drawRect(QRectF(r.left(), meer - 6, r.width() * 0.45, 8));
    const QRectF haus(r.left() + 30, meer - 46, 56, 40);
    p.setBrush(QColor(250, 245, 235));
    p.drawRect(haus);
    p.setBrush(QColor(180, 60, 50));
    p.drawPolygon(QPolygonF{QPointF(haus.left() - 6, haus.top()), QPointF(haus.center().x(), haus.top() - 24),
                            QPointF(haus.right() + 6, haus.top())});
    p.setBrush(QColor(90, 140, 190));
    p.drawRect(QRectF(haus.left() + 8, haus.top() + 10, 12, 12));
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(haus.right() - 20, haus.top() + 14, 12, 26));
}

}  // namespace bw
