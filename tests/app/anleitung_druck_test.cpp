#include "app/anleitung_druck.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/info_texte.h"
#include "platform/drucker.h"
#include "printing/zeilendrucker.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using Eintrag = Aufzeichnender_Drucker::Eintrag;
using Art = Eintrag::Art;

// The words of a text in order, one blank apart, so that a failure shows the text.
std::string Woerter(const QStringList& zeilen) {
    return zeilen.join(u' ')
        .split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)
        .join(u' ')
        .toStdString();
}

std::string Zeilen(const QStringList& zeilen) { return zeilen.join(u'|').toStdString(); }

class Anleitungsdruck : public ::testing::Test {
protected:
    void SetUp() override {
        Drucker_installieren(&drucker);
        Druck_Param() = {};
    }
    void TearDown() override { Drucker_installieren(nullptr); }

    test::Testumgebung umgebung;
    Aufzeichnender_Drucker drucker{600};
};

TEST_F(Anleitungsdruck, TitelProgrammlisteUndAnleitungMitKopfUndSeitennummernJeSeite) {
    // A 12 point font wraps the guide's lines and fills more than one page.
    Druckerschrift schrift;
    schrift.name = u"Times New Roman"_s;
    schrift.groesse = 12;
    drucker.Schrift_setzen(schrift);

    ASSERT_TRUE(Anleitung_drucken());
    EXPECT_EQ(drucker.titel, Anleitung_Titel());
    ASSERT_FALSE(drucker.eintraege.isEmpty());
    EXPECT_EQ(drucker.eintraege.first().art, Art::Beginn);
    EXPECT_EQ(drucker.eintraege.last().art, Art::Ende);
    EXPECT_FALSE(drucker.druckt());

    // Header and footer at the top of every page with text; the rest is the body.
    QList<Eintrag> koerper;
    QMap<int, QStringList> kopf_fuss;
    const QString kopf = u"Programm: Vermietung u. Verwaltung"_s;
    const QString fusslinie(35, u'_');
    for (const Eintrag& e : drucker.texte()) {
        if (e.text == kopf || e.text == fusslinie || e.text.startsWith(u"Seite "_s))
            kopf_fuss[e.seite].append(e.text);
        else
            koerper.append(e);
    }
    int letzte = 0;
    for (const Eintrag& e : koerper) letzte = std::max(letzte, e.seite);
    ASSERT_GE(letzte, 2);
    for (int seite = 1; seite <= letzte; ++seite) {
        SCOPED_TRACE(seite);
        EXPECT_EQ(kopf_fuss.value(seite),
                  (QStringList{fusslinie, u"Seite "_s + QString::number(seite), kopf}));
    }

    // The title as a heading, bold and larger; then the list line by line, the rule, the guide.
    ASSERT_GT(koerper.size(), 16);
    EXPECT_EQ(koerper[0].text, Anleitung_Titel());
    EXPECT_EQ(koerper[0].schrift.groesse, 16);
    EXPECT_TRUE(koerper[0].schrift.stil & Stil_Fett);
    QStringList erwartet{u" "_s};
    for (const QString& zeile : Programmliste())
        if (!zeile.isEmpty()) erwartet.append(zeile);
    erwartet << u" "_s << QString(45, u'_') << u" "_s;
    QStringList gedruckt;
    for (qsizetype i = 1; i < koerper.size(); ++i) gedruckt.append(koerper[i].text);
    EXPECT_EQ(Zeilen(gedruckt.mid(0, erwartet.size())), Zeilen(erwartet));
    // The list keeps its columns in a fixed font of the printer's size.
    EXPECT_EQ(koerper[2].schrift.name, u"Courier New"_s);
    EXPECT_EQ(koerper[2].schrift.groesse, 12);

    // The guide as running text: every word in its order, none glued to the next or lost at the
    // end, in the printer's font.
    const QStringList anleitung = gedruckt.mid(erwartet.size());
    EXPECT_EQ(Woerter(anleitung), Woerter(Nutzungsbedingungen_und_Kurzanleitung()));
    for (qsizetype i = erwartet.size() + 1; i < koerper.size(); ++i) {
        SCOPED_TRACE(koerper[i].text.toStdString());
        EXPECT_EQ(koerper[i].schrift, schrift);
        EXPECT_FALSE(koerper[i].text.trimmed().contains(u"  "_s));
    }

    // Header and footer are off again: a later plain printout on the same record has neither.
    EXPECT_FALSE(Druck_Param().KF_Zeile.Kopf.vorhanden);
    EXPECT_FALSE(Druck_Param().KF_Zeile.Fuss.vorhanden);
    drucker.eintraege.clear();
    ASSERT_TRUE(Druckbeginn());
    ASSERT_TRUE(Zeile_drucken(Druck_Param(), u' ', u"Zeile"_s));
    Druckende();
    ASSERT_EQ(drucker.texte().size(), 1);
    EXPECT_EQ(drucker.texte()[0].text, u"Zeile"_s);
}

TEST_F(Anleitungsdruck, OhneDruckbeginnWirdNichtsGedruckt) {
    drucker.beginn_scheitert = true;
    EXPECT_FALSE(Anleitung_drucken());
    EXPECT_TRUE(drucker.eintraege.isEmpty());
    EXPECT_FALSE(Druck_Param().KF_Zeile.Kopf.vorhanden);
}

}  // namespace
}  // namespace bw
