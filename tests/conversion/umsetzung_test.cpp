#include "conversion/umsetzung.h"

#include <gtest/gtest.h>

#include <QFile>
#include <csignal>
#include <functional>
#include <memory>
#include <set>

#include <sys/resource.h>

#include "platform/dateidienste.h"
#include "records/gast260_satz.h"
#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

QByteArray Alt_Kopf() {
    auto k = std::make_unique<KundenDaten_260_Typ>();
    Kopfsatz_bilden(*k);
    return Bytes(*k);
}

// A guest as the import writes it, with the import's own key and record number.
QByteArray Alt_Gast(quint16 recnr, const QString& name, qint32 fewo) {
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
    g->GesMiete = 500 + recnr;
    return Bytes(*g);
}

QByteArray Alte_Datei(const QStringList& namen) {
    QByteArray inhalt = Alt_Kopf();
    for (int i = 0; i < namen.size(); ++i) inhalt += Alt_Gast(quint16(i + 1), namen[i], 100 + i);
    return inhalt;
}

std::unique_ptr<KundenDaten_Typ> Satz(const QByteArray& datei, int n) {
    auto g = std::make_unique<KundenDaten_Typ>();
    const QByteArray bytes = datei.mid(qsizetype(n) * Satzgroesse_Gast, Satzgroesse_Gast);
    EXPECT_EQ(bytes.size(), Satzgroesse_Gast) << n;
    if (bytes.size() == Satzgroesse_Gast)
        std::memcpy(static_cast<void*>(g.get()), bytes.constData(), bytes.size());
    return g;
}

QString Quelle() { return u"C:\\Belegwerk_Files\\Daten_Import\\BKundenFile.BwG2"_s; }
QString Nachricht(const QString& z1, const QString& z2, const QString& z3 = {}) {
    return Meldung_zusammensetzen(z1, z2, z3);
}

class Umsetzung : public ::testing::Test {
protected:
    Umsetzung() { Uhr_setzen(&uhr); }
    ~Umsetzung() override { Uhr_setzen(nullptr); }

    QString host(const QString& pfad) const { return umgebung.host(pfad); }
    // The key the clock gives k milliseconds after `zeit`.
    qint32 Uhr_Key(int k) const { return Schluessel_aus_Zeit(Tageszahl(zeit.addMSecs(k))); }

    Testumgebung umgebung;
    // 10:30:00.000, where the key formula gives 0; the clock stands still.
    QDateTime zeit{QDate(2026, 6, 15), QTime(10, 30)};
    Feste_Uhr uhr{zeit};
};

TEST_F(Umsetzung, NeueZieldateiMitKopfsatzUndGaestenDahinter) {
    const QByteArray quelle = Alte_Datei({u"Meier"_s, u"Özdemir"_s, u"Schulz"_s});
    Datei_schreiben(host(Quelle()), quelle);

    const Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
    EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Umgesetzt);
    EXPECT_EQ(e.gaeste, 3);
    EXPECT_EQ(e.uebernommen, 3);
    EXPECT_EQ(umgebung.meldungen.texte(),
              QStringList({Nachricht(u"Die Datei wurde erstellt!"_s, Gast_Pfad()),
                           Nachricht(u"3 Gäste wurden in die Gastdatei übernommen:"_s, Gast_Pfad())}));
    EXPECT_EQ(Datei_lesen(host(Quelle())), quelle);

    const QByteArray ziel = Datei_lesen(host(Gast_Pfad()));
    ASSERT_EQ(ziel.size(), 4 * Satzgroesse_Gast);
    const auto kopf = Satz(ziel, 0);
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
    const QByteArray vorher =
        Gast_Kopf() + Gastsatz(1, Uhr_Key(1), u"Alt1"_s) + Gastsatz(2, Uhr_Key(3), u"Alt2"_s);
    Datei_schreiben(host(Gast_Pfad()), vorher);
    const QString frage = Nachricht(u"Sollen 3 Gäste an die Gastdatei angehängt werden?"_s, Gast_Pfad(),
                                    u"Sie enthält bereits 2 Gäste."_s);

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
              QStringList({frage, Nachricht(u"3 Gäste wurden in die Gastdatei übernommen:"_s, Gast_Pfad())}));
    const QByteArray ziel = Datei_lesen(host(Gast_Pfad()));
    ASSERT_EQ(ziel.size(), 6 * Satzgroesse_Gast);
    EXPECT_EQ(ziel.left(vorher.size()), vorher);
    const qint32 erwartet[] = {Uhr_Key(2), Uhr_Key(4), Uhr_Key(5)};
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
    ASSERT_TRUE(s.Satz_laden_per_Schluessel(Art_Gast, Uhr_Key(4)));
    EXPECT_EQ(s.gast().Adr.Name.text(), u"Neu2"_s);
    EXPECT_EQ(s.gast().RecNr_Akt, 4);
    EXPECT_EQ(Buchung(s.gast(), 1).Anreise, 46190);
    ASSERT_TRUE(s.Satz_laden_per_Schluessel(Art_Gast, Uhr_Key(3)));
    EXPECT_EQ(s.gast().Adr.Name.text(), u"Alt2"_s);
}

struct Quellfall {
    const char* name;
    std::function<void(const QString& host)> anlegen;  // nothing: no file
    Umsetzung_Ergebnis::Stand stand;
    QString meldung;
};

// Sources that are refused or hold no guest: the user is told which file and why, no target
// file is created.
TEST_F(Umsetzung, QuelleAbgelehntOderOhneGaeste) {
    const QString abgelehnt = u"Die Quelldatei kann nicht umgesetzt werden!"_s;
    const QString keine = u"Sie ist keine Gastdatei des älteren Formats: "_s;
    const QByteArray ohne_kopf = QByteArray(Satzgroesse_Gast_260, '\0') + Alt_Gast(1, u"A"_s, 1);
    const Quellfall faelle[] = {
        {"fehlt",
         {},
         Umsetzung_Ergebnis::Stand::Abgelehnt,
         Nachricht(abgelehnt, Quelle(), u"Die Datei wurde nicht gefunden."_s)},
        {"leer", [](const QString& h) { Datei_schreiben(h, {}); }, Umsetzung_Ergebnis::Stand::Abgelehnt,
         Nachricht(abgelehnt, Quelle(), u"Die Datei ist leer."_s)},
        {"Teilsatz", [](const QString& h) { Datei_schreiben(h, Alte_Datei({u"A"_s}) + "xyz"); },
         Umsetzung_Ergebnis::Stand::Abgelehnt,
         Nachricht(abgelehnt, Quelle(),
                   keine + u"Ihre Größe (28387 Bytes) ist kein Vielfaches von 14192 Bytes."_s)},
        {"ohne Kopfsatz", [&](const QString& h) { Datei_schreiben(h, ohne_kopf); },
         Umsetzung_Ergebnis::Stand::Abgelehnt,
         Nachricht(abgelehnt, Quelle(),
                   keine + u"Ihr erster Datensatz ist nicht der Kopfsatz „GastFile ab Vers. 2.6.0“."_s)},
        {"nur Kopfsatz", [](const QString& h) { Datei_schreiben(h, Alt_Kopf()); },
         Umsetzung_Ergebnis::Stand::Keine_Gaeste,
         Nachricht(u"Die Quelldatei enthält keine Gäste; es wurde nichts übernommen."_s, Quelle())},
    };
    for (const Quellfall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(host(Quelle()));
        if (f.anlegen) f.anlegen(host(Quelle()));
        umgebung.meldungen.leeren();
        const Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
        EXPECT_EQ(e.stand, f.stand);
        EXPECT_EQ(e.uebernommen, 0);
        EXPECT_EQ(umgebung.meldungen.texte(), QStringList{f.meldung});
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
    const Zielfall faelle[] = {
        {"Teilsatz", [](const QString& h) { Datei_schreiben(h, Gast_Kopf() + QByteArray(100, 'x')); },
         keine + u"Ihre Größe (20164 Bytes) ist kein Vielfaches von 20064 Bytes."_s},
        {"älteres Format", [](const QString& h) { Datei_schreiben(h, Alte_Datei({u"A"_s})); },
         keine + u"Ihre Größe (28384 Bytes) ist kein Vielfaches von 20064 Bytes."_s},
        {"älterer Kopfsatz", [&](const QString& h) { Datei_schreiben(h, alter_kopf); },
         keine + u"Ihr erster Datensatz ist nicht der Kopfsatz „GastFile Vers. 5.3.01“."_s},
        {"Gast statt Kopfsatz", [](const QString& h) { Datei_schreiben(h, Gastsatz(0, 11, u"X"_s)); },
         keine + u"Ihr erster Datensatz ist nicht der Kopfsatz „GastFile Vers. 5.3.01“."_s},
        {"leer", [](const QString& h) { Datei_schreiben(h, {}); }, u"Die Datei ist leer."_s},
        {"voll",
         [](const QString& h) {
             Datei_schreiben(h, Gast_Kopf());
             QFile f(h);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.resize(qint64(65534) * Satzgroesse_Gast));  // sparse
         },
         u"Sie enthält bereits 65534 Datensätze. Eine Gastdatei fasst höchstens 65535 Datensätze."_s},
    };
    for (const Zielfall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.anlegen(host(Gast_Pfad()));
        const QByteArray vorher =
            QFile(host(Gast_Pfad())).size() < 1000000 ? Datei_lesen(host(Gast_Pfad())) : "";
        umgebung.meldungen.leeren();
        umgebung.meldungen.antworten = {true};
        const Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
        EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Abgelehnt);
        EXPECT_EQ(
            umgebung.meldungen.texte(),
            QStringList{Nachricht(u"In die Zieldatei kann nicht umgesetzt werden!"_s, Gast_Pfad(), f.grund)});
        if (!vorher.isEmpty()) {
            EXPECT_EQ(Datei_lesen(host(Gast_Pfad())), vorher);
        }
        QFile::remove(host(Gast_Pfad()));
    }

    // A guest file another program holds is not touched.
    const QByteArray vorher = Gast_Kopf() + Gastsatz(1, 11, u"Alt"_s);
    Datei_schreiben(host(Gast_Pfad()), vorher);
    Programmsperre anderes_programm;
    ASSERT_TRUE(anderes_programm.sperren(host(Gast_Pfad())));
    umgebung.meldungen.leeren();
    umgebung.meldungen.antworten = {true};
    EXPECT_EQ(Gaeste_umsetzen(Quelle(), Gast_Pfad()).stand, Umsetzung_Ergebnis::Stand::Abgelehnt);
    EXPECT_EQ(umgebung.meldungen.texte(),
              QStringList{Nachricht(u"In die Zieldatei kann nicht umgesetzt werden!"_s, Gast_Pfad(),
                                    u"Die Datei wird von einem anderen Programm benutzt."_s)});
    EXPECT_EQ(Datei_lesen(host(Gast_Pfad())), vorher);
}

// The file system refuses the third guest: the run stops there and says how many guests are in
// the file and how many not; no success is reported.
TEST_F(Umsetzung, SchreibfehlerBeendetDenLaufMitZahlen) {
    Datei_schreiben(host(Quelle()), Alte_Datei({u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    const QByteArray vorher = Gast_Kopf() + Gastsatz(1, 11, u"Alt"_s);
    Datei_schreiben(host(Gast_Pfad()), vorher);
    umgebung.meldungen.antworten = {true};

    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit grenze = alt;
    grenze.rlim_cur = 4 * Satzgroesse_Gast;
    const auto signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grenze), 0);
    const Umsetzung_Ergebnis e = Gaeste_umsetzen(Quelle(), Gast_Pfad());
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal_vorher);

    EXPECT_EQ(e.stand, Umsetzung_Ergebnis::Stand::Schreibfehler);
    EXPECT_EQ(e.uebernommen, 2);
    EXPECT_EQ(e.text, u"Abgebrochen: 2 Gäste wurden übernommen, 2 Gäste nicht."_s);
    const QStringList texte = umgebung.meldungen.texte();
    ASSERT_EQ(texte.size(), 2);
    EXPECT_TRUE(texte[1].startsWith(u"Beim Schreiben der Gastdatei ist ein Fehler aufgetreten!\r\r\n"_s +
                                    Gast_Pfad() + u"\r\n"_s))
        << texte[1].toStdString();
    EXPECT_TRUE(texte[1].endsWith(u"\r\r\n2 Gäste wurden übernommen, 2 Gäste nicht."_s))
        << texte[1].toStdString();
    const QByteArray ziel = Datei_lesen(host(Gast_Pfad()));
    ASSERT_EQ(ziel.size(), 4 * Satzgroesse_Gast);
    EXPECT_EQ(ziel.left(vorher.size()), vorher);
    EXPECT_EQ(Satz(ziel, 3)->Adr.Name.text(), u"B"_s);
}

// The guest file of the settings, loaded as the main program loads them; without a settings
// file the one of a new installation.
TEST_F(Umsetzung, StandardZielAusDenVorgaben) {
    EXPECT_EQ(Standard_Ziel(), u"C:\\Belegwerk_Files\\Daten\\BKundenFile.bwkG4"_s);
    Speicher s;
    Dateisatz_setzen(s, u"D:\\Vermietung"_s);
    s.system().Datei.Gast_File_Name.setzen(u"Gaeste2026"_s);
    ASSERT_TRUE(s.Vorgaben_speichern());
    EXPECT_EQ(Standard_Ziel(), u"D:\\Vermietung\\Gaeste2026.bwkG4"_s);
}

}  // namespace
}  // namespace bw::test
