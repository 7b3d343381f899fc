#pragma once

// Moving between screens: the running scene is replaced by a freshly built one, without a
// transition and without a scene stack. The replacement takes effect at the start of the
// director's next frame; the outgoing scene's exit handling runs then.

namespace kite {
class Scene;
}

class QelNavigation {
public:
    static void presentView(kite::Scene* scene);

    // A new title screen scene (the splash and the activity selection both lead there).
    static kite::Scene* titleScene();
};
