#include "storage/dateiarten.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <cstring>
#include <memory>

namespace bw {

namespace {

QString System_Verzeichnis() { return QStringLiteral("C:\\Belegwerk_Files\\System"); }

template <typename T>
QByteArray Kopfsatz_Bytes() {
    auto kopf = std::make_unique<T>();
    Kopfsatz_bilden(*kopf);
    return QByteArray(reinterpret_cast<const char*>(kopf.get()), sizeof(T));
}

constexpr std::array<Dateiart_Daten, Anzahl_Dateiarten> Tabelle{{
    {u"Ferienwohnungendatei", u".bwkF2", Satzgroesse_Fewo, offsetof(Haus_Fewo_DatenRec_Typ, FeWo_Key),
     offsetof(Haus_Fewo_DatenRec_Typ, RecNrAkt), offsetof(Haus_Fewo_DatenRec_Typ, Erzeugung),
     offsetof(Haus_Fewo_DatenRec_Typ, Aenderung)},
    {u"Gastdatei", u".bwkG4", Satzgroesse_Gast, offsetof(KundenDaten_Typ, Gast__Key),
     offsetof(KundenDaten_Typ, RecNr_Akt), offsetof(KundenDaten_Typ, Erzeugung),
     offsetof(KundenDaten_Typ, Aenderung)},
    {u"Organisationsdatei", u".bwkS7", Satzgroesse_System,
     offsetof(System_File_Rec_Typ, Prophylakt_Key.ID_Nr), offsetof(System_File_Rec_Typ, RecNrAkt),
     offsetof(System_File_Rec_Typ, Erzeugung), offsetof(System_File_Rec_Typ, Aenderung)},
    // The holiday record is placed by year and group, not by a number of its own.
    {u"Termin- u. Feriendatei", u".bfer1", Satzgroesse_Ferien, -1, -1,
     offsetof(HolyDay_DatRec_Typ, DatRec_Key.Erzeugung), offsetof(HolyDay_DatRec_Typ, DatRec_Key.Aenderung)},
    {u"Druvorgabendatei", u".bprt1", Satzgroesse_Drucker, -1, offsetof(Drucker_Datei_Rec_Typ, RecNrAkt),
     offsetof(Drucker_Datei_Rec_Typ, Erzeugung), offsetof(Drucker_Datei_Rec_Typ, Aenderung)},
}};

}  // namespace

namespace {

bool Unzulaessig(QChar c) {
    return c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("<>\"|?*").contains(c);
}

}  // namespace

bool Gueltiger_Dateiname(const QString& name) {
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
    for (QChar c : name)
        if (Unzulaessig(c) || c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':'))
            return false;
    return true;
}

bool Gueltiger_absoluter_Pfad(const QString& pfad) {
    qsizetype beginn = 0;
    if (pfad.startsWith(QLatin1Char('/')))
        beginn = 1;
    else if (pfad.size() >= 3 && pfad.at(0).isLetter() && pfad.at(0).unicode() < 128 &&
             pfad.at(1) == QLatin1Char(':') && pfad.at(2) == QLatin1Char('\\'))
        beginn = 3;
    else
        return false;
    for (qsizetype i = beginn; i < pfad.size(); ++i)
        if (Unzulaessig(pfad.at(i)) || pfad.at(i) == QLatin1Char(':')) return false;
    // No step out of the directory the path names.
    const QStringList teile = pfad.mid(beginn).split(QRegularExpression(QStringLiteral("[\\\\/]")));
    return !teile.contains(QStringLiteral(".."));
}

bool Vorgaben_Pfad_berichtigen(System_File_Rec_Typ& vorgaben) {
    bool ersetzt = false;
    if (!Gueltiger_absoluter_Pfad(vorgaben.Datei.Sys__File_Pfad_self.text())) {
        vorgaben.Datei.Sys__File_Pfad_self.setzen(System_Verzeichnis());
        ersetzt = true;
    }
    if (!Gueltiger_Dateiname(vorgaben.Datei.Sys__File_Name_self.text())) {
        vorgaben.Datei.Sys__File_Name_self.setzen(QStringLiteral("BSysFile"));
        ersetzt = true;
    }
    return ersetzt;
}

QList<Pfad_Ersetzung> Gespeicherte_Pfade_berichtigen(System_File_Rec_Typ& vorgaben) {
    QList<Pfad_Ersetzung> ersetzt;
    const auto pruefen = [&](auto& feld, bool ist_pfad, const QString& vorgabe, bool leer_erlaubt) {
        const QString alt = feld.text();
        if (leer_erlaubt && alt.isEmpty()) return;
        if (ist_pfad ? Gueltiger_absoluter_Pfad(alt) : Gueltiger_Dateiname(alt)) return;
        feld.setzen(vorgabe);
        ersetzt.append({alt, vorgabe});
    };
    const auto satz_pruefen = [&](Datei_Rec_Typ& d, bool leer_erlaubt) {
        pruefen(d.Sys__File_Pfad_self, true, System_Verzeichnis(), leer_erlaubt);
        pruefen(d.Sys__File_Name_self, false, QStringLiteral("BSysFile"), leer_erlaubt);
        pruefen(d.Fewo_File_Pfad, true, Standard_Datenverzeichnis(), leer_erlaubt);
        pruefen(d.Fewo_File_Name, false, QStringLiteral("BFewoFile"), leer_erlaubt);
        pruefen(d.Gast_File_Pfad, true, Standard_Datenverzeichnis(), leer_erlaubt);
        pruefen(d.Gast_File_Name, false, QStringLiteral("BKundenFile"), leer_erlaubt);
    };
    satz_pruefen(vorgaben.Datei, false);
    // Sets 4..9 are reserved and stay as they are.
    for (int n = 0; n < 3; ++n) satz_pruefen(vorgaben.DateiName_Array.Feld[n], true);
    pruefen(vorgaben.Seriendat.Datei.Pfad, true, Standard_Seriendateiverzeichnis(), false);
    return ersetzt;
}

QString Standard_Seriendateiverzeichnis() { return QStringLiteral("C:\\Belegwerk_Files\\Seriendateien\\"); }

QString Standard_Datenverzeichnis() { return QStringLiteral("C:\\Belegwerk_Files\\Daten"); }

void Standard_Dateisatz_setzen(Datei_Rec_Typ& d, const QString& daten_pfad, double jetzt) {
    d.Fewo_TimeStamp = jetzt;
    d.Gast_TimeStamp = jetzt;
    d.Sys__TimeStamp = jetzt;
    d.Fewo_File_Pfad.setzen(daten_pfad);
    d.Gast_File_Pfad.setzen(daten_pfad);
    d.Sys__File_Pfad_self.setzen(System_Verzeichnis());
    d.Fewo_File_Name.setzen(QStringLiteral("BFewoFile"));
    d.Gast_File_Name.setzen(QStringLiteral("BKundenFile"));
    d.Sys__File_Name_self.setzen(QStringLiteral("BSysFile"));
}

const Dateiart_Daten& Dateiart_Tabelle(int art) { return Tabelle[static_cast<std::size_t>(art)]; }

QString Dateiart_Verzeichnis(const System_File_Rec_Typ& vorgaben, int art) {
    switch (art) {
        case Art_Fewo:
            return vorgaben.Datei.Fewo_File_Pfad.text();
        case Art_Gast:
            return vorgaben.Datei.Gast_File_Pfad.text();
        case Art_System:
            return vorgaben.Datei.Sys__File_Pfad_self.text();
        case Art_Ferien:
        case Art_Drucker:
            return System_Verzeichnis();
        default:
            return {};
    }
}

QString Dateiart_Dateiname(const System_File_Rec_Typ& vorgaben, int art) {
    if (!Gueltige_Art(art)) return {};
    const QString erweiterung = QString::fromUtf16(Dateiart_Tabelle(art).erweiterung);
    switch (art) {
        case Art_Fewo:
            return vorgaben.Datei.Fewo_File_Name.text() + erweiterung;
        case Art_Gast:
            return vorgaben.Datei.Gast_File_Name.text() + erweiterung;
        case Art_System:
            return vorgaben.Datei.Sys__File_Name_self.text() + erweiterung;
        case Art_Ferien:
            return QStringLiteral("BFerFile") + erweiterung;
        default:
            return QStringLiteral("BPrinterFile1") + erweiterung;
    }
}

QString Dateiart_Pfad(const System_File_Rec_Typ& vorgaben, int art) {
    if (!Gueltige_Art(art)) return {};
    QString verzeichnis = Dateiart_Verzeichnis(vorgaben, art);
    if (!verzeichnis.isEmpty() && !verzeichnis.endsWith(QLatin1Char('\\'))) verzeichnis += QLatin1Char('\\');
    return verzeichnis + Dateiart_Dateiname(vorgaben, art);
}

QByteArray Dateiart_Kopfsatz(int art) {
    switch (art) {
        case Art_Fewo:
            return Kopfsatz_Bytes<Haus_Fewo_DatenRec_Typ>();
        case Art_Gast:
            return Kopfsatz_Bytes<KundenDaten_Typ>();
        case Art_System:
            return Kopfsatz_Bytes<System_File_Rec_Typ>();
        case Art_Ferien:
            return Kopfsatz_Bytes<HolyDay_DatRec_Typ>();
        case Art_Drucker:
            return Kopfsatz_Bytes<Drucker_Datei_Rec_Typ>();
        default:
            return {};
    }
}

bool Kopfsatz_gueltig(int art, const char* satz) {
    switch (art) {
        case Art_Fewo: {
            auto kopf = std::make_unique<Haus_Fewo_DatenRec_Typ>();
            std::memcpy(kopf.get(), satz, sizeof(Haus_Fewo_DatenRec_Typ));
            return kopf->FeWo_Key == Kopfsatz_Schluessel &&
                   kopf->Eigentuemer.SteuerNr.text() == Formattext_Fewo();
        }
        case Art_Gast: {
            auto kopf = std::make_unique<KundenDaten_Typ>();
            std::memcpy(kopf.get(), satz, sizeof(KundenDaten_Typ));
            return kopf->Gast__Key == Kopfsatz_Schluessel && kopf->Adr.Vorname.text() == Formattext_Gast();
        }
        case Art_Ferien: {
            HolyDay_DatRec_Key_Typ kopf;
            std::memcpy(&kopf, satz + offsetof(HolyDay_DatRec_Typ, DatRec_Key), sizeof kopf);
            return kopf.Jahr_Ist == 0 && kopf.Gruppe_Ist == 0;
        }
        default:
            return true;
    }
}

QString Kopfsatz_Beschreibung(int art) {
    switch (art) {
        case Art_Fewo:
            return QStringLiteral("Schlüssel %1 und „%2“").arg(Kopfsatz_Schluessel).arg(Formattext_Fewo());
        case Art_Gast:
            return QStringLiteral("Schlüssel %1 und „%2“").arg(Kopfsatz_Schluessel).arg(Formattext_Gast());
        case Art_Ferien:
            return QStringLiteral("kein Jahr und keine Gruppe");
        default:
            return {};
    }
}

}  // namespace bw
