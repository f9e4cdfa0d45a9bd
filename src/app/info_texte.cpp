/*
 * Supplies the fixed texts of the information tab: the list of helper programs, the terms of use
 * with the short guide, the version string, and the printer description with its colour name. Each
 * list element is one line; an empty QString is a blank line. Anleitung_drucken prints the program
 * list line by line in Courier New, so its column spacing holds only in a fixed-width font.
 * Farbname and Druckerinfo turn a Drucker's font data into four display lines.
 */
#include "app/info_texte.h"

#include <array>

using namespace Qt::StringLiterals;

namespace bw {

// The second column lines up only because the blanks are counted for a fixed-width font. A renamed
// program must keep the padding so its description still starts in the same column.
QStringList Programmliste() {
    // Thirty characters each, drawn as the rule under the heading and the closing rule of the
    // list.
    const QString gleich(30, u'=');
    const QString strich(30, u'_');
    return {u"        Hilfsprogramme:"_s,
            gleich,
            u"Verlaufsleser      Protokollausgabe"_s,
            strich,
            QString(),
            u"Umsetzer           Datenkonvertierung"_s,
            u"         für spezielle Upgrades"_s,
            QString(),
            u"Einleser           Datenimport"_s,
            u"                   aus Fremdprogrammen"_s,
            strich};
}

// Each string is one line of at most about a hundred characters. Paragraph lines end in a blank so
// they read on when shown in sequence, and empty QStrings separate paragraphs. "\\" gives a single
// backslash in the paths. The version "5.6.06" is written into the text itself and is not taken
// from Versionsnummer, so a new version must be entered in both places.
QStringList Nutzungsbedingungen_und_Kurzanleitung() {
    return {
        u"NUTZUNGSBEDINGUNGEN:"_s,
        QString(),
        u"1. Belegwerk hilft Vermietern von Ferienwohnungen, Wohnungen, Gäste, Buchungen, Kurbeiträge "_s,
        u"und Zahlungen zu verwalten. Die Version 5.6.06 ist eine Beta-Version. Sie wird ohne Gewähr "_s,
        u"überlassen; für Schäden durch fehlerhafte Berechnungen, Ausdrucke oder verlorene Daten wird "_s,
        u"keine Haftung übernommen, soweit das Gesetz dies zulässt."_s,
        QString(),
        u"2. Alle Daten bleiben auf Ihrem Rechner in den Dateien der gewählten Pfadgruppe. Das Programm "_s,
        u"sendet nichts an Dritte. Für den Schutz der Gastdaten nach der Datenschutz-Grundverordnung "_s,
        u"sind Sie als Vermieter selbst verantwortlich."_s,
        QString(),
        u"3. Prüfen Sie Mieten, Kurbeiträge, Umsatzsteuer und Zahlungstermine, bevor Sie Rechnungen an "_s,
        u"Ihre Gäste senden. Steuersätze und Beitragstabellen ändern sich: Tragen Sie die gültigen Werte "_s,
        u"rechtzeitig unter „Vorgaben“ ein."_s,
        QString(),
        u"4. Sichern Sie Ihre Daten regelmäßig (siehe „Dateien und Datensicherung“ am Ende dieser "_s,
        u"Anleitung)."_s,
        QString(),
        QString(),
        u"KURZANLEITUNG:"_s,
        QString(),
        u"Bedienung in allen Masken:"_s,
        u"Die Eingabetaste bestätigt ein Feld und springt zum nächsten. Esc stellt den Inhalt wieder "_s,
        u"her, den das Feld beim Hineingehen hatte; im Eingabemodus leert ein Doppelklick ein "_s,
        u"Feld. Solange eine Maske im Eingabemodus ist, ist der Fensterrand rot. Wer einen Reiter mit "_s,
        u"ungespeicherten Eingaben verlässt, wird gefragt, ob gespeichert werden soll. Datumsfelder "_s,
        u"ergänzen kurze Eingaben: 1505 oder 15.5 wird zum 15.05. des laufenden Jahres, 00 zum heutigen "_s,
        u"Tag."_s,
        QString(),
        u"Kalender - Belegung:"_s,
        u"Der Reiter zeigt ein Jahr mit zwölf Monatsblättern und Kalenderwochen; das Jahr wählen Sie mit "_s,
        u"den Pfeilen oder tippen es ein. „Kalender“ zeigt den reinen Kalender mit dem heutigen "_s,
        u"Tag. „Belegung“ färbt die Buchungen der gewählten Ferienwohnung nach ihrem Status, eine "_s,
        u"Doppelbelegung in der Warnfarbe; ein Klick auf einen belegten Tag zeigt die Mieter und lädt "_s,
        u"den Gast in die Kundendaten. „Saisonzeiten“ färbt die Preisgruppen der Wohnung, „A“, „B“ und "_s,
        u"„C“ zeigen die Ferien und Termine der drei Gruppen. Zwei Klicks auf Tage (im Kalender oder bei "_s,
        u"den Saisonzeiten) füllen den Nächtezähler mit Anfangs- und Enddatum."_s,
        QString(),
        u"Ferienhaus - Fewo:"_s,
        u"Hier legen Sie Häuser und Wohnungen an. „Eingabe“ schaltet den Eingabemodus ein, „Neuer "_s,
        u"Datensatz“ beginnt eine neue Wohnung, „Speichern“ legt sie ab und „Abbruch“ verwirft die "_s,
        u"Eingaben. Zu jeder Wohnung gehören Anschrift, Ansprechpartner, Besitzer mit Bankverbindung, "_s,
        u"Rechnungsnummernvorlage und für jedes Jahr bis zu 15 Preisgruppen (Zeitraum, vom, bis zum, "_s,
        u"Preis je Nacht, Delta für die erste Nacht). Mit den Pfeilen am Jahr wechseln Sie zu den "_s,
        u"Saisonzeiten eines anderen Jahres. Saisonzeiten lassen sich als Vorlage in die Zwischenablage "_s,
        u"des Programms legen und in ein anderes Jahr oder eine andere Wohnung übernehmen."_s,
        QString(),
        u"Kundendaten:"_s,
        u"„Datenausgabe / Suchen“ öffnet die Liste aller Gäste; die Pfeile blättern durch die Gastdatei "_s,
        u"und durch die Chronik der zuletzt gezeigten Gäste. „Dateneingabe“ startet die "_s,
        u"Eingabe: Ferienwohnung, An- und Abreise, Status und Anschrift eingeben und mit der "_s,
        u"Eingabetaste weitergehen. „Neu berechnen“ teilt den Aufenthalt nach Saisonzeiten auf und "_s,
        u"ermittelt die Miete. Danach schlagen die Betragsfelder nacheinander Rabatt, Gesamtmiete, "_s,
        u"Kurbeitrag, Gesamtkosten und den Zahlungsplan (Anzahlungen und Restzahlung mit Zahlungszielen) "_s,
        u"vor; einen abweichenden Betrag ersetzt das Programm nur nach Rückfrage. Der Kurbeitrag kommt "_s,
        u"aus dem Kurbeitragsrechner, der die Personen der Gruppen A bis G mit der Beitragstabelle des "_s,
        u"Jahres verrechnet. „Speichern“ legt den Gast ab und schreibt jede Änderung in das "_s,
        u"Änderungsprotokoll. Ein Gast kann bis zu 30 Buchungen haben: „Nachfolgende (bzw. neue) "_s,
        u"Buchung“ geht zur nächsten. Die Karteikarte des Gastes wird gedruckt, wenn sie unter "_s,
        u"„Vorgaben“ zugelassen ist."_s,
        QString(),
        u"Serienbriefe - Statistik - Druckausgabe:"_s,
        u"Wählen Sie zuerst das Ausgabeziel: eine Datei für Tabellenkalkulation und Textverarbeitung, "_s,
        u"eine Liste mit Statistik, nur die Statistik oder Adressen (Etiketten, Briefumschläge, "_s,
        u"Adressenliste). Dann die Datengrundmenge: den aktuellen Datensatz oder alle Datensätze. Eine "_s,
        u"der 16 Vorgabenlisten (zum Beispiel „Rechnungsdaten“, „Gästeliste“ oder "_s,
        u"„Umsatzsteuer-Anmeldung“) bestimmt, welche Variablen ausgegeben werden; jedes Kästchen lässt "_s,
        u"sich an- oder abwählen. Die Dateien entstehen im Verzeichnis der Berichtsdateien "_s,
        u"(vorgegeben: C:\\Belegwerk_Files\\Seriendateien\\), „ausgeben“ schreibt eine neue Datei, "_s,
        u"„anhängen“ ergänzt sie; bei den übrigen Zielen startet „Filter + Datenausgabe“ die Ausgabe."_s,
        QString(),
        u"Filter und Suchformeln:"_s,
        u"Bei „alle Datensätze“ fragt das Programm nach den Filtervorgaben: Ferienwohnung, An- oder "_s,
        u"Abreisezeitraum, Buchungsstatus, Wertefilter (etwa fehlende Rechnungsnummer) und "_s,
        u"Sortierung. Wer mehr braucht, schreibt im „Suchformel-Editor“ eine logische Suchformel, die "_s,
        u"zusätzlich erfüllt sein muss. Jedes Element steht zwischen Leerzeichen, Variablen in "_s,
        u"geschweiften Klammern, Werte in Anführungszeichen, zum Beispiel:"_s,
        u"    Q = ( {K_Ort} IN \"Kiel\" ) AND ( {K_Anreise} >= \"01.06.2026\" )"_s,
        QString(),
        u"Vergleiche: < <= = > >= # (ungleich), IN (enthält), AA (beginnt mit), NI (enthält nicht); "_s,
        u"verknüpft wird mit AND, OR und NOT ( ... ). Der Editor führt Schritt für Schritt durch die "_s,
        u"Eingabe, prüft die Formel mit „Formeltest“ und bietet 25 fertige Standardformeln an."_s,
        QString(),
        u"Vorgaben:"_s,
        u"Jede Gruppe wird mit „ändern“ geöffnet und mit „OK“ übernommen oder mit „Undo“ verworfen. Hier "_s,
        u"stehen die Pfadgruppen „Verz.1“ bis „Verz.3“ mit den Datendateien, die Namen der "_s,
        u"Berichtsdateien, Zahlungsplan, Umsatzsteuer, Vermittlungsservice, Fremdenverkehrsbeitrag, "_s,
        u"Rechnungsnamenvorlage, zwei frei benennbare Zusatzfelder für Gäste, die Kurbeitragstabellen "_s,
        u"von bis zu zehn Jahren und die Ferien- und Termintabellen („Bearbeitung“). Die Vorgaben werden "_s,
        u"beim Beenden des Programms gespeichert."_s,
        QString(),
        u"Informationen:"_s,
        u"Dieser Reiter zeigt die Hilfsprogramme, die Version und den Drucker mit Schrift, Farbe und "_s,
        u"Größe. „Druckausgabe“ druckt diese Anleitung, „Schrift“ und „Setup“ ändern Schrift und Drucker "_s,
        u"bis zum nächsten Reiterwechsel."_s,
        QString(),
        u"Drucken und PDF:"_s,
        u"Vor jedem Druck fragt das Programm, ob zuerst eine Seitenvorschau gezeigt werden soll; aus der "_s,
        u"Vorschau heraus kann gedruckt werden. Der letzte Eintrag der Druckerliste, „PDF“, schreibt "_s,
        u"eine PDF-Datei und fragt nach ihrem Namen. Liste, Statistik und Adressen merken sich je eigene "_s,
        u"Druckereinstellungen; sie werden in der Druckvorgabendatei gespeichert, wenn unter „Vorgaben“ "_s,
        u"das Kästchen „speichern“ gesetzt ist."_s,
        QString(),
        u"Verlaufsleser:"_s,
        u"Das Hilfsprogramm Verlaufsleser zeigt das Änderungsprotokoll. Jede Zeile gehört zu einer "_s,
        u"Speicherung in den Kundendaten und enthält die Werte, die dabei überschrieben wurden. Mit den "_s,
        u"Filtern (Satznummer, Kennnummer, Name, Datum der Erstellung oder Änderung, geänderte Felder) "_s,
        u"finden Sie gezielt, wer wann was geändert hat. Der Verlaufsleser ändert keine Dateien."_s,
        QString(),
        u"Einleser:"_s,
        u"Das Hilfsprogramm Einleser übernimmt Gäste mit je einer Buchung aus einer CSV-Datei eines "_s,
        u"anderen Programms (vorgegeben: C:\\Belegwerk_Files\\Daten_Import\\Importdatei.csv). Das "_s,
        u"Trennzeichen wird erkannt und lässt sich ändern. Ordnen Sie die Spalten der Quelle per "_s,
        u"Doppelklick den Zielfeldern zu; die „indirekte Zuordnung“ übersetzt Ferienwohnungen, Status, "_s,
        u"Anreden und Titel. „Test“ zeigt die ganze Quelle, „Start“ schreibt die Datei BKundenFile.BwG2 "_s,
        u"im älteren Format in das Verzeichnis der Quelle. Sie wird mit dem Umsetzer in das aktuelle "_s,
        u"Format gebracht."_s,
        QString(),
        u"Dateien und Datensicherung:"_s,
        u"Ferienwohnungen (.bwkF2) und Gäste (.bwkG4) liegen im Datenverzeichnis der Pfadgruppe, "_s,
        u"vorgegeben C:\\Belegwerk_Files\\Daten. Vorgaben (BSysFile.bwkS7), Ferien und Termine "_s,
        u"(BFerFile.bfer1), Druckvorgaben (BPrinterFile1.bprt1) und das Änderungsprotokoll "_s,
        u"(BProtGFile1.bpro1) liegen in C:\\Belegwerk_Files\\System. Unter Linux steht C:\\ für Ihr "_s,
        u"Benutzerverzeichnis. Wird eine Datei neu erstellt, bleibt die alte als Sicherung mit der "_s,
        u"Endung .BwkBAK erhalten. Kopieren Sie den ganzen Ordner Belegwerk_Files regelmäßig bei "_s,
        u"beendetem Programm auf einen anderen Datenträger; die .BwkBAK-Dateien ersetzen keine "_s,
        u"Datensicherung. Ein zweites Belegwerk auf denselben Dateien lässt sich nicht starten."_s,
    };
}

// The trailing blank is part of the string, so Versionstext ends with a space as well.
QString Versionsnummer() { return u"5.6.06 (Beta) "_s; }

// For example, this gives "Version: 5.6.06 (Beta) ".
QString Versionstext() { return u"Version: "_s + Versionsnummer(); }

// Maps a colour value to a German name for the printer line, and falls back to a hex code when the
// value has no name.
QString Farbname(Systemfarbe farbe) {
    struct Name {
        Systemfarbe wert;
        const char16_t* name;
    };
    // Sixteen fixed pairs. The table puts red in the lowest byte, as 0x0000FF for "Rot" and
    // 0xFF0000 for "Blau" show. A value must match exactly to get a name, so a colour off by one
    // falls through to the hex form.
    static constexpr std::array<Name, 16> namen = {{
        {0x000000, u"Schwarz"},
        {0x000080, u"Kastanienbraun"},
        {0x008000, u"Grün"},
        {0x008080, u"Olivgrün"},
        {0x800000, u"Marineblau"},
        {0x800080, u"Purpur"},
        {0x808000, u"Blaugrün"},
        {0x808080, u"Grau"},
        {0xC0C0C0, u"Silber"},
        {0x0000FF, u"Rot"},
        {0x00FF00, u"Hellgrün"},
        {0x00FFFF, u"Gelb"},
        {0xFF0000, u"Blau"},
        {0xFF00FF, u"Magenta"},
        {0xFFFF00, u"Türkis"},
        {0xFFFFFF, u"Weiß"},
    }};
    // A linear search over the sixteen entries. The first match wins, and every value in the table
    // is distinct.
    for (const Name& n : namen)
        if (n.wert == farbe) return QString::fromUtf16(n.name);
    // Eight hex digits, padded with zeros, upper case and prefixed with "$". For example, 0x1E90FF
    // gives "$001E90FF": arg gives "001e90ff", and toUpper raises the letters.
    return u"$"_s + u"%1"_s.arg(farbe, 8, 16, QLatin1Char('0')).toUpper();
}

// Builds the four lines for printer, font, colour and size in that order, from the font data the
// printer reports at call time.
Druckerinfo_Texte Druckerinfo(const Drucker& drucker) {
    const Druckerschrift s = drucker.schrift();
    QString name = drucker.Druckername();
    // With no printer name the line still appears, reading ">>> keiner <<<" instead of an empty
    // name.
    if (name.isEmpty()) name = u">>> keiner <<<"_s;
    // The size is written with QString::number, so a size of 10 gives "Size: 10".
    return {u"Drucker: "_s + name, u"Schrift: "_s + s.name, u"Farbe: "_s + Farbname(s.farbe),
            u"Size: "_s + QString::number(s.groesse)};
}

}  // namespace bw
