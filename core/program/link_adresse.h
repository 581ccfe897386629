#pragma once
#include <string>
#include <string_view>

// The page's link to an example: the page's own address up to any "#", then "#" and the example's
// text with every byte but the letters, digits and - _ . ! ~ * ' ( ) written as %XX (capital hex
// digits), so that the browser keeps it unchanged and the page reads the text back whole.
std::string link_adresse(std::string_view seitenadresse, std::string_view beispiel);
