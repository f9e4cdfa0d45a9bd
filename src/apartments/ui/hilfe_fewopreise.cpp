/*
 * Builds a non-modal help window that shows a fixed German text on the season and price table in a
 * read-only editor, with a single close button. The constructor lays the window out and fills the
 * editor once from Hilfetext, so the text never changes while the program runs. Zeigen places the
 * window and brings it to the front. Hilfetext is static, so its text can also be read without
 * creating a window.
 */
#include "apartments/ui/hilfe_fewopreise.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace bw {

using namespace Qt::StringLiterals;

THelp_FewoPreise::THelp_FewoPreise(QWidget* parent) : QDialog(parent) {
    setObjectName(u"THelp_FewoPreise"_s);
    setWindowTitle(u"Hilfe - Saisonzeiten und Preise"_s);
    // Non-modal, so the apartment tab under it stays usable: the user can read the help while
    // editing the season table.
    setModal(false);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(u"Memo_Hilfe"_s);
    // The editor shows text only, and lines wrap at the widget's edge. With the horizontal scroll
    // bar switched off, long paragraphs never need sideways scrolling.
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setPlainText(Hilfetext());

    auto* schliessen = new QPushButton(u"Schließen"_s, this);
    schliessen->setObjectName(u"BB_Schliessen"_s);
    // QDialog::close only hides the window unless delete-on-close is set, and it is not set here.
    // The same instance can therefore be shown again by Zeigen, scrolled where it was left.
    connect(schliessen, &QPushButton::clicked, this, &THelp_FewoPreise::close);

    // The stretch pushes the close button to the right edge of the row below the text.
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(knoepfe);
    resize(600, 600);
}

// move comes before show so the window appears at its place without a visible jump. raise and
// activateWindow bring a window that is already open but covered back to the front.
void THelp_FewoPreise::Zeigen(const QPoint& pos) {
    move(pos);
    show();
    raise();
    activateWindow();
}

// The adjacent literals join into one UTF-16 literal, and _s turns it into a single QString. The
// text states the table's rules: up to 15 rows, the end date is the next row's start date, Delta
// is added once to the first night, and a template is copied without Delta. If those rules change,
// this text must change with them.
QString THelp_FewoPreise::Hilfetext() {
    return u"Saisonzeiten und Preise\n"
           "\n"
           "Die Tabelle enthält für das angezeigte Jahr bis zu 15 Saisonzeiten (Preisgruppen) "
           "mit dem Preis pro Übernachtung, der in dieser Saison gilt.\n"
           "\n"
           "Zeitraum:  Name der Saison, zum Beispiel \"Hauptsaison 2025\".\n"
           "vom:  erster Tag der Saison (die erste Nacht).\n"
           "bis zum:  Ende der Saison. Dieses Datum ist zugleich das \"vom\"-Datum der nächsten "
           "Saison; die Nacht ab diesem Tag gehört schon zur nächsten Zeile.\n"
           "   Beispiel:  01.04.2025 bis 01.07.2025, danach 01.07.2025 bis 01.09.2025.\n"
           "Preis:  Preis pro Nacht.\n"
           "Delta:  Betrag, der einmal zur ersten Nacht eines Aufenthalts addiert wird, der in "
           "dieser Saison beginnt (z. B. eine Pauschale für Buchung und Reinigung).\n"
           "\n"
           "Lücken oder Überschneidungen zwischen den Zeiträumen zeigt der Kalender rot an; "
           "für diese Nächte gibt es keinen Preis.\n"
           "\n"
           "Das Jahr wählen Sie mit den Pfeilen neben der Jahreszahl, auch während der Eingabe. "
           "Geändert wird die Tabelle nach \"Eingabe\"; jedes Jahr behält dabei seine Zeilen, "
           "\"Speichern\" legt alle geänderten Jahre ab, \"Abbruch\" verwirft sie. Liegen die "
           "Daten einer Zeile nicht im Jahr ihrer Tabelle, fragt \"Speichern\" vorher nach.\n"
           "\n"
           "Vorlagen (Zwischenablage)\n"
           "\n"
           "1. Eine fertige Tabelle anzeigen, \"Eingabe\" drücken und \"akt. Tabelle speichern =>\" "
           "wählen. Die Tabelle wird ohne die Spalte Delta kopiert; die Eingabe in der Maske wird "
           "danach abgebrochen. Ungespeicherte Änderungen daher vorher speichern.\n"
           "2. In der Vorlage lassen sich Namen in der ersten Spalte ersetzen (z. B. 2024 durch "
           "2025), alle Jahreszahlen gemeinsam um ein Jahr vor- oder zurückstellen und die Zeilen "
           "nach oben oder unten schieben. Mit \"OK-Close\" schließen.\n"
           "3. Das Zieljahr oder eine andere Ferienwohnung anzeigen, \"Eingabe\" drücken und "
           "\"einfügen =>\" wählen. Nach \"OK-Close\" ersetzt die Vorlage die Spalten Zeitraum bis "
           "Preis der Tabelle, leere Zeilen eingeschlossen; Delta bleibt unverändert.\n"
           "4. Die Ferienwohnung speichern.\n"
           "\n"
           "Die Vorlage bleibt bis zum Ende des Programms erhalten."_s;
}

}  // namespace bw
