/*
 * Builds the selection layer and carries a choice from the tap to the new scene. init places the
 * buttons outside the window and slides them in; a tap passes through one of four small actions
 * into choose, which stores the number in `chosen`, blocks the four items and starts two delays.
 * The shorter delay calls Open_Level, which turns `chosen` into a scene; the longer one unblocks
 * the items. The enabling loops read `charItems` without a null test, so init must have filled it
 * first.
 */
#include "CharSelectionScreen.h"

#include "DesignSpace.h"
#include "Globals.h"
#include "GoogleAnalytics.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelCallFunc.h"
#include "QelDelayTime.h"
#include "QelEaseBackInOut.h"
#include "QelImage.h"
#include "QelMoveTo.h"
#include "QelNavigation.h"
#include "QelRotateTo.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "ViewSquash.h"
#include "demoClass.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

// The activities join the build one by one; until one is there, choosing it logs its line and
// the selection stays.
#if __has_include("Spa.h")
#include "Spa.h"
// Set only when the header was found, and tested again in activityScene. Without it that
// activity's case drops out and the lookup ends at nullptr, so adding the header is enough to
// connect an activity.
#define QUILLIMO_HAS_SPA 1
#endif
#if __has_include("MakeUp.h")
#include "MakeUp.h"
#define QUILLIMO_HAS_MAKEUP 1
#endif
#if __has_include("DressUp.h")
#include "DressUp.h"
#define QUILLIMO_HAS_DRESSUP 1
#endif
#if __has_include("Snippora.h")
#include "Snippora.h"
#define QUILLIMO_HAS_HAIR_SALON 1
#endif

namespace {

constexpr const char* kClick = "slection button.ogg";

// Start x values of -500 and 1000 become about -208 and 417 points in a window 320 wide, so a
// button waits beyond the left or right edge until its delay has passed.
struct ButtonLayout {
    const char* file;
    kite::Vec2 start; // design space
    kite::Vec2 target; // design space
    float delay;
};

// Spa, make-up, dress-up, hair salon, then back: each arrives 0.5 s after the one before.
constexpr ButtonLayout kActivityButtons[4] = {
    { "LEVEL_SCREENspa.png", { -500, 675 }, { 210, 675 }, 0.0f },
    { "LEVEL_SCREENmake-up.png", { 1000, 680 }, { 570, 675 }, 0.5f },
    { "LEVEL_SCREENdress-up.png", { -500, 280 }, { 210, 280 }, 1.0f },
    { "LEVEL_SCREENhair-salon.png", { 1000, 280 }, { 570, 280 }, 1.5f },
};
constexpr ButtonLayout kBackButton = { "LEVEL_SCREENback-button.png", { 1000, 940 }, { 690, 940 }, 2.0f };

// Where the stars burst for each activity (design space).
constexpr kite::Vec2 kStarBurstAt[4] = { { 207, 630 }, { 520, 630 }, { 207, 330 }, { 520, 330 } };

constexpr float kSlideSeconds = 1.0f;
// The tilt takes 3 x 0.2 = 0.6 s, so it has ended by the time the scene changes.
constexpr float kOpenDelay = 0.8f;
// Keep this above kOpenDelay: Open_Level reads `chosen` when it fires, and a second tap before
// that would overwrite the number and queue another opening.
constexpr float kReenableDelay = 1.2f;

// Moves the menu and not the item inside it, which leaves the item's own scale and tilt alone. A
// slide ends at delay + kSlideSeconds, so the activities arrive after 1.0, 1.5, 2.0 and 2.5 s and
// the back button after 3.0 s.
void slideIn(QelButton* menu, const kite::Vec2& target, float delay)
{
    menu->applyAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(delay),
        QelEaseBackInOut::applyAction(QelMoveTo::applyMove(kSlideSeconds, target.x, target.y)), nullptr));
}

kite::Scene* activityScene(int activity)
{
    switch (activity) {
#ifdef QUILLIMO_HAS_SPA
    case CharSelectionScreen::SpaActivity:
        return Spa::scene();
#endif
#ifdef QUILLIMO_HAS_MAKEUP
    case CharSelectionScreen::MakeUpActivity:
        return MakeUp::scene();
#endif
#ifdef QUILLIMO_HAS_DRESSUP
    case CharSelectionScreen::DressUpActivity:
        return DressUp::scene();
#endif
#ifdef QUILLIMO_HAS_HAIR_SALON
    case CharSelectionScreen::HairSalonActivity:
        return Snippora::scene();
#endif
    default:
        return nullptr;
    }
}

} // namespace

kite::Scene* CharSelectionScreen::scene()
{
    kite::Scene* scene = kite::Scene::create();
    if (CharSelectionScreen* layer = CharSelectionScreen::create()) scene->addChild(layer);
    return scene;
}

CharSelectionScreen* CharSelectionScreen::create()
{
    CharSelectionScreen* layer = kite::makeAutoreleased<CharSelectionScreen>();
    return layer->init() ? layer : nullptr;
}

bool CharSelectionScreen::init()
{
    if (!Layer::init()) return false;

    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("CharSelectionScreen");

    demoClass::QelPromotion_ShowHomeScreenPopup(false);

    ScaleMyView_Init();
    schedule([this](float dt) { ScaleMyView(dt); }, "ScaleMyView");

    showMore();
    // Done before this screen creates its first image, so the cache loses earlier pictures and not
    // the ones loaded below.
    kite::TextureCache::shared().removeAllTextures();
    demoClass::ShowFullScreenAd();

    setTouchEnabled(true);
    setKeypadEnabled(true);

    winSize = kite::Director::shared().getWinSize();
    fx = DesignSpace::factorX();
    fy = DesignSpace::factorY();
    // Shared global, reset here because the start and target places below and the star position in
    // choose all add it.
    I5_Height = 0;

    const kite::Vec2 centre = DesignSpace::point(384, 512);
    bg = QelImage::imageAdd(this, "LEVEL_SCREENbackground.png", centre.x, centre.y);
    bg->applyScaleX(fx);
    bg->applyScaleY(fy);

    using Action = void (CharSelectionScreen::*)(kite::Ref*);
    // Same order as kActivityButtons, kStarBurstAt and the Activity enum: index i belongs to
    // activity i + 1. Reordering one without the others would pair a picture with the wrong scene
    // or stars.
    constexpr Action kActions[4] = { &CharSelectionScreen::Char1Action, &CharSelectionScreen::Char2Action,
        &CharSelectionScreen::Char3Action, &CharSelectionScreen::Char4Action };
    // With the window at 320 x 480 the factors are 0.4167 and 0.4688, giving an item scale of
    // about 0.333 by 0.281.
    const float itemScaleX = static_cast<float>(static_cast<double>(fx) * 0.8);
    const float itemScaleY = static_cast<float>(static_cast<double>(fy) * 0.6);
    for (int i = 0; i < 4; ++i) {
        const ButtonLayout& layout = kActivityButtons[i];
        const kite::Vec2 start
            = DesignSpace::point(layout.start.x, layout.start.y) + kite::Vec2 { 0, float(I5_Height) };
        const kite::Vec2 target
            = DesignSpace::point(layout.target.x, layout.target.y) + kite::Vec2 { 0, float(I5_Height) };
        charItems[i] = QelButtonImage::imageAdd(layout.file, layout.file, this, kActions[i]);
        if (i == 0) {
            charMenus[i] = QelButton::btnAdd(charItems[i], this, 0, 0);
            charMenus[i]->applyPosition(start.x, start.y);
        } else {
            charMenus[i] = QelButton::btnAdd(charItems[i], this, start.x, start.y);
        }
        charItems[i]->applyScaleX(itemScaleX);
        charItems[i]->applyScaleY(itemScaleY);
        slideIn(charMenus[i], target, layout.delay);
    }

    const kite::Vec2 backStart
        = DesignSpace::point(kBackButton.start.x, kBackButton.start.y) + kite::Vec2 { 0, float(I5_Height) };
    const kite::Vec2 backTarget
        = DesignSpace::point(kBackButton.target.x, kBackButton.target.y) + kite::Vec2 { 0, float(I5_Height) };
    backBtn = QelButtonImage::imageAdd(
        kBackButton.file, kBackButton.file, this, &CharSelectionScreen::backAction);
    backMenuNode = QelButton::btnAdd(backBtn, this, backStart.x, backStart.y);
    backBtn->applyScale(static_cast<float>(static_cast<double>(DesignSpace::factorAverage()) * 0.6));
    slideIn(backMenuNode, backTarget, kBackButton.delay);

    enable_true();
    showMore();
    return true;
}

// Stays on this screen when there is no title scene. Replaces the scene directly through the
// director, without the click sound and without QelNavigation::presentView, which backAction uses.
void CharSelectionScreen::keyBackClicked()
{
    if (kite::Scene* title = QelNavigation::titleScene()) kite::Director::shared().replaceScene(title);
}

void CharSelectionScreen::Char1Action(kite::Ref* sender) { choose(SpaActivity, sender); }

void CharSelectionScreen::Char2Action(kite::Ref* sender) { choose(MakeUpActivity, sender); }

void CharSelectionScreen::Char3Action(kite::Ref* sender) { choose(DressUpActivity, sender); }

void CharSelectionScreen::Char4Action(kite::Ref* sender) { choose(HairSalonActivity, sender); }

// Common path of the four buttons. `activity` must lie between 1 and 4, as it indexes the star
// table unchecked.
void CharSelectionScreen::choose(int activity, kite::Ref* sender)
{
    enagle_false();
    QelTimer::QelScheduleOnce(this, &CharSelectionScreen::enable_true, kReenableDelay);

    if (music == 1) QelSound::playEffect(kClick);

    // The delayed callback carries no argument, so Open_Level takes the number from this field.
    chosen = activity;
    runAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(kOpenDelay),
        QelCallFunc::create(this, &CharSelectionScreen::Open_Level), nullptr));

    // Tilt 10 degrees clockwise, back upright, then hold.
    if (auto* item = dynamic_cast<kite::Node*>(sender)) {
        item->runAction(QelSequence::applySequence(QelRotateTo::applyRotate(0.2f, 10),
            QelRotateTo::applyRotate(0.2f, -10), QelRotateTo::applyRotate(0.2f, 0), nullptr));
    }

    kite::ParticleSystem* stars = kite::ParticleSystemQuad::create("starsExplosion.plist");
    stars->setScaleX(fx);
    stars->setScaleY(fy);
    // Activities count from 1 and the table from 0. Spa reads entry 0, where (207, 630) becomes
    // (86.3, 295.3) in window points.
    const kite::Vec2 at = DesignSpace::point(kStarBurstAt[activity - 1].x, kStarBurstAt[activity - 1].y);
    stars->setPosition(at.x, at.y + I5_Height);
    // Bursts are short: each one leaves the layer when its last star has faded.
    stars->setAutoRemoveOnFinish(true);
    addChild(stars, 45);
    starBurst = stars;
}

void CharSelectionScreen::Open_Level()
{
    const char* line = nullptr;
    // Works as a check too: the initial 0, or a number outside 1 to 4, leaves at the default
    // before the more button is hidden or a scene is built.
    switch (chosen) {
    case SpaActivity:
        line = "SPA";
        break;
    case MakeUpActivity:
        line = "MAKEUP";
        break;
    case DressUpActivity:
        line = "DRESSUP";
        break;
    case HairSalonActivity:
        line = "HAIR_SALON";
        break;
    default:
        return;
    }
    kite::log("{}", line);
    hideMore();
    if (kite::Scene* next = activityScene(chosen))
        QelNavigation::presentView(next);
    else
        kite::log("activity {} is not part of this build; staying on the selection", line);
}

void CharSelectionScreen::backAction(kite::Ref*)
{
    if (music == 1) QelSound::playEffect(kClick);
    if (kite::Scene* title = QelNavigation::titleScene()) QelNavigation::presentView(title);
}

void CharSelectionScreen::enagle_false()
{
    for (QelButtonImage* item : charItems)
        item->applyEnabled(false);
}

// The float parameter lets QelTimer call this directly; init uses the default value.
void CharSelectionScreen::enable_true(float)
{
    for (QelButtonImage* item : charItems)
        item->applyEnabled(true);
}

void CharSelectionScreen::showMore() { demoClass::QelPromotion_ShowMoreButton(); }

void CharSelectionScreen::hideMore() { demoClass::QelPromotion_HideMoreButton(); }

void CharSelectionScreen::ScaleMyView_Init() { ViewSquash::applyNow(this); }

void CharSelectionScreen::ScaleMyView(float) { ViewSquash::applyPending(this); }
