/*
 * Holds the fixed table of 59 formula variables and answers lookups on it: name and type by
 * number, number by name (loosely with a-z read as capitals, or exactly), and the value of one
 * variable on one booking slot of a guest record. Variable numbers are 1-based, so each lookup
 * shifts by one against the table index, and a failed lookup gives 0 or an empty record.
 * Variablenwert takes the type code from the table entry and fills only the member that suits it.
 * It reads address fields from the guest, booking fields from the record that Buchung returns for
 * the slot, apartment names from Listen, and salutations and titles through Listentext.
 */
#include "formulas/formel_variablen.h"

#include "records/gast_satz.h"
#include "storage/listen.h"
#include "text/anreden.h"
#include "text/datum.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Table order is the numbering: entry i is variable i + 1, the trailing comments give that number,
// and the case labels in Variablenwert and the editor's variable grid rely on it, so inserting or
// moving an entry shifts every later variable. Typ has to agree with the member Variablenwert
// fills, e.g. entry 22 is 'I' and case 22 sets W_Int.
constexpr std::array<Formel_Variable, max__Index> variablen{{
    {u"Fewo_Haus", u'S', u"Text", u"Hausname", true},                                                 // 1
    {u"Fewo_Wohn", u'S', u"Text", u"Ferienwohnungsname", true},                                       // 2
    {u"K_Anrede", u'S', u"Text", u"Mieter - pers. Anrede", false},                                    // 3
    {u"K_Titel", u'S', u"Text", u"Mieter - akad. Titel", false},                                      // 4
    {u"Brief_Anr", u'S', u"Text", u"Mieter - Briefanschrift", false},                                 // 5
    {u"K_Vorname", u'S', u"Text", u"Mieter - Vorname", false},                                        // 6
    {u"K_Name", u'S', u"Text", u"Mieter - Nachname", false},                                          // 7
    {u"K_GebDatum", u'D', u"Datum", u"Mieter - Geburtsdatum", false},                                 // 8
    {u"K_Strasse", u'S', u"Text", u"Mieter - Straße", false},                                         // 9
    {u"K_StrNr", u'S', u"Zahl", u"Mieter - Hausnummer", false},                                       // 10
    {u"K_Plz", u'S', u"Zahl", u"Mieter - Postleitzahl", false},                                       // 11
    {u"K_Ort", u'S', u"Text", u"Mieter - Wohnort", false},                                            // 12
    {u"K_Telefon", u'S', u"Text", u"Mieter - Telefon", false},                                        // 13
    {u"K_Mail", u'S', u"Text", u"Mieter - Mailadresse", false},                                       // 14
    {u"No_Mails", u'B', u"w/f (boolesch) ", u"Mails usw. nicht erwünscht", false},                    // 15
    {u"Zusatz_A", u'S', u"Text", u"1ter frei belegbarer Speicher nach Userbedarf", false},            // 16
    {u"Zusatz_B", u'S', u"Text", u"2ter frei belegbarer Speicher nach Userbedarf", false},            // 17
    {u"Vorn_M2", u'S', u"Text", u"weiterer Mieter - Vorname", false},                                 // 18
    {u"Name_M2", u'S', u"Text", u"weiterer Mieter - Nachname", false},                                // 19
    {u"K_Anreise", u'D', u"Datum", u"Anreisedatum", true},                                            // 20
    {u"K_Abreise", u'D', u"Datum", u"Abreisedatum", true},                                            // 21
    {u"Nächte", u'I', u"Zahl", u"Anzahl der Übernachtungen", false},                                  // 22
    {u"K_Status", u'S', u"Text", u"Mietstatus z.B. storniert", true},                                 // 23
    {u"St_Aender", u'D', u"Datum", u"geänderter Mietstatus z.B. storniert", false},                   // 24
    {u"BuchNr", u'I', u"Text", u"akt. Buchungsnummer", true},                                         // 25
    {u"Rechn_Nr", u'S', u"Text", u"akt. Rechnungsnummer ", false},                                    // 26
    {u"ReDatum", u'D', u"Datum", u"akt. Rechnungsdatum", false},                                      // 27
    {u"MeldeNr", u'S', u"Text", u"Kurbeitrag - Anmeldenummer", false},                                // 28
    {u"Bemerkung", u'S', u"Text", u"akt. Bemerkungen", false},                                        // 29
    {u"A_Erw", u'I', u"Zahl", u"Anzahl Erwachsene - normaler Kurbeitrag", false},                     // 30
    {u"A_Kind", u'I', u"Zahl", u"Anzahl Kinder - normaler Kurbeitrag", false},                        // 31
    {u"A_Erm", u'I', u"Zahl", u"Anzahl Erwachsene - ermäßigter Kurbeitrag", false},                   // 32
    {u"A_Gr_D", u'I', u"Zahl", u"Anzahl Personen mit Ermäßigung Gruppe D", false},                    // 33
    {u"A_Gr_E", u'I', u"Zahl", u"Anzahl Personen mit Ermäßigung Gruppe E", false},                    // 34
    {u"A_Gr_F", u'I', u"Zahl", u"Anzahl Personen mit Ermäßigung Gruppe F", false},                    // 35
    {u"A_Gr_G", u'I', u"Zahl", u"Anzahl Personen mit Ermäßigung Gruppe G", false},                    // 36
    {u"A_Frei", u'I', u"Zahl", u"Anzahl Beitragsbefreiter Personen", false},                          // 37
    {u"d_Baby", u'I', u"Zahl", u"Spezifizierung: Beitragsb. Pers. -> davon Babys", false},            // 38
    {u"d_Kind", u'I', u"Zahl", u"Spezifizierung: Beitragsb. Pers. -> davon Kinder", false},           // 39
    {u"d_Tagung", u'I', u"Zahl", u"Spezifizierung: Beitragsb. Pers. -> davon Tagungsteiln.", false},  // 40
    {u"d_Jahresk", u'I', u"Zahl", u"Spezifizierung: Beitragsb. Pers. -> davon Jahreskurk.", false},   // 41
    {u"d_Sonstige", u'I', u"Zahl", u"Spezifizierung: Beitragsb. Pers. -> davon sonstige Personen",
     false},                                                                                   // 42
    {u"Rab_Vorg", u'R', u"Zahl", u"Rabattvorgabe in Prozent auf Mietsumme", false},            // 43
    {u"T_Miete", u'R', u"Zahl", u"Reine Übernachtungsmiete ohne sonstige Kosten", false},      // 44
    {u"Diff_1te", u'R', u"Zahl", u"Pauschaler Zuschlag (z.B. Buchung, Endreinigung)", false},  // 45
    {u"Rabatt", u'R', u"Zahl", u"tatsächlich gewährter Rabatt in EUR", false},                 // 46
    {u"GesMiete", u'R', u"Zahl", u"Gesamtmiete (ohne Sonderkosten u. Kurbeitrag)", false},     // 47
    {u"NebenK", u'R', u"Zahl", u"Sonderkosten, z.B. Wäschepakete", false},                     // 48
    {u"Kurtaxe", u'R', u"Zahl", u"Gesamtkurbeitrag in EUR", false},                            // 49
    {u"GesKosten", u'R', u"Zahl", u"Gesamtkosten als absoluter Endpreis", false},              // 50
    {u"K1_Zahlung", u'R', u"Zahl", u"Zahlung A in EUR", false},                                // 51
    {u"K1_ZDatum", u'D', u"Datum", u"Zahlungsziel für die Zahlung A", false},                  // 52
    {u"K1_ZEing", u'D', u"Datum", u"Datum Zahlungseingang Zahlung A", false},                  // 53
    {u"K2_Zahlung", u'R', u"Zahl", u"Zahlung B in EUR", false},                                // 54
    {u"K2_ZDatum", u'D', u"Datum", u"Zahlungsziel für die Zahlung B", false},                  // 55
    {u"K2_ZEing", u'D', u"Datum", u"Datum Zahlungseingang Zahlung B", false},                  // 56
    {u"Restbetrag", u'R', u"Zahl", u"Restbetrag in EUR", false},                               // 57
    {u"Rest_Datum", u'D', u"Datum", u"Zahlungsziel für die Restzahlung", false},               // 58
    {u"Rest_Eing", u'D', u"Datum", u"Datum Zahlungseingang Restzahlung", false},               // 59
}};

// Entries of the salutation and title lists; "-?-" for a number the list does not hold.
QString Listentext(QString (*liste)(int, bool*), int nummer) {
    // The list function reports through ok whether it holds the number; on false its returned text
    // is not used.
    bool ok = false;
    const QString text = liste(nummer, &ok);
    return ok ? text : u"-?-"_s;
}

}  // namespace

// Hands out the constexpr table itself by reference, so callers index it with number - 1 as below.
const std::array<Formel_Variable, max__Index>& Formel_Variablen() { return variablen; }

FName_u_FTyp_Rec Variable_Name_u_Typ(int nr) {
    // Rejects 0, negatives and anything above 59 before indexing, giving a default record with an
    // empty name and a null QChar.
    if (nr < 1 || nr > max__Index) return {};
    const Formel_Variable& v = variablen[static_cast<std::size_t>(nr - 1)];
    // Name is a view on a static literal; toString gives the caller its own QString.
    return {v.Name.toString(), QChar(v.Typ)};
}

namespace {

// Compares UTF-16 units one by one after lifting a-z to A-Z; no other letter is folded, so
// "NÄCHTE" does not match "Nächte" while "nÄchte"… only the a-z units change, e.g. "k_name"
// matches "K_Name".
bool Gleich_ascii_gross(QStringView a, QStringView b) {
    // Strings of different length can never match, so the loop may index both views with the same
    // i.
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        // Subtracting 32 moves 'a' (0x61) to 'A' (0x41); the range check keeps every other unit as
        // it is.
        if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// Scans in table order and returns index + 1 of the first hit, e.g. "k_name" matches index 6 and
// gives 7; no match gives 0.
int Variablen_Nr(QStringView name) {
    for (int i = 0; i < max__Index; ++i)
        if (Gleich_ascii_gross(variablen[static_cast<std::size_t>(i)].Name, name)) return i + 1;
    return 0;
}

// Plain UTF-16 equality, so case counts: "k_name" gives 0 here but 7 from Variablen_Nr.
int Variablen_Nr_genau(QStringView name) {
    for (int i = 0; i < max__Index; ++i)
        if (variablen[static_cast<std::size_t>(i)].Name == name) return i + 1;
    return 0;
}

// Gives the wording for a bare type code, independent of the Typwort column of the table.
QString Typname(QChar typ) {
    switch (typ.unicode()) {
        case u'D':
            return u"Datum"_s;
        case u'I':
            return u"Ganze Zahl"_s;
        case u'R':
            return u"Reelle Zahl"_s;
        case u'S':
            return u"Zeichen"_s;
        default:
            return {};
    }
}

MultiTyp_Datenrec Variablenwert(int nr, const KundenDaten_Typ& gast, int slot, const Listen& listen) {
    // A default record: null Typ, empty text and all numbers zero; it is what any rejected call
    // returns.
    MultiTyp_Datenrec w;
    // The slot guard accepts 1..30; the variable guard makes the switch below reach exactly one of
    // its cases 1..59, so it needs no default.
    if (nr < 1 || nr > max__Index || slot < 1 || slot > 30) return w;
    // Typ is set from the table before the switch, telling the caller which member carries the
    // value.
    w.Typ = QChar(variablen[static_cast<std::size_t>(nr - 1)].Typ);
    const AnschriftenRec_Gast_Typ& a = gast.Adr;
    // Every booking-related case below reads from this one slot record m; address cases read a
    // from the guest.
    const Mietzeit_Typ& m = Buchung(gast, slot);
    switch (nr) {
        case 1:
            // The slot stores only an apartment key; Listen turns it into the house name here and
            // the apartment name in case 2.
            w.W_Str = listen.Fewo_HausName_von_Key(m.Fewo);
            break;
        case 2:
            w.W_Str = listen.Fewo_FewoName_von_Key(m.Fewo);
            break;
        case 3:
            // Passes the list function itself, so a number the list does not know shows as "-?-"
            // instead of its text.
            w.W_Str = Listentext(&Anrede_Text, a.Anrede);
            break;
        case 4:
            w.W_Str = Listentext(&Titel_Text, a.Titel);
            break;
        case 5:
            w.W_Str = Listentext(&BriefAnrede_Text, a.BriefAnrede);
            break;
        case 6:
            w.W_Str = a.Vorname.text();
            break;
        case 7:
            w.W_Str = a.Name.text();
            break;
        case 8:
            w.W_Dat = a.GeburtsDat;
            break;
        case 9:
            w.W_Str = a.Strasse.text();
            break;
        case 10:
            w.W_Str = a.Nr.text();
            break;
        case 11:
            w.W_Str = a.PLZ.text();
            break;
        case 12:
            w.W_Str = a.Ort.text();
            break;
        case 13:
            w.W_Str = a.Telefon.text();
            break;
        case 14:
            w.W_Str = a.Mail.text();
            break;
        case 15:
            // The only case that fills W_Bool, matching the 'B' entry 15.
            w.W_Bool = a.Mail_unerw;
            break;
        case 16:
            w.W_Str = a.FreiBerdarf.Feld_1.text();
            break;
        case 17:
            w.W_Str = a.FreiBerdarf.Feld_2.text();
            break;
        case 18:
            w.W_Str = m.Mieter2_Vorn.text();
            break;
        case 19:
            w.W_Str = m.Mieter2_Name.text();
            break;
        case 20:
            w.W_Dat = m.Anreise;
            break;
        case 21:
            w.W_Dat = m.ABreise;
            break;
        case 22:
            // The night count is not stored; Naechte derives it from arrival and departure and the
            // result is narrowed to qint32.
            w.W_Int = static_cast<qint32>(Naechte(m.Anreise, m.ABreise));
            break;
        case 23:
            // The stored status is turned into its name, so formulas compare against text.
            w.W_Str = Status_Name(m.BStatus);
            break;
        case 24:
            w.W_Dat = m.StatusDatum;
            break;
        case 25:
            // BuchNr is the slot number passed in, not a stored field: slot 3 gives 3.
            w.W_Int = slot;
            break;
        case 26:
            w.W_Str = m.Rechn_Nr.text();
            break;
        case 27:
            w.W_Dat = m.RNr_Datum;
            break;
        case 28:
            w.W_Str = m.AnmeldeNr.text();
            break;
        case 29:
            w.W_Str = m.Bemerkung.text();
            break;
        case 30:
            w.W_Int = m.Anz_Erw;
            break;
        case 31:
            w.W_Int = m.Anz_Kind;
            break;
        case 32:
            w.W_Int = m.Anz_Erm;
            break;
        case 33:
            w.W_Int = m.Anz_Gr_D;
            break;
        case 34:
            w.W_Int = m.Anz_Gr_E;
            break;
        case 35:
            w.W_Int = m.Anz_Gr_F;
            break;
        case 36:
            w.W_Int = m.Anz_Gr_G;
            break;
        case 37:
            w.W_Int = m.Anz_Frei;
            break;
        case 38:
            w.W_Int = m.Anz_davon_Babys;
            break;
        case 39:
            w.W_Int = m.Anz_davon_Kinder;
            break;
        case 40:
            w.W_Int = m.Anz_davon_Tagung;
            break;
        case 41:
            w.W_Int = m.Anz_davon_Jahresk;
            break;
        case 42:
            w.W_Int = m.Anz_davon_Sonstige;
            break;
        case 43:
            w.W_Real = m.Rabatt_Prozent;
            break;
        case 44:
            w.W_Real = m.Teilmiete;
            break;
        case 45:
            w.W_Real = m.Diff_1te_Nacht;
            break;
        case 46:
            w.W_Real = m.Rabatt_EUR;
            break;
        case 47:
            w.W_Real = m.GesMiete;
            break;
        case 48:
            w.W_Real = m.Zuschlag;
            break;
        case 49:
            w.W_Real = m.Kurbeitr;
            break;
        case 50:
            w.W_Real = m.GesKosten;
            break;
        case 51:
            w.W_Real = m.Zahlung_1;
            break;
        case 52:
            w.W_Dat = m.ZahlZiel_1;
            break;
        case 53:
            w.W_Dat = m.Eingang_1;
            break;
        case 54:
            w.W_Real = m.Zahlung_2;
            break;
        case 55:
            w.W_Dat = m.ZahlZiel_2;
            break;
        case 56:
            w.W_Dat = m.Eingang_2;
            break;
        case 57:
            w.W_Real = m.Restzahlung;
            break;
        case 58:
            w.W_Dat = m.Ziel_Rest;
            break;
        case 59:
            w.W_Dat = m.Eing_Rest;
            break;
    }
    // Only the member chosen by the case was set; the others keep their zero or empty defaults.
    return w;
}

}  // namespace bw
