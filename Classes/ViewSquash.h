#pragma once

// The vertical view squash that makes room for a banner below the game: a screen's layer is
// shrunk to ScalePixels percent of its height, pivoting at the top centre. Screens call these
// from their own ScaleMyView_Init (during set-up) and per-frame ScaleMyView watcher.

namespace kite {
class Node;
}

namespace ViewSquash {

// ScaleMyView_Init: applies ScalePixels at once and clears IsScaleWithAnimation.
void applyNow(kite::Node* layer);
// ScaleMyView: when IsScaleWithAnimation is set, scales to y = |trunc(ScalePixels)| / 100 (and
// x = 1) in 0.5 s and clears the flag; otherwise does nothing.
void applyPending(kite::Node* layer);
// |trunc(percent)| / 100, with the integer step saturating instead of overflowing for values
// beyond the int range (NaN counts as 0).
float animatedScaleY(float percent);

} // namespace ViewSquash
