#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "antwort.h"
#include "beispiel.h"
#include "bildtasten.h"
#include "bildmenue.h"
#include "eingabe.h"
#include "einstellungen.h"
#include "neu_zeichnen.h"
#include "oberflaeche.h"
#include "verlauf.h"
#include "uebung.h"
#include "zeiger.h"
#include "ziehen.h"
#include "ziehschwelle.h"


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

// What a key of the picture asks of the face besides the answer, which is a drag step's.
struct Bildtastenantwort {
    Antwort antwort;
    bool genommen = false;  // the picture's key: nothing else acts on it
    bool menue = false;     // the face opens the picture's menu at the picture
    std::string ansage;     // said to screen readers at once; empty: nothing to say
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

    // Whether the held reference is drawn in the spectrum diagrams only (a task "Zeitfunktion finden"
    // shows the spectrum sought, not its time function).
    bool vergleich_nur_spektrum() const { return vergleich_nur_spektrum_; }

    // The example file (and the page's link) of the current settings and the held reference.
    std::string beispiel_text() const { return beispiel_schreiben(einstellungen_, vergleich_ ? &*vergleich_ : nullptr); }
    // "Link kopieren": while a series runs the link to the same series ("#uebung=2:4711"), else the
    // link to the example of the current settings; `seitenadresse` is the page's address.
    std::string link(std::string_view seitenadresse) const;

    // Practice. `uebung_beginnen`: a series of `anzahl` tasks of level `stufe` from `startwert` (a
    // series under way is left first; values outside their ranges are clamped into them). The settings
    // and the held reference as they are now come back when the series is left. Answers every control
    // up to the first task's settings, one redraw and the panel (Antwort::uebung).
    Antwort uebung_beginnen(int stufe, std::uint32_t startwert, int anzahl = ANZAHL_STANDARD);
    // The panel's entry now shows `text` (typed by the student); a statement was chosen (-1: none).
    // Each answers the panel (which buttons can be pressed), nothing else.
    Antwort uebung_eingabe(std::string_view text);
    Antwort uebung_waehlen(int wahl);
    // A button of the panel, after committing a pending entry of the window like every action.
    // "Prüfen" answers the verdict (a prediction answered also shows the change: after as the curves,
    // before as the reference); "Tipp" one more hint; "Lösung zeigen" sets the solution's settings;
    // "Weiter" the next task (after the last: the summary); "Beenden" brings back the settings and
    // the reference from before the series and closes the panel (Antwort::uebung->offen == false).
    // Without a series: an empty answer.
    Antwort uebung_knopf(Uebungsknopf knopf);
    bool uebung_laeuft() const { return uebung_.has_value(); }
    const Uebung* uebung() const { return uebung_ ? &*uebung_ : nullptr; }  // the series under way
    // The series' level and start value, for a link or a worksheet (none: no series).
    std::optional<Uebungswahl> uebung_wahl() const;
    // The panel as it stands, without announcing anything (none: no series), to build it anew.
    std::optional<Uebungsanzeige> uebung_anzeige() const;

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
    // The steps after the press commit nothing: the press did, and the pointer is held. A finger's
    // or a pen's press (`druck`) moves nothing until it passes the drag threshold; released or
    // cancelled before, it answers only the redraw its press's entry needs.
    Griff griff(int x, int y) const;
    Antwort ziehen_beginnen(int x, int y, Druck druck = {});
    Antwort ziehen(int x, int y);
    Antwort ziehen_beenden();
    Antwort ziehen_abbrechen();
    bool zieht() const { return ziehen_.has_value(); }

    // A key while the picture has the focus (bildtasten.h). G chooses a grip of a shown pulse, and the
    // grip is dragged as by the pointer: each arrow is a step of ziehen, the pointer one pixel further
    // (ten with Shift), and further still where a pixel would not change the edit's text; Enter lets
    // go as the release does, Esc returns as ziehen_abbrechen does. M shows the readout of the pointer
    // at a marker the arrows move along the time diagram or, below it, the spectrum diagrams.
    Bildtastenantwort bildtaste(const Bildtaste& taste);
    // The focus left the picture: a grip lets go (as by Enter), the marker goes.
    Antwort bild_verlassen();
    // What the keys show over the picture now, from the last picture drawn: the grip's label or the
    // marker's readout (sichtbar false without either). While shown, the pointer's readout waits.
    Zeigeranzeige tastenanzeige() const;
    bool tasten_zeigen() const { return tastengriff_.has_value() || marke_.has_value(); }
    // Going back and forth ("Rückgängig", "Wiederholen") through the states of the settings and the
    // held reference, and "Standardwerte": the settings of a fresh start without a reference, itself
    // a step. Each commits the pending entry first (a step of its own, which "Rückgängig" then takes
    // back) and answers exactly the texts, selections and colours that differ, and one redraw; a
    // step is every change of the values by an entry, a selection, a button, a whole drag (press to
    // release), an example opened, the reference held or removed. Nothing happens during a drag.
    // Language and decimal separator are no settings of this kind: they stay.
    Antwort rueckgaengig();
    Antwort wiederholen();
    Antwort standardwerte();
    bool kann_rueckgaengig() const;
    bool kann_wiederholen() const;
    // The picture's menu as it stands now (a held reference, steps to undo or redo).
    Menuelage menuelage() const;

    // The example file opened or saved last (its path or name), which the window's title names.
    // Undo and "Standardwerte" keep it: it stays the file the dialogs suggest.
    Antwort beispiel_benannt(std::string_view pfad);
    std::string seitentitel() const;

    // F1, "Hilfe": the program's short help in a box.
    Antwort hilfe();

private:
    // The history's state: the values and what the edits show; the edits' texts of the start-up.
    Stand stand() const;
    static std::array<std::string, 6> start_feldtexte(char trenner);
    // After every answer: the edits' texts it writes, and a step when the values changed (not during
    // a drag, whose release makes it one; not with both peak values 0, which no picture shows).
    void nachfuehren(const Antwort& a);
    // Shows `ziel`: the texts, selections and colours that differ, one redraw when the values do.
    Antwort zeigen(const Stand& ziel);

    // The pieces every action is made of: the entry check of one edit (no texts beside the picture
    // yet); an action run after the pending entry is committed; and the answer completed by the texts
    // the change from `vorher` on implies.
    Antwort uebernehmen(Eingabefeld feld, std::string_view text);
    Antwort handeln(const std::function<Antwort()>& handlung);
    void abschliessen(Antwort& a, const Einstellungen& vorher);
    // What a selection and a button do, once the pending entry is committed.
    Antwort auswahl_ausfuehren(const std::string& control, int item);
    Antwort knopf_ausfuehren(const std::string& control);
    // steuerung_tasten.cpp: the grip and the marker of the keyboard.
    Bildtastenantwort griff_waehlen(int richtung);
    Bildtastenantwort griff_schieben(int richtung, int schritte);
    Antwort griff_loslassen();
    Bildtastenantwort marke_setzen(Bildbefehl befehl, int schritte);
    std::string griff_ansage() const;
    // Shows a task's picture: its settings (as an example opens them) and its reference.
    Antwort bild_setzen(const Bildvorgabe& b);
    void uebung_melden(Antwort& a);  // the panel into the answer, announced once
    // Only the drag's own moves keep its samples: any other action drops them.
    void vorrat_leeren() {
        if (ziehen_) ziehen_->vorrat = {};
    }

    Einstellungen einstellungen_;
    Schreibweise schreibweise_;
    std::optional<Einstellungen> vergleich_;  // the held reference, drawn behind the current picture
    bool vergleich_nur_spektrum_ = false;     // ... in the spectrum diagrams only (a task's target)
    std::optional<Uebung> uebung_;            // the series of practice tasks under way
    Bild bild_;
    std::optional<Einstellungen> gezeichnet_;  // the settings bild_ was drawn for (none before the first)
    std::optional<Ziehen> ziehen_;             // a drag in progress
    Druck druck_;                              // the pointer that pressed it
    bool schwelle_offen_ = false;              // a touch press that has not yet gone the threshold
    bool druck_zeichnete_ = false;             // the press's committed entry redrew
    std::optional<OffeneEingabe> offen_;       // the entry typed and not yet committed
    std::optional<OffeneEingabe> mit_enter_;   // committed by Enter: the focus change that follows has nothing to do
    struct Tastengriff {
        Griff griff;
        int x = 0, y = 0;  // the keyboard's pointer, from the press at (0, 0)
    };
    std::optional<Tastengriff> tastengriff_;  // the grip the keys drag (ziehen_ is its drag)
    struct Marke {
        bool spektrum = false;  // in the spectrum diagrams (their left one's columns), else the time diagram
        int x = 0;
    };
    std::optional<Marke> marke_;  // the keys' marker of the readout
    std::array<std::string, 6> feldtexte_;     // what the program last wrote into each edit
    Verlauf verlauf_;
    std::string beispiel_;                     // the example file opened or saved last ("": none)
};
