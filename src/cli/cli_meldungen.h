#pragma once

// Messages of a run without a window: every question is answered No (Cancel, no file, no
// input) at once, and each message and question is written out as a line, so a script
// never waits for a user.

#include <functional>

#include "platform/meldungen.h"

namespace bw {

class Zeilen_Meldungen : public Meldungen {
public:
    // `zeile` receives one line per message or question.
    explicit Zeilen_Meldungen(std::function<void(const QString& zeile)> zeile);

    void zeigen(Meldungsart art, const QString& text) override;
    bool fragen(const QString& text) override;
    Antwort fragen_mit_abbruch(const QString& text) override;
    std::optional<QString> datei_waehlen(const QString& verzeichnis, const QString& filter) override;
    std::optional<QString> datei_speichern(const QString& vorschlag, const QString& filter) override;
    std::optional<QString> eingabe(const QString& titel, const QString& frage,
                                   const QString& vorgabe) override;

private:
    std::function<void(const QString&)> zeile_;
};

// A message text on one line: its CR/LF sequences become " / ".
QString Meldung_einzeilig(const QString& text);

}  // namespace bw
