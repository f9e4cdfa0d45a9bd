#pragma once

// Typed access to the records of one file kind: `Satzart<T>` holds what the program knows of a
// kind (its number, record size, header record, where key, record number and time stamps lie),
// `Satzarchiv<T>` reads and writes records of that type through a `RecordFile` and says what
// happened as a value: the record read, or the file and the reason why not.

#include <QByteArray>
#include <QString>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "records/records.h"
#include "storage/dateiarten.h"
#include "storage/record_file.h"

namespace bw {

// The facts of a file kind, one specialisation per record type. Each has:
//   art, satzgroesse, hoechste_saetze (the most records the program stores in such a file)
//   hat_schluessel  (+ schluessel(s), schluessel_setzen(s, key))
//   hat_satznummer  (+ satznummer(s), satznummer_setzen(s, n))
//   erzeugung(s), aenderung(s): references to the time stamps
//   kopf_gueltig(kopf): whether a first record is a header record of the kind
template <typename T>
struct Satzart;

template <>
struct Satzart<Haus_Fewo_DatenRec_Typ> {
    using Satz = Haus_Fewo_DatenRec_Typ;
    static constexpr Dateiart art = Art_Fewo;
    static constexpr int satzgroesse = Satzgroesse_Fewo;
    static constexpr qint64 hoechste_saetze = Hoechste_Satzanzahl;
    static constexpr bool hat_schluessel = true;
    static constexpr bool hat_satznummer = true;
    static qint32 schluessel(const Satz& s) { return s.FeWo_Key; }
    static void schluessel_setzen(Satz& s, qint32 key) { s.FeWo_Key = key; }
    static quint16 satznummer(const Satz& s) { return s.RecNrAkt; }
    static void satznummer_setzen(Satz& s, quint16 n) { s.RecNrAkt = n; }
    static double& erzeugung(Satz& s) { return s.Erzeugung; }
    static double& aenderung(Satz& s) { return s.Aenderung; }
    static bool kopf_gueltig(const Satz& kopf) {
        return kopf.FeWo_Key == Kopfsatz_Schluessel && kopf.Eigentuemer.SteuerNr.text() == Formattext_Fewo();
    }
};

template <>
struct Satzart<KundenDaten_Typ> {
    using Satz = KundenDaten_Typ;
    static constexpr Dateiart art = Art_Gast;
    static constexpr int satzgroesse = Satzgroesse_Gast;
    static constexpr qint64 hoechste_saetze = Hoechste_Gastsaetze;
    static constexpr bool hat_schluessel = true;
    static constexpr bool hat_satznummer = true;
    static qint32 schluessel(const Satz& s) { return s.Gast__Key; }
    static void schluessel_setzen(Satz& s, qint32 key) { s.Gast__Key = key; }
    static quint16 satznummer(const Satz& s) { return s.RecNr_Akt; }
    static void satznummer_setzen(Satz& s, quint16 n) { s.RecNr_Akt = n; }
    static double& erzeugung(Satz& s) { return s.Erzeugung; }
    static double& aenderung(Satz& s) { return s.Aenderung; }
    static bool kopf_gueltig(const Satz& kopf) {
        return kopf.Gast__Key == Kopfsatz_Schluessel && kopf.Adr.Vorname.text() == Formattext_Gast();
    }
};

template <>
struct Satzart<System_File_Rec_Typ> {
    using Satz = System_File_Rec_Typ;
    static constexpr Dateiart art = Art_System;
    static constexpr int satzgroesse = Satzgroesse_System;
    static constexpr qint64 hoechste_saetze = Hoechste_Satzanzahl;
    static constexpr bool hat_schluessel = true;
    static constexpr bool hat_satznummer = true;
    static qint32 schluessel(const Satz& s) { return s.Prophylakt_Key.ID_Nr; }
    static void schluessel_setzen(Satz& s, qint32 key) { s.Prophylakt_Key.ID_Nr = key; }
    static quint16 satznummer(const Satz& s) { return s.RecNrAkt; }
    static void satznummer_setzen(Satz& s, quint16 n) { s.RecNrAkt = n; }
    static double& erzeugung(Satz& s) { return s.Erzeugung; }
    static double& aenderung(Satz& s) { return s.Aenderung; }
    // The settings file is accepted by its record size alone.
    static bool kopf_gueltig(const Satz&) { return true; }
};

// The holiday record is placed by year and group, not by a number or key of its own.
template <>
struct Satzart<HolyDay_DatRec_Typ> {
    using Satz = HolyDay_DatRec_Typ;
    static constexpr Dateiart art = Art_Ferien;
    static constexpr int satzgroesse = Satzgroesse_Ferien;
    static constexpr qint64 hoechste_saetze = Hoechste_Satzanzahl;
    static constexpr bool hat_schluessel = false;
    static constexpr bool hat_satznummer = false;
    static double& erzeugung(Satz& s) { return s.DatRec_Key.Erzeugung; }
    static double& aenderung(Satz& s) { return s.DatRec_Key.Aenderung; }
    static bool kopf_gueltig(const Satz& kopf) {
        return kopf.DatRec_Key.Jahr_Ist == 0 && kopf.DatRec_Key.Gruppe_Ist == 0;
    }
};

template <>
struct Satzart<Drucker_Datei_Rec_Typ> {
    using Satz = Drucker_Datei_Rec_Typ;
    static constexpr Dateiart art = Art_Drucker;
    static constexpr int satzgroesse = Satzgroesse_Drucker;
    static constexpr qint64 hoechste_saetze = Hoechste_Satzanzahl;
    static constexpr bool hat_schluessel = false;
    static constexpr bool hat_satznummer = true;
    static quint16 satznummer(const Satz& s) { return s.RecNrAkt; }
    static void satznummer_setzen(Satz& s, quint16 n) { s.RecNrAkt = n; }
    static double& erzeugung(Satz& s) { return s.Erzeugung; }
    static double& aenderung(Satz& s) { return s.Aenderung; }
    static bool kopf_gueltig(const Satz&) { return true; }
};

// A record read, or why not.
template <typename T>
struct Gelesen {
    std::optional<T> satz;
    QString grund;
    explicit operator bool() const { return satz.has_value(); }
};

// A record written (at `n`), or the file and the reason why not; the file then holds its old bytes.
struct Geschrieben {
    bool gespeichert = false;
    qint64 n = -1;
    QString datei;
    QString grund;
    explicit operator bool() const { return gespeichert; }
};

template <typename T>
class Satzarchiv {
public:
    using Art = Satzart<T>;
    static_assert(Satz_tauglich<T>);
    static_assert(sizeof(T) == Art::satzgroesse, "the record type is the stored record");

    // The file must have been made for records of this kind; it is not opened or closed here.
    explicit Satzarchiv(RecordFile& datei) : datei_(datei) {}

    RecordFile& datei() const { return datei_; }
    qint64 anzahl() const { return datei_.anzahl(); }

    // Record n.
    Gelesen<T> lesen(qint64 n) {
        Gelesen<T> g;
        g.satz.emplace();
        if (!lesen_in(n, *g.satz, &g.grund)) g.satz.reset();
        return g;
    }
    // Record n into `ziel` without an extra copy; `ziel` is unchanged when it cannot be read.
    bool lesen_in(qint64 n, T& ziel, QString* grund = nullptr) {
        if (!passend(grund)) return false;
        const auto puffer = std::make_unique<char[]>(sizeof(T));
        if (datei_.lesen(n, puffer.get())) {
            Aus_Bytes(ziel, puffer.get());
            return true;
        }
        if (grund) *grund = Lesegrund(n);
        return false;
    }

    // Writes record n in place, or appends it at n = anzahl() (a partial record at the end is
    // only set aside with the user's Yes, see `RecordFile::anhaengen_erlaubt`).
    Geschrieben schreiben(qint64 n, const T& satz) {
        Geschrieben e;
        e.n = n;
        e.datei = datei_.pfad();
        QString grund;
        if (!passend(&grund)) {
            e.grund = grund;
            return e;
        }
        e.gespeichert = datei_.schreiben(n, reinterpret_cast<const char*>(&satz));
        if (!e.gespeichert) e.grund = datei_.fehler();
        return e;
    }
    // Writes the record where its own record number says.
    Geschrieben speichern(const T& satz) requires(Art::hat_satznummer) {
        return schreiben(Art::satznummer(satz), satz);
    }
    Geschrieben anhaengen(const T& satz) { return schreiben(anzahl(), satz); }

    // Whether the first record is a header record of the kind (true for a file without records).
    bool kopf_gueltig() {
        if (anzahl() == 0) return true;
        const Gelesen<T> kopf = lesen(0);
        return kopf && Art::kopf_gueltig(*kopf.satz);
    }
    // Writes the header record into the file when it holds no whole record (bytes of a partial
    // record go aside first, with the user's Yes). `geschrieben` says whether it did.
    Geschrieben kopf_sicherstellen(bool* geschrieben = nullptr) {
        Geschrieben e;
        e.n = 0;
        e.datei = datei_.pfad();
        if (geschrieben) *geschrieben = false;
        if (anzahl() > 0) {
            e.gespeichert = true;
            return e;
        }
        if ((datei_.rest_vorhanden() && !datei_.anhaengen_erlaubt()) ||
            !datei_.kopfsatz_schreiben(Kopfsatz())) {
            e.grund = datei_.fehler();
            return e;
        }
        if (geschrieben) *geschrieben = true;
        e.gespeichert = true;
        return e;
    }

    // The keys of all whole records by record number (all 0 for a kind without keys).
    bool schluessel(std::vector<qint32>& nach_satz) {
        const qint64 n = anzahl();
        nach_satz.assign(static_cast<std::size_t>(n), 0);
        if constexpr (!Art::hat_schluessel) {
            return true;
        } else {
            return datei_.saetze_durchlaufen<T>(n, [&](qint64 i, const T& satz) {
                nach_satz[static_cast<std::size_t>(i)] = Art::schluessel(satz);
            });
        }
    }
    // The first record from `ab` on that `passt`; nullopt when none does, false when the file
    // could not be read.
    template <typename Pruefung>
    bool finden(qint64 ab, Pruefung&& passt, std::optional<qint64>& fund) {
        fund.reset();
        return datei_.saetze_durchlaufen<T>(anzahl(), [&](qint64 i, const T& satz) {
            if (!fund && i >= ab && passt(satz)) fund = i;
        });
    }

    static QByteArray Kopfsatz() {
        auto kopf = std::make_unique<T>();
        Kopfsatz_bilden(*kopf);
        return Bytes(*kopf);
    }
    static QByteArray Bytes(const T& satz) {
        return QByteArray(reinterpret_cast<const char*>(&satz), static_cast<qsizetype>(sizeof(T)));
    }
    // Takes a stored record byte for byte, the bytes between fields included.
    static void Aus_Bytes(T& satz, const char* bytes) {
        std::memcpy(static_cast<void*>(&satz), bytes, sizeof(T));
    }

private:
    bool passend(QString* grund) const {
        if (datei_.satzgroesse() == Art::satzgroesse) return true;
        if (grund) *grund = QStringLiteral("Falsche Satzgröße.");
        return false;
    }
    // Why record n could not be read: the system's reason, or that it lies behind the end.
    QString Lesegrund(qint64 n) const {
        if (!datei_.offen()) return QStringLiteral("Die Datei ist nicht geöffnet.");
        if (n < 0) return QStringLiteral("Die Satznummer %1 gibt es nicht.").arg(n);
        const qint64 ganze = datei_.anzahl();
        if (n < ganze) return datei_.fehler();
        if (n == ganze && datei_.rest_vorhanden())
            return QStringLiteral("Der Datensatz %1 ist unvollständig (%2 von %3 Bytes).")
                .arg(n)
                .arg(datei_.rest_bytes())
                .arg(Art::satzgroesse);
        return QStringLiteral("Der Datensatz %1 liegt hinter dem Dateiende.").arg(n);
    }

    RecordFile& datei_;
};

}  // namespace bw
