/*
 * Checks the file set (settings, apartments, guests, holidays, printer defaults and change
 * protocol) and reports each problem as a Befund; nothing is written. Dateisatz_pruefen first
 * reads the settings into a local Speicher through Vorgaben_einlesen, because the data file paths
 * come from it. It then checks each data file's length, header and record count. The key checks
 * run only on files that could be reached, and the guest check compares booked apartments only
 * when the apartment keys were read. Ausgang_aus_Befunden turns the list into an exit code, in
 * which unreadable outranks damage.
 */
#include "cli/dateisatz_pruefung.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/standardvorgaben.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/uhr.h"
#include "protocol/protokoll_format.h"
#include "protocol/protokoll_leser.h"
#include "records/records.h"
#include "storage/dateiarten.h"
#include "storage/listen.h"
#include "storage/record_file.h"
#include "storage/satzarchiv.h"
#include "storage/speicher.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Shorthand for a damage finding on one file.
Befund Schaden(const QString& datei, const QString& text) { return {Befundart::Schaden, datei, text}; }

// Keys of records 1..n-1 (record 0 is the header) that occur more than once.
void Doppelte_Schluessel(const std::vector<qint32>& schluessel, const QString& datei,
                         QList<Befund>& befunde) {
    // Maps each key to the record where it was first seen, so each later repeat names both
    // records. Example: keys [header, 5, 7, 5, 5] report records 1 and 3, then 1 and 4. Key 0 is
    // never counted.
    std::map<qint32, std::size_t> erster;
    for (std::size_t n = 1; n < schluessel.size(); ++n) {
        const qint32 key = schluessel[n];
        if (key == 0) continue;
        const auto [it, neu] = erster.emplace(key, n);
        if (!neu)
            befunde.append(
                Schaden(datei, u"Der Schlüssel %1 kommt mehrfach vor: Datensätze %2 und %3."_s.arg(key)
                                   .arg(it->second)
                                   .arg(n)));
    }
}

// Cut records, header record and record count of a data file; false when it cannot be read.
bool Datendatei_pruefen(Speicher& speicher, int art, QList<Befund>& befunde) {
    // Returns false only when the file cannot be reached or read; damage found later still gives
    // true, so the key checks run on damaged files too.
    const QString pfad = speicher.Datei_Pfad(art);
    if (auto zugang = Zugang_pruefen(pfad, Speicher::Dateiart_Name(art))) {
        // The main program makes a missing holiday file at start.
        if (art == Art_Ferien && !Pfad_belegt(Host_Pfad(pfad))) {
            zugang->art = Befundart::Hinweis;
            zugang->text += u" Belegwerk legt sie beim nächsten Start an."_s;
        }
        befunde.append(*zugang);
        return false;
    }
    const Speicher::Dateibefund b = speicher.Datei_befund(art);
    if (!b.vorhanden) {
        befunde.append({Befundart::Nicht_lesbar, pfad, u"Die Datei kann nicht gelesen werden: "_s + b.grund});
        return false;
    }
    const int groesse = Speicher::Satzgroesse(art);
    // A length that does not divide by the record size is reported with its full byte count.
    // Example: size 100, 3 records and a rest of 20 give 320 bytes.
    if (b.rest > 0)
        befunde.append(Schaden(
            pfad,
            u"Die Dateilänge (%1 Bytes) ist kein Vielfaches der Satzgröße (%2 Bytes): hinter %3 ganzen "
            "Datensätzen folgt ein unvollständiger Datensatz von %4 Bytes."_s.arg(b.saetze * groesse + b.rest)
                .arg(groesse)
                .arg(b.saetze)
                .arg(b.rest)));
    if (!b.kopf_gueltig)
        befunde.append(Schaden(pfad, u"Der erste Datensatz ist kein gültiger Kopfsatz (erwartet: %1)."_s.arg(
                                         Kopfsatz_Beschreibung(art))));
    // Guest files have their own upper limit on the record count.
    const qint64 hoechstens = art == Art_Gast ? Hoechste_Gastsaetze : Hoechste_Satzanzahl;
    if (b.saetze > hoechstens)
        befunde.append(Schaden(pfad,
                               u"Die Datei enthält %1 Datensätze, mehr als Belegwerk verwalten kann "
                               "(höchstens %2)."_s.arg(b.saetze)
                                   .arg(hoechstens)));
    return true;
}

// The apartment keys of records 1..n-1; none when the file cannot be read through.
std::optional<std::vector<qint32>> Fewo_Schluessel_pruefen(Speicher& speicher, QList<Befund>& befunde) {
    RecordFile datei(speicher.Datei_Pfad(Art_Fewo), Satzgroesse_Fewo);
    std::vector<qint32> schluessel;
    if (!datei.oeffnen() || !Satzarchiv<Haus_Fewo_DatenRec_Typ>(datei).schluessel(schluessel)) {
        befunde.append({Befundart::Nicht_lesbar, datei.pfad(),
                        u"Die Datei kann nicht gelesen werden: "_s + datei.fehler()});
        return std::nullopt;
    }
    Doppelte_Schluessel(schluessel, datei.pfad(), befunde);
    // The header key is removed only after the duplicate check, which needs indexes from 0 so that
    // it reports true record numbers.
    if (!schluessel.empty()) schluessel.erase(schluessel.begin());
    return schluessel;
}

// Duplicate guest keys and bookings of apartments the apartment file does not hold.
void Gaeste_pruefen(Speicher& speicher, const std::optional<std::vector<qint32>>& fewo_schluessel,
                    QList<Befund>& befunde) {
    RecordFile datei(speicher.Datei_Pfad(Art_Gast), Satzgroesse_Gast);
    Listen listen;
    std::vector<qint32> schluessel;
    if (!datei.oeffnen() || !listen.Gast_aufbauen(datei, schluessel)) {
        befunde.append({Befundart::Nicht_lesbar, datei.pfad(),
                        u"Die Datei kann nicht gelesen werden: "_s + datei.fehler()});
        return;
    }
    Doppelte_Schluessel(schluessel, datei.pfad(), befunde);
    // Without the apartment keys the booking check is skipped rather than flagging every booking.
    if (!fewo_schluessel) return;
    const std::set<qint32> fewos(fewo_schluessel->begin(), fewo_schluessel->end());
    for (const Belegung_Typ& b : listen.Belegungsliste()) {
        // Bookings with apartment key 0 are not checked against the apartment file.
        if (b.Fewo == 0 || fewos.contains(b.Fewo)) continue;
        befunde.append(Schaden(datei.pfad(),
                               u"Gast %1, Buchung %2: die gebuchte Ferienwohnung %3 fehlt in der "
                               "Ferienwohnungendatei."_s.arg(b.Gast__Key)
                                   .arg(b.Slot)
                                   .arg(b.Fewo)));
    }
}

// The printer file holds one record whose first Word is 1; without one the defaults apply.
void Druckerdatei_pruefen(Speicher& speicher, QList<Befund>& befunde) {
    const QString pfad = speicher.Datei_Pfad(Art_Drucker);
    // A missing printer file is only a hint, because the standard settings then apply.
    if (!Pfad_belegt(Host_Pfad(pfad))) {
        befunde.append(
            {Befundart::Hinweis, pfad,
             u"Die Druckvorgabendatei wurde nicht gefunden; es gelten die Standardeinstellungen."_s});
        return;
    }
    if (auto zugang = Zugang_pruefen(pfad, Speicher::Dateiart_Name(Art_Drucker))) {
        befunde.append(*zugang);
        return;
    }
    RecordFile datei(pfad, Satzgroesse_Drucker);
    const qint64 groesse = Dateistand_lesen(datei.host_pfad()).groesse;
    // The file must hold exactly one record; any other size is damage and is not read.
    if (groesse != Satzgroesse_Drucker) {
        befunde.append(
            Schaden(pfad, u"Die Datei ist %1 statt %2 Bytes lang."_s.arg(groesse).arg(Satzgroesse_Drucker)));
        return;
    }
    auto satz = std::make_unique<Drucker_Datei_Rec_Typ>();
    if (!datei.oeffnen() || !Satzarchiv<Drucker_Datei_Rec_Typ>(datei).lesen_in(0, *satz)) {
        befunde.append(
            {Befundart::Nicht_lesbar, pfad, u"Die Datei kann nicht gelesen werden: "_s + datei.fehler()});
        return;
    }
    if (satz->Gueltig != 1)
        befunde.append(Schaden(pfad, u"Sie enthält keine gültigen Druckereinstellungen."_s));
}

// The change protocol is a text file; the main program starts it with the first saved guest.
// Only whether it can be read and whether the viewer can take it is told.
void Protokoll_pruefen(QList<Befund>& befunde) {
    const QString pfad = Protokoll_Pfad();
    // A protocol that does not exist is no finding at all.
    if (!Pfad_belegt(Host_Pfad(pfad))) return;
    if (auto zugang = Zugang_pruefen(pfad, u"Protokolldatei"_s)) {
        befunde.append(*zugang);
        return;
    }
    const qint64 groesse = Dateistand_lesen(Host_Pfad(pfad)).groesse;
    // An oversized protocol is only a hint, since the file itself is not damaged.
    if (groesse > Max_Protokollgroesse)
        befunde.append(
            {Befundart::Hinweis, pfad,
             u"Die Datei ist %1 Bytes groß; Verlaufsleser liest höchstens %2 Bytes."_s.arg(groesse).arg(
                 Max_Protokollgroesse)});
}

}  // namespace

// Directory and file name are joined with a backslash.
QString Protokoll_Pfad() { return protokoll::Dateiverzeichnis() + u'\\' + protokoll::Dateiname(); }

QStringList Dateisatz_Dateien(const Speicher& speicher, const QString& vorgabendatei) {
    // An empty settings path stands for the default system file.
    QStringList dateien{vorgabendatei.isEmpty() ? speicher.Datei_Pfad(Art_System) : vorgabendatei};
    for (int art : {Art_Fewo, Art_Gast, Art_Ferien, Art_Drucker}) dateien.append(speicher.Datei_Pfad(art));
    dateien.append(Protokoll_Pfad());
    return dateien;
}

QString Befund_Zeile(const Befund& befund) { return Pfad_fuer_Meldung(befund.datei) + u": "_s + befund.text; }

int Ausgang_aus_Befunden(const QList<Befund>& befunde) {
    int ausgang = Ausgang_in_Ordnung;
    for (const Befund& b : befunde) {
        // The first unreadable finding decides at once; otherwise any damage gives
        // Ausgang_Schaden, and hints alone leave the result in order.
        if (b.art == Befundart::Nicht_lesbar) return Ausgang_nicht_lesbar;
        if (b.art == Befundart::Schaden) ausgang = Ausgang_Schaden;
    }
    return ausgang;
}

// nullopt means the path exists and is a regular file; otherwise it returns not found, or not
// readable with the reason given.
std::optional<Befund> Zugang_pruefen(const QString& pfad, const QString& name) {
    const QString host = Host_Pfad(pfad);
    if (!Pfad_belegt(host))
        return Befund{Befundart::Nicht_lesbar, pfad, u"Die „%1“ wurde nicht gefunden."_s.arg(name)};
    QString grund;
    if (!Regulaere_Datei(host, &grund))
        return Befund{Befundart::Nicht_lesbar, pfad, u"Die Datei kann nicht gelesen werden: "_s + grund};
    return std::nullopt;
}

QList<Befund> Vorgaben_einlesen(Speicher& speicher, const QString& pfad) {
    QList<Befund> befunde;
    // Defaults are set first, so they stay in effect on every failure path; a record that is read
    // replaces them only once it has been fully read.
    Standardvorgaben_setzen(speicher.system(), Jetzt());
    RecordFile datei(pfad.isEmpty() ? speicher.Datei_Pfad(Art_System) : pfad, Satzgroesse_System);
    const QString standard = u" Es gelten die Standardvorgaben."_s;
    if (auto zugang = Zugang_pruefen(datei.pfad(), Speicher::Dateiart_Name(Art_System))) {
        zugang->text += standard;
        befunde.append(*zugang);
    } else if (!datei.oeffnen()) {
        befunde.append({Befundart::Nicht_lesbar, datei.pfad(),
                        u"Die Datei kann nicht gelesen werden: "_s + datei.fehler() + standard});
    } else {
        // The byte length is rebuilt from whole records plus the rest bytes, so the messages can
        // show it.
        const qint64 laenge = datei.anzahl() * Satzgroesse_System + datei.rest_bytes();
        auto satz = std::make_unique<System_File_Rec_Typ>();
        if (datei.anzahl() == 0) {
            befunde.append(
                Schaden(datei.pfad(),
                        u"Die Datei ist kürzer als ein Vorgabensatz (%1 statt %2 Bytes)."_s.arg(laenge).arg(
                            Satzgroesse_System) +
                            standard));
        } else if (!Satzarchiv<System_File_Rec_Typ>(datei).lesen_in(0, *satz)) {
            befunde.append({Befundart::Nicht_lesbar, datei.pfad(),
                            u"Die Datei kann nicht gelesen werden: "_s + datei.fehler() + standard});
        } else {
            // A longer file is reported, but its first record is still used.
            if (laenge != Satzgroesse_System)
                befunde.append(Schaden(
                    datei.pfad(),
                    u"Die Datei ist länger als ein Vorgabensatz (%1 statt %2 Bytes)."_s.arg(laenge).arg(
                        Satzgroesse_System)));
            const QString formattext = satz->Vers_Nr.text();
            // The format text is checked by prefix only, and the record is used even when the
            // check fails.
            if (!formattext.startsWith(u"SysFile"_s))
                befunde.append(Schaden(
                    datei.pfad(), u"Der Satz trägt nicht den Formattext „%1“."_s.arg(Formattext_System())));
            speicher.system() = *satz;
        }
    }
    // Runs on whatever the settings now hold, defaults or read record; each stored path that had
    // to be replaced becomes a damage finding.
    for (const Pfad_Ersetzung& e : Gespeicherte_Pfade_berichtigen(speicher.system()))
        befunde.append(Schaden(
            datei.pfad(),
            u"Der gespeicherte Pfad bzw. Dateiname „%1“ ist ungültig; es gilt „%2“."_s.arg(e.alt, e.neu)));
    return befunde;
}

QList<Befund> Dateisatz_pruefen(const QString& pfad) {
    Speicher speicher;
    QList<Befund> befunde = Vorgaben_einlesen(speicher, pfad);
    std::optional<std::vector<qint32>> fewo_schluessel;
    // The apartment keys are read only from a reachable apartment file, and the guest check runs
    // only when the guest file is reachable.
    if (Datendatei_pruefen(speicher, Art_Fewo, befunde))
        fewo_schluessel = Fewo_Schluessel_pruefen(speicher, befunde);
    if (Datendatei_pruefen(speicher, Art_Gast, befunde)) Gaeste_pruefen(speicher, fewo_schluessel, befunde);
    Datendatei_pruefen(speicher, Art_Ferien, befunde);
    Druckerdatei_pruefen(speicher, befunde);
    Protokoll_pruefen(befunde);
    return befunde;
}

}  // namespace bw
