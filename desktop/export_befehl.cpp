#include "export_befehl.h"

#include <QByteArray>
#include <QLocale>
#include <cstdio>
#include <string>

#include "beispiel.h"
#include "bild_export.h"
#include "datei.h"
#include "farben.h"
#include "zahlformat.h"
#include "zustand.h"

namespace {
// A box text as one line of stderr.
int fehlschlag(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    std::fprintf(stderr, "spektron: %s\n", text.c_str());
    return 1;
}
}  // namespace

int bild_exportieren(const QString& ziel, const QString& beispiel) {
    const auto format = bildformat_fuer(ziel);
    if (!format)
        return fehlschlag("„" + ziel.toStdString() + "“: unbekannte Endung; ein Bild endet auf .png, .svg oder .pdf.");

    zustand = Zustand{};
    farbschema_setzen();
    if (!beispiel.isEmpty()) {
        QByteArray inhalt;
        QString grund;
        if (!datei_lesen(beispiel, BEISPIEL_MAX_BYTES + 1, inhalt, grund))
            return fehlschlag(beispiel_nicht_lesbar_text(beispiel.toStdString(), grund.toStdString()));
        const Antwort a = beispiel_oeffnen(beispiel.toStdString(), std::string_view(inhalt.constData(), inhalt.size()));
        if (!a.boxen.empty()) return fehlschlag(a.boxen.front().text);
    }

    const QByteArray daten = bild_daten(*format);
    QString grund;
    if (daten.isEmpty()) grund = QStringLiteral("Das Bild ließ sich nicht erzeugen.");
    if (!daten.isEmpty() && datei_schreiben(ziel, daten, grund)) return 0;
    return fehlschlag(nicht_gespeichert_text(ziel.toStdString(), grund.toStdString()));
}
