#pragma once

// The engine's seedable random numbers (PCG32: small, fast, the same sequence on every platform).
// `Random::shared()` is the one source every random draw of a run goes through, directly or by
// seeding a private source from it (a particle system keeps its own, so that its draws do not
// depend on how often others draw). Seeding the shared source makes a run repeatable.

#include <cstdint>

namespace kite {

class Random {
public:
    static Random& shared();

    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { this->seed(seed); }

    void seed(std::uint64_t seed);

    std::uint32_t nextU32();
    // Uniform in [0, 1).
    float nextFloat();
    // Uniform in [-1, 1).
    float nextSigned() { return nextFloat() * 2.f - 1.f; }
    // Uniform over the whole numbers from `low` to `high`, both included; `low` when high < low.
    int nextInt(int low, int high);

private:
    std::uint64_t m_state = 0;
    std::uint64_t m_increment = 0;
};

} // namespace kite
