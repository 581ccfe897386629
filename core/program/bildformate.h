#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sprache.h"
#include "texte.h"

// The kinds of picture file the program writes: PNG (a pixel image), SVG and PDF (vector pictures
// drawn by the same redraw). Their names, endings and the texts around them, for both faces.
enum class Bildformat { png, svg, pdf };

struct Bildformatangabe {
    Bildformat format;
    const char* endung;  // with the point, lower case
    Text name;           // as the file dialogs list it
    const char* mime;
    bool im_web;         // the page writes it too (PDF only the desktop)
};

// In the order the dialogs offer them.
std::span<const Bildformatangabe> bildformate();
const Bildformatangabe& bildformatangabe(Bildformat format);

// By the file name's ending (any case); nothing for any other.
std::optional<Bildformat> bildformat_fuer(std::string_view dateiname);

// The file dialog's filter: "PNG-Bild (*.png);;SVG-Bild (*.svg);;PDF-Dokument (*.pdf)".
std::string bild_filter(Sprache sprache = Sprache::de);
// The endings as a list: ".png, .svg oder .pdf".
std::string bildendungen_text(Sprache sprache = Sprache::de);
// The reason given when a picture is to be saved under another ending.
std::string unbekannte_endung_text(Sprache sprache = Sprache::de);
// The same for `spektron --export <ziel>`, as one line.
std::string export_unbekannte_endung_text(std::string_view ziel, Sprache sprache = Sprache::de);

// The suggested name of a file to be saved: the name (without its ending) of the example last
// opened or saved, "beispiel" before there is one, with the given ending.
std::string vorgeschlagener_name(std::optional<std::string_view> beispiel_stamm, std::string_view endung);

// The name a save dialog's answer is written under. `gewaehlt` is the kind chosen in the dialog's
// filter ("PNG-Bild (*.png)"), `angeboten` the whole filter ("A (*.a);;B (*.b)"). A name that ends in
// the ending of a kind offered keeps it (the typed ending chose the kind, any case); every other name
// gets the chosen kind's ending, also when it holds points of its own: "Übung 1.2" ->
// "Übung 1.2.spektron", "Folie 1.2" with the PNG filter -> "Folie 1.2.png". A filter without an ending
// leaves the name as it is.
std::string name_fuer_filter(std::string_view name, std::string_view gewaehlt, std::string_view angeboten);
