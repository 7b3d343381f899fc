/*
 * Renders parts that repeat without a seam and sums them into one levelled loop. The first three
 * functions each make a part of exactly one loop length by a different route; closeLoop joins such
 * parts.
 */
#include "Loops.h"

#include "Mixing.h"

#include <stdexcept>

namespace assetgen::sound {

Samples periodic(double loopSeconds, const std::function<double(double)>& wave)
{
    Samples out(framesFor(loopSeconds));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(wave(secondsOf(i)));
    return out;
}

Samples seamlessTake(
    double loopSeconds, double crossfadeSeconds, const std::function<Samples(std::size_t)>& render)
{
    const std::size_t loop = framesFor(loopSeconds);
    const std::size_t fade = framesFor(crossfadeSeconds);
    return crossfadeLoop(render(loop + fade), loop, fade);
}

Samples settledPeriod(double loopSeconds, const std::function<Samples(std::size_t)>& render)
{
    const std::size_t loop = framesFor(loopSeconds);
    // Both periods come from a single call, so the filter state at the end of the first carries
    // into the second. The result must hold 2 * loop frames.
    const Samples twice = render(2 * loop);
    return Samples(twice.begin() + static_cast<std::ptrdiff_t>(loop), twice.end());
}

Samples closeLoop(const std::vector<Samples>& parts)
{
    if (parts.empty()) throw std::invalid_argument("a loop needs at least one part");
    Samples loop(parts.front().size(), 0.0f);
    for (const Samples& part : parts) {
        if (part.size() != loop.size()) throw std::invalid_argument("loop parts differ in length");
        addInto(loop, part, 0);
    }
    // Rotating only after the sum keeps the parts aligned with each other.
    startAtZeroCrossing(loop);
    applyLevel(loop, levels::kLoop);
    return loop;
}

} // namespace assetgen::sound
