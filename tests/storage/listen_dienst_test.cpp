#include "storage/listen_dienst.h"

#include <gtest/gtest.h>

#include "platform/laufwerk.h"
#include "storage/speicher_hilfen.h"

using namespace Qt::StringLiterals;

namespace bw::test {
namespace {

// Each activation rebuilds the lists and announces it; a damaged or oversized file is named
// once per run.
TEST_F(SpeicherTest, ListendienstMeldetAuffaelligeDateienEinmal) {
    Datei_schreiben(host(Fewo_Pfad()), Fewo_Kopf() + QByteArray(10, 'x'));
    {
        // The guest lookups show at most 50000 guests; the file holds one more (sparse).
        QFile gaeste(host(Gast_Pfad()));
        ASSERT_TRUE(gaeste.open(QIODevice::WriteOnly));
        ASSERT_EQ(gaeste.write(Gast_Kopf()), Satzgroesse_Gast);
        ASSERT_TRUE(gaeste.resize(qint64(50002) * Satzgroesse_Gast));
    }
    Listen_Dienst listen(s);
    int angekuendigt = 0;
    QObject::connect(&listen, &Listen_Dienst::geaendert, [&] { ++angekuendigt; });
    listen.Aktivierung();
    listen.Aktivierung();
    EXPECT_EQ(angekuendigt, 2);
    EXPECT_EQ(s.listen().Gast_Liste().size(), 50002u);
    EXPECT_EQ(
        texte(),
        (QStringList{
            u"Die Datei endet mit einem unvollständigen Datensatz (10 Bytes)!\r\r\n"_s +
                Pfad_fuer_Meldung(Fewo_Pfad()) +
                u"\r\r\nVor dem nächsten neuen Datensatz können diese Bytes in eine Datei daneben "
                u"verschoben werden."_s,
            u"Die Datei enthält mehr Datensätze, als die Auswahllisten zeigen können!\r\r\n"_s +
                Pfad_fuer_Meldung(Gast_Pfad()) + u"\r\r\n50002 Datensätze, gezeigt werden höchstens 50001."_s,
        }));
}

}  // namespace
}  // namespace bw::test
