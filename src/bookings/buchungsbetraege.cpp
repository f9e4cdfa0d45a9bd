/*
 * Turns the amount texts of the guest mask into proposals for the next fields of the money chain
 * and decides, field by field, whether a proposal is set, asked for or dropped. Every input is
 * read from field text through Wert or Normalisiert, so an empty or unreadable field counts as 0.
 * Every money proposal goes through Vorschlag_Betrag, whose rounding rests on the exact decimal
 * digits that Auf_Stellen_runden extracts. Due dates come from the payment plan and day counts,
 * while the two checks and the VAT split work on the stored booking instead of the field texts.
 */
#include "bookings/buchungsbetraege.h"

#include <QDate>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/uhr.h"
#include "text/datum.h"
#include "text/zahlen.h"

namespace bw {

namespace {

// The value of a field: grouping removed; an empty or invalid text counts as 0.
double Wert(const QString& text) { return Betrag_als_Zahl(Ohne_Blanks(text)); }

// A money text normalised as on leaving the field; empty or invalid counts as 0,00.
double Normalisiert(const QString& text) {
    // Betrag_pruefen is given a writable copy, so the caller's text stays as it is, and the value
    // is then read from the checked text.
    QString t = text;
    if (!Betrag_pruefen(t)) return 0;
    return Betrag_als_Zahl(t);
}

// The value's decimal digits rounded half away from zero to `stellen` significant digits, and
// the power of ten of the first one.
struct Gerundet {
    std::string ziffern;
    int exponent;
};

// Expects a non-negative finite value and stellen from 1 to 770, because a minus sign would shift
// the parsed positions. Example with stellen 3 on 999.5: the digits are "9995000…" with exponent
// 2. The fourth digit is 5, so the carry turns "999" into "000", a leading 1 is inserted and the
// surplus last digit dropped. The result is "100" with exponent 3, that is 1000.
Gerundet Auf_Stellen_runden(double wert, int stellen) {
    // Every digit of the binary value: a double has at most 767 significant decimal digits.
    std::array<char, 800> puffer{};
    const auto ende =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert, std::chars_format::scientific, 770)
            .ptr;
    const std::string_view text(puffer.data(), static_cast<std::size_t>(ende - puffer.data()));
    const std::size_t e = text.find('e');
    // The text has the form d.ddd…e±xx: the first digit and the digits after the point are joined,
    // and the point is dropped.
    std::string ziffern = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
    int exponent = std::stoi(std::string(text.substr(e + 1)));
    // Deciding on the single next digit is exact because the text holds every digit of the binary
    // value: 5 or more means at least half a unit.
    const bool auf = ziffern[static_cast<std::size_t>(stellen)] >= '5';
    ziffern.resize(static_cast<std::size_t>(stellen));
    if (auf) {
        auto i = ziffern.rbegin();
        for (; i != ziffern.rend() && *i == '9'; ++i) *i = '0';
        if (i == ziffern.rend()) {
            ziffern.insert(ziffern.begin(), '1');
            ziffern.pop_back();
            ++exponent;
        } else {
            ++*i;
        }
    }
    return {ziffern, exponent};
}

}  // namespace

QString Vorschlag_Betrag(double wert) {
    // The negated comparison also rejects NaN, which compares false with 0, and infinity gives an
    // empty text as well.
    if (!(wert >= 0) || !std::isfinite(wert)) return {};
    // 15 significant digits, half away from zero, then cut after two decimals: half up to cents.
    // Fixed decimals would keep the binary error of large sums (600000,125 + 0,005 is stored as
    // 600000,12999...).
    const auto [ziffern, exponent] = Auf_Stellen_runden(wert + 0.005, 15);
    // Example: 12.345 + 0.005 rounds to the 15 digits 123500000000000 with exponent 1. These split
    // into "12" and "3500000000000", and the fraction is cut to "35", giving "12,35".
    QString ganz, bruch;
    // A value below 1 has a negative exponent. For 0.009 (from 0.004) the exponent is -3, so two
    // zeros precede the digits, the cut fraction is "00" and the text is "0,00".
    if (exponent < 0) {
        ganz = QStringLiteral("0");
        bruch = QString(-exponent - 1, QLatin1Char('0')) + QString::fromLatin1(ziffern);
    } else {
        // The digits are padded with zeros when the integer part is longer than 15 digits. For
        // example, 1e20 gives 21 integer digits and an empty fraction, which the last line fills
        // to "00".
        const QString voll = QString::fromLatin1(ziffern).leftJustified(exponent + 1, QLatin1Char('0'));
        ganz = voll.left(exponent + 1);
        bruch = voll.mid(exponent + 1);
    }
    // leftJustified with truncation both pads a short fraction and cuts everything after the
    // second decimal.
    return ganz + QLatin1Char(',') + bruch.leftJustified(2, QLatin1Char('0'), true);
}

Vorschlag_Aktion Betrag_Vorschlag(const QString& feld, const QString& vorschlag) {
    if (feld.isEmpty()) return Vorschlag_Aktion::Setzen;
    // Two unreadable texts both count as 0, so they compare equal and need no question.
    return Normalisiert(feld) != Normalisiert(vorschlag) ? Vorschlag_Aktion::Fragen
                                                         : Vorschlag_Aktion::Nichts;
}

Vorschlag_Aktion Prozent_Vorschlag(const QString& feld) {
    return feld.isEmpty() ? Vorschlag_Aktion::Setzen : Vorschlag_Aktion::Fragen;
}

Vorschlag_Aktion Zahlung_Vorschlag(const QString& feld, const QString& vorschlag, const QString& eingang) {
    // An empty field takes the proposal even when its receipt date is filled; the receipt only
    // protects a payment field that already holds text.
    if (feld.isEmpty()) return Vorschlag_Aktion::Setzen;
    if (!eingang.isEmpty()) return Vorschlag_Aktion::Nichts;
    // Compared as values: a stored "1.000,00" is the proposal "1000,00".
    if (feld == vorschlag || Normalisiert(feld) == Normalisiert(vorschlag)) return Vorschlag_Aktion::Nichts;
    return Vorschlag_Aktion::Fragen;
}

QString Vorschlag_Frage(const QString& beschriftung, const QString& vorschlag, const QString& einheit,
                        bool pfeile) {
    const QString kopf =
        pfeile ? QStringLiteral("->->-> ") + beschriftung + QStringLiteral(" <-<-<-") : beschriftung;
    return QStringLiteral("- - Eingabeposition - -\r\n\r") + kopf + QStringLiteral("\r\n\r") +
           QStringLiteral("Wollen Sie den folgenden neuen Wert") + QStringLiteral("\r\n\r") +
           QStringLiteral(">>>>>      ") + vorschlag + QStringLiteral("  ") + einheit +
           QStringLiteral("      <<<<<") + QStringLiteral("\r\n\r") + QStringLiteral("eintragen?");
}

QString Beschriftung_Teilmiete() { return QStringLiteral("(reine) Teilmiete"); }
QString Beschriftung_Diff_1te_Nacht() { return QStringLiteral("Mietdifferenz für die 1. Nacht"); }
QString Beschriftung_Rabatt() { return QStringLiteral("tatsächlich gegebener Rabatt"); }
QString Beschriftung_GesMiete() { return QStringLiteral("Gesamtmiete incl. Rabatt"); }
QString Beschriftung_Kurbeitrag() { return QStringLiteral("Kurbeitrag"); }
QString Beschriftung_Gesamtkosten() { return QStringLiteral("Gesamtkosten"); }
QString Beschriftung_Anzahlung_1() { return QStringLiteral("* Anzahlung 1 *"); }
QString Beschriftung_Anzahlung_2() { return QStringLiteral("* * Anzahlung 2 * *"); }
QString Beschriftung_Restzahlung() { return QStringLiteral("*** Restzahlung ***"); }
QString Beschriftung_Prozentwert() { return QStringLiteral("Prozentwert"); }

QString Summe_Miete_Text(const Betragsfelder& f) {
    return Betrag_Text(Wert(f.Teilmiete) + Wert(f.Diff_1te_Nacht));
}

QString Rabatt_Vorschlag(const Betragsfelder& f) {
    // Example: a sum of 500,00 and 10 per cent give 50 and the proposal "50,00".
    return Vorschlag_Betrag(Wert(f.Summe_Miete) * Wert(f.Rabatt_Prozent) / 100);
}

QString GesMiete_Vorschlag(const Betragsfelder& f) {
    return Vorschlag_Betrag(Wert(f.Summe_Miete) - Wert(f.Rabatt_EUR));
}

QString GesKosten_Vorschlag(const Betragsfelder& f) {
    return Vorschlag_Betrag(Wert(f.GesMiete) + Wert(f.Zuschlag) + Wert(f.Kurbeitr));
}

QString Anzahlung_Vorschlag(const Betragsfelder& f, int prozent) {
    // Example: a total rent of 800,00 and 30 per cent give 240 and the proposal "240,00".
    return Vorschlag_Betrag(Wert(f.GesMiete) * prozent * 0.01);
}

QString Rest_Vorschlag(const Betragsfelder& f) {
    // Payments above the total costs make the difference negative, and Vorschlag_Betrag then
    // returns an empty text. For example, costs of 1000 against payments of 600 and 500 give no
    // proposal.
    return Vorschlag_Betrag(Wert(f.GesKosten) - Wert(f.Zahlung_1) - Wert(f.Zahlung_2));
}

QString Rabatt_Prozent_Rueckrechnung(const Betragsfelder& f) {
    const double r = Wert(f.Rabatt_EUR);
    const double s = Wert(f.Summe_Miete);
    const double p = s * Wert(f.Rabatt_Prozent) / 100;
    // The s == 0 test also keeps the next line from dividing by zero. Example: sum 500, field 10
    // per cent, discount 60 euro. The field's 50 differs by 10, so 60 x 100 / 500 = 12 per cent is
    // returned.
    if (std::fabs(r - p) <= 0.01 || s == 0) return {};
    return Prozent_Text(r * 100 / s);
}

QString Zahlungsziel_Vorschlag(Zahlung zahlung, double anreise, double jetzt,
                               const Gast_KostenPlan_Typ& plan) {
    // gibt_es records whether the plan sets a date for this payment; angenommen records whether
    // the computed date e may be proposed, otherwise tomorrow is proposed.
    bool gibt_es = false;
    bool angenommen = false;
    double e = 0;
    // A number of days before arrival, taken when that day is still to come.
    const auto vor_anreise = [&](int tage) {
        gibt_es = tage > 0;
        e = anreise - tage;
        angenommen = gibt_es && e > jetzt;
    };
    switch (zahlung) {
        case Zahlung::Anzahlung_1:
            // The first down payment counts forward from today. It must fall strictly before the
            // dates of the second down payment and of the rest, which count back from arrival. A
            // day count of 0 there makes arrival itself the limit.
            if (plan.AnZ1_Tage > 0) {
                gibt_es = true;
                e = jetzt + plan.AnZ1_Tage;
                angenommen = e < anreise - plan.AnZ2_Tage && e < anreise - plan.RestZ_Tage;
            }
            break;
        case Zahlung::Anzahlung_2:
            // Example: arrival 45000, today 44900, 30 days gives e = 44970, which lies after today
            // and is proposed. With 120 days, e = 44880 has passed, and tomorrow, 44901, is
            // proposed instead.
            vor_anreise(plan.AnZ2_Tage);
            break;
        case Zahlung::Rest:
            vor_anreise(plan.RestZ_Tage);
            break;
    }
    if (!gibt_es) return {};
    if (!angenommen) return Datum_tt_mm_jjjj(std::floor(jetzt) + 1);  // tomorrow
    return Datum_tt_mm_jjjj(std::floor(e));
}

QString Rechnungsnummer_Vorschlag(const QString& fewo_vorlage, const QString& vorgaben_vorlage) {
    // A template of spaces alone counts as empty; a non-empty apartment template is returned
    // untrimmed.
    return Blanks_trimmen(fewo_vorlage).isEmpty() ? vorgaben_vorlage : fewo_vorlage;
}

Datumspruefung Daten_vor_Teilmiete(const QString& anreise, const QString& abreise) {
    // Only emptiness is checked, not whether a text is a valid date; both empty or both filled
    // pass.
    if (anreise.isEmpty() && !abreise.isEmpty()) return Datumspruefung::Anreise_fehlt;
    if (!anreise.isEmpty() && abreise.isEmpty()) return Datumspruefung::Abreise_fehlt;
    return Datumspruefung::Bestanden;
}

QString Warnung_fehlendes_Datum() {
    return QStringLiteral(
        "     Aufgrund der fehlenden Eingabe wird diese\r\n     Buchung zeitlich nicht berücksichtigt!");
}

Kostenpruefung Kostenaufteilung_pruefen(const Mietzeit_Typ& b) {
    // Deviations within a cent count as right and return the default: an empty text and no error.
    // For example, total costs of 1000 against parts summing to 990 report the difference 10.
    const double d = b.GesKosten - (b.GesMiete + b.Zuschlag + b.Kurbeitr);
    if (std::fabs(d) <= 0.01) return {};
    return {Betrag_Text(d) + QStringLiteral(" €"), true};
}

Zahlplanpruefung Zahlungsplan_pruefen(const Mietzeit_Typ& b, const QString& gesamtkosten_text) {
    Zahlplanpruefung p;
    const double summe = b.Zahlung_1 + b.Zahlung_2 + b.Restzahlung;
    p.summe = Betrag_Text(summe);
    // The comparison is between texts, so gesamtkosten_text must be in Betrag_Text's format for a
    // matching plan to count as right. The difference is the sum minus the costs, positive when
    // the plan asks for more.
    p.stimmt = p.summe == gesamtkosten_text;
    if (!p.stimmt)
        p.differenz =
            QStringLiteral("( Differenz = ") + Betrag_Text(summe - b.GesKosten) + QStringLiteral(" € )");
    return p;
}

MwSt_Aufteilung MwSt_aufteilen(const Mietzeit_Typ& b, const MwSt_Typ& saetze) {
    // Net is gross divided by 1 + rate/100: 119 at 19 per cent gives 100 net and 19 tax.
    const auto netto = [](double brutto, double satz) { return brutto / ((satz + 100) / 100); };
    const double netto_miete = netto(b.GesMiete, saetze.MwSt_Satz_Miete);
    const double netto_zuschlag = netto(b.Zuschlag, saetze.MwSt_Satz_Zuschlag);
    const double mwst_miete = b.GesMiete - netto_miete;
    const double mwst_zuschlag = b.Zuschlag - netto_zuschlag;
    MwSt_Aufteilung a;
    // Each text, sums included, is formatted from unrounded values, so a displayed sum can differ
    // by a cent from the sum of the displayed lines.
    a.Brutto_Miete = Betrag_Text(b.GesMiete);
    a.MwSt_Miete = Betrag_Text(mwst_miete);
    a.Netto_Miete = Betrag_Text(netto_miete);
    a.Brutto_Zuschlag = Betrag_Text(b.Zuschlag);
    a.MwSt_Zuschlag = Betrag_Text(mwst_zuschlag);
    a.Netto_Zuschlag = Betrag_Text(netto_zuschlag);
    a.Brutto_Summe = Betrag_Text(b.GesMiete + b.Zuschlag);
    a.MwSt_Summe = Betrag_Text(mwst_miete + mwst_zuschlag);
    a.Netto_Summe = Betrag_Text(netto_miete + netto_zuschlag);
    a.Satz_Miete = Betrag_Text(saetze.MwSt_Satz_Miete) + QStringLiteral("%");
    a.Satz_Zuschlag = Betrag_Text(saetze.MwSt_Satz_Zuschlag) + QStringLiteral("%");
    return a;
}

}  // namespace bw
