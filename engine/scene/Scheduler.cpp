#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace kite {

namespace {
// Frame times add up in float steps; a callback due at 1.5 s must run on frame 90 at 1/60 s.
constexpr double kTimeEpsilon = 1e-6;
constexpr unsigned kForever = UINT_MAX - 1;
} // namespace

struct Scheduler::Timer {
    Callback callback;
    void* target = nullptr;
    std::string key;
    double interval = 0.0;
    double delay = 0.0;
    unsigned repeat = 0;
    unsigned runs = 0;
    double elapsed = 0.0; // since the previous run (or since scheduling)
    bool waitingDelay = false;
    bool dead = false;
    std::uint64_t serial = 0;
};

struct Scheduler::UpdateEntry {
    Callback callback;
    void* target = nullptr;
    int priority = 0;
    bool dead = false;
    std::uint64_t serial = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, void* target, std::string key, float interval, unsigned repeat,
    float delay, bool paused)
{
    unschedule(key, target);
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = std::move(key);
    timer->interval = std::max(0.f, interval);
    timer->delay = std::max(0.f, delay);
    timer->repeat = repeat;
    timer->waitingDelay = delay > 0.f;
    timer->serial = m_nextSerial++;
    m_timers.push_back(std::move(timer));
    m_pausedTargets.try_emplace(target, paused);
}

void Scheduler::scheduleOnce(Callback callback, void* target, std::string key, float delay, bool paused)
{
    schedule(std::move(callback), target, std::move(key), 0.f, 0, delay, paused);
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback)
{
    unscheduleUpdate(target);
    auto entry = std::make_unique<UpdateEntry>();
    entry->callback = std::move(callback);
    entry->target = target;
    entry->priority = priority;
    entry->serial = m_nextSerial++;
    // After every live entry of the same or lower priority: equal priorities keep the order
    // of scheduling.
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
        [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    m_updates.insert(at, std::move(entry));
    m_pausedTargets.try_emplace(target, paused);
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    for (auto& timer : m_timers) {
        if (!timer->dead && timer->target == target && timer->key == key) {
            timer->dead = true;
            m_needsCompact = true;
        }
    }
    if (!m_updating) compact();
}

void Scheduler::unscheduleUpdate(void* target)
{
    for (auto& entry : m_updates) {
        if (!entry->dead && entry->target == target) {
            entry->dead = true;
            m_needsCompact = true;
        }
    }
    if (!m_updating) compact();
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    for (auto& timer : m_timers) {
        if (timer->target == target) {
            timer->dead = true;
            m_needsCompact = true;
        }
    }
    for (auto& entry : m_updates) {
        if (entry->target == target) {
            entry->dead = true;
            m_needsCompact = true;
        }
    }
    m_pausedTargets.erase(target);
    if (!m_updating) compact();
}

void Scheduler::unscheduleAll()
{
    for (auto& timer : m_timers)
        timer->dead = true;
    for (auto& entry : m_updates)
        entry->dead = true;
    m_pausedTargets.clear();
    m_needsCompact = true;
    if (!m_updating) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    return std::any_of(m_timers.begin(), m_timers.end(),
        [&](const std::unique_ptr<Timer>& t) { return !t->dead && t->target == target && t->key == key; });
}

void Scheduler::pauseTarget(void* target) { m_pausedTargets[target] = true; }

void Scheduler::resumeTarget(void* target) { m_pausedTargets[target] = false; }

bool Scheduler::isTargetPaused(const void* target) const
{
    auto it = m_pausedTargets.find(target);
    return it != m_pausedTargets.end() && it->second;
}

void Scheduler::update(float frameDt)
{
    const float dt = frameDt * m_timeScale;
    const std::uint64_t frameSerial = m_nextSerial;
    m_updating = true;

    // A snapshot: a callback may schedule an update of a lower priority, which is inserted ahead
    // of the running entry and would shift indices. Entries stay allocated until compact().
    m_updateRound.clear();
    for (const auto& entry : m_updates)
        m_updateRound.push_back(entry.get());
    for (UpdateEntry* entry : m_updateRound) {
        if (entry->dead || entry->serial >= frameSerial || isTargetPaused(entry->target)) continue;
        entry->callback(dt);
    }
    m_updateRound.clear();

    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Timer* timer = m_timers[i].get();
        if (timer->dead || timer->serial >= frameSerial || isTargetPaused(timer->target)) continue;
        timer->elapsed += dt;
        if (timer->waitingDelay) {
            if (timer->elapsed + kTimeEpsilon < timer->delay) continue;
            const double ran = timer->elapsed;
            timer->elapsed -= timer->delay;
            timer->waitingDelay = false;
            ++timer->runs;
            timer->callback(static_cast<float>(ran));
        } else if (timer->interval <= 0.0) {
            const double ran = timer->elapsed;
            timer->elapsed = 0.0;
            ++timer->runs;
            timer->callback(static_cast<float>(ran));
        } else {
            if (timer->elapsed + kTimeEpsilon < timer->interval) continue;
            const double ran = timer->elapsed;
            // Keep the remainder so a long run of intervals does not drift; one run per frame.
            timer->elapsed = std::max(0.0, timer->elapsed - timer->interval);
            ++timer->runs;
            timer->callback(static_cast<float>(ran));
        }
        // The vector may have grown during the callback; `timer` itself stays put.
        if (!timer->dead && timer->repeat != kForever && timer->runs > timer->repeat) {
            timer->dead = true;
            m_needsCompact = true;
        }
    }

    m_updating = false;
    compact();
}

void Scheduler::compact()
{
    if (!m_needsCompact) return;
    m_needsCompact = false;
    // Dead entries are destroyed only after both lists are consistent again: a callback may own
    // the last reference to an object whose destructor unschedules more callbacks.
    std::vector<std::unique_ptr<Timer>> deadTimers;
    std::vector<std::unique_ptr<UpdateEntry>> deadUpdates;
    auto split = [](auto& list, auto& dead) {
        auto live = std::stable_partition(list.begin(), list.end(), [](const auto& e) { return !e->dead; });
        dead.insert(dead.end(), std::make_move_iterator(live), std::make_move_iterator(list.end()));
        list.erase(live, list.end());
    };
    split(m_timers, deadTimers);
    split(m_updates, deadUpdates);
}

} // namespace kite
