#include "text/textdatei.h"

#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "records/kurztext.h"

namespace bw {

namespace {

QString Ohne_Backslash(const QString& verzeichnis) {
    QString v = verzeichnis;
    if (v.endsWith(QLatin1Char('\\'))) v.chop(1);
    return v;
}

}  // namespace

Textdatei::~Textdatei() { schliessen(); }

QString Textdatei::Pfad(const QString& verzeichnis, const QString& name) {
    const QString v = Ohne_Backslash(verzeichnis);
    if (!v.isEmpty() && !Verzeichnis_existiert(Host_Pfad(v)))
        Verzeichnis_sicherstellen(v + QLatin1Char('\\'));
    return v + QLatin1Char('\\') + name;
}

qint64 Textdatei::Dateigroesse(const QString& verzeichnis, const QString& name) {
    const QString host = Host_Pfad(Ohne_Backslash(verzeichnis) + QLatin1Char('\\') + name);
    if (!Datei_existiert(host)) return -1;
    return QFile(host).size();
}

bool Textdatei::oeffnen_mit(const QString& host_pfad, QIODevice::OpenMode modus) {
    schliessen();
    datei_ = std::make_unique<QFile>(host_pfad);
    return datei_->open(modus);
}

bool Textdatei::oeffnen(const QString& verzeichnis, const QString& name) {
    return oeffnen_mit(Host_Pfad(Pfad(verzeichnis, name)), QIODevice::ReadWrite);
}

bool Textdatei::neu(const QString& verzeichnis, const QString& name) {
    return oeffnen_mit(Host_Pfad(Pfad(verzeichnis, name)), QIODevice::ReadWrite | QIODevice::Truncate);
}

bool Textdatei::anhaengen_oeffnen(const QString& verzeichnis, const QString& name) {
    return oeffnen_mit(Host_Pfad(Pfad(verzeichnis, name)), QIODevice::WriteOnly | QIODevice::Append);
}

bool Textdatei::lesen_oeffnen(const QString& host_pfad) {
    return oeffnen_mit(host_pfad, QIODevice::ReadOnly);
}

bool Textdatei::Zeile_schreiben(const QString& zeile) {
    if (!offen()) return false;
    const QByteArray bytes = Windows1252_kodieren(zeile) + QByteArrayLiteral("\r\n");
    return datei_->write(bytes) == bytes.size() && datei_->flush();
}

bool Textdatei::Zeilen_schreiben(const QStringList& zeilen) {
    if (!offen()) return false;
    QByteArray bytes;
    for (const QString& zeile : zeilen) bytes += Windows1252_kodieren(zeile) + QByteArrayLiteral("\r\n");
    return datei_->write(bytes) == bytes.size() && datei_->flush();
}

bool Textdatei::Zeile_anhaengen(const QString& zeile) {
    if (!offen()) return false;
    datei_->close();
    if (!datei_->open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    return Zeile_schreiben(zeile);
}

bool Textdatei::Zeile_lesen(QString& zeile) {
    zeile.clear();
    if (!offen() || !datei_->isReadable() || datei_->atEnd()) return false;
    QByteArray bytes = datei_->readLine();
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    zeile = Windows1252_dekodieren(bytes);
    return true;
}

bool Textdatei::schliessen() {
    if (!offen()) return false;
    const bool ok = datei_->flush();
    datei_->close();
    return ok;
}

}  // namespace bw
