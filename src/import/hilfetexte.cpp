/*
 * Builds the help texts of the import window and of the indirect assignment dialog as plain
 * strings. Each function lists its paragraphs in a QStringList and joins them with single
 * newlines, so an empty QString entry gives a blank line between blocks. The texts describe
 * behaviour that lives in the import core, such as the separator recognised as the most frequent
 * candidate, the quote rule and the "#" codes of the separator edits. A change to that behaviour
 * needs the matching change in the wording here.
 */
#include "import/hilfetexte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace bw {

// Adjacent string literals are joined into one literal before the _s suffix applies, so each
// multi-piece step is a single list entry and a single paragraph, with no line break of its own.
QString Einleser_Hilfetext() {
    // The list is built anew on each call and nothing is cached; the window's help button calls
    // this every time it opens the help.
    return QStringList{
        u"Datenimport - Gastdaten aus einer Textdatei übernehmen"_s,
        QString(),
        u"Die Importdatei ist eine Textdatei (z. B. CSV aus einer Tabellenkalkulation oder einem anderen "
        u"Programm), Zeichensatz Windows-1252 (ANSI). Jede Zeile enthält einen Gast mit einer Buchung; "
        u"die erste Zeile enthält die Spaltenüberschriften."_s,
        QString(),
        u"1. Mit \"Datei \" die Importdatei wählen. Das Feldtrennzeichen wird aus der Überschriftenzeile "
        u"erkannt (das häufigste Trennzeichen)."_s,
        u"2. Stimmt das Trennzeichen nicht, mit \"Ändern\" Startsequenz, Feldtrenner und Endsequenz eingeben "
        u"und mit \"Übernehmen\" bestätigen. Steuerzeichen werden als # mit dem Zeichencode geschrieben: "
        u"#9 = Tabulator, #59 = Semikolon, #34 = Anführungszeichen. Felder in Anführungszeichen dürfen "
        u"das Trennzeichen enthalten, solange Start- und Endsequenz keine Anführungszeichen sind."_s,
        u"3. Ein Ziel in der Zuordnungstabelle anklicken, dann das passende Element der Exportdatei "
        u"doppelt anklicken. Ein Doppelklick in der Zuordnungstabelle hebt die Zuordnung wieder auf."_s,
        u"4. Mit den Pfeilknöpfen durch die Datensätze blättern und prüfen, was übernommen würde; "
        u"\"Test\" zeigt die ganze Datei als Tabelle."_s,
        u"5. Unter \"indirekte Zuordnung\" die Ferienwohnungen (Fewo-ID aus Belegwerk), den Status, die "
        u"Anrede und den Titel zuordnen und die Vergleichsart wählen; mit \"OK\" bestätigen."_s,
        u"6. \"Start\" schreibt alle Datensätze nach dem angezeigten in die Gastdatei BKundenFile.BwG2 "
        u"im Verzeichnis der Importdatei."_s,
        QString(),
        u"Zahlen, Beträge und Daten werden aus dem Text gelesen (z. B. \"2 Erw.\", \"1.234,50 EUR\", "
        u"\"5. März 2019\", \"05-Mar-2019\"). Was nicht gelesen werden kann, wird als 0 gespeichert; die "
        u"Anzahl solcher Werte steht in der Abschlussmeldung."_s,
        QString(),
        u"Die neue Gastdatei hat das ältere Format der Version 2.6.0. Das Programm Umsetzer "
        u"(Datenkonvertierung) hängt ihre Gäste an die Gastdatei von Belegwerk an; danach stehen sie in "
        u"der Kundenmaske zur Verfügung. Vorher eine Datensicherung anlegen!"_s,
    }
        .join(u'\n');
}

// Same layout as the import help: one list entry per paragraph, empty entries as blank lines, all
// joined with '\n' in the order listed.
QString Zuweisung_Hilfetext() {
    return QStringList{
        u"Indirekte Zuweisung"_s,
        QString(),
        u"Ferienwohnung, Status, Anrede und Titel stehen in der Gastdatei nicht als Text, sondern als "
        u"Nummer. In den vier Tabellen wird festgelegt, welcher Text der Importdatei zu welcher Nummer "
        u"gehört."_s,
        QString(),
        u"Ferienwohnungen: links die Fewo-ID, wie Belegwerk sie für die Ferienwohnung anzeigt, rechts "
        u"der Name, wie er in der Importdatei steht."_s,
        u"Status, Anrede, Titel: rechts den Text eintragen, wie er in der Importdatei steht."_s,
        QString(),
        u"Vergleich: \"Identisch \" - der ganze Text muss gleich sein; \"am Anfang\" - der Text der "
        u"Importdatei "
        u"beginnt mit dem Tabellentext; \"im Begriff\" - der Tabellentext kommt im Text der Importdatei vor. "
        u"Passen mehrere Zeilen, gilt die letzte. Groß- und Kleinschreibung (a bis z) und Leerzeichen "
        u"werden nicht beachtet."_s,
        QString(),
        u"Erst mit \"OK\" gelten die Tabellen und die Vergleichsarten; vorher wird nichts zugeordnet."_s,
    }
        .join(u'\n');
}

}  // namespace bw
