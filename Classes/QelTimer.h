#pragma once

// One-shot timers on a node, through the node's share of the director's scheduler: the callback
// runs on the game thread after the delay, and never after the node has been cleaned up (a
// replaced scene takes its timers with it).

#include "engine/scene/Node.h"

#include <cstdio>
#include <cstring>
#include <string>

class QelTimer {
public:
    // Runs `callback` (a member of the node taking the elapsed time) once after `delay` seconds.
    // Scheduling the same member again before it ran moves it to the new delay.
    template <typename NodeType>
    static void QelScheduleOnce(NodeType* node, void (NodeType::*callback)(float), float delay)
    {
        if (!node || !callback) return;
        node->scheduleOnce([node, callback](float dt) { (node->*callback)(dt); }, keyFor(callback), delay);
    }

private:
    // One key per member function, so that distinct callbacks on one node do not replace each other.
    template <typename Member> static std::string keyFor(Member member)
    {
        unsigned char bytes[sizeof member];
        std::memcpy(bytes, &member, sizeof member);
        std::string key = "QelScheduleOnce:";
        char hex[3];
        for (unsigned char byte : bytes) {
            std::snprintf(hex, sizeof hex, "%02x", byte);
            key += hex;
        }
        return key;
    }
};
