/*
 * Wraps one item in its own menu; with a null parent the menu is returned unattached.
 */
#include "QelButton.h"

#include "engine/scene/MenuItem.h"

QelButton* QelButton::make(kite::MenuItem* item, kite::Node* parent, float x, float y)
{
    QelButton* menu = kite::makeAutoreleased<QelButton>();
    if (!menu->initWithItems({ item })) return nullptr;
    menu->setPosition(x, y);
    if (parent) parent->addChild(menu);
    return menu;
}
