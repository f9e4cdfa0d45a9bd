#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "protocol/ui/verlaufsleser_fenster.h"
#include "support/bildschirm_pruefung.h"
#include "support/test_umgebung.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// Each page of the protocol viewer on a laptop screen.
TEST(Bildschirm_Verlaufsleser, JedeSeitePasst) {
    Testumgebung umgebung;
    const QString seiten[] = {u"Verlaufsleser_Ausgabe"_s, u"Verlaufsleser_Filter"_s,
                              u"Verlaufsleser_Hilfe"_s};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(seiten[i].toStdString());
        Verlaufsleser_Fenster fenster;
        fenster.Init();
        auto* reiter = fenster.findChild<QTabWidget*>(u"PageControl1"_s);
        ASSERT_NE(reiter, nullptr);
        reiter->setCurrentIndex(i);
        Zeigen_und_pruefen(&fenster, seiten[i]);
        // The pages fit a laptop's width: both columns of a page are in sight without scrolling.
        fenster.resize(Nutzflaeche);
        QCoreApplication::sendPostedEvents();
        if (auto* rolle = qobject_cast<QScrollArea*>(reiter->currentWidget())) {
            EXPECT_EQ(rolle->horizontalScrollBar()->maximum(), 0);
        }
    }
}

}  // namespace
}  // namespace bw::test
