/*
 * Builds the catalogue's name from the language's short code, qtbase_de for a code "de", and loads
 * it from the translations folder of the Qt installation in use.
 */
#include "qt_uebersetzung.h"

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

bool qt_uebersetzung_laden(QTranslator& uebersetzung, Sprache sprache) {
    if (sprache == Sprache::en) return false;
    const QString name = QStringLiteral("qtbase_") + QString::fromUtf8(sprachkuerzel(sprache).data(),
                                                                         static_cast<qsizetype>(sprachkuerzel(sprache).size()));
    return uebersetzung.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
