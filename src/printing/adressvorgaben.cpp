/*
 * A static table of accessor functions ties each number field of the address-print settings
 * dialog, found by object name, to one field of the settings record. Adr_Feldtext formats a stored
 * value for display, and Adr_Feld_uebernehmen checks an entry by the field's kind before writing
 * it back. Both use the decimal comma, so shown values pass the check again. The four free texts
 * and a few display strings are built alongside.
 */
#include "printing/adressvorgaben.h"

#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

using Laenge_Zugriff = double& (*)(Adr__MassAngaben_Rec_Typ&);
using Wort_Zugriff = quint16& (*)(Adr__MassAngaben_Rec_Typ&);

// Exactly one accessor is set: laenge for millimetre fields, wort for all 16-bit counts, sizes and
// factors; the functions below test laenge first to tell them apart.
struct Feld {
    Adr_Zahlenfeld feld;
    Laenge_Zugriff laenge = nullptr;
    Wort_Zugriff wort = nullptr;
};

Feld L(const QString& name, Laenge_Zugriff z) { return {{name, Adr_Feldart::Laenge}, z, nullptr}; }
Feld W(const QString& name, Adr_Feldart art, Wort_Zugriff z) { return {{name, art}, nullptr, z}; }

const std::vector<Feld>& Felder() {
    using R = Adr__MassAngaben_Rec_Typ;
    // Built once on first use. The counts come before the start number, because checking a start
    // number reads the counts already stored.
    static const std::vector<Feld> felder = {
        L(u"Edit_Brief_R_L"_s, [](R& v) -> double& { return v.Brief.R_L; }),
        L(u"Edit_Brief_R_O"_s, [](R& v) -> double& { return v.Brief.R_O; }),
        L(u"Edit_Etik_R_L"_s, [](R& v) -> double& { return v.Etik.R_L; }),
        L(u"Edit_Etik_R_R"_s, [](R& v) -> double& { return v.Etik.R_R; }),
        L(u"Edit_Etik_R_O"_s, [](R& v) -> double& { return v.Etik.R_O; }),
        L(u"Edit_Etik_R_U"_s, [](R& v) -> double& { return v.Etik.R_U; }),
        L(u"Edit_Steg_Hor"_s, [](R& v) -> double& { return v.Etik.Steg_Hor; }),
        L(u"Edit_Steg_Vert"_s, [](R& v) -> double& { return v.Etik.Steg_Vert; }),
        L(u"Edit_Delta_X"_s, [](R& v) -> double& { return v.Etik.Delta_X; }),
        L(u"Edit_Delta_Y"_s, [](R& v) -> double& { return v.Etik.Delta_Y; }),
        W(u"Edit_Anz_Horizontal"_s, Adr_Feldart::Anzahl,
          [](R& v) -> quint16& { return v.Etik.Anz_Horizontal; }),
        W(u"Edit_Anz_Vertikal"_s, Adr_Feldart::Anzahl, [](R& v) -> quint16& { return v.Etik.Anz_Vertikal; }),
        W(u"Edit_Etikett_StartNr"_s, Adr_Feldart::Startnummer,
          [](R& v) -> quint16& { return v.Etik.Etikett_StartNr; }),
        W(u"Edit_Zeile_1_Abs_Size"_s, Adr_Feldart::Groesse,
          [](R& v) -> quint16& { return v.Schrift.Zeile_1_Abs_Size; }),
        W(u"Edit_Zeile_2_Kopf_Size"_s, Adr_Feldart::Groesse,
          [](R& v) -> quint16& { return v.Schrift.Zeile_2_Kopf_Size; }),
        W(u"Edit_Zeile_3_Anr_Size"_s, Adr_Feldart::Groesse,
          [](R& v) -> quint16& { return v.Schrift.Zeile_3_Anr_Size; }),
        W(u"Edit_Zeile_4_Name_Size"_s, Adr_Feldart::Groesse,
          [](R& v) -> quint16& { return v.Schrift.Zeile_4_Name_Size; }),
        W(u"Edit_Zeile_5_Strasse_Size"_s, Adr_Feldart::Groesse,
          [](R& v) -> quint16& { return v.Schrift.Zeile_5_Strasse_Size; }),
        W(u"Edit_Zeile_6_Ort_Size"_s, Adr_Feldart::Groesse,
          [](R& v) -> quint16& { return v.Schrift.Zeile_6_Ort_Size; }),
        W(u"Edit_ZeilenFaktor"_s, Adr_Feldart::Zeilenfaktor,
          [](R& v) -> quint16& { return v.Schrift.ZeilenFaktor; }),
    };
    return felder;
}

// Linear search by object name; an unknown name gives null, which the callers turn into an empty
// text or a rejected entry.
const Feld* Suchen(const QString& name) {
    for (const Feld& f : Felder())
        if (f.feld.name == name) return &f;
    return nullptr;
}

}  // namespace

const std::vector<Adr_Zahlenfeld>& Adr_Zahlenfelder() {
    // Copies only names and kinds, once, so callers never see the accessors.
    static const std::vector<Adr_Zahlenfeld> liste = [] {
        std::vector<Adr_Zahlenfeld> aus;
        for (const Feld& f : Felder()) aus.push_back(f.feld);
        return aus;
    }();
    return liste;
}

QString Adr_Feldtext(const Adr__MassAngaben_Rec_Typ& v, const QString& name) {
    const Feld* f = Suchen(name);
    if (!f) return {};
    // The accessors only read here.
    auto& satz = const_cast<Adr__MassAngaben_Rec_Typ&>(v);
    // No thousands points: the text must pass the number check again unchanged.
    if (f->laenge) return QString::number(f->laenge(satz), 'f', 2).replace(u'.', u',');
    return QString::number(f->wort(satz));
}

bool Adr_Feld_uebernehmen(Adr__MassAngaben_Rec_Typ& v, const QString& name, QString& text) {
    const Feld* f = Suchen(name);
    if (!f) return false;
    // The checks run on a copy, so `text` changes only when the line factor is raised to 85.
    QString geprueft = text;
    if (f->laenge) {
        if (!Is_Reelle_Zahl(geprueft)) return false;
        f->laenge(v) = Text_als_Zahl(geprueft);
        return true;
    }
    if (!Is_Natuerlich_Zahl(geprueft)) return false;
    bool ok = false;
    qulonglong wert = geprueft.toULongLong(&ok);
    // Values above 65535 would not fit the 16-bit field, so they are refused rather than wrapped.
    if (!ok || wert > 0xFFFF) return false;
    switch (f->feld.art) {
        case Adr_Feldart::Anzahl:
            // No labels across or down would print nothing at all.
            if (wert == 0) return false;
            break;
        case Adr_Feldart::Startnummer:
            // The first label used must lie on the first sheet.
            if (wert == 0 || wert > qulonglong(v.Etik.Anz_Horizontal) * v.Etik.Anz_Vertikal) return false;
            break;
        case Adr_Feldart::Zeilenfaktor:
            // A factor below 85 is raised rather than refused, and the entry text is rewritten so
            // the field shows the stored value.
            if (wert < 85) {
                wert = 85;
                text = u"85"_s;
            }
            break;
        // Font sizes are taken as entered, 0 included.
        default:
            break;
    }
    f->wort(v) = static_cast<quint16>(wert);
    return true;
}

Adr_Texte Adr_Texte_lesen(const Adr__MassAngaben_Rec_Typ& v) {
    return {v.Strs.Absender.text(), v.Strs.KopfZeile.text(), v.Strs.Statt_Strasse_plus_Nr.text(),
            v.Strs.Statt_Plz_plus_Ort.text()};
}

void Adr_Texte_setzen(Adr__MassAngaben_Rec_Typ& v, const Adr_Texte& t) {
    v.Strs.Absender.setzen(t.Absender.left(80));
    v.Strs.KopfZeile.setzen(t.KopfZeile.left(50));
    v.Strs.Statt_Strasse_plus_Nr.setzen(t.Statt_Strasse_plus_Nr.left(60));
    v.Strs.Statt_Plz_plus_Ort.setzen(t.Statt_Plz_plus_Ort.left(60));
}

QString Ausrichtung_Text(bool quer) { return quer ? u"Landscape"_s : u"Portrait"_s; }

// Height comes first: width 210 and height 297 give "[297 X 210] qmm".
QString Druckbereich_Text(int breite_mm, int hoehe_mm) {
    return u'[' + QString::number(hoehe_mm) + u" X "_s + QString::number(breite_mm) + u"] qmm"_s;
}

QStringList Schriften_Hinweis() {
    // The CR CR LF in the third line becomes a single line break when shown through Qt_Meldungen.
    return {u"Bitte beachten Sie!"_s,
            u"Es können hier nur der Schriftfont und die Schriftfarbe festgelegt werden!"_s,
            u"Die Schriftstyle - \"Standard\", \"Fett\" und \"Schräg\" - sind vorgegeben und können nicht "
            "geändert werden!\r\r\nEine Schriftgrößenänderung kann in der Parametermaske erfolgen!"_s};
}

}  // namespace bw
