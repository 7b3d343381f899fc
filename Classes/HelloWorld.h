#pragma once

// The title screen: background, the title picture in the device language, the zorbu and a play
// button, with the spoken title, the background music and a recurring attention animation on
// the buttons. The settings button folds a small panel out and in; of that panel only the sound
// switch can be reached (the more button sits far outside the window when the panel is out).
// Opening the screen clears every make-up and dress-up choice. Play leads to the activity
// selection; the Back key only calls the Java side.

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <vector>

namespace kite {
class Menu;
class Ref;
class Scene;
class Sprite;
class Touch;
} // namespace kite

class QelButton;
class QelButtonImage;
class QelImage;

class HelloWorld : public kite::Layer {
public:
    static kite::Scene* scene();
    static HelloWorld* create();

    bool init() override;

    void touchesBegan(const std::vector<kite::Touch*>& touches) override;
    void touchesMoved(const std::vector<kite::Touch*>& touches) override;
    void touchesEnded(const std::vector<kite::Touch*>& touches) override;
    void keyBackClicked() override;

    // Button actions; the tapped item is ignored.
    void play(kite::Ref* sender);
    void more(kite::Ref* sender);
    void sound(kite::Ref* sender);
    void Setting(kite::Ref* sender);

    // Scheduled members; the elapsed time is ignored.
    void ScaleMyView(float dt);
    void button_action(float dt);
    void button_effect(float dt);
    void titleSound2(float dt);
    void titleSound(float dt);
    void startButtonTuch(float dt);
    void callButtonMove(float dt);

    // Called at the start of every bob of the title picture; does nothing.
    void title();

    // Children for tests and the scene dump; owned by this layer.
    QelImage* background() const { return bg; }
    QelImage* titlePicture() const { return titleImage; }
    QelImage* character() const { return zorbu; }
    QelButtonImage* playItem() const { return playBtn; }
    QelButtonImage* moreItem() const { return moreBtn; }
    QelButtonImage* soundItem() const { return soundBtn; }
    QelButtonImage* settingItem() const { return settingBtn; }
    QelButton* playMenu() const { return playMenuNode; }
    QelButton* moreMenu() const { return moreMenuNode; }
    QelButton* soundMenu() const { return soundMenuNode; }
    QelButton* settingMenu() const { return settingMenuNode; }
    bool panelFoldedIn() const { return panelFolded == 1; }
    bool titleVoiceLocked() const { return titleVoiceLock != 0; }
    unsigned titleVoiceId() const { return titleVoice; }
    kite::Vec2 lastTouchLocation() const { return touchLocation; }
    // The recurring animation's timing, drawn once per set-up.
    float buttonActionInterval() const { return buttonInterval; }
    float buttonActionFirstDelay() const { return buttonFirstDelay; }

private:
    void addTitle();
    void addButtons();
    void recordTouch(const std::vector<kite::Touch*>& touches);

    kite::Vec2 touchLocation;
    int titleVoiceLock = 0;

    QelImage* bg = nullptr;
    QelImage* titleImage = nullptr;
    QelImage* zorbu = nullptr;

    QelButtonImage* playBtn = nullptr;
    QelButtonImage* moreBtn = nullptr;
    QelButtonImage* soundBtn = nullptr;
    QelButtonImage* settingBtn = nullptr;
    QelButton* playMenuNode = nullptr;
    QelButton* moreMenuNode = nullptr;
    QelButton* soundMenuNode = nullptr;
    QelButton* settingMenuNode = nullptr;

    std::uint8_t panelFolded = 0;
    unsigned titleVoice = 0;

    float buttonInterval = 0.f;
    float buttonFirstDelay = 0.f;
};
