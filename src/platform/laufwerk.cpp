/*
 * Translates between the Windows drive paths that the program stores and paths on the host. Each
 * drive's root comes from BELEGWERK_DRIVE_<letter>, or else is the home directory for C and
 * home/Laufwerk_<letter> for every other drive. Host_Pfad replaces the drive prefix and the
 * backslashes. Windows_Pfad goes the other way by choosing the drive whose root is the longest
 * prefix of the path. The message helpers add the host form only where it differs.
 */
#include "platform/laufwerk.h"

#include <QDir>
#include <QtGlobal>

namespace bw {

namespace {

QString Laufwerk_Wurzel(QChar buchstabe) {
    // The letter is uppercased first, so "d:" and "D:" share the same variable and root.
    const QChar gross = buchstabe.toUpper();
    const QByteArray variable = QByteArrayLiteral("BELEGWERK_DRIVE_") + QString(gross).toLatin1();
    const QString gesetzt = qEnvironmentVariable(variable.constData());
    if (!gesetzt.isEmpty()) return gesetzt;
    if (gross == QLatin1Char('C')) return QDir::homePath();
    return QDir::homePath() + QStringLiteral("/Laufwerk_") + gross;
}

}  // namespace

QString Host_Pfad(const QString& pfad) {
    // A host path is used as it is, but a backslash joined to it (the separator of every stored
    // path) still separates.
    if (pfad.startsWith(QLatin1Char('/'))) return QString(pfad).replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString rest = pfad;
    QString wurzel;
    // Only a letter followed by ':' counts as a drive. A relative form such as "C:Daten" still
    // ends up as root/Daten.
    if (rest.size() >= 2 && rest.at(1) == QLatin1Char(':') && rest.at(0).isLetter()) {
        wurzel = Laufwerk_Wurzel(rest.at(0));
        rest = rest.mid(2);
    }
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a drive only the separators change, so a relative path stays relative.
    if (wurzel.isEmpty()) return rest;
    while (wurzel.endsWith(QLatin1Char('/')) && wurzel.size() > 1) wurzel.chop(1);
    if (rest.isEmpty()) return wurzel;
    if (!rest.startsWith(QLatin1Char('/'))) rest.prepend(QLatin1Char('/'));
    return wurzel + rest;
}

QString Hostpfad_Zusatz(const QString& pfad) {
    if (pfad.isEmpty()) return {};
    const QString host = Host_Pfad(pfad);
    // Gives an empty result when the path is already a host path and stays the same.
    return host == pfad ? QString() : QStringLiteral(" (") + host + QLatin1Char(')');
}

QString Pfad_fuer_Meldung(const QString& pfad) { return pfad + Hostpfad_Zusatz(pfad); }

}  // namespace bw

namespace bw {

QString Windows_Pfad(const QString& host_pfad) {
    const QString pfad = QDir::cleanPath(host_pfad);
    QString bester_buchstabe;
    QString beste_wurzel;
    // Letters are tried from A to Z, and the strictly greater test keeps the first letter among
    // roots of equal length.
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString wurzel = QDir::cleanPath(Host_Pfad(QString(QLatin1Char(c)) + QStringLiteral(":\\")));
        const bool darunter =
            pfad == wurzel ||
            pfad.startsWith(wurzel == QStringLiteral("/") ? wurzel : wurzel + QLatin1Char('/'));
        // The longest root wins. With C at home and D at home/Laufwerk_D, the path
        // home/Laufwerk_D/x/ becomes "D:\x\".
        if (darunter && wurzel.size() > beste_wurzel.size()) {
            beste_wurzel = wurzel;
            bester_buchstabe = QString(QLatin1Char(c));
        }
    }
    // A path under no drive root comes back unchanged.
    if (bester_buchstabe.isEmpty()) return host_pfad;
    QString rest = pfad.mid(beste_wurzel.size());
    if (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString ergebnis = bester_buchstabe + QStringLiteral(":\\") + rest;
    // A trailing '/' on the input is kept as a trailing backslash.
    if (host_pfad.endsWith(QLatin1Char('/')) && !ergebnis.endsWith(QLatin1Char('\\')))
        ergebnis += QLatin1Char('\\');
    return ergebnis;
}

}  // namespace bw
