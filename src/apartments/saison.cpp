#include "apartments/saison.h"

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
    return (wert > 0 || zeile.Vom > 0 || zeile.Bis > 0) ? Betrag_Text(wert) : QString();
}

}  // namespace

QStringList Preisgitter_Kopf() { return {u"Zeitraum"_s, u"vom"_s, u"bis zum"_s, u"Preis"_s, u"Delta"_s}; }

std::array<int, Preisgitter_Spalten> Preisgitter_Spaltenbreiten() { return {160, 92, 92, 80, 62}; }

void Jahresfenster_sicherstellen(Haus_Fewo_DatenRec_Typ& fewo) {
    Fewo_Saison_Preise_Jahre_Array_Rec_Typ& pg = fewo.PreisGruppe;
    if (pg.JahrArray[0].Jahr != 0) return;
    const int jahr = Heute().year();
    for (int i = 1; i <= Anzahl_Jahre; ++i) Jahrsatz(fewo, i).Jahr = static_cast<quint16>(jahr - 1 + (i - 1));
    pg.Akt_PGr_Index = 2;
    pg.Akt_PGr_Jahr = static_cast<quint16>(jahr);
}

int Jahr_Slot_suchen(Haus_Fewo_DatenRec_Typ& fewo, int jahr) {
    Jahresfenster_sicherstellen(fewo);
    int slot = 0;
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

QString Datumszelle_vervollstaendigen(const QString& text) {
    QString datum = text;
    return Is_Datum(datum) ? datum : QString();
}

QString Preiszelle_vervollstaendigen(const QString& text) {
    QString betrag = text;
    return Betrag_pruefen(betrag) ? betrag : QString();
}

Gitterzelle Preisgitter_Enter(Gitterzelle von) {
    Gitterzelle nach = von.spalte + 1 <= Letzte_Enter_Spalte ? Gitterzelle{von.spalte + 1, von.zeile}
                                                             : Gitterzelle{0, von.zeile + 1};
    if (nach.zeile > Letzte_sichtbare_Zeile) nach = {Letzte_Enter_Spalte, Letzte_sichtbare_Zeile};
    return nach;
}

}  // namespace bw
