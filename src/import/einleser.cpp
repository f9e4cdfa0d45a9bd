#include "import/einleser.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "import/ziele.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "records/gast260_satz.h"
#include "records/kurztext.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// This is the guest file's name; Quelle_setzen places it in the source's directory.
const QString Gastdatei_Name = u"BKundenFile.BwG2"_s;
// This separator is used between the parts of every message shown to the user.
const QString CRCRLF = u"\r\r\n"_s;

// The directory of a path with the separator its form uses ("\\" Windows, "/" host).
QString Verzeichnis_von(const QString& pfad, QChar* trenner = nullptr) {
    // The later of the last backslash and the last slash splits the path. "C:\Daten\a.csv" gives
    // "C:\Daten" and a backslash, "/home/x/a.csv" gives "/home/x" and '/', and a bare "a.csv"
    // gives an empty directory and a backslash.
    const qsizetype strich = std::max(pfad.lastIndexOf(u'\\'), pfad.lastIndexOf(u'/'));
    if (trenner) *trenner = strich < 0 ? QChar(u'\\') : pfad[strich];
    return strich < 0 ? QString() : pfad.left(strich);
}

// Records are written in blocks. A failed block ends the writing: the file is cut back to
// its whole records, and every record after them counts as not written.
class Gastdatei_Schreiber {
public:
    // The constructor opens nothing; anlegen must run before any record is appended.
    explicit Gastdatei_Schreiber(const QString& host_pfad) : host_(host_pfad) {}

    // Only a regular file is replaced; anything else at the path is named with its kind.
    bool anlegen() {
        // An existing path that is not a regular file stops here with fehler_ set by
        // Regulaere_Datei. A missing path is created, and Truncate empties an existing file.
        if (QFileInfo::exists(host_) && !Regulaere_Datei(host_, &fehler_)) return false;
        return Regulaer_oeffnen(datei_, host_, int(QIODevice::WriteOnly | QIODevice::Truncate), fehler_);
    }
    // Why creating or writing failed (the system's text).
    const QString& fehler() const { return fehler_; }
    // The count covers records already in the file plus those still buffered. In Start this is the
    // index the next appended record gets, with the header at index 0.
    qint64 anzahl() const { return geschrieben_ + qint64(puffer_.size() / Satzgroesse_Gast_260); }
    bool ok() const { return ok_; }

    void anhaengen(const KundenDaten_260_Typ& satz) {
        // After a failed block nothing is buffered any more; each further record is only counted
        // as lost.
        if (!ok_) {
            ++verloren_;
            return;
        }
        puffer_.append(reinterpret_cast<const char*>(&satz), sizeof satz);
        // The buffer is written out once it holds the bytes of 64 records.
        if (puffer_.size() >= Block * Satzgroesse_Gast_260) leeren();
    }

    // Writes what is left in the buffer. The result is false if any block failed, including this
    // last one.
    bool schliessen() {
        leeren();
        datei_.close();
        return ok_;
    }

    // Whole records in the file.
    qint64 geschrieben() const { return geschrieben_; }
    qint64 verloren() const { return verloren_; }
    // When the torn record could not be cut off: why, and its bytes left behind the whole ones.
    const QString& kuerzen_fehler() const { return kuerzen_fehler_; }
    qint64 rest_bytes() const { return rest_bytes_; }

private:
    static constexpr qsizetype Block = 64;

    // Writes the whole buffer to the file's descriptor with ::write, looping over short writes and
    // retrying on EINTR. A write of zero bytes is reported as EIO. The buffer is cleared whether
    // the write succeeded or not.
    void leeren() {
        if (!ok_ || puffer_.isEmpty()) return;
        const qint64 saetze = puffer_.size() / Satzgroesse_Gast_260;
        const int fd = datei_.handle();
        qsizetype fertig = 0;
        while (fertig < puffer_.size()) {
            const ssize_t n = ::write(fd, puffer_.constData() + fertig, std::size_t(puffer_.size() - fertig));
            if (n > 0) {
                fertig += n;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            fehler_ = Systemfehler_Text(n < 0 ? errno : EIO);
            break;
        }
        puffer_.clear();
        // The block counts as written only when every one of its bytes arrived.
        if (fertig == saetze * Satzgroesse_Gast_260) {
            geschrieben_ += saetze;
            return;
        }
        ok_ = false;
        // The whole records of the block stay, a torn one is cut off.
        struct stat st {};
        // fstat gives the real file size. If fstat fails, the size is estimated from the records
        // before this block plus the bytes of this block that were written.
        const qint64 groesse =
            ::fstat(fd, &st) == 0 ? qint64(st.st_size) : geschrieben_ * Satzgroesse_Gast_260 + fertig;
        const qint64 ganz = groesse / Satzgroesse_Gast_260;
        // ftruncate runs only when a torn record is present. Its failure is kept so that Start can
        // report the leftover bytes.
        if (groesse % Satzgroesse_Gast_260 != 0 && ::ftruncate(fd, ganz * Satzgroesse_Gast_260) != 0) {
            kuerzen_fehler_ = Systemfehler_Text(errno);
            rest_bytes_ = groesse % Satzgroesse_Gast_260;
        }
        // Example: 64 records are already whole and a block of 64 fails after 10.5 records. The
        // size is then 74.5 records, ganz is 74 and the half record is cut off. verloren_ grows by
        // 64 + 64 - 74 = 54, and geschrieben_ becomes 74.
        verloren_ += geschrieben_ + saetze - ganz;
        geschrieben_ = ganz;
    }

    QString host_;
    QFile datei_;
    QString fehler_;
    QByteArray puffer_;
    qint64 geschrieben_ = 0;
    qint64 verloren_ = 0;
    QString kuerzen_fehler_;
    qint64 rest_bytes_ = 0;
    bool ok_ = true;
};

// The progress of one read to the end of the source, reported in steps for a large source.
class Fortschrittszaehler {
public:
    // Reporting is switched on only for a file larger than Einleser::Fortschritt_ab. For smaller
    // files fortschritt_ is null and weiter always returns true. The file is held by reference, so
    // it must outlive the counter.
    Fortschrittszaehler(Lesefortschritt* fortschritt, const QFile& datei)
        : fortschritt_(datei.size() > Einleser::Fortschritt_ab ? fortschritt : nullptr),
          datei_(datei),
          gesamt_(datei.size()) {}
    // Destruction ends a report that is still open, so every return path of the caller closes the
    // progress display.
    ~Fortschrittszaehler() { beenden(); }
    Fortschrittszaehler(const Fortschrittszaehler&) = delete;
    Fortschrittszaehler& operator=(const Fortschrittszaehler&) = delete;

    // False when the user asked to stop.
    bool weiter() {
        if (!fortschritt_) return true;
        const qint64 pos = datei_.pos();
        // The first call always reports. After that a report is made only when the read position
        // has moved Schritt (256 KiB) past the last one, for example at 0 and then at 262144 or
        // later.
        if (gemeldet_ && pos < naechste_) return true;
        gemeldet_ = true;
        naechste_ = pos + Schritt;
        return fortschritt_->melden(pos, gesamt_);
    }
    void beenden() {
        // beendet is called only if melden ran at least once. Later reports are switched off, so a
        // second call does nothing.
        if (gemeldet_) fortschritt_->beendet();
        gemeldet_ = false;
        fortschritt_ = nullptr;
    }

private:
    static constexpr qint64 Schritt = 256 * 1024;

    Lesefortschritt* fortschritt_;
    const QFile& datei_;
    qint64 gesamt_;
    qint64 naechste_ = 0;
    bool gemeldet_ = false;
};

// "Übernommen wurden die Zeilen 5 bis 51." for `gaeste` guests from the line `erste` on.
QString Zeilen_Text(qint64 erste, qint64 gaeste) {
    // For example, erste = 5 and gaeste = 47 give "Zeilen 5 bis 51". Zero or negative counts give
    // the text for no line.
    if (gaeste <= 0) return u"Es wurde keine Zeile übernommen."_s;
    if (gaeste == 1) return u"Übernommen wurde die Zeile "_s + QString::number(erste) + u"."_s;
    return u"Übernommen wurden die Zeilen "_s + QString::number(erste) + u" bis "_s +
           QString::number(erste + gaeste - 1) + u"."_s;
}

const QString Nicht_geoeffnet = u"Die Importdatei ist nicht geöffnet."_s;
const QString Existiert_nicht = u"Die angegebene Importdatei existiert nicht!"_s;

}  // namespace

// relationen_ has one slot per target plus slot 0, which stays unused so that targets run from 1
// to Zielanzahl(). A 0 in a slot means the target is unassigned. quellfehler_ holds the not-open
// text until Oeffnen succeeds.
Einleser::Einleser()
    : quelle_(u"C:\\Belegwerk_Files\\Daten_Import\\Importdatei.csv"_s),
      ziel_(u"C:\\Belegwerk_Files\\Daten_Import\\"_s + Gastdatei_Name),
      quellfehler_(Nicht_geoeffnet),
      relationen_(std::size_t(Zielanzahl()) + 1, 0),
      zuweisung_(Indirekte_Zuweisung_Vorgabe()) {}

Einleser::~Einleser() = default;

// The guest file is always put beside the source, joined with the separator the source path uses.
// A source without a directory gives that separator directly followed by the file name.
void Einleser::Quelle_setzen(const QString& pfad) {
    quelle_ = pfad;
    QChar trenner;
    const QString verzeichnis = Verzeichnis_von(pfad, &trenner);
    ziel_ = verzeichnis + trenner + Gastdatei_Name;
}

// Closes first, so a cancelled choice leaves the source closed. A chosen path is converted to
// Windows form, the target moves beside it, and Laden runs. True means only that a file was
// chosen, not that it loaded.
bool Einleser::Datei_waehlen() {
    Schliessen();
    const auto gewaehlt = Meldungen_aktuell().datei_waehlen(
        Host_Pfad(Verzeichnis_von(quelle_)), u"Importdateien (*.csv *.txt);;Alle Dateien (*)"_s);
    if (!gewaehlt) return false;
    Quelle_setzen(Windows_Pfad(*gewaehlt));
    Laden();
    return true;
}

bool Einleser::Oeffnen() {
    Schliessen();
    // zeile_ is 0 while no line has been read.
    zeile_ = 0;
    QString grund;
    if (!Regulaer_oeffnen(datei_, Host_Pfad(quelle_), int(QIODevice::ReadOnly), grund)) {
        quellfehler_ = grund;
        return false;
    }
    // A file above Groesste_Quelle is closed again. The message formats both sizes with German
    // digit grouping and gives the limit in whole MB.
    if (const qint64 groesse = datei_.size(); groesse > Groesste_Quelle) {
        datei_.close();
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        quellfehler_ = u"Die Datei ist "_s + deutsch.toString(groesse) +
                       u" Byte groß; eingelesen werden Dateien bis "_s + deutsch.toString(Groesste_Quelle) +
                       u" Byte ("_s + QString::number(Groesste_Quelle / (1024 * 1024)) + u" MB)."_s;
        return false;
    }
    quellfehler_.clear();
    return true;
}

void Einleser::Schliessen() {
    if (datei_.isOpen()) datei_.close();
    // Closing always restores the not-open text, which Start shows when it refuses to import.
    quellfehler_ = Nicht_geoeffnet;
}

bool Einleser::Zeile_lesen(QString& zeile) {
    zeile.clear();
    if (!datei_.isOpen() || datei_.atEnd()) return false;
    QByteArray bytes = datei_.readLine();
    // A line has at least its line end or one character; nothing means a read error.
    if (bytes.isEmpty()) return false;
    // One LF and then one CR are stripped, so both CR LF and LF endings go. A line ending in CR CR
    // LF keeps one CR.
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    zeile = Windows1252_dekodieren(bytes);
    return true;
}

bool Einleser::Laden() {
    // The current line, its fields and every assignment are cleared before anything can fail, so a
    // failed load keeps no mapping from the previous file.
    akt_line_.clear();
    elemente_.clear();
    std::fill(relationen_.begin(), relationen_.end(), 0);
    const QFileInfo info(Host_Pfad(quelle_));
    // A broken symbolic link does not count as missing here; Oeffnen then reports why it cannot be
    // read.
    if (!info.exists() && !info.isSymLink()) {
        Schliessen();
        quellfehler_ = Existiert_nicht;
        Meldungen_aktuell().zeigen(Meldungsart::Warnung,
                                   u">>> Importdatei <<<"_s + CRCRLF + Existiert_nicht + CRCRLF +
                                       Pfad_fuer_Meldung(quelle_) + CRCRLF +
                                       u"Bitte wählen Sie eine aktuelle Importdatei!"_s);
        return false;
    }
    if (!Oeffnen()) {
        Meldungen_aktuell().zeigen(Meldungsart::Warnung, u">>> Importdatei <<<"_s + CRCRLF +
                                                             u"Die Importdatei kann nicht gelesen werden:"_s +
                                                             CRCRLF + Pfad_fuer_Meldung(quelle_) + CRCRLF +
                                                             quellfehler_);
        return false;
    }
    Zeile_lesen(akt_line_);
    zeile_ = 1;
    Trennzeichen_Fund fund;
    if (Trennzeichen_erkennen(akt_line_, fund, Anfuehrung_beachten(trennz_))) {
        trennz_.Feld = fund.Feld;
        felderanzahl_ = fund.Felderanzahl;
    }
    elemente_ = Zeile_zerlegen(akt_line_, trennz_);
    return true;
}

// Moves the current line on by one. Start imports from the line after the current one, so each
// call moves the first imported line one further.
bool Einleser::Naechster_Satz() {
    QString zeile;
    if (!Zeile_lesen(zeile)) return false;
    akt_line_ = zeile;
    elemente_ = Zeile_zerlegen(akt_line_, trennz_);
    ++zeile_;
    return true;
}

bool Einleser::Steuersatz() {
    akt_line_.clear();
    elemente_.clear();
    if (!Oeffnen()) return false;
    Zeile_lesen(akt_line_);
    zeile_ = 1;
    elemente_ = Zeile_zerlegen(akt_line_, trennz_);
    return true;
}

// Each separator goes through Code_Notation and is cut to Trennz_Laenge characters. All
// assignments are cleared because the field positions of the current line may change.
void Einleser::Trennzeichen_uebernehmen(const QString& start, const QString& feld, const QString& stopp) {
    trennz_.Start = Code_Notation(start).left(Trennz_Laenge);
    trennz_.Feld = Code_Notation(feld).left(Trennz_Laenge);
    trennz_.Stopp = Code_Notation(stopp).left(Trennz_Laenge);
    elemente_ = Zeile_zerlegen(akt_line_, trennz_);
    std::fill(relationen_.begin(), relationen_.end(), 0);
}

QString Einleser::Element(int n) const {
    // n counts from 1; any position outside the current fields gives an empty text.
    return n >= 1 && n <= elemente_.size() ? elemente_[n - 1] : QString();
}

bool Einleser::Zuordnen() {
    // Ziel_Pos must be a valid target and Quelle_Pos a field of the current line. Otherwise
    // nothing changes and the result is false.
    if (Ziel_Pos < 1 || Ziel_Pos >= int(relationen_.size())) return false;
    if (Quelle_Pos < 1 || Quelle_Pos > elemente_.size()) return false;
    relationen_[std::size_t(Ziel_Pos)] = static_cast<quint16>(Quelle_Pos);
    return true;
}

void Einleser::Zuordnung_loeschen() {
    if (Ziel_Pos >= 1 && Ziel_Pos < int(relationen_.size())) relationen_[std::size_t(Ziel_Pos)] = 0;
}

int Einleser::Zuordnung(int ziel) const {
    return ziel >= 1 && ziel < int(relationen_.size()) ? relationen_[std::size_t(ziel)] : 0;
}

QString Einleser::Zielwert(int ziel) const {
    const int n = Zuordnung(ziel);
    return n > 0 ? Element(n) : QString();
}

int Einleser::Nicht_zugeordnet() const {
    // Slot 0 is skipped.
    return int(std::count(relationen_.begin() + 1, relationen_.end(), 0));
}

bool Einleser::Pruefungen() {
    bool weiter = true;
    if (const int offen = Nicht_zugeordnet(); offen > 0) {
        // fragen is evaluated before && weiter, so a "No" to the first question still shows the
        // second. Any "No" makes the result false.
        weiter = Meldungen_aktuell().fragen(
                     u">>> Zuordnung <<<"_s + CRCRLF + u"Es sind "_s + QString::number(offen) +
                     u" Elemente noch nicht zugeordnet worden!"_s + CRCRLF +
                     u"Wollen Sie mit dieser Konfiguration den Datenimport durchführen?"_s) &&
                 weiter;
    }
    const auto& fewo = zuweisung_.Fewo.Zeilen;
    // An assignment row counts when it has a nonzero value or a non-empty source.
    const bool fewo_da = std::any_of(fewo.begin(), fewo.end(), [](const Zuweisungszeile& z) {
        return z.Wert != 0 || !z.Quelle.isEmpty();
    });
    if (!fewo_da) {
        weiter = Meldungen_aktuell().fragen(
                     u">>> Ferienwohnungen <<<"_s + CRCRLF +
                     u"Es wurde noch keine eindeutige Ferienwohnungszuordnung eingegeben!"_s + CRCRLF +
                     u"Wollen Sie dennoch den Datenimport durchführen?"_s) &&
                 weiter;
    }
    return weiter;
}

// The checks run in this order: open source, Pruefungen, the question about skipped lines, the
// question about replacing an existing guest file, then creating it. Each refusal returns the
// empty result with nothing written.
Import_Ergebnis Einleser::Start(Lesefortschritt* fortschritt) {
    Import_Ergebnis ergebnis;
    if (!datei_.isOpen()) {
        Meldungen_aktuell().zeigen(Meldungsart::Warnung,
                                   u">>> Importdatei <<<"_s + CRCRLF +
                                       u"Ohne lesbare Importdatei wird nichts importiert:"_s + CRCRLF +
                                       Pfad_fuer_Meldung(quelle_) + CRCRLF + quellfehler_);
        return ergebnis;
    }
    if (!Pruefungen()) return ergebnis;
    const qint64 erste = zeile_ + 1;
    if (erste > 2 && !Meldungen_aktuell().fragen(u"Der Import beginnt mit Zeile "_s + QString::number(erste) +
                                                 u"; die Zeilen 2 bis "_s + QString::number(erste - 1) +
                                                 u" werden nicht übernommen. Fortfahren?"_s))
        return ergebnis;
    const QString host = Host_Pfad(ziel_);
    if (QFileInfo::exists(host) &&
        !Meldungen_aktuell().fragen(u">>> Gastdatei <<<"_s + CRCRLF + u"Die Gastdateidatei existiert !"_s +
                                    CRCRLF + u"Wollen Sie diese löschen ?"_s))
        return ergebnis;

    Gastdatei_Schreiber datei(host);
    if (!datei.anlegen()) {
        Meldungen_aktuell().zeigen(Meldungsart::Warnung, u">>> Gastdatei <<<"_s + CRCRLF +
                                                             u"Die Gastdatei kann nicht angelegt werden:"_s +
                                                             CRCRLF + Pfad_fuer_Meldung(ziel_) + CRCRLF +
                                                             datei.fehler());
        return ergebnis;
    }
    // The first record written is the header from Kopfsatz_bilden. It is counted in the file but
    // not as a guest.
    auto satz = std::make_unique<KundenDaten_260_Typ>();
    Kopfsatz_bilden(*satz);
    datei.anhaengen(*satz);

    Fortschrittszaehler zaehler(fortschritt, datei_);
    QString zeile;
    bool ungezaehlt = false;  // stopped while counting the lines after a failed write
    while (true) {
        // Cancellation is checked before each line. If writing had already failed, the lines not
        // yet read are never counted as lost, so the message then says "Mindestens".
        if (!zaehler.weiter()) {
            ergebnis.abgebrochen = true;
            ungezaehlt = !datei.ok();
            break;
        }
        if (!Zeile_lesen(zeile)) break;
        // After a failed write the remaining lines are only counted.
        if (datei.ok()) {
            // Each record starts zeroed and takes its key and both timestamps from one Jetzt()
            // value.
            Nullen(*satz);
            const double jetzt = Jetzt();
            satz->Gast__Key = Schluessel_aus_Zeit(jetzt);
            satz->Erzeugung = jetzt;
            satz->Aenderung = jetzt;
            const QStringList elemente = Zeile_zerlegen(zeile, trennz_);
            for (int ziel = 1; ziel < int(relationen_.size()); ++ziel) {
                const int n = relationen_[std::size_t(ziel)];
                if (n == 0) continue;
                // A mapped field missing from a short line is passed on as empty text. Each true
                // from Ziel_setzen is counted as an unreadable value.
                const QString text = n <= elemente.size() ? elemente[n - 1] : QString();
                if (Ziel_setzen(*satz, ziel, text, zuweisung_)) ++ergebnis.unlesbar;
            }
            // anzahl() before appending is this record's position in the file: the header is 0 and
            // the first guest is 1.
            satz->RecNr_Akt = static_cast<quint16>(datei.anzahl());
        }
        // This is also reached after a failure; anhaengen then only counts the line as lost.
        datei.anhaengen(*satz);
    }
    const bool ok = datei.schliessen();
    // The counter is ended before any message box, so the progress display is gone when the result
    // is shown.
    zaehler.beenden();
    // One is subtracted for the header, so a file with only the header, or with nothing, gives 0
    // guests.
    ergebnis.Gaeste = std::max<qint64>(0, datei.geschrieben() - 1);
    ergebnis.nicht_geschrieben = datei.verloren();
    ergebnis.geschrieben = ok && !ergebnis.abgebrochen;
    ergebnis.erste_Zeile = erste;
    Steuersatz();

    const QString gaeste = u"Importierte Gäste: "_s + QString::number(ergebnis.Gaeste) + u"\r\n"_s +
                           Zeilen_Text(erste, ergebnis.Gaeste);
    // A write failure takes precedence over a cancellation in the message shown.
    if (!ok) {
        QString text = u">>> Gastdatei <<<"_s + CRCRLF + (ungezaehlt ? u"Mindestens "_s : QString()) +
                       QString::number(ergebnis.nicht_geschrieben) +
                       u" Datensätze konnten nicht geschrieben werden:"_s + CRCRLF +
                       Pfad_fuer_Meldung(ziel_) + CRCRLF + datei.fehler() + CRCRLF + gaeste;
        if (!datei.kuerzen_fehler().isEmpty())
            text += CRCRLF +
                    u"Der unvollständige Datensatz am Ende der Gastdatei konnte nicht entfernt werden: "_s +
                    datei.kuerzen_fehler() + u"\r\n"_s + u"Die Gastdatei enthält "_s +
                    QString::number(datei.geschrieben()) + u" vollständige Datensätze und dahinter "_s +
                    QString::number(datei.rest_bytes()) + u" Byte eines unvollständigen."_s;
        Meldungen_aktuell().zeigen(Meldungsart::Warnung, text);
        return ergebnis;
    }
    if (ergebnis.abgebrochen) {
        Meldungen_aktuell().zeigen(Meldungsart::Warnung, u">>> Gastdatei <<<"_s + CRCRLF +
                                                             u"Der Import wurde abgebrochen."_s + CRCRLF +
                                                             Pfad_fuer_Meldung(ziel_) + CRCRLF + gaeste);
        return ergebnis;
    }
    Meldungen_aktuell().zeigen(
        Meldungsart::Info,
        u"Die Daten wurden importiert!\r\nDie neue Gastdatei wurde im Zielverzeichnis gespeichert."_s +
            CRCRLF + Pfad_fuer_Meldung(ziel_) + CRCRLF + gaeste + u"\r\n"_s +
            u"Nicht lesbare Werte (Anzahlen, Beträge und Daten als 0, Steuerzeichen in Texten als "
            u"Leerzeichen gespeichert): "_s +
            QString::number(ergebnis.unlesbar));
    return ergebnis;
}

// Spalten is the detected field count plus a leading row-number column. The first row is the
// current line, numbered 0, followed by every line after it up to the end. Each row is padded with
// empty texts or cut to the field count: with 3 fields, a line of 2 fields becomes its number, two
// texts and one empty text.
Testausgabe_Daten Einleser::Testausgabe_lesen(Lesefortschritt* fortschritt) {
    Testausgabe_Daten daten;
    daten.Spalten = std::max(0, felderanzahl_) + 1;
    const auto zeile_aufnehmen = [&](const QString& zeile) {
        const QStringList elemente = Zeile_zerlegen(zeile, trennz_);
        QStringList reihe;
        reihe.reserve(daten.Spalten);
        reihe.append(QString::number(daten.Zeilen.size()));
        for (int i = 0; i + 1 < daten.Spalten; ++i)
            reihe.append(i < elemente.size() ? elemente[i] : QString());
        daten.Zeilen.append(reihe);
    };
    zeile_aufnehmen(akt_line_);
    if (datei_.isOpen()) {
        Fortschrittszaehler zaehler(fortschritt, datei_);
        QString zeile;
        while (true) {
            if (!zaehler.weiter()) {
                daten.abgebrochen = true;
                // A cancelled test output returns no rows at all.
                daten.Zeilen.clear();
                break;
            }
            if (!Zeile_lesen(zeile)) break;
            zeile_aufnehmen(zeile);
        }
    }
    Steuersatz();
    return daten;
}

}  // namespace bw
