/*
 * Fills the apartment and guest files with generated records, writing each one into the store's
 * working copy and then saving it. Apartments are written first, because each guest booking picks
 * one of the keys they hold after saving. A std::mt19937 seeded from the scope draws names, days
 * and apartments, so the same seed in the same year gives the same data.
 */
#include "beispieldaten.h"

#include <QStringList>
#include <random>
#include <vector>

#include "platform/uhr.h"
#include "records/records.h"
#include "storage/speicher.h"

namespace bw {

namespace {

const QStringList& Nachnamen() {
    static const QStringList namen = {
        QStringLiteral("Meier"),   QStringLiteral("Müller"),     QStringLiteral("Schmidt"),
        QStringLiteral("Özdemir"), QStringLiteral("Becker"),     QStringLiteral("Hoffmann"),
        QStringLiteral("Schäfer"), QStringLiteral("Koch"),       QStringLiteral("Richter"),
        QStringLiteral("Wagner"),  QStringLiteral("Zimmermann"), QStringLiteral("Krüger")};
    return namen;
}

const QStringList& Vornamen() {
    static const QStringList namen = {
        QStringLiteral("Anna"),   QStringLiteral("Jörg"), QStringLiteral("Petra"),  QStringLiteral("Lukas"),
        QStringLiteral("Sabine"), QStringLiteral("Hans"), QStringLiteral("Jürgen"), QStringLiteral("Marie")};
    return namen;
}

}  // namespace

bool Beispieldaten_schreiben(Speicher& speicher, const Beispielumfang& umfang) {
    std::mt19937 zufall(umfang.saat);
    const int jahr = Heute().year();
    std::vector<qint32> fewo_keys;

    for (int f = 1; f <= umfang.fewos; ++f) {
        speicher.Arbeitskopie_leeren(Art_Fewo);
        auto& fewo = speicher.fewo();
        // The house letter wraps after 26 apartments, so apartment 27 is again Haus A.
        fewo.Fewo.HausName.setzen(QStringLiteral("Haus %1").arg(QChar(u'A' + (f - 1) % 26)));
        fewo.Fewo.FewoName.setzen(QStringLiteral("Wohnung %1").arg(f));
        fewo.Fewo.Ort.setzen(QStringLiteral("Nordseebad"));
        // Three seasons in the current year: low, high, low.
        auto& jahrsatz = Jahrsatz(fewo, 2);
        // Year table 2 is marked as the current one: the 21 tables run upwards from last year, so
        // table 2 holds jahr.
        fewo.PreisGruppe.Akt_PGr_Index = 2;
        fewo.PreisGruppe.Akt_PGr_Jahr = static_cast<quint16>(jahr);
        for (int j = 1; j <= 21; ++j) Jahrsatz(fewo, j).Jahr = static_cast<quint16>(jahr - 1 + (j - 1));
        const double n = Tageszahl(QDate(jahr, 1, 1));
        const double grenzen[] = {n, Tageszahl(QDate(jahr, 6, 1)), Tageszahl(QDate(jahr, 9, 1)),
                                  Tageszahl(QDate(jahr + 1, 1, 1))};
        const char* namen[] = {"Vorsaison", "Hauptsaison", "Nachsaison"};
        // Each season ends on the day the next one begins: 1 January, 1 June, 1 September and the
        // next 1 January. High season costs 95; the others cost 60 plus the apartment number.
        for (int g = 1; g <= 3; ++g) {
            auto& zeile = Preisgruppe(jahrsatz, g);
            zeile.Zeitraum.setzen(QString::fromLatin1(namen[g - 1]));
            zeile.Vom = grenzen[g - 1];
            zeile.Bis = grenzen[g];
            zeile.Preis = g == 2 ? 95.0 : 60.0 + f;
            zeile.Delta = 25.0;
        }
        // A failed save stops at once; records saved before it stay in the files.
        if (!speicher.Satz_speichern(Art_Fewo)) return false;
        fewo_keys.push_back(speicher.fewo().FeWo_Key);
    }

    std::uniform_int_distribution<int> tag(0, 330);
    std::uniform_int_distribution<int> dauer(2, 14);
    for (int g = 1; g <= umfang.gaeste; ++g) {
        speicher.Arbeitskopie_leeren(Art_Gast);
        auto& gast = speicher.gast();
        gast.Adr.Name.setzen(Nachnamen()[zufall() % Nachnamen().size()]);
        gast.Adr.Vorname.setzen(Vornamen()[zufall() % Vornamen().size()]);
        gast.Adr.Ort.setzen(QStringLiteral("Musterstadt"));
        // Bookings per guest are capped at 30, whatever the scope asks for.
        for (int b = 1; b <= umfang.buchungen_je_gast && b <= 30; ++b) {
            auto& buchung = Buchung(gast, b);
            // Arrival falls on one of days 0 to 330 after 1 January, and the stay lasts 2 to 14
            // days. The rent is 70 per night, so 5 nights give 350.
            const double an = Tageszahl(QDate(jahr, 1, 1)) + tag(zufall);
            buchung.Anreise = an;
            buchung.ABreise = an + dauer(zufall);
            buchung.Fewo = fewo_keys.empty() ? 0 : fewo_keys[zufall() % fewo_keys.size()];
            buchung.GesMiete = 70.0 * (buchung.ABreise - buchung.Anreise);
            buchung.GesKosten = buchung.GesMiete;
        }
        if (!speicher.Satz_speichern(Art_Gast)) return false;
    }
    return true;
}

}  // namespace bw
