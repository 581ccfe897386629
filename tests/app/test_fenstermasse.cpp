// The window's sizes as the core derives them for both faces: the outer size, the controls' extent,
// the page's client area under its own title bar, and the client area inside a window system's frame.
#include <gtest/gtest.h>

#include "fenstermasse.h"

TEST(Fenstermasse, AusAnordnungUndSteuerelementen) {
    const Fenstermasse& m = fenstermasse();
    EXPECT_EQ(m.fenster, (Groesse{1024, 740}));
    EXPECT_EQ(m.steuerelemente, (Groesse{1010, 712}));  // RG_zeitfunktion's right edge, the buttons' bottom
    EXPECT_EQ(m.titelleiste, 24);
    EXPECT_EQ(m.client, (Groesse{1024, 716}));
}

// The outer size stays under any frame, but the client never shrinks below the controls.
TEST(Fenstermasse, ClientFolgtDemRahmen) {
    struct Fall {
        Groesse rahmen, client;
    } faelle[] = {
        {{0, 0}, {1024, 740}},    // no window manager
        {{0, 24}, {1024, 716}},   // the page's own title bar
        {{8, 27}, {1016, 713}},   // a usual frame
        {{2, 28}, {1022, 712}},   // client exactly as high as the controls need
        {{14, 29}, {1010, 712}},  // exactly as wide and high
        {{20, 60}, {1010, 712}},  // a heavy frame: the controls win
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(client_groesse(f.rahmen), f.client) << f.rahmen.breite << " x " << f.rahmen.hoehe;
}
