#pragma once

// A text file in Windows-1252, one line per write with CR LF at its end. Each object is one
// open file, so several files can be open at once. Only regular files are opened: a FIFO, a
// device or a directory under the name is refused at once (the open never waits), with the
// reason in `fehler()`.

#include <QFileDevice>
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
    // A whole new file: the lines go into a temporary file beside it, which takes the place of
    // the old file only at `schliessen`. An object that ends without it leaves the old file (or
    // no file) as it was.
    bool ersetzen(const QString& verzeichnis, const QString& name);
    // Opens the file for writing at its end, creating it when it does not exist.
    bool anhaengen_oeffnen(const QString& verzeichnis, const QString& name);
    // Opens an existing file (host path) for reading only.
    bool lesen_oeffnen(const QString& host_pfad);
    bool offen() const { return datei_ && datei_->isOpen(); }

    // Writes the line at the current position.
    bool Zeile_schreiben(const QString& zeile);
    // Several lines in one write.
    bool Zeilen_schreiben(const QStringList& zeilen);
    // Reopens the file for appending and writes the line at its end, on a line of its own even
    // when the file ends in a torn line. A line that cannot be written whole is taken back.
    bool Zeile_anhaengen(const QString& zeile);
    // After a failed write to a file opened for appending: cuts the file back to its size at
    // the opening. When that fails too, `fehler()` also says what the file holds beyond it.
    bool Anhang_zuruecknehmen();
    // The next line without its line end; false at the end of the file.
    bool Zeile_lesen(QString& zeile);
    // Closes the file; a file opened with `ersetzen` replaces the old one here.
    bool schliessen();

    // Why the last operation failed, for the user: the system's reason of the failing call.
    QString fehler() const { return fehler_; }

private:
    // Closes (a replacement file is dropped) and forgets the state of the last file.
    void zumachen();
    bool oeffnen_mit(const QString& host_pfad, int modus);
    bool Bytes_schreiben(const QByteArray& bytes, qsizetype zeilen_ab = 0);
    bool Endet_mit_Zeilenende() const;

    std::unique_ptr<QFileDevice> datei_;
    bool ersatz_ = false;
    QString host_;
    QString fehler_;
    // Opened for appending: the size at the opening, and what landed since then in whole lines
    // and in bytes of a line not yet ended; -1 otherwise.
    qint64 anfang_ = -1;
    qint64 zeilen_ = 0;
    qint64 rest_ = 0;
};

}  // namespace bw
