// Import lines as other programs write them, with separators as users type them: the separator
// recognition, the splitting (with and without start and end sequences, quoted or not) and the
// conversion of every element into a count, an amount, a date and a table value.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz_hilfen.h"
#include "import/trennung.h"
#include "import/wertumsetzung.h"

using namespace Qt::StringLiterals;

namespace {

void Werte_pruefen(const QString& text, const bw::Array_indirekte_Zuweisung_Typ& tabellen) {
    using namespace bw;
    const bool leer = text.trimmed().isEmpty();
    const auto anzahl = Anzahl_umsetzen(text);
    BW_PRUEFEN(!anzahl.unlesbar || anzahl.wert == 0, fuzz::Zeigen(text));
    BW_PRUEFEN(!(leer && anzahl.unlesbar), fuzz::Zeigen(text));
    const auto betrag = Betrag_umsetzen(text);
    BW_PRUEFEN(std::isfinite(betrag.wert) && (!betrag.unlesbar || betrag.wert == 0), fuzz::Zeigen(text));
    const auto datum = Datum_umsetzen(text);
    // A date that was read lies in the years 1 to 3000.
    BW_PRUEFEN(
        datum.unlesbar ? datum.wert == 0 : (datum.wert == 0 || (datum.wert > -693594 && datum.wert < 402134)),
        fuzz::Zeigen(text) + u" "_s + fuzz::Zahl(datum.wert));
    const qint32 status = tabellen.Status.suchen(text);
    BW_PRUEFEN(status >= 0 && status <= 7, fuzz::Zeigen(text));
    // A text of blanks matches no row in the modes "am Anfang" and "im Begriff".
    BW_PRUEFEN(tabellen.Fewo.suchen(text) == 0 || !Vergleichstext(text).isEmpty() ||
                   tabellen.Fewo.Modus == Identisch,
               fuzz::Zeigen(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace bw;
    const QString text = fuzz::Text_aus(daten, groesse);
    // "start\nfield\nend\nline"; missing parts are empty.
    const QStringList teile = text.split(u'\n');
    const auto teil = [&](qsizetype i) { return i < teile.size() ? teile[i] : QString(); };
    const QString zeile = teile.size() > 3 ? teile.mid(3).join(u'\n') : teil(0);

    Trennz_Typ trennz;
    for (auto [feld, getippt] :
         {std::pair{&trennz.Start, teil(0)}, {&trennz.Feld, teil(1)}, {&trennz.Stopp, teil(2)}}) {
        const QString umgesetzt = Code_Notation(getippt);
        if (!getippt.contains(u'#')) BW_PRUEFEN(umgesetzt == getippt, fuzz::Zeigen(getippt));
        BW_PRUEFEN(umgesetzt.size() <= getippt.size(), fuzz::Zeigen(getippt));
        BW_PRUEFEN(Code_Notation(Code_Anzeige(umgesetzt)) == umgesetzt || umgesetzt.contains(u'#'),
                   fuzz::Zeigen(umgesetzt));
        *feld = umgesetzt.left(Trennz_Laenge);
    }

    Trennzeichen_Fund fund;
    if (Trennzeichen_erkennen(zeile, fund)) {
        BW_PRUEFEN(fund.Feld.size() == 1 && fund.Felderanzahl >= 1 && fund.Felderanzahl <= zeile.size() + 1,
                   fuzz::Zeigen(zeile));
    }

    auto tabellen = Indirekte_Zuweisung_Vorgabe();
    tabellen.Status.Modus = quint8(groesse % 4);
    tabellen.Fewo.Zeilen[0] = {teil(0), {}, 1};
    tabellen.Fewo.Modus = quint8((groesse / 4) % 4);

    // The same line with the recognised separator alone and with the typed sequences.
    const Trennz_Typ nur_feld{{}, fund.Feld, {}};
    for (const Trennz_Typ& t : {nur_feld, trennz}) {
        const QStringList elemente = Zeile_zerlegen(zeile, t);
        const qsizetype hoechstens = t.Feld.isEmpty() ? 1 : zeile.count(t.Feld) + 1;
        BW_PRUEFEN(elemente.size() <= hoechstens, fuzz::Zeigen(zeile) + u" "_s + fuzz::Zeigen(t.Feld));
        qsizetype laenge = 0;
        for (const QString& e : elemente) laenge += e.size();
        BW_PRUEFEN(laenge <= zeile.size(), fuzz::Zeigen(zeile));
        // Unquoted and without sequences the elements put together give the line again.
        if (!zeile.contains(u'"') && t.Start.isEmpty() && t.Stopp.isEmpty() && !t.Feld.isEmpty()) {
            const QString zusammen = elemente.join(t.Feld);
            BW_PRUEFEN(zusammen == zeile || zusammen + t.Feld == zeile, fuzz::Zeigen(zeile));
        }
        // The first elements are enough; a line of thousands of them would only slow the run.
        for (qsizetype i = 0; i < elemente.size() && i < 16; ++i) Werte_pruefen(elemente[i], tabellen);
    }
    Werte_pruefen(zeile, tabellen);
    return 0;
}
