#pragma once

// Texts of the dialogs, menus and boxes around examples, links and pictures, for both faces. They
// are kept as the program's users know them.
namespace dialogtexte {

inline constexpr const char* beispiel_oeffnen = "Beispiel öffnen";
inline constexpr const char* beispiel_speichern = "Beispiel speichern";
inline constexpr const char* bild_speichern = "Bild speichern";
inline constexpr const char* beispiel_filter = "SPEKTRON-Beispiel (*.spektron)";
inline constexpr const char* abbrechen = "Abbrechen";

// An example that travels in the page's address is named so in its boxes.
inline constexpr const char* link = "Link";
inline constexpr const char* link_nicht_kodiert = "Der Text ist nicht gültig URL-kodiert.";

inline constexpr const char* bild_nicht_erzeugt = "Das Bild ließ sich nicht erzeugen.";

}  // namespace dialogtexte
