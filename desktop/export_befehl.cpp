#include "export_befehl.h"

#include <QByteArray>
#include <QLocale>
#include <cstdio>
#include <string>
#include <utility>

#include "beispiel.h"
#include "bild_export.h"
#include "datei.h"
#include "dateigrund.h"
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

int bild_exportieren(const std::string& ziel, const std::string& beispiel, Sprache sprache,
                     std::string_view trenner_der_umgebung) {
    const auto format = bildformat_fuer(ziel);
    if (!format) return fehlschlag(export_unbekannte_endung_text(ziel, sprache));

    // The window's defaults, or the example's settings.
    Steuerung steuerung(sprache, trenner_der_umgebung);
    if (!beispiel.empty()) {
        std::string inhalt;
        if (const auto f = datei_lesen(beispiel, BEISPIEL_MAX_BYTES, inhalt))
            return fehlschlag(beispiel_nicht_lesbar_text(beispiel, *f, sprache));
        const Antwort a = steuerung.beispiel_oeffnen(beispiel, inhalt);
        if (!a.boxen.empty()) return fehlschlag(a.boxen.front().text);
    }

    // An example that keeps a held reference exports it as the window would show it.
    const auto& vergleich = steuerung.vergleich();
    const QByteArray daten =
        bild_daten(steuerung.einstellungen(), *format, 1.0, vergleich ? &*vergleich : nullptr, steuerung.schreibweise());
    if (auto grund = erzeugtes_schreiben(ziel, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())), sprache))
        return fehlschlag(std::move(*grund));
    return 0;
}
