// The texture cache over real PNG files in a temporary asset root: loading by bare name, sharing,
// the missing and broken pictures (one log line, an `asset_missing` event, a placeholder), the
// purge that leaves textures in use with their holders, and reloading after a real context loss.

#include "GlTestContext.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/storage/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace kite;
using kite::testing::near;
using kite::testing::pixelAt;
using kite::testing::Rgba;
using kite::testing::solidImage;
namespace fs = std::filesystem;

namespace {

// Runs the shared texture cache against PNG files that each test writes into a directory of its
// own, which is the asset root while the test runs. Log and event sinks collect what a request
// reports, and the pixels a texture really holds are checked by drawing it and reading the
// framebuffer back. Tests drain the autorelease pool before they count live textures, because
// pending releases would still keep some alive. Files are sometimes rewritten while a texture
// lives, so the colour shown tells whether the cache read the disk again.
class TextureCacheTest : public kite::testing::GlTestContext {
protected:
    // The old root is saved before it is replaced so that TearDown can restore it. Process id plus
    // test name gives each test its own directory, even when several test processes run at once.
    void SetUp() override
    {
        GlTestContext::SetUp();
        m_previousRoot = FileUtils::shared().assetRoot();
        m_root = fs::temp_directory_path()
            / ("texture-cache-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_root);
        FileUtils::shared().setAssetRoot(m_root);
        // Both sinks capture the fixture, so they must be removed before it is destroyed. The line
        // arrives as a view and is copied into a string to outlive the call.
        Log::setSink([this](std::string_view line) { m_logLines.emplace_back(line); });
        Events::setSink([this](std::string_view type, const nlohmann::json& fields) {
            m_events.push_back({ { "type", type }, { "fields", fields } });
        });
    }

    // The sinks go first, as they point into this object. The root is put back before its
    // directory is deleted.
    void TearDown() override
    {
        Log::setSink(nullptr);
        Events::setSink(nullptr);
        FileUtils::shared().setAssetRoot(m_previousRoot);
        GlTestContext::TearDown();
        fs::remove_all(m_root);
    }

    // Writing to a name that exists replaces the picture, which the purge test uses to tell a
    // cached texture from a fresh read. A failed assertion here leaves only this helper, not the
    // calling test.
    void writePicture(const std::string& name, Rgba colour, int width = 4, int height = 2)
    {
        std::string error;
        ASSERT_TRUE(savePngAtomically(m_root / name, solidImage(width, height, colour), true, &error))
            << error;
    }

    // The colour a texture shows, read back from the screen.
    Rgba shownColour(const Texture2D* texture)
    {
        Renderer renderer;
        Renderer::Quad quad;
        // Corners and texture coordinates pair up by index, with v = 1 at y = 0. The sample at
        // (160, 240) is the middle of this quad, so edges and filtering do not affect it.
        quad.corners = { Vec2 { 0.f, 0.f }, Vec2 { 320.f, 0.f }, Vec2 { 0.f, 480.f }, Vec2 { 320.f, 480.f } };
        quad.uv = { Vec2 { 0.f, 1.f }, Vec2 { 1.f, 1.f }, Vec2 { 0.f, 0.f }, Vec2 { 1.f, 0.f } };
        renderer.beginFrame(kite::testing::kTestSurface, kite::testing::kTestSurface);
        renderer.drawQuad(texture, quad);
        renderer.endFrame();
        return pixelAt(readFramebuffer(kite::testing::kTestSurface), 160, 240);
    }

    // Names come back in the order the events arrived, so one comparison checks both the names and
    // their number.
    std::vector<std::string> missingEvents() const
    {
        std::vector<std::string> files;
        for (const auto& e : m_events)
            if (e["type"] == "asset_missing") files.push_back(e["fields"]["file"]);
        return files;
    }

    fs::path m_root;
    fs::path m_previousRoot;
    std::vector<std::string> m_logLines;
    std::vector<nlohmann::json> m_events;
};

} // namespace

// The picture is 6 by 3, so swapped width and height would show. Equal pointers prove sharing: the
// second request returns the same object, not an equal copy.
TEST_F(TextureCacheTest, LoadsByBareNameOnceAndSharesTheTexture)
{
    writePicture("red box.png", { 255, 0, 0, 255 }, 6, 3);
    Texture2D* first = TextureCache::shared().addImage("red box.png");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->valid());
    EXPECT_EQ(first->name(), "red box.png");
    EXPECT_EQ(first->contentSize(), (Size { 6.f, 3.f }));
    EXPECT_EQ(TextureCache::shared().addImage("red box.png"), first);
    EXPECT_EQ(TextureCache::shared().textureForKey("red box.png"), first);
    EXPECT_EQ(TextureCache::shared().textureForKey("other.png"), nullptr) << "textureForKey never loads";
    EXPECT_TRUE(near(shownColour(first), { 255, 0, 0, 255 }));
    EXPECT_TRUE(m_logLines.empty());
    EXPECT_TRUE(missingEvents().empty());
}

TEST_F(TextureCacheTest, MissingOrBrokenPicturesLogOneLineAndYieldAPlaceholder)
{
    writePicture("good.png", { 0, 255, 0, 255 });
    // Half of these bytes go into cut.png, which therefore begins as a real PNG and ends too
    // early, unlike text.png, which is no PNG from its first byte.
    const std::vector<std::uint8_t> good = encodePng(solidImage(8, 8, { 1, 2, 3, 255 }), true, nullptr);
    {
        // The enclosing block closes both streams, so their contents are flushed before the cache
        // opens the files.
        std::ofstream cut(m_root / "cut.png", std::ios::binary);
        cut.write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size() / 2));
        std::ofstream text(m_root / "text.png");
        text << "not a picture";
    }
    struct Case {
        const char* name;
        const char* logged; // part of the one log line
    };
    const Case cases[] = {
        { "absent.png", "absent.png" }, { "cut.png", "cut.png" }, { "text.png", "text.png" },
        { "../good.png", "../good.png" }, // not a bare name: refused, never read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Captures are emptied for each case, so the counts of one below belong to this name
        // alone.
        m_logLines.clear();
        m_events.clear();
        Texture2D* texture = TextureCache::shared().addImage(c.name);
        ASSERT_NE(texture, nullptr);
        // A failed load still gives a non-null object. Callers recognise it by valid() being false
        // and by its zero size.
        EXPECT_FALSE(texture->valid());
        EXPECT_EQ(texture->contentSize(), (Size { 0.f, 0.f }));
        ASSERT_EQ(m_logLines.size(), 1u);
        EXPECT_NE(m_logLines[0].find(c.logged), std::string::npos) << m_logLines[0];
        EXPECT_EQ(missingEvents(), std::vector<std::string> { c.name });

        // Asked again before a purge: the same placeholder, silently.
        EXPECT_EQ(TextureCache::shared().addImage(c.name), texture);
        EXPECT_EQ(m_logLines.size(), 1u);
        EXPECT_EQ(missingEvents().size(), 1u);
        EXPECT_TRUE(near(shownColour(texture), { 0, 0, 0, 255 })) << "a placeholder draws nothing";
    }
    // The purge forgets placeholders: the next request looks for the file again.
    TextureCache::shared().removeAllTextures();
    // Clearing after the purge means the single line counted next can only come from the repeated
    // request.
    m_logLines.clear();
    TextureCache::shared().addImage("absent.png");
    EXPECT_EQ(m_logLines.size(), 1u);
}

TEST_F(TextureCacheTest, PurgeKeepsTexturesInUseWithTheirHoldersAndFreesTheRest)
{
    writePicture("held.png", { 255, 0, 0, 255 });
    writePicture("loose.png", { 0, 0, 255, 255 });
    RefPtr<Texture2D> held = TextureCache::shared().addImage("held.png");
    TextureCache::shared().addImage("loose.png");
    AutoreleasePool::shared().drain(); // end of frame: only the cache and `held` keep references
    // Two live textures here are the baseline: the purge must bring the count down to exactly one.
    ASSERT_EQ(TextureCache::shared().liveTextureCount(), 2u);

    // The pictures change on disk; nothing the cache still knows is read again.
    writePicture("held.png", { 255, 255, 0, 255 });
    writePicture("loose.png", { 0, 255, 255, 255 });

    TextureCache::shared().removeAllTextures();
    EXPECT_EQ(TextureCache::shared().cachedCount(), 0u);
    // The lookup sees only cached entries, so it returns null even though the held texture is
    // still alive.
    EXPECT_EQ(TextureCache::shared().textureForKey("held.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().liveTextureCount(), 1u) << "the unused texture is freed at once";
    ASSERT_TRUE(held->valid());
    // The file is yellow by now, so red proves that the purge neither reloaded nor emptied the
    // texture.
    EXPECT_TRUE(near(shownColour(held.get()), { 255, 0, 0, 255 })) << "the holder keeps its picture";

    // Asked again while still in use: the live texture comes back, the file is not read.
    EXPECT_EQ(TextureCache::shared().addImage("held.png"), held.get());
    // The request above also put the live texture back into the cache, so a plain lookup finds it
    // again.
    EXPECT_EQ(TextureCache::shared().textureForKey("held.png"), held.get());
    // The freed one is loaded from its (new) file.
    EXPECT_TRUE(near(shownColour(TextureCache::shared().addImage("loose.png")), { 0, 255, 255, 255 }));

    // Once nobody holds it, the next request reads the file.
    TextureCache::shared().removeAllTextures();
    // Three references have to go: the cache's through the purge above, the holder's here, and
    // pending ones through the drain. Leaving one out would keep the count above 0.
    held.reset();
    AutoreleasePool::shared().drain();
    EXPECT_EQ(TextureCache::shared().liveTextureCount(), 0u);
    // Yellow is the rewritten file; red would mean the old texture had survived.
    EXPECT_TRUE(near(shownColour(TextureCache::shared().addImage("held.png")), { 255, 255, 0, 255 }));
}

TEST_F(TextureCacheTest, EveryLiveTextureReloadsAfterARealContextLoss)
{
    writePicture("cached.png", { 255, 0, 0, 255 }, 3, 5);
    writePicture("forgotten.png", { 0, 255, 0, 255 });
    std::string error;
    // The test loses a context of its own, so the one shared by the binary survives and can be
    // made current again at the end.
    auto lost = HeadlessGlContext::create(kite::testing::kTestSurface, &error);
    ASSERT_NE(lost, nullptr) << error;

    RefPtr<Texture2D> cached = TextureCache::shared().addImage("cached.png");
    RefPtr<Texture2D> forgotten = TextureCache::shared().addImage("forgotten.png");
    // This texture is built from pixels in memory and no file is written for it, so its reload
    // cannot come from the asset folder.
    RefPtr<Texture2D> generated = Texture2D::createWithImage(solidImage(2, 2, { 0, 0, 255, 255 }), "");
    // After this purge only cached.png is requested again. That leaves one texture in the cache,
    // one known only to its holder and one generated, and the reload must reach all three.
    TextureCache::shared().removeAllTextures();
    TextureCache::shared().addImage("cached.png");
    AutoreleasePool::shared().drain();
    const unsigned generation = TextureCache::shared().contextGeneration();

    // The old context is destroyed before the new one is created, so the textures' GL storage is
    // really gone.
    lost.reset();
    auto replacement = HeadlessGlContext::create(kite::testing::kTestSurface, &error);
    ASSERT_NE(replacement, nullptr) << error;
    TextureCache::shared().reloadAllAfterContextLoss();
    EXPECT_EQ(TextureCache::shared().contextGeneration(), generation + 1);

    const struct {
        Texture2D* texture;
        Rgba colour;
    } expectations[] = { { cached.get(), { 255, 0, 0, 255 } }, { forgotten.get(), { 0, 255, 0, 255 } },
        { generated.get(), { 0, 0, 255, 255 } } };
    // The pointers were taken before the reload is judged, so the existing objects must work
    // again; holders need not fetch new ones.
    for (const auto& e : expectations) {
        ASSERT_TRUE(e.texture->valid());
        EXPECT_TRUE(near(shownColour(e.texture), e.colour));
    }
    EXPECT_EQ(cached->contentSize(), (Size { 3.f, 5.f }));

    // Leave nothing that lived in this context behind.
    cached.reset();
    forgotten.reset();
    generated.reset();
    TextureCache::shared().removeAllTextures();
    AutoreleasePool::shared().drain();
    EXPECT_EQ(TextureCache::shared().liveTextureCount(), 0u);
    // The context goes only after the live count is 0, so no texture outlives the context its GL
    // storage belongs to.
    replacement.reset();
    ASSERT_TRUE(kite::testing::sharedGlContext()->makeCurrent());
}
