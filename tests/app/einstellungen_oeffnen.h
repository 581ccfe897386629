#pragma once
// Brings a Steuerung to chosen settings the way a user can: by opening them as an example file.
#include <gtest/gtest.h>

#include "beispiel.h"
#include "steuerung.h"

// Opens e in s; the file must be accepted and give exactly e.
inline void einstellungen_oeffnen(Steuerung& s, const Einstellungen& e) {
    const Antwort a = s.beispiel_oeffnen("test.spektron", beispiel_schreiben(e));
    ASSERT_TRUE(a.boxen.empty()) << a.boxen[0].text;
    ASSERT_TRUE(s.einstellungen() == e);
}
