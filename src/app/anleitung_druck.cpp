#include "app/anleitung_druck.h"

#include "app/info_texte.h"
#include "printing/zeilendrucker.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

void Kopf_Fuss_aus(DruckParameter_Rec& rec) {
    rec.KF_Zeile.Kopf.vorhanden = false;
    Fusszeile_setzen(rec, false, u' ', 0, {}, {}, {});
}

bool Inhalt_drucken(DruckParameter_Rec& rec) {
    // The title as a heading on the first page, a little larger and bold.
    const CanvasFont_Typ schrift = Schrift_sichern();
    Schrift_Groesse_setzen(schrift.groesse + 4);
    Schrift_Stil_dazu(Stil_Fett);
    const bool titel = Zeile_drucken(rec, u'D', Anleitung_Titel());
    Schrift_zurueck(schrift);
    if (!titel || !Zeile_drucken(rec, u'D', u" "_s)) return false;
    // The program list is a small table laid out with blanks: line by line, in a fixed font.
    CanvasFont_Typ fest = schrift;
    fest.name = u"Courier New"_s;
    fest.pitch = 2;
    Schrift_zurueck(fest);
    for (const QString& zeile : Programmliste()) {
        if (!Zeile_drucken(rec, u'D', zeile)) {
            Schrift_zurueck(schrift);
            return false;
        }
    }
    Schrift_zurueck(schrift);
    for (const QString& zeile : {u" "_s, QString(45, u'_'), u" "_s})
        if (!Zeile_drucken(rec, u'D', zeile)) return false;
    return Text_drucken(rec, Nutzungsbedingungen_und_Kurzanleitung());
}

}  // namespace

QString Anleitung_Titel() { return u"AGBs; Kurzanleitung und Hinweise"_s; }

QString Anleitung_Kopf() { return u"Programm: Vermietung u. Verwaltung"_s; }

bool Anleitung_drucken() {
    DruckParameter_Rec& rec = Druck_Param();
    if (!Druckbeginn(Anleitung_Titel())) {
        Kopf_Fuss_aus(rec);
        return false;
    }
    Kopfzeile_Typ& kopf = rec.KF_Zeile.Kopf;
    kopf = {};
    kopf.vorhanden = true;
    kopf.KopfText = Anleitung_Kopf();
    kopf.Pos_LMR = u'M';
    Fusszeile_setzen(rec, true, u'M', 1, {}, u"Seite "_s, {});
    // A layout too narrow for the text has already cancelled the job.
    const bool gedruckt = Inhalt_drucken(rec);
    if (gedruckt) Druckende();
    Kopf_Fuss_aus(rec);
    return gedruckt;
}

}  // namespace bw
