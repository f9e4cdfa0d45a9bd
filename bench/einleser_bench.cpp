// The import of 10,000 source lines with all 38 targets assigned into the older guest file,
// as a ratio to one plain read of the source file and to one plain write of a file as large as
// the guest file (14192 bytes per guest, which is most of the time).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench_hilfen.h"
#include "import/einleser.h"
#include "import/ziele.h"
#include "platform/meldungen.h"
#include "records/gast260_satz.h"

namespace {

using namespace bench;

// Number of data lines in the source, and also the guest count each import must report; the target
// size below is taken as Zeilen + 1 records of the older guest layout.
constexpr int Zeilen = 10000;

// A source with one element per target in the order of the targets.
QByteArray Quelle_bilden() {
    // The first line of the source is a header with one name per target, Spalte_1 to Spalte_38,
    // separated by ';'; the 38th ends the line with CRLF.
    QByteArray inhalt;
    for (int z = 1; z <= bw::Zielanzahl(); ++z)
        inhalt += "Spalte_" + QByteArray::number(z) + (z < 38 ? ";" : "\r\n");
    // Each data line uses these 38 values in target order, written byte for byte into the source.
    // The split literal before "e" is needed because a hex escape would otherwise take the
    // following 'e' as one more hex digit; the two pieces still form one element.
    const char* werte[38] = {"Haus Sonne",
                             "01.05.2026",
                             "08.05.2026",
                             "gebucht",
                             "Frau",
                             "Dr.",
                             "M\xFCller",
                             "Eva",
                             "3. M\xE4rz 1970",
                             "Deichstra\xDF"
                             "e",
                             "12a",
                             "26757",
                             "Borkum",
                             "04922 12345",
                             "eva.mueller@example.de",
                             "RE-2026-0042",
                             "15.04.2026",
                             "M-123456",
                             "2 Erw.",
                             "1",
                             "0",
                             "0",
                             "0",
                             "0",
                             "Hund, Nichtraucher",
                             "1.234,50 EUR",
                             "20,00",
                             "31,50",
                             "1.286,00",
                             "300,00",
                             "0,00",
                             "986,00",
                             "01.04.2026",
                             "",
                             "24.04.2026",
                             "02.04.2026",
                             "",
                             "20.04.2026"};
    for (int i = 0; i < Zeilen; ++i) {
        for (int z = 0; z < 38; ++z) {
            inhalt += werte[z];
            if (z == 6) inhalt += QByteArray::number(i);
            inhalt += z < 37 ? ";" : "\r\n";
        }
    }
    return inhalt;
}

// Seconds for writing `bytes` zero bytes in blocks of 1 MB to a new file.
double Klartext_schreiben(const QString& host, qint64 bytes) {
    // The 1 MB block of zeros is built before the clock starts, so its allocation is not timed.
    const QByteArray block(1 << 20, '\0');
    const auto beginn = Uhr::now();
    QFile datei(host);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    // Full blocks are written, then the remainder; e.g. 2.5 MB becomes 1 MB, 1 MB and 0.5 MB.
    for (qint64 rest = bytes; rest > 0; rest -= block.size())
        datei.write(block.constData(), std::min<qint64>(rest, block.size()));
    // Closing happens inside the timed span, so the flush of QFile's buffer counts towards the
    // write.
    datei.close();
    const double dauer = std::chrono::duration<double>(Uhr::now() - beginn).count();
    // The scratch file is deleted after each measurement, so the next call writes into a new file.
    QFile::remove(host);
    return dauer;
}

void Import_10000_Zeilen(benchmark::State& state) {
    // The source and the scratch file live in this directory and are deleted with it when the
    // function ends.
    QTemporaryDir dir;
    const QString host = dir.path() + QStringLiteral("/Importdatei.csv");
    QFile datei(host);
    const QByteArray inhalt = Quelle_bilden();
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        state.SkipWithError("source could not be written");
    datei.close();
    // The recording message sink is installed before the reader is set up; it is reset to null at
    // the end, before this local object is destroyed.
    bw::Aufzeichnende_Meldungen meldungen;
    bw::Meldungen_setzen(&meldungen);
    bw::Einleser einleser;
    einleser.Quelle_setzen(host);
    einleser.Laden();
    // Source column z is assigned to target z for all 38 positions, both counted from 1.
    for (int z = 1; z <= 38; ++z) {
        einleser.Quelle_Pos = z;
        einleser.Ziel_Pos = z;
        einleser.Zuordnen();
    }
    einleser.Zuweisung().Fewo.Zeilen[0] = {QStringLiteral("Sonne"), {}, 7};
    // Four targets, Fewo, Status, Anrede and Titel, have their mode set to Am_Anfang.
    for (quint8* modus : {&einleser.Zuweisung().Fewo.Modus, &einleser.Zuweisung().Status.Modus,
                          &einleser.Zuweisung().Anrede.Modus, &einleser.Zuweisung().Titel.Modus})
        *modus = bw::Am_Anfang;

    // The reference is the fastest of three plain reads of the source.
    double lesen = Klartext_lesen(host);
    for (int i = 0; i < 2; ++i) lesen = std::min(lesen, Klartext_lesen(host));
    // E.g. 10,000 lines give 10,001 records of Satzgroesse_Gast_260 bytes each.
    const qint64 ziel_bytes = qint64(Zeilen + 1) * bw::Satzgroesse_Gast_260;
    double schreiben = Klartext_schreiben(dir.path() + QStringLiteral("/leer.bin"), ziel_bytes);
    for (int i = 0; i < 2; ++i)
        schreiben =
            std::min(schreiben, Klartext_schreiben(dir.path() + QStringLiteral("/leer.bin"), ziel_bytes));
    double summe = 0;
    for (auto _ : state) {
        // The three Yes answers are set anew before every Start, so each round begins with the
        // same answers.
        meldungen.antworten = {true, true, true};
        const auto beginn = Uhr::now();
        const bw::Import_Ergebnis e = einleser.Start();
        const double dauer = std::chrono::duration<double>(Uhr::now() - beginn).count();
        // A round counts only if the file was written, all 10,000 guests were taken and no line
        // was unreadable; otherwise the reason, with the recorded messages, ends the run.
        if (!e.geschrieben || e.Gaeste != Zeilen || e.unlesbar != 0) {
            const QString grund = QStringLiteral("import failed: %1 guests, %2 unreadable, %3")
                                      .arg(e.Gaeste)
                                      .arg(e.unlesbar)
                                      .arg(meldungen.texte().join(QStringLiteral(" / ")));
            state.SkipWithError(grund.toStdString().c_str());
            break;
        }
        summe += dauer;
        state.SetIterationTime(dauer);
    }
    const double mittel = summe / static_cast<double>(state.iterations());
    state.counters["zu_Lesen"] = mittel / lesen;
    // A failed open in Klartext_schreiben yields 0, and the counter is then 0 rather than a
    // division by zero.
    state.counters["zu_Schreiben"] = schreiben > 0 ? mittel / schreiben : 0;
    state.counters["MB_Ziel"] = static_cast<double>(ziel_bytes) / 1e6;
    state.counters["MB_Quelle"] = static_cast<double>(inhalt.size()) / 1e6;
    bw::Meldungen_setzen(nullptr);
}
// With manual time, only the span around Start is reported, not the source and mapping set-up
// before the loop.
BENCHMARK(Import_10000_Zeilen)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
