#pragma once

// Runs actions one after another. The list ends at the first null, as the
// game's call sites write it: applySequence(a, b, c, nullptr). Returns an auto-released action.

#include "engine/actions/TimingActions.h"

#include <vector>

class QelSequence {
public:
    template <typename... Actions> static kite::Sequence* applySequence(Actions... actions)
    {
        std::vector<kite::FiniteTimeAction*> list;
        bool ended = false;
        for (kite::FiniteTimeAction* action : { static_cast<kite::FiniteTimeAction*>(actions)... }) {
            ended = ended || action == nullptr;
            if (!ended) list.push_back(action);
        }
        return kite::Sequence::create(list);
    }
    static kite::Sequence* applyWithTwoActions(kite::FiniteTimeAction* first, kite::FiniteTimeAction* second);
};
