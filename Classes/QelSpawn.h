#pragma once

// Runs actions at the same time; it lasts as long as the longest. The list ends at the first null, as the
// game's call sites write it: applySpawn(a, b, c, nullptr). Returns an auto-released action.

#include "engine/actions/TimingActions.h"

#include <vector>

class QelSpawn {
public:
    template <typename... Actions> static kite::Spawn* applySpawn(Actions... actions)
    {
        std::vector<kite::FiniteTimeAction*> list;
        bool ended = false;
        for (kite::FiniteTimeAction* action : { static_cast<kite::FiniteTimeAction*>(actions)... }) {
            ended = ended || action == nullptr;
            if (!ended) list.push_back(action);
        }
        return kite::Spawn::create(list);
    }
};
