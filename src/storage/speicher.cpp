/*
 * Holds one working copy per file kind and moves records between those copies and their files
 * through `RecordFile` and `Satzarchiv`. Each operation opens the file through `Oeffnung` only
 * when it is not open already, runs inside `Geschuetzt` so that an exception becomes `false`, and
 * most close the file again afterwards. `herkunft_` remembers the path and record number a copy
 * was read from, so that saving writes it back there. New keys come from the clock and are checked
 * against a key set per kind (`Schluesselbestand`), which counts only while the file's host path
 * and `Dateistand` match those it was read for. A failed save puts the copy back to its former
 * bytes and leaves the reason in `fehler_`.
 */
#include "storage/speicher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "storage/datensperre.h"
#include "storage/record_file.h"
#include "storage/satzarchiv.h"

namespace bw {

namespace {

// Builds the notice for a file kind that was not found: the kind's name in quotes, the directory
// as messages show it, the file name, and that a file is created there after data entry. Lines are
// separated by "\r\n" or "\r\n\n".
QString Fehlende_Datei_Hinweis(const QString& art_name, const QString& verzeichnis, const QString& name) {
    const QString q = QStringLiteral("\"");
    return QStringLiteral("> > > Hinweis Datenverzeichnis < < <") + QStringLiteral("\r\n\n") +
           QStringLiteral("Die ") + q + art_name + q + QStringLiteral(" wurde nicht gefunden!") +
           QStringLiteral("\r\n\n") + QStringLiteral("Pfad:    ") + Pfad_fuer_Meldung(verzeichnis) +
           QStringLiteral("\r\n") + QStringLiteral("Datei:   ") + name + QStringLiteral("\r\n\n") +
           QStringLiteral("Das System erstellt hier nach einer erfolgten Dateneingabe ") +
           QStringLiteral("automatisch eine neue gültige Datendatei, wie es zum Beispiel bei der ") +
           QStringLiteral("Erstinstallation der Fall ist.") + QStringLiteral("\r\n\n") +
           QStringLiteral("Falls sich die gesuchte Datei lediglich in einem anderen Verzeichnis befindet, ") +
           QStringLiteral("ändern Sie im Programmabschnitt - Vorgaben - bitte den aktuellen Pfad bzw. ") +
           QStringLiteral("wählen Sie eine andere Pfadgruppe (1-3)!");
}

// Runs an operation so that no exception leaves the storage layer.
template <typename F>
bool Geschuetzt(F&& f) noexcept {
    // Any exception, of any type, becomes `false`; otherwise the result of `f` is passed through,
    // so `f` must return something convertible to bool.
    try {
        return f();
    } catch (...) {
        return false;
    }
}

// A generic lambda's `auto&` parameter deduces a reference type; this strips it, so that
// `Satzarchiv` is instantiated for the plain record type.
template <typename K>
using Archiv_fuer = Satzarchiv<std::remove_cvref_t<K>>;

// The first 25 characters; a shorter text stays whole.
QString Gekuerzt(const QString& text) { return text.left(25); }

}  // namespace

// Opens the file of a kind unless it is open already, and closes it again at the end when it
// was opened here.
class Speicher::Oeffnung {
public:
    // `hier_` is assigned only when the file was not open and `oeffnen` is called, so it is true
    // only when this object opened the file. `ok_` is true when the file was open already or
    // opened now.
    Oeffnung(Speicher& s, int art) : datei_(s.Datei(art)) {
        ok_ = datei_.offen() || (hier_ = datei_.oeffnen());
    }
    // Only a file opened by this object is closed; a file that was already open stays open.
    ~Oeffnung() {
        if (hier_) datei_.schliessen();
    }
    Oeffnung(const Oeffnung&) = delete;
    Oeffnung& operator=(const Oeffnung&) = delete;
    bool ok() const { return ok_; }
    RecordFile& datei() { return datei_; }

private:
    RecordFile& datei_;
    bool ok_ = false;
    bool hier_ = false;
};

// The cached keys count only when a host path was recorded, it is the file's own, the recorded
// stand has a size of at least 0, and it equals the file's current stand. Any change of the file's
// stand, from this program or another, makes the keys be read again.
bool Speicher::Schluesselbestand::gilt_fuer(const RecordFile& datei) const {
    return !host.isEmpty() && host == datei.host_pfad() && stand.groesse >= 0 && stand == datei.stand();
}

// The stand is taken when the keys are taken; the sorted set is dropped so that `belegte` rebuilds
// it from the new keys.
void Speicher::Schluesselbestand::setzen(const RecordFile& datei, std::vector<qint32> schluessel) {
    host = datei.host_pfad();
    stand = datei.stand();
    nach_satz = std::move(schluessel);
    belegt.reset();
}

// The set is built from `nach_satz` only when first asked for, which is why `belegt` can be filled
// from a const method.
const Belegte_Schluessel& Speicher::Schluesselbestand::belegte() const {
    if (!belegt) belegt.emplace(nach_satz);
    return *belegt;
}

// Keeps `nach_satz`, the set and the stand in step after record n was written with `key`. With 5
// keys held: n = 2 takes out the old key of record 2 and enters the new one; n = 5 just adds the
// key; n = 7 drops the set, because records 5 and 6 were never read.
void Speicher::Schluesselbestand::eintragen(const RecordFile& datei, qint64 n, qint32 key) {
    const auto i = static_cast<std::size_t>(n);
    if (i > nach_satz.size()) belegt.reset();  // a gap of records the set never held
    if (belegt) {
        if (i < nach_satz.size()) belegt->austragen(nach_satz[i]);
        belegt->eintragen(key);
    }
    // Slots of a gap are filled with 0, which `Belegte_Schluessel::frei` never reports as free
    // anyway.
    if (i >= nach_satz.size()) nach_satz.resize(i + 1, 0);
    nach_satz[i] = key;
    // The stand after the write, so that `gilt_fuer` stays true for the file as this write left
    // it.
    stand = datei.stand();
}

// ------------------------------------------------------------------ working state

Speicher::Speicher()
    : fewo_(std::make_unique<Haus_Fewo_DatenRec_Typ>()),
      gast_(std::make_unique<KundenDaten_Typ>()),
      system_(std::make_unique<System_File_Rec_Typ>()),
      ferien_(std::make_unique<HolyDay_DatRec_Typ>()),
      drucker_(std::make_unique<Drucker_Datei_Rec_Typ>()) {}

Speicher::~Speicher() = default;

// Hands the working copy of the kind to `f`. With `decltype(auto)` every branch must yield the
// same type, so `f` must return the same type for each record type. Any kind outside the first
// four lands on the printer copy.
template <typename F>
decltype(auto) Speicher::Mit_Kopie(int art, F&& f) {
    switch (art) {
        case Art_Fewo:
            return f(*fewo_);
        case Art_Gast:
            return f(*gast_);
        case Art_System:
            return f(*system_);
        case Art_Ferien:
            return f(*ferien_);
        default:  // Art_Drucker; every caller has checked the kind
            return f(*drucker_);
    }
}

// A zeroed copy has record number 0 and creation time 0, so `Speichern` later treats it as a new
// record; its origin is forgotten as well.
void Speicher::Arbeitskopie_leeren(int art) {
    if (!Gueltige_Art(art)) return;
    Mit_Kopie(art, [](auto& kopie) { Nullen(kopie); });
    herkunft_[static_cast<std::size_t>(art)] = {};
}

// Closes every file and clears every copy and key set, then the loaded holiday home, the booking
// count and the lists.
void Speicher::Alles_leeren() {
    for (int art = 0; art < Anzahl_Dateiarten; ++art) {
        Datei_schliessen(art);
        Arbeitskopie_leeren(art);
        schluessel_[static_cast<std::size_t>(art)].vergessen();
    }
    Akt_geladen_Fewo = {};
    Buchungsanzahl = 0;
    listen_.leeren();
}

// The count is kept in `Buchungsanzahl` as well as returned.
int Speicher::Letzte_Buchung_bestimmen() {
    Buchungsanzahl = Letzte_Buchung(*gast_);
    return Buchungsanzahl;
}

// ------------------------------------------------------------------ names and paths

QString Speicher::Dateiart_Name(int art) {
    return Gueltige_Art(art) ? QString::fromUtf16(Dateiart_Tabelle(art).name) : QString();
}

int Speicher::Satzgroesse(int art) { return Gueltige_Art(art) ? Dateiart_Tabelle(art).satzgroesse : 0; }

QString Speicher::Datei_Verzeichnis(int art) const { return Dateiart_Verzeichnis(*system_, art); }

QString Speicher::Datei_Name(int art) const { return Dateiart_Dateiname(*system_, art); }

QString Speicher::Datei_Pfad(int art) const { return Dateiart_Pfad(*system_, art); }

// The object is rebuilt when there is none or when the configured path or its host form has
// changed, for example after other settings were loaded. The old object is then destroyed, so
// references handed out earlier no longer refer to the current file.
RecordFile& Speicher::Datei(int art) {
    auto& datei = dateien_[static_cast<std::size_t>(art)];
    const QString pfad = Datei_Pfad(art);
    if (!datei || datei->pfad() != pfad || datei->host_pfad() != Host_Pfad(pfad))
        datei = std::make_unique<RecordFile>(pfad, Satzgroesse(art));
    return *datei;
}

bool Speicher::Datei_vorhanden(int art) const {
    return Gueltige_Art(art) && Datei_existiert(Host_Pfad(Datei_Pfad(art)));
}

// True when this object holds the file open at the configured path, or when the file exists but
// cannot be opened exclusively, which is how a file held by another program shows.
bool Speicher::Datei_offen(int art) const {
    if (!Gueltige_Art(art)) return false;
    const QString pfad = Datei_Pfad(art);
    const auto& datei = dateien_[static_cast<std::size_t>(art)];
    if (datei && datei->offen() && datei->pfad() == pfad) return true;
    const QString host = Host_Pfad(pfad);
    return Datei_existiert(host) && !Exklusiv_oeffnen_moeglich(host);
}

bool Speicher::Datei_oeffnen(int art) {
    if (!Gueltige_Art(art)) return false;
    return Geschuetzt([&] { return Datei(art).oeffnen(); });
}

// Nothing to close counts as success.
bool Speicher::Datei_schliessen(int art) {
    if (!Gueltige_Art(art) || !dateien_[static_cast<std::size_t>(art)]) return true;
    return dateien_[static_cast<std::size_t>(art)]->schliessen();
}

// Clipped to `Hoechste_Satzanzahl` so that it fits the `quint16` result; 0 when the file cannot be
// opened or an exception occurs.
quint16 Speicher::Anzahl_Saetze(int art) {
    if (!Gueltige_Art(art)) return 0;
    qint64 anzahl = 0;
    Geschuetzt([&] {
        Oeffnung o(*this, art);
        if (o.ok()) anzahl = o.datei().anzahl();
        return true;
    });
    return static_cast<quint16>(std::min(anzahl, Hoechste_Satzanzahl));
}

// The fields are filled only when the file opens; otherwise only `grund` is set. `Mit_Kopie` only
// selects the record type for the header check and leaves the copy itself untouched.
Speicher::Dateibefund Speicher::Datei_befund(int art) {
    Dateibefund b;
    if (!Gueltige_Art(art)) return b;
    Geschuetzt([&] {
        Oeffnung o(*this, art);
        if (!o.ok()) {
            b.grund = o.datei().fehler();
            return false;
        }
        b.vorhanden = true;
        b.saetze = o.datei().anzahl();
        b.rest = o.datei().rest_bytes();
        b.kopf_gueltig = Mit_Kopie(
            art, [&](auto& kopie) { return Archiv_fuer<decltype(kopie)>(o.datei()).kopf_gueltig(); });
        return true;
    });
    return b;
}

// ------------------------------------------------------------------ creation

bool Speicher::Datei_erstellen(int art) {
    // The file is closed first, since `RecordFile::erstellen` may turn the existing file into the
    // backup; the old keys no longer fit the new file. `fehler_` is cleared so that it ends up
    // holding only this creation's reason.
    if (!Gueltige_Art(art)) return false;
    Datei_schliessen(art);
    schluessel_[static_cast<std::size_t>(art)].vergessen();
    fehler_.clear();
    return Geschuetzt(
        [&] { return RecordFile::erstellen(Datei_Pfad(art), Dateiart_Kopfsatz(art), &fehler_); });
}

template <typename T>
bool Speicher::Kopfsatz_sicherstellen(RecordFile& datei) {
    // Bytes of a record cut short go aside first (with the user's Yes); then the empty file is
    // begun as a missing one is: with its header record.
    bool geschrieben = false;
    // `geschrieben` is true only when a header record was actually written into a file without
    // whole records; only then is the user told.
    if (!Satzarchiv<T>(datei).kopf_sicherstellen(&geschrieben)) return false;
    if (geschrieben)
        Info_Meldung(QStringLiteral("Die Datei wurde erstellt!"), Pfad_fuer_Meldung(datei.pfad()));
    return true;
}

// ------------------------------------------------------------------ record access

template <typename T>
bool Speicher::Lesen_in_Kopie(RecordFile& datei, T& kopie, qint64 n) {
    // On failure the copy keeps its former bytes and `herkunft_` its former origin. On success the
    // origin is recorded, and for a holiday home the loaded key, record number and shortened names
    // as well.
    if (!Satzarchiv<T>(datei).lesen_in(n, kopie)) return false;
    herkunft_[Satzart<T>::art] = {datei.pfad(), n};
    if constexpr (std::is_same_v<T, Haus_Fewo_DatenRec_Typ>) {
        Akt_geladen_Fewo.Key = kopie.FeWo_Key;
        Akt_geladen_Fewo.RecNr = static_cast<quint16>(n);
        Akt_geladen_Fewo.HausName = Gekuerzt(kopie.Fewo.HausName.text());
        Akt_geladen_Fewo.FewoName = Gekuerzt(kopie.Fewo.FewoName.text());
    }
    return true;
}

// `fehler_` is taken right after opening, so it holds the reason for a failed opening. The file is
// closed afterwards even when it was open before the call; on failure the copy is cleared.
bool Speicher::Satz_lesen(int art, int n) {
    if (!Gueltige_Art(art)) return false;
    const bool ok = Geschuetzt([&] {
        Oeffnung o(*this, art);
        fehler_ = o.datei().fehler();
        return o.ok() && Mit_Kopie(art, [&](auto& kopie) { return Lesen_in_Kopie(o.datei(), kopie, n); });
    });
    Datei_schliessen(art);
    if (!ok) Arbeitskopie_leeren(art);
    return ok;
}

bool Speicher::Letzten_Satz_lesen(int art) {
    if (!Gueltige_Art(art)) return false;
    const bool ok = Geschuetzt([&] {
        Oeffnung o(*this, art);
        return o.ok() && Mit_Kopie(art, [&](auto& kopie) {
                   // Reads record `anzahl() - 1`, the last whole record; a partial record behind
                   // it is not read.
                   return Lesen_in_Kopie(o.datei(), kopie, o.datei().anzahl() - 1);
               });
    });
    Datei_schliessen(art);
    if (!ok) Arbeitskopie_leeren(art);
    return ok;
}

// False for an unknown kind.
bool Speicher::Satz_speichern(int art) {
    switch (art) {
        case Art_Fewo:
            return Speichern(*fewo_);
        case Art_Gast:
            return Speichern(*gast_);
        case Art_System:
            return Speichern(*system_);
        // The holiday record carries no record number; its place follows from year and group.
        case Art_Ferien:
            return Ferien_speichern_intern();
        case Art_Drucker:
            return Speichern(*drucker_);
        default:
            return false;
    }
}

template <typename T>
bool Speicher::Speichern(T& kopie) {
    using Art = Satzart<T>;
    constexpr int art = Art::art;
    // Restored when the record cannot be written, so that a retry does not take a
    // position or key that was never stored.
    const QByteArray vorher = Satzarchiv<T>::Bytes(kopie);
    fehler_.clear();

    // A guest save first takes the data lock, if there is one, so that another program cannot
    // write the guest file at the same time.
    const bool ok = Geschuetzt([&] {
        if (art == Art_Gast && datensperre_ && !datensperre_->sperren(Datei_Pfad(art))) {
            fehler_ = QStringLiteral("Die Gastdatei wird von einem anderen Programm benutzt (Sperrdatei %1).")
                          .arg(Pfad_fuer_Meldung(Datensperre::Pfad(Datei_Pfad(art))));
            return false;
        }
        // A missing file is created first, with its header record.
        if (!Datei_vorhanden(art) && !Datei_erstellen(art)) {
            if (fehler_.isEmpty()) fehler_ = QStringLiteral("Die Datei konnte nicht erstellt werden.");
            return false;
        }
        Oeffnung o(*this, art);
        RecordFile& datei = o.datei();
        const auto gescheitert = [&] {
            fehler_ = datei.fehler();
            return false;
        };
        if (!o.ok()) return gescheitert();

        const Herkunft& herkunft = herkunft_[art];
        qint64 n = Art::satznummer(kopie);
        // A record is new when both its record number and its creation time are 0, as in a copy
        // cleared by `Arbeitskopie_leeren`.
        if (n == 0 && Art::erzeugung(kopie) == 0) {
            // A new record: appended with a fresh key.
            if (art == Art_Gast && datei.anzahl() >= Art::hoechste_saetze) {
                fehler_ = QStringLiteral(
                              "Die Gastdatei enthält bereits %1 Datensätze; mehr können die "
                              "Auswahllisten nicht zeigen. Ein neuer Gast wird daher nicht "
                              "gespeichert; für weitere Gäste wählen Sie bitte in den Vorgaben "
                              "eine andere Pfadgruppe (1-3).")
                              .arg(datei.anzahl());
                return false;
            }
            // Bytes of a partial record go aside first, with the user's Yes, and a file without
            // whole records gets its header. The new record's place is then taken from the count:
            // an empty file gets its header at 0, so the first record lands at 1.
            if (!datei.anhaengen_erlaubt() || !Kopfsatz_sicherstellen<T>(datei)) return gescheitert();
            n = datei.anzahl();
            if (!Neuen_Schluessel_setzen(kopie)) {
                fehler_ = QStringLiteral("Die Schlüssel der Datei konnten nicht gelesen werden.");
                return false;
            }
        } else if (herkunft.n >= 0 && herkunft.pfad == datei.pfad()) {
            // Back to where it was read from; the stored number is corrected on the way.
            n = herkunft.n;
        }
        // n may equal the count, which appends, but must not go beyond it. With 10 records, a
        // stored number 12 from some other file is refused.
        if (n > datei.anzahl()) {
            fehler_ = QStringLiteral("Die Satznummer liegt hinter dem Dateiende.");
            return false;
        }
        // The copy's record number is made to match the place where it is written, which is also
        // where `speichern` writes it.
        Art::satznummer_setzen(kopie, static_cast<quint16>(n));
        const double jetzt = Jetzt();
        Art::aenderung(kopie) = jetzt;
        if (Art::erzeugung(kopie) == 0) Art::erzeugung(kopie) = jetzt;

        Schluesselbestand& bestand = schluessel_[art];
        // Checked before the write, because the write changes the file's stand and `gilt_fuer`
        // would then fail; `eintragen` afterwards takes on the new stand.
        const bool bestand_galt = bestand.gilt_fuer(datei);
        const Geschrieben geschrieben = Satzarchiv<T>(datei).speichern(kopie);
        if (!geschrieben) {
            fehler_ = geschrieben.grund;
            return false;
        }
        herkunft_[art] = {datei.pfad(), n};
        // The written record's key goes into the key set, which stays valid for the file.
        if (bestand_galt) {
            qint32 key = 0;
            if constexpr (Art::hat_schluessel) key = Art::schluessel(kopie);
            // Kinds without a key enter 0, which keeps the record numbers in `nach_satz` in step.
            bestand.eintragen(datei, n, key);
        }
        return true;
    });
    // The file is closed in every case, also when it was open before the call.
    Datei_schliessen(art);
    // Undoes the record number, time stamps and key set above, so that a failed save leaves the
    // copy as it was.
    if (!ok) Satzarchiv<T>::Aus_Bytes(kopie, vorher.constData());
    return ok;
}

// Returns the cached keys while they still count; otherwise reads every record's key in one pass.
// On a read error the cache is forgotten and null is returned. The pointer refers into
// `schluessel_`.
template <typename T>
const Speicher::Schluesselbestand* Speicher::Schluessel(RecordFile& datei) {
    Schluesselbestand& bestand = schluessel_[Satzart<T>::art];
    if (bestand.gilt_fuer(datei)) return &bestand;
    std::vector<qint32> schluessel;
    if (!Satzarchiv<T>(datei).schluessel(schluessel)) {
        bestand.vergessen();
        return nullptr;
    }
    bestand.setzen(datei, std::move(schluessel));
    return &bestand;
}

bool Speicher::Neuer_Schluessel(int art) {
    if (!Gueltige_Art(art)) return false;
    return Mit_Kopie(art, [&](auto& kopie) { return Neuen_Schluessel_setzen(kopie); });
}

// Reads the clock up to `Schluessel_Versuche` times until it gives a key the file does not hold.
// The key is not entered into the set here; that happens only when the record is saved. For a kind
// without keys a free key is found but nothing is set. Called from `Speichern`, the file is
// already open, so `Oeffnung` leaves it open.
template <typename T>
bool Speicher::Neuen_Schluessel_setzen(T& kopie) {
    return Geschuetzt([&] {
        Oeffnung o(*this, Satzart<T>::art);
        if (!o.ok()) return false;
        const Schluesselbestand* bestand = Schluessel<T>(o.datei());
        if (!bestand) return false;
        for (int versuch = 0; versuch < Schluessel_Versuche; ++versuch) {
            const qint32 key = Schluessel_aus_Zeit(Jetzt());
            if (!bestand->belegte().frei(key)) continue;
            if constexpr (Satzart<T>::hat_schluessel) Satzart<T>::schluessel_setzen(kopie, key);
            return true;
        }
        return false;
    });
}

// A linear search of the keys by record number, giving the first record that holds `key`. `ok` is
// false when the file cannot be opened or its keys cannot be read; `gefunden` then stays at its
// default.
Schluessel_Suche Speicher::Schluessel_suchen(int art, qint32 key) {
    Schluessel_Suche e;
    if (!Gueltige_Art(art)) return e;
    Geschuetzt([&] {
        Oeffnung o(*this, art);
        if (!o.ok()) return false;
        const Schluesselbestand* bestand = Mit_Kopie(
            art, [&](auto& kopie) { return Schluessel<std::remove_cvref_t<decltype(kopie)>>(o.datei()); });
        if (!bestand) return false;
        e.ok = true;
        const auto it = std::find(bestand->nach_satz.begin(), bestand->nach_satz.end(), key);
        e.gefunden = it != bestand->nach_satz.end();
        if (e.gefunden) e.RecNr = static_cast<int>(it - bestand->nach_satz.begin());
        return true;
    });
    return e;
}

bool Speicher::Satz_laden_per_Schluessel(int art, qint32 key) {
    if (!Gueltige_Art(art)) return false;
    return Geschuetzt([&] {
        Oeffnung o(*this, art);
        if (!o.ok()) return false;
        const Schluessel_Suche s = Schluessel_suchen(art, key);
        if (!s.ok || !s.gefunden) return false;
        // For kinds other than holiday home and guest it only reports that the key exists; no copy
        // is loaded.
        if (art != Art_Fewo && art != Art_Gast) return true;
        if (Mit_Kopie(art, [&](auto& kopie) { return Lesen_in_Kopie(o.datei(), kopie, s.RecNr); }))
            return true;
        Arbeitskopie_leeren(art);
        return false;
    });
}

void Speicher::Fewo_laden_per_Schluessel(qint32 key) {
    // Key 0 means "none", so nothing is loaded for it.
    if (key != 0) Satz_laden_per_Schluessel(Art_Fewo, key);
}

// ------------------------------------------------------------------ index and occupancy lists

bool Speicher::Fewo_Liste_aufbauen() {
    // A missing file only brings the notice; the attempt to open it still runs, fails and clears
    // the list.
    if (!Datei_vorhanden(Art_Fewo))
        Info_Meldung(Fehlende_Datei_Hinweis(Dateiart_Name(Art_Fewo), Datei_Verzeichnis(Art_Fewo),
                                            Datei_Name(Art_Fewo)));
    const bool ok = Geschuetzt([&] {
        Oeffnung o(*this, Art_Fewo);
        return o.ok() && listen_.Fewo_aufbauen(o.datei());
    });
    if (!ok) listen_.Fewo_leeren();
    return ok;
}

bool Speicher::Gast_Liste_aufbauen() {
    if (!Datei_vorhanden(Art_Gast))
        Info_Meldung(Fehlende_Datei_Hinweis(Dateiart_Name(Art_Gast), Datei_Verzeichnis(Art_Gast),
                                            Datei_Name(Art_Gast)));
    const bool ok = Geschuetzt([&] {
        Oeffnung o(*this, Art_Gast);
        std::vector<qint32> schluessel;
        if (!o.ok() || !listen_.Gast_aufbauen(o.datei(), schluessel)) return false;
        // The keys just read serve the next new key while the file stays as it is.
        schluessel_[Art_Gast].setzen(o.datei(), std::move(schluessel));
        return true;
    });
    if (!ok) listen_.Gast_leeren();
    return ok;
}

// ------------------------------------------------------------------ settings and printer files

bool Speicher::Vorgaben_laden() {
    return Geschuetzt([&] {
        if (!Datei_vorhanden(Art_System)) return false;
        // The path comes from the current settings copy, so that copy decides which settings file
        // is read. Reading into a separate buffer leaves `system_` untouched on failure.
        Oeffnung o(*this, Art_System);
        if (!o.ok()) return false;
        auto puffer = std::make_unique<System_File_Rec_Typ>();
        if (!Satzarchiv<System_File_Rec_Typ>(o.datei()).lesen_in(0, *puffer)) return false;
        // The 11th and 12th report names are the program's own and survive the load.
        const Kurztext<40> d11 = system_->Seriendat.Datei.D[10];
        const Kurztext<40> d12 = system_->Seriendat.Datei.D[11];
        *system_ = *puffer;
        system_->Seriendat.Datei.D[10] = d11;
        system_->Seriendat.Datei.D[11] = d12;
        return true;
    });
}

// A protected file is not written; its protection reason becomes the error.
bool Speicher::Vorgaben_speichern() {
    if (Datei_geschuetzt(Art_System)) {
        fehler_ = schutz_[Art_System];
        return false;
    }
    // The stored paths are corrected before the record is written.
    Gespeicherte_Pfade_berichtigen(*system_);
    return Einzelsatz_ersetzen(*system_);
}

bool Speicher::Druckervorgaben_laden() {
    return Geschuetzt([&] {
        if (!Datei_vorhanden(Art_Drucker)) return false;
        auto puffer = std::make_unique<Drucker_Datei_Rec_Typ>();
        {
            // The inner block ends the `Oeffnung` before a message can appear, so a file opened
            // here is already closed while the user reads it.
            Oeffnung o(*this, Art_Drucker);
            if (!o.ok() || !Satzarchiv<Drucker_Datei_Rec_Typ>(o.datei()).lesen_in(0, *puffer)) return false;
        }
        // Only `Gueltig == 1` is accepted; any other value leaves the printer copy as it was.
        if (puffer->Gueltig != 1) {
            Info_Meldung(
                QStringLiteral("Achtung!"), QStringLiteral("Die Druckerinitialisierungsdatei ist ungültig!"),
                QStringLiteral("Bitte Programm beenden und die Druckerdatei löschen der umbenennen!"));
            return false;
        }
        *drucker_ = *puffer;
        return true;
    });
}

bool Speicher::Druckervorgaben_speichern() {
    if (Datei_geschuetzt(Art_Drucker)) {
        fehler_ = schutz_[Art_Drucker];
        return false;
    }
    return Einzelsatz_ersetzen(*drucker_);
}

// A non-empty reason blocks saving the settings, printer and holiday files; an empty reason lifts
// the block again.
void Speicher::Datei_schuetzen(int art, const QString& grund) {
    if (Gueltige_Art(art)) schutz_[static_cast<std::size_t>(art)] = grund;
}

bool Speicher::Datei_geschuetzt(int art) const {
    return Gueltige_Art(art) && !schutz_[static_cast<std::size_t>(art)].isEmpty();
}

template <typename T>
bool Speicher::Einzelsatz_ersetzen(const T& kopie) {
    constexpr int art = Satzart<T>::art;
    fehler_.clear();
    return Geschuetzt([&] {
        const QString pfad = Datei_Pfad(art);
        // The directory must exist before the temporary file can be written beside the old one.
        if (!Verzeichnis_sicherstellen(pfad)) {
            fehler_ = QStringLiteral("Das Verzeichnis konnte nicht angelegt werden.");
            return false;
        }
        // Closed so that the file can be replaced. The new file then holds this single record at
        // position 0, without a header record, which is where the load functions read it.
        Datei_schliessen(art);
        // A temporary file replaces the old one only when it was written whole.
        return Datei_ersetzen(Host_Pfad(pfad), Satzarchiv<T>::Bytes(kopie), fehler_);
    });
}

// ------------------------------------------------------------------ holiday file

Speicher::Ferien_Fund Speicher::Ferien_Position(int jahr, int gruppe) {
    // The search starts at 1 and so skips the header record. Without a match, `RecNr` is the
    // append position: with 4 records it is 4.
    Ferien_Fund f;
    Geschuetzt([&] {
        Oeffnung o(*this, Art_Ferien);
        if (!o.ok()) return false;
        RecordFile& datei = o.datei();
        std::optional<qint64> fund;
        const bool gelesen = Satzarchiv<HolyDay_DatRec_Typ>(datei).finden(
            1,
            [&](const HolyDay_DatRec_Typ& satz) {
                return satz.DatRec_Key.Jahr_Ist == jahr && satz.DatRec_Key.Gruppe_Ist == gruppe;
            },
            fund);
        if (!gelesen) return false;
        f.gefunden = fund.has_value();
        f.RecNr = static_cast<int>(fund.value_or(datei.anzahl()));
        f.ok = true;
        return true;
    });
    return f;
}

bool Speicher::Ferien_speichern_intern() {
    // Only the key part is saved and restored, because it holds the time stamps this function
    // changes.
    HolyDay_DatRec_Key_Typ& kopf = ferien_->DatRec_Key;
    const HolyDay_DatRec_Key_Typ vorher = kopf;
    fehler_.clear();
    if (Datei_geschuetzt(Art_Ferien)) {
        fehler_ = schutz_[Art_Ferien];
        return false;
    }
    const bool ok = Geschuetzt([&] {
        // Without the header record a table would land on position 0.
        if (!Datei_vorhanden(Art_Ferien) && !Datei_erstellen(Art_Ferien)) return false;
        Oeffnung o(*this, Art_Ferien);
        if (!o.ok() || !Kopfsatz_sicherstellen<HolyDay_DatRec_Typ>(o.datei())) {
            fehler_ = o.datei().fehler();
            return false;
        }
        // Opens through a second `Oeffnung`; the file is already open, so it stays open for the
        // write below.
        const Ferien_Fund f = Ferien_Position(kopf.Jahr_Ist, kopf.Gruppe_Ist);
        if (!f.ok) return false;
        // An existing table gets a new change time; a new one gets its creation time.
        if (f.gefunden)
            kopf.Aenderung = Jetzt();
        else
            kopf.Erzeugung = Jetzt();
        const Geschrieben geschrieben =
            Satzarchiv<HolyDay_DatRec_Typ>(o.datei()).schreiben(f.RecNr, *ferien_);
        if (!geschrieben) fehler_ = geschrieben.grund;
        return geschrieben.gespeichert;
    });
    // The file is closed in every case; on failure the old time stamps come back.
    Datei_schliessen(Art_Ferien);
    if (!ok) kopf = vorher;
    return ok;
}

}  // namespace bw

namespace bw {

// Warns with the kind's file path and the storage's error text.
void Speicherfehler_melden(const Speicher& speicher, int art) {
    Warn_Meldung(QStringLiteral("Der Datensatz wurde nicht gespeichert!"),
                 Pfad_fuer_Meldung(speicher.Datei_Pfad(art)), speicher.Fehlertext());
}

}  // namespace bw
