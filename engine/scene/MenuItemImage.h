#pragma once

// A menu item shown by pictures: the normal one, the selected one while pressed (the normal one
// stays when there is none) and the disabled one while disabled (the normal one when none).

#include "engine/scene/MenuItem.h"

#include <string>

namespace kite {

class Sprite;

class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile);
    static MenuItemImage* create(
        const std::string& normalFile, const std::string& selectedFile, Callback callback);
    // An empty file name means no picture of that kind.
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
        const std::string& disabledFile, Callback callback);
    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
        const std::string& disabledFile, Callback callback);

    // The item takes the normal picture's size. Null clears a picture (not the normal one).
    void setNormalImage(Sprite* image);
    void setSelectedImage(Sprite* image);
    void setDisabledImage(Sprite* image);
    Sprite* getNormalImage() const { return m_normal; }
    Sprite* getSelectedImage() const { return m_selectedImage; }
    Sprite* getDisabledImage() const { return m_disabled; }

    void setEnabled(bool enabled) override;
    // A picture removed from the item is forgotten with it.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    void selected() override;
    void unselected() override;

    const char* typeName() const override { return "MenuItemImage"; }
    void dumpExtra(nlohmann::json& out) const override;

    MenuItemImage() = default;

protected:
    ~MenuItemImage() override = default;

private:
    void replaceImage(Sprite*& slot, Sprite* image);
    void updateImagesVisibility();

    // Children of this item; plain pointers because the item owns them as children.
    Sprite* m_normal = nullptr;
    Sprite* m_selectedImage = nullptr;
    Sprite* m_disabled = nullptr;
};

} // namespace kite
