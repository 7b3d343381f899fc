// Cost of one effect play call on the game thread: headless (recording backend, with and without
// the driver's event sink) and on the real mixer (SDL2_mixer on SDL's dummy device, chunk cached),
// both with free channels and with every channel busy (the oldest one-shot is replaced).

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/base/Events.h"
#include "engine/storage/FileUtils.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A 2 s mono 16-bit tone: long enough that played effects are still sounding when replaced.
std::filesystem::path writeToneWav()
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillimo-bench-audio";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "tool.wav";
    constexpr std::uint32_t rate = 44100, frames = rate * 2;
    std::string out = "RIFF";
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8));
    };
    u32(36 + frames * 2);
    out += "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out += "data";
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.0627))));
    std::ofstream(path, std::ios::binary) << out;
    return dir;
}

void BM_PlayEffect_Recording(benchmark::State& state)
{
    kite::AudioEngine audio(std::make_unique<kite::RecordingBackend>());
    for (auto _ : state)
        benchmark::DoNotOptimize(audio.playEffect("slection button.ogg"));
}
BENCHMARK(BM_PlayEffect_Recording);

void BM_PlayEffect_RecordingWithEventSink(benchmark::State& state)
{
    std::string line;
    kite::Events::setSink([&line](std::string_view type, const nlohmann::json& fields) {
        line = fields.dump(); // what the driver does before writing the line out
    });
    kite::AudioEngine audio(std::make_unique<kite::RecordingBackend>());
    for (auto _ : state)
        benchmark::DoNotOptimize(audio.playEffect("slection button.ogg"));
    kite::Events::setSink({});
}
BENCHMARK(BM_PlayEffect_RecordingWithEventSink);

void BM_PlayEffect_Mixer(benchmark::State& state)
{
    const bool allBusy = state.range(0) != 0;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    kite::FileUtils::shared().setAssetRoot(writeToneWav());
    auto backend = kite::MixerBackend::create();
    if (!backend) {
        state.SkipWithError("no audio device");
        return;
    }
    kite::MixerBackend* mixer = backend.get();
    kite::AudioEngine audio(std::move(backend));
    audio.preloadEffect("tool.wav");
    if (allBusy)
        for (int i = 0; i < mixer->channelCount(); ++i)
            audio.playEffect("tool.wav");
    int sounding = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(audio.playEffect("tool.wav"));
        // Free channels: empty them again once all are taken, outside the timing.
        if (!allBusy && ++sounding == mixer->channelCount()) {
            state.PauseTiming();
            audio.stopAllEffects();
            sounding = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlayEffect_Mixer)->ArgName("allChannelsBusy")->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
