#pragma once
#include <string>
#include <string_view>

#include "sprache.h"

// The catalog: one key per text the program shows that differs between its languages, each with its
// German and its English wording. The German ones are the program's texts letter for letter, runs of
// blanks and slips included. A '#' in a text stands for the pulse number (1 or 2).
enum class Text {
    // window controls
    impuls_titel, polung_titel, positiv, negativ, scheitelwert, breite1, breite2, verschiebung1, verschiebung2,
    form_titel, form_rechteck, form_dreieck, form_cos2, einfluss_titel, einfluss_unveraendert, einfluss_ableiten,
    beenden, invertieren, infos, darstellung_titel, darstellung_linear, darstellung_db, darstellung_real,
    zeitfunktion_titel,
    // accessible names of controls without a caption of their own
    name_farbknopf,
    // the picture's text for screen readers
    bild_name, bild_darstellung, bild_frequenzbereich, bild_minimum, bild_maximum, bild_kein_impuls,
    // titles of the spectrum diagrams
    titel_betrag, titel_winkel, titel_betrag_db, titel_winkel_db, titel_realteil, titel_imagteil,
    // the picture's captions and the titles of its formula lines
    zeit_unterschrift_u1, zeit_unterschrift_u2, zeit_unterschrift_uges, spektrum_unterschrift_u1,
    spektrum_unterschrift_u2, spektrum_unterschrift_uges, formel_titel_zeit, formel_titel_spektrum,
    // the window's title
    fenster_titel,
    // the caption of a held reference; the words of the readout under the pointer
    vergleich_unterschrift, zeiger_betrag, zeiger_winkel, zeiger_realteil, zeiger_imagteil,
    // the page's own texts; the readout for screen readers
    seite_laden, seite_start_fehler, seite_beendet, seite_neu_starten, sprache_wahl, sprache_name, zeiger_ansage,
    anzahl
};

std::string_view text(Text t, Sprache s);
// The text with each '#' replaced by the pulse number k.
std::string text(Text t, Sprache s, int k);

// A caption as a screen reader should say it: runs of blanks folded into one, none at either end.
std::string gefaltet(std::string_view caption);
