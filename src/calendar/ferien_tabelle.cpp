/*
 * Keeps one holiday table, the list of up to 26 named periods of a year and group with their
 * palette colours, in the storage object's holiday working copy and answers the year calendar's
 * questions from it. Each change of the rows must be followed by Ferien_Tagesindex_aufbauen, which
 * turns the rows into a per-day list of up to three row numbers that the colour and name queries
 * read. Programmstart fills the working copy with a built-in default table, Ferientabelle_waehlen
 * swaps in the stored table of a year and the wanted group, and the dialog moves rows as texts
 * through Gitter, Eingabe_speichern and the template functions.
 */
#include "calendar/ferien_tabelle.h"

#include <algorithm>
#include <limits>

#include "calendar/ferien_datei.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "storage/speicher.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Palette numbers 0..32 as stored (0x00BBGGRR).
constexpr Ferien_Palette Standardpalette = {
    0xF0FBFF, 0xFFFFDD, 0xFFFF66, 0xFFCC66, 0xFF9966, 0xFF0000, 0xCC0000, 0xFF4477, 0xDDFFFF,
    0x99FFFF, 0x00FFFF, 0x33FFCC, 0xCCFFCC, 0xCCFF00, 0xAAFF00, 0x00FF00, 0xCCCC00, 0xCCCC66,
    0x999966, 0x669933, 0x446622, 0xFFEEFF, 0xFFCCFF, 0xD400FF, 0x9933FF, 0x993399, 0xAAEEFF,
    0xAADFFF, 0x55BFFF, 0x2A7FFF, 0x0000FF, 0x0033CC, 0xCCCCCC,
};

// One row of the built-in default table: name, palette number, and start and end date as texts in
// dd.mm.yyyy form.
struct Vorgabe {
    const char16_t* name;
    qint8 farbe;
    const char16_t* anfang;
    const char16_t* ende;
};

// Vorgabetabelle_laden writes these fifteen entries to rows 1..15 in this order and leaves rows
// 16..26 zeroed; the list may hold at most 26 entries, since each takes the next row.
constexpr Vorgabe Vorgabetabelle[] = {
    {u"Weihnachtferien NRW", 15, u"01.01.2017", u"06.01.2017"},
    {u"Wheinachtsferien NRW", 15, u"27.12.2017", u"31.12.2017"},
    {u"Osterferien NRW", 15, u"10.04.2017", u"22.04.2017"},
    {u"Pfingstferien NRW", 15, u"05.06.2017", u"05.06.2017"},
    {u"Sommerferien NRW", 15, u"17.07.2017", u"29.08.2017"},
    {u"Herbstferien NRW", 15, u"23.10.2017", u"04.11.2017"},
    {u"Fachtagung im Kurhaus", 3, u"28.04.2017", u"08.05.2017"},
    {u"Reiterwoche am Deich", 19, u"22.05.2017", u"26.05.2017"},
    {u"Pfingst-Tennisturnier", 28, u"02.06.2017", u"06.06.2017"},
    {u"Kreisfeuerwehrverbandsfest", 30, u"09.06.2017", u"11.06.2017"},
    {u"Beachvolleyball-Turnier 1/3", 10, u"21.07.2017", u"23.07.2017"},
    {u"Beachvolleyball-Turnier 2/3", 8, u"28.07.2017", u"30.07.2017"},
    {u"Beachvolleyball-Turnier 3/3", 9, u"04.08.2017", u"06.08.2017"},
    {u"Deichlauf rund um den Hafen", 7, u"01.09.2017", u"03.09.2017"},
    {u">>>>> Test <<<<<<", 23, u"29.07.2017", u"29.07.2017"},
};

// A row counts as used when its name or either date holds text; a palette number alone does not,
// so Gitter shows such a row without number and palette.
bool Zeile_benutzt(const HolyDay_Ferien_Eintrag_Typ& e) {
    return !e.Name.leer() || !e.AnfDatum.leer() || !e.EndDatum.leer();
}

// Day of the year of a date, 1 January = 1.
int Jahrestag(double datum) {
    // Nights since the start of the date's own year plus one: 10.04.2017 lies 99 nights after 1
    // January and gives day 100. The date's year is not compared with the table's.
    return static_cast<int>(Naechte(Jahresgrenze(u'N', Jahr_Zahl(datum)), datum)) + 1;
}

// A stored number kept in its 8 bits, as the record's ShortInt holds it.
qint8 Kurzzahl(qint64 wert) { return static_cast<qint8>(static_cast<quint8>(wert & 0xFF)); }

// A natural number text as a number; a text of too many digits saturates instead of wrapping.
qint64 Natuerliche_Zahl(QString text, bool& ok) {
    ok = Is_Natuerlich_Zahl(text);
    if (!ok) return 0;
    const QString ziffern = text.startsWith(u'+') ? text.mid(1) : text;
    bool passt = false;
    const qint64 wert = ziffern.toLongLong(&passt);
    // Once the check has passed, toLongLong fails only beyond the 64-bit range; such a text gives
    // 2147483647.
    return passt ? wert : std::numeric_limits<qint32>::max();
}

QString Beschreibung(const HolyDay_Ferien_Eintrag_Typ& e) {
    QString anfang = e.AnfDatum.text();
    QString ende = e.EndDatum.text();
    const bool anfang_ok = Is_Datum(anfang);
    const bool ende_ok = Is_Datum(ende);
    // If either date is not a date, the text shows 0 nights and 1 day; 10.04.2017 to 22.04.2017
    // gives 12 nights, 13 days.
    const qint64 naechte = anfang_ok && ende_ok ? Naechte(Datum_als_Zahl(anfang), Datum_als_Zahl(ende)) : 0;
    return e.Name.text() + u"\n\rAnzahl der Nächte: "_s + QString::number(naechte) + u"   (Tage: "_s +
           QString::number(naechte + 1) + u")\n\r"_s + anfang + u" <---> "_s + ende + u"\n\r"_s;
}

}  // namespace

QStringList Feriengitter_Kopf() {
    return {u"Nr."_s, u"Datum Anf."_s, u"Datum Ende"_s, u"Bezeichnung"_s, u"Pal."_s, u"-"_s};
}

std::array<int, Feriengitter_Spalten> Feriengitter_Spaltenbreiten() { return {30, 80, 80, 220, 34, 30}; }

QString Ferien_Datumszelle(const QString& text, int jahr) {
    QString datum = text;
    if (!Is_Datum(datum)) return QString();
    // Keeps the first six characters "dd.mm." and appends the table's year: 05.06.2017 with 2018
    // becomes 05.06.2018.
    return datum.left(6) + QString::number(jahr);
}

Feriengitter_Zelle Feriengitter_Enter(Feriengitter_Zelle von) {
    // Columns 0..3 step right; column 4 and beyond go to column 1 of the next row: {4, 3} gives
    // {1, 4}, and {4, 26} stays in row 26 as {1, 26}.
    if (von.spalte < 4) return {von.spalte + 1, von.zeile};
    return {1, std::min(von.zeile + 1, Feriengitter_Zeilen - 1)};
}

void Feriengitter_Zeile_verschieben(Feriengitter& gitter, int von, int nach) {
    // Row 0 is the header and is never moved; an index outside 1..26 leaves the grid unchanged.
    if (von < 1 || nach < 1 || von >= Feriengitter_Zeilen || nach >= Feriengitter_Zeilen) return;
    // Moving down rotates rows von..nach left by one: von 2, nach 5 puts old row 2 at 5 and rows
    // 3, 4, 5 at 2, 3, 4. Moving up rotates nach..von right by one; equal rows do nothing.
    if (von < nach)
        std::rotate(gitter.begin() + von, gitter.begin() + von + 1, gitter.begin() + nach + 1);
    else if (nach < von)
        std::rotate(gitter.begin() + nach, gitter.begin() + von, gitter.begin() + von + 1);
}

int Feriengitter_oberste_Zeile(int oberste, int richtung) {
    // Back stops at row 1; forward moves 14 rows unless that passes row 26: 1 goes to 15, and 15
    // stays 15 since 29 is beyond the grid.
    if (richtung < 0) return std::max(1, oberste - Feriengitter_Schritt);
    const int neu = oberste + Feriengitter_Schritt;
    return neu < Feriengitter_Zeilen ? neu : oberste;
}

int Ferienjahr_Schritt(const QString& label, int richtung) {
    const QString text = Ohne_Blanks(label);
    // A label that is no year counts as 2010, so an empty label with step +1 gives 2011.
    const int jahr = Jahr_pruefen(text) ? Text_als_Ganzzahl(text) : 2010;
    return jahr + richtung;
}

int Feriengruppe_Schritt(const QString& label, int richtung) {
    bool ok = false;
    const qint64 gruppe = Natuerliche_Zahl(Ohne_Blanks(label), ok);
    // A label that is no natural number gives 0, which the clamp turns into 1 for either step; 3
    // plus 1 stays 3.
    return static_cast<int>(std::clamp<qint64>(gruppe + richtung, 1, 3));
}

// ------------------------------------------------------------------ the working table

Ferien_Tabelle::Ferien_Tabelle(Speicher& speicher) : speicher_(speicher) {}

// The table is the storage state's holiday working copy, so Ferien_laden and Ferien_speichern act
// directly on what these methods read and change.
HolyDay_DatRec_Typ& Ferien_Tabelle::satz() { return speicher_.ferien(); }

const HolyDay_DatRec_Typ& Ferien_Tabelle::satz() const { return speicher_.ferien(); }

void Ferien_Tabelle::Programmstart() {
    // Zeroing comes first because palette, rows and index live in the same record. The default
    // table must be built before the file check, since Ferien_ersten_Satz_schreiben writes the
    // working copy as record 1.
    Nullen(satz());
    // Group 0 is no valid group; the first Ferientabelle_waehlen turns it into 1.
    gruppe_ = 0;
    Standardfarben_setzen();
    Vorgabetabelle_laden();
    Ferien_Tagesindex_aufbauen();
    // An existing file is not touched, and the working table stays the default one until a year is
    // chosen.
    if (Ferien_Datei_sicherstellen(speicher_)) Ferien_ersten_Satz_schreiben(speicher_);
}

void Ferien_Tabelle::Standardfarben_setzen() { Palette_setzen(Standardpalette); }

void Ferien_Tabelle::Vorgabetabelle_laden() {
    HolyDay_DatRec_Typ& s = satz();
    s.DatRec_Key.Jahr_Ist = 2017;
    s.DatRec_Key.Gruppe_Ist = 1;
    s.DatRec_Key.Ueberschrift.setzen(u">> Ferien NRW - Veranstaltungen <<"_s);
    // Row 0 is cleared too; the default rows start at 1.
    for (HolyDay_Ferien_Eintrag_Typ& e : s.FerienArray) Nullen(e);
    int i = 1;
    for (const Vorgabe& v : Vorgabetabelle) {
        HolyDay_Ferien_Eintrag_Typ& e = s.FerienArray[i++];
        e.Name.setzen(QString::fromUtf16(v.name));
        e.FarbeNr = v.farbe;
        e.AnfDatum.setzen(QString::fromUtf16(v.anfang));
        e.EndDatum.setzen(QString::fromUtf16(v.ende));
    }
    // The default table counts as record 1, the place it takes in a new file.
    recnr_ = 1;
}

void Ferien_Tabelle::Ferien_Tagesindex_aufbauen() {
    HolyDay_DatRec_Typ& s = satz();
    // Every day is reset first, so periods removed from the rows leave no trace in the index.
    for (HolyDay_Tag_Typ& tag : s.FerienJahresTage) tag = {};
    // Rows are taken in order, so each day lists its periods by ascending row number; a row
    // without two valid dates is skipped.
    for (int i = 1; i <= Ferien_Eintraege; ++i) {
        const HolyDay_Ferien_Eintrag_Typ& e = s.FerienArray[i];
        bool anfang_ok = false;
        bool ende_ok = false;
        const double anfang = Datum_als_Zahl(e.AnfDatum.text(), &anfang_ok);
        const double ende = Datum_als_Zahl(e.EndDatum.text(), &ende_ok);
        if (!anfang_ok || !ende_ok) continue;
        // A period ending before it starts covers as many days from its start; the part beyond
        // day 365 of the start's year is dropped (31 December of a leap year has no entry).
        const int von = Jahrestag(anfang);
        // 10.04.2017 to 22.04.2017 gives von 100 and 12 nights, so days 100..112 (index entries
        // 99..111) get the row number.
        const qint64 bis = std::min<qint64>(von + Naechte(anfang, ende), Ferien_Jahrestage);
        for (qint64 d = von; d <= bis; ++d) {
            HolyDay_Tag_Typ& tag = s.FerienJahresTage[d - 1];
            const auto nr = static_cast<quint8>(i);
            if (tag.Nr[0] == 0) {
                tag.Nr[0] = nr;
                tag.Anzahl = 1;
            } else if (tag.Nr[1] == 0) {
                tag.Nr[1] = nr;
                tag.Anzahl = 2;
            } else {
                tag.Nr[2] = nr;  // a fourth period takes the third place
                tag.Anzahl = 3;
            }
        }
    }
}

Farbe Ferien_Tabelle::Palettenfarbe(int nr) const {
    // Numbers outside 1..32 and an entry still 0 give cream; a stored value is 0x00BBGGRR and is
    // read with aus_bgr.
    if (nr < 1 || nr > Ferien_Farben) return Ferien_Creme;
    const qint32 wert = satz().Akt_Farbpalette[nr];
    return wert == 0 ? Ferien_Creme : Farbe::aus_bgr(static_cast<quint32>(wert));
}

void Ferien_Tabelle::Setze_Ferien_Sollwerte_Gruppe(int Gruppe) {
    // Anything outside 1..3 is kept as 0, which Ferientabelle_waehlen replaces with 1.
    gruppe_ = Gruppe >= 1 && Gruppe <= 3 ? static_cast<quint8>(Gruppe) : 0;
}

void Ferien_Tabelle::Ferientabelle_waehlen(int jahr) {
    if (gruppe_ < 1 || gruppe_ > 3) gruppe_ = 1;
    const HolyDay_DatRec_Key_Typ& kopf = satz().DatRec_Key;
    // Load and index rebuild happen only when year or group differ from the working key. After a
    // failed load the key is year 0, group 0, so the next call loads again.
    if (jahr == kopf.Jahr_Ist && gruppe_ == kopf.Gruppe_Ist) return;
    // recnr_ becomes the match or, for a table not yet stored, the record count from the lookup.
    recnr_ = Ferien_laden(speicher_, jahr, gruppe_).RecNr;
    Ferien_Tagesindex_aufbauen();
}

Farbe Ferien_Tabelle::Get_Ferien_KalenderFarbe(int Feiertag_Nr) const {
    if (Feiertag_Nr < 1 || Feiertag_Nr > Ferien_Eintraege) return Ferien_Creme;
    // The row's stored ShortInt is read as 0..255, so a stored -56 becomes 200 and gives cream.
    return Palettenfarbe(static_cast<quint8>(satz().FerienArray[Feiertag_Nr].FarbeNr));
}

QString Ferien_Tabelle::Get_Ferien_Name(int Feiertag_Nr) const {
    if (Feiertag_Nr < 0 || Feiertag_Nr > Ferien_Eintraege) return QString();
    return satz().FerienArray[Feiertag_Nr].Name.text();
}

Farbe Ferien_Tabelle::Get_akt_TagFarbe_fuer_FerienJahresKalender(int AktJahresTag,
                                                                 bool mitUeberlappung) const {
    if (AktJahresTag < 1 || AktJahresTag > Ferien_Jahrestage) return Ferien_Creme;
    const HolyDay_Tag_Typ& tag = satz().FerienJahresTage[AktJahresTag - 1];
    // Anzahl is capped at the three places a day holds.
    const int n = std::min<int>(tag.Anzahl, 3);
    // With the overlap option, more than one period gives palette colour 32. Otherwise the last
    // listed period decides, which is the one of the highest row.
    if (mitUeberlappung && n > 1) return Palettenfarbe(Ferien_Farben);
    if (n == 0) return Ferien_Creme;
    return Get_Ferien_KalenderFarbe(tag.Nr[n - 1]);
}

QString Ferien_Tabelle::Get_Ferienkalenderb_Bezeichnung() const {
    return satz().DatRec_Key.Ueberschrift.text() + u' ';
}

Ferien_Tagesnamen Ferien_Tabelle::Get_Ferien_Name_mit_TDate(double Datum) const {
    Ferien_Tagesnamen namen;
    const int tag = Jahrestag(Datum);
    // A day beyond 365, such as 31 December of a leap year, finds nothing.
    if (tag < 1 || tag > Ferien_Jahrestage) return namen;
    const HolyDay_Tag_Typ& eintrag = satz().FerienJahresTage[tag - 1];
    QString* texte[] = {&namen.NStr1, &namen.NStr2, &namen.NStr3};
    for (int p = 0; p < 3; ++p) {
        const int e = eintrag.Nr[p];
        // Empty places hold 0 and are skipped.
        if (e < 1 || e > Ferien_Eintraege) continue;
        *texte[p] = Beschreibung(satz().FerienArray[e]);
        namen.gefunden = true;
    }
    return namen;
}

// ------------------------------------------------------------------ the dialog's grid

Feriengitter Ferien_Tabelle::Gitter() const {
    Feriengitter gitter;
    const QStringList kopf = Feriengitter_Kopf();
    // Row 0 holds the header texts, not table row 0.
    for (int c = 0; c < Feriengitter_Spalten; ++c) gitter[0][c] = kopf[c];
    for (int r = 1; r <= Ferien_Eintraege; ++r) {
        const HolyDay_Ferien_Eintrag_Typ& e = satz().FerienArray[r];
        auto& zeile = gitter[r];
        zeile[1] = e.AnfDatum.text();
        zeile[2] = e.EndDatum.text();
        zeile[3] = e.Name.text();
        // Number and palette number appear only for used rows; column 5 stays empty for the drawn
        // colour.
        if (Zeile_benutzt(e)) {
            zeile[0] = QString::number(r);
            zeile[4] = QString::number(e.FarbeNr);
        }
    }
    return gitter;
}

void Ferien_Tabelle::Gitter_uebernehmen(const Feriengitter& gitter, const QString& ueberschrift) {
    HolyDay_DatRec_Typ& s = satz();
    for (int r = 1; r <= Ferien_Eintraege; ++r) {
        HolyDay_Ferien_Eintrag_Typ& e = s.FerienArray[r];
        // Column 0 is not read: a row's place in the grid decides its row number.
        e.AnfDatum.setzen(gitter[r][1]);
        e.EndDatum.setzen(gitter[r][2]);
        e.Name.setzen(gitter[r][3]);
        // Column 4 goes through Text_als_Ganzzahl and keeps its low 8 bits as a signed value: 300
        // becomes 44, 200 becomes -56.
        e.FarbeNr = Kurzzahl(Text_als_Ganzzahl(gitter[r][4]));
    }
    // The day index is not rebuilt here; Eingabe_speichern does that next.
    s.DatRec_Key.Ueberschrift.setzen(Blanks_trimmen(ueberschrift));
}

bool Ferien_Tabelle::Eingabe_speichern(const Feriengitter& gitter, const QString& ueberschrift) {
    // The whole record is kept, index included, so a failed store restores rows, heading and index
    // alike.
    const HolyDay_DatRec_Typ vorher = satz();
    Gitter_uebernehmen(gitter, ueberschrift);
    // The index is rebuilt before storing so the stored record carries it.
    Ferien_Tagesindex_aufbauen();
    if (Ferien_speichern(speicher_)) {
        const HolyDay_DatRec_Key_Typ& kopf = satz().DatRec_Key;
        // The lookup after storing gives the record number the table now has, also when it was
        // appended.
        recnr_ = Ferien_suchen(speicher_, kopf.Jahr_Ist, kopf.Gruppe_Ist).RecNr;
        return true;
    }
    // The input stays in the dialog for another try; the calendar keeps what it showed.
    satz() = vorher;
    Speicherfehler_melden(speicher_, Art_Ferien);
    return false;
}

bool Ferien_Tabelle::Palettenfarbe_eintragen(int nr, const QString& text) {
    if (nr < 1 || nr > Ferien_Farben) return false;
    QString hex = text;
    bool ok = false;
    // The text is normalized on a copy; the value comes back in the stored 0x00BBGGRR order.
    const quint32 wert = Farbe_Hex_normieren(hex, &ok);
    if (!ok) {
        Warn_Meldung(u"Keine gültige Farbe: "_s + text,
                     u"Bitte eine Hexadezimalzahl eingeben, z. B. $00FF00 (mit oder ohne \"$\")."_s);
        return false;
    }
    satz().Akt_Farbpalette[nr] = static_cast<qint32>(wert);
    return true;
}

void Ferien_Tabelle::Palettenfarbe_setzen(int nr, const Farbe& farbe) {
    if (nr < 1 || nr > Ferien_Farben) return;
    satz().Akt_Farbpalette[nr] = static_cast<qint32>(farbe.bgr());
}

Ferien_Palette Ferien_Tabelle::Palette() const {
    Ferien_Palette palette;
    std::copy(std::begin(satz().Akt_Farbpalette), std::end(satz().Akt_Farbpalette), palette.begin());
    return palette;
}

void Ferien_Tabelle::Palette_setzen(const Ferien_Palette& palette) {
    std::copy(palette.begin(), palette.end(), std::begin(satz().Akt_Farbpalette));
}

bool Ferien_Tabelle::Zeilenfarbe(const QString& palettennummer, Farbe& farbe) const {
    QString nummer = palettennummer;
    // A text that is no whole number gives false; a whole number outside 1..32 gives cream through
    // Palettenfarbe.
    if (!Is_Ganze_Zahl(nummer)) return false;
    farbe = Palettenfarbe(Text_als_Ganzzahl(nummer));
    return true;
}

// ------------------------------------------------------------------ template

void Ferien_Tabelle::Vorlage_speichern(ClipBoard_Typ& ablage, const Feriengitter& gitter) const {
    // The template is cleared first, so row 0 and every key field except the heading stay empty;
    // year and group are not carried.
    ablage = ClipBoard_Typ{};
    ablage.nicht_leer = true;
    ablage.DatRec_Key.Ueberschrift = satz().DatRec_Key.Ueberschrift;
    ablage.Akt_Farbpalette = Palette();
    for (int r = 1; r <= Ferien_Eintraege; ++r) {
        HolyDay_Ferien_Eintrag_Typ& e = ablage.FerienArray[r];
        e.AnfDatum.setzen(Ohne_Blanks(gitter[r][1]));
        e.EndDatum.setzen(Ohne_Blanks(gitter[r][2]));
        e.Name.setzen(gitter[r][3]);
        bool ok = false;
        // Unlike Gitter_uebernehmen, column 4 must be a natural number here: a negative number or
        // other text gives palette number 0.
        const qint64 nr = Natuerliche_Zahl(gitter[r][4], ok);
        e.FarbeNr = ok ? Kurzzahl(nr) : 0;
    }
}

void Ferien_Tabelle::Vorlage_einfuegen(const ClipBoard_Typ& ablage, const QString& jahr_label) {
    HolyDay_DatRec_Typ& s = satz();
    // Year and group of the working key stay as they are; only creation time and heading change.
    s.DatRec_Key.Erzeugung = Jetzt();
    s.DatRec_Key.Ueberschrift = ablage.DatRec_Key.Ueberschrift;
    Palette_setzen(ablage.Akt_Farbpalette);
    // All 27 rows are copied, row 0 included. The day index is not rebuilt and nothing is stored
    // here.
    std::copy(ablage.FerienArray.begin(), ablage.FerienArray.end(), std::begin(s.FerienArray));
    const QString jahr = Ohne_Blanks(jahr_label);
    for (int r = 1; r <= Ferien_Eintraege; ++r) {
        HolyDay_Ferien_Eintrag_Typ& e = s.FerienArray[r];
        // Only a full 10-character date takes the year: 05.06.2017 with label 2018 becomes
        // 05.06.2018, and shorter texts stay unchanged.
        for (Kurztext<10>* datum : {&e.AnfDatum, &e.EndDatum})
            if (datum->text().size() == 10) datum->setzen(datum->text().left(6) + jahr);
    }
}

}  // namespace bw
