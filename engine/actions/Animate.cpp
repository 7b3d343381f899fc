/*
 * Maps progress to a picture index and swaps the sprite's texture only when that index changes.
 * The duration comes from the Animation, and startWithTarget() must run before updates so that a
 * repeated run forgets the last index.
 */
#include "engine/actions/Animate.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace kite {

Animation* Animation::create(std::vector<std::string> files, float delayPerFrame)
{
    return makeAutoreleased<Animation>(std::move(files), delayPerFrame);
}

Animate::Animate(Animation* animation)
    : ActionInterval(animation ? animation->duration() : 0.f)
    , m_animation(animation)
{
}

Animate* Animate::create(Animation* animation) { return makeAutoreleased<Animate>(animation); }

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update of each run sets its picture.
    m_shownFrame = -1;
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (!sprite || !m_animation || m_animation->files().empty()) return;
    const int count = static_cast<int>(m_animation->files().size());
    // Frame i is shown from i * delay; the small bias keeps a frame boundary reached by summed
    // frame times on the later frame.
    const int frame
        = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(count) + 1e-4f)), 0, count - 1);
    // With 4 files, t = 0.5 gives frame 2, while t = 1 gives 4, clamped to 3.
    if (frame == m_shownFrame) return;
    m_shownFrame = frame;
    sprite->setDisplayTexture(
        TextureCache::shared().addImage(m_animation->files()[static_cast<std::size_t>(frame)]));
}

Animate* Animate::clone() const { return create(m_animation.get()); }

} // namespace kite
