#pragma once

// Canned entry effects run on a button or picture when it is pressed or shown.

namespace kite {
class Node;
}

enum ActionEffects {
    // Squash and stretch by 20 % around the averaged design factor, settling at it.
    JellyWobble = 10,
};

class QelActionEffects {
public:
    // Builds the effect of `kind` for `node` (a sprite, an image menu item or a menu) and runs it
    // at once. JellyWobble ignores `secondDuration`; other kinds do nothing.
    static void QelEntryAction(kite::Node* node, float firstDuration, float secondDuration, int kind);
};
