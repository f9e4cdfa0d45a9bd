#pragma once

// Short texts as the record files store them: one length byte, then up to N characters
// in Windows-1252. Characters that code page cannot hold are stored as '?'.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstring>

namespace bw {

// One byte per character (a surrogate pair is one character); unknown characters become '?'.
QByteArray Windows1252_kodieren(const QString& text);
QString Windows1252_dekodieren(const char* daten, qsizetype laenge);
inline QString Windows1252_dekodieren(const QByteArray& daten) {
    return Windows1252_dekodieren(daten.constData(), daten.size());
}
// Byte-wise comparison of the Windows-1252 forms of two texts (<0, 0, >0), without copying.
int Windows1252_vergleichen(const QString& a, const QString& b);

template <int N>
struct Kurztext {
    static_assert(N > 0 && N <= 255, "a short text holds 1..255 characters");

    quint8 Laenge;
    char Zeichen[N];

    static constexpr int Kapazitaet = N;

    // A length byte above N (a damaged file) reads as N characters.
    QString text() const { return Windows1252_dekodieren(Zeichen, Laenge > N ? N : Laenge); }

    // Stores the first N characters; the unused rest of the field is zeroed.
    void setzen(const QString& neu) {
        QByteArray bytes = Windows1252_kodieren(neu);
        if (bytes.size() > N) bytes.truncate(N);
        Laenge = static_cast<quint8>(bytes.size());
        std::memset(Zeichen, 0, N);
        if (!bytes.isEmpty()) std::memcpy(Zeichen, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

    bool leer() const { return Laenge == 0; }
    // The stored bytes of the text (Windows-1252), as many as the length byte says.
    QByteArray bytes() const { return QByteArray(Zeichen, Laenge > N ? N : Laenge); }
};

}  // namespace bw
