#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace bw {

enum class Meldungsart { Info, Warnung, Frage };

// The buttons of a question that can be cancelled.
enum class Antwort { Ja, Nein, Abbrechen };

// Everything the program asks or tells the user goes through this interface, so that
// every rule can run without a window. The Qt side lives in platform/ui.
class Meldungen {
public:
    virtual ~Meldungen() = default;
    // Info or warning box with an OK button; the text is passed exactly as built (CR, LF).
    virtual void zeigen(Meldungsart art, const QString& text) = 0;
    // Warning with Yes and No; true for Yes.
    virtual bool fragen(const QString& text) = 0;
    // Warning with Yes, No and Cancel.
    virtual Antwort fragen_mit_abbruch(const QString& text) = 0;
    // File dialog in a directory with a name filter ("*.csv"); the chosen host path or none.
    virtual std::optional<QString> datei_waehlen(const QString& verzeichnis, const QString& filter) = 0;
    // Save dialog proposing a host path, with a name filter ("*.pdf"); an existing file is
    // overwritten only after asking. The chosen host path or none.
    virtual std::optional<QString> datei_speichern(const QString& vorschlag, const QString& filter) = 0;
    // Input box; the text entered or none when cancelled.
    virtual std::optional<QString> eingabe(const QString& titel, const QString& frage,
                                           const QString& vorgabe) = 0;
};

// The implementation in use; until one is installed a recording one that answers No.
Meldungen& Meldungen_aktuell();
void Meldungen_setzen(Meldungen* meldungen);

// Lines joined by CR CR LF; empty lines 2 and 3 are left out.
QString Meldung_zusammensetzen(const QString& z1, const QString& z2, const QString& z3);

void Info_Meldung(const QString& z1, const QString& z2 = {}, const QString& z3 = {});
void Warn_Meldung(const QString& z1, const QString& z2 = {}, const QString& z3 = {});
bool Ja_Nein_Frage(const QString& z1, const QString& z2 = {}, const QString& z3 = {});
Antwort Ja_Nein_Abbrechen_Frage(const QString& z1, const QString& z2 = {}, const QString& z3 = {});

// Records every message exactly as built and answers from queues the test fills.
// An empty answer queue gives No, Cancel and no file.
class Aufzeichnende_Meldungen : public Meldungen {
public:
    struct Eintrag {
        Meldungsart art;
        QString text;
    };

    void zeigen(Meldungsart art, const QString& text) override;
    bool fragen(const QString& text) override;
    Antwort fragen_mit_abbruch(const QString& text) override;
    std::optional<QString> datei_waehlen(const QString& verzeichnis, const QString& filter) override;
    std::optional<QString> datei_speichern(const QString& vorschlag, const QString& filter) override;
    std::optional<QString> eingabe(const QString& titel, const QString& frage,
                                   const QString& vorgabe) override;

    QList<Eintrag> eintraege;
    QList<bool> antworten;
    QList<Antwort> antworten_mit_abbruch;
    QList<std::optional<QString>> dateien;
    QList<std::optional<QString>> eingaben;
    QStringList dateidialoge;     // "directory|filter" of every file dialog opened
    QStringList speicherdialoge;  // "proposal|filter" of every save dialog; answered from dateien

    QStringList texte() const;
    void leeren();
};

}  // namespace bw
