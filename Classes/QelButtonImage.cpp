/*
 * Builds image items from file names and can swap the normal picture later.
 */
#include "QelButtonImage.h"

#include "engine/scene/Sprite.h"

QelButtonImage* QelButtonImage::make(const char* normalFile, const char* selectedFile, Callback callback)
{
    QelButtonImage* item = kite::makeAutoreleased<QelButtonImage>();
    // A std::string must not be built from a null pointer, so null becomes empty text.
    const bool ok = item->initWithFiles(
        normalFile ? normalFile : "", selectedFile ? selectedFile : "", std::string {}, std::move(callback));
    return ok ? item : nullptr;
}

void QelButtonImage::changeNormalImage(const char* file) { setNormalImage(kite::Sprite::create(file)); }
