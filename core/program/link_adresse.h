#pragma once
#include <string>
#include <string_view>
#include <optional>

#include "uebung_wert.h"

// The page's link to an example: the page's own address up to any "#", then "#" and the example's
// text with every byte but the letters, digits and - _ . ! ~ * ' ( ) written as %XX (capital hex
// digits), so that the browser keeps it unchanged and the page reads the text back whole.
std::string link_adresse(std::string_view seitenadresse, std::string_view beispiel);

// The page's link to a series of practice tasks: the page's address up to any "#", then
// "#uebung=STUFE:STARTWERT".
std::string uebung_link_adresse(std::string_view seitenadresse, const Uebungswahl& wahl);
// The value of a link's "#uebung=..." (the part of the address after "#"), to be read by
// uebung_wert_lesen; none when the link is not one to a series.
std::optional<std::string> uebung_im_link(std::string_view nach_raute);
