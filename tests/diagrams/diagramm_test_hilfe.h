#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "einstellungen.h"
#include "farben.h"
#include "recording_canvas.h"
#include "spektrum_diagramm.h"
#include "zahlformat.h"

// The colours on a black window: none of them is the black every canvas starts with, and they differ
// from each other, so that every colour seen in a recording was set on purpose and tells which step drew.
inline const Farbschema SCHWARZ_FARBEN = farbschema(true, false);
inline const Farbe TEXT = SCHWARZ_FARBEN.text, RAHMEN = SCHWARZ_FARBEN.rahmen, KURVE_U1 = SCHWARZ_FARBEN.u1,
                   KURVE_U2 = SCHWARZ_FARBEN.u2, KURVE_UGES = SCHWARZ_FARBEN.uges;

// The default settings on a black window, and the data of one redraw's spectrum diagrams.
class DiagrammTest : public testing::Test {
protected:
    void SetUp() override {
        e.weiss_hintergrund = false;
        ASSERT_EQ(farbschema(e).text, TEXT);
        const Farbe farben[] = {TEXT, RAHMEN, KURVE_U1, KURVE_U2, KURVE_UGES};
        for (const Farbe& a : farben) {
            ASSERT_FALSE(a == Farbe{}) << "a colour the canvas starts with";
            ASSERT_EQ(std::count(std::begin(farben), std::end(farben), a), 1) << "two steps in one colour";
        }
    }

    Einstellungen e;
    Spektrumdiagramme d;
};
