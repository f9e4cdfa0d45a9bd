#pragma once

// A text file in Windows-1252, one line per write with CR LF at its end. Each object is one
// open file, so several files can be open at once.

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

namespace bw {

class Textdatei {
public:
    Textdatei() = default;
    ~Textdatei();
    Textdatei(const Textdatei&) = delete;
    Textdatei& operator=(const Textdatei&) = delete;

    // Directory (one trailing backslash dropped, created with all missing levels), "\", name.
    static QString Pfad(const QString& verzeichnis, const QString& name);
    // Bytes of the file, -1 when it does not exist.
    static qint64 Dateigroesse(const QString& verzeichnis, const QString& name);

    // Opens the existing file, or creates it empty.
    bool oeffnen(const QString& verzeichnis, const QString& name);
    // Creates the file empty, replacing an existing one.
    bool neu(const QString& verzeichnis, const QString& name);
    // Opens the file for writing at its end, creating it when it does not exist.
    bool anhaengen_oeffnen(const QString& verzeichnis, const QString& name);
    // Opens an existing file (host path) for reading only.
    bool lesen_oeffnen(const QString& host_pfad);
    bool offen() const { return datei_ && datei_->isOpen(); }

    // Writes the line at the current position.
    bool Zeile_schreiben(const QString& zeile);
    // Several lines in one write.
    bool Zeilen_schreiben(const QStringList& zeilen);
    // Reopens the file for appending and writes the line at its end.
    bool Zeile_anhaengen(const QString& zeile);
    // The next line without its line end; false at the end of the file.
    bool Zeile_lesen(QString& zeile);
    bool schliessen();

    // Why the last operation failed, for the user.
    QString fehler() const { return datei_ ? datei_->errorString() : QString(); }

private:
    bool oeffnen_mit(const QString& host_pfad, QIODevice::OpenMode modus);

    std::unique_ptr<QFile> datei_;
};

}  // namespace bw
