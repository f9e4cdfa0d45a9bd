#include "import/einleser.h"

#include <QFileInfo>
#include <algorithm>

#include "import/ziele.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "records/gast260_satz.h"
#include "text/textdatei.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

const QString Gastdatei_Name = u"BKundenFile.BwG2"_s;
const QString CRCRLF = u"\r\r\n"_s;

// The directory of a path with the separator its form uses ("\\" Windows, "/" host).
QString Verzeichnis_von(const QString& pfad, QChar* trenner = nullptr) {
    const qsizetype strich = std::max(pfad.lastIndexOf(u'\\'), pfad.lastIndexOf(u'/'));
    if (trenner) *trenner = strich < 0 ? QChar(u'\\') : pfad[strich];
    return strich < 0 ? QString() : pfad.left(strich);
}

// Records are written in blocks; a failed block ends the writing.
class Gastdatei_Schreiber {
public:
    explicit Gastdatei_Schreiber(const QString& host_pfad) : datei_(host_pfad) {}

    bool anlegen() { return datei_.open(QIODevice::WriteOnly | QIODevice::Truncate); }
    QString fehler() const { return datei_.errorString(); }
    qint64 anzahl() const { return geschrieben_ + qint64(puffer_.size() / Satzgroesse_Gast_260); }
    bool ok() const { return ok_; }

    void anhaengen(const KundenDaten_260_Typ& satz) {
        if (!ok_) {
            ++verloren_;
            return;
        }
        puffer_.append(reinterpret_cast<const char*>(&satz), sizeof satz);
        if (puffer_.size() >= Block * Satzgroesse_Gast_260) leeren();
    }

    bool schliessen() {
        leeren();
        if (ok_ && !datei_.flush()) fehlschlag(anzahl());
        datei_.close();
        return ok_;
    }

    qint64 geschrieben() const { return geschrieben_; }
    qint64 verloren() const { return verloren_; }

private:
    static constexpr qsizetype Block = 64;

    void leeren() {
        if (!ok_ || puffer_.isEmpty()) return;
        const qint64 saetze = puffer_.size() / Satzgroesse_Gast_260;
        if (datei_.write(puffer_) != puffer_.size()) {
            fehlschlag(saetze);
        } else {
            geschrieben_ += saetze;
        }
        puffer_.clear();
    }
    void fehlschlag(qint64 saetze) {
        ok_ = false;
        verloren_ += saetze;
    }

    QFile datei_;
    QByteArray puffer_;
    qint64 geschrieben_ = 0;
    qint64 verloren_ = 0;
    bool ok_ = true;
};

}  // namespace

Einleser::Einleser()
    : quelle_(u"C:\\Belegwerk_Files\\Daten_Import\\Importdatei.csv"_s),
      ziel_(u"C:\\Belegwerk_Files\\Daten_Import\\"_s + Gastdatei_Name),
      datei_(std::make_unique<Textdatei>()),
      relationen_(std::size_t(Zielanzahl()) + 1, 0),
      zuweisung_(Indirekte_Zuweisung_Vorgabe()) {}

Einleser::~Einleser() = default;

void Einleser::Quelle_setzen(const QString& pfad) {
    quelle_ = pfad;
    QChar trenner;
    const QString verzeichnis = Verzeichnis_von(pfad, &trenner);
    ziel_ = verzeichnis + trenner + Gastdatei_Name;
}

bool Einleser::Datei_waehlen() {
    Schliessen();
    const auto gewaehlt = Meldungen_aktuell().datei_waehlen(
        Host_Pfad(Verzeichnis_von(quelle_)), u"Importdateien (*.csv *.txt);;Alle Dateien (*)"_s);
    if (!gewaehlt) return false;
    Quelle_setzen(Windows_Pfad(*gewaehlt));
    Laden();
    return true;
}

bool Einleser::Oeffnen() {
    Schliessen();
    return datei_->lesen_oeffnen(Host_Pfad(quelle_));
}

void Einleser::Schliessen() {
    if (datei_->offen()) datei_->schliessen();
}

bool Einleser::Zeile_lesen(QString& zeile) { return datei_->Zeile_lesen(zeile); }

bool Einleser::Laden() {
    akt_line_.clear();
    elemente_.clear();
    std::fill(relationen_.begin(), relationen_.end(), 0);
    if (!QFileInfo::exists(Host_Pfad(quelle_))) {
        Schliessen();
        Meldungen_aktuell().zeigen(Meldungsart::Warnung,
                                   u">>> Importdatei <<<"_s + CRCRLF +
                                       u"Die angegebene Importdatei existiert nicht!"_s + CRCRLF + quelle_ +
                                       CRCRLF + u"Bitte wählen Sie eine aktuelle Importdatei!"_s);
        return false;
    }
    if (!Oeffnen()) {
        Meldungen_aktuell().zeigen(Meldungsart::Warnung, u">>> Importdatei <<<"_s + CRCRLF +
                                                             u"Die Importdatei kann nicht gelesen werden:"_s +
                                                             CRCRLF + quelle_ + CRCRLF + datei_->fehler());
        return false;
    }
    Zeile_lesen(akt_line_);
    Trennzeichen_Fund fund;
    if (Trennzeichen_erkennen(akt_line_, fund, Anfuehrung_beachten(trennz_))) {
        trennz_.Feld = fund.Feld;
        felderanzahl_ = fund.Felderanzahl;
    }
    elemente_ = Zeile_zerlegen(akt_line_, trennz_);
    return true;
}

bool Einleser::Naechster_Satz() {
    QString zeile;
    if (!Zeile_lesen(zeile)) return false;
    akt_line_ = zeile;
    elemente_ = Zeile_zerlegen(akt_line_, trennz_);
    return true;
}

bool Einleser::Steuersatz() {
    akt_line_.clear();
    elemente_.clear();
    if (!Oeffnen()) return false;
    Zeile_lesen(akt_line_);
    elemente_ = Zeile_zerlegen(akt_line_, trennz_);
    return true;
}

void Einleser::Trennzeichen_uebernehmen(const QString& start, const QString& feld, const QString& stopp) {
    trennz_.Start = Code_Notation(start).left(Trennz_Laenge);
    trennz_.Feld = Code_Notation(feld).left(Trennz_Laenge);
    trennz_.Stopp = Code_Notation(stopp).left(Trennz_Laenge);
    elemente_ = Zeile_zerlegen(akt_line_, trennz_);
    std::fill(relationen_.begin(), relationen_.end(), 0);
}

QString Einleser::Element(int n) const {
    return n >= 1 && n <= elemente_.size() ? elemente_[n - 1] : QString();
}

bool Einleser::Zuordnen() {
    if (Ziel_Pos < 1 || Ziel_Pos >= int(relationen_.size())) return false;
    if (Quelle_Pos < 1 || Quelle_Pos > elemente_.size()) return false;
    relationen_[std::size_t(Ziel_Pos)] = static_cast<quint16>(Quelle_Pos);
    return true;
}

void Einleser::Zuordnung_loeschen() {
    if (Ziel_Pos >= 1 && Ziel_Pos < int(relationen_.size())) relationen_[std::size_t(Ziel_Pos)] = 0;
}

int Einleser::Zuordnung(int ziel) const {
    return ziel >= 1 && ziel < int(relationen_.size()) ? relationen_[std::size_t(ziel)] : 0;
}

QString Einleser::Zielwert(int ziel) const {
    const int n = Zuordnung(ziel);
    return n > 0 ? Element(n) : QString();
}

int Einleser::Nicht_zugeordnet() const {
    return int(std::count(relationen_.begin() + 1, relationen_.end(), 0));
}

bool Einleser::Pruefungen() {
    bool weiter = true;
    if (const int offen = Nicht_zugeordnet(); offen > 0) {
        weiter = Meldungen_aktuell().fragen(
                     u">>> Zuordnung <<<"_s + CRCRLF + u"Es sind "_s + QString::number(offen) +
                     u" Elemente noch nicht zugeordnet worden!"_s + CRCRLF +
                     u"Wollen Sie mit dieser Konfiguration den Datenimport durchführen?"_s) &&
                 weiter;
    }
    const auto& fewo = zuweisung_.Fewo.Zeilen;
    const bool fewo_da = std::any_of(fewo.begin(), fewo.end(), [](const Zuweisungszeile& z) {
        return z.Wert != 0 || !z.Quelle.isEmpty();
    });
    if (!fewo_da) {
        weiter = Meldungen_aktuell().fragen(
                     u">>> Ferienwohnungen <<<"_s + CRCRLF +
                     u"Es wurde noch keine eindeutige Ferienwohnungszuordnung eingegeben!"_s + CRCRLF +
                     u"Wollen Sie dennoch den Datenimport durchführen?"_s) &&
                 weiter;
    }
    return weiter;
}

Import_Ergebnis Einleser::Start() {
    Import_Ergebnis ergebnis;
    if (!Pruefungen()) return ergebnis;
    const QString host = Host_Pfad(ziel_);
    if (QFileInfo::exists(host) &&
        !Meldungen_aktuell().fragen(u">>> Gastdatei <<<"_s + CRCRLF + u"Die Gastdateidatei existiert !"_s +
                                    CRCRLF + u"Wollen Sie diese löschen ?"_s))
        return ergebnis;

    Gastdatei_Schreiber datei(host);
    if (!datei.anlegen()) {
        Meldungen_aktuell().zeigen(Meldungsart::Warnung, u">>> Gastdatei <<<"_s + CRCRLF +
                                                             u"Die Gastdatei kann nicht angelegt werden:"_s +
                                                             CRCRLF + ziel_ + CRCRLF + datei.fehler());
        return ergebnis;
    }
    auto satz = std::make_unique<KundenDaten_260_Typ>();
    Kopfsatz_bilden(*satz);
    datei.anhaengen(*satz);

    QString zeile;
    while (Zeile_lesen(zeile)) {
        Nullen(*satz);
        const double jetzt = Jetzt();
        satz->Gast__Key = Schluessel_aus_Zeit(jetzt);
        satz->Erzeugung = jetzt;
        satz->Aenderung = jetzt;
        const QStringList elemente = Zeile_zerlegen(zeile, trennz_);
        for (int ziel = 1; ziel < int(relationen_.size()); ++ziel) {
            const int n = relationen_[std::size_t(ziel)];
            if (n == 0) continue;
            const QString text = n <= elemente.size() ? elemente[n - 1] : QString();
            if (Ziel_setzen(*satz, ziel, text, zuweisung_)) ++ergebnis.unlesbar;
        }
        satz->RecNr_Akt = static_cast<quint16>(datei.anzahl());
        datei.anhaengen(*satz);
    }
    const bool ok = datei.schliessen();
    ergebnis.Gaeste = std::max<qint64>(0, datei.geschrieben() - 1);
    ergebnis.nicht_geschrieben = datei.verloren();
    ergebnis.geschrieben = ok;
    Steuersatz();

    if (!ok) {
        Meldungen_aktuell().zeigen(Meldungsart::Warnung,
                                   u">>> Gastdatei <<<"_s + CRCRLF +
                                       QString::number(ergebnis.nicht_geschrieben) +
                                       u" Datensätze konnten nicht geschrieben werden:"_s + CRCRLF + ziel_ +
                                       CRCRLF + datei.fehler());
        return ergebnis;
    }
    Meldungen_aktuell().zeigen(
        Meldungsart::Info,
        u"Die Daten wurden importiert!\r\nDie neue Gastdatei wurde im Zielverzeichnis gespeichert."_s +
            CRCRLF + ziel_ + CRCRLF + u"Importierte Gäste: "_s + QString::number(ergebnis.Gaeste) +
            u"\r\n"_s + u"Nicht lesbare Anzahlen, Beträge und Daten (als 0 gespeichert): "_s +
            QString::number(ergebnis.unlesbar));
    return ergebnis;
}

Testausgabe_Daten Einleser::Testausgabe_lesen() {
    Testausgabe_Daten daten;
    daten.Spalten = std::max(0, felderanzahl_) + 1;
    const auto zeile_aufnehmen = [&](const QString& zeile) {
        const QStringList elemente = Zeile_zerlegen(zeile, trennz_);
        QStringList reihe;
        reihe.reserve(daten.Spalten);
        reihe.append(QString::number(daten.Zeilen.size()));
        for (int i = 0; i + 1 < daten.Spalten; ++i)
            reihe.append(i < elemente.size() ? elemente[i] : QString());
        daten.Zeilen.append(reihe);
    };
    zeile_aufnehmen(akt_line_);
    if (datei_->offen()) {
        QString zeile;
        while (Zeile_lesen(zeile)) zeile_aufnehmen(zeile);
    }
    Steuersatz();
    return daten;
}

}  // namespace bw
