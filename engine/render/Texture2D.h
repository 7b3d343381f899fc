#pragma once

// A GL texture made from an RGBA image. Pixels are stored with premultiplied alpha (the one
// alpha convention of the renderer). A texture that failed to load is valid() == false and has a
// zero size; sprites showing it draw nothing. Textures are shared by reference: the texture cache
// and every sprite showing one hold a reference, and the last one to let go deletes the GL name.
// Needs a current GL context wherever one is created, reloaded or destroyed.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kite {

class Texture2D : public Ref {
public:
    // Uploads `image`; `name` is the bare file name it came from (empty for generated images).
    // The image is kept to upload it again after a context loss. Never null.
    static Texture2D* createWithImage(const Image& image, std::string name);
    // The placeholder for a picture that could not be loaded. Never null.
    static Texture2D* createEmpty(std::string name);

    const std::string& name() const { return m_name; }
    bool valid() const { return m_glName != 0; }
    int pixelsWide() const { return m_width; }
    int pixelsHigh() const { return m_height; }
    // One texel per point: the game's pictures are drawn at design size.
    Size contentSize() const { return { static_cast<float>(m_width), static_cast<float>(m_height) }; }
    unsigned glName() const { return m_glName; }
    // Rows are stored bottom row first (a render target's colour buffer): who draws the texture
    // flips v.
    bool isFlippedVertically() const { return m_renderTarget; }

    // After the GL context was lost: forget the dead GL name and upload again from the file (or
    // the kept image for generated textures; a render target gets blank storage of its size).
    void reloadAfterContextLoss();

private:
    explicit Texture2D(std::string name);
    ~Texture2D() override;

    // A picture read from `file`: reloads come from the file, so no copy of the pixels is kept.
    static Texture2D* createFromFile(const Image& image, std::filesystem::path file, std::string name);
    // Blank storage for a framebuffer attachment.
    static Texture2D* createRenderTarget(int width, int height);
    void upload(const Image& image);
    void allocateBlank();

    std::string m_name;
    std::filesystem::path m_file;
    std::optional<Image> m_keptImage;
    bool m_renderTarget = false;
    int m_width = 0;
    int m_height = 0;
    unsigned m_glName = 0;

    template <typename T, typename... Args> friend T* makeAutoreleased(Args&&... args);
    friend class TextureCache;
    friend class RenderTexture;
};

} // namespace kite
