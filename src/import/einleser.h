#pragma once

// The import program without its windows: the source file and its current line, the
// separators, the assignment of source elements to the targets, the value tables, the checks
// before an import, the import into a guest file of the older layout and the rows of the test
// display. All questions and messages go through Meldungen.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "import/trennung.h"
#include "import/wertumsetzung.h"

namespace bw {

// Told about a long read of the source (the window shows a progress dialog with a cancel
// button). Only reads of sources above Einleser::Fortschritt_ab report.
class Lesefortschritt {
public:
    virtual ~Lesefortschritt() = default;
    // `gelesen` bytes of the source's `gesamt`; false asks to stop reading.
    virtual bool melden(qint64 gelesen, qint64 gesamt) = 0;
    // The read has ended (at the end of the file, stopped or failed), before any message
    // about it; only after at least one report.
    virtual void beendet() = 0;
};

struct Import_Ergebnis {
    bool geschrieben = false;  // the guest file was written without a failure
    bool abgebrochen = false;  // stopped through the progress report
    qint64 Gaeste = 0;         // guests whole in the guest file
    qint64 nicht_geschrieben = 0;
    qint64 unlesbar = 0;  // unreadable counts, money and dates (stored as 0), texts with control characters
    qint64 erste_Zeile = 0;  // line of the source the first guest comes from (1 = heading line)
};

// Rows of the test display: row number and the first Felderanzahl elements of each line.
struct Testausgabe_Daten {
    int Spalten = 1;
    QList<QStringList> Zeilen;
    bool abgebrochen = false;  // stopped through the progress report; no rows then
};

class Einleser {
public:
    static constexpr int Elemente_je_Zeile = 5;
    // Larger sources are refused when loaded; reads to the end of a source larger than
    // Fortschritt_ab report their progress.
    static constexpr qint64 Groesste_Quelle = 512LL * 1024 * 1024;
    static constexpr qint64 Fortschritt_ab = 4LL * 1024 * 1024;

    Einleser();
    ~Einleser();
    Einleser(const Einleser&) = delete;
    Einleser& operator=(const Einleser&) = delete;

    // Windows-form paths of the source and of the guest file written beside it.
    const QString& Quelldatei() const { return quelle_; }
    const QString& Gastdatei() const { return ziel_; }
    // Makes a file the source; the guest file goes into its directory. Does not load.
    void Quelle_setzen(const QString& pfad);

    // The file dialog in the source's directory; a chosen file is made the source and loaded.
    bool Datei_waehlen();
    // Opens the source from its beginning, reads the heading line, recognises the separator,
    // splits the line and clears the assignment. A missing source, anything but a regular
    // file (opened without blocking) and a source beyond Groesste_Quelle are reported with
    // path and reason and leave empty tables.
    bool Laden();
    void Schliessen();
    // Why no source is open (empty while one is).
    const QString& Quellfehler() const { return quellfehler_; }
    // The next line of the source; false at its end (nothing changes then).
    bool Naechster_Satz();
    // Back to the heading line, split with the current separators.
    bool Steuersatz();
    // Number of the line shown, 1 for the heading line; the import begins with the next one.
    qint64 Zeilennummer() const { return zeile_; }

    const Trennz_Typ& Trennz() const { return trennz_; }
    // Takes the typed sequences ("#" codes), at most 8 characters each, splits the current line
    // again and clears the assignment.
    void Trennzeichen_uebernehmen(const QString& start, const QString& feld, const QString& stopp);
    int Felderanzahl() const { return felderanzahl_; }
    const QString& Akt_Line() const { return akt_line_; }
    // Elements of the current line; element n is Elemente()[n - 1].
    const QStringList& Elemente() const { return elemente_; }
    QString Element(int n) const;
    // The source table: element n stands in row (n - 1) div 5, column (n - 1) mod 5.
    static int Element_an(int zeile, int spalte) { return zeile * Elemente_je_Zeile + spalte + 1; }
    int Quellzeilen() const { return int((elemente_.size() + Elemente_je_Zeile - 1) / Elemente_je_Zeile); }

    // Selection: a source element by its number, a target by its number (0 = none).
    int Quelle_Pos = 0;
    int Ziel_Pos = 0;
    // Assigns the selected element to the selected target; false without a target or for an
    // element the current line does not have.
    bool Zuordnen();
    void Zuordnung_loeschen();
    // The element assigned to a target (0 = none) and its text in the current line.
    int Zuordnung(int ziel) const;
    QString Zielwert(int ziel) const;
    int Nicht_zugeordnet() const;

    Array_indirekte_Zuweisung_Typ& Zuweisung() { return zuweisung_; }
    const Array_indirekte_Zuweisung_Typ& Zuweisung() const { return zuweisung_; }

    // The questions before an import; true when the import may go on.
    bool Pruefungen();
    // "Start": without an open source nothing is asked, written or deleted (a message says
    // why). Otherwise the checks, the question when lines before the current one would be
    // skipped, then every remaining line of the source as one guest into the guest file, then
    // back to the heading line and the result message with the lines taken. A failed write
    // cuts the file back to its whole records and reports the true counts.
    Import_Ergebnis Start(Lesefortschritt* fortschritt = nullptr);

    // The current line and every following line of the source; the source is read again from
    // its heading line afterwards, the separators and the assignment stay.
    Testausgabe_Daten Testausgabe_lesen(Lesefortschritt* fortschritt = nullptr);

private:
    bool Oeffnen();
    bool Zeile_lesen(QString& zeile);

    QString quelle_;
    QString ziel_;
    QFile datei_;
    QString quellfehler_;
    qint64 zeile_ = 0;
    Trennz_Typ trennz_;
    int felderanzahl_ = 0;
    QString akt_line_;
    QStringList elemente_;
    std::vector<quint16> relationen_;  // index = target number, slot 0 unused
    Array_indirekte_Zuweisung_Typ zuweisung_;
};

}  // namespace bw
