// Files of the older guest layout as other programs or damaged disks leave them, converted into
// a new or an existing guest file: the source never changes, a refused run leaves the target as
// it was, and a run that converts writes whole records with fresh, distinct keys and texts no
// longer than their fields.
//
// Input: byte 0 chooses the target (even: none, odd: a guest file with two guests whose keys
// come from bytes 1..8), byte 9 the number of source records (1..4, the first meant as header);
// the rest patches the records: offset (2 bytes, from the file start, modulo its size), length
// (1 byte), the bytes.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>

#include "conversion/umsetzung.h"
#include "fuzz_hilfen.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "records/records.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

struct Umgebung {
    QTemporaryDir verzeichnis;
    Aufzeichnende_Meldungen meldungen;
    Feste_Uhr uhr{QDateTime(QDate(2026, 6, 15), QTime(10, 30, 0)), 1};
};
Umgebung* umgebung = nullptr;

QByteArray Lesen(const QString& host) {
    QFile f(host);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schreiben(const QString& host, const QByteArray& bytes) {
    QFile f(host);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fuzz::Verletzt("file writable", host, __FILE__, __LINE__);
}

template <typename T>
QByteArray Bytes(const T& satz) {
    return QByteArray(reinterpret_cast<const char*>(&satz), sizeof satz);
}

// The texts of a converted guest are no longer than their fields.
template <int N>
bool Passt(const Kurztext<N>& text) {
    return text.Laenge <= N;
}

void Neuen_Gast_pruefen(const KundenDaten_Typ& g, qint64 n) {
    const QString wo = u"record "_s + QString::number(n);
    BW_PRUEFEN(g.RecNr_Akt == n && g.Gast__Key != 0, wo);
    const auto& a = g.Adr;
    BW_PRUEFEN(Passt(a.Vorname) && Passt(a.Name) && Passt(a.Strasse) && Passt(a.Nr) && Passt(a.PLZ) &&
                   Passt(a.Ort) && Passt(a.Mail) && Passt(a.Telefon),
               wo);
    const Mietzeit_Typ& b = Buchung(g, 1);
    BW_PRUEFEN(Passt(b.Rechn_Nr) && Passt(b.Bemerkung) && Passt(b.AnmeldeNr), wo);
    // Only booking slot 1 is filled.
    const QByteArray rest(reinterpret_cast<const char*>(&g) + Buchung_Offset(2),
                          Satzgroesse_Gast - qsizetype(Buchung_Offset(2)));
    BW_PRUEFEN(rest == QByteArray(rest.size(), '\0'), wo);
}

}  // namespace
}  // namespace bw

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace bw;
    if (!umgebung) {
        umgebung = new Umgebung;
        Meldungen_setzen(&umgebung->meldungen);
        Uhr_setzen(&umgebung->uhr);
    }
    umgebung->meldungen.leeren();
    umgebung->meldungen.antworten = {true};  // append to an existing target

    const QString quelle = umgebung->verzeichnis.path() + u"/BKundenFile.BwG2"_s;
    const QString ziel = umgebung->verzeichnis.path() + u"/BKundenFile.bwkG4"_s;
    QFile::remove(ziel);

    // The source: a header record and up to three guests, patched from the input.
    const int saetze = 1 + fuzz::Roh<quint8>(daten, groesse, 9) % 4;
    QByteArray q;
    {
        auto satz = std::make_unique<KundenDaten_260_Typ>();
        Kopfsatz_bilden(*satz);
        q += Bytes(*satz);
        Nullen(*satz);
        satz->Vorname.setzen(u"Eva"_s);
        for (int i = 1; i < saetze; ++i) q += Bytes(*satz);
    }
    for (std::size_t i = 10; i + 3 <= groesse;) {
        const quint16 offset = fuzz::Roh<quint16>(daten, groesse, i);
        const std::size_t laenge = daten[i + 2];
        i += 3;
        for (std::size_t k = 0; k < laenge && i < groesse; ++k, ++i)
            q[(offset + qsizetype(k)) % q.size()] = char(daten[i]);
    }
    Schreiben(quelle, q);

    if (fuzz::Roh<quint8>(daten, groesse, 0) % 2 == 1) {
        auto satz = std::make_unique<KundenDaten_Typ>();
        Kopfsatz_bilden(*satz);
        QByteArray z = Bytes(*satz);
        for (int i = 1; i <= 2; ++i) {
            Nullen(*satz);
            satz->RecNr_Akt = quint16(i);
            satz->Gast__Key = fuzz::Roh<qint32>(daten, groesse, 1 + std::size_t(i - 1) * 4);
            z += Bytes(*satz);
        }
        Schreiben(ziel, z);
    }
    const QByteArray ziel_vorher = Lesen(ziel);

    const Umsetzung_Ergebnis e = Gaeste_umsetzen(quelle, ziel);

    BW_PRUEFEN(Lesen(quelle) == q, u"the source changed"_s);
    const QByteArray ziel_nachher = Lesen(ziel);
    if (e.stand != Umsetzung_Ergebnis::Stand::Umgesetzt) {
        BW_PRUEFEN(e.uebernommen == 0 && ziel_nachher == ziel_vorher, e.text);
        return 0;
    }
    const qint64 vorher = ziel_vorher.isEmpty() ? 1 : ziel_vorher.size() / Satzgroesse_Gast;
    BW_PRUEFEN(e.uebernommen == saetze - 1 && e.gaeste == saetze - 1, e.text);
    BW_PRUEFEN(ziel_nachher.size() == (vorher + saetze - 1) * Satzgroesse_Gast, e.text);
    BW_PRUEFEN(ziel_nachher.left(ziel_vorher.size()) == ziel_vorher, u"existing records changed"_s);
    auto g = std::make_unique<KundenDaten_Typ>();
    std::set<qint32> schluessel;
    for (qint64 n = 0; n < ziel_nachher.size() / Satzgroesse_Gast; ++n) {
        std::memcpy(static_cast<void*>(g.get()), ziel_nachher.constData() + n * Satzgroesse_Gast,
                    Satzgroesse_Gast);
        if (n >= vorher) {
            Neuen_Gast_pruefen(*g, n);
            BW_PRUEFEN(!schluessel.count(g->Gast__Key),
                       u"key taken twice: "_s + QString::number(g->Gast__Key));
        }
        schluessel.insert(g->Gast__Key);
    }
    return 0;
}
