/*
 * Computes easing curves from a progress value and, for some, a period or rate. The functions
 * share only constants and the period check and keep no state, so they can be called in any order.
 * The back and elastic curves leave [0, 1] on the way, so whatever consumes the result must cope
 * with that.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace kite::easing {

namespace {
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
constexpr float kDefaultElasticPeriod = 0.3f;

// The sine below divides by the period.
float usablePeriod(float period) { return period > 0.f ? period : kDefaultElasticPeriod; }
} // namespace

// Dips to about -0.1 near t = 0.42 before rising to 1.
float backIn(float t) { return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot); }

// Equals 1 - backIn(1 - t), so it overshoots to about 1.1 near t = 0.58.
float backOut(float t)
{
    const float u = t - 1.f;
    return u * u * ((kBackOvershoot + 1.f) * u + kBackOvershoot) + 1.f;
}

float backInOut(float t)
{
    const float s = kBackInOutOvershoot;
    float u = t * 2.f;
    // Both halves give 0.5 at t = 0.5, here with u = 1 and below with u = -1, so the curve has no
    // jump.
    if (u < 1.f) return (u * u * ((s + 1.f) * u - s)) / 2.f;
    u -= 2.f;
    return (u * u * ((s + 1.f) * u + s)) / 2.f + 1.f;
}

float bounceOut(float t)
{
    // 7.5625 is 2.75 squared, so this arc reaches 1 at t = 1 / 2.75. Each later arc is centred on
    // its own low point and raised so that it meets its neighbour at 1: 0.25 + 0.75, then 0.0625 +
    // 0.9375.
    if (t < 1.f / 2.75f) return 7.5625f * t * t;
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elasticIn(float t, float period)
{
    // The formula misses 0 at the start by up to 2^-10, so both ends are returned exactly.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    period = usablePeriod(period);
    // A quarter-period shift puts the sine at -1 when u = 0, which makes the curve arrive at 1.
    const float s = period / 4.f;
    const float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - s) * kTwoPi / period);
}

float elasticOut(float t, float period)
{
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    period = usablePeriod(period);
    const float s = period / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * kTwoPi / period) + 1.f;
}

float rateIn(float t, float rate) { return std::pow(t, rate); }

float rateOut(float t, float rate) { return std::pow(t, 1.f / rate); }

float rateInOut(float t, float rate)
{
    const float u = t * 2.f;
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both branches meet at 0.5.
    if (u < 1.f) return 0.5f * std::pow(u, rate);
    return 1.f - 0.5f * std::pow(2.f - u, rate);
}

} // namespace kite::easing
