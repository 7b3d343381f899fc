#include "engine/base/Random.h"

namespace kite {

Random& Random::shared()
{
    static Random instance;
    return instance;
}

void Random::seed(std::uint64_t seed)
{
    // The reference seeding of PCG32 with a fixed stream.
    m_increment = (0xda3e39cb94b95bdbULL << 1u) | 1u;
    m_state = 0;
    nextU32();
    m_state += seed;
    nextU32();
}

std::uint32_t Random::nextU32()
{
    const std::uint64_t old = m_state;
    m_state = old * 6364136223846793005ULL + m_increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Random::nextFloat()
{
    // 24 random bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(nextU32() >> 8) * (1.f / 16777216.f);
}

int Random::nextInt(int low, int high)
{
    if (high <= low)
        return low;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    // Lemire's multiply-and-reject keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) % span;
    for (;;) {
        const std::uint64_t product = std::uint64_t{nextU32()} * span;
        if ((product & 0xffffffffULL) >= limit)
            return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(product >> 32));
    }
}

} // namespace kite
