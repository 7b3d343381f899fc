/*
 * Builds the title screen and keeps it moving. init resets the make-up and dress-up choices,
 * creates the pictures and buttons, and starts the timers for the title voice and the periodic
 * button wobble. Setting folds the sound and more buttons out of the settings button's place and
 * back; `panelFolded` tracks this screen's state, while the global HelloWorld_setting carries it
 * to the next title screen. Scaling actions run on the button items and movement on their menus,
 * so stopping a slide leaves a wobble running.
 */
#include "HelloWorld.h"

#include "CharSelectionScreen.h"
#include "DesignSpace.h"
#include "Globals.h"
#include "GoogleAnalytics.h"
#include "QelActionEffects.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelCallFunc.h"
#include "QelDelayTime.h"
#include "QelEaseBackIn.h"
#include "QelEaseBackInOut.h"
#include "QelEaseBackOut.h"
#include "QelEaseBounceOut.h"
#include "QelEaseElasticIn.h"
#include "QelEaseElasticOut.h"
#include "QelImage.h"
#include "QelJumpBy.h"
#include "QelMoveTo.h"
#include "QelNavigation.h"
#include "QelRepeatForever.h"
#include "QelScaleTo.h"
#include "QelSequence.h"
#include "QelSound.h"
#include "QelTimer.h"
#include "ViewSquash.h"
#include "demoClass.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/platform/Language.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kClick = "slection button.ogg";
constexpr const char* kSoundOn = "mainScreensound_on.png";
constexpr const char* kSoundOff = "mainScreensound_off.png";

// Design-space places of the panel's buttons.
constexpr float kPanelX = 149, kPanelY = 417;
// Straight below the panel place: 417 - 292 = 125 design units, or about 58.6 window points.
constexpr float kSoundOutX = 149, kSoundOutY = 292;
// The more button's folded-out place lies far outside the window on purpose.
constexpr float kMoreOutX = 12700000, kMoreOutY = 184;

// Also the delay before startButtonTuch, so changing it moves the slide and the unlocking
// together.
constexpr float kPanelSlide = 0.3f;

struct TitleChoice {
    const char* file;
    float x;
};

// Languages without a case get the English picture 13 design units further right: x 397 becomes
// 165.4 points where 384 becomes 160.
TitleChoice titleForLanguage(kite::LanguageType language)
{
    switch (language) {
    case kite::LanguageType::English:
        return { "mainScreenquillimo.png", 384 };
    case kite::LanguageType::Spanish:
        return { "mainScreen_titleSpanish.png", 384 };
    case kite::LanguageType::Russian:
        return { "mainScreen_titleRussian.png", 384 };
    case kite::LanguageType::Japanese:
        return { "mainScreen_titleJapanese.png", 384 };
    default:
        return { "mainScreenquillimo.png", 397 };
    }
}

// A 32-bit draw of the game's random source scaled into [0, 1).
double unitDraw() { return kite::Random::shared().nextU32() / 4294967296.0; }

bool soundOn() { return music == 1; }

} // namespace

kite::Scene* HelloWorld::scene()
{
    kite::Scene* scene = kite::Scene::create();
    if (HelloWorld* layer = HelloWorld::create()) scene->addChild(layer);
    return scene;
}

HelloWorld* HelloWorld::create()
{
    HelloWorld* layer = kite::makeAutoreleased<HelloWorld>();
    return layer->init() ? layer : nullptr;
}

bool HelloWorld::init()
{
    if (!Layer::init()) return false;

    GoogleAnalytics* analytics = GoogleAnalytics::create();
    addChild(analytics);
    analytics->call_google_analytics("HelloWorld");

    demoClass::QelPromotion_ShowHomeScreenPopup(true);

    schedule([this](float dt) { ScaleMyView(dt); }, "ScaleMyView");

    kite::TextureCache::shared().removeAllTextures();

    setTouchEnabled(true);
    setKeypadEnabled(true);

    hair_var = Hat_var = nakless_var = blush_var = EyeBrow_var = eye_var = dress_var = shoes_var = Goggle_var
        = 0;

    // Separate statements fix which draw feeds which value. The interval falls between 5 and 10 s
    // and the first delay between 1 and 3 s; draws of 0.5 and 0.25 give 7.5 s and 1.5 s.
    const double u1 = unitDraw();
    const double u2 = unitDraw();
    buttonInterval = static_cast<float>(5 + 5 * u1);
    buttonFirstDelay = static_cast<float>(1 + 2 * u2);
    schedule([this](float dt) { button_action(dt); }, "button_action", buttonInterval, kite::kRepeatForever,
        buttonFirstDelay);

    const float fx = DesignSpace::factorX();
    const float fy = DesignSpace::factorY();
    const kite::Vec2 centre = DesignSpace::point(384, 512);
    bg = QelImage::imageAdd(this, "mainScreenbackground.png", centre.x, centre.y);
    bg->applyScaleX(fx);
    bg->applyScaleY(fy);

    QelSound::stopEffect(titleVoice);
    QelTimer::QelScheduleOnce(this, &HelloWorld::titleSound2, 0.5f);

    addTitle();
    addButtons();

    const kite::Vec2 zorbuAt = DesignSpace::point(622, 335);
    zorbu = QelImage::imageAdd(nullptr, "mainScreenzorbu_character.png", zorbuAt.x, zorbuAt.y);
    zorbu->applyScaleX(fx);
    zorbu->applyScaleY(fy);
    addChild(zorbu, 80);

    if (HelloWorld_setting == 0) {
        // The panel was left folded out: it slides out again shortly after opening.
        QelTimer::QelScheduleOnce(this, &HelloWorld::callButtonMove, 0.3f);
    } else {
        // Folded in, both buttons lie at the same place as the settings button, so they must not
        // take its taps.
        panelFolded = 1;
        moreMenuNode->setEnabled(false);
        soundMenuNode->setEnabled(false);
    }

    // A layer's scale multiplies that of its children: the background ends at 0.95 x 1.1 = 1.045
    // horizontally, and the 1.1 replaces the fx set earlier.
    setScaleX(0.95f);
    bg->applyScaleX(1.1f);

    demoClass::QelPromotion_ShowMoreButton();
    return true;
}

// One round of the dip is 1.0 s of movement and 0.5 s of rest; its depth of 20 design units is
// about 9.4 points at a window height of 480.
void HelloWorld::addTitle()
{
    const float fy = DesignSpace::factorY();
    const TitleChoice choice = titleForLanguage(kite::Language::current());
    const kite::Vec2 at = DesignSpace::point(choice.x, 604);
    titleImage = QelImage::imageAdd(this, choice.file, at.x, at.y);
    titleImage->applyScaleX(DesignSpace::factorX());
    titleImage->applyScaleY(fy);
    // Pops in from nothing and settles at the averaged factor.
    QelActionEffects::QelEntryAction(titleImage, 0.1f, 0.1f, JellyWobble);
    titleImage->applyScale(0);

    // A dip downwards and back, then a rest, for ever.
    titleImage->applyAction(QelRepeatForever::applyRepeatForever(
        QelSequence::applySequence(QelCallFunc::create(this, &HelloWorld::title),
            QelEaseBackInOut::applyAction(QelJumpBy::applyJump(1.0f, 0, 0, -20 * fy, 1)),
            QelDelayTime::applyDelayTime(0.5f), nullptr)));
}

// The sound, more and settings buttons start at one shared place, from which Setting slides the
// first two. For sound, more and play, avg * 0.5, about 0.221, is the resting scale that
// button_action also returns to, so the two must change together.
void HelloWorld::addButtons()
{
    const float avg = DesignSpace::factorAverage();
    const kite::Vec2 panel = DesignSpace::point(kPanelX, kPanelY);

    moreBtn = QelButtonImage::imageAdd("mainScreenmore_button.png", nullptr, this, &HelloWorld::more);
    moreMenuNode = QelButton::btnAdd(moreBtn, this, panel.x, panel.y);
    moreBtn->applyScale(avg * 0.5f);

    const kite::Vec2 playAt = DesignSpace::point(401, 447);
    playBtn = QelButtonImage::imageAdd("mainScreenplay_button.png", nullptr, this, &HelloWorld::play);
    playMenuNode = QelButton::btnAdd(playBtn, this, playAt.x, playAt.y);
    playBtn->applyScale(avg * 0.5f);
    playMenuNode->applyAction(
        QelEaseBounceOut::applyEaseBounceOut(QelMoveTo::applyMove(0.5f, playAt.x, playAt.y)));

    soundBtn = QelButtonImage::imageAdd(kSoundOn, nullptr, this, &HelloWorld::sound);
    soundMenuNode = QelButton::btnAdd(soundBtn, this, panel.x, panel.y);
    soundBtn->applyScale(avg * 0.5f);
    // With sound off only the picture changes; the music is not started and its volume is not
    // raised, so a return to the title stays silent.
    if (music == 0) {
        soundBtn->changeNormalImage(kSoundOff);
    } else {
        if (soundOn()) QelSound::playMusic("BG.ogg", true);
        QelSound::applyMusicVolume(1.0f);
    }

    settingBtn
        = QelButtonImage::imageAdd("mainScreensetting_button.png", nullptr, this, &HelloWorld::Setting);
    settingMenuNode = QelButton::btnAdd(settingBtn, this, panel.x, panel.y);
    settingBtn->applyScaleX(DesignSpace::factorX());
    settingBtn->applyScaleY(DesignSpace::factorY());
}

// Target of the callback that opens each round of the title's dip; the callback has no effect of
// its own.
void HelloWorld::title() { }

void HelloWorld::ScaleMyView(float) { ViewSquash::applyPending(this); }

// Shared by the opening timer and by taps on the title. Stopping the last voice by its handle
// before starting a new one keeps the two from overlapping.
void HelloWorld::titleSound2(float)
{
    if (soundOn()) {
        QelSound::stopEffect(titleVoice);
        titleVoice = QelSound::playEffect("quillimo.ogg");
    }
}

void HelloWorld::titleSound(float) { titleVoiceLock = 0; }

// Uses the first touch only and keeps the former location when the list is empty. The conversion
// puts the point into the coordinates in which the title's bounding box is tested.
void HelloWorld::recordTouch(const std::vector<kite::Touch*>& touches)
{
    if (!touches.empty())
        touchLocation = kite::Director::shared().convertToGL(touches.front()->getLocationInView());
}

void HelloWorld::touchesBegan(const std::vector<kite::Touch*>& touches)
{
    recordTouch(touches);
    if (titleImage->getBoundingBox().containsPoint(touchLocation) && titleVoiceLock == 0) {
        QelSound::stopEffect(titleVoice);
        titleSound2(0);
        // Locked even while sound is off, so a tap then never queues a later voice.
        titleVoiceLock = 1;
        // Taps within 2.25 s of an accepted one do not reach the voice, so quick tapping cannot
        // restart it over and over.
        QelTimer::QelScheduleOnce(this, &HelloWorld::titleSound, 2.25f);
    }
}

void HelloWorld::touchesMoved(const std::vector<kite::Touch*>& touches) { recordTouch(touches); }

void HelloWorld::touchesEnded(const std::vector<kite::Touch*>& touches)
{
    recordTouch(touches);
    kite::log("============================================");
    kite::log("location x={:f}", touchLocation.x);
    kite::log("location y={:f}", touchLocation.y);
    kite::log("============================================");
}

void HelloWorld::keyBackClicked() { demoClass::getInstance(); }

// Each button is scaled down to avg * 0.25, about 0.111, in 1 s, then starts to grow back at 1.5 s
// and finishes at 1.8 s. Rounds are at least 5 s apart, so these scalings do not run into the next
// round.
void HelloWorld::button_action(float)
{
    const float avg = DesignSpace::factorAverage();
    for (QelButtonImage* item : { soundBtn, moreBtn, playBtn, settingBtn }) {
        item->applyAction(
            QelEaseElasticIn::applyEaseElasticIn(QelScaleTo::applyScale(1.0f, avg * 0.25f), 1.0f));
        QelActionEffects::QelEntryAction(item, 0.1f, 2.0f, JellyWobble);
        item->applyAction(QelSequence::applySequence(QelDelayTime::applyDelayTime(1.5f),
            QelEaseElasticOut::applyEaseElasticOut(QelScaleTo::applyScale(0.3f, avg * 0.5f), 0.3f), nullptr));
    }
    QelTimer::QelScheduleOnce(this, &HelloWorld::button_effect, 1.5f);
}

void HelloWorld::button_effect(float)
{
    // Started last, these wobbles decide the scale: the buttons end at the averaged factor.
    for (QelButtonImage* item : { soundBtn, moreBtn, playBtn, settingBtn })
        QelActionEffects::QelEntryAction(item, 0.1f, 0.1f, JellyWobble);
}

void HelloWorld::Setting(kite::Ref*)
{
    settingMenuNode->stopAllActions();
    QelActionEffects::QelEntryAction(settingBtn, 0.1f, 0.1f, JellyWobble);
    settingBtn->applyScale(0);

    if (soundOn()) QelSound::playEffect(kClick);

    // Ends a slide still under way, so that an old move does not pull against the new one.
    soundMenuNode->stopAllActions();
    moreMenuNode->stopAllActions();
    // Off in both directions: moving buttons take no taps, and after folding in they stay off.
    soundMenuNode->setEnabled(false);
    moreMenuNode->setEnabled(false);

    // panelFolded stays 1 until startButtonTuch runs, so another tap during the slide out takes
    // this branch again.
    if (panelFolded == 1) {
        // Folding out: the buttons take taps again once they have arrived.
        QelTimer::QelScheduleOnce(this, &HelloWorld::startButtonTuch, kPanelSlide);
        const kite::Vec2 soundOut = DesignSpace::point(kSoundOutX, kSoundOutY);
        const kite::Vec2 moreOut = DesignSpace::point(kMoreOutX, kMoreOutY);
        soundMenuNode->applyAction(
            QelEaseBackOut::applyAction(QelMoveTo::applyMove(kPanelSlide, soundOut.x, soundOut.y)));
        moreMenuNode->applyAction(
            QelEaseBackOut::applyAction(QelMoveTo::applyMove(kPanelSlide, moreOut.x, moreOut.y)));
        HelloWorld_setting = 0;
    } else {
        // Setting never moves its own button, so that button's position is the place the other two
        // return to.
        const kite::Vec2 home = settingMenuNode->getPosition();
        soundMenuNode->applyAction(
            QelEaseBackIn::applyAction(QelMoveTo::applyMove(kPanelSlide, home.x, home.y)));
        moreMenuNode->applyAction(
            QelEaseBackIn::applyAction(QelMoveTo::applyMove(kPanelSlide, home.x, home.y)));
        HelloWorld_setting = 1;
        panelFolded = 1;
    }
}

void HelloWorld::startButtonTuch(float)
{
    panelFolded = 0;
    moreMenuNode->setEnabled(true);
    soundMenuNode->setEnabled(true);
}

// Brings the buttons to the places Setting uses, but in 0.05 s and without easing, because the
// panel counts as already open.
void HelloWorld::callButtonMove(float)
{
    const kite::Vec2 moreOut = DesignSpace::point(kMoreOutX, kMoreOutY);
    const kite::Vec2 soundOut = DesignSpace::point(kSoundOutX, kSoundOutY);
    moreMenuNode->applyAction(QelMoveTo::applyMove(0.05f, moreOut.x, moreOut.y));
    soundMenuNode->applyAction(QelMoveTo::applyMove(0.05f, soundOut.x, soundOut.y));
}

void HelloWorld::play(kite::Ref*)
{
    // scene() runs the selection's whole init before presentView receives the result, and that
    // includes emptying the texture cache.
    QelNavigation::presentView(CharSelectionScreen::scene());
    if (soundOn()) QelSound::playEffect(kClick);
}

void HelloWorld::more(kite::Ref*)
{
    if (soundOn()) QelSound::playEffect(kClick);
}

void HelloWorld::sound(kite::Ref*)
{
    // The music is never stopped: switching off only silences it.
    if (music == 1) {
        soundBtn->changeNormalImage(kSoundOff);
        QelSound::applyMusicVolume(0);
        music = 0;
    } else {
        soundBtn->changeNormalImage(kSoundOn);
        QelSound::applyMusicVolume(1.0f);
        QelSound::applyEffectsVolume(1.0f);
        music = 1;
    }
    // Tests the new value, so the click is heard when sound is switched on and not when it is
    // switched off.
    if (soundOn()) QelSound::playEffect(kClick);
}
