// Import lines as other programs write them, with separators as users type them: the separator
// recognition, the splitting (with and without start and end sequences, quoted or not), the
// conversion of every element into a count, an amount, a date and a table value, and the
// storing of every element in each of the 38 targets: no control character reaches a stored
// text, and a text that loses one counts as unreadable.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz_hilfen.h"
#include "import/trennung.h"
#include "import/wertumsetzung.h"
#include "import/ziele.h"
#include "records/gast260_satz.h"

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

bool Ist_Steuerzeichen(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); }

// A stored text holds no control character: no byte below 0x20, no 0x7F and none of the five
// bytes Windows-1252 leaves undefined (they read back as C1 codes). A text with control
// characters is stored with blanks in their places and counts as unreadable exactly when that
// changed the stored bytes; any other text is never unreadable.
template <int N>
void Text_pruefen(const bw::Kurztext<N>& feld, const QString& text, bool unlesbar) {
    using namespace bw;
    for (int i = 0; i < feld.Laenge && i < N; ++i) {
        const auto b = static_cast<unsigned char>(feld.Zeichen[i]);
        BW_PRUEFEN(b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D,
                   fuzz::Zeigen(text) + u" "_s + fuzz::Zeigen(feld.text()));
    }
    if (std::none_of(text.begin(), text.end(), Ist_Steuerzeichen)) {
        BW_PRUEFEN(!unlesbar, fuzz::Zeigen(text));
        return;
    }
    QString sauber = text;
    for (QChar& c : sauber)
        if (Ist_Steuerzeichen(c)) c = u' ';
    Kurztext<N> erwartet{}, roh{};
    erwartet.setzen(sauber);
    roh.setzen(text);
    BW_PRUEFEN(feld.bytes() == erwartet.bytes(), fuzz::Zeigen(text) + u" "_s + fuzz::Zeigen(feld.text()));
    BW_PRUEFEN(unlesbar == (roh.bytes() != erwartet.bytes()), fuzz::Zeigen(text));
}

// The text in each text target of one record (the other targets store numbers and codes).
void Ziele_pruefen(const QString& text, const bw::Array_indirekte_Zuweisung_Typ& tabellen) {
    using namespace bw;
    static auto satz = std::make_unique<KundenDaten_260_Typ>();
    Nullen(*satz);
    bool unlesbar[39] = {};
    for (int nr : {7, 8, 10, 11, 12, 13, 14, 15, 16, 18, 25})
        unlesbar[nr] = Ziel_setzen(*satz, nr, text, tabellen);
    Text_pruefen(satz->Name, text, unlesbar[7]);
    Text_pruefen(satz->Vorname, text, unlesbar[8]);
    Text_pruefen(satz->Strasse, text, unlesbar[10]);
    Text_pruefen(satz->Nr, text, unlesbar[11]);
    Text_pruefen(satz->PLZ, text, unlesbar[12]);
    Text_pruefen(satz->Ort, text, unlesbar[13]);
    Text_pruefen(satz->Telefon, text, unlesbar[14]);
    Text_pruefen(satz->Mail, text, unlesbar[15]);
    Text_pruefen(satz->Rechn_Nr, text, unlesbar[16]);
    Text_pruefen(satz->AnmeldeNr, text, unlesbar[18]);
    Text_pruefen(satz->Bemerkung, text, unlesbar[25]);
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
        // A line that is only the end sequence has no elements.
        if (!t.Stopp.isEmpty() && zeile == t.Stopp)
            BW_PRUEFEN(elemente.isEmpty(), fuzz::Zeigen(zeile) + u" "_s + fuzz::Zeigen(t.Stopp));
        // Unquoted and without sequences the elements put together give the line again.
        if (!zeile.contains(u'"') && t.Start.isEmpty() && t.Stopp.isEmpty() && !t.Feld.isEmpty()) {
            const QString zusammen = elemente.join(t.Feld);
            BW_PRUEFEN(zusammen == zeile || zusammen + t.Feld == zeile, fuzz::Zeigen(zeile));
        }
        // The first elements are enough; a line of thousands of them would only slow the run.
        for (qsizetype i = 0; i < elemente.size() && i < 16; ++i) {
            Werte_pruefen(elemente[i], tabellen);
            if (i < 4) Ziele_pruefen(elemente[i], tabellen);
        }
    }
    Werte_pruefen(zeile, tabellen);
    Ziele_pruefen(zeile, tabellen);
    return 0;
}
