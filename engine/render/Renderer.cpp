/*
 * Collects textured quads and draws them in batches with one GLES 2 shader. drawQuad() writes four
 * vertices and extends or opens a run of equal texture and blend mode; flush() uploads the
 * vertices once and issues one draw call per run, in queue order, so later quads cover earlier
 * ones. Frame starts and ends, target changes and a full batch all flush first, because queued
 * quads belong to the target that was current when they were added. The GL objects live in Impl
 * and are made again after a context loss.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>
#include <cstddef>
#include <string>
#include <vector>

namespace kite {

namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection; // scale x, scale y, offset x, offset y: window points to clip space
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// The product is not multiplied by alpha again: drawQuad() has already scaled the tint, and
// flush() blends with a source factor of GL_ONE.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// Fixed locations, bound before linking, let flush() set up the attributes without asking the
// program for them.
enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

struct Vertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
};
// Four floats take 16 bytes and the colour 4, so a quad uploads 80 bytes; padding would enlarge
// that.
static_assert(sizeof(Vertex) == 20);

// Consecutive quads that share texture and blend mode. The runs of a batch follow each other
// without gaps, and firstQuad counts from the start of that batch.
struct Run {
    GLuint texture;
    BlendMode blend;
    int firstQuad;
    int quadCount;
};

struct Target {
    GLuint framebuffer = 0;
    GLsizei width = 0;
    GLsizei height = 0;
    std::array<float, 4> projection { 1.f, 1.f, 0.f, 0.f };
};

// Maps 0..w and 0..h to -1..1. With w = 800 the scale is 0.0025 and the offset -1, so x = 0 gives
// -1 and x = 800 gives 1. A side of zero or less counts as 1, which avoids a division by zero.
std::array<float, 4> projectionFor(Size points)
{
    const float w = points.width > 0.f ? points.width : 1.f;
    const float h = points.height > 0.f ? points.height : 1.f;
    return { 2.f / w, 2.f / h, -1.f, -1.f };
}

GLuint compile(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        std::string info(1024, '\0');
        GLsizei length = 0;
        glGetShaderInfoLog(shader, static_cast<GLsizei>(info.size()), &length, info.data());
        info.resize(static_cast<std::size_t>(length));
        log("renderer: shader compilation failed: {}", info);
        glDeleteShader(shader);
        // GL does not use 0 as a shader name, so createObjects() can test the result directly.
        return 0;
    }
    return shader;
}

} // namespace

struct Renderer::Impl {
    GLuint program = 0;
    GLint projectionUniform = -1;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint whiteTexture = 0;

    // Sized once for a full batch; drawQuad() writes by index, and quadCount tells how much of it
    // is in use.
    std::vector<Vertex> vertices = std::vector<Vertex>(std::size_t { kMaxQuadsPerBatch } * 4);
    std::vector<Run> runs;
    int quadCount = 0;

    Target target;
    std::vector<Target> savedTargets;
    int drawCalls = 0;
    int quadsDrawn = 0;

    // Overwrites the names without deleting what they held, so it may run only on a new Impl or
    // after forgetObjects(). Needs a current context.
    void createObjects()
    {
        program = 0;
        if (GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader)) {
            if (GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader)) {
                program = glCreateProgram();
                glAttachShader(program, vs);
                glAttachShader(program, fs);
                // Attribute locations take effect at link time, so these calls must stay before
                // glLinkProgram().
                glBindAttribLocation(program, kPosition, "a_position");
                glBindAttribLocation(program, kTexCoord, "a_texCoord");
                glBindAttribLocation(program, kColor, "a_color");
                glLinkProgram(program);
                GLint linked = GL_FALSE;
                glGetProgramiv(program, GL_LINK_STATUS, &linked);
                if (linked != GL_TRUE) {
                    log("renderer: shader program did not link");
                    glDeleteProgram(program);
                    program = 0;
                }
                // An attached shader is only marked here and goes away together with the program.
                glDeleteShader(fs);
            }
            glDeleteShader(vs);
        }
        if (program) {
            glUseProgram(program);
            projectionUniform = glGetUniformLocation(program, "u_projection");
            // The sampler keeps this value in the program; unit 0 is the one flush() activates.
            glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
        }

        // Two triangles per quad over the corners bottom-left, bottom-right, top-left, top-right;
        // the same for every frame, so it is uploaded once.
        std::vector<GLushort> indices(std::size_t { kMaxQuadsPerBatch } * 6);
        for (int q = 0; q < kMaxQuadsPerBatch; ++q) {
            // Indices are 16-bit, so kMaxQuadsPerBatch must not exceed 16384, whose last index is
            // 65535. Quad 2 has base 8 and gets 8, 9, 10 and 10, 9, 11.
            const auto base = static_cast<GLushort>(q * 4);
            GLushort* i = &indices[static_cast<std::size_t>(q) * 6];
            i[0] = base;
            i[1] = static_cast<GLushort>(base + 1);
            i[2] = static_cast<GLushort>(base + 2);
            i[3] = static_cast<GLushort>(base + 2);
            i[4] = static_cast<GLushort>(base + 1);
            i[5] = static_cast<GLushort>(base + 3);
        }
        glGenBuffers(1, &indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
            indices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &vertexBuffer);

        // Colour layers draw with a 1 x 1 white texture: one shader and one batch for everything.
        const std::uint8_t white[4] = { 255, 255, 255, 255 };
        glGenTextures(1, &whiteTexture);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        // The default minifying filter expects mipmaps; without this the texture would be
        // incomplete and would not sample as white.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glBindTexture(GL_TEXTURE_2D, 0);
    }

    void deleteObjects()
    {
        if (program) glDeleteProgram(program);
        if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
        if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
        if (whiteTexture) glDeleteTextures(1, &whiteTexture);
        forgetObjects();
    }

    // Drops the names without any GL call, as a lost context requires. Queued runs go too, since
    // they hold texture names of that context.
    void forgetObjects()
    {
        program = 0;
        projectionUniform = -1;
        vertexBuffer = indexBuffer = whiteTexture = 0;
        runs.clear();
        quadCount = 0;
    }

    void applyTarget() const
    {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, target.width, target.height);
    }

    void clear(Color4F color) const
    {
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void flush()
    {
        if (quadCount == 0) return;
        // The queue is emptied even though nothing can be drawn; otherwise a full batch would stay
        // full and drawQuad() would write past the end of `vertices`.
        if (program == 0) {
            runs.clear();
            quadCount = 0;
            return;
        }
        // The whole state is set on every flush: texture uploads and other GL users between
        // flushes may have changed bindings, and a flush is rare enough for this to cost nothing.
        glUseProgram(program);
        glUniform4f(projectionUniform, target.projection[0], target.projection[1], target.projection[2],
            target.projection[3]);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);

        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER,
            static_cast<GLsizeiptr>(static_cast<std::size_t>(quadCount) * 4 * sizeof(Vertex)),
            vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glEnableVertexAttribArray(kPosition);
        glEnableVertexAttribArray(kTexCoord);
        glEnableVertexAttribArray(kColor);
        // With a buffer bound to GL_ARRAY_BUFFER, the pointer arguments are byte offsets into it,
        // so the binding above has to come first.
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
            reinterpret_cast<const void*>(offsetof(Vertex, x)));
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
            reinterpret_cast<const void*>(offsetof(Vertex, u)));
        // GL_TRUE scales the bytes 0..255 to 0..1 for the shader.
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
            reinterpret_cast<const void*>(offsetof(Vertex, r)));

        // The first run binds both its texture and its blend mode: drawQuad() lets no name 0 into
        // a run, and the optional starts empty.
        GLuint boundTexture = 0;
        std::optional<BlendMode> boundBlend;
        for (const Run& run : runs) {
            if (run.texture != boundTexture) {
                glBindTexture(GL_TEXTURE_2D, run.texture);
                boundTexture = run.texture;
            }
            if (boundBlend != run.blend) {
                // Colours arrive premultiplied, hence GL_ONE for the source. A value of 128 at
                // alpha 128 over 200 gives about 228 in normal mode, while additive mode reaches
                // 328 and is clamped to 255.
                glBlendFunc(GL_ONE, run.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
                boundBlend = run.blend;
            }
            // The last argument is a byte offset into the index buffer: a run starting at quad 3
            // begins at 3 * 6 * 2 = 36.
            glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_SHORT,
                reinterpret_cast<const void*>(
                    static_cast<std::size_t>(run.firstQuad) * 6 * sizeof(GLushort)));
            ++drawCalls;
        }
        quadsDrawn += quadCount;
        runs.clear();
        quadCount = 0;
    }
};

Renderer::Renderer()
    : m_impl(std::make_unique<Impl>())
{
    m_impl->createObjects();
}

Renderer::~Renderer() { m_impl->deleteObjects(); }

bool Renderer::ok() const { return m_impl->program != 0; }

void Renderer::beginFrame(Size surfacePixels, Size windowPoints, Color4F clearColor)
{
    Impl& impl = *m_impl;
    // Leftover quads still go to the old target, and the counters are reset afterwards, so they do
    // not count towards the new frame.
    impl.flush();
    impl.savedTargets.clear();
    impl.drawCalls = 0;
    impl.quadsDrawn = 0;
    impl.target = { 0, static_cast<GLsizei>(surfacePixels.width), static_cast<GLsizei>(surfacePixels.height),
        projectionFor(windowPoints) };
    impl.applyTarget();
    impl.clear(clearColor);
}

void Renderer::drawQuad(const Texture2D* texture, const Quad& quad, BlendMode blend)
{
    Impl& impl = *m_impl;
    const GLuint name = texture ? texture->glName() : impl.whiteTexture;
    if (name == 0) return;
    // Has to precede the run check: flush() clears the runs, so the quad then opens a new one with
    // firstQuad 0.
    if (impl.quadCount == kMaxQuadsPerBatch) impl.flush();

    if (impl.runs.empty() || impl.runs.back().texture != name || impl.runs.back().blend != blend)
        impl.runs.push_back({ name, blend, impl.quadCount, 0 });
    ++impl.runs.back().quadCount;

    const unsigned alpha = quad.color.a;
    // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
    // plain truncation would give 100.
    const auto r = static_cast<std::uint8_t>((quad.color.r * alpha + 127) / 255);
    const auto g = static_cast<std::uint8_t>((quad.color.g * alpha + 127) / 255);
    const auto b = static_cast<std::uint8_t>((quad.color.b * alpha + 127) / 255);
    const auto a = static_cast<std::uint8_t>(alpha);
    // A render target's rows run bottom-up; flipping here keeps v = 0 at the top for callers.
    const bool flip = texture && texture->isFlippedVertically();
    Vertex* out = &impl.vertices[static_cast<std::size_t>(impl.quadCount) * 4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = quad.corners[static_cast<std::size_t>(i)];
        const Vec2 t = quad.uv[static_cast<std::size_t>(i)];
        // The corners must come as bottom-left, bottom-right, top-left, top-right, the order the
        // index buffer assumes. A flipped v of 0.25 becomes 0.75.
        out[i] = { p.x, p.y, t.x, flip ? 1.f - t.y : t.y, r, g, b, a };
    }
    ++impl.quadCount;
}

void Renderer::flush() { m_impl->flush(); }

void Renderer::endFrame()
{
    Impl& impl = *m_impl;
    impl.flush();
    // Copied after the flush, so the last batch is included and the figures hold still while the
    // next frame counts.
    m_drawCallsLastFrame = impl.drawCalls;
    m_quadsLastFrame = impl.quadsDrawn;
}

void Renderer::pushTarget(unsigned framebuffer, Size pixels, Size points, std::optional<Color4F> clearColor)
{
    Impl& impl = *m_impl;
    impl.flush();
    impl.savedTargets.push_back(impl.target);
    impl.target = { framebuffer, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height),
        projectionFor(points) };
    impl.applyTarget();
    // Without a clear colour the target keeps its contents and drawing adds to them.
    if (clearColor) impl.clear(*clearColor);
}

void Renderer::popTarget()
{
    Impl& impl = *m_impl;
    impl.flush();
    // A pop without a push leaves the current target in place; beginFrame() also empties the
    // stack.
    if (impl.savedTargets.empty()) return;
    impl.target = impl.savedTargets.back();
    impl.savedTargets.pop_back();
    impl.applyTarget();
}

void Renderer::recreateAfterContextLoss()
{
    // The new context must already be current. The old names are forgotten, not deleted, because
    // the same numbers may now mean other objects.
    m_impl->forgetObjects();
    m_impl->savedTargets.clear();
    // Saved framebuffer names died with the context as well. The target has zero size until
    // beginFrame() or pushTarget() sets one.
    m_impl->target = {};
    m_impl->createObjects();
}

} // namespace kite
