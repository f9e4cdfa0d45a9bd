#include "conversion/umsetzung.h"

#include <QFile>
#include <algorithm>
#include <memory>
#include <vector>

#include "conversion/gast_umsetzung.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "storage/dateiarten.h"
#include "storage/record_file.h"
#include "storage/schluessel.h"
#include "storage/speicher.h"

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
    Warn_Meldung(u"Die Quelldatei kann nicht umgesetzt werden!"_s, quelle, grund);
    Umsetzung_Ergebnis e;
    e.stand = Umsetzung_Ergebnis::Stand::Abgelehnt;
    e.text = u"Die Quelldatei kann nicht umgesetzt werden: "_s + grund;
    return e;
}

Umsetzung_Ergebnis Ziel_abgelehnt(const QString& ziel, const QString& grund, qint64 gaeste) {
    Warn_Meldung(u"In die Zieldatei kann nicht umgesetzt werden!"_s, ziel, grund);
    Umsetzung_Ergebnis e;
    e.stand = Umsetzung_Ergebnis::Stand::Abgelehnt;
    e.gaeste = gaeste;
    e.text = u"In die Zieldatei kann nicht umgesetzt werden: "_s + grund;
    return e;
}

QString Keine_Gastdatei(const QString& format, const QString& warum) {
    return u"Sie ist keine Gastdatei "_s + format + u": "_s + warum;
}

// Stops part way: the file and the reason, and how many guests are in the target and how many not.
Umsetzung_Ergebnis Abgebrochen_nach(const QString& ueberschrift, const QString& datei, const QString& grund,
                                    qint64 gaeste, qint64 uebernommen) {
    const QString zahlen = Gaeste_wurden(uebernommen) + u" übernommen, "_s +
                           Gaeste_Anzahl_Text(gaeste - uebernommen) + u" nicht."_s;
    Warn_Meldung(ueberschrift, datei + Zeilenende() + grund, zahlen);
    Umsetzung_Ergebnis e;
    e.stand = Umsetzung_Ergebnis::Stand::Schreibfehler;
    e.gaeste = gaeste;
    e.uebernommen = uebernommen;
    e.text = u"Abgebrochen: "_s + zahlen;
    return e;
}

}  // namespace

QString Gaeste_Anzahl_Text(qint64 anzahl) { return anzahl == 1 ? u"1 Gast"_s : u"%1 Gäste"_s.arg(anzahl); }

QString Standard_Quelle() { return u"C:\\Belegwerk_Files\\Daten_Import\\BKundenFile.BwG2"_s; }

QString Quelle_Filter() { return u"*.BwG2"_s; }

QString Ziel_Filter() { return u"*"_s + QString::fromUtf16(Dateiart_Tabelle(Art_Gast).erweiterung); }

QString Standard_Ziel() {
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
    if (quelle_pfad.trimmed().isEmpty()) return Quelle_abgelehnt(quelle_pfad, keine_datei);
    if (ziel_pfad.trimmed().isEmpty()) return Ziel_abgelehnt(ziel_pfad, keine_datei, 0);

    // --- the source: whole records of the older layout behind its header record
    QFile quelle(Host_Pfad(quelle_name));
    if (!Datei_existiert(quelle.fileName()))
        return Quelle_abgelehnt(quelle_name, u"Die Datei wurde nicht gefunden."_s);
    if (!quelle.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Quelle_abgelehnt(quelle_name, quelle.errorString());
    const qint64 groesse = quelle.size();
    const QString altes_format = u"des älteren Formats"_s;
    if (groesse == 0) return Quelle_abgelehnt(quelle_name, u"Die Datei ist leer."_s);
    if (groesse % Satzgroesse_Gast_260 != 0)
        return Quelle_abgelehnt(
            quelle_name,
            Keine_Gastdatei(altes_format,
                            u"Ihre Größe (%1 Bytes) ist kein Vielfaches von %2 Bytes."_s.arg(groesse).arg(
                                Satzgroesse_Gast_260)));
    const auto alt = std::make_unique<KundenDaten_260_Typ[]>(Saetze_je_Block);
    if (quelle.read(reinterpret_cast<char*>(alt.get()), Satzgroesse_Gast_260) != Satzgroesse_Gast_260)
        return Quelle_abgelehnt(quelle_name, quelle.errorString());
    if (alt[0].Gast__Key != Kopfsatz_Schluessel || alt[0].Vorname.text() != Formattext_Gast_260())
        return Quelle_abgelehnt(
            quelle_name, Keine_Gastdatei(altes_format, u"Ihr erster Datensatz ist nicht der Kopfsatz „"_s +
                                                           Formattext_Gast_260() + u"“."_s));
    const qint64 gaeste = groesse / Satzgroesse_Gast_260 - 1;
    if (gaeste == 0) {
        Info_Meldung(u"Die Quelldatei enthält keine Gäste; es wurde nichts übernommen."_s, quelle_name);
        Umsetzung_Ergebnis e;
        e.stand = Umsetzung_Ergebnis::Stand::Keine_Gaeste;
        e.text = u"Die Quelldatei enthält keine Gäste; es wurde nichts übernommen."_s;
        return e;
    }

    // --- the target: a guest file of the current layout, created when it is missing
    const QString zu_viele = u"Eine Gastdatei fasst höchstens %1 Datensätze."_s.arg(Hoechste_Satzanzahl);
    RecordFile ziel(ziel_name, Satzgroesse_Gast);
    const bool neu = !ziel.vorhanden();
    if (neu) {
        if (1 + gaeste > Hoechste_Satzanzahl) return Ziel_abgelehnt(ziel_name, zu_viele, gaeste);
        if (!RecordFile::erstellen(ziel_name, Dateiart_Kopfsatz(Art_Gast))) {
            Umsetzung_Ergebnis e;
            e.gaeste = gaeste;
            e.text = u"Die Gastdatei konnte nicht erstellt werden."_s;
            return e;
        }
    }
    // The lock stays taken until the last guest is written.
    if (!ziel.oeffnen()) return Ziel_abgelehnt(ziel_name, ziel.fehler(), gaeste);
    const QString aktuelles_format = u"des aktuellen Formats"_s;
    if (ziel.rest_bytes() != 0)
        return Ziel_abgelehnt(
            ziel_name,
            Keine_Gastdatei(aktuelles_format, u"Ihre Größe (%1 Bytes) ist kein Vielfaches von %2 Bytes."_s
                                                  .arg(ziel.anzahl() * Satzgroesse_Gast + ziel.rest_bytes())
                                                  .arg(Satzgroesse_Gast)),
            gaeste);
    const qint64 vorhanden = ziel.anzahl();
    if (vorhanden == 0) return Ziel_abgelehnt(ziel_name, u"Die Datei ist leer."_s, gaeste);
    const auto satz = std::make_unique<KundenDaten_Typ>();
    if (!ziel.lesen(0, satz.get()) || satz->Gast__Key != Kopfsatz_Schluessel ||
        satz->Adr.Vorname.text() != Formattext_Gast())
        return Ziel_abgelehnt(
            ziel_name,
            Keine_Gastdatei(aktuelles_format,
                            u"Ihr erster Datensatz ist nicht der Kopfsatz „"_s + Formattext_Gast() + u"“."_s),
            gaeste);
    if (vorhanden + gaeste > Hoechste_Satzanzahl)
        return Ziel_abgelehnt(ziel_name, u"Sie enthält bereits %1 Datensätze. "_s.arg(vorhanden) + zu_viele,
                              gaeste);
    if (!neu) {
        const bool ja =
            Ja_Nein_Frage((gaeste == 1 ? u"Soll 1 Gast"_s : u"Sollen %1 Gäste"_s.arg(gaeste)) +
                              u" an die Gastdatei angehängt werden?"_s,
                          ziel_name, u"Sie enthält bereits "_s + Gaeste_Anzahl_Text(vorhanden - 1) + u"."_s);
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
    if (!ziel.schluessel_lesen(Dateiart_Tabelle(Art_Gast).schluessel, belegt))
        return Ziel_abgelehnt(ziel_name, ziel.fehler(), gaeste);
    const double jetzt = Jetzt();
    const auto schluessel = Freie_Schluessel(jetzt, gaeste, Belegte_Schluessel(std::move(belegt)));
    if (!schluessel)
        return Ziel_abgelehnt(
            ziel_name,
            u"Für die Gäste wurden keine freien Schlüssel gefunden; es wurde nichts geschrieben."_s, gaeste);

    // --- the guests, block by block from the source, appended one by one
    qint64 fertig = 0;
    while (fertig < gaeste) {
        const qint64 block = std::min(Saetze_je_Block, gaeste - fertig);
        const qint64 bytes = block * Satzgroesse_Gast_260;
        if (quelle.read(reinterpret_cast<char*>(alt.get()), bytes) != bytes) {
            const QString grund = quelle.error() != QFileDevice::NoError
                                      ? quelle.errorString()
                                      : u"Die Datei ist kürzer geworden."_s;
            return Abgebrochen_nach(u"Die Quelldatei konnte nicht weiter gelesen werden!"_s, quelle_name,
                                    grund, gaeste, fertig);
        }
        for (qint64 i = 0; i < block; ++i, ++fertig) {
            const qint64 n = vorhanden + fertig;
            Gast_umsetzen(alt[static_cast<std::size_t>(i)], static_cast<quint16>(n),
                          (*schluessel)[static_cast<std::size_t>(fertig)], jetzt, *satz);
            if (!ziel.schreiben(n, satz.get()))
                return Abgebrochen_nach(u"Beim Schreiben der Gastdatei ist ein Fehler aufgetreten!"_s,
                                        ziel_name, ziel.fehler(), gaeste, fertig);
        }
    }
    // Every record was flushed as it was written; closing only gives the file free.
    ziel.schliessen();

    const QString fertig_text = Gaeste_wurden(gaeste) + u" in die Gastdatei übernommen:"_s;
    Info_Meldung(fertig_text, ziel_name);
    Umsetzung_Ergebnis e;
    e.stand = Umsetzung_Ergebnis::Stand::Umgesetzt;
    e.gaeste = gaeste;
    e.uebernommen = gaeste;
    e.text = fertig_text + u' ' + ziel_name;
    return e;
}

}  // namespace bw
