/*
 * Keeps an apartment's season prices per year. The record holds 21 year slots of 15 price rows
 * each, and these functions move one slot at a time between the record and a five-column grid of
 * texts. The current slot is tracked by index and year in the record's PreisGruppe:
 * Saisonjahr_anzeigen shows a slot by year and makes it current, and Saisonjahr_speichern writes
 * through the index, so a slot is saved where it was last shown. Before saving,
 * Saisonjahre_pruefen compares each slot with its state before editing, reports rows dated outside
 * the slot's year, and may offer an empty slot to move them to.
 */
#include "apartments/saison.h"

#include <QDate>
#include <cstring>

#include "platform/meldungen.h"

#include "platform/uhr.h"
#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

constexpr int Anzahl_Jahre = 21;
constexpr int Anzahl_Zeilen = 15;
constexpr int Letzte_sichtbare_Zeile = 14;
constexpr int Letzte_Enter_Spalte = 3;

// Money cells are filled when the row holds a value or a date at all.
QString Betrag_oder_leer(double wert, const PGr_Zeile_Typ& zeile) {
    // A zero amount still shows when the row has a date, while a row with no value and no dates
    // leaves the cell empty.
    return (wert > 0 || zeile.Vom > 0 || zeile.Bis > 0) ? Betrag_Text(wert) : QString();
}

bool Hat_Datum(double tage) { return tage > 0; }

int Jahr_von(double tage) { return Datum_aus_Tageszahl(tage).year(); }

bool Zeile_leer(const PGr_Zeile_Typ& zeile) {
    return zeile.Zeitraum.text().isEmpty() && !Hat_Datum(zeile.Vom) && !Hat_Datum(zeile.Bis) &&
           zeile.Preis == 0 && zeile.Delta == 0;
}

bool Zeile_ausserhalb(const PGr_Zeile_Typ& zeile, int jahr) {
    const double neujahr = Tageszahl(QDate(jahr, 1, 1));
    const double uebernaechstes = Tageszahl(QDate(jahr + 2, 1, 1));
    // With a start date, the row belongs to the year it starts in and may end as late as 1 January
    // of the year after next: for year J, a row from J into J+1 fits, while one starting in J+1
    // does not.
    if (Hat_Datum(zeile.Vom)) return Jahr_von(zeile.Vom) != jahr || zeile.Bis > uebernaechstes;
    // With only an end date, it must fall from 1 January of the year to 1 January of the next,
    // both included; a row without dates is never outside.
    if (Hat_Datum(zeile.Bis)) return zeile.Bis < neujahr || zeile.Bis > Tageszahl(QDate(jahr + 1, 1, 1));
    return false;
}

bool Zeilen_gleich(const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& a,
                   const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& b) {
    // Compares raw bytes of all price rows, including any bytes stored behind the shown texts.
    return std::memcmp(&a.PGr, &b.PGr, sizeof a.PGr) == 0;
}

// "der Zeile 3", "der Zeilen 1, 2 und 4".
QString Zeilen_Text(const QList<int>& zeilen) {
    if (zeilen.size() == 1) return u"der Zeile %1"_s.arg(zeilen.front());
    // For [3] this gives "der Zeile 3"; for [1, 2, 4] all but the last are joined as "1, 2" and
    // "und 4" is appended.
    QStringList nummern;
    for (int i = 0; i + 1 < zeilen.size(); ++i) nummern << QString::number(zeilen[i]);
    return u"der Zeilen %1 und %2"_s.arg(nummern.join(u", "_s)).arg(zeilen.back());
}

}  // namespace

QStringList Preisgitter_Kopf() { return {u"Zeitraum"_s, u"vom"_s, u"bis zum"_s, u"Preis"_s, u"Delta"_s}; }

std::array<int, Preisgitter_Spalten> Preisgitter_Spaltenbreiten() { return {160, 92, 92, 80, 62}; }

void Jahresfenster_sicherstellen(Haus_Fewo_DatenRec_Typ& fewo) {
    Fewo_Saison_Preise_Jahre_Array_Rec_Typ& pg = fewo.PreisGruppe;
    // Year 0 in the first slot marks a window that was never set up; any other value leaves the
    // window as it is.
    if (pg.JahrArray[0].Jahr != 0) return;
    const int jahr = Heute().year();
    // For current year Y, slot 1 gets Y-1, slot 2 gets Y and slot 21 gets Y+19, which is why index
    // 2 becomes current.
    for (int i = 1; i <= Anzahl_Jahre; ++i) Jahrsatz(fewo, i).Jahr = static_cast<quint16>(jahr - 1 + (i - 1));
    pg.Akt_PGr_Index = 2;
    pg.Akt_PGr_Jahr = static_cast<quint16>(jahr);
}

int Jahr_Slot_suchen(Haus_Fewo_DatenRec_Typ& fewo, int jahr) {
    Jahresfenster_sicherstellen(fewo);
    int slot = 0;
    // When two slots hold the same year, the later one wins; when none does, 0 is returned and the
    // current slot stays unchanged.
    for (int i = 1; i <= Anzahl_Jahre; ++i)
        if (Jahrsatz(fewo, i).Jahr == jahr) slot = i;
    if (slot > 0) {
        fewo.PreisGruppe.Akt_PGr_Index = static_cast<quint8>(slot);
        fewo.PreisGruppe.Akt_PGr_Jahr = static_cast<quint16>(jahr);
    }
    return slot;
}

void Jahr_Schritt(Haus_Fewo_DatenRec_Typ& fewo, int richtung) {
    Jahresfenster_sicherstellen(fewo);
    Fewo_Saison_Preise_Jahre_Array_Rec_Typ& pg = fewo.PreisGruppe;
    // Wraps 0 to 21 and 22 to 1; an index a foreign file left outside 1..21 is brought back into range.
    const int index = ((pg.Akt_PGr_Index + richtung - 1) % Anzahl_Jahre + Anzahl_Jahre) % Anzahl_Jahre + 1;
    pg.Akt_PGr_Index = static_cast<quint8>(index);
    pg.Akt_PGr_Jahr = Jahrsatz(fewo, index).Jahr;
}

QString Saisonjahr_anzeigen(Haus_Fewo_DatenRec_Typ& fewo, Preisgitter& gitter) {
    const int jahr = fewo.PreisGruppe.Akt_PGr_Jahr;
    // The lookup also makes the found slot current, and otherwise the grid is left untouched.
    const int slot = Jahr_Slot_suchen(fewo, jahr);
    if (slot == 0) return u"- - - -"_s;
    const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& satz = Jahrsatz(fewo, slot);
    for (int r = 1; r <= Anzahl_Zeilen; ++r) {
        const PGr_Zeile_Typ& zeile = Preisgruppe(satz, r);
        auto& z = gitter[static_cast<std::size_t>(r)];
        z[0] = zeile.Zeitraum.text();
        z[1] = Datum_oder_leer(zeile.Vom);
        z[2] = Datum_oder_leer(zeile.Bis);
        z[3] = Betrag_oder_leer(zeile.Preis, zeile);
        z[4] = Betrag_oder_leer(zeile.Delta, zeile);
    }
    return QString::number(jahr);
}

void Saisonjahr_speichern(Haus_Fewo_DatenRec_Typ& fewo, const Preisgitter& gitter) {
    // Goes by the current index, not the year, and overwrites all 15 rows of that slot, blank
    // cells included.
    const int slot = fewo.PreisGruppe.Akt_PGr_Index;
    if (slot < 1 || slot > Anzahl_Jahre) return;
    Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& satz = Jahrsatz(fewo, slot);
    for (int r = 1; r <= Anzahl_Zeilen; ++r) {
        PGr_Zeile_Typ& zeile = Preisgruppe(satz, r);
        const auto& z = gitter[static_cast<std::size_t>(r)];
        zeile.Zeitraum.setzen(z[0]);
        zeile.Vom = Datum_als_Zahl(z[1]);
        zeile.Bis = Datum_als_Zahl(z[2]);
        // Shown amounts carry thousands points ("1.234,56"); they are read back without them.
        zeile.Preis = Betrag_als_Zahl(z[3]);
        zeile.Delta = Betrag_als_Zahl(z[4]);
    }
}

QList<int> Zeilen_ausserhalb_des_Jahres(const Haus_Fewo_DatenRec_Typ& fewo, int slot) {
    QList<int> zeilen;
    if (slot < 1 || slot > Anzahl_Jahre) return zeilen;
    const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& satz = Jahrsatz(fewo, slot);
    for (int r = 1; r <= Anzahl_Zeilen; ++r)
        if (Zeile_ausserhalb(Preisgruppe(satz, r), satz.Jahr)) zeilen << r;
    return zeilen;
}

std::vector<Saisonjahr_Befund> Saisonjahre_pruefen(const Haus_Fewo_DatenRec_Typ& fewo,
                                                   const Fewo_Saison_Preise_Jahre_Array_Rec_Typ& vorher) {
    std::vector<Saisonjahr_Befund> befunde;
    for (int slot = 1; slot <= Anzahl_Jahre; ++slot) {
        const Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& satz = Jahrsatz(fewo, slot);
        // Only slots changed since `vorher` are checked, so rows already stored outside their year
        // raise no new question.
        if (Zeilen_gleich(satz, vorher.JahrArray[static_cast<std::size_t>(slot - 1)])) continue;
        Saisonjahr_Befund befund;
        befund.slot = slot;
        befund.jahr = satz.Jahr;
        befund.zeilen = Zeilen_ausserhalb_des_Jahres(fewo, slot);
        if (befund.zeilen.isEmpty()) continue;

        // The one year every dated row begins in.
        int anderes = 0;
        bool eindeutig = true;
        // Undated rows are skipped. The search ends at a row with only an end date, or at one
        // starting in a different year from the first dated row. Each dated row must also fit the
        // year it starts in.
        for (int r = 1; r <= Anzahl_Zeilen && eindeutig; ++r) {
            const PGr_Zeile_Typ& zeile = Preisgruppe(satz, r);
            if (!Hat_Datum(zeile.Vom)) {
                eindeutig = !Hat_Datum(zeile.Bis);
                continue;
            }
            const int j = Jahr_von(zeile.Vom);
            if (anderes == 0) anderes = j;
            eindeutig = j == anderes && !Zeile_ausserhalb(zeile, j);
        }
        if (eindeutig && anderes != 0 && anderes != befund.jahr) {
            int ziel = 0;
            for (int i = 1; i <= Anzahl_Jahre; ++i)
                if (Jahrsatz(fewo, i).Jahr == anderes) ziel = i;
            // A target is set only if a slot holds that year and every one of its rows is empty:
            // for example, rows all starting in J+1 kept in J's slot, with J+1's slot blank.
            bool ziel_leer = ziel != 0;
            for (int r = 1; ziel_leer && r <= Anzahl_Zeilen; ++r)
                ziel_leer = Zeile_leer(Preisgruppe(Jahrsatz(fewo, ziel), r));
            if (ziel_leer) {
                befund.ziel_slot = ziel;
                befund.ziel_jahr = anderes;
            }
        }
        befunde.push_back(befund);
    }
    return befunde;
}

QString Saisonjahr_Frage(const Saisonjahr_Befund& befund) {
    const QString zeilen = Zeilen_Text(befund.zeilen);
    if (befund.ziel_slot != 0)
        return Meldung_zusammensetzen(
            u"Die Saisonzeiten %1 liegen im Jahr %2, stehen aber in der Tabelle für %3!"_s.arg(zeilen)
                .arg(befund.ziel_jahr)
                .arg(befund.jahr),
            u"Sollen sie in die Tabelle für %1 übernommen werden?"_s.arg(befund.ziel_jahr),
            u"(Nein: in der Tabelle für %1 speichern, Abbrechen: weiter bearbeiten)"_s.arg(befund.jahr));
    return Meldung_zusammensetzen(
        u"Die Saisonzeiten %1 liegen nicht im Jahr %2, stehen aber in der Tabelle für %2!"_s.arg(zeilen).arg(
            befund.jahr),
        u"Sollen sie trotzdem so gespeichert werden?"_s, u"(Nein: weiter bearbeiten)"_s);
}

void Saisonzeilen_umtragen(Haus_Fewo_DatenRec_Typ& fewo, const Fewo_Saison_Preise_Jahre_Array_Rec_Typ& vorher,
                           const Saisonjahr_Befund& befund) {
    if (befund.slot < 1 || befund.slot > Anzahl_Jahre || befund.ziel_slot < 1 ||
        befund.ziel_slot > Anzahl_Jahre || befund.slot == befund.ziel_slot)
        return;
    Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& von = Jahrsatz(fewo, befund.slot);
    Fewo_JahresPreisgr_Miete_Zeiten_Rec_Typ& nach = Jahrsatz(fewo, befund.ziel_slot);
    // The edited rows go to the target before the source is restored from `vorher`, since
    // restoring first would lose them.
    std::memcpy(&nach.PGr, &von.PGr, sizeof nach.PGr);
    std::memcpy(&von.PGr, &vorher.JahrArray[static_cast<std::size_t>(befund.slot - 1)].PGr, sizeof von.PGr);
    fewo.PreisGruppe.Akt_PGr_Index = static_cast<quint8>(befund.ziel_slot);
    fewo.PreisGruppe.Akt_PGr_Jahr = static_cast<quint16>(nach.Jahr);
}

QString Datumszelle_vervollstaendigen(const QString& text) {
    // The check runs on a copy and the copy is returned as the check leaves it; an invalid text
    // yields an empty cell.
    QString datum = text;
    return Is_Datum(datum) ? datum : QString();
}

QString Preiszelle_vervollstaendigen(const QString& text) {
    QString betrag = text;
    return Betrag_pruefen(betrag) ? betrag : QString();
}

Gitterzelle Preisgitter_Enter(Gitterzelle von) {
    // Enter moves right through columns 0..3, then from column 3 to column 0 of the next row, so
    // it never reaches the Delta column; past row 14 it stays at column 3, row 14.
    Gitterzelle nach = von.spalte + 1 <= Letzte_Enter_Spalte ? Gitterzelle{von.spalte + 1, von.zeile}
                                                             : Gitterzelle{0, von.zeile + 1};
    if (nach.zeile > Letzte_sichtbare_Zeile) nach = {Letzte_Enter_Spalte, Letzte_sichtbare_Zeile};
    return nach;
}

}  // namespace bw
