/*
 * Tests Gaeste_umsetzen, which converts an older-format guest file and appends its guests to a
 * guest file of the current layout. A fixed clock makes the generated guest keys predictable. The
 * test environment answers the yes/no questions from a prepared list and records every message.
 * With no answer left, the recorded default is No: the first append question then ends the run as
 * Abgebrochen. The tests cover a new target, appending after a Yes, refused sources and targets,
 * non-regular files, locks, a write failure part way, duplicates already in the target, and the
 * default target taken from the settings. Helpers build whole files of both layouts from whole
 * records, and Satz reads record n back.
 */
#include "conversion/umsetzung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <memory>
#include <set>

#include <sys/stat.h>

#include "platform/dateidienste.h"
#include "platform/laufwerk.h"
#include "records/gast260_satz.h"
#include "storage/datensperre.h"
#include "storage/speicher_hilfen.h"
#include "support/groessengrenze.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// The older layout's header record alone; Alte_Datei and the source cases start files with it.
QByteArray Alt_Kopf() {
    auto k = std::make_unique<KundenDaten_260_Typ>();
    Kopfsatz_bilden(*k);
    return Bytes(*k);
}

// A guest as the import writes it, with the import's own key and record number.
QByteArray Alt_Gast(quint16 recnr, const QString& name, qint32 fewo) {
    // The fixed key 4711 and the old creation and change dates are import values. The first test
    // checks that the run replaces them with clock keys and today's day number.
    auto g = std::make_unique<KundenDaten_260_Typ>();
    g->RecNr_Akt = recnr;
    g->Gast__Key = 4711;
    g->Erzeugung = 45000;
    g->Aenderung = 45000;
    g->Name.setzen(name);
    g->Vorname.setzen(u"Anna"_s);
    g->Fewo.ID_Nr = fewo;
    g->Anreise = 46190;
    g->ABreise = 46197;
    // 500 plus the record number makes each guest's rent, and so its bytes, differ.
    g->GesMiete = 500 + recnr;
    return Bytes(*g);
}

// Header followed by one guest per name. Guest i gets record number i+1 and apartment 100+i, e.g.
// three names give apartments 100, 101 and 102.
QByteArray Alte_Datei(const QStringList& namen) {
    QByteArray inhalt = Alt_Kopf();
    for (int i = 0; i < namen.size(); ++i) inhalt += Alt_Gast(quint16(i + 1), namen[i], 100 + i);
    return inhalt;
}

// Cuts record n out of a current-layout file. A short read is reported as a failure naming n; the
// bytes are then not copied.
std::unique_ptr<KundenDaten_Typ> Satz(const QByteArray& datei, int n) {
    auto g = std::make_unique<KundenDaten_Typ>();
    const QByteArray bytes = datei.mid(qsizetype(n) * Satzgroesse_Gast, Satzgroesse_Gast);
    EXPECT_EQ(bytes.size(), Satzgroesse_Gast) << n;
    if (bytes.size() == Satzgroesse_Gast)
        std::memcpy(static_cast<void*>(g.get()), bytes.constData(), bytes.size());
    return g;
}

// The import's default source, given in Windows form; host() maps it into the test environment.
QString Quelle() { return u"C:\\Belegwerk_Files\\Daten_Import\\BKundenFile.BwG2"_s; }
QString Nachricht(const QString& z1, const QString& z2, const QString& z3 = {}) {
    return Meldung_zusammensetzen(z1, z2, z3);
}

class Umsetzung : public ::testing::Test {
protected:
    // The conversion draws its keys and dates from `uhr`. The destructor unsets the clock before
    // `uhr`, a member, is destroyed.
    Umsetzung() { Uhr_setzen(&uhr); }
    ~Umsetzung() override { Uhr_setzen(nullptr); }

    QString host(const QString& pfad) const { return umgebung.host(pfad); }
    // The key the clock gives k milliseconds after `zeit`.
    qint32 Uhr_Key(int k) const { return Schluessel_aus_Zeit(Tageszahl(zeit.addMSecs(k))); }

    Testumgebung umgebung;
    // 10:30:00.000, where the key formula gives 0; the clock stands still.
    QDateTime zeit{QDate(2026, 6, 15), QTime(10, 30)};
    // Built from `zeit`, so `zeit` must stay declared before it.
    Feste_Uhr uhr{zeit};
};

TEST_F(Umsetzung, NeueZieldateiMitKopfsatzUndGaestenDahinter) {
    // One name with a non-ASCII letter checks that text survives the conversion of record layouts.
    const QByteArray quelle = Alte_Datei({u"Meier"_s, u"Özdemir"_s, u"Schulz"_s});
    Datei_schreiben(host(Quelle()), quelle);

    const Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
    EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Umgesetzt);
    EXPECT_EQ(e.gaeste, 3);
    EXPECT_EQ(e.uebernommen, 3);
    // The target did not exist: the run first reports that it created the file, then the count.
    // There is no append question, since the file holds no guests yet.
    EXPECT_EQ(umgebung.meldungen.texte(),
              QStringList({Nachricht(u"Die Datei wurde erstellt!"_s, Pfad_fuer_Meldung(Gast_Pfad())),
                           Nachricht(u"3 Gäste wurden in die Gastdatei übernommen:"_s,
                                     Pfad_fuer_Meldung(Gast_Pfad()))}));
    // The source is only read, never rewritten.
    EXPECT_EQ(Datei_lesen(host(Quelle())), quelle);

    const QByteArray ziel = Datei_lesen(host(Gast_Pfad()));
    ASSERT_EQ(ziel.size(), 4 * Satzgroesse_Gast);
    const auto kopf = Satz(ziel, 0);
    // The run writes the current header with its own key and version text as record 0.
    EXPECT_EQ(kopf->Gast__Key, 1234567);
    EXPECT_EQ(kopf->Adr.Vorname.text(), u"GastFile Vers. 5.3.01"_s);
    const QStringList namen = {u"Meier"_s, u"Özdemir"_s, u"Schulz"_s};
    std::set<qint32> keys;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const auto g = Satz(ziel, n);
        EXPECT_EQ(g->RecNr_Akt, n);
        EXPECT_EQ(g->Adr.Name.text(), namen[n - 1]);
        EXPECT_EQ(Buchung(*g, 1).Fewo, 100 + n - 1);
        EXPECT_EQ(g->Erzeugung, Tageszahl(zeit));
        EXPECT_EQ(g->Aenderung, Tageszahl(zeit));
        keys.insert(g->Gast__Key);
    }
    // 0 at 10:30:00.000 is left out; the others follow the clock.
    EXPECT_EQ(keys, (std::set<qint32>{Uhr_Key(1), Uhr_Key(2), Uhr_Key(3)}));
}

// The target already holds guests whose keys the clock gives in the next milliseconds.
TEST_F(Umsetzung, AnhaengenNurNachJa) {
    Datei_schreiben(host(Quelle()), Alte_Datei({u"Neu1"_s, u"Neu2"_s, u"Neu3"_s}));
    // The existing guests already hold the keys of milliseconds 1 and 3, which the clock gives
    // next.
    const QByteArray vorher =
        Gast_Kopf() + Gastsatz(1, Uhr_Key(1), u"Alt1"_s) + Gastsatz(2, Uhr_Key(3), u"Alt2"_s);
    Datei_schreiben(host(Gast_Pfad()), vorher);
    const QString frage = Nachricht(u"Sollen 3 Gäste an die Gastdatei angehängt werden?"_s,
                                    Pfad_fuer_Meldung(Gast_Pfad()), u"Sie enthält bereits 2 Gäste."_s);

    // No answers are prepared, so the append question gets the default No. The run stops without
    // writing, with the question as the only message.
    Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
    EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Abgebrochen);
    EXPECT_EQ(e.uebernommen, 0);
    EXPECT_EQ(umgebung.meldungen.texte(), QStringList{frage});
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad())), vorher);

    umgebung.meldungen.leeren();
    umgebung.meldungen.antworten = {true};
    e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
    EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Umgesetzt);
    EXPECT_EQ(e.uebernommen, 3);
    EXPECT_EQ(umgebung.meldungen.texte(),
              QStringList({frage, Nachricht(u"3 Gäste wurden in die Gastdatei übernommen:"_s,
                                            Pfad_fuer_Meldung(Gast_Pfad()))}));
    const QByteArray ziel = Datei_lesen(host(Gast_Pfad()));
    ASSERT_EQ(ziel.size(), 6 * Satzgroesse_Gast);
    EXPECT_EQ(ziel.left(vorher.size()), vorher);
    // Keys already in the target are skipped: ms 1 is taken, 2 is free, 3 is taken, 4 and 5 are
    // free, so the new guests get 2, 4 and 5.
    const qint32 erwartet[] = {Uhr_Key(2), Uhr_Key(4), Uhr_Key(5)};
    // Appended records continue the record numbers after header and two guests, at 3 to 5.
    for (int n = 3; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const auto g = Satz(ziel, n);
        EXPECT_EQ(g->RecNr_Akt, n);
        EXPECT_EQ(g->Gast__Key, erwartet[n - 3]);
    }

    // Belegwerk's storage reads the appended guests by their keys.
    Speicher s;
    Dateisatz_setzen(s);
    ASSERT_TRUE(s.Gast_Liste_aufbauen());
    // The main storage finds an appended guest by its new key, and an old guest by its own, in the
    // same file.
    ASSERT_TRUE(s.Satz_laden_per_Schluessel(Art_Gast, Uhr_Key(4)));
    EXPECT_EQ(s.gast().Adr.Name.text(), u"Neu2"_s);
    EXPECT_EQ(s.gast().RecNr_Akt, 4);
    EXPECT_EQ(Buchung(s.gast(), 1).Anreise, 46190);
    ASSERT_TRUE(s.Satz_laden_per_Schluessel(Art_Gast, Uhr_Key(3)));
    EXPECT_EQ(s.gast().Adr.Name.text(), u"Alt2"_s);
}

struct Quellfall {
    const char* name;
    // An empty function leaves the source missing.
    std::function<void(const QString& host)> anlegen;  // nothing: no file
    Umsetzung_Ergebnis::Stand stand;
    QString meldung;
};

// Sources that are refused or hold no guest: the user is told which file and why, no target
// file is created.
TEST_F(Umsetzung, QuelleAbgelehntOderOhneGaeste) {
    const QString abgelehnt = u"Die Quelldatei kann nicht umgesetzt werden!"_s;
    const QString keine = u"Sie ist keine Gastdatei des älteren Formats: "_s;
    // A zeroed record where the header belongs, followed by a valid guest: the file size fits,
    // only the header check can refuse it.
    const QByteArray ohne_kopf = QByteArray(Satzgroesse_Gast_260, '\0') + Alt_Gast(1, u"A"_s, 1);
    // The partial-record size is traced as 2 records of 14192 = 28384, plus "xyz" = 28387. "nur
    // Kopfsatz" is not refused but reported as Keine_Gaeste, with a message of its own.
    const Quellfall faelle[] = {
        {"fehlt",
         {},
         Umsetzung_Ergebnis::Stand::Abgelehnt,
         Nachricht(abgelehnt, Pfad_fuer_Meldung(Quelle()), u"Die Datei wurde nicht gefunden."_s)},
        {"leer", [](const QString& h) { Datei_schreiben(h, {}); }, Umsetzung_Ergebnis::Stand::Abgelehnt,
         Nachricht(abgelehnt, Pfad_fuer_Meldung(Quelle()), u"Die Datei ist leer."_s)},
        {"Teilsatz", [](const QString& h) { Datei_schreiben(h, Alte_Datei({u"A"_s}) + "xyz"); },
         Umsetzung_Ergebnis::Stand::Abgelehnt,
         Nachricht(abgelehnt, Pfad_fuer_Meldung(Quelle()),
                   keine + u"Ihre Größe (28387 Bytes) ist kein Vielfaches von 14192 Bytes."_s)},
        {"ohne Kopfsatz", [&](const QString& h) { Datei_schreiben(h, ohne_kopf); },
         Umsetzung_Ergebnis::Stand::Abgelehnt,
         Nachricht(abgelehnt, Pfad_fuer_Meldung(Quelle()),
                   keine + u"Ihr erster Datensatz ist nicht der Kopfsatz „GastFile ab Vers. 2.6.0“."_s)},
        {"nur Kopfsatz", [](const QString& h) { Datei_schreiben(h, Alt_Kopf()); },
         Umsetzung_Ergebnis::Stand::Keine_Gaeste,
         Nachricht(u"Die Quelldatei enthält keine Gäste; es wurde nichts übernommen."_s,
                   Pfad_fuer_Meldung(Quelle()))},
    };
    for (const Quellfall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Clears the previous case's source, so "fehlt" really finds no file.
        QFile::remove(host(Quelle()));
        if (f.anlegen) f.anlegen(host(Quelle()));
        umgebung.meldungen.leeren();
        const Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
        EXPECT_EQ(e.stand, f.stand);
        EXPECT_EQ(e.uebernommen, 0);
        EXPECT_EQ(umgebung.meldungen.texte(), QStringList{f.meldung});
        // Any refused or empty source leaves the target uncreated.
        EXPECT_FALSE(Datei_existiert(host(Gast_Pfad())));
    }
}

struct Zielfall {
    const char* name;
    std::function<void(const QString& host)> anlegen;
    QString grund;
};

// Targets that are not a guest file of the current layout, or cannot take the guests, are
// refused before anything is asked or written.
TEST_F(Umsetzung, ZielAbgelehnt) {
    Datei_schreiben(host(Quelle()), Alte_Datei({u"A"_s, u"B"_s}));
    const QString keine = u"Sie ist keine Gastdatei des aktuellen Formats: "_s;
    // The older header record at the start of a file of the current record size.
    const QByteArray alter_kopf = Alt_Kopf() + QByteArray(Satzgroesse_Gast - Satzgroesse_Gast_260, '\0');
    // Partial record: 20064 + 100 = 20164. The older file: 2 × 14192 = 28384, no multiple of
    // 20064. A guest record as first record is refused like an older header.
    const Zielfall faelle[] = {
        {"Teilsatz", [](const QString& h) { Datei_schreiben(h, Gast_Kopf() + QByteArray(100, 'x')); },
         keine + u"Ihre Größe (20164 Bytes) ist kein Vielfaches von 20064 Bytes."_s},
        {"älteres Format", [](const QString& h) { Datei_schreiben(h, Alte_Datei({u"A"_s})); },
         keine + u"Ihre Größe (28384 Bytes) ist kein Vielfaches von 20064 Bytes."_s},
        {"älterer Kopfsatz", [&](const QString& h) { Datei_schreiben(h, alter_kopf); },
         keine + u"Ihr erster Datensatz ist nicht der Kopfsatz „GastFile Vers. 5.3.01“."_s},
        {"Gast statt Kopfsatz", [](const QString& h) { Datei_schreiben(h, Gastsatz(0, 11, u"X"_s)); },
         keine + u"Ihr erster Datensatz ist nicht der Kopfsatz „GastFile Vers. 5.3.01“."_s},
        {"voll",
         [](const QString& h) {
             Datei_schreiben(h, Gast_Kopf());
             QFile f(h);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // 65534 records including the header, so the file can take one more record; the
             // source brings two.
             ASSERT_TRUE(f.resize(qint64(65534) * Satzgroesse_Gast));  // sparse
         },
         u"Sie enthält bereits 65534 Datensätze. Eine Gastdatei fasst höchstens 65535 Datensätze."_s},
    };
    for (const Zielfall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.anlegen(host(Gast_Pfad()));
        // The full case's file is over a gigabyte (65534 × 20064 bytes), so only smaller files are
        // read for the comparison. An empty `vorher` skips the check.
        const QByteArray vorher =
            QFile(host(Gast_Pfad())).size() < 1000000 ? Datei_lesen(host(Gast_Pfad())) : "";
        umgebung.meldungen.leeren();
        // A Yes is ready, so the refusal cannot stem from a No answer. The single recorded message
        // shows nothing was asked first.
        umgebung.meldungen.antworten = {true};
        const Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
        EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Abgelehnt);
        EXPECT_EQ(umgebung.meldungen.texte(),
                  QStringList{Nachricht(u"In die Zieldatei kann nicht umgesetzt werden!"_s,
                                        Pfad_fuer_Meldung(Gast_Pfad()), f.grund)});
        if (!vorher.isEmpty()) {
            EXPECT_EQ(Datei_lesen(host(Gast_Pfad())), vorher);
        }
        // Each case starts without a target file.
        QFile::remove(host(Gast_Pfad()));
    }

    // A guest file another program holds is not touched.
    const QByteArray vorher = Gast_Kopf() + Gastsatz(1, 11, u"Alt"_s);
    Datei_schreiben(host(Gast_Pfad()), vorher);
    // Here the guest file itself is held by another program, not the data directory's lock file.
    Programmsperre anderes_programm;
    ASSERT_TRUE(anderes_programm.sperren(host(Gast_Pfad())));
    umgebung.meldungen.leeren();
    umgebung.meldungen.antworten = {true};
    EXPECT_EQ(Gaeste_umsetzen(Quelle(), Gast_Pfad()).stand, Umsetzung_Ergebnis::Stand::Abgelehnt);
    EXPECT_EQ(umgebung.meldungen.texte(),
              QStringList{Nachricht(u"In die Zieldatei kann nicht umgesetzt werden!"_s,
                                    Pfad_fuer_Meldung(Gast_Pfad()),
                                    u"Die Datei wird von einem anderen Programm benutzt."_s)});
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad())), vorher);
}

struct Schreibfall {
    const char* name;
    QByteArray vorher;
    rlim_t grenze;
    qint64 uebernommen;
};

// The file system refuses a record part way (a full disk): the run stops there, the file is cut
// back to its last whole record, and the message gives the system's reason and how many guests
// are in the file and how many not; no success is reported.
TEST_F(Umsetzung, SchreibfehlerBeendetDenLaufMitZahlen) {
    // Four guests are converted in each case, so the counts are "n taken over, 4 − n not".
    Datei_schreiben(host(Quelle()), Alte_Datei({u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    const Schreibfall faelle[] = {
        // The third guest gets 1000 of its bytes.
        {"vorhandene Datei", Gast_Kopf() + Gastsatz(1, 11, u"Alt"_s), 4 * Satzgroesse_Gast + 1000, 2},
        // An empty file: already its header record is cut short.
        {"leere Datei", {}, 1000, 0},
    };
    for (const Schreibfall& f : faelle) {
        SCOPED_TRACE(f.name);
        Datei_schreiben(host(Gast_Pfad()), f.vorher);
        umgebung.meldungen.leeren();
        umgebung.meldungen.antworten = {true};
        Umsetzung_Ergebnis e;
        {
            // The inner block limits the size bound to the run, so reading the file afterwards is
            // not bounded.
            Groessengrenze grenze(f.grenze);
            e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
        }
        const QString zahlen =
            u"%1 Gäste wurden übernommen, %2 Gäste nicht."_s.arg(f.uebernommen).arg(4 - f.uebernommen);
        EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Schreibfehler);
        EXPECT_EQ(e.uebernommen, f.uebernommen);
        EXPECT_EQ(e.text, u"Abgebrochen: "_s + zahlen);
        const QStringList texte = umgebung.meldungen.texte();
        ASSERT_FALSE(texte.isEmpty());
        EXPECT_EQ(texte.last(),
                  Nachricht(u"Beim Schreiben der Gastdatei ist ein Fehler aufgetreten!"_s,
                            Pfad_fuer_Meldung(Gast_Pfad()) + u"\r\n"_s + Systemfehler_Text(EFBIG), zahlen))
            << texte.last().toStdString();
        const QByteArray ziel = Datei_lesen(host(Gast_Pfad()));
        // The cut-back file holds the old bytes unchanged, then whole records only.
        ASSERT_EQ(ziel.size(), f.vorher.size() + f.uebernommen * Satzgroesse_Gast);
        EXPECT_EQ(ziel.left(f.vorher.size()), f.vorher);
        if (f.uebernommen > 0) {
            EXPECT_EQ(Satz(ziel, 3)->Adr.Name.text(), u"B"_s);
        }
    }
}

// An existing empty guest file gets its header record first: the guests land at the places and
// with the bytes they get in a file the run creates, and nothing is asked.
TEST_F(Umsetzung, LeereZieldateiBekommtZuerstDenKopfsatz) {
    Datei_schreiben(host(Quelle()), Alte_Datei({u"A"_s, u"B"_s}));
    // The reference run into a missing file: header plus A and B.
    ASSERT_EQ(Gaeste_umsetzen(Quelle(), Gast_Pfad()).stand, Umsetzung_Ergebnis::Stand::Umgesetzt);
    const QByteArray neu = Datei_lesen(host(Gast_Pfad()));
    ASSERT_EQ(neu.size(), 3 * Satzgroesse_Gast);

    // An existing but empty target must come out byte for byte like the file that run created.
    Datei_schreiben(host(Gast_Pfad()), {});
    umgebung.meldungen.leeren();
    const Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
    EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Umgesetzt);
    EXPECT_EQ(e.uebernommen, 2);
    // Only the success message: no creation notice, since the file existed, and no append
    // question, since it held no guests.
    EXPECT_EQ(umgebung.meldungen.texte(),
              QStringList{Nachricht(u"2 Gäste wurden in die Gastdatei übernommen:"_s,
                                    Pfad_fuer_Meldung(Gast_Pfad()))});
    EXPECT_TRUE(Datei_lesen(host(Gast_Pfad())) == neu);
}

struct Dateifall {
    const char* name;
    // The path, in Windows form, that gets a FIFO or a directory in place of a regular file.
    QString pfad;  // the path that is not a regular file
    bool fifo;     // otherwise a directory
    QString meldung;
};

// A pipe or a directory in place of the source, the target or the lock file is reported with
// path and reason; nothing waits for a writer, nothing is created or written.
TEST_F(Umsetzung, NurGewoehnlicheDateien) {
    const QString quelle = u"Die Quelldatei kann nicht umgesetzt werden!"_s;
    const QString ziel = u"In die Zieldatei kann nicht umgesetzt werden!"_s;
    const QString pipe = u"Die Datei ist eine Pipe (FIFO), keine gewöhnliche Datei."_s;
    const QString verzeichnis = u"Der Pfad ist ein Verzeichnis, keine Datei."_s;
    const QString sperre = u"C:\\Belegwerk_Files\\Daten\\Belegwerk.lock"_s;
    const Dateifall faelle[] = {
        {"Quelle Pipe", Quelle(), true, Nachricht(quelle, Pfad_fuer_Meldung(Quelle()), pipe)},
        {"Quelle Verzeichnis", Quelle(), false, Nachricht(quelle, Pfad_fuer_Meldung(Quelle()), verzeichnis)},
        {"Ziel Pipe", Gast_Pfad(), true, Nachricht(ziel, Pfad_fuer_Meldung(Gast_Pfad()), pipe)},
        {"Ziel Verzeichnis", Gast_Pfad(), false,
         Nachricht(ziel, Pfad_fuer_Meldung(Gast_Pfad()), verzeichnis)},
        {"Sperrdatei Pipe", sperre, true,
         Nachricht(
             ziel, Pfad_fuer_Meldung(Gast_Pfad()),
             u"Die Sperrdatei "_s + Pfad_fuer_Meldung(sperre) + u" kann nicht benutzt werden: "_s + pipe)},
    };
    // The data directory must exist before a FIFO or directory can be made in it for the target or
    // the lock file.
    QDir().mkpath(host(Daten_Verzeichnis()));
    for (const Dateifall& f : faelle) {
        SCOPED_TRACE(f.name);
        Datei_schreiben(host(Quelle()), Alte_Datei({u"A"_s}));
        const QString h = host(f.pfad);
        // Removes any file left at the path so mkfifo or mkdir can succeed.
        QFile::remove(h);
        if (f.fifo)
            ASSERT_EQ(::mkfifo(QFile::encodeName(h).constData(), 0644), 0);
        else
            ASSERT_TRUE(QDir().mkdir(h));
        umgebung.meldungen.leeren();
        // Two Yes answers are ready, so a refusal is not caused by a No.
        umgebung.meldungen.antworten = {true, true};
        const Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
        EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Abgelehnt);
        EXPECT_EQ(umgebung.meldungen.texte(), QStringList{f.meldung});
        // When the source or the lock file is the odd path, the target must not have been created.
        // When the target itself is, the path is the FIFO or directory.
        if (f.pfad != Gast_Pfad()) {
            EXPECT_FALSE(QFileInfo::exists(host(Gast_Pfad())));
        }
        // remove clears a FIFO, rmdir a directory; the call that does not fit the case leaves the
        // path alone.
        QFile::remove(h);
        QDir().rmdir(h);
    }
}

// Answers questions and looks, at each one, whether another program could take the lock of the
// data directory.
class Sperrpruefende_Meldungen : public Aufzeichnende_Meldungen {
public:
    // Tries the lock with a second holder at the moment of the question, records whether it got
    // it, then answers as the recording base does. The local lock object goes out of scope as the
    // method returns.
    bool fragen(const QString& text) override {
        Datensperre zweites_programm;
        frei_bei_frage << zweites_programm.sperren(Gast_Pfad());
        return Aufzeichnende_Meldungen::fragen(text);
    }
    QList<bool> frei_bei_frage;
};

// Belegwerk holds the lock of the data directory: nothing is created, asked or written. The run
// itself holds it from before its questions to the end and gives it free afterwards.
TEST_F(Umsetzung, SperreDesDatenverzeichnisses) {
    Datei_schreiben(host(Quelle()), Alte_Datei({u"A"_s}));
    const QString benutzt = Nachricht(
        u"In die Zieldatei kann nicht umgesetzt werden!"_s, Pfad_fuer_Meldung(Gast_Pfad()),
        u"Die Gastdatei wird gerade von Belegwerk oder einem anderen Programm benutzt (Sperrdatei "_s +
            Pfad_fuer_Meldung(u"C:\\Belegwerk_Files\\Daten\\Belegwerk.lock"_s) + u")."_s);
    Datensperre belegwerk;
    ASSERT_TRUE(belegwerk.sperren(Gast_Pfad()));

    // The lock is held before the run, which is refused before creating the target.
    EXPECT_EQ(Gaeste_umsetzen(Quelle(), Gast_Pfad()).stand, Umsetzung_Ergebnis::Stand::Abgelehnt);
    EXPECT_EQ(umgebung.meldungen.texte(), QStringList{benutzt});
    EXPECT_FALSE(QFileInfo::exists(host(Gast_Pfad())));

    const QByteArray vorher = Gast_Kopf() + Gastsatz(1, 11, u"Alt"_s);
    Datei_schreiben(host(Gast_Pfad()), vorher);
    umgebung.meldungen.leeren();
    umgebung.meldungen.antworten = {true};
    const Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
    EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Abgelehnt);
    // The returned text, unlike the recorded message, follows the Windows path of the lock file
    // with its host path in parentheses.
    EXPECT_EQ(
        e.text,
        u"In die Zieldatei kann nicht umgesetzt werden: Die Gastdatei wird gerade von "
        u"Belegwerk oder einem anderen Programm benutzt (Sperrdatei C:\\Belegwerk_Files\\Daten\\Belegwerk.lock ("_s +
            umgebung.wurzel() + u"/Belegwerk_Files/Daten/Belegwerk.lock))."_s);
    EXPECT_EQ(umgebung.meldungen.texte(), QStringList{benutzt});
    EXPECT_TRUE(Datei_lesen(host(Gast_Pfad())) == vorher);

    // Released, so the run can take the lock itself.
    belegwerk.freigeben();
    Sperrpruefende_Meldungen meldungen;
    meldungen.antworten = {true};
    Meldungen_setzen(&meldungen);
    EXPECT_EQ(Gaeste_umsetzen(Quelle(), Gast_Pfad()).stand, Umsetzung_Ergebnis::Stand::Umgesetzt);
    Meldungen_setzen(&umgebung.meldungen);
    // One question, the append question, was asked. The second holder could not take the lock
    // then, so the run held it while asking.
    EXPECT_EQ(meldungen.frei_bei_frage, QList<bool>{false});
    EXPECT_EQ(QFile(host(Gast_Pfad())).size(), 3 * Satzgroesse_Gast);
    // After the run the lock is free again for Belegwerk.
    EXPECT_TRUE(belegwerk.sperren(Gast_Pfad()));
}

// Builds a guest with only the fields the duplicate check compares. The record number is left as
// the new record has it.
QByteArray Alt_Gast(const QString& name, const QString& vorname, double geburt, double anreise, qint32 fewo) {
    auto g = std::make_unique<KundenDaten_260_Typ>();
    g->Gast__Key = 4711;
    g->Name.setzen(name);
    g->Vorname.setzen(vorname);
    g->GeburtsDat = geburt;
    g->Anreise = anreise;
    g->ABreise = anreise + 7;
    g->Fewo.ID_Nr = fewo;
    return Bytes(*g);
}

// A guest as Belegwerk stores it, with a second booking the comparison does not look at.
QByteArray Neuer_Gast(quint16 recnr, qint32 key, const QString& name, const QString& vorname, double geburt,
                      double anreise, qint32 fewo) {
    auto g = std::make_unique<KundenDaten_Typ>();
    g->RecNr_Akt = recnr;
    g->Gast__Key = key;
    g->Adr.Name.setzen(name);
    g->Adr.Vorname.setzen(vorname);
    g->Adr.GeburtsDat = geburt;
    Buchung(*g, 1).Anreise = anreise;
    Buchung(*g, 1).Fewo = fewo;
    // The second booking lies 100 days later at the next apartment. A source guest matching only
    // it still counts as new.
    Buchung(*g, 2).Anreise = anreise + 100;
    Buchung(*g, 2).Fewo = fewo + 1;
    return Bytes(*g);
}

struct Doppeltfall {
    const char* name;
    bool ueberspringen;
    // In append order, as name, a space, then first name.
    QStringList angehaengt;  // "Name Vorname" of the records appended, in order
};

// Guests of the source that the target already holds (same name, first name, birth date,
// arrival and apartment of the first booking) are named, and left out unless the user says No;
// a guest that differs in one of these is new.
TEST_F(Umsetzung, GaesteDesZielsWerdenUebersprungen) {
    QByteArray quelle = Alt_Kopf();
    // Source guests 2 to 6 each differ from target guest 1 in exactly one compared field. Guest 7
    // matches only the target's second booking. Guest 1 matches target guest 1 in full. Schulz
    // with birth date -0.0 and arrival 0 matches target guest 2 with 0 and 0. This gives 2
    // duplicates of 8.
    quelle += Alt_Gast(u"Meier"_s, u"Anna"_s, 22000, 46190, 100);
    quelle += Alt_Gast(u"Meyer"_s, u"Anna"_s, 22000, 46190, 100);
    quelle += Alt_Gast(u"Meier"_s, u"Anne"_s, 22000, 46190, 100);
    quelle += Alt_Gast(u"Meier"_s, u"Anna"_s, 22001, 46190, 100);
    quelle += Alt_Gast(u"Meier"_s, u"Anna"_s, 22000, 46191, 100);
    quelle += Alt_Gast(u"Meier"_s, u"Anna"_s, 22000, 46190, 101);
    quelle += Alt_Gast(u"Meier"_s, u"Anna"_s, 22000, 46290, 101);  // the second booking's
    quelle += Alt_Gast(u"Schulz"_s, u"Eva"_s, -0.0, 0, 100);
    Datei_schreiben(host(Quelle()), quelle);
    const QByteArray vorher = Gast_Kopf() + Neuer_Gast(1, 11, u"Meier"_s, u"Anna"_s, 22000, 46190, 100) +
                              Neuer_Gast(2, 12, u"Schulz"_s, u"Eva"_s, 0, 0, 100);
    const QString doppelte = Nachricht(
        u"2 der 8 Gäste der Quelldatei sind bereits in der Gastdatei!"_s,
        Pfad_fuer_Meldung(Gast_Pfad()) + u"\r\nMeier, Anna, Anreise 17.06.2026\r\nSchulz, Eva"_s,
        u"Sollen diese Gäste übersprungen werden?\r\n(Nein: Sie werden trotzdem noch einmal angehängt.)"_s);
    const QStringList neue = {u"Meyer Anna"_s, u"Meier Anne"_s, u"Meier Anna"_s,
                              u"Meier Anna"_s, u"Meier Anna"_s, u"Meier Anna"_s};
    const Doppeltfall faelle[] = {
        {"überspringen", true, neue},
        {"trotzdem anhängen", false, QStringList{u"Meier Anna"_s} + neue + QStringList{u"Schulz Eva"_s}},
    };
    for (const Doppeltfall& f : faelle) {
        SCOPED_TRACE(f.name);
        Datei_schreiben(host(Gast_Pfad()), vorher);
        umgebung.meldungen.leeren();
        // The first answer decides the skip question, and the second says Yes to the append
        // question, which counts 6 or 8 guests.
        umgebung.meldungen.antworten = {f.ueberspringen, true};
        const Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
        const qint64 anzahl = f.angehaengt.size();
        EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Umgesetzt);
        EXPECT_EQ(e.uebernommen, anzahl);
        EXPECT_EQ(e.uebersprungen, 8 - anzahl);
        const QString erfolg =
            f.ueberspringen
                ? Nachricht(u"6 Gäste wurden in die Gastdatei übernommen:"_s, Pfad_fuer_Meldung(Gast_Pfad()),
                            u"2 Gäste waren bereits darin und wurden übersprungen."_s)
                : Nachricht(u"8 Gäste wurden in die Gastdatei übernommen:"_s, Pfad_fuer_Meldung(Gast_Pfad()));
        EXPECT_EQ(umgebung.meldungen.texte(),
                  QStringList({doppelte,
                               Nachricht(u"Sollen %1 Gäste an die Gastdatei angehängt werden?"_s.arg(anzahl),
                                         Pfad_fuer_Meldung(Gast_Pfad()), u"Sie enthält bereits 2 Gäste."_s),
                               erfolg}))
            << umgebung.meldungen.texte().join(u'|').toStdString();
        const QByteArray ziel = Datei_lesen(host(Gast_Pfad()));
        ASSERT_EQ(ziel.size(), (3 + anzahl) * Satzgroesse_Gast);
        // The old records stay in front; appended records continue at record number 3.
        EXPECT_TRUE(ziel.left(vorher.size()) == vorher);
        QStringList namen;
        for (int n = 3; n < 3 + anzahl; ++n) {
            const auto g = Satz(ziel, n);
            EXPECT_EQ(g->RecNr_Akt, n);
            namen << g->Adr.Name.text() + u' ' + g->Adr.Vorname.text();
        }
        EXPECT_EQ(namen, f.angehaengt) << namen.join(u'|').toStdString();
    }
}

// "Umsetzen" pressed again: every guest is already there. By default nothing is written and the
// message says so; the list names five guests and counts the rest. With one guest the texts
// speak of one, and No appends it once more.
TEST_F(Umsetzung, ZweiterLaufFindetAlleGaeste) {
    Datei_schreiben(host(Quelle()),
                    Alte_Datei({u"G1"_s, u"G2"_s, u"G3"_s, u"G4"_s, u"G5"_s, u"G6"_s, u"G7"_s}));
    ASSERT_EQ(Gaeste_umsetzen(Quelle(), Gast_Pfad()).uebernommen, 7);
    const QByteArray vorher = Datei_lesen(host(Gast_Pfad()));
    umgebung.meldungen.leeren();
    umgebung.meldungen.antworten = {true};
    Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
    EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Umgesetzt);
    EXPECT_EQ(e.uebernommen, 0);
    EXPECT_EQ(e.uebersprungen, 7);
    // With every guest skipped, no append question is asked and nothing is written. The result
    // text joins path and skip count with a dash.
    EXPECT_EQ(e.text, u"Kein Gast wurde in die Gastdatei übernommen: "_s + Gast_Pfad() +
                          u" – 7 Gäste waren bereits darin und wurden übersprungen."_s);
    const QString anreise = u", Anna, Anreise 17.06.2026\r\n"_s;
    EXPECT_EQ(
        umgebung.meldungen.texte(),
        QStringList(
            {Nachricht(u"Alle 7 Gäste der Quelldatei sind bereits in der Gastdatei!"_s,
                       Pfad_fuer_Meldung(Gast_Pfad()) + u"\r\nG1"_s + anreise + u"G2"_s + anreise + u"G3"_s +
                           anreise + u"G4"_s + anreise + u"G5, Anna, Anreise 17.06.2026\r\n… und 2 weitere"_s,
                       u"Sollen diese Gäste übersprungen werden?\r\n(Nein: Sie werden trotzdem noch "
                       u"einmal angehängt.)"_s),
             Nachricht(u"Kein Gast wurde in die Gastdatei übernommen:"_s, Pfad_fuer_Meldung(Gast_Pfad()),
                       u"7 Gäste waren bereits darin und wurden übersprungen."_s)}))
        << umgebung.meldungen.texte().join(u'|').toStdString();
    EXPECT_TRUE(Datei_lesen(host(Gast_Pfad())) == vorher);

    Datei_schreiben(host(Quelle()), Alte_Datei({u"G1"_s}));
    umgebung.meldungen.leeren();
    // No to skipping appends G1 once more, after a Yes to the singular append question.
    umgebung.meldungen.antworten = {false, true};
    e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
    EXPECT_EQ(e.uebernommen, 1);
    EXPECT_EQ(umgebung.meldungen.texte().mid(0, 2),
              QStringList({Nachricht(u"Der Gast der Quelldatei ist bereits in der Gastdatei!"_s,
                                     Pfad_fuer_Meldung(Gast_Pfad()) + u"\r\nG1, Anna, Anreise 17.06.2026"_s,
                                     u"Soll dieser Gast übersprungen werden?\r\n(Nein: Er wird trotzdem noch "
                                     u"einmal angehängt.)"_s),
                           Nachricht(u"Soll 1 Gast an die Gastdatei angehängt werden?"_s,
                                     Pfad_fuer_Meldung(Gast_Pfad()), u"Sie enthält bereits 7 Gäste."_s)}))
        << umgebung.meldungen.texte().join(u'|').toStdString();
    // Header plus 7 guests from the first run plus the appended G1: 9 records.
    EXPECT_EQ(QFile(host(Gast_Pfad())).size(), 9 * Satzgroesse_Gast);
}

// The guest file of the settings, loaded as the main program loads them; without a settings
// file the one of a new installation.
TEST_F(Umsetzung, StandardZielAusDenVorgaben) {
    // Without a settings file the target is the guest file of a new installation.
    EXPECT_EQ(Standard_Ziel(), u"C:\\Belegwerk_Files\\Daten\\BKundenFile.bwkG4"_s);
    Speicher s;
    // The settings are saved under a different data directory with a changed guest file name. The
    // default target then joins that directory and name with the .bwkG4 extension.
    Dateisatz_setzen(s, u"D:\\Vermietung"_s);
    s.system().Datei.Gast_File_Name.setzen(u"Gaeste2026"_s);
    ASSERT_TRUE(s.Vorgaben_speichern());
    EXPECT_EQ(Standard_Ziel(), u"D:\\Vermietung\\Gaeste2026.bwkG4"_s);
}

}  // namespace
}  // namespace bw::test
