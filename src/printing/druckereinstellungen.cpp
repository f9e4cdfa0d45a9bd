/*
 * Copies printer choice, orientation and font between the current printer and stored settings
 * records: eight numbered sections of a settings record plus one program-wide start record.
 * Drucker_lesen and Drucker_setzen do the copying; the section and start variants only pick the
 * record. The text helpers format a record for the dialog.
 */
#include "printing/druckereinstellungen.h"

#include "platform/meldungen.h"

namespace bw {

namespace {

// Sections are numbered 1 to 8 and stored at indices 0 to 7; any other number makes the section
// functions do nothing.
bool Abschnitt_gueltig(int abschnitt) { return abschnitt >= 1 && abschnitt <= 8; }

}  // namespace

Druckerstart_Typ& Druckerstart() {
    // One record for the whole program, created on first call and shared by every function here.
    static Druckerstart_Typ start;
    return start;
}

void Drucker_lesen(Drucker* drucker, Druckereinstellung_Typ& e) {
    // Without a printer an internal message is shown and the record is left as it was.
    if (!drucker) {
        Info_Meldung(QStringLiteral("Intern: Fehler Pos. C ? kein Printer"));
        return;
    }
    const Druckerschrift s = drucker->schrift();
    e.DruckerIndex = drucker->Druckerindex();
    e.Ausrichtung = static_cast<quint8>(drucker->ausrichtung());
    e.FontColor = static_cast<qint32>(s.farbe);
    e.FontHeight = s.hoehe;
    e.FontName.setzen(s.name);
    e.FontOrientation = s.orientierung;
    e.FontPitch = s.pitch;
    e.FontSize = s.groesse;
    e.FontStyle = s.stil;
}

void Drucker_setzen(Drucker* drucker, const Druckereinstellung_Typ& e) {
    if (!drucker) {
        Info_Meldung(QStringLiteral("Intern: Fehler Pos. D ? kein Printer"));
        return;
    }
    // A printer that is no longer installed leaves printer and orientation as they are.
    if (e.DruckerIndex >= 0 && e.DruckerIndex < drucker->Druckerliste().size()) {
        drucker->Drucker_waehlen(e.DruckerIndex);
        // 1 means landscape; every other stored value gives portrait.
        drucker->Ausrichtung_setzen(e.Ausrichtung == 1 ? Ausrichtung::Querformat : Ausrichtung::Hochformat);
    }
    // Starts from the printer's current font, so font attributes not stored in the record keep
    // their present values; the font is applied even when the printer index was out of range.
    Druckerschrift s = drucker->schrift();
    s.name = e.FontName.text();
    s.farbe = static_cast<Systemfarbe>(e.FontColor);
    s.hoehe = e.FontHeight;
    s.orientierung = e.FontOrientation;
    s.pitch = e.FontPitch;
    s.groesse = e.FontSize;
    s.stil = e.FontStyle;
    drucker->Schrift_setzen(s);
}

void Drucker_lesen(Drucker_Datei_Rec_Typ& satz, int abschnitt) {
    if (Abschnitt_gueltig(abschnitt)) Drucker_lesen(&Drucker_aktuell(), satz.Einstellung[abschnitt - 1]);
}

void Drucker_setzen(const Drucker_Datei_Rec_Typ& satz, int abschnitt) {
    if (Abschnitt_gueltig(abschnitt)) Drucker_setzen(&Drucker_aktuell(), satz.Einstellung[abschnitt - 1]);
}

// Stores the current printer state as the start record that Druckerstart_setzen and
// Druckervorgaben_zuruecksetzen later restore.
void Druckerstart_merken() { Drucker_lesen(&Drucker_aktuell(), Druckerstart().Start); }

void Druckerstart_setzen(Drucker* drucker) {
    if (!drucker) {
        Info_Meldung(QStringLiteral("Intern: Fehler Pos. E ? kein Printer"));
        return;
    }
    Drucker_setzen(drucker, Druckerstart().Start);
}

void Druckerstart_setzen() { Druckerstart_setzen(&Drucker_aktuell()); }

void Druckervorgaben_Standard(Drucker_Datei_Rec_Typ& satz) {
    Druckereinstellung_Typ e{};
    Drucker_lesen(&Drucker_aktuell(), e);
    // Start and copy both receive the current state, and every section starts out equal to it.
    Druckerstart().Start = e;
    Druckerstart().Kopie = e;
    satz.Gueltig = 1;
    for (Druckereinstellung_Typ& abschnitt : satz.Einstellung) abschnitt = e;
}

void Druckervorgaben_zuruecksetzen(Drucker_Datei_Rec_Typ& satz) {
    // Gueltig and the start record are left unchanged.
    for (Druckereinstellung_Typ& abschnitt : satz.Einstellung) abschnitt = Druckerstart().Start;
}

QString Druckername_Text(const Druckereinstellung_Typ& e) {
    const QStringList liste = Drucker_aktuell().Druckerliste();
    // Any index outside the current printer list gives the placeholder text.
    if (e.DruckerIndex >= 0 && e.DruckerIndex < liste.size()) return liste[e.DruckerIndex];
    return QStringLiteral(">>> keiner <<<");
}

QString Schrift_Text(const Druckereinstellung_Typ& e) {
    QString text =
        e.FontName.text() + QStringLiteral("  [ ") + QString::number(e.FontSize) + QStringLiteral(" ]");
    if (e.FontStyle & Stil_Kursiv) text += QStringLiteral(" Schräg");
    if (e.FontStyle & Stil_Fett) text += QStringLiteral(" Fett");
    if (e.FontStyle & Stil_Unterstrichen) text += QStringLiteral(" unterstrichen");
    if (e.FontStyle & Stil_Durchgestrichen) text += QStringLiteral(" durchgestrichen");
    // "Standard" is added only when the low four style bits are all clear, whatever higher bits
    // are set.
    if ((e.FontStyle & 0x0F) == 0) text += QStringLiteral(" Standard");
    return text;
}

void Abschnitt_Hinweis() {
    Info_Meldung(
        QStringLiteral("Die veränderten Einstellungen sind nur für diesen Abschnitt gültig!\n\r\n"
                       "Nach akt. Voreinstellungen in der Maske \"VORGABEN\" können diese Daten "
                       "gespeichert  und/oder bei einem erneuten Programmstart geladen werden."));
}

QSize Druckbereich_mm() { return Drucker_aktuell().Druckbereich_mm(); }

}  // namespace bw
