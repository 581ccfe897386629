#include "datei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
QString zitat(const QString& s) { return QStringLiteral("„") + QDir::toNativeSeparators(s) + QStringLiteral("“"); }
}  // namespace

bool datei_schreiben(const QString& pfad, const QByteArray& daten, QString& grund) {
    const QFileInfo info(pfad);
    const QFileInfo ordner(info.absolutePath());
    if (!ordner.isDir()) {
        grund = QStringLiteral("Den Ordner %1 gibt es nicht.").arg(zitat(ordner.filePath()));
        return false;
    }
    if (info.isDir()) {
        grund = QStringLiteral("Unter diesem Namen steht schon ein Ordner.");
        return false;
    }
    QSaveFile datei(pfad);  // writes a temporary file next to the target and renames it at commit
    if (!datei.open(QIODevice::WriteOnly)) {
        grund = ordner.isWritable()
                    ? QStringLiteral("Die Datei lässt sich nicht anlegen (%1).").arg(datei.errorString())
                    : QStringLiteral("Im Ordner %1 fehlt die Berechtigung zum Schreiben.").arg(zitat(ordner.filePath()));
        return false;
    }
    if (datei.write(daten) != daten.size() || !datei.commit()) {
        grund = QStringLiteral("Die Datei ließ sich nicht vollständig schreiben; ist der Datenträger voll? (%1)")
                    .arg(datei.errorString());
        datei.cancelWriting();
        return false;
    }
    return true;
}

bool datei_lesen(const QString& pfad, qint64 hoechstens, QByteArray& daten, QString& grund) {
    const QFileInfo info(pfad);
    if (!info.exists()) {
        grund = QStringLiteral("Die Datei gibt es nicht.");
        return false;
    }
    if (info.isDir()) {
        grund = QStringLiteral("Das ist ein Ordner.");
        return false;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        grund = info.isReadable() ? datei.errorString() : QStringLiteral("Es fehlt die Berechtigung zum Lesen.");
        return false;
    }
    daten = datei.read(hoechstens);
    if (datei.error() != QFileDevice::NoError) {
        grund = datei.errorString();
        return false;
    }
    return true;
}
