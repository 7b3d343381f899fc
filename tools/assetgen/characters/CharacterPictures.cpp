// The zorbu of every scene and its blinking eyes.

#include "Manifest.h"
#include "Registry.h"
#include "ZorbuDrawing.h"

#include <array>

namespace assetgen {

namespace {

void addScene(Registry& registry, const zorbu::Pose& pose, const zorbu::Look& look)
{
    registry.addPicture(
        std::string(pose.picture), pose.width, pose.height, [&pose, look](cairo_t* cr, int, int) {
            zorbu::drawZorbu(cr, pose, zorbu::characterFrame(pose), look);
        });
    // Open, half, closed, half (and open again where the scene has five frames).
    static constexpr std::array<double, 5> lids { 0, 0.55, 1, 0.55, 0 };
    for (int n = 1; n <= pose.eyeFrames; ++n) {
        const double lid = lids[static_cast<std::size_t>(n - 1)];
        registry.addPicture(numbered(pose.eyeFramePattern, n), pose.eyesWidth, pose.eyesHeight,
            [&pose, lid](cairo_t* cr, int, int) { zorbu::drawEyes(cr, pose, zorbu::eyesFrame(pose), lid); });
    }
}

} // namespace

void addCharacterPictures(Registry& registry)
{
    addScene(registry, zorbu::spa, {});
    addScene(registry, zorbu::salon, { .scalpOnly = true });
    addScene(registry, zorbu::makeUp, { .bust = true });
    addScene(registry, zorbu::dressUp, {});
    addScene(registry, zorbu::title, { .wave = true });
}

} // namespace assetgen
