/*
 * Decides whether one line of the change protocol passes the viewer's filters, and steps through
 * the file's slots with or without them. Search_and_Get_Next_or_Previous fetches each candidate
 * line from the reader. Filtervorgaben_im_Datensatz_erfuellt parses that line into the reader's
 * shared record Gast. The head filter then compares the Kopf fields by text or by date, and the
 * change filter tests chosen fields for non-empty text. Entries of Aenderungsfilter::geprueft
 * refer to the 72-entry table of Aenderungsfelder by position, and field indices are looked up by
 * name through Feldindex, so the names here must match the section tables of the line format.
 */
#include "protocol/protokoll_filter.h"

#include "text/datum.h"

namespace bw {

namespace {

// Only the field is upper-cased, so the filter text must already be in upper case to match a field
// that has lower-case letters; an empty filter text matches only an empty field.
bool Test_filter_Gleich(const Textfilter& f, const QString& feld) { return f.text == feld.toUpper(); }

// A prefix test on the upper-cased field. Unlike the equality test, an empty filter text fails on
// every field, so a name filter that is checked but empty rejects every line.
bool Test_filter_Beginn(const Textfilter& f, const QString& feld) {
    return !f.text.isEmpty() && feld.toUpper().startsWith(f.text);
}

// The field index is resolved by name in the given section once, when the table is built. A name
// missing from that section gives -1, which GastDatenSatz_Rec_Typ::feld reads as an empty text, so
// such an entry never counts as changed.
Aenderungsfeld A(const char* objekt, const char* titel, const char* gruppe, Abschnitt abschnitt,
                 const char* feld, bool stil = true) {
    const QString name = QString::fromLatin1(feld);
    return {QString::fromLatin1(objekt), QString::fromUtf8(titel),
            QString::fromUtf8(gruppe),   abschnitt,
            Feldindex(abschnitt, name),  stil};
}

// Each entry's gruppe carries one of these captions, the same texts that Aenderungsgruppen lists,
// so both must stay identical.
constexpr const char* Mieter = "Mieter:";
constexpr const char* Buchung = "Buchung:";
constexpr const char* Kosten = "Kostenaufteilung:";
constexpr const char* Preise = "Mietpreis-Berechnungen: ";
constexpr const char* Zahlung = "Zahlungsübersicht: ";
constexpr const char* Vermietung = "Vermietung: ";

}  // namespace

// Static and built on the first call, so the returned reference stays valid for the rest of the
// run.
const QStringList& Aenderungsgruppen() {
    static const QStringList gruppen = {QString::fromUtf8(Mieter),  QString::fromUtf8(Buchung),
                                        QString::fromUtf8(Kosten),  QString::fromUtf8(Preise),
                                        QString::fromUtf8(Zahlung), QString::fromUtf8(Vermietung)};
    return gruppen;
}

const std::vector<Aenderungsfeld>& Aenderungsfelder() {
    using enum Abschnitt;
    // Built once by an immediately called lambda: 47 fixed entries, then 16 price entries from the
    // loop, then 9 payment entries, 72 in all. Because geprueft is indexed by position, inserting
    // or moving an entry shifts the meaning of every later check box.
    static const std::vector<Aenderungsfeld> felder = [] {
        std::vector<Aenderungsfeld> f = {
            A("CB_F_Fewo", "Fewo ", Buchung, Miet_T3, "Fewo"),
            A("CB_F_AnReise", "Anreise ", Buchung, Miet_T3, "Anreise"),
            A("CB_F_ABreise", "Abreise ", Buchung, Miet_T3, "ABreise"),
            A("CB_F_Status", "Status ", Buchung, Miet_T3, "BStatus"),
            A("CB_F_Status_Datum", "Stat. Datum ", Buchung, Miet_T3, "StatusDatum"),
            A("CB_F_Anrede", "Anrede ", Mieter, Adresse, "Anrede"),
            A("CB_F_Titel", "Titel ", Mieter, Adresse, "Titel"),
            A("CB_F_Briefanrede", "Briefanrede ", Mieter, Adresse, "Briefanrede", false),
            A("CB_F_geboren", "geboren ", Mieter, Adresse, "Geboren"),
            A("CB_F_Name", "Name ", Mieter, Adresse, "Name"),
            A("CB_F_Vorname", "Vorname ", Mieter, Adresse, "Vorname"),
            A("CB_F_Strasse", "Strasse ", Mieter, Adresse, "Strasse"),
            A("CB_F_HausNr", "HausNr ", Mieter, Adresse, "HausNr"),
            A("CB_F_PLZ", "PLZ ", Mieter, Adresse, "PLZ"),
            A("CB_F_Ort", "Ort ", Mieter, Adresse, "Ort"),
            A("CB_F_Telefon", "Telefon ", Mieter, Adresse, "Telefon"),
            A("CB_F_Mail", "Mail ", Mieter, Adresse, "eMail"),
            A("CB_F_Mail_unerw", "Mail unerw.", Mieter, Adresse, "Mail_unerw", false),
            A("CB_F_Zusatz_A", "Zusatz A ", Mieter, Adresse, "BedarfFeld_Gast_Zusatz_A", false),
            A("CB_F_Zusatz_B", "Zusatz B ", Mieter, Adresse, "BedarfFeld_Gast_Zusatz_B", false),
            A("CB_F_M2_Vorn", "Vorname 2 ", Mieter, Miet_T6, "Mieter2_Vorn", false),
            A("CB_F_M2_Name", "Name 2 ", Mieter, Miet_T6, "Mieter2_Name", false),
            A("CB_F_ReNummer", "Rechnung ", Buchung, Miet_T1, "Rechn_Nr"),
            A("CB_F_ReDatum", "Re.-Datum ", Buchung, Miet_T2, "RNr_Datum"),
            A("CB_F_AnmeldeNr", "AnmeldeNr. ", Buchung, Miet_T5, "AnmeldeNr"),
            A("CB_F_Bemerkung", "Bemerkung ", Buchung, Miet_T2, "Bemerkung"),
            A("CB_F_Anz_Erw", "Anz. Erw. ", Vermietung, Miet_T5, "Anz_Erw"),
            A("CB_F_Anz_Kind", "Anz. Kind ", Vermietung, Miet_T5, "Anz_Kind"),
            A("CB_F_Anz_Erm", "Anz. Erm. ", Vermietung, Miet_T5, "Anz_Erm"),
            A("CB_F_Anz_D", "Anz. Gr. D ", Vermietung, Miet_T5, "Anz_Gr_D"),
            A("CB_F_Anz_E", "Anz. Gr. E ", Vermietung, Miet_T5, "Anz_Gr_E"),
            A("CB_F_Anz_Frei", "Anz. Befreit ", Vermietung, Miet_T5, "Anz_Frei"),
            A("CB_F_Anz_F", "Anz. Gr. F ", Vermietung, Miet_T5, "Anz_Gr_F", false),
            A("CB_F_Anz_G", "Anz. Gr. G ", Vermietung, Miet_T5, "Anz_Gr_G", false),
            A("CB_F_Anz_davon_Babys", "davon Babys ", Vermietung, Miet_T5, "Anz_davon_Babys", false),
            A("CB_F_Anz_davon_Kinder", "davon Kinder ", Vermietung, Miet_T5, "Anz_davon_Kinder", false),
            A("CB_F_Anz_davon_Tagung", "davon Tagung ", Vermietung, Miet_T5, "Anz_davon_Tagung", false),
            A("CB_F_Anz_davon_Jahresk", "davon Jahresk.", Vermietung, Miet_T5, "Anz_davon_Jahresk", false),
            A("CB_F_Anz_davon_sonstige", "davon Sonst. ", Vermietung, Miet_T5, "Anz_davon_Sonstige", false),
            A("CB_F_Ges_Miete", "Gesamtmiete ", Kosten, Miet_T2, "GesMiete"),
            A("CB_F_KZuschlag", "Zuschlag ", Kosten, Miet_T2, "Zuschlag"),
            A("CB_F_Kurbeitrag", "Kurbeitrag ", Kosten, Miet_T2, "Kurbeitr"),
            A("CB_F_Ges_Kosten", "Gesamtkosten ", Kosten, Miet_T2, "GesKosten"),
            A("CB_F_RabattProzent", "Rabatt-Prozent ", Kosten, Miet_T2, "Rabatt_Prozent", false),
            A("CB_F_Teil_Miete", "Teilmiete ", Kosten, Miet_T2, "Teilmiete", false),
            A("CB_F_1te_Nacht", "Diff. 1te Nacht ", Kosten, Miet_T2, "Diff_1te_Nacht", false),
            A("CB_F_Rabatt_Eur", "tats. Rabatt in Eur ", Kosten, Miet_T2, "Rabatt_EUR", false),
        };
        // Four price blocks: n gives the digit in the control and field names, and the letter from
        // this string gives the caption. For n = 2 the object is CB_F_Saison_2, the caption
        // "Saison B " and the field Saison_2 in Miet_T4.
        const char* const buchstaben = "ABCD";
        for (int n = 1; n <= 4; ++n) {
            const QString z = QString::number(n);
            const QChar b = QLatin1Char(buchstaben[n - 1]);
            // Every price entry gets the price caption as its group and stil set to true.
            auto neu = [&](const QString& objekt, const QString& titel, const QString& feld) {
                f.push_back({objekt + z, titel + b + QLatin1Char(' '), QString::fromUtf8(Preise),
                             Abschnitt::Miet_T4, Feldindex(Abschnitt::Miet_T4, feld + z), true});
            };
            neu(QStringLiteral("CB_F_Saison_"), QStringLiteral("Saison "), QStringLiteral("Saison_"));
            neu(QStringLiteral("CB_F_S_Tageanz_"), QStringLiteral("Nächte "), QStringLiteral("S_Naechte_"));
            neu(QStringLiteral("CB_F_S_EPreis_"), QStringLiteral("EPreis "), QStringLiteral("S_EPreis_"));
            neu(QStringLiteral("CB_F_S_GesPreis_"), QStringLiteral("Ges. Preis "),
                QStringLiteral("S_GesPreis_"));
        }
        // Kept apart and appended after the price blocks, so the payment entries take positions 63
        // to 71.
        const std::vector<Aenderungsfeld> zahlungen = {
            A("CB_F_Anzahlung_1", "1. Anzahlung ", Zahlung, Miet_T2, "Zahlung_1"),
            A("CB_F_Ziel_1", "1. Zahlungsziel ", Zahlung, Miet_T2, "ZahlZiel_1"),
            A("CB_F_Eingang_1", "Eingang 1", Zahlung, Miet_T2, "Eingang_1"),
            A("CB_F_Anzahlung_2", "2. Anzahlung ", Zahlung, Miet_T2, "Zahlung_2"),
            A("CB_F_Ziel_2", "2. Zahlungsziel ", Zahlung, Miet_T2, "ZahlZiel_2"),
            A("CB_F_Eingang_2", "Eingang 2 ", Zahlung, Miet_T2, "Eingang_2"),
            A("CB_F_Restzahlung", "Restzahlung ", Zahlung, Miet_T2, "Restzahlung"),
            A("CB_F_Ziel_Rest", "Restzahl. Ziel ", Zahlung, Miet_T2, "Ziel_Rest"),
            A("CB_F_Eingang_Rest", "Eingang Rest ", Zahlung, Miet_T2, "Eing_Rest"),
        };
        f.insert(f.end(), zahlungen.begin(), zahlungen.end());
        return f;
    }();
    return felder;
}

// Only the day part is compared: for a field of the form dd.mm.yyyy-hh:mm, text holds the first
// ten characters. An empty or malformed field fails every relation. Intervall includes both ends,
// and when Datum_1 lies above Datum_2 no day passes.
bool Test_Filter_Datum(const QString& feld, const Filter_DatumRec_Typ& filter) {
    QString text = feld.left(10);
    if (!Is_Datum(text)) return false;
    const double d = Datum_als_Zahl(text);
    switch (filter.Relation) {
        case Relation_MengenTyp::Kl_gleich:
            return d <= filter.Datum_1;
        case Relation_MengenTyp::Gleich:
            return d == filter.Datum_1;
        case Relation_MengenTyp::Gr_gleich:
            return d >= filter.Datum_1;
        case Relation_MengenTyp::Intervall:
            return filter.Datum_1 <= d && d <= filter.Datum_2;
    }
    // Reached only for a Relation value outside the four enumerators.
    return false;
}

bool Kopf_Filtervorgaben_im_Datensatz_erfuellt(const GastDatenSatz_Rec_Typ& gast, const Kopffilter& f) {
    // The indices are looked up once, on the first call, from the Kopf names of the line format.
    static const int key = Feldindex(Abschnitt::Kopf, QStringLiteral("Key_ID"));
    static const int nr = Feldindex(Abschnitt::Kopf, QStringLiteral("GastRec_Nr"));
    static const int satz = Feldindex(Abschnitt::Kopf, QStringLiteral("Akt_DateiSystNr"));
    static const int name = Feldindex(Abschnitt::Kopf, QStringLiteral("alter_Name"));
    static const int vorname = Feldindex(Abschnitt::Kopf, QStringLiteral("alter_Vorname"));
    static const int erstellt = Feldindex(Abschnitt::Kopf, QStringLiteral("Dat_Erstellt"));
    static const int alt = Feldindex(Abschnitt::Kopf, QStringLiteral("Dat_geaendert_alt"));
    static const int akt = Feldindex(Abschnitt::Kopf, QStringLiteral("Dat_geaendert_akt"));
    const auto kopf = [&](int i) { return gast.feld(Abschnitt::Kopf, i); };

    // Each test runs only while ok is still true, so the first failing filter decides and the
    // later fields are not compared. An unchecked filter always passes, so with nothing checked
    // every line passes.
    bool ok = true;
    if (ok && f.Gast_ID.pruefen) ok = Test_filter_Gleich(f.Gast_ID, kopf(key));
    if (ok && f.GastRecNr.pruefen) ok = Test_filter_Gleich(f.GastRecNr, kopf(nr));
    if (ok && f.DateiSysNr.pruefen) ok = Test_filter_Gleich(f.DateiSysNr, kopf(satz));
    if (ok && f.Name.pruefen) ok = Test_filter_Beginn(f.Name, kopf(name));
    if (ok && f.Vorname.pruefen) ok = Test_filter_Beginn(f.Vorname, kopf(vorname));
    if (ok && f.Filter.D_Erstellt.pruefen) ok = Test_Filter_Datum(kopf(erstellt), f.Filter.D_Erstellt);
    if (ok && f.Filter.geaendert_alt.pruefen) ok = Test_Filter_Datum(kopf(alt), f.Filter.geaendert_alt);
    if (ok && f.Filter.geaendert_akt.pruefen) ok = Test_Filter_Datum(kopf(akt), f.Filter.geaendert_akt);
    return ok;
}

bool Rumpf_Filtervorgaben_im_Datensatz_erfuellt(const GastDatenSatz_Rec_Typ& gast,
                                                const Aenderungsfilter& filter) {
    const auto& felder = Aenderungsfelder();
    bool ergebnis = true;
    bool gefunden = false;
    // The loop ends at the shorter of the table and geprueft, so missing entries count as
    // unchecked.
    for (size_t i = 0; i < felder.size() && i < filter.geprueft.size(); ++i) {
        if (!filter.geprueft[i]) continue;
        // A field counts as changed when its text in the parsed line is not empty.
        const bool geaendert = !gast.feld(felder[i].abschnitt, felder[i].index).isEmpty();
        // AND: the result stays true until a checked field is empty. OR: the result follows each
        // checked field until one is non-empty and then stays true, so if all checked fields are
        // empty it is false. With no field checked the result is true in both modes.
        if (filter.und) {
            if (ergebnis) ergebnis = geaendert;
        } else if (!gefunden) {
            ergebnis = geaendert;
            gefunden = geaendert;
        }
    }
    return ergebnis;
}

bool Filtervorgaben_im_Datensatz_erfuellt(QStringView zeile, GastDatenSatz_Rec_Typ& gast,
                                          const Kopffilter& kopf, const Aenderungsfilter& rumpf) {
    // Parsing comes first, so both filters read this line's fields. The change filter runs only
    // when the head filter passes.
    Akt_Datensatz_Zerlegen_in_DatenRecGl(zeile, gast);
    return Kopf_Filtervorgaben_im_Datensatz_erfuellt(gast, kopf) &&
           Rumpf_Filtervorgaben_im_Datensatz_erfuellt(gast, rumpf);
}

// The step is computed in 64 bits, so akt + 1 at the qint32 limit cannot overflow before the
// clamp. Results lie in 0..max_saetze: with max 5, Auf from 5 stays at 5 and Ab from 1 gives 0.
// For an empty file (max 0) even Erster gives 0.
qint32 Get_simpel_Next_or_Previous(Schritt befehl, qint32 akt, qint32 max_saetze) {
    qint64 neu = akt;
    switch (befehl) {
        case Schritt::Erster:
            neu = 1;
            break;
        case Schritt::Letzter:
            neu = max_saetze;
            break;
        case Schritt::Auf:
            neu = qint64(akt) + 1;
            break;
        case Schritt::Ab:
            neu = qint64(akt) - 1;
            break;
    }
    return static_cast<qint32>(qBound(qint64(0), neu, qint64(max_saetze)));
}

std::optional<qint32> Search_and_Get_Next_or_Previous(Protokoll_Leser& leser, bool auf,
                                                      const Kopffilter& kopf, const Aenderungsfilter& rumpf) {
    const qint32 max = leser.Datei.MaxSaetze;
    // The search starts one slot beyond the current one and walks in the chosen direction while
    // the slot lies in 0..max. A 64-bit slot avoids overflow at the ends. Each tested line
    // overwrites leser.Gast, and slot 0 reads as an empty line with every field empty.
    for (qint64 slot = qint64(leser.Datei.AktRec_Nr) + (auf ? 1 : -1); slot >= 0 && slot <= max;
         slot += auf ? 1 : -1) {
        if (Filtervorgaben_im_Datensatz_erfuellt(leser.zeile(qint32(slot)), leser.Gast, kopf, rumpf))
            return qint32(slot);
    }
    // No slot passed the filters; AktRec_Nr is not changed here.
    return std::nullopt;
}

}  // namespace bw
