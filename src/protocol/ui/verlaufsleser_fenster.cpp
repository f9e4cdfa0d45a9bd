/*
 * Shows the change protocol one line at a time in a window with three tabs: the output of a line,
 * the filter settings and a help text. Each time the window is activated, Init reloads the file
 * through leser_ when it changed and shows the empty slot 0. The output page records each value
 * control with its section and field index in felder_. Protokolldatensatz_in_Maske_ausgeben parses
 * a slot and fills those controls. The filter page writes its date rows into filter_ whenever a
 * control changes, and its text rows and changed-field boxes are read only when a filtered step
 * searches. The step buttons move leser_.Datei.AktRec_Nr and show the slot it points to.
 */
#include "protocol/ui/verlaufsleser_fenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/laufwerk.h"
#include "text/datum.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/rollflaeche.h"
#include "text/ui/tastenkuerzel.h"

namespace bw {

namespace {

// Tabs drawn with their caption centred, each in its own colours.
class Protokoll_Reiter : public QTabBar {
public:
    // No base line, no expanding and no eliding: each tab keeps the width its full caption needs.
    explicit Protokoll_Reiter(QWidget* eltern) : QTabBar(eltern) {
        setDrawBase(false);
        setExpanding(false);
        setElideMode(Qt::ElideNone);
    }

protected:
    // The caption width plus 24 pixels and the text height plus 14. Example: a caption 200 pixels
    // wide with a 16-pixel font height gives 224 x 30.
    QSize tabSizeHint(int index) const override {
        const QFontMetrics fm(font());
        return {fm.horizontalAdvance(tabText(index)) + 24, fm.height() + 14};
    }
    // Paints every tab itself instead of the style. The first two tabs use red and the rest blue.
    // The active tab is filled with its colour and written in white; an inactive one is grey with
    // its caption in its colour.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (int i = 0; i < count(); ++i) {
            // Shrinking by one pixel leaves a gap between neighbouring tabs.
            const QRect r = tabRect(i).adjusted(1, 1, -1, 0);
            const QColor farbe = i < 2 ? Fensterfarben::Rot : Fensterfarben::Blau;
            const bool aktiv = i == currentIndex();
            p.fillRect(r, aktiv ? farbe : Fensterfarben::Grau_221);
            p.setPen(Fensterfarben::Grau);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            QFont schrift = font();
            schrift.setBold(true);
            p.setFont(schrift);
            p.setPen(aktiv ? Fensterfarben::Weiss : farbe);
            p.drawText(r, Qt::AlignCenter, tabText(i));
        }
    }
};

class Protokoll_Reiterfeld : public QTabWidget {
public:
    explicit Protokoll_Reiterfeld(QWidget* eltern) : QTabWidget(eltern) {
        // The custom bar is set in the constructor, before any tab is added.
        setTabBar(new Protokoll_Reiter(this));
    }
};

// One shown field: its control, the caption in front of it, the field of the line.
struct Anzeige {
    // Object name of the control, also the key in ausgaben_.
    const char* objekt;
    // Caption in UTF-8, since it holds umlauts.
    const char* titel;
    Abschnitt abschnitt;
    // Field name, turned into an index with Feldindex when the page is built.
    const char* feld;
    // True gives a read-only line edit, used for long texts; false gives a selectable label.
    bool edit = false;
};

QString Hilfetext();

}  // namespace

// The two pages are built before Enable_KopfdatenAusgabe_u_setze_FilterRec and
// Verknuepfung_faerben run, since both use the controls those pages create.
Verlaufsleser_Fenster::Verlaufsleser_Fenster(QWidget* eltern) : QMainWindow(eltern) {
    setObjectName(QStringLiteral("Form_Verlaufsleser"));
    reiter_ = new Protokoll_Reiterfeld(this);
    reiter_->setObjectName(QStringLiteral("PageControl1"));
    // The pages scroll on screens smaller than their fields need.
    const auto rollbar = [](QWidget* seite) {
        // The output and filter pages scroll; the help page does not, because its text field
        // scrolls by itself.
        auto* rolle = new QScrollArea;
        rolle->setWidget(seite);
        rolle->setWidgetResizable(true);
        rolle->setFrameShape(QFrame::NoFrame);
        return rolle;
    };
    reiter_->addTab(rollbar(Ausgabeseite_bauen()), QStringLiteral("  -->  Protokolldatei - Ausgabe  <--  "));
    reiter_->addTab(rollbar(Filterseite_bauen()),
                    QStringLiteral("     -->   Filter:  Gast-Suchvorgaben  <--       "));
    reiter_->addTab(Hilfeseite_bauen(),
                    QStringLiteral("        -->    Hilfe - Beschreibung     <--        "));
    setCentralWidget(reiter_);
    // The pages need about 1450 x 720 pixels; on smaller screens they scroll.
    Fenstergroesse_setzen(this, QSize(1470, 800));
    // F1 opens the description tab.
    F1_fuer_Hilfe(this, [this] { reiter_->setCurrentIndex(reiter_->count() - 1); });
    // Brings the enabled states and filter_ in line with the freshly built controls.
    Enable_KopfdatenAusgabe_u_setze_FilterRec();
    Verknuepfung_faerben();
}

QWidget* Verlaufsleser_Fenster::Ausgabeseite_bauen() {
    using enum Abschnitt;
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("TabSheet_GastProt"));
    auto* raster = new QGridLayout(seite);

    // `wertbreite` is the least width of a shown value: counts need less than dates and amounts.
    auto gruppe = [&](const QString& titel, const std::vector<Anzeige>& anzeigen, int spalten,
                      int wertbreite = 90) {
        auto* box = new QGroupBox(titel);
        auto* g = new QGridLayout(box);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        int i = 0;
        for (const Anzeige& a : anzeigen) {
            const int zeile = i / spalten;
            const int spalte = (i % spalten) * 2;
            ++i;
            auto* titel_label = new QLabel(QString::fromUtf8(a.titel));
            QWidget* control;
            if (a.edit) {
                auto* edit = new QLineEdit;
                edit->setReadOnly(true);
                control = edit;
            } else {
                auto* label = new QLabel;
                label->setMinimumWidth(wertbreite);
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
                control = label;
            }
            control->setObjectName(QString::fromLatin1(a.objekt));
            g->addWidget(titel_label, zeile, spalte);
            g->addWidget(control, zeile, spalte + 1);
            // Only value columns stretch, so captions stay as narrow as their text.
            g->setColumnStretch(spalte + 1, 1);
            ausgaben_.insert(control->objectName(), control);
            felder_.push_back({control, {a.abschnitt, Feldindex(a.abschnitt, QString::fromLatin1(a.feld))}});
        }
        return box;
    };

    auto* kopf = gruppe(QStringLiteral("Gastdatensatz (Kopfdaten)"),
                        {{"Label_Akt_Rec_Nr", "Datensatz-Nr.:", Kopf, "GastRec_Nr"},
                         {"Label_Key_ID", "Gast-ID:", Kopf, "Key_ID"},
                         {"Label_Akt_DateiSystNr", "Dateisatz-Nr.:", Kopf, "Akt_DateiSystNr"},
                         {"Label_Dat_Erstellt", "Erstellt am:", Kopf, "Dat_Erstellt"},
                         {"Label_Dat_geaendert", "Zuletzt geändert:", Kopf, "Dat_geaendert_alt"},
                         {"Label_UserAenderungsDatum", "Jetzt geändert:", Kopf, "Dat_geaendert_akt"},
                         {"Label_alter_Name", "Alter Name:", Kopf, "alter_Name"},
                         {"Label_alter_Vorname", "Alter Vorname:", Kopf, "alter_Vorname"}},
                        2);
    // Spans the whole width below the head rows and stays hidden unless the shown line is for a
    // new guest.
    neuer_gast_ = new QLabel;
    neuer_gast_->setObjectName(QStringLiteral("Label_neuer_Gast"));
    neuer_gast_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    neuer_gast_->hide();
    // The box's layout is the grid the lambda made, so rows can be appended to it.
    auto* kopf_raster = static_cast<QGridLayout*>(kopf->layout());
    kopf_raster->addWidget(neuer_gast_, kopf_raster->rowCount(), 0, 1, kopf_raster->columnCount());
    auto* adresse = gruppe(QStringLiteral("Anschrift (alte Werte)"),
                           {{"Label_Anrede", "Anrede:", Adresse, "Anrede"},
                            {"Label_Titel", "Titel:", Adresse, "Titel"},
                            {"Label_Briefanrede", "Briefanrede:", Adresse, "Briefanrede"},
                            {"Edit_Vorname", "Vorname:", Adresse, "Vorname", true},
                            {"Edit_Name", "Name:", Adresse, "Name", true},
                            {"Edit_Geboren", "Geboren:", Adresse, "Geboren", true},
                            {"Edit_Strasse", "Straße:", Adresse, "Strasse", true},
                            {"Edit_HausNr", "Haus-Nr.:", Adresse, "HausNr", true},
                            {"Edit_PLZ", "PLZ:", Adresse, "PLZ", true},
                            {"Edit_Ort", "Ort:", Adresse, "Ort", true},
                            {"Edit_eMail", "E-Mail:", Adresse, "eMail", true},
                            {"Edit_Telefon", "Telefon:", Adresse, "Telefon", true},
                            {"Edit_Mail_unerw", "Mail unerw.:", Adresse, "Mail_unerw", true},
                            {"Edit_Zusatz_A", "Zusatz A:", Adresse, "BedarfFeld_Gast_Zusatz_A", true},
                            {"Edit_Zusatz_B", "Zusatz B:", Adresse, "BedarfFeld_Gast_Zusatz_B", true}},
                           3);
    // The booking group takes fields from several booking sections; the booking number comes from
    // the section after the six booking sections.
    auto* buchung = gruppe(QStringLiteral("Buchung (alte Werte)"),
                           {{"Label_Akt_BuchungsNr", "Buchung Nr.:", Miet_T7, "BuchungsAnzNr"},
                            {"Label_Fewo", "Fewo:", Miet_T3, "Fewo"},
                            {"Label_Anreise", "Anreise:", Miet_T3, "Anreise"},
                            {"Label_ABreise", "Abreise:", Miet_T3, "ABreise"},
                            {"Label_BStatus", "Status:", Miet_T3, "BStatus"},
                            {"Label_StatusDatum", "Status-Datum:", Miet_T3, "StatusDatum"},
                            {"Label_Rechn_Nr", "Rechnung:", Miet_T1, "Rechn_Nr"},
                            {"Label_RNr_Datum", "Re.-Datum:", Miet_T2, "RNr_Datum"},
                            {"Label_AnmeldeNr", "Anmelde-Nr.:", Miet_T5, "AnmeldeNr"},
                            {"Edit_Mieter2_Vorname", "Vorname 2:", Miet_T6, "Mieter2_Vorn", true},
                            {"Edit_Mieter2_Name", "Name 2:", Miet_T6, "Mieter2_Name", true},
                            {"Label_Bemerkung", "Bemerkung:", Miet_T2, "Bemerkung"}},
                           3);
    auto* kosten = gruppe(QStringLiteral("Kosten und Zahlungen (alte Werte)"),
                          {{"Label_GesMiete", "Gesamtmiete:", Miet_T2, "GesMiete"},
                           {"Label_Zuschlag", "Zuschlag:", Miet_T2, "Zuschlag"},
                           {"Label_Kurbeitr", "Kurbeitrag:", Miet_T2, "Kurbeitr"},
                           {"Label_GesKosten", "Gesamtkosten:", Miet_T2, "GesKosten"},
                           {"Label_RabattProz", "Rabatt %:", Miet_T2, "Rabatt_Prozent"},
                           {"Label_RabattEur", "Rabatt EUR:", Miet_T2, "Rabatt_EUR"},
                           {"Label_TeilMiete", "Teilmiete:", Miet_T2, "Teilmiete"},
                           {"Label_Diff1teNacht", "Diff. 1te Nacht:", Miet_T2, "Diff_1te_Nacht"},
                           {"Label_Zahlung_1", "1. Anzahlung:", Miet_T2, "Zahlung_1"},
                           {"Label_ZahlZiel_1", "Ziel 1:", Miet_T2, "ZahlZiel_1"},
                           {"Label_Eingang_1", "Eingang 1:", Miet_T2, "Eingang_1"},
                           {"Label_Zahlung_2", "2. Anzahlung:", Miet_T2, "Zahlung_2"},
                           {"Label_ZahlZiel_2", "Ziel 2:", Miet_T2, "ZahlZiel_2"},
                           {"Label_Eingang_2", "Eingang 2:", Miet_T2, "Eingang_2"},
                           {"Label_Rest", "Restzahlung:", Miet_T2, "Restzahlung"},
                           {"Label_Ziel_Rest", "Ziel Rest:", Miet_T2, "Ziel_Rest"},
                           {"Label_Eing_Rest", "Eingang Rest:", Miet_T2, "Eing_Rest"}},
                          3);
    // A 4 x 4 table: one row per season with name, nights, unit price and total, all from the
    // fourth booking section. With four entries per row, each season fills exactly one grid row.
    std::vector<Anzeige> preise;
    static const char* const saison_objekte[4][4] = {
        {"Label_Saison_1", "Label_S_Naechte_1", "Label_S_EPreis_1", "Label_S_GesPreis_1"},
        {"Label_Saison_2", "Label_S_Naechte_2", "Label_S_EPreis_2", "Label_S_GesPreis_2"},
        {"Label_Saison_3", "Label_S_Naechte_3", "Label_S_EPreis_3", "Label_S_GesPreis_3"},
        {"Label_Saison_4", "Label_S_Naechte_4", "Label_S_EPreis_4", "Label_S_GesPreis_4"}};
    static const char* const saison_felder[4][4] = {
        {"Saison_1", "S_Naechte_1", "S_EPreis_1", "S_GesPreis_1"},
        {"Saison_2", "S_Naechte_2", "S_EPreis_2", "S_GesPreis_2"},
        {"Saison_3", "S_Naechte_3", "S_EPreis_3", "S_GesPreis_3"},
        {"Saison_4", "S_Naechte_4", "S_EPreis_4", "S_GesPreis_4"}};
    static const char* const saison_titel[4][4] = {{"Saison A:", "Nächte:", "Preis:", "Gesamt:"},
                                                   {"Saison B:", "Nächte:", "Preis:", "Gesamt:"},
                                                   {"Saison C:", "Nächte:", "Preis:", "Gesamt:"},
                                                   {"Saison D:", "Nächte:", "Preis:", "Gesamt:"}};
    for (int z = 0; z < 4; ++z)
        for (int s = 0; s < 4; ++s)
            preise.push_back({saison_objekte[z][s], saison_titel[z][s], Miet_T4, saison_felder[z][s]});
    auto* preisbox = gruppe(QStringLiteral("Mietpreis-Berechnung (alte Werte)"), preise, 4);
    // Counts are short, so a least value width of 40 pixels is enough.
    auto* personen = gruppe(QStringLiteral("Personen (alte Werte)"),
                            {{"L_Anz_Erw", "Erwachsene:", Miet_T5, "Anz_Erw"},
                             {"L_Anz_Kind", "Kinder:", Miet_T5, "Anz_Kind"},
                             {"L_Anz_Erm", "Ermäßigt:", Miet_T5, "Anz_Erm"},
                             {"L_Anz_Gr_D", "Gruppe D:", Miet_T5, "Anz_Gr_D"},
                             {"L_Anz_Gr_E", "Gruppe E:", Miet_T5, "Anz_Gr_E"},
                             {"L_Anz_Gr_F", "Gruppe F:", Miet_T5, "Anz_Gr_F"},
                             {"L_Anz_Gr_G", "Gruppe G:", Miet_T5, "Anz_Gr_G"},
                             {"L_Anz_Frei", "Befreit:", Miet_T5, "Anz_Frei"},
                             {"L_davon_Anz_Babys", "davon Babys:", Miet_T5, "Anz_davon_Babys"},
                             {"L_davon_Anz_Kinder", "davon Kinder:", Miet_T5, "Anz_davon_Kinder"},
                             {"L_davon_Anz_Tagung", "davon Tagung:", Miet_T5, "Anz_davon_Tagung"},
                             {"L_davon_Anz_Jahresk", "davon Jahresk.:", Miet_T5, "Anz_davon_Jahresk"},
                             {"L_davon_Anz_Sonst", "davon Sonst.:", Miet_T5, "Anz_davon_Sonstige"}},
                            4, 40);

    auto* satz = new QHBoxLayout;
    satz->addWidget(new QLabel(QStringLiteral("Protokollsatz Nr.:")));
    satz_nr_ = new QLabel(QStringLiteral("0"));
    satz_nr_->setObjectName(QStringLiteral("Label_ProtSatzNr"));
    QFont fett = satz_nr_->font();
    fett.setBold(true);
    satz_nr_->setFont(fett);
    satz->addWidget(satz_nr_);
    satz->addStretch();

    auto knopf = [](const char* objekt, const QString& text, const QString& tipp) {
        auto* b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(objekt));
        b->setToolTip(tipp);
        return b;
    };
    auto* einfach = new QGroupBox(QStringLiteral("Datensätze allgemein scrollen"));
    einfach->setObjectName(QStringLiteral("GroupBox_Scrollen"));
    auto* e = new QHBoxLayout(einfach);
    // Each button is paired with the command Schritt_einfach passes on to compute the next slot.
    const std::pair<QPushButton*, Schritt> einfache[] = {
        {knopf("BB_Erster", QStringLiteral("|<  &Erster"), QStringLiteral("Ältester Protokollsatz")),
         Schritt::Erster},
        {knopf("BB_Zurueck", QStringLiteral("<  &Zurück"), QStringLiteral("Ein Satz älter")), Schritt::Ab},
        {knopf("BB_Vor", QStringLiteral("&Vor  >"), QStringLiteral("Ein Satz neuer")), Schritt::Auf},
        {knopf("BB_Letzter", QStringLiteral("&Letzter  >|"), QStringLiteral("Neuester Protokollsatz")),
         Schritt::Letzter}};
    for (const auto& [b, befehl] : einfache) {
        e->addWidget(b);
        // The init-capture copies the command, so each button keeps its own.
        connect(b, &QPushButton::clicked, this, [this, befehl = befehl] { Schritt_einfach(befehl); });
    }
    auto* gefiltert = new QGroupBox(QStringLiteral("Datensätze mit Filtervorgaben scrollen"));
    gefiltert->setObjectName(QStringLiteral("GroupBox_Filter_Scrollen"));
    auto* f = new QHBoxLayout(gefiltert);
    auto* satz0 =
        knopf("BitBtn_Set_Satz_0", QStringLiteral("Satz &0"),
              QStringLiteral("Leerer Satz; die nächste Suche nach oben beginnt beim ältesten Satz"));
    auto* ab =
        knopf("BB_down", QStringLiteral("<  &Treffer zurück"), QStringLiteral("Nächster älterer Treffer"));
    auto* auf = knopf("BB_Up", QStringLiteral("Treffer vo&r  >"), QStringLiteral("Nächster neuerer Treffer"));
    f->addWidget(satz0);
    f->addWidget(ab);
    f->addWidget(auf);
    // Slot 0 is always the empty text, so every value shows "-- ". Setting AktRec_Nr to 0 makes
    // the next upward search start at the oldest line.
    connect(satz0, &QPushButton::clicked, this, [this] {
        leser_.Datei.AktRec_Nr = 0;
        Protokolldatensatz_in_Maske_ausgeben(0);
    });
    connect(ab, &QPushButton::clicked, this, [this] { Schritt_gefiltert(false); });
    connect(auf, &QPushButton::clicked, this, [this] { Schritt_gefiltert(true); });

    // The slot number spans both columns. The groups sit in pairs, with the two step groups at the
    // bottom.
    raster->addLayout(satz, 0, 0, 1, 2);
    raster->addWidget(kopf, 1, 0);
    raster->addWidget(buchung, 1, 1);
    raster->addWidget(adresse, 2, 0);
    raster->addWidget(kosten, 2, 1);
    raster->addWidget(personen, 3, 0);
    raster->addWidget(preisbox, 3, 1);
    raster->addWidget(einfach, 4, 0);
    raster->addWidget(gefiltert, 4, 1);
    // The empty last row takes the spare height, so the groups stay at the top.
    raster->setRowStretch(5, 1);
    return seite;
}

QWidget* Verlaufsleser_Fenster::Filterseite_bauen() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("TabSheet_Orga_GastFilter"));
    auto* aussen = new QVBoxLayout(seite);

    auto* kopf = new QGroupBox(QStringLiteral("Kopfdaten des Protokollsatzes"));
    auto* k = new QGridLayout(kopf);
    k->setVerticalSpacing(3);
    // Five text rows. Their order must stay that of the targets in Kopffilter_aus_Maske, which
    // pairs them by index.
    const struct {
        const char *box, *label, *edit, *titel;
        bool name;
    } texte[] = {{"CB_Gast_ID", "Label_Gast_ID", "Ed_Gast_ID", "Gast-ID:", false},
                 {"CB_GastRecNr", "Label_GastRecNr", "ED_GastRecNr", "Datensatz-Nr.:", false},
                 {"CB_DateiSysNr", "Label_DateiSysNr", "ED_DateiSysNr", "Dateisatz-Nr.:", false},
                 {"CB_Name", "Label_Name", "ED_Name", "Name beginnt mit:", true},
                 {"CB_Vorname", "Label_Vorname", "ED_Vorname", "Vorname beginnt mit:", true}};
    int zeile = 0;
    for (const auto& t : texte) {
        Textzeile z{new QCheckBox, new QLabel(QString::fromUtf8(t.titel)), new QLineEdit};
        z.box->setObjectName(QString::fromLatin1(t.box));
        z.label->setObjectName(QString::fromLatin1(t.label));
        z.edit->setObjectName(QString::fromLatin1(t.edit));
        z.edit->setMaximumWidth(200);
        // textEdited fires only on user input, so the setText call inside does not trigger the
        // handler again. The cursor position is put back because setText moves it to the end.
        if (t.name) {
            // Names are compared in capitals.
            connect(z.edit, &QLineEdit::textEdited, z.edit, [edit = z.edit](const QString& text) {
                const int pos = edit->cursorPosition();
                edit->setText(text.toUpper());
                edit->setCursorPosition(pos);
            });
        } else {
            // Allows zero to ten digits; the empty text is accepted.
            z.edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), z.edit));
        }
        connect(z.box, &QCheckBox::clicked, this, [this] { Enable_KopfdatenAusgabe_u_setze_FilterRec(); });
        k->addWidget(z.box, zeile, 0);
        k->addWidget(z.label, zeile, 1);
        k->addWidget(z.edit, zeile, 2, 1, 2);
        textzeilen_.push_back(z);
        ++zeile;
    }
    // Each date row carries a pointer-to-member naming its record in filter_. Datumszeile keeps a
    // pointer into filter_; resetting filter_ in Init assigns in place, so those pointers stay
    // valid.
    const struct {
        const char *box, *label, *d1, *d2, *vor, *am, *nach, *zwischen, *titel;
        Filter_DatumRec_Typ FilterRec_Typ::*filter;
    } daten[] = {{"CB_DSatz_Erstellt", "Label_Satz_erstellt", "ED_Satz_erstellt_1", "ED_Satz_erstellt_2",
                  "RB_erstellt_vor", "RB_erstellt_am", "RB_erstellt_nach", "RB_erstellt_zwischen",
                  "Gastdatensatz erstellt:", &FilterRec_Typ::D_Erstellt},
                 {"CB_DSatz_geaendert_zul", "Label_Satz_geaendert_zul", "ED_Satz_geaendert_zul_1",
                  "ED_Satz_geaendert_zul_2", "RB_zuletzt_ge_vor", "RB_zuletzt_ge_am", "RB_zuletzt_ge_nach",
                  "RB_zuletzt_ge_zwischen", "Davor zuletzt geändert:", &FilterRec_Typ::geaendert_alt},
                 {"CB_DSatz_geaendert_akt", "Label_Satz_geaendert_akt", "ED_Satz_geaendert_akt_1",
                  "ED_Satz_geaendert_akt_2", "RB_akt_ge_vor", "RB_akt_ge_am", "RB_akt_ge_nach",
                  "RB_akt_ge_zwischen", "Geändert (gespeichert) am:", &FilterRec_Typ::geaendert_akt}};
    for (const auto& d : daten) {
        Datumszeile z{new QCheckBox,
                      new QLabel(QString::fromUtf8(d.titel)),
                      new QLineEdit,
                      new QLineEdit,
                      new QRadioButton(QStringLiteral("vor")),
                      new QRadioButton(QStringLiteral("am")),
                      new QRadioButton(QStringLiteral("nach")),
                      new QRadioButton(QStringLiteral("zwischen")),
                      &(filter_.*d.filter)};
        z.box->setObjectName(QString::fromLatin1(d.box));
        z.label->setObjectName(QString::fromLatin1(d.label));
        z.datum_1->setObjectName(QString::fromLatin1(d.d1));
        z.datum_2->setObjectName(QString::fromLatin1(d.d2));
        z.vor->setObjectName(QString::fromLatin1(d.vor));
        z.am->setObjectName(QString::fromLatin1(d.am));
        z.nach->setObjectName(QString::fromLatin1(d.nach));
        z.zwischen->setObjectName(QString::fromLatin1(d.zwischen));
        // "am" is checked from the start, so each row always has a relation set.
        z.am->setChecked(true);
        // Radio buttons are exclusive among siblings, and all three rows share the same box.
        // Without a group per row, the twelve buttons would exclude each other across rows.
        auto* gruppe = new QButtonGroup(this);
        auto* knoepfe = new QHBoxLayout;
        for (QRadioButton* rb : {z.vor, z.am, z.nach, z.zwischen}) {
            gruppe->addButton(rb);
            knoepfe->addWidget(rb);
            connect(rb, &QRadioButton::clicked, this,
                    [this] { Enable_KopfdatenAusgabe_u_setze_FilterRec(); });
        }
        for (QLineEdit* edit : {z.datum_1, z.datum_2}) {
            edit->setMaximumWidth(110);
            edit->setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
            // Sends the key presses of the date fields to eventFilter.
            edit->installEventFilter(this);
            // A finished entry is normalised first, so the filter record takes the corrected text.
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
                Gepruefte_Edit_DATUM_Eingabe(edit);
                Enable_KopfdatenAusgabe_u_setze_FilterRec();
            });
        }
        connect(z.box, &QCheckBox::clicked, this, [this] { Enable_KopfdatenAusgabe_u_setze_FilterRec(); });
        k->addWidget(z.box, zeile, 0);
        k->addWidget(z.label, zeile, 1);
        k->addWidget(z.datum_1, zeile, 2);
        // Column 2 holds the first date, column 3 the relation and column 4 the second date, which
        // is used only with "zwischen".
        k->addLayout(knoepfe, zeile, 3);
        k->addWidget(z.datum_2, zeile, 4);
        datumszeilen_.push_back(z);
        ++zeile;
    }
    k->setColumnStretch(5, 1);

    auto* rumpf = new QGroupBox(QStringLiteral("Geänderte Felder des Protokollsatzes"));
    auto* r = new QGridLayout(rumpf);
    auto* verknuepfung = new QHBoxLayout;
    und_ = new QRadioButton(QStringLiteral("UND"));
    und_->setObjectName(QStringLiteral("RB_F_Veraend_UND"));
    oder_ = new QRadioButton(QStringLiteral("ODER"));
    oder_->setObjectName(QStringLiteral("RB_F_Veraend_ODER"));
    // ODER is preselected.
    oder_->setChecked(true);
    und_label_ = new QLabel(QStringLiteral("AND: Alle müssen erfüllt sein! "));
    und_label_->setObjectName(QStringLiteral("Label_F_UND"));
    oder_label_ = new QLabel(QStringLiteral("OR: Wenigstens eine muss erfüllt sein! "));
    oder_label_->setObjectName(QStringLiteral("Label_F_ODER"));
    for (QWidget* w : std::initializer_list<QWidget*>{oder_, oder_label_, und_, und_label_})
        verknuepfung->addWidget(w);
    verknuepfung->addStretch();
    // toggled fires for both changes, since unchecking UND checks ODER in the same pass.
    connect(und_, &QRadioButton::toggled, this, [this] { Verknuepfung_faerben(); });
    r->addLayout(verknuepfung, 0, 0, 1, 3);

    // The three arrays give the column, row and number of box columns for each group, in the order
    // Aenderungsgruppen() lists the groups.
    const QStringList& gruppen = Aenderungsgruppen();
    std::vector<QGridLayout*> gitter;
    std::vector<int> anzahl(static_cast<size_t>(gruppen.size()), 0);
    // Panels: tenant and costs in the first column, booking and payments in the second,
    // price lines and counts in the third.
    const int spalte_der_gruppe[] = {0, 1, 0, 2, 1, 2};
    const int zeile_der_gruppe[] = {1, 1, 2, 1, 2, 2};
    const int spalten_der_gruppe[] = {3, 2, 2, 4, 2, 3};
    for (int i = 0; i < gruppen.size(); ++i) {
        auto* box = new QGroupBox(gruppen[i]);
        gitter.push_back(new QGridLayout(box));
        gitter.back()->setVerticalSpacing(2);
        r->addWidget(box, zeile_der_gruppe[i], spalte_der_gruppe[i]);
    }
    // Each box fills its group's grid row by row. Example: in a group with 3 columns, the fifth
    // box (n = 4) goes to row 1, column 1. aenderungsboxen_ keeps the order of Aenderungsfelder(),
    // which Aenderungsfilter_aus_Maske relies on.
    for (const Aenderungsfeld& a : Aenderungsfelder()) {
        auto* cb = new QCheckBox(a.titel);
        cb->setObjectName(a.objektname);
        const auto g = static_cast<size_t>(gruppen.indexOf(a.gruppe));
        const int n = anzahl[g]++;
        gitter[g]->addWidget(cb, n / spalten_der_gruppe[g], n % spalten_der_gruppe[g]);
        if (a.stil) {
            // A checked box turns bold and underlined; an unchecked one turns italic. This happens
            // only on a click, so boxes show their normal font until first clicked.
            connect(cb, &QCheckBox::clicked, cb, [cb](bool an) {
                QFont schrift = cb->font();
                schrift.setBold(an);
                schrift.setUnderline(an);
                schrift.setItalic(!an);
                cb->setFont(schrift);
            });
        }
        aenderungsboxen_.push_back(cb);
    }
    r->setRowStretch(3, 1);

    pfad_ = new QLabel;
    pfad_->setObjectName(QStringLiteral("Label_ProtDatei_PfadName"));
    pfad_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    aussen->addWidget(kopf);
    aussen->addWidget(rumpf, 1);
    auto* pfadzeile = new QHBoxLayout;
    pfadzeile->addWidget(new QLabel(QStringLiteral("Protokolldatei:")));
    pfadzeile->addWidget(pfad_, 1);
    aussen->addLayout(pfadzeile);
    return seite;
}

QWidget* Verlaufsleser_Fenster::Hilfeseite_bauen() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("TabSheet1"));
    auto* l = new QVBoxLayout(seite);
    auto* memo = new QPlainTextEdit(Hilfetext());
    memo->setObjectName(QStringLiteral("Memo_Hilfe"));
    memo->setReadOnly(true);
    l->addWidget(memo);
    return seite;
}

bool Verlaufsleser_Fenster::event(QEvent* ereignis) {
    // Every activation runs Init, so coming back to the window shows the current state of the
    // file.
    if (ereignis->type() == QEvent::WindowActivate) Init();
    return QMainWindow::event(ereignis);
}

// Installed only on the date fields. Return or Enter checks the date and updates the filter at
// once and is consumed. A comma is typed as a dot.
bool Verlaufsleser_Fenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* edit = qobject_cast<QLineEdit*>(objekt);
    if (edit && ereignis->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            Gepruefte_Edit_DATUM_Eingabe(edit);
            Enable_KopfdatenAusgabe_u_setze_FilterRec();
            return true;
        }
        const QString text = taste->text();
        if (text == QStringLiteral(",")) {
            edit->insert(QStringLiteral("."));
            return true;
        }
        // Only digits and the dot; keys without text (Backspace, arrows, Tab) pass.
        if (!text.isEmpty() && text[0].isPrint() && !text[0].isDigit() && text != QStringLiteral("."))
            return true;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Verlaufsleser_Fenster::Init() {
    // Loading can show a message or a progress dialog whose closing activates the window again and
    // re-enters Init through event(). The flag makes that nested call return at once.
    if (init_laeuft_) return;
    init_laeuft_ = true;
    // Emptying filter_ and then calling Enable_KopfdatenAusgabe_u_setze_FilterRec refills it from
    // the controls, so the filter settings survive a reload.
    filter_ = FilterRec_Typ();
    Datei_laden();
    Protokolldatensatz_in_Maske_ausgeben(0);
    setWindowTitle(QStringLiteral("Protokollausgabe - Fewo-Vermietung-Verwaltung     Vers. 3.04 (Beta)"));
    Enable_KopfdatenAusgabe_u_setze_FilterRec();
    init_laeuft_ = false;
}

void Verlaufsleser_Fenster::Datei_laden() {
    // The file is read again only when it changed since the last read or cancelled read: the
    // window becomes active again whenever a message or the progress of a read closes.
    const Dateistand stand = Dateistand_lesen(Host_Pfad(leser_.Dateipfad()));
    // A negative size stands for a file that could not be examined, which never counts as
    // unchanged. An unchanged file keeps its lines; only the position returns to slot 0.
    if (stand.groesse >= 0 && stand == geladen_) {
        leser_.Datei.AktRec_Nr = 0;
        return;
    }
    leser_.zuruecksetzen();
    std::unique_ptr<QProgressDialog> fortschritt;
    const auto ergebnis = leser_.Lese_Datei_komplett_ins_Dynamisches_Array(
        !hinweis_gezeigt_, [&](qint64 gelesen, qint64 gesamt) {
            // Small files get no dialog. The dialog is made on the first call for a large file and
            // kept across calls through the captured pointer.
            if (gesamt <= Fortschritt_ab) return true;
            if (!fortschritt) {
                fortschritt = std::make_unique<QProgressDialog>(
                    QStringLiteral("Die Protokolldatei wird gelesen:\n") + leser_.Dateipfad(),
                    QStringLiteral("Abbrechen"), 0, 1000, this);
                fortschritt->setObjectName(QStringLiteral("Fortschritt_Lesen"));
                fortschritt->setWindowTitle(QStringLiteral("Protokolldatei lesen"));
                fortschritt->setWindowModality(Qt::WindowModal);
                fortschritt->setAutoClose(false);
                fortschritt->setAutoReset(false);
                fortschritt->setMinimumDuration(0);
                fortschritt->show();
            }
            // Progress in thousandths. Example: 6 MiB read of 8 MiB gives 750.
            fortschritt->setValue(int(gelesen * 1000 / gesamt));
            // Lets the dialog paint and notice a click on "Abbrechen"; false from the callback
            // cancels the read.
            QCoreApplication::processEvents();
            return !fortschritt->wasCanceled();
        });
    using E = Protokoll_Leser::Ergebnis;
    // A message of a file that is missing, unreadable or too large is shown once, until the
    // file is read again, so that closing it does not bring it back at once.
    if (ergebnis == E::Gelesen) hinweis_gezeigt_ = false;
    if (ergebnis == E::Fehlt || ergebnis == E::Unlesbar || ergebnis == E::Zu_gross) hinweis_gezeigt_ = true;
    // A read or a cancelled read remembers the file's state. Any other result clears it, so the
    // next activation tries again.
    geladen_ = ergebnis == E::Gelesen || ergebnis == E::Abgebrochen ? stand : Dateistand{};
}

namespace {

// A label gets its colour through WindowText and a line edit through Text. The cursor goes to 0 so
// the start of a long value stays visible.
void Anzeigen(QWidget* control, const QString& anzeige, const QColor& farbe) {
    QPalette palette = control->palette();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        palette.setColor(QPalette::WindowText, farbe);
        label->setPalette(palette);
        label->setText(anzeige);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        palette.setColor(QPalette::Text, farbe);
        edit->setPalette(palette);
        edit->setText(anzeige);
        edit->setCursorPosition(0);
    }
}

}  // namespace

// Empty means the field did not change and shows "-- " in dark red. Otherwise each "}" becomes
// "Dateneing. " and a blank is appended, shown in red.
void Verlaufsleser_Fenster::Ausgabe_X(const QString& text, QWidget* control) {
    if (text.isEmpty())
        Anzeigen(control, QStringLiteral("-- "), Fensterfarben::Dunkelrot);
    else
        Anzeigen(control, QString(text).replace(QStringLiteral("}"), QStringLiteral("Dateneing. ")) + u' ',
                 Fensterfarben::Rot);
}

void Verlaufsleser_Fenster::Protokolldatensatz_in_Maske_ausgeben(qint32 slot) {
    leser_.zerlegen(slot);
    // Slot 0 shows as 0. A negative slot also shows as 0.
    satz_nr_->setText(QString::number(qMax(slot, 0)));
    for (const auto& [control, feld] : felder_) Ausgabe_X(leser_.Gast.feld(feld.first, feld.second), control);
    neuer_gast_->hide();
    // A line written for a guest that was new when saved: the notice as it reads, and who the
    // guest is (lines of older versions do not name the guest).
    if (leser_.Gast.feld(Abschnitt::Kopf, QStringLiteral("Key_ID")) == QStringLiteral("0") &&
        leser_.Gast.feld(Abschnitt::Kopf, QStringLiteral("GastRec_Nr")) == QStringLiteral("0")) {
        Anzeigen(ausgaben_.value(QStringLiteral("Label_alter_Name")),
                 QStringLiteral("Ein neuer Gastdatensatz wurde erstellt!"), Fensterfarben::Rot);
        Anzeigen(ausgaben_.value(QStringLiteral("Label_alter_Vorname")),
                 QStringLiteral("Dieser wurde an die Gastdatei angehängt!"), Fensterfarben::Rot);
        const QString name = leser_.Gast.feld(Abschnitt::Kopf, QStringLiteral("Reserve_7"));
        const QString vorname = leser_.Gast.feld(Abschnitt::Kopf, QStringLiteral("Reserve_6"));
        QStringList teile;
        for (const QString& teil : {name, vorname})
            if (!teil.isEmpty()) teile.append(teil);
        if (!teile.isEmpty()) {
            Anzeigen(neuer_gast_, QStringLiteral("Neuer Gast: ") + teile.join(QStringLiteral(", ")),
                     Fensterfarben::Rot);
            neuer_gast_->show();
        }
    }
}

void Verlaufsleser_Fenster::Gepruefte_Edit_DATUM_Eingabe(QLineEdit* edit) {
    QString text = edit->text();
    // An empty field is left as it is, so clearing a date is allowed.
    if (text.isEmpty()) return;
    Is_Datum(text);  // an invalid date becomes empty
    // Written back only when Is_Datum changed the text, so an already normal date is not reset.
    if (text != edit->text()) edit->setText(text);
}

void Verlaufsleser_Fenster::Setze_FilterRecord(const Datumszeile& z) {
    // Every row updates its record, whether its box is checked or not; pruefen decides whether the
    // search uses it.
    Filter_DatumRec_Typ& f = *z.filter;
    f.pruefen = z.box->isChecked();
    for (auto [edit, datum] : {std::pair{z.datum_1, &f.Datum_1}, std::pair{z.datum_2, &f.Datum_2}}) {
        QString text = edit->text();
        // Only a valid date is copied. An empty or invalid field leaves the earlier number in the
        // record.
        if (Is_Datum(text)) *datum = Datum_als_Zahl(text);
    }
    // The button group keeps exactly one button checked, so one of these four assignments always
    // applies.
    if (z.vor->isChecked()) f.Relation = Relation_MengenTyp::Kl_gleich;
    if (z.am->isChecked()) f.Relation = Relation_MengenTyp::Gleich;
    if (z.nach->isChecked()) f.Relation = Relation_MengenTyp::Gr_gleich;
    if (z.zwischen->isChecked()) f.Relation = Relation_MengenTyp::Intervall;
}

void Verlaufsleser_Fenster::Enable_KopfdatenAusgabe_u_setze_FilterRec() {
    for (const Datumszeile& z : datumszeilen_) {
        const bool an = z.box->isChecked();
        for (QWidget* w :
             std::initializer_list<QWidget*>{z.label, z.datum_1, z.vor, z.am, z.nach, z.zwischen})
            w->setEnabled(an);
        // The second date is enabled only for "zwischen", the only relation that uses it.
        z.datum_2->setEnabled(an && z.zwischen->isChecked());
        Setze_FilterRecord(z);
    }
    for (const Textzeile& z : textzeilen_) {
        // Text rows are only enabled here; their values are read when a filtered step runs.
        z.label->setEnabled(z.box->isChecked());
        z.edit->setEnabled(z.box->isChecked());
    }
    pfad_->setText(leser_.Dateipfad());
}

Kopffilter Verlaufsleser_Fenster::Kopffilter_aus_Maske() const {
    Kopffilter f;
    // Filled by index from textzeilen_, so the order here must match the rows built in
    // Filterseite_bauen. Every value is upper-cased, which leaves digits as they are and matches
    // names typed in capitals.
    Textfilter* ziele[] = {&f.Gast_ID, &f.GastRecNr, &f.DateiSysNr, &f.Name, &f.Vorname};
    for (size_t i = 0; i < textzeilen_.size(); ++i)
        *ziele[i] = {textzeilen_[i].box->isChecked(), textzeilen_[i].edit->text().toUpper()};
    f.Filter = filter_;
    return f;
}

Aenderungsfilter Verlaufsleser_Fenster::Aenderungsfilter_aus_Maske() const {
    // UND checked means all checked fields must have changed; the list keeps the order of
    // aenderungsboxen_.
    Aenderungsfilter f{und_->isChecked(), {}};
    for (const QCheckBox* cb : aenderungsboxen_) f.geprueft.push_back(cb->isChecked());
    return f;
}

void Verlaufsleser_Fenster::Schritt_einfach(Schritt befehl) {
    // The new slot is computed from the command, the current slot and the number of lines, and
    // becomes the current slot before it is shown.
    leser_.Datei.AktRec_Nr =
        Get_simpel_Next_or_Previous(befehl, leser_.Datei.AktRec_Nr, leser_.Datei.MaxSaetze);
    Protokolldatensatz_in_Maske_ausgeben(leser_.Datei.AktRec_Nr);
}

void Verlaufsleser_Fenster::Schritt_gefiltert(bool auf) {
    // The search starts from the reader's current slot and uses the filters as the controls stand
    // now, including text rows never confirmed.
    const auto treffer =
        Search_and_Get_Next_or_Previous(leser_, auf, Kopffilter_aus_Maske(), Aenderungsfilter_aus_Maske());
    // Without a hit the display stays as it is.
    if (!treffer) return;
    leser_.Datei.AktRec_Nr = *treffer;
    Protokolldatensatz_in_Maske_ausgeben(*treffer);
}

void Verlaufsleser_Fenster::Verknuepfung_faerben() {
    const bool und = und_->isChecked();
    // The caption of the active link shows in red and the other in the normal caption colour.
    for (auto [label, rot] : {std::pair{und_label_, und}, std::pair{oder_label_, !und}}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, rot ? Fensterfarben::Rot : Fensterfarben::Beschriftung);
        label->setPalette(p);
    }
}

namespace {

// Plain text for the help tab, shown read-only. It describes the output, the stepping and the
// filters as this window handles them.
QString Hilfetext() {
    return QStringLiteral(
        "Verlaufsleser – das Änderungsprotokoll der Gastdaten\n"
        "\n"
        "Jedes Mal, wenn Sie in Belegwerk einen Gastdatensatz speichern, in dem sich Anschrift oder "
        "Buchungsdaten geändert haben, wird eine Zeile an die Protokolldatei angehängt "
        "(BProtGFile1.bpro1 im Verzeichnis C:\\Belegwerk_Files\\System). Der Verlaufsleser zeigt diese "
        "Zeilen an; er verändert weder die Protokolldatei noch die Gastdateien.\n"
        "\n"
        "Was ein Protokollsatz zeigt\n"
        "• Kopfdaten: Datensatz-Nr. und Gast-ID des Gastes, wann der Datensatz erstellt und davor zuletzt "
        "geändert wurde, wann diese Änderung gespeichert wurde, sowie der alte Name und Vorname.\n"
        "• Alle übrigen Felder zeigen den ALTEN Wert, also den Stand vor dem Speichern – und nur für Felder, "
        "die sich geändert haben. Unveränderte Felder zeigen »--«.\n"
        "• »Dateneing.« bedeutet: das Feld war vorher leer, der Wert wurde erstmals eingegeben.\n"
        "• Bei einem neu angelegten Gast steht statt der alten Namen: »Ein neuer Gastdatensatz wurde "
        "erstellt!«, darunter Name und Vorname des neuen Gastes.\n"
        "• Von den Buchungen wird die erste geänderte Buchung der Speicherung gezeigt; ihre Nummer steht "
        "unter »Buchung Nr.«.\n"
        "\n"
        "Blättern\n"
        "• »Datensätze allgemein scrollen« geht ohne Filter zum ersten (ältesten) oder letzten (neuesten) "
        "Satz oder einen Satz vor oder zurück.\n"
        "• »Datensätze mit Filtervorgaben scrollen« springt zum nächsten neueren oder älteren Satz, der alle "
        "Filter erfüllt. Gibt es keinen weiteren Treffer, bleibt die Anzeige stehen.\n"
        "• »Satz 0« zeigt den leeren Satz; die nächste Suche nach vorn beginnt dann beim ältesten Satz.\n"
        "\n"
        "Filter (Reiter »Filter: Gast-Suchvorgaben«)\n"
        "• Kopfdaten: Haken setzen und Wert eingeben. Gast-ID, Datensatz-Nr. und Dateisatz-Nr. müssen genau "
        "passen; bei Name und Vorname genügt der Anfang (ME findet Meier und Mertens, aber nicht Hameier).\n"
        "• Datumsfilter: vor, am, nach oder zwischen (beide Tage eingeschlossen). Daten geben Sie wie "
        "überall "
        "im Programm ein, z. B. 15.05.2024, 1505 oder 15.5 (ergänzt um das laufende Jahr); 00 ist heute.\n"
        "• Geänderte Felder: Haken bei den Feldern, deren Änderung Sie suchen. Mit ODER genügt eines der "
        "angehakten Felder, mit UND müssen alle geändert sein.\n"
        "\n"
        "Beim Aktivieren des Fensters wird die Protokolldatei neu gelesen und der leere Satz gezeigt; die "
        "Filtereinstellungen bleiben erhalten.\n");
}

}  // namespace

}  // namespace bw
