#pragma once

// Record bytes as the files hold them, for tests that build or compare records byte by byte.

#include <QByteArray>

namespace bw::test {

// The bytes of a value or a whole record.
template <typename T>
QByteArray Bytes(const T& wert) {
    return QByteArray(reinterpret_cast<const char*>(&wert), sizeof(T));
}

// A stored short text: the length byte, then the Windows-1252 characters.
inline QByteArray Text_Bytes(const QByteArray& zeichen) { return char(zeichen.size()) + zeichen; }

}  // namespace bw::test
