#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "einstellungen.h"

// The lines of an example file: one per setting, each with its name, how its value text is read and
// how it is written back.

inline const std::string BEISPIEL_KOPF = "SPEKTRON-Beispiel";
inline constexpr int BEISPIEL_VERSION_MAJOR = 1, BEISPIEL_VERSION_MINOR = 0;

// An error of one value, without the line (added by the caller); empty when the value was taken.
using Leser = std::function<std::string(std::string_view wert, Einstellungen& b)>;
using Schreiber = std::function<std::string(const Einstellungen& b)>;

struct Beispielfeld {
    std::string name;
    Leser lesen;
    Schreiber schreiben;
};

// Every setting in the order the writer puts them.
const std::vector<Beispielfeld>& beispielfelder();

// "1.0": the version this program writes.
std::string beispiel_version_text();
