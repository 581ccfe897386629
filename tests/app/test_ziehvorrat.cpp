// A drag keeps the samples of what it does not change from frame to frame (Ziehvorrat). Every frame
// of long drags of every grip must be exactly the picture a redraw without anything kept gives of the
// same settings in the same frozen scales: the recorded operations, the picture's text, and every
// sample the readout and the grips read afterwards (also the rows and arrays not drawn).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "beispiel.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "steuerung.h"
#include "zeitgeometrie.h"
#include "zeitwert.h"
#include "ziehen.h"

namespace {

std::string op_zeile(const RecordingCanvas::Op& o) {
    const auto farbe = [](Farbe f) {
        return std::to_string(f.r) + "/" + std::to_string(f.g) + "/" + std::to_string(f.b);
    };
    return std::to_string(static_cast<int>(o.kind)) + " " + std::to_string(o.x1) + "," + std::to_string(o.y1) + " " +
           std::to_string(o.x2) + "," + std::to_string(o.y2) + " '" + o.text + "' pen " + farbe(o.pen_color) + " w" +
           std::to_string(o.pen_width) + (o.brush_solid ? " brush " + farbe(o.brush_color) : std::string(" clear")) +
           " font " + farbe(o.font_color);
}

bool gleiche_bytes(const Extended* a, const Extended* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (std::memcmp(&a[i], &b[i], 10) != 0) return false;
    return true;
}

// The samples of the sweep of e (a picture redrawn into the same Bild keeps older ones beyond them).
bool gleiche_bytes(const Abtastwerte& a, const Abtastwerte& b, const Einstellungen& e) {
    for (int n = 100 * e.wmin_faktor; n <= 100 * e.wmax_faktor + 99; ++n) {
        const Extended x = a[n], y = b[n];
        if (std::memcmp(&x, &y, 10) != 0) return false;
    }
    return true;
}

// The differences of a frame of e drawn by the drag from the picture drawn anew: "" when there are none.
std::string unterschiede(const Einstellungen& e, const RecordingCanvas& gezogen, const Bild& bg,
                         const RecordingCanvas& neu, const Bild& bn) {
    const auto& a = gezogen.ops();
    const auto& b = neu.ops();
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (op_zeile(a[i]) != op_zeile(b[i]))
            return "op " + std::to_string(i) + ": " + op_zeile(a[i]) + " instead of " + op_zeile(b[i]);
    if (a.size() != b.size()) return std::to_string(a.size()) + " ops instead of " + std::to_string(b.size());
    if (bg.text.beschreibung != bn.text.beschreibung || bg.text.kurz != bn.text.kurz || bg.text.name != bn.text.name)
        return "picture text: " + bg.text.beschreibung + " instead of " + bn.text.beschreibung;
    for (int k = 0; k < 3; ++k)
        if (bg.zeit.u_werte[k].size() != bn.zeit.u_werte[k].size() ||
            !gleiche_bytes(bg.zeit.u_werte[k].data(), bn.zeit.u_werte[k].data(), bn.zeit.u_werte[k].size()))
            return "time row " + std::to_string(k);
    const Extended bereiche_g[] = {bg.zeit.u_min, bg.zeit.u_max, bg.spektrum.wo};
    const Extended bereiche_n[] = {bn.zeit.u_min, bn.zeit.u_max, bn.spektrum.wo};
    if (!gleiche_bytes(bereiche_g, bereiche_n, 3)) return "time ranges or wo";
    const auto spektren = [&e](const Spektrum& s, const Spektrum& t) {
        const Extended x[] = {s.betrag_min, s.betrag_max, s.winkel_min, s.winkel_max, s.db_min, s.db_max,
                              s.real_min,  s.real_max,  s.imag_min,   s.imag_max,   s.db_bezug};
        const Extended y[] = {t.betrag_min, t.betrag_max, t.winkel_min, t.winkel_max, t.db_min, t.db_max,
                              t.real_min,  t.real_max,  t.imag_min,   t.imag_max,   t.db_bezug};
        return gleiche_bytes(x, y, 11) && gleiche_bytes(s.realteil, t.realteil, e) &&
               gleiche_bytes(s.imagteil, t.imagteil, e) && gleiche_bytes(s.betrag, t.betrag, e) &&
               gleiche_bytes(s.betrag_db, t.betrag_db, e) && gleiche_bytes(s.winkel, t.winkel, e);
    };
    if (!spektren(bg.spektrum.spektrum, bn.spektrum.spektrum)) return "spectrum samples or ranges";
    if (bg.spektrum.vergleich.has_value() != bn.spektrum.vergleich.has_value() ||
        (bn.spektrum.vergleich && !spektren(*bg.spektrum.vergleich, *bn.spektrum.vergleich)))
        return "the reference's spectrum";
    return "";
}

// A point of grip `art` of pulse k in the picture b that s shows, or none: tried where the geometry
// puts the grips (the peak's row, half way up to the peak, half way up to the curve), column by column.
bool griff_suchen(const Steuerung& s, const Bild& b, Griffart art, std::size_t k, int& x, int& y) {
    const Impuls& p = s.einstellungen().impulse[k];
    const Zeitgeometrie g = b.zeit.geometrie();
    const std::vector<Extended>& zeile = b.zeit.zeile(nur_impuls(k));
    Extended spitze = 0;
    for (const Extended u : zeile)
        if (ext::betrag(u) > ext::betrag(spitze)) spitze = u;
    const int y0 = b.zeit.y_null, ys = g.y(spitze);
    const int xa = g.x(p.dT - p.T / 2), xb = g.x(p.dT + p.T / 2);
    for (int xx = xa - Zeitgeometrie::FANG; xx <= xb + Zeitgeometrie::FANG; ++xx) {
        const int yk = g.y(zeitwert(s.einstellungen(), b.zeit, nur_impuls(k), g.zeit(xx)));
        for (const int yy : {ys, (y0 + ys) / 2, (y0 + yk) / 2}) {
            const Griff gr = s.griff(xx, yy);
            if (gr.art == art && gr.impuls == k) {
                x = xx, y = yy;
                return true;
            }
        }
    }
    return false;
}

struct Zustand {
    const char* name;
    void (*setzen)(Einstellungen&);
    bool vergleich = false;      // the default settings of pulse 2 moved, held as the reference
    Sprache sprache = Sprache::de;
    const char* trenner = ".";
};

void glocken(Einstellungen& z) {
    z.impulse[0].impulsform = z.impulse[1].impulsform = Impulsform::cos2;
    z.impulse[0].T = z.impulse[1].T = 10;
    z.impulse[0].dT = -1, z.impulse[1].dT = 1;
    z.zeitfunktion = Zeitfunktion::uges;
    z.wmin_faktor = -5, z.wmax_faktor = 10;
}

const Zustand ZUSTAENDE[] = {
    {"start-up", [](Einstellungen&) {}},
    {"two bells, u ges, widest range", glocken},
    {"two bells in dB, reference held", [](Einstellungen& z) { glocken(z), z.darstellung = Darstellung::betrag_db; },
     true},
    {"differentiated triangle and bell, real and imaginary, u ges",
     [](Einstellungen& z) {
         z.impulse[0].impulsform = Impulsform::dreieck, z.impulse[0].einfluss = Einfluss::abgeleitet;
         z.impulse[1].impulsform = Impulsform::cos2, z.impulse[1].einfluss = Einfluss::abgeleitet;
         z.zeitfunktion = Zeitfunktion::uges, z.darstellung = Darstellung::real_imag, z.impulse[1].dT = 0.4L;
     }},
    {"spikes of a differentiated rectangle beside a triangle, u ges, reference held, English with commas",
     [](Einstellungen& z) {
         z.impulse[0].einfluss = Einfluss::abgeleitet, z.impulse[1].impulsform = Impulsform::dreieck;
         z.impulse[1].T = 2.5L, z.zeitfunktion = Zeitfunktion::uges, z.wmin_faktor = 0;
     },
     true, Sprache::en, ","},
    {"u2 alone: a differentiated bell, pulse 1 not counted",
     [](Einstellungen& z) {
         z.impulse[1].impulsform = Impulsform::cos2, z.impulse[1].einfluss = Einfluss::abgeleitet;
         z.zeitfunktion = Zeitfunktion::u2, z.darstellung = Darstellung::betrag_db;
     }},
};

// The pointer's way: to and fro around the press with growing swings, back to earlier points, once far
// beyond the edit's limits and back.
std::vector<std::pair<int, int>> weg(int x0, int y0, int schritte) {
    std::vector<std::pair<int, int>> w;
    for (int i = 1; i <= schritte; ++i) {
        const int dx = ((i * 37) % 97 - 48) * (i % 3 + 1) / 2, dy = ((i * 53) % 61 - 30) * (i % 2 + 1) / 2;
        w.push_back({x0 + dx, y0 + dy});
        if (i == schritte / 2) w.push_back({x0 + 100000, y0 - 100000});
    }
    return w;
}

}  // namespace

TEST(Ziehvorrat, JedesBildGleichDemNeuGezeichneten) {
    int gezogen = 0;
    for (const Zustand& z : ZUSTAENDE) {
        for (std::size_t k = 0; k < 2; ++k) {
            for (const Griffart art : {Griffart::koerper, Griffart::spitze, Griffart::kante}) {
                Steuerung s(z.sprache, z.trenner);
                Einstellungen e;
                z.setzen(e);
                Einstellungen v = e;
                v.impulse[1].dT = v.impulse[1].dT + 1;
                v.impulse[0].T = v.impulse[0].T / 2;
                ASSERT_TRUE(s.beispiel_oeffnen("fall", beispiel_schreiben(e, z.vergleich ? &v : nullptr)).boxen.empty());
                RecordingCanvas c;
                const Bild vor_dem_druck = s.zeichnen(c);
                int x = 0, y = 0;
                if (!griff_suchen(s, vor_dem_druck, art, k, x, y)) continue;  // pulse not shown or the grip not reachable
                const char* const griffname[] = {"none", "top", "edge", "body"};
                SCOPED_TRACE(std::string(z.name) + ", pulse " + std::to_string(k + 1) + ", " +
                             griffname[static_cast<int>(art)] + " at " + std::to_string(x) + "," + std::to_string(y));
                const Zeitachsen achsen{vor_dem_druck.zeit.t_min, vor_dem_druck.zeit.t_max, vor_dem_druck.zeit.u_min,
                                        vor_dem_druck.zeit.u_max};
                ASSERT_TRUE(s.ziehen_beginnen(x, y).zieht);
                ++gezogen;
                int bilder = 0;
                for (const auto& [px, py] : weg(x, y, 16)) {
                    if (s.ziehen(px, py).redraws == 0) continue;
                    RecordingCanvas cz, cn;
                    const Bild& bz = s.zeichnen(cz);
                    const Bild bn = neu_zeichnen(s.einstellungen(), cn, s.vergleich() ? &*s.vergleich() : nullptr,
                                                 &achsen, s.schreibweise());
                    ASSERT_EQ(unterschiede(s.einstellungen(), cz, bz, cn, bn), "") << "frame " << bilder;
                    ++bilder;
                }
                EXPECT_GE(bilder, 8);
                s.ziehen_beenden();
            }
        }
    }
    EXPECT_GE(gezogen, 28) << gezogen;  // every state offers most of its grips
}

// Another action while the button is held changes what the drag had kept: the other pulse (Enter in
// its edit), the display, the reference. The next frames must still be the pictures drawn anew.
TEST(Ziehvorrat, AndereHandlungWaehrendDesZiehens) {
    struct Fall {
        const char* was;
        void (*handlung)(Steuerung&);
    };
    const Fall faelle[] = {
        {"pulse 2 shifted by Enter", [](Steuerung& s) { s.taste(Eingabefeld::E_Shift2, Taste::enter, "2.5"); }},
        {"pulse 2 widened by Enter", [](Steuerung& s) { s.taste(Eingabefeld::E_Breite2, Taste::enter, "4"); }},
        {"pulse 2 differentiated", [](Steuerung& s) { s.auswahl("RG_einfluss2", 1); }},
        {"dB chosen", [](Steuerung& s) { s.auswahl("RG_spektrum", 1); }},
        {"reference held, then pulse 2 shifted",
         [](Steuerung& s) {
             s.vergleich_festhalten();
             s.taste(Eingabefeld::E_Shift2, Taste::enter, "1.5");
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Steuerung s;
        Einstellungen e;
        glocken(e);
        ASSERT_TRUE(s.beispiel_oeffnen("fall", beispiel_schreiben(e)).boxen.empty());
        RecordingCanvas c;
        const Bild vor_dem_druck = s.zeichnen(c);
        int x = 0, y = 0;
        ASSERT_TRUE(griff_suchen(s, vor_dem_druck, Griffart::koerper, 0, x, y));
        const Zeitachsen achsen{vor_dem_druck.zeit.t_min, vor_dem_druck.zeit.t_max, vor_dem_druck.zeit.u_min,
                                vor_dem_druck.zeit.u_max};
        ASSERT_TRUE(s.ziehen_beginnen(x, y).zieht);
        const auto bild_pruefen = [&](const char* wann) {
            RecordingCanvas cz, cn;
            const Bild& bz = s.zeichnen(cz);
            const Bild bn = neu_zeichnen(s.einstellungen(), cn, s.vergleich() ? &*s.vergleich() : nullptr, &achsen,
                                         s.schreibweise());
            EXPECT_EQ(unterschiede(s.einstellungen(), cz, bz, cn, bn), "") << wann;
        };
        s.ziehen(x + 30, y);
        bild_pruefen("before");
        s.ziehen(x + 10, y);
        bild_pruefen("before, again");
        f.handlung(s);
        ASSERT_TRUE(s.zieht());
        bild_pruefen("right after");
        s.ziehen(x - 20, y);
        bild_pruefen("the next move");
        s.ziehen(x + 40, y);
        bild_pruefen("the move after");
    }
}

// What is kept is used only for exactly what it was computed from: one store carried through a
// series of redraws in which the other pulse, the reference, the scales, the w range or the time
// function change must give every picture as a redraw without it does.
TEST(Ziehvorrat, NurFuerGenauDieWerteDieErGiltFuer) {
    struct Schritt {
        const char* was;
        void (*aendern)(Einstellungen& e, Einstellungen& v, Zeitachsen& fest);
    };
    const Schritt schritte[] = {
        {"as it was", [](Einstellungen&, Einstellungen&, Zeitachsen&) {}},
        {"pulse 1 shifted", [](Einstellungen& e, Einstellungen&, Zeitachsen&) { e.impulse[0].dT = -0.5L; }},
        {"the same again", [](Einstellungen&, Einstellungen&, Zeitachsen&) {}},
        {"pulse 2 shifted", [](Einstellungen& e, Einstellungen&, Zeitachsen&) { e.impulse[1].dT = 1.5L; }},
        {"the reference's pulse 1 shifted", [](Einstellungen&, Einstellungen& v, Zeitachsen&) { v.impulse[0].dT = 2; }},
        {"the reference's time function", [](Einstellungen&, Einstellungen& v, Zeitachsen&) { v.zeitfunktion = Zeitfunktion::u2; }},
        {"the time scale", [](Einstellungen&, Einstellungen&, Zeitachsen& f) { f.t_max = f.t_max + 1; }},
        {"the value scale", [](Einstellungen&, Einstellungen&, Zeitachsen& f) { f.u_max = f.u_max * 2; }},
        {"the w range", [](Einstellungen& e, Einstellungen&, Zeitachsen&) { e.wmin_faktor = -2, e.wmax_faktor = 4; }},
        {"pulse 2 narrower: wo moves", [](Einstellungen& e, Einstellungen&, Zeitachsen&) { e.impulse[1].T = 2; }},
        {"u1 alone", [](Einstellungen& e, Einstellungen&, Zeitachsen&) { e.zeitfunktion = Zeitfunktion::u1; }},
        {"pulse 2 differentiated, u ges", [](Einstellungen& e, Einstellungen&, Zeitachsen&) {
             e.impulse[1].einfluss = Einfluss::abgeleitet, e.zeitfunktion = Zeitfunktion::uges; }},
        {"pulse 2 at +0", [](Einstellungen& e, Einstellungen&, Zeitachsen&) { e.impulse[1].dT = 0.0L; }},
        {"pulse 2 at -0", [](Einstellungen& e, Einstellungen&, Zeitachsen&) { e.impulse[1].dT = -0.0L; }},
        {"the reference's pulse 2 a triangle", [](Einstellungen&, Einstellungen& v, Zeitachsen&) {
             v.impulse[1].impulsform = Impulsform::dreieck; }},
    };
    Einstellungen e;
    glocken(e);
    Einstellungen v = e;
    v.impulse[1].T = 4;
    RecordingCanvas c0;
    const Bild b0 = neu_zeichnen(e, c0, &v);
    Zeitachsen fest{b0.zeit.t_min, b0.zeit.t_max, b0.zeit.u_min, b0.zeit.u_max};
    Ziehvorrat vorrat;
    Bild bz;
    for (const Schritt& s : schritte) {
        s.aendern(e, v, fest);
        RecordingCanvas cz, cn;
        neu_zeichnen(e, cz, bz, &v, &fest, {}, &vorrat);
        const Bild bn = neu_zeichnen(e, cn, &v, &fest);
        EXPECT_EQ(unterschiede(e, cz, bz, cn, bn), "") << s.was;
    }
}
