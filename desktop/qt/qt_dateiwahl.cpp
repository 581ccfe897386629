#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include "dateiwahl.h"

QString QtDateiwahl::oeffnen(QWidget* eltern, const QString& titel, const QString& ordner, const QString& filter) {
    return QFileDialog::getOpenFileName(eltern, titel, ordner, filter);
}

QString QtDateiwahl::speichern(QWidget* eltern, const QString& titel, const QString& vorschlag, const QString& filter) {
    QString gewaehlt;
    QString name = QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter, &gewaehlt);
    if (name.isEmpty() || QFileInfo(name).fileName().contains(QLatin1Char('.'))) return name;
    // "Bild (*.svg)" -> ".svg"
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*(\\.[A-Za-z0-9]+)")).match(gewaehlt);
    if (m.hasMatch()) name += m.captured(1);
    return name;
}
