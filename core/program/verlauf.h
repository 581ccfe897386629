#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "einstellungen.h"

// One state the user can go back to: the settings, the held reference and the six edits' texts as
// the program wrote them (indexed by Eingabefeld), so that going back shows exactly what was shown.
struct Stand {
    Einstellungen einstellungen;
    std::optional<Einstellungen> vergleich;
    std::array<std::string, 6> feldtexte;
    bool operator==(const Stand&) const = default;
    // The same values: the texts then come along without making a step.
    bool gleiche_werte(const Stand& s) const { return einstellungen == s.einstellungen && vergleich == s.vergleich; }
};

// The history behind "Rückgängig" and "Wiederholen": the state noted last, the states before it
// (newest last) and those undone after it. Noting a state whose values differ from the last one makes
// a step and forgets what was undone; the oldest steps go beyond GRENZE.
class Verlauf {
public:
    static constexpr std::size_t GRENZE = 200;

    // A fresh history that starts at s.
    void beginnen(const Stand& s);
    void merken(const Stand& s);
    const Stand& gemerkt() const { return gemerkt_; }

    // `jetzt` is the state shown; it differs from the one noted last only while it may not be noted
    // (both peak values 0 after a refusal): going back then returns to the state noted last.
    bool kann_zurueck(const Stand& jetzt) const { return !zurueck_.empty() || !jetzt.gleiche_werte(gemerkt_); }
    bool kann_vor() const { return !vor_.empty(); }
    // The state to show instead of `jetzt`, which then counts as noted; none when there is nothing.
    std::optional<Stand> zurueck(const Stand& jetzt);
    std::optional<Stand> vor();

private:
    std::deque<Stand> zurueck_, vor_;
    Stand gemerkt_;
};
