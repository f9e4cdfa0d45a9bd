/*
 * Tests Eingabefeld_Filter attached to a QLineEdit. Typed, pasted, context-menu and input-method
 * text is filtered by the field's kind and cut to the limit its objectName gives, while setText by
 * the program is not filtered. A label can follow the remaining length, and blank-only text can be
 * marked maroon once marking is turned on. Tests reach the filter again through
 * Eingabefeld_Filter::von.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "text/ui/eingabefeld_filter.h"

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// A small form holding one edit field with the given objectName and a label beside it.
class Eingabefeld : public testing::Test {
protected:
    // The filter is not kept here; tests find it with Eingabefeld_Filter::von(edit). Showing the
    // form and focusing the field let the simulated keys reach it.
    QLineEdit* feld(const QString& name, QChar filter = u'T',
                    std::optional<EingabeArt_MengenTyp> art = std::nullopt) {
        auto* edit = new QLineEdit(&form_);
        edit->setObjectName(name);
        form_.layout()->addWidget(edit);
        new Eingabefeld_Filter(edit, filter, art);
        form_.show();
        edit->setFocus();
        return edit;
    }

    // The layout must exist before feld calls form_.layout()->addWidget.
    Eingabefeld() { new QVBoxLayout(&form_); }

    QWidget form_;
};

TEST_F(Eingabefeld, VerboteneZeichenFallenWeg) {
    QLineEdit* name = feld(u"Edit_K_Name"_s);
    QTest::keyClicks(name, u"Mei|er;^~"_s);
    // '°' has no Qt key code, so it is sent as Key_unknown carrying the text.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, u"°"_s, Qt::NoModifier);
    EXPECT_EQ(name->text(), u"Meier"_s);
    // Refused keys leave the cursor where it was, after "Meier".
    EXPECT_EQ(name->cursorPosition(), 5);

    // Texts set by the program are shown as they are.
    name->setText(u"A|B"_s);
    EXPECT_EQ(name->text(), u"A|B"_s);
}

TEST_F(Eingabefeld, GrenzeDesFeldes) {
    QLineEdit* name = feld(u"Edit_K_Name"_s);
    // The limit 30 comes from the Feldlaenge table for Edit_K_Name.
    ASSERT_EQ(Eingabefeld_Filter::von(name)->grenze(), 30);
    const QString dreissig(30, u'a');
    QTest::keyClicks(name, dreissig + u"b"_s);
    EXPECT_EQ(name->text(), dreissig);

    // Backspace still works in a full field, and typing over a selection replaces it.
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(name->text().size(), 29);
    // After backspace only one character fits, so 'd' is dropped.
    QTest::keyClicks(name, u"cd"_s);
    EXPECT_EQ(name->text(), QString(29, u'a') + u"c"_s);
    name->setSelection(0, 2);
    // With two characters selected, 'X' replaces them even in a full field: 30 − 2 + 1 = 29.
    QTest::keyClicks(name, u"X"_s);
    EXPECT_EQ(name->text(), u"X"_s + QString(27, u'a') + u"c"_s);

    // A name missing from the table gets no limit, so 40 characters are kept.
    QLineEdit* frei = feld(u"Edit_Ohne_Grenze"_s);
    QTest::keyClicks(frei, QString(40, u'z'));
    EXPECT_EQ(frei->text().size(), 40);
}

TEST_F(Eingabefeld, UmwandelnUndEingabeart) {
    QLineEdit* gross = feld(u"Edit_K_Plz"_s, u'U');
    QTest::keyClicks(gross, u"ab|1"_s);
    // 'U' raises letters but keeps '|', as in Text_Taste_pruefen.
    EXPECT_EQ(gross->text(), u"AB|1"_s);

    QLineEdit* ziffern = feld(u"Edit_K_Telefon"_s, u'N');
    QTest::keyClicks(ziffern, u"0 40-12a3"_s);
    // 'N' drops the space, '-' and 'a'.
    EXPECT_EQ(ziffern->text(), u"040123"_s);

    QLineEdit* datum = feld(u"Edit_Kalender_Datum"_s, QChar(), EingabeArt_MengenTyp::E_Datum);
    QTest::keyClicks(datum, u"1,5x.26"_s);
    // With no filter character the input kind rules: ',' becomes '.' and 'x' is dropped.
    EXPECT_EQ(datum->text(), u"1.5.26"_s);
}

TEST_F(Eingabefeld, EinfuegenWirdGefiltert) {
    QLineEdit* nummer = feld(u"Edit_K_StrNr"_s);
    QGuiApplication::clipboard()->setText(u"ab|cd;ef\ngh"_s);
    QTest::keyClick(nummer, Qt::Key_V, Qt::ControlModifier);
    // Forbidden characters and the newline are dropped first, then the rest is cut to the limit 5.
    EXPECT_EQ(nummer->text(), u"abcde"_s);

    nummer->selectAll();
    QGuiApplication::clipboard()->setText(u"9|8"_s);
    QTest::keyClick(nummer, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(nummer->text(), u"98"_s);

    // The paste entry of the field's context menu takes the same way.
    nummer->clear();
    QGuiApplication::clipboard()->setText(u"1;2"_s);
    QContextMenuEvent menue_ereignis(QContextMenuEvent::Mouse, QPoint(1, 1),
                                     nummer->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(nummer, &menue_ereignis);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menue, nullptr);
    QAction* einfuegen = nullptr;
    for (QAction* aktion : menue->actions())
        if (aktion->text().startsWith(QLineEdit::tr("&Paste"))) einfuegen = aktion;
    ASSERT_NE(einfuegen, nullptr);
    einfuegen->trigger();
    menue->close();
    EXPECT_EQ(nummer->text(), u"12"_s);

    nummer->clear();
    QGuiApplication::clipboard()->setText(u"98"_s);
    QTest::keyClick(nummer, Qt::Key_V, Qt::ControlModifier);
    QInputMethodEvent eingabe;
    eingabe.setCommitString(u"7~65432"_s);
    QApplication::sendEvent(nummer, &eingabe);
    // Committed input-method text passes the same filter: '~' is dropped and "98" + "76543" is cut
    // to five characters.
    EXPECT_EQ(nummer->text(), u"98765"_s);
}

TEST_F(Eingabefeld, RestlaengeFolgtJederAenderung) {
    QLineEdit* bemerkung = feld(u"Edit_Kurzbemerkung"_s);
    QLabel label;
    Eingabefeld_Filter::von(bemerkung)->restlaenge_anzeigen(&label);
    EXPECT_EQ(label.text(), u"[50/50]"_s);
    QTest::keyClicks(bemerkung, u"Hallo"_s);
    EXPECT_EQ(label.text(), u"[45/50]"_s);
    QTest::keyClick(bemerkung, Qt::Key_Backspace);
    EXPECT_EQ(label.text(), u"[46/50]"_s);
    // setText also updates the label, even though it bypasses the filter.
    bemerkung->setText(QString(50, u'x'));
    EXPECT_EQ(label.text(), u"[0/50]"_s);
}

TEST_F(Eingabefeld, NurBlanksWirdMaroon) {
    QLineEdit* ort = feld(u"Edit_K_Ort"_s);
    const QColor vorher = ort->palette().color(QPalette::Base);
    QTest::keyClicks(ort, u"  "_s);
    EXPECT_EQ(ort->palette().color(QPalette::Base), vorher) << "marking is off until the mask turns it on";

    Eingabefeld_Filter* filter = Eingabefeld_Filter::von(ort);
    filter->leermarkierung_setzen(true);
    QTest::keyClicks(ort, u" "_s);
    // Once marking is on, a field holding only blanks gets the base colour (128, 0, 0).
    EXPECT_EQ(ort->palette().color(QPalette::Base), QColor(128, 0, 0));
    QTest::keyClicks(ort, u"a"_s);
    EXPECT_EQ(ort->palette().color(QPalette::Base), Eingabefeld_Filter::menueleisten_farbe());
    QTest::keyClick(ort, Qt::Key_Backspace);
    EXPECT_EQ(ort->palette().color(QPalette::Base), QColor(128, 0, 0));
    ort->clear();
    // An empty field is not marked; it returns to the menu bar colour.
    EXPECT_EQ(ort->palette().color(QPalette::Base), Eingabefeld_Filter::menueleisten_farbe());
}

}  // namespace
}  // namespace bw
