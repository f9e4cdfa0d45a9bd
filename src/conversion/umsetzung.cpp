/*
 * Appends the guests of an older-layout guest file to a current-layout guest file. Gaeste_umsetzen
 * checks the source (whole records, header record), then the target (regular file or none, lock,
 * header record, record limit). It collects the features of the target's guests to find source
 * guests already there, asks whether to skip them and whether to append at all, draws fresh keys,
 * and writes the converted guests record by record. Each refusal or stop goes through
 * Quelle_abgelehnt, Ziel_abgelehnt or Abgebrochen_nach, which show a warning and return the result
 * with its counts. The source is read in blocks into one buffer, reused by the duplicate search
 * and the copy.
 */
#include "conversion/umsetzung.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "conversion/gast_umsetzung.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "storage/dateiarten.h"
#include "storage/datensperre.h"
#include "storage/record_file.h"
#include "storage/satzarchiv.h"
#include "storage/schluessel.h"
#include "storage/speicher.h"
#include "text/datum.h"

namespace bw {

using namespace Qt::StringLiterals;

namespace {

// Records read from the source at a time, about a megabyte.
constexpr qint64 Saetze_je_Block = 64;

QString Zeilenende() { return u"\r\n"_s; }

QString Gaeste_wurden(qint64 anzahl) {
    return anzahl == 1 ? u"1 Gast wurde"_s : u"%1 Gäste wurden"_s.arg(anzahl);
}

Umsetzung_Ergebnis Quelle_abgelehnt(const QString& quelle, const QString& grund) {
    Warn_Meldung(u"Die Quelldatei kann nicht umgesetzt werden!"_s, Pfad_fuer_Meldung(quelle), grund);
    Umsetzung_Ergebnis e;
    e.stand = Umsetzung_Ergebnis::Stand::Abgelehnt;
    e.text = u"Die Quelldatei kann nicht umgesetzt werden: "_s + grund;
    return e;
}

Umsetzung_Ergebnis Ziel_abgelehnt(const QString& ziel, const QString& grund, qint64 gaeste) {
    Warn_Meldung(u"In die Zieldatei kann nicht umgesetzt werden!"_s, Pfad_fuer_Meldung(ziel), grund);
    Umsetzung_Ergebnis e;
    e.stand = Umsetzung_Ergebnis::Stand::Abgelehnt;
    e.gaeste = gaeste;
    e.text = u"In die Zieldatei kann nicht umgesetzt werden: "_s + grund;
    return e;
}

QString Keine_Gastdatei(const QString& format, const QString& warum) {
    return u"Sie ist keine Gastdatei "_s + format + u": "_s + warum;
}

// Empty for zero, so callers test the count before appending the text.
QString Uebersprungen_Text(qint64 anzahl) {
    if (anzahl == 0) return {};
    return anzahl == 1 ? u"1 Gast war bereits darin und wurde übersprungen."_s
                       : u"%1 Gäste waren bereits darin und wurden übersprungen."_s.arg(anzahl);
}

// Stops part way: the file and the reason, and how many of the guests to append are in the target
// and how many not.
Umsetzung_Ergebnis Abgebrochen_nach(const QString& ueberschrift, const QString& datei, const QString& grund,
                                    qint64 gaeste, qint64 anzuhaengen, qint64 uebernommen,
                                    qint64 uebersprungen) {
    // anzuhaengen - uebernommen counts the guests not written. Example: with 10 to append and a
    // failure at the fourth, the text reads "3 Gäste wurden übernommen, 10 - 3 = 7 Gäste nicht."
    QString zahlen = Gaeste_wurden(uebernommen) + u" übernommen, "_s +
                     Gaeste_Anzahl_Text(anzuhaengen - uebernommen) + u" nicht."_s;
    if (uebersprungen > 0) zahlen += u' ' + Uebersprungen_Text(uebersprungen);
    Warn_Meldung(ueberschrift, Pfad_fuer_Meldung(datei) + Zeilenende() + grund, zahlen);
    Umsetzung_Ergebnis e;
    e.stand = Umsetzung_Ergebnis::Stand::Schreibfehler;
    e.gaeste = gaeste;
    e.uebernommen = uebernommen;
    e.uebersprungen = uebersprungen;
    e.text = u"Abgebrochen: "_s + zahlen;
    return e;
}

// Whether anything lies at the path: a file of any kind, a directory or a link (also a broken
// one), so that everything but a missing file is checked before it is opened.
bool Pfad_vorhanden(const QString& host) {
    // isSymLink covers a broken link, for which exists() is false.
    const QFileInfo info(host);
    return info.exists() || info.isSymLink();
}

// Takes the lock of the target's directory; false with the reason for the user.
bool Sperre_nehmen(Datensperre& sperre, const QString& ziel, QString& grund) {
    const QString pfad = Datensperre::Pfad(ziel);
    const QString host = Host_Pfad(pfad);
    QString warum;
    // A lock file that is a pipe would block its open.
    if (Pfad_vorhanden(host) && !Regulaere_Datei(host, &warum)) {
        grund = u"Die Sperrdatei "_s + Pfad_fuer_Meldung(pfad) + u" kann nicht benutzt werden: "_s + warum;
        return false;
    }
    if (sperre.sperren(ziel)) return true;
    // When the lock file opens, another program holds the lock.
    QFile probe;
    // The probe tells a held lock apart from a lock file that cannot be made. The probe closes
    // when it goes out of scope.
    if (Regulaer_oeffnen(probe, host, int(QIODevice::ReadWrite), warum))
        grund =
            u"Die Gastdatei wird gerade von Belegwerk oder einem anderen Programm benutzt (Sperrdatei "_s +
            Pfad_fuer_Meldung(pfad) + u")."_s;
    else
        grund = u"Die Sperrdatei "_s + Pfad_fuer_Meldung(pfad) + u" kann nicht angelegt werden: "_s + warum;
    return false;
}

// Reads the next `anzahl` records of the source.
bool Block_lesen(QFile& quelle, KundenDaten_260_Typ* saetze, qint64 anzahl, QString& grund) {
    const qint64 bytes = anzahl * Satzgroesse_Gast_260;
    // A short read is a failure. The size was checked when the source was opened, so a short read
    // without an error means the file shrank since then.
    if (quelle.read(reinterpret_cast<char*>(saetze), bytes) == bytes) return true;
    // The system's reason is used when there is one; otherwise the file has become shorter.
    grund =
        quelle.error() != QFileDevice::NoError ? quelle.errorString() : u"Die Datei ist kürzer geworden."_s;
    return false;
}

// Guests of the source the target already holds are named up to this number.
constexpr qint64 Doppelte_genannt = 5;

QString Gast_Kurztext(const KundenDaten_260_Typ& g) {
    QString text = g.Name.text() + u", "_s + g.Vorname.text();
    // The arrival is left out when Datum_oder_leer gives no text.
    const QString anreise = Datum_oder_leer(g.Anreise);
    if (!anreise.isEmpty()) text += u", Anreise "_s + anreise;
    return text;
}

// The guests of the source that the target already holds, by their place among the guests, and
// the first ones by name.
struct Doppelte {
    // One flag per guest, indexed from 0 for the source's second record; `anzahl` counts the set
    // flags.
    std::vector<bool> satz;
    qint64 anzahl = 0;
    QStringList namen;
};

// Reads the guests of the source from its second record on.
bool Doppelte_suchen(const std::set<Gast_Merkmale>& im_ziel, QFile& quelle, qint64 gaeste,
                     KundenDaten_260_Typ* puffer, Doppelte& d, QString& grund) {
    // assign resets all flags, so the struct holds only this search's result.
    d.satz.assign(static_cast<std::size_t>(gaeste), false);
    // Skips the header record. The search reads on to the end of the source, so the copy later has
    // to seek back.
    if (!quelle.seek(Satzgroesse_Gast_260)) {
        grund = quelle.errorString();
        return false;
    }
    for (qint64 gelesen = 0; gelesen < gaeste;) {
        // The last block may be shorter: 150 guests are read as 64, 64 and 22.
        const qint64 block = std::min(Saetze_je_Block, gaeste - gelesen);
        if (!Block_lesen(quelle, puffer, block, grund)) return false;
        for (qint64 i = 0; i < block; ++i, ++gelesen) {
            const KundenDaten_260_Typ& g = puffer[i];
            if (!im_ziel.count(Merkmale(g))) continue;
            d.satz[static_cast<std::size_t>(gelesen)] = true;
            // Every duplicate is counted, but only the first Doppelte_genannt names are kept.
            if (++d.anzahl <= Doppelte_genannt) d.namen << Gast_Kurztext(g);
        }
    }
    return true;
}

// Names the guests and asks whether they are left out; Yes, the default button, leaves them out.
bool Doppelte_fragen(const Doppelte& d, qint64 gaeste, const QString& ziel) {
    QString z1;
    // The first line tells whether every guest of the source is a duplicate or only some are.
    if (d.anzahl == gaeste)
        z1 = gaeste == 1 ? u"Der Gast der Quelldatei ist bereits in der Gastdatei!"_s
                         : u"Alle %1 Gäste der Quelldatei sind bereits in der Gastdatei!"_s.arg(gaeste);
    else
        z1 = d.anzahl == 1
                 ? u"1 der %1 Gäste der Quelldatei ist bereits in der Gastdatei!"_s.arg(gaeste)
                 : u"%1 der %2 Gäste der Quelldatei sind bereits in der Gastdatei!"_s.arg(d.anzahl).arg(
                       gaeste);
    QStringList zeilen = QStringList{Pfad_fuer_Meldung(ziel)} + d.namen;
    // Example: 8 duplicates show 5 names and "… und 3 weitere".
    const qint64 weitere = d.anzahl - Doppelte_genannt;
    if (weitere > 0) zeilen << (weitere == 1 ? u"… und 1 weiterer"_s : u"… und %1 weitere"_s.arg(weitere));
    // The answer decides `ueberspringen` in Gaeste_umsetzen. No appends every guest, duplicates
    // included.
    return Ja_Nein_Frage(z1, zeilen.join(Zeilenende()),
                         d.anzahl == 1 ? u"Soll dieser Gast übersprungen werden?\r\n"
                                         u"(Nein: Er wird trotzdem noch einmal angehängt.)"_s
                                       : u"Sollen diese Gäste übersprungen werden?\r\n"
                                         u"(Nein: Sie werden trotzdem noch einmal angehängt.)"_s);
}

}  // namespace

QString Gaeste_Anzahl_Text(qint64 anzahl) { return anzahl == 1 ? u"1 Gast"_s : u"%1 Gäste"_s.arg(anzahl); }

QString Standard_Quelle() { return u"C:\\Belegwerk_Files\\Daten_Import\\BKundenFile.BwG2"_s; }

QString Quelle_Filter() { return u"*.BwG2"_s; }

QString Ziel_Filter() { return u"*"_s + QString::fromUtf16(Dateiart_Tabelle(Art_Gast).erweiterung); }

QString Standard_Ziel() {
    // A separate Speicher with the default file set reads the settings at their default place and
    // returns the guest file those settings name.
    Speicher speicher;
    // The settings file lies where a new installation puts it; without it the new
    // installation's guest file stays.
    Standard_Dateisatz_setzen(speicher.system().Datei, Standard_Datenverzeichnis(), 0);
    speicher.Vorgaben_laden();
    return speicher.Datei_Pfad(Art_Gast);
}

Umsetzung_Ergebnis Gaeste_umsetzen(const QString& quelle_pfad, const QString& ziel_pfad) {
    // The names the user is shown, in Windows form wherever the path lies on a drive.
    const QString quelle_name = Windows_Pfad(Host_Pfad(quelle_pfad));
    const QString ziel_name = Windows_Pfad(Host_Pfad(ziel_pfad));

    const QString keine_datei = u"Es ist keine Datei angegeben."_s;
    // Blank paths are refused before any file is touched; the untrimmed text is used from here on.
    if (quelle_pfad.trimmed().isEmpty()) return Quelle_abgelehnt(quelle_pfad, keine_datei);
    if (ziel_pfad.trimmed().isEmpty()) return Ziel_abgelehnt(ziel_pfad, keine_datei, 0);

    // --- the source: whole records of the older layout behind its header record
    QFile quelle;
    QString grund;
    // A missing file is tested first, so its message is "not found" and not an open error.
    if (!Pfad_vorhanden(Host_Pfad(quelle_name)))
        return Quelle_abgelehnt(quelle_name, u"Die Datei wurde nicht gefunden."_s);
    if (!Regulaer_oeffnen(quelle, Host_Pfad(quelle_name), int(QIODevice::ReadOnly | QIODevice::Unbuffered),
                          grund))
        return Quelle_abgelehnt(quelle_name, grund);
    const qint64 groesse = quelle.size();
    const QString altes_format = u"des älteren Formats"_s;
    // An empty file gets its own message. Any other size must be whole older records.
    if (groesse == 0) return Quelle_abgelehnt(quelle_name, u"Die Datei ist leer."_s);
    if (groesse % Satzgroesse_Gast_260 != 0)
        return Quelle_abgelehnt(
            quelle_name,
            Keine_Gastdatei(altes_format,
                            u"Ihre Größe (%1 Bytes) ist kein Vielfaches von %2 Bytes."_s.arg(groesse).arg(
                                Satzgroesse_Gast_260)));
    const auto alt = std::make_unique<KundenDaten_260_Typ[]>(Saetze_je_Block);
    // The header record is read into the first element of the block buffer.
    if (quelle.read(reinterpret_cast<char*>(alt.get()), Satzgroesse_Gast_260) != Satzgroesse_Gast_260)
        return Quelle_abgelehnt(quelle_name, quelle.errorString());
    // The header record is recognised by its key and its format text in Vorname.
    if (alt[0].Gast__Key != Kopfsatz_Schluessel || alt[0].Vorname.text() != Formattext_Gast_260())
        return Quelle_abgelehnt(
            quelle_name, Keine_Gastdatei(altes_format, u"Ihr erster Datensatz ist nicht der Kopfsatz „"_s +
                                                           Formattext_Gast_260() + u"“."_s));
    // Minus the header record: a source of 5 records holds 4 guests.
    const qint64 gaeste = groesse / Satzgroesse_Gast_260 - 1;
    // Without guests the run ends before the target is touched or locked.
    if (gaeste == 0) {
        Info_Meldung(u"Die Quelldatei enthält keine Gäste; es wurde nichts übernommen."_s,
                     Pfad_fuer_Meldung(quelle_name));
        Umsetzung_Ergebnis e;
        e.stand = Umsetzung_Ergebnis::Stand::Keine_Gaeste;
        e.text = u"Die Quelldatei enthält keine Gäste; es wurde nichts übernommen."_s;
        return e;
    }

    // --- the target: a regular file, or none yet
    if (Pfad_vorhanden(Host_Pfad(ziel_name)) && !Regulaere_Datei(Host_Pfad(ziel_name), &grund))
        return Ziel_abgelehnt(ziel_name, grund, gaeste);
    // Belegwerk holds this lock while it runs on the file; it stays taken until the last guest
    // is written.
    Datensperre sperre;
    // The lock is taken before the target is created or opened, so a new file is created only
    // under the lock.
    if (!Sperre_nehmen(sperre, ziel_name, grund)) return Ziel_abgelehnt(ziel_name, grund, gaeste);

    const QString zu_viele = u"Eine Gastdatei fasst höchstens %1 Datensätze."_s.arg(Hoechste_Satzanzahl);
    RecordFile ziel(ziel_name, Satzgroesse_Gast);
    const bool neu = !ziel.vorhanden();
    if (neu) {
        // A new file needs room for its header record plus every guest.
        if (1 + gaeste > Hoechste_Satzanzahl) return Ziel_abgelehnt(ziel_name, zu_viele, gaeste);
        if (!RecordFile::erstellen(ziel_name, Dateiart_Kopfsatz(Art_Gast))) {
            Umsetzung_Ergebnis e;
            e.gaeste = gaeste;
            e.text = u"Die Gastdatei konnte nicht erstellt werden."_s;
            return e;
        }
    }
    if (!ziel.oeffnen()) return Ziel_abgelehnt(ziel_name, ziel.fehler(), gaeste);
    const QString aktuelles_format = u"des aktuellen Formats"_s;
    // The size in the message is rebuilt from the whole records plus the remaining bytes.
    if (ziel.rest_bytes() != 0)
        return Ziel_abgelehnt(
            ziel_name,
            Keine_Gastdatei(aktuelles_format, u"Ihre Größe (%1 Bytes) ist kein Vielfaches von %2 Bytes."_s
                                                  .arg(ziel.anzahl() * Satzgroesse_Gast + ziel.rest_bytes())
                                                  .arg(Satzgroesse_Gast)),
            gaeste);
    // An empty file gets its header record first, as a new one.
    const bool leer = ziel.anzahl() == 0;
    // An empty file counts 1, for the header record it is about to get, so record numbers and the
    // limit check treat it like a new file.
    const qint64 vorhanden = leer ? 1 : ziel.anzahl();
    const auto satz = std::make_unique<KundenDaten_Typ>();
    // An existing file with records must start with the header record of the current layout.
    if (!leer && (!Satzarchiv<KundenDaten_Typ>(ziel).lesen_in(0, *satz) ||
                  satz->Gast__Key != Kopfsatz_Schluessel || satz->Adr.Vorname.text() != Formattext_Gast()))
        return Ziel_abgelehnt(
            ziel_name,
            Keine_Gastdatei(aktuelles_format,
                            u"Ihr erster Datensatz ist nicht der Kopfsatz „"_s + Formattext_Gast() + u"“."_s),
            gaeste);
    // Example: with 40 records present and 30 guests, 70 must not exceed Hoechste_Satzanzahl. All
    // guests count here, before any are skipped.
    if (vorhanden + gaeste > Hoechste_Satzanzahl)
        return Ziel_abgelehnt(
            ziel_name, leer ? zu_viele : u"Sie enthält bereits %1 Datensätze. "_s.arg(vorhanden) + zu_viele,
            gaeste);

    // --- guests the target already holds
    Doppelte doppelte;
    bool ueberspringen = false;
    // The duplicate search runs only when the target holds guests besides its header record.
    if (vorhanden > 1) {
        std::set<Gast_Merkmale> im_ziel;
        if (!ziel.saetze_durchlaufen<KundenDaten_Typ>(vorhanden, [&](qint64 n, const KundenDaten_Typ& g) {
                // Record 0 is the header record and is not a guest.
                if (n > 0) im_ziel.insert(Merkmale(g));
            }))
            return Ziel_abgelehnt(ziel_name, ziel.fehler(), gaeste);
        if (!Doppelte_suchen(im_ziel, quelle, gaeste, alt.get(), doppelte, grund))
            return Quelle_abgelehnt(quelle_name, grund);
        // The question is asked only when duplicates were found.
        if (doppelte.anzahl > 0) ueberspringen = Doppelte_fragen(doppelte, gaeste, ziel_name);
    }
    // When the user keeps the duplicates, nothing is skipped and every guest is appended.
    const qint64 uebersprungen = ueberspringen ? doppelte.anzahl : 0;
    const qint64 anzuhaengen = gaeste - uebersprungen;
    const QString fertig_text = (anzuhaengen == 0 ? u"Kein Gast wurde"_s : Gaeste_wurden(anzuhaengen)) +
                                u" in die Gastdatei übernommen:"_s;
    const QString uebersprungen_text = Uebersprungen_Text(uebersprungen);
    // Builds the success result for both the nothing-to-append case and the finished run, with the
    // same texts and counts.
    const auto umgesetzt = [&] {
        Info_Meldung(fertig_text, Pfad_fuer_Meldung(ziel_name), uebersprungen_text);
        Umsetzung_Ergebnis e;
        e.stand = Umsetzung_Ergebnis::Stand::Umgesetzt;
        e.gaeste = gaeste;
        e.uebernommen = anzuhaengen;
        e.uebersprungen = uebersprungen;
        e.text = fertig_text + u' ' + ziel_name;
        if (uebersprungen > 0) e.text += u" – "_s + uebersprungen_text;
        return e;
    };
    // Every guest was a duplicate and is skipped. Nothing is written, and the run still counts as
    // done.
    if (anzuhaengen == 0) return umgesetzt();

    // Asked only for a file that already existed with its header record; a new or empty file is
    // filled without asking.
    if (!neu && !leer) {
        const bool ja =
            Ja_Nein_Frage((anzuhaengen == 1 ? u"Soll 1 Gast"_s : u"Sollen %1 Gäste"_s.arg(anzuhaengen)) +
                              u" an die Gastdatei angehängt werden?"_s,
                          Pfad_fuer_Meldung(ziel_name),
                          u"Sie enthält bereits "_s + Gaeste_Anzahl_Text(vorhanden - 1) + u"."_s);
        if (!ja) {
            Umsetzung_Ergebnis e;
            e.stand = Umsetzung_Ergebnis::Stand::Abgebrochen;
            e.gaeste = gaeste;
            e.text = u"Abgebrochen: In die Gastdatei wurde nichts geschrieben."_s;
            return e;
        }
    }

    // --- fresh keys: none the file holds, none twice
    std::vector<qint32> belegt;
    // The keys of every record the target holds, so Freie_Schluessel avoids them.
    if (!Satzarchiv<KundenDaten_Typ>(ziel).schluessel(belegt))
        return Ziel_abgelehnt(ziel_name, ziel.fehler(), gaeste);
    const double jetzt = Jetzt();
    const auto schluessel = Freie_Schluessel(jetzt, anzuhaengen, Belegte_Schluessel(std::move(belegt)));
    // No free keys means nothing has been written yet, so the target is unchanged.
    if (!schluessel)
        return Ziel_abgelehnt(
            ziel_name,
            u"Für die Gäste wurden keine freien Schlüssel gefunden; es wurde nichts geschrieben."_s, gaeste);

    // --- the guests, block by block from the source, appended one by one; a record that cannot
    // be written whole is cut off again, and the reason is the system's.
    const auto abbruch = [&](const QString& ueberschrift, const QString& datei, const QString& warum,
                             qint64 uebernommen) {
        return Abgebrochen_nach(ueberschrift, datei, warum, gaeste, anzuhaengen, uebernommen, uebersprungen);
    };
    const QString schreibfehler = u"Beim Schreiben der Gastdatei ist ein Fehler aufgetreten!"_s;
    // An empty file gets its header record before the first guest; a failure there counts 0 guests
    // written.
    if (leer && !ziel.kopfsatz_schreiben(Dateiart_Kopfsatz(Art_Gast)))
        return abbruch(schreibfehler, ziel_name, ziel.fehler(), 0);
    // The duplicate search read the source to its end, so the copy starts again behind the header
    // record.
    if (!quelle.seek(Satzgroesse_Gast_260))
        return abbruch(u"Die Quelldatei konnte nicht weiter gelesen werden!"_s, quelle_name,
                       quelle.errorString(), 0);
    qint64 uebernommen = 0;
    for (qint64 gelesen = 0; gelesen < gaeste;) {
        const qint64 block = std::min(Saetze_je_Block, gaeste - gelesen);
        if (!Block_lesen(quelle, alt.get(), block, grund))
            return abbruch(u"Die Quelldatei konnte nicht weiter gelesen werden!"_s, quelle_name, grund,
                           uebernommen);
        for (qint64 i = 0; i < block; ++i, ++gelesen) {
            // The flags are used only when skipping was chosen. Without a search, `doppelte.satz`
            // is empty and must not be read.
            if (uebersprungen > 0 && doppelte.satz[static_cast<std::size_t>(gelesen)]) continue;
            // Records are numbered on from the last one present: with 11 records, the third guest
            // written becomes record 13. Keys are taken in order by `uebernommen`, so skipped
            // guests use none.
            const qint64 n = vorhanden + uebernommen;
            Gast_umsetzen(alt[static_cast<std::size_t>(i)], static_cast<quint16>(n),
                          (*schluessel)[static_cast<std::size_t>(uebernommen)], jetzt, *satz);
            // The single `satz` buffer is reused for each guest; Gast_umsetzen zeroes it every
            // time.
            const Geschrieben geschrieben = Satzarchiv<KundenDaten_Typ>(ziel).schreiben(n, *satz);
            if (!geschrieben) return abbruch(schreibfehler, ziel_name, geschrieben.grund, uebernommen);
            ++uebernommen;
        }
    }
    // The target is closed before the success message is shown.
    ziel.schliessen();
    return umgesetzt();
}

}  // namespace bw
