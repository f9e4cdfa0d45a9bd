#include "storage/speicher.h"

#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"

namespace bw {

namespace {

QString System_Verzeichnis() { return QStringLiteral("C:\\Belegwerk_Files\\System"); }

bool Gueltige_Art(int art) { return art >= 0 && art < Anzahl_Dateiarten; }

// Record numbers are Words: a file holds at most this many records.
constexpr qint64 Hoechste_Satzanzahl = 65535;

bool Ist_Trenner(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

bool Lesen_bei(QFile& datei, qint64 pos, void* ziel, qint64 n) {
    if (!datei.seek(pos)) return false;
    return datei.read(static_cast<char*>(ziel), n) == n;
}

bool Schreiben_bei(QFile& datei, qint64 pos, const void* quelle, qint64 n) {
    if (!datei.seek(pos)) return false;
    if (datei.write(static_cast<const char*>(quelle), n) != n) return false;
    return datei.flush();
}

// Writes a whole file through a temporary file that replaces the old one at the end.
bool Datei_ersetzen(const QString& host_pfad, const void* daten, qint64 n) {
    QSaveFile datei(host_pfad);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    if (datei.write(static_cast<const char*>(daten), n) != n) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

// Where the key lies in a record of the kind, -1 for kinds without key.
qint64 Schluessel_Offset(int art) {
    switch (art) {
        case Art_Fewo:
            return offsetof(Haus_Fewo_DatenRec_Typ, FeWo_Key);
        case Art_Gast:
            return offsetof(KundenDaten_Typ, Gast__Key);
        case Art_System:
            return offsetof(System_File_Rec_Typ, Prophylakt_Key.ID_Nr);
        default:
            return -1;
    }
}

QString Gekuerzt(const QString& text) { return text.left(25); }

// Ascending quicksort over positions 1..n-1 with a middle pivot, as the lists have always
// been sorted; keys and entries are swapped together. The smaller part is sorted by
// recursion and the larger one in the loop, which keeps the stack shallow without
// changing the result.
template <typename Eintrag>
void Quicksort(std::vector<QString>& keys, std::vector<Eintrag>& liste, qsizetype l, qsizetype r) {
    while (l < r) {
        qsizetype i = l;
        qsizetype j = r;
        const QString pivot = keys[static_cast<std::size_t>((l + r) / 2)];
        do {
            while (QString::compare(keys[static_cast<std::size_t>(i)], pivot, Qt::CaseSensitive) < 0) ++i;
            while (QString::compare(pivot, keys[static_cast<std::size_t>(j)], Qt::CaseSensitive) < 0) --j;
            if (i <= j) {
                std::swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(j)]);
                std::swap(liste[static_cast<std::size_t>(i)], liste[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j) Quicksort(keys, liste, l, j);
            l = i;
        } else {
            if (i < r) Quicksort(keys, liste, i, r);
            r = j;
        }
    }
}

template <typename Eintrag, typename Schluessel_Fn>
void Liste_sortieren(std::vector<Eintrag>& liste, Schluessel_Fn schluessel) {
    if (liste.size() < 3) return;
    std::vector<QString> keys;
    keys.reserve(liste.size());
    for (const auto& e : liste) keys.push_back(schluessel(e));
    Quicksort(keys, liste, 1, static_cast<qsizetype>(liste.size()) - 1);
}

QString Fehlende_Datei_Hinweis(const QString& art_name, const QString& verzeichnis, const QString& name) {
    const QString q = QStringLiteral("\"");
    return QStringLiteral("> > > Hinweis Datenverzeichnis < < <") + QStringLiteral("\r\n\n") +
           QStringLiteral("Die ") + q + art_name + q + QStringLiteral(" wurde nicht gefunden!") +
           QStringLiteral("\r\n\n") + QStringLiteral("Pfad:    ") + verzeichnis + QStringLiteral("\r\n") +
           QStringLiteral("Datei:   ") + name + QStringLiteral("\r\n\n") +
           QStringLiteral("Das System erstellt hier nach einer erfolgten Dateneingabe ") +
           QStringLiteral("automatisch eine neue gültige Datendatei, wie es zum Beispiel bei der ") +
           QStringLiteral("Erstinstallation der Fall ist.") + QStringLiteral("\r\n\n") +
           QStringLiteral("Falls sich die gesuchte Datei lediglich in einem anderen Verzeichnis befindet, ") +
           QStringLiteral("ändern Sie im Programmabschnitt - Vorgaben - bitte den aktuellen Pfad bzw. ") +
           QStringLiteral("wählen Sie eine andere Pfadgruppe (1-3)!");
}

template <typename T>
QByteArray Kopfsatz_Bytes() {
    auto kopf = std::make_unique<T>();
    Kopfsatz_bilden(*kopf);
    return QByteArray(reinterpret_cast<const char*>(kopf.get()), sizeof(T));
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

}  // namespace

// ------------------------------------------------------------------ internals

struct Speicher::Intern {
    // Opens the file of a kind unless it is open already, and closes it again at the end
    // when it was opened here.
    class Oeffnung {
    public:
        Oeffnung(Speicher& s, int art) : s_(s), art_(art) {
            if (s.handles_[art] && s.handles_[art]->isOpen() &&
                s.handles_[art]->fileName() == Host_Pfad(s.Datei_Pfad(art))) {
                ok_ = true;
            } else {
                ok_ = s.Datei_oeffnen(art);
                hier_ = ok_;
            }
        }
        ~Oeffnung() {
            if (hier_) s_.Datei_schliessen(art_);
        }
        Oeffnung(const Oeffnung&) = delete;
        Oeffnung& operator=(const Oeffnung&) = delete;
        bool ok() const { return ok_; }
        QFile& datei() { return *s_.handles_[art_]; }

    private:
        Speicher& s_;
        int art_;
        bool ok_ = false;
        bool hier_ = false;
    };

    static void* Kopie(Speicher& s, int art) {
        switch (art) {
            case Art_Fewo:
                return s.fewo_.get();
            case Art_Gast:
                return s.gast_.get();
            case Art_System:
                return s.system_.get();
            case Art_Ferien:
                return s.ferien_.get();
            case Art_Drucker:
                return s.drucker_.get();
            default:
                return nullptr;
        }
    }

    // Whole records in the open file.
    static qint64 Anzahl(QFile& datei, int art) {
        const qint64 groesse = datei.size();
        return groesse < 0 ? 0 : groesse / Satzgroesse(art);
    }

    static bool Rest_vorhanden(QFile& datei, int art) { return datei.size() % Satzgroesse(art) != 0; }

    // Writes one record at position n of the open file. Appending is refused behind an
    // incomplete record and beyond the largest record number.
    static bool Satz_schreiben(Speicher& s, QFile& datei, int art, qint64 n, const void* satz) {
        const qint64 anzahl = Anzahl(datei, art);
        if (n < 0 || n > anzahl) return false;
        if (n == anzahl && !Anhaengen_erlaubt(s, datei, art)) return false;
        return Schreiben_bei(datei, n * Satzgroesse(art), satz, Satzgroesse(art));
    }

    static bool Anhaengen_erlaubt(Speicher& s, QFile& datei, int art) {
        if (Rest_vorhanden(datei, art)) {
            Warn_Meldung(s.Datei_Pfad(art),
                         QStringLiteral("Die Datei endet mit einem unvollständigen Datensatz!"),
                         QStringLiteral("Der neue Datensatz wurde nicht angehängt."));
            return false;
        }
        return Anzahl(datei, art) < Hoechste_Satzanzahl;
    }

    // Reads record n into a buffer and copies it into the working copy.
    static bool Lesen_in_Kopie(Speicher& s, QFile& datei, int art, qint64 n) {
        if (n < 0 || n >= Anzahl(datei, art)) return false;
        QByteArray puffer(Satzgroesse(art), Qt::Uninitialized);
        if (!Lesen_bei(datei, n * Satzgroesse(art), puffer.data(), puffer.size())) return false;
        std::memcpy(Kopie(s, art), puffer.constData(), static_cast<std::size_t>(puffer.size()));
        if (art == Art_Fewo) Fewo_merken(s, static_cast<quint16>(n));
        return true;
    }

    static void Fewo_merken(Speicher& s, quint16 n) {
        s.Akt_geladen_Fewo.Key = s.fewo_->FeWo_Key;
        s.Akt_geladen_Fewo.RecNr = n;
        s.Akt_geladen_Fewo.HausName = Gekuerzt(s.fewo_->Fewo.HausName.text());
        s.Akt_geladen_Fewo.FewoName = Gekuerzt(s.fewo_->Fewo.FewoName.text());
    }

    struct Suche {
        bool ok = false;
        bool gefunden = false;
        qint64 RecNr = 0;
    };

    // Sequential search of a key from record 0.
    static Suche Schluessel(Speicher& s, int art, qint32 key) {
        Suche e;
        Oeffnung o(s, art);
        if (!o.ok()) return e;
        QFile& datei = o.datei();
        const qint64 anzahl = Anzahl(datei, art);
        const qint64 off = Schluessel_Offset(art);
        for (qint64 n = 0; n < anzahl; ++n) {
            qint32 gelesen = 0;
            if (off >= 0 && !Lesen_bei(datei, n * Satzgroesse(art) + off, &gelesen, sizeof gelesen)) return e;
            if (gelesen == key) {
                e.gefunden = true;
                e.RecNr = n;
                break;
            }
        }
        e.ok = true;
        return e;
    }

    // Search of a holiday table by year and group behind the header record.
    static Suche Ferien(Speicher& s, int jahr, int gruppe) {
        Suche e;
        Oeffnung o(s, Art_Ferien);
        if (!o.ok()) return e;
        QFile& datei = o.datei();
        const qint64 anzahl = Anzahl(datei, Art_Ferien);
        e.RecNr = anzahl;
        for (qint64 n = 1; n < anzahl; ++n) {
            char kopf[4];
            if (!Lesen_bei(datei, n * Satzgroesse_Ferien + offsetof(HolyDay_DatRec_Key_Typ, Gruppe_Ist), kopf,
                           sizeof kopf))
                return e;
            qint8 g;
            quint16 j;
            std::memcpy(&g, kopf, 1);
            std::memcpy(&j, kopf + 2, 2);
            if (j == jahr && g == gruppe) {
                e.gefunden = true;
                e.RecNr = n;
                break;
            }
        }
        e.ok = true;
        return e;
    }
};

// ------------------------------------------------------------------ working state

Speicher::Speicher()
    : fewo_(std::make_unique<Haus_Fewo_DatenRec_Typ>()),
      gast_(std::make_unique<KundenDaten_Typ>()),
      system_(std::make_unique<System_File_Rec_Typ>()),
      ferien_(std::make_unique<HolyDay_DatRec_Typ>()),
      drucker_(std::make_unique<Drucker_Datei_Rec_Typ>()) {}

Speicher::~Speicher() {
    for (int art = 0; art < Anzahl_Dateiarten; ++art) Datei_schliessen(art);
    Textdatei_schliessen();
}

void Speicher::Arbeitskopie_leeren(int art) {
    switch (art) {
        case Art_Fewo:
            Nullen(*fewo_);
            break;
        case Art_Gast:
            Nullen(*gast_);
            break;
        case Art_System:
            Nullen(*system_);
            break;
        case Art_Ferien:
            Nullen(*ferien_);
            break;
        case Art_Drucker:
            Nullen(*drucker_);
            break;
        default:
            break;
    }
}

void Speicher::Alles_leeren() {
    for (int art = 0; art < Anzahl_Dateiarten; ++art) {
        Datei_schliessen(art);
        Arbeitskopie_leeren(art);
    }
    Akt_geladen_Fewo = {};
    Buchungsanzahl = 0;
    fewo_liste_.clear();
    gast_liste_.clear();
    belegung_.clear();
}

int Speicher::Letzte_Buchung_bestimmen() {
    Buchungsanzahl = Letzte_Buchung(*gast_);
    return Buchungsanzahl;
}

// ------------------------------------------------------------------ names and paths

QString Speicher::Dateiart_Name(int art) {
    switch (art) {
        case Art_Fewo:
            return QStringLiteral("Ferienwohnungendatei");
        case Art_Gast:
            return QStringLiteral("Gastdatei");
        case Art_System:
            return QStringLiteral("Organisationsdatei");
        case Art_Ferien:
            return QStringLiteral("Termin- u. Feriendatei");
        case Art_Drucker:
            return QStringLiteral("Druvorgabendatei");
        default:
            return {};
    }
}

int Speicher::Satzgroesse(int art) {
    switch (art) {
        case Art_Fewo:
            return Satzgroesse_Fewo;
        case Art_Gast:
            return Satzgroesse_Gast;
        case Art_System:
            return Satzgroesse_System;
        case Art_Ferien:
            return Satzgroesse_Ferien;
        case Art_Drucker:
            return Satzgroesse_Drucker;
        default:
            return 0;
    }
}

QString Speicher::Datei_Verzeichnis(int art) const {
    switch (art) {
        case Art_Fewo:
            return system_->Datei.Fewo_File_Pfad.text();
        case Art_Gast:
            return system_->Datei.Gast_File_Pfad.text();
        case Art_System:
            return system_->Datei.Sys__File_Pfad_self.text();
        case Art_Ferien:
        case Art_Drucker:
            return System_Verzeichnis();
        default:
            return {};
    }
}

QString Speicher::Datei_Name(int art) const {
    switch (art) {
        case Art_Fewo:
            return system_->Datei.Fewo_File_Name.text() + QStringLiteral(".bwkF2");
        case Art_Gast:
            return system_->Datei.Gast_File_Name.text() + QStringLiteral(".bwkG4");
        case Art_System:
            return system_->Datei.Sys__File_Name_self.text() + QStringLiteral(".bwkS7");
        case Art_Ferien:
            return QStringLiteral("BFerFile.bfer1");
        case Art_Drucker:
            return QStringLiteral("BPrinterFile1.bprt1");
        default:
            return {};
    }
}

QString Speicher::Datei_Pfad(int art) const {
    if (!Gueltige_Art(art)) return {};
    QString verzeichnis = Datei_Verzeichnis(art);
    if (!verzeichnis.isEmpty() && !verzeichnis.endsWith(QLatin1Char('\\'))) verzeichnis += QLatin1Char('\\');
    return verzeichnis + Datei_Name(art);
}

bool Speicher::Datei_vorhanden(int art) const {
    return Gueltige_Art(art) && Datei_existiert(Host_Pfad(Datei_Pfad(art)));
}

bool Speicher::Datei_offen(int art) const {
    if (!Gueltige_Art(art)) return false;
    if (handles_[art] && handles_[art]->isOpen()) return true;
    const QString host = Host_Pfad(Datei_Pfad(art));
    return Datei_existiert(host) && !Exklusiv_oeffnen_moeglich(host);
}

bool Speicher::Datei_oeffnen(int art) {
    if (!Gueltige_Art(art)) return false;
    return Geschuetzt([&] {
        const QString host = Host_Pfad(Datei_Pfad(art));
        auto& handle = handles_[art];
        if (handle && handle->isOpen()) {
            if (handle->fileName() == host) return true;
            handle->close();
        }
        if (!Datei_existiert(host)) return false;
        if (!handle) handle = std::make_unique<QFile>();
        handle->setFileName(host);
        // Records are read and written whole or by key; the device's own buffer would only
        // read ahead. A file that may only be read can still be read.
        if (!handle->open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
            !handle->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
        // Lets Datei_offen tell, from outside, that this handle is still open.
        Exklusiv_sperren(*handle);
        return true;
    });
}

bool Speicher::Datei_schliessen(int art) {
    if (!Gueltige_Art(art) || !handles_[art] || !handles_[art]->isOpen()) return true;
    QFile& datei = *handles_[art];
    const bool ok = datei.flush();
    datei.close();
    return ok;
}

quint16 Speicher::Anzahl_Saetze(int art) {
    if (!Gueltige_Art(art)) return 0;
    qint64 anzahl = 0;
    Geschuetzt([&] {
        Intern::Oeffnung o(*this, art);
        if (o.ok()) anzahl = Intern::Anzahl(o.datei(), art);
        return true;
    });
    return static_cast<quint16>(std::min(anzahl, Hoechste_Satzanzahl));
}

// ------------------------------------------------------------------ creation

bool Speicher::Verzeichnis_sicherstellen(const QString& pfad) {
    return Geschuetzt([&] {
        QString verzeichnis = pfad;
        if (pfad.contains(QLatin1Char('.'))) {
            qsizetype letzter = -1;
            for (qsizetype i = pfad.size() - 1; i >= 0; --i)
                if (Ist_Trenner(pfad.at(i))) {
                    letzter = i;
                    break;
                }
            verzeichnis = pfad.left(letzter + 1);
        }
        if (verzeichnis.isEmpty()) return true;
        if (!Ist_Trenner(verzeichnis.back())) verzeichnis += QLatin1Char('\\');
        if (Verzeichnis_existiert(Host_Pfad(verzeichnis))) return true;
        for (qsizetype i = 0; i < verzeichnis.size(); ++i) {
            if (!Ist_Trenner(verzeichnis.at(i)) || i == 0) continue;
            const QString stufe = Host_Pfad(verzeichnis.left(i + 1));
            if (Verzeichnis_existiert(stufe)) continue;
            if (!Verzeichnis_erstellen(stufe)) return false;
        }
        return Verzeichnis_existiert(Host_Pfad(verzeichnis));
    });
}

bool Speicher::Datei_erstellen(int art) {
    if (!Gueltige_Art(art)) return false;
    const QString pfad = Datei_Pfad(art);
    const bool ok = Geschuetzt([&] {
        const QString host = Host_Pfad(pfad);
        if (!Verzeichnis_sicherstellen(pfad)) return false;
        Datei_schliessen(art);

        if (Datei_existiert(host)) {
            // The old file becomes the backup: same name, extension ".BwkBAK".
            qsizetype punkt = pfad.lastIndexOf(QLatin1Char('.'));
            qsizetype trenner =
                std::max(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/')));
            if (punkt <= trenner) punkt = pfad.size();
            const QString sicherung = pfad.left(punkt) + QStringLiteral(".BwkBAK");
            const QString sicherung_host = Host_Pfad(sicherung);
            if (Datei_existiert(sicherung_host) &&
                Ja_Nein_Frage(sicherung, QStringLiteral("Die Datei existiert!\r\nLöschen??")))
                Datei_loeschen(sicherung_host);
            if (!Datei_umbenennen(host, sicherung_host)) return false;
        }

        QByteArray kopf;
        switch (art) {
            case Art_Fewo:
                kopf = Kopfsatz_Bytes<Haus_Fewo_DatenRec_Typ>();
                break;
            case Art_Gast:
                kopf = Kopfsatz_Bytes<KundenDaten_Typ>();
                break;
            case Art_System:
                kopf = Kopfsatz_Bytes<System_File_Rec_Typ>();
                break;
            case Art_Ferien:
                kopf = Kopfsatz_Bytes<HolyDay_DatRec_Typ>();
                break;
            default:
                kopf = Kopfsatz_Bytes<Drucker_Datei_Rec_Typ>();
                break;
        }
        QFile datei(host);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        const bool geschrieben = datei.write(kopf) == kopf.size() && datei.flush();
        datei.close();
        return geschrieben;
    });
    if (ok)
        Info_Meldung(QStringLiteral("Die Datei wurde erstellt!"), pfad);
    else
        Warn_Meldung(QStringLiteral("Die Datei konnte nicht erstellt!"), pfad + QStringLiteral("\r\n"),
                     QStringLiteral("Prüfen Sie Laufwerkname, Berechtigung usw."));
    return ok;
}

// ------------------------------------------------------------------ record access

bool Speicher::Satz_lesen(int art, int n) {
    if (!Gueltige_Art(art)) return false;
    const bool ok = Geschuetzt([&] {
        Intern::Oeffnung o(*this, art);
        return o.ok() && Intern::Lesen_in_Kopie(*this, o.datei(), art, n);
    });
    Datei_schliessen(art);
    if (!ok) Arbeitskopie_leeren(art);
    return ok;
}

bool Speicher::Letzten_Satz_lesen(int art) {
    if (!Gueltige_Art(art)) return false;
    const bool ok = Geschuetzt([&] {
        Intern::Oeffnung o(*this, art);
        return o.ok() && Intern::Lesen_in_Kopie(*this, o.datei(), art, Intern::Anzahl(o.datei(), art) - 1);
    });
    Datei_schliessen(art);
    if (!ok) Arbeitskopie_leeren(art);
    return ok;
}

bool Speicher::Satz_speichern(int art) {
    if (!Gueltige_Art(art)) return false;
    // The holiday record carries no record number; its place follows from year and group.
    if (art == Art_Ferien) return Ferien_speichern();

    const int groesse = Satzgroesse(art);
    void* kopie = Intern::Kopie(*this, art);
    // Restored when the record cannot be written, so that a retry does not take a
    // position or key that was never stored.
    const QByteArray vorher(static_cast<const char*>(kopie), groesse);

    const bool ok = Geschuetzt([&] {
        if (!Datei_vorhanden(art) && !Datei_erstellen(art)) return false;
        Intern::Oeffnung o(*this, art);
        if (!o.ok()) return false;
        QFile& datei = o.datei();

        quint16* recnr = nullptr;
        double* erzeugung = nullptr;
        double* aenderung = nullptr;
        switch (art) {
            case Art_Fewo:
                recnr = &fewo_->RecNrAkt, erzeugung = &fewo_->Erzeugung, aenderung = &fewo_->Aenderung;
                break;
            case Art_Gast:
                recnr = &gast_->RecNr_Akt, erzeugung = &gast_->Erzeugung, aenderung = &gast_->Aenderung;
                break;
            case Art_System:
                recnr = &system_->RecNrAkt, erzeugung = &system_->Erzeugung, aenderung = &system_->Aenderung;
                break;
            default:
                recnr = &drucker_->RecNrAkt, erzeugung = &drucker_->Erzeugung,
                aenderung = &drucker_->Aenderung;
                break;
        }

        const qint64 anzahl = Intern::Anzahl(datei, art);
        qint64 n = *recnr;
        if (n == 0 && *erzeugung == 0) {
            // A new record: appended with a fresh key.
            n = anzahl;
            if (!Intern::Anhaengen_erlaubt(*this, datei, art)) return false;
            if (!Neuer_Schluessel(art)) return false;
            *recnr = static_cast<quint16>(n);
        } else if (n > anzahl) {
            return false;
        }
        const double jetzt = Jetzt();
        *aenderung = jetzt;
        if (*erzeugung == 0) *erzeugung = jetzt;
        return Intern::Satz_schreiben(*this, datei, art, n, kopie);
    });
    Datei_schliessen(art);
    if (!ok) std::memcpy(kopie, vorher.constData(), static_cast<std::size_t>(groesse));
    return ok;
}

bool Speicher::Neuer_Schluessel(int art) {
    if (!Gueltige_Art(art)) return false;
    return Geschuetzt([&] {
        Intern::Oeffnung o(*this, art);
        if (!o.ok()) return false;
        // A clock that stands still could repeat a taken key for ever; give up after a while.
        for (int versuch = 0; versuch < 100000; ++versuch) {
            const double jetzt = Jetzt();
            const double tag = jetzt - std::trunc(jetzt);
            const double x = tag * 10000.0;
            const auto key = static_cast<qint32>(std::trunc((x - std::trunc(x)) * 1000000000.0));
            const Intern::Suche s = Intern::Schluessel(*this, art, key);
            if (!s.ok) return false;
            // 0 means "no apartment" in a booking, so it is never handed out.
            if (s.gefunden || key == 0) continue;
            switch (art) {
                case Art_Fewo:
                    fewo_->FeWo_Key = key;
                    break;
                case Art_Gast:
                    gast_->Gast__Key = key;
                    break;
                case Art_System:
                    system_->Prophylakt_Key.ID_Nr = key;
                    break;
                default:
                    break;
            }
            return true;
        }
        return false;
    });
}

Schluessel_Suche Speicher::Schluessel_suchen(int art, qint32 key) {
    Schluessel_Suche e;
    if (!Gueltige_Art(art)) return e;
    Geschuetzt([&] {
        const Intern::Suche s = Intern::Schluessel(*this, art, key);
        e.ok = s.ok;
        e.gefunden = s.gefunden;
        e.RecNr = static_cast<int>(s.RecNr);
        return true;
    });
    return e;
}

bool Speicher::Satz_laden_per_Schluessel(int art, qint32 key) {
    if (!Gueltige_Art(art)) return false;
    return Geschuetzt([&] {
        Intern::Oeffnung o(*this, art);
        if (!o.ok()) return false;
        const Intern::Suche s = Intern::Schluessel(*this, art, key);
        if (!s.ok || !s.gefunden) return false;
        if (art != Art_Fewo && art != Art_Gast) return true;
        if (Intern::Lesen_in_Kopie(*this, o.datei(), art, s.RecNr)) return true;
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
    fewo_liste_.clear();
    const bool ok = Geschuetzt([&] {
        Intern::Oeffnung o(*this, Art_Fewo);
        if (!o.ok()) return false;
        QFile& datei = o.datei();
        const qint64 anzahl = std::min(Intern::Anzahl(datei, Art_Fewo), Hoechste_Satzanzahl);
        fewo_liste_.resize(static_cast<std::size_t>(anzahl));
        // Key and names lie in the first bytes of the record.
        constexpr qint64 kopf = offsetof(Haus_Fewo_DatenRec_Typ, Fewo) + sizeof(AnschriftenRec_Nur_Fewo_Typ);
        auto satz = std::make_unique<Haus_Fewo_DatenRec_Typ>();
        for (qint64 n = 0; n < anzahl; ++n) {
            if (!Lesen_bei(datei, n * Satzgroesse_Fewo, satz.get(), kopf)) return false;
            Fewo_ZuordnRec_Typ& e = fewo_liste_[static_cast<std::size_t>(n)];
            e.FeWo_ID = satz->FeWo_Key;
            e.Fewo_RecNr = static_cast<quint16>(n);
            e.HausName = Gekuerzt(satz->Fewo.HausName.text());
            e.FewoName = Gekuerzt(satz->Fewo.FewoName.text());
        }
        return true;
    });
    if (!ok) {
        fewo_liste_.clear();
        return false;
    }
    Liste_sortieren(fewo_liste_, [](const Fewo_ZuordnRec_Typ& e) { return e.HausName + e.FewoName; });
    return true;
}

bool Speicher::Gast_Liste_aufbauen() {
    if (!Datei_vorhanden(Art_Gast))
        Info_Meldung(Fehlende_Datei_Hinweis(Dateiart_Name(Art_Gast), Datei_Verzeichnis(Art_Gast),
                                            Datei_Name(Art_Gast)));
    belegung_.clear();
    gast_liste_.clear();
    const bool ok = Geschuetzt([&] {
        Intern::Oeffnung o(*this, Art_Gast);
        if (!o.ok()) return false;
        QFile& datei = o.datei();
        const qint64 anzahl = std::min(Intern::Anzahl(datei, Art_Gast), Hoechste_Satzanzahl);
        gast_liste_.resize(static_cast<std::size_t>(anzahl));
        auto satz = std::make_unique<KundenDaten_Typ>();
        if (!datei.seek(0)) return false;
        for (qint64 n = 0; n < anzahl; ++n) {
            if (datei.read(reinterpret_cast<char*>(satz.get()), Satzgroesse_Gast) != Satzgroesse_Gast)
                return false;
            Gast_ZuordnRec__Typ& e = gast_liste_[static_cast<std::size_t>(n)];
            e.Gast_ID = satz->Gast__Key;
            e.Gast_RecNr = static_cast<quint16>(n);
            e.Gast_Name = Gekuerzt(satz->Adr.Name.text());
            e.Gast_Vorname = Gekuerzt(satz->Adr.Vorname.text());
            for (int i = 1; i <= 30; ++i) {
                const Mietzeit_Typ& m = Buchung(*satz, i);
                if (m.Anreise == 0 || m.ABreise == 0) continue;
                Belegung_Typ b;
                b.RecNr_Akt = satz->RecNr_Akt;
                b.Gast__Key = satz->Gast__Key;
                b.Slot = static_cast<quint8>(i);
                b.Reserve_1 = m.Reserve_1;
                b.Fewo = m.Fewo;
                b.Anreise = m.Anreise;
                b.ABreise = m.ABreise;
                b.BStatus = m.BStatus;
                belegung_.push_back(b);
            }
        }
        return true;
    });
    if (!ok) {
        gast_liste_.clear();
        belegung_.clear();
        return false;
    }
    Liste_sortieren(gast_liste_, [](const Gast_ZuordnRec__Typ& e) { return e.Gast_Name; });
    return true;
}

qint32 Speicher::Fewo_Key_an_Position(int pos) const {
    if (pos <= 0 || pos >= static_cast<int>(fewo_liste_.size())) return 0;
    return fewo_liste_[static_cast<std::size_t>(pos)].FeWo_ID;
}

int Speicher::Fewo_Position_von_Key(qint32 key) const {
    for (int pos = static_cast<int>(fewo_liste_.size()) - 1; pos >= 1; --pos)
        if (fewo_liste_[static_cast<std::size_t>(pos)].FeWo_ID == key) return pos;
    return 0;
}

Fewo_ZuordnRec_Typ Speicher::Fewo_Eintrag_von_Key(qint32 key) const {
    const int pos = Fewo_Position_von_Key(key);
    return pos > 0 ? fewo_liste_[static_cast<std::size_t>(pos)] : Fewo_ZuordnRec_Typ{};
}

QString Speicher::Fewo_HausName_von_Key(qint32 key) const { return Fewo_Eintrag_von_Key(key).HausName; }

QString Speicher::Fewo_FewoName_von_Key(qint32 key) const { return Fewo_Eintrag_von_Key(key).FewoName; }

QString Speicher::Fewo_Haus_und_FewoName_von_Key(qint32 key) const {
    const int pos = Fewo_Position_von_Key(key);
    if (pos == 0) return {};
    const Fewo_ZuordnRec_Typ& e = fewo_liste_[static_cast<std::size_t>(pos)];
    return e.HausName + QStringLiteral("    ") + e.FewoName;
}

quint16 Speicher::Gast_RecNr_an_Position(int pos) const {
    const auto groesse = static_cast<qsizetype>(gast_liste_.size());
    if (groesse - 1 > 50000) return 0;
    if (pos <= 0 || pos >= groesse) return 0;
    return gast_liste_[static_cast<std::size_t>(pos)].Gast_RecNr;
}

// ------------------------------------------------------------------ settings and printer files

bool Speicher::Vorgaben_laden() {
    return Geschuetzt([&] {
        if (!Datei_vorhanden(Art_System)) return false;
        Intern::Oeffnung o(*this, Art_System);
        if (!o.ok()) return false;
        auto puffer = std::make_unique<System_File_Rec_Typ>();
        if (!Lesen_bei(o.datei(), 0, puffer.get(), Satzgroesse_System)) return false;
        // The 11th and 12th report names are the program's own and survive the load.
        const Kurztext<40> d11 = system_->Seriendat.Datei.D[10];
        const Kurztext<40> d12 = system_->Seriendat.Datei.D[11];
        *system_ = *puffer;
        system_->Seriendat.Datei.D[10] = d11;
        system_->Seriendat.Datei.D[11] = d12;
        return true;
    });
}

bool Speicher::Vorgaben_speichern() { return Einzelsatz_ersetzen(Art_System); }

bool Speicher::Druckervorgaben_laden() {
    return Geschuetzt([&] {
        if (!Datei_vorhanden(Art_Drucker)) return false;
        auto puffer = std::make_unique<Drucker_Datei_Rec_Typ>();
        {
            Intern::Oeffnung o(*this, Art_Drucker);
            if (!o.ok() || !Lesen_bei(o.datei(), 0, puffer.get(), Satzgroesse_Drucker)) return false;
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

bool Speicher::Druckervorgaben_speichern() { return Einzelsatz_ersetzen(Art_Drucker); }

bool Speicher::Einzelsatz_ersetzen(int art) {
    return Geschuetzt([&] {
        const QString pfad = Datei_Pfad(art);
        if (!Verzeichnis_sicherstellen(pfad)) return false;
        Datei_schliessen(art);
        return Datei_ersetzen(Host_Pfad(pfad), Intern::Kopie(*this, art), Satzgroesse(art));
    });
}

// ------------------------------------------------------------------ holiday file

Speicher::Ferien_Fund Speicher::Ferien_suchen(int jahr, int gruppe) {
    Ferien_Fund f;
    Geschuetzt([&] {
        const Intern::Suche s = Intern::Ferien(*this, jahr, gruppe);
        f.gefunden = s.gefunden;
        f.RecNr = static_cast<int>(s.RecNr);
        return true;
    });
    return f;
}

void Speicher::Ferien_laden(int jahr, int gruppe) {
    const bool geladen = Geschuetzt([&] {
        if (!Datei_vorhanden(Art_Ferien)) return false;
        Intern::Oeffnung o(*this, Art_Ferien);
        if (!o.ok()) return false;
        const Intern::Suche s = Intern::Ferien(*this, jahr, gruppe);
        return s.ok && s.gefunden && Intern::Lesen_in_Kopie(*this, o.datei(), Art_Ferien, s.RecNr);
    });
    if (geladen) return;
    Nullen(*ferien_);
    ferien_->DatRec_Key.Jahr_Ist = static_cast<quint16>(jahr);
    ferien_->DatRec_Key.Gruppe_Ist = static_cast<qint8>(gruppe);
    ferien_->DatRec_Key.Ueberschrift.setzen(QStringLiteral("- - Noch kein Eintrag - -"));
}

bool Speicher::Ferien_speichern() {
    HolyDay_DatRec_Key_Typ& kopf = ferien_->DatRec_Key;
    const HolyDay_DatRec_Key_Typ vorher = kopf;
    const bool ok = Geschuetzt([&] {
        // Without the header record a table would land on position 0.
        if (!Datei_vorhanden(Art_Ferien) && !Datei_erstellen(Art_Ferien)) return false;
        Intern::Oeffnung o(*this, Art_Ferien);
        if (!o.ok()) return false;
        const Intern::Suche s = Intern::Ferien(*this, kopf.Jahr_Ist, kopf.Gruppe_Ist);
        if (!s.ok) return false;
        if (s.gefunden)
            kopf.Aenderung = Jetzt();
        else
            kopf.Erzeugung = Jetzt();
        return Intern::Satz_schreiben(*this, o.datei(), Art_Ferien, s.RecNr, ferien_.get());
    });
    Datei_schliessen(Art_Ferien);
    if (!ok) kopf = vorher;
    return ok;
}

bool Speicher::Ferien_Datei_sicherstellen() {
    if (Datei_vorhanden(Art_Ferien)) return false;
    return Datei_erstellen(Art_Ferien);
}

// ------------------------------------------------------------------ text files

QString Speicher::Textdatei_Pfad(const QString& verzeichnis, const QString& name) {
    QString v = verzeichnis;
    if (v.endsWith(QLatin1Char('\\'))) v.chop(1);
    if (!v.isEmpty() && !Verzeichnis_existiert(Host_Pfad(v)))
        Verzeichnis_sicherstellen(v + QLatin1Char('\\'));
    return v + QLatin1Char('\\') + name;
}

bool Speicher::Textdatei_oeffnen(const QString& verzeichnis, const QString& name) {
    return Geschuetzt([&] {
        Textdatei_schliessen();
        textdatei_ = std::make_unique<QFile>(Host_Pfad(Textdatei_Pfad(verzeichnis, name)));
        return textdatei_->open(QIODevice::ReadWrite);
    });
}

bool Speicher::Textdatei_neu(const QString& verzeichnis, const QString& name) {
    return Geschuetzt([&] {
        Textdatei_schliessen();
        textdatei_ = std::make_unique<QFile>(Host_Pfad(Textdatei_Pfad(verzeichnis, name)));
        return textdatei_->open(QIODevice::ReadWrite | QIODevice::Truncate);
    });
}

bool Speicher::Zeile_schreiben(const QString& zeile) {
    return Geschuetzt([&] {
        if (!textdatei_ || !textdatei_->isOpen()) return false;
        const QByteArray bytes = Windows1252_kodieren(zeile) + QByteArrayLiteral("\r\n");
        return textdatei_->write(bytes) == bytes.size() && textdatei_->flush();
    });
}

bool Speicher::Zeile_anhaengen(const QString& zeile) {
    return Geschuetzt([&] {
        if (!textdatei_ || !textdatei_->isOpen()) return false;
        textdatei_->close();
        if (!textdatei_->open(QIODevice::WriteOnly | QIODevice::Append)) return false;
        return Zeile_schreiben(zeile);
    });
}

bool Speicher::Zeile_lesen(QString& zeile) {
    zeile.clear();
    return Geschuetzt([&] {
        if (!textdatei_ || !textdatei_->isOpen() || !textdatei_->isReadable() || textdatei_->atEnd())
            return false;
        QByteArray bytes = textdatei_->readLine();
        if (bytes.endsWith('\n')) bytes.chop(1);
        if (bytes.endsWith('\r')) bytes.chop(1);
        zeile = Windows1252_dekodieren(bytes);
        return true;
    });
}

bool Speicher::Textdatei_schliessen() {
    if (!textdatei_ || !textdatei_->isOpen()) return false;
    const bool ok = textdatei_->flush();
    textdatei_->close();
    textdatei_.reset();
    return ok;
}

qint64 Speicher::Dateigroesse(const QString& verzeichnis, const QString& name) {
    QString v = verzeichnis;
    if (v.endsWith(QLatin1Char('\\'))) v.chop(1);
    const QString host = Host_Pfad(v + QLatin1Char('\\') + name);
    if (!Datei_existiert(host)) return -1;
    return QFile(host).size();
}

// ------------------------------------------------------------------ sorted output list

namespace {

int Vergleichen(const Ausgabe_Eintrag& a, const Ausgabe_Eintrag& b, char art) {
    auto drei = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (art) {
        case 'D':
            return drei(a.Datum, b.Datum);
        case 'I':
            return drei(a.Ganzzahl, b.Ganzzahl);
        case 'R':
            return drei(a.Reell, b.Reell);
        case 'S':
            return Windows1252_vergleichen(a.Text, b.Text);
        default:
            return -1;  // no key: every entry stays behind the others
    }
}

}  // namespace

void Sortierte_Ausgabeliste::einfuegen(const Ausgabe_Eintrag& eintrag, char sortierart) {
    Ausgabe_Eintrag neu = eintrag;
    neu.Text = neu.Text.left(25);
    auto it = liste_.begin();
    while (it != liste_.end() && Vergleichen(*it, neu, sortierart) < 0) ++it;
    liste_.insert(it, std::move(neu));
}

}  // namespace bw
