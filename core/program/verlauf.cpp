/*
 * Keeps undo and redo as two stacks around gemerkt_: a step moves gemerkt_ onto one stack and
 * refills it from the back of the other.
 */
#include "verlauf.h"

void Verlauf::beginnen(const Stand& s) {
    zurueck_.clear();
    vor_.clear();
    gemerkt_ = s;
}

void Verlauf::merken(const Stand& s) {
    if (s.gleiche_werte(gemerkt_)) {
        // Only the texts are refreshed; the undone states in vor_ stay available.
        gemerkt_.feldtexte = s.feldtexte;
        return;
    }
    zurueck_.push_back(std::move(gemerkt_));
    if (zurueck_.size() > GRENZE) zurueck_.pop_front();
    vor_.clear();
    gemerkt_ = s;
}

std::optional<Stand> Verlauf::zurueck(const Stand& jetzt) {
    // Neither stack changes here, so the earlier steps remain.
    if (!jetzt.gleiche_werte(gemerkt_)) return gemerkt_;
    if (zurueck_.empty()) return std::nullopt;
    vor_.push_back(std::move(gemerkt_));
    gemerkt_ = std::move(zurueck_.back());
    zurueck_.pop_back();
    return gemerkt_;
}

std::optional<Stand> Verlauf::vor() {
    if (vor_.empty()) return std::nullopt;
    zurueck_.push_back(std::move(gemerkt_));
    gemerkt_ = std::move(vor_.back());
    vor_.pop_back();
    return gemerkt_;
}
