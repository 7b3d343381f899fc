// The sprite batch on a real GLES 2 context (Mesa llvmpipe through headless EGL): projection and
// exact-fit stretch, batching into draw calls, premultiplied colours and blending, texture
// coordinates, render targets, and recovery after a real context loss. Pixels are read back.

#include "GlTestContext.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>
#include <vector>

using namespace kite;
using kite::testing::near;
using kite::testing::pixelAt;
using kite::testing::Rgba;
using kite::testing::solidImage;

namespace {

// Corners go bottom-left, bottom-right, top-left, top-right in points with y up. The default white
// leaves texture colours as they are, since the vertex colour multiplies the texel.
Renderer::Quad quadFor(Rect r, Color4B colour = { 255, 255, 255, 255 })
{
    Renderer::Quad q;
    q.corners = { Vec2 { r.minX(), r.minY() }, Vec2 { r.maxX(), r.minY() }, Vec2 { r.minX(), r.maxY() },
        Vec2 { r.maxX(), r.maxY() } };
    // v = 0 is the top row of the picture, so the top corners take v = 0.
    q.uv = { Vec2 { 0.f, 1.f }, Vec2 { 1.f, 1.f }, Vec2 { 0.f, 0.f }, Vec2 { 1.f, 0.f } };
    q.color = colour;
    return q;
}

// The same 320 x 480 window in two forms: the rectangle is for quads that cover everything, the
// size is what beginFrame() projects from. Keep the two equal.
const Rect kWindow { 0.f, 0.f, 320.f, 480.f };
const Size kWin { 320.f, 480.f };
constexpr Color4F kBlack { 0.f, 0.f, 0.f, 1.f };

// Straight-alpha source over an opaque destination, as the premultiplied pipeline must produce.
Rgba over(Rgba src, Rgba dst)
{
    Rgba out {};
    // Adding 127 before the division rounds to the nearest value. Red at alpha 128 over blue gives
    // red (255 * 128 + 127) / 255 = 128 and blue (255 * 127 + 127) / 255 = 127.
    for (std::size_t c = 0; c < 3; ++c)
        out[c] = (src[c] * src[3] + dst[c] * (255 - src[3]) + 127) / 255;
    out[3] = 255;
    return out;
}

class RendererTest : public kite::testing::GlTestContext { };

} // namespace

TEST_F(RendererTest, WindowPointsAreStretchedOverTheWholeSurface)
{
    Renderer renderer;
    ASSERT_TRUE(renderer.ok());
    // The pbuffer is 320 x 480; smaller viewports stand for other surface sizes.
    for (Size surface : { Size { 320.f, 480.f }, Size { 160.f, 240.f }, Size { 200.f, 120.f } }) {
        SCOPED_TRACE(::testing::Message() << surface.width << "x" << surface.height);
        // The window stays 320 x 480 points whatever the surface. At 200 x 120 the scale is 0.625
        // across and 0.25 down, so the picture is stretched without keeping its proportions or
        // adding bars.
        renderer.beginFrame(surface, kWin, kBlack);
        // The bottom-left quarter of the window, in red.
        renderer.drawQuad(nullptr, quadFor({ 0.f, 0.f, 160.f, 240.f }, { 255, 0, 0, 255 }));
        renderer.endFrame();
        const Image image = readFramebuffer(surface);
        const int w = static_cast<int>(surface.width);
        const int h = static_cast<int>(surface.height);
        // Upright image: the bottom-left quarter is the lower rows, left columns.
        EXPECT_TRUE(near(pixelAt(image, 0, h - 1), { 255, 0, 0, 255 }));
        // This read and the next two surround the inner corner of the red quarter and pin its
        // edges to the pixel. At 200 x 120, (99, 60) is red while (100, 60) and (99, 59) are
        // black.
        EXPECT_TRUE(near(pixelAt(image, w / 2 - 1, h / 2), { 255, 0, 0, 255 }));
        EXPECT_TRUE(near(pixelAt(image, w / 2, h / 2), { 0, 0, 0, 255 }));
        EXPECT_TRUE(near(pixelAt(image, w / 2 - 1, h / 2 - 1), { 0, 0, 0, 255 }));
        EXPECT_TRUE(near(pixelAt(image, w - 1, 0), { 0, 0, 0, 255 }));
    }
}

TEST_F(RendererTest, ConsecutiveQuadsWithTheSameTextureAndBlendShareADrawCall)
{
    Renderer renderer;
    // These references keep the textures alive for the whole test, because the cases below store
    // plain pointers to them.
    RefPtr<Texture2D> a = Texture2D::createWithImage(solidImage(2, 2, { 255, 0, 0, 255 }), "a");
    RefPtr<Texture2D> b = Texture2D::createWithImage(solidImage(2, 2, { 0, 255, 0, 255 }), "b");
    // A texture without pixels, which the renderer has to skip.
    RefPtr<Texture2D> broken = Texture2D::createEmpty("missing.png");
    const Texture2D* none = nullptr;
    const BlendMode alpha = BlendMode::Alpha;
    const BlendMode add = BlendMode::Additive;

    struct Step {
        const Texture2D* texture;
        BlendMode blend;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // The expected number of runs: neighbouring quads that agree in texture and blend mode
        // form one. Skipped quads count neither here nor in the quad total.
        int drawCalls;
        int quads;
    };
    // Drawing order must be kept, so equal quads that are not neighbours stay apart: a, b, b, a
    // makes three draw calls and not two. The invalid texture between two uses of a is skipped
    // without ending the run, which gives one call and two quads.
    const std::vector<Case> cases = {
        { "one texture", { { a.get(), alpha }, { a.get(), alpha }, { a.get(), alpha } }, 1, 3 },
        { "texture changes",
            { { a.get(), alpha }, { b.get(), alpha }, { b.get(), alpha }, { a.get(), alpha } }, 3, 4 },
        { "colour quads batch together",
            { { none, alpha }, { none, alpha }, { a.get(), alpha }, { none, alpha } }, 3, 4 },
        { "blend change splits",
            { { a.get(), alpha }, { a.get(), add }, { a.get(), add }, { a.get(), alpha } }, 3, 4 },
        { "invalid texture draws nothing and keeps the run",
            { { a.get(), alpha }, { broken.get(), alpha }, { a.get(), alpha } }, 1, 2 },
        { "nothing", {}, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.beginFrame(kite::testing::kTestSurface, kWin);
        for (const Step& step : c.steps)
            renderer.drawQuad(step.texture, quadFor({ 10.f, 10.f, 20.f, 20.f }), step.blend);
        renderer.endFrame();
        // Both counters describe the finished frame, so they are read after endFrame() and must
        // start from zero for each case.
        EXPECT_EQ(renderer.drawCallsLastFrame(), c.drawCalls);
        EXPECT_EQ(renderer.quadsLastFrame(), c.quads);
    }

    // A run longer than one batch is split, and every quad still reaches the screen.
    renderer.beginFrame(kite::testing::kTestSurface, kWin, kBlack);
    // Ten quads more than one batch holds, so the second draw call carries only those ten.
    const int total = Renderer::kMaxQuadsPerBatch + 10;
    for (int i = 0; i < total; ++i) {
        // One-point squares fill the window row by row from the bottom, 320 to a row: quad 330
        // sits at x = 10, y = 1.
        const float x = static_cast<float>(i % 320);
        renderer.drawQuad(a.get(), quadFor({ x, static_cast<float>(i / 320), 1.f, 1.f }));
    }
    renderer.endFrame();
    EXPECT_EQ(renderer.drawCallsLastFrame(), 2);
    EXPECT_EQ(renderer.quadsLastFrame(), total);
    const Image image = readFramebuffer(kite::testing::kTestSurface);
    // The last quad belongs to the second batch, so finding it proves the remainder was drawn. Its
    // right neighbour must be empty, which needs a total that is not a multiple of 320; otherwise
    // lastX + 1 would leave the image.
    const int lastX = (total - 1) % 320;
    const int lastRow = (total - 1) / 320;
    EXPECT_TRUE(near(pixelAt(image, lastX, 479 - lastRow), { 255, 0, 0, 255 }));
    EXPECT_TRUE(near(pixelAt(image, lastX + 1, 479 - lastRow), { 0, 0, 0, 255 }));
}

TEST_F(RendererTest, VertexColourIsTintTimesOpacityBlendedPremultiplied)
{
    Renderer renderer;
    const Rgba background { 0, 0, 255, 255 };
    struct Case {
        Rgba texel; // straight alpha, as in the PNG
        Color4B colour; // tint and opacity
    };
    const Case cases[] = {
        { { 255, 255, 255, 255 }, { 255, 0, 0, 255 } }, // plain tint
        { { 255, 255, 255, 255 }, { 255, 0, 0, 128 } }, // half opacity
        { { 255, 255, 255, 255 }, { 255, 255, 0, 0 } }, // fully transparent
        { { 200, 100, 50, 255 }, { 128, 255, 255, 255 } }, // tint multiplies the texel
        { { 255, 128, 0, 128 }, { 255, 255, 255, 255 } }, // texel alpha (premultiplied on upload)
        { { 255, 128, 0, 128 }, { 255, 255, 255, 128 } }, // texel alpha and opacity together
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
            << "texel " << c.texel[0] << "," << c.texel[1] << "," << c.texel[2] << "," << c.texel[3]
            << " colour " << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b) << ","
            << int(c.colour.a));
        RefPtr<Texture2D> texture = Texture2D::createWithImage(solidImage(4, 4, c.texel), "");
        renderer.beginFrame(kite::testing::kTestSurface, kWin, kBlack);
        // An opaque blue backdrop makes the blending visible and meets the condition of over(),
        // which assumes an opaque destination.
        renderer.drawQuad(nullptr, quadFor(kWindow, { 0, 0, 255, 255 }));
        renderer.drawQuad(texture.get(), quadFor({ 100.f, 100.f, 50.f, 50.f }, c.colour));
        renderer.endFrame();
        const Image image = readFramebuffer(kite::testing::kTestSurface);

        // Tint and opacity multiply the straight texel before blending. In the last case alpha is
        // 128 * 128 / 255 = 64, and over blue the pixel becomes 64, 32, 191. These divisions round
        // down, which is one reason for the tolerance of 2.
        const Rgba src { c.texel[0] * c.colour.r / 255, c.texel[1] * c.colour.g / 255,
            c.texel[2] * c.colour.b / 255, c.texel[3] * c.colour.a / 255 };
        // Window (125, 125) is image row 480 - 125.
        EXPECT_TRUE(near(pixelAt(image, 125, 355), over(src, background), 2));
        // A pixel outside the quad must still be pure background.
        EXPECT_TRUE(near(pixelAt(image, 10, 10), background));
    }
}

TEST_F(RendererTest, AdditiveBlendAddsTheColour)
{
    Renderer renderer;
    renderer.beginFrame(kite::testing::kTestSurface, kWin, kBlack);
    renderer.drawQuad(nullptr, quadFor(kWindow, { 100, 50, 0, 255 }));
    // Alpha scales the added colour but does not dim what is already there. Normal blending would
    // leave red at 100, where additive blending gives 150.
    renderer.drawQuad(nullptr, quadFor(kWindow, { 100, 100, 100, 128 }), BlendMode::Additive);
    renderer.endFrame();
    const Image image = readFramebuffer(kite::testing::kTestSurface);
    // 100 * 128 / 255 = 50 added to each channel.
    EXPECT_TRUE(near(pixelAt(image, 160, 240), { 150, 100, 50, 255 }));
}

TEST_F(RendererTest, TopRowOfThePictureIsDrawnAtTheTop)
{
    Renderer renderer;
    // 2 x 2 picture: top row red, green; bottom row blue, white.
    Image picture = solidImage(2, 2, { 0, 0, 0, 255 });
    const Rgba colours[4]
        = { { 255, 0, 0, 255 }, { 0, 255, 0, 255 }, { 0, 0, 255, 255 }, { 255, 255, 255, 255 } };
    // i runs through the picture in reading order: i = 2 is column 0, row 1, the blue texel.
    for (int i = 0; i < 4; ++i)
        for (std::size_t c = 0; c < 4; ++c)
            picture.pixel(i % 2, i / 2)[c] = static_cast<std::uint8_t>(colours[i][c]);
    RefPtr<Texture2D> texture = Texture2D::createWithImage(picture, "");
    ASSERT_TRUE(texture->valid());
    EXPECT_EQ(texture->contentSize(), (Size { 2.f, 2.f }));

    renderer.beginFrame(kite::testing::kTestSurface, kWin, kBlack);
    // Each texel covers 160 x 240 screen pixels, so the top-left one has its centre at (80, 120).
    // The samples lie outside the centres, towards the corners, where no neighbour is mixed in.
    renderer.drawQuad(texture.get(), quadFor(kWindow));
    renderer.endFrame();
    const Image image = readFramebuffer(kite::testing::kTestSurface);
    // Points near the corners sample between a texel's centre and the clamped edge: pure colours.
    EXPECT_TRUE(near(pixelAt(image, 40, 60), colours[0]));
    EXPECT_TRUE(near(pixelAt(image, 280, 60), colours[1]));
    EXPECT_TRUE(near(pixelAt(image, 40, 420), colours[2]));
    EXPECT_TRUE(near(pixelAt(image, 280, 420), colours[3]));
}

TEST_F(RendererTest, UploadStoresPremultipliedTexels)
{
    const Rgba straight { 200, 100, 50, 128 };
    RefPtr<Texture2D> texture = Texture2D::createWithImage(solidImage(3, 3, straight), "");
    // Read the texture itself back through a framebuffer it is attached to.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->glName(), 0);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    // The read must leave the stored values alone. Converting to straight alpha would give back
    // the original colour and hide whether the upload had premultiplied it.
    const Image stored = readFramebuffer({ 3.f, 3.f }, CapturedAlpha::Premultiplied);
    // The default framebuffer is bound again so that later drawing and reading do not use the one
    // about to be deleted.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    // 200 * 128 / 255 is 100, and in the same way 100 becomes 50 and 50 becomes 25; alpha is
    // stored as it is.
    EXPECT_TRUE(near(pixelAt(stored, 1, 1), { 100, 50, 25, 128 }, 1));
}

TEST_F(RendererTest, TargetsRedirectDrawingAndNest)
{
    Renderer renderer;
    // Two offscreen targets of 8 x 8 pixels showing 16 x 16 points.
    GLuint textures[2] = {};
    GLuint framebuffers[2] = {};
    glGenTextures(2, textures);
    glGenFramebuffers(2, framebuffers);
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        // A null pointer allocates storage with undefined contents, so the checks below depend on
        // pushTarget() clearing each target.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[i]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures[i], 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    renderer.beginFrame(kite::testing::kTestSurface, kWin, kBlack);
    // Still waiting in the batch when the target is pushed, this quad must be drawn to the screen
    // first.
    renderer.drawQuad(nullptr, quadFor({ 0.f, 0.f, 10.f, 10.f }, { 255, 0, 0, 255 }));
    // The 16 points are spread over 8 pixels, so one pixel is 2 points wide and the green half
    // below fills columns 0 to 3.
    renderer.pushTarget(framebuffers[0], { 8.f, 8.f }, { 16.f, 16.f }, Color4F { 0.f, 0.f, 0.f, 0.f });
    renderer.drawQuad(nullptr, quadFor({ 0.f, 0.f, 8.f, 16.f }, { 0, 255, 0, 255 })); // left half
    // Nothing is drawn between this push and its pop, so the clear has to take effect without any
    // quad.
    renderer.pushTarget(framebuffers[1], { 8.f, 8.f }, { 16.f, 16.f }, Color4F { 0.f, 0.f, 1.f, 1.f });
    // Popping goes back to the first target, not to the screen, with that target's own viewport
    // and projection. It must not clear it again, or the green half would be lost.
    renderer.popTarget();
    renderer.drawQuad(
        nullptr, quadFor({ 8.f, 8.f, 8.f, 8.f }, { 255, 255, 0, 255 })); // top-right, back in target 0
    renderer.popTarget();
    // After the second pop, points are window points again. This quad fills the top-right corner,
    // image rows 0 to 9, where a projection left over from a target would not put it.
    renderer.drawQuad(nullptr, quadFor({ 310.f, 470.f, 10.f, 10.f }, { 0, 0, 255, 255 }));
    renderer.endFrame();

    const Image screen = readFramebuffer(kite::testing::kTestSurface);
    EXPECT_TRUE(near(pixelAt(screen, 5, 475), { 255, 0, 0, 255 }));
    EXPECT_TRUE(near(pixelAt(screen, 315, 5), { 0, 0, 255, 255 }));
    EXPECT_TRUE(near(pixelAt(screen, 20, 475), { 0, 0, 0, 255 }))
        << "nothing of the targets lands on the screen";

    // readFramebuffer() reads whichever framebuffer is bound, so each target is bound before its
    // read.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
    const Image first = readFramebuffer({ 8.f, 8.f }, CapturedAlpha::Premultiplied);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[1]);
    const Image second = readFramebuffer({ 8.f, 8.f }, CapturedAlpha::Premultiplied);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    EXPECT_TRUE(near(pixelAt(first, 1, 6), { 0, 255, 0, 255 }));
    EXPECT_TRUE(near(pixelAt(first, 6, 1), { 255, 255, 0, 255 }));
    // Pixel (6, 6) is about point (13, 3): right of the green half and below the yellow quarter,
    // so it keeps the transparent clear colour.
    EXPECT_TRUE(near(pixelAt(first, 6, 6), { 0, 0, 0, 0 }));
    EXPECT_TRUE(near(pixelAt(second, 4, 4), { 0, 0, 255, 255 })) << "the nested target was cleared";
    glDeleteFramebuffers(2, framebuffers);
    glDeleteTextures(2, textures);
}

TEST_F(RendererTest, DrawsAgainAfterARealContextLoss)
{
    std::string error;
    // The test destroys a context of its own, so the shared one used by the other tests survives.
    auto lost = HeadlessGlContext::create(kite::testing::kTestSurface, &error);
    ASSERT_NE(lost, nullptr) << error;
    {
        // Held by pointer so that the renderer can be destroyed at a chosen moment, before the
        // replacement context goes at the end of the block.
        auto owned = std::make_unique<Renderer>();
        Renderer& renderer = *owned;
        // This texture is made from pixels in memory, so restoring it cannot rely on reading an
        // image file again.
        RefPtr<Texture2D> picture
            = Texture2D::createWithImage(solidImage(2, 2, { 0, 200, 0, 255 }), "generated");
        // The same frame is drawn before and after the loss, which allows an exact comparison. It
        // has one plain and one textured quad, so both ways of drawing have to recover.
        auto drawAndRead = [&] {
            renderer.beginFrame(kite::testing::kTestSurface, kWin, kBlack);
            renderer.drawQuad(nullptr, quadFor({ 0.f, 0.f, 100.f, 100.f }, { 200, 0, 0, 255 }));
            renderer.drawQuad(picture.get(), quadFor({ 200.f, 300.f, 100.f, 100.f }));
            renderer.endFrame();
            return readFramebuffer(kite::testing::kTestSurface);
        };
        const Image before = drawAndRead();
        EXPECT_TRUE(near(pixelAt(before, 50, 430), { 200, 0, 0, 255 }));
        EXPECT_TRUE(near(pixelAt(before, 250, 130), { 0, 200, 0, 255 }));

        // The context goes away with every GL object in it; a new one takes its place.
        lost.reset();
        // The new context must exist before the reload and recreate calls, because both make GL
        // objects and those belong to the current context.
        auto replacement = HeadlessGlContext::create(kite::testing::kTestSurface, &error);
        ASSERT_NE(replacement, nullptr) << error;
        TextureCache::shared().reloadAllAfterContextLoss();
        renderer.recreateAfterContextLoss();
        ASSERT_TRUE(renderer.ok());
        ASSERT_TRUE(picture->valid());

        const Image after = drawAndRead();
        EXPECT_EQ(after.rgba, before.rgba);
        // The renderer and the texture go while their context is still current.
        picture.reset();
        // Resetting the pointer gives up only the test's own reference. Draining the pool releases
        // those it still holds, so the texture's GL name is not deleted later under another
        // context.
        AutoreleasePool::shared().drain();
        owned.reset();
    }
    // The replacement context ended with the block, so the shared one is made current again for
    // the tests that follow.
    ASSERT_TRUE(kite::testing::sharedGlContext()->makeCurrent());
}
