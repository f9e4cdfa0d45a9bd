// Typed record access per file kind: the bytes a record leaves in its file, what a failed write
// leaves behind, and why a record could not be read.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/dateidienste.h"
#include "storage/satzarchiv.h"
#include "support/groessengrenze.h"
#include "support/satz_bytes.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// A record of a kind: how it is filled, the bytes the file must hold for it (offset, bytes on
// an otherwise zero record) and the key the file's key list shows for it.
template <typename T>
struct Fall {
    // Fills a zeroed record of the kind.
    std::function<void(T&)> fuellen;
    // Each pair gives an offset into the record and the bytes expected there; every other byte
    // must be zero.
    std::vector<std::pair<int, QByteArray>> felder;
    // The key the archive's key list should report for this record; kinds without a key are
    // expected to report 0.
    qint32 schluessel;
};

// The byte image of a value as Bytes lays it out, so expected fields are built the same way as
// whole records.
template <typename W>
QByteArray LE(W wert) {
    return Bytes(wert);
}

// Starts from an all-zero record and overlays the fields in list order, so a later entry at the
// same offset wins. Rundreise relies on this to replace the change time.
QByteArray Golden(int groesse, const std::vector<std::pair<int, QByteArray>>& felder) {
    QByteArray golden(groesse, '\0');
    for (const auto& [offset, bytes] : felder) golden.replace(offset, bytes.size(), bytes);
    return golden;
}

// Record number at byte 0 and key at byte 4 leave bytes 2 and 3 as a gap, which the expected image
// keeps at zero.
Fall<KundenDaten_Typ> Gastfall() {
    return {[](KundenDaten_Typ& g) {
                g.RecNr_Akt = 1;
                g.Gast__Key = 0x01020304;
                g.Erzeugung = 46000.5;
                g.Aenderung = 46001.25;
                g.Adr.Vorname.setzen(u"Jörg"_s);
            },
            {{0, LE<quint16>(1)},
             {4, LE<qint32>(0x01020304)},
             {8, LE<double>(46000.5)},
             {16, LE<double>(46001.25)},
             {43, Text_Bytes("J\xF6rg")}},
            0x01020304};
}

Fall<Haus_Fewo_DatenRec_Typ> Fewofall() {
    return {[](Haus_Fewo_DatenRec_Typ& f) {
                f.RecNrAkt = 1;
                f.FeWo_Key = 777;
                f.Erzeugung = 45000;
                f.Aenderung = 45000.75;
                f.Fewo.HausName.setzen(u"Haus Düne"_s);
            },
            {{6, LE<quint16>(1)},
             {8, LE<qint32>(777)},
             {16, LE<double>(45000)},
             {24, LE<double>(45000.75)},
             {136, Text_Bytes("Haus D\xFCne")}},
            777};
}

// The settings record's key is Prophylakt_Key.ID_Nr at byte 60, hence the expected key -5.
Fall<System_File_Rec_Typ> Systemfall() {
    return {[](System_File_Rec_Typ& s) {
                s.RecNrAkt = 1;
                s.Prophylakt_Key.ID_Nr = -5;
                s.Erzeugung = 44000;
                s.Aenderung = 44000.5;
            },
            {{2, LE<quint16>(1)}, {40, LE<double>(44000)}, {48, LE<double>(44000.5)}, {60, LE<qint32>(-5)}},
            -5};
}

// The holiday table has no record number field; it is identified by group and year, at bytes 16
// and 18.
Fall<HolyDay_DatRec_Typ> Ferienfall() {
    return {[](HolyDay_DatRec_Typ& h) {
                h.DatRec_Key.Erzeugung = 46100;
                h.DatRec_Key.Aenderung = 46100.5;
                h.DatRec_Key.Gruppe_Ist = 2;
                h.DatRec_Key.Jahr_Ist = 2027;
            },
            {{0, LE<double>(46100)}, {8, LE<double>(46100.5)}, {16, LE<qint8>(2)}, {18, LE<quint16>(2027)}},
            0};
}

// The printer record keeps its record number after the two times, at byte 24.
Fall<Drucker_Datei_Rec_Typ> Druckerfall() {
    return {[](Drucker_Datei_Rec_Typ& d) {
                d.RecNrAkt = 1;
                d.Erzeugung = 43000;
                d.Aenderung = 43000.25;
            },
            {{8, LE<double>(43000)}, {16, LE<double>(43000.25)}, {24, LE<quint16>(1)}},
            0};
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray Lesen(const QString& host) {
    QFile f(host);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the directories first. An ASSERT failing inside this void helper ends only the helper,
// not the calling test.
void Schreiben(const QString& host, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(host).absolutePath());
    QFile f(host);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// A Windows-style path; each test maps it onto its own Testumgebung through host().
const QString Pfad = u"C:\\Archiv\\Satzdatei.dat"_s;

// Appending, reading back and rewriting in place, checked against bytes laid out by hand.
template <typename T>
void Rundreise(const Fall<T>& fall) {
    using Archiv = Satzarchiv<T>;
    Testumgebung umgebung;
    const QString host = umgebung.host(Pfad);
    // The header is written first, so the appended record becomes record 1 and the count includes
    // the header.
    const QByteArray kopf = Archiv::Kopfsatz();
    Schreiben(host, kopf);
    const QByteArray golden = Golden(Satzart<T>::satzgroesse, fall.felder);

    // The archive is bound to this RecordFile and stays usable after the file is closed and
    // reopened below.
    RecordFile datei(Pfad, Satzart<T>::satzgroesse);
    ASSERT_TRUE(datei.oeffnen());
    Archiv archiv(datei);
    EXPECT_TRUE(archiv.kopf_gueltig());

    auto satz = std::make_unique<T>();
    Nullen(*satz);
    fall.fuellen(*satz);
    // The result is true on success and carries the record number n, the file and, on failure, the
    // reason.
    const Geschrieben angehaengt = archiv.anhaengen(*satz);
    ASSERT_TRUE(angehaengt) << angehaengt.grund.toStdString();
    EXPECT_EQ(angehaengt.n, 1);
    EXPECT_EQ(angehaengt.datei, Pfad);
    // Two records: the header and the new one.
    EXPECT_EQ(archiv.anzahl(), 2);
    // Closed before the file is read back through a separate QFile.
    ASSERT_TRUE(datei.schliessen());
    ASSERT_EQ(Lesen(host), kopf + golden);

    ASSERT_TRUE(datei.oeffnen());
    const Gelesen<T> gelesen = archiv.lesen(1);
    ASSERT_TRUE(gelesen) << gelesen.grund.toStdString();
    EXPECT_EQ(Bytes(*gelesen.satz), golden);
    std::vector<qint32> schluessel;
    ASSERT_TRUE(archiv.schluessel(schluessel));
    // For kinds with a key, the header's key comes from a freshly built header record; otherwise
    // it stays 0.
    qint32 kopfschluessel = 0;
    if constexpr (Satzart<T>::hat_schluessel) {
        auto k = std::make_unique<T>();
        Kopfsatz_bilden(*k);
        kopfschluessel = Satzart<T>::schluessel(*k);
    }
    EXPECT_EQ(schluessel, (std::vector<qint32>{kopfschluessel, fall.schluessel}));

    // Rewritten in place: same length, only the changed bytes differ.
    T geaendert = *gelesen.satz;
    // aenderung yields a reference to the change-time field, whose offset differs per kind.
    Satzart<T>::aenderung(geaendert) = 50000;
    const Geschrieben ersetzt = archiv.schreiben(1, geaendert);
    ASSERT_TRUE(ersetzt) << ersetzt.grund.toStdString();
    // The count is still 2, because a rewrite in place does not append.
    EXPECT_EQ(archiv.anzahl(), 2);
    ASSERT_TRUE(datei.schliessen());
    const QByteArray erwartet =
        kopf + Golden(Satzart<T>::satzgroesse, [&] {
            auto felder = fall.felder;
            felder.emplace_back(
                static_cast<int>(reinterpret_cast<const char*>(&Satzart<T>::aenderung(geaendert)) -
                                 reinterpret_cast<const char*>(&geaendert)),
                LE<double>(50000));
            return felder;
        }());
    EXPECT_EQ(Lesen(host), erwartet);
}

// Each kind runs in its own SCOPED_TRACE block, so a failure names the kind.
TEST(Satzarchiv, RundreiseJeDateiartMitGoldenenBytes) {
    {
        SCOPED_TRACE("Gast");
        Rundreise(Gastfall());
    }
    {
        SCOPED_TRACE("Fewo");
        Rundreise(Fewofall());
    }
    {
        SCOPED_TRACE("Vorgaben");
        Rundreise(Systemfall());
    }
    {
        SCOPED_TRACE("Ferien");
        Rundreise(Ferienfall());
    }
    {
        SCOPED_TRACE("Drucker");
        Rundreise(Druckerfall());
    }
}

// Bytes the program does not know (reserved fields, gaps between fields) survive a record that
// is read and written back unchanged.
template <typename T>
void Fremde_Bytes() {
    Testumgebung umgebung;
    const QString host = umgebung.host(Pfad);
    QByteArray fremd(Satzart<T>::satzgroesse, '\0');
    // A pattern that changes from byte to byte, so any byte the archive drops, zeroes or moves
    // shows up in the comparison.
    for (int i = 0; i < fremd.size(); ++i) fremd[i] = char((i * 7 + 3) & 0xFF);
    const QByteArray kopf = Satzarchiv<T>::Kopfsatz();
    Schreiben(host, kopf + fremd);
    RecordFile datei(Pfad, Satzart<T>::satzgroesse);
    ASSERT_TRUE(datei.oeffnen());
    Satzarchiv<T> archiv(datei);
    const Gelesen<T> gelesen = archiv.lesen(1);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(Bytes(*gelesen.satz), fremd);
    // Writes back without a change; the whole file must equal what was there before.
    ASSERT_TRUE(archiv.schreiben(1, *gelesen.satz));
    ASSERT_TRUE(datei.schliessen());
    EXPECT_EQ(Lesen(host), kopf + fremd);
}

TEST(Satzarchiv, FremdeBytesUeberlebenLesenUndSchreiben) {
    Fremde_Bytes<KundenDaten_Typ>();
    Fremde_Bytes<Haus_Fewo_DatenRec_Typ>();
    Fremde_Bytes<System_File_Rec_Typ>();
    Fremde_Bytes<HolyDay_DatRec_Typ>();
    Fremde_Bytes<Drucker_Datei_Rec_Typ>();
}

// On a full disk nothing of the record stays; the result names the file and the system's reason.
template <typename T>
void Volle_Festplatte(const Fall<T>& fall) {
    Testumgebung umgebung;
    const QString host = umgebung.host(Pfad);
    const QByteArray vorher = Satzarchiv<T>::Kopfsatz();
    Schreiben(host, vorher);
    RecordFile datei(Pfad, Satzart<T>::satzgroesse);
    ASSERT_TRUE(datei.oeffnen());
    Satzarchiv<T> archiv(datei);
    auto satz = std::make_unique<T>();
    Nullen(*satz);
    fall.fuellen(*satz);
    Geschrieben e;
    {
        // A file-size limit of 10 bytes past the header lets no whole record fit. The limit ends
        // with the scope, before the file is closed and read.
        Groessengrenze grenze(static_cast<rlim_t>(vorher.size() + 10));
        e = archiv.anhaengen(*satz);
    }
    EXPECT_FALSE(e);
    EXPECT_EQ(e.datei, Pfad);
    EXPECT_EQ(e.grund, Systemfehler_Text(EFBIG));
    // The count still sees only the header: nothing of the record remains.
    EXPECT_EQ(archiv.anzahl(), 1);
    ASSERT_TRUE(datei.schliessen());
    EXPECT_EQ(Lesen(host), vorher);
}

TEST(Satzarchiv, GescheitertesSchreibenLaesstDieAltenBytesUndSagtWarum) {
    {
        SCOPED_TRACE("Gast");
        Volle_Festplatte(Gastfall());
    }
    {
        SCOPED_TRACE("Fewo");
        Volle_Festplatte(Fewofall());
    }
    {
        SCOPED_TRACE("Vorgaben");
        Volle_Festplatte(Systemfall());
    }
    {
        SCOPED_TRACE("Ferien");
        Volle_Festplatte(Ferienfall());
    }
    {
        SCOPED_TRACE("Drucker");
        Volle_Festplatte(Druckerfall());
    }
}

// Behind the end, a record cut short, a negative number, a file of another record size: not
// read, with the reason, and the target keeps what it held.
TEST(Satzarchiv, NichtGelesenMitGrund) {
    Testumgebung umgebung;
    const QString host = umgebung.host(Pfad);
    const QByteArray kopf = Satzarchiv<KundenDaten_Typ>::Kopfsatz();
    // After the header come 100 bytes, far less than one guest record.
    Schreiben(host, kopf + QByteArray(100, 'x'));
    RecordFile datei(Pfad, Satzgroesse_Gast);
    ASSERT_TRUE(datei.oeffnen());
    Satzarchiv<KundenDaten_Typ> archiv(datei);

    // Record 0 is the complete header, so reading it succeeds.
    EXPECT_TRUE(archiv.lesen(0));
    // 20064 in the first reason is the guest record size the RecordFile was opened with.
    const struct {
        qint64 n;
        QString grund;
    } faelle[] = {
        {1, u"Der Datensatz 1 ist unvollständig (100 von 20064 Bytes)."_s},
        {2, u"Der Datensatz 2 liegt hinter dem Dateiende."_s},
        {-1, u"Die Satznummer -1 gibt es nicht."_s},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.n);
        const Gelesen<KundenDaten_Typ> g = archiv.lesen(f.n);
        EXPECT_FALSE(g);
        EXPECT_EQ(g.grund, f.grund);
        auto ziel = std::make_unique<KundenDaten_Typ>();
        Nullen(*ziel);
        // A zero record marked with key 99, so a failed read that copied anything into the target
        // would show.
        ziel->Gast__Key = 99;
        const QByteArray vorher = Bytes(*ziel);
        EXPECT_FALSE(archiv.lesen_in(f.n, *ziel));
        EXPECT_EQ(Bytes(*ziel), vorher);
    }

    // A second archive of the apartment kind on the same open guest file; the record sizes differ,
    // so reads and appends are refused with that reason before the file is touched.
    Satzarchiv<Haus_Fewo_DatenRec_Typ> falsch(datei);
    EXPECT_EQ(falsch.lesen(0).grund, u"Falsche Satzgröße."_s);
    EXPECT_EQ(falsch.anhaengen(Haus_Fewo_DatenRec_Typ{}).grund, u"Falsche Satzgröße."_s);
    ASSERT_TRUE(datei.schliessen());
    // After closing, reads report that the file is not open.
    EXPECT_EQ(archiv.lesen(0).grund, u"Die Datei ist nicht geöffnet."_s);
    // The file is unchanged, including the short tail.
    EXPECT_EQ(Lesen(host), kopf + QByteArray(100, 'x'));
}

// An empty file gets the header record of its kind, a file with records keeps them; a foreign
// first record is no header.
TEST(Satzarchiv, KopfsatzSicherstellenUndPruefen) {
    Testumgebung umgebung;
    const QString host = umgebung.host(Pfad);
    Schreiben(host, QByteArray());
    RecordFile datei(Pfad, Satzgroesse_Fewo);
    ASSERT_TRUE(datei.oeffnen());
    Satzarchiv<Haus_Fewo_DatenRec_Typ> archiv(datei);
    bool geschrieben = false;
    // geschrieben reports whether a header had to be written.
    ASSERT_TRUE(archiv.kopf_sicherstellen(&geschrieben));
    EXPECT_TRUE(geschrieben);
    EXPECT_TRUE(archiv.kopf_gueltig());
    // On a file that already has its header, nothing is written.
    ASSERT_TRUE(archiv.kopf_sicherstellen(&geschrieben));
    EXPECT_FALSE(geschrieben);
    ASSERT_TRUE(datei.schliessen());
    const QByteArray kopf = Lesen(host);
    ASSERT_EQ(kopf.size(), Satzgroesse_Fewo);
    auto gelesen = std::make_unique<Haus_Fewo_DatenRec_Typ>();
    std::memcpy(static_cast<void*>(gelesen.get()), kopf.constData(), sizeof *gelesen);
    // The header is marked by Kopfsatz_Schluessel in the key field and by the kind's format text
    // in the SteuerNr field.
    EXPECT_EQ(gelesen->FeWo_Key, Kopfsatz_Schluessel);
    EXPECT_EQ(gelesen->Eigentuemer.SteuerNr.text(), Formattext_Fewo());

    // A file whose first record is an ordinary apartment record with key 777.
    Schreiben(host, Golden(Satzgroesse_Fewo, Fewofall().felder));
    // The same RecordFile is reopened, and the archive sees the new content.
    ASSERT_TRUE(datei.oeffnen());
    EXPECT_FALSE(archiv.kopf_gueltig());
}

// The holiday table of a year and group is found behind the header record, the first match wins.
TEST(Satzarchiv, FindenAbEinemSatz) {
    Testumgebung umgebung;
    const QString host = umgebung.host(Pfad);
    const auto tabelle = [](int jahr, int gruppe) {
        auto h = std::make_unique<HolyDay_DatRec_Typ>();
        Nullen(*h);
        h->DatRec_Key.Jahr_Ist = static_cast<quint16>(jahr);
        h->DatRec_Key.Gruppe_Ist = static_cast<qint8>(gruppe);
        return Bytes(*h);
    };
    // Record 0 is a table for year 0 and group 0; records 2 and 3 both hold year 2027, group 2.
    Schreiben(host, tabelle(0, 0) + tabelle(2027, 1) + tabelle(2027, 2) + tabelle(2027, 2));
    RecordFile datei(Pfad, Satzgroesse_Ferien);
    ASSERT_TRUE(datei.oeffnen());
    Satzarchiv<HolyDay_DatRec_Typ> archiv(datei);
    // Yields the number of the first match at or after ab, or nullopt; finden must report success
    // in both cases.
    const auto suchen = [&](int jahr, int gruppe, qint64 ab) {
        std::optional<qint64> fund;
        EXPECT_TRUE(archiv.finden(
            ab,
            [&](const HolyDay_DatRec_Typ& h) {
                return h.DatRec_Key.Jahr_Ist == jahr && h.DatRec_Key.Gruppe_Ist == gruppe;
            },
            fund));
        return fund;
    };
    // Records 2 and 3 both match, and the first one wins.
    EXPECT_EQ(suchen(2027, 2, 1), 2);
    EXPECT_EQ(suchen(2027, 1, 1), 1);
    // The only match is record 0, which lies before the start at 1.
    EXPECT_EQ(suchen(0, 0, 1), std::nullopt);
    // Starting at 0 includes record 0 in the search.
    EXPECT_EQ(suchen(0, 0, 0), 0);
    EXPECT_EQ(suchen(2028, 1, 1), std::nullopt);
}

}  // namespace
}  // namespace bw::test
