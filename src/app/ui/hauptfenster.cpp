#include "app/ui/hauptfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "apartments/ui/fewo_maske.h"
#include "app/programmlauf.h"
#include "app/standardvorgaben.h"
#include "app/ui/info_seite.h"
#include "app/ui/infobox.h"
#include "app/ui/meldungsfeld.h"
#include "app/ui/reiterleiste.h"
#include "app/ui/vorgaben_seite.h"
#include "bookings/saisonberechnung.h"
#include "bookings/ui/gast_maske.h"
#include "calendar/ferien_tabelle.h"
#include "calendar/ui/feiertage_dialog.h"
#include "calendar/ui/kalender_seite.h"
#include "formulas/formel_filter.h"
#include "formulas/formel_variablen.h"
#include "formulas/ui/formel_fenster.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "printing/druckereinstellungen.h"
#include "selection/ui/filter_dialog.h"
#include "selection/ui/serienbrief_seite.h"
#include "spatax/ui/kurbeitragsrechner.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "text/ui/auswahlbox.h"
#include "text/ui/fensterfarben.h"
#include "text/ui/rollflaeche.h"

namespace bw {

namespace {

struct Reiterdaten {
    const char* name;
    QString titel;
    Reiterleiste::Farben farben;
};

std::array<Reiterdaten, 6> Reiter_Tabelle() {
    return {{
        {"TabSheet_Kalender",
         QStringLiteral(">> Kalender - Belegung <<"),
         {Fensterfarben::Weiss, Fensterfarben::Rot, Fensterfarben::Rot, Fensterfarben::Grau_204}},
        {"TabSheet_FEWO",
         QStringLiteral("=  Ferienhaus - Fewo  ="),
         {Fensterfarben::Weiss, Fensterfarben::Blau, Fensterfarben::Blau, Fensterfarben::Grau_238}},
        {"TabSheet_Gast",
         QStringLiteral(">>    Kundendaten    <<"),
         {Fensterfarben::Weiss, Fensterfarben::Rot, Fensterfarben::Rot, Fensterfarben::Grau_204}},
        {"TabSheet_SerienBrief",
         QStringLiteral("= Serienbr. - Statistik - Druckausg. ="),
         {Fensterfarben::Weiss, Fensterfarben::Rot, Fensterfarben::Rot, Fensterfarben::Grau_238}},
        {"TabSheet_Vorgaben",
         QStringLiteral("    - Vorgaben -    "),
         {Fensterfarben::Weiss, Fensterfarben::Blau, Fensterfarben::Grau, Fensterfarben::Grau_204}},
        {"TabSheet_Info",
         QStringLiteral("--  Informationen  --"),
         {Fensterfarben::Weiss, Fensterfarben::Blau, Fensterfarben::Grau, Fensterfarben::Grau_238}},
    }};
}

// The tabs whose mask has an input mode.
constexpr std::array<std::pair<int, Maske>, 3> Masken_der_Reiter() {
    return {{{Reiter_FEWO, Maske::FEWO}, {Reiter_Gast, Maske::GAST}, {Reiter_Vorgaben, Maske::Vorgaben}}};
}

}  // namespace

TForm1::TForm1(Speicher& speicher, Listen_Dienst& listen, QWidget* eltern)
    : QMainWindow(eltern), speicher_(speicher), listen_(listen) {
    setObjectName(QStringLiteral("Form1"));
    setAutoFillBackground(true);
    setWindowTitle(Fenstertitel());
    saisonberechnung_ = std::make_unique<Saisonberechnung>(speicher_);
    // The filter of the output runs with its search formula, for the whole run.
    filter_ = Anfangsfilter(Jetzt());
    suchformel_ = std::make_unique<Suchformel>();
    Formelanbindung anbindung;
    for (const Formel_Variable& v : Formel_Variablen()) anbindung.variablen << v.Name.toString();
    anbindung.aufbauen = [this](const Suchformel_Text& f) {
        return Suchformel_aufbauen(*suchformel_, f.text, f.optionen);
    };
    // The editor keeps its text, undo ring and options for the whole run.
    formeleditor_ = new TForm_Formel(this);
    anbindung.editor = [this](const Suchformel_Text& alt) -> std::optional<Suchformel_Text> {
        const Formel_Ergebnis neu = formeleditor_->ShowModal_LogFormelWindow_u_Make_u_Get_Formel(
            filterdialog_->x(), filterdialog_->y(), alt.text, Textsuch_Optionen_von(alt.optionen));
        if (!neu.uebernommen) return std::nullopt;
        return Suchformel_Text{neu.Formel, Formel_Textoptionen_von(neu.Optionen)};
    };
    filterdialog_ = new TForm_Filter(filter_, listen_.listen(), std::move(anbindung), this);
    kurbeitragsrechner_ = new TForm3(speicher_.system().Kurtaxe, this);
    kurbeitragsrechner_->Vorgaben_anbinden([this] { Vorgaben_zeigen(); });
    // The holiday table starts with its dialog: the default table, and a holiday file that is
    // missing is created now.
    ferien_tabelle_ = std::make_unique<Ferien_Tabelle>(speicher_);
    ferien_tabelle_->Programmstart();
    feiertage_ = new TForm_Feiertage_usw(*ferien_tabelle_, this);
    infobox_ = new TAboutBox(this);
    Seiten_aufbauen();

    uhr_ = new QTimer(this);
    uhr_->setInterval(1000);
    connect(uhr_, &QTimer::timeout, this, &TForm1::Uhr_stellen);
    uhr_->start();
    Uhr_stellen();

    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    // The tabs and the holiday dialog go first: they work on the storage state and the table.
    delete takeCentralWidget();
    delete feiertage_;
}

void TForm1::closeEvent(QCloseEvent* ereignis) {
    // The end of the run: settings and printer files; a file that cannot be written is shown.
    if (!beendet_) {
        // Input not saved yet is asked for first; Cancel, or a save that failed, keeps the
        // program open with the input.
        for (const auto& [reiter, maske] : Masken_der_Reiter()) {
            if (!Eingabe_verlassen(*this, maske, seiten_[reiter], Waechteranlass::Programmende)) {
                ereignis->ignore();
                return;
            }
        }
        beendet_ = true;
        Programm_beenden(speicher_);
    }
    QMainWindow::closeEvent(ereignis);
}

void TForm1::Seiten_aufbauen() {
    auto* zentrum = new QWidget(this);
    auto* layout = new QVBoxLayout(zentrum);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* feld = new Reiterfeld(zentrum);
    reiter_ = feld;
    reiter_->setObjectName(QStringLiteral("PageControl1"));
    leiste_ = feld->leiste();
    leiste_->setObjectName(QStringLiteral("PageControl1_Reiter"));
    // The red of an input mode shows in the window's margin around the tabs; the tabs and their
    // pages keep their own background, so that every text on them stays readable.
    QPalette seitenfarbe = reiter_->palette();
    seitenfarbe.setColor(QPalette::Window, seitenfarbe.color(QPalette::Window));
    reiter_->setPalette(seitenfarbe);
    layout->addWidget(reiter_);
    setCentralWidget(zentrum);

    const auto tabelle = Reiter_Tabelle();
    std::array<QWidget*, 6> seiten{};
    for (int i = 0; i < 6; ++i) {
        seiten[i] = new QWidget(reiter_);
        seiten[i]->setObjectName(QLatin1String(tabelle[i].name));
        reiter_->addTab(seiten[i], tabelle[i].titel);
        leiste_->Farben_setzen(i, tabelle[i].farben);
    }

    // Calendar tab.
    {
        auto* l = new QVBoxLayout(seiten[Reiter_Kalender]);
        l->setContentsMargins(0, 0, 0, 0);
        kalender_ = new TKalender_Seite(speicher_, listen_, *this, *saisonberechnung_, *ferien_tabelle_,
                                        seiten[Reiter_Kalender]);
        l->addWidget(new Rollflaeche(kalender_));
        Seite_registrieren(Reiter_Kalender, kalender_);
        // A tenant clicked in the calendar is shown in the guest mask.
        kalender_->Gast_zeigen_setzen([this](int buchung) {
            if (gastmaske_) gastmaske_->Gast_anzeigen(buchung);
        });
    }
    // Apartment tab: the apartment mask with its own selection box.
    {
        auto* l = new QVBoxLayout(seiten[Reiter_FEWO]);
        l->setContentsMargins(0, 0, 0, 0);
        auto* maske = new TFewo_Maske(speicher_, listen_, *this, seiten[Reiter_FEWO]);
        l->addWidget(new Rollflaeche(maske));
        Seite_registrieren(Reiter_FEWO, maske);
    }
    // Guest tab: the guest mask with its boxes, date and time.
    {
        auto* l = new QVBoxLayout(seiten[Reiter_Gast]);
        l->setContentsMargins(0, 0, 0, 0);
        gastmaske_ = new TGast_Maske(speicher_, listen_, *this, *saisonberechnung_, kurbeitragsrechner_,
                                     seiten[Reiter_Gast]);
        l->addWidget(new Rollflaeche(gastmaske_));
        Seite_registrieren(Reiter_Gast, gastmaske_);
    }
    // Serial-letter tab: data files, lists, statistics and addresses of the bookings.
    {
        auto* l = new QVBoxLayout(seiten[Reiter_SerienBrief]);
        l->setContentsMargins(0, 0, 0, 0);
        Serienbrief_Anbindung a;
        a.filter = &filter_;
        a.filter_starten = [this] {
            return filterdialog_->ShowModal_Window_Filterbedingungen_Festlegen(x(), y());
        };
        a.formeltest = [this] { return Formeltest_von(*suchformel_, listen_.listen()); };
        a.sortierung = [this] {
            return Sortwertgeber_von(filterdialog_->Get_ComboBox_Sort_Auswahl_ItemIndex(), listen_.listen());
        };
        a.formeltext = [this] {
            return filterdialog_->Get_aktuell_gueltige_logische_Suchformel_ohne_Blanks_usw();
        };
        a.gezeigte_buchung = [this] { return gastmaske_->Buchungsnummer(); };
        serienbrief_ =
            new TSerienbrief_Seite(speicher_, listen_, *this, std::move(a), seiten[Reiter_SerienBrief]);
        l->addWidget(new Rollflaeche(serienbrief_));
        Seite_registrieren(Reiter_SerienBrief, serienbrief_);
    }
    // Settings tab.
    {
        auto* l = new QVBoxLayout(seiten[Reiter_Vorgaben]);
        l->setContentsMargins(0, 0, 0, 0);
        auto* vorgaben = new TVorgaben_Seite(speicher_, listen_, *this, seiten[Reiter_Vorgaben]);
        l->addWidget(new Rollflaeche(vorgaben));
        Seite_registrieren(Reiter_Vorgaben, vorgaben);
        // After the file set changed the masks show empty again.
        vorgaben->Masken_zeigen_setzen([this] {
            for (int reiter : {Reiter_FEWO, Reiter_Gast})
                if (seiten_[reiter]) seiten_[reiter]->aktivieren();
            kalender_->Kalender_zuruecksetzen();
        });
        vorgaben->Feiertage_oeffnen_setzen([this] { feiertage_->ShowModal_Feiertage_Zuweisung(x(), y()); });
    }
    // Information tab.
    {
        auto* l = new QVBoxLayout(seiten[Reiter_Info]);
        l->setContentsMargins(0, 0, 0, 0);
        auto* info = new TInfo_Seite(*infobox_, seiten[Reiter_Info]);
        l->addWidget(new Rollflaeche(info));
        Seite_registrieren(Reiter_Info, info);
    }

    meldungsfeld_ = new Meldungsfeld(zentrum);
    // The calendar is drawn again once its information panel is closed.
    connect(meldungsfeld_, &Meldungsfeld::geschlossen, kalender_, &TKalender_Seite::Kalender_zeichnen);

    reiter_->setCurrentIndex(Reiter_Kalender);
    connect(reiter_, &QTabWidget::currentChanged, this, &TForm1::Reiterwechsel);
    connect(leiste_, &Reiterleiste::mausGedrueckt, this, [this] {
        if (infobox_->isVisible() && !infobox_->Animation_laeuft()) infobox_->hide();
    });
    // The pages scroll where the screen is smaller than they are.
    Fenstergroesse_setzen(this, QSize(1120, 740));
}

bool TForm1::Eingabefarbe_sichtbar() const { return palette().color(QPalette::Window) == Eingabefarbe(); }

void TForm1::Fensterfarbe(const QColor& farbe) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, farbe);
    setPalette(pal);
}

void TForm1::Eingabemodus_setzen(Maske maske, bool an) {
    if (!farbe_gemerkt_.isValid()) farbe_gemerkt_ = palette().color(QPalette::Window);
    const bool rot_an = modi_.setzen(maske, an, Eingabefarbe_sichtbar());
    Fensterfarbe(rot_an ? Eingabefarbe() : farbe_gemerkt_);
}

void TForm1::Seite_registrieren(int index, Reiterseite* seite) {
    if (index >= 0 && index < static_cast<int>(seiten_.size())) seiten_[index] = seite;
}

bool TForm1::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::WindowActivate) Aktivierung();
    return QMainWindow::event(ereignis);
}

void TForm1::Aktivierung() {
    if (in_aktivierung_) return;
    if (infobox_->isVisible()) {
        infobox_->hide();
        return;
    }
    in_aktivierung_ = true;
    // A window that is red because of an input mode is not the colour to return to.
    if (!Eingabefarbe_sichtbar()) farbe_gemerkt_ = palette().color(QPalette::Window);

    // A record being edited keeps its working copy; its mask decides at its activation.
    if (!Eingabemodus(Maske::FEWO)) speicher_.Arbeitskopie_leeren(Art_Fewo);
    if (!Eingabemodus(Maske::GAST)) speicher_.Arbeitskopie_leeren(Art_Gast);
    // The boxes refill from the lists service's announcement.
    listen_.Aktivierung();
    for (Reiterseite* seite : seiten_)
        if (seite) seite->aktivieren();
    in_aktivierung_ = false;
}

void TForm1::Reiterwechsel(int neu) {
    const int alt = reiter_alt_;
    reiter_alt_ = neu;
    // Printer and font chosen for a printout of the tab left hold only until here.
    Druckerstart_setzen();

    for (const auto& [reiter, maske] : Masken_der_Reiter())
        if (alt == reiter) Eingabe_verlassen(*this, maske, seiten_[reiter], Waechteranlass::Reiterwechsel);
    if (neu >= 0 && neu < static_cast<int>(seiten_.size()) && seiten_[neu]) seiten_[neu]->angezeigt();
}

void TForm1::Uhr_stellen() {
    const QDateTime jetzt = Jetzt_Zeit();
    const QString datum = jetzt.date().toString(QStringLiteral("dd.MM.yyyy"));
    const QString zeit = jetzt.time().toString(QStringLiteral("hh:mm:ss"));
    kalender_->Uhr_zeigen(datum, zeit);
    gastmaske_->Uhr_zeigen(datum + QLatin1Char(' '), zeit + QLatin1Char(' '));
}

void TForm1::Meldung_zeigen(int links, int oben, Farbe grund, const QString& titel, Farbe textfarbe,
                            const QString& text) {
    meldungsfeld_->zeigen(links, oben, QColor(grund.rot, grund.gruen, grund.blau), titel,
                          QColor(textfarbe.rot, textfarbe.gruen, textfarbe.blau), text);
}

void TForm1::Meldung_schliessen() { meldungsfeld_->schliessen(); }

void TForm1::Vorgaben_zeigen() {
    QTimer::singleShot(0, this, [this] { reiter_->setCurrentIndex(Reiter_Vorgaben); });
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* feld = qobject_cast<QLineEdit*>(objekt);
    if (!feld || feld->window() != this) return QMainWindow::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
        case QEvent::FocusIn:
            fokus_text_ = feld->text();
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Escape) {
                feld->setText(fokus_text_);
                return true;
            }
            break;
        case QEvent::MouseButtonDblClick: {
            const int sichtbar = reiter_->currentIndex();
            if ((sichtbar == Reiter_FEWO && Eingabemodus(Maske::FEWO)) ||
                (sichtbar == Reiter_Gast && Eingabemodus(Maske::GAST))) {
                feld->clear();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

}  // namespace bw
