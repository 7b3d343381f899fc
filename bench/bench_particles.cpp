// Frame cost of the heaviest particle load the game makes: the spa's shower spray and steam
// cloud running together with 20 sparkles, on the headless GLES 2 context (Mesa llvmpipe) at
// 320 x 480. One frame is a director step (particle update + draw through the sprite batch)
// followed by glFinish, so the figure includes the rasterising.
//
//   game_files  "i5.plist", "steam.plist" and 20 x "hair.plist" from the built asset folder
//               (sparkles scaled by the design factors, as the game adds them); a sparkle that
//               has finished is restarted, so that 20 are always alive
//   synthetic   the same scene from descriptions written here (no assets needed), with counts
//               fixed: spray 400, steam 150 of size 64, 20 sparkles of 40
//   update_only the synthetic scene without drawing: the simulation's share of the frame
//
// Counters: particles alive, quads and draw calls per frame.

#include "engine/base/AutoreleasePool.h"
#include "engine/particles/ParticleFileCache.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/HeadlessGlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

using namespace kite;

namespace {

constexpr float kDt = 1.f / 60.f;
constexpr int kSparkles = 20;
constexpr float kHorizontal = 320.f / 768.f;
constexpr float kVertical = 480.f / 1024.f;

struct Load {
    std::vector<ParticleSystem*> all;
    std::vector<ParticleSystem*> sparkles;
};

ParticleConfig spray()
{
    ParticleConfig c;
    c.totalParticles = 400;
    c.life = 1.2f, c.lifeVar = 0.3f;
    c.angle = 270.f, c.angleVar = 15.f;
    c.speed = 180.f, c.speedVar = 40.f;
    c.gravity = {0.f, -250.f};
    c.posVar = {8.f, 0.f};
    c.startSize = 12.f, c.startSizeVar = 4.f, c.endSize = 6.f;
    c.startColor = {0.8f, 0.9f, 1.f, 0.9f}, c.endColor = {0.8f, 0.9f, 1.f, 0.1f};
    c.blendDestination = 1;
    return c;
}

ParticleConfig steam()
{
    ParticleConfig c;
    c.totalParticles = 150;
    c.life = 2.5f, c.lifeVar = 0.5f;
    c.angle = 90.f, c.angleVar = 20.f;
    c.speed = 30.f, c.speedVar = 10.f;
    c.posVar = {30.f, 10.f};
    c.startSize = 64.f, c.startSizeVar = 16.f, c.endSize = 96.f;
    c.startColor = {1.f, 1.f, 1.f, 0.35f}, c.endColor = {1.f, 1.f, 1.f, 0.f};
    c.startSpinVar = 180.f, c.endSpinVar = 180.f;
    return c;
}

ParticleConfig sparkle()
{
    ParticleConfig c;
    c.totalParticles = 40;
    c.duration = 0.3f;
    c.emissionRate = 150.f;
    c.life = 0.8f, c.lifeVar = 0.2f;
    c.angleVar = 180.f;
    c.speed = 200.f, c.speedVar = 60.f;
    c.radialAccel = -120.f;
    c.startSize = 60.f, c.startSizeVar = 20.f, c.endSize = 10.f;
    c.startColor = {1.f, 0.95f, 0.6f, 1.f}, c.endColor = {1.f, 0.6f, 0.9f, 0.f};
    c.blendDestination = 1;
    return c;
}

Vec2 sparklePlace(int i) { return {300.f + 40.f * static_cast<float>(i % 5), 400.f + 120.f * static_cast<float>(i / 5)}; }

// Builds and runs the scene; null when a particle file is missing.
bool buildScene(bool fromFiles, Load& out)
{
    Director& director = Director::shared();
    director.reset();
    kite::Scene* scene = kite::Scene::create();
    Layer* layer = LayerColor::create({200, 225, 235, 255});
    scene->addChild(layer);
    auto make = [&](const char* file, const ParticleConfig& config) -> ParticleSystem* {
        if (!fromFiles)
            return ParticleSystem::createWithConfig(config);
        if (!FileUtils::shared().assetExists(file))
            return nullptr;
        return ParticleSystemQuad::create(file);
    };
    ParticleSystem* shower = make("i5.plist", spray());
    ParticleSystem* cloud = make("steam.plist", steam());
    if (!shower || !cloud)
        return false;
    shower->setPosition(160.f, 330.f);
    cloud->setPosition(160.f, 200.f);
    layer->addChild(shower, 60);
    layer->addChild(cloud, 100);
    out.all = {shower, cloud};
    for (int i = 0; i < kSparkles; ++i) {
        ParticleSystem* s = make("hair.plist", sparkle());
        if (!s)
            return false;
        const Vec2 design = sparklePlace(i);
        s->setPosition(design.x * kHorizontal, design.y * kVertical);
        s->setScaleX(kHorizontal);
        s->setScaleY(kVertical);
        layer->addChild(s, 100);
        out.sparkles.push_back(s);
        out.all.push_back(s);
    }
    director.runWithScene(scene);
    return true;
}

void restartFinishedSparkles(const Load& scene)
{
    for (ParticleSystem* s : scene.sparkles)
        if (s->isFinished())
            s->resetSystem();
}

std::size_t alive(const Load& scene)
{
    std::size_t n = 0;
    for (const ParticleSystem* s : scene.all)
        n += s->getParticleCount();
    return n;
}

struct Gl {
    std::unique_ptr<HeadlessGlContext> context;
    std::unique_ptr<Renderer> renderer;
};

Gl& gl()
{
    static Gl g = [] {
        Gl made;
        std::string error;
        made.context = HeadlessGlContext::create({320.f, 480.f}, &error);
        if (!made.context)
            std::fprintf(stderr, "bench_particles: no headless GL context: %s\n", error.c_str());
        else
            made.renderer = std::make_unique<Renderer>();
        return made;
    }();
    return g;
}

void runFrames(benchmark::State& state, bool fromFiles, bool draw)
{
    Gl& g = gl();
    if (!g.context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    Load scene;
    if (!buildScene(fromFiles, scene)) {
        state.SkipWithError("particle files missing: build the `assets` target first");
        return;
    }
    Director& director = Director::shared();
    director.setSurfaceSize({320.f, 480.f});
    director.setRenderer(draw ? g.renderer.get() : nullptr);
    // Two seconds to reach the steady state of the continuous emitters.
    for (int i = 0; i < 120; ++i) {
        director.step(kDt);
        restartFinishedSparkles(scene);
    }
    double particles = 0, quads = 0, calls = 0;
    for (auto _ : state) {
        director.step(kDt);
        if (draw)
            glFinish();
        state.PauseTiming();
        restartFinishedSparkles(scene);
        particles += static_cast<double>(alive(scene));
        quads += g.renderer->quadsLastFrame();
        calls += g.renderer->drawCallsLastFrame();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["particles"] = particles / frames;
    if (draw) {
        state.counters["quads"] = quads / frames;
        state.counters["draw_calls"] = calls / frames;
    }
    director.setRenderer(nullptr);
    director.reset();
    ParticleFileCache::shared().clear();
    AutoreleasePool::shared().drain();
}

void BM_HeaviestScene_GameFiles(benchmark::State& state) { runFrames(state, true, true); }
void BM_HeaviestScene_Synthetic(benchmark::State& state) { runFrames(state, false, true); }
void BM_HeaviestScene_Synthetic_UpdateOnly(benchmark::State& state) { runFrames(state, false, false); }

} // namespace

BENCHMARK(BM_HeaviestScene_GameFiles)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_HeaviestScene_Synthetic)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_HeaviestScene_Synthetic_UpdateOnly)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
