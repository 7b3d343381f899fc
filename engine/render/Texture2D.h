#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

namespace kite {

struct Image;

// A GL texture made from an RGBA image. Pixels are stored with premultiplied alpha (the one
// alpha convention of the renderer). A texture that failed to load is valid() == false and
// has a zero size; sprites showing it draw nothing.
class Texture2D : public Ref {
public:
    // Uploads `image`; `name` is the bare file name it came from (empty for generated images).
    static Texture2D* createWithImage(const Image& image, std::string name);
    static Texture2D* createEmpty(std::string name);

    const std::string& name() const { return m_name; }
    bool valid() const { return m_glName != 0; }
    int pixelsWide() const { return m_width; }
    int pixelsHigh() const { return m_height; }
    // One texel per point: the game's pictures are drawn at design size.
    Size contentSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    unsigned glName() const { return m_glName; }

    // After the GL context was lost: forget the dead GL name and upload again from the file
    // (or the kept image for generated textures).
    void reloadAfterContextLoss();

private:
    Texture2D() = default;
    ~Texture2D() override;

    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    unsigned m_glName = 0;
    friend class TextureCache;
    friend class RenderTexture;
};

} // namespace kite
