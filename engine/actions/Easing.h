#pragma once

// Easing curves as pure functions of progress t in [0, 1]; each maps 0 to 0 and 1 to 1.

namespace kite::easing {

float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceOut(float t);
// A period of 0 or less has no oscillation to speak of; the usual 0.3 is used instead.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
// t^rate.
float rateIn(float t, float rate);
// t^(1/rate).
float rateOut(float t, float rate);
// Accelerates to the middle, decelerates after it.
float rateInOut(float t, float rate);

} // namespace kite::easing
