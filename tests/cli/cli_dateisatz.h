#pragma once

// A small, sound file set on the temporary drive for the command-line tests: settings,
// two apartments, three guests with bookings, the holiday and the printer file.

#include <QDate>
#include <QDirIterator>
#include <QMap>
#include <QTextStream>
#include <memory>

#include "app/standardvorgaben.h"
#include "cli/dateisatz_pruefung.h"
#include "cli/kommandozeile.h"
#include "platform/uhr.h"
#include "storage/dateiarten.h"
#include "storage/speicher_hilfen.h"

namespace bw::test {

// One run of the command line: exit code, standard output and error output.
struct Lauf {
    int ausgang;
    QString aus;
    QString fehler;
};

inline Lauf Ausfuehren(const QStringList& argumente) {
    QString aus;
    QString fehler;
    QTextStream aus_strom(&aus);
    QTextStream fehler_strom(&fehler);
    const int ausgang = Kommandozeile_ausfuehren(argumente, aus_strom, fehler_strom);
    return {ausgang, aus, fehler};
}

struct Buchung_Angabe {
    int slot;
    qint32 fewo;
    QDate anreise;
    QDate abreise;
    quint8 status = 1;
    quint8 erwachsene = 2;
    quint8 kinder = 0;
    double miete = 0;
};

inline QByteArray Gast_mit_Buchungen(quint16 recnr, qint32 key, const QString& name, const QString& vorname,
                                     const QList<Buchung_Angabe>& buchungen) {
    auto g = std::make_unique<KundenDaten_Typ>();
    g->RecNr_Akt = recnr;
    g->Gast__Key = key;
    g->Erzeugung = 46000;
    g->Adr.Name.setzen(name);
    g->Adr.Vorname.setzen(vorname);
    for (const Buchung_Angabe& b : buchungen) {
        Mietzeit_Typ& m = g->Mietzeiten[b.slot - 1];
        m.Fewo = b.fewo;
        m.Anreise = Tageszahl(b.anreise);
        m.ABreise = Tageszahl(b.abreise);
        m.BStatus = b.status;
        m.Anz_Erw = b.erwachsene;
        m.Anz_Kind = b.kinder;
        m.GesMiete = b.miete;
    }
    return Bytes(*g);
}

inline QByteArray Vorgabensatz() {
    auto s = std::make_unique<System_File_Rec_Typ>();
    Standardvorgaben_setzen(*s, 46000);
    s->Vers_Nr.setzen(Formattext_System());
    return Bytes(*s);
}

inline QByteArray Druckersatz() {
    auto d = std::make_unique<Drucker_Datei_Rec_Typ>();
    d->Gueltig = 1;
    return Bytes(*d);
}

// The guests of the set: 21 with two bookings of apartment 11, 22 with one of apartment 12.
inline QByteArray Gastdatei_Bytes() {
    return Gast_Kopf() +
           Gast_mit_Buchungen(1, 21, QStringLiteral("Meier; Sohn"), QStringLiteral("Anna"),
                              {{1, 11, QDate(2026, 6, 1), QDate(2026, 6, 8), 1, 2, 1, 700.5},
                               {2, 11, QDate(2026, 6, 10), QDate(2026, 6, 12), 0, 1, 0, 120}}) +
           Gast_mit_Buchungen(2, 22, QStringLiteral("Schulz"), QStringLiteral("Bernd \"Bert\""),
                              {{1, 12, QDate(2026, 6, 5), QDate(2026, 6, 9), 2, 3, 0, 1234.5}}) +
           Gastsatz(3, 23, QStringLiteral("Ohne Buchung"));
}

inline void Dateisatz_anlegen(const Testumgebung& t) {
    Datei_schreiben(t.host(System_Pfad()), Vorgabensatz());
    Datei_schreiben(t.host(Fewo_Pfad()),
                    Fewo_Kopf() + Fewosatz(1, 11, QStringLiteral("Haus Düne"), QStringLiteral("Möwe")) +
                        Fewosatz(2, 12, QStringLiteral("Haus Düne"), QStringLiteral("Kranich")));
    Datei_schreiben(t.host(Gast_Pfad()), Gastdatei_Bytes());
    Datei_schreiben(t.host(Ferien_Pfad()), Dateiart_Kopfsatz(Art_Ferien));
    Datei_schreiben(t.host(Drucker_Pfad()), Druckersatz());
    Datei_schreiben(t.host(Protokoll_Pfad()), QByteArrayLiteral("eine Zeile\r\n"));
}

// Every file below the drive root with its bytes (directories as empty entries), to show that
// a command wrote and created nothing.
inline QMap<QString, QByteArray> Laufwerksinhalt(const Testumgebung& t) {
    QMap<QString, QByteArray> inhalt;
    QDirIterator it(t.wurzel(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        inhalt.insert(pfad, it.fileInfo().isFile() ? Datei_lesen(pfad) : QByteArray());
    }
    return inhalt;
}

}  // namespace bw::test
