#include "app/info_texte.h"

using namespace Qt::StringLiterals;

namespace bw {

QStringList Programmliste() {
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

QStringList Nutzungsbedingungen_und_Kurzanleitung() {
    return {
        u"Nutzungsbedingungen"_s,
        u"Belegwerk verwaltet Ihre Ferienwohnungen, Gäste und Buchungen auf diesem Rechner. Alle Daten"_s,
        u"bleiben in den Dateien der gewählten Pfadgruppe; das Programm sendet nichts an Dritte."_s,
        u"Prüfen Sie Rechnungsbeträge, Kurbeitrag und Umsatzsteuer vor dem Versand an Ihre Gäste."_s,
        u"Legen Sie regelmäßig eine Sicherung des Verzeichnisses Belegwerk_Files an (z. B. auf einem"_s,
        u"USB-Stick); die Sicherungsdateien (.BwkBAK) ersetzen keine eigene Datensicherung."_s,
        QString(),
        u"Kurzanleitung"_s,
        u"1. Vorgaben: Pfadgruppe, Zahlungsplan, Umsatzsteuer, Kurbeitragstabelle und Rechnungsnummer"_s,
        u"   einstellen; jede Gruppe mit \"ändern\" öffnen und mit \"OK\" bestätigen."_s,
        u"2. Ferienhaus - Fewo: \"Eingabe\" drücken, Anschrift und Preisgruppen des Jahres eintragen,"_s,
        u"   \"Speichern\". Mit den Pfeilen am Jahr werden die Saisonzeiten anderer Jahre gepflegt."_s,
        u"3. Kundendaten: \"Dateneingabe\", Ferienwohnung wählen, An- und Abreise eingeben und mit der"_s,
        u"   Eingabetaste weitergehen: Miete, Rabatt, Kurbeitrag und Zahlungsplan werden vorgeschlagen."_s,
        u"   \"Speichern\" legt die Buchung ab; jede Änderung steht im Änderungsprotokoll."_s,
        u"   Weitere Buchungen desselben Gastes: Pfeil \"Nachfolgende (bzw. neue) Buchung\"."_s,
        u"4. Kalender - Belegung: \"Belegung\" zeigt die Buchungen einer Wohnung farbig, Doppelbelegungen"_s,
        u"   rot; ein Klick auf einen Tag zeigt die Mieter. \"Saisonzeiten\" zeigt die Preisgruppen,"_s,
        u"   \"A\", \"B\", \"C\" die Ferien und Termine (Pflege unter Vorgaben, \"Bearbeitung\")."_s,
        u"5. Zwei Klicks im Kalender zählen die Nächte zwischen zwei Tagen."_s,
        u"6. Die Eingabetaste bestätigt jedes Feld; Esc stellt den Feldinhalt wieder her, ein"_s,
        u"   Doppelklick leert ein Feld in der Eingabe."_s,
    };
}

QString Versionstext() { return u"Version: 5.6.06 (Beta) "_s; }

}  // namespace bw
