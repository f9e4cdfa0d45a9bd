#include "app/ui/hauptfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "apartments/ui/fewo_maske.h"
#include "app/standardvorgaben.h"
#include "app/ui/meldungsfeld.h"
#include "app/ui/reiterleiste.h"
#include "app/ui/reiterseite.h"
#include "app/ui/vorgaben_seite.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "spatax/ui/kurbeitragsrechner.h"
#include "storage/speicher.h"

namespace bw {

namespace {

struct Reiterdaten {
    const char* name;
    QString titel;
    Reiterleiste::Farben farben;
};

const QColor weiss(255, 255, 255), rot(255, 0, 0), blau(0, 0, 255), grau(128, 128, 128);
const QColor grau_204(204, 204, 204), grau_238(238, 238, 238);

std::array<Reiterdaten, 6> Reiter_Tabelle() {
    return {{
        {"TabSheet_Kalender", QStringLiteral(">> Kalender - Belegung <<"), {weiss, rot, rot, grau_204}},
        {"TabSheet_FEWO", QStringLiteral("=  Ferienhaus - Fewo  ="), {weiss, blau, blau, grau_238}},
        {"TabSheet_Gast", QStringLiteral(">>    Kundendaten    <<"), {weiss, rot, rot, grau_204}},
        {"TabSheet_SerienBrief",
         QStringLiteral("= Serienbr. - Statistik - Druckausg. ="),
         {weiss, rot, rot, grau_238}},
        {"TabSheet_Vorgaben", QStringLiteral("    - Vorgaben -    "), {weiss, blau, grau, grau_204}},
        {"TabSheet_Info", QStringLiteral("--  Informationen  --"), {weiss, blau, grau, grau_238}},
    }};
}

QLabel* Beschriftung(const QString& text, const char* name, QWidget* eltern) {
    auto* label = new QLabel(text, eltern);
    if (name) label->setObjectName(QLatin1String(name));
    return label;
}

QComboBox* Auswahlbox(const char* name, QWidget* eltern) {
    auto* box = new QComboBox(eltern);
    box->setObjectName(QLatin1String(name));
    box->setMinimumContentsLength(40);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

void Box_fuellen(QComboBox* box, const QStringList& texte, int auswahl) {
    if (!box) return;
    const QSignalBlocker sperre(box);
    box->clear();
    box->addItems(texte);
    box->setCurrentIndex(auswahl >= 0 && auswahl < texte.size() ? auswahl : 0);
}

}  // namespace

TForm1::TForm1(QWidget* eltern) : QMainWindow(eltern), speicher_(std::make_unique<Speicher>()) {
    setObjectName(QStringLiteral("Form1"));
    setAutoFillBackground(true);
    Seiten_aufbauen();

    // Creation handler: defaults, then the settings file, then the printer.
    Vorgaben_zuruecksetzen();
    const QString vorgabendatei = Vorgabendatei_Pfad(speicher_->system().Datei.Sys__File_Pfad_self.text());
    if (speicher_->Vorgaben_laden()) {
        // The boxes stand for the stored settings until the settings tab shows them;
        // otherwise the exit would overwrite the stored choices with the boxes' start state.
        cb_speichern_->setChecked(speicher_->system().Drucker_Einst.speichern);
        cb_karteikarte_->setChecked(speicher_->system().Karteik_erlaubt);
    } else {
        Info_Meldung(Standardvorgaben_Hinweis(vorgabendatei));
    }
    speicher_->system().Drucker_Einst.laden = cb_laden_->isChecked();
    if (!speicher_->system().Drucker_Einst.laden || !speicher_->Druckervorgaben_laden()) {
        // Without a printer file the record starts valid and empty; the sections take the
        // printer's own state once printing reads it.
        speicher_->Arbeitskopie_leeren(Art_Drucker);
        speicher_->drucker().Gueltig = 1;
    }

    infobox_ = new QDialog(this);
    infobox_->setObjectName(QStringLiteral("AboutBox"));
    infobox_->setWindowTitle(QStringLiteral("Über Belegwerk"));
    auto* info_layout = new QVBoxLayout(infobox_);
    info_layout->addWidget(new QLabel(QStringLiteral("Belegwerk\nFerienwohnungen - Vermietung - Verwaltung\n"
                                                     "Vers. 5.6.06 (Beta) "),
                                      infobox_));

    kurbeitragsrechner_ = new TForm3(speicher_->system().Kurtaxe, this);

    uhr_ = new QTimer(this);
    uhr_->setInterval(1000);
    connect(uhr_, &QTimer::timeout, this, &TForm1::Uhr_stellen);
    uhr_->start();
    Uhr_stellen();

    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
    // Shutdown: the check boxes go into the settings, then settings and printer files are written.
    auto& s = speicher_->system();
    s.Karteik_erlaubt = cb_karteikarte_->isChecked();
    s.Drucker_Einst.laden = cb_laden_->isChecked();
    s.Drucker_Einst.speichern = cb_speichern_->isChecked();
    speicher_->Vorgaben_speichern();
    if (cb_speichern_->isChecked()) speicher_->Druckervorgaben_speichern();
    // The tabs go first: their masks work on the storage state, a member of this window.
    delete takeCentralWidget();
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

    // Calendar tab: date and time, apartment box.
    {
        auto* g = new QGridLayout(seiten[Reiter_Kalender]);
        g->addWidget(Beschriftung(QStringLiteral("Heute:"), nullptr, seiten[Reiter_Kalender]), 0, 0);
        g->addWidget(Beschriftung(QString(), "Label_Akt_Datum", seiten[Reiter_Kalender]), 0, 1);
        g->addWidget(Beschriftung(QString(), "Label_akt_Zeit", seiten[Reiter_Kalender]), 0, 2);
        g->addWidget(Beschriftung(QStringLiteral("Ferienwohnung:"), nullptr, seiten[Reiter_Kalender]), 1, 0);
        g->addWidget(Auswahlbox("ComboBox_Fewos_Kalender", seiten[Reiter_Kalender]), 1, 1, 1, 2);
        g->setColumnStretch(3, 1);
        g->setRowStretch(2, 1);
    }
    // Apartment tab: the apartment mask with its own selection box.
    {
        auto* l = new QVBoxLayout(seiten[Reiter_FEWO]);
        l->setContentsMargins(0, 0, 0, 0);
        auto* maske = new TFewo_Maske(*this, seiten[Reiter_FEWO]);
        l->addWidget(maske);
        Seite_registrieren(Reiter_FEWO, maske);
    }
    // Guest tab: guest and apartment boxes, date and time.
    {
        auto* g = new QGridLayout(seiten[Reiter_Gast]);
        g->addWidget(Beschriftung(QStringLiteral("Gast:"), nullptr, seiten[Reiter_Gast]), 0, 0);
        g->addWidget(Auswahlbox("ComboBox_Gastausgabe", seiten[Reiter_Gast]), 0, 1);
        g->addWidget(Beschriftung(QString(), "Label_K_Akt_Datum", seiten[Reiter_Gast]), 0, 2);
        g->addWidget(Beschriftung(QString(), "Label_K_Akt_Zeit", seiten[Reiter_Gast]), 0, 3);
        g->addWidget(Beschriftung(QStringLiteral("Ferienwohnung:"), nullptr, seiten[Reiter_Gast]), 1, 0);
        g->addWidget(Auswahlbox("ComboBox_Kundendaten_Fewos", seiten[Reiter_Gast]), 1, 1);
        g->setColumnStretch(4, 1);
        g->setRowStretch(2, 1);
    }
    // Settings tab.
    {
        auto* l = new QVBoxLayout(seiten[Reiter_Vorgaben]);
        l->setContentsMargins(0, 0, 0, 0);
        auto* vorgaben = new TVorgaben_Seite(*this, seiten[Reiter_Vorgaben]);
        l->addWidget(vorgaben);
        Seite_registrieren(Reiter_Vorgaben, vorgaben);
        cb_laden_ = vorgaben->Box_Drucker_laden();
        cb_speichern_ = vorgaben->Box_Drucker_speichern();
        cb_karteikarte_ = vorgaben->Box_Karteikarte();
        // After the file set changed the masks show empty again.
        vorgaben->Masken_zeigen_setzen([this] {
            for (int reiter : {Reiter_FEWO, Reiter_Gast})
                if (seiten_[reiter]) seiten_[reiter]->aktivieren();
        });
    }

    meldungsfeld_ = new Meldungsfeld(zentrum);

    reiter_->setCurrentIndex(Reiter_Kalender);
    connect(reiter_, &QTabWidget::currentChanged, this, &TForm1::Reiterwechsel);
    connect(leiste_, &Reiterleiste::mausGedrueckt, this, [this] {
        if (infobox_ && infobox_->isVisible()) infobox_->hide();
    });
    resize(1120, 740);
}

void TForm1::Vorgaben_zuruecksetzen() {
    speicher_->Alles_leeren();
    Standardvorgaben_setzen(speicher_->system(), Jetzt());
    setWindowTitle(Fenstertitel());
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

void TForm1::Liste_aufbauen(int art) {
    // A missing file is reported once; afterwards its list keeps what it had.
    if (!speicher_->Datei_vorhanden(art)) {
        const QString pfad = speicher_->Datei_Pfad(art);
        if (gemeldete_dateien_.contains(pfad)) return;
        gemeldete_dateien_.insert(pfad);
    }
    if (art == Art_Fewo)
        speicher_->Fewo_Liste_aufbauen();
    else
        speicher_->Gast_Liste_aufbauen();
}

void TForm1::Aktivierung() {
    if (in_aktivierung_) return;
    if (infobox_ && infobox_->isVisible()) {
        infobox_->hide();
        return;
    }
    in_aktivierung_ = true;
    // A window that is red because of an input mode is not the colour to return to.
    if (!Eingabefarbe_sichtbar()) farbe_gemerkt_ = palette().color(QPalette::Window);
    aktuelles_jahr_ = Heute().year();

    // An apartment being edited keeps its working copy; its mask decides at its activation.
    if (!Eingabemodus(Maske::FEWO)) speicher_->Arbeitskopie_leeren(Art_Fewo);
    speicher_->Arbeitskopie_leeren(Art_Gast);
    Liste_aufbauen(Art_Fewo);
    Liste_aufbauen(Art_Gast);
    Auswahlboxen_fuellen();
    for (Reiterseite* seite : seiten_)
        if (seite) seite->aktivieren();
    in_aktivierung_ = false;
}

void TForm1::Auswahlboxen_fuellen() {
    const QStringList fewos = Fewo_Auswahl_Texte(speicher_->Fewo_Liste());
    const int position = speicher_->Fewo_Position_von_Key(speicher_->Akt_geladen_Fewo.Key);
    for (const char* name :
         {"ComboBox_Kundendaten_Fewos", "ComboBox_Fewos_Kalender", "ComboBox_Fewo_DatRecAuswahl"})
        Box_fuellen(findChild<QComboBox*>(QLatin1String(name)), fewos, position);
    Box_fuellen(findChild<QComboBox*>(QStringLiteral("ComboBox_Gastausgabe")),
                Gast_Auswahl_Texte(speicher_->Gast_Liste()), 0);
}

void TForm1::Reiterwechsel(int neu) {
    const int alt = reiter_alt_;
    reiter_alt_ = neu;

    const auto maske_verlassen = [this](int index, Maske maske) {
        if (!Eingabemodus(maske)) return;
        if (Ja_Nein_Frage(Frage_Maske_nicht_gespeichert())) {
            if (seiten_[index]) seiten_[index]->speichern_druecken();
        } else {
            Eingabemodus_setzen(maske, false);
        }
        if (seiten_[index]) seiten_[index]->anzeigemodus();
    };
    if (alt == Reiter_FEWO) maske_verlassen(Reiter_FEWO, Maske::FEWO);
    if (alt == Reiter_Gast) maske_verlassen(Reiter_Gast, Maske::GAST);
    if (alt == Reiter_Vorgaben && Eingabemodus(Maske::Vorgaben)) {
        if (Ja_Nein_Frage(Frage_Vorgaben_nicht_bestaetigt())) {
            for (const QString& name : Vorgaben_OK_Knoepfe()) {
                auto* knopf = findChild<QAbstractButton*>(name);
                if (knopf && knopf->isEnabled()) knopf->click();
            }
        }
        while (Eingabemodus(Maske::Vorgaben)) Eingabemodus_setzen(Maske::Vorgaben, false);
    }
    if (neu >= 0 && neu < static_cast<int>(seiten_.size()) && seiten_[neu]) seiten_[neu]->angezeigt();
}

void TForm1::Uhr_stellen() {
    const QDateTime jetzt = Jetzt_Zeit();
    const QString datum = jetzt.date().toString(QStringLiteral("dd.MM.yyyy"));
    const QString zeit = jetzt.time().toString(QStringLiteral("hh:mm:ss"));
    const auto setzen = [this](const char* name, const QString& text) {
        if (auto* label = findChild<QLabel*>(QLatin1String(name))) label->setText(text);
    };
    setzen("Label_Akt_Datum", datum);
    setzen("Label_akt_Zeit", zeit);
    setzen("Label_K_Akt_Datum", datum + QLatin1Char(' '));
    setzen("Label_K_Akt_Zeit", zeit + QLatin1Char(' '));
}

void TForm1::Meldung_zeigen(int links, int oben, const QColor& grund, const QString& titel,
                            const QColor& textfarbe, const QString& text) {
    meldungsfeld_->zeigen(links, oben, grund, titel, textfarbe, text);
}

void TForm1::Meldung_schliessen() { meldungsfeld_->schliessen(); }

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
