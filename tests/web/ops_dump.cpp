// The desktop core's picture for a state reached by user actions: starts the program's core,
// carries out the actions through the same calls the faces make, redraws once and prints the
// recorded operations and the control texts as JSON (the form the page hands out).
//   web_ops_dump [--trenner ,] action...
//   action: auswahl=<control>:<item> | knopf=<control> | eingabe=<edit>:<text>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "steuerung.h"
#include "zahlformat.h"
#include "zeichnung_flach.h"

namespace {
bool feld_von_name(const std::string& name, Eingabefeld& feld) {
    for (int i = 0; i <= static_cast<int>(Eingabefeld::E_Shift2); ++i) {
        if (name == feldname(static_cast<Eingabefeld>(i))) {
            feld = static_cast<Eingabefeld>(i);
            return true;
        }
    }
    return false;
}

[[noreturn]] void falsch(const char* was) {
    std::fprintf(stderr, "web_ops_dump: cannot read action '%s'\n", was);
    std::exit(2);
}
}  // namespace

int main(int argc, char** argv) {
    int i = 1;
    char trenner = '.';
    if (argc > 2 && std::strcmp(argv[1], "--trenner") == 0) {
        trenner = argv[2][0];
        i = 3;
    }
    Steuerung steuerung(Sprache::de, std::string(1, trenner));
    int x = 0, y = 0;
    steuerung.start(Bildschirmangaben{1280, 1024, 96, 1280, 1024}, x, y);
    for (; i < argc; ++i) {
        const std::string_view a = argv[i];
        const auto gleich = a.find('='), doppel = a.find(':');
        if (gleich == std::string_view::npos) falsch(argv[i]);
        const std::string_view art = a.substr(0, gleich);
        const std::string name(a.substr(gleich + 1, doppel == std::string_view::npos ? a.npos : doppel - gleich - 1));
        if (art == "knopf") {
            steuerung.knopf(name);
        } else if (art == "auswahl" && doppel != std::string_view::npos) {
            steuerung.auswahl(name, std::atoi(argv[i] + doppel + 1));
        } else if (art == "eingabe" && doppel != std::string_view::npos) {
            Eingabefeld f;
            if (!feld_von_name(name, f)) falsch(argv[i]);
            steuerung.eingabe_verlassen(f, a.substr(doppel + 1));
        } else {
            falsch(argv[i]);
        }
    }
    RecordingCanvas aufnahme;
    steuerung.zeichnen(aufnahme);
    FlacheZeichnung z = flach(aufnahme.ops());
    for (const Textaenderung& t : begleittexte(steuerung.einstellungen(), steuerung.schreibweise())) z.controls.emplace_back(t.control, t.text);
    std::printf("%s\n", als_json(z).c_str());
    return 0;
}
