#pragma once

// Checks the registry against the manifest and makes the selected assets in parallel, writing each
// file atomically, so that an interrupted run never leaves a half-written asset behind.

#include "Registry.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct RegistryCheck {
    std::vector<std::string> missing; // named by the game, but nothing makes it
    std::vector<std::string> unknown; // made, but the game never asks for it
    std::vector<std::string> duplicates; // registered more than once
};

RegistryCheck checkRegistry(const Registry& registry, const std::vector<std::string>& manifest);

struct Progress {
    std::size_t done = 0;
    std::size_t total = 0;
    std::size_t pictures = 0; // done so far, of each kind
    std::size_t others = 0;
};

struct GenerateResult {
    std::size_t pictures = 0;
    std::size_t others = 0;
    std::uint64_t bytes = 0;
    std::vector<std::string> errors; // "name: what went wrong"
};

// The PNG bytes of one registered picture.
std::vector<std::uint8_t> renderPicture(const PictureEntry& entry);

// Makes every name of `names` (each must be registered) into `outDir` with `jobs` threads.
// `progress` is called from the worker threads, one call at a time.
GenerateResult generate(const Registry& registry, const std::vector<std::string>& names,
    const std::filesystem::path& outDir, unsigned jobs, const std::function<void(const Progress&)>& progress);

// Writes `bytes` to `path` through a temporary file in the same folder and a rename. A file that
// already holds exactly these bytes is left untouched.
void writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace assetgen
