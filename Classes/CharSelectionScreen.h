#pragma once

// The activity selection: four picture buttons (spa, make-up, dress-up, hair salon) slide into
// a 2 x 2 grid one after another and a back button slides in last. Choosing an activity tilts
// its button, bursts stars over it and opens the activity 0.8 s later; meanwhile the four
// activity buttons take no taps. The back button and the Back key return to the title screen.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"

#include <array>

namespace kite {
class Scene;
} // namespace kite

class QelButton;
class QelButtonImage;
class QelImage;

class CharSelectionScreen : public kite::Layer {
public:
    // The chosen activity numbers.
    enum Activity { SpaActivity = 1, MakeUpActivity = 2, DressUpActivity = 3, HairSalonActivity = 4 };

    static kite::Scene* scene();
    static CharSelectionScreen* create();

    bool init() override;
    void keyBackClicked() override;

    // Button actions; the tapped item is passed on to the tilt.
    void Char1Action(kite::Ref* sender);
    void Char2Action(kite::Ref* sender);
    void Char3Action(kite::Ref* sender);
    void Char4Action(kite::Ref* sender);
    void backAction(kite::Ref* sender);

    // Opens the chosen activity; any other number does nothing.
    void Open_Level();

    // The four activity items off and on; the back button keeps taking taps.
    void enagle_false();
    void enable_true(float dt = 0.f);

    void showMore();
    void hideMore();

    void ScaleMyView_Init();
    void ScaleMyView(float dt);

    // Children for tests and the scene dump; owned by this layer. Index 0 to 3 = activity 1 to 4.
    QelImage* background() const { return bg; }
    QelButtonImage* activityItem(int index) const { return charItems[index]; }
    QelButton* activityMenu(int index) const { return charMenus[index]; }
    QelButtonImage* backItem() const { return backBtn; }
    QelButton* backMenu() const { return backMenuNode; }
    kite::ParticleSystem* latestStarBurst() const { return starBurst.get(); }
    int chosenActivity() const { return chosen; }

private:
    void choose(int activity, kite::Ref* sender);

    int chosen = 0;
    kite::Size winSize;
    float fx = 0.f;
    float fy = 0.f;

    QelImage* bg = nullptr;
    std::array<QelButtonImage*, 4> charItems {};
    std::array<QelButton*, 4> charMenus {};
    QelButtonImage* backBtn = nullptr;
    QelButton* backMenuNode = nullptr;
    // The most recent burst. It leaves the layer by itself when it has finished; holding it
    // keeps this handle valid after that (one small finished node at most).
    kite::RefPtr<kite::ParticleSystem> starBurst;
};
