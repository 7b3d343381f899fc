/*
 * Passes a notice to the log, then to the event stream, then to the installed presenter, in that
 * order, so a blocking dialog cannot delay the first two.
 */
#include "engine/platform/MessageBox.h"

#include "engine/base/Events.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <string>

namespace kite {
namespace {

MessageBox::Presenter& presenter()
{
    static MessageBox::Presenter p;
    return p;
}

} // namespace

void MessageBox::show(std::string_view title, std::string_view message)
{
    log("messagebox: {}: {}", title, message);
    Events::emit("messagebox", { { "title", title }, { "message", message } });
    if (presenter()) presenter()(title, message);
}

void MessageBox::setPresenter(Presenter p) { presenter() = std::move(p); }

MessageBox::Presenter MessageBox::nativePresenter(SDL_Window* window)
{
    // The pointer is captured as it is, so a non-null window must outlive the presenter.
    return [window](std::string_view title, std::string_view message) {
        // SDL needs terminated strings, which a string_view does not promise.
        const std::string t(title), m(message);
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, t.c_str(), m.c_str(), window) != 0)
            log("messagebox: cannot show a dialog: {}", SDL_GetError());
    };
}

} // namespace kite
