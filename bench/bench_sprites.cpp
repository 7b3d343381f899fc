// Frame cost of rotated, scaled, tinted sprites from 4 textures on the headless GLES 2 context
// (Mesa llvmpipe): one frame is update + draw + glFinish.
//
//   engine          the director steps a scene of sprites turned by RotateBy actions; the sprite
//                   batch draws them
//   raw             a minimal GLES 2 loop in the same process: it computes the same quads each
//                   frame into one vertex buffer (static index buffer) and draws them with one
//                   call per texture run
//   raw_per_sprite  the same quads drawn one sprite at a time (an upload and a draw call each),
//                   as libraries without batching do
//
// After the runs it prints the median frame times side by side and the ratio engine / raw, and
// checks that the engine made exactly one draw call per texture change in draw order.

#include "engine/actions/RotateActions.h"
#include "engine/actions/TimingActions.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/HeadlessGlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace kite;

namespace {

// Simulated time per frame, used by the director's step and by the raw loop's clock alike. It is
// fixed, so the poses drawn depend on the number of frames and not on how fast the machine runs
// them.
constexpr float kDt = 1.f / 60.f;
constexpr int kTextureCount = 4;
constexpr int kPictureSize = 64;
// Sprites come in blocks of one texture, as a game's layers do: 12 texture changes per frame.
constexpr int kRuns = 12;

// One sprite as plain data. EngineScene and RawLoop both build from a list of these, so they draw
// the same sprites in the same order. Positions lie in a 320 x 480 space whatever the surface size
// is.
struct SpriteSpec {
    Vec2 position;
    float scale;
    float startAngle; // degrees clockwise
    float speed; // degrees per second
    Color3B tint;
    std::uint8_t opacity;
    int texture;
};

// Builds the same list for the same count each time, because the generator starts from a fixed
// seed. Callers rely on this: they call it again just to count texture changes instead of passing
// the list around. Adding, removing or reordering a next() call changes every value drawn after
// it.
std::vector<SpriteSpec> makeSprites(int count)
{
    std::uint32_t state = 12345u;
    // A linear congruential step that wraps modulo 2^32. Dropping the low 8 bits leaves a 24-bit
    // integer, which a float holds exactly, so dividing by 2^24 gives a value from 0 up to but not
    // including 1.
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<SpriteSpec> sprites;
    sprites.reserve(static_cast<std::size_t>(count));
    // Rounded up, so that no more than kRuns blocks arise: 300 sprites give blocks of 25 and 3000
    // give blocks of 250, 12 blocks each. A count that 12 does not divide can give fewer, for
    // example 13 sprites make 7 blocks of at most 2. With a count of 0 this is 0, but the loop
    // that divides by it does not run.
    const int perRun = (count + kRuns - 1) / kRuns;
    for (int i = 0; i < count; ++i) {
        SpriteSpec s;
        // Braced initialisers evaluate from left to right, so x takes the first random number and
        // y the second. Function call arguments would not guarantee that order.
        s.position = { next() * 320.f, next() * 480.f };
        s.scale = 0.5f + next();
        s.startAngle = next() * 360.f;
        // At least 30, never 0: the engine scene divides 360 by the speed to get the length of a
        // turn.
        s.speed = 30.f + next() * 150.f;
        s.tint = { static_cast<std::uint8_t>(128 + next() * 127),
            static_cast<std::uint8_t>(128 + next() * 127), static_cast<std::uint8_t>(128 + next() * 127) };
        s.opacity = static_cast<std::uint8_t>(160 + next() * 95);
        // Blocks cycle through the textures as 0, 1, 2, 3, 0 and so on, so neighbouring blocks
        // differ and each block start is a texture change. With 300 sprites, number 24 has texture
        // 0 and number 25 has texture 1.
        s.texture = (i / perRun) % kTextureCount;
        sprites.push_back(s);
    }
    return sprites;
}

// Number of runs of equal texture in list order, which is the least number of draw calls that
// keeps this order with one texture bound per call. The first sprite counts as a change, and an
// empty list gives 0.
int textureChanges(const std::vector<SpriteSpec>& sprites)
{
    int changes = 0;
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (i == 0 || sprites[i].texture != sprites[i - 1].texture) ++changes;
    return changes;
}

// A soft disc in one of four colours, straight alpha.
Image picture(int index)
{
    static constexpr std::array<std::array<int, 3>, kTextureCount> colours
        = { { { 255, 90, 90 }, { 90, 200, 255 }, { 255, 220, 80 }, { 140, 255, 140 } } };
    Image image;
    image.width = image.height = kPictureSize;
    image.rgba.resize(image.byteSize());
    const float r = kPictureSize * 0.5f;
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x) {
            // Distance from the picture's centre to the pixel's centre, hence the added 0.5;
            // without it the disc would sit half a pixel off.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            std::uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(colours[static_cast<std::size_t>(index)][0]);
            p[1] = static_cast<std::uint8_t>(colours[static_cast<std::size_t>(index)][1]);
            p[2] = static_cast<std::uint8_t>(colours[static_cast<std::size_t>(index)][2]);
            // Alpha climbs by 64 per pixel inwards from the rim, so the soft edge is about 4
            // pixels wide. Pixel (0, 32) has d = 31.504, which gives 0.496 * 64 = 31.7, stored as
            // 31. The corners lie outside the disc and clamp to 0, yet keep their colour.
            p[3] = static_cast<std::uint8_t>(std::clamp((r - d) * 64.f, 0.f, 255.f));
        }
    return image;
}

// One headless context per surface size for the whole run.
HeadlessGlContext& contextFor(Size surface)
{
    static std::map<std::pair<int, int>, std::unique_ptr<HeadlessGlContext>> contexts;
    // The reference points into the map, so filling the slot below stores the context for later
    // calls with the same whole-pixel size.
    auto& slot = contexts[{ static_cast<int>(surface.width), static_cast<int>(surface.height) }];
    if (!slot) {
        std::string error;
        slot = HeadlessGlContext::create(surface, &error);
        if (!slot) {
            std::fprintf(stderr, "bench_sprites: %s\n", error.c_str());
            // Nothing can be measured without a context, so failure ends the whole program;
            // callers therefore need not check the result.
            std::exit(1);
        }
    }
    // Done on each call and not just on creation, since another size may have been current in
    // between. GL objects made afterwards then belong to this context, which is why callers come
    // here before they build a scene or a loop.
    slot->makeCurrent();
    return *slot;
}

// ---------------------------------------------------------------------------------------------
// The engine: a scene of sprites, turned by actions, drawn by the director.

class EngineScene {
public:
    // Fills the shared director, so only one EngineScene may exist at a time. The director is
    // reset first to drop whatever an earlier run left in it, and is then pointed at this object's
    // own renderer.
    EngineScene(int count, Size surface)
        : m_specs(makeSprites(count))
    {
        Director& director = Director::shared();
        director.reset();
        director.setRenderer(&m_renderer);
        director.setSurfaceSize(surface);
        for (int i = 0; i < kTextureCount; ++i)
            m_textures.emplace_back(Texture2D::createWithImage(picture(i), ""));
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        for (const SpriteSpec& s : m_specs) {
            Sprite* sprite = Sprite::createWithTexture(m_textures[static_cast<std::size_t>(s.texture)].get());
            sprite->setPosition(s.position);
            sprite->setScale(s.scale);
            sprite->setRotation(s.startAngle);
            sprite->setColor(s.tint);
            sprite->setOpacity(s.opacity);
            // Added in list order and without a z order of their own; drewAsExpected compares the
            // draw calls with the texture changes of that same order.
            layer->addChild(sprite);
            // One full turn takes 360 / speed seconds, so a speed of 90 turns the sprite once in 4
            // s. Repeated for ever, this gives the constant speed that RawLoop computes directly.
            sprite->runAction(RepeatForever::create(RotateBy::create(360.f / s.speed, 360.f)));
        }
        director.runWithScene(scene);
    }
    // The scene goes first, then the director lets go of m_renderer, which is about to be
    // destroyed with this object. Draining the pool last releases objects still waiting there
    // while the context is current, so that they do not pile up into the next run.
    ~EngineScene()
    {
        Director::shared().reset();
        Director::shared().setRenderer(nullptr);
        m_textures.clear();
        AutoreleasePool::shared().drain();
    }
    EngineScene(const EngineScene&) = delete;
    EngineScene& operator=(const EngineScene&) = delete;

    void frame()
    {
        Director::shared().step(kDt);
        // Waits until the drawing is finished. Without it the timing would cover little more than
        // issuing the commands, and leftover work would spill into the next frame measured.
        glFinish();
    }
    // The batch must make one draw call per texture change in draw order.
    bool drewAsExpected() const
    {
        // Both figures describe the last frame only, so at least one frame must have been drawn.
        // The quad count is checked as well, because a frame that left out sprites could still
        // show the right number of draw calls.
        return m_renderer.drawCallsLastFrame() == textureChanges(m_specs)
            && m_renderer.quadsLastFrame() == static_cast<int>(m_specs.size());
    }
    int drawCalls() const { return m_renderer.drawCallsLastFrame(); }

private:
    std::vector<SpriteSpec> m_specs;
    Renderer m_renderer;
    std::vector<RefPtr<Texture2D>> m_textures;
};

void engineFrames(benchmark::State& state, int count, Size surface)
{
    contextFor(surface);
    EngineScene scene(count, surface);
    // One frame outside the timed loop, so that first-use costs do not enter the figures.
    scene.frame();
    for (auto _ : state)
        scene.frame();
    state.counters["draw_calls"] = scene.drawCalls();
    state.counters["texture_changes"] = textureChanges(makeSprites(count));
    if (!scene.drewAsExpected())
        state.SkipWithError("draw calls differ from the texture changes in draw order");
}

// ---------------------------------------------------------------------------------------------
// The raw loop: the least a GLES 2 program can do for the same picture.

struct RawVertex {
    // The layout is repeated as byte offsets in RawLoop::begin: position at 0, texture coordinates
    // at 8, colour at 16, 20 bytes in all. Changing a field here means changing the offsets there.
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};

constexpr const char* kRawVertexShader = R"(
attribute vec2 a_position; attribute vec2 a_texCoord; attribute vec4 a_color;
uniform vec4 u_projection; varying vec2 v_texCoord; varying vec4 v_color;
void main() { gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
              v_texCoord = a_texCoord; v_color = a_color; })";
constexpr const char* kRawFragmentShader = R"(
precision mediump float; uniform sampler2D u_texture; varying vec2 v_texCoord; varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

// Owns its GL objects and expects the same context to be current when it is built, used and
// destroyed. Buffers and textures are prepared once; each draw call then runs computeQuads, begin,
// an upload and the drawing, in which only the vertices change. Copying is disabled because two
// copies would delete the same GL names.
class RawLoop {
public:
    RawLoop(int count, Size surface)
        : m_specs(makeSprites(count))
        , m_surface(surface)
    {
        auto shader = [](GLenum kind, const char* source) {
            GLuint s = glCreateShader(kind);
            glShaderSource(s, 1, &source, nullptr);
            glCompileShader(s);
            return s;
        };
        m_program = glCreateProgram();
        const GLuint vs = shader(GL_VERTEX_SHADER, kRawVertexShader);
        const GLuint fs = shader(GL_FRAGMENT_SHADER, kRawFragmentShader);
        glAttachShader(m_program, vs);
        glAttachShader(m_program, fs);
        // Attribute locations take effect when the program is linked, so they must be bound before
        // that. begin uses the numbers 0, 1 and 2 directly.
        glBindAttribLocation(m_program, 0, "a_position");
        glBindAttribLocation(m_program, 1, "a_texCoord");
        glBindAttribLocation(m_program, 2, "a_color");
        glLinkProgram(m_program);
        glDeleteShader(vs);
        glDeleteShader(fs);
        // The uniforms below are set on the program in use. They stay stored in it, so they need
        // setting only once.
        glUseProgram(m_program);
        glUniform1i(glGetUniformLocation(m_program, "u_texture"), 0);
        // Maps 0..320 and 0..480 to the clip range -1..1: x = 160 gives 160 * 2 / 320 - 1 = 0. The
        // scale does not depend on the surface; the viewport set in begin stretches the picture to
        // fit.
        glUniform4f(glGetUniformLocation(m_program, "u_projection"), 2.f / 320.f, 2.f / 480.f, -1.f, -1.f);

        std::vector<GLushort> indices(m_specs.size() * 6);
        for (std::size_t q = 0; q < m_specs.size(); ++q) {
            // Indices are 16 bits wide, which limits a loop to 16384 sprites of 4 vertices. The
            // largest count used here, 3000, needs 12000.
            const auto b = static_cast<GLushort>(q * 4);
            // Two triangles sharing the diagonal between corners 1 and 2. Sprite 1 gets 4, 5, 6,
            // 6, 5, 7. The corner order is the one computeQuads writes: bottom left, bottom right,
            // top left, top right.
            const GLushort quad[6] = { b, static_cast<GLushort>(b + 1), static_cast<GLushort>(b + 2),
                static_cast<GLushort>(b + 2), static_cast<GLushort>(b + 1), static_cast<GLushort>(b + 3) };
            std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
        }
        glGenBuffers(1, &m_indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
            indices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &m_vertices);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_specs.size() * 4 * sizeof(RawVertex)),
            nullptr, GL_STREAM_DRAW);

        for (int i = 0; i < kTextureCount; ++i) {
            Image image = picture(i);
            // Multiplies the colour by alpha, as the blend function in begin expects. Adding 127
            // rounds to the nearest value: 90 at alpha 31 is 2790 / 255 = 10.9 and becomes 11,
            // where plain division would give 10.
            for (std::size_t p = 0; p < image.rgba.size(); p += 4)
                for (std::size_t c = 0; c < 3; ++c)
                    image.rgba[p + c]
                        = static_cast<std::uint8_t>((image.rgba[p + c] * image.rgba[p + 3] + 127) / 255);
            glGenTextures(1, &m_textures[static_cast<std::size_t>(i)]);
            glBindTexture(GL_TEXTURE_2D, m_textures[static_cast<std::size_t>(i)]);
            // The default minifying filter reads mipmaps, and none are made here, so without this
            // line the texture would be incomplete and would not sample properly.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPictureSize, kPictureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                image.rgba.data());
        }
        m_quads.resize(m_specs.size() * 4);
    }

    ~RawLoop()
    {
        glDeleteTextures(kTextureCount, m_textures.data());
        glDeleteBuffers(1, &m_vertices);
        glDeleteBuffers(1, &m_indices);
        glDeleteProgram(m_program);
    }
    RawLoop(const RawLoop&) = delete;
    RawLoop& operator=(const RawLoop&) = delete;

    // The quads of the frame at time t, as the engine computes them (centre anchor, clockwise).
    void computeQuads()
    {
        // Each call moves the clock on by one step, so each of the two draw methods must call this
        // exactly once per frame.
        m_time += kDt;
        const float half = kPictureSize * 0.5f;
        for (std::size_t i = 0; i < m_specs.size(); ++i) {
            const SpriteSpec& s = m_specs[i];
            const float radians = (s.startAngle + s.speed * m_time) * std::numbers::pi_v<float> / 180.f;
            // Scale is folded into the sine and cosine, so one multiplication per term both turns
            // and scales a corner.
            const float c = std::cos(radians) * s.scale;
            const float n = std::sin(radians) * s.scale;
            const unsigned a = s.opacity;
            // The tint is multiplied by the opacity with the same rounding as the texture: 200 at
            // opacity 200 gives 40127 / 255 = 157. Texture and vertex colour are then both
            // premultiplied, and so is their product in the fragment shader.
            const auto r = static_cast<std::uint8_t>((s.tint.r * a + 127) / 255);
            const auto g = static_cast<std::uint8_t>((s.tint.g * a + 127) / 255);
            const auto b = static_cast<std::uint8_t>((s.tint.b * a + 127) / 255);
            // Each row is x, y, u, v. The y axis points up while the first picture row lies at v =
            // 0, so the top corners take v = 0 and the bottom ones v = 1.
            const float corners[4][4] = { { -half, -half, 0.f, 1.f }, { half, -half, 1.f, 1.f },
                { -half, half, 0.f, 0.f }, { half, half, 1.f, 0.f } };
            for (std::size_t k = 0; k < 4; ++k) {
                const float x = corners[k][0];
                const float y = corners[k][1];
                // Clockwise with y pointing up: at 90 degrees and scale 1, c is 0 and n is 1, so
                // the top right corner (32, 32) moves to (32, -32), the bottom right.
                m_quads[i * 4 + k] = { s.position.x + x * c + y * n, s.position.y - x * n + y * c,
                    corners[k][2], corners[k][3], r, g, b, static_cast<std::uint8_t>(a) };
            }
        }
    }

    void begin()
    {
        glViewport(0, 0, static_cast<GLsizei>(m_surface.width), static_cast<GLsizei>(m_surface.height));
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        // All state every frame, as the engine does: in the paired run both share the context.
        glUseProgram(m_program);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Must come before the attribute pointers, which record the buffer bound at that moment.
        // The draw methods later replace this buffer's contents but keep its name, so the pointers
        // stay valid.
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(RawVertex), reinterpret_cast<const void*>(0));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(RawVertex), reinterpret_cast<const void*>(8));
        glVertexAttribPointer(
            2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(RawVertex), reinterpret_cast<const void*>(16));
    }

    // One upload, one draw call per run of one texture.
    void drawBatched()
    {
        computeQuads();
        begin();
        // Specifies the whole store anew instead of overwriting part of it, which lets the driver
        // hand out fresh memory without waiting for an earlier draw. It also restores the full
        // size after drawOneByOne has shrunk the buffer to one quad.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_quads.size() * sizeof(RawVertex)),
            m_quads.data(), GL_STREAM_DRAW);
        std::size_t start = 0;
        // Runs one step past the last sprite so that the final run is drawn too; the bounds test
        // comes first and keeps that step from reading beyond the list. With 300 sprites the first
        // draw happens at i = 25 with 150 indices, and the second run starts at byte 25 * 6 * 2 =
        // 300 of the index buffer.
        for (std::size_t i = 1; i <= m_specs.size(); ++i) {
            if (i < m_specs.size() && m_specs[i].texture == m_specs[start].texture) continue;
            glBindTexture(GL_TEXTURE_2D, m_textures[static_cast<std::size_t>(m_specs[start].texture)]);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((i - start) * 6), GL_UNSIGNED_SHORT,
                reinterpret_cast<const void*>(start * 6 * sizeof(GLushort)));
            start = i;
        }
        glFinish();
    }

    // One upload and one draw call per sprite.
    void drawOneByOne()
    {
        computeQuads();
        begin();
        for (std::size_t i = 0; i < m_specs.size(); ++i) {
            glBindTexture(GL_TEXTURE_2D, m_textures[static_cast<std::size_t>(m_specs[i].texture)]);
            // Each quad goes to the start of the buffer, so each draw can use the first six
            // indices, which refer to vertices 0 to 3.
            glBufferData(GL_ARRAY_BUFFER, 4 * sizeof(RawVertex), &m_quads[i * 4], GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        }
        glFinish();
    }

private:
    std::vector<SpriteSpec> m_specs;
    Size m_surface;
    std::vector<RawVertex> m_quads;
    GLuint m_program = 0;
    GLuint m_vertices = 0;
    GLuint m_indices = 0;
    std::array<GLuint, kTextureCount> m_textures {};
    float m_time = 0.f;
};

void rawFrames(benchmark::State& state, int count, Size surface, bool oneByOne)
{
    contextFor(surface);
    RawLoop loop(count, surface);
    for (auto _ : state) {
        if (oneByOne)
            loop.drawOneByOne();
        else
            loop.drawBatched();
    }
    // Worked out from the list, not counted by GL: one call per sprite, or one per texture run.
    state.counters["draw_calls"] = oneByOne ? count : textureChanges(makeSprites(count));
}

// Keeps the medians of every run for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Only the median rows are kept, in the unit set for the benchmark. The key is the
        // registered name, such as raw/300/320x480, without the suffixes the library prints, so
        // main can look it up with the string it registered.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians; // milliseconds per frame
};

// pairedRun fills this by position, so the field order must match its return statement.
struct Paired {
    double rawMs = 0.0;
    double engineMs = 0.0;
    double perSpriteMs = 0.0;
    bool drewAsExpected = false;
};

// Takes a copy because it sorts. For an even count it returns the upper of the two middle values:
// of 90 times, the 46th smallest. An empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Frames of the three loops taken in turn in one context, so that a change in the machine's load
// hits all of them alike; the medians are compared.
Paired pairedRun(int count, Size surface, int frames)
{
    contextFor(surface);
    EngineScene engine(count, surface);
    RawLoop raw(count, surface);
    using Clock = std::chrono::steady_clock;
    // Each of the three frame functions ends with glFinish, so the work of one loop is not charged
    // to the next.
    auto timed = [](auto&& frame) {
        const auto start = Clock::now();
        frame();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    // Untimed rounds, so that first-use costs of all three loops stay out of the medians.
    for (int i = 0; i < 3; ++i) {
        engine.frame();
        raw.drawBatched();
        raw.drawOneByOne();
    }
    std::vector<double> rawTimes, engineTimes, perSpriteTimes;
    for (int i = 0; i < frames; ++i) {
        rawTimes.push_back(timed([&] { raw.drawBatched(); }));
        engineTimes.push_back(timed([&] { engine.frame(); }));
        perSpriteTimes.push_back(timed([&] { raw.drawOneByOne(); }));
    }
    // The renderer's counts are still those of the last engine frame here, as the raw loops draw
    // without it.
    return { median(rawTimes), median(engineTimes), median(perSpriteTimes), engine.drewAsExpected() };
}

} // namespace

int main(int argc, char** argv)
{
    struct Surface {
        const char* name;
        Size size;
    };
    const Surface surfaces[] = { { "320x480", { 320.f, 480.f } }, { "1080x1920", { 1080.f, 1920.f } } };
    const int counts[] = { 300, 3000 };
    for (const Surface& surface : surfaces)
        for (int count : counts) {
            const std::string suffix = "/" + std::to_string(count) + "/" + surface.name;
            const Size size = surface.size;
            // The lambdas capture by value because the benchmarks run only after these loops have
            // ended. Wall time is used since the software rasteriser works on threads of its own,
            // whose time the main thread's CPU time would miss. The repetitions are what produces
            // the median that SummaryReporter collects.
            for (auto* b : { benchmark::RegisterBenchmark(("raw" + suffix).c_str(),
                                 [=](benchmark::State& s) { rawFrames(s, count, size, false); }),
                     benchmark::RegisterBenchmark(("engine" + suffix).c_str(),
                         [=](benchmark::State& s) { engineFrames(s, count, size); }),
                     benchmark::RegisterBenchmark(("raw_per_sprite" + suffix).c_str(),
                         [=](benchmark::State& s) { rawFrames(s, count, size, true); }) })
                b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
        }

    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-8s %-10s %12s %12s %8s %18s %10s\n", "sprites", "surface", "raw ms", "engine ms",
        "ratio", "raw/sprite ms", "ratio");
    for (const Surface& surface : surfaces)
        for (int count : counts) {
            const std::string suffix = "/" + std::to_string(count) + "/" + surface.name;
            const auto raw = reporter.medians.find("raw" + suffix);
            const auto engine = reporter.medians.find("engine" + suffix);
            const auto single = reporter.medians.find("raw_per_sprite" + suffix);
            // A name filter on the command line can leave benchmarks out. A row needs both raw and
            // engine; a missing per-sprite result is printed as 0.
            if (raw == reporter.medians.end() || engine == reporter.medians.end()) continue;
            const double perSprite = single == reporter.medians.end() ? 0.0 : single->second;
            std::printf("%-8d %-10s %12.3f %12.3f %8.3f %18.3f %10.3f\n", count, surface.name, raw->second,
                engine->second, engine->second / raw->second, perSprite,
                perSprite > 0.0 ? perSprite / raw->second : 0.0);
        }

    // The same comparison with the frames taken in turn (see pairedRun): the figure to quote on
    // a machine shared with other work.
    std::printf("\npaired frames (medians, ms)\n%-8s %-10s %10s %10s %8s %14s %8s %s\n", "sprites", "surface",
        "raw", "engine", "ratio", "raw/sprite", "ratio", "draw calls");
    bool allAsExpected = true;
    for (const Surface& surface : surfaces)
        for (int count : counts) {
            // Fewer rounds for the large scenes, whose frames take longer. This part does not go
            // through the benchmark library, so a name filter does not affect it.
            const Paired p = pairedRun(count, surface.size, count >= 3000 ? 30 : 90);
            allAsExpected = allAsExpected && p.drewAsExpected;
            std::printf("%-8d %-10s %10.3f %10.3f %8.3f %14.3f %8.3f %s\n", count, surface.name, p.rawMs,
                p.engineMs, p.engineMs / p.rawMs, p.perSpriteMs, p.perSpriteMs / p.rawMs,
                p.drewAsExpected ? "= texture changes" : "WRONG");
        }
    benchmark::Shutdown();
    // The exit code reflects only the draw call and quad check of the paired runs, not the speed,
    // so a script can test the batching without depending on the machine.
    return allAsExpected ? 0 : 1;
}
