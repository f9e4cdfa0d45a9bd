/*
 * Holds the printer-independent part of address printing: default settings, one list row built
 * from a guest record while empty parts are counted, the label lines the switches select from a
 * row, and where each label lies on which page. Adresszeile_bilden joins the three salutation
 * parts with AnrTitel_Trenner, and Etikettzeilen splits them again at that separator.
 * Etikettenplan numbers its labels with the same row numbers the printing code uses to index the
 * filtered list.
 */
#include "printing/adressen.h"

#include "printing/zeilendrucker.h"
#include "text/anreden.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

void Adressen_Standardwerte(Adr__MassAngaben_Rec_Typ& a) {
    // Clears the whole record first, so every field not named below stays zero.
    std::memset(&a, 0, sizeof(a));

    a.Strs.Absender.setzen(u"Absendername, Straße 123, Plz Ort"_s);
    a.Strs.KopfZeile.setzen(u"Einschreiben"_s);
    a.Strs.Statt_Strasse_plus_Nr.setzen(u"Zeile 5:   z. B. für Labelausgaben"_s);
    a.Strs.Statt_Plz_plus_Ort.setzen(u"Zeile 6:   z. B. für Labelausgaben"_s);

    a.Brief.R_L = 25.1;
    a.Brief.R_O = 45.1;

    a.Etik.R_L = 6.0;
    a.Etik.R_R = 1.05;
    a.Etik.R_O = 8.0;
    a.Etik.R_U = 10.4;
    a.Etik.Steg_Hor = 2.5;
    a.Etik.Steg_Vert = 1.0;
    a.Etik.Delta_X = 5.0;
    a.Etik.Delta_Y = 3.0;
    // The defaults give 3 × 8 = 24 labels per page, filled from the first.
    a.Etik.Anz_Horizontal = 3;
    a.Etik.Anz_Vertikal = 8;
    a.Etik.Etikett_StartNr = 1;

    a.Schrift.Zeile_1_Abs_Size = 7;
    a.Schrift.Zeile_2_Kopf_Size = 9;
    a.Schrift.Zeile_3_Anr_Size = 10;
    a.Schrift.Zeile_4_Name_Size = 10;
    a.Schrift.Zeile_5_Strasse_Size = 10;
    a.Schrift.Zeile_6_Ort_Size = 10;
    // Line factor in percent: 110 adds a tenth of the line height as extra spacing.
    a.Schrift.ZeilenFaktor = 110;

    auto& sch = a.Schalter;
    sch.CBox_Zeile1_Absende = true;
    sch.CBox_Zeile2_Einschr = true;
    sch.CBox_Zeile3_Anrede = true;
    sch.CBox_Art_NormAnrede = false;
    sch.CBox_Art_Adressenanrede = true;
    sch.CBox_Was_Z3_Plus_Titel = true;
    sch.CBox_was_Titel_plus_Z4 = false;
    sch.CBox_Zeile_4_VornameName = true;
    sch.CBox_Zeile5_StrasseNr = true;
    sch.CBox_Zeile6_PlzOrt = true;
    sch.CBox_Statt_Straße_Nr = false;
    sch.CBox_Statt_Plz_Ort = false;
    sch.RB_mehrere_Adr_ausg = true;
    // Tmp1 off means every row gets its own label, not just one per guest.
    sch.Tmp1 = false;
    sch.Tmp2 = false;
}

QString AnrTitel_Trenner() { return u" | "_s; }

Adresszeile Adresszeile_bilden(const KundenDaten_Typ& gast, Fehler_Anzahl_Rec_Typ& f) {
    const AnschriftenRec_Gast_Typ& a = gast.Adr;
    const QString anrede = Anrede_Text(a.Anrede), titel = Titel_Text(a.Titel),
                  brief = BriefAnrede_Text(a.BriefAnrede);
    // Counts an empty part and returns the text unchanged, so counting and building a cell happen
    // in one expression.
    const auto zaehlen = [](const QString& text, quint16& zaehler) {
        if (text.isEmpty()) ++zaehler;
        return text;
    };
    zaehlen(anrede, f.Anrede_normal);
    zaehlen(titel, f.Titel);
    zaehlen(brief, f.Anr_Adresse);
    Adresszeile z;
    // The separator goes in even around empty parts, so Etikettzeilen can find the title and the
    // address salutation by position.
    z.anreden = anrede + AnrTitel_Trenner() + titel + AnrTitel_Trenner() + brief;
    // A missing first name gives a cell starting with the two blanks and adds 1 to f.Vorname.
    z.name = zaehlen(a.Vorname.text(), f.Vorname) + u"  "_s + zaehlen(a.Name.text(), f.Name);
    z.strasse = zaehlen(a.Strasse.text(), f.Strasse) + u"  "_s + zaehlen(a.Nr.text(), f.Nr);
    z.ort = zaehlen(a.PLZ.text(), f.Plz) + u"  "_s + zaehlen(a.Ort.text(), f.Ort);
    z.gast_key = gast.Gast__Key;
    return z;
}

std::vector<Etikettzeile> Etikettzeilen(const Adr__MassAngaben_Rec_Typ& v, const Adresszeile& zeile,
                                        const QString& trenner) {
    const Adr_Schalter_Typ& s = v.Schalter;
    // Normal salutation, title, address salutation; without a separator the whole cell is the first part.
    QString teile[3];
    // With only one separator, the part after it becomes the title and the address salutation
    // stays empty; "Herr | Dr. | Sehr geehrter" splits into "Herr", "Dr." and "Sehr geehrter".
    const qsizetype p1 = trenner.isEmpty() ? -1 : zeile.anreden.indexOf(trenner);
    if (p1 < 0) {
        teile[0] = zeile.anreden;
    } else {
        teile[0] = zeile.anreden.left(p1);
        const QString rest = zeile.anreden.mid(p1 + trenner.size());
        const qsizetype p2 = rest.indexOf(trenner);
        teile[1] = p2 < 0 ? rest : rest.left(p2);
        if (p2 >= 0) teile[2] = rest.mid(p2 + trenner.size());
    }

    // Adds a trailing blank only to non-empty parts, so skipped parts leave no double spaces.
    const auto mit_blank = [](const QString& t) { return t.isEmpty() ? t : t + u' '; };
    std::vector<Etikettzeile> aus;
    const auto zeile_dazu = [&](bool an, const QString& text, int punkte, bool kursiv, bool fett) {
        if (an && !text.isEmpty()) aus.push_back({text, punkte, kursiv, fett});
    };
    const Adr_Schrift_Typ& g = v.Schrift;
    zeile_dazu(s.CBox_Zeile1_Absende, v.Strs.Absender.text(), g.Zeile_1_Abs_Size, false, false);
    zeile_dazu(s.CBox_Zeile2_Einschr, v.Strs.KopfZeile.text(), g.Zeile_2_Kopf_Size, true, false);
    QString z3;
    if (s.CBox_Art_NormAnrede) z3 += mit_blank(teile[0]);
    if (s.CBox_Art_Adressenanrede) z3 += mit_blank(teile[2]);
    if (s.CBox_Was_Z3_Plus_Titel) z3 += mit_blank(teile[1]);
    zeile_dazu(s.CBox_Zeile3_Anrede, z3, g.Zeile_3_Anr_Size, false, false);
    zeile_dazu(s.CBox_Zeile_4_VornameName,
               (s.CBox_was_Titel_plus_Z4 ? mit_blank(teile[1]) : QString()) + zeile.name, g.Zeile_4_Name_Size,
               false, false);
    zeile_dazu(s.CBox_Zeile5_StrasseNr,
               s.CBox_Statt_Straße_Nr ? v.Strs.Statt_Strasse_plus_Nr.text() : zeile.strasse,
               g.Zeile_5_Strasse_Size, false, false);
    zeile_dazu(s.CBox_Zeile6_PlzOrt, s.CBox_Statt_Plz_Ort ? v.Strs.Statt_Plz_plus_Ort.text() : zeile.ort,
               g.Zeile_6_Ort_Size, false, true);
    return aus;
}

std::vector<Etikettenplatz> Etikettenplan(const Adr_Etik_Typ& e, int dpi, int seite_breite, int seite_hoehe,
                                          int adressen) {
    std::vector<Etikettenplatz> plan;
    const int n = e.Anz_Horizontal, m = e.Anz_Vertikal;
    if (n == 0 || m == 0) return plan;
    const auto px = [dpi](double mm) { return Pixel_mm(mm, dpi); };
    const int r_l = px(e.R_L), r_r = px(e.R_R), r_o = px(e.R_O), r_u = px(e.R_U);
    const int steg_h = px(e.Steg_Hor), steg_v = px(e.Steg_Vert);
    // The label size is what remains after margins and gaps, shared evenly: a page 2480 pixels
    // wide with margins of 71 and 12 and gaps of 30 gives (2480 − 71 − 60 − 12) / 3 = 779 pixels
    // for three labels across.
    const int w = Runden((seite_breite - r_l - steg_h * (n - 1) - r_r) / double(n));
    const int h = Runden((seite_hoehe - r_o - steg_v * (m - 1) - r_u) / double(m));
    const int zeilen = adressen + 1;  // the list's header row counts as row 0
    // Start 0 would skip the first address, one beyond the page would print a blank sheet first.
    const int start = e.Etikett_StartNr >= 1 && e.Etikett_StartNr <= n * m ? e.Etikett_StartNr : 1;
    // k is one less than the row number of the next label; starting at label 3 gives the first two
    // labels −1 and 0, and both stay blank.
    int k = 1 - start;
    for (int seite = 0;; ++seite) {
        bool ende = true;
        int y = r_o;
        for (int r = 0; r < m; ++r) {
            int x = r_l;
            for (int c = 0; c < n; ++c) {
                ++k;
                plan.push_back({seite, x, y, w, h, k});
                const bool gedruckt = k > 0 && k < zeilen;
                // This is overwritten on every label, so only the last label of the page decides,
                // ending the plan when it is blank or holds the last address. With 24 labels per
                // page, start 1 and 30 addresses, page 0 ends at row 24 and page 1 at row 48,
                // which is blank, so the plan stops after two pages.
                ende = !gedruckt || k >= zeilen - 1;
                x += w + steg_h;
            }
            y += h + steg_v;
        }
        if (ende) break;
    }
    return plan;
}

Adr_Etik_Typ Briefgeometrie(const Adr__MassAngaben_Rec_Typ& v) {
    Adr_Etik_Typ e;
    // Right and bottom margins, gaps and the text offset stay zero, so the single label reaches
    // the page's right and bottom edges.
    std::memset(&e, 0, sizeof(e));
    e.R_L = v.Brief.R_L;
    e.R_O = v.Brief.R_O;
    e.Anz_Horizontal = e.Anz_Vertikal = e.Etikett_StartNr = 1;
    return e;
}

QString Etikettenmass_Text(double bereich_mm, int anzahl, double steg, double rand_1, double rand_2) {
    // A count of 0 would divide by zero, so the zero size is shown instead.
    if (anzahl == 0) return Zahl_formatieren(u'#', 2, 0) + u" mm"_s;
    // Example: 210 mm with 3 across, gaps of 2.5 and margins of 6 and 1.05 give 197.95 / 3, about
    // 65.98 mm.
    return Zahl_formatieren(u'#', 2, (bereich_mm - (anzahl - 1) * steg - rand_1 - rand_2) / anzahl) +
           u" mm"_s;
}

}  // namespace bw
