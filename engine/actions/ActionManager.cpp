/*
 * Keeps one record per target with its list of entries, and lets those lists change while they are
 * being walked. Removal marks an entry and stops its action, but the entry stays in place until
 * compact() erases it: at the end of the removing call, or after the last step when update() is
 * running. Entries appended during update() are flagged fresh, so the running pass skips them.
 * Callbacks may grow the vectors, so update() looks entries up by index again after each step.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

namespace kite {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetActions* ActionManager::find(const Node* target)
{
    auto it = std::find_if(
        m_targets.begin(), m_targets.end(), [&](const TargetActions& t) { return t.target == target; });
    return it == m_targets.end() ? nullptr : &*it;
}

const ActionManager::TargetActions* ActionManager::find(const Node* target) const
{
    return const_cast<ActionManager*>(this)->find(target);
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) return;
    RefPtr<Action> keep(action);
    TargetActions* record = find(target);
    if (!record) {
        // The paused argument counts only for a target without a record; an existing record keeps
        // its own state.
        m_targets.push_back(TargetActions { target, {}, paused });
        record = &m_targets.back();
    }
    // One action object runs on one target once.
    for (const Entry& e : record->actions)
        if (!e.removed && e.action.get() == action) return;
    // Listed before the start runs, so code called from startWithTarget() can already find or
    // remove the action. Neither record nor its entries are touched after that call, because a
    // start that adds targets may reallocate m_targets.
    record->actions.push_back(Entry { keep, false, m_updating });
    action->startWithTarget(target);
}

void ActionManager::removeEntry(TargetActions& record, std::size_t index)
{
    Entry& entry = record.actions[index];
    if (entry.removed) return;
    // Marked before stop() runs, so a nested removal of the same entry returns early and stop() is
    // not called twice. The local reference is needed because stop() may start other actions and
    // move the entry in memory.
    entry.removed = true;
    m_needsCompact = true;
    RefPtr<Action> keep = entry.action;
    keep->stop();
}

void ActionManager::removeAction(Action* action)
{
    for (std::size_t t = 0; t < m_targets.size(); ++t) {
        for (std::size_t i = 0; i < m_targets[t].actions.size(); ++i) {
            // Skip an earlier, already stopped run of the same action (stopped and restarted
            // within one update).
            const Entry& entry = m_targets[t].actions[i];
            if (!entry.removed && entry.action.get() == action) {
                removeEntry(m_targets[t], i);
                if (!m_updating) compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    TargetActions* record = find(target);
    if (!record) return;
    for (std::size_t i = 0; i < record->actions.size(); ++i) {
        if (!record->actions[i].removed && record->actions[i].action->getTag() == tag) {
            removeEntry(*record, i);
            break;
        }
    }
    if (!m_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    // Index by position: stopping an action may run code that starts or stops others.
    for (std::size_t t = 0; t < m_targets.size(); ++t) {
        if (m_targets[t].target != target) continue;
        for (std::size_t i = 0; i < m_targets[t].actions.size(); ++i)
            removeEntry(m_targets[t], i);
    }
    if (!m_updating) compact();
}

void ActionManager::removeAllActions()
{
    for (std::size_t t = 0; t < m_targets.size(); ++t)
        for (std::size_t i = 0; i < m_targets[t].actions.size(); ++i)
            removeEntry(m_targets[t], i);
    if (!m_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const TargetActions* record = find(target);
    if (!record) return nullptr;
    for (const Entry& e : record->actions)
        if (!e.removed && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    const TargetActions* record = find(target);
    if (!record) return 0;
    return static_cast<std::size_t>(std::count_if(
        record->actions.begin(), record->actions.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::pauseTarget(Node* target)
{
    if (TargetActions* record = find(target)) record->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (TargetActions* record = find(target)) record->paused = false;
}

void ActionManager::update(float dt)
{
    m_updating = true;
    const std::size_t targetCount = m_targets.size();
    for (std::size_t t = 0; t < targetCount && t < m_targets.size(); ++t) {
        // Re-read the record each time: actions may add targets and grow the vector.
        for (std::size_t i = 0; i < m_targets[t].actions.size(); ++i) {
            // Tested before each entry, so an action that pauses its own target also holds back
            // the later ones in this frame.
            if (m_targets[t].paused) break;
            Entry& entry = m_targets[t].actions[i];
            if (entry.removed || entry.fresh) continue;
            RefPtr<Action> action = entry.action; // survives its own removal during step
            action->step(dt);
            // The step may have appended actions, which can leave the earlier entry reference
            // dangling. The removed test keeps an action that was removed during its own step from
            // being stopped again.
            Entry& after = m_targets[t].actions[i];
            if (!after.removed && action->isDone()) removeEntry(m_targets[t], i);
        }
    }
    // Clears the flag once the pass is over: an action started by another one's step in frame 1 is
    // first stepped in frame 2.
    for (TargetActions& record : m_targets)
        for (Entry& entry : record.actions)
            entry.fresh = false;
    m_updating = false;
    compact();
}

void ActionManager::compact()
{
    if (!m_needsCompact) return;
    m_needsCompact = false;
    // Released after the lists are consistent: an action may hold the last reference to
    // something whose destructor touches the manager.
    std::vector<RefPtr<Action>> dropped;
    for (TargetActions& record : m_targets) {
        for (Entry& e : record.actions)
            if (e.removed) dropped.push_back(std::move(e.action));
        std::erase_if(record.actions, [](const Entry& e) { return e.removed; });
    }
    // A record goes with its last entry, and its paused state goes too; the next addAction() for
    // that target sets it anew.
    std::erase_if(m_targets, [](const TargetActions& r) { return r.actions.empty(); });
    dropped.clear();
}

} // namespace kite
