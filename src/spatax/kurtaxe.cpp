/*
 * Rules behind the spa-tax tables and the stay calculator. One year record is turned into an
 * 11-column text grid. On OK the grid is checked cell by cell, then checked for a gapless chain of
 * sections through the year, and written back only when both checks pass. A stay is split into
 * parts by the valid sections of all ten records, and each part is priced with the person counts.
 * AktJahrIndex is the shared state: Kurjahr_Nr reads it with a fallback to 1, the stepping
 * function and Kurrechner_oeffnen write it, and Kurtaxe_OK stores into the record it names.
 */
#include "spatax/kurtaxe.h"

#include <algorithm>
#include <cmath>

#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

bool Nur_Ziffern(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool Ist_Datumsspalte(int spalte) { return spalte == Kurspalte_Von || spalte == Kurspalte_Bis; }

// Whole number of a count text; 0 and not ok for other texts.
int Ganzzahl(const QString& text, bool* ok) {
    // The check and the conversion both work on a local copy, so whatever Is_Ganze_Zahl does to
    // its argument never reaches the caller's text.
    QString zahl = text;
    *ok = Is_Ganze_Zahl(zahl);
    return *ok ? Text_als_Ganzzahl(zahl) : 0;
}

// A section with two valid dates: its first and last day as day counts.
struct Gueltiger_Abschnitt {
    // Both numbers are 1-based, as Kurjahr and the Abschnitt_Nr - 1 lookup in Kurbeitrag_berechnen
    // expect.
    int jahr_nr;
    int abschnitt_nr;
    double von;
    double bis;
};

// Walks records 1..10 and, in each, sections 1..9, so the list is in year-then-section order;
// Kurbeitrag_berechnen depends on that order when several sections contain the same day. A section
// with an empty or unreadable date on either side is left out, and that is what makes a year count
// as having no table.
QList<Gueltiger_Abschnitt> Gueltige_Abschnitte(const Kurtaxe_Vorgabe_Array_Typ& tabelle) {
    QList<Gueltiger_Abschnitt> aus;
    for (int j = 1; j <= Kur_Jahre; ++j) {
        const Kurtaxe_Jahresdaten_Typ& jahr = Kurjahr(tabelle, j);
        for (int a = 1; a <= Kur_Abschnitte; ++a) {
            const Kurtaxe_Abschnitt_Typ& abschnitt = jahr.Abschnitt[a - 1];
            bool ok_von = false;
            bool ok_bis = false;
            const double von = Datum_als_Zahl(abschnitt.Datum_Von.text(), &ok_von);
            const double bis = Datum_als_Zahl(abschnitt.Datum_Bis.text(), &ok_bis);
            if (ok_von && ok_bis) aus.append({j, a, von, bis});
        }
    }
    return aus;
}

// "2027", "2026 und 2027", "2014 bis 2019", "2014 bis 2016 und 2019": runs of consecutive years.
QString Jahre_Text(QList<int> jahre) {
    // Sorting and dropping duplicates first makes the text independent of input order: {2019,
    // 2014, 2016, 2015} gives the run 2014..2016 and the single year 2019.
    std::sort(jahre.begin(), jahre.end());
    jahre.erase(std::unique(jahre.begin(), jahre.end()), jahre.end());
    QStringList teile;
    for (qsizetype i = 0; i < jahre.size();) {
        qsizetype j = i;
        while (j + 1 < jahre.size() && jahre[j + 1] == jahre[j] + 1) ++j;
        // Only runs of three or more years are shortened (j - i >= 2). Two neighbours stay
        // separate, so 2026, 2027 becomes "2026 und 2027".
        if (j - i >= 2)
            teile << u"%1 bis %2"_s.arg(jahre[i]).arg(jahre[j]);
        else
            for (qsizetype k = i; k <= j; ++k) teile << QString::number(jahre[k]);
        i = j + 1;
    }
    // An empty list gives an empty text and a single part is returned as it is. Otherwise all
    // parts but the last are joined with commas, and the last is added with "und".
    if (teile.size() <= 1) return teile.join(QString());
    const QString letzter = teile.takeLast();
    return teile.join(u", "_s) + u" und "_s + letzter;
}

// "Für das Jahr 2027 gibt es" / "Für die Jahre 2026 und 2027 gibt es".
QString Fuer_Jahre(const QList<int>& jahre) {
    return (jahre.size() == 1 ? u"Für das Jahr "_s : u"Für die Jahre "_s) + Jahre_Text(jahre);
}

}  // namespace

QStringList Kurgitter_Kopf() {
    // Four fixed titles plus seven letters give the 11 columns of Kurgitter_Spalten; the fourth
    // title is the narrow empty column.
    QStringList kopf{u"Nr."_s, u"von"_s, u"bis"_s, QString()};
    for (int g = 0; g < Kur_Gruppen; ++g) kopf << Kurgruppe_Buchstabe(g);
    return kopf;
}

// There is no range check; 0..6 gives "A".."G".
QString Kurgruppe_Buchstabe(int gruppe) { return QString(QChar(u'A' + gruppe)); }

// ------------------------------------------------------------------ year records

int Kurjahr_Nr(const Kurtaxe_Vorgabe_Array_Typ& tabelle) {
    const int nr = tabelle.AktJahrIndex;
    // Every access to the shown year goes through this, so a stored index of 0 or above 10 falls
    // back to record 1 instead of reaching outside Jahresdaten.
    return nr >= 1 && nr <= Kur_Jahre ? nr : 1;
}

Kurtaxe_Jahresdaten_Typ& Kurjahr(Kurtaxe_Vorgabe_Array_Typ& tabelle, int nr) {
    // std::clamp maps 0 or less to record 1 and 11 or more to record 10; the array itself is
    // 0-based, hence the - 1.
    return tabelle.Jahresdaten[std::clamp(nr, 1, Kur_Jahre) - 1];
}

const Kurtaxe_Jahresdaten_Typ& Kurjahr(const Kurtaxe_Vorgabe_Array_Typ& tabelle, int nr) {
    return tabelle.Jahresdaten[std::clamp(nr, 1, Kur_Jahre) - 1];
}

int Kurjahr_Schritt(int nr, int richtung) {
    // In C++ the % result takes the sign of the left side, so the remainder is shifted by
    // Kur_Jahre and taken again. For nr 1 and richtung -1: (0 - 1) % 10 = -1, (-1 + 10) % 10 = 9,
    // result 10. For nr 10 and richtung +1: 10 % 10 = 0, result 1.
    return ((nr - 1 + richtung) % Kur_Jahre + Kur_Jahre) % Kur_Jahre + 1;
}

void Kurjahr_Schritt(Kurtaxe_Vorgabe_Array_Typ& tabelle, int richtung) {
    // Starts from the checked index, so a damaged AktJahrIndex steps from record 1.
    tabelle.AktJahrIndex = static_cast<quint8>(Kurjahr_Schritt(Kurjahr_Nr(tabelle), richtung));
}

// ------------------------------------------------------------------ showing a year

QString Kurbeitrag_Zelltext(double beitrag, bool hat_startdatum) {
    // A zero rate shows as "0,00" only in a row with a start date, so unused rows stay blank
    // instead of filling with zeros.
    if (beitrag == 0.0) return hat_startdatum ? u"0,00"_s : QString();
    return Zahl_Text(2, 4, beitrag);
}

Kurtaxe_Gitter Kurtaxe_Gitter_fuellen(const Kurtaxe_Jahresdaten_Typ& jahr) {
    Kurtaxe_Gitter gitter;
    for (int r = 0; r < Kur_Abschnitte; ++r) {
        const Kurtaxe_Abschnitt_Typ& abschnitt = jahr.Abschnitt[r];
        // Column 3 (Kurspalte_Leer) is never written and stays empty.
        auto& zeile = gitter[static_cast<std::size_t>(r)];
        zeile[0] = QString::number(r + 1);
        zeile[Kurspalte_Von] = abschnitt.Datum_Von.text();
        zeile[Kurspalte_Bis] = abschnitt.Datum_Bis.text();
        // Only the stored first day decides this, so a row with just a last day shows its zero
        // rates blank.
        const bool hat_start = !abschnitt.Datum_Von.leer();
        for (int g = 0; g < Kur_Gruppen; ++g)
            zeile[static_cast<std::size_t>(Kurspalte_Beitrag + g)] =
                Kurbeitrag_Zelltext(abschnitt.Beitrag[g], hat_start);
    }
    return gitter;
}

Kur_Gruppentexte Kurtaxe_Gruppentexte(const Kurtaxe_Jahresdaten_Typ& jahr) {
    Kur_Gruppentexte texte;
    for (int g = 0; g < Kur_Gruppen; ++g) texte[static_cast<std::size_t>(g)] = jahr.GruppenInfo[g].text();
    return texte;
}

Kurzelle Kurgitter_Enter(Kurzelle von) {
    // Steps through every column, including the empty column 3. After column 10 it goes to the
    // next row's first-day column, and the modulo takes row 8 back to row 0.
    if (von.spalte + 1 < Kurgitter_Spalten) return {von.zeile, von.spalte + 1};
    return {(von.zeile + 1) % Kur_Abschnitte, Kurspalte_Von};
}

// ------------------------------------------------------------------ checking and storing

bool Kurjahr_Text_gueltig(const QString& jahr) { return jahr.size() == 4 && Nur_Ziffern(jahr); }

QList<Kurzelle> Kurtaxe_Zellen_pruefen(Kurtaxe_Gitter& gitter, const QString& jahr) {
    QList<Kurzelle> fehler;
    for (int r = 0; r < Kur_Abschnitte; ++r) {
        // Column 0 holds the row numbers and is never checked.
        for (int c = 1; c < Kurgitter_Spalten; ++c) {
            QString& zelle = gitter[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Empty cells pass here; whether enough rows are filled is left to
            // Kurtaxe_vollstaendig.
            if (zelle.isEmpty() || c == Kurspalte_Leer) continue;
            if (Ist_Datumsspalte(c)) {
                QString datum = zelle;
                // The day and month must also exist in the table's year (29.02. only in leap years).
                QString im_jahr = Is_Datum(datum) ? datum.left(6) + jahr : QString();
                // Is_Datum can rewrite the text it checks (Datum_bestaetigen relies on that), so
                // it only gets copies. The first six characters of the rewritten date, "dd.mm.",
                // are joined with the table's year, and that text must pass a second check and
                // come back unchanged.
                QString probe = im_jahr;
                // Only a date that checks out is written back into the grid, and that happens even
                // when other cells fail. Failing cells keep their typed text.
                if (!im_jahr.isEmpty() && Is_Datum(probe) && probe == im_jahr)
                    zelle = im_jahr;
                else
                    fehler.append({r, c});
            } else {
                // Rates from 1.000 on are shown with thousands points; they are read without them.
                QString zahl = Ohne_Punkte(zelle);
                // Only the point-free copy is checked; the cell keeps its points, and
                // Kurtaxe_Gitter_speichern strips them again.
                if (!Is_Reelle_Zahl_positiv(zahl)) fehler.append({r, c});
            }
        }
    }
    return fehler;
}

bool Kurtaxe_vollstaendig(const Kurtaxe_Gitter& gitter, int jahr) {
    struct Zeitraum {
        double von;
        bool von_ok;
        double bis;
        bool bis_ok;
    };
    // Zero-initialised, so a row with an empty date keeps its _ok flag false and can neither start
    // nor end the chain.
    std::array<Zeitraum, Kur_Abschnitte> zeilen{};
    for (int r = 0; r < Kur_Abschnitte; ++r) {
        const auto& z = gitter[static_cast<std::size_t>(r)];
        Zeitraum& zr = zeilen[static_cast<std::size_t>(r)];
        zr.von = z[Kurspalte_Von].isEmpty() ? 0.0 : Datum_als_Zahl(z[Kurspalte_Von], &zr.von_ok);
        zr.bis = z[Kurspalte_Bis].isEmpty() ? 0.0 : Datum_als_Zahl(z[Kurspalte_Bis], &zr.bis_ok);
        // One row ending before it starts fails the whole grid, wherever that row lies.
        if (zr.von_ok && zr.bis_ok && zr.bis < zr.von) return false;
    }

    const double ende = Jahresgrenze(u'S', jahr);
    double tag = Jahresgrenze(u'N', jahr);
    // A day count of 0 for the start of the year is taken as failure.
    if (tag == 0.0) return false;
    // Every step moves past the end of a row that starts on `tag`, so the walk ends.
    while (tag <= ende) {
        // Example: with rows 01.01.–31.05. and 01.06.–31.12., tag starts at 01.01. Row 0 ends
        // before the year end, so tag becomes 01.06., and row 1 ends on the year end. A row ending
        // 30.07. followed by one starting 01.08. leaves no row starting on 31.07., so the check
        // fails. When two rows start on the same day, the first in row order is used.
        const auto zeile = std::find_if(zeilen.begin(), zeilen.end(),
                                        [tag](const Zeitraum& z) { return z.von_ok && z.von == tag; });
        if (zeile == zeilen.end() || !zeile->bis_ok) return false;
        if (zeile->bis == ende) return true;
        tag = zeile->bis + 1;
    }
    // Reached when a row ends after the year end, so tag passes ende without any row ending
    // exactly on it.
    return false;
}

// Every row is written, blank ones included, so rows cleared in the grid are cleared in the record
// too.
void Kurtaxe_Gitter_speichern(Kurtaxe_Jahresdaten_Typ& satz, const QString& jahr,
                              const Kurtaxe_Gitter& gitter) {
    satz.Jahr.setzen(jahr);
    for (int r = 0; r < Kur_Abschnitte; ++r) {
        const auto& z = gitter[static_cast<std::size_t>(r)];
        Kurtaxe_Abschnitt_Typ& abschnitt = satz.Abschnitt[r];
        abschnitt.Datum_Von.setzen(z[Kurspalte_Von]);
        abschnitt.Datum_Bis.setzen(z[Kurspalte_Bis]);
        for (int g = 0; g < Kur_Gruppen; ++g) {
            const QString& text = z[static_cast<std::size_t>(Kurspalte_Beitrag + g)];
            // Thousands points are removed as in the check, and the value is rounded by
            // Real48_runden before it is stored.
            abschnitt.Beitrag[g] = Real48_runden(Text_als_Zahl(Ohne_Punkte(text)));
        }
    }
}

QString Meldung_Kurjahr_fehlt() {
    return u"Die Jahreseingabe ist für die Tabelle zwingend notwendig!\r\n\rBitte geben Sie zuerst das Jahr ein!"_s;
}

Kurtaxe_OK_Ergebnis Kurtaxe_OK(Kurtaxe_Vorgabe_Array_Typ& tabelle, const QString& jahr,
                               Kurtaxe_Gitter& gitter, const Kur_Gruppentexte& gruppen) {
    Kurtaxe_Jahresdaten_Typ& satz = Kurjahr(tabelle, Kurjahr_Nr(tabelle));
    // Group texts are saved before any check, so they are kept even when the table is rejected.
    for (int g = 0; g < Kur_Gruppen; ++g) satz.GruppenInfo[g].setzen(gruppen[static_cast<std::size_t>(g)]);

    Kurtaxe_OK_Ergebnis ergebnis;
    // The year is checked first because the cell check writes it into every date and the
    // completeness check needs it as a number.
    if (!Kurjahr_Text_gueltig(jahr)) {
        Warn_Meldung(Meldung_Kurjahr_fehlt());
        ergebnis.status = Kurtaxe_Pruefung::Jahr_fehlt;
        return ergebnis;
    }
    ergebnis.fehlerzellen = Kurtaxe_Zellen_pruefen(gitter, jahr);
    // No message here; the caller gets the failing cells in fehlerzellen.
    if (!ergebnis.fehlerzellen.isEmpty()) {
        ergebnis.status = Kurtaxe_Pruefung::Zellen_fehlerhaft;
        return ergebnis;
    }
    if (!Kurtaxe_vollstaendig(gitter, jahr.toInt())) {
        Info_Meldung(u"Die Tabelle ist Fehlerhaft!"_s,
                     u"Das aktuelle Beitragsjahr ist nicht vollständig aufgeteilt."_s,
                     u"Z.B. Ungültige Übergänge wie 30.07.2015 auf 01.08.2015"_s);
        ergebnis.status = Kurtaxe_Pruefung::Unvollstaendig;
        return ergebnis;
    }
    // Stores into the record chosen by AktJahrIndex at the top; status keeps its default
    // Gespeichert.
    Kurtaxe_Gitter_speichern(satz, jahr, gitter);
    return ergebnis;
}

// ------------------------------------------------------------------ spa tax of a stay

QString Meldung_Reisedaten_fehlen() { return u"Bitte erst Anreise- und Abreisedaten eingeben!"_s; }

Kurbeitrag_Ergebnis Kurbeitrag_berechnen(const Kurtaxe_Vorgabe_Array_Typ& tabelle, const QString& anreise,
                                         const QString& abreise, const Kur_Anzahlen& anzahlen) {
    Kurbeitrag_Ergebnis ergebnis;
    bool ok_an = false;
    bool ok_ab = false;
    // Any fractional part is dropped, so both dates compare as whole day counts against the
    // section bounds.
    const double an = std::trunc(Datum_als_Zahl(anreise, &ok_an));
    const double ab = std::trunc(Datum_als_Zahl(abreise, &ok_ab));
    ergebnis.daten_gueltig = ok_an && ok_ab;
    // Invalid dates still fall through to the pricing below, which then has no parts and yields
    // total 0 with its money text.
    if (!ergebnis.daten_gueltig) {
        Info_Meldung(Meldung_Reisedaten_fehlen());
    } else {
        const QList<Gueltiger_Abschnitt> abschnitte = Gueltige_Abschnitte(tabelle);
        double tag = an;
        // Each part starts at tag. The loop stops after Kur_Teile parts or at the first day no
        // section covers, and nights after that stay unpriced. An arrival on or after the
        // departure gives no parts.
        while (ergebnis.teile.size() < Kur_Teile && tag < ab) {
            const Gueltiger_Abschnitt* treffer = nullptr;
            double ende = ab;
            for (const Gueltiger_Abschnitt& a : abschnitte) {
                if (a.von > tag || tag > a.bis) continue;
                treffer = &a;  // the last matching section in year and section order
                // ende is the minimum over every matching section, not only the chosen one, so
                // where sections overlap a part never runs past the first boundary. Example:
                // arrival 28.12.2026, departure 03.01.2027, a 2026 section ending 31.12.2026 and a
                // 2027 section from 01.01.2027. The first part runs from 28.12. to ende
                // 01.01.2027, and the second from there to 03.01.2027.
                ende = std::min(ende, a.bis + 1);
            }
            if (!treffer) break;
            Kurbeitrag_Teilstrecke teil;
            teil.Jahr_Nr = treffer->jahr_nr;
            teil.Abschnitt_Nr = treffer->abschnitt_nr;
            teil.Naechte = Naechte(tag, ende);
            ergebnis.teile.append(teil);
            tag = ende;
        }
    }

    // Counts are read once; a group whose text is no whole number keeps Betrag 0 in every part.
    std::array<int, Kur_Gruppen> personen{};
    std::array<bool, Kur_Gruppen> gezaehlt{};
    for (int g = 0; g < Kur_Gruppen; ++g) {
        bool ok = false;
        personen[static_cast<std::size_t>(g)] = Ganzzahl(anzahlen[static_cast<std::size_t>(g)], &ok);
        gezaehlt[static_cast<std::size_t>(g)] = ok;
    }
    for (Kurbeitrag_Teilstrecke& teil : ergebnis.teile) {
        const Kurtaxe_Abschnitt_Typ& abschnitt =
            Kurjahr(tabelle, teil.Jahr_Nr).Abschnitt[teil.Abschnitt_Nr - 1];
        for (int g = 0; g < Kur_Gruppen; ++g) {
            const auto i = static_cast<std::size_t>(g);
            if (!gezaehlt[i]) continue;
            // For example, 2 persons at a rate of 2,50 for 3 nights give 15,00.
            teil.Betrag[i] = personen[i] * abschnitt.Beitrag[g] * static_cast<double>(teil.Naechte);
            teil.Summe += teil.Betrag[i];
        }
        ergebnis.gesamt += teil.Summe;
    }
    ergebnis.GesamtKurbeitragStr = Betrag_Text(ergebnis.gesamt);
    return ergebnis;
}

QStringList Kurbeitrag_Uebersicht_Kopf() {
    // Three fixed titles, seven group letters and "Summe" make 11 columns, matching the 11 widths
    // of the calculator's overview.
    QStringList kopf{u"SNr."_s, u"Jahr"_s, u"Nächte"_s};
    for (int g = 0; g < Kur_Gruppen; ++g) kopf << Kurgruppe_Buchstabe(g);
    kopf << u"Summe"_s;
    return kopf;
}

QStringList Kurbeitrag_Uebersichtszeile(const Kurtaxe_Vorgabe_Array_Typ& tabelle,
                                        const Kurbeitrag_Teilstrecke& teil) {
    // The year column shows the record's year text, not a year taken from the stay's dates.
    QStringList zeile{QString::number(teil.Abschnitt_Nr), Kurjahr(tabelle, teil.Jahr_Nr).Jahr.text(),
                      QString::number(teil.Naechte)};
    for (double betrag : teil.Betrag) zeile << Betrag_Text(betrag);
    zeile << Betrag_Text(teil.Summe);
    return zeile;
}

// ------------------------------------------------------------------ opening the calculator

Kurrechner_Start Kurrechner_oeffnen(Kurtaxe_Vorgabe_Array_Typ& tabelle, const QString& anreise,
                                    const QString& abreise, const QString& akt_kurtaxe,
                                    const Kur_Anzahlen& anzahlen) {
    Kurrechner_Start start;
    start.anreise = anreise;
    start.abreise = abreise;
    // Is_Datum works on the copies in start, which may come back rewritten. If either date fails,
    // both are replaced, by today and tomorrow, so the pair stays consistent.
    if (!Is_Datum(start.anreise) || !Is_Datum(start.abreise)) {
        const QDate heute = Heute();
        start.anreise = Datum_tt_mm_jjjj(Tageszahl(heute));
        start.abreise = Datum_tt_mm_jjjj(Tageszahl(heute.addDays(1)));
    }
    for (int g = 0; g < Kur_Gruppen; ++g) {
        const QString& text = anzahlen[static_cast<std::size_t>(g)];
        // This is stricter than Ganzzahl: only all-digit texts count, and anything else, an empty
        // text included, opens as 0.
        start.anzahl[static_cast<std::size_t>(g)] = Nur_Ziffern(text) ? Text_als_Ganzzahl(text) : 0;
    }
    start.gespeichert = akt_kurtaxe.isEmpty() ? u"0,00"_s : akt_kurtaxe;

    // Everything after "dd.mm." is taken as the year; this relies on the text having that form
    // after Is_Datum or Datum_tt_mm_jjjj.
    const QString jahr = start.anreise.mid(6);
    start.jahr_nr = 1;
    // Later records overwrite earlier matches, so the last record carrying the arrival year wins;
    // with no match, record 1 stays.
    for (int j = 1; j <= Kur_Jahre; ++j)
        if (Kurjahr(tabelle, j).Jahr.text() == jahr) start.jahr_nr = j;
    // Writing AktJahrIndex makes the following Kurjahr_Nr calls show this year.
    tabelle.AktJahrIndex = static_cast<quint8>(start.jahr_nr);
    return start;
}

int Kuranzahl_Schritt(const QString& text, int richtung) {
    bool ok = false;
    const int anzahl = Ganzzahl(text, &ok);
    if (!ok) return 0;
    // "0" with -1 stays 0, and "x" with +1 gives 0.
    return std::max(0, anzahl + richtung);
}

QString Kurgruppe_Zeile(const Kurtaxe_Jahresdaten_Typ& jahr, int gruppe) {
    return u'-' + Kurgruppe_Buchstabe(gruppe) + u"-     "_s + jahr.GruppenInfo[gruppe].text();
}

QString Kurgruppe_Ueberschrift(const Kurtaxe_Jahresdaten_Typ& jahr) {
    return u"Gruppeninformation ( "_s + jahr.Jahr.text() + u" ) "_s;
}

bool Kurjahr_vorhanden(const Kurtaxe_Vorgabe_Array_Typ& tabelle, int jahr) {
    const QString text = QString::number(jahr);
    const QList<Gueltiger_Abschnitt> abschnitte = Gueltige_Abschnitte(tabelle);
    // Only sections with both dates valid count, and the record's year text must equal the
    // number's text exactly, e.g. "2027".
    return std::any_of(abschnitte.begin(), abschnitte.end(), [&](const Gueltiger_Abschnitt& a) {
        return Kurjahr(tabelle, a.jahr_nr).Jahr.text() == text;
    });
}

QList<int> Kurjahre_ohne_Tabelle(const Kurtaxe_Vorgabe_Array_Typ& tabelle, const QString& anreise,
                                 const QString& abreise) {
    bool ok_an = false;
    bool ok_ab = false;
    const double an = std::trunc(Datum_als_Zahl(anreise, &ok_an));
    const double ab = std::trunc(Datum_als_Zahl(abreise, &ok_ab));
    QList<int> fehlen;
    if (!ok_an || !ok_ab) return fehlen;
    // Arrival and departure may come in either order; min and max make the range independent of
    // it.
    const double erste = std::min(an, ab);
    // The last night is the day before departure.
    const double letzte = std::max(erste, std::max(an, ab) - 1);
    // Example: arrival 30.12.2026 and departure 02.01.2027 give last night 01.01.2027, so 2026 and
    // 2027 are checked. Departure 01.01.2027 checks 2026 only, and a same-day stay checks the
    // arrival year.
    for (int jahr = Jahr_Zahl(erste); jahr <= Jahr_Zahl(letzte); ++jahr)
        if (!Kurjahr_vorhanden(tabelle, jahr)) fehlen << jahr;
    return fehlen;
}

QString Hinweis_Kurjahre_fehlen(const QList<int>& jahre) {
    if (jahre.isEmpty()) return {};
    return Fuer_Jahre(jahre) + u" gibt es keine Kurbeitragstabelle! Die Nächte "_s +
           (jahre.size() == 1 ? u"dieses Jahres"_s : u"dieser Jahre"_s) +
           u" werden mit 0,00 EUR berechnet."_s;
}

QString Frage_Kurjahre_fehlen(const QList<int>& jahre) {
    return Meldung_zusammensetzen(
        Fuer_Jahre(jahre) + u" gibt es keine Kurbeitragstabelle!"_s,
        u"Der Kurbeitragsrechner berechnet die Nächte "_s +
            (jahre.size() == 1 ? u"dieses Jahres"_s : u"dieser Jahre"_s) + u" mit 0,00 EUR."_s,
        u"Sollen die Kurbeiträge jetzt im Bereich \"VORGABEN\" eingetragen werden?"_s);
}

QString Programmstart_Hinweis_Kurjahr(const Kurtaxe_Vorgabe_Array_Typ& tabelle, int jahr) {
    // Only years that really have a table are listed; Jahre_Text sorts them and drops duplicates
    // from records sharing a year text.
    if (Kurjahr_vorhanden(tabelle, jahr)) return {};
    QList<int> vorhanden;
    for (int j = 1; j <= Kur_Jahre; ++j) {
        bool ok = false;
        const int wert = Kurjahr(tabelle, j).Jahr.text().toInt(&ok);
        if (ok && Kurjahr_vorhanden(tabelle, wert)) vorhanden << wert;
    }
    QString text =
        u"Kurbeiträge:   Für das aktuelle Jahr %1 ist noch keine Kurbeitragstabelle eingetragen"_s.arg(jahr);
    if (!vorhanden.isEmpty()) text += u" (vorhanden: "_s + Jahre_Text(vorhanden) + u')';
    return text +
           u". Bitte tragen Sie die Kurbeiträge für %1 im Bereich \"VORGABEN\" ein, sonst "
           u"berechnet der Kurbeitragsrechner 0,00 EUR!"_s.arg(jahr);
}

QString Kurbeitrag_Hilfetext(const Kurtaxe_Jahresdaten_Typ& jahr) {
    QString text =
        u"Kurbeitragsrechner\n"
        "\n"
        "Der Kurbeitrag (Gästebeitrag) wird pro Person und Nacht erhoben. Die Gemeinde legt die "
        "Beiträge für jedes Kalenderjahr fest, getrennt nach Zeitabschnitten (Saisonzeiten) und nach "
        "Beitragsgruppen A bis G.\n"
        "\n"
        "Die Tabellen für bis zu zehn Jahre werden unter \"Vorgaben\" im Feld \"Kurbeiträge - "
        "Gästebeiträge\" gepflegt. Dort ist auch festgelegt, welche Personengruppe zu welchem "
        "Buchstaben gehört:\n"
        "\n"_s;
    text += u"      Zuordnungen für das aktuelles Jahr : "_s + jahr.Jahr.text() + u"\n\n"_s;
    // The group lines are aligned with blanks, which only holds in the help window's fixed-pitch
    // font.
    for (int g = 0; g < Kur_Gruppen; ++g)
        text +=
            u"      Gruppe "_s + Kurgruppe_Buchstabe(g) + u"   =>   "_s + jahr.GruppenInfo[g].text() + u'\n';
    text +=
        u"\n"
        "Berechnung:\n"
        "\n"
        "Der Aufenthalt von der Anreise bis zur Abreise wird in Teilstrecken zerlegt, je eine für "
        "jeden Zeitabschnitt, in den die Nächte fallen; auch ein Jahreswechsel beginnt eine neue "
        "Teilstrecke. Für jede Teilstrecke gilt:\n"
        "\n"
        "      Betrag = Anzahl Personen x Beitrag der Gruppe x Nächte\n"
        "\n"
        "Die Übersicht zeigt jede Teilstrecke mit Abschnittsnummer (SNr.), Jahr, Nächten, den "
        "Beträgen der Gruppen A bis G und ihrer Summe. Der berechnete Kurbeitrag ist die Summe "
        "aller Teilstrecken.\n"
        "\n"
        "Nächte, die in keinem Abschnitt der Tabellen liegen (z. B. in einem Jahr ohne Tabelle), "
        "werden nicht berechnet; die Berechnung endet dann mit der letzten abgedeckten Nacht.\n"
        "\n"
        "Bedienung:\n"
        "\n"
        "Anreise und Abreise jeweils mit Enter bestätigen. Die Personenzahlen lassen sich eintippen "
        "oder mit den Pfeiltasten ändern; \"Neu berechnen!\" rechnet erneut. \"Close\" schließt den "
        "Rechner und übergibt den berechneten Kurbeitrag an die Gästemaske, wenn diese im "
        "Eingabemodus ist."_s;
    return text;
}

}  // namespace bw
