#pragma once

// Frame animation: a list of pictures, each shown for the same delay, played on a sprite.

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace kite {

class Animation : public Ref {
public:
    static Animation* create(std::vector<std::string> files, float delayPerFrame);

    const std::vector<std::string>& files() const { return m_files; }
    float delayPerFrame() const { return m_delayPerFrame; }
    float duration() const { return m_delayPerFrame * static_cast<float>(m_files.size()); }

    Animation(std::vector<std::string> files, float delayPerFrame)
        : m_files(std::move(files))
        , m_delayPerFrame(delayPerFrame)
    {
    }

private:
    std::vector<std::string> m_files;
    float m_delayPerFrame;
};

// Shows each frame's picture on the target sprite (texture and size both; pictures come from the
// texture cache) at its time; the last frame stays. A target that is no sprite is left alone.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animate* clone() const override;
    Animation* getAnimation() const { return m_animation.get(); }

    explicit Animate(Animation* animation);

private:
    RefPtr<Animation> m_animation;
    int m_shownFrame = -1;
};

} // namespace kite
