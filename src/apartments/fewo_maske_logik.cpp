/*
 * Describes the apartment mask as data, so widget code can fill and save it by walking tables.
 * Each edit field's objectName is paired with accessors into the apartment record, and each
 * salutation or title box with its record byte. Free functions convert between box indices and
 * stored bytes, gate input mode, give the Enter order and neighbouring record numbers, and copy
 * cells between the price grid and the season template. The only state is the tables, which are
 * built once on first use.
 */
#include "apartments/fewo_maske_logik.h"

#include <algorithm>

#include "text/datum.h"
#include "text/zahlen.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

using Satz = Haus_Fewo_DatenRec_Typ;

// `zugriff` maps a record (const or not) to one of its short texts.
template <typename Zugriff>
Fewo_Textfeld Textfeld(const QString& name, Zugriff zugriff) {
    // One accessor serves both directions: the lambdas passed in by Fewo_Textfelder take `auto&`,
    // so the same one binds a const record for reading and a mutable one for writing.
    return {name, [zugriff](const Satz& satz) { return zugriff(satz).text(); },
            [zugriff](Satz& satz, const QString& text) {
                auto& feld = zugriff(satz);
                // Bytes behind the text of a foreign file survive a save without change.
                if (feld.text() != text) feld.setzen(text);
            }};
}

}  // namespace

const std::vector<Fewo_Textfeld>& Fewo_Textfelder() {
    // Static, so the references handed out stay valid for the program's run and every caller sees
    // the same accessors.
    static const std::vector<Fewo_Textfeld> felder = {
        Textfeld(
            u"Edit_HausName"_s, [](auto& s) -> auto& { return s.Fewo.HausName; }),
        Textfeld(
            u"Edit_FewoName"_s, [](auto& s) -> auto& { return s.Fewo.FewoName; }),
        Textfeld(
            u"Edit_FewoObjectNr"_s, [](auto& s) -> auto& { return s.Fewo.Objekt_Nr; }),
        Textfeld(
            u"Edit_FW_Strasse"_s, [](auto& s) -> auto& { return s.Fewo.Strasse; }),
        Textfeld(
            u"Edit_FW_StrNr"_s, [](auto& s) -> auto& { return s.Fewo.Nr; }),
        Textfeld(
            u"Edit_FW_PLZ"_s, [](auto& s) -> auto& { return s.Fewo.PLZ; }),
        Textfeld(
            u"Edit_FW_Ort"_s, [](auto& s) -> auto& { return s.Fewo.Ort; }),
        Textfeld(
            u"Edit_F_Name"_s, [](auto& s) -> auto& { return s.Firma.Name; }),
        Textfeld(
            u"Edit_F_Vorname"_s, [](auto& s) -> auto& { return s.Firma.Vorname; }),
        Textfeld(
            u"Edit_F_Strasse"_s, [](auto& s) -> auto& { return s.Firma.Strasse; }),
        Textfeld(
            u"Edit_F_StrNr"_s, [](auto& s) -> auto& { return s.Firma.Nr; }),
        Textfeld(
            u"Edit_F_Plz"_s, [](auto& s) -> auto& { return s.Firma.PLZ; }),
        Textfeld(
            u"Edit_F_Ort"_s, [](auto& s) -> auto& { return s.Firma.Ort; }),
        Textfeld(
            u"Edit_F_Telefon"_s, [](auto& s) -> auto& { return s.Firma.Telefon; }),
        Textfeld(
            u"Edit_F_Mail"_s, [](auto& s) -> auto& { return s.Firma.Mail; }),
        Textfeld(
            u"Edit_E_Name"_s, [](auto& s) -> auto& { return s.Eigentuemer.Name; }),
        Textfeld(
            u"Edit_E_Vorname"_s, [](auto& s) -> auto& { return s.Eigentuemer.Vorname; }),
        Textfeld(
            u"Edit_E_Strasse"_s, [](auto& s) -> auto& { return s.Eigentuemer.Strasse; }),
        Textfeld(
            u"Edit_E_StrNr"_s, [](auto& s) -> auto& { return s.Eigentuemer.Nr; }),
        Textfeld(
            u"Edit_E_Plz"_s, [](auto& s) -> auto& { return s.Eigentuemer.PLZ; }),
        Textfeld(
            u"Edit_E_Ort"_s, [](auto& s) -> auto& { return s.Eigentuemer.Ort; }),
        Textfeld(
            u"Edit_E_Telefon"_s, [](auto& s) -> auto& { return s.Eigentuemer.Telefon; }),
        Textfeld(
            u"Edit_e_SteuerNr"_s, [](auto& s) -> auto& { return s.Eigentuemer.SteuerNr; }),
        Textfeld(
            u"Edit_E_Mail"_s, [](auto& s) -> auto& { return s.Eigentuemer.Mail; }),
        Textfeld(
            u"Edit_E_Kont_IBAN"_s, [](auto& s) -> auto& { return s.Eigentuemer.IBAN; }),
        Textfeld(
            u"ED_FEWO_Vorg_ReNr"_s, [](auto& s) -> auto& { return s.ReNr_Vorg.Vorg_Name; }),
        Textfeld(
            u"ED_FEWO_Bemerkung"_s, [](auto& s) -> auto& { return s.Fewo.Bemerkung; }),
    };
    return felder;
}

const std::vector<Fewo_Listenfeld>& Fewo_Listenfelder() {
    // Each accessor returns a reference to the record byte, so the box value is read and written
    // through the same call.
    static const std::vector<Fewo_Listenfeld> felder = {
        {u"ComboBox_Anr_F"_s, u"Label_Anr_F"_s, false, [](Satz& s) -> quint8& { return s.Firma.Anrede; }},
        {u"ComboBox_Titel_F"_s, u"Label_Titel_F"_s, true, [](Satz& s) -> quint8& { return s.Firma.Titel; }},
        {u"ComboBox_Anr_E"_s, u"Label_Anr_E"_s, false,
         [](Satz& s) -> quint8& { return s.Eigentuemer.Anrede; }},
        {u"ComboBox_Titel_E"_s, u"Label_Titel_E"_s, true,
         [](Satz& s) -> quint8& { return s.Eigentuemer.Titel; }},
    };
    return felder;
}

// A stored byte at or beyond the list length, such as 255, shows as no selection: wert 3 with
// anzahl 5 gives index 3, while wert 5 gives -1.
int Listenposition_anzeigen(quint8 wert, int anzahl) { return wert < anzahl ? wert : -1; }

quint8 Listenposition_speichern(int index) {
    // Indices 0..254 are stored as they are; -1 from an empty box and anything from 255 up both
    // become 255.
    return index >= 0 && index < 255 ? static_cast<quint8>(index) : 255;
}

QString Fewo_Zeitstempel_Text(double tage) {
    // left(5) keeps hours and minutes of the time text and drops the seconds.
    return Datum_tt_mm_jjjj(tage) + u"  <>  "_s + Zeit_hh_nn_ss(tage).left(5);
}

bool Fewo_Eingabe_erlaubt(const QString& satz_text, const QString& id_text,
                          const Haus_Fewo_DatenRec_Typ& fewo) {
    // Both checks must pass, so a header that still shows another record's number or key keeps
    // input mode closed.
    return Zeigt_Zahl(satz_text, fewo.RecNrAkt) && Zeigt_Zahl(id_text, fewo.FeWo_Key);
}

QStringList Fewo_Eingabefolge() {
    static const QStringList folge = {
        u"Edit_HausName"_s,    u"Edit_FewoName"_s,     u"Edit_FewoObjectNr"_s, u"Edit_FW_Strasse"_s,
        u"Edit_FW_StrNr"_s,    u"Edit_FW_PLZ"_s,       u"Edit_FW_Ort"_s,       u"ComboBox_Anr_F"_s,
        u"ComboBox_Titel_F"_s, u"Edit_F_Name"_s,       u"Edit_F_Vorname"_s,    u"Edit_F_Strasse"_s,
        u"Edit_F_StrNr"_s,     u"Edit_F_Plz"_s,        u"Edit_F_Ort"_s,        u"Edit_F_Telefon"_s,
        u"Edit_F_Mail"_s,      u"ComboBox_Anr_E"_s,    u"ComboBox_Titel_E"_s,  u"Edit_E_Name"_s,
        u"Edit_E_Vorname"_s,   u"Edit_E_Strasse"_s,    u"Edit_E_StrNr"_s,      u"Edit_E_Plz"_s,
        u"Edit_E_Ort"_s,       u"Edit_E_Telefon"_s,    u"Edit_e_SteuerNr"_s,   u"Edit_E_Mail"_s,
        u"Edit_E_Kont_IBAN"_s, u"ED_FEWO_Vorg_ReNr"_s, u"ED_FEWO_Bemerkung"_s,
    };
    return folge;
}

QString Fewo_naechstes_Feld(const QString& name) {
    const QStringList folge = Fewo_Eingabefolge();
    // Edit_HausName at index 0 yields Edit_FewoName; ED_FEWO_Bemerkung at index 30 has i + 1 equal
    // to the size of 31 and so yields nothing.
    const qsizetype i = folge.indexOf(name);
    return i >= 0 && i + 1 < folge.size() ? folge[i + 1] : QString();
}

std::optional<int> Fewo_Satz_vorher(int recnr) {
    // Record numbers start at 1: recnr 1 gives nothing, recnr 5 gives 4.
    if (recnr - 1 < 1) return std::nullopt;
    return recnr - 1;
}

// No upper bound is checked here.
int Fewo_Satz_nachher(int recnr) { return recnr + 1; }

Saisonvorlage Vorlage_aus_Preisgitter(const Preisgitter& gitter) {
    Saisonvorlage vorlage;
    // Row 0 is copied too, so the template carries the grid's header texts.
    for (int r = 0; r < Vorlage_Zeilen; ++r)
        for (int c = 0; c < Vorlage_Spalten; ++c) vorlage[r][c] = gitter[r][c];
    return vorlage;
}

void Vorlage_in_Preisgitter(const Saisonvorlage& vorlage, Preisgitter& gitter) {
    // Starting at row 1 leaves the grid's header row as it is, even though Vorlage_aus_Preisgitter
    // copied row 0 into the template.
    for (int r = 1; r < Vorlage_Zeilen; ++r)
        for (int c = 0; c < Vorlage_Spalten; ++c) gitter[r][c] = vorlage[r][c];
}

}  // namespace bw
