#pragma once

// Opacity and tint actions.

#include "engine/actions/Action.h"
#include "engine/base/Color.h"

#include <cstdint>

namespace kite {

// From the opacity at start to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

    FadeTo(float duration, std::uint8_t opacity)
        : ActionInterval(duration)
        , m_end(opacity)
    {
    }

protected:
    std::uint8_t m_end;
    std::uint8_t m_start = 255;
};

// From fully transparent to opaque, whatever the opacity at start.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    void update(float t) override;
    FadeIn* clone() const override;

    explicit FadeIn(float duration)
        : ActionInterval(duration)
    {
    }
};

// From opaque to fully transparent, whatever the opacity at start.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    void update(float t) override;
    FadeOut* clone() const override;

    explicit FadeOut(float duration)
        : ActionInterval(duration)
    {
    }
};

// From the colour at start to (r, g, b).
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

    TintTo(float duration, Color3B color)
        : ActionInterval(duration)
        , m_end(color)
    {
    }

protected:
    Color3B m_end;
    Color3B m_start;
};

} // namespace kite
