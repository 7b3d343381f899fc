#pragma once

// Actions that happen at once when reached: function calls, show, hide, place.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <functional>

namespace kite {

// Calls `function` once when reached. The function must not outlive what it captures; the
// action dies with its target, so capturing the target is safe.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;
    CallFunc* clone() const override;

    explicit CallFunc(std::function<void()> function)
        : m_function(std::move(function))
    {
    }

private:
    std::function<void()> m_function;
};

// As CallFunc, passing the target node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    void update(float t) override;
    CallFuncN* clone() const override;

    explicit CallFuncN(std::function<void(Node*)> function)
        : m_function(std::move(function))
    {
    }

private:
    std::function<void(Node*)> m_function;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    void update(float t) override;
    Place* clone() const override;

    explicit Place(Vec2 position)
        : m_position(position)
    {
    }

private:
    Vec2 m_position;
};

} // namespace kite
