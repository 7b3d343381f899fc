// assetgen: makes every picture, particle file and sound the game names, into one folder.
//
//   assetgen --out DIR [--only GLOB] [--jobs N] [--allow-missing] [--contact-sheet FILE]
//            [--previews DIR]

#include "ContactSheet.h"
#include "Generator.h"
#include "Manifest.h"
#include "Registry.h"
#include "ScenePreview.h"

#include <CLI/CLI.hpp>
#include <cairo.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fnmatch.h>
#include <fontconfig/fontconfig.h>
#include <string>
#include <thread>
#include <vector>

namespace {

void listNames(const char* what, const std::vector<std::string>& names)
{
    // An empty list prints nothing, not even the heading, so callers pass their lists without
    // testing them first.
    if (names.empty()) return;
    std::fprintf(stderr, "assetgen: %zu %s\n", names.size(), what);
    for (const auto& name : names)
        std::fprintf(stderr, "  \"%s\"\n", name.c_str());
}

// Cairo and fontconfig keep the fonts they loaded until the process ends; releasing them on the way
// out keeps the leak checker's report to what the generator itself forgets.
struct FontCaches {
    FontCaches() = default;
    // Copying is disabled because each copy's destructor would tear down the same process-wide
    // caches again.
    FontCaches(const FontCaches&) = delete;
    FontCaches& operator=(const FontCaches&) = delete;
    ~FontCaches()
    {
        // Cairo goes first: its cached font data can still refer to fontconfig objects, which
        // FcFini then frees. Cairo also requires that no cairo object is still in use at this
        // point.
        cairo_debug_reset_static_data();
        FcFini();
    }
};

bool matches(const std::string& glob, const std::string& name)
{
    // An empty glob selects every name. fnmatch returns 0 on a match, and with no flags set a *
    // also matches slashes and leading dots.
    return glob.empty() || fnmatch(glob.c_str(), name.c_str(), 0) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace assetgen;
    std::string outDir, only, contactSheet, previews;
    // hardware_concurrency may return 0 when the count is unknown; the max keeps at least one
    // worker.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    bool allowMissing = false;

    CLI::App app { "Draws, synthesises and writes every asset the game names." };
    app.add_option("--out", outDir, "folder to write the assets into")->required();
    app.add_option("--only", only, "make only the names matching this shell pattern");
    app.add_option("--jobs", jobs, "worker threads")->check(CLI::Range(1u, 256u));
    app.add_flag("--allow-missing", allowMissing, "do not fail when a name has no generator yet");
    app.add_option("--contact-sheet", contactSheet, "write a review sheet of the folder to this PNG");
    app.add_option("--previews", previews, "write review pictures of the scenes into this folder");
    // Returns from main on a bad argument and also after --help, before any generator is
    // registered.
    CLI11_PARSE(app, argc, argv);

    const auto started = std::chrono::steady_clock::now();
    // Declared before the registry, so it is destroyed after it on every return below, once the
    // generators and whatever they hold are gone.
    const FontCaches fonts;
    Registry registry;
    addCharacterPictures(registry);
    addScreenPictures(registry);
    addSpaAndSalonPictures(registry);
    addWearablePictures(registry);
    addSounds(registry);
    addParticleFiles(registry);

    const auto& names = manifest();
    const RegistryCheck check = checkRegistry(registry, names);
    bool failed = false;
    // These two checks ignore --only and --allow-missing: a duplicate or unknown name stops even a
    // run for one unrelated file.
    if (!check.duplicates.empty() || !check.unknown.empty()) {
        listNames("names registered more than once:", check.duplicates);
        listNames("registered names the game never asks for:", check.unknown);
        failed = true;
    }
    std::vector<std::string> missing;
    // Only gaps inside the --only pattern count, so one group can be made while others still lack
    // generators.
    for (const auto& name : check.missing)
        if (matches(only, name)) missing.push_back(name);
    if (!missing.empty()) {
        if (allowMissing) {
            std::fprintf(
                stderr, "assetgen: warning: %zu names have no generator yet (allowed)\n", missing.size());
        } else {
            listNames("names have no generator:", missing);
            failed = true;
        }
    }
    // Decided after all the lists are printed, so one run reports every kind of mismatch, and
    // before generate is called.
    if (failed) return 1;

    std::vector<std::string> selected;
    // With --allow-missing, names without a generator get this far and has() drops them.
    for (const auto& name : names)
        if (registry.has(name) && matches(only, name)) selected.push_back(name);

    std::size_t lastShown = 0;
    // About ten progress lines per run: 57 names give a step of 5, and fewer than 20 give 1, where
    // the max also covers the 0 from fewer than 10. The last file is reported whatever the step.
    const std::size_t step = std::max<std::size_t>(1, selected.size() / 10);
    const auto result = generate(registry, selected, outDir, jobs, [&](const Progress& p) {
        if (p.done == p.total || p.done - lastShown >= step) {
            lastShown = p.done;
            std::printf("assetgen: %zu/%zu files (%zu pictures, %zu sounds and particle files)\n", p.done,
                p.total, p.pictures, p.others);
            std::fflush(stdout);
        }
    });
    for (const auto& error : result.errors)
        std::fprintf(stderr, "assetgen: error: %s\n", error.c_str());

    // Skipped after any generation error, since the sheet is made from the output folder. A
    // failure here returns before the previews and the summary.
    if (!contactSheet.empty() && result.errors.empty()) {
        try {
            writeContactSheet(outDir, selected, contactSheet);
            std::printf("assetgen: contact sheet %s\n", contactSheet.c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "assetgen: error: contact sheet: %s\n", e.what());
            return 1;
        }
    }

    if (!previews.empty() && result.errors.empty()) {
        try {
            const auto files = writeScenePreviews(outDir, previews);
            std::printf("assetgen: %zu scene previews in %s\n", files.size(), previews.c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "assetgen: error: previews: %s\n", e.what());
            return 1;
        }
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The suffix's temporary string lives until the whole printf call ends, so its c_str() stays
    // valid while printing.
    std::printf("assetgen: wrote %zu files (%zu pictures, %zu sounds and particle files), %.1f MB, "
                "in %.1f s with %u threads%s\n",
        result.pictures + result.others, result.pictures, result.others, result.bytes / 1e6, seconds, jobs,
        missing.empty() ? "" : (", " + std::to_string(missing.size()) + " missing").c_str());
    // Names missing under --allow-missing appear in the summary but leave the exit status 0.
    return result.errors.empty() ? 0 : 1;
}
