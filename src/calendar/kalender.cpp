/*
 * Computes the year calendar's contents without any widgets: where each day stands in a six-row,
 * seven-column month grid, each month's week-number column, the occupancy grid of one apartment,
 * the day and legend colours and texts, and the tenant panel texts. Belegung_aufbauen fills a
 * Belegungstage: it clears the grid, clips each matching stay to the year and hands every day to
 * Tag_markieren, which settles collisions with what earlier stays left in the cell. Tagesmarken
 * and the colour functions then read the finished cells. The grid functions rest on
 * Wochentag_Monatserster and Anzahl_Monattage_bestimmen.
 */
#include "calendar/kalender.h"

#include <algorithm>
#include <cmath>

#include "bookings/saisonberechnung.h"
#include "records/records.h"
#include "storage/listen.h"
#include "text/anreden.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

// ------------------------------------------------------------------ month grids

int Kalendertag(int monat, int jahr, int zeile, int spalte) {
    // c is the column of the month's first day, and the day number is the cell's running index
    // minus c. Example: with c = 2, row 1 column 2 gives 0 + 2 + 1 - 2 = 1, and row 1 column 0
    // gives -1, which is an empty cell.
    const int c = Wochentag_Monatserster(monat, jahr);
    if (c > 6) return 0;
    const int n = Anzahl_Monattage_bestimmen(monat, jahr);
    const int tag = 7 * (zeile - 1) + spalte + 1 - c;
    return tag >= 1 && tag <= n ? tag : 0;
}

Gitterposition Kalenderzelle(int monat, int jahr, int tag) {
    const int c = Wochentag_Monatserster(monat, jahr);
    // This is the inverse of Kalendertag. With c = 2, day 6 has index c + tag - 1 = 7, so it
    // stands in row 7 / 7 + 1 = 2 and column 7 % 7 = 0.
    return {(c + tag - 1) / 7 + 1, (c + tag - 1) % 7};
}

std::array<Wochenspalte, 12> Wochennummern(int jahr) {
    std::array<Wochenspalte, 12> aus;
    // p is the running week number across all twelve months; it stays 0, shown as "#", until the
    // year's first week begins.
    int p = 0;
    for (int m = 1; m <= 12; ++m) {
        const int c = Wochentag_Monatserster(m, jahr);
        const int n = Anzahl_Monattage_bestimmen(m, jahr);
        // January opens week 1 in its first row only when the 1st falls in columns 0..3. A later
        // month starts a new week in its first row only when it begins in column 0; otherwise that
        // row continues the previous month's last week.
        const int t = (m == 1 && p == 0) ? 3 : 0;
        if (c <= t) ++p;
        Wochenspalte& spalte = aus[static_cast<std::size_t>(m - 1)];
        spalte[0] = u"KW"_s;
        // r counts the cells still to fill, leading blanks included. A row is labelled only while
        // r > 0, and p grows only when days remain after the row. Example: January with c = 4 has
        // r = 35 and gets the rows "#", 1, 2, 3, 4 and an empty sixth row.
        int r = n + c;
        for (int zeile = 1; zeile <= 6; ++zeile) {
            if (r > 0) spalte[static_cast<std::size_t>(zeile)] = p == 0 ? u"#"_s : QString::number(p);
            if (r >= 8) ++p;
            r -= 7;
        }
    }
    return aus;
}

QString Wochentag_Kopf(int spalte) {
    static const QString koepfe[] = {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s, u"Sa"_s, u"So"_s};
    // Columns outside 0..6 get an empty head.
    return spalte >= 0 && spalte < 7 ? koepfe[spalte] : QString();
}

// ------------------------------------------------------------------ occupancy grid

void Belegungstage::leeren() {
    jahr_ = 0;
    // Tag_markieren writes only [1..12][1..31], so row 0 and column 0 keep their default cells.
    for (auto& monat : zellen_) monat.fill(Belegungszelle{});
}

void Belegungstage::Tag_markieren(int monat, int tag, int code, const Buchungsbezug& bezug) {
    if (monat < 1 || monat > 12 || tag < 1 || tag > 31) return;
    Belegungszelle& z = zellen_[monat][tag];
    const int alt = z.Tagesstatus;
    // A departure meeting an arrival, or the reverse, is a changeover and not a collision: the
    // newer code wins and its reference goes to Ref_2, so both bookings stay reachable. Example: a
    // cell holding 9 for booking A that receives 4 for B becomes 4 with Ref_1 = A and Ref_2 = B.
    const bool wechsel = (alt == 4 && code == 9) || (alt == 9 && code == 4);
    // A free cell (3), or one holding only a cancelled stay (2, 10, 11), takes the new code and
    // reference outright.
    if (alt == 3 || alt == 2 || alt == 10 || alt == 11 || wechsel) {
        z.Tagesstatus = static_cast<quint8>(code);
        (wechsel ? z.Ref_2 : z.Ref_1) = bezug;
    } else if (code != 2 && code != 10 && code != 11) {
        // Any other occupied cell turns into a double booking. A new cancellation code never
        // displaces a live booking; the branch above simply ignores it.
        z.Tagesstatus = 8;  // double booking
        z.Ref_2 = bezug;
    }
}

void Belegungstage::Belegung_aufbauen(qint32 fewo, int jahr, const std::vector<Belegung_Typ>& liste) {
    leeren();
    // For year or apartment 0 the result is the cleared grid with jahr_ = 0.
    if (jahr == 0 || fewo == 0) return;
    jahr_ = jahr;
    // j1 and d31 are the year's lower and upper bounds. The stay dates are compared with them as
    // truncated whole numbers.
    const qint64 j1 = static_cast<qint64>(Jahresgrenze(u'N', jahr));
    const qint64 d31 = static_cast<qint64>(Jahresgrenze(u'S', jahr));
    for (const Belegung_Typ& b : liste) {
        if (b.Fewo != fewo || b.Anreise == b.ABreise) continue;
        qint64 a = static_cast<qint64>(b.Anreise);
        qint64 e = static_cast<qint64>(b.ABreise);
        if (b.ABreise < b.Anreise) std::swap(a, e);

        // typ places the stay against the year: 1 lies inside it, 2 began before and ends within,
        // 3 begins within and ends after, and 4 spans the whole year. Stays wholly outside are
        // skipped. Only types 1 and 3 get an arrival mark and only types 1 and 2 a departure mark;
        // clipped ends are filled as ordinary days.
        int typ = 0;
        if (j1 <= a && e <= d31)
            typ = 1;
        else if (a < j1 && j1 <= e && e <= d31)
            typ = 2;
        else if (j1 <= a && a <= d31 && e > d31)
            typ = 3;
        else if (a < j1 && e > d31)
            typ = 4;
        else
            continue;
        // s and z are the first and last drawn day. For types 2 to 4 they are clipped to the
        // year's bounds.
        const Datumsteile s = Datum_zerlegen(static_cast<double>(typ == 1 || typ == 3 ? a : j1));
        const Datumsteile z = Datum_zerlegen(static_cast<double>(typ == 1 || typ == 2 ? e : d31));
        const Buchungsbezug bezug{b.RecNr_Akt, b.Gast__Key, b.Slot};
        const bool storniert = b.BStatus == 2;
        // Example: a live stay from 28.3 to 2.4 marks 28.3 with 4, the days 29.3 to 1.4 with the
        // booking's status, and 2.4 with 9. A cancelled stay uses 10 and 11 for its two ends
        // instead.
        for (int m = s.monat_zahl; m <= z.monat_zahl; ++m) {
            int erster = 1;
            if (m == s.monat_zahl && (typ == 1 || typ == 3)) {
                Tag_markieren(m, s.tag_zahl, storniert ? 10 : 4, bezug);
                erster = s.tag_zahl + 1;
            }
            int letzter = Anzahl_Monattage_bestimmen(m, jahr);
            if (m == z.monat_zahl && (typ == 1 || typ == 2)) {
                Tag_markieren(m, z.tag_zahl, storniert ? 11 : 9, bezug);
                letzter = z.tag_zahl - 1;
            }
            for (int t = erster; t <= letzter; ++t) Tag_markieren(m, t, b.BStatus, bezug);
        }
    }
}

// ------------------------------------------------------------------ colours

Farbe Kalender_Grundfarbe() { return {255, 251, 240}; }
Farbe Heute_Farbe() { return {0, 0, 255}; }

Farbe Saisonfarbe(int eintrag) {
    static const Farbe farben[] = {{255, 255, 0},   {0, 128, 0},     {166, 202, 240}, {128, 128, 0},
                                   {128, 0, 0},     {192, 220, 192}, {0, 255, 255},   {128, 0, 128},
                                   {255, 251, 240}, {0, 255, 0}};
    // Entries outside 1..10 fall back to the colour of status 8.
    if (eintrag >= 1 && eintrag <= 10) return farben[eintrag - 1];
    return Status_Farbe(8);
}

double Relative_Leuchtdichte(const Farbe& f) {
    const auto linear = [](quint8 wert) {
        const double c = wert / 255.0;
        // This undoes the sRGB transfer curve: small values are linear, and the rest follow the
        // 2.4 power. The weights on the next line are the standard luminance coefficients.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(f.rot) + 0.7152 * linear(f.gruen) + 0.0722 * linear(f.blau);
}

Farbe Tageszahl_Farbe(const Farbe& grund) {
    const double l = Relative_Leuchtdichte(grund);
    // White has luminance 1 and black 0, so these are the two contrast ratios. Example: blue (0,
    // 0, 255) has l = 0.0722, which gives 8.6 against white and 2.4 against black, so its day
    // numbers are white; on the cream base colour they are black.
    const double gegen_weiss = 1.05 / (l + 0.05);
    const double gegen_schwarz = (l + 0.05) / 0.05;
    return gegen_weiss > gegen_schwarz ? Farbe{255, 255, 255} : Farbe{0, 0, 0};
}

int Tagesmarken(const Belegungszelle& zelle) {
    switch (zelle.Tagesstatus) {
        case 4:
        case 9:
            // Status 4 or 9 with a set Ref_2 is the changeover that Tag_markieren records.
            if (zelle.Ref_2.RecNr != 0) return Anreise_Marke | Abreise_Marke;
            return zelle.Tagesstatus == 4 ? Anreise_Marke : Abreise_Marke;
        case 10:
            return Anreise_Marke;
        case 11:
            return Abreise_Marke;
        default:
            return Keine_Marke;
    }
}

// ------------------------------------------------------------------ legends

std::array<Legendenfeld, 10> Belegungslegende() {
    std::array<Legendenfeld, 10> aus;
    // Nine status codes in legend order; the tenth field is a white placeholder.
    const int codes[] = {3, 4, 9, 0, 1, 2, 5, 6, 7};
    for (int i = 0; i < 9; ++i)
        aus[static_cast<std::size_t>(i)] = {Status_Name(codes[i]), Status_Farbe(codes[i])};
    aus[9] = {u"- - - - -"_s, {255, 255, 255}};
    return aus;
}

std::array<Legendenfeld, 10> Saisonlegende(const Jahres_Saisonzeiten_Typ& karte) {
    std::array<Legendenfeld, 10> aus;
    for (int i = 1; i <= 10; ++i) {
        const Saison_PreisGr_Typ& slot = karte.Slot(i);
        // An unused slot and a used slot without a name get different dash placeholders. The field
        // colour is Saisonfarbe of the same index, so the legend matches the season cells.
        QString text = slot.imAktJahr ? (slot.Name.isEmpty() ? u"- - - -"_s : slot.Name) : u"- - - - - -"_s;
        aus[static_cast<std::size_t>(i - 1)] = {text, Saisonfarbe(i)};
    }
    return aus;
}

QString Ferienlegende_Name(const QString& name) {
    if (name.isEmpty()) return u"- - - - -"_s;
    if (name.size() > 17) return name.left(20) + u"..."_s;
    return name;
}

QString Ferienlegende_Ausgabe(int seite) {
    // Each page holds ten lines, so page 0 gives "Zeilen 1 - 10".
    const int f = 10 * seite;
    return u"Ausgabe: Zeilen "_s + QString::number(f + 1) + u" - "_s + QString::number(f + 10);
}

// ------------------------------------------------------------------ day clicks

std::optional<double> Geklickter_Tag(const QString& zelltext, int monat, int jahr) {
    if (!Nur_Ziffern(zelltext)) return std::nullopt;
    // The digits become the day as typed, and the month is padded to two digits. Example: "7" in
    // month 3 gives "7.03." followed by Jahr_vierstellig's year, read at 00:00.
    const QString text =
        zelltext + u'.' + QString::number(monat).rightJustified(2, u'0') + u'.' + Jahr_vierstellig(jahr);
    bool ok = false;
    const double datum = Datum_Zeit_lesen(text, u"00:00"_s, &ok);
    if (!ok) return std::nullopt;
    return datum;
}

QString Paneltext(const QString& t1, const QString& t2, const QString& t3) {
    QString aus = t1;
    if (!t2.isEmpty()) aus += u"\r\n"_s + t2;
    if (!t3.isEmpty()) aus += u"\r\n"_s + t3;
    return aus;
}

QString Mieter_Kurzinfo(const KundenDaten_Typ& gast, const QString& naechte, const QString& buchung_nr,
                        const QString& anreise, const QString& abreise) {
    // Joins two parts with the separator only when the first part is non-empty, and ends the line
    // with CR LF only when something was joined, so absent parts leave no blank line. Example: an
    // empty first part and "Dr." give "Dr." plus CR LF.
    const auto zeile = [](const QString& a, const QString& trenner, const QString& b) {
        const QString z = a + (a.isEmpty() ? QString() : trenner) + b;
        return z.isEmpty() ? z : z + u"\r\n"_s;
    };
    QString aus = zeile(Anrede_Text(gast.Adr.Anrede), u" "_s, Titel_Text(gast.Adr.Titel));
    aus += zeile(gast.Adr.Vorname.text(), u"  "_s, gast.Adr.Name.text());
    aus += zeile(gast.Adr.PLZ.text(), u" "_s, gast.Adr.Ort.text());
    aus += u"\nNächte: "_s + naechte + u",    "_s + u"Buchungsnr.: "_s + buchung_nr;
    bool ok = false;
    const int b = buchung_nr.toInt(&ok);
    // Only booking numbers 1..30 are looked up. Any other text, a non-number included, appends the
    // error text instead of a status.
    if (!ok || b < 1 || b > 30) {
        aus += u"Interner Fehler Get_Storno_Buchung"_s;
    } else if (Buchung(gast, b).BStatus == 1) {
        aus += u"  [Reserviert]"_s;
    } else if (Buchung(gast, b).BStatus == 2) {
        aus += u"  [Storniert]"_s;
    }
    aus += u"\r\n{ "_s + anreise + u" <=> "_s + abreise + u" }"_s;
    return aus;
}

QString Mieter_Trenner() { return u"\r\n"_s + QString(30, u'-') + u"\r\n"_s; }

Nachtzaehler Naechte_zaehlen(const QString& anfang, const QString& ende) {
    bool ok_1 = false, ok_2 = false;
    const double a = Datum_Zeit_lesen(anfang, u"12:00"_s, &ok_1);
    const double e = Datum_Zeit_lesen(ende, u"12:00"_s, &ok_2);
    // An empty field is no date (read alone, the time would count from 30.12.1899).
    if (!ok_1 || !ok_2 || anfang.trimmed().isEmpty() || ende.trimmed().isEmpty())
        return {u"?"_s, u"?"_s, u"?"_s};
    return {Tausenderpunkte(Naechte(a, e)), Wochentag_Name(a), Wochentag_Name(e)};
}

// The cast wraps the year: 0 stepped by -1 gives 65535, and 65535 stepped by +1 gives 0.
int Kalenderjahr_Schritt(int jahr, int schritt) { return static_cast<quint16>(jahr + schritt); }

}  // namespace bw
