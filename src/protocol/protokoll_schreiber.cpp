/*
 * Builds one protocol line per save and appends it to the protocol file.
 * Protokoll_Vorzustand_sichern copies the guest into the before-image vorher_; it must run before
 * the save, because Zeile_bilden compares against whatever vorher_ holds. Zeile_bilden copies the
 * saved guest into nachher_ and writes the head fields, then the address section, then one block
 * for each changed booking. Protokoll_Zeile_anhaengen calls Zeile_bilden with the current time,
 * asks about the file size, appends the line through Textdatei and reports a failed write.
 */
#include "protocol/protokoll_schreiber.h"

#include "platform/laufwerk.h"
#include "platform/meldungen.h"
#include "platform/uhr.h"
#include "protocol/protokoll_format.h"
#include "text/textdatei.h"

namespace bw {

namespace {

using namespace protokoll;

// Every field writes its separator, changed or not, so a field keeps its position in the section.
// Only a changed field adds a text, and that text is its old value. Example: three fields where
// only the second changed gives separator, separator plus old text, separator. A field without a
// change test never counts. When no field changed, the whole section is the empty text.
template <typename Satz>
QString Abschnitt(const std::vector<Feld<Satz>>& felder, const Satz& alt, const Satz& neu,
                  const Umfeld& umfeld) {
    bool geaendert = false;
    QString text;
    for (const Feld<Satz>& f : felder) {
        text += FeldTrenner();
        if (f.geaendert && f.geaendert(alt, neu)) {
            geaendert = true;
            text += Feldtext(f.text(alt, umfeld));
        }
    }
    return geaendert ? text : QString();
}

// Gives the new value only when it differs, so an unchanged "new" column stays empty in the head.
QString Wenn_anders(const QString& alt, const QString& neu) { return neu != alt ? neu : QString(); }

// Stamps differ by value, as dates do in the change rule, even within the same minute.
QString Stempel_wenn_anders(double alt, double neu) { return neu != alt ? Zeitstempel(neu) : QString(); }

}  // namespace

Protokoll_Schreiber::Protokoll_Schreiber()
    : vorher_(std::make_unique<KundenDaten_Typ>()), nachher_(std::make_unique<KundenDaten_Typ>()) {}

Protokoll_Schreiber::~Protokoll_Schreiber() = default;

// Joined with a backslash, as the path appears in messages.
QString Protokoll_Schreiber::Dateipfad() { return Dateiverzeichnis() + QLatin1Char('\\') + Dateiname(); }

void Protokoll_Schreiber::Protokoll_Vorzustand_sichern(const KundenDaten_Typ& gast) { *vorher_ = gast; }

QString Protokoll_Schreiber::Zeile_bilden(const KundenDaten_Typ& gast, const Fewo_Namensgeber& fewo_name,
                                          int dateisatz, double jetzt) {
    *nachher_ = gast;
    const KundenDaten_Typ& neu = *nachher_;
    // Not const: for a new guest the before-image itself is cleared below, so it is overwritten at
    // every such save.
    KundenDaten_Typ& alt = *vorher_;
    // A record started with "Neuer Datensatz": every filled field counts as changed from empty.
    const bool neuer_gast =
        neu.RecNr_Akt == 0 && neu.Gast__Key == 0 && neu.Erzeugung == 0 && neu.Aenderung == 0;
    // The cleared before-image makes every filled field of the new guest differ. Its old creation
    // and change stamps read as the time of writing.
    if (neuer_gast) {
        Nullen(alt);
        alt.Erzeugung = jetzt;
        alt.Aenderung = jetzt;
    }
    const Umfeld umfeld{fewo_name};

    // The numbers are compared as texts, so an unchanged record number or key leaves the column
    // after it empty.
    const QString a_nr = QString::number(alt.RecNr_Akt);
    const QString a_key = QString::number(alt.Gast__Key);
    // The order of this list is the order of the head fields in the line; the viewer finds them by
    // position, so an entry must not be moved or dropped.
    const QStringList kopf = {
        QStringLiteral("001"),
        a_nr,
        Wenn_anders(a_nr, QString::number(neu.RecNr_Akt)),
        a_key,
        Wenn_anders(a_key, QString::number(neu.Gast__Key)),
        Zeitstempel(alt.Erzeugung),
        Stempel_wenn_anders(alt.Erzeugung, neu.Erzeugung),
        Zeitstempel(alt.Aenderung),
        Stempel_wenn_anders(alt.Aenderung, neu.Aenderung),
        Zeitstempel(jetzt),
        QString::number(dateisatz),
        alt.Adr.Vorname.text(),
        alt.Adr.Name.text(),
        // A new guest has no old names; the viewer names it by these.
        neuer_gast ? neu.Adr.Vorname.text() : QString(),
        neuer_gast ? neu.Adr.Name.text() : QString(),
    };
    // The start sequence comes first, then each head field behind its own separator. An empty
    // field still writes its separator.
    QString zeile = TextRecStartSequenz();
    for (const QString& feld : kopf) zeile += FeldTrenner() + Feldtext(feld);

    const QString adresse = Abschnitt(Adressfelder(), alt.Adr, neu.Adr, umfeld);
    // The address section is written even when it is empty, so the booking blocks always start
    // after it.
    zeile += AbschnittSequenz() + adresse;
    bool geaendert = !adresse.isEmpty();
    // Only bookings 1 to 30 are compared. A booking with no changed section is left out whole. A
    // changed one writes all of its sections, then a section sequence and its number. Example: if
    // only booking 3 changed, the line ends with the address section, booking 3's sections and the
    // section sequence followed by "3".
    for (int n = 1; n <= 30; ++n) {
        const Mietzeit_Typ& b_alt = Buchung(alt, n);
        const Mietzeit_Typ& b_neu = Buchung(neu, n);
        QString block;
        bool belegt = false;
        for (int t = 1; t <= Buchungsabschnitte; ++t) {
            const QString abschnitt = Abschnitt(Buchungsfelder(t), b_alt, b_neu, umfeld);
            belegt = belegt || !abschnitt.isEmpty();
            block += AbschnittSequenz() + abschnitt;
        }
        if (!belegt) continue;
        zeile += block + AbschnittSequenz() + QString::number(n);
        geaendert = true;
    }
    // A head alone is never written: without a changed address or booking field the result is
    // empty.
    return geaendert ? zeile : QString();
}

bool Protokoll_Schreiber::Protokoll_Zeile_anhaengen(const KundenDaten_Typ& gast,
                                                    const Fewo_Namensgeber& fewo_name, int dateisatz) {
    const QString zeile = Zeile_bilden(gast, fewo_name, dateisatz, Jetzt());
    // Nothing changed, so the file is not touched and the call counts as success.
    if (zeile.isEmpty()) return true;

    const qint64 groesse = Textdatei::Dateigroesse(Dateiverzeichnis(), Dateiname());
    // Runs before the write and never stops it. Answering yes sets groessenwarnung_aus_, which
    // keeps the question away for the rest of this object's life.
    if (groesse > Warngroesse && !groessenwarnung_aus_ &&
        Ja_Nein_Frage(
            Pfad_fuer_Meldung(Dateipfad()), QStringLiteral("Die obige Protokolldatei könnte zu groß werden!"),
            QStringLiteral("Empfehlung:\r\r\nWenn Sie den Dateinamen (BProtGFile1) der Protokolldatei mit "
                           "dem Windows-Explorer ändern, erstellt dieses System eine neue Protokolldatei. "
                           "Die umbenannten Dateien können ebenfalls mit dem Protokollprogramm "
                           "ausgewertet werden.\r\r\nAchtung: Ändern Sie nur den Namen der "
                           "Protokolldatei und nicht den Suffix ( .bpro1 )!\r\r\nSoll diese Meldung für "
                           "die jetzige Programmlaufzeit unterdückt werden?")))
        groessenwarnung_aus_ = true;

    Textdatei datei;
    // The && chain runs open, append and close in this order; the first failing step skips the
    // rest.
    const bool geschrieben = datei.anhaengen_oeffnen(Dateiverzeichnis(), Dateiname()) &&
                             datei.Zeile_anhaengen(zeile) && datei.schliessen();
    if (!geschrieben) {
        // The guest record is saved all the same; the user learns that this change has no trace.
        const QString grund = datei.fehler().isEmpty()
                                  ? QStringLiteral("Die Datei konnte nicht geöffnet werden.")
                                  : datei.fehler();
        Warn_Meldung(QStringLiteral("Die Änderung konnte nicht ins Protokoll geschrieben werden!"),
                     Pfad_fuer_Meldung(Dateipfad()), grund);
    }
    return geschrieben;
}

}  // namespace bw
