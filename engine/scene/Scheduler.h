#pragma once

// Per-frame and timed callbacks, run by the director once per step. The order is deterministic:
// update callbacks by priority (lower first, then order of scheduling), then timed callbacks in
// order of scheduling. Depends on nothing but the standard library.

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace kite {

// Targets are borrowed: whoever schedules for a target unschedules before the target dies (nodes
// do it in cleanup and in their destructor).
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    // Priority of engine work that must run before the game (the action manager).
    static constexpr int kPrioritySystem = INT_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `callback` every `interval` seconds (every frame when 0), first after `delay`
    // seconds (or after `interval` when delay is 0), `repeat` + 1 times in all (kRepeatForever:
    // until unscheduled). The callback receives the time since its previous run. Scheduling
    // the same key for the same target again replaces the timing and the callback.
    void schedule(Callback callback, void* target, std::string key, float interval, unsigned repeat,
        float delay, bool paused);
    void scheduleOnce(Callback callback, void* target, std::string key, float delay, bool paused);
    // One per-frame callback per target; scheduling again changes callback and priority.
    void scheduleUpdate(void* target, int priority, bool paused, Callback callback);

    void unschedule(const std::string& key, void* target);
    void unscheduleUpdate(void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Runs one frame. Callbacks scheduled during it run from the next frame; callbacks removed
    // during it do not run again.
    void update(float dt);

    // Multiplies every dt (1 = real time).
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

private:
    struct Timer;
    struct UpdateEntry;

    void compact();

    std::vector<std::unique_ptr<UpdateEntry>> m_updates; // sorted by priority, stable
    std::vector<UpdateEntry*> m_updateRound; // the entries of the running frame
    std::vector<std::unique_ptr<Timer>> m_timers; // order of scheduling
    std::unordered_map<const void*, bool> m_pausedTargets;
    std::uint64_t m_nextSerial = 0;
    bool m_updating = false;
    bool m_needsCompact = false;
    float m_timeScale = 1.f;
};

} // namespace kite
