/*
 * Draws a particle picture with cairo and turns it into text that fits in an XML file.
 * embeddedTexture runs the chain: texturePng renders the shape and encodes it, gzip packs those
 * bytes, and base64 spells the result in plain letters. Whatever is drawn is white and only its
 * opacity varies, so the shape lives in the alpha channel. Nothing is kept between calls, so
 * asking twice for a texture draws and packs it twice.
 */
#include "ParticleTextures.h"

#include "../Canvas.h"
#include "../Style.h"

#include <stdexcept>
#include <zlib.h>

namespace assetgen::particles {
namespace {

// A white shape with a soft glow behind it: the glow keeps small particles from looking cut out.
void glowBehind(cairo_t* cr, double c, double r, double strength)
{
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, r);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, glow);
    // Paints the whole canvas, which would cover a shape already there, so callers run this before
    // they fill theirs. Beyond radius r the last stop carries on at zero opacity and changes
    // nothing.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

void fillWhite(cairo_t* cr)
{
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

} // namespace

std::string textureFileName(ParticleTexture texture)
{
    switch (texture) {
    case ParticleTexture::SoftDot:
        return "particle-soft-dot.png";
    case ParticleTexture::Drop:
        return "particle-drop.png";
    case ParticleTexture::Star:
        return "particle-star.png";
    case ParticleTexture::Twinkle:
        return "particle-twinkle.png";
    case ParticleTexture::Heart:
        return "particle-heart.png";
    }
    // Reached only by a value without a case above. A new texture needs a case here and in
    // texturePng, or it gets this name and a picture with nothing drawn on it.
    return "particle.png";
}

int textureSize(ParticleTexture texture) { return texture == ParticleTexture::SoftDot ? 32 : 64; }

std::vector<std::uint8_t> texturePng(ParticleTexture texture)
{
    const int size = textureSize(texture);
    const double c = size / 2.0;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    switch (texture) {
    case ParticleTexture::SoftDot: {
        cairo_pattern_t* dot = cairo_pattern_create_radial(c, c, 0, c, c, c);
        cairo_pattern_add_color_stop_rgba(dot, 0.0, 1, 1, 1, 1.0);
        cairo_pattern_add_color_stop_rgba(dot, 0.45, 1, 1, 1, 0.75);
        cairo_pattern_add_color_stop_rgba(dot, 1.0, 1, 1, 1, 0.0);
        cairo_set_source(cr, dot);
        cairo_paint(cr);
        cairo_pattern_destroy(dot);
        break;
    }
    case ParticleTexture::Drop:
        glowBehind(cr, c, c, 0.25);
        drop(cr, c, c, size * 0.8);
        fillWhite(cr);
        break;
    case ParticleTexture::Star:
        glowBehind(cr, c, c, 0.35);
        star(cr, c, c + size * 0.03, size * 0.44, size * 0.2);
        fillWhite(cr);
        break;
    case ParticleTexture::Twinkle:
        // The glow is tighter and stronger than behind the other shapes: radius 19.2 of the 32
        // pixels to the edge.
        glowBehind(cr, c, c * 0.6, 0.7);
        sparklePath(cr, c, c, size * 0.48);
        fillWhite(cr);
        break;
    case ParticleTexture::Heart:
        glowBehind(cr, c, c, 0.25);
        heart(cr, c, c + size * 0.04, size * 0.8);
        fillWhite(cr);
        break;
    }
    return canvas.png();
}

std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& bytes)
{
    z_stream stream {};
    // 15 + 16: a gzip wrapper. zlib writes a zero time stamp and no name unless told otherwise.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib refused to start");
    // The output is sized for the worst case because deflate is called just once, with Z_FINISH.
    // Anything short of Z_STREAM_END then counts as failure, not as a request for more room.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    const std::size_t written = stream.total_out;
    // Ends the stream before the status is looked at, so the throw below leaks no zlib state.
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("zlib could not compress a particle texture");
    out.resize(written);
    return out;
}

std::string base64(const std::vector<std::uint8_t>& bytes)
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t a = bytes[i];
        const std::uint32_t b = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t c = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        // Three bytes make 24 bits, read as four groups of six. Missing bytes count as zero and
        // their letters become '='. The single byte 0x4D gives 0x4D0000, groups 19, 16, 0, 0, and
        // so "TQ==".
        const std::uint32_t triple = (a << 16) | (b << 8) | c;
        out += kAlphabet[(triple >> 18) & 63];
        out += kAlphabet[(triple >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(triple >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[triple & 63] : '=';
    }
    return out;
}

std::string embeddedTexture(ParticleTexture texture) { return base64(gzip(texturePng(texture))); }

} // namespace assetgen::particles
