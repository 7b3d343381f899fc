/*
 * Shows one of up to three child sprites, chosen from the item's enabled and pressed flags. Every
 * change of a flag or a picture ends in updateImagesVisibility(), which works out the choice
 * afresh, so no separate record of the shown picture is kept.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Sprite.h"

#include <nlohmann/json.hpp>

namespace kite {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile)
{
    return create(normalFile, selectedFile, std::string {}, Callback {});
}

MenuItemImage* MenuItemImage::create(
    const std::string& normalFile, const std::string& selectedFile, Callback callback)
{
    return create(normalFile, selectedFile, std::string {}, std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
    const std::string& disabledFile, Callback callback)
{
    MenuItemImage* item = makeAutoreleased<MenuItemImage>();
    return item->initWithFiles(normalFile, selectedFile, disabledFile, std::move(callback)) ? item : nullptr;
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
    const std::string& disabledFile, Callback callback)
{
    if (!initWithCallback(std::move(callback))) return false;
    setNormalImage(Sprite::create(normalFile));
    // The slot stays null for an empty name, and the normal picture then stands in for that state.
    if (!selectedFile.empty()) setSelectedImage(Sprite::create(selectedFile));
    if (!disabledFile.empty()) setDisabledImage(Sprite::create(disabledFile));
    return true;
}

// The slot is a reference to one of the three members. Setting the same picture again does
// nothing, which avoids removing and cleaning up a child that is to stay.
void MenuItemImage::replaceImage(Sprite*& slot, Sprite* image)
{
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // Anchor and position put the picture's lower left corner on the item's origin, where
        // rect() starts too.
        image->setAnchorPoint({ 0.f, 0.f });
        image->setPosition(0.f, 0.f);
        addChild(image);
    }
    // Hides a new picture that does not fit the current state, such as a selected one set while
    // nothing is pressed.
    updateImagesVisibility();
}

void MenuItemImage::setNormalImage(Sprite* image)
{
    if (!image) return;
    replaceImage(m_normal, image);
    setContentSize(image->getContentSize());
}

void MenuItemImage::setSelectedImage(Sprite* image) { replaceImage(m_selectedImage, image); }

void MenuItemImage::setDisabledImage(Sprite* image) { replaceImage(m_disabled, image); }

void MenuItemImage::removeChild(Node* child, bool cleanup)
{
    // Slots are cleared before the base class lets the child go, so none is left pointing at a
    // destroyed sprite. This also covers removals made from outside.
    for (Sprite** slot : { &m_normal, &m_selectedImage, &m_disabled })
        if (child && *slot == child) *slot = nullptr;
    MenuItem::removeChild(child, cleanup);
}

void MenuItemImage::removeAllChildren(bool cleanup)
{
    m_normal = m_selectedImage = m_disabled = nullptr;
    MenuItem::removeAllChildren(cleanup);
}

void MenuItemImage::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemImage::selected()
{
    // The base class must change the flag first, since the visibility update reads it.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemImage::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemImage::updateImagesVisibility()
{
    // The normal picture is the fallback. A disabled item never shows the selected picture:
    // pressed, disabled and without a disabled picture, it shows the normal one.
    Sprite* shown = m_normal;
    if (!isEnabled() && m_disabled)
        shown = m_disabled;
    else if (isEnabled() && isSelected() && m_selectedImage)
        shown = m_selectedImage;
    for (Sprite* image : { m_normal, m_selectedImage, m_disabled })
        if (image) image->setVisible(image == shown);
}

void MenuItemImage::dumpExtra(nlohmann::json& out) const
{
    MenuItem::dumpExtra(out);
    out["file"] = m_normal ? m_normal->file() : std::string {};
}

} // namespace kite
