// Particle systems in a running scene, drawn by the real renderer into a headless EGL surface:
// files from the asset root, textures (asset, embedded, the dot), blend modes, position types,
// finished systems dropping out of the scene, the snow preset, and bad files.

#include "GlTestContext.h"
#include "SceneTestFixture.h"
#include "ServiceTestHelpers.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleFileCache.h"
#include "engine/particles/ParticleSnow.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using kite::ParticleConfig;
using kite::ParticleSnow;
using kite::ParticleSystem;
using kite::ParticleSystemQuad;
using kite::RefPtr;
using kite::Vec2;
using kite::testing::kFrame;
using kite::testing::near;
using kite::testing::pixelAt;
using kite::testing::Rgba;

// The binary's context for these tests. Never destroyed: tearing EGL down at exit unloads Mesa's
// driver, and the leak checker then reports the driver's lifetime allocations without a module
// name to match the suppressions against.
kite::HeadlessGlContext* glContext(std::string* error)
{
    // Kept beside the context because creation is tried only once: if it fails, later tests get
    // the same null pointer and still learn why. It must be declared first, since creating the
    // context writes to it.
    static std::string reason;
    static kite::HeadlessGlContext* const context =
        kite::HeadlessGlContext::create(kite::testing::kTestSurface, &reason).release();
    *error = reason;
    return context;
}

// The director, the file cache, the asset root and the texture cache are shared by the whole
// binary. Each test therefore starts from a cleared state with an asset directory of its own, and
// leaves no texture behind.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        kite::HeadlessGlContext* context = glContext(&error);
        // A fatal failure in SetUp keeps the test body from running, so the tests need not check
        // for a context themselves.
        ASSERT_NE(context, nullptr) << "no headless GL context: " << error;
        ASSERT_TRUE(context->makeCurrent());
        // Made once the context is current: the renderer compiles its shaders at once.
        m_renderer = std::make_unique<kite::Renderer>();
        // Needs the renderer made just above, because it hands the director a pointer to it.
        resetDirector();
        // The cache knows files by name, and the same names come back under another directory in
        // the next test.
        kite::ParticleFileCache::shared().clear();
        kite::FileUtils::shared().setAssetRoot(m_assets.path());
        for (const char* name : {"spray.plist", "swirl.plist", "burst.plist"})
            std::filesystem::copy_file(std::filesystem::path(QUILLIMO_TEST_DATA_DIR) / "particles" / name,
                                       m_assets / name);
    }

    void TearDown() override
    {
        // The director has only a plain pointer to the renderer, so it must let go before
        // m_renderer is destroyed. The calls after it give up the holders of textures one by one:
        // the scene, the particle file cache, the autorelease pool and the texture cache. Only
        // after the last of them can the count of live textures be 0.
        kite::Director::shared().setRenderer(nullptr);
        kite::Director::shared().reset();
        kite::ParticleFileCache::shared().clear();
        m_renderer.reset();
        kite::AutoreleasePool::shared().drain();
        kite::TextureCache::shared().removeAllTextures();
        EXPECT_EQ(kite::TextureCache::shared().liveTextureCount(), 0u) << "a texture outlived its test";
    }

    // Drops the scene and everything scheduled; frames are still drawn.
    void resetDirector()
    {
        // The surface size and the renderer are given again after the reset, so a test can call
        // this between two cases and go on drawing.
        kite::Director::shared().reset();
        kite::Director::shared().setSurfaceSize(kite::testing::kTestSurface);
        kite::Director::shared().setRenderer(m_renderer.get());
    }

    // A running scene whose only layer is filled with `background`.
    kite::Layer* runLayer(kite::Color4B background = {0, 0, 0, 255})
    {
        // The scene belongs to the director and the layer to the scene. The returned pointer is
        // only borrowed and must not be used after resetDirector().
        kite::Scene* scene = kite::Scene::create();
        kite::Layer* layer = kite::LayerColor::create(background);
        scene->addChild(layer);
        kite::Director::shared().runWithScene(scene);
        return layer;
    }

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            kite::Director::shared().step(kFrame);
    }

    // The last drawn frame; window point (x, y) is image pixel (x, 479 - y).
    static kite::Image screen() { return kite::readFramebuffer(kite::testing::kTestSurface, kite::CapturedAlpha::Premultiplied); }
    static Rgba at(const kite::Image& image, float x, float y)
    {
        // Window y grows upwards and image rows grow downwards on a surface 480 points high:
        // window point (100, 200) is image pixel (100, 279).
        return pixelAt(image, static_cast<int>(x), 479 - static_cast<int>(y));
    }

    // A single colour throughout, so stretching or filtering the texture cannot change what a test
    // reads back.
    static kite::Texture2D* solid(Rgba colour)
    {
        return kite::Texture2D::createWithImage(kite::testing::solidImage(4, 4, colour), "");
    }

    void writePng(std::string_view name, Rgba colour)
    {
        std::string error;
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(kite::savePngAtomically(m_assets / name, kite::testing::solidImage(4, 4, colour), true, &error))
            << error;
    }

    std::unique_ptr<kite::Renderer> m_renderer;
    kite::test::TempDir m_assets;
};

// One particle that stays where it is born, 20 points wide, opaque white.
ParticleConfig still()
{
    ParticleConfig c;
    c.totalParticles = 1;
    // High enough that the particle is there after the first frame, which is when the tests read
    // the screen.
    c.emissionRate = 100.f;
    c.life = 100.f;
    c.speed = 0.f;
    c.startSize = 20.f;
    // Equal colours at both ends keep the particle from fading while it ages.
    c.endColor = c.startColor;
    return c;
}

TEST_F(ParticleSystemTest, DrawsEachParticleWithItsTextureWhereTheEmitterIs)
{
    kite::Layer* layer = runLayer();
    ParticleSystem* system = ParticleSystem::createWithConfig(still(), solid({255, 0, 0, 255}));
    system->setPosition(100.f, 200.f);
    layer->addChild(system);
    frames(1);
    const kite::Image image = screen();
    EXPECT_TRUE(near(at(image, 100, 200), {255, 0, 0, 255}));
    // The quad reaches from 90 to 110 across and from 190 to 210 upwards. This point lies just
    // inside its corner; 112 and 212 below lie just outside its edges.
    EXPECT_TRUE(near(at(image, 91, 191), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 112, 200), {0, 0, 0, 255})) << "the quad is 20 points wide";
    EXPECT_TRUE(near(at(image, 100, 212), {0, 0, 0, 255}));

    // The node's colour and opacity tint the particles.
    system->setColor({255, 0, 0});
    // Over black, an opacity of 128 leaves 255 x 128 / 255 = 128 of the red.
    system->setOpacity(128);
    frames(1);
    EXPECT_TRUE(near(at(screen(), 100, 200), {128, 0, 0, 255}, 2));
}

TEST_F(ParticleSystemTest, BlendModeFollowsTheFileDestinationFactor)
{
    struct Case {
        int destination;
        kite::BlendMode mode;
        Rgba expected; // texture (100, 0, 0) over a (100, 100, 100) background
    };
    // OpenGL's 771 is one minus the source alpha and 1 is one. The texture is opaque, so with 771
    // nothing of the background stays: (100, 0, 0). With 1 the background is kept in full and
    // added: (100 + 100, 0 + 100, 0 + 100).
    const Case cases[] = {
        {771, kite::BlendMode::Alpha, {100, 0, 0, 255}},
        {1, kite::BlendMode::Additive, {200, 100, 100, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        kite::Layer* layer = runLayer({100, 100, 100, 255});
        ParticleConfig config = still();
        config.blendSource = 770;
        config.blendDestination = c.destination;
        ParticleSystem* system = ParticleSystem::createWithConfig(config, solid({100, 0, 0, 255}));
        EXPECT_EQ(system->getBlendMode(), c.mode);
        system->setPosition(50.f, 50.f);
        layer->addChild(system);
        frames(1);
        EXPECT_TRUE(near(at(screen(), 50, 50), c.expected, 2));
        // Drops this case's scene, so that the next one starts with its own background and
        // particle only.
        resetDirector();
    }
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhatParticlesFollow)
{
    struct Case {
        kite::PositionType type;
        Vec2 expected; // born at (100, 200); then the emitter moves by (+60, 0), its parent by (0, +40)
    };
    const Case cases[] = {
        {kite::PositionType::Free, {100.f, 200.f}},
        {kite::PositionType::Relative, {100.f, 240.f}},
        {kite::PositionType::Grouped, {160.f, 240.f}},
    };
    // All three places are checked for each type, so a particle drawn in the wrong place is
    // noticed as well as one missing from the right place. They are at least 40 points apart and
    // the quad is 20 wide, so they cannot overlap.
    const Vec2 places[] = {{100.f, 200.f}, {100.f, 240.f}, {160.f, 240.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        kite::Layer* layer = runLayer();
        kite::Node* parent = kite::Node::create();
        layer->addChild(parent);
        ParticleConfig config = still();
        config.positionType = c.type;
        ParticleSystem* system = ParticleSystem::createWithConfig(config, solid({0, 255, 0, 255}));
        system->setPosition(100.f, 200.f);
        parent->addChild(system);
        // The particle has to be born before anything moves; otherwise it would simply appear at
        // the new place under each type.
        frames(1);
        system->setPosition(160.f, 200.f);
        // The emitter moves inside its parent and the parent moves as a whole. Relative particles
        // follow only the second move, grouped ones both, free ones neither.
        parent->setPosition(0.f, 40.f);
        frames(1);
        const kite::Image image = screen();
        for (const Vec2 place : places) {
            const Rgba expected = place == c.expected ? Rgba{0, 255, 0, 255} : Rgba{0, 0, 0, 255};
            EXPECT_TRUE(near(at(image, place.x, place.y), expected)) << place.x << ", " << place.y;
        }
        resetDirector();
    }
}

TEST_F(ParticleSystemTest, FileSystemsUseTheNamedPictureElseTheEmbeddedOneElseTheDot)
{
    // Must exist before the first system is created, because a missing picture is reported during
    // creation.
    kite::test::EventCapture events;
    kite::Layer* layer = runLayer();

    // No "spray_dot.png" among the assets: the embedded red square is drawn, nothing is missing.
    ParticleSystemQuad* spray = ParticleSystemQuad::create("spray.plist");
    ASSERT_NE(spray, nullptr);
    EXPECT_EQ(spray->file(), "spray.plist");
    EXPECT_EQ(spray->getPosition(), (Vec2{160.f, 400.f})) << "starts at the editor's emitter position";
    ASSERT_NE(spray->getTexture(), nullptr);
    EXPECT_TRUE(spray->getTexture()->valid());
    // The width tells the pictures apart: the embedded one is 8 pixels wide, the one written
    // further down only 4.
    EXPECT_EQ(spray->getTexture()->pixelsWide(), 8);
    EXPECT_TRUE(spray->isBlendAdditive());
    layer->addChild(spray);
    ParticleSystemQuad* again = ParticleSystemQuad::create("spray.plist");
    EXPECT_EQ(again->getTexture(), spray->getTexture()) << "the file is read and decoded once";

    // No picture named at all: the dot.
    ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
    EXPECT_EQ(burst->getTexture(), kite::ParticleFileCache::shared().dotTexture());
    EXPECT_TRUE(events.ofType("asset_missing").empty());

    frames(30);
    EXPECT_GT(spray->getParticleCount(), 10u);
    // The spray points down from (160, 400): red particles below it, none above.
    const kite::Image image = screen();
    // The background is black, so red in a pixel can only come from a particle. Each comparison
    // adds 1 or 0 to its count.
    int redBelow = 0, anyAbove = 0;
    for (int y = 300; y < 400; ++y)
        for (int x = 100; x < 220; ++x)
            redBelow += at(image, static_cast<float>(x), static_cast<float>(y))[0] > 100;
    for (int y = 420; y < 480; ++y)
        for (int x = 100; x < 220; ++x)
            anyAbove += at(image, static_cast<float>(x), static_cast<float>(y))[0] > 0;
    EXPECT_GT(redBelow, 200);
    EXPECT_EQ(anyAbove, 0);

    // With the named picture among the assets, it wins over the embedded one.
    kite::ParticleFileCache::shared().clear();
    // The cache was emptied first because it keeps the texture found for a file; otherwise the new
    // picture would not be looked for.
    writePng("spray_dot.png", {0, 0, 255, 255});
    ParticleSystemQuad* named = ParticleSystemQuad::create("spray.plist");
    ASSERT_TRUE(named->getTexture()->valid());
    EXPECT_EQ(named->getTexture()->pixelsWide(), 4);
    EXPECT_EQ(named->getTexture()->name(), "spray_dot.png");
}

TEST_F(ParticleSystemTest, MissingOrBrokenFilesGiveEmptySystemsAndOneLogLine)
{
    // Ends in the middle of the dictionary, so the file is found but does not parse.
    kite::test::writeBytes(m_assets / "broken.plist", "<plist><dict><key>maxParticles</key>");
    kite::test::writeBytes(m_assets / "lost_picture.plist",
                           "<plist><dict><key>maxParticles</key><integer>5</integer>"
                           "<key>textureFileName</key><string>absent.png</string></dict></plist>");
    struct Case {
        const char* file;
        const char* logged;
        const char* missing; // the asset reported missing, if any
    };
    // Only files that cannot be found raise the missing event, so "broken.plist" has none. A path
    // that climbs out of the asset root is reported like a missing file, under the name it was
    // asked for. In the last row the description itself is good and the picture it names is what
    // is missing.
    const Case cases[] = {
        {"nope.plist", "cannot find particle file \"nope.plist\"", "nope.plist"},
        {"broken.plist", "cannot parse particle file \"broken.plist\"", nullptr},
        {"../spray.plist", "cannot find particle file", "../spray.plist"},
        {"lost_picture.plist", "absent.png", "absent.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        kite::Layer* layer = runLayer({10, 20, 30, 255});
        // Both captures are made anew for each case, so the counts below cover this file alone.
        kite::test::EventCapture events;
        kite::test::LogCapture logs;
        ParticleSystemQuad* system = ParticleSystemQuad::create(c.file);
        ASSERT_NE(system, nullptr) << "never null: the game adds it without checking";
        // One line for one cause: a missing file must not be logged again by a later stage.
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_NE(logs.lines[0].find(c.logged), std::string::npos) << logs.lines[0];
        const auto missing = events.ofType("asset_missing");
        if (c.missing) {
            ASSERT_EQ(missing.size(), 1u);
            EXPECT_EQ(missing[0].fields["file"], c.missing);
        } else {
            EXPECT_TRUE(missing.empty());
        }
        system->setPosition(160.f, 240.f);
        layer->addChild(system);
        frames(10);
        // Nothing drawn anywhere: the whole frame is the background.
        const kite::Image image = screen();
        // Looks at every second pixel of every second row, a quarter of the frame, which is enough
        // to meet anything of visible size.
        int drawn = 0;
        for (int y = 0; y < image.height; y += 2)
            for (int x = 0; x < image.width; x += 2)
                drawn += !near(pixelAt(image, x, y), {10, 20, 30, 255});
        EXPECT_EQ(drawn, 0);
        resetDirector();
    }
}

TEST_F(ParticleSystemTest, FinishedSystemsLeaveTheirParentWhenAskedTo)
{
    kite::Layer* layer = runLayer();
    // The RefPtrs keep the systems alive after the layer lets go of them. Without one, `removing`
    // would be gone by the time its state is read below.
    RefPtr<ParticleSystemQuad> removing = ParticleSystemQuad::create("burst.plist");
    RefPtr<ParticleSystemQuad> staying = ParticleSystemQuad::create("burst.plist");
    RefPtr<ParticleSystemQuad> continuous = ParticleSystemQuad::create("spray.plist");
    removing->setAutoRemoveOnFinish(true);
    continuous->setAutoRemoveOnFinish(true);
    layer->addChild(removing.get());
    layer->addChild(staying.get());
    layer->addChild(continuous.get());
    frames(3);
    EXPECT_GT(removing->getParticleCount(), 0u);
    EXPECT_EQ(layer->getChildrenCount(), 3u);

    // burst.plist emits for 0.1 s and its particles live at most 0.5 s.
    frames(60);
    // Finished means that emission is over and the last particle has died; only then does the flag
    // take the node out of its parent, and a node taken out is no longer running.
    EXPECT_TRUE(removing->isFinished());
    EXPECT_EQ(removing->getParent(), nullptr);
    EXPECT_FALSE(removing->isRunning());
    EXPECT_TRUE(staying->isFinished());
    EXPECT_EQ(staying->getParent(), layer) << "without the flag a finished system stays";
    EXPECT_EQ(continuous->getParent(), layer);
    frames(600);
    EXPECT_FALSE(continuous->isFinished());
    EXPECT_EQ(continuous->getParent(), layer) << "a continuous emitter never finishes";
    // The continuous system and the finished one without the flag.
    EXPECT_EQ(layer->getChildrenCount(), 2u);
}

TEST_F(ParticleSystemTest, SnowPresetDropsOnePieceThatFallsWithItsGravityAndEnds)
{
    // Sets the system up fully before adding it, so its very first step already uses these values.
    // It returns a RefPtr because the piece removes itself from the layer when it is finished.
    auto dropPiece = [&](kite::Layer* layer) {
        ParticleSnow* piece = ParticleSnow::create();
        piece->setTotalParticles(1);
        piece->setTexture(solid({255, 255, 0, 255}));
        piece->setPosition(200.f, 300.f);
        piece->setGravity({-150.f, -300.f});
        piece->setDuration(2.f);
        piece->setScale(3.f);
        piece->setAutoRemoveOnFinish(true);
        layer->addChild(piece, 100);
        return RefPtr<ParticleSnow>(piece);
    };
    // Reads the particle's place from the emitter instead of searching the screen. With several
    // particles the last quad would win; these systems hold one at most.
    auto centreOf = [](const ParticleSnow& piece) {
        Vec2 centre;
        piece.emitter().forEachQuad(kite::AffineTransform::identity(), {1.f, 1.f, 1.f, 1.f},
                                    [&](const kite::Renderer::Quad& q) { centre = (q.corners[0] + q.corners[3]) * 0.5f; });
        return centre;
    };

    // Must come before the piece is created: its randomness comes from this shared source, and the
    // repeat further down seeds it at the same point.
    kite::Random::shared().seed(11);
    kite::Layer* layer = runLayer();
    RefPtr<ParticleSnow> piece = dropPiece(layer);
    EXPECT_STREQ(piece->typeName(), "ParticleSnow");
    frames(1);
    ASSERT_EQ(piece->getParticleCount(), 1u) << "the piece appears at once";
    const Vec2 start = centreOf(*piece);
    // The birth place is random within a small range around the node's position, and the scale of
    // 3 stretches that range too, so 3 x 2 = 6 points are allowed.
    EXPECT_NEAR(start.x, 200.f, 3.f * 2.f);
    EXPECT_NEAR(start.y, 300.f, 3.f * 2.f);
    EXPECT_TRUE(near(at(screen(), start.x, start.y), {255, 255, 0, 255}, 3));
    frames(30);
    EXPECT_EQ(piece->getParticleCount(), 1u) << "one piece in total";
    const Vec2 later = centreOf(*piece);
    // The gravity (-150, -300) pulls to the left and, twice as hard, down. The bounds ask for a
    // clear move along both axes, not for an exact path.
    EXPECT_LT(later.x, start.x - 20.f) << "falls away along the gravity";
    EXPECT_LT(later.y, start.y - 40.f);
    // With these, 151 steps have passed, more than the 2 s of emission. The piece itself may still
    // be falling, so the system becomes finished only later.
    frames(120);
    EXPECT_FALSE(piece->isActive()) << "emits for its duration only";
    frames(120);
    EXPECT_TRUE(piece->isFinished());
    EXPECT_EQ(piece->getParent(), nullptr);

    // Seeding the engine's source repeats the fall exactly.
    resetDirector();
    kite::Random::shared().seed(11);
    // The first piece has finished and left its scene by now, so it draws no numbers that would
    // shift the sequence for this one.
    RefPtr<ParticleSnow> repeat = dropPiece(runLayer());
    frames(1);
    // An exact comparison: the same random numbers and the same steps must give the same floats.
    EXPECT_EQ(centreOf(*repeat), start);
    frames(30);
    EXPECT_EQ(centreOf(*repeat), later);
}

TEST_F(ParticleSystemTest, ATestSceneWithRunningSystemsDrawsThemAll)
{
    kite::Layer* layer = runLayer({40, 60, 90, 255});
    ParticleSystemQuad* spray = ParticleSystemQuad::create("spray.plist");
    layer->addChild(spray);
    ParticleSystemQuad* swirl = ParticleSystemQuad::create("swirl.plist");
    swirl->setPosition(160.f, 160.f);
    layer->addChild(swirl);
    ParticleSystemQuad* burst = ParticleSystemQuad::create("burst.plist");
    burst->setPosition(70.f, 300.f);
    layer->addChild(burst);
    ParticleSnow* snow = ParticleSnow::create();
    snow->setPosition(260.f, 420.f);
    snow->setPosVar({40.f, 0.f});
    snow->setScale(1.5f);
    layer->addChild(snow);
    frames(20);

    const kite::Image image = screen();
    // Counts pixels that differ from the background by more than the tolerance of 2. This only
    // shows that plenty was drawn; the swirl is checked by itself below.
    int changed = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            changed += !near(pixelAt(image, x, y), {40, 60, 90, 255}, 2);
    EXPECT_GT(changed, 2000);
    // The box reaches 70 points to each side of the swirl at (160, 160), enough for its start
    // radius of 60. The background has a green of only 60, so the limit of 200 picks out
    // particles.
    int green = 0;
    for (int y = 90; y < 230; ++y)
        for (int x = 90; x < 230; ++x) {
            const Rgba p = at(image, static_cast<float>(x), static_cast<float>(y));
            green += p[1] > 200 && p[0] < 60;
        }
    EXPECT_GT(green, 100) << "the swirl's green ring";
    // The frame is saved only when the variable is set, to the path it holds; an ordinary run
    // writes no picture.
    if (const char* shot = std::getenv("QUILLIMO_PARTICLES_SHOT")) {
        std::string error;
        EXPECT_TRUE(kite::savePngAtomically(shot, image, false, &error)) << error;
    }
}

} // namespace
