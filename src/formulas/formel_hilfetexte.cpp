/*
 * Returns the fixed help texts of the formula editor window and of the booking filter dialog. Each
 * function builds its text anew from a raw string literal on every call and reads no state.
 */
#include "formulas/formel_hilfetexte.h"

using namespace Qt::StringLiterals;

namespace bw {

// Several rules in this text mirror the checker in formel_parser.cpp. Elements must be split by
// blanks because Token_lesen breaks only at blanks, CR and LF, so "((" is read as one token and
// fails. A value must begin on its relation's line because Wert_lesen skips only blanks. The nine
// relations are exactly those Relation_lesen accepts, and an empty date passes only with = and #,
// as in Wert_normieren. The 15 undo states match the size of Undo_Rec's ring. Changing any of
// these in the code means changing this text as well.
QString Hilfetext_Formelgenerator() {
    return uR"TEXT(Zusätzliche logische Suchformel

Eine Suchformel wählt Buchungen nach beliebigen Angaben des Gastes und der Buchung aus. Sie gilt
zusätzlich zu den übrigen Filtervorgaben: eine Buchung wird nur ausgegeben, wenn auch die Formel
erfüllt ist.

AUFBAU

   Q = ( {Variable} Relation "Wert" ) AND ( ... ) OR ( ... )

 - Jede Formel beginnt mit "Q = ".
 - Jeder Vergleich steht in Klammern:  ( {K_Name} = "Meyer" )
 - Alle Teile werden durch Leerzeichen getrennt: "( (", nicht "((".
 - NOT ( ... ) kehrt das Ergebnis der Klammer um.
 - AND (und) und OR (oder) verbinden Vergleiche. Es gibt keinen Vorrang:
   eine Kette wird von rechts zusammengefasst, A AND B OR C bedeutet
   A AND ( B OR C ). Setzen Sie Klammern, wenn Sie etwas anderes meinen:
   ( ( A ) AND ( B ) ) OR ( C )
 - Eine Formel darf über mehrere Zeilen gehen, aber ein Wert muss hinter
   seiner Relation auf derselben Zeile beginnen.

RELATIONEN

   =   gleich              #   ungleich
   >   größer              <   kleiner
   >=  größer oder gleich  <=  kleiner oder gleich
   IN  enthält             AA  beginnt mit          NI  enthält nicht

IN, AA und NI gelten nur für Texte, Ja/Nein-Angaben kennen nur = und #.

WERTE

   Datum         "1.3.24" wird zu "01.03.2024", "00" ist heute.
                 "" steht für "kein Datum" (nur mit = und #).
   Ganze Zahl    "12" (ohne Komma)
   Reelle Zahl   "12,5" (mit Komma, ohne Punkt)
   Ja/Nein       "w", "wahr", "1"  bzw.  "f", "falsch", "0"
   Text          beliebig. Ob Leerzeichen, Groß-/Kleinschrift und die
                 Zeichen - und _ zählen, bestimmt die "Textsuchart".

Beim Prüfen werden die Werte in ihre vollständige Form gebracht.

EINGABE

   Neueingabe       beginnt eine neue Formel (geführte Eingabe). Angenommen
                    wird nur, was an der Stelle passt; die blau gezeigten
                    Elemente sind gerade möglich.
                    Tasten:  ( oder 8   Klammer auf     N   NOT (
                             { oder 7   Variable (die ersten Buchstaben
                                        genügen, - steht für _)
                             = # < >    Relationen, G für >=, K für <=,
                                        I für IN, A für AA, N für NI
                             " oder 2   Wert beginnen, " oder Enter beenden
                             ) oder 9   Klammer zu
                             A   AND    O   OR    Enter   Formel beenden
                    Ein Doppelklick auf ein blaues Element oder auf eine
                    Variable fügt es ein.
   Formel ändern    setzt die geführte Eingabe an der Schreibmarke fort.
   Frei editieren   lässt jede Eingabe zu.
   Formeltest       prüft die Formel; ein Fehler wird mit Meldung und an
                    seiner Stelle gezeigt.
   Undo             blättert durch die letzten 15 Stände der Formel.
   Vorgegebene Suchformeln
                    fertige Formeln; einige fragen nach Jahr, Monat, Quartal,
                    Anzahl der Tage oder Datum.

Beim Übernehmen wird die Formel geprüft; eine fehlerhafte Formel wird nicht
übernommen. "Formel nicht übernehmen" verlässt den Editor ohne Formel.

Die Schaltfläche "Variablen" zeigt alle Angaben, die eine Formel verwenden kann.
)TEXT"_s;
}

// Explains the options of the filter dialog and the extra search formula. The formula section
// agrees with Suchformel_aufbauen, which refuses to start a search when the formula cannot be
// built. The text contains no %-placeholders, so unlike Meldung_zu_lang it needs no arg() call.
QString Hilfetext_Filterfunktionen() {
    return uR"TEXT(Filterfunktionen

Die Filtervorgaben bestimmen, welche Buchungen eine Ausgabe (Serienbrief, Liste, Statistik,
Etiketten) erhält. Jede Buchung eines Gastes wird einzeln geprüft: ein Gast mit drei passenden
Buchungen wird dreimal ausgegeben.

BEZOGEN AUF
   alle Ferienwohnungen oder nur eine.

BUCHUNGSAUSWAHL
   alle Buchungen eines Gastes oder jeweils nur seine letzte.

BUCHUNGSSTATUS
   nur Buchungen mit einem der angekreuzten Status.

AN- ABREISEZEITRAUM
   Anreise, Abreise oder beide Daten liegen im Zeitraum von Datum A bis
   Datum B, beide Tage eingeschlossen. Bei beiden Daten verlangt AND, dass
   beide im Zeitraum liegen, OR, dass eines darin liegt.
   "aktuelles Jahr", "heutiger Tag" und die Schalter + und - setzen den
   Zeitraum schnell.

WERTEFILTER
   Rechnungsnummer, Anmeldenummer des Kurbeitrags und Kurbeitrag vorhanden
   oder nicht, dazu drei Prüfungen, ob die Beträge einer Buchung zueinander
   passen. Sind mehrere Wertefilter aktiv, genügt es, wenn einer zutrifft.

SORTIERUNG
   die Reihenfolge der Ausgabe; Leerzeichen, Groß-/Kleinschrift und die
   Zeichen - und _ können dabei unbeachtet bleiben.

ZUSÄTZLICHE SUCHFORMEL
   eine weitere Bedingung über beliebige Angaben von Gast und Buchung. Sie
   wird im Suchformel-Editor erstellt und muss zusätzlich erfüllt sein.

Eine rote Lampe zeigt jede aktive Einschränkung.

Die Schaltfläche "Variablen" zeigt alle Angaben, die eine Suchformel verwenden kann.
)TEXT"_s;
}

}  // namespace bw
