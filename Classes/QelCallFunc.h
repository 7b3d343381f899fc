#pragma once

// Calls a member function without arguments on a target node once, when the action is reached.
// The action holds a reference on the target, so the target lives at least until the call has
// been made or the action is stopped (removing a node from the scene stops its actions).

#include "engine/actions/InstantActions.h"
#include "engine/base/Ref.h"

class QelCallFunc {
public:
    template <typename Target> static kite::CallFunc* create(Target* target, void (Target::*function)())
    {
        return kite::CallFunc::create(
            [keep = kite::RefPtr<Target>(target), function] { (keep.get()->*function)(); });
    }
};
