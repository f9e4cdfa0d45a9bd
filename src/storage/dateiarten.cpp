/*
 * Describes the five data-file kinds of the program (table name, file extension, record size) and
 * derives each kind's directory, file name and full path from the settings record. Every lookup by
 * kind other than Dateiart_Verzeichnis and Kopfsatz_Beschreibung first checks Gueltige_Art.
 * Je_Satztyp turns a kind number into its record type, so header records can be built and checked
 * through Satzarchiv. Path and name validation rejects control characters and characters reserved
 * in Windows names. Invalid stored paths and names are replaced with fixed defaults, and the
 * replacements are reported.
 */
#include "storage/dateiarten.h"

#include "storage/satzarchiv.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>
#include <memory>

namespace bw {

namespace {

QString System_Verzeichnis() { return QStringLiteral("C:\\Belegwerk_Files\\System"); }

constexpr std::array<Dateiart_Daten, Anzahl_Dateiarten> Tabelle{{
    {u"Ferienwohnungendatei", u".bwkF2", Satzgroesse_Fewo},
    {u"Gastdatei", u".bwkG4", Satzgroesse_Gast},
    {u"Organisationsdatei", u".bwkS7", Satzgroesse_System},
    {u"Termin- u. Feriendatei", u".bfer1", Satzgroesse_Ferien},
    {u"Druvorgabendatei", u".bprt1", Satzgroesse_Drucker},
}};

// Each row belongs to the record type of its kind.
template <typename T>
constexpr bool Zeile_passt = Tabelle[Satzart<T>::art].satzgroesse == Satzart<T>::satzgroesse;
// Compile-time check that each row's record size matches the record type of the same kind. A row
// placed under the wrong index fails to build.
static_assert(Zeile_passt<Haus_Fewo_DatenRec_Typ> && Zeile_passt<KundenDaten_Typ> &&
              Zeile_passt<System_File_Rec_Typ> && Zeile_passt<HolyDay_DatRec_Typ> &&
              Zeile_passt<Drucker_Datei_Rec_Typ>);

// Calls `f` with a null pointer of the record type of a valid kind.
template <typename F>
decltype(auto) Je_Satztyp(int art, F&& f) {
    // The default branch covers the printer kind and any other number. The public callers here
    // check Gueltige_Art before calling.
    switch (art) {
        case Art_Fewo:
            return f(static_cast<Haus_Fewo_DatenRec_Typ*>(nullptr));
        case Art_Gast:
            return f(static_cast<KundenDaten_Typ*>(nullptr));
        case Art_System:
            return f(static_cast<System_File_Rec_Typ*>(nullptr));
        case Art_Ferien:
            return f(static_cast<HolyDay_DatRec_Typ*>(nullptr));
        default:
            return f(static_cast<Drucker_Datei_Rec_Typ*>(nullptr));
    }
}

}  // namespace

namespace {

bool Unzulaessig(QChar c) {
    // Rejects control characters below 32, DEL (127), and the characters <>"|?*. Separators and
    // the colon are checked by the callers, because their rules differ.
    return c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("<>\"|?*").contains(c);
}

}  // namespace

bool Gueltiger_Dateiname(const QString& name) {
    // "." and ".." are rejected as names because they name directories.
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
    for (QChar c : name)
        if (Unzulaessig(c) || c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':'))
            return false;
    return true;
}

bool Gueltiger_absoluter_Pfad(const QString& pfad) {
    qsizetype beginn = 0;
    // Only two forms are absolute: a leading "/", or an ASCII drive letter followed by ":\". For
    // example, "C:\Daten" starts checking at index 3, while "C:" and "C:Daten" fail.
    if (pfad.startsWith(QLatin1Char('/')))
        beginn = 1;
    else if (pfad.size() >= 3 && pfad.at(0).isLetter() && pfad.at(0).unicode() < 128 &&
             pfad.at(1) == QLatin1Char(':') && pfad.at(2) == QLatin1Char('\\'))
        beginn = 3;
    else
        return false;
    // After the prefix, no colon is allowed anywhere, so a second drive part such as "C:\a:b"
    // fails.
    for (qsizetype i = beginn; i < pfad.size(); ++i)
        if (Unzulaessig(pfad.at(i)) || pfad.at(i) == QLatin1Char(':')) return false;
    // No step out of the directory the path names.
    const QStringList teile = pfad.mid(beginn).split(QRegularExpression(QStringLiteral("[\\\\/]")));
    // For example, "C:\Daten\..\x" splits into "Daten", "..", "x" and fails. A bare "/" passes.
    return !teile.contains(QStringLiteral(".."));
}

bool Vorgaben_Pfad_berichtigen(System_File_Rec_Typ& vorgaben) {
    bool ersetzt = false;
    // Only the system file's own path and name are checked here. The answer tells whether either
    // was replaced.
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
        // Empty is allowed only where leer_erlaubt is set. In the main file set, an empty field is
        // invalid and gets the default.
        if (leer_erlaubt && alt.isEmpty()) return;
        if (ist_pfad ? Gueltiger_absoluter_Pfad(alt) : Gueltiger_Dateiname(alt)) return;
        feld.setzen(vorgabe);
        // Each replacement is recorded with its old and new text, in the order the fields are
        // checked.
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

// All three time stamps get the same moment, jetzt. The data path is used for both the house and
// the guest file, while the system file always goes to the system directory.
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

// Does not check art. Callers must pass a valid kind, as the public functions below do.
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
            // Holiday and printer files do not depend on the settings and always use the system
            // directory.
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
            // These two kinds use fixed base names; the other three take theirs from the settings.
            return QStringLiteral("BFerFile") + erweiterung;
        default:
            return QStringLiteral("BPrinterFile1") + erweiterung;
    }
}

QString Dateiart_Pfad(const System_File_Rec_Typ& vorgaben, int art) {
    if (!Gueltige_Art(art)) return {};
    QString verzeichnis = Dateiart_Verzeichnis(vorgaben, art);
    // A backslash is added only when missing, for example "C:\Daten" plus "BFewoFile.bwkF2"
    // becomes "C:\Daten\BFewoFile.bwkF2". An empty directory yields the bare file name.
    if (!verzeichnis.isEmpty() && !verzeichnis.endsWith(QLatin1Char('\\'))) verzeichnis += QLatin1Char('\\');
    return verzeichnis + Dateiart_Dateiname(vorgaben, art);
}

QByteArray Dateiart_Kopfsatz(int art) {
    if (!Gueltige_Art(art)) return {};
    return Je_Satztyp(art, []<typename T>(T*) { return Satzarchiv<T>::Kopfsatz(); });
}

bool Kopfsatz_gueltig(int art, const char* satz) {
    // A kind outside the table is not checked and counts as valid.
    if (!Gueltige_Art(art)) return true;
    return Je_Satztyp(art, [satz]<typename T>(T*) {
        // The bytes are read into a freshly built record of the kind's type, and that type's own
        // header rule decides.
        auto kopf = std::make_unique<T>();
        Satzarchiv<T>::Aus_Bytes(*kopf, satz);
        return Satzart<T>::kopf_gueltig(*kopf);
    });
}

QString Kopfsatz_Beschreibung(int art) {
    // Only these three kinds have a header description; the system and printer kinds get an empty
    // text.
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
