#pragma once

// Short notices to the player ("AdColony ad Available"). Every notice is logged and reported as a
// `messagebox` event {title, message}; a native dialog appears only when the windowed player has
// installed a presenter, so a headless run never blocks on one. Game thread only.

#include <functional>
#include <string_view>

struct SDL_Window;

namespace kite {

class MessageBox {
public:
    using Presenter = std::function<void(std::string_view title, std::string_view message)>;

    static void show(std::string_view title, std::string_view message);

    // The windowed player installs nativePresenter(window); an empty presenter (the default)
    // shows nothing.
    static void setPresenter(Presenter presenter);
    // An SDL information dialog over `window` (may be null); blocks until the player closes it.
    // A dialog that cannot be shown logs one line.
    static Presenter nativePresenter(SDL_Window* window);
};

} // namespace kite
