/*
 * Turns the text of a surface size into a kite::Size, or nullopt when it isn't valid.
 */
#include "platform/desktop/Options.h"

#include <charconv>

namespace quillimo::driver {

std::optional<kite::Size> parseSurfaceSize(const std::string& text)
{
    const auto x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    // The whole range must be digits of a number within the limits: "320x480" passes, while "320x"
    // has an empty side and "320x480x2" leaves "x2" unread.
    auto side = [](const char* first, const char* last) -> std::optional<int> {
        int value = 0;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || ptr != last || value < 1 || value > 8192)
            return std::nullopt;
        return value;
    };
    const auto width = side(text.data(), text.data() + x);
    const auto height = side(text.data() + x + 1, text.data() + text.size());
    if (!width || !height)
        return std::nullopt;
    return kite::Size{static_cast<float>(*width), static_cast<float>(*height)};
}

} // namespace quillimo::driver
