/*
 * Routes every message, question, file dialog and input box to one replaceable Meldungen object,
 * with a recording fallback that needs no window. Meldungen_setzen installs an object by pointer
 * without owning it. Meldungen_aktuell uses that object, or the shared recorder while none is set.
 * The recorder logs each call and pops answers from queues filled beforehand.
 */
#include "platform/meldungen.h"

namespace bw {

namespace {

// Not owned: an object passed to Meldungen_setzen must outlive its installation.
Meldungen* g_meldungen = nullptr;

Meldungen& Standard_Meldungen() {
    // Shared by every caller while nothing is installed, so its entries pile up across calls until
    // leeren is run.
    static Aufzeichnende_Meldungen still;
    return still;
}

}  // namespace

Meldungen& Meldungen_aktuell() { return g_meldungen ? *g_meldungen : Standard_Meldungen(); }

void Meldungen_setzen(Meldungen* meldungen) { g_meldungen = meldungen; }

QString Meldung_zusammensetzen(const QString& z1, const QString& z2, const QString& z3) {
    // Example: z1 "A", z2 empty, z3 "C" gives "A\r\r\nC"; z3 is kept even when z2 is empty.
    const QString trenner = QStringLiteral("\r\r\n");
    QString text = z1;
    if (!z2.isEmpty()) text += trenner + z2;
    if (!z3.isEmpty()) text += trenner + z3;
    return text;
}

void Info_Meldung(const QString& z1, const QString& z2, const QString& z3) {
    Meldungen_aktuell().zeigen(Meldungsart::Info, Meldung_zusammensetzen(z1, z2, z3));
}

void Warn_Meldung(const QString& z1, const QString& z2, const QString& z3) {
    Meldungen_aktuell().zeigen(Meldungsart::Warnung, Meldung_zusammensetzen(z1, z2, z3));
}

bool Ja_Nein_Frage(const QString& z1, const QString& z2, const QString& z3) {
    return Meldungen_aktuell().fragen(Meldung_zusammensetzen(z1, z2, z3));
}

Antwort Ja_Nein_Abbrechen_Frage(const QString& z1, const QString& z2, const QString& z3) {
    return Meldungen_aktuell().fragen_mit_abbruch(Meldung_zusammensetzen(z1, z2, z3));
}

void Aufzeichnende_Meldungen::zeigen(Meldungsart art, const QString& text) { eintraege.append({art, text}); }

bool Aufzeichnende_Meldungen::fragen(const QString& text) {
    eintraege.append({Meldungsart::Frage, text});
    // The text is logged before the queue is read, so it is recorded even when no answer is
    // queued.
    return antworten.isEmpty() ? false : antworten.takeFirst();
}

Antwort Aufzeichnende_Meldungen::fragen_mit_abbruch(const QString& text) {
    eintraege.append({Meldungsart::Frage, text});
    return antworten_mit_abbruch.isEmpty() ? Antwort::Abbrechen : antworten_mit_abbruch.takeFirst();
}

std::optional<QString> Aufzeichnende_Meldungen::datei_waehlen(const QString& verzeichnis,
                                                              const QString& filter) {
    // Logged apart from eintraege, so texte() never lists file dialogs.
    dateidialoge.append(verzeichnis + QLatin1Char('|') + filter);
    return dateien.isEmpty() ? std::nullopt : dateien.takeFirst();
}

std::optional<QString> Aufzeichnende_Meldungen::datei_speichern(const QString& vorschlag,
                                                                const QString& filter) {
    speicherdialoge.append(vorschlag + QLatin1Char('|') + filter);
    // Shares the dateien queue with datei_waehlen, so answers must be queued in the order both
    // kinds of dialog open.
    return dateien.isEmpty() ? std::nullopt : dateien.takeFirst();
}

std::optional<QString> Aufzeichnende_Meldungen::eingabe(const QString& titel, const QString& frage,
                                                        const QString& vorgabe) {
    eintraege.append({Meldungsart::Frage, titel + QLatin1Char('|') + frage + QLatin1Char('|') + vorgabe});
    return eingaben.isEmpty() ? std::nullopt : eingaben.takeFirst();
}

QStringList Aufzeichnende_Meldungen::texte() const {
    QStringList liste;
    for (const auto& e : eintraege) liste.append(e.text);
    return liste;
}

// Clears pending answers as well, so a leftover answer cannot reach the next test.
void Aufzeichnende_Meldungen::leeren() {
    eintraege.clear();
    antworten.clear();
    antworten_mit_abbruch.clear();
    dateien.clear();
    eingaben.clear();
    dateidialoge.clear();
    speicherdialoge.clear();
}

}  // namespace bw
