// Time of one redraw, whole and split into computing and drawing, for the start-up state and for
// the heaviest settings the controls can reach. Run: build/spektron_bench (mean, median and spread of
// 15 repetitions each).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string>
#include <utility>

#include "bench_zustaende.h"
#include "image_canvas.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"

namespace {

void BM_Redraw(benchmark::State& st, int fall) {
    const Einstellungen e = einstellungen_fuer(fall);
    ImageCanvas canvas(1024, 740);
    Bild bild;  // redrawn into again and again, as a face does
    for (auto _ : st) {
        neu_zeichnen(e, canvas, bild);
        benchmark::DoNotOptimize(bild);
        canvas.finish();
    }
}

// The arithmetic and text building of a redraw without any pixels.
void BM_Compute(benchmark::State& st, int fall) {
    const Einstellungen e = einstellungen_fuer(fall);
    NullCanvas canvas;
    Bild bild;
    for (auto _ : st) {
        neu_zeichnen(e, canvas, bild);
        benchmark::DoNotOptimize(bild);
    }
}

// The pixels of a redraw without the arithmetic: the recorded operations replayed on the image.
void BM_Draw(benchmark::State& st, int fall) {
    RecordingCanvas recorder;
    neu_zeichnen(einstellungen_fuer(fall), recorder);
    ImageCanvas canvas(1024, 740);
    for (auto _ : st) {
        RecordingCanvas::replay(recorder.ops(), canvas);
        canvas.finish();
    }
}

void registrieren() {
    const std::pair<const char*, int> faelle[] = {{"default", start_up}, {"worst", worst}};
    const std::pair<const char*, void (*)(benchmark::State&, int)> arten[] = {
        {"BM_Redraw", BM_Redraw}, {"BM_Compute", BM_Compute}, {"BM_Draw", BM_Draw}};
    for (const auto& [art, f] : arten)
        for (const auto& [name, fall] : faelle)
            benchmark::RegisterBenchmark((std::string(art) + "/" + name).c_str(), f, fall)
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(15)
                ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);  // fonts for the image canvas
    benchmark::Initialize(&argc, argv);
    registrieren();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
