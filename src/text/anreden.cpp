/*
 * Maps the stored entry numbers of salutations, letter salutations and titles to their texts, and
 * booking status codes to names and colours. Each text list is a fixed array whose position is the
 * stored number. Eintrag checks the bounds and reports validity through ok. Liste rebuilds a whole
 * list by asking numbers from 0 upward, so a list index is the number to store.
 */
#include "text/anreden.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace bw {

namespace {

template <size_t N>
QString Eintrag(const char16_t* const (&liste)[N], int nummer, bool* ok) {
    // The sign test comes before the cast, so -1 is refused rather than wrapping to a huge index.
    const bool gueltig = nummer >= 0 && size_t(nummer) < N;
    if (ok) *ok = gueltig;
    return gueltig ? QString::fromUtf16(liste[nummer]) : QString();
}

constexpr const char16_t* anreden[] = {u"",        u"Herr",         u"Frau",         u"Firma",
                                       u"Familie", u"Herr u. Frau", u"Frau u. Herr", u"Eheleute"};

constexpr const char16_t* brief_anreden[] = {
    u"",         u"Herrn", u"Frau", u"Firma",    u"Familie", u"Herrn u. Frau",      u"Frau u. Herrn",
    u"Eheleute", u"--",    u"--",   u"Sozietät", u"Praxis",  u"Gemeinschaftspraxis"};

// The "--" entries keep the later numbers in place: "Pastor" stays at number 20.
constexpr const char16_t* titel[] = {
    u"",          u"Dr.",      u"Dr. Dr.",   u"Dr. med.", u"Prof.",    u"Prof. Dr.", u"Prof. Dr. Dr.",
    u"Dr. mult.", u"Dr. h.c.", u"Dr. phil.", u"Dr.-Ing.", u"Dr. jur.", u"Dr. math.", u"Dipl.-Ing.",
    u"--",        u"--",       u"--",        u"--",       u"--",       u"--",        u"Pastor"};

// Asks the numbers 0, 1, 2, ... until one is not in the list.
QStringList Liste(QString (*text)(int, bool*)) {
    QStringList aus;
    bool ok = true;
    // Every number below N is valid, so this stops after exactly N entries, for example 8 for
    // anreden.
    for (int nummer = 0;; ++nummer) {
        const QString eintrag = text(nummer, &ok);
        if (!ok) break;
        aus << eintrag;
    }
    return aus;
}

}  // namespace

QString Anrede_Text(int nummer, bool* ok) { return Eintrag(anreden, nummer, ok); }
QString BriefAnrede_Text(int nummer, bool* ok) { return Eintrag(brief_anreden, nummer, ok); }
QString Titel_Text(int nummer, bool* ok) { return Eintrag(titel, nummer, ok); }

QStringList Anrede_Liste() { return Liste(&Anrede_Text); }
QStringList BriefAnrede_Liste() { return Liste(&BriefAnrede_Text); }
QStringList Titel_Liste() { return Liste(&Titel_Text); }

Farbe Status_Farbe(int code) {
    // Code 12, or any negative code, gives Statusfarbe_unbekannt.
    return code >= 0 && size_t(code) < Statusfarben.size() ? Statusfarben[size_t(code)].farbe
                                                           : Statusfarbe_unbekannt;
}

QString Status_Name(int code) {
    return code >= 0 && size_t(code) < Statusfarben.size() ? Statusfarben[size_t(code)].name.toString()
                                                           : QString();
}

}  // namespace bw
