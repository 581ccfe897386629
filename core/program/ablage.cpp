/*
 * Decides from the name's ending alone whether a drop is taken; the file itself is not opened
 * here.
 */
#include "ablage.h"

#include <string_view>

#include "beispiel.h"

namespace {
char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool ablage_nehmen(std::span<const Abgelegtes> abgelegt) {
    if (abgelegt.size() != 1 || !abgelegt.front().lokale_datei) return false;
    const std::string& name = abgelegt.front().name;
    const std::string_view endung = BEISPIEL_ENDUNG;
    // Keeps the unsigned subtraction below from wrapping for short names.
    if (name.size() < endung.size()) return false;
    // Only the name's letters are folded, so BEISPIEL_ENDUNG has to stay in lower case.
    for (std::size_t i = 0; i < endung.size(); ++i)
        if (klein(name[name.size() - endung.size() + i]) != endung[i]) return false;
    return true;
}
