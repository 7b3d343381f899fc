#pragma once

// The first screen: the maker's splash picture with a play button drawn on it. Nothing happens
// until a touch ends on the play button, which replaces the splash by the title screen. The Back
// key only calls the Java side. No sound, no analytics, no timer but the view squash watcher.

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <vector>

namespace kite {
class Scene;
class Sprite;
class Touch;
} // namespace kite

class SplashActivity : public kite::Layer {
public:
    static kite::Scene* scene();
    static SplashActivity* create();

    bool init() override;
    void touchesBegan(const std::vector<kite::Touch*>& touches) override;
    void touchesMoved(const std::vector<kite::Touch*>& touches) override;
    void touchesEnded(const std::vector<kite::Touch*>& touches) override;
    void keyBackClicked() override;
    // The per-frame view squash watcher.
    void ScaleMyViewBottomAds(float dt);

    // Children for tests and the scene dump; owned by this layer.
    kite::Sprite* background() const { return splashBg; }
    kite::Sprite* playButton() const { return playBtn; }
    kite::Vec2 lastTouchLocation() const { return touchLocation; }

private:
    void recordTouch(const std::vector<kite::Touch*>& touches);

    kite::Size winSize;
    float xScale = 0.f;
    float yScale = 0.f;
    kite::Sprite* splashBg = nullptr;
    kite::Sprite* playBtn = nullptr;
    kite::Vec2 touchLocation;
};
