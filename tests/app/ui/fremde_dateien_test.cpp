#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QTabWidget>
#include <cstring>
#include <memory>
#include <random>

#include "app/programmlauf.h"
#include "app/ui/hauptfenster.h"
#include "records/records.h"
#include "storage/listen_dienst.h"
#include "storage/speicher.h"
#include "storage/speicher_hilfen.h"
#include "support/test_umgebung.h"

namespace bw {
namespace {

// Bytes as a damaged or foreign file may hold them: any value in any field.
QByteArray Zufallsbytes(std::mt19937& zufall, int anzahl) {
    QByteArray bytes(anzahl, Qt::Uninitialized);
    for (char& b : bytes) b = static_cast<char>(zufall() & 0xFF);
    return bytes;
}

// Settings, apartment and guest files full of arbitrary bytes (only the file set is valid, so
// that the program finds its files) are shown, browsed and written back without a crash or
// undefined behaviour; the sanitizers of the test build stop the run on either.
TEST(FremdeDateien, BeliebigeBytesInAllenSaetzenWerdenOhneAbsturzGezeigt) {
    for (unsigned saat : {1u, 2u, 3u}) {
        SCOPED_TRACE(saat);
        test::Testumgebung umgebung;
        std::mt19937 zufall(saat);

        Speicher hilfe;
        const QByteArray roh = Zufallsbytes(zufall, sizeof(System_File_Rec_Typ));
        std::memcpy(&hilfe.system(), roh.constData(), sizeof(System_File_Rec_Typ));
        test::Dateisatz_setzen(hilfe);
        test::Datei_schreiben(umgebung.host(test::System_Pfad()), test::Bytes(hilfe.system()));
        test::Datei_schreiben(umgebung.host(test::Fewo_Pfad()),
                              Zufallsbytes(zufall, 3 * sizeof(Haus_Fewo_DatenRec_Typ)));
        test::Datei_schreiben(umgebung.host(test::Gast_Pfad()),
                              Zufallsbytes(zufall, 3 * sizeof(KundenDaten_Typ)));

        Speicher speicher;
        Listen_Dienst listen(speicher);
        Programm_starten(speicher);
        auto fenster = std::make_unique<TForm1>(speicher, listen);
        fenster->Aktivierung();
        EXPECT_EQ(fenster->findChild<QComboBox*>(QStringLiteral("ComboBox_Gastausgabe"))->count(), 3);
        fenster->reiter()->setCurrentIndex(Reiter_FEWO);
        for (const char* knopf : {"SB_Fewo_Rec_Plus", "SB_Fewo_Rec_Plus", "SB_Fewo_PreisGr_Up",
                                  "SB_Fewo_PreisGr_Down", "SB_Fewo_Rec_Minus"})
            fenster->findChild<QAbstractButton*>(QLatin1String(knopf))->click();
        fenster->reiter()->setCurrentIndex(Reiter_Vorgaben);
        fenster->findChild<QAbstractButton*>(QStringLiteral("SB_KurJahr_Up"))->click();
        fenster->reiter()->setCurrentIndex(Reiter_Kalender);
        fenster->close();
        fenster.reset();
    }
}

}  // namespace
}  // namespace bw
