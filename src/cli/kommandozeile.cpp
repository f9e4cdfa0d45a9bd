/*
 * Runs one command of the command line and turns its result into an exit code.
 * Kommandozeile_ausfuehren picks the command by the first argument. Pruefen and Liste each parse
 * their options through Aufruf_lesen against their own allowed names, and any misunderstanding
 * goes to Aufruffehler. Pruefen prints the findings of Dateisatz_pruefen to `aus`. Liste checks
 * both dates, has Buchungsliste_erstellen build the CSV and sends its findings to `fehler`, so
 * that `aus` carries only CSV; the CSV goes to `aus` or, through QSaveFile, to a file that is not
 * one of the file set. Each stream is flushed before the exit code is returned.
 */
#include "cli/kommandozeile.h"

#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include "cli/buchungsliste.h"
#include "cli/dateisatz_pruefung.h"
#include "platform/laufwerk.h"
#include "text/datum.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// The parsed arguments: the first one as the command, then each option name with its value. A
// non-empty `fehler` means the options are incomplete and must not be used.
struct Aufruf {
    QString befehl;
    QMap<QString, QString> optionen;
    QString fehler;  // why the arguments are not understood
};

// The command, then options each with one value.
Aufruf Aufruf_lesen(const QStringList& argumente, const QStringList& erlaubt) {
    Aufruf a;
    a.befehl = argumente.value(0);
    // Options start at the second argument and come as name/value pairs. The first problem ends
    // parsing, so `optionen` holds only the pairs before it. Example:
    // {"liste","--von","1.1.26","--von","2.1.26"} stops at the second --von because it is given
    // twice.
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& option = argumente.at(i);
        if (!erlaubt.contains(option)) {
            a.fehler = u"Unbekannte Angabe „%1“."_s.arg(option);
            return a;
        }
        // An allowed name given as the last argument has no value. This is tested before
        // duplicates, so "--von x --von" reports the missing value.
        if (i + 1 >= argumente.size()) {
            a.fehler = u"Zu „%1“ fehlt der Wert."_s.arg(option);
            return a;
        }
        if (a.optionen.contains(option)) {
            a.fehler = u"„%1“ ist mehrfach angegeben."_s.arg(option);
            return a;
        }
        // ++i consumes the value, so the loop resumes at the next name. The value itself is not
        // checked: in "--von --bis 1.1.26", "--bis" becomes the value of --von and "1.1.26" is
        // then rejected as unknown.
        a.optionen.insert(option, argumente.at(++i));
    }
    return a;
}

// Prints the reason and the pointer to --hilfe to `fehler`. It returns Ausgang_Aufruf (3), so a
// caller can return its result directly.
int Aufruffehler(QTextStream& fehler, const QString& text) {
    fehler << text << u'\n' << u"Aufruf: belegwerk-cli --hilfe"_s << u'\n';
    fehler.flush();
    return Ausgang_Aufruf;
}

// A date as the masks take it ("15.06.2026", also "15.6.26"); none for any other text.
std::optional<double> Datum_lesen(QString text) {
    // Blank text and "00" are refused before Is_Datum is asked. A text Datum_als_Zahl cannot
    // convert is refused as well. The day number returned is what Liste compares and passes on.
    if (text.trimmed().isEmpty() || text.trimmed() == u"00"_s || !Is_Datum(text)) return std::nullopt;
    bool ok = false;
    const double tage = Datum_als_Zahl(text, &ok);
    return ok ? std::optional(tage) : std::nullopt;
}

// The same file, also through a link, or the same place where nothing lies yet.
QString Dateiort(const QString& pfad) {
    // canonicalFilePath resolves links and is empty where nothing exists yet. In that case the
    // absolute path stands in, so a new output file can still be compared by place.
    const QFileInfo info(Host_Pfad(pfad));
    const QString echt = info.canonicalFilePath();
    return echt.isEmpty() ? info.absoluteFilePath() : echt;
}

void Befunde_schreiben(QTextStream& ziel, const QList<Befund>& befunde) {
    for (const Befund& b : befunde) ziel << Befund_Zeile(b) << u'\n';
    ziel.flush();
}

// Only --vorgaben is allowed. When it is absent, an empty path is passed on to Dateisatz_pruefen.
int Pruefen(const QStringList& argumente, QTextStream& aus, QTextStream& fehler) {
    const Aufruf a = Aufruf_lesen(argumente, {u"--vorgaben"_s});
    if (!a.fehler.isEmpty()) return Aufruffehler(fehler, a.fehler);
    const QList<Befund> befunde = Dateisatz_pruefen(a.optionen.value(u"--vorgaben"_s));
    Befunde_schreiben(aus, befunde);
    const int ausgang = Ausgang_aus_Befunden(befunde);
    // The closing line appears only with exit code 0. Hints alone also give 0, so their lines may
    // stand above it.
    if (ausgang == Ausgang_in_Ordnung) aus << u"Keine Fehler im Dateisatz gefunden."_s << u'\n';
    aus.flush();
    return ausgang;
}

int Liste(const QStringList& argumente, QTextStream& aus, QTextStream& fehler) {
    const Aufruf a = Aufruf_lesen(argumente, {u"--von"_s, u"--bis"_s, u"--datei"_s, u"--vorgaben"_s});
    if (!a.fehler.isEmpty()) return Aufruffehler(fehler, a.fehler);
    // The dates are required although they are parsed as options.
    if (!a.optionen.contains(u"--von"_s) || !a.optionen.contains(u"--bis"_s))
        return Aufruffehler(fehler, u"„liste“ braucht --von und --bis."_s);
    const auto von = Datum_lesen(a.optionen.value(u"--von"_s));
    const auto bis = Datum_lesen(a.optionen.value(u"--bis"_s));
    if (!von)
        return Aufruffehler(fehler, u"„%1“ ist kein gültiges Datum."_s.arg(a.optionen.value(u"--von"_s)));
    if (!bis)
        return Aufruffehler(fehler, u"„%1“ ist kein gültiges Datum."_s.arg(a.optionen.value(u"--bis"_s)));
    // Equal dates are accepted and give a one-day range.
    if (*bis < *von) return Aufruffehler(fehler, u"Das Ende des Zeitraums liegt vor seinem Beginn."_s);

    // Findings are written to `fehler` even when the list is built, so `aus` or the file receives
    // only the CSV.
    const Buchungsliste_Ergebnis e = Buchungsliste_erstellen(a.optionen.value(u"--vorgaben"_s), *von, *bis);
    Befunde_schreiben(fehler, e.befunde);
    // Any non-zero code from building the list ends the command, and no CSV is written.
    if (e.ausgang != Ausgang_in_Ordnung) return e.ausgang;
    if (!a.optionen.contains(u"--datei"_s)) {
        aus << e.csv;
        aus.flush();
        return Ausgang_in_Ordnung;
    }
    // A file is replaced only once it is written whole, and never a file of the set.
    const QString datei = a.optionen.value(u"--datei"_s);
    // Every file of the set is compared with the target by resolved place. A link or another
    // spelling that leads to a set file is therefore refused as well.
    for (const QString& eigene : e.dateisatz)
        if (Dateiort(eigene) == Dateiort(datei))
            return Aufruffehler(
                fehler, u"„%1“ ist eine Datei des Dateisatzes und wird nicht überschrieben."_s.arg(datei));
    QSaveFile ziel(Host_Pfad(datei));
    const QByteArray bytes = e.csv.toUtf8();
    // A short write also counts as failure. Without commit, QSaveFile discards its temporary file,
    // so an existing target stays as it was.
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(bytes) != bytes.size() || !ziel.commit()) {
        fehler << u"Die Datei konnte nicht geschrieben werden: "_s << Pfad_fuer_Meldung(datei) << u": "_s
               << ziel.errorString() << u'\n';
        fehler.flush();
        return Ausgang_Schreibfehler;
    }
    return Ausgang_in_Ordnung;
}

}  // namespace

QString Kommandozeile_Hilfe() {
    return u"Aufruf: belegwerk-cli <Befehl> [Angaben]\n"
           "\n"
           "Befehle:\n"
           "  liste --von TT.MM.JJJJ --bis TT.MM.JJJJ [--datei PFAD] [--vorgaben PFAD]\n"
           "      Gäste mit Buchungen im Zeitraum als CSV (Trennzeichen „;“, UTF-8) auf die\n"
           "      Standardausgabe oder in die Datei. Eine Buchung gehört dazu, wenn eine ihrer\n"
           "      Nächte im Zeitraum liegt: Anreise am letzten Tag ja, Abreise am ersten Tag nein.\n"
           "  pruefen [--vorgaben PFAD]\n"
           "      Prüft den Dateisatz der Vorgabendatei: Satzgrößen, Kopfsätze, unvollständige\n"
           "      Datensätze, doppelte Schlüssel, Buchungen fehlender Ferienwohnungen, Satzanzahl.\n"
           "      Eine Zeile je Befund mit Datei und Befund.\n"
           "  --hilfe\n"
           "      Zeigt diesen Text.\n"
           "\n"
           "--vorgaben nennt eine andere Vorgabendatei als die des Hauptprogramms\n"
           "(Windows-Pfad wie C:\\Belegwerk_Files\\System\\BSysFile.bwkS7 oder Pfad dieses Rechners).\n"
           "Beide Befehle lesen nur; keine Datei des Dateisatzes wird geschrieben oder angelegt.\n"
           "\n"
           "Rückgabewerte: 0 in Ordnung, 1 Fehler im Dateisatz gefunden, 2 Datei fehlt oder ist nicht\n"
           "lesbar, 3 Aufruf nicht verstanden, 4 Ausgabedatei nicht geschrieben.\n"_s;
}

// --hilfe, -h and --help print the usage to `aus` and give 0; anything after them is ignored. No
// arguments at all print the usage to `fehler` and give 3.
int Kommandozeile_ausfuehren(const QStringList& argumente, QTextStream& aus, QTextStream& fehler) {
    const QString befehl = argumente.value(0);
    if (befehl == u"--hilfe"_s || befehl == u"-h"_s || befehl == u"--help"_s) {
        aus << Kommandozeile_Hilfe();
        aus.flush();
        return Ausgang_in_Ordnung;
    }
    if (befehl.isEmpty()) {
        fehler << Kommandozeile_Hilfe();
        fehler.flush();
        return Ausgang_Aufruf;
    }
    if (befehl == u"pruefen"_s) return Pruefen(argumente, aus, fehler);
    if (befehl == u"liste"_s) return Liste(argumente, aus, fehler);
    return Aufruffehler(fehler, u"Unbekannter Befehl „%1“."_s.arg(befehl));
}

}  // namespace bw
