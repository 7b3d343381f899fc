// A small scene drawn by the director on a real headless GLES 2 context and read back pixel by
// pixel: tint, opacity, rotation and z-order must show in the pixels, the batch must make one
// draw call per texture change, and the same scene rendered into a render texture, saved as a
// PNG and decoded again must give the same picture. Set QUILLIMO_RENDER_SHOT=<file> to keep a
// screenshot of the scene.

#include "GlTestContext.h"
#include "SceneTestFixture.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

using namespace kite;
using kite::testing::near;
using kite::testing::pixelAt;
using kite::testing::Rgba;
using kite::testing::solidImage;
namespace fs = std::filesystem;

namespace {

const Rgba kBackground { 40, 40, 40, 255 };
const Rgba kBlue { 0, 0, 255, 255 };
const Rgba kYellow { 255, 255, 0, 255 };

Rgba over(Rgba src, Rgba dst)
{
    Rgba out {};
    for (std::size_t c = 0; c < 3; ++c)
        out[c] = (src[c] * src[3] + dst[c] * (255 - src[3]) + 127) / 255;
    out[3] = 255;
    return out;
}

// The pixel under window point (x, y) of an upright 320 x 480 capture.
Rgba at(const Image& image, int x, int y) { return pixelAt(image, x, 479 - y); }

class SceneRenderTest : public kite::testing::GlTestContext {
protected:
    void SetUp() override
    {
        GlTestContext::SetUp();
        Director::shared().reset();
        m_renderer = std::make_unique<Renderer>();
        Director::shared().setRenderer(m_renderer.get());
        m_white = Texture2D::createWithImage(solidImage(40, 40, { 255, 255, 255, 255 }), "");
        // 60 x 20: left half blue, right half yellow, so that the direction of a rotation shows.
        Image bar = solidImage(60, 20, kBlue);
        for (int y = 0; y < 20; ++y)
            for (int x = 30; x < 60; ++x)
                for (std::size_t c = 0; c < 4; ++c)
                    bar.pixel(x, y)[c] = static_cast<std::uint8_t>(kYellow[c]);
        m_bar = Texture2D::createWithImage(bar, "");
    }

    void TearDown() override
    {
        Director::shared().reset();
        m_white.reset();
        m_bar.reset();
        m_renderer.reset();
        GlTestContext::TearDown();
    }

    Sprite* square(Vec2 position, Color3B tint, int z, Node* parent)
    {
        Sprite* sprite = Sprite::createWithTexture(m_white.get());
        sprite->setPosition(position);
        sprite->setColor(tint);
        parent->addChild(sprite, z);
        return sprite;
    }

    // Everything the checks below look at, in one scene.
    Scene* buildScene()
    {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create({ 40, 40, 40, 255 }));
        Layer* layer = Layer::create();
        scene->addChild(layer);

        square({ 60.f, 420.f }, { 255, 0, 0 }, 0, layer); // tint
        square({ 160.f, 420.f }, { 0, 255, 0 }, 0, layer)->setOpacity(128); // opacity
        Sprite* bar = Sprite::createWithTexture(m_bar.get()); // rotation: 90 clockwise
        bar->setPosition({ 80.f, 240.f });
        bar->setRotation(90.f);
        layer->addChild(bar);
        square({ 240.f, 240.f }, { 255, 255, 255 }, 0, layer)->setRotation(45.f); // rotation: a diamond

        square({ 60.f, 100.f }, { 0, 0, 255 }, 2, layer); // z 2, added first: on top
        square({ 80.f, 100.f }, { 255, 0, 0 }, 1, layer); // z 1
        square({ 200.f, 100.f }, { 0, 255, 0 }, 0, layer); // equal z: the later one on top
        square({ 220.f, 100.f }, { 255, 0, 255 }, 0, layer);
        Sprite* parent = square({ 280.f, 100.f }, { 255, 255, 255 }, 0, layer);
        parent->setScale(0.75f); // 30 x 30 on screen
        Sprite* below = square({ 20.f, 20.f }, { 255, 0, 0 }, -1, parent); // negative z: under its parent
        below->setScale(5.f / 3.f); // 50 x 50 on screen
        return scene;
    }

    std::unique_ptr<Renderer> m_renderer;
    RefPtr<Texture2D> m_white;
    RefPtr<Texture2D> m_bar;
};

} // namespace

TEST_F(SceneRenderTest, TintOpacityRotationAndZOrderShowInThePixels)
{
    Director::shared().runWithScene(buildScene());
    Director::shared().step(kite::testing::kFrame);
    const Image shot = readFramebuffer(kite::testing::kTestSurface);
    if (const char* file = std::getenv("QUILLIMO_RENDER_SHOT")) {
        std::string error;
        EXPECT_TRUE(savePngAtomically(file, shot, false, &error)) << error;
    }

    struct Probe {
        const char* what;
        int x, y;
        Rgba expected;
    };
    const Probe probes[] = {
        { "background", 5, 5, kBackground },
        { "tinted red", 60, 420, { 255, 0, 0, 255 } },
        { "tint edge inside", 41, 439, { 255, 0, 0, 255 } },
        { "tint edge outside", 38, 420, kBackground },
        { "half-opaque green", 160, 420, over({ 0, 255, 0, 128 }, kBackground) },
        { "bar turned clockwise: right end below", 80, 220, kYellow },
        { "bar turned clockwise: left end above", 80, 260, kBlue },
        { "bar no longer across", 104, 240, kBackground },
        { "diamond tip to the right", 265, 240, { 255, 255, 255, 255 } },
        { "diamond cut corner", 258, 258, kBackground },
        { "higher z on top though added first", 70, 100, kBlue },
        { "lower z where alone", 90, 100, { 255, 0, 0, 255 } },
        { "equal z: added later on top", 210, 100, { 255, 0, 255, 255 } },
        { "parent over its negative-z child", 280, 100, { 255, 255, 255, 255 } },
        { "negative-z child around its parent", 300, 100, { 255, 0, 0, 255 } },
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(near(at(shot, p.x, p.y), p.expected, 2)) << p.what;

    // One draw call per texture change in draw order: the colour layer (white 1 x 1), the two
    // squares, the bar, then the squares after it: four runs.
    EXPECT_EQ(m_renderer->drawCallsLastFrame(), 4);
    EXPECT_EQ(m_renderer->quadsLastFrame(), 11);
}

TEST_F(SceneRenderTest, RenderTextureOfTheSceneSavesAndDecodesToTheSamePicture)
{
    Scene* scene = buildScene();
    Director::shared().runWithScene(scene);
    Director::shared().step(kite::testing::kFrame);
    const Image screen = readFramebuffer(kite::testing::kTestSurface);

    // As the game's share button does: the whole window into an offscreen picture, saved as RGB.
    RefPtr<RenderTexture> target = RenderTexture::create(320, 480);
    ASSERT_TRUE(target);
    target->render(*scene, *m_renderer);
    const Image offscreen = target->readImage();
    EXPECT_EQ(offscreen.rgba, screen.rgba);

    const fs::path file = fs::temp_directory_path() / ("scene-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(target->saveToFile(file, false));
    std::string error;
    const Image decoded = loadPngFile(file, &error);
    fs::remove(file);
    ASSERT_EQ(decoded.width, 320) << error;
    ASSERT_EQ(decoded.height, 480);
    EXPECT_EQ(decoded.rgba, screen.rgba);
    // The capture between frames leaves the next frame as it was.
    Director::shared().step(kite::testing::kFrame);
    EXPECT_EQ(readFramebuffer(kite::testing::kTestSurface).rgba, screen.rgba);
}
