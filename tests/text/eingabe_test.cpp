/*
 * Tests the key filters for input fields. EingabeKontrolle accepts or rewrites one character per
 * input kind. Text_Taste_pruefen adds forbidden characters, a length limit and case or digit rules
 * for text fields. Feldlaenge looks up the limit of a form field by its objectName, and
 * Restlaenge_Text shows how much room is left.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "text/eingabe.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

using Art = EingabeArt_MengenTyp;

// Every character of `zeichen` through the filter; rejected ones become "#".
QString Gefiltert(Art art, const QString& zeichen) {
    QString aus;
    // Keeping a "#" for each rejected character keeps positions aligned, so the result compares
    // character by character with the expected string.
    for (QChar c : zeichen) aus += EingabeKontrolle(art, c) ? c : QChar(u'#');
    return aus;
}

TEST(Tastenfilter, EingabeKontrolleJeArt) {
    const QString probe = u"09.,+-aZäÄÖÜ|\b"_s;
    const struct {
        Art art;
        const char16_t* ergebnis;
    } faelle[] = {
        {Art::E_Datum, u"09..#########\b"},    {Art::NZ, u"09###########\b"},
        {Art::GZ, u"09##+-#######\b"},         {Art::GZ_Plus, u"09.,+-aZäÄÖÜ|\b"},
        {Art::RZ, u"09#,+-#######\b"},         {Art::RZ_Plus, u"09#,+########\b"},
        {Art::RZ_Positiv, u"09#,#########\b"}, {Art::Up_Case, u"09.,+-AZäÄÖÜ|\b"},
        {Art::Low_Case, u"09.,+-azääöü|\b"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.art));
        EXPECT_EQ(Gefiltert(f.art, probe), QString::fromUtf16(f.ergebnis));
    }
    // Enter is refused by NZ, although backspace passes.
    QChar enter(Taste_Enter);
    EXPECT_FALSE(EingabeKontrolle(Art::NZ, enter));
}

TEST(Tastenfilter, TextTastePruefen) {
    const struct {
        char16_t taste;
        qsizetype laenge;
        int grenze;
        char16_t filter;
        bool ok;
        char16_t danach;
    } faelle[] = {
        {u'a', 0, 30, u'T', true, u'a'},
        {u'|', 0, 30, u'T', false, u'|'},
        {u';', 0, 0, u'T', false, u';'},
        {u'^', 0, 0, u'T', false, u'^'},
        {u'°', 0, 0, u'T', false, u'°'},
        {u'~', 0, 0, u'T', false, u'~'},
        {u'a', 29, 30, u'T', true, u'a'},
        {u'a', 30, 30, u'T', false, u'a'},
        {u'a', 5000, 0, u'T', true, u'a'},
        {Taste_Backspace, 30, 30, u'T', true, Taste_Backspace},
        {Taste_Enter, 30, 30, u'N', true, Taste_Enter},
        {u'5', 0, 0, u'N', true, u'5'},
        {u'a', 0, 0, u'N', false, u'a'},
        {u'a', 0, 0, u'U', true, u'A'},
        {u'ä', 0, 0, u'U', true, u'ä'},
        {u'|', 0, 0, u'U', true, u'|'},
        {u'|', 0, 0, u' ', true, u'|'},
    };
    // The key is passed by reference and may be rewritten ('U' turns 'a' into 'A'). The characters
    // '|', ';', '^', '°' and '~' are refused under 'T' but pass under 'U' and ' '. At length 30 of
    // 30 a letter is refused, a limit of 0 means none, and backspace and Enter pass a full field.
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << int(f.taste) << ' ' << f.laenge << '/' << f.grenze << ' ' << char(f.filter));
        QChar taste(f.taste);
        EXPECT_EQ(Text_Taste_pruefen(taste, f.laenge, f.grenze, QChar(f.filter)), f.ok);
        EXPECT_EQ(taste, QChar(f.danach));
    }
    QChar taste(u'x');
    // This overload takes the limit from Feldlaenge of the field name: Edit_K_StrNr allows 5, so
    // length 5 is full and 4 is not.
    EXPECT_FALSE(Text_Taste_pruefen(taste, u"Edit_K_StrNr"_s, 5, u'T'));
    EXPECT_TRUE(Text_Taste_pruefen(taste, u"Edit_K_StrNr"_s, 4, u'T'));
}

TEST(Feldlaengen, TabelleDerMaskenfelder) {
    const struct {
        int grenze;
        QStringList felder;
    } tabelle[] = {
        {5, {u"Edit_K_StrNr"_s, u"Edit_F_StrNr"_s, u"Edit_E_StrNr"_s}},
        {10, {u"Edit_K_Plz"_s, u"Edit_F_Plz"_s, u"Edit_E_Plz"_s}},
        {15, {u"Edit_AnmeldeNr"_s}},
        {20, {u"Edit_K_Telefon"_s, u"Edit_F_Telefon"_s, u"Edit_E_Telefon"_s, u"Edit_FewoObjectNr"_s}},
        {25, {u"Edit_K_FreeFeld_1"_s, u"Edit_K_FreeFeld_2"_s, u"Edit_K_Vorn_2"_s}},
        {28, {u"ED_FEWO_Vorg_ReNr"_s}},
        {30,
         {u"Edit_K_Name"_s, u"Edit_K_Vorname"_s, u"Edit_K_Strasse"_s, u"Edit_K_Ort"_s, u"Edit_K_Name_2"_s,
          u"Edit_ReNr_Gast"_s, u"Edit_F_Name"_s, u"Edit_F_Vorname"_s, u"Edit_F_Strasse"_s, u"Edit_F_Ort"_s,
          u"Edit_E_Name"_s, u"Edit_E_Vorname"_s, u"Edit_E_Strasse"_s, u"Edit_E_Ort"_s, u"Edit_e_SteuerNr"_s,
          u"Edit_E_Kont_IBAN"_s}},
        {35, {u"Edit_HausName"_s, u"Edit_FewoName"_s}},
        {40, {u"Edit_K_Mail"_s, u"Edit_F_Mail"_s, u"Edit_E_Mail"_s}},
        {50, {u"Edit_Kurzbemerkung"_s, u"ED_FEWO_Bemerkung"_s, u"Edit_Adr_Kopfzeile"_s}},
        {60, {u"Edit_Statt_Stra_e_Nr"_s, u"Edit_Statt_Plz_Ort"_s}},
        {70, {u"Edit_Adr_Absender"_s}},
        {0, {u"Edit_K_Anreise"_s, u"edit_k_name"_s, u"Edit_E_SteuerNr"_s, QString()}},
    };
    // Names must match exactly: a different case, an unknown name or a null string gives 0, which
    // means no limit.
    for (const auto& zeile : tabelle)
        for (const QString& feld : zeile.felder)
            EXPECT_EQ(Feldlaenge(feld), zeile.grenze) << feld.toStdString();
}

TEST(Feldlaengen, Restlaenge) {
    // The label shows the remaining and the full length: 12 used of 50 gives [38/50].
    EXPECT_EQ(Restlaenge_Text(0, 50), u"[50/50]"_s);
    EXPECT_EQ(Restlaenge_Text(12, 50), u"[38/50]"_s);
    EXPECT_EQ(Restlaenge_Text(70, 70), u"[0/70]"_s);
}

}  // namespace
}  // namespace bw
