// Time per operation of the core's number type (the x87 unit natively, the software format as
// WebAssembly under node): dependent chains of each operation, so that the figure is the latency a
// loop of the redraw sees. Output: one line per operation, "<op> <ns per op>".
#include <chrono>
#include <cstdio>

#include "arkustangens.h"
#include "dezimal.h"
#include "extended.h"
#include "sinus_kosinus.h"
#include "zehnerlogarithmus.h"

namespace {
volatile double senke;

template <typename F>
void messen(const char* name, int n, F&& f) {
    Extended x = 1.2345678901234567;
    f(x);  // warm-up
    double best = 1e300;
    for (int r = 0; r < 5; ++r) {
        const auto a = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) x = f(x);
        const auto b = std::chrono::steady_clock::now();
        const double ns = std::chrono::duration<double, std::nano>(b - a).count() / n;
        if (ns < best) best = ns;
    }
    senke = static_cast<double>(x);
    std::printf("%-12s %8.2f ns\n", name, best);
}
}  // namespace

int main() {
    const Extended c = 1.0000000001, d = 0.9999999999, k = 3.25;
    messen("add", 2000000, [&](Extended x) { return x + c - d; });
    messen("mul", 2000000, [&](Extended x) { return x * c * d; });
    messen("div", 1000000, [&](Extended x) { return x / c / d; });
    messen("sqrt", 500000, [&](Extended x) { return ext::wurzel(x * x); });
    messen("to_int", 1000000, [&](Extended x) { return x + Extended(static_cast<long long>(x * k) & 1); });
    messen("compare", 2000000, [&](Extended x) { return x < k ? x + c : x - k; });
    messen("sin+cos", 200000, [&](Extended x) {
        Extended s, co;
        sinus_kosinus(x * 100, s, co);
        return 1 + (s * co) * 1e-3;
    });
    messen("atan2", 200000, [&](Extended x) { return 1 + arkustangens2(x, k) * 1e-3; });
    messen("log10", 200000, [&](Extended x) { return 1 + zehnerlogarithmus(x * 1e5) * 1e-3; });
    messen("text %.3e", 20000, [&](Extended x) { return x + static_cast<int>(dezimal::text_e(x, 3).size()) * 1e-9; });
    messen("parse", 20000, [&](Extended x) { return x + dezimal::lesen("2183", -3, false) * 1e-9; });
}
