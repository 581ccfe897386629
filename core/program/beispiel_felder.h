#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "einstellungen.h"
#include "sprache.h"

// The lines of an example file: one per setting, each with its name, how its value text is read and
// how it is written back.

inline const std::string BEISPIEL_KOPF = "SPEKTRON-Beispiel";
// 1.1 adds a held reference as optional lines: every setting once more, its name prefixed with
// BEISPIEL_VERGLEICH. A file without a reference is written as 1.0, so older programs read it as before.
inline constexpr int BEISPIEL_VERSION_MAJOR = 1, BEISPIEL_VERSION_MINOR = 1;
inline const std::string BEISPIEL_VERGLEICH = "vergleich_";

// An error of one value in the words and numbers of `sw`, without the line (added by the caller); empty
// when the value was taken.
using Leser = std::function<std::string(std::string_view wert, Einstellungen& b, const Schreibweise& sw)>;
using Schreiber = std::function<std::string(const Einstellungen& b)>;

struct Beispielfeld {
    std::string name;
    Leser lesen;
    Schreiber schreiben;
};

// Every setting in the order the writer puts them.
const std::vector<Beispielfeld>& beispielfelder();

// The version this program writes: "1.0", with a held reference "1.1".
std::string beispiel_version_text(bool mit_vergleich = false);
