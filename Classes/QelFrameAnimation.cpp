/*
 * Turns an array of file names into one engine animation.
 */
#include "QelFrameAnimation.h"

#include "QelArray.h"
#include "QelString.h"

kite::Animate* QelFrameAnimation::applyFrame(float delay, QelArray* files)
{
    std::vector<std::string> names;
    // A null array counts as empty; names are copied, so the array need not outlive this call.
    if (files) {
        for (const kite::RefPtr<kite::Ref>& entry : *files)
            if (const auto* name = dynamic_cast<const QelString*>(entry.get()))
                names.emplace_back(name->fetchstring());
    }
    return kite::Animate::create(kite::Animation::create(std::move(names), delay));
}
