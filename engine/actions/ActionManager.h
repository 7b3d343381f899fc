#pragma once

// Runs the actions of every node, once per frame. A node's actions are applied in the order they
// were started, so when two act on the same property the one started last decides it; nodes are
// served in the order their first running action was started.

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace kite {

class Node;

// Holds a reference to each running action; targets are borrowed (a node removes its actions
// in cleanup and in its destructor).
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` at once; a paused target's actions wait until resumed.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Steps every running action by `dt`; finished ones are stopped and released. Actions
    // started during the update wait for the next frame.
    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;
        bool removed = false;
        bool fresh = false; // started during the current update
    };
    struct TargetActions {
        Node* target = nullptr;
        std::vector<Entry> actions;
        bool paused = false;
    };

    TargetActions* find(const Node* target);
    const TargetActions* find(const Node* target) const;
    void removeEntry(TargetActions& record, std::size_t index);
    void compact();

    std::vector<TargetActions> m_targets; // order of the first action started
    bool m_updating = false;
    bool m_needsCompact = false;
};

} // namespace kite
