/*
 * Animates a node's opacity and colour by blending 8-bit channels with the progress passed to
 * update. FadeTo and TintTo read their start value from the node in startWithTarget, which must
 * therefore run before update, while FadeIn and FadeOut use fixed ends. Clones carry the duration
 * and end value but not the captured start.
 */
#include "engine/actions/FadeActions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace kite {

namespace {
// Works in float so that a falling channel does not wrap, and rounds to nearest: 255 to 0 at t =
// 0.5 gives 128. The clamp matters when t leaves [0, 1]: 0 to 255 at t = 1.1 gives 281, which is
// held at 255.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t)
{
    const float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
} // namespace

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    return makeAutoreleased<FadeTo>(duration, opacity);
}

// Reads the opacity at start, not at creation, so changes made by earlier actions count. The
// target must not be null.
void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (m_target) m_target->setOpacity(mix(m_start, m_end, t));
}

FadeTo* FadeTo::clone() const { return create(m_duration, m_end); }

FadeIn* FadeIn::create(float duration) { return makeAutoreleased<FadeIn>(duration); }

void FadeIn::update(float t)
{
    if (m_target) m_target->setOpacity(mix(0, 255, t));
}

FadeIn* FadeIn::clone() const { return create(m_duration); }

FadeOut* FadeOut::create(float duration) { return makeAutoreleased<FadeOut>(duration); }

void FadeOut::update(float t)
{
    if (m_target) m_target->setOpacity(mix(255, 0, t));
}

FadeOut* FadeOut::clone() const { return create(m_duration); }

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return makeAutoreleased<TintTo>(duration, Color3B { r, g, b });
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t)
{
    if (m_target)
        m_target->setColor(
            { mix(m_start.r, m_end.r, t), mix(m_start.g, m_end.g, t), mix(m_start.b, m_end.b, t) });
}

// Calls makeAutoreleased directly because the end colour is already a Color3B, whereas create
// takes three channels.
TintTo* TintTo::clone() const { return makeAutoreleased<TintTo>(m_duration, m_end); }

} // namespace kite
