#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "diagramm_test_hilfe.h"

namespace {
using Op = RecordingCanvas::Op;
using Kind = RecordingCanvas::Kind;

std::string farbname(Farbe f) {
    if (f == TEXT) return "text";
    if (f == RAHMEN) return "rahmen";
    if (f == KURVE_U1) return "u1";
    if (f == KURVE_U2) return "u2";
    if (f == KURVE_UGES) return "uges";
    return "fremd";
}

std::string linie(int x1, int y1, int x2, int y2, const char* farbe) {
    std::ostringstream os;
    os << "L " << x1 << ',' << y1 << " -> " << x2 << ',' << y2 << ' ' << farbe;
    return os.str();
}

std::string text(int x, int y, const std::string& t) {
    std::ostringstream os;
    os << "T " << x << ',' << y << " «" << t << "»";
    return os.str();
}

std::string kurve(const char* farbe) { return std::string("K ") + farbe; }

constexpr int Y_OBEN = 335, UNTEN = 645;
const int WINKEL_ZEILEN[] = {310, 271, 232, 194, 155, 116, 78, 39, 0};  // -180 .. 180 degrees, below y_oben
const int DB_ZEILEN[] = {258, 207, 155, 103, 52, 0};                     // -50 .. 0 dB

// The angle grid and zero line of the right diagram as the picture shows them.
void winkelachse_erwarten(std::vector<std::string>& soll) {
    for (int i = -4; i <= 4; ++i) {
        const int y = Y_OBEN + WINKEL_ZEILEN[i + 4];
        soll.push_back(linie(697, y, 1000, y, "rahmen"));
        soll.push_back(text(665, y - 7, std::to_string(45 * i) + " \u00B0"));
    }
    soll.push_back(linie(692, 490, 1010, 490, "text"));
}

class DarstellungTest : public DiagrammTest {
protected:
    void zeichnen() {
        c.set_font_color(TEXT);  // as the redraw cycle leaves canvas and pen
        c.set_brush_clear();
        c.set_pen_color(TEXT);
        c.clear();
        spektrum_zeichnen(c, e, d);
    }

    // What follows the two frequency axes, one entry per text and per line; a run of curve segments
    // (pen width 3) is one entry. Checks on the way that the canvas state is what each entry needs.
    std::vector<std::string> nach_frequenzachsen() const {
        const std::vector<Op>& ops = c.ops();
        std::size_t i = 0;
        int rechtecke = 0;
        for (; i < ops.size(); ++i) {
            if (ops[i].kind == Kind::rectangle) ++rechtecke;
            // the w = 0 line of the right diagram ends its axis
            if (rechtecke == 2 && ops[i].kind == Kind::line_to && ops[i].x1 == 850 && ops[i].y1 == 330 &&
                ops[i].y2 == 650)
                break;
        }
        std::vector<std::string> out;
        for (++i; i < ops.size(); ++i) {
            const Op& op = ops[i];
            if (op.kind == Kind::text) {
                EXPECT_EQ(op.font_color, TEXT) << op.text;
                out.push_back(text(op.x1, op.y1, op.text));
            } else if (op.kind == Kind::line_to && op.pen_width == 3) {
                const std::string k = kurve(farbname(op.pen_color).c_str());
                if (out.empty() || out.back() != k) out.push_back(k);
            } else if (op.kind == Kind::line_to) {
                EXPECT_EQ(op.pen_width, 1);
                out.push_back(linie(op.x1, op.y1, op.x2, op.y2, farbname(op.pen_color).c_str()));
            } else if (op.kind == Kind::rectangle || op.kind == Kind::brush_solid || op.kind == Kind::repaint) {
                ADD_FAILURE() << "unexpected operation after the frequency axes";
            }
        }
        return out;
    }

    // End points of the curve segments drawn in one diagram, left to right.
    std::vector<std::pair<int, int>> kurvenpunkte(int X) const {
        std::vector<std::pair<int, int>> p;
        for (const Op& op : c.lines())
            if (op.pen_width == 3 && op.x2 >= X && op.x2 <= X + 300) p.emplace_back(op.x2, op.y2);
        return p;
    }

    void expect_kurve(int X, int n, int y) const {
        const std::vector<std::pair<int, int>> p = kurvenpunkte(X);
        ASSERT_EQ(p.size(), 601u);  // samples -300 .. 300
        const std::pair<int, int>& q = p[n + 300];
        EXPECT_EQ(q.first, X + (n + 300) / 2) << "n = " << n;
        EXPECT_EQ(q.second, y) << "n = " << n;
    }

    RecordingCanvas c;
};

void vergleichen(const std::vector<std::string>& ist, const std::vector<std::string>& soll) {
    for (std::size_t i = 0; i < std::max(ist.size(), soll.size()); ++i) {
        const std::string a = i < ist.size() ? ist[i] : "(nothing)";
        const std::string b = i < soll.size() ? soll[i] : "(nothing)";
        if (a != b) {
            ADD_FAILURE() << "entry " << i << ": drawn " << a << ", expected " << b;
            return;
        }
    }
}

TEST_F(DarstellungTest, MagnitudeLinearAndAngle) {
    zeichnen();
    EXPECT_EQ(wo_text(d.wo), "1. Nullstelle im Spektrum bei   wo = 6.283E+000");
    // The unit rectangle: every magnitude sample is at least 1e-10, so the scale starts at the smallest.
    ASSERT_GT(d.spektrum.betrag_min, 1e-10L);
    ASSERT_LT(d.spektrum.betrag_min, 1e-3L);
    std::vector<std::string> soll = {
        text(320, 316, "Betrag der gew\u00E4hlten Spektraldichtefunktion"),
        text(710, 316, "Winkel der gew\u00E4hlten Spektraldichtefunktion"),
        kurve("u1"),
        linie(305, Y_OBEN, 315, Y_OBEN, "text"),
        text(245, 328, "1.000E+000"),
        linie(305, UNTEN, 315, UNTEN, "text"),
        text(245, 638, format_exp4(d.spektrum.betrag_min)),
        linie(305, UNTEN, 620, UNTEN, "text"),  // the zero lies a fraction of a pixel below the lower end
        kurve("u1"),
    };
    winkelachse_erwarten(soll);
    vergleichen(nach_frequenzachsen(), soll);
    expect_kurve(310, 0, Y_OBEN);    // the maximum 1 at w = 0 touches the top edge
    expect_kurve(700, 0, 490);       // angle 0 at mid-height
    EXPECT_EQ(c.ops().back().pen_width, 1);
}

TEST_F(DarstellungTest, MagnitudeInDecibelsAndAngle) {
    e.darstellung = Darstellung::betrag_db;
    zeichnen();
    std::vector<std::string> soll = {
        text(260, 316, "Auf des Maximum bezogener Betrag der gew\u00E4hlten Spektraldichte-Funktion"),
        text(710, 316, "Winkel der gew\u00E4hlten Spektraldichte-Funktion"),
        kurve("u1"),
    };
    const char* const db_texte[] = {"-50.0 dB", "-40.0 dB", "-30.0 dB", "-20.0 dB", "-10.0 dB", "  0.0 dB"};
    for (int i = 0; i < 6; ++i) {
        const int y = Y_OBEN + DB_ZEILEN[i];
        soll.push_back(linie(307, y, 610, y, "rahmen"));
        soll.push_back(text(260, y - 7, db_texte[i]));
    }
    const std::vector<std::string> rest = {
        text(495, Y_OBEN, "Maximum = 1.000E+000"),
        linie(302, UNTEN, 620, UNTEN, "text"),
        linie(305, Y_OBEN, 315, Y_OBEN, "text"),
        text(260, 328, "  0.0 dB"),
        linie(305, UNTEN, 315, UNTEN, "text"),
        text(260, 638, "-60.0 dB"),
        kurve("u1"),
    };
    soll.insert(soll.end(), rest.begin(), rest.end());
    winkelachse_erwarten(soll);
    vergleichen(nach_frequenzachsen(), soll);
    expect_kurve(310, 0, Y_OBEN);  // 0 dB
    expect_kurve(310, 100, UNTEN);  // about -80 dB near the first zero: on the floor
    EXPECT_EQ(c.ops().back().pen_width, 1);
}

TEST_F(DarstellungTest, RealAndImaginaryPart) {
    e.darstellung = Darstellung::real_imag;
    zeichnen();
    // The unit rectangle's spectrum is real: from its first side lobe up to 1.
    ASSERT_LT(d.spektrum.real_min, -0.2L);
    const int y_null_links = spektrum_y(d, 0, d.spektrum.real_min, d.spektrum.real_max);
    ASSERT_LT(y_null_links, UNTEN);
    ASSERT_GT(y_null_links, Y_OBEN);
    std::vector<std::string> soll = {
        text(320, 316, "Realteil der gew\u00E4hlten Spektraldichte-Funktion"),
        text(710, 316, "Imagin\u00E4rteil der gew\u00E4hlten Spektraldichte-Funktion"),
        kurve("u1"),
        linie(305, Y_OBEN, 315, Y_OBEN, "text"),
        text(245, 328, "1.000E+000"),
        linie(305, UNTEN, 315, UNTEN, "text"),
        text(245, 638, format_exp4(d.spektrum.real_min)),
        linie(305, y_null_links, 620, y_null_links, "text"),
        kurve("u1"),
        linie(695, Y_OBEN, 705, Y_OBEN, "text"),
        text(635, 328, "1.000E-010"),
        linie(695, UNTEN, 705, UNTEN, "text"),
        text(635, 638, "-1.000E-010"),
        linie(695, 490, 1010, 490, "text"),
        text(635, 483, "0.000E+000"),  // only the imaginary diagram names its zero line
    };
    vergleichen(nach_frequenzachsen(), soll);
    expect_kurve(310, 0, Y_OBEN);
    expect_kurve(700, 0, 490);
    EXPECT_EQ(c.ops().back().pen_width, 1);
}

// A zero spectrum (the examined pulse has peak value 0) lies on the bottom edge as a linear magnitude,
// on the top edge in dB, and at mid-height as angle, real and imaginary part.
TEST_F(DarstellungTest, ZeroSpectrumInEveryMode) {
    e.impulse[0].Uabs = 0;
    struct Fall {
        int darstellung, y_links, y_rechts;
    };
    for (const Fall f : {Fall{0, UNTEN, 490}, Fall{1, Y_OBEN, 490}, Fall{2, 490, 490}}) {
        SCOPED_TRACE(testing::Message() << "mode " << f.darstellung);
        e.darstellung = static_cast<Darstellung>(f.darstellung);
        zeichnen();
        for (const auto& [X, y] : {std::pair{310, f.y_links}, std::pair{700, f.y_rechts}}) {
            const std::vector<std::pair<int, int>> p = kurvenpunkte(X);
            ASSERT_EQ(p.size(), 601u);
            for (const auto& q : p)
                if (q.second != y) {
                    ADD_FAILURE() << "diagram at " << X << ": point (" << q.first << ", " << q.second << ")";
                    break;
                }
        }
    }
    e.darstellung = Darstellung::betrag_linear;
    zeichnen();
    EXPECT_GE(c.find_text("0.000E+000"), 0) << "the magnitude scale starts at 0";
}

// Switching the examined time function changes only the curve colour.
TEST_F(DarstellungTest, CurveColourFollowsTheExaminedFunction) {
    const Farbe kurvenfarben[] = {KURVE_U1, KURVE_U2, KURVE_UGES};
    for (int darstellung = 0; darstellung <= 2; ++darstellung)
        for (int zf = 0; zf <= 2; ++zf) {
            SCOPED_TRACE(testing::Message() << "mode " << darstellung << ", function " << zf);
            e.darstellung = static_cast<Darstellung>(darstellung);
            e.zeitfunktion = static_cast<Zeitfunktion>(zf);
            zeichnen();
            int kurvenstriche = 0;
            for (const Op& op : c.lines()) {
                if (op.pen_width == 3) {
                    ++kurvenstriche;
                    EXPECT_EQ(op.pen_color, kurvenfarben[zf]);
                } else {
                    EXPECT_TRUE(op.pen_color == TEXT || op.pen_color == RAHMEN) << farbname(op.pen_color);
                }
            }
            EXPECT_EQ(kurvenstriche, 2 * 601);
            for (const Op& op : c.texts()) EXPECT_EQ(op.font_color, TEXT) << op.text;
        }
}

// An angle that jumps from +180 to -180 degrees between two samples is joined across the diagram,
// and the curve leaves the pen at width 1 for whatever is drawn next.
TEST_F(DarstellungTest, AngleJumpIsAVerticalLine) {
    for (int n = -300; n <= 300; ++n) d.spektrum.winkel[n] = n < 40 ? 180 : -180;
    c.clear();
    kurve_zeichnen(c, e, d, d.spektrum.winkel, -180, 180, 700);
    const std::vector<Op> zuege = c.of_kind(Kind::move_to);
    ASSERT_EQ(zuege.size(), 1u);
    EXPECT_EQ(zuege[0].x1, 700);
    EXPECT_EQ(zuege[0].y1, Y_OBEN);
    const std::vector<Op> striche = c.lines();
    ASSERT_EQ(striche.size(), 601u);
    for (const Op& op : striche) {
        EXPECT_EQ(op.pen_width, 3);
        EXPECT_EQ(op.pen_color, KURVE_U1);
    }
    EXPECT_GE(c.find_line(870, Y_OBEN, 870, UNTEN), 0);  // samples 39 and 40 share a pixel column
    EXPECT_EQ(c.ops().back().kind, Kind::pen_width);
    EXPECT_EQ(c.ops().back().pen_width, 1);
}
}  // namespace
