/*
 * Textdatei holds either a QFile or a QSaveFile in datei_. Each opening first calls zumachen, so
 * an object holds one file at a time. Plain openings go through oeffnen_mit. ersetzen writes into
 * a QSaveFile that is committed only in schliessen and dropped by zumachen. All writes pass
 * through Bytes_schreiben, which for append openings counts the whole lines and partial-line bytes
 * written since anfang_. That lets Anhang_zuruecknehmen cut the file back and describe what is
 * left when cutting fails.
 */
#include "text/textdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "records/kurztext.h"

namespace bw {

namespace {

QString Ohne_Backslash(const QString& verzeichnis) {
    QString v = verzeichnis;
    // Only one trailing backslash is removed.
    if (v.endsWith(QLatin1Char('\\'))) v.chop(1);
    return v;
}

// What an append left behind after it could not be taken back.
QString Rest_Text(qint64 zeilen, qint64 rest) {
    // For example, zeilen 2 and rest 5 give "Am Ende der Datei stehen jetzt 2 vollständige neue
    // Zeilen und der Anfang einer Zeile (5 Bytes)."; with zeilen 0 only the partial line is named.
    const QString neue = zeilen == 1 ? QStringLiteral("1 vollständige neue Zeile")
                                     : QString::number(zeilen) + QStringLiteral(" vollständige neue Zeilen");
    const QString anfang =
        QStringLiteral("der Anfang einer Zeile (") + QString::number(rest) + QStringLiteral(" Bytes)");
    if (zeilen == 0) return QStringLiteral("Am Ende der Datei steht jetzt ") + anfang + QLatin1Char('.');
    QString text = QStringLiteral("Am Ende der Datei ") +
                   (zeilen == 1 ? QStringLiteral("steht") : QStringLiteral("stehen")) +
                   QStringLiteral(" jetzt ") + neue;
    if (rest > 0) text += QStringLiteral(" und ") + anfang;
    return text + QLatin1Char('.');
}

}  // namespace

Textdatei::~Textdatei() { zumachen(); }

void Textdatei::zumachen() {
    if (ersatz_)
        datei_.reset();  // the temporary file goes, the old file stays
    else
        schliessen();
    // Drops the closed QFile too, so offen() is false afterwards; fehler_ is cleared here and set
    // again by a later failing call.
    datei_.reset();
    ersatz_ = false;
    fehler_.clear();
    anfang_ = -1;
    zeilen_ = 0;
    rest_ = 0;
}

QString Textdatei::Pfad(const QString& verzeichnis, const QString& name) {
    const QString v = Ohne_Backslash(verzeichnis);
    // The directory is created only when missing; the returned path keeps the backslash form, and
    // an empty directory gives "\" before the name.
    if (!v.isEmpty() && !Verzeichnis_existiert(Host_Pfad(v)))
        Verzeichnis_sicherstellen(v + QLatin1Char('\\'));
    return v + QLatin1Char('\\') + name;
}

qint64 Textdatei::Dateigroesse(const QString& verzeichnis, const QString& name) {
    const QString host = Host_Pfad(Ohne_Backslash(verzeichnis) + QLatin1Char('\\') + name);
    // -1 distinguishes a missing file from an empty one of size 0.
    if (!Datei_existiert(host)) return -1;
    return QFile(host).size();
}

bool Textdatei::oeffnen_mit(const QString& host_pfad, int modus) {
    zumachen();
    host_ = host_pfad;
    // Written bytes go straight to the file, so that a write that fails says why at once.
    if (modus & QIODevice::WriteOnly) modus |= QIODevice::Unbuffered;
    auto datei = std::make_unique<QFile>();
    if (!Regulaer_oeffnen(*datei, host_pfad, modus, fehler_)) return false;
    // The size at opening is the point Anhang_zuruecknehmen cuts back to; every opening resets it
    // through zumachen.
    if (modus & QIODevice::Append) anfang_ = datei->size();
    datei_ = std::move(datei);
    return true;
}

bool Textdatei::oeffnen(const QString& verzeichnis, const QString& name) {
    return oeffnen_mit(Host_Pfad(Pfad(verzeichnis, name)), QIODevice::ReadWrite);
}

bool Textdatei::neu(const QString& verzeichnis, const QString& name) {
    return oeffnen_mit(Host_Pfad(Pfad(verzeichnis, name)), QIODevice::ReadWrite | QIODevice::Truncate);
}

bool Textdatei::ersetzen(const QString& verzeichnis, const QString& name) {
    // The path is computed before zumachen because Pfad may create the directory.
    const QString host = Host_Pfad(Pfad(verzeichnis, name));
    zumachen();
    host_ = host;
    // Whatever is not a regular file stays untouched.
    const QFileInfo info(host);
    // isSymLink also catches a dangling link, for which exists() is false.
    if ((info.exists() || info.isSymLink()) && !Regulaere_Datei(host, &fehler_)) return false;
    auto datei = std::make_unique<QSaveFile>(host);
    if (!datei->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fehler_ = datei->errorString();
        return false;
    }
    datei_ = std::move(datei);
    ersatz_ = true;
    return true;
}

bool Textdatei::anhaengen_oeffnen(const QString& verzeichnis, const QString& name) {
    return oeffnen_mit(Host_Pfad(Pfad(verzeichnis, name)), QIODevice::ReadWrite | QIODevice::Append);
}

bool Textdatei::lesen_oeffnen(const QString& host_pfad) {
    return oeffnen_mit(host_pfad, QIODevice::ReadOnly);
}

// Bytes before zeilen_ab, i.e. the CR LF that repairs a torn line, are written but not counted.
// For example, "\r\nabc\r\n" with zeilen_ab 2 adds one line and sets rest_ to 0; if only "\r\nab"
// gets written, rest_ grows by 2.
bool Textdatei::Bytes_schreiben(const QByteArray& bytes, qsizetype zeilen_ab) {
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        // A short write is followed by one that fails with the reason (a full disk, a size limit).
        const qint64 n = datei_->write(bytes.constData() + geschrieben, bytes.size() - geschrieben);
        if (n <= 0) {
            fehler_ = datei_->errorString();
            break;
        }
        geschrieben += n;
    }
    // Bytes after the last newline replace rest_; without a newline they extend the partial line
    // already counted.
    if (geschrieben > zeilen_ab) {
        const QByteArrayView neu(bytes.constData() + zeilen_ab, geschrieben - zeilen_ab);
        const qsizetype ende = neu.lastIndexOf('\n');
        if (ende >= 0) {
            zeilen_ += neu.count('\n');
            rest_ = neu.size() - ende - 1;
        } else {
            rest_ += neu.size();
        }
    }
    return geschrieben == bytes.size();
}

bool Textdatei::Zeile_schreiben(const QString& zeile) {
    if (!offen()) return false;
    return Bytes_schreiben(Windows1252_kodieren(zeile) + QByteArrayLiteral("\r\n"));
}

bool Textdatei::Zeilen_schreiben(const QStringList& zeilen) {
    if (!offen()) return false;
    QByteArray bytes;
    for (const QString& zeile : zeilen) bytes += Windows1252_kodieren(zeile) + QByteArrayLiteral("\r\n");
    return Bytes_schreiben(bytes);
}

bool Textdatei::Endet_mit_Zeilenende() const {
    char letztes = 0;
    // A file that cannot be read back is taken as it is.
    return anfang_ <= 0 || ::pread(int(datei_->handle()), &letztes, 1, anfang_ - 1) != 1 || letztes == '\n';
}

bool Textdatei::Zeile_anhaengen(const QString& zeile) {
    // Refused for ersetzen files because reopening calls zumachen, which would discard the
    // temporary file.
    if (!offen() || ersatz_) return false;
    if (!oeffnen_mit(host_, QIODevice::ReadWrite | QIODevice::Append)) return false;
    // The end of a torn line (a write cut short, a program ended during one) is closed first, so
    // that the new line is not glued onto it.
    QByteArray bytes;
    if (!Endet_mit_Zeilenende()) bytes = QByteArrayLiteral("\r\n");
    const qsizetype zeilen_ab = bytes.size();
    bytes += Windows1252_kodieren(zeile) + QByteArrayLiteral("\r\n");
    if (Bytes_schreiben(bytes, zeilen_ab)) return true;
    // Anhang_zuruecknehmen adds to, and does not overwrite, the reason left by the failed write.
    Anhang_zuruecknehmen();
    return false;
}

bool Textdatei::Anhang_zuruecknehmen() {
    if (!offen() || anfang_ < 0) return false;
    // Shrinks the file only when something beyond anfang_ was actually written.
    if (datei_->size() == anfang_ || datei_->resize(anfang_)) {
        zeilen_ = 0;
        rest_ = 0;
        return true;
    }
    const QString grund = datei_->errorString();
    if (!fehler_.isEmpty()) fehler_ += QStringLiteral("\r\r\n");
    fehler_ += QStringLiteral("Die Datei konnte nicht auf ihre vorige Größe von ") +
               QString::number(anfang_) + QStringLiteral(" Bytes gekürzt werden: ") + grund;
    if (zeilen_ > 0 || rest_ > 0) fehler_ += QStringLiteral("\r\r\n") + Rest_Text(zeilen_, rest_);
    return false;
}

bool Textdatei::Zeile_lesen(QString& zeile) {
    zeile.clear();
    if (!offen() || !datei_->isReadable() || datei_->atEnd()) return false;
    QByteArray bytes = datei_->readLine();
    // Both LF and CR LF endings are removed; a last line without an ending is still returned, and
    // an empty line returns true with an empty text.
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    zeile = Windows1252_dekodieren(bytes);
    return true;
}

bool Textdatei::schliessen() {
    if (!offen()) return false;
    // Resetting anfang_ makes a later Anhang_zuruecknehmen refuse.
    anfang_ = -1;
    if (ersatz_) {
        auto* ersatz = static_cast<QSaveFile*>(datei_.get());
        if (ersatz->commit()) return true;
        fehler_ = ersatz->errorString();
        return false;
    }
    const bool ok = datei_->flush();
    if (!ok) fehler_ = datei_->errorString();
    // Closed even when the flush failed; the flush's reason stays in fehler_.
    datei_->close();
    return ok;
}

}  // namespace bw
