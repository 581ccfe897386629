// Writes the texts the page shows before its WebAssembly module is there (while it loads, and when it
// cannot start) as an ES module, one set per language keyed by its code:
//   export const VORAB = {"de":{"laden":...,"start_fehler":...},"en":{...}};
// Run under node by scripts/build-web.sh, which puts the output into the site as vorab.js.
#include <cstdio>
#include <string>

#include "json_text.h"
#include "texte.h"

int main() {
    std::string aus = "// Made by the build from the program's catalog: the texts before the module is loaded.\n"
                      "export const VORAB = {";
    for (const Sprache s : ALLE_SPRACHEN) {
        if (s != ALLE_SPRACHEN[0]) aus += ',';
        aus += json_text(std::string(sprachkuerzel(s))) + ":{\"laden\":" + json_text(text(Text::seite_laden, s)) +
               ",\"start_fehler\":" + json_text(text(Text::seite_start_fehler, s)) + "}";
    }
    aus += "};\n";
    std::fputs(aus.c_str(), stdout);
    return 0;
}
