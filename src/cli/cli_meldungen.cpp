/*
 * Implements Meldungen for runs without a window. Each call writes one line through the callback
 * given at construction and returns the negative answer at once: No, Cancel or no value. Message,
 * question and title texts pass through Meldung_einzeilig, so text spread over several lines still
 * yields a single output line.
 */
#include "cli/cli_meldungen.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace bw {

QString Meldung_einzeilig(const QString& text) {
    // A run of CR/LF characters becomes one " / ", so "a\r\n\r\nb" gives "a / b"; the static
    // expression is built only once.
    static const QRegularExpression umbruch(u"[\\r\\n]+"_s);
    QString zeile = text;
    zeile.replace(umbruch, u" / "_s);
    return zeile;
}

Zeilen_Meldungen::Zeilen_Meldungen(std::function<void(const QString&)> zeile) : zeile_(std::move(zeile)) {}

void Zeilen_Meldungen::zeigen(Meldungsart art, const QString& text) {
    zeile_((art == Meldungsart::Warnung ? u"Warnung: "_s : u"Hinweis: "_s) + Meldung_einzeilig(text));
}

bool Zeilen_Meldungen::fragen(const QString& text) {
    zeile_(u"Frage, mit „Nein“ beantwortet: "_s + Meldung_einzeilig(text));
    return false;
}

Antwort Zeilen_Meldungen::fragen_mit_abbruch(const QString& text) {
    zeile_(u"Frage, mit „Abbrechen“ beantwortet: "_s + Meldung_einzeilig(text));
    return Antwort::Abbrechen;
}

// Directory and filter are written as given, without passing through Meldung_einzeilig.
std::optional<QString> Zeilen_Meldungen::datei_waehlen(const QString& verzeichnis, const QString& filter) {
    zeile_(u"Dateiauswahl abgebrochen: "_s + verzeichnis + u' ' + filter);
    return std::nullopt;
}

std::optional<QString> Zeilen_Meldungen::datei_speichern(const QString& vorschlag, const QString& filter) {
    zeile_(u"Speichern unter abgebrochen: "_s + vorschlag + u' ' + filter);
    return std::nullopt;
}

std::optional<QString> Zeilen_Meldungen::eingabe(const QString& titel, const QString& frage,
                                                 const QString& vorgabe) {
    // Title and question are flattened together; the default value is appended as given, in
    // brackets.
    zeile_(u"Eingabe abgebrochen: "_s + Meldung_einzeilig(titel + u": "_s + frage) + u" ["_s + vorgabe +
           u']');
    return std::nullopt;
}

}  // namespace bw
