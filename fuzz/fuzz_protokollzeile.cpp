// Protocol lines from arbitrary bytes (read as Windows-1252, as the viewer reads the file):
// parsed into the fields of their sections and run through every filter of the viewer.

#include <cstddef>
#include <cstdint>

#include "fuzz_hilfen.h"
#include "platform/meldungen.h"
#include "protocol/protokoll_filter.h"
#include "protocol/protokoll_format.h"
#include "records/kurztext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace bw;
    static Aufzeichnende_Meldungen meldungen;
    // Messages of earlier inputs would pile up over millions of runs.
    meldungen.leeren();
    Meldungen_setzen(&meldungen);
    const QString zeile = Windows1252_dekodieren(reinterpret_cast<const char*>(daten), qsizetype(groesse));

    GastDatenSatz_Rec_Typ gast;
    gast.abschnitte[0][0] = QStringLiteral("vorher");
    const bool zerlegt = Akt_Datensatz_Zerlegen_in_DatenRecGl(zeile, gast);
    const bool ist_zeile = zeile.isEmpty() || zeile.startsWith(protokoll::TextRecStartSequenz());
    BW_PRUEFEN(zerlegt == ist_zeile, fuzz::Zeigen(zeile));
    if (!zerlegt) BW_PRUEFEN(gast.abschnitte[0][0] == QStringLiteral("vorher"), fuzz::Zeigen(zeile));
    qsizetype zeichen = 0;
    for (int a = 0; a < Abschnittsanzahl; ++a) {
        const QStringList& felder = gast.abschnitte[a];
        BW_PRUEFEN(felder.size() == Abschnitt_Feldnamen(Abschnitt(a)).size(), fuzz::Zeigen(zeile));
        for (const QString& f : felder) {
            BW_PRUEFEN(!f.contains(protokoll::FeldTrenner()), fuzz::Zeigen(zeile));
            BW_PRUEFEN(!zerlegt || !f.contains(protokoll::AbschnittSequenz()), fuzz::Zeigen(zeile));
            zeichen += f.size();
        }
    }
    if (zerlegt) BW_PRUEFEN(zeichen <= Max_Zeilenlaenge, fuzz::Zeigen(zeile));

    // Every filter switched on, with a date relation and a link chosen by the input.
    Kopffilter kopf;
    const auto wahl = groesse > 0 ? daten[groesse - 1] : 0;
    for (Textfilter* t : {&kopf.Gast_ID, &kopf.GastRecNr, &kopf.DateiSysNr, &kopf.Name, &kopf.Vorname})
        *t = {bool(wahl & 1), zeile.left(3).toUpper()};
    for (Filter_DatumRec_Typ* d :
         {&kopf.Filter.D_Erstellt, &kopf.Filter.geaendert_alt, &kopf.Filter.geaendert_akt})
        *d = {bool(wahl & 2), Relation_MengenTyp((wahl >> 2) & 3), 43000, 46000};
    Aenderungsfilter rumpf{bool(wahl & 16), std::vector<bool>(Aenderungsfelder().size(), true)};
    const bool erfuellt = Filtervorgaben_im_Datensatz_erfuellt(zeile, gast, kopf, rumpf);
    // With every change box checked, OR passes exactly when one of those fields is filled.
    if (!(wahl & 1) && !(wahl & 2) && !(wahl & 16) && zerlegt) {
        bool eines = false;
        for (const Aenderungsfeld& a : Aenderungsfelder())
            eines = eines || !gast.feld(a.abschnitt, a.index).isEmpty();
        BW_PRUEFEN(erfuellt == eines, fuzz::Zeigen(zeile));
    }
    return 0;
}
