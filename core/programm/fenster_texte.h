#pragma once

// Fixed texts of the main window (its title is in the language catalog, texte.h): start-up warnings and the "Infos" table of the
// Fourier theorems. Lines are separated by '\n'. The program's texts are kept letter for letter as its
// users know them, slips included ("Zeitfuktion", "Eistellung", "Auf des Maximum").
namespace fenster_texte {

inline constexpr const char* warnung_bildschirm =
    "Für einen optimalen Betrieb des Programms  SPEKTRON\n"
    "muss die Anzeige minimal   1024 pixel * 768 pixel \n"
    "\n"
    "darstellen.";

inline constexpr const char* warnung_aufloesung =
    "Für einen optimalen Betrieb des Programms  SPEKTRON\n"
    "ist die folgende Eistellung für die Anzeige erforderlich:\n"
    "\n"
    "  +  Systemschrift   k l e i n   ( 96 dpi )\n"
    "\n"
    "Einstellung unter   Systemsteuerung / Anzeige / Einstellungen / Weitere Optionen";

inline constexpr const char* infos =
    "Operation           Signal im Zeitbereich                       Signal im Frequenzbereich\n"
    "\n"
    "===========================================================\n"
    "\n"
    "Addition               u ges ( t ) = u1 ( t ) + u2 ( t )       U ges ( j w ) = U1 ( j w ) + U2 ( j w )\n"
    "\n"
    "===========================================================\n"
    "Verschiebung\n"
    "     im                   u ges ( t ) = u1 ( t - to )                 U ges  ( j w ) = U1 ( j w ) · exp ( - j w · to )\n"
    "Zeitbereich\n"
    "===========================================================\n"
    "Ableitung                                    d u1 ( t )\n"
    "     im                   u ges ( t ) = --------------                U ges  ( j w ) = j w · U1 ( j w )\n"
    "Zeitbereich                                      d t \n"
    "===========================================================\n"
    "\n";

}  // namespace fenster_texte
