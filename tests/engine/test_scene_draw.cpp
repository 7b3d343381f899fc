// The scene graph drawn through the director on a real GLES 2 context (Mesa llvmpipe over headless
// EGL) with real PNG files: drawing order, sprites and their texture rectangles, flips, missing
// pictures, image menu items and frame animations. Pixels are read back from the framebuffer.

#include "GlTestContext.h"
#include "SceneTestFixture.h"
#include "engine/actions/Animate.h"
#include "engine/base/Events.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace kite;
using kite::testing::near;
using kite::testing::pixelAt;
using kite::testing::Rgba;
using kite::testing::solidImage;

namespace {

constexpr Rgba kRed { 255, 0, 0, 255 };
constexpr Rgba kBlue { 0, 0, 255, 255 };
constexpr Rgba kGreen { 0, 255, 0, 255 };
constexpr Rgba kBlack { 0, 0, 0, 255 };

// Sets up everything one scene test needs and takes it down in the reverse order of dependence.
// The director, the asset root and the event sink are shared by the whole process, so each test
// has to start from a reset director and leave the other two as it found them, or the next test
// would inherit them.
class SceneDrawTest : public kite::testing::GlTestContext {
protected:
    void SetUp() override
    {
        // The base comes first because it creates the GL context that the renderer below is built
        // on.
        kite::testing::GlTestContext::SetUp();
        Director::shared().reset();
        m_renderer = std::make_unique<Renderer>(); // needs the context made current above
        ASSERT_TRUE(m_renderer->ok());
        // Saved before it is replaced, so that TearDown can hand the old root back to tests that
        // follow in the same process.
        m_previousRoot = FileUtils::shared().assetRoot();
        // The process id in the name keeps test processes that run side by side out of each
        // other's pictures.
        m_dir = std::filesystem::temp_directory_path() / ("scene-draw-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        FileUtils::shared().setAssetRoot(m_dir);
        // The director gets a plain pointer while the fixture keeps the ownership, hence the order
        // in TearDown: first the director is reset, then the renderer is destroyed.
        Director::shared().setRenderer(m_renderer.get());
        Director::shared().setSurfaceSize(kite::testing::kTestSurface);
    }
    void TearDown() override
    {
        // A test may have installed a sink that captures its local variables by reference. Those
        // are gone by now, so the sink goes before the director's reset can report anything to it.
        Events::setSink({});
        Director::shared().reset();
        // The renderer has to go while its context still exists; the base TearDown comes last for
        // that reason.
        m_renderer.reset();
        FileUtils::shared().setAssetRoot(m_previousRoot);
        std::filesystem::remove_all(m_dir);
        kite::testing::GlTestContext::TearDown();
    }

    // Pictures land in the asset root set by SetUp, so a test loads them by the bare name. The
    // ASSERT leaves only this helper: a failed write is recorded as a failure, but the calling
    // test goes on.
    void writePicture(const std::string& name, const Image& image)
    {
        std::string error;
        ASSERT_TRUE(savePngAtomically(m_dir / name, image, true, &error)) << error;
    }
    // Left half `left`, right half `right`.
    static Image halves(int w, int h, Rgba left, Rgba right)
    {
        // The whole picture starts in the left colour, then the columns from w / 2 on are
        // overwritten. With w = 40 these are columns 20 to 39; with an odd width the middle column
        // would go to the right half.
        Image image = solidImage(w, h, left);
        for (int y = 0; y < h; ++y)
            for (int x = w / 2; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                    image.pixel(x, y)[c] = static_cast<std::uint8_t>(right[static_cast<std::size_t>(c)]);
        return image;
    }
    // Puts an empty layer on screen for a test to fill. The scene holds the layer as its child, so
    // the returned pointer is for use while that scene is running and is not the caller's to
    // release.
    Layer* runLayer()
    {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        Director::shared().runWithScene(scene);
        return layer;
    }
    // One frame at 1/60 s, drawn; the frame's pixels, top row first.
    Image frame()
    {
        // The step advances actions and timers as well as drawing, so every call of frame() also
        // moves the scene 1/60 s on.
        Director::shared().step(kite::testing::kFrame);
        return readFramebuffer(kite::testing::kTestSurface);
    }
    // Pixel at window point (x, y), origin bottom-left (the surface is 320 x 480 like the window).
    static Rgba at(const Image& image, int x, int y) { return pixelAt(image, x, 479 - y); }

    std::unique_ptr<Renderer> m_renderer;
    std::filesystem::path m_dir;
    std::filesystem::path m_previousRoot;
};

// Draws no pixels; it writes its id into a shared list whenever the scene graph asks it to draw,
// which turns drawing order into something comparable. The list belongs to the test and must
// outlive every frame drawn with the node.
struct Recorder : Node {
    Recorder(std::vector<int>* order, int id)
        : order(order)
        , id(id)
    {
    }
    void draw(Renderer&, const AffineTransform&) override { order->push_back(id); }
    std::vector<int>* order;
    int id;
};

TEST_F(SceneDrawTest, ChildrenBelowZeroDrawBeforeTheirParentAndTiesKeepTheOrderOfAdding)
{
    std::vector<int> order;
    Layer* layer = runLayer();
    auto* parent = makeAutoreleased<Recorder>(&order, 0);
    layer->addChild(parent);
    parent->addChild(makeAutoreleased<Recorder>(&order, 1), 2);
    parent->addChild(makeAutoreleased<Recorder>(&order, 2), -1);
    parent->addChild(makeAutoreleased<Recorder>(&order, 3), 0);
    parent->addChild(makeAutoreleased<Recorder>(&order, 4), -1);
    parent->addChild(makeAutoreleased<Recorder>(&order, 5), 0);
    // An invisible node has to hide its subtree too: neither 6 nor its visible child 7 may appear
    // in the list.
    auto* hidden = makeAutoreleased<Recorder>(&order, 6);
    hidden->addChild(makeAutoreleased<Recorder>(&order, 7));
    hidden->setVisible(false);
    // At z 1 the hidden node would have drawn between 5 and 1.
    parent->addChild(hidden, 1);
    frame();
    // The z -1 children 2 and 4 come first in the order of adding, then the parent itself as 0,
    // then 3 and 5 at z 0, and last 1 at z 2 although it was added first.
    EXPECT_EQ(order, (std::vector<int> { 2, 4, 0, 3, 5, 1 }));
}

TEST_F(SceneDrawTest, ZOrderDecidesWhichPictureIsOnTop)
{
    writePicture("red.png", solidImage(100, 100, kRed));
    writePicture("blue.png", solidImage(100, 100, kBlue));
    Layer* layer = runLayer();
    Sprite* red = Sprite::create("red.png");
    Sprite* blue = Sprite::create("blue.png");
    // The position is the picture's centre, so red covers x 50 to 150 and blue, below, x 100 to
    // 200.
    red->setPosition(100, 100);
    blue->setPosition(150, 100); // overlaps red over x 100..150
    // Red is added first yet has the higher z, so the order of adding alone would give the wrong
    // picture on top.
    layer->addChild(red, 1);
    layer->addChild(blue, 0);
    Image image = frame();
    EXPECT_TRUE(near(at(image, 125, 100), kRed));
    EXPECT_TRUE(near(at(image, 175, 100), kBlue));
    // Changing the z of a child that is already in the tree must reorder its siblings by the next
    // frame.
    red->setZOrder(-1);
    image = frame();
    EXPECT_TRUE(near(at(image, 125, 100), kBlue));
    // Red is only behind blue, not gone: x 75 lies outside the overlap and still shows it.
    EXPECT_TRUE(near(at(image, 75, 100), kRed));
}

TEST_F(SceneDrawTest, ANewTextureKeepsTheSpritesRectangleAndFlipXMirrorsThePicture)
{
    writePicture("small.png", halves(40, 20, kRed, kBlue));
    writePicture("large.png", halves(200, 100, kGreen, kBlack));
    Layer* layer = runLayer();
    Sprite* sprite = Sprite::create("small.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size { 40, 20 }));
    // With the anchor in the corner the sprite grows up and to the right from (100, 100): at scale
    // 2 it covers x 100 to 180 and y 100 to 140, and the colours meet at x 140. The probes at 110,
    // 170 and 190 fall in the left half, the right half and outside.
    sprite->setAnchorPoint({ 0, 0 });
    sprite->setPosition(100, 100);
    sprite->setScale(2); // 80 x 40 on screen
    layer->addChild(sprite);
    Image image = frame();
    EXPECT_TRUE(near(at(image, 110, 120), kRed));
    EXPECT_TRUE(near(at(image, 170, 120), kBlue));
    EXPECT_TRUE(near(at(image, 190, 120), kBlack)) << "nothing beyond the sprite";

    sprite->setFlipX(true);
    image = frame();
    EXPECT_TRUE(near(at(image, 110, 120), kBlue));
    EXPECT_TRUE(near(at(image, 170, 120), kRed));
    // Unmirrored again, so that the checks on the large picture read its left side where it
    // belongs.
    sprite->setFlipX(false);

    // The large picture shows through the old 40 x 20 rectangle: only its top-left corner, green.
    sprite->setTexture(TextureCache::shared().addImage("large.png"));
    EXPECT_EQ(sprite->getContentSize(), (Size { 40, 20 }));
    // The file name follows the new texture even though the size above stays with the old
    // rectangle.
    EXPECT_EQ(sprite->file(), "large.png");
    image = frame();
    EXPECT_TRUE(near(at(image, 110, 120), kGreen));
    // Green here proves that the picture is cropped and not squeezed: its first 100 columns are
    // green and the rectangle takes 40 of them. Had all 200 columns been fitted in, x 170 would
    // show the black half.
    EXPECT_TRUE(near(at(image, 170, 120), kGreen));
    EXPECT_TRUE(near(at(image, 190, 120), kBlack));

    // A rectangle over the right half of the large picture.
    sprite->setTextureRect({ 100, 0, 100, 100 });
    // Unlike setTexture, setTextureRect does change the content size, because it defines a new
    // rectangle.
    EXPECT_EQ(sprite->getContentSize(), (Size { 100, 100 }));
    image = frame();
    EXPECT_TRUE(near(at(image, 150, 150), kBlack));
}

TEST_F(SceneDrawTest, AMissingPictureGivesAnEmptySpriteThatDrawsNothing)
{
    std::vector<std::string> missing;
    // The sink has to be in place before the sprite is created, since loading is what reports the
    // missing file. It captures the local list by reference, and TearDown removes it.
    Events::setSink([&](std::string_view type, const nlohmann::json& fields) {
        if (type == "asset_missing") missing.push_back(fields.at("file").get<std::string>());
    });
    Layer* layer = runLayer();
    // A blue background over the whole surface, so that anything the empty sprite drew would show
    // up as another colour.
    layer->addChild(LayerColor::create({ 0, 0, 255, 255 }, 320, 480));
    Sprite* sprite = Sprite::create("not there.png");
    // Creation does not fail for a missing file: callers get a usable node of size zero and need
    // no null check for this case.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size { 0, 0 }));
    EXPECT_EQ(sprite->getBoundingBox().size, (Size { 0, 0 }));
    sprite->setPosition(160, 240);
    // A large scale makes a stray pixel hard to miss, while zero times 50 is still zero.
    sprite->setScale(50);
    layer->addChild(sprite);
    const Image image = frame();
    EXPECT_TRUE(near(at(image, 160, 240), kBlue));
    // The whole list is compared, so the file must be reported exactly once, under the name that
    // was asked for, and not again when the frame is drawn.
    EXPECT_EQ(missing, (std::vector<std::string> { "not there.png" }));
}

TEST_F(SceneDrawTest, AnImageItemShowsItsSelectedPictureWhilePressedAndKeepsTheNormalOneWithoutIt)
{
    writePicture("button.png", solidImage(60, 60, kRed));
    writePicture("button pressed.png", solidImage(60, 60, kGreen));
    Layer* layer = runLayer();
    // Shared by both items, so one number shows whether each press fired exactly once.
    int fired = 0;
    MenuItemImage* withPressed
        = MenuItemImage::create("button.png", "button pressed.png", [&](Ref*) { ++fired; });
    // An empty second name means the item has no selected picture.
    MenuItemImage* plain = MenuItemImage::create("button.png", "", [&](Ref*) { ++fired; });
    ASSERT_NE(withPressed, nullptr);
    EXPECT_EQ(withPressed->getContentSize(), (Size { 60, 60 }));
    Menu* left = Menu::create({ withPressed });
    Menu* right = Menu::create({ plain });
    // An item sits centred on its menu's position, so the 60 x 60 button covers x 50 to 110 and y
    // 210 to 270, and the touches below hit its middle.
    left->setPosition(80, 240);
    right->setPosition(240, 240);
    layer->addChild(left);
    layer->addChild(right);

    TouchDispatcher& touches = *Director::shared().getTouchDispatcher();
    Image image = frame();
    EXPECT_TRUE(near(at(image, 80, 240), kRed));
    // Two fingers in one call, told apart by the ids 1 and 2: each menu must take its own touch
    // and leave the other to its neighbour.
    touches.touchesBegan({ { 1, { 80, 240 } }, { 2, { 240, 240 } } });
    image = frame();
    EXPECT_TRUE(near(at(image, 80, 240), kGreen));
    // Pressed but without a selected picture, this item goes on showing the normal one.
    EXPECT_TRUE(near(at(image, 240, 240), kRed));
    touches.touchesEnded({ { 1, { 80, 240 } }, { 2, { 240, 240 } } });
    image = frame();
    EXPECT_TRUE(near(at(image, 80, 240), kRed));
    // One for each item, fired when its touch ended inside it.
    EXPECT_EQ(fired, 2);

    // Menus pass their opacity down to the item's pictures.
    left->setOpacity(0);
    image = frame();
    EXPECT_TRUE(near(at(image, 80, 240), kBlack));

    // A new normal picture keeps the selected one.
    writePicture("other.png", solidImage(30, 30, kBlue));
    left->setOpacity(255);
    withPressed->setNormalImage(Sprite::create("other.png"));
    // The item takes its size from the normal picture, so its touch area shrinks to 30 x 30 with
    // it.
    EXPECT_EQ(withPressed->getContentSize(), (Size { 30, 30 }));
    EXPECT_EQ(withPressed->getSelectedImage()->file(), "button pressed.png");
    nlohmann::json dump;
    withPressed->dumpExtra(dump);
    EXPECT_EQ(dump.at("file"), "other.png");

    // A picture taken out of the item is forgotten: pressed, the item keeps its normal picture.
    withPressed->removeChild(withPressed->getSelectedImage());
    EXPECT_EQ(withPressed->getSelectedImage(), nullptr);
    frame(); // the removed picture dies with the pool
    touches.touchesBegan({ { 3, { 80, 240 } } });
    image = frame();
    EXPECT_TRUE(near(at(image, 80, 240), kBlue));
    touches.touchesEnded({ { 3, { 80, 240 } } });
    // The item still fires without a selected picture, and only the left menu was touched this
    // time.
    EXPECT_EQ(fired, 3);
    withPressed->removeAllChildren();
    EXPECT_EQ(withPressed->getNormalImage(), nullptr);
    image = frame();
    EXPECT_TRUE(near(at(image, 80, 240), kBlack));
    // With no picture left, the press and release of an item must still run without a sprite to
    // show or hide.
    withPressed->selected();
    withPressed->unselected();
}

TEST_F(SceneDrawTest, TheDumpReportsEveryNodeInItsParentsCoordinates)
{
    writePicture("card.png", solidImage(40, 20, kRed));
    // A class of the test's own, so that the dump can be seen to tell the engine type, Layer, from
    // the concrete class, ShopScreen.
    struct ShopScreen : Layer { };
    Scene* scene = Scene::create();
    auto* screen = makeAutoreleased<ShopScreen>();
    scene->addChild(screen);
    Director::shared().runWithScene(scene);
    Sprite* card = Sprite::create("card.png");
    card->setPosition(100, 50);
    card->setRotation(90);
    card->setScaleX(2);
    card->setOpacity(128);
    card->setColor({ 10, 20, 30 });
    // Hidden nodes belong in the dump as well; the sprite is expected below with visible set to
    // false.
    card->setVisible(false);
    screen->setScaleY(0.5f); // the child's box below stays in the layer's own coordinates
    screen->addChild(card, -3, 12);
    MenuItemImage* item = MenuItemImage::create("card.png", "");
    item->setEnabled(false);
    Menu* menu = Menu::create({ item });
    menu->setPosition(10, 20);
    menu->setEnabled(false);
    screen->addChild(menu, 4);

    // No frame has been stepped since the tree was built, so the dump has to work from the nodes'
    // current state alone.
    const nlohmann::json out = dumpNode(*scene);
    EXPECT_EQ(out.at("type"), "Scene");
    ASSERT_EQ(out.at("children").size(), 1u);
    const nlohmann::json& layer = out.at("children")[0];
    EXPECT_EQ(layer.at("type"), "Layer");
    EXPECT_EQ(layer.at("class"), "ShopScreen");
    EXPECT_EQ(layer.at("size"), (nlohmann::json { 320, 480 }));
    // The layer shrinks about its centre: half of 480 is 240, which leaves 120 below it and 120
    // above.
    EXPECT_EQ(layer.at("bbox"), (nlohmann::json { 0, 120, 320, 240 }));
    ASSERT_EQ(layer.at("children").size(), 2u);

    const nlohmann::json& sprite = layer.at("children")[0];
    EXPECT_EQ(sprite.at("type"), "Sprite");
    EXPECT_EQ(sprite.at("file"), "card.png");
    EXPECT_EQ(sprite.at("x"), 100);
    EXPECT_EQ(sprite.at("y"), 50);
    EXPECT_EQ(sprite.at("scaleX"), 2);
    EXPECT_EQ(sprite.at("scaleY"), 1);
    EXPECT_EQ(sprite.at("rotation"), 90);
    EXPECT_EQ(sprite.at("anchor"), (nlohmann::json { 0.5, 0.5 }));
    // The size is the unscaled content size; scale and rotation show only in the bounding box.
    EXPECT_EQ(sprite.at("size"), (nlohmann::json { 40, 20 }));
    // 80 x 20 after the x scale, turned upright: 20 wide, 80 high around (100, 50).
    const auto& box = sprite.at("bbox");
    ASSERT_EQ(box.size(), 4u);
    // Given as x, y, width, height: 100 - 10 = 90 and 50 - 40 = 10 for the lower left corner.
    const float want[4] = { 90, 10, 20, 80 };
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(box[i].get<float>(), want[i], 1e-3f) << "bbox " << i;
    EXPECT_EQ(sprite.at("z"), -3);
    EXPECT_EQ(sprite.at("tag"), 12);
    EXPECT_EQ(sprite.at("visible"), false);
    EXPECT_EQ(sprite.at("opacity"), 128);
    EXPECT_EQ(sprite.at("color"), (nlohmann::json { 10, 20, 30 }));
    EXPECT_TRUE(sprite.at("children").empty());

    const nlohmann::json& menuDump = layer.at("children")[1];
    EXPECT_EQ(menuDump.at("type"), "Menu");
    EXPECT_EQ(menuDump.at("class"), "Menu");
    EXPECT_EQ(menuDump.at("enabled"), false);
    EXPECT_EQ(menuDump.at("z"), 4);
    // A node that was added without a tag reports -1.
    EXPECT_EQ(menuDump.at("tag"), -1);
    ASSERT_EQ(menuDump.at("children").size(), 1u);
    const nlohmann::json& itemDump = menuDump.at("children")[0];
    EXPECT_EQ(itemDump.at("type"), "MenuItemImage");
    EXPECT_EQ(itemDump.at("file"), "card.png");
    EXPECT_EQ(itemDump.at("enabled"), false);
    // The 40 x 20 item is centred on the menu's origin, which gives -20 and -10. The menu's own
    // position (10, 20) is not added in.
    EXPECT_EQ(itemDump.at("bbox"), (nlohmann::json { -20, -10, 40, 20 }));
}

TEST_F(SceneDrawTest, FrameAnimationShowsEachPictureForItsDelayAndKeepsTheLast)
{
    writePicture("frame1.png", solidImage(20, 20, kRed));
    writePicture("frame2.png", solidImage(40, 40, kGreen));
    writePicture("frame3.png", solidImage(30, 30, kBlue));
    Layer* layer = runLayer();
    Sprite* sprite = Sprite::create("frame1.png");
    sprite->setPosition(160, 240);
    layer->addChild(sprite);
    sprite->runAction(Animate::create(Animation::create({ "frame1.png", "frame2.png", "frame3.png" }, 0.1f)));
    // A delay of 0.1 s is 6 steps of 1/60 s, so the picture changes on steps 6 and 12 exactly.
    // Step 11 guards against a change one step early, and step 40 lies well past the end at step
    // 18.
    const std::pair<int, const char*> rows[] = { { 3, "frame1.png" }, { 6, "frame2.png" },
        { 11, "frame2.png" }, { 12, "frame3.png" }, { 40, "frame3.png" } };
    int done = 0;
    for (const auto& [frameNumber, file] : rows) {
        // The rows hold absolute step numbers and done carries over between them, so each row
        // steps only the difference: 3, 3, 5, 1 and 28.
        for (; done < frameNumber; ++done)
            Director::shared().step(kite::testing::kFrame);
        EXPECT_EQ(sprite->file(), file) << "frame " << frameNumber;
    }
    // The animation shows whole pictures: the size follows the frame.
    EXPECT_EQ(sprite->getContentSize(), (Size { 30, 30 }));
    const Image image = readFramebuffer(kite::testing::kTestSurface);
    EXPECT_TRUE(near(at(image, 160, 240), kBlue));
    // This point is 18 above the centre: inside the 40 x 40 picture, which reaches 20, but outside
    // the 30 x 30 one, which reaches 15.
    EXPECT_TRUE(near(at(image, 160, 258), kBlack)) << "the 40 x 40 frame is gone";
}

} // namespace
