// Writes the seed files of fuzz_satzdateien into the directory given as argument: guest,
// apartment and settings files of a header record and at most one record more, built with
// the program's own header records and a clock that stands still, so the bytes repeat.

#include <QDir>
#include <QFile>
#include <cstdio>
#include <memory>

#include "platform/uhr.h"
#include "records/records.h"
#include "storage/dateiarten.h"

using namespace Qt::StringLiterals;

namespace {

template <typename T>
QByteArray Bytes(const T& satz) {
    return QByteArray(reinterpret_cast<const char*>(&satz), sizeof(T));
}

// A guest with two bookings in slots 1 and 3 (slot 2 holds an arrival only).
QByteArray Gast(quint16 recnr, double erzeugung) {
    auto g = std::make_unique<bw::KundenDaten_Typ>();
    bw::Nullen(*g);
    g->RecNr_Akt = recnr;
    g->Gast__Key = 4711;
    g->Erzeugung = erzeugung;
    g->Aenderung = erzeugung;
    g->Adr.Name.setzen(u"Müller"_s);
    g->Adr.Vorname.setzen(u"Anna"_s);
    g->Adr.Ort.setzen(u"Köln"_s);
    g->Mietzeiten[0].Fewo = 815;
    g->Mietzeiten[0].Anreise = 46157;  // 15.05.2026
    g->Mietzeiten[0].ABreise = 46164;
    g->Mietzeiten[0].BStatus = 1;
    g->Mietzeiten[1].Anreise = 46200;
    g->Mietzeiten[2].Fewo = 815;
    g->Mietzeiten[2].Anreise = 46300;
    g->Mietzeiten[2].ABreise = 46307;
    return Bytes(*g);
}

QByteArray Fewo() {
    auto f = std::make_unique<bw::Haus_Fewo_DatenRec_Typ>();
    bw::Nullen(*f);
    f->RecNrAkt = 1;
    f->FeWo_Key = 815;
    f->Erzeugung = 46000;
    f->Aenderung = 46000;
    f->Fewo.HausName.setzen(u"Haus Seeblick"_s);
    f->Fewo.FewoName.setzen(u"Wohnung Düne"_s);
    return Bytes(*f);
}

QByteArray Vorgaben() {
    auto s = std::make_unique<bw::System_File_Rec_Typ>();
    bw::Kopfsatz_bilden(*s);
    s->Datei.Fewo_File_Pfad.setzen(u"C:\\Belegwerk_Files\\Daten"_s);
    s->Datei.Gast_File_Pfad.setzen(u"C:\\Belegwerk_Files\\Daten"_s);
    s->Datei.Sys__File_Pfad_self.setzen(u"C:\\Belegwerk_Files\\System"_s);
    s->Datei.Fewo_File_Name.setzen(u"BFewoFile"_s);
    s->Datei.Gast_File_Name.setzen(u"BKundenFile"_s);
    s->Datei.Sys__File_Name_self.setzen(u"BSysFile"_s);
    return Bytes(*s);
}

bool Schreiben(const QDir& ziel, const QString& name, const QByteArray& bytes) {
    QFile f(ziel.filePath(name));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    bw::Feste_Uhr uhr(QDateTime(QDate(2026, 6, 15), QTime(10, 30, 0)));
    bw::Uhr_setzen(&uhr);
    const QDir ziel(QFile::decodeName(argv[1]));
    const QByteArray gast_kopf = bw::Dateiart_Kopfsatz(bw::Art_Gast);
    const bool ok =
        QDir().mkpath(ziel.path()) && Schreiben(ziel, u"gast_kopf_und_gast"_s, gast_kopf + Gast(1, 46000)) &&
        // A record never stored (number 0, no creation time): saving it appends it with a new key.
        Schreiben(ziel, u"gast_neuer_satz"_s, gast_kopf + Gast(0, 0)) &&
        // A partial record at the end: nothing may be appended behind it.
        Schreiben(ziel, u"gast_mit_rest"_s, gast_kopf + Gast(1, 46000) + QByteArray(100, 'x')) &&
        Schreiben(ziel, u"fewo_kopf_und_fewo"_s, bw::Dateiart_Kopfsatz(bw::Art_Fewo) + Fewo()) &&
        Schreiben(ziel, u"vorgaben"_s, Vorgaben());
    bw::Uhr_setzen(nullptr);
    return ok ? 0 : 1;
}
