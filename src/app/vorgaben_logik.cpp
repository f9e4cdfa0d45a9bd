/*
 * Converts between the settings record and the texts of the settings tab. Each *_zeigen function
 * turns one part of the record into field texts, and each *_speichern function parses such texts
 * back into it. The file-set functions keep the current file set and its copy in the three
 * directory slots in step. Rates pass through Satz_Text, so saving a shown text unchanged keeps
 * the stored value. The remaining functions build the question, label and computer-panel texts.
 */
#include "app/vorgaben_logik.h"

#include <QLocale>

#include "printing/druckereinstellungen.h"

#include "text/zahlen.h"

namespace bw {

// ---------------------------------------------------------------- conversions

quint8 Byte_aus_Text(const QString& text) { return static_cast<quint8>(Text_als_Ganzzahl(text)); }

// Narrows the parsed integer by a plain cast into the 16-bit day counts of the payment plan.
quint16 Word_aus_Text(const QString& text) { return static_cast<quint16>(Text_als_Ganzzahl(text)); }

namespace {

QString Dezimaltext(double wert) {
    // FloatingPointShortest gives the shortest text that reads back as the same double, e.g. 19.0
    // gives "19". The point then becomes the German decimal comma.
    QString text = QString::number(wert, 'f', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

}  // namespace

QString Satz_Text(double wert) {
    // -0 compares equal to 0, so it also lands here.
    if (wert == 0) return QStringLiteral("0");  // no "-0"
    // A typed rate is stored with the 40 significant bits of a 6-byte real: 12,3 becomes
    // 12.300000000002910... The fewest significant digits that store the same value again
    // make the text.
    for (int stellen = 1; stellen <= 17; ++stellen) {
        // Tries 1, 2, 3 … significant digits. For 12.300000000002910, one digit gives "10" and two
        // give "12", and neither matches. Three give "12,3", which Betrag_als_Zahl turns into the
        // same stored value, so that text is returned.
        const QString text = Dezimaltext(QString::number(wert, 'e', stellen - 1).toDouble());
        // Compares through Betrag_als_Zahl, the parser the *_speichern functions use, so the check
        // mirrors the later save.
        if (Betrag_als_Zahl(text) == wert) return text;
    }
    // A value of more than 40 bits (from another program) reads back from no text.
    return Dezimaltext(wert);
}

// ---------------------------------------------------------------- data files

Dateisatz_Felder Dateisatz_zeigen(const System_File_Rec_Typ& s) {
    const Datei_Rec_Typ& d = s.Datei;
    // The field order must match Dateisatz_Felder: apartment path, guest path, apartment name,
    // guest name.
    return {d.Fewo_File_Pfad.text(), d.Gast_File_Pfad.text(), d.Fewo_File_Name.text(),
            d.Gast_File_Name.text()};
}

QString Mit_Backslash(const QString& verzeichnis) {
    // Adds a trailing backslash only when it is missing, so "C:\Daten" and "C:\Daten\" compare
    // equal below.
    return verzeichnis.endsWith(QLatin1Char('\\')) ? verzeichnis : verzeichnis + QLatin1Char('\\');
}

void Dateisatz_speichern(System_File_Rec_Typ& s, const Dateisatz_Felder& felder) {
    Datei_Rec_Typ& d = s.Datei;
    d.Fewo_File_Name.setzen(felder.Fewo_Name);
    d.Gast_File_Name.setzen(felder.Gast_Name);
    d.Fewo_File_Pfad.setzen(felder.Fewo_Pfad);
    d.Gast_File_Pfad.setzen(felder.Gast_Pfad);
    // Paths that differ beyond a trailing backslash make the apartment path a copy of the guest
    // path.
    if (Mit_Backslash(felder.Fewo_Pfad) != Mit_Backslash(felder.Gast_Pfad))
        d.Fewo_File_Pfad = d.Gast_File_Pfad;

    // Sets 4..9 are reserved; a damaged index copies nowhere.
    const int n = s.DateiName_Array.AktIndex;
    if (n < 1 || n > 3) return;
    // Set n lives in Feld[n - 1]. The settings file's own name and path are copied from the
    // current record as well, although the fields above do not set them.
    Datei_Rec_Typ& ziel = s.DateiName_Array.Feld[n - 1];
    ziel.Fewo_File_Name = d.Fewo_File_Name;
    ziel.Gast_File_Name = d.Gast_File_Name;
    ziel.Sys__File_Name_self = d.Sys__File_Name_self;
    ziel.Fewo_File_Pfad = d.Fewo_File_Pfad;
    ziel.Gast_File_Pfad = d.Gast_File_Pfad;
    ziel.Sys__File_Pfad_self = d.Sys__File_Pfad_self;
}

bool Dateisatz_waehlen(System_File_Rec_Typ& s, int n, double jetzt, Dateisatz_Felder& felder) {
    // On false, neither the record nor felder is changed.
    if (n < 1 || n > 3) return false;
    Datei_Rec_Typ& satz = s.DateiName_Array.Feld[n - 1];
    for (const bool leer :
         {satz.Fewo_File_Pfad.leer(), satz.Gast_File_Pfad.leer(), satz.Sys__File_Pfad_self.leer(),
          satz.Fewo_File_Name.leer(), satz.Gast_File_Name.leer(), satz.Sys__File_Name_self.leer()})
        if (leer) return false;
    // Reached only when all six names and paths of the set are non-empty.
    s.DateiName_Array.AktIndex = static_cast<quint8>(n);
    // All three time stamps receive the same moment.
    satz.Fewo_TimeStamp = jetzt;
    satz.Gast_TimeStamp = jetzt;
    satz.Sys__TimeStamp = jetzt;
    // The out-parameter is filled only on success, in Dateisatz_Felder order.
    felder = {satz.Fewo_File_Pfad.text(), satz.Gast_File_Pfad.text(), satz.Fewo_File_Name.text(),
              satz.Gast_File_Name.text()};
    return true;
}

QString Pfadsystem_Text(const System_File_Rec_Typ& s) {
    // Shows AktIndex as it is stored, including values outside 1 to 3.
    return QStringLiteral("Aktuell gültiges Dateisystem: Nr. Verz. ") +
           QString::number(s.DateiName_Array.AktIndex);
}

QString Vorgabendatei_Text(const System_File_Rec_Typ& s) {
    // Joins the settings file's own path and name with a backslash and appends the settings
    // extension.
    return s.Datei.Sys__File_Pfad_self.text() + QLatin1Char('\\') + s.Datei.Sys__File_Name_self.text() +
           QStringLiteral(".bwkS7");
}

QString Hinweis_Fewo_Pfad() {
    return QStringLiteral("Hinweis Fewo_Datei: Der Fewo--Pfad wird automatisch auf den Gast-Pfad gesetzt!");
}

// ---------------------------------------------------------------- report files

Berichtsdateien_Felder Berichtsdateien_zeigen(const System_File_Rec_Typ& s) {
    Berichtsdateien_Felder f;
    f.Pfad = s.Seriendat.Datei.Pfad.text();
    // Reads Anzahl_Berichtsdateien names, the same count the tab's field array has.
    for (int i = 0; i < Anzahl_Berichtsdateien; ++i)
        f.Namen[static_cast<std::size_t>(i)] = s.Seriendat.Datei.D[i].text();
    return f;
}

void Berichtsdateien_speichern(System_File_Rec_Typ& s, const Berichtsdateien_Felder& felder) {
    s.Seriendat.Datei.Pfad.setzen(felder.Pfad);
    for (int i = 0; i < Anzahl_Berichtsdateien; ++i)
        s.Seriendat.Datei.D[i].setzen(felder.Namen[static_cast<std::size_t>(i)]);
}

// ---------------------------------------------------------------- payment plan

Zahlungsplan_Felder Zahlungsplan_zeigen(const System_File_Rec_Typ& s) {
    const Gast_KostenPlan_Typ& p = s.Gast_KostenPlan;
    // Percentages and day counts are shown as plain integers.
    return {QString::number(p.AnZ1_Proz), QString::number(p.AnZ2_Proz), QString::number(p.AnZ1_Tage),
            QString::number(p.AnZ2_Tage), QString::number(p.RestZ_Tage)};
}

void Zahlungsplan_speichern(System_File_Rec_Typ& s, const Zahlungsplan_Felder& felder) {
    Gast_KostenPlan_Typ& p = s.Gast_KostenPlan;
    // Percentages are stored as bytes and day counts as 16-bit words.
    p.AnZ1_Proz = Byte_aus_Text(felder.AnZ1_Proz);
    p.AnZ2_Proz = Byte_aus_Text(felder.AnZ2_Proz);
    p.AnZ1_Tage = Word_aus_Text(felder.AnZ1_Tage);
    p.AnZ2_Tage = Word_aus_Text(felder.AnZ2_Tage);
    p.RestZ_Tage = Word_aus_Text(felder.RestZ_Tage);
}

// ---------------------------------------------------------------- free guest fields

Zusatzfelder_Felder Zusatzfelder_zeigen(const System_File_Rec_Typ& s) {
    const Gast_ZusatzFeld_Typ& z = s.Gast_ZusatzFeld;
    return {z.Name_1.text(), z.Name_2.text(), z.Zulassen_1, z.Zulassen_2};
}

void Zusatzfelder_speichern(System_File_Rec_Typ& s, const Zusatzfelder_Felder& felder) {
    Gast_ZusatzFeld_Typ& z = s.Gast_ZusatzFeld;
    z.Name_1.setzen(felder.Name_1);
    z.Name_2.setzen(felder.Name_2);
    z.Zulassen_1 = felder.Zulassen_1;
    z.Zulassen_2 = felder.Zulassen_2;
}

// ---------------------------------------------------------------- rates

MwSt_Felder MwSt_zeigen(const System_File_Rec_Typ& s) {
    // Shown through Satz_Text, so saving the text unchanged stores the same value again.
    return {Satz_Text(s.MwSt.MwSt_Satz_Miete), Satz_Text(s.MwSt.MwSt_Satz_Zuschlag)};
}

void MwSt_speichern(System_File_Rec_Typ& s, const MwSt_Felder& felder) {
    s.MwSt.MwSt_Satz_Miete = Betrag_als_Zahl(felder.Miete);
    s.MwSt.MwSt_Satz_Zuschlag = Betrag_als_Zahl(felder.Zuschlag);
}

VermService_Felder VermService_zeigen(const System_File_Rec_Typ& s) {
    return {Satz_Text(s.VermService.Kosten_Satz), Satz_Text(s.VermService.MwSt_Satz)};
}

void VermService_speichern(System_File_Rec_Typ& s, const VermService_Felder& felder) {
    s.VermService.Kosten_Satz = Betrag_als_Zahl(felder.Prozent);
    s.VermService.MwSt_Satz = Betrag_als_Zahl(felder.MwSt);
}

Fremdenverkehr_Felder Fremdenverkehr_zeigen(const System_File_Rec_Typ& s) {
    const FremdenVerkB_Typ& f = s.FremdenVerkB;
    // Minimum profit and contribution are shown as amounts, while the advantage is shown as a
    // rate.
    return {Betrag_Text(f.MindestGewinn_Satz), Satz_Text(f.Vorteils_Satz), Betrag_Text(f.Beitrags_Satz)};
}

void Fremdenverkehr_speichern(System_File_Rec_Typ& s, const Fremdenverkehr_Felder& felder) {
    FremdenVerkB_Typ& f = s.FremdenVerkB;
    f.MindestGewinn_Satz = Betrag_als_Zahl(felder.MindestGewinn);
    f.Vorteils_Satz = Betrag_als_Zahl(felder.Vorteil);
    f.Beitrags_Satz = Betrag_als_Zahl(felder.Beitrag);
}

QString RechnName_zeigen(const System_File_Rec_Typ& s) { return s.RechnName_Vorg.text(); }

void RechnName_speichern(System_File_Rec_Typ& s, const QString& text) { s.RechnName_Vorg.setzen(text); }

// ---------------------------------------------------------------- options and resets

void Optionen_speichern(System_File_Rec_Typ& s, bool drucker_laden, bool drucker_speichern,
                        bool karteikarte) {
    s.Drucker_Einst.laden = drucker_laden;
    s.Drucker_Einst.speichern = drucker_speichern;
    s.Karteik_erlaubt = karteikarte;
}

void Druckereinstellungen_zuruecksetzen(Drucker_Datei_Rec_Typ& d) {
    Druckervorgaben_zuruecksetzen(d);
    // The reset defaults are marked valid.
    d.Gueltig = 1;
}

QString Frage_Vorgaben_zuruecksetzen() {
    return QStringLiteral(
        "Warnung!\n\r\rWollen Sie die Vorgaben wirklich auf die Standardwerte zurücksetzen?\n\r\r"
        "Ihre Vorgaben - mit Ausnahme der Ferieneinträge - werden dann unwiderruflich gelöscht und auf den "
        "Standardwert zurückgesetzt!\r");
}

QString Frage_Druckereinstellungen_zuruecksetzen() {
    return QStringLiteral(
        "Sollen die einzelnen Druckeinstellungen und Druckfonts auf den Standarddrucker gesetzt werden?");
}

// ---------------------------------------------------------------- computer panel

Rechner_Texte Rechner_Texte_bilden(const QString& rechnername, quint64 gesamt_bytes, quint64 frei_bytes) {
    // MB is 2^20 bytes, and integer division truncates: 8 589 934 592 bytes gives "Total:  8192
    // MB", while 1 048 575 bytes gives 0 MB.
    constexpr quint64 MB = 1048576;
    return {QStringLiteral("Name:  ") + rechnername,
            QStringLiteral("Total:  ") + QString::number(gesamt_bytes / MB) + QStringLiteral(" MB"),
            QStringLiteral("Avail:  ") + QString::number(frei_bytes / MB) + QStringLiteral(" MB")};
}

}  // namespace bw
