/*
 * Turns one booking into the values of the numbered serial-letter variables, joins the selected
 * ones into header and data lines, and writes those lines to the group's data file.
 * Serienvariable_Wert dispatches by number range. The sources are the apartment record, the guest
 * address, the booking status, the season rows of the chosen year, and the guest mask's texts,
 * which it looks up by control name through the source's callback. Zeile_bauen walks a group's
 * selection and asks a callback for each slot, so a header and a data line of the same group list
 * the same slots in the same order. Seriendatei is used as oeffnen, then any number of schreiben
 * calls, then abschliessen, which reports the outcome once.
 */
#include "selection/serienbrief.h"

#include <array>

#include <QFileInfo>

#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "records/kurztext.h"
#include "text/anreden.h"
#include "text/datum.h"
#include "text/textdatei.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Variables 44..89 and 146..156: the guest mask's controls, in slot order.
const std::array<const char16_t*, 46> maske_44 = {
    u"Edit_K_FreeFeld_1",     u"Edit_K_FreeFeld_2",
    u"Edit_K_Vorn_2",         u"Edit_K_Name_2",
    u"Edit_K_An_Reise",       u"Edit_K_Ab_Reise",
    u"Label_Anz_Naechte",     nullptr /* 51 status */,
    u"Edit_K_Statusdatum",    u"Label_K_Buchung_akt_Nr",
    u"Edit_ReNr_Gast",        u"Edit_ReNr_Datum_Gast",
    u"Edit_AnmeldeNr",        u"Edit_Kurzbemerkung",
    u"Edit_K_GebDatum",       u"Ed_AnzKurbGr_A_Erw",
    u"Ed_AnzKurbGr_B_Kind",   u"Ed_AnzKurbGr_C_Erm",
    u"Ed_AnzKurbGr_D",        u"Ed_AnzKurbGr_E",
    u"Ed_AnzKurbGr_F",        u"Ed_AnzKurbGr_G",
    u"Edit_Anz_frei_Kurb",    u"Edit_Anz_Baby",
    u"Edit_Anz_Kind",         u"Edit_Anz_Tagung",
    u"Edit_Anz_Jahreskarte",  u"Edit_Anz_Sonstige",
    u"Edit_K_Rabatt_Vorg",    u"Edit_K_Teilmiete",
    u"Edit_K_Diff_1te_Nacht", u"Edit_K_Summe_Miete",
    u"Edit_K_tats_Rabatt",    u"Edit_K_GesMiete_incl_Rabatt",
    u"Edit_K_Nebenkosten",    u"Edit_K_Kurtaxe",
    u"Edit_K_Gesamtkosten",   u"Edit_K_1_Anz_Miete",
    u"Edit_K_Ziel_1_Anz",     u"Edit_K_OK_1_Anz",
    u"Edit_K_2_Anz_Miete",    u"Edit_K_Ziel_2_Anz",
    u"Edit_K_OK_2_Anz",       u"Edit_K_Rest_Miete",
    u"Edit_K_Ziel_Rest",      u"Edit_K_OK_Rest",
};

// Index nr - 146: 146 reads Label_MwStSatz_Miete and 156 reads Label_Netto_Summe.
const std::array<const char16_t*, 11> maske_146 = {
    u"Label_MwStSatz_Miete",  u"Label_Brutto_Miete",    u"Label_MwSt_Miete",    u"Label_Netto_Miete",
    u"Label_MwStSatz_Zuschl", u"Label_Brutto_Zuschlag", u"Label_MwSt_Zuschlag", u"Label_Netto_Zuschlag",
    u"Label_Brutto_Summe",    u"Label_MwSt_Summe",      u"Label_Netto_Summe",
};

// Without a mask callback every mask-based variable comes out empty.
QString Maske(const Serienquelle& q, const QString& name) { return q.maske ? q.maske(name) : QString(); }
QString Maske(const Serienquelle& q, const char16_t* name) { return Maske(q, QString::fromUtf16(name)); }

// Apartment variables 1..31. Values 1..8 come from f.Fewo and 9 from f.ReNr_Vorg; 10..19 read the
// Firma address at index nr - 10, and 20..31 read the Eigentuemer address at index nr - 20.
QString Fewo_Wert(int nr, const Haus_Fewo_DatenRec_Typ& f) {
    // Maps an address index to one field; every index above 10 falls to the default, so owner
    // index 11 (nr 31) gives IBAN.
    const auto person = [](const AnschriftenRec_Fewo_Typ& p, int i) -> QString {
        switch (i) {
            case 0:
                return Anrede_Text(p.Anrede);
            case 1:
                return Titel_Text(p.Titel);
            case 2:
                return p.Vorname.text();
            case 3:
                return p.Name.text();
            case 4:
                return p.Strasse.text();
            case 5:
                return p.Nr.text();
            case 6:
                return p.PLZ.text();
            case 7:
                return p.Ort.text();
            case 8:
                return p.Telefon.text();
            case 9:
                return p.Mail.text();
            case 10:
                return p.SteuerNr.text();
            default:
                return p.IBAN.text();
        }
    };
    switch (nr) {
        case 1:
            return f.Fewo.HausName.text();
        case 2:
            return f.Fewo.FewoName.text();
        case 3:
            return f.Fewo.Strasse.text();
        case 4:
            return f.Fewo.Nr.text();
        case 5:
            return f.Fewo.PLZ.text();
        case 6:
            return f.Fewo.Ort.text();
        case 7:
            return f.Fewo.Objekt_Nr.text();
        case 8:
            return f.Fewo.Bemerkung.text();
        case 9:
            return f.ReNr_Vorg.Vorg_Name.text();
        default:
            break;
    }
    // Example: nr 13 gives index 3, the company's Name; nr 20 gives index 0, the owner's Anrede.
    if (nr <= 19) return person(f.Firma, nr - 10);
    return person(f.Eigentuemer, nr - 20);
}

// Guest variables 32..43 from the booking guest's address; nr 43 reaches the default and gives the
// Mail_unerw flag as the text True or False.
QString Gast_Wert(int nr, const KundenDaten_Typ& g) {
    const AnschriftenRec_Gast_Typ& a = g.Adr;
    switch (nr) {
        case 32:
            return Anrede_Text(a.Anrede);
        case 33:
            return Titel_Text(a.Titel);
        case 34:
            return BriefAnrede_Text(a.BriefAnrede);
        case 35:
            return a.Vorname.text();
        case 36:
            return a.Name.text();
        case 37:
            return a.Strasse.text();
        case 38:
            return a.Nr.text();
        case 39:
            return a.PLZ.text();
        case 40:
            return a.Ort.text();
        case 41:
            return a.Telefon.text();
        case 42:
            return a.Mail.text();
        default:
            return a.Mail_unerw ? u"True"_s : u"False"_s;
    }
}

// Variables 106..145: name, from, to, first-night surcharge and price of season row 1..8.
QString Saison_Wert(int nr, const Haus_Fewo_DatenRec_Typ& f, int jahr) {
    // Five variables per season row: nr 118 gives row 12 / 5 = 2 and part 12 % 5 = 2, the Bis date
    // of the third row; nr 145 gives row 7, part 4, the Preis of the eighth row.
    const int zeile = (nr - 106) / 5;
    const int teil = (nr - 106) % 5;
    for (const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& j : f.PreisGruppe.JahrArray) {
        // Only the price group whose Jahr equals the requested year is used; a year of 0 or below,
        // or one missing from JahrArray, leaves every season variable empty.
        if (jahr <= 0 || j.Jahr != jahr) continue;
        const PGr_Zeile_Typ& p = j.PGr[zeile];
        const auto betrag = [&p](double wert) {
            // A row with neither dates nor a positive amount shows an empty amount instead of a
            // formatted zero; a row with dates shows the amount even when it is 0.
            return p.Vom == 0 && p.Bis == 0 && !(wert > 0) ? QString() : Betrag_Text(wert);
        };
        switch (teil) {
            case 0:
                return p.Zeitraum.text();
            case 1:
                return Datum_oder_leer(p.Vom);
            case 2:
                return Datum_oder_leer(p.Bis);
            case 3:
                return betrag(p.Delta);
            default:
                return betrag(p.Preis);
        }
    }
    return {};
}

// Shared by header and data lines: the callback gives the text of slot v (1..165) and is asked
// only for slots ticked in the group's Var array.
QString Zeile_bauen(const Seriendateien_Vorg_Rec_Typ& s, int g, bool mit_sequenzen,
                    const std::function<QString(int)>& teil) {
    // Group numbers outside 1..16 are clamped, so 0 uses group 1 and 17 uses group 16.
    const Seriendat_Gruppe_Typ& gruppe = s.SerVar.Gr[std::clamp(g, 1, Anzahl_Seriengruppen) - 1];
    QStringList teile;
    for (int v = 1; v <= Anzahl_Serienvariablen; ++v) {
        if (!gruppe.Var[v - 1]) continue;
        QString wert = teil(v);
        // Only the first field is padded: values "", "" and "X" with separator ";" give the line "
        // ;;X".
        if (teile.isEmpty() && wert.isEmpty()) wert = u" "_s;
        teile.append(wert);
    }
    // With no slot selected the middle is empty, and with sequences the line is just the start and
    // end sequence.
    const QString mitte = teile.join(s.ZeileOrga.TF_Felder.text());
    if (!mit_sequenzen) return mitte;
    return s.ZeileOrga.TZeichen_Anf.text() + mitte + s.ZeileOrga.TZeichen_Ende.text();
}

}  // namespace

// Dispatches by range: 1..31 apartment, 32..43 guest, 51 booking status, 44..89 mask controls,
// 90..105 the mask's season labels, 106..145 season rows of the price group, 146..156 further mask
// labels; any other number gives an empty text.
QString Serienvariable_Wert(int nr, const Serienquelle& q) {
    if (nr < 1 || nr > 156) return {};
    if (nr <= 31) return q.fewo ? Fewo_Wert(nr, *q.fewo) : QString();
    if (nr <= 43) return q.gast ? Gast_Wert(nr, *q.gast) : QString();
    // Slot 51 has no control name in maske_44 and is answered here before the table lookup; a
    // booking number outside 1..30 gives an empty status.
    if (nr == 51) {
        if (!q.gast || q.buchung < 1 || q.buchung > 30) return {};
        return Status_Name(Buchung(*q.gast, q.buchung).BStatus);
    }
    // Index nr - 44 runs 0..45 over the 46 entries; nr 44 reads Edit_K_FreeFeld_1.
    if (nr <= 89) return Maske(q, maske_44[static_cast<std::size_t>(nr - 44)]);
    if (nr <= 105) {
        static const std::array<const char16_t*, 4> teile = {u"Label_Saison_", u"Label_Naechte_",
                                                             u"Label_E_Preis_", u"Label_Preis_"};
        // Four labels per row, rows A..D: nr 97 gives row 7 / 4 = 1, letter B, and part 7 % 4 = 3,
        // so the control Label_Preis_B.
        const QChar zeile = QChar(u'A' + (nr - 90) / 4);
        return Maske(q, QString::fromUtf16(teile[static_cast<std::size_t>((nr - 90) % 4)]) + zeile);
    }
    if (nr <= 145) return q.fewo ? Saison_Wert(nr, *q.fewo, q.jahr) : QString();
    // Reached only for 146..156, so the index stays within 0..10.
    return Maske(q, maske_146[static_cast<std::size_t>(nr - 146)]);
}

// Without a '#' the typed text is returned unchanged; with one, everything before the first '#' is
// dropped and only what follows it counts.
QString Geschriebenes_Trennzeichen(const QString& getippt, bool* ok) {
    // ok is set to true up front and cleared only for a rejected number; a null pointer skips
    // both.
    if (ok) *ok = true;
    const qsizetype raute = getippt.indexOf(u'#');
    if (raute < 0) return getippt;
    QStringView zahl = QStringView(getippt).mid(raute + 1);
    const bool gelesen = Nur_Ziffern(zahl);
    // Leading zeros do not count towards the three digits.
    while (zahl.size() > 1 && zahl.front() == u'0') zahl = zahl.mid(1);
    // Example: "#059" strips to "59" and gives 59; "#0000" keeps its last zero and gives 0;
    // "#1000" has four digits and gives -1, as does any rest that Nur_Ziffern rejects.
    const int code = gelesen && zahl.size() <= 3 ? zahl.toInt() : -1;
    // A rejected number yields an empty text, so a caller that ignores ok writes no separator at
    // all.
    if (code < 0 || code > 255) {
        if (ok) *ok = false;
        return {};
    }
    // The code is a byte of the data file's code page: 150 is the dash that file holds.
    const char byte = static_cast<char>(code);
    return Windows1252_dekodieren(&byte, 1);
}

// Zero and negative indices give group 1, and 17 or more give group 16.
int Seriengruppe(int box_index) { return std::clamp(box_index, 1, Anzahl_Seriengruppen); }

QString Serien_Kopfzeile(const Seriendateien_Vorg_Rec_Typ& s, int g, bool mit_sequenzen) {
    // The header takes the variable names of the selected slots, so its fields match the data
    // lines Serien_Datenzeile builds for the same group.
    return Zeile_bauen(s, g, mit_sequenzen, [&s](int v) { return s.SerVar.VarName[v - 1].text(); });
}

QString Serien_Datenzeile(const Seriendateien_Vorg_Rec_Typ& s, int g, const Serienquelle& q,
                          bool mit_sequenzen) {
    // Each selected slot v is filled by Serienvariable_Wert from the same source q.
    return Zeile_bauen(s, g, mit_sequenzen, [&q](int v) { return Serienvariable_Wert(v, q); });
}

QString Serien_Verzeichnis(const Seriendateien_Vorg_Rec_Typ& s) {
    QString pfad = s.Datei.Pfad.text();
    if (pfad.endsWith(u'\\')) pfad.chop(1);
    return pfad + u'\\';
}

QString Serien_Dateiname(const Seriendateien_Vorg_Rec_Typ& s, int g) {
    // The name comes from the D array of the file settings at index g - 1, after clamping g to
    // 1..16.
    return s.Datei.D[std::clamp(g, 1, Anzahl_Seriengruppen) - 1].text();
}

// With separator ";": "a;b;" gives a and b, ";a" gives an empty field and a, "a;;b" gives a, an
// empty field and b, and an empty line gives no fields; an empty separator returns the whole line
// as one field.
QStringList Listenzeile_zerlegen(const QString& zeile, const QString& trenner) {
    if (trenner.isEmpty()) return {zeile};
    QStringList felder;
    qsizetype von = 0;
    while (true) {
        const qsizetype bei = zeile.indexOf(trenner, von);
        if (bei < 0) {
            if (von < zeile.size()) felder.append(zeile.mid(von));
            return felder;
        }
        felder.append(zeile.mid(von, bei - von));
        // The search resumes after the whole separator, so occurrences do not overlap: "a;;;b"
        // split at ";;" gives a and ";b".
        von = bei + trenner.size();
    }
}

QString Kopfzeile_bestimmen(const QString& feld, const QString& aktuell, bool permanent,
                            const QString& gruppenname) {
    // A field equal to the current generated heading with the box unticked gives "Ausgabe: " plus
    // the group name, so the heading follows a group change; any edit, or the ticked box, keeps
    // the field's text.
    if (feld == aktuell && !permanent) return u"Ausgabe: "_s + gruppenname;
    return feld;
}

// The lines come back in display order; the empty strings are the blank lines between sections.
QStringList Serienbrief_Hilfetext() {
    return {
        u"Listen, Statistiken und Datenausgaben"_s,
        QString(),
        u"Dieser Abschnitt gibt Buchungen aus: als Datendatei für Serienbriefe und Tabellenkalkulationen,"_s,
        u"als Liste am Bildschirm mit Druck, als Statistik oder als Adressen für Etiketten und Briefe."_s,
        QString(),
        u"1. Ausgabeziel wählen"_s,
        u"   Datei: Jede Buchung wird eine Zeile der Datendatei (Windows-Zeichensatz, Zeilenende CR LF)."_s,
        u"   Die erste Zeile enthält die Namen der gewählten Variablen. \"ausgeben\" legt die Datei neu an"_s,
        u"   (eine vorhandene Datei wird nur nach Rückfrage überschrieben), \"anhängen\" schreibt weitere"_s,
        u"   Zeilen ans Ende - aber nur, wenn die Kopfzeile der Datei zur aktuellen Auswahl passt."_s,
        u"   Listen- und Statistikausgaben: die Buchungen erscheinen als Tabelle, die gedruckt werden kann;"_s,
        u"   von dort aus wird auch die Statistik des Laufs geöffnet."_s,
        u"   nur Statistikausgabe: Summen, Umsatzsteuer, Vermieterservice und Fremdenverkehrsbeitrag."_s,
        u"   Adressen: Etiketten (mehrere Adressen je Blatt) oder Briefanschriften (eine je Blatt)."_s,
        QString(),
        u"2. Datengrundmenge wählen"_s,
        u"   aktueller Datensatz: nur die Buchung, die in den Kundendaten gezeigt wird."_s,
        u"   alle Datensätze: alle Buchungen, die die Filtervorgaben erfüllen (Ferienwohnung, Zeitraum,"_s,
        u"   Buchungsstatus, Wertefilter und Suchformel); der Filter öffnet sich vor dem Lauf."_s,
        QString(),
        u"3. Variablen wählen"_s,
        u"   In der Vorgabenliste stehen 16 Gruppen, z. B. \"Rechnungsdaten\" oder"_s,
        u"   \"Umsatzsteuer-Anmeldung\". Ein Haken nimmt eine Variable in die Ausgabe auf (rot = gewählt)."_s,
        u"   Geänderte Haken werden mit der nächsten Ausgabe in der Gruppe gespeichert; wer die Gruppe"_s,
        u"   ohne Ausgabe wechselt, verwirft die Änderungen. Die Saisonzeiten stammen aus dem Jahr, das"_s,
        u"   unter \"Akt. Jahr:\" steht (das Preisjahr der zuletzt gezeigten Ferienwohnung)."_s,
        QString(),
        u"4. Trennzeichen (nur für Dateien)"_s,
        u"   Start- und Endsequenz umschließen jede Zeile, der Feldertrenner steht zwischen den Werten."_s,
        u"   Ein Zeichen kann auch als Nummer eingegeben werden: #9 ist der Tabulator, #59 das Semikolon."_s,
        u"   Rechts daneben steht, was tatsächlich geschrieben wird."_s,
        QString(),
        u"Die Dateien liegen im Verzeichnis der Seriendateien (Vorgaben, Pfadgruppe); jede Gruppe hat"_s,
        u"ihren eigenen Dateinamen. Ist eine Datei gerade in einem anderen Programm geöffnet, kann sie"_s,
        u"nicht geschrieben werden: schließen Sie sie dort und wiederholen Sie die Ausgabe."_s,
    };
}

namespace {

// Directory and name as the messages have always shown them, then where this host keeps the file.
QString Meldungspfad(const QString& verzeichnis, const QString& name) {
    // A directory that is empty or ends in either slash is joined to the name directly; otherwise
    // a backslash is inserted for the host lookup only, and the shown part stays verzeichnis +
    // name as given.
    const bool getrennt = verzeichnis.isEmpty() || verzeichnis.endsWith(u'\\') || verzeichnis.endsWith(u'/');
    return verzeichnis + name + Hostpfad_Zusatz(getrennt ? verzeichnis + name : verzeichnis + u'\\' + name);
}

}  // namespace

QString Datenzeilen_Text(qint64 zeilen, bool angehaengt) {
    // Singular only for exactly 1: 0 gives "0 Datenzeilen", 12 gives "12 Datenzeilen".
    const QString anzahl = zeilen == 1 ? u"1 Datenzeile"_s : QString::number(zeilen) + u" Datenzeilen"_s;
    return angehaengt ? anzahl + u" angehängt."_s : u"Kopfzeile und "_s + anzahl + u" geschrieben."_s;
}

Seriendatei::Seriendatei() = default;
Seriendatei::~Seriendatei() = default;

bool Seriendatei::oeffnen(const QString& verzeichnis, const QString& name, Speicherart art,
                          const QString& kopfzeile) {
    // Every field is reset first, so reasons, buffered lines or counts from an earlier open of
    // this object do not reach this run's message.
    verzeichnis_ = verzeichnis;
    name_ = name;
    art_ = art;
    ok_ = false;
    ersatz_ = false;
    puffer_.clear();
    grund_.clear();
    stand_.clear();
    zeilen_ = 0;
    datei_ = std::make_unique<Textdatei>();
    const QString pfad = Textdatei::Pfad(verzeichnis, name);
    const QString host = Host_Pfad(pfad);
    // A size of 0 or more counts as present, so an empty file is present too.
    const bool vorhanden = Textdatei::Dateigroesse(verzeichnis, name) >= 0;
    // A FIFO, a device or a directory under the name is neither read nor replaced.
    const QFileInfo info(host);
    // A dangling link is also something under the name and must pass the check; a refusal leaves
    // its reason in grund_ for abschliessen.
    if ((info.exists() || info.isSymLink()) && !Regulaere_Datei(host, &grund_)) return false;

    if (art == Speicherart::File_neu) {
        // Answering No returns false with grund_ empty, which abschliessen reports with its
        // general not-written text.
        if (vorhanden && !Ja_Nein_Frage(Pfad_fuer_Meldung(pfad), u"Die obige (alte) Datei existiert."_s,
                                        u"Soll diese überschrieben werden (Normalfall)?"_s))
            return false;
        return neu_anlegen(kopfzeile, vorhanden);
    }

    QString erste;
    bool gelesen = false;
    if (vorhanden) {
        Textdatei lesen;
        // A file that is there but cannot be read is not taken for a missing one and emptied.
        if (!lesen.lesen_oeffnen(host)) {
            grund_ = lesen.fehler();
            return false;
        }
        gelesen = lesen.Zeile_lesen(erste);
    }
    // A missing, unreadable first line or an empty one turns the append into a new file with the
    // header, after telling the user.
    if (!gelesen || erste.isEmpty()) {
        Info_Meldung(
            u"Die Datei   \""_s + name + u"\"   im Verzeichnis"_s,
            u"\""_s + verzeichnis + u"\""_s + Hostpfad_Zusatz(verzeichnis) + u"  ist nicht vorhanden!"_s,
            u"Eine leere Datei wurde eröffnet!"_s);
        return neu_anlegen(kopfzeile, vorhanden);
    }
    // The file's first line must equal the group's header exactly, so new data lines fit the
    // existing columns; on a mismatch nothing is written and grund_ stays empty.
    if (erste != kopfzeile) {
        Warn_Meldung(Meldungspfad(verzeichnis, name),
                     u"Der zu speichernde Datensatz passt typmäßig nicht zur aktuellen Datei!"_s,
                     u"Mögliche Ursachen:\rGeänderte Variablenauswahl oder falsche Datei."_s);
        return false;
    }
    // ersatz_ stays false on this path, so a later failure cuts the append back instead of keeping
    // the old file.
    ok_ = datei_->anhaengen_oeffnen(verzeichnis, name);
    if (!ok_) Fehlschlag();
    return ok_;
}

// A new file is written beside the old one and takes its place only when it is complete.
bool Seriendatei::neu_anlegen(const QString& kopfzeile, bool vorhanden) {
    // The header goes in as the first line at once and is not counted in zeilen_; ersatz_ and
    // vorhanden_ decide what Fehlschlag reports as left of the file.
    ersatz_ = true;
    vorhanden_ = vorhanden;
    ok_ = datei_->ersetzen(verzeichnis_, name_) && datei_->Zeile_schreiben(kopfzeile);
    if (!ok_) Fehlschlag();
    return ok_;
}

// After a failed open or write: the system's reason, and the file as it was before the run.
void Seriendatei::Fehlschlag() {
    ok_ = false;
    grund_ = datei_->fehler();
    // A replacement touches the old file only on completion, so only whether one existed matters;
    // an append has its added lines taken back.
    if (ersatz_) {
        stand_ =
            vorhanden_ ? u"Die vorhandene Datei ist unverändert."_s : u"Es wurde keine Datei angelegt."_s;
    } else if (datei_->Anhang_zuruecknehmen()) {
        stand_ = u"Die Datei ist unverändert, es wurde keine Zeile angehängt."_s;
    } else {
        grund_ = datei_->fehler();  // now with what the file holds beyond its old end
    }
    // Without the file object, schreiben refuses and abschliessen skips the close for the rest of
    // the run.
    datei_.reset();
}

// Lines go out in blocks: one write per block instead of one per booking.
bool Seriendatei::schreiben(const QString& zeile) {
    // After a failure ok_ is false and datei_ gone, so later lines are dropped and false is
    // returned.
    if (!ok_ || !datei_) return false;
    puffer_.append(zeile);
    // A line counts when it is buffered, before it reaches the file; true only means it was
    // accepted.
    ++zeilen_;
    // Every 4096 buffered lines go out in one write; the remainder waits for abschliessen.
    if (puffer_.size() >= 4096) return schreiben_puffer();
    return true;
}

bool Seriendatei::schreiben_puffer() {
    // With nothing buffered, the current state is returned without touching the file.
    if (!ok_ || puffer_.isEmpty()) return ok_;
    ok_ = datei_->Zeilen_schreiben(puffer_);
    // The buffer is emptied even when the write failed, so those lines are not retried.
    puffer_.clear();
    if (!ok_) Fehlschlag();
    return ok_;
}

bool Seriendatei::abschliessen() {
    // The last partial block must go out before the close; a failure there has already run
    // Fehlschlag.
    schreiben_puffer();
    // A failed close is handled like a failed write and brings the system's reason into the
    // message.
    if (ok_ && datei_ && datei_->offen() && !datei_->schliessen()) Fehlschlag();
    datei_.reset();
    // The title follows the requested kind in art_ and the count line follows ersatz_, so an
    // append that started a new file gets the append title with the header-and-lines text.
    if (ok_) {
        Info_Meldung(art_ == Speicherart::File_AppEnd ? u"Die Daten wurden angehängt!"_s
                                                      : u"Die Datendatei wurde erstellt!"_s,
                     Meldungspfad(verzeichnis_, name_), Datenzeilen_Text(zeilen_, !ersatz_));
    } else if (!grund_.isEmpty()) {
        Warn_Meldung(Meldungspfad(verzeichnis_, name_), u"Die obige Datendatei wurde nicht geschrieben!"_s,
                     stand_.isEmpty() ? grund_ : grund_ + u"\r\r\n"_s + stand_);
    } else {
        // No reason from the system: the output was refused or cancelled before writing.
        Warn_Meldung(
            Meldungspfad(verzeichnis_, name_), u"Die obige Datendatei wurde nicht geschrieben!"_s,
            u"Falls die Ausgabefunktion nicht abgebrochen wurde, wird vermutlich die Datendatei noch "
            u"verwendet!\r\n( z.B. von einer Tabellenkalkulation bzw. Serienbrief)"_s);
    }
    return ok_;
}

}  // namespace bw
