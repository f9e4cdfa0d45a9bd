#include "text/ui/gitter_delegat.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace bw {
namespace {

// A grid of 2 x 3 cells: column 0 without a key filter, column 1 a date column of at most
// 10 characters, column 2 a money column. A typed cell is completed with its column number in
// front; every call of bei_enter records the text of the current cell at that moment.
class GitterDelegat : public testing::Test {
protected:
    GitterDelegat() {
        tabelle.setRowCount(2);
        tabelle.setColumnCount(3);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) tabelle.setItem(r, c, new QTableWidgetItem(u"alt"_s));
        delegat = new Gitter_Delegat(&tabelle);
        delegat->filter = [](int spalte) -> std::optional<Zellenfilter> {
            if (spalte == 1) return Zellenfilter{EingabeArt_MengenTyp::E_Datum, 10};
            if (spalte == 2) return Zellenfilter{EingabeArt_MengenTyp::RZ_Plus};
            return std::nullopt;
        };
        delegat->vervollstaendigen = [](int spalte, const QString& text) {
            return QString::number(spalte) + u':' + text;
        };
        delegat->bei_enter = [this] { gemeldet.push_back(tabelle.currentItem()->text()); };
        tabelle.setItemDelegate(delegat);
        tabelle.show();
    }

    // Opens the editor of a cell; with a text, it is typed into the emptied editor.
    QLineEdit* oeffnen(int zeile, int spalte, const QString& getippt = QString()) {
        tabelle.setCurrentCell(zeile, spalte);
        tabelle.editItem(tabelle.item(zeile, spalte));
        QLineEdit* editor = delegat->editor();
        EXPECT_NE(editor, nullptr);
        if (editor && !getippt.isEmpty()) {
            editor->clear();
            QTest::keyClicks(editor, getippt);
        }
        return editor;
    }

    QString zelle(int zeile, int spalte) const { return tabelle.item(zeile, spalte)->text(); }

    // The editor is gone from the grid, not only hidden.
    void erwarte_geschlossen(const QPointer<QLineEdit>& editor) {
        EXPECT_EQ(delegat->editor(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
    }

    QTableWidget tabelle;
    Gitter_Delegat* delegat;
    std::vector<QString> gemeldet;
};

TEST_F(GitterDelegat, EditorNimmtNurDieTastenSeinerSpalte) {
    const struct {
        int spalte;
        const char16_t* getippt;
        const char16_t* im_editor;
    } faelle[] = {
        {0, u"ab;|1,x", u"ab;|1,x"},         // no filter: every key
        {1, u"1,5x.2026", u"1.5.2026"},      // date keys, "," becomes "."
        {1, u"01.05.20261", u"01.05.2026"},  // at most 10
        {2, u"8a0,5-+", u"80,5+"},           // money keys
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.getippt).toStdString());
        QLineEdit* editor = oeffnen(0, f.spalte, QString::fromUtf16(f.getippt));
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->hasFrame());
        EXPECT_EQ(editor->text(), QString::fromUtf16(f.im_editor));
        delegat->beenden(false);
    }
}

TEST_F(GitterDelegat, EnterUebernimmtDieZelleSchliesstUndMeldet) {
    const struct {
        int spalte;
        Qt::Key taste;
        const char16_t* getippt;
        const char16_t* zelle;
    } faelle[] = {
        {1, Qt::Key_Return, u"1,5", u"1:1.5"},  // typed: completed
        {2, Qt::Key_Enter, u"", u"alt"},        // not typed: taken as it is
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spalte);
        gemeldet.clear();
        const QPointer<QLineEdit> editor = oeffnen(1, f.spalte, QString::fromUtf16(f.getippt));
        ASSERT_FALSE(editor.isNull());
        QTest::keyClick(editor, f.taste);
        EXPECT_EQ(zelle(1, f.spalte), QString::fromUtf16(f.zelle));
        // bei_enter comes once, after the cell has taken the text.
        EXPECT_EQ(gemeldet, std::vector<QString>{QString::fromUtf16(f.zelle)});
        erwarte_geschlossen(editor);
    }
}

TEST_F(GitterDelegat, BeendenUebernimmtOderVerwirftDenText) {
    const struct {
        bool uebernehmen;
        const char16_t* zelle;
    } faelle[] = {{true, u"1:1.5"}, {false, u"alt"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.uebernehmen);
        const QPointer<QLineEdit> editor = oeffnen(0, 1, u"1,5"_s);
        ASSERT_FALSE(editor.isNull());
        delegat->beenden(f.uebernehmen);
        EXPECT_EQ(zelle(0, 1), QString::fromUtf16(f.zelle));
        erwarte_geschlossen(editor);
        tabelle.item(0, 1)->setText(u"alt"_s);
    }
    // Without an open editor there is nothing to end.
    delegat->beenden(true);
    EXPECT_EQ(zelle(0, 1), u"alt"_s);
    EXPECT_TRUE(gemeldet.empty());
}

TEST_F(GitterDelegat, FokusrahmenAbschaltbar) {
    struct Offen : Gitter_Delegat {
        using Gitter_Delegat::initStyleOption;
    };
    for (const bool rahmen : {true, false}) {
        SCOPED_TRACE(rahmen);
        Offen d;
        d.fokusrahmen = rahmen;
        QStyleOptionViewItem option;
        option.state = QStyle::State_Enabled | QStyle::State_HasFocus;
        d.initStyleOption(&option, tabelle.model()->index(0, 0));
        EXPECT_EQ(option.state.testFlag(QStyle::State_HasFocus), rahmen);
        EXPECT_TRUE(option.state.testFlag(QStyle::State_Enabled));
        EXPECT_EQ(option.text, u"alt"_s);
    }
}

}  // namespace
}  // namespace bw
