// Time of one redraw without pixels, for the start-up and the heaviest state: only the arithmetic
// and the texts ("rechnen", on a canvas that drops everything) and the same with every operation
// recorded ("aufzeichnen", what a face replays). No Qt and no benchmark library, so that the same
// program runs natively and as WebAssembly under node (bench/redraw-bench.sh runs both).
// Output: one line per case, "<fall> <art> median=<ms> min=<ms> max=<ms> runs=<n>", or JSON with --json.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bench_zustaende.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"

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

}  // namespace

int main(int argc, char** argv) {
    int laeufe = 30;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--json") == 0) json = true;
        else laeufe = std::max(1, std::atoi(argv[i]));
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
    if (json) std::printf("]\n");
    return 0;
}
