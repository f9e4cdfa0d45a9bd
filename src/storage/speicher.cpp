#include "storage/speicher.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "storage/datensperre.h"
#include "storage/record_file.h"

namespace bw {

namespace {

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
    try {
        return f();
    } catch (...) {
        return false;
    }
}

template <typename T>
T Feld_lesen(const void* satz, qint64 offset) {
    T wert;
    std::memcpy(&wert, static_cast<const char*>(satz) + offset, sizeof wert);
    return wert;
}

template <typename T>
void Feld_schreiben(void* satz, qint64 offset, T wert) {
    std::memcpy(static_cast<char*>(satz) + offset, &wert, sizeof wert);
}

QString Gekuerzt(const QString& text) { return text.left(25); }

}  // namespace

// Opens the file of a kind unless it is open already, and closes it again at the end when it
// was opened here.
class Speicher::Oeffnung {
public:
    Oeffnung(Speicher& s, int art) : datei_(s.Datei(art)) {
        ok_ = datei_.offen() || (hier_ = datei_.oeffnen());
    }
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

bool Speicher::Schluesselbestand::gilt_fuer(const RecordFile& datei) const {
    return !host.isEmpty() && host == datei.host_pfad() && stand.groesse >= 0 && stand == datei.stand();
}

void Speicher::Schluesselbestand::setzen(const RecordFile& datei, std::vector<qint32> schluessel) {
    host = datei.host_pfad();
    stand = datei.stand();
    nach_satz = std::move(schluessel);
    belegt.reset();
}

const Belegte_Schluessel& Speicher::Schluesselbestand::belegte() const {
    if (!belegt) belegt.emplace(nach_satz);
    return *belegt;
}

void Speicher::Schluesselbestand::eintragen(const RecordFile& datei, qint64 n, qint32 key) {
    const auto i = static_cast<std::size_t>(n);
    if (i > nach_satz.size()) belegt.reset();  // a gap of records the set never held
    if (belegt) {
        if (i < nach_satz.size()) belegt->austragen(nach_satz[i]);
        belegt->eintragen(key);
    }
    if (i >= nach_satz.size()) nach_satz.resize(i + 1, 0);
    nach_satz[i] = key;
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

void* Speicher::Kopie(int art) {
    switch (art) {
        case Art_Fewo:
            return fewo_.get();
        case Art_Gast:
            return gast_.get();
        case Art_System:
            return system_.get();
        case Art_Ferien:
            return ferien_.get();
        case Art_Drucker:
            return drucker_.get();
        default:
            return nullptr;
    }
}

void Speicher::Arbeitskopie_leeren(int art) {
    if (!Gueltige_Art(art)) return;
    std::memset(Kopie(art), 0, static_cast<std::size_t>(Satzgroesse(art)));
    herkunft_[static_cast<std::size_t>(art)] = {};
}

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

bool Speicher::Datei_schliessen(int art) {
    if (!Gueltige_Art(art) || !dateien_[static_cast<std::size_t>(art)]) return true;
    return dateien_[static_cast<std::size_t>(art)]->schliessen();
}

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
        if (b.saetze > 0) {
            QByteArray kopf(Satzgroesse(art), Qt::Uninitialized);
            b.kopf_gueltig = o.datei().lesen(0, kopf.data()) && Kopfsatz_gueltig(art, kopf.constData());
        }
        return true;
    });
    return b;
}

// ------------------------------------------------------------------ creation

bool Speicher::Datei_erstellen(int art) {
    if (!Gueltige_Art(art)) return false;
    Datei_schliessen(art);
    schluessel_[static_cast<std::size_t>(art)].vergessen();
    fehler_.clear();
    return Geschuetzt(
        [&] { return RecordFile::erstellen(Datei_Pfad(art), Dateiart_Kopfsatz(art), &fehler_); });
}

bool Speicher::Kopfsatz_sicherstellen(RecordFile& datei, int art) {
    if (datei.anzahl() > 0) return true;
    // Bytes of a record cut short go aside first (with the user's Yes); then the empty file is
    // begun as a missing one is: with its header record.
    if (datei.rest_vorhanden() && !datei.anhaengen_erlaubt()) return false;
    if (!datei.kopfsatz_schreiben(Dateiart_Kopfsatz(art))) return false;
    Info_Meldung(QStringLiteral("Die Datei wurde erstellt!"), Pfad_fuer_Meldung(datei.pfad()));
    return true;
}

// ------------------------------------------------------------------ record access

bool Speicher::Lesen_in_Kopie(RecordFile& datei, int art, qint64 n) {
    QByteArray puffer(Satzgroesse(art), Qt::Uninitialized);
    if (!datei.lesen(n, puffer.data())) return false;
    std::memcpy(Kopie(art), puffer.constData(), static_cast<std::size_t>(puffer.size()));
    herkunft_[static_cast<std::size_t>(art)] = {datei.pfad(), n};
    if (art == Art_Fewo) {
        Akt_geladen_Fewo.Key = fewo_->FeWo_Key;
        Akt_geladen_Fewo.RecNr = static_cast<quint16>(n);
        Akt_geladen_Fewo.HausName = Gekuerzt(fewo_->Fewo.HausName.text());
        Akt_geladen_Fewo.FewoName = Gekuerzt(fewo_->Fewo.FewoName.text());
    }
    return true;
}

bool Speicher::Satz_lesen(int art, int n) {
    if (!Gueltige_Art(art)) return false;
    const bool ok = Geschuetzt([&] {
        Oeffnung o(*this, art);
        fehler_ = o.datei().fehler();
        return o.ok() && Lesen_in_Kopie(o.datei(), art, n);
    });
    Datei_schliessen(art);
    if (!ok) Arbeitskopie_leeren(art);
    return ok;
}

bool Speicher::Letzten_Satz_lesen(int art) {
    if (!Gueltige_Art(art)) return false;
    const bool ok = Geschuetzt([&] {
        Oeffnung o(*this, art);
        return o.ok() && Lesen_in_Kopie(o.datei(), art, o.datei().anzahl() - 1);
    });
    Datei_schliessen(art);
    if (!ok) Arbeitskopie_leeren(art);
    return ok;
}

bool Speicher::Satz_speichern(int art) {
    if (!Gueltige_Art(art)) return false;
    // The holiday record carries no record number; its place follows from year and group.
    if (art == Art_Ferien) return Ferien_speichern_intern();

    const Dateiart_Daten& daten = Dateiart_Tabelle(art);
    void* kopie = Kopie(art);
    // Restored when the record cannot be written, so that a retry does not take a
    // position or key that was never stored.
    const QByteArray vorher(static_cast<const char*>(kopie), daten.satzgroesse);
    fehler_.clear();

    const bool ok = Geschuetzt([&] {
        if (art == Art_Gast && datensperre_ && !datensperre_->sperren(Datei_Pfad(art))) {
            fehler_ = QStringLiteral("Die Gastdatei wird von einem anderen Programm benutzt (Sperrdatei %1).")
                          .arg(Pfad_fuer_Meldung(Datensperre::Pfad(Datei_Pfad(art))));
            return false;
        }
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

        const Herkunft& herkunft = herkunft_[static_cast<std::size_t>(art)];
        qint64 n = Feld_lesen<quint16>(kopie, daten.satznummer);
        if (n == 0 && Feld_lesen<double>(kopie, daten.erzeugung) == 0) {
            // A new record: appended with a fresh key.
            if (art == Art_Gast && datei.anzahl() >= Hoechste_Gastsaetze) {
                fehler_ = QStringLiteral(
                              "Die Gastdatei enthält bereits %1 Datensätze; mehr können die "
                              "Auswahllisten nicht zeigen. Ein neuer Gast wird daher nicht "
                              "gespeichert; für weitere Gäste wählen Sie bitte in den Vorgaben "
                              "eine andere Pfadgruppe (1-3).")
                              .arg(datei.anzahl());
                return false;
            }
            if (!datei.anhaengen_erlaubt() || !Kopfsatz_sicherstellen(datei, art)) return gescheitert();
            n = datei.anzahl();
            if (!Neuer_Schluessel(art)) {
                fehler_ = QStringLiteral("Die Schlüssel der Datei konnten nicht gelesen werden.");
                return false;
            }
        } else if (herkunft.n >= 0 && herkunft.pfad == datei.pfad()) {
            // Back to where it was read from; the stored number is corrected on the way.
            n = herkunft.n;
        }
        if (n > datei.anzahl()) {
            fehler_ = QStringLiteral("Die Satznummer liegt hinter dem Dateiende.");
            return false;
        }
        Feld_schreiben(kopie, daten.satznummer, static_cast<quint16>(n));
        const double jetzt = Jetzt();
        Feld_schreiben(kopie, daten.aenderung, jetzt);
        if (Feld_lesen<double>(kopie, daten.erzeugung) == 0) Feld_schreiben(kopie, daten.erzeugung, jetzt);

        Schluesselbestand& bestand = schluessel_[static_cast<std::size_t>(art)];
        const bool bestand_galt = bestand.gilt_fuer(datei);
        if (!datei.schreiben(n, kopie)) return gescheitert();
        herkunft_[static_cast<std::size_t>(art)] = {datei.pfad(), n};
        // The written record's key goes into the key set, which stays valid for the file.
        if (bestand_galt)
            bestand.eintragen(datei, n,
                              daten.schluessel >= 0 ? Feld_lesen<qint32>(kopie, daten.schluessel) : 0);
        return true;
    });
    Datei_schliessen(art);
    if (!ok) std::memcpy(kopie, vorher.constData(), static_cast<std::size_t>(daten.satzgroesse));
    return ok;
}

const Speicher::Schluesselbestand* Speicher::Schluessel(RecordFile& datei, int art) {
    Schluesselbestand& bestand = schluessel_[static_cast<std::size_t>(art)];
    if (bestand.gilt_fuer(datei)) return &bestand;
    std::vector<qint32> schluessel;
    if (!datei.schluessel_lesen(Dateiart_Tabelle(art).schluessel, schluessel)) {
        bestand.vergessen();
        return nullptr;
    }
    bestand.setzen(datei, std::move(schluessel));
    return &bestand;
}

bool Speicher::Neuer_Schluessel(int art) {
    if (!Gueltige_Art(art)) return false;
    return Geschuetzt([&] {
        Oeffnung o(*this, art);
        if (!o.ok()) return false;
        const Schluesselbestand* bestand = Schluessel(o.datei(), art);
        if (!bestand) return false;
        for (int versuch = 0; versuch < Schluessel_Versuche; ++versuch) {
            const qint32 key = Schluessel_aus_Zeit(Jetzt());
            if (!bestand->belegte().frei(key)) continue;
            const qint64 offset = Dateiart_Tabelle(art).schluessel;
            if (offset >= 0) Feld_schreiben(Kopie(art), offset, key);
            return true;
        }
        return false;
    });
}

Schluessel_Suche Speicher::Schluessel_suchen(int art, qint32 key) {
    Schluessel_Suche e;
    if (!Gueltige_Art(art)) return e;
    Geschuetzt([&] {
        Oeffnung o(*this, art);
        if (!o.ok()) return false;
        const Schluesselbestand* bestand = Schluessel(o.datei(), art);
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
        if (art != Art_Fewo && art != Art_Gast) return true;
        if (Lesen_in_Kopie(o.datei(), art, s.RecNr)) return true;
        Arbeitskopie_leeren(art);
        return false;
    });
}

void Speicher::Fewo_laden_per_Schluessel(qint32 key) {
    if (key != 0) Satz_laden_per_Schluessel(Art_Fewo, key);
}

// ------------------------------------------------------------------ index and occupancy lists

bool Speicher::Fewo_Liste_aufbauen() {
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
        Oeffnung o(*this, Art_System);
        if (!o.ok()) return false;
        auto puffer = std::make_unique<System_File_Rec_Typ>();
        if (!o.datei().lesen(0, puffer.get())) return false;
        // The 11th and 12th report names are the program's own and survive the load.
        const Kurztext<40> d11 = system_->Seriendat.Datei.D[10];
        const Kurztext<40> d12 = system_->Seriendat.Datei.D[11];
        *system_ = *puffer;
        system_->Seriendat.Datei.D[10] = d11;
        system_->Seriendat.Datei.D[11] = d12;
        return true;
    });
}

bool Speicher::Vorgaben_speichern() {
    if (Datei_geschuetzt(Art_System)) {
        fehler_ = schutz_[Art_System];
        return false;
    }
    Gespeicherte_Pfade_berichtigen(*system_);
    return Einzelsatz_ersetzen(Art_System);
}

bool Speicher::Druckervorgaben_laden() {
    return Geschuetzt([&] {
        if (!Datei_vorhanden(Art_Drucker)) return false;
        auto puffer = std::make_unique<Drucker_Datei_Rec_Typ>();
        {
            Oeffnung o(*this, Art_Drucker);
            if (!o.ok() || !o.datei().lesen(0, puffer.get())) return false;
        }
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
    return Einzelsatz_ersetzen(Art_Drucker);
}

void Speicher::Datei_schuetzen(int art, const QString& grund) {
    if (Gueltige_Art(art)) schutz_[static_cast<std::size_t>(art)] = grund;
}

bool Speicher::Datei_geschuetzt(int art) const {
    return Gueltige_Art(art) && !schutz_[static_cast<std::size_t>(art)].isEmpty();
}

bool Speicher::Einzelsatz_ersetzen(int art) {
    fehler_.clear();
    return Geschuetzt([&] {
        const QString pfad = Datei_Pfad(art);
        if (!Verzeichnis_sicherstellen(pfad)) {
            fehler_ = QStringLiteral("Das Verzeichnis konnte nicht angelegt werden.");
            return false;
        }
        Datei_schliessen(art);
        // A temporary file replaces the old one only when it was written whole.
        const QByteArray satz(static_cast<const char*>(Kopie(art)), Satzgroesse(art));
        return Datei_ersetzen(Host_Pfad(pfad), satz, fehler_);
    });
}

// ------------------------------------------------------------------ holiday file

Speicher::Ferien_Fund Speicher::Ferien_Position(int jahr, int gruppe) {
    Ferien_Fund f;
    Geschuetzt([&] {
        Oeffnung o(*this, Art_Ferien);
        if (!o.ok()) return false;
        RecordFile& datei = o.datei();
        const qint64 anzahl = datei.anzahl();
        f.RecNr = static_cast<int>(anzahl);
        for (qint64 n = 1; n < anzahl; ++n) {
            char kopf[4];
            if (!datei.lesen(n, kopf, sizeof kopf, offsetof(HolyDay_DatRec_Typ, DatRec_Key.Gruppe_Ist)))
                return false;
            qint8 g;
            quint16 j;
            std::memcpy(&g, kopf, 1);
            std::memcpy(&j, kopf + 2, 2);
            if (j == jahr && g == gruppe) {
                f.gefunden = true;
                f.RecNr = static_cast<int>(n);
                break;
            }
        }
        f.ok = true;
        return true;
    });
    return f;
}

bool Speicher::Ferien_speichern_intern() {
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
        if (!o.ok() || !Kopfsatz_sicherstellen(o.datei(), Art_Ferien)) {
            fehler_ = o.datei().fehler();
            return false;
        }
        const Ferien_Fund f = Ferien_Position(kopf.Jahr_Ist, kopf.Gruppe_Ist);
        if (!f.ok) return false;
        if (f.gefunden)
            kopf.Aenderung = Jetzt();
        else
            kopf.Erzeugung = Jetzt();
        if (o.datei().schreiben(f.RecNr, ferien_.get())) return true;
        fehler_ = o.datei().fehler();
        return false;
    });
    Datei_schliessen(Art_Ferien);
    if (!ok) kopf = vorher;
    return ok;
}

}  // namespace bw

namespace bw {

void Speicherfehler_melden(const Speicher& speicher, int art) {
    Warn_Meldung(QStringLiteral("Der Datensatz wurde nicht gespeichert!"),
                 Pfad_fuer_Meldung(speicher.Datei_Pfad(art)), speicher.Fehlertext());
}

}  // namespace bw
