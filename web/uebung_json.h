#pragma once
#include <string>

#include "sprache.h"
#include "uebung.h"

// The practice panel for the page: what the core says it shows now, and the texts of its level choice.
std::string uebung_json(const Uebungsanzeige& a);
// {"dialog", "frage", "stufen": [...], "beginnen", "abbrechen"}
std::string uebung_texte_json(Sprache sprache);
