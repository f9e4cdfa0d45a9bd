// Arbitrary bytes as the holiday file: what the file holds (records, the bytes behind them, a
// header record or not), the search for the table of a year and group, loading it, and saving
// it back, also on a full disk, where a failed save leaves the file exactly as it was.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "calendar/ferien_datei.h"
#include "fuzz_hilfen.h"
#include "fuzz_laufwerk.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "records/records.h"
#include "storage/dateiarten.h"
#include "storage/speicher.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using fuzz::Zeigen;

using fuzz::Datei_lesen;
using fuzz::Mit_Groessengrenze;

fuzz::Laufwerk* umgebung = nullptr;

constexpr qint64 G = Satzgroesse_Ferien;

struct Kopf {
    qint8 gruppe;
    quint16 jahr;
};

Kopf Kopf_von(const QByteArray& datei, qint64 n) {
    Kopf k;
    std::memcpy(&k.gruppe, datei.constData() + n * G + offsetof(HolyDay_DatRec_Typ, DatRec_Key.Gruppe_Ist),
                1);
    std::memcpy(&k.jahr, datei.constData() + n * G + offsetof(HolyDay_DatRec_Typ, DatRec_Key.Jahr_Ist), 2);
    return k;
}

// The first table of the year and group behind the header record, or -1.
qint64 Erwartete_Stelle(const QByteArray& datei, int jahr, int gruppe) {
    for (qint64 n = 1; n < datei.size() / G; ++n) {
        const Kopf k = Kopf_von(datei, n);
        if (k.jahr == jahr && k.gruppe == gruppe) return n;
    }
    return -1;
}

QByteArray Kopie(Speicher& s) { return QByteArray(reinterpret_cast<const char*>(&s.ferien()), G); }

// Saves the working copy with `grenze` (or -1) as the size no file may grow beyond and holds
// the file against the rules: the table goes to its year and group's record, or is appended
// (behind a header record written first into an empty file, never behind a partial record);
// no other byte changes; a failed save leaves the file as it was.
void Speichern_pruefen(Speicher& s, const QString& host, qint64 grenze) {
    const QByteArray vorher = Datei_lesen(host);
    const int jahr = s.ferien().DatRec_Key.Jahr_Ist;
    const int gruppe = s.ferien().DatRec_Key.Gruppe_Ist;
    const qint64 stelle = Erwartete_Stelle(vorher, jahr, gruppe);
    const bool leer = vorher.isEmpty();
    const qint64 anzahl = vorher.size() / G;
    const qint64 ziel = stelle >= 0 ? stelle : std::max<qint64>(anzahl, 1);
    const bool anhaengen = stelle < 0;
    const bool rest = vorher.size() % G != 0;
    // Behind a partial record nothing is appended (the question is answered No).
    const bool moeglich = !(anhaengen && rest);
    const bool zu_gross = grenze >= 0 && anhaengen && moeglich && (ziel + 1) * G > grenze;
    const QString was = u"year "_s + QString::number(jahr) + u" group "_s + QString::number(gruppe) +
                        u" to record "_s + QString::number(ziel) + u" of "_s +
                        QString::number(vorher.size()) + u" bytes, limit "_s + QString::number(grenze);

    umgebung->meldungen.leeren();
    const bool ok = Mit_Groessengrenze(grenze, [&] { return Ferien_speichern(s); });
    const QByteArray nachher = Datei_lesen(host);
    BW_PRUEFEN(ok == (moeglich && !zu_gross), was + u": "_s + Zeigen(s.Fehlertext()));
    const QByteArray kopfsatz = Dateiart_Kopfsatz(Art_Ferien);
    if (!ok) {
        BW_PRUEFEN(nachher == vorher || (leer && nachher.size() == G && Kopf_von(nachher, 0).jahr == 0 &&
                                         Kopf_von(nachher, 0).gruppe == 0),
                   was + u": "_s + QString::number(nachher.size()));
        BW_PRUEFEN(!zu_gross || s.Fehlertext() == Systemfehler_Text(EFBIG),
                   was + u": "_s + Zeigen(s.Fehlertext()));
        return;
    }
    QByteArray soll = vorher;
    if (leer) soll = nachher.left(G);  // the header record carries the time of its creation
    const QByteArray satz = Kopie(s);
    if (anhaengen)
        soll.append(satz);
    else
        soll.replace(ziel * G, G, satz);
    BW_PRUEFEN(nachher == soll, was);
    BW_PRUEFEN(!leer || (Kopf_von(nachher, 0).jahr == 0 && Kopf_von(nachher, 0).gruppe == 0), was);
    BW_PRUEFEN(Ferien_suchen(s, jahr, gruppe).RecNr == ziel, was);
}

}  // namespace
}  // namespace bw

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace bw;
    umgebung = &fuzz::Laufwerk_einrichten();
    QDir().mkpath(umgebung->pfad() + u"/Belegwerk_Files/System"_s);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace bw;
    const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    umgebung->neu_beginnen();
    Speicher s;
    const QString host = Host_Pfad(s.Datei_Pfad(Art_Ferien));
    fuzz::Datei_schreiben(host, bytes);

    // What the file holds.
    const Speicher::Dateibefund b = s.Datei_befund(Art_Ferien);
    const qint64 anzahl = bytes.size() / G;
    BW_PRUEFEN(b.vorhanden && b.saetze == anzahl && b.rest == bytes.size() % G,
               QString::number(b.saetze) + u" + "_s + QString::number(b.rest));
    BW_PRUEFEN(
        b.kopf_gueltig == (anzahl == 0 || (Kopf_von(bytes, 0).jahr == 0 && Kopf_von(bytes, 0).gruppe == 0)),
        QString::number(b.kopf_gueltig));

    // Year and group of the table: those of the second record when there is one, so that the
    // fuzzer reaches the tables the file holds, else from the first bytes.
    int jahr = 2026;
    int gruppe = 1;
    if (anzahl >= 2) {
        jahr = Kopf_von(bytes, 1).jahr;
        gruppe = Kopf_von(bytes, 1).gruppe;
    } else if (groesse >= 2) {
        jahr = 2020 + daten[0] % 10;
        gruppe = 1 + daten[1] % 3;
    }
    const qint64 stelle = Erwartete_Stelle(bytes, jahr, gruppe);
    const Ferien_Fund f = Ferien_laden(s, jahr, gruppe);
    BW_PRUEFEN(f.gefunden == (stelle >= 0) && f.RecNr == (stelle >= 0 ? stelle : anzahl),
               QString::number(f.RecNr) + u" for "_s + QString::number(stelle));
    if (stelle >= 0) BW_PRUEFEN(Kopie(s) == bytes.mid(stelle * G, G), QString::number(stelle));
    BW_PRUEFEN(umgebung->meldungen.eintraege.isEmpty(), Zeigen(umgebung->meldungen.texte().join(u'|')));

    // Saved back, for half the inputs on a full disk first.
    s.ferien().FerienArray[1].Name.setzen(u"Sommerferien"_s);
    if (const int wahl = fuzz::Vollwahl(daten, groesse); wahl >= 0) {
        const HolyDay_DatRec_Typ vorher = s.ferien();
        Speichern_pruefen(s, host, bytes.size() + wahl * 29);
        s.ferien() = vorher;
    }
    Speichern_pruefen(s, host, -1);
    return 0;
}
