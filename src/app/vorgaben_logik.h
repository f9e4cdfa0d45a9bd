#pragma once

// Rules of the settings tab that need no widget: what each group shows of the settings
// record, how its fields are stored back, the file-set rules and the tab's texts.

#include <QString>
#include <QtGlobal>
#include <array>

#include "records/records.h"

namespace bw {

// ---------------------------------------------------------------- conversions

// Whole-number text reduced to the width of a Byte or a Word (modulo 256 / 65536);
// a text that is no number gives 0.
quint8 Byte_aus_Text(const QString& text);
quint16 Word_aus_Text(const QString& text);

// Shortest decimal text that Betrag_als_Zahl reads back as the value, with decimal comma and
// without thousands points: 7 -> "7", 12.5 -> "12,5", the stored 12,3 -> "12,3". A value that
// no text reads back to gets the shortest text of the double itself.
QString Satz_Text(double wert);

// ---------------------------------------------------------------- data files

// The four fields of the data-files group.
struct Dateisatz_Felder {
    QString Fewo_Pfad;
    QString Gast_Pfad;
    QString Fewo_Name;
    QString Gast_Name;
};

Dateisatz_Felder Dateisatz_zeigen(const System_File_Rec_Typ& s);

// A directory text with a trailing backslash.
QString Mit_Backslash(const QString& verzeichnis);

// Stores the fields into the file set in use (names cut to 30, directories to 182 characters,
// as typed). The apartment files always lie in the guest directory: when the two directory
// fields differ (each taken with a trailing backslash) the apartment directory becomes the
// guest directory. Then the file set in use is copied into stored set `AktIndex` (1..3).
void Dateisatz_speichern(System_File_Rec_Typ& s, const Dateisatz_Felder& felder);

// File-set button n (1..3): when all six texts of stored set n are non-empty, set n becomes
// the set in use (`AktIndex`), its three time stamps become `jetzt` and `felder` receives its
// directories and names; true then. A set with an empty text is ignored (false, nothing changed).
bool Dateisatz_waehlen(System_File_Rec_Typ& s, int n, double jetzt, Dateisatz_Felder& felder);

// "Aktuell gültiges Dateisystem: Nr. Verz. " and `AktIndex`.
QString Pfadsystem_Text(const System_File_Rec_Typ& s);
// Settings directory, "\", settings file name and ".bwkS7".
QString Vorgabendatei_Text(const System_File_Rec_Typ& s);
QString Hinweis_Fewo_Pfad();

// ---------------------------------------------------------------- report files

constexpr int Anzahl_Berichtsdateien = 16;

struct Berichtsdateien_Felder {
    QString Pfad;
    std::array<QString, Anzahl_Berichtsdateien> Namen;
};

Berichtsdateien_Felder Berichtsdateien_zeigen(const System_File_Rec_Typ& s);
void Berichtsdateien_speichern(System_File_Rec_Typ& s, const Berichtsdateien_Felder& felder);

// ---------------------------------------------------------------- payment plan

struct Zahlungsplan_Felder {
    QString AnZ1_Proz;
    QString AnZ2_Proz;
    QString AnZ1_Tage;
    QString AnZ2_Tage;
    QString RestZ_Tage;
};

Zahlungsplan_Felder Zahlungsplan_zeigen(const System_File_Rec_Typ& s);
void Zahlungsplan_speichern(System_File_Rec_Typ& s, const Zahlungsplan_Felder& felder);

// ---------------------------------------------------------------- free guest fields

struct Zusatzfelder_Felder {
    QString Name_1;
    QString Name_2;
    bool Zulassen_1 = false;
    bool Zulassen_2 = false;
};

Zusatzfelder_Felder Zusatzfelder_zeigen(const System_File_Rec_Typ& s);
void Zusatzfelder_speichern(System_File_Rec_Typ& s, const Zusatzfelder_Felder& felder);

// ---------------------------------------------------------------- rates

struct MwSt_Felder {
    QString Miete;
    QString Zuschlag;
};

MwSt_Felder MwSt_zeigen(const System_File_Rec_Typ& s);
void MwSt_speichern(System_File_Rec_Typ& s, const MwSt_Felder& felder);

struct VermService_Felder {
    QString Prozent;
    QString MwSt;
};

VermService_Felder VermService_zeigen(const System_File_Rec_Typ& s);
void VermService_speichern(System_File_Rec_Typ& s, const VermService_Felder& felder);

struct Fremdenverkehr_Felder {
    QString MindestGewinn;  // two decimals
    QString Vorteil;        // shortest text
    QString Beitrag;        // two decimals
};

Fremdenverkehr_Felder Fremdenverkehr_zeigen(const System_File_Rec_Typ& s);
void Fremdenverkehr_speichern(System_File_Rec_Typ& s, const Fremdenverkehr_Felder& felder);

QString RechnName_zeigen(const System_File_Rec_Typ& s);
void RechnName_speichern(System_File_Rec_Typ& s, const QString& text);

// ---------------------------------------------------------------- options and resets

// The printer and record-card check boxes, copied together.
void Optionen_speichern(System_File_Rec_Typ& s, bool drucker_laden, bool drucker_speichern, bool karteikarte);

// Every section of the printer record back at the printer's start state, the record valid.
void Druckereinstellungen_zuruecksetzen(Drucker_Datei_Rec_Typ& d);

QString Frage_Vorgaben_zuruecksetzen();
QString Frage_Druckereinstellungen_zuruecksetzen();

// ---------------------------------------------------------------- computer panel

struct Rechner_Texte {
    QString Name;
    QString Total;
    QString Avail;
};

// "Name:  " + name, "Total:  " / "Avail:  " + whole MB + " MB".
Rechner_Texte Rechner_Texte_bilden(const QString& rechnername, quint64 gesamt_bytes, quint64 frei_bytes);

}  // namespace bw
