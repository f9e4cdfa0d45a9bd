#include "storage/record_file.h"

#include <algorithm>

#include <unistd.h>

#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "storage/dateiarten.h"

namespace bw {

namespace {

// A file beside the data file for the bytes behind its last whole record: "<name>.rest",
// then "<name>.2.rest" and so on.
QString Rest_Pfad(const QString& pfad, int nummer) {
    return nummer <= 1 ? pfad + QStringLiteral(".rest") : pfad + QStringLiteral(".%1.rest").arg(nummer);
}

// About one megabyte per read when a file is read through.

}  // namespace

RecordFile::RecordFile(const QString& pfad, int satzgroesse)
    : pfad_(pfad), host_(Host_Pfad(pfad)), groesse_(satzgroesse) {}

RecordFile::~RecordFile() { schliessen(); }

bool RecordFile::fehlschlag(const QString& grund) {
    fehler_ = grund;
    return false;
}

bool RecordFile::vorhanden() const { return Datei_existiert(host_); }

bool RecordFile::oeffnen() {
    if (datei_.isOpen()) return true;
    fehler_.clear();
    if (!vorhanden()) return fehlschlag(QStringLiteral("Die Datei wurde nicht gefunden."));
    // Records are read and written whole or in blocks; the device's own buffer would only
    // read ahead. A file that may only be read can still be read. Only a regular file is
    // opened: a pipe in its place would hang the program.
    QString grund;
    if (!Regulaere_Datei(host_, &grund)) return fehlschlag(grund);
    if (!Regulaer_oeffnen(datei_, host_, QIODevice::ReadWrite | QIODevice::Unbuffered, grund) &&
        !Regulaer_oeffnen(datei_, host_, QIODevice::ReadOnly | QIODevice::Unbuffered, grund))
        return fehlschlag(grund);
    // Other programs (and Datei_offen) see from the lock that the file is in use; a file that
    // another program holds is not touched.
    if (!Exklusiv_sperren(datei_)) {
        datei_.close();
        return fehlschlag(QStringLiteral("Die Datei wird von einem anderen Programm benutzt."));
    }
    return true;
}

bool RecordFile::schliessen() {
    if (!datei_.isOpen()) return true;
    const bool ok = datei_.flush();
    datei_.close();
    return ok;
}

qint64 RecordFile::anzahl() const {
    if (!datei_.isOpen() || groesse_ <= 0) return 0;
    const qint64 bytes = datei_.size();
    return bytes < 0 ? 0 : bytes / groesse_;
}

bool RecordFile::rest_vorhanden() const { return rest_bytes() > 0; }

qint64 RecordFile::rest_bytes() const {
    if (!datei_.isOpen() || groesse_ <= 0) return 0;
    const qint64 bytes = datei_.size();
    return bytes < 0 ? 0 : bytes % groesse_;
}

bool RecordFile::rest_beiseitelegen() {
    const qint64 behalten = anzahl() * groesse_;
    const qint64 rest = rest_bytes();
    QByteArray bytes(static_cast<qsizetype>(rest), Qt::Uninitialized);
    if (!datei_.seek(behalten) || datei_.read(bytes.data(), rest) != rest)
        return fehlschlag(datei_.errorString());
    // An older rest file stays as it is; the new one takes the next free name.
    int nummer = 1;
    while (Datei_existiert(Host_Pfad(Rest_Pfad(pfad_, nummer)))) ++nummer;
    QFile ablage(Host_Pfad(Rest_Pfad(pfad_, nummer)));
    if (!ablage.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return fehlschlag(ablage.errorString());
    QString grund;
    if (!Bytes_schreiben(ablage.handle(), 0, bytes.constData(), rest, grund)) {
        // The bytes stay where they were; no half copy is left beside them.
        ablage.close();
        ablage.remove();
        return fehlschlag(grund);
    }
    ablage.close();
    if (!datei_.resize(behalten)) return fehlschlag(datei_.errorString());
    Info_Meldung(QStringLiteral("Die unvollständigen Bytes am Dateiende wurden beiseitegelegt:"),
                 Pfad_fuer_Meldung(Rest_Pfad(pfad_, nummer)));
    return true;
}

bool RecordFile::lesen(qint64 n, char* ziel) {
    if (!datei_.isOpen() || groesse_ <= 0 || n < 0) return false;
    // Whether record n exists shows in the read itself: asking the file for its size costs a
    // lookup of its path on every record, which a walk through the file pays ten thousand times.
    // A partial record at the end reads short and does not count.
    if (!datei_.seek(n * groesse_)) return false;
    const qint64 gelesen = datei_.read(ziel, groesse_);
    if (gelesen < 0) return fehlschlag(datei_.errorString());
    return gelesen == groesse_;
}

bool RecordFile::anhaengen_erlaubt() {
    if (rest_vorhanden()) {
        // Without the user's Yes the file stays as it is and nothing is appended.
        const bool beiseite = Ja_Nein_Frage(
            Pfad_fuer_Meldung(pfad_),
            QStringLiteral("Die Datei endet mit einem unvollständigen Datensatz (%1 Bytes)!")
                .arg(rest_bytes()),
            QStringLiteral("Sollen diese Bytes in eine Datei daneben (Endung \".rest\") verschoben werden, "
                           "damit der neue Datensatz angehängt werden kann?"));
        if (!beiseite)
            return fehlschlag(QStringLiteral("Die Datei endet mit einem unvollständigen Datensatz."));
        if (!datei_.isWritable()) return fehlschlag(QStringLiteral("Die Datei darf nur gelesen werden."));
        if (!rest_beiseitelegen()) return false;
    }
    if (anzahl() >= Hoechste_Satzanzahl)
        return fehlschlag(QStringLiteral("Die Datei enthält bereits die größte Anzahl an Datensätzen."));
    return true;
}

bool RecordFile::schreiben(qint64 n, const char* satz) {
    const qint64 vorhanden = anzahl();
    if (n < 0 || n > vorhanden)
        return fehlschlag(QStringLiteral("Die Satznummer liegt hinter dem Dateiende."));
    if (n == vorhanden && !anhaengen_erlaubt()) return false;
    if (!datei_.isWritable()) return fehlschlag(QStringLiteral("Die Datei darf nur gelesen werden."));
    const qint64 groesse_vorher = datei_.size();
    const qint64 position = n * groesse_;
    // The record it replaces, so that a failed write can be undone.
    QByteArray alt;
    if (position + groesse_ <= groesse_vorher) {
        alt.resize(groesse_);
        if (!datei_.seek(position) || datei_.read(alt.data(), groesse_) != groesse_)
            return fehlschlag(datei_.errorString());
    }
    QString grund;
    if (Bytes_schreiben(datei_.handle(), position, satz, groesse_, grund)) return true;
    // Nothing of the failed attempt stays: an append is cut off, an old record written back.
    QString rueckgabe;
    const bool zurueck =
        alt.isEmpty() ? ::ftruncate(datei_.handle(), static_cast<off_t>(groesse_vorher)) == 0
                      : Bytes_schreiben(datei_.handle(), position, alt.constData(), groesse_, rueckgabe);
    if (!zurueck) {
        const qint64 jetzt = datei_.size();
        grund +=
            QStringLiteral("\r\n") +
            (alt.isEmpty()
                 ? QStringLiteral("Die Datei ist jetzt %1 Bytes lang: hinter dem letzten ganzen Datensatz "
                                  "stehen %2 Bytes des nicht gespeicherten Satzes.")
                       .arg(jetzt)
                       .arg(jetzt - groesse_vorher)
                 : QStringLiteral("Der Datensatz %1 ist dabei unvollständig überschrieben worden.").arg(n));
    }
    return fehlschlag(grund);
}

bool RecordFile::kopfsatz_schreiben(const QByteArray& kopfsatz) {
    if (!datei_.isOpen()) return fehlschlag(QStringLiteral("Die Datei ist nicht geöffnet."));
    if (datei_.size() != 0) return fehlschlag(QStringLiteral("Die Datei ist nicht leer."));
    if (!datei_.isWritable()) return fehlschlag(QStringLiteral("Die Datei darf nur gelesen werden."));
    QString grund;
    if (Bytes_schreiben(datei_.handle(), 0, kopfsatz.constData(), kopfsatz.size(), grund)) return true;
    static_cast<void>(::ftruncate(datei_.handle(), 0));
    return fehlschlag(grund);
}

bool RecordFile::block_lesen(char* ziel, qint64 bytes) {
    if (datei_.read(ziel, bytes) != bytes) return fehlschlag(datei_.errorString());
    return true;
}

bool RecordFile::durchlaufen(qint64 anzahl, const std::function<void(qint64, const char*)>& satz) {
    if (anzahl <= 0) return true;
    const qint64 je_block = std::max<qint64>(1, Blockgroesse / groesse_);
    QByteArray puffer(static_cast<qsizetype>(std::min(je_block, anzahl) * groesse_), Qt::Uninitialized);
    if (!datei_.seek(0)) return fehlschlag(datei_.errorString());
    for (qint64 n = 0; n < anzahl;) {
        const qint64 saetze = std::min(je_block, anzahl - n);
        const qint64 bytes = saetze * groesse_;
        if (!block_lesen(puffer.data(), bytes)) return false;
        for (qint64 i = 0; i < saetze; ++i) satz(n + i, puffer.constData() + i * groesse_);
        n += saetze;
    }
    return true;
}

namespace {

// The path without its extension (a dot after the last separator).
QString Ohne_Endung(const QString& pfad) {
    qsizetype punkt = pfad.lastIndexOf(QLatin1Char('.'));
    const qsizetype trenner =
        std::max(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/')));
    if (punkt <= trenner) punkt = pfad.size();
    return pfad.left(punkt);
}

}  // namespace

QString RecordFile::Sicherungspfad(const QString& pfad) {
    return Ohne_Endung(pfad) + QStringLiteral(".BwkBAK");
}

bool RecordFile::als_Sicherung_kopieren(const QString& pfad, QString& sicherung) {
    sicherung = Sicherungspfad(pfad);
    for (int nummer = 2; Datei_existiert(Host_Pfad(sicherung)); ++nummer)
        sicherung = Ohne_Endung(pfad) + QStringLiteral("_%1.BwkBAK").arg(nummer);
    return QFile::copy(Host_Pfad(pfad), Host_Pfad(sicherung));
}

bool RecordFile::erstellen(const QString& pfad, const QByteArray& kopfsatz, QString* grund) {
    QString fehler;
    const auto gelungen = [&]() -> bool {
        const QString host = Host_Pfad(pfad);
        if (!Verzeichnis_sicherstellen(pfad)) {
            fehler = QStringLiteral("Das Verzeichnis konnte nicht angelegt werden.");
            return false;
        }
        QString sicherung_host;
        if (Datei_existiert(host)) {
            // The old file becomes the backup.
            const QString sicherung = Sicherungspfad(pfad);
            sicherung_host = Host_Pfad(sicherung);
            if (Datei_existiert(sicherung_host) &&
                Ja_Nein_Frage(Pfad_fuer_Meldung(sicherung),
                              QStringLiteral("Die Datei existiert!\r\nLöschen??")))
                Datei_loeschen(sicherung_host);
            if (!Datei_umbenennen(host, sicherung_host)) {
                fehler =
                    QStringLiteral("Die bisherige Datei konnte nicht in die Sicherung umbenannt werden.");
                return false;
            }
        }
        QFile datei(host);
        bool geschrieben = false;
        if (!datei.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            fehler = datei.errorString();
        } else {
            geschrieben = Bytes_schreiben(datei.handle(), 0, kopfsatz.constData(), kopfsatz.size(), fehler);
            datei.close();
            // No half header stays; the old file comes back from its backup.
            if (!geschrieben) datei.remove();
        }
        if (!geschrieben && !sicherung_host.isEmpty()) Datei_umbenennen(sicherung_host, host);
        return geschrieben;
    }();
    if (gelungen)
        Info_Meldung(QStringLiteral("Die Datei wurde erstellt!"), Pfad_fuer_Meldung(pfad));
    else
        Warn_Meldung(QStringLiteral("Die Datei konnte nicht erstellt!"),
                     Pfad_fuer_Meldung(pfad) + QStringLiteral("\r\n"),
                     QStringLiteral("Prüfen Sie Laufwerkname, Berechtigung usw."));
    if (grund) *grund = fehler;
    return gelungen;
}

}  // namespace bw
