/*
 * Concatenates the core's drawing constants into one JSON object; only the names of the kinds go
 * through escaping, everything else is a plain integer.
 */
#include "angaben_json.h"

#include "bild_text.h"
#include "bildbereich.h"
#include "json_text.h"
#include "schrift.h"
#include "zeichenarten.h"
#include "zeichnung_flach.h"
#include "zeiger.h"

std::string angaben_json() {
    std::string aus = "{\"felder\":" + std::to_string(FlacheZeichnung::FELDER) + ",\"arten\":{";
    for (const ZeichenartName& a : ZEICHENARTEN) {
        // The comma depends on the value of art, not on the position, so the first entry's art
        // must not occur again in ZEICHENARTEN, or its second entry would lack a comma.
        if (a.art != ZEICHENARTEN.front().art) aus += ',';
        aus += json_text(a.name) + ":" + std::to_string(static_cast<int>(a.art));
    }
    const Fensterschrift& s = FENSTERSCHRIFT;
    const Bildbereich& b = BILDBEREICH;
    aus += "},\"schrift\":{\"pixel\":" + std::to_string(s.pixel) + ",\"oberlaenge\":" + std::to_string(s.oberlaenge) +
           ",\"hoehe\":" + std::to_string(s.hoehe) + "},\"bildbereich\":{\"x\":" + std::to_string(b.x) +
           ",\"y\":" + std::to_string(b.y) + ",\"breite\":" + std::to_string(b.breite) +
           ",\"hoehe\":" + std::to_string(b.hoehe) + "},\"zeiger_ruhe_ms\":" + std::to_string(ZEIGER_RUHE_MS) +
           ",\"bild_ansage_ruhe_ms\":" + std::to_string(BILD_ANSAGE_RUHE_MS) + "}";
    return aus;
}
