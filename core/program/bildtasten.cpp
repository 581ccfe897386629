#include "bildtasten.h"

#include <array>
#include <string_view>

namespace {
struct Regel {
    std::string_view name;
    Bildbefehl befehl;
};

// Keys that mean the same with and without Shift (the arrows count ten steps with it).
constexpr std::array REGELN{
    Regel{"ArrowLeft", Bildbefehl::links}, Regel{"ArrowRight", Bildbefehl::rechts},
    Regel{"ArrowUp", Bildbefehl::hoch},    Regel{"ArrowDown", Bildbefehl::runter},
    Regel{"Home", Bildbefehl::anfang},     Regel{"End", Bildbefehl::ende},
    Regel{"Enter", Bildbefehl::fertig},    Regel{"Escape", Bildbefehl::zurueck},
    Regel{"ContextMenu", Bildbefehl::menue},
};

bool buchstabe(const std::string& name, char klein) {
    return name.size() == 1 && (name[0] == klein || name[0] == klein - 'a' + 'A');
}
}  // namespace

Bildwirkung bildwirkung_aus(const Bildtaste& t) {
    // Ctrl, Alt and Meta keep their meaning for the system and the face's shortcuts.
    if (t.strg || t.alt || t.meta) return {};
    if (t.name == "F10") return t.umschalt ? Bildwirkung{Bildbefehl::menue} : Bildwirkung{};
    if (buchstabe(t.name, 'g')) return {t.umschalt ? Bildbefehl::griff_zurueck : Bildbefehl::griff};
    if (buchstabe(t.name, 'm')) return {Bildbefehl::marke};
    for (const Regel& r : REGELN)
        if (t.name == r.name) {
            const bool pfeil = r.befehl == Bildbefehl::links || r.befehl == Bildbefehl::rechts ||
                               r.befehl == Bildbefehl::hoch || r.befehl == Bildbefehl::runter;
            return {r.befehl, pfeil && t.umschalt ? 10 : 1};
        }
    return {};
}
