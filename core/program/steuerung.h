#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "antwort.h"
#include "beispiel.h"
#include "eingabe.h"
#include "einstellungen.h"
#include "neu_zeichnen.h"
#include "oberflaeche.h"
#include "zeiger.h"
#include "ziehen.h"


// What the start-up check needs to know of the screen, as the user has set it up.
struct Bildschirmangaben {
    int breite, hoehe;  // screen size in the screen's own pixels
    int dpi;            // resolution the desktop is set to
    int logische_breite, logische_hoehe;  // the size in the face's own units (for placing the window)
};

// The screen as the user set it up, from what the toolkit reports (which may have scaled it).
Bildschirmangaben bildschirmangaben(const ScreenFacts& bildschirm);

// A key in an edit: Enter (or keypad Enter) without modifiers, or any other.
enum class Taste { enter, andere };

// Text the user typed into an edit and has not committed yet: the program has not written that edit
// since. An edit that only shows what the program wrote is never pending.
struct OffeneEingabe {
    Eingabefeld feld;
    std::string text;
    bool operator==(const OffeneEingabe&) const = default;
};

// The owner of the settings a face shows, and everything a control handler decides, without any
// toolkit: a face turns one user action into one call here and carries out the answer, in the order
// of its fields. The picture of the current settings is drawn by `zeichnen` on the face's canvas.
//
// A pending typed entry is never lost: every action that writes an edit's text or redraws (a
// selection, a button, opening an example, holding or removing the reference, the press that begins
// a drag) first commits it as leaving its edit would. A refused one answers with its box and the
// focus back into the edit, and the action does not happen; an accepted one's texts and redraw come
// first in the action's answer. Every answer carries the texts its change of the settings implies
// beside the picture (begleittexte), after the texts it writes itself.
class Steuerung {
public:
    // `sprache`: the language of every text this program's face shows; `trenner_der_umgebung`: the
    // decimal separator the face's locale shows (the system's, the browser's language), from which the
    // core chooses the one its numbers are written with.
    explicit Steuerung(Sprache sprache = Sprache::de, std::string_view trenner_der_umgebung = ".");
    Sprache sprache() const { return schreibweise_.sprache; }
    const Schreibweise& schreibweise() const { return schreibweise_; }

    const Einstellungen& einstellungen() const { return einstellungen_; }

    // Start-up: the display warnings, the defaults into the settings and the edits, the colours, one
    // redraw. `position_x`, `position_y` receive the window's top-left corner in the face's units
    // (may be negative).
    Antwort start(const Bildschirmangaben& bildschirm, int& position_x, int& position_y);

    // A radio group or list now shows `item` (by the user). Nothing happens when it already did.
    Antwort auswahl(const std::string& control, int item);

    // A push button was pressed ("Bende", "B_info", "B_hinter", "B_mono").
    Antwort knopf(const std::string& control);

    // The user changed the text of an edit (typed, pasted, deleted; never the program's own writing):
    // it is pending until the edit is left, Enter commits it, the next action commits it first, or
    // the program writes that edit.
    void eingabe_getippt(Eingabefeld feld, std::string_view text);
    const std::optional<OffeneEingabe>& offene_eingabe() const { return offen_; }

    // Commits the pending entry as leaving its edit would; nothing pending: an empty answer. Used
    // before anything leaves the program (vor_der_ausgabe.h).
    Antwort offene_eingabe_uebernehmen();

    // The focus left an edit for another control of the window, with the edit showing `text`: the
    // entry is checked (also when unchanged: leaving again checks again). The focus change that an
    // accepted Enter asked for (Fokus::weiter) finds it committed and answers nothing.
    Antwort eingabe_verlassen(Eingabefeld feld, std::string_view text);

    // A key in an edit showing `text`. Enter commits the entry: accepted, the answer moves the focus
    // on (Fokus::weiter); refused, it holds the box and the focus stays (Fokus::zurueck_ins_feld).
    // Any other key is the edit's own (Fokus::bleibt).
    Antwort taste(Eingabefeld feld, Taste taste, std::string_view text);

    // A left click into an edit that has the focus: commit what it shows and come back.
    Antwort eingabe_geklickt(Eingabefeld feld);

    // The answer that brings every control up to the current settings: all edit texts and the texts
    // beside the picture, all selections, all colours and visibilities, one redraw. Used after opening
    // an example.
    Antwort alles_anzeigen() const;

    // Opens an example: a refused file gives its error box and changes nothing; an accepted one sets
    // the settings as the edits and controls would, and the answer brings every control up to them
    // and redraws once. `dateiname` only names the file in the error text.
    Antwort beispiel_oeffnen(std::string_view dateiname, std::string_view inhalt);

    // "Als Vergleich festhalten": the current settings become the held reference (replacing one held
    // before); "Vergleich entfernen": none is held. Each answers with one redraw.
    Antwort vergleich_festhalten();
    Antwort vergleich_entfernen();
    const std::optional<Einstellungen>& vergleich() const { return vergleich_; }

    // The example file (and the page's link) of the current settings and the held reference.
    std::string beispiel_text() const { return beispiel_schreiben(einstellungen_, vergleich_ ? &*vergleich_ : nullptr); }

    // The picture of the current settings (and the held reference) on the face's canvas; what the
    // redraw computed stays readable until the next one (the readout under the pointer reads it).
    const Bild& zeichnen(Canvas& c);

    // Values under the pointer at picture point (x, y), from the last picture drawn, in the language's words.
    Zeigeranzeige zeiger(int x, int y) const;

    // Dragging a pulse in the time diagram. `griff` tells the face the pointer's shape before a press.
    // A press commits the pending entry first; on a grip of the picture shown it starts a drag
    // (Antwort.zieht; nothing happens elsewhere), in that picture's scales even when the entry
    // changed the settings. Each move sets the one gripped value in the settings, rounded to its
    // edit's text, and answers with that text and one redraw in the press's scales; the release
    // redraws by the normal rule; `ziehen_abbrechen` (Esc) returns the gripped value to the press's.
    // The steps after the press commit nothing: the press did, and the pointer is held.
    Griff griff(int x, int y) const;
    Antwort ziehen_beginnen(int x, int y);
    Antwort ziehen(int x, int y);
    Antwort ziehen_beenden();
    Antwort ziehen_abbrechen();
    bool zieht() const { return ziehen_.has_value(); }

private:
    // The pieces every action is made of: the entry check of one edit (no texts beside the picture
    // yet); an action run after the pending entry is committed; and the answer completed by the texts
    // the change from `vorher` on implies.
    Antwort uebernehmen(Eingabefeld feld, std::string_view text);
    Antwort handeln(const std::function<Antwort()>& handlung);
    void abschliessen(Antwort& a, const Einstellungen& vorher);
    // What a selection and a button do, once the pending entry is committed.
    Antwort auswahl_ausfuehren(const std::string& control, int item);
    Antwort knopf_ausfuehren(const std::string& control);
    // Only the drag's own moves keep its samples: any other action drops them.
    void vorrat_leeren() {
        if (ziehen_) ziehen_->vorrat = {};
    }

    Einstellungen einstellungen_;
    Schreibweise schreibweise_;
    std::optional<Einstellungen> vergleich_;  // the held reference, drawn behind the current picture
    Bild bild_;
    std::optional<Einstellungen> gezeichnet_;  // the settings bild_ was drawn for (none before the first)
    std::optional<Ziehen> ziehen_;             // a drag in progress
    std::optional<OffeneEingabe> offen_;       // the entry typed and not yet committed
    std::optional<OffeneEingabe> mit_enter_;   // committed by Enter: the focus change that follows has nothing to do
};
