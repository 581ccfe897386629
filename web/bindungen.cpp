// The page's way into the core: one function per user action, each answering with JSON, and the
// redraw, which hands over the recorded picture as integers in the module's memory.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <utility>
#include <vector>

#include "angaben_json.h"
#include "antwort_json.h"
#include "beispiel.h"
#include "bildbereich.h"
#include "json_text.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "steuerung.h"
#include "svg_schreiber.h"
#include "zahlformat.h"
#include "zeichnung_flach.h"

namespace {
// Texts the redraw writes into controls (the peak-value edits, l_wo), in their order.
class TexteSammeln : public ControlTexts {
public:
    void set_control_text(const std::string& name, const std::string& text) override { texte.emplace_back(name, text); }
    std::vector<std::pair<std::string, std::string>> texte;
};

RecordingCanvas aufnahme;
FlacheZeichnung letzte;

bool feld_von_name(const std::string& name, Eingabefeld& feld) {
    for (int i = 0; i <= static_cast<int>(Eingabefeld::E_Shift2); ++i) {
        const auto f = static_cast<Eingabefeld>(i);
        if (name == feldname(f)) {
            feld = f;
            return true;
        }
    }
    return false;
}

const std::string UNBEKANNT = "{\"fehler\":\"unbekanntes Eingabefeld\"}";

std::string start_json(int breite, int hoehe, int dpi) {
    int x = 0, y = 0;
    const Antwort a = start(Bildschirmangaben{breite, hoehe, dpi, breite, hoehe}, x, y);
    return als_json(a);
}

std::string auswahl_json(const std::string& control, int item) { return als_json(auswahl(control, item)); }
std::string knopf_json(const std::string& control) { return als_json(knopf(control)); }

std::string verlassen_json(const std::string& name, const std::string& text) {
    Eingabefeld f;
    return feld_von_name(name, f) ? als_json(eingabe_verlassen(f, text)) : UNBEKANNT;
}

std::string taste_json(const std::string& name, bool enter) {
    Eingabefeld f;
    return feld_von_name(name, f) ? als_json(taste(f, enter ? Taste::enter : Taste::andere)) : UNBEKANNT;
}

std::string geklickt_json(const std::string& name) {
    Eingabefeld f;
    return feld_von_name(name, f) ? als_json(eingabe_geklickt(f)) : UNBEKANNT;
}

// Examples travel in the page's address: `name` only names the source in the error box.
std::string beispiel_json(const std::string& name, const std::string& inhalt) { return als_json(beispiel_oeffnen(name, inhalt)); }
std::string nicht_lesbar(const std::string& name, const std::string& grund) { return beispiel_nicht_lesbar_text(name, grund); }
// Empty when the current state can be written as an example (and so opened again).
std::string nicht_speicherbar() { return beispiel_nicht_speicherbar().value_or(""); }

void trenner_setzen(const std::string& c) { set_dezimaltrenner(c == "," ? ',' : '.'); }

// Runs the redraw cycle on the recorder. Answers with the control texts and the picture's texts;
// the operations themselves are read through ops().
std::string zeichnen() {
    aufnahme.clear();
    TexteSammeln controls;
    neu_zeichnen(aufnahme, controls);
    letzte = flach(aufnahme.ops());
    letzte.controls = std::move(controls.texte);
    std::string aus = "{\"controls\":[";
    for (std::size_t i = 0; i < letzte.controls.size(); ++i) {
        if (i) aus += ',';
        aus += "[" + json_text(letzte.controls[i].first) + "," + json_text(letzte.controls[i].second) + "]";
    }
    aus += "],\"texte\":[";
    for (std::size_t i = 0; i < letzte.texte.size(); ++i) {
        if (i) aus += ',';
        aus += json_text(letzte.texte[i]);
    }
    return aus + "]}";
}

// A view of the last picture's integers (valid until the next redraw or memory growth).
emscripten::val ops() { return emscripten::val(emscripten::typed_memory_view(letzte.ops.size(), letzte.ops.data())); }

std::string ops_json() { return als_json(letzte); }

// The last picture as an SVG file, the picture's part of the client area.
std::string svg() { return svg_bild(aufnahme.ops(), BILDBEREICH); }
}  // namespace

EMSCRIPTEN_BINDINGS(spektron) {
    emscripten::function("tabelle", &tabelle_json);
    emscripten::function("angaben", &angaben_json);
    emscripten::function("start", &start_json);
    emscripten::function("auswahl", &auswahl_json);
    emscripten::function("knopf", &knopf_json);
    emscripten::function("eingabe_verlassen", &verlassen_json);
    emscripten::function("taste", &taste_json);
    emscripten::function("eingabe_geklickt", &geklickt_json);
    emscripten::function("beispiel_oeffnen", &beispiel_json);
    emscripten::function("beispiel_text", &beispiel_text);
    emscripten::function("beispiel_nicht_lesbar", &nicht_lesbar);
    emscripten::function("beispiel_nicht_speicherbar", &nicht_speicherbar);
    emscripten::function("set_dezimaltrenner", &trenner_setzen);
    emscripten::function("zeichnen", &zeichnen);
    emscripten::function("ops", &ops);
    emscripten::function("ops_json", &ops_json);
    emscripten::function("svg", &svg);
}
