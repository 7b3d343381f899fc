#pragma once

// The game's image button: a normal picture, a pressed picture (or the normal one kept while
// pressed when there is none) and a member function of a target called with the item when it
// is tapped. Every button goes into its own one-item menu (QelButton::btnAdd).
//
// The target is borrowed: it is the screen layer that (through the menu) owns the button, so it
// outlives every tap the button can report.

#include "engine/scene/MenuItemImage.h"

#include <string>

namespace kite {
class Action;
}

class QelButtonImage : public kite::MenuItemImage {
public:
    template <typename Target>
    static QelButtonImage* imageAdd(const char* normalFile, const char* selectedFile, Target* target,
        void (Target::*callback)(kite::Ref* sender))
    {
        Callback call;
        if (target && callback) call = [target, callback](kite::Ref* sender) { (target->*callback)(sender); };
        return make(normalFile, selectedFile, std::move(call));
    }

    // A new sprite of `file` becomes the normal picture; the pressed picture stays.
    void changeNormalImage(const char* file);

    void applyScale(float scale) { setScale(scale); }
    void applyScaleX(float scale) { setScaleX(scale); }
    void applyScaleY(float scale) { setScaleY(scale); }
    // true hides, false shows; a hidden item takes no taps.
    void applyHidden(bool hidden) { setVisible(!hidden); }
    void applyEnabled(bool enabled) { setEnabled(enabled); }
    void applyTag(int tag) { setTag(tag); }
    void applyAction(kite::Action* action) { runAction(action); }

    QelButtonImage() = default;

protected:
    ~QelButtonImage() override = default;

private:
    static QelButtonImage* make(const char* normalFile, const char* selectedFile, Callback callback);
};
