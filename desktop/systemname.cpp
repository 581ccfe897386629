/*
 * Turns the toolkit's text for a path back into the bytes the system uses, and such bytes into
 * text. A path without U+FFFD is simply encoded; any other is rebuilt part by part from the left,
 * so that each folder searched is already spelled in its real bytes.
 */
#include "systemname.h"

#include <dirent.h>

#include <QFile>
#include <QStringList>
#include <QUrl>

namespace {
constexpr QChar ERSATZ(0xFFFD);

// The one entry of `ordner` that the toolkit shows as `teil`; nothing when none or several do.
std::string gesucht(const std::string& ordner, const QString& teil, bool& eindeutig) {
    // Empty only before the first part of a relative path; for an absolute one "/" stands here by
    // then.
    DIR* d = ::opendir(ordner.empty() ? "." : ordner.c_str());
    if (!d) return {};
    std::string treffer;
    int anzahl = 0;
    while (const dirent* e = ::readdir(d))
        if (QFile::decodeName(e->d_name) == teil) {
            treffer = e->d_name;
            ++anzahl;
        }
    ::closedir(d);
    if (anzahl > 1) eindeutig = false;
    return anzahl == 1 ? treffer : std::string();
}
}  // namespace

Systemname systemname(const QString& pfad, bool* eindeutig) {
    bool ein = true;
    Systemname name;
    if (!pfad.contains(ERSATZ)) {
        name.bytes = QFile::encodeName(pfad).toStdString();
    } else {
        const QStringList teile = pfad.split(QLatin1Char('/'));
        for (qsizetype i = 0; i < teile.size(); ++i) {
            if (i > 0) name.bytes += '/';
            std::string teil;
            if (teile[i].contains(ERSATZ)) teil = gesucht(name.bytes, teile[i], ein);
            // With no match or several the part keeps its own text, U+FFFD included, as for a file
            // that does not exist yet.
            name.bytes += teil.empty() ? QFile::encodeName(teile[i]).toStdString() : teil;
        }
    }
    if (eindeutig) *eindeutig = ein;
    return name;
}

Systemname systemname(const QUrl& adresse) {
    return {QByteArray::fromPercentEncoding(adresse.path(QUrl::FullyEncoded).toLatin1()).toStdString()};
}

QString anzeigename(const Systemname& name) { return QFile::decodeName(QByteArray::fromStdString(name.bytes)); }
