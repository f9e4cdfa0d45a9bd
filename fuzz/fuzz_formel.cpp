// Search formulas of arbitrary input: the full and the partial check, the normalised text,
// the tree and its evaluation on a guest record made of the same bytes.
//
// Rules checked:
// - every check ends; a failure names its state with the state's message and a position
//   inside the text (a text too long: the length message first, the state of its syntax),
//   a success is state 0 with every parenthesis closed;
// - a text that passed the check passes again unchanged, stays within the length limit, and
//   its tree builds;
// - the partial check with the cursor at the end fails exactly like the full check, or
//   succeeds where the full check failed only because the text ended; on a
//   passed text it expects the end or an operator; both leave the same text;
// - a partial check at any cursor reports a state 1..6 and a position inside the text;
// - "NOT ( formula )" evaluates to the negation of the formula on every slot.

#include <QDateTime>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "formulas/formel_baum.h"
#include "formulas/formel_parser.h"
#include "fuzz_hilfen.h"
#include "platform/uhr.h"
#include "records/gast_satz.h"
#include "storage/listen.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using fuzz::Zeigen;
using Z = WasPruefen_Typ;

QString Ergebnis(const Formel_Pruefung& e) {
    return u" ok="_s + QString::number(e.ok) + u" Zustand="_s + QString::number(int(e.Zustand)) +
           u" Zaehler="_s + QString::number(e.KlammerZaehler) + u" Position="_s +
           QString::number(e.Position) + u" Meldung="_s + e.Meldung;
}

void Ergebnis_stimmig(const QString& text, const Formel_Pruefung& e, bool teil) {
    if (e.ok) {
        if (teil)
            BW_PRUEFEN(e.Zustand >= Z::Kl_Auf_Erwartet && e.Zustand <= Z::Oper_Erwartet && e.Position >= 0 &&
                           e.Position <= text.size() && e.Meldung == Meldung_kein_Fehler,
                       Zeigen(text) + Ergebnis(e));
        else
            BW_PRUEFEN(e.Zustand == Z::Nichts && e.KlammerZaehler == 0 && e.Meldung == Meldung_kein_Fehler,
                       Zeigen(text) + Ergebnis(e));
        return;
    }
    if (e.zu_lang) {
        BW_PRUEFEN(!teil && text.size() > Formel_Maximallaenge && e.Position == Formel_Maximallaenge &&
                       e.Meldung == Meldung_zu_lang() && e.Zustand <= Z::Oper_Erwartet,
                   Zeigen(text) + Ergebnis(e));
        return;
    }
    BW_PRUEFEN(e.Zustand >= Z::Kl_Auf_Erwartet && e.Zustand <= Z::Oper_Erwartet && e.Position >= 0 &&
                   e.Position <= text.size() && e.Meldung == Zustand_Meldung(e.Zustand, e.KlammerZaehler) &&
                   e.KlammerZaehler >= -1,
               Zeigen(text) + Ergebnis(e));
}

bool Gleich(const Formel_Pruefung& a, const Formel_Pruefung& b) {
    return a.ok == b.ok && a.Zustand == b.Zustand && a.KlammerZaehler == b.KlammerZaehler &&
           a.Position == b.Position && a.Meldung == b.Meldung;
}

void Formel_pruefen_fuzz(const QString& eingabe, qsizetype cursor, const KundenDaten_Typ& gast,
                         const Textsuch_Optionen& optionen) {
    QString text = eingabe;
    const Formel_Pruefung voll = Formel_pruefen(text);
    Ergebnis_stimmig(text, voll, false);

    // The partial check at the end of the same text.
    QString am_ende = eingabe;
    const Formel_Pruefung ende = Formel_pruefen_bis(am_ende, am_ende.size());
    Ergebnis_stimmig(am_ende, ende, true);
    if (!ende.ok && voll.zu_lang) {
        BW_PRUEFEN(
            ende.Zustand == voll.Zustand && ende.KlammerZaehler == voll.KlammerZaehler && am_ende == text,
            Zeigen(eingabe) + Ergebnis(voll) + Ergebnis(ende));
    } else if (!ende.ok) {
        BW_PRUEFEN(Gleich(ende, voll) && am_ende == text, Zeigen(eingabe) + Ergebnis(voll) + Ergebnis(ende));
    } else if (voll.ok || (voll.zu_lang && voll.Zustand == Z::Nichts)) {
        BW_PRUEFEN(ende.Zustand == Z::Oper_Erwartet && ende.KlammerZaehler == 0 && am_ende == text,
                   Zeigen(eingabe) + Ergebnis(voll) + Ergebnis(ende));
    } else if (!voll.zu_lang) {
        // The full check failed only because the text ended (after a "NOT" at most).
        QString rest = text.mid(voll.Position);
        rest.remove(u' ').remove(u'\r').remove(u'\n');
        BW_PRUEFEN((rest.isEmpty() || rest == u"NOT"_s) && am_ende == text,
                   Zeigen(eingabe) + Ergebnis(voll) + Ergebnis(ende));
    }

    // The partial check at any cursor.
    QString teil = eingabe;
    Ergebnis_stimmig(teil, Formel_pruefen_bis(teil, cursor), true);

    if (!voll.ok) return;
    BW_PRUEFEN(text.size() <= Formel_Maximallaenge, Zeigen(eingabe));
    QString nochmal = text;
    const Formel_Pruefung zweite = Formel_pruefen(nochmal);
    BW_PRUEFEN(zweite.ok && nochmal == text, Zeigen(text) + u" -> "_s + Zeigen(nochmal) + Ergebnis(zweite));

    Suchformel formel;
    BW_PRUEFEN(formel.Init_akt_Formel__fuer_diesen_Suchvorgang(text, optionen), Zeigen(text));
    BW_PRUEFEN(formel.Init_akt_Formel__fuer_diesen_Suchvorgang(eingabe, optionen), Zeigen(eingabe));

    // The negated formula, when it fits.
    const QString negiert = u"Q = NOT ( "_s + text.mid(Formel_Kopfende(text)) + u" )"_s;
    Suchformel gegenteil;
    const bool passt = negiert.size() <= Formel_Maximallaenge;
    BW_PRUEFEN(gegenteil.Init_akt_Formel__fuer_diesen_Suchvorgang(negiert, optionen) == passt,
               Zeigen(negiert));
    const Listen listen;
    for (int slot = 1; slot <= 30; ++slot) {
        const bool wert = formel.Datensatz_Formelauswertung(gast, slot, listen);
        if (passt)
            BW_PRUEFEN(gegenteil.Datensatz_Formelauswertung(gast, slot, listen) == !wert,
                       Zeigen(text) + u" slot "_s + QString::number(slot));
    }
}

}  // namespace
}  // namespace bw

// Today is 15.06.2026 in every run, so that a finding repeats: dates in values are completed
// with the current year.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static bw::Feste_Uhr uhr(QDateTime(QDate(2026, 6, 15), QTime(10, 30, 0)));
    bw::Uhr_setzen(&uhr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace bw;
    const QString text = fuzz::Text_aus(daten, groesse);
    const auto wahl = fuzz::Roh<quint32>(daten, groesse, 0);
    const qsizetype cursor = static_cast<qsizetype>(wahl % quint32(text.size() + 2));

    // The guest record is the input's bytes behind the formula's first ones, repeated.
    auto gast = std::make_unique<KundenDaten_Typ>();
    auto* bytes = reinterpret_cast<unsigned char*>(gast.get());
    for (std::size_t i = 0; i < sizeof(KundenDaten_Typ); ++i)
        bytes[i] = groesse > 0 ? daten[(i * 7) % groesse] : 0;
    const Textsuch_Optionen optionen{(wahl & 1) != 0, (wahl & 2) != 0, (wahl & 4) != 0};

    Formel_pruefen_fuzz(text, cursor, *gast, optionen);
    return 0;
}
