#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "eingabe.h"
#include "einstellungen.h"
#include "farbe.h"
#include "sprache.h"

// The 35 controls of the main window as plain data, read by every face: what each control is,
// where it sits, what it says and where it comes in the tab order. A face builds its widgets from
// this table and nothing else. The window's sizes are in fenstermasse.h.

enum class Steuerart { panel, label, knopf, radiogruppe, liste, eingabe };

struct Schrift {
    int pixel = 11;     // character height in pixels ("Arial")
    bool fett = false;
};

// The setting a radio group or list stands for: the item the settings show, and the settings with an
// item chosen (that setting alone changes).
struct Auswahlbindung {
    std::function<int(const Einstellungen&)> item;
    std::function<void(Einstellungen&, int)> waehlen;
    explicit operator bool() const { return static_cast<bool>(item); }
};

struct Steuerelement {
    std::string name;             // "E_U1abs", "RG_spektrum", ... (the face's object name / element id)
    Steuerart art;
    std::string eltern;           // name of the containing panel; empty: the window itself
    int x, y, breite, hoehe;      // relative to the parent's client area
    std::string caption;          // label/button text, radio group title; UTF-8
    std::vector<std::string> items;  // radio group and list items
    int spalten = 1;              // radio group: columns (item i at row i % rows, column i / rows)
    int zeilen = 0;               // list: visible rows of the drop-down
    int start_item = -1;          // selection before the start-up sets the defaults
    Schrift schrift;
    std::optional<Farbe> hintergrund;  // panels: their own fixed colour
    bool erhaben = false;         // panels: raised one-pixel border
    int tab_index = -1;           // place among the parent's children in the tab order; -1: no tab stop
    std::string zugang;           // the name a screen reader says (edits and lists: their label's text,
                                  // radio groups: their title, folded); empty: the control has none
    Auswahlbindung bindung;       // radio groups and lists: the setting they choose
    std::optional<Eingabefeld> feld;  // edits: the value they stand for
    std::string hinweis;          // the tooltip and the accessible description; empty: none
};

// All 35, parents before their children, with the texts of language `sprache` (places, names and
// everything else are the same in every language).
const std::vector<Steuerelement>& steuerelemente(Sprache sprache = Sprache::de);
const Steuerelement* steuerelement(const std::string& name);  // nullptr for an unknown name

// The item a radio group or list shows for the settings e; -1: not a selection control.
int gezeigtes_item(const Einstellungen& e, const std::string& control);

// The tab order of the whole window, control names in order. A radio group appears once (the face
// makes its checked button the stop); panels do not appear, their children do in their place.
std::vector<std::string> tab_reihenfolge();
