/*
 * Reads the whole protocol file into one byte buffer, indexes its lines as offset and length
 * pairs, and parses a chosen line into one field list per section.
 * Lese_Datei_komplett_ins_Dynamisches_Array must run first: it fills daten_, zeilen_ and
 * Datei.MaxSaetze. After that, zeile decodes one 1-based slot on demand.
 * Akt_Datensatz_Zerlegen_in_DatenRecGl then splits that text at the section and field separators
 * into the record, whose lists are sized from Abschnitt_Feldnamen, which takes its names from the
 * shared line format.
 */
#include "protocol/protokoll_leser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "protocol/protokoll_format.h"
#include "records/kurztext.h"
#include "text/zahlen.h"

namespace bw {

namespace {

template <typename Satz>
QStringList Namen(const std::vector<protokoll::Feld<Satz>>& felder) {
    QStringList namen;
    for (const auto& f : felder) namen << f.name;
    return namen;
}

// Splits off the next section: the text before the first ESC ESC, or the whole rest.
QStringView Naechster_Abschnitt(QStringView& rest) {
    const qsizetype pos = rest.indexOf(protokoll::AbschnittSequenz());
    if (pos < 0) {
        const QStringView abschnitt = rest;
        rest = {};
        return abschnitt;
    }
    const QStringView abschnitt = rest.left(pos);
    rest = rest.mid(pos + 2);
    return abschnitt;
}

// The fields of a section: one leading TAB dropped, then split at every TAB; fields the
// section has no text for are empty, text beyond the last field is ignored.
void Felder_lesen(QStringView abschnitt, QStringList& felder) {
    // The list's size fixes the field count. With four fields and the text TAB X TAB TAB Y, the
    // leading TAB is dropped, giving X, an empty field, Y, and an empty fourth field.
    if (abschnitt.startsWith(protokoll::FeldTrenner())) abschnitt = abschnitt.mid(1);
    for (QString& feld : felder) {
        if (abschnitt.isEmpty()) {
            feld.clear();
            continue;
        }
        const qsizetype pos = abschnitt.indexOf(protokoll::FeldTrenner());
        if (pos < 0) {
            feld = abschnitt.toString();
            abschnitt = {};
        } else {
            feld = abschnitt.left(pos).toString();
            abschnitt = abschnitt.mid(pos + 1);
        }
    }
}

}  // namespace

const QStringList& Abschnitt_Feldnamen(Abschnitt abschnitt) {
    // Built once: index 0 is Kopf, 1 is Adresse, 2 to 7 are the six booking sections and 8 is the
    // booking number. The array is indexed by the enum's integer value.
    static const std::array<QStringList, Abschnittsanzahl> namen = [] {
        std::array<QStringList, Abschnittsanzahl> n;
        n[0] = protokoll::Kopf_Namen();
        n[1] = Namen(protokoll::Adressfelder());
        for (int t = 1; t <= protokoll::Buchungsabschnitte; ++t)
            n[1 + t] = Namen(protokoll::Buchungsfelder(t));
        n[8] = QStringList{QStringLiteral("BuchungsAnzNr")};
        return n;
    }();
    return namen[static_cast<int>(abschnitt)];
}

// Returns -1 when the section has no field of that name.
int Feldindex(Abschnitt abschnitt, const QString& name) {
    return static_cast<int>(Abschnitt_Feldnamen(abschnitt).indexOf(name));
}

GastDatenSatz_Rec_Typ::GastDatenSatz_Rec_Typ() {
    // Each section list holds exactly as many empty strings as the section has names; Felder_lesen
    // fills that many and ignores any surplus text.
    for (int i = 0; i < Abschnittsanzahl; ++i) {
        abschnitte[i] = QStringList();
        abschnitte[i].resize(Abschnitt_Feldnamen(static_cast<Abschnitt>(i)).size());
    }
}

QString GastDatenSatz_Rec_Typ::feld(Abschnitt abschnitt, int index) const {
    // value returns an empty string for any index outside the list, -1 included.
    return abschnitte[static_cast<int>(abschnitt)].value(index);
}

bool Akt_Datensatz_Zerlegen_in_DatenRecGl(QStringView zeile, GastDatenSatz_Rec_Typ& gast) {
    const QString start = protokoll::TextRecStartSequenz();
    // An empty line is accepted and clears every field. A non-empty line without the start
    // sequence returns false and leaves gast as it was. The rest of the line is cut to
    // Max_Zeilenlaenge characters before it is split.
    if (!zeile.isEmpty() && !zeile.startsWith(start)) return false;
    QStringView rest = zeile.mid(qMin(zeile.size(), start.size())).left(Max_Zeilenlaenge);
    for (QStringList& felder : gast.abschnitte) Felder_lesen(Naechster_Abschnitt(rest), felder);
    return true;
}

QString Hinweis_ProtokollDatei_nicht_vorhanden_Text(const QString& name, const QString& verzeichnis) {
    const QString umbruch = QStringLiteral("\r\r\n");
    return QStringLiteral(">>>   Protokolldatei Ladefehler   <<<") + umbruch +
           QStringLiteral("Protokolldatei:  ") + name + umbruch + QStringLiteral("Dateipfad:        ") +
           Pfad_fuer_Meldung(verzeichnis) + umbruch + QStringLiteral("konnte nicht gefunden werden!");
}

Protokoll_Leser::Protokoll_Leser() { zuruecksetzen(); }

void Protokoll_Leser::zuruecksetzen() {
    // The buffers keep their memory: the window reloads the file at every activation.
    daten_.resize(0);
    zeilen_.clear();
    // Returns to the default directory and file name, with no lines and no current slot.
    Datei = OrgaRecDatei_Type{protokoll::Dateiverzeichnis(), protokoll::Dateiname(), 0, 0};
    Gast = GastDatenSatz_Rec_Typ();
}

QString Protokoll_Leser::Dateipfad() const {
    QString pfad = Datei.Path;
    // A trailing backslash is dropped so that the joined path has exactly one separator.
    if (pfad.endsWith(QLatin1Char('\\'))) pfad.chop(1);
    return pfad + QLatin1Char('\\') + Datei.FName;
}

QString Protokoll_Leser::zeile(qint32 slot) const {
    // Slots are 1-based; outside 1..MaxSaetze the result is an empty string.
    if (slot < 1 || slot > Datei.MaxSaetze) return {};
    const auto [anfang, laenge] = zeilen_[static_cast<size_t>(slot - 1)];
    return Windows1252_dekodieren(daten_.constData() + anfang, laenge);
}

Protokoll_Leser::Ergebnis Protokoll_Leser::Lese_Datei_komplett_ins_Dynamisches_Array(
    bool hinweise, const Protokoll_Lesefortschritt& fortschritt) {
    daten_.resize(0);
    zeilen_.clear();
    Datei.MaxSaetze = 0;
    Datei.AktRec_Nr = 0;
    QString verzeichnis = Datei.Path;
    if (verzeichnis.endsWith(QLatin1Char('\\'))) verzeichnis.chop(1);
    // Creates the directory, if needed, before the existence check.
    QDir().mkpath(Host_Pfad(verzeichnis));

    const QString host = Host_Pfad(Dateipfad());
    const QFileInfo info(host);
    // A dangling link counts as present here, so it goes on to the open attempt.
    if (!info.exists() && !info.isSymLink()) {
        if (hinweise) {
            Meldungen_aktuell().zeigen(Meldungsart::Info,
                                       Hinweis_ProtokollDatei_nicht_vorhanden_Text(Datei.FName, verzeichnis));
        }
        return Ergebnis::Fehlt;
    }
    const auto unlesbar = [&](const QString& grund) {
        // Assigning an empty array releases the buffer, unlike resize(0).
        daten_ = QByteArray();
        if (hinweise)
            Warn_Meldung(QStringLiteral("Die Protokolldatei konnte nicht gelesen werden!"),
                         Pfad_fuer_Meldung(Dateipfad()), grund);
        return Ergebnis::Unlesbar;
    };
    if (info.isDir()) return unlesbar(QStringLiteral("Unter diesem Namen liegt ein Verzeichnis."));
    QFile datei;
    QString grund;
    if (!Regulaer_oeffnen(datei, host, QIODevice::ReadOnly, grund)) return unlesbar(grund);
    const qint64 groesse = datei.size();
    if (groesse > Max_Protokollgroesse) {
        if (hinweise) {
            Warn_Meldung(QStringLiteral("Die Protokolldatei ist zu groß und wird nicht gelesen!"),
                         Pfad_fuer_Meldung(Dateipfad()),
                         QStringLiteral("Größe: ") + Tausenderpunkte(groesse) +
                             QStringLiteral(" Bytes; gelesen werden Protokolldateien bis ") +
                             Tausenderpunkte(Max_Protokollgroesse) + QStringLiteral(" Bytes (") +
                             QString::number(Max_Protokollgroesse / (1024 * 1024)) + QStringLiteral(" MB)."));
        }
        return Ergebnis::Zu_gross;
    }
    const auto abgebrochen = [&] {
        daten_ = QByteArray();
        return Ergebnis::Abgebrochen;
    };
    // One raw read in blocks into a buffer of the file's size; lines end at LF, a CR before it
    // belongs to the line end.
    constexpr qint64 Block = qint64(1) << 20;
    // The callback gets the bytes read so far and the total. Returning false stops the read and
    // frees the buffer.
    if (fortschritt && !fortschritt(0, groesse)) return abgebrochen();
    daten_.resize(groesse);
    qint64 gelesen = 0;
    while (gelesen < groesse) {
        const qint64 n = datei.read(daten_.data() + gelesen, qMin(Block, groesse - gelesen));
        if (n < 0) return unlesbar(datei.errorString());
        if (n == 0) break;  // the file became shorter
        gelesen += n;
        if (fortschritt && !fortschritt(gelesen, groesse)) return abgebrochen();
    }
    // Shrinks the buffer to what was actually read, in case the file got shorter meanwhile.
    daten_.resize(gelesen);
    const char* const basis = daten_.constData();
    const char* anfang = basis;
    const char* const ende = basis + daten_.size();
    // Protocol lines have well over 64 bytes; the vector grows if they are shorter.
    zeilen_.reserve(static_cast<size_t>(daten_.size() / 64) + 1);
    // Each LF ends a line, and a CR right before it is cut off. Text after the last LF forms a
    // final line, while a final LF adds no empty line. For ab CR LF cd the entries are (0, 2) and
    // (4, 2).
    while (anfang < ende) {
        const char* lf = static_cast<const char*>(memchr(anfang, '\n', static_cast<size_t>(ende - anfang)));
        const char* textende = lf ? lf : ende;
        if (textende > anfang && textende[-1] == '\r') --textende;
        zeilen_.emplace_back(anfang - basis, textende - anfang);
        anfang = lf ? lf + 1 : ende;
    }
    // Capped so that the count fits in a qint32. AktRec_Nr stays 0 here.
    Datei.MaxSaetze = static_cast<qint32>(qMin<size_t>(zeilen_.size(), 0x7fffffff));
    return Ergebnis::Gelesen;
}

}  // namespace bw
