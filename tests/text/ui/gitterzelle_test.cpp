/*
 * Checks that Gitterzelle_zeichnen writes a cell's text, colours, font style and centred
 * alignment, and that in read mode it fills the passed string from the cell while the cell keeps
 * its text. The column comes before the row: arguments 2, 1 address item(1, 2).
 */
#include <gtest/gtest.h>

#include <QTableWidget>

#include "text/ui/gitterzelle.h"

namespace bw {
namespace {

TEST(Gitterzelle, SchreibtTextFarbenUndStilUndLiestZurueck) {
    QTableWidget gitter(3, 3);
    QString text = QStringLiteral("17");
    // Code 2 makes the font bold; the first colour is the text colour and the second the
    // background.
    Gitterzelle_zeichnen(&gitter, 2, 1, text, false, 2, Qt::white, QColor(255, 0, 0));
    const QTableWidgetItem* zelle = gitter.item(1, 2);
    ASSERT_NE(zelle, nullptr);
    EXPECT_EQ(zelle->text(), QStringLiteral("17"));
    EXPECT_TRUE(zelle->font().bold());
    EXPECT_EQ(zelle->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(zelle->foreground().color(), QColor(Qt::white));
    EXPECT_EQ(zelle->textAlignment(), int(Qt::AlignCenter));

    // Reading back keeps the text; code 4 turns bold into italic.
    QString gelesen;
    Gitterzelle_zeichnen(&gitter, 2, 1, gelesen, true, 4, Qt::black, Qt::yellow);
    EXPECT_EQ(gelesen, QStringLiteral("17"));
    EXPECT_EQ(zelle->text(), QStringLiteral("17"));
    EXPECT_FALSE(zelle->font().bold());
    EXPECT_TRUE(zelle->font().italic());
    EXPECT_EQ(zelle->background().color(), QColor(Qt::yellow));
}

}  // namespace
}  // namespace bw
