#include "export_befehl.h"

#include <QByteArray>
#include <QLocale>
#include <cstdio>
#include <string>

#include "beispiel.h"
#include "bild_export.h"
#include "datei.h"
#include "zahlformat.h"
#include "steuerung.h"
#include "texte.h"

namespace {
// A box text as one line of stderr.
int fehlschlag(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    std::fprintf(stderr, "spektron: %s\n", text.c_str());
    return 1;
}
}  // namespace

int bild_exportieren(const QString& ziel, const QString& beispiel, Sprache sprache, std::string_view trenner_der_umgebung) {
    const auto format = bildformat_fuer(ziel.toStdString());
    if (!format) return fehlschlag(export_unbekannte_endung_text(ziel.toStdString(), sprache));

    // The window's defaults, or the example's settings.
    Steuerung steuerung(sprache, trenner_der_umgebung);
    if (!beispiel.isEmpty()) {
        QByteArray inhalt;
        QString grund;
        if (!datei_lesen(beispiel, BEISPIEL_MAX_BYTES + 1, inhalt, grund, sprache))
            return fehlschlag(beispiel_nicht_lesbar_text(beispiel.toStdString(), grund.toStdString(), sprache));
        const Antwort a = steuerung.beispiel_oeffnen(beispiel.toStdString(), std::string_view(inhalt.constData(), inhalt.size()));
        if (!a.boxen.empty()) return fehlschlag(a.boxen.front().text);
    }

    // An example that keeps a held reference exports it as the window would show it.
    const auto& vergleich = steuerung.vergleich();
    const QByteArray daten =
        bild_daten(steuerung.einstellungen(), *format, 1.0, vergleich ? &*vergleich : nullptr, steuerung.schreibweise());
    QString grund;
    if (daten.isEmpty()) grund = QString::fromUtf8(text(Text::bild_nicht_erzeugt, sprache).data());
    if (!daten.isEmpty() && datei_schreiben(ziel, daten, grund, sprache)) return 0;
    return fehlschlag(nicht_gespeichert_text(ziel.toStdString(), grund.toStdString(), sprache));
}
