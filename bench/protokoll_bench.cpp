// The protocol viewer on a protocol of 100,000 lines written by Belegwerk's writer: loading the
// file as a ratio to one plain read of it, and one filtered step from the empty record that
// matches only the last line (it parses every line once, it never reads the file again).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "bench_hilfen.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "protocol/protokoll_filter.h"
#include "protocol/protokoll_format.h"
#include "protocol/protokoll_schreiber.h"
#include "records/kurztext.h"

namespace {

using namespace bench;

constexpr int Zeilen = 100000;

// A drive C: of its own with the protocol file; the drive of the other benchmarks is restored
// after each run.
struct Protokolllaufwerk {
    Protokolllaufwerk() {
        auto alt = std::make_unique<bw::KundenDaten_Typ>();
        auto neu = std::make_unique<bw::KundenDaten_Typ>();
        bw::Protokoll_Schreiber schreiber;
        const bw::Fewo_Namensgeber fewo = [](qint32) { return QStringLiteral("Seeblick"); };
        // Four kinds of save, each line with its own guest number and old name.
        QByteArray inhalt;
        for (int i = 1; i <= Zeilen; ++i) {
            alt->RecNr_Akt = i;
            alt->Gast__Key = 1000 + i;
            alt->Erzeugung = 43000 + i % 2000;
            alt->Aenderung = alt->Erzeugung + 3;
            alt->Adr.Name.setzen(i == Zeilen ? QStringLiteral("Zuletzt")
                                             : QStringLiteral("Müller %1").arg(i));
            alt->Adr.Vorname.setzen(QStringLiteral("Anna"));
            alt->Adr.Ort.setzen(QStringLiteral("Lübeck"));
            bw::Buchung(*alt, 2).GesMiete = 1000 + i % 500;
            *neu = *alt;
            switch (i % 4) {
                case 0:
                    neu->Adr.Ort.setzen(QStringLiteral("Kiel"));
                    break;
                case 1:
                    bw::Buchung(*neu, 2).GesMiete += 10;
                    bw::Buchung(*neu, 2).Anreise = 46000 + i % 300;
                    break;
                case 2:
                    neu->Adr.Telefon.setzen(QStringLiteral("0431 123456"));
                    bw::Buchung(*neu, 5).S_GesPreis_3.setzen(QStringLiteral("99,00"));
                    break;
                default:
                    neu->Adr.Name.setzen(QStringLiteral("Meier"));
                    break;
            }
            schreiber.Protokoll_Vorzustand_sichern(*alt);
            inhalt += bw::Windows1252_kodieren(schreiber.Zeile_bilden(*neu, fewo, 1, 46200)) + "\r\n";
        }
        const QString verzeichnis = dir.path() + QStringLiteral("/Belegwerk_Files/System");
        QDir().mkpath(verzeichnis);
        host = verzeichnis + QLatin1Char('/') + bw::protokoll::Dateiname();
        QFile datei(host);
        ok = datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
    }
    static Protokolllaufwerk& get() {
        static Protokolllaufwerk l;
        return l;
    }
    QTemporaryDir dir;
    QString host;
    bool ok = false;
};

// Runs `arbeit` with drive C: on the protocol drive.
template <typename Arbeit>
void Auf_Protokolllaufwerk(Arbeit arbeit) {
    const QByteArray vorher = qgetenv("BELEGWERK_DRIVE_C");
    qputenv("BELEGWERK_DRIVE_C", QFile::encodeName(Protokolllaufwerk::get().dir.path()));
    arbeit();
    qputenv("BELEGWERK_DRIVE_C", vorher);
}

void Protokoll_laden(benchmark::State& state) {
    Protokolllaufwerk& l = Protokolllaufwerk::get();
    if (!l.ok) state.SkipWithError("protocol file could not be written");
    bw::Aufzeichnende_Meldungen meldungen;
    bw::Meldungen_setzen(&meldungen);
    Auf_Protokolllaufwerk([&] {
        double lesen = Klartext_lesen(l.host);
        for (int i = 0; i < 2; ++i) lesen = std::min(lesen, Klartext_lesen(l.host));
        double summe = 0;
        bw::Protokoll_Leser leser;
        for (auto _ : state) {
            // state.range(0): a new reader (first load) or the same one (reload on activation).
            if (state.range(0) == 0) leser = bw::Protokoll_Leser();
            const auto beginn = Uhr::now();
            leser.Lese_Datei_komplett_ins_Dynamisches_Array();
            const double dauer = std::chrono::duration<double>(Uhr::now() - beginn).count();
            summe += dauer;
            state.SetIterationTime(dauer);
        }
        if (leser.Datei.MaxSaetze != Zeilen) state.SkipWithError("wrong line count");
        state.counters["zu_Lesen"] = summe / static_cast<double>(state.iterations()) / lesen;
        state.counters["MB"] = static_cast<double>(QFile(l.host).size()) / 1e6;
    });
    bw::Meldungen_setzen(nullptr);
}
BENCHMARK(Protokoll_laden)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void Protokoll_gefilterter_Schritt(benchmark::State& state) {
    Protokolllaufwerk& l = Protokolllaufwerk::get();
    if (!l.ok) state.SkipWithError("protocol file could not be written");
    bw::Aufzeichnende_Meldungen meldungen;
    bw::Meldungen_setzen(&meldungen);
    Auf_Protokolllaufwerk([&] {
        bw::Protokoll_Leser leser;
        leser.Lese_Datei_komplett_ins_Dynamisches_Array();
        bw::Kopffilter kopf;
        kopf.Name = {true, QStringLiteral("ZU")};
        const bw::Aenderungsfilter rumpf;
        for (auto _ : state) {
            leser.Datei.AktRec_Nr = 0;
            const auto treffer = bw::Search_and_Get_Next_or_Previous(leser, true, kopf, rumpf);
            if (treffer != Zeilen) state.SkipWithError("the last line was not found");
        }
    });
    bw::Meldungen_setzen(nullptr);
}
BENCHMARK(Protokoll_gefilterter_Schritt)->Unit(benchmark::kMillisecond);

}  // namespace
