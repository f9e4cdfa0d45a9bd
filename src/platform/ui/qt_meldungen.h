#pragma once

#include <functional>

#include "platform/meldungen.h"

class QWidget;

namespace bw {

// Real message boxes and dialogs; CR/LF sequences of a text become line breaks on screen.
class Qt_Meldungen : public Meldungen {
public:
    explicit Qt_Meldungen(QWidget* eltern = nullptr) : eltern_(eltern) {}
    void zeigen(Meldungsart art, const QString& text) override;
    bool fragen(const QString& text) override;
    Antwort fragen_mit_abbruch(const QString& text) override;
    std::optional<QString> datei_waehlen(const QString& verzeichnis, const QString& filter) override;
    std::optional<QString> datei_speichern(const QString& vorschlag, const QString& filter) override;
    std::optional<QString> eingabe(const QString& titel, const QString& frage,
                                   const QString& vorgabe) override;

    // CR LF, CR CR LF and lone CRs become single line breaks.
    static QString Bildschirmtext(const QString& text);

private:
    QWidget* eltern_;
};

// The event loop of a helper program with one window: messages are shown over the window while
// it runs, `nach_dem_Zeigen` runs once the window is on screen. The exit code of the loop.
int Fenster_ausfuehren(QWidget& fenster, const std::function<void()>& nach_dem_Zeigen = {});

}  // namespace bw
