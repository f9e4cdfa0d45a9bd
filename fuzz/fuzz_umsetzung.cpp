// Files of the older guest layout as other programs or damaged disks leave them, converted into
// a new or an existing guest file, at times on a full disk: the source never changes, a refused
// run leaves the target as it was, and a run that converts or stops at a write error leaves
// whole records only, with fresh, distinct keys and texts no longer than their fields. When the
// user lets guests the target already holds be skipped, none of them is appended; no message
// gives "Unknown error" as a reason.
//
// Input: byte 0 chooses the target (bit 0 clear: none, set: a guest file with two guests that
// are the unpatched guests of the source, keys from bytes 1..8) and, when bits 1 and 2 are set, a file size
// limit of bits 3..7 times 2311 bytes behind the target's records; byte 9 the number of source records (bits
// 0..1: 1..4, the first meant as header) and the answer to the question about guests already in the target
// (bit 2 set: append them anyway); the rest patches the records: offset (2 bytes, from the file start, modulo
// its size), length (1 byte), the bytes.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>

#include "conversion/umsetzung.h"
#include "fuzz_hilfen.h"
#include "fuzz_laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "records/records.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// Answers the question about guests already in the target as the input says, every other
// question with Yes.
class Fuzz_Meldungen : public Aufzeichnende_Meldungen {
public:
    bool fragen(const QString& text) override {
        Aufzeichnende_Meldungen::fragen(text);
        return text.contains(u"übersprungen werden?"_s) ? ueberspringen : true;
    }
    bool ueberspringen = true;
};

struct Umgebung {
    QTemporaryDir verzeichnis;
    Fuzz_Meldungen meldungen;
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

// The same guest by the rule the user is told: name, first name, birth date, and arrival and
// apartment of booking 1, texts as stored bytes, dates as stored values (0 and -0 alike).
template <int N>
QByteArray Gespeichert(const Kurztext<N>& text) {
    return QByteArray(text.Zeichen, text.Laenge > N ? N : text.Laenge);
}
bool Gleicher_Wert(double a, double b) {
    return (a == 0 && b == 0) || std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}
bool Gleicher_Gast(const KundenDaten_Typ& a, const KundenDaten_Typ& b) {
    return Gespeichert(a.Adr.Name) == Gespeichert(b.Adr.Name) &&
           Gespeichert(a.Adr.Vorname) == Gespeichert(b.Adr.Vorname) &&
           Gleicher_Wert(a.Adr.GeburtsDat, b.Adr.GeburtsDat) &&
           Gleicher_Wert(Buchung(a, 1).Anreise, Buchung(b, 1).Anreise) &&
           Buchung(a, 1).Fewo == Buchung(b, 1).Fewo;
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
    umgebung->meldungen.ueberspringen = (fuzz::Roh<quint8>(daten, groesse, 9) & 4) == 0;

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
        satz->Anreise = 46190;
        satz->Fewo.ID_Nr = 100;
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
            // The unpatched guests of the source, with a second booking elsewhere.
            satz->Adr.Vorname.setzen(u"Eva"_s);
            Buchung(*satz, 1).Anreise = 46190;
            Buchung(*satz, 1).Fewo = 100;
            Buchung(*satz, 2).Anreise = 46300;
            Buchung(*satz, 2).Fewo = 101;
            satz->Gast__Key = fuzz::Roh<qint32>(daten, groesse, 1 + std::size_t(i - 1) * 4);
            z += Bytes(*satz);
        }
        Schreiben(ziel, z);
    }
    const QByteArray ziel_vorher = Lesen(ziel);

    const quint8 wahl = fuzz::Roh<quint8>(daten, groesse, 0);
    const bool grenze = (wahl & 6) == 6;
    // The limit lies behind the records of the target (a new one gets its header record first).
    const qint64 basis = std::max<qint64>(ziel_vorher.size(), Satzgroesse_Gast);
    const Umsetzung_Ergebnis e = fuzz::Mit_Groessengrenze(grenze ? basis + (wahl >> 3) * 2311 : -1,
                                                          [&] { return Gaeste_umsetzen(quelle, ziel); });

    BW_PRUEFEN(Lesen(quelle) == q, u"the source changed"_s);
    for (const QString& text : umgebung->meldungen.texte())
        BW_PRUEFEN(!text.contains(u"Unknown error"_s), text);
    const QByteArray ziel_nachher = Lesen(ziel);
    const bool geschrieben = e.stand == Umsetzung_Ergebnis::Stand::Umgesetzt ||
                             e.stand == Umsetzung_Ergebnis::Stand::Schreibfehler;
    if (!geschrieben) {
        BW_PRUEFEN(e.uebernommen == 0 && ziel_nachher == ziel_vorher, e.text);
        return 0;
    }
    BW_PRUEFEN(e.stand == Umsetzung_Ergebnis::Stand::Umgesetzt || grenze, e.text);
    const qint64 vorher = ziel_vorher.isEmpty() ? 1 : ziel_vorher.size() / Satzgroesse_Gast;
    BW_PRUEFEN(e.gaeste == saetze - 1, e.text);
    if (e.stand == Umsetzung_Ergebnis::Stand::Umgesetzt)
        BW_PRUEFEN(e.uebernommen + e.uebersprungen == saetze - 1, e.text);
    else
        BW_PRUEFEN(e.uebernommen + e.uebersprungen < saetze - 1, e.text);
    BW_PRUEFEN(umgebung->meldungen.ueberspringen || e.uebersprungen == 0, e.text);
    // Whole records only: a record cut short by the limit is gone again.
    BW_PRUEFEN(ziel_nachher.size() == (vorher + e.uebernommen) * Satzgroesse_Gast,
               e.text + u" size "_s + QString::number(ziel_nachher.size()));
    BW_PRUEFEN(ziel_nachher.left(ziel_vorher.size()) == ziel_vorher, u"existing records changed"_s);
    auto g = std::make_unique<KundenDaten_Typ>();
    auto alt = std::make_unique<KundenDaten_Typ>();
    std::set<qint32> schluessel;
    for (qint64 n = 0; n < ziel_nachher.size() / Satzgroesse_Gast; ++n) {
        std::memcpy(static_cast<void*>(g.get()), ziel_nachher.constData() + n * Satzgroesse_Gast,
                    Satzgroesse_Gast);
        if (n >= vorher) {
            Neuen_Gast_pruefen(*g, n);
            BW_PRUEFEN(!schluessel.count(g->Gast__Key),
                       u"key taken twice: "_s + QString::number(g->Gast__Key));
            if (umgebung->meldungen.ueberspringen)
                for (qint64 k = 1; k < vorher; ++k) {
                    std::memcpy(static_cast<void*>(alt.get()),
                                ziel_nachher.constData() + k * Satzgroesse_Gast, Satzgroesse_Gast);
                    BW_PRUEFEN(!Gleicher_Gast(*g, *alt),
                               u"record %1 appended though record %2 holds the guest"_s.arg(n).arg(k));
                }
        }
        schluessel.insert(g->Gast__Key);
    }
    return 0;
}
