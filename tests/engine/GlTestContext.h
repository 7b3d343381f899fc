#pragma once

// A test fixture with a real OpenGL ES 2 context: an EGL pbuffer of 320 x 480 on Mesa's
// surfaceless platform (llvmpipe), made once per test binary and current in every test. Each test
// leaves the texture cache empty and the auto-release pool drained, so no texture outlives it.

#include "engine/base/AutoreleasePool.h"
#include "engine/render/HeadlessGlContext.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace kite::testing {

inline constexpr Size kTestSurface { 320.f, 480.f };

// The binary's one context, or null with the reason in `error()`.
inline HeadlessGlContext* sharedGlContext()
{
    static std::string error;
    static const std::unique_ptr<HeadlessGlContext> context = HeadlessGlContext::create(kTestSurface, &error);
    if (!context) ADD_FAILURE() << "no headless GL context: " << error;
    return context.get();
}

class GlTestContext : public ::testing::Test {
protected:
    void SetUp() override
    {
        HeadlessGlContext* context = sharedGlContext();
        ASSERT_NE(context, nullptr);
        ASSERT_TRUE(context->makeCurrent());
    }

    void TearDown() override
    {
        AutoreleasePool::shared().drain();
        TextureCache::shared().removeAllTextures();
        EXPECT_EQ(TextureCache::shared().liveTextureCount(), 0u) << "a texture outlived its test";
    }
};

using Rgba = std::array<int, 4>;

inline Rgba pixelAt(const Image& image, int x, int y)
{
    const std::uint8_t* p = image.pixel(x, y);
    return { p[0], p[1], p[2], p[3] };
}

// Channels equal within `tolerance` (GL's rounding of blends and of colour conversions).
inline ::testing::AssertionResult near(const Rgba& actual, const Rgba& expected, int tolerance = 1)
{
    for (std::size_t i = 0; i < 4; ++i)
        if (std::abs(actual[i] - expected[i]) > tolerance)
            return ::testing::AssertionFailure()
                << "got (" << actual[0] << "," << actual[1] << "," << actual[2] << "," << actual[3]
                << ") want (" << expected[0] << "," << expected[1] << "," << expected[2] << "," << expected[3]
                << ")";
    return ::testing::AssertionSuccess();
}

// An image of one colour (straight alpha).
inline Image solidImage(int width, int height, Rgba colour)
{
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(image.byteSize());
    for (std::size_t i = 0; i < image.rgba.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c)
            image.rgba[i + c] = static_cast<std::uint8_t>(colour[c]);
    return image;
}

} // namespace kite::testing
