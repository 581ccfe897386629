#pragma once
#include <string>
#include <string_view>

#include "sprache.h"

// The window's title: the program's own until an example is opened or saved, then the program's name
// with the example's file name ("SPEKTRON – dreieck.spektron"). `beispiel` is the file's path or
// name, "" for none; only the name after the last '/' is shown.
std::string fenstertitel(Sprache sprache, std::string_view beispiel);

// The same rule for the browser's tab, whose title without an example is only the program's name.
std::string seitentitel(Sprache sprache, std::string_view beispiel);
