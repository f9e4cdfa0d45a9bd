/*
 * Filters typed characters for edit fields. EingabeKontrolle accepts, rejects or rewrites a key
 * according to the field's input kind. Text_Taste_pruefen applies a length limit and a filter
 * letter. A lazily built table maps objectName to maximum length and backs both Feldlaenge and the
 * named overload. Restlaenge_Text formats how much room is left.
 */
#include "text/eingabe.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace bw {

namespace {

bool Ist_Ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Only ASCII letters change; "ä" stays as it is, whereas Low_Case below also lowers "Ä", "Ö" and
// "Ü".
QChar Gross(QChar c) { return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c; }

const QHash<QString, int>& Feldlaengen() {
    // The static local is built once, on first use. QHash::insert replaces, so a name listed in
    // two groups would get the later group's limit.
    static const QHash<QString, int> tabelle = [] {
        const struct {
            int grenze;
            QStringList felder;
        } gruppen[] = {
            {5, {u"Edit_K_StrNr"_s, u"Edit_F_StrNr"_s, u"Edit_E_StrNr"_s}},
            {10, {u"Edit_K_Plz"_s, u"Edit_F_Plz"_s, u"Edit_E_Plz"_s}},
            {15, {u"Edit_AnmeldeNr"_s}},
            {20, {u"Edit_K_Telefon"_s, u"Edit_F_Telefon"_s, u"Edit_E_Telefon"_s, u"Edit_FewoObjectNr"_s}},
            {25, {u"Edit_K_FreeFeld_1"_s, u"Edit_K_FreeFeld_2"_s, u"Edit_K_Vorn_2"_s}},
            {28, {u"ED_FEWO_Vorg_ReNr"_s}},
            {30,
             {u"Edit_K_Name"_s, u"Edit_K_Vorname"_s, u"Edit_K_Strasse"_s, u"Edit_K_Ort"_s, u"Edit_K_Name_2"_s,
              u"Edit_ReNr_Gast"_s, u"Edit_F_Name"_s, u"Edit_F_Vorname"_s, u"Edit_F_Strasse"_s,
              u"Edit_F_Ort"_s, u"Edit_E_Name"_s, u"Edit_E_Vorname"_s, u"Edit_E_Strasse"_s, u"Edit_E_Ort"_s,
              u"Edit_e_SteuerNr"_s, u"Edit_E_Kont_IBAN"_s}},
            {35, {u"Edit_HausName"_s, u"Edit_FewoName"_s}},
            {40, {u"Edit_K_Mail"_s, u"Edit_F_Mail"_s, u"Edit_E_Mail"_s}},
            {50, {u"Edit_Kurzbemerkung"_s, u"ED_FEWO_Bemerkung"_s, u"Edit_Adr_Kopfzeile"_s}},
            {60, {u"Edit_Statt_Stra_e_Nr"_s, u"Edit_Statt_Plz_Ort"_s}},
            {70, {u"Edit_Adr_Absender"_s}},
        };
        QHash<QString, int> aus;
        for (const auto& gruppe : gruppen)
            for (const QString& feld : gruppe.felder) aus.insert(feld, gruppe.grenze);
        return aus;
    }();
    return tabelle;
}

}  // namespace

bool EingabeKontrolle(EingabeArt_MengenTyp art, QChar& taste) {
    const bool ziffer = Ist_Ziffer(taste);
    const bool zurueck = taste == QChar(Taste_Backspace);
    switch (art) {
        case EingabeArt_MengenTyp::E_Datum:
            // Rewritten before the test, so "1,2," types as "1.2.".
            if (taste == u',') taste = u'.';
            return zurueck || ziffer || taste == u'.';
        case EingabeArt_MengenTyp::NZ:
            return zurueck || ziffer;
        case EingabeArt_MengenTyp::GZ:
            return zurueck || ziffer || taste == u'+' || taste == u'-';
        case EingabeArt_MengenTyp::GZ_Plus:
            // The only kind that passes every character unchanged.
            return true;
        case EingabeArt_MengenTyp::RZ:
            return zurueck || ziffer || taste == u'+' || taste == u',' || taste == u'-';
        case EingabeArt_MengenTyp::RZ_Plus:
            return zurueck || ziffer || taste == u'+' || taste == u',';
        case EingabeArt_MengenTyp::RZ_Positiv:
            return zurueck || ziffer || taste == u',';
        case EingabeArt_MengenTyp::Up_Case:
            taste = Gross(taste);
            return true;
        case EingabeArt_MengenTyp::Low_Case:
            if ((taste >= u'A' && taste <= u'Z') || taste == u'Ä' || taste == u'Ö' || taste == u'Ü')
                taste = taste.toLower();
            return true;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

bool Text_Taste_pruefen(QChar& taste, qsizetype laenge, int grenze, QChar filter) {
    // Checked before the limit, so a full field can still be confirmed or shortened.
    if (taste == QChar(Taste_Enter) || taste == QChar(Taste_Backspace)) return true;
    // A limit of 0 or less means no limit.
    if (grenze > 0 && laenge >= grenze) return false;
    if (filter == u'T') return !u";^°~|"_s.contains(taste);
    if (filter == u'N') return Ist_Ziffer(taste);
    // 'U' changes the key and lets it pass; a filter letter other than 'T', 'N' or 'U' lets every
    // key pass.
    if (filter == u'U') taste = Gross(taste);
    return true;
}

bool Text_Taste_pruefen(QChar& taste, const QString& feldname, qsizetype laenge, QChar filter) {
    return Text_Taste_pruefen(taste, laenge, Feldlaenge(feldname), filter);
}

// Unknown names give 0, i.e. no limit.
int Feldlaenge(const QString& objectName) { return Feldlaengen().value(objectName, 0); }

QString Restlaenge_Text(qsizetype laenge, int grenze) {
    // For example, 12 characters with a limit of 30 give "[18/30]"; a text longer than the limit
    // gives a negative count.
    return u'[' + QString::number(grenze - laenge) + u'/' + QString::number(grenze) + u']';
}

}  // namespace bw
