/*
 * Writes and reads whole files for the desktop program, turning each failure into a sentence for
 * the user. Both functions check the path first, so that common mistakes get a catalog text in the
 * language asked for, and then open the file. They return false with the reason in grund; on
 * success grund stays untouched.
 */
#include "datei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "texte.h"

namespace {
QString zitat(const QString& s, Sprache sp) {
    return QString::fromStdString(in_anfuehrung(QDir::toNativeSeparators(s).toStdString(), sp));
}
QString grund_text(Text t, Sprache sp) { return QString::fromUtf8(text(t, sp).data()); }
// The text with its "%1" filled in: the catalog's own fill, so a "%2" in a name or a system message stays.
QString grund_text(Text t, Sprache sp, const QString& teil) {
    return QString::fromStdString(text_mit(t, sp, {teil.toStdString()}));
}
}  // namespace

bool datei_schreiben(const QString& pfad, const QByteArray& daten, QString& grund, Sprache sp) {
    const QFileInfo info(pfad);
    // A bare name such as "a.pdf" resolves against the current directory, so that directory is the
    // one checked.
    const QFileInfo ordner(info.absolutePath());
    if (!ordner.isDir()) {
        grund = grund_text(Text::datei_ordner_fehlt, sp, zitat(ordner.filePath(), sp));
        return false;
    }
    if (info.isDir()) {
        grund = grund_text(Text::datei_ordner_im_weg, sp);
        return false;
    }
    QSaveFile datei(pfad);  // writes a temporary file next to the target and renames it at commit
    if (!datei.open(QIODevice::WriteOnly)) {
        grund = ordner.isWritable() ? grund_text(Text::datei_nicht_anlegen, sp, datei.errorString())
                                    : grund_text(Text::datei_kein_schreibrecht, sp, zitat(ordner.filePath(), sp));
        return false;
    }
    // A short write skips the commit, so an existing target keeps its old content.
    if (datei.write(daten) != daten.size() || !datei.commit()) {
        grund = grund_text(Text::datei_unvollstaendig, sp, datei.errorString());
        datei.cancelWriting();
        return false;
    }
    return true;
}

bool datei_lesen(const QString& pfad, qint64 hoechstens, QByteArray& daten, QString& grund, Sprache sp) {
    const QFileInfo info(pfad);
    if (!info.exists()) {
        grund = grund_text(Text::datei_fehlt, sp);
        return false;
    }
    if (info.isDir()) {
        grund = grund_text(Text::datei_ist_ordner, sp);
        return false;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        grund = info.isReadable() ? datei.errorString() : grund_text(Text::datei_kein_leserecht, sp);
        return false;
    }
    // A longer file is cut without an error: with hoechstens 10, a 12-byte file gives 10 bytes and
    // true.
    daten = datei.read(hoechstens);
    // An empty result can mean an empty file or a failed read; only the error state tells them
    // apart.
    if (datei.error() != QFileDevice::NoError) {
        grund = datei.errorString();
        return false;
    }
    return true;
}
