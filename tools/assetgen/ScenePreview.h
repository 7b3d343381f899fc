#pragma once

// Review pictures of the game's scenes, put together from the generated folder the way the scenes
// place them (positions, anchors, scales, tints and drawing order of the layout tables), so that
// the character and its overlays can be checked against each other without running the game.

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// Writes "preview-<scene>.png" for every scene into `outDir`. Pictures missing from `assetDir` are
// left out. Returns the files written.
std::vector<std::filesystem::path> writeScenePreviews(const std::filesystem::path& assetDir,
                                                      const std::filesystem::path& outDir);

} // namespace assetgen
