// Time of one redraw, whole and split into computing and drawing, for the start-up state and for
// the heaviest settings the controls can reach; and the frames per second of dragging a pulse there. Run: build/spektron_bench (mean, median and spread of
// 15 repetitions each).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string>
#include <utility>

#include "bench_zustaende.h"
#include "image_canvas.h"
#include "beispiel.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "steuerung.h"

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
    LeereCanvas canvas;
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

// Dragging pulse 1 sideways in the heaviest state: one step of the drag and the redraw it asks for,
// with the pixels, as the window does per displayed frame. items_per_second is the drag's frames per
// second.
void BM_Ziehen(benchmark::State& st) {
    Steuerung s;
    const Antwort geoeffnet = s.beispiel_oeffnen("bench", beispiel_schreiben(einstellungen_fuer(worst)));
    if (!geoeffnet.boxen.empty()) {
        st.SkipWithError(geoeffnet.boxen.front().text.c_str());
        return;
    }
    ImageCanvas canvas(1024, 740);
    s.zeichnen(canvas);
    // The first point of pulse 1's body on a row above the zero line (pulse 2 is negative).
    constexpr int Y = 100;
    int x0 = -1;
    for (int x = 400; x <= 900 && x0 < 0; ++x)
        if (s.griff(x, Y).art == Griffart::koerper && s.griff(x, Y).impuls == 0) x0 = x;
    if (x0 < 0) {
        st.SkipWithError("no body of pulse 1 to grip");
        return;
    }
    s.ziehen_beginnen(x0, Y);
    int schritt = 0;
    for (auto _ : st) {
        const Antwort a = s.ziehen(x0 + (++schritt % 2 ? 20 : -20), Y);
        for (int i = 0; i < a.redraws; ++i) s.zeichnen(canvas);
        canvas.finish();
    }
    st.SetItemsProcessed(st.iterations());
    s.ziehen_abbrechen();
}

void registrieren() {
    benchmark::RegisterBenchmark("BM_Ziehen/worst", BM_Ziehen)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true);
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
