#include "import/trennung.h"

#include <array>

#include "records/kurztext.h"

using namespace Qt::StringLiterals;

namespace bw {

namespace {

// Control characters 0..31, then blank ; , . ! " § $ % & = ` ´ | ~ µ.
const std::array<char16_t, 48>& Kandidaten() {
    static const std::array<char16_t, 48> liste = [] {
        std::array<char16_t, 48> k{};
        for (int i = 0; i < 32; ++i) k[std::size_t(i)] = char16_t(i);
        const char16_t weitere[] = u" ;,.!\"§$%&=`´|~µ";
        for (int i = 0; i < 16; ++i) k[std::size_t(32 + i)] = weitere[i];
        return k;
    }();
    return liste;
}

int Kandidat_Nummer(char16_t c) {
    if (c < 32) return c;
    const auto& k = Kandidaten();
    for (int i = 32; i < 48; ++i)
        if (k[std::size_t(i)] == c) return i;
    return -1;
}

// The pieces of a text split at `feld`: until the rest is empty, the text up to the next
// separator (or the whole rest) is one piece. With quotes on, a piece that begins with a
// double quote runs to its closing quote ("" inside stands for one quote) and loses the quotes.
QStringList Stuecke(QStringView text, QStringView feld, bool anfuehrung) {
    QStringList stuecke;
    if (text.isEmpty()) return stuecke;
    if (feld.isEmpty()) return {text.toString()};
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n) {
        QString stueck;
        if (anfuehrung && text[pos] == u'"') {
            ++pos;
            while (pos < n) {
                if (text[pos] == u'"') {
                    if (pos + 1 < n && text[pos + 1] == u'"') {
                        stueck += u'"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                stueck += text[pos++];
            }
        }
        const qsizetype naechster = text.indexOf(feld, pos);
        if (naechster < 0) {
            stueck += text.mid(pos);
            stuecke.append(stueck);
            break;
        }
        stueck += text.mid(pos, naechster - pos);
        stuecke.append(stueck);
        pos = naechster + feld.size();
    }
    return stuecke;
}

}  // namespace

QString Code_Notation(const QString& eingabe) {
    const qsizetype raute = eingabe.indexOf(u'#');
    if (raute < 0) return eingabe;
    qsizetype ende = raute + 1;
    int code = 0;
    while (ende < eingabe.size() && eingabe[ende] >= u'0' && eingabe[ende] <= u'9') {
        code = (code * 10 + (eingabe[ende].unicode() - u'0')) % 256;
        ++ende;
    }
    if (ende == raute + 1) return eingabe;
    // The code is a byte of the source's code page, so that #150 is the dash its lines hold.
    const char byte = static_cast<char>(code);
    return eingabe.left(raute) + Windows1252_dekodieren(&byte, 1) + eingabe.mid(ende);
}

QString Code_Anzeige(const QString& text) {
    if (text.size() == 1 && text[0].unicode() < 32) return u"#"_s + QString::number(text[0].unicode());
    return text;
}

bool Trennzeichen_erkennen(const QString& zeile, Trennzeichen_Fund& fund, bool mit_Anfuehrung) {
    if (zeile.isEmpty()) return false;
    std::array<int, 48> anzahl{};
    bool in_Anfuehrung = false;
    for (const QChar c : zeile) {
        if (mit_Anfuehrung && c == u'"') {
            in_Anfuehrung = !in_Anfuehrung;
            continue;
        }
        if (in_Anfuehrung) continue;
        const int i = Kandidat_Nummer(c.unicode());
        if (i >= 0) ++anzahl[std::size_t(i)];
    }
    std::size_t beste = 0;
    for (std::size_t i = 1; i < anzahl.size(); ++i)
        if (anzahl[i] > anzahl[beste]) beste = i;
    fund.Feld = QString(QChar(Kandidaten()[beste]));
    fund.Felderanzahl = anzahl[beste] + 1;
    return true;
}

bool Anfuehrung_beachten(const Trennz_Typ& trennz) {
    return !trennz.Start.contains(u'"') && !trennz.Stopp.contains(u'"');
}

QStringList Zeile_zerlegen(const QString& zeile, const Trennz_Typ& trennz) {
    const QString& s = trennz.Start;
    const QString& e = trennz.Stopp;
    QStringView rest(zeile);
    if (!s.isEmpty()) {
        if (!rest.startsWith(s)) return {};
        rest = rest.mid(s.size());
    }
    if (!e.isEmpty()) {
        // A line that is only the end sequence has no elements: the end sequence must occur
        // after the first character.
        if (zeile.indexOf(e, 1) < 0) return {};
        // The end sequence is looked for behind the start sequence; its first occurrence must
        // end the line.
        const qsizetype pos = rest.indexOf(e);
        if (pos < 0 || pos + e.size() != rest.size()) return {};
        rest = rest.left(pos);
    }
    const bool anfuehrung = Anfuehrung_beachten(trennz);
    QStringList elemente = Stuecke(rest, trennz.Feld, anfuehrung);
    // The count is that of the whole line, sequences included; for a line with quotes, where a
    // sequence could open a quote that is not one, that of the line without them.
    const qsizetype anzahl = (anfuehrung && zeile.contains(u'"')) || (s.isEmpty() && e.isEmpty())
                                 ? elemente.size()
                                 : Stuecke(zeile, trennz.Feld, false).size();
    while (elemente.size() < anzahl) elemente.append(QString());
    while (elemente.size() > anzahl) elemente.removeLast();
    return elemente;
}

}  // namespace bw
