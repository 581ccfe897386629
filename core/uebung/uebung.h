#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aufgabe.h"
#include "einstellungen.h"
#include "pruefung.h"
#include "sprache.h"
#include "uebung_wert.h"

// The panel's buttons. "Beenden" leaves the series (also from its summary).
enum class Uebungsknopf { pruefen, tipp, loesung, weiter, beenden };

// What the practice panel shows, whole: a face builds or updates its panel from it and writes nothing
// of its own. Sent in Antwort::uebung whenever it changed.
struct Uebungsanzeige {
    bool offen = false;          // false: the series was left, the panel closes
    std::string titel;           // the panel's title: "Übung – Stufe 2"
    std::string fortschritt;     // "Aufgabe 3 von 5 · 2 richtig"
    Aufgabenart art = Aufgabenart::finden;
    std::string art_text;        // "Zeitfunktion finden"
    std::string aufgabe;         // the task's text (lines separated by '\n'); the summary at the end
    bool fertig = false;         // the series is through: only `aufgabe` (the summary) and "Beenden"

    // ablesen: the task's entry
    bool mit_eingabe = false;
    std::string eingabe_name;              // its label and accessible name: "Antwort:"
    std::optional<std::string> eingabe_text;  // written into the entry (a new task: ""); none: leave it
    // vorhersagen: the statements, as radio items
    std::vector<std::string> wahlen;
    int gewaehlt = -1;                     // the chosen one, -1: none yet
    std::string wahlen_name;               // the group's accessible name: "Aussagen"

    Bewertung bewertung = Bewertung::offen;  // of the last "Prüfen"
    std::string urteil;                    // its text, "" before the first
    std::vector<std::string> tipps;        // the hints given so far, in order
    std::string loesung;                   // the explanation once the solution is shown or the task solved

    // The buttons' captions and whether each can be pressed now.
    std::string pruefen_text, tipp_text, loesung_text, weiter_text, beenden_text;
    bool pruefen = false, tipp = false, loesung_zeigen = false, weiter = false, beenden = true;

    // What a screen reader is told now, once (the new task, the verdict, the hint); "" for nothing.
    std::string ansage;

    bool operator==(const Uebungsanzeige&) const = default;
};

// A series of tasks being worked through: which task, what was answered, what the picture showed before
// the series began. Owns no settings: it says what the shown settings and the reference become, and
// its owner (Steuerung) sets them.
class Uebung {
public:
    // `vorher`, `vergleich_vorher`: the settings and the student's own reference before the series,
    // which leaving it brings back.
    Uebung(int stufe, std::uint32_t startwert, int anzahl, const Einstellungen& vorher,
           const std::optional<Einstellungen>& vergleich_vorher);

    Uebungswahl wahl() const { return {stufe_, startwert_}; }
    int anzahl() const { return static_cast<int>(reihe_.size()); }
    int nummer() const { return nummer_; }  // 0-based; anzahl() once through
    bool fertig() const { return nummer_ >= anzahl(); }
    const Aufgabe* aktuelle() const { return fertig() ? nullptr : &reihe_[static_cast<std::size_t>(nummer_)]; }
    const std::vector<Aufgabe>& reihe() const { return reihe_; }
    int richtige() const { return richtige_; }
    const Einstellungen& vorher() const { return vorher_; }
    const std::optional<Einstellungen>& vergleich_vorher() const { return vergleich_vorher_; }

    // The task's entry and choice as the student leaves them (no verdict yet).
    void eingabe(std::string_view text) { eingabe_ = std::string(text); }
    void waehlen(int wahl) { wahl_ = wahl; }

    // "Prüfen" with the settings shown now: the verdict; a right answer counts once, and a prediction
    // answered (right or wrong) is done. Returns the picture to show when the answer changes it (the
    // prediction made: after as the curves, before as the reference).
    std::optional<Bildvorgabe> pruefen(const Einstellungen& gezeigt, const Schreibweise& sw);
    void tipp(const Schreibweise& sw);
    // "Lösung zeigen": the task is done without counting; the picture of the solution.
    Bildvorgabe loesung_zeigen(const Einstellungen& gezeigt, const Schreibweise& sw);
    // "Weiter": the next task's picture; none once the series is through.
    std::optional<Bildvorgabe> weiter(const Einstellungen& gezeigt);

    // The panel as it stands. Its announcement and the entry's clearing are sent once: the owner calls
    // `gesendet` after putting it into an answer.
    Uebungsanzeige anzeige(const Schreibweise& sw) const;
    void gesendet() { ansage_.clear(); neue_aufgabe_ = false; }

private:
    void aufgabe_beginnen();

    int stufe_;
    std::uint32_t startwert_;
    std::vector<Aufgabe> reihe_;
    Einstellungen vorher_;
    std::optional<Einstellungen> vergleich_vorher_;

    int nummer_ = 0, richtige_ = 0;
    // The task under way
    std::string eingabe_;
    int wahl_ = -1;
    Urteil urteil_;
    bool erledigt_ = false;         // solved, answered (vorhersagen) or the solution shown
    bool loesung_gezeigt_ = false;
    int tipps_ = 0, tippanzahl_ = 0;
    bool neue_aufgabe_ = true;      // the entry is to be cleared and the task announced
    std::string ansage_;            // what the next answer announces
};
