#include "engine/render/HeadlessGlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <fmt/format.h>

namespace kite {

namespace {

std::string eglFailure(const char* step)
{
    return fmt::format(
        "headless GL: {} failed (EGL error 0x{:04x})", step, static_cast<unsigned>(eglGetError()));
}

} // namespace

std::unique_ptr<HeadlessGlContext> HeadlessGlContext::create(Size surfacePixels, std::string* error)
{
    auto fail = [&](std::string message) -> std::unique_ptr<HeadlessGlContext> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    const EGLint width = static_cast<EGLint>(surfacePixels.width);
    const EGLint height = static_cast<EGLint>(surfacePixels.height);
    if (width <= 0 || height <= 0)
        return fail(fmt::format("headless GL: bad surface size {} x {}", width, height));

    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return fail(eglFailure("eglGetPlatformDisplay(surfaceless)"));
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor)) return fail(eglFailure("eglInitialize"));

    auto context = std::make_unique<HeadlessGlContext>(Key {});
    context->m_display = display;

    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail(eglFailure("eglBindAPI"));
    const EGLint configAttributes[]
        = { EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_RED_SIZE, 8,
              EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE };
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount < 1)
        return fail("headless GL: no RGBA8 GLES 2 pbuffer configuration on this EGL");

    const EGLint surfaceAttributes[] = { EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE };
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) return fail(eglFailure("eglCreatePbufferSurface"));
    context->m_surface = surface;

    const EGLint contextAttributes[] = { EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE };
    EGLContext glContext = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (glContext == EGL_NO_CONTEXT) return fail(eglFailure("eglCreateContext"));
    context->m_context = glContext;
    context->m_size = { static_cast<float>(width), static_cast<float>(height) };

    if (!context->makeCurrent()) return fail(eglFailure("eglMakeCurrent"));
    return context;
}

HeadlessGlContext::~HeadlessGlContext()
{
    if (!m_display) return;
    if (eglGetCurrentContext() == m_context)
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context) eglDestroyContext(m_display, m_context);
    if (m_surface) eglDestroySurface(m_display, m_surface);
    // The display stays initialised: EGL hands out one per platform for the whole process, other
    // contexts may still use it, and terminating it unloads the driver, after which the leak
    // checker can no longer tell the driver's own lifetime allocations from ours.
}

bool HeadlessGlContext::makeCurrent()
{
    return eglMakeCurrent(m_display, m_surface, m_surface, m_context) == EGL_TRUE;
}

void HeadlessGlContext::swapBuffers()
{
    // A pbuffer has no front buffer; what a caller wants at the end of a frame is that the GPU
    // has done the work (and that the pixels can be read back).
    glFlush();
}

std::string HeadlessGlContext::rendererName() const
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

} // namespace kite
