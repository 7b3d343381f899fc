// Render textures on a real GLES 2 context: drawing is redirected into them and back, the
// contents read back upright with straight alpha, and saving writes real PNG files atomically.

#include "GlTestContext.h"
#include "engine/base/Events.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace kite;
using kite::testing::near;
using kite::testing::pixelAt;
using kite::testing::Rgba;
namespace fs = std::filesystem;

namespace {

// Corners run bottom-left, bottom-right, top-left, top-right in points with y pointing up, and the
// texture coordinates follow the same order.
Renderer::Quad quadFor(Rect r, Color4B colour)
{
    Renderer::Quad q;
    q.corners = { Vec2 { r.minX(), r.minY() }, Vec2 { r.maxX(), r.minY() }, Vec2 { r.minX(), r.maxY() },
        Vec2 { r.maxX(), r.maxY() } };
    // The bottom corners take v = 1 because v = 0 is the top row of a picture.
    q.uv = { Vec2 { 0.f, 1.f }, Vec2 { 1.f, 1.f }, Vec2 { 0.f, 0.f }, Vec2 { 1.f, 0.f } };
    q.color = colour;
    return q;
}

class RenderTextureTest : public kite::testing::GlTestContext {
protected:
    void SetUp() override
    {
        GlTestContext::SetUp();
        // The process id and the test name together give each test a directory of its own, which
        // lets a test count the files in it.
        m_dir = fs::temp_directory_path()
            / ("render-texture-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        // The sink installed by the save test captures a local vector by reference. That vector is
        // gone once the test body returns, so the sink must be removed before anything else here
        // can raise an event.
        Events::setSink(nullptr);
        GlTestContext::TearDown();
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
};

} // namespace

TEST_F(RenderTextureTest, RefusesSizesThatCannotBeAFramebuffer)
{
    // 9000 x 4 is small in area, so it has to be refused for its width alone.
    for (auto [w, h] : { std::pair { 0, 10 }, std::pair { 10, -1 }, std::pair { 9000, 4 } })
        EXPECT_EQ(RenderTexture::create(w, h), nullptr) << w << " x " << h;
}

TEST_F(RenderTextureTest, ReadsBackUprightWithStraightAlpha)
{
    RenderTexture* target = RenderTexture::create(40, 30);
    ASSERT_NE(target, nullptr);
    Renderer renderer;
    // No frame is open here: a target must work on its own between begin() and end(). Without a
    // colour argument it starts out transparent.
    target->begin(renderer);
    // Top third opaque red; a half-transparent green square in the bottom-left corner.
    renderer.drawQuad(nullptr, quadFor({ 0.f, 20.f, 40.f, 10.f }, { 255, 0, 0, 255 }));
    // Points count from the bottom and image rows from the top, so this square covers rows 20 to
    // 29, while the red band at y 20 to 30 covers rows 0 to 9.
    renderer.drawQuad(nullptr, quadFor({ 0.f, 0.f, 10.f, 10.f }, { 0, 255, 0, 128 }));
    target->end();

    const Image image = target->readImage();
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 30);
    EXPECT_TRUE(near(pixelAt(image, 20, 0), { 255, 0, 0, 255 }));
    EXPECT_TRUE(near(pixelAt(image, 39, 9), { 255, 0, 0, 255 }));
    EXPECT_TRUE(near(pixelAt(image, 20, 10), { 0, 0, 0, 0 })) << "cleared to transparent";
    // Straight alpha means green reads 255 and not the 128 a premultiplied buffer holds. Dividing
    // alpha back out loses a little precision, hence the tolerance.
    EXPECT_TRUE(near(pixelAt(image, 5, 25), { 0, 255, 0, 128 }, 2));
}

TEST_F(RenderTextureTest, DrawingInsideAFrameGoesBackToTheScreenAfterEnd)
{
    RenderTexture* target = RenderTexture::create(16, 16);
    ASSERT_NE(target, nullptr);
    Renderer renderer;
    renderer.beginFrame(kite::testing::kTestSurface, kite::testing::kTestSurface);
    renderer.drawQuad(nullptr, quadFor({ 0.f, 0.f, 100.f, 100.f }, { 0, 0, 255, 255 }));
    // Quads are batched, so the blue one must reach the screen before the target takes over, or it
    // would land in the target.
    target->begin(renderer, { 1.f, 1.f, 0.f, 1.f });
    renderer.drawQuad(nullptr, quadFor({ 0.f, 0.f, 8.f, 16.f }, { 255, 0, 0, 255 }));
    target->end();
    // This quad lies far outside the 16 x 16 target. It appears only if end() restores the
    // screen's framebuffer, viewport and projection.
    renderer.drawQuad(nullptr, quadFor({ 200.f, 0.f, 100.f, 100.f }, { 0, 255, 0, 255 }));
    renderer.endFrame();

    const Image screen = readFramebuffer(kite::testing::kTestSurface);
    // Row 475 is point y = 4, a spot inside the blue square where the target's red would show if
    // it had leaked.
    EXPECT_TRUE(near(pixelAt(screen, 4, 475), { 0, 0, 255, 255 }))
        << "the target's red did not reach the screen";
    EXPECT_TRUE(near(pixelAt(screen, 250, 450), { 0, 255, 0, 255 }));
    const Image inside = target->readImage();
    EXPECT_TRUE(near(pixelAt(inside, 4, 8), { 255, 0, 0, 255 }));
    // The red quad stops at x = 8, so x = 12 shows the yellow the target was cleared to.
    EXPECT_TRUE(near(pixelAt(inside, 12, 8), { 255, 255, 0, 255 }));
}

TEST_F(RenderTextureTest, SavesRgbaAndRgbPngsAtomicallyAndReportsTheFile)
{
    std::vector<std::string> files;
    // Other event types are ignored, so the list holds saved paths in the order they were
    // reported.
    Events::setSink([&](std::string_view type, const nlohmann::json& fields) {
        if (type == "file") files.push_back(fields["path"]);
    });
    RenderTexture* target = RenderTexture::create(12, 6);
    ASSERT_NE(target, nullptr);
    Renderer renderer;
    target->begin(renderer);
    renderer.drawQuad(nullptr, quadFor({ 0.f, 0.f, 6.f, 6.f }, { 200, 100, 0, 255 }));
    renderer.drawQuad(nullptr, quadFor({ 6.f, 0.f, 6.f, 6.f }, { 0, 0, 200, 100 }));
    target->end();
    // Read before saving, this is the reference for the RGBA file. PNG is lossless, so the two are
    // compared exactly.
    const Image shown = target->readImage();

    const fs::path rgba = m_dir / "with alpha.png";
    const fs::path rgb = m_dir / "Image_Save.png";
    ASSERT_TRUE(target->saveToFile(rgba, true));
    ASSERT_TRUE(target->saveToFile(rgb, false));
    EXPECT_EQ(files, (std::vector<std::string> { rgba.string(), rgb.string() }));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 2)
        << "no temporary left";

    std::string error;
    const Image withAlpha = loadPngFile(rgba, &error);
    ASSERT_FALSE(withAlpha.empty()) << error;
    EXPECT_EQ(withAlpha.rgba, shown.rgba);

    const Image withoutAlpha = loadPngFile(rgb, &error);
    ASSERT_EQ(withoutAlpha.width, 12) << error;
    // Opaque pixels keep their colour; the translucent blue is stored as composed over black.
    EXPECT_TRUE(near(pixelAt(withoutAlpha, 2, 3), { 200, 100, 0, 255 }));
    // Composed over black, the blue becomes 200 * 100 / 255 = 78, and the file reads back as
    // opaque.
    EXPECT_TRUE(near(pixelAt(withoutAlpha, 9, 3), { 0, 0, 200 * 100 / 255, 255 }));

    // A later capture overwrites the file.
    target->begin(renderer, { 1.f, 1.f, 1.f, 1.f });
    // An empty begin and end pair leaves just the clear colour, enough to turn the pixel at (9, 3)
    // from dark blue to white.
    target->end();
    ASSERT_TRUE(target->saveToFile(rgb, false));
    EXPECT_TRUE(near(pixelAt(loadPngFile(rgb, &error), 9, 3), { 255, 255, 255, 255 }));

    // An unwritable place fails without a file event.
    files.clear();
    EXPECT_FALSE(target->saveToFile(m_dir / "missing dir" / "x.png", false));
    EXPECT_TRUE(files.empty());
}

TEST_F(RenderTextureTest, ItsTextureDrawsUprightOnTheScreen)
{
    RenderTexture* target = RenderTexture::create(10, 10);
    ASSERT_NE(target, nullptr);
    Renderer renderer;
    target->begin(renderer);
    renderer.drawQuad(nullptr, quadFor({ 0.f, 5.f, 10.f, 5.f }, { 255, 0, 0, 255 })); // top half red
    target->end();

    renderer.beginFrame(kite::testing::kTestSurface, kite::testing::kTestSurface);
    Renderer::Quad whole = quadFor({ 0.f, 0.f, 320.f, 480.f }, { 255, 255, 255, 255 });
    // GL puts the first row of a framebuffer at the bottom, while this quad expects v = 0 at the
    // top as for a loaded picture. The texture must come out upright without the caller flipping
    // anything.
    renderer.drawQuad(target->getTexture(), whole);
    renderer.endFrame();
    const Image screen = readFramebuffer(kite::testing::kTestSurface);
    EXPECT_TRUE(near(pixelAt(screen, 160, 50), { 255, 0, 0, 255 }));
    // The lower half of the target was never drawn, so it is transparent and the black of the
    // screen shows through.
    EXPECT_TRUE(near(pixelAt(screen, 160, 430), { 0, 0, 0, 255 }));
}
