#pragma once
#include <cstdint>

// The tasks' own source of chance: splitmix64 on integers only, so that a start value gives the same
// series on every machine and in WebAssembly, whatever the floating-point unit does.
class Zufall {
public:
    explicit Zufall(std::uint64_t startwert) : zustand_(startwert) {}

    std::uint64_t naechste() {
        std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1 (n > 0). The slight bias of the remainder does not matter for a handful of choices.
    int bis(int n) { return static_cast<int>(naechste() % static_cast<std::uint64_t>(n)); }
    bool wurf() { return (naechste() >> 63) != 0; }  // a coin

private:
    std::uint64_t zustand_;
};
