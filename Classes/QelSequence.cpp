/*
 * Unlike applySequence, this passes both actions on without ending the list at a null.
 */
#include "QelSequence.h"

kite::Sequence* QelSequence::applyWithTwoActions(
    kite::FiniteTimeAction* first, kite::FiniteTimeAction* second)
{
    return kite::Sequence::create({ first, second });
}
