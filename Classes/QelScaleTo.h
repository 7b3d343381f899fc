#pragma once

// Scales a node to a uniform or per-axis scale. Returns an auto-released action.

#include "engine/actions/ScaleActions.h"

class QelScaleTo {
public:
    static kite::ScaleTo* applyScale(float duration, float scale);
    static kite::ScaleTo* applyScale(float duration, float scaleX, float scaleY);
};
