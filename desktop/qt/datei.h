#pragma once
#include <QByteArray>
#include <QString>

#include "sprache.h"

// Files of the faces, with the reasons for failures in the words of `sprache`.

// Writes `daten` to `pfad` through a temporary file in the same folder that is renamed into place only
// once everything is written. On failure the file at `pfad`, if there is one, is untouched, no temporary
// file is left behind and `grund` tells why.
bool datei_schreiben(const QString& pfad, const QByteArray& daten, QString& grund, Sprache sprache = Sprache::de);

// Reads at most `hoechstens` bytes of `pfad` (a longer file comes back cut to `hoechstens`).
bool datei_lesen(const QString& pfad, qint64 hoechstens, QByteArray& daten, QString& grund,
                 Sprache sprache = Sprache::de);
