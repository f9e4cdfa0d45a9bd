// Arbitrary bytes as apartment, guest and settings file: index and occupancy lists, reading
// records by number and by key, loading and rewriting the settings, and writing records back,
// also on a full disk, where a failed save leaves the file exactly as it was.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <cerrno>

#include "fuzz_hilfen.h"
#include "fuzz_laufwerk.h"
#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "records/records.h"
#include "storage/dateiarten.h"
#include "storage/speicher.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using fuzz::Zahl;
using fuzz::Zeigen;

// Records looked at one by one; longer files are read whole by the lists only.
constexpr qint64 Einzeln_hoechstens = 8;

const QString Daten_Verzeichnis = u"C:\\Belegwerk_Files\\Daten"_s;
const QString System_Verzeichnis = u"C:\\Belegwerk_Files\\System"_s;
fuzz::Laufwerk* umgebung = nullptr;

void Dateisatz_setzen(Speicher& s) {
    Datei_Rec_Typ& d = s.system().Datei;
    d.Fewo_File_Pfad.setzen(Daten_Verzeichnis);
    d.Gast_File_Pfad.setzen(Daten_Verzeichnis);
    d.Sys__File_Pfad_self.setzen(System_Verzeichnis);
    d.Fewo_File_Name.setzen(u"BFewoFile"_s);
    d.Gast_File_Name.setzen(u"BKundenFile"_s);
    d.Sys__File_Name_self.setzen(u"BSysFile"_s);
}

using fuzz::Datei_lesen;
using fuzz::Mit_Groessengrenze;

QByteArray Lesen(const QString& host) { return Datei_lesen(host); }

template <typename T>
T Feld(const char* satz, qint64 offset) {
    T wert;
    std::memcpy(&wert, satz + offset, sizeof wert);
    return wert;
}

template <typename T>
void Feld_setzen(QByteArray& satz, qint64 offset, T wert) {
    std::memcpy(satz.data() + offset, &wert, sizeof wert);
}

// A file as its bytes, seen as records of one size.
struct Bild {
    QByteArray bytes;
    qint64 groesse;
    qint64 anzahl() const { return bytes.size() / groesse; }
    qint64 rest() const { return bytes.size() % groesse; }
    const char* satz(qint64 n) const { return bytes.constData() + n * groesse; }
    QByteArray satz_bytes(qint64 n) const { return bytes.mid(n * groesse, groesse); }
    qint32 schluessel(qint64 n, qint64 offset) const { return Feld<qint32>(satz(n), offset); }
};

Bild Bild_von(int art, const QString& host) { return {Lesen(host), Speicher::Satzgroesse(art)}; }

void* Kopie_von(Speicher& s, int art) {
    switch (art) {
        case Art_Fewo:
            return &s.fewo();
        case Art_Gast:
            return &s.gast();
        default:
            return &s.system();
    }
}

QByteArray Arbeitskopie(Speicher& s, int art) {
    return QByteArray(static_cast<const char*>(Kopie_von(s, art)), Speicher::Satzgroesse(art));
}

void Arbeitskopie_setzen(Speicher& s, int art, const QByteArray& bytes) {
    std::memcpy(Kopie_von(s, art), bytes.constData(), static_cast<std::size_t>(Speicher::Satzgroesse(art)));
}

QString Satztext(qint64 n) { return u"record "_s + QString::number(n); }

// Nothing is shown or asked while files that exist are listed and read.
void Keine_Meldung(const char* wann) {
    BW_PRUEFEN(umgebung->meldungen.eintraege.isEmpty(),
               QString::fromLatin1(wann) + u": "_s + Zeigen(umgebung->meldungen.texte().join(u'|')));
}

template <typename Text>
QString Name_aus(const char* satz, std::size_t offset) {
    Text text;
    std::memcpy(&text, satz + offset, sizeof text);
    return text.text().left(25);
}

// ------------------------------------------------------------------ lists

void Fewo_Liste_pruefen(Speicher& s, const Bild& datei) {
    BW_PRUEFEN(s.Fewo_Liste_aufbauen(), QString::number(datei.bytes.size()));
    const Listen& l = s.listen();
    const auto& liste = l.Fewo_Liste();
    const qint64 n = std::min(datei.anzahl(), Hoechste_Satzanzahl);
    BW_PRUEFEN(qint64(liste.size()) == n,
               QString::number(liste.size()) + u" entries, "_s + QString::number(n));
    std::vector<bool> gesehen(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Fewo_ZuordnRec_Typ& e = liste[i];
        // Every record once, at a number inside the file.
        BW_PRUEFEN(e.Fewo_RecNr < n && !gesehen[e.Fewo_RecNr],
                   u"entry "_s + QString::number(i) + u": "_s + Satztext(e.Fewo_RecNr));
        gesehen[e.Fewo_RecNr] = true;
        const char* satz = datei.satz(e.Fewo_RecNr);
        BW_PRUEFEN(e.FeWo_ID == Feld<qint32>(satz, offsetof(Haus_Fewo_DatenRec_Typ, FeWo_Key)) &&
                       e.HausName == Name_aus<decltype(AnschriftenRec_Nur_Fewo_Typ::HausName)>(
                                         satz, offsetof(Haus_Fewo_DatenRec_Typ, Fewo.HausName)) &&
                       e.FewoName == Name_aus<decltype(AnschriftenRec_Nur_Fewo_Typ::FewoName)>(
                                         satz, offsetof(Haus_Fewo_DatenRec_Typ, Fewo.FewoName)),
                   Satztext(e.Fewo_RecNr) + u": "_s + Zeigen(e.HausName) + u' ' + Zeigen(e.FewoName));
    }
    // The header record keeps position 0; the others are sorted by house and apartment name.
    if (n > 0) BW_PRUEFEN(liste[0].Fewo_RecNr == 0, Satztext(liste[0].Fewo_RecNr));
    for (std::size_t i = 2; i < liste.size(); ++i)
        BW_PRUEFEN(QString::compare(liste[i - 1].HausName + liste[i - 1].FewoName,
                                    liste[i].HausName + liste[i].FewoName) <= 0,
                   u"positions "_s + QString::number(i - 1) + u", "_s + QString::number(i));

    for (int pos = -1; pos <= int(n) + 1; ++pos) {
        const qint32 erwartet = pos >= 1 && pos < n ? liste[std::size_t(pos)].FeWo_ID : 0;
        BW_PRUEFEN(l.Fewo_Key_an_Position(pos) == erwartet, u"position "_s + QString::number(pos));
    }
    std::vector<qint32> keys{0, -1, 2147483647};
    for (const auto& e : liste) keys.push_back(e.FeWo_ID);
    for (qint32 key : keys) {
        int letzte = 0;
        for (std::size_t p = 1; p < liste.size(); ++p)
            if (liste[p].FeWo_ID == key) letzte = int(p);
        const int pos = l.Fewo_Position_von_Key(key);
        BW_PRUEFEN(pos == letzte, u"key "_s + QString::number(key) + u" at "_s + QString::number(pos));
        const Fewo_ZuordnRec_Typ e = l.Fewo_Eintrag_von_Key(key);
        const Fewo_ZuordnRec_Typ soll = letzte > 0 ? liste[std::size_t(letzte)] : Fewo_ZuordnRec_Typ{};
        BW_PRUEFEN(e.FeWo_ID == soll.FeWo_ID && e.Fewo_RecNr == soll.Fewo_RecNr &&
                       e.HausName == soll.HausName && e.FewoName == soll.FewoName &&
                       l.Fewo_HausName_von_Key(key) == soll.HausName &&
                       l.Fewo_FewoName_von_Key(key) == soll.FewoName &&
                       l.Fewo_Haus_und_FewoName_von_Key(key) ==
                           (letzte > 0 ? soll.HausName + u"    "_s + soll.FewoName : QString()),
                   u"key "_s + QString::number(key));
    }
}

void Gast_Liste_pruefen(Speicher& s, const Bild& datei) {
    BW_PRUEFEN(s.Gast_Liste_aufbauen(), QString::number(datei.bytes.size()));
    const Listen& l = s.listen();
    const auto& liste = l.Gast_Liste();
    const qint64 n = std::min(datei.anzahl(), Hoechste_Satzanzahl);
    BW_PRUEFEN(qint64(liste.size()) == n,
               QString::number(liste.size()) + u" entries, "_s + QString::number(n));
    std::vector<bool> gesehen(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Gast_ZuordnRec__Typ& e = liste[i];
        BW_PRUEFEN(e.Gast_RecNr < n && !gesehen[e.Gast_RecNr],
                   u"entry "_s + QString::number(i) + u": "_s + Satztext(e.Gast_RecNr));
        gesehen[e.Gast_RecNr] = true;
        const char* satz = datei.satz(e.Gast_RecNr);
        BW_PRUEFEN(e.Gast_ID == Feld<qint32>(satz, offsetof(KundenDaten_Typ, Gast__Key)) &&
                       e.Gast_Name == Name_aus<decltype(AnschriftenRec_Gast_Typ::Name)>(
                                          satz, offsetof(KundenDaten_Typ, Adr.Name)) &&
                       e.Gast_Vorname == Name_aus<decltype(AnschriftenRec_Gast_Typ::Vorname)>(
                                             satz, offsetof(KundenDaten_Typ, Adr.Vorname)),
                   Satztext(e.Gast_RecNr) + u": "_s + Zeigen(e.Gast_Name) + u' ' + Zeigen(e.Gast_Vorname));
    }
    if (n > 0) BW_PRUEFEN(liste[0].Gast_RecNr == 0, Satztext(liste[0].Gast_RecNr));
    for (std::size_t i = 2; i < liste.size(); ++i)
        BW_PRUEFEN(QString::compare(liste[i - 1].Gast_Name, liste[i].Gast_Name) <= 0,
                   u"positions "_s + QString::number(i - 1) + u", "_s + QString::number(i));
    for (int pos = -1; pos <= int(n) + 1; ++pos) {
        const quint16 erwartet =
            pos >= 1 && pos < n && n - 1 <= 50000 ? liste[std::size_t(pos)].Gast_RecNr : 0;
        BW_PRUEFEN(l.Gast_RecNr_an_Position(pos) == erwartet, u"position "_s + QString::number(pos));
    }

    // Every booking slot with arrival and departure, in file order, slots ascending.
    std::vector<Belegung_Typ> soll;
    for (qint64 r = 0; r < n; ++r) {
        const char* satz = datei.satz(r);
        for (int i = 1; i <= 30; ++i) {
            const char* m = satz + Buchung_Offset(i);
            Belegung_Typ b;
            b.RecNr_Akt = Feld<quint16>(satz, offsetof(KundenDaten_Typ, RecNr_Akt));
            b.Gast__Key = Feld<qint32>(satz, offsetof(KundenDaten_Typ, Gast__Key));
            b.Slot = quint8(i);
            b.Reserve_1 = Feld<quint16>(m, offsetof(Mietzeit_Typ, Reserve_1));
            b.Fewo = Feld<qint32>(m, offsetof(Mietzeit_Typ, Fewo));
            b.Anreise = Feld<double>(m, offsetof(Mietzeit_Typ, Anreise));
            b.ABreise = Feld<double>(m, offsetof(Mietzeit_Typ, ABreise));
            b.BStatus = Feld<quint8>(m, offsetof(Mietzeit_Typ, BStatus));
            if (b.Anreise != 0 && b.ABreise != 0) soll.push_back(b);
        }
    }
    const auto& ist = l.Belegungsliste();
    BW_PRUEFEN(ist.size() == soll.size(),
               QString::number(ist.size()) + u" bookings, "_s + QString::number(soll.size()));
    for (std::size_t i = 0; i < ist.size(); ++i) {
        const Belegung_Typ& a = ist[i];
        const Belegung_Typ& b = soll[i];
        BW_PRUEFEN(a.RecNr_Akt == b.RecNr_Akt && a.Gast__Key == b.Gast__Key && a.Slot == b.Slot &&
                       a.Reserve_1 == b.Reserve_1 && a.Fewo == b.Fewo && a.BStatus == b.BStatus &&
                       std::memcmp(&a.Anreise, &b.Anreise, sizeof(double)) == 0 &&
                       std::memcmp(&a.ABreise, &b.ABreise, sizeof(double)) == 0,
                   u"booking "_s + QString::number(i) + u": slot "_s + QString::number(a.Slot) + u" of "_s +
                       QString::number(a.RecNr_Akt) + u", "_s + Zahl(a.Anreise) + u".."_s + Zahl(a.ABreise));
    }
}

// Where this model expects key, record number and time stamps of each kind, written out from
// the record layouts on its own (-1 where a kind has no such field), so that it checks the
// storage layer instead of sharing its table.
struct Feldlage {
    int satzgroesse;
    qint64 schluessel;
    qint64 satznummer;
    qint64 erzeugung;
    qint64 aenderung;
};

const Feldlage& Lage(int art) {
    static const Feldlage lagen[Anzahl_Dateiarten] = {
        {Satzgroesse_Fewo, offsetof(Haus_Fewo_DatenRec_Typ, FeWo_Key),
         offsetof(Haus_Fewo_DatenRec_Typ, RecNrAkt), offsetof(Haus_Fewo_DatenRec_Typ, Erzeugung),
         offsetof(Haus_Fewo_DatenRec_Typ, Aenderung)},
        {Satzgroesse_Gast, offsetof(KundenDaten_Typ, Gast__Key), offsetof(KundenDaten_Typ, RecNr_Akt),
         offsetof(KundenDaten_Typ, Erzeugung), offsetof(KundenDaten_Typ, Aenderung)},
        {Satzgroesse_System, offsetof(System_File_Rec_Typ, Prophylakt_Key.ID_Nr),
         offsetof(System_File_Rec_Typ, RecNrAkt), offsetof(System_File_Rec_Typ, Erzeugung),
         offsetof(System_File_Rec_Typ, Aenderung)},
        // The holiday record is placed by year and group, not by a number of its own.
        {Satzgroesse_Ferien, -1, -1, offsetof(HolyDay_DatRec_Typ, DatRec_Key.Erzeugung),
         offsetof(HolyDay_DatRec_Typ, DatRec_Key.Aenderung)},
        {Satzgroesse_Drucker, -1, offsetof(Drucker_Datei_Rec_Typ, RecNrAkt),
         offsetof(Drucker_Datei_Rec_Typ, Erzeugung), offsetof(Drucker_Datei_Rec_Typ, Aenderung)},
    };
    return lagen[art];
}

// ------------------------------------------------------------------ reading

void Lesen_pruefen(Speicher& s, int art, const Bild& datei) {
    const Feldlage& d = Lage(art);
    const qint64 n = datei.anzahl();
    const QByteArray leer(d.satzgroesse, '\0');
    // A settings record read into the working copy brings its own file set, which may name any
    // place; the files stay on the temporary drive.
    const auto danach = [&] {
        if (art == Art_System) Dateisatz_setzen(s);
    };
    BW_PRUEFEN(s.Anzahl_Saetze(art) == std::min(n, Hoechste_Satzanzahl),
               QString::number(s.Anzahl_Saetze(art)));

    for (qint64 k = -1; k <= std::min(n, Einzeln_hoechstens); ++k) {
        const bool ok = s.Satz_lesen(art, int(k));
        BW_PRUEFEN(ok == (k >= 0 && k < n), Satztext(k) + u" of "_s + QString::number(n));
        // A record is read whole and unchanged; a failed read leaves an empty working copy.
        BW_PRUEFEN(Arbeitskopie(s, art) == (ok ? datei.satz_bytes(k) : leer), Satztext(k));
        if (ok && art == Art_Fewo) {
            const Akt_geladen_Fewo_Typ& g = s.Akt_geladen_Fewo;
            BW_PRUEFEN(g.Key == s.fewo().FeWo_Key && g.RecNr == k &&
                           g.HausName == s.fewo().Fewo.HausName.text().left(25) &&
                           g.FewoName == s.fewo().Fewo.FewoName.text().left(25),
                       Satztext(k) + u": "_s + QString::number(g.RecNr));
        }
        danach();
    }
    const bool letzter = s.Letzten_Satz_lesen(art);
    BW_PRUEFEN(letzter == (n > 0), QString::number(n));
    BW_PRUEFEN(Arbeitskopie(s, art) == (letzter ? datei.satz_bytes(n - 1) : leer), Satztext(n - 1));
    danach();

    // By key: the first record that holds it.
    std::vector<qint32> keys;
    for (qint64 r = 0; r < n; ++r) keys.push_back(datei.schluessel(r, d.schluessel));
    for (qint64 k = 0; k < std::min(n, Einzeln_hoechstens); ++k) {
        const qint32 key = keys[std::size_t(k)];
        const auto erster = std::find(keys.begin(), keys.end(), key) - keys.begin();
        const Schluessel_Suche such = s.Schluessel_suchen(art, key);
        BW_PRUEFEN(such.ok && such.gefunden && such.RecNr == erster,
                   u"key "_s + QString::number(key) + u" found at "_s + QString::number(such.RecNr));
        // Only apartments and guests are loaded by key; for the settings it is a lookup.
        BW_PRUEFEN(s.Satz_laden_per_Schluessel(art, key) &&
                       (art == Art_System || Arbeitskopie(s, art) == datei.satz_bytes(erster)),
                   u"key "_s + QString::number(key));
        if (art == Art_Fewo && key != 0) {
            s.Arbeitskopie_leeren(art);
            s.Fewo_laden_per_Schluessel(key);
            BW_PRUEFEN(Arbeitskopie(s, art) == datei.satz_bytes(erster), u"key "_s + QString::number(key));
        }
    }
    qint32 fehlt = 2147483647;
    while (std::find(keys.begin(), keys.end(), fehlt) != keys.end()) --fehlt;
    const Schluessel_Suche such = s.Schluessel_suchen(art, fehlt);
    BW_PRUEFEN(such.ok && !such.gefunden && !s.Satz_laden_per_Schluessel(art, fehlt),
               u"key "_s + QString::number(fehlt));
}

// ------------------------------------------------------------------ writing

// Writes the working copy of a kind and holds the file against what the rules let change:
// a copy read from record k goes back to record k whatever number it carries (file size
// unchanged, no other byte touched, the stored number corrected to k); a copy never read goes
// to its number, or at the end of the file is appended; a new record (number 0, never stored)
// is appended with a key the file does not hold yet. Appending behind a partial record asks
// first (answered No here) and is refused. A failed write leaves file and working copy as they
// were. `vorher` holds the bytes of the file; the bytes after writing are returned.
// With `grenze` the file system refuses to let any file grow beyond that many bytes, as a full
// disk does; an append that needs more fails and leaves the file exactly as it was, with the
// system's reason.
QByteArray Speichern_pruefen(Speicher& s, int art, const QString& host, const QByteArray& vorher,
                             qint64 gelesen_von = -1, qint64 grenze = -1) {
    const Feldlage& d = Lage(art);
    // An empty file gets its header record first, as a missing one does.
    const bool leer = vorher.isEmpty();
    const qint64 kopfgroesse = d.satzgroesse;
    const Bild alt{vorher, d.satzgroesse};
    const QByteArray kopie = Arbeitskopie(s, art);
    const quint16 nummer = Feld<quint16>(kopie.constData(), d.satznummer);
    const double erzeugung = Feld<double>(kopie.constData(), d.erzeugung);
    const bool neu = nummer == 0 && erzeugung == 0;
    const bool kopf_neu = neu && leer;
    const qint64 ziel = kopf_neu ? 1 : neu ? alt.anzahl() : gelesen_von >= 0 ? gelesen_von : nummer;
    const bool anhaengen = ziel == (kopf_neu ? 1 : alt.anzahl());
    const bool moeglich = ziel <= (kopf_neu ? 1 : alt.anzahl()) &&
                          !(anhaengen && (alt.rest() != 0 || alt.anzahl() >= Hoechste_Satzanzahl ||
                                          (art == Art_Gast && neu && alt.anzahl() >= Hoechste_Gastsaetze)));
    const bool zu_gross = grenze >= 0 && anhaengen && moeglich && (ziel + 1) * d.satzgroesse > grenze;
    const QString was = Satztext(ziel) + (neu ? u" (new)"_s : QString()) + u" of "_s +
                        QString::number(alt.anzahl()) + u" + "_s + QString::number(alt.rest()) + u" bytes"_s +
                        (grenze >= 0 ? u", limit "_s + QString::number(grenze) : QString());

    umgebung->meldungen.leeren();
    const double frueher = Jetzt();
    const bool ok = Mit_Groessengrenze(grenze, [&] { return s.Satz_speichern(art); });
    const double spaeter = Jetzt();
    const QByteArray datei = Lesen(host);
    const QByteArray nachher = Arbeitskopie(s, art);

    BW_PRUEFEN(ok == (moeglich && !zu_gross), was + u": "_s + s.Fehlertext());
    const qsizetype warnungen = umgebung->meldungen.eintraege.size();
    const bool rest_warnung = warnungen == 1 && umgebung->meldungen.eintraege[0].art == Meldungsart::Frage &&
                              umgebung->meldungen.eintraege[0].text.contains(
                                  u"Die Datei endet mit einem unvollständigen Datensatz ("_s);
    const bool erstellt =
        warnungen == 1 && umgebung->meldungen.eintraege[0].text.startsWith(u"Die Datei wurde erstellt!"_s);
    BW_PRUEFEN(anhaengen && alt.rest() != 0                       ? rest_warnung
               : kopf_neu && (!zu_gross || grenze >= kopfgroesse) ? erstellt
                                                                  : warnungen == 0,
               was + u": "_s + Zeigen(umgebung->meldungen.texte().join(u'|')));
    if (!ok) {
        // Only the header record of a file that was empty may stay.
        const bool nur_kopf =
            kopf_neu && datei.size() == d.satzgroesse && Kopfsatz_gueltig(art, datei.constData());
        BW_PRUEFEN((datei == alt.bytes || nur_kopf) && nachher == kopie && !s.Fehlertext().isEmpty(),
                   was + u": "_s + QString::number(datei.size()) + u" bytes"_s);
        if (zu_gross)
            BW_PRUEFEN(s.Fehlertext() == Systemfehler_Text(EFBIG), was + u": "_s + Zeigen(s.Fehlertext()));
        return datei;
    }

    // The working copy changes only in the number and key of a new record and its times.
    const double aenderung = Feld<double>(nachher.constData(), d.aenderung);
    BW_PRUEFEN(aenderung > frueher && aenderung < spaeter, was + u": "_s + Zahl(aenderung));
    QByteArray soll = kopie;
    Feld_setzen(soll, d.aenderung, aenderung);
    if (erzeugung == 0) Feld_setzen(soll, d.erzeugung, aenderung);
    Feld_setzen(soll, d.satznummer, static_cast<quint16>(ziel));
    if (neu) {
        const qint32 key = Feld<qint32>(nachher.constData(), d.schluessel);
        BW_PRUEFEN(key != 0, was);
        for (qint64 r = 0; r < alt.anzahl(); ++r)
            BW_PRUEFEN(alt.schluessel(r, d.schluessel) != key,
                       was + u": key "_s + QString::number(key) + u" held by "_s + Satztext(r));
        Feld_setzen(soll, d.schluessel, key);
    }
    BW_PRUEFEN(nachher == soll, was);

    // The header record of a file that was empty carries the time it was written.
    BW_PRUEFEN(!kopf_neu || (datei.size() >= d.satzgroesse && Kopfsatz_gueltig(art, datei.constData())), was);
    QByteArray datei_soll = kopf_neu ? datei.left(d.satzgroesse) : alt.bytes;
    if (anhaengen)
        datei_soll.append(nachher);
    else
        datei_soll.replace(ziel * d.satzgroesse, d.satzgroesse, nachher);
    BW_PRUEFEN(
        anhaengen || datei.size() == alt.bytes.size(),
        was + u": size "_s + QString::number(alt.bytes.size()) + u" -> "_s + QString::number(datei.size()));
    BW_PRUEFEN(datei == datei_soll, was);
    return datei;
}

// `grenze` (or -1): the size no file may grow beyond while the new record is appended.
void Schreiben_pruefen(Speicher& s, int art, const QString& host, qint64 grenze) {
    const Feldlage& d = Lage(art);
    QByteArray datei = Lesen(host);
    const qint64 n = std::min(qint64(datei.size() / d.satzgroesse), Einzeln_hoechstens);
    // Each record as it was read, whatever number it carries: back to where it came from.
    for (qint64 k = 0; k < n; ++k) {
        BW_PRUEFEN(s.Satz_lesen(art, int(k)), Satztext(k));
        datei = Speichern_pruefen(s, art, host, datei, k);
    }
    // A copy that was never read, carrying the number of record k: to that number.
    for (qint64 k = 1; k < n; ++k) {
        BW_PRUEFEN(s.Satz_lesen(art, int(k)), Satztext(k));
        QByteArray satz = Arbeitskopie(s, art);
        s.Arbeitskopie_leeren(art);
        Feld_setzen(satz, d.satznummer, static_cast<quint16>(k));
        if (Feld<double>(satz.constData(), d.erzeugung) == 0) Feld_setzen(satz, d.erzeugung, 1.0);
        Arbeitskopie_setzen(s, art, satz);
        datei = Speichern_pruefen(s, art, host, datei);
    }
    // A new record, on a full disk when the input asks for one; then once more without.
    s.Arbeitskopie_leeren(art);
    if (grenze >= 0) {
        datei = Speichern_pruefen(s, art, host, datei, -1, datei.size() + grenze);
        s.Arbeitskopie_leeren(art);
    }
    Speichern_pruefen(s, art, host, datei);
}

// ------------------------------------------------------------------ settings

void Vorgaben_pruefen(Speicher& s, const QString& host) {
    const Bild datei = Bild_von(Art_System, host);
    auto& berichte = s.system().Seriendat.Datei.D;
    berichte[10].setzen(u"Eigene Liste 11"_s);
    berichte[11].setzen(u"Eigene Liste 12"_s);
    const QByteArray vorher = Arbeitskopie(s, Art_System);

    const bool ok = s.Vorgaben_laden();
    BW_PRUEFEN(ok == (datei.anzahl() >= 1), QString::number(datei.bytes.size()));
    // The first record is loaded whole but for the program's own 11th and 12th report names.
    QByteArray soll = ok ? datei.satz_bytes(0) : vorher;
    const qint64 ab = offsetof(System_File_Rec_Typ, Seriendat.Datei.D[10]);
    const qint64 laenge = 2 * sizeof(berichte[0]);
    soll.replace(ab, laenge, vorher.mid(ab, laenge));
    BW_PRUEFEN(Arbeitskopie(s, Art_System) == soll, QString::number(datei.bytes.size()));
    Keine_Meldung("loading the settings");

    // The loaded file set may name any place; the files stay on the temporary drive.
    Dateisatz_setzen(s);
    // On a full disk the old file stays as it was, and nothing is left beside it.
    {
        const QByteArray alt = Lesen(host);
        const bool gespeichert = Mit_Groessengrenze(datei.bytes.size() % Satzgroesse_System,
                                                    [&] { return s.Vorgaben_speichern(); });
        BW_PRUEFEN(!gespeichert && Lesen(host) == alt && s.Fehlertext() == Systemfehler_Text(EFBIG),
                   Zeigen(s.Fehlertext()));
        const QStringList dateien = QDir(Host_Pfad(System_Verzeichnis)).entryList(QDir::Files | QDir::Hidden);
        BW_PRUEFEN(dateien == QStringList{u"BSysFile.bwkS7"_s}, dateien.join(u'|'));
    }
    BW_PRUEFEN(s.Vorgaben_speichern(), s.Fehlertext());
    // Rewritten as the working copy alone, with no temporary file left beside it.
    BW_PRUEFEN(Lesen(host) == Arbeitskopie(s, Art_System), QString::number(Lesen(host).size()));
    const QStringList dateien = QDir(Host_Pfad(System_Verzeichnis)).entryList(QDir::Files | QDir::Hidden);
    BW_PRUEFEN(dateien == QStringList{u"BSysFile.bwkS7"_s}, dateien.join(u'|'));
}

}  // namespace
}  // namespace bw

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace bw;
    umgebung = &fuzz::Laufwerk_einrichten();
    QDir().mkpath(Host_Pfad(Daten_Verzeichnis));
    QDir().mkpath(Host_Pfad(System_Verzeichnis));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    using namespace bw;
    const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    umgebung->neu_beginnen();

    Speicher s;
    Dateisatz_setzen(s);
    const QString fewo = Host_Pfad(s.Datei_Pfad(Art_Fewo));
    const QString gast = Host_Pfad(s.Datei_Pfad(Art_Gast));
    const QString system = Host_Pfad(s.Datei_Pfad(Art_System));
    for (const QString& host : {fewo, gast, system}) fuzz::Datei_schreiben(host, bytes);

    Fewo_Liste_pruefen(s, Bild_von(Art_Fewo, fewo));
    Gast_Liste_pruefen(s, Bild_von(Art_Gast, gast));
    Keine_Meldung("building the lists");
    for (int art : {int(Art_Fewo), int(Art_Gast), int(Art_System)}) {
        const QString& host = art == Art_Fewo ? fewo : art == Art_Gast ? gast : system;
        Lesen_pruefen(s, art, Bild_von(art, host));
    }
    Keine_Meldung("reading records");
    Vorgaben_pruefen(s, system);

    // Half the inputs fill the disk a few bytes after the end of each file.
    const int wahl = fuzz::Vollwahl(daten, groesse);
    const qint64 grenze = wahl >= 0 ? wahl * 97 : -1;
    Schreiben_pruefen(s, Art_Fewo, fewo, grenze);
    Schreiben_pruefen(s, Art_Gast, gast, grenze);
    // The lists of the files as written.
    umgebung->meldungen.leeren();
    Fewo_Liste_pruefen(s, Bild_von(Art_Fewo, fewo));
    Gast_Liste_pruefen(s, Bild_von(Art_Gast, gast));
    Keine_Meldung("building the lists again");
    return 0;
}
