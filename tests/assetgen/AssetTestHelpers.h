/*
 * Gives the tests two ways to get at generated assets: drawing a registered picture in memory, or
 * running a shell command and reading the files it leaves. A picture goes from the shared registry
 * through renderPicture to PNG bytes, is decoded by cairo and is then probed pixel by pixel.
 * Failures come back as values, such as a null surface, an empty byte vector or -1, so callers
 * must check them.
 */
#pragma once

// Shared pieces of the asset generator tests: a registry holding every module, PNG decoding and
// pixel reading, running the real generator binary.

#include "Generator.h"
#include "Registry.h"

#include <cairo.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace assetgen::testing {

// Built on the first call and shared by later ones; the reference stays valid until the program
// ends.
inline const Registry& fullRegistry()
{
    static const Registry registry = [] {
        Registry r;
        addCharacterPictures(r);
        addScreenPictures(r);
        addSpaAndSalonPictures(r);
        addWearablePictures(r);
        addSounds(r);
        addParticleFiles(r);
        return r;
    }();
    return registry;
}

// A file that cannot be opened gives an empty vector, not an error, so two missing files compare
// equal.
inline std::vector<std::uint8_t> readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Decodes PNG bytes into an ARGB surface; null if they are not a PNG.
inline Surface decodePng(const std::vector<std::uint8_t>& bytes)
{
    struct Reader {
        const std::vector<std::uint8_t>* data;
        std::size_t at = 0;
    } reader { &bytes };
    auto read = [](void* closure, unsigned char* out, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        // Cairo expects exactly `length` bytes per call, so a request past the end fails as a
        // whole and leaves the position unchanged.
        if (r->at + length > r->data->size()) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(r->data->data() + r->at, length, out);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(read, &reader);
    // On failure cairo returns an error surface, not a null pointer, so the status has to be asked
    // for. Callers can then test for plain null.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return { nullptr, &cairo_surface_destroy };
    }
    return { s, &cairo_surface_destroy };
}

// Null means either that the name is not registered or that its PNG did not decode.
inline Surface renderRegistered(const std::string& name)
{
    const auto& pictures = fullRegistry().pictures();
    const auto found = pictures.find(name);
    if (found == pictures.end()) return { nullptr, &cairo_surface_destroy };
    return decodePng(renderPicture(found->second));
}

struct Pixel {
    double r = 0, g = 0, b = 0, a = 0; // straight (not premultiplied), 0..1
};

inline Pixel pixelAt(cairo_surface_t* s, int x, int y)
{
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    if (x < 0 || y < 0 || x >= w || y >= h) return {};
    // The stride is in bytes and may exceed 4 * w, so the row is found through the byte pointer
    // before it is read as 32-bit pixels.
    const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    const double a = ((p >> 24) & 0xFF) / 255.0;
    if (a == 0) return {};
    // Cairo stores colours multiplied by alpha. Dividing undoes that: alpha 128 with a stored red
    // of 64 gives a red of 0.5. Zero alpha was returned earlier, since it would divide by zero.
    return { ((p >> 16) & 0xFF) / 255.0 / a, ((p >> 8) & 0xFF) / 255.0 / a, (p & 0xFF) / 255.0 / a, a };
}

// Runs a command through the shell; returns its exit status and puts its output into `output`.
inline int run(const std::string& command, std::string* output = nullptr)
{
    // Error output is merged in, so a failed test can show the command's messages.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe))
        text += buffer;
    const int status = pclose(pipe);
    if (output) *output = text;
    // A command ended by a signal has no exit status and gives -1, as does a pipe that could not
    // be opened.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keeps spaces and shell characters in a path literal; the path itself must not contain a single
// quote.
inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

} // namespace assetgen::testing
