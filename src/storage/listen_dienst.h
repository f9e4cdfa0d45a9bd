#pragma once

// Rebuilds the apartment and guest index lists and the occupancy list and announces each
// rebuild, so that every selection box and the calendar refill from one signal.

#include <QObject>
#include <QSet>
#include <QString>

namespace bw {

class Listen;
class Speicher;

class Listen_Dienst : public QObject {
    Q_OBJECT
public:
    explicit Listen_Dienst(Speicher& speicher, QObject* eltern = nullptr);

    Speicher& speicher() const { return speicher_; }
    const Listen& listen() const;

    // At every activation of the main window: both lists. A missing file is reported once per
    // run and path; afterwards its list keeps what it had.
    void Aktivierung();
    // After the file set changed: the guest list, then the apartment list, each reporting a
    // missing file, so that no entries of the old files remain.
    void Dateisatz_gewechselt();
    // After a record of the kind was saved.
    void Fewo_Liste_neu();
    void Gast_Liste_neu();

signals:
    // The lists were rebuilt.
    void geaendert();

private:
    // False when the file is missing and was reported before.
    bool Melden_und_aufbauen(int art);
    // A file cut short in its last record, or with more records than the lists can show, is
    // reported once per run and path.
    void Befund_melden(int art);

    Speicher& speicher_;
    QSet<QString> gemeldet_;
    QSet<QString> befund_gemeldet_;
};

}  // namespace bw
