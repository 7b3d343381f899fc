/*
 * Builds buttons from small generated pictures, sends touches at screen points and checks which
 * callbacks run and what the nodes look like afterwards. A button is a menu node placed at the
 * given point with one image item inside it; the item carries the pictures and the callback, and
 * the menu carries the position. The screen layer is at once the buttons' parent, their callback
 * target and a touch listener, so its counters show whether a tap reached a button, the layer or
 * both. The last tests cover the hide and action helpers that buttons share with images and colour
 * layers.
 */
#include "GameTestSupport.h"
#include "QelButton.h"
#include "QelButtonImage.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "QelMoveTo.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using game::test::PictureTest;

// A screen layer that counts taps on its buttons and the touches its own handlers see.
class CountingLayer : public kite::Layer {
public:
    static CountingLayer* create()
    {
        CountingLayer* layer = kite::makeAutoreleased<CountingLayer>();
        return layer->init() ? layer : nullptr;
    }
    void firstTapped(kite::Ref* sender)
    {
        ++first;
        // Kept only to be compared with the item that was tapped; the layer does not hold on to
        // it.
        lastSender = sender;
    }
    void secondTapped(kite::Ref*) { ++second; }
    // Counts calls, not touches: several fingers reported in one call add one.
    void touchesEnded(const std::vector<kite::Touch*>&) override { ++layerEnded; }

    int first = 0;
    int second = 0;
    int layerEnded = 0;
    kite::Ref* lastSender = nullptr;
};

class QelButtonTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        // The pictures differ in size or colour and must exist before a button or image names
        // them. The 60 x 40 and 30 x 30 sizes decide which taps below hit.
        picture("btn.png", 60, 40);
        picture("btn_pressed.png", 60, 40, { 0, 0, 255, 255 });
        picture("other.png", 30, 30);
        scene = kite::Scene::create();
        screen = CountingLayer::create();
        // Lets the layer receive touches itself, which the layerEnded checks rely on.
        screen->setTouchEnabled(true);
        scene->addChild(screen);
        kite::Director::shared().runWithScene(scene);
    }

    // Returns the menu and, on request, hands out the item inside it. A null selected name makes a
    // button without a pressed picture.
    QelButton* button(const char* selected, float x, float y, QelButtonImage** itemOut = nullptr)
    {
        QelButtonImage* item
            = QelButtonImage::imageAdd("btn.png", selected, screen, &CountingLayer::firstTapped);
        if (itemOut) *itemOut = item;
        return QelButton::btnAdd(item, screen, x, y);
    }

    kite::Scene* scene = nullptr;
    CountingLayer* screen = nullptr;
};

TEST_F(QelButtonTest, BtnAddWrapsTheItemAloneInAMenuCentredOnThePoint)
{
    QelButtonImage* item = nullptr;
    QelButton* menu = button("btn_pressed.png", 100.f, 200.f, &item);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), screen);
    EXPECT_EQ(menu->getZOrder(), 0);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    EXPECT_EQ(menu->getChildren()[0], item);
    EXPECT_EQ(menu->getPosition(), (kite::Vec2 { 100.f, 200.f }));
    EXPECT_EQ(item->getPosition(), (kite::Vec2 { 0.f, 0.f }));
    // The box is in the menu's coordinates. A midpoint of 0, 0 means the 60 x 40 picture reaches
    // 30 to each side and 20 up and down from the menu's point.
    const kite::Rect box = item->getBoundingBox();
    EXPECT_EQ(box.midX(), 0.f);
    EXPECT_EQ(box.midY(), 0.f);

    // Extra arguments some call sites pass change nothing.
    QelButton* other = QelButton::btnAdd(
        QelButtonImage::imageAdd("other.png", nullptr, screen, &CountingLayer::secondTapped), screen, 5.f,
        6.f, 1, "x");
    EXPECT_EQ(other->getPosition(), (kite::Vec2 { 5.f, 6.f }));
    other->applyPosition(7.f, 8.f);
    EXPECT_EQ(other->getPosition(), (kite::Vec2 { 7.f, 8.f }));
}

TEST_F(QelButtonTest, ATapCallsTheTargetWithTheItemAndTheLayerStillSeesTheTouch)
{
    QelButtonImage* item = nullptr;
    button(nullptr, 100.f, 200.f, &item);
    // The button covers x 70 to 130 and y 180 to 220, so this tap is off centre but inside. The
    // later one at 10, 10 misses it and reaches the layer alone.
    tap(110.f, 205.f);
    EXPECT_EQ(screen->first, 1);
    EXPECT_EQ(screen->lastSender, item);
    EXPECT_EQ(screen->layerEnded, 1);

    tap(10.f, 10.f);
    EXPECT_EQ(screen->first, 1);
    EXPECT_EQ(screen->layerEnded, 2);
}

TEST_F(QelButtonTest, OverlappingButtonsBothAnswerOneTapBecauseMenusDoNotSwallow)
{
    button(nullptr, 100.f, 200.f);
    QelButton::btnAdd(QelButtonImage::imageAdd("other.png", nullptr, screen, &CountingLayer::secondTapped),
        screen, 105.f, 205.f);
    // The first button spans 70 to 130 by 180 to 220 and the second 90 to 120 by 190 to 220, so
    // this point lies in both.
    tap(104.f, 204.f);
    EXPECT_EQ(screen->first, 1);
    EXPECT_EQ(screen->second, 1);
    EXPECT_EQ(screen->layerEnded, 1);
}

TEST_F(QelButtonTest, HiddenOrDisabledButtonsIgnoreTaps)
{
    // Visibility and enabling exist on the item and on the menu, and switching off any one of the
    // four has to stop the tap. The cases that switch back on show that the block is not
    // permanent.
    struct Case {
        const char* what;
        void (*apply)(QelButton* menu, QelButtonImage* item);
        int taps;
    };
    const Case cases[] = {
        { "shown and enabled", [](QelButton*, QelButtonImage*) {}, 1 },
        { "item hidden", [](QelButton*, QelButtonImage* item) { item->applyHidden(true); }, 0 },
        { "item hidden, then shown",
            [](QelButton*, QelButtonImage* item) {
                item->applyHidden(true);
                item->applyHidden(false);
            },
            1 },
        { "menu hidden", [](QelButton* menu, QelButtonImage*) { menu->setVisible(false); }, 0 },
        { "item disabled", [](QelButton*, QelButtonImage* item) { item->applyEnabled(false); }, 0 },
        { "menu touch off", [](QelButton* menu, QelButtonImage*) { menu->setEnabled(false); }, 0 },
        { "menu touch off and on",
            [](QelButton* menu, QelButtonImage*) {
                menu->setEnabled(false);
                menu->setEnabled(true);
            },
            1 },
    };
    for (const Case& c : cases) {
        QelButtonImage* item = nullptr;
        QelButton* menu = button(nullptr, 100.f, 200.f, &item);
        c.apply(menu, item);
        // The counter lives on the screen, which outlasts the round, so it is cleared for each
        // case.
        screen->first = 0;
        tap(100.f, 200.f);
        EXPECT_EQ(screen->first, c.taps) << c.what;
        // All rounds use the same spot and menus do not swallow touches, so a button left behind
        // would answer the next round's tap too.
        screen->removeChild(menu);
        frames(1);
    }
}

TEST_F(QelButtonTest, ThePressedPictureShowsWhileTheFingerIsDownOrTheNormalOneStays)
{
    QelButtonImage* withPressed = nullptr;
    button("btn_pressed.png", 100.f, 200.f, &withPressed);
    // The finger stays down between the two calls, so the pressed state can be read before release
    // restores the normal picture.
    down(100.f, 200.f);
    EXPECT_FALSE(withPressed->getNormalImage()->isVisible());
    EXPECT_TRUE(withPressed->getSelectedImage()->isVisible());
    up(100.f, 200.f);
    EXPECT_TRUE(withPressed->getNormalImage()->isVisible());

    QelButtonImage* plain = nullptr;
    button(nullptr, 250.f, 50.f, &plain);
    EXPECT_EQ(plain->getSelectedImage(), nullptr);
    down(250.f, 50.f);
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
    up(250.f, 50.f);
}

TEST_F(QelButtonTest, ChangeNormalImageKeepsThePressedPicture)
{
    QelButtonImage* item = nullptr;
    button("btn_pressed.png", 100.f, 200.f, &item);
    kite::Sprite* pressed = item->getSelectedImage();
    item->changeNormalImage("other.png");
    EXPECT_EQ(item->getNormalImage()->file(), "other.png");
    // The same sprite object must remain, not a new one made from the same file.
    EXPECT_EQ(item->getSelectedImage(), pressed);
    // The item takes the size of its new normal picture, although the pressed one is still 60 x
    // 40.
    EXPECT_EQ(item->getContentSize(), (kite::Size { 30.f, 30.f }));

    item->applyTag(7);
    EXPECT_EQ(item->getTag(), 7);
    item->applyScale(0.5f);
    // Changes x alone: y keeps the 0.5 set for both axes just before.
    item->applyScaleX(0.25f);
    EXPECT_EQ(item->getScaleX(), 0.25f);
    EXPECT_EQ(item->getScaleY(), 0.5f);
    item->applyScaleY(2.f);
    EXPECT_EQ(item->getScaleY(), 2.f);
}

TEST_F(QelButtonTest, ApplyHiddenMeansNotVisibleForEveryKindOfNode)
{
    QelButtonImage* item = nullptr;
    button(nullptr, 1.f, 1.f, &item);
    QelImage* image = QelImage::imageAdd(screen, "other.png", 1.f, 1.f);
    QelLayer* dimmer = QelLayer::layerAdd(screen, 0, 0, 0, 100);
    // The three helpers belong to different classes, so each is wrapped in a function of one
    // common type. The order must match that of the nodes list below, because both are read with
    // the same index.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> kinds = {
        { "image", [image](bool h) { image->applyHidden(h); } },
        { "button item", [item](bool h) { item->applyHidden(h); } },
        { "colour layer", [dimmer](bool h) { dimmer->applyHidden(h); } },
    };
    const std::vector<kite::Node*> nodes = { image, item, dimmer };
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Hiding, showing and hiding again checks both directions, and that the flag is the
        // inverse of visibility.
        for (bool hidden : { true, false, true }) {
            kinds[i].second(hidden);
            EXPECT_EQ(nodes[i]->isVisible(), !hidden) << kinds[i].first << " hidden=" << hidden;
        }
    }
}

TEST_F(QelButtonTest, ApplyActionRunsTheActionOnTheNodeItself)
{
    QelButtonImage* item = nullptr;
    QelButton* menu = button(nullptr, 100.f, 200.f, &item);
    QelLayer* strip = QelLayer::layerAdd(screen, 0, 0, 0, 100, 320.f, 40.f);
    // The item sits inside the menu, and both move at once. Each position is relative to its own
    // parent, so the menu's move does not alter the item's expected end.
    item->applyAction(QelMoveTo::applyMove(0.1f, 10.f, 20.f));
    menu->applyAction(QelMoveTo::applyMove(0.1f, 30.f, 40.f));
    strip->applyAction(QelMoveTo::applyMove(0.1f, 50.f, 60.f));
    const std::vector<std::pair<kite::Node*, kite::Vec2>> ends
        = { { item, { 10.f, 20.f } }, { menu, { 30.f, 40.f } }, { strip, { 50.f, 60.f } } };
    for (const auto& [node, end] : ends)
        EXPECT_EQ(node->numberOfRunningActions(), 1u);
    // The moves last six frames; the seventh makes sure they have ended.
    frames(7);
    for (const auto& [node, end] : ends) {
        EXPECT_NEAR(node->getPositionX(), end.x, 1e-4f);
        EXPECT_NEAR(node->getPositionY(), end.y, 1e-4f);
    }
}

} // namespace
