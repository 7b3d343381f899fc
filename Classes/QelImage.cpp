/*
 * Makes sprites from cached textures and swaps the texture of an existing sprite.
 */
#include "QelImage.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

QelImage* QelImage::imageAdd(kite::Node* parent, const char* file, float x, float y)
{
    kite::Texture2D* texture = kite::TextureCache::shared().addImage(file);
    // The rectangle spans the whole texture, so a 200 x 100 picture starts as a 200 x 100 sprite
    // before scaling.
    const kite::Size size = texture->contentSize();
    QelImage* image = kite::makeAutoreleased<QelImage>();
    if (!image->initWithTexture(texture, kite::Rect { 0.f, 0.f, size.width, size.height })) return nullptr;
    image->setPosition(x, y);
    if (parent) parent->addChild(image);
    return image;
}

void QelImage::imageChange(const char* file) { setTexture(kite::TextureCache::shared().addImage(file)); }
