#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "oberflaeche.h"
#include "recording_canvas.h"
#include "spektrum_diagramm.h"
#include "zahlformat.h"
#include "zustand.h"

// Colours that no canvas starts with and that differ from each other, so that every colour seen
// in a recording was set on purpose and tells which step drew.
constexpr Farbe TEXT{11, 22, 33}, RAHMEN{44, 55, 66}, KURVE_U1{1, 2, 3}, KURVE_U2{4, 5, 6}, KURVE_UGES{7, 8, 9};

// Remembers the last text of each control and how often texts were set.
class AufzeichnendeTexte : public ControlTexts {
public:
    void set_control_text(const std::string& name, const std::string& text) override {
        texte[name] = text;
        ++aufrufe;
    }
    std::map<std::string, std::string> texte;
    int aufrufe = 0;
};

// The default state as the redraw cycle leaves it before the spectrum is drawn.
class DiagrammTest : public testing::Test {
protected:
    void SetUp() override {
        zustand = Zustand{};
        zustand.farbe_text = TEXT;
        zustand.farbe_rahmen = RAHMEN;
        zustand.farbe_u1 = KURVE_U1;
        zustand.farbe_u2 = KURVE_U2;
        zustand.farbe_uges = KURVE_UGES;
        set_dezimaltrenner('.');
        amplituden_setzen();
    }

    // The redraw cycle brings the signed amplitudes up to date before the spectrum is drawn.
    static void amplituden_setzen() {
        zustand.U1 = zustand.polung1 * zustand.U1abs;
        zustand.U2 = zustand.polung2 * zustand.U2abs;
    }
};
