// Two settings drawn one after the other and interleaved give each the very picture and control texts it
// gives when drawn alone in a fresh process: a redraw depends on its settings and nothing else, no value
// of an earlier redraw lingers. This file is its own test program, so that nothing has been drawn in the
// process yet when the references are made: natively each reference is drawn in a child forked at the
// start; without processes (WebAssembly) the first picture of the program serves for the first settings.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#if !defined(__EMSCRIPTEN__)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "neu_zeichnen.h"
#include "einstellungen_ausgabe.h"
#include "recording_canvas.h"
#include "zahlformat.h"

namespace {
using Op = RecordingCanvas::Op;

// What one redraw shows: the recorded operations, and the texts beside the picture.
struct Aufnahme {
    std::vector<Op> ops;
    std::vector<Textaenderung> texte;
};

Aufnahme zeichnen(const Einstellungen& e, RecordingCanvas& c) {
    c.clear();
    neu_zeichnen(e, c);
    return {c.ops(), begleittexte(e)};
}

Aufnahme allein_zeichnen(const Einstellungen& e) {
    RecordingCanvas c;
    return zeichnen(e, c);
}

// Settings that differ from each other and from the defaults in every part: shapes, forms, polarities,
// numbers, time function, display mode, w range and colour scheme.
Einstellungen einstellungen_a() {
    Einstellungen a;
    a.impulse[0].impulsform = Impulsform::dreieck, a.impulse[0].einfluss = Einfluss::abgeleitet, a.impulse[0].polung = Polung::negativ, a.impulse[0].Uabs = 2.5L, a.impulse[0].T = 0.7L, a.impulse[0].dT = -1.25L;
    a.impulse[1].impulsform = Impulsform::cos2, a.impulse[1].einfluss = Einfluss::unveraendert, a.impulse[1].polung = Polung::positiv, a.impulse[1].Uabs = 0.4L, a.impulse[1].T = 3, a.impulse[1].dT = 1.5L;
    a.zeitfunktion = Zeitfunktion::uges, a.darstellung = Darstellung::betrag_db, a.wmin_faktor = -5, a.wmax_faktor = 7;
    a.farbig = false, a.weiss_hintergrund = true;
    return a;
}

Einstellungen einstellungen_b() {
    Einstellungen b;
    b.impulse[0].impulsform = Impulsform::cos2, b.impulse[0].einfluss = Einfluss::unveraendert, b.impulse[0].polung = Polung::negativ, b.impulse[0].Uabs = 7, b.impulse[0].T = 2, b.impulse[0].dT = 0.5L;
    b.impulse[1].impulsform = Impulsform::dreieck, b.impulse[1].einfluss = Einfluss::abgeleitet, b.impulse[1].polung = Polung::negativ, b.impulse[1].Uabs = 3, b.impulse[1].T = 0.25L, b.impulse[1].dT = -2;
    b.zeitfunktion = Zeitfunktion::u2, b.darstellung = Darstellung::real_imag, b.wmin_faktor = -1, b.wmax_faktor = 4;
    b.farbig = true, b.weiss_hintergrund = false;
    return b;
}

// A picture as text, one operation a line with every field, the texts length-prefixed: the form in
// which a child process hands its reference to the test.
std::string als_text(const Aufnahme& a) {
    std::ostringstream os;
    auto farbe = [&](Farbe f) { os << ' ' << int(f.r) << ' ' << int(f.g) << ' ' << int(f.b); };
    os << a.ops.size() << ' ' << a.texte.size() << '\n';
    for (const Op& op : a.ops) {
        os << static_cast<int>(op.kind) << ' ' << op.x1 << ' ' << op.y1 << ' ' << op.x2 << ' ' << op.y2 << ' '
           << op.pen_width << ' ' << op.brush_solid;
        farbe(op.pen_color);
        farbe(op.brush_color);
        farbe(op.font_color);
        os << ' ' << op.text.size() << ':' << op.text << '\n';
    }
    for (const Textaenderung& t : a.texte)
        os << t.control.size() << ':' << t.control << ' ' << t.text.size() << ':' << t.text << '\n';
    return os.str();
}

std::string text_lesen(std::istream& is) {
    std::size_t laenge = 0;
    char doppelpunkt = 0;
    is >> laenge >> doppelpunkt;
    std::string s(laenge, '\0');
    is.read(s.data(), static_cast<std::streamsize>(laenge));
    return s;
}

Aufnahme aus_text(const std::string& text) {
    std::istringstream is(text);
    Aufnahme a;
    std::size_t ops = 0, texte = 0;
    is >> ops >> texte;
    auto farbe = [&] {
        int r = 0, g = 0, b = 0;
        is >> r >> g >> b;
        return Farbe{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
    };
    for (std::size_t i = 0; i < ops && is; ++i) {
        Op op{};
        int art = 0;
        is >> art >> op.x1 >> op.y1 >> op.x2 >> op.y2 >> op.pen_width >> op.brush_solid;
        op.kind = static_cast<RecordingCanvas::Kind>(art);
        op.pen_color = farbe();
        op.brush_color = farbe();
        op.font_color = farbe();
        op.text = text_lesen(is);
        a.ops.push_back(std::move(op));
    }
    for (std::size_t i = 0; i < texte && is; ++i) {
        Textaenderung t;
        t.control = text_lesen(is);
        t.text = text_lesen(is);
        a.texte.push_back(std::move(t));
    }
    return a;
}

#if !defined(__EMSCRIPTEN__)
// The picture of e drawn in a child process forked now, before anything else is drawn.
Aufnahme im_eigenen_prozess(const Einstellungen& e) {
    int rohr[2];
    if (pipe(rohr) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        const std::string text = als_text(allein_zeichnen(e));
        std::size_t geschrieben = 0;
        while (geschrieben < text.size()) {
            const ssize_t n = write(rohr[1], text.data() + geschrieben, text.size() - geschrieben);
            if (n <= 0) _exit(1);
            geschrieben += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(rohr[1]);
    std::string text;
    char puffer[65536];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) text.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    EXPECT_TRUE(kind > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the drawing child failed";
    return aus_text(text);
}
#endif

// What an operation paints with: its own arguments and the part of the drawing state it uses. An
// operation on a canvas that has drawn before also carries state left from that picture which it does not
// use (a line's font colour, say); on a fresh canvas every field must match.
bool gleiche_wirkung(const Op& a, const Op& b, bool alle_felder) {
    using Kind = RecordingCanvas::Kind;
    if (a.kind != b.kind || a.x1 != b.x1 || a.y1 != b.y1 || a.x2 != b.x2 || a.y2 != b.y2 || a.text != b.text)
        return false;
    const bool stift = a.pen_color == b.pen_color && a.pen_width == b.pen_width;
    const bool pinsel = a.brush_solid == b.brush_solid && (!a.brush_solid || a.brush_color == b.brush_color);
    if (alle_felder) return stift && pinsel && a.brush_color == b.brush_color && a.font_color == b.font_color;
    switch (a.kind) {
    case Kind::pen_color: return a.pen_color == b.pen_color;
    case Kind::pen_width: return a.pen_width == b.pen_width;
    case Kind::brush_solid: return a.brush_color == b.brush_color;
    case Kind::font_color:
    case Kind::text: return a.font_color == b.font_color;
    case Kind::rectangle: return stift && pinsel;
    case Kind::line_to: return stift;
    case Kind::brush_clear:
    case Kind::move_to:
    case Kind::repaint: return true;
    }
    return false;
}

// Operation by operation and text by text; reports the first difference only (a lingering value shifts
// thousands of operations).
testing::AssertionResult gleich(const Aufnahme& ist, const Aufnahme& soll, bool alle_felder = true) {
    if (ist.ops.size() != soll.ops.size())
        return testing::AssertionFailure() << ist.ops.size() << " operations instead of " << soll.ops.size();
    for (std::size_t i = 0; i < ist.ops.size(); ++i) {
        const Op& a = ist.ops[i];
        const Op& b = soll.ops[i];
        if (!gleiche_wirkung(a, b, alle_felder))
            return testing::AssertionFailure() << "operation " << i << " differs: drawn kind "
                                               << static_cast<int>(a.kind) << " (" << a.x1 << "," << a.y1 << ")-("
                                               << a.x2 << "," << a.y2 << ") «" << a.text << "», expected kind "
                                               << static_cast<int>(b.kind) << " (" << b.x1 << "," << b.y1 << ")-("
                                               << b.x2 << "," << b.y2 << ") «" << b.text << "»";
    }
    if (ist.texte.size() != soll.texte.size())
        return testing::AssertionFailure() << ist.texte.size() << " control texts instead of " << soll.texte.size();
    for (std::size_t i = 0; i < ist.texte.size(); ++i)
        if (ist.texte[i].control != soll.texte[i].control || ist.texte[i].text != soll.texte[i].text)
            return testing::AssertionFailure() << "control text " << i << ": " << ist.texte[i].control << " «"
                                               << ist.texte[i].text << "», expected " << soll.texte[i].control
                                               << " «" << soll.texte[i].text << "»";
    return testing::AssertionSuccess();
}

TEST(Unabhaengigkeit, EachSettingsDrawTheirOwnPictureWhateverWasDrawnBefore) {
    const Einstellungen A = einstellungen_a(), B = einstellungen_b();
    const Einstellungen vorgabe;
    for (const Einstellungen* x : {&A, &B}) {
        const Einstellungen& z = *x;
        const Einstellungen& y = x == &A ? B : A;
        SCOPED_TRACE(x == &A ? "A" : "B");
        // Every part differs from the other settings and from the defaults.
        for (const Einstellungen* w : {&y, &vorgabe}) {
            for (std::size_t k = 0; k < 2; ++k) {
                const Impuls &p = z.impulse[k], &q = w->impulse[k];
                EXPECT_NE(p.impulsform, q.impulsform);
                EXPECT_TRUE(p.einfluss != q.einfluss || p.polung != q.polung);
                for (auto feld : {&Impuls::Uabs, &Impuls::T, &Impuls::dT}) EXPECT_NE(p.*feld, q.*feld);
            }
            EXPECT_NE(z.zeitfunktion, w->zeitfunktion);
            EXPECT_NE(z.darstellung, w->darstellung);
            EXPECT_NE(z.wmin_faktor, w->wmin_faktor);
            EXPECT_NE(z.wmax_faktor, w->wmax_faktor);
            EXPECT_NE(std::pair(z.farbig, z.weiss_hintergrund), std::pair(w->farbig, w->weiss_hintergrund));
        }
    }

    // The references, each from a process in which nothing else has been drawn.
#if !defined(__EMSCRIPTEN__)
    const Aufnahme soll_a = im_eigenen_prozess(A), soll_b = im_eigenen_prozess(B);
    // The text form itself loses nothing.
    ASSERT_TRUE(gleich(aus_text(als_text(soll_a)), soll_a));
#else
    const Aufnahme soll_a = allein_zeichnen(A), soll_b = allein_zeichnen(B);
#endif
    ASSERT_GT(soll_a.ops.size(), 10000u);
    ASSERT_EQ(soll_a.texte.size(), 3u);
    ASSERT_FALSE(gleich(soll_a, soll_b)) << "the two pictures must differ for the check to mean anything";

    // Interleaved and one after the other, each on a canvas of its own and all on one canvas that keeps
    // its pen, brush and font from the picture before, as a face's canvas does (there what each operation
    // paints with must match).
    RecordingCanvas gemeinsam;
    const char* const folgen[] = {"ABABAB", "AABBAB", "BBAABA"};
    for (const char* folge : folgen) {
        for (const char* p = folge; *p; ++p) {
            const Einstellungen& e = *p == 'A' ? A : B;
            const Aufnahme& soll = *p == 'A' ? soll_a : soll_b;
            SCOPED_TRACE(testing::Message() << "order " << folge << ", drawing " << (p - folge + 1) << " (" << *p
                                            << ")");
            EXPECT_TRUE(gleich(allein_zeichnen(e), soll)) << "on a fresh canvas";
            EXPECT_TRUE(gleich(zeichnen(e, gemeinsam), soll, false)) << "on the shared canvas";
        }
    }
}
}  // namespace
