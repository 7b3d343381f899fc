#include "ViewSquash.h"

#include "Globals.h"
#include "engine/actions/ScaleActions.h"
#include "engine/scene/Node.h"

#include <climits>
#include <cmath>

namespace ViewSquash {

namespace {

constexpr kite::Vec2 kTopCentre { 0.5f, 1.0f };
constexpr float kSquashSeconds = 0.5f;

} // namespace

void applyNow(kite::Node* layer)
{
    layer->setAnchorPoint(kTopCentre);
    layer->setScaleY(ScalePixels / 100.0f);
    IsScaleWithAnimation = false;
}

void applyPending(kite::Node* layer)
{
    if (!IsScaleWithAnimation) return;
    layer->setAnchorPoint(kTopCentre);
    layer->runAction(kite::ScaleTo::create(kSquashSeconds, 1.0f, animatedScaleY(ScalePixels)));
    IsScaleWithAnimation = false;
}

float animatedScaleY(float percent)
{
    // trunc to int, then abs: both done in 64 bits and clamped, because a plain float-to-int
    // conversion of an out-of-range value is undefined and abs(INT_MIN) overflows.
    long long whole = 0;
    if (std::isnan(percent))
        whole = 0;
    else if (percent >= 2147483648.0f)
        whole = INT_MAX;
    else if (percent < -2147483648.0f)
        whole = INT_MIN;
    else
        whole = static_cast<long long>(std::trunc(percent));
    long long magnitude = whole < 0 ? -whole : whole;
    if (magnitude > INT_MAX) magnitude = INT_MAX;
    return static_cast<float>(magnitude) / 100.0f;
}

} // namespace ViewSquash
