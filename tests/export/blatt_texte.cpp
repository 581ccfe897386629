// The texts the core gives a worksheet, as JSON, for the tests that read the written PDF files and the
// page: blatt_texte STUFE STARTWERT ANZAHL [de|en]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "aufgabenblatt.h"
#include "json_text.h"

namespace {
// Nothing here adds quotation marks, so json_text has to return each string already quoted; an
// empty vector gives [].
std::string liste(const std::vector<std::string>& v) {
    std::string aus = "[";
    for (std::size_t i = 0; i < v.size(); ++i) aus += (i ? "," : "") + json_text(v[i]);
    return aus + "]";
}
}  // namespace

int main(int argc, char** argv) {
    // argc counts the program name, so the three required arguments make 4; the language may be
    // left out.
    if (argc < 4) {
        std::fprintf(stderr, "usage: blatt_texte STUFE STARTWERT ANZAHL [de|en]\n");
        return 2;
    }
    // Only the exact text en selects English; a missing or different fifth entry, EN included,
    // gives German.
    const Sprache sp = argc > 4 && std::string(argv[4]) == "en" ? Sprache::en : Sprache::de;
    // strtoul covers start values above the int range, such as 4294967295; text that is no number
    // becomes 0.
    const Aufgabenblatt b = aufgabenblatt(std::atoi(argv[1]), static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)),
                                          std::atoi(argv[3]), Schreibweise(sp));
    // The object and its aufgaben array stay open here until the final printf closes both.
    std::string aus = "{\"titel\":" + json_text(b.titel) + ",\"loesungen_titel\":" + json_text(b.loesungen_titel) +
                      ",\"hinweis\":" + json_text(b.hinweis) + ",\"aufgaben\":[";
    for (std::size_t i = 0; i < b.aufgaben.size(); ++i) {
        const Blattaufgabe& a = b.aufgaben[i];
        aus += i ? "," : "";
        aus += "{\"ueberschrift\":" + json_text(a.ueberschrift) + ",\"text\":" + json_text(a.text) +
               ",\"wahlen\":" + liste(a.wahlen) + ",\"loesung_ueberschrift\":" + json_text(a.loesung_ueberschrift) +
               ",\"loesung_einstellungen\":" + json_text(a.loesung_einstellungen) +
               ",\"loesung_werte\":" + json_text(a.loesung_werte) + ",\"loesung_erklaerung\":" +
               json_text(a.loesung_erklaerung) + ",\"beispiel\":" + json_text(a.beispiel) +
               ",\"beispiel_name\":" + json_text(a.beispiel_name) + "}";
    }
    // Passed as an argument, not as the format, so a percent sign in a text prints unchanged.
    std::printf("%s]}\n", aus.c_str());
    return 0;
}
