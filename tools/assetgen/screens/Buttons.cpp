// Round, raised buttons with a white symbol, and the invisible hit boxes.
//
// Sizes follow the scale each screen shows them at, so that they end up at least the size of a child's
// fingertip. The title's buttons open at half the averaged factor but rest at the full factor once their
// idle animation has run, which is how they are seen nearly all the time; they are sized for that rest:
// the play button fits below the bobbing title and clear of the zorbu, and the sound and more buttons
// are a little smaller than the settings button, under which they hide while the panel is folded in.
// The settings buttons of the activities rest at the averaged factor too.

#include "Icons.h"
#include "ScreenModules.h"
#include "Style.h"

#include <string>
#include <vector>

namespace assetgen::screens {

namespace {

struct ButtonSpec {
    const char* name;
    int size;
    Rgb face;
    Icon icon;
};

void drawButton(cairo_t* cr, int size, Rgb face, Icon icon)
{
    const double r = size * 0.43;
    const double cx = size / 2.0, cy = size / 2.0 - size * 0.035;
    roundButton(cr, cx, cy, r, face);
    drawIcon(cr, icon, cx, cy - r * 0.04, r * 1.05);
}

// A tiny zorbu face on a rounded square: the hit boxes are never seen, but a picture that shows
// where it is helps when a scene is inspected with them made visible.
void drawHitBox(cairo_t* cr, int size)
{
    const double s = size;
    cairo_new_path(cr);
    roundedRect(cr, 1, 1, s - 2, s - 2, s * 0.22);
    fillVertical(cr, 0, lighter(palette::sky, 0.3), s, palette::sky);
    cairo_new_path(cr);
    circle(cr, s * 0.5, s * 0.56, s * 0.3);
    fillFlat(cr, palette::lilac);
    for (double side : { -1.0, 1.0 }) {
        cairo_new_path(cr);
        circle(cr, s * (0.5 + side * 0.22), s * 0.3, s * 0.1);
        fillFlat(cr, palette::lilac);
        cairo_new_path(cr);
        circle(cr, s * (0.5 + side * 0.11), s * 0.52, s * 0.055);
        fillFlat(cr, palette::plum);
    }
    cairo_new_path(cr);
    cairo_arc(cr, s * 0.5, s * 0.62, s * 0.09, 0.2, 2.94);
    strokeOutline(cr, std::max(1.0, s * 0.035));
}

} // namespace

void addButtons(Registry& registry)
{
    const std::vector<ButtonSpec> buttons {
        // Splash and title screen.
        { "play_portrait.png", 240, palette::mint, Icon::Play },
        { "mainScreenplay_button.png", 190, palette::mint, Icon::Play },
        { "mainScreenmore_button.png", 124, palette::sun, Icon::More },
        { "mainScreensound_on.png", 124, palette::sky, Icon::SoundOn },
        { "mainScreensound_off.png", 124, palette::sky, Icon::SoundOff },
        { "mainScreensetting_button.png", 130, palette::coral, Icon::Settings },
        { "LEVEL_SCREENback-button.png", 180, palette::coral, Icon::Back },
        // The settings panel of every activity.
        { "setting.png", 110, palette::coral, Icon::Settings },
        { "setting_menu.png", 110, palette::mint, Icon::Home },
        { "setting_sound_on.png", 110, palette::sky, Icon::SoundOn },
        { "setting_sound_off.png", 110, palette::sky, Icon::SoundOff },
        { "setting_share.png", 110, palette::sun, Icon::Share },
        // Make-up and dress-up: the hair band's pinch buttons and the paging arrows.
        { "zoom-in-button00.png", 90, palette::blush, Icon::ZoomIn },
        { "zoom-out-button.png", 90, palette::blush, Icon::ZoomOut },
        { "left-side-button.png", 90, palette::blush, Icon::TurnLeft },
        { "right-side-button.png", 90, palette::blush, Icon::TurnRight },
        { "Dressup_back_button.png", 80, palette::sun, Icon::Back },
        { "Dressup_next_button.png", 80, palette::sun, Icon::Next },
    };
    for (const auto& b : buttons)
        registry.addPicture(
            b.name, b.size, b.size, [b](cairo_t* cr, int, int) { drawButton(cr, b.size, b.face, b.icon); });

    // Hit boxes of the spa: their size is what the item interactions test against.
    for (auto [name, size] : { std::pair { "Icon-72.png", 72 }, std::pair { "Icon-Small-50.png", 50 },
             std::pair { "Icon-Small.png", 29 } })
        registry.addPicture(name, size, size, [size = size](cairo_t* cr, int, int) { drawHitBox(cr, size); });
}

} // namespace assetgen::screens
