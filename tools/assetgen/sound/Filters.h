#pragma once

// Small recursive filters for shaping noise and tones. Coefficients follow the usual audio
// cookbook forms; every filter keeps its own state, so one instance filters one signal.

#include "Audio.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

class OnePole {
public:
    explicit OnePole(double cutoffHz) { setCutoff(cutoffHz); }
    void setCutoff(double cutoffHz)
    {
        m_a = 1.0 - std::exp(-kTwoPi * std::clamp(cutoffHz, 1.0, kSampleRate * 0.49) / kSampleRate);
    }
    float lowPass(float x)
    {
        m_state += m_a * (x - m_state);
        return static_cast<float>(m_state);
    }
    float highPass(float x) { return x - lowPass(x); }

private:
    double m_a = 0.0;
    double m_state = 0.0;
};

class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, double hz, double q)
        : m_kind(kind)
    {
        set(hz, q);
    }

    // Re-tunes the filter without clearing its state, for sweeps.
    void set(double hz, double q)
    {
        const double w = kTwoPi * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (m_kind) {
        case Kind::LowPass:
            b0 = (1 - c) / 2;
            b1 = 1 - c;
            b2 = (1 - c) / 2;
            break;
        case Kind::HighPass:
            b0 = (1 + c) / 2;
            b1 = -(1 + c);
            b2 = (1 + c) / 2;
            break;
        case Kind::BandPass: // constant 0 dB peak gain
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
        }
        const double a0 = 1 + alpha;
        m_b0 = b0 / a0;
        m_b1 = b1 / a0;
        m_b2 = b2 / a0;
        m_a1 = -2 * c / a0;
        m_a2 = (1 - alpha) / a0;
    }

    float process(float x)
    {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return static_cast<float>(y);
    }

private:
    Kind m_kind;
    double m_b0 = 0, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

} // namespace assetgen::sound
