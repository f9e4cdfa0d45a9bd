/*
 * Shows the program's messages, questions, file dialogs and input boxes as Qt dialogs. Each
 * dialog's parent is the window given at construction, or else the active window, and message
 * boxes carry the application's display name as title. Fenster_ausfuehren installs such an object
 * for a window, runs the event loop and removes it again, so messages reach the screen only while
 * that loop runs.
 */
#include "platform/ui/qt_meldungen.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace bw {

// Turns the CR CR LF separators of Meldung_zusammensetzen, and any CR LF or lone CR, into one LF
// each. The longest sequence goes first; otherwise "\r\r\n" would become two line breaks.
QString Qt_Meldungen::Bildschirmtext(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void Qt_Meldungen::zeigen(Meldungsart art, const QString& text) {
    QWidget* eltern = eltern_ ? eltern_ : QApplication::activeWindow();
    const QString titel = QApplication::applicationDisplayName();
    if (art == Meldungsart::Warnung)
        QMessageBox::warning(eltern, titel, Bildschirmtext(text));
    else
        QMessageBox::information(eltern, titel, Bildschirmtext(text));
}

bool Qt_Meldungen::fragen(const QString& text) {
    QWidget* eltern = eltern_ ? eltern_ : QApplication::activeWindow();
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), Bildschirmtext(text),
                    QMessageBox::NoButton, eltern);
    // Buttons carry German captions and roles instead of standard buttons.
    QAbstractButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    box.exec();
    // Anything but a click on Ja, including closing the box without a click, gives false.
    return box.clickedButton() == ja;
}

Antwort Qt_Meldungen::fragen_mit_abbruch(const QString& text) {
    QWidget* eltern = eltern_ ? eltern_ : QApplication::activeWindow();
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), Bildschirmtext(text),
                    QMessageBox::NoButton, eltern);
    QAbstractButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QAbstractButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    QAbstractButton* abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    // Escape and the window's close box cancel.
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == ja) return Antwort::Ja;
    if (box.clickedButton() == nein) return Antwort::Nein;
    return Antwort::Abbrechen;
}

std::optional<QString> Qt_Meldungen::datei_waehlen(const QString& verzeichnis, const QString& filter) {
    QWidget* eltern = eltern_ ? eltern_ : QApplication::activeWindow();
    const QString datei = QFileDialog::getOpenFileName(eltern, QString(), verzeichnis, filter);
    // An empty result from the dialog means it was cancelled.
    if (datei.isEmpty()) return std::nullopt;
    return datei;
}

std::optional<QString> Qt_Meldungen::datei_speichern(const QString& vorschlag, const QString& filter) {
    QFileDialog dialog(eltern_ ? eltern_ : QApplication::activeWindow(), QString(),
                       QFileInfo(vorschlag).absolutePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);  // asks before overwriting
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the filter's ("*.pdf" -> ".pdf").
    if (filter.startsWith(QStringLiteral("*."))) dialog.setDefaultSuffix(filter.mid(2));
    // Preselects the proposed file name.
    dialog.selectFile(QFileInfo(vorschlag).fileName());
    // Cancelling or accepting with no file gives no result.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> Qt_Meldungen::eingabe(const QString& titel, const QString& frage,
                                             const QString& vorgabe) {
    QWidget* eltern = eltern_ ? eltern_ : QApplication::activeWindow();
    bool ok = false;
    const QString text = QInputDialog::getText(eltern, titel, frage, QLineEdit::Normal, vorgabe, &ok);
    // ok tells a cancelled box from an accepted empty text, which is returned as an empty string.
    if (!ok) return std::nullopt;
    return text;
}

int Fenster_ausfuehren(QWidget& fenster, const std::function<void()>& nach_dem_Zeigen) {
    // Lives on this stack frame and is removed before it goes out of scope.
    Qt_Meldungen meldungen(&fenster);
    Meldungen_setzen(&meldungen);
    fenster.show();
    // A zero-delay timer runs the callback once the event loop has started, after the window is
    // shown; being tied to the window, it is dropped if the window is deleted first.
    if (nach_dem_Zeigen) QTimer::singleShot(0, &fenster, nach_dem_Zeigen);
    const int ergebnis = QApplication::exec();
    // Restores the recording fallback before meldungen is destroyed.
    Meldungen_setzen(nullptr);
    return ergebnis;
}

}  // namespace bw
