/*
 * Builds canned scale effects and starts them on a node; a null node or a kind with no effect
 * leaves everything as it was.
 */
#include "QelActionEffects.h"

#include "DesignSpace.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/TimingActions.h"
#include "engine/scene/Node.h"

namespace {

kite::Action* jellyWobble(float stepSeconds)
{
    const float a = DesignSpace::factorAverage();
    // With an average factor of 0.5, b is 0.6: the scale swings between (0.6, 0.5) and (0.5, 0.6),
    // then settles at 0.5, five steps in all.
    const float b = static_cast<float>(static_cast<double>(a) * 1.2);
    return kite::Sequence::create(std::vector<kite::FiniteTimeAction*> {
        kite::ScaleTo::create(stepSeconds, b, a),
        kite::ScaleTo::create(stepSeconds, a, b),
        kite::ScaleTo::create(stepSeconds, b, a),
        kite::ScaleTo::create(stepSeconds, a, b),
        kite::ScaleTo::create(stepSeconds, a),
    });
}

} // namespace

void QelActionEffects::QelEntryAction(kite::Node* node, float firstDuration, float secondDuration, int kind)
{
    if (!node) return;
    if (kind == JellyWobble) node->runAction(jellyWobble(firstDuration));
}
