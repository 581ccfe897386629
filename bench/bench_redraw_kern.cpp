// Time of one redraw without pixels, for the start-up and the heaviest state: only the arithmetic
// and the texts ("rechnen", on a canvas that drops everything) and the same with every operation
// recorded ("aufzeichnen", what a face replays); with --ziehen also one frame of dragging pulse 1
// sideways in the heaviest state ("ziehen": the move and its redraw, as the page does per frame). No Qt and
// no benchmark library, so that the same program runs natively and as WebAssembly under node
// (bench/redraw-bench.sh runs both).
// Output: one line per case, "<fall> <art> median=<ms> min=<ms> max=<ms> runs=<n>", or JSON with --json.
// With --stufen, where the time goes: the median of each part of the redraw (bench_stufen.h) for the
// default state, the heaviest and a drag frame there; a build with SPEKTRON_ZAEHLEN also counts the
// operations of the number format per part (bench/redraw-zaehlen.sh).
#include <algorithm>
#include <optional>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "beispiel.h"
#include "bench_stufen.h"
#include "bench_zustaende.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "steuerung.h"

namespace {

struct Ergebnis {
    double median, min, max;
    int laeufe;
};

template <typename Lauf>
Ergebnis messen(int laeufe, Lauf&& lauf) {
    lauf();  // warm-up: first-touch of memory, the engine's tiering
    std::vector<double> ms;
    for (int i = 0; i < laeufe; ++i) {
        const auto a = std::chrono::steady_clock::now();
        lauf();
        const auto b = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(b - a).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front(), ms.back(), laeufe};
}

// A drag of pulse 1's body in the heaviest state, its pointer to and fro by 20 pixels: each call is
// one move and the redraw it asks for.
struct Ziehlauf {
    Steuerung s;
    LeereCanvas c;
    int x0 = -1, schritt = 0;
    Ziehlauf() {
        s.beispiel_oeffnen("bench", beispiel_schreiben(einstellungen_fuer(worst)));
        s.zeichnen(c);
        for (int x = 400; x <= 900 && x0 < 0; ++x)
            if (s.griff(x, 100).art == Griffart::koerper && s.griff(x, 100).impuls == 0) x0 = x;
        if (x0 < 0 || !s.ziehen_beginnen(x0, 100).zieht) {
            std::fprintf(stderr, "no body of pulse 1 to grip\n");
            std::exit(1);
        }
    }
    void operator()() {
        const Antwort a = s.ziehen(x0 + (++schritt % 2 ? 20 : -20), 100);
        for (int i = 0; i < a.redraws; ++i) s.zeichnen(c);
    }
};

// The parts of the default redraw, the heaviest and a drag frame there (pulse 1 shifted to and fro
// in the scales of the press).
void stufen_zeigen(int laeufe) {
    // The drag frame twice: with the drag's kept samples, and with nothing kept (as every frame was
    // computed before the drag kept any).
    const char* const faelle[] = {"default", "heaviest", "drag frame", "drag frame, all anew"};
    std::printf("where the time goes (median ms%s):\n",
#ifdef SPEKTRON_ZAEHLEN
                "; operations of the format: add/sub, mul, div, sqrt, compare"
#else
                ""
#endif
    );
    for (int fall = 0; fall < 4; ++fall) {
        Einstellungen e = einstellungen_fuer(fall == 0 ? start_up : worst);
        Bild bild;
        std::optional<Zeitachsen> fest;
        std::optional<Ziehvorrat> vorrat;
        if (fall >= 2) {
            LeereCanvas c;
            neu_zeichnen(e, c, bild);
            fest = Zeitachsen{bild.zeit.t_min, bild.zeit.t_max, bild.zeit.u_min, bild.zeit.u_max};
            if (fall == 2) vorrat.emplace();
        }
        const Extended dT = e.impulse[0].dT;
        int schritt = 0;
        for (int st = 0; st < STUFEN; ++st) {
            const auto lauf = [&] {
                if (fall >= 2) e.impulse[0].dT = ++schritt % 2 ? dT + 0.12 : dT;
                stufe_laufen(static_cast<Stufe>(st), e, fest ? &*fest : nullptr, vorrat ? &*vorrat : nullptr, bild);
            };
            const Ergebnis r = messen(laeufe, lauf);
            std::printf("  %-20s %-15s %8.2f ms", faelle[fall], STUFENNAMEN[st], r.median);
#ifdef SPEKTRON_ZAEHLEN
            const x87::Zaehlung a = x87::zaehlung;
            lauf();
            const x87::Zaehlung b = x87::zaehlung;
            std::printf("  %9llu %9llu %7llu %6llu %9llu", static_cast<unsigned long long>(b.add - a.add),
                        static_cast<unsigned long long>(b.mul - a.mul), static_cast<unsigned long long>(b.div - a.div),
                        static_cast<unsigned long long>(b.wurzel - a.wurzel),
                        static_cast<unsigned long long>(b.vergleich - a.vergleich));
#endif
            std::printf("\n");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int laeufe = 30;
    bool json = false, stufen = false, ziehen = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--json") == 0) json = true;
        else if (std::strcmp(argv[i], "--stufen") == 0) stufen = true;
        else if (std::strcmp(argv[i], "--ziehen") == 0) ziehen = true;
        else laeufe = std::max(1, std::atoi(argv[i]));
    }
    if (stufen) {
        stufen_zeigen(laeufe);
        return 0;
    }
    const char* const namen[] = {"default", "heaviest"};
    bool erstes = true;
    if (json) std::printf("[");
    for (const int fall : {start_up, worst}) {
        const Einstellungen e = einstellungen_fuer(fall);
        LeereCanvas leer;
        Bild bild;  // redrawn into again and again, as a face does
        const Ergebnis rechnen = messen(laeufe, [&] { neu_zeichnen(e, leer, bild); });
        RecordingCanvas recorder;
        const Ergebnis aufzeichnen = messen(laeufe, [&] {
            recorder.clear();
            neu_zeichnen(e, recorder, bild);
        });
        for (const auto& [art, e] : {std::pair{"rechnen", rechnen}, std::pair{"aufzeichnen", aufzeichnen}}) {
            if (json)
                std::printf("%s{\"fall\":\"%s\",\"art\":\"%s\",\"median_ms\":%.3f,\"min_ms\":%.3f,\"max_ms\":%.3f,"
                            "\"runs\":%d}",
                            erstes ? "" : ",", namen[fall], art, e.median, e.min, e.max, e.laeufe);
            else
                std::printf("%-8s %-11s median=%.2f ms  min=%.2f  max=%.2f  runs=%d\n", namen[fall], art, e.median,
                            e.min, e.max, e.laeufe);
            erstes = false;
        }
    }
    if (!ziehen) {
        if (json) std::printf("]\n");
        return 0;
    }
    Ziehlauf ziehlauf;
    const Ergebnis z = messen(laeufe, ziehlauf);
    if (json)
        std::printf(",{\"fall\":\"heaviest\",\"art\":\"ziehen\",\"median_ms\":%.3f,\"min_ms\":%.3f,\"max_ms\":%.3f,"
                    "\"runs\":%d}",
                    z.median, z.min, z.max, z.laeufe);
    else
        std::printf("%-8s %-11s median=%.2f ms  min=%.2f  max=%.2f  runs=%d\n", "heaviest", "ziehen", z.median, z.min,
                    z.max, z.laeufe);
    if (json) std::printf("]\n");
    return 0;
}
