/*
 * Plays a script against the game on a clock that counts frames instead of real time. runHeadless
 * parses the script, creates the offscreen context, event log and session, launches the game and
 * hands each line to ScriptRunner. The runner turns a command into session calls and stepped
 * frames, and its frame count is also the time source for the event log and the scene dumps. The
 * first command that fails ends the run with its line number.
 */
#include "platform/desktop/HeadlessRunner.h"

#include "platform/desktop/EventLog.h"
#include "platform/desktop/GameSession.h"
#include "engine/scene/SceneDump.h"
#include "platform/desktop/Script.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "engine/render/HeadlessGlContext.h"
#include "engine/render/PngCodec.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AtomicWrite.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace quillimo::driver {
namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
// The one finger of the script.
constexpr int kFingerId = 0;

// Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1 and 0.005 s gives 0.
int framesFor(float seconds)
{
    return static_cast<int>(std::lround(seconds / kFrameSeconds));
}

// Executes one command at a time; game time passes only in runFrames, so commands that don't call
// it take no time.
class ScriptRunner {
public:
    ScriptRunner(GameSession& session, kite::Size surface) : m_session(session), m_surface(surface) {}

    // Multiplies the frame count instead of adding up steps, so rounding errors don't pile up; 90
    // frames give about 1.5 s.
    double gameSeconds() const { return static_cast<double>(m_frames) * kFrameSeconds; }

    void runFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_session.step(kFrameSeconds);
            // Counted after the step, so what the game logs during its first frame is stamped 0.
            ++m_frames;
        }
    }

    bool execute(const ScriptLine& line)
    {
        // The variant's type picks the run() overload, so a new command type doesn't compile until
        // it has one.
        return std::visit([this](const auto& command) { return run(command); }, line.command);
    }

    std::string lastError() const { return m_error; }

private:
    // The comma expression runs the call and then yields true, as these commands can't fail.
    bool run(const WaitSeconds& c) { return runFrames(framesFor(c.seconds)), true; }
    bool run(const RunFrames& c) { return runFrames(c.frames), true; }
    bool run(const FingerDown& c) { return m_session.fingerDown(kFingerId, c.at), true; }
    bool run(const FingerMove& c) { return m_session.fingerMove(kFingerId, c.at), true; }
    bool run(const FingerUp& c) { return m_session.fingerUp(kFingerId, c.at), true; }
    bool run(const Tap& c)
    {
        m_session.fingerDown(kFingerId, c.at);
        // One frame passes between down and up, so the game gets to update while the finger is
        // held.
        runFrames(1);
        m_session.fingerUp(kFingerId, c.at);
        return true;
    }
    bool run(const Drag& c)
    {
        m_session.fingerDown(kFingerId, c.from);
        // At least one step, so a drag of 0 s still moves to its end point. A drag of 0.1 s takes
        // 6 steps, and after the third t is 0.5, halfway along.
        const int steps = std::max(1, framesFor(c.seconds));
        for (int i = 1; i <= steps; ++i) {
            runFrames(1);
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            m_session.fingerMove(kFingerId, c.from + (c.to - c.from) * t);
        }
        m_session.fingerUp(kFingerId, c.to);
        return true;
    }
    bool run(const BackKey&) { return m_session.backKey(), true; }
    bool run(const EnterBackground&) { return m_session.enterBackground(), true; }
    bool run(const EnterForeground&) { return m_session.enterForeground(), true; }
    bool run(const JavaCall& c) { return m_session.javaCall(c.method, c.argument), true; }
    bool run(const Shot& c)
    {
        // Reads what the last frame left in the framebuffer; no new frame is drawn for the shot.
        const kite::Image image = kite::readFramebuffer(m_surface);
        std::string error;
        if (!kite::savePngAtomically(c.file, image, false, &error)) {
            m_error = fmt::format("cannot write the screenshot: {}", error);
            return false;
        }
        return true;
    }
    bool run(const Dump& c)
    {
        nlohmann::json dump;
        dump["t"] = std::round(gameSeconds() * 1e6) / 1e6;
        const kite::Scene* scene = kite::Director::shared().getRunningScene();
        // With no running scene the dump still gets a scene key, holding null.
        dump["scene"] = scene ? kite::dumpNode(*scene) : nlohmann::json();
        if (!kite::writeFileAtomically(c.file, dump.dump(2) + "\n")) {
            m_error = fmt::format("cannot write the scene dump to {}", c.file.string());
            return false;
        }
        return true;
    }

    GameSession& m_session;
    kite::Size m_surface;
    long long m_frames = 0;
    std::string m_error;
};

// Returns nullopt when the file can't be opened, which keeps that case apart from an empty script.
std::optional<std::string> readText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

int runHeadless(const Options& options)
{
    std::vector<ScriptLine> script;
    if (!options.script.empty()) {
        const auto text = readText(options.script);
        if (!text) {
            std::cerr << "quillimo: cannot read the script " << options.script << '\n';
            return 1;
        }
        auto parsed = parseScript(*text, std::filesystem::current_path());
        if (auto* error = std::get_if<ScriptError>(&parsed)) {
            std::cerr << fmt::format("quillimo: {}:{}: {}\n", options.script.string(), error->line, error->message);
            return 1;
        }
        script = std::get<std::vector<ScriptLine>>(std::move(parsed));
    }

    std::string contextError;
    // Must exist before launch() creates the renderer. It is declared ahead of the session, so it
    // is also destroyed after it.
    auto context = kite::HeadlessGlContext::create(options.surface, &contextError);
    if (!context) {
        std::cerr << "quillimo: no offscreen OpenGL ES 2 context: " << contextError << '\n';
        return 2;
    }

    // Headless runs are quiet unless asked: the event log keeps every line anyway.
    kite::Log::setEnabled(options.verbose);
    // The log is created before the runner, so its clock reads this pointer by reference and gives
    // 0 until the runner is assigned below.
    ScriptRunner* runnerForClock = nullptr;
    EventLog events(options.events, [&] { return runnerForClock ? runnerForClock->gameSeconds() : 0.0; });
    if (options.verbose)
        kite::JniHelper::setHostStandIn([](std::string_view cls, std::string_view method, std::string_view signature) {
            std::cerr << fmt::format("java: {}.{} {}\n", cls, method, signature);
        });
    // Installed before the session launches, so the game's first sounds already go to the
    // recorder.
    kite::AudioEngine::shared().setBackend(std::make_unique<kite::RecordingBackend>());

    GameSession session(options);
    ScriptRunner runner(session, options.surface);
    runnerForClock = &runner;
    if (!session.launch(options.surface)) {
        std::cerr << "quillimo: the game did not launch\n";
        return 1;
    }
    for (const auto& line : script) {
        if (!runner.execute(line)) {
            std::cerr << fmt::format("quillimo: {}:{}: {}\n", options.script.string(), line.number, runner.lastError());
            return 1;
        }
    }
    kite::JniHelper::setHostStandIn(nullptr);
    return 0;
}

} // namespace quillimo::driver
