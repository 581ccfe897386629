#pragma once
#include <span>
#include <string>

// Something dropped on the window: a file of this machine (its path or name), or anything else
// (an address of the net, a text).
struct Abgelegtes {
    bool lokale_datei = false;
    std::string name;
};

// A drop is taken only when it is exactly one local file whose name ends in ".spektron" (any case):
// that example is opened. Anything else is refused as a whole.
bool ablage_nehmen(std::span<const Abgelegtes> abgelegt);
